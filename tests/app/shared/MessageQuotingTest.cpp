// Values and characters as the messages show them: hidden and direction-changing characters as their code, long values cut.
#include "app/shared/MessageQuoting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace app;

// A right-to-left override quoted raw turns the rest of the message around; every
// invisible or direction-changing character shows as its code, the rest as it is.
TEST(MessageQuoting, HiddenCharactersShowAsTheirCodeAndTheRestAsItIs)
{
    const struct {
        std::string Text;
        std::string Shown;
    } cases[] = {
        {"Ködmön ő°€ ĂŞ", "'Ködmön ő°€ ĂŞ'"},
        {"crop\u202Eland", "'crop<U+202E>land'"},
        {"\u200E\u200F\u202A\u202B\u202C\u202D", "'<U+200E><U+200F><U+202A><U+202B><U+202C><U+202D>'"},
        {"\u2066\u2067\u2068\u2069\u061C", "'<U+2066><U+2067><U+2068><U+2069><U+061C>'"},
        {"a\u200Bb\u2060c\uFEFFd\u00ADe", "'a<U+200B>b<U+2060>c<U+FEFF>d<U+00AD>e'"},
        {"tab\there\x1B[2J\u0085\u2028", "'tab<TAB>here<U+001B>[2J<U+0085><U+2028>'"},
        // The controls a table row holds most often go by their names.
        {std::string("1\t2\r\n3") + '\0', "'1<TAB>2<CR><LF>3<NUL>'"},
        {"tag\U000E0041", "'tag<U+E0041>'"},
        {"", "''"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedValue(c.Text), c.Shown) << c.Shown;
    EXPECT_EQ(QuotedValue("2001\u202E" + std::string(70, '7')),
              "'2001<U+202E>" + std::string(59, '7') + "… (75 characters)'");
    EXPECT_EQ(QuotedCharacter(U'\u202E'), "U+202E");
    EXPECT_EQ(QuotedCharacter(U'ø'), "'ø' (U+00F8)");
    EXPECT_EQ(QuotedCharacter(U'\U0001F600'), "'\U0001F600' (U+1F600)");
}

}  // namespace
