// Merged blocks across hidden columns: the shown part of a block is encoded over the shown columns, its hidden cells keep their real place in it.
#pragma once

#include <vector>

namespace grid {

class TExtStringGrid;

// The merge encoding counts stored columns, and a hidden column's cells are stored beyond
// ColCount. So hiding or showing a column of a block that has a width re-encodes the block:
// - its shown cells form one block over the shown columns, based at the block's base cell;
// - each hidden cell keeps the block's real encoding (its real column distance from the base
//   cell; the base cell its real width), from which showing the column puts it back;
// - while the base cell's column is hidden, the shown cells are single cells (the block's
//   text is in the hidden column); showing the base column merges the whole block again.
// The blocks concerned are read before the column moves and written after it.

// One block to write: real columns (ascending, the base column first) and rows.
struct THiddenMergeBlock {
    std::vector<int> Columns;
    int Row = 0;
    int Height = 0;       // rows - 1
    bool Single = false;  // the cells become single cells
};

using THiddenMergePlan = std::vector<THiddenMergeBlock>;

// A block as it is with every column shown: its base's real column and row, its width - 1 and
// height - 1. Every hidden column between its first and last real column is inside it.
struct TRealBlock {
    int Col = 0;
    int Row = 0;
    int Width = 0;
    int Height = 0;
    bool Contains(int ACol, int ARow) const
    {
        return ACol >= Col && ACol <= Col + Width && ARow >= Row && ARow <= Row + Height;
    }
};

// The block holding the cell of real column ACol in row ARow, shown or hidden; false for a
// cell outside any block.
bool RealBlockOf(TExtStringGrid& Grid, int ACol, int ARow, TRealBlock& Block);

// Before the displayed column ADispl is hidden.
THiddenMergePlan PlanMergesForHide(TExtStringGrid& Grid, int ADispl);
// Before the hidden real column ACol is shown again.
THiddenMergePlan PlanMergesForShow(TExtStringGrid& Grid, int ACol);
// After the column was hidden or shown.
void ApplyHiddenMergePlan(TExtStringGrid& Grid, const THiddenMergePlan& Plan);

}  // namespace grid
