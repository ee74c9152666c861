// The detail drop-down editor kind (edDetailDropDown): a list of items with captions and notes, the cell's item shown.
#include "grid/editing/GridDetailPickerDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TDetailDropDownEditorKind : public TDropDownEditorKind<TGridDetailPickerDropDown, &GridDetailPickerDropDown> {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridDetailPickerDropDown& dd = Control(Cell.Grid);
        dd.SetEditorEnabled(true);
        PlaceDropDown(Cell, dd, true);
        dd.ShowCellText(Cell.Text);
    }
};

}  // namespace

const TSpecialEditorKind& DetailDropDownEditorKind()
{
    static const TDetailDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
