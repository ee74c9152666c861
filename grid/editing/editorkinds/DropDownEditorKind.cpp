// Placing and opening a drop-down cell editor, as every drop-down editor kind does.
#include "grid/editing/editorkinds/DropDownEditorKind.h"

#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/dropdown/ExtDropDownEdit.h"

namespace grid {

void PlaceDropDown(TSpecialEditorOpening& Cell, TExtCustomDropDown& DropDown, bool Bars)
{
    TExtStringGrid& g = Cell.Grid;
    // Kinds passing false, such as the calculator and the memo, keep whatever header and footer
    // the drop-down already has.
    if (Bars) {
        DropDown.SetDropDownHeader(&g.ControlLook().DropDownHeader());
        DropDown.SetDropDownFooter(&g.ControlLook().DropDownFooter());
    }
    // The style goes in before OnGetEditorProp, so the application's properties can still change
    // it.
    DropDown.SetComponentStyle(g.Style());
    g.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
    // Set after the editor properties, so any border those properties give the drop-down is
    // removed again.
    DropDown.SetBorderThickness(0);
    PlaceOverCell(DropDown, Cell.Rect);
}

void OpenDropDown(TSpecialEditorOpening& Cell, TExtCustomDropDown& DropDown, gfx::TColor Color)
{
    ShowEditorControl(DropDown, Color);
    SendStartChar(DropDown, Cell.StartChar);
    if (Cell.Grid.MouseActions().DirectComboDrop()) DropDown.ShowDropDown();
}

}  // namespace grid
