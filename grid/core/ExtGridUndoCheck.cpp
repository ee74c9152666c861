// Checking an undo or redo step against the cells it will write before it writes any.
#include "grid/core/ExtGridUndoCheck.h"

#include <string>
#include <utility>
#include <vector>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGridUndoRedo.h"

namespace grid {

TUndoStepCheck::TUndoStepCheck(TBaseGrid& Grid, bool Undo)
    : FGrid(Grid), FUndo(Undo), FRowCount(Grid.RowCount()), FFirstCol(Grid.FixedCols()), FColCount(Grid.TotalColCount())
{
}

bool TUndoStepCheck::Accepts(const TUndoRedoItem& Item)
{
    if (Item.IsMarker()) return true;
    if (Item.RowsChange() == urRowMoved) {
        const int from = FUndo ? Item.MovedTo() : Item.Row();
        const int to = FUndo ? Item.Row() : Item.MovedTo();
        if (from < 0 || to < 0 || from >= FRowCount || to >= FRowCount) return false;
        // A moved row is its cells taken out and put back elsewhere, as the check counts it;
        // the texts the walk wrote into it go along, so a later change of the step finds
        // there what the earlier ones left.
        const int row = GridRow(from);
        std::vector<std::pair<int, std::string>> carried = WrittenInRow(from);
        RemoveRows(from, 1);
        InsertRows(to, 1);
        FShifts.back().MovedFrom = row;
        for (auto& [col, text] : carried) FWritten[{to, col}] = std::move(text);
        return true;
    }
    if (Item.RowsChange() != urNone) {
        const int at = Item.Row();
        const int count = Item.RowsCount();
        // Undo takes inserted rows out and removed rows back in; Redo the other way round.
        const bool removes = (Item.RowsChange() == urRowsInserted) == FUndo;
        if (removes) {
            if (!RowsEmpty(at, count)) return false;
            RemoveRows(at, count);
        } else {
            if (at < 0 || at > FRowCount) return false;
            InsertRows(at, count);
        }
        return true;
    }
    // A check box goes back and forth by its state, which its text does not show.
    if (Item.CheckBoxChange()) return true;
    const std::string& left = FUndo ? Item.Value() : Item.OrigValue();
    // A change that also exchanges the cell's property object (its merge among them)
    // writes where that object says; one of the text alone must find its own cell.
    if (!CellHolds(Item.Col(), Item.Row(), left, Item.CellState() == nullptr)) return false;
    if (FKeepWritten) FWritten[{Item.Row(), Item.Col()}] = FUndo ? Item.OrigValue() : Item.Value();
    return true;
}

// The stored text is compared, and the shown one where an event shows the cell otherwise
// (the text a change replaced is recorded as shown).
bool TUndoStepCheck::CellHolds(int ACol, int ARow, const std::string& Text, bool OwnCell) const
{
    const auto written = FWritten.find({ARow, ACol});
    if (written != FWritten.end()) return written->second == Text;
    const int row = GridRow(ARow);
    if (row < 0) return Text.empty();
    if (OwnCell) {
        const rtl::TPoint base = FGrid.BaseCell(ACol, row);
        if (base.X != ACol || base.Y != row) return false;
    }
    return FGrid.GetGridCell(ACol, row) == Text || FGrid.GetCellEx(ACol, row) == Text;
}

// Rows taken out must hold nothing in their normal columns any more: what the step put
// there is undone before, so anything else came later and would be lost.
bool TUndoStepCheck::RowsEmpty(int ARow, int Count) const
{
    if (ARow < 0 || Count < 0 || ARow + Count > FRowCount) return false;
    for (int r = ARow; r < ARow + Count; ++r)
        for (int c = FFirstCol; c < FColCount; ++c)
            if (!CellHolds(c, r, std::string(), false)) return false;
    return true;
}

int TUndoStepCheck::GridRow(int ARow) const
{
    int row = ARow;
    for (auto it = FShifts.rbegin(); it != FShifts.rend(); ++it) {
        if (!it->Inserted) {
            if (row >= it->At) row += it->Count;
        } else if (row >= it->At + it->Count) {
            row -= it->Count;
        } else if (row >= it->At) {
            return it->MovedFrom;
        }
    }
    return row;
}

void TUndoStepCheck::ShiftWritten(int From, int Delta)
{
    std::vector<std::pair<std::pair<int, int>, std::string>> moved;
    for (auto it = FWritten.lower_bound({From, -1}); it != FWritten.end();) {
        moved.emplace_back(std::make_pair(it->first.first + Delta, it->first.second), std::move(it->second));
        it = FWritten.erase(it);
    }
    for (auto& m : moved) FWritten[m.first] = std::move(m.second);
}

std::vector<std::pair<int, std::string>> TUndoStepCheck::WrittenInRow(int ARow) const
{
    std::vector<std::pair<int, std::string>> texts;
    for (auto it = FWritten.lower_bound({ARow, -1}); it != FWritten.end() && it->first.first == ARow; ++it)
        texts.emplace_back(it->first.second, it->second);
    return texts;
}

void TUndoStepCheck::InsertRows(int ARow, int Count)
{
    ShiftWritten(ARow, Count);
    FRowCount += Count;
    FShifts.push_back({true, ARow, Count});
}

void TUndoStepCheck::RemoveRows(int ARow, int Count)
{
    FWritten.erase(FWritten.lower_bound({ARow, -1}), FWritten.lower_bound({ARow + Count, -1}));
    ShiftWritten(ARow + Count, -Count);
    FRowCount -= Count;
    FShifts.push_back({false, ARow, Count});
}

}  // namespace grid
