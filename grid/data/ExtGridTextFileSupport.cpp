// The save text of a cell and the shared helpers of the string grid's text file readers and writers.
#include "grid/data/ExtGridTextFileSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/core/GridTypes.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridUnmarkedUtf16.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Utf8.h"

namespace grid {

// Reads from the current position to the end of the stream into one string. Read may return fewer
// bytes than asked, so it loops until the expected count is reached. A read error is rethrown
// naming the source and how far reading got.
std::string ReadRestOfStream(rtl::TStream& Stream, const std::string& SourceName)
{
    const std::string source =
        SourceName.empty() ? std::string("the stream") : "\"" + rtl::DisplayPath(SourceName) + "\"";
    // A position already past the end gives zero bytes expected, not a negative size.
    const long long expected = std::max(0LL, Stream.Size() - Stream.Position());
    std::string bytes(static_cast<std::size_t>(expected), '\0');
    long long done = 0;
    while (done < expected) {
        long long n = 0;
        try {
            n = Stream.Read(bytes.data() + done, expected - done);
        } catch (const rtl::EReadError&) {
            throw rtl::EReadError("Stream read error: " + source + " could not be read after " + std::to_string(done) +
                                  " of its " + std::to_string(expected) + " bytes");
        }
        // A read that returns nothing before the expected count means the stream shrank; without
        // this check the loop would never end. Example: 100 bytes expected, reads of 60 and then 0
        // give "ended after 60 of its 100 bytes".
        if (n <= 0)
            throw rtl::EReadError("Stream read error: " + source + " ended after " + std::to_string(done) + " of its " +
                                  std::to_string(expected) + " bytes (it became shorter while it was read)");
        done += n;
    }
    return bytes;
}

namespace {

// How many zero characters in a row no text holds.
constexpr std::size_t BinaryZeroRun = 4;

// Uses the same wording for the source as ReadRestOfStream.
std::string SourceInMessage(const std::string& SourceName)
{
    return SourceName.empty() ? std::string("the stream") : "\"" + rtl::DisplayPath(SourceName) + "\"";
}

// At is the byte offset of the run's first zero unit. The line number counts line-feed units
// before it, stepping by Width, and accepts a UTF-16 line feed in either byte order.
[[noreturn]] void RaiseBinary(std::string_view Bytes, std::size_t At, std::size_t Width, const std::string& SourceName)
{
    // Lines are counted by their line feeds (a unit's own in UTF-16).
    std::size_t line = 1;
    for (std::size_t i = 0; i < At; i += Width)
        if (Width == 1 ? Bytes[i] == '\n'
                       : (Bytes[i] == '\n' && Bytes[i + 1] == 0) || (Bytes[i] == 0 && Bytes[i + 1] == '\n'))
            ++line;
    throw VIdoZovuVozir("Cannot load " + SourceInMessage(SourceName) +
                        " as text: it holds binary data (zero bytes on line " + std::to_string(line) + ")");
}

}  // namespace

// Refuses text in two cases: a run of BinaryZeroRun zero units outside quotes anywhere, or zero
// units making at least an eighth of the characters in the first Utf16SampleSize bytes. Example: a
// 64-character sample with 8 zeros gives 8*8 = 64 >= 64, so it is refused.
void RefuseBinaryText(std::string_view Bytes, const std::string& SourceName)
{
    // The characters' width and where the first lies: UTF-16 is read unit by unit.
    std::size_t width = 1, start = 0;
    bool bigEndian = false;
    // FF FE is little-endian and FE FF big-endian, and both skip their two mark bytes. A UTF-8
    // mark keeps width 1, and its nonzero bytes count as text. Unmarked text is read as UTF-16
    // only when UnmarkedUtf16Order finds an order.
    if (Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF")) {
        width = 2;
        start = 2;
        bigEndian = Bytes.starts_with("\xFE\xFF");
    } else if (!Bytes.starts_with("\xEF\xBB\xBF")) {
        const TUnmarkedUtf16 order = UnmarkedUtf16Order(Bytes);
        if (order != TUnmarkedUtf16::None) width = 2;
        bigEndian = order == TUnmarkedUtf16::BigEndian;
    }
    const auto unitAt = [&](std::size_t i) -> unsigned {
        const auto b0 = static_cast<unsigned char>(Bytes[i]);
        if (width == 1) return b0;
        const auto b1 = static_cast<unsigned char>(Bytes[i + 1]);
        // Example: bytes 41 00 give unit 0x0041 little-endian and 0x4100 big-endian.
        return bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0;
    };
    const std::size_t sampleEnd = std::min(Bytes.size(), start + Utf16SampleSize);
    std::size_t zerosInSample = 0, run = 0;
    std::size_t firstZero = std::string_view::npos;
    // Inside a quoted field: every quotation mark toggles it, so that a doubled mark within a
    // field leaves it as it was.
    bool quoted = false;
    // Stops once fewer than width bytes remain, so a trailing odd byte of UTF-16 is not examined.
    for (std::size_t i = start; i + width <= Bytes.size(); i += width) {
        const unsigned unit = unitAt(i);
        if (unit == '"') quoted = !quoted;
        // A zero unit inside a quoted field neither extends a run nor counts toward the sample
        // ratio.
        if (unit != 0 || quoted) {
            run = 0;
            // Past the sample, 8-bit text is searched for its next zero byte alone, the marks
            // before it counted.
            if (width == 1 && i >= sampleEnd) {
                const char* from = Bytes.data() + i + 1;
                const void* next = std::memchr(from, 0, Bytes.size() - i - 1);
                const char* to = next == nullptr ? Bytes.data() + Bytes.size() : static_cast<const char*>(next);
                if (std::count(from, to, '"') % 2 != 0) quoted = !quoted;
                // With no zero byte left, neither refusal can happen, so the scan ends.
                if (next == nullptr) break;
                // Set one before the zero so that the loop's step lands on it.
                i = static_cast<std::size_t>(to - Bytes.data()) - 1;
            }
            continue;
        }
        if (firstZero == std::string_view::npos) firstZero = i;
        // The report points at the run's first zero. Example: width 2 with zeros at 10, 12, 14 and
        // 16 gives, at i = 16 and run 4, 16 - 6 = 10.
        if (++run >= BinaryZeroRun) RaiseBinary(Bytes, i - (run - 1) * width, width, SourceName);
        if (i < sampleEnd) ++zerosInSample;
    }
    // A sample holding no characters, such as an empty text or a bare mark, skips the ratio test.
    const std::size_t sampleChars = (sampleEnd - start) / width;
    if (sampleChars > 0 && zerosInSample * 8 >= sampleChars) RaiseBinary(Bytes, firstZero, width, SourceName);
}

// A long stream is checked on its first sample before everything is read, so binary data fails
// early. The whole text is then checked again. A stream no longer than the sample plus a two-byte
// mark is read and checked in one go.
std::string ReadTextOfStream(rtl::TStream& Stream, const std::string& SourceName)
{
    const long long expected = std::max(0LL, Stream.Size() - Stream.Position());
    if (expected <= static_cast<long long>(Utf16SampleSize) + 2) {
        std::string bytes = ReadRestOfStream(Stream, SourceName);
        RefuseBinaryText(bytes, SourceName);
        return bytes;
    }
    const long long start = Stream.Position();
    std::string first(Utf16SampleSize + 2, '\0');
    // Read may deliver fewer bytes or a negative count, so the buffer is cut to what arrived, at
    // least zero.
    first.resize(
        static_cast<std::size_t>(std::max(0LL, Stream.Read(first.data(), static_cast<long long>(first.size())))));
    RefuseBinaryText(first, SourceName);
    // Rewinds so that the whole text read next includes the sample bytes.
    Stream.SetPosition(start);
    std::string bytes = ReadRestOfStream(Stream, SourceName);
    RefuseBinaryText(bytes, SourceName);
    return bytes;
}

// The file is opened with writers shut out, and its size passes CheckWholeFileSize before any byte
// is read.
std::string ReadWholeFile(const std::string& FileName)
{
    rtl::TFileStream file(FileName, rtl::fmOpenRead | rtl::fmShareDenyWrite);
    rtl::CheckWholeFileSize(FileName, file.Size());
    return ReadTextOfStream(file, FileName);
}

void LoadLinesFromFile(rtl::TStrings& Lines, const std::string& FileName)
{
    rtl::TStringStream bytes(WithUtf16Mark(ReadWholeFile(FileName)));
    Lines.LoadFromStream(bytes);
}

// Writes the line and a CR LF as UTF-16 units, the form ReadUtf16Line reads back.
void WriteUtf16Line(rtl::TStream& Stream, const std::string& Line)
{
    // The Unicode encoding puts a byte-order mark first, which the stream form leaves out.
    const std::string bytes = rtl::EncodeText(Line + "\r\n", rtl::TTextEncoding::teUnicode);
    Stream.WriteBuffer(bytes.data() + 2, static_cast<long long>(bytes.size() - 2));
}

// The FF FE mark put first makes DecodeText read the collected units as little-endian UTF-16.
// Reading stops at a CR unit, at the stream's end or at a trailing odd byte. A lone LF stays
// inside the line.
std::string ReadUtf16Line(rtl::TStream& Stream)
{
    std::string units("\xFF\xFE", 2);
    unsigned char unit[2];
    while (Stream.Read(unit, 2) == 2) {
        if (unit[0] == '\r' && unit[1] == 0) {
            // Reads and drops the unit after CR, the LF that WriteUtf16Line puts there.
            Stream.Read(unit, 2);
            break;
        }
        units.append(reinterpret_cast<const char*>(unit), 2);
    }
    return rtl::DecodeText(units);
}

// ----- what the text files write and how they are read

bool TExtGridExchange::QuoteQuoteCells() const { return Grid().ExchangePart().QuoteQuotedCells; }
// These options are stored in the grid's exchange part and not in this object, so every reader of
// ExchangePart sees the same values.
void TExtGridExchange::SetQuoteQuoteCells(bool v) { Grid().ExchangePart().QuoteQuotedCells = v; }
bool TExtGridExchange::QuoteEmptyCells() const { return Grid().ExchangePart().QuoteEmptyCells; }
void TExtGridExchange::SetQuoteEmptyCells(bool v) { Grid().ExchangePart().QuoteEmptyCells = v; }
bool TExtGridExchange::AlwaysQuotes() const { return Grid().ExchangePart().AlwaysQuotes; }
void TExtGridExchange::SetAlwaysQuotes(bool v) { Grid().ExchangePart().AlwaysQuotes = v; }
bool TExtGridExchange::JavaCSV() const { return Grid().ExchangePart().JavaCSV; }
void TExtGridExchange::SetJavaCSV(bool v) { Grid().ExchangePart().JavaCSV = v; }
bool TExtGridExchange::CSVMultilineCellImport() const { return Grid().ExchangePart().MultiLineCSVImport; }
void TExtGridExchange::SetCSVMultilineCellImport(bool v) { Grid().ExchangePart().MultiLineCSVImport = v; }
bool TExtGridExchange::CSVTrimSpaces() const { return Grid().ExchangePart().TrimCSVBlanks; }
void TExtGridExchange::SetCSVTrimSpaces(bool v) { Grid().ExchangePart().TrimCSVBlanks = v; }
bool TExtGridExchange::LoadFirstRow() const { return Grid().ExchangePart().LoadFirstRow; }
void TExtGridExchange::SetLoadFirstRow(bool v) { Grid().ExchangePart().LoadFirstRow = v; }
bool TExtGridExchange::SaveHiddenCells() const { return Grid().ExchangePart().SaveHiddenCells; }
void TExtGridExchange::SetSaveHiddenCells(bool v) { Grid().ExchangePart().SaveHiddenCells = v; }
bool TExtGridExchange::SaveVirtCells() const { return Grid().ExchangePart().SaveVirtCells; }
void TExtGridExchange::SetSaveVirtCells(bool v) { Grid().ExchangePart().SaveVirtCells = v; }
bool TExtGridExchange::SaveMergedCells() const { return Grid().ExchangePart().SaveMergedCells; }
void TExtGridExchange::SetSaveMergedCells(bool v) { Grid().ExchangePart().SaveMergedCells = v; }
bool TExtGridExchange::SaveWithHTML() const { return Grid().ExchangePart().SaveWithHTML; }
void TExtGridExchange::SetSaveWithHTML(bool v) { Grid().ExchangePart().SaveWithHTML = v; }

// Gives empty text for any cell that is not a check box. A two-state box uses its boolean, and a
// tri-state box counts as checked only in the checked state. A missing graphic takes the false
// text, looked up by the real row behind the displayed one.
std::string CheckBoxCellText(TExtStringGrid& Grid, int ACol, int ARow)
{
    std::string text;
    const TCellType kind = Grid.GetCellType(ACol, ARow);
    if (kind != ctCheckBox && kind != ctTriStateCheckBox) return text;
    const TCellGraphic* g = Grid.GetCellGraphic(ACol, ARow);
    const bool checked =
        g != nullptr && (kind == ctCheckBox ? g->CellBoolean() : g->CellCheckBoxState() == ui::cbChecked);
    const int realRow = Grid.RemapRowDisplToReal(ARow);
    if (checked) Grid.GetCheckTrue(ACol, realRow, text);
    else Grid.GetCheckFalse(ACol, realRow, text);
    return text;
}

// Steps of the save text: formatted or stored text, merged non-base cells, the check text
// of an empty check box, HTML and rich text, and last the SaveCell hook.
std::string TExtGridExchange::SaveCellText(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    const TExtGridExchangePart& options = sg.ExchangePart();
    std::string text = options.SaveVirtCells ? sg.GetFormattedCell(ACol, ARow) : sg.GetGridCell(ACol, ARow);
    // Clearing happens first, so a covered cell of a merged block may still take check-box text in
    // the next step.
    if (!options.SaveMergedCells && sg.IsMergedNonBaseCell(ACol, ARow)) text.clear();
    // Only an empty text is replaced, so a check box cell with stored text keeps that text.
    if (text.empty()) text = CheckBoxCellText(sg, ACol, ARow);
    const int kind = DetectCellTextKind(text, true);
    // HTML tags are removed unless SaveWithHTML is set. Rich text loses its line breaks when
    // SaveWithRTF is set.
    if (kind == ctkHtml && !options.SaveWithHTML) text = StripHtmlTags(text);
    if (kind == ctkRichText && sg.SaveWithRTF()) std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    // The SaveCell hook runs last and sees, and may change, the text after every other step.
    sg.SaveCell(ACol, ARow, text);
    return text;
}

// Lines end at CR LF, at a lone LF or at a lone CR, as the exports that use the width cut
// them; widths count characters.
int TExtGridExchange::ColumnTextWidth(int ACol)
{
    // Measures the widest line in characters over all rows. SaveCellText runs for each row, so the
    // SaveCell hook sees every row. Example: "ab\r\ncde" measures 3 with Multilinecells and 2
    // without, since only the first line counts then.
    TExtStringGrid& g = Grid();
    int widest = 0;
    for (int r = 0; r < g.RowCount(); ++r) {
        const std::string text = SaveCellText(ACol, r);
        std::size_t start = 0;
        while (true) {
            const std::size_t brk = text.find_first_of("\r\n", start);
            const std::size_t end = brk == std::string::npos ? text.size() : brk;
            widest =
                std::max(widest, static_cast<int>(rtl::Utf8Length(std::string_view(text).substr(start, end - start))));
            if (brk == std::string::npos || !g.Multilinecells()) break;
            start = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
        }
    }
    return widest;
}

}  // namespace grid
