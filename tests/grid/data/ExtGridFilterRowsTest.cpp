// Row filtering of the string grid: which rows pass the filter conditions, and filter levels that hide and show rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/foundation/ExtUtilCellText.h"

using namespace grid;

namespace {

// One fixed row and column; normal rows 1 to 4.
void FillCells(TExtStringGrid& g)
{
    g.SetColCount(4);
    g.SetRowCount(5);
    const char* cells[4][3] = {
        {"Apple", "10", "<b>red</b>"}, {"banana", "25", "yellow"}, {"Cherry", "5", "red"}, {"", "100", "green"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.SetCells(c + 1, r + 1, cells[r][c]);
}

// "1" for each normal row that passes, "0" for each that fails.
std::string Passing(TExtStringGrid& g)
{
    std::string out;
    for (int r = 1; r < g.RowCount(); ++r) out += g.MatchFilterRow(r) ? "1" : "0";
    return out;
}

TFilterData& AddItem(TExtStringGrid& g, int col, const std::string& condition, TFilterOperation op = foSHORT)
{
    TFilterData& item = g.Filter().Insert(g.Filter().Count());
    item.SetColumn(static_cast<std::int16_t>(col));
    item.SetCondition(condition);
    item.SetCaseSensitive(false);
    item.SetOperation(op);
    return item;
}

struct RowCase {
    const char* Name;
    std::function<void(TExtStringGrid&)> Setup;
    std::string Expected;
};

class ExtGridMatchFilterRowTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(ExtGridMatchFilterRowTable, RowsPassAsTheConditionsSay)
{
    const RowCase& tc = GetParam();
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    if (tc.Setup) tc.Setup(grid);
    EXPECT_EQ(Passing(grid), tc.Expected) << tc.Name;
}

// Applying the filter hides exactly the rows that fail, whichever way the pass reads them.
TEST_P(ExtGridMatchFilterRowTable, ApplyingTheFilterKeepsTheRowsThatPass)
{
    const RowCase& tc = GetParam();
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    for (int r = 1; r < 5; ++r) grid.SetCells(0, r, std::to_string(r));
    if (tc.Setup) tc.Setup(grid);
    grid.ApplyFilter();
    std::string kept(4, '0');
    for (int r = 1; r < grid.RowCount(); ++r) kept[static_cast<std::size_t>(std::stoi(grid.Cells(0, r)) - 1)] = '1';
    EXPECT_EQ(kept, tc.Expected) << tc.Name;
}

const RowCase RowCases[] = {
    {"no conditions", nullptr, "1111"},
    {"empty condition accepts every row", [](TExtStringGrid& g) { AddItem(g, 1, ""); }, "1111"},
    {"wildcard ignoring case", [](TExtStringGrid& g) { AddItem(g, 1, "a*"); }, "1000"},
    {"wildcard with case", [](TExtStringGrid& g) { AddItem(g, 1, "a*").SetCaseSensitive(true); }, "0000"},
    {"comparison as numbers", [](TExtStringGrid& g) { AddItem(g, 2, ">20"); }, "0101"},
    {"shown text is tested without its tags", [](TExtStringGrid& g) { AddItem(g, 3, "red"); }, "1010"},
    {"stored text keeps its tags", [](TExtStringGrid& g) { AddItem(g, 3, "red").SetData(fcNormal); }, "0010"},
    {"disabled condition is skipped",
     [](TExtStringGrid& g) {
         AddItem(g, 1, "zzz").SetEnabled(false);
         AddItem(g, 2, ">20");
     },
     "0101"},
    {"a failing first condition ends the chain",
     [](TExtStringGrid& g) {
         AddItem(g, 1, "x*");
         AddItem(g, 2, ">0", foOR);
     },
     "0000"},
    {"or after a plain first condition",
     [](TExtStringGrid& g) {
         AddItem(g, 1, "b*", foNONE);
         AddItem(g, 2, ">50", foOR);
     },
     "0101"},
    {"and",
     [](TExtStringGrid& g) {
         AddItem(g, 3, "red", foNONE);
         AddItem(g, 2, "<8", foAND);
     },
     "0010"},
    {"exclusive or",
     [](TExtStringGrid& g) {
         AddItem(g, 2, ">20", foNONE);
         AddItem(g, 3, "*e*", foXOR);
     },
     "1010"},
    {"suffix cut before matching", [](TExtStringGrid& g) { AddItem(g, 2, "1").SetSuffix("0"); }, "1000"},
    {"prefix cut before matching", [](TExtStringGrid& g) { AddItem(g, 1, "herry").SetPrefix("C"); }, "0010"},
    {"literal alternatives", [](TExtStringGrid& g) { AddItem(g, 1, "banana|Cherry").SetMethod(fmLiteral); }, "0110"},
    {"literal has no wildcards", [](TExtStringGrid& g) { AddItem(g, 1, "a*").SetMethod(fmLiteral); }, "0000"},
    {"literal empty text", [](TExtStringGrid& g) { AddItem(g, 1, "\"\"").SetMethod(fmLiteral); }, "0001"},
    {"whole row contains", [](TExtStringGrid& g) { AddItem(g, -1, "ell").SetData(fcRow); }, "0100"},
    {"whole row from the start of a cell",
     [](TExtStringGrid& g) {
         g.SetNarrowDownFromStart(true);
         AddItem(g, -1, "ell").SetData(fcRow);
     },
     "0000"},
    {"whole row from the start of a later cell",
     [](TExtStringGrid& g) {
         g.SetNarrowDownFromStart(true);
         AddItem(g, -1, "gre").SetData(fcRow);
     },
     "0001"},
    {"whole row without the ignored columns",
     [](TExtStringGrid& g) {
         g.IgnoreColumns().Add(3);
         AddItem(g, -1, "red").SetData(fcRow);
     },
     "0000"},
    {"displayed text as the display event makes it",
     [](TExtStringGrid& g) {
         g.OnGetDisplText = [](TSender, int col, int, std::string& value) {
             if (col == 1) value = "x" + value;
         };
         AddItem(g, 1, "x*");
     },
     "1111"},
    {"stored text whatever the display event makes of it",
     [](TExtStringGrid& g) {
         g.OnGetDisplText = [](TSender, int col, int, std::string& value) {
             if (col == 1) value = "x" + value;
         };
         AddItem(g, 1, "x*").SetData(fcNormal);
     },
     "0000"},
    {"a merged cell shows its base cell's text",
     [](TExtStringGrid& g) {
         g.MergeCells(1, 2, 2, 1);
         AddItem(g, 2, "b*");
     },
     "0100"},
    {"an escaped text is matched decoded, blanks around it trimmed",
     [](TExtStringGrid& g) {
         g.SetCells(1, 2, "  " + EncodeUnicodeEscapes("Banana") + " ");
         AddItem(g, 1, "ban*");
     },
     "0100"},
    {"a stored escaped text is matched decoded",
     [](TExtStringGrid& g) {
         g.SetCells(1, 3, EncodeUnicodeEscapes("Cherry"));
         AddItem(g, 1, "cher*").SetData(fcNormal);
     },
     "0010"},
    {"custom filter has the last word",
     [](TExtStringGrid& g) {
         AddItem(g, 2, ">0");
         g.OnCustomFilter = [](TSender, int, int row, const std::string&, bool& accept) {
             accept = accept && row != 2;
         };
     },
     "1011"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExtGridMatchFilterRowTable, ::testing::ValuesIn(RowCases));

}  // namespace

TEST(ExtGridFilterRows, AccentsAreFoldedOnRequest)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    grid.SetCells(1, 4, "Árvíztűrő");
    AddItem(grid, 1, "arv*");
    EXPECT_EQ(Passing(grid), "0000");
    grid.Filter().Items(0).SetRemoveAccented(true);
    EXPECT_EQ(Passing(grid), "0001");
}

TEST(ExtGridFilterRows, ApplyFilterHidesFailingRowsAsOneLevelThatRemoveLastFilterUndoes)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    std::vector<int> progress;
    grid.OnFilterProgress = [&](TSender, int p) { progress.push_back(p); };
    AddItem(grid, 2, ">20");
    grid.ApplyFilter();
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(1, 1), "banana");
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_EQ(grid.Cells(2, 2), "100");
    EXPECT_EQ(grid.FilterLevel(), 1);
    // Each of the four rows tested reports its share, then the final figure once more;
    // how many rows fail does not matter.
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75, 100, 100}));

    EXPECT_FALSE(grid.RemoveLastFilter());
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cells(1, 1), "Apple");
    EXPECT_EQ(grid.Cells(1, 3), "Cherry");
    EXPECT_EQ(grid.FilterLevel(), 0);
    EXPECT_EQ(grid.Filter().Count(), 0);
}

TEST(ExtGridFilterRows, RemoveAllFiltersUndoesEveryLevel)
{
    TExtStringGrid grid(nullptr);
    FillCells(grid);
    AddItem(grid, 2, ">7");
    grid.ApplyFilter();
    grid.Filter().Clear();
    AddItem(grid, 1, "*an*");
    grid.ApplyFilter();
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.FilterLevel(), 2);
    grid.RemoveAllFilters();
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FilterLevel(), 0);
    EXPECT_EQ(grid.Cells(1, 3), "Cherry");
}

// A filter over enough rows to share its column scan among threads keeps exactly the rows
// that pass one by one, in order: plain, empty, tagged, escaped and padded texts, the first
// and the last row among them; in a grid with property objects (coloured cells, a merged
// cell, a node and a summary row) the rows holding them are tested as such, and node and
// summary rows stay. Removing the filter gives back every row in its place, objects and all.
TEST(ExtGridFilterRows, AFilterOverManyRowsKeepsTheRowsThatPassOneByOne)
{
    const int rows = 70000;
    const std::string shapes[] = {"ka", "lo", "", "<b>ka</b>", EncodeUnicodeEscapes("Kaz"), " ka ", "KA", "|ka"};
    auto text = [&shapes](int r) {
        const std::string& shape = shapes[static_cast<std::size_t>(r % 8)];
        return shape.empty() || shape[0] == '<' || shape[0] == '|' || shape[0] == ' ' ? shape
                                                                                      : shape + std::to_string(r);
    };
    const gfx::TColor green = 0x00FF00;
    // Row 105 ("lo105") merges with the three rows below it, the last of which stores an
    // escaped "Kaz"; node at row 209 ("lo209"), summary row 305 ("lo305").
    const auto addObjects = [&](TExtStringGrid& g) {
        for (const int r : {1, 57, 58, rows}) g.SetColors(1, r, green);
        g.MergeCells(1, 105, 1, 4);
        g.AddNode(209, 2);
        g.SetSummaryRow(305);
    };
    const auto expectObjects = [&](TExtStringGrid& g) {
        for (const int r : {1, 57, 58, rows}) EXPECT_EQ(g.Colors(1, r), green) << r;
        EXPECT_TRUE(g.IsMergedCell(1, 108));
        EXPECT_TRUE(g.IsNode(209));
        EXPECT_TRUE(g.IsSummary(305));
    };
    // "ka*" keeps most rows; "lo*" keeps one row in eight, and the rows that fail stay where
    // the grid holds them while hidden.
    for (const char* condition : {"ka*", "lo*"})
        for (const bool objects : {false, true})
            for (const TFilterCells data : {fcVirtual, fcNormal}) {
                SCOPED_TRACE(std::string(condition) + (data == fcVirtual ? ", displayed texts" : ", stored texts") +
                             (objects ? ", property objects" : ""));
                TExtStringGrid grid(nullptr);
                grid.SetColCount(2);
                grid.SetRowCount(rows + 1);
                for (int r = 1; r <= rows; ++r) {
                    grid.SetCells(0, r, std::to_string(r));
                    grid.SetCells(1, r, text(r));
                }
                if (objects) addObjects(grid);
                AddItem(grid, 1, condition).SetData(data);
                std::vector<std::string> passing;
                for (int r = 1; r <= rows; ++r)
                    if (grid.MatchFilterRow(r) || grid.IsNode(r) || grid.IsSummary(r))
                        passing.push_back(std::to_string(r));
                ASSERT_GT(passing.size(), 0u);
                ASSERT_LT(passing.size(), static_cast<std::size_t>(rows));
                if (objects) {
                    // The merged cell shows "lo105" on its rows; the stored texts are the rows' own.
                    const bool shown108 = std::find(passing.begin(), passing.end(), "108") != passing.end();
                    EXPECT_EQ(shown108, (data == fcNormal) == (condition[0] == 'k'));
                }

                grid.ApplyFilter();
                std::vector<std::string> kept;
                for (int r = 1; r < grid.RowCount(); ++r) kept.push_back(grid.Cells(0, r));
                EXPECT_EQ(kept, passing);

                grid.RemoveLastFilter();
                ASSERT_EQ(grid.RowCount(), rows + 1);
                for (int r = 1; r <= rows; ++r) {
                    ASSERT_EQ(grid.Cells(0, r), std::to_string(r));
                    ASSERT_EQ(grid.GetGridCell(1, r), text(r)) << r;
                }
                if (objects) expectObjects(grid);
            }
}
