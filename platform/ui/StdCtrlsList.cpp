// Item lists and the list box: items with states, painting, selection by keys and mouse, scrolling.
#include "platform/ui/StdCtrlsList.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/ScrollInfo.h"

namespace ui {

// ===== TListItems

std::string TListItems::Get(int index) const
{
    // Throws through CheckIndex for an index outside 0..Count-1 before the vector is read.
    CheckIndex(index, GetCount());
    return FItems[index].Text;
}

// Binary search for the first item whose text compares greater than s, so an equal text goes after
// the existing ones: for "a","b","b","c" and s "b" the loop ends with lo 3.
int TListItems::SortedIndex(const std::string& s) const
{
    int lo = 0;
    int hi = GetCount();
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (CompareStrings(FItems[mid].Text, s) <= 0) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

void TListItems::Insert(int index, const std::string& s)
{
    InsertObject(index, s, nullptr);
}

void TListItems::InsertObject(int index, const std::string& s, rtl::TObject* object)
{
    // A sorted list ignores the requested index and uses the text's place, so Insert(0, ...) may
    // land anywhere.
    if (FSorted) index = SortedIndex(s);
    // Count+1 is allowed as the bound, so inserting at the end is valid.
    CheckIndex(index, GetCount() + 1);
    FItems.insert(FItems.begin() + index, TItem{s, object, 0});
    // OnInserted runs before Changed, so the list box has moved its selection by the time OnChange
    // repaints it.
    if (OnInserted) OnInserted(index);
    Changed();
}

int TListItems::Add(const std::string& s)
{
    return AddObject(s, nullptr);
}

int TListItems::AddObject(const std::string& s, rtl::TObject* object)
{
    // Appends at the end unless sorted; the returned index is where the item really went.
    int index = FSorted ? SortedIndex(s) : GetCount();
    FItems.insert(FItems.begin() + index, TItem{s, object, 0});
    if (OnInserted) OnInserted(index);
    Changed();
    return index;
}

void TListItems::Delete(int index)
{
    CheckIndex(index, GetCount());
    // OnDeleting runs while the item still exists, so the owner can compare the index with its
    // selection.
    if (OnDeleting) OnDeleting(index);
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TListItems::Clear()
{
    if (FItems.empty()) return;
    // Passes -1 to tell the owner that every item goes at once; an empty list returns early and
    // reports nothing.
    if (OnDeleting) OnDeleting(-1);
    FItems.clear();
    Changed();
}

rtl::TObject* TListItems::GetObject(int index) const
{
    CheckIndex(index, GetCount());
    return FItems[index].Object;
}

void TListItems::PutObject(int index, rtl::TObject* object)
{
    CheckIndex(index, GetCount());
    // Changing only the object reports no change, since nothing drawn depends on it.
    FItems[index].Object = object;
}

void TListItems::Put(int index, const std::string& s)
{
    CheckIndex(index, GetCount());
    FItems[index].Text = s;
    Changed();
}

void TListItems::Exchange(int index1, int index2)
{
    CheckIndex(index1, GetCount());
    CheckIndex(index2, GetCount());
    // The whole item moves, text, object and state together.
    std::swap(FItems[index1], FItems[index2]);
    Changed();
}

void TListItems::SetSorted(bool value)
{
    // Turning sorting off keeps the current order and reports nothing; turning it on sorts once
    // with a stable sort, so equal texts keep their relative order.
    if (FSorted == value) return;
    FSorted = value;
    if (!value) return;
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TItem& a, const TItem& b) { return CompareStrings(a.Text, b.Text) < 0; });
    Changed();
}

int TListItems::State(int index) const
{
    CheckIndex(index, GetCount());
    return FItems[index].State;
}

void TListItems::SetState(int index, int state)
{
    CheckIndex(index, GetCount());
    // Setting the same state again fires no change and so no repaint.
    if (FItems[index].State == state) return;
    FItems[index].State = state;
    Changed();
}

void TListItems::SetUpdateState(bool updating)
{
    // Only the end of an update bracket matters: one OnChange is fired then if any change came
    // inside it.
    if (updating) return;
    if (FChangedWhileUpdating) {
        FChangedWhileUpdating = false;
        if (OnChange) OnChange();
    }
}

void TListItems::Changed()
{
    // Inside an update bracket the change is only noted; SetUpdateState fires it once when the
    // bracket closes.
    if (UpdateCount() > 0) {
        FChangedWhileUpdating = true;
        return;
    }
    if (OnChange) OnChange();
}

int FindItemStartingWith(const rtl::TStrings& items, const std::string& prefix, int from)
{
    int n = items.Count();
    // An empty prefix matches nothing rather than everything.
    if (n == 0 || prefix.empty()) return -1;
    std::string want = rtl::AnsiUpperCase(prefix);
    for (int k = 0; k < n; ++k) {
        // Searches from `from`, wrapping: with 5 items and from 3 the order is 3, 4, 0, 1, 2; a
        // negative from starts at 0 and one past the end wraps round.
        int i = ((from < 0 ? 0 : from) + k) % n;
        std::string item = rtl::AnsiUpperCase(items[i]);
        // The compare of a shorter item against the prefix fails, so only items at least as long
        // as the prefix can match.
        if (item.compare(0, want.size(), want) == 0) return i;
    }
    return -1;
}

// ===== TCustomListBox

TCustomListBox::TCustomListBox(rtl::TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TListItems>())
{
    SetBounds(0, 0, 121, 97);
    FColor = gfx::clWindow;
    FTabStop = true;
    FControlStyle |= csOpaque;
    SetBorderThickness(2);
    FItems->OnChange = [this] { ItemsChanged(); };
    // The selection stays on its item while items come and go; while a description is
    // read, ItemIndex may come before the items and is kept as written.
    FItems->OnDeleting = [this](int index) {
        // While loading, ItemIndex may be set before its items exist, so it is left alone here and
        // checked in Loaded.
        if (HasState(rtl::csLoading)) return;
        // Deleting the selected item, or clearing (-1), leaves nothing selected; deleting above it
        // shifts the index down to keep the same item.
        if (index < 0 || index == FItemIndex) FItemIndex = -1;
        else if (index < FItemIndex) --FItemIndex;
    };
    FItems->OnInserted = [this](int index) {
        if (HasState(rtl::csLoading)) return;
        // An insert at or above the selection pushes the selected item one down.
        if (FItemIndex >= 0 && index <= FItemIndex) ++FItemIndex;
    };
}

void TCustomListBox::Loaded()
{
    TCustomControl::Loaded();
    // The ItemIndex read from the description is only checked against the items now that both are
    // loaded.
    if (FItemIndex >= Count()) FItemIndex = -1;
    EnsureVisible(FItemIndex);
    UpdateScrollBar();
}

TCustomListBox::~TCustomListBox()
{
    // The callbacks capture this; clearing them keeps any later call from the items away from a
    // list that is being destroyed.
    FItems->OnChange = nullptr;
    FItems->OnDeleting = nullptr;
    FItems->OnInserted = nullptr;
}

void TCustomListBox::ItemsChanged()
{
    // A selection past the end is dropped, then TopIndex is clamped so the last page stays full:
    // 10 items and 4 visible rows allow a top of at most 6.
    if (FItemIndex >= Count()) FItemIndex = -1;
    if (FTopIndex != 0) FTopIndex = std::clamp(FTopIndex, 0, std::max(0, Count() - VisibleCount()));
    UpdateScrollBar();
    Invalidate();
}

int TCustomListBox::ItemHeight() const
{
    // A fixed height wins; 0 means measuring the font's text height, at least 1 so VisibleCount
    // and ItemAtPos never divide by zero.
    if (FItemHeight > 0) return FItemHeight;
    gfx::TCanvas measure;
    measure.Font().Assign(&Font());
    return std::max(1, measure.TextHeight("Ag"));
}

void TCustomListBox::SetItemHeight(int value)
{
    FItemHeight = std::max(0, value);
    UpdateScrollBar();
    Invalidate();
}

int TCustomListBox::VisibleCount() const
{
    // Only whole rows count: a client height of 97 with rows of 16 gives 6; at least 1 even for a
    // tiny list.
    return std::max(1, ClientHeight() / ItemHeight());
}

void TCustomListBox::SetTopIndex(int value)
{
    // The top stops where the last item fills the last row, so scrolling never shows empty rows
    // below a list longer than the view.
    value = std::clamp(value, 0, std::max(0, Count() - VisibleCount()));
    if (value == FTopIndex) return;
    FTopIndex = value;
    UpdateScrollBar();
    Invalidate();
}

void TCustomListBox::EnsureVisible(int index)
{
    if (index < 0) return;
    // An item above the view becomes the top row; one below becomes the bottom row: top 0, 6 rows,
    // index 8 gives a top of 3.
    if (index < FTopIndex) SetTopIndex(index);
    else if (index >= FTopIndex + VisibleCount()) SetTopIndex(index - VisibleCount() + 1);
}

// The page of the vertical bar: the bar keeps it within its range, so a list of one item
// or none has a page of one whatever the height of its items, and no text is measured.
int TCustomListBox::PageOfScrollBar() const
{
    return Count() <= 1 ? 1 : VisibleCount();
}

void TCustomListBox::UpdateScrollBar()
{
    // While the extent waits for its measurement the bars are set once it is taken.
    if (FScrollWidthSource) {
        // The bars are set later by SettleScrollWidth, which checks this flag.
        FScrollBarsBehind = true;
        return;
    }
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    // The vertical bar counts in items, the horizontal one below in pixels.
    info.nMax = std::max(0, Count() - 1);
    info.nPage = static_cast<UINT>(PageOfScrollBar());
    info.nPos = FTopIndex;
    SetScrollInfo(Handle(), SB_VERT, info, true);
    // Sideways: the extent against the client width (a range within the page hides the bar).
    FLeftPos = std::clamp(FLeftPos, 0, std::max(0, FScrollWidth - ClientWidth()));
    SCROLLINFO horz;
    horz.fMask = SIF_ALL;
    horz.nMin = 0;
    horz.nMax = std::max(0, FScrollWidth - 1);
    horz.nPage = static_cast<UINT>(std::max(1, ClientWidth()));
    horz.nPos = FLeftPos;
    SetScrollInfo(Handle(), SB_HORZ, horz, true);
}

int TCustomListBox::ScrollWidth() const
{
    SettleScrollWidth();
    return FScrollWidth;
}

int TCustomListBox::LeftPos() const
{
    SettleScrollWidth();
    return FLeftPos;
}

void TCustomListBox::SetScrollWidthSource(std::function<int()> source)
{
    if (!source) {
        // A null source drops any waiting measurement through SetScrollWidth with the current
        // extent.
        SetScrollWidth(FScrollWidth);
        return;
    }
    // The flag starts fresh only for a first waiting source; a replaced one keeps updates that
    // already waited.
    if (!FScrollWidthSource) FScrollBarsBehind = false;
    FScrollWidthSource = std::move(source);
    // A visible list measures now; a hidden one only asks for a repaint, which settles it when a
    // paint message comes.
    if (Showing()) SettleScrollWidth();
    else Invalidate();
}

void TCustomListBox::SettleScrollWidth() const
{
    if (!FScrollWidthSource) return;
    // Callable from const getters, so the object is changed through a cast.
    auto* self = const_cast<TCustomListBox*>(this);
    // The source is taken out and cleared before it runs, so a call back into ClientRect or the
    // getters from inside it returns at once instead of measuring again.
    const std::function<int()> source = std::move(self->FScrollWidthSource);
    self->FScrollWidthSource = nullptr;
    // A negative answer is stored as 0.
    self->FScrollWidth = std::max(0, source());
    // The bars as the extent given at once would have set them, then as the updates that
    // waited meanwhile would have left them (the first update decides the horizontal bar
    // on the client height of before, the next one the vertical bar's page by it).
    self->UpdateScrollBar();
    if (self->FScrollBarsBehind) self->UpdateScrollBar();
    self->FScrollBarsBehind = false;
    self->Invalidate();
}

rtl::TRect TCustomListBox::ClientRect() const
{
    SettleScrollWidth();
    return TCustomControl::ClientRect();
}

rtl::TPoint TCustomListBox::ClientOrigin() const
{
    SettleScrollWidth();
    return TCustomControl::ClientOrigin();
}

void TCustomListBox::ShowingChanged()
{
    // Settled before the inherited handler so the list shows with its bars already right.
    if (Showing()) SettleScrollWidth();
    TCustomControl::ShowingChanged();
}

void TCustomListBox::SetScrollWidth(int value)
{
    value = std::max(0, value);
    if (FScrollWidthSource) {
        // The measurement is dropped: the updates that waited for it are made with the
        // extent of before, then the new one is set as usual.
        FScrollWidthSource = nullptr;
        if (FScrollBarsBehind) UpdateScrollBar();
        FScrollBarsBehind = false;
    }
    // Same extent: nothing to update or repaint.
    if (value == FScrollWidth) return;
    FScrollWidth = value;
    UpdateScrollBar();
    Invalidate();
}

void TCustomListBox::SetLeftPos(int value)
{
    SettleScrollWidth();
    // The clamp needs the measured extent, so the wait is settled first.
    value = std::clamp(value, 0, std::max(0, FScrollWidth - ClientWidth()));
    if (value == FLeftPos) return;
    FLeftPos = value;
    UpdateScrollBar();
    Invalidate();
}

void TCustomListBox::SetItemIndex(int value)
{
    // During loading the value is kept unchecked, even past the items, for Loaded to check.
    if (HasState(rtl::csLoading)) {
        FItemIndex = value;
        return;
    }
    // Anything out of range, such as -5 or Count, means no selection.
    if (value < -1 || value >= Count()) value = -1;
    if (value == FItemIndex) return;
    FItemIndex = value;
    EnsureVisible(value);
    Invalidate();
}

void TCustomListBox::UserSelected()
{
    Click();
}

void TCustomListBox::SelectByUser(int index)
{
    if (index < 0 || index >= Count()) return;
    // Compared before setting, so OnClick fires only when the selection really moves.
    bool changed = index != FItemIndex;
    SetItemIndex(index);
    // Needed even when nothing changed: SetItemIndex then returns early and would not scroll the
    // item into view.
    EnsureVisible(index);
    if (changed) UserSelected();
}

rtl::TRect TCustomListBox::ItemRect(int index) const
{
    SettleScrollWidth();
    int h = ItemHeight();
    // Rows are placed from TopIndex: rows of 16, top 3 and index 5 give 32..48; rows above the top
    // get negative coordinates. LeftPos is not applied here.
    return rtl::Rect(0, (index - FTopIndex) * h, ClientWidth(), (index - FTopIndex + 1) * h);
}

int TCustomListBox::ItemAtPos(const rtl::TPoint& pos, bool existing) const
{
    // Points below the client height are not rejected; they count as rows past the view.
    if (pos.X < 0 || pos.X >= ClientWidth() || pos.Y < 0) return -1;
    int index = FTopIndex + pos.Y / ItemHeight();
    // With existing false a point below the last item gives Count, the place after the end.
    if (index >= Count()) return existing ? -1 : Count();
    return index;
}

void TCustomListBox::Paint()
{
    gfx::TCanvas& c = Canvas();
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    int mark = MarkWidth();
    // One row more than VisibleCount so a partly shown bottom row is drawn too.
    int last = std::min(Count(), FTopIndex + VisibleCount() + 1);
    for (int i = FTopIndex; i < last; ++i) {
        // Scrolled sideways the whole item moves, its mark too.
        rtl::TRect r = ItemRect(i);
        // The row is stretched to the full extent, then shifted by LeftPos: extent 300, LeftPos 50
        // and width 200 give -50..250, so the highlight spans the whole scrolled line.
        r.Right = std::max(r.Right, FScrollWidth) - FLeftPos;
        r.Left -= FLeftPos;
        bool selected = i == FItemIndex;
        if (mark > 0) DrawMark(c, i, rtl::Rect(r.Left, r.Top, r.Left + mark, r.Bottom));
        rtl::TRect text = rtl::Rect(r.Left + mark, r.Top, r.Right, r.Bottom);
        // Owner drawing needs both a handler and a non-standard style; the mark is already drawn
        // at that point.
        if (OnDrawItem && FStyle != lbStandard) {
            OnDrawItem(this, i, text, selected ? 1u : 0u);
            continue;
        }
        if (selected) {
            c.Brush().SetStyle(gfx::bsSolid);
            c.Brush().SetColor(gfx::clHighlight);
            c.FillRect(text);
        }
        c.Font().Assign(&Font());
        if (!Enabled()) c.Font().SetColor(gfx::clGrayText);
        else if (selected) c.Font().SetColor(gfx::clHighlightText);
        c.Brush().SetStyle(gfx::bsClear);
        rtl::TRect tr = text;
        tr.Left += 2;
        c.DrawText(FItems->Get(i), tr, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
        if (selected && Focused()) {
            c.Brush().SetStyle(gfx::bsSolid);
            // The focus rectangle is cut at the client's right edge so its right side stays
            // visible.
            c.DrawFocusRect(rtl::Rect(text.Left, text.Top, std::min(text.Right, ClientWidth()), text.Bottom));
        }
    }
    // With no selection a focused list marks the first row, but only when it is on screen.
    if (Focused() && FItemIndex < 0 && Count() > 0 && FTopIndex == 0) {
        c.Brush().SetStyle(gfx::bsSolid);
        c.DrawFocusRect(ItemRect(0));
    }
}

namespace {

// Messages that paint, size or scroll a list, or bring the pointer or the keys to it: the
// scroll bars must be set by the measured extent before any of them is handled.
bool NeedsSettledScrollBars(UINT msg)
{
    // Key and mouse messages are taken as the ranges between their first and last codes.
    return msg == WM_PAINT || msg == WM_NCPAINT || msg == WM_SIZE || msg == WM_WINDOWPOSCHANGED ||
           msg == WM_HSCROLL || msg == WM_VSCROLL || msg == WM_SETFOCUS || (msg >= WM_KEYDOWN && msg <= WM_SYSCHAR) ||
           (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST);
}

}  // namespace

void TCustomListBox::WndProc(TMessage& Message)
{
    // Settled before the switch, so every handler and the inherited one see the measured extent.
    if (FScrollWidthSource && NeedsSettledScrollBars(Message.Msg)) SettleScrollWidth();
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Arrow keys and characters go to the list rather than to dialog navigation.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
        TCustomControl::WndProc(Message);
        Invalidate();
        return;
    case WM_VSCROLL: {
        int code = LOWORD(Message.WParam);
        switch (code) {
        case SB_LINEUP: SetTopIndex(FTopIndex - 1); break;
        case SB_LINEDOWN: SetTopIndex(FTopIndex + 1); break;
        case SB_PAGEUP: SetTopIndex(FTopIndex - VisibleCount()); break;
        case SB_PAGEDOWN: SetTopIndex(FTopIndex + VisibleCount()); break;
        case SB_THUMBTRACK:
        // The thumb position comes from the high word, so it is limited to 16 bits.
        case SB_THUMBPOSITION: SetTopIndex(HIWORD(Message.WParam)); break;
        case SB_TOP: SetTopIndex(0); break;
        // Count is past the end on purpose: SetTopIndex clamps it to the last full page.
        case SB_BOTTOM: SetTopIndex(Count()); break;
        default: break;
        }
        return;
    }
    case WM_HSCROLL: {
        // Pixels per line step of the horizontal bar.
        const int line = 8;
        switch (LOWORD(Message.WParam)) {
        case SB_LINELEFT: SetLeftPos(FLeftPos - line); break;
        case SB_LINERIGHT: SetLeftPos(FLeftPos + line); break;
        case SB_PAGELEFT: SetLeftPos(FLeftPos - ClientWidth()); break;
        case SB_PAGERIGHT: SetLeftPos(FLeftPos + ClientWidth()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: SetLeftPos(HIWORD(Message.WParam)); break;
        case SB_LEFT: SetLeftPos(0); break;
        // The full extent is clamped by SetLeftPos to extent minus client width.
        case SB_RIGHT: SetLeftPos(FScrollWidth); break;
        default: break;
        }
        return;
    }
    default:
        break;
    }
    TCustomControl::WndProc(Message);
}

void TCustomListBox::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Count() == 0) return;
    int cur = FItemIndex;
    // Sentinel never used: unhandled keys return in the default branch.
    int target = -2;
    switch (Key) {
    case VK_UP: target = cur <= 0 ? 0 : cur - 1; break;
    case VK_DOWN: target = cur < 0 ? 0 : std::min(Count() - 1, cur + 1); break;
    // Left and Right move like Up and Down in this single-column list.
    case VK_LEFT: target = cur <= 0 ? 0 : cur - 1; break;
    case VK_RIGHT: target = cur < 0 ? 0 : std::min(Count() - 1, cur + 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    // Pages move by one row less than a view, so the old item stays on screen: selection 10 with 6
    // rows goes to 5.
    case VK_PRIOR: target = std::max(0, (cur < 0 ? 0 : cur) - VisibleCount() + 1); break;
    case VK_NEXT: target = std::min(Count() - 1, (cur < 0 ? 0 : cur) + VisibleCount() - 1); break;
    default: return;
    }
    SelectByUser(target);
}

void TCustomListBox::KeyPress(char32_t& Key)
{
    TCustomControl::KeyPress(Key);
    // Control characters and DEL do not search.
    if (Key < 32 || Key == 127) return;
    // Searching from the item after the selection makes repeated presses of one letter cycle
    // through its items.
    int found = FindItemStartingWith(*FItems, rtl::Utf8EncodeChar(Key), FItemIndex + 1);
    if (found >= 0) SelectByUser(found);
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        if (CanFocus() && !Focused()) SetFocus();
        int index = ItemAtPos({X, Y}, true);
        // The mark is asked with X in scrolled content coordinates; a press it takes neither
        // selects nor starts tracking.
        if (index >= 0 && !MarkMouseDown(index, X + FLeftPos)) {
            FTracking = true;
            if (index != FItemIndex) {
                // Set from code, so no OnClick here; the control layer fires the click.
                SetItemIndex(index);
            }
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FTracking && (Shift & ssLeft)) {
        // Y is clamped to the client, so dragging past an edge picks the edge row, maybe the
        // partly shown one, which EnsureVisible then scrolls in.
        int index = ItemAtPos({X, std::clamp(Y, 0, ClientHeight() - 1)}, true);
        if (index >= 0) {
            SetItemIndex(index);
            EnsureVisible(index);
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A press on an item is a click (fired by the control layer); tracking ends here.
    if (Button == mbLeft) FTracking = false;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomListBox::Resize()
{
    // Bars first: their page depends on the new client height before the inherited handler runs.
    UpdateScrollBar();
    TCustomControl::Resize();
}

bool TCustomListBox::DoMouseWheel(TShiftState Shift, int WheelDelta, rtl::TPoint MousePos)
{
    if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    // Three rows per notch, with integer division: a delta of 120 scrolls up 3, while a delta
    // below one notch scrolls nothing; the wheel is always reported as handled.
    SetTopIndex(FTopIndex - WheelDelta / WHEEL_DELTA * 3);
    return true;
}

}  // namespace ui
