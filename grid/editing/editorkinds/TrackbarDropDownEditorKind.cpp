// The track bar drop-down editor kind (edTrackbarDropDown): a track bar set to the cell's integer.
#include "grid/editing/GridTrackbarDropDown.h"
#include "grid/editing/editorkinds/DropDownEditorKind.h"

namespace grid {

namespace {

class TTrackbarDropDownEditorKind : public TDropDownEditorKind<TGridTrackbarDropDown, &GridTrackbarDropDown> {
public:
    // The track bar takes the cell's integer before the application's editor properties.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridTrackbarDropDown& dd = Control(Cell.Grid);
        dd.ShowCellText(Cell.Text);
        PlaceDropDown(Cell, dd, false);
    }
};

}  // namespace

const TSpecialEditorKind& TrackbarDropDownEditorKind()
{
    static const TTrackbarDropDownEditorKind kind;
    return kind;
}

}  // namespace grid
