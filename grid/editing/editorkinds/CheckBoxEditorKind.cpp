// The check box editor kind (edCheckBox): a check box captioned with the cell text, opened unchecked.
#include "grid/core/ExtGrid.h"
#include "grid/editing/GridCheckEditor.h"
#include "grid/editing/SpecialEditorKind.h"

namespace grid {

namespace {

// The box changes no cell text: its clicks reach the grid through its own events.
class TCheckBoxEditorKind : public TSpecialEditorKind {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridCheckBox& cb = *Cell.Grid.EditCheck();
        cb.ReCreate();
        PlaceOverCell(cb, Cell.Rect);
        cb.SetCaption(Cell.Text);
        cb.SetChecked(false);
    }

    void Open(TSpecialEditorOpening& Cell) const override { ShowEditorControl(*Cell.Grid.EditCheck(), Cell.Color); }

    void Store(const TSpecialEditorClosing&) const override {}

    void Close(const TSpecialEditorClosing& Cell) const override { HideEditorControl(*Cell.Grid.EditCheck(), Cell.Grid); }
};

}  // namespace

const TSpecialEditorKind& CheckBoxEditorKind()
{
    static const TCheckBoxEditorKind kind;
    return kind;
}

}  // namespace grid
