// String grid hover over fixed cells: the highlighted fixed cell (HoverFixedCells) and the hot list-view header follow the pointer.
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtGridPointerPart.h"

namespace grid {

bool TExtGridPointerPart::InFixedArea(int ACol, int ARow)
{
    return ACol >= 0 && ARow >= 0 && ACol < Grid.ColCount() && ARow < Grid.RowCount() &&
           (ACol < Grid.FixedCols() || ARow < Grid.FixedRows());
}

// The fixed cell under the pointer takes the hover highlight, the one it leaves loses it;
// in the list-view look the header under the pointer is drawn hot. Only the two cells
// concerned are repainted (the painter decides what each shows).
void TExtGridPointerPart::HoverFixedMove(int ACol, int ARow)
{
    if (Grid.HoverFixedCells() != hfNone && (ACol != Grid.FHoverFixedCol || ARow != Grid.FHoverFixedRow)) {
        const rtl::TPoint old{Grid.FHoverFixedCol, Grid.FHoverFixedRow};
        Grid.FHoverFixedCol = ACol;
        Grid.FHoverFixedRow = ARow;
        if (InFixedArea(old.X, old.Y)) Grid.RepaintCell(old.X, old.Y);
        if (InFixedArea(ACol, ARow)) Grid.RepaintCell(ACol, ARow);
    }
    if (Grid.Look() == glListView && (ACol != FHotFixedCell.X || ARow != FHotFixedCell.Y)) {
        const rtl::TPoint old = FHotFixedCell;
        FHotFixedCell = {ACol, ARow};
        if (InFixedArea(old.X, old.Y)) Grid.RepaintCell(old.X, old.Y);
        if (InFixedArea(ACol, ARow)) Grid.RepaintCell(ACol, ARow);
    }
}

// Leaving the grid takes the highlight and the hot header away.
void TExtGridPointerPart::HoverFixedLeave() { HoverFixedMove(-1, -1); }

}  // namespace grid
