// What a string grid cell is and offers: fixed or editable, read-only, node or summary row, check box and its texts, editor buttons and filter edit.
#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsLook.h"

namespace grid {

namespace {

bool IsCheckBoxType(TCellType t)
{
    return t == ctCheckBox || t == ctDataCheckBox || t == ctTriStateCheckBox || t == ctVirtCheckBox ||
           t == ctRowCheckBox;
}

bool IsComboEditor(TEditorType e) { return e == edComboEdit || e == edComboList; }
bool IsSpinEditor(TEditorType e)
{
    return e == edSpinEdit || e == edFloatSpinEdit || e == edTimeSpinEdit || e == edDateSpinEdit;
}

}  // namespace

// --- fixed and editable cells

// A cell is fixed when its base cell lies in the fixed footer rows or the fixed right
// columns, or when the fixed-cell hook (fixed rows and columns, OnIsFixedCell) says so.
bool TExtStringGrid::IsFixed(int ACol, int ARow)
{
    if (ACol < 0 || ARow < 0) return false;
    const rtl::TPoint base = BaseCell(ACol, ARow);
    if (FixedFooters() > 0 && base.Y >= RowCount() - FixedFooters()) return true;
    if (FixedRightCols() > 0 && base.X >= ColCount() - FixedRightCols()) return true;
    bool fixed = false;
    IsFixedCell(base.Y, base.X, fixed);
    return fixed;
}

void TExtStringGrid::IsFixedCell(int ARow, int ACol, bool& IsFixed)
{
    if (IsFixed) return;
    if (ACol < FixedCols() || ARow < FixedRows()) {
        IsFixed = true;
        return;
    }
    if (FFixedRowAlways && RowCount() == FFixedRowsMin) {
        IsFixed = true;
        return;
    }
    if (FFixedColAlways && ColCount() == FFixedColsMin && ACol < FFixedColsMin) {
        IsFixed = true;
        return;
    }
    if (OnIsFixedCell) OnIsFixedCell(this, ARow, ACol, IsFixed);
}

// ACol is the displayed (stored) column, where the cell and its read-only flag are kept;
// OnCanEditCell hears of the real column. Asked with a real column, the flag of the column
// to the right would be read once a column before it is hidden.
void TExtStringGrid::IsEditableCell(int ACol, int ARow, bool& CanEdit)
{
    int bc = ACol;
    int br = ARow;
    GetBaseCellPos(ACol, ARow, bc, br);
    bool inColumns = bc < TotalColCount();
    if (HasCellProperties(bc, br) && CanEdit) {
        CanEdit = !GetCellPropsDirect(bc, br)->ReadOnly();
        if (!(Options() & ui::goEditing) && !FMouseActions->RangeSelectAndEdit() && !FEditDisable) CanEdit = false;
        if (inColumns) CanEditCell(br, RealColIndex(bc), CanEdit);
        return;
    }
    if (inColumns) CanEditCell(br, RealColIndex(bc), CanEdit);
    else CanEdit = true;
}

bool TExtGridCellAccess::GetReadOnly(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) && g.GetCellPropsDirect(ACol, ARow)->ReadOnly();
}

// --- nodes and summary rows

bool TExtStringGrid::IsNode(int ARow) { return ARow >= 0 && GetCellType(CellNode().NodeColumn(), ARow) == ctNode; }
bool TExtStringGrid::IsSummary(int ARow) { return ARow >= 0 && GetCellType(0, ARow) == ctSummary; }

// The grid counts its nodes (AddNode, RemoveNode), so this needs no scan of the rows.
bool TExtStringGrid::HasNodes() { return FNumNodes > 0; }

// The node level of the row's node-column cell times the node indent.
int TExtStringGrid::GetNodeIndent(int ARow)
{
    const int nc = CellNode().NodeColumn();
    if (!HasNodes() || ARow < 0 || !HasCellProperties(nc, ARow)) return 0;
    return GetCellPropsDirect(nc, ARow)->NodeLevel() * CellNode().NodeIndent();
}

// --- check boxes

bool TExtStringGrid::CellHasCheckBox(int ACol, int ARow) { return IsCheckBoxType(GetCellType(ACol, ARow)); }

// The box is checked by the check-true text (undo items carry the texts of real states).
void TExtStringGrid::SetCheckBoxValue(int ACol, int ARow, const std::string& Value)
{
    SetCheckBoxState(ACol, ARow, Value == FCheckTrue);
}

// Undo items name the row as displayed; the box's state is kept by the real row, which
// differs while rows above it are hidden.
bool TExtStringGrid::RestoreCheckBoxState(int ACol, int ARow, ui::TCheckBoxState State)
{
    if (!CellHasCheckBox(ACol, ARow)) return false;
    const int real = RealRowIndex(ARow);
    if (GetCellType(ACol, ARow) == ctTriStateCheckBox) return SetCheckBoxState(ACol, real, State);
    return SetCheckBoxState(ACol, real, State == ui::cbChecked);
}

std::string TExtGridCellAccess::DefaultCheckTrue(int) { return Grid().FCheckTrue; }
std::string TExtGridCellAccess::DefaultCheckFalse(int) { return Grid().FCheckFalse; }

void TExtStringGrid::GetCheckTrue(int ACol, int ARow, std::string& Value)
{
    Value = FCheckTrue;
    if (OnGetCheckTrue) OnGetCheckTrue(this, ACol, ARow, Value);
}

void TExtStringGrid::GetCheckFalse(int ACol, int ARow, std::string& Value)
{
    Value = FCheckFalse;
    if (OnGetCheckFalse) OnGetCheckFalse(this, ACol, ARow, Value);
}

// --- editors and their buttons

bool TExtStringGrid::CellHasNoEditor(int ACol, int ARow)
{
    if (!OnGetEditorType) return false;
    TEditorType editor = edNormal;
    OnGetEditorType(this, ACol, ARow, editor);
    return editor == edNone;
}

// The editor a cell's drop-down button stands for: the one asked about, or with
// edNone the grid's default editor as the cell's editor event makes it.
TEditorType TExtStringGrid::EditorShownFor(int ACol, int ARow, TEditorType AEditor)
{
    if (AEditor != edNone) return AEditor;
    TEditorType e = FDefaultEditor;
    GetCellEditorTypeEx(ACol, ARow, e);
    return e;
}

bool TExtStringGrid::HasComboBox(int ACol, int ARow, TEditorType AEditor)
{
    bool result = false;
    if (OnHasComboBox) {
        OnHasComboBox(this, ACol, ARow, result);
        return result;
    }
    if (!ControlLook().DropDownAlwaysVisible()) return false;
    return IsComboEditor(EditorShownFor(ACol, ARow, AEditor));
}

bool TExtStringGrid::HasEditBtn(int ACol, int ARow, TEditorType AEditor)
{
    bool result = false;
    if (OnHasEditBtn) {
        OnHasEditBtn(this, ACol, ARow, result);
        return result;
    }
    if (!ControlLook().DropDownAlwaysVisible()) return false;
    return EditorShownFor(ACol, ARow, AEditor) == edEditBtn;
}

bool TExtStringGrid::HasSpinEdit(int ACol, int ARow, TEditorType AEditor)
{
    if (ACol < FixedCols() || ARow < FixedRows()) return false;
    bool result = false;
    if (OnHasSpinEdit) {
        OnHasSpinEdit(this, ACol, ARow, result);
        return result;
    }
    if (!ControlLook().SpinButtonsAlwaysVisible()) return false;
    TEditorType e = AEditor;
    if (e == edNone) {
        e = FDefaultEditor;
        GetCellEditorType(ACol, ARow, e);
    }
    return IsSpinEditor(e);
}

// The event is asked only for a cell that has a filter edit, so it can take one away but
// never add one.
bool TExtStringGrid::HasFilterEdit(int ACol, int ARow)
{
    const TFilterEdit& fe = FilterEdit();
    if (!fe.Enabled() || ARow != fe.Row()) return false;
    if (fe.Columns() == fdNormal && (ACol < FixedCols() || ACol >= TotalColCount() - FFixedRightCols)) return false;
    bool result = true;
    if (OnHasFilterEdit) OnHasFilterEdit(this, ACol, result);
    return result;
}

}  // namespace grid
