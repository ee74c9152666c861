// Radio cells: a group of captioned radio items side by side or stacked, and a single radio button that belongs to a row or column group.
#include <algorithm>
#include <cmath>

#include "grid/core/GridOptionsLook.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/StringList.h"

namespace grid {

namespace {

// Room of an item besides its caption.
constexpr int RadioItemExtra = 12;

// Width of the widest item caption and the sum of (caption width + the item's extra room).
struct TRadioWidths {
    int Widest = 0;
    int SideBySide = 0;
    int Count = 0;
};

TRadioWidths MeasureRadioItems(gfx::TCanvas& Canvas, const rtl::TObject* items)
{
    TRadioWidths w;
    const auto* list = dynamic_cast<const rtl::TStrings*>(items);
    if (list == nullptr) return w;
    w.Count = list->Count();
    for (int i = 0; i < list->Count(); ++i) {
        const int tw = Canvas.TextWidth(list->Get(i));
        w.Widest = std::max(w.Widest, tw);
        w.SideBySide += tw + RadioItemExtra;
    }
    return w;
}

// ctRadio: the items are the strings in CellBitmap (or CellAngle uncaptioned ones), the
// checked one CellIndex, side by side when CellBoolean. It draws in the cell's area and
// leaves no room for the cell's text.
class TRadioGroupKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell&) const override { return {0, 0, false}; }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing& Sizing) const override
    {
        const TRadioWidths w = MeasureRadioItems(Sizing.Canvas, Cell.Graphic.CellBitmap());
        const int gh = Sizing.Canvas.TextHeight("gh");
        if (Cell.Graphic.CellBoolean()) return {{w.SideBySide, gh}};
        return {{std::max(RadioItemExtra, RadioItemExtra + w.Widest),
                 std::max(16, static_cast<int>(std::lround((gh + 3) * w.Count / Sizing.Scale)))}};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        gfx::TCanvas& canvas = Cell.Grid.Canvas();
        const TRadioWidths w = MeasureRadioItems(canvas, Cell.Graphic.CellBitmap());
        const int gh = canvas.TextHeight("gh");
        if (Cell.Graphic.CellBoolean()) return {w.SideBySide, gh};
        return {std::max(RadioItemExtra, RadioItemExtra + w.Widest), gh * w.Count};
    }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const auto* items = dynamic_cast<const rtl::TStrings*>(P.Graphic.CellBitmap());
        const int count = items != nullptr ? items->Count() : P.Graphic.CellAngle();
        P.Grid.DrawCellRadio(P.Canvas, P.R, count, P.Graphic.CellIndex(), P.Graphic.CellBoolean(), false, items,
                             P.Work.Selected, P.Col, P.Row, P.Grid.ControlLook().ControlStyle(), P.DrawScale(), false);
        return true;
    }
};

// ctRadioButton: one button, checked when CellBoolean, in the room of the radio size.
class TRadioButtonKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const int s = Cell.Grid.ControlLook().RadioSize() + 4;
        return {s, s, true};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing&) const override
    {
        return {PrintSize(Cell, 0, 0)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        const int s = Cell.Grid.ControlLook().RadioSize();
        return {s, s};
    }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const int size = P.Grid.ControlLook().RadioSize();
        const rtl::TRect box = rtl::Bounds(P.G.Left + P.Grid.XYOffset().X, P.G.Top, size, size);
        P.Grid.DrawCellRadio(P.Canvas, box, 1, P.Graphic.CellBoolean() ? 0 : -2, false, !P.CellEditable(), nullptr,
                             P.Work.Selected, P.Col, P.Row, P.Grid.ControlLook().ControlStyle(), P.DrawScale(), false);
        return true;
    }

    bool FollowsTextAlignment() const override { return true; }
};

}  // namespace

const TCellGraphicKind& RadioGroupGraphicKind()
{
    static const TRadioGroupKind kind;
    return kind;
}

const TCellGraphicKind& RadioButtonGraphicKind()
{
    static const TRadioButtonKind kind;
    return kind;
}

}  // namespace grid
