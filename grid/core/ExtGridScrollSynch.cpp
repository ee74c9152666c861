// Synchronous scrolling of the string grid: with ScrollSynch the rows and columns follow a dragged scroll bar thumb.
#include "grid/core/ExtGridScrollSynch.h"

#include "grid/core/ExtGrid.h"
#include "platform/ui/ScrollInfo.h"

namespace grid {

// Each tracking position of the grid's own thumb makes the row (column) it reaches the top
// row (left column) at once, instead of when the thumb is released. The track position
// counts scrollable rows (columns) from the first one, as the platform grid sets the bar.
void ScrollSynchMessage(TExtStringGrid& Grid, const ui::TMessage& Message)
{
    if (Message.Msg != ui::WM_HSCROLL && Message.Msg != ui::WM_VSCROLL) return;
    // A scroll bar control names itself in LParam; its thumb scrolls the control, not the grid.
    if (!Grid.ScrollSynch() || Message.LParam != 0 || ui::LOWORD(Message.WParam) != ui::SB_THUMBTRACK) return;
    if (Message.Msg == ui::WM_VSCROLL) {
        Grid.SetTopRow(Grid.ScrollBarState(ui::SB_VERT).TrackPos + Grid.FixedRows());
    } else {
        Grid.SetLeftCol(Grid.ScrollBarState(ui::SB_HORZ).TrackPos + Grid.FixedCols());
    }
}

}  // namespace grid
