// The one rule for a name that becomes a file name in a folder: no path, no control character, nothing the models' machines refuse.
#pragma once

#include <string_view>

namespace app {

// Why `name` cannot be the name of one file inside a folder (the whole name or
// the part before its extension), or nullptr when it can. Refused: an empty
// name; a control character (a terminal escape, "\x01"); a folder separator
// or ".." (the file would land elsewhere); the characters the models' machines
// refuse in a file name (: * ? " < > |); a blank at either end or a dot at the
// end (those machines drop them, so the file would not be found under the
// name); and their device names (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9,
// also before an extension), which name no file there. The text reads after
// the quoted name: "'CON' is a device name ...".
const char* FileNamePartFault(std::string_view name);

}  // namespace app
