// The string grid's focus window (a glowing frame around the edited cell) and its window border.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/GridAuxWindows.h"
#include "grid/core/GridAuxWindowsMask.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridUnitRoutines.h"

namespace grid {

namespace {

constexpr int FocusMargin = 4;       // the frame starts this far left of and above the cell
constexpr int FocusGrow = 9;         // the frame is this much wider and higher than the cell
constexpr gfx::TColor FocusGlowColor = 0xFDD397;
constexpr std::uint8_t FocusOpacity = 230;

// Four lines, no fill: up the left edge from (a, start), along the top, down the right edge
// and back along the bottom.
void DrawOutline(gfx::TCanvas& canvas, int a, int start, int width, int height)
{
    const int right = width - 1 - a;
    const int bottom = height - 1 - a;
    canvas.MoveTo(a, start);
    canvas.LineTo(a, a);
    canvas.LineTo(right, a);
    canvas.LineTo(right, bottom);
    canvas.LineTo(a, bottom);
}

// Where the frame around a cell (in the grid's client coordinates) lies on the screen.
rtl::TRect FocusWindowScreenRect(const TExtStringGrid& grid, const rtl::TRect& ACellRect)
{
    const rtl::TPoint p = grid.ClientToScreen(rtl::Point(ACellRect.Left, ACellRect.Top));
    return rtl::Bounds(p.X - FocusMargin, p.Y - FocusMargin, ACellRect.Width() + FocusGrow,
                       ACellRect.Height() + FocusGrow);
}

}  // namespace

void TExtGridChrome::ShowFocusWindow(const rtl::TRect& ARect)
{
    TExtStringGrid& g = Grid();
    TGridFocusWindow* window = FocusWindow();
    if (window == nullptr || !g.FocusHelper().Enabled()) return;
    const int w = ARect.Width() + FocusGrow;
    const int h = ARect.Height() + FocusGrow;
    window->SetVisible(false);
    window->SetBounds(window->Left(), window->Top(), w, h);

    gfx::TBitmap mask;
    MakeRoundRectMask(mask, w, h, 4, 5, 3);
    gfx::TBitmap glow;
    glow.SetPixelFormat(gfx::pf24bit);
    glow.SetSize(w, h);
    glow.Canvas().Brush().SetStyle(gfx::bsSolid);
    glow.Canvas().Brush().SetColor(FocusGlowColor);
    glow.Canvas().FillRect(rtl::Rect(0, 0, w, h));
    TGridAlphaMask picture;
    picture.MergeMask(mask, glow, 0xFFFF);
    picture.SetOpacity(FocusOpacity);
    window->SetLayeredContent(picture, picture.Opacity());

    // Only the frame around the cell is part of the window.
    gfx::TRegion region(rtl::Rect(0, 0, w, h));
    region.Subtract(rtl::Rect(FocusMargin, FocusMargin, FocusMargin + ARect.Width(), FocusMargin + ARect.Height()));
    window->SetWindowRegion(region);

    window->SetBoundsRect(FocusWindowScreenRect(g, ARect));
    window->SetVisible(true);
    // While the glow shows, the thread's window-position hook keeps it over the current cell
    // when the form or the grid moves.
    SetFocusWindowGrid(&g, [&g] { g.PlaceFocusWindow(); });
}

void TExtGridChrome::PlaceFocusWindow()
{
    TExtStringGrid& g = Grid();
    TGridFocusWindow* window = FocusWindow();
    if (window == nullptr) return;
    const bool colShown = g.Col() < g.FixedCols() || (g.Col() >= g.LeftCol() && g.Col() < g.LeftCol() + g.VisibleColCount());
    const bool rowShown = g.Row() < g.FixedRows() || (g.Row() >= g.TopRow() && g.Row() < g.TopRow() + g.VisibleRowCount());
    if (!colShown || !rowShown) {
        HideFocusWindow();
        return;
    }
    window->SetBoundsRect(FocusWindowScreenRect(g, g.CellRect(g.Col(), g.Row())));
}

void TExtGridChrome::HideFocusWindow()
{
    TGridFocusWindow* window = FocusWindow();
    // The window is an overlay without a handle of its own: hiding it is always safe.
    if (window != nullptr) window->SetVisible(false);
    if (FocusWindowGrid() == &Grid()) SetFocusWindowGrid(nullptr, nullptr);
}

void TExtStringGrid::PaintNonClient(gfx::TCanvas& canvas)
{
    TBaseGrid::PaintNonClient(canvas);
    if (FUpdateCount == 0) ChromePart().PaintBorderOn(canvas);
}

void TExtGridChrome::PaintBorder()
{
    TExtStringGrid& g = Grid();
    if (g.NonClientCanvas() != nullptr) {
        g.ChromePart().PaintBorderOn(*g.NonClientCanvas());
        return;
    }
    // Outside a non-client paint the border is drawn by the next one.
    g.ui::TWinControl::Invalidate();
}

void TExtGridChromePart::PaintBorderOn(gfx::TCanvas& canvas)
{
    switch (Grid.FLook) {
    case glSoft: case glJyx: case glXP: case glListView: case glVista: case glWin7: case glOffice2007:
    case glCustom:
        break;
    default:
        return;
    }
    if (Grid.BorderStyle() == ui::bsNone || Grid.FBorderColor == gfx::clNone) return;
    if (Grid.Flat() && Grid.FLook != glCustom) return;
    canvas.Pen().SetStyle(gfx::psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetMode(gfx::pmCopy);
    canvas.Pen().SetColor(Grid.FBorderColor);
    if (FFitCellsInGrid) {
        DrawOutline(canvas, 1, Grid.Height(), Grid.Width(), Grid.Height());
        if (Grid.Parent() != nullptr) {
            canvas.Pen().SetColor(Grid.Parent()->Color());
            DrawOutline(canvas, 0, Grid.Height(), Grid.Width(), Grid.Height());
        }
    } else if (Grid.FIsComCtl6) {
        DrawOutline(canvas, 0, Grid.Height() - 1, Grid.Width(), Grid.Height());
    }
}

}  // namespace grid
