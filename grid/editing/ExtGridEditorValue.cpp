// The string grid's side of an edit: the editor's key and caret notices, edit permission and selection visibility, the editor value stored in its cell, block focus, the value an edit started from and the cell cache.
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtInplaceEdit.h"

namespace grid {

// --- hooks of the default in-place editor: nothing to do in the grid itself

void TExtGridEditing::EditorKeyDown(ui::WORD&, ui::TShiftState) {}
void TExtGridEditing::EditorKeyMessage(ui::TMessage&) {}
void TExtGridEditing::SetFormulaEditing(bool) {}
void TExtGridEditing::EditorCaretChanged(const std::string&, rtl::TPoint, int) {}

TExtInplaceEdit* TExtGridEditing::NormalEdit() const { return dynamic_cast<TExtInplaceEdit*>(Grid().FInplaceEdit); }

// --- edit permission and selection

void TExtGridEditing::DisableEditing() { Grid().SetOptions(Grid().Options() & ~ui::goEditing); }

bool TExtGridLook::SelectionVisible()
{
    TExtStringGrid& g = Grid();
    if (!g.ShowSelection()) return false;
    if (!g.AutoHideSelection()) return true;
    return g.Focused();
}

// ACol is a real column: both writes go to the cell it is shown (stored) at. A tagged cell's
// plain text handed back unchanged stores the tagged text (see EditorTextToCell).
void TExtGridEditing::SetCellFromEditor(int ACol, int ARow, const std::string& Value)
{
    TExtStringGrid& g = Grid();
    const int shown = g.DisplColIndex(ACol);
    const std::string cell = EditorTextToCell(shown, ARow, Value);
    g.SetEditText(shown, ARow, Value);
    g.SetCellEx(shown, ARow, cell);
}

// --- block focus

void TExtGridSelection::StartBlockFocus()
{
    TExtStringGrid& g = Grid();
    if (g.OnStartBlockFocus) g.OnStartBlockFocus(&g);
}

void TExtGridSelection::EndBlockFocus()
{
    TExtStringGrid& g = Grid();
    if (g.OnEndBlockFocus) g.OnEndBlockFocus(&g);
}

// --- the value an edit is validated against

void TExtGridEditing::SaveOldCellValue(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    TExtGridEditingPart& editing = g.EditingPart();
    editing.FOldCol = ACol;
    editing.FOldRow = ARow;
    editing.FOldCellText = g.GetStoredCell(ACol, ARow);
    editing.FOldModifiedValue = editing.FModified;
}

void TExtGridEditing::RestoreCellCache() { Grid().SetCurrentCell(Grid().EditingPart().FCellCache); }

}  // namespace grid
