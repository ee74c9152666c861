// The print engine: column widths, fit to page, bands, page breaks, repeated fixed cells, header and footer.
#include "grid/data/ExtGridPrintEngine.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/data/ExtGridExchangePart.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "platform/rtl/StringList.h"

namespace grid {

namespace {

bool IsTop(TPrintPosition p) { return p == ppTopLeft || p == ppTopRight || p == ppTopCenter; }
bool IsBottom(TPrintPosition p) { return p == ppBottomLeft || p == ppBottomRight || p == ppBottomCenter; }

// A 1 × 1 canvas whose text metrics stand for a target of that resolution.
std::unique_ptr<gfx::TCanvas> MakeMeasureCanvas()
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    auto canvas = std::make_unique<gfx::TCanvas>(s);
    cairo_surface_destroy(s);
    return canvas;
}

}  // namespace

int TExtGridExchangePart::PrintEngine(TPrintJob& Job) { return TPrintEngineRun(*this, Job).Run(); }

TPrintEngineRun::TPrintEngineRun(TExtGridExchangePart& part, TPrintJob& job)
    : FPart(part), FGrid(part.Grid), FSettings(part.Grid.PrintSettings()), FJob(job), FCells(part.Grid, FLayout)
{
    FLayout.Job = &job;
    FLayout.Measure = MakeMeasureCanvas();
}

int TPrintEngineRun::Run()
{
    StartLayout();
    MeasurePage();
    MeasureColumnWidths();
    FitColumnsToPage();
    SettleColumnWidths();
    MeasureHeaderAndFooter();
    PrintBands();
    Finish();
    return FPagesDone;
}

// ----------------------------------------------------------------------------- layout stages

// The job's area and pages, unscaled fonts, empty column widths and the row heights a
// counting run measured before.
void TPrintEngineRun::StartLayout()
{
    FJob.Area = FPart.PrintRect;
    FJob.PageFrom = FPart.PrintPageFrom;
    FJob.PageTo = FPart.PrintPageTo;
    FPart.Fontscalefactor = 1.0;
    const int total = FGrid.TotalColCount();
    FLayout.MaxWidths.assign(total + 1, 0);
    FLayout.Indents.assign(total + 1, 0);
    FLayout.RowHeights.assign(FGrid.RowCount(), -1);
    if (!FPart.UseCacheRowHeights) return;
    const TIntList& cached = FPart.CacheRowHeights;
    for (int r = 0; r < FGrid.RowCount() && r < cached.Count(); ++r) FLayout.RowHeights[r] = cached.Items(r);
}

// The page's size, the text heights of header and footer, the cell padding and spacing.
void TPrintEngineRun::MeasurePage()
{
    const TPrintSettings& ps = FSettings;
    TPrintLayout& L = FLayout;
    L.HeaderTextHeight = FCells.FontTextHeight(*ps.HeaderFont(), FGrid.MapFontHeight(ps.HeaderFont()->Size()));
    L.FooterTextHeight = FCells.FontTextHeight(*ps.FooterFont(), FGrid.MapFontHeight(ps.FooterFont()->Size()));
    L.CellPadding = FCells.ScreenTextHeight() / 8;
    L.CellTextMargin = FCells.FontTextWidth(*ps.Font(), FGrid.MapFontHeight(ps.Font()->Size()), "g") / 2;
    L.PageWidth = FPart.PrevRect.Right - FPart.PrevRect.Left;
    L.PageBottom = -(FPart.PrevRect.Bottom - FPart.PrevRect.Top);
    FPart.PrintPageRect = {0, 0, L.PageWidth, L.PageBottom};
    L.ColumnGap = ps.UseFixedWidth() ? 0 : ps.ColumnSpacing() + 20;
}

// Each printed column as wide as its widest cell, as the fixed width, or as on screen.
void TPrintEngineRun::MeasureColumnWidths()
{
    const rtl::TRect& area = FJob.Area;
    for (int c = area.Left; c <= area.Right; ++c) {
        if (!FCells.ColPrinted(c)) continue;
        FLayout.MaxWidths[c] = FSettings.NoAutoSize()
                                   ? static_cast<int>(std::lround((FGrid.ColWidths(c) + 4) * ScreenToTenthMm))
                                   : WidestCellOfColumn(c);
    }
}

// Cells spanning further columns do not count; repeated fixed rows above the area do.
int TPrintEngineRun::WidestCellOfColumn(int c)
{
    const TPrintSettings& ps = FSettings;
    const rtl::TRect& area = FJob.Area;
    int widest = 0;
    auto measure = [&](int r) {
        if (!FCells.RowPrinted(r) || FGrid.CellSpan(c, r).X > 0) return;
        widest = std::max(widest, ps.UseFixedWidth() ? ps.FixedWidth() : FCells.CellPrintSize(c, r).X);
    };
    if (ps.RepeatFixedRows())
        for (int r = 0; r < FGrid.FixedRows() && r < area.Top; ++r) measure(r);
    for (int r = area.Top; r <= area.Bottom; ++r) measure(r);
    return widest;
}

int TPrintEngineRun::PrintedTableWidth()
{
    int width = 0;
    for (int c = FJob.Area.Left; c <= FJob.Area.Right; ++c)
        if (FCells.ColPrinted(c)) width += FLayout.MaxWidths[c] + FLayout.ColumnGap;
    return width;
}

// Scales the columns (the gaps between them excepted) and the header's text height so that
// the table fills the page between the side margins, as far as the fit setting allows.
void TPrintEngineRun::FitColumnsToPage()
{
    if (FSettings.FitToPage() == fpNever) return;
    const double factor = FitFactor();
    if (factor != 1) {
        for (int c = FJob.Area.Left; c <= FJob.Area.Right; ++c)
            FLayout.MaxWidths[c] = static_cast<int>(FLayout.MaxWidths[c] * factor);
        FLayout.HeaderTextHeight = static_cast<int>(std::nearbyint(FLayout.HeaderTextHeight * factor));
    }
    FLayout.FitFactor = factor;
}

double TPrintEngineRun::FitFactor()
{
    const TPrintSettings& ps = FSettings;
    const TPrintLayout& L = FLayout;
    const int tableWidth = PrintedTableWidth();
    const int gaps = (FJob.Area.Right - FJob.Area.Left + 1) * L.ColumnGap;
    double factor = tableWidth != gaps
                        ? static_cast<double>(L.PageWidth - ps.RightSize() - ps.LeftSize() - gaps) / (tableWidth - gaps)
                        : 1.0;
    if (ps.FitToPage() == fpShrink && factor > 1) factor = 1;
    if (ps.FitToPage() == fpGrow && factor < 1) factor = 1;
    if (ps.FitToPage() == fpCustom && factor != 1) {
        bool allow = true;
        if (FGrid.OnFitToPage) FGrid.OnFitToPage(&FGrid, factor, allow);
        if (!allow) factor = 1;
    }
    return factor;
}

// Whether the texts fit their columns, the fonts scaled by the fit factor, and the last say
// of the application on each column's width.
void TPrintEngineRun::SettleColumnWidths()
{
    const TPrintSettings& ps = FSettings;
    TPrintLayout& L = FLayout;
    L.TextsFit = !ps.NoAutoSize() && !ps.UseFixedWidth() && L.FitFactor >= 1.0 && !FGrid.OnPrintSetColumnWidth;
    // Rows are measured and printed with the fonts scaled by the fit factor.
    FPart.Fontscalefactor = ps.NoAutoSizeRow() ? 1.0 : L.FitFactor;
    for (int c = FJob.Area.Left; c <= FJob.Area.Right; ++c)
        if (FGrid.OnPrintSetColumnWidth) FGrid.OnPrintSetColumnWidth(&FGrid, c, L.MaxWidths[c]);
}

// The header's and footer's spaces, scaled as the settings say, and the title's height.
void TPrintEngineRun::MeasureHeaderAndFooter()
{
    const TPrintSettings& ps = FSettings;
    TPrintLayout& L = FLayout;
    L.HeaderSpace =
        ps.ScaleHeader() ? static_cast<int>(std::nearbyint(ps.HeaderSize() * L.FitFactor)) : ps.HeaderSize();
    L.FooterSpace =
        ps.ScaleFooter() ? static_cast<int>(std::nearbyint(ps.FooterSize() * L.FitFactor)) : ps.FooterSize();
    L.HtmlTitleHeight = ps.Title() != ppNone ? FCells.HtmlTitleHeight() : 0;
    FTitleLines = ps.TitleText().empty() && L.HtmlTitleHeight == 0 ? ps.TitleLines()->Count() : 1;
    MeasureHeaderFooterBlocks();
}

bool TPrintEngineRun::AnyPageItemAt(bool top) const
{
    const TPrintSettings& ps = FSettings;
    auto at = top ? IsTop : IsBottom;
    return at(ps.Time()) || at(ps.Date()) || at(ps.PageNr()) || at(ps.Title());
}

// The header block holds the header space and a line of header text when anything is printed
// on top, the plain title's further lines, or a mini-HTML title below the header space; the
// footer block a line of footer text (two when anything is printed at the bottom), the plain
// title's further lines and the footer space.
void TPrintEngineRun::MeasureHeaderFooterBlocks()
{
    const TPrintSettings& ps = FSettings;
    TPrintLayout& L = FLayout;
    const bool top = AnyPageItemAt(true), bottom = AnyPageItemAt(false);
    L.HeaderBlockHeight = top ? L.CellPadding + L.HeaderTextHeight + L.HeaderSpace : L.HeaderSpace;
    if (top && IsTop(ps.Title()) && FTitleLines > 1) L.HeaderBlockHeight += (FTitleLines - 1) * L.HeaderTextHeight;
    if (L.HtmlTitleHeight > 0 && IsTop(ps.Title()))
        L.HeaderBlockHeight = L.CellPadding + L.HeaderSpace + std::max(L.HeaderTextHeight, L.HtmlTitleHeight);
    L.FooterBlockHeight = bottom ? 2 * L.CellPadding + 2 * L.FooterTextHeight + L.FooterSpace
                                 : L.CellPadding + L.FooterTextHeight + L.FooterSpace;
    if (bottom && IsBottom(ps.Title()) && FTitleLines > 1)
        L.FooterBlockHeight += (FTitleLines - 1) * L.FooterTextHeight;
}

// ----------------------------------------------------------------------------- bands and pages

// Band after band of columns from the area's left, each printed down its pages, until the
// columns are done or the application cancels.
void TPrintEngineRun::PrintBands()
{
    const rtl::TRect& area = FJob.Area;
    FExportState = area.Top > FGrid.FixedRows() || area.Bottom < FGrid.RowCount() - FGrid.FixedFooters() - 1
                       ? TExtStringGrid::esExportSelRow
                       : TExtStringGrid::esExportNewRow;
    FTitleSpacing = static_cast<int>(std::nearbyint(FSettings.TitleSpacing() * FLayout.FitFactor));
    FFixedColsRepeat = FSettings.RepeatFixedCols() && FGrid.FixedCols() > 0;
    int firstCol = area.Left;
    while (firstCol <= area.Right && !FCancelled) {
        const int lastCol = LayOutBand(firstCol);
        // OnPrintPage for the page the band starts on.
        if (FJob.Drawing() && PageInRange(FPagesDone + 1) && FGrid.OnPrintPage)
            FGrid.OnPrintPage(&FGrid, FJob.Target, FPagesDone + 1, FLayout.PageWidth, FLayout.PageBottom);
        PrintBandRows();
        firstCol = lastCol + 1;
        if (firstCol <= area.Right && !FCancelled) StartNextPage();
        ++FPagesDone;
    }
}

// The next band's columns from firstCol, with the fixed columns in front when they repeat;
// publishes the band's layout on the part and returns the band's last column.
int TPrintEngineRun::LayOutBand(int firstCol)
{
    TPrintLayout& L = FLayout;
    ++L.Band;
    L.PageInBand = 1;
    L.RepeatCols = FFixedColsRepeat && firstCol >= FGrid.FixedCols();
    int repeatedColsWidth = 0;
    if (L.RepeatCols)
        for (int c = 0; c < FGrid.FixedCols(); ++c) repeatedColsWidth += L.MaxWidths[c] + L.ColumnGap;
    int bandWidth = 0;
    const int lastCol = LastColOfBand(firstCol, repeatedColsWidth, bandWidth);
    if (lastCol < FJob.Area.Right) L.ManyBands = true;
    FPart.PrintPageWidth = bandWidth;
    PlaceBandColumns(firstCol, lastCol, repeatedColsWidth, bandWidth);
    FPart.PrintColStart = L.FirstCol = firstCol;
    FPart.PrintColEnd = L.LastCol = lastCol;
    FPart.PrintColWidths = L.MaxWidths;
    FPart.PrintColOffsets = L.Indents;
    return lastCol;
}

// As many columns as fit between startX and the right margin, at least one; bandWidth gets
// the right edge of the last.
int TPrintEngineRun::LastColOfBand(int firstCol, int startX, int& bandWidth)
{
    const TPrintLayout& L = FLayout;
    int x = startX;
    int lastCol = firstCol;
    int fitted = 0;
    for (int c = firstCol; c <= FJob.Area.Right; ++c) {
        const int w = FCells.ColPrinted(c) ? L.MaxWidths[c] + L.ColumnGap : 0;
        if (fitted > 0 && x + w > L.PageWidth - FSettings.RightSize()) break;
        // A first column wider than the page prints alone, clipped to the page.
        x += w;
        lastCol = c;
        if (w > 0) ++fitted;
    }
    bandWidth = x;
    return lastCol;
}

// Each column's left edge: from the left margin, or the band centred on the page when asked,
// behind the repeated fixed columns.
void TPrintEngineRun::PlaceBandColumns(int firstCol, int lastCol, int repeatedColsWidth, int bandWidth)
{
    TPrintLayout& L = FLayout;
    const bool centred = FSettings.Centered();
    const int left = centred ? 0 : FSettings.LeftSize();
    const int shift = centred && bandWidth < L.PageWidth ? (L.PageWidth - bandWidth) / 2 : 0;
    int edge = left;
    for (int c = firstCol; c <= lastCol; ++c) {
        L.Indents[c] = edge + shift + repeatedColsWidth;
        if (FCells.ColPrinted(c)) edge += L.MaxWidths[c] + L.ColumnGap;
    }
    L.Indents[lastCol + 1] = edge + shift + repeatedColsWidth;
    if (!L.RepeatCols) return;
    int fixedEdge = left;
    for (int c = 0; c < FGrid.FixedCols(); ++c) {
        L.Indents[c] = fixedEdge + shift;
        fixedEdge += L.MaxWidths[c] + L.ColumnGap;
    }
}

// The band's rows, page by page: a page ends when the next row would reach into the footer
// block, when the application asks for a break, or with the band's last row.
void TPrintEngineRun::PrintBandRows()
{
    const rtl::TRect& area = FJob.Area;
    bool pageStarted = false;
    int y = 0;
    int row = area.Top;
    while (row <= area.Bottom) {
        FGrid.ExportNotification(FExportState, row);
        if (!pageStarted) {
            y = PrintPageTop(row);
            pageStarted = true;
        }
        if (FCells.RowPrinted(row)) y -= FCells.PrintRowSegment(y, row, FPagesDone + 1);
        ++row;
        const int nextHeight = row < FGrid.RowCount() ? FCells.RowAdvance(row) : 0;
        bool forceBreak = false;
        if (FGrid.OnPrintNewPage) FGrid.OnPrintNewPage(&FGrid, row, forceBreak);
        const bool pageEnds =
            (row <= area.Bottom && y - nextHeight < FLayout.PageBottom + FLayout.FooterBlockHeight) || forceBreak;
        if (FJob.Drawing() && (pageEnds || row > area.Bottom)) ReportPageDone(row, y);
        if (pageEnds && row <= area.Bottom) {
            if (FCancelled) break;  // the band's own end below closes this page once
            BreakPage(y);
            pageStarted = false;
            if (FPart.FastPrint && FPagesDone >= FPart.PrintPageFrom + 2) break;
        }
        if (FCancelled) break;
    }
    FinishPage(y);
}

// The header and footer of a new page and, when they repeat, the fixed rows above the row;
// returns where the row's top goes.
int TPrintEngineRun::PrintPageTop(int row)
{
    const int pageNr = FPagesDone + 1;
    int y = -FLayout.HeaderBlockHeight;
    if (FJob.Drawing() && PageInRange(pageNr)) FCells.DrawHeaderFooter(pageNr);
    y -= FTitleSpacing;
    const int fixedRows = FGrid.FixedRows();
    if (row > 0 && (FPagesDone > 0 || FJob.Area.Top >= fixedRows) && FSettings.RepeatFixedRows() && fixedRows > 0)
        for (int fr = 0; fr < FGrid.FixedRows(); ++fr) y -= FCells.PrintRowSegment(y, fr, pageNr);
    return y;
}

// Tells the application the page is done, with the row after it and its bottom, and asks
// whether to cancel.
void TPrintEngineRun::ReportPageDone(int row, int y)
{
    const int pageNr = FPagesDone + 1;
    if (FGrid.OnPrintPageDone)
        FGrid.OnPrintPageDone(&FGrid, FJob.Target, row, y, pageNr, FLayout.PageWidth, FLayout.PageBottom);
    bool cancel = false;
    if (FGrid.OnPrintCancel) FGrid.OnPrintCancel(&FGrid, pageNr, cancel);
    if (cancel) FCancelled = true;
}

// Ends the page within the band and starts the next; the header and footer blocks are
// measured again so that settings changed by the page events hold on the new page.
void TPrintEngineRun::BreakPage(int y)
{
    FinishPage(y);
    StartNextPage();
    ++FPagesDone;
    ++FLayout.PageInBand;
    MeasureHeaderFooterBlocks();
}

void TPrintEngineRun::FinishPage(int y)
{
    if (FJob.Drawing() && PageInRange(FPagesDone + 1)) FCells.DrawOuterBorders(y, FTitleSpacing);
}

// A new sheet of the printer and OnPrintPage, for a next page within the printed range.
void TPrintEngineRun::StartNextPage()
{
    const int pageNr = FPagesDone + 2;
    if (!PageInRange(pageNr)) return;
    if (FJob.Mode == pmPrinterDraw && FJob.Printer && FPagesDone + 1 >= FPart.PrintPageFrom) FJob.Printer->NewPage();
    if (FJob.Drawing() && FGrid.OnPrintPage)
        FGrid.OnPrintPage(&FGrid, FJob.Target, pageNr, FLayout.PageWidth, FLayout.PageBottom);
}

bool TPrintEngineRun::PageInRange(int pageNr) const
{
    return pageNr >= FPart.PrintPageFrom && pageNr <= FPart.PrintPageTo;
}

// Keeps the measured row heights for the drawing run that follows a counting run.
void TPrintEngineRun::Finish()
{
    FPart.CacheRowHeights.Clear();
    for (int h : FLayout.RowHeights) FPart.CacheRowHeights.Add(h);
    FPart.Fontscalefactor = 1.0;
    if (FGrid.OnPrintDone) FGrid.OnPrintDone(&FGrid);
}

}  // namespace grid
