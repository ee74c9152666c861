// String grid middle-button panning: a press starts it, a 10 ms timer moves the view or the current cell towards the pointer.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Timers.h"

namespace grid {

namespace {

constexpr ui::UINT_PTR PanTimerId = 999;
constexpr unsigned PanIntervalMs = 10;
// Pixels around the start point in which the pointer moves nothing.
constexpr int PanDeadZone = 5;
constexpr int PanMarkerSize = 32;

// Pan cursors by direction (dx, dy from -1 to 1): index [dy + 1][dx + 1].
constexpr ui::TCursor PanCursors[3][3] = {
    {TExtStringGrid::crPanUpLeft, TExtStringGrid::crPanUp, TExtStringGrid::crPanUpRight},
    {TExtStringGrid::crPanLeft, TExtStringGrid::crPanNeutral, TExtStringGrid::crPanRight},
    {TExtStringGrid::crPanDownLeft, TExtStringGrid::crPanDown, TExtStringGrid::crPanDownRight},
};

int PanDirection(int pos, int start)
{
    if (pos < start - PanDeadZone) return -1;
    if (pos > start + PanDeadZone) return 1;
    return 0;
}

}  // namespace

// Middle-button presses start and end panning, other presses and keys end it, and every
// timer message while it runs moves one step. The messages go on to their usual handling.
bool TExtGridPointerPart::PanningMessage(ui::TMessage& Message)
{
    if (FWheelMessage == 0 || Grid.IntelliPan() == ipNone) return false;
    switch (Message.Msg) {
    case ui::WM_MBUTTONDOWN:
        if (FWheelPan)
            EndPanning();
        else if (Grid.FixedRows() < Grid.RowCount())
            StartPanning({ui::GET_X_LPARAM(Message.LParam), ui::GET_Y_LPARAM(Message.LParam)});
        break;
    case ui::WM_LBUTTONDOWN:
    case ui::WM_RBUTTONDOWN:
    case ui::WM_KEYDOWN:
        if (FWheelPan) EndPanning();
        break;
    case ui::WM_TIMER:
        if (FWheelPan) PanStep();
        break;
    default: break;
    }
    return false;
}

void TExtGridPointerPart::StartPanning(rtl::TPoint Start)
{
    FPanPrevCursor = Grid.Cursor();
    Grid.SetCursor(TExtStringGrid::crPanNeutral);
    FWheelPan = true;
    FPanHintWasOn = Grid.ShowHint();
    Grid.SetShowHint(false);
    FWheelPanPos = Start;
    ui::SetTimer(Grid.Handle(), PanTimerId, PanIntervalMs);
    Grid.SetMouseCapture(true);
    InvalidatePanMarker();
}

void TExtGridPointerPart::EndPanning()
{
    Grid.SetMouseCapture(false);
    ui::KillTimer(Grid.Handle(), PanTimerId);
    Grid.SetCursor(FPanPrevCursor);
    Grid.SetShowHint(FPanHintWasOn);
    FWheelPan = false;
    InvalidatePanMarker();
}

// One step towards the pointer: the view scrolls one column and row (waScroll) or the
// current cell moves one (waMoveSelection), within the normal cells.
void TExtGridPointerPart::PanStep()
{
    rtl::TPoint screen{};
    ui::GetCursorPos(screen);
    const rtl::TPoint pt = Grid.ScreenToClient(screen);
    int dx = PanDirection(pt.X, FWheelPanPos.X);
    int dy = PanDirection(pt.Y, FWheelPanPos.Y);
    if (Grid.IntelliPan() == ipHorizontal) dy = 0;
    if (Grid.IntelliPan() == ipVertical) dx = 0;
    const ui::TGridRect oldSelection = Grid.Selection();
    const int lastRow = std::max(Grid.FixedRows(), Grid.RowCount() - Grid.FixedFooters() - 1);
    const int lastCol = std::max(Grid.FixedCols(), Grid.ColCount() - Grid.FixedRightCols() - 1);
    if (Grid.Row() > lastRow) Grid.SetRow(lastRow);
    if (Grid.Row() < Grid.FixedRows()) Grid.SetRow(Grid.FixedRows());
    if (Grid.Col() > lastCol) Grid.SetCol(lastCol);
    if (Grid.Col() < Grid.FixedCols()) Grid.SetCol(Grid.FixedCols());
    if (Grid.MouseActions().WheelAction() == waScroll) {
        const int left = Grid.LeftCol() + dx;
        const int top = Grid.TopRow() + dy;
        if (dx != 0 && left >= Grid.FixedCols() && left <= Grid.ColCount() - Grid.VisibleColCount()) {
            InvalidatePanMarker();
            Grid.SetLeftCol(left);
        }
        if (dy != 0 && top >= Grid.FixedRows() && top <= Grid.RowCount() - Grid.VisibleRowCount()) {
            InvalidatePanMarker();
            Grid.SetTopRow(top);
        }
    } else {
        const int col = Grid.Col() + dx;
        const int row = Grid.Row() + dy;
        if (dx != 0 && col >= Grid.FixedCols() && col <= lastCol) Grid.SetCol(col);
        if (dy != 0 && row >= Grid.FixedRows() && row <= lastRow) Grid.SetRow(row);
        if (Grid.Row() < Grid.TopRow() || Grid.Row() >= Grid.TopRow() + Grid.VisibleRowCount() ||
            Grid.Col() < Grid.LeftCol() || Grid.Col() >= Grid.LeftCol() + Grid.VisibleColCount())
            InvalidatePanMarker();
    }
    Grid.SetCursor(PanCursors[dy + 1][dx + 1]);
    const ui::TGridRect sel = Grid.Selection();
    if (sel != oldSelection) Grid.SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
}

void TExtGridPointerPart::InvalidatePanMarker()
{
    if (!Grid.HandleAllocated()) return;
    rtl::TRect r = rtl::Rect(FWheelPanPos.X, FWheelPanPos.Y, FWheelPanPos.X + PanMarkerSize,
                             FWheelPanPos.Y + PanMarkerSize);
    Grid.InvalidateRect(r);
}

}  // namespace grid
