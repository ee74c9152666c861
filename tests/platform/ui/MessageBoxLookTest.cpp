// Message boxes as the user sees them: text wrapped to fit the screen, and the error box in the look of the program's own windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/backend/SdlBackend.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenModel.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/WindowFrame.h"
#include "tests/support/PrivateDisplay.h"

namespace {

using namespace ui;
using uitest::UiTest;

bool Dark(gfx::TColor c) { return gfx::GetRValue(c) < 128 && gfx::GetGValue(c) < 128 && gfx::GetBValue(c) < 128; }

// Dark (text) pixels of the control's client area inside the rectangle.
int DarkPixels(const TControl* control, const rtl::TRect& r)
{
    int dark = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) dark += Dark(THeadlessBackend::Pixel(control, x, y)) ? 1 : 0;
    return dark;
}

// What the test saw of the shown box.
struct TShownBox {
    rtl::TRect Window;  // the box with the frame the desktop adds, on the screen
    rtl::TRect Text;    // the text's control, in the box's client area
    int ClientWidth = 0;
    int TextHeightAtItsWidth = 0;  // the height the whole text takes wrapped at the control's width
    int DarkInLastTextLine = 0;
    int DarkRightOfText = 0;
    gfx::TColor Background = gfx::clNone;
};

class MessageBoxLookTest : public UiTest {
protected:
    void TearDown() override
    {
        SetDialogShownHook(nullptr);
        SetScreenMonitors({});
        UiTest::TearDown();
    }

    // Shows the box as the program does and answers it with Enter once it is seen.
    TShownBox Show(const std::string& message, TMsgDlgType type)
    {
        TShownBox seen;
        SetDialogShownHook([&](TCustomForm& dialog) {
            App->ProcessMessages();
            const rtl::TRect frame = EstimatedFrameExtents(dialog);
            seen.Window =
                rtl::Rect(dialog.Left() - frame.Left, dialog.Top() - frame.Top,
                          dialog.Left() + dialog.Width() + frame.Right, dialog.Top() + dialog.Height() + frame.Bottom);
            auto* text = dynamic_cast<TLabel*>(dialog.FindComponent("Message"));
            EXPECT_NE(text, nullptr);
            if (text != nullptr) {
                seen.Text =
                    rtl::Rect(text->Left(), text->Top(), text->Left() + text->Width(), text->Top() + text->Height());
                gfx::TCanvas measure;
                measure.Font().Assign(&text->Font());
                rtl::TRect r = rtl::Rect(0, 0, text->Width(), 0);
                seen.TextHeightAtItsWidth = measure.DrawText(
                    message, r, gfx::DT_CALCRECT | gfx::DT_WORDBREAK | gfx::DT_EDITCONTROL | gfx::DT_NOPREFIX);
                const int line = measure.TextHeight("Ag");
                seen.DarkInLastTextLine =
                    DarkPixels(text, rtl::Rect(0, text->Height() - line, text->Width(), text->Height()));
            }
            seen.ClientWidth = dialog.ClientWidth();
            seen.DarkRightOfText =
                DarkPixels(&dialog, rtl::Rect(seen.Text.Right, 0, dialog.ClientWidth(), seen.Text.Bottom));
            seen.Background = THeadlessBackend::Pixel(&dialog, dialog.ClientWidth() - 3, 3);
            THeadlessBackend::PressKey(VK_RETURN);
        });
        MessageDlgCaption(type == mtError ? "Tolvek" : "Confirm", message, type, type == mtError ? mbOK : mbYesNo);
        SetDialogShownHook(nullptr);
        return seen;
    }
};

std::string Repeated(const std::string& part, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i) s += part;
    return s;
}

// On a laptop's screen, messages that once made a box wider than the screen: a refusal
// naming a long path with a letter outside the code page, a path without a blank of
// 2,000 characters, and a text too long for the screen at any width. Each box lies on the
// work area; the text stays inside its box, wrapped (long words broken between
// characters) and drawn to its last line; a short message keeps a small box.
TEST_F(MessageBoxLookTest, AMessageWrapsToAWidthThatFitsTheScreen)
{
    const rtl::TRect work = rtl::Rect(0, 0, 1366, 728);
    SetScreenMonitors({TMonitorInfo{rtl::Rect(0, 0, 1366, 768), work, true}});
    const std::string folder = Repeated("scenarios/southern_plain_", 8);
    struct TCase {
        const char* What;
        std::string Message;
        bool Whole;  // the whole text fits on the screen
    };
    const std::vector<TCase> cases = {
        {"a refusal naming a long path",
         "Save refused: " + folder +
             "Bjørn_maize.stl: the name holds \"ø\", which the storyline file's code page "
             "lacks; the earlier file stays as it was.",
         true},
        {"a path without a blank", "Cannot open " + Repeated("e:\\4M\\pro\\a_very_long_folder_name", 60) + ".csv",
         true},
        {"a text too long for the screen", Repeated("The period time spans leave years uncovered. ", 2000), false},
        {"a short message", "Done.", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TShownBox box = Show(c.Message, mtError);
        EXPECT_GE(box.Window.Left, work.Left);
        EXPECT_GE(box.Window.Top, work.Top);
        EXPECT_LE(box.Window.Right, work.Right);
        EXPECT_LE(box.Window.Bottom, work.Bottom);
        EXPECT_LE(box.Text.Right, box.ClientWidth - 12);
        EXPECT_GT(box.DarkInLastTextLine, 0);
        EXPECT_EQ(box.DarkRightOfText, 0);
        if (c.Whole) {
            EXPECT_LE(box.TextHeightAtItsWidth, box.Text.Height());
        }
    }
    EXPECT_LE(Show("Done.", mtError).Window.Width(), 400);
}

// The error box and the program's question are drawn alike: the same face colour behind
// them (once the error box was the desktop's own, dark).
TEST_F(MessageBoxLookTest, TheErrorBoxLooksLikeTheQuestion)
{
    const TShownBox error = Show("Cannot open e:\\4M\\a.csv", mtError);
    const TShownBox question = Show("The storyline has changed. Save the changes?", mtConfirmation);
    EXPECT_EQ(error.Background, gfx::ColorToRGB(gfx::clBtnFace));
    EXPECT_EQ(error.Background, question.Background);
}

// In a real window on the desktop, the error box of an action that failed is the
// program's own box: shown with the program's title and the error's text, drawn in the
// face colour of the program's question, and answered with Enter.
TEST(MessageBoxOnTheDesktop, AnErrorIsShownInTheProgramsOwnBox)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    app.SetTitle("Tolvek");
    app.SetBackend(std::make_unique<TSdlBackend>());
    MessageBoxLog().clear();
    std::vector<std::string> captions;
    std::vector<gfx::TColor> backgrounds;
    SetDialogShownHook([&](TCustomForm& dialog) {
        app.ProcessMessages();
        captions.push_back(dialog.Caption());
        backgrounds.push_back(THeadlessBackend::Pixel(&dialog, dialog.ClientWidth() - 3, 3));
        THeadlessBackend::PressKey(VK_RETURN);
    });
    try {
        throw rtl::Exception("Cannot open e:\\4M\\a.csv");
    } catch (...) {
        app.HandleException(nullptr);
    }
    MessageDlg("Save the changes?", mtConfirmation, mbYesNo);
    SetDialogShownHook(nullptr);
    ASSERT_EQ(captions, (std::vector<std::string>{"Tolvek", "Confirm"}));
    ASSERT_EQ(MessageBoxLog().size(), 2u);
    EXPECT_EQ(MessageBoxLog()[0].Type, mtError);
    EXPECT_EQ(MessageBoxLog()[0].Text, "Cannot open e:\\4M\\a.csv.");
    EXPECT_EQ(backgrounds[0], gfx::ColorToRGB(gfx::clBtnFace));
    EXPECT_EQ(backgrounds[0], backgrounds[1]);
}

}  // namespace
