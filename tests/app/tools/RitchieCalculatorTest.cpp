// Tests of the "Ritchie" calculator: saturation, drained upper limit, lower limit and available water.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tools/RitchieCalculator.h"
#include "tests/app/BatchToolFixtures.h"

namespace {

struct TRitchieCase {
    const char* Name;
    app::TRitchieInput Input;
    const char* Sat;
    const char* Dul;
    const char* Ll;
    const char* Hvk;
};

std::string WithSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

// Inputs take "." or "," whatever the locale; outputs are fixed 4/2 in the
// locale's separator.
TEST(RitchieCalculator, ComputesTheWaterContentsInBothLocales)
{
    const TRitchieCase cases[] = {
        {"defaults", {}, "45.40", "28.04", "13.85", "14.19"},
        {"clay 0 gives DUL 30", {"1.4", "2", "30", "40", "0"}, "45.40", "30.00", "15.81", "14.19"},
        {"sand 0 gives DUL 30", {"1,4", "2", "0", "40", "30"}, "45.40", "30.00", "15.80", "14.20"},
        {"lower limit held at 2", {"0.3", "0", "90", "5", "10"}, "81.58", "4.09", "2.00", "2.09"},
        {"DUL at or below 0", {"-2", "0", "30", "40", "30"}, "0.00", "0.00", "0.00", "0.00"},
    };
    for (char separator : {'.', ','}) {
        batchfixtures::DecimalSeparatorScope scope(separator);
        for (const TRitchieCase& c : cases) {
            const app::TRitchieOutput out = app::RitchieWaterContents(c.Input);
            EXPECT_EQ(out.Saturation, WithSeparator(c.Sat, separator)) << c.Name;
            EXPECT_EQ(out.DrainedUpperLimit, WithSeparator(c.Dul, separator)) << c.Name;
            EXPECT_EQ(out.LowerLimit, WithSeparator(c.Ll, separator)) << c.Name;
            EXPECT_EQ(out.AvailableWater, WithSeparator(c.Hvk, separator)) << c.Name;
        }
    }
}

// An empty field or one that is not a number used to be read as 0 (an empty
// bulk density gave SAT 94.00); each of the five fields is now refused naming
// the field and its text, before any output is worked out.
TEST(RitchieCalculator, RefusesAnEmptyOrNonNumericFieldNamingIt)
{
    struct TFieldCase {
        std::string app::TRitchieInput::*Field;
        const char* Named;
    };
    const std::vector<TFieldCase> fields = {
        {&app::TRitchieInput::BulkDensity, "Edit8, the bulk density"},
        {&app::TRitchieInput::OrganicMatter, "Edit9, the organic matter"},
        {&app::TRitchieInput::Sand, "Edit10, the sand"},
        {&app::TRitchieInput::Silt, "Edit11, the silt"},
        {&app::TRitchieInput::Clay, "Edit12, the clay"},
    };
    for (const TFieldCase& field : fields) {
        const std::string control = std::string(field.Named).substr(0, std::string(field.Named).find(','));
        const std::string what = std::string(field.Named).substr(control.size() + 2);
        const std::vector<std::pair<std::string, std::string>> texts = {
            {"", control + " (" + what + ") is empty: a number is needed"},
            {"  ", control + " (" + what + ") is empty: a number is needed"},
            {"abc", "'abc' is not a number (" + std::string(field.Named) + ")"},
            {"1.4x", "'1.4x' is not a number (" + std::string(field.Named) + ")"},
        };
        for (const auto& [text, message] : texts) {
            app::TRitchieInput input;
            input.*field.Field = text;
            EXPECT_EQ(batchfixtures::ErrorOf([&] { app::RitchieWaterContents(input); }), message) << field.Named;
        }
    }
}

}  // namespace
