// String grid end-of-edit announcement: OnEditingDone now, "GridEditDone" posted to the grid and handled when it arrives.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "platform/ui/RegisteredMessages.h"

namespace grid {

void TExtGridEditing::PostEditMessage(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const bool focusHelper = g.FocusHelper().Enabled();
    if (focusHelper) g.HideFocusWindow();
    if (g.OnEditingDone) g.OnEditingDone(&g);
    if (focusHelper) g.ShowFocusWindow(g.CellRect(g.Col(), g.Row()));
    HideInplaceEdit();
    if (g.HandleAllocated())
        ui::PostMessage(g.Handle(), ui::RegisterWindowMessage("GridEditDone"), static_cast<ui::WPARAM>(ACol),
                        static_cast<ui::LPARAM>(ARow));
}

// The edit of the cell is over: OnEditCellDone; with EditOnDblClickOnly editing is switched
// off again until the next double click; the focus window goes once no edit is open.
void TExtGridEditingPart::GridEditDone(int ACol, int ARow)
{
    if (Grid.OnEditCellDone) Grid.OnEditCellDone(&Grid, ACol, ARow);
    if (Grid.MouseActions().EditOnDblClickOnly()) {
        Grid.HideInplaceEdit();
        Grid.SetEditorMode(false);
        Grid.SetOptions(Grid.Options() & ~ui::goEditing);
    }
    if (!Grid.EditorMode() && Grid.FocusHelper().Enabled()) Grid.HideFocusWindow();
}

}  // namespace grid
