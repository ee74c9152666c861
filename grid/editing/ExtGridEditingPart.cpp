// The string grid's public accessors of the state its editing part holds.
#include "grid/editing/ExtGridEditingPart.h"

namespace grid {

const std::string& TExtStringGrid::NewCellText() const { return EditingPart().FNewCellText; }

void TExtStringGrid::SetNewCellText(const std::string& v) { EditingPart().FNewCellText = v; }

bool TExtStringGrid::NoAutoAdvance() const { return EditingPart().FNoAutoAdvance; }

void TExtStringGrid::SetNoAutoAdvance(bool v) { EditingPart().FNoAutoAdvance = v; }

TEditorType TExtStringGrid::EditControl() const { return EditingPart().FEditControlKind; }

void TExtStringGrid::SetEditControl(TEditorType v) { EditingPart().FEditControlKind = v; }

bool TExtStringGrid::LButFlg() const { return EditingPart().FLButFlg; }

void TExtStringGrid::SetLButFlg(bool v) { EditingPart().FLButFlg = v; }

int TExtStringGrid::OldCol() const { return EditingPart().FOldCol; }

int TExtStringGrid::OldRow() const { return EditingPart().FOldRow; }

const std::string& TExtStringGrid::OldCellText() const { return EditingPart().FOldCellText; }

const std::string& TExtStringGrid::CellCache() const { return EditingPart().FCellCache; }

void TExtStringGrid::SetCellCache(const std::string& v) { EditingPart().FCellCache = v; }

bool TExtStringGrid::Modified() const { return EditingPart().FModified; }

void TExtStringGrid::SetModified(bool v) { EditingPart().FModified = v; }

double TExtStringGrid::OriginalDateTime() const { return EditingPart().FOriginalDateTime; }

void TExtStringGrid::SetOriginalDateTime(double v) { EditingPart().FOriginalDateTime = v; }

int TExtStringGrid::SearchTics() const { return EditingPart().FSearchTics; }

bool TExtStringGrid::Editing() const { return EditingPart().FEditing; }

bool TExtStringGrid::Validating() const { return EditingPart().FValidating; }

bool TExtStringGrid::InvalidSel() const { return EditingPart().FInvalidSel; }

bool TExtStringGrid::NoEditChange() const { return EditingPart().FNoEditChange; }

void TExtStringGrid::SetNoEditChange(bool v) { EditingPart().FNoEditChange = v; }

bool TExtStringGrid::ControlEditing() const { return EditingPart().FCtrlEditing; }

const std::string& TExtStringGrid::ControlEditID() const { return EditingPart().FCtrlID; }

int TExtStringGrid::FixedColEdit() const { return EditingPart().FFixedColEdit; }

int TExtStringGrid::FixedRowEdit() const { return EditingPart().FFixedRowEdit; }

bool TExtStringGrid::FixedDropDownDown() const { return EditingPart().FDropDownDown; }

}  // namespace grid
