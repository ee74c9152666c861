// Progress cells: progress bars, styled progress bars and range indicators drawn across the cell from the cell's number, and progress pies.
#include <cmath>
#include <cstdlib>

#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "grid/foundation/ExtUtilCellBars.h"
#include "grid/foundation/ExtUtilShapes.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/ThemedParts.h"

namespace grid {

namespace {

constexpr int PieSize = 20;
constexpr int ThemeProgressBar = 1;
constexpr int ThemeProgressChunk = 3;

rtl::TRect ShrunkBy(rtl::TRect r, int dx, int dy)
{
    rtl::InflateRect(r, -dx, -dy);
    return r;
}

// A bar across the whole cell: it leaves no room for the cell's text (a bar draws its value
// itself).
class TCellBarKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell&) const override { return {0, 0, false}; }
    bool FillsCell() const override { return true; }
};

// Bars printed the size of their cell.
class TPrintedBarKind : public TCellBarKind {
public:
    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        return {Cell.Grid.ColWidths(Cell.Col), Cell.Grid.RowHeights(Cell.Row)};
    }
};

// ctProgress: the cell's number between 0 and 100 in the fill colour (CellBitmapColor) on
// the background colour (CellIconColor), with the value text formatted by CellText; the
// text colours are CellIndex and CellAngle when CellBoolean. A text that is no number has
// no value to show: the bar is drawn empty, without a value text, and painting goes on (it
// never raises). A minimum equal to the maximum still has a value: its text is shown, and
// the bar is full once the value reaches the bound (the painter's rule for an empty range).
class TProgressKind : public TPrintedBarKind {
public:
    bool Draw(TCellGraphicPainter& P) const override
    {
        const TControlLook& look = P.Grid.ControlLook();
        const double scale = P.DrawScale();
        auto innerOf = [&](const rtl::TRect& r) {
            if (look.ProgressHeight() >= 1)
                return rtl::Rect(r.Left + 2, r.Top + 2, r.Right - 2,
                                 r.Top + 2 + static_cast<int>(std::lround(look.ProgressHeight() * scale)));
            return ShrunkBy(r, 2, 2);
        };
        const TCellGraphic& graphic = P.Graphic;
        double value = 0;
        const bool shown = P.CellFloat(value);

        const bool themedStyle = look.ControlStyle() == csWinXP || look.ControlStyle() == csTheme;
        if (themedStyle && gfx::ThemesActive() && look.ProgressXP()) {
            if (gfx::HTHEME theme = gfx::OpenThemeData("Progress")) {
                const rtl::TRect bar = ShrunkBy(P.R, look.ProgressMarginX(), look.ProgressMarginY());
                gfx::DrawThemeBackground(theme, P.Canvas, ThemeProgressBar, 0, bar);
                rtl::TRect chunk = innerOf(bar);
                const double percent = shown ? TExtStringGrid::ClampPercent(value) : 0.0;
                chunk.Right = chunk.Left + static_cast<int>(std::lround(percent * chunk.Width() / 100.0));
                gfx::DrawThemeBackground(theme, P.Canvas, ThemeProgressChunk, 1, chunk);
                gfx::CloseThemeData(theme);
                return true;
            }
        }

        const gfx::TColor fill = graphic.CellBitmapColor();
        const gfx::TColor back = graphic.CellIconColor();
        // The inverse of a colour can be as dark or as light as the colour itself (mid blue
        // gives orange): the text then turns black or white, whichever reads on its part of
        // the bar.
        gfx::TColor fillText = gfx::TextColorOnFill(gfx::ColorToRGB(fill) ^ 0xFFFFFF, gfx::ColorToRGB(fill));
        gfx::TColor backText = gfx::TextColorOnFill(gfx::ColorToRGB(back) ^ 0xFFFFFF, gfx::ColorToRGB(back));
        if (graphic.CellBoolean()) {
            fillText = static_cast<gfx::TColor>(graphic.CellIndex());
            backText = static_cast<gfx::TColor>(graphic.CellAngle());
        }
        const rtl::TRect inner = innerOf(P.R);
        if (!shown) {
            // 0 of 0 .. 100 with a blank format: no fill and no text.
            DrawTextProgressBar(P.Canvas, inner, fill, fillText, back, backText, 0, look.ProgressMarginX(),
                                look.ProgressMarginY(), 0, 100, " ", look.ProgressBorderColor(), false);
            return true;
        }
        DrawTextProgressBar(P.Canvas, inner, fill, fillText, back, backText, value, look.ProgressMarginX(),
                            look.ProgressMarginY(), graphic.CellErrFrom(), graphic.CellErrLen(), graphic.CellText(),
                            look.ProgressBorderColor(), false);
        return true;
    }
};

// ctXPProgress: the cell's integer as a percentage of the range CellErrFrom .. CellErrLen,
// in the grid's progress appearance. Equal bounds or a text that is no number draw the bar
// empty, without percentage.
class TXPProgressKind : public TPrintedBarKind {
public:
    bool Draw(TCellGraphicPainter& P) const override
    {
        const TControlLook& look = P.Grid.ControlLook();
        const TGridProgressAppearance& a = P.Grid.ProgressAppearance();
        rtl::TRect r = ShrunkBy(P.R, look.ProgressMarginX(), look.ProgressMarginY());
        r.Right -= 1;
        r.Bottom -= 1;
        int value = 0;
        const int from = P.Graphic.CellErrFrom();
        const int to = P.Graphic.CellErrLen();
        const bool shown = P.CellInt(value) && to != from;
        const int percent = shown ? static_cast<int>(std::lround(std::fabs(static_cast<double>(value) - from) /
                                                                 (to - static_cast<double>(from)) * 100.0))
                                  : 0;
        TProgressBarLook bar;
        bar.Level0Color = a.Level0Color();
        bar.Level0ColorTo = a.Level0ColorTo();
        bar.Level1Color = a.Level1Color();
        bar.Level1ColorTo = a.Level1ColorTo();
        bar.Level2Color = a.Level2Color();
        bar.Level2ColorTo = a.Level2ColorTo();
        bar.Level3Color = a.Level3Color();
        bar.Level3ColorTo = a.Level3ColorTo();
        bar.Level1Perc = a.Level1Perc();
        bar.Level2Perc = a.Level2Perc();
        bar.BorderColor = a.BorderColor();
        bar.ShowBorder = a.ShowBorder();
        bar.Stacked = a.Stacked();
        bar.ShowPercentage = a.ShowPercentage() && shown;
        bar.Font = &P.Grid.Font();
        bar.CompleteFontColor = a.CompleteFontColor();
        bar.CompletionSmooth = a.CompletionSmooth();
        bar.ShowGradient = a.ShowGradient();
        bar.Steps = a.Steps();
        // Without an uncomplete colour the rest of the bar keeps the cell's background.
        bar.UnCompleteColor = a.UnCompleteColor() != gfx::clNone ? a.UnCompleteColor() : P.Canvas.Brush().Color();
        DrawProgressBar(P.Canvas, r, static_cast<int>(TExtStringGrid::ClampPercent(percent)), bar);
        return true;
    }
};

// ctRangeIndicator: a bar from the middle for the cell's integer in a range of CellIndex,
// negative values in CellBitmapColor and positive ones in CellIconColor, with the value
// when CellBoolean; a text that is no number shows no bar.
class TRangeIndicatorKind : public TCellBarKind {
public:
    bool Draw(TCellGraphicPainter& P) const override
    {
        const TControlLook& look = P.Grid.ControlLook();
        int value = 0;
        const bool shown = P.CellInt(value);
        DrawValueBar(P.Canvas, ShrunkBy(P.R, look.ProgressMarginX(), look.ProgressMarginY()), shown ? value : 0,
                     P.Graphic.CellIndex(), shown && P.Graphic.CellBoolean(), P.Graphic.CellBitmapColor(),
                     P.Graphic.CellIconColor());
        return true;
    }
};

// ctProgressPie: a pie of CellAngle percent in CellBitmapColor, beside the cell's text.
class TProgressPieKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell&) const override { return {PieSize, PieSize, true}; }

    TCellContentSize ContentSize(const TCellGraphicCell&, const TCellContentSizing&) const override
    {
        return {{PieSize, PieSize}};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell&, int, int) const override { return {PieSize, PieSize}; }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const int value = static_cast<int>(TExtStringGrid::ClampPercent(P.Graphic.CellAngle()));
        DrawClockPie(P.Canvas, rtl::Bounds(P.G.Left, P.G.Top, PieSize, PieSize), P.Graphic.CellBitmapColor(), value,
                     false);
        return true;
    }
};

}  // namespace

const TCellGraphicKind& ProgressGraphicKind()
{
    static const TProgressKind kind;
    return kind;
}

const TCellGraphicKind& XPProgressGraphicKind()
{
    static const TXPProgressKind kind;
    return kind;
}

const TCellGraphicKind& RangeIndicatorGraphicKind()
{
    static const TRangeIndicatorKind kind;
    return kind;
}

const TCellGraphicKind& ProgressPieGraphicKind()
{
    static const TProgressPieKind kind;
    return kind;
}

}  // namespace grid
