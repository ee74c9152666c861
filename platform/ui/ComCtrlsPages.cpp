// The page control and its tab sheets: pages, tab row, switching by click and Ctrl+Tab, hidden tabs.
#include <algorithm>

#include "platform/gfx/FrameControls.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

namespace ui {

// ===== TTabSheet

TTabSheet::TTabSheet(rtl::TComponent* AOwner) : TCustomControl(AOwner)
{
    // A sheet starts hidden; the page control makes only its active page visible, through
    // InsertPage and ShowActive.
    FColor = gfx::clBtnFace;
    FControlStyle |= csAcceptsControls;
    FVisible = false;
}

TTabSheet::~TTabSheet()
{
    // Taking the sheet out of its control's list keeps FPages from holding a pointer to a
    // destroyed sheet. It also lets the control choose a new active page if this one was open.
    if (FPageControl != nullptr) FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* value)
{
    SetParent(value);
}

void TTabSheet::SetParent(TWinControl* AParent)
{
    auto* pc = dynamic_cast<TPageControl*>(AParent);
    // The sheet leaves its old page control before it is reparented. A parent that is not a
    // TPageControl gives pc == nullptr, so the sheet then belongs to no page control. Setting the
    // same page control again neither removes nor re-inserts the sheet.
    if (FPageControl != nullptr && FPageControl != pc) FPageControl->RemovePage(this);
    TCustomControl::SetParent(AParent);
    if (pc != nullptr && FPageControl != pc) pc->InsertPage(this);
}

void TTabSheet::SetTabVisible(bool value)
{
    if (FTabVisible == value) return;
    FTabVisible = value;
    // Hiding or showing a tab can make the tab row appear or vanish, which moves DisplayRect. So
    // the control realigns as well as repaints.
    if (FPageControl != nullptr) FPageControl->PageChanged();
}

void TTabSheet::SetText(const std::string& value)
{
    TCustomControl::SetText(value);
    // The caption sets the tab's width in TabRect, so the tabs after it move.
    if (FPageControl != nullptr) FPageControl->PageChanged();
}

int TTabSheet::PageIndex() const
{
    if (FPageControl == nullptr) return -1;
    const auto& pages = FPageControl->FPages;
    // The position in FPages counts hidden-tab pages too, unlike TabIndex.
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value)
{
    if (FPageControl == nullptr) return;
    auto& pages = FPageControl->FPages;
    pages.erase(std::find(pages.begin(), pages.end(), this));
    // The clamp is taken after the erase, so the range is 0 to the new size. For example, with 3
    // pages, a value of 10 clamps to 2 and the sheet goes last.
    value = std::clamp(value, 0, static_cast<int>(pages.size()));
    pages.insert(pages.begin() + value, this);
    FPageControl->PageChanged();
}

int TTabSheet::TabIndex() const
{
    // Counts only earlier pages whose tab shows. With pages A (shown), B (hidden) and C (shown), C
    // gets 1, and B gets -1.
    if (FPageControl == nullptr || !FTabVisible) return -1;
    int index = 0;
    for (TTabSheet* p : FPageControl->FPages) {
        if (p == this) return index;
        if (p->FTabVisible) ++index;
    }
    return -1;
}

// ===== TPageControl

TPageControl::TPageControl(rtl::TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 289, 193);
    FColor = gfx::clBtnFace;
    FTabStop = true;
    FControlStyle |= csOpaque;
}

TPageControl::~TPageControl()
{
    // Clearing the back-pointers stops each sheet's destructor from calling RemovePage on this
    // destroyed control.
    for (TTabSheet* p : FPages) p->FPageControl = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const
{
    // Out-of-range indexes raise the list index error instead of reading past the vector.
    if (index < 0 || index >= PageCount()) rtl::RaiseListIndexError(index);
    return FPages[index];
}

void TPageControl::InsertPage(TTabSheet* page)
{
    FPages.push_back(page);
    page->FPageControl = this;
    // A new page is appended and given the current display area at once.
    page->SetBounds(DisplayRect().Left, DisplayRect().Top, DisplayRect().Width(), DisplayRect().Height());
    // While loading, no page is made active here; Loaded chooses it once all pages exist.
    if (FActivePage == nullptr && !HasState(rtl::csLoading)) SetActivePage(page);
    else page->SetVisible(page == FActivePage);
    PageChanged();
}

void TPageControl::RemovePage(TTabSheet* page)
{
    auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    FPages.erase(it);
    page->FPageControl = nullptr;
    // FActivePage is cleared first, so SetActivePage skips the focus move and the OnHide of the
    // removed page. The replacement is the first page with a visible tab, because FindNextPage
    // with no current page and goForward starts at index 0. If no tab shows, the control is left
    // with no active page.
    if (FActivePage == page) {
        FActivePage = nullptr;
        TTabSheet* next = FindNextPage(nullptr, true, true);
        if (next != nullptr) SetActivePage(next);
    }
    PageChanged();
}

void TPageControl::PageChanged()
{
    Realign();
    Invalidate();
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    // A page owned by another control is ignored. nullptr is accepted and hides every page.
    if (page != nullptr && page->FPageControl != this) return;
    if (page == FActivePage) return;
    TTabSheet* old = FActivePage;
    // The focus leaves a page that is hidden.
    if (old != nullptr) {
        TWinControl* focused = FocusedControl();
        // If focus sits in the page being hidden, it moves to the page control itself; if the
        // control cannot take focus, the form drops it.
        if (focused != nullptr && (focused == old || old->ContainsControl(focused))) {
            if (TCustomForm* form = GetParentForm(this)) {
                if (CanFocus()) form->FocusControl(this);
                else form->DefocusControl(focused, false);
            }
        }
    }
    FActivePage = page;
    // Visibility is switched before OnHide and OnShow run, so both handlers see the new state.
    ShowActive();
    if (old != nullptr && old->OnHide) old->OnHide(old);
    if (page != nullptr && page->OnShow) page->OnShow(page);
    Invalidate();
}

void TPageControl::ShowActive()
{
    for (TTabSheet* p : FPages) {
        // The active page is sized, shown and raised before the others are hidden. With no active
        // page, every sheet ends up hidden.
        if (p == FActivePage) {
            rtl::TRect d = DisplayRect();
            p->SetBounds(d.Left, d.Top, d.Width(), d.Height());
            p->SetVisible(true);
            p->BringToFront();
        }
    }
    for (TTabSheet* p : FPages) {
        if (p != FActivePage) p->SetVisible(false);
    }
}

void TPageControl::Loaded()
{
    TCustomControl::Loaded();
    // This may stay nullptr when no page shows its tab.
    if (FActivePage == nullptr) FActivePage = FindNextPage(nullptr, true, true);
    ShowActive();
    PageChanged();
}

int TPageControl::ActivePageIndex() const
{
    return FActivePage == nullptr ? -1 : FActivePage->PageIndex();
}

void TPageControl::SetActivePageIndex(int index)
{
    // An out-of-range index clears the active page rather than raising.
    SetActivePage(index >= 0 && index < PageCount() ? FPages[index] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const
{
    int n = PageCount();
    if (n == 0) return nullptr;
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (FPages[i] == current) start = i;
    }
    // With no current page, the start is set one step before the first page in the chosen
    // direction. Forward starts at n-1, so index 0 comes first; backward starts at 0, so n-1 comes
    // first.
    if (start < 0) start = goForward ? n - 1 : 0;
    for (int k = 1; k <= n; ++k) {
        // The double modulo wraps negative steps. With n=3, going back from 0 gives ((0-1)%3+3)%3
        // = 2. At k = n the search reaches the current page itself, so a lone visible tab returns
        // its own page.
        int i = ((start + (goForward ? k : -k)) % n + n) % n;
        if (!checkTabVisible || FPages[i]->TabVisible()) return FPages[i];
    }
    return nullptr;
}

bool TPageControl::ChangeByUser(TTabSheet* page)
{
    // Choosing the page already open is not a change, so OnChanging and OnChange do not fire.
    if (page == nullptr || page == FActivePage) return false;
    bool allow = true;
    // OnChanging can veto the switch by setting allow to false; OnChange fires only after the page
    // has switched.
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return false;
    SetActivePage(page);
    if (OnChange) OnChange(this);
    return true;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible)
{
    ChangeByUser(FindNextPage(FActivePage, goForward, checkTabVisible));
}

int TPageControl::TabCount() const
{
    return static_cast<int>(std::count_if(FPages.begin(), FPages.end(), [](TTabSheet* p) { return p->TabVisible(); }));
}

TTabSheet* TPageControl::PageOfTab(int tabIndex) const
{
    int index = 0;
    for (TTabSheet* p : FPages) {
        if (!p->TabVisible()) continue;
        // The post-increment compares before counting, so tabIndex 0 matches the first visible
        // tab.
        if (index++ == tabIndex) return p;
    }
    return nullptr;
}

int TPageControl::TabHeight() const
{
    gfx::TCanvas measure;
    measure.Font().Assign(&Font());
    return measure.TextHeight("Ag") + 7;
}

// Tabs run left to right from x=2, top 2, each one text width + 12 wide. With widths 30 and 40,
// tab 0 spans 2–44 and tab 1 spans 44–96. An unknown index gives an empty rect.
rtl::TRect TPageControl::TabRect(int tabIndex) const
{
    gfx::TCanvas measure;
    measure.Font().Assign(&Font());
    int x = 2;
    int index = 0;
    int h = TabHeight();
    for (TTabSheet* p : FPages) {
        if (!p->TabVisible()) continue;
        int w = measure.TextWidth(p->Caption()) + 12;
        if (index == tabIndex) return rtl::Rect(x, 2, x + w, 2 + h);
        x += w;
        ++index;
    }
    return rtl::Rect(0, 0, 0, 0);
}

int TPageControl::IndexOfTabAt(int x, int y) const
{
    for (int i = 0; i < TabCount(); ++i) {
        rtl::TRect r = TabRect(i);
        // The open tab is drawn 2 px larger, so it is hit-tested at that size too.
        if (PageOfTab(i) == FActivePage) rtl::InflateRect(r, 2, 2);
        if (rtl::PtInRect(r, {x, y})) return i;
    }
    return -1;
}

rtl::TRect TPageControl::DisplayRect() const
{
    // Without visible tabs no tab row is reserved. A 193-high control with TabHeight 20 gives top
    // 22, so the area spans y 26–189.
    int top = TabCount() > 0 ? TabHeight() + 2 : 0;
    // The std::max calls keep right and bottom from falling before left and top on a tiny control.
    return rtl::Rect(4, top + 4, std::max(4, FWidth - 4), std::max(top + 4, FHeight - 4));
}

void TPageControl::AlignControls(TControl* AControl, rtl::TRect& Rect)
{
    rtl::TRect d = DisplayRect();
    // Every sheet, hidden ones too, is kept at the display size, so switching pages needs no
    // resize.
    for (TTabSheet* p : FPages) p->SetBounds(d.Left, d.Top, d.Width(), d.Height());
    Rect = d;
    TCustomControl::AlignControls(AControl, Rect);
}

namespace {

// The outline of the tabs and the page frame, the face of the tabs behind the open page, and
// the line across the top of the open page's tab: set apart from the page's face and from
// a white or grey background alike.
constexpr gfx::TColor TabOutlineColor = 0x7A7A7A;
constexpr gfx::TColor TabBehindColor = 0xDCDCDC;

// Left, top and right sides of a tab, one pixel wide.
void DrawTabOutline(gfx::TCanvas& c, const rtl::TRect& r)
{
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(TabOutlineColor);
    // The bottom edge is left open so the tab joins the frame below.
    c.FillRect(rtl::Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
    c.FillRect(rtl::Rect(r.Left, r.Top, r.Right, r.Top + 1));
    c.FillRect(rtl::Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
}

}  // namespace

void TPageControl::Paint()
{
    gfx::TCanvas& c = Canvas();
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    rtl::TRect frame = DisplayRect();
    // Inflating by 4 gives back the margin DisplayRect leaves, so the frame encloses the page
    // area.
    rtl::InflateRect(frame, 4, 4);
    c.Brush().SetColor(TabOutlineColor);
    c.FrameRect(frame);
    c.Font().Assign(&Font());
    int active = -1;
    // Tabs behind the page are drawn first and the open tab last, so its larger rect overlaps its
    // neighbours.
    for (int i = 0; i < TabCount(); ++i) {
        if (PageOfTab(i) == FActivePage) {
            active = i;
            continue;
        }
        // A tab behind the open page: darker face, outlined, standing on the page frame.
        rtl::TRect r = TabRect(i);
        // The tab ends at TabHeight + 2, the frame's top row; +1 paints over that row.
        r.Bottom += 1;
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(TabBehindColor);
        c.FillRect(r);
        DrawTabOutline(c, r);
        DrawControlText(c, PageOfTab(i)->Caption(), r, gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE,
                        Enabled(), Font().Color());
    }
    if (active < 0) return;
    // The open page's tab is larger, in the page's face and open towards its page, with the
    // highlight colour across its top.
    rtl::TRect r = TabRect(active);
    r.Left -= 2;
    r.Right += 2;
    r.Top -= 2;
    // Growing the bottom by 2 paints the frame's top row under this tab in the page colour,
    // opening the tab into its page.
    r.Bottom += 2;
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(r);
    DrawTabOutline(c, r);
    c.Brush().SetColor(gfx::clHighlight);
    c.FillRect(rtl::Rect(r.Left, r.Top, r.Right, r.Top + 2));
    rtl::TRect text = r;
    // The text leaves out the 2 rows that reach into the page.
    text.Bottom -= 2;
    DrawControlText(c, FActivePage->Caption(), text, gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE, Enabled(),
                    Font().Color());
    if (Focused()) {
        rtl::TRect focus = text;
        rtl::InflateRect(focus, -3, -3);
        c.Brush().SetStyle(gfx::bsSolid);
        c.DrawFocusRect(focus);
    }
}

void TPageControl::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Asking for arrow keys lets KeyDown receive them to change pages.
        Message.Result = DLGC_WANTARROWS;
        return;
    case CM_DIALOGKEY: {
        // Ctrl+Tab and Ctrl+Shift+Tab move between the pages whose tab shows, from
        // anywhere inside the page control.
        TWinControl* focused = FocusedControl();
        bool inside = focused != nullptr && (focused == this || ContainsControl(focused));
        // A negative GetKeyState means the key is down; Shift held turns the move backwards.
        if (Message.WParam == static_cast<WPARAM>(VK_TAB) && GetKeyState(VK_CONTROL) < 0 && inside && Enabled()) {
            SelectNextPage(GetKeyState(VK_SHIFT) >= 0, true);
            Message.Result = 1;
            return;
        }
        break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_FONTCHANGED:
        TCustomControl::WndProc(Message);
        // Focus changes show or clear the focus rect, and a new font changes TabHeight and the
        // display area.
        Realign();
        Invalidate();
        return;
    default:
        break;
    }
    TCustomControl::WndProc(Message);
}

void TPageControl::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    // The base handler runs first; then arrows step through pages with visible tabs, wrapping at
    // both ends.
    if (Key == VK_LEFT || Key == VK_UP) SelectNextPage(false, true);
    else if (Key == VK_RIGHT || Key == VK_DOWN) SelectNextPage(true, true);
}

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        int tab = IndexOfTabAt(X, Y);
        if (tab >= 0) {
            // Focus is taken before the switch, so the new page's OnShow runs with the control
            // focused.
            if (CanFocus() && !Focused()) SetFocus();
            ChangeByUser(PageOfTab(tab));
        }
    }
    // The base MouseDown still runs for every button, on tabs or not.
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

}  // namespace ui
