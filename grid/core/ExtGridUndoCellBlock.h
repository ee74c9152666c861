// A rectangle of cell-text changes kept as one undo item: its cells row by row, their old and new texts in two arenas.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Types.h"

namespace grid {

// The changes of a step that wrote a rectangle of cells row by row (a paste, a cleared
// block), one text arena and one list of ends for the texts before the changes and one pair
// for the texts after them: a million cells cost a few allocations, not one or two each.
// Every cell of the rectangle is named once, in the order it was written.
class TUndoCellBlock {
public:
    // A block whose first cell is ACol, ARow.
    TUndoCellBlock(int ACol, int ARow) : FLeft(ACol), FTop(ARow) {}

    // Whether the cell is the block's next one row by row: a block of one row grows to the
    // right until a cell below its first opens its second row; the width is then fixed.
    bool Continues(int ACol, int ARow) const;
    // Appends the change of the next cell, in row ARow (Continues must hold for it).
    void Add(int ARow, std::string_view OldText, std::string_view NewText);

    int Count() const { return static_cast<int>(FOld.Ends.size()); }
    rtl::TPoint CellAt(int Index) const;
    // The cell's index in the block, or -1 when the block does not name it.
    int IndexOf(int ACol, int ARow) const;
    std::string_view OldText(int Index) const { return FOld.At(Index); }
    std::string_view NewText(int Index) const { return FNew.At(Index); }
    // The rectangle of the named cells (its last row may be partly named).
    rtl::TRect Bounds() const;
    // Whether the block names a cell of Cells (inclusive).
    bool NamesCellIn(const rtl::TRect& Cells) const;
    bool Overlaps(const TUndoCellBlock& Other) const;

private:
    struct TTexts {
        std::string Arena;
        std::vector<std::size_t> Ends;
        void Add(std::string_view Text)
        {
            Arena.append(Text);
            Ends.push_back(Arena.size());
        }
        std::string_view At(int Index) const
        {
            const std::size_t begin = Index == 0 ? 0 : Ends[static_cast<std::size_t>(Index) - 1];
            return std::string_view(Arena).substr(begin, Ends[static_cast<std::size_t>(Index)] - begin);
        }
    };
    // The width while the block is still one row: its cell count.
    int Width() const { return FWidth > 0 ? FWidth : Count(); }

    int FLeft;
    int FTop;
    // Fixed once the second row opens; 0 before.
    int FWidth = 0;
    TTexts FOld;
    TTexts FNew;
};

}  // namespace grid
