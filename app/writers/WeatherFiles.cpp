// Line-by-line input and output files of the weather tools, with the checks they share.
#include "app/writers/WeatherFiles.h"

#include "app/shared/FileNameParts.h"
#include "app/shared/GlobalTables.h"
#include "app/shared/MessageQuoting.h"
#include "app/writers/BatchFileWriter.h"
#include "app/writers/WeatherLayouts.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"

namespace app {

// The output folder and the folders above it are made before Rewrite opens the file, so a tool
// writing into a folder that does not exist yet does not fail on the open.
TWeatherOutput::TWeatherOutput(const std::string& fileName) : FFile(fileName)
{
    RequireFolderOf(fileName);
    FFile.Rewrite();
}

// A table that is already at its end straight after Open raises rtl::Exception naming the file,
// before any tool writes output from it.
TWeatherInput::TWeatherInput(std::string fileName, int headerLines) : FTable(std::move(fileName))
{
    FTable.Open(TLastLineRule::Refused, headerLines);
    if (FTable.AtEnd()) throw rtl::Exception(QuotedPath(FTable.FileName()) + " is empty");
}

// The row count handed on is the rows read before this one. For example, a table that ends at the
// row of cell 5 of 1104 reports 4 rows for 1104 cells.
void TWeatherInput::NextCellRow(std::string& line, int cell, int cells)
{
    if (!Next(line))
        RequireRowsForCells(static_cast<std::size_t>(cell - 1), static_cast<std::size_t>(cells), FileName());
}

// Past the end, Next returns false and is not checked, so skipping more lines than are left is not
// an error.
void TWeatherInput::Skip(int lines)
{
    std::string line;
    for (int k = 0; k < lines; ++k) Next(line);
}

// AtEnd is tested before each read. Only ERowFault is caught; the line's place is added to it and
// it is rethrown. Any other exception passes through unchanged.
void TWeatherInput::ForEachLine(const std::function<void(const std::string& line)>& onLine)
{
    std::string line;
    while (!AtEnd()) {
        Next(line);
        try {
            onLine(line);
        } catch (ERowFault& e) {
            FTable.NameShortRow(e, line);
            throw;
        }
    }
}

void CopyLines(TWeatherInput& input, TWeatherOutput& out, int count)
{
    std::string line;
    for (int k = 0; k < count; ++k) {
        input.Next(line);
        out.Line(line);
    }
}

void CopyRemainingLines(TWeatherInput& input, TWeatherOutput& out)
{
    input.ForEachLine([&out](const std::string& line) { out.Line(line); });
}

// A cell's number is reported only after files.Write returns for it, so a failing cell throws
// before its number is shown.
void WriteCellFiles(const TToolStatus& status, TCellProgress progress, const std::function<void(int cell)>& writeCell)
{
    TBatchFileWriter files(WeatherCellCount);
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        files.Write([&] { writeCell(cell); });
        if (progress == TCellProgress::EachCell) ReportStatus(status, std::to_string(cell));
    }
}

void RaiseMissingLine(const TWeatherInput& input, const std::string& text)
{
    throw rtl::Exception("\"" + rtl::DisplayPath(input.FileName()) + "\" ends (line " +
                         std::to_string(input.Place().Line) + ") without a line holding \"" + text + "\"");
}

// The matching line is handed to onLine too, before the return. AtEnd is tested before each read,
// so the error comes at the end instead of an empty line being read.
void SkipThrough(TWeatherInput& input, const std::string& text, const std::function<void(const std::string&)>& onLine)
{
    std::string line;
    while (true) {
        if (input.AtEnd()) RaiseMissingLine(input, text);
        input.Next(line);
        if (onLine) onLine(line);
        if (line.find(text) != std::string::npos) return;
    }
}

void CheckFileNamePart(const std::string& name, const TTablePlace& place)
{
    if (const char* fault = FileNamePartFault(name))
        throw rtl::EConvertError(QuotedValue(name) + " is not a file name (" + place.Describe() + "): it " + fault);
}

std::vector<std::string> ReadCellKeyMapping(const std::string& keyTable, const TCellKeyColumns& columns,
                                            std::string& leftOut)
{
    TWeatherInput keys(keyTable);
    // Entry 0 is unused, so that cell numbers 1 to CellCount10km index the vector directly.
    std::vector<std::string> valueOf(CellCount10km + 1);
    std::string line;
    TFieldViews fields;
    const std::string indexWhat = std::string(columns.IndexName) + " number";
    // Skips the key table's header line.
    keys.Skip(1);
    for (int k = 1; k <= CellCount10km; ++k) {
        keys.NextCellRow(line, k, CellCount10km);
        fields.Split(line, keys.Place(), ';');
        const int cell = columns.IndexColumn == 0 ? k
                                                  : ReadStrictInt(fields[columns.IndexColumn], keys.Place(), 1,
                                                                  CellCount10km, indexWhat.c_str());
        const std::string value(fields[columns.ValueColumn]);
        CheckFileNamePart(value, keys.Place());
        // A cell number named twice keeps the later row's value. Some other cell is then left with
        // no value and is caught by the check below.
        valueOf[static_cast<std::size_t>(cell)] = value;
    }
    // Counted only after the CellCount10km-th row has been read, so rows beyond the cells are
    // reported rather than taken in.
    leftOut = RowsPastText(keys.RowsPastCells(), CellCount10km, keys.FileName());
    for (int k = 1; k <= CellCount10km; ++k) {
        // An empty entry marks a cell that no row named.
        if (valueOf[static_cast<std::size_t>(k)].empty())
            throw rtl::EConvertError(std::string(columns.IndexName) + " " + std::to_string(k) + " has no " +
                                     columns.ValueName + " in \"" + rtl::DisplayPath(keys.FileName()) + "\"");
    }
    return valueOf;
}

}  // namespace app
