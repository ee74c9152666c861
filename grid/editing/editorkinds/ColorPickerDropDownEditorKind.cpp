// The colour picker drop-down editor kind (edColorPickerDropDown): the colour of a shape cell's shape or of the cell.
#include "grid/editing/GridColorDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TColorPickerDropDownEditorKind : public TDropDownEditorKind<TGridColorDropDown, &GridColorDropDown> {
public:
    // The colour of a shape cell's shape, else the cell's background (the grid's colour when
    // it has none).
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TExtStringGrid& g = Cell.Grid;
        TGridColorDropDown& dd = Control(g);
        PlaceDropDown(Cell, dd, true);
        gfx::TColor color = g.Colors(Cell.Col, Cell.Row);
        if (g.CellTypeInSet(Cell.Col, Cell.Row, {ctShape})) color = g.GetShapeColor(Cell.Col, Cell.Row);
        else if (color == gfx::clNone) color = g.Color();
        dd.ShowCellColor(color, Cell.Text);
    }

    // A picked colour becomes the cell's text and the shape's or the cell's colour;
    // OnColorSelected may change both. A cell whose colour was left as it was keeps its text
    // and colour.
    void Store(const TSpecialEditorClosing& Cell) const override
    {
        TExtStringGrid& g = Cell.Grid;
        TGridColorDropDown& dd = Control(g);
        dd.CloseForStoring();
        g.SetEditorMode(false);
        if (!dd.ColorChosen()) return;
        gfx::TColor color = dd.SelectedColor();
        std::string text = dd.SelectedColorText();
        if (g.OnColorSelected) g.OnColorSelected(&g, Cell.RealCol, Cell.Row, color, text);
        g.SetCellFromEditor(Cell.RealCol, Cell.Row, text);
        if (g.CellTypeInSet(Cell.Col, Cell.Row, {ctShape})) g.SetShapeColor(Cell.Col, Cell.Row, color);
        else g.SetColors(Cell.Col, Cell.Row, color);
    }

protected:
    // The picker keeps its own colours rather than the cell's.
    gfx::TColor OpenColor(const TSpecialEditorOpening&, TGridColorDropDown& dd) const override { return dd.Color(); }
};

}  // namespace

const TSpecialEditorKind& ColorPickerDropDownEditorKind()
{
    static const TColorPickerDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
