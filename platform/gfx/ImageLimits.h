// The limits every picture decoder checks a picture's claimed size against before it allocates.
#pragma once

#include <string>

namespace gfx {

// Widest or tallest picture a drawing surface can hold.
constexpr long long MaxImageSide = 32767;
// Most pixels of one decoded picture (256 MiB as ARGB32).
constexpr long long MaxImagePixels = 64LL * 1024 * 1024;
// Most pixels all frames of an animated picture hold together: each frame is kept as a whole
// picture, so a picture of many frames takes no more memory than the largest still one.
constexpr long long MaxAllFramesPixels = MaxImagePixels;
// Most frames of an animated picture; each costs its bookkeeping even when it is one pixel.
constexpr long long MaxImageFrames = 10000;
// Most working memory a decoding library may take besides the picture (libjpeg's
// coefficient buffers of a progressive file): what the largest picture takes decoded.
constexpr long long MaxDecoderMemory = MaxImagePixels * 4;
// Most scans of a JPEG file: encoders write at most a few dozen, and each scan of a
// progressive file passes over the whole picture again.
constexpr int MaxJpegScans = 100;

// True for a picture size the decoders accept: positive, each side within a
// drawing surface's limit and the area within MaxImagePixels. A size beyond
// that decodes as empty instead of failing later when it is drawn.
constexpr bool IsDecodableSize(long long width, long long height)
{
    return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide &&
           width * height <= MaxImagePixels;
}

// Why a picture of that size is refused, naming what it is ("JPEG picture", "GIF frame 2"),
// its size and the limits; "" for a size IsDecodableSize accepts.
std::string ImageSizeRefusal(const std::string& what, long long width, long long height);

}  // namespace gfx
