// The row range a column calculation runs over and the calculation steps, shared by the calculations and the footer.
#pragma once

#include <string>
#include <unordered_map>

#include "grid/core/ExtGrid.h"

namespace grid {

class TGridItem;

// A column range with -1 resolved, and whether its rows are real rows (hidden ones
// included). In real-row mode the hidden rows' records are looked up by real row once.
struct TColumnRange {
    int From;
    int To;
    bool Real;
    std::unordered_map<int, TGridItem*> Hidden;
};

// The steps of the column calculations (grid/data/ExtGridCalculations.cpp) over a resolved
// range, which the footer's calculation (grid/core/ExtGridFooter.cpp) uses too. Made on the
// spot around the grid it calculates on, which grants it its own access.
class TColumnCalc {
public:
    explicit TColumnCalc(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid calculated on

    // FromRow or ToRow -1 means every normal row; ForceReal takes the range as real rows.
    TColumnRange ResolveColumnRange(int FromRow, int ToRow, bool ForceReal = false);
    bool ColumnCalcCounts(int ACol, int ARow, const TColumnRange& Range);
    std::string ColumnRowText(int ACol, int ARow, const TColumnRange& Range);
    double ColumnRowValue(int ACol, int ARow, const TColumnRange& Range);
    bool TryColumnRowValue(int ACol, int ARow, const TColumnRange& Range, double& Value);
    double ColumnSumIn(int ACol, const TColumnRange& Range);
    double ColumnAvgIn(int ACol, const TColumnRange& Range);
    double ColumnExtremeIn(int ACol, const TColumnRange& Range, bool Max);
    double ColumnStdDevIn(int ACol, const TColumnRange& Range);
    double ColumnDistinctIn(int ACol, const TColumnRange& Range);
};

}  // namespace grid
