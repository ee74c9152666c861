// Sizing every cell's column and row to its content, and scaling the columns to fill the grid's width.
#include <cmath>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridAutoSizeSteps.h"
#include "platform/ui/Keyboard.h"

namespace grid {

// Columns take the widest cell (text, graphic, padding and margin), rows the tallest; a
// cell of a block merged across columns leaves its column's width alone, one merged
// across rows its row's height. Rows only grow; columns start from their width with
// SizeGrowOnly and from nothing otherwise.
void TExtGridRowsColumns::AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY)
{
    TExtStringGrid& g = Grid();
    const int firstCol = DoFixedCells ? 0 : g.FixedCols();
    const int firstRow = DoFixedCells ? 0 : g.FixedRows();
    const rtl::TPoint offset = g.XYOffset();
    g.BeginUpdate();
    for (int c = firstCol; c < g.ColCount(); ++c) {
        int running = g.SizeGrowOnly() ? g.ColWidths(c) : 0;
        for (int r = firstRow; r < g.RowCount(); ++r) {
            const rtl::TPoint text = g.GetCellTextSize(c, r, true);
            const rtl::TPoint graphic = g.GetCellGraphicSize(c, r);
            const int w = text.X + graphic.X + PaddingX + offset.X;
            const int h = text.Y + graphic.Y + PaddingY + offset.Y;
            if (!g.IsXMergedCell(c, r) && w > running) {
                running = TAutoSizeSteps::LimitSize(w, g.MinColWidth(), g.MaxColWidth());
                g.SetColWidths(c, running);
            }
            if (!g.IsYMergedCell(c, r) && h > g.RowHeights(r))
                g.SetRowHeights(r, TAutoSizeSteps::LimitSize(h, g.MinRowHeight(), g.MaxRowHeight()));
        }
    }
    g.EndUpdate();
}

namespace {

// The grid's border takes 2 pixels on each side with a single border, none without.
int BorderAllowance(const TExtStringGrid& Grid) { return Grid.BorderStyle() == ui::bsSingle ? 4 : 0; }

}  // namespace

// The range's widths are scaled in proportion so that they sum to the room the grid
// leaves (its width less a vertical scroll bar when one is or will be shown, and its
// border); what rounding leaves over is spread evenly and the rest goes to the widest.
void TExtGridRowsColumns::AutoFitColumns(bool DoFixedCells)
{
    TExtStringGrid& g = Grid();
    if (g.ColCount() == 0) return;
    const bool rowsOverflow = g.VisibleRowCount() + g.FixedRows() < g.RowCount();
    const int s = g.ScrollBarAlways() == saVert || (g.ScrollBars() != ui::ssNone && rowsOverflow)
                      ? ui::GetSystemMetrics(ui::SM_CXVSCROLL)
                      : 0;
    const int b = BorderAllowance(g);
    if (g.ColCount() < 2) {
        g.SetColWidths(0, g.Width() - s - 5);
        return;
    }
    const int first = DoFixedCells ? 0 : g.FixedCols();
    const int last = DoFixedCells ? g.ColCount() - 1 : g.ColCount() - g.FixedRightCols() - 1;
    if (last < first) return;
    int room = g.Width();
    if (!DoFixedCells) {
        for (int c = 0; c < first; ++c) room -= g.ColWidths(c);
        for (int c = last + 1; c < g.ColCount(); ++c) room -= g.ColWidths(c);
    }
    int lines = 0;
    if (g.Options() & ui::goVertLine) lines = g.GridLineWidth() * (g.ColCount() - g.FixedCols() - g.FixedRightCols());
    if (DoFixedCells && (g.Options() & ui::goFixedVertLine)) lines += g.FixedCols() + g.FixedRightCols();
    const int target = room - s - b;
    long long sum = 0;
    for (int c = first; c <= last; ++c) sum += g.ColWidths(c);
    if (sum == target || sum <= 0) return;

    const double e = static_cast<double>(target - lines) / static_cast<double>(sum);
    long long scaled = 0;
    for (int c = first; c <= last; ++c) scaled += std::lround(e * g.ColWidths(c));
    std::vector<int> widths;
    for (int c = first; c <= last; ++c)
        widths.push_back(static_cast<int>(std::lround(static_cast<double>(g.ColWidths(c)) * scaled / sum)));

    const int n = last - first + 1;
    long long rest = target;
    for (int w : widths) rest -= w;
    if (rest > n && n >= 2) {
        for (int& w : widths) w += static_cast<int>(rest / n);
        rest %= n;
    }
    std::size_t widest = 0;
    for (std::size_t i = 1; i < widths.size(); ++i)
        if (widths[i] > widths[widest]) widest = i;
    widths[widest] += static_cast<int>(rest);
    g.BeginUpdate();
    for (int c = first; c <= last; ++c) g.SetColWidths(c, widths[static_cast<std::size_t>(c - first)]);
    g.EndUpdate();
}

}  // namespace grid
