// TBitmap: pixels on a cairo image surface, its canvas, transparency and BMP files.
#include "platform/gfx/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx/CanvasImpl.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/Picture.h"
#include "platform/rtl/Exceptions.h"

namespace gfx {

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>()) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::TBitmap(TBitmap&& other)
    : TGraphic(other), FWidth(other.FWidth), FHeight(other.FHeight), FPixelFormat(other.FPixelFormat),
      FAlphaFormat(other.FAlphaFormat), FTransparentMode(other.FTransparentMode),
      FTransparentColor(other.FTransparentColor), FSurface(other.FSurface), FCanvas(std::move(other.FCanvas))
{
    // The moved-from bitmap is left 0×0 with no surface and a canvas of its own, so its destructor
    // frees nothing and its Canvas() still works. Its format and transparency settings stay as
    // they were.
    other.FSurface = nullptr;
    other.FWidth = other.FHeight = 0;
    other.FCanvas = std::make_unique<TCanvas>();
}

TBitmap::~TBitmap()
{
    // The canvas lets go of the surface before the surface is destroyed.
    FCanvas->Detach();
    if (FSurface) cairo_surface_destroy(FSurface);
}

void TBitmap::Recreate(int width, int height)
{
    // Negative sizes become 0. A zero side leaves no surface but keeps the other side: (5, 0)
    // gives FWidth 5, FHeight 0 and FSurface null.
    width = std::max(0, width);
    height = std::max(0, height);
    // The old surface lives until the end so its pixels can be copied into the new one at the top
    // left.
    cairo_surface_t* old = FSurface;
    const int oldW = FWidth, oldH = FHeight;
    FSurface = nullptr;
    FWidth = width;
    FHeight = height;
    if (width > 0 && height > 0) {
        FSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        // On failure the bitmap is left 0×0 with no surface and a detached canvas, and the old
        // surface is freed before the throw.
        if (cairo_surface_status(FSurface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(FSurface);
            FSurface = nullptr;
            FWidth = FHeight = 0;
            if (old) cairo_surface_destroy(old);
            FCanvas->Detach();
            throw rtl::EOutOfMemory("Out of system resources");
        }
        cairo_surface_flush(FSurface);
        // New pixels are 0 (transparent black) for pf32bit and 0xFFFFFFFF (opaque white in ARGB32)
        // for the other formats.
        const std::uint32_t blank = FPixelFormat == pf32bit ? 0u : 0xFFFFFFFFu;
        for (int y = 0; y < height; ++y) {
            std::uint32_t* row = ScanLine(y);
            std::fill(row, row + width, blank);
            // Only the overlap is copied. A 4×3 bitmap resized to 6×2 copies 4 pixels in each of 2
            // rows; the rest stays blank.
            if (old && y < oldH) {
                const auto* src = reinterpret_cast<const std::uint32_t*>(
                    cairo_image_surface_get_data(old) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(old));
                std::memcpy(row, src, sizeof(std::uint32_t) * static_cast<std::size_t>(std::min(width, oldW)));
            }
        }
        // Tells cairo that its memory was written directly.
        cairo_surface_mark_dirty(FSurface);
    }
    if (FSurface) FCanvas->Attach(FSurface);
    else FCanvas->Detach();
    if (old) cairo_surface_destroy(old);
}

void TBitmap::SetSize(int width, int height)
{
    // The same size does nothing: the pixels stay and no change is reported.
    if (width == FWidth && height == FHeight) return;
    Recreate(width, height);
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value)
{
    if (FPixelFormat == value) return;
    FPixelFormat = value;
    // Leaving pf32bit rewrites each pixel once through PixelToColor and ColorToPixel. Switching to
    // pf32bit leaves the pixels as they are.
    if (value != pf32bit && FSurface) {
        cairo_surface_flush(FSurface);
        for (int y = 0; y < FHeight; ++y) {
            std::uint32_t* row = ScanLine(y);
            for (int x = 0; x < FWidth; ++x) row[x] = ColorToPixel(PixelToColor(row[x]));
        }
        cairo_surface_mark_dirty(FSurface);
    }
    Changed();
}

TCanvas& TBitmap::Canvas() { return *FCanvas; }
const TCanvas& TBitmap::Canvas() const { return *FCanvas; }

std::uint32_t* TBitmap::ScanLine(int y)
{
    // Rows outside 0..FHeight-1 throw, and so does any row of an empty bitmap.
    if (!FSurface || y < 0 || y >= FHeight) throw rtl::ERangeError("Scan line index out of range");
    // Flushing puts pending cairo drawing into memory before the pointer is handed out. Writes
    // made through the pointer in this file are followed by cairo_surface_mark_dirty.
    cairo_surface_flush(FSurface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(FSurface) +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(FSurface));
}

// Reuses the non-const version, which only flushes and writes nothing.
const std::uint32_t* TBitmap::ScanLine(int y) const { return const_cast<TBitmap*>(this)->ScanLine(y); }

TColor TBitmap::TransparentColor() const
{
    // A fixed colour wins unless it is clDefault. Otherwise the key is the bottom-left pixel's
    // colour (row FHeight-1, column 0), and an empty bitmap gives clNone.
    if (FTransparentMode == tmFixed && FTransparentColor != clDefault) return FTransparentColor;
    if (!FSurface) return clNone;
    cairo_surface_flush(FSurface);
    return PixelToColor(ScanLine(FHeight - 1)[0]);
}

void TBitmap::SetTransparentColor(TColor value)
{
    FTransparentColor = value;
    // Passing clDefault goes back to the automatic bottom-left key.
    FTransparentMode = value == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::Draw(TCanvas& canvas, const rtl::TRect& rect) const
{
    if (!FSurface) return;
    cairo_surface_flush(FSurface);
    // Cairo's stride is in bytes and may pad rows, so dividing by 4 gives the row step in pixels,
    // which can exceed FWidth.
    const int stride = cairo_image_surface_get_stride(FSurface) / 4;
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(FSurface));
    if (Transparent()) {
        const TColor key = ColorToRGB(TransparentColor());
        // Pixels whose colour matches the key become 0 (fully transparent) in a packed copy with
        // stride FWidth. That copy is always painted with blending.
        std::vector<std::uint32_t> copy(static_cast<std::size_t>(FWidth) * FHeight);
        for (int y = 0; y < FHeight; ++y)
            for (int x = 0; x < FWidth; ++x) {
                const std::uint32_t p = data[static_cast<std::ptrdiff_t>(y) * stride + x];
                copy[static_cast<std::size_t>(y) * FWidth + x] = PixelToColor(p) == key ? 0u : p;
            }
        TCanvas::TImpl::PaintPixels(canvas, rect, copy.data(), FWidth, FHeight, FWidth, true);
        return;
    }
    // Only pf32bit with a defined alpha is blended. Other formats are painted without applying
    // their alpha.
    const bool blend = FPixelFormat == pf32bit && FAlphaFormat != afIgnored;
    TCanvas::TImpl::PaintPixels(canvas, rect, data, FWidth, FHeight, stride, blend);
}

void TBitmap::SetPixels(int width, int height, const std::uint32_t* pixels, int stridePixels)
{
    // Recreate's copied pixels are all overwritten below. `pixels` must hold `height` rows that
    // are `stridePixels` apart, with at least `width` pixels valid in each row.
    Recreate(width, height);
    if (FSurface) {
        cairo_surface_flush(FSurface);
        for (int y = 0; y < FHeight; ++y)
            std::memcpy(ScanLine(y), pixels + static_cast<std::ptrdiff_t>(y) * stridePixels,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(FWidth));
        cairo_surface_mark_dirty(FSurface);
    }
    Changed();
}

void TBitmap::LoadFromBytes(const std::uint8_t* data, std::size_t size)
{
    TDecodedImage image;
    if (!DecodeBmp(data, size, image)) {
        // A failed decode gives a fallback message when the decoder gives none, leaves the bitmap
        // empty, and still reports the change.
        SetLoadError(image.Error.empty() ? "The BMP data is damaged or incomplete" : image.Error);
        Recreate(0, 0);
        Changed();
        return;
    }
    SetLoadError("");
    // The format is set directly, not through SetPixelFormat, so no pixel is converted and only
    // SetPixels reports the change.
    FPixelFormat = image.HasAlpha ? pf32bit : pf24bit;
    FAlphaFormat = image.HasAlpha ? afDefined : afIgnored;
    // Only the first frame is used; its pixels are packed, so the stride equals the width.
    SetPixels(image.Width, image.Height, image.Frames[0].Pixels.data(), image.Width);
}

TBytes TBitmap::SaveToBytes() const
{
    // An empty bitmap still encodes, as a 0×0 BMP.
    if (!FSurface) return EncodeBmp(0, 0, nullptr, 0, false);
    cairo_surface_flush(FSurface);
    // Alpha goes into the file only for pf32bit.
    return EncodeBmp(FWidth, FHeight, reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(FSurface)),
                     cairo_image_surface_get_stride(FSurface) / 4, FPixelFormat == pf32bit);
}

void TBitmap::SaveToPngFile(const std::string& fileName) const { FCanvas->SaveToPngFile(fileName); }

void TBitmap::Assign(const rtl::TPersistent* source)
{
    if (source == this) return;
    // For another TBitmap, the settings are copied first and then the pixels, read with the
    // source's own stride.
    if (auto* b = dynamic_cast<const TBitmap*>(source)) {
        FPixelFormat = b->FPixelFormat;
        FAlphaFormat = b->FAlphaFormat;
        FTransparentMode = b->FTransparentMode;
        FTransparentColor = b->FTransparentColor;
        SetTransparent(b->Transparent());
        if (b->FSurface) {
            cairo_surface_flush(b->FSurface);
            SetPixels(b->FWidth, b->FHeight, reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b->FSurface)),
                      cairo_image_surface_get_stride(b->FSurface) / 4);
        } else {
            Recreate(0, 0);
            Changed();
        }
        return;
    }
    // Other raster images convert themselves into this bitmap.
    if (auto* r = dynamic_cast<const TRasterImage*>(source)) {
        r->ToBitmap(*this);
        return;
    }
    // A null source clears the bitmap. The casts above give null for it, so it reaches this check.
    if (source == nullptr) {
        Recreate(0, 0);
        Changed();
        return;
    }
    // Any other graphic is left to the base class.
    TGraphic::Assign(source);
}

}  // namespace gfx
