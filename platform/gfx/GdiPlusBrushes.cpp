// GDI+ stand-in: hatch brushes (8 x 8 patterns) and texture brushes (tiled pictures) as cairo patterns.
#include <algorithm>
#include <cmath>

#include "platform/gfx/GdiPlusImpl.h"

namespace gfx {

namespace {

// One row per byte, the leftmost pixel in the high bit; a set bit takes the fore colour.
const std::uint8_t HatchBits[HatchStyleTotal][8] = {
    {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // Horizontal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // Vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // ForwardDiagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // BackwardDiagonal
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // Cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // DiagonalCross
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // 05Percent
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // 10Percent
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // 20Percent
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},  // 25Percent
    {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11},  // 30Percent
    {0xAA, 0x55, 0xAA, 0x51, 0xAA, 0x55, 0xAA, 0x15},  // 40Percent
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 50Percent
    {0xAA, 0x77, 0xAA, 0xDD, 0xAA, 0x77, 0xAA, 0xDD},  // 60Percent
    {0xEE, 0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD},  // 70Percent
    {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xFF},  // 75Percent
    {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},  // 80Percent
    {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF},  // 90Percent
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},  // LightDownwardDiagonal
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},  // LightUpwardDiagonal
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99},  // DarkDownwardDiagonal
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99},  // DarkUpwardDiagonal
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // WideDownwardDiagonal
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // WideUpwardDiagonal
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // LightVertical
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // LightHorizontal
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},  // NarrowVertical
    {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},  // NarrowHorizontal
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},  // DarkVertical
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // DarkHorizontal
    {0x00, 0x00, 0x88, 0x44, 0x22, 0x11, 0x00, 0x00},  // DashedDownwardDiagonal
    {0x00, 0x00, 0x11, 0x22, 0x44, 0x88, 0x00, 0x00},  // DashedUpwardDiagonal
    {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00},  // DashedHorizontal
    {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08},  // DashedVertical
    {0x80, 0x10, 0x02, 0x20, 0x01, 0x08, 0x40, 0x04},  // SmallConfetti
    {0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D},  // LargeConfetti
    {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18},  // ZigZag
    {0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03},  // Wave
    {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81},  // DiagonalBrick
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},  // HorizontalBrick
    {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51},  // Weave
    {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0},  // Plaid
    {0x00, 0x10, 0x08, 0x10, 0x00, 0x01, 0x80, 0x01},  // Divot
    {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00},  // DottedGrid
    {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00},  // DottedDiamond
    {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01},  // Shingle
    {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99},  // Trellis
    {0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8},  // Sphere
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // SmallGrid
    {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},  // SmallCheckerBoard
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},  // LargeCheckerBoard
    {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82, 0x01},  // OutlinedDiamond
    {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00},  // SolidDiamond
};

// Converts a straight ARGB value to premultiplied form, which cairo's ARGB32 surfaces expect.
// Alpha is kept, and each colour channel is scaled by alpha/255, rounded to the nearest value by
// the +127. Example: 0x80FF0000 gives a = 128 and red = (255*128+127)/255 = 128, so the result is
// 0x80800000. An opaque colour comes back unchanged, and alpha 0 gives 0.
std::uint32_t Premultiplied(ARGB c)
{
    const std::uint32_t a = c >> 24;
    auto channel = [a](std::uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (channel((c >> 16) & 0xFF) << 16) | (channel((c >> 8) & 0xFF) << 8) | channel(c & 0xFF);
}

// Consumes the caller's surface reference. The pattern holds its own reference, so the surface
// lives until the pattern is destroyed, and callers must not touch the surface after this call.
cairo_pattern_t* PatternOf(cairo_surface_t* surface, cairo_extend_t extend, cairo_filter_t filter)
{
    cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
    cairo_surface_destroy(surface);
    cairo_pattern_set_extend(p, extend);
    cairo_pattern_set_filter(p, filter);
    return p;
}

// Shared by every texture constructor. It rounds the source rectangle to whole pixels, checks it,
// and copies that part of the bitmap into a tightly packed w*h buffer. It then passes the buffer
// through AdjustPixels with the given attributes, which may be null, to get the pixels the brush
// keeps.
GpStatus NewTexture(GpImage* image, const GpImageAttributes* attributes, GpWrapMode wrap, REAL x, REAL y, REAL width,
                    REAL height, GpTexture** texture)
{
    if (!image || !texture) return InvalidParameter;
    // The range test relies on the wrap enumerators running contiguously from Tile to Clamp.
    if (wrap < WrapModeTile || wrap > WrapModeClamp) return InvalidParameter;
    // Each value is rounded on its own with lround, so halves go away from zero. Example: x = 1.6
    // and width = 3.4 give left = 2 and w = 3, not a right edge of 5.
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
    const TBitmap& bitmap = image->Bitmap;
    // An empty bitmap is reported as WrongState before any rectangle check. This is the result
    // GdipCreateTexture gets for a zero-size image.
    if (bitmap.Empty()) return WrongState;
    // The rectangle must lie wholly inside the bitmap. Example: with a 10-pixel-wide bitmap, left
    // 8 and w 3 reach column 11, which is past the width of 10, so the call fails.
    if (w <= 0 || h <= 0 || left < 0 || top < 0 || left + w > bitmap.Width() || top + h > bitmap.Height())
        return InvalidParameter;
    // The buffer has no row padding, so pixel (col, row) sits at row*w + col. TileSurface reads it
    // with the same layout.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* from = bitmap.ScanLine(top + row) + left;
        std::copy(from, from + w, pixels.begin() + static_cast<std::ptrdiff_t>(row) * w);
    }
    // The caller owns the new brush and releases it with GdipDeleteBrush.
    auto* b = new GpBrush;
    b->Type = BrushTypeTextureFill;
    b->Wrap = wrap;
    b->TextureWidth = w;
    b->TextureHeight = h;
    // The stored pixels are the adjusted ones, and TextureWidth and TextureHeight describe their
    // packed layout.
    b->Texture = gdip::AdjustPixels(attributes, ColorAdjustTypeBrush, pixels.data(), pixels.size());
    *texture = b;
    return Ok;
}

// Shared by the translate, scale and rotate calls. It rejects non-texture brushes and unknown
// orders, then folds op into TextureTransform: prepend makes op apply before the existing
// transform, append makes it apply after.
GpStatus TransformTexture(GpTexture* brush, const cairo_matrix_t& op, GpMatrixOrder order)
{
    if (!brush || brush->Type != BrushTypeTextureFill) return InvalidParameter;
    if (order != MatrixOrderPrepend && order != MatrixOrderAppend) return InvalidParameter;
    gdip::CombineMatrix(brush->TextureTransform, op, order);
    return Ok;
}

// Null-safe type test. The hatch getters use it, so passing any other kind of brush gives
// InvalidParameter.
bool IsHatch(const GpBrush* brush) { return brush && brush->Type == BrushTypeHatchFill; }

}  // namespace

namespace gdip {

// Builds one repeat tile as an ARGB32 image surface. For the flip modes the tile is doubled along
// that axis and the second half is mirrored, so plain REPEAT of the surface gives the flipped
// tiling. Clamp and Tile keep the source size.
cairo_surface_t* TileSurface(const std::uint32_t* pixels, int width, int height, GpWrapMode wrap)
{
    const bool flipX = wrap == WrapModeTileFlipX || wrap == WrapModeTileFlipXY;
    const bool flipY = wrap == WrapModeTileFlipY || wrap == WrapModeTileFlipXY;
    const int w = flipX ? 2 * width : width, h = flipY ? 2 * height : height;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo requires a flush before writing image data directly and mark_dirty afterwards, which
    // happens below.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // The surface stride can be larger than w*4, so surface rows are addressed by stride while
    // source rows are addressed by width.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // Rows at or beyond height are read back in mirror order, from 2h-1-y.
        const int sy = y < height ? y : 2 * height - 1 - y;
        for (int x = 0; x < w; ++x) {
            // Example: with width 3 and flipX, x = 3, 4, 5 map to sx = 2, 1, 0, so the columns
            // read 0 1 2 2 1 0.
            const int sx = x < width ? x : 2 * width - 1 - x;
            row[x] = pixels[static_cast<std::size_t>(sy) * width + sx];
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// Expands the 8x8 bit pattern of the brush's style. Bit 0x80>>x of row y picks the fore colour,
// otherwise the back colour. Example: for row 0xAA, x = 0 tests 0x80 and gets fore, and x = 1
// tests 0x40 and gets back. The colours are premultiplied because they are written straight into
// the surface. Nearest filtering keeps the pixel edges sharp.
void SetHatchSource(cairo_t* cr, const GpBrush& brush)
{
    const GpHatchStyle style = brush.Hatch;
    std::uint32_t pixels[64];
    const std::uint32_t fore = Premultiplied(brush.Color), back = Premultiplied(brush.Color2);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = (HatchBits[style][y] & (0x80 >> x)) ? fore : back;
    cairo_pattern_t* p = PatternOf(TileSurface(pixels, 8, 8, WrapModeTile), CAIRO_EXTEND_REPEAT, CAIRO_FILTER_NEAREST);
    // The pattern stays on the device's pixel grid whatever the world transform.
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    // A pattern matrix maps user space to pattern space. Setting it to the CTM therefore makes
    // pattern coordinates equal device coordinates, including the canvas origin offset.
    cairo_pattern_set_matrix(p, &ctm);
    cairo_set_source(cr, p);
    // cairo_set_source took its own reference, so dropping ours leaves the pattern alive in the
    // context.
    cairo_pattern_destroy(p);
}

// Unlike hatches, the texture follows user space, so it moves with the world transform. Clamp uses
// EXTEND_NONE, so the area outside the single tile stays unpainted. Every other mode repeats, and
// the flip modes get their mirroring from the doubled surface.
void SetTextureSource(cairo_t* cr, const GpBrush& brush)
{
    cairo_pattern_t* p = PatternOf(TileSurface(brush.Texture.data(), brush.TextureWidth, brush.TextureHeight, brush.Wrap),
                                   brush.Wrap == WrapModeClamp ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT,
                                   CAIRO_FILTER_GOOD);
    cairo_matrix_t toTexture = brush.TextureTransform;
    // TextureTransform maps texture space to world space, while a pattern matrix must map world
    // space to texture space, hence the inverse. A singular transform, such as a scale of 0,
    // cannot be inverted, and the pattern then keeps the identity.
    if (cairo_matrix_invert(&toTexture) == CAIRO_STATUS_SUCCESS) cairo_pattern_set_matrix(p, &toTexture);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

}  // namespace gdip

GpStatus GdipCreateHatchBrush(GpHatchStyle style, ARGB foreColor, ARGB backColor, GpHatch** brush)
{
    // The style range check protects the HatchBits lookup that SetHatchSource does later. The
    // colours are stored straight and premultiplied only when the brush is drawn.
    if (!brush || style < HatchStyleMin || style > HatchStyleMax) return InvalidParameter;
    auto* b = new GpBrush;
    b->Type = BrushTypeHatchFill;
    b->Hatch = style;
    b->Color = foreColor;
    b->Color2 = backColor;
    *brush = b;
    return Ok;
}

// Each hatch getter fails on a null output or a brush that is not a hatch, and leaves the output
// untouched in that case.
GpStatus GdipGetHatchStyle(GpHatch* brush, GpHatchStyle* style)
{
    if (!IsHatch(brush) || !style) return InvalidParameter;
    *style = brush->Hatch;
    return Ok;
}

GpStatus GdipGetHatchForegroundColor(GpHatch* brush, ARGB* color)
{
    if (!IsHatch(brush) || !color) return InvalidParameter;
    *color = brush->Color;
    return Ok;
}

GpStatus GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* color)
{
    if (!IsHatch(brush) || !color) return InvalidParameter;
    *color = brush->Color2;
    return Ok;
}

GpStatus GdipCreateTexture(GpImage* image, GpWrapMode wrap, GpTexture** texture)
{
    // This null check is needed here because the bitmap size is read before NewTexture can do its
    // own check.
    if (!image) return InvalidParameter;
    return NewTexture(image, nullptr, wrap, 0, 0, REAL(image->Bitmap.Width()), REAL(image->Bitmap.Height()), texture);
}

GpStatus GdipCreateTexture2(GpImage* image, GpWrapMode wrap, REAL x, REAL y, REAL width, REAL height, GpTexture** texture)
{
    return NewTexture(image, nullptr, wrap, x, y, width, height, texture);
}

GpStatus GdipCreateTexture2I(GpImage* image, GpWrapMode wrap, int x, int y, int width, int height, GpTexture** texture)
{
    // The integer values convert exactly, so the rounding in NewTexture leaves them unchanged.
    return NewTexture(image, nullptr, wrap, REAL(x), REAL(y), REAL(width), REAL(height), texture);
}

// The texture takes the attributes' wrap mode when they set one.
GpStatus GdipCreateTextureIA(GpImage* image, const GpImageAttributes* attributes, REAL x, REAL y, REAL width,
                             REAL height, GpTexture** texture)
{
    // Null attributes, or attributes without a wrap mode, fall back to Tile.
    const GpWrapMode wrap = attributes && attributes->HasWrap ? attributes->Wrap : WrapModeTile;
    return NewTexture(image, attributes, wrap, x, y, width, height, texture);
}

GpStatus GdipCreateTextureIAI(GpImage* image, const GpImageAttributes* attributes, int x, int y, int width,
                              int height, GpTexture** texture)
{
    return GdipCreateTextureIA(image, attributes, REAL(x), REAL(y), REAL(width), REAL(height), texture);
}

// Builds a new image from the brush's adjusted pixels, not from the source image. The stride is
// width*4 because the stored vector is packed. A local copy of the pixels is passed, never the
// brush's own vector.
GpStatus GdipGetTextureImage(GpTexture* brush, GpImage** image)
{
    if (!brush || !image || brush->Type != BrushTypeTextureFill) return InvalidParameter;
    std::vector<std::uint32_t> copy = brush->Texture;
    return GdipCreateBitmapFromScan0(brush->TextureWidth, brush->TextureHeight, brush->TextureWidth * 4,
                                     PixelFormat32bppPARGB, reinterpret_cast<std::uint8_t*>(copy.data()), image);
}

GpStatus GdipSetTextureWrapMode(GpTexture* brush, GpWrapMode wrap)
{
    // Accepts the same range as NewTexture. The surface is rebuilt by TileSurface on every draw,
    // so the new mode applies from the next fill.
    if (!brush || brush->Type != BrushTypeTextureFill || wrap < WrapModeTile || wrap > WrapModeClamp)
        return InvalidParameter;
    brush->Wrap = wrap;
    return Ok;
}

GpStatus GdipGetTextureWrapMode(GpTexture* brush, GpWrapMode* wrap)
{
    if (!brush || !wrap || brush->Type != BrushTypeTextureFill) return InvalidParameter;
    *wrap = brush->Wrap;
    return Ok;
}

GpStatus GdipResetTextureTransform(GpTexture* brush)
{
    if (!brush || brush->Type != BrushTypeTextureFill) return InvalidParameter;
    // Clears every transform combined so far, including scales and rotations.
    cairo_matrix_init_identity(&brush->TextureTransform);
    return Ok;
}

GpStatus GdipTranslateTextureTransform(GpTexture* brush, REAL dx, REAL dy, GpMatrixOrder order)
{
    cairo_matrix_t op;
    cairo_matrix_init_translate(&op, dx, dy);
    // Example: translating by (5, 0) with prepend moves the texture 5 units along its own
    // already-transformed x axis. With append it moves 5 world units.
    return TransformTexture(brush, op, order);
}

GpStatus GdipScaleTextureTransform(GpTexture* brush, REAL sx, REAL sy, GpMatrixOrder order)
{
    cairo_matrix_t op;
    cairo_matrix_init_scale(&op, sx, sy);
    return TransformTexture(brush, op, order);
}

GpStatus GdipRotateTextureTransform(GpTexture* brush, REAL angle, GpMatrixOrder order)
{
    cairo_matrix_t op;
    // The angle is in degrees and positive values turn clockwise on screen. Example: 90 becomes
    // π/2.
    cairo_matrix_init_rotate(&op, angle * M_PI / 180.0);
    return TransformTexture(brush, op, order);
}

}  // namespace gfx
