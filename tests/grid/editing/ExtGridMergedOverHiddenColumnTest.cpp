// A merged block across a hidden column: clicks and typing on its shown part, its cell rectangles and its spans in the HTML exports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/grid/editing/GridKeyboardFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Columns: 0 fixed, 1 name, 2 value, 3 code, 4 note; pear's name, value and code merged.
constexpr int kPear = 2;

class MergedOverHiddenColumnTest : public gridtest::GridKeyboardTest {
protected:
    void SetUp() override
    {
        MakeGrid(5, 4);
        for (int c = 0; c < 5; ++c) Grid->SetColWidths(c, 80);
        const std::vector<std::vector<std::string>> rows = {
            {"", "name", "value", "code", "note"},
            {"1", "fig", "10", "c1", "n1"},
            {"2", "pear", "20", "c2", "n2"},
            {"3", "kiwi", "30", "c3", "n3"},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) Grid->SetCells(c, r, rows[r][c]);
        Grid->MergeCells(1, kPear, 3, 1);
    }
    // The pixels of the displayed columns From..To in an unmerged row.
    rtl::TRect ColumnsRect(int From, int To)
    {
        const rtl::TRect first = Grid->CellRect(From, 1);
        const rtl::TRect last = Grid->CellRect(To, 1);
        const rtl::TRect row = Grid->CellRect(From, kPear);
        return {first.Left, row.Top, last.Right, row.Bottom};
    }
    std::string Record(int ARow)
    {
        std::string out;
        for (int c = 1; c < Grid->ColCount() + Grid->NumHiddenColumns(); ++c)
            out += (c > 1 ? "," : "") + Grid->GetGridCell(Grid->DisplColIndex(c), ARow);
        return out;
    }
};

std::string Text(const rtl::TRect& R)
{
    return std::to_string(R.Left) + "-" + std::to_string(R.Right) + " x " + std::to_string(R.Top) + "-" +
           std::to_string(R.Bottom);
}

struct THiddenCase {
    const char* Name;
    int Hidden;     // real column hidden
    int BlockFrom;  // displayed columns the block shows afterwards
    int BlockTo;
};

class MergedClickTest : public MergedOverHiddenColumnTest, public ::testing::WithParamInterface<THiddenCase> {};

// Every shown part of the block is the block: a click on it makes the block's first shown
// column current, its rectangle (and that of every shown member) covers the shown columns
// only, and typing after the click goes into the block; showing the column again gives the
// block back whole.
TEST_P(MergedClickTest, AClickOnAnyShownPartSelectsTheBlockAndTypingGoesIntoIt)
{
    const THiddenCase& t = GetParam();
    Grid->HideColumn(t.Hidden);
    const std::string block = Text(ColumnsRect(t.BlockFrom, t.BlockTo));
    for (int c = t.BlockFrom; c <= t.BlockTo; ++c) EXPECT_EQ(Text(Grid->CellRect(c, kPear)), block) << "member " << c;
    for (int c = t.BlockTo; c >= t.BlockFrom; --c) {
        GoTo(4, 1);
        Click(c, kPear);
        EXPECT_EQ(Cell(), std::to_string(t.BlockFrom) + "," + std::to_string(kPear)) << "click on " << c;
    }
    GoTo(4, 1);
    Click(t.BlockTo, kPear);
    Type("Z");
    Press(ui::VK_RETURN);
    EXPECT_EQ(Grid->Cells(t.BlockFrom, kPear), "Z");
    for (int c = t.BlockFrom; c <= t.BlockTo; ++c) EXPECT_EQ(Grid->Cells(c, kPear), "Z");

    Grid->UnHideColumn(t.Hidden);
    EXPECT_EQ(Text(Grid->CellRect(3, kPear)), Text(ColumnsRect(1, 3)));
    EXPECT_EQ(Text(Grid->CellRect(4, kPear)), Text(ColumnsRect(4, 4)));
    GoTo(4, 1);
    Click(3, kPear);
    EXPECT_EQ(Cell(), "1,2");
    // The other records keep their cells.
    EXPECT_EQ(Record(1), "fig,10,c1,n1");
    EXPECT_EQ(Record(3), "kiwi,30,c3,n3");
}

INSTANTIATE_TEST_SUITE_P(HiddenColumns, MergedClickTest,
                         ::testing::Values(THiddenCase{"Middle", 2, 1, 2}, THiddenCase{"Last", 3, 1, 2},
                                           THiddenCase{"Outside", 4, 1, 3}),
                         [](const ::testing::TestParamInfo<THiddenCase>& info) {
                             return std::string(info.param.Name);
                         });

// The block's text is in its base cell: while that column is hidden the shown cells are
// single cells; showing it merges the whole block again, also over a column hidden meanwhile.
TEST_F(MergedOverHiddenColumnTest, WithTheBaseColumnHiddenTheShownCellsAreSingleUntilItComesBack)
{
    Grid->HideColumn(1);
    EXPECT_EQ(Text(Grid->CellRect(1, kPear)), Text(ColumnsRect(1, 1)));
    EXPECT_EQ(Text(Grid->CellRect(2, kPear)), Text(ColumnsRect(2, 2)));
    GoTo(3, 1);
    Click(2, kPear);
    EXPECT_EQ(Cell(), "2,2");
    Grid->HideColumn(2);
    Grid->UnHideColumn(1);
    EXPECT_EQ(Text(Grid->CellRect(2, kPear)), Text(ColumnsRect(1, 2)));
    EXPECT_EQ(Grid->Cells(2, kPear), "pear");
    Grid->UnHideColumn(2);
    EXPECT_EQ(Text(Grid->CellRect(2, kPear)), Text(ColumnsRect(1, 3)));
    EXPECT_EQ(Text(Grid->CellRect(4, kPear)), Text(ColumnsRect(4, 4)));
    EXPECT_EQ(Grid->Cells(3, kPear), "pear");
}

TEST_F(MergedOverHiddenColumnTest, TwoHiddenColumnsOfABlockOfTwoRowsShownAgainInEitherOrder)
{
    Grid->SplitCells(1, kPear);
    Grid->MergeCells(1, 1, 4, 2);  // fig and pear, name to note
    for (const std::vector<int>& order : {std::vector<int>{2, 3}, std::vector<int>{3, 2}}) {
        Grid->HideColumn(3);
        Grid->HideColumn(2);
        EXPECT_EQ(Text(Grid->CellRect(2, kPear)), Text(Grid->CellRect(1, 1)));
        EXPECT_EQ(Grid->CellRect(2, kPear).Right, Grid->CellRect(2, 3).Right);
        EXPECT_EQ(Grid->Cells(2, kPear), "fig");
        Grid->UnHideColumn(order[0]);
        EXPECT_EQ(Grid->CellRect(3, kPear).Right, Grid->CellRect(3, 3).Right);
        Grid->UnHideColumn(order[1]);
        EXPECT_EQ(Grid->CellRect(4, kPear).Right, Grid->CellRect(4, 3).Right);
        EXPECT_EQ(Grid->CellRect(4, kPear).Left, Grid->CellRect(1, 3).Left);
        EXPECT_EQ(Grid->Cells(4, kPear), "fig");
        EXPECT_EQ(Record(3), "kiwi,30,c3,n3");
    }
}

// The spans the HTML and XHTML exports write count the shown columns: read back by python's
// parser, every row is as wide as the grid shows.
TEST_F(MergedOverHiddenColumnTest, TheExportedSpansCountTheShownColumnsOnly)
{
    Grid->HideColumn(2);
    testsupport::TempDir dir;
    for (const bool xhtml : {false, true}) {
        Grid->HTMLSettings().SetXHTML(xhtml);
        const std::string path = dir.File(xhtml ? "grid.xhtml" : "grid.html");
        Grid->SaveToHTML(path);
        const std::string widths = gridtest::RunPython(R"(
import sys
from html.parser import HTMLParser
class Rows(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows = []
    def handle_starttag(self, tag, attrs):
        if tag == "tr": self.rows.append(0)
        if tag == "td": self.rows[-1] += int(dict(attrs).get("colspan") or 1)
parser = Rows()
parser.feed(open(sys.argv[1], encoding="utf-8", errors="replace").read())
print(" ".join(str(w) for w in parser.rows))
)",
                                                       path);
        EXPECT_EQ(widths, "4 4 4 4\n") << (xhtml ? "XHTML" : "HTML");
    }
}

// Hiding, merging, splitting and showing in every order keep each of pear's fields in its own
// cell: Steps is read left to right, H hides the column Hidden, M merges pear's name to code
// (over the value column while it is hidden), S splits the block, U shows the column again.
struct TStepCase {
    const char* Name;
    const char* Steps;
    int Hidden;
};

class MergeStepOrderTest : public MergedOverHiddenColumnTest, public ::testing::WithParamInterface<TStepCase> {
protected:
    void SetUp() override
    {
        MergedOverHiddenColumnTest::SetUp();
        Grid->SplitCells(1, kPear);
        Grid->SetSaveHiddenCells(true);
    }
    void Step(char Kind)
    {
        const int hidden = GetParam().Hidden;
        switch (Kind) {
        case 'H': Grid->HideColumn(hidden); break;
        case 'M': Grid->MergeCells(1, kPear, Grid->IsHiddenColumn(2) ? 2 : 3, 1); break;
        case 'S': Grid->SplitCells(1, kPear); break;
        case 'U': Grid->UnHideColumn(hidden); break;
        }
    }
    // What pear's name, value, code and note cells show with every column shown.
    static std::string Shown(bool Merged) { return Merged ? "pear,pear,pear,n2" : "pear,20,c2,n2"; }
    static std::string ShownCells(grid::TExtStringGrid& G, int ARow = kPear)
    {
        std::string out;
        for (int c = 1; c < 5; ++c) out += (c > 1 ? "," : "") + G.Cells(c, ARow);
        return out;
    }
    // The own formats written with the column hidden: the binary file loads as the grid is with
    // every column shown and gives each field back when split; the text cell file is the one
    // written once the column is shown again.
    void SaveWhileHidden(bool Merged)
    {
        SCOPED_TRACE("saved while hidden");
        Grid->SaveToBinFile(Dir.File("grid.bin"));
        Grid->SaveToFile(Dir.File("hidden.txt"), true);
        grid::TExtStringGrid loaded(nullptr);
        loaded.LoadFromBinFile(Dir.File("grid.bin"));
        EXPECT_EQ(ShownCells(loaded), Shown(Merged));
        EXPECT_EQ(loaded.IsMergedNonBaseCell(3, kPear), Merged);
        EXPECT_FALSE(loaded.IsMergedCell(4, kPear));
        loaded.SplitCells(1, kPear);
        EXPECT_EQ(ShownCells(loaded), Shown(false));
        EXPECT_EQ(ShownCells(loaded, 1), "fig,10,c1,n1");
        EXPECT_EQ(ShownCells(loaded, 3), "kiwi,30,c3,n3");
    }
    testsupport::TempDir Dir;
};

TEST_P(MergeStepOrderTest, EveryFieldKeepsItsValueAndItsOwnCell)
{
    const std::string steps = GetParam().Steps;
    bool merged = false;
    for (const char step : steps) {
        if (step == 'U') SaveWhileHidden(merged);
        Step(step);
        merged = step == 'M' || (merged && step != 'S');
        // While a block's base column is hidden its shown cells are single and show their own
        // texts, which the text cell file writes; otherwise it is the file written now.
        if (step == 'U' && (GetParam().Hidden != 1 || !merged)) {
            Grid->SaveToFile(Dir.File("shown.txt"), true);
            EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("shown.txt")),
                      testsupport::ReadFileBytes(Dir.File("hidden.txt")));
        }
    }
    EXPECT_EQ(ShownCells(*Grid), Shown(merged));
    // The block is pear's name to code, or each cell is its own.
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(Text(Grid->CellRect(c, kPear)), Text(ColumnsRect(merged && c < 4 ? 1 : c, merged && c < 4 ? 3 : c)))
            << "cell " << c;
    if (!merged) {
        // Typing into the value changes the value alone.
        GoTo(4, 1);
        Click(2, kPear);
        Type("Z");
        Press(ui::VK_RETURN);
        EXPECT_EQ(ShownCells(*Grid), "pear,Z,c2,n2");
    } else {
        Grid->SplitAllCells();
        EXPECT_EQ(ShownCells(*Grid), Shown(false));
    }
    EXPECT_EQ(Record(1), "fig,10,c1,n1");
    EXPECT_EQ(Record(3), "kiwi,30,c3,n3");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, MergeStepOrderTest,
    ::testing::Values(TStepCase{"MergeWhileHiddenThenShow", "HMU", 2},
                      TStepCase{"MergeWhileHiddenSplitThenShow", "HMSU", 2},
                      TStepCase{"MergeWhileHiddenShowThenSplit", "HMUS", 2},
                      TStepCase{"HideMiddleOfBlockThenShow", "MHU", 2}, TStepCase{"HideMiddleSplitThenShow", "MHSU", 2},
                      TStepCase{"HideMiddleShowThenSplit", "MHUS", 2}, TStepCase{"SplitHideShow", "MSHU", 2},
                      TStepCase{"HideBaseThenShow", "MHU", 1}, TStepCase{"HideLastThenShow", "MHU", 3},
                      TStepCase{"HideLastSplitThenShow", "MHSU", 3}, TStepCase{"HideNoteThenShow", "MHU", 4}),
    [](const ::testing::TestParamInfo<TStepCase>& info) { return std::string(info.param.Name); });

}  // namespace
