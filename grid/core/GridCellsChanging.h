// The message a grid sends itself before its rows, columns or cells change under an open editor.
#pragma once

#include "platform/ui/Messages.h"

namespace ui {
class TControl;
}

namespace grid {

// What is about to change (the message's WParam).
enum TCellsChange : ui::WPARAM {
    // Rows or columns move, come, go, hide or show, or cells are replaced: an open editor
    // closes first and stores its value in its own cell, so that nothing typed afterwards
    // lands in the record that takes that cell's place.
    ccCells = 0,
    // Only the view scrolled: an editor control that lies over its cell closes (the in-place
    // text editor follows its cell itself).
    ccView = 1,
};

const ui::UINT& GridCellsChangingMessage();

// Tells the grid, through its window procedure, that its cells are about to change.
void AnnounceCellsChanging(ui::TControl& Grid, TCellsChange What);

}  // namespace grid
