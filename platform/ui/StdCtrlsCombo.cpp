// The combo box: text field or fixed choice, drop-down list in a pop-up window, lookup and completion.
#include <algorithm>

#include "platform/gfx/FrameControls.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StdCtrlsList.h"

namespace ui {

// The item list belongs to the combo. The two hooks keep FItemIndex on the same item as items are
// deleted or inserted around it. While the form is loading, both hooks leave the index as it was
// read, and Loaded checks it against the final list.
TComboBox::TComboBox(rtl::TComponent* AOwner) : TCustomEdit(AOwner), FItems(std::make_unique<TListItems>())
{
    SetBounds(0, 0, 145, 21);
    FCursor = crDefault;
    // A negative index, or the deletion of the chosen item itself, leaves no item chosen. A
    // deletion before the chosen item moves the index down by one: with FItemIndex 3, deleting
    // item 1 gives 2.
    FItems->OnDeleting = [this](int index) {
        if (HasState(rtl::csLoading)) return;
        if (index < 0 || index == FItemIndex) FItemIndex = -1;
        else if (index < FItemIndex) --FItemIndex;
    };
    // An insertion at or before the chosen item moves the index up by one: with FItemIndex 2,
    // inserting at 2 gives 3. With no item chosen (-1), nothing changes.
    FItems->OnInserted = [this](int index) {
        if (HasState(rtl::csLoading)) return;
        if (FItemIndex >= 0 && index <= FItemIndex) ++FItemIndex;
    };
}

TComboBox::~TComboBox()
{
    // Both hooks capture this combo. Clearing them here means nothing the list does from now on,
    // while it is destroyed as a member, calls into a combo that is going away.
    FItems->OnDeleting = nullptr;
    FItems->OnInserted = nullptr;
}

void TComboBox::Loaded()
{
    TCustomEdit::Loaded();
    // ItemIndex written in the description wins; else the text picks its item.
    if (FItemIndex >= FItems->Count()) FItemIndex = -1;
    // Otherwise the loaded text is passed back through SetText, which looks up its item. SetText
    // sets FItemIndex even when the text already equals what the field holds.
    if (FItemIndex >= 0) ShowItemText(FItemIndex);
    else SetText(TCustomEdit::GetText());
}

void TComboBox::SetStyle(TComboBoxStyle value)
{
    FStyle = value;
    // A fixed choice is not typed into, so it gets the arrow cursor and the other styles get the
    // I-beam.
    FCursor = value == csDropDownList ? crDefault : crIBeam;
    // Switching to a fixed choice drops typed text that is not the chosen item. While loading,
    // this is left to Loaded, because the items may not be read yet.
    if (value == csDropDownList && !HasState(rtl::csLoading)) ShowItemText(FItemIndex);
    Invalidate();
}

// The drop-down button takes the width of a vertical scroll bar from the right of the client area.
// The text area never goes below 0 in a very narrow combo; ButtonRect is the strip that is left
// over.
int TComboBox::TextAreaWidth() const { return std::max(0, ClientWidth() - GetSystemMetrics(SM_CXVSCROLL)); }

rtl::TRect TComboBox::ButtonRect() const { return rtl::Rect(TextAreaWidth(), 0, ClientWidth(), ClientHeight()); }

void TComboBox::ShowItemText(int index)
{
    // The base SetText ends in CM_TEXTCHANGED, then Change(). With FUserChange cleared, the
    // combo's Change stays silent for this change. The flag is put back afterwards, so a user
    // action in progress keeps it.
    bool user = FUserChange;
    FUserChange = false;
    TCustomEdit::SetText(index >= 0 && index < FItems->Count() ? FItems->Get(index) : std::string());
    FUserChange = user;
    // An index outside the items shows empty text and leaves no item chosen.
    FItemIndex = index >= 0 && index < FItems->Count() ? index : -1;
    if (Focused()) SelectAll();
    Invalidate();
}

void TComboBox::SetItemIndex(int value)
{
    if (HasState(rtl::csLoading)) {
        // The raw value is kept until Loaded, where the item count is known.
        FItemIndex = value;
        return;
    }
    // Any value outside -1 to Count-1 becomes -1. For example, 5 with three items clears the text
    // and the choice.
    if (value < -1 || value >= FItems->Count()) value = -1;
    ShowItemText(value);
}

void TComboBox::SetText(const std::string& value)
{
    if (HasState(rtl::csLoading)) {
        TCustomEdit::SetText(value);
        return;
    }
    // IndexOf finds the item equal to the text, if there is one. Text that matches no item gives a
    // fixed choice empty text, and gives an editable combo no chosen item.
    int index = FItems->IndexOf(value);
    if (FStyle == csDropDownList) {
        // A fixed choice shows only one of its items.
        ShowItemText(index);
        return;
    }
    bool user = FUserChange;
    // Text set from code is kept silent in the same way as in ShowItemText.
    FUserChange = false;
    TCustomEdit::SetText(value);
    FUserChange = user;
    FItemIndex = index;
}

void TComboBox::Change()
{
    // Only changes flagged as the user's reach OnChange. ReportUserChange raises the flag for one
    // call.
    if (!FUserChange) return;
    TCustomEdit::Change();
}

void TComboBox::ChooseByUser(int index)
{
    if (index < 0 || index >= FItems->Count()) return;
    // This is worked out before ShowItemText, because afterwards the index and the text always
    // match. OnSelect still fires when the same item is chosen again; only the change notification
    // is skipped.
    bool changed = index != FItemIndex || Text() != FItems->Get(index);
    ShowItemText(index);
    // Through the overridable change notification, so that a combo built on this one sees
    // an item chosen from the list like any other change the user makes.
    if (changed) ReportUserChange();
    if (OnSelect) OnSelect(this);
}

// An arrow key in the open list puts the item into the combo at once, as the user sees it
// highlighted: Enter then keeps what the combo shows, Escape takes it back.
void TComboBox::PreviewItem(int index)
{
    if (index < 0 || index >= FItems->Count()) return;
    // Callers only call this while the list is down, so FDropList exists. The list's highlight
    // follows even when the combo already shows that item.
    FDropList->SetItemIndex(index);
    if (index == FItemIndex && Text() == FItems->Get(index)) return;
    ShowItemText(index);
    ReportUserChange();
}

// Escape in the open list closes it and gives back the text and item it was opened with.
void TComboBox::CancelDropDown()
{
    // FDroppedIndex and FDroppedText were taken when the list opened. The text is put back
    // directly rather than through ShowItemText, because it may be typed text that is no item.
    bool changed = FItemIndex != FDroppedIndex || Text() != FDroppedText;
    if (changed) {
        bool user = FUserChange;
        FUserChange = false;
        TCustomEdit::SetText(FDroppedText);
        FUserChange = user;
        FItemIndex = FDroppedIndex;
        if (Focused()) SelectAll();
    }
    SetDroppedDown(false);
    // The change is reported after the list has closed, so OnCloseUp comes before OnChange.
    if (changed) ReportUserChange();
}

void TComboBox::ReportUserChange()
{
    // The old flag is restored, so a call made inside a user action leaves that action's flag as
    // it found it.
    const bool user = FUserChange;
    FUserChange = true;
    Change();
    FUserChange = user;
}

bool TComboBox::UserReplaceSelection(const std::u32string& text)
{
    // A fixed choice takes no typed text; KeyPress handles its letters instead.
    if (FStyle == csDropDownList) return false;
    FUserChange = true;
    bool done = false;
    int selEnd = SelStart() + SelLength();
    // Completion needs one typed character with the selection reaching the end of the text. For
    // example, with "gr" and the caret at 2, typing "a" gives typed "gra"; the item "grassland"
    // then yields "gra"+"ssland", with characters 3 to 9 selected.
    if (FAutoComplete && text.size() == 1 && selEnd == static_cast<int>(Chars().size()) && !ReadOnly()) {
        // Typing at the end completes the text from the first item that starts with it
        // (letters compared without regard to case); the completed part stays selected
        // so that typing on replaces it. What was typed stays as typed: only the rest
        // comes from the item, so that typing past the item ("GLEBA" past "grassland")
        // keeps the user's letters.
        std::u32string typed = Chars().substr(0, SelStart()) + text;
        int found = FindItemStartingWith(*FItems, rtl::Utf8Encode(typed), 0);
        if (found >= 0) {
            const std::u32string item = rtl::Utf8Decode(FItems->Get(found));
            const std::u32string completed = typed + item.substr(std::min(typed.size(), item.size()));
            // This goes through the base SetText, which starts a new text, so a completed key
            // leaves no undo step. FUserChange is set, so the change still reaches OnChange.
            TCustomEdit::SetText(rtl::Utf8Encode(completed));
            FItemIndex = FItems->IndexOf(Text());
            Select(static_cast<int>(typed.size()), static_cast<int>(completed.size()));
            SetModified(true);
            done = true;
        }
    }
    if (!done) {
        // Any other input, or typing with no matching item, is edited normally. The chosen item
        // follows only an exact match of the whole text.
        done = TCustomEdit::UserReplaceSelection(text);
        if (done) FItemIndex = FItems->IndexOf(Text());
    }
    FUserChange = false;
    return done;
}

void TComboBox::UserDelete(bool backwards, bool wholeWord)
{
    // In an editable combo, deleting keeps the chosen item in step with the text, as typing does.
    if (FStyle == csDropDownList) return;
    FUserChange = true;
    TCustomEdit::UserDelete(backwards, wholeWord);
    FItemIndex = FItems->IndexOf(Text());
    FUserChange = false;
}

// This is false until the list has been opened once, since the list is created on the first
// drop-down.
bool TComboBox::DroppedDown() const { return FDropList != nullptr && FDropList->Visible(); }

void TComboBox::SetDroppedDown(bool value)
{
    if (value == DroppedDown()) return;
    if (!value) {
        // The list holds the mouse while it is down; that capture is released before it hides.
        if (GetCaptureControl() == FDropList) SetCaptureControl(nullptr);
        FDropList->Hide();
        Invalidate();
        if (OnCloseUp) OnCloseUp(this);
        return;
    }
    // A hidden combo cannot drop its list. OnDropDown runs before the items are copied, so a
    // handler can still fill or change them.
    if (!Showing()) return;
    if (OnDropDown) OnDropDown(this);
    if (FDropList == nullptr) FDropList = new TComboDropList(this);
    FDropList->Items().Assign(FItems.get());
    FDropList->Font().Assign(&Font());
    // The list shows between 1 and FDropDownCount rows. No items still gives one row; 20 items
    // with FDropDownCount 8 gives 8 rows and a scrolling list.
    int rows = std::clamp(FItems->Count(), 1, FDropDownCount);
    rtl::TPoint origin = ClientToScreen({0, 0});
    rtl::TRect in = NonClientInsets();
    // The list's screen position is just below the combo's outer edge, found by moving from the
    // client origin by the non-client insets. The extra 2 pixels of height are the list's 1-pixel
    // border on each side.
    FDropList->SetBounds(origin.X - in.Left, origin.Y + ClientHeight() + in.Bottom, Width(),
                         rows * FDropList->ItemHeight() + 2);
    // This snapshot is what Escape restores.
    FDroppedIndex = FItemIndex;
    FDroppedText = Text();
    FDropList->SetItemIndex(FItemIndex);
    FDropList->SetTopIndex(FItemIndex);
    FDropList->Show();
    // The list has the mouse while it is down: a click anywhere else closes it.
    SetCaptureControl(FDropList);
    Invalidate();
}

void TComboBox::Paint()
{
    gfx::TCanvas& c = Canvas();
    if (FStyle != csDropDownList) {
        TCustomEdit::Paint();
    } else {
        rtl::TRect area = rtl::Rect(0, 0, TextAreaWidth(), ClientHeight());
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(Enabled() ? Color() : gfx::clBtnFace);
        c.FillRect(area);
        c.Font().Assign(&Font());
        rtl::TRect text = area;
        rtl::InflateRect(text, -1, -1);
        // While the list is down, the highlight moves to the list, so the field is drawn plain.
        bool highlight = Focused() && !DroppedDown();
        if (highlight) {
            c.Brush().SetColor(gfx::clHighlight);
            c.FillRect(text);
        }
        gfx::TColor color = !Enabled() ? gfx::clGrayText : highlight ? gfx::clHighlightText : Font().Color();
        c.Font().SetColor(color);
        c.Brush().SetStyle(gfx::bsClear);
        rtl::TRect tr = text;
        tr.Left += 2;
        c.DrawText(Text(), tr, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
        if (highlight) {
            c.Brush().SetStyle(gfx::bsSolid);
            c.DrawFocusRect(text);
        }
    }
    rtl::TRect button = ButtonRect();
    unsigned state = gfx::DFCS_SCROLLCOMBOBOX;
    // The button is drawn pressed while it is held down or while the list is open.
    if (FButtonDown || DroppedDown()) state |= gfx::DFCS_PUSHED | gfx::DFCS_FLAT;
    if (!Enabled()) state |= gfx::DFCS_INACTIVE;
    gfx::DrawFrameControl(c, button, gfx::DFC_SCROLL, state);
}

void TComboBox::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        TCustomEdit::WndProc(Message);
        // While the list is open, the combo asks for every key, so Enter and Escape reach KeyDown
        // rather than the dialog's default and cancel handling.
        if (DroppedDown()) Message.Result |= DLGC_WANTALLKEYS;
        return;
    // Losing the focus closes the list without choosing anything.
    case WM_KILLFOCUS: SetDroppedDown(false); break;
    default: break;
    }
    TCustomEdit::WndProc(Message);
}

void TComboBox::KeyDown(WORD& Key, TShiftState Shift)
{
    // The base control is called, not TCustomEdit::KeyDown, which would also run EditKeyDown. The
    // edit keys run below, only when no list key used the key.
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0) return;
    bool alt = (Shift & ssAlt) != 0;
    // F4, Alt+Down and Alt+Up each toggle the list.
    if (Key == VK_F4 || (alt && (Key == VK_DOWN || Key == VK_UP))) {
        SetDroppedDown(!DroppedDown());
        Key = 0;
        return;
    }
    if (DroppedDown()) {
        int cur = FDropList->ItemIndex();
        switch (Key) {
        // With nothing highlighted (-1), Up goes to item 0.
        case VK_UP: PreviewItem(std::max(0, cur - 1)); break;
        case VK_DOWN: PreviewItem(std::min(FItems->Count() - 1, cur + 1)); break;
        case VK_RETURN:
            // The list is closed before choosing, so OnCloseUp comes before OnChange and OnSelect.
            // Enter with nothing highlighted only closes the list.
            SetDroppedDown(false);
            ChooseByUser(cur);
            break;
        case VK_ESCAPE: CancelDropDown(); break;
        default: return;
        }
        Key = 0;
        return;
    }
    int n = FItems->Count();
    // -2 means the key is not a list-navigation key; -1 is a real "no item".
    int target = -2;
    switch (Key) {
    case VK_UP: target = FItemIndex <= 0 ? 0 : FItemIndex - 1; break;
    case VK_DOWN: target = FItemIndex < 0 ? 0 : std::min(n - 1, FItemIndex + 1); break;
    case VK_PRIOR:
        // Page keys move one list height less one: FItemIndex 10 with FDropDownCount 8 gives 3.
        // From no item, PgDn gives min(n-1, 6).
        if (FStyle == csDropDownList) target = std::max(0, FItemIndex - FDropDownCount + 1);
        break;
    case VK_NEXT:
        if (FStyle == csDropDownList) target = std::min(n - 1, FItemIndex + FDropDownCount - 1);
        break;
    case VK_HOME:
        if (FStyle == csDropDownList) target = 0;
        break;
    case VK_END:
        if (FStyle == csDropDownList) target = n - 1;
        break;
    default: break;
    }
    // Up and Down are used up even with no items; the choice is only made when there are items to
    // choose.
    if (target != -2) {
        if (n > 0) ChooseByUser(target);
        Key = 0;
        return;
    }
    // Only an editable combo passes the remaining keys to the text-editing engine.
    if (FStyle != csDropDownList) EditKeyDown(Key, Shift);
}

void TComboBox::KeyPress(char32_t& Key)
{
    TCustomControl::KeyPress(Key);
    if (Key == 0) return;
    if (FStyle != csDropDownList) {
        // Enter and Escape are not typed into the text.
        if (Key == U'\r' || Key == 27) return;
        EditKeyPress(Key);
        return;
    }
    if (Key < 32 || Key == 127) return;
    // A typed letter selects the next item starting with it, going round.
    int found = FindItemStartingWith(*FItems, rtl::Utf8EncodeChar(Key), FItemIndex + 1);
    if (found < 0) return;
    if (DroppedDown()) PreviewItem(found);
    else ChooseByUser(found);
}

void TComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // In a fixed choice, a left press anywhere toggles the list; in an editable combo only a press
    // on the button does. The focus is taken first, and the base control is called instead of the
    // edit, so the press does not place the caret.
    if (Button == mbLeft && (FStyle == csDropDownList || rtl::PtInRect(ButtonRect(), {X, Y}))) {
        if (CanFocus() && !Focused()) SetFocus();
        SetDroppedDown(!DroppedDown());
        TCustomControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    TCustomEdit::MouseDown(Button, Shift, X, Y);
}

// ===== TComboDropList

TComboDropList::TComboDropList(TComboBox* combo) : TCustomListBox(combo), FCombo(combo)
{
    // The 1-pixel border matches the 2 pixels added to the list height in SetDroppedDown. The list
    // is never a tab stop and stays hidden until dropped.
    SetBorderThickness(1);
    FTabStop = false;
    FVisible = false;
}

void TComboDropList::MouseMove(TShiftState Shift, int X, int Y)
{
    // The highlight follows the mouse over the items, before anything is chosen.
    int index = ItemAtPos({X, Y}, true);
    if (index >= 0) SetItemIndex(index);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TComboDropList::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Because the list holds the mouse capture, presses outside it arrive here too. One outside
    // its client area closes the list without choosing.
    if (!rtl::PtInRect(ClientRect(), {X, Y})) {
        FCombo->SetDroppedDown(false);
        return;
    }
    int index = ItemAtPos({X, Y}, true);
    if (index >= 0) SetItemIndex(index);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TComboDropList::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!Visible()) return;
    // Only a left release over an item chooses it.
    int index = Button == mbLeft ? ItemAtPos({X, Y}, true) : -1;
    if (index < 0) {
        // The release of the press that dropped the list, or outside it: keep the mouse.
        SetCaptureControl(this);
        return;
    }
    TComboBox* combo = FCombo;
    // The list is closed before the choice, so OnCloseUp comes before OnSelect, as with Enter.
    combo->SetDroppedDown(false);
    combo->ChooseByUser(index);
}

}  // namespace ui
