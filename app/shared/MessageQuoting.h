// How an error message shows a value or a character from a file or a field: invisible and direction-changing characters as their code.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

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
// ("crop<U+202E>land"); the rest is kept as it is.
std::string ShownText(std::string_view text);

// One character as a message names it: "'ø' (U+00F8)", or the code alone
// ("U+202E") for a hidden character.
std::string QuotedCharacter(char32_t ch);

// A value between single quotes as a message shows it (ShownText): whole when
// it has at most `maxChars` characters, else its first `maxChars`, "…" and its
// length ("'20017777777777777777…' (1004 characters)"), so that a long value
// does not fill the message.
std::string QuotedForMessage(std::string_view text, std::size_t maxChars = 20);

}  // namespace app
