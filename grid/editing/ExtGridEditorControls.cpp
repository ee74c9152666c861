// String grid editor controls: their creation and wiring, the fixed-cell change handlers, and the edit-ending steps they call.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/GridEditors.h"
#include "platform/ui/Keyboard.h"

namespace grid {

TGridEditorControls::TGridEditorControls() = default;
TGridEditorControls::~TGridEditorControls() = default;

// Every control is the grid's child, hidden; all but the fixed-cell and form-control
// editors start disabled (the grid enables the one it shows).
void TExtStringGrid::CreateEditorControls()
{
    // Assigning here destroys any controls made by an earlier call before the new set takes their
    // place.
    FEditors = std::make_unique<TGridEditorControls>();
    TGridEditorControls& e = *FEditors;
    auto place = [this](ui::TWinControl& c, bool disabled) {
        c.SetParent(this);
        c.SetVisible(false);
        if (disabled) c.SetEnabled(false);
    };

    e.EditCombo = std::make_unique<TGridCombo>(this);
    place(*e.EditCombo, true);
    e.EditCombo->SetIsWinXP(FIsWinXP);
    // The combo gets the Vista look only when the system is Vista and common controls 6 is also in
    // use.
    e.EditCombo->SetIsVista(FIsWinVista && FIsComCtl6);

    e.EditTrans = std::make_unique<TGridTransEdit>(this);
    place(*e.EditTrans, false);
    e.EditTrans->SetBorderThickness(0);
    e.EditTrans->SetFilterEdit(false);
    // The transparent edit and combo both send OnChange to FixedEditChange, which tells them apart
    // by their type.
    e.EditTrans->OnChange = [this](rtl::TObject* Sender) { FixedEditChange(Sender); };
    e.ComboTrans = std::make_unique<TGridTransCombo>(this);
    place(*e.ComboTrans, false);
    e.ComboTrans->OnChange = [this](rtl::TObject* Sender) { FixedEditChange(Sender); };
    e.ComboTrans->OnSelect = [this](rtl::TObject* Sender) { FixedComboSelect(Sender); };

    e.EditCheck = std::make_unique<TGridCheckBox>(this);
    place(*e.EditCheck, true);

    e.EditBtn = std::make_unique<TGridEditBtn>(this);
    place(*e.EditBtn, true);
    e.EditBtn->SetBorderThickness(0);
    e.EditBtn->SetButtonCaption("...");
    e.EditBtn->SetIsWinXP(FIsWinXP);
    e.UnitEditBtn = std::make_unique<TGridUnitEditBtn>(this);
    place(*e.UnitEditBtn, true);
    e.UnitEditBtn->SetBorderThickness(0);
    e.UnitEditBtn->SetButtonCaption("...");
    // The unit change is reported at the grid's current Col and Row, not at a cell stored in the
    // editor.
    e.UnitEditBtn->OnUnitChanged = [this](rtl::TObject*, const std::string& NewUnit) {
        if (OnUnitChanged) OnUnitChanged(this, Col(), Row(), NewUnit);
    };

    e.GridButton = std::make_unique<TGridButton>(this);
    place(*e.GridButton, true);
    e.GridButton->OnClick = [this](rtl::TObject*) { ButtonClick(Col(), Row()); };

    e.EditControl = std::make_unique<TControlEdit>(this);
    place(*e.EditControl, false);
    e.ComboControl = std::make_unique<TControlCombo>(this);
    place(*e.ComboControl, false);
}

template <class T>
T* TExtGridEditing::EditorInSlot(std::unique_ptr<T> TGridEditorControls::*Slot) const
{
    const TExtStringGrid& g = Grid();
    // Until CreateEditorControls runs, FEditors is empty, so every accessor below returns null.
    return g.FEditors ? (g.FEditors.get()->*Slot).get() : nullptr;
}

TGridCombo* TExtGridEditing::EditCombo() const { return EditorInSlot(&TGridEditorControls::EditCombo); }
TGridTransEdit* TExtGridEditing::EditTrans() const { return EditorInSlot(&TGridEditorControls::EditTrans); }
TGridTransCombo* TExtGridEditing::ComboTrans() const { return EditorInSlot(&TGridEditorControls::ComboTrans); }
TGridCheckBox* TExtGridEditing::EditCheck() const { return EditorInSlot(&TGridEditorControls::EditCheck); }
TGridEditBtn* TExtGridEditing::EditBtn() const { return EditorInSlot(&TGridEditorControls::EditBtn); }
TGridUnitEditBtn* TExtGridEditing::UnitEditBtn() const { return EditorInSlot(&TGridEditorControls::UnitEditBtn); }
TGridButton* TExtGridEditing::GridButton() const { return EditorInSlot(&TGridEditorControls::GridButton); }
TControlEdit* TExtGridEditing::EditControlEdit() const { return EditorInSlot(&TGridEditorControls::EditControl); }
TControlCombo* TExtGridEditing::ComboControl() const { return EditorInSlot(&TGridEditorControls::ComboControl); }

// A Sender that is neither fixed-cell editor is ignored. The cell reported is the editor's own Col
// and Row, which can be a fixed cell rather than the current cell.
void TExtGridEditing::FixedEditChange(rtl::TObject* Sender)
{
    TExtStringGrid& g = Grid();
    if (!g.OnEditChange) return;
    if (auto* edit = dynamic_cast<TGridTransEdit*>(Sender)) {
        std::string v = edit->Text();
        g.OnEditChange(&g, edit->Col(), edit->Row(), v);
    } else if (auto* combo = dynamic_cast<TGridTransCombo*>(Sender)) {
        std::string v = combo->Text();
        g.OnEditChange(&g, combo->Col(), combo->Row(), v);
    }
}

void TExtGridEditing::FixedComboSelect(rtl::TObject* Sender)
{
    TExtStringGrid& g = Grid();
    auto* combo = dynamic_cast<TGridTransCombo*>(Sender);
    // An ItemIndex of -1 reports an empty text, so Items().Get is never called with -1.
    if (combo == nullptr || !g.OnComboChange) return;
    int i = combo->ItemIndex();
    g.OnComboChange(&g, combo->Col(), combo->Row(), i, i >= 0 ? combo->Items().Get(i) : std::string());
}

bool TExtGridEditing::GridHandlesTab() const
{
    const TExtStringGrid& g = Grid();
    // This is true when goTabs is set or when either cell-validation handler is assigned.
    return (g.Options() & ui::goTabs) != 0 || g.OnCellValidate || g.OnCellValidateWide;
}

// Nothing for a cell holding a clickable control; otherwise the current cell is scrolled
// into view and the platform grid shows its editor (which asks CanEditShow).
void TExtGridEditing::ShowInplaceEdit()
{
    TExtStringGrid& g = Grid();
    if (g.HasCellControl(g.Col(), g.Row())) return;
    // Scrolling happens only when the cell lies before the first visible row or column. For
    // example, Row 2 with TopRow 5 sets TopRow to 2.
    if (g.Row() < g.TopRow()) g.SetTopRow(g.Row());
    if (g.Col() < g.LeftCol()) g.SetLeftCol(g.Col());
    // With RangeSelectAndEdit, goEditing is switched on for good, so ShowEditor can open the
    // editor, and it stays set afterwards.
    if ((g.Options() & ui::goEditing) == 0 && g.MouseActions().RangeSelectAndEdit())
        g.SetOptions(g.Options() | ui::goEditing);
    g.ShowEditor();
}

// The editor control has validated its value before it ends the edit.
void TExtGridEditing::DoneInplaceEdit(ui::WORD Key, ui::TShiftState Shift)
{
    TExtStringGrid& g = Grid();
    g.EditingPart().FEditing = false;
    HideInplaceEdit();
    // The row is appended before the arrow key is replayed below, so the replayed Down can move
    // into it.
    if (g.Navigation().AppendOnArrowDown() && Key == ui::VK_DOWN && IsLastNormalRow()) AppendRowOnArrowDown();
    // The range from VK_LEFT to VK_DOWN covers the four arrow keys, because their virtual-key
    // codes are consecutive. Tab and the arrows are replayed to the grid, and KeyDown gets a copy
    // because it takes the key by reference.
    if (Key == ui::VK_TAB || (Key >= ui::VK_LEFT && Key <= ui::VK_DOWN)) {
        ui::WORD k = Key;
        g.KeyDown(k, Shift);
    }
    // AlwaysEdit is off only while the grid takes focus and Return advances, and its saved value
    // is restored afterwards.
    bool alwaysEdit = g.Navigation().AlwaysEdit();
    g.Navigation().SetAlwaysEdit(false);
    if (g.CanFocus()) g.SetFocus();
    // The fifth argument to AdvanceEdit is true only when Shift is not held.
    if (Key == ui::VK_RETURN) AdvanceEdit(g.Col(), g.Row(), false, false, (Shift & ui::ssShift) == 0, true, false);
    g.Navigation().SetAlwaysEdit(alwaysEdit);
}

}  // namespace grid
