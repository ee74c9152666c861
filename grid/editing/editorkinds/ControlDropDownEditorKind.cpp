// The control drop-down editor kind (edControlDropDown): any control of the application in the pop-up, with the cell text in its edit.
#include "grid/editing/GridDropDownEditors.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TControlDropDownEditorKind : public TDropDownEditorKind<TGridControlDropDown, &GridControlDropDown> {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridControlDropDown& dd = Control(Cell.Grid);
        dd.SetEditorEnabled(true);
        PlaceDropDown(Cell, dd, true);
        dd.SetText(Cell.Text);
    }
};

}  // namespace

const TSpecialEditorKind& ControlDropDownEditorKind()
{
    static const TControlDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
