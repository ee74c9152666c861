// String grid keyboard: key-down, character and key-up handling of the grid itself (not of its editors).
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridNormalRows.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/SearchPanel.h"
#include "grid/data/ExtGridRecordedRows.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

constexpr char32_t chCopy = 3;
constexpr char32_t chPaste = 22;
constexpr char32_t chCut = 24;
constexpr char32_t chBack = 8;
constexpr char32_t chEnter = 13;
constexpr char32_t chEscape = 27;
// Set in a character's key data when it comes from the numeric keypad's decimal key.
constexpr ui::LPARAM KeypadScanCodeBit = 0x00400000;
// Highest character code that opens an editor by typing.
constexpr char32_t LastTypeToEditChar = 729;

bool Down(int vk) { return ui::GetKeyState(vk) < 0; }

ui::TShiftState ModifierState()
{
    ui::TShiftState s = 0;
    if (Down(ui::VK_SHIFT)) s |= ui::ssShift;
    if (Down(ui::VK_CONTROL)) s |= ui::ssCtrl;
    if (Down(ui::VK_MENU)) s |= ui::ssAlt;
    return s;
}

bool IsArrow(ui::WORD key) { return key >= ui::VK_LEFT && key <= ui::VK_DOWN; }

rtl::TRect OrderedRect(const rtl::TRect& r)
{
    return rtl::TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                      std::max(r.Top, r.Bottom)};
}

}  // namespace

void TExtGridEditingPart::FireKeyDown(ui::WORD Key, ui::TShiftState Shift)
{
    if (!Grid.OnKeyDown) return;
    ui::WORD k = Key;
    Grid.OnKeyDown(&Grid, k, Shift);
}

// --- WM_KEYDOWN of the grid itself

namespace {

bool IsNavigationKey(ui::WORD key) { return key >= ui::VK_PRIOR && key <= ui::VK_DOWN; }

bool SameRect(const rtl::TRect& a, const rtl::TRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

}  // namespace

// A selection that moved since the key arrived is reported through SelectionChanged.
void TExtGridEditingPart::NotifySelectionMoved()
{
    const rtl::TRect s = Grid.Selection();
    if (SameRect(s, FMoveSelection)) return;
    Grid.SelectionChanged(s.Left, s.Top, s.Right, s.Bottom);
    FMoveSelection = s;
}

void TExtGridEditingPart::WMKeyDown(ui::TMessage& Message)
{
    const auto key = static_cast<ui::WORD>(Message.WParam);
    const ui::TShiftState shift = ModifierState();
    const bool ctrl = (shift & ui::ssCtrl) != 0;
    const int leftColAtEntry = Grid.LeftCol();
    const int colAtEntry = Grid.RealColIndex(Grid.Col());
    const int rowAtEntry = Grid.Row();
    FMoveSelection = Grid.Selection();
    // With KeepHorizScroll the vertical keys of a row-select grid keep the columns in view.
    const bool keepHoriz = (key == ui::VK_PRIOR || key == ui::VK_NEXT || key == ui::VK_UP || key == ui::VK_DOWN) &&
                           (Grid.Options() & ui::goRowSelect) != 0 && leftColAtEntry != Grid.FixedCols() &&
                           Grid.Navigation().KeepHorizScroll();
    if (GridKeyDownSteps(key, shift)) {
        Message.Result = 1;
        return;
    }
    if (key == ui::VK_DOWN && Grid.IsLastNormalRow() && Grid.Navigation().AppendOnArrowDown() && !ctrl)
        Grid.AppendRowOnArrowDown();
    if (!SameRect(Grid.Selection(), FMoveSelection) && Grid.SelectionRectangle()) {
        Grid.Invalidate();
        FMoveSelection = Grid.Selection();
    }
    bool locked = false;
    const bool footer = Grid.SearchFooter().Visible();
    const int topAtEntry = Grid.TopRow();
    if (footer && SearchFooterKeyEnds(key, shift, locked)) {
        Message.Result = 1;
        return;
    }
    if (keepHoriz) Grid.BeginUpdate();
    Grid.TBaseGrid::WndProc(Message);
    if (footer) {
        if (Grid.TopRow() >= Grid.RowCount() - Grid.VisibleRowCount() && key != ui::VK_SHIFT && key != ui::VK_MENU &&
            !IsNavigationKey(key))
            Grid.SetTopRow(topAtEntry);
        if (locked) Grid.EndUpdate();
        if (key == ui::VK_NEXT || key == ui::VK_END || key == ui::VK_LEFT || key == ui::VK_RIGHT || key == ui::VK_DOWN)
            ScrollAboveSearchFooter();
    }
    if (keepHoriz) {
        Grid.SetLeftCol(leftColAtEntry);
        Grid.EndUpdate();
    }
    if (ClipboardKey(key, shift)) return;
    if (key == ui::VK_INSERT && Grid.Navigation().AllowInsertRow() && !ctrl && !(shift & ui::ssShift) &&
        !(shift & ui::ssAlt))
        InsertRowKey();
    if (key == 'A' && ctrl) {
        SelectAllKey();
        return;
    }
    DisjunctSelectionKey(key, shift);
    if (key == ui::VK_DELETE && Grid.Navigation().AllowDeleteRow() && !(shift & ui::ssAlt) && !(shift & ui::ssShift))
        DeleteRowKey();
    if (key == ui::VK_TAB && ctrl && (Grid.Options() & ui::goTabs) != 0 && Grid.FixedRightCols() > 0 &&
        colAtEntry == Grid.ColCount() + Grid.NumHiddenColumns() - Grid.FixedRightCols() - 1)
        CtrlTabPastFixedRightCols(rowAtEntry);
    if (key == ui::VK_RETURN || key == ui::VK_F2) Grid.SaveOldCellValue(Grid.Col(), Grid.Row());
    NotifySelectionMoved();
}

// With the search footer shown and the grid scrolled to its end, keys that would move into
// the panel's place end here; true when the key is used up. Locked is set when the key's
// screen work is done under an update lock.
bool TExtGridEditingPart::SearchFooterKeyEnds(ui::WORD Key, ui::TShiftState Shift, bool& Locked)
{
    if (Grid.TopRow() < Grid.RowCount() - Grid.VisibleRowCount()) return false;
    const bool onLastRow = Grid.Row() >= Grid.RowCount() - 1;
    const bool ends = onLastRow && (Key == ui::VK_DOWN || (Key == ui::VK_RIGHT && Grid.Col() + 1 == Grid.ColCount()) ||
                                    (Key == ui::VK_LEFT && Grid.Col() == Grid.FixedCols()));
    if (ends) {
        FireKeyDown(Key, Shift);
        return true;
    }
    // Only the moves along the last row are drawn once at their end: a lock around other
    // keys would also refuse the editor that Enter, F2 or typing opens.
    if (onLastRow && (Key == ui::VK_NEXT || Key == ui::VK_END || Key == ui::VK_LEFT || Key == ui::VK_RIGHT)) {
        Grid.BeginUpdate();
        Locked = true;
    }
    return false;
}

// The last row, when current, is scrolled up until the search panel no longer covers it.
void TExtGridEditingPart::ScrollAboveSearchFooter()
{
    if (Grid.Row() != Grid.RowCount() - 1) return;
    const int limit = Grid.SearchFooterTop() + 2;
    if (Grid.SearchFooterTop() < 0) return;
    while (Grid.CellRect(Grid.Col(), Grid.Row()).Bottom > limit && Grid.TopRow() < Grid.RowCount() - 1) {
        const int top = Grid.TopRow();
        Grid.SetTopRow(top + 1);
        if (Grid.TopRow() == top) break;
    }
}

// Ctrl+Tab on the last column before the fixed right columns goes on to the first column of
// the next row (of the first normal row from the last one).
void TExtGridEditingPart::CtrlTabPastFixedRightCols(int RowAtEntry)
{
    const int lastNormalRow = NormalRowsEnd(Grid) - 1;
    int r = Grid.Row();
    if (RowAtEntry == lastNormalRow) r = Grid.FixedRows();
    else if (RowAtEntry + 1 <= lastNormalRow) r = RowAtEntry + 1;
    Grid.MoveColRow(Grid.FirstNavigableCol(), r, true, true);
}

// The steps before the platform's handling; true when the key is consumed.
bool TExtGridEditingPart::GridKeyDownSteps(ui::WORD Key, ui::TShiftState Shift)
{
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    if (Grid.Navigation().MoveScrollOnly()) {
        const int visible = Grid.VisibleRowCount();
        switch (Key) {
        case ui::VK_PRIOR:
            Grid.SetTopRow(visible + Grid.FixedRows() < Grid.TopRow() ? Grid.TopRow() - visible : Grid.FixedRows());
            return true;
        case ui::VK_NEXT:
            if (Grid.TopRow() + visible < Grid.RowCount())
                Grid.SetTopRow(std::min(Grid.TopRow() + visible, Grid.RowCount() - visible));
            return true;
        case ui::VK_END: Grid.SetTopRow(std::max(Grid.FixedRows(), Grid.RowCount() - visible)); return true;
        case ui::VK_HOME: Grid.SetTopRow(Grid.FixedRows()); return true;
        case ui::VK_UP:
            if (Grid.TopRow() > Grid.FixedRows()) Grid.SetTopRow(Grid.TopRow() - 1);
            return true;
        case ui::VK_DOWN:
            if (Grid.TopRow() + visible < Grid.RowCount()) Grid.SetTopRow(Grid.TopRow() + 1);
            return true;
        default: break;
        }
    }
    if (Key == 'F' && ctrl && Grid.SearchFooter().Visible() && Grid.SearchPanel() != nullptr &&
        Grid.SearchPanel()->EditControl() != nullptr && Grid.SearchPanel()->EditControl()->CanFocus())
        Grid.SearchPanel()->EditControl()->SetFocus();
    const bool enterOrF2 = Key == ui::VK_RETURN || Key == ui::VK_F2;
    const bool editorOpen = Grid.NormalEdit() != nullptr && Grid.NormalEdit()->Visible();
    // Enter in a grid that has only its fixed rows adds the first row to type into.
    if (Key == ui::VK_RETURN && Grid.RowCount() == Grid.FixedRowsMin() && Grid.Navigation().AdvanceOnEnter()) {
        if (Grid.Navigation().AdvanceInsert()) AppendNormalRowRecorded(Grid);
        return true;
    }
    if (enterOrF2 && !editorOpen) {
        // Enter and F2 on a cell that may not be edited are reported and go no further.
        if (!Grid.IsEditable(Grid.Col(), Grid.Row()) && !Grid.HasCellControl(Grid.Col(), Grid.Row())) {
            if (Key == ui::VK_RETURN && (Grid.Options() & ui::goEditing) == 0 && !Grid.FEditDisable) {
                if (const ui::TCustomForm* form = ui::GetParentForm(&Grid); form != nullptr && form->KeyPreview())
                    return false;
            }
            if (Key == ui::VK_F2 || (Grid.Options() & ui::goEditing) != 0 || Grid.FEditDisable ||
                !Grid.Navigation().AdvanceOnEnter()) {
                FireKeyDown(Key, Shift);
                return true;
            }
        }
        // Enter and F2 on a cell holding form controls open the editor of its first edit or
        // combo control instead of the cell's own editor.
        if (rtl::AnsiUpperCase(Grid.GetCellEx(Grid.Col(), Grid.Row())).find("<CONTROL") != std::string::npos) {
            Grid.SaveOldCellValue(Grid.Col(), Grid.Row());
            Grid.EditNextCellControl(Grid.Col(), Grid.Row(), std::string());
            return true;
        }
    }
    if (Key == ui::VK_SPACE || Key == ui::VK_RETURN) SpaceOnCellControl(Key);
    if ((Key == ui::VK_HOME || Key == ui::VK_END) && HomeEndKey(Key, Shift)) return true;
    if ((Key == ui::VK_RIGHT || Key == ui::VK_LEFT) && Grid.IsNode(Grid.Row()) &&
        Grid.IsMergedCell(Grid.Col(), Grid.Row()) &&
        Grid.CellSpan(Grid.Col(), Grid.Row()).X + 1 == Grid.ColCount() - Grid.FixedCols()) {
        // The node operations take the real row; below a contracted node it differs from Row().
        if (Key == ui::VK_RIGHT) {
            FireKeyDown(Key, Shift);
            Grid.ExpandNode(Grid.RealRowIndex(Grid.Row()));
        } else {
            Grid.ContractNode(Grid.RealRowIndex(Grid.Row()));
        }
        return true;
    }
    if ((Key == ui::VK_LEFT || Key == ui::VK_RIGHT) && RowSelectKeys(Key, Shift)) return true;
    if (Key == ui::VK_TAB && !ctrl && (Grid.Options() & ui::goTabs) != 0) {
        Grid.NavigateFromEditor((Shift & ui::ssShift) != 0);
        NotifySelectionMoved();
        return true;
    }
    if (IsArrow(Key) && Grid.Navigation().SkipFixedCells()) {
        const int dx = Key == ui::VK_LEFT ? -1 : Key == ui::VK_RIGHT ? 1 : 0;
        const int dy = Key == ui::VK_UP ? -1 : Key == ui::VK_DOWN ? 1 : 0;
        int c = Grid.Col() + dx;
        int r = Grid.Row() + dy;
        const bool inside = c >= Grid.FixedCols() && c < Grid.ColCount() - Grid.FixedRightCols() &&
                            r >= Grid.FixedRows() && r < NormalRowsEnd(Grid);
        if (inside && Grid.IsFixed(c, r)) {
            ui::WORD k = Key;
            if (Grid.OnKeyDown) Grid.OnKeyDown(&Grid, k, Shift);
            if (k != Key) return true;
            while (c >= Grid.FixedCols() && c < Grid.ColCount() - Grid.FixedRightCols() && r >= Grid.FixedRows() &&
                   r < NormalRowsEnd(Grid) && Grid.IsFixed(c, r)) {
                c += dx;
                r += dy;
            }
            const bool beyondInside = c >= Grid.FixedCols() && c < Grid.ColCount() - Grid.FixedRightCols() &&
                                      r >= Grid.FixedRows() && r < NormalRowsEnd(Grid);
            if (beyondInside) Grid.MoveColRow(c, r, true, true);
            return true;
        }
    }
    return false;
}

// Left and Right of a row-select grid scroll the columns by one. With LeftRightRowSelect
// only Ctrl+Left and Ctrl+Right do (plain arrows are left to the platform grid, which
// scrolls as well); without it every Left and Right is handled here. True when consumed.
bool TExtGridEditingPart::RowSelectKeys(ui::WORD Key, ui::TShiftState Shift)
{
    if ((Grid.Options() & ui::goRowSelect) == 0 || Grid.IsNode(Grid.Row())) return false;
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    if (Grid.Navigation().LeftRightRowSelect() && !ctrl) return false;
    if (Grid.VisibleColCount() < Grid.ColCount()) {
        if (Key == ui::VK_LEFT && Grid.LeftCol() > Grid.FixedCols()) Grid.SetLeftCol(Grid.LeftCol() - 1);
        if (Key == ui::VK_RIGHT && Grid.LeftCol() + Grid.VisibleColCount() < Grid.ColCount())
            Grid.SetLeftCol(Grid.LeftCol() + 1);
    }
    FireKeyDown(Key, Shift);
    return true;
}

// Home and End by Navigation.HomeEndKey; false when the platform's handling applies.
bool TExtGridEditingPart::HomeEndKey(ui::WORD Key, ui::TShiftState Shift)
{
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    const bool shiftDown = (Shift & ui::ssShift) != 0;
    const bool rowSelect = (Grid.Options() & ui::goRowSelect) != 0;
    const THomeEndAction action = Grid.Navigation().HomeEndKey();
    const bool guarded = Grid.FixedRowAlways() && Grid.RowCount() == 1;
    const int leftColAtEntry = Grid.LeftCol();
    const int rowAtEntry = Grid.Row();
    // Shift keeps the selection's anchor, so the move extends the selection.
    const auto go = [&](int c, int r) {
        Grid.MoveColRow(c, r, !shiftDown, true);
        Grid.MoveToBaseCell();
    };
    const auto done = [&]() {
        FireKeyDown(Key, Shift);
        NotifySelectionMoved();
        return true;
    };
    // Rows chosen by Home or End: the disjunct row selection follows, and with
    // KeepHorizScroll a row-select grid keeps its columns where they were.
    const auto rowMoveDone = [&]() {
        HomeEndRowSelection(rowAtEntry, shiftDown);
        FireKeyDown(Key, Shift);
        if (rowSelect && Grid.Navigation().KeepHorizScroll()) Grid.SetLeftCol(leftColAtEntry);
        NotifySelectionMoved();
        return true;
    };
    // Shift selects from the current cell to the row's first or last normal cell, where the
    // cursor goes (through the cell selection, like every other move).
    const auto selectAlongRow = [&](int toCol) {
        Grid.SetSelection(rtl::TRect{Grid.Col(), Grid.Row(), Grid.Col(), Grid.Row()});
        Grid.MoveColRow(toCol, Grid.Row(), false, true);
        Grid.RepaintRect(rtl::TRect{Grid.FixedCols(), Grid.Row(), Grid.ColCount() - 1, Grid.Row()});
        return done();
    };
    if (Key == ui::VK_HOME) {
        if (action == heFirstLastCell && !ctrl) {
            go(Grid.FixedCols(), Grid.FixedRows());
            return done();
        }
        if (action == heFirstLastRow && !ctrl) {
            if (guarded) return false;
            go(Grid.Col(), Grid.FixedRows());
            return rowMoveDone();
        }
        if (action == heFirstLastColumn && ctrl) {
            const int c = Grid.FirstCellInRow(Grid.FixedRows());
            go(c >= 0 ? c : Grid.FixedCols(), Grid.FixedRows());
            Grid.SetLeftCol(Grid.FirstNavigableCol());
            return done();
        }
        if (action == heFirstLastColumn && !rowSelect && !ctrl) {
            if (guarded) return false;
            if (shiftDown) return selectAlongRow(Grid.FixedCols());
            const int c = Grid.FirstCellInRow(Grid.Row());
            go(c >= 0 ? c : Grid.FixedCols(), Grid.Row());
            Grid.SetLeftCol(Grid.FirstNavigableCol());
            return done();
        }
        return false;
    }
    if (action == heFirstLastCell && !ctrl && !shiftDown) {
        go(Grid.ColCount() - 1, Grid.RowCount() - 1);
        return done();
    }
    if ((action == heFirstLastRow || rowSelect || Grid.MouseActions().DisjunctRowSelect()) && !ctrl) {
        if (guarded) return false;
        const bool floating = Grid.FloatingFooter().Visible();
        const int last = Grid.LastVisibleRow();
        if (Grid.FixedFooters() > 0 && !floating)
            Grid.SetTopRow(std::max(Grid.FixedRows(), Grid.RowCount() - Grid.VisibleRowCount()));
        go(Grid.Col(), last);
        if (floating) Grid.SetTopRow(std::max(Grid.FixedRows(), Grid.RowCount() - Grid.VisibleRowCount()));
        return rowMoveDone();
    }
    if (action == heFirstLastColumn && !rowSelect && !ctrl) {
        if (guarded) return false;
        if (shiftDown) return selectAlongRow(Grid.ColCount() - Grid.FixedRightCols() - 1);
        go(Grid.LastVisibleCol(), Grid.Row());
        Grid.SetLeftCol(std::max(Grid.FixedCols(), Grid.ColCount() - Grid.VisibleColCount()));
        return done();
    }
    return false;
}

// Home and End that change the row update the disjunct row selection: without Shift it
// restarts at the new row, with Shift it spans from the row the key left.
void TExtGridEditingPart::HomeEndRowSelection(int RowAtEntry, bool ShiftDown)
{
    if (!Grid.MouseActions().DisjunctRowSelect()) return;
    if (!ShiftDown) {
        Grid.ResetRowSelect();
        Grid.SetRowSelect(Grid.Row(), true);
        return;
    }
    SelectRowsBetween(RowAtEntry, Grid.Row());
}

// Every row from one to the other, both included, is added to the disjunct row selection.
void TExtGridEditingPart::SelectRowsBetween(int FromRow, int ToRow)
{
    for (int r = std::min(FromRow, ToRow); r <= std::max(FromRow, ToRow); ++r) Grid.SetRowSelect(r, true);
}

// Enter or Space on a check box, radio or button cell operates it when editing is active
// (or the control look makes check boxes and radios always active). The controls are read
// and operated at the displayed column, where their cells are stored; the events hear of
// the real column.
void TExtGridEditingPart::SpaceOnCellControl(ui::WORD Key)
{
    const int realCol = Grid.RealColIndex(Grid.Col());
    if (!Grid.HasCellControl(Grid.Col(), Grid.Row())) return;
    bool active =
        (Grid.Options() & ui::goEditing) != 0 || Grid.MouseActions().RangeSelectAndEdit() || Grid.FEditDisable;
    Grid.IsEditableCell(Grid.Col(), Grid.Row(), active);
    const bool space = Key == ui::VK_SPACE;
    if (space && Grid.HasCheckBox(Grid.Col(), Grid.Row()) && (active || Grid.ControlLook().CheckAlwaysActive())) {
        Grid.ToggleCheckBoxCell(Grid.Col(), Grid.Row(), true);
        if (Grid.ShowModified().Enabled()) {
            Grid.SetRowModified(Grid.Row(), true);
            Grid.RepaintCell(0, Grid.Row());
        }
        bool state = false;
        Grid.GetCheckBoxState(Grid.Col(), Grid.Row(), state);
        Grid.CheckBoxClick(Grid.Col(), Grid.Row(), state);
    } else if (space && Grid.IsRadio(Grid.Col(), Grid.Row()) && (active || Grid.ControlLook().RadioAlwaysActive())) {
        Grid.CycleRadioIndex(Grid.Col(), Grid.Row(), false);
        int index = -1;
        Grid.GetRadioIdx(Grid.Col(), Grid.Row(), index);
        if (Grid.OnRadioClick) Grid.OnRadioClick(&Grid, realCol, Grid.Row(), index);
    } else if (space && Grid.HasRadioButton(Grid.Col(), Grid.Row()) &&
               (active || Grid.ControlLook().RadioAlwaysActive())) {
        Grid.SelectRadioButton(Grid.Col(), Grid.Row(), false);
        if (Grid.OnRadioButtonClick) Grid.OnRadioButtonClick(&Grid, realCol, Grid.Row(), 0);
    } else if (active && Grid.GetCellType(Grid.Col(), Grid.Row()) == ctButton) {
        Grid.ButtonClick(Grid.Col(), Grid.Row());
    }
    Grid.RepaintCell(Grid.Col(), Grid.Row());
}

// Ctrl+X / Shift+Delete, Ctrl+V / Shift+Insert, Ctrl+C / Ctrl+Insert with
// AllowClipboardShortCuts; each asks its before-event first.
bool TExtGridEditingPart::ClipboardKey(ui::WORD Key, ui::TShiftState Shift)
{
    if (!Grid.Navigation().AllowClipboardShortCuts()) return false;
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    const bool shift = (Shift & ui::ssShift) != 0;
    const bool cut = (ctrl && Key == 'X') || (shift && Key == ui::VK_DELETE);
    const bool paste = (ctrl && Key == 'V') || (shift && Key == ui::VK_INSERT);
    const bool copy = (ctrl && Key == 'C') || (ctrl && Key == ui::VK_INSERT);
    if (!cut && !paste && !copy) return false;
    bool allow = true;
    if (cut) {
        if (Grid.OnClipboardCut) Grid.OnClipboardCut(&Grid, allow);
        if (!allow) return true;
        Grid.CutSelectionToClipboard();
        if (Grid.OnClipboardCutDone) Grid.OnClipboardCutDone(&Grid);
    } else if (paste) {
        if (Grid.OnClipboardPaste) Grid.OnClipboardPaste(&Grid, allow);
        if (allow) Grid.PasteSelectionFromClipboard();
    } else {
        if (Grid.OnClipboardCopy) Grid.OnClipboardCopy(&Grid, allow);
        if (!allow) return true;
        Grid.CopySelectionToClipboard();
        if (Grid.OnClipboardCopyDone) Grid.OnClipboardCopyDone(&Grid);
    }
    return true;
}

// The keys take the displayed row the user sees: rows hidden around it (by HideRow, a
// filter or a contracted node) keep their places, and the change is one undo step.
void TExtGridEditingPart::InsertRowKey()
{
    const bool after = Grid.Navigation().InsertPosition() == pInsertAfter;
    const int at = std::min(Grid.Row() + (after ? 1 : 0), NormalRowsEnd(Grid));
    if (!RecordRowOpens(Grid, at)) return;
    bool allow = true;
    if (Grid.OnCanInsertRow) Grid.OnCanInsertRow(&Grid, Grid.Row(), allow);
    if (!allow) return;
    InsertRecordRowRecorded(Grid, at, after);
    if (Grid.OnAutoInsertRow) Grid.OnAutoInsertRow(&Grid, at);
    FModified = true;
    FForceSel = true;
    Grid.MoveColRow(Grid.Col(), std::min(at, Grid.RowCount() - 1), true, true);
    FForceSel = false;
    Grid.CalcFooter(-1);
}

// A node's header and a summary row are not records: Delete leaves them.
void TExtGridEditingPart::DeleteRowKey()
{
    const int row = Grid.Row();
    if (!RecordRowRemovable(Grid, row)) return;
    bool allow = true;
    if (Grid.OnCanDeleteRow) Grid.OnCanDeleteRow(&Grid, row, allow);
    if (!allow) return;
    RemoveRecordRowRecorded(Grid, row);
    if (Grid.OnAutoDeleteRow) Grid.OnAutoDeleteRow(&Grid, row);
    Grid.SaveOldCellValue(Grid.Col(), Grid.Row());
    FModified = true;
    Grid.CalcFooter(-1);
}

// Ctrl+A selects every normal cell (with range or row selection): all rows of a disjunct
// row selection, all cells of a disjunct cell selection, else the selection rectangle.
void TExtGridEditingPart::SelectAllKey()
{
    if ((Grid.Options() & (ui::goRowSelect | ui::goRangeSelect)) == 0) return;
    const int lastCol = Grid.ColCount() - Grid.FixedRightCols() - 1;
    const int lastRow = NormalRowsEnd(Grid) - 1;
    if (lastCol < Grid.FirstNavigableCol() || lastRow < Grid.FixedRows()) return;
    if (Grid.MouseActions().DisjunctRowSelect()) {
        SelectRowsBetween(Grid.FixedRows(), lastRow);
        return;
    }
    if (Grid.MouseActions().DisjunctCellSelect()) {
        for (int r = Grid.FixedRows(); r <= lastRow; ++r)
            for (int c = Grid.FixedCols(); c <= lastCol; ++c) AddSelectedCell(c, r);
        Grid.Invalidate();
        return;
    }
    Grid.SetSelection(rtl::TRect{Grid.FirstNavigableCol(), Grid.FixedRows(), lastCol, lastRow});
    const rtl::TRect s = Grid.Selection();
    Grid.SelectionChanged(s.Left, s.Top, s.Right, s.Bottom);
}

// The disjunct row and column selections follow the navigation keys (Shift spans the
// selection, Ctrl keeps the rows or columns already chosen) and Space toggles the current
// row or column.
void TExtGridEditingPart::DisjunctSelectionKey(ui::WORD Key, ui::TShiftState Shift)
{
    DisjunctColSelectionKey(Key, Shift);
    if (!Grid.MouseActions().DisjunctRowSelect()) return;
    const bool shiftDown = (Shift & ui::ssShift) != 0;
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    const int realRow = Grid.MouseActions().RowSelectPersistent() ? Grid.RealRowIndex(Grid.Row()) : Grid.Row();
    if (IsNavigationKey(Key)) {
        if (!shiftDown && !ctrl) Grid.ResetRowSelect();
        if (shiftDown) {
            Grid.ResetRowSelect();
            const rtl::TRect s = Grid.Selection();
            SelectRowsBetween(s.Top, s.Bottom);
        } else {
            Grid.SetRowSelect(realRow, true);
        }
    } else if (Key == ui::VK_SPACE) {
        Grid.SetRowSelect(realRow, !Grid.RowSelect(realRow));
    }
}

void TExtGridEditingPart::DisjunctColSelectionKey(ui::WORD Key, ui::TShiftState Shift)
{
    if (!Grid.MouseActions().DisjunctColSelect()) return;
    const bool shiftDown = (Shift & ui::ssShift) != 0;
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    if (IsNavigationKey(Key)) {
        if (!shiftDown && !ctrl) Grid.ClearColSelect();
        if (shiftDown) Grid.SelectColRange(true);
        else Grid.SetColSelect(Grid.Col(), true);
        Grid.Invalidate();
    } else if (Key == ui::VK_SPACE) {
        Grid.SetColSelect(Grid.Col(), !Grid.ColSelect(Grid.Col()));
        Grid.Invalidate();
    }
}

// --- the key-down chain (also reached from the in-place editor)

// Enter in the in-place editor (its value already validated): the editor closes and, with
// AdvanceOnEnter, the cursor advances and the next cell's editor opens (AdvanceAutoEdit).
void TExtGridEditingPart::EnterFromEditor(ui::TShiftState Shift)
{
    const int c0 = Grid.Col();
    const int r0 = Grid.Row();
    Grid.HideInplaceEdit();
    if (Grid.CanFocus() && !Grid.Focused()) Grid.SetFocus();
    if (FEditing || FInvalidSel) return;
    if (Grid.Navigation().AdvanceOnEnter())
        Grid.AdvanceEdit(c0, r0, true, false, (Shift & ui::ssShift) == 0, true, false);
}

// The step a plain arrow, Home or End asks for over zero-width columns and zero-height
// rows; -1 where the key asks for none.
void TExtGridEditingPart::KeyStepTarget(ui::WORD Key, int& TargetCol, int& TargetRow)
{
    TargetCol = -1;
    TargetRow = -1;
    const THomeEndAction homeEnd = Grid.Navigation().HomeEndKey();
    const int row = Grid.Row();
    const bool rowSelect = (Grid.Options() & ui::goRowSelect) != 0;
    switch (Key) {
    case ui::VK_END:
        if (homeEnd == heFirstLastColumn) TargetCol = Grid.LastVisibleCol();
        else if (homeEnd == heFirstLastRow) TargetRow = Grid.LastVisibleRow();
        break;
    case ui::VK_HOME:
        if (homeEnd == heFirstLastColumn) TargetCol = Grid.FirstVisibleCol();
        else if (homeEnd == heFirstLastRow) TargetRow = Grid.FirstVisibleRow();
        break;
    // In a row-select grid Left and Right scroll the columns; the cursor does not step.
    case ui::VK_LEFT:
        if (!rowSelect) TargetCol = Grid.NextVisibleCol(Grid.Col() - 1);
        break;
    case ui::VK_RIGHT:
        if (!rowSelect) TargetCol = Grid.NextVisibleCol(Grid.Col() + 1);
        break;
    case ui::VK_UP:
        TargetRow = Grid.NextVisibleRow(Grid.Row() - 1);
        if (TargetRow == -1) TargetRow = row;
        break;
    case ui::VK_DOWN:
        TargetRow = Grid.NextVisibleRow(Grid.Row() + 1);
        if (TargetRow == -1) TargetRow = row;
        break;
    default: break;
    }
    // A walk that found no shown column or row keeps the cursor where it is.
    if (TargetCol >= 0 && TargetCol < Grid.ColCount() && Grid.ColWidths(TargetCol) == 0) TargetCol = Grid.Col();
    if (TargetRow >= 0 && TargetRow < Grid.RowCount() && Grid.RowHeights(TargetRow) == 0) TargetRow = row;
}

// Ctrl+Down and Ctrl+Up with CursorMoveRows carry the selected row, or the block of rows
// selected when the key arrived, one row along; the row passed over goes to the block's
// other side, and cursor and selection move with the rows.
void TExtGridEditingPart::MoveSelectedRowsByKey(ui::WORD Key, int LastCol, int LastRow)
{
    const rtl::TRect s = OrderedRect(FMoveSelection);
    const bool block = s.Bottom > s.Top && LastRow >= s.Top && LastRow <= s.Bottom;
    const int top = block ? s.Top : LastRow;
    const int bottom = block ? s.Bottom : LastRow;
    // Node headers and summary rows stand where their nodes put them: a move that would carry
    // one, or pass over one, is refused.
    const int over = Key == ui::VK_DOWN ? bottom + 1 : top - 1;
    if (Grid.HasNodes() && over >= 0 && over < Grid.RowCount())
        for (int r = std::min(top, over); r <= std::max(bottom, over); ++r)
            if (Grid.IsNode(r) || Grid.IsSummary(r)) return;
    int delta = 0;
    if (Key == ui::VK_DOWN && bottom < NormalRowsEnd(Grid) - 1 && top >= Grid.FixedRows()) {
        MoveRowRecorded(Grid, bottom + 1, top);
        delta = 1;
    } else if (Key == ui::VK_UP && top > Grid.FixedRows()) {
        MoveRowRecorded(Grid, top - 1, bottom);
        delta = -1;
    }
    if (delta == 0) return;
    const int anchorCol = LastCol == s.Left ? s.Right : s.Left;
    const int anchorRow = (LastRow == bottom ? top : bottom) + delta;
    FForceSel = true;
    Grid.MoveColRow(LastCol, LastRow + delta, true, true);
    if (block) Grid.SetSelection(rtl::TRect{anchorCol, anchorRow, LastCol, LastRow + delta});
    FForceSel = false;
}

// Up or Down that the cell selection refused because the row is disabled goes on to the
// next enabled row in that direction.
void TExtGridEditingPart::SkipDisabledRowsByKey(ui::WORD Key)
{
    if (Key == ui::VK_UP) {
        for (int r = Grid.Row() - 1; r >= Grid.FixedRows(); --r) {
            if (!Grid.RowEnabled(r)) continue;
            Grid.SetRow(r);
            return;
        }
    } else if (Key == ui::VK_DOWN) {
        for (int r = Grid.Row() + 1; r < Grid.RowCount(); ++r) {
            if (!Grid.RowEnabled(r)) continue;
            Grid.SetRow(r);
            return;
        }
    }
}

void TExtStringGrid::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    TExtGridEditingPart& editing = EditingPart();
    TExtInplaceEdit* edit = NormalEdit();
    if (Key == ui::VK_RETURN && edit != nullptr && edit->Visible() && edit->Focused() && !(Shift & ui::ssCtrl)) {
        editing.EnterFromEditor(Shift);
        Key = 0;
        return;
    }
    const ui::WORD key = Key;
    const int lastCol = Col();
    const int lastRow = Row();
    int targetCol = -1;
    int targetRow = -1;
    if (Shift == 0) editing.KeyStepTarget(key, targetCol, targetRow);
    editing.FLastKeyCell = rtl::TPoint{lastCol, lastRow};
    // A modifier pressed alone on the row above a shown search footer changes nothing.
    const bool modifier = key == ui::VK_SHIFT || key == ui::VK_CONTROL || key == ui::VK_MENU;
    if (modifier && SearchFooter().Visible() && Row() == RowCount() - 1) {
        Key = 0;
        return;
    }
    TBaseGrid::KeyDown(Key, Shift);
    if (targetCol != -1 && targetCol != Col()) SetCol(targetCol);
    if (targetRow != -1 && targetRow != Row() && targetRow > 0 && targetRow < RowCount() - 1) SetRow(targetRow);
    if (Navigation().CursorMoveRows() && (Shift & ui::ssCtrl)) editing.MoveSelectedRowsByKey(key, lastCol, lastRow);
    editing.WrapCursorByKey(key);
    if (UseEnabledRows() && Navigation().SkipDisabledRows() && Row() == lastRow) editing.SkipDisabledRowsByKey(key);
    if (auto* other = dynamic_cast<ui::TCustomGrid*>(SyncGrid().Grid())) {
        if (SyncGrid().SelectionColumn() && Col() < other->ColCount()) other->SetCol(Col());
        if (SyncGrid().SelectionRow() && Row() < other->RowCount()) other->SetRow(Row());
    }
}

// caSnake and caLoop: an arrow at the edge of the normal cells (decided on the cell the key
// went down on) continues on the other side.
void TExtGridEditingPart::WrapCursorByKey(ui::WORD Key)
{
    const TCursorAdvance wrap = Grid.Navigation().CursorAdvance();
    if (wrap == caDefault || Grid.Col() != FLastKeyCell.X || Grid.Row() != FLastKeyCell.Y) return;
    const bool snake = wrap == caSnake;
    const int normalLastCol = Grid.ColCount() - Grid.FixedRightCols() - 1;
    const int normalLastRow = NormalRowsEnd(Grid) - 1;
    int c = FLastKeyCell.X;
    int r = FLastKeyCell.Y;
    if (Key == ui::VK_LEFT && c == Grid.FixedCols()) {
        c = normalLastCol;
        if (snake && r > Grid.FixedRows()) --r;
    } else if (Key == ui::VK_UP && r == Grid.FixedRows()) {
        r = normalLastRow;
        if (snake && c > Grid.FixedCols()) --c;
    } else if (Key == ui::VK_RIGHT && c == Grid.ColCount() - 1) {
        c = Grid.FixedCols();
        if (snake && r < normalLastRow) ++r;
    } else if (Key == ui::VK_DOWN && r == Grid.RowCount() - 1) {
        r = Grid.FixedRows();
        if (snake && c < normalLastCol) ++c;
    } else {
        return;
    }
    Grid.MoveColRow(c, r, true, true);
}

void TExtStringGrid::KeyUp(ui::WORD& Key, ui::TShiftState Shift)
{
    switch (Key) {
    case ui::VK_PRIOR:
    case ui::VK_NEXT:
    case ui::VK_END:
    case ui::VK_LEFT:
    case ui::VK_UP:
    case ui::VK_RIGHT:
    case ui::VK_DOWN:
    case ui::VK_INSERT:
    case ui::VK_DELETE: SetSearchInc(std::string()); break;
    default: break;
    }
    const ui::WORD key = Key;
    const rtl::TRect before = OrderedRect(Selection());
    TBaseGrid::KeyUp(Key, Shift);
    const bool tabStep = key == ui::VK_TAB && (Options() & ui::goTabs) != 0;
    if (Navigation().AlwaysEdit() && (IsArrow(key) || tabStep) && !HasCellControl(Col(), Row()) &&
        IsEditable(Col(), Row()))
        ShowInplaceEdit();
    if ((IsArrow(key) || key == ui::VK_TAB) && !SameRect(Selection(), EditingPart().FMoveSelection))
        EditingPart().NotifySelectionMoved();
    if (MouseActions().DisjunctCellSelect() && (Options() & ui::goEditing) == 0)
        EditingPart().CellSelectionKeyUp(key, Shift, before);
    // With RangeSelectAndEdit a grid without goEditing opens an editable cell's editor on
    // Enter and F2 (cells that may not be edited were turned away when the key went down).
    if ((key == ui::VK_RETURN || key == ui::VK_F2) && MouseActions().RangeSelectAndEdit() &&
        (Options() & ui::goEditing) == 0 && !HasCellControl(Col(), Row()) && IsEditable(Col(), Row())) {
        SetOptions(Options() | ui::goEditing);
        // Opened as F2 opens it in an editing grid: the caret after the text.
        SetEditorMode(true);
    }
}

void TExtGridEditingPart::AddSelectedCell(int ACol, int ARow)
{
    const int key = ARow * 65536 + (ACol & 0xFFFF);
    if (!Grid.FSelectedCells->HasValue(key)) Grid.FSelectedCells->Add(key);
}

// The disjunct cell selection after a key: Shift moves the cells of the selection
// rectangle into the list; Space puts the current cell in (Ctrl toggles it, adding to the
// list instead of starting it anew).
void TExtGridEditingPart::CellSelectionKeyUp(ui::WORD Key, ui::TShiftState Shift, const rtl::TRect& Before)
{
    const auto cellKey = [](int c, int r) { return r * 65536 + (c & 0xFFFF); };
    if ((Shift & ui::ssShift) != 0) {
        for (int r = Before.Top; r <= Before.Bottom; ++r)
            for (int c = Before.Left; c <= Before.Right; ++c) Grid.FSelectedCells->DeleteValue(cellKey(c, r));
        const rtl::TRect now = OrderedRect(Grid.Selection());
        for (int r = now.Top; r <= now.Bottom; ++r)
            for (int c = now.Left; c <= now.Right; ++c)
                if (c != Grid.Col() || r != Grid.Row()) AddSelectedCell(c, r);
        Grid.Invalidate();
    }
    if (Key != ui::VK_SPACE) return;
    const rtl::TPoint base = Grid.BaseCell(Grid.Col(), Grid.Row());
    if (!Grid.IsFixed(base.X, base.Y)) {
        bool canSelect = true;
        if (Grid.OnSelectCell) Grid.OnSelectCell(&Grid, base.X, base.Y, canSelect);
        if (!canSelect) return;
    }
    if ((Shift & ui::ssCtrl) != 0) {
        if (Grid.FSelectedCells->HasValue(cellKey(base.X, base.Y)))
            Grid.FSelectedCells->DeleteValue(cellKey(base.X, base.Y));
        else AddSelectedCell(base.X, base.Y);
    } else {
        Grid.FSelectedCells->Clear();
        AddSelectedCell(base.X, base.Y);
    }
    const rtl::TRect now = OrderedRect(Grid.Selection());
    if (now.Right > now.Left || now.Bottom > now.Top) {
        for (int r = now.Top; r <= now.Bottom; ++r)
            for (int c = now.Left; c <= now.Right; ++c)
                if (c != base.X || r != base.Y) AddSelectedCell(c, r);
    }
    Grid.Invalidate();
}

// --- characters

// Escape puts back the text the edit started from; Enter on a clickable control advances;
// with goEditing off and AutoGotoWhenSorted typing searches the sorted column.
void TExtStringGrid::KeyPress(char32_t& Key)
{
    TExtGridEditingPart& editing = EditingPart();
    if (Key == chEscape) {
        if ((Options() & ui::goEditing) != 0 && editing.FEditing) RestoreCellCache();
        editing.FEditing = false;
        ui::TWinControl::KeyPress(Key);
        return;
    }
    if (Key == chEnter && HasCellControl(Col(), Row())) {
        const int c0 = Col();
        AdvanceEdit(Col(), Row(), EditorMode(), false, !Down(ui::VK_SHIFT), false, false);
        ui::TWinControl::KeyPress(Key);
        if (Navigation().AdvanceOnEnter() && HasCellControl(c0, Row())) ShowInplaceEdit();
        Key = 0;
        return;
    }
    if ((Options() & ui::goEditing) == 0 && Navigation().AutoGotoWhenSorted() && Key >= 0x20)
        editing.IncrementalSearch(Key);
    editing.FStartEditChar = Key;
    TBaseGrid::KeyPress(Key);
    editing.FStartEditChar = 0;
}

void TExtGridEditingPart::IncrementalSearch(char32_t Key)
{
    std::string text = Grid.Navigation().AutoGotoIncremental() ? Grid.FSearchInc : std::string();
    if (Key == chBack) {
        if (!text.empty()) text.pop_back();
    } else {
        text += rtl::Utf8Encode(std::u32string(1, Key));
    }
    Grid.SetSearchInc(text);
    const int found = Grid.Search(rtl::AnsiUpperCase(Grid.FSearchInc));
    if (found >= 0) Grid.MoveColRow(Grid.Col(), found, true, true);
    else Grid.SetSearchInc(std::string());
}

// WM_CHAR while the grid itself has the focus: typing on a cell the user may edit opens its
// editor with the character as the first input; anywhere else the character only reaches
// the key events (and the incremental search).
void TExtGridEditingPart::WMChar(ui::TMessage& Message)
{
    auto ch = static_cast<char32_t>(Message.WParam);
    if (rtl::AnsiUpperCase(Grid.GetCellEx(Grid.Col(), Grid.Row())).find("<CONTROL") != std::string::npos) {
        Message.Result = 1;
        return;
    }
    // Cells that need a double click for editing still open their editor by typing.
    if (Grid.MouseActions().EditOnDblClickOnly() && Grid.IsEditableBaseCell(Grid.Col(), Grid.Row()))
        Grid.SetOptions(Grid.Options() | ui::goEditing);
    const bool ctrl = Down(ui::VK_CONTROL);
    if (Grid.Navigation().AllowClipboardShortCuts() && ctrl && (ch == chCopy || ch == chPaste || ch == chCut)) {
        Message.Result = 1;
        return;
    }
    if (Grid.MouseActions().RangeSelectAndEdit() && !ctrl && ch != U'\t' && ch != chEscape &&
        !Grid.HasCellControl(Grid.Col(), Grid.Row()) && Grid.IsEditable(Grid.Col(), Grid.Row()) &&
        (Grid.Options() & ui::goEditing) == 0)
        Grid.SetOptions(Grid.Options() | ui::goEditing);
    // The numeric keypad's decimal key (bit 22 of the key data: its scan code 0x53) types
    // the locale's decimal separator; the main keyboard's "." stays a full stop.
    if (ch == U'.' && Grid.ExcelStyleDecimalSeparator() && (Message.LParam & KeypadScanCodeBit) != 0) {
        ch = static_cast<unsigned char>(rtl::FormatSettings.DecimalSeparator);
        Message.WParam = static_cast<ui::WPARAM>(ch);
    }
    const bool typed = ch == chBack || (ch >= 0x20 && ch <= LastTypeToEditChar);
    if ((Grid.Options() & ui::goEditing) != 0 && ch != U'\t' && typed && !Grid.EditorMode()) {
        char32_t key = ch;
        if (Grid.OnKeyPress) Grid.OnKeyPress(&Grid, key);
        FStartEditChar = key;
        if (!Grid.HasCellControl(Grid.Col(), Grid.Row()) && Grid.IsEditable(Grid.Col(), Grid.Row())) {
            if (key != 0) Grid.ShowEditorChar(key);
            else Grid.ShowEditor();
        }
        FStartEditChar = 0;
        Message.Result = 1;
        return;
    }
    Grid.TBaseGrid::WndProc(Message);
}

}  // namespace grid
