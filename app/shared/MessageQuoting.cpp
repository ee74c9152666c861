// How an error message shows a value or a character: hidden characters as their code, long values cut.
#include "app/shared/MessageQuoting.h"

#include "platform/rtl/Utf8.h"

namespace app {

std::string QuotedCharacter(char32_t ch)
{
    if (IsHiddenCharacter(ch)) return CharacterCode(ch);
    return "'" + rtl::Utf8EncodeChar(ch) + "' (" + CharacterCode(ch) + ")";
}

}  // namespace app
