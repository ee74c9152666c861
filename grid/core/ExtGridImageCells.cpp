// Attaching image, picture, rotated-text and interfaced graphics to cells, and reading them back.
#include <memory>

#include "grid/core/CellGraphics.h"
#include "grid/core/CellGraphicsFilePicture.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Picture.h"

namespace grid {

namespace {

// The graphic of the cell when it is of the kind, else nil.
TCellGraphic* GraphicOfKind(TExtStringGrid& grid, int ACol, int ARow, TCellType kind)
{
    // Reads the cell's graphic without making one, and hands it back only when it is of the asked
    // kind. Each Get and Remove method below goes through this check, so RemoveBitmap on a cell
    // that holds an icon does nothing and leaves the icon in place.
    TCellGraphic* g = grid.GetCellGraphic(ACol, ARow);
    return g != nullptr && g->CellType() == kind ? g : nullptr;
}

}  // namespace

// --- bitmaps and icons

void TExtGridCellGraphics::AddBitmap(int ACol, int ARow, gfx::TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                                     TCellVAlign val)
{
    // The bitmap passed in goes to SetBitmap as is. Unlike CreateBitmap, nothing is made or
    // adopted here.
    Grid().CreateCellGraphic(ACol, ARow)->SetBitmap(ABmp, Transparent, hal, val);
}

gfx::TBitmap* TExtGridCellGraphics::CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val)
{
    // The raw pointer is read before the unique_ptr is moved into AdoptCellBitmap, because the
    // unique_ptr is empty after the move. Ownership passes to the graphic, and the caller gets a
    // bitmap to fill but not to free.
    auto bitmap = std::make_unique<gfx::TBitmap>();
    gfx::TBitmap* result = bitmap.get();
    TCellGraphic* g = Grid().CreateCellGraphic(ACol, ARow);
    // SetBitmap is given nil so that the kind, transparency and alignment are set first. The new
    // bitmap is then attached through AdoptCellBitmap.
    g->SetBitmap(nullptr, Transparent, hal, val);
    g->AdoptCellBitmap(std::move(bitmap));
    return result;
}

gfx::TBitmap* TExtGridCellGraphics::GetBitmap(int ACol, int ARow)
{
    TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctBitmap);
    // dynamic_cast gives nil when the object in the CellBitmap slot is not a TBitmap. A bitmap
    // cell with no bitmap also gives nil.
    return g != nullptr ? dynamic_cast<gfx::TBitmap*>(g->CellBitmap()) : nullptr;
}

void TExtGridCellGraphics::RemoveBitmap(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // Only a cell whose own graphic is a bitmap is freed. Any other kind of graphic on the cell
    // stays.
    if (GraphicOfKind(g, ACol, ARow, ctBitmap)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::AddIcon(int ACol, int ARow, gfx::TIcon* AIcon, TCellHAlign hal, TCellVAlign val)
{
    Grid().CreateCellGraphic(ACol, ARow)->SetIcon(AIcon, hal, val);
}

gfx::TIcon* TExtGridCellGraphics::CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val)
{
    // Same steps as CreateBitmap, but the icon goes to its own slot through AdoptCellIcon.
    auto icon = std::make_unique<gfx::TIcon>();
    gfx::TIcon* result = icon.get();
    TCellGraphic* g = Grid().CreateCellGraphic(ACol, ARow);
    g->SetIcon(nullptr, hal, val);
    g->AdoptCellIcon(std::move(icon));
    return result;
}

void TExtGridCellGraphics::RemoveIcon(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctIcon)) g.FreeControlGraphic(ACol, ARow);
}

// --- pictures and file pictures

void TExtGridCellGraphics::AddPicture(int ACol, int ARow, gfx::TPicture* APicture, bool Transparent,
                                      TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    Grid().CreateCellGraphic(ACol, ARow)->SetPicture(APicture, Transparent, StretchMode, Padding, hal, val);
}

gfx::TPicture* TExtGridCellGraphics::CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                                   int Padding, TCellHAlign hal, TCellVAlign val)
{
    auto picture = std::make_unique<gfx::TPicture>();
    gfx::TPicture* result = picture.get();
    TCellGraphic* g = Grid().CreateCellGraphic(ACol, ARow);
    g->SetPicture(nullptr, Transparent, StretchMode, Padding, hal, val);
    // The picture is attached through AdoptCellBitmap, the slot that bitmaps also use. This is why
    // GetPicture reads CellBitmap and casts the result to TPicture.
    g->AdoptCellBitmap(std::move(picture));
    return result;
}

gfx::TPicture* TExtGridCellGraphics::GetPicture(int ACol, int ARow)
{
    TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctPicture);
    // For a picture cell whose slot holds no TPicture, the cast gives nil.
    return g != nullptr ? dynamic_cast<gfx::TPicture*>(g->CellBitmap()) : nullptr;
}

void TExtGridCellGraphics::RemovePicture(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctPicture)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::AddFilePicture(int ACol, int ARow, TFilePicture* AFilePicture, bool Transparent,
                                          TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    Grid().CreateCellGraphic(ACol, ARow)->SetFilePicture(AFilePicture, Transparent, StretchMode, Padding, hal, val);
}

TFilePicture* TExtGridCellGraphics::CreateFilePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                                      int Padding, TCellHAlign hal, TCellVAlign val)
{
    auto picture = std::make_unique<TFilePicture>();
    TFilePicture* result = picture.get();
    TCellGraphic* g = Grid().CreateCellGraphic(ACol, ARow);
    g->SetFilePicture(nullptr, Transparent, StretchMode, Padding, hal, val);
    // File pictures share the CellBitmap slot too. GetFilePicture reads it back by casting to
    // TFilePicture.
    g->AdoptCellBitmap(std::move(picture));
    return result;
}

TFilePicture* TExtGridCellGraphics::GetFilePicture(int ACol, int ARow)
{
    TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctFilePicture);
    return g != nullptr ? dynamic_cast<TFilePicture*>(g->CellBitmap()) : nullptr;
}

void TExtGridCellGraphics::RemoveFilePicture(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctFilePicture)) g.FreeControlGraphic(ACol, ARow);
}

// --- image-list images

void TExtGridCellGraphics::AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    TExtStringGrid& g = Grid();
    // With no image list set on the grid, the call makes no graphic and does not repaint.
    if (g.GridImages() == nullptr) return;
    g.CreateCellGraphic(ACol, ARow)->SetImageIdx(Aidx, hal, val);
    // The cell is repainted so that the new image shows at once.
    g.RepaintCell(ACol, ARow);
}

bool TExtGridCellGraphics::GetImageIdx(int ACol, int ARow, int& idx)
{
    TExtStringGrid& sg = Grid();
    // Returns false both when the grid has no image list and when the cell is not an image-list
    // cell. In both cases idx is left as the caller passed it.
    if (sg.GridImages() == nullptr) return false;
    const TCellGraphic* g = GraphicOfKind(sg, ACol, ARow, ctImageList);
    if (g == nullptr) return false;
    idx = g->CellIndex();
    return true;
}

void TExtGridCellGraphics::SetImageIdx(int ACol, int ARow, int Idx)
{
    TExtStringGrid& sg = Grid();
    if (sg.GridImages() == nullptr) return;
    // Changes the index only of an existing image-list cell. It never makes a graphic and does not
    // repaint the cell.
    if (TCellGraphic* g = GraphicOfKind(sg, ACol, ARow, ctImageList)) g->SetCellIndex(Idx);
}

void TExtGridCellGraphics::RemoveImageIdx(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctImageList)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val)
{
    TExtStringGrid& g = Grid();
    // With no image list on the grid, no multi-image graphic is made.
    if (g.GridImages() == nullptr) return;
    // Every change of the index list repaints the cell it was made for.
    g.CreateCellGraphic(ACol, ARow)->SetMultiImage(ACol, ARow, Dir, hal, val,
                                                 [&g](TSender, int c, int r) { g.RepaintCell(c, r); });
}

void TExtGridCellGraphics::RemoveMultiImage(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctImages)) g.FreeControlGraphic(ACol, ARow);
}

TIntList* TExtGridCellGraphics::GetCellImages(int ACol, int ARow)
{
    TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctImages);
    // The index list lives in the CellBitmap slot and is read back by casting to TIntList. Any
    // other object there gives nil.
    return g != nullptr ? dynamic_cast<TIntList*>(g->CellBitmap()) : nullptr;
}

std::intptr_t TExtGridCellGraphics::GetCellImageIdx(int ACol, int ARow)
{
    // Returns one number for three kinds of cell. An image-list cell gives its image index, and a
    // bitmap or icon cell gives the address of the object it holds, cast to intptr_t. No graphic,
    // or any other kind, gives -1.
    const TCellGraphic* g = Grid().GetCellGraphic(ACol, ARow);
    if (g == nullptr) return -1;
    switch (g->CellType()) {
    case ctImageList: return g->CellIndex();
    case ctBitmap: return reinterpret_cast<std::intptr_t>(g->CellBitmap());
    case ctIcon: return reinterpret_cast<std::intptr_t>(g->CellIcon());
    default: return -1;
    }
}

// --- interfaced cells

void TExtGridCellGraphics::AddInterfacedCell(int ACol, int ARow, rtl::TObject* AObject)
{
    // The object is kept in the graphic. GetInterfacedCell reads it back from the CellBitmap slot,
    // but only on a ctInterface cell.
    Grid().CreateCellGraphic(ACol, ARow)->SetInterfacedCell(AObject);
}

rtl::TObject* TExtGridCellGraphics::GetInterfacedCell(int ACol, int ARow)
{
    TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctInterface);
    return g != nullptr ? g->CellBitmap() : nullptr;
}

void TExtGridCellGraphics::RemoveInterfacedCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctInterface)) g.FreeControlGraphic(ACol, ARow);
}

// --- rotated text

void TExtGridCellGraphics::AddRotated(int ACol, int ARow, short AAngle, const std::string& s)
{
    TExtStringGrid& g = Grid();
    // The angle is set on the cell's graphic first. The text is then written through SetCellEx.
    g.CreateCellGraphic(ACol, ARow)->SetAngle(AAngle);
    g.SetCellEx(ACol, ARow, s);
}

void TExtGridCellGraphics::SetRotated(int ACol, int ARow, short AAngle)
{
    TExtStringGrid& sg = Grid();
    // Reuses any graphic already on the cell, whatever its kind, and makes one only when there is
    // none. IsRotated, however, reports true only for ctRotated cells.
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) g = sg.CreateCellGraphic(ACol, ARow);
    g->SetAngle(AAngle);
}

bool TExtGridCellGraphics::IsRotated(int ACol, int ARow, int& aAngle)
{
    const TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctRotated);
    if (g == nullptr) return false;
    // aAngle is written only when the cell is rotated. When the result is false it keeps the
    // caller's value.
    aAngle = g->CellAngle();
    return true;
}

void TExtGridCellGraphics::RemoveRotated(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctRotated)) g.FreeControlGraphic(ACol, ARow);
}

}  // namespace grid
