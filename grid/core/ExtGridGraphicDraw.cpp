// Cell graphics: their measurements for the cell layout, their place beside the text, and the drawing stage that hands each graphic to its kind.
#include <algorithm>
#include <cmath>
#include <exception>

#include "grid/core/ExtGridGraphicPainter.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "platform/gfx/Canvas.h"

namespace grid {

namespace {

constexpr int NoCommentColorIndex = 0x1FFFFFFF;

}  // namespace

// Keeps a percentage within 0 to 100: 130 gives 100 and -5 gives 0.
double TExtGridLook::ClampPercent(double x) { return std::clamp(x, 0.0, 100.0); }

// All out-values are reset first, so a cell with no graphic reports 0 by 0, text shown, left and
// top aligned. Otherwise the graphic's kind measures it at the grid's screen scale.
TCellGraphic* TExtGridLook::GetCellGraphicParams(int ACol, int ARow, int& AWidth, int& AHeight, bool& ATextShown,
                                                 TCellHAlign& AHAlign, TCellVAlign& AVAlign)
{
    TExtStringGrid& g = Grid();
    AWidth = 0;
    AHeight = 0;
    ATextShown = true;
    AHAlign = haLeft;
    AVAlign = vaTop;
    TCellGraphic* graphic = g.GetCellGraphic(ACol, ARow);
    if (!graphic) return nullptr;
    const TCellGraphicMeasure m =
        CellGraphicKindOf(graphic->CellType()).Measure({g, *graphic, ACol, ARow, g.FScaleFactor});
    AWidth = m.Width;
    AHeight = m.Height;
    ATextShown = m.TextShown;
    AHAlign = graphic->CellHAlign();
    AVAlign = graphic->CellVAlign();
    return graphic;
}

rtl::TRect TExtGridLook::DrawCellGraphic(gfx::TCanvas& ACanvas, int ACol, int ARow, const rtl::TRect& ARect,
                                         TCellGraphic* AGraphic, const TCellGraphicPaint& AWork)
{
    // Without a graphic the whole rectangle is left for the text.
    if (AGraphic == nullptr) return ARect;
    TCellGraphicPainter painter{Grid(), ACanvas, ACol, ARow, ARect, *AGraphic, AWork};
    return painter.Paint();
}

// ---------------------------------------------------------------- placement

void TCellGraphicPainter::Place(const TCellGraphicKind& kind, const TCellGraphicMeasure& m)
{
    R = Cell;
    // Kinds that do not fill the cell are inset by the text offset less one. An offset of (4, 3)
    // takes 3 pixels off each side and 2 off the top and bottom.
    if (!kind.FillsCell()) rtl::InflateRect(R, -(Grid.FXYOffset.X - 1), -(Grid.FXYOffset.Y - 1));
    const int w = m.Width;
    const int h = m.Height;
    // The text's width plus a 2-pixel gap. With no text it is 0, so a graphic beside the text
    // moves to the cell edge.
    const int tw = Work.TextWidth > 0 ? Work.TextWidth + 2 : 0;
    const int rw = R.Width();
    const int rh = R.Height();
    const ui::TAlignment ta = Work.TextAlign;

    int x = R.Left + 1;
    int width = w;
    switch (Graphic.CellHAlign()) {
    case haLeft: x = R.Left + 1; break;
    case haRight: x = R.Right - w - 1; break;
    // Centred only when the graphic is narrower than the cell. With rw 40 and w 16, x is R.Left +
    // 12; a wider graphic starts at R.Left + 1.
    case haCenter: x = w < rw ? R.Left + (rw - w) / 2 : R.Left + 1; break;
    case haBeforeText:
        if (ta == ui::taRightJustify) x = R.Right - tw - w;
        else if (ta == ui::taCenter) x = R.Left + (rw - tw - w) / 2;
        // Whatever the text alignment, the graphic never starts left of R.Left + 1.
        x = std::max(x, R.Left + 1);
        break;
    case haAfterText:
        if (ta == ui::taRightJustify) x = R.Right - w - 1;
        else if (ta == ui::taCenter) x = R.Left + tw + (rw - tw - w) / 2;
        else x = R.Left + tw;
        x = std::max(x, R.Left + 1);
        break;
    case haFull:
        x = R.Left;
        width = rw;
        break;
    }

    TCellVAlign va = Graphic.CellVAlign();
    const bool followsText = kind.FollowsTextAlignment();
    // Kinds that follow the text take the text's vertical alignment only when it differs from the
    // grid's own.
    if (followsText && Work.TextVAlign != Grid.VAlignment()) va = CellVAlignOf(Work.TextVAlign);
    int y = R.Top + 1;
    int height = h;
    switch (va) {
    case vaTop:
    case vaAboveText: y = R.Top + 1; break;
    case vaBottom: y = R.Bottom - h - 1; break;
    case vaCenter: y = h < rh ? R.Top + (rh - h) / 2 : R.Top + 1; break;
    case vaUnderText: y = R.Bottom - h; break;
    case vaFull:
        y = R.Top;
        height = rh;
        break;
    }

    // With an alignment supplied for the cell, check boxes and radio buttons follow the
    // text's alignment: beside the text, never left of the cell edge. A box whose cell
    // shows no text (a data check box) stands alone.
    if (followsText && (Grid.OnGetAlignment || Grid.HasAlignmentOverride(Col, Row))) {
        const bool alone = !m.TextShown;
        // This overrides the horizontal placement above. For centred text with R from 0 to 100, tw
        // 42 and w 13, x is 58 / 2 - 13 = 16, so the box ends where the centred text region
        // begins.
        if (ta == ui::taLeftJustify) x = R.Left + 1;
        else if (ta == ui::taRightJustify) x = alone ? R.Right - w - 1 : R.Right - tw - w - 1;
        else if (alone || tw < 1) x = R.Left + std::max(0, R.Right - w - R.Left) / 2;
        else x = R.Left + std::max(0, R.Right - tw - R.Left) / 2 - w;
        x = std::max(x, R.Left + 1);
    }
    // The graphic keeps its measured size, except that haFull and vaFull stretch it over R.
    G = rtl::Rect(x, y, x + width, y + height);
}

// ---------------------------------------------------------------- drawing stage

rtl::TRect TCellGraphicPainter::Paint()
{
    const TCellGraphicKind& kind = CellGraphicKindOf(Graphic.CellType());
    const TCellGraphicMeasure m = kind.Measure(Measured());
    Place(kind, m);
    // The saved state bounds the clip to this cell while the kind draws. Restoring it keeps the
    // clip from narrowing the painting of later cells.
    const int saved = Canvas.SaveState();
    Canvas.IntersectClipRect(Cell);
    // The kind's result decides whether the comment marker is drawn over it.
    const bool marker = kind.Draw(*this);
    if (marker) DrawCommentMarker();
    Canvas.RestoreState(saved);

    // The text keeps the cell less the graphic's column when the graphic stands at a side.
    rtl::TRect rest = Cell;
    // Only side placements narrow the text's space. With Cell 0..100 and a left graphic G 1..17,
    // the text keeps 17..100; centred or full graphics leave the whole cell.
    if (m.TextShown && m.Width > 0 && G.Right > G.Left) {
        if (Graphic.CellHAlign() == haLeft || Graphic.CellHAlign() == haBeforeText) rest.Left = std::max(rest.Left, G.Right);
        else if (Graphic.CellHAlign() == haRight || Graphic.CellHAlign() == haAfterText) rest.Right = std::min(rest.Right, G.Left);
    }
    return rest;
}

// A red (or the cell's own colour) triangle in the top-right corner of a commented cell.
void TCellGraphicPainter::DrawCommentMarker()
{
    const bool hasComment = !Graphic.CellComment().empty();
    // The marker appears for a commented cell, or for a picture cell that carries text.
    if (!hasComment && !(Graphic.CellType() == ctPicture && !Graphic.CellText().empty())) return;
    gfx::TColor color = Grid.ControlLook().CommentColor();
    // The graphic's own comment colour replaces the look's only for a commented cell whose index
    // is not NoCommentColorIndex.
    if (Graphic.CellIndex() != NoCommentColorIndex && hasComment) color = Graphic.CommentColor();
    // The colour clNone turns the marker off.
    if (color == gfx::clNone) return;
    // The corner of the cell shrunk by the text offset less one, whatever the kind.
    rtl::TRect r = Cell;
    rtl::InflateRect(r, -(Grid.FXYOffset.X - 1), -(Grid.FXYOffset.Y - 1));
    // The inset cancels out: right is Cell.Right + 1 and top is Cell.Top - 1. The triangle's
    // points are therefore (Cell.Right - 7, Cell.Top), (Cell.Right - 2, Cell.Top) and (Cell.Right
    // - 2, Cell.Top + 5) for any offset.
    const int right = r.Right + Grid.FXYOffset.X;
    const int top = r.Top - Grid.FXYOffset.Y;
    const rtl::TPoint corners[3] = {{right - 8, top + 1}, {right - 3, top + 1}, {right - 3, top + 6}};
    Canvas.Pen().SetColor(color);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetStyle(gfx::psSolid);
    Canvas.Brush().SetColor(color);
    Canvas.Brush().SetStyle(gfx::bsSolid);
    Canvas.Polygon(corners);
    // The brush goes back to the grid's colour after the filled triangle.
    Canvas.Brush().SetColor(Grid.Color());
}

bool TCellGraphicPainter::CellEditable()
{
    bool canEdit = true;
    // canEdit starts true, and the grid may clear it through the reference.
    Grid.IsEditableCell(Col, Row, canEdit);
    return canEdit;
}

bool TCellGraphicPainter::CellFloat(double& value)
{
    try {
        value = Grid.GetFloats(Col, Row);
        // NaN and infinities count as no number, as a failed conversion does.
        return std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}

bool TCellGraphicPainter::CellInt(int& value)
{
    try {
        value = Grid.GetInts(Col, Row);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace grid
