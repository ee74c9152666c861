// State of the string grid's files, clipboard, clearing and printing that only their own code reads.
#pragma once

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"
#include "grid/core/GridLists.h"
#include "platform/rtl/Types.h"

namespace grid {

// Held by the grid in FExchangePart and reached through ExchangePart().
class TExtGridExchangePart : public TExtGridPart {
public:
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

    // ----- Clearing, which loading and pasting go through
    bool ClearTextOnly = false;
    bool OwnsObjects = false;
    bool NilObjects = false;
    bool BlockCellChange = false;

    // ----- Clipboard: where the last copy or cut came from and what it was
    rtl::TPoint ClipTopLeft{0, 0};
    TExtStringGrid::TClipOperation ClipLastOp = TExtStringGrid::coCopy;
    bool PasteAll = false;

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
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridExchangePart& TExtStringGrid::ExchangePart() const { return PartIn<TExtGridExchangePart>(FExchangePart); }

}  // namespace grid
