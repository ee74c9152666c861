// One run of the print engine: the page laid out in stages, then printed band by band.
#pragma once

#include "grid/data/ExtGridPrintCells.h"
#include "grid/data/ExtGridPrintJob.h"

namespace grid {

class TExtGridExchangePart;
class TPrintSettings;

// Lays out the print area of the part and, in drawing runs, prints it. The stages run in
// order: the page and its text metrics, the columns' widths, fitting them to the page, the
// header and footer blocks; then the columns are cut into bands as wide as the page, and each
// band is printed down as many pages as its rows need.
class TPrintEngineRun {
public:
    TPrintEngineRun(TExtGridExchangePart& part, TPrintJob& job);
    TPrintEngineRun(const TPrintEngineRun&) = delete;
    TPrintEngineRun& operator=(const TPrintEngineRun&) = delete;

    // Runs every stage; returns the number of pages laid out.
    int Run();

private:
    // ----- layout stages, in the order they run
    void StartLayout();
    void MeasurePage();
    void MeasureColumnWidths();
    int WidestCellOfColumn(int c);
    void FitColumnsToPage();
    double FitFactor();
    void SettleColumnWidths();
    void MeasureHeaderAndFooter();
    void MeasureHeaderFooterBlocks();
    bool AnyPageItemAt(bool top) const;
    int PrintedTableWidth();

    // ----- bands and pages
    void PrintBands();
    int LayOutBand(int firstCol);
    int LastColOfBand(int firstCol, int startX, int& bandWidth);
    void PlaceBandColumns(int firstCol, int lastCol, int repeatedColsWidth, int bandWidth);
    void PrintBandRows();
    int PrintPageTop(int row);
    void ReportPageDone(int row, int y);
    void BreakPage(int y);
    void FinishPage(int y);
    void StartNextPage();
    bool PageInRange(int pageNr) const;
    void Finish();

    TExtGridExchangePart& FPart;
    TExtStringGrid& FGrid;
    const TPrintSettings& FSettings;
    TPrintJob& FJob;
    TPrintLayout FLayout;
    TPrintCells FCells;
    int FTitleLines = 1;            // lines of the plain title, for the header and footer blocks
    int FTitleSpacing = 0;          // between the header block and the table, scaled by the fit factor
    bool FFixedColsRepeat = false;  // the fixed columns are printed in front of every later band
    TExtStringGrid::TGridExportState FExportState = TExtStringGrid::esExportNewRow;  // sent for each row
    int FPagesDone = 0;  // pages finished before the current one
    bool FCancelled = false;
};

}  // namespace grid
