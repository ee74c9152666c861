// How a string grid cell looks before its events have their say: display text, colours, font, border, alignment, cursor and default properties.
#include <string>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridDisplayText.h"
#include "grid/core/ExtGridPaintPart.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Forms.h"

namespace grid {

namespace {

// Prefixes turned into links in cell text, in the order they are tried.
constexpr const char* UrlPrefixes[] = {"HTTP://", "WWW.", "MAILTO:", "HTTPS://", "NNTP://", "FILE://", "FTP://"};

// Graphic kinds whose cells take the brush colour of their property object.
bool TakesPropertyBrush(TCellType t)
{
    switch (t) {
    case ctIcon:
    case ctNone:
    case ctImageList:
    case ctCheckBox:
    case ctEmpty:
    case ctImages:
    case ctComment:
    case ctRadioButton: return true;
    default: return false;
    }
}

// A group header's column 1 shows how many rows the group holds below it, sub-group
// headers not counted.
void AppendGroupCount(TExtStringGrid& grid, int ACol, int ARow, std::string& Value)
{
    if (!grid.Grouping().ShowGroupCount() || ACol != 1 || ARow < 0 || !grid.IsNode(ARow)) return;
    const int count = grid.GetNodeSpan(ARow) - grid.GetSubNodeCount(ARow) - 1;
    const std::string& format = grid.Grouping().GroupCountFormat();
    Value += format.empty() ? " (" + std::to_string(count) + ")" : rtl::Format(format, {count});
}

}  // namespace

// --- text

// Whatever changes a text in GetDisplText below must be named here too.
bool DisplayTextIsStoredText(const TExtStringGrid& Grid)
{
    return !Grid.OnGetDisplText && !Grid.OnGetDisplWideText && !Grid.URLShowInText() &&
           !Grid.Grouping().ShowGroupCount();
}

void TExtStringGrid::GetDisplText(int ACol, int ARow, std::string& Value)
{
    TBaseGrid::GetDisplText(ACol, ARow, Value);
    if (FURLShowInText) {
        for (const char* prefix : UrlPrefixes) {
            std::string linked;
            if (LinkUrlInText(Value, prefix, linked)) {
                Value = linked;
                break;
            }
        }
    }
    AppendGroupCount(*this, ACol, ARow, Value);
}

void TExtGridCellAccess::GetFloatFormat(int ACol, int ARow, bool& IsFloat, std::string& FloatFormat)
{
    TExtStringGrid& g = Grid();
    FloatFormat = g.FFloatFormat;
    if (g.OnGetFloatFormat) g.OnGetFloatFormat(&g, ACol, ARow, IsFloat, FloatFormat);
}

// --- colours, font and borders

void TExtStringGrid::GetCellColor(int ACol, int ARow, ui::TGridDrawState AState, gfx::TBrush* ABrush, gfx::TFont* AFont)
{
    if (FActiveCellShow) {
        bool rowHeader = ARow == Row() && FixedCols() > 0 && ACol + 1 == FixedCols();
        bool colHeader = ACol == Col() && FixedRows() > 0 && ARow + 1 == FixedRows();
        if (rowHeader || colHeader) {
            if (AFont != nullptr) AFont->Assign(FActiveCellFont.get());
            if (ABrush != nullptr) ABrush->SetColor(FActiveCellColor);
        }
    }
    if (HasCellProperties(ACol, ARow)) {
        const TCellProperties* p = GetCellPropsDirect(ACol, ARow);
        if (ABrush != nullptr && p->BrushColor() != clGridNone && TakesPropertyBrush(GetCellType(ACol, ARow)))
            ABrush->SetColor(p->BrushColor());
        if (AFont != nullptr) {
            if (p->FontColor() != clGridNone) AFont->SetColor(p->FontColor());
            if (!p->FontStyle().Empty()) AFont->SetStyle(p->FontStyle());
            if (p->FontSize() != 0) AFont->SetHeight(p->FontSize());
            if (!p->FontName().empty()) AFont->SetName(p->FontName());
        }
    }
    // The event names the real column, as the footer and every other cell event do.
    if (OnGetCellColor) OnGetCellColor(this, ARow, RealColIndex(ACol), AState, ABrush, AFont);
}

gfx::TFont& TExtStringGrid::GetCellFont(int ACol, int ARow)
{
    if (!HasCellProperties(ACol, ARow)) return Font();
    const TCellProperties* p = GetCellPropsDirect(ACol, ARow);
    gfx::TFont& font = PaintPart().FCellFont;
    font.SetName(p->FontName());
    font.SetHeight(p->FontSize());
    font.SetStyle(p->FontStyle());
    font.SetColor(p->FontColor());
    return font;
}

// Node rows are underlined and summary rows overlined by the grouping settings (a row
// that is both ends with the summary line); then the event has its say for every cell.
void TExtStringGrid::GetCellBorder(int ACol, int ARow, gfx::TPen* APen, TCellBorders& Borders)
{
    if (ACol >= 1) {
        const TGrouping& g = Grouping();
        if (IsNode(ARow) && g.HeaderUnderline()) {
            Borders = TCellBorders{cbBottom};
            if (APen != nullptr) {
                APen->SetColor(g.HeaderLineColor());
                APen->SetWidth(g.HeaderLineWidth());
            }
        }
        if (IsSummary(ARow) && g.SummaryLine()) {
            Borders = TCellBorders{cbTop};
            if (APen != nullptr) {
                APen->SetColor(g.SummaryLineColor());
                APen->SetWidth(g.SummaryLineWidth());
            }
        }
    }
    if (OnGetCellBorder) OnGetCellBorder(this, ARow, ACol, APen, Borders);
}

bool TExtStringGrid::HasCellBorderEvent() { return static_cast<bool>(OnGetCellBorder); }
bool TExtStringGrid::GetUseVCLStyles() { return FUseVCLStyles; }

// --- alignment and cursor

void TExtStringGrid::GetCellAlignment(int ACol, int ARow, ui::TAlignment& HAlign, TVAlignment& VAlign)
{
    if (ACol == 0 && FMouseActions->HotmailRowSelect()) HAlign = ui::taCenter;
    if (OnGetAlignment) OnGetAlignment(this, ARow, ACol, HAlign, VAlign);
}

bool TExtGridCellAccess::HasAlignmentOverride(int, int) { return static_cast<bool>(Grid().OnGetAlignment); }
ui::TAlignment TExtStringGrid::GetDefaultAlignment() { return FDefaultAlignment; }

void TExtStringGrid::GetCellCursor(int ACol, int ARow, int X, int Y)
{
    if (!OnGetCellCursor) return;
    int cursor = ui::Screen().Cursor();
    OnGetCellCursor(this, ACol, ARow, X, Y, cursor);
    if (cursor == Cursor()) return;
    if (ui::Application() != nullptr && ui::Application()->HasBackend())
        ui::Application()->Backend().SetCursorShape(cursor);
}

// --- default properties of a new property object

void TExtStringGrid::GetDefaultCellProperties(int ACol, int ARow, gfx::TFont& AFont, gfx::TBrush& ABrush,
                                              gfx::TColor& ColorTo, gfx::TColor& MirrorColor,
                                              gfx::TColor& MirrorColorTo, ui::TAlignment& HAlign, TVAlignment& VAlign,
                                              bool& WordWrap, TCellGradientDirection& GradientDirection)
{
    TBaseGrid::GetDefaultCellProperties(ACol, ARow, AFont, ABrush, ColorTo, MirrorColor, MirrorColorTo, HAlign, VAlign,
                                        WordWrap, GradientDirection);
    VAlign = FVAlignment;
    // The new property object takes the cell's look as painting would give it,
    // without the disabled-font rule and starting from the first gradient direction.
    const bool useDisabledFont = UseDisabledFont();
    SetUseDisabledFont(false);
    GradientDirection = static_cast<TCellGradientDirection>(0);
    ui::TGridDrawState state = 0;
    GetVisualProperties(ACol, ARow, state, false, false, false, ABrush, ColorTo, MirrorColor, MirrorColorTo, AFont,
                        HAlign, VAlign, WordWrap, GradientDirection);
    SetUseDisabledFont(useDisabledFont);
    // A fixed-cell, band, background or selection colour is the look of the moment, not
    // the cell's own: a new property object never takes it over.
    const bool gradientBackground =
        BackGround().Display() == bdGradientHorz || BackGround().Display() == bdGradientVert;
    if (IsFixed(ACol, ARow) || Bands().Active() || gradientBackground || (state & ui::gdSelected)) {
        ABrush.SetColor(gfx::clNone);
        ColorTo = gfx::clNone;
    }
}

}  // namespace grid
