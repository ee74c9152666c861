// How the text cell file and the text cell stream keep a cell text on one line: the escape they write and the ones they read.
#pragma once

#include <string>
#include <string_view>

namespace grid {

// A text on one line of a text cell file, so that it comes back as it was: CR, LF, NUL,
// BS and DLE become DLE and a letter ("\x10r", "\x10n", "\x10" "0", "\x10" "b", "\x10\x10");
// any other text is written as it stands. The escape of files written before (CR as TAB,
// LF as BS) made a lone CR come back as a tab and a tab beside a CR LF as a CR.
std::string EscapeCellFileText(std::string_view Text);

// The text of a line of a text cell file: a text holding DLE in the escape above; else one
// holding BS in the escape of files written before; else the text as it stands. Without
// MultiLine only the text before the first CR is kept.
std::string UnescapeCellFileText(std::string_view Text, bool MultiLine);

}  // namespace grid
