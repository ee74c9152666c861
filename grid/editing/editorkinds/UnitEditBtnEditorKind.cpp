// The value-and-unit editor kinds (plain, numeric and float): one unit button edit switched by kind.
#include "grid/core/ExtGrid.h"
#include "grid/editing/GridEditButtons.h"
#include "grid/editing/SpecialEditorKind.h"

namespace grid {

namespace {

class TUnitEditBtnEditorKind : public TSpecialEditorKind {
public:
    // The cell text splits into value and unit after OnGetEditorProp, from a cleared unit.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridUnitEditBtn& ub = *Cell.Grid.UnitEditBtn();
        ub.ReCreate();
        PlaceOverCell(ub, Cell.Rect);
        ub.SetMaxLength(Cell.Grid.MaxEditLength());
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
        ub.SetUnitID("");
        ub.SetText("");
        ub.SetTextAndUnit(Cell.Text);
    }

    void Open(TSpecialEditorOpening& Cell) const override
    {
        TGridUnitEditBtn& ub = *Cell.Grid.UnitEditBtn();
        ShowEditorControl(ub, Cell.Color);
        SendStartChar(ub, Cell.StartChar);
    }

    void Store(const TSpecialEditorClosing& Cell) const override
    {
        Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, Cell.Grid.UnitEditBtn()->TextAndUnit());
    }

    void Close(const TSpecialEditorClosing& Cell) const override
    {
        HideEditorControl(*Cell.Grid.UnitEditBtn(), Cell.Grid);
    }
};

}  // namespace

const TSpecialEditorKind& UnitEditBtnEditorKind()
{
    static const TUnitEditBtnEditorKind kind;
    return kind;
}

}  // namespace grid
