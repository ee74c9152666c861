// Merged blocks across hidden columns: which blocks hiding or showing a column concerns, and their encoding afterwards.
#include "grid/data/ExtGridHiddenMerges.h"

#include <algorithm>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGrid.h"

namespace grid {

namespace {

void SetEncoding(TCellProperties& Cell, bool Base, int SpanX, int SpanY)
{
    // A block of one cell is no block.
    if (Base && SpanX <= 0 && SpanY <= 0) SpanX = SpanY = -1;
    Cell.SetIsBaseCell(Base);
    Cell.SetCellSpanX(SpanX);
    Cell.SetCellSpanY(SpanY);
}

// A hidden cell in the top row of a block keeps its real distance from the block's base.
bool IsHiddenMemberOf(TExtStringGrid& Grid, int AStored, int ARow, int BaseCol)
{
    if (!Grid.HasCellProperties(AStored, ARow)) return false;
    const TCellProperties* p = Grid.GetCellPropsDirect(AStored, ARow);
    return !p->IsBaseCell() && p->CellSpanY() <= 0 && p->CellSpanX() > 0 &&
           Grid.RealColIndex(AStored) - p->CellSpanX() == BaseCol;
}

// The block whose shown base cell is (BaseStored, Row), read from its shown encoding and its
// hidden cells, as real columns.
THiddenMergeBlock ShownBlock(TExtStringGrid& Grid, int BaseStored, int Row)
{
    THiddenMergeBlock block;
    block.Row = Row;
    const TCellProperties* base =
        Grid.HasCellProperties(BaseStored, Row) ? Grid.GetCellPropsDirect(BaseStored, Row) : nullptr;
    const int spanX = base != nullptr ? std::max(0, base->CellSpanX()) : 0;
    block.Height = base != nullptr ? std::max(0, base->CellSpanY()) : 0;
    for (int i = 0; i <= spanX; ++i) block.Columns.push_back(Grid.RealColIndex(BaseStored + i));
    const int baseCol = block.Columns.front();
    for (int s = Grid.ColCount(); s < Grid.TotalColCount(); ++s)
        if (IsHiddenMemberOf(Grid, s, Row, baseCol)) block.Columns.push_back(Grid.RealColIndex(s));
    std::sort(block.Columns.begin(), block.Columns.end());
    return block;
}

void AddColumn(THiddenMergeBlock& Block, int ACol)
{
    if (std::find(Block.Columns.begin(), Block.Columns.end(), ACol) != Block.Columns.end()) return;
    Block.Columns.push_back(ACol);
    std::sort(Block.Columns.begin() + 1, Block.Columns.end());
}

// Shown base: the shown cells one block over the shown columns, hidden cells by their real
// distance. Hidden base: the base column's cells a block of that column with the real width
// at its base, the other hidden cells by their real distance, the shown cells single.
void WriteBlock(TExtStringGrid& Grid, const THiddenMergeBlock& Block)
{
    const int baseCol = Block.Columns.front();
    const bool baseHidden = Grid.IsHiddenColumn(baseCol);
    int lastShown = -1;
    for (int c : Block.Columns) lastShown += Grid.IsHiddenColumn(c) ? 0 : 1;
    for (int j = 0; j <= Block.Height; ++j) {
        const int r = Block.Row + j;
        if (r >= Grid.RowCount()) break;
        int shownIndex = 0;
        for (int c : Block.Columns) {
            if (c >= Grid.TotalColCount()) break;
            TCellProperties& cell = *Grid.GetCellProperties(Grid.DisplColIndex(c), r);
            const bool hidden = Grid.IsHiddenColumn(c);
            if (Block.Single || (baseHidden && !hidden)) {
                SetEncoding(cell, true, -1, -1);
            } else if (hidden && c == baseCol) {
                SetEncoding(cell, j == 0, j == 0 ? Block.Columns.back() - baseCol : 0, j == 0 ? Block.Height : j);
            } else if (hidden) {
                SetEncoding(cell, false, c - baseCol, j);
            } else {
                const bool base = j == 0 && shownIndex == 0;
                SetEncoding(cell, base, base ? lastShown : shownIndex, base ? Block.Height : j);
                ++shownIndex;
            }
        }
    }
}

}  // namespace

THiddenMergePlan PlanMergesForHide(TExtStringGrid& Grid, int ADispl)
{
    THiddenMergePlan plan;
    int doneUpTo = -1;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        if (r <= doneUpTo || !Grid.HasCellProperties(ADispl, r) || !Grid.IsXMergedCell(ADispl, r)) continue;
        // A shown cell in a block with a width: the block's base is shown.
        const rtl::TPoint base = Grid.BaseCell(ADispl, r);
        plan.push_back(ShownBlock(Grid, base.X, base.Y));
        doneUpTo = base.Y + plan.back().Height;
    }
    return plan;
}

THiddenMergePlan PlanMergesForShow(TExtStringGrid& Grid, int ACol)
{
    THiddenMergePlan plan;
    const int stored = Grid.DisplColIndex(ACol);
    int doneUpTo = -1;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        if (r <= doneUpTo || !Grid.HasCellProperties(stored, r)) continue;
        const TCellProperties* p = Grid.GetCellPropsDirect(stored, r);
        if (p->CellSpanX() <= 0) continue;  // single, or a block of this column alone
        THiddenMergeBlock block;
        if (p->IsBaseCell()) {
            // The base column comes back: every column of the block's real width is in it.
            block.Row = r;
            block.Height = std::max(0, p->CellSpanY());
            for (int c = ACol; c <= ACol + p->CellSpanX() && c < Grid.TotalColCount(); ++c) block.Columns.push_back(c);
        } else {
            const int baseCol = ACol - p->CellSpanX();
            const int baseRow = r - std::max(0, p->CellSpanY());
            const int baseStored = Grid.DisplColIndex(baseCol);
            if (baseCol < 0 || baseRow < 0 || Grid.IsHiddenColumn(baseCol) || !Grid.IsBaseCell(baseStored, baseRow)) {
                block.Columns = {ACol};
                block.Row = r;
                block.Single = true;
            } else {
                block = ShownBlock(Grid, baseStored, baseRow);
                AddColumn(block, ACol);
            }
        }
        doneUpTo = block.Row + block.Height;
        plan.push_back(std::move(block));
    }
    return plan;
}

void ApplyHiddenMergePlan(TExtStringGrid& Grid, const THiddenMergePlan& Plan)
{
    for (const THiddenMergeBlock& block : Plan) WriteBlock(Grid, block);
}

}  // namespace grid
