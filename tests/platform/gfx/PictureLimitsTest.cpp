// Picture limits: headers that claim huge sizes are refused before anything large is allocated,
// with a reason naming the format and the size; real pictures of every kind still decode.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/Graphic.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/Picture.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

namespace {

using namespace gfx;

TBytes Fixture(const std::string& name)
{
    const std::string s = testsupport::ReadFileBytes(testsupport::TestDataDir() / "gfx" / name);
    return TBytes(s.begin(), s.end());
}

void Put16LE(TBytes& b, std::size_t at, int v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void Put16BE(TBytes& b, std::size_t at, int v)
{
    b[at] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v & 0xFF);
}

void Put32BE(TBytes& b, std::size_t at, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
}

// A JPEG fixture with the size in its frame header replaced.
TBytes JpegClaiming(const std::string& fixture, int width, int height)
{
    TBytes b = Fixture(fixture);
    for (std::size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            Put16BE(b, i + 5, height);
            Put16BE(b, i + 7, width);
            return b;
        }
    ADD_FAILURE() << fixture << " has no frame header";
    return b;
}

// small.png with the size in its header replaced (and the header's checksum made right).
TBytes PngClaiming(std::uint32_t width, std::uint32_t height)
{
    TBytes b = Fixture("small.png");
    Put32BE(b, 16, width);
    Put32BE(b, 20, height);
    Put32BE(b, 29, static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17)));
    return b;
}

// --- GIF writing: LZW data as giflib's decoder reads it ---

// Codes packed least significant bit first, as GIF stores them.
class TLzwWriter {
public:
    explicit TLzwWriter(int minCodeSize) : FMin(minCodeSize), FClear(1 << minCodeSize), FEnd(FClear + 1) { Clear(); }

    // Every index as a code of its own.
    void Literals(const std::vector<std::uint8_t>& indexes)
    {
        for (std::uint8_t index : indexes) {
            if (FRunning >= 4000) Clear();
            Put(index);
        }
    }

    // `count` pixels of index 0 in as few codes as LZW allows: each code names a run one
    // longer than the last (the code the decoder is about to define), restarting the table
    // before it fills.
    void ZeroRun(long long count)
    {
        int length = 1;
        for (long long done = 0; done < count; done += length++) {
            if (FRunning >= 4000) {
                Clear();
                length = 1;
            }
            Put(length == 1 ? 0 : FEnd + length - 1);
        }
    }

    // The image data: the minimum code size, the codes in sub-blocks, the block terminator.
    TBytes Finish()
    {
        Put(FEnd);
        if (FBitCount > 0) FPacked.push_back(static_cast<std::uint8_t>(FBits));
        TBytes out{static_cast<std::uint8_t>(FMin)};
        for (std::size_t at = 0; at < FPacked.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, FPacked.size() - at);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), FPacked.begin() + static_cast<long>(at), FPacked.begin() + static_cast<long>(at + n));
        }
        out.push_back(0);
        return out;
    }

private:
    void Clear()
    {
        Write(FClear);
        FWidth = FMin + 1;
        FRunning = FEnd + 1;
        FLimit = 1 << FWidth;
    }

    // The decoder widens its codes once the next free code passes the current width.
    void Put(int code)
    {
        Write(code);
        if (FRunning < 4097 && ++FRunning > FLimit && FWidth < 12) {
            FLimit <<= 1;
            ++FWidth;
        }
    }

    void Write(int code)
    {
        FBits |= static_cast<std::uint32_t>(code) << FBitCount;
        FBitCount += FWidth == 0 ? FMin + 1 : FWidth;
        while (FBitCount >= 8) {
            FPacked.push_back(static_cast<std::uint8_t>(FBits & 0xFF));
            FBits >>= 8;
            FBitCount -= 8;
        }
    }

    int FMin, FClear, FEnd;
    int FWidth = 0, FRunning = 0, FLimit = 0;
    std::uint32_t FBits = 0;
    int FBitCount = 0;
    TBytes FPacked;
};

struct TGifFrameSpec {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Interlaced = false;
    int DelayCs = -1;  // no graphic control block when negative
    TBytes Data;       // from TLzwWriter::Finish
};

// A GIF89a of four colours: black, red, lime, blue.
TBytes GifFile(int width, int height, const std::vector<TGifFrameSpec>& frames)
{
    TBytes b{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0x91, 0, 0};
    Put16LE(b, 6, width);
    Put16LE(b, 8, height);
    const std::uint8_t palette[] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    b.insert(b.end(), std::begin(palette), std::end(palette));
    for (const TGifFrameSpec& f : frames) {
        if (f.DelayCs >= 0) {
            const std::uint8_t gce[] = {0x21,
                                        0xF9,
                                        4,
                                        0,
                                        static_cast<std::uint8_t>(f.DelayCs & 0xFF),
                                        static_cast<std::uint8_t>(f.DelayCs >> 8),
                                        0,
                                        0};
            b.insert(b.end(), std::begin(gce), std::end(gce));
        }
        const std::size_t at = b.size();
        b.resize(at + 10);
        b[at] = 0x2C;
        Put16LE(b, at + 1, f.Left);
        Put16LE(b, at + 3, f.Top);
        Put16LE(b, at + 5, f.Width);
        Put16LE(b, at + 7, f.Height);
        b[at + 9] = f.Interlaced ? 0x40 : 0;
        b.insert(b.end(), f.Data.begin(), f.Data.end());
    }
    b.push_back(0x3B);
    return b;
}

TBytes ZeroFrameData(long long pixels)
{
    TLzwWriter lzw(2);
    lzw.ZeroRun(pixels);
    return lzw.Finish();
}

// In a child that may take only 128 MiB more address space than it holds and 10 seconds:
// the decode's reason, or "decoded"; and how long it took.
struct TRefusal {
    std::string Message;
    double Seconds = 0;
};

TRefusal DecodeInBoundedChild(const TBytes& bytes)
{
    const auto outcome = testsupport::RunInChildWithin(10, [&] {
#if !defined(__SANITIZE_ADDRESS__)
        if (!testsupport::LimitAddressSpaceToMappedPlus(rlim_t{128} << 20)) return std::string("no limit");
#endif
        const auto start = std::chrono::steady_clock::now();
        TDecodedImage out;
        const bool ok = DecodeImage(bytes.data(), bytes.size(), out);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return std::to_string(took.count()) + "|" + (ok ? std::string("decoded") : out.Error);
    });
    EXPECT_EQ(outcome.Signal, 0);
    const std::size_t bar = outcome.Message.find('|');
    if (bar == std::string::npos) return {outcome.Message, 0};
    return {outcome.Message.substr(bar + 1), std::atof(outcome.Message.substr(0, bar).c_str())};
}

const std::string SizeLimit = " pixels is larger than the limit of 32767 pixels a side and 67108864 pixels in all";

// Each of these once took seconds and gigabytes (or more than the child may have) before it
// ended as an empty picture; now the claimed size is refused before any of it is allocated.
TEST(PictureLimits, HugeClaimedSizesAreRefusedAtOnceNamingTheSize)
{
    std::vector<TGifFrameSpec> fourBigFrames(4,
                                             TGifFrameSpec{0, 0, 8000, 8000, false, 10, ZeroFrameData(8000LL * 8000)});
    struct Case {
        const char* Name;
        TBytes Bytes;
        std::string Reason;
    } cases[] = {
        {"progressive JPEG of 65500x65500", JpegClaiming("progressive.jpg", 65500, 65500),
         "The JPEG picture of 65500x65500" + SizeLimit},
        {"baseline JPEG of 30000x30000", JpegClaiming("small.jpg", 30000, 30000),
         "The JPEG picture of 30000x30000" + SizeLimit},
        // Within the pixel limit, but libjpeg's buffers for a progressive file of three full
        // colour planes would pass its working memory limit.
        {"progressive JPEG of 32767x2048", JpegClaiming("progressive.jpg", 32767, 2048),
         "The JPEG picture of 32767x2048 pixels needs more than 268435456 bytes of working memory to decode"},
        {"PNG of 100000x100000", PngClaiming(100000, 100000), "The PNG picture of 100000x100000" + SizeLimit},
        {"GIF screen of 1x1 with a frame of 32767x32767",
         GifFile(1, 1, {{0, 0, 32767, 32767, false, -1, ZeroFrameData(32767LL * 32767)}}),
         "The GIF frame 1 of 32767x32767" + SizeLimit},
        {"GIF of four frames of 8000x8000", GifFile(8000, 8000, fourBigFrames),
         "The GIF frames hold more than 67108864 pixels together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRefusal refusal = DecodeInBoundedChild(c.Bytes);
        EXPECT_EQ(refusal.Message, c.Reason);
        EXPECT_LT(refusal.Seconds, 0.5);
    }
}

TEST(PictureLimits, APictureAreaTooLargeForItsFramesIsRefused)
{
    // Each frame is kept as a whole picture: 2 frames of 6000x6000 hold 72 million pixels.
    std::vector<TGifFrameSpec> frames(2, TGifFrameSpec{0, 0, 1, 1, false, 5, ZeroFrameData(1)});
    const TRefusal refusal = DecodeInBoundedChild(GifFile(6000, 6000, frames));
    EXPECT_EQ(refusal.Message,
              "The GIF picture of 6000x6000 pixels in 2 frames holds more than 67108864 pixels in all");
    EXPECT_LT(refusal.Seconds, 0.5);
}

TEST(PictureLimits, EndlessScansAndFramesAreRefused)
{
    // 190 scans of one coefficient each: valid, but each scan of a progressive file passes
    // over the whole picture again.
    const TBytes manyScans = Fixture("manyscans.jpg");
    TDecodedImage out;
    EXPECT_FALSE(DecodeImage(manyScans.data(), manyScans.size(), out));
    EXPECT_EQ(out.Error, "The JPEG data has more than 100 scans");
    EXPECT_TRUE(out.Empty());

    std::vector<TGifFrameSpec> frames(10001, TGifFrameSpec{0, 0, 1, 1, false, -1, ZeroFrameData(1)});
    const TBytes gif = GifFile(1, 1, frames);
    EXPECT_FALSE(DecodeImage(gif.data(), gif.size(), out));
    EXPECT_EQ(out.Error, "The GIF picture has more than 10000 frames");
    frames.resize(10000);
    const TBytes most = GifFile(1, 1, frames);
    ASSERT_TRUE(DecodeImage(most.data(), most.size(), out)) << out.Error;
    EXPECT_EQ(out.Frames.size(), 10000u);
}

// A picture loaded from a file keeps the reason with the file's name; loading raises nothing.
TEST(PictureLimits, TheLoadErrorNamesTheFile)
{
    testsupport::TempDir dir;
    const TBytes jpeg = JpegClaiming("progressive.jpg", 65500, 65500);
    testsupport::WriteFileBytes(dir.File("huge.jpg"), std::string(jpeg.begin(), jpeg.end()));
    TPicture picture;
    EXPECT_NO_THROW(picture.LoadFromFile(dir.File("huge.jpg")));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.LoadError(), "\"" + dir.File("huge.jpg") + "\": The JPEG picture of 65500x65500" + SizeLimit);

    const std::string text = "no picture";
    testsupport::WriteFileBytes(dir.File("text.gif"), text);
    picture.LoadFromFile(dir.File("text.gif"));
    EXPECT_EQ(picture.LoadError(),
              "\"" + dir.File("text.gif") + "\": The data is no PNG, JPEG, GIF, BMP or ICO picture");

    const TBytes cut = Fixture("anim.gif");
    TGIFImage gif;
    gif.LoadFromBytes(cut.data(), cut.size() - 5);
    EXPECT_EQ(gif.LoadError(), "The GIF data is damaged or incomplete");
    gif.LoadFromBytes(cut);
    EXPECT_EQ(gif.LoadError(), "");
    EXPECT_FALSE(gif.Empty());
}

// Frames as giflib hands them: interlaced rows come in four passes and land on their own rows.
TEST(PictureLimits, InterlacedAndPlainGifFramesDecodeToTheSamePixels)
{
    const int width = 3, height = 11;
    std::vector<std::uint8_t> rows;  // row y has colour index y % 4
    std::vector<std::uint8_t> interlaced;
    for (int y = 0; y < height; ++y) rows.insert(rows.end(), width, static_cast<std::uint8_t>(y % 4));
    for (int start : {0, 4, 2, 1})
        for (int y = start; y < height; y += start == 0 || start == 4 ? 8 : start == 2 ? 4 : 2)
            interlaced.insert(interlaced.end(), width, static_cast<std::uint8_t>(y % 4));
    const std::uint32_t colours[] = {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (bool isInterlaced : {false, true}) {
        SCOPED_TRACE(isInterlaced ? "interlaced" : "plain");
        TLzwWriter lzw(2);
        lzw.Literals(isInterlaced ? interlaced : rows);
        const TBytes gif = GifFile(width, height, {{0, 0, width, height, isInterlaced, 7, lzw.Finish()}});
        TDecodedImage out;
        ASSERT_TRUE(DecodeImage(gif.data(), gif.size(), out)) << out.Error;
        ASSERT_EQ(out.Frames.size(), 1u);
        EXPECT_EQ(out.Frames[0].DelayCs, 7);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(out.Frames[0].Pixels[static_cast<std::size_t>(y * width + x)], colours[y % 4])
                    << x << "," << y;
    }
}

// A long run of one colour in few codes (as the hostile files above are made) decodes whole.
TEST(PictureLimits, AFrameOfOneLongRunDecodes)
{
    const TBytes gif = GifFile(700, 500, {{0, 0, 700, 500, false, -1, ZeroFrameData(700 * 500)}});
    EXPECT_LT(gif.size(), 2000u);
    TDecodedImage out;
    ASSERT_TRUE(DecodeImage(gif.data(), gif.size(), out)) << out.Error;
    EXPECT_EQ(out.Width, 700);
    EXPECT_EQ(out.Frames[0].Pixels.front(), 0xFF000000u);
    EXPECT_EQ(out.Frames[0].Pixels.back(), 0xFF000000u);
}

}  // namespace
