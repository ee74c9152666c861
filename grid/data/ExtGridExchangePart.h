// The string grid's data exchange part: the state and private steps of its files, clipboard, clearing and printing.
#pragma once

#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"
#include "grid/core/GridLists.h"
#include "platform/rtl/Types.h"

namespace rtl {
class TStream;
}

namespace grid {

// One print engine run and its column layout (grid/data/ExtGridPrintJob.h).
struct TPrintJob;
struct TPrintLayout;

// Held by the grid in FExchangePart and reached through ExchangePart(); only the code of
// files, clipboard, clearing and printing in grid/data includes this header. The part is made
// on first use with its grid, which it serves for its whole life: the steps below work on the
// grid through Grid.
class TExtGridExchangePart final : public TExtGridPart {
public:
    explicit TExtGridExchangePart(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid this part belongs to

    // ----- Text files: what the savers write and how the readers take lines and fields
    bool SaveFixedCells = true;
    bool SaveFixedRows = false;
    bool SaveFixedCols = false;
    bool SaveHiddenCells = false;
    bool SaveVirtCells = true;
    bool SaveMergedCells = true;
    bool SaveWithHTML = true;
    bool LoadFirstRow = true;
    bool QuoteEmptyCells = true;
    bool QuoteQuotedCells = true;
    bool AlwaysQuotes = false;
    bool JavaCSV = false;
    bool MultiLineCSVImport = true;
    bool TrimCSVBlanks = true;
    // Whether the savers write the fixed columns, resp. the fixed rows and footers.
    bool FixedColsSaved() const { return SaveFixedCells || SaveFixedCols; }
    bool FixedRowsSaved() const { return SaveFixedCells || SaveFixedRows; }
    // Storage column of saved column c: its real column with SaveHiddenCells, else c itself.
    int SavedStoreCol(int ACol) const { return SaveHiddenCells ? Grid.DisplColIndex(ACol) : ACol; }
    // SourceName names the file the stream reads in messages (empty: a stream of the caller's).
    void LoadCSVInternal(rtl::TStream& Stream, bool DoInsert, int IgnoreRows, int MaxRows,
                         const std::string& SourceName = {});
    void SaveCSVInternal(const std::string& FileName, bool Append, bool Unicode);
    void SaveASCIIInternal(const std::string& FileName, bool Append, bool Unicode);
    // The text of a cell in the XHTML export: escaped so that the document stays XML.
    std::string XhtmlCellText(int ACol, int ARow, bool DataRow);
    // The HTML file being written, while one is: a cell holding a character the page cannot
    // carry refuses it (CheckXmlCarriable). Empty for the clipboard's HTML.
    std::string HtmlFileName;
    // The cell's save text, refused as HtmlFileName says.
    std::string HtmlSaveCellText(int ACol, int ARow);

    // ----- Clearing, which loading and pasting go through
    bool ClearTextOnly = false;
    bool OwnsObjects = false;
    bool NilObjects = false;
    bool BlockCellChange = false;
    void ClearOneCell(int ACol, int ARow, int RealCol);
    void ClearNodesForClear();
    bool CanClearLines(int Count) const;

    // ----- Clipboard: where the last copy or cut came from and what it was
    rtl::TPoint ClipTopLeft{0, 0};
    TExtStringGrid::TClipOperation ClipLastOp = TExtStringGrid::coCopy;
    bool PasteAll = false;
    std::string BuildSelectionText(const rtl::TRect& R, bool Disjunct);
    int PasteCellBlock(int ACol, int ARow, int& OutRows, int& OutCols);

    // ----- Printing: the cell rectangle and page of the run, and what the layout worked out
    rtl::TRect PrintRect{0, 0, 0, 0};
    rtl::TRect PrevRect{0, 0, 0, 0};
    rtl::TRect PrintPageRect{0, 0, 0, 0};
    int PrintPageWidth = 0;
    int PrintColStart = 0;
    int PrintColEnd = 0;
    int PrintPageFrom = 1;
    int PrintPageTo = 1;
    int PrintPageNum = 0;
    double Fontscalefactor = 1.0;
    bool FastPrint = false;
    bool IsPrintPreview = false;
    bool PrinterDriverFix = false;
    // A counting run leaves the row heights it worked out for the drawing run that follows.
    bool UseCacheRowHeights = false;
    TIntList CacheRowHeights{0, 0};
    // Width and left offset of each column in the last print layout.
    std::vector<int> PrintColWidths;
    std::vector<int> PrintColOffsets;
    void RunPrintJob(const rtl::TRect& Area, bool SelectedOnly);
    void RunPrintPreview(gfx::TCanvas& Canvas, const rtl::TRect& Displayrect, const rtl::TRect& Area,
                         bool SelectedOnly);
    int PrintEngine(TPrintJob& Job);
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridExchangePart& TExtStringGrid::ExchangePart() const
{
    return PartIn<TExtGridExchangePart>(FExchangePart, const_cast<TExtStringGrid&>(*this));
}

}  // namespace grid
