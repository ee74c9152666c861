// The check a batch makes on all of its inputs before it writes its first file.
#include "app/shared/BatchInputChecks.h"

#include "app/shared/BatchTableReading.h"

namespace app {

namespace {

// Reads the rest of the header and every data row of `input`, whose first
// line has been read.
void RequireNumberFields(TBatchTable& input, int headerLines, const TNumberColumns& numbers)
{
    std::string line;
    for (int k = 1; k < headerLines && !input.AtEnd(); ++k) input.ReadLine(line);
    if (input.AtEnd()) return;
    TFieldViews fields;
    input.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line, place, numbers.Separator);
        for (int column : numbers.Columns) fields.Number(column);
    });
}

}  // namespace

void RequireReadableInputs(const std::vector<std::string>& fileNames, int headerLines)
{
    RequireReadableInputs(fileNames, headerLines, TNumberColumns{});
}

void RequireReadableInputs(const std::vector<std::string>& fileNames, int headerLines, const TNumberColumns& numbers)
{
    for (const std::string& fileName : fileNames) {
        TBatchTable input(fileName);
        input.Open(TLastLineRule::Refused, headerLines);
        input.ReadRequiredHeader();
        if (!numbers.Columns.empty()) RequireNumberFields(input, headerLines, numbers);
        input.Close();
    }
}

void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines)
{
    RequireReadableCellInputs(cells, inputOf, headerLines, TNumberColumns{});
}

void RequireReadableCellInputs(int cells, const std::function<std::string(int cell)>& inputOf, int headerLines,
                               const TNumberColumns& numbers)
{
    std::vector<std::string> fileNames;
    fileNames.reserve(static_cast<std::size_t>(cells));
    for (int cell = 1; cell <= cells; ++cell) fileNames.push_back(inputOf(cell));
    RequireReadableInputs(fileNames, headerLines, numbers);
}

}  // namespace app
