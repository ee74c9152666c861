// Holding and exchanging a cell's property object for undo and redo of placed and cleared cells.
#include "grid/core/ExtGridUndoCellState.h"

#include "grid/core/BaseGrid.h"

namespace grid {

namespace {

bool IsBlockBase(const TCellProperties* p)
{
    return p != nullptr && p->IsBaseCell() && (p->CellSpanX() > 0 || p->CellSpanY() > 0);
}

// The grid counts its merged blocks as it merges and splits them; a property object put in
// or taken out whole adds or ends the block whose base it is, and the count follows.
void NoteMergeCount(TBaseGrid& Grid, const TCellProperties* Was, const TCellProperties* Now)
{
    Grid.NoteMergedBlocksExchanged(static_cast<int>(IsBlockBase(Now)) - static_cast<int>(IsBlockBase(Was)));
}

// A new property object of the cell with every value of Source (the graphic aside).
TCellProperties* CopyOf(TBaseGrid& Grid, const TCellProperties& Source, int ACol, int ARow)
{
    auto* copy = new TCellProperties(&Grid, ACol, ARow);
    copy->Assign(&Source);
    copy->SetBrushColorTo(Source.BrushColorTo());
    copy->SetGradientDirection(Source.GradientDirection());
    copy->SetCalcType(Source.CalcType());
    copy->SetCalcObject(Source.CalcObject());
    return copy;
}

}  // namespace

TUndoCellState::~TUndoCellState()
{
    if (FHeld == nullptr) return;
    if (TBaseGrid::IsGridOwnedGraphic(FHeld->GraphicObject())) delete FHeld->GraphicObject();
    delete FHeld;
}

std::unique_ptr<TUndoCellState> TUndoCellState::ForPlacing(TBaseGrid& Grid, int ACol, int ARow, bool GraphicStays)
{
    TCellProperties* original = Grid.GetCellPropsDirect(ACol, ARow);
    if (original != nullptr) {
        TCellProperties* copy = CopyOf(Grid, *original, ACol, ARow);
        if (GraphicStays) {
            copy->SetGraphicObject(original->GraphicObject());
            original->SetGraphicObject(nullptr);
        }
        Grid.SetCellPropsDirect(ACol, ARow, copy);
    }
    return std::unique_ptr<TUndoCellState>(new TUndoCellState(original, GraphicStays, false));
}

std::unique_ptr<TUndoCellState> TUndoCellState::ForClearing(TBaseGrid& Grid, int ACol, int ARow)
{
    TCellProperties* original = Grid.GetCellPropsDirect(ACol, ARow);
    if (original != nullptr) Grid.SetCellPropsDirect(ACol, ARow, nullptr);
    NoteMergeCount(Grid, original, nullptr);
    return std::unique_ptr<TUndoCellState>(new TUndoCellState(original, false, true));
}

void TUndoCellState::Exchange(TBaseGrid& Grid, int ACol, int ARow)
{
    TCellProperties* shown = Grid.GetCellPropsDirect(ACol, ARow);
    if (FGraphicStays && shown != nullptr && FHeld != nullptr) {
        FHeld->SetGraphicObject(shown->GraphicObject());
        shown->SetGraphicObject(nullptr);
    }
    if (FHeld != nullptr) {
        FHeld->SetOwnerCol(ACol);
        FHeld->SetOwnerRow(ARow);
    }
    Grid.SetCellPropsDirect(ACol, ARow, FHeld);
    NoteMergeCount(Grid, shown, FHeld);
    FHeld = shown;
    Grid.RepaintCell(ACol, ARow);
}

}  // namespace grid
