// Per-row flags of the string grid: modified marks and the disjunct row selection.
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"

namespace grid {

namespace {

void RaiseInvalidRow(const std::string& text) { throw VIdoZovuVozir(text); }

}  // namespace

bool TExtGridRowsColumns::RowModified(int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.FModifiedRows.Value(ARow) == 1;
}

void TExtGridRowsColumns::SetRowModified(int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0) return;
    g.FModifiedRows.SetFlag(ARow, Value);
    g.RepaintCell(0, DisplRowIndex(ARow));
}

bool TExtGridRowsColumns::RowEnabled(int ARow) const
{
    const TExtStringGrid& g = Grid();
    return !g.FEnabledRows.Flag(ARow);
}

// Changing the state of the current row first moves the cursor to the first other enabled
// row, so that the current row is never one that is about to be disabled.
void TExtGridRowsColumns::SetRowEnabled(int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0) return;
    if (ARow == g.Row()) {
        for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
            if (r == ARow || !RowEnabled(r)) continue;
            g.SetRow(r);
            break;
        }
    }
    g.FUseEnabledRows = true;
    g.FEnabledRows.SetFlag(ARow, !Value);
    g.RepaintRect(rtl::Rect(0, ARow, g.ColCount() - 1, ARow));
}

// With disjunct row selection the row's flag; otherwise whether the row lies within the
// rows of the selection rectangle.
bool TExtGridRowsColumns::RowSelect(int ARow)
{
    TExtStringGrid& g = Grid();
    if ((ARow < 0 || ARow >= g.RowCount() + NumHiddenRows()) && !g.MouseActions().RowSelectPersistent())
        RaiseInvalidRow("Invalid row " + std::to_string(ARow) + " accessed");
    if (g.MouseActions().DisjunctRowSelect()) {
        // A row beyond the grid (possible only with RowSelectPersistent, which skips the
        // range check) is unselected; the flag list is not grown to reach it, so a stray
        // index cannot make it claim memory for rows that do not exist.
        if (ARow < 0 || ARow >= g.RowCount() + NumHiddenRows()) return false;
        g.FRowSelect.Reach(std::max(ARow + 1, g.RowCount()));
        return g.FRowSelect.Flag(ARow);
    }
    rtl::TRect s = g.Selection();
    return ARow >= std::min(s.Top, s.Bottom) && ARow <= std::max(s.Top, s.Bottom);
}

// OnRowDisjunctSelect may refuse a change; a refused change leaves flags and screen alone.
void TExtGridRowsColumns::SetRowSelect(int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    g.FRowSelMod = false;
    if (ARow < 0 || (ARow >= g.RowCount() + NumHiddenRows() && g.FixedRows() < g.RowCount()))
        RaiseInvalidRow("Invalid row accessed");
    const bool was = g.IsRowSelected(ARow);
    const bool changes = was != Value;
    bool allow = true;
    if (changes && g.OnRowDisjunctSelect) g.OnRowDisjunctSelect(&g, ARow, allow);
    if (!allow) return;
    if (changes) g.RepaintRow(ARow);
    g.FRowSelMod = changes;
    g.FRowSelect.SetFlag(ARow, Value);
    const int listed = g.FSelectedRows->IndexOf(ARow);
    if (Value && listed < 0 && ARow >= g.FixedRows()) g.FSelectedRows->Add(ARow);
    if (!Value && listed >= 0) g.FSelectedRows->Delete(listed);
    if (ARow == g.Row() && g.MouseActions().DisjunctRowSelect() && g.OnSelectionChanged &&
        (Value ? listed < 0 : listed >= 0))
        g.OnSelectionChanged(&g, 0, ARow, g.ColCount() - 1, ARow);
    if (g.ShowFocusedSelectionColor()) g.Invalidate();
    if (changes && g.OnRowDisjunctSelected) g.OnRowDisjunctSelected(&g, ARow);
}

void TExtGridRowsColumns::ResetRowSelect()
{
    TExtStringGrid& g = Grid();
    // A handler of OnRowDisjunctSelected may select rows further down: they are cleared too.
    for (int row = 0; row < g.FRowSelect.Count(); ++row) {
        if (!g.FRowSelect.Flag(row)) continue;
        g.RepaintRect(rtl::Rect(0, row, g.ColCount() - 1, row));
        g.FRowSelect.SetFlag(row, false);
        if (g.OnRowDisjunctSelected) g.OnRowDisjunctSelected(&g, row);
    }
    g.FSelectedRows->Clear();
}

}  // namespace grid
