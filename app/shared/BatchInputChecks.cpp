// The check a batch makes on all of its inputs before it writes its first file.
#include "app/shared/BatchInputChecks.h"

namespace app {

void RequireReadableInputs(const std::vector<std::string>& fileNames, int headerLines)
{
    for (const std::string& fileName : fileNames) {
        TBatchTable input(fileName);
        // The Refused rule makes a file cut inside its last line raise its error here rather than
        // later.
        input.Open(TLastLineRule::Refused, headerLines);
        // Raises for an empty file, and its first line read also raises for CR-only or
        // UTF-16/UTF-32 text.
        input.ReadRequiredHeader();
        input.Close();
    }
}

void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines)
{
    std::vector<std::string> fileNames;
    fileNames.reserve(static_cast<std::size_t>(cells));
    // Cells count from 1, so a `cells` of zero or less leaves the list empty and checks nothing.
    for (int cell = 1; cell <= cells; ++cell) fileNames.push_back(inputOf(cell));
    RequireReadableInputs(fileNames, headerLines);
}

void CheckEveryCellLine(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines,
                        const std::function<void(const std::string& line, const TTablePlace& place)>& check)
{
    for (int cell = 1; cell <= cells; ++cell) {
        TBatchTable input(inputOf(cell));
        input.Open(TLastLineRule::Refused, headerLines);
        const std::string first = input.ReadRequiredHeader();
        // The header line goes to `check` too, with its place.
        check(first, input.Place());
        // A file of its header alone has no data lines to hand on.
        if (!input.AtEnd()) input.ForEachDataLine(check);
        input.Close();
    }
}

}  // namespace app
