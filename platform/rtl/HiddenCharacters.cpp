// How a message shows text from outside the program: hidden characters as their code, long values cut.
#include "platform/rtl/HiddenCharacters.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/rtl/CodePageCheck.h"
#include "platform/rtl/Utf8.h"

namespace rtl {

namespace {

// The format characters (general category Cf) and the line and paragraph
// separators, as ranges of code points, in order.
constexpr std::array<std::pair<char32_t, char32_t>, 21> HiddenRanges{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

// A byte that starts no UTF-8 character, as a message shows it ("<0x9B>"): raw, it is no
// text, and some terminals take it for the start of a control sequence.
std::string ByteCode(char byte)
{
    char code[16];
    std::snprintf(code, sizeof code, "<0x%02X>", static_cast<unsigned char>(byte));
    return code;
}

// The controls a table or a pasted sheet most often holds, by the names people
// read them by: a TAB between two cells reads as "<TAB>", not "<U+0009>".
const char* ControlName(char32_t ch)
{
    switch (ch) {
    case 0x00: return "NUL";
    case 0x09: return "TAB";
    case 0x0A: return "LF";
    case 0x0D: return "CR";
    default: return nullptr;
    }
}

}  // namespace

std::string CharacterCode(char32_t ch)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    return code;
}

bool IsHiddenCharacter(char32_t ch)
{
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) return true;
    const auto after = std::upper_bound(HiddenRanges.begin(), HiddenRanges.end(), ch,
                                        [](char32_t c, const auto& range) { return c < range.first; });
    return after != HiddenRanges.begin() && ch <= std::prev(after)->second;
}

std::string ShownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const TCodePageMiss character = ReadTextCharacter(text, pos);
        const char32_t ch = character.Char;
        if (const char* name = ControlName(ch)) shown += "<" + std::string(name) + ">";
        else if (IsHiddenCharacter(ch)) shown += "<" + CharacterCode(ch) + ">";
        else if (character.Malformed) shown += ByteCode(text[character.At]);
        else shown.append(text.substr(character.At, character.Size));
    }
    return shown;
}

std::string ShownValue(std::string_view value, std::size_t maxChars)
{
    // Only the characters up to the bound are decoded one by one; the rest
    // are counted, so a value of megabytes costs one pass.
    std::size_t pos = 0;
    std::size_t chars = 0;
    while (pos < value.size() && chars < maxChars) {
        Utf8NextChar(value, pos);
        ++chars;
    }
    if (pos == value.size()) return ShownText(value);
    return ShownText(value.substr(0, pos)) + "… (" + std::to_string(chars + Utf8Length(value.substr(pos))) +
           " characters)";
}

std::string ShownValue(std::string_view value) { return ShownValue(value, MaxShownValueChars); }

std::string QuotedValue(std::string_view value, char quote) { return quote + ShownValue(value) + quote; }

}  // namespace rtl
