// A list box's horizontal extent given as a measurement taken when first needed: nothing is
// measured before, and the scroll bars and client area then are those of the extent given at once.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ScrollInfo.h"

namespace {

using namespace ui;
using uitest::UiTest;

// Builds a check list box with the given number of items, each 17 pixels high, in a 200 by 120
// area of the parent, so two lists built alike differ only in how their extent is set.
TCheckListBox* NewList(TWinControl* parent, int items)
{
    auto* list = new TCheckListBox(parent);
    list->SetParent(parent);
    list->SetBounds(10, 10, 200, 120);
    list->SetItemHeight(17);
    for (int i = 0; i < items; ++i) list->Items().Add("item " + std::to_string(i));
    return list;
}

// Compares what the user sees of two lists' bars: the extent, the client area, whether each bar
// shows, and each bar's range, page and position read back through GetScrollInfo; where names the
// case in every failure.
void ExpectSameBars(TCheckListBox& expected, TCheckListBox& actual, const std::string& where)
{
    EXPECT_EQ(actual.ScrollWidth(), expected.ScrollWidth()) << where;
    EXPECT_EQ(actual.ClientWidth(), expected.ClientWidth()) << where;
    EXPECT_EQ(actual.ClientHeight(), expected.ClientHeight()) << where;
    for (int bar : {SB_HORZ, SB_VERT}) {
        EXPECT_EQ(actual.ScrollBarState(bar).Shown, expected.ScrollBarState(bar).Shown) << where << " bar " << bar;
        SCROLLINFO want{}, got{};
        want.fMask = got.fMask = SIF_ALL;
        // A failed ASSERT here ends only this helper, not the test that called it.
        ASSERT_TRUE(GetScrollInfo(expected.Handle(), bar, want));
        ASSERT_TRUE(GetScrollInfo(actual.Handle(), bar, got));
        EXPECT_EQ(got.nMax, want.nMax) << where << " bar " << bar;
        EXPECT_EQ(got.nPage, want.nPage) << where << " bar " << bar;
        EXPECT_EQ(got.nPos, want.nPos) << where << " bar " << bar;
    }
}

TEST_F(UiTest, ListExtentMeasuredWhenAskedSetsTheBarsAsTheSameExtentGivenAtOnce)
{
    struct Case {
        int Items;
        int Extent;
    };
    // No bar, an extent within the client width, a horizontal bar alone, both bars.
    for (const Case& c : {Case{3, 0}, Case{3, 150}, Case{3, 400}, Case{20, 400}, Case{20, 100}}) {
        const std::string where = std::to_string(c.Items) + " items, extent " + std::to_string(c.Extent);
        auto* form = NewForm();
        TCheckListBox* given = NewList(form, c.Items);
        given->SetScrollWidth(c.Extent);
        TCheckListBox* measured = NewList(form, c.Items);
        int measurements = 0;
        // The source counts its calls, so the test sees when and how often the extent is measured.
        measured->SetScrollWidthSource([&] {
            ++measurements;
            return c.Extent;
        });
        // Items and ticks may change while the extent waits.
        given->Items().Add("late");
        measured->Items().Add("late");
        given->CheckAll(true);
        measured->CheckAll(true);
        // Adding an item and ticking all items take no measurement; reading the client height is
        // what first needs the extent, and it measures just once.
        EXPECT_EQ(measurements, 0) << where;
        EXPECT_EQ(measured->ClientHeight(), given->ClientHeight()) << where;
        EXPECT_EQ(measurements, 1) << where;
        // Comparing the bars reads the extent again; the count staying at 1 shows the measured
        // value is kept, not taken anew.
        ExpectSameBars(*given, *measured, where);
        EXPECT_EQ(measurements, 1) << where;
        delete form;
    }
}

TEST_F(UiTest, ListExtentIsMeasuredWhenTheListShowsOrIsReplacedUnmeasured)
{
    auto* form = NewForm();
    auto* hidden = new uitest::TTestPanel(form);
    hidden->SetParent(form);
    hidden->SetVisible(false);
    hidden->SetBounds(0, 0, 280, 180);
    TCheckListBox* list = NewList(hidden, 3);
    int measurements = 0;
    list->SetScrollWidthSource([&] {
        ++measurements;
        return 400;
    });
    form->Show();
    App->ProcessMessages();
    EXPECT_EQ(measurements, 0) << "a list that does not show is not measured";
    // Showing the panel measures its list at once, before any message is processed.
    hidden->SetVisible(true);
    EXPECT_EQ(measurements, 1);
    EXPECT_TRUE(list->ScrollBarState(SB_HORZ).Shown);
    EXPECT_EQ(list->ScrollWidth(), 400);

    // A list that shows measures at once.
    TCheckListBox* shown = NewList(form, 3);
    shown->SetScrollWidthSource([&] {
        ++measurements;
        return 400;
    });
    // This list's parent form already shows, so giving the source measures straight away.
    EXPECT_EQ(measurements, 2);

    // With the panel hidden again, the next list stays unmeasured, so an extent set before it
    // shows replaces its measurement.
    hidden->SetVisible(false);
    TCheckListBox* replaced = NewList(hidden, 3);
    replaced->SetScrollWidthSource([&] {
        ++measurements;
        return 400;
    });
    replaced->SetScrollWidth(50);
    EXPECT_EQ(replaced->ScrollWidth(), 50);
    EXPECT_FALSE(replaced->ScrollBarState(SB_HORZ).Shown);
    EXPECT_EQ(measurements, 2) << "a replaced measurement is never taken";
}

}  // namespace
