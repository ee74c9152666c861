// Clipboard paste of the string grid: the cell block, rich text and text paths, smart fill of a selection, and reading a cell as a number.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridNormalRows.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/data/ExtGridRecordedRows.h"
#include "grid/data/ExtGridBinStream.h"
#include "grid/data/ExtGridClipboard.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridLoadLimits.h"
#include "grid/foundation/TabText.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/foundation/ExtUtilDates.h"
#include "grid/foundation/ExtUtilNumbers.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"

namespace grid {

namespace {

// Refuses, before anything is pasted, a text with a row of more fields than the grid takes
// columns (the fields from column FirstCol on would make Columns + 1 columns, less Hidden), or
// with more rows than a grid holds beside the Current ones it keeps.
void CheckPastedSize(const TTabTextSize& Size, int FirstCol, int Hidden, int CurrentCols, bool ColsGrow,
                     int CurrentRows)
{
    const long long fields = static_cast<long long>(Size.Columns);
    if (ColsGrow && !LoadColumnsFit(FirstCol + fields - Hidden, CurrentCols))
        throw VIdoZovuVozir("Line " + std::to_string(Size.WidestRow) + " of the pasted text has " +
                            std::to_string(fields) + " fields: more than the " + std::to_string(MaxLoadColumns) +
                            " columns a grid takes");
    if (static_cast<long long>(Size.Rows) > std::numeric_limits<int>::max() - static_cast<long long>(CurrentRows))
        throw VIdoZovuVozir("The pasted text has " + std::to_string(Size.Rows) + " rows: more than a grid takes");
}

// The first displayed row from ARow on that takes no pasted record: the end of the normal
// rows, or in a grouped grid the next group's header or a summary row (neither is a record).
int RecordsEnd(TExtStringGrid& grid, int ARow)
{
    const int end = NormalRowsEnd(grid);
    if (grid.GroupColumn() > 0)
        for (int r = std::max(ARow, grid.FixedRows()); r < end; ++r)
            if (grid.IsNode(r) || grid.IsSummary(r)) return r;
    return end;
}

// One cell of a smart fill, through the paste check and (but for the first cell) the paste
// events, marked as modified like a pasted cell.
void SmartFillValue(TExtStringGrid& grid, int ACol, int ARow, const std::string& Value, bool First)
{
    if (!CellEditableForPaste(grid, ACol, ARow)) return;
    std::string value = Value;
    bool allow = true;
    if (!First && grid.OnClipboardBeforePasteCell) grid.OnClipboardBeforePasteCell(&grid, ACol, ARow, value, allow);
    if (!allow) return;
    grid.StoreCellText(ACol, ARow, value);
    grid.MarkRowsModified(grid.ClipTopLeft(), rtl::Rect(ACol, ARow, ACol, ARow), grid.ClipLastOp());
    if (!First && grid.OnClipboardAfterPasteCell) grid.OnClipboardAfterPasteCell(&grid, ACol, ARow, value);
}

// Every selected cell takes the top-left cell's value (a check box: its state as check text).
void SmartFillSingle(TExtStringGrid& grid, const rtl::TRect& Sel)
{
    std::string value = grid.GetCellEx(Sel.Left, Sel.Top);
    const TCellType kind = grid.GetCellType(Sel.Left, Sel.Top);
    if (kind == ctCheckBox || kind == ctTriStateCheckBox) {
        bool state = false;
        grid.GetCheckBoxState(Sel.Left, Sel.Top, state);
        value = state ? grid.CheckTrue() : grid.CheckFalse();
    }
    for (int r = Sel.Top; r <= Sel.Bottom; ++r)
        for (int c = Sel.Left; c <= Sel.Right; ++c) SmartFillValue(grid, c, r, value, c == Sel.Left && r == Sel.Top);
}

// A single column or row continues a date, number or integer series of its first two cells,
// or repeats the pasted block. True when a series filled the selection (the paste is done).
bool SmartFillSeries(TExtStringGrid& grid, const rtl::TRect& Sel, int Pasted)
{
    const bool column = Sel.Left == Sel.Right;
    const std::string first = grid.GetCellEx(Sel.Left, Sel.Top);
    const std::string second = column ? grid.GetCellEx(Sel.Left, Sel.Top + 1) : grid.GetCellEx(Sel.Left + 1, Sel.Top);
    const rtl::TFormatSettings& fs = rtl::FormatSettings;
    const auto has = [](const std::string& s, char ch) { return s.find(ch) != std::string::npos; };
    // Visits the selected cells column by column, top to bottom, until next() fails.
    const auto fill = [&](const auto& next) {
        for (int c = Sel.Left; c <= Sel.Right; ++c)
            for (int r = Sel.Top; r <= Sel.Bottom; ++r) {
                std::string value;
                if (!next(value)) return;
                SmartFillValue(grid, c, r, value, c == Sel.Left && r == Sel.Top);
            }
    };
    const bool dates = (IsDateLikeText(first) && IsDateLikeText(second)) ||
                       (has(first, fs.TimeSeparator) && has(second, fs.TimeSeparator));
    if (dates) {
        rtl::TDateTime v = 0;
        rtl::TDateTime w = 0;
        if (rtl::TryStrToDateTime(first, v) && rtl::TryStrToDateTime(second, w)) {
            int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
            rtl::DecodeDate(v, y1, m1, d1);
            rtl::DecodeDate(w, y2, m2, d2);
            const double step = w - v;
            const bool asDate = has(first, fs.DateSeparator);
            fill([&](std::string& value) {
                value = asDate ? rtl::DateToStr(v) : rtl::TimeToStr(v);
                v = AddDatePart(y2 - y1, m2 - m1, d2 - d1, v, step);
                return true;
            });
        }
    } else if (has(first, fs.DecimalSeparator) || has(second, fs.DecimalSeparator)) {
        double v = 0;
        double w = 0;
        if (rtl::TryStrToFloat(first, v) && rtl::TryStrToFloat(second, w)) {
            const double step = w - v;
            fill([&](std::string& value) {
                value = rtl::Format(grid.FloatFormat(), {v});
                v += step;
                return true;
            });
        }
    } else if (int n = 0, m = 0; rtl::TryStrToInt(first, n) && rtl::TryStrToInt(second, m)) {
        const int step = m - n;
        fill([&](std::string& value) {
            value = std::to_string(n);
            n += step;
            return true;
        });
    } else {
        // Block repeat: the period is the number of cells pasted in the line or column.
        const int period = Pasted;
        if (period < 1) return false;
        if (column) {
            for (int r = Sel.Top + period; r <= Sel.Bottom; ++r)
                SmartFillValue(grid, Sel.Left, r, grid.GetCellEx(Sel.Left, r - period), false);
            if (Sel.Top + period <= Sel.Bottom)
                grid.MarkRowsModified(rtl::TPoint{Sel.Left, Sel.Top},
                                      rtl::Rect(Sel.Left, Sel.Top + period, Sel.Left, Sel.Bottom), grid.ClipLastOp());
        } else {
            for (int c = Sel.Left + period; c <= Sel.Right; ++c)
                SmartFillValue(grid, c, Sel.Top, grid.GetCellEx(c - period, Sel.Top), false);
            if (Sel.Left + period <= Sel.Right)
                grid.MarkRowsModified(rtl::TPoint{Sel.Left, Sel.Top},
                                      rtl::Rect(Sel.Left + period, Sel.Top, Sel.Right, Sel.Top), grid.ClipLastOp());
        }
        return false;
    }
    grid.CellsChanged(rtl::Rect(Sel.Left, Sel.Top, Sel.Right, Sel.Bottom));
    grid.ImportNotification(TExtStringGrid::isImportDone, -1);
    return true;
}

// A pasted block of one row (one column) is pasted again at every further row (column) of
// a selection of several rows and columns.
void RepeatPasteOverSelection(TExtStringGrid& grid, const rtl::TRect& Sel, int OutRows, int OutCols)
{
    if (Sel.Top == Sel.Bottom || Sel.Left == Sel.Right) return;
    int rows = OutRows;
    int cols = OutCols;
    if (rows == 1) {
        for (int r = Sel.Top + 1; r <= Sel.Bottom; ++r) {
            grid.SetRow(r);
            grid.PasteFromClipboardInternal(Sel.Left, r, rows, cols);
        }
    } else if (cols == 1) {
        for (int c = Sel.Left + 1; c <= Sel.Right; ++c) {
            grid.SetCol(c);
            grid.PasteFromClipboardInternal(c, Sel.Top, rows, cols);
        }
    }
    grid.SetSelection(Sel);
}

}  // namespace

// --- paste worker

int TExtGridExchangePart::PasteCellBlock(int ACol, int ARow, int& OutRows, int& OutCols)
{
    ui::TClipboard& cb = ui::Clipboard();
    cb.Open();
    Grid.BeforePasteCells();
    int result = 0;
    try {
        // The whole block is read and checked, and its place in the grid too, before the
        // grid grows or gains rows: a corrupt block changes nothing.
        rtl::TStringStream stream(cb.GetData(CF_GRIDCELLS()));
        TBinCellBlock block = ReadBinCellBlock(stream);
        const TGridPropIO& header = block.Header;
        Grid.CheckBinCellPlacement(rtl::TPoint{ACol, ARow}, block, TExtGridExchange::TBinPlacement::Paste);
        const TNavigation& nav = Grid.Navigation();
        // The rows the block grows or inserts and its cells are one undo step, as for a text.
        TUndoGroup step(Grid.UndoRedo());
        // The block's rows are records: the grid grows by rows above its footer rows, and the
        // block's cells past the records (on a footer row, or a grouped grid's summary or
        // next header and beyond) are left out, as those past the grid's edge are.
        const bool inserts = nav.ClipboardPasteAction() == paInsert;
        const bool records = ARow >= Grid.FixedRows();
        if (inserts && records && !RecordRowOpens(Grid, ARow)) block.Cells.clear();
        if (nav.AllowClipboardRowGrow() || nav.AllowClipboardColGrow() || inserts) {
            if (nav.AllowClipboardColGrow() && ACol + header.ColCount >= Grid.ColCount())
                Grid.SetColCount(ACol + header.ColCount);
            const int end = records ? RecordsEnd(Grid, ARow) : Grid.RowCount();
            if (nav.AllowClipboardRowGrow() && !inserts && end == NormalRowsEnd(Grid))
                AppendNormalRowsRecorded(Grid, ARow + header.RowCount - end);
            OutCols = Grid.ColCount();
            OutRows = Grid.RowCount();
            if (inserts && !block.Cells.empty() && header.RowCount > 0)
                InsertRecordRowsRecorded(Grid, ARow, header.RowCount, false);
        }
        if (records) {
            const int end = RecordsEnd(Grid, ARow);
            std::erase_if(block.Cells,
                          [&](const TBinLoadedCell& cell) { return ARow + cell.Cell.Row - block.FirstRow >= end; });
        }
        Grid.PlaceBinCellBlock(rtl::TPoint{ACol, ARow}, block, TExtGridExchange::TBinPlacement::Paste);
        const rtl::TRect pasted = rtl::Rect(ACol, ARow, ACol + header.ColCount - 1, ARow + header.RowCount - 1);
        const rtl::TPoint from = header.ID == static_cast<long long>(Grid.Handle()) ? ClipTopLeft : rtl::TPoint{-1, -1};
        Grid.MarkRowsModified(from, pasted, ClipLastOp);
        result = header.ColCount * header.RowCount;
    } catch (...) {
        cb.Close();
        Grid.AfterPasteCells();
        throw;
    }
    cb.Close();
    Grid.AfterPasteCells();
    return result;
}

int TExtGridClipboard::PasteFromClipboardInternal(int ACol, int ARow, int& OutRows, int& OutCols)
{
    TExtStringGrid& g = Grid();
    OutRows = 0;
    OutCols = 0;
    ui::TClipboard& cb = ui::Clipboard();
    if (g.AllowFormattedClipboard() && cb.HasFormat(CF_GRIDCELLS()))
        return g.ExchangePart().PasteCellBlock(ACol, ARow, OutRows, OutCols);
    if (g.Navigation().AllowRTFClipboard() && cb.HasFormat(CF_RTF())) {
        std::string rich = cb.GetData(CF_RTF());
        const std::size_t zero = rich.find('\0');
        if (zero != std::string::npos) rich.resize(zero);
        if (CellEditableForPaste(g, ACol, ARow)) g.StoreCellText(ACol, ARow, rtl::Win1250ToUtf8(rich));
        OutRows = 1;
        OutCols = 1;
        return 0;
    }
    if (cb.HasFormat(ui::CF_TEXT) || cb.HasFormat(ui::CF_UNICODETEXT)) {
        const std::string text = cb.AsText();
        if (!text.empty()) return PasteText(ACol, ARow, text, OutRows, OutCols);
    }
    return 0;
}

// --- text parser

// Fields go to existing cells only: a field beyond the last row, or beyond the last column
// without AllowClipboardColGrow, is counted but not stored, so a paste never writes cells
// outside the grid (where a hidden column keeps its cells).
bool TExtGridClipboard::TakesPastedText()
{
    TExtStringGrid& g = Grid();
    return (g.Options() & ui::goEditing) || g.Navigation().AllowClipboardAlways() ||
           g.MouseActions().RangeSelectAndEdit();
}

void CheckPastedText(TExtStringGrid& g, int ACol, const TTabTextSize& Size)
{
    const int h = g.SaveHiddenCells() ? g.NumHiddenColumns() : 0;
    CheckPastedSize(Size, ACol, h, g.ColCount(), g.Navigation().AllowClipboardColGrow(), g.RowCount());
}

int TExtGridClipboard::PasteText(int ACol, int ARow, const std::string& Text, int& OutRows, int& OutCols)
{
    int stored = 0;
    int refused = 0;
    return PasteText(ACol, ARow, Text, OutRows, OutCols, stored, refused);
}

int TExtGridClipboard::PasteText(int ACol, int ARow, const std::string& Text, int& OutRows, int& OutCols,
                                 int& OutStored, int& OutRefused)
{
    TExtStringGrid& g = Grid();
    OutRows = 0;
    OutCols = 0;
    OutStored = 0;
    OutRefused = 0;
    const TNavigation& nav = g.Navigation();
    if (ACol < 0 || ARow < 0 || !TakesPastedText()) return 0;
    const int h = g.SaveHiddenCells() ? g.NumHiddenColumns() : 0;
    // Rows end at CR LF, LF or CR: other programs here end them with LF, and a block they
    // copy is many rows, not one row of cells holding line breaks. The text is measured
    // before anything is pasted; its fields are then read one at a time, none kept.
    const TTabTextSize size = MeasureTabText(Text);
    const bool inserts = nav.ClipboardPasteAction() == paInsert;
    CheckPastedSize(size, ACol, h, g.ColCount(), nav.AllowClipboardColGrow(), g.RowCount());
    // Fields beyond the last column (without AllowClipboardColGrow) are counted, not stored.
    const int fieldsTaken = nav.AllowClipboardColGrow() ? std::numeric_limits<int>::max() : g.ColCount() + h - ACol;
    // One undo step, also when a move's clearing of its source joins it; a paste that
    // stores nothing spends no Undo.
    TUndoGroup step(g.UndoRedo());
    int result = 0;
    int maxCol = -1;
    int maxRow = -1;
    int i = ARow;
    // Rows go into records only (rows below end take none): a paste that grows the grid
    // inserts its rows above the footer rows, and one that reaches a grouped grid's summary
    // or next header stops there. A paste into the fixed rows writes them as it always did.
    const bool records = ARow >= g.FixedRows();
    int end = records ? RecordsEnd(g, ARow) : g.RowCount();
    // An inserting paste makes a record for every row of the text, blank ones too, in one
    // insertion in the nodes of the row above; where no record may open (a grouped grid's
    // header or summary row) it stores nothing.
    if (inserts && records && size.Rows > 0) {
        const int rows = static_cast<int>(std::min<std::size_t>(size.Rows, std::numeric_limits<int>::max()));
        end = RecordRowOpens(g, ARow) ? InsertRecordRowsRecorded(g, ARow, rows, false) + rows : std::min(end, ARow);
    }
    TTabTextReader reader(Text);
    std::string value;
    for (std::size_t row = 0; reader.NextRow(); ++row) {
        if (row > 0) {
            ++i;
            if (i == end && end == NormalRowsEnd(g) && nav.AllowClipboardRowGrow() && !inserts)
                end = AppendNormalRowRecorded(g) + 1;
        }
        g.ImportNotification(
            g.ExchangePart().PasteAll ? TExtStringGrid::isImportNewRow : TExtStringGrid::isImportSelRow, i);
        int j = ACol;
        int fields = 0;
        std::string_view field;
        while (fields < fieldsTaken && reader.NextField(field)) {
            ++fields;
            ++result;
            bool placed = false;
            if (j >= g.ColCount() + h && nav.AllowClipboardColGrow()) g.SetColCount(j + 1 - h);
            if (j < g.ColCount() + h && i < end && CellEditableForPaste(g, j, i)) {
                value.assign(field);
                bool allow = true;
                const bool wide = value.rfind("|\\", 0) == 0;
                if (wide) {
                    std::string decoded = DecodeUnicodeEscapes(value);
                    if (g.OnClipboardBeforePasteWideCell) g.OnClipboardBeforePasteWideCell(&g, j, i, decoded, allow);
                    value = EncodeUnicodeEscapes(decoded);
                } else if (g.OnClipboardBeforePasteCell) {
                    g.OnClipboardBeforePasteCell(&g, j, i, value, allow);
                }
                if (allow) {
                    placed = true;
                    g.StoreCellText(j, i, value);
                    maxCol = std::max(maxCol, j);
                    maxRow = std::max(maxRow, i);
                    if (wide && g.OnClipboardAfterPasteWideCell)
                        g.OnClipboardAfterPasteWideCell(&g, j, i, DecodeUnicodeEscapes(value));
                    if (!wide && g.OnClipboardAfterPasteCell) g.OnClipboardAfterPasteCell(&g, j, i, value);
                }
            }
            ++(placed ? OutStored : OutRefused);
            ++j;
        }
        const int unkept = static_cast<int>(reader.SkipFields());
        result += unkept;
        OutRefused += unkept;
        if (fields + unkept > 1) OutCols = fields + unkept;
    }
    OutRows = static_cast<int>(size.Rows);
    if (maxCol >= 0) {
        const rtl::TRect stored = rtl::Rect(ACol, ARow, maxCol, maxRow);
        g.MarkRowsModified(g.ClipTopLeft(), stored, g.ClipLastOp());
        g.CellsChanged(rtl::Rect(ACol, ARow, maxCol, maxRow));
    }
    return result;
}

// --- public pastes

void TExtGridClipboard::PasteFromClipboard()
{
    TExtStringGrid& g = Grid();
    g.ImportNotification(TExtStringGrid::isImportStart, -1);
    g.ExchangePart().PasteAll = true;
    int rows = 0;
    int cols = 0;
    PasteFromClipboardInternal(g.SaveStartCol(), g.SaveStartRow(), rows, cols);
    g.ImportNotification(TExtStringGrid::isImportDone, -1);
    g.ClipboardPasteDone();
    g.RecalcAllFooters();
}

// The paste and the smart fill that completes it over the selection are one undo step.
void TExtGridClipboard::PasteSelectionFromClipboard()
{
    TExtStringGrid& g = Grid();
    TUndoGroup step(g.UndoRedo());
    g.ImportNotification(TExtStringGrid::isImportStart, -1);
    g.ExchangePart().PasteAll = false;
    g.AdjustSelectionForMerge();
    const rtl::TRect sel = g.Selection();
    const int startCol = (g.Options() & ui::goRowSelect) ? g.FixedCols() : sel.Left;
    int rows = 0;
    int cols = 0;
    const int d = PasteFromClipboardInternal(startCol, sel.Top, rows, cols);
    if (!g.Navigation().AllowSmartClipboard()) {
        g.ClipboardPasteDone();
        g.ImportNotification(TExtStringGrid::isImportDone, -1);
        g.RecalcAllFooters();
        return;
    }
    const int e = (sel.Right - sel.Left + 1) * (sel.Bottom - sel.Top + 1);
    if (d >= e) {
        g.ImportNotification(TExtStringGrid::isImportDone, -1);
        return;
    }
    g.BeforePasteCells();
    if (d == 1 && e > 1) {
        SmartFillSingle(g, sel);
        g.AfterPasteCells();
    }
    if (d > 1 && (sel.Left == sel.Right || sel.Top == sel.Bottom) && SmartFillSeries(g, sel, d)) return;
    RepeatPasteOverSelection(g, sel, rows, cols);
    g.ImportNotification(TExtStringGrid::isImportDone, -1);
    g.CellsChanged(rtl::Rect(sel.Left, sel.Top, sel.Right, sel.Bottom));
    g.ClipboardPasteDone();
    g.RecalcAllFooters();
}

void TExtGridClipboard::SetSelectionAsText(const std::string& Value)
{
    TExtStringGrid& g = Grid();
    const rtl::TRect sel = g.Selection();
    CheckPastedSize(MeasureTabText(Value), sel.Left, 0, g.ColCount(), true, g.RowCount());
    // The rows are one undo step and go into records, as a paste's do: the grid grows by
    // rows above its footer rows, and a grouped grid's summary or next header ends them.
    TUndoGroup step(g.UndoRedo());
    const bool records = sel.Top >= g.FixedRows();
    int end = records ? RecordsEnd(g, sel.Top) : g.RowCount();
    int i = sel.Top;
    int maxCol = sel.Left;
    TTabTextReader reader(Value);
    std::string value;
    for (std::size_t row = 0; reader.NextRow(); ++row) {
        if (row > 0) {
            ++i;
            if (i == end && end == NormalRowsEnd(g)) end = AppendNormalRowRecorded(g) + 1;
        }
        if (i >= end) {
            --i;
            break;
        }
        int j = sel.Left;
        std::string_view field;
        while (reader.NextField(field)) {
            value.assign(field);
            if (value.rfind("|\\", 0) == 0) value = EncodeUnicodeEscapes(DecodeUnicodeEscapes(value));
            if (j >= g.ColCount()) g.SetColCount(j + 1);
            g.StoreCellText(j, i, value);
            maxCol = std::max(maxCol, j);
            ++j;
        }
    }
    g.CellsChanged(rtl::Rect(sel.Left, sel.Top, maxCol, i));
}

// --- a cell as a number

double TExtGridClipboard::CellToReal(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const std::string text = g.GetCellEx(ACol, ARow);
    if (text.empty()) return 0.0;
    const std::string number = ParseFinancialNumber(text);
    const char* begin = number.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (number.empty() || *end != '\0') {
        const long long pos = static_cast<long long>(end - begin) + 1;
        throw VIdoZovuVozir("Error at position: " + std::to_string(pos) + " in Cell [" + std::to_string(ACol) + ", " +
                            std::to_string(ARow) + "].");
    }
    return value;
}

}  // namespace grid
