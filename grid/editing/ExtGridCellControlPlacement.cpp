// Controls placed over cells: attaching them to cells and keeping them over their cells as the grid scrolls, sorts and hides.
#include <algorithm>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/ui/StdCtrls.h"

namespace grid {

// The list keeps real columns and real rows, so an entry names its cell whatever is
// hidden or moved; the cell's properties hold the control.

ui::TControl* TExtGridCellGraphics::GetCellControls(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ARow < 0 || !g.HasCellProperties(ACol, ARow)) return nullptr;
    return g.GetCellPropsDirect(ACol, ARow)->Control();
}

void TExtGridCellGraphics::SetCellControls(int ACol, int ARow, ui::TControl* AControl)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ARow < 0) return;
    TControlList& list = *g.FControlList;
    const int realCol = g.RealColIndex(ACol);
    const int realRow = g.RealRowIndex(ARow);
    const bool had = GetCellControls(ACol, ARow) != nullptr;
    const int index = list.ControlIndex(realCol, realRow);
    if (AControl == nullptr) {
        if (!had) return;
        if (index >= 0) list.RemoveControl(index);
        --g.FNumCellControls;
        g.GetCellPropsDirect(ACol, ARow)->SetControl(nullptr);
        return;
    }
    if (index >= 0) list.RemoveControl(index);
    if (!had) ++g.FNumCellControls;
    list.AddControl(realCol, realRow, AControl);
    g.GetCellProperties(ACol, ARow)->SetControl(AControl);
    AControl->SetParent(&g);
    const rtl::TRect r = g.CellRect(ACol, ARow);
    AControl->SetBounds(r.Left, r.Top, std::max(r.Width() - 1, 0), std::max(r.Height() - 1, 0));
}

void TExtGridCellGraphics::CellControlsUpdate(bool RebuildList)
{
    TExtStringGrid& g = Grid();
    if (!g.HandleAllocated() || !g.ccuCall) return;
    TControlList& list = *g.FControlList;
    if (RebuildList) {
        // The rows that are hidden are outside the cells: their entries are kept as they are.
        struct TEntry {
            int X, Y;
            ui::TControl* Control;
        };
        std::vector<TEntry> entries;
        for (int i = 0; i < list.Count(); ++i) {
            const TControlItem* it = list.GetControl(i);
            if (g.IsHiddenRow(it->Y())) entries.push_back({it->X(), it->Y(), it->Control()});
        }
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.TotalColCount(); ++c) {
                if (!g.HasCellProperties(c, r)) continue;
                if (ui::TControl* control = g.GetCellPropsDirect(c, r)->Control())
                    entries.push_back({g.RealColIndex(c), g.RealRowIndex(r), control});
            }
        list.ClearControls();
        for (const TEntry& e : entries) list.AddControl(e.X, e.Y, e.Control);
        g.FNumCellControls = list.Count();
    }

    // The in-cell scroll bar stays at the right edge of the current cell.
    if (ui::TScrollBar* bar = g.CellScrollBar(); bar != nullptr && bar->Visible()) {
        const bool inView = g.Col() >= g.LeftCol() && g.Col() <= g.LeftCol() + g.VisibleColCount() && g.Row() >= g.TopRow() &&
                            g.Row() <= g.TopRow() + g.VisibleRowCount();
        if (inView) {
            const rtl::TRect r = g.CellRect(g.Col(), g.Row());
            bar->SetBounds(r.Right - bar->Width(), r.Top, bar->Width(), r.Height());
        } else {
            bar->SetHeight(0);
        }
    }
    if (g.FNumCellControls == 0) return;

    std::vector<ui::TControl*> placed;
    for (int i = 0; i < list.Count(); ++i) {
        const TControlItem* it = list.GetControl(i);
        ui::TControl* control = it->Control();
        if (control == nullptr) continue;
        if (g.IsHiddenRow(it->Y()) || g.IsHiddenColumn(it->X())) {
            control->SetVisible(false);
            continue;
        }
        const int c = g.DisplColIndex(it->X());
        const int r = g.DisplRowIndex(it->Y());
        const bool outOfView =
            c < g.LeftCol() || c > g.LeftCol() + g.VisibleColCount() || r < g.TopRow() || r > g.TopRow() + g.VisibleRowCount();
        const bool fixed = c < g.FixedCols() || r < g.FixedRows();
        if (outOfView && !fixed) {
            control->SetVisible(false);
            continue;
        }
        const rtl::TRect cr = g.CellRect(c, r);
        control->SetBounds(cr.Left, cr.Top, std::max(cr.Width() - 1, 0), std::max(cr.Height() - 1, 0));
        control->SetVisible(true);
        if (!fixed) placed.push_back(control);
    }
    // A control of a normal cell lays itself out again: its width moves by one and back.
    for (ui::TControl* control : placed) {
        if (!control->Visible()) continue;
        control->Invalidate();
        control->SetWidth(control->Width() + 1);
        control->SetWidth(control->Width() - 1);
    }
}

}  // namespace grid
