// The calculator drop-down editor kind (edCalculatorDropDown): a calculator whose display starts with the cell's number.
#include "grid/editing/GridCalculatorDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TCalculatorDropDownEditorKind : public TDropDownEditorKind<TGridCalculatorDropDown, &GridCalculatorDropDown> {
public:
    // The display starts anew with the cell's number, shown with the application's editor
    // properties (its precision among them).
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridCalculatorDropDown& dd = Control(Cell.Grid);
        dd.SetEditorEnabled(true);
        PlaceDropDown(Cell, dd, false);
        dd.ShowCellText(Cell.Text);
    }
};

}  // namespace

const TSpecialEditorKind& CalculatorDropDownEditorKind()
{
    static const TCalculatorDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
