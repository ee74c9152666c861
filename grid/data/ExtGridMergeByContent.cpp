// The string grid's merging of equal neighbouring cells by their content, and splitting them again.
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

// Runs of equal texts down the normal rows merge; without MainMerge a run also ends where
// the rows are not spanned alike, so the column merges only inside the blocks of the
// columns merged before it. Footer rows never merge.
void TExtGridCellFormatting::MergeColumnCells(int ColIndex, bool MainMerge)
{
    TExtStringGrid& g = Grid();
    const int last = g.RowCount() - g.FixedFooters() - 1;
    int first = g.FixedRows();
    int length = 1;
    auto close = [&] {
        if (length >= 2) g.MergeCells(ColIndex, first, 1, length);
    };
    for (int r = g.FixedRows() + 1; r <= last; ++r) {
        const bool ends = g.GetCellEx(ColIndex, r) != g.GetCellEx(ColIndex, r - 1) || (!MainMerge && !g.RowSpanIdentical(r, r - 1));
        if (!ends) {
            ++length;
            continue;
        }
        close();
        first = r;
        length = 1;
    }
    if (first <= last) close();
}

void TExtGridCellFormatting::MergeRowCells(int RowIndex, bool MainMerge)
{
    TExtStringGrid& g = Grid();
    const int last = g.ColCount() - g.FixedRightCols() - 1;
    int first = g.FixedCols();
    int length = 1;
    auto close = [&] {
        if (length >= 2) g.MergeCells(first, RowIndex, length, 1);
    };
    for (int c = g.FixedCols() + 1; c <= last; ++c) {
        const bool ends = g.GetCellEx(c, RowIndex) != g.GetCellEx(c - 1, RowIndex) || (!MainMerge && !g.ColSpanIdentical(c, c - 1));
        if (!ends) {
            ++length;
            continue;
        }
        close();
        first = c;
        length = 1;
    }
    if (first <= last) close();
}

void TExtGridCellFormatting::SplitColumnCells(int ColIndex)
{
    TExtStringGrid& g = Grid();
    int r = 0;
    while (r < g.RowCount() - g.FixedFooters()) {
        if (g.IsYMergedCell(ColIndex, r)) {
            const rtl::TPoint base = g.BaseCell(ColIndex, r);
            const int span = g.CellSpan(base.X, base.Y).Y;
            g.SplitCells(base.X, base.Y);
            r = base.Y + span + 1;
        } else {
            ++r;
        }
    }
}

void TExtGridCellFormatting::SplitRowCells(int RowIndex)
{
    TExtStringGrid& g = Grid();
    int c = 0;
    while (c < g.ColCount() - g.FixedRightCols()) {
        if (g.IsMergedCell(c, RowIndex) && g.CellSpan(c, RowIndex).X >= 0) {
            const rtl::TPoint base = g.BaseCell(c, RowIndex);
            const int span = g.CellSpan(base.X, base.Y).X;
            g.SplitCells(base.X, base.Y);
            c = base.X + span + 1;
        } else {
            ++c;
        }
    }
}

void TExtGridCellFormatting::SplitAllCells()
{
    TExtStringGrid& g = Grid();
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            if (g.IsMergedCell(c, r)) g.SplitCells(g.BaseCell(c, r).X, g.BaseCell(c, r).Y);
}

// Column 2's text joins column 1's in every row below the fixed ones, footers included;
// then column 2 goes.
void TExtGridCellFormatting::MergeCols(int ColIndex1, int ColIndex2, const std::string& Separator)
{
    TExtStringGrid& g = Grid();
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        g.SetCellEx(ColIndex1, r, rtl::Trim(g.GetCellEx(ColIndex1, r) + Separator + g.GetCellEx(ColIndex2, r)));
    g.RemoveCols(ColIndex2, 1);
}

void TExtGridCellFormatting::ReMergeColumnCells()
{
    TExtStringGrid& g = Grid();
    for (int c = 0; c < g.ColCount(); ++c) SplitColumnCells(c);
    for (int i = 0; i < g.MergedColumns().Count(); ++i) MergeColumnCells(g.MergedColumns()[i], i == 0);
    g.Invalidate();
}

}  // namespace grid
