// String grid background picture and gradient: behind each cell's text and in the client area outside the cells.
#include <algorithm>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridCellPaint.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/foundation/ExtUtilColors.h"
#include "grid/foundation/ExtUtilGradients.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Region.h"

namespace grid {

namespace {

// bcAll admits every cell; otherwise a fixed cell needs bcFixed and a normal cell needs bcNormal.
bool AdmitsCell(TBackGroundCells cells, bool fixed)
{
    return cells == bcAll || (fixed ? cells == bcFixed : cells == bcNormal);
}

bool GradientDisplay(TBackGroundDisplay d) { return d == bdGradientHorz || d == bdGradientVert; }

// Check, radio and button cells show the gradient through their own colour.
bool ControlKind(const TCellGraphic* g)
{
    // A cell without a graphic is never a control kind.
    if (g == nullptr) return false;
    const TCellType t = g->CellType();
    return t == ctCheckBox || t == ctDataCheckBox || t == ctRadio || t == ctButton || t == ctRadioButton;
}

// The placed bitmap's part that falls into the target, copied at its place.
void CopyPlaced(gfx::TCanvas& c, const gfx::TBitmap& bmp, int left, int top, const rtl::TRect& target)
{
    // The bitmap is placed with its top-left at (left, top). The overlap is copied from the same
    // offset inside the bitmap. For example, with left 10 and target.Left 30, the overlap starts
    // at x 30 and is read from bitmap x 20.
    const rtl::TRect placed{left, top, left + bmp.Width(), top + bmp.Height()};
    rtl::TRect part{};
    if (!rtl::IntersectRect(part, placed, target)) return;
    c.CopyRect(part, bmp.Canvas(), rtl::TRect{part.Left - left, part.Top - top, part.Right - left, part.Bottom - top});
}

// Tiles from the target's top-left - 1, the first tile starting phaseX / phaseY into the
// bitmap, each clipped at the target's right and bottom.
void CopyTiles(gfx::TCanvas& c, const gfx::TBitmap& bmp, const rtl::TRect& target, int phaseX, int phaseY)
{
    const int w = bmp.Width();
    const int h = bmp.Height();
    int sy = phaseY;
    // Only the first row and column of tiles start at the phase; sx and sy fall back to 0 after
    // that. For example, with h 20 and phaseY 15, the first tile row is 5 pixels tall and the next
    // ones are 20.
    for (int y = target.Top - 1; y < target.Bottom; sy = 0) {
        const int th = std::min(h - sy, target.Bottom - y);
        int sx = phaseX;
        for (int x = target.Left - 1; x < target.Right; sx = 0) {
            const int tw = std::min(w - sx, target.Right - x);
            c.CopyRect(rtl::TRect{x, y, x + tw, y + th}, bmp.Canvas(), rtl::TRect{sx, sy, sx + tw, sy + th});
            x += tw;
        }
        y += th;
    }
}

}  // namespace

void TCellPipeline::DrawCellBackGround(TCellPaint& P, const rtl::TRect& R)
{
    const TBackGround& bg = Grid.BackGround();
    // A selected cell shows neither the bitmap nor the gradient, but only while the grid shows its
    // selection.
    const bool selectedShown = (P.State & ui::gdSelected) && Grid.SelectionVisible();
    // A cell has its own colour when it has a property object whose brush colour is not
    // clGridNone.
    const bool ownColour = Grid.HasCellProperties(P.Col, P.Row) && Grid.GetCellPropsDirect(P.Col, P.Row)->BrushColor() != clGridNone;
    if (!AdmitsCell(bg.Cells(), P.Fixed)) return;
    gfx::TCanvas& c = P.Canvas;
    const gfx::TBitmap& bmp = bg.Bitmap();
    if (!bmp.Empty() && !ownColour && !selectedShown) {
        // The rectangle grows up and left by GridLineWidth - 1, so with a line width of 1 it is
        // just R.
        const rtl::TRect target{R.Left - (Grid.GridLineWidth() - 1), R.Top - (Grid.GridLineWidth() - 1), R.Right, R.Bottom};
        if (bg.Display() != bdTile) {
            CopyPlaced(c, bmp, bg.Left(), bg.Top(), target);
        } else {
            // The tiling continues across cells: the phase is the width (height) of the
            // cells before this one, from the first column (row) the setting admits.
            const int firstCol = bg.Cells() == bcNormal ? Grid.FixedCols() : 0;
            const int firstRow = bg.Cells() == bcNormal ? Grid.FixedRows() : 0;
            long long px = 0;
            // The widths and heights are summed as long long and then reduced modulo the bitmap
            // size. For example, two 64-pixel columns with a 100-pixel bitmap give px 128 and a
            // phase of 28.
            for (int col = firstCol; col < P.RealCol; ++col) px += Grid.ColWidths(col);
            long long py = 0;
            for (int row = firstRow; row < P.Row; ++row) py += Grid.RowHeights(row);
            CopyTiles(c, bmp, target, static_cast<int>(px % bmp.Width()), static_cast<int>(py % bmp.Height()));
        }
    }
    // Unlike the bitmap, the gradient still shows on a cell with its own colour when that cell is
    // a check, radio or button cell.
    if (GradientDisplay(bg.Display()) && (!ownColour || ControlKind(P.Graphic)) && !selectedShown) {
        rtl::TRect target{R.Left - 1, R.Top - Grid.GridLineWidth(), R.Right, R.Bottom + Grid.GridLineWidth() - 1};
        // Without horizontal grid lines, one more pixel is covered at the bottom.
        if (!(Grid.Options() & ui::goHorzLine)) ++target.Bottom;
        const bool horz = bg.Display() == bdGradientHorz;
        const int extent = horz ? Grid.Width() : Grid.Height();
        // The end colours are read at the target's edges on a 0..extent span of the whole grid, so
        // the cells' gradients join into one. For example, with extent 400 and a target from 100
        // to 200, the colours are those at 100 and 200.
        const gfx::TColor from = BlendColorStep(bg.Color(), bg.ColorTo(), 0, extent, horz ? target.Left : target.Top);
        const gfx::TColor to = BlendColorStep(bg.Color(), bg.ColorTo(), 0, extent, horz ? target.Right : target.Bottom);
        c.Brush().SetColor(to);
        c.Pen().SetColor(to);
        DrawGradient(c, from, to, 128, target, horz);
    }
}

void TExtGridLook::PaintBackgroundOutsideCells(gfx::TCanvas& ACanvas)
{
    TExtStringGrid& g = Grid();
    const TBackGround& bg = g.BackGround();
    const int lastCol = g.ColCount() - 1;
    const int lastRow = g.RowCount() - 1;
    // A grid without columns or rows paints nothing here.
    if (lastCol < 0 || lastRow < 0) return;
    const bool lastColVisible = g.LeftCol() + g.VisibleColCount() > lastCol;
    const bool lastRowVisible = g.TopRow() + g.VisibleRowCount() > lastRow;
    // Nothing is painted unless the last column or the last row is in view.
    if (!lastColVisible && !lastRowVisible) return;
    const bool gradient = GradientDisplay(bg.Display());
    // A gradient without an end colour draws nothing outside the cells.
    if (gradient && bg.ColorTo() == clGridNone) return;
    const rtl::TRect client = g.GetClientRect();
    // The area is the strip right of the last column and the strip below the last row, each
    // starting one grid line past the cell edge.
    gfx::TRegion area;
    if (lastColVisible) {
        rtl::TRect cell = g.CellRect(lastCol, g.TopRow());
        area.Union(rtl::TRect{cell.Right + g.GridLineWidth(), 0, client.Right, client.Bottom});
    }
    if (lastRowVisible) {
        rtl::TRect cell = g.CellRect(g.LeftCol(), lastRow);
        area.Union(rtl::TRect{0, cell.Bottom + g.GridLineWidth(), client.Right, client.Bottom});
    }
    // The clip region is applied for this painting only and then restored to the caller's state.
    const int saved = ACanvas.SaveState();
    ACanvas.SetClipRegion(area);
    if (bg.Bitmap().Empty()) {
        // The gradient spans the whole client rectangle and is cut by the clip region, so its
        // colours follow the position in the client.
        if (gradient) DrawGradient(ACanvas, bg.Color(), bg.ColorTo(), 128, client, bg.Display() == bdGradientHorz);
    } else if (bg.Display() != bdTile) {
        CopyPlaced(ACanvas, bg.Bitmap(), bg.Left(), bg.Top(), client);
    } else if (bg.Cells() != bcFixed) {
        rtl::TRect target = client;
        if (bg.Cells() == bcNormal) {
            const rtl::TRect first = g.CellRect(g.FixedCols(), g.FixedRows());
            // For bcNormal, tiling starts at the first normal cell's corner, shifted by XYOffset,
            // with no phase.
            target.Left = first.Left + g.XYOffset().X;
            target.Top = first.Top + g.XYOffset().Y;
        }
        CopyTiles(ACanvas, bg.Bitmap(), target, 0, 0);
    }
    ACanvas.RestoreState(saved);
}

}  // namespace grid
