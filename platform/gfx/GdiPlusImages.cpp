// GDI+ stand-in: images from bytes, streams and files, their format, frames and drawing.
#include <algorithm>
#include <vector>

#include "platform/gfx/GdiPlusImpl.h"
#include "platform/rtl/Streams.h"

namespace gfx {

namespace {

void ShowFrame(GpImage* image)
{
    // Needs a valid Frame index. The display bitmap takes the image's overall width and height,
    // passing the width again as the row length, rather than the frame's own size.
    const TImageFrame& f = image->Decoded.Frames[image->Frame];
    image->Bitmap.SetPixelFormat(pf32bit);
    image->Bitmap.SetAlphaFormat(afPremultiplied);
    image->Bitmap.SetPixels(image->Decoded.Width, image->Decoded.Height, f.Pixels.data(), image->Decoded.Width);
}

// The picture with the bitmap adjustments of the attributes, repeatable in their wrap mode.
cairo_surface_t* AdjustedSurface(const TBitmap& bitmap, const GpImageAttributes& attributes)
{
    const int w = bitmap.Width(), h = bitmap.Height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    // Packs each scan line into one buffer of w pixels per row, the layout that AdjustPixels and
    // TileSurface take.
    for (int y = 0; y < h; ++y) std::copy(bitmap.ScanLine(y), bitmap.ScanLine(y) + w, pixels.begin() + std::ptrdiff_t(y) * w);
    const std::vector<std::uint32_t> adjusted = gdip::AdjustPixels(&attributes, ColorAdjustTypeBitmap, pixels.data(), pixels.size());
    // Tile is used when no wrap mode was set. The caller must destroy the returned surface.
    return gdip::TileSurface(adjusted.data(), w, h, attributes.HasWrap ? attributes.Wrap : WrapModeTile);
}

}  // namespace

GpStatus GdipLoadImageFromBytes(const std::uint8_t* data, std::size_t size, GpImage** image)
{
    if (!image) return InvalidParameter;
    *image = nullptr;
    // Null data is accepted only with size zero, and then reaches the decoder as empty input.
    if (!data && size) return InvalidParameter;
    auto img = std::make_unique<GpImage>();
    if (!DecodeImage(data, size, img->Decoded)) return OutOfMemory;  // the platform's answer to undecodable data
    // The source bytes are kept alongside the decoded frames.
    img->Bytes.assign(data, data + size);
    // The reported pixel format follows the container and its alpha. GIF always reports 8bpp
    // indexed, although ShowFrame displays every frame as 32-bit.
    switch (img->Decoded.Format) {
    case TImageFormat::Png:
        img->Format = ImageFormatPNG;
        img->Pixels = img->Decoded.HasAlpha ? PixelFormat32bppARGB : PixelFormat24bppRGB;
        break;
    case TImageFormat::Jpeg:
        img->Format = ImageFormatJPEG;
        img->Pixels = PixelFormat24bppRGB;
        break;
    case TImageFormat::Gif:
        img->Format = ImageFormatGIF;
        img->Pixels = PixelFormat8bppIndexed;
        break;
    case TImageFormat::Bmp:
        img->Format = ImageFormatBMP;
        img->Pixels = img->Decoded.HasAlpha ? PixelFormat32bppARGB : PixelFormat24bppRGB;
        break;
    case TImageFormat::Ico:
        img->Format = ImageFormatIcon;
        img->Pixels = PixelFormat32bppARGB;
        break;
    // For these formats the unique_ptr frees the decoded image, and *image stays null.
    default: return UnknownImageFormat;
    }
    // Ownership passes to the caller only after every check has passed.
    ShowFrame(img.get());
    *image = img.release();
    return Ok;
}

GpStatus GdipLoadImageFromStream(rtl::TStream* stream, GpImage** image)
{
    if (!stream || !image) return InvalidParameter;
    // The whole stream is read into memory before decoding.
    const TBytes bytes = ReadStreamBytes(*stream);
    return GdipLoadImageFromBytes(bytes.data(), bytes.size(), image);
}

// Colour management is not applied; the call simply forwards.
GpStatus GdipLoadImageFromStreamICM(rtl::TStream* stream, GpImage** image) { return GdipLoadImageFromStream(stream, image); }

GpStatus GdipLoadImageFromFile(const std::string& fileName, GpImage** image)
{
    if (!image) return InvalidParameter;
    *image = nullptr;
    TBytes bytes;
    try {
        bytes = ReadAllBytes(fileName);
    } catch (const std::exception&) {
        return FileNotFound;
    }
    return GdipLoadImageFromBytes(bytes.data(), bytes.size(), image);
}

GpStatus GdipLoadImageFromFileICM(const std::string& fileName, GpImage** image) { return GdipLoadImageFromFile(fileName, image); }

GpStatus GdipCreateBitmapFromScan0(int width, int height, int stride, PixelFormat format, std::uint8_t* scan0, GpBitmap** bitmap)
{
    if (!bitmap || !IsDecodableSize(width, height)) return InvalidParameter;
    auto img = std::make_unique<GpImage>();
    img->Format = ImageFormatMemoryBMP;
    img->Pixels = format;
    img->Decoded.Format = TImageFormat::Unknown;
    img->Decoded.Width = width;
    img->Decoded.Height = height;
    TImageFrame frame;
    frame.FrameWidth = width;
    frame.FrameHeight = height;
    // Starts as transparent black. That is the result when scan0 is null, the stride is under
    // width*4 bytes, or the format is not one of the three 32-bit ones.
    frame.Pixels.assign(static_cast<std::size_t>(width) * height, 0);
    if (scan0 && stride >= width * 4 && (format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB ||
                                         format == PixelFormat32bppRGB)) {
        for (int y = 0; y < height; ++y) {
            // The stride is in bytes, so the row start is computed on the byte pointer before
            // casting.
            const auto* row = reinterpret_cast<const std::uint32_t*>(scan0 + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                std::uint32_t p = row[x];
                // RGB pixels are made opaque. PARGB pixels are stored as they are.
                if (format == PixelFormat32bppRGB) p |= 0xFF000000u;
                else if (format == PixelFormat32bppARGB) {
                    const std::uint32_t a = p >> 24;
                    // Premultiplies with truncating division, unlike the rounding in the
                    // attributes code. With a=128, R=255 gives 128 and R=100 gives 50.
                    p = (a << 24) | ((((p >> 16) & 0xFF) * a / 255) << 16) | ((((p >> 8) & 0xFF) * a / 255) << 8) | ((p & 0xFF) * a / 255);
                }
                frame.Pixels[static_cast<std::size_t>(y) * width + x] = p;
            }
        }
    }
    img->Decoded.Frames.push_back(std::move(frame));
    ShowFrame(img.get());
    *bitmap = img.release();
    return Ok;
}

GpStatus GdipDisposeImage(GpImage* image)
{
    if (!image) return InvalidParameter;
    delete image;
    return Ok;
}

GpStatus GdipGetImageWidth(GpImage* image, unsigned* width)
{
    if (!image || !width) return InvalidParameter;
    *width = static_cast<unsigned>(image->Decoded.Width);
    return Ok;
}

GpStatus GdipGetImageHeight(GpImage* image, unsigned* height)
{
    if (!image || !height) return InvalidParameter;
    *height = static_cast<unsigned>(image->Decoded.Height);
    return Ok;
}

GpStatus GdipGetImageRawFormat(GpImage* image, GUID* format)
{
    if (!image || !format) return InvalidParameter;
    *format = image->Format;
    return Ok;
}

GpStatus GdipGetImagePixelFormat(GpImage* image, PixelFormat* format)
{
    if (!image || !format) return InvalidParameter;
    *format = image->Pixels;
    return Ok;
}

GpStatus GdipGetImageType(GpImage* image, GpImageType* type)
{
    if (!image || !type) return InvalidParameter;
    *type = ImageTypeBitmap;
    return Ok;
}

// The dimension GUID is ignored, and all decoded frames are counted together.
GpStatus GdipImageGetFrameCount(GpImage* image, const GUID*, unsigned* count)
{
    if (!image || !count) return InvalidParameter;
    *count = static_cast<unsigned>(image->Decoded.Frames.size());
    return Ok;
}

GpStatus GdipImageSelectActiveFrame(GpImage* image, const GUID*, unsigned index)
{
    if (!image) return InvalidParameter;
    if (index >= image->Decoded.Frames.size()) return InvalidParameter;
    // Reselecting the current frame skips rebuilding the bitmap.
    if (index == image->Frame) return Ok;
    image->Frame = index;
    ShowFrame(image);
    return Ok;
}

GpStatus GdipBitmapGetPixel(GpBitmap* bitmap, int x, int y, ARGB* color)
{
    if (!bitmap || !color || x < 0 || y < 0 || x >= bitmap->Bitmap.Width() || y >= bitmap->Bitmap.Height())
        return InvalidParameter;
    // Reads the displayed bitmap, so the result comes from the current frame, premultiplied.
    const std::uint32_t p = bitmap->Bitmap.ScanLine(y)[x];
    const std::uint32_t a = p >> 24;
    if (a == 0) {
        *color = 0;
        return Ok;
    }
    // Undoes premultiplication with rounding, capped at 255. For example, a=128 and stored R=64
    // give R=(64*255+64)/128=128.
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    *color = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
    return Ok;
}

GpStatus GdipGetImageThumbnail(GpImage* image, unsigned width, unsigned height, GpImage** thumbnail, void*, void*)
{
    if (!image || !thumbnail || image->Bitmap.Empty()) return InvalidParameter;
    // Both sizes at zero select a 120x120 thumbnail, while only one at zero is rejected.
    if (width == 0 && height == 0) width = height = 120;
    if (width == 0 || height == 0) return InvalidParameter;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height));
    cairo_t* cr = cairo_create(s);
    // Stretches to the exact size without keeping the aspect ratio.
    cairo_scale(cr, double(width) / image->Bitmap.Width(), double(height) / image->Bitmap.Height());
    cairo_set_source_surface(cr, image->Bitmap.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // PAD keeps edge pixels from blending with transparency outside the picture.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // Cairo's ARGB32 data is premultiplied, so it is passed as PARGB and copied before the surface
    // is destroyed.
    const GpStatus status = GdipCreateBitmapFromScan0(int(width), int(height), cairo_image_surface_get_stride(s),
                                                      PixelFormat32bppPARGB, cairo_image_surface_get_data(s), thumbnail);
    cairo_surface_destroy(s);
    return status;
}

// Written as PNG, as files are.
GpStatus GdipSaveImageToStream(GpImage* image, rtl::TStream* stream, const GUID*, const void*)
{
    if (!image || !stream || image->Bitmap.Empty()) return InvalidParameter;
    const TBitmap& b = image->Bitmap;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(b.Width()) * b.Height());
    // Packs the rows into one buffer with the width as the row length. Only the current frame is
    // written.
    for (int y = 0; y < b.Height(); ++y) std::copy(b.ScanLine(y), b.ScanLine(y) + b.Width(), pixels.begin() + std::ptrdiff_t(y) * b.Width());
    std::vector<std::uint8_t> png;
    if (!EncodePng(b.Width(), b.Height(), pixels.data(), b.Width(), png)) return Win32Error;
    try {
        // Stream exceptions map to Win32Error, like encoding failures.
        stream->WriteBuffer(png.data(), static_cast<long long>(png.size()));
    } catch (const std::exception&) {
        return Win32Error;
    }
    return Ok;
}

GpStatus GdipSaveAddImage(GpImage* image, GpImage* newImage, const void*)
{
    if (!image || !newImage) return InvalidParameter;
    // Valid arguments still always yield NotImplemented.
    return NotImplemented;
}

// Every frame turns clockwise by a quarter turn per step of the type, then mirrors left to
// right for the FlipX types.
GpStatus GdipImageRotateFlip(GpImage* image, GpRotateFlipType type)
{
    if (!image || type < RotateNoneFlipNone || type > Rotate270FlipX) return InvalidParameter;
    // The low two bits give the quarter turns, and types from RotateNoneFlipX upward add the
    // mirror.
    const int turns = type & 3;
    const bool flip = type >= RotateNoneFlipX;
    const int w = image->Decoded.Width, h = image->Decoded.Height;
    // Odd turn counts swap width and height.
    const int w2 = turns % 2 ? h : w, h2 = turns % 2 ? w : h;
    for (TImageFrame& f : image->Decoded.Frames) {
        // Frames with fewer than w*h pixels are skipped and keep their old data.
        if (static_cast<int>(f.Pixels.size()) < w * h) continue;
        std::vector<std::uint32_t> out(static_cast<std::size_t>(w2) * h2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int tx = x, ty = y;
                // For a quarter turn with w=3 and h=2, pixel (0,0) goes to (1,0), the top right of
                // the 2-wide result.
                if (turns == 1) tx = h - 1 - y, ty = x;
                else if (turns == 2) tx = w - 1 - x, ty = h - 1 - y;
                else if (turns == 3) tx = y, ty = w - 1 - x;
                // The mirror uses the new width, so it is applied after the turn.
                if (flip) tx = w2 - 1 - tx;
                out[static_cast<std::size_t>(ty) * w2 + tx] = f.Pixels[static_cast<std::size_t>(y) * w + x];
            }
        f.Pixels = std::move(out);
        // Every rewritten frame covers the whole image from the origin.
        f.Left = f.Top = 0;
        f.FrameWidth = w2;
        f.FrameHeight = h2;
    }
    image->Decoded.Width = w2;
    image->Decoded.Height = h2;
    if (!image->Decoded.Frames.empty()) ShowFrame(image);
    return Ok;
}

GpStatus GdipSaveImageToFile(GpImage* image, const std::string& fileName, const GUID*, const void*)
{
    if (!image) return InvalidParameter;
    try {
        // The displayed bitmap is saved as PNG whatever encoder and parameters are passed.
        image->Bitmap.SaveToPngFile(fileName);
    } catch (const std::exception&) {
        return Win32Error;
    }
    return Ok;
}

GpStatus GdipDrawImageRectRect(GpGraphics* graphics, GpImage* image, REAL dstx, REAL dsty, REAL dstwidth, REAL dstheight,
                               REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight, GpUnit,
                               const GpImageAttributes* attributes, void*, void*)
{
    if (!graphics || !image) return InvalidParameter;
    if (srcwidth <= 0 || srcheight <= 0) return InvalidParameter;
    // A zero destination size draws nothing but still succeeds, while a negative one passes
    // through to the scale.
    if (image->Bitmap.Empty() || dstwidth == 0 || dstheight == 0) return Ok;
    // Without a drawing context from Begin, nothing is drawn and Ok is returned.
    cairo_t* cr = gdip::Begin(graphics);
    if (!cr) return Ok;
    cairo_rectangle(cr, dstx, dsty, dstwidth, dstheight);
    // The clip keeps a padded or repeated source inside the destination rectangle.
    cairo_clip(cr);
    cairo_translate(cr, dstx, dsty);
    // Maps the source rectangle onto the destination. A 100-wide source in a 50-wide destination
    // gives a scale of 0.5.
    cairo_scale(cr, dstwidth / srcwidth, dstheight / srcheight);
    cairo_surface_t* adjusted = attributes ? AdjustedSurface(image->Bitmap, *attributes) : nullptr;
    // The clamp colour fills the whole clipped area first, and the picture is painted over it.
    if (adjusted && attributes->HasWrap && attributes->Wrap == WrapModeClamp) {
        // Beyond the picture the clamp colour shows.
        gdip::SetSourceArgb(cr, attributes->WrapColor);
        cairo_paint(cr);
    }
    cairo_set_source_surface(cr, adjusted ? adjusted : image->Bitmap.Surface(), -srcx, -srcy);
    // Cairo's pattern holds its own reference, so the surface can be released before painting.
    if (adjusted) cairo_surface_destroy(adjusted);
    const GpInterpolationMode m = graphics->Interpolation;
    // Nearest-neighbour maps to NEAREST and the high-quality or bicubic modes map to BEST. Every
    // other mode is bilinear.
    cairo_pattern_set_filter(cairo_get_source(cr), m == InterpolationModeNearestNeighbor ? CAIRO_FILTER_NEAREST
                                                   : (m == InterpolationModeHighQuality || m == InterpolationModeHighQualityBicubic ||
                                                      m == InterpolationModeBicubic)
                                                       ? CAIRO_FILTER_BEST
                                                       : CAIRO_FILTER_BILINEAR);
    // No wrap mode pads the edges. Clamp extends nothing, so the clamp colour shows around the
    // picture; every other mode repeats the adjusted tile.
    cairo_pattern_set_extend(cairo_get_source(cr), !attributes || !attributes->HasWrap ? CAIRO_EXTEND_PAD
                                                   : attributes->Wrap == WrapModeClamp ? CAIRO_EXTEND_NONE
                                                                                       : CAIRO_EXTEND_REPEAT);
    cairo_paint(cr);
    gdip::End(graphics, cr);
    return Ok;
}

GpStatus GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height)
{
    if (!image) return InvalidParameter;
    // Draws the whole image with no attributes, so wrap and colour adjustments never apply.
    return GdipDrawImageRectRect(graphics, image, x, y, width, height, 0, 0, REAL(image->Decoded.Width),
                                 REAL(image->Decoded.Height), UnitPixel, nullptr, nullptr, nullptr);
}

GpStatus GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, int x, int y, int width, int height)
{
    return GdipDrawImageRect(graphics, image, REAL(x), REAL(y), REAL(width), REAL(height));
}

GpStatus GdipDrawImageI(GpGraphics* graphics, GpImage* image, int x, int y)
{
    if (!image) return InvalidParameter;
    // Draws at the image's own size, with a scale of one.
    return GdipDrawImageRect(graphics, image, REAL(x), REAL(y), REAL(image->Decoded.Width), REAL(image->Decoded.Height));
}

}  // namespace gfx
