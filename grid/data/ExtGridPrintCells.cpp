// Printed cells: the measuring and drawing of cells, rows, header, footer and borders on a page.
#include "grid/data/ExtGridPrintCells.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "grid/core/CellGraphics.h"
#include "grid/core/GridOptions.h"
#include "grid/foundation/EsgHTMLE.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

unsigned HorizontalFlag(ui::TAlignment a)
{
    if (a == ui::taRightJustify) return gfx::DT_RIGHT;
    if (a == ui::taCenter) return gfx::DT_CENTER;
    return gfx::DT_LEFT;
}

}  // namespace

// Copies the font and gives it a negative height whose size is the device height of
// |logicalHeight|, kept at least 1 so that a very small logical height never turns into a zero
// height.
void TPrintCells::SelectFont(gfx::TCanvas& canvas, const gfx::TFont& font, int logicalHeight,
                             const print::TLoMetricMapping& map)
{
    canvas.Font().Assign(&font);
    canvas.Font().SetHeight(-std::max(1, map.HeightToDevice(std::abs(logicalHeight))));
}

// Selects the font on the measuring canvas, measures there in device units and converts back to
// 0.1 mm. The measuring canvas keeps this font afterwards.
int TPrintCells::FontTextHeight(const gfx::TFont& font, int logicalHeight, const std::string& text)
{
    SelectFont(*FL.Measure, font, logicalHeight, FL.MeasureMap);
    return FL.MeasureMap.HeightToLogical(FL.Measure->TextHeight(text));
}

int TPrintCells::FontTextWidth(const gfx::TFont& font, int logicalHeight, const std::string& text)
{
    SelectFont(*FL.Measure, font, logicalHeight, FL.MeasureMap);
    return FL.MeasureMap.WidthToLogical(FL.Measure->TextWidth(text));
}

// Measures "gh" in pixels in the grid's own font and converts with ScreenToTenthMm, truncating: 16
// px gives 16 × 2.6458 = 42.33, so 42.
int TPrintCells::ScreenTextHeight()
{
    FL.Measure->Font().Assign(&FGrid.Font());
    const int pixels = FL.Measure->TextHeight("gh");
    return static_cast<int>(pixels * ScreenToTenthMm);
}

// The checks run in a fixed order. A disjunct row selection prints every column. Fixed columns
// print when FixedCellsAlways is set. A disjunct column selection asks per column. Otherwise the
// column must lie within the selection rectangle, both ends included.
bool TPrintCells::ColPrinted(int c)
{
    if (!FL.Job->SelectedOnly) return true;
    const rtl::TRect sel = FGrid.Selection();
    if (FGrid.MouseActions().DisjunctRowSelect()) return true;
    if (c < FGrid.FixedCols() && FGrid.PrintSettings().FixedCellsAlways()) return true;
    if (FGrid.MouseActions().DisjunctColSelect()) return FGrid.IsColSelected(c);
    return c >= sel.Left && c <= sel.Right;
}

// A disjunct column selection has no effect here: rows then fall through to the selection
// rectangle's Top..Bottom, both ends included.
bool TPrintCells::RowPrinted(int r)
{
    if (!FL.Job->SelectedOnly) return true;
    if (r < FGrid.FixedRows() && FGrid.PrintSettings().FixedCellsAlways()) return true;
    if (FGrid.MouseActions().DisjunctRowSelect()) return FGrid.IsRowSelected(r);
    const rtl::TRect sel = FGrid.Selection();
    return r >= sel.Top && r <= sel.Bottom;
}

// Starts from the cell's screen look. The gradient and mirror colours it returns are dropped,
// because only brush, font, alignment and word wrap are kept for paper.
TPrintCells::TCellLook TPrintCells::LookOf(int c, int r)
{
    TCellLook look;
    ui::TGridDrawState state{};
    gfx::TColor colorTo = gfx::clNone, mirror = gfx::clNone, mirrorTo = gfx::clNone;
    TCellGradientDirection gd{};
    FGrid.GetVisualProperties(c, r, state, true, false, true, look.Brush, colorTo, mirror, mirrorTo, look.Font, look.HA,
                              look.VA, look.WordWrap, gd);
    const TPrintSettings& ps = FGrid.PrintSettings();
    // Without the display font, a cell in a fixed row or a fixed column takes the fixed print
    // font, and every other cell takes the print font.
    if (!ps.UseDisplayFont()) {
        const bool fixed = c < FGrid.FixedCols() || r < FGrid.FixedRows();
        look.Font.Assign(fixed ? ps.FixedFont() : ps.Font());
    }
    // The handler runs last, so it overrides the word wrap from the visual properties.
    if (FGrid.OnGetWordWrap) FGrid.OnGetWordWrap(&FGrid, c, r, look.WordWrap);
    return look;
}

std::string TPrintCells::PrintedText(int c, int r)
{
    // Data graphics (data check boxes, bars, radio groups) show their value, not their text,
    // and print as empty space when graphics are not printed.
    int w = 0, h = 0;
    bool shown = true;
    TCellHAlign ha = haLeft;
    TCellVAlign va = vaTop;
    if (const TCellGraphic* g = FGrid.GetCellGraphicParams(c, r, w, h, shown, ha, va))
        if ((!shown && g->CellType() != ctRotated) || g->CellType() == ctRadio) return {};
    std::string text = FGrid.GetFormattedCell(c, r);
    bool password = false;
    FGrid.QueryIsPasswordCell(c, r, password);
    // Writes one PasswordChar per UTF-8 code point rather than per byte, so "héllo" (6 bytes)
    // becomes 5 mask characters.
    if (password) {
        std::string masked;
        for (std::size_t i = rtl::Utf8Length(text); i > 0; --i) masked += FGrid.PasswordChar();
        text = masked;
    }
    return text;
}

// Returns the cell's natural size in 0.1 mm, measured on the measuring canvas with the same font
// selection as the drawing.
rtl::TPoint TPrintCells::CellPrintSize(int c, int r)
{
    const TPrintSettings& ps = FGrid.PrintSettings();
    const TCellLook look = LookOf(c, r);
    std::string text = PrintedText(c, r);
    const int fontHeight = FGrid.MapFontHeight(look.Font.Size());
    SelectFont(*FL.Measure, look.Font, fontHeight, FL.MeasureMap);
    const print::TLoMetricMapping& map = FL.MeasureMap;
    const int kind = DetectCellTextKind(text, true);
    const rtl::TPoint graphic = GraphicPrintSize(c, r);
    int angle = 0;
    const bool rotated = FGrid.IsRotated(c, r, angle);
    rtl::TPoint size;
    if (kind == ctkHtml) {
        // HTML is measured by the mini-HTML renderer, as it is drawn.
        THtmlRenderOptions options;
        options.MeasureOnly = true;
        options.ForPrinter = true;
        options.WrapWords = false;
        THtmlRenderResult result;
        // The 65535 × 65535 box and WrapWords off leave the renderer unconstrained, so the
        // measured width is the text's unwrapped width.
        RenderHtmlText(*FL.Measure, text, {0, 0, 65535, 65535}, options, result);
        size = {map.WidthToLogical(result.ContentWidth), map.HeightToLogical(result.ContentHeight)};
    } else if (kind == ctkRichText) {
        size = RichTextSize(look, text);
    } else {
        // An empty cell is measured as "gh", so it still takes the height of one line.
        if (text.empty()) text = "gh";
        // Wrapped text in columns that are not auto-sized keeps the column's width and grows in
        // height. A cell spanning further columns (span X > 0) is measured with a 65535 width, so
        // in practice it does not wrap.
        if (look.WordWrap && ps.NoAutoSize() && !rotated) {
            const int width = FGrid.CellSpan(c, r).X > 0 ? 65535 : FL.MaxWidths[c];
            // The width is kept at least one device unit so that the calculating rectangle is
            // never empty.
            rtl::TRect calc{0, 0, std::max(1, map.WidthToDevice(width)), 0};
            FL.Measure->DrawText(text, calc, gfx::DT_CALCRECT | gfx::DT_WORDBREAK | gfx::DT_NOPREFIX);
            size = {width, map.HeightToLogical(calc.Height())};
        } else {
            // Text breaks at line feeds only with multiline cells or word wrap. Otherwise the
            // whole text counts as one line.
            const bool split = FGrid.Multilinecells() || look.WordWrap;
            const std::vector<std::string> lines = split ? SplitAtLineBreaks(text) : std::vector<std::string>{text};
            if (rotated) {
                size = RotatedTextSize(lines, angle);
            } else {
                int widest = 0;
                for (const std::string& line : lines) widest = std::max(widest, FL.Measure->TextWidth(line));
                // The graphic sits beside the text, so its width is added. The height is one "gh"
                // line per line: 3 lines of 40 give 120.
                size = {map.WidthToLogical(widest) + graphic.X,
                        map.HeightToLogical(FL.Measure->TextHeight("gh")) * static_cast<int>(lines.size())};
            }
        }
    }
    // Each dimension is at least the graphic's. For HTML, rich and rotated text this is the only
    // place the graphic counts.
    size = {std::max(size.X, graphic.X), std::max(size.Y, graphic.Y)};
    // The handler gets the measuring canvas and may replace the size.
    if (FGrid.OnCustomCellSize) FGrid.OnCustomCellSize(&FGrid, FL.Measure.get(), c, r, size, true);
    return size;
}

// Heights are cached in FL.RowHeights, where a negative entry means not yet computed. Rows outside
// that vector are computed on every call and never cached.
int TPrintCells::RowPrintHeight(int r)
{
    if (r >= 0 && r < static_cast<int>(FL.RowHeights.size()) && FL.RowHeights[r] >= 0) return FL.RowHeights[r];
    const TPrintSettings& ps = FGrid.PrintSettings();
    // The screen row height is converted and 4 is added, and this result is not cached. For
    // example, 20 px gives lround(52.9) = 53, plus 4 = 57.
    if (ps.NoAutoSizeRow()) return static_cast<int>(std::lround(FGrid.RowHeights(r) * ScreenToTenthMm)) + 4;
    int height = 0;
    // A fixed height is used as it stands, with no extra eighth and no OnPrintSetRowHeight call.
    if (ps.UseFixedHeight()) {
        height = ps.FixedHeight();
    } else {
        // Cells that span further rows (span Y > 0) do not raise the row's height. If every
        // printed cell spans, the last measured height is used. With no printed column the height
        // stays 0.
        int last = 0;
        for (int c = FL.Job->Area.Left; c <= FL.Job->Area.Right; ++c) {
            if (!ColPrinted(c)) continue;
            last = CellPrintSize(c, r).Y;
            if (FGrid.CellSpan(c, r).Y <= 0) height = std::max(height, last);
        }
        if (height == 0) height = last;
        // An eighth is added with integer division, so 40 becomes 45.
        height += height / 8;
        if (FGrid.OnPrintSetRowHeight) FGrid.OnPrintSetRowHeight(&FGrid, r, height);
    }
    if (r >= 0 && r < static_cast<int>(FL.RowHeights.size())) FL.RowHeights[r] = height;
    return height;
}

int TPrintCells::RowAdvance(int r)
{
    // This value is both the vertical step between rows and the height unit of a row-spanning
    // block in PrintCells.
    return 2 * FL.CellPadding + RowPrintHeight(r) + FGrid.PrintSettings().RowSpacing();
}

int TPrintCells::PrintRowSegment(int y, int r, int pageNr)
{
    const int advance = RowAdvance(r);
    // In a measuring run, or on a page outside PageFrom..PageTo, nothing is drawn, but the same
    // advance is returned, so every run paginates alike.
    const bool draws = FL.Job->Drawing() && pageNr >= FL.Job->PageFrom && pageNr <= FL.Job->PageTo;
    if (!draws) return advance;
    // The repeated fixed columns 0..FixedCols-1 print first at the same y, ahead of the band's
    // columns.
    if (FL.RepeatCols) PrintCells(y, 0, FGrid.FixedCols() - 1, r, advance);
    PrintCells(y, FL.FirstCol, FL.LastCol, r, advance);
    return advance;
}

void TPrintCells::PrintCells(int y, int first, int last, int r, int advance)
{
    // Page y runs negative downwards: a cell's bottom is y minus its height.
    for (int c = first; c <= last; ++c) {
        if (!ColPrinted(c)) continue;
        const rtl::TPoint span = FGrid.CellSpan(c, r);
        // Only the base cell of a merged block prints, covering the whole block.
        if (!FGrid.IsBaseCell(c, r)) continue;  // the block's base cell prints the whole block
        int width = 0;
        // Sums the column widths plus one ColumnGap each over c..c+span.X, stopping at the end of
        // MaxWidths. With span X = 1, widths 300 and 200 and a gap of 10, the width is 520.
        for (int k = c; k <= c + std::max(0, span.X) && k < static_cast<int>(FL.MaxWidths.size()); ++k)
            width += FL.MaxWidths[k] + FL.ColumnGap;
        // A block spanning rows takes this row's advance once per row, not the heights of the rows
        // it covers.
        const int height = advance * (std::max(0, span.Y) + 1);
        const rtl::TRect cell{FL.Indents[c], y, FL.Indents[c] + width, y - height};
        PrintCell(c, r, cell);
        DrawBorders(c, r, cell, advance, y);
    }
}

// Steps run in order: background, graphic (which yields the text's area), text, comment marker,
// and the custom draw last, so the custom draw paints over everything else.
void TPrintCells::PrintCell(int c, int r, const rtl::TRect& cell)
{
    gfx::TCanvas& canvas = *FL.Job->Target;
    const print::TLoMetricMapping& map = FL.Job->Map;
    const TCellLook look = LookOf(c, r);
    rtl::TRect area = cell;
    area.Right = std::min(area.Right, FL.PageWidth);  // a column wider than the page is clipped to it
    // A PDF page is white: a white background adds nothing to it.
    const bool invisible = !IsRaster() && gfx::ColorToRGB(look.Brush.Color()) == 0xFFFFFF;
    // A clNone colour or a clear brush leaves the background unpainted.
    if (look.Brush.Color() != gfx::clNone && look.Brush.Style() != gfx::bsClear && !invisible) {
        canvas.Brush().SetStyle(gfx::bsSolid);
        canvas.Brush().SetColor(look.Brush.Color());
        canvas.FillRect(map.ToDevice(area));
    }
    bool textShown = true;
    const rtl::TRect textArea = PrintGraphic(c, r, look, area, textShown);
    const std::string text = textShown ? PrintedText(c, r) : std::string();
    int angle = 0;
    // Rotated text uses the whole cell area, ignoring the space the graphic took.
    if (!text.empty() && FGrid.IsRotated(c, r, angle)) {
        const bool split = FGrid.Multilinecells() || look.WordWrap;
        DrawRotatedText(look, split ? SplitAtLineBreaks(text) : std::vector<std::string>{text}, angle, area);
    } else if (!text.empty() && DetectCellTextKind(text, true) == ctkRichText) {
        DrawRichText(look, text,
                     {textArea.Left + FL.CellTextMargin, textArea.Top - FL.CellPadding,
                      textArea.Right - FL.CellTextMargin, textArea.Bottom});
    } else {
        // The clip applies when texts are not known to fit, when the page cuts the cell, or when
        // the graphic narrowed the text's area.
        const bool cutAtPage = cell.Right > FL.PageWidth;
        DrawCellText(look, text, textArea, !FL.TextsFit || cutAtPage || textArea.Right < area.Right, cutAtPage);
    }
    DrawCommentMarker(c, r, area);
    FireCustomCellDraw(c, r, area);
}

void TPrintCells::DrawCellText(const TCellLook& look, const std::string& text, const rtl::TRect& cell, bool clip,
                               bool cutAtPage)
{
    if (text.empty()) return;
    gfx::TCanvas& canvas = *FL.Job->Target;
    const print::TLoMetricMapping& map = FL.Job->Map;
    const int fontHeight = FGrid.MapFontHeight(look.Font.Size());
    SelectFont(canvas, look.Font, fontHeight, map);
    // A clear brush and a transparent background keep the text from covering the painted cell
    // background.
    canvas.Brush().SetStyle(gfx::bsClear);
    canvas.SetBkMode(gfx::TRANSPARENT);
    // Columns sized to their widest text need no clipping; narrowed ones, and a column wider
    // than the page, clip each cell.
    // A line the paper's edge cuts ends in an ellipsis, so that the reader sees it goes on.
    const unsigned halign =
        HorizontalFlag(look.HA) | (clip ? 0 : gfx::DT_NOCLIP) | (cutAtPage ? gfx::DT_END_ELLIPSIS : 0);
    // The box is inset by CellTextMargin on both sides and its top is lowered by CellPadding. The
    // bottom stays at the cell's bottom.
    rtl::TRect box{cell.Left + FL.CellTextMargin, cell.Top - FL.CellPadding, cell.Right - FL.CellTextMargin,
                   cell.Bottom};
    if (DetectCellTextKind(text, true) == ctkHtml) {
        // HTML cells print their formatted text through the mini-HTML renderer, never their
        // tags, in the colours the screen shows: font colours, backgrounds and anchors.
        THtmlRenderOptions options;
        options.ForPrinter = true;
        options.AnchorColor = FGrid.URLColor();
        options.ShadowColor = 0x808080;
        options.WrapWords = look.WordWrap;
        THtmlRenderResult result;
        const rtl::TRect r = map.ToDevice(box);
        // The clip is saved and restored around the renderer, so the HTML stays inside the box
        // without narrowing later drawing.
        const int saved = canvas.SaveState();
        canvas.IntersectClipRect(r);
        RenderHtmlText(canvas, text, r, options, result);
        canvas.RestoreState(saved);
        return;
    }
    // This matches the wrapped measurement in CellPrintSize: the text wraps inside the box with
    // the same flags.
    if (look.WordWrap && FGrid.PrintSettings().NoAutoSize()) {
        rtl::TRect r = map.ToDevice(box);
        canvas.DrawText(text, r,
                        gfx::DT_WORDBREAK | gfx::DT_EDITCONTROL | gfx::DT_EXPANDTABS | gfx::DT_NOPREFIX | halign);
        return;
    }
    const bool split = FGrid.Multilinecells() || look.WordWrap;
    const std::vector<std::string> lines = split ? SplitAtLineBreaks(text) : std::vector<std::string>{text};
    // A single line takes its vertical alignment from DrawText flags. Several lines are placed by
    // hand below.
    if (lines.size() == 1) {
        unsigned valign = look.VA == vtaCenter ? gfx::DT_VCENTER : look.VA == vtaBottom ? gfx::DT_BOTTOM : gfx::DT_TOP;
        rtl::TRect r = map.ToDevice(box);
        canvas.DrawText(text, r, gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_EDITCONTROL | halign | valign);
        return;
    }
    // The line pitch is u = t + t/8 − spacing, where t is the font height plus the row spacing.
    // With height 40 and spacing 8, t = 48 and u = 48 + 6 − 8 = 46.
    const int t = FontTextHeight(look.Font, fontHeight) + FGrid.PrintSettings().RowSpacing();
    const int u = t + t / 8 - FGrid.PrintSettings().RowSpacing();
    // The font is selected again on the target, because FontTextHeight selected it only on the
    // measuring canvas.
    SelectFont(canvas, look.Font, fontHeight, map);
    const int advance = cell.Top - cell.Bottom;
    int top = box.Top;
    const int block = u * static_cast<int>(lines.size());
    // Centring lowers the first line by half the free height, and bottom alignment lowers it by
    // all of it. A block taller than the cell makes the shift negative, so the text starts above
    // the box.
    if (look.VA == vtaCenter) top -= (advance - block) / 2;
    if (look.VA == vtaBottom) top -= advance - block;
    for (const std::string& line : lines) {
        // A line rectangle never reaches below the cell's bottom. Lines past it get a flattened
        // rectangle.
        rtl::TRect r = map.ToDevice(rtl::TRect{box.Left, top, box.Right, std::max(cell.Bottom, top - u)});
        canvas.DrawText(line, r, gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_EDITCONTROL | halign);
        top -= u;
    }
}

void TPrintCells::DrawBorders(int c, int r, rtl::TRect cell, int advance, int y)
{
    const TPrintSettings& ps = FGrid.PrintSettings();
    TCellBorders sides;
    // The around-only style and any other value leave the cell with no sides.
    switch (ps.Borders()) {
    case pbSingle:
    case pbDouble: sides = TCellBorders{cbTop, cbLeft, cbRight, cbBottom}; break;
    case pbHorizontal:
    case pbAroundHorizontal: sides = TCellBorders{cbTop, cbBottom}; break;
    case pbVertical:
    case pbAroundVertical: sides = TCellBorders{cbLeft, cbRight}; break;
    default: break;
    }
    gfx::TPen pen;
    pen.SetWidth(1);
    pen.SetColor(ps.BorderColor());
    // The grid may change the pen and the sides of each cell.
    FGrid.GetCellPrintBorder(c, r, &pen, sides);
    // A cell that would reach into the footer is cut to one row, without its bottom side.
    if (cell.Bottom < FL.PageBottom + FL.FooterSpace) {
        cell.Bottom = y - advance;
        sides.Exclude(cbBottom);
    }
    if (cell.Right > FL.PageWidth) cell.Right = FL.PageWidth;
    gfx::TCanvas& canvas = *FL.Job->Target;
    canvas.Pen().SetColor(pen.Color());
    canvas.Pen().SetStyle(pen.Style());
    // The pen width is converted to device units and kept at least 1.
    canvas.Pen().SetWidth(std::max(1, FL.Job->Map.WidthToDevice(pen.Width())));
    if (sides.Contains(cbLeft)) Line(cell.Left, cell.Top, cell.Left, cell.Bottom);
    if (sides.Contains(cbRight)) Line(cell.Right, cell.Top, cell.Right, cell.Bottom);
    if (sides.Contains(cbTop)) Line(cell.Left, cell.Top, cell.Right, cell.Top);
    // The bottom side reaches one unit past the right side so that the corner closes.
    if (sides.Contains(cbBottom)) Line(cell.Left, cell.Bottom, cell.Right + 1, cell.Bottom);
    // Queued vector lines are stroked now, in the pen just set for this cell.
    StrokeLines();
}

bool TPrintCells::IsRaster() const
{
    // Only an image surface counts as raster. No surface, or any other surface type, takes the
    // vector path.
    _cairo_surface* s = FL.Job->Target->Surface();
    return s && cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE;
}

void TPrintCells::StrokeLines()
{
    if (FLines.empty()) return;
    // Vector targets take the sides of a cell as one stroked path, in the pen's colour.
    gfx::TCanvas& canvas = *FL.Job->Target;
    cairo_t* cr = canvas.Handle();
    const std::uint32_t rgb = gfx::ColorToRGB(canvas.Pen().Color());
    cairo_save(cr);
    // The low byte of the colour is taken as red, the next byte as green and the third byte as
    // blue.
    cairo_set_source_rgb(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, ((rgb >> 16) & 0xFF) / 255.0);
    cairo_set_line_width(cr, canvas.Pen().Width());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    if (canvas.Pen().Style() == gfx::psDash) {
        const double dash[] = {18.0, 6.0};
        cairo_set_dash(cr, dash, 2, 0);
    } else if (canvas.Pen().Style() == gfx::psDot) {
        const double dot[] = {3.0, 3.0};
        cairo_set_dash(cr, dot, 2, 0);
    }
    for (const rtl::TRect& l : FLines) {
        // The half-unit offset puts each stroke on the centre of the device units.
        cairo_move_to(cr, l.Left + 0.5, l.Top + 0.5);
        cairo_line_to(cr, l.Right + 0.5, l.Bottom + 0.5);
    }
    if (canvas.Pen().Style() != gfx::psClear) cairo_stroke(cr);
    cairo_restore(cr);
    // The queue is emptied even when a clear pen skips the stroke.
    FLines.clear();
}

// Converts to device units. Vector targets queue the segment for StrokeLines, and raster targets
// draw it at once.
void TPrintCells::Line(int x1, int y1, int x2, int y2)
{
    gfx::TCanvas& canvas = *FL.Job->Target;
    const print::TLoMetricMapping& map = FL.Job->Map;
    const rtl::TPoint a = map.ToDevice(rtl::TPoint{x1, y1});
    rtl::TPoint b = map.ToDevice(rtl::TPoint{x2, y2});
    if (!IsRaster()) {
        FLines.push_back({a.X, a.Y, b.X, b.Y});
        return;
    }
    // Lines exclude their end point: reach one pixel further so corners close.
    if (a.X == b.X) b.Y += 1;
    if (a.Y == b.Y) b.X += 1;
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
}

void TPrintCells::TextAt(int x, int y, const std::string& text)
{
    const rtl::TPoint p = FL.Job->Map.ToDevice(rtl::TPoint{x, y});
    FL.Job->Target->TextOut(p.X, p.Y, text);
}

std::string TPrintCells::PageNumberText(int pageNr)
{
    const TPrintSettings& ps = FGrid.PrintSettings();
    std::string text;
    // With many bands the text is the page within its band and the band, such as "2-3".
    if (FL.ManyBands) {
        text = std::to_string(FL.PageInBand) + "-" + std::to_string(FL.Band);
    } else {
        // With a separator and more than one page, the total is added: page 1 with separator "/",
        // 5 pages and zero offsets gives "1/5".
        text = std::to_string(pageNr + ps.PageNumberOffset());
        if (!ps.PageNumSep().empty() && FL.Job->NrOfPages > 1)
            text += ps.PageNumSep() + std::to_string(FL.Job->NrOfPages + ps.MaxPagesOffset());
    }
    // The grid may rewrite the text.
    FGrid.PrintGetPageNum(pageNr, FL.Band, text);
    return text;
}

void TPrintCells::DrawHeaderFooter(int pageNr)
{
    const TPrintSettings& ps = FGrid.PrintSettings();
    // One text per TPrintPosition value, indexed by the position.
    std::string texts[7];
    auto add = [&](TPrintPosition pos, const std::string& item) {
        if (pos == ppNone) return;
        std::string& t = texts[pos];
        // Each item joins with a blank: left positions put it in front, the others put it at the
        // end. Items A then B give "B A " at the left and " A B" elsewhere.
        if (pos == ppTopLeft || pos == ppBottomLeft) t = item + " " + t;
        else t = t + " " + item;
    };
    // One timestamp serves both the time and the date, so they always agree.
    const rtl::TDateTime now = rtl::Now();
    add(ps.Time(), rtl::FormatDateTime("hh:nn", now));
    add(ps.Date(), rtl::FormatDateTime(ps.DateFormat(), now));
    add(ps.PageNr(), ps.PagePrefix() + " " + PageNumberText(pageNr) + " " + ps.PageSuffix());
    std::vector<std::string> titleLines;
    const std::string html = HtmlTitle();
    // Plain title text takes precedence and prints as a single line.
    if (!ps.TitleText().empty()) {
        titleLines.push_back(ps.TitleText());
        add(ps.Title(), ps.TitleText());
    } else if (html.empty() && ps.TitleLines()->Count() > 0 && ps.Title() != ppNone) {
        for (int i = 0; i < ps.TitleLines()->Count(); ++i) titleLines.push_back(ps.TitleLines()->Strings(i));
        // The first title line joins the position's text with one blank, none when either is empty.
        std::string& t = texts[ps.Title()];
        const std::string& line = titleLines.front();
        const bool left = ps.Title() == ppTopLeft || ps.Title() == ppBottomLeft;
        if (t.empty() || line.empty()) t = left ? line + t : t + line;
        else t = left ? line + " " + t : t + " " + line;
    }

    gfx::TCanvas& canvas = *FL.Job->Target;
    canvas.Brush().SetStyle(gfx::bsClear);
    // Draws one position's text at y, then, at the title's position, the remaining title lines
    // below it, each one textHeight lower and aligned on its own.
    auto write = [&](TPrintPosition pos, const gfx::TFont& font, int y, int textHeight) {
        const std::string& text = texts[pos];
        if (text.empty()) return;
        // Header and footer keep their point sizes: the fit factor scales only the cells.
        const int height = -static_cast<int>(font.Size() * 254.0 / 72.0);
        const int width = FontTextWidth(font, height, text);
        SelectFont(canvas, font, height, FL.Job->Map);
        int x = ps.LeftSize();
        // Right-aligned text stops RightSize plus another 20 units short of the page width.
        if (pos == ppTopRight || pos == ppBottomRight) x = FL.PageWidth - width - ps.RightSize() - 20;
        if (pos == ppTopCenter || pos == ppBottomCenter) x = (FL.PageWidth - width) / 2;
        TextAt(x, y, text);
        if (pos != ps.Title()) return;
        for (std::size_t i = 1; i < titleLines.size(); ++i) {
            y -= textHeight;
            const int w = FontTextWidth(font, height, titleLines[i]);
            SelectFont(canvas, font, height, FL.Job->Map);
            int lx = ps.LeftSize();
            if (pos == ppTopRight || pos == ppBottomRight) lx = FL.PageWidth - w - ps.RightSize() - 20;
            if (pos == ppTopCenter || pos == ppBottomCenter) lx = (FL.PageWidth - w) / 2;
            TextAt(lx, y, titleLines[i]);
        }
    };
    // The header text sits at −HeaderSpace, in the page's negative-downward coordinates.
    for (TPrintPosition pos : {ppTopLeft, ppTopRight, ppTopCenter})
        write(pos, *ps.HeaderFont(), -FL.HeaderSpace, FL.HeaderTextHeight);
    // The footer's baseline sits FooterTextHeight plus CellPadding above the footer area.
    const int footerY = FL.PageBottom + FL.FooterTextHeight + FL.CellPadding + FL.FooterSpace;
    for (TPrintPosition pos : {ppBottomLeft, ppBottomRight, ppBottomCenter})
        write(pos, *ps.FooterFont(), footerY, FL.FooterTextHeight);
    // The HTML title is drawn after the plain texts: at the top for a top position, otherwise at
    // the bottom.
    if (!html.empty() && ps.Title() != ppNone)
        DrawHtmlTitle(html, ps.Title() == ppTopLeft || ps.Title() == ppTopRight || ps.Title() == ppTopCenter);
}

void TPrintCells::DrawOuterBorders(int y, int titleSpacing)
{
    const TPrintSettings& ps = FGrid.PrintSettings();
    const TPrintBorders b = ps.Borders();
    // The frame starts at the first repeated column when columns repeat, otherwise at the band's
    // first column. Its right edge is clipped to the page.
    const int x1 = FL.RepeatCols ? FL.Indents[0] : FL.Indents[FL.FirstCol];
    const int x2 = std::min(FL.Indents[FL.LastCol + 1], FL.PageWidth);
    const int y1 = -FL.HeaderBlockHeight - titleSpacing;
    const int y2 = y + FL.CellPadding / 2;
    gfx::TCanvas& canvas = *FL.Job->Target;
    canvas.Pen().SetColor(gfx::clBlack);
    canvas.Pen().SetStyle(ps.BorderStyle());
    // The frame's pen is 10 units wide for double borders and 2 units for every other style.
    canvas.Pen().SetWidth(std::max(1, FL.Job->Map.WidthToDevice(b == pbDouble ? 10 : 2)));
    if (b == pbAround || b == pbAroundVertical || b == pbAroundHorizontal) {
        Line(x1, y1, x2, y1);
        Line(x1, y2, x2, y2);
        Line(x1, y1, x1, y2);
        Line(x2, y1, x2, y2);
    }
    // Draws a line under the last printed row.
    if (b == pbDouble || b == pbHorizontal || b == pbAroundHorizontal) Line(x1, y2, x2, y2);
    // Vertical lines at the left edge of each fixed column appear only when fixed columns repeat.
    if ((b == pbDouble || b == pbVertical || b == pbAroundVertical) && FL.RepeatCols)
        for (int c = 0; c < FGrid.FixedCols(); ++c) Line(FL.Indents[c], y1, FL.Indents[c], y2);
    // Queued vector lines are stroked in the frame's pen.
    StrokeLines();
}

}  // namespace grid
