// The one rule of every message built from outside text: hidden characters as their code, long values cut with their length told, and the platform's own messages that follow it.
#include "platform/rtl/HiddenCharacters.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"

namespace {

// A value a file may hold: a terminal escape and a direction override near its start, then a megabyte.
const std::string Hostile = "5\x1B[2J\u202E" + std::string(1000000, '7');

// The value cut after 64 characters: "5", ESC, "[2J", U+202E and 58 sevens.
const std::string HostileShown = "5<U+001B>[2J<U+202E>" + std::string(58, '7') + "… (1000006 characters)";

TEST(HiddenCharacters, AValueIsShownWholeUpToTheBoundAndCutAtACharacterAfterIt)
{
    const std::string at64(64, 'a');
    const std::string accented64 = std::string(63, 'a') + "ő";
    const struct {
        std::string Value;
        std::string Shown;
    } cases[] = {
        {"", ""},
        {"Ködmön", "Ködmön"},
        {at64, at64},
        {at64 + "b", at64 + "… (65 characters)"},
        // Characters are counted, not bytes: a two-byte letter at the bound is kept whole.
        {accented64, accented64},
        {accented64 + "őő", accented64 + "… (66 characters)"},
        {Hostile, HostileShown},
        // A byte that starts no character shows as its value, not raw.
        {"a\x9B"
         "b\xC3",
         "a<0x9B>b<0xC3>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::ShownValue(c.Value), c.Shown) << c.Shown;
        EXPECT_EQ(rtl::QuotedValue(c.Value), "'" + c.Shown + "'");
    }
    EXPECT_EQ(rtl::QuotedValue("x\x1B", '"'), "\"x<U+001B>\"");
}

// The conversion errors keep their text ("'%s' is not a valid integer value"); the value in
// it follows the rule, so a field of a megabyte or with an escape never reaches a message raw.
TEST(HiddenCharacters, TheConversionErrorsShowTheirValueByTheRule)
{
    const auto messageOf = [](auto convert) {
        try {
            convert();
        } catch (const rtl::EConvertError& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([] { rtl::StrToInt("12x"); }), "'12x' is not a valid integer value");
    EXPECT_EQ(messageOf([] { rtl::StrToInt(Hostile); }), "'" + HostileShown + "' is not a valid integer value");
    EXPECT_EQ(messageOf([] { rtl::StrToFloat(Hostile); }),
              "'" + HostileShown + "' is not a valid floating point value");
    EXPECT_EQ(messageOf([] { rtl::StrToDate(Hostile); }), "'" + HostileShown + "' is not a valid date");
}

TEST(HiddenCharacters, APathIsShownWholeUpToTheLongestPathOfTheSystem)
{
    const std::string folder = "runs\u202Eold/" + std::string(300, 'f') + "/x.csv";
    EXPECT_EQ(rtl::DisplayPath(folder), "runs<U+202E>old/" + std::string(300, 'f') + "/x.csv");
    const std::string megabyte = "a\x1B" + std::string(1000000, 'p');
    const std::string shown = rtl::DisplayPath(megabyte);
    EXPECT_LT(shown.size(), 5000u);
    EXPECT_EQ(shown.find('\x1B'), std::string::npos);
    EXPECT_NE(shown.find("… (1000002 characters)"), std::string::npos) << shown.substr(shown.size() - 40);
}

}  // namespace
