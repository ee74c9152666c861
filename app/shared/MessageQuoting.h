// How an error message shows a value or a character from a file or a field: invisible and direction-changing characters as their code.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/HiddenCharacters.h"

namespace app {

// The code of a character ("U+202E"), whether it is hidden, and a text with its
// hidden characters as their code: the platform's, which its own messages use too.
using rtl::CharacterCode;
using rtl::IsHiddenCharacter;
using rtl::ShownText;

// One character as a message names it: "'ø' (U+00F8)", or the code alone
// ("U+202E") for a hidden character.
std::string QuotedCharacter(char32_t ch);

// A value between single quotes as a message shows it (ShownText): whole when
// it has at most `maxChars` characters, else its first `maxChars`, "…" and its
// length ("'20017777777777777777…' (1004 characters)"), so that a long value
// does not fill the message.
std::string QuotedForMessage(std::string_view text, std::size_t maxChars = 20);

}  // namespace app
