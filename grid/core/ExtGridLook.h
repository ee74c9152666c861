// The string grid's look: colours, fonts and alignments of the whole grid, the update
// bracket, style presets and themes, cell content sizes, the cell graphic painters and the
// steps of a cell's paint that callers reach, repainting rows and columns.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <cstdint>
#include <utility>

#include "grid/core/ExtGridChromeTypes.h"
#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridEventsDraw.h"
#include "grid/foundation/ExtStyleIF.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace rtl {
class TStrings;
}
namespace gfx {
class TImageList;
}

namespace grid {

class TExtStringGrid;
class TCellGraphic;
enum TControlStyle : std::uint8_t;

class TExtGridLook : public TExtGridFacet<TExtGridLook> {
public:
    TGridLook Look() const;
    void SetLook(TGridLook v);
    // Stores a changed colour and repaints the border when the window exists.
    gfx::TColor BorderColor() const;
    void SetBorderColor(gfx::TColor v);
    // Switching it on outside loading applies the style of the machine's Office theme.
    bool AutoThemeAdapt() const;
    void SetAutoThemeAdapt(bool v);
    // The colours of search and mark highlights: a change is handed, with the other one, to
    // the HTML renderer (for every grid) and repaints.
    gfx::TColor HighlightColor() const;
    void SetHighlightColor(gfx::TColor v);
    gfx::TColor HighlightTextColor() const;
    void SetHighlightTextColor(gfx::TColor v);
    // --- the update bracket
    // Nested update bracket: painting is suspended until the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // --- style presets and themes
    // Style presets: the preset's colours, then a repaint.
    virtual void SetStyle(TExtGridStyle AStyle);
    virtual void SetStyleAndAppColor(TExtGridStyle AStyle, gfx::TColor AppColor);
    // Hook run after a style reached a grid with a window; nothing in this class.
    virtual void StyleChanged();
    // Header, active-cell and search-footer colours of an XP colour scheme; no repaint.
    void SetTheme(TXPColorScheme Scheme);
    // Applies the style of the Office theme detected now, unless it is the one applied last.
    void ApplyOfficeTheme();
    const TColorTones& ColorTones() const;
    // --- cell content sizes
    // Cell graphic sizes for autosizing and printing.
    virtual rtl::TPoint GetCellGraphicSize(int ACol, int ARow);
    rtl::TPoint CellGraphicSize(int ACol, int ARow) { return GetCellGraphicSize(ACol, ARow); }
    virtual rtl::TPoint CellContentSize(int ACol, int ARow, int ExtraHeight);
    virtual rtl::TPoint CalcCellContentSize(gfx::TCanvas& Canvas, int ACol, int ARow, int ExtraHeight, double Scale);
    virtual rtl::TPoint CalcPrintCellSize(int ACol, int ARow, int ColWidth, int RowHeight);
    // The image list of a cell's image graphics: always GridImages.
    virtual gfx::TImageList* GetCellImageList(int ACol, int ARow);
    // --- platform style colours
    // Colours taken from the application's active visual style.
    void ApplyStyleServiceColors(bool Reset);
    bool UseStyleServices() const;
    void SetUseStyleServices(bool Value);
    // Whether a fixed cell takes the hover highlight under HoverFixedCells.
    bool IsHoverFixedCell(int ACol, int ARow);
    // Whether the selection is painted: never without ShowSelection, always without
    // AutoHideSelection, otherwise only while the grid has the focus.
    virtual bool SelectionVisible();
    // --- cell graphic measuring and drawing
    // The graphic of the cell with the size it takes in the layout, whether the cell's text
    // is drawn beside it, and its alignments; nil (0, 0, true, haLeft, vaTop) without one.
    virtual TCellGraphic* GetCellGraphicParams(int ACol, int ARow, int& AWidth, int& AHeight, bool& ATextShown,
                                               TCellHAlign& AHAlign, TCellVAlign& AVAlign);
    // What the text stage leaves for the graphic stage of one cell paint.
    struct TCellGraphicPaint {
        int TextWidth = 0;                       // width of the text drawn
        ui::TAlignment TextAlign = ui::taLeftJustify;
        TVAlignment TextVAlign = vtaTop;
        bool Fixed = false;
        bool Printing = false;
        double Scale = 1.0;
        bool Selected = false;                   // the cell is painted selected
        bool WordWrap = false;                   // the cell's text wraps (or breaks into lines)
    };
    // Draws the graphic of the cell in ARect and returns the space the graphic leaves.
    virtual rtl::TRect DrawCellGraphic(gfx::TCanvas& ACanvas, int ACol, int ARow, const rtl::TRect& ARect,
                                       TCellGraphic* AGraphic, const TCellGraphicPaint& AWork);
    // A check box in ARect: the style's glyph, theme part, classic frame control or drawn box.
    void DrawCellCheck(gfx::TCanvas& ACanvas, const rtl::TRect& ARect, bool Checked, bool Enabled, bool Grayed,
                       TControlStyle Style, bool IsTriState, ui::TCheckBoxState State);
    // Count radio items in ARect, item Index checked (-1: the item whose caption is the cell
    // text), side by side or stacked (upward when Upward), with the captions of Items.
    void DrawCellRadio(gfx::TCanvas& ACanvas, const rtl::TRect& ARect, int Count, int Index, bool SideBySide,
                       bool Disabled, const rtl::TStrings* Items, bool Selected, int ACol, int ARow,
                       TControlStyle Style, double Scale, bool Upward);
    // x limited to 0 .. 100.
    static double ClampPercent(double x);
    // --- cell drawing pipeline and text stage
    // Each channel round(p/100 x c1 + (1 - p/100) x c2); c1 from 100 up, c2 from 0 down or
    // when c1 is clNone, c1 when c2 is clNone.
    static gfx::TColor BlendColorsPercent(gfx::TColor c1, gfx::TColor c2, int Percent);
    // The selection colour of a cell coloured CellColor (mixed with it by the mixer).
    gfx::TColor SelectionMixColor(gfx::TColor CellColor);
    // Clamped to 0..100.
    int SelectionColorMixerFactor() const;
    void SetSelectionColorMixerFactor(int v);
    // The cell (displayed column) lies in the platform selection rectangle.
    bool IsCellInSelection(int ACol, int ARow) const;
    // Font and brush of a cell for measuring (RCol: the column the cell data is read at).
    void GetFontProperties(int ACol, int RCol, int ARow, ui::TGridDrawState& AState, gfx::TFont& AFont,
                           gfx::TBrush& ABrush, bool Remap);
    // DefaultAlignment and VAlignment, right for numbers with AutoNumAlign, the cell's own
    // alignment otherwise, then the alignment hook.
    std::pair<ui::TAlignment, TVAlignment> GetCellAutoAlignment(int ACol, int ARow);
    // Size the display text of a cell takes in its font, wrapped to the cell unless Unbounded.
    rtl::TPoint GetCellTextSize(int ACol, int ARow, bool Unbounded = false);
    rtl::TPoint CalcCellTextSize(gfx::TCanvas& ACanvas, int ACol, int ARow, bool Unbounded);
    // Draws the column's sort glyph centred at (X, Y).
    void DrawSortIndicator(gfx::TCanvas& ACanvas, int ACol, int X, int Y);
    // The sort glyph belongs to this cell.
    bool SortGlyphShown(int ACol, int ARow);
    // Paints the background picture or gradient around the cells (right of the last column,
    // below the last row).
    void PaintBackgroundOutsideCells(gfx::TCanvas& ACanvas);
    // The vertical text flag of the last plain text drawn (DT_TOP, DT_VCENTER, DT_BOTTOM).
    unsigned TextVAlignFlag() const;
    // The text height of "hg" in the last cell's font.
    int LastTextHeight() const;
    // --- repainting: bands of a row or a column, and the headers of the current cell
    // The row from column 0 to the last visible column, without erasing.
    void RepaintRow(int ARow);
    // The column's visible band below the fixed rows, without erasing.
    void RepaintCol(int ACol);
    // The header cells (last fixed row, last fixed column) of the cell left and of the new one.
    void RepaintActiveHeaders(int OldCol, int OldRow, int NewCol, int NewRow);
    // --- sort indicator cell
    // Whether the painter draws the sort glyph in this cell: the sort row (or a merged
    // block holding it) while SortSettings.Show is on and two normal rows exist.
    bool IsSortIndicatorCell(int ACol, int ARow);

};

}  // namespace grid
