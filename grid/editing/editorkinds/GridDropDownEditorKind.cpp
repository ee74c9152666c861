// The multi-column drop-down editor kind (edGridDropDown): a list of rows of columns, the cell's row selected.
#include "grid/editing/GridMultiColumnDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TGridDropDownEditorKind : public TDropDownEditorKind<TGridGridDropDown, &GridDropDown> {
public:
    // The item whose lookup text is the cell's (the first for an empty cell), then the cell
    // text itself.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridGridDropDown& dd = Control(Cell.Grid);
        PlaceDropDown(Cell, dd, true);
        dd.SetItemIndex(Cell.Text.empty() ? 0 : dd.GetItemIndex(Cell.Text));
        dd.SetText(Cell.Text);
    }
};

}  // namespace

const TSpecialEditorKind& GridDropDownEditorKind()
{
    static const TGridDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
