// The grid's edit-with-button cell editors: character filters, paste, lookup, keys that validate and walk.
#include "grid/editing/GridEditButtons.h"

#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/editing/GridEditorContract.h"
#include "grid/foundation/ExtUtilNumbers.h"
#include "grid/foundation/TabText.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

// True when the byte c occurs anywhere in s; the separators and the minus it is used for are
// single bytes, so a byte search finds them.
bool Contains(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// Counts characters as rtl::Utf8Length counts them, not bytes, so that caret and selection
// positions set from it line up with the edit's text.
int Length(const std::string& s) { return static_cast<int>(rtl::Utf8Length(s)); }

bool IsCommitKey(ui::WORD k)
{
    // The keys that end or leave the edit: Tab, Enter, Escape, Page Up, Page Down, Up and Down.
    // KeyDown keeps them from the grid's OnKeyDown and handles them itself.
    return k == ui::VK_TAB || k == ui::VK_RETURN || k == ui::VK_ESCAPE || k == ui::VK_PRIOR || k == ui::VK_NEXT ||
           k == ui::VK_UP || k == ui::VK_DOWN;
}

// The character message through the filter of the current editor kind: true when it
// goes on to the edit.
bool FilterChar(TEditBtnFilter filter, ui::TCustomEdit& edit, char32_t ch)
{
    // EditBtnCharAllowed only asks for the beep. The beep sounds here, so a silent refusal, such
    // as a letter in a float editor, passes no sound on.
    bool beep = false;
    bool ok = EditBtnCharAllowed(filter, ch, edit.Text(), edit.SelStart(), edit.SelText(), beep);
    if (!ok && beep) EditorBeep();
    // While Ctrl is held, a float editor lets the character through whatever the filter decided.
    if (filter == efFloat && ui::GetKeyState(ui::VK_CONTROL) < 0) return true;
    return ok;
}

// The editor's text goes through the grid's OnEllipsClick and comes back fully selected.
void TakeTextThroughEllipsClick(TEsgEditBtn& edit, TExtStringGrid& grid)
{
    // EllipsClick gets s by reference, so the grid's handler can replace the text before it is
    // written back.
    std::string s = edit.Text();
    grid.EllipsClick(grid.Col(), grid.Row(), s);
    edit.SetText(s);
    edit.SetSelStart(0);
    // Selects the whole returned text, counted in characters.
    edit.SetSelLength(Length(s));
    edit.Invalidate();
}

}  // namespace

bool EditBtnCharAllowed(TEditBtnFilter Filter, char32_t Ch, const std::string& Text, int SelStart,
                        const std::string& SelText, bool& Beep)
{
    // Beep is reset first, so a caller can read it after any return.
    Beep = false;
    if (Filter == efNumeric) {
        // Numeric editors take Backspace (8), Tab (9), Enter (13), Escape (27) and the digits. A
        // minus is taken only at the first position and only while the text has none: "12" with
        // the caret at 0 takes '-', "-12" refuses it and beeps.
        if (Ch == 8 || Ch == 9 || Ch == 13 || Ch == 27 || (Ch >= U'0' && Ch <= U'9')) return true;
        if (Ch == U'-' && !Contains(Text, '-') && SelStart == 0) return true;
        Beep = true;
        return false;
    }
    // Any other filter is the float one: characters IsNumericEditKey rejects are refused without a
    // beep.
    if (!IsNumericEditKey(Ch)) return false;
    char dec = rtl::FormatSettings.DecimalSeparator;
    char thou = rtl::FormatSettings.ThousandSeparator;
    // A second decimal separator is refused, unless the selection holds the existing one, since
    // typing replaces the selection.
    if (Ch == static_cast<char32_t>(dec) && Contains(Text, dec) && !Contains(SelText, dec)) return false;
    // The locale's thousand separator is never typed in; a locale without one skips this test.
    if (thou != '\0' && Ch == static_cast<char32_t>(thou)) return false;
    // A minus away from the start, or beside an existing one, is refused with a beep. It is let
    // through when the selection holds the existing minus, which it would replace.
    if (Ch == U'-' && (SelStart != 0 || Contains(Text, '-')) && !Contains(SelText, '-')) {
        Beep = true;
        return false;
    }
    return true;
}

// ===== TGridEditBtn

TGridEditBtn::TGridEditBtn(rtl::TComponent* AOwner) : TEsgEditBtn(AOwner), FGrid(RequireGrid(AOwner, "TGridEditBtn"))
{
    // The button's click goes to ButtonHandler.
    OnClickBtn = [this](rtl::TObject*) { ButtonHandler(); };
}

void TGridEditBtn::ReCreate()
{
    // Repaints only a control that already has a window handle, so no handle is created just to
    // repaint.
    if (HandleAllocated()) Invalidate();
}

void TGridEditBtn::ButtonHandler()
{
    TakeTextThroughEllipsClick(*this, *FGrid);
    // With FStopEditAfterClick set, the edit ends right after the handler, and the focus goes back
    // to the grid.
    if (FStopEditAfterClick) {
        FGrid->HideInplaceEdit();
        FGrid->SetFocus();
    }
}

void TGridEditBtn::DoExit()
{
    // The grid's exit handling gets the inherited DoExit as a callback and decides when to run it.
    EditorExit(*FGrid, [this] { TEsgEditBtn::DoExit(); });
}

void TGridEditBtn::DblClick()
{
    TEsgEditBtn::DblClick();
    // OnDblClickCell gets the row before the column, as the grid's handler type takes them.
    if (FGrid->OnDblClickCell) FGrid->OnDblClickCell(FGrid, FGrid->Row(), FGrid->Col());
}

void TGridEditBtn::Change()
{
    TEsgEditBtn::Change();
    if (FGrid->OnEditChange) {
        std::string v = Text();
        FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), v);
    }
}

// The paste takes what the in-place editor takes of the clipboard (a spreadsheet's one cell
// `word LF` as `word`, a block's first cell); it replaces the selection and becomes the grid's
// current edit text.
void TGridEditBtn::Paste()
{
    ui::TClipboard& cb = ui::Clipboard();
    bool allow = cb.HasFormat(ui::CF_TEXT);
    // A cell can take line breaks from the clipboard only when Ctrl+Enter is allowed and the grid
    // wraps words or has multiline cells. OneCellOfTabText is told this when it cuts one cell out
    // of the clipboard text.
    const bool cellTakesLines = FGrid->Navigation().AllowCtrlEnter() && (FGrid->WordWrap() || FGrid->Multilinecells());
    std::string text = allow ? OneCellOfTabText(cb.AsText(), cellTakesLines) : std::string();
    // OnClipboardPaste can refuse the paste through allow. OnClipboardBeforePasteCell runs only if
    // the paste is still allowed; it can change the text and can also refuse.
    if (FGrid->OnClipboardPaste) FGrid->OnClipboardPaste(this, allow);
    if (allow && FGrid->OnClipboardBeforePasteCell)
        FGrid->OnClipboardBeforePasteCell(this, FGrid->Col(), FGrid->Row(), text, allow);
    if (!allow) return;
    // Caret and selection are read before SetSelText, which moves them.
    int start = SelStart();
    bool hadSelection = SelLength() > 0;
    SetSelText(text);
    FGrid->SetCurrentEditText(Text());
    // Example: start 3 with "abc" selected, pasting "xy": "xy" ends up selected from 3, length 2.
    // With no selection, the caret goes to 5 and nothing is selected.
    if (hadSelection) {
        SetSelStart(start);
        SetSelLength(Length(text));
    } else {
        SetSelStart(start + Length(text));
        SetSelLength(0);
    }
}

void TGridEditBtn::WndProc(ui::TMessage& Message)
{
    switch (Message.Msg) {
    case ui::WM_CHAR: {
        char32_t ch = static_cast<char32_t>(Message.WParam);
        // Enter and Tab characters are swallowed here; KeyDown handles those keys.
        if (ch == 13 || ch == 9) {
            Message.Result = 1;
            return;
        }
        TEditorType kind = FGrid->EditControl();
        // Numeric and float kinds filter characters; edEditBtn and edMaskEditBtn take every
        // character; any other kind gets none, because it returns before the inherited handler.
        if (kind == edNumericEditBtn || kind == edFloatEditBtn) {
            if (!FilterChar(kind == edNumericEditBtn ? efNumeric : efFloat, *this, ch)) return;
        } else if (kind != edEditBtn && kind != edMaskEditBtn) {
            return;
        }
        break;
    }
    // Paste is routed through the grid's clipboard events instead of the edit's own paste.
    case ui::WM_PASTE: Paste(); return;
    case ui::CM_WANTSPECIALKEY: {
        // The inherited answer comes first. The editor then claims Return and Escape, and claims
        // Tab when the grid handles Tab, so these keys reach KeyDown.
        TEsgEditBtn::WndProc(Message);
        ui::WPARAM k = Message.WParam;
        if (k == ui::VK_RETURN || k == ui::VK_ESCAPE || (k == ui::VK_TAB && FGrid->GridHandlesTab()))
            Message.Result = 1;
        return;
    }
    case ui::WM_SETFOCUS:
        // The inherited focus handling runs first. Without EditSelectAll, its selection is
        // replaced by a caret at the end of the text.
        TEsgEditBtn::WndProc(Message);
        if (!FGrid->Navigation().EditSelectAll()) {
            SetSelStart(Length(Text()));
            SetSelLength(0);
        }
        return;
    default: break;
    }
    TEsgEditBtn::WndProc(Message);
}

void TGridEditBtn::KeyPress(char32_t& Key)
{
    // The grid's OnKeyPress can change Key. A resulting Tab is never passed to the inherited
    // KeyPress.
    if (FGrid->OnKeyPress) FGrid->OnKeyPress(FGrid, Key);
    if (Key != U'\t') TEsgEditBtn::KeyPress(Key);
}

void TGridEditBtn::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    using namespace ui;
    bool commit = IsCommitKey(Key);
    // Commit keys are kept from the grid's OnKeyDown because this method handles them itself.
    if (!commit && FGrid->OnKeyDown) FGrid->OnKeyDown(FGrid, Key, Shift);
    // Backspace and Delete clear FWorkMode, so LookupCompletion in KeyUp does not refill text the
    // user is deleting.
    FWorkMode = !(Key == VK_BACK || Key == VK_DELETE);
    // The caret before the key acts; KeyUp sees it after the move. Example: caret at 1, Left
    // pressed, so KeyUp finds 0 while this stays 1, and CursorWalk does not leave the cell.
    FSelKeyDown = SelStart();
    // With Ctrl held, even a commit key is treated as an ordinary key.
    if ((Shift & ssCtrl) != 0 || !commit) {
        TEsgEditBtn::KeyDown(Key, Shift);
        return;
    }
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    TEditorType kind = FGrid->EditControl();
    if (Key == VK_TAB || Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN) {
        // The text is stored and validated, and the edit then shows NewCellText, which the
        // validation may have rewritten.
        FGrid->SetCurrentCell(Text());
        bool ok = FGrid->ValidateCell(Text());
        SetText(FGrid->NewCellText());
        // On refusal, Key is zeroed so that the grid does not move on. The text is selected for
        // correction, and the editor kind read before validation is put back.
        if (!ok) {
            SelectAll();
            Invalidate();
            Key = 0;
            FGrid->SetEditControl(kind);
            return;
        }
    }
    // When the grid handles Tab, the text is validated again. With goTabs, the editor closes and
    // the grid navigates, backwards with Shift. Otherwise a Tab key-down is posted to the grid, so
    // it arrives after this handler ends.
    if (Key == VK_TAB && FGrid->GridHandlesTab()) {
        FGrid->SetCurrentCell(Text());
        if (!FGrid->ValidateCell(Text())) {
            SetText(FGrid->NewCellText());
            SetSelStart(Length(Text()));
            Invalidate();
            Key = 0;
            return;
        }
        if ((FGrid->Options() & goTabs) != 0) {
            FGrid->HideInplaceEdit();
            FGrid->SetFocus();
            FGrid->NavigateFromEditor((Shift & ssShift) != 0);
            return;
        }
        PostMessage(FGrid->Handle(), WM_KEYDOWN, VK_TAB, 0);
    }
    // Escape puts back the text the cell had when the edit began, before the edit closes.
    if (Key == VK_ESCAPE) SetText(FGrid->CellCache());
    FGrid->DoneInplaceEdit(Key, Shift);
    // With AdvanceOnEnter and AdvanceAutoEdit both set, the editor reopens on the cell the grid
    // moved to.
    if (FGrid->Navigation().AdvanceOnEnter() && FGrid->Navigation().AdvanceAutoEdit()) FGrid->ShowInplaceEdit();
}

void TGridEditBtn::CursorWalk(ui::WORD& Key)
{
    using namespace ui;
    TNavigation& nav = FGrid->Navigation();
    int col = FGrid->Col();
    // Right leaves the cell only when the caret is already at the end of the text.
    if (Key == VK_RIGHT && SelStart() == Length(Text())) {
        Key = 0;
        // Steps past a merged cell: a span X of 2 gives a step of 3 columns, and a span of 0 or
        // less gives 1.
        int s = std::max(0, FGrid->CellSpan(col, FGrid->Row()).X) + 1;
        // Moves straight to the neighbour when the editor is not in the last column before the
        // fixed right columns and HasCellControl reports the target. A refused value keeps the
        // editor where it is.
        if (col < FGrid->ColCount() - FGrid->FixedRightCols() - 1 && FGrid->HasCellControl(col + s, FGrid->Row())) {
            if (FGrid->ValidateCell(Text())) {
                FGrid->HideInplaceEdit();
                FGrid->SetCol(col + s);
            }
            return;
        }
        if (!FGrid->ValidateCell(Text())) return;
        FGrid->SetFocus();
        TAdvanceDirection dir = nav.AdvanceDirection();
        // AdvanceEdit is made to move sideways by setting a left-right direction for the call
        // only. The user's direction is restored right after.
        if (dir != adLeftRight && dir != adLeftRightInRow) nav.SetAdvanceDirection(adLeftRight);
        FGrid->AdvanceEdit(FGrid->Col(), FGrid->Row(), true, false, true, true, true);
        nav.SetAdvanceDirection(dir);
        if (nav.CursorWalkAlwaysEdit()) FGrid->ShowInplaceEdit();
        return;
    }
    // FSelKeyDown is the caret before the key, so Left leaves the cell only if the caret was
    // already at 0.
    if (Key == VK_LEFT && FSelKeyDown == 0) {
        Key = 0;
        if (col > FGrid->FixedCols() && FGrid->HasCellControl(col - 1, FGrid->Row())) {
            if (FGrid->ValidateCell(Text())) {
                FGrid->HideInplaceEdit();
                FGrid->SetCol(col - 1);
            }
            return;
        }
        FGrid->SetFocus();
        TAdvanceDirection dir = nav.AdvanceDirection();
        if (dir != adLeftRight && dir != adLeftRightInRow) nav.SetAdvanceDirection(adLeftRight);
        FGrid->AdvanceEdit(FGrid->Col(), FGrid->Row(), true, false, false, true, true);
        nav.SetAdvanceDirection(dir);
        if (nav.CursorWalkAlwaysEdit()) FGrid->ShowInplaceEdit();
    }
}

// Completes the text before the caret from the grid's LookupItems, selecting the rest.
void TGridEditBtn::LookupCompletion()
{
    // Completion runs only while typing adds text (FWorkMode), with no selection, and with a
    // lookup list that has items.
    if (!FWorkMode || SelLength() != 0 || !FGrid->Lookup() || FGrid->LookupItems().Count() == 0) return;
    bool cs = FGrid->LookupCaseSensitive();
    // typed is the text before the caret; Utf8Copy counts from 1.
    std::string typed = rtl::Utf8Copy(Text(), 1, SelStart());
    if (typed.empty()) return;
    std::string prefix = cs ? typed : rtl::AnsiUpperCase(typed);
    rtl::TStrings& items = FGrid->LookupItems();
    // The first item in list order whose start matches wins. Case is ignored through AnsiUpperCase
    // unless LookupCaseSensitive is set.
    for (int i = 0; i < items.Count(); ++i) {
        std::string item = cs ? items.Get(i) : rtl::AnsiUpperCase(items.Get(i));
        if (item.compare(0, prefix.size(), prefix) != 0) continue;
        int n = Length(typed);
        // Example: typed "ap" matches "Apple". The text becomes "ap" plus "ple", which is "apple",
        // and the completed "ple" is selected from 2, length 3. The item is copied for at most 255
        // characters.
        SetText(typed + rtl::Utf8Copy(items.Get(i), n + 1, 255));
        SetSelStart(n);
        SetSelLength(Length(Text()) - n);
        return;
    }
}

void TGridEditBtn::KeyUp(ui::WORD& Key, ui::TShiftState Shift)
{
    if (FGrid->OnKeyUp) FGrid->OnKeyUp(FGrid, Key, Shift);
    // Cursor walking runs only with no selection and with no Shift, Ctrl or Alt.
    if (FGrid->Navigation().CursorWalkEditor() && SelLength() == 0 &&
        (Shift & (ui::ssShift | ui::ssCtrl | ui::ssAlt)) == 0)
        CursorWalk(Key);
    // Return is not passed to the inherited KeyUp; completion runs for every key.
    if (Key != ui::VK_RETURN) TEsgEditBtn::KeyUp(Key, Shift);
    LookupCompletion();
}

// ===== TGridUnitEditBtn

TGridUnitEditBtn::TGridUnitEditBtn(rtl::TComponent* AOwner)
    : TEsgUnitEditBtn(AOwner), FGrid(RequireGrid(AOwner, "TGridUnitEditBtn"))
{
    // The button's click goes to ButtonHandler; unlike TGridEditBtn, the edit stays open after it.
    OnClickBtn = [this](rtl::TObject*) { ButtonHandler(); };
}

void TGridUnitEditBtn::ReCreate()
{
    if (HandleAllocated()) Invalidate();
}

void TGridUnitEditBtn::ButtonHandler() { TakeTextThroughEllipsClick(*this, *FGrid); }

void TGridUnitEditBtn::DoExit()
{
    EditorExit(*FGrid, [this] { TEsgUnitEditBtn::DoExit(); });
}

void TGridUnitEditBtn::WndProc(ui::TMessage& Message)
{
    switch (Message.Msg) {
    case ui::WM_CHAR: {
        char32_t ch = static_cast<char32_t>(Message.WParam);
        // Enter characters are swallowed with a result of 0; a Tab character goes on to the
        // filter.
        if (ch == 13) {
            Message.Result = 0;
            return;
        }
        TEditorType kind = FGrid->EditControl();
        // Numeric and float unit kinds filter characters; edUnitEditBtn takes them all; any other
        // kind gets none.
        if (kind == edNumericUnitEditBtn || kind == edFloatUnitEditBtn) {
            if (!FilterChar(kind == edNumericUnitEditBtn ? efNumeric : efFloat, *this, ch)) return;
        } else if (kind != edUnitEditBtn) {
            return;
        }
        break;
    }
    case ui::CM_WANTSPECIALKEY: {
        TEsgUnitEditBtn::WndProc(Message);
        ui::WPARAM k = Message.WParam;
        // Tab is claimed from the grid's goTabs option directly.
        if (k == ui::VK_RETURN || k == ui::VK_ESCAPE || (k == ui::VK_TAB && (FGrid->Options() & ui::goTabs) != 0))
            Message.Result = 1;
        return;
    }
    default: break;
    }
    TEsgUnitEditBtn::WndProc(Message);
}

void TGridUnitEditBtn::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    using namespace ui;
    if (!IsCommitKey(Key)) {
        TEsgUnitEditBtn::KeyDown(Key, Shift);
        return;
    }
    if (Key == VK_TAB || Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN) {
        // Value and unit are stored and validated together. The edit then takes the cell's current
        // text back, split into value and unit.
        FGrid->SetCurrentCell(TextAndUnit());
        bool ok = FGrid->ValidateCell(TextAndUnit());
        SetTextAndUnit(FGrid->GetCurrentCell());
        if (!ok) return;
    }
    // Enter with AdvanceOnEnter closes the editor and advances, forward unless Shift is held.
    if (Key == VK_RETURN && FGrid->Navigation().AdvanceOnEnter()) {
        FGrid->HideInplaceEdit();
        FGrid->SetFocus();
        Key = 0;
        FGrid->AdvanceEdit(FGrid->Col(), FGrid->Row(), true, false, (Shift & ssShift) == 0, true, false);
        return;
    }
    if (Key == VK_TAB && (FGrid->Options() & goTabs) != 0) {
        FGrid->HideInplaceEdit();
        FGrid->SetFocus();
        FGrid->NavigateFromEditor((Shift & ssShift) != 0);
        return;
    }
    if (Key == VK_ESCAPE) {
        // Escape clears the unit before the cell's current text is put back.
        SetUnitID("");
        SetText(FGrid->GetCurrentCell());
    }
    FGrid->DoneInplaceEdit(Key, Shift);
}

}  // namespace grid
