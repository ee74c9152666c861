// The string grid's CSV export: quoting, line breaks in fields, the JavaCSV markers and appending to a file.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridDisplayText.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/data/ExtGridCsvFields.h"
#include "grid/data/ExtGridEarlierFile.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridExportText.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"

namespace grid {

namespace {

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

// A control character other than TAB, CR and LF: a field holding one is quoted, so that the
// text load, which takes zero bytes outside quotes for binary content, reads it back, and
// standard readers read it as the field's characters.
bool IsQuotedControl(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

std::string EncodeCsvField(std::string text, const TCsvWriteOptions& o)
{
    if (o.QuoteQuote) rtl::ReplaceAllInPlace(text, "\"", "\"\"");
    bool quoted = false;
    // A field holding the delimiter or a control character is quoted, as one holding a line break is.
    const bool hasDelimiter =
        text.find(o.Delimiter) != std::string::npos || std::any_of(text.begin(), text.end(), IsQuotedControl);
    if ((o.AlwaysQuotes || (text.find(CsvQuote) != std::string::npos && !hasDelimiter)) && o.QuoteQuote) {
        text = CsvQuote + text + CsvQuote;
        quoted = true;
    }
    if (text.empty()) {
        if (o.Java) text.assign(1, '^');
        else if (o.QuoteEmpty) text.assign(2, CsvQuote);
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
        if (hasDelimiter && !quoted) text = CsvQuote + text + CsvQuote;
    } else if (o.Multiline) {
        if (!quoted) text = CsvQuote + text + CsvQuote;
    } else if (quoted) {
        rtl::ReplaceAllInPlace(text, "\r\n", "\n");
    } else {
        rtl::ReplaceAllInPlace(text, "\r\n", std::string(1, CsvLineMark));
        text = CsvQuote + text + CsvQuote;
    }
    return text;
}

// The bytes that keep a text from going into a field as it stands: a quote, a line break, the
// delimiter or another control character, which the encoding changes, and "<", which may
// start a tag the save text strips. Looked up in a table, one load a byte.
class TCsvSpecialBytes {
public:
    explicit TCsvSpecialBytes(char Delimiter)
    {
        for (char c : {CsvQuote, '\r', '\n', '<', Delimiter}) FSpecial[static_cast<unsigned char>(c)] = true;
        for (int c = 0; c < 0x20; ++c)
            if (IsQuotedControl(static_cast<char>(c))) FSpecial[static_cast<std::size_t>(c)] = true;
    }
    bool AnyIn(std::string_view Text) const
    {
        for (char c : Text)
            if (FSpecial[static_cast<unsigned char>(c)]) return true;
        return false;
    }

private:
    std::array<bool, 256> FSpecial{};
};

// Appends a field to the line: a text with no quote, delimiter, line break or other control
// character goes in as it stands (unless every field is quoted or it is empty), without the copies the general
// encoding makes.
void AppendCsvField(std::string& line, const std::string& text, const TCsvWriteOptions& o)
{
    // One pass comparing each character with the ones that matter (a search for any of a
    // set of characters looks each character up in the set with a call of its own).
    const auto special = [&o](char c) {
        return c == CsvQuote || c == '\r' || c == '\n' || c == o.Delimiter || IsQuotedControl(c);
    };
    if (!text.empty() && !o.AlwaysQuotes && std::none_of(text.begin(), text.end(), special)) {
        line += text;
        return;
    }
    line += EncodeCsvField(text, o);
}

// Whether the save text of a cell that holds no object and a text that reads as plain is
// that text itself: a grid of this class (no overridden hook) with no handler or setting that
// changes a text on its way to the file. Asked again for every row, since an event between
// rows may set a handler.
bool SavesStoredTexts(TExtStringGrid& Grid, const TExtGridExchangePart& Part)
{
    if (typeid(Grid) != typeid(TExtStringGrid) || Grid.OnSaveCell) return false;
    if (!Part.SaveVirtCells) return true;
    return !Grid.OnGetFloatFormat && DisplayTextIsStoredText(Grid);
}

// Appends a cell's stored text as its field when it goes to the file as it stands and is its
// own save text: not empty, no quote, line break or delimiter to encode, and nothing the save
// text would take for HTML, rich text, a formula or an escape (no "<"; no "=", "|" or "{"
// first). Returns false, having appended nothing, for any other text.
bool AppendStoredCsvField(std::string& line, const std::string& text, const TCsvWriteOptions& o,
                          const TCsvSpecialBytes& special)
{
    if (text.empty() || o.AlwaysQuotes) return false;
    const char first = text.front();
    if (first == '=' || first == '|' || first == '{' || special.AnyIn(text)) return false;
    line += text;
    return true;
}

// The text of a file written in pieces: UTF-8 lines gather in a buffer that is encoded and
// written whenever it holds a megabyte, so that a large file is never held whole. The file
// (a new one, or an earlier one appended to) is complete only when committed.
class TEncodedFileWriter {
public:
    explicit TEncodedFileWriter(TExportFile& File) : FFile(File), FBigEndian(File.BigEndian()) {}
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
        switch (FFile.EncodingFor(FText)) {
        case rtl::TTextEncoding::teAnsi:
            FBytes.clear();
            rtl::AppendUtf8AsWin1250(FBytes, FText.data(), FText.size());
            break;
        case rtl::TTextEncoding::teUnicode:
            FBytes = EncodedWithoutMark(FText, rtl::TTextEncoding::teUnicode, FBigEndian);
            break;
        default:
            // A malformed byte in a cell would make the whole file unreadable as UTF-8.
            if (!rtl::Utf8IsValid(FText)) FText = WellFormedUtf8(FText);
            FBytes.swap(FText);
            break;
        }
        FFile.Write(FBytes);
        FText.clear();
    }

    TExportFile& FFile;
    bool FBigEndian;
    std::string FText;
    std::string FBytes;
};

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
    // An appended file keeps its bytes as they are (its line ends and its encoding); the rows
    // follow at its end in its encoding unless Unicode asks for the grid's.
    TExportFile file(FileName, Append && rtl::FileExists(FileName), Unicode, Grid.Encoding());
    TEncodedFileWriter out(file);
    const int firstCol = Grid.SaveStartCol();
    const int lastCol = Grid.SaveEndCol() + (SaveHiddenCells ? Grid.NumHiddenColumns() : 0);
    TFileProgressReporter progress(Grid.OnFileProgress, &Grid);
    Grid.ExportNotification(TExtStringGrid::esExportStart, Grid.SaveStartRow());
    std::vector<int> storeCols;
    for (int c = firstCol; c <= lastCol; ++c) storeCols.push_back(SavedStoreCol(c));
    const TCsvSpecialBytes special(o.Delimiter);
    for (int r = Grid.SaveStartRow(); r <= Grid.SaveEndRow(); ++r) {
        Grid.ExportNotification(TExtStringGrid::esExportNextRow, r);
        std::string& line = out.Text();
        const std::size_t rowStart = line.size();
        // A cell without an object whose stored text is plain is written straight from the
        // store: its save text would be the same text, reached through a copy at each step.
        const bool storedTexts = SavesStoredTexts(Grid, *this);
        const bool anyObject = Grid.HasCellProps();
        for (std::size_t i = 0; i < storeCols.size(); ++i) {
            if (i > 0) line += o.Delimiter;
            const int c = storeCols[i];
            if (storedTexts && (!anyObject || !Grid.HasCellProperties(c, r)) &&
                AppendStoredCsvField(line, Grid.CellText(c, r), o, special))
                continue;
            AppendCsvField(line, Grid.SaveCellText(c, r), o);
        }
        // A row with a letter the code page lacks is refused before it is written, naming its cell.
        if (const std::string_view row = std::string_view(line).substr(rowStart);
            file.CodePageFor(row) && !CodePageHolds(row))
            for (std::size_t i = 0; i < storeCols.size(); ++i)
                file.CheckCodePageCell(firstCol + static_cast<int>(i), r, Grid.SaveCellText(storeCols[i], r));
        line += "\r\n";
        out.WriteIfFull();
        progress.ReportRow(r - Grid.SaveStartRow(), Grid.SaveEndRow() - Grid.SaveStartRow() + 1);
    }
    Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
    out.Commit();
}

}  // namespace grid
