// A rectangle of cell-text changes kept as one undo item: its cells row by row, their old and new texts in two arenas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Types.h"

namespace grid {

// The changes of a step that wrote a rectangle of cells row by row (a paste, a cleared
// block): one text arena for the texts before the changes, one for the texts after them and
// one list of where each cell's two texts end, so a million cells cost a few allocations,
// not one or two each. Every cell of the rectangle is named once, in the order written.
class TUndoCellBlock {
public:
    // A block whose first cell is ACol, ARow.
    TUndoCellBlock(int ACol, int ARow) : FLeft(ACol), FTop(ARow) {}

    // Whether the cell is the block's next one row by row: a block of one row grows to the
    // right until a cell below its first opens its second row; the width is then fixed.
    bool Continues(int ACol, int ARow) const;
    // Whether the arenas take two more texts of these lengths (an arena holds up to 4 GiB).
    bool Takes(std::size_t OldLength, std::size_t NewLength) const;
    // Appends the change of the next cell, in row ARow (Continues and Takes must hold).
    void Add(int ARow, std::string_view OldText, std::string_view NewText);

    int Count() const { return static_cast<int>(FEnds.size()); }
    rtl::TPoint CellAt(int Index) const;
    // The cell's index in the block, or -1 when the block does not name it.
    int IndexOf(int ACol, int ARow) const;
    std::string_view OldText(int Index) const;
    std::string_view NewText(int Index) const;
    // The rectangle of the named cells (its last row may be partly named).
    rtl::TRect Bounds() const;
    // Whether the block names a cell of Cells (inclusive).
    bool NamesCellIn(const rtl::TRect& Cells) const;
    bool Overlaps(const TUndoCellBlock& Other) const;

private:
    // Where a cell's old and new texts end in their arenas.
    struct TEnds {
        std::uint32_t Old;
        std::uint32_t New;
    };
    // The width while the block is still one row: its cell count.
    int Width() const { return FWidth > 0 ? FWidth : Count(); }

    int FLeft;
    int FTop;
    // Fixed once the second row opens; 0 before.
    int FWidth = 0;
    std::string FOldTexts;
    std::string FNewTexts;
    std::vector<TEnds> FEnds;
};

}  // namespace grid
