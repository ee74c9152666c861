// Shape cells: a drawn shape the height of the row, and a rating of stars filled up to the cell's number.
#include <cmath>

#include "grid/core/graphickinds/CellGraphicKind.h"
#include "grid/foundation/ExtUtilShapes.h"

namespace grid {

namespace {

constexpr int StarStep = 18;
constexpr int StarSize = 16;

// ctShape: the shape CellAngle filled with CellIndex and outlined with CellBitmapColor, a
// square the height of the row less the text offset.
class TShapeKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const rtl::TPoint s = PrintSize(Cell, 0, 0);
        return {s.X, s.Y, true};
    }

    // Sized to contents it asks for the default row's square.
    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing&) const override
    {
        const int s = Cell.Grid.DefaultRowHeight() - 4;
        return {{s, s}};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        const int s = Cell.Grid.RowHeights(Cell.Row) - 2 * Cell.Grid.XYOffset().Y;
        return {s, s};
    }

    bool Draw(TCellGraphicPainter& P) const override
    {
        DrawCellShape(P.Canvas, P.G.Left, P.G.Top, P.G.Width() - 1, P.G.Height() - 1,
                      static_cast<TCellShape>(P.Graphic.CellAngle()), static_cast<gfx::TColor>(P.Graphic.CellIndex()),
                      P.Graphic.CellBitmapColor());
        return true;
    }
};

// ctRating: CellAngle stars for the cell's number in half steps, filled with CellIndex and
// empty in CellBitmapColor; a text that is no number shows every star empty. The stars
// stand in place of the text and keep their size in a full-width or full-height cell.
class TRatingKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        return {Cell.Graphic.CellAngle() * StarStep, StarSize, false};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing&) const override
    {
        return {{Cell.Graphic.CellAngle() * StarStep, StarSize}, true};
    }

    bool Draw(TCellGraphicPainter& P) const override
    {
        double value = 0;
        if (!P.CellFloat(value)) value = 0;
        const double v = std::trunc(value * 2) / 2;
        const auto fillColor = static_cast<gfx::TColor>(P.Graphic.CellIndex());
        const gfx::TColor emptyColor = P.Graphic.CellBitmapColor();
        for (int i = 1; i <= P.Graphic.CellAngle(); ++i) {
            const int x = P.G.Left + StarStep * (i - 1);
            const gfx::TColor c = i <= v ? fillColor : emptyColor;
            DrawCellShape(P.Canvas, x, P.G.Top, StarSize, StarSize, csStar, c, c);
            if (i - 1 < v && v < i)
                DrawCellShape(P.Canvas, x, P.G.Top, StarSize, StarSize, csHalfStar, fillColor, fillColor);
        }
        return true;
    }
};

}  // namespace

const TCellGraphicKind& ShapeGraphicKind()
{
    static const TShapeKind kind;
    return kind;
}

const TCellGraphicKind& RatingGraphicKind()
{
    static const TRatingKind kind;
    return kind;
}

}  // namespace grid
