// Menu items, the pop-up menu and its window: layout, painting, mouse and keyboard choice.
#include "platform/ui/Menus.h"

#include <algorithm>

#include "platform/gfx/FrameControls.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Keyboard.h"

namespace ui {

namespace {

// Height in pixels of a "-" item; Paint draws its two etched lines around the middle, at top + 9 /
// 2 - 1 = top + 3 and top + 4.
constexpr int SeparatorHeight = 9;
// Width kept free on the left for the check mark or picture and on the right for the submenu
// arrow; ShowAt adds it twice to the widest text.
constexpr int MarkColumn = 20;

// Letters and digits are named by their own code, since their virtual-key codes are their ASCII
// characters. Any key not listed gives "", which makes ShortCutToText give "" as well.
std::string KeyName(WORD key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    // F1..F12 are consecutive codes, so VK_F5 gives "F" + 5 = "F5".
    if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
    switch (key) {
    case VK_DELETE: return "Del";
    case VK_INSERT: return "Ins";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_HOME: return "Home";
    case VK_END: return "End";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_LEFT: return "Left";
    case VK_RIGHT: return "Right";
    case VK_UP: return "Up";
    case VK_DOWN: return "Down";
    default: return {};
    }
}

// Shows the menu of a control's right click.
bool ShowControlPopup(rtl::TComponent* menu, TControl* control, rtl::TPoint screen)
{
    auto* popup = dynamic_cast<TPopupMenu*>(menu);
    // A menu that is not a TPopupMenu, or has AutoPopup off, shows nothing and the handler returns
    // false.
    if (popup == nullptr || !popup->AutoPopup()) return false;
    // Recorded so that PopupComponent tells OnPopup and OnClick handlers which control was
    // right-clicked.
    popup->SetPopupComponent(control);
    popup->Popup(screen.X, screen.Y);
    return true;
}

}  // namespace

std::string ShortCutToText(TShortCut shortCut)
{
    // Only the low byte is the key; the modifier bits are tested separately. For example, scCtrl |
    // 'C' = 0x4043 gives "Ctrl+C", and a key with no name gives "" even with modifiers.
    std::string name = KeyName(static_cast<WORD>(shortCut & 0xFF));
    if (name.empty()) return {};
    std::string text;
    // Modifiers are always written in the order Shift, Ctrl, Alt, so Shift and Ctrl with F5 read
    // "Shift+Ctrl+F5".
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scAlt) text += "Alt+";
    return text + name;
}

TShortCut ShortCut(WORD key, TShiftState shift)
{
    // Shift states other than Shift, Ctrl and Alt are dropped, so IsShortCut compares only the key
    // byte and these three bits.
    TShortCut s = key & 0xFF;
    if (shift & ssShift) s |= scShift;
    if (shift & ssCtrl) s |= scCtrl;
    if (shift & ssAlt) s |= scAlt;
    return s;
}

// ===== TMenuItem

TMenuItem::TMenuItem(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TMenuItem::~TMenuItem()
{
    // Children only lose their parent pointer, so their own destructors do not call Remove on this
    // item's list; they are not deleted here.
    for (TMenuItem* item : FItems) item->FParent = nullptr;
    // Takes this item out of its parent's list so that the parent keeps no pointer to it.
    if (FParent != nullptr) FParent->Remove(this);
}

void TMenuItem::SetChecked(bool value)
{
    FChecked = value;
    // Checked is stored in every case. Only checking a radio item that has a parent touches other
    // items.
    if (!value || !FRadioItem || FParent == nullptr) return;
    // A radio item unchecks the others of its group.
    for (TMenuItem* other : FParent->FItems) {
        // Only siblings at the same level that are radio items with the same GroupIndex are
        // unchecked. Items of other groups, plain items and items in submenus keep their state.
        if (other != this && other->FRadioItem && other->FGroupIndex == FGroupIndex) other->FChecked = false;
    }
}

TMenuItem* TMenuItem::Items(int index) const
{
    // An index outside 0..Count()-1 goes to rtl::RaiseListIndexError instead of reading the
    // vector.
    if (index < 0 || index >= Count()) rtl::RaiseListIndexError(index);
    return FItems[index];
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (item == nullptr) return;
    // An item already in a menu is moved, so it sits in at most one list. If it is reinserted into
    // this same item, Remove has already shortened the list before the clamp below.
    if (item->FParent != nullptr) item->FParent->Remove(item);
    // For example, -5 inserts at the front and any index past the end appends.
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* item)
{
    // Removing an item that is not in this list does nothing.
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end()) return;
    FItems.erase(it);
    item->FParent = nullptr;
}

void TMenuItem::Delete(int index)
{
    // Delete by index only unlinks the item, as Remove does; a bad index fails in Items.
    Remove(Items(index));
}

void TMenuItem::Clear()
{
    while (!FItems.empty()) {
        TMenuItem* item = FItems.back();
        // Remove runs first, so the deleted item's destructor finds no parent and does not search
        // this list again.
        Remove(item);
        // Only items with no owner or owned by this item are deleted; items owned by another
        // component are just unlinked and left to that owner.
        if (item->Owner() == nullptr || item->Owner() == this) delete item;
    }
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    // -1 when the item is not a direct child.
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TMenuItem* TMenuItem::Find(const std::string& caption) const
{
    for (TMenuItem* item : FItems) {
        // Returns the first exact match among direct children only; submenus are not searched.
        if (item->FCaption == caption) return item;
    }
    return nullptr;
}

void TMenuItem::Click()
{
    // A disabled item neither toggles its check nor runs OnClick.
    if (!FEnabled) return;
    // A plain AutoCheck item toggles. For a radio item the argument is always true, so clicking it
    // keeps it checked and unchecks the rest of its group.
    if (FAutoCheck) SetChecked(!FChecked || FRadioItem);
    if (OnClick) OnClick(this);
}

void TMenuItem::SetParentComponent(rtl::TComponent* value)
{
    // Any other kind of parent component leaves the item where it is.
    if (auto* item = dynamic_cast<TMenuItem*>(value)) item->Add(this);
    else if (auto* menu = dynamic_cast<TPopupMenu*>(value)) menu->Items().Add(this);
}

// ===== TPopupMenu

TPopupMenu::TPopupMenu(rtl::TComponent* AOwner) : rtl::TComponent(AOwner), FItems(new TMenuItem(this))
{
    // Only the first popup menu created installs the right-click handler; later ones keep the
    // handler already set.
    if (!TControl::PopupMenuHandler) TControl::PopupMenuHandler = ShowControlPopup;
}

TPopupMenu::~TPopupMenu()
{
    CloseMenu();
}

TMenuWindow* TPopupMenu::Window() const
{
    // The window object stays allocated for reuse after closing, so visibility decides the answer.
    return FWindow != nullptr && FWindow->Visible() ? FWindow : nullptr;
}

void TPopupMenu::Popup(int X, int Y)
{
    // A second Popup while the menu is open closes it first and reopens it from the top level.
    CloseMenu();
    // OnPopup runs before the count below, so a handler can show or hide items for this showing.
    if (OnPopup) OnPopup(this);
    int visible = 0;
    for (int i = 0; i < FItems->Count(); ++i) visible += FItems->Items(i)->Visible() ? 1 : 0;
    // With no visible top-level item nothing is shown and OnClose does not fire.
    if (visible == 0) return;
    // The top window is created once, owned by this menu, and reused for every later Popup.
    if (FWindow == nullptr) FWindow = new TMenuWindow(this, FItems, nullptr);
    FWindow->ShowAt(X, Y);
    // paRight puts the window's right edge at X, and paCenter centres it on X. For example, width
    // 120 and X = 300 give Left 180 (right) or 240 (centre).
    if (FAlignment != paLeft) {
        int shift = FAlignment == paRight ? FWindow->Width() : FWindow->Width() / 2;
        FWindow->SetBounds(FWindow->Left() - shift, FWindow->Top(), FWindow->Width(), FWindow->Height());
    }
}

void TPopupMenu::CloseMenu()
{
    if (FWindow == nullptr || !FWindow->Visible()) return;
    FWindow->CloseAll();
}

bool TPopupMenu::IsShortCut(WORD key, TShiftState shift)
{
    // The search is iterative with an explicit stack: every item of a level is tested before any
    // of its submenus, and submenus of later items are searched first. The first enabled, visible
    // match runs.
    TShortCut wanted = ShortCut(key, shift);
    std::vector<TMenuItem*> stack{FItems};
    while (!stack.empty()) {
        TMenuItem* level = stack.back();
        stack.pop_back();
        for (int i = 0; i < level->Count(); ++i) {
            TMenuItem* item = level->Items(i);
            if (item->ShortCut() == wanted && item->Enabled() && item->Visible()) {
                item->Click();
                return true;
            }
            // Disabled or hidden items are still pushed, so items inside their submenus can still
            // match.
            stack.push_back(item);
        }
    }
    return false;
}

// ===== TMenuWindow

TMenuWindow::TMenuWindow(TPopupMenu* menu, TMenuItem* level, TMenuWindow* parentWindow)
    : TCustomControl(menu), FMenu(menu), FLevel(level), FParentWindow(parentWindow)
{
    FColor = gfx::clMenu;
    // Hidden until ShowAt sizes and shows it.
    FVisible = false;
    FControlStyle |= csOpaque;
    SetBorderThickness(2);
}

int TMenuWindow::ItemHeight(int index) const
{
    TMenuItem* item = FLevel->Items(index);
    // Hidden items have height 0, so they take no space in layout and ItemAt never returns them.
    if (!item->Visible()) return 0;
    if (item->IsLine()) return SeparatorHeight;
    gfx::TCanvas measure;
    measure.Font().Assign(&Font());
    // Text height of the window's font plus 6, so a 13-pixel font gives 19-pixel rows.
    return measure.TextHeight("Ag") + 6;
}

rtl::TRect TMenuWindow::ItemRect(int index) const
{
    int y = 0;
    // The top is the sum of the heights above the item, so each call walks the level. The rect
    // spans the full client width, in client coordinates.
    for (int i = 0; i < index; ++i) y += ItemHeight(i);
    return rtl::Rect(0, y, ClientWidth(), y + ItemHeight(index));
}

int TMenuWindow::ItemAt(int y) const
{
    int top = 0;
    for (int i = 0; i < FLevel->Count(); ++i) {
        int h = ItemHeight(i);
        // Separators can be returned; Paint draws no highlight for them. Points above or below
        // every item give -1.
        if (y >= top && y < top + h) return i;
        top += h;
    }
    return -1;
}

void TMenuWindow::ShowAt(int X, int Y)
{
    gfx::TCanvas measure;
    measure.Font().Assign(&Font());
    int width = 0;
    int height = 0;
    for (int i = 0; i < FLevel->Count(); ++i) {
        TMenuItem* item = FLevel->Items(i);
        height += ItemHeight(i);
        // Hidden items and separators add height (0 or 9) but no width.
        if (!item->Visible() || item->IsLine()) continue;
        int w = measure.TextWidth(item->Caption());
        std::string keys = ShortCutToText(item->ShortCut());
        // A shortcut adds a 24-pixel gap and its text. For example, caption 60 and shortcut 40
        // give 124, plus 2 * 20 for the mark columns, plus the border insets.
        if (!keys.empty()) w += 24 + measure.TextWidth(keys);
        width = std::max(width, w);
    }
    rtl::TRect in = NonClientInsets();
    SetBounds(X, Y, width + 2 * MarkColumn + in.Left + in.Right, height + in.Top + in.Bottom);
    // A reopened window starts with nothing highlighted.
    FHot = -1;
    Show();
    // The menu takes the keyboard and the mouse while it is open, without the focus
    // events of the form.
    if (FParentWindow == nullptr) {
        // Only the top window takes focus and capture. Submenu windows get their keys through
        // KeyDown on the top window and their mouse events through WindowAt.
        TWinControl* focused = FocusedControl();
        // The handle is kept instead of a pointer so that CloseAll can find out whether the
        // control still exists; 0 when nothing had focus.
        FPreviousFocus = focused != nullptr ? focused->Handle() : 0;
        TInputRouter::ChangeFocus(this);
        SetCaptureControl(this);
    }
}

void TMenuWindow::CloseAll()
{
    TMenuWindow* top = this;
    while (top->FParentWindow != nullptr) top = top->FParentWindow;
    // Works from any window in the chain: everything from the top window down is hidden.
    for (TMenuWindow* w = top; w != nullptr; w = w->FChildWindow) w->Hide();
    if (GetCaptureControl() == top) SetCaptureControl(nullptr);
    // The control is looked up by its handle: it may have gone while the menu was open.
    TWinControl* previous = TWinControl::FindControl(top->FPreviousFocus);
    top->FPreviousFocus = 0;
    // Falls back to the active form's active control, or else to the form itself.
    if (previous == nullptr || !previous->CanFocus()) {
        // Else the keyboard goes back to the active form.
        TApplication* app = Application();
        TCustomForm* form = app != nullptr ? app->ActiveForm() : nullptr;
        previous = form != nullptr && form->ActiveControl() != nullptr && form->ActiveControl()->CanFocus()
                       ? form->ActiveControl()
                       : form;
    }
    // Focus is handed back only while the top menu window still holds it; if focus already moved
    // elsewhere, it stays there.
    if (previous != nullptr && FocusedControl() == top) TInputRouter::ChangeFocus(previous);
    // OnClose runs after all windows are hidden and focus is restored.
    if (top->FMenu->OnClose) top->FMenu->OnClose(top->FMenu);
}

void TMenuWindow::OpenSubmenu(int index)
{
    // The old submenu is always hidden first, so index -1 or an item without subitems just closes
    // it.
    if (FChildWindow != nullptr) FChildWindow->Hide();
    if (index < 0) return;
    TMenuItem* item = FLevel->Items(index);
    if (item->Count() == 0 || !item->Enabled()) return;
    // The child window is reused for the same item; for another item it is deleted and built
    // again.
    if (FChildWindow == nullptr || FChildWindow->FLevel != item) {
        delete FChildWindow;
        FChildWindow = new TMenuWindow(FMenu, item, this);
    }
    // The child opens at the right edge of this window's client area, level with the item's top, 2
    // pixels higher.
    rtl::TPoint p = ClientToScreen({ClientWidth(), ItemRect(index).Top});
    FChildWindow->ShowAt(p.X, p.Y - 2);
}

void TMenuWindow::Choose(int index)
{
    if (index < 0 || index >= FLevel->Count()) return;
    TMenuItem* item = FLevel->Items(index);
    // Disabled, hidden and separator items ignore the choice.
    if (!item->Enabled() || !item->Visible() || item->IsLine()) return;
    if (item->Count() > 0) {
        OpenSubmenu(index);
        return;
    }
    // CloseAll comes before Click, so OnClose fires and focus is restored before the item's
    // OnClick runs.
    CloseAll();
    item->Click();
}

void TMenuWindow::Paint()
{
    gfx::TCanvas& c = Canvas();
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    c.Font().Assign(&Font());
    for (int i = 0; i < FLevel->Count(); ++i) {
        TMenuItem* item = FLevel->Items(i);
        if (!item->Visible()) continue;
        rtl::TRect r = ItemRect(i);
        if (item->IsLine()) {
            // A dark line and a light line just below it form the separator.
            int y = r.Top + SeparatorHeight / 2 - 1;
            c.Pen().SetStyle(gfx::psSolid);
            c.Pen().SetColor(gfx::clBtnShadow);
            c.MoveTo(1, y);
            c.LineTo(r.Right - 1, y);
            c.Pen().SetColor(gfx::clBtnHighlight);
            c.MoveTo(1, y + 1);
            c.LineTo(r.Right - 1, y + 1);
            continue;
        }
        // The hot row is filled with the highlight colour before its text.
        bool hot = i == FHot;
        if (hot) {
            c.Brush().SetColor(gfx::clHighlight);
            c.FillRect(r);
        }
        // A disabled item stays gray even while highlighted.
        gfx::TColor textColor = !item->Enabled() ? gfx::clGrayText : hot ? gfx::clHighlightText : gfx::clMenuText;
        // A check mark replaces the item's picture. A radio item gets a 6×6 dot filled with the
        // text colour; a plain item gets a tick drawn three times, one pixel lower each time,
        // making it 3 pixels thick.
        if (item->Checked()) {
            c.Brush().SetColor(textColor);
            int cx = r.Left + MarkColumn / 2;
            int cy = (r.Top + r.Bottom) / 2;
            if (item->RadioItem()) {
                c.Pen().SetColor(textColor);
                c.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3);
            } else {
                c.Pen().SetColor(textColor);
                for (int k = 0; k < 3; ++k) {
                    c.MoveTo(cx - 3, cy - 1 + k);
                    c.LineTo(cx - 1, cy + 1 + k);
                    c.LineTo(cx + 4, cy - 4 + k);
                }
            }
        } else if (const gfx::TImageList* images = FMenu != nullptr ? FMenu->Images() : nullptr;
                   images != nullptr && item->ImageIndex() >= 0 && item->ImageIndex() < images->Count()) {
            // The picture is drawn only with an image list and an index inside it, centred in the
            // mark column; a disabled item asks for its disabled look.
            images->Draw(c, r.Left + (MarkColumn - images->Width()) / 2, (r.Top + r.Bottom - images->Height()) / 2,
                         item->ImageIndex(), item->Enabled());
        }
        rtl::TRect text = r;
        text.Left += MarkColumn;
        // Caption and shortcut share the rect between the two mark columns: the caption aligns
        // left and the shortcut aligns right.
        text.Right -= MarkColumn;
        // A clear brush keeps the text from painting over the highlight fill.
        c.Brush().SetStyle(gfx::bsClear);
        c.Font().SetStyle(item->Default() ? gfx::TFontStyles{gfx::fsBold} : gfx::TFontStyles{});
        c.Font().SetColor(textColor);
        c.DrawText(item->Caption(), text, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_LEFT);
        std::string keys = ShortCutToText(item->ShortCut());
        if (!keys.empty()) c.DrawText(keys, text, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_RIGHT);
        if (item->Count() > 0) {
            // The arrow sits in the right mark column, inset 4 pixels on each side.
            rtl::TRect arrow = rtl::Rect(r.Right - MarkColumn + 4, r.Top, r.Right - 4, r.Bottom);
            gfx::DrawArrowGlyph(c, arrow, gfx::DFCS_SCROLLRIGHT, static_cast<int>(gfx::ColorToRGB(textColor)));
        }
        // Restores the solid brush for the next row's fill.
        c.Brush().SetStyle(gfx::bsSolid);
    }
}

void TMenuWindow::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        // Asking for all keys makes arrows, Return and Escape reach KeyDown.
        Message.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    // Unlike CloseAll, this path does not restore focus, because focus is already moving to
    // another window. It only hides the chain, drops capture and fires OnClose.
    if (Message.Msg == WM_KILLFOCUS && FParentWindow == nullptr && Visible()) {
        // The focus went elsewhere (a click outside the menu): the menu closes.
        FPreviousFocus = 0;
        for (TMenuWindow* w = this; w != nullptr; w = w->FChildWindow) w->Hide();
        if (GetCaptureControl() == this) SetCaptureControl(nullptr);
        if (FMenu->OnClose) FMenu->OnClose(FMenu);
    }
    // The message still reaches the base class after the menu closes.
    TCustomControl::WndProc(Message);
}

void TMenuWindow::KeyDown(WORD& Key, TShiftState Shift)
{
    TMenuWindow* active = this;
    while (active->FChildWindow != nullptr && active->FChildWindow->Visible()) active = active->FChildWindow;
    int n = active->FLevel->Count();
    auto step = [&](int dir) {
        for (int k = 1; k <= n; ++k) {
            // Moves with wrap-around and skips hidden items and separators; disabled items can be
            // highlighted. With nothing hot and n = 4, Down tries index 0 first and Up tries index
            // 3. If no item qualifies, FHot stays as it was.
            int i = ((active->FHot < 0 ? (dir > 0 ? -1 : 0) : active->FHot) + dir * k + n) % n;
            TMenuItem* item = active->FLevel->Items(i);
            if (item->Visible() && !item->IsLine()) {
                active->FHot = i;
                active->Invalidate();
                return;
            }
        }
    };
    switch (Key) {
    case VK_DOWN: step(1); break;
    case VK_UP: step(-1); break;
    // The new submenu opens with nothing highlighted; Down then picks its first item.
    case VK_RIGHT: active->OpenSubmenu(active->FHot); break;
    case VK_LEFT:
        // Left closes only a submenu; on the top window it does nothing.
        if (active->FParentWindow != nullptr) active->Hide();
        break;
    case VK_RETURN: active->Choose(active->FHot); break;
    case VK_ESCAPE:
        // Escape closes the innermost submenu, and at the top level it closes the whole menu.
        if (active->FParentWindow != nullptr) active->Hide();
        else CloseAll();
        break;
    // Keys the menu does not handle go to the base class unchanged.
    default: TCustomControl::KeyDown(Key, Shift); return;
    }
    // A zeroed Key marks the keys above as handled.
    Key = 0;
}

TMenuWindow* TMenuWindow::WindowAt(const rtl::TPoint& screen)
{
    TMenuWindow* top = this;
    while (top->FParentWindow != nullptr) top = top->FParentWindow;
    TMenuWindow* found = nullptr;
    // Deeper windows overwrite the result, so where windows overlap the innermost wins. The walk
    // stops at the first hidden window, and a point on a border counts as outside.
    for (TMenuWindow* w = top; w != nullptr && w->Visible(); w = w->FChildWindow) {
        if (rtl::PtInRect(w->ClientRect(), w->ScreenToClient(screen))) found = w;
    }
    return found;
}

// The first menu window has the mouse while the menu is open; each event goes to the
// menu window under the pointer.
void TMenuWindow::MouseMove(TShiftState Shift, int X, int Y)
{
    // X and Y are relative to the capturing top window; they go through screen coordinates into
    // the client area of the window under the pointer.
    rtl::TPoint screen = ClientToScreen({X, Y});
    if (TMenuWindow* w = WindowAt(screen)) {
        int index = w->ItemAt(w->ScreenToClient(screen).Y);
        if (index != w->FHot) {
            w->FHot = index;
            w->Invalidate();
            // Hovering onto an item with subitems opens its submenu. Hovering onto a plain item
            // leaves any open submenu as it is.
            if (index >= 0 && w->FLevel->Items(index)->Count() > 0) w->OpenSubmenu(index);
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TMenuWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    // A press outside every open menu window closes the whole menu.
    if (WindowAt(ClientToScreen({X, Y})) == nullptr) CloseAll();
}

void TMenuWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // The menu may already be closed, for example by MouseDown.
    if (!Visible()) return;
    rtl::TPoint screen = ClientToScreen({X, Y});
    TMenuWindow* w = WindowAt(screen);
    int index = w != nullptr ? w->ItemAt(w->ScreenToClient(screen).Y) : -1;
    // Only an enabled leaf item that is not a separator counts as chosen.
    bool chosen = index >= 0 && w->FLevel->Items(index)->Count() == 0 && w->FLevel->Items(index)->Enabled() &&
                  !w->FLevel->Items(index)->IsLine();
    if (!chosen) {
        // An item with subitems opens them. Disabled items, separators and releases outside items
        // leave the menu open and re-take the mouse.
        if (w != nullptr && index >= 0) w->Choose(index);  // a submenu opens
        SetCaptureControl(this);
        return;
    }
    w->Choose(index);
}

}  // namespace ui
