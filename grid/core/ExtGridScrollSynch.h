// Synchronous scrolling of the string grid: with ScrollSynch the rows and columns follow a dragged scroll bar thumb.
#pragma once

#include "platform/ui/Messages.h"

namespace grid {

class TExtStringGrid;

// Called with each message before the grid handles it: with ScrollSynch on, a thumb
// tracking message of the grid's own bar scrolls the grid to the row (column) reached.
void ScrollSynchMessage(TExtStringGrid& Grid, const ui::TMessage& Message);

}  // namespace grid
