// Where a grid's records end, above its fixed footer rows and a floating footer's row.
#include "grid/core/ExtGridNormalRows.h"

#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsCells.h"

namespace grid {

// A floating footer shown in the fsFixedLastRow style shows the grid's last row, which is
// normally its one fixed footer row; made visible in another style first, it leaves the fixed
// footers at none. The other styles add the last row for themselves. Either way the last row
// is the footer's.
int FooterRowCount(const TExtStringGrid& Grid)
{
    const int floatingRow = Grid.FloatingFooter().Visible() && Grid.RowCount() > 0 ? 1 : 0;
    return std::clamp(std::max(Grid.FixedFooters(), floatingRow), 0, Grid.RowCount());
}

int NormalRowsEnd(const TExtStringGrid& Grid) { return Grid.RowCount() - FooterRowCount(Grid); }

}  // namespace grid
