// String grid gaining and losing the focus: reopening the editor with AlwaysEdit, entering and leaving.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtRichEdit.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/editing/ExtGridEditLink.h"
#include "grid/editing/ExtGridEditingPart.h"

namespace grid {

namespace {

bool IsPlainTextKind(TEditorType Kind)
{
    switch (Kind) {
    case edNormal:
    case edCapital:
    case edMixedCase:
    case edLowerCase:
    case edUpperCase:
    case edValidChars: return true;
    default: return false;
    }
}

}  // namespace

// With Navigation.AlwaysEdit the focus coming to the grid opens the editor of an editable,
// visible current cell of a plain text kind.
void TExtGridEditingPart::GridSetFocus(ui::TMessage& Message)
{
    // The focus coming back after a custom editor's pop-up closed on losing its activation
    // is taken without any handling, so that neither the platform (goAlwaysShowEditor) nor
    // AlwaysEdit reopens the editor the user just left. The flag covers that one return.
    if (Grid.EditLink() != nullptr && Grid.EditLink()->InvokedFocusChange()) {
        Grid.EditLink()->SetInvokedFocusChange(false);
        return;
    }
    Grid.TBaseGrid::WndProc(Message);
    const int c = Grid.Col();
    const int r = Grid.Row();
    if (Grid.HasCheckBox(c, r)) return;
    // Back from outside the grid with the rich editor still open: its text goes into the cell.
    if (Grid.HasInplaceRichEdit() && Grid.InplaceRichEdit().Visible()) Grid.HideInplaceEdit();
    if (!Grid.Navigation().AlwaysEdit()) return;
    const ui::TWinControl* from = ui::TWinControl::FindControl(static_cast<ui::HWND>(Message.WParam));
    if (from != nullptr && from == Grid.InplaceEditor()) return;
    if (Grid.FGridState == ui::gsRowMoving || Grid.FGridState == ui::gsColMoving) return;
    const bool visible = c >= Grid.LeftCol() && c < Grid.LeftCol() + Grid.VisibleColCount() + 1 && r >= Grid.TopRow() &&
                         r < Grid.TopRow() + Grid.VisibleRowCount() + 1;
    bool editable = true;
    Grid.IsEditableCell(c, r, editable);
    if (!visible || !editable || c < Grid.FixedCols() || r < Grid.FixedRows()) return;
    const bool plain = IsPlainTextKind(Grid.EditControl());
    const bool firstCombo = Grid.InplaceEditor() == nullptr && !Grid.MouseActions().DirectEdit() &&
                            !Grid.ControlLook().DropDownAlwaysVisible() && Grid.HasComboBox(c, r, Grid.EditControl());
    if (!plain && !firstCombo) return;
    Grid.ShowInplaceEdit();
    Message.Result = 0;
}

void TExtStringGrid::DoEnter()
{
    TBaseGrid::DoEnter();
    const int c = Col();
    const int r = Row();
    if (((Options() & ui::goEditing) || MouseActions().RangeSelectAndEdit()) && c < ColCount() && r < RowCount())
        SelectCell(c, r);
    SaveOldCellValue(c, r);
}

// While a special editor closes the grid keeps the focus, so leaving does nothing.
void TExtStringGrid::DoExit()
{
    if (EditingPart().FBlockKill) return;
    TBaseGrid::DoExit();
}

}  // namespace grid
