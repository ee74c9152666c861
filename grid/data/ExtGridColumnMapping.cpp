// String grid hidden columns: mapping between display and real columns and the storage beyond ColCount.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/core/GridLists.h"
#include "grid/data/ExtGridHiddenMerges.h"
#include "grid/data/ExtGridSortFilterPart.h"

namespace grid {

int TExtGridRowsColumns::NumHiddenColumns() const
{
    const TExtStringGrid& g = Grid();
    return g.FHidden != nullptr ? static_cast<int>(g.FHidden->Real.size()) : 0;
}

int TExtStringGrid::TotalColCount() const { return ColCount() + NumHiddenColumns(); }

bool TExtGridRowsColumns::IsHiddenColumn(int ACol) const
{
    const TExtStringGrid& g = Grid();
    return g.FHidden != nullptr && std::binary_search(g.FHidden->Real.begin(), g.FHidden->Real.end(), ACol);
}

// Column convention of the grid: cells (texts, property objects, graphics, merges) are
// stored in display order. Displayed column d (0 <= d < ColCount) is stored at index d; the
// k-th hidden column in real order is stored at ColCount + k. So a displayed index is the
// index to read and write cells with, as it stands; a real index (the column's place with
// nothing hidden) must go through DisplColIndex first. RealColIndex is only for handing a
// column to the user: events, column lists kept by real column, hidden-row records.

// Display (storage) position -> real column. Positions at or beyond ColCount are the
// storage of the hidden columns.
int TExtStringGrid::RealColIndex(int ACol)
{
    if (NumHiddenColumns() == 0 || ACol < 0) return ACol;
    if (ACol >= ColCount()) {
        auto k = static_cast<std::size_t>(ACol - ColCount());
        return k < FHidden->Real.size() ? FHidden->Real[k] : ACol;
    }
    int real = ACol;
    for (int h : FHidden->Real) {
        if (h > real) break;
        ++real;
    }
    return real;
}

// Real column -> display position; a hidden column gives its storage position.
int TExtStringGrid::DisplColIndex(int ACol)
{
    if (NumHiddenColumns() == 0 || ACol < 0) return ACol;
    const auto& hidden = FHidden->Real;
    auto it = std::lower_bound(hidden.begin(), hidden.end(), ACol);
    int before = static_cast<int>(it - hidden.begin());
    if (it != hidden.end() && *it == ACol) return ColCount() + before;
    return ACol - before;
}

// Moves the cells of a storage column (texts and slots) without telling the platform
// grid's column-move event: hiding is not a move the user made.
void TExtStringGrid::MoveStoredColumn(int from, int to)
{
    if (from == to) return;
    NoteSlotCol(std::max(from, to));
    auto saved = std::move(OnColumnMoved);
    OnColumnMoved = nullptr;
    TStringGrid::ColumnMoved(from, to);
    OnColumnMoved = std::move(saved);
}

void TExtGridRowsColumns::HideColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ACol >= g.TotalColCount() || IsHiddenColumn(ACol) || g.ColCount() <= 1) return;
    g.HideInplaceEdit();
    int d = g.DisplColIndex(ACol);
    const THiddenMergePlan merges = PlanMergesForHide(g, d);
    // Every displayed column from d on shows another column's cells now, the last one too
    // (its storage stays where it is and becomes the hidden column's).
    g.ColumnOrderChanged(d);
    auto& hidden = g.FHidden->Real;
    auto pos = std::lower_bound(hidden.begin(), hidden.end(), ACol);
    int k = static_cast<int>(pos - hidden.begin());
    int width = g.ColWidths(d);
    for (int c = d; c < g.ColCount() - 1; ++c) g.SetColWidths(c, g.ColWidths(c + 1));
    g.MoveStoredColumn(d, g.ColCount() - 1 + k);
    g.FHidden->Widths.insert(g.FHidden->Widths.begin() + k, width);
    hidden.insert(pos, ACol);
    g.TBaseGrid::SetColCount(g.ColCount() - 1);
    if (static_cast<std::size_t>(ACol) < g.FHidden->VisibleCol.size()) g.FHidden->VisibleCol[ACol] = false;
    ApplyHiddenMergePlan(g, merges);
    g.Invalidate();
}

void TExtGridRowsColumns::UnHideColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    auto& hidden = g.FHidden->Real;
    auto pos = std::lower_bound(hidden.begin(), hidden.end(), ACol);
    if (pos == hidden.end() || *pos != ACol) return;
    int k = static_cast<int>(pos - hidden.begin());
    int d = ACol - k;
    const THiddenMergePlan merges = PlanMergesForShow(g, ACol);
    g.ColumnOrderChanged(d);
    int width = g.FHidden->Widths[k];
    g.MoveStoredColumn(g.ColCount() + k, d);
    hidden.erase(pos);
    g.FHidden->Widths.erase(g.FHidden->Widths.begin() + k);
    g.TBaseGrid::SetColCount(g.ColCount() + 1);
    for (int c = g.ColCount() - 1; c > d; --c) g.SetColWidths(c, g.ColWidths(c - 1));
    g.SetColWidths(d, width);
    if (static_cast<std::size_t>(ACol) < g.FHidden->VisibleCol.size()) g.FHidden->VisibleCol[ACol] = true;
    ApplyHiddenMergePlan(g, merges);
    g.Invalidate();
}

void TExtGridRowsColumns::UnHideColumnsAll()
{
    while (NumHiddenColumns() > 0) UnHideColumn(Grid().FHidden->Real.front());
}

void TExtGridRowsColumns::HideColumns(int FromCol, int ToCol)
{
    for (int c = FromCol; c <= ToCol; ++c) HideColumn(c);
}

void TExtGridRowsColumns::UnHideColumns(int FromCol, int ToCol)
{
    for (int c = FromCol; c <= ToCol; ++c) UnHideColumn(c);
}

TIntList& TExtGridFilterSearch::IgnoreColumns() { return Grid().SortFilterPart().IgnoreColumns; }

bool TExtGridRowsColumns::IsIgnoredColumn(int ACol) const
{
    return Grid().SortFilterPart().IgnoreColumns.IndexOf(ACol) >= 0;
}

// Every suppressed column gets its saved width back; then the saved widths are the current.
void TExtGridRowsColumns::UnSuppressAllColumns()
{
    TExtStringGrid& g = Grid();
    for (int c = 0; c < g.ColCount() && c < g.FSuppressColSizes->Count(); ++c)
        if ((*g.FSuppressColSizes)[c] > 0 && g.ColWidths(c) == 0) g.SetColWidths(c, (*g.FSuppressColSizes)[c]);
    g.FSuppressColSizes->Clear();
    for (int c = 0; c < g.ColCount(); ++c) g.FSuppressColSizes->Add(g.ColWidths(c));
}

void TExtGridRowsColumns::SuppressColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    int width = g.ColWidths(ACol);
    if (width <= 0) return;
    while (g.FSuppressColSizes->Count() <= ACol) g.FSuppressColSizes->Add(g.DefaultColWidth());
    g.FSuppressColSizes->SetInteger(ACol, width);
    g.SetColWidths(ACol, 0);
}

void TExtGridRowsColumns::UnSuppressColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ACol >= g.ColCount() || ACol >= g.FSuppressColSizes->Count()) return;
    g.SetColWidths(ACol, (*g.FSuppressColSizes)[ACol]);
}

bool TExtGridRowsColumns::IsSuppressedColumn(int ACol) const { return Grid().ColWidths(ACol) == 0; }

void TExtGridRowsColumns::SetColumnOrder()
{
    TExtStringGrid& g = Grid();
    g.FColumnOrder->Clear();
    for (int c = 0; c < g.ColCount(); ++c) g.FColumnOrder->Add(c);
    g.FSuppressColSizes->Clear();
    for (int c = 0; c < g.ColCount(); ++c) g.FSuppressColSizes->Add(g.ColWidths(c));
}

}  // namespace grid
