// GIF decoding through giflib: every frame composed onto the picture area with its delay.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/ImageCodecs.h"

namespace gfx {

namespace {

struct TGifReader {
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos;
};

int GifRead(GifFileType* gif, GifByteType* out, int count)
{
    auto* r = static_cast<TGifReader*>(gif->UserData);
    if (count <= 0) return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), r->Size - r->Pos);
    std::memcpy(out, r->Data + r->Pos, n);
    r->Pos += n;
    return static_cast<int>(n);
}

struct TGifFile {
    TGifReader Reader;
    GifFileType* Gif = nullptr;
    TGifFile(const std::uint8_t* data, std::size_t size) : Reader{data, size, 0}
    {
        int error = 0;
        Gif = DGifOpen(&Reader, GifRead, &error);
    }
    ~TGifFile()
    {
        int error = 0;
        if (Gif) DGifCloseFile(Gif, &error);
    }
    TGifFile(const TGifFile&) = delete;
    TGifFile& operator=(const TGifFile&) = delete;
};

// What the survey of a file learns of one frame before any pixel is decoded.
struct TGifFrameInfo {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    GraphicsControlBlock Control{};
};

GraphicsControlBlock DefaultControl()
{
    GraphicsControlBlock gcb{};
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    return gcb;
}

// Reads an extension; the first graphic control block since the last frame applies to the
// next frame, as giflib's own reader attaches it.
bool ReadExtension(GifFileType* gif, GraphicsControlBlock& control, bool& haveControl)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && !haveControl) {
        haveControl = true;
        if (block[0] == 4) DGifExtensionToGCB(4, block + 1, &control);
    }
    while (block)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    return true;
}

// Passes over a frame's compressed data without decoding it.
bool SkipFrameData(GifFileType* gif)
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK) return false;
    while (block)
        if (DGifGetCodeNext(gif, &block) != GIF_OK) return false;
    return true;
}

// The first pass: every frame's place, size and control block, read without decoding a
// pixel, and the trailer that proves the file complete. Refuses a frame too large to decode
// and more frames than a picture may have, as soon as it reads their descriptors.
struct TGifSurvey {
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    std::vector<TGifFrameInfo> Frames;
    std::string Error;  // a limit the file passes
};

bool SurveyFrames(const std::uint8_t* data, std::size_t size, TGifSurvey& survey)
{
    TGifFile file(data, size);
    GifFileType* gif = file.Gif;
    if (!gif) return false;
    survey.ScreenWidth = gif->SWidth;
    survey.ScreenHeight = gif->SHeight;
    std::vector<TGifFrameInfo>& frames = survey.Frames;
    std::string& error = survey.Error;
    GraphicsControlBlock control = DefaultControl();
    bool haveControl = false;
    long long framePixels = 0;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) != GIF_OK) return false;
        if (record == TERMINATE_RECORD_TYPE) return !frames.empty();
        if (record == EXTENSION_RECORD_TYPE) {
            if (!ReadExtension(gif, control, haveControl)) return false;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK) return false;
        const GifImageDesc& d = gif->Image;
        const std::string frameName = "The GIF frame " + std::to_string(frames.size() + 1);
        if (static_cast<long long>(frames.size()) >= MaxImageFrames) {
            error = "The GIF picture has more than " + std::to_string(MaxImageFrames) + " frames";
            return false;
        }
        if (d.Width > 0 && d.Height > 0) {
            error = ImageSizeRefusal(frameName, d.Width, d.Height);
            if (!error.empty()) return false;
        }
        // Decoding a frame costs its own pixels even where they fall outside the picture.
        framePixels += static_cast<long long>(d.Width) * d.Height;
        if (framePixels > MaxAllFramesPixels) {
            error = "The GIF frames hold more than " + std::to_string(MaxAllFramesPixels) + " pixels together";
            return false;
        }
        if (!d.ColorMap && !gif->SColorMap) {
            error = frameName + " has no colour table";
            return false;
        }
        frames.push_back({d.Left, d.Top, d.Width, d.Height, control});
        control = DefaultControl();
        haveControl = false;
        if (!SkipFrameData(gif)) return false;
    }
}

// The picture area: the logical screen, or the frames' extent when the screen has no size.
void PictureArea(const TGifSurvey& survey, long long& width, long long& height)
{
    width = survey.ScreenWidth;
    height = survey.ScreenHeight;
    if (width > 0 && height > 0) return;
    for (const TGifFrameInfo& f : survey.Frames) {
        width = std::max<long long>(width, f.Left + f.Width);
        height = std::max<long long>(height, f.Top + f.Height);
    }
}

// Rows of a frame in the order its data gives them: an interlaced frame sends every 8th
// row from 0, every 8th from 4, every 4th from 2, then every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, height)));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    return rows;
}

struct TComposer {
    std::vector<std::uint32_t>& Canvas;
    int Width;
    int Height;
};

// Decodes the frame whose descriptor was just read, row by row, onto the canvas.
bool DecodeFrameOnto(GifFileType* gif, const GraphicsControlBlock& control, TComposer& c)
{
    const GifImageDesc& d = gif->Image;
    if (d.Width <= 0 || d.Height <= 0) return SkipFrameData(gif);
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (!map) return false;
    std::vector<GifPixelType> line(static_cast<std::size_t>(d.Width));
    for (const int y : RowOrder(d.Height, d.Interlace)) {
        if (DGifGetLine(gif, line.data(), d.Width) != GIF_OK) return false;
        const int cy = d.Top + y;
        if (cy < 0 || cy >= c.Height) continue;
        for (int x = 0; x < d.Width; ++x) {
            const int cx = d.Left + x;
            if (cx < 0 || cx >= c.Width) continue;
            const int index = line[static_cast<std::size_t>(x)];
            if (index == control.TransparentColor || index >= map->ColorCount) continue;
            const GifColorType& rgb = map->Colors[index];
            c.Canvas[static_cast<std::size_t>(cy) * c.Width + cx] =
                0xFF000000u | (std::uint32_t(rgb.Red) << 16) | (std::uint32_t(rgb.Green) << 8) | rgb.Blue;
        }
    }
    return true;
}

void DisposeFrame(const TGifFrameInfo& f, const std::vector<std::uint32_t>& before, TComposer& c)
{
    if (f.Control.DisposalMode == DISPOSE_BACKGROUND) {
        for (int y = std::max(0, f.Top); y < std::min(c.Height, f.Top + f.Height); ++y)
            for (int x = std::max(0, f.Left); x < std::min(c.Width, f.Left + f.Width); ++x)
                c.Canvas[static_cast<std::size_t>(y) * c.Width + x] = 0;
    } else if (f.Control.DisposalMode == DISPOSE_PREVIOUS) {
        c.Canvas = before;
    }
}

// The second pass: decodes the surveyed frames one by one and keeps each composed picture.
bool ComposeFrames(const std::uint8_t* data, std::size_t size, const std::vector<TGifFrameInfo>& frames,
                   TDecodedImage& out)
{
    TGifFile file(data, size);
    GifFileType* gif = file.Gif;
    if (!gif) return false;
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(out.Width) * out.Height, 0);
    TComposer composer{canvas, out.Width, out.Height};
    std::size_t next = 0;
    GraphicsControlBlock ignored = DefaultControl();
    bool ignoredSeen = true;
    while (next < frames.size()) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) != GIF_OK) return false;
        if (record == EXTENSION_RECORD_TYPE) {
            if (!ReadExtension(gif, ignored, ignoredSeen)) return false;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK) return false;
        const TGifFrameInfo& f = frames[next++];
        // After the last frame nothing is disposed: its picture takes the canvas itself.
        const bool last = next == frames.size();
        const std::vector<std::uint32_t> before =
            !last && f.Control.DisposalMode == DISPOSE_PREVIOUS ? canvas : std::vector<std::uint32_t>();
        if (!DecodeFrameOnto(gif, f.Control, composer)) return false;
        TImageFrame frame;
        frame.Left = f.Left;
        frame.Top = f.Top;
        frame.FrameWidth = f.Width;
        frame.FrameHeight = f.Height;
        frame.DelayCs = f.Control.DelayTime;
        frame.Pixels = last ? std::move(canvas) : canvas;
        if (!out.HasAlpha)
            out.HasAlpha = std::any_of(frame.Pixels.begin(), frame.Pixels.end(), [](std::uint32_t p) { return (p >> 24) != 0xFF; });
        out.Frames.push_back(std::move(frame));
        if (!last) DisposeFrame(f, before, composer);
    }
    return true;
}

}  // namespace

// Two passes, so that every size is checked before anything is decoded: the survey reads the
// frames' descriptors, the picture area and the frames' total are checked, then the frames are
// decoded a row at a time straight onto the picture.
bool DecodeGif(const std::uint8_t* data, std::size_t size, TDecodedImage& out)
{
    out.Clear();
    if (!data || size < 6 || std::memcmp(data, "GIF8", 4) != 0) return false;
    TGifSurvey survey;
    if (!SurveyFrames(data, size, survey)) return out.Refuse(survey.Error);
    long long width = 0, height = 0;
    PictureArea(survey, width, height);
    const std::string error = ImageSizeRefusal("The GIF picture", width, height);
    if (!error.empty()) return out.Refuse(error);
    const long long count = static_cast<long long>(survey.Frames.size());
    if (width * height * count > MaxAllFramesPixels)
        return out.Refuse("The GIF picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels in " +
                          std::to_string(count) + " frames holds more than " + std::to_string(MaxAllFramesPixels) +
                          " pixels in all");

    out.Format = TImageFormat::Gif;
    out.Width = static_cast<int>(width);
    out.Height = static_cast<int>(height);
    if (!ComposeFrames(data, size, survey.Frames, out)) return out.Refuse("");
    return true;
}

}  // namespace gfx
