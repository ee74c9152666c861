// GDI+ stand-in: start-up, graphics objects, brushes, pens, paths, filling and drawing.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/CanvasImpl.h"
#include "platform/gfx/GdiPlusImpl.h"

namespace gfx {

namespace {

// Counts startups not yet matched by a shutdown. The value after each increment becomes that
// call's token. Being atomic, concurrent startups never lose a count.
std::atomic<int> StartCount{0};

// Builds image-format GUIDs that share every field except the first.
constexpr GUID Fmt(std::uint32_t d1) { return GUID{d1, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}}; }

// Degrees to radians. Example: 180 gives π.
double Rad(double degrees) { return degrees * M_PI / 180.0; }

}  // namespace

const GUID ImageFormatUndefined = Fmt(0xb96b3ca9);
const GUID ImageFormatMemoryBMP = Fmt(0xb96b3caa);
const GUID ImageFormatBMP = Fmt(0xb96b3cab);
const GUID ImageFormatEMF = Fmt(0xb96b3cac);
const GUID ImageFormatWMF = Fmt(0xb96b3cad);
const GUID ImageFormatJPEG = Fmt(0xb96b3cae);
const GUID ImageFormatPNG = Fmt(0xb96b3caf);
const GUID ImageFormatGIF = Fmt(0xb96b3cb0);
const GUID ImageFormatTIFF = Fmt(0xb96b3cb1);
const GUID ImageFormatEXIF = Fmt(0xb96b3cb2);
const GUID ImageFormatIcon = Fmt(0xb96b3cb5);
const GUID FrameDimensionTime = {0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};
const GUID FrameDimensionPage = {0x7462dc86, 0x6180, 0x4c7e, {0x8e, 0x3f, 0xee, 0x73, 0x33, 0xa7, 0xa4, 0x83}};

// Resolves the colour through ColorToRGB, then packs red, green and blue into ARGB with full
// alpha. Example: components (255, 0, 0) give 0xFFFF0000.
ARGB ColorToArgb(std::int32_t color)
{
    const TColor rgb = ColorToRGB(color);
    return 0xFF000000u | (std::uint32_t(GetRValue(rgb)) << 16) | (std::uint32_t(GetGValue(rgb)) << 8) | GetBValue(rgb);
}

// --- start-up and memory ---

GpStatus GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output)
{
    if (!token || !input) return InvalidParameter;
    // Only version 1 is accepted.
    if (input->GdiplusVersion != 1) return UnsupportedGdiplusVersion;
    // Because the count is incremented first, tokens start at 1 and are never 0. GdiplusShutdown
    // relies on this to treat 0 as "no token".
    const int n = ++StartCount;
    *token = static_cast<std::uintptr_t>(n);
    if (output) *output = GdiplusStartupOutput{};
    return Ok;
}

void GdiplusShutdown(std::uintptr_t token)
{
    if (token == 0) return;
    // Any nonzero token lowers the count once, and never below zero.
    if (StartCount > 0) --StartCount;
}

bool GdiplusStarted() { return StartCount > 0; }

// Returns null before startup and after the last shutdown. A zero size is raised to 1, so a
// successful call still gets a real block to free.
void* GdipAlloc(std::size_t size) { return GdiplusStarted() ? std::malloc(size ? size : 1) : nullptr; }
void GdipFree(void* ptr) { std::free(ptr); }

// --- drawing context ---

namespace gdip {

// Opens a cairo context for one drawing call, or returns null when there is no graphics, canvas or
// surface; callers then return Ok without drawing. Both clips are applied in device pixels before
// any transform, and each cairo_clip intersects with the clip before it. The group is pushed after
// the clips. Next the canvas origin and then the world transform are applied, so a world point
// goes through Transform first and is then offset by the origin. Antialiasing is on only for
// AntiAlias and HighQuality.
cairo_t* Begin(GpGraphics* g)
{
    if (!g || !g->Canvas || !g->Canvas->Surface()) return nullptr;
    TCanvas& c = *g->Canvas;
    cairo_t* cr = cairo_create(c.Surface());
    if (c.HasClip()) {
        const TRegion clip = c.ClipRegion();
        // All the rectangles form one path, so the clip is their union.
        for (const rtl::TRect& r : clip.Rects()) cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
        cairo_clip(cr);
    }
    if (g->HasClip) {
        for (const rtl::TRect& r : g->Clip.Rects()) cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
        cairo_clip(cr);
    }
    // A shaped clip: the drawing goes to a group that End lays through the clip's mask.
    if (g->ClipShape) cairo_push_group(cr);
    cairo_translate(cr, c.Origin().X, c.Origin().Y);
    cairo_transform(cr, &g->Transform);
    const bool smooth = g->Smoothing == SmoothingModeAntiAlias || g->Smoothing == SmoothingModeHighQuality;
    cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    return cr;
}

// Must follow a Begin that returned cr for the same g; a non-null cr implies g is non-null. For a
// shaped clip, the identity matrix makes the mask at (0, 0) line up with the surface pixels. The
// group becomes the source and is painted through a mask of ClipShape built at the target's size.
// Last, the context is destroyed and the canvas is told it changed.
void End(GpGraphics* g, cairo_t* cr)
{
    if (!cr) return;
    if (g->ClipShape) {
        cairo_identity_matrix(cr);
        cairo_pop_group_to_source(cr);
        cairo_surface_t* target = cairo_get_target(cr);
        const cairo_matrix_t identity{1, 0, 0, 1, 0, 0};
        cairo_surface_t* mask = RegionMask(*g->ClipShape, identity, cairo_image_surface_get_width(target),
                                           cairo_image_surface_get_height(target));
        cairo_mask_surface(cr, mask, 0, 0);
        cairo_surface_destroy(mask);
    }
    cairo_destroy(cr);
    g->Canvas->Changed();
}

void SetSourceArgb(cairo_t* cr, ARGB c)
{
    // Cairo takes straight, non-premultiplied channels in the 0..1 range. Example: 0x80FF0000
    // gives red 1 and alpha about 0.502.
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, (c >> 24) / 255.0);
}

// Hatch and texture brushes build their own patterns. Every type other than the linear gradient is
// painted as the solid Color. A gradient runs from (X1, Y1) to (X2, Y2) in user space. Without a
// preset blend it has two stops, Color at 0 and Color2 at 1; with one, it uses the blend pairs in
// stored order. Clamp pads, Tile repeats, and every other wrap mode reflects.
void SetSource(cairo_t* cr, const GpBrush& b)
{
    if (b.Type == BrushTypeHatchFill) {
        SetHatchSource(cr, b);
        return;
    }
    if (b.Type == BrushTypeTextureFill) {
        SetTextureSource(cr, b);
        return;
    }
    if (b.Type != BrushTypeLinearGradient) {
        SetSourceArgb(cr, b.Color);
        return;
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(b.X1, b.Y1, b.X2, b.Y2);
    auto stop = [p](double at, ARGB c) {
        cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                          (c >> 24) / 255.0);
    };
    if (b.Blend.empty()) {
        stop(0, b.Color);
        stop(1, b.Color2);
    } else {
        for (const auto& [at, c] : b.Blend) stop(at, c);
    }
    cairo_pattern_set_extend(p, b.Wrap == WrapModeClamp ? CAIRO_EXTEND_PAD
                                : b.Wrap == WrapModeTile ? CAIRO_EXTEND_REPEAT
                                                         : CAIRO_EXTEND_REFLECT);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void ReplayPath(cairo_t* cr, const GpPath& path)
{
    // Clears any path left on the context so that only this path's elements are filled or stroked.
    cairo_new_path(cr);
    for (const GpPathElement& e : path.Elements) {
        switch (e.Type) {
        case GpPathElement::Move: cairo_move_to(cr, e.X[0], e.Y[0]); break;
        case GpPathElement::Line: cairo_line_to(cr, e.X[0], e.Y[0]); break;
        case GpPathElement::Curve: cairo_curve_to(cr, e.X[0], e.Y[0], e.X[1], e.Y[1], e.X[2], e.Y[2]); break;
        case GpPathElement::Close: cairo_close_path(cr); break;
        }
    }
    // The fill rule is set on the context, so it matters for a fill and has no effect on a stroke.
    cairo_set_fill_rule(cr, path.Fill == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
}

}  // namespace gdip

// --- graphics ---

GpStatus GdipCreateFromHDC(TCanvas* hdc, GpGraphics** graphics)
{
    if (!hdc || !graphics) return InvalidParameter;
    auto* g = new GpGraphics;
    g->Canvas = hdc;
    // Every drawing call combines this matrix in Begin, so a new graphics starts with world
    // coordinates equal to canvas coordinates.
    cairo_matrix_init_identity(&g->Transform);
    *graphics = g;
    return Ok;
}

GpStatus GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics)
{
    if (!image || !graphics) return InvalidParameter;
    if (image->Bitmap.Empty()) return WrongState;
    // Drawing through the new graphics goes into the bitmap's own canvas, and an empty bitmap is
    // refused with WrongState.
    return GdipCreateFromHDC(&image->Bitmap.Canvas(), graphics);
}

GpStatus GdipDeleteGraphics(GpGraphics* graphics)
{
    if (!graphics) return InvalidParameter;
    delete graphics;
    return Ok;
}

// Only validates. Each drawing call already finishes its work in End.
GpStatus GdipFlush(GpGraphics* graphics, int) { return graphics ? Ok : InvalidParameter; }

GpStatus GdipGraphicsClear(GpGraphics* graphics, ARGB color)
{
    if (!graphics) return InvalidParameter;
    cairo_t* cr = gdip::Begin(graphics);
    if (!cr) return Ok;
    // SOURCE replaces pixels, alpha included, instead of blending. A translucent colour therefore
    // leaves translucent pixels. The clips set in Begin still limit the area.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    gdip::SetSourceArgb(cr, color);
    cairo_paint(cr);
    gdip::End(graphics, cr);
    return Ok;
}

// Generates a Set/Get pair for a plain field of the graphics object, with only null checks and no
// range validation.
#define GDIP_SETGET(Name, Type, Field)                                   \
    GpStatus GdipSet##Name(GpGraphics* graphics, Type value)             \
    {                                                                    \
        if (!graphics) return InvalidParameter;                          \
        graphics->Field = value;                                         \
        return Ok;                                                       \
    }                                                                    \
    GpStatus GdipGet##Name(GpGraphics* graphics, Type* value)            \
    {                                                                    \
        if (!graphics || !value) return InvalidParameter;                \
        *value = graphics->Field;                                        \
        return Ok;                                                       \
    }
GDIP_SETGET(SmoothingMode, GpSmoothingMode, Smoothing)
GDIP_SETGET(InterpolationMode, GpInterpolationMode, Interpolation)
GDIP_SETGET(TextRenderingHint, GpTextRenderingHint, TextHint)
#undef GDIP_SETGET

namespace {

// order 0 prepends (the new operation applies first), 1 appends.
void Combine(GpGraphics* g, const cairo_matrix_t& op, int order)
{
    // Any order value other than 1 is treated as prepend.
    gdip::CombineMatrix(g->Transform, op, order == 1 ? MatrixOrderAppend : MatrixOrderPrepend);
}

}  // namespace

GpStatus GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, int order)
{
    if (!graphics) return InvalidParameter;
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, dx, dy);
    // Example: with order 0, translating by (10, 0) after a 2x scale moves drawing 20 device
    // units. With order 1 it moves 10.
    Combine(graphics, m, order);
    return Ok;
}

GpStatus GdipScaleWorldTransform(GpGraphics* graphics, REAL sx, REAL sy, int order)
{
    if (!graphics) return InvalidParameter;
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, sx, sy);
    Combine(graphics, m, order);
    return Ok;
}

GpStatus GdipRotateWorldTransform(GpGraphics* graphics, REAL angle, int order)
{
    if (!graphics) return InvalidParameter;
    cairo_matrix_t m;
    // Degrees, clockwise on screen.
    cairo_matrix_init_rotate(&m, Rad(angle));
    Combine(graphics, m, order);
    return Ok;
}

GpStatus GdipResetWorldTransform(GpGraphics* graphics)
{
    if (!graphics) return InvalidParameter;
    cairo_matrix_init_identity(&graphics->Transform);
    return Ok;
}

// The world rectangle is turned into the bounding box of its four transformed corners, so under a
// rotation the clip becomes the enclosing axis-aligned box. Example: (0, 0, 10, 5) rotated 90°
// maps its corners to (0, 0), (0, 10), (-5, 0) and (-5, 10), giving left -5, top 0, right 0,
// bottom 10. When a shaped clip exists, the unrounded world rectangle is handed to
// GdipSetClipRegion instead.
GpStatus GdipSetClipRect(GpGraphics* graphics, REAL x, REAL y, REAL width, REAL height, GpCombineMode mode)
{
    if (!graphics) return InvalidParameter;
    // World rectangle to surface pixels (bounding box of the transformed corners).
    double xs[4] = {x, x + width, x, x + width}, ys[4] = {y, y, y + height, y + height};
    double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
    for (int i = 0; i < 4; ++i) {
        cairo_matrix_transform_point(&graphics->Transform, &xs[i], &ys[i]);
        l = std::min(l, xs[i]);
        t = std::min(t, ys[i]);
        r = std::max(r, xs[i]);
        b = std::max(b, ys[i]);
    }
    if (graphics->ClipShape) {
        const GpRectF box{x, y, width, height};
        GpRegion shape;
        shape.Ops.front().Shape = GpRegion::Rect;
        shape.Ops.front().Box = box;
        return GdipSetClipRegion(graphics, &shape, mode);
    }
    const rtl::TPoint o = graphics->Canvas ? graphics->Canvas->Origin() : rtl::TPoint{};
    // The edges are rounded to whole pixels and offset by the canvas origin. Begin applies this
    // clip before the origin translation, so it is stored in surface pixels.
    const rtl::TRect rect{static_cast<int>(std::lround(l)) + o.X, static_cast<int>(std::lround(t)) + o.Y,
                          static_cast<int>(std::lround(r)) + o.X, static_cast<int>(std::lround(b)) + o.Y};
    // A very large finite rectangle, ±2^28, stands for "no clip yet". This gives Union, Exclude,
    // Xor and Complement something to act on. Example: Exclude with no earlier clip leaves
    // everything except rect.
    TRegion all(rtl::TRect{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28});
    TRegion current = graphics->HasClip ? graphics->Clip : all;
    switch (mode) {
    case CombineModeReplace: current = TRegion(rect); break;
    case CombineModeIntersect: current.Intersect(rect); break;
    case CombineModeUnion: current.Union(rect); break;
    case CombineModeExclude: current.Subtract(rect); break;
    // Xor keeps the union minus the overlap.
    case CombineModeXor: {
        TRegion both = current;
        both.Intersect(rect);
        current.Union(rect);
        current.Subtract(both);
        break;
    }
    // Complement keeps the part of rect that lies outside the current clip.
    case CombineModeComplement: {
        TRegion r(rect);
        r.Subtract(current);
        current = r;
        break;
    }
    }
    graphics->Clip = current;
    // Once any mode has been applied, the stored region counts as a clip until GdipResetClip.
    graphics->HasClip = true;
    return Ok;
}

GpStatus GdipSetClipRectI(GpGraphics* graphics, int x, int y, int width, int height, GpCombineMode mode)
{
    return GdipSetClipRect(graphics, REAL(x), REAL(y), REAL(width), REAL(height), mode);
}

GpStatus GdipResetClip(GpGraphics* graphics)
{
    if (!graphics) return InvalidParameter;
    // Drops both the rectangle clip and the shaped clip.
    graphics->HasClip = false;
    graphics->Clip.Clear();
    graphics->ClipShape.reset();
    return Ok;
}

GpStatus GdipGetDC(GpGraphics* graphics, TCanvas** hdc)
{
    if (!graphics || !hdc) return InvalidParameter;
    *hdc = graphics->Canvas;
    return Ok;
}

GpStatus GdipReleaseDC(GpGraphics* graphics, TCanvas* hdc)
{
    // Only checks that the canvas is the one GdipGetDC handed out.
    if (!graphics || hdc != graphics->Canvas) return InvalidParameter;
    return Ok;
}

GpStatus GdipSetCompositingQuality(GpGraphics* graphics, GpCompositingQuality quality)
{
    // The range test relies on the enumerators running contiguously from Default to AssumeLinear.
    if (!graphics || quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear) return InvalidParameter;
    graphics->Compositing = quality;
    return Ok;
}

GpStatus GdipGetCompositingQuality(GpGraphics* graphics, GpCompositingQuality* quality)
{
    if (!graphics || !quality) return InvalidParameter;
    *quality = graphics->Compositing;
    return Ok;
}

// --- brushes and pens ---

GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill** brush)
{
    if (!brush) return InvalidParameter;
    // Only Color is set. SetSource paints any type that is not a hatch, texture or linear gradient
    // as solid Color.
    auto* b = new GpBrush;
    b->Color = color;
    *brush = b;
    return Ok;
}

// The wrap mode is stored unchecked. SetSource reflects any mode that is neither Clamp nor Tile.
GpStatus GdipCreateLineBrush(const GpPointF* p1, const GpPointF* p2, ARGB c1, ARGB c2, GpWrapMode wrap, GpLineGradient** brush)
{
    if (!p1 || !p2 || !brush) return InvalidParameter;
    auto* b = new GpBrush;
    b->Type = BrushTypeLinearGradient;
    b->X1 = p1->X;
    b->Y1 = p1->Y;
    b->X2 = p2->X;
    b->Y2 = p2->Y;
    b->Color = c1;
    b->Color2 = c2;
    b->Wrap = wrap;
    *brush = b;
    return Ok;
}

GpStatus GdipCreateLineBrushI(const GpPoint* p1, const GpPoint* p2, ARGB c1, ARGB c2, GpWrapMode wrap, GpLineGradient** brush)
{
    if (!p1 || !p2) return InvalidParameter;
    const GpPointF a{REAL(p1->X), REAL(p1->Y)}, b{REAL(p2->X), REAL(p2->Y)};
    return GdipCreateLineBrush(&a, &b, c1, c2, wrap, brush);
}

GpStatus GdipCreateLineBrushFromRectWithAngle(const GpRectF* rect, ARGB c1, ARGB c2, REAL angle, bool, GpWrapMode wrap,
                                              GpLineGradient** brush)
{
    if (!rect || !brush) return InvalidParameter;
    // The gradient runs along the angle (degrees, clockwise from the x axis) across the
    // rectangle, from the corner where it starts to the opposite one.
    const double a = Rad(angle), dx = std::cos(a), dy = std::sin(a);
    const double cx = rect->X + rect->Width / 2.0, cy = rect->Y + rect->Height / 2.0;
    // Half the rectangle's extent along the direction, so the two ends just span the rectangle.
    const double half = (std::abs(dx) * rect->Width + std::abs(dy) * rect->Height) / 2.0;
    const GpPointF p1{REAL(cx - dx * half), REAL(cy - dy * half)}, p2{REAL(cx + dx * half), REAL(cy + dy * half)};
    return GdipCreateLineBrush(&p1, &p2, c1, c2, wrap, brush);
}

GpStatus GdipCreateLineBrushFromRectWithAngleI(const GpRect* rect, ARGB c1, ARGB c2, REAL angle, bool scalable,
                                               GpWrapMode wrap, GpLineGradient** brush)
{
    if (!rect) return InvalidParameter;
    const GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
    return GdipCreateLineBrushFromRectWithAngle(&r, c1, c2, angle, scalable, wrap, brush);
}

GpStatus GdipCreateLineBrushFromRect(const GpRectF* rect, ARGB c1, ARGB c2, GpLinearGradientMode mode, GpWrapMode wrap,
                                     GpLineGradient** brush)
{
    if (!rect) return InvalidParameter;
    // The mode is used directly as an index into this table, so the modes must be 0..3 in table
    // order.
    const REAL angles[] = {0, 90, 45, 135};
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal) return InvalidParameter;
    return GdipCreateLineBrushFromRectWithAngle(rect, c1, c2, angles[mode], false, wrap, brush);
}

GpStatus GdipCreateLineBrushFromRectI(const GpRect* rect, ARGB c1, ARGB c2, GpLinearGradientMode mode, GpWrapMode wrap,
                                      GpLineGradient** brush)
{
    if (!rect) return InvalidParameter;
    const GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
    return GdipCreateLineBrushFromRect(&r, c1, c2, mode, wrap, brush);
}

GpStatus GdipSetLinePresetBlend(GpLineGradient* brush, const ARGB* colors, const REAL* positions, int count)
{
    // Fewer than two stops is rejected.
    if (!brush || !colors || !positions || count < 2 || brush->Type != BrushTypeLinearGradient) return InvalidParameter;
    brush->Blend.clear();
    // Earlier stops are replaced. Positions are kept in the given order, unsorted and unchecked,
    // and become cairo stops in that order.
    for (int i = 0; i < count; ++i) brush->Blend.emplace_back(positions[i], colors[i]);
    return Ok;
}

// Gamma correction has no effect.
GpStatus GdipSetLineGammaCorrection(GpLineGradient* brush, bool) { return brush ? Ok : InvalidParameter; }

GpStatus GdipGetBrushType(GpBrush* brush, GpBrushType* type)
{
    if (!brush || !type) return InvalidParameter;
    *type = brush->Type;
    return Ok;
}

GpStatus GdipDeleteBrush(GpBrush* brush)
{
    if (!brush) return InvalidParameter;
    delete brush;
    return Ok;
}

GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit, GpPen** pen)
{
    // A zero width is allowed; StrokeWith draws it as 1. The unit is ignored.
    if (!pen || width < 0) return InvalidParameter;
    auto* p = new GpPen;
    p->Color = color;
    p->Width = width;
    *pen = p;
    return Ok;
}

GpStatus GdipSetPenDashStyle(GpPen* pen, GpDashStyle style)
{
    if (!pen) return InvalidParameter;
    pen->Dash = style;
    return Ok;
}

GpStatus GdipGetPenDashStyle(GpPen* pen, GpDashStyle* style)
{
    if (!pen || !style) return InvalidParameter;
    *style = pen->Dash;
    return Ok;
}

GpStatus GdipDeletePen(GpPen* pen)
{
    if (!pen) return InvalidParameter;
    delete pen;
    return Ok;
}

GpStatus GdipCreatePen2(const GpBrush* brush, REAL width, GpUnit unit, GpPen** pen)
{
    if (!brush) return InvalidParameter;
    // The pen's colour is the brush's Color field, whatever the brush type.
    const GpStatus status = GdipCreatePen1(brush->Color, width, unit, pen);
    // A copy of the brush is kept as a shared immutable fill, so the caller may delete its own
    // brush afterwards.
    if (status == Ok) (*pen)->Fill = std::make_shared<const GpBrush>(*brush);
    return status;
}

// Always returns a new brush owned by the caller: a copy of the fill, or a solid brush of the
// pen's colour.
GpStatus GdipGetPenBrushFill(GpPen* pen, GpBrush** brush)
{
    if (!pen || !brush) return InvalidParameter;
    if (pen->Fill) {
        *brush = new GpBrush(*pen->Fill);
        return Ok;
    }
    return GdipCreateSolidFill(pen->Color, brush);
}

GpStatus GdipSetPenBrushFill(GpPen* pen, const GpBrush* brush)
{
    if (!pen || !brush) return InvalidParameter;
    pen->Color = brush->Color;
    pen->Fill = std::make_shared<const GpBrush>(*brush);
    return Ok;
}

GpStatus GdipGetPenFillType(GpPen* pen, GpPenType* type)
{
    if (!pen || !type) return InvalidParameter;
    *type = pen->Fill ? static_cast<GpPenType>(pen->Fill->Type) : PenTypeSolidColor;
    return Ok;
}

GpStatus GdipSetPenEndCap(GpPen* pen, GpLineCap cap)
{
    if (!pen) return InvalidParameter;
    pen->EndCap = cap;
    return Ok;
}

// --- filling and drawing ---

namespace {

// Begin, build the path in world coordinates, set the source, fill (which consumes the path), then
// End. The source is set after Begin because a hatch reads the finished CTM. The builders leave
// the CTM unchanged.
template <typename BuildPath>
GpStatus FillWith(GpGraphics* g, const GpBrush* brush, BuildPath build)
{
    if (!g || !brush) return InvalidParameter;
    cairo_t* cr = gdip::Begin(g);
    if (!cr) return Ok;
    build(cr);
    gdip::SetSource(cr, *brush);
    cairo_fill(cr);
    gdip::End(g, cr);
    return Ok;
}

// Width is raised to at least 1 user unit, and since it is in user space it scales with the world
// transform. Dash lengths are multiples of the width. Example: width 2 with Dash gives {6, 2}.
// Solid and any other styles draw unbroken. The six-entry buffer holds the longest pattern.
template <typename BuildPath>
GpStatus StrokeWith(GpGraphics* g, const GpPen* pen, BuildPath build)
{
    if (!g || !pen) return InvalidParameter;
    cairo_t* cr = gdip::Begin(g);
    if (!cr) return Ok;
    build(cr);
    const double w = std::max<double>(pen->Width, 1.0);
    cairo_set_line_width(cr, w);
    static const double dash[] = {3, 1}, dot[] = {1, 1}, dashDot[] = {3, 1, 1, 1}, dashDotDot[] = {3, 1, 1, 1, 1, 1};
    auto set = [&](const double* d, int n) {
        double scaled[6];
        for (int i = 0; i < n; ++i) scaled[i] = d[i] * w;
        cairo_set_dash(cr, scaled, n, 0);
    };
    switch (pen->Dash) {
    case DashStyleDash: set(dash, 2); break;
    case DashStyleDot: set(dot, 2); break;
    case DashStyleDashDot: set(dashDot, 4); break;
    case DashStyleDashDotDot: set(dashDotDot, 6); break;
    default: break;
    }
    // Anchor caps are drawn as flat ends.
    cairo_set_line_cap(cr, pen->EndCap == LineCapSquare ? CAIRO_LINE_CAP_SQUARE
                           : pen->EndCap == LineCapRound ? CAIRO_LINE_CAP_ROUND
                                                         : CAIRO_LINE_CAP_BUTT);
    // A pen with a brush fill strokes with that brush's pattern, and otherwise with its plain
    // colour.
    if (pen->Fill) gdip::SetSource(cr, *pen->Fill);
    else gdip::SetSourceArgb(cr, pen->Color);
    cairo_stroke(cr);
    gdip::End(g, cr);
    return Ok;
}

// A unit circle is drawn under a translate and scale, then the state is restored. Only the path
// keeps the elliptical shape, so the line width set later is not stretched. A non-positive size
// adds nothing. The new sub-path prevents a line from any earlier point.
void EllipsePath(cairo_t* cr, double x, double y, double w, double h)
{
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// When connect is true, cairo draws a line from the current point to the arc's start. A negative
// sweep uses arc_negative to run counter-clockwise. Example: start 0 with sweep 90 runs from (x+w,
// y+h/2) to (x+w/2, y+h).
void ArcPath(cairo_t* cr, double x, double y, double w, double h, double start, double sweep, bool connect)
{
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    if (!connect) {
        cairo_new_sub_path(cr);
    }
    // Angles run clockwise on the screen (y down), as cairo's do.
    if (sweep >= 0) cairo_arc(cr, 0, 0, 1, Rad(start), Rad(start + sweep));
    else cairo_arc_negative(cr, 0, 0, 1, Rad(start), Rad(start + sweep));
    cairo_restore(cr);
}

}  // namespace

GpStatus GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height)
{
    return FillWith(graphics, brush, [&](cairo_t* cr) { cairo_rectangle(cr, x, y, width, height); });
}

GpStatus GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, int x, int y, int width, int height)
{
    return GdipFillRectangle(graphics, brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

GpStatus GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height)
{
    return FillWith(graphics, brush, [&](cairo_t* cr) { EllipsePath(cr, x, y, width, height); });
}

GpStatus GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, int x, int y, int width, int height)
{
    return GdipFillEllipse(graphics, brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

GpStatus GdipFillPolygon(GpGraphics* graphics, GpBrush* brush, const GpPointF* points, int count, GpFillMode mode)
{
    // Fewer than three points cannot enclose an area.
    if (!points || count < 3) return InvalidParameter;
    return FillWith(graphics, brush, [&](cairo_t* cr) {
        cairo_move_to(cr, points[0].X, points[0].Y);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].X, points[i].Y);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, mode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    });
}

GpStatus GdipFillPolygonI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, int count, GpFillMode mode)
{
    if (!points || count < 3) return InvalidParameter;
    std::vector<GpPointF> f(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) f[i] = {REAL(points[i].X), REAL(points[i].Y)};
    return GdipFillPolygon(graphics, brush, f.data(), count, mode);
}

GpStatus GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path)
{
    if (!path) return InvalidParameter;
    return FillWith(graphics, brush, [&](cairo_t* cr) { gdip::ReplayPath(cr, *path); });
}

GpStatus GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    return StrokeWith(graphics, pen, [&](cairo_t* cr) {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
    });
}

GpStatus GdipDrawRectangle(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height)
{
    return StrokeWith(graphics, pen, [&](cairo_t* cr) { cairo_rectangle(cr, x, y, width, height); });
}

GpStatus GdipDrawEllipse(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height)
{
    return StrokeWith(graphics, pen, [&](cairo_t* cr) { EllipsePath(cr, x, y, width, height); });
}

GpStatus GdipDrawEllipseI(GpGraphics* graphics, GpPen* pen, int x, int y, int width, int height)
{
    return GdipDrawEllipse(graphics, pen, REAL(x), REAL(y), REAL(width), REAL(height));
}

GpStatus GdipDrawBezier(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3,
                        REAL x4, REAL y4)
{
    return StrokeWith(graphics, pen, [&](cairo_t* cr) {
        cairo_move_to(cr, x1, y1);
        cairo_curve_to(cr, x2, y2, x3, y3, x4, y4);
    });
}

GpStatus GdipDrawBeziers(GpGraphics* graphics, GpPen* pen, const GpPointF* points, int count)
{
    // Takes one start point plus three points per curve, so count must be 1+3k. Example: 7 points
    // give 2 curves.
    if (!points || count < 4 || (count - 1) % 3 != 0) return InvalidParameter;
    return StrokeWith(graphics, pen, [&](cairo_t* cr) {
        cairo_move_to(cr, points[0].X, points[0].Y);
        for (int i = 1; i + 2 < count; i += 3)
            cairo_curve_to(cr, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, points[i + 2].X, points[i + 2].Y);
    });
}

GpStatus GdipDrawArc(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    return StrokeWith(graphics, pen, [&](cairo_t* cr) { ArcPath(cr, x, y, width, height, startAngle, sweepAngle, false); });
}

GpStatus GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path)
{
    if (!path) return InvalidParameter;
    return StrokeWith(graphics, pen, [&](cairo_t* cr) { gdip::ReplayPath(cr, *path); });
}

// --- paths ---

namespace {

// Continues the open figure with a line to (x, y), or starts a new figure there.
void Join(GpPath* p, double x, double y)
{
    // The point goes into X[0] and Y[0]. FigureOpen decides whether the next point extends the
    // figure.
    p->Elements.push_back({p->FigureOpen ? GpPathElement::Line : GpPathElement::Move, {x, 0, 0}, {y, 0, 0}});
    p->FigureOpen = true;
}

// Elliptic arc as Bezier curves (clockwise angles in degrees), joined to the open figure.
void AddArc(GpPath* p, double x, double y, double w, double h, double start, double sweep)
{
    const double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90.0)));
    const double step = Rad(sweep) / pieces;
    double a = Rad(start);
    Join(p, cx + rx * std::cos(a), cy + ry * std::sin(a));
    for (int i = 0; i < pieces; ++i) {
        const double b = a + step, k = 4.0 / 3.0 * std::tan(step / 4);
        GpPathElement e{GpPathElement::Curve, {}, {}};
        e.X[0] = cx + rx * (std::cos(a) - k * std::sin(a));
        e.Y[0] = cy + ry * (std::sin(a) + k * std::cos(a));
        e.X[1] = cx + rx * (std::cos(b) + k * std::sin(b));
        e.Y[1] = cy + ry * (std::sin(b) - k * std::cos(b));
        e.X[2] = cx + rx * std::cos(b);
        e.Y[2] = cy + ry * std::sin(b);
        p->Elements.push_back(e);
        a = b;
    }
}

void CloseFigure(GpPath* p)
{
    // With no open figure nothing is added, so repeated closes add no duplicate Close elements.
    if (!p->FigureOpen) return;
    p->Elements.push_back({GpPathElement::Close, {}, {}});
    p->FigureOpen = false;
}

}  // namespace

GpStatus GdipCreatePath(GpFillMode mode, GpPath** path)
{
    if (!path) return InvalidParameter;
    *path = new GpPath;
    (*path)->Fill = mode;
    return Ok;
}

GpStatus GdipDeletePath(GpPath* path)
{
    if (!path) return InvalidParameter;
    delete path;
    return Ok;
}

GpStatus GdipResetPath(GpPath* path)
{
    if (!path) return InvalidParameter;
    path->Elements.clear();
    path->FigureOpen = false;
    return Ok;
}

GpStatus GdipClosePathFigure(GpPath* path)
{
    if (!path) return InvalidParameter;
    CloseFigure(path);
    return Ok;
}

GpStatus GdipStartPathFigure(GpPath* path)
{
    if (!path) return InvalidParameter;
    // Only clears the flag, so the next point starts with a Move and the previous figure stays
    // unclosed.
    path->FigureOpen = false;
    return Ok;
}

GpStatus GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2)
{
    if (!path) return InvalidParameter;
    Join(path, x1, y1);
    // The end point is always a Line, even when the start point began a new figure.
    path->Elements.push_back({GpPathElement::Line, {x2, 0, 0}, {y2, 0, 0}});
    return Ok;
}

GpStatus GdipAddPathLine2I(GpPath* path, const GpPoint* points, int count)
{
    // A single point adds just a Move or a Line.
    if (!path || !points || count < 1) return InvalidParameter;
    Join(path, points[0].X, points[0].Y);
    for (int i = 1; i < count; ++i) path->Elements.push_back({GpPathElement::Line, {double(points[i].X), 0, 0}, {double(points[i].Y), 0, 0}});
    return Ok;
}

GpStatus GdipAddPathArc(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    if (!path || width <= 0 || height <= 0) return InvalidParameter;
    AddArc(path, x, y, width, height, startAngle, sweepAngle);
    return Ok;
}

GpStatus GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4)
{
    if (!path) return InvalidParameter;
    Join(path, x1, y1);
    path->Elements.push_back({GpPathElement::Curve, {x2, x3, x4}, {y2, y3, y4}});
    return Ok;
}

GpStatus GdipAddPathRectangle(GpPath* path, REAL x, REAL y, REAL width, REAL height)
{
    if (!path) return InvalidParameter;
    // Forces a new figure so the rectangle never joins earlier geometry. The four corners are
    // traced in order and closed. A negative size traces the corners in reverse.
    path->FigureOpen = false;
    Join(path, x, y);
    path->Elements.push_back({GpPathElement::Line, {x + width, 0, 0}, {y, 0, 0}});
    path->Elements.push_back({GpPathElement::Line, {x + width, 0, 0}, {y + height, 0, 0}});
    path->Elements.push_back({GpPathElement::Line, {x, 0, 0}, {y + height, 0, 0}});
    CloseFigure(path);
    return Ok;
}

GpStatus GdipAddPathRectangleI(GpPath* path, int x, int y, int width, int height)
{
    return GdipAddPathRectangle(path, REAL(x), REAL(y), REAL(width), REAL(height));
}

GpStatus GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height)
{
    if (!path) return InvalidParameter;
    path->FigureOpen = false;
    // A full 360° arc becomes four curves, and the figure is closed.
    AddArc(path, x, y, width, height, 0, 360);
    CloseFigure(path);
    return Ok;
}

GpStatus GdipAddPathPie(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    if (!path) return InvalidParameter;
    path->FigureOpen = false;
    // The figure starts at the centre, Join in AddArc adds the line to the arc's start, and
    // closing returns to the centre.
    Join(path, x + width / 2, y + height / 2);
    AddArc(path, x, y, width, height, startAngle, sweepAngle);
    CloseFigure(path);
    return Ok;
}

GpStatus GdipAddPathPolygon(GpPath* path, const GpPointF* points, int count)
{
    if (!path || !points || count < 3) return InvalidParameter;
    // Forces a new closed figure whose first point is a Move.
    path->FigureOpen = false;
    Join(path, points[0].X, points[0].Y);
    for (int i = 1; i < count; ++i) path->Elements.push_back({GpPathElement::Line, {points[i].X, 0, 0}, {points[i].Y, 0, 0}});
    CloseFigure(path);
    return Ok;
}

GpStatus GdipAddPathPolygonI(GpPath* path, const GpPoint* points, int count)
{
    if (!points || count < 3) return InvalidParameter;
    std::vector<GpPointF> f(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) f[i] = {REAL(points[i].X), REAL(points[i].Y)};
    return GdipAddPathPolygon(path, f.data(), count);
}

// Takes the minimum and maximum over every stored point. Bézier control points are included, so a
// curve's box can be larger than the curve. Close adds no point. An empty path gives {0, 0, 0, 0}.
// The matrix and pen are ignored.
GpStatus GdipGetPathWorldBounds(GpPath* path, GpRectF* bounds, const void*, const GpPen*)
{
    if (!path || !bounds) return InvalidParameter;
    double l = 0, t = 0, r = 0, b = 0;
    bool first = true;
    for (const GpPathElement& e : path->Elements) {
        const int n = e.Type == GpPathElement::Curve ? 3 : e.Type == GpPathElement::Close ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            if (first) {
                l = r = e.X[i];
                t = b = e.Y[i];
                first = false;
            }
            l = std::min(l, e.X[i]);
            r = std::max(r, e.X[i]);
            t = std::min(t, e.Y[i]);
            b = std::max(b, e.Y[i]);
        }
    }
    *bounds = {REAL(l), REAL(t), REAL(r - l), REAL(b - t)};
    return Ok;
}

}  // namespace gfx
