// String grid editing hooks: editor key and caret hooks, block focus, the remembered old value and cell cache.
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtInplaceEdit.h"

namespace grid {

// --- hooks of the default in-place editor: nothing to do in the grid itself

void TExtStringGrid::EditorKeyDown(ui::WORD&, ui::TShiftState) {}
void TExtStringGrid::EditorKeyMessage(ui::TMessage&) {}
void TExtStringGrid::SetFormulaEditing(bool) {}
void TExtStringGrid::EditorCaretChanged(const std::string&, rtl::TPoint, int) {}

TExtInplaceEdit* TExtStringGrid::NormalEdit() const { return dynamic_cast<TExtInplaceEdit*>(FInplaceEdit); }

// --- edit permission and selection

void TExtStringGrid::DisableEditing() { SetOptions(Options() & ~ui::goEditing); }

bool TExtStringGrid::SelectionVisible()
{
    if (!ShowSelection()) return false;
    if (!AutoHideSelection()) return true;
    return Focused();
}

// ACol is a real column: both writes go to the cell it is shown (stored) at. A tagged cell's
// plain text handed back unchanged stores the tagged text (see EditorTextToCell).
void TExtStringGrid::SetCellFromEditor(int ACol, int ARow, const std::string& Value)
{
    const int shown = DisplColIndex(ACol);
    const std::string cell = EditorTextToCell(shown, ARow, Value);
    SetEditText(shown, ARow, Value);
    SetCellEx(shown, ARow, cell);
}

// --- block focus

void TExtStringGrid::StartBlockFocus()
{
    if (OnStartBlockFocus) OnStartBlockFocus(this);
}

void TExtStringGrid::EndBlockFocus()
{
    if (OnEndBlockFocus) OnEndBlockFocus(this);
}

// --- the value an edit is validated against

void TExtStringGrid::SaveOldCellValue(int ACol, int ARow)
{
    TExtGridEditingPart& editing = EditingPart();
    editing.FOldCol = ACol;
    editing.FOldRow = ARow;
    editing.FOldCellText = GetStoredCell(ACol, ARow);
    editing.FOldModifiedValue = editing.FModified;
}

void TExtStringGrid::RestoreCellCache() { SetCurrentCell(EditingPart().FCellCache); }

}  // namespace grid
