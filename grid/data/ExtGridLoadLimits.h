// Bounds on the row and column counts a grid load or paste takes from its input, checked before the grid changes.
#pragma once

#include <algorithm>

namespace grid {

// A header may announce rows or columns that no record of its input fills (a saved grid
// with empty rows writes no line for them), but a grid sized from a few bytes must not
// take gigabytes: a load accepts a count up to this allowance, or up to the number of
// records its input holds when that is larger, so the memory a load takes stays in
// proportion to its input.
constexpr long long LoadCountAllowance = 1LL << 20;

// True when Count rows or columns may be taken from an input holding Records records.
constexpr bool LoadCountFits(long long Count, long long Records)
{
    return Count >= 0 && Count <= std::max(LoadCountAllowance, Records);
}

// The most columns a load or a paste gives the grid, as many as a worksheet has (XFD). Cells
// are keyed by column below 65536 in places, and every column carries a width and its
// settings, so a text of millions of fields on one line is refused, not turned into millions
// of columns. A grid the program made wider keeps its width: only growth past the larger of
// the two is refused.
constexpr int MaxLoadColumns = 16384;

// True when a load or paste may give the grid Count columns, the grid having Current now.
constexpr bool LoadColumnsFit(long long Count, int Current)
{
    return Count <= std::max<long long>(MaxLoadColumns, Current);
}

// The most cells a spreadsheet load gives the grid. The grid holds every cell of a sheet's
// used range: a sheet whose few cells lie far apart (A1 and XFD1048576) would ask for billions.
constexpr long long MaxLoadedCells = 1LL << 24;

// A load that sizes the grid from where its input places cells (the XML load, whose fields
// become columns by their names) gives it at most MaxLoadedCells cells, as a spreadsheet load
// does, or LoadedCellsPerInputItem times the items of its input (its records and the cells they
// place) when that is more: a grid saved whole, or with its empty cells left out, comes back at
// any size up to that many columns, while a few thousand records that each name a field of
// their own (a grid of records by fields: gigabytes) are refused before the grid is sized.
constexpr long long LoadedCellsPerInputItem = 16;

// True when a load whose input holds Items records and placed cells may size the grid to Area cells.
constexpr bool LoadedAreaFits(long long Area, long long Items)
{
    return Area <= std::max(MaxLoadedCells, Items * LoadedCellsPerInputItem);
}

}  // namespace grid
