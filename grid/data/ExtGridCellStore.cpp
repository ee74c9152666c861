// Storing cell texts with undo registration.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"

namespace grid {

// The undo step names the column the text is stored at (a displayed column is its own
// storage column; hidden columns keep their cells beyond ColCount), so undoing writes the
// same cell. A check box whose state is not its text takes the state: the box of the record
// shown at the row (its state is kept by the real row, which differs below a hidden row),
// recorded as a check box change so that Undo gives that record its earlier state.
void TExtGridCellAccess::StoreCellText(int ACol, int ARow, const std::string& Value)
{
    TExtStringGrid& g = Grid();
    const TCellType kind = GetCellType(ACol, ARow);
    if (kind == ctCheckBox || kind == ctTriStateCheckBox) {
        g.SetCheckBoxUndoable(ACol, ARow, Value == g.CheckTrue());
        return;
    }
    if (g.UndoRedo() != nullptr) g.UndoRedo()->RegisterChange(ACol, ARow, g.GetCellEx(ACol, ARow), Value);
    g.SetCellEx(ACol, ARow, Value);
}

}  // namespace grid
