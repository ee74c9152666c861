// The check a batch makes on all of its inputs before it writes its first file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

// The fields a batch reads as numbers from every data row of an input, counted
// from 1, and the separator its rows are split at.
struct TNumberColumns {
    std::vector<int> Columns;
    char Separator = ';';
};

// Opens each of `fileNames` as a table of `headerLines` header lines and reads
// its first line, in order: a missing file, a folder, a link that loops or
// names nothing, an unreadable, empty or CR-only file, one cut inside its last
// line and one with a blank line between its rows raise the error that names
// it. A batch that writes a file per input calls it before the first file, so
// that a bad input found late does not leave some earlier outputs replaced and
// the rest as they were.
void RequireReadableInputs(const std::vector<std::string>& fileNames, int headerLines = 1);
// The same, and every data row read whole: a row cut short before one of
// `numbers` (EShortRow), or one of them empty (EEmptyField), raises the error
// that names the file and line. A table of its header alone is left to the
// tool.
void RequireReadableInputs(const std::vector<std::string>& fileNames, int headerLines, const TNumberColumns& numbers);

// The same for the inputs of cells 1 to `cells`, each named by `inputOf`.
void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines = 1);
void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines,
                               const TNumberColumns& numbers);

}  // namespace app
