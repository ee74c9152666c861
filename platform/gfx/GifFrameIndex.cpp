// Where the frames of a GIF file stand: each image descriptor and the delay its graphic control block gives it.
#include "platform/gfx/GifFrameIndex.h"

namespace gfx {

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::size_t ScreenDescriptorEnd = 13;  // signature, version and logical screen descriptor
constexpr std::size_t ImageDescriptorSize = 10;

// Bytes of the colour table a packed field announces (its top bit set), else 0.
std::size_t ColourTableBytes(std::uint8_t packed) { return packed & 0x80 ? 3u << ((packed & 7) + 1) : 0; }

// The position after a chain of data sub-blocks starting at pos (each a size byte and that
// many bytes, ended by a size of 0); past the end for a chain cut short.
std::size_t AfterSubBlocks(const std::uint8_t* data, std::size_t size, std::size_t pos)
{
    while (pos < size) {
        const std::size_t n = data[pos];
        pos += 1 + n;
        if (n == 0) break;
    }
    return pos;
}

struct TGifWalk {
    const std::uint8_t* Data = nullptr;
    std::size_t Size = 0;
    std::size_t Pos = ScreenDescriptorEnd;
    bool HaveDelay = false;
    int Delay = 0;
    std::vector<TGifFrameMark> Frames;

    // An extension at Pos: a graphic control block notes its delay for the next frame.
    void Extension()
    {
        const std::size_t label = Pos + 1, block = Pos + 2;
        if (label < Size && Data[label] == GraphicControlLabel && block + 3 < Size && Data[block] == 4 && !HaveDelay) {
            Delay = Data[block + 2] | (Data[block + 3] << 8);
            HaveDelay = true;
        }
        Pos = AfterSubBlocks(Data, Size, block);
    }

    // An image at Pos: a frame, then its descriptor, local colour table and data.
    void Image()
    {
        Frames.push_back({Pos, HaveDelay ? Delay : 0});
        HaveDelay = false;
        Delay = 0;
        const std::size_t packed = Pos + ImageDescriptorSize - 1;
        if (packed >= Size) {
            Pos = Size;
            return;
        }
        const std::size_t codeSize = Pos + ImageDescriptorSize + ColourTableBytes(Data[packed]);
        Pos = AfterSubBlocks(Data, Size, codeSize + 1);
    }
};

}  // namespace

std::vector<TGifFrameMark> GifFrameMarks(const std::uint8_t* data, std::size_t size)
{
    if (size < ScreenDescriptorEnd || data[0] != 'G' || data[1] != 'I' || data[2] != 'F' || data[3] != '8') return {};
    TGifWalk walk;
    walk.Data = data;
    walk.Size = size;
    walk.Pos += ColourTableBytes(data[10]);
    while (walk.Pos < size) {
        const std::uint8_t b = data[walk.Pos];
        if (b == ExtensionIntroducer) walk.Extension();
        else if (b == ImageSeparator) walk.Image();
        else break;  // the trailer, or a byte that starts no block
    }
    return std::move(walk.Frames);
}

}  // namespace gfx
