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
    return ARow >= 0 && ARow < g.FModifiedRows->Count() && g.FModifiedRows->GetInteger(ARow) == 1;
}

void TExtGridRowsColumns::SetRowModified(int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0) return;
    while (g.FModifiedRows->Count() <= ARow) g.FModifiedRows->Insert(g.FModifiedRows->Count(), 0);
    g.FModifiedRows->SetInteger(ARow, Value ? 1 : 0);
    g.RepaintCell(0, DisplRowIndex(ARow));
}

bool TExtGridRowsColumns::RowEnabled(int ARow) const
{
    const TExtStringGrid& g = Grid();
    return ARow < 0 || ARow >= g.FEnabledRows->Count() || g.FEnabledRows->GetInteger(ARow) == 0;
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
    while (g.FEnabledRows->Count() <= ARow) g.FEnabledRows->Insert(g.FEnabledRows->Count(), 0);
    g.FEnabledRows->SetInteger(ARow, Value ? 0 : 1);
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
        if (static_cast<std::size_t>(ARow) >= g.FRowSelect.size())
            g.FRowSelect.resize(std::max<std::size_t>(static_cast<std::size_t>(ARow) + 1, g.RowCount()), 0);
        return g.FRowSelect[static_cast<std::size_t>(ARow)] != 0;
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
    if (static_cast<std::size_t>(ARow) >= g.FRowSelect.size()) g.FRowSelect.resize(static_cast<std::size_t>(ARow) + 1, 0);
    if (changes) g.RepaintRow(ARow);
    g.FRowSelMod = changes;
    g.FRowSelect[static_cast<std::size_t>(ARow)] = Value ? 1 : 0;
    const int listed = g.FSelectedRows->IndexOf(ARow);
    if (Value && listed < 0 && ARow >= g.FixedRows()) g.FSelectedRows->Add(ARow);
    if (!Value && listed >= 0) g.FSelectedRows->Delete(listed);
    if (ARow == g.Row() && g.MouseActions().DisjunctRowSelect() && g.OnSelectionChanged && (Value ? listed < 0 : listed >= 0))
        g.OnSelectionChanged(&g, 0, ARow, g.ColCount() - 1, ARow);
    if (g.ShowFocusedSelectionColor()) g.Invalidate();
    if (changes && g.OnRowDisjunctSelected) g.OnRowDisjunctSelected(&g, ARow);
}

void TExtGridRowsColumns::ResetRowSelect()
{
    TExtStringGrid& g = Grid();
    for (std::size_t i = 0; i < g.FRowSelect.size(); ++i) {
        if (g.FRowSelect[i] == 0) continue;
        const int row = static_cast<int>(i);
        g.RepaintRect(rtl::Rect(0, row, g.ColCount() - 1, row));
        g.FRowSelect[i] = 0;
        if (g.OnRowDisjunctSelected) g.OnRowDisjunctSelected(&g, row);
    }
    g.FSelectedRows->Clear();
}

}  // namespace grid
