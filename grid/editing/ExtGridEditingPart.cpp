// The string grid's public accessors of the state its editing part holds.
#include "grid/editing/ExtGridEditingPart.h"

namespace grid {

// Each accessor here reads or writes a field of the editing part, and EditingPart makes that part
// on first use, so even a getter can create it. This text is what a link's EditKeyDown puts back
// into its editor after ValidateCell.
const std::string& TExtGridEditing::NewCellText() const { return Grid().EditingPart().FNewCellText; }

void TExtGridEditing::SetNewCellText(const std::string& v) { Grid().EditingPart().FNewCellText = v; }

bool TExtGridEditing::NoAutoAdvance() const { return Grid().EditingPart().FNoAutoAdvance; }

// A link's EditKeyDown sets this to true when validation refuses the value, so the editor stays
// open on that cell.
void TExtGridEditing::SetNoAutoAdvance(bool v) { Grid().EditingPart().FNoAutoAdvance = v; }

TEditorType TExtGridEditing::EditControl() const { return Grid().EditingPart().FEditControlKind; }

void TExtGridEditing::SetEditControl(TEditorType v) { Grid().EditingPart().FEditControlKind = v; }

bool TExtGridEditing::LButFlg() const { return Grid().EditingPart().FLButFlg; }

void TExtGridEditing::SetLButFlg(bool v) { Grid().EditingPart().FLButFlg = v; }

// Both stay -1 until SaveOldCellValue records the cell where an edit started.
int TExtGridEditing::OldCol() const { return Grid().EditingPart().FOldCol; }

int TExtGridEditing::OldRow() const { return Grid().EditingPart().FOldRow; }

const std::string& TExtGridEditing::OldCellText() const { return Grid().EditingPart().FOldCellText; }

// ShowEditLink fills this from the cell when the edit starts, and Escape in a link writes it back
// into the editor.
const std::string& TExtGridEditing::CellCache() const { return Grid().EditingPart().FCellCache; }

void TExtGridEditing::SetCellCache(const std::string& v) { Grid().EditingPart().FCellCache = v; }

bool TExtGridEditing::Modified() const { return Grid().EditingPart().FModified; }

void TExtGridEditing::SetModified(bool v) { Grid().EditingPart().FModified = v; }

double TExtGridEditing::OriginalDateTime() const { return Grid().EditingPart().FOriginalDateTime; }

void TExtGridEditing::SetOriginalDateTime(double v) { Grid().EditingPart().FOriginalDateTime = v; }

// This belongs to the mouse part but still reads the counter the editing part keeps.
int TExtGridMouse::SearchTics() const { return Grid().EditingPart().FSearchTics; }

// ShowEditLink sets this to true, and DoneInplaceEdit clears it.
bool TExtGridEditing::Editing() const { return Grid().EditingPart().FEditing; }

bool TExtGridEditing::Validating() const { return Grid().EditingPart().FValidating; }

bool TExtGridEditing::InvalidSel() const { return Grid().EditingPart().FInvalidSel; }

bool TExtGridEditing::NoEditChange() const { return Grid().EditingPart().FNoEditChange; }

void TExtGridEditing::SetNoEditChange(bool v) { Grid().EditingPart().FNoEditChange = v; }

bool TExtGridEditing::ControlEditing() const { return Grid().EditingPart().FCtrlEditing; }

const std::string& TExtGridEditing::ControlEditID() const { return Grid().EditingPart().FCtrlID; }

// Both stay -1 until a fixed cell has been given an editor.
int TExtGridEditing::FixedColEdit() const { return Grid().EditingPart().FFixedColEdit; }

int TExtGridEditing::FixedRowEdit() const { return Grid().EditingPart().FFixedRowEdit; }

bool TExtGridEditing::FixedDropDownDown() const { return Grid().EditingPart().FDropDownDown; }

}  // namespace grid
