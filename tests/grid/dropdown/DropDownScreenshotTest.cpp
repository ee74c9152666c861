// An open drop-down hosting a list between its header and footer as a real window under a
// display, checked on the pixels the window shows and saved as a PNG.
#include <gtest/gtest.h>

#include <SDL.h>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtBars.h"
#include "grid/dropdown/ExtControlDropDown.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrlsList.h"
#include "tests/grid/dropdown/DropDownScreenshotFixture.h"
#include "tests/support/SdlScreenshots.h"

namespace {

using namespace grid;

class DropDownScreenshot : public dropdowntest::DropDownScreenshotTest {};

// Pixels of a window-coordinate rectangle of a locked surface that differ from the colour given.
int PixelsOtherThan(SDL_Surface* surface, const rtl::TRect& r, gfx::TColor background)
{
    int count = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (testsupport::SurfacePixel(surface, x, y) != background) ++count;
    return count;
}

TEST_F(DropDownScreenshot, OpenDropDownShowsItsHostedListBetweenHeaderAndFooter)
{
    Form->SetBounds(40, 40, 320, 120);
    auto* edit = new TExtControlDropDown(Form);
    edit->SetParent(Form);
    edit->SetBounds(10, 10, 180, 21);
    edit->SetText("Maize, early");
    edit->SetDropDownWidth(300);
    edit->SetDropDownHeight(200);
    edit->DropDownHeader().SetCaption("<b>Crop</b> of the cell");
    edit->DropDownFooter().SetCaption("3 choices");
    for (const char* caption : {"OK", "Cancel"}) edit->DropDownFooter().Buttons().Add()->SetCaption(caption);
    // The list is a control of the form until the drop-down takes it as its content.
    auto* list = new ui::TListBox(Form);
    list->SetParent(Form);
    for (const char* crop : {"Maize, early", "Maize, late", "Winter wheat"}) list->Items().Add(crop);
    list->SetItemIndex(0);
    edit->SetControl(list);
    // The user opens the drop-down once the form's window is up and active.
    ShowForm();
    TDropDownForm* popup = OpenDropDown(edit);
    ASSERT_TRUE(edit->DroppedDown());
    SDL_Window* window = Sdl->SdlWindow(popup);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS, 0u);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 300);
    ASSERT_EQ(surface->h, 200);

    // The list fills the body between the bars.
    ASSERT_NE(popup->Header(), nullptr);
    ASSERT_NE(popup->Footer(), nullptr);
    const rtl::TPoint listAt = list->ClientOrigin();
    const rtl::TPoint popupAt = popup->ClientOrigin();
    const int dx = listAt.X - popupAt.X, dy = listAt.Y - popupAt.Y;
    EXPECT_GE(dy, popup->Header()->BoundsRect().Bottom);
    EXPECT_LE(dy + list->ClientHeight(), popup->Footer()->Top());

    // Each crop's row shows its text on the row's background (the selection for the chosen
    // crop, the list's white for the others); below the last crop the list is empty.
    const gfx::TColor white = gfx::RGB(255, 255, 255);
    const gfx::TColor selection = gfx::ColorToRGB(gfx::clHighlight);
    struct Row {
        int index;
        gfx::TColor background;
        bool text;
    };
    const Row rows[] = {{0, selection, true}, {1, white, true}, {2, white, true}, {3, white, false}};
    SDL_LockSurface(surface);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        rtl::TRect r = list->ItemRect(row.index);
        r = rtl::Rect(dx + r.Left, dy + r.Top, dx + r.Right, dy + r.Bottom);
        ASSERT_GT(r.Height(), 4);
        const rtl::TPoint blank{r.Right - 10, (r.Top + r.Bottom) / 2};
        EXPECT_EQ(testsupport::SurfacePixel(surface, blank.X, blank.Y), row.background);
        EXPECT_EQ(testsupport::SurfacePixel(surface, blank.X, blank.Y), popup->WindowPixel(blank.X, blank.Y))
            << "the window shows what the pop-up painted";
        const rtl::TRect textArea = rtl::Rect(r.Left, r.Top + 1, r.Left + 90, r.Bottom - 1);
        if (row.text) EXPECT_GT(PixelsOtherThan(surface, textArea, row.background), 20);
        else EXPECT_EQ(PixelsOtherThan(surface, textArea, row.background), 0);
    }
    SDL_UnlockSurface(surface);
    EXPECT_NE(selection, white);

    SaveScreenshot(surface, "DropDownOpen.png");
}

}  // namespace
