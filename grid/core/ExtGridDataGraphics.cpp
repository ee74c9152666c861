// Cell graphics driven by the cell text (data images, data pictures) and error markers over a cell's text.
#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"

namespace grid {

// --- data images: the cell's number is the index into GridImages

void TExtGridCellGraphics::AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    TExtStringGrid& g = Grid();
    if (g.GridImages() == nullptr) return;
    g.CreateCellGraphic(ACol, ARow)->SetDataImage(Aidx, hal, val);
    // A number already in the cell chooses the image; only an empty cell takes Aidx.
    if (g.GetCellEx(ACol, ARow).empty()) g.SetInts(ACol, ARow, Aidx);
}

bool TExtGridCellGraphics::HasDataImage(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const rtl::TPoint b = g.BaseCell(ACol, ARow);
    return g.GetCellType(b.X, b.Y) == ctDataImage;
}

void TExtGridCellGraphics::RemoveDataImage(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (g.GetCellType(ACol, ARow) == ctDataImage) g.FreeControlGraphic(ACol, ARow);
    g.SetCellEx(ACol, ARow, "");
}

// --- data pictures: the cell's text names an entry of PictureContainer

void TExtGridCellGraphics::AddDataPicture(int ACol, int ARow, const std::string& AName, TCellHAlign hal,
                                          TCellVAlign val)
{
    TExtStringGrid& g = Grid();
    if (g.PictureContainer() == nullptr) return;
    g.CreateCellGraphic(ACol, ARow)->SetDataPicture(hal, val);
    if (g.GetCellEx(ACol, ARow).empty()) g.SetCellEx(ACol, ARow, AName);
}

bool TExtGridCellGraphics::HasDataPicture(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const rtl::TPoint b = g.BaseCell(ACol, ARow);
    return g.GetCellType(b.X, b.Y) == ctDataPicture;
}

void TExtGridCellGraphics::RemoveDataPicture(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (g.GetCellType(ACol, ARow) == ctDataPicture) g.FreeControlGraphic(ACol, ARow);
    g.SetCellEx(ACol, ARow, "");
}

// --- error markers: kept in the range fields of whatever record the cell has

void TExtGridCellGraphics::AddMarker(int ACol, int ARow, int ErrPos, int ErrLen)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) {
        g = sg.CreateCellGraphic(ACol, ARow);
        g->SetCellType(ctEmpty);
    }
    g->SetCellErrFrom(ErrPos);
    g->SetCellErrLen(ErrLen);
    sg.RepaintCell(ACol, ARow);
}

void TExtGridCellGraphics::GetMarker(int ACol, int ARow, int& ErrPos, int& ErrLen)
{
    ErrPos = 0;
    ErrLen = 0;
    if (const TCellGraphic* g = Grid().GetCellGraphic(ACol, ARow)) {
        ErrPos = g->CellErrFrom();
        ErrLen = g->CellErrLen();
    }
}

void TExtGridCellGraphics::RemoveMarker(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return;
    if (g->CellType() == ctEmpty) {
        sg.FreeControlGraphic(ACol, ARow);
        return;
    }
    g->SetCellErrFrom(0);
    g->SetCellErrLen(0);
    sg.RepaintCell(ACol, ARow);
}

void TExtGridCellGraphics::RemoveAllMarkers()
{
    TExtStringGrid& g = Grid();
    for (int c = 0; c < g.ColCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r) RemoveMarker(c, r);
}

}  // namespace grid
