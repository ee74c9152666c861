// Object layer over the GDI+ flat interface: wrappers that own one native object and keep the last failing status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/GdiPlus.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Types.h"

namespace gfx {
class TCanvas;
class TFont;
}  // namespace gfx
namespace rtl {
class TStream;
}

namespace grid {

using Status = gfx::GpStatus;
using gfx::ARGB;
using TGPRectF = gfx::GpRectF;
using TGPRect = gfx::GpRect;
using TGPPointF = gfx::GpPointF;
using TGPPoint = gfx::GpPoint;

// The enumerations of the flat interface under the names this layer's callers use.
using FillMode = gfx::GpFillMode;
using Unit_ = gfx::GpUnit;
using HatchStyle = gfx::GpHatchStyle;
using DashStyle = gfx::GpDashStyle;
using WrapMode = gfx::GpWrapMode;
using LinearGradientMode = gfx::GpLinearGradientMode;
using CombineMode = gfx::GpCombineMode;
using MatrixOrder = gfx::GpMatrixOrder;
using ColorMatrixFlags = gfx::GpColorMatrixFlags;
using ColorChannelFlags = gfx::GpColorChannelFlags;
using TextRenderingHint = gfx::GpTextRenderingHint;
using StringAlignment = gfx::GpStringAlignment;
using StringTrimming = gfx::GpStringTrimming;
using HotkeyPrefix = gfx::GpHotkeyPrefix;
using FlushIntention = gfx::GpFlushIntention;
using RotateFlipType = gfx::GpRotateFlipType;
using ColorAdjustType = gfx::GpColorAdjustType;
using PenType = gfx::GpPenType;
using LineCap = gfx::GpLineCap;
using CompositingQuality = gfx::GpCompositingQuality;
using gfx::ColorMap;
using gfx::ColorMatrix;
using gfx::ColorPalette;

// ifUndefined comes first, so it is the value 0 and the one a zero-initialised variable of this
// type holds.
enum TGPImageFormat { ifUndefined, ifMemoryBMP, ifBMP, ifEMF, ifWMF, ifJPEG, ifPNG, ifGIF, ifTIFF, ifEXIF, ifIcon };

// Platform colour → ARGB (alpha 255; system colours resolved). clNone is not special here.
ARGB ToArgbValue(gfx::TColor color);
// Takes left, top, width and height, not right and bottom; for example (10, 20, 30, 40) covers x
// from 10 to 40 and y from 20 to 60.
TGPRectF MakeFloatRect(float x, float y, float width, float height);

// Root of the wrappers. Instances live in memory obtained from GDI+; an allocation that finds
// GDI+ stopped starts it and tries again.
class TGdiplusBase : public rtl::TObject {
public:
    // These are class-level operators, so every subclass that declares none of its own is
    // allocated and freed through this pair.
    static void* operator new(std::size_t size);
    static void operator delete(void* ptr);
    std::string ClassName() const override { return "TGdiplusBase"; }
};

// Wraps a 3×2 affine matrix. Each call that can fail hands back its status and also passes it
// through Record.
class TGPMatrix : public TGdiplusBase {
public:
    TGPMatrix();
    // A point (x, y) maps to (x*m11 + y*m21 + dx, x*m12 + y*m22 + dy). For example, (2, 0, 0, 3,
    // 5, 7) sends (1, 1) to (7, 10).
    TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy);
    // Maps the rectangle's top-left, top-right and bottom-left corners to the three points.
    TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg);
    TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg);
    // Adopts a handle that has already been created, together with the status its creation
    // returned. It makes no new matrix.
    TGPMatrix(gfx::GpMatrix* native, Status status) : nativeMatrix(native), lastResult(status) {}
    ~TGPMatrix() override;
    // The result is a separate wrapper around a copy of the matrix, and the caller frees it.
    TGPMatrix* Clone();
    // m11, m12, m21, m22, dx, dy.
    Status GetElements(float* elements);
    Status SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    // OffsetX and OffsetY read the translation part, that is dx and dy.
    float OffsetX();
    float OffsetY();
    Status Reset();
    // With Prepend the argument's transform is applied to points before the current one; with
    // Append it is applied after. For example, on a matrix that scales by 2, a prepended
    // Translate(10, 0) sends (0, 0) to (20, 0), while an appended one sends it to (10, 0).
    Status Multiply(const TGPMatrix* matrix, MatrixOrder order = gfx::MatrixOrderPrepend);
    Status Translate(float offsetX, float offsetY, MatrixOrder order = gfx::MatrixOrderPrepend);
    Status Scale(float scaleX, float scaleY, MatrixOrder order = gfx::MatrixOrderPrepend);
    // The angle is in degrees. In the usual y-down device space, a positive angle turns clockwise.
    Status Rotate(float angle, MatrixOrder order = gfx::MatrixOrderPrepend);
    // Same as Rotate, except that the turn is about the given point rather than the origin.
    Status RotateAt(float angle, const TGPPointF& center, MatrixOrder order = gfx::MatrixOrderPrepend);
    Status Shear(float shearX, float shearY, MatrixOrder order = gfx::MatrixOrderPrepend);
    // Works only on a matrix for which IsInvertible is true. A singular matrix, such as one scaled
    // by 0, has no inverse.
    Status Invert();
    // Overwrites the count points in place, so the array must hold at least count entries.
    Status TransformPoints(TGPPointF* points, int count = 1);
    Status TransformPoints(TGPPoint* points, int count = 1);
    // Applies only the linear part and ignores dx and dy. With a pure translation of (5, 7), the
    // vector (1, 0) stays (1, 0).
    Status TransformVectors(TGPPointF* points, int count = 1);
    Status TransformVectors(TGPPoint* points, int count = 1);
    bool IsInvertible();
    bool IsIdentity();
    Status GetLastStatus();
    gfx::GpMatrix* Native() const { return nativeMatrix; }
    // The setter only assigns the pointer. It does not release the handle held before.
    void SetNativeMatrix(gfx::GpMatrix* native) { nativeMatrix = native; }
    void SetStatus(Status s) { lastResult = s; }

private:
    // Passes a call's status straight back and keeps it as the last result when the call failed.
    Status Record(Status s);
    gfx::GpMatrix* nativeMatrix = nullptr;
    // Starts as Ok, so a wrapper that has recorded nothing reports success.
    Status lastResult = gfx::Ok;
};

class TGPStringFormat : public TGdiplusBase {
public:
    // formatFlags is a bitwise OR of the StringFormatFlags values. 0 means no flags.
    explicit TGPStringFormat(int formatFlags = 0, int language = 0);
    // Starts from a copy of the settings of the given format.
    explicit TGPStringFormat(const TGPStringFormat* format);
    ~TGPStringFormat() override;
    // SetAlignment places text along a line (near, center or far). SetLineAlignment places it
    // across lines, which is the vertical placement for horizontal text.
    Status SetAlignment(gfx::GpStringAlignment align);
    gfx::GpStringAlignment GetAlignment();
    Status SetLineAlignment(gfx::GpStringAlignment align);
    gfx::GpStringAlignment GetLineAlignment();
    Status SetFormatFlags(int flags);
    int GetFormatFlags();
    Status SetTrimming(gfx::GpStringTrimming trimming);
    gfx::GpStringTrimming GetTrimming();
    Status SetHotkeyPrefix(gfx::GpHotkeyPrefix prefix);
    gfx::GpHotkeyPrefix GetHotkeyPrefix();
    gfx::GpStringFormat* Native() const { return nativeFormat; }
    Status LastError() const { return lastError; }

private:
    // Record works as it does in the other wrappers, and lastError is what LastError reports.
    Status Record(Status s);
    gfx::GpStringFormat* nativeFormat = nullptr;
    Status lastError = gfx::Ok;
};

class TGPBrush : public TGdiplusBase {
public:
    TGPBrush() = default;
    // Adopts an already created handle together with its creation status. The subclasses' empty
    // default constructors exist so that an instance can be filled this way.
    TGPBrush(gfx::GpBrush* native, Status status) : nativeBrush(native), lastResult(status) {}
    ~TGPBrush() override;
    gfx::GpBrush* Native() const { return nativeBrush; }
    // The setter only assigns, so any handle held before is left untouched by it.
    void SetNativeBrush(gfx::GpBrush* native) { nativeBrush = native; }
    void SetStatus(Status s) { lastResult = s; }
    Status LastResult() const { return lastResult; }

protected:
    // This is protected so that the subclasses share one status slot.
    Status Record(Status s);
    gfx::GpBrush* nativeBrush = nullptr;
    Status lastResult = gfx::Ok;
};

class TGPSolidBrush : public TGPBrush {
public:
    TGPSolidBrush() = default;  // empty, for adoption
    explicit TGPSolidBrush(ARGB color);
};

class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush() = default;  // empty, for adoption
    // The default back colour 0xFF000000 has alpha 0xFF and red, green and blue all 0, which is
    // opaque black.
    TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor = 0xFF000000u);
    HatchStyle GetHatchStyle();
    // Both getters return the colour through the reference and give the call's status as the
    // result.
    Status GetForegroundColor(ARGB& color);
    Status GetBackgroundColor(ARGB& color);
};

class TGPImage;
class TGPImageAttributes;

// A picture (or a part of it) repeated over the world from its origin, moved by its own
// transform.
class TGPTextureBrush : public TGPBrush {
public:
    TGPTextureBrush() = default;  // empty, for adoption
    // With WrapModeTile the picture repeats edge to edge in both directions.
    explicit TGPTextureBrush(TGPImage* image, WrapMode wrapMode = gfx::WrapModeTile);
    // The rectangle picks the part of the picture that is repeated, in the picture's own pixel
    // coordinates.
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect);
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRect& dstRect);
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, float dstX, float dstY, float dstWidth, float dstHeight);
    TGPTextureBrush(TGPImage* image, WrapMode wrapMode, int dstX, int dstY, int dstWidth, int dstHeight);
    // These forms take no wrap mode. The attributes recolour the texture when it is given, and are
    // skipped when it is null.
    TGPTextureBrush(TGPImage* image, const TGPRectF& dstRect, const TGPImageAttributes* imageAttributes = nullptr);
    TGPTextureBrush(TGPImage* image, const TGPRect& dstRect, const TGPImageAttributes* imageAttributes = nullptr);
    Status ResetTransform();
    // Orders combine as in TGPMatrix. Prepend moves the texture before its current transform is
    // applied.
    Status TranslateTransform(float dx, float dy, MatrixOrder order = gfx::MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = gfx::MatrixOrderPrepend);
    Status RotateTransform(float angle, MatrixOrder order = gfx::MatrixOrderPrepend);
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode();
    // A new picture of the brush's texture (the caller frees it).
    TGPImage* GetImage();
};

class TGPLinearGradientBrush : public TGPBrush {
public:
    TGPLinearGradientBrush() = default;
    // Colour runs from color1 at p1 to color2 at p2 and repeats beyond them along that line.
    TGPLinearGradientBrush(const TGPPointF& p1, const TGPPointF& p2, ARGB color1, ARGB color2);
    TGPLinearGradientBrush(const TGPPoint& p1, const TGPPoint& p2, ARGB color1, ARGB color2);
    // The mode picks the direction across the rectangle: horizontal, vertical, or one of the two
    // diagonals.
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, gfx::GpLinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, gfx::GpLinearGradientMode mode);
    // The angle is in degrees from the x axis. With isAngleScalable set, the angle is adjusted for
    // the rectangle's aspect ratio.
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, float angle, bool isAngleScalable);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, float angle, bool isAngleScalable);
    Status SetGammaCorrection(bool useGammaCorrection);
    // The colors and positions arrays must each hold count entries. Positions run from 0 at the
    // start to 1 at the end; for example red, white and blue at 0, 0.5 and 1 put white in the
    // middle.
    Status SetInterpolationColors(const ARGB* colors, const float* positions, int count);
};

class TGPPen : public TGdiplusBase {
public:
    // The width is in world units, so a transform on the graphics scales it too.
    TGPPen(ARGB color, float width = 1.0f);
    // Strokes with (a copy of) the brush.
    TGPPen(const TGPBrush* brush, float width = 1.0f);
    ~TGPPen() override;
    // A new brush of the class the pen's fill asks for (the caller frees it); none for a fill
    // type this layer does not know.
    TGPBrush* GetBrush();
    Status SetBrush(const TGPBrush* brush);
    // Tells which fill the pen has (solid, hatch, texture, gradient), which GetBrush follows when
    // picking a class.
    PenType GetPenType();
    // The cap is applied to the end of each open figure the pen strokes.
    Status SetEndCap(LineCap endCap);
    gfx::GpDashStyle GetDashStyle();
    Status SetDashStyle(gfx::GpDashStyle style);
    gfx::GpPen* Native() const { return nativePen; }
    Status LastResult() const { return lastResult; }

private:
    Status Record(Status s);
    gfx::GpPen* nativePen = nullptr;
    Status lastResult = gfx::Ok;
};

// Declares no constructor or setter, so the handle stays null and the status stays Ok.
class TGPFontCollection : public TGdiplusBase {
public:
    gfx::GpFontCollection* Native() const { return nativeFontCollection; }
    Status LastResult() const { return lastResult; }

private:
    gfx::GpFontCollection* nativeFontCollection = nullptr;
    Status lastResult = gfx::Ok;
};

class TGPFontFamily : public TGdiplusBase {
public:
    TGPFontFamily() = default;
    // Adopts an already created family handle with its creation status.
    TGPFontFamily(gfx::GpFontFamily* native, Status status) : nativeFamily(native), lastResult(status) {}
    // Looks the name up in the collection. A null collection means the installed fonts.
    explicit TGPFontFamily(const std::string& name, const TGPFontCollection* collection = nullptr);
    ~TGPFontFamily() override;
    // The shared generic families, created on first request and kept for the program's life.
    static TGPFontFamily* GenericSansSerif();
    static TGPFontFamily* GenericSerif();
    static TGPFontFamily* GenericMonospace();
    // GetFamilyName reports the family's name as the font system stores it.
    std::string GetFamilyName() const;
    gfx::GpFontFamily* Native() const { return nativeFamily; }
    Status GetStatus() const { return lastResult; }

private:
    gfx::GpFontFamily* nativeFamily = nullptr;
    Status lastResult = gfx::Ok;
    bool FShared = false;
};

class TGPFont : public TGdiplusBase {
public:
    TGPFont(gfx::GpFont* native, Status status) : nativeFont(native), lastResult(status) {}
    // style is a bitwise OR of the FontStyle values, for example bold plus italic. emSize is
    // measured in unit, which defaults to points.
    TGPFont(const TGPFontFamily* family, float emSize, int style = gfx::FontStyleRegular, gfx::GpUnit unit = gfx::UnitPoint);
    // By family name: a family that cannot be made falls back to the generic sans serif.
    TGPFont(const std::string& familyName, const TGPFontCollection* collection, float emSize,
            int style = gfx::FontStyleRegular, gfx::GpUnit unit = gfx::UnitPoint);
    ~TGPFont() override;
    // GetSize is in the font's own unit, not necessarily pixels.
    float GetSize() const;
    gfx::GpFont* Native() const { return nativeFont; }
    Status GetStatus() const { return lastResult; }

private:
    gfx::GpFont* nativeFont = nullptr;
    Status lastResult = gfx::Ok;
};

class TGPGraphicsPath : public TGdiplusBase {
public:
    // Alternate fills by the even-odd rule, so a figure inside another is left as a hole. Winding
    // fills it unless the two run in opposite directions.
    explicit TGPGraphicsPath(gfx::GpFillMode fillMode = gfx::FillModeAlternate);
    // Points with their types (PathPointType...), as GetPathPoints and GetPathTypes give them.
    TGPGraphicsPath(const TGPPointF* points, const std::uint8_t* types, int count,
                    gfx::GpFillMode fillMode = gfx::FillModeAlternate);
    ~TGPGraphicsPath() override;
    Status Reset();
    // CloseFigure joins the current figure's last point back to its first. StartFigure begins a
    // new figure and leaves the current one open.
    Status CloseFigure();
    Status StartFigure();
    // With a pen, the bounds are widened to take in the stroke. Without one, they cover the
    // geometry alone.
    Status GetBounds(TGPRectF& bounds, const TGPPen* pen = nullptr);
    Status AddLine(const TGPPointF& p1, const TGPPointF& p2);
    Status AddLine(float x1, float y1, float x2, float y2);
    Status AddLines(const TGPPoint* points, int count);
    Status AddRectangle(const TGPRectF& rect);
    Status AddRectangle(const TGPRect& rect);
    // Angles are in degrees from the x axis. The sweep is measured from startAngle, so a sweep of
    // 90 draws a quarter of the ellipse.
    Status AddArc(const TGPRectF& rect, float startAngle, float sweepAngle);
    Status AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddEllipse(const TGPRectF& rect);
    Status AddEllipse(float x, float y, float width, float height);
    // Like AddArc, but both radii to the ends of the arc are added and the figure is closed.
    Status AddPie(const TGPRectF& rect, float startAngle, float sweepAngle);
    Status AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
    // Closes the figure, joining the last point to the first.
    Status AddPolygon(const TGPPointF* points, int count);
    Status AddPolygon(const TGPPoint* points, int count);
    // p1 and p4 are the end points. p2 and p3 only pull the curve towards them.
    Status AddBezier(const TGPPointF& p1, const TGPPointF& p2, const TGPPointF& p3, const TGPPointF& p4);
    Status AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // A cardinal spline through the points.
    Status AddCurve(const TGPPointF* points, int count);
    Status AddCurve(const TGPPoint* points, int count);
    // A tension of 0 gives straight segments, and larger values round the curve more.
    Status AddCurve(const TGPPoint* points, int count, float tension);
    // The glyph outlines of the text, emSize in world units, from the origin or in the rectangle.
    Status AddString(const std::string& text, int length, const TGPFontFamily* family, int style, float emSize,
                     const TGPPointF& origin, const TGPStringFormat* format);
    Status AddString(const std::string& text, int length, const TGPFontFamily* family, int style, float emSize,
                     const TGPRectF& layoutRect, const TGPStringFormat* format);
    // To copy a path out, call GetPointCount first and size both arrays to that count before
    // GetPathPoints and GetPathTypes.
    int GetPointCount();
    Status GetPathPoints(TGPPointF* points, int count);
    Status GetPathTypes(std::uint8_t* types, int count);
    gfx::GpPath* Native() const { return nativePath; }
    Status LastResult() const { return lastResult; }

private:
    Status Record(Status s);
    gfx::GpPath* nativePath = nullptr;
    Status lastResult = gfx::Ok;
};

class TGPImage : public TGdiplusBase {
public:
    TGPImage(gfx::GpImage* native, Status status) : nativeImage(native), lastResult(status) {}
    // Both forms load the picture from an encoded source. With useEmbeddedColorManagement set,
    // colour data stored in the file is applied.
    explicit TGPImage(const std::string& fileName, bool useEmbeddedColorManagement = false);
    explicit TGPImage(rtl::TStream* stream, bool useEmbeddedColorManagement = false);
    ~TGPImage() override;
    // Width and height are in pixels for bitmaps.
    unsigned GetWidth();
    unsigned GetHeight();
    unsigned Width() { return GetWidth(); }
    unsigned Height() { return GetHeight(); }
    TGPImageFormat GetFormat();
    gfx::PixelFormat GetPixelFormat();
    // GetPixelDepth gives bits per pixel.
    int GetPixelDepth();
    bool HasAlphaChannel();
    bool HasPalette();
    // The encoder GUID chooses the file format written. params may be null for the encoder's
    // defaults.
    Status Save(const std::string& fileName, const gfx::GUID& encoder, const void* params = nullptr);
    Status Save(rtl::TStream* stream, const gfx::GUID& encoder, const void* params = nullptr);
    // Appends a frame to a file begun by a multi-frame Save of this picture.
    Status SaveAdd(TGPImage* newImage, const void* params = nullptr);
    // A new picture scaled to the size (the caller frees it).
    TGPImage* GetThumbnailImage(unsigned thumbWidth, unsigned thumbHeight);
    // RotateFlip changes the picture itself, not just the way it is drawn.
    Status RotateFlip(RotateFlipType rotateFlipType);
    // Number of animation frames, and the frame (0-based) that drawing shows.
    unsigned GetFrameCount();
    // The index must be below GetFrameCount.
    Status SelectActiveFrame(unsigned index);
    gfx::GpImage* Native() const { return nativeImage; }
    Status LastResult() const { return lastResult; }

private:
    Status Record(Status s);
    gfx::GpImage* nativeImage = nullptr;
    Status lastResult = gfx::Ok;
};

class TGPRegion : public TGdiplusBase {
public:
    // Each constructor makes a new region that covers exactly the given area.
    explicit TGPRegion(const TGPRectF& rect);
    explicit TGPRegion(const TGPRect& rect);
    explicit TGPRegion(const TGPGraphicsPath* path);
    TGPRegion(gfx::GpRegion* native, Status status) : nativeRegion(native), lastResult(status) {}
    ~TGPRegion() override;
    // Exclude removes the path's interior from the region. Union adds the other region's area.
    Status Exclude(const TGPGraphicsPath* path);
    Status Union(const TGPRegion* region);
    gfx::GpRegion* Native() const { return nativeRegion; }
    void SetNativeRegion(gfx::GpRegion* native) { nativeRegion = native; }
    void SetStatus(Status s) { lastResult = s; }
    Status LastResult() const { return lastResult; }

private:
    Status Record(Status s);
    gfx::GpRegion* nativeRegion = nullptr;
    Status lastResult = gfx::Ok;
};

// Colour adjustments for drawing pictures and filling with texture brushes, kept per
// category (ColorAdjustType); the Clear forms switch one adjustment off again.
class TGPImageAttributes : public TGdiplusBase {
public:
    TGPImageAttributes();
    TGPImageAttributes(gfx::GpImageAttributes* native, Status status) : nativeImageAttr(native), lastResult(status) {}
    ~TGPImageAttributes() override;
    // The result is a separate wrapper with copied settings, and the caller frees it.
    TGPImageAttributes* Clone();
    // SetToIdentity sets the category's colour matrix to the identity. Reset clears every
    // adjustment of that category.
    Status SetToIdentity(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status Reset(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // A colour row [r, g, b, a, 1] is multiplied by the 5×5 matrix. For example, with the identity
    // except a 0.5 in the alpha diagonal cell, every pixel becomes half as opaque.
    Status SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode = gfx::ColorMatrixFlagsDefault,
                          ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // grayMatrix applies to gray pixels only when the mode asks for a separate gray matrix. The
    // other pixels use colorMatrix.
    Status SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                            ColorMatrixFlags mode = gfx::ColorMatrixFlagsDefault,
                            ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearColorMatrices(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // The threshold runs from 0 to 1. Each channel above it becomes full, and each channel below
    // it becomes 0.
    Status SetThreshold(float threshold, ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearThreshold(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // Gamma is applied to each colour channel. 1 leaves colours unchanged.
    Status SetGamma(float gamma, ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearGamma(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // SetNoOp switches off all adjustments of the category without removing them. ClearNoOp turns
    // them on again.
    Status SetNoOp(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearNoOp(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // Pixels whose every channel lies between the two colours become transparent.
    Status SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearColorKey(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // The channel flags select one CMYK channel for output.
    Status SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearOutputChannel(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status SetOutputChannelColorProfile(const std::string& colorProfileFilename,
                                        ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearOutputChannelColorProfile(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    // Each of the mapSize entries replaces one exact old colour with a new one.
    Status SetRemapTable(unsigned mapSize, const ColorMap* map, ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status ClearRemapTable(ColorAdjustType type = gfx::ColorAdjustTypeDefault);
    Status SetBrushRemapTable(unsigned mapSize, const ColorMap* map);
    Status ClearBrushRemapTable();
    // color is used where the wrap mode leaves areas outside the picture, as with clamping.
    Status SetWrapMode(WrapMode wrap, ARGB color = 0xFF000000u, bool clamp = false);
    // Adjusts the palette in place, using the settings of the given category.
    Status GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType);
    Status GetLastStatus();
    gfx::GpImageAttributes* Native() const { return nativeImageAttr; }
    void SetNativeImageAttr(gfx::GpImageAttributes* native) { nativeImageAttr = native; }
    void SetStatus(Status s) { lastResult = s; }

private:
    Status Record(Status s);
    gfx::GpImageAttributes* nativeImageAttr = nullptr;
    Status lastResult = gfx::Ok;
};

class TGPGraphics : public TGdiplusBase {
public:
    // Draws onto the platform canvas. The image form draws into the picture's pixels.
    explicit TGPGraphics(gfx::TCanvas* canvas);
    explicit TGPGraphics(TGPImage* image);
    // FromImage returns a new object that the caller frees.
    static TGPGraphics* FromImage(TGPImage* image) { return new TGPGraphics(image); }
    ~TGPGraphics() override;

    // Intention 0 returns without waiting for queued drawing to finish. 1 waits for it.
    Status Flush(int intention = 0);
    // The canvas to draw on directly between GetHDC and ReleaseHDC.
    gfx::TCanvas* GetHDC();
    // Pass back the canvas that GetHDC returned, before any further call on this object.
    void ReleaseHDC(gfx::TCanvas* hdc);
    Status SetCompositingQuality(CompositingQuality quality);
    CompositingQuality GetCompositingQuality();
    Status Clear(ARGB color);
    Status SetTextRenderingHint(gfx::GpTextRenderingHint hint);
    gfx::GpTextRenderingHint GetTextRenderingHint();
    Status SetSmoothingMode(gfx::GpSmoothingMode mode);
    gfx::GpSmoothingMode GetSmoothingMode();
    // An order of 0 means prepend, the same as TGPMatrix's default.
    Status TranslateTransform(float dx, float dy, int order = 0);
    Status RotateTransform(float angle, int order = 0);
    Status ScaleTransform(float sx, float sy, int order = 0);
    Status ResetTransform();
    Status SetTransform(const TGPMatrix* matrix);
    Status MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order = gfx::MatrixOrderPrepend);
    // Replace drops the old clip. The other modes combine the new area with it.
    Status SetClip(const TGPRectF& rect, gfx::GpCombineMode mode = gfx::CombineModeReplace);
    Status SetClip(const TGPRegion* region, CombineMode mode = gfx::CombineModeReplace);
    Status SetClip(const TGPGraphicsPath* path, CombineMode mode = gfx::CombineModeReplace);
    // ExcludeClip takes the area out of the current clip. ResetClip makes the clip unlimited
    // again.
    Status ExcludeClip(const TGPRectF& rect);
    Status ExcludeClip(const TGPRegion* region);
    Status ResetClip();

    Status DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2);
    Status DrawRectangle(const TGPPen* pen, const TGPRectF& rect);
    Status DrawRectangle(const TGPPen* pen, float x, float y, float width, float height);
    Status DrawEllipse(const TGPPen* pen, const TGPRectF& rect);
    Status DrawEllipse(const TGPPen* pen, float x, float y, float width, float height);
    Status DrawEllipse(const TGPPen* pen, const TGPRect& rect);
    Status DrawEllipse(const TGPPen* pen, int x, int y, int width, int height);
    Status DrawArc(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle);
    Status DrawArc(const TGPPen* pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    // Strokes every figure of the path with the pen. FillPath fills them by the path's fill mode.
    Status DrawPath(const TGPPen* pen, const TGPGraphicsPath* path);
    Status FillRectangle(const TGPBrush* brush, const TGPRectF& rect);
    Status FillRectangle(const TGPBrush* brush, float x, float y, float width, float height);
    Status FillEllipse(const TGPBrush* brush, const TGPRectF& rect);
    Status FillEllipse(const TGPBrush* brush, float x, float y, float width, float height);
    Status FillEllipse(const TGPBrush* brush, const TGPRect& rect);
    Status FillEllipse(const TGPBrush* brush, int x, int y, int width, int height);
    Status DrawBezier(const TGPPen* pen, const TGPPointF& p1, const TGPPointF& p2, const TGPPointF& p3,
                      const TGPPointF& p4);
    Status DrawBezier(const TGPPen* pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // count must be 3n + 1. For example, 7 points give two curves, and the second curve starts at
    // the fourth point.
    Status DrawBeziers(const TGPPen* pen, const TGPPointF* points, int count);
    // The mode decides overlaps as the path fill modes do. The polygon is closed without its first
    // point being repeated.
    Status FillPolygon(const TGPBrush* brush, const TGPPointF* points, int count,
                       gfx::GpFillMode mode = gfx::FillModeAlternate);
    Status FillPolygon(const TGPBrush* brush, const TGPPoint* points, int count,
                       gfx::GpFillMode mode = gfx::FillModeAlternate);
    Status FillPath(const TGPBrush* brush, const TGPGraphicsPath* path);
    // Draws at the picture's own size, with no scaling to a rectangle.
    Status DrawImage(TGPImage* image, int x, int y);
    Status DrawImage(TGPImage* image, const TGPRectF& rect);
    Status DrawImage(TGPImage* image, float x, float y, float width, float height);
    // The source rectangle is in srcUnit and is stretched onto dest. The attributes recolour the
    // picture when given and are skipped when null.
    Status DrawImage(TGPImage* image, const TGPRectF& dest, float srcX, float srcY, float srcWidth,
                     float srcHeight, gfx::GpUnit srcUnit, const TGPImageAttributes* imageAttributes = nullptr);
    Status DrawImageRect(TGPImage* image, int x, int y, int width, int height);
    Status DrawImageRect(TGPImage* image, float x, float y, float width, float height);

    // The bounding box is returned through the reference. The overloads without a format measure
    // with default layout.
    Status MeasureString(const std::string& text, int length, const TGPFont* font, const TGPRectF& layoutRect,
                         TGPRectF& boundingBox);
    Status MeasureString(const std::string& text, int length, const TGPFont* font, const TGPPointF& origin,
                         TGPRectF& boundingBox);
    // When given, the two pointers receive how many characters fit in the rectangle and how many
    // lines they fill.
    Status MeasureString(const std::string& text, int length, const TGPFont* font, const TGPRectF& layoutRect,
                         const TGPStringFormat* format, TGPRectF& boundingBox, int* codepointsFitted,
                         int* linesFilled);
    Status DrawString(const std::string& text, int length, const TGPFont* font, const TGPPointF& origin,
                      const TGPBrush* brush);
    Status DrawString(const std::string& text, int length, const TGPFont* font, const TGPPointF& origin,
                      const TGPStringFormat* format, const TGPBrush* brush);
    // Text wraps within the layout rectangle, placed by the format's alignments.
    Status DrawString(const std::string& text, int length, const TGPFont* font, const TGPRectF& layoutRect,
                      const TGPStringFormat* format, const TGPBrush* brush);

    // A GDI+ font for a platform font (unknown names fall back to "Arial"); the caller frees it.
    TGPFont* MakeFont(const gfx::TFont& font);
    // Draws (or with DT_CALCRECT only measures) text at the rectangle's top-left; sets the
    // rectangle's right and bottom when measuring or filling a background; returns the height.
    int DrawText(const std::string& text, int length, rtl::TRect& rect, const gfx::TFont& font, unsigned flags,
                 gfx::TColor background);
    // TextWidth and TextHeight both measure with the same font conversion as DrawText.
    int TextWidth(const std::string& text, const gfx::TFont& font);
    int TextHeight(const std::string& text, const gfx::TFont& font);

    // The stored failing status, then Ok again.
    Status GetLastStatus();
    gfx::GpGraphics* Native() const { return nativeGraphics; }

private:
    // Keeps a failing status in lastResult, which GetLastStatus reports and then resets.
    Status Record(Status s);
    gfx::GpGraphics* nativeGraphics = nullptr;
    Status lastResult = gfx::Ok;
};

}  // namespace grid
