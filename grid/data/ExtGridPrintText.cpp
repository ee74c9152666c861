// Rotated text, rich text and mini-HTML titles on paper.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "grid/core/GridOptionsRecords.h"
#include "grid/data/ExtGridPrintCells.h"
#include "grid/foundation/EsgHTMLE.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/foundation/ExtUtilText.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/RichTextLayout.h"

namespace grid {

namespace {

// Cosine and sine of an angle given in degrees; the defaults 1 and 0 are always replaced by the
// constructor, so an angle of 0 gives Cos 1 and Sin 0.
struct TRotation {
    double Cos = 1, Sin = 0;
    explicit TRotation(int angle)
    {
        // Degrees to radians: 90 becomes pi/2, which gives Cos about 0 and Sin 1.
        const double a = angle * std::numbers::pi / 180.0;
        Cos = std::cos(a);
        Sin = std::sin(a);
    }
};

int AbsRound(double v) { return static_cast<int>(std::lround(std::fabs(v))); }

// The paragraphs of a rich cell with their alignments; a text that only looks like RTF
// ("{\b ...}") is taken as it stands.
struct TRichLines {
    // One entry per line break in the plain text; there is always at least one entry, because
    // SplitAtLineBreaks always ends with a line.
    std::vector<std::string> Lines;
    // Stays empty for text that is not RTF, so callers fall back to the cell's own alignment.
    std::vector<ui::TAlignment> Alignments;
};

// Text that is not RTF is split as it stands; RTF is first parsed, and then its plain text is
// split and its paragraph alignments are taken along.
TRichLines RichLines(const std::string& text)
{
    TRichLines r;
    if (!ui::IsRtf(text)) {
        r.Lines = SplitAtLineBreaks(text);
        return r;
    }
    const ui::TRichText doc = ui::RtfToRichText(text);
    r.Lines = SplitAtLineBreaks(doc.PlainText());
    r.Alignments = doc.ParagraphAlignment;
    return r;
}

}  // namespace

// A CR LF pair counts as one break, and a lone CR stays in the line as a character. For example,
// "a\r\nb\n" gives "a", "b" and "", and an empty text gives one empty line.
std::vector<std::string> SplitAtLineBreaks(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR is dropped only when an LF follows; the LF on the next pass ends the line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    // The last piece is kept even when it is empty, so the result is never empty.
    lines.push_back(line);
    return lines;
}

// The extent of the rotated block on the measuring canvas (whose font is selected), in 0.1 mm.
rtl::TPoint TPrintCells::RotatedTextSize(const std::vector<std::string>& lines, int angle)
{
    // The widest line is measured in device units on the measuring canvas and is converted to 0.1
    // mm only once.
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, FL.Measure->TextWidth(line));
    const int width = FL.MeasureMap.WidthToLogical(widest);
    // Every line counts as the height of "gh", which covers both ascenders and descenders.
    const int height = FL.MeasureMap.HeightToLogical(FL.Measure->TextHeight("gh")) * static_cast<int>(lines.size());
    const TRotation a(angle);
    // This is the bounding box of the rotated rectangle. With a width of 400 and a height of 100,
    // at 90° it is {100, 400}, and at 45° it is about {354, 354}.
    return {AbsRound(a.Cos * width) + AbsRound(a.Sin * height), AbsRound(a.Sin * width) + AbsRound(a.Cos * height)};
}

// The lines turned counter-clockwise by the angle, the block placed by the cell's alignment;
// each further line starts one line height across the reading direction (to the right at 90°).
void TPrintCells::DrawRotatedText(const TCellLook& look, const std::vector<std::string>& lines, int angle,
                                  const rtl::TRect& cell)
{
    gfx::TCanvas& canvas = *FL.Job->Target;
    const print::TLoMetricMapping& map = FL.Job->Map;
    // The font must be selected before measuring, since widths and the line height below are taken
    // on the printer canvas in device units.
    SelectFont(canvas, look.Font, FGrid.MapFontHeight(look.Font.Size()), map);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, canvas.TextWidth(line));
    const int lineHeight = canvas.TextHeight("gh");
    const int height = lineHeight * static_cast<int>(lines.size());
    const TRotation a(angle);
    // The cell is converted to device units and shrunk by 2 on each side as a margin;
    // AlignTextRect then moves r's left and top to where the first line starts.
    rtl::TRect r = map.ToDevice(cell);
    rtl::InflateRect(r, -2, -2);
    FGrid.AlignTextRect(r, look.HA, look.VA, AbsRound(a.Cos * widest), AbsRound(a.Sin * widest),
                        AbsRound(a.Cos * height), AbsRound(a.Sin * height), angle);
    // The saved state is restored at the end, so the clip region, the font orientation and the
    // brush do not leak into later cells.
    const int saved = canvas.SaveState();
    // Clipping uses the whole cell, not the shrunk rectangle, so text may reach into the 2-unit
    // margin.
    canvas.IntersectClipRect(map.ToDevice(cell));
    // Orientation is given in tenths of a degree, so 90° becomes 900.
    canvas.Font().SetOrientation(angle * 10);
    canvas.Brush().SetStyle(gfx::bsClear);
    canvas.SetBkMode(gfx::TRANSPARENT);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line i starts i line heights along (Sin, Cos). At 90° this moves right by one line
        // height per line, and at 0° it moves down.
        const double step = static_cast<double>(lineHeight) * static_cast<double>(i);
        canvas.TextOut(r.Left + static_cast<int>(std::lround(step * a.Sin)),
                       r.Top + static_cast<int>(std::lround(step * a.Cos)), lines[i]);
    }
    canvas.RestoreState(saved);
}

// Rich cells print as the screen paints them: each run in its font, size, style and colour,
// each paragraph placed by its alignment, at the printer's resolution. A text that only looks
// like RTF ("{\b ...}") prints as its plain lines.
rtl::TPoint TPrintCells::RichTextSize(const TCellLook& look, const std::string& rtf)
{
    // The font is selected on the measuring canvas first, because both branches measure with it.
    SelectFont(*FL.Measure, look.Font, FGrid.MapFontHeight(look.Font.Size()), FL.MeasureMap);
    if (ui::IsRtf(rtf)) {
        ui::TRichDrawOptions options;
        // The printer's vertical resolution is passed so that the point sizes in the RTF scale to
        // paper.
        options.PixelsPerInch = FL.MeasureMap.DpiY();
        const rtl::TSize size = ui::MeasureRichText(*FL.Measure, ui::RtfToRichText(rtf), 0, options);
        // The device-unit extent is converted to 0.1 mm, the unit the callers lay out in.
        return {FL.MeasureMap.WidthToLogical(size.cx), FL.MeasureMap.HeightToLogical(size.cy)};
    }
    const std::vector<std::string> lines = RichLines(rtf).Lines;
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, FL.Measure->TextWidth(line));
    return {FL.MeasureMap.WidthToLogical(widest),
            FL.MeasureMap.HeightToLogical(FL.Measure->TextHeight("gh")) * static_cast<int>(lines.size())};
}

void TPrintCells::DrawRichText(const TCellLook& look, const std::string& rtf, const rtl::TRect& box)
{
    gfx::TCanvas& canvas = *FL.Job->Target;
    const print::TLoMetricMapping& map = FL.Job->Map;
    // The box is given in 0.1 mm; both branches draw inside it in device units.
    const rtl::TRect area = map.ToDevice(box);
    if (ui::IsRtf(rtf)) {
        ui::TRichDrawOptions options;
        options.PixelsPerInch = map.DpiY();
        // The RTF branch draws every run in its own font, so the cell's font is never selected
        // here.
        ui::DrawRichText(canvas, ui::RtfToRichText(rtf), area, options);
        return;
    }
    const TRichLines rich = RichLines(rtf);
    SelectFont(canvas, look.Font, FGrid.MapFontHeight(look.Font.Size()), map);
    canvas.Brush().SetStyle(gfx::bsClear);
    canvas.SetBkMode(gfx::TRANSPARENT);
    const int lineHeight = canvas.TextHeight("gh");
    int top = area.Top;
    const std::vector<std::string>& lines = rich.Lines;
    // Drawing stops once a line would start at or below the area's bottom, and a partly fitting
    // last line is cut at the bottom.
    for (std::size_t i = 0; i < lines.size() && top < area.Bottom; ++i) {
        // A paragraph's own alignment wins; lines beyond the known alignments use the cell's
        // horizontal alignment.
        const ui::TAlignment align = i < rich.Alignments.size() ? rich.Alignments[i] : look.HA;
        // Each line is drawn alone, and '&' is printed as it stands rather than marking an
        // underline.
        unsigned flags = gfx::DT_SINGLELINE | gfx::DT_NOPREFIX;
        if (align == ui::taRightJustify) flags |= gfx::DT_RIGHT;
        if (align == ui::taCenter) flags |= gfx::DT_CENTER;
        rtl::TRect line{area.Left, top, area.Right, std::min(area.Bottom, top + lineHeight)};
        canvas.DrawText(lines[i], line, flags);
        top += lineHeight;
    }
}

// A non-empty plain title always wins, giving an empty result; otherwise the title lines are
// joined with no separator and are kept only when they are detected as HTML.
std::string TPrintCells::HtmlTitle()
{
    const TPrintSettings& ps = FGrid.PrintSettings();
    if (!ps.TitleText().empty()) return {};
    std::string joined;
    for (int i = 0; i < ps.TitleLines()->Count(); ++i) joined += ps.TitleLines()->Strings(i);
    return DetectCellTextKind(joined, true) == ctkHtml ? joined : std::string();
}

// Returns 0 when there is no HTML title; otherwise the title is rendered in measuring mode in the
// header font, and the resulting content height is returned in 0.1 mm.
int TPrintCells::HtmlTitleHeight()
{
    const std::string html = HtmlTitle();
    if (html.empty()) return 0;
    const TPrintSettings& ps = FGrid.PrintSettings();
    SelectFont(*FL.Measure, *ps.HeaderFont(), FGrid.MapFontHeight(ps.HeaderFont()->Size()), FL.MeasureMap);
    THtmlRenderOptions options;
    options.MeasureOnly = true;
    options.ForPrinter = true;
    THtmlRenderResult result;
    // The width is the page width less the right margin and 20, and never less than 1. The height
    // of 65535 lets the content grow freely.
    const int width = FL.MeasureMap.WidthToDevice(std::max(1, FL.PageWidth - ps.RightSize() - 20));
    RenderHtmlText(*FL.Measure, html, {0, 0, width, 65535}, options, result);
    return FL.MeasureMap.HeightToLogical(result.ContentHeight);
}

// The title drawn by the mini-HTML renderer in the header font: on top from the header size
// down, at the bottom from the footer size down to the page's edge.
void TPrintCells::DrawHtmlTitle(const std::string& html, bool top)
{
    const TPrintSettings& ps = FGrid.PrintSettings();
    gfx::TCanvas& canvas = *FL.Job->Target;
    const print::TLoMetricMapping& map = FL.Job->Map;
    SelectFont(canvas, *ps.HeaderFont(), FGrid.MapFontHeight(ps.HeaderFont()->Size()), map);
    // The top box spans HtmlTitleHeight downward from -HeaderSpace, and the bottom box runs from
    // PageBottom + FooterSpace to PageBottom.
    const rtl::TRect box = top ? rtl::TRect{ps.LeftSize(), -FL.HeaderSpace, FL.PageWidth - ps.RightSize() - 20,
                                            -FL.HeaderSpace - FL.HtmlTitleHeight}
                               : rtl::TRect{ps.LeftSize(), FL.PageBottom + FL.FooterSpace, FL.PageWidth, FL.PageBottom};
    // Printed in the colours the title's tags give, as on screen.
    THtmlRenderOptions options;
    options.ForPrinter = true;
    options.AnchorColor = FGrid.URLColor();
    options.ShadowColor = 0x808080;
    THtmlRenderResult result;
    // The saved state is restored after rendering, so the clear brush does not remain set.
    const int saved = canvas.SaveState();
    canvas.Brush().SetStyle(gfx::bsClear);
    RenderHtmlText(canvas, html, map.ToDevice(box), options, result);
    canvas.RestoreState(saved);
}

// ---------------------------------------------------------------- text placement of the grid

int TExtGridExchange::TotalXOffset() const
{
    const TExtStringGrid& g = Grid();
    // An offset that applies to the top-left only is counted once; otherwise it is counted on both
    // sides, so an X offset of 3 gives 6.
    return g.XYOffsetTopLeftOnly() ? g.FXYOffset.X : 2 * g.FXYOffset.X;
}
int TExtGridExchange::TotalYOffset() const
{
    const TExtStringGrid& g = Grid();
    return g.XYOffsetTopLeftOnly() ? g.FXYOffset.Y : 2 * g.FXYOffset.Y;
}

int TExtGridExchange::MaxLinesInRow(int ARow)
{
    TExtStringGrid& g = Grid();
    // A grid without columns, or one without multiline cells, always answers 1.
    if (g.ColCount() == 0 || !g.Multilinecells()) return 1;
    int most = 1;
    // The largest line count over the displayed columns, never below 1 even when every cell is
    // empty.
    for (int c = 0; c < g.ColCount(); ++c) most = std::max(most, CountTextLines(g.GetCellEx(c, ARow), true));
    return most;
}

void TExtGridExchange::AlignTextRect(rtl::TRect& R, ui::TAlignment HAlign, TVAlignment VAlign, int WidthCos,
                                     int WidthSin, int HeightCos, int HeightSin, int Angle)
{
    // Normalises the angle to 0..359, so -90 becomes 270 and 450 becomes 90.
    const int a = ((Angle % 360) + 360) % 360;
    // The rotated block's bounding box is built from the four projections, as in RotatedTextSize.
    const int boxWidth = WidthCos + HeightSin;
    const int boxHeight = WidthSin + HeightCos;
    // Where the text's start (its unrotated top-left corner) lies in the rotated block.
    rtl::TPoint start{0, WidthSin};
    // At 90° with a width of 400 and a height of 100, the start is {0, 400}, the bottom-left
    // corner; at 180° it is {w, h}, the bottom-right corner.
    if (a > 90 && a <= 180) start = {WidthCos, WidthSin + HeightCos};
    else if (a > 180 && a <= 270) start = {WidthCos + HeightSin, HeightCos};
    else if (a > 270) start = {HeightSin, 0};
    int left = R.Left;
    if (HAlign == ui::taRightJustify) left = R.Right - boxWidth;
    else if (HAlign == ui::taCenter) left = R.Left + (R.Width() - boxWidth) / 2;
    int top = R.Top;
    if (VAlign == vtaBottom) top = R.Bottom - boxHeight;
    else if (VAlign == vtaCenter) top = R.Top + (R.Height() - boxHeight) / 2;
    // Only Left and Top are changed: they become the start point for the first line, while Right
    // and Bottom keep the shrunk cell's edges.
    R.Left = left + start.X;
    R.Top = top + start.Y;
}

// Measures and places only: Size receives the text's extent, and R's left and top become the start
// point; nothing is drawn here.
void TExtGridExchange::DrawAlignedText(rtl::TRect& R, rtl::TSize& Size, TVAlignment VAlign, ui::TAlignment HAlign,
                                       const std::string& Text, int Angle)
{
    gfx::TCanvas& canvas = Grid().Canvas();
    // The measured extent includes an extra "w", so the block being aligned is one character wider
    // than the text.
    Size = canvas.TextExtent(Text + "w");
    rtl::InflateRect(R, -2, -2);
    const TRotation a(Angle);
    AlignTextRect(R, HAlign, VAlign, AbsRound(a.Cos * Size.cx), AbsRound(a.Sin * Size.cx), AbsRound(a.Cos * Size.cy),
                  AbsRound(a.Sin * Size.cy), Angle);
}

}  // namespace grid
