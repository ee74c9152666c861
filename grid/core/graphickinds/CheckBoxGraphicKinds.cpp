// Check box cells: the plain, row, data (and virtual data) and tri-state check boxes, a box of the check size drawn in the control style.
#include <cmath>

#include "grid/core/GridOptionsLook.h"
#include "grid/core/graphickinds/CellGraphicKind.h"

namespace grid {

namespace {

// Where a box reads its state from.
enum class TCheckState { Boolean, CellText, TriState };

// A box of the check size scaled to the screen.
rtl::TPoint BoxSize(const TCellGraphicCell& Cell)
{
    const int s = static_cast<int>(std::lround(Cell.Grid.ControlLook().CheckSize() * Cell.ScaleFactor));
    return {s, s};
}

class TCheckBoxKind : public TCellGraphicKind {
public:
    // TextShown: the cell's text is drawn beside the box; a data box holds its state there.
    constexpr TCheckBoxKind(TCheckState State, bool TextShown) : FState(State), FTextShown(TextShown) {}

    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const rtl::TPoint s = BoxSize(Cell);
        return {s.X, s.Y, FTextShown};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing&) const override
    {
        return {BoxSize(Cell)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override { return BoxSize(Cell); }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const bool enabled = P.CellEditable();
        const TControlStyle style = P.Grid.ControlLook().ControlStyle();
        const bool grayed = P.Graphic.CellAngle() > 0;
        switch (FState) {
        case TCheckState::CellText: {
            std::string checkTrue;
            P.Grid.GetCheckTrue(P.Col, P.Row, checkTrue);
            P.Grid.DrawCellCheck(P.Canvas, P.G, P.Grid.GetCellEx(P.Col, P.Row) == checkTrue, enabled, false, style,
                                 false, ui::cbUnchecked);
            break;
        }
        case TCheckState::TriState:
            P.Grid.DrawCellCheck(P.Canvas, P.G, false, enabled, grayed, style, true, P.Graphic.CellCheckBoxState());
            break;
        case TCheckState::Boolean:
            P.Grid.DrawCellCheck(P.Canvas, P.G, P.Graphic.CellBoolean(), enabled, grayed, style, false,
                                 ui::cbUnchecked);
            break;
        }
        return true;
    }

    bool FollowsTextAlignment() const override { return true; }

private:
    TCheckState FState;
    bool FTextShown;
};

}  // namespace

// ctCheckBox: its state in CellBoolean; CellAngle above 0 draws it grayed.
const TCellGraphicKind& CheckBoxGraphicKind()
{
    static const TCheckBoxKind kind(TCheckState::Boolean, true);
    return kind;
}

// ctRowCheckBox: drawn from CellBoolean, the box alone in its cell.
const TCellGraphicKind& RowCheckBoxGraphicKind()
{
    static const TCheckBoxKind kind(TCheckState::Boolean, false);
    return kind;
}

// ctDataCheckBox and ctVirtCheckBox: checked when the cell text is the check-true text.
const TCellGraphicKind& DataCheckBoxGraphicKind()
{
    static const TCheckBoxKind kind(TCheckState::CellText, false);
    return kind;
}

// ctTriStateCheckBox: checked, unchecked or grayed by CellCheckBoxState.
const TCellGraphicKind& TriStateCheckBoxGraphicKind()
{
    static const TCheckBoxKind kind(TCheckState::TriState, true);
    return kind;
}

}  // namespace grid
