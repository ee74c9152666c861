// The button editor kind (edButton): a push button captioned with the cell text, covering the cell and its lines.
#include "grid/core/ExtGrid.h"
#include "grid/editing/GridButtonEditor.h"
#include "grid/editing/SpecialEditorKind.h"

namespace grid {

namespace {

// The button changes no cell text: its clicks reach the grid through its own events.
class TButtonEditorKind : public TSpecialEditorKind {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridButton& b = *Cell.Grid.GridButton();
        b.ReCreate();
        const rtl::TRect& r = Cell.Rect;
        b.SetBounds(r.Left - 1, r.Top - 1, r.Width() + 2, r.Height() + 2);
        b.SetCaption(Cell.Text);
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
    }

    void Open(TSpecialEditorOpening& Cell) const override { ShowEditorControl(*Cell.Grid.GridButton(), Cell.Color); }

    void Store(const TSpecialEditorClosing&) const override {}

    void Close(const TSpecialEditorClosing& Cell) const override { HideEditorControl(*Cell.Grid.GridButton(), Cell.Grid); }
};

}  // namespace

const TSpecialEditorKind& ButtonEditorKind()
{
    static const TButtonEditorKind kind;
    return kind;
}

}  // namespace grid
