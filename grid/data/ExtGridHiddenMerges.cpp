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
// hidden cells, as the real columns from its first to its last: a hidden column between
// them is inside the block whether its cells were marked or not.
THiddenMergeBlock ShownBlock(TExtStringGrid& Grid, int BaseStored, int Row)
{
    THiddenMergeBlock block;
    block.Row = Row;
    const TCellProperties* base =
        Grid.HasCellProperties(BaseStored, Row) ? Grid.GetCellPropsDirect(BaseStored, Row) : nullptr;
    const int spanX = base != nullptr ? std::max(0, base->CellSpanX()) : 0;
    block.Height = base != nullptr ? std::max(0, base->CellSpanY()) : 0;
    const int first = Grid.RealColIndex(BaseStored);
    int last = Grid.RealColIndex(BaseStored + spanX);
    for (int s = Grid.ColCount(); s < Grid.TotalColCount(); ++s)
        if (IsHiddenMemberOf(Grid, s, Row, first)) last = std::max(last, Grid.RealColIndex(s));
    for (int c = first; c <= last; ++c) block.Columns.push_back(c);
    return block;
}

// The block based at real column ACol, row ARow, if that cell is a block's base.
bool BlockAtBase(TExtStringGrid& Grid, int ACol, int ARow, TRealBlock& Block)
{
    if (ACol < 0 || ARow < 0 || ACol >= Grid.TotalColCount()) return false;
    const int stored = Grid.DisplColIndex(ACol);
    if (!Grid.HasCellProperties(stored, ARow) || !Grid.GetCellPropsDirect(stored, ARow)->IsBaseCell()) return false;
    Block.Col = ACol;
    Block.Row = ARow;
    if (Grid.IsHiddenColumn(ACol)) {
        // A hidden base keeps the block's real width.
        const TCellProperties* p = Grid.GetCellPropsDirect(stored, ARow);
        Block.Width = std::max(0, p->CellSpanX());
        Block.Height = std::max(0, p->CellSpanY());
    } else {
        const THiddenMergeBlock shown = ShownBlock(Grid, stored, ARow);
        Block.Width = shown.Columns.back() - ACol;
        Block.Height = shown.Height;
    }
    return Block.Width > 0 || Block.Height > 0;
}

// A block whose base column is hidden, over the cell at real column ACol, row ARow.
bool HiddenBaseBlockOver(TExtStringGrid& Grid, int ACol, int ARow, TRealBlock& Block)
{
    for (int s = Grid.ColCount(); s < Grid.TotalColCount(); ++s) {
        const int h = Grid.RealColIndex(s);
        if (h >= ACol) break;
        if (!Grid.HasCellProperties(s, ARow)) continue;
        const TCellProperties* p = Grid.GetCellPropsDirect(s, ARow);
        const int baseRow = p->IsBaseCell() ? ARow : ARow - p->CellSpanY();
        if (!p->IsBaseCell() && (p->CellSpanX() != 0 || p->CellSpanY() <= 0)) continue;
        if (BlockAtBase(Grid, h, baseRow, Block) && Block.Contains(ACol, ARow)) return true;
    }
    return false;
}

THiddenMergeBlock PlanOf(TExtStringGrid& Grid, const TRealBlock& Block)
{
    THiddenMergeBlock plan;
    plan.Row = Block.Row;
    plan.Height = Block.Height;
    for (int c = Block.Col; c <= Block.Col + Block.Width && c < Grid.TotalColCount(); ++c) plan.Columns.push_back(c);
    return plan;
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

bool RealBlockOf(TExtStringGrid& Grid, int ACol, int ARow, TRealBlock& Block)
{
    if (ACol < 0 || ARow < 0 || ACol >= Grid.TotalColCount() || ARow >= Grid.RowCount()) return false;
    const int stored = Grid.DisplColIndex(ACol);
    const bool hidden = Grid.IsHiddenColumn(ACol);
    if (Grid.HasCellProperties(stored, ARow)) {
        const TCellProperties* p = Grid.GetCellPropsDirect(stored, ARow);
        if (!hidden) {
            // A shown cell: its base by the shown encoding (itself when single).
            const rtl::TPoint base = Grid.BaseCell(stored, ARow);
            if (base.X < Grid.ColCount() && BlockAtBase(Grid, Grid.RealColIndex(base.X), base.Y, Block) &&
                Block.Contains(ACol, ARow))
                return true;
        } else if (p->IsBaseCell()) {
            if (BlockAtBase(Grid, ACol, ARow, Block)) return true;
        } else if (p->CellSpanX() >= 0 && p->CellSpanY() >= 0) {
            if (BlockAtBase(Grid, ACol - p->CellSpanX(), ARow - p->CellSpanY(), Block) && Block.Contains(ACol, ARow))
                return true;
        }
    }
    if (hidden) {
        // A hidden cell between shown cells of a block: the shown column left of it is in it.
        const int left = ACol - (stored - Grid.ColCount()) - 1;
        if (left >= 0 && Grid.HasCellProperties(left, ARow)) {
            const rtl::TPoint base = Grid.BaseCell(left, ARow);
            if (base.X < Grid.ColCount() && BlockAtBase(Grid, Grid.RealColIndex(base.X), base.Y, Block) &&
                Block.Contains(ACol, ARow))
                return true;
        }
    }
    return HiddenBaseBlockOver(Grid, ACol, ARow, Block);
}

// Only blocks with a width are re-encoded: a block of one column keeps its encoding wherever
// that column's cells are stored.
THiddenMergePlan PlanMergesForHide(TExtStringGrid& Grid, int ADispl)
{
    THiddenMergePlan plan;
    const int real = Grid.RealColIndex(ADispl);
    int doneUpTo = -1;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        TRealBlock block;
        if (r <= doneUpTo || !Grid.HasCellProperties(ADispl, r) || !RealBlockOf(Grid, real, r, block) ||
            block.Width == 0)
            continue;
        plan.push_back(PlanOf(Grid, block));
        doneUpTo = block.Row + block.Height;
    }
    return plan;
}

// The blocks the column comes back into: those its cells are marked members of and those whose
// shown cells lie on both its sides. A cell marked for a block that is gone becomes single.
THiddenMergePlan PlanMergesForShow(TExtStringGrid& Grid, int ACol)
{
    THiddenMergePlan plan;
    const int stored = Grid.DisplColIndex(ACol);
    const int left = ACol - (stored - Grid.ColCount()) - 1;
    int doneUpTo = -1;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        const bool own = Grid.HasCellProperties(stored, r);
        if (r <= doneUpTo || (!own && !(left >= 0 && Grid.HasCellProperties(left, r)))) continue;
        TRealBlock block;
        if (RealBlockOf(Grid, ACol, r, block)) {
            if (block.Width == 0) continue;
            plan.push_back(PlanOf(Grid, block));
            doneUpTo = block.Row + block.Height;
        } else if (own && !Grid.GetCellPropsDirect(stored, r)->IsBaseCell()) {
            THiddenMergeBlock single;
            single.Columns = {ACol};
            single.Row = r;
            single.Single = true;
            plan.push_back(std::move(single));
        }
    }
    return plan;
}

void ApplyHiddenMergePlan(TExtStringGrid& Grid, const THiddenMergePlan& Plan)
{
    for (const THiddenMergeBlock& block : Plan) WriteBlock(Grid, block);
}

}  // namespace grid
