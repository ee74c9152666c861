// The check a batch makes on all of its inputs before it writes its first file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

// Opens each of `fileNames` as a table and reads its first line, in order: a
// missing file, a folder, a link that loops or names nothing, an unreadable,
// empty or CR-only file raises the error that names it. A batch that writes a
// file per input calls it before the first file, so that a bad input found
// late does not leave some earlier outputs replaced and the rest as they were.
void RequireReadableInputs(const std::vector<std::string>& fileNames);

// The same for the inputs of cells 1 to `cells`, each named by `inputOf`.
void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf);

}  // namespace app
