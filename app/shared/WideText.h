// Telling UTF-32 from UTF-16 text seen as 8-bit bytes, for the messages that refuse it.
#pragma once

#include <string_view>

namespace app {

// The name of the wide encoding of `bytes` already seen to be wide text (a
// byte-order mark or NUL bytes between the letters): UTF-32 holds three NUL
// bytes beside every ASCII letter, UTF-16 one, so three NUL bytes in a row
// mark UTF-32 (its byte-order marks FF FE 00 00 and 00 00 FE FF included).
inline const char* WideTextName(std::string_view bytes)
{
    return bytes.find(std::string_view("\0\0\0", 3)) != std::string_view::npos ? "UTF-32" : "UTF-16";
}

}  // namespace app
