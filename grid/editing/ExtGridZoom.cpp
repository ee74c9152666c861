// String grid zoom: the Ctrl+wheel step that widens or narrows every column and row by some pixels.
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtGridPointerPart.h"

namespace grid {

namespace {
constexpr int MaxZoomFactor = 20;
}

// A size that is 0 (a hidden column or row) stays 0, and no size is zoomed down to 0 or
// below; the proportional scroll bars are not updated while the sizes change.
void TExtGridMouse::Zoom(int Delta)
{
    TExtStringGrid& g = Grid();
    const int zoomed = g.FZoomFactor + Delta;
    if (zoomed > MaxZoomFactor || zoomed < -MaxZoomFactor) return;
    g.PointerPart().FScrollLock = true;
    g.FZoomFactor = zoomed;
    g.BeginUpdate();
    try {
        for (int c = 0; c < g.ColCount(); ++c) {
            const int w = g.ColWidths(c);
            if (w > 0 && w + Delta > 0) g.SetColWidths(c, w + Delta);
        }
        for (int r = 0; r < g.RowCount(); ++r) {
            const int h = g.RowHeights(r);
            if (h > 0 && h + Delta > 0) g.SetRowHeights(r, h + Delta);
        }
    } catch (...) {
        g.PointerPart().FScrollLock = false;
        g.EndUpdate();
        throw;
    }
    g.PointerPart().FScrollLock = false;
    g.EndUpdate();
}

void TExtGridMouse::DoIntelliZoom()
{
    TExtStringGrid& g = Grid();
    if (g.OnIntelliZoom) g.OnIntelliZoom(&g, g.FZoomFactor);
}

}  // namespace grid
