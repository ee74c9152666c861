// Fuzz target: picture bytes through THTMLPicture — decoding, GIF frame markers, animation steps and drawing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "grid/foundation/PictureContainer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageLimits.h"

// No single allocation of a decode may pass the largest picture's pixels (the decoders' and
// libjpeg's working memory are held to that too), so libFuzzer stops at any larger one: a
// header that makes a decoder allocate for its claimed size before checking it is a finding
// even when the allocation would have succeeded. Added after the flags it was started with,
// so it wins over the general limit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::string limit =
        "-malloc_limit_mb=" + std::to_string(gfx::MaxImagePixels * 4 / (1024 * 1024) + 64);
    static char** args = nullptr;
    args = new char*[static_cast<std::size_t>(*argc) + 2];
    std::memcpy(args, *argv, sizeof(char*) * static_cast<std::size_t>(*argc));
    args[*argc] = limit.data();
    args[*argc + 1] = nullptr;
    ++*argc;
    *argv = args;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16) return 0;
    grid::THTMLPicture picture;
    picture.LoadFromBytes(data, size);
    const int frames = picture.FrameCount();
    for (int i = 0; i <= frames + 1 && i < 64; ++i) {
        (void)picture.GetFrameTime(i);
        picture.SetFrame(i);
    }
    picture.SetFrame(1);
    for (int i = 0; i < 8; ++i) picture.Step();
    static gfx::TBitmap bitmap(32, 32);
    if (picture.Width() <= 4096 && picture.Height() <= 4096)
        picture.Draw(bitmap.Canvas(), rtl::Rect(0, 0, 32, 32));
    return 0;
}
