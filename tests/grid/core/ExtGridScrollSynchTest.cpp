// The string grid's synchronous scrolling: with ScrollSynch the rows and columns follow a scroll bar thumb dragged with the mouse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ScrollBarGeometry.h"
#include "platform/ui/ScrollInfo.h"
#include "tests/grid/GridOnFormTest.h"

namespace {

using ui::THeadlessBackend;

class ScrollSynchTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 250);
        Grid->SetColCount(30);
        Grid->SetRowCount(100);
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 30; ++c) Grid->SetCells(c, r, std::to_string(c) + ":" + std::to_string(r));
        Form->Show();
    }
    // The centre of a bar's thumb in the grid's client coordinates (the bars lie outside them).
    rtl::TPoint ThumbCentre(int bar) const
    {
        const ui::TScrollBarState& s = Grid->ScrollBarState(bar);
        const ui::TScrollBarGeometry g =
            ui::ComputeScrollBarGeometry(Grid->ScrollBarRect(bar), bar == ui::SB_VERT, s, s.Pos);
        const rtl::TRect in = Grid->NonClientInsets();
        return {(g.Thumb.Left + g.Thumb.Right) / 2 - in.Left, (g.Thumb.Top + g.Thumb.Bottom) / 2 - in.Top};
    }
    int First(int bar) const { return bar == ui::SB_VERT ? Grid->TopRow() : Grid->LeftCol(); }
    // The painted cells (the client area, which leaves out the scroll bars).
    std::vector<std::int32_t> Cells() const
    {
        Form->PaintPending();
        std::vector<std::int32_t> pixels;
        for (int y = 0; y < Grid->ClientHeight(); ++y)
            for (int x = 0; x < Grid->ClientWidth(); ++x) pixels.push_back(THeadlessBackend::Pixel(Grid, x, y));
        return pixels;
    }
};

// With ScrollSynch the grid scrolls to the row (column) the thumb has reached while the
// thumb is dragged, and the painted cells already are those of the release; without it the
// grid waits for the release.
TEST_F(ScrollSynchTest, TheGridFollowsADraggedThumbOnlyWithScrollSynch)
{
    for (int bar : {ui::SB_VERT, ui::SB_HORZ})
        for (bool synch : {true, false}) {
            SCOPED_TRACE(bar == ui::SB_VERT ? "vertical" : "horizontal");
            SCOPED_TRACE(synch ? "ScrollSynch" : "without ScrollSynch");
            TearDown();
            SetUp();
            Grid->SetScrollSynch(synch);
            const bool vertical = bar == ui::SB_VERT;
            const rtl::TPoint grab = ThumbCentre(bar);
            const auto along = [&](int d) {
                return vertical ? rtl::TPoint{grab.X, grab.Y + d} : rtl::TPoint{grab.X + d, grab.Y};
            };
            THeadlessBackend::MouseDown(Grid, grab.X, grab.Y);
            const rtl::TPoint half = along(40);
            THeadlessBackend::MouseMove(Grid, half.X, half.Y);
            const int trackPos = Grid->ScrollBarState(bar).TrackPos;
            ASSERT_GT(trackPos, 0);
            EXPECT_EQ(First(bar), synch ? trackPos + 1 : 1);
            const rtl::TPoint end = along(1000);
            THeadlessBackend::MouseMove(Grid, end.X, end.Y);
            const int during = First(bar);
            const std::vector<std::int32_t> painted = Cells();
            THeadlessBackend::MouseUp(Grid, end.X, end.Y);
            const int released = First(bar);
            EXPECT_EQ(released, (vertical ? Grid->RowCount() - Grid->VisibleRowCount()
                                          : Grid->ColCount() - Grid->VisibleColCount()));
            EXPECT_EQ(during, synch ? released : 1);
            EXPECT_EQ(painted == Cells(), synch);
        }
}

}  // namespace
