// Image cells: a bitmap, an icon, an image of the grid's image list (by index or by the cell's number) and a row or column of image-list images.
#include "grid/core/GridLists.h"
#include "grid/core/graphickinds/CellGraphicKind.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Graphic.h"
#include "platform/gfx/ImageList.h"
#include "platform/gfx/Picture.h"

namespace grid {

namespace {

const gfx::TGraphic* GraphicOf(const rtl::TObject* o)
{
    if (const auto* g = dynamic_cast<const gfx::TGraphic*>(o)) return g;
    if (const auto* p = dynamic_cast<const gfx::TPicture*>(o)) return p->Graphic();
    return nullptr;
}

rtl::TPoint ObjectSize(const rtl::TObject* o)
{
    if (const auto* g = dynamic_cast<const gfx::TGraphic*>(o)) return {g->Width(), g->Height()};
    if (const auto* p = dynamic_cast<const gfx::TPicture*>(o)) return {p->Width(), p->Height()};
    return {0, 0};
}

// Sized to contents, an image beside the text adds its width and one above or under it
// its height; a cell without text takes the whole image.
rtl::TPoint BesideText(rtl::TPoint image, const TCellContentSizing& Sizing)
{
    return {Sizing.Beside || !Sizing.WithText ? image.X : 0, Sizing.Over || !Sizing.WithText ? image.Y : 0};
}

// ctBitmap: the graphic (or picture) in CellBitmap, drawn without the colour of its
// bottom-left pixel when CellTransparent.
class TBitmapKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const rtl::TPoint s = ObjectSize(Cell.Graphic.CellBitmap());
        return {s.X, s.Y, true};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing& Sizing) const override
    {
        return {BesideText(ObjectSize(Cell.Graphic.CellBitmap()), Sizing)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        return ObjectSize(Cell.Graphic.CellBitmap());
    }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const gfx::TGraphic* graphic = GraphicOf(P.Graphic.CellBitmap());
        if (graphic == nullptr) return true;
        const auto* bitmap = dynamic_cast<const gfx::TBitmap*>(graphic);
        if (P.Graphic.CellTransparent() && bitmap != nullptr)
            DrawTransparentBitmap(P.Canvas, P.G.Left, P.G.Top, *bitmap);
        else
            P.Canvas.Draw(P.G.Left, P.G.Top, *graphic);
        return true;
    }
};

// ctIcon: the icon in CellIcon. Sized to contents it always asks for its height.
class TIconKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const rtl::TPoint s = ObjectSize(Cell.Graphic.CellIcon());
        return {s.X, s.Y, true};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing& Sizing) const override
    {
        const rtl::TPoint s = ObjectSize(Cell.Graphic.CellIcon());
        return {{Sizing.Beside || !Sizing.WithText ? s.X : 0, s.Y}};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        return ObjectSize(Cell.Graphic.CellIcon());
    }

    bool Draw(TCellGraphicPainter& P) const override
    {
        if (P.Graphic.CellIcon() != nullptr) P.Canvas.Draw(P.G.Left, P.G.Top, *P.Graphic.CellIcon());
        return true;
    }
};

// One image of the cell's image list, the size of the list's images; nothing without a list.
class TListImageKind : public TCellGraphicKind {
public:
    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing& Sizing) const override
    {
        const gfx::TImageList* list = Cell.Grid.GetCellImageList(Cell.Col, Cell.Row);
        if (list == nullptr) return {};
        return {BesideText({list->Width(), list->Height()}, Sizing)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override
    {
        const gfx::TImageList* list = Cell.Grid.GetCellImageList(Cell.Col, Cell.Row);
        return list != nullptr ? rtl::TPoint{list->Width(), list->Height()} : rtl::TPoint{0, 0};
    }

protected:
    static TCellGraphicMeasure MeasureImage(const TCellGraphicCell& Cell, bool TextShown)
    {
        TCellGraphicMeasure m;
        if (const gfx::TImageList* list = Cell.Grid.GetCellImageList(Cell.Col, Cell.Row))
            m = {list->Width(), list->Height(), true};
        m.TextShown = TextShown;
        return m;
    }
};

// ctImageList: the image CellIndex, beside the cell's text.
class TImageListKind : public TListImageKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override { return MeasureImage(Cell, true); }

    bool Draw(TCellGraphicPainter& P) const override
    {
        if (const gfx::TImageList* list = P.Grid.GetCellImageList(P.Col, P.Row))
            list->Draw(P.Canvas, P.G.Left, P.G.Top, P.Graphic.CellIndex());
        return true;
    }
};

// ctDataImage: the image whose index is the cell's number, in place of the text; an empty
// text, one that is no number or an index outside the list shows none.
class TDataImageKind : public TListImageKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override { return MeasureImage(Cell, false); }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const gfx::TImageList* list = P.Grid.GetCellImageList(P.Col, P.Row);
        if (list == nullptr) return true;
        int index = 0;
        if (P.Grid.GetCellEx(P.Col, P.Row).empty() || !P.CellInt(index)) return true;
        if (index >= 0 && index < list->Count()) list->Draw(P.Canvas, P.G.Left, P.G.Top, index);
        return true;
    }
};

// ctImages: the images whose indexes CellBitmap lists, side by side when CellBoolean, else
// stacked.
class TMultiImageKind : public TCellGraphicKind {
public:
    TCellGraphicMeasure Measure(const TCellGraphicCell& Cell) const override
    {
        const rtl::TPoint s = Size(Cell);
        return {s.X, s.Y, true};
    }

    TCellContentSize ContentSize(const TCellGraphicCell& Cell, const TCellContentSizing&) const override
    {
        return {Size(Cell)};
    }

    rtl::TPoint PrintSize(const TCellGraphicCell& Cell, int, int) const override { return Size(Cell); }

    bool Draw(TCellGraphicPainter& P) const override
    {
        const gfx::TImageList* list = P.Grid.GetCellImageList(P.Col, P.Row);
        if (list == nullptr) return true;
        const auto* indexes = dynamic_cast<const TIntList*>(P.Graphic.CellBitmap());
        if (indexes == nullptr) return true;
        int x = P.G.Left;
        int y = P.G.Top;
        for (int index : indexes->Values()) {
            list->Draw(P.Canvas, x, y, index);
            if (P.Graphic.CellBoolean()) x += list->Width();
            else y += list->Height();
        }
        return true;
    }

private:
    static rtl::TPoint Size(const TCellGraphicCell& Cell)
    {
        const gfx::TImageList* list = Cell.Grid.GetCellImageList(Cell.Col, Cell.Row);
        if (list == nullptr) return {0, 0};
        const auto* indexes = dynamic_cast<const TIntList*>(Cell.Graphic.CellBitmap());
        const int n = indexes != nullptr ? indexes->Count() : 0;
        if (Cell.Graphic.CellBoolean()) return {n * list->Width(), list->Height()};
        return {list->Width(), n * list->Height()};
    }
};

}  // namespace

const TCellGraphicKind& BitmapGraphicKind()
{
    static const TBitmapKind kind;
    return kind;
}

const TCellGraphicKind& IconGraphicKind()
{
    static const TIconKind kind;
    return kind;
}

const TCellGraphicKind& ImageListGraphicKind()
{
    static const TImageListKind kind;
    return kind;
}

const TCellGraphicKind& DataImageGraphicKind()
{
    static const TDataImageKind kind;
    return kind;
}

const TCellGraphicKind& MultiImageGraphicKind()
{
    static const TMultiImageKind kind;
    return kind;
}

}  // namespace grid
