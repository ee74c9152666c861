// Inserting, appending and removing rows as changes the grid's undo record keeps.
#pragma once

namespace grid {

class TExtStringGrid;

// Each does what the named row operation does. With an undo component linked, the undo
// record registers the rows as one change and keeps the changes it holds (Undo takes the
// rows back first), whether or not rows are hidden.

// InsertRows(ARow, Count).
void InsertRowsRecorded(TExtStringGrid& Grid, int ARow, int Count);
// The grid grows by Count empty rows at its end (SetRowCount).
void AppendRowsRecorded(TExtStringGrid& Grid, int Count);
// AddRow.
void AddRowRecorded(TExtStringGrid& Grid);
// One empty row after the last normal row, as a user appends it (Down, Tab or Enter at the
// end): above the fixed footer rows, which keep their texts, or as AddRow puts it when there
// are none. Answers the new row.
int AppendNormalRowRecorded(TExtStringGrid& Grid);
// DoRemoveRows(ARow, Count): the removed rows' cells are registered as emptied first, texts
// and property objects, so that Undo gives the rows back whole; all of it one step.
void RemoveRowsRecorded(TExtStringGrid& Grid, int ARow, int Count);

}  // namespace grid
