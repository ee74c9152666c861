// Balloon hints of the grid: the tooltip window's life and settings, and the balloon text of the cell under the mouse.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsBalloon.h"
#include "grid/core/GridOptionsOwned.h"
#include "grid/data/ExtGridClipboard.h"
#include "grid/editing/ExtGridBalloonPart.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StyleServices.h"

namespace grid {

namespace {

// TTS_ALWAYSTIP lets the balloon show even while the grid's window is inactive, and TTS_NOPREFIX
// keeps ampersands in cell text literal instead of turning them into underlined accelerators.
constexpr ui::DWORD BalloonStyle = ui::TTS_ALWAYSTIP | ui::TTS_NOPREFIX | ui::TTS_BALLOON;  // 0x43
// Both limits include the three dots: a cut text or title keeps three characters fewer than its
// limit, so the result ends exactly at the limit.
constexpr std::size_t MaxBalloonText = 2048;
constexpr std::size_t MaxBalloonTitle = 100;

// Tabs become blanks and leading line breaks go; a text too long for the tooltip's buffer
// keeps its first 2045 characters followed by "...".
std::string BalloonTextOf(std::string text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    // skip counts only the leading CR and LF characters: "\r\n\r\nHi" gives skip 4 and "Hi"
    // remains, while a text made only of line breaks becomes empty.
    std::size_t skip = 0;
    while (skip < text.size() && (text[skip] == '\r' || text[skip] == '\n')) ++skip;
    if (rtl::Utf8Length(text) > MaxBalloonText) return rtl::Utf8Copy(text.substr(skip), 1, MaxBalloonText - 3) + "...";
    return text.substr(skip);
}

std::string BalloonTitleOf(const std::string& title)
{
    // A title of exactly 100 characters passes unchanged; one of 120 becomes its first 97
    // characters plus "...".
    if (rtl::Utf8Length(title) <= MaxBalloonTitle) return title;
    return rtl::Utf8Copy(title, 1, MaxBalloonTitle - 3) + "...";
}

// Switching Balloon.Enable outside loading starts or ends the balloon hints.
void BalloonSettingsChanged(TExtStringGrid& grid)
{
    // During loading, a change of Enable neither creates nor destroys the tooltip.
    if (grid.HasState(rtl::csLoading)) return;
    if (grid.Balloon().Enable())
        grid.BalloonInit();
    else
        grid.BalloonDone();
}

}  // namespace

void TExtStringGrid::CreateServicesObjects()
{
    // The call creates the balloon part, so FBalloonPart is set before BalloonInit runs;
    // BalloonInit returns early while it is null.
    BalloonPart();
    FOptions->Balloon->OnEnableChange = [this](TSender) { BalloonSettingsChanged(*this); };
}

ui::HWND TExtGridChrome::BalloonToolTip() const
{
    const TExtStringGrid& g = Grid();
    // Gives 0 while there is no part or no tooltip, and WMNotify stops before styling when it gets
    // 0.
    return g.FBalloonPart != nullptr && g.BalloonPart().ToolTip != nullptr ? g.BalloonPart().ToolTip->Handle() : 0;
}

rtl::TPoint TExtGridChrome::LastBalloonPos() const
{
    const TExtStringGrid& g = Grid();
    // (-1, -1) is also what WMNotify stores when the mouse is over no cell.
    return g.FBalloonPart != nullptr ? g.BalloonPart().LastBalloonPos : rtl::TPoint{-1, -1};
}

// --- the tooltip window

void TExtGridChrome::BalloonInit()
{
    TExtStringGrid& g = Grid();
    TBalloonSettings& b = g.Balloon();
    // A second call while the tooltip exists does nothing, so the grid never owns two tooltip
    // windows.
    if (b.BalloonCreated() || g.FBalloonPart == nullptr) return;
    std::unique_ptr<ui::TToolTipWindow>& toolTip = g.BalloonPart().ToolTip;
    toolTip = std::make_unique<ui::TToolTipWindow>(g.Handle(), BalloonStyle);
    const ui::HWND tip = toolTip->Handle();
    // With SWP_NOMOVE and SWP_NOSIZE only the z-order changes; SWP_NOACTIVATE leaves the focus
    // with the grid.
    ui::SetWindowPos(tip, ui::HWND_TOPMOST, 0, 0, 0, 0, ui::SWP_NOACTIVATE | ui::SWP_NOMOVE | ui::SWP_NOSIZE);
    // The grid's window (its handle exists from construction on) is the one tool; its
    // text is asked for each time the balloon shows.
    rtl::TRect client;
    // If the client rectangle cannot be read, no tool is added, but the tooltip still exists and
    // is marked created.
    if (ui::GetClientRect(g.Handle(), client)) {
        ui::TToolInfo info;
        info.cbSize = 48;
        // TTF_IDISHWND makes uId the grid's handle; TTF_SUBCLASS lets the tooltip see the grid's
        // mouse messages itself; LPSTR_TEXTCALLBACK makes it send TTN_GETDISPINFO, which WMNotify
        // answers.
        info.uFlags = ui::TTF_IDISHWND | ui::TTF_SUBCLASS;
        info.hwnd = g.Handle();
        info.uId = static_cast<std::uintptr_t>(g.Handle());
        info.rect = client;
        info.lpszText = ui::LPSTR_TEXTCALLBACK;
        ui::SendMessage(tip, ui::TTM_ADDTOOL, 0, reinterpret_cast<ui::LPARAM>(&info));
        static const char* const title = "ToolTipText";
        ui::SendMessage(tip, ui::TTM_SETTITLE, ui::TTI_ERROR, reinterpret_cast<ui::LPARAM>(title));
    }
    // The settings: each delay unless it keeps the platform default (-1); a transparency
    // makes the tooltip a layered window of constant alpha.
    if (b.InitialDelay() != -1) ui::SendMessage(tip, ui::TTM_SETDELAYTIME, ui::TTDT_INITIAL, b.InitialDelay());
    if (b.ReshowDelay() != -1) ui::SendMessage(tip, ui::TTM_SETDELAYTIME, ui::TTDT_RESHOW, b.ReshowDelay());
    if (b.AutoHideDelay() != -1) ui::SendMessage(tip, ui::TTM_SETDELAYTIME, ui::TTDT_AUTOPOP, b.AutoHideDelay());
    // Example: a Transparency of 55 gives alpha 200. At 0 the window stays opaque and is not made
    // layered.
    if (b.Transparency() != 0) {
        toolTip->SetExStyle(toolTip->ExStyle() | ui::WS_EX_LAYERED);
        toolTip->SetLayeredAlpha(static_cast<std::uint8_t>(255 - b.Transparency()));
    }
    // The flag is set only after setup, and BalloonDone acts only while it is set.
    b.SetBalloonCreated(true);
}

void TExtGridChrome::BalloonDone()
{
    TExtStringGrid& g = Grid();
    TBalloonSettings& b = g.Balloon();
    if (!b.BalloonCreated()) return;
    if (g.FBalloonPart != nullptr && g.BalloonPart().ToolTip != nullptr) {
        g.BalloonPart().ToolTip->DestroyHandle();
        g.BalloonPart().ToolTip.reset();
    }
    b.SetBalloonCreated(false);
}

// --- messages

bool TExtStringGrid::ServicesWndProc(ui::TMessage& Message)
{
    switch (Message.Msg) {
    case ui::WM_NOTIFY: WMNotify(Message); return true;
    // Returns false, so normal handling of the style change continues after the colours are
    // applied.
    case ui::CM_STYLECHANGED:
        ApplyStyleServiceColors(true);
        return false;
    default: return false;
    }
}

void TExtStringGrid::WMNotify(ui::TMessage& Message)
{
    auto* header = reinterpret_cast<ui::TNMHdr*>(Message.LParam);
    if (header == nullptr) {
        TBaseGrid::WndProc(Message);
        return;
    }
    // Show and pop notices stop here and are not passed on to the base grid.
    if (header->code == ui::TTN_SHOW || header->code == ui::TTN_POP) return;
    if (header->code != ui::TTN_GETDISPINFO) {
        TBaseGrid::WndProc(Message);
        return;
    }
    // With balloons disabled, the request is left unanswered and lpszText stays as the tooltip
    // sent it.
    if (!Balloon().Enable()) return;
    auto* info = reinterpret_cast<ui::TNMTTDispInfo*>(Message.LParam);

    // The cell under the mouse (the base cell of a merged block); a visible floating
    // footer's row is no cell.
    rtl::TPoint p;
    ui::GetCursorPos(p);
    ui::ScreenToClient(Handle(), p);
    int c = -1;
    int r = -1;
    MouseToCell(p.X, p.Y, c, r);
    if (c >= 0 && r >= 0) {
        // The base cell is used so that every cell of a merged block gives the same text and
        // position.
        const rtl::TPoint b = BaseCell(c, r);
        c = b.X;
        r = b.Y;
    }
    if (FloatingFooter().Visible() && r == RowCount() - 1) {
        c = -1;
        r = -1;
    }
    const bool isCell = c >= 0 && r >= 0;

    std::string text;
    if (isCell) {
        const std::string cell = Cells(c, r);
        // The tooltip shows plain text, so HTML, rich text and escaped Unicode are converted
        // first; any other kind passes through unchanged.
        switch (DetectCellTextKind(cell, true)) {
        case ctkHtml: text = StripHtmlTags(cell); break;
        case ctkRichText: text = RtfToPlainText(cell); break;
        case ctkUnicodeEscaped: text = DecodeUnicodeEscapes(cell); break;
        default: text = cell; break;
        }
    }
    text = BalloonTextOf(text);
    int icon = ui::TTI_INFO;
    std::string title = " ";
    // The cell text is cleared before IsBalloon and OnCellBalloon run, so a cell's own balloon or
    // the event can still supply a title and text.
    if (!Balloon().ShowCell()) {
        title.clear();
        text.clear();
    }
    if (isCell) {
        TBalloonIcon cellIcon = static_cast<TBalloonIcon>(icon);
        if (IsBalloon(c, r, title, text, cellIcon)) icon = cellIcon;
        // The event gets the real column index but the displayed row, and may change the title,
        // the text and the icon.
        if (OnCellBalloon) OnCellBalloon(this, RealColIndex(c), r, title, text, icon);
    }

    TExtGridBalloonPart& balloon = BalloonPart();
    // The position is stored even when it is (-1, -1), which marks that the mouse was over no
    // cell.
    balloon.LastBalloonPos = rtl::TPoint{c, r};
    balloon.BalloonText = text;
    balloon.BalloonTitle = BalloonTitleOf(title);
    // lpszText points into the part's string, which outlives this handler; reassigning BalloonText
    // while the balloon shows would leave the pointer stale.
    info->lpszText = balloon.BalloonText.c_str();

    const ui::HWND tip = BalloonToolTip();
    if (tip == 0) return;
    // A maximum width switches the tooltip to multi-line mode, so text wraps at 300 pixels.
    ui::SendMessage(tip, ui::TTM_SETMAXTIPWIDTH, 0, 300);
    // clNone keeps the system colour for that setting.
    if (Balloon().TextColor() != gfx::clNone)
        ui::SendMessage(tip, ui::TTM_SETTIPTEXTCOLOR, static_cast<ui::WPARAM>(gfx::ColorToRGB(Balloon().TextColor())), 0);
    if (Balloon().BackgroundColor() != gfx::clNone)
        ui::SendMessage(tip, ui::TTM_SETTIPBKCOLOR, static_cast<ui::WPARAM>(gfx::ColorToRGB(Balloon().BackgroundColor())),
                        0);
    ui::SendMessage(tip, ui::TTM_SETTITLE, static_cast<ui::WPARAM>(icon),
                    reinterpret_cast<ui::LPARAM>(balloon.BalloonTitle.c_str()));
}

// --- hover highlight of fixed cells

bool TExtGridLook::IsHoverFixedCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const THoverFixedCells h = g.HoverFixedCells();
    // The checks are independent: with hfFixedRows, cell (0, 0) in a grid with one fixed column
    // and one fixed row fails here but passes the row test below.
    if (ACol >= 0 && ACol < g.FixedCols() && (h == hfAll || h == hfFixedColumns)) return true;
    return ARow >= 0 && ARow < g.FixedRows() && (h == hfAll || h == hfFixedRows);
}

}  // namespace grid
