// GDI+ object layer: hatch and texture brushes.
#include "grid/foundation/ExtGDIP.h"

#include <new>

namespace grid {

namespace {

gfx::GpImage* NativeOf(TGPImage* image) { return image ? image->Native() : nullptr; }

gfx::GpImageAttributes* NativeOf(const TGPImageAttributes* attributes)
{
    return attributes ? attributes->Native() : nullptr;
}

}  // namespace

// --- hatch brush ---

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor)
{
    // The creation status goes straight into lastResult, so a hatch brush that could not be built
    // carries that status from the start.
    lastResult = gfx::GdipCreateHatchBrush(hatchStyle, foreColor, backColor, &nativeBrush);
}

HatchStyle TGPHatchBrush::GetHatchStyle()
{
    // Preset so that a defined style is returned even when the query fails. The status goes to
    // Record rather than to the caller, so the return value alone cannot show a failure.
    HatchStyle style = gfx::HatchStyleHorizontal;
    Record(gfx::GdipGetHatchStyle(nativeBrush, &style));
    return style;
}

// Both colour getters write through the reference and also return the status they record.
Status TGPHatchBrush::GetForegroundColor(ARGB& color) { return Record(gfx::GdipGetHatchForegroundColor(nativeBrush, &color)); }
Status TGPHatchBrush::GetBackgroundColor(ARGB& color) { return Record(gfx::GdipGetHatchBackgroundColor(nativeBrush, &color)); }

// --- texture brush ---

TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode)
{
    // Tiles the whole image. The overloads that take a rectangle use only the part of the image
    // inside it.
    lastResult = gfx::GdipCreateTexture(NativeOf(image), wrapMode, &nativeBrush);
}

// Both rectangle forms only unpack the rectangle into the four-number constructor that matches the
// member types.
TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRectF& r)
    : TGPTextureBrush(image, wrapMode, r.X, r.Y, r.Width, r.Height)
{
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, const TGPRect& r)
    : TGPTextureBrush(image, wrapMode, r.X, r.Y, r.Width, r.Height)
{
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, float x, float y, float w, float h)
{
    // x, y, w and h pick the part of the image that becomes the repeating tile.
    lastResult = gfx::GdipCreateTexture2(NativeOf(image), wrapMode, x, y, w, h, &nativeBrush);
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, WrapMode wrapMode, int x, int y, int w, int h)
{
    lastResult = gfx::GdipCreateTexture2I(NativeOf(image), wrapMode, x, y, w, h, &nativeBrush);
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, const TGPRectF& r, const TGPImageAttributes* imageAttributes)
{
    // The attribute forms take no wrap mode argument. The attributes may be null, and then a null
    // handle is passed on.
    lastResult = gfx::GdipCreateTextureIA(NativeOf(image), NativeOf(imageAttributes), r.X, r.Y, r.Width, r.Height,
                                          &nativeBrush);
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, const TGPRect& r, const TGPImageAttributes* imageAttributes)
{
    lastResult = gfx::GdipCreateTextureIAI(NativeOf(image), NativeOf(imageAttributes), r.X, r.Y, r.Width, r.Height,
                                           &nativeBrush);
}

// These transforms change the brush's own texture matrix and leave the graphics world transform
// alone. MatrixOrder says whether the new step comes before or after the current matrix.
Status TGPTextureBrush::ResetTransform() { return Record(gfx::GdipResetTextureTransform(nativeBrush)); }

Status TGPTextureBrush::TranslateTransform(float dx, float dy, MatrixOrder order)
{
    return Record(gfx::GdipTranslateTextureTransform(nativeBrush, dx, dy, order));
}

Status TGPTextureBrush::ScaleTransform(float sx, float sy, MatrixOrder order)
{
    return Record(gfx::GdipScaleTextureTransform(nativeBrush, sx, sy, order));
}

Status TGPTextureBrush::RotateTransform(float angle, MatrixOrder order)
{
    return Record(gfx::GdipRotateTextureTransform(nativeBrush, angle, order));
}

// Changes how the tile repeats after the brush is built. GetWrapMode reads the same setting back.
Status TGPTextureBrush::SetWrapMode(WrapMode wrapMode) { return Record(gfx::GdipSetTextureWrapMode(nativeBrush, wrapMode)); }

WrapMode TGPTextureBrush::GetWrapMode()
{
    // Preset to WrapModeTile for the failure case, as in GetHatchStyle.
    WrapMode mode = gfx::WrapModeTile;
    Record(gfx::GdipGetTextureWrapMode(nativeBrush, &mode));
    return mode;
}

// The wrapper adopts the native picture with the call's status; a picture no wrapper could
// take is disposed of.
TGPImage* TGPTextureBrush::GetImage()
{
    // Starts as null so the disposal below has nothing to free when the flat call writes no image.
    gfx::GpImage* native = nullptr;
    // The status is taken before the wrapper exists so that the wrapper can start out carrying it.
    const Status s = Record(gfx::GdipGetTextureImage(nativeBrush, &native));
    try {
        return new TGPImage(native, s);
    } catch (const std::bad_alloc&) {
        // If allocation throws, nothing owns the native image taken from the brush, so it is
        // disposed here and the caller gets null.
        if (native) gfx::GdipDisposeImage(native);
        return nullptr;
    }
}

}  // namespace grid
