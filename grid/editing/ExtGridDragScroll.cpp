// String grid drag scrolling: something dragged near an edge scrolls the grid that way on a timer (DragScrollOptions, OnDragScroll).
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/ui/Timers.h"

namespace grid {

void TExtGridPointerPart::StopDragScroll()
{
    delete FDragScrollTimer;
    FDragScrollTimer = nullptr;
    FDragScrollDirections = 0;
}

void TExtStringGrid::DragScrollOver(rtl::TPoint Point, bool Leaving)
{
    const TDragScrollOptions& o = DragScrollOptions();
    if (!o.Active() || Leaving) {
        PointerPart().StopDragScroll();
        return;
    }
    const bool wasEmpty = PointerPart().FDragScrollDirections == 0;
    TDragScrollDirections d = 0;
    if (Point.Y < o.Margins().TopMargin()) d |= dsdUp;
    else if (Point.Y > Height() - o.Margins().BottomMargin()) d |= dsdDown;
    if (Point.X < o.Margins().LeftMargin()) d |= dsdLeft;
    else if (Point.X > Width() - o.Margins().RightMargin()) d |= dsdRight;
    if (d == 0) {
        PointerPart().StopDragScroll();
        return;
    }
    PointerPart().FDragScrollDirections = d;
    if (PointerPart().FDragScrollTimer == nullptr) {
        PointerPart().FDragScrollTimer = new ui::TTimer(this);
        PointerPart().FDragScrollTimer->SetEnabled(false);
        PointerPart().FDragScrollTimer->OnTimer = [this](rtl::TObject*) { PointerPart().DragScrollTimer(); };
        PointerPart().FDragScrollTimer->SetInterval(static_cast<unsigned>(std::max(1, o.Delays().InitialDelay())));
        PointerPart().FDragScrollTimer->SetEnabled(true);
    } else if (wasEmpty) {
        PointerPart().FDragScrollTimer->SetInterval(static_cast<unsigned>(std::max(1, o.Delays().InitialDelay())));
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
    FDragScrollTimer->SetInterval(static_cast<unsigned>(std::max(1, o.Delays().RepeatDelay())));
    TDragScrollDirections d = FDragScrollDirections;
    if (Grid.OnDragScroll) {
        bool canScroll = true;
        Grid.OnDragScroll(&Grid, Grid.TopRow(), Grid.LeftCol(), d, canScroll);
        if (!canScroll) return;
    }
    if ((d & dsdUp) && Grid.TopRow() > Grid.FixedRows()) Grid.SetTopRow(Grid.TopRow() - 1);
    if ((d & dsdDown) && Grid.TopRow() + Grid.VisibleRowCount() < Grid.RowCount()) Grid.SetTopRow(Grid.TopRow() + 1);
    if ((d & dsdLeft) && Grid.LeftCol() > Grid.FixedCols()) Grid.SetLeftCol(Grid.LeftCol() - 1);
    if ((d & dsdRight) && Grid.VisibleColCount() + Grid.LeftCol() < Grid.ColCount())
        Grid.SetLeftCol(Grid.LeftCol() + 1);
}

}  // namespace grid
