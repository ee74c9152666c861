// Tests of the control look: start values, setters that reach the grid, and copying.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsBalloon.h"
#include "grid/core/GridOptionsLook.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Forms.h"
#include "tests/grid/GridOnFormTest.h"

using namespace grid;

namespace {

// The fixture supplies Grid, a grid inside a running application.
class ControlLookTest : public gridtest::GridInAppTest {
};

// A named getter and its expected value. Results are widened to long long so that enum, colour,
// bool and int getters all compare the same way.
struct TValueCase {
    const char* Name;
    std::function<long long(const TControlLook&)> Get;
    long long Expected;
};

}  // namespace

// These are the values that a grid's own look starts with. The drop-down header is owned by the
// grid, and the footer is a TFooterAppearance.
TEST_F(ControlLookTest, StartValues)
{
    const TControlLook& l = Grid->ControlLook();
    const TValueCase cases[] = {
        {"ControlStyle", [](const TControlLook& x) { return x.ControlStyle(); }, csTheme},
        {"CheckSize", [](const TControlLook& x) { return x.CheckSize(); }, 15},
        {"RadioSize", [](const TControlLook& x) { return x.RadioSize(); }, 10},
        {"Color", [](const TControlLook& x) { return x.Color(); }, 0},
        {"CommentColor", [](const TControlLook& x) { return x.CommentColor(); }, 0x0000FF},
        {"DropDownButtonWidth", [](const TControlLook& x) { return x.DropDownButtonWidth(); }, 16},
        {"DropDownCount", [](const TControlLook& x) { return x.DropDownCount(); }, 8},
        {"HintMaxWidth", [](const TControlLook& x) { return x.HintMaxWidth(); }, 0},
        {"ProgressBorderColor", [](const TControlLook& x) { return x.ProgressBorderColor(); }, 0x808080},
        {"ProgressMarginX", [](const TControlLook& x) { return x.ProgressMarginX(); }, 2},
        {"ProgressMarginY", [](const TControlLook& x) { return x.ProgressMarginY(); }, 2},
        {"ProgressHeight", [](const TControlLook& x) { return x.ProgressHeight(); }, 0},
        {"FlatButton", [](const TControlLook& x) { return x.FlatButton(); }, 0},
        {"ProgressXP", [](const TControlLook& x) { return x.ProgressXP(); }, 0},
        {"DropDownAlwaysVisible", [](const TControlLook& x) { return x.DropDownAlwaysVisible(); }, 0},
        {"FixedGradientFrom", [](const TControlLook& x) { return x.FixedGradientFrom(); }, gfx::clNone},
        {"FixedGradientMirrorTo", [](const TControlLook& x) { return x.FixedGradientMirrorTo(); }, gfx::clNone},
        {"FixedGradientHoverFrom", [](const TControlLook& x) { return x.FixedGradientHoverFrom(); }, 0x808080},
        {"FixedGradientHoverTo", [](const TControlLook& x) { return x.FixedGradientHoverTo(); }, 0xFFFFFF},
        {"FixedGradientHoverMirrorFrom", [](const TControlLook& x) { return x.FixedGradientHoverMirrorFrom(); }, gfx::clNone},
        {"FixedGradientHoverBorder", [](const TControlLook& x) { return x.FixedGradientHoverBorder(); }, 0xC0C0C0},
        {"FixedGradientDownFrom", [](const TControlLook& x) { return x.FixedGradientDownFrom(); }, 0x808080},
        {"FixedGradientDownTo", [](const TControlLook& x) { return x.FixedGradientDownTo(); }, 0xC0C0C0},
        {"FixedGradientDownBorder", [](const TControlLook& x) { return x.FixedGradientDownBorder(); }, 0x808080},
    };
    // The name labels any failing case.
    for (const auto& c : cases) EXPECT_EQ(c.Get(l), c.Expected) << c.Name;
    EXPECT_TRUE(l.CheckedGlyph().Empty());
    EXPECT_EQ(l.DropDownHeader().Owner(), Grid.get());
    EXPECT_EQ(l.DropDownFooter().ClassName(), "TFooterAppearance");
}

// Under csJyx, CheckSize reads 16 whatever is stored. The stored 20 comes back once the style
// leaves csJyx.
TEST_F(ControlLookTest, JyxStyleReadsCheckSize16AndKeepsTheStoredSize)
{
    TControlLook& l = Grid->ControlLook();
    l.SetCheckSize(20);
    l.SetControlStyle(csJyx);
    EXPECT_EQ(l.CheckSize(), 16);
    l.SetControlStyle(csFlat);
    EXPECT_EQ(l.CheckSize(), 20);
}

// A negative height is dropped, so the earlier 6 stays.
TEST_F(ControlLookTest, NegativeProgressHeightIsIgnored)
{
    TControlLook& l = Grid->ControlLook();
    l.SetProgressHeight(6);
    l.SetProgressHeight(-3);
    EXPECT_EQ(l.ProgressHeight(), 6);
}

// A setter that changes FixedGradientFrom also sets the grid's JyxGradientFrom, but clNone changes
// only the look, so the grid keeps red. For the mirror-from colour, clNone does reach the grid.
TEST_F(ControlLookTest, FixedGradientReachesTheGridExceptNoneForFromAndTo)
{
    TControlLook& l = Grid->ControlLook();
    l.SetFixedGradientFrom(gfx::clRed);
    EXPECT_EQ(Grid->JyxGradientFrom(), gfx::clRed);
    l.SetFixedGradientFrom(gfx::clNone);
    EXPECT_EQ(l.FixedGradientFrom(), gfx::clNone);
    EXPECT_EQ(Grid->JyxGradientFrom(), gfx::clRed);
    Grid->SetJyxGradientMirrorFrom(gfx::clBlue);
    l.SetFixedGradientMirrorFrom(gfx::clNone);
    EXPECT_EQ(Grid->JyxGradientMirrorFrom(), gfx::clNone);
}

// The source has no owner grid. Assign copies the gradient colours, the style, the drop-down
// count, the header colour and the glyph. It does not copy FlatButton or FixedDropDownButton, and
// it does not pass FixedGradientFrom on to the grid, whose colour stays as it was.
TEST_F(ControlLookTest, AssignCopiesItsListAndLeavesTheRestAndTheGrid)
{
    TControlLook src(nullptr);
    src.SetFixedGradientHoverFrom(gfx::clRed);
    src.SetFixedGradientHoverTo(gfx::clBlue);
    src.SetFixedGradientFrom(gfx::clLime);
    src.SetCheckSize(20);
    src.SetControlStyle(csJyx);
    src.SetDropDownCount(12);
    src.SetFlatButton(true);
    src.SetFixedDropDownButton(true);
    src.DropDownHeader().SetColor(gfx::clAqua);
    gfx::TBitmap glyph(4, 3);
    src.SetCheckedGlyph(&glyph);
    gfx::TColor gridFrom = Grid->JyxGradientFrom();

    TControlLook& l = Grid->ControlLook();
    l.Assign(&src);
    EXPECT_EQ(l.FixedGradientHoverFrom(), gfx::clRed);
    EXPECT_EQ(l.FixedGradientHoverTo(), gfx::clBlue);
    EXPECT_EQ(l.FixedGradientFrom(), gfx::clLime);
    EXPECT_EQ(Grid->JyxGradientFrom(), gridFrom);
    // The size as the source reads it: 16 from a csJyx look.
    EXPECT_EQ(l.ControlStyle(), csJyx);
    // Leaving csJyx shows the stored size, 16 and not 20: Assign took the value the source
    // reports.
    l.SetControlStyle(csFlat);
    EXPECT_EQ(l.CheckSize(), 16);
    EXPECT_EQ(l.DropDownCount(), 12);
    EXPECT_EQ(l.DropDownHeader().Color(), gfx::clAqua);
    EXPECT_EQ(l.CheckedGlyph().Width(), 4);
    EXPECT_FALSE(l.FlatButton());
    EXPECT_FALSE(l.FixedDropDownButton());

    // Assigning from a different kind of object, here balloon settings, leaves the look unchanged,
    // so the count stays 5.
    TBalloonSettings other;
    l.SetDropDownCount(5);
    l.Assign(&other);
    EXPECT_EQ(l.DropDownCount(), 5);
}
