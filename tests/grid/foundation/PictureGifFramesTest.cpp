// Tests of the frames of animated GIF pictures: counted by their images whatever extensions stand between a frame's control block and its image, and each frame painted in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "grid/foundation/PictureContainer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"

using namespace grid;

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr int Side = 4;

void Add16(TBytes& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The image data of a Side × Side frame of one colour index, LZW-coded with 3-bit codes: a
// clear code before every two pixels keeps the code table (and the code width) from growing.
TBytes SolidFrameData(int index)
{
    constexpr int clear = 4, end = 5;
    std::vector<int> codes;
    for (int p = 0; p < Side * Side; ++p) {
        if (p % 2 == 0) codes.push_back(clear);
        codes.push_back(index);
    }
    codes.push_back(end);
    TBytes packed;
    unsigned bits = 0, used = 0;
    for (int code : codes) {
        bits |= static_cast<unsigned>(code) << used;
        used += 3;
        while (used >= 8) {
            packed.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits >>= 8;
            used -= 8;
        }
    }
    if (used > 0) packed.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    TBytes data{2, static_cast<std::uint8_t>(packed.size())};  // minimum code size, one sub-block
    data.insert(data.end(), packed.begin(), packed.end());
    data.push_back(0);
    return data;
}

TBytes ControlBlock(int delay)
{
    TBytes block{0x21, 0xF9, 4, 0};
    Add16(block, delay);
    block.push_back(0);  // no transparent colour
    block.push_back(0);
    return block;
}

// The loop extension ("repeat forever") that image tools write once, after the first frame's
// control block.
TBytes LoopExtension()
{
    TBytes block{0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
    return block;
}

struct TFrame {
    int Index;  // colour index filling the frame
    int Delay;
    int Left;
    int Top;
};

// A GIF of Side × Side pixels with a four-colour table (red, green, blue, black) and the
// frames given, each a control block and its image, the loop extension between the first
// frame's control block and its image.
TBytes AnimatedGif(const std::vector<TFrame>& frames)
{
    TBytes gif{'G', 'I', 'F', '8', '9', 'a'};
    Add16(gif, Side);
    Add16(gif, Side);
    gif.insert(gif.end(), {0x81, 0, 0});  // global table of 4 colours
    gif.insert(gif.end(), {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const TBytes control = ControlBlock(frames[i].Delay);
        gif.insert(gif.end(), control.begin(), control.end());
        if (i == 0) {
            const TBytes loop = LoopExtension();
            gif.insert(gif.end(), loop.begin(), loop.end());
        }
        gif.push_back(0x2C);
        Add16(gif, frames[i].Left);
        Add16(gif, frames[i].Top);
        Add16(gif, Side - frames[i].Left);
        Add16(gif, Side - frames[i].Top);
        gif.push_back(0);
        const TBytes data = SolidFrameData(frames[i].Index);
        gif.insert(gif.end(), data.begin(), data.end());
    }
    gif.push_back(0x3B);
    return gif;
}

// The colour the picture paints at its top left and bottom right pixels, drawn on white.
std::pair<gfx::TColor, gfx::TColor> Painted(const THTMLPicture& picture)
{
    gfx::TBitmap bitmap(Side, Side);
    bitmap.Canvas().Brush().SetColor(gfx::clWhite);
    bitmap.Canvas().FillRect(rtl::Rect(0, 0, Side, Side));
    picture.Draw(bitmap.Canvas(), rtl::Rect(0, 0, Side, Side));
    return {bitmap.Canvas().Pixels(0, 0), bitmap.Canvas().Pixels(Side - 1, Side - 1)};
}

}  // namespace

// An animation whose loop extension stands between the first frame's control block and its
// image counts all three frames, each with its own delay and place, and stepping through it
// paints the first frame, the second, the third and the first again.
TEST(PictureGifFrames, ALoopExtensionBeforeTheFirstImageCountsEveryFrameAndEachIsPaintedInTurn)
{
    const TBytes gif = AnimatedGif({{0, 10, 0, 0}, {1, 20, 1, 2}, {2, 30, 0, 0}});
    THTMLPicture picture;
    picture.LoadFromBytes(gif.data(), gif.size());
    ASSERT_EQ(picture.Width(), Side);
    ASSERT_EQ(picture.FrameCount(), 3);
    EXPECT_EQ(picture.GetFrameTime(1), 10);
    EXPECT_EQ(picture.GetFrameTime(2), 20);
    EXPECT_EQ(picture.GetFrameTime(3), 30);
    picture.SetFrame(2);
    EXPECT_EQ(picture.FrameXPos(), 1);
    EXPECT_EQ(picture.FrameYPos(), 2);
    picture.SetFrame(1);
    EXPECT_EQ(picture.FrameXPos(), 0);

    const gfx::TColor red = gfx::RGB(255, 0, 0), green = gfx::RGB(0, 255, 0), blue = gfx::RGB(0, 0, 255);
    // Frame 2 covers only the part from (1, 2): the first frame's red stays at the top left.
    const std::vector<std::pair<gfx::TColor, gfx::TColor>> expected = {
        {red, red}, {red, green}, {blue, blue}, {red, red}};
    std::vector<std::pair<gfx::TColor, gfx::TColor>> painted = {Painted(picture)};
    for (int tick = 0; tick < 100 && painted.size() < expected.size(); ++tick)
        if (picture.Step()) painted.push_back(Painted(picture));
    EXPECT_EQ(painted, expected);
}

// A still picture is one frame; the old marker rule (a control block followed at once by the
// image) is not needed to count it, and a frame without a control block has no delay.
TEST(PictureGifFrames, FramesWithoutControlBlocksAreCountedWithNoDelay)
{
    TBytes gif = AnimatedGif({{2, 0, 0, 0}});
    // Take out the control block and the loop extension: a bare image.
    const TBytes control = ControlBlock(0), loop = LoopExtension();
    gif.erase(gif.begin() + 25, gif.begin() + 25 + static_cast<long>(control.size() + loop.size()));
    ASSERT_EQ(gif[25], 0x2C);
    THTMLPicture still;
    still.LoadFromBytes(gif.data(), gif.size());
    EXPECT_EQ(still.FrameCount(), 1);
    EXPECT_EQ(still.GetFrameTime(1), 0);
    EXPECT_FALSE(still.Step());
    EXPECT_EQ(Painted(still).first, gfx::RGB(0, 0, 255));
}
