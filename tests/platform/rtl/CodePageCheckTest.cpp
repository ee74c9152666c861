// Tests of the code-page check's reading of a text: which bytes are a malformed byte and which a character, and how a message names each.
#include "platform/rtl/CodePageCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A malformed byte (one that starts no UTF-8 character, or a character cut short) is read
// alone and named by its value; a U+FFFD the text spells out is a character, named as a letter
// the code page lacks is; a character that shows nothing of itself is named by its code.
TEST(CodePageCheck, ReadTextCharacterTellsAMalformedByteFromACharacterAndNamesEach)
{
    const struct {
        std::string Text;
        std::size_t Size;
        char32_t Char;
        bool Malformed;
        const char* Name;
    } cases[] = {
        {"\xC3\xA5x", 2, 0xE5, false, "'\xC3\xA5' (U+00E5)"},
        {"\xFFx", 1, 0xFFFD, true, "the byte 0xFF"},
        {"\xC3", 1, 0xFFFD, true, "the byte 0xC3"},
        {"\xEF\xBF\xBDx", 3, 0xFFFD, false, "'\xEF\xBF\xBD' (U+FFFD)"},
        {"\xE2\x80\xAE", 3, 0x202E, false, "U+202E"},
        {"\x01", 1, 0x01, false, "U+0001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::size_t pos = 0;
        const rtl::TCodePageMiss character = rtl::ReadTextCharacter(c.Text, pos);
        EXPECT_EQ(character.At, 0u);
        EXPECT_EQ(pos, c.Size);
        EXPECT_EQ(character.Size, c.Size);
        EXPECT_EQ(character.Char, c.Char);
        EXPECT_EQ(character.Malformed, c.Malformed);
        EXPECT_EQ(rtl::CodePageMissName(character), c.Name);
    }
    // The check itself finds the same: a malformed byte after ASCII, where it lies.
    const auto miss = rtl::FirstOutsideCodePage("abc\x9B");
    ASSERT_TRUE(miss.has_value());
    EXPECT_EQ(miss->At, 3u);
    EXPECT_TRUE(miss->Malformed);
    EXPECT_EQ(rtl::CodePageMissName(*miss), "the byte 0x9B");
}

}  // namespace
