// The string grid's current cell as text: read and written at the base cell of a merged block, stored or displayed.
#include "grid/core/ExtGrid.h"

namespace grid {

// A displayed column is its own storage column, so the focused column addresses the cell
// directly; inside a merged block the text lives in the block's base cell.

std::string TExtGridCellAccess::GetCurrentCell()
{
    TExtStringGrid& g = Grid();
    const rtl::TPoint base = g.BaseCell(g.Col(), g.Row());
    return g.GetGridCell(base.X, base.Y);
}

void TExtGridCellAccess::SetCurrentCell(const std::string& Value)
{
    TExtStringGrid& g = Grid();
    const rtl::TPoint base = g.BaseCell(g.Col(), g.Row());
    g.SetCellEx(base.X, base.Y, Value);
}

std::string TExtGridCellAccess::GetCurrentCellText()
{
    TExtStringGrid& g = Grid();
    const rtl::TPoint base = g.BaseCell(g.Col(), g.Row());
    return g.GetCellEx(base.X, base.Y);
}

std::string TExtGridCellAccess::GetStoredCell(int ACol, int ARow) { return Grid().GetGridCell(ACol, ARow); }

}  // namespace grid
