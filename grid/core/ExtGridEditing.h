// The string grid's editing and keyboard operations: showing and hiding the in-place editors,
// the editing cycle's steps, validation, navigation after an edit and the keys the grid takes.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <memory>
#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridEditorControls.h"
#include "grid/core/GridTypes.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

class TExtStringGrid;
class TExtInplaceEdit;

class TExtGridEditing : public TExtGridFacet<TExtGridEditing> {
public:
    // Hides a shown in-place editor, storing its text in the current cell first.
    virtual void HideInplaceEdit();
    // Runs the cell selection check for the current cell again, so that editing follows a
    // change of the cell's read-only flag or editor made while it is current.
    void UpdateEditMode();
    // --- in-place editor controls the grid owns and the steps that end their edits
    // The editor controls, created hidden at run time (nullptr while designed).
    TGridCombo* EditCombo() const;
    TGridTransEdit* EditTrans() const;
    TGridTransCombo* ComboTrans() const;
    TGridCheckBox* EditCheck() const;
    TGridEditBtn* EditBtn() const;
    TGridUnitEditBtn* UnitEditBtn() const;
    TGridButton* GridButton() const;
    TControlEdit* EditControlEdit() const;
    TControlCombo* ComboControl() const;
    // Change handlers of the fixed-cell editors: OnEditChange with the fixed cell and the
    // editor's text; OnComboChange with the selected index and its text.
    void FixedEditChange(rtl::TObject* Sender);
    void FixedComboSelect(rtl::TObject* Sender);
    // Editing-cycle steps the editor controls end their edits with.
    // Opens the editor of the current cell.
    void ShowInplaceEdit();
    // Ends an edit from a key: closes the editor, passes Tab and arrows to the grid's key
    // handling, refocuses the grid and, for Enter, advances.
    void DoneInplaceEdit(ui::WORD Key, ui::TShiftState Shift);
    // Moves from a cell to the next one after an edit.
    void AdvanceEdit(int ACol, int ARow, bool Show, bool Repeat, bool Forward, bool AutoEdit, bool Force);
    // Tab and Shift+Tab from an editor: one step to the next or previous cell.
    bool NavigateFromEditor(bool Backward);
    const std::string& NewCellText() const;
    void SetNewCellText(const std::string& v);
    bool NoAutoAdvance() const;
    void SetNoAutoAdvance(bool v);
    // The editor kind of the cell being edited.
    TEditorType EditControl() const;
    void SetEditControl(TEditorType v);
    // Set when a left click opened the editor (the combo places its caret there).
    bool LButFlg() const;
    void SetLButFlg(bool v);
    // Whether the grid handles Tab itself: goTabs, or a validation handler.
    bool GridHandlesTab() const;
    // --- editor hooks, the value an edit is checked against, modified flags
    // Hooks the default in-place editor calls; they do nothing here and are for descendants.
    virtual void EditorKeyDown(ui::WORD& Key, ui::TShiftState Shift);
    virtual void EditorKeyMessage(ui::TMessage& Msg);
    virtual void SetFormulaEditing(bool Value);
    virtual void EditorCaretChanged(const std::string& Text, rtl::TPoint CaretPoint, int CaretPos);
    // The default in-place editor once the first inline edit created it, else nullptr.
    TExtInplaceEdit* NormalEdit() const;
    // Removes goEditing.
    virtual void DisableEditing();
    // Stores an editor value in the cell of real column ACol through the edit-text path
    // (SetEditText at the displayed column), then with SetCellEx.
    virtual void SetCellFromEditor(int ACol, int ARow, const std::string& Value);
    // Remembers the cell (displayed column) and its stored text as the value an edit
    // is validated against.
    virtual void SaveOldCellValue(int ACol, int ARow);
    // Writes the text the current cell had when it became current back into it.
    virtual void RestoreCellCache();
    int OldCol() const;
    int OldRow() const;
    const std::string& OldCellText() const;
    const std::string& CellCache() const;
    void SetCellCache(const std::string& v);
    bool Modified() const;
    void SetModified(bool v);
    // --- spin and date editors made on first use
    // The spin, date and date-time editors: each is made on its first use with the grid as
    // owner and parent, hidden and disabled, and freed with the grid.
    class TGridSpin* SpinEdit();
    class TGridDatePicker* DateTimePicker();
    class TGridDateTimePicker* DateAndTimePicker();
    // The date editor control (made on first use).
    TGridDatePicker* GetDatePickerEditor() { return DateTimePicker(); }
    // The date-time value when the date-time editor opened; its Escape puts the day back.
    double OriginalDateTime() const;
    void SetOriginalDateTime(double v);
    // --- special editors: opening and closing by editor kind
    // Opens the editor control of EditControl's kind over the cell (ACol displayed), filled
    // from the cell's edit text and focused.
    virtual void ShowSpecialEditor(int ACol, int ARow);
    // Closes the editor EditControl names and stores its value through SetCellFromEditor
    // (ACol displayed); called for every kind.
    virtual void HideSpecialEditor(int ACol, int ARow);
    // The kinds the in-place text editor edits.
    static bool IsInlineEditor(TEditorType Kind);
    // Requests the item the next combo editor selects: by text (false, with the request
    // unchanged, when the text is not among the combo's items) or by index (forced even
    // when the cell text names another item of a list combo).
    bool SetComboSelectionString(const std::string& S);
    void SetComboSelection(int Idx);
    // Whether a cell (displayed column) may be edited: editing must be on (goEditing,
    // MouseActions.RangeSelectAndEdit, or goEditing removed only because the current cell is
    // read-only), then the base cell's own permission (read-only flag, OnCanEditCell) and
    // not fixed.
    bool IsEditable(int ACol, int ARow);
    virtual bool IsEditableBaseCell(int ACol, int ARow);
    // An edit is open whose value has not been validated yet; a validation is running.
    bool Editing() const;
    bool Validating() const;
    // A refused value is waiting to be shown again; the cursor may not move until it is.
    bool InvalidSel() const;
    // The shared combo editor's item list.
    void ClearComboString();
    void AddComboString(const std::string& S);
    void AddComboStringObject(const std::string& S, rtl::TObject* AObject);
    bool RemoveComboString(const std::string& S);
    int GetComboCount();
    int GetComboIndex(int ACol, int ARow);
    void SetComboIndex(int ACol, int ARow, int Value);
    // Navigation queries of keyboard, editors and advance (displayed columns).
    bool IsSelectableCell(int ACol, int ARow);
    int FirstCellInRow(int ARow);
    int LastCellInRow(int ARow);
    int FirstNavigableCol();
    int VisibleFixedRightCols();
    bool IsLastNormalRow();
    // Steps that pass over zero-width columns and zero-height rows, and the first and last
    // shown normal row and column.
    int NextVisibleCol(int ACol);
    int NextVisibleRow(int ARow);
    int FirstVisibleRow();
    int FirstVisibleCol();
    int LastVisibleRow();
    int LastVisibleCol();
    // Appends an empty row as Down on the last row does with AppendOnArrowDown.
    void AppendRowOnArrowDown();
    // The next selectable cell ahead in the advance direction; false when there is none.
    bool NextAdvanceCell(int& ACol, int& ARow);
    // Set while the grid itself writes the editor's text, so no edit events fire.
    bool NoEditChange() const;
    void SetNoEditChange(bool v);
    // --- editors over the form controls of a cell and over fixed cells
    // Opens the edit (EDIT, PASSWORD, MASK) or the combo (COMBO) over the form control R of
    // a cell's HTML text; other control types open nothing. ACol is the real column,
    // DisplCol the displayed one.
    void ShowControlEditor(const std::string& CellText, const std::string& CtrlType, int ARow, int ACol, int DisplCol,
                           const rtl::TRect& R, const std::string& CtrlValue, const std::string& CtrlID);
    // The open control editor's text becomes the VALUE of its control tag; the editor hides
    // and OnControlEditDone fires. Nothing when no control editor is open.
    void ControlEditDone(rtl::TObject* Sender);
    // The control combo's choice: OnControlComboSelect.
    void ControlComboSelect(rtl::TObject* Sender);
    // Opens the first edit, password, mask or combo control after ControlID in the cell's
    // text (the first of the cell for an empty ID); without one the grid takes the focus.
    void EditNextCellControl(int ACol, int ARow, const std::string& ControlID);
    // Whether an edit or combo is open over a form control, and which control it edits.
    bool ControlEditing() const;
    const std::string& ControlEditID() const;
    // Places the header edit or combo over a fixed cell; FilterMode edits the filter text of
    // a filter edit cell. Nothing opens while the open one refuses its value.
    void ShowFixedCellEditor(int ACol, int ARow, bool FilterMode);
    // The fixed cell last given a fixed-cell editor (-1 before any).
    int FixedColEdit() const;
    int FixedRowEdit() const;
    // Whether the last press went to a header's drop-down button.
    bool FixedDropDownDown() const;
    // The cell text an editor's text stands for: the tagged text of a cell whose editor was
    // given its plain text, when that plain text comes back unchanged; otherwise the text itself.
    const std::string& EditorTextToCell(int ACol, int ARow, const std::string& Text) const;
    // The end of an edit: OnEditingDone, the focus window around the current cell, the
    // in-place editor closed, and "GridEditDone" posted to the grid (wParam column, lParam row).
    virtual void PostEditMessage(int ACol, int ARow);
    // --- custom editor link: cells of kind edCustom are edited by the link's own control
    class TEditLink* EditLink() const;
    void SetEditLink(class TEditLink* Value);
    // Opens and closes the link's control over a cell (the editing cycle calls these for edCustom).
    void ShowEditLink(int ACol, int ARow);
    void HideEditLink(int ACol, int ARow);
    // The control's own window procedure while the grid's stands in for it.
    void EditLinkControlWndProc(ui::TMessage& Message);

private:
    // The editor control of one slot; none before the controls are made (while designed).
    template <class T>
    T* EditorInSlot(std::unique_ptr<T> TGridEditorControls::*Slot) const;
};

}  // namespace grid
