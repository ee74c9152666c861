// Interfaced cells: an application object in CellBitmap that measures and draws the cell itself through the grid's cell interface.
#include "grid/core/GridCellInterface.h"
#include "grid/core/graphickinds/CellGraphicKind.h"

namespace grid {

namespace {

// An object without the interface takes no room and draws nothing.
class TInterfaceKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        if (auto* object = dynamic_cast<IGridCellInterface*>(Cell.Graphic.CellBitmap()))
            return {object->GetExtentX(), object->GetExtentY(), true};
        return {};
    }

    // Objects that would size the cell themselves have no sizing interface here: the cell
    // size stands in for their answer, as it does for an object answering 0.
    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing&) const override
    {
        return {Cell.Grid.CellSize(Cell.Col, Cell.Row)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        const rtl::TRect r = Cell.Grid.CalcCellRect(Cell.Col, Cell.Row);
        return {r.Width(), r.Height()};
    }

    // The object draws in the cell less the text offset, grown by a pixel to the top left.
    bool Draw(TCellGraphicPainter& P) const override
    {
        if (auto* object = dynamic_cast<IGridCellInterface*>(P.Graphic.CellBitmap()))
            object->Draw(P.Canvas, rtl::Rect(P.R.Left - 1, P.R.Top - 1, P.R.Right, P.R.Bottom), P.Col, P.Row,
                         P.Work.Selected);
        return true;
    }
};

}  // namespace

const TCellGraphicKind& InterfaceGraphicKind()
{
    static const TInterfaceKind kind;
    return kind;
}

}  // namespace grid
