// What a string grid copy or paste covers: whether it uses the grid's own cell format, the selection widened over merged cells, the bracket around a paste and the rows it marks modified.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"

namespace grid {

bool TExtGridExchange::AllowFormattedClipboard() { return Grid().Navigation().AllowFmtClipboard(); }

// Merged blocks are stored at the displayed columns the selection is in.
void TExtGridExchange::AdjustSelectionForMerge()
{
    TExtStringGrid& g = Grid();
    rtl::TRect s = g.Selection();
    rtl::TRect adjusted = s;
    if (g.IsMergedCell(s.Left, s.Top)) {
        rtl::TPoint base = g.BaseCell(s.Left, s.Top);
        adjusted.Left = std::min(adjusted.Left, base.X);
        adjusted.Top = std::min(adjusted.Top, base.Y);
    }
    if (g.IsMergedCell(s.Right, s.Bottom)) {
        rtl::TPoint base = g.BaseCell(s.Right, s.Bottom);
        rtl::TPoint span = g.CellSpan(s.Right, s.Bottom);
        adjusted.Right = std::max(adjusted.Right, base.X + std::max(span.X, 0));
        adjusted.Bottom = std::max(adjusted.Bottom, base.Y + std::max(span.Y, 0));
    }
    if (adjusted != s) g.SetSelection(adjusted);
}

// Hooks for descendants around every paste of a cell block: nothing to do in the grid.
void TExtGridExchange::BeforePasteCells() {}
void TExtGridExchange::AfterPasteCells() {}

// The rows are marked by their real index, as painting reads the marks.
void TExtGridExchange::MarkRowsModified(rtl::TPoint /*FromPoint*/, const rtl::TRect& R,
                                        TExtStringGrid::TClipOperation /*LastOp*/)
{
    TExtStringGrid& g = Grid();
    if (!g.ShowModified().Enabled()) return;
    for (int r = std::min(R.Top, R.Bottom); r <= std::max(R.Top, R.Bottom); ++r)
        g.SetRowModified(g.RealRowIndex(r), true);
}

}  // namespace grid
