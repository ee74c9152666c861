// Small virtual operations of the string grid: export and import notifications, and the used and savable cell ranges.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridExchangePart.h"

namespace grid {

// Hooks for descendants: the grid itself does nothing at these steps.
void TExtGridExchange::ExportNotification(TExtStringGrid::TGridExportState /*AState*/, int /*ARow*/) {}
void TExtGridExchange::ImportNotification(TExtStringGrid::TGridImportState /*AState*/, int /*ARow*/) {}

// Gives the text a save takes for a cell, as GetCellEx returns it.
std::string TExtGridExchange::ExportCell(int ACol, int ARow) { return Grid().GetCellEx(ACol, ARow); }

// Bounds the cells whose text, read through the base grid's GetCellEx, is not empty. The rectangle
// starts inverted so the first such cell sets all four sides. A grid with no text gives 0,0,0,0.
rtl::TRect TExtGridCellAccess::GetUsedCells()
{
    TExtStringGrid& g = Grid();
    rtl::TRect used{g.ColCount(), g.RowCount(), -1, -1};
    for (int r = 0; r < g.RowCount(); ++r) {
        for (int c = 0; c < g.ColCount(); ++c) {
            if (g.TBaseGrid::GetCellEx(c, r).empty()) continue;
            used.Left = std::min(used.Left, c);
            used.Top = std::min(used.Top, r);
            used.Right = std::max(used.Right, c);
            used.Bottom = std::max(used.Bottom, r);
        }
    }
    if (used.Right < 0) return rtl::Rect(0, 0, 0, 0);
    return used;
}

// With fixed columns or rows saved, a save starts at 0; otherwise it starts at the first non-fixed
// one.
int TExtGridExchange::SaveStartCol() const { return Grid().ExchangePart().FixedColsSaved() ? 0 : Grid().FixedCols(); }
int TExtGridExchange::SaveStartRow() const { return Grid().ExchangePart().FixedRowsSaved() ? 0 : Grid().FixedRows(); }

int TExtGridExchange::SaveEndCol() const
{
    const TExtStringGrid& g = Grid();
    // Without fixed columns saved, the right fixed columns are left out: 10 columns with 1 fixed
    // on the right end at 8.
    return g.ExchangePart().FixedColsSaved() ? g.ColCount() - 1 : g.ColCount() - g.FixedRightCols() - 1;
}

int TExtGridExchange::SaveEndRow() const
{
    const TExtStringGrid& g = Grid();
    return g.ExchangePart().FixedRowsSaved() ? g.RowCount() - 1 : g.RowCount() - g.FixedFooters() - 1;
}

int TExtGridExchange::SaveColCount() const
{
    const TExtStringGrid& g = Grid();
    // 10 columns with 1 fixed on each side, fixed columns not saved: 8 are saved.
    return g.ExchangePart().FixedColsSaved() ? g.ColCount() : g.ColCount() - g.FixedCols() - g.FixedRightCols();
}

int TExtGridExchange::SaveRowCount() const
{
    const TExtStringGrid& g = Grid();
    return g.ExchangePart().FixedRowsSaved() ? g.RowCount() : g.RowCount() - g.FixedRows() - g.FixedFooters();
}

// Plain accessors over the exchange part's flags; setting one changes nothing else here.
bool TExtGridExchange::SaveFixedCells() const { return Grid().ExchangePart().SaveFixedCells; }
void TExtGridExchange::SetSaveFixedCells(bool v) { Grid().ExchangePart().SaveFixedCells = v; }
bool TExtGridExchange::SaveFixedRows() const { return Grid().ExchangePart().SaveFixedRows; }
void TExtGridExchange::SetSaveFixedRows(bool v) { Grid().ExchangePart().SaveFixedRows = v; }
bool TExtGridExchange::SaveFixedCols() const { return Grid().ExchangePart().SaveFixedCols; }
void TExtGridExchange::SetSaveFixedCols(bool v) { Grid().ExchangePart().SaveFixedCols = v; }

}  // namespace grid
