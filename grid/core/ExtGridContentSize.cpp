// String grid cell graphic measuring: the room a cell's graphic takes beside its text, on screen and in print.
#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "platform/gfx/ImageList.h"

namespace grid {

gfx::TImageList* TExtStringGrid::GetCellImageList(int, int) { return dynamic_cast<gfx::TImageList*>(GridImages()); }

rtl::TPoint TExtStringGrid::GetCellGraphicSize(int ACol, int ARow) { return CellContentSize(ACol, ARow, 0); }

rtl::TPoint TExtStringGrid::CellContentSize(int ACol, int ARow, int ExtraHeight)
{
    return CalcCellContentSize(Canvas(), ACol, ARow, ExtraHeight, 1.0);
}

rtl::TPoint TExtStringGrid::CalcCellContentSize(gfx::TCanvas& ACanvas, int ACol, int ARow, int ExtraHeight,
                                                double Scale)
{
    const TCellGraphic* g = GetCellGraphic(ACol, ARow);
    if (g == nullptr) return {0, 0};
    if (Scale <= 0) Scale = 1.0;
    const TCellContentSizing sizing{ACanvas,
                                    ExtraHeight,
                                    Scale,
                                    !GetCellEx(ACol, ARow).empty(),
                                    g->CellHAlign() == haBeforeText || g->CellHAlign() == haAfterText,
                                    g->CellVAlign() == vaUnderText || g->CellVAlign() == vaAboveText};
    TCellContentSize content =
        CellGraphicKindOf(g->CellType()).ContentSize({*this, *g, ACol, ARow, FScaleFactor}, sizing);
    rtl::TPoint& size = content.Size;
    if (!content.KeepsOwnSize && (g->CellVAlign() == vaFull || g->CellHAlign() == haFull)) {
        const rtl::TPoint cell = CellSize(ACol, ARow);
        if (g->CellVAlign() == vaFull) size.Y = cell.Y;
        if (g->CellHAlign() == haFull) size.X = cell.X;
    }
    return size;
}

rtl::TPoint TExtStringGrid::CalcPrintCellSize(int ACol, int ARow, int ColWidth, int RowHeight)
{
    const TCellGraphic* g = GetCellGraphic(ACol, ARow);
    if (g == nullptr) return {0, 0};
    return CellGraphicKindOf(g->CellType()).PrintSize({*this, *g, ACol, ARow, FScaleFactor}, ColWidth, RowHeight);
}

}  // namespace grid
