// GDI+ stand-in: regions of rectangles and paths, and clipping a graphics object to them.
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GdiPlusImpl.h"

namespace gfx {

namespace {

// How a shape's pixels combine with the region so far, as an operator on alpha masks.
cairo_operator_t OperatorFor(GpCombineMode mode)
{
    // The shape mask is the source and the region so far is the destination. IN keeps only their
    // overlap, DEST_OUT removes the shape from the region, and OUT keeps the shape where the
    // region is not.
    switch (mode) {
    case CombineModeReplace: return CAIRO_OPERATOR_SOURCE;
    case CombineModeIntersect: return CAIRO_OPERATOR_IN;
    case CombineModeUnion: return CAIRO_OPERATOR_OVER;
    case CombineModeXor: return CAIRO_OPERATOR_XOR;
    case CombineModeExclude: return CAIRO_OPERATOR_DEST_OUT;
    case CombineModeComplement: return CAIRO_OPERATOR_OUT;
    }
    // Reached only for modes that Combine has already rejected.
    return CAIRO_OPERATOR_SOURCE;
}

bool ValidMode(GpCombineMode mode) { return mode >= CombineModeReplace && mode <= CombineModeComplement; }

// The shape's pixels, rasterised as the drawing functions fill (no anti-aliasing).
cairo_surface_t* ShapeMask(const GpRegion::Op& op, const cairo_matrix_t& base, int width, int height)
{
    cairo_matrix_t m;
    // Applies the shape's own matrix first and then base. A nested region applies its own ops'
    // matrices before this combined one.
    cairo_matrix_multiply(&m, &op.M, &base);
    if (op.Shape == GpRegion::Region) return gdip::RegionMask(*op.Sub, m, width, height);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(mask);
    // Without anti-aliasing every mask pixel is either clear or full, matching how the fills cover
    // pixels.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_matrix(cr, &m);
    switch (op.Shape) {
    case GpRegion::Infinite: cairo_paint(cr); break;
    case GpRegion::Rect:
        cairo_rectangle(cr, op.Box.X, op.Box.Y, op.Box.Width, op.Box.Height);
        cairo_fill(cr);
        break;
    case GpRegion::Path:
        gdip::ReplayPath(cr, op.Outline);
        cairo_fill(cr);
        break;
    // An Empty shape paints nothing, leaving the zero-initialised mask blank.
    default: break;
    }
    cairo_destroy(cr);
    return mask;
}

GpStatus Combine(GpRegion* region, GpRegion::Op op)
{
    if (!region || !ValidMode(op.Mode)) return InvalidParameter;
    // Replace would overwrite everything before it, so the earlier ops are dropped instead of
    // kept.
    if (op.Mode == CombineModeReplace) region->Ops.clear();
    region->Ops.push_back(std::move(op));
    return Ok;
}

GpRegion::Op RectOp(const GpRectF& rect, GpCombineMode mode)
{
    GpRegion::Op op;
    op.Mode = mode;
    op.Shape = GpRegion::Rect;
    op.Box = rect;
    return op;
}

// The graphics' world transform and canvas origin: world coordinates to surface pixels.
cairo_matrix_t WorldToSurface(const GpGraphics* g)
{
    // Applies the world transform first and then shifts by the canvas origin. Example: with a
    // scale of 2 and origin (10,5), world (3,4) maps to (6,8) and then to (16,13).
    cairo_matrix_t m = g->Transform;
    const rtl::TPoint o = g->Canvas ? g->Canvas->Origin() : rtl::TPoint{};
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, o.X, o.Y);
    cairo_matrix_t r;
    cairo_matrix_multiply(&r, &m, &shift);
    return r;
}

// The current clip as a region in surface coordinates (infinite without a clip).
GpRegion CurrentClip(const GpGraphics* g)
{
    // Returns a copy, so combining never alters the shared region another graphics state may hold.
    if (g->ClipShape) return *g->ClipShape;
    GpRegion clip;
    if (!g->HasClip) return clip;
    // Starts from empty and unions each pixel rectangle. A clip flagged as present but holding no
    // rectangles stays empty.
    clip.Ops.front().Shape = GpRegion::Empty;
    for (const rtl::TRect& r : g->Clip.Rects())
        clip.Ops.push_back(RectOp({REAL(r.Left), REAL(r.Top), REAL(r.Width()), REAL(r.Height())}, CombineModeUnion));
    return clip;
}

GpStatus CombineClip(GpGraphics* graphics, GpRegion::Op op)
{
    if (!graphics) return InvalidParameter;
    GpRegion clip = CurrentClip(graphics);
    // The current world transform is fixed into the shape now, so later transform changes do not
    // move this clip.
    op.M = WorldToSurface(graphics);
    const GpStatus status = Combine(&clip, std::move(op));
    // An invalid mode leaves the graphics' clip untouched.
    if (status != Ok) return status;
    // From here ClipShape alone describes the clip, so the rectangle form is cleared.
    graphics->HasClip = false;
    graphics->Clip.Clear();
    graphics->ClipShape = std::make_shared<const GpRegion>(std::move(clip));
    return Ok;
}

}  // namespace

namespace gdip {

// The mask starts fully clear, and each op's mask is composited onto it in order. The first op is
// normally Replace, which copies its shape outright. Example: a replaced rect followed by an
// excluded rect leaves the first rect minus the second.
cairo_surface_t* RegionMask(const GpRegion& region, const cairo_matrix_t& base, int width, int height)
{
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(mask);
    for (const GpRegion::Op& op : region.Ops) {
        cairo_surface_t* shape = ShapeMask(op, base, width, height);
        cairo_set_operator(cr, OperatorFor(op.Mode));
        // Both masks share the same size and pixel space, so the shape is placed at 0,0.
        cairo_set_source_surface(cr, shape, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(shape);
    }
    cairo_destroy(cr);
    return mask;
}

}  // namespace gdip

GpStatus GdipCreateRegion(GpRegion** region)
{
    // A new region holds one Infinite Replace op, so it covers everything.
    if (!region) return InvalidParameter;
    *region = new GpRegion;
    return Ok;
}

GpStatus GdipCreateRegionRect(const GpRectF* rect, GpRegion** region)
{
    // The single infinite op is then replaced by the rectangle.
    if (!rect || !region) return InvalidParameter;
    *region = new GpRegion;
    (*region)->Ops.front() = RectOp(*rect, CombineModeReplace);
    return Ok;
}

GpStatus GdipCreateRegionRectI(const GpRect* rect, GpRegion** region)
{
    if (!rect) return InvalidParameter;
    const GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
    return GdipCreateRegionRect(&r, region);
}

GpStatus GdipCreateRegionPath(const GpPath* path, GpRegion** region)
{
    if (!path || !region) return InvalidParameter;
    *region = new GpRegion;
    // The path is copied, so later edits to it do not change the region.
    GpRegion::Op& op = (*region)->Ops.front();
    op.Shape = GpRegion::Path;
    op.Outline = *path;
    return Ok;
}

GpStatus GdipCloneRegion(const GpRegion* region, GpRegion** clone)
{
    if (!region || !clone) return InvalidParameter;
    *clone = new GpRegion(*region);
    return Ok;
}

GpStatus GdipDeleteRegion(GpRegion* region)
{
    if (!region) return InvalidParameter;
    delete region;
    return Ok;
}

GpStatus GdipCombineRegionRect(GpRegion* region, const GpRectF* rect, GpCombineMode mode)
{
    if (!rect) return InvalidParameter;
    return Combine(region, RectOp(*rect, mode));
}

GpStatus GdipCombineRegionPath(GpRegion* region, const GpPath* path, GpCombineMode mode)
{
    if (!path) return InvalidParameter;
    GpRegion::Op op;
    op.Mode = mode;
    op.Shape = GpRegion::Path;
    op.Outline = *path;
    return Combine(region, std::move(op));
}

GpStatus GdipCombineRegionRegion(GpRegion* region, const GpRegion* other, GpCombineMode mode)
{
    if (!other) return InvalidParameter;
    GpRegion::Op op;
    op.Mode = mode;
    op.Shape = GpRegion::Region;
    // Keeps a snapshot of the other region; later changes to it are not seen.
    op.Sub = std::make_shared<const GpRegion>(*other);
    return Combine(region, std::move(op));
}

GpStatus GdipSetClipRegion(GpGraphics* graphics, const GpRegion* region, GpCombineMode mode)
{
    // A null graphics is rejected inside CombineClip.
    if (!region) return InvalidParameter;
    GpRegion::Op op;
    op.Mode = mode;
    op.Shape = GpRegion::Region;
    op.Sub = std::make_shared<const GpRegion>(*region);
    return CombineClip(graphics, std::move(op));
}

GpStatus GdipSetClipPath(GpGraphics* graphics, const GpPath* path, GpCombineMode mode)
{
    if (!path) return InvalidParameter;
    GpRegion::Op op;
    op.Mode = mode;
    op.Shape = GpRegion::Path;
    op.Outline = *path;
    return CombineClip(graphics, std::move(op));
}

}  // namespace gfx
