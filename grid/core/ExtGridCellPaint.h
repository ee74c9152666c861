// One cell paint of the string grid: its working state and the steps of the cell drawing pipeline and its text stage.
#pragma once

#include <string>

#include "grid/core/ExtGrid.h"

namespace grid {

// Working state of one cell paint, shared by the steps below.
struct TCellPaint {
    gfx::TCanvas& Canvas;
    int Col = 0;      // displayed column
    int RealCol = 0;  // real column (events, sort and node settings)
    int Row = 0;
    ui::TGridDrawState State = 0;
    rtl::TRect Rect{};      // the working rectangle, shrunk and restored step by step
    rtl::TRect CellRect{};  // the rectangle the base painter handed over
    bool Fixed = false;
    // The row (or the whole grid) is disabled: its text keeps the disabled font colour.
    bool Disabled = false;
    // Resolved look of the cell.
    gfx::TColor ColorTo = clGridNone;
    gfx::TColor MirrorColor = clGridNone;
    gfx::TColor MirrorColorTo = clGridNone;
    ui::TAlignment HA = ui::taLeftJustify;
    TVAlignment VA = vtaTop;
    bool WW = false;
    TCellGradientDirection GD = GradientVertical;
    // Brush and font colours before the text stage, restored after it; the unselected ones.
    gfx::TColor SavedBrush = 0;
    gfx::TColor SavedFont = 0;
    // Cell graphic and the room it takes.
    TCellGraphic* Graphic = nullptr;
    int GraphicWidth = 0;
    int GraphicHeight = 0;
    bool TextShown = true;
    TCellHAlign GraphicHAlign = haLeft;
    TCellVAlign GraphicVAlign = vaTop;
    // The cell carries the filter drop-down glyph.
    bool FilterGlyph = false;
    // Width the row indicator takes from the left edge until the borders are drawn.
    int IndicatorOffset = 0;
    // Output of the text stage for the graphic stage.
    int TextWidth = 0;
    gfx::TColor AnchorColor = 0;
};

// The steps DrawCellContents runs on one cell, in its order; a friend of the grid, so the
// steps read its state as its own members did.
struct TCellPipeline {
    TExtStringGrid& Grid;

    // ExtGridCellPipeline.cpp
    // A fixed or selected cell drawn as the active visual style's element; true when drawn so.
    bool DrawStyledCell(TCellPaint& P);
    void DrawHeaderLook(TCellPaint& P);
    bool DrawHoverHeader(TCellPaint& P);
    void DrawRowIndicator(TCellPaint& P);
    void DrawListViewHeader(TCellPaint& P);
    void DrawAlwaysVisibleButtons(TCellPaint& P);
    void DrawCellBorders(TCellPaint& P);
    void Draw3DFixedEdges(TCellPaint& P);
    void DrawFixedRightColLines(TCellPaint& P);
    void DrawTreeLines(TCellPaint& P);
    void DrawFocusRectangle(TCellPaint& P);
    void DrawColumnNumber(TCellPaint& P);
    // ExtGridTextStage.cpp
    void DrawCellTextStage(TCellPaint& P);
    void TakeSelectedRowColours(TCellPaint& P);
    void DrawFilterGlyph(TCellPaint& P, const rtl::TRect& R);
    void DrawSelectionRectangle(TCellPaint& P, const rtl::TRect& R);
    void DrawHtmlCellText(TCellPaint& P, const std::string& Text, rtl::TRect R);
    void DrawPlainCellText(TCellPaint& P, std::string Text, rtl::TRect R, int GraphicOffset);
    // ExtGridBackground.cpp
    void DrawCellBackGround(TCellPaint& P, const rtl::TRect& R);
    // ExtGridRichCells.cpp
    void DrawRichCellText(TCellPaint& P, const rtl::TRect& R);
};

}  // namespace grid
