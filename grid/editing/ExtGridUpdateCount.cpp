// String grid update counting: the bracket bulk operations put around their work.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/ui/Messages.h"

namespace grid {

// Painting stops at the outermost level: the window's redrawing is switched off.
void TExtGridLook::BeginUpdate()
{
    TExtStringGrid& g = Grid();
    if (!g.Visible()) return;
    if (g.FUpdateCount++ == 0 && g.HandleAllocated()) g.Perform(ui::WM_SETREDRAW, 0, 0);
}

// A positive count always goes down, also while the grid is hidden: a bracket whose
// BeginUpdate ran while the grid was shown and whose EndUpdate runs after it was hidden
// must not leave the grid locked (and editing blocked) for good. Only the window effects
// of the release depend on visibility.
void TExtGridLook::EndUpdate()
{
    TExtStringGrid& g = Grid();
    if (g.FUpdateCount > 0) --g.FUpdateCount;
    if (!g.Visible() || g.FUpdateCount > 0 || g.HasState(rtl::csDestroying)) return;
    if (g.HandleAllocated()) g.Perform(ui::WM_SETREDRAW, 1, 0);
    g.Invalidate();
    if (g.FNumCellControls > 0) g.CellControlsUpdate(false);
}

void TExtGridRowsColumns::InitOrigColSizes()
{
    TExtStringGrid& g = Grid();
    g.FOrigColSizes->Clear();
    for (int c = 0; c < g.ColCount(); ++c) g.FOrigColSizes->Add(g.ColWidths(c));
}

}  // namespace grid
