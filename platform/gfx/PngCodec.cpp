// PNG decoding and encoding through libpng, from and to memory.
#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/ImageCodecs.h"

namespace gfx {

namespace {

// Pos never passes Size, because PngRead advances it only after a checked copy.
struct TPngReader {
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos;
};

// Decoding state kept outside the function that calls setjmp, so that a long jump out of
// libpng leaves nothing in doubt.
struct TPngDecode {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    std::vector<std::uint32_t> Pixels;
    std::vector<png_bytep> Rows;
    int Width = 0;
    int Height = 0;
    std::string Error;  // why the decode failed
    // Destroys whatever was created. Info is passed only when it exists, as Png or Info may be
    // null after a failed creation.
    ~TPngDecode() { png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr); }
};

void PngRead(png_structp png, png_bytep out, png_size_t count)
{
    auto* r = static_cast<TPngReader*>(png_get_io_ptr(png));
    // Comparing with the remaining bytes, Size − Pos, cannot overflow. png_error does not return
    // here, since PngError jumps away.
    if (count > r->Size - r->Pos) png_error(png, "unexpected end of data");
    std::memcpy(out, r->Data + r->Pos, count);
    r->Pos += count;
}

// Keeps libpng's message for the decode's error, when the caller gave a place for it.
void PngError(png_structp png, png_const_charp message)
{
    // The error pointer is the decode's Error string. The encoder passes none, so its failures
    // carry no message.
    if (auto* error = static_cast<std::string*>(png_get_error_ptr(png)))
        *error = std::string("The PNG data cannot be decoded: ") + message;
    // Control returns to the setjmp in RunDecode or RunEncode, which then answer false.
    png_longjmp(png, 1);
}

// Warnings are ignored. Only errors stop the decode.
void PngWarning(png_structp, png_const_charp) {}

bool RunDecode(TPngDecode& d, TPngReader& reader)
{
    // A long jump from PngError lands here with a nonzero value and fails the decode.
    if (setjmp(png_jmpbuf(d.Png))) return false;
    png_set_read_fn(d.Png, &reader, PngRead);
    // The size limits are ours, checked below with a message that names them; libpng's own
    // would refuse first with a message that does not.
    png_set_user_limits(d.Png, 0x7FFFFFFF, 0x7FFFFFFF);
    // Reads every chunk up to the image data, including the header that png_get_IHDR reports.
    png_read_info(d.Png, d.Info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(d.Png, d.Info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
    // The claimed size is refused here, before any pixel memory is allocated.
    d.Error = ImageSizeRefusal("The PNG picture", w, h);
    if (!d.Error.empty()) return false;
    // Palette, low-bit grey and tRNS transparency are expanded to 8-bit channels, and 16-bit
    // channels are cut to 8 bits.
    png_set_expand(d.Png);
    png_set_strip_16(d.Png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(d.Png);
    // With BGR order and the 0xFF filler after it, each pixel becomes bytes B, G, R, A. On a
    // little-endian machine that reads as 0xAARRGGBB. For example, opaque red is FF 00 00 FF...
    // stored as 00 00 FF FF, which reads 0xFFFF0000.
    png_set_bgr(d.Png);
    png_set_filler(d.Png, 0xFF, PNG_FILLER_AFTER);
    // Makes png_read_image perform every pass of an interlaced file.
    png_set_interlace_handling(d.Png);
    png_read_update_info(d.Png, d.Info);
    // After the transformations each row must be exactly 4 bytes a pixel. Any other layout fails
    // with no message, and DecodeImage reports it as damaged.
    if (png_get_rowbytes(d.Png, d.Info) != static_cast<png_size_t>(w) * 4) return false;
    d.Width = static_cast<int>(w);
    d.Height = static_cast<int>(h);
    d.Pixels.assign(static_cast<std::size_t>(w) * h, 0);
    d.Rows.resize(h);
    // Each row pointer points straight into Pixels, so libpng decodes in place.
    for (png_uint_32 y = 0; y < h; ++y) d.Rows[y] = reinterpret_cast<png_bytep>(d.Pixels.data() + static_cast<std::size_t>(y) * w);
    png_read_image(d.Png, d.Rows.data());
    // Reads the chunks after the image data, so data cut off before the end of the file fails.
    png_read_end(d.Png, nullptr);
    return true;
}

struct TPngWriter {
    // Output is appended to the caller's vector as libpng produces it.
    std::vector<std::uint8_t>* Out;
};

void PngWrite(png_structp png, png_bytep data, png_size_t count)
{
    auto* w = static_cast<TPngWriter*>(png_get_io_ptr(png));
    w->Out->insert(w->Out->end(), data, data + count);
}

void PngFlush(png_structp) {}

struct TPngEncode {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    std::vector<std::uint8_t> RowBuffer;
    ~TPngEncode() { png_destroy_write_struct(&Png, Info ? &Info : nullptr); }
};

bool RunEncode(TPngEncode& e, TPngWriter& writer, int width, int height, const std::uint32_t* pixels, int stride,
               bool alpha)
{
    if (setjmp(png_jmpbuf(e.Png))) return false;
    png_set_write_fn(e.Png, &writer, PngWrite, PngFlush);
    // Always 8 bits a channel, and without interlacing, so rows are written once in order.
    png_set_IHDR(e.Png, e.Info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(e.Png, 6);
    png_write_info(e.Png, e.Info);
    const int channels = alpha ? 4 : 3;
    e.RowBuffer.resize(static_cast<std::size_t>(width) * channels);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint8_t* out = e.RowBuffer.data();
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            std::uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Premultiplied colour is divided back out with rounding. For example, a = 128 and r =
            // 64 gives (16320 + 64) / 128 = 128. Colour above alpha is clamped to 255, and fully
            // transparent or opaque pixels are left as they are.
            if (a != 0 && a != 255) {
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            *out++ = static_cast<std::uint8_t>(r);
            *out++ = static_cast<std::uint8_t>(g);
            *out++ = static_cast<std::uint8_t>(b);
            if (alpha) *out++ = static_cast<std::uint8_t>(a);
        }
        png_write_row(e.Png, e.RowBuffer.data());
    }
    png_write_end(e.Png, nullptr);
    return true;
}

}  // namespace

bool DecodePng(const std::uint8_t* data, std::size_t size, TDecodedImage& out)
{
    out.Clear();
    // The signature is checked before libpng is involved, so other data fails with an empty Error.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    TPngDecode d;
    // The address of d.Error becomes libpng's error pointer, which PngError writes the message
    // through.
    d.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.Error, PngError, PngWarning);
    if (!d.Png) return false;
    d.Info = png_create_info_struct(d.Png);
    // A failed creation returns with no message. The destructor frees what was made.
    if (!d.Info) return false;
    TPngReader reader{data, size, 0};
    if (!RunDecode(d, reader)) return out.Refuse(d.Error);
    bool hasAlpha = false;
    // Non-opaque pixels are premultiplied with truncation. For example, a = 128 and r = 255 gives
    // 127. One such pixel is enough to set HasAlpha.
    for (std::uint32_t& p : d.Pixels) {
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        hasAlpha = true;
        const std::uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255, b = (p & 0xFF) * a / 255;
        p = (a << 24) | (r << 16) | (g << 8) | b;
    }
    out.AddWholeFrame(TImageFormat::Png, d.Width, d.Height, hasAlpha, std::move(d.Pixels));
    return true;
}

bool EncodePng(int width, int height, const std::uint32_t* pixels, int stridePixels, std::vector<std::uint8_t>& out)
{
    out.clear();
    if (width <= 0 || height <= 0 || !pixels) return false;
    bool alpha = false;
    // The scan stops at the first pixel that is not opaque. The inner break ends the row, and the
    // outer condition ends the loop.
    for (int y = 0; y < height && !alpha; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[static_cast<std::ptrdiff_t>(y) * stridePixels + x] >> 24) != 0xFF) {
                alpha = true;
                break;
            }
    TPngEncode e;
    // With no error pointer, a failure carries no message.
    e.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!e.Png) return false;
    e.Info = png_create_info_struct(e.Png);
    if (!e.Info) return false;
    TPngWriter writer{&out};
    // Partial output is discarded, so a failure leaves `out` empty.
    if (!RunEncode(e, writer, width, height, pixels, stridePixels, alpha)) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace gfx
