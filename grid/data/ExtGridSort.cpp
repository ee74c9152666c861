// Sorting the string grid's rows: by a column, by the sort index list, within node groups, undoing sorts, click sort.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/data/ExtGridSortCompare.h"
#include "grid/data/ExtGridSavedHeights.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/data/ExtGridSortPartition.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Clock.h"

namespace grid {

namespace {

// The release hits the sort row: released and pressed in that row, or in a vertically
// merged header cell whose rows include the sort row.
bool IsSortRowRelease(TExtStringGrid& grid, int ACol, int ARow, int PressRow)
{
    const int sortRow = grid.SortSettings().Row();
    if (sortRow == ARow && PressRow == ARow) return true;
    if (PressRow != ARow || !grid.IsYMergedCell(ACol, ARow)) return false;
    const rtl::TPoint base = grid.BaseCell(ACol, ARow);
    const rtl::TPoint span = grid.CellSpan(ACol, ARow);
    return sortRow >= base.Y && sortRow <= base.Y + span.Y;
}

}  // namespace

// What a sort saves before it runs and brings back afterwards, also when it raises.
struct TExtGridSortFilterPart::TSortRun {
    TExtStringGrid& Grid;
    int TopRow;
    std::vector<std::pair<std::string, TCellProperties*>> Column0;
    bool Column0Saved = false;

    explicit TSortRun(TExtStringGrid& grid) : Grid(grid), TopRow(grid.TopRow())
    {
        // With NormalCellsOnly the first (fixed) column keeps its place: row numbers stay.
        if (Grid.SortSettings().NormalCellsOnly() && Grid.FixedCols() > 0) {
            Column0.reserve(static_cast<std::size_t>(Grid.RowCount()));
            for (int r = 0; r < Grid.RowCount(); ++r)
                Column0.emplace_back(Grid.CellText(0, r), Grid.GetCellPropsDirect(0, r));
            Column0Saved = true;
        }
        Grid.BeginUpdate();
    }
    ~TSortRun()
    {
        if (Column0Saved) {
            const int rows = std::min(Grid.RowCount(), static_cast<int>(Column0.size()));
            for (int r = 0; r < rows; ++r) {
                Grid.ui::TStringGrid::SetCells(0, r, Column0[static_cast<std::size_t>(r)].first);
                TCellProperties* props = Column0[static_cast<std::size_t>(r)].second;
                Grid.SetCellPropsDirect(0, r, props);
                if (props != nullptr) props->SetOwnerRow(r);
            }
        }
        if (Grid.Navigation().KeepScrollOnSort()) Grid.SetTopRow(TopRow);
        Grid.EndUpdate();
    }
    TSortRun(const TSortRun&) = delete;
    TSortRun& operator=(const TSortRun&) = delete;
};

// ---------------------------------------------------------------- public sorts

void TExtGridSorting::Sort(int Column, TSortDirection Direction)
{
    TExtStringGrid& grid = Grid();
    grid.SortSettings().SetColumn(Column);
    grid.SortSettings().SetDirection(Direction);
    QSort();
    if (grid.FNumCellControls > 0) grid.CellControlsUpdate(true);
}

void TExtGridSorting::SortByColumn(int Col)
{
    if (Grid().RowCount() <= 1) return;
    Grid().SortSettings().SetColumn(Col);
    QSort();
}

void TExtGridSorting::QSort()
{
    if (Grid().SortSettings().Column() < 0) return;
    Grid().SortFilterPart().RunGridSort(false, false);
}

void TExtGridSorting::QSortIndexed()
{
    if (Grid().SortIndexes().Count() == 0) throw VIdoZovuVozir("No indexes specified for indexed sort");
    Grid().SortFilterPart().RunGridSort(true, false);
}

void TExtGridSorting::QSortGroup() { Grid().SortFilterPart().RunGridSort(false, true); }

void TExtGridSorting::QSortGroupIndexed() { Grid().SortFilterPart().RunGridSort(true, true); }

// Sorts the normal rows (or the node groups) and keeps the focus either on the same row
// index or, with MoveRowOnSort, on the row whose data had the focus.
void TExtGridSortFilterPart::RunGridSort(bool Indexed, bool Group)
{
    if (SortCrossRefs.Count() != Grid.RowCount()) Grid.InitSortXRef();
    if (!Indexed && !Group) Grid.SortIndexes().Clear();
    const int oldRow = Grid.Row();
    const bool moveRow = Grid.Navigation().MoveRowOnSort();
    const bool disjunct = Grid.MouseActions().DisjunctRowSelect();
    {
        TSortRun run(Grid);
        SortRow = oldRow;
        if (Group) SortGroupRows(Indexed);
        else
            SortRange(Grid.SortSettings().Column(), Grid.FixedRows(), Grid.RowCount() - Grid.FixedFooters() - 1,
                      Indexed);
    }
    const bool normalRow = oldRow >= Grid.FixedRows() && oldRow < Grid.RowCount() - Grid.FixedFooters();
    if (moveRow && (Indexed || Group || !disjunct)) {
        const int sortRow = SortRow;
        if (sortRow != oldRow && sortRow >= 0 && sortRow < Grid.RowCount()) {
            Grid.SetRow(sortRow);
            if (Grid.OnRowChanging && !Indexed) {
                bool allow = true;
                Grid.OnRowChanging(&Grid, oldRow, sortRow, allow);
            }
        }
    } else if (normalRow && !disjunct && Grid.Row() != oldRow) {
        Grid.SetRow(oldRow);
    }
    if (!Indexed && !Group && !moveRow && Grid.OnRowChanged) Grid.OnRowChanged(&Grid, oldRow, Grid.Row());
}

void TExtGridSorting::QuickSort(int Col, int Left, int Right)
{
    Grid().SortFilterPart().SortRange(Col, Left, Right, false);
}

void TExtGridSorting::QuickSortIndexed(int Left, int Right)
{
    Grid().SortFilterPart().SortRange(-1, Left, Right, true);
}

// Sorts the rows Left..Right through a list of row numbers, then moves the rows once.
void TExtGridSortFilterPart::SortRange(int Col, int Left, int Right, bool Indexed)
{
    Left = std::max(Left, 0);
    Right = std::min(Right, Grid.RowCount() - 1);
    if (Left >= Right) return;
    std::vector<int> order(static_cast<std::size_t>(Right - Left + 1));
    std::iota(order.begin(), order.end(), Left);
    {
        // No row moves while the order is worked out, so the sort column is read only once.
        const int keyCol = Indexed ? (Grid.SortIndexes().Count() > 0 ? Grid.SortIndexes()[0] & 0x7FFFFFFF : -1) : Col;
        TSortKeyCacheScope cache(Grid, keyCol, Left, Right);
        SortOrder(order, Col, Left, Right, Indexed);
    }
    ApplyRowOrder(order, Left, Indexed ? SingleColumnSortColumn() : Col);
}

void TExtGridSortFilterPart::SortOrder(std::vector<int>& order, int Col, int Left, int Right, bool Indexed)
{
    if (Indexed) {
        if (SortOrderByIndexKeys(order, Left, Right)) return;
        HoareSortEntries(order, Left, Left, Right, 1, true,
                         [&grid = Grid](int a, int b) { return grid.CompareRowsIndexed(0, a, b); });
    } else {
        const int direction = Grid.SortSettings().Direction() == sdDescending ? -1 : 1;
        SortDir = direction;
        if (SortOrderByKeys(order, Col, Left, Right)) return;
        HoareSortEntries(order, Left, Left, Right, direction, false,
                         [&grid = Grid, Col](int a, int b) { return grid.CompareRowsFull(Col, a, b); });
    }
}

// Moves the rows into the sorted order: position Left + k receives the row Order[k]. The
// grid itself moves every column once in bulk; a descendant (which may override
// SortSwapRows) and the single-column mode get at most one exchange per row, following each
// cycle of the permutation.
void TExtGridSortFilterPart::ApplyRowOrder(const std::vector<int>& Order, int Left, int SortColumn)
{
    const int right = Left + static_cast<int>(Order.size()) - 1;
    const int xrefs = SortCrossRefs.Count();
    if (typeid(Grid) == typeid(TExtStringGrid) && !Grid.SortSettings().SingleColumn() &&
        (xrefs == 0 || xrefs > right)) {
        PermuteRowsInBulk(Order, Left);
        return;
    }
    const int n = static_cast<int>(Order.size());
    std::vector<int> rowAt(static_cast<std::size_t>(n));  // original row now standing at position k
    std::vector<int> posOf(static_cast<std::size_t>(n));  // position of original row Left + i
    std::iota(rowAt.begin(), rowAt.end(), Left);
    std::iota(posOf.begin(), posOf.end(), Left);
    for (int k = 0; k < n; ++k) {
        const int wanted = Order[static_cast<std::size_t>(k)];
        const int from = posOf[static_cast<std::size_t>(wanted - Left)];
        const int to = Left + k;
        if (from == to) continue;
        SortExchangeRows(to, from, SortColumn);
        const int displaced = rowAt[static_cast<std::size_t>(k)];
        rowAt[static_cast<std::size_t>(from - Left)] = displaced;
        posOf[static_cast<std::size_t>(displaced - Left)] = from;
        rowAt[static_cast<std::size_t>(k)] = wanted;
        posOf[static_cast<std::size_t>(wanted - Left)] = to;
    }
}

namespace {

// New entry k of a per-row list is the old entry Order[k] (0 beyond the list's end).
template <typename Get, typename Set>
void PermuteEntries(const std::vector<int>& order, int left, int count, Get get, Set set)
{
    std::vector<int> old(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) old[k] = order[k] < count ? get(order[k]) : 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int row = left + static_cast<int>(k);
        if (row < count || old[k] != 0) set(row, old[k]);
    }
}

// A suppressed row's saved height goes with its height 0. The saved heights are kept by real
// row; a row past the list's end has the default height saved.
void PermuteSavedHeights(TExtStringGrid& grid, TIntList& saved, const std::vector<int>& order, int left)
{
    const std::size_t n = order.size();
    if (n == 0) return;
    std::vector<int> reals(n);
    for (std::size_t i = 0; i < n; ++i) reals[i] = grid.RealRowIndex(left + static_cast<int>(i));
    const int last = *std::max_element(reals.begin(), reals.end());
    CoverSavedRowHeights(grid, last + 1);
    std::vector<int> moved(n);
    for (std::size_t k = 0; k < n; ++k) moved[k] = saved[reals[static_cast<std::size_t>(order[k] - left)]];
    for (std::size_t k = 0; k < n; ++k) saved.SetItems(reals[k], moved[k]);
}

}  // namespace

// Carries everything an exchange of rows carries (texts and property objects of every
// stored column, heights, cross-reference, row flags, the focused row's data), for a whole
// permutation at once.
void TExtGridSortFilterPart::PermuteRowsInBulk(const std::vector<int>& Order, int Left)
{
    const std::size_t n = Order.size();
    // A cycle of length m of the permutation takes m - 1 exchanges.
    int exchanges = 0;
    {
        std::vector<bool> seen(n, false);
        for (std::size_t k = 0; k < n; ++k) {
            if (seen[k]) continue;
            for (std::size_t j = k; !seen[j]; j = static_cast<std::size_t>(Order[j] - Left)) {
                seen[j] = true;
                ++exchanges;
            }
            --exchanges;
        }
    }
    if (exchanges == 0) return;
    Swaps += exchanges;
    // Rows that change places end the undo record also where the cells are copied column by
    // column rather than moved in the cell store.
    Grid.RowOrderChanged();
    const int cols = Grid.TotalColCount();
    if (Grid.CellStore().MappedCols() <= cols) {
        // Every stored cell lies in a column the sort carries: the store moves whole rows,
        // and the property objects of the moved rows learn their new row.
        Grid.PermuteRowCells(Left, Order);
        if (Grid.HasCellProps()) {
            const int right = Left + static_cast<int>(n) - 1;
            const auto noteRow = [&](int row, const std::string&, rtl::TObject* object) {
                if (object != nullptr && Order[static_cast<std::size_t>(row - Left)] != row)
                    static_cast<TCellProperties*>(object)->SetOwnerRow(row);
            };
            for (int c = 0; c < cols; ++c) Grid.ScanColumnCells(c, Left, right, noteRow);
        }
    } else {
        PermuteColumnsOneByOne(Order, Left, cols);
    }
    PermuteRowState(Order, Left);
}

// Each column is read and written in row order (the cells of neighbouring rows lie
// together); only the snapshot is read in the permuted order.
void TExtGridSortFilterPart::PermuteColumnsOneByOne(const std::vector<int>& Order, int Left, int cols)
{
    const std::size_t n = Order.size();
    std::vector<std::string> texts(n);
    std::vector<TCellProperties*> props(n);
    for (int c = 0; c < cols; ++c) {
        for (std::size_t i = 0; i < n; ++i) {
            const int row = Left + static_cast<int>(i);
            texts[i] = Grid.CellText(c, row);
            props[i] = Grid.GetCellPropsDirect(c, row);
        }
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t from = static_cast<std::size_t>(Order[k] - Left);
            if (from == k) continue;
            const int row = Left + static_cast<int>(k);
            if (texts[from] != texts[k]) Grid.ui::TStringGrid::SetCells(c, row, texts[from]);
            if (props[from] != props[k]) {
                Grid.SetCellPropsDirect(c, row, props[from]);
                if (props[from] != nullptr) props[from]->SetOwnerRow(row);
            }
        }
    }
}

// Row heights, the cross-reference, the row flags and the focused row follow the rows.
void TExtGridSortFilterPart::PermuteRowState(const std::vector<int>& Order, int Left)
{
    const std::size_t n = Order.size();
    std::vector<int> heights(n);
    for (std::size_t i = 0; i < n; ++i) heights[i] = Grid.RowHeights(Left + static_cast<int>(i));
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t from = static_cast<std::size_t>(Order[k] - Left);
        if (heights[from] != heights[k]) Grid.SetRowHeights(Left + static_cast<int>(k), heights[from]);
    }
    if (SavedHeightsInUse) PermuteSavedHeights(Grid, Grid.SuppressRowSizes(), Order, Left);

    auto permuteList = [&](TIntList& list) {
        if (list.Count() <= Left) return;
        PermuteEntries(
            Order, Left, list.Count(), [&list](int r) { return list[r]; },
            [&list](int r, int v) {
                while (list.Count() <= r) list.Add(0);
                list.SetItems(r, v);
            });
    };
    permuteList(SortCrossRefs);
    Grid.FEnabledRows.Permute(Order, Left);
    if (Grid.MouseActions().DisjunctRowSelect() && Grid.Navigation().MoveRowOnSort())
        Grid.FRowSelect.Permute(Order, Left);
    if (Grid.ShowModified().Enabled()) Grid.FModifiedRows.Permute(Order, Left);
    if (SortRow >= Left && SortRow < Left + static_cast<int>(n))
        SortRow = Left + static_cast<int>(std::find(Order.begin(), Order.end(), SortRow) - Order.begin());
}

// The sort column of a single-column exchange: SortSettings.Column, or the first sort key's
// column when there is none and indexes are shown.
int TExtGridSortFilterPart::SingleColumnSortColumn() const
{
    int col = Grid.SortSettings().Column();
    if (col < 0 && Grid.SortSettings().IndexShow() && Grid.FSortIndexes->Count() > 0)
        col = (*Grid.FSortIndexes)[0] & 0xFFFF;
    return col;
}

// One exchange of a sort: the cross-reference and the row flags go with the rows; with
// SingleColumn only the cells of the sort column move.
void TExtGridSortFilterPart::SortExchangeRows(int ARow1, int ARow2, int SortColumn)
{
    ++Swaps;
    // The exchange copies cells (only the sort column's with SingleColumn).
    Grid.RowOrderChanged();
    TIntList& xref = SortCrossRefs;
    if (ARow1 < xref.Count() && ARow2 < xref.Count()) {
        const int x1 = xref[ARow1];
        xref.SetItems(ARow1, xref[ARow2]);
        xref.SetItems(ARow2, x1);
    }
    Grid.FEnabledRows.Swap(ARow1, ARow2);
    if (Grid.SortSettings().SingleColumn()) {
        SortExchangeSingleColumn(ARow1, ARow2, SortColumn);
        return;
    }
    Grid.SortSwapRows(ARow1, ARow2);
    if (Grid.MouseActions().DisjunctRowSelect() && Grid.Navigation().MoveRowOnSort())
        Grid.FRowSelect.Swap(ARow1, ARow2);
    if (Grid.ShowModified().Enabled()) Grid.FModifiedRows.Swap(ARow1, ARow2);
    if (SortRow == ARow1) SortRow = ARow2;
    else if (SortRow == ARow2) SortRow = ARow1;
}

void TExtGridSortFilterPart::SortExchangeSingleColumn(int ARow1, int ARow2, int SortColumn)
{
    if (SortColumn < 0) return;
    const std::string text1 = Grid.GetCellEx(SortColumn, ARow1);
    const std::string text2 = Grid.GetCellEx(SortColumn, ARow2);
    TCellProperties* props1 = Grid.GetCellPropsDirect(SortColumn, ARow1);
    TCellProperties* props2 = Grid.GetCellPropsDirect(SortColumn, ARow2);
    Grid.SetCellPropsDirect(SortColumn, ARow1, props2);
    Grid.SetCellPropsDirect(SortColumn, ARow2, props1);
    if (props2 != nullptr) props2->SetOwnerRow(ARow1);
    if (props1 != nullptr) props1->SetOwnerRow(ARow2);
    Grid.SetCellEx(SortColumn, ARow1, text2);
    Grid.SetCellEx(SortColumn, ARow2, text1);
}

bool TExtGridSorting::SortLine(int Col, int ARow1, int ARow2)
{
    TExtStringGrid& grid = Grid();
    const int direction = grid.SortSettings().Direction() == sdDescending ? 1 : 0;
    TExtGridSortFilterPart& part = grid.SortFilterPart();
    const int sortDir = part.SortDir;
    const int last = grid.TotalColCount() - 1;
    for (int c = Col; c <= last; ++c) {
        const int res = CompareRows(c, ARow1, direction, ARow2);
        if (res == sortDir) {
            part.SortExchangeRows(ARow1, ARow2, grid.SortSettings().Column());
            return true;
        }
        if (res != 0) return false;
    }
    return false;
}

// ---------------------------------------------------------------- node groups

// Only the children of the deepest expanded nodes are sorted; the nodes themselves and
// shallower children keep their order.
void TExtGridSortFilterPart::SortGroupRows(bool Indexed)
{
    const int first = Grid.FixedRows();
    const int last = Grid.RowCount() - Grid.FixedFooters() - 1;
    int deepest = -1;
    for (int r = first; r <= last; ++r)
        if (Grid.IsNode(r)) deepest = std::max(deepest, Grid.GetNodeLevel(r));
    if (deepest < 0) return;
    for (int r = first; r <= last; ++r) {
        if (!Grid.IsNode(r) || Grid.GetNodeLevel(r) != deepest || Grid.GetNodeState(r)) continue;
        const int span = Grid.GetNodeSpan(r);
        if (span - 1 < 2) continue;
        // A span counts real rows: with rows of the group hidden (by HideRow, a filter or a
        // contracted sub-node) its displayed rows end before r + span - 1, and the rows
        // beyond (its summary, the next header) are not the group's to sort.
        const int realEnd = Grid.RealRowIndex(r) + span;
        int end = r + 1;
        while (end <= last && Grid.RealRowIndex(end) < realEnd) ++end;
        SortRange(Grid.SortSettings().Column(), r + 1, end - 1, Indexed);
    }
}

// ---------------------------------------------------------------- cross-reference

void TExtGridSorting::InitSortXRef()
{
    TIntList& xref = Grid().SortFilterPart().SortCrossRefs;
    xref.Clear();
    for (int r = 0; r < Grid().RowCount(); ++r) xref.Add(r);
}

int TExtGridSorting::SortedRowIndex(int ARow) const
{
    const TIntList& xref = Grid().SortFilterPart().SortCrossRefs;
    if (ARow >= 0 && ARow < xref.Count()) return xref[ARow];
    return ARow;
}

int TExtGridSorting::UnSortedRowIndex(int ARow) const
{
    const int at = Grid().SortFilterPart().SortCrossRefs.IndexOf(ARow);
    return at >= 0 ? at : ARow;
}

std::string TExtGridSorting::GetUnSortedCell(int ACol, int ARow)
{
    return Grid().GetCellEx(ACol, UnSortedRowIndex(ARow));
}

void TExtGridSorting::SetUnSortedCell(int ACol, int ARow, const std::string& Value)
{
    Grid().SetCellEx(ACol, UnSortedRowIndex(ARow), Value);
}

// Undoing sorts orders the rows by the indexes they had when the order was recorded.
void TExtGridSorting::QUnSort()
{
    TExtStringGrid& grid = Grid();
    TExtGridSortFilterPart& part = grid.SortFilterPart();
    if (part.SortCrossRefs.Count() == 0) return;
    {
        TExtGridSortFilterPart::TSortRun run(grid);
        const int rows = std::min(grid.RowCount(), part.SortCrossRefs.Count());
        std::vector<int> order(static_cast<std::size_t>(rows));
        std::iota(order.begin(), order.end(), 0);
        const std::vector<int> xref(part.SortCrossRefs.Values().begin(), part.SortCrossRefs.Values().begin() + rows);
        std::sort(order.begin(), order.end(), [&xref](int a, int b) {
            return xref[static_cast<std::size_t>(a)] < xref[static_cast<std::size_t>(b)];
        });
        part.UnSortCrossRefs.Clear();
        for (int v : xref) part.UnSortCrossRefs.Add(v);
        part.ApplyRowOrder(order, 0, part.SingleColumnSortColumn());
        part.UnSortCrossRefs.Clear();
        for (int v : part.SortCrossRefs.Values()) part.UnSortCrossRefs.Add(v);
        if (grid.SortSettings().IndexShow()) grid.SortIndexes().Clear();
    }
    grid.SortSettings().SetColumn(-1);
}

// ---------------------------------------------------------------- click sort

void TExtGridSorting::ClickSort(int ACol)
{
    if (Grid().OnClickSort) Grid().OnClickSort(&Grid(), ACol);
}

// A left release on a header cell of the sort row, pressed in the same row, sorts by that
// column: a second click flips the direction (or undoes the sort with UndoSort), another
// column starts with InitSortDirection; with IndexShow the index key builds a multi-column
// sort.
void TExtGridSortFilterPart::ClickSortAt(int X, int Y, ui::TShiftState Shift)
{
    int col = -1;
    int row = -1;
    Grid.MouseToCell(X, Y, col, row);
    int pressCol = -1;
    int pressRow = -1;
    Grid.MouseToCell(Grid.FClickPos.X, Grid.FClickPos.Y, pressCol, pressRow);
    if (col < 0 || row < 0) return;
    TSortSettings& ss = Grid.SortSettings();
    if (col < Grid.FixedCols() && row < Grid.FixedRows() && !ss.FixedCols()) return;
    const rtl::TRect r = Grid.CellRect(col, row);
    if ((Grid.Options() & ui::goColSizing) && row < Grid.FixedRows() && (X - r.Left < 4 || r.Right - X < 4)) return;
    if (X > r.Right - 16) {
        // The right end of a header with a drop-down button or a filter list opens those.
        bool dropDown = false;
        if (Grid.ControlLook().FixedDropDownButton()) {
            dropDown = true;
            Grid.CanShowFixedDropDown(col, row, dropDown);
        }
        if (dropDown) return;
        // Only a column that really shows a filter list (FilterDropDownAuto) keeps its end.
        std::vector<std::string> filter;
        Grid.CollectColumnFilter(Grid.RealColIndex(col), true, false, filter);
        if (!filter.empty()) return;
    }
    if (!IsSortRowRelease(Grid, col, row, pressRow)) return;
    if (Grid.FixedRows() == 0 || !ss.Show() || Grid.RowCount() <= 2 || Grid.CellHasCheckBox(col, row)) return;
    // The ignore list and the events speak of real columns; the sort keys are the stored
    // (displayed) column the sort reads.
    const int realCol = Grid.RealColIndex(col);
    bool doSort = !IgnoreColumns.HasValue(realCol);
    Grid.CanSort(realCol, doSort);
    if (!doSort) {
        Grid.RepaintCell(col, row);
        return;
    }
    const unsigned start = static_cast<unsigned>(ui::GetTickCount());
    // With KeepHorizScroll and whole-row selection the sort leaves the columns scrolled as
    // they were.
    const bool keepLeft = Grid.Navigation().KeepHorizScroll() && (Grid.Options() & ui::goRowSelect);
    const int leftCol = Grid.LeftCol();
    if (keepLeft) Grid.BeginUpdate();
    struct TKeepLeft {
        TExtStringGrid& G;
        bool On;
        int Left;
        ~TKeepLeft()
        {
            if (!On) return;
            G.SetLeftCol(Left);
            G.EndUpdate();
        }
    } keep{Grid, keepLeft, leftCol};
    Grid.HideInplaceEdit();
    if (Grid.RowCount() != SortCrossRefs.Count()) Grid.InitSortXRef();
    if (ss.IndexShow()) {
        const bool key = ss.IndexSortKey() == ikCtrl ? (Shift & ui::ssCtrl) != 0 : (Shift & ui::ssShift) != 0;
        const bool ascending = ss.InitSortDirection() == sdAscending;
        TSortIndexList& keys = Grid.SortIndexes();
        if (key) {
            if (keys.FindIndex(col) >= 0) keys.ToggleIndex(col);
            else keys.AddIndex(col, ascending);
        } else if (keys.Count() == 1 && keys.FindIndex(col) == 0) {
            keys.ToggleIndex(col);
        } else {
            keys.Clear();
            keys.AddIndex(col, ascending);
        }
        if (Grid.HasNodes()) Grid.QSortGroupIndexed();
        else Grid.QSortIndexed();
        ss.SetColumn(keys.Count() > 0 ? (keys[0] & 0xFFFF) : -1);
    } else {
        bool undone = false;
        if (ss.Column() == col) {
            const bool wasInitial = ss.Direction() == ss.InitSortDirection();
            ss.ToggleDirection();
            if (!wasInitial && ss.UndoSort()) {
                Grid.QUnSort();
                ss.SetColumn(-1);
                undone = true;
            }
        } else {
            ss.SetDirection(ss.InitSortDirection());
            ss.SetColumn(col);
        }
        if (!undone) {
            if (Grid.HasNodes()) Grid.QSortGroup();
            else Grid.QSort();
        }
    }
    SortTime = static_cast<unsigned>(ui::GetTickCount()) - start;
    Grid.ClickSort(ss.Column() >= 0 ? Grid.RealColIndex(ss.Column()) : -1);
}

// ---------------------------------------------------------------- state of the last sort

int TExtGridSorting::Compares() const { return Grid().SortFilterPart().Compares; }
int TExtGridSorting::Swaps() const { return Grid().SortFilterPart().Swaps; }
int TExtGridSorting::SortDir() const { return Grid().SortFilterPart().SortDir; }
int TExtGridSorting::SortRow() const { return Grid().SortFilterPart().SortRow; }
unsigned TExtGridSorting::SortTime() const { return Grid().SortFilterPart().SortTime; }

}  // namespace grid
