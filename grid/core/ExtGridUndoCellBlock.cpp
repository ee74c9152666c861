// A rectangle of cell-text changes kept as one undo item.
#include "grid/core/ExtGridUndoCellBlock.h"

#include <algorithm>
#include <limits>

namespace grid {

// Row-major order decides the next cell. For example, with FLeft 2, FTop 5, FWidth 3 and four
// cells stored, only (3, 6) continues the block.
bool TUndoCellBlock::Continues(int ACol, int ARow) const
{
    const int count = Count();
    if (count == 0) return ACol == FLeft && ARow == FTop;
    if (FWidth == 0) return (ARow == FTop && ACol == FLeft + count) || (ARow == FTop + 1 && ACol == FLeft);
    return ACol == FLeft + count % FWidth && ARow == FTop + count / FWidth;
}

bool TUndoCellBlock::Takes(std::size_t OldLength, std::size_t NewLength) const
{
    // Each limit is written as a subtraction from the most a uint32 holds, so the check itself
    // cannot overflow and every end stored in FEnds still fits its uint32 field.
    constexpr std::size_t most = std::numeric_limits<std::uint32_t>::max();
    return OldLength <= most - FOldTexts.size() && NewLength <= most - FNewTexts.size();
}

void TUndoCellBlock::Add(int ARow, std::string_view OldText, std::string_view NewText)
{
    // The width is fixed from the count before this cell is appended, so it counts only the cells
    // of the first row.
    if (FWidth == 0 && Count() > 0 && ARow != FTop) FWidth = Count();
    FOldTexts.append(OldText);
    FNewTexts.append(NewText);
    FEnds.push_back({static_cast<std::uint32_t>(FOldTexts.size()), static_cast<std::uint32_t>(FNewTexts.size())});
}

std::string_view TUndoCellBlock::OldText(int Index) const
{
    const std::size_t i = static_cast<std::size_t>(Index);
    // A cell's texts begin where the previous cell's end. For example, with ends 3 and 7, text 1
    // is the four characters from 3 to 7.
    const std::uint32_t begin = i == 0 ? 0 : FEnds[i - 1].Old;
    return std::string_view(FOldTexts).substr(begin, FEnds[i].Old - begin);
}

std::string_view TUndoCellBlock::NewText(int Index) const
{
    const std::size_t i = static_cast<std::size_t>(Index);
    const std::uint32_t begin = i == 0 ? 0 : FEnds[i - 1].New;
    return std::string_view(FNewTexts).substr(begin, FEnds[i].New - begin);
}

rtl::TPoint TUndoCellBlock::CellAt(int Index) const
{
    const int width = Width();
    // The index is split row-major by the block's width.
    return rtl::TPoint{FLeft + Index % width, FTop + Index / width};
}

int TUndoCellBlock::IndexOf(int ACol, int ARow) const
{
    const int width = Width();
    if (ACol < FLeft || ACol >= FLeft + width || ARow < FTop) return -1;
    // The product is taken in long long so that a far row cannot overflow int before it is
    // compared with Count. Indexes past the last cell of a partial row answer -1.
    const long long index = static_cast<long long>(ARow - FTop) * width + (ACol - FLeft);
    return index < Count() ? static_cast<int>(index) : -1;
}

rtl::TRect TUndoCellBlock::Bounds() const
{
    // An empty block still reports its first cell. For example, width 3 and count 7 give columns
    // FLeft to FLeft+2 and rows FTop to FTop+2.
    const int count = std::max(Count(), 1);
    const int width = Width() > 0 ? Width() : 1;
    return rtl::TRect{FLeft, FTop, FLeft + std::min(count, width) - 1, FTop + (count - 1) / width};
}

// The named cells are the full rows and the cells of a last row begun.
bool TUndoCellBlock::NamesCellIn(const rtl::TRect& Cells) const
{
    const int width = Width();
    // Only an empty block has width 0.
    if (width == 0) return false;
    const int fullRows = Count() / width;
    const int begun = Count() % width;
    // A rectangle with no rows or no columns meets nothing, which covers a block with no full rows
    // or no begun row.
    const auto meets = [&](int left, int top, int right, int bottom) {
        return left <= right && top <= bottom && left <= Cells.Right && Cells.Left <= right && top <= Cells.Bottom &&
               Cells.Top <= bottom;
    };
    return meets(FLeft, FTop, FLeft + width - 1, FTop + fullRows - 1) ||
           meets(FLeft, FTop + fullRows, FLeft + begun - 1, FTop + fullRows);
}

bool TUndoCellBlock::Overlaps(const TUndoCellBlock& Other) const
{
    const rtl::TRect a = Bounds();
    const rtl::TRect b = Other.Bounds();
    // Blocks whose bounds do not touch share no cell, so the cell-by-cell search is skipped.
    if (a.Left > b.Right || b.Left > a.Right || a.Top > b.Bottom || b.Top > a.Bottom) return false;
    // Two blocks whose rectangles meet only at a partly named last row may still name no
    // common cell: the cells of the smaller one are looked up in the other.
    const TUndoCellBlock& small = Count() <= Other.Count() ? *this : Other;
    // Comparing addresses picks the other block even when both have the same count.
    const TUndoCellBlock& large = &small == this ? Other : *this;
    for (int i = 0; i < small.Count(); ++i) {
        const rtl::TPoint cell = small.CellAt(i);
        if (large.IndexOf(cell.X, cell.Y) >= 0) return true;
    }
    return false;
}

}  // namespace grid
