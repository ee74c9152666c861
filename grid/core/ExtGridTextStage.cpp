// String grid cell text stage: selected-row colours, decorated display text, selection rectangle, HTML or plain text, filter and sort glyphs.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "grid/core/CellGraphics.h"
#include "grid/core/CellTextInSight.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridCellPaint.h"
#include "grid/core/ExtGridPaintPart.h"
#include "grid/core/GridButton.h"
#include "grid/core/GridCheckBox.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/core/SearchPanel.h"
#include "grid/foundation/EsgHTMLE.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/foundation/ExtUtilDraw.h"
#include "grid/foundation/ExtUtilText.h"
#include "grid/foundation/PictureContainer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

constexpr int MaxSingleLineChars = 4096;

// The glyph of each filter type of a filter-edit cell, in the order of TFilterType.
constexpr const char* FilterTypeGlyphs[] = {"JYXGRDSTARTSWITH",  "JYXGRDENDSWITH", "JYXGRDCONTAINS",
                                            "JYXGRDNOTCONTAINS", "JYXGRDEQUAL",    "JYXGRDNOTEQUAL",
                                            "JYXGRDLARGER",      "JYXGRDSMALLER",  "JYXGRDCLEAR"};

// Every character (code point) of the text replaced by the mask character.
std::string MaskText(const std::string& text, const std::string& mask)
{
    std::string out;
    const std::size_t n = rtl::Utf8Length(text);
    out.reserve(n * mask.size());
    for (std::size_t i = 0; i < n; ++i) out += mask;
    return out;
}

// The first code points of a text.
std::string LeadingChars(const std::string& text, std::size_t count)
{
    if (rtl::Utf8Length(text) <= count) return text;
    return rtl::Utf8Copy(text, 1, static_cast<long long>(count));
}

// The lines of a text split at CR (a following LF belongs to the break) or a lone LF.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(line);
            line.clear();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += ch;
        }
    }
    lines.push_back(line);
    return lines;
}

int SortGlyphY(TVAlignment va, const rtl::TRect& r)
{
    if (va == vtaCenter) return r.Top + (r.Bottom - r.Top) / 2;
    if (va == vtaBottom) return r.Bottom - 8;
    return r.Top + 8;
}

}  // namespace

// A selected cell (or a cell of a selected row) that is not fixed takes the selection's
// brush and text colours while the selection is visible; without the focus, or for a check
// box cell, and with the selection hidden, it goes back to its own colours.
void TCellPipeline::TakeSelectedRowColours(TCellPaint& P)
{
    gfx::TCanvas& c = P.Canvas;
    P.AnchorColor = Grid.URLColor();
    const bool rowSelected = (Grid.Options() & ui::goRowSelect) && P.Col >= Grid.FixedCols() && Grid.RowSelect(P.Row);
    if (!((P.State & ui::gdSelected) || rowSelected) || P.Fixed) return;
    if (Grid.SelectionVisible()) {
        if (Grid.SelectionColor() != clGridNone) c.Brush().SetColor(Grid.SelectionColor());
        if (Grid.SelectionTextColor() != clGridNone && Grid.Enabled() && !P.Disabled && Grid.UseSelectionTextColor()) {
            c.Font().SetColor(Grid.SelectionTextColor());
            P.AnchorColor = Grid.SelectionTextColor();
        }
    } else if (!Grid.Focused() || Grid.CellHasCheckBox(P.Col, P.Row)) {
        c.Brush().SetColor(P.SavedBrush);
        c.Font().SetColor(P.SavedFont);
    }
}

void TCellPipeline::DrawCellTextStage(TCellPaint& P)
{
    gfx::TCanvas& c = P.Canvas;
    // The selection's colours, then the text to show.
    TakeSelectedRowColours(P);
    std::string text = Grid.GetFormattedCell(P.Col, P.Row);
    // The search footer's highlight marks each match in the text.
    const TSearchPanel* panel = Grid.SearchPanel();
    const bool highlight =
        Grid.SearchFooter().Visible() && panel != nullptr && panel->EditControl() != nullptr &&
        ((panel->HiliteButton() != nullptr && panel->HiliteButton()->Down()) || Grid.SearchFooter().AlwaysHighLight());
    if (highlight) {
        const std::string search = panel->EditControl()->Text();
        const bool normalRow =
            P.Row >= Grid.FixedRows() && !(Grid.FixedFooters() > 0 && P.Row >= Grid.RowCount() - Grid.FixedFooters());
        const int column = Grid.SearchFooter().SearchColumn();
        const bool inColumn = column == -1 ? P.Col >= Grid.FixedCols() : column == P.RealCol;
        if (!search.empty() && normalRow && inColumn) {
            const bool matchCase = panel->MatchCase() != nullptr && panel->MatchCase()->Checked();
            text = InsertHtmlMarks(text, search, "hi", Grid.SearchFooter().HighLight() == hFullCell, matchCase);
        }
    }
    // The kind of text (mini-HTML, rich text, formula: its value is shown instead); a password
    // cell shows its mask.
    int kind = DetectCellTextKind(text, Grid.EnableHTML());
    if (kind == 3) {
        text = Grid.GetCellValue(P.Col, P.Row);
        kind = DetectCellTextKind(text, Grid.EnableHTML());
    }
    bool password = false;
    Grid.QueryIsPasswordCell(P.Col, P.Row, password);
    if (password) text = MaskText(text, Grid.PasswordChar());
    // The text rectangle: a fixed cell's starts inside its lines.
    rtl::TRect r = P.Rect;
    if (P.Fixed) {
        r.Left += Grid.GridLineWidth();
        r.Top += Grid.GridLineWidth();
    }
    const rtl::TRect cellText = r;
    // A scroll-bar cell's text scrolls up by the bar's position (clipped to the cell).
    if (Grid.HasScrollBar(P.Col, P.Row)) {
        const int pos = Grid.GetScrollPosition(P.Col, P.Row);
        if (pos > 0) r.Top -= pos;
    }
    // The filter button, and room for the sort glyph of a merged header cell.
    if (P.FilterGlyph) DrawFilterGlyph(P, r);
    const TSortSettings& sort = Grid.SortSettings();
    if (sort.Show() && P.RealCol == sort.Column() && Grid.IsMergedCell(P.Col, P.Row) && P.Row <= sort.Row() &&
        P.Row + Grid.CellSpan(P.Col, P.Row).Y >= sort.Row())
        r.Right -= 12;
    // The background, and the selection rectangle round a selected cell.
    DrawCellBackGround(P, r);
    if (Grid.SelectionRectangle() && !P.Fixed && Grid.IsCellInSelection(P.Col, P.Row)) DrawSelectionRectangle(P, r);
    // A graphic that hides the text ends the stage here.
    if (!P.TextShown) return;
    // Room for the text beside the graphic.
    const rtl::TPoint off = Grid.XYOffset();
    r.Left += off.X;
    r.Top += off.Y;
    if (!Grid.XYOffsetTopLeftOnly()) r.Right -= off.X;
    int graphicOffset = 0;
    if (P.Graphic != nullptr) {
        switch (P.GraphicHAlign) {
        case haBeforeText:
            r.Left += P.GraphicWidth;
            if (P.HA == ui::taLeftJustify) graphicOffset = P.GraphicWidth;
            break;
        case haLeft: graphicOffset = P.GraphicWidth; break;
        case haAfterText: r.Right -= P.GraphicWidth; break;
        default: break;
        }
        if (P.GraphicVAlign == vaAboveText) r.Top += P.GraphicHeight;
        if (P.GraphicVAlign == vaUnderText) r.Bottom -= P.GraphicHeight;
    }
    if (P.RealCol == 0 && Grid.HasNodes() && !Grid.IsNode(P.Row)) r.Left += Grid.GetNodeIndent(P.Row);
    // Filter-edit cell: the filter type's caption stands in for an empty text.
    std::string placeholder;
    if (Grid.HasFilterEdit(P.Col, P.Row)) {
        const int type = static_cast<int>(Grid.Filter().HasFilterType(P.RealCol));
        if (type >= 0 && type < static_cast<int>(std::size(FilterTypeGlyphs)))
            DrawResourceBitmap(c, c.Brush().Color(), rtl::TRect{r.Left, r.Top, r.Left + 16, r.Top + 16},
                               FilterTypeGlyphs[type], 1.0);
        r.Left += 18;
        graphicOffset += 18;
        const rtl::TStringList& names = Grid.FilterEdit().TypeNames();
        if (type >= 0 && type < names.Count()) placeholder = names.Get(type);
        if (text.empty() && !placeholder.empty()) {
            c.Font().SetStyle(gfx::TFontStyles{gfx::fsItalic});
            c.Font().SetColor(0x808080);
            text = placeholder;
        } else if (!text.empty()) {
            c.Font().SetStyle({});
        }
    }
    // The text: mini-HTML, rich text or plain.
    Grid.PaintPart().FLastTextHeight = c.TextHeight("hg");
    if (kind == 1) {
        if (P.FilterGlyph) r.Right -= 18;
        DrawHtmlCellText(P, text, r);
        return;
    }
    if (kind == 2) {
        DrawRichCellText(P, r);
        return;
    }
    DrawPlainCellText(P, text, r, graphicOffset);
    (void)cellText;
}

void TCellPipeline::DrawFilterGlyph(TCellPaint& P, const rtl::TRect& R)
{
    const TFilterDropDown& fd = Grid.FilterDropDown();
    const bool active = Grid.FilterActive() && Grid.Filter().HasFilter(P.RealCol);
    const gfx::TBitmap& glyph = active ? fd.GlyphActive() : fd.Glyph();
    const rtl::TRect target{R.Right - 16, R.Top, R.Right, R.Top + 16};
    if (glyph.Empty()) {
        DrawResourceBitmap(P.Canvas, Grid.FixedColor(), target, "ESGFILT", 1.0);
        return;
    }
    DrawBitmapScaledTransparent(
        P.Canvas, glyph, P.Canvas.Brush().Color(),
        rtl::TRect{target.Left, target.Top, target.Left + glyph.Width(), target.Top + glyph.Height()}, 1.0);
}

// A frame around the selection, each cell on its edges drawing its own sides of it, with the
// resize handle in the bottom-right cell.
void TCellPipeline::DrawSelectionRectangle(TCellPaint& P, const rtl::TRect& R)
{
    gfx::TCanvas& c = P.Canvas;
    ui::TGridRect sel = Grid.Selection();
    if (Grid.IsMergedCell(sel.Left, sel.Top)) {
        const rtl::TPoint base = Grid.BaseCell(sel.Left, sel.Top);
        sel = ui::TGridRect{base.X, base.Y, base.X, base.Y};
    }
    const bool lines = (Grid.Options() & (ui::goHorzLine | ui::goVertLine)) != 0;
    const int cw = lines ? 1 : 0;
    const int w = Grid.GridLineWidth();
    const gfx::TColor savedBrush = c.Brush().Color();
    c.Pen().SetColor(Grid.SelectionRectangleColor());
    c.Pen().SetWidth(lines ? 2 : 1);
    const bool leftCol = P.Col == sel.Left;
    const bool rightCol = P.Col == sel.Right || P.Col + Grid.CellSpan(P.Col, P.Row).X == sel.Right;
    const bool topRow = P.Row == sel.Top;
    const bool bottomRow = P.Row == sel.Bottom || P.Row + Grid.CellSpan(P.Col, P.Row).Y == sel.Bottom;
    auto line = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    if (leftCol) line(R.Left + cw - w, R.Bottom, R.Left + cw - w, R.Top - w);
    if (rightCol) line(R.Right - 1, R.Bottom, R.Right - 1, R.Top - w);
    const int x1 = leftCol ? R.Left - w : R.Left - w - 1;
    const int x2 = rightCol ? R.Right - 1 : R.Right;
    if (topRow) line(x1, R.Top + cw - w, x2, R.Top + cw - w);
    if (bottomRow) line(x1, R.Bottom + cw - 1, x2, R.Bottom + cw - 1);
    if (Grid.SelectionResizer() && rightCol && bottomRow) {
        const int s = static_cast<int>(std::lround(4 * Grid.FScaleFactor));
        c.Brush().SetColor(Grid.SelectionRectangleColor());
        c.FillRect(rtl::TRect{R.Right - s, R.Bottom - s, R.Right, P.CellRect.Bottom});
    }
    c.Brush().SetColor(savedBrush);
    c.Pen().SetWidth(1);
}

void TCellPipeline::DrawHtmlCellText(TCellPaint& P, const std::string& Text, rtl::TRect R)
{
    gfx::TCanvas& c = P.Canvas;
    const bool sortGlyph = Grid.SortGlyphShown(P.Col, P.Row);
    --R.Left;
    if (sortGlyph) R.Right -= 10;
    THtmlRenderOptions o;
    o.ImageList = Grid.GetCellImageList(P.Col, P.Row);
    o.HoveredAnchor = -1;
    o.FocusedAnchor = -1;
    o.ShadowShift = 1;
    o.ShadowColor = 0x808080;
    o.AnchorColor = P.AnchorColor;
    o.WrapWords = !Grid.EnhTextSize();
    o.HoverOnlyStyle = Grid.URLUnderlineOnHover();
    o.PictureCache = &Grid.ImageCache();
    o.Pictures = dynamic_cast<TPictureContainer*>(Grid.PictureContainer());
    o.ThemeWindow = &Grid;
    THtmlRenderResult result;
    c.Brush().SetStyle(gfx::bsClear);
    RenderHtmlText(c, Text, R, o, result);
    c.Brush().SetStyle(gfx::bsSolid);
    if (sortGlyph) Grid.DrawSortIndicator(c, P.RealCol, R.Right + 2, SortGlyphY(P.VA, R));
    P.TextWidth = result.ContentWidth + 2;
}

unsigned TExtGridLook::TextVAlignFlag() const { return Grid().PaintPart().FVAlign; }

int TExtGridLook::LastTextHeight() const { return Grid().PaintPart().FLastTextHeight; }

void TCellPipeline::DrawPlainCellText(TCellPaint& P, std::string Text, rtl::TRect R, int GraphicOffset)
{
    gfx::TCanvas& c = P.Canvas;
    // URLs show without their scheme, underlined in the anchor colour.
    const bool url = Grid.URLShow() && IsUrlText(Grid.GetCellEx(P.Col, P.Row));
    if (url) {
        if (!Grid.URLFull()) StripUrlScheme(Text);
        c.Font().SetStyle(c.Font().Style() + gfx::TFontStyles{gfx::fsUnderline});
        c.Font().SetColor(P.AnchorColor);
    }
    // The drawing flags: one line (cut with an ellipsis when enhanced text sizing is on) or
    // word-wrapped, and the alignment.
    unsigned flags = gfx::DT_EDITCONTROL;
    const int lines = CountTextLines(Text, Grid.Multilinecells());
    if (lines == 1 && !P.WW) {
        std::string rest = Text;
        Text = TakeFirstLine(rest, false);
        flags = gfx::DT_SINGLELINE | (Grid.EnhTextSize() ? gfx::DT_END_ELLIPSIS : 0u);
    } else if (P.WW && !Grid.Multilinecells() && Grid.EnhTextSize()) {
        flags |= gfx::DT_END_ELLIPSIS;
    }
    const unsigned hflag = P.HA == ui::taRightJustify ? gfx::DT_RIGHT : P.HA == ui::taCenter ? gfx::DT_CENTER : 0u;
    const unsigned vflag = P.VA == vtaCenter ? gfx::DT_VCENTER : P.VA == vtaBottom ? gfx::DT_BOTTOM : gfx::DT_TOP;
    Grid.PaintPart().FVAlign = vflag;
    flags |= gfx::DT_EXPANDTABS | gfx::DT_NOPREFIX | hflag | vflag;
    flags |= P.WW ? (gfx::DT_WORDBREAK | gfx::DT_EDITCONTROL) : gfx::DT_SINGLELINE;
    // The text goes over the background drawn already; a cell graphic needs the text's width.
    c.SetBkMode(gfx::TRANSPARENT);
    c.Brush().SetStyle(gfx::bsClear);
    if (P.FilterGlyph) R.Right -= 16;
    if (P.Graphic != nullptr && !Text.empty()) {
        rtl::TRect m = R;
        c.DrawText(Text, m, flags | gfx::DT_CALCRECT);
        P.TextWidth = (m.Right - m.Left) + 2;
    }
    const rtl::TRect textRect = R;
    if (Grid.Multilinecells() && lines > 1) {
        // Each line drawn by itself, the block placed by the vertical alignment.
        const int h = c.TextHeight("gh");
        if (P.VA == vtaCenter) R.Top += (R.Bottom - R.Top - h * lines) / 2;
        if (P.VA == vtaBottom) R.Top = R.Bottom - h * lines;
        flags &= ~(gfx::DT_VCENTER | gfx::DT_BOTTOM);
        for (const std::string& line : SplitLines(Text)) {
            // The lines below the cell would be clipped away whole: they are not laid out.
            if (R.Top >= R.Bottom) break;
            rtl::TRect lr = R;
            const int used = c.DrawText(line.empty() ? " " : CellTextInSight(c, line, lr, flags), lr, flags);
            R.Top += std::max(used, h);
        }
    } else if (!Text.empty()) {
        if (flags & gfx::DT_SINGLELINE) Text = LeadingChars(Text, MaxSingleLineChars);
        // Of a long text only the beginning that fills the cell is laid out, so that a repaint
        // (one after each key while it is edited) costs what the cell shows.
        std::string shown = CellTextInSight(c, Text, R, flags);
        // The platform places only single lines vertically; a wrapped text is measured and
        // placed by its vertical alignment here, so VAlignment works with word wrap too.
        if ((flags & gfx::DT_WORDBREAK) && P.VA != vtaTop) {
            rtl::TRect m = R;
            const int height = c.DrawText(shown, m, flags | gfx::DT_CALCRECT);
            const int room = R.Bottom - R.Top;
            if (height < room) R.Top += P.VA == vtaCenter ? (room - height) / 2 : room - height;
            flags &= ~(gfx::DT_VCENTER | gfx::DT_BOTTOM);
        }
        // A right-aligned italic text gets one blank so its slanted end is not cut.
        if (c.Font().Style().Contains(gfx::fsItalic) && (flags & gfx::DT_RIGHT)) {
            Text += ' ';
            shown += ' ';
        }
        c.DrawText(shown, R, flags);
    }
    // The error mark.
    int errPos = 0;
    int errLen = 0;
    Grid.GetMarker(P.Col, P.Row, errPos, errLen);
    const TCellType type = P.Graphic != nullptr ? P.Graphic->CellType() : ctEmpty;
    if (errLen > 0 && (type == ctEmpty || type == ctValue || type == ctNone))
        DrawErrorUnderline(c, Text, textRect, c.TextHeight("hg"), errPos, errLen);
    c.Brush().SetStyle(gfx::bsSolid);
    // The sort glyph beside the text.
    if (Grid.SortGlyphShown(P.Col, P.Row)) {
        rtl::TRect gr = P.Rect;
        if (P.FilterGlyph) gr.Right -= 16;
        const int tw = std::max(0, std::min(gr.Right - gr.Left - GraphicOffset - 16, c.TextWidth(Text)));
        int x = gr.Left + tw + GraphicOffset + 10;
        if (P.HA == ui::taRightJustify) x = gr.Right - tw - 10;
        if (P.HA == ui::taCenter) x = gr.Left + 8;
        Grid.DrawSortIndicator(c, P.RealCol, x, SortGlyphY(P.VA, gr));
    }
    // A link's underline is not left to the cells painted after it.
    if (url) c.Font().SetStyle(c.Font().Style() - gfx::TFontStyles{gfx::fsUnderline});
}

bool TExtGridLook::SortGlyphShown(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const TSortSettings& s = g.SortSettings();
    if (!s.Show() || g.FixedRows() < 1 || g.RowCount() - g.FixedRows() <= 1) return false;
    const bool onSortRow = ARow == s.Row() || (g.IsMergedCell(ACol, ARow) && ARow <= s.Row() &&
                                               ARow + g.CellSpan(ACol, ARow).Y >= s.Row());
    if (!onSortRow) return false;
    if (ACol < g.FixedCols() && !s.FixedCols()) return false;
    const int realCol = g.RealColIndex(ACol);
    const int position = g.SortIndexes().FindIndex(realCol);
    if (realCol == s.Column() && position <= 0) return true;
    return position == 0 || (position > 0 && s.IndexShow());
}

void TExtGridLook::DrawSortIndicator(gfx::TCanvas& ACanvas, int ACol, int X, int Y)
{
    TExtStringGrid& sg = Grid();
    const TSortSettings& s = sg.SortSettings();
    gfx::TCanvas& c = ACanvas;
    const int x = X;
    auto line = [&](gfx::TColor color, int x1, int y1, int x2, int y2) {
        c.Pen().SetColor(color);
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    c.Pen().SetWidth(1);
    if (s.IndexShow()) {
        const int i = sg.SortIndexes().FindIndex(ACol);
        if (i < 0) return;
        const bool descending = sg.SortIndexes().Items(i) < 0;
        c.Brush().SetColor(s.IndexColor());
        c.Pen().SetColor(gfx::clBlack);
        const gfx::TBitmap& glyph = descending ? s.IndexUpGlyph() : s.IndexDownGlyph();
        const bool ownGlyphs = !s.IndexUpGlyph().Empty() && !s.IndexDownGlyph().Empty();
        if (!ownGlyphs) {
            const rtl::TPoint down[] = {{x - 7, Y - 5}, {x + 7, Y - 5}, {x, Y + 8}};
            const rtl::TPoint up[] = {{x - 6, Y + 8}, {x + 6, Y + 8}, {x, Y - 4}};
            c.Polygon(descending ? std::span<const rtl::TPoint>(down) : std::span<const rtl::TPoint>(up));
        } else {
            DrawBitmapScaledTransparent(c, glyph, c.Brush().Color(),
                                        rtl::TRect{x - 7, Y - 7, x - 7 + glyph.Width(), Y - 7 + glyph.Height()}, 1.0);
        }
        c.SetBkMode(gfx::TRANSPARENT);
        c.Brush().SetStyle(gfx::bsClear);
        gfx::TFont saved;
        saved.Assign(&c.Font());
        c.Font().SetColor(gfx::clBlack);
        c.Font().SetSize(6);
        c.TextOut(x - 2, descending ? Y - 4 : Y - 2, std::to_string(i + 1));
        c.Font().Assign(&saved);
        c.Brush().SetStyle(gfx::bsSolid);
        return;
    }
    const bool plainGlyphs = s.UpGlyph().Empty() || s.DownGlyph().Empty();
    if (s.Direction() == sdDescending) {
        if (plainGlyphs) {
            line(gfx::clWhite, x + 4, Y - 4, x, Y + 4);
            c.Pen().SetColor(0x808080);
            c.LineTo(x - 4, Y - 4);
            c.LineTo(x + 4, Y - 4);
        } else {
            const gfx::TBitmap& g = s.DownGlyph();
            DrawBitmapScaledTransparent(c, g, sg.FixedColor(),
                                        rtl::TRect{x - 4, Y - 4, x - 4 + g.Width(), Y - 4 + g.Height()}, 1.0);
        }
    } else {
        if (plainGlyphs) {
            line(gfx::clWhite, x - 4, Y + 4, x + 4, Y + 4);
            c.LineTo(x, Y - 4);
            c.Pen().SetColor(0x808080);
            c.LineTo(x - 4, Y + 4);
        } else {
            const gfx::TBitmap& g = s.UpGlyph();
            DrawBitmapScaledTransparent(c, g, sg.FixedColor(),
                                        rtl::TRect{x - 4, Y - 4, x - 4 + g.Width(), Y - 4 + g.Height()}, 1.0);
        }
    }
    c.Pen().SetColor(gfx::clBlack);
}

}  // namespace grid
