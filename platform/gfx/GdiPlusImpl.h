// Internals of the GDI+ stand-in: the objects behind the flat handles.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GdiPlus.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/Region.h"

namespace gfx {

struct GpImage {
    TBytes Bytes;
    TDecodedImage Decoded;
    GUID Format = ImageFormatUndefined;
    PixelFormat Pixels = PixelFormat32bppARGB;
    unsigned Frame = 0;
    TBitmap Bitmap;  // the active frame, 32 bit premultiplied; also the target of its graphics
};

struct GpGraphics {
    TCanvas* Canvas = nullptr;
    GpCompositingQuality Compositing = CompositingQualityDefault;
    GpSmoothingMode Smoothing = SmoothingModeDefault;
    GpInterpolationMode Interpolation = InterpolationModeDefault;
    GpTextRenderingHint TextHint = TextRenderingHintSystemDefault;
    cairo_matrix_t Transform;
    bool HasClip = false;
    TRegion Clip;  // surface pixels
    // A clip of paths or regions (surface coordinates); it replaces Clip once set, and drawing
    // then goes through a mask made from it.
    std::shared_ptr<const GpRegion> ClipShape;
};

struct GpBrush {
    GpBrushType Type = BrushTypeSolidColor;
    ARGB Color = 0xFF000000u;
    // Linear gradient: from Start to End, colours of the two ends or a preset blend.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ARGB Color2 = 0xFF000000u;
    std::vector<std::pair<double, ARGB>> Blend;
    GpWrapMode Wrap = WrapModeTile;
    // Hatch: the pattern in the fore colour (Color) over the back colour (Color2).
    GpHatchStyle Hatch = HatchStyleHorizontal;
    // Texture: premultiplied pixels of the (cut and adjusted) image, and its transform.
    int TextureWidth = 0;
    int TextureHeight = 0;
    std::vector<std::uint32_t> Texture;
    cairo_matrix_t TextureTransform{1, 0, 0, 1, 0, 0};
};

struct GpPen {
    ARGB Color = 0xFF000000u;
    REAL Width = 1;
    GpDashStyle Dash = DashStyleSolid;
    GpLineCap EndCap = LineCapFlat;
    std::shared_ptr<const GpBrush> Fill;  // strokes with this brush when set
};

struct GpFontFamily {
    std::string Name;
    bool Generic = false;  // shared generic family: never deleted
};

struct GpFont {
    std::string Family;
    REAL Size = 0;
    int Style = 0;
    GpUnit Unit = UnitPoint;
};

struct GpStringFormat {
    int Flags = 0;
    GpStringAlignment Align = StringAlignmentNear;
    GpStringAlignment LineAlign = StringAlignmentNear;
    GpStringTrimming Trimming = StringTrimmingCharacter;
    GpHotkeyPrefix Prefix = HotkeyPrefixNone;
};

struct GpPathElement {
    enum Kind { Move, Line, Curve, Close } Type;
    double X[3];
    double Y[3];
};

struct GpPath {
    GpFillMode Fill = FillModeAlternate;
    std::vector<GpPathElement> Elements;
    bool FigureOpen = false;
};

struct GpMatrix {
    cairo_matrix_t M{1, 0, 0, 1, 0, 0};
};

// A region is its shapes combined in order; each shape carries the matrix that takes it to
// the region's space (the world transform when it became part of a clip).
struct GpRegion {
    enum Kind { Infinite, Empty, Rect, Path, Region };
    struct Op {
        GpCombineMode Mode = CombineModeReplace;
        Kind Shape = Infinite;
        GpRectF Box;
        GpPath Outline;
        std::shared_ptr<const GpRegion> Sub;
        cairo_matrix_t M{1, 0, 0, 1, 0, 0};
    };
    std::vector<Op> Ops{Op{}};
};

// The colour adjustments of one category.
struct GpColorAdjust {
    bool NoOp = false;
    bool HasMatrix = false;
    ColorMatrix Matrix{};
    bool HasGray = false;
    ColorMatrix Gray{};
    GpColorMatrixFlags MatrixFlags = ColorMatrixFlagsDefault;
    bool HasThreshold = false;
    REAL Threshold = 0;
    bool HasGamma = false;
    REAL Gamma = 1;
    bool HasKey = false;
    ARGB KeyLow = 0;
    ARGB KeyHigh = 0;
    bool HasChannel = false;
    GpColorChannelFlags Channel = ColorChannelFlagsC;
    std::string Profile;
    std::vector<ColorMap> Remap;
    bool Any() const
    {
        return NoOp || HasMatrix || HasThreshold || HasGamma || HasKey || HasChannel || !Profile.empty() || !Remap.empty();
    }
};

struct GpImageAttributes {
    GpColorAdjust Adjust[ColorAdjustTypeCount];
    bool HasWrap = false;
    GpWrapMode Wrap = WrapModeClamp;
    ARGB WrapColor = 0;
    bool Clamp = false;
};

namespace gdip {

// A cairo context on the graphics' target with the canvas clip and origin, the graphics'
// clip and world transform; null when there is nothing to draw on. End releases it.
cairo_t* Begin(GpGraphics* g);
void End(GpGraphics* g, cairo_t* cr);
void SetSource(cairo_t* cr, const GpBrush& brush);
void SetSourceArgb(cairo_t* cr, ARGB color);
void ReplayPath(cairo_t* cr, const GpPath& path);
// Combines a prepended (applied first) or appended operation into a matrix.
void CombineMatrix(cairo_matrix_t& target, const cairo_matrix_t& op, GpMatrixOrder order);
// An A8 mask of width x height holding the region's pixels taken through base.
cairo_surface_t* RegionMask(const GpRegion& region, const cairo_matrix_t& base, int width, int height);
// Hatch and texture sources (device-anchored hatch, world-anchored texture).
void SetHatchSource(cairo_t* cr, const GpBrush& brush);
void SetTextureSource(cairo_t* cr, const GpBrush& brush);
// A repeatable surface of premultiplied pixels: the picture, and for the flip modes its
// mirrored copies beside and below it. The caller destroys it.
cairo_surface_t* TileSurface(const std::uint32_t* pixels, int width, int height, GpWrapMode wrap);
// The adjusted copy of premultiplied pixels for one category (itself when nothing applies).
std::vector<std::uint32_t> AdjustPixels(const GpImageAttributes* attributes, GpColorAdjustType type,
                                        const std::uint32_t* pixels, std::size_t count);

}  // namespace gdip

}  // namespace gfx
