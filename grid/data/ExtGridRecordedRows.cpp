// Row operations registered with the grid's undo record as changes of rows.
#include "grid/data/ExtGridRecordedRows.h"

#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptionsCells.h"

namespace grid {

namespace {

// Hidden rows keep their stored positions apart from the shown ones, which the record's
// row numbers cannot follow: there a change of rows ends the record.
TExtGridUndoRedo* RecordingUndo(TExtStringGrid& Grid)
{
    TExtGridUndoRedo* undo = Grid.UndoRedo();
    return undo != nullptr && Grid.NumHiddenRows() == 0 ? undo : nullptr;
}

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

void RemoveRowsRecorded(TExtStringGrid& Grid, int ARow, int Count)
{
    TExtGridUndoRedo* undo = RecordingUndo(Grid);
    if (undo == nullptr || ARow < 0 || ARow >= Grid.RowCount() || Count < 1) {
        Grid.DoRemoveRows(ARow, Count);
        return;
    }
    Count = std::min(Count, Grid.RowCount() - ARow);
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
