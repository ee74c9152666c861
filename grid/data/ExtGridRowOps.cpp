// Inserting and removing whole rows of the string grid with their texts, cell objects, heights and row books.
#include <algorithm>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/GridCellsChanging.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/ExtGridUpdateScope.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/data/ExtGridQuietMoves.h"
#include "grid/foundation/FlagScope.h"
#include "grid/data/ExtGridSavedHeights.h"
#include "grid/data/ExtGridSortFilterPart.h"

namespace grid {

namespace {

// Restores a value when the scope ends, also when an exception leaves it.
template <typename T, typename Set>
class TRestore {
public:
    TRestore(T value, Set set) : FValue(std::move(value)), FSet(std::move(set)) {}
    ~TRestore() { FSet(FValue); }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T FValue;
    Set FSet;
};

}  // namespace

// --- block movers ---

void MoveSavedRowHeights(TExtStringGrid& Grid, int FromIndex, int Count, int ToIndex)
{
    if (Count <= 0 || FromIndex == ToIndex) return;
    TIntList& saved = Grid.SuppressRowSizes();
    const int from = Grid.RealRowIndex(FromIndex);
    const int to = Grid.RealRowIndex(ToIndex);
    CoverSavedRowHeights(Grid, std::max(from, to) + Count);
    saved.MoveBlock(from, Count, to);
}

void CoverSavedRowHeights(TExtStringGrid& Grid, int Count)
{
    TIntList& saved = Grid.SuppressRowSizes();
    if (saved.Count() < Count) saved.AppendEach(Count - saved.Count(), [&](int) { return Grid.DefaultRowHeight(); });
}

// Rows moved as a block (inserting, removing and moving rows) take their saved heights along.
void TExtStringGrid::RowsMoved(int FromIndex, int Count, int ToIndex)
{
    // The platform's move has closed only the text editor; the cells have not moved yet.
    if (SpecialEditorOpen()) AnnounceCellsChanging(*this, ccCells);
    TBaseGrid::RowsMoved(FromIndex, Count, ToIndex);
    if (SortFilterPart().SavedHeightsInUse) MoveSavedRowHeights(*this, FromIndex, Count, ToIndex);
}

// Hidden rows stored at or after FromReal move by Delta rows (up for a removal above them,
// down for an insertion).
void TExtStringGrid::ShiftHiddenRows(int FromReal, int Delta)
{
    if (NumHiddenRows() == 0) return;
    for (int i = 0; i < GridItemCount(); ++i) {
        TGridItem& item = GridItems(i);
        if (item.Idx() >= FromReal) item.SetIdx(item.Idx() + Delta);
    }
    ClearHiddenRowLookup();
}

// The rows leave the store as a block: each later row moves up with its texts, objects and
// height, and the vacated rows at the end are emptied (objects detached, not freed: the
// caller has freed or taken them).
void TExtStringGrid::CutRowBlock(int RowIndex, int RCount)
{
    TQuietMoves quiet(OnRowMoved);
    // The rows below move up, a floating footer's row with them: it is neither kept in place
    // as a user's drop onto it would be, nor carried to the new last row a second time.
    const TFlagScope rowMoversOwnFooterRow(ChromePart().FRowMoversOwnFooterRow);
    if (RowsMoveAsBlock()) {
        TStringGrid::DeleteRows(RowIndex, RCount);
        if (EnhRowColMove()) FColMoveFlg = true;
    } else {
        for (int i = 0; i < RCount; ++i) TStringGrid::DeleteRow(RowIndex);
    }
    SetRowCount(RowCount());
}

// Moving rows one by one runs the grid's row-move follow-up per row: the floating footer's
// last row keeps its cells and a synchronized grid moves its rows too. Without either, the
// whole block moves at once with the same result.
bool TExtStringGrid::RowsMoveAsBlock()
{
    const bool footerRow = FloatingFooter().Visible() && FloatingFooter().FooterStyle() == fsFixedLastRow;
    const bool syncedRows = SyncGrid().Grid() != nullptr && SyncGrid().MoveRow();
    return !footerRow && !syncedRows;
}

// Empty rows of the default height come in at RowIndex: they are appended, cleared of any
// cells kept beyond the old row count, and moved into place with everything below them.
void TExtStringGrid::OpenRowBlock(int RowIndex, int RCount)
{
    // The rows from RowIndex on move down, and the rows emptied at the end for the new ones
    // may be ones a recorded change names: the undo record ends if it names any of them. A
    // row appended below every recorded change keeps the record.
    RowOrderChanged(RowIndex);
    const int oldCount = RowCount();
    SetRowCountKeepingRows(oldCount + RCount);
    const int cols = std::max(TotalColCount(), SlotColExtent());
    // Only rows the store holds something in need clearing: those left behind by removals
    // (emptied whole) and the rows never written are passed over without a look at each cell.
    std::vector<int> filledRows;
    CellStore().ScanFilledRows(oldCount, RowCount() - 1, [&filledRows](int r) { filledRows.push_back(r); });
    for (int r : filledRows) {
        for (int c = 0; c < cols; ++c) {
            FreeCellProperties(c, r, c, r);
            if (!GetGridCell(c, r).empty()) SetGridCell(c, r, "");
        }
    }
    TQuietMoves quiet(OnRowMoved);
    // Moved one by one, the last row goes to RowIndex RCount times: the emptied rows land in
    // reverse order, which for empty rows of one height is the block moved as it stands.
    if (RowsMoveAsBlock()) {
        ui::TCustomGrid::MoveRows(oldCount, RowCount() - oldCount, RowIndex);
        if (EnhRowColMove() && oldCount != RowIndex) FColMoveFlg = true;
        return;
    }
    for (int i = 0; i < RCount; ++i) ui::TCustomGrid::MoveRow(RowCount() - 1, RowIndex);
}

// A property object records its own cell and repaints it when its look changes, so after
// rows move every object from From down is to learn its new row: the shift is recorded and
// each object applies it when asked. Without property objects there is nothing to tell.
void TExtStringGrid::RestampOwnerRows(int From, int Delta)
{
    if (!HasCellProps()) return;
    ShiftOwnerRows(std::max(From, 0), Delta);
}

// The row books (modified marks, enabled states, disjunct selection flags) are indexed by
// row: they open or close RCount entries at RowIndex wherever the list reaches that far.
void TExtStringGrid::ShiftRowBooks(int RowIndex, int RCount, bool Insert)
{
    if (Insert) {
        if (ShowModified().Enabled()) FModifiedRows.Open(RowIndex, RCount);
        FEnabledRows.Open(RowIndex, RCount);
        FRowSelect.Open(RowIndex, RCount);
        return;
    }
    if (ShowModified().Enabled()) FModifiedRows.Close(RowIndex, RCount);
    FEnabledRows.Close(RowIndex, RCount);
    FRowSelect.Close(RowIndex, RCount);
}

// Controls placed in cells keep their cell: those at or below FromRow move by Delta rows,
// the order of the list is kept.
void TExtStringGrid::ShiftCellControls(int FromRow, int Delta)
{
    TControlList& list = *FControlList;
    if (list.Count() == 0) return;
    struct Item {
        int X, Y;
        ui::TControl* Control;
    };
    std::vector<Item> items;
    for (int i = 0; i < list.Count(); ++i) {
        TControlItem* it = list.GetControl(i);
        // A control of a removed row has no cell any more: it is hidden and let go.
        if (Delta < 0 && it->Y() >= FromRow + Delta && it->Y() < FromRow) {
            if (it->Control() != nullptr) it->Control()->SetVisible(false);
            --FNumCellControls;
            continue;
        }
        items.push_back({it->X(), it->Y() >= FromRow ? it->Y() + Delta : it->Y(), it->Control()});
    }
    list.ClearControls();
    for (const Item& it : items) list.AddControl(it.X, it.Y, it.Control);
    CellControlsUpdate(false);
}

// --- the two row workers ---

// New rows are empty and of the default height; the rows below keep theirs. With a visible
// floating footer the footer row stays the grid's last row. Hidden rows keep their stored
// positions.
void TExtGridRowsColumns::InsertRowsInternal(int RowIndex, int RCount, bool UpdateCellControls)
{
    TExtStringGrid& g = Grid();
    if (RCount <= 0) return;
    const int leftCol = g.LeftCol();
    int limit = g.RowCount();
    if (g.FloatingFooter().Visible() && limit > 0) limit = g.RowCount() - 1;
    RowIndex = std::clamp(RowIndex, 0, limit);
    g.OpenRowBlock(RowIndex, RCount);
    if (g.Navigation().KeepHorizScroll()) g.SetLeftCol(leftCol);
    g.RestampOwnerRows(RowIndex, RCount);
    if (UpdateCellControls) g.ShiftCellControls(RowIndex, RCount);
    if (!g.HasState(rtl::csDestroying)) g.CellsChanged(rtl::Rect(0, RowIndex, g.ColCount() - 1, RowIndex + RCount));
}

// Deletes displayed rows by the platform grid's own row deletion: texts, objects and heights
// of the rows below move up; the property objects of the deleted rows are not freed here
// (removal frees them first, hiding has taken them into the hidden-row store).
void TExtGridRowsColumns::DeleteRowsInternal(int RowIndex, int RCount, bool UpdateControls)
{
    TExtStringGrid& g = Grid();
    if (RowIndex < 0 || RowIndex >= g.RowCount() || RCount <= 0) return;
    RCount = std::min(RCount, g.RowCount() - RowIndex);
    if (UpdateControls) {
        TControlList& list = *g.FControlList;
        for (int i = list.Count() - 1; i >= 0; --i) {
            TControlItem* it = list.GetControl(i);
            if (it->Y() < RowIndex || it->Y() >= RowIndex + RCount) continue;
            if (it->Control() != nullptr) it->Control()->SetVisible(false);
            list.RemoveControl(i);
        }
    }
    TRestore footers(g.FixedFooters(), [&g](int v) { g.SetFixedFooters(v); });
    g.SetFixedFooters(0);
    const int topRow = g.TopRow();
    const int curRow = g.Row();
    const bool rowSelect = (g.Options() & ui::goRowSelect) != 0;
    TRestore options(g.Options(), [&g](ui::TGridOptions v) { g.SetOptions(v); });
    {
        TUpdateScope update(g);
        bool allow = true;
        if (curRow == g.RowCount() - 1 && g.OnRowChanging) g.OnRowChanging(&g, curRow, curRow - RCount, allow);
        if (allow) {
            if (g.RowCount() - g.FixedRows() > 1 && rowSelect) g.SetOptions(g.Options() & ~ui::goRowSelect);
            if (UpdateControls) g.ShiftHiddenRows(RealRowIndex(RowIndex) + 1, -RCount);
            g.CutRowBlock(RowIndex, RCount);
            g.RestampOwnerRows(RowIndex + RCount, -RCount);
            if (UpdateControls) g.ShiftCellControls(RowIndex + RCount, -RCount);
            if (curRow < g.RowCount()) {
                SetRowEx(curRow);
                if (topRow < g.RowCount()) g.SetTopRow(topRow);
            } else if (g.RowCount() > g.FixedRows()) {
                SetRowEx(g.RowCount() - 1);
            }
        }
    }
    g.CellsChanged(rtl::Rect(0, RowIndex, g.ColCount() - 1, RowIndex + RCount));
    if (g.TopRow() >= g.RowCount() - 1 && g.RowCount() > g.FixedRows()) g.SetTopRow(g.RowCount() - 1);
}

// --- public row operations ---

void TExtGridRowsColumns::InsertRows(int RowIndex, int RCount, bool UpdateCellControls)
{
    TExtStringGrid& g = Grid();
    if (RCount <= 0) return;
    RowIndex = std::clamp(RowIndex, 0, g.RowCount());
    g.ShiftRowBooks(RowIndex, RCount, true);
    // Hidden rows stored at or below the new rows move down with their displayed neighbours;
    // kept where they were, they would come back above rows they stood below.
    g.ShiftHiddenRows(RealRowIndex(RowIndex), RCount);
    InsertRowsInternal(RowIndex, RCount, UpdateCellControls);
}

// A count reaching beyond the last row is cut to the rows that exist: removing more rows
// than there are would also drop rows before RowIndex that nobody asked to remove.
void TExtGridRowsColumns::RemoveRows(int RowIndex, int RCount)
{
    TExtStringGrid& g = Grid();
    if (RowIndex < 0 || RowIndex >= g.RowCount() || RCount < 1) return;
    RCount = std::min(RCount, g.RowCount() - RowIndex);
    if (g.FilterActive()) {
        // The real rows behind the displayed ones go, with the filter off for the while.
        const int real = RealRowIndex(RowIndex);
        TUpdateScope update(g);
        g.SetFilterActive(false);
        RemoveRows(DisplRowIndex(real), RCount);
        g.SetFilterActive(true);
        return;
    }
    g.HideInplaceEdit();
    g.ShiftCellControls(RowIndex + RCount, -RCount);
    const int cols = g.SlotColExtent();  // property objects sit only below it
    g.FreeCellProperties(0, RowIndex, cols - 1, RowIndex + RCount - 1);
    {
        TUpdateScope update(g);
        TRestore footers(g.FixedFooters(), [&g](int v) { g.SetFixedFooters(v); });
        TRestore lastRow(g.HideLastRow(), [&g](bool v) { g.SetHideLastRow(v); });
        const int topRow = g.TopRow();
        const int curRow = g.Row();
        g.ShiftHiddenRows(RealRowIndex(RowIndex) + 1, -RCount);
        g.ShiftRowBooks(RowIndex, RCount, false);
        g.CutRowBlock(RowIndex, RCount);
        g.RestampOwnerRows(RowIndex + RCount, -RCount);
        g.FMaxRowCount = std::max(g.RowCount(), g.FMaxRowCount - RCount);
        const int lastNormal = g.RowCount() - g.FixedFooters() - 1;
        if (curRow >= g.FixedRows() && curRow <= lastNormal) {
            SetRowEx(curRow);
            g.SetTopRow(std::min(topRow, g.RowCount() - 1));
        } else if (lastNormal >= g.FixedRows()) {
            SetRowEx(lastNormal);
        }
    }
    g.CellsChanged(rtl::Rect(0, RowIndex, g.ColCount() - 1, RowIndex + RCount));
    const int visible = g.VisibleRowCount();
    if (g.TopRow() >= g.RowCount() + g.FixedRows() - visible - 2 && g.RowCount() - visible - 1 > 0)
        g.SetTopRow(g.RowCount() + g.FixedRows() - visible - 2);
}

// Removal frees the property objects of every stored column of the rows, hidden columns
// included: an object left in a hidden column's cell would outlive its row unreferenced.
void TExtGridRowsColumns::DoRemoveRows(int ARow, int Count)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0 || ARow >= g.RowCount() || Count < 1) return;
    Count = std::min(Count, g.RowCount() - ARow);
    const int cols = g.SlotColExtent();  // property objects sit only below it
    g.FreeCellProperties(0, ARow, cols - 1, ARow + Count - 1);
    g.ShiftRowBooks(ARow, Count, false);
    DeleteRowsInternal(ARow, Count, true);
}

// Texts and cell objects move up; every row position keeps its height. The removed rows'
// property objects are not freed: callers such as row moving carry them elsewhere.
void TExtGridRowsColumns::RemoveRowsEx(int RowIndex, int RCount)
{
    TExtStringGrid& g = Grid();
    if (RowIndex < 0 || RowIndex >= g.RowCount() || RCount < 1) return;
    RCount = std::min(RCount, g.RowCount() - RowIndex);
    const int curRow = g.Row();
    const int topRow = g.TopRow();
    {
        TUpdateScope update(g);
        // The heights of the last RCount positions come in at RowIndex, so that the block cut
        // out below takes them to the end and every position keeps its height.
        g.MoveRowHeights(g.RowCount() - RCount, RCount, RowIndex);
        if (g.MouseActions().DisjunctRowSelect()) g.FRowSelect.Close(RowIndex, RCount);
        // The saved heights of suppressed rows stay with their positions too.
        TIntList& saved = *g.FSuppressRowSizes;
        const int realFrom = RealRowIndex(RowIndex);
        std::vector<int> savedBelow;
        if (g.SortFilterPart().SavedHeightsInUse)
            savedBelow.assign(saved.Values().begin() + std::min(realFrom, saved.Count()), saved.Values().end());
        g.CutRowBlock(RowIndex, RCount);
        const int restored = std::min(saved.Count(), realFrom + static_cast<int>(savedBelow.size()));
        for (int i = realFrom; i < restored; ++i) saved.SetItems(i, savedBelow[static_cast<std::size_t>(i - realFrom)]);
        g.RestampOwnerRows(RowIndex + RCount, -RCount);
        g.FMaxRowCount = std::max(g.RowCount(), g.FMaxRowCount - RCount);
        if (curRow < g.RowCount()) {
            SetRowEx(curRow);
            g.SetTopRow(std::min(topRow, g.RowCount() - 1));
        } else if (g.RowCount() > g.FixedRows()) {
            SetRowEx(g.FixedRows());
            g.SetTopRow(g.FixedRows());
        }
    }
    g.ShiftHiddenRows(RowIndex + RCount, -RCount);
    g.CellsChanged(rtl::Rect(0, RowIndex, g.ColCount() - 1, RowIndex + RCount));
}

void TExtGridRowsColumns::AddRow()
{
    TExtStringGrid& g = Grid();
    if (g.FloatingFooter().Visible()) {
        InsertRows(g.RowCount() - 1, 1, true);
        if (g.FloatingFooter().FooterStyle() == fsFixedLastRow)
            g.ClearRect(0, g.RowCount() - 2, g.ColCount() - 1, g.RowCount() - 2);
        return;
    }
    InsertRows(g.RowCount(), 1, true);
    g.ClearRect(0, g.RowCount() - 1, g.ColCount() - 1, g.RowCount() - 1);
}

// The listed rows leave the grid run by run, from the bottom up, so that each later row
// moves once per run above it rather than once per removed row. The removed rows' property
// objects are freed: they would otherwise be overwritten and lost to the grid.
void TExtGridRowsColumns::RemoveRowList(const TIntList& RowList)
{
    TExtStringGrid& g = Grid();
    std::vector<int> rows(RowList.Values());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&g](int r) { return r < 0 || r >= g.RowCount(); }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int cols = g.SlotColExtent();  // property objects sit only below it
    std::size_t end = rows.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] + 1 == rows[begin]) --begin;
        const int first = rows[begin];
        const int count = static_cast<int>(end - begin);
        g.FreeCellProperties(0, first, cols - 1, first + count - 1);
        g.ShiftRowBooks(first, count, false);
        g.CutRowBlock(first, count);
        g.RestampOwnerRows(first + count, -count);
        end = begin;
    }
}

// The platform row becomes Value (never a fixed row); a current column outside the grid
// first moves to the first normal column of that row.
void TExtGridRowsColumns::SetRowEx(int Value)
{
    TExtStringGrid& g = Grid();
    Value = std::max(Value, g.FixedRows());
    if (Value >= g.RowCount()) return;
    if (g.Col() >= g.ColCount()) g.MoveColRow(g.FixedCols(), Value, true, true);
    g.SetRow(Value);
}

// Exchanges the texts, property objects and heights of two rows across all stored columns.
void TExtGridRowsColumns::SortSwapRows(int ARow1, int ARow2)
{
    TExtStringGrid& g = Grid();
    if (ARow1 == ARow2) return;
    const int cols = g.TotalColCount();
    for (int c = 0; c < cols; ++c) {
        std::string text1 = g.ui::TStringGrid::Cells(c, ARow1);
        std::string text2 = g.ui::TStringGrid::Cells(c, ARow2);
        TCellProperties* props1 = g.GetCellPropsDirect(c, ARow1);
        TCellProperties* props2 = g.GetCellPropsDirect(c, ARow2);
        g.ui::TStringGrid::SetCells(c, ARow1, text2);
        g.ui::TStringGrid::SetCells(c, ARow2, text1);
        g.SetCellPropsDirect(c, ARow1, props2);
        g.SetCellPropsDirect(c, ARow2, props1);
        if (props2 != nullptr) props2->SetOwnerRow(ARow1);
        if (props1 != nullptr) props1->SetOwnerRow(ARow2);
    }
    const int height1 = g.RowHeights(ARow1);
    g.SetRowHeights(ARow1, g.RowHeights(ARow2));
    g.SetRowHeights(ARow2, height1);
    // A suppressed row's saved height goes with its height 0; a row past the saved list's end
    // has the default height saved.
    if (!g.SortFilterPart().SavedHeightsInUse) return;
    TIntList& saved = *g.FSuppressRowSizes;
    const int real1 = RealRowIndex(ARow1);
    const int real2 = RealRowIndex(ARow2);
    CoverSavedRowHeights(g, std::max(real1, real2) + 1);
    const int saved1 = saved.Items(real1);
    saved.SetItems(real1, saved.Items(real2));
    saved.SetItems(real2, saved1);
}

}  // namespace grid
