// Row operations registered with the grid's undo record as changes of rows.
#include "grid/data/ExtGridRecordedRows.h"

#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptionsCells.h"

namespace grid {

namespace {

// The record names displayed rows. Rows hidden by HideRow, a filter or a contracted node
// keep their places among the real rows while rows come and go around them, and hiding or
// showing rows ends the record: so the displayed rows a change of rows names stay the rows
// it made, in grids with hidden rows as in others.
TExtGridUndoRedo* RecordingUndo(TExtStringGrid& Grid) { return Grid.UndoRedo(); }

// Runs the row operation as a recorded one and registers the rows it added at At.
template <typename Operation>
void RecordInsertion(TExtStringGrid& Grid, int At, Operation operation)
{
    TExtGridUndoRedo* undo = RecordingUndo(Grid);
    if (undo == nullptr) {
        operation();
        return;
    }
    const int before = Grid.RowCount();
    {
        const TRecordedRows recorded(undo);
        operation();
    }
    undo->RegisterRowsInserted(At, Grid.RowCount() - before);
}

// Where InsertRows puts rows asked at ARow: within the grid, above a floating footer.
int InsertionRow(TExtStringGrid& Grid, int ARow)
{
    int at = std::clamp(ARow, 0, Grid.RowCount());
    if (Grid.FloatingFooter().Visible() && Grid.RowCount() > 0) at = std::min(at, Grid.RowCount() - 1);
    return at;
}

}  // namespace

void InsertRowsRecorded(TExtStringGrid& Grid, int ARow, int Count)
{
    RecordInsertion(Grid, InsertionRow(Grid, ARow), [&] { Grid.InsertRows(ARow, Count); });
}

void AppendRowsRecorded(TExtStringGrid& Grid, int Count)
{
    RecordInsertion(Grid, Grid.RowCount(), [&] { Grid.SetRowCount(Grid.RowCount() + Count); });
}

void AddRowRecorded(TExtStringGrid& Grid)
{
    RecordInsertion(Grid, InsertionRow(Grid, Grid.RowCount()), [&] { Grid.AddRow(); });
}

int AppendNormalRowRecorded(TExtStringGrid& Grid)
{
    if (Grid.FixedFooters() == 0 || Grid.FloatingFooter().Visible()) {
        AddRowRecorded(Grid);
        return Grid.RowCount() - Grid.FixedFooters() - (Grid.FloatingFooter().Visible() ? 1 : 0) - 1;
    }
    const int at = Grid.RowCount() - Grid.FixedFooters();
    InsertRowsRecorded(Grid, at, 1);
    return at;
}

void RemoveRowsRecorded(TExtStringGrid& Grid, int ARow, int Count)
{
    TExtGridUndoRedo* undo = RecordingUndo(Grid);
    if (undo == nullptr || ARow < 0 || ARow >= Grid.RowCount() || Count < 1) {
        Grid.DoRemoveRows(ARow, Count);
        return;
    }
    Count = std::min(Count, Grid.RowCount() - ARow);
    // Undo inserts the rows as one block: rows with hidden rows between them would come back
    // with those rows moved below them, so such a removal ends the record instead.
    if (Grid.NumHiddenRows() > 0 && Grid.RealRowIndex(ARow + Count - 1) - Grid.RealRowIndex(ARow) != Count - 1) {
        undo->RowOrderChanged(ARow);
        Grid.DoRemoveRows(ARow, Count);
        return;
    }
    const TUndoGroup step(undo);
    const int cols = Grid.TotalColCount();
    for (int r = ARow; r < ARow + Count; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string text = Grid.GetGridCell(c, r);
            if (Grid.HasCellProperties(c, r)) {
                undo->RegisterCellStateChange(c, r, text, "", TUndoCellState::ForClearing(Grid, c, r));
            } else if (!text.empty()) {
                undo->RegisterChange(c, r, text, "");
            }
        }
    {
        const TRecordedRows recorded(undo);
        Grid.DoRemoveRows(ARow, Count);
    }
    undo->RegisterRowsRemoved(ARow, Count);
}

}  // namespace grid
