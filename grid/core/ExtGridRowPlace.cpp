// Rows put in between hidden rows, and the nodes whose spans hold a row.
#include "grid/core/ExtGridRowPlace.h"

#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenRows.h"

namespace grid {

int HiddenRowsAbove(TExtStringGrid& Grid, int ARow)
{
    if (Grid.NumHiddenRows() == 0 || ARow < 0) return 0;
    return Grid.RealRowIndex(ARow) - (ARow > 0 ? Grid.RealRowIndex(ARow - 1) + 1 : 0);
}

// The displayed rows take the real places the hidden rows leave free: InsertRows puts the new
// rows below every hidden row of the gap, and those past HiddenAbove then move down past them.
void InsertRowsAmongHidden(TExtStringGrid& Grid, int ARow, int Count, int HiddenAbove)
{
    ARow = std::clamp(ARow, 0, Grid.RowCount());
    const int gap = HiddenAbove >= 0 ? HiddenRowsAbove(Grid, ARow) : 0;
    const int gapEnd = Grid.RealRowIndex(ARow);
    Grid.InsertRows(ARow, Count);
    if (HiddenAbove < 0 || HiddenAbove >= gap || Count <= 0) return;
    const int from = gapEnd - gap + HiddenAbove;
    for (int i = 0; i < Grid.GridItemCount(); ++i) {
        TGridItem& item = Grid.GridItems(i);
        if (item.Idx() >= from && item.Idx() < gapEnd) item.SetIdx(item.Idx() + Count);
    }
    Grid.ClearHiddenRowLookup();
}

// Spans count real rows, header included: a node holds a row when the row's real index lies
// before the header's plus its span. Nodes nest, so the walk up ends at the first top-level
// node: no node above it reaches past it.
std::vector<int> NodesHolding(TExtStringGrid& Grid, int ARow)
{
    std::vector<int> nodes;
    if (!Grid.HasNodes() || ARow < 0 || ARow >= Grid.RowCount()) return nodes;
    const int real = Grid.RealRowIndex(ARow);
    for (int p = ARow; p >= Grid.FixedRows(); --p) {
        if (!Grid.IsNode(p)) continue;
        const int span = Grid.GetNodeSpan(p);
        if (span > 0 && Grid.RealRowIndex(p) + span > real) nodes.push_back(p);
        if (Grid.GetNodeLevel(p) <= 1) break;
    }
    return nodes;
}

void UpdateNodeSpans(TExtStringGrid& Grid, const std::vector<int>& Nodes, int Delta)
{
    for (const int p : Nodes) {
        Grid.UpdateNodeSpan(p, Delta);
        Grid.UpdateSubNodeCount(p, Delta);
    }
}

}  // namespace grid
