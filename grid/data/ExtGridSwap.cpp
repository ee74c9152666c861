// The string grid's exchange of two whole columns or rows with their cells, objects and sizes.
#include <algorithm>
#include <utility>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsSort.h"

namespace grid {

namespace {

// Texts and property objects change places; each object learns its new cell.
void SwapStoredCells(TExtStringGrid& grid, int ACol1, int ARow1, int ACol2, int ARow2)
{
    const std::string text1 = grid.GetGridCell(ACol1, ARow1);
    grid.SetGridCell(ACol1, ARow1, grid.GetGridCell(ACol2, ARow2));
    grid.SetGridCell(ACol2, ARow2, text1);
    TCellProperties* p1 = grid.GetCellPropsDirect(ACol1, ARow1);
    TCellProperties* p2 = grid.GetCellPropsDirect(ACol2, ARow2);
    grid.SetCellPropsDirect(ACol1, ARow1, p2);
    grid.SetCellPropsDirect(ACol2, ARow2, p1);
    if (p2 != nullptr) {
        p2->SetOwnerCol(ACol1);
        p2->SetOwnerRow(ARow1);
    }
    if (p1 != nullptr) {
        p1->SetOwnerCol(ACol2);
        p1->SetOwnerRow(ARow2);
    }
}

}  // namespace

// Displayed columns; the sort column follows a swapped column. Sort order and row flags stay.
void TExtGridRowsColumns::SwapColumns(int ACol1, int ACol2)
{
    TExtStringGrid& g = Grid();
    if (ACol1 == ACol2 || ACol1 < 0 || ACol2 < 0 || ACol1 >= g.ColCount() || ACol2 >= g.ColCount()) return;
    // The cells are exchanged one by one, past the cell store's own column moves; an open
    // editor closes into its own cell before.
    g.ColumnOrderChanged(std::min(ACol1, ACol2));
    for (int r = 0; r < g.RowCount(); ++r) SwapStoredCells(g, ACol1, r, ACol2, r);
    const int width = g.ColWidths(ACol1);
    g.SetColWidths(ACol1, g.ColWidths(ACol2));
    g.SetColWidths(ACol2, width);
    if (g.SortSettings().Column() == ACol1) g.SortSettings().SetColumn(ACol2);
    else if (g.SortSettings().Column() == ACol2) g.SortSettings().SetColumn(ACol1);
    g.Invalidate();
}

// The cells of hidden columns, stored after ColCount, change rows with the shown ones.
void TExtGridRowsColumns::SwapRows(int ARow1, int ARow2)
{
    TExtStringGrid& g = Grid();
    if (ARow1 == ARow2 || ARow1 < 0 || ARow2 < 0 || ARow1 >= g.RowCount() || ARow2 >= g.RowCount()) return;
    // The cells are exchanged one by one, past the cell store's own row moves; an open
    // editor closes into its own cell before.
    g.RowOrderChanged(std::min(ARow1, ARow2));
    for (int c = 0; c < g.TotalColCount(); ++c) SwapStoredCells(g, c, ARow1, c, ARow2);
    const int height = g.RowHeights(ARow1);
    g.SetRowHeights(ARow1, g.RowHeights(ARow2));
    g.SetRowHeights(ARow2, height);
    g.Invalidate();
}

}  // namespace grid
