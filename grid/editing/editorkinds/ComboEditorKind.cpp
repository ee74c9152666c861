// The combo editor kinds: an editable combo (edComboEdit) and a pick-only list combo (edComboList).
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/editing/GridCombo.h"
#include "grid/editing/SpecialEditorKind.h"

namespace grid {

namespace {

// The item an editable combo shows: the cell text's, else a requested one.
void SelectEditableItem(TSpecialEditorOpening& Cell, TGridCombo& combo)
{
    // The shared list may still hold the selection of an earlier cell.
    combo.SetItemIndex(combo.Items().IndexOf(Cell.Text));
    combo.SetText(Cell.Text);
    if (Cell.ComboIdx != -1 && combo.ItemIndex() == -1) combo.SetItemIndex(Cell.ComboIdx);
    combo.SetMaxLength(Cell.Grid.MaxComboLength());
}

// The item a list combo shows: the stored cell text's (compared case-sensitively), else the
// edit text's, else the first with AutoComboSelect (marked as picked for the user); a forced
// request wins over the cell text.
void SelectListItem(TSpecialEditorOpening& Cell, TGridCombo& combo)
{
    const rtl::TStrings& items = combo.Items();
    const std::string cell = Cell.Grid.GetCellEx(Cell.Col, Cell.Row);
    int found = -1;
    for (int i = 0; i < items.Count() && found < 0; ++i)
        if (items.Get(i) == cell) found = i;
    combo.SetItemIndex(found);
    if (Cell.ComboIdx == -1 && found < 0) {
        found = items.IndexOf(Cell.Text);
        if (found < 0 && Cell.Grid.Navigation().AutoComboSelect() && items.Count() > 0) {
            found = 0;
            Cell.AutoPicked = true;
        }
        combo.SetItemIndex(found);
    } else if (found < 0 || Cell.ForceComboSel) {
        combo.SetItemIndex(Cell.ComboIdx);
    }
}

bool IsFlatLook(TGridLook lk)
{
    return lk == glSoft || lk == glJyx || lk == glXP || lk == glListView || lk == glVista || lk == glWin7 ||
           lk == glOffice2007;
}

class TComboEditorKind : public TSpecialEditorKind {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridCombo& combo = *Cell.Grid.EditCombo();
        combo.SetDropDownCount(Cell.Grid.ControlLook().DropDownCount());
        // A selection requested with SetComboSelection inside OnGetEditorProp is forced.
        if (Cell.Kind == edComboList) Cell.ForceComboSel = false;
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
        combo.SetStyle(Cell.Kind == edComboEdit ? ui::csDropDown : ui::csDropDownList);
        PlaceOverCell(combo, Cell.Rect);
        if (Cell.Kind == edComboEdit) SelectEditableItem(Cell, combo);
        else SelectListItem(Cell, combo);
        const bool flat = IsFlatLook(Cell.Grid.Look());
        combo.SetFlat(flat);
        combo.SetEtched(flat);
        // A request serves one opening.
        Cell.ComboIdx = -1;
        Cell.ForceComboSel = false;
        // The list width is fitted to the items only on request; otherwise a drop width the
        // application gave the combo stays in force.
        if (Cell.Grid.Navigation().AutoComboDropSize()) combo.SizeDropDownWidth();
    }

    void Open(TSpecialEditorOpening& Cell) const override
    {
        TExtStringGrid& g = Cell.Grid;
        TGridCombo& combo = *g.EditCombo();
        ShowEditorControl(combo, Cell.Color);
        SendStartChar(combo, Cell.StartChar);
        if (g.MouseActions().DirectComboDrop() || g.ControlLook().DropDownAlwaysVisible()) combo.SetDroppedDown(true);
        // The first item chosen for the user is reported as a choice would be.
        if (!Cell.AutoPicked) return;
        const rtl::TStrings& items = combo.Items();
        if (g.OnComboChange) g.OnComboChange(&g, Cell.RealCol, Cell.Row, 0, items.Get(0));
        if (g.OnComboObjectChange) g.OnComboObjectChange(&g, Cell.RealCol, Cell.Row, 0, items.Get(0), items.Objects(0));
    }

    void Store(const TSpecialEditorClosing& Cell) const override
    {
        Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, Cell.Grid.EditCombo()->Text());
    }

    void Close(const TSpecialEditorClosing& Cell) const override { HideEditorControl(*Cell.Grid.EditCombo(), Cell.Grid); }
};

}  // namespace

const TSpecialEditorKind& ComboEditorKind()
{
    static const TComboEditorKind kind;
    return kind;
}

}  // namespace grid
