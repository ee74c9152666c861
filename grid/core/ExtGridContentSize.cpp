// String grid cell graphic measuring: the room a cell's graphic takes beside its text, on screen and in print.
#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "platform/gfx/ImageList.h"

namespace grid {

gfx::TImageList* TExtGridLook::GetCellImageList(int, int)
{
    // The cell is ignored: every cell uses the grid's images, and the result is null when they are
    // not an image list.
    return dynamic_cast<gfx::TImageList*>(Grid().GridImages());
}

// The size is measured on the grid's own canvas with no extra height and at scale 1.
rtl::TPoint TExtGridLook::GetCellGraphicSize(int ACol, int ARow) { return CellContentSize(ACol, ARow, 0); }

rtl::TPoint TExtGridLook::CellContentSize(int ACol, int ARow, int ExtraHeight)
{
    return CalcCellContentSize(Grid().Canvas(), ACol, ARow, ExtraHeight, 1.0);
}

rtl::TPoint TExtGridLook::CalcCellContentSize(gfx::TCanvas& ACanvas, int ACol, int ARow, int ExtraHeight,
                                              double Scale)
{
    TExtStringGrid& sg = Grid();
    const TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return {0, 0};
    // A zero or negative scale counts as 1.
    if (Scale <= 0) Scale = 1.0;
    // The sizing tells the graphic's kind whether the cell has text and whether the graphic sits
    // beside the text or above or under it.
    const TCellContentSizing sizing{ACanvas,
                                    ExtraHeight,
                                    Scale,
                                    !sg.GetCellEx(ACol, ARow).empty(),
                                    g->CellHAlign() == haBeforeText || g->CellHAlign() == haAfterText,
                                    g->CellVAlign() == vaUnderText || g->CellVAlign() == vaAboveText};
    TCellContentSize content =
        CellGraphicKindOf(g->CellType()).ContentSize({sg, *g, ACol, ARow, sg.FScaleFactor}, sizing);
    rtl::TPoint& size = content.Size;
    // A full-aligned graphic takes the cell's height or width, unless its kind keeps its own size.
    if (!content.KeepsOwnSize && (g->CellVAlign() == vaFull || g->CellHAlign() == haFull)) {
        const rtl::TPoint cell = sg.CellSize(ACol, ARow);
        if (g->CellVAlign() == vaFull) size.Y = cell.Y;
        if (g->CellHAlign() == haFull) size.X = cell.X;
    }
    return size;
}

rtl::TPoint TExtGridLook::CalcPrintCellSize(int ACol, int ARow, int ColWidth, int RowHeight)
{
    TExtStringGrid& sg = Grid();
    const TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return {0, 0};
    // The print size is left to the graphic's kind, given the column width and row height; with no
    // graphic it is 0 by 0.
    return CellGraphicKindOf(g->CellType()).PrintSize({sg, *g, ACol, ARow, sg.FScaleFactor}, ColWidth, RowHeight);
}

}  // namespace grid
