// The detail drop-down on a headless form, driven by keys, the mouse and the wheel: rows
// painted with a picture or an image of the list, typing completing a caption, picking,
// cancelling and the item list's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "grid/dropdown/DetailItems.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtDetailDropDown.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageList.h"
#include "platform/gfx/Picture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

namespace {

using namespace grid;
using ui::THeadlessBackend;

// Two distinct colours, so one sampled pixel shows whether an item's own picture or the image
// list's image was painted there.
constexpr gfx::TColor kPictureColor = 0x0000FF;
constexpr gfx::TColor kListColor = 0x00FF00;
// Every picture and list image is this square size; the row tests derive their offsets from it,
// e.g. centred in a 30-pixel row the image starts (30 - 10) / 2 = 10 pixels down.
constexpr int kImageSize = 10;

// A square of one colour whose bottom-left pixel (the automatic transparent colour) differs.
void PaintSquare(gfx::TBitmap& bitmap, gfx::TColor color)
{
    // The size is set before the fill so the rectangle covers the whole square; the white pixel at
    // (0, 9) is the corner the first row test expects never to see.
    bitmap.SetSize(kImageSize, kImageSize);
    bitmap.Canvas().Brush().SetColor(color);
    bitmap.Canvas().FillRect(rtl::Rect(0, 0, kImageSize, kImageSize));
    bitmap.Canvas().SetPixels(0, kImageSize - 1, 0xFFFFFF);
}

// Each test gets a form on the headless backend with one drop-down holding four items, an image
// list whose only square (index 0) is green, and Selects, which records ItemIndex at every
// OnSelect so tests can tell which paths fire the event.
class ExtDetailDropDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(100, 100, 400, 300);
        // A single image, so image index 0 is the only valid list image for the items below.
        Images = std::make_unique<gfx::TImageList>(kImageSize, kImageSize);
        gfx::TBitmap listImage;
        PaintSquare(listImage, kListColor);
        Images->Add(listImage);

        Drop = new TExtDetailDropDown(Form);
        Drop->SetParent(Form);
        Drop->SetBounds(10, 10, 200, 21);
        Drop->SetImages(Images.get());
        // Rows are 30 pixels high; the drawing tests compute vertical positions from this value.
        Drop->SetItemHeight(30);
        // The order matters to completion: without match case "ap" reaches Apple (index 0) before
        // "apricot" (index 3), and the captionless third row is what the centring check samples.
        AddItem("Apple", 0, true, "crisp <b>red</b>");
        AddItem("Banana", 0, false, "");
        AddItem("", 0, false, "");
        AddItem("apricot", -1, false, "");
        // ItemIndex is read inside the handler, so Selects holds the index as it was when the
        // event fired.
        Drop->OnSelect = [this](rtl::TObject*) { Selects.push_back(Drop->ItemIndex()); };
        // Showing, activating and focusing before processing messages leaves the drop-down holding
        // keyboard focus when each test starts typing.
        Form->Show();
        App->ActivateForm(Form);
        Drop->SetFocus();
        App->ProcessMessages();
    }

    void AddItem(const std::string& caption, int imageIndex, bool withPicture, const std::string& notes)
    {
        // A caption, an image index and notes are always set; withPicture also gives the item its
        // own blue bitmap, which the row tests expect to be painted instead of the list image.
        TDetailItem* item = Drop->Items().Add();
        item->SetCaption(caption);
        item->SetImageIndex(imageIndex);
        item->SetNotes(notes);
        if (withPicture) {
            gfx::TBitmap bitmap;
            PaintSquare(bitmap, kPictureColor);
            item->Image().Bitmap().Assign(&bitmap);
        }
    }
    void Key(int vk)
    {
        // Messages are processed after each key, so the control's handlers have run before the
        // test reads its state.
        THeadlessBackend::PressKey(vk);
        App->ProcessMessages();
    }
    // Each letter as a keyboard gives it: key down, its character, key up.
    void Type(const std::string& text)
    {
        for (char c : text) {
            // The key code is the upper-case letter, while the character message keeps the typed
            // case; the completion tests depend on the typed case surviving.
            const int vk = std::toupper(static_cast<unsigned char>(c));
            THeadlessBackend::KeyDown(vk);
            THeadlessBackend::TypeText(std::string(1, c));
            App->ProcessMessages();
            THeadlessBackend::KeyUp(vk);
            App->ProcessMessages();
        }
    }
    void Open()
    {
        Drop->ShowDropDown();
        App->ProcessMessages();
        ASSERT_TRUE(Drop->DroppedDown());
    }
    // The popup's selector panel, whose row rectangles and pixels the drawing tests sample in
    // panel client coordinates.
    TCustomItemSelector& Panel() const { return *Drop->ItemSelector()->SelectorPanel(); }
    std::int32_t PanelPixel(int x, int y) const { return THeadlessBackend::Pixel(&Panel(), x, y); }
    // The part of the edit's text that is currently selected, e.g. "nana" after "ba" is completed
    // to "banana".
    std::string SelectedText() const { return Drop->Text().substr(Drop->SelStart(), Drop->SelLength()); }

    std::unique_ptr<ui::TApplication> App;
    std::unique_ptr<gfx::TImageList> Images;
    ui::TForm* Form = nullptr;
    TExtDetailDropDown* Drop = nullptr;
    std::vector<int> Selects;
};

TEST_F(ExtDetailDropDownTest, RowsShowThePictureBeforeTheListImageAndCentreAnImageWithoutCaption)
{
    Open();
    // The image is centred vertically: (30 - 10) / 2 = 10. Samples at Left + 2 + 5 hit the middle
    // of an image that starts 2 pixels from the row's left edge.
    const int top = (30 - kImageSize) / 2;
    // Apple has both a picture and an image index: the picture is painted at the left.
    const rtl::TRect apple = Panel().GetItemRect(0);
    EXPECT_EQ(PanelPixel(apple.Left + 2 + 5, apple.Top + top + 5), static_cast<std::int32_t>(kPictureColor));
    // Banana has only the list's image.
    const rtl::TRect banana = Panel().GetItemRect(1);
    EXPECT_EQ(PanelPixel(banana.Left + 2 + 5, banana.Top + top + 5), static_cast<std::int32_t>(kListColor));
    // The captionless row has its image in the middle, nothing at the left.
    const rtl::TRect blank = Panel().GetItemRect(2);
    // The centred image starts at half the spare width; adding 5 samples its middle.
    const int centreX = blank.Left + (blank.Width() - kImageSize) / 2;
    EXPECT_EQ(PanelPixel(centreX + 5, blank.Top + top + 5), static_cast<std::int32_t>(kListColor));
    EXPECT_NE(PanelPixel(blank.Left + 2 + 5, blank.Top + top + 5), static_cast<std::int32_t>(kListColor));
    // The transparent corner of the picture shows the row, not the picture's white.
    EXPECT_NE(PanelPixel(apple.Left + 2, apple.Top + top + kImageSize - 1), 0xFFFFFF);
}

TEST_F(ExtDetailDropDownTest, AFreedImageListIsLetGoAndItsRowsDrawWithoutImage)
{
    // Destroying the image list must clear the drop-down's reference to it; Banana then loses its
    // green square, while Apple keeps the blue picture because that bitmap belongs to the item.
    Images.reset();
    EXPECT_EQ(Drop->Images(), nullptr);
    Open();
    const rtl::TRect banana = Panel().GetItemRect(1);
    const int top = (30 - kImageSize) / 2;
    EXPECT_NE(PanelPixel(banana.Left + 7, banana.Top + top + 5), static_cast<std::int32_t>(kListColor));
    const rtl::TRect apple = Panel().GetItemRect(0);
    EXPECT_EQ(PanelPixel(apple.Left + 7, apple.Top + top + 5), static_cast<std::int32_t>(kPictureColor));
}

TEST_F(ExtDetailDropDownTest, ImageFollowsTheVerticalAlignment)
{
    Drop->SetImageVAlign(ui::tlTop);
    Open();
    const rtl::TRect banana = Panel().GetItemRect(1);
    EXPECT_EQ(PanelPixel(banana.Left + 7, banana.Top + 1), static_cast<std::int32_t>(kListColor));
    // The popup is closed before the alignment changes, and reopened so the rows are painted again
    // with the new setting.
    Drop->HideDropDown(true);
    App->ProcessMessages();
    Drop->SetImageVAlign(ui::tlBottom);
    Open();
    const rtl::TRect row = Panel().GetItemRect(1);
    // At the bottom alignment the image reaches two pixels above the row's bottom edge and leaves
    // the row's top free.
    EXPECT_EQ(PanelPixel(row.Left + 7, row.Bottom - 2), static_cast<std::int32_t>(kListColor));
    EXPECT_NE(PanelPixel(row.Left + 7, row.Top + 1), static_cast<std::int32_t>(kListColor));
}

TEST_F(ExtDetailDropDownTest, NotesAreDrawnBelowTheCaption)
{
    Open();
    // Text pixels (dark) in a band of the row: caption band above, notes band below.
    auto darkInBand = [&](int index, int fromY, int toY) {
        // The scan starts past the image (kImageSize + 10) and stops 4 pixels before the right
        // edge, so only text can count as dark; dark means the masked colour value is below
        // 0x404040.
        const rtl::TRect r = Panel().GetItemRect(index);
        for (int y = r.Top + fromY; y < r.Top + toY && y < r.Bottom; ++y)
            for (int x = r.Left + kImageSize + 10; x < r.Right - 4; ++x)
                if ((PanelPixel(x, y) & 0xFFFFFF) < 0x404040) return true;
        return false;
    };
    // A negative font height gives the pixel height as its magnitude; otherwise 13 is assumed.
    // With a height of -11 the notes band starts at 2 + 11 + 3 = 16.
    const int captionHeight = Drop->CaptionFont().Height() < 0 ? -Drop->CaptionFont().Height() : 13;
    const int notesTop = 2 + captionHeight + 3;
    EXPECT_TRUE(darkInBand(0, 2, notesTop - 2));
    EXPECT_TRUE(darkInBand(0, notesTop, 30));   // Apple has notes
    EXPECT_FALSE(darkInBand(1, notesTop, 30));  // Banana has none
}

// Without a drop-down height the list is as high as it was made (150), so three rows of 40
// fit and the last row's notes show below its caption; at 100 they were cut away.
TEST_F(ExtDetailDropDownTest, ListKeepsItsHeightAndShowsTheNotesOfItsLastRow)
{
    // After clearing, three rows of 40 pixels fill 120 of the list's 150 pixels, so the third row
    // is fully visible.
    Drop->Items().Clear();
    Drop->SetItemHeight(40);
    AddItem("", -1, true, "");        // a picture only
    AddItem("", 0, false, "");        // an image of the list only
    AddItem("Caption", -1, false, "<b>Notes</b> below");
    Open();
    EXPECT_EQ(Drop->ItemSelector()->Height(), 150);

    gfx::TCanvas measure;
    measure.Font().Assign(&Drop->CaptionFont());
    // "gh" has an ascender and a descender, so its height is the caption's full line height; the
    // notes are expected below it.
    const int notesTop = 2 + measure.TextHeight("gh");
    const rtl::TRect row = Panel().GetItemRect(2);
    // Scanlines below the panel's client area are not visible, so they are left out of the count.
    const int visibleBottom = std::min(row.Bottom, Panel().ClientHeight());
    auto darkRows = [&](int fromY, int toY) {
        int rows = 0;
        for (int y = fromY; y < toY && y < visibleBottom; ++y)
            for (int x = row.Left + 4; x < row.Right - 4; ++x)
                if ((PanelPixel(x, y) & 0xFFFFFF) < 0x404040) {
                    // Each scanline is counted at most once: the first dark pixel ends the search
                    // in that line.
                    ++rows;
                    break;
                }
        return rows;
    };
    EXPECT_GT(darkRows(row.Top + 2, row.Top + notesTop), 4) << "the caption";
    EXPECT_GT(darkRows(row.Top + notesTop, row.Bottom), 4) << "the notes below the caption";
}

TEST_F(ExtDetailDropDownTest, TypingCompletesACaptionAndSelectsTheAddedPart)
{
    // The typed "ba" keeps its case, and the caption supplies the rest. The added "nana" is
    // selected, so the next key replaces it.
    Type("ba");
    EXPECT_EQ(Drop->Text(), "banana");
    EXPECT_EQ(SelectedText(), "nana");
    EXPECT_EQ(Drop->ItemIndex(), 1);
    EXPECT_TRUE(Selects.empty());  // completion stores the index without OnSelect

    // Backspace switches the completion off: the shorter text stays as typed.
    Key(ui::VK_BACK);
    EXPECT_EQ(Drop->Text(), "ba");
    Key(ui::VK_BACK);
    EXPECT_EQ(Drop->Text(), "b");
    // The next key switches it on again; the case of the typed part is kept.
    Type("A");
    EXPECT_EQ(Drop->Text(), "bAnana");
}

TEST_F(ExtDetailDropDownTest, CompletionComparesCaseOnlyWithMatchCase)
{
    Type("ap");
    EXPECT_EQ(Drop->Text(), "apple");  // the first caption in order, whatever its case
    // The text is cleared so the second completion starts from nothing.
    Drop->SetText("");
    Drop->SetMatchCase(true);
    Type("ap");
    EXPECT_EQ(Drop->Text(), "apricot");
    EXPECT_EQ(Drop->ItemIndex(), 3);
}

TEST_F(ExtDetailDropDownTest, EnterSelectsOnlyACaptionEqualToTheText)
{
    // "Banan" is only a prefix of Banana, so Enter leaves the index at -1 and fires no OnSelect;
    // the exact caption selects index 1 and fires it once.
    Drop->SetText("Banan");
    Key(ui::VK_RETURN);
    EXPECT_EQ(Drop->ItemIndex(), -1);
    EXPECT_TRUE(Selects.empty());

    Drop->SetText("Banana");
    Key(ui::VK_RETURN);
    EXPECT_EQ(Drop->ItemIndex(), 1);
    EXPECT_EQ(Selects, std::vector<int>{1});
}

TEST_F(ExtDetailDropDownTest, ClickingARowClosesThePopupWithItsCaptionInTheEdit)
{
    Drop->SetItemIndex(0);
    // Setting the index fires OnSelect (the range test below records it), so the list is cleared
    // to count only the click.
    Selects.clear();
    Open();
    EXPECT_EQ(Drop->ItemSelector()->ItemIndex(), 0);
    const rtl::TRect banana = Panel().GetItemRect(1);
    // The click lands 40 pixels into Banana's row, well inside its rectangle.
    THeadlessBackend::Click(&Panel(), banana.Left + 40, banana.Top + 5);
    App->ProcessMessages();
    EXPECT_FALSE(Drop->DroppedDown());
    EXPECT_EQ(Drop->ItemIndex(), 1);
    EXPECT_EQ(Drop->Text(), "Banana");
    EXPECT_EQ(SelectedText(), "Banana");
    EXPECT_EQ(Selects, std::vector<int>{1});
}

TEST_F(ExtDetailDropDownTest, WheelStepsThroughItemsClosedAndMovesTheOpenSelectionWithoutClosing)
{
    const int midY = Drop->Height() / 2;
    // A delta of -120 steps one item forward. From -1 the first step reaches index 0, and two
    // steps of +120 from index 1 stop at 0.
    THeadlessBackend::Wheel(Drop, -120, 20, midY);
    App->ProcessMessages();
    EXPECT_EQ(Drop->ItemIndex(), 0);
    EXPECT_EQ(Drop->Text(), "Apple");
    THeadlessBackend::Wheel(Drop, -120, 20, midY);
    App->ProcessMessages();
    EXPECT_EQ(Drop->ItemIndex(), 1);
    THeadlessBackend::Wheel(Drop, 120, 20, midY);
    THeadlessBackend::Wheel(Drop, 120, 20, midY);
    App->ProcessMessages();
    EXPECT_EQ(Drop->ItemIndex(), 0);  // nothing before the first

    Open();
    // On the open panel the wheel moves the panel's selection and also updates the drop-down's
    // index and text, while the popup stays open.
    THeadlessBackend::Wheel(&Panel(), -120, 20, 5);
    App->ProcessMessages();
    EXPECT_TRUE(Drop->DroppedDown());
    EXPECT_EQ(Drop->ItemSelector()->ItemIndex(), 1);
    EXPECT_EQ(Drop->ItemIndex(), 1);
    EXPECT_EQ(Drop->Text(), "Banana");
}

TEST_F(ExtDetailDropDownTest, CancelledPopupRestoresTheItemItOpenedWith)
{
    Drop->SetItemIndex(0);
    Open();
    THeadlessBackend::Wheel(&Panel(), -120, 20, 5);
    App->ProcessMessages();
    ASSERT_EQ(Drop->ItemIndex(), 1);
    // Hiding with true cancels: the index returns to the one the popup opened with, although the
    // wheel had moved it to 1.
    Drop->HideDropDown(true);
    App->ProcessMessages();
    EXPECT_EQ(Drop->ItemIndex(), 0);
    EXPECT_EQ(Drop->Text(), "Apple");
}

TEST_F(ExtDetailDropDownTest, SettingTheIndexIgnoresOutOfRangeValuesAndMinusOneEmptiesTheText)
{
    Drop->SetItemIndex(1);
    // With four items, 4 and 99 are past the end and -2 is below -1, so each is ignored and index
    // 1 stays.
    for (int bad : {4, 99, -2}) {
        Drop->SetItemIndex(bad);
        EXPECT_EQ(Drop->ItemIndex(), 1) << bad;
    }
    EXPECT_EQ(Drop->Text(), "Banana");
    Drop->SetItemIndex(-1);
    EXPECT_EQ(Drop->ItemIndex(), -1);
    EXPECT_EQ(Drop->Text(), "");
    // Only the first SetItemIndex(1) fired OnSelect; the ignored values and -1 fired none.
    EXPECT_EQ(Selects, std::vector<int>{1});

    // Stepping is clamped: SelectNext stays on the last item (3), and SelectPrevious stays on the
    // first (0).
    Drop->SelectLast();
    EXPECT_EQ(Drop->ItemIndex(), 3);
    Drop->SelectNext();
    EXPECT_EQ(Drop->ItemIndex(), 3);
    Drop->SelectFirst();
    Drop->SelectPrevious();
    EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST(DetailItemsTest, IndexOfIsExactAndCopiesKeepEveryField)
{
    // The collection is built with no owner, so it is tested apart from any drop-down.
    TDetailItems items(nullptr);
    int changes = 0;
    items.OnChange = [&](rtl::TObject*) { ++changes; };
    items.Add()->SetCaption("Pear");
    items.Add()->SetCaption("pear");
    EXPECT_EQ(changes, 2);
    // IndexOf compares whole captions with case: "pear" is index 1, while "PEAR" and the prefix
    // "Pea" both give -1.
    EXPECT_EQ(items.IndexOf("pear"), 1);
    EXPECT_EQ(items.IndexOf("PEAR"), -1);
    EXPECT_EQ(items.IndexOf("Pea"), -1);
    items.Items(0)->SetCaption("Pear");  // unchanged: no notification
    EXPECT_EQ(changes, 2);

    TDetailItem* first = items.Items(0);
    first->SetNotes("<i>ripe</i>");
    first->SetTag(7);
    first->SetImageIndex(3);
    TDetailItems copy(nullptr);
    // Assign copies caption, notes, tag and image index of each item; asking for index 2 of a
    // two-item list throws EListError.
    copy.Assign(&items);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(0)->Caption(), "Pear");
    EXPECT_EQ(copy.Items(0)->Notes(), "<i>ripe</i>");
    EXPECT_EQ(copy.Items(0)->Tag(), 7);
    EXPECT_EQ(copy.Items(0)->ImageIndex(), 3);
    EXPECT_THROW(items.Items(2), rtl::EListError);

    // Assigning the list to itself keeps its items rather than clearing them first.
    copy.Assign(&copy);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(1)->Caption(), "pear");
}

}  // namespace
