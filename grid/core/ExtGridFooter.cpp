// String grid footers: the footer panel's creation and placement, footer calculation, change notifiers, the selection listener, appending rows and column-size updates.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridCalcRange.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/FooterPanel.h"
#include "grid/core/GridChangeNotifier.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/foundation/FlagScope.h"

namespace grid {

// --- the footer panel

void TExtGridChromePart::CreateFooterObjects()
{
    std::unique_ptr<TFooterPanel>& panel = FFooterPanel;
    panel.reset(Grid.CreateFooterPanel());
    panel->SetAlign(ui::alBottom);
    panel->SetHeight(0);
    panel->SetBorderWidth(0);
    panel->SetVisible(false);
}

TFooterPanel* TExtGridChrome::CreateFooterPanel() { return new TFooterPanel(&Grid()); }

void TExtGridChromePart::ParentFooterPanel()
{
    TFooterPanel* panel = Grid.FooterPanel();
    if (panel == nullptr) return;
    panel->SetParent(&Grid);
    panel->SetVisible(Grid.FloatingFooter().Visible());
}

TFooterPanel* TExtGridChrome::FooterPanel() const { return Grid().ChromePart().FFooterPanel.get(); }

gfx::TCanvas& TExtGridChrome::FooterCanvas() const { return FooterPanel()->Canvas(); }

void TExtGridChrome::UpdateFooter()
{
    if (TFooterPanel* panel = FooterPanel()) panel->Invalidate();
}

void TFloatingFooter::ApplyPanelVisible()
{
    TFooterPanel* panel = FGrid != nullptr ? FGrid->FooterPanel() : nullptr;
    if (panel == nullptr) return;
    panel->SetHeight(FVisible ? FHeight - 1 : 0);
    // Until the grid's window parents it, a shown panel would be a window of its own.
    if (panel->Parent() != nullptr) panel->SetVisible(FVisible);
}

void TFloatingFooter::SetHeight(int v)
{
    FHeight = v;
    TFooterPanel* panel = FGrid != nullptr ? FGrid->FooterPanel() : nullptr;
    if (panel != nullptr && v > 0) panel->SetHeight(v - 1);
}

void TFloatingFooter::SetShowHint(bool v)
{
    FShowHint = v;
    if (FGrid != nullptr && FGrid->FooterPanel() != nullptr) FGrid->FooterPanel()->SetShowHint(v);
}

void TFloatingFooter::Invalidate()
{
    if (FGrid != nullptr) FGrid->UpdateFooter();
}

TColumnCalcType TFloatingFooter::GetColumnCalc(int ACol) const
{
    if (FGrid == nullptr) return acNONE;
    int row = FGrid->RowCount() - 1;
    if (!FGrid->HasCellProperties(ACol, row)) return acNONE;
    return FGrid->GetCellPropsDirect(ACol, row)->CalcType();
}

void TFloatingFooter::SetColumnCalc(int ACol, TColumnCalcType Value)
{
    if (FGrid == nullptr) return;
    FGrid->GetCellProperties(ACol, FGrid->RowCount() - 1)->SetCalcType(Value);
    FGrid->RecalcFooter(ACol);
}

// --- footer calculation

void TExtStringGrid::FooterRowChanged()
{
    TBaseGrid::FooterRowChanged();
    UpdateFooter();
}

void TExtGridChrome::CalcFooter(int ACol) { UpdateFooterColumn(ACol); }

void TExtGridChrome::RecalcFooter(int ACol) { CalcFooter(ACol); }

void TExtGridChrome::RecalcAllFooters() { CalcFooter(-1); }

void TExtGridChrome::UpdateFooterColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    TFloatingFooter& ff = g.FloatingFooter();
    if (!ff.Visible() || ff.FooterStyle() != fsFixedLastRow || !ff.EnableCalculation()) return;
    int first = ACol;
    int last = ACol;
    if (ACol == -1) {
        first = 0;
        last = g.GetAllColCount() - 1;
    }
    const int f = g.FixedRows();
    const int l = g.RowCount() - 1;
    const int h = ff.CalculateHiddenRows() ? g.NumHiddenRows() : 0;
    // With hidden rows taking part the rows F .. L - 1 + H are real rows. Read as displayed
    // rows, one hidden row would put the footer row itself into its own sum.
    TColumnCalc calc(g);
    TColumnRange range = calc.ResolveColumnRange(f, l - 1 + h, h > 0);
    for (int c = first; c <= last; ++c) {
        if (!g.HasCellProperties(c, l)) continue;
        switch (g.GetCellPropsDirect(c, l)->CalcType()) {
        case acSUM: g.SetFloats(c, l, calc.ColumnSumIn(c, range)); break;
        case acAVG: g.SetFloats(c, l, calc.ColumnAvgIn(c, range)); break;
        case acMIN: g.SetFloats(c, l, calc.ColumnExtremeIn(c, range, false)); break;
        case acMAX: g.SetFloats(c, l, calc.ColumnExtremeIn(c, range, true)); break;
        case acDISTINCT: g.SetFloats(c, l, calc.ColumnDistinctIn(c, range)); break;
        case acSTDDEV: g.SetFloats(c, l, calc.ColumnStdDevIn(c, range)); break;
        case acCOUNT: g.SetInts(c, l, l + h - f); break;
        case acCUSTOM: {
            std::string value;
            if (g.OnFooterCalc) g.OnFooterCalc(&g, c, l + h, value);
            else if (ff.OnCalcFooter) ff.OnCalcFooter(&g, c, l + h, value);
            g.SetCellEx(c, l, value);
            break;
        }
        case acNONE:
        case acSPREAD: break;
        }
    }
}

// Row movers (hiding rows, removing rows) leave the old last row emptied before the count
// drops: then the footer row has already moved and nothing travels.
static bool RowHoldsAnything(const TExtStringGrid& g, int ARow)
{
    for (int c = 0; c < g.TotalColCount(); ++c)
        if (g.GetCellPropsDirect(c, ARow) != nullptr || !g.GetGridCell(c, ARow).empty()) return true;
    return false;
}

// The footer row travels with the last row: its texts and cell objects move from the old
// last row to the new one, and the footer is recalculated over the rows now above it.
void TExtStringGrid::SetRowCountKeepingRows(int Value)
{
    const TFlagScope rowMoversOwnFooterRow(ChromePart().FRowMoversOwnFooterRow);
    SetRowCount(Value);
}

void TExtGridChromePart::FooterRowCountChanged(int OldRowCount)
{
    Grid.UpdateFooter();
    if (FRowMoversOwnFooterRow) return;
    if (Grid.FOptions == nullptr || !Grid.FloatingFooter().Visible() || Grid.RowCount() == OldRowCount ||
        OldRowCount < 1)
        return;
    const int from = OldRowCount - 1;
    const int to = Grid.RowCount() - 1;
    if (to < 0 || !RowHoldsAnything(Grid, from)) return;
    // The footer row's cells are copied to the new last row.
    Grid.RowOrderChanged(std::min(from, to));
    for (int c = 0; c < Grid.TotalColCount(); ++c) {
        TCellProperties* moved = Grid.GetCellPropsDirect(c, from);
        // The new last row's own property object would be lost under the moved one.
        if (Grid.GetCellPropsDirect(c, to) != moved) Grid.FreeCellPropertiesAt(c, to);
        Grid.SetGridCell(c, to, Grid.GetGridCell(c, from));
        Grid.SetCellPropsDirect(c, to, moved);
        if (moved != nullptr) moved->SetOwnerRow(to);
        // The old row keeps neither the text nor the object it now shares with the new one.
        Grid.SetCellPropsDirect(c, from, nullptr);
        Grid.SetGridCell(c, from, "");
    }
    Grid.CalcFooter(-1);
}

// --- change notification

void TExtGridCellAccess::CellsChanged(const rtl::TRect& R)
{
    TExtStringGrid& g = Grid();
    for (rtl::TObject* n : g.FNotifierList) static_cast<TGridChangeNotifier*>(n)->NotifyCellsChanged(R);
    if (g.OnCellsChanged) g.OnCellsChanged(&g, R);
    g.RecalcAllFooters();
}

void TExtGridCellAccess::RegisterNotifier(TGridChangeNotifier* ANotifier)
{
    TExtStringGrid& g = Grid();
    if (ANotifier == nullptr) return;
    if (std::find(g.FNotifierList.begin(), g.FNotifierList.end(), ANotifier) == g.FNotifierList.end())
        g.FNotifierList.push_back(ANotifier);
}

void TExtGridCellAccess::UnRegisterNotifier(TGridChangeNotifier* ANotifier)
{
    TExtStringGrid& g = Grid();
    auto it = std::find(g.FNotifierList.begin(), g.FNotifierList.end(), ANotifier);
    if (it != g.FNotifierList.end()) g.FNotifierList.erase(it);
}

void TExtGridSelection::RegisterSelListener(ITExtStringGridSelect* AListener)
{
    Grid().ChromePart().FISelect = AListener;
}

void TExtGridSelection::UnRegisterSelListener(ITExtStringGridSelect*) { Grid().ChromePart().FISelect = nullptr; }

ITExtStringGridSelect* TExtGridSelection::SelListener() const { return Grid().ChromePart().FISelect; }

// --- rows, columns and cells

void TExtGridChrome::AppendRow() { Grid().SetRowCount(Grid().RowCount() + 1); }

void TExtGridRowsColumns::UpdateColumnSize(int ACol, int& AWidth)
{
    TExtStringGrid& g = Grid();
    if (g.OnUpdateColumnSize) g.OnUpdateColumnSize(&g, ACol, AWidth);
}

void TExtGridRowsColumns::ColumnSizeUpdated(int ACol, int& AWidth)
{
    TExtStringGrid& g = Grid();
    if (g.OnUpdateColumnSize) g.OnUpdateColumnSize(&g, ACol, AWidth);
}

void TExtGridMouse::ScreenToCell(const rtl::TPoint& pt, int& ACol, int& ARow)
{
    TExtStringGrid& g = Grid();
    rtl::TPoint p = g.ScreenToClient(pt);
    g.MouseToCell(p.X, p.Y, ACol, ARow);
}

}  // namespace grid
