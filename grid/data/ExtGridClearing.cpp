// String grid clearing, trimming and colouring of cell rectangles, and two cell-text tests.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/GridOptions.h"
#include "grid/data/ExtGridExchangePart.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

// The selection with its corners in order.
rtl::TRect OrderedRect(const rtl::TRect& s)
{
    return {std::min(s.Left, s.Right), std::min(s.Top, s.Bottom), std::max(s.Left, s.Right), std::max(s.Top, s.Bottom)};
}

}  // namespace

// A freed user object is also forgotten by the cell: with ClearTextOnly the property object
// stays, and it must not keep pointing at the object just freed.
void TExtGridExchangePart::ClearOneCell(int ACol, int ARow, int RealCol)
{
    if (OwnsObjects) {
        if (rtl::TObject* obj = Grid.GetObjectEx(RealCol, ARow)) {
            Grid.SetObjectEx(RealCol, ARow, nullptr);
            delete obj;
        }
    }
    if (!ClearTextOnly && Grid.HasCellProperties(RealCol, ARow)) {
        // A property object freed by clearing takes a graphic the grid owns with it; freeing
        // the property object alone would leave that graphic allocated with nothing referring to it.
        if (NilObjects) {
            Grid.WipeCell(RealCol, ARow);
        } else {
            Grid.FreeCellProperties(RealCol, ARow, RealCol, ARow);
        }
    }
    if (Grid.HasState(rtl::csDestroying)) return;
    if (!Grid.GetGridCell(RealCol, ARow).empty()) {
        Grid.SetCellEx(RealCol, ARow, "");
        if (RealCol != ACol && Grid.HasParent()) Grid.RepaintCell(ACol, ARow);
    }
}

void TExtGridCellFormatting::ClearRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    TExtStringGrid& g = Grid();
    // A change the undo record names in the cleared cells would write over the emptied cell
    // a text the grid no longer holds: the record ends.
    g.CellsReplaced(rtl::TRect{ACol1, ARow1, ACol2, ARow2});
    ClearRecordedRect(ACol1, ARow1, ACol2, ARow2);
}

void TExtGridCellFormatting::ClearRecordedRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    TExtStringGrid& g = Grid();
    // The cells of a displayed column are stored at its displayed index (hidden columns keep
    // theirs beyond ColCount), so the displayed-to-real translation that SaveHiddenCells asks
    // for lands on the displayed index itself: the cells the user sees are the ones cleared.
    TExtGridExchangePart& part = g.ExchangePart();
    for (int r = ARow1; r <= ARow2; ++r) {
        for (int c = ACol1; c <= ACol2; ++c) part.ClearOneCell(c, r, c);
    }
    const TExtGridExchangePart& options = part;
    if (!options.SaveHiddenCells && g.NumHiddenColumns() > 0 && g.HasParent()) g.Invalidate();
    // Property objects may also sit in cells beyond the counts (kept through shrinks): the
    // grid is only known to hold none when the cleared area covers those too.
    int lastCol = std::max(g.TotalColCount(), g.SlotColExtent()) - 1;
    int lastRow = std::max(g.RowCount(), g.CellStore().RowExtent()) - 1;
    if (!options.ClearTextOnly && ACol1 <= 0 && ARow1 <= 0 && ACol2 >= lastCol && ARow2 >= lastRow)
        g.FHasCellProps = false;
    if (g.HasState(rtl::csDestroying) || options.BlockCellChange) return;
    g.CellsChanged(rtl::TRect{g.RealColIndex(ACol1), ARow1, g.RealColIndex(ACol2), ARow2});
}

bool TExtGridExchangePart::CanClearLines(int Count) const
{
    return Count >= 1 && Grid.RowCount() > 0 && Grid.ColCount() > 0;
}

void TExtGridCellFormatting::ClearRows(int RowIndex, int RCount)
{
    TExtStringGrid& g = Grid();
    if (g.ExchangePart().CanClearLines(RCount))
        ClearRect(0, RowIndex, g.ColCount() + g.NumHiddenColumns() - 1, RowIndex + RCount - 1);
}

void TExtGridCellFormatting::ClearCols(int ColIndex, int CCount)
{
    TExtStringGrid& g = Grid();
    if (g.ExchangePart().CanClearLines(CCount)) ClearRect(ColIndex, 0, ColIndex + CCount - 1, g.RowCount() - 1);
}

void TExtGridCellFormatting::ClearNormalRows(int RowIndex, int RCount)
{
    TExtStringGrid& g = Grid();
    if (g.ExchangePart().CanClearLines(RCount))
        ClearRect(g.FixedCols(), RowIndex, g.ColCount() + g.NumHiddenColumns() - g.FixedRightCols() - 1,
                  RowIndex + RCount - 1);
}

void TExtGridCellFormatting::ClearNormalCols(int ColIndex, int CCount)
{
    TExtStringGrid& g = Grid();
    if (g.ExchangePart().CanClearLines(CCount))
        ClearRect(ColIndex, g.FixedRows(), ColIndex + CCount - 1, g.RowCount() - g.FixedFooters() - 1);
}

void TExtGridCellFormatting::ClearNormalCells()
{
    TExtStringGrid& g = Grid();
    if (!g.ExchangePart().CanClearLines(1)) return;
    if (g.FixedCols() == 0 && g.HasNodes()) g.RemoveAllNodes();
    ClearRect(g.FixedCols(), g.FixedRows(), g.ColCount() + g.NumHiddenColumns() - g.FixedRightCols() - 1,
              g.RowCount() - g.FixedFooters() - 1);
}

void TExtGridCellFormatting::ClearSelection()
{
    TExtStringGrid& g = Grid();
    if (g.MouseActions().DisjunctRowSelect()) {
        bool persistent = g.MouseActions().RowSelectPersistent();
        for (int r = g.FixedRows(); r < g.RowCount() - g.FixedFooters(); ++r) {
            if (g.IsRowSelected(persistent ? g.RealRowIndex(r) : r)) ClearRows(r, 1);
        }
        return;
    }
    bool& saveHidden = g.ExchangePart().SaveHiddenCells;
    const bool saved = saveHidden;
    saveHidden = true;
    try {
        if (g.MouseActions().DisjunctColSelect()) {
            for (int c = g.FixedCols(); c < g.ColCount(); ++c) {
                if (g.IsColSelected(c)) ClearCols(c, 1);
            }
        } else {
            rtl::TRect s = OrderedRect(g.Selection());
            ClearRect(s.Left, s.Top, s.Right, s.Bottom);
        }
    } catch (...) {
        saveHidden = saved;
        throw;
    }
    saveHidden = saved;
}

void TExtGridExchangePart::ClearNodesForClear()
{
    if (Grid.HasNodes()) Grid.ExpandAll();
    if (!Grid.HasState(rtl::csDestroying) && Grid.HasNodes()) Grid.RemoveAllNodes();
}

void TExtGridCellFormatting::Clear()
{
    TExtStringGrid& g = Grid();
    g.ExchangePart().ClearNodesForClear();
    if (g.RowCount() > 0 && g.ColCount() > 0)
        ClearRect(0, 0, g.ColCount() + g.NumHiddenColumns() - 1, g.RowCount() - 1);
    g.FSearchInc.clear();
    if (g.NumHiddenColumns() > 0 && g.HasParent()) g.Invalidate();
}

void TExtGridCellFormatting::ClearAll()
{
    TExtStringGrid& g = Grid();
    if (g.HasState(rtl::csDestroying)) return;
    g.ExchangePart().ClearNodesForClear();
    if (g.RowCount() > 0 && g.ColCount() > 0) ClearRect(0, 0, g.FMaxColCount - 1, g.FMaxRowCount - 1);
    g.FSearchInc.clear();
    for (int i = 0; i < g.GridItemCount(); ++i) {
        rtl::TStringList& items = g.GridItems(i).Items();
        for (int k = 0; k < items.Count(); ++k) items.SetStrings(k, "");
    }
    if (g.NumHiddenColumns() > 0 && g.HasParent()) g.Invalidate();
}

void TExtGridCellFormatting::TrimColumn(int ACol) { Grid().TrimRect(ACol, 0, ACol, Grid().RowCount() - 1); }

void TExtGridCellFormatting::TrimRow(int ARow) { Grid().TrimRect(0, ARow, Grid().ColCount() - 1, ARow); }

void TExtGridCellFormatting::TrimAll()
{
    TExtStringGrid& g = Grid();
    g.TrimRect(0, 0, g.ColCount() - 1, g.RowCount() - 1);
}

void TExtGridCellFormatting::ColorRect(int ACol1, int ARow1, int ACol2, int ARow2, gfx::TColor AColor)
{
    TExtStringGrid& g = Grid();
    for (int r = ARow1; r <= ARow2; ++r) {
        for (int c = ACol1; c <= ACol2; ++c) {
            g.GetCellProperties(c, r)->SetBrushColor(AColor);
            if (g.HasParent()) g.RepaintCell(c, r);
        }
    }
}

bool TExtGridCellFormatting::IsWideCell(int ACol, int ARow) { return Grid().Cells(ACol, ARow).starts_with("|\\"); }

bool TExtGridCellFormatting::IsCell(const std::string& SubStr, int& ACol, int& ARow)
{
    TExtStringGrid& g = Grid();
    for (int r = 0; r < g.RowCount(); ++r) {
        for (int c = 0; c < g.ColCount(); ++c) {
            if (g.GetGridCell(c, r) == SubStr) {
                ACol = c;
                ARow = r;
                return true;
            }
        }
    }
    return false;
}

// ----- clearing options

bool TExtGridCellFormatting::ClearTextOnly() const { return Grid().ExchangePart().ClearTextOnly; }
void TExtGridCellFormatting::SetClearTextOnly(bool v) { Grid().ExchangePart().ClearTextOnly = v; }
bool TExtGridCellFormatting::OwnsObjects() const { return Grid().ExchangePart().OwnsObjects; }
void TExtGridCellFormatting::SetOwnsObjects(bool v) { Grid().ExchangePart().OwnsObjects = v; }
bool TExtGridCellFormatting::NilObjects() const { return Grid().ExchangePart().NilObjects; }
void TExtGridCellFormatting::SetNilObjects(bool v) { Grid().ExchangePart().NilObjects = v; }
bool TExtGridCellFormatting::BlockCellChange() const { return Grid().ExchangePart().BlockCellChange; }
void TExtGridCellFormatting::SetBlockCellChange(bool v) { Grid().ExchangePart().BlockCellChange = v; }

void TExtGridCellAccess::TrimRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    TExtStringGrid& g = Grid();
    for (int r = ARow1; r <= ARow2; ++r) {
        for (int c = ACol1; c <= ACol2; ++c) {
            const std::string text = g.ui::TStringGrid::Cells(c, r);
            const std::string trimmed = rtl::Trim(text);
            if (trimmed != text) g.SetCells(c, r, trimmed);
        }
    }
}

}  // namespace grid
