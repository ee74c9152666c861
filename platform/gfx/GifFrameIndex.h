// Where the frames of a GIF file stand: each image descriptor and the delay its graphic control block gives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

struct TGifFrameMark {
    std::size_t Descriptor = 0;  // offset of the frame's image separator (0x2C)
    int DelayCs = 0;             // hundredths of a second; 0 when no control block precedes the frame
};

// The frames of a GIF file in order, one for each image descriptor, found by walking its
// blocks as a decoder does (screen descriptor, colour tables, extensions and their data
// sub-blocks, images and their data), without decoding a pixel. The first graphic control
// block since the previous frame gives a frame its delay, whatever other extensions (a loop
// count, a comment) stand between it and the image. A file cut short lists the frames whose
// separator lies within its bytes; the walk ends at the trailer or at a byte that starts no
// block. Empty for data that is not a GIF.
std::vector<TGifFrameMark> GifFrameMarks(const std::uint8_t* data, std::size_t size);

}  // namespace gfx
