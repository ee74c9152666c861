// The steps of the string grid's sizing to content: a column's and a row's content size and the size limits.
#pragma once

#include "grid/core/ExtGrid.h"

namespace grid {

// Shared by the auto-sizing (ExtGridAutoSize.cpp) and the fitting (ExtGridAutoFit.cpp) of
// columns and rows. Made on the spot around the grid it measures, which grants it its own
// access.
class TAutoSizeSteps {
public:
    explicit TAutoSizeSteps(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid measured

    // Limits a computed width or height (a limit <= 0 is absent; equal limits limit nothing).
    static int LimitSize(int Value, int Min, int Max);
    int AutoSizeColWidth(int ACol);
    int NodeGlyphColumnWidth();
    int AutoSizeRowHeight(int ARow);
};

}  // namespace grid
