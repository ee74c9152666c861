// The string grid's operations on what cells hold and how they look: clearing, trimming and
// colouring cells, per-cell formatting, fills, highlighting and marking search texts, checking
// cells, rich-text cells, merging by content and calculations over columns, rows and ranges. A
// base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside the cell content code on the grid's own state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridEventsDraw.h"

namespace rtl {
class TStringList;
}
namespace ui {
class TRichEdit;
}

namespace grid {

class TExtStringGrid;
class TExtRichEdit;

class TExtGridCellFormatting : public TExtGridFacet<TExtGridCellFormatting> {
public:
    // --- clearing, trimming and colouring cells
    // ClearTextOnly: clearing empties texts and leaves property objects alone. OwnsObjects:
    // clearing frees the caller's object of a cell. NilObjects: clearing detaches property
    // objects without freeing them (they have been handed elsewhere). BlockCellChange: the
    // clear reports no CellsChanged.
    bool ClearTextOnly() const;
    void SetClearTextOnly(bool v);
    bool OwnsObjects() const;
    void SetOwnsObjects(bool v);
    bool NilObjects() const;
    void SetNilObjects(bool v);
    bool BlockCellChange() const;
    void SetBlockCellChange(bool v);
    // Removes all nodes first when there is no fixed column, then clears the normal cells.
    void ClearNormalCells();
    // The selected rows (disjunct row selection), columns (disjunct column selection) or
    // the selection rectangle, hidden columns included.
    void ClearSelection();
    // Every cell (nodes expanded and removed first).
    void Clear();
    // The whole cell store and the texts of hidden rows, which stay hidden.
    void ClearAll();
    void TrimColumn(int ACol);
    void TrimRow(int ARow);
    void TrimAll();
    // Sets the background colour of every cell of the rectangle.
    void ColorRect(int ACol1, int ARow1, int ACol2, int ARow2, gfx::TColor AColor);
    // The cell text starts with the wide-text marker "|\".
    bool IsWideCell(int ACol, int ARow);
    // The first cell, row by row, whose stored text is exactly SubStr.
    bool IsCell(const std::string& SubStr, int& ACol, int& ARow);
    // Empties the cells of the rectangle and frees their property objects (with a graphic
    // the grid owns); clearing the whole grid leaves no property object at all.
    virtual void ClearRect(int ACol1, int ARow1, int ACol2, int ARow2);
    // The same for cells whose clearing the caller has itself recorded as an undo step (the
    // source of a move): the undo history, which ClearRect ends where it names a cleared
    // cell, is kept.
    void ClearRecordedRect(int ACol1, int ARow1, int ACol2, int ARow2);
    // Whole rows (hidden columns included) or whole columns; nothing for a count below 1 or an
    // empty grid.
    void ClearRows(int RowIndex, int RCount);
    void ClearCols(int ColIndex, int CCount);
    // The same within the normal cells: fixed columns, fixed rows, fixed right columns and
    // fixed footer rows are left alone.
    void ClearNormalRows(int RowIndex, int RCount);
    void ClearNormalCols(int ColIndex, int CCount);
    // --- per-cell formatting; readers never create the cell's properties
    gfx::TColor Colors(int ACol, int ARow) const;
    void SetColors(int ACol, int ARow, gfx::TColor Value);
    gfx::TColor ColorsTo(int ACol, int ARow) const;
    void SetColorsTo(int ACol, int ARow, gfx::TColor Value);
    TCellGradientDirection Gradients(int ACol, int ARow) const;
    void SetGradients(int ACol, int ARow, TCellGradientDirection Value);
    gfx::TColor FontColors(int ACol, int ARow) const;
    void SetFontColors(int ACol, int ARow, gfx::TColor Value);
    gfx::TFontStyles FontStyles(int ACol, int ARow) const;
    void SetFontStyles(int ACol, int ARow, gfx::TFontStyles Value);
    std::string FontNames(int ACol, int ARow) const;
    void SetFontNames(int ACol, int ARow, const std::string& Value);
    int FontSizes(int ACol, int ARow);
    void SetFontSizes(int ACol, int ARow, int Value);
    // Name, height, style and colour of the font into the cell's properties.
    void SetCellFont(int ACol, int ARow, const gfx::TFont& Value);
    ui::TAlignment Alignments(int ACol, int ARow) const;
    void SetAlignments(int ACol, int ARow, ui::TAlignment Value);
    bool CellReadOnly(int ACol, int ARow) const;
    void SetCellReadOnly(int ACol, int ARow, bool Value);
    // Reading creates the cell's properties.
    bool WordWraps(int ACol, int ARow);
    void SetWordWraps(int ACol, int ARow, bool Value);
    // Colours of every cell of a row from the first normal column; clNone takes them back.
    void SetRowColor(int ARow, gfx::TColor Value);
    void SetRowColorTo(int ARow, gfx::TColor Value);
    void SetRowFontColor(int ARow, gfx::TColor Value);
    // --- fills over every cell (DoFixed) or the normal cells, rows outside; footers recalculated
    void TextFill(bool DoFixed, const std::string& Txt);
    // Fmt with two integer arguments: column, row.
    void FormatFill(bool DoFixed, const std::string& Fmt);
    void RandomFill(bool DoFixed, int Rnd);
    // "column:row" in every cell.
    void LinearFill(bool DoFixed);
    // The sorted distinct values of the column, hidden rows included; the first met of
    // values that differ only in case without CaseSensitive.
    std::unique_ptr<rtl::TStringList> DistinctValues(int ACol, bool CaseSensitive);
    // Exchanges the raw texts and property objects of two cells, without repainting.
    void SwapCells(const ui::TGridCoord& FromCell, const ui::TGridCoord& ToCell);
    // --- formatting a rectangle of cells (inclusive; an inverted one visits nothing)
    void SetFontStyle(const ui::TGridRect& GridRect, gfx::TFontStyle AStyle, bool DoSet);
    bool IsFontStyle(const ui::TGridRect& GridRect, gfx::TFontStyle AStyle);
    void SetCellColor(const ui::TGridRect& GridRect, gfx::TColor AColor);
    void SetCellTextColor(const ui::TGridRect& GridRect, gfx::TColor AColor);
    void SetCellFontName(const ui::TGridRect& GridRect, const std::string& AFontName);
    void SetCellFontSize(const ui::TGridRect& GridRect, int AFontSize);
    void SetAlignment(const ui::TGridRect& GridRect, ui::TAlignment AAlignment);
    bool IsAlignment(const ui::TGridRect& GridRect, ui::TAlignment AAlignment);
    // --- highlighting ("hi" tags) and marking ("e" tags) of a search text in cells
    std::string HilightText(bool DoCase, const std::string& S, const std::string& Text);
    std::string UnHilightText(const std::string& S);
    std::string MarkText(bool DoCase, const std::string& S, const std::string& Text);
    std::string UnMarkText(const std::string& S);
    void HilightInCell(bool DoCase, int Col, int Row, const std::string& HiText, bool FullText);
    void HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText, bool FullText);
    void HilightInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText, bool FullText);
    void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText, bool FullText);
    void UnHilightInCell(int Col, int Row);
    void UnHilightInCol(bool DoFixed, int Col);
    void UnHilightInRow(bool DoFixed, int Row);
    void UnHilightInGrid(bool DoFixed);
    void MarkInCell(bool DoCase, int Col, int Row, const std::string& HiText);
    void MarkInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText);
    void MarkInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText);
    void MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText);
    void UnMarkInCell(int Col, int Row);
    void UnMarkInCol(bool DoFixed, int Col);
    void UnMarkInRow(bool DoFixed, int Row);
    void UnMarkInGrid(bool DoFixed);
    // --- checking cells with the CellChecker: true when nothing was corrected or marked
    bool CheckCell(int Col, int Row);
    bool CheckCells(int FromCol, int FromRow, int ToCol, int ToRow);
    bool CheckCol(bool DoFixed, int Col);
    bool CheckRow(bool DoFixed, int Row);
    bool CheckGrid(bool DoFixed);
    // --- rich-text cells: the cell's RTF text into a rich edit control, and back
    void CellToRich(int ACol, int ARow, ui::TRichEdit& RichEdit);
    void RichToCell(int ACol, int ARow, ui::TRichEdit& RichEdit);
    // The rich edit's content as RTF (empty while the grid is being destroyed).
    std::string RichToString(ui::TRichEdit& RichEdit);
    // The hidden rich edit that converts, measures and renders rich-text cells, one at a
    // time; created on first use, never shown.
    TExtRichEdit& RichEdit();
    bool HasRichEdit() const;
    // The in-place editor of edRichEdit cells; created on first use. Its selection changes
    // fire OnRichEditSelectionChange with the grid as sender.
    TExtRichEdit& InplaceRichEdit();
    bool HasInplaceRichEdit() const;
    // Draws a cell's rich text into a rectangle of any canvas, indented by XYRTFOffset. On
    // the screen a selected cell's text takes SelectionTextColor (unless SelectionRTFKeep);
    // a canvas of another resolution (a printer page) scales fonts and the indent to its
    // PixelsPerInch and keeps the text's own colours. Nothing at design time.
    void RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect);
    void RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect, int PixelsPerInch);
    rtl::TPoint XYRTFOffset() const;
    void SetXYRTFOffset(const rtl::TPoint& Value);
    // --- merging by content
    void MergeColumnCells(int ColIndex, bool MainMerge);
    void MergeRowCells(int RowIndex, bool MainMerge);
    void SplitColumnCells(int ColIndex);
    void SplitRowCells(int RowIndex);
    void SplitAllCells();
    void MergeCols(int ColIndex1, int ColIndex2, const std::string& Separator);
    // Splits every column and merges the MergedColumns again in list order.
    void ReMergeColumnCells();
    // Calculations over columns, rows and ranges. In the column functions FromRow or ToRow
    // -1 means every normal row.
    enum TCalcType : std::uint8_t { ctSum, ctAvg, ctMin, ctMax };
    double ColumnSum(int ACol, int FromRow, int ToRow);
    double ColumnAvg(int ACol, int FromRow, int ToRow);
    double ColumnMin(int ACol, int FromRow, int ToRow);
    double ColumnMax(int ACol, int FromRow, int ToRow);
    double ColumnStdDev(int ACol, int FromRow, int ToRow);
    double ColumnDistinct(int ACol, int FromRow, int ToRow);
    double ColumnCount(int ACol, int FromRow, int ToRow);
    double ColumnCustomCalc(int ACol, int FromRow, int ToRow);
    double DoGroupCalc(int ACol, int FromRow, int ToRow);
    double RowSum(int ARow, int FromCol, int ToCol);
    double RowAvg(int ARow, int FromCol, int ToCol);
    double RowMin(int ARow, int FromCol, int ToCol);
    double RowMax(int ARow, int FromCol, int ToCol);
    double RectCalc(const rtl::TRect& GR, TCalcType CalcType);
    double RectSum(const rtl::TRect& GR) { return RectCalc(GR, ctSum); }
    double RectAvg(const rtl::TRect& GR) { return RectCalc(GR, ctAvg); }
    double RectMin(const rtl::TRect& GR) { return RectCalc(GR, ctMin); }
    double RectMax(const rtl::TRect& GR) { return RectCalc(GR, ctMax); }
    double SelectionSum();
    double SelectionAvg();
    double SelectionMin();
    double SelectionMax();
};

}  // namespace grid
