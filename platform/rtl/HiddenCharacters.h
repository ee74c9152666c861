// Characters that show nothing of themselves or turn the text around them, and how a message shows them: as their code.
#pragma once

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
// ("crop<U+202E>land"); the rest is kept as it is.
std::string ShownText(std::string_view text);

}  // namespace rtl
