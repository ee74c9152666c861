// The program's one code-page check: the first character a file in the code page cannot hold, and its name in messages.
#include "platform/rtl/CodePageCheck.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Utf8.h"

namespace rtl {

std::optional<TCodePageMiss> FirstOutsideCodePage(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t at = pos;
        const char32_t ch = Utf8NextChar(text, pos);
        const bool malformed = ch == 0xFFFD && text.substr(at, pos - at) != "\xEF\xBF\xBD";
        if (malformed || UnicodeToWin1250(ch) < 0)
            return TCodePageMiss{at, pos - at, ch, malformed, static_cast<unsigned char>(text[at])};
    }
    return std::nullopt;
}

std::string CodePageMissName(const TCodePageMiss& miss)
{
    if (miss.Malformed) {
        static constexpr char Digits[] = "0123456789ABCDEF";
        return std::string("the byte 0x") + Digits[miss.Byte >> 4] + Digits[miss.Byte & 0xF];
    }
    if (IsHiddenCharacter(miss.Char)) return CharacterCode(miss.Char);
    return "'" + Utf8EncodeChar(miss.Char) + "' (" + CharacterCode(miss.Char) + ")";
}

}  // namespace rtl
