// Shared routines: fixed-width alignment of text, counted in characters.
#include "app/shared/Unit2.h"

#include "platform/rtl/Utf8.h"

namespace app {

std::string PadRight(std::string_view text, int width)
{
    // A zero or negative width gives empty text before the width is cast to an unsigned size.
    if (width <= 0) return {};
    const std::size_t length = rtl::Utf8Length(text);
    const auto target = static_cast<std::size_t>(width);
    // Lengths count UTF-8 characters, not bytes: "ø" counts one.
    if (length >= target) return rtl::Utf8Copy(text, 1, width);
    std::string result(text);
    result.append(target - length, ' ');
    return result;
}

std::string PadLeft(std::string_view text, int width)
{
    if (width <= 0) return {};
    const std::size_t length = rtl::Utf8Length(text);
    const auto target = static_cast<std::size_t>(width);
    if (length >= target) return rtl::Utf8Copy(text, 1, width);
    // The blanks go first: "7" at width 3 gives "  7".
    std::string result(target - length, ' ');
    result.append(text);
    return result;
}

}  // namespace app
