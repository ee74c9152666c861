// Input tables of the batch file writers: their rows up to the end of the data, checked before they name files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared/BatchTableReading.h"

namespace rtl {
class TTextFile;
}

namespace app {

// Fixed tables of the soil grid folder, read by several writers (drive paths
// map below the current directory, as every file name does).
inline constexpr const char* GridTable1File = "e:\\Tolvek SOIL GRID\\Tolvek_DB_GRID_TABLE1.csv";
inline constexpr const char* GridTable3File = "e:\\Tolvek SOIL GRID\\Tolvek_DB_GRID_TABLE3.csv";
inline constexpr const char* SoilDatabaseTableFile = "e:\\Tolvek SOIL GRID\\Tolvek_DB_SOIL_TABLE.csv";

// Status texts handed to the page's hidden status label `Label2`.
using TStatusEvent = std::function<void(const std::string& status)>;

// One data row of a table file: its text and its line number in the file
// (counted from 1, header lines included), for messages.
struct TTableRow {
    std::string Text;
    int Line = 0;
};

// True for a row of blanks only (or no text at all).
bool IsBlankRow(std::string_view row);

// Refuses a table whose rows of data are fewer than the cells it must cover
// (an empty file, a header alone, a table cut short): raises rtl::Exception
// "\"<file>\": the table has N rows for M cells", before any file is named,
// so the files of an earlier run are never mixed with a part of a new one.
void RequireRowsForCells(std::size_t rows, std::size_t cells, const std::string& fileName);

// Refuses a table that holds no row of data (an empty file or a header alone)
// where every row counts: raises rtl::Exception "\"<file>\" holds no rows of
// data (<what>); no file was written", before any file is named.
void RequireDataRows(std::size_t rows, const std::string& fileName, std::string_view what);

// Reads the rows of a table file after its `headerLines` header lines, at most
// `maxRows` of them. Blank lines at the end of the file are not rows: a table
// ends with its last row of data, so no writer ever takes a row from past the
// end of its file. A blank line between rows is refused naming the file and
// line (OpenInputText), before any row is read. A missing or unreadable file
// raises rtl::EInOutError naming it.
std::vector<TTableRow> ReadTableRows(const std::string& fileName, int headerLines = 1,
                                     std::size_t maxRows = std::numeric_limits<std::size_t>::max());

// The rows of a table past the count a tool takes: how many, and the first.
struct TRowsPast {
    long long Count = 0;
    TTableRow First;
};

// ReadTableRows, counting into `past` the rows after the first `maxRows`
// (read and checked as every row is, then left out), so that the tool can say
// what it left out.
std::vector<TTableRow> ReadTableRows(const std::string& fileName, int headerLines, std::size_t maxRows,
                                     TRowsPast& past);

// For a status line: "27 rows of \"<file>\" past the 93 it takes were left
// out, the first on line 95 (\"<row>\")"; empty when there were none.
std::string RowsPastText(const TRowsPast& past, std::size_t maxRows, const std::string& fileName);

// The rows left in `table` once a tool has walked the rows it takes (one per cell, say),
// read to the end and counted as ReadTableRows counts them: a blank row is no row. A walk
// that stops at its count names what follows instead of dropping it without a word.
TRowsPast RowsLeftIn(TBatchTable& table);

// Adds `note` to the notes of a status line, after a "; " when there are notes already.
void AddNote(std::string& notes, const std::string& note);

// The same row by row, for tables too large to hold (the 100 m grid and soil
// tables): Next gives the rows in file order and returns false at the end of
// the data (blank lines at the end of the file are not rows).
class TTableStream {
public:
    TTableStream(const std::string& fileName, int headerLines = 1);
    ~TTableStream();
    TTableStream(const TTableStream&) = delete;
    TTableStream& operator=(const TTableStream&) = delete;

    bool Next(TTableRow& row);
    const std::string& FileName() const { return FFileName; }
    // The lines read so far, header lines included: 0 after the header lines
    // of an empty file.
    int LinesRead() const { return FLine; }

private:
    bool ReadLine(std::string& line);

    std::string FFileName;
    std::unique_ptr<rtl::TTextFile> FFile;
    // A spreadsheet may have saved the table as UTF-8.
    TTableTextDecoder FDecoder;
    int FLine = 0;
};

// "\"<file>\" line <n>: " — the start of every message about a row.
std::string RowPlace(const std::string& fileName, int line);

// Splits a table row with SplitFields into SharedFields. A row of more fields
// than SharedFields holds raises rtl::EListError naming the file, the line and
// the beginning of the row, where the bare splitter only says that some line
// had too many.
void SplitTableRow(std::string_view text, char separator, const std::string& fileName, int line);

// The same for a row the writer reads up to field `fieldsRead`: a row of
// fewer fields is a row cut short and raises EShortRow naming the file, the
// line, its field count and its beginning, so no file is written from fields
// that are not there. A blank row is split as it stands (every field empty):
// what a blank row means is each table's own rule.
void SplitTableRow(std::string_view text, char separator, const std::string& fileName, int line, int fieldsRead);

// Refuses `text` as SplitTableRow(..., fieldsRead) does, without splitting it:
// for a writer that splits only the beginning of a row.
void RequireRowFields(std::string_view text, char separator, const std::string& fileName, int line, int fieldsRead);

// Checks a name taken from a table row before a file is named by it: a name
// the file-name rule refuses (FileNamePartFault: empty, leaving the target
// folder, a control character, a device name, ...) raises rtl::Exception
// naming the file, the line, what the name is, its value and the fault.
void CheckNameFromRow(std::string_view name, std::string_view what, const std::string& fileName, int line);

// The integer of a field; text that is not one raises rtl::EConvertError with
// the platform's text "'%s' is not a valid integer value", after the file and
// line.
std::int64_t IntegerFromRow(const std::string& text, const std::string& fileName, int line);

// The one rule for a field that a model file takes as a number (parsed or
// written as it stands) and that does not hold one: raises rtl::EConvertError
// "\"<file>\" line <n>: field <column> (<what>) is empty, and it is read as a
// number" for a field of blanks or tabs only (the words of EEmptyField), and
// "... (<what>) '<text>' is not a number" for other text (IsDecimalText, in
// the words of NotANumberWords).
[[noreturn]] void RaiseNotANumberField(std::string_view text, int column, std::string_view what,
                                       const std::string& fileName, long long line);

// The same rule for a field a model file takes as text (a code, a name, a
// date or an id written as it stands) that holds no value (blanks or tabs
// alone count as none): raises rtl::EConvertError "\"<file>\" line <n>: field
// <column> (<what>) is empty, and it is read as text", so no file is written
// with nothing in its place.
[[noreturn]] void RaiseEmptyTextField(int column, std::string_view what, const std::string& fileName, long long line);

// Field `k` of a row split into views at `place`, which a model file takes as
// text: returned unchanged when it holds a value, else RaiseEmptyTextField. A
// row cut short before the field raises EShortRow, as every read of a view does.
std::string_view TextFieldOfView(const TFieldViews& fields, int k, std::string_view what, const TTablePlace& place);

// Refuses `text`, field `column` of line `line`, by RaiseNotANumberField when
// it is not a number (IsDecimalText): for a field held apart from its row.
void RequireNumberText(std::string_view text, int column, std::string_view what, const std::string& fileName,
                       long long line);

// Field `column` of the row last split into SharedFields, which a model file
// takes as a number (parsed or written as it stands). A row too short to hold
// the field, or a field that is not a number (RaiseNotANumberField), raises
// rtl::EConvertError naming the file, the line, the field (`column` and
// `what`) and its value, so no file is written with a blank or a 0 in its
// place. Returns the field's text.
const std::string& NumberFieldOfRow(int column, std::string_view what, const std::string& fileName, int line);

// Field `column` of the row last split when the row holds it and it is a number, else null.
const std::string* DecimalFieldOfRow(int column);

// NumberFieldOfRow for a batch that reads thousands of fields: what(), the field's
// description, is worked out only when the field is refused.
template <typename What>
const std::string& NumberFieldOfRowDescribed(int column, const What& what, const std::string& fileName, int line)
{
    if (const std::string* text = DecimalFieldOfRow(column)) return *text;
    return NumberFieldOfRow(column, what(), fileName, line);
}

// The same rule for field `k` of a row split into views (TFieldViews) at
// `place`: a field a model file takes as a number, most often written as it
// stands, is returned unchanged when it is one (IsDecimalText); an empty field
// or other text raises RaiseNotANumberField's error. A row cut short before
// the field raises EShortRow, as every read of a view does.
std::string_view NumberFieldOfView(const TFieldViews& fields, int k, std::string_view what, const TTablePlace& place);

// NumberFieldOfView for a batch that reads millions of fields: what(), the
// field's description, is worked out only when the field is refused.
template <typename What>
std::string_view NumberFieldOfViewDescribed(const TFieldViews& fields, int k, const What& what,
                                            const TTablePlace& place)
{
    const std::string_view text = fields[k];
    if (!IsDecimalText(text)) RaiseNotANumberField(text, k, what(), *place.FileName, place.Line);
    return text;
}

// A 10 km cell number (1 to 1104) of a field; anything else raises
// rtl::Exception (rtl::EConvertError for text that is not an integer) naming
// the file, line and value.
int CellNumberFromRow(const std::string& text, const std::string& fileName, int line);

}  // namespace app
