// The time picker drop-down editor kind (edTimePickerDropDown): a clock pop-up set to the cell's time.
#include "grid/editing/GridTimepickerDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

// On closing, the typed or picked time becomes the cell's text; a cell left as it was keeps
// its own text.
class TTimePickerDropDownEditorKind : public TDropDownEditorKind<TGridTimepickerDropDown, &GridTimepickerDropDown> {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridTimepickerDropDown& dd = Control(Cell.Grid);
        PlaceDropDown(Cell, dd, false);
        dd.ShowCellText(Cell.Text);
    }
};

}  // namespace

const TSpecialEditorKind& TimePickerDropDownEditorKind()
{
    static const TTimePickerDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
