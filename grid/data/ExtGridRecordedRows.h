// Inserting, appending and removing rows as changes the grid's undo record keeps.
#pragma once

namespace grid {

class TExtStringGrid;

// Each does what the named row operation does. With an undo component linked and every row
// shown, the undo record registers the rows as one change and keeps the changes it holds
// (Undo takes the rows back first); otherwise the record ends as for any change of rows.

// InsertRows(ARow, Count).
void InsertRowsRecorded(TExtStringGrid& Grid, int ARow, int Count);
// The grid grows by Count empty rows at its end (SetRowCount).
void AppendRowsRecorded(TExtStringGrid& Grid, int Count);
// AddRow.
void AddRowRecorded(TExtStringGrid& Grid);
// DoRemoveRows(ARow, Count): the removed rows' cells are registered as emptied first, texts
// and property objects, so that Undo gives the rows back whole; all of it one step.
void RemoveRowsRecorded(TExtStringGrid& Grid, int ARow, int Count);

}  // namespace grid
