// The open grid drop-down as a real window under a display, saved as a PNG.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtCustomGridDropDown.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Forms.h"
#include "tests/grid/dropdown/DropDownScreenshotFixture.h"
#include "tests/support/SdlScreenshots.h"
#include "tests/support/TempDir.h"

namespace {

using namespace grid;

class GridDropDownScreenshot : public dropdowntest::DropDownScreenshotTest {};

TEST_F(GridDropDownScreenshot, TheOpenGridIsARealWindowWithItsSelectedRow)
{
    auto* drop = NewCropsDropDown<TExtGridDropDown>();
    drop->SetSorting(gsSingleColumn);
    TDropDownForm* popup = nullptr;
    SDL_Surface* surface = OpenCrops(drop, popup);
    ASSERT_NE(surface, nullptr);

    // The selected row (Winter wheat) shows the selection, another row the grid's colour.
    griddropdown::TExtColGrid& grid = *drop->GetColGrid();
    ASSERT_EQ(grid.Cells(0, grid.Row()), "Winter wheat");
    const auto [inSelected, inPlain] = TableRowColours(surface, popup, grid, grid.Row(), 4);
    EXPECT_EQ(inPlain, gfx::RGB(255, 255, 255));
    EXPECT_NE(inSelected, inPlain);

    SaveScreenshot(surface, "GridDropDownOpen.png");
}

}  // namespace
