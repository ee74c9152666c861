// Column stretching: fits the string grid's columns to its client width.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/FooterPanel.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/ui/Forms.h"

namespace grid {

void TExtGridChromePart::BindColumnStretch()
{
    // The hook passes -1 as the width, so ApplyColumnStretch falls back to the client width. It
    // captures the grid by reference, which the part serves for its whole life.
    Grid.FColumnSize->OnApplyStretch = [&grid = Grid](int column) { grid.ApplyColumnStretch(column, -1); };
}

// True only while ApplyColumnStretch is setting widths.
bool TExtGridRowsColumns::IsColChanging() const { return Grid().ChromePart().FIsColChanging; }

// Both settings are switched on first, because ApplyColumnStretch returns early unless Stretch is
// set and splits the width evenly only under StretchAll.
void TExtGridRowsColumns::StretchColumns()
{
    TExtStringGrid& g = Grid();
    g.FColumnSize->SetStretchAll(true);
    g.FColumnSize->SetStretch(true);
    ApplyColumnStretch(-1, -1);
}

void TExtGridRowsColumns::StretchRightColumn() { ApplyColumnStretch(Grid().ColCount() - 1, -1); }

void TExtGridRowsColumns::ApplyColumnStretch(int ACol, int AWidth)
{
    TExtStringGrid& g = Grid();
    // Stretching is skipped while the grid loads or is destroyed, and once the application is
    // terminating.
    if (g.HasState(rtl::csLoading) || g.HasState(rtl::csDestroying)) return;
    if (ui::Application() != nullptr && ui::Application()->Terminated()) return;
    const rtl::TRect client = g.ClientRect();
    if (AWidth == -1) AWidth = client.Right - client.Left;
    if (ACol == -1) ACol = g.ColCount() - 1;
    // A column left of the first is outside the grid as well: raise rather than index it.
    if (ACol >= g.ColCount() || (ACol < 0 && g.ColCount() > 0))
        throw VIdoZovuVozir("Stretch column index out of range");
    TExtGridChromePart& chrome = g.ChromePart();
    // A call made while stretching is already running returns at once, so the sizing never nests.
    if (g.ColCount() == 0 || !g.FColumnSize->Stretch() || chrome.FIsColChanging) return;

    chrome.FIsColChanging = true;
    chrome.FColchgFlg = false;
    try {
        if (g.ColCount() == 1) {
            // A single column takes the client rectangle's right edge, not AWidth.
            g.SetColWidths(0, client.Right);
        } else if (g.FColumnSize->StretchAll()) {
            const int first = g.FixedCols();
            const int last = g.ColCount() - g.FixedRightCols() - 1;
            const int n = last - first + 1;
            if (n > 0) {
                int free = AWidth;
                for (int c = 0; c < first; ++c) free -= g.ColWidths(c);
                for (int c = last + 1; c < g.ColCount(); ++c) free -= g.ColWidths(c);
                // The remainder goes one pixel each to the first columns: 305 free over 3 columns
                // gives q 101 and r 2, so the widths are 102, 102 and 101.
                const int q = free / n;
                int r = free % n;
                for (int c = first; c <= last; ++c) {
                    g.SetColWidths(c, r > 0 ? q + 1 : q);
                    if (r > 0) --r;
                }
            }
        } else {
            int others = 0;
            for (int c = 0; c < g.ColCount(); ++c)
                if (c != ACol) others += g.ColWidths(c);
            // When the other columns fit, ACol takes the rest of AWidth; otherwise it is reset to
            // the default width, but only when scrolled fully left.
            if (client.Right >= others)
                g.SetColWidths(ACol, AWidth - others);
            else if (g.LeftCol() == g.FixedCols())
                g.SetColWidths(ACol, g.DefaultColWidth());
        }
    } catch (...) {
        // The flags are restored before rethrowing, so a failed sizing does not block later
        // stretches.
        chrome.FColchgFlg = true;
        chrome.FIsColChanging = false;
        throw;
    }
    chrome.FColchgFlg = true;
    chrome.FIsColChanging = false;
    // The footer panel is aligned to the bottom again after the widths change.
    if (chrome.FFooterPanel != nullptr && g.FloatingFooter().Visible()) chrome.FFooterPanel->SetAlign(ui::alBottom);
}

}  // namespace grid
