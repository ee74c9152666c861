// The edit-with-button editor kinds (plain, numeric, float and masked): one button edit switched by kind.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/editing/GridEditButtons.h"
#include "grid/editing/SpecialEditorKind.h"

namespace grid {

namespace {

class TEditBtnEditorKind : public TSpecialEditorKind {
public:
    // The text goes in before OnGetEditorProp and again after it, with the mask the
    // properties leave in force for edMaskEditBtn and none for the others.
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridEditBtn& eb = *Cell.Grid.EditBtn();
        eb.ReCreate();
        PlaceOverCell(eb, Cell.Rect);
        eb.SetText(Cell.Text);
        eb.SetMaxLength(Cell.Grid.MaxEditLength());
        eb.SetButtonWidth(Cell.Grid.ControlLook().DropDownButtonWidth() + 2);
        eb.SetRightAlign(Cell.Alignment == ui::taRightJustify);
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
        eb.SetEditMask(Cell.Kind == edMaskEditBtn ? Cell.EditMask() : std::string());
        eb.SetText(Cell.Text);
    }

    void Open(TSpecialEditorOpening& Cell) const override
    {
        TGridEditBtn& eb = *Cell.Grid.EditBtn();
        ShowEditorControl(eb, Cell.Color);
        SendStartChar(eb, Cell.StartChar);
    }

    void Store(const TSpecialEditorClosing& Cell) const override
    {
        Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, Cell.Grid.EditBtn()->Text());
    }

    void Close(const TSpecialEditorClosing& Cell) const override { HideEditorControl(*Cell.Grid.EditBtn(), Cell.Grid); }
};

}  // namespace

const TSpecialEditorKind& EditBtnEditorKind()
{
    static const TEditBtnEditorKind kind;
    return kind;
}

}  // namespace grid
