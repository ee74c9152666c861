// Picture cells: a picture fitted to the cell by its stretch mode, a picture loaded from a file, and a picture of the picture container named by the cell's text.
#include "grid/core/CellGraphicsFilePicture.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "grid/foundation/PictureContainer.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Graphic.h"
#include "platform/gfx/Picture.h"

namespace grid {

namespace {

const gfx::TGraphic* GraphicOf(const rtl::TObject* o)
{
    if (const auto* g = dynamic_cast<const gfx::TGraphic*>(o)) return g;
    if (const auto* p = dynamic_cast<const gfx::TPicture*>(o)) return p->Graphic();
    return nullptr;
}

// A picture sized by its stretch mode (CellAngle) to the cell less the text offset, less
// its padding (CellIndex).
class TFittedPictureKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const rtl::TPoint cell = Cell.Grid.CellSize(Cell.Col, Cell.Row);
        const rtl::TPoint offset = Cell.Grid.XYOffset();
        const rtl::TPoint s = Cell.Graphic.GetPictureSize(cell.X - 1 - 2 * offset.X, cell.Y - 1 - 2 * offset.Y);
        return {s.X, s.Y, true};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing& Sizing) const override
    {
        const rtl::TPoint cell = Cell.Grid.CellSize(Cell.Col, Cell.Row);
        const rtl::TPoint offset = Cell.Grid.XYOffset();
        const int cw = cell.X - 1 - 2 * offset.X;
        const int rh = cell.Y - 1 - 2 * offset.Y - Sizing.ExtraHeight;
        return {Cell.Graphic.GetPictureSize(cw, rh)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int ColWidth, int RowHeight) const override
    {
        return Cell.Graphic.GetPictureSize(ColWidth, RowHeight);
    }
};

// ctPicture: the graphic (or picture) in CellBitmap, stretched unless the mode is noStretch.
class TPictureKind : public TFittedPictureKind {
public:
    bool Draw(TCellGraphicPainter& P) const override
    {
        const gfx::TGraphic* graphic = GraphicOf(P.Graphic.CellBitmap());
        if (graphic == nullptr || graphic->Empty()) return true;
        rtl::TRect r = P.G;
        // Without grid lines the picture takes the pixels the lines would have had.
        if ((P.Grid.Options() & ui::goVertLine) == 0) r.Left -= 1;
        if ((P.Grid.Options() & ui::goHorzLine) == 0) r.Top -= 2;
        if (P.Graphic.CellAngle() != 0)
            P.Canvas.StretchDraw(r, *graphic);
        else
            P.Canvas.Draw(r.Left, r.Top, *graphic);
        return true;
    }
};

// ctFilePicture: the file picture in CellBitmap draws itself; a missing file draws nothing.
class TFilePictureKind : public TFittedPictureKind {
public:
    bool Draw(TCellGraphicPainter& P) const override
    {
        if (const auto* picture = dynamic_cast<const TFilePicture*>(P.Graphic.CellBitmap()))
            picture->DrawPicture(P.Canvas, P.G);
        return true;
    }
};

// ctDataPicture: the container's picture named by the cell's text, at its own size and in
// place of the text; none without a container or a picture of that name.
class TDataPictureKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        if (const THTMLPicture* picture = PictureOf(Cell.Grid, Cell.Col, Cell.Row))
            return {picture->Width(), picture->Height(), false};
        return {};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing&) const override
    {
        return {PrintSize(Cell, 0, 0)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        const THTMLPicture* picture = PictureOf(Cell.Grid, Cell.Col, Cell.Row);
        return picture != nullptr ? rtl::TPoint{picture->Width(), picture->Height()} : rtl::TPoint{0, 0};
    }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const THTMLPicture* picture = PictureOf(P.Grid, P.Col, P.Row);
        if (picture == nullptr || picture->Empty()) return true;
        picture->Draw(P.Canvas, rtl::Bounds(P.G.Left, P.G.Top, picture->Width(), picture->Height()));
        return true;
    }

private:
    static const THTMLPicture* PictureOf(TExtStringGrid& Grid, int Col, int Row)
    {
        const auto* container = dynamic_cast<const TPictureContainer*>(Grid.PictureContainer());
        return container != nullptr ? container->FindPicture(Grid.GetCellEx(Col, Row)) : nullptr;
    }
};

}  // namespace

const TCellGraphicKind& PictureGraphicKind()
{
    static const TPictureKind kind;
    return kind;
}

const TCellGraphicKind& FilePictureGraphicKind()
{
    static const TFilePictureKind kind;
    return kind;
}

const TCellGraphicKind& DataPictureGraphicKind()
{
    static const TDataPictureKind kind;
    return kind;
}

}  // namespace grid
