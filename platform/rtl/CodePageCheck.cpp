// The program's one code-page check: the first character a file in the code page cannot hold, and its name in messages.
#include "platform/rtl/CodePageCheck.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Utf8.h"

namespace rtl {

TCodePageMiss ReadTextCharacter(std::string_view text, std::size_t& pos)
{
    const std::size_t at = pos;
    const char32_t ch = Utf8NextChar(text, pos);
    // A malformed byte decodes as U+FFFD and is passed over alone.
    const bool malformed = ch == 0xFFFD && pos - at == 1;
    return TCodePageMiss{at, pos - at, ch, malformed, static_cast<unsigned char>(text[at])};
}

std::optional<TCodePageMiss> FirstOutsideCodePage(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const TCodePageMiss character = ReadTextCharacter(text, pos);
        if (character.Malformed || UnicodeToWin1250(character.Char) < 0) return character;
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
