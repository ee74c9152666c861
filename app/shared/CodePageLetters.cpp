// Names the first letter of a text that the code page of the written files lacks.
#include "app/shared/CodePageLetters.h"

#include "app/shared/MessageQuoting.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Utf8.h"

namespace app {

std::optional<char32_t> FirstCharOutsideCodePage(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t ch = rtl::Utf8NextChar(text, pos);
        if (rtl::UnicodeToWin1250(ch) < 0) return ch;
    }
    return std::nullopt;
}

std::string CodePageFault(std::string_view text, const std::string& place, const std::string& file)
{
    const std::optional<char32_t> ch = FirstCharOutsideCodePage(text);
    if (!ch) return {};
    return place + " holds " + QuotedCharacter(*ch) + ", which " + file + "'s code page (Windows-1250) cannot hold";
}

}  // namespace app
