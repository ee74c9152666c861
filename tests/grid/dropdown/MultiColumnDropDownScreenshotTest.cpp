// The open multi-column drop-down as a real window under a display, saved as a PNG.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtMultiColumnDropDown.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Forms.h"
#include "tests/grid/dropdown/DropDownScreenshotFixture.h"
#include "tests/support/SdlScreenshots.h"
#include "tests/support/TempDir.h"

namespace {

using namespace grid;

class MultiColumnDropDownScreenshot : public dropdowntest::DropDownScreenshotTest {};

TEST_F(MultiColumnDropDownScreenshot, TheOpenListIsARealWindowWithItsSelectedRow)
{
    auto* drop = NewCropsDropDown<TExtMultiColumnDropDown>();
    TDropDownForm* popup = nullptr;
    SDL_Surface* surface = OpenCrops(drop, popup);
    ASSERT_NE(surface, nullptr);

    // The selected row (Winter wheat) shows the Office 2007 selection, the others white.
    multicolumn::TExtColGrid& list = *drop->ColGrid();
    const auto [inSelected, inPlain] = TableRowColours(surface, popup, list, 2, 4);
    EXPECT_EQ(inPlain, gfx::RGB(255, 255, 255));
    EXPECT_NE(inSelected, inPlain);
    EXPECT_GT(gfx::GetRValue(inSelected), gfx::GetBValue(inSelected)) << "a warm yellow selection";

    SaveScreenshot(surface, "MultiColumnDropDownOpen.png");
}

}  // namespace
