// Conventions shared by the batch tools of the soil and grid pages: table reading, strict ids, number text, status.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "app/shared/InputEncoding.h"
#include "app/shared/InputTextEnd.h"
#include "platform/rtl/Exceptions.h"

namespace rtl {
class TTextFile;
}

namespace app {

// Receives the status texts of a tool ("PROCESSING", progress, "COMPLETE");
// the handler shows them in the hidden status label and repaints.
using TToolStatus = std::function<void(const std::string&)>;

// Calls `status` when one is given.
void ReportStatus(const TToolStatus& status, const std::string& text);

// The end text of a tool that says how many data rows it processed:
// "COMPLETE - 1 row processed", "COMPLETE - 25 rows processed".
std::string RowsProcessedText(long long rows);

// Where a value was read: the file as the tool names it and the line number
// (the header is line 1).
struct TTablePlace {
    const std::string* FileName = nullptr;
    long long Line = 0;
    std::string Describe() const;
};

// A row a tool cannot read as it needs: the row (for the reader that handed it
// out to recognise it) and whether the message names the row's place yet. The
// shared readers add the file and line when the row is the one they handed out
// (a split that knew its place has added them already).
class ERowFault : public rtl::EConvertError {
public:
    const std::string& Row() const { return FRow; }
    bool HasPlace() const { return FHasPlace; }
    // Adds "(file \"...\", line N)" to the message.
    void AddPlace(const TTablePlace& place);

protected:
    ERowFault(const std::string& message, std::string_view row, const TTablePlace& place);

private:
    std::string FRow;
    bool FHasPlace = false;
};

// A row cut short: a tool read field `Field` of a row that has fewer fields.
// Its message names the field, the count and the row's beginning.
class EShortRow : public ERowFault {
public:
    EShortRow(std::string_view row, int fields, int field, const TTablePlace& place);
};

// A field a tool reads as a number holds nothing: "1;;3" read at field 2, or
// any field of an empty row. No tool takes a 0 for it. Its message names the
// field and the row's beginning.
class EEmptyField : public ERowFault {
public:
    EEmptyField(std::string_view row, int field, const TTablePlace& place);
};

// True for text that holds no value: empty, or blanks and tabs only.
bool HoldsNoValue(std::string_view text);

// The one rule of which text is a number, for every value that reaches a model
// file or a result table: "." or "," as the decimal separator, as ParseDecimal
// reads it ("12", "-0.35", "45,5", "1e3"). "", "abc", "1x50" and digits
// grouped by a thousands separator ("7,000.6", "7.000,6", "1.234.567",
// "7 000,6") are not numbers: ParseDecimal would read them as 0.
bool IsDecimalText(std::string_view text);

// `text` read by that rule, as ParseDecimal reads it; false when it is no number.
bool TryReadDecimal(std::string_view text, double& value);

// The words of the refusal of `text` that is not a number by that rule:
// "'abc' is not a number", and for digits grouped by a thousands separator
// "'7,000.6' is not a number: its digits are grouped by a thousands separator,
// which a number is written without (7000.6)".
std::string NotANumberWords(std::string_view text);

// A field a tool reads as a number holds text that is not one (IsDecimalText):
// "abc", "7,000.6". No tool takes the 0 ParseDecimal gives for it. Its message
// names the field and its value (NotANumberWords).
class ENotANumberField : public ERowFault {
public:
    ENotANumberField(std::string_view text, std::string_view row, int field, const TTablePlace& place);
};

// `text`, field `field` of `row`, read as a number the way ParseDecimal reads
// it; text that holds no value raises EEmptyField, text that is not a number
// (IsDecimalText) ENotANumberField, each naming the field, the row and `place`
// when it is known (else the loop that handed the row out adds it).
double NumberOfField(std::string_view text, int field, std::string_view row, const TTablePlace& place = {});

// The doubles of short plain decimals, made once (BatchTableReading.cpp).
class TShortQuotients;

// The fields of one line split the way SplitFields splits it (leading blanks
// of the line and of every field skipped, trailing blanks kept), as views into
// the line. Used by the tools that stream millions of rows, where copying
// every field would dominate.
// A field beyond the line's count is a row cut short: reading it raises
// EShortRow, so no tool computes a row from fields that are not there. A line
// that is empty (or blanks only) is the one exception: all its fields read as
// empty, as the read-then-test loop hands one to a table of a header only.
class TFieldViews {
public:
    static constexpr int MaxFields = 1000;
    // How a field beyond the row's count reads: refused as a row cut short
    // (tables), or as empty (sheets pasted from the clipboard, whose rows end
    // where their last filled cell does).
    enum TMissingFields { mfRefused, mfEmpty };

    explicit TFieldViews(TMissingFields missing = mfRefused) : FMissing(missing) {}

    void Split(std::string_view line, char separator = ';');
    // The same, for a line whose place is known: a short row's error names it.
    void Split(std::string_view line, const TTablePlace& place, char separator = ';');
    // The same for a reader of fields 1 to `lastField` alone, which splits the
    // line no further than that field: a shorter row still raises EShortRow
    // naming its own count, and a line long enough to hold more than
    // MaxFields fields is split whole, refused as Split refuses it.
    void SplitUpTo(std::string_view line, int lastField, char separator = ';');
    // The fields of a row another reader split (the clipboard's tab-text reader, which reads
    // quoted cells), leading blanks skipped as Split skips them; the views point into `fields`.
    void Assign(const std::vector<std::string>& fields);
    // Field k, counted from 1.
    std::string_view operator[](int k) const
    {
        return k >= 1 && k <= FCount ? FFields[static_cast<std::size_t>(k - 1)] : Missing(k);
    }
    int Count() const { return FCount; }
    // Field k read as a number the way ParseDecimal reads it ("." or "," as
    // the decimal separator). An empty field (blanks or tabs only, too)
    // raises EEmptyField, and so does field k of an empty line; other text
    // that is not a number ENotANumberField: a number is never taken from a
    // field that holds none.
    double Number(int k) const;
    // Fields `fields[i]` read as Number reads them, into `numbers[i]`, in the
    // order given (the first that is no number raises as Number raises): for a
    // reader of many number fields of millions of rows, one call a row.
    void Numbers(std::span<const int> fields, std::span<double> numbers) const;

private:
    // Number of field k: its digits read at once while `plain` (the decimal separator is
    // the one the program started with), else, and for anything but plain digits, by
    // NumberOfField.
    double NumberAt(int k, bool plain, const TShortQuotients& quotients) const;
    void Add(const char* begin, const char* end);
    // A field count no split stops at: Add refuses the line first.
    static constexpr int AllFields = MaxFields + 1;
    void SplitFields(std::string_view line, char separator, int lastField);
    bool SplitWithoutBlanks(std::string_view line, char separator, int lastField);
    void SplitAtBlanks(std::string_view line);
    void SplitSkippingBlanks(std::string_view line, char separator, int lastField);
    // "" for k < 1, for every field of an empty line and with mfEmpty; else
    // raises EShortRow.
    std::string_view Missing(int k) const;

    std::array<std::string_view, MaxFields> FFields{};
    int FCount = 0;
    std::string_view FLine;
    // The assigned row's cells joined by TABs: the line its messages judge and name.
    std::string FAssignedLine;
    TTablePlace FPlace;
    TMissingFields FMissing;
};

// A table's own columns: the fields of its header up to the last that holds a
// value (at least one). A spreadsheet saves a table beside a wider one, or
// with a note in a later row, with its header and rows padded by separators
// ("id;bd;;;"): those empty fields are not columns of the table.
int HeaderColumnCount(std::string_view header, char separator = ';');

// `row` without the empty fields past a table's `columns` columns
// (HeaderColumnCount): a spreadsheet's padding ("1;1.41;;" of a table of two
// columns) is no column, and a tool that joins the row to another table's
// columns puts those where its header does. A field past them that holds a
// value is kept, and the empty ones before it.
std::string_view RowOfColumns(std::string_view row, int columns, char separator = ';');

// A table's header without the empty fields a spreadsheet padded it with
// ("hdr;;;;" gives "hdr", "ID;LAT;LONG;ELEV;" gives "ID;LAT;LONG;ELEV"): the
// header a tool copies into the table it writes.
std::string_view HeaderOfColumns(std::string_view header, char separator = ';');

// ParseDecimal with a fast exact path for plain decimal text ("-12.5",
// "0,35"): the same double the locale conversion gives, without its copies.
double ParseDecimalFast(std::string_view text);

// True when ParseDecimal(text) <= 0, found without converting plain decimal
// text.
bool ReadsAsNonPositive(std::string_view text);

// The end text of a tool that did what it could and names what it left out:
// "COMPLETE", or "COMPLETE - " and `leftOut` when that is not empty.
std::string CompleteText(const std::string& leftOut);

// Fixed p/d number text: FloatToStrF in fixed format with precision p and d
// decimals, in the locale's decimal separator. For tables people read.
std::string FixedText(double value, int precision, int decimals);
// The same text appended to `out`.
void AppendFixedText(std::string& out, double value, int precision, int decimals);

// The same number text with "." as the decimal separator whatever the locale:
// for the files the models read (run-control, soil-property, weather and the
// crop model's files), which stop at a value written "0,35". A file written in
// a comma locale is then byte for byte the one written in a "." locale.
std::string ModelFixedText(double value, int precision, int decimals);
void AppendModelFixedText(std::string& out, double value, int precision, int decimals);

// A number a model file takes as it stands from a table (IsDecimalText), in
// the model's form: its decimal comma as a point ("205,5" gives "205.5"), so a
// value copied from a comma locale's table reads as the computed ones beside
// it. Text with a point, and text that is no number, stays as it is.
std::string ModelNumberText(std::string_view text);
// The same text appended to `out`.
void AppendModelNumberText(std::string& out, std::string_view text);

// Passes a status text on only when it differs from the one shown last: a
// tool that reports after each of 199,255 cells repaints only when the label
// would change.
class TStatusOnChange {
public:
    explicit TStatusOnChange(const TToolStatus& status) : FStatus(status) {}
    void Show(const std::string& text)
    {
        if (text == FShown) return;
        FShown = text;
        ReportStatus(FStatus, text);
    }

private:
    const TToolStatus& FStatus;
    std::string FShown;
};

// A file's name quoted as every message shows it: the path the program has
// for it on this system (rtl::DisplayPath, "drives/e/Tolvek SOIL GRID/x.csv"
// for "e:\Tolvek SOIL GRID\x.csv"), the same form the platform's input/output
// errors and the row places use, so one message never names a place two ways.
// Hidden characters of the name show as their code (ShownText).
std::string QuotedPath(const std::string& fileName);

// The first line of a table holds a carriage return when the file's lines end
// in CR alone: the whole file then reads as that one line (a header without
// data). Raises rtl::Exception naming the file, so such a table is refused
// rather than taken as empty. A first line of UTF-16 or UTF-32 text (a NUL
// byte, or its byte-order mark) is refused naming which of the two it is.
void CheckLineBreaks(std::string_view firstLine, const std::string& fileName);

// The largest 100 m cell id; the tools' id tables are indexed directly by it.
inline constexpr int Max100mId = 11059795;

// An id or count read strictly: the integer conversion of `text`; a text that
// is not an integer, or an integer outside first..last, raises
// rtl::EConvertError naming the file, the line and the value.
int ReadStrictInt(std::string_view text, const TTablePlace& place, int first, int last, const char* what);

// An input table read line by line with the read-then-test loop: after the
// header, a data line is read and processed before the end is tested; reading
// past the end gives empty lines. Lines are counted from 1 (the header).
class TBatchTable {
public:
    explicit TBatchTable(std::string fileName);
    ~TBatchTable();
    TBatchTable(const TBatchTable&) = delete;
    TBatchTable& operator=(const TBatchTable&) = delete;

    // Opens the file; a missing file raises the platform's input/output error.
    // Its end is judged by `lastLine` (CheckInputTextEnd): a table's last row
    // must end in a line break; the end marks after its text and its blank
    // last lines are not read; a blank line after its `headerLines` header
    // lines and before its last row is refused naming the file and line.
    void Open(TLastLineRule lastLine = TLastLineRule::Refused, int headerLines = 1);
    // False when the last line of the file has no line break (known after Open).
    bool LastLineEnded() const { return FEnd.LastLineEnded; }
    // Reads the first line (the header) and returns it. An empty file (0 bytes)
    // raises rtl::Exception naming it: it has no header, and its one empty row
    // would be written as a row of empty fields.
    std::string ReadHeader();
    // The same for a table that must have a header line: an empty file (0
    // bytes) raises rtl::Exception naming it. A tool calls it before it
    // creates its output, so an empty input never replaces an output.
    std::string ReadRequiredHeader();
    // The same for a table whose rows are the output's rows: one of its
    // header alone raises rtl::Exception "no input: \"<file>\" holds its
    // header alone, <nothingTo>; nothing was written" ("no row to correct").
    // A tool calls it before it creates its output, so an input without rows
    // never replaces an output with a table of nothing.
    std::string ReadHeaderOfRows(std::string_view nothingTo);
    // True when the header read was the last line: the table has no row.
    bool HeaderOnly() { return FLine == 1 && AtEnd(); }
    // Every data line in turn, by the read-then-test loop, with its place. A
    // row fault (a row cut short, an empty number field) raised for the line
    // gets the line's place. A table of its header alone is refused as
    // ReadHeaderOfRows refuses it ("no row to read"); a tool that takes such a
    // table as one without rows tests HeaderOnly first.
    void ForEachDataLine(const std::function<void(const std::string& line, const TTablePlace& place)>& onLine);
    // The same, each line handed to `onLine(std::string_view line, const
    // TTablePlace& place)` as ReadLine's view (in place for a line of ASCII
    // alone, which holds until the next read): for a tool that reads millions
    // of rows and keeps none of them as text, without a copy of each line and
    // with the call made directly.
    template <typename OnLine>
    void ForEachDataView(const OnLine& onLine);
    // Adds the place of the line last read to `e` when `line` is the row it
    // names and it has no place yet.
    void NameShortRow(ERowFault& e, std::string_view line) const;
    // The next line (empty past the end); false when it came from past the end.
    bool ReadLine(std::string& line);
    // The same as a view, which holds until the next read: into the file's
    // read buffer for a line of ASCII alone, without a copy, else into a line
    // the table keeps.
    bool ReadLine(std::string_view& line);
    bool AtEnd();
    TTablePlace Place() const { return {&FFileName, FLine}; }
    const std::string& FileName() const { return FFileName; }
    void Close();

private:
    [[noreturn]] void RefuseHeaderAlone(std::string_view nothingTo) const;

    std::string FFileName;
    std::unique_ptr<rtl::TTextFile> FFile;
    // A spreadsheet may have saved the table as UTF-8.
    TTableTextDecoder FDecoder;
    long long FLine = 0;
    TInputTextEnd FEnd;
    // The line a view read hands out when it is not read in place.
    std::string FLineText;

    // The read-then-test loop of ForEachDataLine and ForEachDataView, each line read
    // by ReadLine into a TLine (a string of its own, or a view).
    template <typename TLine, typename OnLine>
    void ForEachDataLineAs(const OnLine& onLine);
};

template <typename OnLine>
void TBatchTable::ForEachDataView(const OnLine& onLine)
{
    ForEachDataLineAs<std::string_view>(onLine);
}

template <typename TLine, typename OnLine>
void TBatchTable::ForEachDataLineAs(const OnLine& onLine)
{
    // A header that is the file's last line leaves no row: the empty line read
    // past it would reach the tool as a row of empty fields, refused as a
    // value of a line the file does not have.
    if (HeaderOnly()) RefuseHeaderAlone("no row to read");
    TLine line;
    do {
        ReadLine(line);
        try {
            onLine(line, Place());
        } catch (ERowFault& e) {
            NameShortRow(e, line);
            throw;
        }
    } while (!AtEnd());
}

// The other table of a sequential join: rows are read forward until one whose
// key (column 1) matches. A table that runs out without the key ends the action
// with an error naming the key and the file; the empty line read at the end
// still matches an empty key, as reading past the end always gives one.
class TSequentialJoin {
public:
    enum TKeyCompare { kcText, kcInteger };

    TSequentialJoin(TBatchTable& table, TKeyCompare compare) : FTable(table), FCompare(compare) {}
    // The row of the table whose column 1 is `key` (text) or `id` (integer).
    const std::string& Seek(std::string_view key);
    const std::string& SeekId(int id);

private:
    [[noreturn]] void RunOut(const std::string& key) const;

    TBatchTable& FTable;
    TKeyCompare FCompare;
    std::string FRow;
    TFieldViews FFields;
};

}  // namespace app
