// The string grid's cell access by real row and column, plain texts, hyperlinks and per-cell formatting.
#include <algorithm>
#include <string>
#include <string_view>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridRichPlainText.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

// ----- real rows and columns

int TExtStringGrid::DisplayedRowOf(int ARow, TGridItem*& Item)
{
    Item = nullptr;
    for (int i = 0; i < GridItemCount(); ++i) {
        if (GridItems(i).Idx() == ARow) {
            Item = &GridItems(i);
            return -1;
        }
    }
    return RemapRowRealToDispl(ARow);
}

namespace {

// Value × Numerator / Denominator rounded to the nearest integer, halves away from zero.
int MulDiv(int Value, int Numerator, int Denominator)
{
    const long long p = static_cast<long long>(Value) * Numerator;
    const long long half = Denominator / 2;
    return static_cast<int>(p >= 0 ? (p + half) / Denominator : (p - half) / Denominator);
}

void PadItems(TGridItem& Item, int ACol)
{
    while (Item.Items().Count() <= ACol) Item.Items().Add("");
}

}  // namespace

// A hidden row's record holds its texts in real column order, hidden columns included. Its
// text goes through the display-text event as a shown row's does, with the real column and
// row; the grid's own decorations of shown rows (group counts, links) need a displayed row
// and are left out.
std::string TExtGridCellAccess::AllCells(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ARow < 0) return {};
    TGridItem* item = nullptr;
    const int row = g.DisplayedRowOf(ARow, item);
    if (item == nullptr) return g.GetCellEx(g.DisplColIndex(ACol), row);
    PadItems(*item, ACol);
    std::string text = item->Items().Get(ACol);
    g.TBaseGrid::GetDisplText(ACol, ARow, text);
    return text;
}

void TExtGridCellAccess::SetAllCells(int ACol, int ARow, const std::string& Value)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ARow < 0) return;
    TGridItem* item = nullptr;
    const int row = g.DisplayedRowOf(ARow, item);
    if (item == nullptr) {
        g.SetCellEx(g.DisplColIndex(ACol), row, Value);
        return;
    }
    PadItems(*item, ACol);
    item->Items().Put(ACol, Value);
}

std::string TExtGridCellAccess::AllGridCells(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    TGridItem* item = nullptr;
    const int row = g.DisplayedRowOf(ARow, item);
    if (item == nullptr) return g.GetGridCell(g.DisplColIndex(ACol), row);
    return item->Items().Get(ACol);
}

void TExtGridCellAccess::SetAllGridCells(int ACol, int ARow, const std::string& Value)
{
    TExtStringGrid& g = Grid();
    TGridItem* item = nullptr;
    const int row = g.DisplayedRowOf(ARow, item);
    if (item == nullptr)
        g.SetGridCell(g.DisplColIndex(ACol), row, Value);
    else
        item->Items().Put(ACol, Value);
}

// Displayed column d is stored at d, so its text is the text of its real column.
std::string TExtGridCellAccess::RealCells(int ACol, int ARow) { return Grid().GetCellEx(ACol, ARow); }

void TExtGridCellAccess::SetRealCells(int ACol, int ARow, const std::string& Value)
{
    Grid().SetCellEx(ACol, ARow, Value);
}

int TExtGridCellAccess::AllColWidths(int ACol)
{
    TExtStringGrid& g = Grid();
    if (g.IsHiddenColumn(ACol)) {
        const auto& real = g.FHidden->Real;
        return g.FHidden->Widths[static_cast<std::size_t>(std::lower_bound(real.begin(), real.end(), ACol) - real.begin())];
    }
    return g.ColWidths(g.DisplColIndex(ACol));
}

void TExtGridCellAccess::SetAllColWidths(int ACol, int Value)
{
    TExtStringGrid& g = Grid();
    if (g.IsHiddenColumn(ACol)) {
        const auto& real = g.FHidden->Real;
        g.FHidden->Widths[static_cast<std::size_t>(std::lower_bound(real.begin(), real.end(), ACol) - real.begin())] = Value;
        return;
    }
    g.SetColWidths(g.DisplColIndex(ACol), Value);
}

// ----- plain text and links

// Rich text gives its characters; any other text loses its HTML tags.
std::string TExtGridCellAccess::StrippedCells(int ACol, int ARow)
{
    const std::string text = Grid().GetCellEx(ACol, ARow);
    if (IsRichCellText(text)) return RichPlainText(text);
    return StripHtmlTags(text);
}

namespace {

struct TLink {
    std::string Url;
    std::size_t Start = std::string::npos;
    std::size_t End = std::string::npos;
    bool EndsAtDoubleQuote = false;
};

// The first prefix of the list found in the lower-cased text decides; the link runs to the
// first double quote after it, else to the first single quote, else to the end.
TLink FindLink(const std::string& Text)
{
    static constexpr std::string_view Prefixes[] = {"file://", "http://", "https://", "ftp://",
                                                    "ftps://", "nntp://", "mailto:"};
    const std::string lower = rtl::LowerCase(Text);
    TLink link;
    for (std::string_view prefix : Prefixes) {
        const std::size_t at = lower.find(prefix);
        if (at == std::string::npos) continue;
        std::string rest = lower.substr(at);
        std::size_t end = rest.find('"');
        link.EndsAtDoubleQuote = end != std::string::npos;
        if (end == std::string::npos) end = rest.find('\'');
        link.Url = rest.substr(0, end);
        link.Start = at;
        link.End = end == std::string::npos ? std::string::npos : at + end;
        return link;
    }
    return link;
}

}  // namespace

std::string TExtGridCellAccess::Hyperlink(int ACol, int ARow) { return FindLink(Grid().GetCellEx(ACol, ARow)).Url; }

bool TExtGridCellAccess::HasHyperlink(int ACol, int ARow)
{
    const std::string text = Grid().GetCellEx(ACol, ARow);
    return text.find("://") != std::string::npos || text.find("mailto:") != std::string::npos;
}

// Text is the anchor's caption, after the ">" that follows the link's closing quote up to
// the next "<"; empty unless the link ended at a double quote.
void TExtGridCellAccess::GetHyperlinkDetails(int ACol, int ARow, std::string& URL, std::string& Text)
{
    const std::string text = Grid().GetCellEx(ACol, ARow);
    const TLink link = FindLink(text);
    URL = link.Url;
    Text.clear();
    if (!link.EndsAtDoubleQuote) return;
    const std::size_t open = text.find('>', link.End);
    if (open == std::string::npos) return;
    const std::size_t close = text.find('<', open + 1);
    Text = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

int TExtGridCellAccess::LinesInCell(int ACol, int ARow)
{
    const std::string text = Grid().GetCellEx(ACol, ARow);
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') ++lines;
    }
    return lines;
}

// ----- per-cell formatting

gfx::TColor TExtGridCellFormatting::Colors(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) ? g.GetCellPropsDirect(ACol, ARow)->BrushColor() : clGridNone;
}

void TExtGridCellFormatting::SetColors(int ACol, int ARow, gfx::TColor Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetBrushColor(Value);
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

gfx::TColor TExtGridCellFormatting::ColorsTo(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) ? g.GetCellPropsDirect(ACol, ARow)->BrushColorTo() : clGridNone;
}

void TExtGridCellFormatting::SetColorsTo(int ACol, int ARow, gfx::TColor Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetBrushColorTo(Value);
    g.RepaintCell(ACol, ARow);
}

TCellGradientDirection TExtGridCellFormatting::Gradients(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) ? g.GetCellPropsDirect(ACol, ARow)->GradientDirection() : GradientVertical;
}

void TExtGridCellFormatting::SetGradients(int ACol, int ARow, TCellGradientDirection Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetGradientDirection(Value);
    g.RepaintCell(ACol, ARow);
}

gfx::TColor TExtGridCellFormatting::FontColors(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) ? g.GetCellPropsDirect(ACol, ARow)->FontColor() : clGridNone;
}

void TExtGridCellFormatting::SetFontColors(int ACol, int ARow, gfx::TColor Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetFontColor(Value);
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

gfx::TFontStyles TExtGridCellFormatting::FontStyles(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) ? g.GetCellPropsDirect(ACol, ARow)->FontStyle() : gfx::TFontStyles{};
}

void TExtGridCellFormatting::SetFontStyles(int ACol, int ARow, gfx::TFontStyles Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetFontStyle(Value);
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

std::string TExtGridCellFormatting::FontNames(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    if (g.HasCellProperties(ACol, ARow) && !g.GetCellPropsDirect(ACol, ARow)->FontName().empty())
        return g.GetCellPropsDirect(ACol, ARow)->FontName();
    return g.Font().Name();
}

void TExtGridCellFormatting::SetFontNames(int ACol, int ARow, const std::string& Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetFontName(Value);
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

// Sizes in points from font heights in pixels (negative: character height) and back, at the
// screen's 96 pixels per inch, rounded by multiply-divide.
int TExtGridCellFormatting::FontSizes(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    int height = g.Font().Height();
    if (g.HasCellProperties(ACol, ARow) && g.GetCellPropsDirect(ACol, ARow)->FontSize() != 0)
        height = g.GetCellPropsDirect(ACol, ARow)->FontSize();
    return MulDiv(-height, 72, gfx::ScreenPixelsPerInch);
}

void TExtGridCellFormatting::SetFontSizes(int ACol, int ARow, int Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetFontSize(-MulDiv(Value, gfx::ScreenPixelsPerInch, 72));
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

void TExtGridCellFormatting::SetCellFont(int ACol, int ARow, const gfx::TFont& Value)
{
    TExtStringGrid& g = Grid();
    TCellProperties* props = g.GetCellProperties(ACol, ARow);
    props->SetFontName(Value.Name());
    props->SetFontSize(Value.Height());
    props->SetFontStyle(Value.Style());
    props->SetFontColor(Value.Color());
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

ui::TAlignment TExtGridCellFormatting::Alignments(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) ? g.GetCellPropsDirect(ACol, ARow)->Alignment() : ui::taLeftJustify;
}

void TExtGridCellFormatting::SetAlignments(int ACol, int ARow, ui::TAlignment Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetAlignment(Value);
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

bool TExtGridCellFormatting::CellReadOnly(int ACol, int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.HasCellProperties(ACol, ARow) && g.GetCellPropsDirect(ACol, ARow)->ReadOnly();
}

void TExtGridCellFormatting::SetCellReadOnly(int ACol, int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetReadOnly(Value);
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

bool TExtGridCellFormatting::WordWraps(int ACol, int ARow) { return Grid().GetCellProperties(ACol, ARow)->WordWrap(); }

void TExtGridCellFormatting::SetWordWraps(int ACol, int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    g.GetCellProperties(ACol, ARow)->SetWordWrap(Value);
    if (g.UpdateCount() == 0) g.RepaintCell(ACol, ARow);
}

// ----- row colours

namespace {

enum class TRowColorKind { Background, BackgroundTo, Font };

}  // namespace

// A colour goes into every cell of the row from the first normal column, hidden columns
// included. clNone takes it back: a cell whose properties carry more than colours (a
// graphic, a user object, a merge) keeps them with the colour cleared; other cells return
// to the grid's defaults. A font colour of clNone spares cells that have a background.
static void ApplyRowColor(TExtStringGrid& Grid, int ARow, gfx::TColor Value, TRowColorKind Kind)
{
    for (int c = Grid.FixedCols(); c < Grid.TotalColCount(); ++c) {
        if (Value != clGridNone) {
            TCellProperties* p = Grid.GetCellProperties(c, ARow);
            if (Kind == TRowColorKind::Background) p->SetBrushColor(Value);
            else if (Kind == TRowColorKind::BackgroundTo) p->SetBrushColorTo(Value);
            else p->SetFontColor(Value);
            continue;
        }
        if (!Grid.HasCellProperties(c, ARow)) continue;
        TCellProperties* p = Grid.GetCellPropsDirect(c, ARow);
        const bool keeps = p->GraphicObject() != nullptr || p->CellObject() != 0 || Grid.IsMergedCell(c, ARow);
        if (Kind == TRowColorKind::Font && p->BrushColor() != clGridNone) continue;
        if (keeps) {
            if (Kind == TRowColorKind::Background) p->SetBrushColor(clGridNone);
            else if (Kind == TRowColorKind::BackgroundTo) p->SetBrushColorTo(clGridNone);
            continue;
        }
        Grid.FreeCellPropertiesAt(c, ARow);
    }
    Grid.RepaintRect(rtl::TRect{0, ARow, Grid.ColCount() - 1, ARow});
}

void TExtGridCellFormatting::SetRowColor(int ARow, gfx::TColor Value)
{
    ApplyRowColor(Grid(), ARow, Value, TRowColorKind::Background);
}

void TExtGridCellFormatting::SetRowColorTo(int ARow, gfx::TColor Value)
{
    ApplyRowColor(Grid(), ARow, Value, TRowColorKind::BackgroundTo);
}

void TExtGridCellFormatting::SetRowFontColor(int ARow, gfx::TColor Value)
{
    ApplyRowColor(Grid(), ARow, Value, TRowColorKind::Font);
}

}  // namespace grid
