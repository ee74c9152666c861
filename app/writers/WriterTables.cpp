// Reads the writers' input tables to the end of their data; checks the names and cell numbers taken from rows.
#include "app/writers/WriterTables.h"

#include <algorithm>

#include "app/shared/BatchTableReading.h"
#include "app/shared/FileNameParts.h"
#include "app/shared/GlobalTables.h"
#include "app/shared/InputTextEnd.h"
#include "app/shared/MessageQuoting.h"
#include "app/shared/Unit2.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"

namespace app {

// A row of blanks alone counts as no row. ReadTableRows and RowsLeftIn skip it when counting rows
// past a limit, and SplitTableRow lets it through even when it is short of fields.
bool IsBlankRow(std::string_view row) { return HoldsNoValue(row); }

std::vector<TTableRow> ReadTableRows(const std::string& fileName, int headerLines, std::size_t maxRows)
{
    std::vector<TTableRow> rows;
    // Opening the stream runs OpenInputText's end-of-input checks and reads the header lines, so a
    // blank line between rows is refused before the first row comes back.
    TTableStream stream(fileName, headerLines);
    // Once `maxRows` rows are held, the loop stops without reading the rest of the file, so rows
    // past the limit are neither checked nor counted here.
    TTableRow row;
    while (rows.size() < maxRows && stream.Next(row)) rows.push_back(std::move(row));
    return rows;
}

std::vector<TTableRow> ReadTableRows(const std::string& fileName, int headerLines, std::size_t maxRows, TRowsPast& past)
{
    std::vector<TTableRow> rows;
    TTableStream stream(fileName, headerLines);
    TTableRow row;
    while (stream.Next(row)) {
        if (rows.size() < maxRows) {
            rows.push_back(std::move(row));
            continue;
        }
        if (IsBlankRow(row.Text)) continue;
        // The increment comes after the comparison, so only the first row past the limit is
        // stored; every later one only raises Count.
        if (past.Count++ == 0) past.First = row;
    }
    return rows;
}

std::string RowsPastText(const TRowsPast& past, std::size_t maxRows, const std::string& fileName)
{
    // Returning "" here lets AddNote leave the notes unchanged when nothing was left out.
    if (past.Count == 0) return {};
    return std::to_string(past.Count) + (past.Count == 1 ? " row of " : " rows of ") + QuotedPath(fileName) +
           " past the " + std::to_string(maxRows) + " it takes " + (past.Count == 1 ? "was" : "were") +
           " left out, the first on line " + std::to_string(past.First.Line) + " (" + QuotedValue(past.First.Text) +
           ")";
}

TRowsPast RowsLeftIn(TBatchTable& table)
{
    TRowsPast past;
    std::string line;
    while (!table.AtEnd()) {
        table.ReadLine(line);
        if (IsBlankRow(line)) continue;
        // Place().Line is read after ReadLine, so it is the number of the line just read.
        if (past.Count++ == 0) past.First = {line, static_cast<int>(table.Place().Line)};
    }
    return past;
}

// An empty note is dropped, so no "; " is ever left dangling. Notes "a" plus note "b" give "a; b".
void AddNote(std::string& notes, const std::string& note)
{
    if (note.empty()) return;
    if (!notes.empty()) notes += "; ";
    notes += note;
}

TTableStream::TTableStream(const std::string& fileName, int headerLines)
    : FFileName(fileName), FFile(std::make_unique<rtl::TTextFile>()), FDecoder(fileName)
{
    FFile->Assign(fileName);
    // The end of the input is judged here, once, with the header count, before any line is read
    // through ReadLine.
    OpenInputText(*FFile, fileName, TLastLineRule::Refused, headerLines);
    std::string header;
    // The loop stops early when the file has fewer lines than `headerLines`, so FLine tells how
    // many lines really exist (0 for an empty file). Header lines pass through ReadLine, so they
    // are counted, decoded and checked too.
    for (int i = 0; i < headerLines && ReadLine(header); ++i) {
    }
}

TTableStream::~TTableStream() = default;

bool TTableStream::ReadLine(std::string& line)
{
    if (!FFile->ReadLn(line)) return false;
    // Only the first line of the file, header or data, goes to CheckLineBreaks, and it goes once.
    if (++FLine == 1) CheckLineBreaks(line, FFileName);
    // Each line is decoded in place, together with its line number for messages, before any caller
    // sees it.
    FDecoder.Decode(line, FLine);
    return true;
}

bool TTableStream::Next(TTableRow& row)
{
    // The input's end was judged at opening: blank last lines are not read,
    // and a blank line between rows was refused there.
    if (!ReadLine(row.Text)) return false;
    row.Line = FLine;
    return true;
}

void RequireRowsForCells(std::size_t rows, std::size_t cells, const std::string& fileName)
{
    // Extra rows are accepted; only too few are refused. For example, 1103 rows for 1104 cells
    // gives "... the table has 1103 rows for 1104 cells; no file was written".
    if (rows >= cells) return;
    throw rtl::Exception(QuotedPath(fileName) + ": the table has " + std::to_string(rows) +
                         (rows == 1 ? " row" : " rows") + " for " + std::to_string(cells) +
                         " cells; no file was written");
}

void RequireDataRows(std::size_t rows, const std::string& fileName, std::string_view what)
{
    if (rows > 0) return;
    throw rtl::Exception(QuotedPath(fileName) + " holds no rows of data (" + std::string(what) +
                         "); no file was written");
}

// The trailing ": " lets each caller append its message directly.
std::string RowPlace(const std::string& fileName, int line)
{
    // The design's paths ("e:\\Tolvek SOIL GRID\\...") are shown as this system has them.
    return QuotedPath(fileName) + " line " + std::to_string(line) + ": ";
}

void SplitTableRow(std::string_view text, char separator, const std::string& fileName, int line)
{
    // Only the splitter's EListError is replaced with one that names the file and line; any other
    // exception passes through unchanged.
    try {
        SplitFields(text, separator);
    } catch (const rtl::EListError&) {
        // The row itself may be megabytes long: its beginning identifies it.
        throw rtl::EListError(RowPlace(fileName, line) + "more than " + std::to_string(SharedFieldsCapacity) +
                              " fields in " + QuotedValue(text));
    }
}

void SplitTableRow(std::string_view text, char separator, const std::string& fileName, int line, int fieldsRead)
{
    // Splitting comes first so a row with too many fields is refused by capacity. The short-row
    // test then uses the count SplitFields produced.
    SplitTableRow(text, separator, fileName, line);
    if (SharedFields.Count < fieldsRead && !IsBlankRow(text))
        throw EShortRow(text, SharedFields.Count, fieldsRead, TTablePlace{&fileName, line});
}

void RequireRowFields(std::string_view text, char separator, const std::string& fileName, int line, int fieldsRead)
{
    if (IsBlankRow(text)) return;
    // SplitFields gives one field more than the row has separators.
    const auto fields = static_cast<int>(std::count(text.begin(), text.end(), separator)) + 1;
    if (fields < fieldsRead) throw EShortRow(text, fields, fieldsRead, TTablePlace{&fileName, line});
}

void CheckNameFromRow(std::string_view name, std::string_view what, const std::string& fileName, int line)
{
    // A name from the data is one file name inside the target folder: the
    // shared rule refuses what would put the file elsewhere or give a name no
    // model can be pointed at.
    const std::string place = RowPlace(fileName, line) + std::string(what);
    // An empty name is reported as empty before FileNamePartFault is asked, so its message says
    // nothing about a fault.
    if (name.empty()) throw rtl::Exception(place + " is empty; no file can be named by it");
    if (const char* fault = FileNamePartFault(name))
        throw rtl::Exception(place + " " + QuotedValue(name) + " " + fault + "; no file is named by it");
}

// Only the conversion is checked here; the range of the value is the caller's rule, as
// CellNumberFromRow shows.
std::int64_t IntegerFromRow(const std::string& text, const std::string& fileName, int line)
{
    std::int64_t value = 0;
    if (!rtl::TryStrToInt64(text, value))
        throw rtl::EConvertError(RowPlace(fileName, line) + QuotedValue(text) + " is not a valid integer value");
    return value;
}

const std::string* DecimalFieldOfRow(int column)
{
    // A column beyond SharedFields.Count, or text that is not decimal, gives null.
    // NumberFieldOfRowDescribed then falls back to NumberFieldOfRow to raise the detailed error.
    if (column > SharedFields.Count || !IsDecimalText(SharedFields[column])) return nullptr;
    return &SharedFields[column];
}

namespace {

// For example, column 3 with what "Tmax" gives "field 3 (Tmax)".
std::string FieldNamed(int column, std::string_view what)
{
    return "field " + std::to_string(column) + " (" + std::string(what) + ")";
}

}  // namespace

namespace {

// "<place>field N (what) is empty, and it is read as <readAs>": the words of
// every refusal of a field that holds no value a model file takes.
[[noreturn]] void RaiseEmptyField(int column, std::string_view what, const std::string& fileName, long long line,
                                  std::string_view readAs)
{
    // The long long line number is narrowed to int for RowPlace.
    throw rtl::EConvertError(RowPlace(fileName, static_cast<int>(line)) + FieldNamed(column, what) +
                             " is empty, and it is read as " + std::string(readAs));
}

}  // namespace

void RaiseNotANumberField(std::string_view text, int column, std::string_view what, const std::string& fileName,
                          long long line)
{
    // A field of blanks alone is named empty, as every batch tool names it;
    // its blanks would show as nothing between quotes.
    if (HoldsNoValue(text)) RaiseEmptyField(column, what, fileName, line, "a number");
    throw rtl::EConvertError(RowPlace(fileName, static_cast<int>(line)) + FieldNamed(column, what) + " " +
                             NotANumberWords(text));
}

void RaiseEmptyTextField(int column, std::string_view what, const std::string& fileName, long long line)
{
    RaiseEmptyField(column, what, fileName, line, "text");
}

std::string_view TextFieldOfView(const TFieldViews& fields, int k, std::string_view what, const TTablePlace& place)
{
    const std::string_view text = fields[k];
    if (HoldsNoValue(text)) RaiseEmptyTextField(k, what, *place.FileName, place.Line);
    return text;
}

void RequireNumberText(std::string_view text, int column, std::string_view what, const std::string& fileName,
                       long long line)
{
    if (!IsDecimalText(text)) RaiseNotANumberField(text, column, what, fileName, line);
}

// A row too short to hold the field gets its own message, e.g. "the row has 5 fields; field 7 (N)
// is missing", instead of a not-a-number one. The reference returned points into SharedFields, not
// at a copy.
const std::string& NumberFieldOfRow(int column, std::string_view what, const std::string& fileName, int line)
{
    if (column > SharedFields.Count)
        throw rtl::EConvertError(RowPlace(fileName, line) + "the row has " + std::to_string(SharedFields.Count) +
                                 " fields; " + FieldNamed(column, what) + " is missing");
    const std::string& text = SharedFields[column];
    if (!IsDecimalText(text)) RaiseNotANumberField(text, column, what, fileName, line);
    return text;
}

std::string_view NumberFieldOfView(const TFieldViews& fields, int k, std::string_view what, const TTablePlace& place)
{
    // The lambda captures `what` by reference and is called only when the field is refused.
    return NumberFieldOfViewDescribed(
        fields, k, [&] { return what; }, place);
}

int CellNumberFromRow(const std::string& text, const std::string& fileName, int line)
{
    const std::int64_t cell = IntegerFromRow(text, fileName, line);
    // The range is tested on the 64-bit value before narrowing, so text such as "4294967297"
    // cannot wrap into 1 to 1104. "0" or "1105" raises rtl::Exception, while "12a" has already
    // raised rtl::EConvertError in IntegerFromRow.
    if (cell < 1 || cell > CellCount10km)
        throw rtl::Exception(RowPlace(fileName, line) + "cell number " + QuotedValue(text) +
                             " is outside the 10 km cells 1 to " + std::to_string(CellCount10km));
    return static_cast<int>(cell);
}

}  // namespace app
