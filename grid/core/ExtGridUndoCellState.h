// The state of a cell besides its text (its property object: look, merge, check box, comment) that an undo step gives back.
#pragma once

#include <memory>

namespace grid {

class TBaseGrid;
class TCellProperties;

// Holds the other state of one cell, the one the cell does not show: before a change the
// state the change replaced, after an Undo the state it took back. Undo and Redo exchange
// it with the cell's. The state is the cell's property object itself (none when the cell had
// none), so a cell gets back its colours, font, merge, check box and comment exactly.
class TUndoCellState {
public:
    ~TUndoCellState();
    TUndoCellState(const TUndoCellState&) = delete;
    TUndoCellState& operator=(const TUndoCellState&) = delete;

    // Before a placed cell's properties are written: the cell goes on with a copy of its
    // property object (with its graphic when GraphicStays, the placed cell bringing none),
    // and the object itself is held.
    static std::unique_ptr<TUndoCellState> ForPlacing(TBaseGrid& Grid, int ACol, int ARow, bool GraphicStays);
    // Before a cell is cleared: its property object leaves the cell and is held.
    static std::unique_ptr<TUndoCellState> ForClearing(TBaseGrid& Grid, int ACol, int ARow);

    // Puts the held state into the cell and holds the cell's in its place.
    void Exchange(TBaseGrid& Grid, int ACol, int ARow);
    // The step's texts are the cell's own, not its merged block's: a cleared covered cell
    // gets its own text back, not its block's base cell.
    bool HoldsOwnText() const { return FOwnText; }

private:
    TUndoCellState(TCellProperties* Held, bool GraphicStays, bool OwnText)
        : FHeld(Held), FGraphicStays(GraphicStays), FOwnText(OwnText)
    {
    }

    TCellProperties* FHeld;
    // The change left the cell's graphic alone: it stays in the cell through the exchange.
    bool FGraphicStays;
    bool FOwnText;
};

}  // namespace grid
