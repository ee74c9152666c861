// How an error message shows a value or a character: hidden characters as their code, long values cut.
#include "app/shared/MessageQuoting.h"

#include "platform/rtl/Utf8.h"

namespace app {

std::string QuotedCharacter(char32_t ch)
{
    if (IsHiddenCharacter(ch)) return CharacterCode(ch);
    return "'" + rtl::Utf8EncodeChar(ch) + "' (" + CharacterCode(ch) + ")";
}

std::string QuotedForMessage(std::string_view text, std::size_t maxChars)
{
    const std::size_t chars = rtl::Utf8Length(text);
    if (chars <= maxChars) return "'" + ShownText(text) + "'";
    return "'" + ShownText(rtl::Utf8Copy(text, 1, static_cast<long long>(maxChars))) + "…' (" + std::to_string(chars) +
           " characters)";
}

}  // namespace app
