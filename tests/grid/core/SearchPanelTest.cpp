// The search footer's panel inside a shown grid: creation, showing, layout, enabling, keys, events and painting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/grid/GridOnFormTest.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridButton.h"
#include "grid/core/GridCheckBox.h"
#include "grid/core/GridOptions.h"
#include "grid/core/SearchPanel.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StdCtrlsButtons.h"

using namespace grid;
using ui::THeadlessBackend;

namespace {

// The captions are set before the form is shown, and each test reads them back from the panel's
// buttons.
class SearchPanelTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        MakeGridOnForm(true, 700);
        Grid->SetBounds(0, 0, 640, 300);
        Grid->SearchFooter().SetFindNextCaption("Next");
        Grid->SearchFooter().SetFindPrevCaption("Previous");
        Grid->SearchFooter().SetMatchCaseCaption("Match case");
        Form->Show();
    }
    // The panel that belongs to the grid; tests never make their own.
    TSearchPanel& Panel() { return *Grid->SearchPanel(); }
    // Showing the footer shows the panel. The two handlers record the find directions into Events.
    void ShowFooter()
    {
        Grid->SearchFooter().SetVisible(true);
        Panel().OnForwardClick = [this](rtl::TObject*) { Events.push_back("forward"); };
        Panel().OnBackwardClick = [this](rtl::TObject*) { Events.push_back("backward"); };
    }

    std::vector<std::string> Events;
};

}  // namespace

// Making a TSearchPanel whose owner is a form, not a grid, throws EInvalidCast.
TEST_F(SearchPanelTest, EveryGridHasAHiddenPanelOfNoHeightThatOnlyAGridMayOwn)
{
    ASSERT_NE(Grid->SearchPanel(), nullptr);
    EXPECT_EQ(Panel().Parent(), Grid);
    EXPECT_EQ(Panel().Grid(), Grid);
    EXPECT_FALSE(Panel().Visible());
    EXPECT_EQ(Panel().Height(), 0);
    EXPECT_EQ(Panel().BorderWidth(), 0);
    EXPECT_THROW(TSearchPanel panel(Form), rtl::EInvalidCast);
}

// While shown, the panel is 32 pixels high, sits at SearchFooterTop and spans the client width.
// The cell area's bottom moves up to meet or end above the panel's top, and hiding the footer puts
// it back.
TEST_F(SearchPanelTest, VisibleFooterShowsThePanelAlongTheBottomAndTheCellsEndAboveIt)
{
    const int clientBottom = Grid->ClientRect().Bottom;
    ShowFooter();
    EXPECT_TRUE(Panel().Visible());
    EXPECT_EQ(Panel().Height(), 32);
    EXPECT_EQ(Panel().Top(), Grid->SearchFooterTop());
    EXPECT_EQ(Panel().Width(), Grid->ClientWidth());
    EXPECT_LT(Grid->ClientRect().Bottom, clientBottom);
    EXPECT_LE(Grid->ClientRect().Bottom, Panel().Top());

    Grid->SearchFooter().SetVisible(false);
    EXPECT_FALSE(Panel().Visible());
    EXPECT_EQ(Panel().Height(), 0);
    EXPECT_EQ(Grid->ClientRect().Bottom, clientBottom);
}

// Layout: 140, then 140 + 90 + 8 = 238, then 336, then 434 for the match-case box, and the result
// label 10 pixels past that box.
TEST_F(SearchPanelTest, FooterSettingsGoToTheButtonsAndLayOutVisibleItemsFromLeftToRight)
{
    Grid->SearchFooter().SetHintFindNext("Find the next hit");
    ShowFooter();
    EXPECT_EQ(Panel().ForwardButton()->GetText(), "Next");
    EXPECT_EQ(Panel().BackwardButton()->GetText(), "Previous");
    EXPECT_EQ(Panel().MatchCase()->GetText(), "Match case");
    EXPECT_TRUE(Panel().ForwardButton()->ShowHint());
    EXPECT_FALSE(Panel().BackwardButton()->ShowHint());  // no hint text, no hint
    // Next, previous and highlight buttons of 90 pixels, each followed by 8.
    EXPECT_EQ(Panel().ForwardButton()->Left(), 140);
    EXPECT_EQ(Panel().BackwardButton()->Left(), 238);
    EXPECT_EQ(Panel().HiliteButton()->Left(), 336);
    EXPECT_EQ(Panel().MatchCase()->Left(), 434);
    EXPECT_EQ(Panel().ResultLabel()->Left(), 434 + Panel().MatchCase()->Width() + 10);

    // A hidden highlight button gets height 0, and the match-case box moves into its place at 336.
    Grid->SearchFooter().SetShowHighLight(false);
    EXPECT_FALSE(Panel().HiliteButton()->Visible());
    EXPECT_EQ(Panel().HiliteButton()->Height(), 0);
    EXPECT_EQ(Panel().MatchCase()->Left(), 336);

    // Narrowing down has no buttons to step through hits.
    Grid->SearchFooter().SetSearchType(stNarrowDown);
    EXPECT_FALSE(Panel().ForwardButton()->Visible());
    EXPECT_FALSE(Panel().BackwardButton()->Visible());
    EXPECT_EQ(Panel().MatchCase()->Left(), 140);
}

// A grid whose form is not shown yet: its search panel has no window.
using SearchPanelBeforeShowTest = gridtest::GridOnFormTest;

// The panel has no window yet, so the footer font set before Show is the one the label keeps: -20,
// not the grid's -30. AutoSize then keeps the label's width equal to its text measured in that
// font.
TEST_F(SearchPanelBeforeShowTest, ResultLabelFitsItsTextInTheFontItEndsWithAndFollowsLaterCaptionsAndFonts)
{
    // Fonts handed down before the panel has its window: the label fits the last one.
    gfx::TFont font;
    font.SetName("Courier New");
    font.SetHeight(-20);
    Grid->Font().SetHeight(-30);
    Grid->SearchFooter().SetFont(&font);
    Form->Show();
    Grid->SearchFooter().SetVisible(true);
    ui::TLabel* label = Grid->SearchPanel()->ResultLabel();
    // Measures the text with DT_CALCRECT in the label's font; the 100000-pixel width keeps the
    // text on one line.
    auto textWidth = [label](const std::string& text) {
        gfx::TCanvas canvas;
        canvas.Font().Assign(&label->Font());
        rtl::TRect r = rtl::Rect(0, 0, 100000, 0);
        canvas.DrawText(text, r, gfx::DT_EXPANDTABS | gfx::DT_CALCRECT);
        return r.Width();
    };
    EXPECT_TRUE(label->AutoSize());
    EXPECT_EQ(label->Font().Height(), -20);
    EXPECT_EQ(label->Width(), textWidth(" "));  // an empty caption is as wide as a blank
    label->SetCaption("12 of 345");
    const int wide = textWidth("12 of 345");
    EXPECT_EQ(label->Width(), wide);

    // A later footer font also reaches the label, and the label narrows to fit the same caption.
    font.SetHeight(-11);
    Grid->SearchFooter().SetFont(&font);
    EXPECT_EQ(label->Font().Height(), -11);
    EXPECT_EQ(label->Width(), textWidth("12 of 345"));
    EXPECT_LT(label->Width(), wide);
}

// The three search buttons follow the edit text: typing one character enables them, and deleting
// it with Backspace disables them again.
TEST_F(SearchPanelTest, SearchButtonsAreEnabledExactlyWhileThereIsSearchText)
{
    ShowFooter();
    TExtGridButton* buttons[] = {Panel().ForwardButton(), Panel().BackwardButton(), Panel().HiliteButton()};
    for (TExtGridButton* b : buttons) EXPECT_FALSE(b->Enabled());
    Panel().EditControl()->SetFocus();
    THeadlessBackend::TypeText("a");
    for (TExtGridButton* b : buttons) EXPECT_TRUE(b->Enabled());
    THeadlessBackend::PressKey(ui::VK_BACK);
    EXPECT_EQ(Panel().EditControl()->GetText(), "");
    for (TExtGridButton* b : buttons) EXPECT_FALSE(b->Enabled());
}

// Enter gives a forward search and Ctrl+Enter a backward one. The edit text stays "ab", so neither
// key adds a line break.
TEST_F(SearchPanelTest, EnterFindsForwardAndCtrlEnterBackwardWithoutALineBreak)
{
    ShowFooter();
    Panel().EditControl()->SetFocus();
    THeadlessBackend::TypeText("ab");
    THeadlessBackend::PressKey(ui::VK_RETURN);
    THeadlessBackend::PressKey(ui::VK_RETURN, ui::ssCtrl);
    EXPECT_EQ(Events, (std::vector<std::string>{"forward", "backward"}));
    EXPECT_EQ(Panel().EditControl()->GetText(), "ab");
}

// Setting the text to "x" enables the search buttons before the clicks. The exit event's sender is
// the panel itself.
TEST_F(SearchPanelTest, ButtonClicksBecomeThePanelsEvents)
{
    ShowFooter();
    std::vector<std::string> more;
    Panel().OnExitClick = [&](rtl::TObject* s) { more.push_back(s == &Panel() ? "exit" : "?"); };
    Panel().OnHighlightClick = [&](rtl::TObject*) { more.push_back("highlight"); };
    Panel().OnMatchCaseClick = [&](rtl::TObject*) { more.push_back("case"); };
    Panel().EditControl()->SetText("x");
    Form->PaintPending();
    THeadlessBackend::Click(Panel().ForwardButton(), 20, 10);
    THeadlessBackend::Click(Panel().BackwardButton(), 20, 10);
    THeadlessBackend::Click(Panel().ExitButton(), 5, 5);
    THeadlessBackend::Click(Panel().HiliteButton(), 20, 10);
    THeadlessBackend::Click(Panel().MatchCase(), 5, 8);
    EXPECT_EQ(Events, (std::vector<std::string>{"forward", "backward"}));
    EXPECT_EQ(more, (std::vector<std::string>{"exit", "highlight", "case"}));
    // After one click the highlight button stays down and the match-case box is checked.
    EXPECT_TRUE(Panel().HiliteButton()->Down());  // the highlight button stays down
    EXPECT_TRUE(Panel().MatchCase()->Checked());
}

// At the middle height the panel shows the footer colour, and its top row is drawn in the grid
// line colour.
TEST_F(SearchPanelTest, PanelPaintsTheFooterColourUnderAGridLineAlongItsTop)
{
    Grid->SearchFooter().SetColor(0x40C040);
    Grid->SearchFooter().SetColorTo(gfx::clNone);
    Grid->SetGridLineColor(0x0000C0);
    ShowFooter();
    Form->PaintPending();
    const int x = Panel().Width() - 4;
    EXPECT_EQ(THeadlessBackend::Pixel(&Panel(), x, 16), 0x40C040);
    EXPECT_EQ(THeadlessBackend::Pixel(&Panel(), x, 0), 0x0000C0);

    // With a second colour the panel runs from one colour at the top to the other below.
    Grid->SearchFooter().SetColorTo(0xC04040);
    Form->PaintPending();
    // Colours keep red in bits 0-7, green in 8-15 and blue in 16-23. The top colour 0x40C040 has
    // more green than blue and 0xC04040 has the reverse, so green falls and blue rises from top to
    // bottom.
    auto green = [&](int y) { return (THeadlessBackend::Pixel(&Panel(), x, y) >> 8) & 0xFF; };
    auto blue = [&](int y) { return (THeadlessBackend::Pixel(&Panel(), x, y) >> 16) & 0xFF; };
    EXPECT_GT(green(2), blue(2));
    EXPECT_LT(green(30), blue(30));
    EXPECT_GT(green(2), green(16));
    EXPECT_GT(green(16), green(30));
}
