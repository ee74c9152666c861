// Whether a cell of the string grid carries the sort glyph: the sort row, or a merged block holding it.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsSort.h"

namespace grid {

// The column does not matter: any cell of the sort row qualifies, while the grid shows
// sort glyphs and has at least two normal rows to sort.
bool TExtGridLook::IsSortIndicatorCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const TSortSettings& sort = g.SortSettings();
    if (!sort.Show() || g.FixedRows() + 1 >= g.RowCount()) return false;
    const int sortRow = sort.Row();
    if (g.IsMergedCell(ACol, ARow)) return sortRow >= ARow && sortRow <= ARow + g.CellSpan(ACol, ARow).Y;
    return ARow == sortRow;
}

}  // namespace grid
