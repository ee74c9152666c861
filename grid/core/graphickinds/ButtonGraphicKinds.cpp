// Button cells: push buttons and bit buttons of a given size with their caption and glyph, and the expand button of an expandable cell.
#include <algorithm>
#include <cmath>
#include <variant>

#include "grid/core/GridOptionsLook.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "grid/foundation/ExtUtilThemedButtons.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ThemedParts.h"

namespace grid {

namespace {

constexpr int ExpandButtonSize = 13;

// An expand button shows a chevron pointing up when expanded (CellVar differs from false).
bool ExpandedVar(const TCellVariant& v)
{
    if (std::holds_alternative<std::monostate>(v)) return false;
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    return true;
}

void DrawChevron(gfx::TCanvas& canvas, const rtl::TRect& r, bool expanded)
{
    canvas.Pen().SetColor(gfx::clBlack);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(gfx::psSolid);
    if (expanded) {
        canvas.MoveTo(r.Right - 10, r.Top + 8);
        canvas.LineTo(r.Right - 7, r.Top + 5);
        canvas.LineTo(r.Right - 3, r.Top + 9);
    } else {
        canvas.MoveTo(r.Right - 10, r.Top + 5);
        canvas.LineTo(r.Right - 7, r.Top + 8);
        canvas.LineTo(r.Right - 3, r.Top + 4);
    }
}

// The size a button was given: width in the low 16 bits of CellIndex, height in the high ones.
rtl::TPoint ButtonSize(const TCellGraphic& Graphic)
{
    return {Graphic.CellIndex() & 0xFFFF, (Graphic.CellIndex() >> 16) & 0xFFFF};
}

// Draws a push or bit button, or the expand button: its face in the button look of the
// grid, pushed when CellBoolean, disabled (all but the expand button) when the cell cannot
// be edited, then the chevron or the glyph and caption. Where the button was painted is
// kept in CellValue for the mouse handling: y offset × 65536 + x offset from the corner.
void DrawCellButton(TCellGraphicPainter& P, bool expand)
{
    const TControlLook& look = P.Grid.ControlLook();
    TCellGraphic& graphic = P.Graphic;
    if (expand) P.G = rtl::Rect(P.R.Right - ExpandButtonSize, P.R.Top, P.R.Right, P.R.Top + ExpandButtonSize);
    graphic.SetCellValue(static_cast<double>(P.G.Top - P.Cell.Top) * 65536.0 + (P.G.Left - P.Cell.Left));

    const bool enabled = look.NoDisabledButtonLook() || P.CellEditable();
    int buttonLook = look.FlatButton() ? bglFlat : gfx::ThemesActive() ? bglThemed : bglClassic;
    // A tone set whose background is neither black nor "no colour" counts as set.
    const gfx::TColor toneBack = P.Grid.ColorTones().Background.BrushColor;
    if (P.Grid.Flat() && toneBack != gfx::clNone && toneBack != 0) buttonLook = bglTones;
    int state = graphic.CellBoolean() ? bgsDown : bgsNormal;
    if (!enabled && !expand) state = bgsDisabled;

    DrawThemedButton(P.Canvas, P.Grid.Handle(), P.G, buttonLook, state, P.Grid.ColorTones(), look.ButtonPrefix(), "");
    rtl::TRect r = P.G;
    if (state == bgsDown) rtl::OffsetRect(r, 1, 1);
    if (expand) {
        DrawChevron(P.Canvas, P.R, ExpandedVar(graphic.CellVar()));
        return;
    }

    const auto* glyph = dynamic_cast<const gfx::TBitmap*>(graphic.CellBitmap());
    const std::string& caption = graphic.CellText();
    if (graphic.CellType() == ctBitButton && glyph != nullptr && !glyph->Empty()) {
        int dy = (r.Height() - glyph->Height()) / 2;
        if (dy < 1) dy = 3;
        const int free = r.Width() - glyph->Width();
        if (!caption.empty() || free <= 0) {
            DrawTransparentBitmap(P.Canvas, r.Left + 3, r.Top + dy, *glyph);
            r.Left += glyph->Width() + 4;
        } else {
            DrawTransparentBitmap(P.Canvas, r.Left + free / 2, r.Top + dy, *glyph);
        }
    }
    if (caption.empty()) return;
    unsigned flags = caption.find('\r') != std::string::npos ? gfx::DT_WORDBREAK : gfx::DT_SINGLELINE;
    flags |= gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_END_ELLIPSIS;
    if (!look.ButtonPrefix()) flags |= gfx::DT_NOPREFIX;
    r.Left += 1;
    P.Canvas.Brush().SetStyle(gfx::bsClear);
    if (buttonLook == bglTones) P.Canvas.Font().SetColor(ToneOfState(P.Grid.ColorTones(), state).TextColor);
    P.Canvas.DrawText(caption, r, flags);
}

// ctButton and ctBitButton (the glyph in CellBitmap): the caption CellText on a button of
// the size given, beside the cell's text.
class TButtonKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const rtl::TPoint s = ButtonSize(Cell.Graphic);
        return {s.X, s.Y, true};
    }

    // Sized to contents, a full-width button asks for its caption's width; beside a text it
    // asks for no width when centred or stacked with it and for no height unless beside it
    // or stacked; a full-width captioned button alone in its cell keeps its own size.
    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing& Sizing) const override
    {
        const TCellGraphic& g = Cell.Graphic;
        TCellContentSize size{ButtonSize(g)};
        gfx::TCanvas& canvas = Sizing.Canvas;
        if (!Sizing.WithText) {
            if (g.CellHAlign() == haFull) {
                TExtStringGrid& grid = Cell.Grid;
                canvas.Font().Assign(grid.IsFixed(Cell.Col, Cell.Row) ? &grid.FixedFont() : &grid.Font());
                size.Size.X = static_cast<int>(std::lround((canvas.TextWidth(g.CellText()) + 8) / Sizing.Scale));
                if (!g.CellText().empty()) size.KeepsOwnSize = true;
            }
        } else {
            if (g.CellHAlign() == haCenter) size.Size.X = 0;
            if (g.CellHAlign() == haFull)
                size.Size.X = static_cast<int>(std::lround((canvas.TextWidth(g.CellText()) + 4) / Sizing.Scale));
            if (!Sizing.Over && !Sizing.Beside) size.Size.Y = 0;
            if (Sizing.Over) size.Size.X = 0;
        }
        return size;
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override { return ButtonSize(Cell.Graphic); }

    bool Draw(TCellGraphicPainter& P) const override
    {
        DrawCellButton(P, false);
        return true;
    }
};

// ctExpand: a small button at the top right of the cell, its chevron up when the cell is
// expanded (CellVar); it takes no room from the text.
class TExpandKind : public TCellGraphicKind {
public:
    bool Draw(TCellGraphicPainter& P) const override
    {
        DrawCellButton(P, true);
        return true;
    }
};

}  // namespace

const TCellGraphicKind& ButtonGraphicKind()
{
    static const TButtonKind kind;
    return kind;
}

const TCellGraphicKind& ExpandGraphicKind()
{
    static const TExpandKind kind;
    return kind;
}

}  // namespace grid
