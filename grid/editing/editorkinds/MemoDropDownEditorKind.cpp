// The memo drop-down editor kind (edMemoDropDown): the cell's lines in a memo pop-up.
#include "grid/editing/GridMemoDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

// On closing, the memo's lines, each followed by a line break, become the cell's text; a
// cell left as it was keeps its text.
class TMemoDropDownEditorKind : public TDropDownEditorKind<TGridMemoDropDown, &GridMemoDropDown> {
public:
    // The memo takes the cell's lines before the application's editor properties.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridMemoDropDown& dd = Control(Cell.Grid);
        dd.ShowCellText(Cell.Text);
        PlaceDropDown(Cell, dd, false);
    }
};

}  // namespace

const TSpecialEditorKind& MemoDropDownEditorKind()
{
    static const TMemoDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
