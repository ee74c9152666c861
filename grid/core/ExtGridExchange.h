// The string grid's data exchange around the file formats: the import and export hooks, the
// range of cells that saving writes, the switches of the text file writers and readers, the
// clipboard's last operation, binary cell blocks, drag and drop of cells, rows and columns,
// the print switches and the text placement that printing and the fixed-width exports share.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/ExtGridOperationTypes.h"
#include "grid/core/GridTypes.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

class TExtStringGrid;
struct TBinCellBlock;

class TExtGridExchange : public TExtGridFacet<TExtGridExchange> {
public:
    virtual void ExportNotification(TExtGridOperationTypes::TGridExportState AState, int ARow);
    virtual void ImportNotification(TExtGridOperationTypes::TGridImportState AState, int ARow);
    virtual std::string ExportCell(int ACol, int ARow);
    // The range of displayed cells that saving, exporting and copying write.
    int SaveStartCol() const;
    int SaveStartRow() const;
    int SaveEndCol() const;
    int SaveEndRow() const;
    int SaveColCount() const;
    int SaveRowCount() const;
    bool SaveFixedCells() const;
    void SetSaveFixedCells(bool v);
    bool SaveFixedRows() const;
    void SetSaveFixedRows(bool v);
    bool SaveFixedCols() const;
    void SetSaveFixedCols(bool v);
    // Clipboard hooks: the grid's own cell format is allowed by Navigation.AllowFmtClipboard.
    virtual bool AllowFormattedClipboard();
    // Widens the selection over merged blocks at its corners.
    virtual void AdjustSelectionForMerge();
    virtual void BeforePasteCells();
    virtual void AfterPasteCells();
    virtual void MarkRowsModified(rtl::TPoint FromPoint, const rtl::TRect& R,
                                  TExtGridOperationTypes::TClipOperation LastOp);
    // --- text cell files, CSV, fixed-width and ASCII text
    // Settings the text file writers and readers use (see the CSV and save-range notes).
    bool QuoteQuoteCells() const;
    void SetQuoteQuoteCells(bool v);
    bool QuoteEmptyCells() const;
    void SetQuoteEmptyCells(bool v);
    bool AlwaysQuotes() const;
    void SetAlwaysQuotes(bool v);
    bool JavaCSV() const;
    void SetJavaCSV(bool v);
    bool CSVMultilineCellImport() const;
    void SetCSVMultilineCellImport(bool v);
    bool CSVTrimSpaces() const;
    void SetCSVTrimSpaces(bool v);
    bool LoadFirstRow() const;
    void SetLoadFirstRow(bool v);
    // Savers write hidden columns too, each at its real position.
    bool SaveHiddenCells() const;
    void SetSaveHiddenCells(bool v);
    bool SaveVirtCells() const;
    void SetSaveVirtCells(bool v);
    bool SaveMergedCells() const;
    void SetSaveMergedCells(bool v);
    bool SaveWithHTML() const;
    void SetSaveWithHTML(bool v);
    // The text a saver writes for a displayed cell: formatted or stored text, merge, check-box,
    // HTML and rich-text rules, then the SaveCell hook.
    std::string SaveCellText(int ACol, int ARow);
    // Text cell files, CSV, fixed-width and ASCII text, binary cell streams, HTML, XML, JSON,
    // workbooks, documents and database tables are read and written by the members of the base
    // TExtGridFiles (ExtGridFiles.h).
    // Characters of the longest save-text line of a column (first lines only without Multilinecells).
    int ColumnTextWidth(int ACol);
    // --- clipboard copy, cut and paste
    // The clipboard's copy, cut and paste operations are the members of the base
    // TExtGridClipboard (ExtGridClipboard.h).
    rtl::TPoint ClipTopLeft() const;
    TExtGridOperationTypes::TClipOperation ClipLastOp() const;
    // How a binary cell block lands. Loaded (a cell file or stream), a whole-grid block first
    // clears and sizes the grid and puts its cells at their saved places from Point. Pasted
    // or dropped, any block only places cells, its first cell at Point: the grid is never
    // cleared or shrunk, cells beyond the last row or column are left out as a pasted text's
    // fields are, and the texts changed are one undo step.
    enum class TBinPlacement : std::uint8_t { Load, Paste };
    // Places a binary cell block read by ReadBinCellBlock at Point as How says. Every target
    // is checked first: a cell that would land left of column 0 or above row 0 raises
    // VIdoZovuVozir and no cell changes. No object value from the block becomes the cell's
    // object. Returns the number of the block's cells left out (outside the grid).
    int PlaceBinCellBlock(rtl::TPoint Point, TBinCellBlock& Block, TBinPlacement How);
    // Raises VIdoZovuVozir when a cell of Block placed at Point as How says would land
    // outside the int range of columns and rows.
    void CheckBinCellPlacement(rtl::TPoint Point, const TBinCellBlock& Block, TBinPlacement How) const;
    // --- drag and drop of cells, rows and columns
    // The drop target registered for the grid's window while DragDropSettings.OleDropTarget
    // is on (null otherwise), and whether the registration succeeded.
    class TGridDropTarget* DropTarget() const;
    bool DropTargetRegistered() const;
    // Registers a new drop target for the window (revoking an earlier registration first),
    // or revokes it: switching OleDropTarget and creating the window call these.
    void RegisterOleDropTarget();
    void RevokeOleDropTarget();
    // Columns (the most TAB-separated fields of a line) and rows of a TAB/CR text.
    void TextDimensions(const std::string& s, int& ACols, int& ARows);
    // The rectangle a cell drag of this grid came from ({-1,-1,-1,-1} when none).
    rtl::TRect DropSelection() const;
    void SetDropSelection(const rtl::TRect& R);
    // The floating image of dragged cells (null when none); a drop source moves it with the
    // cursor and frees it when the drag ends.
    ui::TWinControl* MoveForm() const;
    void SetMoveForm(std::unique_ptr<ui::TWinControl> AForm);
    // Starts the OLE drag that the mouse handling starts from the pressed cell (ACol, ARow)
    // at client point (X, Y): a column drag from a fixed row with OleColumnDragDrop, a cell
    // drag of the selection otherwise. Runs the drag to its end; false when refused.
    bool StartOleDrag(int ACol, int ARow, int X, int Y);
    // --- printing and print preview; spreadsheet and database exchange
    // The print and preview operations are the members of the base TExtGridPrinting
    // (ExtGridPrinting.h); the print settings kept by the grid:
    bool FastPrint() const;
    void SetFastPrint(bool v);
    bool PrinterDriverFix() const;
    void SetPrinterDriverFix(bool v);
    // Text placement shared by printing, painting and the fixed-width exports: the offset a
    // cell's text loses across (XYOffset once with XYOffsetTopLeftOnly, else twice), the most
    // lines of a row's cells, and the start of text rotated by Angle so that its rotated block
    // (extents |w cos|, |w sin|, |h cos|, |h sin|) lies in R by the alignments.
    int TotalXOffset() const;
    int TotalYOffset() const;
    int MaxLinesInRow(int ARow);
    void AlignTextRect(rtl::TRect& R, ui::TAlignment HAlign, TVAlignment VAlign, int WidthCos, int WidthSin,
                       int HeightCos, int HeightSin, int Angle);
    // Measures Text + "w" in the grid's font, shrinks R by 2 and moves its top-left corner to
    // where the text rotated by Angle starts.
    void DrawAlignedText(rtl::TRect& R, rtl::TSize& Size, TVAlignment VAlign, ui::TAlignment HAlign,
                         const std::string& Text, int Angle);

    // Width and left offset of a column in the last print layout (0 before any); a column
    // outside 0 .. AllColCount - 1 raises "Columns is not in valid range".
    int PrintColWidth(int ACol) const;
    int PrintColOffset(int ACol) const;
};

}  // namespace grid
