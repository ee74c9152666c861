// Where a grid's records end: the rows below them are footer rows, which hold no record.
#pragma once

namespace grid {

class TExtStringGrid;

// The rows at the grid's end that are no records: the fixed footer rows and the row a shown
// floating footer owns (the last row, which its fsFixedLastRow style shows and the other
// styles add), counted once when they are the same row. Every operation that inserts,
// appends, removes, moves or writes records stops here: rows come in above the footer rows,
// and no footer row is ever removed, moved or written as a record.
int FooterRowCount(const TExtStringGrid& Grid);
// The first footer row: the normal rows are those from FixedRows() up to this one.
int NormalRowsEnd(const TExtStringGrid& Grid);

}  // namespace grid
