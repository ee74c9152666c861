// String grid visual property resolution: a cell's brush, gradient, font, selection look, alignment and display text.
#include <algorithm>
#include <cmath>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/core/esgxlsfmt.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilColors.h"
#include "grid/foundation/ExtUtilNumbers.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

// These are the kinds from ClassifyNumberText that count as numbers for automatic alignment and
// float formatting. Automatic number colouring below takes only integers and floats.
bool IsNumberKind(int kind) { return kind == nkInteger || kind == nkFloat || kind == nkScientific; }

// Cell kinds whose own brush colour marks the cell as coloured by its property.
bool OwnColourKind(TCellType t) { return t == ctNone || t == ctRotated || t == ctEmpty; }

// Looks that paint their fixed cells with the header gradient.
bool GradientHeaderLook(TGridLook look) { return look > glClassic && look != glListView; }

}  // namespace

// The result is Percent parts of c1 and the rest of c2, channel by channel, after ColorToRGB. A
// clGridNone side gives the other colour, except that Percent 0 or less gives c2 and 100 or more
// gives c1 first. For example, Percent 25 with channels 200 and 100 gives 0.25*200 + 0.75*100 =
// 125. The top byte of the result is always 0.
gfx::TColor TExtGridLook::BlendColorsPercent(gfx::TColor c1, gfx::TColor c2, int Percent)
{
    if (Percent >= 100) return c1;
    if (Percent <= 0 || c1 == clGridNone) return c2;
    if (c2 == clGridNone) return c1;
    const gfx::TColor a = gfx::ColorToRGB(c1);
    const gfx::TColor b = gfx::ColorToRGB(c2);
    const double f = Percent / 100.0;
    gfx::TColor result = 0;
    for (int shift : {0, 8, 16}) {
        const double va = (a >> shift) & 0xFF;
        const double vb = (b >> shift) & 0xFF;
        const int v = std::min(255, static_cast<int>(std::lround(f * va + (1.0 - f) * vb)));
        result |= static_cast<gfx::TColor>(v) << shift;
    }
    return result;
}

gfx::TColor TExtGridLook::SelectionMixColor(gfx::TColor CellColor)
{
    TExtStringGrid& g = Grid();
    // A cell in the grid's own colour, or a grid with mixing off, takes the plain selection
    // colour. Otherwise the factor is the selection colour's percent against the cell colour.
    if (CellColor == g.Color() || !g.FSelectionColorMixer) return g.FSelectionColor;
    return BlendColorsPercent(g.FSelectionColor, CellColor, g.FSelectionColorMixerFactor);
}

void TExtGridLook::SetSelectionColorMixerFactor(int v)
{
    TExtStringGrid& g = Grid();
    // A value of 150 is stored as 100, which is the pure selection colour. An unchanged value
    // skips the repaint.
    v = std::clamp(v, 0, 100);
    if (v == g.FSelectionColorMixerFactor) return;
    g.FSelectionColorMixerFactor = v;
    g.Invalidate();
}

void TExtGridLook::SetHighlightColor(gfx::TColor v)
{
    TExtStringGrid& g = Grid();
    if (v == g.FHighlightColor) return;
    g.FHighlightColor = v;
    // Both grid fields are passed each time, so setting one keeps the other's current value in the
    // HTML highlight.
    SetHtmlHighlightColors(g.FHighlightColor, g.FHighlightTextColor);
    g.Invalidate();
}

void TExtGridLook::SetHighlightTextColor(gfx::TColor v)
{
    TExtStringGrid& g = Grid();
    if (v == g.FHighlightTextColor) return;
    g.FHighlightTextColor = v;
    SetHtmlHighlightColors(g.FHighlightColor, g.FHighlightTextColor);
    g.Invalidate();
}

bool TExtGridLook::IsCellInSelection(int ACol, int ARow) const
{
    const ui::TGridRect s = Grid().Selection();
    // The selection's corners may come in either order, for example Left > Right after dragging
    // leftward, so each axis is ordered before the inclusive test.
    return ACol >= std::min(s.Left, s.Right) && ACol <= std::max(s.Left, s.Right) &&
           ARow >= std::min(s.Top, s.Bottom) && ARow <= std::max(s.Top, s.Bottom);
}

namespace {
// The selection colours of the grid taken by a cell, the brush mixed with the cell colour
// when asked.
struct TSelectionTaker {
    TExtStringGrid& G;
    gfx::TBrush& Brush;
    gfx::TColor& To;
    gfx::TColor& Mirror;
    gfx::TColor& MirrorTo;
    gfx::TFont& Font;
    // The brush takes the given colour, while the gradient end and mirror colours are replaced by
    // the grid's selection colours, whatever the cell set before. The text colour changes only
    // when a selection text colour is set.
    void Take(gfx::TColor brush) const
    {
        Brush.SetColor(brush);
        To = G.SelectionColorTo();
        Mirror = G.SelectionMirrorColor();
        MirrorTo = G.SelectionMirrorColorTo();
        if (G.SelectionTextColor() != clGridNone) Font.SetColor(G.SelectionTextColor());
    }
};
}  // namespace

// Each stage can override the ones before: font, cell properties, default and band colours, fixed
// look, filter row, number colours, colour event, gradient event, selection, disabled font, then
// wrap and alignment. WW and GD keep the caller's values unless a cell property, the selected
// state or an event sets them.
void TExtStringGrid::GetVisualProperties(int ACol, int ARow, ui::TGridDrawState& AState, bool Print, bool Select,
                                         bool Remap, gfx::TBrush& ABrush, gfx::TColor& AColorTo,
                                         gfx::TColor& AMirrorColor, gfx::TColor& AMirrorColorTo, gfx::TFont& AFont,
                                         ui::TAlignment& HA, TVAlignment& VA, bool& WW, TCellGradientDirection& GD)
{
    // Only the leading fixed columns and rows are excluded here; fixed right columns and footers
    // are tested where the default colours are chosen.
    const bool normal = ACol >= FixedCols() && ARow >= FixedRows();
    // Font.
    const bool usePrintFont = Print && !PrintSettings().UseDisplayFont();
    if (normal) AFont.Assign(usePrintFont ? PrintSettings().Font() : &Font());
    else AFont.Assign(usePrintFont ? PrintSettings().FixedFont() : FFixedFont.get());
    // Real column (events) and the row of row-selection lookups.
    const int realCol = Remap ? RealColIndex(ACol) : ACol;
    const TMouseActions& ma = MouseActions();
    const bool realRow = (ma.DisjunctRowSelect() && ma.RowSelectPersistent()) || FUseEnabledRows;
    // selRow is used only for the RowSelect and RowEnabled lookups; everything else uses the
    // displayed row.
    const int selRow = realRow ? RemapRowDisplToReal(ARow) : ARow;
    // Nothing chosen yet.
    ABrush.SetColor(clGridNone);
    AColorTo = AMirrorColor = AMirrorColorTo = clGridNone;
    // The cell's own properties.
    bool ownColour = false;
    if (HasCellProperties(ACol, ARow)) {
        const TCellProperties* p = GetCellPropsDirect(ACol, ARow);
        const auto* g = dynamic_cast<const TCellGraphic*>(p->GraphicObject());
        const TCellType type = g != nullptr ? g->CellType() : ctEmpty;
        // A graphic kind other than these three takes the property brush colour even when it is
        // clGridNone; that colour then falls to the defaults below. A set colour on these three
        // kinds marks ownColour, which keeps the cell out of the fixed look.
        if (OwnColourKind(type)) {
            if (p->BrushColor() != clGridNone) {
                ABrush.SetColor(p->BrushColor());
                ownColour = true;
            }
        } else {
            ABrush.SetColor(p->BrushColor());
        }
        if (p->FontColor() != clGridNone) AFont.SetColor(p->FontColor());
        if (!p->FontStyle().Empty()) AFont.SetStyle(p->FontStyle());
        // Size and name from the properties are taken only when the print settings use the display
        // font, and this holds on screen too.
        if (PrintSettings().UseDisplayFont()) {
            if (p->FontSize() != 0) AFont.SetHeight(p->FontSize());
            if (!p->FontName().empty()) AFont.SetName(p->FontName());
        }
        WW = p->WordWrap();
        AColorTo = p->BrushColorTo();
        GD = p->GradientDirection();
    }
    // A selected cell's gradient runs vertically.
    if (AState & ui::gdSelected) GD = GradientVertical;
    // Default colours: grid colour, row bands, fixed colour outside the normal area.
    const bool fixedRight = FixedRightCols() > 0 && ACol >= ColCount() - FixedRightCols();
    const bool fixedFooter = FixedFooters() > 0 && ARow >= RowCount() - FixedFooters();
    const bool normalArea = normal && !fixedRight && !fixedFooter;
    if (ABrush.Color() == clGridNone) {
        ABrush.SetColor(Color());
        const TBands& bands = Bands();
        // Bands apply only in the normal area, and when printing only if the bands print.
        // TotalLength > 0 guards the modulo. For example, with FixedRows 1, primary length 2 and
        // total 3, rows 1 and 2 are primary, row 3 is secondary and row 4 is primary again.
        if (bands.Active() && (!Print || bands.Print()) && normalArea && bands.TotalLength() > 0)
            ABrush.SetColor((ARow - FixedRows()) % bands.TotalLength() < bands.PrimaryLength() ? bands.PrimaryColor()
                                                                                               : bands.SecondaryColor());
        if (!normalArea) ABrush.SetColor(FixedColor());
    }
    // Fixed cells.
    const bool fixed = IsFixed(ACol, ARow) || !normal;
    // A cell is fixed here also when IsFixed reports it inside the normal area. A printed fixed
    // cell keeps its brush and font, but still takes the header gradient.
    if (fixed && !ownColour) {
        if (!Print) {
            ABrush.SetColor(FixedColor());
            AFont.Assign(FFixedFont.get());
            AState |= ui::gdFixed;
        }
        // The test relies on the look enumeration's order: every look after glClassic except
        // glListView paints headers with the gradient.
        if (GradientHeaderLook(FLook)) {
            ABrush.SetColor(FJyxGradientFrom);
            AColorTo = FJyxGradientTo;
            AMirrorColor = FJyxGradientMirrorFrom;
            AMirrorColorTo = FJyxGradientMirrorTo;
        }
    }
    // Filter-edit row.
    if (FilterEdit().Row() == ARow && HasFilterEdit(ACol, ARow)) {
        ABrush.SetColor(FilterEdit().Color());
        AColorTo = AMirrorColor = AMirrorColorTo = FilterEdit().Color();
    }
    // Automatic colours of numbers.
    if (AutoColor().HasColors()) {
        // Text classified as a number but failing GetFloats keeps value 0, which colours it as
        // positive. Scientific numbers are not coloured.
        const std::string text = GetCellEx(ACol, ARow);
        const int kind = ClassifyNumberText(text);
        if (kind == nkInteger || kind == nkFloat) {
            double value = 0;
            try {
                value = GetFloats(ACol, ARow);
            } catch (const rtl::Exception&) {
            }
            const TColorSetting& s = value < 0 ? AutoColor().NegativeNumber() : AutoColor().PositiveNumber();
            if (s.TextColor() != clGridNone) AFont.SetColor(s.TextColor());
            if (s.BkgColor() != clGridNone) ABrush.SetColor(s.BkgColor());
        }
    }
    // The colour event.
    if (Print) GetCellPrintColor(ACol, ARow, AState, &ABrush, &AFont);
    else GetCellColor(ACol, ARow, AState, &ABrush, &AFont);
    // Gradient event.
    if (OnGetCellGradient) {
        gfx::TColor c = ABrush.Color();
        // The event gets the real column and the row first. The brush colour goes through a copy
        // that is written back.
        OnGetCellGradient(this, ARow, realCol, c, AColorTo, AMirrorColor, AMirrorColorTo, GD);
        ABrush.SetColor(c);
    }
    // The unselected colours.
    const gfx::TColor unselectedBrush = ABrush.Color();
    const gfx::TColor unselectedFont = AFont.Color();
    // Selection.
    const TSelectionTaker sel{*this, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, AFont};
    const bool visible = SelectionVisible();
    const bool fixedNow = (AState & ui::gdFixed) != 0 || fixed;
    if (normal && !Print && Select && visible && !fixedNow) {
        if (ma.DisjunctRowSelect()) {
            if (RowSelect(selRow)) {
                // A selected row replaces every other state flag with gdSelected alone. An
                // unselected row loses gdSelected even when the caller set it.
                AState = ui::gdSelected;
                sel.Take(SelectionMixColor(unselectedBrush));
            } else {
                AState &= ~ui::gdSelected;
            }
        } else if (ma.DisjunctColSelect()) {
            // Column selection matches the real column, and takes the plain selection colour
            // without mixing.
            if (std::find(FColSelect.begin(), FColSelect.end(), realCol) != FColSelect.end()) {
                AState = ui::gdSelected;
                sel.Take(FSelectionColor);
            }
        }
    }
    const bool disjunct = ma.DisjunctRowSelect() || ma.DisjunctColSelect();
    // The ordinary rectangle applies only when neither disjunct row nor column mode is on, and it
    // adds gdSelected to the other flags.
    if (Select && !Print && !disjunct && visible && !fixedNow && IsCellInSelection(ACol, ARow)) {
        sel.Take(SelectionMixColor(unselectedBrush));
        AState |= ui::gdSelected;
    }
    // This test ignores Print and Select. Only the visible selection gates it.
    if (ma.DisjunctCellSelect() && visible) {
        // The row takes the upper part of the key and the column the low 16 bits, so column 3, row
        // 2 gives 2*65536 + 3 = 131075.
        const int key = ARow * 65536 + (ACol & 0xFFFF);
        if (FSelectedCells->HasValue(key)) {
            sel.Take(FSelectionColor);
            AState |= ui::gdSelected;
        } else if (ACol == Col() && ARow == Row()) {
            AState &= ~ui::gdSelected;
            ABrush.SetColor(unselectedBrush);
            AFont.SetColor(unselectedFont);
        }
    }
    // Disabled font.
    if (FUseDisabledFont && (!Enabled() || (FUseEnabledRows && !RowEnabled(selRow))))
        AFont.SetColor(FDisabledFontColor);
    // Selected rows outside the current row are darkened a little.
    if ((AState & ui::gdSelected) && ma.DisjunctRowSelect() && ARow != Row() && FSelectionColorTo == clGridNone &&
        FShowFocusedSelectionColor && visible && !Print)
        ABrush.SetColor(AdjustColorBrightness(ABrush.Color(), -10));
    // Word wrap and alignment from the cell's events and automatic alignment.
    GetCellWordWrap(realCol, ARow, WW);
    const auto [ha, va] = GetCellAutoAlignment(ACol, ARow);
    HA = ha;
    VA = va;
}

void TExtGridLook::GetFontProperties(int ACol, int RCol, int ARow, ui::TGridDrawState& AState, gfx::TFont& AFont,
                                     gfx::TBrush& ABrush, bool)
{
    TExtStringGrid& g = Grid();
    // ACol decides whether the cell is fixed, while RCol serves the properties and the colour
    // event. Unlike GetVisualProperties, size and name are always taken here.
    const bool fixed = g.IsFixed(ACol, ARow) || ACol < g.FixedCols() || ARow < g.FixedRows();
    AFont.Assign(fixed ? g.FFixedFont.get() : &g.Font());
    if (g.HasCellProperties(RCol, ARow)) {
        const TCellProperties* p = g.GetCellPropsDirect(RCol, ARow);
        if (p->FontColor() != clGridNone) AFont.SetColor(p->FontColor());
        if (!p->FontStyle().Empty()) AFont.SetStyle(p->FontStyle());
        if (p->FontSize() != 0) AFont.SetHeight(p->FontSize());
        if (!p->FontName().empty()) AFont.SetName(p->FontName());
    }
    g.GetCellColor(RCol, ARow, AState, &ABrush, &AFont);
}

// The grid defaults come first. With AutoNumAlign, numeric text is right-justified and the cell
// property alignment is ignored; without it, the property alignment applies. The alignment event
// then has the final word, with the real column.
std::pair<ui::TAlignment, TVAlignment> TExtGridLook::GetCellAutoAlignment(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    ui::TAlignment ha = g.FDefaultAlignment;
    TVAlignment va = g.FVAlignment;
    if (g.AutoNumAlign()) {
        std::string text = g.GetCellEx(ACol, ARow);
        if (!text.empty()) {
            // A text longer than three characters that starts with these two characters and has
            // '=' as its fourth is handled like one starting with '='. Both are judged by the
            // value GetCellValue gives, not by the stored text.
            const bool escapedFormula = text.size() > 3 && text.compare(0, 2, "|\\") == 0 && text[3] == '=';
            if (text[0] == '=' || escapedFormula) text = g.GetCellValue(ACol, ARow);
            if (IsNumberKind(ClassifyNumberText(rtl::Trim(text)))) ha = ui::taRightJustify;
        }
    } else if (g.HasCellProperties(ACol, ARow)) {
        ha = g.GetCellPropsDirect(ACol, ARow)->Alignment();
    }
    g.GetCellAlignment(g.RealColIndex(ACol), ARow, ha, va);
    return {ha, va};
}

std::string TExtGridCellAccess::GetFormattedCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    std::string text = g.Cells(ACol, ARow);
    // Text is formatted only when the float format event is assigned and the stored text
    // classifies as a number; otherwise it is returned as stored.
    if (!g.OnGetFloatFormat || !IsNumberKind(ClassifyNumberText(text))) return text;
    bool isFloat = true;
    std::string format = g.FFloatFormat;
    // The handler may turn formatting off through isFloat or replace the format string. An empty
    // result or isFloat false returns the stored text.
    g.OnGetFloatFormat(&g, g.RealColIndex(ACol), ARow, isFloat, format);
    if (!isFloat || format.empty()) return text;
    // A format that does not fit the value leaves the text as it is stored.
    try {
        if (g.FormatType() == ftExcel) {
            std::string out;
            ApplyXlsFormat(TXlsVariant(GetFloats(ACol, ARow)), format, out);
            return out;
        }
        // A format containing any of d, D, x or X anywhere formats the integer value; any other
        // format formats the float value.
        const bool integral = format.find_first_of("dDxX") != std::string::npos;
        if (integral) return rtl::Format(format, {GetInts(ACol, ARow)});
        return rtl::Format(format, {GetFloats(ACol, ARow)});
    } catch (const rtl::Exception&) {
        return text;
    }
}

}  // namespace grid
