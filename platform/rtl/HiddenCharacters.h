// How a message shows text from outside the program: hidden characters as their code, a long value cut with its length told.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// The code of a character as messages write it: "U+00F8", "U+202E".
std::string CharacterCode(char32_t ch);

// True for a character that shows nothing of itself or changes how the text
// around it is shown: the control characters (C0 and C1), the line and
// paragraph separators, and the format characters (the direction marks,
// embeddings, overrides and isolates, the zero-width characters, the soft
// hyphen, the byte-order mark, the tag characters, ...). Quoted raw, a
// right-to-left override turns the rest of a message around.
bool IsHiddenCharacter(char32_t ch);

// `text` with every hidden character written as its code in angle brackets
// ("crop<U+202E>land"), but the tab, line feed, carriage return and NUL by
// their names ("<TAB>", "<LF>", "<CR>", "<NUL>"), and every byte that starts
// no UTF-8 character as its value ("<0x9B>"); the rest is kept as it is.
std::string ShownText(std::string_view text);

// The program's one rule for a message built from a value that comes from
// outside it (a field, a line, a cell's text, a name read from a file): its
// hidden characters as their code (ShownText), and a value longer than
// MaxShownValueChars characters cut at the start of a character, followed by
// "…" and its length ("1234567… (1000000 characters)"), so that a field of
// megabytes gives a message one can read. A path goes through DisplayPath
// (Paths.h), which follows the same rule with a bound no real path reaches.
inline constexpr std::size_t MaxShownValueChars = 64;
std::string ShownValue(std::string_view value);
// The same between quotes: "'abc'", "'1234567… (1000000 characters)'".
std::string QuotedValue(std::string_view value, char quote = '\'');
// ShownValue with another bound: for paths.
std::string ShownValue(std::string_view value, std::size_t maxChars);

}  // namespace rtl
