// The grid drop-down editor kind (edExtGridDropDown): a string grid in the pop-up, the cell's row selected.
#include <string>

#include "grid/editing/GridExtGridDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TExtGridDropDownEditorKind : public TDropDownEditorKind<TGridExtGridDropDown, &ExtGridDropDown> {
public:
    // With items, the item whose lookup text starts with the cell's (the first for an empty
    // cell); then the cell text itself. The pop-up grid keeps its header row when narrowed.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridExtGridDropDown& dd = Control(Cell.Grid);
        PlaceDropDown(Cell, dd, true);
        if (dd.UseItems()) {
            std::string found;
            int item = 0;
            if (!Cell.Text.empty()) dd.FindLookupRow(Cell.Text, found, item);
            dd.SetItemIndex(item);
        }
        dd.SetText(Cell.Text);
        dd.GetColGrid()->SetFixedRowAlways(true);
    }
};

}  // namespace

const TSpecialEditorKind& ExtGridDropDownEditorKind()
{
    static const TExtGridDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
