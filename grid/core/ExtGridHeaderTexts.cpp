// The string grid's column and row header texts written into its first row and column.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"

namespace grid {

void TExtGridCellAccess::HeadersChanged()
{
    
}

void TExtGridCellAccess::ShowColumnHeaders()
{
    TExtStringGrid& g = Grid();
    // Only the columns the grid has get a header; a written "\n" (backslash, n) in a header
    // becomes a line break.
    if (g.FixedRows() <= 0) return;
    const int n = std::min(g.FColumnHeaders->Count(), g.TotalColCount());
    for (int i = 0; i < n; ++i) g.SetCellEx(i, 0, rtl::StringReplace(g.FColumnHeaders->Get(i), "\\n", "\r", rtl::rfReplaceAll));
}

void TExtGridCellAccess::ShowRowHeaders()
{
    TExtStringGrid& g = Grid();
    for (int i = 0; i < g.FRowHeaders->Count(); ++i) g.SetCellEx(0, i, g.FRowHeaders->Get(i));
}

}  // namespace grid
