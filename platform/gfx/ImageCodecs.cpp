// Picture format detection and decoding by format.
#include "platform/gfx/ImageCodecs.h"

#include <cstring>

namespace gfx {

// Signatures are tried in order and the first match wins. Each size test keeps the comparison
// inside the data.
TImageFormat DetectImageFormat(const std::uint8_t* data, std::size_t size)
{
    if (!data) return TImageFormat::Unknown;
    if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) return TImageFormat::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return TImageFormat::Jpeg;
    if (size >= 4 && std::memcmp(data, "GIF8", 4) == 0) return TImageFormat::Gif;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return TImageFormat::Bmp;
    // The ICO test is only four bytes: two zero bytes, then type 1 or 2, then zero.
    if (size >= 4 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) && data[3] == 0)
        return TImageFormat::Ico;
    return TImageFormat::Unknown;
}

const char* ImageFormatName(TImageFormat format)
{
    switch (format) {
    case TImageFormat::Png: return "PNG";
    case TImageFormat::Jpeg: return "JPEG";
    case TImageFormat::Gif: return "GIF";
    case TImageFormat::Bmp: return "BMP";
    case TImageFormat::Ico: return "ICO";
    default: return "unknown";
    }
}

namespace {

// Unknown and any other value fall to the default, which sets its own message.
bool DecodeByFormat(TImageFormat format, const std::uint8_t* data, std::size_t size, TDecodedImage& out)
{
    switch (format) {
    case TImageFormat::Png: return DecodePng(data, size, out);
    case TImageFormat::Jpeg: return DecodeJpeg(data, size, out);
    case TImageFormat::Gif: return DecodeGif(data, size, out);
    case TImageFormat::Bmp: return DecodeBmp(data, size, out);
    case TImageFormat::Ico: return DecodeIco(data, size, out);
    default: return out.Refuse("The data is no PNG, JPEG, GIF, BMP or ICO picture");
    }
}

}  // namespace

// Early returns in the decoders leave Error empty. For example, a PNG whose row width comes out
// wrong returns false with no reason, so it is reported as "The PNG data is damaged or
// incomplete".
bool DecodeImage(const std::uint8_t* data, std::size_t size, TDecodedImage& out)
{
    const TImageFormat format = DetectImageFormat(data, size);
    // A decoder that refuses leaves `out` empty, so only Error needs completing here.
    if (DecodeByFormat(format, data, size, out)) return true;
    // The decoders name the limits they refuse by; any other failure is damaged data.
    if (out.Error.empty()) out.Error = std::string("The ") + ImageFormatName(format) + " data is damaged or incomplete";
    return false;
}

}  // namespace gfx
