// How an error message shows a value or a character from a file or a field: the platform's one rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/HiddenCharacters.h"

namespace app {

// The code of a character ("U+202E"), whether it is hidden, a text with its
// hidden characters as their code (the tab, line feed, carriage return and NUL
// by their names: "<TAB>", "<LF>", "<CR>", "<NUL>"), and the one rule of every
// message built from a value (ShownValue, QuotedValue: long values cut with
// their length told): the platform's, which its own messages use too.
using rtl::CharacterCode;
using rtl::IsHiddenCharacter;
using rtl::QuotedValue;
using rtl::ShownText;
using rtl::ShownValue;

// One character as a message names it: "'ø' (U+00F8)", or the code alone
// ("U+202E") for a hidden character.
std::string QuotedCharacter(char32_t ch);

}  // namespace app
