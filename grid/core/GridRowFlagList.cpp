// Per-row flags of the string grid held in blocks, so that inserting and removing rows costs the same at any row count.
#include "grid/core/GridRowFlagList.h"

#include <algorithm>

namespace grid {

void TGridRowFlagList::SetValue(int Row, int Value)
{
    if (Row < 0) return;
    Reach(Row + 1);
    FFlags.SetSize(Row, Value);
}

void TGridRowFlagList::Reach(int Count)
{
    if (Count > FFlags.Count()) FFlags.SetCount(Count);
}

// The new rows are appended and moved into place as one block.
void TGridRowFlagList::Open(int Row, int Count)
{
    const int reach = FFlags.Count();
    if (Count <= 0 || Row < 0 || Row >= reach) return;
    FFlags.SetCount(reach + Count);
    FFlags.MoveBlock(reach, Count, Row);
}

// The leaving rows are moved to the end as one block and cut off there.
void TGridRowFlagList::Close(int Row, int Count)
{
    const int reach = FFlags.Count();
    if (Row < 0 || Row >= reach) return;
    Count = std::min(Count, reach - Row);
    if (Count <= 0) return;
    FFlags.MoveBlock(Row, Count, reach - Count);
    FFlags.SetCount(reach - Count);
}

void TGridRowFlagList::Swap(int A, int B)
{
    const int a = Value(A);
    const int b = Value(B);
    if (a == b) return;
    SetValue(A, b);
    SetValue(B, a);
}

// The old flags are read first and written back in one pass over the blocks.
void TGridRowFlagList::Permute(const std::vector<int>& Order, int Left)
{
    if (Order.empty()) return;
    std::vector<int> moved(Order.size());
    int lastSet = -1;
    for (std::size_t k = 0; k < Order.size(); ++k) {
        moved[k] = Value(Order[k]);
        if (moved[k] != 0) lastSet = static_cast<int>(k);
    }
    const int n = std::max(std::min(Count() - Left, static_cast<int>(Order.size())), lastSet + 1);
    if (n <= 0) return;
    Reach(Left + n);
    moved.resize(static_cast<std::size_t>(n));
    FFlags.Assign(Left, moved);
}

int TGridRowFlagList::FlaggedCount(int Limit) const
{
    return static_cast<int>(FFlags.Offset(std::min(Limit, Count())));
}

}  // namespace grid
