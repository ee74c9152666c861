// Row operations registered with the grid's undo record as changes of rows.
#include "grid/data/ExtGridRecordedRows.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridNormalRows.h"
#include "grid/core/ExtGridRowPlace.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptionsCells.h"

namespace grid {

namespace {

// The record names displayed rows. Rows hidden by HideRow, a filter or a contracted node
// keep their places among the real rows while rows come and go around them, and hiding or
// showing rows ends the record: so the displayed rows a change of rows names stay the rows
// it made, in grids with hidden rows as in others.
TExtGridUndoRedo* RecordingUndo(TExtStringGrid& Grid) { return Grid.UndoRedo(); }

// Where the displayed rows from ARow on stand among hidden rows and nodes, for Undo and Redo
// to put them back there; null in a grid that shows every row and has no nodes.
std::unique_ptr<TUndoRowsPlace> PlaceOf(TExtStringGrid& Grid, int ARow, std::vector<int> Nodes = {})
{
    if (Grid.NumHiddenRows() == 0 && Nodes.empty()) return nullptr;
    auto place = std::make_unique<TUndoRowsPlace>();
    if (Grid.NumHiddenRows() > 0 && ARow < Grid.RowCount()) place->HiddenAbove = HiddenRowsAbove(Grid, ARow);
    place->NodeHeaders = std::move(Nodes);
    return place;
}

// Runs the row operation as a recorded one and registers the rows it added at At.
template <typename Operation>
void RecordInsertion(TExtStringGrid& Grid, int At, Operation operation, std::vector<int> Nodes = {})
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
    undo->RegisterRowsInserted(At, Grid.RowCount() - before, PlaceOf(Grid, At, std::move(Nodes)));
}

// Registers the cells of the rows as emptied, texts and property objects: each object leaves
// its cell for the record, the texts stay for the caller to remove or empty.
void RegisterRowsEmptied(TExtStringGrid& Grid, TExtGridUndoRedo& Undo, int ARow, int Count)
{
    const int cols = Grid.TotalColCount();
    for (int r = ARow; r < ARow + Count; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string text = Grid.GetGridCell(c, r);
            if (Grid.HasCellProperties(c, r)) {
                Undo.RegisterCellStateChange(c, r, text, "", TUndoCellState::ForClearing(Grid, c, r));
            } else if (!text.empty()) {
                Undo.RegisterChange(c, r, text, "");
            }
        }
}

// The nodes a row inserted at ARow joins: those holding the row above it, but a contracted
// node right above (the row goes in below its hidden children, not among them).
std::vector<int> NodesAbove(TExtStringGrid& Grid, int ARow)
{
    if (ARow - 1 < Grid.FixedRows()) return {};
    std::vector<int> nodes = NodesHolding(Grid, ARow - 1);
    if (!nodes.empty() && nodes.front() == ARow - 1 && Grid.GetNodeState(ARow - 1)) nodes.erase(nodes.begin());
    return nodes;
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

void AppendNormalRowsRecorded(TExtStringGrid& Grid, int Count)
{
    if (Count <= 0) return;
    if (FooterRowCount(Grid) == 0) {
        for (int n = 0; n < Count; ++n) AddRowRecorded(Grid);
        return;
    }
    InsertRowsRecorded(Grid, NormalRowsEnd(Grid), Count);
}

int AppendNormalRowRecorded(TExtStringGrid& Grid)
{
    const int at = NormalRowsEnd(Grid);
    AppendNormalRowsRecorded(Grid, 1);
    return at;
}

bool RecordRowOpens(TExtStringGrid& Grid, int ARow)
{
    if (ARow < Grid.FixedRows() || ARow > NormalRowsEnd(Grid)) return false;
    // A grouped grid's records stand inside groups: a row above every group or below a
    // group's summary would belong to none.
    if (Grid.GroupColumn() > 0 && NodesAbove(Grid, ARow).empty()) return false;
    return true;
}

int InsertRecordRowRecorded(TExtStringGrid& Grid, int ARow, bool BelowRowAbove)
{
    return InsertRecordRowsRecorded(Grid, ARow, 1, BelowRowAbove);
}

int InsertRecordRowsRecorded(TExtStringGrid& Grid, int ARow, int Count, bool BelowRowAbove)
{
    std::vector<int> nodes = NodesAbove(Grid, ARow);
    const int hiddenAbove = BelowRowAbove ? 0 : -1;
    RecordInsertion(
        Grid, ARow,
        [&] {
            InsertRowsAmongHidden(Grid, ARow, Count, hiddenAbove);
            UpdateNodeSpans(Grid, nodes, Count);
        },
        nodes);
    return ARow;
}

bool RecordRowRemovable(TExtStringGrid& Grid, int ARow)
{
    if (ARow < Grid.FixedRows() || ARow >= NormalRowsEnd(Grid)) return false;
    return !Grid.IsNode(ARow) && !Grid.IsSummary(ARow);
}

void RemoveRecordRowRecorded(TExtStringGrid& Grid, int ARow)
{
    if (!RecordRowRemovable(Grid, ARow)) return;
    const std::vector<int> nodes = NodesHolding(Grid, ARow);
    if (NormalRowsEnd(Grid) - Grid.FixedRows() == 1 && !Grid.FixedRowAlways()) {
        // The only record is emptied, not removed: the grid keeps a row to type into.
        TExtGridUndoRedo* undo = RecordingUndo(Grid);
        if (undo == nullptr) {
            Grid.ClearRows(ARow, 1);
            return;
        }
        const TUndoGroup step(undo);
        RegisterRowsEmptied(Grid, *undo, ARow, 1);
        for (int c = 0; c < Grid.TotalColCount(); ++c) Grid.SetGridCell(c, ARow, "");
        Grid.CellsChanged(rtl::TRect{0, ARow, Grid.ColCount() - 1, ARow});
        return;
    }
    RemoveRowsRecorded(Grid, ARow, 1, nodes);
}

void RemoveRecordRowsRecorded(TExtStringGrid& Grid, const std::vector<int>& Rows)
{
    const TUndoGroup step(RecordingUndo(Grid));
    const bool plain = Grid.NumHiddenRows() == 0 && !Grid.HasNodes();
    // From the bottom up, a run of adjacent rows at a time where no hidden row or node lies
    // between them: the rows above a removal keep their places.
    for (std::size_t end = Rows.size(); end > 0;) {
        std::size_t begin = end - 1;
        if (!RecordRowRemovable(Grid, Rows[begin])) {
            end = begin;
            continue;
        }
        if (plain)
            while (begin > 0 && Rows[begin - 1] + 1 == Rows[begin] && RecordRowRemovable(Grid, Rows[begin - 1]))
                --begin;
        const int first = Rows[begin];
        const int count = static_cast<int>(end - begin);
        // Taking every record leaves the grid a row to type into where its fixed rows need
        // not stay alone, as the Delete key does: the last record is emptied, not removed.
        if (count == NormalRowsEnd(Grid) - Grid.FixedRows() && !Grid.FixedRowAlways()) {
            if (count > 1) RemoveRowsRecorded(Grid, first + 1, count - 1, NodesHolding(Grid, first + 1));
            RemoveRecordRowRecorded(Grid, first);
        } else {
            RemoveRowsRecorded(Grid, first, count, NodesHolding(Grid, first));
        }
        end = begin;
    }
}

void MoveRowRecorded(TExtStringGrid& Grid, int From, int To)
{
    TExtGridUndoRedo* undo = RecordingUndo(Grid);
    {
        const TRecordedRows recorded(undo);
        MoveDisplayedRow(Grid, From, To);
    }
    if (undo != nullptr) undo->RegisterRowMoved(From, To);
}

void RemoveRowsRecorded(TExtStringGrid& Grid, int ARow, int Count, const std::vector<int>& Nodes)
{
    TExtGridUndoRedo* undo = RecordingUndo(Grid);
    if (undo == nullptr || ARow < 0 || ARow >= Grid.RowCount() || Count < 1) {
        Grid.DoRemoveRows(ARow, Count);
        UpdateNodeSpans(Grid, Nodes, -std::max(Count, 0));
        return;
    }
    Count = std::min(Count, Grid.RowCount() - ARow);
    // Undo inserts the rows as one block: rows with hidden rows between them would come back
    // with those rows moved below them, so such a removal ends the record instead.
    if (Grid.NumHiddenRows() > 0 && Grid.RealRowIndex(ARow + Count - 1) - Grid.RealRowIndex(ARow) != Count - 1) {
        undo->RowOrderChanged(ARow);
        Grid.DoRemoveRows(ARow, Count);
        UpdateNodeSpans(Grid, Nodes, -Count);
        return;
    }
    std::unique_ptr<TUndoRowsPlace> place = PlaceOf(Grid, ARow, Nodes);
    const TUndoGroup step(undo);
    RegisterRowsEmptied(Grid, *undo, ARow, Count);
    {
        const TRecordedRows recorded(undo);
        Grid.DoRemoveRows(ARow, Count);
        UpdateNodeSpans(Grid, Nodes, -Count);
    }
    undo->RegisterRowsRemoved(ARow, Count, std::move(place));
}

}  // namespace grid
