// The calculators of the hidden pages driven through tolvek-drive with a field typed empty or not a number: refused naming the field and its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::TempDir;

struct TFieldCase {
    const char* Control;
    const char* What;
};

// "Ritchie" read an empty or non-numeric field as 0: an empty bulk density gave
// SAT 94.00, DUL 2.00, LL 2.00, HVK 0.00. Each of its five fields is now
// refused, naming the field and its text, and the results stay as they were.
TEST(PageNumberFieldsEndToEnd, RitchieRefusesAFieldThatIsEmptyOrNotANumber)
{
    const std::vector<TFieldCase> fields = {{"Edit8", "the bulk density"},
                                            {"Edit9", "the organic matter"},
                                            {"Edit10", "the sand"},
                                            {"Edit11", "the silt"},
                                            {"Edit12", "the clay"}};
    TempDir dir;
    for (const TFieldCase& field : fields) {
        for (const std::string text : {"", "abc", "1,450.5"}) {
            SCOPED_TRACE(std::string(field.Control) + " '" + text + "'");
            const TDriveResult r =
                Drive(dir.Path(), {"click", "Button43", "get", "Edit13.Text", "set",
                                   std::string(field.Control) + ".Text=" + text, "click", "Button43"});
            EXPECT_EQ(r.Status, 1);
            EXPECT_EQ(r.Out, Lines{"45.40"});
            // Digits grouped by a thousands separator are refused by the rule of the tables' numbers.
            const std::string notANumber =
                text == "abc" ? "'abc' is not a number"
                              : "'1,450.5' is not a number: its digits are grouped by a thousands separator, and a "
                                "number is written without one, as 1450.5";
            const std::string message =
                text.empty() ? std::string(field.Control) + " (" + field.What + ") is empty: a number is needed"
                             : notANumber + " (" + std::string(field.Control) + ", " + field.What + ")";
            EXPECT_EQ(r.Err, "error: " + message + "\n");
        }
    }
}

// "GET from CC" with an id no row of grid table 3 has, an empty one or one that
// is not a whole number left the previous cell's values beside the new id. It
// is now refused naming the field and its text.
TEST(PageNumberFieldsEndToEnd, GetFromCcRefusesAnIdWithoutARow)
{
    TempDir dir;
    batchfixtures::WriteTable(dir.Path() / "Tolvek_DB_GRID_TABLE3.csv",
                              {"id;x;lat;long;elev;a;b;Tavg;dTavg", "415;1;46.0;18.0;97;1;HU;11.05;9.97",
                               "416;1;46.0;18.0;120;1;HU;10.80;9.90"});
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"999", "no row for the CC id '999' (Edit27) in \"Tolvek_DB_GRID_TABLE3.csv\"; the site fields keep their "
                "values"},
        {"", "Edit27 (the CC id) is empty: a whole number is needed"},
        {"abc", "'abc' is not a whole number (Edit27, the CC id)"},
    };
    for (const auto& [id, message] : cases) {
        SCOPED_TRACE("'" + id + "'");
        const TDriveResult r = Drive(dir.Path(), {"set", "Edit27.Text=416", "click", "Button52", "get", "Edit24.Text",
                                                  "set", "Edit27.Text=" + id, "click", "Button52"});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Out, Lines{"120"});
        EXPECT_EQ(r.Err, "error: " + message + "\n");
    }
}

}  // namespace
