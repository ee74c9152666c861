// The string grid's CSV export and import: quoting, delimiter detection, multi-line fields and growth.
#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridExportText.h"
#include "grid/data/ExtGridLoadLimits.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"

namespace grid {

namespace {

constexpr char Quote = '"';
constexpr char LineMark = '\x0B';  // a CR LF inside a field the writer quoted itself

// ----- writing

struct TCsvWriteOptions {
    char Delimiter;
    bool QuoteQuote;
    bool QuoteEmpty;
    bool AlwaysQuotes;
    bool Java;
    bool Multiline;
};

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string EncodeCsvField(std::string text, const TCsvWriteOptions& o)
{
    if (o.QuoteQuote) rtl::ReplaceAllInPlace(text, "\"", "\"\"");
    bool quoted = false;
    const bool hasDelimiter = text.find(o.Delimiter) != std::string::npos;
    if ((o.AlwaysQuotes || (text.find(Quote) != std::string::npos && !hasDelimiter)) && o.QuoteQuote) {
        text = Quote + text + Quote;
        quoted = true;
    }
    if (text.empty()) {
        if (o.Java)
            text = "^";
        else if (o.QuoteEmpty)
            text = "\"\"";
    }
    // A bare LF or a lone CR breaks the record as surely as CR LF does, so any of the three
    // makes the field multi-line and it is quoted (or marked in Java mode) in every mode.
    if (!hasDelimiter && !HasLineBreak(text)) return text;
    if (o.Java) {
        // Every line break becomes one "~", which reads back as CR LF; a field holding the
        // delimiter is quoted so that the record keeps its fields.
        rtl::ReplaceAllInPlace(text, "\r\n", "~");
        std::replace(text.begin(), text.end(), '\r', '~');
        std::replace(text.begin(), text.end(), '\n', '~');
        if (hasDelimiter && !quoted) text = Quote + text + Quote;
    } else if (o.Multiline) {
        if (!quoted) text = Quote + text + Quote;
    } else if (quoted) {
        rtl::ReplaceAllInPlace(text, "\r\n", "\n");
    } else {
        rtl::ReplaceAllInPlace(text, "\r\n", std::string(1, LineMark));
        text = Quote + text + Quote;
    }
    return text;
}

// Appends a field to the line: a text with no quote, delimiter or line break goes in as it
// stands (unless every field is quoted or it is empty), without the copies the general
// encoding makes.
void AppendCsvField(std::string& line, const std::string& text, const TCsvWriteOptions& o)
{
    // One pass comparing each character with the four that matter (a search for any of a
    // set of characters looks each character up in the set with a call of its own).
    const auto special = [&o](char c) { return c == Quote || c == '\r' || c == '\n' || c == o.Delimiter; };
    if (!text.empty() && !o.AlwaysQuotes && std::none_of(text.begin(), text.end(), special)) {
        line += text;
        return;
    }
    line += EncodeCsvField(text, o);
}

// The text of a file written in pieces: UTF-8 lines gather in a buffer that is encoded and
// written whenever it holds a megabyte, so that a large file is never held whole. The file
// replaces an old one only when committed complete.
class TEncodedFileWriter {
public:
    // Marked: the encoding's byte-order mark goes first (UTF-8 may go without one).
    TEncodedFileWriter(const std::string& FileName, rtl::TTextEncoding Encoding, bool Marked = true)
        : FFile(FileName, rtl::fmCreate), FEncoding(Encoding)
    {
        const std::string mark = Marked || Encoding != rtl::TTextEncoding::teUTF8 ? rtl::EncodeText("", Encoding) : "";
        FFile.WriteBuffer(mark.data(), static_cast<long long>(mark.size()));
    }
    std::string& Text() { return FText; }
    void WriteIfFull()
    {
        if (FText.size() >= (1u << 20)) Write();
    }
    void Commit()
    {
        Write();
        FFile.Commit();
    }

private:
    void Write()
    {
        if (FText.empty()) return;
        switch (FEncoding) {
        case rtl::TTextEncoding::teAnsi:
            FBytes.clear();
            rtl::AppendUtf8AsWin1250(FBytes, FText.data(), FText.size());
            break;
        case rtl::TTextEncoding::teUnicode:
            FBytes = rtl::EncodeText(FText, FEncoding).substr(2);  // the mark went first
            break;
        default:
            // A malformed byte in a cell would make the whole file unreadable as UTF-8.
            if (!rtl::Utf8IsValid(FText)) FText = WellFormedUtf8(FText);
            FBytes.swap(FText);
            break;
        }
        FFile.WriteBuffer(FBytes.data(), static_cast<long long>(FBytes.size()));
        FText.clear();
    }

    rtl::TFileStream FFile;
    rtl::TTextEncoding FEncoding;
    std::string FText;
    std::string FBytes;
};

// ----- reading

std::size_t CountQuotes(std::string_view line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), Quote)); }

// The records of a CSV text, found in one pass over the text and then handed out in turn:
// physical lines end at CR LF, a lone CR or a lone LF. After IgnoreRows physical lines
// (skipped only when the text has more lines than that), a line whose count of quote
// characters is odd is joined by CR LF with the lines after it while another line follows: a
// quoted field may end on the file's last line. Every line break inside a field reads as
// CR LF, the grid's own.
class TCsvRecords {
public:
    TCsvRecords(std::string_view Text, int IgnoreRows, bool JoinMultiline) : FText(Text), FJoin(JoinMultiline)
    {
        if (IgnoreRows > 0) {
            std::size_t total = 0;
            std::string_view line;
            while (NextLine(line)) ++total;
            FPos = 0;
            FCR = FLF = {};
            if (static_cast<std::size_t>(IgnoreRows) < total) {
                for (int i = 0; i < IgnoreRows; ++i) NextLine(line);
                FSkippedLines = static_cast<std::size_t>(IgnoreRows);
            }
        }
        std::string_view record;
        while (ReadRecord(record)) FRecords.push_back(record);
    }
    // The next record; its text stays valid while the records do.
    bool Next(std::string_view& Record)
    {
        if (FNext >= FRecords.size()) return false;
        Record = FRecords[FNext++];
        return true;
    }
    std::size_t Count() const { return FRecords.size(); }
    // The record of that index (from 0).
    std::string_view At(std::size_t Index) const { return FRecords[Index]; }
    // The 1-based line of the text on which the record of that index starts: a joined record
    // spans one line more for each CR LF it holds (a physical line holds none).
    std::size_t LineOf(std::size_t Index) const
    {
        std::size_t line = FSkippedLines + 1;
        for (std::size_t i = 0; i < Index && i < FRecords.size(); ++i) {
            const std::string_view r = FRecords[i];
            for (std::size_t p = r.find("\r\n"); p != std::string_view::npos; p = r.find("\r\n", p + 2)) ++line;
            ++line;
        }
        return line;
    }

private:
    // Where the next CR or LF was found, searching from From on; At is the text's size when
    // there is none. Each character is searched for once over the whole text.
    struct TFound {
        std::size_t From = std::string_view::npos;
        std::size_t At = 0;
    };

    std::size_t NextOf(char c, TFound& found, std::size_t from) const
    {
        if (found.From == std::string_view::npos || from < found.From || from > found.At) {
            const void* hit = std::memchr(FText.data() + from, c, FText.size() - from);
            found.From = from;
            found.At = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - FText.data()) : FText.size();
        }
        return found.At;
    }

    bool ReadRecord(std::string_view& Record)
    {
        if (!NextLine(Record)) return false;
        if (!FJoin) return true;
        std::size_t quotes = CountQuotes(Record);
        if (quotes % 2 == 0) return true;
        std::string_view more;
        std::string joined(Record);
        while (quotes % 2 == 1 && NextLine(more)) {
            quotes += CountQuotes(more);
            joined.append("\r\n").append(more);
        }
        Record = FJoined.emplace_back(std::move(joined));
        return true;
    }

    bool NextLine(std::string_view& Line)
    {
        if (FPos >= FText.size()) return false;
        const std::size_t end = std::min(NextOf('\r', FCR, FPos), NextOf('\n', FLF, FPos));
        Line = FText.substr(FPos, end - FPos);
        if (end == FText.size()) {
            FPos = end;
        } else {
            const bool crlf = FText[end] == '\r' && end + 1 < FText.size() && FText[end + 1] == '\n';
            FPos = end + (crlf ? 2 : 1);
        }
        return true;
    }

    std::string_view FText;
    bool FJoin;
    std::size_t FSkippedLines = 0;
    std::size_t FPos = 0;
    TFound FCR;
    TFound FLF;
    std::vector<std::string_view> FRecords;
    // The joined records, which the text does not hold as they read (stable addresses).
    std::deque<std::string> FJoined;
    std::size_t FNext = 0;
};

// Occurrences outside quotes: " or ' opens and closes a quote; a line that ends inside a
// quote counts every occurrence.
int CountOutsideQuotes(std::string_view line, char c)
{
    int outside = 0;
    int all = 0;
    bool inQuote = false;
    for (char ch : line) {
        if (ch == '"' || ch == '\'') inQuote = !inQuote;
        if (ch != c) continue;
        ++all;
        if (!inQuote) ++outside;
    }
    return inQuote ? all : outside;
}

int CountPlain(std::string_view line, char c) { return static_cast<int>(std::count(line.begin(), line.end(), c)); }

// The delimiter guessed from the first two lines; 0 when no candidate occurs.
char DetectCsvDelimiter(std::string_view line1, std::string_view line2)
{
    static constexpr char Candidates[] = {',', ';', '#', '\t', '|', '@', '*', '-', '+', '&'};
    char found = 0;
    int best = 0;
    for (auto count : {CountOutsideQuotes, CountPlain}) {
        for (char c : Candidates) {
            const int n1 = count(line1, c);
            if (n1 == count(line2, c) && n1 > best) {
                best = n1;
                found = c;
            }
        }
        if (found != 0) return found;
    }
    for (char c : Candidates) {
        const int n1 = CountPlain(line1, c);
        const int n2 = CountPlain(line2, c);
        if (n1 > best || n2 > best) {
            best = std::max(n1, n2);
            found = c;
        }
    }
    return found;
}

std::string_view DropLeadingBlanks(std::string_view s)
{
    while (s.size() > 1 && s.front() == ' ') s.remove_prefix(1);
    return s;
}

std::string SingleQuotes(std::string_view s)
{
    std::string out(s);
    rtl::ReplaceAllInPlace(out, "\"\"", "\"");
    return out;
}

// Cuts the next field of Rest, which holds the delimiter. A quoted field ends at the last
// quote of the first run of an odd number of quotes; what follows it up to the next
// delimiter is dropped; without such a run the field is empty.
std::string CutCsvField(std::string_view& Rest, char Delimiter, bool Trim, bool& EndedOnDelimiter)
{
    if (Trim) Rest = DropLeadingBlanks(Rest);
    std::string field;
    std::size_t after = 0;
    if (!Rest.empty() && Rest.front() == Quote) {
        std::size_t closing = std::string_view::npos;
        std::size_t i = 1;
        while (i < Rest.size()) {
            if (Rest[i] != Quote) {
                ++i;
                continue;
            }
            std::size_t run = i;
            while (run < Rest.size() && Rest[run] == Quote) ++run;
            if ((run - i) % 2 == 1) {
                closing = run - 1;
                break;
            }
            i = run;
        }
        if (closing != std::string_view::npos) {
            field = SingleQuotes(Rest.substr(1, closing - 1));
            after = closing;
        } else {
            after = 1;
        }
    }
    const std::size_t delim = Rest.find(Delimiter, after);
    EndedOnDelimiter = delim != std::string_view::npos;
    if (after == 0) field.assign(Rest.substr(0, delim));
    Rest = delim == std::string_view::npos ? std::string_view{} : Rest.substr(delim + 1);
    return field;
}

// With CSVTrimSpaces off the last field keeps its leading blanks like every other field.
std::string LastCsvField(std::string_view Rest, bool Trim)
{
    if (Trim) Rest = DropLeadingBlanks(Rest);
    if (Rest.empty() || Rest.front() != Quote) return std::string(Rest);
    Rest.remove_prefix(1);
    if (!Rest.empty() && Rest.back() == Quote) Rest.remove_suffix(1);
    return SingleQuotes(Rest);
}

// The number of fields the load cuts from a record, which is the number of columns it fills
// (a quoted field may hold delimiters).
std::size_t CsvFieldCount(std::string_view Rest, char Delimiter, bool Trim)
{
    if (Delimiter == 0) return Rest.empty() ? 0 : 1;
    std::size_t fields = 0;
    bool endedOnDelimiter = false;
    for (std::size_t next; (next = Rest.find(Delimiter)) != std::string_view::npos; ++fields) {
        if (Rest.front() != Quote && !(Trim && Rest.front() == ' ')) {
            Rest.remove_prefix(next + 1);
            endedOnDelimiter = true;
        } else {
            CutCsvField(Rest, Delimiter, Trim, endedOnDelimiter);
        }
    }
    return fields + (!Rest.empty() || endedOnDelimiter ? 1 : 0);
}

// A byte-order mark names the encoding. Without one, text that is valid UTF-8 is UTF-8 (what
// most programs write today); other text is in the code page. A file in the code page is
// hardly ever valid UTF-8 by chance: its letters beyond ASCII would have to come in the
// exact pairs and triples that UTF-8 uses.
// Text already in UTF-8 is handed back as it came, without a copy.
std::string DecodeCsvText(std::string Bytes)
{
    const bool marked = Bytes.starts_with("\xEF\xBB\xBF") || Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF");
    if (!marked && rtl::Utf8IsValid(Bytes)) return Bytes;
    return rtl::DecodeText(Bytes);
}

}  // namespace

// ----- writing

void TExtGridFiles::SaveToCSV(const std::string& FileName, bool Unicode)
{
    Grid().ExchangePart().SaveCSVInternal(FileName, false, Unicode);
}

void TExtGridFiles::AppendToCSV(const std::string& FileName, bool Unicode)
{
    Grid().ExchangePart().SaveCSVInternal(FileName, true, Unicode);
}

void TExtGridExchangePart::SaveCSVInternal(const std::string& FileName, bool Append, bool Unicode)
{
    const TCsvWriteOptions o{Grid.Delimiter().empty() ? ',' : Grid.Delimiter()[0],
                             QuoteQuotedCells,
                             QuoteEmptyCells,
                             AlwaysQuotes,
                             JavaCSV,
                             Grid.Multilinecells()};
    // An appended file is written anew: its old lines, in its own encoding unless Unicode
    // asks for the grid's, then the grid's rows.
    std::string previous;
    rtl::TTextEncoding encoding = Unicode ? Grid.Encoding() : rtl::TTextEncoding::teAnsi;
    bool marked = true;
    if (Append && rtl::FileExists(FileName)) {
        const std::string bytes = ReadWholeFile(FileName);
        TFileStringList old;
        rtl::TStringStream oldStream(bytes);
        old.LoadFromStream(oldStream);
        if (!Unicode && old.Encoding() == rtl::TTextEncoding::teAnsi) {
            // A file of another program in UTF-8 without a mark stays so: its lines are not
            // taken for the code page, and the new lines follow in UTF-8 as well.
            if (rtl::Utf8IsValid(bytes) && rtl::Utf8Length(bytes) != bytes.size()) {
                old.SetText(bytes);
                encoding = rtl::TTextEncoding::teUTF8;
                marked = false;
            }
        }
        previous = old.Text();
        if (!Unicode && marked) encoding = old.Encoding();
    }
    TEncodedFileWriter out(FileName, encoding, marked);
    out.Text() = std::move(previous);
    const int firstCol = Grid.SaveStartCol();
    const int lastCol = Grid.SaveEndCol() + (SaveHiddenCells ? Grid.NumHiddenColumns() : 0);
    TFileProgressReporter progress(Grid.OnFileProgress, &Grid);
    Grid.ExportNotification(TExtStringGrid::esExportStart, Grid.SaveStartRow());
    std::vector<int> storeCols;
    for (int c = firstCol; c <= lastCol; ++c) storeCols.push_back(SavedStoreCol(c));
    for (int r = Grid.SaveStartRow(); r <= Grid.SaveEndRow(); ++r) {
        Grid.ExportNotification(TExtStringGrid::esExportNextRow, r);
        std::string& line = out.Text();
        for (std::size_t i = 0; i < storeCols.size(); ++i) {
            if (i > 0) line += o.Delimiter;
            AppendCsvField(line, Grid.SaveCellText(storeCols[i], r), o);
        }
        line += "\r\n";
        out.WriteIfFull();
        progress.ReportRow(r - Grid.SaveStartRow(), Grid.SaveEndRow() - Grid.SaveStartRow() + 1);
    }
    Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
    out.Commit();
}

// ----- reading

void TExtGridFiles::LoadFromCSV(const std::string& FileName, int MaxRows, int IgnoreRows)
{
    TExtStringGrid& g = Grid();
    rtl::TFileStream file(FileName, rtl::fmOpenRead | rtl::fmShareDenyWrite);
    if (file.Size() == 0) return;
    g.ExchangePart().LoadCSVInternal(file, false, IgnoreRows, MaxRows, FileName);
}

// The bytes are read in the given encoding and handed on as UTF-8.
void TExtGridFiles::LoadFromCSV(const std::string& FileName, rtl::TTextEncoding AEncoding, int MaxRows, int IgnoreRows)
{
    TExtStringGrid& g = Grid();
    const std::string bytes = ReadWholeFile(FileName);
    std::string text;
    switch (AEncoding) {
    case rtl::TTextEncoding::teAnsi:
        text = rtl::Win1250ToUtf8(bytes);
        break;
    case rtl::TTextEncoding::teUnicode:
        text = rtl::DecodeText(bytes.starts_with("\xFF\xFE") ? bytes : std::string("\xFF\xFE", 2) + bytes);
        break;
    default:
        text = rtl::DecodeText(bytes.starts_with("\xEF\xBB\xBF") ? bytes : std::string("\xEF\xBB\xBF") + bytes);
        break;
    }
    rtl::TMemoryStream utf8;
    const std::string encoded = rtl::EncodeText(text, rtl::TTextEncoding::teUTF8);
    utf8.WriteBuffer(encoded.data(), static_cast<long long>(encoded.size()));
    utf8.SetPosition(0);
    g.ExchangePart().LoadCSVInternal(utf8, false, IgnoreRows, MaxRows, FileName);
}

void TExtGridFiles::LoadFromCSVStream(rtl::TStream& Stream, int MaxRows, int IgnoreRows)
{
    Grid().ExchangePart().LoadCSVInternal(Stream, false, IgnoreRows, MaxRows);
}

void TExtGridFiles::InsertFromCSV(const std::string& FileName, int MaxRows, int IgnoreRows)
{
    TExtStringGrid& g = Grid();
    rtl::TFileStream file(FileName, rtl::fmOpenRead | rtl::fmShareDenyWrite);
    if (file.Size() == 0) return;
    g.ExchangePart().LoadCSVInternal(file, true, IgnoreRows, MaxRows, FileName);
}

// The grid is sized once for all lines (growing it in steps while reading would copy the
// row books again and again on large files); the row count ends as the rows read plus the
// fixed footers, as with stepwise growth.
void TExtGridExchangePart::LoadCSVInternal(rtl::TStream& Stream, bool DoInsert, int IgnoreRows, int MaxRows,
                                           const std::string& SourceName)
{
    const std::string decoded = DecodeCsvText(ReadRestOfStream(Stream, SourceName));
    TCsvRecords records(decoded, IgnoreRows, MultiLineCSVImport);
    const std::size_t recordCount = records.Count();
    if (recordCount == 0) throw rtl::Exception("File is empty");
    char delimiter = Grid.Delimiter().empty() ? 0 : Grid.Delimiter()[0];
    if (delimiter == 0) delimiter = DetectCsvDelimiter(records.At(0), recordCount > 1 ? records.At(1) : std::string_view{});
    const std::size_t skip = LoadFirstRow ? 0 : 1;
    std::size_t toRead = recordCount - std::min(skip, recordCount);
    if (MaxRows > 0) toRead = std::min(toRead, static_cast<std::size_t>(MaxRows));
    const int hidden = SaveHiddenCells ? Grid.NumHiddenColumns() : 0;
    // A line of more fields than the grid takes columns is refused before the grid changes.
    // A record has at most one field more than it has delimiters; only a record that could
    // be too wide by that count has its fields counted as the load cuts them.
    const auto fits = [&](std::size_t fields) {
        return LoadColumnsFit(static_cast<long long>(Grid.SaveStartCol()) + static_cast<long long>(fields) - hidden,
                              Grid.ColCount());
    };
    for (std::size_t i = skip; i < skip + toRead; ++i) {
        const std::string_view record = records.At(i);
        if (delimiter == 0 || fits(static_cast<std::size_t>(std::count(record.begin(), record.end(), delimiter)) + 1))
            continue;
        const std::size_t fields = CsvFieldCount(record, delimiter, TrimCSVBlanks);
        if (!fits(fields))
            throw VIdoZovuVozir("Line " + std::to_string(records.LineOf(i)) + " of " +
                                (SourceName.empty() ? std::string("the CSV stream") : "\"" + rtl::DisplayPath(SourceName) + "\"") +
                                " has " + std::to_string(fields) + " fields: more than the " +
                                std::to_string(MaxLoadColumns) + " columns a grid takes");
    }

    LoadCellsUnderUpdate(Grid, [&] {
        int row = DoInsert ? Grid.RowCount() : Grid.SaveStartRow();
        std::vector<std::string> footerRow;
        const bool keepFooter = DoInsert && Grid.FloatingFooter().Visible() && Grid.RowCount() > 0;
        if (keepFooter) {
            row = Grid.RowCount() - 1;
            for (int c = 0; c < Grid.TotalColCount(); ++c) {
                footerRow.push_back(Grid.GetGridCell(c, row));
                Grid.SetGridCell(c, row, "");
            }
        }
        std::string_view record;
        for (std::size_t i = 0; i < skip; ++i) records.Next(record);
        const int firstRow = row;
        Grid.SetRowCount(std::max(Grid.RowCount(), firstRow + static_cast<int>(toRead) + Grid.FixedFooters()));
        TFileProgressReporter progress(Grid.OnFileProgress, &Grid);

        // A grid of this class without an OnLoadCell handler has each field parsed straight
        // into its cell, the row looked up once per record and marked for repainting once.
        // LoadCell is a hook a descendant may override, so a descendant's fields go to it one
        // by one, carried by a single buffer: copied once into it and once into the cell.
        const bool inPlace = !Grid.OnLoadCell && typeid(Grid) == typeid(TExtStringGrid) && !SaveHiddenCells;
        std::string single;
        ui::TGridRowCells* rowCells = nullptr;
        int lastCol = -1;
        bool recordHasLineMark = false;
        // The text field `col` is parsed into; the grid first widens to hold the column.
        auto textFor = [&](int col) -> std::string& {
            if (col + 1 > hidden + Grid.ColCount()) {
                Grid.SetColCount(col + 1 - hidden);
                if (inPlace) rowCells = &Grid.RowToWrite(row);
            }
            return inPlace ? Grid.CellTextToWrite(*rowCells, col) : single;
        };
        auto store = [&](int col, std::string& text) {
            if (JavaCSV) {
                if (text == "^")
                    text.clear();
                else
                    rtl::ReplaceAllInPlace(text, "~", "\r\n");
            } else if (recordHasLineMark && text.find(LineMark) != std::string::npos) {
                rtl::ReplaceAllInPlace(text, std::string_view(&LineMark, 1), "\r\n");
            }
            if (!inPlace) {
                Grid.LoadCell(SaveHiddenCells ? Grid.DisplColIndex(col) : col, row, text);
                return;
            }
            if (text.empty()) std::string().swap(text);  // an emptied cell gives its heap block back
            lastCol = col;
        };
        for (std::size_t read = 0; read < toRead && records.Next(record); ++read) {
            if (row >= Grid.RowCount() - Grid.FixedFooters()) Grid.SetRowCount(row + 1000);
            std::string_view rest(record);
            // One look over the record spares each field its own search for a line mark.
            recordHasLineMark = rest.find(LineMark) != std::string_view::npos;
            const int firstCol = Grid.SaveStartCol();
            int col = firstCol;
            if (inPlace) rowCells = &Grid.RowToWrite(row);
            bool endedOnDelimiter = false;
            std::size_t next = 0;
            while (delimiter != 0 && (next = rest.find(delimiter)) != std::string_view::npos) {
                std::string& text = textFor(col);
                // A field neither quoted nor to be trimmed ends at the delimiter just found.
                if (rest.front() != Quote && !(TrimCSVBlanks && rest.front() == ' ')) {
                    text.assign(rest.data(), next);
                    rest.remove_prefix(next + 1);
                    endedOnDelimiter = true;
                    store(col++, text);
                    continue;
                }
                text = CutCsvField(rest, delimiter, TrimCSVBlanks, endedOnDelimiter);
                store(col++, text);
            }
            if (!rest.empty()) {
                std::string& text = textFor(col);
                text = LastCsvField(rest, TrimCSVBlanks);
                store(col, text);
            } else if (endedOnDelimiter) {
                std::string& text = textFor(col);
                text.clear();
                store(col, text);  // a trailing empty field still counts as a column
            }
            if (inPlace && lastCol >= firstCol) Grid.RowCellsWritten(row, firstCol, lastCol);
            lastCol = -1;
            ++row;
            progress.Report(static_cast<double>(read + 1), static_cast<double>(toRead));
        }
        // The rows read and the fixed footers; a visible floating footer counts among the fixed
        // footers, and its row set aside goes back into the last row.
        Grid.SetRowCount(row + std::max(Grid.FixedFooters(), keepFooter ? 1 : 0));
        Grid.FMaxRowCount = Grid.RowCount();
        if (keepFooter)
            for (int c = 0; c < static_cast<int>(footerRow.size()); ++c)
                Grid.SetGridCell(c, Grid.RowCount() - 1, footerRow[c]);
    });
}

}  // namespace grid
