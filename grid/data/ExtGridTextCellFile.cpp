// The string grid's text cell file and text cell stream: "cols,rows", "cw c,width" and "c,r,text" lines.
#include <string>
#include <string_view>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridCellFileEscape.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridExportText.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/data/ExtGridLoadLimits.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Forms.h"

namespace grid {

namespace {

// One line of a text cell file, parsed before anything in the grid changes.
struct TCellFileRecord {
    bool IsWidth = false;
    int Col = 0;
    int Row = 0;  // the width for a width line
    std::string Text;
};

// A malformed line names the file, the line number (1-based) and the line itself.
[[noreturn]] void RaiseCorruptLine(const std::string& FileName, int LineNo, const std::string& Line)
{
    throw VIdoZovuVozir("Corrupt line " + std::to_string(LineNo) + " in file " + rtl::DisplayPath(FileName) + ": " +
                        rtl::QuotedValue(Line, '"'));
}

// Cuts the text up to the first "," from Rest and converts it; false when it is no integer.
bool CutInt(std::string_view& Rest, int& Value)
{
    const std::size_t comma = Rest.find(',');
    const std::string field(Rest.substr(0, comma));
    Rest = comma == std::string_view::npos ? std::string_view{} : Rest.substr(comma + 1);
    return rtl::TryStrToInt(field, Value);
}

// "cw c,width" or "c,r,text".
TCellFileRecord ParseCellFileLine(const std::string& FileName, int LineNo, const std::string& Line)
{
    TCellFileRecord rec;
    std::string_view rest(Line);
    if (Line.starts_with("cw")) {
        rec.IsWidth = true;
        rest = rest.size() > 3 ? rest.substr(3) : std::string_view{};
        if (!CutInt(rest, rec.Col) || !rtl::TryStrToInt(std::string(rest), rec.Row))
            RaiseCorruptLine(FileName, LineNo, Line);
        return rec;
    }
    if (Line.find(',') == std::string::npos || !CutInt(rest, rec.Col) || !CutInt(rest, rec.Row))
        RaiseCorruptLine(FileName, LineNo, Line);
    const std::size_t second = Line.find(',', Line.find(',') + 1);
    if (second == std::string::npos) RaiseCorruptLine(FileName, LineNo, Line);
    rec.Text = Line.substr(second + 1);
    return rec;
}

int ColumnWidthOf(TExtStringGrid& Grid, const TExtGridHiddenColumns* Hidden, int Store)
{
    if (Store < Grid.ColCount()) return Grid.ColWidths(Store);
    const auto k = static_cast<std::size_t>(Store - Grid.ColCount());
    return Hidden != nullptr && k < Hidden->Widths.size() ? Hidden->Widths[k] : Grid.DefaultColWidth();
}

}  // namespace

namespace {

// The text a cell file keeps of a cell: a cell a merged block covers keeps its own text, as the
// binary file keeps it (the block shows its base cell's text alone, which every covered cell
// used to be written with, so that splitting the loaded block gave the base's text thrice).
std::string CellFileText(TExtStringGrid& Grid, int ACol, int ARow)
{
    if (Grid.IsMergedNonBaseCell(ACol, ARow)) return Grid.GetGridCell(ACol, ARow);
    return Grid.SaveCellText(ACol, ARow);
}

}  // namespace

void TExtGridFiles::SaveToFile(const std::string& FileName, bool Unicode)
{
    TExtStringGrid& g = Grid();
    TExtGridExchangePart& part = g.ExchangePart();
    const int hidden = g.SaveHiddenCells() ? g.NumHiddenColumns() : 0;
    const int firstCol = g.SaveStartCol();
    const int lastCol = g.SaveEndCol() + hidden;
    rtl::TStringList lines;
    lines.Add(rtl::IntToStr(g.SaveColCount() + hidden) + "," + rtl::IntToStr(g.SaveRowCount()));
    for (int c = firstCol; c <= lastCol; ++c)
        lines.Add("cw " + rtl::IntToStr(c) + "," +
                  rtl::IntToStr(ColumnWidthOf(g, g.FHidden.get(), part.SavedStoreCol(c))));
    TFileProgressReporter progress(g.OnFileProgress, &g);
    g.ExportNotification(TExtStringGrid::esExportStart, g.SaveStartRow());
    for (int r = g.SaveStartRow(); r <= g.SaveEndRow(); ++r) {
        g.ExportNotification(TExtStringGrid::esExportNextRow, r);
        for (int c = firstCol; c <= lastCol; ++c) {
            const std::string text = CellFileText(g, part.SavedStoreCol(c), r);
            if (text.empty()) continue;
            // A malformed byte would become "?" too: the own file gives back every text.
            if (!Unicode) CheckCodePageText(FileName, c, r, text);
            lines.Add(rtl::IntToStr(c) + "," + rtl::IntToStr(r) + "," + EscapeCellFileText(text));
        }
        progress.ReportRow(r - g.SaveStartRow(), g.SaveEndRow() - g.SaveStartRow() + 1);
    }
    g.ExportNotification(TExtStringGrid::esExportDone, -1);
    lines.SaveToFile(FileName, Unicode ? rtl::TTextEncoding::teUnicode : rtl::TTextEncoding::teAnsi);
}

// Every line is checked before the grid changes, so a corrupt file leaves the grid as it was.
void TExtGridFiles::LoadFromFile(const std::string& FileName)
{
    TExtStringGrid& g = Grid();
    rtl::TStringList lines;
    LoadLinesFromFile(lines, FileName);
    const int fc = g.SaveStartCol();
    const int fr = g.SaveStartRow();
    int cols = g.ColCount();
    int rows = g.RowCount();
    const std::string header = lines.Count() > 0 ? lines[0] : std::string();
    const char* const corrupt = "File contains no data or corrupt file ";
    if (!header.empty()) {
        std::string_view rest(header);
        if (!CutInt(rest, cols) || !rtl::TryStrToInt(std::string(rest), rows)) RaiseCorruptLine(FileName, 1, header);
        // Counts are checked before anything is sized: a negative count, or one far beyond
        // what the file's lines could fill, is a corrupt file, not a grid of one column or
        // of gigabytes.
        if (!LoadCountFits(cols, lines.Count()) || !LoadCountFits(rows, lines.Count()))
            throw VIdoZovuVozir(corrupt + rtl::DisplayPath(FileName) + " (header " + rtl::QuotedValue(header, '"') +
                                ")");
        cols += fc;
        rows += fr;
    }
    if (cols <= 0 || rows <= 0) throw VIdoZovuVozir(corrupt + rtl::DisplayPath(FileName));
    std::vector<TCellFileRecord> records;
    records.reserve(static_cast<std::size_t>(std::max(0, lines.Count() - 1)));
    for (int i = 1; i < lines.Count(); ++i) records.push_back(ParseCellFileLine(FileName, i + 1, lines[i]));
    lines.Clear();

    g.SetColCount(cols);
    g.SetRowCount(rows);
    TFileProgressReporter progress(g.OnFileProgress, &g);
    LoadCellsUnderUpdate(g, [&] {
        for (TCellFileRecord& rec : records) {
            if (rec.IsWidth) {
                if (rec.Col >= 0 && rec.Col < g.ColCount()) g.SetColWidths(rec.Col, rec.Row);
                continue;
            }
            if (rec.Col < 0 || rec.Row < 0 || rec.Col >= g.ColCount() || rec.Row >= g.RowCount()) continue;
            std::string text = UnescapeCellFileText(rec.Text, g.Multilinecells());
            g.LoadCell(rec.Col, rec.Row, text);
            if (progress.Active()) {
                progress.Report(rec.Row, std::max(1, g.RowCount() - 1));
                if (ui::Application() != nullptr) ui::Application()->ProcessMessages();
            }
        }
    });
}

void TExtGridFiles::SaveToStream(rtl::TStream& Stream)
{
    TExtStringGrid& g = Grid();
    WriteUtf16Line(Stream, rtl::IntToStr(g.SaveColCount()) + "," + rtl::IntToStr(g.SaveRowCount()));
    for (int c = 0; c < g.ColCount(); ++c)
        WriteUtf16Line(Stream, "cw " + rtl::IntToStr(c) + "," + rtl::IntToStr(g.ColWidths(c)));
    const int firstCol = g.SaveStartCol();
    const int firstRow = g.SaveStartRow();
    g.ExportNotification(TExtStringGrid::esExportStart, firstRow);
    for (int r = firstRow; r <= g.SaveEndRow(); ++r) {
        g.ExportNotification(TExtStringGrid::esExportNextRow, r);
        for (int c = firstCol; c <= g.SaveEndCol(); ++c) {
            const std::string text = CellFileText(g, c, r);
            if (text.empty()) continue;
            WriteUtf16Line(Stream, rtl::IntToStr(c - firstCol) + "," + rtl::IntToStr(r - firstRow) + "," +
                                       EscapeCellFileText(text));
        }
    }
    g.ExportNotification(TExtStringGrid::esExportDone, -1);
}

// A header, index or width that is no integer fails with the platform's conversion error
// before the grid changes (the whole run of lines is read first); a line that does not
// start with a column number and a row number, each followed by ",", ends the cell data,
// and the stream is left at that line.
void TExtGridFiles::LoadFromStream(rtl::TStream& Stream)
{
    TExtStringGrid& g = Grid();
    const int firstCol = g.SaveStartCol();
    const int firstRow = g.SaveStartRow();
    int cols = -1;
    int rows = -1;
    std::string header;
    if (Stream.Position() < Stream.Size()) {
        header = ReadUtf16Line(Stream);
        if (!header.empty()) {
            const std::size_t comma = header.find(',');
            cols = rtl::StrToInt(header.substr(0, comma));
            rows = rtl::StrToInt(comma == std::string::npos ? std::string() : header.substr(comma + 1));
        }
    }
    std::vector<TCellFileRecord> records;
    while (Stream.Position() < Stream.Size()) {
        const long long mark = Stream.Position();
        const std::string line = ReadUtf16Line(Stream);
        TCellFileRecord rec;
        if (line.starts_with("cw")) {
            const std::string rest = line.substr(std::min<std::size_t>(3, line.size()));
            const std::size_t comma = rest.find(',');
            rec.IsWidth = true;
            rec.Col = rtl::StrToInt(rest.substr(0, comma));
            rec.Row = rtl::StrToInt(comma == std::string::npos ? std::string() : rest.substr(comma + 1));
            records.push_back(std::move(rec));
            continue;
        }
        std::string_view rest(line);
        const std::size_t c1 = line.find(',');
        const std::size_t c2 = c1 == std::string::npos ? std::string::npos : line.find(',', c1 + 1);
        if (c2 == std::string::npos || !CutInt(rest, rec.Col) || !CutInt(rest, rec.Row)) {
            Stream.SetPosition(mark);
            break;
        }
        rec.Text = line.substr(c2 + 1);
        records.push_back(std::move(rec));
    }

    // The counts are checked before the grid changes: negative ones, or ones far beyond what
    // the stream's lines could fill, make a corrupt stream.
    if (!header.empty()) {
        const auto lineCount = static_cast<long long>(records.size()) + 1;
        if (!LoadCountFits(cols, lineCount) || !LoadCountFits(rows, lineCount))
            throw VIdoZovuVozir("Stream contains no data or corrupt stream (header " + rtl::QuotedValue(header, '"') +
                                ")");
        cols += firstCol;
        rows += firstRow;
    }

    // The loaded cells replace the ones the undo record names.
    g.CellsReplaced();
    if (!header.empty()) {
        g.SetColCount(cols);
        g.SetRowCount(rows);
    }
    // A cell line that lies outside the grid is skipped, as the text cell file skips it: a
    // position read from the stream must not place a cell where no row or column will ever
    // reach it (nor fail half way on a negative one).
    for (TCellFileRecord& rec : records) {
        if (rec.IsWidth) {
            if (rec.Col >= 0 && rec.Col < g.ColCount()) g.SetColWidths(rec.Col, rec.Row);
            continue;
        }
        const long long col = static_cast<long long>(firstCol) + rec.Col;
        const long long row = static_cast<long long>(firstRow) + rec.Row;
        if (rec.Col < 0 || rec.Row < 0 || col >= g.ColCount() || row >= g.RowCount()) continue;
        std::string text = UnescapeCellFileText(rec.Text, g.Multilinecells());
        g.LoadCell(static_cast<int>(col), static_cast<int>(row), text);
    }
    g.CellsChanged(rtl::TRect{0, 0, g.ColCount(), g.RowCount()});
    g.RecalcAllFooters();
}

}  // namespace grid
