// The look of the current cell as its painter sees it: colour, font and alignment.
#include "grid/core/ExtGrid.h"
#include "platform/gfx/GraphicsObjects.h"

namespace grid {

// The colour, font and alignment the current cell is painted with.
void TExtGridMouse::CurrentCellLook(gfx::TColor& AColor, gfx::TFont& AFont, ui::TAlignment& AAlign)
{
    TExtStringGrid& g = Grid();
    const int c = g.Col();
    const int r = g.Row();
    gfx::TBrush brush;
    gfx::TColor colorTo = gfx::clNone, mirror = gfx::clNone, mirrorTo = gfx::clNone;
    TVAlignment valign = vtaTop;
    bool wordWrap = false;
    TCellGradientDirection gradient = GradientVertical;
    ui::TGridDrawState state = 0;
    AAlign = g.GetDefaultAlignment();
    g.InitCellLook(c, r, state, brush, colorTo, AFont);
    g.GetVisualProperties(c, r, state, false, false, true, brush, colorTo, mirror, mirrorTo, AFont, AAlign, valign,
                          wordWrap, gradient);
    AColor = brush.Color() == gfx::clNone ? g.Color() : brush.Color();
}

}  // namespace grid
