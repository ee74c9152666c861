// The state of one print engine run: target canvas, mode, page geometry and column layout.
#pragma once

#include <memory>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridExchangePart.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/LoMetric.h"

namespace print {
class TPrinter;
}

namespace grid {

// Engine modes: drawing runs lay out and draw, counting runs only lay out.
enum TPrintMode { pmPreviewDraw = 0, pmPrinterDraw = 1, pmCountPrinter = 2, pmCountPreview = 3 };

// One engine run. All positions are 0.1 mm with y upward (the page's top edge at 0);
// Map turns them into the target canvas's pixels.
struct TPrintJob {
    TPrintMode Mode = pmCountPreview;
    gfx::TCanvas* Target = nullptr;      // nullptr in counting runs
    print::TPrinter* Printer = nullptr;  // the printer whose sheets are advanced (printer draw)
    print::TLoMetricMapping Map;
    bool SelectedOnly = false;
    int NrOfPages = -1;
    rtl::TRect Area{0, 0, 0, 0};   // the cell rectangle printed
    int PageFrom = 1, PageTo = 1;  // the pages drawn
    bool Drawing() const { return Mode == pmPreviewDraw || Mode == pmPrinterDraw; }
};

// Column layout and working values of the run, kept while its rows are printed.
struct TPrintLayout {
    TPrintJob* Job = nullptr;
    // Text is measured at the printer's resolution whatever the target, so that a preview lays
    // its pages out exactly as the printed job does.
    std::unique_ptr<gfx::TCanvas> Measure;
    print::TLoMetricMapping MeasureMap{300, 300};
    std::vector<int> MaxWidths;   // printed width of each column, its gap excluded
    std::vector<int> Indents;     // left edge of each column on the page
    std::vector<int> RowHeights;  // row-height cache of the run (-1: not measured)
    // The page: its top edge is at y = 0 and y runs upward, so everything on it lies below 0.
    int PageWidth = 0;
    int PageBottom = 0;  // y of the page's bottom edge: minus its height
    // Added to every column's width: the column spacing and 2 mm, nothing with fixed widths.
    int ColumnGap = 0;
    // Scale of the column widths (not of their gaps) that fits the table to the page, 1 when
    // it is not fitted; the rows' fonts, the header's text height, the title spacing and, as
    // the settings ask, the header and footer spaces are scaled alike.
    double FitFactor = 1.0;
    // An eighth of the grid's screen text height: above a cell's text, twice in each row's
    // height, and between the table and the header's or footer's text.
    int CellPadding = 0;
    int CellTextMargin = 0;                          // left and right of a cell's text: half a "g"
    int HeaderTextHeight = 0, FooterTextHeight = 0;  // a line of header or footer text
    // Above the header's text and below the footer's: the settings' header and footer sizes.
    int HeaderSpace = 0, FooterSpace = 0;
    int HtmlTitleHeight = 0;  // a mini-HTML title's height, 0 without one
    // From the page's top edge to the table (title spacing excluded), and the height kept
    // free above the page's bottom edge, that no row reaches into.
    int HeaderBlockHeight = 0, FooterBlockHeight = 0;
    int Band = 0;                   // band number, from 1
    int PageInBand = 0;             // page within the band, from 1
    bool ManyBands = false;         // the columns did not all fit one band
    int FirstCol = 0, LastCol = 0;  // the band's columns
    bool RepeatCols = false;        // the fixed columns are printed in front of the band
    bool TextsFit = false;          // every column is as wide as its widest text
};

}  // namespace grid
