// The string grid's OLE drop target and drop source, drop-target registration and the start of a drag.
#include "grid/data/ExtGridDragDrop.h"

#include <algorithm>
#include <limits>
#include <filesystem>
#include <functional>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridNormalRows.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridAuxWindows.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/core/HeaderDragButton.h"
#include "grid/data/ExtGridBinStream.h"
#include "grid/data/ExtGridClipboard.h"
#include "grid/data/ExtGridRecordedRows.h"
#include "grid/foundation/TabText.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

constexpr int ArrowHalf = 5;

bool SelectsRows(TExtStringGrid& g) { return (g.Options() & ui::goRowSelect) != 0; }

// The comma-separated row heights of a block header.
std::vector<std::string> SplitHeights(const std::string& s)
{
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (;;) {
        std::size_t comma = s.find(',', pos);
        parts.push_back(s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
        if (comma == std::string::npos) return parts;
        pos = comma + 1;
    }
}

bool Contains(const rtl::TRect& R, int ACol, int ARow)
{
    return ACol >= R.Left && ACol <= R.Right && ARow >= R.Top && ARow <= R.Bottom;
}

// Empties the cells a move took from the rectangle, but for those a drop into this grid
// placed there (a block moved onto itself keeps what landed). Each cell is recorded for undo
// with its text and (unless clearing keeps property objects) its property object: Undo gives
// the source its texts, colours, boxes and comments back. The grid's clearing does the rest.
void ClearMovedCells(TExtStringGrid& g, const rtl::TRect& R)
{
    TGridDropTarget* own = g.DropTarget();
    const rtl::TRect dropped = own != nullptr ? own->DroppedCells() : rtl::TRect{-1, -1, -1, -1};
    const bool overlaps =
        R.Left <= dropped.Right && dropped.Left <= R.Right && R.Top <= dropped.Bottom && dropped.Top <= R.Bottom;
    TExtGridUndoRedo* undo = g.UndoRedo();
    const bool keepsProperties = g.ClearTextOnly() || g.NilObjects();
    for (int r = R.Top; r <= R.Bottom; ++r)
        for (int c = R.Left; c <= R.Right; ++c) {
            if (overlaps && Contains(dropped, c, r)) continue;
            const std::string old = g.GetGridCell(c, r);
            if (undo != nullptr && !keepsProperties && g.HasCellProperties(c, r))
                undo->RegisterCellStateChange(c, r, old, "", TUndoCellState::ForClearing(g, c, r));
            else if (undo != nullptr && !old.empty()) undo->RegisterChange(c, r, old, "");
            if (overlaps) g.ClearRecordedRect(c, r, c, r);
        }
    if (!overlaps) g.ClearRecordedRect(R.Left, R.Top, R.Right, R.Bottom);
}

// The texts of the grid's stored cells (hidden columns included) and its size.
class TGridTexts {
public:
    explicit TGridTexts(TExtStringGrid& g)
        : FColCount(g.ColCount()), FCols(g.ColCount() + g.NumHiddenColumns()), FRows(g.RowCount())
    {
        FTexts.reserve(static_cast<std::size_t>(FCols) * static_cast<std::size_t>(FRows));
        for (int r = 0; r < FRows; ++r)
            for (int c = 0; c < FCols; ++c) FTexts.push_back(g.GetGridCell(c, r));
    }
    int ColCount() const { return FColCount; }
    int Cols() const { return FCols; }
    int Rows() const { return FRows; }
    // "" outside the grid.
    const std::string& At(int c, int r) const
    {
        static const std::string none;
        if (c >= FCols || r >= FRows) return none;
        return FTexts[static_cast<std::size_t>(r) * static_cast<std::size_t>(FCols) + static_cast<std::size_t>(c)];
    }
    // Every stored cell emptied.
    void Clear(TExtStringGrid& g) const
    {
        for (int r = 0; r < FRows; ++r)
            for (int c = 0; c < FCols; ++c)
                if (!At(c, r).empty()) g.SetGridCell(c, r, "");
    }
    // The grid's size and texts as they were taken.
    void Restore(TExtStringGrid& g, int StoredCols) const
    {
        if (g.RowCount() != FRows) g.SetRowCount(FRows);
        if (g.ColCount() != FColCount) g.SetColCount(FColCount);
        for (int r = 0; r < FRows; ++r)
            for (int c = 0; c < std::max(FCols, StoredCols); ++c)
                if (g.GetGridCell(c, r) != At(c, r)) g.SetGridCell(c, r, At(c, r));
    }

private:
    int FColCount;
    int FCols;
    int FRows;
    std::vector<std::string> FTexts;
};

// The undo component stays off the grid while it is linked to nothing; the record it holds
// is kept, so that the changes it names are still its own afterwards.
class TUndoSetAside {
public:
    explicit TUndoSetAside(TExtStringGrid& g) : FGrid(g), FUndo(g.UndoRedo())
    {
        if (FUndo != nullptr) FGrid.SetUndoRedo(nullptr);
    }
    ~TUndoSetAside() { Relink(); }
    void Relink()
    {
        if (FUndo != nullptr && FGrid.UndoRedo() == nullptr) FGrid.SetUndoRedo(FUndo);
    }
    TUndoSetAside(const TUndoSetAside&) = delete;
    TUndoSetAside& operator=(const TUndoSetAside&) = delete;

private:
    TExtStringGrid& FGrid;
    TExtGridUndoRedo* FUndo;
};

// Loads a file with Load so that it replaces the grid's cells whole: the grid is emptied
// first (a load writes only the cells of its file), and a file the load refuses leaves the
// grid as it was. With an undo component the grid is taken back to what it held and the
// file's cells written again as recorded changes, one step: rows the file adds or takes
// away, and every cell it changes. The grid keeps its columns (a change of the column count
// has no undo), the file's cells replacing theirs and the rest emptied.
void ReplaceCellsByFile(TExtStringGrid& g, const std::function<void()>& Load)
{
    TExtGridUndoRedo* undo = g.UndoRedo();
    TUndoSetAside aside(g);
    const TGridTexts before(g);
    before.Clear(g);
    try {
        Load();
    } catch (...) {
        before.Restore(g, g.ColCount() + g.NumHiddenColumns());
        throw;
    }
    if (undo == nullptr) return;
    const TGridTexts after(g);
    before.Restore(g, after.Cols());
    aside.Relink();
    TUndoGroup step(undo);
    if (after.ColCount() > g.ColCount()) g.SetColCount(after.ColCount());
    if (after.Rows() > g.RowCount()) AppendRowsRecorded(g, after.Rows() - g.RowCount());
    const int cols = std::max(before.Cols(), after.Cols());
    const int rows = std::min(before.Rows(), after.Rows());
    for (int r = 0; r < after.Rows(); ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string& old = before.At(c, r);
            const std::string& now = after.At(c, r);
            if (old == now) continue;
            undo->RegisterChange(c, r, old, now);
            g.SetGridCell(c, r, now);
        }
    if (rows < before.Rows()) RemoveRowsRecorded(g, rows, before.Rows() - rows);
    g.CellsChanged(rtl::TRect{0, 0, g.ColCount() - 1, g.RowCount() - 1});
}

// Dropped whole rows as this grid stores them: the fields of each record come in real column
// order (as a grid drags its rows, and as other programs' rows are), a hidden column's among
// them; here a hidden column's cells are stored after the shown ones, so each field is put
// at its column's storage place. A grid that keeps no hidden cells takes the shown columns'
// fields only, and LeftOut tells that a record had more (the drop is then a copy). The text is
// read once, record by record: of a record only the fields that have a place here are kept,
// the rest counted, so that a record of millions of fields costs no more than the grid's width.
std::string RecordsInStorageOrder(TExtStringGrid& g, const std::string& Text, bool& LeftOut)
{
    LeftOut = false;
    if (g.NumHiddenColumns() == 0) return Text;
    const int places = g.ColCount() + (g.SaveHiddenCells() ? g.NumHiddenColumns() : 0);
    std::vector<std::size_t> realOf(static_cast<std::size_t>(std::max(places, 0)));
    std::size_t kept = 0;
    for (int p = 0; p < places; ++p) {
        realOf[static_cast<std::size_t>(p)] = static_cast<std::size_t>(g.RealColIndex(p));
        kept = std::max(kept, realOf[static_cast<std::size_t>(p)] + 1);
    }
    std::vector<std::string> fields;
    TTabTextReader reader(Text);
    std::string out;
    for (bool first = true; reader.NextRow(); first = false) {
        if (!first) out += "\r\n";
        std::size_t read = 0;
        std::string_view field;
        for (; read < kept && reader.NextField(field); ++read) {
            if (fields.size() <= read) fields.emplace_back();
            fields[read].assign(field);
        }
        const std::size_t size = read + reader.SkipFields();
        // A blank row stays blank: one empty field, spread over no other column.
        if (size == 1 && read == 1 && fields.front().empty()) continue;
        // Up to the last place a field of the record goes: a shorter record writes no cell
        // beyond its fields, as its text would.
        std::size_t count = 0;
        std::size_t taken = 0;
        for (std::size_t p = 0; p < realOf.size(); ++p)
            if (realOf[p] < size) {
                count = p + 1;
                ++taken;
            }
        LeftOut = LeftOut || taken < size;
        for (std::size_t p = 0; p < count; ++p) {
            if (p > 0) out += '\t';
            if (realOf[p] < size) out += QuoteTabField(fields[realOf[p]]);
        }
    }
    return out;
}

// The text's columns (at least one) and its rows beyond the first, as the paste reads them.
void TextDimensionsOf(const TTabTextSize& Size, int& ACols, int& ARows)
{
    constexpr std::size_t most = std::numeric_limits<int>::max();
    ACols = static_cast<int>(std::clamp<std::size_t>(Size.Columns, 1, most));
    ARows = static_cast<int>(std::clamp<std::size_t>(Size.Rows, 1, most)) - 1;
}

}  // namespace

// --- TGridDropTarget ---

void TGridDropTarget::TargetCell(rtl::TPoint pt, bool ColumnDrag, int& ACol, int& ARow, bool& Append)
{
    TExtStringGrid& g = *FGrid;
    g.ScreenToCell(pt, ACol, ARow);
    Append = false;
    const TDragDropSettings& dd = g.DragDropSettings();
    if (ColumnDrag || ARow != -1 || !dd.OleEntireRows() || !dd.OleAppendRows() || g.RowCount() == 0) return;
    rtl::TRect last = g.CellRect(g.FixedCols(), g.RowCount() - 1);
    if (rtl::IsRectEmpty(last)) return;
    if (g.ScreenToClient(pt).Y >= last.Bottom) {
        ACol = g.FixedCols();
        ARow = g.RowCount() - 1;
        Append = true;
    }
}

void TGridDropTarget::AutoScroll(rtl::TPoint pt, int ACol, int ARow)
{
    TExtStringGrid& g = *FGrid;
    if ((ARow == 0 && g.TopRow() > g.FixedRows()) ||
        (g.FixedRows() == 0 && g.TopRow() > 0 && g.ScreenToClient(pt).Y < 8)) {
        g.SetTopRow(g.TopRow() - 1);
    } else if (ARow == g.TopRow() + g.VisibleRowCount() && ARow < g.RowCount()) {
        g.SetTopRow(g.TopRow() + 1);
    }
    // Sideways at most once per tick of the grid's timer: an even count allows a step and
    // is made odd until the timer counts on.
    if (g.FTimerTicks % 2 != 0) return;
    ++g.FTimerTicks;
    if (ACol == 0 && g.LeftCol() > g.FixedCols()) {
        g.SetLeftCol(g.LeftCol() - 1);
    } else if (ACol == g.LeftCol() + g.VisibleColCount() && ACol < g.ColCount()) {
        g.SetLeftCol(g.LeftCol() + 1);
    }
}

void TGridDropTarget::ShowArrow(int Direction, int X, int Y)
{
    if (TArrowWindow* arrow = FGrid->ArrowWindow(static_cast<TArrowDirection>(Direction))) arrow->PlaceAt(X, Y);
}

void TGridDropTarget::HideArrows(bool Left, bool Up, bool Down)
{
    const std::pair<bool, TArrowDirection> which[] = {{Left, arrLeft}, {Up, arrUp}, {Down, arrDown}};
    for (auto [hide, d] : which) {
        TArrowWindow* arrow = FGrid->ArrowWindow(d);
        if (hide && arrow != nullptr) arrow->SetVisible(false);
    }
}

void TGridDropTarget::HideMoveButton()
{
    if (THeaderDragButton* b = FGrid->MoveButton()) b->SetVisible(false);
}

ui::HRESULT TGridDropTarget::DragEnter(ui::IDataObject* dataObj, ui::DWORD keyState, ui::POINTL pt, ui::DWORD& effect)
{
    const TDragDropSettings& dd = FGrid->DragDropSettings();
    AcceptText = dd.OleAcceptText();
    AcceptFiles = dd.OleAcceptFiles();
    AcceptURLs = dd.OleAcceptURLs();
    AcceptCols = dd.OleColumnDragDrop() || dd.OleColumnReorder();
    return TESGDropTarget::DragEnter(dataObj, keyState, pt, effect);
}

// The payload a drop delivers is chosen as the drop does: a URL, else a column, else a cell
// block before rich text (while rich text drops are on) and text, with dropped files
// delivered beside them. URLs, cell blocks, rich text and text all write cells, so a grid
// that takes no pasted text refuses them; a column (reordered, not written) and files (told
// to their handlers) are not refused here.
bool TGridDropTarget::RefusesPayload(TDropFormats Formats)
{
    bool writesCells = false;
    if (Formats & (dfURL | dfURI)) {
        writesCells = true;
    } else if ((Formats & (dfCol | dfFile)) == 0) {
        writesCells = (Formats & (dfGridCells | dfText)) != 0 || ((Formats & dfRTF) != 0 && RtfDropAccepted());
    }
    return writesCells && !FGrid->TakesPastedText();
}

ui::HRESULT TGridDropTarget::Drop(ui::IDataObject* dataObj, ui::DWORD keyState, ui::POINTL pt, ui::DWORD& effect)
{
    // The rich text of a grid drag is the text of one cell; the plain text beside it tells
    // how many cells were dragged, so that placing the rich text alone is not taken as a move.
    FDraggedText.clear();
    FHasDraggedText = false;
    if (dataObj != nullptr && Acceptable() && RtfDropAccepted()) {
        TEnumFormats formats(dataObj);
        if (formats.HasRTF() && !formats.HasURI() && !formats.HasCol() && !formats.HasGridCells() &&
            formats.HasText()) {
            FDraggedText = formats.Text();
            FHasDraggedText = true;
        }
    }
    return TESGDropTarget::Drop(dataObj, keyState, pt, effect);
}

void TGridDropTarget::DragMouseMove(rtl::TPoint pt, bool& Allow, TDropFormats DropFormats)
{
    TExtStringGrid& g = *FGrid;
    const TDragDropSettings& dd = g.DragDropSettings();
    const bool colDrag = (DropFormats & dfCol) != 0;
    int c = -1;
    int r = -1;
    bool append = false;
    TargetCell(pt, colDrag, c, r, append);
    Allow = c >= 0 && r >= 0;
    if (!colDrag && Allow) AutoScroll(pt, c, r);
    g.DragScrollOver(g.ScreenToClient(pt), false);
    if (!colDrag) {
        if (r < g.FixedRows() && !(g.RowCount() == 1 && g.FixedRowAlways())) Allow = false;
    } else {
        rtl::TRect lastCol = g.CellRect(g.ColCount() - 1, 0);
        if (c < 0 && !rtl::IsRectEmpty(lastCol) && g.ScreenToClient(pt).X >= lastCol.Right) {
            c = g.ColCount();
            r = 0;
            Allow = true;
        } else {
            Allow = Allow && c >= g.FixedCols() && r < g.FixedRows();
        }
    }
    const bool valid = c >= 0 && r >= 0;
    if (DropFormats & (dfFile | dfGridCells)) Allow = true;
    Allow = Allow && (valid || (DropFormats & dfFile) != 0);
    if ((DropFormats & (dfURL | dfURI)) && dd.OleAcceptURLs()) Allow = true;
    if (RefusesPayload(DropFormats)) Allow = false;
    if (!colDrag && (DropFormats & dfFile) == 0 && LandsOnFixedCell(c, r, append)) Allow = false;
    if (g.OnOleDragOver) g.OnOleDragOver(&g, r, c, Allow);

    // The marks sit on the cell's left line (column drags) or top line (rows), in screen
    // coordinates, centred on that line.
    if (Allow && colDrag) {
        rtl::TRect cell = c < g.ColCount() ? g.CellRect(c, 0) : g.CellRect(g.ColCount() - 1, 0);
        int x = c < g.ColCount() ? cell.Left : cell.Right;
        rtl::TPoint top = g.ClientToScreen({x, cell.Top});
        rtl::TPoint bottom = g.ClientToScreen({x, cell.Bottom});
        HideArrows(true, false, false);
        ShowArrow(arrDown, top.X - ArrowHalf, top.Y - 8);
        ShowArrow(arrUp, bottom.X - ArrowHalf, bottom.Y);
    } else if (Allow && valid) {
        int row = (r == 0 && g.FixedRowAlways()) ? 1 : r;
        int col = dd.OleEntireRows() ? g.FixedCols() : c;
        rtl::TRect cell = g.CellRect(col, row);
        int y = append ? cell.Bottom : cell.Top;
        rtl::TPoint p = g.ClientToScreen({cell.Left, y});
        HideArrows(false, true, true);
        ShowArrow(arrLeft, p.X - 10, p.Y - ArrowHalf);
    } else {
        HideArrows(true, true, true);
    }
}

bool TGridDropTarget::LandsOnFixedCell(int ACol, int ARow, bool Append)
{
    TExtStringGrid& g = *FGrid;
    const TDragDropSettings& dd = g.DragDropSettings();
    if (ACol < 0 || ARow < 0 || Append) return false;
    const bool rowLabel = ACol < g.FixedCols() && !dd.OleEntireRows() && !SelectsRows(g);
    const bool header = ARow < g.FixedRows() && !(g.RowCount() == 1 && g.FixedRowAlways());
    return rowLabel || header;
}

void TGridDropTarget::DragMouseLeave()
{
    HideArrows(true, true, true);
    FGrid->DragScrollOver({}, true);
}

int TGridDropTarget::RoomRow(int ARow, bool Append)
{
    TExtStringGrid& g = *FGrid;
    const int end = NormalRowsEnd(g);
    const int at = Append ? end : std::min(ARow, end);
    return RecordRowOpens(g, at) ? at : -1;
}

void TGridDropTarget::MakeRoom(int At, int Count, bool Append)
{
    TExtStringGrid& g = *FGrid;
    int top = g.TopRow();
    if (top > g.FixedRows()) ++top;
    InsertRecordRowsRecorded(g, At, Count, Append);
    g.SetTopRow(std::clamp(top, g.FixedRows(), std::max(g.FixedRows(), g.RowCount() - 1)));
}

void TGridDropTarget::DropText(rtl::TPoint pt, const std::string& s)
{
    TExtStringGrid& g = *FGrid;
    const TDragDropSettings& dd = g.DragDropSettings();
    const bool colDrag = (DropFormats() & dfCol) != 0;
    int c = -1;
    int r = -1;
    bool append = false;
    TargetCell(pt, colDrag, c, r, append);
    if (!colDrag && dd.OleEntireRows()) c = 0;
    // The text is measured once: its size places the drop and is what the paste's size check reads.
    const TTabTextSize size = MeasureTabText(s);
    int cols = 0;
    int rows = 0;
    TextDimensionsOf(size, cols, rows);
    if (SelectsRows(g)) c = dd.OleEntireRows() ? 0 : g.FixedCols();
    bool allow = true;
    if (g.OnOleDrop) g.OnOleDrop(&g, r, c, s, allow);
    if (r == 0 && g.RowCount() == 1 && g.FixedRowAlways()) r = 1;
    // Rows made for the text come in by the record rules; where no record may go in, the
    // text is not placed.
    const int at = dd.OleInsertRows() && r >= 0 ? RoomRow(r, append) : r;
    // A drop that lands on no cell places nothing (the text would go to row or column -1),
    // nor one on a row label or a column header; a grid that takes no pasted text gets no
    // rows made for the text either.
    if (allow && c >= 0 && at >= 0 && g.TakesPastedText() && !LandsOnFixedCell(c, r, append)) {
        // A text the paste refuses for its size is refused before rows are made for it.
        CheckPastedText(g, c, size);
        // The rows made for the text and the text placed are one undo step.
        TUndoGroup step(g.UndoRedo());
        rtl::TRect sel = g.DropSelection();
        // Rows made for the text above the source move it down; without them it stays.
        if (sel.Top >= at && dd.OleInsertRows()) {
            sel.Top += rows + 1;
            sel.Bottom += rows + 1;
            g.SetDropSelection(sel);
        }
        r = at;
        if (dd.OleInsertRows()) MakeRoom(r, rows + 1, append);
        int outRows = 0;
        int outCols = 0;
        int stored = 0;
        int refused = 0;
        bool leftOut = false;
        const std::string placed = dd.OleEntireRows() ? RecordsInStorageOrder(g, s, leftOut) : s;
        g.PasteText(c, r, placed, outRows, outCols, stored, refused);
        FDroppedCells = rtl::TRect{c, r, c + std::max(cols, 1) - 1, r + rows};
        if (stored > 0) DropTaken(refused == 0 && !leftOut);
        int left = std::max(c, g.FixedCols());
        int right = c + cols - (SelectsRows(g) ? g.FixedCols() : 1);
        right = std::clamp(right, left, g.ColCount() - 1);
        int bottom = std::min(r + rows, g.RowCount() - 1);
        if (left < g.ColCount() && r < g.RowCount()) g.SetSelection(rtl::TRect{left, r, right, bottom});
    }
    HideArrows(true, false, true);
    HideMoveButton();
    if (g.OnOleDropped) g.OnOleDropped(&g, g.Selection());
}

void TGridDropTarget::DropStream(rtl::TPoint pt, std::unique_ptr<rtl::TMemoryStream> ms)
{
    TExtStringGrid& g = *FGrid;
    TDragDropSettings& dd = g.DragDropSettings();
    int c = -1;
    int r = -1;
    bool append = false;
    TargetCell(pt, false, c, r, append);
    if (dd.OleEntireRows()) c = 0;
    // A grid that takes no pasted text keeps its cells and rows, and no block lands on a
    // row label or a column header.
    // Rows made for the block come in by the record rules; where no record may go in, the
    // block is not placed.
    const int at = dd.OleInsertRows() && r >= 0 ? RoomRow(r, append) : r;
    if (ms && c >= 0 && at >= 0 && g.TakesPastedText() && !LandsOnFixedCell(c, r, append)) {
        // The rows made for the block and its cells are one undo step.
        TUndoGroup step(g.UndoRedo());
        // The dropped block is read and checked whole before rows are made for it: a
        // corrupt block raises its read error with the grid unchanged.
        ms->SetPosition(0);
        TBinCellBlock block = ReadBinCellBlock(*ms);
        // Whole rows come with their records' columns in real order: each field goes under
        // its own column here, a hidden one's into that column.
        if (dd.OleEntireRows())
            for (TBinLoadedCell& cell : block.Cells)
                cell.Cell.Col = block.FirstCol + g.DisplColIndex(cell.Cell.Col - block.FirstCol);
        const TGridPropIO& header = block.Header;
        constexpr auto dropped = TExtGridExchange::TBinPlacement::Paste;
        g.CheckBinCellPlacement(rtl::TPoint{c, at}, block, dropped);
        if (at <= dd.SourceY() && dd.OleInsertRows()) dd.SetDeltaY(header.RowCount);
        r = at;
        if (dd.OleInsertRows()) MakeRoom(r, header.RowCount, append);
        // Cells that fall outside the grid are left out: the source of a move keeps them.
        const bool whole = g.PlaceBinCellBlock(rtl::TPoint{c, r}, block, dropped) == 0;
        FDroppedCells = rtl::TRect{c, r, c + header.ColCount - 1, r + header.RowCount - 1};
        if (dd.OleInsertRows()) {
            std::vector<std::string> heights = SplitHeights(header.RowHeights);
            for (std::size_t i = 0; i < heights.size(); ++i) {
                int h = 0;
                if (rtl::TryStrToInt(heights[i], h) && r + static_cast<int>(i) < g.RowCount())
                    g.SetRowHeights(r + static_cast<int>(i), h);
            }
        }
        DropTaken(whole);
    }
    HideArrows(true, false, true);
    HideMoveButton();
    if (g.OnOleDropped) g.OnOleDropped(&g, g.Selection());
}

void TGridDropTarget::DropCol(rtl::TPoint pt, int Col)
{
    TExtStringGrid& g = *FGrid;
    int c = -1;
    int r = -1;
    bool append = false;
    TargetCell(pt, true, c, r, append);
    if (c < 0) c = g.ColCount();
    HideArrows(false, true, true);
    HideMoveButton();
    // Only the grid's own header reorders its columns: another grid's column index names a
    // column of that grid. A column from elsewhere is told to OnOleDropCol, and taken only
    // when a handler is there to take it.
    const bool own = FOwnColumnDrag;
    if (own && g.DragDropSettings().OleColumnReorder()) {
        int target = std::min(c, g.ColCount() - 1);
        int from = g.DisplColIndex(Col);
        if (from != target && from >= 0 && from < g.ColCount() && target >= 0) g.MoveColumn(from, target);
        c = target;
    }
    if (g.OnOleDropCol) g.OnOleDropCol(&g, r, c, Col);
    if (own || g.OnOleDropCol) DropTaken();
}

void TGridDropTarget::DropCellText(rtl::TPoint pt, const std::string& s, bool IsURL)
{
    TExtStringGrid& g = *FGrid;
    int c = -1;
    int r = -1;
    bool append = false;
    TargetCell(pt, false, c, r, append);
    bool allow = true;
    if (IsURL) {
        if (g.OnOleDropURL) g.OnOleDropURL(&g, r, c, s, allow);
    } else if (g.OnOleDrop) {
        g.OnOleDrop(&g, r, c, s, allow);
    }
    // A grid that takes no pasted text keeps its cell, as it does for dropped text, and so
    // do a cell the user may not edit, a row label and a column header. The cell written is
    // one undo step.
    if (allow && c >= 0 && r >= 0 && g.TakesPastedText() && !LandsOnFixedCell(c, r, append) &&
        CellEditableForPaste(g, c, r)) {
        TUndoGroup step(g.UndoRedo());
        g.StoreCellText(c, r, s);
        g.CellsChanged(rtl::TRect{c, r, c, r});
        DropTaken(IsURL || DraggedOneCell());
    }
    HideArrows(true, false, true);
}

// Whether the plain text offered beside the dropped rich text holds a single cell (or there
// was none): only then did writing the rich text into one cell place all that was dragged.
bool TGridDropTarget::DraggedOneCell()
{
    if (!FHasDraggedText) return true;
    int cols = 0;
    int rows = 0;
    FGrid->TextDimensions(FDraggedText, cols, rows);
    return cols <= 1 && rows == 0;
}

void TGridDropTarget::DropRTF(rtl::TPoint pt, const std::string& s) { DropCellText(pt, s, false); }

void TGridDropTarget::DropURL(rtl::TPoint pt, const std::string& s) { DropCellText(pt, s, true); }

void TGridDropTarget::DropFiles(rtl::TPoint pt, const std::vector<std::string>& Files)
{
    TExtStringGrid& g = *FGrid;
    int c = -1;
    int r = -1;
    bool append = false;
    TargetCell(pt, false, c, r, append);
    if (Files.size() == 1) {
        const std::string& name = Files.front();
        bool allow = true;
        if (g.OnOleDropFile) g.OnOleDropFile(&g, r, c, name, allow);
        // The handler of the file took it, unless it refused.
        if (allow && g.OnOleDropFile) DropTaken();
        if (allow) LoadDroppedFile(name);
    } else if (Files.size() > 1) {
        bool allow = true;
        if (g.OnOleDropFiles) g.OnOleDropFiles(&g, r, c, Files, allow);
        if (allow && g.OnOleDropFiles) DropTaken();
    }
    HideArrows(true, false, true);
}

// A CSV file or a spreadsheet (.xls or .xlsx) replaces the grid's cells, once OnOleDrop
// (told the file name, at row and column -1) allows it. The kind is told by the name's
// extension alone: a folder name holding ".csv" or ".xls" does not make another file one.
// The file replaces the grid whole (no cell of the grid stays beside the file's), and with
// an undo component the drop is one undo step that gives the grid back.
void TGridDropTarget::LoadDroppedFile(const std::string& Name)
{
    TExtStringGrid& g = *FGrid;
    const std::string ext = rtl::UpperCase(std::filesystem::path(Name).extension().string());
    const bool csv = ext == ".CSV";
    const bool sheet = ext == ".XLS" || ext == ".XLSX";
    if (!csv && !sheet) return;
    bool allow = true;
    if (g.OnOleDrop) g.OnOleDrop(&g, -1, -1, Name, allow);
    if (!allow) return;
    ReplaceCellsByFile(g, [&] {
        if (csv) {
            g.LoadFromCSV(Name);
        } else {
            g.LoadFromXLS(Name);
        }
    });
    DropTaken();
}

// --- TGridDropSource ---

void TGridDropSource::CurrentEffect(ui::DWORD effect)
{
    if (effect == ui::DROPEFFECT_COPY || effect == ui::DROPEFFECT_MOVE) LastEffect = effect;
}

void TGridDropSource::QueryDrag()
{
    rtl::TPoint cursor;
    ui::GetCursorPos(cursor);
    if (FGrid->DragDropSettings().ShowCells()) {
        if (ui::TWinControl* form = FGrid->MoveForm())
            form->SetBounds(cursor.X + 4, cursor.Y + 4, form->Width(), form->Height());
        return;
    }
    THeaderDragButton* b = FGrid->MoveButton();
    if (b == nullptr) return;
    rtl::TPoint p = b->Parent() != nullptr ? b->Parent()->ScreenToClient(cursor) : cursor;
    b->SetBounds(p.X, p.Y - b->Height(), b->Width(), b->Height());
}

void TGridDropSource::DragDropStop()
{
    if (FGrid->DragDropSettings().ShowCells()) FGrid->SetMoveForm(nullptr);
}

// --- what the grid owns ---

TExtGridDragDrop::~TExtGridDragDrop()
{
    if (RegisteredWnd != 0) ui::RevokeDragDrop(RegisteredWnd);
}

void TExtStringGrid::EnsureDragDrop()
{
    if (FDragDrop) return;
    FDragDrop = std::make_unique<TExtGridDragDrop>(this);
    DragDropSettings().OnDropTargetChange = [this](bool active) {
        if (active) {
            RegisterOleDropTarget();
        } else {
            RevokeOleDropTarget();
        }
    };
}

TGridDropTarget* TExtGridExchange::DropTarget() const { return Grid().FDragDrop->DropTarget.get(); }

bool TExtGridExchange::DropTargetRegistered() const { return Grid().FDragDrop->RegisteredWnd != 0; }

void TExtGridExchange::RegisterOleDropTarget()
{
    TExtStringGrid& g = Grid();
    RevokeOleDropTarget();
    auto target = std::make_shared<TGridDropTarget>(&g);
    g.FDragDrop->DropTarget = target;
    if (!g.HandleAllocated()) return;
    if (ui::RegisterDragDrop(g.Handle(), target) == ui::S_OK) g.FDragDrop->RegisteredWnd = g.Handle();
}

void TExtGridExchange::RevokeOleDropTarget()
{
    TExtStringGrid& g = Grid();
    if (g.FDragDrop->RegisteredWnd != 0) ui::RevokeDragDrop(g.FDragDrop->RegisteredWnd);
    g.FDragDrop->RegisteredWnd = 0;
}

// The text's columns (at least one) and its rows beyond the first, as the paste reads them.
void TExtGridExchange::TextDimensions(const std::string& s, int& ACols, int& ARows)
{
    TextDimensionsOf(MeasureTabText(s), ACols, ARows);
}

rtl::TRect TExtGridExchange::DropSelection() const { return Grid().FDragDrop->DropSelection; }

void TExtGridExchange::SetDropSelection(const rtl::TRect& R) { Grid().FDragDrop->DropSelection = R; }

ui::TWinControl* TExtGridExchange::MoveForm() const { return Grid().FDragDrop->MoveForm.get(); }

void TExtGridExchange::SetMoveForm(std::unique_ptr<ui::TWinControl> AForm)
{
    Grid().FDragDrop->MoveForm = std::move(AForm);
}

bool TExtGridExchange::StartOleDrag(int ACol, int ARow, int X, int Y)
{
    TExtStringGrid& g = Grid();
    TDragDropSettings& dd = g.DragDropSettings();
    if (!dd.OleDropSource()) return false;
    const int realCol = g.RealColIndex(ACol);
    bool allow = true;
    if (dd.OleColumnsOnly() && ARow >= g.FixedRows()) {
        allow = false;
    } else if (g.OnOleDrag) {
        g.OnOleDrag(&g, ARow, realCol, g.Cells(ACol, ARow), allow);
    }
    if (!allow) return false;
    TGridDropSource source(&g);
    if (g.OnOleDragStart) g.OnOleDragStart(&g, ARow, realCol);
    const rtl::TPoint p = g.ClientToScreen({X, Y});
    ui::DWORD effect = ui::DROPEFFECT_NONE;
    const ui::DWORD allowed = ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE;

    if (ARow < g.FixedRows() && dd.OleColumnDragDrop()) {
        THeaderDragButton* button = g.MoveButton();
        if (!dd.ShowCells() && button != nullptr) {
            rtl::TPoint bp = button->Parent() != nullptr ? button->Parent()->ScreenToClient(p) : p;
            button->SetCaption(g.Cells(ACol, 0));
            button->SetBounds(bp.X, bp.Y, g.ColWidths(ACol), g.RowHeights(0));
            button->SetVisible(true);
            button->BringToFront();
        }
        TGridDropTarget* own = DropTarget();
        if (own != nullptr) own->SetOwnColumnDrag(true);
        ui::HRESULT result = ui::S_OK;
        try {
            result = StartOleColumnDrag(&source, realCol, allowed, effect);
        } catch (...) {
            if (own != nullptr) own->SetOwnColumnDrag(false);
            throw;
        }
        if (own != nullptr) own->SetOwnColumnDrag(false);
        if (result != ui::DRAGDROP_S_CANCEL && g.OnOleDragStop) g.OnOleDragStop(&g, static_cast<int>(effect));
        if (button != nullptr) button->SetVisible(false);
        for (TArrowDirection d : {arrUp, arrDown})
            if (TArrowWindow* a = g.ArrowWindow(d)) a->SetVisible(false);
        return true;
    }

    const rtl::TRect sel = g.Selection();
    const int top = std::min(sel.Top, sel.Bottom);
    const int bottom = std::max(sel.Top, sel.Bottom);
    const int left = std::min(sel.Left, sel.Right);
    const int right = std::max(sel.Left, sel.Right);
    SetDropSelection(sel);
    if (TGridDropTarget* own = DropTarget()) own->ForgetDroppedCells();
    dd.SetDeltaY(0);
    dd.SetSourceY(top);
    std::unique_ptr<rtl::TMemoryStream> stream;
    if (g.Navigation().AllowFmtClipboard()) {
        stream = std::make_unique<rtl::TMemoryStream>();
        // Whole rows go with every column of their records, hidden ones included, in real
        // order, as their text does: the move removes the rows whole.
        rtl::TRect r =
            dd.OleEntireRows() ? rtl::TRect{0, top, g.ColCount() - 1, bottom} : rtl::TRect{left, top, right, bottom};
        g.SaveRectToBinStream(r, *stream, dd.OleEntireRows());
    }
    {
        // A move is one undo step: a drop into this grid and the clearing of the source join
        // it (a drop into another grid is that grid's step, the clearing this grid's own).
        TUndoGroup move(g.UndoRedo());
        // The text carries whole rows with OleEntireRows, as the cell block does: a target that
        // places whole rows from column 0 would otherwise shift every cell one column left.
        ui::HRESULT result =
            StartOleTextDrag(&source, g.SelectedText(), g.Cells(ACol, ARow), effect, allowed, stream.get());
        if (result == ui::DRAGDROP_S_CANCEL) return true;
        if (effect == ui::DROPEFFECT_MOVE && !dd.OleCopyAlways()) {
            // Where the source rows are now: a text dropped into this grid above them moved the
            // drop selection down past the rows it inserted, a cell block reports the row delta.
            const rtl::TRect moved = DropSelection();
            const int dy = dd.DeltaY() + std::min(moved.Top, moved.Bottom) - top;
            if (dd.OleRemoveRows() && SelectsRows(g)) {
                if (g.MouseActions().DisjunctRowSelect()) {
                    g.RemoveSelectedRows();
                } else {
                    RemoveRowsRecorded(g, dy + top, bottom - top + 1);
                }
            } else if (g.MouseActions().DisjunctRowSelect()) {
                g.ClearSelection();
            } else {
                ClearMovedCells(g, rtl::TRect{left, dy + top, right, dy + bottom});
            }
        }
    }
    if (g.OnOleDragStop) g.OnOleDragStop(&g, static_cast<int>(effect));
    return true;
}

}  // namespace grid
