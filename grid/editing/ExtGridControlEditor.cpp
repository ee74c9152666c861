// String grid editors over the form controls of a cell's HTML text: opening them, storing their value in the tag, and the step to the next control.
#include "grid/core/ExtGrid.h"
#include "grid/editing/ControlEditors.h"
#include "grid/editing/ExtGridAnchorHit.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

// Places of the editors relative to the control's rectangle as the renderer reports it.
constexpr int EditInsetLeft = 1;
constexpr int EditWidthLoss = 4;
constexpr int EditTop = 8;
constexpr int EditHeight = 14;
constexpr int ComboTop = 4;
constexpr int DefaultComboDropCount = 8;

bool IsEditType(const std::string& type) { return type == "EDIT" || type == "PASSWORD" || type == "MASK"; }

}  // namespace

// Opens one of two reused editors over the control's rectangle R: the text edit for EDIT, PASSWORD
// and MASK, or the combo for COMBO. Any other type returns before any state changes. The control's
// cell, ID and type are stored in the editing part, so ControlEditDone can find where to write the
// value. ACol is the real column index, while DisplCol is the displayed one given to
// OnControlComboList.
void TExtGridEditing::ShowControlEditor(const std::string& CellText, const std::string& CtrlType, int ARow, int ACol,
                                        int DisplCol, const rtl::TRect& R, const std::string& CtrlValue,
                                        const std::string& CtrlID)
{
    TExtStringGrid& g = Grid();
    // IsEditType compares upper-case strings only, so a type given as "Edit" matches only after
    // this conversion.
    const std::string type = rtl::UpperCase(CtrlType);
    if (!IsEditType(type) && type != "COMBO") return;
    g.EditingPart().FCtrlXY = {ACol, ARow};
    g.EditingPart().FCtrlID = CtrlID;
    g.EditingPart().FCtrlType = type;
    g.EditingPart().FCtrlEditing = true;
    // Read from the cell's tag by control ID; it limits the text length of whichever editor opens.
    const int maxLen = GetControlTagMaxLen(CellText, CtrlID);
    if (IsEditType(type)) {
        TControlEdit& edit = *EditControlEdit();
        // The edit is reused for every control, so the password char and mask are set on every
        // opening. PASSWORD shows asterisks, MASK takes its mask from the tag, and the other types
        // get neither.
        edit.SetPasswordChar(type == "PASSWORD" ? U'*' : 0);
        edit.SetEditMask(type == "MASK" ? GetControlTagProp(CellText, CtrlID) : std::string());
        edit.OnExit = [&g](rtl::TObject* Sender) { g.ControlEditDone(Sender); };
        edit.SetText(CtrlValue);
        edit.SetBorderThickness(0);
        // With R = (10, 20, 110, 40), the edit sits at left 11, top 28, width 96 and height 14,
        // whatever the rectangle's height.
        edit.SetBounds(R.Left + EditInsetLeft, R.Top + EditTop, R.Right - R.Left - EditWidthLoss, EditHeight);
        edit.SetMaxLength(maxLen);
        edit.SetVisible(true);
        edit.BringToFront();
        if (edit.CanFocus()) edit.SetFocus();
        return;
    }
    TControlCombo& combo = *ComboControl();
    combo.SetIsWinXP(g.FIsWinXP);
    combo.SetFlat(false);
    combo.OnSelect = [&g](rtl::TObject* Sender) { g.ControlComboSelect(Sender); };
    std::vector<std::string> values;
    // These are the defaults if OnControlComboList changes nothing: an editable drop-down with 8
    // rows and no items.
    bool edit = true;
    int dropCount = DefaultComboDropCount;
    if (g.OnControlComboList) g.OnControlComboList(&g, ARow, DisplCol, CtrlID, type, CtrlValue, values, edit, dropCount);
    // When the handler sets edit to false, the combo is list-only, so its text can only be one of
    // the items.
    combo.SetStyle(edit ? ui::csDropDown : ui::csDropDownList);
    combo.Items().Clear();
    for (const std::string& v : values) combo.Items().Add(v);
    // IndexOf gives -1 when the value is not among the items, so no item is selected. The text is
    // set on its own so the value still shows.
    combo.SetItemIndex(combo.Items().IndexOf(CtrlValue));
    combo.SetText(CtrlValue);
    combo.SetDropDownCount(dropCount);
    combo.OnClosedUp = [&g](rtl::TObject* Sender) { g.ControlEditDone(Sender); };
    // Leaving the combo without opening its list (Tab, Enter, a click elsewhere) stores the
    // text as well: otherwise what was typed would be lost with the combo left open.
    combo.OnExit = [&g](rtl::TObject* Sender) { g.ControlEditDone(Sender); };
    // Unlike the edit, the combo keeps its own height, starts one pixel left of the rectangle and
    // spans its full width.
    combo.SetBounds(R.Left - 1, R.Top + ComboTop, R.Right - R.Left, combo.Height());
    combo.SetMaxLength(maxLen);
    combo.SetVisible(true);
    combo.BringToFront();
    if (combo.CanFocus()) combo.SetFocus();
    // The list opens at once. Closing it fires OnClosedUp, which stores the value.
    combo.SetDroppedDown(true);
}

// Both combo handlers (close-up and exit) can reach this method for one edit. FCtrlEditing is
// cleared first, so every call after the first returns at the guard.
void TExtGridEditing::ControlEditDone(rtl::TObject*)
{
    TExtStringGrid& g = Grid();
    TExtGridEditingPart& editing = g.EditingPart();
    if (!editing.FCtrlEditing) return;
    editing.FCtrlEditing = false;
    const bool combo = editing.FCtrlType == "COMBO";
    ui::TWinControl& editor = combo ? static_cast<ui::TWinControl&>(*ComboControl())
                                    : static_cast<ui::TWinControl&>(*EditControlEdit());
    // The value is read while the editor is still shown, before it is hidden.
    const std::string value = combo ? ComboControl()->Text() : EditControlEdit()->Text();
    // FCtrlXY holds the real column, but the cell is read and written at the displayed column.
    const int displCol = g.DisplColIndex(editing.FCtrlXY.X);
    std::string text = g.GetCellEx(displCol, editing.FCtrlXY.Y);
    // The cell is written back only when SetControlTagValue returns true for its local copy of the
    // text.
    if (SetControlTagValue(text, editing.FCtrlID, value)) g.SetCellEx(displCol, editing.FCtrlXY.Y, text);
    // Hiding the focused editor hands the focus to the grid, not to the next control.
    if (editor.Focused() && g.CanFocus()) g.SetFocus();
    editor.SetVisible(false);
    // A copy is passed, so the handler sees this control's type even if it changes the editing
    // part's fields.
    const std::string type = editing.FCtrlType;
    if (g.OnControlEditDone) g.OnControlEditDone(&g, editing.FCtrlXY.Y, editing.FCtrlXY.X, editing.FCtrlID, type, value);
    editing.FCtrlType.clear();
}

// Reports the picked item's index and text. When no item is selected, it reports -1 and the
// combo's typed text.
void TExtGridEditing::ControlComboSelect(rtl::TObject*)
{
    TExtStringGrid& g = Grid();
    if (!g.OnControlComboSelect) return;
    TControlCombo& combo = *ComboControl();
    const int i = combo.ItemIndex();
    g.OnControlComboSelect(&g, g.EditingPart().FCtrlXY.Y, g.EditingPart().FCtrlXY.X, i, g.EditingPart().FCtrlID,
                           i >= 0 ? combo.Items().Get(i) : combo.Text());
}

// ACol is the displayed column. The hit test gets no point (-1, -1), only the ID already placed in
// hit, and fills in the control's type, rectangle and value. With no next editable control, or a
// failed hit test, the focus returns to the grid.
void TExtGridEditing::EditNextCellControl(int ACol, int ARow, const std::string& ControlID)
{
    TExtStringGrid& g = Grid();
    TAnchorHit hit;
    hit.CtrlID = NextEditableControlTagID(g.GetCellEx(ACol, ARow), ControlID);
    if (hit.CtrlID.empty() || !g.PointerPart().HtmlHitTest(ACol, ARow, -1, -1, hit)) {
        if (g.CanFocus()) g.SetFocus();
        return;
    }
    ShowControlEditor(g.GetCellEx(ACol, ARow), hit.CtrlType, ARow, g.RealColIndex(ACol), ACol, hit.CtrlRect,
                      hit.CtrlValue, hit.CtrlID);
}

}  // namespace grid
