// Cell-edit undo and redo: a record of cell-text changes replayed on the linked grid.
#pragma once

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "grid/core/ExtGridUndoCellBlock.h"
#include "grid/core/ExtGridUndoCellState.h"
#include "grid/core/GridEvents.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Types.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

class TBaseGrid;

// What a change did to the rows themselves: none (a change of one cell), Count rows
// inserted at Row, Count rows removed from Row (the changes before it in its step
// emptied them, so Undo brings them back empty and those changes refill them), or the row
// at Row moved whole to MovedTo (texts, property objects and height with it).
enum TUndoRowsChange { urNone, urRowsInserted, urRowsRemoved, urRowMoved };

// Where the rows of a change of rows stand among rows the grid does not show, and the nodes
// the rows belong to, so that Undo and Redo put them back where they were.
struct TUndoRowsPlace {
    // The rows hidden (by HideRow, a filter or a contracted node) between the displayed row
    // above the changed rows and the first of them; -1 when not known (the rows go in below
    // every hidden row there, as InsertRows puts them).
    int HiddenAbove = -1;
    // The displayed rows of the nodes whose spans the rows count in (their headers stand
    // above the rows, so a change of the rows moves none of them).
    std::vector<int> NodeHeaders;
    // A moved row's displayed row after the move.
    int MovedTo = -1;
};

// One recorded change, or a sequence marker (Col and Row -1, empty texts), or a block of
// changes of many cells (Col and Row its first cell, the texts in the block).
class TUndoRedoItem : public rtl::TPersistent {
public:
    std::string ClassName() const override { return "TUndoRedoItem"; }
    int Row() const { return FRow; }
    void SetRow(int v) { FRow = v; }
    int Col() const { return FCol; }
    void SetCol(int v) { FCol = v; }
    // The text after the change.
    const std::string& Value() const { return FValue; }
    void SetValue(const std::string& v) { FValue = v; }
    // The text before the change.
    const std::string& OrigValue() const { return FOrigValue; }
    void SetOrigValue(const std::string& v) { FOrigValue = v; }
    bool SequenceStart() const { return FSequenceStart; }
    void SetSequenceStart(bool v) { FSequenceStart = v; }
    bool SequenceStop() const { return FSequenceStop; }
    void SetSequenceStop(bool v) { FSequenceStop = v; }
    bool IsMarker() const { return FSequenceStart || FSequenceStop; }
    TUndoRowsChange RowsChange() const { return FRowsChange; }
    int RowsCount() const { return FRowsCount; }
    void SetRowsChange(TUndoRowsChange Kind, int Count)
    {
        FRowsChange = Kind;
        FRowsCount = Count;
    }
    // A moved row's displayed row after the move.
    int MovedTo() const { return FRowsPlace != nullptr ? FRowsPlace->MovedTo : -1; }
    // The place of inserted, removed or moved rows; null when they stand among shown rows
    // alone (the place is kept apart: most changes are of one cell and need none).
    const TUndoRowsPlace* RowsPlace() const { return FRowsPlace.get(); }
    void SetRowsPlace(std::unique_ptr<TUndoRowsPlace> v) { FRowsPlace = std::move(v); }
    // A check box's change: the box goes back to OrigState and forward to State through the
    // grid's check box (the texts are the check texts of the two states). A tri-state box's
    // grayed state has no text of its own, so the states are kept beside them.
    bool CheckBoxChange() const { return FCheckBoxChange; }
    ui::TCheckBoxState OrigState() const { return FOrigState; }
    ui::TCheckBoxState State() const { return FState; }
    void SetCheckBoxStates(ui::TCheckBoxState Orig, ui::TCheckBoxState New)
    {
        FCheckBoxChange = true;
        FOrigState = Orig;
        FState = New;
    }

    // The cell's other state besides its text (a placed or cleared cell's property object),
    // exchanged with the cell's by Undo and Redo; null for a change of the text alone.
    TUndoCellState* CellState() const { return FCellState.get(); }
    void SetCellState(std::unique_ptr<TUndoCellState> v) { FCellState = std::move(v); }
    // The changes of a rectangle of cells written row by row, kept together; null for a
    // change of one cell.
    const TUndoCellBlock* Block() const { return FBlock.get(); }
    TUndoCellBlock* Block() { return FBlock.get(); }
    void SetBlock(std::unique_ptr<TUndoCellBlock> v) { FBlock = std::move(v); }

private:
    std::unique_ptr<TUndoCellState> FCellState;
    std::unique_ptr<TUndoCellBlock> FBlock;
    std::unique_ptr<TUndoRowsPlace> FRowsPlace;
    int FRow = -1;
    int FCol = -1;
    std::string FValue;
    std::string FOrigValue;
    bool FSequenceStart = false;
    bool FSequenceStop = false;
    bool FCheckBoxChange = false;
    ui::TCheckBoxState FOrigState = ui::cbUnchecked;
    ui::TCheckBoxState FState = ui::cbUnchecked;
    TUndoRowsChange FRowsChange = urNone;
    int FRowsCount = 0;
};

// The record: items in the order of registration, owned. Items lie in blocks of many, so a
// paste of a million cells records its changes without an allocation for each (a short text
// needs none of its own either); an item keeps its place until it is deleted.
class TUndoRedoCollection : public rtl::TPersistent {
public:
    TUndoRedoCollection() = default;
    ~TUndoRedoCollection() override { Clear(); }
    TUndoRedoCollection(const TUndoRedoCollection&) = delete;
    TUndoRedoCollection& operator=(const TUndoRedoCollection&) = delete;
    std::string ClassName() const override { return "TUndoRedoCollection"; }
    int Count() const { return static_cast<int>(FCount); }
    TUndoRedoItem& Items(int index) const;
    TUndoRedoItem& Add();
    // Frees the first (oldest) item: the record evicts from the front only.
    void DeleteFirst();
    // Frees the items from index on.
    void Truncate(int index);
    void Clear();

private:
    static constexpr std::size_t BlockItems = 1024;
    struct alignas(TUndoRedoItem) TSlot {
        unsigned char Bytes[sizeof(TUndoRedoItem)];
    };
    TUndoRedoItem& Slot(std::size_t at) const
    {
        return *std::launder(reinterpret_cast<TUndoRedoItem*>(FBlocks[at / BlockItems][at % BlockItems].Bytes));
    }

    std::vector<std::unique_ptr<TSlot[]>> FBlocks;
    // Item 0 lies at slot FFirst of the first block.
    std::size_t FFirst = 0;
    std::size_t FCount = 0;
};

// Records cell-text changes and undoes and redoes them on the linked grid. Items
// 0 .. Level() - 1 are done, the rest undone. Within a group (and with no MaxLevel), changes
// of cells that follow each other row by row over a rectangle are one item holding a block
// (see TUndoCellBlock), undone and redone cell by cell as the separate changes would be. The history is linear: recording anything
// after an undo discards the undone items, so a later Undo never rewrites them.
// The record names cells by position. Before an Undo or Redo step writes anything, every
// cell it will write must still hold what the step left there (for Undo the text each
// change wrote, for Redo the text it took away), its own text and not a merged block's;
// when one differs the step writes nothing and the record ends. The notices below end the
// record earlier, when the grid knows its cells moved.
class TExtGridUndoRedo : public rtl::TComponent {
public:
    explicit TExtGridUndoRedo(rtl::TComponent* AOwner);
    ~TExtGridUndoRedo() override;
    std::string ClassName() const override { return "TExtGridUndoRedo"; }

    virtual void RegisterChange(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue);
    virtual void StartSequence();
    virtual void StopSequence();
    // A check box of the cell (row as displayed) went from OldState to NewState; OldValue and
    // NewValue are its check texts of the two states.
    void RegisterCheckBoxChange(int ACol, int ARow, ui::TCheckBoxState OldState, ui::TCheckBoxState NewState,
                                const std::string& OldValue, const std::string& NewValue);
    // A change of the cell's text and of its other state: State holds what the cell had
    // besides its text (see TUndoCellState), and Undo and Redo give back both.
    void RegisterCellStateChange(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue,
                                 std::unique_ptr<TUndoCellState> State);
    // The changes registered between BeginGroup and EndGroup are one undo step, bracketed as
    // StartSequence and StopSequence bracket them; a group that registered nothing leaves
    // nothing in the record, so no Undo is spent on it.
    void BeginGroup();
    void EndGroup();
    // Count rows came in at ARow, or went from there (their cells registered as emptied
    // before, in the same step). A recorded change of rows keeps the record: Undo takes it
    // back before the changes recorded ahead of it, so their rows are theirs again. The row
    // change itself runs inside a TRecordedRows scope, so that the grid's notice of rows
    // moving does not end the record.
    // Place (may be null) tells where the rows stand among hidden rows and nodes.
    void RegisterRowsInserted(int ARow, int Count, std::unique_ptr<TUndoRowsPlace> Place = nullptr);
    void RegisterRowsRemoved(int ARow, int Count, std::unique_ptr<TUndoRowsPlace> Place = nullptr);
    // The displayed row From moved whole to the displayed row To (MoveRow): Undo moves it
    // back, so that rows hidden around it keep their places.
    void RegisterRowMoved(int From, int To);
    // The grid's rows from FirstRow on changed places, came or went, or were hidden or
    // shown: a change the record names there may name another record now, so the record
    // ends here (Undo and Redo then have nothing to do) and the next change starts it anew.
    // A record that names only rows above FirstRow stays: a row appended below it moves
    // none of its records.
    void RowOrderChanged(int FirstRow = 0);
    // Between these the grid's rows change in a way the record registers (or replays).
    void BeginRecordedRows() { ++FRecordedRows; }
    void EndRecordedRows() { --FRecordedRows; }
    // The same for the stored columns from FirstCol on: moved, swapped, inserted, removed,
    // hidden or shown.
    void ColumnOrderChanged(int FirstCol = 0);
    // The cells of Cells (inclusive) were replaced past the record: loaded, cleared or
    // exchanged. A change the record names there would write over what replaced it, so the
    // record ends when it names one of them.
    void CellsReplaced(const rtl::TRect& Cells);

    void Undo();
    void Redo();
    void Reset();
    bool CanUndo() const { return FLevel > 0; }
    bool CanRedo() const { return FLevel < FItems->Count(); }

    int Level() const { return FLevel; }
    TUndoRedoCollection& Items() { return *FItems; }
    TBaseGrid* Grid() const { return FGrid; }
    // Links the grid (not owned); its going away unlinks it. TBaseGrid::SetUndoRedo calls this.
    void SetGrid(TBaseGrid* AGrid);
    // Greatest number of items kept; 0 or less keeps all.
    int MaxLevel() const { return FMaxLevel; }
    void SetMaxLevel(int v) { FMaxLevel = v; }

    TExtGridUndoRedoEvent OnUndo;
    TExtGridUndoRedoEvent OnRedo;

protected:
    void Notification(rtl::TComponent* AComponent, rtl::TOperation Operation) override;

private:
    TUndoRedoItem& Append();
    // A change appended after the done items, the oldest evicted beyond MaxLevel.
    TUndoRedoItem& AppendChange(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue);
    // Adds the change to the block of the last item when it continues it (see above).
    bool JoinBlock(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue);
    // The open insertion ends when a change lies at or below its last row.
    void CloseOpenInsertAbove(int ARow);
    void AppendMarker(bool start);
    // Writes the item's old (undo) or new (redo) text; answers the cell to make current
    // ({-1, -1} when a handler ended the record and nothing was written).
    rtl::TPoint ApplyStep(const TUndoRedoItem& item, bool undo, bool viaCheckBox);
    // Writes a block's cells, in the order its changes are undone or redone.
    rtl::TPoint ApplyBlockStep(const TUndoCellBlock& block, bool undo, bool viaCheckBox);
    // Inserts or removes the rows of a change of rows, the record kept.
    rtl::TPoint ApplyRowsStep(const TUndoRedoItem& item, bool undo);
    // Writes the changes of the sequence whose marker was just passed, up to its other
    // marker, and makes the last one's cell current.
    void ApplySequence(bool undo);
    // Whether the changes First .. Last - 1 (markers skipped) still find in their cells what
    // they left there, taken in the order Undo (backwards) or Redo (forwards) writes them.
    bool StepStillApplies(int First, int Last, bool undo) const;
    bool NamesEachCellOnce(int First, int Last) const;
    // The step was refused: nothing written, the record ends.
    void RefuseStep();
    void MakeCurrent(int col, int row);
    // Opens the group's sequence before its first change.
    void StartPendingGroup();
    // Whether a change in the record names a cell of Cells.
    bool NamesCellIn(const rtl::TRect& Cells) const;
    // The bounds of the named cells anew, from the changes the record holds.
    void RecountNamedBounds();

    std::unique_ptr<TUndoRedoCollection> FItems;
    TBaseGrid* FGrid = nullptr;
    int FLevel = 0;
    int FMaxLevel = 0;
    // BeginGroup calls not yet ended, and whether the group's start marker is in the record.
    int FGroupDepth = 0;
    bool FGroupStarted = false;
    // Counts the times the record was emptied: a step whose event or write ends the record
    // (a handler that sorts, say) stops the walk over items that are gone.
    unsigned FGeneration = 0;
    // The smallest rectangle holding every cell the record's changes name (Left > Right when
    // it names none); it may be larger after the oldest changes were evicted. A change of
    // rows, columns or cells outside it leaves the record without a walk over its items.
    rtl::TRect FNamedBounds{0, 0, -1, -1};
    // Recorded or replayed row changes in progress: the grid's notices of them are ignored.
    int FRecordedRows = 0;
    // The last inserted rows of the open group, while every change after them lies above
    // their end: rows inserted right below them join that change (a paste inserting a row
    // per line is one change of rows). -1 when there is none.
    int FOpenInsert = -1;
};

// Marks a row change the record registers (see RegisterRowsInserted); without an undo
// component it does nothing.
class TRecordedRows {
public:
    explicit TRecordedRows(TExtGridUndoRedo* AUndo) : FUndo(AUndo)
    {
        if (FUndo != nullptr) FUndo->BeginRecordedRows();
    }
    ~TRecordedRows()
    {
        if (FUndo != nullptr) FUndo->EndRecordedRows();
    }
    TRecordedRows(const TRecordedRows&) = delete;
    TRecordedRows& operator=(const TRecordedRows&) = delete;

private:
    TExtGridUndoRedo* FUndo;
};

// Makes the changes registered during its life one undo step (see BeginGroup); without an
// undo component it does nothing.
class TUndoGroup {
public:
    explicit TUndoGroup(TExtGridUndoRedo* AUndo) : FUndo(AUndo)
    {
        if (FUndo != nullptr) FUndo->BeginGroup();
    }
    ~TUndoGroup()
    {
        if (FUndo != nullptr) FUndo->EndGroup();
    }
    TUndoGroup(const TUndoGroup&) = delete;
    TUndoGroup& operator=(const TUndoGroup&) = delete;

private:
    TExtGridUndoRedo* FUndo;
};

}  // namespace grid
