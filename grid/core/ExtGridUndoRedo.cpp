// Cell-edit undo and redo: recording changes and sequences, replaying them on the grid.
#include "grid/core/ExtGridUndoRedo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridRowPlace.h"
#include "grid/core/ExtGridUndoCheck.h"
#include "grid/core/GridCellsChanging.h"

namespace grid {

namespace {

constexpr rtl::TRect NoNamedCells{0, 0, -1, -1};
// No cell to make current: the step wrote nothing.
constexpr rtl::TPoint NoCell{-1, -1};

bool HasCell(const rtl::TRect& r) { return r.Left <= r.Right && r.Top <= r.Bottom; }

bool Overlap(const rtl::TRect& a, const rtl::TRect& b)
{
    return HasCell(a) && HasCell(b) && a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

void Include(rtl::TRect& r, int col, int row)
{
    if (!HasCell(r)) {
        r = rtl::TRect{col, row, col, row};
        return;
    }
    r.Left = std::min(r.Left, col);
    r.Top = std::min(r.Top, row);
    r.Right = std::max(r.Right, col);
    r.Bottom = std::max(r.Bottom, row);
}

}  // namespace

TUndoRedoItem& TUndoRedoCollection::Items(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= FCount) throw std::out_of_range("TUndoRedoCollection::Items");
    return Slot(FFirst + static_cast<std::size_t>(index));
}

TUndoRedoItem& TUndoRedoCollection::Add()
{
    const std::size_t at = FFirst + FCount;
    if (at / BlockItems >= FBlocks.size()) FBlocks.push_back(std::unique_ptr<TSlot[]>(new TSlot[BlockItems]));
    auto* item = new (FBlocks[at / BlockItems][at % BlockItems].Bytes) TUndoRedoItem();
    ++FCount;
    return *item;
}

// The oldest item's slot is freed in place: the items after it keep theirs.
void TUndoRedoCollection::DeleteFirst()
{
    if (FCount == 0) return;
    Slot(FFirst).~TUndoRedoItem();
    ++FFirst;
    --FCount;
    if (FFirst == BlockItems) {
        FBlocks.erase(FBlocks.begin());
        FFirst = 0;
    }
    if (FCount == 0) Clear();
}

void TUndoRedoCollection::Truncate(int index)
{
    const std::size_t keep = static_cast<std::size_t>(std::max(index, 0));
    while (FCount > keep) Slot(FFirst + --FCount).~TUndoRedoItem();
    // Blocks past the last item's are given back.
    const std::size_t used = FCount == 0 ? 0 : (FFirst + FCount - 1) / BlockItems + 1;
    if (FBlocks.size() > used + 1) FBlocks.resize(used + 1);
}

void TUndoRedoCollection::Clear()
{
    Truncate(0);
    FBlocks.clear();
    FFirst = 0;
}

TExtGridUndoRedo::TExtGridUndoRedo(rtl::TComponent* AOwner)
    : rtl::TComponent(AOwner), FItems(std::make_unique<TUndoRedoCollection>())
{
}

TExtGridUndoRedo::~TExtGridUndoRedo() = default;

void TExtGridUndoRedo::SetGrid(TBaseGrid* AGrid)
{
    if (FGrid == AGrid) return;
    if (FGrid != nullptr) RemoveFreeNotification(FGrid);
    FGrid = AGrid;
    if (FGrid != nullptr) FGrid->FreeNotification(this);
}

void TExtGridUndoRedo::Notification(rtl::TComponent* AComponent, rtl::TOperation Operation)
{
    rtl::TComponent::Notification(AComponent, Operation);
    if (Operation == rtl::opRemove && FGrid != nullptr && AComponent == static_cast<rtl::TComponent*>(FGrid))
        FGrid = nullptr;
}

// A linear history: whatever is recorded after an undo replaces the undone items, so a
// later Undo cannot walk back into them and write their old texts over newer edits.
TUndoRedoItem& TExtGridUndoRedo::Append()
{
    if (FLevel < FItems->Count()) {
        FItems->Truncate(FLevel);
        RecountNamedBounds();
    }
    TUndoRedoItem& item = FItems->Add();
    FLevel = FItems->Count();
    return item;
}

// A group's start marker goes in with its first change, so that a group that registers
// nothing leaves no step behind.
void TExtGridUndoRedo::StartPendingGroup()
{
    if (FGroupDepth == 0 || FGroupStarted) return;
    FGroupStarted = true;
    StartSequence();
}

TUndoRedoItem& TExtGridUndoRedo::AppendChange(int ACol, int ARow, const std::string& OldValue,
                                              const std::string& NewValue)
{
    if (FLevel < FItems->Count()) {
        FItems->Truncate(FLevel);
        RecountNamedBounds();
        FOpenInsert = -1;
    }
    if (FMaxLevel > 0 && FItems->Count() >= FMaxLevel) FOpenInsert = -1;
    if (FMaxLevel > 0) {
        // Evicting the oldest until there is room keeps the record within MaxLevel even
        // when the limit was lowered after recording.
        while (FItems->Count() >= FMaxLevel && FItems->Count() > 0) FItems->DeleteFirst();
        FLevel = FItems->Count();
    }
    TUndoRedoItem& item = Append();
    item.SetCol(ACol);
    item.SetRow(ARow);
    item.SetValue(NewValue);
    item.SetOrigValue(OldValue);
    Include(FNamedBounds, ACol, ARow);
    CloseOpenInsertAbove(ARow);
    return item;
}

void TExtGridUndoRedo::CloseOpenInsertAbove(int ARow)
{
    if (FOpenInsert >= 0 && ARow >= FItems->Items(FOpenInsert).Row() + FItems->Items(FOpenInsert).RowsCount())
        FOpenInsert = -1;
}

// A group's changes of text alone, cell after cell row by row (a paste, a cleared block),
// gather in one block item instead of an item each. A record with a MaxLevel keeps an item
// per change, since the limit counts them.
bool TExtGridUndoRedo::JoinBlock(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue)
{
    if (FGroupDepth == 0 || FMaxLevel > 0 || FLevel == 0 || FLevel != FItems->Count()) return false;
    TUndoRedoItem& last = FItems->Items(FLevel - 1);
    if (last.IsMarker() || last.RowsChange() != urNone || last.CheckBoxChange() || last.CellState() != nullptr)
        return false;
    TUndoCellBlock* block = last.Block();
    if (block == nullptr) {
        const bool next =
            (ARow == last.Row() && ACol == last.Col() + 1) || (ARow == last.Row() + 1 && ACol == last.Col());
        if (!next) return false;
        auto made = std::make_unique<TUndoCellBlock>(last.Col(), last.Row());
        if (!made->Takes(last.OrigValue().size(), last.Value().size())) return false;
        made->Add(last.Row(), last.OrigValue(), last.Value());
        last.SetOrigValue(std::string());
        last.SetValue(std::string());
        last.SetBlock(std::move(made));
        block = last.Block();
    }
    if (!block->Continues(ACol, ARow) || !block->Takes(OldValue.size(), NewValue.size())) return false;
    block->Add(ARow, OldValue, NewValue);
    Include(FNamedBounds, ACol, ARow);
    CloseOpenInsertAbove(ARow);
    return true;
}

void TExtGridUndoRedo::RegisterChange(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue)
{
    StartPendingGroup();
    if (JoinBlock(ACol, ARow, OldValue, NewValue)) return;
    AppendChange(ACol, ARow, OldValue, NewValue);
}

void TExtGridUndoRedo::RegisterCheckBoxChange(int ACol, int ARow, ui::TCheckBoxState OldState,
                                              ui::TCheckBoxState NewState, const std::string& OldValue,
                                              const std::string& NewValue)
{
    StartPendingGroup();
    AppendChange(ACol, ARow, OldValue, NewValue).SetCheckBoxStates(OldState, NewState);
}

void TExtGridUndoRedo::RegisterCellStateChange(int ACol, int ARow, const std::string& OldValue,
                                               const std::string& NewValue, std::unique_ptr<TUndoCellState> State)
{
    StartPendingGroup();
    AppendChange(ACol, ARow, OldValue, NewValue).SetCellState(std::move(State));
}

void TExtGridUndoRedo::RegisterRowsInserted(int ARow, int Count, std::unique_ptr<TUndoRowsPlace> Place)
{
    if (Count <= 0) return;
    StartPendingGroup();
    if (FOpenInsert >= 0 && FOpenInsert < FLevel && FLevel == FItems->Count()) {
        TUndoRedoItem& open = FItems->Items(FOpenInsert);
        if (open.Row() + open.RowsCount() == ARow) {
            open.SetRowsChange(urRowsInserted, open.RowsCount() + Count);
            Include(FNamedBounds, 0, ARow + Count - 1);
            return;
        }
    }
    TUndoRedoItem& item = AppendChange(0, ARow, "", "");
    item.SetRowsChange(urRowsInserted, Count);
    item.SetRowsPlace(std::move(Place));
    Include(FNamedBounds, 0, ARow + Count - 1);
    // Only rows inserted within a group join later ones: each step of its own stays one.
    FOpenInsert = FGroupDepth > 0 ? FItems->Count() - 1 : -1;
}

void TExtGridUndoRedo::RegisterRowsRemoved(int ARow, int Count, std::unique_ptr<TUndoRowsPlace> Place)
{
    if (Count <= 0) return;
    StartPendingGroup();
    TUndoRedoItem& item = AppendChange(0, ARow, "", "");
    item.SetRowsChange(urRowsRemoved, Count);
    item.SetRowsPlace(std::move(Place));
    Include(FNamedBounds, 0, ARow + Count - 1);
    FOpenInsert = -1;
}

void TExtGridUndoRedo::RegisterRowMoved(int From, int To)
{
    if (From == To) return;
    StartPendingGroup();
    TUndoRedoItem& item = AppendChange(0, From, "", "");
    item.SetRowsChange(urRowMoved, 1);
    auto place = std::make_unique<TUndoRowsPlace>();
    place->MovedTo = To;
    item.SetRowsPlace(std::move(place));
    Include(FNamedBounds, 0, To);
    FOpenInsert = -1;
}

void TExtGridUndoRedo::AppendMarker(bool start)
{
    FOpenInsert = -1;
    TUndoRedoItem& item = Append();
    item.SetSequenceStart(start);
    item.SetSequenceStop(!start);
}

void TExtGridUndoRedo::StartSequence() { AppendMarker(true); }

void TExtGridUndoRedo::StopSequence() { AppendMarker(false); }

void TExtGridUndoRedo::BeginGroup() { ++FGroupDepth; }

void TExtGridUndoRedo::EndGroup()
{
    if (FGroupDepth == 0 || --FGroupDepth > 0) return;
    if (!FGroupStarted) return;
    FGroupStarted = false;
    StopSequence();
}

void TExtGridUndoRedo::RowOrderChanged(int FirstRow)
{
    if (FRecordedRows > 0) return;
    if (HasCell(FNamedBounds) && FNamedBounds.Bottom >= FirstRow) Reset();
}

void TExtGridUndoRedo::ColumnOrderChanged(int FirstCol)
{
    if (HasCell(FNamedBounds) && FNamedBounds.Right >= FirstCol) Reset();
}

void TExtGridUndoRedo::CellsReplaced(const rtl::TRect& Cells)
{
    if (Overlap(FNamedBounds, Cells) && NamesCellIn(Cells)) Reset();
}

bool TExtGridUndoRedo::NamesCellIn(const rtl::TRect& Cells) const
{
    for (int i = 0; i < FItems->Count(); ++i) {
        const TUndoRedoItem& item = FItems->Items(i);
        if (item.IsMarker()) continue;
        // A change of rows names its rows in every column.
        if (item.RowsChange() == urRowMoved) {
            const int top = std::min(item.Row(), item.MovedTo());
            if (top <= Cells.Bottom && std::max(item.Row(), item.MovedTo()) >= Cells.Top) return true;
            continue;
        }
        if (item.RowsChange() != urNone) {
            if (item.Row() <= Cells.Bottom && item.Row() + item.RowsCount() - 1 >= Cells.Top) return true;
            continue;
        }
        if (item.Block() != nullptr) {
            if (item.Block()->NamesCellIn(Cells)) return true;
            continue;
        }
        if (item.Col() >= Cells.Left && item.Col() <= Cells.Right && item.Row() >= Cells.Top &&
            item.Row() <= Cells.Bottom)
            return true;
    }
    return false;
}

// Undone changes stay in the bounds until they are discarded: Redo would write them.
void TExtGridUndoRedo::RecountNamedBounds()
{
    FNamedBounds = NoNamedCells;
    for (int i = 0; i < FItems->Count(); ++i) {
        const TUndoRedoItem& item = FItems->Items(i);
        if (item.IsMarker()) continue;
        Include(FNamedBounds, item.Col(), item.Row());
        if (item.Block() != nullptr) {
            const rtl::TRect bounds = item.Block()->Bounds();
            Include(FNamedBounds, bounds.Right, bounds.Bottom);
        }
        if (item.RowsChange() == urRowMoved) Include(FNamedBounds, 0, item.MovedTo());
        else if (item.RowsChange() != urNone) Include(FNamedBounds, 0, item.Row() + item.RowsCount() - 1);
    }
}

// Items name the column the cell is stored at, which is its displayed column (a hidden
// column's cells lie beyond ColCount and cannot be made current). A fixed cell (the header
// holding a check-all box) is never made current.
void TExtGridUndoRedo::MakeCurrent(int col, int row)
{
    if (col >= FGrid->FixedCols() && col < FGrid->ColCount()) FGrid->SetCol(col);
    if (row >= FGrid->FixedRows() && row < FGrid->RowCount()) FGrid->SetRow(row);
}

// The item's fields are read before the event: a handler may change the record. One that
// ends it (by sorting, say) leaves the step unwritten, since its row may name another
// record by then.
rtl::TPoint TExtGridUndoRedo::ApplyStep(const TUndoRedoItem& item, bool undo, bool viaCheckBox)
{
    if (item.RowsChange() != urNone) return ApplyRowsStep(item, undo);
    if (item.Block() != nullptr) return ApplyBlockStep(*item.Block(), undo, viaCheckBox);
    const int col = item.Col();
    const int row = item.Row();
    const std::string text = undo ? item.OrigValue() : item.Value();
    const bool checkBoxChange = item.CheckBoxChange();
    const ui::TCheckBoxState state = undo ? item.OrigState() : item.State();
    TUndoCellState* const cellState = item.CellState();
    const unsigned generation = FGeneration;
    const TExtGridUndoRedoEvent& event = undo ? OnUndo : OnRedo;
    if (event) event(this, FGrid, col, row, FGrid->GetCellEx(col, row), text);
    if (generation != FGeneration || FGrid == nullptr) return NoCell;
    // A cell's other state goes back before its text and forward after it, the reverse of
    // the order it was changed in (a merge decides where a text is written).
    if (cellState != nullptr && undo) cellState->Exchange(*FGrid, col, row);
    // A check box's change takes the box back or forward to its recorded state (a tri-state
    // box's grayed state too), within a sequence as well as alone.
    if (checkBoxChange) FGrid->RestoreCheckBoxState(col, row, state);
    else if (viaCheckBox && FGrid->CellHasCheckBox(col, row)) FGrid->SetCheckBoxValue(col, row, text);
    else if (cellState != nullptr && cellState->HoldsOwnText()) {
        FGrid->SetGridCell(col, row, text);
        FGrid->RepaintCell(col, row);
    } else FGrid->SetCellEx(col, row, text);
    if (cellState != nullptr && !undo) cellState->Exchange(*FGrid, col, row);
    return rtl::TPoint{col, row};
}

// Each cell as ApplyStep writes a change of text alone. A handler that ends the record frees
// the block: the walk stops there, at the last cell written.
rtl::TPoint TExtGridUndoRedo::ApplyBlockStep(const TUndoCellBlock& block, bool undo, bool viaCheckBox)
{
    const unsigned generation = FGeneration;
    const TExtGridUndoRedoEvent& event = undo ? OnUndo : OnRedo;
    const int count = block.Count();
    rtl::TPoint written = NoCell;
    std::string text;
    for (int k = 0; k < count; ++k) {
        const int i = undo ? count - 1 - k : k;
        const rtl::TPoint cell = block.CellAt(i);
        text.assign(undo ? block.OldText(i) : block.NewText(i));
        if (event) event(this, FGrid, cell.X, cell.Y, FGrid->GetCellEx(cell.X, cell.Y), text);
        if (generation != FGeneration || FGrid == nullptr) return written;
        if (viaCheckBox && FGrid->CellHasCheckBox(cell.X, cell.Y)) FGrid->SetCheckBoxValue(cell.X, cell.Y, text);
        else FGrid->SetCellEx(cell.X, cell.Y, text);
        written = cell;
    }
    return written;
}

// Rows come and go through the string grid's own row operations, which take the rows'
// property objects, heights and books along. Under a filter the displayed rows go as they
// stand: RemoveRows would take the filter off and put it on again, which hides rows written
// since it was put on, rows the record names.
rtl::TPoint TExtGridUndoRedo::ApplyRowsStep(const TUndoRedoItem& item, bool undo)
{
    auto* grid = dynamic_cast<TExtStringGrid*>(FGrid);
    if (grid == nullptr) return NoCell;
    const TRecordedRows replayed(this);
    if (item.RowsChange() == urRowMoved) {
        const int from = undo ? item.MovedTo() : item.Row();
        const int to = undo ? item.Row() : item.MovedTo();
        MoveDisplayedRow(*grid, from, to);
        return rtl::TPoint{FGrid->Col(), to};
    }
    const TUndoRowsPlace* place = item.RowsPlace();
    const int count = item.RowsCount();
    if ((item.RowsChange() == urRowsInserted) == undo) {
        if (grid->FilterActive()) grid->DoRemoveRows(item.Row(), count);
        else grid->RemoveRows(item.Row(), count);
        if (place != nullptr) UpdateNodeSpans(*grid, place->NodeHeaders, -count);
    } else {
        InsertRowsAmongHidden(*grid, item.Row(), count, place != nullptr ? place->HiddenAbove : -1);
        if (place != nullptr) UpdateNodeSpans(*grid, place->NodeHeaders, count);
    }
    return rtl::TPoint{FGrid->Col(), std::min(item.Row(), FGrid->RowCount() - 1)};
}

// A step of many changes writes its cells under one update lock and moves the current cell
// once, to the cell its last change names: one repaint for the step, not one per cell.
void TExtGridUndoRedo::ApplySequence(bool undo)
{
    const unsigned generation = FGeneration;
    auto* grid = dynamic_cast<TExtStringGrid*>(FGrid);
    rtl::TPoint current = NoCell;
    if (grid != nullptr) grid->BeginUpdate();
    try {
        while (generation == FGeneration && (undo ? FLevel > 0 : FLevel < FItems->Count())) {
            const TUndoRedoItem& item = FItems->Items(undo ? FLevel - 1 : FLevel);
            FLevel += undo ? -1 : 1;
            if (undo ? item.SequenceStart() : item.SequenceStop()) break;
            if (item.IsMarker()) continue;
            const rtl::TPoint cell = ApplyStep(item, undo, false);
            if (cell.X >= 0) current = cell;
        }
    } catch (...) {
        if (grid != nullptr && FGrid == grid) grid->EndUpdate();
        throw;
    }
    if (FGrid == nullptr) return;
    if (grid != nullptr && FGrid == grid) grid->EndUpdate();
    if (current.X >= 0) MakeCurrent(current.X, current.Y);
    FGrid->Invalidate();
}

// Whether the changes First .. Last - 1 change no rows and name each cell once: each then
// finds what it left in the grid itself, and the check keeps no record of the texts it passed.
// A block names each of its cells once; a few blocks are compared with each other and with
// the single changes, many are taken cell by cell.
bool TExtGridUndoRedo::NamesEachCellOnce(int First, int Last) const
{
    const auto key = [](int col, int row) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32 | static_cast<std::uint32_t>(col);
    };
    std::vector<std::uint64_t> cells;
    std::vector<const TUndoCellBlock*> blocks;
    for (int i = First; i < Last; ++i) {
        const TUndoRedoItem& item = FItems->Items(i);
        if (item.IsMarker()) continue;
        if (item.RowsChange() != urNone) return false;
        if (item.Block() != nullptr) blocks.push_back(item.Block());
        else cells.push_back(key(item.Col(), item.Row()));
    }
    constexpr std::size_t FewBlocks = 16;
    if (blocks.size() > FewBlocks) {
        for (const TUndoCellBlock* block : blocks)
            for (int i = 0; i < block->Count(); ++i) {
                const rtl::TPoint cell = block->CellAt(i);
                cells.push_back(key(cell.X, cell.Y));
            }
        blocks.clear();
    }
    std::sort(cells.begin(), cells.end());
    if (std::adjacent_find(cells.begin(), cells.end()) != cells.end()) return false;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (std::size_t other = b + 1; other < blocks.size(); ++other)
            if (blocks[b]->Overlaps(*blocks[other])) return false;
        for (const std::uint64_t cell : cells)
            if (blocks[b]->IndexOf(static_cast<int>(cell & 0xffffffffu), static_cast<int>(cell >> 32)) >= 0)
                return false;
    }
    return true;
}

bool TExtGridUndoRedo::StepStillApplies(int First, int Last, bool undo) const
{
    TUndoStepCheck check(*FGrid, undo);
    // A step of many changes that names each cell once (a paste over data) is checked cell by
    // cell against the grid, without a map of every text it passed.
    constexpr int ManyChanges = 64;
    if (Last - First > ManyChanges && NamesEachCellOnce(First, Last)) check.NamesEachCellOnce();
    if (undo) {
        for (int i = Last - 1; i >= First; --i)
            if (!check.Accepts(FItems->Items(i))) return false;
        return true;
    }
    for (int i = First; i < Last; ++i)
        if (!check.Accepts(FItems->Items(i))) return false;
    return true;
}

void TExtGridUndoRedo::RefuseStep()
{
    Reset();
    if (FGrid != nullptr) FGrid->Invalidate();
}

void TExtGridUndoRedo::Undo()
{
    if (FGrid == nullptr || FLevel <= 0 || FLevel > FItems->Count()) return;
    const TUndoRedoItem& target = FItems->Items(FLevel - 1);
    if (target.SequenceStop()) {
        int first = FLevel - 1;
        while (first > 0 && !FItems->Items(first - 1).SequenceStart()) --first;
        if (!StepStillApplies(first, FLevel - 1, true)) return RefuseStep();
    } else if (!target.SequenceStart() && !StepStillApplies(FLevel - 1, FLevel, true)) {
        return RefuseStep();
    }
    --FLevel;
    if (target.SequenceStop()) {
        // The whole sequence back to its start marker (or to the start of the record when
        // the marker was evicted).
        ApplySequence(true);
        return;
    }
    // A start marker with no change after it is stepped over without writing any cell
    // (its -1 coordinates name no cell).
    if (target.SequenceStart()) return;
    const int row = target.Row();
    const rtl::TPoint cell = ApplyStep(target, true, true);
    if (FGrid == nullptr) return;
    if (cell.X >= 0) MakeCurrent(cell.X, cell.Y);
    FGrid->RepaintCell(FGrid->Col(), row);
}

void TExtGridUndoRedo::Redo()
{
    if (FGrid == nullptr || FLevel < 0 || FLevel >= FItems->Count()) return;
    const TUndoRedoItem& target = FItems->Items(FLevel);
    if (target.SequenceStart()) {
        int last = FLevel + 1;
        while (last < FItems->Count() && !FItems->Items(last).SequenceStop()) ++last;
        if (!StepStillApplies(FLevel + 1, last, false)) return RefuseStep();
    } else if (!target.SequenceStop() && !StepStillApplies(FLevel, FLevel + 1, false)) {
        return RefuseStep();
    }
    ++FLevel;
    if (target.SequenceStart()) {
        // Every change up to the stop marker, or to the end of the record for a sequence
        // not yet closed (its last change is written too).
        ApplySequence(false);
        return;
    }
    // A stop marker with no change before it is stepped over without writing any cell.
    if (target.SequenceStop()) return;
    // A single change is redone the way it is undone: a check box takes its state through
    // the check-box setter, so the box shows checked and its cell text stays as it was.
    const rtl::TPoint cell = ApplyStep(target, false, true);
    if (FGrid == nullptr) return;
    if (cell.X >= 0) MakeCurrent(cell.X, cell.Y);
    FGrid->RepaintCell(FGrid->Col(), FGrid->Row());
}

// Emptying the record also closes a group's sequence: the group's next change opens a new
// one in the record that starts here.
void TExtGridUndoRedo::Reset()
{
    FItems->Clear();
    FLevel = 0;
    FGroupStarted = false;
    FNamedBounds = NoNamedCells;
    FOpenInsert = -1;
    ++FGeneration;
}

// Every operation that moves rows or columns or replaces cells passes one of these three
// before it changes anything; an open editor closes there first (GridCellsChanging).
void TBaseGrid::RowOrderChanged(int FirstRow)
{
    if (EditorMode()) AnnounceCellsChanging(*this, ccCells);
    if (FUndoRedo != nullptr) FUndoRedo->RowOrderChanged(FirstRow);
}

void TBaseGrid::ColumnOrderChanged(int FirstCol)
{
    if (EditorMode()) AnnounceCellsChanging(*this, ccCells);
    if (FUndoRedo != nullptr) FUndoRedo->ColumnOrderChanged(FirstCol);
}

void TBaseGrid::CellsReplaced(const rtl::TRect& Cells)
{
    if (EditorMode()) AnnounceCellsChanging(*this, ccCells);
    if (FUndoRedo != nullptr) FUndoRedo->CellsReplaced(Cells);
}

void TBaseGrid::CellsReplaced()
{
    constexpr int last = std::numeric_limits<int>::max();
    CellsReplaced(rtl::TRect{0, 0, last, last});
}

// Linking from the grid's side also points the component at the grid, and each side
// hears of the other going away.
void TBaseGrid::SetUndoRedo(TExtGridUndoRedo* v)
{
    if (FUndoRedo == v) return;
    TExtGridUndoRedo* old = FUndoRedo;
    FUndoRedo = v;
    if (old != nullptr) {
        RemoveFreeNotification(old);
        if (old->Grid() == this) old->SetGrid(nullptr);
    }
    if (v != nullptr) {
        v->FreeNotification(this);
        v->SetGrid(this);
    }
}

}  // namespace grid
