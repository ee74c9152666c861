// Repainting bands of the string grid and the operations that move the focus or the selection to a cell.
#include <algorithm>

#include "grid/core/ExtGrid.h"

namespace grid {

// Up to the last visible column; BoxRect clips to what is on screen, so a row scrolled out
// of view invalidates nothing.
void TExtGridLook::RepaintRow(int ARow)
{
    TExtStringGrid& g = Grid();
    // Nothing is invalidated without a window handle, for a row outside 0..RowCount-1 or when the
    // grid has no columns.
    if (!g.HandleAllocated() || ARow < 0 || ARow >= g.RowCount() || g.ColCount() == 0) return;
    // The band starts at column 0, so fixed columns are included; the end is clamped, e.g. LeftCol
    // 3, VisibleColCount 5, ColCount 6 gives min(8, 5) = 5.
    const int right = std::min(g.LeftCol() + g.VisibleColCount(), g.ColCount() - 1);
    const rtl::TRect band = g.BoxRect(0, ARow, right, ARow);
    if (!rtl::IsRectEmpty(band)) g.InvalidateRect(band);
}

void TExtGridLook::RepaintCol(int ACol)
{
    TExtStringGrid& g = Grid();
    if (!g.HandleAllocated() || ACol < 0 || ACol >= g.ColCount() || g.RowCount() == 0) return;
    // Both ends are clamped to the last row, so a TopRow past the end still yields a valid band.
    const int top = std::min(g.TopRow(), g.RowCount() - 1);
    const int bottom = std::min(g.TopRow() + g.VisibleRowCount(), g.RowCount() - 1);
    const rtl::TRect band = g.BoxRect(ACol, top, ACol, bottom);
    if (!rtl::IsRectEmpty(band)) g.InvalidateRect(band);
}

void TExtGridLook::RepaintActiveHeaders(int OldCol, int OldRow, int NewCol, int NewRow)
{
    TExtStringGrid& g = Grid();
    // The last fixed row and last fixed column hold the headers of the old and new positions; each
    // is redrawn only when such fixed cells exist.
    if (g.FixedRows() > 0) g.RepaintCell(OldCol, g.FixedRows() - 1);
    if (g.FixedCols() > 0) g.RepaintCell(g.FixedCols() - 1, OldRow);
    if (g.FixedRows() > 0) g.RepaintCell(NewCol, g.FixedRows() - 1);
    if (g.FixedCols() > 0) g.RepaintCell(g.FixedCols() - 1, NewRow);
}

void TExtGridSelection::FocusCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    g.MoveColRow(ACol, ARow, true, true);
    // Collapses any previous selection to the single focused cell.
    g.SetSelection(rtl::TRect{ACol, ARow, ACol, ARow});
}

void TExtGridSelection::GotoCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    g.SetRow(ARow);
    g.SetCol(ACol);
}

void TExtGridSelection::EditCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (g.CanFocus()) g.SetFocus();
    GotoCell(ACol, ARow);
    g.ShowInplaceEdit();
}

void TExtGridSelection::MoveCurrentCell(int ACol, int ARow) { Grid().MoveColRow(ACol, ARow, true, true); }

void TExtGridSelection::SelectRange(int FromCol, int ToCol, int FromRow, int ToRow)
{
    TExtStringGrid& g = Grid();
    // The current cell lands on the ToCol/ToRow corner before the selection rectangle is set.
    g.SetRow(ToRow);
    g.SetCol(ToCol);
    g.SetSelection(rtl::TRect{FromCol, FromRow, ToCol, ToRow});
}

void TExtGridCellAccess::GotoFirstRow()
{
    TExtStringGrid& g = Grid();
    // Without normal rows, the current row is left as it is.
    if (g.RowCount() > g.FixedRows()) g.SetRow(g.FixedRows());
}

void TExtGridCellAccess::FocusGrid()
{
    TExtStringGrid& g = Grid();
    if (g.CanFocus()) g.SetFocus();
}

}  // namespace grid
