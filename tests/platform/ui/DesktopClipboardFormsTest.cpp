// Another program's clipboard on a real X display, offered in one text form only, read by the program.
#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/SdlBackend.h"
#include "platform/backend/X11Clipboard.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"
#include "tests/support/PrivateDisplay.h"

#include "RealDesktop.h"  // Xlib last

namespace {

using namespace ui;

struct TOffer {
    const char* Name;
    const char* Target;
    std::string Bytes;
    std::size_t Piece;
    std::string Expected;
};

std::string LargeBlock()
{
    std::string block;
    for (int row = 0; row < 20000; ++row) block += "2001-04-" + std::to_string(10 + row % 20) + "\t5\tő\n";
    return block;
}

class DesktopClipboardForms : public testing::TestWithParam<TOffer> {};

// Another program (a spreadsheet, an editor) that offers its text in one form only: each text
// form is read, Latin-1 as the letters it codes, a large text in its pieces. Only UTF8_STRING
// was asked for: the other forms pasted nothing without a word.
TEST_P(DesktopClipboardForms, TextOfferedInOneFormIsRead)
{
    const TOffer& offer = GetParam();
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    app.SetBackend(std::make_unique<TSdlBackend>());
    auto* form = new TForm(&app);
    form->SetBounds(20, 20, 200, 100);
    form->Show();
    realdesktop::TSelectionOwner owner(std::getenv("DISPLAY"), offer.Target, offer.Bytes, offer.Piece);
    ASSERT_TRUE(owner.Owns());
    const std::string text = Clipboard().AsText();
    EXPECT_EQ(text.size(), offer.Expected.size());
    EXPECT_TRUE(text == offer.Expected) << "read \"" << text.substr(0, 40) << "\" ...";
}

INSTANTIATE_TEST_SUITE_P(
    EachTextForm, DesktopClipboardForms,
    testing::Values(TOffer{"Utf8String", "UTF8_STRING", "Szántó\tő", 1 << 20, "Szántó\tő"},
                    TOffer{"TextPlainUtf8", "text/plain;charset=utf-8", "Szántó\tő\n", 1 << 20, "Szántó\tő\n"},
                    TOffer{"Latin1String", "STRING", "S\xE3o Paulo\tH\xE5kon", 1 << 20, "São Paulo\tHåkon"},
                    TOffer{"Utf8StringInPieces", "UTF8_STRING", LargeBlock(), 4096, LargeBlock()},
                    TOffer{"TextPlainInPieces", "text/plain;charset=utf-8", LargeBlock(), 65536, LargeBlock()}),
    [](const testing::TestParamInfo<TOffer>& info) { return std::string(info.param.Name); });

// An owner that never ends its text is stopped at the read's size or time bound, and the user
// is told which: it held the window for 24.7 s and took 1.1 GB. The bounds are made small
// here; both the size and the time of the read stay near them.
TEST(DesktopClipboardBounds, EndlessOwnerIsStoppedAndNamed)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    struct TCase {
        const char* Name;
        TX11ReadBounds Bounds;
        int PauseMs;
        const char* Said;
    };
    const TCase cases[] = {
        {"fast sender", {std::size_t{1} << 20, std::chrono::milliseconds(20000)}, 0, "more than 1 MB"},
        {"slow sender", {std::size_t{1} << 30, std::chrono::milliseconds(2000)}, 20, "within 2 seconds"},
    };
    TApplication app;
    app.SetBackend(std::make_unique<TSdlBackend>());
    auto* form = new TForm(&app);
    form->SetBounds(20, 20, 200, 100);
    form->Show();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TX11ReadBounds former = SetX11ReadBounds(c.Bounds);
        realdesktop::TSelectionOwner owner(std::getenv("DISPLAY"), "UTF8_STRING", std::string(65536, 'x'), 4096, true,
                                           c.PauseMs);
        ASSERT_TRUE(owner.Owns());
        const auto start = std::chrono::steady_clock::now();
        std::string said;
        try {
            Clipboard().AsText();
        } catch (const rtl::Exception& e) {
            said = e.Message();
        }
        const auto took = std::chrono::steady_clock::now() - start;
        SetX11ReadBounds(former);
        EXPECT_NE(said.find(c.Said), std::string::npos) << said;
        EXPECT_LT(took, c.Bounds.Total + std::chrono::seconds(2));
    }
}

// A text announced larger than the bound is refused before its first piece is asked for.
TEST(DesktopClipboardBounds, AnnouncedOversizeIsRefusedAtOnce)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    app.SetBackend(std::make_unique<TSdlBackend>());
    auto* form = new TForm(&app);
    form->SetBounds(20, 20, 200, 100);
    form->Show();
    const TX11ReadBounds former = SetX11ReadBounds({std::size_t{1} << 20, std::chrono::milliseconds(20000)});
    // Pieces seconds apart: only a refusal before the first piece ends the read in time.
    realdesktop::TSelectionOwner owner(std::getenv("DISPLAY"), "UTF8_STRING", std::string(3 << 20, 'x'), 4096, false,
                                       5000);
    ASSERT_TRUE(owner.Owns());
    const auto start = std::chrono::steady_clock::now();
    std::string said;
    try {
        Clipboard().AsText();
    } catch (const rtl::Exception& e) {
        said = e.Message();
    }
    SetX11ReadBounds(former);
    EXPECT_NE(said.find("more than 1 MB"), std::string::npos) << said;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

// Our own text on the desktop clipboard is read back as it was put, not asked of the server.
TEST(DesktopClipboardOwnText, ComesBackAsItWasPut)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    app.SetBackend(std::make_unique<TSdlBackend>());
    auto* form = new TForm(&app);
    form->SetBounds(20, 20, 200, 100);
    form->Show();
    Clipboard().SetAsText("own\ttext");
    EXPECT_EQ(Clipboard().AsText(), "own\ttext");
    EXPECT_EQ(*app.Backend().DesktopClipboardText(), "own\ttext");
}

}  // namespace
