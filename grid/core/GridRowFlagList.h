// One flag per row (modified, disabled or selected rows) that opens and closes with the rows at a cost independent of the row count.
#pragma once

#include <vector>

#include "platform/ui/GridsCells.h"

namespace grid {

// The flags of the rows up to the list's reach, 0 or 1 each; a row beyond the reach reads 0.
// They are held as the grid's row heights are, in blocks with the blocks' starts in two
// levels (ui::TGridAxisSizes with 0 as the default), so that rows coming in or going at any
// place cost a block and a fraction of the number of blocks, never the number of rows, and
// a list that has never had a flag set holds no entries at all.
class TGridRowFlagList {
public:
    // How far the list reaches: rows at or beyond it have never been given a value.
    int Count() const { return FFlags.Count(); }
    int Value(int Row) const { return Row >= 0 && Row < Count() ? FFlags.Size(Row) : 0; }
    bool Flag(int Row) const { return Value(Row) != 0; }
    // The list first reaches Row, then Row takes the value (0 or 1).
    void SetValue(int Row, int Value);
    void SetFlag(int Row, bool Value) { SetValue(Row, Value ? 1 : 0); }
    // Grows the reach to Count rows with unset flags; never shrinks it.
    void Reach(int Count);
    void Clear() { FFlags.SetCount(0); }
    // Count unset rows come in at Row, when the list reaches that far.
    void Open(int Row, int Count);
    // The Count rows at Row leave the list, as far as it reaches.
    void Close(int Row, int Count);
    // Rows A and B exchange their flags; the reach grows only when a set flag moves past it.
    void Swap(int A, int B);
    // Row Left + k takes the old flag of row Order[k] (Order holds each of Left..Left + n - 1
    // once); the reach grows only as far as a set flag lands.
    void Permute(const std::vector<int>& Order, int Left);
    // Rows among [0, Limit) whose flag is set.
    int FlaggedCount(int Limit) const;

private:
    ui::TGridAxisSizes FFlags;
};

}  // namespace grid
