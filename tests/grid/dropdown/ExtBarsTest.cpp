// Header and footer bars with their gradient buttons, in an open drop-down, on real pixels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtBars.h"
#include "grid/dropdown/ExtDropDownEdit.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputRouter.h"

namespace {

using namespace grid;
using ui::THeadlessBackend;

// Each test starts on a headless application whose form holds a TExtDropDown already open, with a
// captioned header and three footer buttons; the handlers record every footer click and every
// close, so tests compare the Clicked and DropUps vectors rather than hooking events themselves.
class DropDownBarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(100, 100, 400, 300);
        Edit = new TExtDropDown(Form);
        Edit->SetParent(Form);
        Edit->SetBounds(10, 10, 150, 21);
        // At 300 x 200, with the pop-up's one-pixel frame, each bar is 298 wide, which the bounds
        // and widths checked below rely on.
        Edit->SetDropDownWidth(300);
        Edit->SetDropDownHeight(200);
        Edit->SetComponentStyle(tsCustom);
        Edit->DropDownHeader().SetCaption("Pick a <b>value</b>");
        // Added in this order, OK is index 0 and so the rightmost button; OK and Cancel close the
        // drop-down by their modal results, while Retry's leaves it open.
        const struct {
            const char* caption;
            int result;
        } buttons[] = {{"OK", ui::mrOk}, {"Cancel", ui::mrCancel}, {"Retry", ui::mrRetry}};
        for (const auto& b : buttons) {
            TFooterButton* item = Edit->DropDownFooter().Buttons().Add();
            item->SetCaption(b.caption);
            item->SetModalResult(b.result);
        }
        // Reports the index of the clicked footer button; a button pressed with the keyboard
        // closes the pop-up without reaching this handler.
        Edit->OnDropDownFooterButtonClick = [this](rtl::TObject* sender, int index) {
            EXPECT_EQ(sender, Edit);
            Clicked.push_back(index);
        };
        // One entry per close, true when the close counted as cancelled.
        Edit->OnDropUp = [this](rtl::TObject*, bool cancelled) { DropUps.push_back(cancelled); };
        Form->Show();
        App->ActivateForm(Form);
        Edit->SetFocus();
        // The drop-down opens only after the form is shown and active and the edit has focus, as a
        // user would open it; the messages are then handled once so the tests start on a laid-out
        // pop-up.
        Edit->ShowDropDown();
        Popup = Edit->DropDownForm();
        App->ProcessMessages();
    }
    // Tests that close and reopen the drop-down go on reading the bars through the Popup pointer
    // taken at set-up.
    TExtFooter& Footer() const { return *Popup->Footer(); }

    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    TExtDropDown* Edit = nullptr;
    TDropDownForm* Popup = nullptr;
    // Indices in the order the footer click handler received them; cleared by tests that run
    // several cases.
    std::vector<int> Clicked;
    std::vector<bool> DropUps;
};

TEST_F(DropDownBarsTest, BarsSitInsideTheFrameAndButtonsStackFromTheRight)
{
    ASSERT_NE(Popup->Header(), nullptr);
    ASSERT_NE(Popup->Footer(), nullptr);
    // With the one-pixel frame, both bars span x 1 to 299 and are 22 high: the header from row 1,
    // the footer ending at row 199, one row above the 200-row pop-up's bottom.
    EXPECT_EQ(Popup->Header()->BoundsRect(), rtl::Rect(1, 1, 299, 23));
    EXPECT_EQ(Footer().BoundsRect(), rtl::Rect(1, 177, 299, 199));
    ASSERT_EQ(Footer().ButtonCount(), 3);
    EXPECT_TRUE(Footer().SizeGripShows());
    // The first item is the rightmost; the buttons touch.
    EXPECT_EQ(Footer().Button(0)->Left() + Footer().Button(0)->Width(), Footer().InnerRect().Right);
    // With the size grip showing, 14 pixels at the right stay free of buttons: 298 - 14 = 284.
    EXPECT_EQ(Footer().InnerRect().Right, Footer().Width() - 14);
    EXPECT_EQ(Footer().Button(1)->Left() + Footer().Button(1)->Width(), Footer().Button(0)->Left());
    EXPECT_EQ(Footer().Button(2)->Left() + Footer().Button(2)->Width(), Footer().Button(1)->Left());
    for (int i = 0; i < 3; ++i) EXPECT_LE(Footer().Button(i)->Height(), Footer().InnerRect().Height());

    // The sizeable setting is changed while closed and takes effect on reopening; without the grip
    // only 2 pixels stay free, so buttons end at 296.
    Edit->HideDropDown(false);
    Edit->SetDropDownSizeable(false);
    Edit->ShowDropDown();
    EXPECT_FALSE(Footer().SizeGripShows());
    EXPECT_EQ(Footer().InnerRect().Right, Footer().Width() - 2);
}

// Reading a button past the bar's list names the failed access; a negative index gets the
// list's own index check. The list's write access has its own message.
TEST_F(DropDownBarsTest, ButtonListAccessPastTheEndSaysWhichAccessFailed)
{
    ASSERT_EQ(Footer().ButtonCount(), 3);
    // Only an exception whose exact type is EListError gets the prefix, so the result tells the
    // bar's own read check apart from the list's index check; an access that throws nothing yields
    // "no error".
    auto messageOf = [](const std::function<void()>& access) {
        try {
            access();
        } catch (const rtl::Exception& e) {
            return std::string(typeid(e) == typeid(rtl::EListError) ? "EListError: " : "") + e.Message();
        }
        return std::string("no error");
    };
    // Index 3 equals the count of 3, so the bar's read check fails, while -1 is passed on to the
    // list, whose message carries the index.
    EXPECT_EQ(messageOf([&] { Footer().Button(3); }), "Index out of bounds in list read access");
    EXPECT_EQ(messageOf([&] { Footer().Button(-1); }), "EListError: List index out of bounds (-1)");
    EXPECT_EQ(messageOf([&] { Footer().Button(2); }), "no error");

    // The copy holds the same button pointers; replacing an entry in it changes only the copy.
    TDbgList<TExtButton> copy;
    copy.AssignList(Footer().ButtonList());
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.GetItemsEx(2), Footer().Button(2));
    copy.SetItemsEx(0, Footer().Button(2));
    EXPECT_EQ(copy.GetItemsEx(0), Footer().Button(2));
    EXPECT_EQ(Footer().Button(0)->Tag(), 0) << "the bar's own list is untouched";
    EXPECT_EQ(messageOf([&] { copy.SetItemsEx(3, nullptr); }), "Index out of bounds in list write access");
    EXPECT_EQ(messageOf([&] { copy.SetItemsEx(-2, nullptr); }), "EListError: List index out of bounds (-2)");
}

TEST_F(DropDownBarsTest, FooterButtonsCloseByModalResultAndReportTheirIndex)
{
    struct Case {
        int index;
        bool closes;
        bool cancelled;
    };
    // Retry (index 2) is reported but leaves the pop-up open, OK closes accepted and Cancel closes
    // cancelled; each case reopens the drop-down if an earlier one closed it.
    for (Case c : {Case{2, false, false}, Case{0, true, false}, Case{1, true, true}}) {
        if (!Edit->DroppedDown()) Edit->ShowDropDown();
        Clicked.clear();
        DropUps.clear();
        TExtButton* b = Footer().Button(c.index);
        // (3, 3) lies inside the button, so the press and release both land on it.
        THeadlessBackend::Click(b, 3, 3);
        EXPECT_EQ(Clicked, std::vector<int>{c.index});
        EXPECT_EQ(Edit->DroppedDown(), !c.closes) << c.index;
        if (c.closes) {
            EXPECT_EQ(DropUps, std::vector<bool>{c.cancelled}) << c.index;
        }
    }
}

TEST_F(DropDownBarsTest, KeyboardClickClosesWithoutClickEventAndReleaseOutsideDoesNothing)
{
    TExtButton* ok = Footer().Button(0);
    // Pressed on OK, then moved 40 pixels left and released off the button: no click, the pop-up
    // stays open and the button falls back to its up state.
    THeadlessBackend::MouseDown(ok, 3, 3);
    THeadlessBackend::MouseMove(ok, -40, 3);
    THeadlessBackend::MouseUp(ok, -40, 3);
    EXPECT_TRUE(Clicked.empty());
    EXPECT_TRUE(Edit->DroppedDown());
    EXPECT_EQ(ok->State(), absUp);

    // The button needs a tab stop to take focus before Space can press it.
    ok->SetTabStop(true);
    ok->SetFocus();
    THeadlessBackend::PressKey(ui::VK_SPACE);
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_TRUE(Clicked.empty());
    EXPECT_EQ(DropUps, std::vector<bool>{false});
}

TEST_F(DropDownBarsTest, ButtonFacesFollowTheStateOnPixels)
{
    // With the end colours set to clNone, the pixel at (2, 2) is expected to equal each state's
    // face colour exactly.
    TExtButtonAppearance& look = Edit->ButtonAppearance();
    look.SetColor(0x0000C0);
    look.SetColorTo(gfx::clNone);
    look.SetColorHot(0x00C000);
    look.SetColorDown(0xC00000);
    look.SetColorDisabled(0x808080);
    look.SetColorDisabledTo(gfx::clNone);
    TExtButton* b = Footer().Button(2);
    // Appearance changes show at the button's next paint.
    auto face = [&] {
        b->Invalidate();
        App->ProcessMessages();
        return THeadlessBackend::Pixel(b, 2, 2);
    };
    EXPECT_EQ(face(), 0x0000C0);
    THeadlessBackend::MouseMove(b, 3, 3);
    EXPECT_EQ(face(), 0x00C000);
    THeadlessBackend::MouseDown(b, 3, 3);
    EXPECT_EQ(face(), 0xC00000);
    THeadlessBackend::MouseUp(b, 3, 3);
    // Released on the button, it is then disabled; the disabled colour is expected whatever the
    // pointer does.
    b->SetEnabled(false);
    EXPECT_EQ(face(), 0x808080);

    // With no face colour the bar shows through.
    look.SetColor(gfx::clNone);
    b->SetEnabled(true);
    // Moving the pointer onto the header takes the hot state off the button, so its face is
    // compared with the footer pixel just left of it.
    THeadlessBackend::MouseMove(Popup->Header(), 3, 3);
    EXPECT_EQ(face(), THeadlessBackend::Pixel(&Footer(), b->Left() - 1, b->Top() + 2));
}

TEST_F(DropDownBarsTest, TheDropDownsImagesShowInTheHeaderAndOnItsButtons)
{
    constexpr gfx::TColor Green = 0x00C000;
    constexpr gfx::TColor Magenta = 0xC000C0;
    auto* images = new gfx::TImageList(Form);
    images->SetSize(16, 16);
    gfx::TBitmap strip(32, 16);
    strip.Canvas().Brush().SetColor(Green);
    strip.Canvas().FillRect(rtl::Rect(0, 0, 16, 16));
    strip.Canvas().Brush().SetColor(Magenta);
    strip.Canvas().FillRect(rtl::Rect(16, 0, 32, 16));
    // The 32 x 16 strip is cut into two 16 x 16 images, green at index 0 and magenta at index 1;
    // Add returns 0 as the first index.
    ASSERT_EQ(images->Add(strip), 0);
    // Images and header settings change while closed, so the reopened pop-up builds its header and
    // button with them.
    Edit->HideDropDown(false);
    Edit->SetImages(images);
    Edit->DropDownHeader().SetImageIndex(0);
    Edit->DropDownHeader().SetCaption("");
    THeaderButton* item = Edit->DropDownHeader().Buttons().Add();
    item->SetCaption("Go");
    item->SetImageIndex(1);
    Edit->ShowDropDown();
    App->ProcessMessages();
    TExtHeader* header = Popup->Header();
    // Inside the border (1), 4 pixels in, vertically centred in the 20 rows left.
    EXPECT_EQ(THeadlessBackend::Pixel(header, 5, 3), Green);
    EXPECT_EQ(THeadlessBackend::Pixel(header, 20, 18), Green);
    // Columns 4 and 21 lie just outside the image's 16 columns from x 5 to 20.
    EXPECT_NE(THeadlessBackend::Pixel(header, 4, 10), Green);
    EXPECT_NE(THeadlessBackend::Pixel(header, 21, 10), Green);
    // The button is as wide as the larger of image and text plus 8, its image 4 pixels in.
    ASSERT_EQ(header->ButtonCount(), 1);
    TExtButton* go = header->Button(0);
    // 16 image pixels plus 8 give the 24 minimum; a wider caption would widen the button.
    EXPECT_GE(go->Width(), 24);
    EXPECT_EQ(go->Height(), 17) << "the image's 16 + 4 is cut to the bar's button area";
    EXPECT_EQ(THeadlessBackend::Pixel(go, 4, 0), Magenta);
    EXPECT_EQ(THeadlessBackend::Pixel(go, 19, 15), Magenta);

    // Freeing the list forgets it everywhere; the bars paint on without it.
    delete images;
    EXPECT_EQ(Edit->Images(), nullptr);
    EXPECT_EQ(header->Images(), nullptr);
    header->Invalidate();
    go->Invalidate();
    App->ProcessMessages();
    EXPECT_NE(THeadlessBackend::Pixel(header, 10, 10), Green);
    EXPECT_NE(THeadlessBackend::Pixel(go, 10, 8), Magenta);
}

TEST_F(DropDownBarsTest, HeaderPaintsGradientAndOnlyItsBottomLineInsideThePopupFrame)
{
    Edit->HideDropDown(false);
    Edit->DropDownHeader().SetColor(0x0000FF);
    Edit->DropDownHeader().SetColorTo(0xFF0000);
    Edit->DropDownHeader().SetCaption("");
    Edit->DropDownHeader().SetBorderColor(0x000000);
    Edit->ShowDropDown();
    App->ProcessMessages();
    TExtHeader* header = Popup->Header();
    // h is 22 with this pop-up, as the first test's header bounds show.
    const int h = header->Height();
    EXPECT_EQ(THeadlessBackend::Pixel(header, 150, h - 1), 0x000000);  // bottom line
    // 80 bands over 22 rows overlap: row 1 shows band 5, the last to start on it.
    EXPECT_EQ(THeadlessBackend::Pixel(header, 150, 1), 0x1000EF);
    // In this colour layout the third byte is blue, so above 0xC0 means the gradient has nearly
    // reached its end colour 0xFF0000.
    EXPECT_GT((THeadlessBackend::Pixel(header, 150, h - 3) >> 16) & 0xFF, 0xC0);  // blue near the bottom
    // The light outline is 20 % black and 80 % white.
    EXPECT_EQ(THeadlessBackend::Pixel(header, 0, 5), 0xCCCCCC);
}

TEST_F(DropDownBarsTest, FooterSizeGripStartsSizingThePopup)
{
    const int w = Footer().Width();
    const int h = Footer().Height();
    // (w - 5, h - 5) falls within the footer's last 14 columns, where the size grip sits.
    THeadlessBackend::MouseDown(&Footer(), w - 5, h - 5);
    EXPECT_TRUE(Popup->Sizing());
    // Dragged 20 right and 10 down, in pop-up coordinates (the footer moves while sizing).
    const int x = Footer().Left() + w - 5 + 20;
    const int y = Footer().Top() + h - 5 + 10;
    // The move and release go to the pop-up: the footer moves as the pop-up grows, so coordinates
    // relative to it would shift during the drag.
    THeadlessBackend::MouseMove(Popup, x, y);
    THeadlessBackend::MouseUp(Popup, x, y);
    App->ProcessMessages();
    EXPECT_FALSE(Popup->Sizing());
    // 300 + 20 = 320 wide and 200 + 10 = 210 high; the footer then spans 320 - 2 = 318.
    EXPECT_EQ(Popup->Width(), 320);
    EXPECT_EQ(Popup->Height(), 210);
    // The bars follow the new size.
    EXPECT_EQ(Footer().Width(), 318);
}

}  // namespace

// A button without a face shows the bar through, and the bar through it is what the bar's
// own background handler paints, as on the rest of the bar.
TEST_F(DropDownBarsTest, AButtonWithoutAFaceShowsTheBackgroundTheBarsHandlerPaints)
{
    constexpr gfx::TColor Teal = 0x808000;
    // Both face colours set to clNone mean the button paints no face of its own.
    Edit->ButtonAppearance().SetColor(gfx::clNone);
    Edit->ButtonAppearance().SetColorTo(gfx::clNone);
    // The footer's background handler fills whatever rectangle it is given; the button's corner
    // pixels showing Teal means the handler's fill is what shows through the button too.
    Footer().OnDrawBackGround = [](rtl::TObject*, gfx::TCanvas& canvas, rtl::TRect rect) {
        canvas.Brush().SetColor(Teal);
        canvas.FillRect(rect);
    };
    TExtButton* b = Footer().Button(1);
    Footer().Invalidate();
    b->Invalidate();
    App->ProcessMessages();
    EXPECT_EQ(THeadlessBackend::Pixel(&Footer(), b->Left() - 1, b->Top() + 2), Teal);
    EXPECT_EQ(THeadlessBackend::Pixel(b, 2, 2), Teal);
    EXPECT_EQ(THeadlessBackend::Pixel(b, b->Width() - 3, b->Height() - 3), Teal);
}
