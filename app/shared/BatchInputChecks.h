// The check a batch makes on all of its inputs before it writes its first file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shared/BatchTableReading.h"

namespace app {

// Opens each of `fileNames` as a table of `headerLines` header lines and reads
// its first line, in order: a missing file, a folder, a link that loops or
// names nothing, an unreadable, empty or CR-only file, one cut inside its last
// line and one with a blank line between its rows raise the error that names
// it. A batch that writes a file per input calls it before the first file, so
// that a bad input found late does not leave some earlier outputs replaced and
// the rest as they were.
void RequireReadableInputs(const std::vector<std::string>& fileNames, int headerLines = 1);

// The same for the inputs of cells 1 to `cells`, each named by `inputOf`.
void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines = 1);

// Reads every line of the inputs of cells 1 to `cells` (each named by
// `inputOf`, a table of `headerLines` header lines), header lines included,
// and hands each with its place to `check`, which refuses what the cell's file
// could not take (a row fault it raises gets the line's place). It first makes
// the checks of RequireReadableCellInputs, on the same read: a batch that
// writes a file per cell calls it in their place before its first file, so
// that a value refused in a late cell leaves every earlier file as it was, and
// reads each input once before writing.
void CheckEveryCellLine(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines,
                        const std::function<void(const std::string& line, const TTablePlace& place)>& check);

}  // namespace app
