// The colour picker on a headless form, driven by keys and the mouse: the pop-up of each style
// and its size, the selected colour and its text forms, the swatch on pixels, type-ahead on
// the replaceable clock, picking and cancelling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "grid/dropdown/ColorBoxSelector.h"
#include "grid/dropdown/ColorCubePanel.h"
#include "grid/dropdown/ColorSpectrumPanel.h"
#include "grid/dropdown/DropDownEditButton.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtColorPicker.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/Clock.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

namespace {

using namespace grid;
using ui::THeadlessBackend;

class ExtColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::SetMonotonicClock(&Clock);
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(100, 100, 400, 300);
        Picker = new TExtColorPickerDropDown(Form);
        Picker->SetParent(Form);
        Picker->SetBounds(10, 10, 160, 21);
        Picker->AddDefaultColors();
        Picker->OnSelect = [this](rtl::TObject* sender) { Selects.push_back(sender); };
        Form->Show();
        App->ActivateForm(Form);
        Picker->SetFocus();
        App->ProcessMessages();
    }
    void TearDown() override { ui::SetMonotonicClock(nullptr); }

    void Key(int vk)
    {
        THeadlessBackend::PressKey(vk);
        App->ProcessMessages();
    }
    void Wait(int ms)
    {
        Clock.Advance(ms);
        App->ProcessMessages();
    }
    void Open()
    {
        Picker->ShowDropDown();
        App->ProcessMessages();
        ASSERT_TRUE(Picker->DroppedDown());
    }
    // The swatch's rectangle in the edit's client coordinates.
    rtl::TRect Swatch() const
    {
        const int b = Picker->BorderThickness();
        const int top = 1 - b + (Picker->Height() - Picker->ColorBoxHeight()) / 2;
        return rtl::Rect(5 - b, top, 5 - b + Picker->ColorBoxWidth(), top + Picker->ColorBoxHeight());
    }
    std::int32_t EditPixel(int x, int y) const { return THeadlessBackend::Pixel(Picker, x, y); }
    std::int32_t SwatchPixel() const { return EditPixel(Swatch().Left + 5, Swatch().Top + 5); }
    // Notches of the wheel (positive: down) at a point of the control, one message each, as the
    // desktop sends them; the wheel goes to the focused control.
    void Wheel(ui::TControl* over, int notches, int x, int y)
    {
        for (int i = 0; i < std::abs(notches); ++i) THeadlessBackend::Wheel(over, notches > 0 ? -120 : 120, x, y);
        App->ProcessMessages();
    }
    void WheelOverEdit(int notches) { Wheel(Picker, notches, 30, Picker->Height() / 2); }
    void Hover(ui::TControl* panel, const rtl::TRect& item)
    {
        THeadlessBackend::MouseMove(panel, item.Left + 3, item.Top + 3);
        App->ProcessMessages();
    }

    ui::TManualClock Clock;
    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    TExtColorPickerDropDown* Picker = nullptr;
    std::vector<rtl::TObject*> Selects;
};

TEST_F(ExtColorPickerTest, SelectedColourFindsItsItemAndShowsItsTextInEveryForm)
{
    Picker->SetSelectedColor(0x0000FF);
    EXPECT_EQ(Picker->ItemIndex(), 9);
    EXPECT_EQ(Picker->SelectedColorText(), "Red");
    EXPECT_EQ(Selects, std::vector<rtl::TObject*>{Picker});

    Picker->SetSelectedColor(0x00FF80);
    EXPECT_EQ(Picker->ItemIndex(), -1);
    EXPECT_EQ(Selects.size(), 1u);  // no item, no event
    struct Case {
        TColorValueText form;
        gfx::TColor color;
        std::string text;
    };
    const Case cases[] = {
        {cvtNone, 0x00FF80, ""},
        {cvtHex, 0x00FF80, "00FF80"},
        {cvtRGB, 0x00FF80, "Red:128,Green:255,Blue:0"},
        {cvtHTML, 0x00FF80, "#80FF00"},
        {cvtHTML, 0x563412, "#123456"},
        {cvtWebName, 0x00D7FF, "clWebGold"},
        {cvtWebName, 0x563412, "#123456"},  // no web colour of that value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Picker->SetColorValueText(c.form);
        Picker->SetSelectedColor(c.color);
        EXPECT_EQ(Picker->SelectedColorText(), c.text);
    }

    Picker->SetItemIndex(16);  // beyond the colours: ignored
    EXPECT_EQ(Picker->SelectedColor(), 0x563412u);
    Picker->SetItemIndex(2);
    EXPECT_EQ(Picker->SelectedColor(), 0x008000u);
    EXPECT_EQ(Picker->SelectedColorText(), "Green");
}

TEST_F(ExtColorPickerTest, EditShowsTheSwatchAndTheText)
{
    Picker->SetColorValueText(cvtHTML);
    Picker->SetSelectedColor(0x00FF80);
    App->ProcessMessages();
    const rtl::TRect box = Swatch();
    EXPECT_EQ(EditPixel(box.Left, box.Top), 0x000000);  // the outline
    EXPECT_EQ(EditPixel(box.Left + 5, box.Top + 5), 0x00FF80);
    EXPECT_EQ(EditPixel(box.Right + 1, box.Top + 5), static_cast<std::int32_t>(gfx::ColorToRGB(gfx::clHighlight)));

    // Text drawn beside the swatch: some pixel in its area is neither highlight nor swatch.
    auto textPixels = [&] {
        int count = 0;
        for (int x = box.Right + 4; x < box.Right + 60; ++x)
            for (int y = box.Top; y < box.Bottom; ++y)
                if (EditPixel(x, y) != static_cast<std::int32_t>(gfx::ColorToRGB(gfx::clHighlight))) ++count;
        return count;
    };
    EXPECT_GT(textPixels(), 0);
    Picker->SetShowText(false);
    App->ProcessMessages();
    EXPECT_EQ(textPixels(), 0);

    Picker->SetColorBoxBorderColor(0x0000FF);
    App->ProcessMessages();
    EXPECT_EQ(EditPixel(box.Left, box.Top), 0x0000FF);
}

TEST_F(ExtColorPickerTest, EachStyleOpensItsControlInAPopupSizedToIt)
{
    struct Case {
        TColorSelectionStyle style;
        int width, height;
    };
    const Case cases[] = {
        {csDiscrete, 165 + 2, 84 + 2},
        {csColorCube, 182 + 2, 160 + 2},
        {csSpectrum, 150 + 2, 174 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Picker->SetColorSelectionStyle(c.style);
        Open();
        TDropDownForm* popup = Picker->DropDownForm();
        EXPECT_EQ(popup->Width(), c.width);
        EXPECT_EQ(popup->Height(), c.height);
        ASSERT_NE(Picker->Control(), nullptr);
        EXPECT_EQ(Picker->Control()->Parent(), popup);
        EXPECT_TRUE(Picker->Control()->Showing());
        Key(ui::VK_ESCAPE);
        EXPECT_FALSE(Picker->DroppedDown());
    }
    EXPECT_NE(Picker->ColorPanel(), nullptr);
    EXPECT_NE(Picker->CubePanel(), nullptr);
    EXPECT_NE(Picker->SpectrumPanel(), nullptr);

    // The list: as wide as its items, as high as DropDownHeight.
    Picker->SetColorSelectionStyle(csList);
    Open();
    ASSERT_EQ(Picker->Control(), Picker->ColorList());
    EXPECT_EQ(Picker->ColorList()->Items().Count(), 16);
    EXPECT_EQ(Picker->DropDownForm()->Height(), 200);
    EXPECT_EQ(Picker->DropDownForm()->Width(), Picker->ColorList()->GetSelectorSize().cx +
                                                   (Picker->ColorList()->ScrollBarState(ui::SB_VERT).Shown ? 17 : 0));
}

TEST_F(ExtColorPickerTest, HotListItemIsPickedWithEnter)
{
    Open();
    TExtCustomItemSelector* list = Picker->ColorList();
    TCustomItemSelector* panel = list->SelectorPanel();
    const rtl::TRect r = panel->GetItemRect(4);
    THeadlessBackend::MouseMove(panel, r.Left + 5, r.Top + 5);
    App->ProcessMessages();
    EXPECT_EQ(list->ItemHot(), 4);
    Key(ui::VK_RETURN);
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->ItemIndex(), 4);
    EXPECT_EQ(Picker->SelectedColor(), 0x800000u);
    EXPECT_EQ(Picker->SelectedColorText(), "Navy");
    EXPECT_EQ(EditPixel(Swatch().Left + 5, Swatch().Top + 5), 0x800000);
}

TEST_F(ExtColorPickerTest, ClickOnAListItemPicksItAndCloses)
{
    Open();
    TCustomItemSelector* panel = Picker->ColorList()->SelectorPanel();
    const rtl::TRect r = panel->GetItemRect(12);
    if (r.Bottom > Picker->ColorList()->ClientHeight()) Picker->ColorList()->ScrollItemInView(12);
    THeadlessBackend::Click(panel, r.Left + 5, r.Top + 5);
    App->ProcessMessages();
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->SelectedColor(), 0xFF0000u);
}

TEST_F(ExtColorPickerTest, EscapeBringsBackTheColourOfTheOpening)
{
    Picker->SetItemIndex(3);
    Open();
    ASSERT_EQ(Picker->ColorList()->ItemIndex(), 3);
    Key(ui::VK_DOWN);
    Key(ui::VK_DOWN);
    EXPECT_TRUE(Picker->DroppedDown());  // keyboard moves keep the pop-up open
    EXPECT_EQ(Picker->ItemIndex(), 5);
    Key(ui::VK_ESCAPE);
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->ItemIndex(), 3);
    EXPECT_EQ(Picker->SelectedColor(), 0x008080u);

    // The same with nothing selected before: the colour goes back to none.
    Picker->SetItemIndex(-1);
    Picker->SetSelectedColor(gfx::clNone);
    Open();
    Key(ui::VK_DOWN);
    EXPECT_EQ(Picker->ItemIndex(), 0);
    Key(ui::VK_ESCAPE);
    EXPECT_EQ(Picker->ItemIndex(), -1);
    EXPECT_EQ(Picker->SelectedColor(), gfx::clNone);

    // The palette: arrow keys move the selection; Escape restores it.
    Picker->SetColorSelectionStyle(csDiscrete);
    Picker->SetSelectedColor(0x7D491F);  // box 3
    Open();
    EXPECT_EQ(Picker->ColorPanel()->ItemIndex(), 3);
    Key(ui::VK_DOWN);
    EXPECT_EQ(Picker->ColorPanel()->ItemIndex(), 13);
    EXPECT_TRUE(Picker->DroppedDown());
    Key(ui::VK_ESCAPE);
    EXPECT_EQ(Picker->ColorPanel()->ItemIndex(), 3);
    EXPECT_EQ(Picker->SelectedColor(), 0x7D491Fu);
}

TEST_F(ExtColorPickerTest, TypeAheadOfAPickerFilledInCodeSearchesUntilTheTimerClearsIt)
{
    // The colours were added in code and the pop-up never opened.
    Key('G');
    EXPECT_EQ(Picker->ItemIndex(), 2);  // Green
    Wait(300);
    Key(ui::VK_SHIFT);  // a modifier is no character of the search
    Key('R');
    EXPECT_EQ(Picker->ItemIndex(), 7);  // "GR": Gray, the first after Green
    EXPECT_FALSE(Picker->DroppedDown());
    Wait(250);  // 550 ms after the first key: the search text is gone
    Key('B');
    EXPECT_EQ(Picker->ItemIndex(), 12);  // "B" from Gray: Blue
    EXPECT_EQ(Picker->SelectedColor(), 0xFF0000u);

    // Colours changed later are searched too.
    Wait(600);
    Picker->Colors().Add()->SetCaption("Bordeaux");
    Picker->Colors().Items(16)->SetColor(0x202080);
    Key('B');
    Key('O');
    EXPECT_EQ(Picker->ItemIndex(), 16);
}

TEST_F(ExtColorPickerTest, CubePickShowsTheSwatchWithoutText)
{
    Picker->SetColorSelectionStyle(csColorCube);
    Open();
    TExtColorCubePanel* cube = Picker->CubePanel();
    const rtl::TPoint c = cube->CellCentre(127);
    THeadlessBackend::Click(cube, c.X, c.Y);
    App->ProcessMessages();
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->SelectedColor(), 0x2100A5u);
    EXPECT_EQ(Picker->ItemIndex(), -1);
    EXPECT_EQ(Picker->SelectedColorText(), "");
    const rtl::TRect box = Swatch();
    EXPECT_EQ(EditPixel(box.Left + 5, box.Top + 5), 0x2100A5);
}

TEST_F(ExtColorPickerTest, SpectrumAndPalettePicksTakeTheirColour)
{
    Picker->SetColorSelectionStyle(csSpectrum);
    Open();
    ui::TControl* image = Picker->SpectrumPanel()->SpectrumImage();
    THeadlessBackend::MouseMove(image, 64, 64);
    const gfx::TColor hot = Picker->SpectrumPanel()->HotColor();
    EXPECT_NE(hot, gfx::clNone);
    THeadlessBackend::Click(image, 64, 64);
    App->ProcessMessages();
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->SelectedColor(), hot);

    Picker->SetColorSelectionStyle(csDiscrete);
    Open();
    TCustomColorSelector* palette = Picker->ColorPanel();
    const rtl::TRect r = palette->GetItemRect(9);
    THeadlessBackend::Click(palette, r.Left + 3, r.Top + 3);
    App->ProcessMessages();
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->SelectedColor(), 0x4696F7u);
}

// Over the closed edit each notch chooses the next or previous colour and the swatch shows it;
// the steps stop at the first and the last colour and start from none at the first.
TEST_F(ExtColorPickerTest, TheWheelOverTheClosedListPickerStepsTheColourAndStopsAtTheEnds)
{
    struct Case {
        int from;
        int notches;  // positive: down
        int to;
    };
    const Case cases[] = {
        {4, 1, 5}, {4, -1, 3}, {4, 2, 6}, {15, 1, 15}, {0, -1, 0}, {14, 3, 15}, {1, -2, 0}, {-1, 1, 0}, {-1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.notches);
        Picker->SetItemIndex(c.from);
        if (c.from < 0) Picker->SetSelectedColor(gfx::clNone);
        Selects.clear();
        WheelOverEdit(c.notches);
        EXPECT_FALSE(Picker->DroppedDown());
        EXPECT_EQ(Picker->ItemIndex(), c.to);
        const gfx::TColor colour = Picker->Colors().Items(c.to)->Color();
        EXPECT_EQ(Picker->SelectedColor(), colour);
        EXPECT_EQ(SwatchPixel(), static_cast<std::int32_t>(colour));
    }
    // A notch with the pointer beside the closed edit changes nothing.
    Picker->SetItemIndex(4);
    Wheel(Form, 1, 300, 200);
    EXPECT_EQ(Picker->ItemIndex(), 4);
}

// In the open list the wheel moves the hot item from the one under the pointer (from none: the
// chosen one, and from none chosen: the first), stopping at the ends; Enter picks it.
TEST_F(ExtColorPickerTest, TheWheelInTheOpenListMovesTheHotItemThatEnterPicks)
{
    Picker->SetItemIndex(4);
    Open();
    TCustomItemSelector* panel = Picker->ColorList()->SelectorPanel();
    Hover(panel, panel->GetItemRect(4));
    ASSERT_EQ(Picker->ColorList()->ItemHot(), 4);
    Wheel(panel, 1, 5, 5);
    Wheel(panel, 1, 5, 5);
    EXPECT_TRUE(Picker->DroppedDown());
    EXPECT_EQ(Picker->ColorList()->ItemHot(), 6);
    EXPECT_EQ(Picker->ItemIndex(), 4) << "the hot item is not chosen until picked";
    Wheel(panel, -1, 5, 5);
    EXPECT_EQ(Picker->ColorList()->ItemHot(), 5);
    Key(ui::VK_RETURN);
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->ItemIndex(), 5);
    EXPECT_EQ(SwatchPixel(), 0x800080) << "Purple";

    Picker->SetSelectedColor(0x123456);  // no item
    ASSERT_EQ(Picker->ItemIndex(), -1);
    Open();
    ASSERT_EQ(Picker->ColorList()->ItemHot(), -1);
    Wheel(panel, -1, 5, 5);
    EXPECT_EQ(Picker->ColorList()->ItemHot(), 0) << "with no item hot or chosen: the first";
    Wheel(panel, -1, 5, 5);
    EXPECT_EQ(Picker->ColorList()->ItemHot(), 0);
    Wheel(panel, 20, 5, 5);
    EXPECT_EQ(Picker->ColorList()->ItemHot(), 15) << "the last stays hot";
    Key(ui::VK_RETURN);
    EXPECT_EQ(Picker->ItemIndex(), 15);
    EXPECT_EQ(Picker->SelectedColor(), 0xFFFFFFu);
}

// The pop-up opens on the chosen colour: before the pointer has made an item hot, a notch of the
// wheel steps from the chosen colour, in the list and in the palette, whether the pop-up was
// opened with F4 or with a click on the button; Enter takes the colour one step away.
TEST_F(ExtColorPickerTest, TheWheelInTheOpenedPopupStepsFromTheChosenColour)
{
    struct Case {
        TColorSelectionStyle style;
        bool byClick;
        int notches;  // positive: down, to the next colour
    };
    const Case cases[] = {{csList, false, 1},    {csList, false, -1},    {csList, true, 1},
                          {csList, true, -1},    {csDiscrete, false, 1}, {csDiscrete, false, -1},
                          {csDiscrete, true, 1}, {csDiscrete, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.style == csList ? "list" : "palette")
                                        << (c.byClick ? ", opened by a click" : ", opened with F4") << ", notch "
                                        << c.notches);
        Picker->SetColorSelectionStyle(c.style);
        const auto colour = [&](int i) {
            return c.style == csList ? Picker->Colors().Items(i)->Color()
                                     : Picker->ColorPanel()->Items().Items(i)->Color();
        };
        Picker->SetSelectedColor(colour(3));
        App->ProcessMessages();
        ASSERT_EQ(SwatchPixel(), static_cast<std::int32_t>(colour(3)));
        if (c.byClick) {
            THeadlessBackend::Click(Picker->Button(), 3, 3);
            App->ProcessMessages();
        } else {
            Key(ui::VK_F4);
        }
        ASSERT_TRUE(Picker->DroppedDown());
        // The pointer stays where the pop-up was opened from: over the button or the edit.
        if (c.byClick) Wheel(Picker->Button(), c.notches, 3, 3);
        else WheelOverEdit(c.notches);
        EXPECT_TRUE(Picker->DroppedDown());
        Key(ui::VK_RETURN);
        EXPECT_FALSE(Picker->DroppedDown());
        const int expected = 3 + c.notches;
        EXPECT_EQ(Picker->SelectedColor(), colour(expected));
        if (c.style == csList) {
            EXPECT_EQ(Picker->ItemIndex(), expected);
        }
        EXPECT_EQ(SwatchPixel(), static_cast<std::int32_t>(colour(expected)));
    }
}

TEST_F(ExtColorPickerTest, TheWheelStepsThePaletteClosedAndItsHotBoxOpen)
{
    Picker->SetColorSelectionStyle(csDiscrete);
    TCustomColorSelector* palette = Picker->ColorPanel();
    ASSERT_NE(palette, nullptr);
    const int last = palette->Items().Count() - 1;
    auto box = [&](int i) { return palette->Items().Items(i)->Color(); };
    struct Case {
        int from;
        int notches;
        int to;
    };
    const Case cases[] = {{4, 1, 5}, {4, -1, 3}, {last, 1, last}, {0, -1, 0}, {10, 2, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.notches);
        Picker->SetSelectedColor(box(c.from));
        WheelOverEdit(c.notches);
        EXPECT_FALSE(Picker->DroppedDown());
        EXPECT_EQ(Picker->SelectedColor(), box(c.to));
        EXPECT_EQ(SwatchPixel(), static_cast<std::int32_t>(box(c.to)));
    }

    // Open: the hot box moves from the one under the pointer; Enter picks it and closes.
    Picker->SetSelectedColor(box(4));
    Open();
    Hover(palette, palette->GetItemRect(4));
    ASSERT_EQ(palette->ItemHot(), 4);
    Wheel(palette, 1, 5, 5);
    Wheel(palette, 1, 5, 5);
    EXPECT_TRUE(Picker->DroppedDown());
    EXPECT_EQ(palette->ItemHot(), 6);
    EXPECT_EQ(Picker->SelectedColor(), box(4));
    Key(ui::VK_RETURN);
    EXPECT_FALSE(Picker->DroppedDown());
    EXPECT_EQ(Picker->SelectedColor(), box(6));
    EXPECT_EQ(SwatchPixel(), static_cast<std::int32_t>(box(6)));
}

}  // namespace
