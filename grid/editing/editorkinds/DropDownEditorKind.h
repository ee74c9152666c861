// What the drop-down editor kinds share: placing the drop-down over the cell, opening it, and storing what it shows.
#pragma once

#include "grid/core/ExtGrid.h"
#include "grid/editing/SpecialEditorKind.h"

namespace grid {

class TExtCustomDropDown;

// Puts the drop-down over the cell with the control look's header and footer bars (when
// Bars), the grid's style, the application's editor properties (OnGetEditorProp) and no border.
void PlaceDropDown(TSpecialEditorOpening& Cell, TExtCustomDropDown& DropDown, bool Bars);
// Shows and focuses the drop-down, types the start character into its edit, and with
// DirectComboDrop opens its pop-up at once.
void OpenDropDown(TSpecialEditorOpening& Cell, TExtCustomDropDown& DropDown, gfx::TColor Color);

// A drop-down editor kind whose control the grid makes with Editor (one per grid, on first
// use). A kind says how its control is readied and filled (Place); by default it opens in
// the cell's colour, and on closing an open pop-up closes keeping what it shows, which
// becomes the cell's value.
template <typename T, T* (*Editor)(TExtStringGrid&)>
class TDropDownEditorKind : public TSpecialEditorKind {
public:
    void Open(TSpecialEditorOpening& Cell) const override
    {
        T& dd = Control(Cell.Grid);
        OpenDropDown(Cell, dd, OpenColor(Cell, dd));
    }

    void Store(const TSpecialEditorClosing& Cell) const override
    {
        Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, Control(Cell.Grid).CloseForStoring());
    }

    void Close(const TSpecialEditorClosing& Cell) const override { HideEditorControl(Control(Cell.Grid), Cell.Grid); }

protected:
    static T& Control(TExtStringGrid& Grid) { return *Editor(Grid); }
    // The colour the control opens in.
    virtual gfx::TColor OpenColor(const TSpecialEditorOpening& Cell, T&) const { return Cell.Color; }
};

}  // namespace grid
