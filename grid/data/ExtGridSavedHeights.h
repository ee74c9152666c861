// The heights a suppressing filter saved for its rows, kept by real row, follow the rows.
#pragma once

namespace grid {

class TExtStringGrid;

// Rows FromIndex .. FromIndex + Count - 1 (displayed) have moved to start at ToIndex: their
// saved heights go along as their own heights did, so that clearing the filter gives every
// row its own height back. A list shorter than the rows moved is first filled with the
// default height.
void MoveSavedRowHeights(TExtStringGrid& Grid, int FromIndex, int Count, int ToIndex);

// The saved heights cover at least Count real rows: rows the list does not reach yet have the
// default height saved.
void CoverSavedRowHeights(TExtStringGrid& Grid, int Count);

}  // namespace grid
