// Line-by-line input and output files of the weather tools, with the checks they share.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared/BatchTableReading.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/TextFile.h"

namespace app {

// An output file written line by line; it replaces an old file of that name
// only when closed, so an error leaves the old file as it was. Its folder and
// the folders above it are made when missing, as every batch makes its output
// folder: a tool writing into "3type\" or "wth\" does not need it made by hand.
class TWeatherOutput {
public:
    explicit TWeatherOutput(const std::string& fileName);
    void Line(std::string_view text) { FFile.WriteLn(text); }
    void Close() { FFile.Close(); }
    // Closes the file, leaving any old file of its name in place until the
    // returned writer's Commit (rtl::TTextFile::CloseAside).
    rtl::TSafeFileWriter CloseAside() { return FFile.CloseAside(); }

private:
    rtl::TTextFile FFile;
};

// An input read line by line that knows its line number.
class TWeatherInput {
public:
    // Opens the file, a table of `headerLines` header lines (TBatchTable::Open);
    // one that reads as empty (0 bytes) raises rtl::Exception naming it: no
    // weather or output file is made of nothing.
    explicit TWeatherInput(std::string fileName, int headerLines = 1);
    // The next line; false past the end (the line is then empty).
    bool Next(std::string& line) { return FTable.ReadLine(line); }
    // The same as a view, which holds until the next read (TBatchTable::ReadLine).
    bool Next(std::string_view& line) { return FTable.ReadLine(line); }
    bool AtEnd() { return FTable.AtEnd(); }
    // The row of cell `cell` (1-based) of a table that must hold a row for each
    // of `cells` cells: one that ends before it raises rtl::Exception
    // "\"<file>\": the table has N rows for M cells", rather than giving the
    // missing cells empty rows.
    void NextCellRow(std::string& line, int cell, int cells);
    // After the last cell's row: the rows left to the end of the table, for the status line
    // (RowsPastText), so that a table longer than its cells is not taken as complete.
    TRowsPast RowsPastCells() { return RowsLeftIn(FTable); }
    void Skip(int lines);
    // Every remaining line in turn; a row fault (a row cut short, an empty
    // number field) raised for the line gets the line's place.
    void ForEachLine(const std::function<void(const std::string& line)>& onLine);
    TTablePlace Place() const { return FTable.Place(); }
    const std::string& FileName() const { return FTable.FileName(); }
    void Close() { FTable.Close(); }

private:
    TBatchTable FTable;
};

// Copies the next `count` lines of `input` to `out` as they are; past the end
// of the input they are empty lines.
void CopyLines(TWeatherInput& input, TWeatherOutput& out, int count);
// Copies every line left in `input` to `out` as it is.
void CopyRemainingLines(TWeatherInput& input, TWeatherOutput& out);

// How a batch of per-cell files reports its progress between the tool's start
// and end texts: not at all, or with each cell's number once its file is
// written.
enum class TCellProgress { Quiet, EachCell };

// Writes one file for each 10 km cell, 1 to 1104 in order, through one batch
// writer, so that a failing cell's error names its file and how many files
// came before it. `writeCell` writes the cell's file.
void WriteCellFiles(const TToolStatus& status, TCellProgress progress, const std::function<void(int cell)>& writeCell);

// Raises an error: `input` ended without a line holding `text`.
[[noreturn]] void RaiseMissingLine(const TWeatherInput& input, const std::string& text);

// Reads lines up to and including the first that holds `text`, handing each
// to `onLine`; an input that ends first is an error, so a search never runs
// on past the end.
void SkipThrough(TWeatherInput& input, const std::string& text,
                 const std::function<void(const std::string&)>& onLine = {});

// A file name part taken from a table: a name the file-name rule refuses
// (FileNamePartFault: folder separators, "..", a drive, control characters,
// a device name, ...) is refused with its place.
void CheckFileNamePart(const std::string& name, const TTablePlace& place);

// One numbering of the 10 km cells mapped to the other through the key table
// ("OLD;NEW", 1104 rows after its header): for each cell k of the numbering in
// column `indexColumn` (0: the row's own number) the text of `valueColumn`, a
// file name part. A cell number outside 1-1104 and a cell left without a
// value are errors naming the file, with `indexName` ("new cell") and
// `valueName` ("old number") in their text. The rows past the 1104th are
// named in `leftOut` (RowsPastText; empty when there are none).
struct TCellKeyColumns {
    int IndexColumn;
    const char* IndexName;
    int ValueColumn;
    const char* ValueName;
};
std::vector<std::string> ReadCellKeyMapping(const std::string& keyTable, const TCellKeyColumns& columns,
                                            std::string& leftOut);

}  // namespace app
