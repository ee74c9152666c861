// Inserting, appending and removing rows as changes the grid's undo record keeps.
#pragma once

#include <vector>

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
// end): above the footer rows (fixed ones and a floating footer's), which keep their texts,
// or as AddRow puts it when there are none. Answers the new row.
int AppendNormalRowRecorded(TExtStringGrid& Grid);
// Count such rows, above the fixed footer rows in one insertion.
void AppendNormalRowsRecorded(TExtStringGrid& Grid, int Count);
// DoRemoveRows(ARow, Count): the removed rows' cells are registered as emptied first, texts
// and property objects, so that Undo gives the rows back whole; all of it one step. The
// spans of the listed displayed node rows (above ARow) shrink by the rows removed.
void RemoveRowsRecorded(TExtStringGrid& Grid, int ARow, int Count, const std::vector<int>& Nodes = {});
// The displayed row From moves whole to To (MoveRow), rows hidden around it kept in place.
void MoveRowRecorded(TExtStringGrid& Grid, int From, int To);

// A user's record row, as the Insert and Delete keys and the cut that removes rows take it.
// The rows are displayed rows: hidden rows around them keep their places, and the row stays
// in the nodes it stands in (their spans follow).
// The normal rows end above the footer rows (NormalRowsEnd in grid/core/ExtGridNormalRows.h):
// no record goes in below them, and none of them is removed or moved as a record.
// Whether a record may go in at the displayed row ARow: among the normal rows, and in a
// grouped grid inside a group.
bool RecordRowOpens(TExtStringGrid& Grid, int ARow);
// An empty record at ARow, in the nodes of the row above it (not in a contracted node right
// above); BelowRowAbove puts it right below that row's record, before rows hidden after it.
// Answers the new row.
int InsertRecordRowRecorded(TExtStringGrid& Grid, int ARow, bool BelowRowAbove);
// Count such records at ARow at once, as one recorded insertion. Answers the first new row.
int InsertRecordRowsRecorded(TExtStringGrid& Grid, int ARow, int Count, bool BelowRowAbove);
// Whether the displayed row ARow is a record a user may remove: a normal row, not a node's
// header nor a summary row.
bool RecordRowRemovable(TExtStringGrid& Grid, int ARow);
// Removes the record at ARow (emptied, when it is the grid's only normal row and fixed rows
// need not stay).
void RemoveRecordRowRecorded(TExtStringGrid& Grid, int ARow);
// Removes the records among the listed displayed rows (ascending), one step: node headers,
// summary rows and fixed and footer rows stay, and when they are every normal row the first
// is emptied instead, as RemoveRecordRowRecorded leaves the only one.
void RemoveRecordRowsRecorded(TExtStringGrid& Grid, const std::vector<int>& Rows);

}  // namespace grid
