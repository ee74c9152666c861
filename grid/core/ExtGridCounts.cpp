// String grid row and column counts, the books kept in step with them, and the fixed row's height and fixed column's width.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/GridLists.h"

namespace grid {

namespace {

// The heights saved for suppressed rows are kept by real row. Rows the grid gains add their
// heights; when rows go, the slots past the last real row (hidden rows count) go with them,
// so a row added later never gets back the height of one removed before. Without a listener
// on the list, only the heights that stay are read and the slots past go at once.
void KeepSuppressedHeightsInStep(const TExtStringGrid& Grid, TIntList& Sizes, int OldRowCount)
{
    const int realRows = Grid.RowCount() + Grid.NumHiddenRows();
    if (Grid.RowCount() > OldRowCount) {
        int gained = Grid.RowCount() - OldRowCount;
        if (!Sizes.OnChange) gained = std::min(gained, std::max(0, realRows - Sizes.Count()));
        Sizes.AppendEach(gained, [&](int i) { return Grid.RowHeights(OldRowCount + i); });
    }
    Sizes.Truncate(realRows);
}

// Whether a hidden row stands at FirstReal or after it, without making records.
bool HidesRowsFrom(const TExtGridHiddenRows& Store, int FirstReal)
{
    bool any = false;
    Store.ForEachIdx([&](int idx) { any = any || idx >= FirstReal; });
    return any;
}

// The hidden rows from the real row FirstReal on leave the store with their cells and objects.
void DropHiddenRowsFrom(TExtGridHiddenRows& Store, int FirstReal)
{
    TGridItemArray& items = Store.Records();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].Idx() >= FirstReal) {
            TExtGridHiddenRows::FreeItemObjects(items[k]);
            continue;
        }
        if (kept != k) items[kept] = std::move(items[k]);
        ++kept;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

}  // namespace

// A lowered count removes the rows it cuts, those hidden among or after them too (with their
// cells): growing the grid again and showing every row brings none of them back. A hidden row
// between the last row kept and the first cut stays, as it stands above the cut. The row
// movers (hiding, showing, removing rows) change the count of rows they moved themselves, the
// hidden ones among them, and keep them all.
void TExtStringGrid::SetRowCount(int Value)
{
    int old = RowCount();
    if (Value >= 0 && Value < old && NumHiddenRows() > 0 && !ChromePart().FRowMoversOwnFooterRow) {
        const int firstCut = RealRowIndex(Value);
        if (HidesRowsFrom(*FHiddenRows, firstCut + 1)) {
            DropHiddenRowsFrom(*FHiddenRows, firstCut + 1);
            ClearHiddenRowLookup();
        }
    }
    TBaseGrid::SetRowCount(Value);
    FNormalRowCount = RowCount();
    FMaxRowCount = std::max(FMaxRowCount, RowCount());
    KeepSuppressedHeightsInStep(*this, *FSuppressRowSizes, old);
    if (FixedRowAlways() && RowCount() > FFixedRowsMin && TBaseGrid::FixedRows() != FFixedRowsMin)
        TBaseGrid::SetFixedRows(FFixedRowsMin);
    ChromePart().FooterRowCountChanged(old);
}

// The count is of the shown columns. A hidden column keeps its cells and its place among the
// columns: one beyond the last column the count keeps is removed with its cells, as the
// shown ones beyond it are; the others' storage moves to stay right after the shown columns,
// so that a column the count adds starts empty and never shows a hidden column's cells.
void TExtStringGrid::SetColCount(int Value)
{
    const int old = ColCount();
    Value = std::max(1, Value);
    if (NumHiddenColumns() > 0 && Value != old) {
        if (Value < old) {
            const int lastKept = RealColIndex(Value - 1);
            while (NumHiddenColumns() > 0 && FHidden->Real.back() > lastKept) RemoveCols(FHidden->Real.back(), 1);
        }
        HideInplaceEdit();
        const int kept = NumHiddenColumns();
        if (Value < old) {
            for (int k = 0; k < kept; ++k) MoveStoredColumn(old + k, Value + k);
        } else {
            for (int k = kept - 1; k >= 0; --k) MoveStoredColumn(old + k, Value + k);
        }
    }
    TBaseGrid::SetColCount(Value);
    FMaxColCount = std::max(FMaxColCount, ColCount());
    ResizeColumnBooks();
    for (int c = old; c < ColCount(); ++c) FSuppressColSizes->Add(ColWidths(c));
    if (FixedColAlways() && ColCount() > FFixedColsMin && TBaseGrid::FixedCols() != FFixedColsMin)
        TBaseGrid::SetFixedCols(FFixedColsMin);
    UpdateFooter();
}

void TExtStringGrid::ResizeColumnBooks()
{
    auto n = static_cast<std::size_t>(ColCount() + NumHiddenColumns());
    FHidden->VisibleCol.resize(n, true);
    FHidden->AllColWidths.resize(n, DefaultColWidth());
}

bool TExtGridRowsColumns::ColumnVisible(int ACol) const
{
    const TExtStringGrid& g = Grid();
    return ACol >= 0 && static_cast<std::size_t>(ACol) < g.FHidden->VisibleCol.size() && g.FHidden->VisibleCol[ACol];
}

// --- fixed row and column sizes

int TExtGridRowsColumns::FixedRowHeight() const { return Grid().RowCount() > 0 ? Grid().RowHeights(0) : 0; }

void TExtGridRowsColumns::SetFixedRowHeight(int v)
{
    TExtStringGrid& g = Grid();
    if (g.RowCount() > 0) g.SetRowHeights(0, v);
}

void TExtGridRowsColumns::SetFixedColWidth(int v)
{
    TExtStringGrid& g = Grid();
    if (g.ColCount() > 0) g.SetColWidths(0, v);
}

}  // namespace grid
