// Tests of the string grid's cell drawing pipeline on real pixels: header looks, colours, borders, focus rectangle, user draw events, gallery.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/FooterPanel.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/ThemedParts.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StyleServices.h"
#include "tests/support/TempDir.h"

using namespace grid;

namespace {

// Each test builds a 600 by 400 form holding a 560 by 360 string grid on a white ground and draws
// through the headless backend, so every expectation reads real pixels of the grid's surface; the
// grid is owned by the form, and resetting the application in TearDown takes both down.
class CellPipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(0, 0, 600, 400);
        Grid = new TExtStringGrid(Form);
        Grid->SetParent(Form);
        Grid->SetBounds(0, 0, 560, 360);
        // A white grid colour lets the helpers below count any non-white pixel as ink.
        Grid->SetColor(gfx::clWhite);
    }
    void TearDown() override { App.reset(); }
    // Showing the form and pumping messages gives the grid its first paint; tests set up state
    // first and call this before reading pixels.
    void Show()
    {
        Form->Show();
        App->ProcessMessages();
    }
    // Invalidating the whole grid and then painting pending forms forces a full redraw now, so a
    // pixel read right after reflects every setting changed since the last paint.
    void Repaint()
    {
        Grid->Invalidate();
        Form->PaintPending();
    }
    gfx::TColor Pixel(int x, int y) const
    {
        // Only the low 24 bits are kept, so whatever the backend stores above them never spoils a
        // comparison with an RGB colour constant.
        return static_cast<gfx::TColor>(ui::THeadlessBackend::Pixel(Grid, x, y)) & 0xFFFFFF;
    }
    gfx::TColor CentrePixel(int c, int r) const
    {
        // Integer midpoint of the cell rectangle: for Left 10 and Right 74 the sampled x is 42,
        // well inside any grid line or border.
        rtl::TRect rc = Grid->CellRect(c, r);
        return Pixel((rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2);
    }
    // Pixels of the cell (inside its lines) that differ from the background colour.
    int Ink(int c, int r, gfx::TColor background) const
    {
        rtl::TRect rc = Grid->CellRect(c, r);
        int ink = 0;
        // The scan starts one pixel in from the left and top edges and stops two short of the
        // right and bottom, which keeps the cell's grid lines out of the count; for Left 10 and
        // Right 74 it reads x from 11 to 71.
        for (int x = rc.Left + 1; x < rc.Right - 2; ++x)
            for (int y = rc.Top + 1; y < rc.Bottom - 2; ++y) ink += Pixel(x, y) != background;
        return ink;
    }
    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    TExtStringGrid* Grid = nullptr;
};

// Sum of the three 8-bit channels, from 0 for black to 765 for white; only used to compare which
// of two pixels is lighter.
int Brightness(gfx::TColor c) { return int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF); }

// --- header looks

struct LookCase {
    TGridLook Look;
    bool Gradient;  // the header runs from light at the top to darker at the bottom
};

// Runs the header test once per look case given to INSTANTIATE_TEST_SUITE_P below.
class HeaderLookTest : public CellPipelineTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HeaderLookTest, FixedCellsShowTheirLooksHeader)
{
    const LookCase lc = GetParam();
    Grid->SetLook(lc.Look);
    Show();
    Repaint();
    rtl::TRect h = Grid->CellRect(2, 0);
    const int x = (h.Left + h.Right) / 2;
    // Sampled three pixels below the top and four above the bottom of the header in column 2,
    // inside its border, so a vertical gradient shows as two different colours and a flat header
    // as one.
    const gfx::TColor top = Pixel(x, h.Top + 3);
    const gfx::TColor bottom = Pixel(x, h.Bottom - 4);
    if (lc.Gradient)
        EXPECT_GT(Brightness(top), Brightness(bottom)) << std::hex << top << " " << bottom;
    else
        EXPECT_EQ(top, bottom) << std::hex << top << " " << bottom;
    // Normal cells keep the grid colour.
    EXPECT_EQ(CentrePixel(2, 2), gfx::clWhite);
}

// The first four looks are expected to paint flat headers, the last five a top-to-bottom gradient.
INSTANTIATE_TEST_SUITE_P(Looks, HeaderLookTest,
                         ::testing::Values(LookCase{glStandard, false}, LookCase{glSoft, false},
                                           LookCase{glClassic, false}, LookCase{glListView, false},
                                           LookCase{glXP, true}, LookCase{glJyx, true}, LookCase{glVista, true},
                                           LookCase{glWin7, true}, LookCase{glOffice2007, true}));

TEST_F(CellPipelineTest, NewGridPaintsItsHeadersAsAWhiteToButtonFaceGradientWhateverTheFixedColour)
{
    // Purple fixed colour and flat style are set to show that neither replaces the header gradient
    // of a new grid.
    Grid->SetFixedColor(gfx::clPurple);
    Grid->SetFlat(true);
    Show();
    Repaint();
    rtl::TRect h = Grid->CellRect(1, 0);
    const int x = (h.Left + h.Right) / 2;
    EXPECT_GT(Brightness(Pixel(x, h.Top + 1)), Brightness(Pixel(x, h.Bottom - 3)));
    EXPECT_NE(Pixel(x, h.Top + 5), gfx::clPurple);
    // 3 * 0xF8 is 744 out of 765, so the top of the header must be close to white.
    EXPECT_GE(Brightness(Pixel(x, h.Top + 1)), 3 * 0xF8);
}

TEST_F(CellPipelineTest, SortedColumnHeaderAndActiveCellHeadersTakeTheirOwnColours)
{
    // Sort header colours are given equal start and end values so the sorted header paints one
    // plain colour that a single pixel can check.
    Grid->SortSettings().SetColumn(2);
    Grid->SortSettings().SetHeaderColor(gfx::clLime);
    Grid->SortSettings().SetHeaderColorTo(gfx::clLime);
    Grid->SetActiveCellShow(true);
    Grid->SetActiveCellColor(gfx::clAqua);
    Grid->SetActiveCellColorTo(gfx::clAqua);
    Show();
    // Row and column are set after Show so the active-cell headers follow a current cell that the
    // shown grid has already taken.
    Grid->SetRow(3);
    Grid->SetCol(3);
    Repaint();
    EXPECT_EQ(CentrePixel(2, 0), gfx::clLime);
    EXPECT_EQ(CentrePixel(3, 0), gfx::clAqua);  // header of the current column
    EXPECT_EQ(CentrePixel(0, 3), gfx::clAqua);  // header of the current row
    // Column 1 is neither sorted nor current, so it must not take the sort colour.
    EXPECT_NE(CentrePixel(1, 0), gfx::clLime);
}

TEST_F(CellPipelineTest, HeaderUnderAMovedColumnIsPaintedPressedOnlyWhileTheMoveLasts)
{
    // Column moving must be enabled in the options, or the drag below would not start a move.
    Grid->SetOptions(Grid->Options() | ui::goColMoving);
    // All Down colours are red so any pressed part of a header is recognisable by one pixel.
    Grid->SetJyxGradientDownFrom(gfx::clRed);
    Grid->SetJyxGradientDownTo(gfx::clRed);
    Grid->SetJyxGradientDownBorder(gfx::clRed);
    Show();
    const rtl::TRect from = Grid->CellRect(2, 0);
    const rtl::TRect to = Grid->CellRect(3, 0);
    const int y = (from.Top + from.Bottom) / 2;
    // Dragged by its middle to the left part of the next header: the drag button follows
    // the mouse and leaves the right end of the header under the mouse in view.
    ui::THeadlessBackend::MouseDown(Grid, (from.Left + from.Right) / 2, y);
    // The mouse moves in steps of four pixels from the middle of column 2 to eight pixels inside
    // column 3, so the grid sees a drag rather than a single jump.
    for (int x = (from.Left + from.Right) / 2; x <= to.Left + 8; x += 4) ui::THeadlessBackend::MouseMove(Grid, x, y);
    // ASSERT stops the test here if the drag did not enter the column-moving state, since the
    // pixel checks after it would mean nothing.
    ASSERT_EQ(Grid->GridState(), ui::gsColMoving);
    Repaint();
    // Six pixels in from the right end of the header under the mouse, which the drag button leaves
    // uncovered, must show the pressed colour.
    EXPECT_EQ(Pixel(to.Right - 6, y), gfx::clRed);
    // A header the drag never reached stays unpressed.
    EXPECT_NE(CentrePixel(4, 0), gfx::clRed);
    ui::THeadlessBackend::MouseUp(Grid, to.Left + 8, y);
    Repaint();
    // After the button is released the same spot loses the pressed colour.
    EXPECT_NE(Pixel(to.Right - 6, y), gfx::clRed);
}

// With the header drop-down button, the part of a pressed header the mouse went down on takes
// the Down colours and the other part the Hover colours: the button when pressed on it, the
// rest of the header when pressed left of it.
TEST_F(CellPipelineTest, APressedHeaderShowsThePartHeldDownInTheDownColours)
{
    // The header drop-down button splits a header into the button at its right end and the rest,
    // which the test presses in turn.
    Grid->ControlLook().SetFixedDropDownButton(true);
    Grid->SetHoverFixedCells(grid::hfAll);
    // Down colours are red and Hover colours lime, each with matching mirror colours, so every
    // half of the gradient paints the same flat colour.
    Grid->SetJyxGradientDownFrom(gfx::clRed);
    Grid->SetJyxGradientDownTo(gfx::clRed);
    Grid->SetJyxGradientDownMirrorFrom(gfx::clRed);
    Grid->SetJyxGradientDownMirrorTo(gfx::clRed);
    Grid->SetJyxGradientHoverFrom(gfx::clLime);
    Grid->SetJyxGradientHoverTo(gfx::clLime);
    Grid->SetJyxGradientHoverMirrorFrom(gfx::clLime);
    Grid->SetJyxGradientHoverMirrorTo(gfx::clLime);
    Show();
    const rtl::TRect cell = Grid->CellRect(2, 0);
    const int y = (cell.Top + cell.Bottom) / 2;
    // Twelve pixels from the right edge lies on the drop-down button; six pixels from the left
    // edge lies on the rest of the header.
    const int onButton = cell.Right - 12, onRest = cell.Left + 6;
    for (const bool pressOnButton : {true, false}) {
        const int x = pressOnButton ? onButton : onRest;
        // The move comes before the press so the grid knows the hovered header when the button
        // goes down.
        ui::THeadlessBackend::MouseMove(Grid, x, y);
        ui::THeadlessBackend::MouseDown(Grid, x, y);
        Repaint();
        const char* where = pressOnButton ? "pressed on the button" : "pressed left of it";
        EXPECT_EQ(Pixel(onButton, y), pressOnButton ? gfx::clRed : gfx::clLime) << where;
        EXPECT_EQ(Pixel(onRest, y), pressOnButton ? gfx::clLime : gfx::clRed) << where;
        // Releasing ends each round, so the second press starts from an unpressed header.
        ui::THeadlessBackend::MouseUp(Grid, x, y);
    }
}

// --- colours of normal cells

struct ColourCase {
    const char* Name;
    // Applied to the grid after it is shown and the current cell is placed, just before the
    // repaint.
    std::function<void(TExtStringGrid&)> Setup;
    gfx::TColor Expected;
};

class CellColourTest : public CellPipelineTest, public ::testing::WithParamInterface<ColourCase> {};

// Every case checks the centre of cell (2,2) after its own setup.
TEST_P(CellColourTest, CellTakesTheColourOfItsRule)
{
    Show();
    // The current cell is put at (1,1), away from (2,2), so (2,2) is not painted as the focused
    // cell unless the case selects it.
    Grid->SetRow(1);
    Grid->SetCol(1);
    GetParam().Setup(*Grid);
    Repaint();
    EXPECT_EQ(CentrePixel(2, 2), GetParam().Expected) << GetParam().Name << " " << std::hex << CentrePixel(2, 2);
}

// Each case names a rule that gives cell (2,2) a colour, with the colour its centre is expected to
// show.
INSTANTIATE_TEST_SUITE_P(
    Rules, CellColourTest,
    ::testing::Values(
        ColourCase{"own", [](TExtStringGrid& g) { g.CellProperties(2, 2)->SetBrushColor(gfx::clYellow); }, gfx::clYellow},
        ColourCase{"band",
                   [](TExtStringGrid& g) {
                       g.Bands().SetPrimaryColor(gfx::clSilver);
                       g.Bands().SetSecondaryColor(gfx::clAqua);
                       // With one primary row followed by two secondary rows, the expected aqua
                       // places row 2 in the secondary band.
                       g.Bands().SetPrimaryLength(1);
                       g.Bands().SetSecondaryLength(2);
                       g.Bands().SetActive(true);
                   },
                   gfx::clAqua},
        ColourCase{"auto negative",
                   [](TExtStringGrid& g) {
                       // A cell whose text is a negative number, here "-3", takes the
                       // negative-number background colour.
                       g.AutoColor().NegativeNumber().SetBkgColor(gfx::clRed);
                       g.SetCells(2, 2, "-3");
                   },
                   gfx::clRed},
        ColourCase{"fixed by event",
                   [](TExtStringGrid& g) {
                       // The event keeps any cell already fixed and also makes (2,2) fixed; the
                       // standard look then paints it flat in the fixed colour.
                       g.OnIsFixedCell = [](TSender, int r, int c, bool& f) { f = f || (r == 2 && c == 2); };
                       g.SetLook(glStandard);
                       g.SetFixedColor(gfx::clPurple);
                   },
                   gfx::clPurple},
        ColourCase{"selected",
                   [](TExtStringGrid& g) {
                       g.SetSelectionColor(gfx::clBlue);
                       g.SetOptions(g.Options() | ui::goRangeSelect);
                       // The selected rectangle spans columns and rows 1 to 3 and so holds (2,2).
                       g.SetSelection(rtl::TRect{1, 1, 3, 3});
                   },
                   gfx::clBlue},
        ColourCase{"mixed selection",
                   [](TExtStringGrid& g) {
                       // Blue selection over a green cell: the expected 0x008080 is the same 50
                       // percent blend of 0x0000FF and 0x00FF00 checked in SelectionColourMixing.
                       g.SetSelectionColor(0x0000FF);
                       g.SetSelectionColorMixer(true);
                       g.CellProperties(2, 2)->SetBrushColor(0x00FF00);
                       g.SetOptions(g.Options() | ui::goRangeSelect);
                       g.SetSelection(rtl::TRect{1, 1, 3, 3});
                   },
                   0x008080}),
    [](const ::testing::TestParamInfo<ColourCase>& info) {
        // Parameter names in gtest may hold only letters, digits and underscores, so the spaces in
        // the case names become underscores.
        std::string n = info.param.Name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(SelectionColourMixing, BlendsByThePercentageAndClampsTheFactor)
{
    struct Case {
        gfx::TColor C1, C2;
        int P;
        gfx::TColor Expected;
    };
    // For 50 percent each channel gets half of 0xFF, giving 0x008080; 0 percent gives the second
    // colour, 100 and anything above it the first; clNone on either side returns the other colour;
    // white over black at 25 percent puts a quarter of 0xFF, 63.75, into every channel, expected
    // as 0x40.
    for (const Case& c : {Case{0x0000FF, 0x00FF00, 50, 0x008080}, Case{0x0000FF, 0x00FF00, 0, 0x00FF00},
                          Case{0x0000FF, 0x00FF00, 100, 0x0000FF}, Case{0x0000FF, 0x00FF00, 150, 0x0000FF},
                          Case{gfx::clNone, 0x00FF00, 50, 0x00FF00}, Case{0x0000FF, gfx::clNone, 50, 0x0000FF},
                          Case{0xFFFFFF, 0x000000, 25, 0x404040}})
        EXPECT_EQ(TExtStringGrid::BlendColorsPercent(c.C1, c.C2, c.P), c.Expected) << c.P;

    // A grid is built only after an application with a backend exists, as in the fixture.
    ui::TApplication app;
    app.SetBackend(std::make_unique<ui::THeadlessBackend>());
    TExtStringGrid g(nullptr);
    // The factor is clamped to the range 0 to 100: 150 is stored as 100 and -5 as 0.
    g.SetSelectionColorMixerFactor(150);
    EXPECT_EQ(g.SelectionColorMixerFactor(), 100);
    g.SetSelectionColorMixerFactor(-5);
    EXPECT_EQ(g.SelectionColorMixerFactor(), 0);
    // A cell in the grid's own colour takes the selection colour unmixed.
    g.SetSelectionColorMixer(true);
    g.SetSelectionColorMixerFactor(50);
    g.SetSelectionColor(0x0000FF);
    // Even with mixing on, a cell painted in the grid's own colour gets the selection colour
    // exactly, not a blend of it with the ground.
    EXPECT_EQ(g.SelectionMixColor(g.Color()), 0x0000FFu);
}

// --- borders, focus rectangle, marks

TEST_F(CellPipelineTest, BorderEventDrawsTheAskedEdgesInItsPensAndPropertyEventChangesOnePen)
{
    // For cell (2,2) only, the border event sets the pen to red and asks for the left and bottom
    // edges.
    Grid->OnGetCellBorder = [](TSender, int r, int c, gfx::TPen* pen, TCellBorders& b) {
        if (r == 2 && c == 2) {
            pen->SetColor(gfx::clRed);
            b = TCellBorders{cbLeft, cbBottom};
        }
    };
    // The property event gets one pen per edge and recolours only the bottom pen, so the bottom
    // edge should come out blue while the left stays red.
    Grid->OnGetCellBorderProp = [](TSender, int r, int c, gfx::TPen*, gfx::TPen*, gfx::TPen*, gfx::TPen* bottom) {
        if (r == 2 && c == 2) bottom->SetColor(gfx::clBlue);
    };
    Show();
    Repaint();
    rtl::TRect rc = Grid->CellRect(2, 2);
    const int midY = (rc.Top + rc.Bottom) / 2;
    const int midX = (rc.Left + rc.Right) / 2;
    bool redLeft = false;
    // The red edge is searched within the first three columns of the cell, as a one-pixel line may
    // land on either side of the rectangle's edge.
    for (int x = rc.Left; x < rc.Left + 3; ++x) redLeft = redLeft || Pixel(x, midY) == gfx::clRed;
    bool blueBottom = false;
    for (int y = rc.Bottom - 4; y < rc.Bottom; ++y) blueBottom = blueBottom || Pixel(midX, y) == gfx::clBlue;
    EXPECT_TRUE(redLeft);
    EXPECT_TRUE(blueBottom);
    // The top edge was not asked for, so no red may appear there.
    for (int y = rc.Top; y < rc.Top + 3; ++y) EXPECT_NE(Pixel(midX, y), gfx::clRed);
    // The right-hand neighbour must show no ink inside its lines, so the drawn borders do not
    // spill into it.
    EXPECT_EQ(Ink(3, 2, gfx::clWhite), 0);
}

TEST_F(CellPipelineTest, FocusRectangleFramesTheCurrentCellOnlyWhileTheGridHasTheFocus)
{
    // A second grid below the first exists only to take the focus away later.
    auto* other = new TExtStringGrid(Form);
    other->SetParent(Form);
    other->SetBounds(0, 365, 100, 30);
    // White selection fill and black text make the current cell look like any white cell, so the
    // only non-white pixels on its top edge come from the focus frame.
    Grid->SetSelectionColor(gfx::clWhite);
    Grid->SetSelectionTextColor(gfx::clBlack);
    Show();
    Grid->SetFocus();
    Grid->SetRow(2);
    Grid->SetCol(2);
    Repaint();
    // The dotted frame runs along the cell's top edge, every other pixel.
    auto frameDots = [&](int c, int r) {
        rtl::TRect rc = Grid->CellRect(c, r);
        int dots = 0;
        // Counts non-white pixels along the top row of the cell, stopping one short of the right
        // edge; a dotted frame gives more than twenty on a cell of this width.
        for (int x = rc.Left; x < rc.Right - 1; ++x) dots += Pixel(x, rc.Top) != gfx::clWhite;
        return dots;
    };
    EXPECT_GT(frameDots(2, 2), 20);
    // The cell to the right is not current, so its top edge holds no frame.
    EXPECT_EQ(frameDots(3, 2), 0);
    // Once the other grid has the focus the frame disappears.
    other->SetFocus();
    Repaint();
    EXPECT_EQ(frameDots(2, 2), 0);
    Grid->SetFocus();
    // With HideFocusRect the frame stays hidden even though the grid has the focus again.
    Grid->SetHideFocusRect(true);
    Repaint();
    EXPECT_EQ(frameDots(2, 2), 0);
}

TEST_F(CellPipelineTest, ModifiedRowShowsABarAtTheRightOfItsFirstCell)
{
    // The bar is drawn only while ShowModified is enabled; red makes it easy to find.
    Grid->ShowModified().SetEnabled(true);
    Grid->ShowModified().SetColor(gfx::clRed);
    Grid->SetRowModified(3, true);
    Show();
    Repaint();
    rtl::TRect rc = Grid->CellRect(0, 3);
    // Four pixels in from the right of the fixed cell of row 3 must be red; the same spot in row
    // 4, not modified, must not.
    EXPECT_EQ(Pixel(rc.Right - 4, (rc.Top + rc.Bottom) / 2), gfx::clRed);
    rtl::TRect r4 = Grid->CellRect(0, 4);
    EXPECT_NE(Pixel(r4.Right - 4, (r4.Top + r4.Bottom) / 2), gfx::clRed);
}

TEST_F(CellPipelineTest, RowIndicatorIsDrawnInTheFixedCellOfTheCurrentRowAndTheTextMovesRight)
{
    // An 8 by 8 red bitmap whose top-left pixel is white, so everything but that corner is drawn.
    gfx::TBitmap arrow(8, 8);
    arrow.Canvas().Brush().SetColor(gfx::clRed);
    arrow.Canvas().FillRect(rtl::TRect{0, 0, 8, 8});
    arrow.Canvas().SetPixels(0, 0, gfx::clWhite);  // the transparent colour is taken from this corner
    Grid->RowIndicator().Assign(&arrow);
    Show();
    Grid->SetRow(2);
    Repaint();
    rtl::TRect rc = Grid->CellRect(0, 2);
    // A pixel four across and three down in the fixed cell of the current row must come from the
    // indicator bitmap.
    EXPECT_EQ(Pixel(rc.Left + 4, rc.Top + 3), gfx::clRed);
    rtl::TRect other = Grid->CellRect(0, 3);
    EXPECT_NE(Pixel(other.Left + 4, other.Top + 3), gfx::clRed);
}

TEST_F(CellPipelineTest, AlwaysVisibleDropDownButtonsShowInNormalCellsOfComboKind)
{
    // Every normal cell gets a combo-list editor, but its button is drawn only once
    // DropDownAlwaysVisible is set.
    Grid->SetDefaultEditor(edComboList);
    Show();
    Repaint();
    auto rightInk = [&](int c, int r) {
        rtl::TRect rc = Grid->CellRect(c, r);
        int ink = 0;
        // Counts non-white pixels in a strip from fourteen to three pixels left of the cell's
        // right edge, where a drop-down button would sit; more than thirty means a button is
        // drawn.
        for (int x = rc.Right - 14; x < rc.Right - 3; ++x)
            for (int y = rc.Top + 2; y < rc.Bottom - 2; ++y) ink += Pixel(x, y) != gfx::clWhite;
        return ink;
    };
    EXPECT_EQ(rightInk(2, 3), 0);
    Grid->ControlLook().SetDropDownAlwaysVisible(true);
    Repaint();
    EXPECT_GT(rightInk(2, 3), 30);
    EXPECT_GT(rightInk(3, 5), 30);
    // Switching back to the plain editor removes the buttons again.
    Grid->SetDefaultEditor(edNormal);
    Repaint();
    EXPECT_EQ(rightInk(2, 3), 0);
}

TEST_F(CellPipelineTest, TreeLinesJoinTheRowsOfANodeInTheNodeColumn)
{
    // With no fixed columns, column 0 is a normal cell where the tree lines are drawn.
    Grid->SetFixedCols(0);
    // Red tree lines let the test count them among the white cells.
    Grid->CellNode().SetTreeColor(gfx::clRed);
    Grid->AddNode(2, 4);
    Show();
    Repaint();
    auto red = [&](int r) {
        rtl::TRect rc = Grid->CellRect(0, r);
        int n = 0;
        for (int x = rc.Left; x < rc.Right; ++x)
            for (int y = rc.Top; y < rc.Bottom; ++y) n += Pixel(x, y) == gfx::clRed;
        return n;
    };
    // More than five red pixels in a row's node cell counts as a tree line passing through it.
    EXPECT_GT(red(3), 5);   // rows inside the node
    EXPECT_GT(red(4), 5);
    EXPECT_EQ(red(7), 0);   // a row after it
    EXPECT_EQ(red(1), 0);   // a row before it
    // Turning the tree off leaves no red even inside the node.
    Grid->CellNode().SetShowTree(false);
    Repaint();
    EXPECT_EQ(red(3), 0);
}

// --- user draw events

TEST_F(CellPipelineTest, UserDrawEventsFireInOrderEachPaintingOverThePreviousOne)
{
    // Right-aligned text in cell (2,2) lands in the right half, which OnDrawCell leaves alone, so
    // the text stage can be seen through it.
    Grid->SetCells(2, 2, "WWW");
    Grid->OnGetAlignment = [](TSender, int r, int c, ui::TAlignment& h, TVAlignment&) {
        if (r == 2 && c == 2) h = ui::taRightJustify;
    };
    std::vector<std::string> order;
    auto fill = [](gfx::TCanvas* c, const rtl::TRect& r, gfx::TColor col) {
        c->Brush().SetColor(col);
        c->FillRect(r);
    };
    // Background event: fills the whole cell red and records its turn.
    Grid->OnCustomCellBkgDraw = [&](TSender, gfx::TCanvas* c, int col, int row, ui::TGridDrawState, const rtl::TRect& r,
                                    bool) {
        if (col == 2 && row == 2) {
            order.push_back("bkg");
            fill(c, r, gfx::clRed);
        }
    };
    // OnDrawCell fills the left half lime on the grid's own canvas and records its turn.
    Grid->OnDrawCell = [&](rtl::TObject*, int col, int row, const rtl::TRect& r, ui::TGridDrawState) {
        if (col == 2 && row == 2) {
            order.push_back("draw");
            fill(&Grid->Canvas(), rtl::TRect{r.Left, r.Top, (r.Left + r.Right) / 2, r.Bottom}, gfx::clLime);
        }
    };
    // The last event fills an eight-pixel strip at the left edge blue.
    Grid->OnCustomCellDraw = [&](TSender, gfx::TCanvas* c, int col, int row, ui::TGridDrawState, const rtl::TRect& r,
                                 bool) {
        if (col == 2 && row == 2) {
            order.push_back("custom");
            fill(c, rtl::TRect{r.Left, r.Top, r.Left + 8, r.Bottom}, gfx::clBlue);
        }
    };
    Show();
    // The first paint during Show already fired the events, so the list is cleared to record only
    // the repaint.
    order.clear();
    Repaint();
    EXPECT_EQ(order, (std::vector<std::string>{"bkg", "draw", "custom"}));
    rtl::TRect rc = Grid->CellRect(2, 2);
    const int midY = (rc.Top + rc.Bottom) / 2;
    // Four pixels in, the blue strip of the last event covers the lime of OnDrawCell.
    EXPECT_EQ(Pixel(rc.Left + 4, midY), gfx::clBlue);
    // Twenty pixels in, past the blue strip, the lime half shows; this needs a cell more than
    // forty pixels wide.
    EXPECT_EQ(Pixel(rc.Left + 20, midY), gfx::clLime);
    // The text stage ran between the background event and OnDrawCell: its ink shows on the
    // red right half, which OnDrawCell left alone.
    int text = 0;
    int red = 0;
    for (int x = (rc.Left + rc.Right) / 2 + 1; x < rc.Right - 2; ++x)
        for (int y = rc.Top + 1; y < rc.Bottom - 2; ++y) {
            // Pixels that are neither red nor the grid line colour are taken for text ink.
            text += Pixel(x, y) != gfx::clRed && Pixel(x, y) != Grid->GridLineColor();
            red += Pixel(x, y) == gfx::clRed;
        }
    EXPECT_GT(text, 0);
    EXPECT_GT(red, 0);
}

TEST_F(CellPipelineTest, NoDefaultDrawDropsTheTextOnlyWhenAUserDrawEventIsAssigned)
{
    Grid->SetCells(2, 2, "WWWW");
    // NoDefaultDraw alone is not enough to suppress the text: it must show until a user draw event
    // is assigned.
    Grid->SetNoDefaultDraw(true);
    Show();
    Repaint();
    EXPECT_GT(Ink(2, 2, gfx::clWhite), 0);
    // An empty event is enough to make the grid leave the text out.
    Grid->OnCustomCellDraw = [](TSender, gfx::TCanvas*, int, int, ui::TGridDrawState, const rtl::TRect&, bool) {};
    Repaint();
    EXPECT_EQ(Ink(2, 2, gfx::clWhite), 0);
}

TEST_F(CellPipelineTest, ZoomFactorChangesTheFontSizeButNeverToZero)
{
    // -1 marks that the event never ran for cell (2,2).
    int seen = -1;
    Grid->OnCustomCellDraw = [&](TSender, gfx::TCanvas* c, int col, int row, ui::TGridDrawState, const rtl::TRect&,
                                 bool) {
        if (col == 2 && row == 2) seen = c->Font().Size();
    };
    Grid->Font().SetSize(10);
    Show();
    // From size 10 a zoom of -10 would reach 0, which the canvas shows as 1.
    Grid->Zoom(-10);
    Repaint();
    EXPECT_EQ(seen, 1);
    // The expected 12 matches 10 - 10 + 12, so this zoom counts from the size before clamping, not
    // from the 1 drawn.
    Grid->Zoom(12);
    Repaint();
    EXPECT_EQ(seen, 12);
}

TEST_F(CellPipelineTest, OnPaintedFiresOnceAfterEveryPaint)
{
    int painted = 0;
    Grid->OnPainted = [&](TSender, gfx::TCanvas*) { ++painted; };
    Show();
    // The paint during Show also fired the event, so the counter is reset before the repaint
    // measured.
    painted = 0;
    Repaint();
    EXPECT_EQ(painted, 1);
}

TEST_F(CellPipelineTest, SortedColumnHeaderShowsItsGlyphBesideTheText)
{
    Grid->SetLook(glStandard);
    Grid->SetCells(2, 0, "A");
    Grid->SortSettings().SetShow(true);
    Grid->SortSettings().SetColumn(2);
    Show();
    Repaint();
    // The centre of the header in column 4, which has no text or glyph, gives the header's
    // background colour for counting ink.
    const gfx::TColor face = CentrePixel(4, 0);
    const int withGlyph = Ink(2, 0, face);
    Grid->SortSettings().SetShow(false);
    Repaint();
    // The glyph must add more than five ink pixels to what the header shows without it.
    EXPECT_GT(withGlyph, Ink(2, 0, face) + 5);
}

// --- background picture and gradient

TEST_F(CellPipelineTest, PlacedBackgroundPictureShowsInTheNormalCellsItCoversOnly)
{
    gfx::TBitmap pic(40, 40);
    pic.Canvas().Brush().SetColor(gfx::clRed);
    pic.Canvas().FillRect(rtl::TRect{0, 0, 40, 40});
    Grid->BackGround().SetBitmap(&pic);
    // bdFixed places the picture once at the given left and top, here the top-left corner of cell
    // (2,2).
    Grid->BackGround().SetDisplay(bdFixed);
    const rtl::TRect target = Grid->CellRect(2, 2);
    Grid->BackGround().SetLeft(target.Left);
    Grid->BackGround().SetTop(target.Top);
    Show();
    Repaint();
    EXPECT_EQ(Pixel(target.Left + 5, target.Top + 5), gfx::clRed);
    // Cell (4,4) lies outside the 40 by 40 picture and keeps the grid colour.
    EXPECT_EQ(CentrePixel(4, 4), gfx::clWhite);
    // Placed beyond the grid's width it shows nowhere.
    Grid->BackGround().SetLeft(600);
    Repaint();
    EXPECT_EQ(Pixel(target.Left + 5, target.Top + 5), gfx::clWhite);
}

TEST_F(CellPipelineTest, TiledBackgroundContinuesItsPatternFromCellToCell)
{
    // A 64-pixel-wide bitmap, red in its left 32 columns and blue in the right 32.
    gfx::TBitmap pic(64, 8);
    pic.Canvas().Brush().SetColor(gfx::clRed);
    pic.Canvas().FillRect(rtl::TRect{0, 0, 32, 8});
    pic.Canvas().Brush().SetColor(gfx::clBlue);
    pic.Canvas().FillRect(rtl::TRect{32, 0, 64, 8});
    // Every column is forty pixels wide so the tile offset of each column is known.
    for (int c = 0; c < Grid->ColCount(); ++c) Grid->SetColWidths(c, 40);
    Grid->BackGround().SetBitmap(&pic);
    Grid->BackGround().SetDisplay(bdTile);
    Show();
    Repaint();
    // Column 1 starts at the bitmap's left edge, column 2 forty pixels into it.
    EXPECT_EQ(Pixel(Grid->CellRect(1, 2).Left + 3, Grid->CellRect(1, 2).Top + 3), gfx::clRed);
    // Three pixels into column 2 is bitmap column 43, past 32, hence blue; the same point in
    // column 1 is bitmap column 3, hence red.
    EXPECT_EQ(Pixel(Grid->CellRect(2, 2).Left + 3, Grid->CellRect(2, 2).Top + 3), gfx::clBlue);
}

TEST_F(CellPipelineTest, BackgroundGradientRunsBehindTheCellsAndOverTheAreaOutsideThem)
{
    // A 3 by 3 grid leaves a wide area outside the cells for the gradient to cover.
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    Grid->BackGround().SetDisplay(bdGradientHorz);
    Grid->BackGround().SetColor(gfx::clRed);
    Grid->BackGround().SetColorTo(gfx::clBlue);
    Show();
    Repaint();
    // The two samples lie left and right in that outside area: red must lead on the left, blue on
    // the right.
    const gfx::TColor outsideLeft = Pixel(10, 300);
    const gfx::TColor outsideRight = Pixel(550, 300);
    EXPECT_GT(gfx::GetRValue(outsideLeft), gfx::GetBValue(outsideLeft));
    EXPECT_GT(gfx::GetBValue(outsideRight), gfx::GetRValue(outsideRight));
    EXPECT_NE(CentrePixel(1, 1), gfx::clWhite);
    // Without an end colour the area outside stays as the platform leaves it.
    Grid->BackGround().SetColorTo(gfx::clNone);
    // The pixel is read before the repaint, so the comparison shows that dropping the end colour
    // changes what the outside area gets.
    const gfx::TColor before = Pixel(550, 300);
    Repaint();
    EXPECT_NE(Pixel(550, 300), before);
}

// --- disabled rows, visual styles, themed headers, the floating footer

TEST_F(CellPipelineTest, DisabledRowsAndADisabledGridDrawTheirTextInTheDisabledFontColour)
{
    // Rows 0 to 4, columns 1 and 2, get text, so both headers and normal cells carry ink.
    for (int r = 0; r < 5; ++r)
        for (int c = 1; c < 3; ++c) Grid->SetCells(c, r, "WWWW");
    Grid->SetDisabledFontColor(gfx::clRed);
    Show();
    // The current row is row 1, away from the rows under test.
    Grid->SetRow(1);
    Repaint();
    Grid->SetRowEnabled(3, false);  // repaints the row
    Form->PaintPending();
    auto redInk = [&](int c, int r) {
        const rtl::TRect rc = Grid->CellRect(c, r);
        int n = 0;
        for (int x = rc.Left + 1; x < rc.Right - 2; ++x)
            for (int y = rc.Top + 1; y < rc.Bottom - 2; ++y) {
                const gfx::TColor p = Pixel(x, y);
                // Counts pixels that are strongly red: red channel above 0xC0, green and blue
                // below 0x60, with red in the low byte as clRed has it.
                n += (p & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60;
            }
        return n;
    };
    EXPECT_GT(redInk(2, 3), 10);
    EXPECT_EQ(redInk(2, 4), 0);
    // Row 4 has no red ink but must still carry text.
    EXPECT_GT(Ink(2, 4, gfx::clWhite), 10) << "an enabled row keeps its black text";
    // Row 2 is enabled and must not take the disabled colour.
    EXPECT_EQ(redInk(2, 2), 0);
    // Without UseDisabledFont a disabled row looks like any other.
    Grid->SetUseDisabledFont(false);
    Repaint();
    EXPECT_EQ(redInk(2, 3), 0);
    // A disabled grid greys every cell, headers included.
    Grid->SetUseDisabledFont(true);
    Grid->SetEnabled(false);  // repaints the grid
    Form->PaintPending();
    // Rows 0, 2 and 4 are checked, the header row among them.
    for (int r : {0, 2, 4}) EXPECT_GT(redInk(2, r), 10) << "row " << r;
}

// A style that colours fixed and selected cells and gives nothing else.
class TTealStyle : public ui::TStyleServices {
public:
    // Fill colours the test compares pixels with; the style answers only Fill requests for fixed
    // and selected cells and gives false for every other request.
    static constexpr gfx::TColor FixedFill = 0x808000;
    static constexpr gfx::TColor SelectedFill = 0x800080;
    bool Enabled() const override { return true; }
    std::string Name() const override { return "Teal"; }
    bool GetElementColor(ui::TStyleGridCell cell, ui::TStyleElementColor element, gfx::TColor& color) const override
    {
        if (element != ui::TStyleElementColor::Fill) return false;
        if (cell == ui::TStyleGridCell::Fixed) color = FixedFill;
        else if (cell == ui::TStyleGridCell::Selected) color = SelectedFill;
        else return false;
        return true;
    }
};

// The system's own style again when a test ends, whatever it checked.
struct TStyleGuard {
    // The destructor restores the system style even when an assertion ends the test early.
    ~TStyleGuard() { ui::SetStyleServices(nullptr); }
};

TEST_F(CellPipelineTest, AnActiveStyleDrawsFixedAndSelectedCellsAsItsElements)
{
    TStyleGuard guard;
    Grid->SetOptions(Grid->Options() | ui::goRangeSelect);
    Show();
    // The style is set after Show, so applying it must repaint an already shown grid.
    ui::SetStyleServices(std::make_unique<TTealStyle>());
    // Set after the style is active, to show that the style does not overwrite a cell's own
    // colour.
    Grid->CellProperties(3, 3)->SetBrushColor(gfx::clYellow);  // given after the style recoloured the cells
    Grid->SetSelection(rtl::TRect{1, 1, 2, 2});
    Repaint();
    // Header centre must be the style's fixed fill, not the look's gradient.
    EXPECT_EQ(CentrePixel(2, 0), TTealStyle::FixedFill) << "a header, not the look's gradient";
    EXPECT_EQ(CentrePixel(0, 3), TTealStyle::FixedFill);
    EXPECT_EQ(CentrePixel(2, 2), TTealStyle::SelectedFill);
    EXPECT_EQ(CentrePixel(3, 3), gfx::clYellow) << "a cell's own colour stays";
    EXPECT_EQ(CentrePixel(4, 4), gfx::clWhite);
    // A grid that does not follow the style paints as before.
    Grid->SetUseStyleServices(false);
    Repaint();
    EXPECT_NE(CentrePixel(2, 0), TTealStyle::FixedFill);
    EXPECT_NE(CentrePixel(2, 2), TTealStyle::SelectedFill);
}

// Visual themes on while a test runs.
struct TThemesOn {
    // Themes stay on for the lifetime of the object and go off again in the destructor.
    TThemesOn() { gfx::SetThemesActive(true); }
    ~TThemesOn() { gfx::SetThemesActive(false); }
};

TEST_F(CellPipelineTest, ListViewHeadersUnderVisualThemesAreHeaderItemsHotUnderTheCursor)
{
    Grid->SetLook(glListView);
    Show();
    Repaint();
    // Before themes are on, the list-view header is painted in the button face colour.
    EXPECT_EQ(CentrePixel(2, 0), gfx::ColorToRGB(gfx::clBtnFace)) << "classic list-view header";
    TThemesOn themes;
    // The pointer starts over a data cell: an earlier test in the same process may have left it
    // over a header, which would then paint hot.
    const rtl::TRect data = Grid->CellRect(4, 4);
    ui::THeadlessBackend::MouseMove(Grid, (data.Left + data.Right) / 2, (data.Top + data.Bottom) / 2);
    Repaint();
    // The colours a themed header is expected to show when normal, hot under the cursor and
    // pressed.
    const gfx::TColor normal = 0xFFFFFF, hot = gfx::RGB(217, 235, 249), pressed = gfx::RGB(188, 220, 244);
    EXPECT_EQ(CentrePixel(2, 0), normal);
    const rtl::TRect h = Grid->CellRect(2, 0);
    // The top pixel row of a themed header is white.
    EXPECT_EQ(Pixel((h.Left + h.Right) / 2, h.Top), gfx::clWhite) << "the white line along the top";
    ui::THeadlessBackend::MouseMove(Grid, (h.Left + h.Right) / 2, (h.Top + h.Bottom) / 2);
    Repaint();
    // Only the header under the cursor turns hot; its neighbour stays normal.
    EXPECT_EQ(CentrePixel(2, 0), hot);
    EXPECT_EQ(CentrePixel(3, 0), normal);
    ui::THeadlessBackend::MouseDown(Grid, (h.Left + h.Right) / 2, (h.Top + h.Bottom) / 2);
    Repaint();
    EXPECT_EQ(CentrePixel(2, 0), pressed);
    // Releasing the button keeps the press from lasting into the next check.
    ui::THeadlessBackend::MouseUp(Grid, (h.Left + h.Right) / 2, (h.Top + h.Bottom) / 2);
    // Flat list-view headers keep the base painter's fill.
    Grid->SetFlat(true);
    Repaint();
    EXPECT_NE(CentrePixel(3, 0), normal);
}

TEST_F(CellPipelineTest, FloatingFooterCellsShowTheFootersColourWhateverTheHeaderLook)
{
    // A yellow footer colour distinguishes the floating footer from the grid's headers.
    Grid->FloatingFooter().SetColor(gfx::clYellow);
    Grid->FloatingFooter().SetVisible(true);
    Show();
    Repaint();
    // The footer is a separate control, so its pixels are read from the panel itself rather than
    // from the grid.
    ui::TControl* panel = Grid->FooterPanel();
    const rtl::TRect c = Grid->CellRect(2, 1);
    const int x = (c.Left + c.Right) / 2;
    // Three rows of the panel at the x of column 2 must all be yellow.
    for (int y : {3, 10, 17})
        EXPECT_EQ(static_cast<gfx::TColor>(ui::THeadlessBackend::Pixel(panel, x, y)) & 0xFFFFFF, gfx::clYellow) << y;
    const rtl::TRect h = Grid->CellRect(2, 0);
    // The header row of the grid itself still shows the gradient.
    EXPECT_GT(Brightness(Pixel(x, h.Top + 3)), Brightness(Pixel(x, h.Bottom - 4))) << "the headers keep the gradient";
}

// --- gallery: one picture per look

// A style as a finished one gives it: teal headers with white text, and a light selection
// with dark text, so that a word in a colour of its own reads on it too.
class TGalleryStyle : public ui::TStyleServices {
public:
    // Fills and text colours for fixed and selected cells; normal cells get nothing from the
    // style.
    static constexpr gfx::TColor FixedFill = 0x808000;
    static constexpr gfx::TColor SelectedFill = 0xFFE0F0;
    bool Enabled() const override { return true; }
    std::string Name() const override { return "Gallery"; }
    bool GetElementColor(ui::TStyleGridCell cell, ui::TStyleElementColor element, gfx::TColor& color) const override
    {
        using ui::TStyleElementColor;
        using ui::TStyleGridCell;
        // Normal cells are left to the grid's own colours.
        if (cell == TStyleGridCell::Normal) return false;
        if (element == TStyleElementColor::Fill) color = cell == TStyleGridCell::Fixed ? FixedFill : SelectedFill;
        else if (element == TStyleElementColor::Text) color = cell == TStyleGridCell::Fixed ? gfx::clWhite : gfx::clBlack;
        else return false;
        return true;
    }
};

// The words of a cell's text on its fill, left to right: for each run of columns with ink
// (columns apart by less than a space belong to one word), the strongest contrast of its
// pixels against the fill. The cell's edges are left out.
std::vector<double> WordContrasts(const std::function<gfx::TColor(int, int)>& pixel, const rtl::TRect& cell, gfx::TColor fill)
{
    // A column counts as ink when its strongest contrast with the fill reaches 1.3; three blank
    // columns in a row end a word.
    constexpr double InkContrast = 1.3;
    constexpr int SpaceColumns = 3;
    std::vector<double> words;
    // best holds the strongest contrast of the current word, or 0 while no word is open.
    double best = 0;
    // Starting at SpaceColumns means blank columns before the first word close nothing.
    int blank = SpaceColumns;
    for (int x = cell.Left + 3; x < cell.Right - 3; ++x) {
        // 1 is the contrast of a colour with itself, the lowest value ContrastRatio can give.
        double column = 1;
        for (int y = cell.Top + 2; y < cell.Bottom - 2; ++y) column = std::max(column, gfx::ContrastRatio(pixel(x, y), fill));
        if (column < InkContrast) {
            // The word closes exactly at the third blank column: for ink in columns 5 to 9 and
            // blanks from 10, the word is stored at column 12, and a one- or two-column gap inside
            // a word does not split it.
            if (++blank == SpaceColumns && best > 0) {
                words.push_back(best);
                best = 0;
            }
            continue;
        }
        blank = 0;
        best = std::max(best, column);
    }
    // A word still open at the right edge is stored too.
    if (best > 0) words.push_back(best);
    return words;
}

TEST_F(CellPipelineTest, GalleryWritesOnePicturePerLook)
{
    // Pictures go under the build directory in screenshots, created if missing.
    const std::filesystem::path dir = testsupport::BuildDir() / "screenshots";
    std::filesystem::create_directories(dir);
    for (int c = 0; c < 5; ++c) Grid->SetCells(c, 0, "Head " + std::to_string(c));
    Grid->SetCells(1, 1, "plain");
    // Bold text and a word in red through the grid's HTML, to see whether mixed text reads on each
    // fill.
    Grid->SetCells(2, 1, "<b>bold</b> <font color=\"clRed\">red</font>");
    Grid->SetCells(3, 2, "12.5");
    Grid->SetRowModified(2, true);
    Grid->ShowModified().SetEnabled(true);
    Show();
    const std::pair<TGridLook, const char*> looks[] = {
        {glStandard, "standard"}, {glSoft, "soft"},   {glClassic, "classic"}, {glJyx, "jyx"},
        {glXP, "xp"},             {glListView, "listview"}, {glVista, "vista"}, {glWin7, "win7"},
        {glOffice2007, "office2007"}};
    for (const auto& [look, name] : looks) {
        Grid->SetLook(look);
        Repaint();
        const std::filesystem::path file = dir / (std::string("grid-look-") + name + ".png");
        // The old file is removed first, so the size check below can only pass on a picture
        // written by this run.
        std::filesystem::remove(file);
        gfx::TCanvas image(Form->Surface());
        image.SaveToPngFile(file.string());
        // A picture of more than 500 bytes counts as written.
        EXPECT_GT(std::filesystem::file_size(file), 500u) << name;
    }
    // The list-view look under visual themes, and a visual style's fixed and selected cells.
    Grid->SetLook(glListView);
    auto save = [&](const char* name) {
        Repaint();
        const std::filesystem::path file = dir / name;
        std::filesystem::remove(file);
        gfx::TCanvas(Form->Surface()).SaveToPngFile(file.string());
        EXPECT_GT(std::filesystem::file_size(file), 500u) << name;
    };
    {
        TThemesOn themes;
        // Themes are on only inside this block; the destructor turns them off before the style
        // picture.
        save("grid-look-listview-themed.png");
    }
    TStyleGuard guard;
    Grid->SetLook(glXP);
    Grid->SetOptions(Grid->Options() | ui::goRangeSelect);
    ui::SetStyleServices(std::make_unique<TGalleryStyle>());
    // The selection spans columns 1 to 3 and rows 1 to 2, which holds every normal cell listed
    // below.
    Grid->SetSelection(rtl::TRect{1, 1, 3, 2});
    save("grid-visual-style.png");
    // Every word of the headers and of the selected cells reads on the style's fills: the
    // plain text in the style's colours, the HTML word in red.
    auto pixel = [&](int x, int y) { return Pixel(x, y); };
    // Each entry gives a cell, its expected fill and how many words its text holds: "Head 1",
    // "Head 2" and "bold red" have two words, "plain" and "12.5" one.
    const struct {
        int Col, Row;
        gfx::TColor Fill;
        std::size_t Words;
    } cells[] = {{1, 0, TGalleryStyle::FixedFill, 2},    {2, 0, TGalleryStyle::FixedFill, 2},
                 {1, 1, TGalleryStyle::SelectedFill, 1}, {2, 1, TGalleryStyle::SelectedFill, 2},
                 {3, 2, TGalleryStyle::SelectedFill, 1}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(Grid->Cells(cell.Col, cell.Row));
        const rtl::TRect rc = Grid->CellRect(cell.Col, cell.Row);
        // The pixel four in from the bottom-right corner must already be the fill, otherwise
        // contrasts would be measured against the wrong colour.
        ASSERT_EQ(Pixel(rc.Right - 4, rc.Bottom - 4), cell.Fill);
        const std::vector<double> words = WordContrasts(pixel, rc, cell.Fill);
        ASSERT_EQ(words.size(), cell.Words);
        // Every word must reach a contrast of at least 3.0 with its fill.
        for (double contrast : words) EXPECT_GE(contrast, 3.0);
    }
}

}  // namespace

// The filter button shows in the header of the filter drop-down row once the column has
// filter entries, at the header's top-right corner where a release opens the list.
TEST_F(CellPipelineTest, HeadersOfColumnsWithFilterEntriesShowTheFilterButton)
{
    Grid->SetColCount(3);
    Grid->SetRowCount(4);
    // Column 1 gets distinct values in rows 1 to 3, so it has filter entries.
    for (int r = 1; r < 4; ++r) Grid->SetCells(1, r, "v" + std::to_string(r));
    Show();
    const rtl::TRect h = Grid->CellRect(1, 0);
    const auto corner = [&] {
        std::vector<gfx::TColor> pixels;
        // Reads the 15 by 15 corner at the header's top-right, clipped to the header's height,
        // where the filter button appears.
        for (int x = h.Right - 16; x < h.Right - 1; ++x)
            for (int y = h.Top + 1; y < std::min(h.Top + 16, h.Bottom - 1); ++y) pixels.push_back(Pixel(x, y));
        return pixels;
    };
    // The corner is captured before the filter button is enabled so both pictures can be compared
    // pixel by pixel.
    const std::vector<gfx::TColor> plain = corner();
    Grid->SetFilterDropDownAuto(true);
    Repaint();
    const std::vector<gfx::TColor> withButton = corner();
    int changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) changed += plain[i] != withButton[i];
    // More than ten changed pixels mean the button is drawn.
    EXPECT_GT(changed, 10);
    // A normal row never carries it.
    const rtl::TRect cell = Grid->CellRect(1, 3);
    // The same corner spot of a normal cell stays in the grid colour.
    EXPECT_EQ(Pixel(cell.Right - 8, cell.Top + 4), gfx::clWhite);
}
