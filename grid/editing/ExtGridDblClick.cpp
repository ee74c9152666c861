// String grid double click (node toggle, header-edge auto-size, cell double click) and right-button press.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

// The right and bottom edges count as outside the rectangle.
bool InRect(const rtl::TRect& r, int X, int Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

// With EditOnDblClickOnly goEditing is off between edits (every selection and the end of
// every edit remove it), so the cell's permission is asked as if editing were on: range
// select and edit stands in for the option during the test.
bool EditableByDblClick(TExtStringGrid& Grid, int ACol, int ARow)
{
    TMouseActions& ma = Grid.MouseActions();
    const bool range = ma.RangeSelectAndEdit();
    ma.SetRangeSelectAndEdit(true);
    bool editable = false;
    // The option is restored on both paths, so an exception from IsEditable is rethrown only after
    // RangeSelectAndEdit is back as it was.
    try {
        editable = Grid.IsEditable(ACol, ARow);
    } catch (...) {
        ma.SetRangeSelectAndEdit(range);
        throw;
    }
    ma.SetRangeSelectAndEdit(range);
    return editable;
}

}  // namespace

// The cases are tried in order: node toggle, column auto-size, a click on a cell button, then base
// handling with OnDblClickCell and possible editing. Each earlier case returns before the later
// ones run.
void TExtStringGrid::WMLButtonDblClk(ui::TMessage& Message)
{
    const int X = ui::GET_X_LPARAM(Message.LParam);
    const int Y = ui::GET_Y_LPARAM(Message.LParam);
    int ACol = -1;
    int ARow = -1;
    // MouseToCell leaves -1 where the point lies in no column or row.
    MouseToCell(X, Y, ACol, ARow);
    if (ACol == -1) {
        if (FixedRowAlways()) {
            TBaseGrid::WndProc(Message);
            return;
        }
        // Right of the last column the point counts as that column's header.
        ACol = ColCount() - 1;
        ARow = 0;
    }
    // A point over no row gets only the base grid's handling.
    if (ARow < 0) {
        TBaseGrid::WndProc(Message);
        return;
    }
    // Nodes toggle only outside the fixed area. ToggleNode is given the real row index, and
    // nothing else of the double click runs.
    if (ACol >= FixedCols() && ARow >= FixedRows() && IsNode(ARow) && MouseActions().ToggleNodeOnDblClick()) {
        ToggleNode(RealRowIndex(ARow));
        return;
    }
    // The base grid still receives a double click that resized a column.
    if (PointerPart().DblClickAutoSize(ACol, ARow, X)) {
        TBaseGrid::WndProc(Message);
        return;
    }
    // A double click on a cell button or expand button stops here completely: no base handling, no
    // OnDblClickCell and no editing.
    if ((HasButton(ACol, ARow) && InRect(GetCellButtonRect(ACol, ARow), X, Y)) ||
        (HasExpand(ACol, ARow) && InRect(GetExpandButtonRect(ACol, ARow), X, Y)))
        return;
    TBaseGrid::WndProc(Message);
    if (OnDblClickCell) OnDblClickCell(this, ARow, ACol);
    // A cell with a control opens no editor on a double click unless it also has a button.
    if (HasCellControl(ACol, ARow) && !HasButton(ACol, ARow)) return;
    if (MouseActions().EditOnDblClickOnly() && ACol >= FixedCols() && ARow >= FixedRows() &&
        EditableByDblClick(*this, ACol, ARow)) {
        // goEditing is switched on for this edit only, and GridEditDone removes it again when the
        // edit ends.
        SetOptions(Options() | ui::goEditing);
        // FOldCol and FOldRow mark the cell whose value ValidatePendingEdit checks.
        EditingPart().FOldCol = ACol;
        EditingPart().FOldRow = ARow;
        ShowInplaceEdit();
    }
    // This branch needs a fixed row or column, and the in-place branch above needs neither. So at
    // most one of the two editors opens.
    const bool byDblClick = (ARow < FixedRows() && MouseActions().FixedRowsEdit() == fceDblClick) ||
                            (ACol < FixedCols() && MouseActions().FixedColsEdit() == fceDblClick);
    if (byDblClick) ShowFixedCellEditor(ACol, ARow, false);
}


// A double click within 4 pixels of a header cell's edge sizes the column left of that edge
// to its widest text. True when the point was on an edge.
bool TExtGridPointerPart::DblClickAutoSize(int ACol, int ARow, int X)
{
    // In any other case, false is returned and the click goes on as an ordinary double click.
    if (ARow >= Grid.FixedRows() || !(Grid.Options() & ui::goColSizing) || !Grid.MouseActions().AutoSizeColOnDblClick())
        return false;
    const rtl::TRect r = Grid.CellRect(ACol, ARow);
    // OnColumnSize may cancel by clearing allow. OnEndColumnSize fires only after the sizing has
    // run.
    auto sizeColumn = [this](int col) {
        bool allow = true;
        if (Grid.OnColumnSize) Grid.OnColumnSize(&Grid, col, allow);
        if (!allow) return;
        AutoSizeColumnToText(col);
        if (Grid.OnEndColumnSize) Grid.OnEndColumnSize(&Grid, col);
    };
    // For example, take a cell spanning x from 100 to 180. X = 102 is near the left edge and sizes
    // column ACol - 1, while X = 178 is near the right edge and sizes ACol. The left edge is
    // tested first.
    if (std::abs(X - r.Left) < 4) {
        int col = ACol - 1;
        // A hidden column of width 0 right at the edge is stepped over.
        if (col > 0 && Grid.ColWidths(col) == 0) --col;
        // When the column left of the edge is fixed, the click falls through to the right-edge
        // test.
        if (col >= Grid.FixedCols()) {
            FDblClk = true;
            sizeColumn(col);
            return true;
        }
    }
    if (std::abs(X - r.Right) < 4 && ACol >= Grid.FixedCols()) {
        FDblClk = true;
        sizeColumn(ACol);
        return true;
    }
    return false;
}

// Measures every row's text in the font it is drawn with: the fixed font in fixed rows and fixed
// columns, and the cell's own font elsewhere.
void TExtGridPointerPart::AutoSizeColumnToText(int ACol)
{
    gfx::TCanvas& canvas = Grid.Canvas();
    int widest = 0;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        canvas.Font().Assign(r < Grid.FixedRows() || ACol < Grid.FixedCols() ? &Grid.FixedFont()
                                                                             : &Grid.GetCellFont(ACol, r));
        widest = std::max(widest, canvas.TextWidth(Grid.GetCellEx(ACol, r)));
    }
    // For example, a widest text of 80 with FXYOffset.X = 2 gives a width of 84. A column whose
    // texts all measure 0 keeps its width.
    if (widest > 0) Grid.SetColWidths(ACol, widest + 2 * Grid.FXYOffset.X);
}

// The base grid handles the press first. A point outside the cells ends the method there, without
// OnRightClickCell.
void TExtStringGrid::WMRButtonDown(ui::TMessage& Message)
{
    TBaseGrid::WndProc(Message);
    const int X = ui::GET_X_LPARAM(Message.LParam);
    const int Y = ui::GET_Y_LPARAM(Message.LParam);
    int ACol = -1;
    int ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    if (ACol < 0 || ARow < 0) return;
    // The modifier keys are read from the keyboard state at this moment, not from the message.
    ui::TShiftState shift = 0;
    if (ui::GetKeyState(ui::VK_SHIFT) < 0) shift |= ui::ssShift;
    if (ui::GetKeyState(ui::VK_MENU) < 0) shift |= ui::ssAlt;
    if (ui::GetKeyState(ui::VK_CONTROL) < 0) shift |= ui::ssCtrl;
    TMouseActions& ma = MouseActions();
    // With row select, a right click in a fixed column acts as a left click on that row.
    // OnMouseDown reports mbLeft, a non-fixed row becomes current in the current column, and the
    // click is reported at the first non-fixed column. OnRightClickCell is not called.
    if (ma.SelectOnRightClick() && ma.RowSelect() && ACol < FixedCols()) {
        if (OnMouseDown) OnMouseDown(this, ui::mbLeft, shift, X, Y);
        if (ARow >= FixedRows()) MoveColRow(Col(), ARow, true, true);
        ClickCell(ARow, FixedCols());
        return;
    }
    if (ma.SelectOnRightClick() && !IsFixed(ACol, ARow)) {
        // Shift adds every row from the current row to the clicked one, both included, to the row
        // selection.
        if (ma.HotmailRowSelect() && (shift & ui::ssShift)) {
            for (int r = std::min(Row(), ARow); r <= std::max(Row(), ARow); ++r) SetRowSelect(RealRowIndex(r), true);
            ClickCell(ARow, FixedCols());
            return;
        }
        const rtl::TRect s = Selection();
        // The selection may run in either direction, so its corners are ordered before the test.
        const bool selected = ACol >= std::min(s.Left, s.Right) && ACol <= std::max(s.Left, s.Right) &&
                              ARow >= std::min(s.Top, s.Bottom) && ARow <= std::max(s.Top, s.Bottom);
        const bool rowSelected = RowSelect(RealRowIndex(ARow));
        // With DisjunctCellSelect, a right click inside the selection leaves the selection
        // unchanged.
        if (!(ma.DisjunctCellSelect() && selected)) {
            if (!HasCellControl(ACol, ARow)) {
                // Without a handler the right click selects as a left click would.
                if (OnRightClickCell) {
                    MoveColRow(ACol, ARow, true, true);
                } else {
                    MouseDown(ui::mbLeft, 0, X, Y);
                    MouseUp(ui::mbLeft, 0, X, Y);
                    ClickCell(ARow, ACol);
                }
            }
            // Row select always moves. Otherwise, a click inside the selection keeps the current
            // cell. The move goes to the merged block's base cell.
            if (!selected || (Options() & ui::goRowSelect)) {
                const rtl::TPoint base = BaseCell(ACol, ARow);
                MoveColRow(base.X, base.Y, true, true);
            }
            if (ma.DisjunctRowSelect()) {
                // Counts the selected non-fixed rows before this click changes any of them.
                int count = 0;
                for (int r = FixedRows(); r < RowCount(); ++r) count += RowSelect(RealRowIndex(r)) ? 1 : 0;
                // Ctrl, or DisjunctRowSelectNoCtrl, toggles only the clicked row.
                if ((shift & ui::ssCtrl) || ma.DisjunctRowSelectNoCtrl()) {
                    SetRowSelect(RealRowIndex(ARow), !rowSelected);
                } else if (count > 1 && PopupMenu() != nullptr) {
                    // The menu then acts on every selected row.
                    if (!rowSelected) {
                        ResetRowSelect();
                        SetRowSelect(RealRowIndex(ARow), true);
                    }
                } else {
                    ResetRowSelect();
                    SetRowSelect(RealRowIndex(ARow), true);
                }
            }
        }
    }
    if (OnRightClickCell) OnRightClickCell(this, ARow, ACol);
}

}  // namespace grid
