// The grid's filter list windows, filter icons and filter-type menu, driven through real keys, clicks and messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/GridOnFormTest.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/FilterLists.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

using namespace grid;
using ui::THeadlessBackend;

namespace {

// Fixture that records each filter select, check and close event the grid raises as one line of
// text in Events, so a test compares the whole sequence of events with a single assertion.
class FilterListsTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 450, 350);
        // A select event reads "select <column> <item index> <item text>"; the last string
        // parameter is left untouched.
        Grid->OnFilterSelect = [this](TSender, int col, int index, const std::string& name, std::string&) {
            Events.push_back("select " + std::to_string(col) + " " + std::to_string(index) + " " + name);
        };
        // A check event lists every checked item after the column, so each tick reports the full
        // set ticked so far rather than only the item just toggled.
        Grid->OnFilterCheck = [this](TSender, int col, std::vector<std::string>& checked) {
            std::string line = "check " + std::to_string(col);
            for (const std::string& s : checked) line += " " + s;
            Events.push_back(line);
        };
        Grid->OnFilterClose = [this](TSender, int col) { Events.push_back("close " + std::to_string(col)); };
        Form->Show();
    }
    // Opens the list as the header's filter button does: filled, placed and focused.
    template <class TList>
    TList& Open(TList* list)
    {
        // Clearing first makes a reopened list hold the same three items again, so indexes 0, 1
        // and 2 name alpha, beta and gamma on every open.
        list->Items().Clear();
        for (const char* s : {"alpha", "beta", "gamma"}) list->Items().Add(s);
        list->SetBounds(50, 40, 120, 100);
        list->SetVisible(true);
        list->SetFocus();
        // Column 2 is the column every event below names; a cancel from outside the list sets it
        // back to -1.
        Grid->SetFilterColumn(2);
        return *list;
    }
    void CancelModeWithCursorAt(ui::TWinControl& list, int x, int y)
    {
        // The client point is converted to screen coordinates before the message is sent, since
        // the list judges a cancel by where the cursor lies; a negative y is above the list's top
        // edge.
        ui::SetCursorPosState(list.ClientToScreen({x, y}));
        list.Perform(CM_CANCELMODE, 0, 0);
    }

    std::vector<std::string> Events;
};

}  // namespace

// Before any open, both lists exist, belong to the grid and are hidden with zero size.
TEST_F(FilterListsTest, GridOwnsHiddenEmptyListsParentedToItself)
{
    for (ui::TWinControl* list : std::vector<ui::TWinControl*>{Grid->DropList(), Grid->DropCheckList()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Parent(), Grid);
        EXPECT_EQ(list->Owner(), Grid);
        EXPECT_FALSE(list->Visible());
        EXPECT_EQ(list->Width(), 0);
        EXPECT_EQ(list->Height(), 0);
    }
}

TEST_F(FilterListsTest, DropListPicksWithEnterOrAClickAndClosesWithEscapeWithoutAChoice)
{
    TDropList& list = Open(Grid->DropList());
    // The event below shows that two Down presses reach item 1, beta, before Enter picks it.
    THeadlessBackend::PressKey(ui::VK_DOWN);
    THeadlessBackend::PressKey(ui::VK_DOWN);
    THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(Events, (std::vector<std::string>{"select 2 1 beta"}));

    Events.clear();
    Open(Grid->DropList());
    THeadlessBackend::PressKey(ui::VK_ESCAPE);
    EXPECT_FALSE(list.Visible());
    EXPECT_TRUE(Events.empty());

    Open(Grid->DropList());
    // Pending paints run before the third item's rectangle is taken, and the click lands 5 pixels
    // right of its left edge and 2 pixels below its top.
    Form->PaintPending();
    const rtl::TRect third = list.ItemRect(2);
    THeadlessBackend::Click(&list, third.Left + 5, third.Top + 2);
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(Events, (std::vector<std::string>{"select 2 2 gamma"}));
}

// The drop list stays open for a cancel 15 pixels above it but closes for one 25 above. A cancel
// closing it raises one close event and sets the filter column to -1.
TEST_F(FilterListsTest, CancelModeOutsideTheListAbandonsTheColumnButNotJustAboveIt)
{
    TDropList& list = Open(Grid->DropList());
    CancelModeWithCursorAt(list, 10, -15);  // on the header cell's filter button
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(Grid->FilterColumn(), 2);
    CancelModeWithCursorAt(list, 10, 20);  // inside
    EXPECT_TRUE(list.Visible());
    CancelModeWithCursorAt(list, 10, -25);
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(Grid->FilterColumn(), -1);
    EXPECT_EQ(Events, (std::vector<std::string>{"close 2"}));

    // The check list has no such margin above it.
    Events.clear();
    TDropCheckList& checks = Open(Grid->DropCheckList());
    // Here 5 pixels above is already outside: the check list closes at once.
    CancelModeWithCursorAt(checks, 10, -5);
    EXPECT_FALSE(checks.Visible());
    EXPECT_EQ(Events, (std::vector<std::string>{"close 2"}));
}

TEST_F(FilterListsTest, CheckListReportsEveryTickAndStaysOpenUntilEscape)
{
    TDropCheckList& list = Open(Grid->DropCheckList());
    // Item 0 is selected directly so the first Space ticks alpha; two Downs then move to gamma for
    // the second tick.
    list.SetItemIndex(0);
    THeadlessBackend::PressKey(ui::VK_SPACE);
    THeadlessBackend::PressKey(ui::VK_DOWN);
    THeadlessBackend::PressKey(ui::VK_DOWN);
    THeadlessBackend::PressKey(ui::VK_SPACE);
    // Enter neither closes the check list nor raises an event.
    THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(Events, (std::vector<std::string>{"check 2 alpha", "check 2 alpha gamma"}));
    THeadlessBackend::PressKey(ui::VK_ESCAPE);
    EXPECT_FALSE(list.Visible());
    // Escape closes the list but adds no event, not even a close event, so the count stays at the
    // two ticks.
    EXPECT_EQ(Events.size(), 2u);
}

TEST_F(FilterListsTest, NineDistinctFilterIconsInFilterTypeOrder)
{
    gfx::TImageList& icons = Grid->FilterIcons();
    // Nine icons, as many as the filter menu's items below.
    ASSERT_EQ(icons.Count(), 9);
    EXPECT_EQ(icons.Width(), 16);
    EXPECT_EQ(icons.Height(), 16);
    std::vector<std::string> seen;
    for (int i = 0; i < icons.Count(); ++i) {
        gfx::TBitmap b(16, 16);
        b.Canvas().Brush().SetColor(gfx::clWhite);
        b.Canvas().FillRect(rtl::Rect(0, 0, 16, 16));
        icons.Draw(b.Canvas(), 0, 0, i);
        std::string pixels;
        int inked = 0;
        // Each icon is drawn over white and turned into a text key of its pixels, so two identical
        // icons would give equal keys; inked counts the non-white pixels, which rules out a blank
        // icon.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const gfx::TColor c = b.Canvas().Pixels(x, y);
                pixels += std::to_string(c) + ",";
                inked += c != gfx::clWhite;
            }
        EXPECT_EQ(b.Canvas().Pixels(0, 0), gfx::clWhite) << i;  // the corner is transparent
        EXPECT_GT(inked, 10) << i;
        for (const std::string& other : seen) EXPECT_NE(pixels, other) << i;
        seen.push_back(pixels);
    }
}

// Every pixel of every icon, as the image list holds it.
std::vector<std::uint32_t> IconPixels(const gfx::TImageList& icons)
{
    // Pixels come from the scan lines of each stored bitmap, not from drawing, and are appended
    // row by row, icon after icon.
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < icons.Count(); ++i) {
        gfx::TBitmap b;
        icons.GetBitmap(i, b);
        for (int y = 0; y < b.Height(); ++y) pixels.insert(pixels.end(), b.ScanLine(y), b.ScanLine(y) + b.Width());
    }
    return pixels;
}

TEST_F(FilterListsTest, EachGridHasItsOwnListOfTheSameIconsBeforeAndAfterAnotherGridGoes)
{
    const std::vector<std::uint32_t> first = IconPixels(Grid->FilterIcons());
    // Nine icons of 16 by 16 pixels give 2304 values.
    ASSERT_EQ(first.size(), 9u * 16 * 16);
    auto* second = new grid::TExtStringGrid(Form);
    gfx::TImageList& secondIcons = second->FilterIcons();
    EXPECT_NE(&secondIcons, &Grid->FilterIcons());
    EXPECT_EQ(IconPixels(secondIcons), first);
    // A grid's list is its own: changing it leaves the other's icons as they are.
    secondIcons.Clear();
    EXPECT_EQ(IconPixels(Grid->FilterIcons()), first);
    delete second;
    delete Grid;
    // The pointer dangles after the delete, so it is set to null before a new grid takes its
    // place.
    Grid = nullptr;
    // With every grid that held the decoded icons gone, a new grid decodes them again.
    Grid = new grid::TExtStringGrid(Form);
    EXPECT_EQ(IconPixels(Grid->FilterIcons()), first);
}

TEST_F(FilterListsTest, FilterMenuHasOneItemPerTypeNameAndItsClickBuildsTheColumnsCondition)
{
    ui::TMenuItem& items = Grid->FilterPopup().Items();
    // Each item's Tag and ImageIndex equal its position, so one filter type value indexes the
    // menu, the type names and the icons alike.
    ASSERT_EQ(items.Count(), 9);
    for (int i = 0; i < 9; ++i) {
        auto* item = dynamic_cast<TFilterMenuItem*>(items.Items(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Caption(), Grid->FilterEdit().TypeNames().Strings(i));
        EXPECT_EQ(item->Tag(), i);
        EXPECT_EQ(item->ImageIndex(), i);
    }
    EXPECT_EQ(items.Items(0)->Caption(), "Starts with");
    EXPECT_EQ(items.Items(8)->Caption(), "Clear");

    Grid->FilterEdit().SetEnabled(true);
    // With the filter edit enabled, the text "ab" in row 0 of column 2 is what the menu click
    // builds the condition from, giving "*ab" for ends-with.
    Grid->SetCells(2, 0, "ab");
    std::vector<std::string> updates;
    Grid->OnFilterEditUpdate = [&](TSender, int col, const std::string& text, TFilterType type) {
        updates.push_back(std::to_string(col) + " " + text + " " + std::to_string(type));
    };
    // The menu acts on the column set here, which both update events below name.
    Grid->SetFilterPopupColumn(2);
    items.Items(ftEndsWith)->Click();
    ASSERT_TRUE(Grid->Filter().HasFilter(2));
    EXPECT_EQ(Grid->Filter().GetColFilter(2).Condition(), "*ab");
    EXPECT_TRUE(Grid->Filter().GetColFilter(2).Enabled());

    // Clearing empties the filter cell and leaves a disabled "contains" condition.
    items.Items(ftClear)->Click();
    EXPECT_EQ(Grid->Cells(2, 0), "");
    EXPECT_EQ(Grid->Filter().GetColFilter(2).FilterType(), ftContains);
    EXPECT_FALSE(Grid->Filter().GetColFilter(2).Enabled());
    // Each update gives column, text and type number: the first carries "ab", the clear step an
    // empty text.
    EXPECT_EQ(updates, (std::vector<std::string>{"2 ab 1", "2  2"}));
}
