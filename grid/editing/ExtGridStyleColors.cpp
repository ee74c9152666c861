// Colours of the grid from the application's active visual style, and their reset to the grid's own.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "platform/ui/StyleServices.h"

namespace grid {

namespace {

// A style colour counts only when the style gives one other than "no colour".
bool StyleColor(ui::TStyleGridCell cell, ui::TStyleElementColor element, gfx::TColor& color)
{
    gfx::TColor c = 0;
    if (!ui::StyleServices().GetElementColor(cell, element, c) || c == gfx::clNone) return false;
    color = c;
    return true;
}

}  // namespace

void TExtGridLook::SetUseStyleServices(bool Value)
{
    TExtStringGrid& g = Grid();
    if (g.FUseStyleServices == Value) return;
    g.FUseStyleServices = Value;
    // While a form description is read the switch is only stored: resetting the colours
    // then would throw away the colours read before it; loading applies the style at its end.
    if (!g.HasState(rtl::csLoading)) ApplyStyleServiceColors(true);
}

// A grid only follows a style whose elements include the client area; this grid has no
// style-element switches of its own, so the client area is always styled.
void TExtGridLook::ApplyStyleServiceColors(bool Reset)
{
    TExtStringGrid& g = Grid();
    using ui::TStyleElementColor;
    using ui::TStyleGridCell;
    g.FUseVCLStyles = false;
    const bool use = g.FUseStyleServices;
    const ui::TStyleServices& style = ui::StyleServices();
    gfx::TColor c = 0;
    if (style.Enabled() && g.FUseStyleServices && style.Name() != "Windows") {
        g.FUseVCLStyles = use;
        if (use) {
            if (StyleColor(TStyleGridCell::Normal, TStyleElementColor::Fill, c)) g.SetColor(c);
            if (StyleColor(TStyleGridCell::Normal, TStyleElementColor::Border, c)) g.SetGridLineColor(c);
            if (StyleColor(TStyleGridCell::Fixed, TStyleElementColor::Border, c)) g.SetGridFixedLineColor(c);
            g.SetOptions(g.Options() & ~(ui::goFixedVertLine | ui::goFixedHorzLine));
            if (StyleColor(TStyleGridCell::Normal, TStyleElementColor::Text, c)) g.Font().SetColor(c);
        }
        if (StyleColor(TStyleGridCell::Selected, TStyleElementColor::Text, c)) g.SetSelectionTextColor(c);
        if (StyleColor(TStyleGridCell::Fixed, TStyleElementColor::Text, c)) g.FixedFont().SetColor(c);
        if (StyleColor(TStyleGridCell::Fixed, TStyleElementColor::Fill, c)) {
            g.SearchFooter().SetColor(c);
            g.SearchFooter().SetColorTo(c);
        }
    } else if (Reset) {
        g.SetColor(gfx::clWindow);
        g.SetGridLineColor(0xC0C0C0);
        g.SetGridFixedLineColor(0x808080);
        g.SetOptions(g.Options() | ui::goFixedVertLine | ui::goFixedHorzLine);
        g.Font().SetColor(0);
    }
    // Cells with their own properties take the style's colours only while a style is in
    // use: going back to the system's style keeps the colours a program gave its cells.
    if (!Reset || !g.FUseVCLStyles) return;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int col = 0; col < g.TotalColCount(); ++col) {
            if (!g.HasCellProperties(col, r)) continue;
            TCellProperties* p = g.GetCellPropsDirect(col, r);
            p->SetBrushColor(g.Color());
            p->SetFontColor(g.Font().Color());
        }
}

}  // namespace grid
