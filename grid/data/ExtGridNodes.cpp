// String grid nodes: node rows over spans of rows, contracting and expanding them through the hidden-row store, and expandable cells.
#include <algorithm>
#include <variant>

#include "grid/core/BaseGrid.h"
#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/gfx/Bitmap.h"

namespace grid {

namespace {

// The node graphic of a displayed row, or nullptr.
TCellGraphic* NodeGraphic(TExtStringGrid& grid, int ARow)
{
    // Indexes outside the displayed rows give nullptr, and a graphic of another type in the node
    // column is not taken for a node.
    if (ARow < 0 || ARow >= grid.RowCount()) return nullptr;
    TCellGraphic* g = grid.GetCellGraphic(grid.CellNode().NodeColumn(), ARow);
    return g != nullptr && g->CellType() == ctNode ? g : nullptr;
}

int RowLevel(TExtStringGrid& grid, int ARow)
{
    const int nc = grid.CellNode().NodeColumn();
    return grid.HasCellProperties(nc, ARow) ? grid.GetCellPropsDirect(nc, ARow)->NodeLevel() : 0;
}

// Adds Delta to the node-column level of Count displayed rows from FromRow, clipped to the grid,
// never below 0. Lowering passes over rows without properties, whose level is 0 already. A node
// over rows 5 to 7 raises all three, the node row included.
void RaiseLevels(TExtStringGrid& grid, int FromRow, int Count, int Delta)
{
    const int nc = grid.CellNode().NodeColumn();
    const int last = std::min(FromRow + Count, grid.RowCount());
    for (int r = std::max(FromRow, 0); r < last; ++r) {
        if (Delta < 0 && !grid.HasCellProperties(nc, r)) continue;
        TCellProperties* props = grid.GetCellProperties(nc, r);
        props->SetNodeLevel(std::max(0, props->NodeLevel() + Delta));
    }
}

// The displayed row that ends a node's span (one past its last displayed row). A span counts
// real rows: children hidden under a contracted node inside it are not displayed, so the end
// is the first displayed row past the span's last real row, wherever the span ends (the last
// row of the grid too). With span 0 it is the next node row.
int DisplayedSpanEnd(TExtStringGrid& grid, int ADispl, int Span)
{
    // Span 0 leaves the span open, up to the next node row or the end of the displayed rows.
    if (Span <= 0) {
        for (int r = ADispl + 1; r < grid.RowCount(); ++r)
            if (grid.IsNode(r)) return r;
        return grid.RowCount();
    }
    // Example: a node shown at row 4 with real index 10 and span 5 gives realEnd 15. If real rows
    // 11 and 12 are hidden, rows 5 and 6 show real 13 and 14 and row 7 shows real 15, so 7 is
    // returned.
    const int realEnd = grid.RealRowIndex(ADispl) + Span;
    int r = ADispl + 1;
    while (r < grid.RowCount() && grid.RealRowIndex(r) < realEnd) ++r;
    return r;
}

// Marks the cells of a displayed row as collapsed under a node (or no longer collapsed).
void SetNodeRowCollapsed(TExtStringGrid& grid, int ADispl, bool Value)
{
    for (int c = 0; c < grid.ColCount(); ++c) {
        if (!Value && !grid.HasCellProperties(c, ADispl)) continue;
        grid.GetCellProperties(c, ADispl)->SetMergeCollaps(Value);
    }
}

}  // namespace

// ----- adding and removing

void TExtGridRowsColumns::AddNode(int ARow, int Span)
{
    TExtStringGrid& sg = Grid();
    if (Span <= 0) return;
    const int d = DisplRowIndex(ARow);
    if (d < 0 || d >= sg.RowCount()) return;
    // A node made again over an existing one replaces it: the old one is removed first so
    // that its levels and the node count do not stay behind.
    if (sg.IsNode(d)) RemoveNode(ARow);
    const int nc = sg.CellNode().NodeColumn();
    TCellGraphic* g = sg.CreateCellGraphic(nc, d);
    // The node's state lives in its graphic: CellBoolean is true while contracted, CellIndex holds
    // the span and CellErrFrom the sub-node count. CellAngle records the displayed row the node
    // was made on.
    g->SetCellType(ctNode);
    g->SetCellBoolean(false);
    g->SetCellIndex(Span);
    g->SetCellAngle(d);
    g->SetCellErrFrom(0);
    g->SetCellHAlign(haBeforeText);
    g->SetCellVAlign(vaCenter);
    g->SetCellVar(static_cast<long long>(-1));
    RaiseLevels(sg, d, Span, 1);
    if (sg.FNumNodes == 0) sg.Invalidate();
    ++sg.FNumNodes;
    if (sg.Col() == 0 && sg.ColCount() > 1) sg.SetCol(1);
}

void TExtGridRowsColumns::RemoveNode(int ARow)
{
    TExtStringGrid& sg = Grid();
    int d = DisplRowIndex(ARow);
    if (NodeGraphic(sg, d) == nullptr) return;
    // Expanding first brings its hidden children back. The displayed index is then looked up
    // again, since with ExpandOne the expansion contracts other nodes and can move this row.
    ExpandNode(ARow);
    d = DisplRowIndex(ARow);
    TCellGraphic* g = NodeGraphic(sg, d);
    // Lowers the levels over the span by one, undoing the raise AddNode made.
    RaiseLevels(sg, d, g->CellIndex(), -1);
    SetNodeRowCollapsed(sg, d, false);
    sg.SetGraphicObjectEx(sg.CellNode().NodeColumn(), d, nullptr);
    sg.FNumNodes = std::max(0, sg.FNumNodes - 1);
    sg.Invalidate();
}

void TExtGridRowsColumns::RemoveAllNodes()
{
    TExtStringGrid& g = Grid();
    if (g.FNumNodes == 0) return;
    g.BeginUpdate();
    // Expanding all restores every hidden row first, so the loop sees each node row displayed and
    // passes its real index to RemoveNode.
    ExpandAll();
    for (int r = 0; r < g.RowCount(); ++r)
        if (g.IsNode(r)) RemoveNode(RealRowIndex(r));
    g.FNumNodes = 0;
    g.EndUpdate();
}

void TExtGridRowsColumns::SetSummaryRow(int ARow)
{
    TExtStringGrid& g = Grid();
    const int d = DisplRowIndex(ARow);
    if (d < 0 || d >= g.RowCount()) return;
    g.CreateCellGraphic(0, d)->SetCellType(ctSummary);
}

// ----- node state and books

bool TExtGridRowsColumns::GetNodeState(int ARow)
{
    // ARow is a displayed row here. True means contracted, and a row without a node answers false.
    const TCellGraphic* g = NodeGraphic(Grid(), ARow);
    return g != nullptr && g->CellBoolean();
}

void TExtGridRowsColumns::SetNodeState(int ARow, bool Value)
{
    // Value true contracts and false expands. ARow is displayed here and is turned into the real
    // row those calls take.
    if (NodeGraphic(Grid(), ARow) == nullptr || GetNodeState(ARow) == Value) return;
    if (Value) ContractNode(RealRowIndex(ARow));
    else ExpandNode(RealRowIndex(ARow));
}

int TExtGridRowsColumns::GetNodeLevel(int ARow)
{
    TExtStringGrid& g = Grid();
    return NodeGraphic(g, ARow) != nullptr ? RowLevel(g, ARow) : -1;
}

int TExtGridRowsColumns::GetNodeSpan(int ARow)
{
    const TCellGraphic* g = NodeGraphic(Grid(), ARow);
    return g != nullptr ? g->CellIndex() : -1;
}

void TExtGridRowsColumns::SetNodeSpan(int ARow, int Span)
{
    if (TCellGraphic* g = NodeGraphic(Grid(), ARow)) g->SetCellIndex(Span);
}

void TExtGridRowsColumns::UpdateNodeSpan(int ARow, int Delta)
{
    if (TCellGraphic* g = NodeGraphic(Grid(), ARow)) g->SetCellIndex(g->CellIndex() + Delta);
}

int TExtGridRowsColumns::GetSubNodeCount(int ARow)
{
    const TCellGraphic* g = NodeGraphic(Grid(), ARow);
    return g != nullptr ? g->CellErrFrom() : 0;
}

void TExtGridRowsColumns::UpdateSubNodeCount(int ARow, int Delta)
{
    if (TCellGraphic* g = NodeGraphic(Grid(), ARow)) g->SetCellErrFrom(g->CellErrFrom() + Delta);
}

// ----- contracting and expanding

void TExtGridRowsColumns::ContractNode(int ARow)
{
    TExtStringGrid& sg = Grid();
    sg.HideInplaceEdit();
    const int d = DisplRowIndex(ARow);
    TCellGraphic* g = NodeGraphic(sg, d);
    if (g == nullptr || g->CellBoolean()) return;
    sg.BeginUpdate();
    g->SetCellBoolean(true);
    SetNodeRowCollapsed(sg, d, true);
    const int e = DisplayedSpanEnd(sg, d, g->CellIndex());
    // A contracted node inside the span already hides its children; it is marked expanded,
    // since its children come back with the parent.
    for (int r = d + 1; r < e; ++r)
        if (TCellGraphic* inner = NodeGraphic(sg, r); inner != nullptr && inner->CellBoolean()) {
            inner->SetCellBoolean(false);
            SetNodeRowCollapsed(sg, r, false);
        }
    // The displayed children d+1 to e-1 are hidden as one range of real rows: a node shown at 4
    // with e 7 hides the rows shown at 5 and 6. A node with no displayed child hides nothing but
    // stays marked contracted.
    if (e - 1 >= d + 1) HideRows(RealRowIndex(d + 1), RealRowIndex(e - 1));
    sg.EndUpdate();
    if (sg.FloatingFooter().Visible()) sg.RecalcAllFooters();
}

void TExtGridRowsColumns::ExpandNode(int ARow)
{
    TExtStringGrid& sg = Grid();
    // With ExpandOne every other expanded node is contracted first, so only this one stays open.
    // Their real indexes are collected before any contraction, since each contraction shifts the
    // displayed rows.
    if (sg.CellNode().ExpandOne()) {
        std::vector<int> others;
        for (int r = 0; r < sg.RowCount(); ++r)
            if (NodeGraphic(sg, r) != nullptr && !GetNodeState(r) && RealRowIndex(r) != ARow)
                others.push_back(RealRowIndex(r));
        for (int real : others) ContractNode(real);
    }
    const int d = DisplRowIndex(ARow);
    TCellGraphic* g = NodeGraphic(sg, d);
    // Looked up only after the others are contracted. A row without a node, or a node already
    // expanded, ends the call.
    if (g == nullptr || !g->CellBoolean()) return;
    sg.BeginUpdate();
    g->SetCellBoolean(false);
    SetNodeRowCollapsed(sg, d, false);
    // The hidden children are the real rows between the node and the next displayed row;
    // a node with a span brings back no row beyond it.
    int last = (d + 1 < sg.RowCount() ? RealRowIndex(d + 1) : sg.TotalRowCount()) - 1;
    // Example: a node at real row 10 with span 4, the next displayed row being real 20, gives last
    // 19. That is clipped to 13, so real rows 11 to 13 come back.
    if (g->CellIndex() > 0) last = std::min(last, ARow + g->CellIndex() - 1);
    // With row selection the current row and the top row stay where they were.
    const int currentRow = sg.Row();
    const int topRow = sg.TopRow();
    const bool rowSelect = (sg.Options() & ui::goRowSelect) != 0;
    if (rowSelect) sg.SetOptions(sg.Options() & ~ui::goRowSelect);
    if (last >= ARow + 1) UnHideRows(ARow + 1, last);
    if (rowSelect) {
        sg.SetOptions(sg.Options() | ui::goRowSelect);
        if (currentRow < sg.RowCount()) sg.SetRow(currentRow);
        if (topRow < sg.RowCount()) sg.SetTopRow(topRow);
    }
    sg.EndUpdate();
    if (sg.FloatingFooter().Visible()) sg.RecalcAllFooters();
}

void TExtGridRowsColumns::ToggleNode(int ARow)
{
    const int d = DisplRowIndex(ARow);
    if (NodeGraphic(Grid(), d) == nullptr) return;
    if (GetNodeState(d)) ExpandNode(ARow);
    else ContractNode(ARow);
}

void TExtGridRowsColumns::ExpandAll()
{
    TExtStringGrid& sg = Grid();
    RestoreAllHiddenRows();
    sg.BeginUpdate();
    for (int r = 0; r < sg.RowCount(); ++r)
        if (TCellGraphic* g = NodeGraphic(sg, r); g != nullptr && g->CellBoolean()) {
            g->SetCellBoolean(false);
            SetNodeRowCollapsed(sg, r, false);
        }
    sg.EndUpdate();
    if (sg.SearchFooter().Visible()) sg.UpdateSearchPanel();
    if (sg.FloatingFooter().Visible()) sg.RecalcAllFooters();
}

// The children of every top node are hidden in one pass. They are stored like rows hidden
// by HideRows (level 0, real indexes), so contracting nodes takes no filter level away
// from filtering.
void TExtGridRowsColumns::ContractAll()
{
    TExtStringGrid& sg = Grid();
    bool anyExpanded = false;
    for (int r = 0; r < sg.RowCount() && !anyExpanded; ++r)
        anyExpanded = NodeGraphic(sg, r) != nullptr && !GetNodeState(r);
    if (!anyExpanded) return;
    sg.BeginUpdate();
    ExpandAll();
    TIntList rows(-1, -1);
    const int last = sg.RowCount() - sg.FixedFooters();
    int r = sg.FixedRows();
    // Each node met between the fixed rows and the footers is contracted and its span's rows are
    // listed. The walk then jumps past them, so nested nodes stay marked expanded: a node at 2
    // with span 4 lists 3 to 5 and the walk resumes at 6.
    while (r < last) {
        TCellGraphic* g = NodeGraphic(sg, r);
        if (g == nullptr) {
            ++r;
            continue;
        }
        g->SetCellBoolean(true);
        SetNodeRowCollapsed(sg, r, true);
        const int e = std::min(DisplayedSpanEnd(sg, r, g->CellIndex()), last);
        for (int c = r + 1; c < e; ++c) rows.Add(c);
        r = std::max(e, r + 1);
    }
    if (rows.Count() > 0) {
        const int before = NumHiddenRows();
        HideRowList(rows);
        // The entries HideRowList added are those from before onward. They are set to level 0 and
        // are not filter records.
        for (int i = before; i < NumHiddenRows(); ++i) {
            GridItems(i).SetLevel(0);
            GridItems(i).SetFilterRecord(false);
        }
        // One filter level down once the list is hidden, so contracting leaves filtering at the
        // level it had.
        SetFilterLevel(FilterLevel() - 1);
    }
    sg.EndUpdate();
    if (sg.SearchFooter().Visible()) sg.UpdateSearchPanel();
    if (sg.FloatingFooter().Visible()) sg.RecalcAllFooters();
}

// ----- tree questions

int TExtGridRowsColumns::GetParentRow(int ARow)
{
    TExtStringGrid& sg = Grid();
    if (!sg.HasNodes()) return -1;
    // A non-node row starts at level 65535, so any node above it may be its parent. A node row
    // accepts only nodes of lower level, and answers its own row when none encloses it.
    int startLevel = 65535;
    int result = -1;
    if (sg.IsNode(ARow)) {
        startLevel = RowLevel(sg, ARow);
        result = ARow;
    }
    int hiddenBelow = 0;
    // Walks displayed rows upward. Node p encloses ARow when ARow < p + span − hiddenBelow, where
    // hiddenBelow sums span−1 of the contracted nodes already passed, whose children are not
    // displayed. Example: a node at 2 with span 10 and a contracted node at 5 with span 4 give
    // hiddenBelow 3, so rows up to 8 lie inside node 2.
    for (int p = std::min(ARow, sg.RowCount() - 1); p >= sg.FixedRows(); --p) {
        const TCellGraphic* g = NodeGraphic(sg, p);
        if (g == nullptr) continue;
        if (RowLevel(sg, p) < startLevel && ARow < p + g->CellIndex() - hiddenBelow) return p;
        if (g->CellBoolean()) hiddenBelow += g->CellIndex() - 1;
    }
    return result;
}

int TExtGridRowsColumns::GetNodeSpanType(int ARow)
{
    TExtStringGrid& g = Grid();
    // 0 for a node row. 1 where a span ends: the last row before the footers, or a row whose next
    // row has no node-column properties or a lower level. 2 when the next row is as deep or
    // deeper.
    if (g.IsNode(ARow)) return 0;
    if (ARow >= g.RowCount() - g.FixedFooters() - 1) return 1;
    const int nc = g.CellNode().NodeColumn();
    if (g.HasCellProperties(nc, ARow + 1) && RowLevel(g, ARow + 1) >= RowLevel(g, ARow)) return 2;
    return 1;
}

bool TExtGridRowsColumns::IsNodeGlyphHit(int ARow, int X)
{
    TExtStringGrid& g = Grid();
    if (!g.MouseActions().PreciseNodeClick()) return true;
    const TCellNode& node = g.CellNode();
    const int left = g.CellRect(node.NodeColumn(), ARow).Left;
    const int level = RowLevel(g, ARow);
    const int indent = node.NodeIndent();
    int glyph = 4;
    int margin = 0;
    switch (node.NodeType()) {
    case cn3D: glyph = 6; break;
    case cnGlyph:
        glyph = node.ExpandGlyph().Empty() ? 0 : node.ExpandGlyph().Width() / 2;
        margin = node.ExpandGlyph().Empty() ? 0 : 2;
        break;
    case cnLeaf:
        glyph = 8;
        margin = 2;
        break;
    case cnFlat:
    case cnXP:
        glyph = 4;
        margin = 4;
        break;
    }
    // A hit is when x, measured from the cell's left, lies strictly between margin +
    // (level−1)·indent and glyph + level·indent. Example: cnFlat at level 1 with indent 12 hits
    // for 4 < x < 16.
    const int x = X - left;
    return margin + (level - 1) * indent < x && x < glyph + level * indent;
}

// ----- rows inside nodes

// InsertRows moves the hidden rows stored below the new row down with it.
void TExtGridRowsColumns::InsertNormalRow(int ARow) { InsertRows(DisplRowIndex(ARow), 1); }

void TExtGridRowsColumns::RemoveNormalRow(int ARow)
{
    TExtStringGrid& g = Grid();
    RemoveRows(ARow, 1);
    g.FMaxRowCount = std::max(0, g.FMaxRowCount - 1);
}

void TExtGridRowsColumns::InsertChildRow(int ARow, int InsertAt)
{
    TExtStringGrid& g = Grid();
    const int d = DisplRowIndex(ARow);
    const bool onNode = g.IsNode(d);
    int parent = onNode ? d : GetParentRow(d);
    int parentLevel = 0;
    if (parent >= 0) {
        // The parent's span and sub-node count grow by one, and a contracted parent is expanded so
        // the new row is displayed.
        UpdateNodeSpan(parent, 1);
        UpdateSubNodeCount(parent, 1);
        if (GetNodeState(parent)) ExpandNode(RealRowIndex(parent));
        parentLevel = RowLevel(g, parent);
        int level = parentLevel;
        // Climbs to the ancestors: each node above whose level is lower than the last one found
        // grows too, until level 0 is reached. Example: a parent at level 2 also grows the level-1
        // node that holds it.
        for (int p = parent - 1; p >= g.FixedRows() && level > 0; --p) {
            if (!g.IsNode(p) || RowLevel(g, p) >= level) continue;
            UpdateNodeSpan(p, 1);
            UpdateSubNodeCount(p, 1);
            if (GetNodeState(p)) ExpandNode(RealRowIndex(p));
            level = RowLevel(g, p);
        }
    }
    const int at = (onNode && InsertAt == 0) ? d + 1 : d + InsertAt;
    if (at < 0 || at > g.RowCount()) return;
    // InsertRows moves the hidden rows at or below the insertion point down with the rows
    // they sit among (only those: rows hidden above it keep their places).
    InsertRows(at, 1);
    // On a node with InsertAt 0, the new row takes the node row's texts and its properties from
    // column 1 on, and the node row's texts are left empty. Column 0's properties stay on the node
    // row.
    if (onNode && InsertAt == 0) {
        for (int c = 0; c < g.TotalColCount(); ++c) {
            g.SetGridCell(c, d + 1, g.GetGridCell(c, d));
            g.SetGridCell(c, d, "");
            if (c >= 1) {
                g.SetCellPropsDirect(c, d + 1, g.GetCellPropsDirect(c, d));
                g.SetCellPropsDirect(c, d, nullptr);
            }
        }
    }
    if (parent >= 0) g.GetCellProperties(g.CellNode().NodeColumn(), at)->SetNodeLevel(parentLevel);
}

void TExtGridRowsColumns::RemoveChildRow(int ARow)
{
    TExtStringGrid& g = Grid();
    const int d = DisplRowIndex(ARow);
    int parent = GetParentRow(d);
    if (parent == d) parent = -1;
    if (parent >= 0) {
        int level = RowLevel(g, parent) + 1;
        for (int p = parent; p >= g.FixedRows() && level > 0; --p) {
            if (!g.IsNode(p) || RowLevel(g, p) >= level) continue;
            // A span shrinks only while it is above 1, so it never reaches 0, which would leave it
            // open to the next node.
            if (GetNodeSpan(p) > 1) {
                UpdateNodeSpan(p, -1);
                UpdateSubNodeCount(p, -1);
            }
            if (GetNodeState(p)) ExpandNode(RealRowIndex(p));
            level = RowLevel(g, p);
        }
    }
    const int at = DisplRowIndex(ARow);
    if (at < 0 || at >= g.RowCount()) return;
    RemoveRows(at, 1);
    g.FMaxRowCount = std::max(0, g.FMaxRowCount - 1);
    ClearHiddenRowLookup();
}

// ----- expandable cells

bool TExtGridRowsColumns::HasExpand(int ACol, int ARow) { return Grid().GetCellType(ACol, ARow) == ctExpand; }

void TExtGridRowsColumns::AddExpand(int ACol, int ARow, int ExpandedHeight)
{
    TExtStringGrid& sg = Grid();
    // CellAngle keeps the expanded height and CellIndex the row's current height as the collapsed
    // one. CellVar false marks the cell collapsed.
    TCellGraphic* g = sg.CreateCellGraphic(ACol, ARow);
    g->SetCellType(ctExpand);
    g->SetCellAngle(ExpandedHeight);
    g->SetCellIndex(sg.RowHeights(ARow));
    g->SetCellVar(false);
}

void TExtGridRowsColumns::RemoveExpand(int ACol, int ARow)
{
    if (HasExpand(ACol, ARow)) Grid().SetGraphicObjectEx(ACol, ARow, nullptr);
}

namespace {

bool ExpandStateOf(const TCellGraphic* g)
{
    if (g == nullptr || g->CellType() != ctExpand) return false;
    const bool* state = std::get_if<bool>(&g->CellVar());
    return state != nullptr && *state;
}

}  // namespace

bool TExtGridRowsColumns::ToggleExpand(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    // The graphic is taken from the base cell of a merged block, so any cell of the block toggles
    // it. The new state is returned, or false for a cell without an expand graphic.
    const rtl::TPoint base = sg.BaseCell(ACol, ARow);
    TCellGraphic* g = sg.GetCellGraphic(base.X, base.Y);
    if (g == nullptr || g->CellType() != ctExpand) return false;
    const bool state = !ExpandStateOf(g);
    g->SetCellVar(state);
    return state;
}

bool TExtGridRowsColumns::GetExpandState(int ACol, int ARow)
{
    return ExpandStateOf(Grid().GetCellGraphic(ACol, ARow));
}

int TExtGridRowsColumns::GetExpandHeight(int ACol, int ARow, bool Expanded)
{
    TExtStringGrid& sg = Grid();
    const TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr || g->CellType() != ctExpand) return sg.DefaultRowHeight();
    return Expanded ? g->CellAngle() : g->CellIndex();
}

}  // namespace grid
