// The string grid's fixed-width text files and its ASCII table export.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridEarlierFile.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridExportText.h"
#include "grid/core/GridLists.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "grid/foundation/ExtUtilNumbers.h"
#include "platform/rtl/CodePageCheck.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Forms.h"

namespace grid {

namespace {

// Cuts a text to w characters or pads it with blanks to w.
std::string FitToWidth(const std::string& text, int w)
{
    if (w <= 0) return {};
    if (static_cast<int>(rtl::Utf8Length(text)) > w) return rtl::Utf8Copy(text, 1, w);
    return rtl::Utf8PadRight(text, static_cast<std::size_t>(w));
}

// A field of a fixed-width line: each line break in it (CR LF, LF or CR) becomes one blank,
// so that every row of the grid stays one line of the file and the fields after it stay in
// their columns.
std::string OneLineField(std::string text)
{
    std::size_t to = 0;
    for (std::size_t from = 0; from < text.size(); ++from) {
        const char c = text[from];
        if (c == '\r' && from + 1 < text.size() && text[from + 1] == '\n') ++from;
        text[to++] = c == '\r' || c == '\n' ? ' ' : c;
    }
    text.resize(to);
    return text;
}

// A fixed-width file has no quoting: a zero character written into it makes the file binary
// content that every text load refuses (and a run of them is one). A cell holding one refuses
// the save, naming the cell, before the old file is replaced.
void CheckFixedWidthCarriable(const std::string& FileName, int ACol, int ARow, std::string_view field)
{
    if (field.find('\0') == std::string_view::npos) return;
    throw VIdoZovuVozir("Cannot save \"" + rtl::DisplayPath(FileName) + "\" as a fixed-width file: cell (" +
                        std::to_string(ACol) + ", " + std::to_string(ARow) + ") holds " +
                        rtl::CodePageMissName(rtl::TCodePageMiss{.Char = U'\0'}) +
                        ", which a file without quoting cannot carry; save it as CSV");
}

int CharCount(std::string_view text) { return static_cast<int>(rtl::Utf8Length(text)); }

// The automatic width of a fixed-width column: its longest field as written (line breaks as
// blanks, whatever Multilinecells says) over all rows, and one blank more. A width taken from
// the longest line alone would cut the written field of a multi-line cell.
int FixedFieldWidth(TExtStringGrid& g, int storeCol)
{
    int widest = 0;
    for (int r = 0; r < g.RowCount(); ++r)
        widest = std::max(widest, CharCount(OneLineField(g.SaveCellText(storeCol, r))));
    return widest + 1;
}

// The lines of a text: a line ends at CR LF, at a lone LF or at a lone CR.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find_first_of("\r\n", pos)) != std::string::npos;) {
        parts.push_back(text.substr(pos, hit - pos));
        pos = hit + (text.compare(hit, 2, "\r\n") == 0 ? 2 : 1);
    }
    parts.push_back(text.substr(pos));
    return parts;
}

// Blanks in front (right-aligned) or around (centred, one on each side per step) until the
// text is at least Width characters long.
std::string AlignToWidth(std::string text, ui::TAlignment align, int width)
{
    if (align == ui::taRightJustify) {
        const int len = CharCount(text);
        if (len < width) text.insert(0, static_cast<std::size_t>(width - len), ' ');
    } else if (align == ui::taCenter) {
        while (CharCount(text) < width) text = " " + text + " ";
    }
    return text;
}

// The system's reason at the end of a stream's error ('Cannot create file "name". reason'),
// so that the grid's own message keeps it.
std::string SystemReason(const std::string& message)
{
    const std::size_t at = message.rfind("\". ");
    return at == std::string::npos ? message : message.substr(at + 3);
}

}  // namespace

// ----- fixed-width files

void TExtGridFiles::SaveToFixed(const std::string& FileName, TIntList& FieldList)
{
    TExtStringGrid& g = Grid();
    TExtGridExchangePart& part = g.ExchangePart();
    std::unique_ptr<rtl::TFileStream> file;
    try {
        file = std::make_unique<rtl::TFileStream>(FileName, rtl::fmCreate);
    } catch (const rtl::EStreamError& e) {
        throw VIdoZovuVozir("Cannot Create file " + rtl::DisplayPath(FileName) + ": " + SystemReason(e.Message()));
    }
    const int firstCol = g.SaveStartCol();
    const int lastCol = g.SaveEndCol() + (g.SaveHiddenCells() ? g.NumHiddenColumns() : 0);
    for (int c = firstCol; c <= lastCol; ++c)
        if (FieldList.Count() <= c - firstCol) FieldList.Add(FixedFieldWidth(g, part.SavedStoreCol(c)));
    rtl::TStringList lines;
    g.ExportNotification(TExtStringGrid::esExportStart, g.SaveStartRow());
    for (int r = g.SaveStartRow(); r <= g.SaveEndRow(); ++r) {
        g.ExportNotification(TExtStringGrid::esExportNextRow, r);
        std::string line;
        for (int c = firstCol; c <= lastCol; ++c) {
            const std::string field =
                FitToWidth(OneLineField(g.SaveCellText(part.SavedStoreCol(c), r)), FieldList[c - firstCol]);
            // The file is in the code page: a letter it lacks refuses the save, naming its cell.
            if (!CodePageHolds(field)) CheckCodePageText(FileName, c, r, field);
            CheckFixedWidthCarriable(FileName, c, r, field);
            line += field;
        }
        lines.Add(line);
    }
    g.ExportNotification(TExtStringGrid::esExportDone, -1);
    lines.SaveToStream(*file, rtl::TTextEncoding::teAnsi);
    // The file replaces the old one only now, complete; errors are reported.
    file->Commit();
}

// The grid is sized once for the lines to read instead of growing by a row per line; the
// row count ends as with row-by-row growth. MaxRows lines are read exactly.
void TExtGridFiles::LoadFromFixed(const std::string& FileName, TIntList& FieldList, bool DoTrim, int MaxRows)
{
    TExtStringGrid& g = Grid();
    TFileStringList lines;
    try {
        LoadLinesFromFile(lines, FileName);
    } catch (const rtl::EFOpenError&) {
        // A folder, a pipe, a device or a symbolic link loop is no missing file: its own
        // error says what it is.
        if (rtl::AnythingAtPath(FileName)) throw;
        throw VIdoZovuVozir("File " + rtl::DisplayPath(FileName) + " not found");
    }
    std::vector<int> positions = FieldList.Values();
    std::sort(positions.begin(), positions.end());
    for (int i = 0; i < FieldList.Count(); ++i)
        if (FieldList[i] != positions[static_cast<std::size_t>(i)])
            FieldList.SetInteger(i, positions[static_cast<std::size_t>(i)]);
    const int fields = std::max(0, static_cast<int>(positions.size()) - 1);
    // Fewer than two positions describe no field: the columns stay as they are.
    if (fields > 0) g.SetColCount(g.FixedCols() + fields);

    const int toRead = MaxRows == -1 ? lines.Count() : std::clamp(MaxRows, 0, lines.Count());
    int row = g.SaveStartRow();
    if (row + toRead > g.RowCount()) g.SetRowCount(row + toRead);
    LoadCellsUnderUpdate(g, [&] {
        lines.Reset();
        std::string line;
        for (int read = 0; read < toRead && !lines.Eof(); ++read, ++row) {
            lines.ReadLn(line);
            for (int k = 0; k < fields; ++k) {
                // Positions come from the caller's list and may lie anywhere in the int range:
                // the field length is taken in 64 bits, so {INT_MIN, INT_MAX} reads the whole line.
                const long long start = positions[static_cast<std::size_t>(k)];
                const long long length = positions[static_cast<std::size_t>(k) + 1] - start;
                std::string field = rtl::Utf8Copy(line, start, length);
                if (DoTrim) field = rtl::Trim(field);
                g.LoadCell(g.SaveStartCol() + k, row, field);
            }
        }
    });
}

// ----- ASCII table

void TExtGridFiles::SaveToASCII(const std::string& FileName, bool Unicode)
{
    Grid().ExchangePart().SaveASCIIInternal(FileName, false, Unicode);
}

void TExtGridFiles::AppendToASCII(const std::string& FileName, bool Unicode)
{
    Grid().ExchangePart().SaveASCIIInternal(FileName, true, Unicode);
}

// Numbers right-aligned with AutoNumAlign, else the cell's own alignment or the default;
// then the alignment hook.
static ui::TAlignment ExportAlignment(TExtStringGrid& g, int ACol, int ARow)
{
    ui::TAlignment align = g.DefaultAlignment();
    TVAlignment valign = g.VAlignment();
    if (g.AutoNumAlign()) {
        std::string text = g.GetCellEx(ACol, ARow);
        if (text.starts_with("=")) text = g.GetCellValue(ACol, ARow);
        const int kind = ClassifyNumberText(rtl::Trim(text));
        if (!text.empty() && (kind == nkInteger || kind == nkFloat || kind == nkScientific)) align = ui::taRightJustify;
    } else if (g.HasCellProperties(ACol, ARow)) {
        align = g.GetCellPropsDirect(ACol, ARow)->Alignment();
    }
    g.GetCellAlignment(ACol, ARow, align, valign);
    return align;
}

// Column widths are not cut to 8 bits: a column with lines longer than 255 characters keeps
// its full width, so the columns after it stay aligned.
void TExtGridExchangePart::SaveASCIIInternal(const std::string& FileName, bool Append, bool Unicode)
{
    // The earlier file is opened before the hourglass shows, so that an error opening it leaves
    // the cursor as it was. Its bytes stay as they are (its line ends and its encoding); the new
    // lines follow at its end in its encoding unless Unicode asks for the grid's.
    TExportFile file(FileName, Append && rtl::FileExists(FileName), Unicode, Grid.Encoding());
    TFileStringList lines;
    const ui::TCursor oldCursor = ui::Screen().Cursor();
    ui::Screen().SetCursor(ui::crHourGlass);
    // A letter the code page lacks refuses the export before anything is written.
    bool refused = false;
    auto finish = [&] {
        Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
        ui::Screen().SetCursor(oldCursor);
        if (refused) return;
        const std::string text = lines.Text();
        file.Write(EncodedWithoutMark(text, file.EncodingFor(text), file.BigEndian()));
        file.Commit();
    };
    try {
        const int fc = Grid.SaveStartCol();
        const int fr = Grid.SaveStartRow();
        const int lastCol = Grid.ColCount() - 1 + (SaveHiddenCells ? Grid.NumHiddenColumns() : 0);
        std::vector<int> stores;
        std::vector<int> widths;
        for (int c = fc; c <= lastCol; ++c) {
            stores.push_back(SavedStoreCol(c));
            widths.push_back(Grid.ColumnTextWidth(stores.back()));
        }
        Grid.ExportNotification(TExtStringGrid::esExportStart, fr);
        std::vector<std::string> more;
        for (int r = fr; r < Grid.RowCount(); ++r) {
            Grid.ExportNotification(TExtStringGrid::esExportNextRow, r);
            std::string main;
            for (std::size_t i = 0; i < stores.size(); ++i) {
                const int width = widths[i];
                const ui::TAlignment align = ExportAlignment(Grid, stores[i], r);
                // A malformed byte would make a UTF-8 file unreadable (U+FFFD stands for it); in
                // the code page, a letter it lacks refuses the export, naming its cell.
                const std::string saved = Grid.SaveCellText(stores[i], r);
                if (file.CodePageFor(saved) && !CodePageHolds(saved)) {
                    refused = true;
                    file.CheckCodePageCell(fc + static_cast<int>(i), r, saved);
                }
                std::string text = WellFormedUtf8(saved);
                // A cell of several lines shows its first on the row's line (each further one
                // on a line of its own below with Multilinecells); any break counts.
                if (text.find_first_of("\r\n") != std::string::npos) {
                    std::vector<std::string> parts = SplitLines(text);
                    text = parts[0];
                    if (Grid.Multilinecells()) {
                        const std::size_t offset = static_cast<std::size_t>(CharCount(main));
                        if (more.size() < parts.size() - 1) more.resize(parts.size() - 1);
                        for (std::size_t k = 1; k < parts.size(); ++k) {
                            std::string& cont = more[k - 1];
                            cont = rtl::Utf8PadRight(cont, offset);
                            cont += AlignToWidth(parts[k], align, width);
                        }
                    }
                }
                text = AlignToWidth(text, align, width);
                main += text;
                const int len = CharCount(text);
                if (len <= width) main.append(static_cast<std::size_t>(width - len + 1), ' ');
            }
            lines.WriteLn(main);
            for (const std::string& cont : more) lines.WriteLn(cont);
            more.clear();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace grid
