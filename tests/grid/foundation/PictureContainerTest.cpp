// Tests of THTMLPicture, the picture cache and the picture container: loading, sizes, GIF frames, URLs, look-ups.
#include <gtest/gtest.h>

#include <filesystem>

#include "grid/foundation/PictureContainer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Picture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Controls.h"
#include "tests/support/TempDir.h"

using namespace grid;

namespace {

// Builds the path of a named picture in the grid/foundation/html folder of the shared test data;
// the file need not exist, so tests can also name files that are missing.
std::string Fixture(const std::string& name)
{
    return (testsupport::TestDataDir() / "grid" / "foundation" / "html" / name).string();
}

// Reads a fixture's whole contents and copies them byte by byte into a vector, for tests that load
// pictures from memory, streams or registered resources.
std::vector<std::uint8_t> FixtureBytes(const std::string& name)
{
    const std::string s = testsupport::ReadFileBytes(Fixture(name));
    return {s.begin(), s.end()};
}

// Counts Invalidate calls and does nothing else, so a test can see how often the container
// repaints a registered control.
class CountingControl : public ui::TControl {
public:
    using ui::TControl::TControl;
    void Invalidate() override { ++Invalidations; }
    int Invalidations = 0;
};

}  // namespace

TEST(PictureContainer, PngFromFileAndFromStreamReportTheSameSize)
{
    THTMLPicture fromFile;
    EXPECT_TRUE(fromFile.Empty());
    fromFile.LoadFromFile(Fixture("redblue.png"));
    EXPECT_FALSE(fromFile.Empty());
    EXPECT_EQ(fromFile.Width(), 20);
    EXPECT_EQ(fromFile.Height(), 10);

    THTMLPicture fromStream;
    int changes = 0;
    // OnChange counts loads: one stream load fires it once, and the later load from a null stream
    // must leave the count at 1.
    fromStream.OnChange = [&](rtl::TObject*) { ++changes; };
    const std::vector<std::uint8_t> bytes = FixtureBytes("redblue.png");
    rtl::TBytesStream stream(bytes);
    fromStream.LoadFromStream(&stream);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fromStream.Width(), 20);
    EXPECT_EQ(fromStream.Height(), 10);
    EXPECT_EQ(fromStream.MaxWidth(), 20);
    fromStream.LoadFromStream(nullptr);
    EXPECT_EQ(changes, 1);

    // Saving writes back as many bytes as the file had, so the loaded data is kept as it was read.
    rtl::TMemoryStream saved;
    fromStream.SaveToStream(&saved);
    EXPECT_EQ(saved.Size(), static_cast<long long>(bytes.size()));
}

TEST(PictureContainer, UndecodableAndMissingFiles)
{
    THTMLPicture notImage;
    notImage.LoadFromFile(Fixture("notimage.png"));
    // A file that exists but cannot be decoded leaves the picture non-empty with a size of 0 by 0,
    // so Empty follows the loaded bytes rather than a decoded image.
    EXPECT_FALSE(notImage.Empty());
    EXPECT_EQ(notImage.Width(), 0);
    EXPECT_EQ(notImage.Height(), 0);

    // A damaged GIF that claims a picture area too large to hold (found by fuzzing).
    THTMLPicture huge;
    EXPECT_NO_THROW(huge.LoadFromFile(Fixture("hugearea.gif")));
    EXPECT_EQ(huge.Width(), 0);

    THTMLPicture missing;
    EXPECT_NO_THROW(missing.LoadFromFile(Fixture("no-such-file.png")));
    EXPECT_TRUE(missing.Empty());

    // Drawing either paints nothing.
    gfx::TBitmap bitmap(20, 20);
    // Fills the bitmap white first so that any painting by the two empty pictures would change the
    // centre pixel checked below.
    bitmap.Canvas().Brush().SetColor(gfx::clWhite);
    bitmap.Canvas().FillRect(rtl::Rect(0, 0, 20, 20));
    notImage.Draw(bitmap.Canvas(), rtl::Rect(0, 0, 20, 20));
    missing.Draw(bitmap.Canvas(), rtl::Rect(0, 0, 20, 20));
    EXPECT_EQ(bitmap.Canvas().Pixels(10, 10), gfx::clWhite);
}

// The renderer loads pictures while it paints, so a file that cannot be loaded raises
// nothing; a link loop or a link to nothing is still told apart from a missing file.
TEST(PictureContainer, ABrokenLinkLeavesThePictureEmptyWithTheReasonNamingTheFile)
{
    testsupport::TempDir dir;
    // The link points at itself, making a loop; the second link points at a file that is never
    // created.
    std::filesystem::create_symlink(dir.File("loop.png"), dir.File("loop.png"));
    std::filesystem::create_symlink(dir.File("gone.png"), dir.File("dangling.png"));
    const struct {
        std::string File;
        std::string Reason;
    } cases[] = {
        {dir.File("loop.png"), "Its symbolic links lead round in a loop"},
        {dir.File("dangling.png"), "It is a symbolic link to \"" + dir.File("gone.png") + "\", which does not exist"},
        {dir.File("absent.png"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        THTMLPicture picture;
        // Loads a valid picture first, so the checks show that a failed URL load clears the
        // earlier picture instead of keeping it.
        picture.LoadFromBytes(FixtureBytes("redblue.png"));
        EXPECT_NO_THROW(picture.LoadFromURL("FILE://" + c.File));
        EXPECT_TRUE(picture.Empty());
        EXPECT_EQ(picture.Width(), 0);
        EXPECT_EQ(picture.ID(), "FILE://" + c.File);
        EXPECT_EQ(picture.LoadError(), "Cannot open file \"" + c.File + "\". " + c.Reason);
    }
}

TEST(PictureContainer, GifFramesAndTheirDelays)
{
    THTMLPicture anim;
    anim.LoadFromFile(Fixture("anim3.gif"));
    EXPECT_TRUE(anim.IsGIF());
    EXPECT_EQ(anim.FrameCount(), 3);
    // Frames are numbered from 1, and a number past the last frame gives -1.
    EXPECT_EQ(anim.GetFrameTime(1), 10);
    EXPECT_EQ(anim.GetFrameTime(2), 20);
    EXPECT_EQ(anim.GetFrameTime(3), 30);
    EXPECT_EQ(anim.GetFrameTime(4), -1);
    int frameChanges = 0;
    anim.OnFrameChange = [&](rtl::TObject*) { ++frameChanges; };
    anim.SetFrame(2);
    EXPECT_EQ(frameChanges, 1);
    EXPECT_EQ(anim.FrameXPos(), 4);
    EXPECT_EQ(anim.FrameYPos(), 2);
    // FrameNext wraps from the last frame to frame 1, and FramePrev wraps from frame 1 back to the
    // last.
    anim.FrameNext();
    EXPECT_EQ(anim.Frame(), 3);
    anim.FrameNext();
    EXPECT_EQ(anim.Frame(), 1);
    anim.FramePrev();
    EXPECT_EQ(anim.Frame(), 3);

    THTMLPicture still;
    still.LoadFromFile(Fixture("still.gif"));
    EXPECT_EQ(still.FrameCount(), 1);  // frames are counted by their images
    EXPECT_EQ(still.Width(), 6);
    THTMLPicture png;
    png.LoadFromFile(Fixture("redblue.png"));
    EXPECT_FALSE(png.IsGIF());
    // A picture that is not a GIF reports -1 both for its frame count and for any frame time.
    EXPECT_EQ(png.FrameCount(), -1);
    EXPECT_EQ(png.GetFrameTime(1), -1);
}

TEST(PictureContainer, TruncatedGifIsReadOnlyWithinItsBytes)
{
    const std::vector<std::uint8_t> full = FixtureBytes("anim3.gif");
    // The second frame's marker: its image descriptor follows 8 bytes after it.
    std::size_t second = 0;
    // Stops at the second match; p + 8 < size keeps the byte read at p + 8 inside the data.
    for (std::size_t p = 0, seen = 0; p + 8 < full.size(); ++p)
        if (full[p] == 0x21 && full[p + 1] == 0xF9 && full[p + 2] == 0x04 && full[p + 8] == 0x2C && ++seen == 2) {
            second = p;
            break;
        }
    ASSERT_GT(second, 0u);
    // Cut inside the descriptor's position: the frame is counted, its position stays 0.
    THTMLPicture cut;
    // Keeps second + 11 bytes, so the cut ends three bytes into the descriptor that starts at
    // second + 8.
    const std::vector<std::uint8_t> part(full.begin(), full.begin() + static_cast<long>(second + 11));
    cut.LoadFromBytes(part.data(), part.size());
    EXPECT_EQ(cut.FrameCount(), 2);
    cut.SetFrame(2);
    EXPECT_EQ(cut.FrameXPos(), 0);
    EXPECT_EQ(cut.FrameYPos(), 0);
    // Every shorter cut counts only whole markers and never fails.
    for (std::size_t n = 0; n <= full.size(); ++n) {
        THTMLPicture p;
        p.LoadFromBytes(full.data(), n);
        const int frames = p.FrameCount();
        EXPECT_LE(frames, 3) << n;
        // std::max keeps the loop from running when FrameCount reports a negative count.
        for (int i = 1; i <= std::max(frames, 0); ++i) {
            EXPECT_GE(p.GetFrameTime(i), 0) << n;
            p.SetFrame(i);
        }
    }
}

TEST(PictureContainer, StepChangesFramesWhenTheirDelaysHaveRunOut)
{
    THTMLPicture anim;
    anim.LoadFromFile(Fixture("anim2.gif"));
    ASSERT_EQ(anim.FrameCount(), 2);
    std::vector<int> changedOn;
    for (int call = 1; call <= 10; ++call)
        if (anim.Step()) changedOn.push_back(call);
    // Changes come at calls 3, 5, 6, 8 and 9, with gaps of 2 and 1 in turn, so the two frames are
    // held for different numbers of Step calls.
    EXPECT_EQ(changedOn, (std::vector<int>{3, 5, 6, 8, 9}));

    THTMLPicture still;
    still.LoadFromFile(Fixture("redblue.png"));
    EXPECT_FALSE(still.Step());

    THTMLPictureCache cache;
    cache.AddPicture()->LoadFromFile(Fixture("anim2.gif"));
    cache.GetPicture(0)->FrameCount();
    bool any = false;
    // Animate is written first, so it still runs on every pass after an earlier call has returned
    // true.
    for (int i = 0; i < 3; ++i) any = cache.Animate() || any;
    EXPECT_TRUE(any);
}

TEST(PictureContainer, UrlsFromResourcesFilesAndTheWeb)
{
    RegisterRawDataResource("LOGO", FixtureBytes("redblue.png"));
    THTMLPicture res;
    res.LoadFromURL("res://logo");
    EXPECT_EQ(res.ID(), "res://logo");
    EXPECT_EQ(res.Width(), 20);

    THTMLPicture file;
    file.LoadFromURL("FILE://" + Fixture("wide.png"));
    EXPECT_EQ(file.Width(), 64);

    THTMLPicture web;
    // With asynchronous loading off, a web address leaves the picture empty under its URL.
    web.SetAsynch(false);
    web.LoadFromURL("http://example.org/a.png");
    EXPECT_TRUE(web.Empty());
    EXPECT_EQ(web.ID(), "http://example.org/a.png");
    // An asynchronous web address is downloaded; without network access the download fails
    // and the picture stays empty under its URL.
    THTMLPicture asynch;
    std::string error;
    asynch.OnDownLoadError = [&](rtl::TObject*, const std::string& e) { error = e; };
    asynch.LoadFromURL("http://example.org/a.png");
    EXPECT_FALSE(asynch.Busy());
    EXPECT_TRUE(asynch.Empty());
    EXPECT_EQ(asynch.ID(), "http://example.org/a.png");
    EXPECT_NE(error.find("http://example.org/a.png"), std::string::npos);

    THTMLPicture byId;
    RegisterRawDataResource(7, FixtureBytes("wide.png"));
    byId.LoadFromResourceID(7);
    EXPECT_EQ(byId.Height(), 32);
    // An unregistered numeric ID throws; an unknown resource name, as below, only leaves the
    // picture empty.
    EXPECT_THROW(byId.LoadFromResourceID(8), rtl::Exception);
    THTMLPicture none;
    none.LoadFromResourceName("NOSUCH");
    EXPECT_TRUE(none.Empty());
}

// Downloads go through the replaceable fetcher: progress asks for a cancel first, a finished
// download loads the bytes before it completes, a failure reports the fetcher's error, and a
// local path is read by the program's own fetcher.
TEST(PictureContainer, DownloadsFireTheirEventsInOrder)
{
    // Its destructor restores the default fetcher even when a failed assertion ends the test
    // early.
    struct TFetcherScope {
        ~TFetcherScope() { THTMLPicture::SetDownloadFetcher(nullptr); }
    } restore;
    const std::vector<std::uint8_t> png = FixtureBytes("wide.png");
    // URLs containing "missing" fail with a 404 text. Other URLs report progress at half and then
    // at full size, stop as cancelled when progress returns false, and otherwise return the whole
    // PNG.
    THTMLPicture::SetDownloadFetcher([&](const std::string& url, const TDownloadProgress& progress) {
        TDownloadResult r;
        if (url.find("missing") != std::string::npos) {
            r.Error = "404 " + url;
            return r;
        }
        const auto half = static_cast<std::uint32_t>(png.size() / 2), all = static_cast<std::uint32_t>(png.size());
        if (!progress(half, all) || !progress(all, all)) {
            r.Cancelled = true;
            return r;
        }
        r.Ok = true;
        r.Bytes = png;
        return r;
    });
    struct TCase {
        std::string Url;
        bool CancelAtSecond;
        std::string Events;
        int Width;
    };
    // In the cancelled case the first progress step gives "c p". At the second step the handler
    // asks for a cancel, so the step ends after "c", with no progress event, no change and width
    // 0.
    for (const TCase& c :
         {TCase{"http://example.org/w.png", false, "c p c p change complete ", 64},
          TCase{"http://example.org/w.png", true, "c p c ", 0},
          TCase{"http://example.org/missing.png", false, "error:404 http://example.org/missing.png ", 0}}) {
        THTMLPicture pic;
        std::string events;
        int asked = 0;
        pic.OnDownLoadCancel = [&](rtl::TObject*, bool& cancel) {
            events += "c ";
            // Asks for a cancel only on the second time it is called, and only in the case that
            // wants one.
            cancel = c.CancelAtSecond && ++asked == 2;
        };
        pic.OnDownLoadProgress = [&](rtl::TObject*, std::uint32_t, std::uint32_t) { events += "p "; };
        pic.OnChange = [&](rtl::TObject*) { events += "change "; };
        pic.OnDownLoadComplete = [&](rtl::TObject*) { events += "complete "; };
        pic.OnDownLoadError = [&](rtl::TObject*, const std::string& e) { events += "error:" + e + " "; };
        pic.LoadFromURL(c.Url);
        EXPECT_EQ(events, c.Events) << c.Url;
        EXPECT_EQ(pic.Width(), c.Width) << c.Url;
        EXPECT_EQ(pic.ID(), c.Url);
        EXPECT_FALSE(pic.Busy());
    }

    // With no fetcher set, a plain local path is still read and fires OnDownLoadComplete.
    THTMLPicture::SetDownloadFetcher(nullptr);
    THTMLPicture local;
    bool complete = false;
    local.OnDownLoadComplete = [&](rtl::TObject*) { complete = true; };
    local.LoadFromURL(Fixture("wide.png"));
    EXPECT_TRUE(complete);
    EXPECT_EQ(local.Width(), 64);
}

TEST(PictureContainer, CacheFindsByExactIdAndContainerByNameWithoutCase)
{
    THTMLPictureCache cache;
    THTMLPicture* p = cache.AddPicture();
    p->SetID("Logo");
    EXPECT_EQ(cache.FindPicture("Logo"), p);
    // The cache compares IDs with case, so "LOGO" does not find the picture stored as "Logo".
    EXPECT_EQ(cache.FindPicture("LOGO"), nullptr);
    cache.ClearPictures();
    EXPECT_EQ(cache.Count(), 0);

    TPictureContainer container(nullptr);
    TPictureItem* item = container.Items().Add();
    item->SetName("Logo");
    item->Picture()->LoadFromFile(Fixture("redblue.png"));
    // The container compares names without case, so "LOGO" finds the item named "Logo".
    EXPECT_EQ(container.FindPicture("LOGO"), item->Picture());
    EXPECT_EQ(container.FindPicture("other"), nullptr);
    EXPECT_EQ(container.Version(), "2.0.0.0");

    // FindBitmap returns a gfx::TPicture that holds the item's image, here with the PNG's width of
    // 20.
    gfx::TPicture* holder = container.FindBitmap("logo");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Width(), 20);
    EXPECT_EQ(container.FindBitmap("nothing"), nullptr);
}

TEST(PictureContainer, AssignCopiesPicturesAndLeavesEmptySourcesEmpty)
{
    THTMLPicture source;
    source.LoadFromFile(Fixture("anim3.gif"));
    source.SetID("src");
    THTMLPicture copy;
    // Assign copies the image, the ID and all three GIF frames.
    copy.Assign(&source);
    EXPECT_EQ(copy.Width(), 12);
    EXPECT_EQ(copy.ID(), "src");
    EXPECT_EQ(copy.FrameCount(), 3);

    gfx::TPicture holder;
    holder.LoadFromFile(Fixture("wide.png"));
    THTMLPicture fromHolder;
    fromHolder.Assign(&holder);
    EXPECT_EQ(fromHolder.Width(), 64);

    gfx::TPicture emptyHolder;
    THTMLPicture fromEmpty;
    fromEmpty.Assign(&emptyHolder);
    EXPECT_TRUE(fromEmpty.Empty());
    // Assigning from nullptr empties the picture, just as assigning from an empty holder does.
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());

    TPictureContainer container(nullptr);
    TPictureItem* a = container.Items().Add();
    a->SetName("a");
    a->SetTag(5);
    a->SetPicture(&source);
    TPictureItem* b = container.Items().Add();
    // Assigning an item copies its name, its tag and a picture of the same width.
    b->Assign(a);
    EXPECT_EQ(b->Name(), "a");
    EXPECT_EQ(b->Tag(), 5);
    EXPECT_EQ(b->Picture()->Width(), 12);
}

TEST(PictureContainer, ChangedRepaintsRegisteredControlsUntilTheyGo)
{
    TPictureContainer container(nullptr);
    int changes = 0;
    container.OnChange = [&](rtl::TObject*) { ++changes; };
    // The control is held in a unique_ptr so the test can destroy it midway and see whether the
    // container forgets it.
    auto control = std::make_unique<CountingControl>(nullptr);
    container.RegisterControl(control.get());
    container.Changed();
    EXPECT_EQ(control->Invalidations, 1);
    EXPECT_EQ(changes, 1);
    // Destroying the control removes it from the container's list, so the next Changed repaints
    // nothing but still fires OnChange.
    control.reset();
    EXPECT_EQ(container.RegisteredControlCount(), 0);
    container.Changed();
    EXPECT_EQ(changes, 2);
}
