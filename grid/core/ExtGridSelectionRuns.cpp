// Disjunct column flags of the string grid, runs of selected rows and columns, and the selection counts.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "platform/gfx/Bitmap.h"

namespace grid {

namespace {

// Both column accessors below report an index outside their range by throwing here; the message
// does not carry the index.
void RaiseInvalidColumn() { throw VIdoZovuVozir("Invalid column accessed"); }

}  // namespace

// Indexes up to ColCount plus the hidden columns are accepted, because hidden columns keep flags
// too. The flag vector grows on demand with zeros, so reading a column that was never flagged
// returns false and leaves a zero entry behind.
bool TExtGridSelection::ColSelect(int ACol)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ACol >= g.ColCount() + g.NumHiddenColumns()) RaiseInvalidColumn();
    if (static_cast<std::size_t>(ACol) >= g.FColSelect.size())
        g.FColSelect.resize(static_cast<std::size_t>(ACol) + 1, 0);
    return g.FColSelect[static_cast<std::size_t>(ACol)] != 0;
}

// Hidden columns are not counted here: only a displayed column can be flagged.
void TExtGridSelection::SetColSelect(int ACol, bool Value)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ACol >= g.ColCount()) RaiseInvalidColumn();
    const bool changes = g.IsColSelected(ACol) != Value;
    bool allow = true;
    // OnColDisjunctSelect is asked only when the flag would change, and it can veto by clearing
    // allow. A vetoed call changes nothing and fires no OnColDisjunctSelected.
    if (changes && g.OnColDisjunctSelect) g.OnColDisjunctSelect(&g, ACol, allow);
    if (!allow) return;
    if (static_cast<std::size_t>(ACol) >= g.FColSelect.size())
        g.FColSelect.resize(static_cast<std::size_t>(ACol) + 1, 0);
    if (changes) g.RepaintCol(ACol);
    g.FColSelect[static_cast<std::size_t>(ACol)] = Value ? 1 : 0;
    if (changes && g.OnColDisjunctSelected) g.OnColDisjunctSelected(&g, ACol);
}

void TExtGridSelection::SelectRows(int RowIndex, int RCount)
{
    TExtStringGrid& g = Grid();
    // RCount is clipped to the rows that are left: RowIndex 1 with RowCount 10 allows at most 9.
    // In disjunct mode each row is flagged, mapped through RealRowIndex when the selection is
    // persistent, and rows outside 0..RowCount-1 are skipped. Otherwise the run becomes a
    // rectangle over all non-fixed columns.
    RCount = std::min(RCount, g.RowCount() - RowIndex);
    if (g.MouseActions().DisjunctRowSelect()) {
        const bool persistent = g.MouseActions().RowSelectPersistent();
        for (int r = RowIndex; r < RowIndex + RCount; ++r) {
            const int row = persistent ? g.RealRowIndex(r) : r;
            if (row >= 0 && row < g.RowCount()) g.SetRowSelect(row, true);
        }
    } else if (RCount > 0) {
        g.SetSelection(rtl::TRect{g.FixedCols(), RowIndex, g.ColCount() - 1, RowIndex + RCount - 1});
    }
    if (!g.RowIndicator().Empty()) g.RepaintCol(0);
    g.FSelChange = false;
}

// Only disjunct row flags are cleared. With a rectangular selection the call changes nothing but
// FSelChange.
void TExtGridSelection::UnSelectRows(int RowIndex, int RCount)
{
    TExtStringGrid& g = Grid();
    if (g.MouseActions().DisjunctRowSelect()) {
        const bool persistent = g.MouseActions().RowSelectPersistent();
        for (int r = RowIndex; r < RowIndex + RCount; ++r) {
            const int row = persistent ? g.RealRowIndex(r) : r;
            if (row >= 0 && row < g.RowCount()) g.SetRowSelect(row, false);
        }
    }
    g.FSelChange = false;
}

// The count RowCount-1 is clipped by SelectRows: with FixedRows 1 and RowCount 10, rows 1 to 9 are
// selected.
void TExtGridSelection::SelectAll() { SelectRows(Grid().FixedRows(), Grid().RowCount() - 1); }

void TExtGridSelection::SelectCols(int ColIndex, int CCount)
{
    TExtStringGrid& g = Grid();
    if (!g.MouseActions().DisjunctColSelect()) {
        if (CCount > 0) g.SetSelection(rtl::TRect{ColIndex, g.FixedRows(), ColIndex + CCount - 1, g.RowCount() - 1});
        return;
    }
    // Each column goes through SetColSelect, so the veto and notification events fire per column.
    // Indexes outside the displayed columns are skipped instead of thrown.
    for (int c = ColIndex; c < ColIndex + CCount; ++c)
        if (c >= 0 && c < g.ColCount()) SetColSelect(c, true);
}

void TExtGridSelection::UnSelectCols(int ColIndex, int CCount)
{
    TExtStringGrid& g = Grid();
    if (!g.MouseActions().DisjunctColSelect()) return;
    for (int c = ColIndex; c < ColIndex + CCount; ++c)
        if (c >= 0 && c < g.ColCount()) SetColSelect(c, false);
}

// The row flags are reset in either mode. In rectangular mode the selection is hidden as well, and
// the whole grid is repainted.
void TExtGridSelection::ClearRowSelect()
{
    TExtStringGrid& g = Grid();
    g.ResetRowSelect();
    if (!g.MouseActions().DisjunctRowSelect()) HideSelection();
    g.Invalidate();
}

void TExtGridSelection::ClearColSelect()
{
    TExtStringGrid& g = Grid();
    // Only flagged columns are repainted and reported, and the veto event is not asked here. The
    // vector keeps its length, with every entry zero.
    for (std::size_t i = 0; i < g.FColSelect.size(); ++i) {
        if (g.FColSelect[i] == 0) continue;
        const int col = static_cast<int>(i);
        g.RepaintCol(col);
        g.FColSelect[i] = 0;
        if (g.OnColDisjunctSelected) g.OnColDisjunctSelected(&g, col);
    }
}

bool TExtGridSelection::SelectRowRange(bool All)
{
    TExtStringGrid& g = Grid();
    const rtl::TRect sel = g.Selection();
    // Only the top edge is compared with the rectangle applied last, which is kept in
    // FDisjunctRect. When the top is the same, the flags are left alone and false is returned.
    if (sel.Top == g.FDisjunctRect.Top) return false;
    int bottom = sel.Bottom;
    // The bottom stops above the footer rows: RowCount 20 with 2 footers caps it at row 17.
    if (bottom >= g.RowCount() - g.FixedFooters()) bottom = g.RowCount() - g.FixedFooters() - 1;
    const bool persistent = g.MouseActions().RowSelectPersistent();
    bool changed = false;
    // The loop also runs through the footer rows, so with All they are cleared. FRowSelMod is read
    // after each SetRowSelect, and any true makes the result true.
    for (int a = g.FixedRows(); a < g.RowCount(); ++a) {
        const bool inside = a >= sel.Top && a <= bottom;
        if (!All && !inside) continue;
        g.SetRowSelect(persistent ? g.RealRowIndex(a) : a, inside);
        changed = changed || g.FRowSelMod;
    }
    if (g.NumHiddenRows() > 0) g.Invalidate();
    g.FDisjunctRect = sel;
    return changed;
}

void TExtGridSelection::SelectColRange(bool All)
{
    TExtStringGrid& g = Grid();
    const rtl::TRect sel = g.Selection();
    for (int c = g.FixedCols(); c < g.ColCount(); ++c) {
        const bool inside = c >= sel.Left && c <= sel.Right;
        // Columns go through SetColSelect, so events and vetoes apply. With All, every non-fixed
        // column outside Left..Right is unflagged.
        if (All || inside) SetColSelect(c, inside);
    }
}

int TExtGridSelection::RowSelectCount()
{
    TExtStringGrid& g = Grid();
    if (g.MouseActions().DisjunctRowSelect()) {
        // Flags are counted over displayed and hidden rows alike.
        return g.FRowSelect.FlaggedCount(g.RowCount() + g.NumHiddenRows());
    }
    if (!(g.Options() & ui::goRangeSelect)) return 0;
    const rtl::TRect sel = g.Selection();
    // In range mode, Top 3 and Bottom 7 give 4 + 1 = 5. A Top at or past RowCount drops the +1.
    return std::abs(sel.Bottom - sel.Top) + (sel.Top < g.RowCount() ? 1 : 0);
}

int TExtGridSelection::ColSelectCount()
{
    TExtStringGrid& g = Grid();
    // Disjunct mode counts every nonzero flag, including entries for hidden columns. Otherwise the
    // count is the rectangle width, so Left 2 to Right 4 gives 3.
    if (g.MouseActions().DisjunctColSelect())
        return static_cast<int>(std::count_if(g.FColSelect.begin(), g.FColSelect.end(), [](int f) { return f != 0; }));
    const rtl::TRect sel = g.Selection();
    return sel.Right - sel.Left + 1;
}

}  // namespace grid
