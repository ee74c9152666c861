// Picture decoding: fixtures of each format, animated GIF frames, damaged data, round trips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GdiPlus.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/Picture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "tests/support/TempDir.h"

namespace {

using namespace gfx;

// Reads the named file from the "gfx" folder under the test data directory and copies its bytes
// into a TBytes.
TBytes Fixture(const std::string& name)
{
    const std::string s = testsupport::ReadFileBytes(testsupport::TestDataDir() / "gfx" / name);
    return TBytes(s.begin(), s.end());
}

// Colour of a picture pixel after drawing it on a white bitmap.
TColor DrawnPixel(const TGraphic& g, int x, int y)
{
    // Fills the bitmap white before drawing, so pixels the graphic leaves transparent or blends
    // read back as white or a mix with white; the masked icon row and the PNG alpha test both
    // depend on this.
    TBitmap b(g.Width(), g.Height());
    b.Canvas().Brush().SetColor(clWhite);
    b.Canvas().FillRect(rtl::Rect(0, 0, g.Width(), g.Height()));
    b.Canvas().Draw(0, 0, g);
    return b.Canvas().Pixels(x, y);
}

// Compares each channel on its own, so with a tolerance of 6, RGB(250, 133, 0) still matches
// RGB(255, 128, 0); a tolerance of 0 means an exact match.
bool Near(TColor a, TColor b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// One row per checked pixel: a file appears once for each pixel it checks, with the format sniffed
// from its bytes, the graphic class chosen for it, its size and the pixel's expected colour. The
// tolerance allows for lossy JPEG decoding.
struct FixtureCase {
    const char* File;
    TImageFormat Format;
    const char* ClassName;
    int Width, Height;
    int X, Y;
    TColor Color;
    int Tolerance;
};

const FixtureCase Fixtures[] = {
    {"small.png", TImageFormat::Png, "TPngImage", 7, 5, 0, 0, clRed, 0},
    {"small.png", TImageFormat::Png, "TPngImage", 7, 5, 6, 4, clBlue, 0},
    {"small.jpg", TImageFormat::Jpeg, "TJPEGImage", 16, 12, 8, 6, RGB(255, 128, 0), 6},
    // Progressive, ten scans, a colour in each quarter.
    {"progressive.jpg", TImageFormat::Jpeg, "TJPEGImage", 16, 12, 3, 3, clRed, 8},
    {"progressive.jpg", TImageFormat::Jpeg, "TJPEGImage", 16, 12, 12, 3, clLime, 8},
    {"progressive.jpg", TImageFormat::Jpeg, "TJPEGImage", 16, 12, 3, 9, clBlue, 8},
    {"progressive.jpg", TImageFormat::Jpeg, "TJPEGImage", 16, 12, 12, 9, clWhite, 8},
    {"anim.gif", TImageFormat::Gif, "TGIFImage", 10, 6, 0, 0, clRed, 0},
    {"small24.bmp", TImageFormat::Bmp, "TBitmap", 5, 3, 0, 0, clRed, 0},
    {"small24.bmp", TImageFormat::Bmp, "TBitmap", 5, 3, 1, 0, RGB(0x12, 0x34, 0x56), 0},
    {"small24.bmp", TImageFormat::Bmp, "TBitmap", 5, 3, 4, 2, clBlue, 0},
    {"pal8.bmp", TImageFormat::Bmp, "TBitmap", 4, 2, 1, 0, clLime, 0},
    {"pal8.bmp", TImageFormat::Bmp, "TBitmap", 4, 2, 0, 1, clBlue, 0},
    {"rle8.bmp", TImageFormat::Bmp, "TBitmap", 4, 2, 0, 0, clRed, 0},
    {"rle8.bmp", TImageFormat::Bmp, "TBitmap", 4, 2, 3, 1, clBlue, 0},
    {"pal4.bmp", TImageFormat::Bmp, "TBitmap", 4, 2, 2, 0, clBlue, 0},
    {"small.ico", TImageFormat::Ico, "TIcon", 8, 8, 1, 1, clRed, 0},
    {"small.ico", TImageFormat::Ico, "TIcon", 8, 8, 6, 1, clWhite, 0},  // masked: background shows
};

// SCOPED_TRACE labels any failure with the file and pixel. The ASSERT_NE returns from the whole
// test, so a null graphic stops the remaining rows.
TEST(Picture, FixturesDecodeToTheirSizeAndAKnownPixel)
{
    for (const FixtureCase& f : Fixtures) {
        SCOPED_TRACE(std::string(f.File) + " " + std::to_string(f.X) + "," + std::to_string(f.Y));
        const TBytes bytes = Fixture(f.File);
        EXPECT_EQ(DetectImageFormat(bytes.data(), bytes.size()), f.Format);
        TPicture picture;
        picture.LoadFromBytes(bytes);
        ASSERT_NE(picture.Graphic(), nullptr);
        EXPECT_EQ(picture.Graphic()->ClassName(), f.ClassName);
        EXPECT_EQ(picture.Width(), f.Width);
        EXPECT_EQ(picture.Height(), f.Height);
        const TColor c = DrawnPixel(*picture.Graphic(), f.X, f.Y);
        EXPECT_TRUE(Near(c, f.Color, f.Tolerance)) << std::hex << c << " expected " << f.Color;
    }
}

TEST(Picture, LoadFromFileTakesTheFormatFromTheData)
{
    // A missing file must raise EFOpenError.
    testsupport::TempDir dir;
    // A PNG under a misleading name still loads as PNG.
    const TBytes png = Fixture("small.png");
    testsupport::WriteFileBytes(dir.File("picture.bmp"), std::string(png.begin(), png.end()));
    TPicture picture;
    int changes = 0;
    // OnChange must fire exactly once for a successful load.
    picture.OnChange = [&](rtl::TObject*) { ++changes; };
    picture.LoadFromFile(dir.File("picture.bmp"));
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(picture.LoadFromFile(dir.File("missing.png")), rtl::EFOpenError);
}

// A link loop or a link to nothing is no missing file: the load says which it is.
TEST(Picture, ALinkLoopOrALinkToNothingRaisesNamingTheFile)
{
    testsupport::TempDir dir;
    // The first link points at itself; the second points at gone.png, which is never created.
    std::filesystem::create_symlink(dir.File("loop.png"), dir.File("loop.png"));
    std::filesystem::create_symlink(dir.File("gone.png"), dir.File("dangling.png"));
    TPicture picture;
    try {
        picture.LoadFromFile(dir.File("loop.png"));
        ADD_FAILURE() << "a link loop loaded";
    } catch (const rtl::EFOpenError& e) {
        // Both messages name the path given to LoadFromFile, and the dangling case also names the
        // link's target.
        EXPECT_EQ(e.Message(), "Cannot open file \"" + dir.File("loop.png") + "\". Its symbolic links lead round in a loop");
    }
    try {
        picture.LoadFromFile(dir.File("dangling.png"));
        ADD_FAILURE() << "a dangling link loaded";
    } catch (const rtl::EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file \"" + dir.File("dangling.png") + "\". It is a symbolic link to \"" +
                                   dir.File("gone.png") + "\", which does not exist");
    }
}

TEST(Picture, StreamLoadReadsFromThePositionAndGivesTheFileSize)
{
    // The stream holds four junk bytes and then the PNG. Loading from position 4 shows that the
    // load starts at the current position, not at the start of the stream.
    const TBytes png = Fixture("small.png");
    rtl::TMemoryStream stream;
    stream.WriteBuffer("junk", 4);
    stream.WriteBuffer(png.data(), static_cast<long long>(png.size()));
    stream.SetPosition(4);
    TPicture fromStream;
    int changes = 0;
    fromStream.OnChange = [&](rtl::TObject*) { ++changes; };
    fromStream.LoadFromStream(stream);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fromStream.Width(), 7);
    EXPECT_EQ(fromStream.Height(), 5);

    rtl::TMemoryStream saved;
    fromStream.Graphic()->SaveToStream(saved);
    // Saving the loaded PNG must produce exactly as many bytes as the fixture, and those bytes
    // must load again as a 7-pixel-wide PNG.
    EXPECT_EQ(saved.Size(), static_cast<long long>(png.size()));
    saved.SetPosition(0);
    TPngImage again;
    again.LoadFromStream(saved);
    EXPECT_EQ(again.Width(), 7);

    GpImage* image = nullptr;
    stream.SetPosition(4);
    // The GDI+ flat API takes the same rtl stream directly, also read from position 4, and must
    // report Ok and the same width.
    ASSERT_EQ(GdipLoadImageFromStream(&stream, &image), Ok);
    unsigned w = 0;
    GdipGetImageWidth(image, &w);
    EXPECT_EQ(w, 7u);
    GdipDisposeImage(image);
}

TEST(Picture, AnimatedGifKeepsEveryFrameWithPositionAndDelay)
{
    TGIFImage gif;
    gif.LoadFromBytes(Fixture("anim.gif"));
    // The frame delays are in centiseconds. Frame 1 sits at (2,1) and is 4 pixels wide; frame 2
    // sits at (8,4), near the bottom-right corner of the 10x6 canvas.
    ASSERT_EQ(gif.FrameCount(), 3);
    const TDecodedImage& img = gif.Image();
    EXPECT_EQ(img.Frames[0].DelayCs, 10);
    EXPECT_EQ(img.Frames[1].DelayCs, 20);
    EXPECT_EQ(img.Frames[2].DelayCs, 30);
    EXPECT_EQ(img.Frames[1].Left, 2);
    EXPECT_EQ(img.Frames[1].Top, 1);
    EXPECT_EQ(img.Frames[1].FrameWidth, 4);
    EXPECT_EQ(img.Frames[2].Left, 8);
    EXPECT_EQ(img.Frames[2].Top, 4);
    EXPECT_EQ(DrawnPixel(gif, 3, 2), clRed);  // frame 0 shows
    gif.SetFrame(1);
    EXPECT_EQ(DrawnPixel(gif, 3, 2), clBlue);
    EXPECT_EQ(DrawnPixel(gif, 0, 0), clRed);  // composed over the earlier frame
    gif.SetFrame(2);
    EXPECT_EQ(DrawnPixel(gif, 9, 5), clYellow);
    EXPECT_EQ(DrawnPixel(gif, 8, 4), clRed);  // transparent index keeps what was there
    // A frame index past the last one, here 7 with three frames, ends on the last frame, index 2.
    gif.SetFrame(7);
    EXPECT_EQ(gif.Frame(), 2);
}

TEST(Picture, DamagedDataDecodesAsEmpty)
{
    const char* files[] = {"small.png", "small.jpg", "progressive.jpg", "anim.gif", "small24.bmp", "rle8.bmp", "pal4.bmp", "small.ico"};
    for (const char* name : files) {
        const TBytes full = Fixture(name);
        // Every prefix shorter than the file: no crash, no picture.
        for (std::size_t len = 0; len < full.size(); ++len) {
            TPicture picture;
            picture.LoadFromBytes(full.data(), len);
            ASSERT_EQ(picture.Width(), 0) << name << " cut at " << len;
            ASSERT_EQ(picture.Height(), 0) << name << " cut at " << len;
            ASSERT_TRUE(picture.Empty());
        }
        // Flipped bytes must not crash (the result may or may not decode).
        for (std::size_t i = 0; i < full.size(); ++i) {
            TBytes bad = full;
            // XOR with 0xA5 changes every byte it is applied to. The decode result is ignored;
            // only a crash would fail here.
            bad[i] ^= 0xA5;
            TDecodedImage out;
            DecodeImage(bad.data(), bad.size(), out);
        }
    }
    TPicture text;
    const std::string notAnImage = "this is not an image";
    // Plain text matches no format and loads as an empty picture.
    text.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(notAnImage.data()), notAnImage.size());
    EXPECT_TRUE(text.Empty());
    EXPECT_EQ(text.Width(), 0);
}

TEST(Picture, HugeDeclaredSizeIsRejectedWithoutAllocating)
{
    TBytes bmp = Fixture("small24.bmp");
    // Per the BMP header layout, the width's three low bytes are set to 0xFF and its top byte to
    // 0, and the height's two low bytes to 0xFF. The declared pixel count is then far beyond what
    // the file's data holds.
    bmp[18] = 0xFF;  // width
    bmp[19] = 0xFF;
    bmp[20] = 0xFF;
    bmp[21] = 0x00;
    bmp[22] = 0xFF;  // height
    bmp[23] = 0xFF;
    TBitmap b;
    b.LoadFromBytes(bmp);
    EXPECT_TRUE(b.Empty());
}

TEST(Picture, BitmapRoundTripsThroughBmpAndPngFiles)
{
    testsupport::TempDir dir;
    // A 6x4 teal bitmap with a fuchsia bottom-right pixel. Checking (5,3) and (0,0) after
    // reloading shows that rows and columns come back where they were, in both BMP and PNG.
    TBitmap b(6, 4);
    b.Canvas().Brush().SetColor(clTeal);
    b.Canvas().FillRect(rtl::Rect(0, 0, 6, 4));
    b.Canvas().SetPixels(5, 3, clFuchsia);
    b.SaveToFile(dir.File("out.bmp"));
    b.SaveToPngFile(dir.File("out.png"));

    TBitmap back;
    back.LoadFromFile(dir.File("out.bmp"));
    EXPECT_EQ(back.Width(), 6);
    EXPECT_EQ(back.Height(), 4);
    EXPECT_EQ(back.Canvas().Pixels(5, 3), clFuchsia);
    EXPECT_EQ(back.Canvas().Pixels(0, 0), clTeal);

    TPicture png;
    png.LoadFromFile(dir.File("out.png"));
    EXPECT_EQ(png.Graphic()->ClassName(), "TPngImage");
    EXPECT_EQ(DrawnPixel(*png.Graphic(), 5, 3), clFuchsia);
}

TEST(Picture, PngAlphaBlendsOverTheCanvas)
{
    TPngImage png;
    png.LoadFromBytes(Fixture("small.png"));
    // (3,2) is a half-transparent blue pixel. Blended over white, red and green fall to about 255
    // * 0.5, which is 127 or 128, and blue stays 255; the tolerance of 2 covers the rounding.
    EXPECT_TRUE(png.Image().HasAlpha);
    const TColor c = DrawnPixel(png, 3, 2);  // half-transparent blue over white
    EXPECT_TRUE(Near(c, RGB(127, 127, 255), 2)) << std::hex << c;
}

TEST(Picture, PictureBitmapConvertsOtherFormats)
{
    TPicture picture;
    picture.LoadFromBytes(Fixture("anim.gif"));
    // Bitmap() converts the GIF into a TBitmap, and that bitmap becomes the picture's graphic, as
    // the last check shows.
    TBitmap& b = picture.Bitmap();
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Canvas().Pixels(0, 0), clRed);
    EXPECT_EQ(picture.Graphic(), &b);
}

}  // namespace
