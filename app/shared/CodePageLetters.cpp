// The workbench's names for the code-page check, which lives in platform/rtl/CodePage.
#include "app/shared/CodePageLetters.h"

#include "platform/rtl/CodePageCheck.h"

namespace app {

std::optional<char32_t> FirstCharOutsideCodePage(std::string_view text)
{
    // Only the character of the first miss is handed on; the miss's name is used by CodePageFault
    // alone.
    if (const std::optional<rtl::TCodePageMiss> miss = rtl::FirstOutsideCodePage(text)) return miss->Char;
    return std::nullopt;
}

std::string CodePageFault(std::string_view text, const std::string& place, const std::string& file)
{
    const std::optional<rtl::TCodePageMiss> miss = rtl::FirstOutsideCodePage(text);
    // An empty text is the answer when every character of `text` fits the code page.
    if (!miss) return {};
    // The miss is named as rtl::CodePageMissName words it, between `place` and `file`.
    return place + " holds " + rtl::CodePageMissName(*miss) + ", which " + file +
           "'s code page (Windows-1250) cannot hold";
}

}  // namespace app
