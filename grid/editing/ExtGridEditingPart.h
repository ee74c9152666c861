// The string grid's editing part: the state and private steps of its editing and keyboard.
// It covers the editing cycle, validation, advance, special and control editors, fixed-cell
// editors and the keys that drive them.
#pragma once

#include <memory>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"

namespace grid {

// Only the grid's editing code includes this header. The part is made on first use with its grid,
// which it serves for its whole life: the steps below work on the grid through Grid, which
// grants the part its own access.
class TExtGridEditingPart final : public TExtGridPart {
public:
    explicit TExtGridEditingPart(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid this part belongs to

    // The value an edit is validated against: the cell (displayed column) and its stored
    // text when it became current, the text the current cell had, and the modified flags.
    int FOldCol = -1;
    int FOldRow = -1;
    std::string FOldCellText;
    std::string FCellCache;
    bool FModified = false;
    bool FOldModifiedValue = false;
    // The value to show after a validation, and the request that an edit end without advancing.
    std::string FNewCellText;
    bool FNoAutoAdvance = false;
    // The editor kind of the cell being edited.
    TEditorType FEditControlKind = edNormal;
    // Set when a left click opened the editor (the combo places its caret there).
    bool FLButFlg = false;
    // The date-time value when the date-time editor opened.
    double FOriginalDateTime = 0;
    // The cell whose editor text was given without its HTML tags, with its tagged and plain
    // text: an editor that hands the plain text back unchanged leaves the cell its tags.
    struct TTagsStrippedForEdit {
        int Col = -1;
        int Row = -1;
        std::string Tagged;
        std::string Plain;
    } FTagsStripped;

    // Editing cycle and validation.
    bool FEditing = false;
    bool FValidating = false;
    bool FInvalidSel = false;
    std::string FInvalidCache;
    // Set while a refused value reopens its editor: a special editor then shows that value.
    bool FReopenRefused = false;
    int FOldRowSel = -1;
    bool FDisableChange = false;
    bool FBlockCellChanging = false;
    bool FForceSel = false;
    // Set while the grid itself writes the editor's text, so no edit events fire.
    bool FNoEditChange = false;

    // Advance and Tab steps.
    int FAECol = -1;
    int FAERow = -1;
    int FLastTabCol = -1;
    int FLastTabRow = -1;

    // Keyboard: the current cell when the last key went down and the selection at its
    // arrival; grid timer ticks since the incremental-search text last changed.
    rtl::TPoint FLastKeyCell{-1, -1};
    rtl::TRect FMoveSelection{-1, -1, -1, -1};
    int FSearchTics = 0;

    // Special editors: the key that opened the editor and the combo selection requested.
    char32_t FStartEditChar = 0;
    int FComboIdx = -1;
    bool FForceComboSel = false;
    bool FEditActive = false;
    bool FBlockKill = false;

    // Editors over the form controls of a cell's HTML text: whether one is open, the control
    // it edits, and the cell of the control pressed last.
    bool FCtrlEditing = false;
    std::string FCtrlID;
    std::string FCtrlType;
    rtl::TPoint FCtrlXY{-1, -1};

    // Fixed-cell editors: the fixed cell last given one, and whether the last press went to
    // a header's drop-down button.
    int FFixedColEdit = -1;
    int FFixedRowEdit = -1;
    bool FDropDownDown = false;
    // Messages: WM_KEYDOWN, WM_CHAR and the registered "GridEditInvalid" and "GridEditShow"
    // messages (true when handled); the focus arriving; "GridEditDone".
    bool EditingMessage(ui::TMessage& Message);
    void WMKeyDown(ui::TMessage& Message);
    void WMChar(ui::TMessage& Message);
    void GridSetFocus(ui::TMessage& Message);
    void GridEditDone(int ACol, int ARow);

    // Keys of the grid itself.
    bool GridKeyDownSteps(ui::WORD Key, ui::TShiftState Shift);
    bool ClipboardKey(ui::WORD Key, ui::TShiftState Shift);
    bool HomeEndKey(ui::WORD Key, ui::TShiftState Shift);
    void InsertRowKey();
    void DeleteRowKey();
    void SelectAllKey();
    void SpaceOnCellControl(ui::WORD Key);
    void FireKeyDown(ui::WORD Key, ui::TShiftState Shift);
    void EnterFromEditor(ui::TShiftState Shift);
    void KeyStepTarget(ui::WORD Key, int& TargetCol, int& TargetRow);
    void NotifySelectionMoved();
    bool SearchFooterKeyEnds(ui::WORD Key, ui::TShiftState Shift, bool& Locked);
    void ScrollAboveSearchFooter();
    void CtrlTabPastFixedRightCols(int RowAtEntry);
    void DisjunctSelectionKey(ui::WORD Key, ui::TShiftState Shift);
    void DisjunctColSelectionKey(ui::WORD Key, ui::TShiftState Shift);
    bool RowSelectKeys(ui::WORD Key, ui::TShiftState Shift);
    void SelectRowsBetween(int FromRow, int ToRow);
    void HomeEndRowSelection(int RowAtEntry, bool ShiftDown);
    void AddSelectedCell(int ACol, int ARow);
    void CellSelectionKeyUp(ui::WORD Key, ui::TShiftState Shift, const rtl::TRect& Before);
    void MoveSelectedRowsByKey(ui::WORD Key, int LastCol, int LastRow);
    void SkipDisabledRowsByKey(ui::WORD Key);
    void WrapCursorByKey(ui::WORD Key);
    void IncrementalSearch(char32_t Key);

    // Validation of an edit and the refused value shown again.
    void ShowInvalidValue(int ACol, int ARow);
    // Validates a pending edit of the current cell before the cursor leaves it.
    bool ValidatePendingEdit();
    void RefuseValue(const std::string& Value, const std::string& NewValue);
    void SwitchEditingFor(int ACol, int ARow);
    void AfterSelectCell(int ARow);
    // The editor's text goes into the cell it edits (through SetEditText).
    void StoreEditorText();

    // Advance after an edit. One Tab step from (ACol, ARow); HandOver is set when the step
    // passed the grid's end.
    void TabStep(int& ACol, int& ARow, bool Backward, bool& HandOver);
    bool AdvanceTarget(int& ACol, int& ARow, bool Forward, bool& Stop);

    // Editors over form controls and fixed cells.
    // The rectangle a cell's HTML text is laid out in, as the painter lays it.
    rtl::TRect HtmlTextRect(int ACol, int ARow);
    // A press on a header's drop-down button: OnFixedDropDownClick and the menu. True when
    // the press ended there.
    bool PressFixedDropDownButton(int ACol, int ARow, int X, int Y);
    // A press on a fixed cell that opens its fixed-cell editor as MouseActions say. True
    // when an editor was asked for.
    bool PressOpensFixedCellEditor(ui::TMouseButton Button, int ACol, int ARow, int X, int Y);
    // The hover highlight of a fixed cell, repainting the old and the new one.
    void SetHoverFixedCell(int ACol, int ARow);

    // Callbacks of the date editors: value changes, the calendar's close-up and drop-down.
    void DateTimePickerChanged(rtl::TObject* Sender);
    void DatePickerChanged(rtl::TObject* Sender);
    void DatePickerCloseUp(rtl::TObject* Sender);
    void DatePickerDropDown(rtl::TObject* Sender);
};

// The grid's editing part, made on first use.
inline TExtGridEditingPart& TExtStringGrid::EditingPart() const
{
    return PartIn<TExtGridEditingPart>(FEditingPart, const_cast<TExtStringGrid&>(*this));
}

}  // namespace grid
