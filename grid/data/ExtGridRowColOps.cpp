// Inserting and removing columns, and removing rows chosen by check box, duplicate text or selection.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/core/ExtGridUpdateScope.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/data/ExtGridQuietMoves.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

// The selection with its corners ordered.
rtl::TRect OrderedSelection(const TExtStringGrid& grid)
{
    rtl::TRect s = grid.Selection();
    if (s.Left > s.Right) std::swap(s.Left, s.Right);
    if (s.Top > s.Bottom) std::swap(s.Top, s.Bottom);
    return s;
}

// Removes the displayed columns From..To. RemoveCols takes real columns, so each run of
// displayed columns without a hidden column between goes in one call, the rightmost run
// first: the real indexes of the runs still to go stay as they were, and a hidden column
// inside the range is kept.
void RemoveDisplayedCols(TExtStringGrid& grid, int From, int To)
{
    for (int c = To; c >= From;) {
        int first = c;
        while (first > From && grid.RealColIndex(first - 1) == grid.RealColIndex(first) - 1) --first;
        const int firstReal = grid.RealColIndex(first);
        grid.RemoveCols(firstReal, grid.RealColIndex(c) - firstReal + 1);
        c = first - 1;
    }
}

}  // namespace

bool TExtStringGrid::IsRowSelected(int ARow) const { return FRowSelect.Flag(ARow); }

bool TExtStringGrid::IsColSelected(int ACol) const
{
    return ACol >= 0 && ACol < static_cast<int>(FColSelect.size()) && FColSelect[static_cast<std::size_t>(ACol)] != 0;
}

// --- columns ---

// ColIndex is a real column. The new columns are shown, empty, of the default width (or the
// width recorded for a suppressed column at that position); hidden columns after them keep
// their cells and move their real indexes along.
void TExtGridRowsColumns::InsertCols(int ColIndex, int CCount)
{
    TExtStringGrid& g = Grid();
    if (CCount <= 0) return;
    ColIndex = std::clamp(ColIndex, 0, g.TotalColCount());
    TExtGridHiddenColumns& hidden = *g.FHidden;
    const int before =
        static_cast<int>(std::lower_bound(hidden.Real.begin(), hidden.Real.end(), ColIndex) - hidden.Real.begin());
    const int displ = ColIndex - before;
    const int oldCols = g.ColCount();
    // The stored columns from displ on move right, and the spare columns emptied for the new
    // ones may be ones the undo record names.
    g.ColumnOrderChanged(displ);
    for (int& h : hidden.Real)
        if (h >= ColIndex) h += CCount;
    auto realAt = [ColIndex](std::vector<bool>& v) { return v.begin() + std::min<std::ptrdiff_t>(ColIndex, v.size()); };
    hidden.VisibleCol.insert(realAt(hidden.VisibleCol), static_cast<std::size_t>(CCount), true);
    auto widthAt = hidden.AllColWidths.begin() + std::min<std::ptrdiff_t>(ColIndex, hidden.AllColWidths.size());
    hidden.AllColWidths.insert(widthAt, static_cast<std::size_t>(CCount), g.DefaultColWidth());
    std::vector<int> widths;
    for (int c = displ; c < oldCols; ++c) widths.push_back(g.ColWidths(c));
    // The count grows first: the hidden storage moves on past the new columns, whose storage
    // comes from beyond every stored column; emptied there, they slide in at the displayed
    // position, the displayed columns after it moving right.
    g.SetColCount(oldCols + CCount);
    const int cellRows = std::max(g.RowCount(), g.CellStore().RowExtent());
    for (int i = 0; i < CCount; ++i) {
        const int spare = oldCols + i;
        for (int r = 0; r < cellRows; ++r) {
            g.FreeCellProperties(spare, r, spare, r);
            if (!g.GetGridCell(spare, r).empty()) g.SetGridCell(spare, r, "");
        }
        g.MoveStoredColumn(spare, displ + i);
    }
    for (int c = displ; c < oldCols; ++c) g.SetColWidths(c + CCount, widths[static_cast<std::size_t>(c - displ)]);
    for (int c = displ; c < displ + CCount; ++c) {
        int w = c < g.FSuppressColSizes->Count() ? g.FSuppressColSizes->GetInteger(c) : 0;
        g.SetColWidths(c, w != 0 ? w : g.DefaultColWidth());
    }
}

void TExtGridRowsColumns::AddColumn() { InsertCols(Grid().ColCount(), 1); }

// Positions are real columns, hidden ones included; a count beyond the last stored column
// is cut there. The removed columns' property objects are freed.
void TExtGridRowsColumns::RemoveCols(int ColIndex, int CCount)
{
    TExtStringGrid& g = Grid();
    if (ColIndex < 0 || CCount <= 0 || ColIndex >= g.TotalColCount()) return;
    CCount = std::min(CCount, g.TotalColCount() - ColIndex);
    TExtGridHiddenColumns& hidden = *g.FHidden;
    TQuietMoves quiet(g.OnColumnMoved);
    for (int real = ColIndex + CCount - 1; real >= ColIndex; --real) {
        auto pos = std::lower_bound(hidden.Real.begin(), hidden.Real.end(), real);
        if (pos != hidden.Real.end() && *pos == real) {
            // A hidden column's storage goes to the end of the store and is emptied there.
            const int k = static_cast<int>(pos - hidden.Real.begin());
            const int last = g.TotalColCount() - 1;
            g.ColumnOrderChanged(g.ColCount() + k);
            g.MoveStoredColumn(g.ColCount() + k, last);
            for (int r = 0; r < std::max(g.RowCount(), g.CellStore().RowExtent()); ++r) {
                g.FreeCellProperties(last, r, last, r);
                if (!g.GetGridCell(last, r).empty()) g.SetGridCell(last, r, "");
            }
            hidden.Widths.erase(hidden.Widths.begin() + k);
            hidden.Real.erase(pos);
        } else {
            if (g.ColCount() <= 1) continue;  // one displayed column always remains
            const int displ = real - static_cast<int>(pos - hidden.Real.begin());
            // The platform deletion leaves an empty store column at ColCount, where the
            // first hidden column's storage belongs: it moves behind the hidden storage.
            g.TBaseGrid::DeleteColumn(displ);
            if (NumHiddenColumns() > 0) g.MoveStoredColumn(g.ColCount(), g.ColCount() + NumHiddenColumns());
        }
        for (int& h : hidden.Real)
            if (h > real) --h;
        if (real < static_cast<int>(hidden.VisibleCol.size()))
            hidden.VisibleCol.erase(hidden.VisibleCol.begin() + real);
        if (real < static_cast<int>(hidden.AllColWidths.size()))
            hidden.AllColWidths.erase(hidden.AllColWidths.begin() + real);
    }
    g.SetColCount(g.ColCount());
    g.CellsChanged(rtl::Rect(ColIndex, 0, ColIndex + CCount, g.RowCount() - 1));
}

void TExtGridRowsColumns::RemoveSelectedCols()
{
    TExtStringGrid& g = Grid();
    if (g.MouseActions().DisjunctColSelect()) {
        for (int c = g.ColCount() - 1; c >= g.FixedCols(); --c) {
            if (!g.IsColSelected(c)) continue;
            RemoveCols(g.RealColIndex(c), 1);
            g.FColSelect.erase(g.FColSelect.begin() + c);
        }
        return;
    }
    rtl::TRect s = OrderedSelection(g);
    RemoveDisplayedCols(g, s.Left, s.Right);
}

void TExtGridRowsColumns::RemoveUnSelectedCols()
{
    TExtStringGrid& g = Grid();
    if (g.MouseActions().DisjunctColSelect()) {
        for (int c = g.ColCount() - 1; c >= g.FixedCols(); --c) {
            if (g.IsColSelected(c)) continue;
            RemoveCols(g.RealColIndex(c), 1);
            if (c < static_cast<int>(g.FColSelect.size())) g.FColSelect.erase(g.FColSelect.begin() + c);
        }
    } else {
        rtl::TRect s = OrderedSelection(g);
        RemoveDisplayedCols(g, s.Right + 1, g.ColCount() - 1);
        RemoveDisplayedCols(g, g.FixedCols(), s.Left - 1);
    }
    g.FColSelect.clear();
}

// --- rows chosen by content or selection ---

void TExtGridRowsColumns::RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked)
{
    TExtStringGrid& g = Grid();
    TUpdateScope update(g);
    for (int r = g.RowCount() - 1; r >= g.FixedRows(); --r)
        if (g.IsChecked(CheckBoxColumn, r) == RemoveChecked) RemoveRows(r, 1);
}

// Texts that differ only in case are duplicates whatever DoCase says: the list the first
// occurrences are kept in compares without regard to case.
void TExtGridRowsColumns::RemoveDuplicates(int ACol, bool /*DoCase*/)
{
    TExtStringGrid& g = Grid();
    TUpdateScope update(g);
    std::unordered_set<std::string> seen;
    TIntList rows(-1, -1);
    for (int r = g.FixedRows(); r < g.RowCount() - g.FixedFooters(); ++r) {
        if (!seen.insert(rtl::AnsiUpperCase(g.GetGridCell(ACol, r))).second) rows.Insert(rows.Count(), r);
    }
    RemoveRowList(rows);
}

// Disjunct selections leave run by run, a rectangle at once; the rows' property objects are freed.
void TExtGridRowsColumns::RemoveSelectedRows()
{
    TExtStringGrid& g = Grid();
    TUpdateScope update(g);
    if (g.MouseActions().DisjunctRowSelect()) {
        auto selected = [&g](int r) {
            return g.IsRowSelected(g.MouseActions().RowSelectPersistent() ? g.RealRowIndex(r) : r);
        };
        std::vector<char> marks(static_cast<std::size_t>(g.RowCount()), 0);
        for (int r = g.RowCount() - g.FixedFooters() - 1; r >= g.FixedRows(); --r)
            marks[static_cast<std::size_t>(r)] = selected(r);
        int runEnd = -1;
        for (int r = g.RowCount() - g.FixedFooters() - 1; r >= g.FixedRows() - 1; --r) {
            bool sel = r >= g.FixedRows() && marks[static_cast<std::size_t>(r)] != 0;
            if (sel && runEnd < 0) runEnd = r;
            if (!sel && runEnd >= 0) {
                DoRemoveRows(r + 1, runEnd - r);
                runEnd = -1;
            }
        }
        ResetRowSelect();
        return;
    }
    rtl::TRect s = OrderedSelection(g);
    DoRemoveRows(s.Top, s.Bottom - s.Top + 1);
}

void TExtGridRowsColumns::RemoveUnSelectedRows()
{
    TExtStringGrid& g = Grid();
    TUpdateScope update(g);
    if (g.MouseActions().DisjunctRowSelect()) {
        for (int r = g.RowCount() - g.FixedFooters() - 1; r >= g.FixedRows(); --r) {
            bool sel = g.IsRowSelected(g.MouseActions().RowSelectPersistent() ? RealRowIndex(r) : r);
            if (!sel) DoRemoveRows(r, 1);
        }
    } else {
        rtl::TRect s = OrderedSelection(g);
        RemoveRows(s.Bottom + 1, g.RowCount() - s.Bottom - 1);
        if (s.Top > g.FixedRows()) RemoveRows(g.FixedRows(), s.Top - g.FixedRows());
    }
    if (!g.MouseActions().RowSelectPersistent()) {
        ResetRowSelect();
        return;
    }
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
        const int row = g.MouseActions().DisjunctRowSelect() ? RealRowIndex(r) : r;
        if (row < g.RowCount()) SetRowSelect(row, true);
    }
}

void TExtGridRowsColumns::HideSelectedRows()
{
    TExtStringGrid& g = Grid();
    const bool persistent = g.MouseActions().RowSelectPersistent();
    if (g.MouseActions().DisjunctRowSelect()) {
        TUpdateScope update(g);
        for (int r = g.RowCount() - 1; r >= g.FixedRows(); --r) {
            const int real = RealRowIndex(r);
            if (g.IsRowSelected(persistent ? real : r)) HideRows(real, real);
        }
        return;
    }
    rtl::TRect s = OrderedSelection(g);
    TIntList rows(-1, -1);
    for (int r = std::max(s.Top, g.FixedRows()); r <= s.Bottom && r < g.RowCount(); ++r) rows.Insert(rows.Count(), r);
    HideRowList(rows);
}

// A hidden row's place is taken by the next row, which is tested at the same position.
void TExtGridRowsColumns::HideUnSelectedRows()
{
    TExtStringGrid& g = Grid();
    const bool persistent = g.MouseActions().RowSelectPersistent();
    TUpdateScope update(g);
    int r = g.FixedRows();
    while (r < g.RowCount()) {
        const int real = RealRowIndex(r);
        if (RowSelect(persistent ? real : r)) {
            ++r;
            continue;
        }
        const int before = g.RowCount();
        HideRows(real, real);
        if (g.RowCount() == before) ++r;  // a row that cannot be hidden is passed over
    }
}

}  // namespace grid
