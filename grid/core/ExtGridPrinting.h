// The string grid's print and preview operations: a base of TExtStringGrid, declared apart so
// that the grid's header lists them by name only; defined in grid/data/ExtGridPrint.cpp on the
// grid's own state.
#pragma once

#include "grid/core/ExtGridFacet.h"
#include "platform/rtl/Types.h"

namespace gfx {
class TCanvas;
}

namespace grid {

class TExtStringGrid;

class TExtGridPrinting : public TExtGridFacet<TExtGridPrinting> {
public:
    // Print on the program's printer (print::Printer(), a PDF file): the whole grid, a cell
    // rectangle, the selection, or only the selected rows or columns.
    void Print();
    void PrintRect(const rtl::TRect& Gridrect);
    void PrintSelection();
    void PrintSelectedRows();
    void PrintSelectedCols();
    // Draw the page PreviewPage of the same layout into Displayrect of a screen canvas.
    void PrintPreview(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect);
    void PrintPreviewRect(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect, const rtl::TRect& Gridrect);
    void PrintPreviewSelection(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect);
    void PrintPreviewSelectedRows(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect);
    void PrintPreviewSelectedCols(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect);
    // The first page of the layout sized to DrawRect of any canvas: no count, no events.
    void PrintDraw(gfx::TCanvas& Canvas, const rtl::TRect& DrawRect);
    void PrintDrawRect(gfx::TCanvas& Canvas, const rtl::TRect& DrawRect, const rtl::TRect& Gridrect);
    // Negative character height in 0.1 mm of a point size, and back.
    int MapFontHeight(int pointsize) const;
    int MapFontSize(int Height) const;
    void SetPreviewPage(int Value);
    int PrintNrOfPages() const;
    bool IsPrintPreview() const;
    double Fontscalefactor() const;
    rtl::TRect PrintPageRect() const;
    int PrintPageWidth() const;
    int PrintColStart() const;
    int PrintColEnd() const;
};

}  // namespace grid
