// The string grid's column and row header texts written into its first row and column.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"

namespace grid {

void TExtStringGrid::HeadersChanged() {}

void TExtStringGrid::ShowColumnHeaders()
{
    // Only the columns the grid has get a header; a written "\n" (backslash, n) in a header
    // becomes a line break.
    if (FixedRows() <= 0) return;
    const int n = std::min(FColumnHeaders->Count(), TotalColCount());
    for (int i = 0; i < n; ++i) SetCellEx(i, 0, rtl::StringReplace(FColumnHeaders->Get(i), "\\n", "\r", rtl::rfReplaceAll));
}

void TExtStringGrid::ShowRowHeaders()
{
    for (int i = 0; i < FRowHeaders->Count(); ++i) SetCellEx(0, i, FRowHeaders->Get(i));
}

}  // namespace grid
