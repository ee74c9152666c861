// The string grid's auto-numbering: running numbers down a column or along a row.
#include <string>

#include "grid/core/ExtGrid.h"

namespace grid {

// Rows FixedRows + AutoNumberStart .. the last normal row get k - FixedRows + 1 + offset;
// descending numbering writes each number into the mirrored row, so it grows upwards.
void TExtGridRowsColumns::AutoNumberCol(int ACol)
{
    TExtStringGrid& g = Grid();
    if (g.RowCount() == 0) return;
    const int last = g.RowCount() - g.FixedFooters() - 1;
    for (int k = g.FixedRows() + g.AutoNumberStart(); k <= last; ++k) {
        const int number = k - g.FixedRows() + 1 + g.AutoNumberOffset();
        const int row = g.AutoNumberDirection() == sdAscending ? k : g.FixedRows() + (g.RowCount() - g.FixedFooters()) - k - 1;
        g.SetCellEx(ACol, row, std::to_string(number));
    }
}

void TExtGridRowsColumns::AutoNumberRow(int ARow)
{
    TExtStringGrid& g = Grid();
    if (g.ColCount() == 0) return;
    const int last = g.ColCount() - g.FixedRightCols() - 1;
    for (int k = g.FixedCols() + g.AutoNumberStart(); k <= last; ++k) {
        const int number = k - g.FixedCols() + 1 + g.AutoNumberOffset();
        const int col = g.AutoNumberDirection() == sdAscending ? k : g.FixedCols() + (g.ColCount() - g.FixedRightCols()) - k - 1;
        g.SetCellEx(col, ARow, std::to_string(number));
    }
}

}  // namespace grid
