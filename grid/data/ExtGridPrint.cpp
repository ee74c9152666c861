// Print jobs, print preview and drawing the print layout on any canvas.
#include <climits>
#include <cmath>

#include "grid/core/GridOptionsRecords.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridPrintJob.h"
#include "platform/print/Printer.h"

namespace grid {

namespace {

// All cells, the fixed ones included.
rtl::TRect WholeGrid(const TExtStringGrid& g) { return {0, 0, g.ColCount() - 1, g.RowCount() - 1}; }

}  // namespace

int TExtGridPrinting::MapFontHeight(int pointsize) const
{
    // Converts points to tenths of a millimetre (254 per inch over 72 points), scaled by
    // Fontscalefactor and negated: 10 points at scale 1 give -35.
    return -static_cast<int>(pointsize * 254.0 / 72.0 * Grid().ExchangePart().Fontscalefactor);
}

// The reverse, without scale or sign and truncated: 35 gives 9.
int TExtGridPrinting::MapFontSize(int Height) const { return static_cast<int>(Height * 72.0 / 254.0); }

// ----- state of the last print run

void TExtGridPrinting::SetPreviewPage(int Value)
{
    // A preview page is a one-page range.
    TExtGridExchangePart& state = Grid().ExchangePart();
    state.PrintPageFrom = state.PrintPageTo = Value;
}
// As the last run left it: the last page a print job drew, or the page count a preview found.
int TExtGridPrinting::PrintNrOfPages() const { return Grid().ExchangePart().PrintPageNum; }
bool TExtGridExchange::FastPrint() const { return Grid().ExchangePart().FastPrint; }
void TExtGridExchange::SetFastPrint(bool v) { Grid().ExchangePart().FastPrint = v; }
bool TExtGridPrinting::IsPrintPreview() const { return Grid().ExchangePart().IsPrintPreview; }
bool TExtGridExchange::PrinterDriverFix() const { return Grid().ExchangePart().PrinterDriverFix; }
void TExtGridExchange::SetPrinterDriverFix(bool v) { Grid().ExchangePart().PrinterDriverFix = v; }
double TExtGridPrinting::Fontscalefactor() const { return Grid().ExchangePart().Fontscalefactor; }
rtl::TRect TExtGridPrinting::PrintPageRect() const { return Grid().ExchangePart().PrintPageRect; }
int TExtGridPrinting::PrintPageWidth() const { return Grid().ExchangePart().PrintPageWidth; }
int TExtGridPrinting::PrintColStart() const { return Grid().ExchangePart().PrintColStart; }
int TExtGridPrinting::PrintColEnd() const { return Grid().ExchangePart().PrintColEnd; }

void TExtGridPrinting::Print() { Grid().ExchangePart().RunPrintJob(WholeGrid(Grid()), false); }
void TExtGridPrinting::PrintRect(const rtl::TRect& Gridrect) { Grid().ExchangePart().RunPrintJob(Gridrect, false); }
void TExtGridPrinting::PrintSelection() { Grid().ExchangePart().RunPrintJob(Grid().Selection(), false); }
// The selected-rows and selected-columns forms both pass the whole grid with SelectedOnly set.
void TExtGridPrinting::PrintSelectedRows() { Grid().ExchangePart().RunPrintJob(WholeGrid(Grid()), true); }
void TExtGridPrinting::PrintSelectedCols() { Grid().ExchangePart().RunPrintJob(WholeGrid(Grid()), true); }

void TExtGridExchangePart::RunPrintJob(const rtl::TRect& Area, bool SelectedOnly)
{
    print::TPrinter& printer = print::Printer();
    Grid.ExportNotification(TExtStringGrid::esExportStart, -1);
    PrintRect = Area;
    // Orientation is set only while no document is open and the default orientation is not to be
    // used.
    if (!printer.Printing() && !Grid.PrintSettings().UseDefaultOrientation())
        printer.SetOrientation(Grid.PrintSettings().Orientation() == poLandscape ? print::poLandscape
                                                                                 : print::poPortrait);
    // Tenths of a millimetre per printer pixel; PrevRect is the page in those units. For example,
    // 4960 pixels at 600 per inch give 2100.
    const double perPixel = 254.0 / printer.PixelsPerInch();
    PrevRect = {0, 0, static_cast<int>(std::nearbyint(perPixel * printer.PageWidth())),
                static_cast<int>(std::nearbyint(perPixel * printer.PageHeight()))};
    printer.SetTitle(Grid.PrintSettings().JobName());

    // Row heights are measured afresh by the counting pass and cached for the drawing pass.
    // FastPrint skips counting and leaves the page count at INT_MAX.
    UseCacheRowHeights = false;
    int pages = INT_MAX;
    if (!FastPrint) {
        TPrintJob count;
        count.Mode = pmCountPrinter;
        count.Map = print::TLoMetricMapping(printer.PixelsPerInch(), printer.PixelsPerInch());
        count.SelectedOnly = SelectedOnly;
        pages = PrintEngine(count);
        UseCacheRowHeights = true;
    }
    PrintPageFrom = 1;
    PrintPageTo = PrintPageNum = pages;
    // The handler sees the page count and may narrow PrintPageFrom and PrintPageTo.
    if (Grid.OnPrintStart) Grid.OnPrintStart(&Grid, pages, PrintPageFrom, PrintPageTo);
    // An empty or inverted range cancels the job: no document is opened.
    if (PrintPageFrom == 0 || PrintPageTo == 0 || PrintPageTo < PrintPageFrom) return;

    // A document is opened and closed here only when none is open yet, so a caller that began one
    // keeps it open.
    const bool began = !printer.Printing();
    if (began) printer.BeginDoc();
    PrintPageNum = PrintPageTo;
    TPrintJob draw;
    draw.Mode = pmPrinterDraw;
    draw.Target = &printer.Canvas();
    draw.Printer = &printer;
    draw.Map = print::TLoMetricMapping(printer.PixelsPerInch(), printer.PixelsPerInch());
    draw.SelectedOnly = SelectedOnly;
    draw.NrOfPages = pages;
    try {
        PrintEngine(draw);
    } catch (...) {
        if (began) printer.Abort();
        throw;
    }
    if (began) printer.EndDoc();
    Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
}

void TExtGridPrinting::PrintPreview(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect)
{
    Grid().ExchangePart().RunPrintPreview(Canvas, Displayrect, WholeGrid(Grid()), false);
}

void TExtGridPrinting::PrintPreviewRect(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect, const rtl::TRect& Gridrect)
{
    Grid().ExchangePart().RunPrintPreview(Canvas, Displayrect, Gridrect, false);
}

void TExtGridPrinting::PrintPreviewSelection(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect)
{
    Grid().ExchangePart().RunPrintPreview(Canvas, Displayrect, Grid().Selection(), false);
}

void TExtGridPrinting::PrintPreviewSelectedRows(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect)
{
    Grid().ExchangePart().RunPrintPreview(Canvas, Displayrect, WholeGrid(Grid()), true);
}

void TExtGridPrinting::PrintPreviewSelectedCols(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect)
{
    Grid().ExchangePart().RunPrintPreview(Canvas, Displayrect, WholeGrid(Grid()), true);
}

void TExtGridExchangePart::RunPrintPreview(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect, const rtl::TRect& Area,
                                           bool SelectedOnly)
{
    Grid.ExportNotification(TExtStringGrid::esExportStart, -1);
    PrintRect = Area;
    // Screen resolution, with the origin at Displayrect's top left. PrevRect is the display area
    // in logical units.
    const print::TLoMetricMapping map(gfx::ScreenPixelsPerInch, gfx::ScreenPixelsPerInch, Displayrect.TopLeft());
    try {
        PrevRect = {0, 0, map.WidthToLogical(Displayrect.Width()), map.HeightToLogical(Displayrect.Height())};
        UseCacheRowHeights = false;
        int pages = 1;
        if (!FastPrint) {
            TPrintJob count;
            count.Mode = pmCountPreview;
            count.Map = map;
            count.SelectedOnly = SelectedOnly;
            // The count runs over pages 1 to INT_MAX, and the page range set before is put back
            // afterwards.
            const int from = PrintPageFrom, to = PrintPageTo;
            PrintPageFrom = 1;
            PrintPageTo = INT_MAX;
            pages = PrintEngine(count);
            PrintPageFrom = from;
            PrintPageTo = to;
            PrintPageNum = pages;
            UseCacheRowHeights = true;
        }
        IsPrintPreview = true;
        // The handler narrows a local range here, leaving PrintPageFrom and PrintPageTo as they
        // were.
        int from = 1, to = pages;
        if (Grid.OnPrintStart) Grid.OnPrintStart(&Grid, pages, from, to);
        // An empty or inverted range draws nothing, but the start and done notifications still
        // pair up.
        if (from > 0 && to > 0 && to >= from) {
            TPrintJob draw;
            draw.Mode = pmPreviewDraw;
            draw.Target = &Canvas;
            draw.Map = map;
            draw.SelectedOnly = SelectedOnly;
            draw.NrOfPages = pages;
            // The canvas is clipped to the display area, and its state is restored after drawing,
            // on failure too.
            const int saved = Canvas.SaveState();
            Canvas.IntersectClipRect(Displayrect);
            try {
                PrintEngine(draw);
            } catch (...) {
                Canvas.RestoreState(saved);
                throw;
            }
            Canvas.RestoreState(saved);
        }
    } catch (...) {
        Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
        IsPrintPreview = false;
        throw;
    }
    Grid.ExportNotification(TExtStringGrid::esExportDone, -1);
    IsPrintPreview = false;
}

void TExtGridPrinting::PrintDraw(gfx::TCanvas& Canvas, const rtl::TRect& DrawRect)
{
    PrintDrawRect(Canvas, DrawRect, WholeGrid(Grid()));
}

void TExtGridPrinting::PrintDrawRect(gfx::TCanvas& Canvas, const rtl::TRect& DrawRect, const rtl::TRect& Gridrect)
{
    TExtGridExchangePart& state = Grid().ExchangePart();
    state.PrintRect = Gridrect;
    const print::TLoMetricMapping map(gfx::ScreenPixelsPerInch, gfx::ScreenPixelsPerInch, DrawRect.TopLeft());
    state.PrevRect = {0, 0, map.WidthToLogical(DrawRect.Width()), map.HeightToLogical(DrawRect.Height())};
    // One page, with no counting pass, no OnPrintStart and no export notifications: the layout is
    // drawn straight onto the canvas.
    state.PrintPageFrom = state.PrintPageTo = state.PrintPageNum = 1;
    state.UseCacheRowHeights = false;
    TPrintJob draw;
    draw.Mode = pmPrinterDraw;
    draw.Target = &Canvas;
    draw.Map = map;
    draw.NrOfPages = 1;
    const int saved = Canvas.SaveState();
    Canvas.IntersectClipRect(DrawRect);
    try {
        state.PrintEngine(draw);
    } catch (...) {
        Canvas.RestoreState(saved);
        throw;
    }
    Canvas.RestoreState(saved);
}

}  // namespace grid
