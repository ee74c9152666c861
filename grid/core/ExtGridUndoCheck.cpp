// Checking an undo or redo step against the cells it will write before it writes any.
#include "grid/core/ExtGridUndoCheck.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGridUndoCellBlock.h"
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
    if (Item.Block() != nullptr) return AcceptsBlock(*Item.Block());
    // A check box goes back and forth by its state, which its text does not show.
    if (Item.CheckBoxChange()) return true;
    const std::string& left = FUndo ? Item.Value() : Item.OrigValue();
    // A change that also exchanges the cell's property object (its merge among them)
    // writes where that object says; one of the text alone must find its own cell.
    if (!CellHolds(Item.Col(), Item.Row(), left, Item.CellState() == nullptr)) return false;
    if (FKeepWritten) FWritten[{Item.Row(), Item.Col()}] = FUndo ? Item.OrigValue() : Item.Value();
    return true;
}

// The block's cells in the order they are written; the texts written before that the block
// covers give way to it.
bool TUndoStepCheck::AcceptsBlock(const TUndoCellBlock& Block)
{
    const int count = Block.Count();
    for (int k = 0; k < count; ++k) {
        const int i = FUndo ? count - 1 - k : k;
        const rtl::TPoint cell = Block.CellAt(i);
        if (!CellHolds(cell.X, cell.Y, FUndo ? Block.NewText(i) : Block.OldText(i), true)) return false;
    }
    if (!FKeepWritten) return true;
    // Every look-up asks each block kept, so beyond a few the cells go to the map one by one.
    constexpr std::size_t FewBlocks = 16;
    if (FWrittenBlocks.size() >= FewBlocks) {
        for (int i = 0; i < count; ++i) {
            const rtl::TPoint cell = Block.CellAt(i);
            FWritten[{cell.Y, cell.X}] = FUndo ? Block.OldText(i) : Block.NewText(i);
        }
        return true;
    }
    const rtl::TRect bounds = Block.Bounds();
    for (auto it = FWritten.lower_bound({bounds.Top, -1}); it != FWritten.end() && it->first.first <= bounds.Bottom;)
        it = Block.IndexOf(it->first.second, it->first.first) >= 0 ? FWritten.erase(it) : std::next(it);
    FWrittenBlocks.push_back({&Block, FShifts.size()});
    return true;
}

bool TUndoStepCheck::WrittenText(int ACol, int ARow, std::string_view& Text) const
{
    const auto written = FWritten.find({ARow, ACol});
    if (written != FWritten.end()) {
        Text = written->second;
        return true;
    }
    for (auto it = FWrittenBlocks.rbegin(); it != FWrittenBlocks.rend(); ++it) {
        const int row = RowAfterShifts(ARow, it->Shifts);
        const int index = row < 0 ? -1 : it->Block->IndexOf(ACol, row);
        if (index < 0) continue;
        Text = FUndo ? it->Block->OldText(index) : it->Block->NewText(index);
        return true;
    }
    return false;
}

// The stored text is compared, and the shown one where an event shows the cell otherwise
// (the text a change replaced is recorded as shown).
bool TUndoStepCheck::CellHolds(int ACol, int ARow, std::string_view Text, bool OwnCell) const
{
    if (std::string_view written; WrittenText(ACol, ARow, written)) return written == Text;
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
            if (!CellHolds(c, r, std::string_view(), false)) return false;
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

int TUndoStepCheck::RowAfterShifts(int ARow, std::size_t Since) const
{
    int row = ARow;
    for (std::size_t k = FShifts.size(); k > Since; --k) {
        const TRowShift& shift = FShifts[k - 1];
        if (!shift.Inserted) {
            if (row >= shift.At) row += shift.Count;
        } else if (row >= shift.At + shift.Count) {
            row -= shift.Count;
        } else if (row >= shift.At) {
            return -1;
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
