// Whether an undo or redo step still finds in its cells what it left there, walked change by change without writing.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grid {

class TBaseGrid;
class TUndoCellBlock;
class TUndoRedoItem;

// Walks a step's changes in the order Undo or Redo writes them, writing nothing: a cell the
// walk passed holds the text the step would have written there, rows the step would insert
// or remove are counted in, and every other cell is read from the grid. A cell written by
// its text alone must be its own cell (not one a merged block covers: the text would go to
// the block's base, another cell). A block of changes is checked cell by cell against the
// grid and kept as one written block, not as a text per cell.
class TUndoStepCheck {
public:
    TUndoStepCheck(TBaseGrid& Grid, bool Undo);

    // Whether the change finds what it left; it is then taken as written.
    bool Accepts(const TUndoRedoItem& Item);
    // The step changes no rows and names each cell once: no change meets a text the walk wrote,
    // so the walk keeps none.
    void NamesEachCellOnce() { FKeepWritten = false; }

private:
    struct TRowShift {
        bool Inserted;
        int At;
        int Count;
        // For a row put back by a move: the grid's row it came from (else -1).
        int MovedFrom = -1;
    };

    // A block the walk passed: its texts are in Block, its rows those of the walk when
    // Shifts row changes had been passed.
    struct TWrittenBlock {
        const TUndoCellBlock* Block;
        std::size_t Shifts;
    };

    bool AcceptsBlock(const TUndoCellBlock& Block);
    bool CellHolds(int ACol, int ARow, std::string_view Text, bool OwnCell) const;
    // The text the walk wrote to the cell, if it wrote one.
    bool WrittenText(int ACol, int ARow, std::string_view& Text) const;
    bool RowsEmpty(int ARow, int Count) const;
    // The grid's row for row ARow of the walk, or -1 for a row the walk inserted.
    int GridRow(int ARow) const;
    // The walk's row ARow as it was after the first Since row changes, or -1 for a row a
    // later change inserted or moved there.
    int RowAfterShifts(int ARow, std::size_t Since) const;
    void InsertRows(int ARow, int Count);
    void RemoveRows(int ARow, int Count);
    // The texts the walk wrote into row ARow, by column.
    std::vector<std::pair<int, std::string>> WrittenInRow(int ARow) const;
    // Moves the texts written from row From on by Delta rows.
    void ShiftWritten(int From, int Delta);

    TBaseGrid& FGrid;
    bool FUndo;
    int FRowCount;
    int FFirstCol;
    int FColCount;
    // The texts the walk wrote, by (row, column) of the walk.
    std::map<std::pair<int, int>, std::string> FWritten;
    // The blocks the walk wrote, in order; FWritten holds only texts written after them.
    std::vector<TWrittenBlock> FWrittenBlocks;
    // The rows the walk inserted and removed, in order.
    std::vector<TRowShift> FShifts;
    bool FKeepWritten = true;
};

}  // namespace grid
