// Find, find-all, replace and key search of the string grid, and the search footer driving them through its panel.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/GridOnFormTest.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridButton.h"
#include "grid/core/GridCheckBox.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/SearchPanel.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StdCtrlsButtons.h"

using namespace grid;
using ui::THeadlessBackend;
using G = TExtStringGrid;

namespace {

// One fixed row and column; normal cells:
//        col 1   col 2   col 3
// row 1  abc     ABC     q
// row 2  cab     zz      abd
// row 3  (empty) ab      r
// row 4  x       (empty) s
void FillCells(TExtStringGrid& g)
{
    g.SetColCount(4);
    g.SetRowCount(5);
    const char* cells[4][3] = {{"abc", "ABC", "q"}, {"cab", "zz", "abd"}, {"", "ab", "r"}, {"x", "", "s"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.SetCells(c + 1, r + 1, cells[r][c]);
}

// The hits of FindFirst and the FindNext calls after it, up to the first (-1, -1). A walk
// longer than the grid has cells visits a hit twice and is cut short with a failure.
std::string Hits(TExtStringGrid& g, const std::string& s, G::TFindParams params)
{
    std::string out;
    int left = g.TotalColCount() * g.TotalRowCount();
    for (rtl::TPoint p = g.FindFirst(s, params); p.X != -1; p = g.FindNext()) {
        if (--left < 0) {
            ADD_FAILURE() << "FindNext came round to a hit again: " << out;
            break;
        }
        out += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
        EXPECT_FALSE(g.FindBusy());
    }
    return out;
}

// A grid that counts the cells a search visits (each visit reports the row it reads) and
// stops a search that visits more than VisitLimit of them, so a search that would run for
// ever fails the test instead of hanging it.
class TWatchedGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        if (AState == esExportFindRow && ++Visits > VisitLimit)
            throw rtl::Exception("the search visited more than " + std::to_string(VisitLimit) + " cells");
        TExtStringGrid::ExportNotification(AState, ARow);
    }
    int Visits = 0;
    int VisitLimit = 1000;
};

// 3 x 3 with one fixed row and column; normal cells:
//        col 1   col 2
// row 1  x1      a
// row 2  b       x2     (the range's last cell, and the first one backward)
void FillSmall(TExtStringGrid& g)
{
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetCells(1, 1, "x1");
    g.SetCells(2, 1, "a");
    g.SetCells(1, 2, "b");
    g.SetCells(2, 2, "x2");
}

struct FindCase {
    const char* Name;
    std::string Text;
    G::TFindParams Params;
    std::string Expected;
};

class ExtGridFindTable : public ::testing::TestWithParam<FindCase> {};

TEST_P(ExtGridFindTable, FindFirstAndFindNextVisitTheHitsInOrder)
{
    const FindCase& tc = GetParam();
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    EXPECT_EQ(Hits(grid, tc.Text, tc.Params), tc.Expected) << tc.Name;
}

constexpr G::TFindParams P(G::TFindParameters p) { return G::FindParam(p); }

const FindCase FindCases[] = {
    {"down the columns, any case", "ab", 0, "(1,1)(1,2)(2,1)(2,3)(3,2)"},
    {"along the rows", "ab", P(G::fnDirectionLeftRight), "(1,1)(2,1)(1,2)(3,2)(2,3)"},
    {"backward from the last cell", "ab", P(G::fnBackward), "(3,2)(2,3)(2,1)(1,2)(1,1)"},
    {"match case", "ab", P(G::fnMatchCase), "(1,1)(1,2)(2,3)(3,2)"},
    {"upper-case text finds lower case", "ABC", 0, "(1,1)(2,1)"},
    {"match start finds abc but not cab", "ab", P(G::fnMatchStart), "(1,1)(2,1)(2,3)(3,2)"},
    {"match full finds only ab", "ab", P(G::fnMatchFull), "(2,3)"},
    {"two double quotes find empty cells", "\"\"", 0, "(1,3)(2,4)"},
    {"filter expression", "ab*", P(G::fnMatchRegular), "(1,1)(2,1)(2,3)(3,2)"},
    {"fixed cells searched on request", "", P(G::fnIncludeFixed) | P(G::fnMatchFull),
     "(0,0)(0,1)(0,2)(0,3)(0,4)(1,0)(1,3)(2,0)(2,4)(3,0)"},
    {"nothing found", "nope", 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExtGridFindTable, ::testing::ValuesIn(FindCases));

}  // namespace

TEST(ExtGridFind, FindNextAfterTheLastHitAnswersNoneAndThenStartsAgain)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    EXPECT_EQ(grid.FindFirst("abd", 0), (rtl::TPoint{3, 2}));
    EXPECT_EQ(grid.FindNext(), (rtl::TPoint{-1, -1}));
    EXPECT_EQ(grid.SearchCell(), (rtl::TPoint{-1, -1}));
    EXPECT_EQ(grid.FindNext(), (rtl::TPoint{3, 2}));
}

namespace {

struct FindAllCase {
    const char* Name;
    G::TFindParams Params;
    rtl::TPoint First;
};

class ExtGridFindAllEnds : public ::testing::TestWithParam<FindAllCase> {};

}  // namespace

// The hit in the last cell of the scan (or the first, backward) used to send the next step
// round to the far corner, and FindAll counted for ever.
TEST_P(ExtGridFindAllEnds, FindAllReadsEveryCellOnceAndCountsEachHitOnce)
{
    const FindAllCase& tc = GetParam();
    TWatchedGrid grid(nullptr);
    FillSmall(grid);
    int count = -1;
    EXPECT_EQ(grid.FindAll("x", tc.Params, count), tc.First) << tc.Name;
    EXPECT_EQ(count, 2) << tc.Name;
    // Four cells, then the report of the search that found nothing more.
    EXPECT_EQ(grid.Visits, 5) << tc.Name;
    EXPECT_FALSE(grid.FindBusy());
    EXPECT_EQ(grid.FindNext(), tc.First) << tc.Name << ": after the end the next search starts over";
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ExtGridFindAllEnds,
    ::testing::Values(FindAllCase{"down the columns", 0, {1, 1}},
                      FindAllCase{"along the rows", P(G::fnDirectionLeftRight), {1, 1}},
                      FindAllCase{"backward down the columns", P(G::fnBackward), {2, 2}},
                      FindAllCase{"backward along the rows", P(G::fnBackward) | P(G::fnDirectionLeftRight), {2, 2}}),
    [](const ::testing::TestParamInfo<FindAllCase>& info) {
        std::string name;
        for (const char* p = info.param.Name; *p != '\0'; ++p)
            if (*p != ' ') name += name.empty() || p[-1] == ' ' ? static_cast<char>(std::toupper(*p)) : *p;
        return name;
    });

TEST(ExtGridFind, FindNextPastTheLastHitOfTheCurrentRowFindsNothing)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    grid.SetRow(2);
    for (G::TFindParams direction : {G::TFindParams{0}, P(G::fnDirectionLeftRight)}) {
        EXPECT_EQ(grid.FindFirst("ab", P(G::fnFindInCurrentRow) | direction), (rtl::TPoint{1, 2}));
        EXPECT_EQ(grid.FindNext(), (rtl::TPoint{3, 2}));
        EXPECT_EQ(grid.FindNext(), (rtl::TPoint{-1, -1}));
    }
}

TEST(ExtGridFind, ReplaceEndsWhenTheReplacementStillHoldsTheText)
{
    TWatchedGrid grid(nullptr);
    FillSmall(grid);
    EXPECT_EQ(grid.Replace("x", "xy", 0), 2);
    EXPECT_EQ(grid.Cells(1, 1), "xy1");
    EXPECT_EQ(grid.Cells(2, 2), "xy2");
    EXPECT_EQ(grid.Replace("x", "xx", P(G::fnBackward) | P(G::fnDirectionLeftRight)), 2);
    EXPECT_EQ(grid.Cells(1, 1), "xxy1");
    EXPECT_EQ(grid.Cells(2, 2), "xxy2");
}

TEST(ExtGridFind, ReplaceWithMatchCaseLeavesTextOfAnotherCase)
{
    TExtStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCells(1, 1, "Ab ab");
    EXPECT_EQ(grid.Replace("ab", "x", P(G::fnMatchCase)), 1);
    EXPECT_EQ(grid.Cells(1, 1), "Ab x");
    EXPECT_EQ(grid.Replace("ab", "y", 0), 1);
    EXPECT_EQ(grid.Cells(1, 1), "y x");
}

namespace {

// Column 1 of rows 1..4 holds a0c, a1c, a2c, a3c; row 2 (a1c) is hidden.
void FillWithHiddenRow(TExtStringGrid& g)
{
    g.SetColCount(3);
    g.SetRowCount(5);
    for (int r = 1; r <= 4; ++r) g.SetCells(1, r, "a" + std::to_string(r - 1) + "c");
    g.HideRow(2);
}

}  // namespace

TEST(ExtGridFind, HiddenRowsAreSearchedByRealRowOnRequest)
{
    TExtStringGrid grid(nullptr);
    FillWithHiddenRow(grid);
    int count = -1;
    EXPECT_EQ(grid.FindAll("a1c", P(G::fnIncludeHiddenRows), count), (rtl::TPoint{1, 2}));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(grid.FindAll("a1c", 0, count), (rtl::TPoint{-1, -1}));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(grid.FindAll("a?c", P(G::fnMatchRegular) | P(G::fnIncludeHiddenRows), count), (rtl::TPoint{1, 1}));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Hits(grid, "A", P(G::fnIncludeHiddenRows) | P(G::fnDirectionLeftRight) | P(G::fnBackward)),
              "(1,4)(1,3)(1,2)(1,1)");
    EXPECT_EQ(grid.FindAll("a?c", P(G::fnMatchRegular), count), (rtl::TPoint{1, 1}));
    EXPECT_EQ(count, 3);
}

TEST(ExtGridFind, ReplaceInAHiddenRowChangesTheTextItComesBackWith)
{
    TExtStringGrid grid(nullptr);
    FillWithHiddenRow(grid);
    EXPECT_EQ(grid.Replace("1", "one", P(G::fnIncludeHiddenRows)), 1);
    EXPECT_EQ(grid.Cells(1, 2), "a2c");
    grid.UnHideRow(2);
    EXPECT_EQ(grid.Cells(1, 2), "aonec");
    EXPECT_EQ(grid.Cells(1, 3), "a2c");
}

TEST(ExtGridFind, AutoGotoToARowUnderAContractedNodeExpandsItAndFocusesTheRow)
{
    TExtStringGrid grid(nullptr);
    grid.SetColCount(3);
    grid.SetRowCount(6);
    for (int r = 1; r <= 5; ++r) grid.SetCells(2, r, "r" + std::to_string(r));
    grid.AddNode(1, 3);
    grid.ContractNode(1);
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.FindFirst("r3", P(G::fnIncludeHiddenRows) | P(G::fnAutoGoto)), (rtl::TPoint{2, 3}));
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Cells(grid.Col(), grid.Row()), "r3");
    // Below a hidden row the hit's real row is focused at its displayed index.
    grid.HideRow(4);
    grid.SetRow(1);
    EXPECT_EQ(grid.FindFirst("r5", P(G::fnIncludeHiddenRows) | P(G::fnAutoGoto)), (rtl::TPoint{2, 5}));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Cells(2, grid.Row()), "r5");
}

namespace {

// A descendant of the grid may override how a cell's text is shown, so the grid reads each
// of its cells through the shown text; the grid's own class compares stored texts in place
// where they are the shown ones. Both must find the same cells.
class TDescendantGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
};

// ASCII of both cases, accented letters, an empty cell, a number, and a merged cell (3, 4)
// that shows its base's text over a stored text of its own.
void FillMixed(TExtStringGrid& g)
{
    g.SetColCount(4);
    g.SetRowCount(5);
    const char* cells[4][3] = {
        {"abc", "Őszi ABC", "q"}, {"ősz", "", "ab"}, {"ÁBC", "x ab y", "12.5"}, {"zzab", "abcabc", "AB"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.SetCells(c + 1, r + 1, cells[r][c]);
    g.MergeCells(2, 4, 2, 1);
    g.SetGridCells(3, 4, "zz stored");
}

}  // namespace

TEST(ExtGridFind, StoredTextsComparedInPlaceFindWhatTheShownTextsFind)
{
    TExtStringGrid grid(nullptr);
    TDescendantGrid shown(nullptr);
    FillMixed(grid);
    FillMixed(shown);
    ASSERT_EQ(grid.Cells(3, 4), "abcabc");
    const std::pair<std::string, G::TFindParams> cases[] = {{"ab", 0},
                                                            {"AB", P(G::fnMatchCase)},
                                                            {"ab", P(G::fnMatchCase)},
                                                            {"ősz", 0},
                                                            {"ŐSZ", P(G::fnMatchCase)},
                                                            {"ab", P(G::fnMatchStart)},
                                                            {"ab", P(G::fnMatchFull)},
                                                            {"\"\"", 0},
                                                            {"", 0},
                                                            {"zz", 0},
                                                            {"ábc", 0},
                                                            {"ab", P(G::fnDirectionLeftRight)},
                                                            {"ab", P(G::fnBackward)},
                                                            {"b", P(G::fnBackward) | P(G::fnDirectionLeftRight)}};
    for (const auto& [text, params] : cases) {
        const std::string expected = Hits(shown, text, params);
        EXPECT_EQ(Hits(grid, text, params), expected) << text << " " << params;
        int count = 0, shownCount = 0;
        EXPECT_EQ(grid.FindAll(text, params, count), shown.FindAll(text, params, shownCount)) << text;
        EXPECT_EQ(count, shownCount) << text;
    }
    // The merged cell is found by the text it shows, never by the one stored under it.
    EXPECT_EQ(Hits(grid, "zz", 0), "(1,4)");
    EXPECT_EQ(Hits(grid, "abcabc", 0), "(2,4)(3,4)");
    EXPECT_EQ(Hits(grid, "ősz", 0), "(1,2)(2,1)");
    // A display event changes the shown text, and the search follows it.
    grid.OnGetDisplText = [](TSender, int, int, std::string& value) { value += "!"; };
    EXPECT_EQ(Hits(grid, "c!", P(G::fnMatchFull)), "");
    EXPECT_EQ(Hits(grid, "abc!", P(G::fnMatchFull)), "(1,1)");
}

namespace {

// Rows enough for the grid's own class to read its texts in several blocks: hits on both
// sides of the blocks' edges, in the fixed row and column, in both cases, a merged cell
// showing its base's text, rows never written at the end, and a hidden column.
void FillTall(TExtStringGrid& g)
{
    g.SetColCount(5);
    g.SetRowCount(9000);
    for (int r = 1; r < 8500; ++r)
        for (int c = 1; c < 5; ++c) {
            const bool hit = r % 613 == c || (r >= 4094 && r <= 4098) || (r >= 8190 && r <= 8193 && c == 2);
            g.SetCells(c, r, hit ? (r % 2 == 0 ? "xab" + std::to_string(r) : "AB") : "c" + std::to_string(r));
        }
    g.SetCells(0, 4096, "ab fixed");
    g.SetCells(3, 0, "ab");
    g.MergeCells(1, 4095, 2, 2);
    g.SetGridCells(2, 4096, "stored under the merge");
    g.HideColumn(4);
}

}  // namespace

TEST(ExtGridFind, StoredTextsReadInBlocksFindWhatACellByCellSearchFinds)
{
    TExtStringGrid grid(nullptr);
    TDescendantGrid shown(nullptr);
    FillTall(grid);
    FillTall(shown);
    const G::TFindParams fixed = P(G::fnIncludeFixed), rows = P(G::fnDirectionLeftRight), back = P(G::fnBackward);
    const std::pair<std::string, G::TFindParams> cases[] = {
        {"ab", 0},
        {"ab", P(G::fnMatchCase)},
        {"AB", P(G::fnMatchCase) | fixed},
        {"ab", fixed},
        {"xab", P(G::fnMatchStart)},
        {"ab", P(G::fnMatchFull) | P(G::fnMatchCase) | fixed},
        {"ab", rows},
        {"ab", back},
        {"ab", rows | back | fixed},
        {"ab", P(G::fnMatchCase) | rows | back},
        {"ab", P(G::fnIncludeHiddenColumns) | rows},
        {"ab", P(G::fnIncludeHiddenColumns) | back},
        {"ab", P(G::fnFindInCurrentRow) | rows},
        {"ab", P(G::fnFindInCurrentCol) | back},
    };
    for (TExtStringGrid* g : {static_cast<TExtStringGrid*>(&grid), static_cast<TExtStringGrid*>(&shown)}) {
        g->SetRow(4096);
        g->SetCol(2);
        g->IgnoreColumns().Add(3);
    }
    for (const auto& [text, params] : cases) {
        int count = 0, shownCount = 0;
        EXPECT_EQ(grid.FindAll(text, params, count), shown.FindAll(text, params, shownCount)) << text << " " << params;
        EXPECT_EQ(count, shownCount) << text << " " << params;
        EXPECT_GT(count, 0) << text << " " << params;
        // A walk of FindNext calls from a hit in the middle: each step reads on from the hit.
        grid.SetSearchCell({2, 4097});
        shown.SetSearchCell({2, 4097});
        std::string walk, shownWalk;
        for (int step = 0; step < 40; ++step) {
            const rtl::TPoint p = grid.FindNext(), q = shown.FindNext();
            walk += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
            shownWalk += "(" + std::to_string(q.X) + "," + std::to_string(q.Y) + ")";
        }
        EXPECT_EQ(walk, shownWalk) << text << " " << params;
    }
}

TEST(ExtGridFind, IgnoredColumnsAreSkippedAlongTheRowsButSearchedDownTheColumns)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    grid.IgnoreColumns().Add(2);
    EXPECT_EQ(Hits(grid, "ab", P(G::fnDirectionLeftRight)), "(1,1)(1,2)(3,2)");
    EXPECT_EQ(Hits(grid, "ab", 0), "(1,1)(1,2)(2,1)(2,3)(3,2)");
}

TEST(ExtGridFind, PresetColumnAndRowLimitTheSearch)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    grid.SetFindCol(2);
    EXPECT_EQ(Hits(grid, "ab", P(G::fnFindInPresetCol)), "(2,1)(2,3)");
    grid.SetFindRow(2);
    EXPECT_EQ(grid.FindFirst("ab", P(G::fnFindInPresetRow) | P(G::fnDirectionLeftRight)), (rtl::TPoint{1, 2}));
    EXPECT_EQ(grid.FindNext(), (rtl::TPoint{3, 2}));
}

TEST(ExtGridFind, FindWithAutoGotoFocusesTheHit)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    EXPECT_EQ(grid.Find({-1, -1}, "abd", P(G::fnAutoGoto)), (rtl::TPoint{3, 2}));
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 2);
}

TEST(ExtGridFind, FindAllCountsEveryHitFocusesTheFirstAndLaterStepsLeaveTheFocus)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    grid.SetCol(3);
    grid.SetRow(4);
    int count = 0;
    EXPECT_EQ(grid.FindAll("b", P(G::fnAutoGoto), count), (rtl::TPoint{1, 1}));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_FALSE(grid.FindBusy());
    grid.SetSearchCell({1, 1});
    EXPECT_EQ(grid.FindNext(), (rtl::TPoint{1, 2}));
    EXPECT_EQ(grid.Row(), 1);
}

TEST(ExtGridFind, ReplaceChangesEveryHitIgnoringCaseAndCountsTheCells)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    EXPECT_EQ(grid.Replace("AB", "xy", P(G::fnMatchCase) | P(G::fnMatchStart)), 1);
    EXPECT_EQ(grid.Cells(2, 1), "xyC");
    EXPECT_EQ(grid.Replace("ab", "x-", 0), 4);
    EXPECT_EQ(grid.Cells(1, 1), "x-c");
    EXPECT_EQ(grid.Cells(1, 2), "cx-");
    EXPECT_EQ(grid.Cells(2, 3), "x-");
    EXPECT_EQ(grid.Cells(3, 2), "x-d");
    EXPECT_EQ(grid.Cells(3, 1), "q");
}

TEST(ExtGridFind, KeySearchFindsTheFirstRowWhoseTextStartsWithTheKey)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    EXPECT_EQ(grid.Search("CA"), 2);
    EXPECT_EQ(grid.Search("X"), 4);
    EXPECT_EQ(grid.Search("Q"), -1);  // the key search reads the first normal column
    grid.SetRowCount(1);
    EXPECT_EQ(grid.Search("A"), -1);
}

namespace {

class ExtGridSearchFooterTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        MakeGridOnForm(true, 700);
        Grid->SetBounds(0, 0, 640, 300);
        FillCells(*Grid);
        Grid->SearchFooter().SetShowResults(true);
        Grid->OnSearchFooterAction = [this](TSender, const std::string& v, int c, int r, TSearchFooterAction a) {
            Actions.push_back(v + " " + std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(a));
        };
        Form->Show();
        Grid->SearchFooter().SetVisible(true);
        Panel().EditControl()->SetFocus();
    }
    TSearchPanel& Panel() { return *Grid->SearchPanel(); }
    std::string Label() { return Panel().ResultLabel()->GetText(); }

    std::vector<std::string> Actions;
};

}  // namespace

TEST_F(ExtGridSearchFooterTest, TypingFindsTheFirstHitAndCountsAllOfThem)
{
    THeadlessBackend::TypeText("ab");
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(Grid->SearchFooter().ResultTot(), 5);
    EXPECT_EQ(Grid->SearchFooter().ResultPos(), 1);
    EXPECT_EQ(Label(), "(1 of 5)");
    ASSERT_FALSE(Actions.empty());
    EXPECT_EQ(Actions.back(), "ab 1,1 0");
}

TEST_F(ExtGridSearchFooterTest, ForwardAndBackwardStepThroughTheHitsAndWrapAtTheEnd)
{
    THeadlessBackend::TypeText("ab");
    Actions.clear();
    THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(Label(), "(2 of 5)");
    THeadlessBackend::Click(Panel().BackwardButton(), 20, 10);
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(Label(), "(1 of 5)");
    EXPECT_EQ(Actions, (std::vector<std::string>{"ab 1,2 2", "ab 1,1 1"}));
    // Past the last hit the search ends, is asked whether to go on, and starts over.
    bool asked = false;
    Grid->OnSearchFooterSearchEnd = [&](TSender, bool&) { asked = true; };
    for (int i = 0; i < 5; ++i) THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Grid->SearchFooter().ResultPos(), 1);
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Row(), 1);
}

TEST_F(ExtGridSearchFooterTest, TextWithoutHitColoursTheSearchFieldAndEmptiesTheLabel)
{
    Grid->SearchFooter().SetSearchErrorColor(0x0000FF);
    THeadlessBackend::TypeText("ab");
    THeadlessBackend::TypeText("q");
    EXPECT_EQ(Panel().EditControl()->Color(), 0x0000FF);
    EXPECT_EQ(Grid->SearchFooter().ResultPos(), -1);
    EXPECT_EQ(Label(), "");
    THeadlessBackend::PressKey(ui::VK_BACK);
    EXPECT_EQ(Panel().EditControl()->Color(), gfx::clWindow);
    EXPECT_EQ(Label(), "(1 of 5)");
}

TEST_F(ExtGridSearchFooterTest, MatchCaseNarrowsTheHitsOfTheNextSearch)
{
    Panel().MatchCase()->SetChecked(true);
    THeadlessBackend::TypeText("AB");
    EXPECT_EQ(Label(), "(1 of 1)");
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Grid->Row(), 1);
}

// Typing used to freeze the grid when a hit stood in the last cell: counting the hits went
// round and round.
TEST(ExtGridSearchFooter, TypingWithAHitInTheLastCellCountsTheHitsAndEnds)
{
    ui::TApplication app;
    app.SetBackend(std::make_unique<THeadlessBackend>());
    std::vector<std::string> errors;
    app.OnException = [&](rtl::TObject*, const std::exception& e) { errors.push_back(e.what()); };
    auto* form = new ui::TForm(&app);
    form->SetBounds(0, 0, 700, 400);
    auto* grid = new TWatchedGrid(form);
    grid->SetParent(form);
    grid->SetBounds(0, 0, 640, 300);
    FillSmall(*grid);
    grid->SearchFooter().SetShowResults(true);
    form->Show();
    grid->SearchFooter().SetVisible(true);
    grid->SearchPanel()->EditControl()->SetFocus();
    THeadlessBackend::TypeText("x");
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(grid->SearchFooter().ResultTot(), 2);
    EXPECT_EQ(grid->SearchPanel()->ResultLabel()->GetText(), "(1 of 2)");
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(ExtGridSearchFooterTest, CloseButtonHidesTheFooterAndTellsTheApplication)
{
    int closed = 0;
    Grid->OnSearchFooterClose = [&](TSender) { ++closed; };
    Form->PaintPending();
    THeadlessBackend::Click(Panel().ExitButton(), 5, 5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Grid->SearchFooter().Visible());
    EXPECT_FALSE(Panel().Visible());
}
