// The multi-column drop-down's list grid: keys, mouse and wheel; painting goes to the drop-down.
#include <algorithm>

#include "grid/dropdown/ExtMultiColumnDropDown.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/ui/Keyboard.h"

namespace grid::multicolumn {

// One fixed header row and no fixed columns. Horizontal lines, Tab moves and whole-row selection
// are added, while range selection and focus drawing on the selected cell are removed. With
// default drawing off, DrawCell below paints every cell.
TExtColGrid::TExtColGrid(rtl::TComponent* AOwner) : TListColGrid(AOwner)
{
    SetFixedRows(1);
    SetFixedCols(0);
    ui::TGridOptions options = Options() | ui::goHorzLine | ui::goTabs | ui::goRowSelect;
    SetOptions(options & ~(ui::goRangeSelect | ui::goDrawFocusSelected));
    SetDefaultDrawing(false);
    SetBorderStyle(ui::bsNone);
    // The string grid draws no lines of its own; the cells draw them one pixel wide.
    SetGridLineWidth(1);
    FOldRow = Row();
}

TExtColGrid::~TExtColGrid() = default;

// Every cell, header included, is handed to the drop-down with only the selected flag of the draw
// state. Without a drop-down, nothing is painted.
void TExtColGrid::DrawCell(int ACol, int ARow, const rtl::TRect& ARect, ui::TGridDrawState AState)
{
    if (DropDown() != nullptr) DropDown()->DrawGridCell(ACol, ARow, ARect, (AState & ui::gdSelected) != 0);
}

// The flag is set first, so any row move the key causes counts as chosen. Enter is noted before
// the base handler runs, because that handler takes Key by reference. OnSelect fires only after
// the row has moved.
void TExtColGrid::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    FConfirmSelection = true;
    if (PassAltArrowToDropDown(Key, Shift)) return;
    const bool enter = Key == ui::VK_RETURN;
    ui::TStringGrid::KeyDown(Key, Shift);
    if (enter) DoSelect();
}

// True for the first partly visible row below or column to the right of the visible cells, or for
// the leftmost visible column while columns are scrolled. Example: with TopRow 1 and
// VisibleRowCount 8, a press on row 9 counts.
bool TExtColGrid::PressAtScrollEdge(int X, int Y) const
{
    ui::TGridCoord cell = MouseCoord(X, Y);
    return cell.Y == TopRow() + VisibleRowCount() || cell.X == LeftCol() + VisibleColCount() ||
           (cell.X == LeftCol() && LeftCol() > FixedCols());
}

void TExtColGrid::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y)
{
    FConfirmSelection = true;
    FOldRow = Row();
    const bool edge = Button == ui::mbLeft && PressAtScrollEdge(X, Y);
    ui::TStringGrid::MouseDown(Button, Shift, X, Y);
    // After such a press the grid is put back from selecting to normal state, so the press does
    // not carry on as a selecting drag.
    if (edge && GridState() == ui::gsSelecting) FGridState = ui::gsNormal;
}

void TExtColGrid::MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y)
{
    ui::TStringGrid::MouseUp(Button, Shift, X, Y);
    ui::TGridCoord cell = MouseCoord(X, Y);
    // A release over a data row raises OnSelect; a release over the header or below the last row
    // does not.
    if (cell.Y >= FixedRows() && cell.Y < RowCount()) DoSelect();
}

void TExtColGrid::MouseMove(ui::TShiftState Shift, int X, int Y)
{
    ui::TStringGrid::MouseMove(Shift, X, Y);
    // With HoverSelect, moving over a data cell other than the current one makes it current.
    if (!FHoverSelect) return;
    ui::TGridCoord cell = MouseCoord(X, Y);
    if (cell.X >= FixedCols() && cell.Y >= FixedRows() && cell.Y < RowCount() &&
        (cell.X != Col() || cell.Y != Row()))
        MoveColRow(cell.X, cell.Y, true, true);
}

}  // namespace grid::multicolumn
