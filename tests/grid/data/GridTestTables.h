// Tables the grid data tests fill and read back in more than one file.
#pragma once

#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsRecords.h"

namespace gridtables {

// The grid as rows of cells joined by "|", a line each.
inline std::string CellsByRow(grid::TExtStringGrid& g)
{
    std::string out;
    for (int r = 0; r < g.RowCount(); ++r) {
        for (int c = 0; c < g.ColCount(); ++c) out += (c ? "|" : "") + g.Cells(c, r);
        out += "\n";
    }
    return out;
}

// A table wider and longer than a page: 13 columns and 159 rows of texts under one fixed row
// and column, printed with those repeated on every page, a title and page numbers.
inline void FillPagesWideAndLong(grid::TExtStringGrid& g)
{
    g.SetColCount(14);
    g.SetRowCount(160);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int c = 1; c < 14; ++c) g.SetCells(c, 0, "Head" + std::to_string(c));
    for (int r = 1; r < 160; ++r) {
        g.SetCells(0, r, "Fix" + std::to_string(r));
        for (int c = 1; c < 14; ++c)
            g.SetCells(c, r, "value r" + std::to_string(r) + " c" + std::to_string(c) + " wide");
    }
    grid::TPrintSettings& ps = g.PrintSettings();
    ps.SetRepeatFixedRows(true);
    ps.SetRepeatFixedCols(true);
    ps.SetTitleText("Yearly cells");
    ps.SetTitle(grid::ppTopCenter);
    ps.SetPageNr(grid::ppBottomRight);
    ps.SetPagePrefix("Page");
}

}  // namespace gridtables
