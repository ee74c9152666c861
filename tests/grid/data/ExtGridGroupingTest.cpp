// Tests of the string grid's grouping: header nodes per value, summary rows, sub-groups, group calculations and ungrouping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsSort.h"

using namespace grid;

namespace {

// Fixed row 0 and column 0; column 1 names, column 2 the group values, column 3 numbers.
void Fill(TExtStringGrid& grid, const std::vector<std::string>& values)
{
    grid.SetColCount(4);
    // One fixed header row plus one row per value, so data row r holds values[r - 1] and the
    // number r.
    grid.SetRowCount(static_cast<int>(values.size()) + 1);
    grid.SetCells(2, 0, "Kind");
    // The tests check that this width and the "Kind" header above survive a group and ungroup.
    grid.SetColWidths(2, 77);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        grid.SetCells(1, r, "n" + std::to_string(r));
        grid.SetCells(2, r, values[i]);
        grid.SetCells(3, r, std::to_string(r));
    }
}

std::vector<std::string> Column(TExtStringGrid& grid, int col)
{
    std::vector<std::string> out;
    // Starts at row 1 so the fixed header row is left out; the result has RowCount() - 1 entries.
    for (int r = 1; r < grid.RowCount(); ++r) out.push_back(grid.GetGridCell(col, r));
    return out;
}

}  // namespace

TEST(ExtGridGrouping, AHiddenColumnLeftOfTheGroupColumnNeitherLosesNorMovesAColumn)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, {"A", "A", "B"});
    grid.SetColCount(5);
    for (int r = 0; r < grid.RowCount(); ++r) grid.SetCells(4, r, "x" + std::to_string(r));
    // Hiding real column 1 shifts the displayed indices, so displayed column 1 is now real column
    // 2.
    grid.HideColumn(1);  // names; the group values are now shown in column 1
    // Grouping by displayed column 1 groups by the A/B values; GroupColumn() reports the real
    // index 2.
    grid.Group(1);
    EXPECT_EQ(grid.GroupColumn(), 2);  // the real index
    // Five columns, less the hidden one and the group column, leaves 0, numbers (real 3) and the x
    // column (real 4).
    ASSERT_EQ(grid.ColCount(), 3);
    // Row 1 is the "A" header, so row 2 is the first data row, the one numbered 1.
    EXPECT_EQ(grid.GetGridCell(1, 2), "1");  // numbers, then the last column
    EXPECT_EQ(grid.GetGridCell(2, 2), "x1");

    grid.UnGroup();
    // Ungrouping puts the group column back, but column 1 stays hidden until it is explicitly
    // shown again.
    ASSERT_EQ(grid.ColCount(), 4);
    grid.UnHideColumnsAll();
    ASSERT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"n1", "n2", "n3"}));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_EQ(grid.GetGridCell(2, 0), "Kind");
    EXPECT_EQ(Column(grid, 3), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(grid.GetGridCell(4, 1), "x1");
}

TEST(ExtGridGrouping, GroupingMakesOneHeaderNodePerValueAndUngroupingRestoresTheGrid)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, {"A", "A", "B", "C", "C"});
    grid.Group(2);
    EXPECT_EQ(grid.GroupColumn(), 2);
    EXPECT_EQ(grid.ColCount(), 3);
    // One fixed row, three headers (A, B, C) and five data rows make 9.
    ASSERT_EQ(grid.RowCount(), 9);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"A", "n1", "n2", "B", "n3", "C", "n4", "n5"}));
    // The numbers move into column 2 once the group column is gone; header rows leave that cell
    // empty.
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"", "1", "2", "", "3", "", "4", "5"}));
    struct Header {
        int Row, Span;
    };
    // A span counts the header row and its data rows: A covers rows 1..3, B rows 4..5 and C rows
    // 6..8.
    for (Header h : {Header{1, 3}, Header{4, 2}, Header{6, 3}}) {
        EXPECT_TRUE(grid.IsNode(h.Row)) << h.Row;
        EXPECT_EQ(grid.GetNodeSpan(h.Row), h.Span) << h.Row;
    }

    grid.UnGroup();
    EXPECT_EQ(grid.GroupColumn(), -1);
    EXPECT_FALSE(grid.HasNodes());
    ASSERT_EQ(grid.ColCount(), 4);
    // Ungrouping restores the removed column's width and header, not only its cells.
    EXPECT_EQ(grid.ColWidths(2), 77);
    EXPECT_EQ(grid.GetGridCell(2, 0), "Kind");
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"n1", "n2", "n3", "n4", "n5"}));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"A", "A", "B", "C", "C"}));
    EXPECT_EQ(Column(grid, 3), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST(ExtGridGrouping, SummaryRowsFollowTheGroupsAndTakeTheGroupCalculations)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, {"A", "A", "B", "C", "C"});
    grid.Grouping().SetSummary(true);
    grid.Group(2);
    // Each group gains a summary row after its data: A at 1..4, B at 5..7, C at 8..11, plus the
    // fixed row, giving 12.
    ASSERT_EQ(grid.RowCount(), 12);
    for (int r : {4, 7, 11}) EXPECT_TRUE(grid.IsSummary(r)) << r;
    // B's span is 2 (its header and one data row), so the summary row is not counted in the span.
    EXPECT_EQ(grid.GetNodeSpan(5), 2);

    grid.GroupSum(2);
    // Sums print with two decimals: A is 1 + 2 = 3, B is 3 and C is 4 + 5 = 9.
    EXPECT_EQ(grid.GetGridCell(2, 4), "3.00");
    EXPECT_EQ(grid.GetGridCell(2, 7), "3.00");
    EXPECT_EQ(grid.GetGridCell(2, 11), "9.00");
    grid.GroupCount(1);
    // Counts print as whole numbers: two rows in A, one in B.
    EXPECT_EQ(grid.GetGridCell(1, 4), "2");
    EXPECT_EQ(grid.GetGridCell(1, 7), "1");

    // A contracted group is left out of the calculations.
    grid.SetCells(2, 7, "-");
    // Collapsing B hides its data row, so its summary moves up to row 6 and C's summary to row 10.
    grid.ContractNode(5);
    grid.GroupMax(2);
    EXPECT_EQ(grid.GetGridCell(2, 4), "2.00");
    // B's summary keeps the "-" written above because GroupMax skips the collapsed group.
    EXPECT_EQ(grid.GetGridCell(2, 6), "-");
    EXPECT_EQ(grid.GetGridCell(2, 10), "5.00");

    grid.UnGroup();
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"A", "A", "B", "C", "C"}));
    // Summary and header rows are all removed, leaving the fixed row and the five data rows.
    EXPECT_EQ(grid.RowCount(), 6);
}

TEST(ExtGridGrouping, GroupingByTheFirstDataColumnPutsTheHeadersIntoTheColumnThatTakesItsPlace)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, {"A", "A", "B"});
    grid.Group(1);  // by the names: one group per row
    // With the names column gone, the values column takes displayed column 1, and each unique name
    // becomes its own header there.
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"n1", "A", "n2", "A", "n3", "B"}));
    EXPECT_TRUE(grid.IsNode(3));
    grid.UnGroup();
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"n1", "n2", "n3"}));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"A", "A", "B"}));
}

TEST(ExtGridGrouping, GroupColumnZeroOrAFixedColumnChangesNothing)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, {"A", "B"});
    // Column 0 is fixed, so neither setting it nor grouping by it has any effect.
    grid.SetGroupColumn(0);
    grid.Group(0);
    EXPECT_EQ(grid.GroupColumn(), -1);
    EXPECT_EQ(grid.RowCount(), 3);
    // Setting the column only records it; the row count check below shows that no grouping took
    // place.
    grid.SetGroupColumn(2);
    EXPECT_EQ(grid.GroupColumn(), 2);
    grid.SetGroupColumn(-1);
    EXPECT_EQ(grid.GroupColumn(), -1);
    EXPECT_EQ(grid.RowCount(), 3);
}

TEST(ExtGridGrouping, SubGroupsNestInsideTheGroupsAndSubUngroupingRemovesThem)
{
    TExtStringGrid grid(nullptr);
    grid.SetColCount(4);
    grid.SetRowCount(6);
    const char* kinds[] = {"A", "A", "A", "B", "B"};
    const char* sorts[] = {"x", "x", "y", "z", "z"};
    for (int r = 1; r <= 5; ++r) {
        grid.SetCells(1, r, kinds[r - 1]);
        grid.SetCells(2, r, sorts[r - 1]);
        grid.SetCells(3, r, std::to_string(r));
    }
    // Without the automatic sort the rows keep their given order, and the expected layouts rely on
    // that order.
    grid.SortSettings().SetAutoSortForGrouping(false);
    grid.Group(1);  // columns now: 0 fixed, 1 sorts (headers), 2 numbers
    // One fixed row, headers A and B, and five data rows.
    ASSERT_EQ(grid.RowCount(), 8);
    // Sub-groups use displayed column 1, which after the first grouping holds the sorts x, y, z.
    grid.SubGroup(1);
    // A(x: 1 2, y: 3), B(z: 4 5); each sub-group header shows its value in column 2.
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"", "x", "1", "2", "y", "3", "", "z", "4", "5"}));
    // A's span covers its own header, headers x and y and their three data rows: 6 rows.
    EXPECT_EQ(grid.GetNodeSpan(1), 6);
    EXPECT_EQ(grid.GetNodeSpan(2), 3);
    // Level 2 marks x as nested inside the level of the A header.
    EXPECT_EQ(grid.GetNodeLevel(2), 2);
    EXPECT_EQ(grid.GetNodeSpan(7), 4);

    grid.SubUnGroup(1);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"A", "x", "x", "y", "B", "z", "z"}));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"", "1", "2", "3", "", "4", "5"}));
    // After sub-ungrouping, A spans its header and three data rows again, and only the A and B
    // nodes remain.
    EXPECT_EQ(grid.GetNodeSpan(1), 4);
    EXPECT_EQ(grid.NumNodes(), 2);
}

// Every group calculation lands in its own group's summary row whatever rows are hidden,
// filtered or collapsed, and takes every row of its group (hidden ones too, as the count
// does); a collapsed group is left out. Codes A, A, B, B, C with the values 10 .. 50: the
// value column over every real row reads header, rows and summary of each group in turn.
TEST(ExtGridGrouping, GroupFiguresLandInTheirOwnSummaryRowOverHiddenFilteredAndCollapsedRows)
{
    struct Shape {
        const char* Name;
        std::function<void(TExtStringGrid&)> Apply;
        // A collapsed first group leaves its summary cell empty, because no figure is calculated
        // for it.
        bool FirstGroupCollapsed;
    };
    const Shape shapes[] = {
        {"every row shown", [](TExtStringGrid&) {}, false},
        {"kiwi of the middle group hidden", [](TExtStringGrid& g) { g.HideRow(6); }, false},
        {"fig of the first group hidden", [](TExtStringGrid& g) { g.HideRow(3); }, false},
        {"kiwi filtered out",
         [](TExtStringGrid& g) {
             TFilterData& item = g.Filter().Add();
             item.SetColumn(1);
             item.SetCondition("!kiwi");
             g.SetFilterActive(true);
         },
         false},
        {"the first group collapsed", [](TExtStringGrid& g) { g.ContractNode(1); }, true},
    };
    struct Method {
        const char* Name;
        // A pointer to a member function, so every calculation runs through the same loop body.
        void (TExtStringGrid::*Calc)(int);
        // The expected figures for groups A, B and C: standard deviation of 10 and 20 is 5
        // (population form), and 50 alone gives 0.
        const char* Figures[3];
    };
    const Method methods[] = {
        {"sum", &TExtStringGrid::GroupSum, {"30.00", "70.00", "50.00"}},
        {"average", &TExtStringGrid::GroupAvg, {"15.00", "35.00", "50.00"}},
        {"minimum", &TExtStringGrid::GroupMin, {"10.00", "30.00", "50.00"}},
        {"maximum", &TExtStringGrid::GroupMax, {"20.00", "40.00", "50.00"}},
        {"count", &TExtStringGrid::GroupCount, {"2", "2", "1"}},
        {"distinct", &TExtStringGrid::GroupDistinct, {"2.00", "2.00", "1.00"}},
        {"standard deviation", &TExtStringGrid::GroupStdDev, {"5.00", "5.00", "0.00"}},
        {"custom", &TExtStringGrid::GroupCustomCalc, {"7.00", "7.00", "7.00"}},
    };
    const char* names[] = {"pear", "fig", "kiwi", "apple", "lime"};
    const char* codes[] = {"A", "A", "B", "B", "C"};
    for (const Shape& shape : shapes) {
        for (const Method& method : methods) {
            SCOPED_TRACE(std::string(method.Name) + " with " + shape.Name);
            TExtStringGrid grid(nullptr);
            grid.SetColCount(4);
            grid.SetRowCount(6);
            for (int r = 1; r <= 5; ++r) {
                grid.SetCells(1, r, names[r - 1]);
                grid.SetCells(2, r, std::to_string(10 * r));
                grid.SetCells(3, r, codes[r - 1]);
            }
            // The handler ignores its arguments and returns 7, so every group's custom figure is
            // 7.00.
            grid.OnGroupCalc = [](auto, int, int, int, double& res) { res = 7; };
            grid.Grouping().SetSummary(true);
            grid.Group(3);
            // The layout is A at rows 1..4, B at 5..8 and C at 9..11, with kiwi at row 6 and fig
            // at row 3.
            ASSERT_EQ(grid.RowCount(), 12);
            shape.Apply(grid);
            (grid.*method.Calc)(2);
            // Header rows read empty, so each group contributes an empty string, its values and
            // its summary to the expected text.
            const std::string first = shape.FirstGroupCollapsed ? "" : method.Figures[0];
            const std::string expected =
                "|10|20|" + first + "||30|40|" + method.Figures[1] + "||50|" + method.Figures[2];
            std::string values;
            // TotalRowCount and AllCells cover hidden and filtered rows too, so every real row
            // lands in the compared text.
            for (int r = 1; r < grid.TotalRowCount(); ++r) values += (r > 1 ? "|" : "") + grid.AllCells(2, r);
            EXPECT_EQ(values, expected);
        }
    }
}
