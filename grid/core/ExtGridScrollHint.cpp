// The scroll hint of the string grid: "Col : N" or "Row : N" beside the cursor while a scroll bar thumb is dragged.
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ScrollInfo.h"

namespace grid {

// Watches the scroll messages before the platform grid scrolls: a thumb drag shows the
// column or row the drag has reached, the end of the scroll takes the hint away.
void TExtGridChrome::ScrollHintMessage(const ui::TMessage& Message)
{
    TExtStringGrid& g = Grid();
    if (Message.Msg != ui::WM_HSCROLL && Message.Msg != ui::WM_VSCROLL) return;
    const bool vertical = Message.Msg == ui::WM_VSCROLL;
    const TScrollHintType kind = g.ScrollHints();
    if (kind == shNone || kind == (vertical ? shHorizontal : shVertical)) return;
    TExtGridChromePart& part = g.ChromePart();
    const int code = ui::LOWORD(Message.WParam);
    if (code == ui::SB_ENDSCROLL) {
        if (part.FScrollHintWindow != nullptr) part.FScrollHintWindow->ReleaseHandle();
        part.FScrollHintShown = false;
        return;
    }
    if (code != ui::SB_THUMBTRACK) return;
    // The thumb's track position counts scrollable columns (rows) from the first one, so
    // the cell it reaches is that position past the fixed ones.
    const int bar = vertical ? ui::SB_VERT : ui::SB_HORZ;
    const int n = g.ScrollBarState(bar).TrackPos + (vertical ? g.FixedRows() : g.FixedCols());
    std::string text = (vertical ? "Row : " : "Col : ") + std::to_string(n);
    if (g.OnScrollHint) g.OnScrollHint(&g, n, text);
    if (part.FScrollHintWindow == nullptr) part.FScrollHintWindow = new ui::THintWindow(&g);
    rtl::TRect r = part.FScrollHintWindow->CalcHintRect(100, text);
    part.FScrollHintWindow->SetText(text);
    part.FScrollHintWindow->SetColor(g.HintColor());
    rtl::TPoint cursor{0, 0};
    ui::GetCursorPos(cursor);
    rtl::OffsetRect(r, cursor.X + 10, cursor.Y);
    part.FScrollHintWindow->ActivateHint(r, text);
    part.FScrollHintShown = true;
}

ui::THintWindow* TExtGridChrome::ScrollHintWindow() const { return Grid().ChromePart().FScrollHintWindow; }
bool TExtGridChrome::ScrollHintShown() const { return Grid().ChromePart().FScrollHintShown; }

}  // namespace grid
