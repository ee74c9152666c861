// The check a batch makes on all of its inputs before it writes its first file.
#include "app/shared/BatchInputChecks.h"

#include "app/shared/BatchTableReading.h"

namespace app {

void RequireReadableInputs(const std::vector<std::string>& fileNames, int headerLines)
{
    for (const std::string& fileName : fileNames) {
        TBatchTable input(fileName);
        input.Open(TLastLineRule::Refused, headerLines);
        input.ReadRequiredHeader();
        input.Close();
    }
}

void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines)
{
    std::vector<std::string> fileNames;
    fileNames.reserve(static_cast<std::size_t>(cells));
    for (int cell = 1; cell <= cells; ++cell) fileNames.push_back(inputOf(cell));
    RequireReadableInputs(fileNames, headerLines);
}

}  // namespace app
