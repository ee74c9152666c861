// String grid drag scrolling: something dragged near an edge scrolls the grid that way on a timer (DragScrollOptions, OnDragScroll).
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/ui/Timers.h"

namespace grid {

// Deletes the timer and clears the directions, so the next approach to a margin creates a new
// timer that starts with the initial delay.
void TExtGridPointerPart::StopDragScroll()
{
    delete FDragScrollTimer;
    FDragScrollTimer = nullptr;
    FDragScrollDirections = 0;
}

void TExtGridMouse::DragScrollOver(rtl::TPoint Point, bool Leaving)
{
    TExtStringGrid& g = Grid();
    const TDragScrollOptions& o = g.DragScrollOptions();
    if (!o.Active() || Leaving) {
        g.PointerPart().StopDragScroll();
        return;
    }
    // Noted before the directions change. When a timer exists but held no direction, its interval
    // goes back to the initial delay.
    const bool wasEmpty = g.PointerPart().FDragScrollDirections == 0;
    TDragScrollDirections d = 0;
    // Each axis is tested on its own, so a corner gives two directions, such as up and left. For
    // example, with a height of 300 and a bottom margin of 20, Y = 290 scrolls down.
    if (Point.Y < o.Margins().TopMargin()) d |= dsdUp;
    else if (Point.Y > g.Height() - o.Margins().BottomMargin()) d |= dsdDown;
    if (Point.X < o.Margins().LeftMargin()) d |= dsdLeft;
    else if (Point.X > g.Width() - o.Margins().RightMargin()) d |= dsdRight;
    if (d == 0) {
        g.PointerPart().StopDragScroll();
        return;
    }
    g.PointerPart().FDragScrollDirections = d;
    if (g.PointerPart().FDragScrollTimer == nullptr) {
        // The timer stays disabled while it is set up and is enabled last. The first tick waits
        // InitialDelay, held to at least 1.
        g.PointerPart().FDragScrollTimer = new ui::TTimer(&g);
        g.PointerPart().FDragScrollTimer->SetEnabled(false);
        g.PointerPart().FDragScrollTimer->OnTimer = [&g](rtl::TObject*) { g.PointerPart().DragScrollTimer(); };
        g.PointerPart().FDragScrollTimer->SetInterval(static_cast<unsigned>(std::max(1, o.Delays().InitialDelay())));
        g.PointerPart().FDragScrollTimer->SetEnabled(true);
    } else if (wasEmpty) {
        g.PointerPart().FDragScrollTimer->SetInterval(static_cast<unsigned>(std::max(1, o.Delays().InitialDelay())));
    }
}

// One scroll step towards the edges the drag is near; OnDragScroll may change the
// directions or refuse the step.
void TExtGridPointerPart::DragScrollTimer()
{
    const TDragScrollOptions& o = Grid.DragScrollOptions();
    if (!o.Active()) {
        // Deleting the timer from inside its own tick is left to the next message.
        if (FDragScrollTimer != nullptr) FDragScrollTimer->SetEnabled(false);
        FDragScrollDirections = 0;
        return;
    }
    // From the first tick on, the interval is RepeatDelay, so only the first step waits
    // InitialDelay.
    FDragScrollTimer->SetInterval(static_cast<unsigned>(std::max(1, o.Delays().RepeatDelay())));
    TDragScrollDirections d = FDragScrollDirections;
    if (Grid.OnDragScroll) {
        bool canScroll = true;
        // The handler gets the current top row and left column and may change d before the step.
        Grid.OnDragScroll(&Grid, Grid.TopRow(), Grid.LeftCol(), d, canScroll);
        if (!canScroll) return;
    }
    // Each direction moves by one row or column. It stops at the first non-fixed row or column, or
    // once the last one is in view.
    if ((d & dsdUp) && Grid.TopRow() > Grid.FixedRows()) Grid.SetTopRow(Grid.TopRow() - 1);
    if ((d & dsdDown) && Grid.TopRow() + Grid.VisibleRowCount() < Grid.RowCount()) Grid.SetTopRow(Grid.TopRow() + 1);
    if ((d & dsdLeft) && Grid.LeftCol() > Grid.FixedCols()) Grid.SetLeftCol(Grid.LeftCol() - 1);
    if ((d & dsdRight) && Grid.VisibleColCount() + Grid.LeftCol() < Grid.ColCount())
        Grid.SetLeftCol(Grid.LeftCol() + 1);
}

}  // namespace grid
