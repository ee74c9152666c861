// String grid mouse wheel: lines per notch, scrolling or moving the current row within the grid, Ctrl+wheel zoom.
#include <algorithm>
#include <climits>

#include "grid/core/ExtGrid.h"
#include "grid/core/FilterLists.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/ui/Events.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

namespace {

// The platform's offer of a wheel message to the parent of an unfocused control.
constexpr ui::UINT CM_MOUSEWHEEL_OFFER = 0xB043;
// The wheel message the grid answers.
constexpr unsigned WM_MOUSEWHEEL_ID = 522;

bool WheelTurnedDown(const ui::TMessage& Message)
{
    return static_cast<short>(ui::HIWORD(Message.WParam)) < 0;
}

}  // namespace

void TExtStringGrid::InitMouseWheel(bool)
{
    TExtGridPointerPart& pointer = PointerPart();
    pointer.FWheelMessage = WM_MOUSEWHEEL_ID;
    pointer.FWheelPan = false;
    unsigned lines = 3;
    if (!ui::SystemParametersInfo(ui::SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = 3;
    // The setting's "one screen per notch" value scrolls by the visible rows.
    pointer.FWheelScrollLines = lines == UINT_MAX ? VisibleRowCount() : static_cast<int>(lines);
}

bool TExtGridPointerPart::WheelMessage(ui::TMessage& Message)
{
    if (FWheelMessage == 0 || Message.Msg != FWheelMessage || FWheelPan || Grid.IsDesigning()) return false;
    if (Grid.CellScrollBar() != nullptr) Grid.CellScrollBar()->SetVisible(false);
    const rtl::TPoint screen{ui::GET_X_LPARAM(Message.LParam), ui::GET_Y_LPARAM(Message.LParam)};
    if (Grid.MouseActions().WheelActive() == waMouseOver && !rtl::PtInRect(Grid.GetClientRect(), Grid.ScreenToClient(screen)))
        return true;
    if (Grid.Parent() != nullptr && !Grid.Focused() &&
        Grid.Parent()->Perform(CM_MOUSEWHEEL_OFFER, Message.WParam, Message.LParam) != 0)
        return true;
    const bool down = WheelTurnedDown(Message);
    const ui::TShiftState shift = ui::KeysToShiftState(ui::LOWORD(Message.WParam));
    if ((shift & ui::ssCtrl) != 0 && Grid.IntelliZoom()) {
        Grid.Zoom(down ? -FWheelScrollLines : FWheelScrollLines);
        Grid.DoIntelliZoom();
        return true;
    }
    if (!Grid.EnableWheel()) return false;
    if (Grid.FixedRowAlways() && Grid.RowCount() == 1) return true;
    bool handled = false;
    const rtl::TPoint client = Grid.ScreenToClient(screen);
    if (down && Grid.OnMouseWheelDown) Grid.OnMouseWheelDown(&Grid, shift, client, handled);
    if (!down && Grid.OnMouseWheelUp) Grid.OnMouseWheelUp(&Grid, shift, client, handled);
    if (handled) {
        Message.Result = 1;
        return true;
    }
    WheelStep(down, Message);
    return true;
}

// One wheel message: scrolls the view or moves the current row by the wheel increment,
// never beyond the first or last normal row.
void TExtGridPointerPart::WheelStep(bool Down, ui::TMessage& Message)
{
    const ui::TGridRect oldSelection = Grid.Selection();
    int inc = Grid.MouseActions().WheelIncrement();
    if (inc < 1) inc = FWheelScrollLines;
    int delta = 0;
    if (Grid.MouseActions().WheelAction() == waScroll) {
        delta = WheelScroll(Down, inc);
    } else {
        const int target = WheelTargetRow(Down, inc);
        delta = target - Grid.Row();
        WheelMoveRow(target, Down);
    }
    bool handled = false;
    Grid.WheelHandled(delta, handled);
    if (handled) Message.Result = 1;
    const ui::TGridRect sel = Grid.Selection();
    if (sel != oldSelection) Grid.SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
}

// Scrolls the top row by inc rows, at most to the last full page and at least to the first
// normal row; the current row stays. Returns the rows scrolled.
int TExtGridPointerPart::WheelScroll(bool Down, int Inc)
{
    const int oldTop = Grid.TopRow();
    const int lastTop = std::max(Grid.FixedRows(), Grid.RowCount() - Grid.VisibleRowCount());
    if (Down && oldTop < lastTop) Grid.SetTopRow(std::min(oldTop + Inc, lastTop));
    if (!Down && oldTop > Grid.FixedRows()) Grid.SetTopRow(std::max(oldTop - Inc, Grid.FixedRows()));
    return Grid.TopRow() - oldTop;
}

// The row inc rows away from the current one, passing over rows that filtering or grouping
// suppressed, clamped to the normal rows above the footers.
int TExtGridPointerPart::WheelTargetRow(bool Down, int Inc)
{
    const int first = Grid.FixedRows();
    const int last = Grid.RowCount() - Grid.FixedFooters() - 1;
    int target = Down ? Grid.Row() + Inc : Grid.Row() - Inc;
    if (Down) {
        while (target < Grid.RowCount() && Grid.IsSuppressedRow(target)) ++target;
    } else {
        while (target > first && Grid.IsSuppressedRow(target)) --target;
    }
    return std::clamp(target, first, std::max(first, last));
}

// Makes the target row current; a row the grid refuses to select is passed over by further
// steps in the wheel's direction while they stay inside the grid.
void TExtGridPointerPart::WheelMoveRow(int Target, bool Down)
{
    if (Grid.Col() >= Grid.ColCount()) Grid.SetCol(Grid.ColCount() - 1);
    if (Grid.Col() < Grid.FixedCols() && Grid.FixedCols() < Grid.ColCount()) Grid.SetCol(Grid.FixedCols());
    if (Target < Grid.FixedRows() || Target >= Grid.RowCount() || Target == Grid.Row()) return;
    const bool keepLeft = (Grid.Options() & ui::goRowSelect) != 0 && Grid.Navigation().KeepHorizScroll();
    const int oldLeft = Grid.LeftCol();
    Grid.BeginUpdate();
    if (Grid.MouseActions().DisjunctRowSelect()) Grid.ResetRowSelect();
    const int step = Down ? 1 : -1;
    const int last = Grid.RowCount() - Grid.FixedFooters() - 1;
    for (int r = Target; r >= Grid.FixedRows() && r <= last; r += step) {
        Grid.SetRow(r);
        if (Grid.Row() == r) break;
    }
    // A row inside a merged block is reached at the block's base cell.
    Grid.MoveToBaseCell();
    if (keepLeft) Grid.SetLeftCol(oldLeft);
    Grid.EndUpdate();
}

void TExtGridMouse::WheelHandled(int /*Delta*/, bool& Handled) { Handled = true; }

// Reached through the platform's wheel handling (wheel off, or an answer that was not handled):
// nothing while a filter list is open; with scrolling or the wheel off only the events fire;
// otherwise the base grid moves one row without opening an editor on the way.
bool TExtStringGrid::DoMouseWheelDown(ui::TShiftState Shift, rtl::TPoint MousePos)
{
    if (FilterListShown()) return false;
    if (MouseActions().WheelAction() == waScroll || !EnableWheel()) {
        bool handled = false;
        if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, handled);
        return handled;
    }
    const bool directEdit = MouseActions().DirectEdit();
    MouseActions().SetDirectEdit(false);
    const bool result = TBaseGrid::DoMouseWheelDown(Shift, MousePos);
    MouseActions().SetDirectEdit(directEdit);
    return result;
}

bool TExtStringGrid::DoMouseWheelUp(ui::TShiftState Shift, rtl::TPoint MousePos)
{
    if (FilterListShown()) return false;
    if (MouseActions().WheelAction() == waScroll || !EnableWheel()) {
        bool handled = false;
        if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, handled);
        return handled;
    }
    if (Row() < FixedRows() || Row() >= RowCount()) return true;
    const bool directEdit = MouseActions().DirectEdit();
    MouseActions().SetDirectEdit(false);
    const bool result = TBaseGrid::DoMouseWheelUp(Shift, MousePos);
    MouseActions().SetDirectEdit(directEdit);
    return result;
}

bool TExtGridFilterSearch::FilterListShown() const
{
    return (DropList() != nullptr && DropList()->Visible()) ||
           (DropCheckList() != nullptr && DropCheckList()->Visible());
}

}  // namespace grid
