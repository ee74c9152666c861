// String grid timers: the half-second grid timer (search expiry, hover selection, blinking) and the restrained auto-scroll timer.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {
// Ticks of the grid timer (500 ms each) after which an unextended search text is dropped.
constexpr int SearchExpiryTicks = 4;
}  // namespace

void TExtGridMouse::SetSearchInc(const std::string& Value)
{
    TExtStringGrid& g = Grid();
    g.FSearchInc = Value;
    g.EditingPart().FSearchTics = 0;
}

void TExtStringGrid::WMTimer(ui::TMessage& Message)
{
    if (FTimerId == 0 || Message.WParam != static_cast<ui::WPARAM>(FTimerId)) {
        PointerPart().AutoScrollTimer(Message);
        return;
    }
    ++FTimerTicks;
    if (Navigation().AutoGotoIncremental() && ++EditingPart().FSearchTics >= SearchExpiryTicks) {
        FSearchInc.clear();
        EditingPart().FSearchTics = 0;
    }
    PointerPart().HoverSelectTick();
    PointerPart().BlinkTick();
}

// With Hovering the normal cell under a resting mouse becomes the current cell; fixed
// cells, other windows in front of the grid and points outside the cells change nothing.
void TExtGridPointerPart::HoverSelectTick()
{
    if (!Grid.Hovering() || Grid.IsDesigning() || !Grid.HandleAllocated()) return;
    rtl::TPoint screen{};
    if (!ui::GetCursorPos(screen) || ui::WindowFromPoint(screen) != Grid.Handle()) return;
    const rtl::TPoint pt = Grid.ScreenToClient(screen);
    if (!rtl::PtInRect(Grid.GetClientRect(), pt)) return;
    int c = -1;
    int r = -1;
    Grid.MouseToCell(pt.X, pt.Y, c, r);
    if (c < Grid.FixedCols() || r < Grid.FixedRows() || c >= Grid.ColCount() || r >= Grid.RowCount()) return;
    if (!Grid.Focused() && Grid.CanFocus()) Grid.SetFocus();
    Grid.SetRow(r);
    Grid.SetCol(c);
}

// Flips the blink phase and repaints every shown cell whose text carries a blink tag: the
// scrollable cells in view, the fixed rows and the fixed columns beside them.
void TExtGridPointerPart::BlinkTick()
{
    if (!Grid.EnableBlink()) return;
    FGridBlink = !FGridBlink;
    const int top = Grid.TopRow();
    const int bottom = top + Grid.VisibleRowCount() - 1;
    const int left = Grid.LeftCol();
    RepaintBlinkingCells(left, left + Grid.VisibleColCount() + Grid.NumHiddenColumns() - 1, top, bottom);
    // The ranges are real columns: widened by the hidden ones so that the last shown column is reached.
    RepaintBlinkingCells(left, left + Grid.VisibleColCount() + Grid.NumHiddenColumns() - 1, 0, Grid.FixedRows() - 1);
    RepaintBlinkingCells(0, Grid.FixedCols() - 1, top, bottom);
}

// Columns are real columns (hidden ones included); a match repaints at its shown position.
void TExtGridPointerPart::RepaintBlinkingCells(int ACol1, int ACol2, int ARow1, int ARow2)
{
    ACol2 = std::min(ACol2, Grid.TotalColCount() - 1);
    ARow2 = std::min(ARow2, Grid.RowCount() - 1);
    for (int r = std::max(0, ARow1); r <= ARow2; ++r) {
        for (int c = std::max(0, ACol1); c <= ACol2; ++c) {
            if (Grid.IsHiddenColumn(c)) continue;
            const int shown = Grid.DisplColIndex(c);
            if (rtl::UpperCase(Grid.GetCellEx(shown, r)).find("<BLI") == std::string::npos) continue;
            Grid.RepaintCell(shown, r);
        }
    }
}

// Timers other than the grid timer (the platform's auto-scroll while selecting or moving):
// NoAutoRangeScroll ends a drag selection that reaches outside the cells or the last fully
// shown row, and NoScrollOnPartialRow puts back the top row and current row it scrolled to.
void TExtGridPointerPart::AutoScrollTimer(ui::TMessage& Message)
{
    const int oldTop = Grid.TopRow();
    const int oldRow = Grid.Row();
    if (Grid.MouseActions().NoAutoRangeScroll()) {
        rtl::TPoint screen{};
        if (ui::GetCursorPos(screen)) {
            const rtl::TPoint pt = Grid.ScreenToClient(screen);
            int c = -1;
            int r = -1;
            Grid.MouseToCell(pt.X, pt.Y, c, r);
            if (c < 0 || r < 0 || r >= Grid.TopRow() + Grid.VisibleRowCount() - 1) Grid.FGridState = ui::gsNormal;
        }
    }
    Grid.TBaseGrid::WndProc(Message);
    if (!Grid.MouseActions().NoScrollOnPartialRow()) return;
    if (Grid.TopRow() != oldTop) Grid.SetTopRow(oldTop);
    if (Grid.Row() != oldRow && oldRow >= 0 && oldRow < Grid.RowCount()) Grid.SetRow(oldRow);
}

}  // namespace grid
