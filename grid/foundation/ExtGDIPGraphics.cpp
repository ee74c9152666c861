// GDI+ object layer: the graphics object (drawing, filling, images and text) and the images it draws.
#include <cmath>
#include <exception>
#include <memory>
#include <new>

#include "grid/foundation/ExtGDIP.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicsObjects.h"

namespace grid {

// The creation status is stored without Record, so a graphics object that failed to build reports
// that status on its first GetLastStatus.
TGPGraphics::TGPGraphics(gfx::TCanvas* canvas) { lastResult = gfx::GdipCreateFromHDC(canvas, &nativeGraphics); }
TGPGraphics::TGPGraphics(TGPImage* image)
{
    // A null image becomes a null handle, and the flat call reports the resulting status.
    lastResult = gfx::GdipGetImageGraphicsContext(image ? image->Native() : nullptr, &nativeGraphics);
}
TGPGraphics::~TGPGraphics() { gfx::GdipDeleteGraphics(nativeGraphics); }

// Keeps only failures: a later Ok never hides an earlier error. A later failure does replace an
// earlier one, so lastResult holds the most recent failure.
Status TGPGraphics::Record(Status s)
{
    if (s != gfx::Ok) lastResult = s;
    return s;
}

// Reads and resets the status. Example: DrawLine fails with InvalidParameter and then Clear
// succeeds; the first call here returns InvalidParameter and the next returns Ok.
Status TGPGraphics::GetLastStatus()
{
    const Status s = lastResult;
    lastResult = gfx::Ok;
    return s;
}

Status TGPGraphics::Flush(int intention) { return Record(gfx::GdipFlush(nativeGraphics, intention)); }
// Pair each call with ReleaseHDC, passing the same canvas. The canvas is null if the call left it
// unset.
gfx::TCanvas* TGPGraphics::GetHDC()
{
    gfx::TCanvas* canvas = nullptr;
    Record(gfx::GdipGetDC(nativeGraphics, &canvas));
    return canvas;
}
void TGPGraphics::ReleaseHDC(gfx::TCanvas* hdc) { Record(gfx::GdipReleaseDC(nativeGraphics, hdc)); }
Status TGPGraphics::SetCompositingQuality(CompositingQuality quality)
{
    return Record(gfx::GdipSetCompositingQuality(nativeGraphics, quality));
}
CompositingQuality TGPGraphics::GetCompositingQuality()
{
    // Preset to the Invalid value, so a failed query returns a quality that no setter would have
    // chosen.
    CompositingQuality quality = gfx::CompositingQualityInvalid;
    Record(gfx::GdipGetCompositingQuality(nativeGraphics, &quality));
    return quality;
}
Status TGPGraphics::Clear(ARGB color) { return Record(gfx::GdipGraphicsClear(nativeGraphics, color)); }
Status TGPGraphics::SetTextRenderingHint(gfx::GpTextRenderingHint hint) { return Record(gfx::GdipSetTextRenderingHint(nativeGraphics, hint)); }
gfx::GpTextRenderingHint TGPGraphics::GetTextRenderingHint()
{
    // Preset to the system default hint, which a failed query returns.
    gfx::GpTextRenderingHint h = gfx::TextRenderingHintSystemDefault;
    Record(gfx::GdipGetTextRenderingHint(nativeGraphics, &h));
    return h;
}
Status TGPGraphics::SetSmoothingMode(gfx::GpSmoothingMode mode) { return Record(gfx::GdipSetSmoothingMode(nativeGraphics, mode)); }
gfx::GpSmoothingMode TGPGraphics::GetSmoothingMode()
{
    // Like GetCompositingQuality, a failed query returns the Invalid preset.
    gfx::GpSmoothingMode m = gfx::SmoothingModeInvalid;
    Record(gfx::GdipGetSmoothingMode(nativeGraphics, &m));
    return m;
}
// The order argument says whether the new step comes before or after the current world transform.
// ResetTransform goes back to the identity.
Status TGPGraphics::TranslateTransform(float dx, float dy, int order) { return Record(gfx::GdipTranslateWorldTransform(nativeGraphics, dx, dy, order)); }
Status TGPGraphics::RotateTransform(float angle, int order) { return Record(gfx::GdipRotateWorldTransform(nativeGraphics, angle, order)); }
Status TGPGraphics::ScaleTransform(float sx, float sy, int order) { return Record(gfx::GdipScaleWorldTransform(nativeGraphics, sx, sy, order)); }
Status TGPGraphics::ResetTransform() { return Record(gfx::GdipResetWorldTransform(nativeGraphics)); }
Status TGPGraphics::SetClip(const TGPRectF& r, gfx::GpCombineMode mode)
{
    return Record(gfx::GdipSetClipRect(nativeGraphics, r.X, r.Y, r.Width, r.Height, mode));
}
// Removes the rectangle from the current clip by combining it with CombineModeExclude.
Status TGPGraphics::ExcludeClip(const TGPRectF& r) { return SetClip(r, gfx::CombineModeExclude); }
Status TGPGraphics::SetTransform(const TGPMatrix* matrix)
{
    // A null matrix becomes a null handle, which the flat call rejects or handles itself. The same
    // holds for the region, path, pen and brush pointers below.
    return Record(gfx::GdipSetWorldTransform(nativeGraphics, matrix ? matrix->Native() : nullptr));
}
Status TGPGraphics::MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order)
{
    return Record(gfx::GdipMultiplyWorldTransform(nativeGraphics, matrix ? matrix->Native() : nullptr, order));
}
Status TGPGraphics::SetClip(const TGPRegion* region, CombineMode mode)
{
    return Record(gfx::GdipSetClipRegion(nativeGraphics, region ? region->Native() : nullptr, mode));
}
Status TGPGraphics::SetClip(const TGPGraphicsPath* path, CombineMode mode)
{
    return Record(gfx::GdipSetClipPath(nativeGraphics, path ? path->Native() : nullptr, mode));
}
Status TGPGraphics::ExcludeClip(const TGPRegion* region) { return SetClip(region, gfx::CombineModeExclude); }
Status TGPGraphics::ResetClip() { return Record(gfx::GdipResetClip(nativeGraphics)); }

Status TGPGraphics::DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2)
{
    return Record(gfx::GdipDrawLine(nativeGraphics, pen ? pen->Native() : nullptr, x1, y1, x2, y2));
}
// The rectangle overloads only unpack into the four-float form, so each drawing call is recorded
// once, in the form that calls the flat function.
Status TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRectF& r) { return DrawRectangle(pen, r.X, r.Y, r.Width, r.Height); }
Status TGPGraphics::DrawRectangle(const TGPPen* pen, float x, float y, float w, float h)
{
    return Record(gfx::GdipDrawRectangle(nativeGraphics, pen ? pen->Native() : nullptr, x, y, w, h));
}
Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRectF& r) { return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height); }
Status TGPGraphics::DrawEllipse(const TGPPen* pen, float x, float y, float w, float h)
{
    return Record(gfx::GdipDrawEllipse(nativeGraphics, pen ? pen->Native() : nullptr, x, y, w, h));
}
Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRect& r) { return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height); }
Status TGPGraphics::DrawEllipse(const TGPPen* pen, int x, int y, int w, int h)
{
    return DrawEllipse(pen, float(x), float(y), float(w), float(h));
}
Status TGPGraphics::DrawArc(const TGPPen* pen, const TGPRectF& r, float start, float sweep)
{
    return DrawArc(pen, r.X, r.Y, r.Width, r.Height, start, sweep);
}
Status TGPGraphics::DrawArc(const TGPPen* pen, float x, float y, float w, float h, float start, float sweep)
{
    return Record(gfx::GdipDrawArc(nativeGraphics, pen ? pen->Native() : nullptr, x, y, w, h, start, sweep));
}
Status TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path)
{
    return Record(gfx::GdipDrawPath(nativeGraphics, pen ? pen->Native() : nullptr, path ? path->Native() : nullptr));
}
Status TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRectF& r) { return FillRectangle(brush, r.X, r.Y, r.Width, r.Height); }
Status TGPGraphics::FillRectangle(const TGPBrush* brush, float x, float y, float w, float h)
{
    return Record(gfx::GdipFillRectangle(nativeGraphics, brush ? brush->Native() : nullptr, x, y, w, h));
}
Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRectF& r) { return FillEllipse(brush, r.X, r.Y, r.Width, r.Height); }
Status TGPGraphics::FillEllipse(const TGPBrush* brush, float x, float y, float w, float h)
{
    return Record(gfx::GdipFillEllipse(nativeGraphics, brush ? brush->Native() : nullptr, x, y, w, h));
}
Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRect& r) { return FillEllipse(brush, r.X, r.Y, r.Width, r.Height); }
Status TGPGraphics::FillEllipse(const TGPBrush* brush, int x, int y, int w, int h)
{
    return Record(gfx::GdipFillEllipseI(nativeGraphics, brush ? brush->Native() : nullptr, x, y, w, h));
}
Status TGPGraphics::DrawBezier(const TGPPen* pen, const TGPPointF& p1, const TGPPointF& p2, const TGPPointF& p3,
                               const TGPPointF& p4)
{
    return DrawBezier(pen, p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
}
Status TGPGraphics::DrawBezier(const TGPPen* pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                               float y4)
{
    // Two end points, with the two middle points as controls.
    return Record(gfx::GdipDrawBezier(nativeGraphics, pen ? pen->Native() : nullptr, x1, y1, x2, y2, x3, y3, x4, y4));
}
// count is the number of points in points. Each curve after the first shares its start point with
// the end of the one before.
Status TGPGraphics::DrawBeziers(const TGPPen* pen, const TGPPointF* points, int count)
{
    return Record(gfx::GdipDrawBeziers(nativeGraphics, pen ? pen->Native() : nullptr, points, count));
}
Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPointF* points, int count, gfx::GpFillMode mode)
{
    // mode decides which parts of a self-crossing polygon are filled.
    return Record(gfx::GdipFillPolygon(nativeGraphics, brush ? brush->Native() : nullptr, points, count, mode));
}
Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPoint* points, int count, gfx::GpFillMode mode)
{
    return Record(gfx::GdipFillPolygonI(nativeGraphics, brush ? brush->Native() : nullptr, points, count, mode));
}
Status TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path)
{
    return Record(gfx::GdipFillPath(nativeGraphics, brush ? brush->Native() : nullptr, path ? path->Native() : nullptr));
}

Status TGPGraphics::DrawImage(TGPImage* image, int x, int y)
{
    // Integer position with no size, so the image is drawn at its own size.
    return Record(gfx::GdipDrawImageI(nativeGraphics, image ? image->Native() : nullptr, x, y));
}
Status TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& r) { return DrawImage(image, r.X, r.Y, r.Width, r.Height); }
Status TGPGraphics::DrawImage(TGPImage* image, float x, float y, float w, float h)
{
    return Record(gfx::GdipDrawImageRect(nativeGraphics, image ? image->Native() : nullptr, x, y, w, h));
}
Status TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& d, float sx, float sy, float sw, float sh, gfx::GpUnit unit,
                              const TGPImageAttributes* imageAttributes)
{
    // Draws the source rectangle (sx, sy, sw, sh, measured in unit) into d, with optional
    // attributes. No abort callback or callback data is passed.
    return Record(gfx::GdipDrawImageRectRect(nativeGraphics, image ? image->Native() : nullptr, d.X, d.Y, d.Width,
                                             d.Height, sx, sy, sw, sh, unit,
                                             imageAttributes ? imageAttributes->Native() : nullptr, nullptr, nullptr));
}
// Both DrawImageRect forms pass through to the four-float DrawImage, the int form after converting
// to float.
Status TGPGraphics::DrawImageRect(TGPImage* image, int x, int y, int w, int h)
{
    return DrawImage(image, float(x), float(y), float(w), float(h));
}
Status TGPGraphics::DrawImageRect(TGPImage* image, float x, float y, float w, float h) { return DrawImage(image, x, y, w, h); }

Status TGPGraphics::MeasureString(const std::string& text, int length, const TGPFont* font, const TGPRectF& layoutRect,
                                  TGPRectF& box)
{
    // Measures with no string format and without asking how many characters fitted or how many
    // lines were used.
    return MeasureString(text, length, font, layoutRect, nullptr, box, nullptr, nullptr);
}
Status TGPGraphics::MeasureString(const std::string& text, int length, const TGPFont* font, const TGPPointF& origin,
                                  TGPRectF& box)
{
    // Measuring at a point builds a layout rectangle at origin with zero width and height.
    return MeasureString(text, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, box, nullptr, nullptr);
}
Status TGPGraphics::MeasureString(const std::string& text, int length, const TGPFont* font, const TGPRectF& layoutRect,
                                  const TGPStringFormat* format, TGPRectF& box, int* fitted, int* lines)
{
    // box receives the size the text needs. fitted and lines are optional and stay untouched when
    // they are null.
    return Record(gfx::GdipMeasureString(nativeGraphics, text, length, font ? font->Native() : nullptr, &layoutRect,
                                         format ? format->Native() : nullptr, &box, fitted, lines));
}
Status TGPGraphics::DrawString(const std::string& text, int length, const TGPFont* font, const TGPPointF& origin,
                               const TGPBrush* brush)
{
    // Drawing at a point uses the same zero-sized layout rectangle as MeasureString at a point.
    return DrawString(text, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, brush);
}
Status TGPGraphics::DrawString(const std::string& text, int length, const TGPFont* font, const TGPPointF& origin,
                               const TGPStringFormat* format, const TGPBrush* brush)
{
    return DrawString(text, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, format, brush);
}
Status TGPGraphics::DrawString(const std::string& text, int length, const TGPFont* font, const TGPRectF& layoutRect,
                               const TGPStringFormat* format, const TGPBrush* brush)
{
    // The flat call takes its own copy of the first `length` bytes.
    const std::string copy = length < 0 ? text : text.substr(0, static_cast<std::size_t>(length));
    // A negative length keeps the whole text. Otherwise substr cuts it to that many bytes, or
    // keeps all of it if length is longer. -1 then passes the whole copy.
    return Record(gfx::GdipDrawString(nativeGraphics, copy, -1, font ? font->Native() : nullptr, &layoutRect,
                                      format ? format->Native() : nullptr, brush ? brush->Native() : nullptr));
}

// Returns a new font that the caller owns. The family wrapper is freed on return, so the font must
// not need it afterwards.
TGPFont* TGPGraphics::MakeFont(const gfx::TFont& font)
{
    auto family = std::make_unique<TGPFontFamily>(font.Name());
    // If the named family or style is missing, the code falls back to Arial. Any other failure
    // status keeps the requested family.
    if (family->GetStatus() == gfx::FontFamilyNotFound || family->GetStatus() == gfx::FontStyleNotFound)
        family = std::make_unique<TGPFontFamily>("Arial");
    // The font's size is taken in points, and the style bits are passed through unchanged.
    return new TGPFont(family.get(), static_cast<float>(font.Size()), font.Style().Bits(), gfx::UnitPoint);
}

// Measures and optionally fills a background. Unless DT_CALCRECT is set, it also draws the text in
// the font colour. It returns the height of rect, which is updated in place whenever measuring
// runs.
int TGPGraphics::DrawText(const std::string& text, int length, rtl::TRect& rect, const gfx::TFont& font,
                          unsigned flags, gfx::TColor background)
{
    // Owns the font made by MakeFont, so it is freed on every return path.
    std::unique_ptr<TGPFont> f(MakeFont(font));
    const std::string shown = length < 0 ? text : text.substr(0, static_cast<std::size_t>(length));
    // Measuring runs both for DT_CALCRECT and for a visible background, because the fill needs the
    // text size.
    if ((flags & gfx::DT_CALCRECT) || background != gfx::clNone) {
        const int size = font.Size();
        // Margin trimmed from the measured width. Example: size 12 gives lround(4/1.5)=3, plus 2,
        // so 5. Size 10 gives lround(1.33)=1, so 3. Any size below 9 gives 2.
        const double m = size >= 9 ? std::lround((size - 8) / 1.5) + 2 : 2;
        // The measure drops trailing blanks; a last blank is measured as an "i".
        std::string measured = shown;
        // Replacing the last space with "i" keeps its width in the measure. A one-character text
        // is left as it is.
        if (measured.size() > 1 && measured.back() == ' ') measured.back() = 'i';
        // 1000 extra pixels of width keep the text on one line, so the measured width is the width
        // of the unwrapped text.
        const TGPRectF layout{float(rect.Left), float(rect.Top), float(rect.Right - rect.Left + 1000),
                              float(rect.Bottom - rect.Top)};
        TGPRectF box;
        MeasureString(measured, -1, f.get(), layout, box);
        // Example: a box 60.4 wide with m=5 gives lround(55.4)=55, so Right = Left + 55.
        rect.Right = rect.Left + static_cast<int>(std::lround(box.Width - m));
        rect.Bottom = rect.Top + static_cast<int>(std::lround(box.Height));
        if (background != gfx::clNone) {
            TGPSolidBrush brush(ToArgbValue(background));
            // The fill starts one pixel right of Left and is one pixel wider than the trimmed
            // width, at the full measured height.
            FillRectangle(&brush, float(rect.Left + 1), float(rect.Top), float(box.Width - m + 1), box.Height);
        }
    }
    if (!(flags & gfx::DT_CALCRECT)) {
        TGPSolidBrush brush(ToArgbValue(font.Color()));
        // Drawn at the top-left corner of rect, not inside it, so the text is not clipped to the
        // rectangle.
        DrawString(shown, -1, f.get(), TGPPointF{float(rect.Left), float(rect.Top)}, &brush);
    }
    // With DT_CALCRECT this is the measured height. Without it and without a background, rect is
    // unchanged and the passed-in height is returned.
    return rect.Bottom - rect.Top;
}

int TGPGraphics::TextWidth(const std::string& text, const gfx::TFont& font)
{
    std::unique_ptr<TGPFont> f(MakeFont(font));
    TGPRectF box;
    // The 10000 by 10000 layout keeps ordinary text from wrapping, so the width is that of one
    // line, rounded to the nearest integer.
    MeasureString(text, -1, f.get(), TGPRectF{0, 0, 10000, 10000}, box);
    return static_cast<int>(std::lround(box.Width));
}

int TGPGraphics::TextHeight(const std::string& text, const gfx::TFont& font)
{
    std::unique_ptr<TGPFont> f(MakeFont(font));
    TGPRectF box;
    // Same unwrapped measure as TextWidth, reading the height instead.
    MeasureString(text, -1, f.get(), TGPRectF{0, 0, 10000, 10000}, box);
    return static_cast<int>(std::lround(box.Height));
}

// --- images ---

// The layer raises nothing: a decoder that cannot get memory for a picture (a damaged file
// may claim a huge picture area) leaves the image without a handle and OutOfMemory.
TGPImage::TGPImage(const std::string& fileName, bool useEmbeddedColorManagement)
{
    try {
        // The ICM loaders apply the colour profile embedded in the file. The plain loaders ignore
        // it.
        lastResult = useEmbeddedColorManagement ? gfx::GdipLoadImageFromFileICM(fileName, &nativeImage)
                                                : gfx::GdipLoadImageFromFile(fileName, &nativeImage);
    } catch (const std::exception&) {
        // Any standard exception from the loader becomes OutOfMemory, not only bad_alloc.
        lastResult = gfx::OutOfMemory;
    }
    // Every failure leaves no handle, which the destructor relies on to skip disposal.
    if (lastResult != gfx::Ok) nativeImage = nullptr;
}

TGPImage::TGPImage(rtl::TStream* stream, bool useEmbeddedColorManagement)
{
    try {
        lastResult = useEmbeddedColorManagement ? gfx::GdipLoadImageFromStreamICM(stream, &nativeImage)
                                                : gfx::GdipLoadImageFromStream(stream, &nativeImage);
    } catch (const std::exception&) {
        lastResult = gfx::OutOfMemory;
    }
    // As with the file loader, a failed stream load keeps no handle.
    if (lastResult != gfx::Ok) nativeImage = nullptr;
}

TGPImage::~TGPImage()
{
    if (nativeImage) gfx::GdipDisposeImage(nativeImage);
}

// Same rule as TGPGraphics::Record: Ok never overwrites a failure that is already stored.
Status TGPImage::Record(Status s)
{
    if (s != gfx::Ok) lastResult = s;
    return s;
}

unsigned TGPImage::GetWidth()
{
    unsigned w = 0;
    // A failed query returns 0, so a 0 result may be a failure; lastResult tells the two apart.
    if (Record(gfx::GdipGetImageWidth(nativeImage, &w)) != gfx::Ok) return 0;
    return w;
}

unsigned TGPImage::GetHeight()
{
    unsigned h = 0;
    if (Record(gfx::GdipGetImageHeight(nativeImage, &h)) != gfx::Ok) return 0;
    return h;
}

TGPImageFormat TGPImage::GetFormat()
{
    gfx::GUID g{};
    // A failed query is reported as ifUndefined, the same value used for an unknown format GUID.
    if (Record(gfx::GdipGetImageRawFormat(nativeImage, &g)) != gfx::Ok) return ifUndefined;
    // The static table is built once. A linear search compares each GUID by value, and the first
    // match wins.
    static const struct {
        const gfx::GUID* Id;
        TGPImageFormat Format;
    } formats[] = {
        {&gfx::ImageFormatMemoryBMP, ifMemoryBMP}, {&gfx::ImageFormatBMP, ifBMP}, {&gfx::ImageFormatEMF, ifEMF},
        {&gfx::ImageFormatWMF, ifWMF}, {&gfx::ImageFormatJPEG, ifJPEG}, {&gfx::ImageFormatPNG, ifPNG},
        {&gfx::ImageFormatGIF, ifGIF}, {&gfx::ImageFormatTIFF, ifTIFF}, {&gfx::ImageFormatEXIF, ifEXIF},
        {&gfx::ImageFormatIcon, ifIcon},
    };
    for (const auto& f : formats)
        if (*f.Id == g) return f.Format;
    return ifUndefined;
}

gfx::PixelFormat TGPImage::GetPixelFormat()
{
    gfx::PixelFormat p = 0;
    // A failed query returns p as preset to 0, so the depth and flag tests below come out 0 or
    // false.
    Record(gfx::GdipGetImagePixelFormat(nativeImage, &p));
    return p;
}

// Bits 8 to 15 of the format hold the depth. Example: a format of 0x2009 gives 0x20, which is 32.
int TGPImage::GetPixelDepth() { return (GetPixelFormat() >> 8) & 0xFF; }
bool TGPImage::HasAlphaChannel() { return (GetPixelFormat() & gfx::PixelFormatAlpha) != 0; }
bool TGPImage::HasPalette() { return (GetPixelFormat() & gfx::PixelFormatIndexed) != 0; }

Status TGPImage::Save(const std::string& fileName, const gfx::GUID& encoder, const void* params)
{
    // encoder names the output codec. params is passed on as it is and may be null.
    return Record(gfx::GdipSaveImageToFile(nativeImage, fileName, &encoder, params));
}

Status TGPImage::Save(rtl::TStream* stream, const gfx::GUID& encoder, const void* params)
{
    return Record(gfx::GdipSaveImageToStream(nativeImage, stream, &encoder, params));
}

Status TGPImage::SaveAdd(TGPImage* newImage, const void* params)
{
    // Adds newImage as a further frame of a multi-frame save begun with Save. A null newImage
    // becomes a null handle.
    return Record(gfx::GdipSaveAddImage(nativeImage, newImage ? newImage->nativeImage : nullptr, params));
}

// The wrapper adopts the thumbnail with the call's status; one no wrapper took is disposed of.
TGPImage* TGPImage::GetThumbnailImage(unsigned thumbWidth, unsigned thumbHeight)
{
    gfx::GpImage* thumbnail = nullptr;
    // The status is recorded before wrapping, and the wrapper starts with the same status. The two
    // nulls mean no abort callback or callback data.
    const Status s = Record(gfx::GdipGetImageThumbnail(nativeImage, thumbWidth, thumbHeight, &thumbnail, nullptr, nullptr));
    try {
        return new TGPImage(thumbnail, s);
    } catch (const std::bad_alloc&) {
        // If the wrapper cannot be allocated, the thumbnail has no owner, so it is disposed and
        // the caller gets null.
        if (thumbnail) gfx::GdipDisposeImage(thumbnail);
        return nullptr;
    }
}

Status TGPImage::RotateFlip(RotateFlipType rotateFlipType)
{
    // Rotates or flips the pixels of the image itself, not only how it is drawn.
    return Record(gfx::GdipImageRotateFlip(nativeImage, rotateFlipType));
}

unsigned TGPImage::GetFrameCount()
{
    unsigned n = 0;
    // Counts frames along the time dimension, as used by animated images. A failure gives 0.
    if (Record(gfx::GdipImageGetFrameCount(nativeImage, &gfx::FrameDimensionTime, &n)) != gfx::Ok) return 0;
    return n;
}

Status TGPImage::SelectActiveFrame(unsigned index)
{
    // index counts along the same time dimension as GetFrameCount, so it runs from 0 to count-1.
    return Record(gfx::GdipImageSelectActiveFrame(nativeImage, &gfx::FrameDimensionTime, index));
}

}  // namespace grid
