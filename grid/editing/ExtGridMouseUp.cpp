// String grid left-button release: pushed buttons, sizing ends, fixed-cell clicks, check box release and click sort.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

bool InRect(const rtl::TRect& r, int X, int Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

bool SameRect(const rtl::TRect& a, const rtl::TRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

}  // namespace

void TExtStringGrid::WMLButtonUp(ui::TMessage& Message)
{
    TExtGridPointerPart& pointer = PointerPart();
    const int X = ui::GET_X_LPARAM(Message.LParam);
    const int Y = ui::GET_Y_LPARAM(Message.LParam);
    pointer.FMouseKeepDown = false;
    pointer.FMouseSelectMode = msNormal;
    // The press hit an anchor or a control in the cell's text: the release only lets a
    // held BUTTON control go.
    if (pointer.FAnchorClick) {
        if (pointer.FCtrlDown) {
            pointer.FCtrlDown = false;
            pointer.FCtrlDownId.clear();
            RepaintCell(DisplColIndex(EditingPart().FCtrlXY.X), EditingPart().FCtrlXY.Y);
        }
        pointer.FAnchorClick = false;
        Message.Result = 1;
        return;
    }
    if (pointer.FScrollStart) pointer.TouchScrollRelease(X, Y);
    pointer.FMouseDownMove = false;
    pointer.FMouseSelectStart = -1;
    if (pointer.FSizingFixed) pointer.ReleaseFixedSizing(X);

    int ACol = -1;
    int ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    if (pointer.FPushedCellButton.X >= 0 && pointer.ReleasePushedButton(ACol, ARow, X, Y)) return;

    const ui::TGridState stateBefore = FGridState;
    const bool moving = stateBefore == ui::gsColMoving || stateBefore == ui::gsRowMoving;
    const bool sizingRelease =
        ARow >= 0 && ARow < FixedRows() && (Options() & ui::goColSizing) && stateBefore == ui::gsColSizing;
    const bool onFixed = ACol >= 0 && ARow >= 0 && (ACol < FixedCols() || ARow < FixedRows());
    if (OnClick && pointer.FDoOnClick && !sizingRelease && onFixed) OnClick(this);
    pointer.FDoOnClick = false;

    if (pointer.FSelectionClick) {
        pointer.FSelectionClick = false;
        if (ACol >= FixedCols() && ARow >= FixedRows() && ACol >= 0 && ARow >= 0) {
            if (Options() & ui::goRowSelect) SetSelection(rtl::TRect{FixedCols(), ARow, ColCount() - 1, ARow});
            else MoveColRow(ACol, ARow, true, true);
        }
    }
    const bool disjunctRows = MouseActions().DisjunctRowSelect() && ACol >= 0 && ARow >= FixedRows();
    TBaseGrid::WndProc(Message);
    if (disjunctRows) {
        const rtl::TRect s = Selection();
        for (int r = std::min(s.Top, s.Bottom); r <= std::max(s.Top, s.Bottom); ++r)
            SetRowSelect(RealRowIndex(r), true);
        if (pointer.FDeselectState) SetRowSelect(RealRowIndex(ARow), false);
        pointer.FDeselectState = false;
    }
    pointer.ReleaseEndsPlatformSizing(stateBefore);
    if (onFixed && !sizingRelease && !moving && OnFixedCellClick) OnFixedCellClick(this, ACol, ARow);
    if (FGridState == ui::gsSelecting) FGridState = ui::gsNormal;
    if (pointer.FMouseResize) pointer.EndSelectionResize();
    if (moving || stateBefore == ui::gsColSizing || stateBefore == ui::gsRowSizing || ACol < 0 || ARow < 0) return;
    pointer.ReleaseCheckBox(ACol, ARow);
    // The release that ends a double click on a header edge auto-sized a column: no sort.
    if (pointer.FDblClk) {
        pointer.FDblClk = false;
        return;
    }
    SortFilterPart().ClickSortAt(X, Y, ui::KeysToShiftState(Message.WParam));
}

// The width of a fixed column dragged by its edge is where the pointer let go.
void TExtGridPointerPart::ReleaseFixedSizing(int X)
{
    FSizeFixed = false;
    FSizingFixed = false;
    if (FSizingFixedCol < 0) return;
    int left = 0;
    for (int c = 0; c < FSizingFixedCol; ++c) left += Grid.ColWidths(c);
    int width = X - left;
    if (width < 0) width = 0;
    Grid.SetColWidths(FSizingFixedCol, width);
    if (Grid.OnEndColumnSize) Grid.OnEndColumnSize(&Grid, FSizingFixedCol);
    if (Grid.OnUpdateColumnSize) {
        int w = width;
        Grid.OnUpdateColumnSize(&Grid, FSizingFixedCol, w);
        if (w != width) Grid.SetColWidths(FSizingFixedCol, w);
    }
    Grid.Invalidate();
}

// The platform sizes a normal column or row while the mouse moves; its release is the end
// of the sizing that the end events report, when the size changed.
void TExtGridPointerPart::ReleaseEndsPlatformSizing(ui::TGridState State)
{
    if (Grid.FSizingIndex < 0) return;
    const int start = FSizingStartSize;
    FSizingStartSize = -1;
    if (State == ui::gsColSizing && Grid.ColWidths(Grid.FSizingIndex) == start) return;
    if (State == ui::gsRowSizing && Grid.RowHeights(Grid.FSizingIndex) == start) return;
    if (State == ui::gsColSizing) {
        if (Grid.OnEndColumnSize) Grid.OnEndColumnSize(&Grid, Grid.FSizingIndex);
        if (Grid.OnUpdateColumnSize) {
            int w = Grid.ColWidths(Grid.FSizingIndex);
            Grid.OnUpdateColumnSize(&Grid, Grid.FSizingIndex, w);
            if (w != Grid.ColWidths(Grid.FSizingIndex)) Grid.SetColWidths(Grid.FSizingIndex, w);
        }
    } else if (State == ui::gsRowSizing && Grid.OnEndRowSize) {
        Grid.OnEndRowSize(&Grid, Grid.FSizingIndex);
    }
}

// A cell button or expand button pressed earlier: released over its button it clicks (an
// expand button toggles); the release then ends without the platform. True when it ended.
bool TExtGridPointerPart::ReleasePushedButton(int ACol, int ARow, int X, int Y)
{
    const rtl::TPoint pushed = FPushedCellButton;
    FPushedCellButton = {-1, -1};
    Grid.SetMouseCapture(false);
    const bool expand = Grid.HasExpand(pushed.X, pushed.Y);
    if (!Grid.IsNode(pushed.Y)) Grid.PushButton(pushed.X, pushed.Y, false);
    const bool onPushed = ACol == pushed.X && ARow == pushed.Y;
    bool enabled = (Grid.Options() & ui::goEditing) != 0;
    if (onPushed && !Grid.ControlLook().NoDisabledButtonLook())
        enabled = Grid.IsEditableBaseCell(ACol, ARow) && !Grid.IsFixed(ACol, ARow);
    const bool pushedFixed = pushed.X < Grid.FixedCols() || pushed.Y < Grid.FixedRows();
    if (enabled || Grid.ControlLook().NoDisabledButtonLook() || expand || pushedFixed) {
        if (onPushed && !expand && (InRect(Grid.GetCellButtonRect(ACol, ARow), X, Y) || pushedFixed))
            Grid.ButtonClick(pushed.X, pushed.Y);
        if (onPushed && expand && InRect(Grid.GetExpandButtonRect(ACol, ARow), X, Y)) {
            const bool expanded = Grid.ToggleExpand(pushed.X, pushed.Y);
            Grid.ExpandClick(pushed.X, pushed.Y, expanded);
        }
    }
    Grid.FGridState = ui::gsNormal;
    return true;
}

// The release over a check box cell reports the box's state.
void TExtGridPointerPart::ReleaseCheckBox(int ACol, int ARow)
{
    const int w = Grid.RealColIndex(ACol);
    if (Grid.HasCheckBox(ACol, ARow) && Grid.OnCheckBoxMouseUp) {
        bool state = false;
        Grid.GetCheckBoxState(ACol, ARow, state);
        Grid.OnCheckBoxMouseUp(&Grid, w, ARow, state);
    } else if (Grid.IsRadio(ACol, ARow) && Grid.OnRadioMouseUp) {
        int index = -1;
        Grid.GetRadioIdx(ACol, ARow, index);
        Grid.OnRadioMouseUp(&Grid, w, ARow, index);
    }
}

// The platform's release notification (either button): the filter buttons of fixed cells,
// a sizing let go beyond the grid, the end of column and row moving, and the
// selection-changed notification.
void TExtStringGrid::MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y)
{
    TExtGridPointerPart& pointer = PointerPart();
    const rtl::TRect before = pointer.FOrigSelection;
    int ACol = -1;
    int ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    if (Button == ui::mbLeft && FilterButtonRelease(ACol, ARow, X, Y)) return;
    // Let go beyond the grid, a column or row sizing is cancelled: this platform sizes while
    // the mouse moves, so the size from the start of the drag is put back.
    const bool colBeyond = FGridState == ui::gsColSizing && X > Width();
    if (colBeyond || (FGridState == ui::gsRowSizing && Y > Height())) {
        if (FSizingIndex >= 0 && pointer.FSizingStartSize >= 0) {
            if (colBeyond) SetColWidths(FSizingIndex, pointer.FSizingStartSize);
            else SetRowHeights(FSizingIndex, pointer.FSizingStartSize);
        }
        pointer.FSizingStartSize = -1;
        FGridState = ui::gsNormal;
        return;
    }
    if (Button == ui::mbLeft) PointerPart().EndMouseMoving(X, Y);
    if (!(FGridState == ui::gsColMoving && Button == ui::mbRight)) TBaseGrid::MouseUp(Button, Shift, X, Y);
    const rtl::TRect now = Selection();
    if (before.Left >= 0 && !SameRect(before, now)) SelectionChanged(now.Left, now.Top, now.Right, now.Bottom);
    pointer.FOrigSelection = now;
}

// The end of a touch-scrolling gesture: a release that scrolled nothing is a tap, which
// selects the cell and acts on its check box or button as a click on them does.
void TExtGridPointerPart::TouchScrollRelease(int X, int Y)
{
    FScrollStart = false;
    const bool horizontal = std::abs(Y - FTouchDown.Y) < std::abs(X - FTouchDown.X);
    const bool tap = horizontal ? Grid.LeftCol() == FLeftRight : Grid.TopRow() == FTopDown;
    // A quick flick that scrolled goes on scrolling a few steps on its own.
    if (!tap && ui::GetTickCount() - FTimeStart < 500) {
        if (horizontal) StartKineticScroll(X > FTouchDown.X ? -1 : 1, true);
        else StartKineticScroll(Y > FTouchDown.Y ? -1 : 1, false);
    }
    int ACol = -1;
    int ARow = -1;
    Grid.MouseToCell(X, Y, ACol, ARow);
    if (tap && ACol >= Grid.FixedCols() && ARow >= Grid.FixedRows()) {
        if (horizontal || !(Grid.Options() & ui::goRowSelect)) Grid.MoveColRow(ACol, ARow, true, true);
        if (horizontal) Grid.SetLeftCol(std::max(Grid.FixedCols(), FLeftRight));
        else Grid.SetTopRow(FTopDown);
        bool editable = true;
        Grid.IsEditableCell(ACol, ARow, editable);
        if (editable && Grid.HasCheckBox(ACol, ARow)) {
            Grid.ToggleCheckBoxCell(ACol, ARow, true);
            bool state = false;
            Grid.GetCheckBoxState(ACol, ARow, state);
            Grid.CheckBoxClick(ACol, ARow, state);
        } else if (editable && Grid.HasButton(ACol, ARow)) {
            Grid.ButtonClick(ACol, ARow);
        }
    }
    FTouchDown = {-1, -1};
    Grid.SetMouseCapture(false);
    if (Grid.CanFocus()) Grid.SetFocus();
}

}  // namespace grid
