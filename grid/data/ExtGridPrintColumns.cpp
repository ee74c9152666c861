// Column widths and offsets of the last print layout, as the grid exposes them.
#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridExchangePart.h"

namespace grid {

namespace {

int LayoutValue(const std::vector<int>& values, int ACol, int allColCount)
{
    if (ACol < 0 || ACol >= allColCount) throw VIdoZovuVozir("Columns is not in valid range");
    return ACol < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(ACol)] : 0;
}

}  // namespace

int TExtGridExchange::PrintColWidth(int ACol) const
{
    const TExtStringGrid& g = Grid();
    return LayoutValue(g.ExchangePart().PrintColWidths, ACol, g.GetAllColCount());
}

int TExtGridExchange::PrintColOffset(int ACol) const
{
    const TExtStringGrid& g = Grid();
    return LayoutValue(g.ExchangePart().PrintColOffsets, ACol, g.GetAllColCount());
}

}  // namespace grid
