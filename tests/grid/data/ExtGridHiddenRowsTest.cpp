// Tests of the string grid's hidden rows: the store, showing rows at their places, filter levels and row mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/GridLists.h"

using namespace grid;

namespace {

std::string Text(int row, int col) { return "r" + std::to_string(row) + "c" + std::to_string(col); }

// Rows named by their real index; row r is 20 + r pixels high.
void Fill(TExtStringGrid& grid, int cols, int rows)
{
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        grid.SetRowHeights(r, 20 + r);
        for (int c = 0; c < cols; ++c) grid.SetCells(c, r, Text(r, c));
    }
}

// The real rows the grid displays, read from column 0.
std::vector<std::string> Column0(TExtStringGrid& grid)
{
    std::vector<std::string> out;
    for (int r = 0; r < grid.RowCount(); ++r) out.push_back(grid.GetGridCell(0, r));
    return out;
}

std::vector<std::string> Names(std::initializer_list<int> rows)
{
    std::vector<std::string> out;
    for (int r : rows) out.push_back(Text(r, 0));
    return out;
}

std::vector<int> StoreOrder(TExtStringGrid& grid)
{
    std::vector<int> out;
    for (int i = 0; i < grid.GridItemCount(); ++i) out.push_back(grid.GridItems(i).Idx());
    return out;
}

// A grid whose columns a test moves as a drag of the user does.
class TMovingGrid : public TExtStringGrid {
public:
    using TExtStringGrid::MoveColumn;
    using TExtStringGrid::TExtStringGrid;
};

void ExpectIntact(TExtStringGrid& grid, int cols, int rows)
{
    ASSERT_EQ(grid.RowCount(), rows);
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(grid.RowHeights(r), 20 + r) << "row " << r;
        for (int c = 0; c < cols; ++c) EXPECT_EQ(grid.GetGridCell(c, r), Text(r, c)) << c << "," << r;
    }
}

}  // namespace

TEST(ExtGridHiddenRows, HidingARangeMovesItsRowsIntoTheStoreAndShowingPutsThemBackExactly)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 3, 10);
    TCellProperties* props = grid.GetCellProperties(1, 4);
    props->SetBrushColor(0x123456);

    grid.HideRows(3, 5);
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.TotalRowCount(), 10);
    EXPECT_EQ(grid.NumHiddenRows(), 3);
    EXPECT_EQ(Column0(grid), Names({0, 1, 2, 6, 7, 8, 9}));
    EXPECT_EQ(grid.RowHeights(3), 26);
    EXPECT_TRUE(grid.IsHiddenRow(4));
    EXPECT_FALSE(grid.IsHiddenRow(6));
    EXPECT_EQ(grid.GetCellPropsDirect(1, 4), nullptr);
    EXPECT_EQ(grid.GridItems(1).Items().Get(1), Text(4, 1));
    EXPECT_EQ(grid.GridItems(1).Height(), 24);

    grid.UnHideRows(3, 5);
    ExpectIntact(grid, 3, 10);
    EXPECT_EQ(grid.NumHiddenRows(), 0);
    EXPECT_EQ(grid.GetCellPropsDirect(1, 4), props);
    EXPECT_EQ(props->BrushColor(), 0x123456);
}

TEST(ExtGridHiddenRows, HidingARangeAroundAHiddenRowKeepsEachRowsOwnTextsInOrder)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 2, 10);
    grid.HideRow(4);
    grid.HideRows(3, 5);
    EXPECT_EQ(StoreOrder(grid), (std::vector<int>{3, 4, 5}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grid.GridItems(i).Items().Get(0), Text(3 + i, 0));
    EXPECT_EQ(Column0(grid), Names({0, 1, 2, 6, 7, 8, 9}));
    grid.HideRows(3, 5);  // all hidden already: nothing changes
    EXPECT_EQ(grid.RowCount(), 7);
    grid.UnHideRowsAll();
    ExpectIntact(grid, 2, 10);
}

TEST(ExtGridHiddenRows, ShowingARangeRestoresItsHiddenRowsAroundDisplayedOnes)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 2, 10);
    grid.HideRow(4);
    grid.HideRow(6);
    EXPECT_EQ(Column0(grid), Names({0, 1, 2, 3, 5, 7, 8, 9}));

    grid.UnHideRows(5, 6);  // first row displayed: nothing is shown
    EXPECT_EQ(grid.NumHiddenRows(), 2);

    grid.UnHideRows(4, 6);
    ExpectIntact(grid, 2, 10);
}

TEST(ExtGridHiddenRows, MappingSkipsHiddenRowsAndIsIdentityWithoutThem)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 1, 10);
    for (int v : {-3, -1, 0, 5, 9, 10, 25}) {
        EXPECT_EQ(grid.RemapRowDisplToReal(v), v);
        EXPECT_EQ(grid.RemapRowRealToDispl(v), v);
        EXPECT_EQ(grid.RealRowIndex(v), v);
    }
    grid.HideRows(2, 3);
    struct Case {
        int Displayed, Real;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 4}, Case{7, 9}, Case{8, 10}, Case{-2, -1}})
        EXPECT_EQ(grid.RemapRowDisplToReal(c.Displayed), c.Real) << c.Displayed;
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{2, 3}, Case{2, 4}, Case{7, 9}})
        EXPECT_EQ(grid.RemapRowRealToDispl(c.Real), c.Displayed) << c.Real;

    std::vector<int> lookup;
    EXPECT_TRUE(grid.IsHiddenRow(3, lookup));
    EXPECT_EQ(lookup, (std::vector<int>{2, 3}));
    EXPECT_FALSE(grid.IsHiddenRow(4, lookup));
}

TEST(ExtGridHiddenRows, HiddenColumnCellsComeBackWithTheirRow)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 4, 6);
    grid.HideColumn(2);
    grid.HideRows(1, 2);
    EXPECT_EQ(grid.GridItems(0).Items().Count(), 4);
    EXPECT_EQ(grid.GridItems(0).Items().Get(2), Text(1, 2));
    grid.UnHideColumn(2);  // the record keeps real column order whatever is hidden
    grid.UnHideRows(1, 2);
    ExpectIntact(grid, 4, 6);
}

TEST(ExtGridHiddenRows, AFilterLevelHidesListedRowsAndUndoingItRestoresTheOrder)
{
    struct Case {
        int Rows;
        int Step;  // every Step-th row from row 1 is listed
    };
    // Few rows listed move row by row; many are moved up in one pass.
    for (Case tc : {Case{12, 5}, Case{3000, 2}}) {
        TExtStringGrid grid(nullptr);
        Fill(grid, 3, tc.Rows);
        TIntList list(-1, -1);
        for (int r = 1; r < tc.Rows; r += tc.Step) list.Add(r);
        grid.HideRowList(list);
        EXPECT_EQ(grid.FilterLevel(), 1);
        EXPECT_EQ(grid.RowCount(), tc.Rows - list.Count());
        int expected = 0;
        for (int r = 0; r < grid.RowCount(); ++r, ++expected) {
            if (list.HasValue(expected)) ++expected;
            ASSERT_EQ(grid.GetGridCell(1, r), Text(expected, 1)) << tc.Rows << " row " << r;
            ASSERT_EQ(grid.RowHeights(r), 20 + expected);
        }
        for (int r = grid.RowCount(); r < tc.Rows; ++r) EXPECT_EQ(grid.GetGridCell(0, r), "") << r;
        grid.UnHideRowList();
        ExpectIntact(grid, 3, tc.Rows);
        EXPECT_EQ(grid.NumHiddenRows(), 0);
    }
}

// Rows of the default height are hidden and shown without any row getting a height of its
// own; a record keeps the height its row had when hidden, also when the default changes
// while the rows are hidden (the rows shown take the new one).
TEST(ExtGridHiddenRows, AFilterLevelOfManyRowsGivesBackTheHeightsTheRowsHadWhenHidden)
{
    const int rows = 3000;
    TExtStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) grid.SetCells(0, r, Text(r, 0));
    const int oldDefault = grid.DefaultRowHeight();
    TIntList list(-1, -1);
    for (int r = 1; r < rows; r += 2) list.Add(r);

    grid.HideRowList(list);
    grid.UnHideRowList();
    ASSERT_EQ(grid.RowCount(), rows);
    EXPECT_TRUE(grid.RowHeightsAllDefault());
    for (int r = 0; r < rows; ++r) ASSERT_EQ(grid.GetGridCell(0, r), Text(r, 0)) << r;

    grid.SetRowHeights(rows - 1, 40);  // the last row, hidden below
    grid.HideRowList(list);
    grid.SetDefaultRowHeight(oldDefault + 6);
    grid.UnHideRowList();
    ASSERT_EQ(grid.RowCount(), rows);
    for (int r = 0; r < rows; ++r) {
        ASSERT_EQ(grid.GetGridCell(0, r), Text(r, 0)) << r;
        const int expected = r == rows - 1 ? 40 : r % 2 == 1 ? oldDefault : oldDefault + 6;
        ASSERT_EQ(grid.RowHeights(r), expected) << r;
    }
}

// A filter level of many rows in a grid without cell objects keeps the rows' cells whole,
// making no record per row: left where the store holds them when they are most of their
// stretch (seven rows in eight), moved into blocks otherwise (every second row). Whatever is
// asked of the hidden rows meanwhile, undoing the level (and what was done on top of it)
// gives back every text and height in its place.
TEST(ExtGridHiddenRows, AFilterLevelOfManyRowsComesBackWhateverIsAskedOfItsRows)
{
    const int rows = 3000;
    // The rows hidden: with every = 8 all rows but every eighth, with every = 2 every second.
    const auto hidden = [](int r, int every) { return every == 2 ? r % 2 == 1 : r % every != 0; };
    struct Case {
        const char* Name;
        std::function<void(TExtStringGrid&, int)> Change;
        std::function<void(TExtStringGrid&)> Undo;
    };
    const auto none = [](TExtStringGrid&) {};
    const Case cases[] = {
        {"nothing", [](TExtStringGrid&, int) {}, none},
        {"the store read",
         [&](TExtStringGrid& g, int every) {
             std::vector<int> listed;
             for (int r = 0; r < rows; ++r)
                 if (hidden(r, every)) listed.push_back(r);
             ASSERT_EQ(g.GridItemCount(), static_cast<int>(listed.size()));
             EXPECT_EQ(g.GridItems(0).Idx(), listed.front());
             EXPECT_EQ(g.GridItems(g.GridItemCount() - 1).Idx(), listed.back());
             EXPECT_EQ(g.GridItems(g.GridItemCount() - 1).Items()[2], Text(listed.back(), 2));
         },
         none},
        {"rows mapped",
         [&](TExtStringGrid& g, int every) {
             int displayed = 0;
             for (int r = 0; r < rows; ++r) {
                 ASSERT_EQ(g.IsHiddenRow(r), hidden(r, every)) << r;
                 if (hidden(r, every)) continue;
                 ASSERT_EQ(g.RealRowIndex(displayed), r);
                 ASSERT_EQ(g.DisplRowIndex(r), displayed);
                 ++displayed;
             }
             EXPECT_EQ(g.NumHiddenRows(), rows - displayed);
         },
         none},
        {"a shown row hidden too", [](TExtStringGrid& g, int) { g.HideRows(4, 4); },
         [](TExtStringGrid& g) { g.UnHideRows(4, 4); }},
        {"a second level on top",
         [](TExtStringGrid& g, int) {
             TIntList second(-1, -1);
             for (int r = 0; r < g.RowCount(); r += 3) second.Add(r);
             g.HideRowList(second);
         },
         [](TExtStringGrid& g) {
             g.UnHideRowList();
             g.SetFilterLevel(g.FilterLevel() - 1);  // as removing a filter does
         }},
        {"a column moved and moved back",
         [](TExtStringGrid& g, int) {
             static_cast<TMovingGrid&>(g).MoveColumn(0, 2);
             static_cast<TMovingGrid&>(g).MoveColumn(2, 0);
         },
         none},
        {"a column hidden and shown",
         [](TExtStringGrid& g, int) {
             g.HideColumn(1);
             g.UnHideColumn(1);
         },
         none},
    };
    for (const int every : {8, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (every == 8 ? ", seven rows in eight" : ", every second row"));
            TMovingGrid grid(nullptr);
            Fill(grid, 3, rows);
            TIntList list(-1, -1);
            for (int r = 0; r < rows; ++r)
                if (hidden(r, every)) list.Add(r);
            grid.HideRowList(list);
            ASSERT_EQ(grid.RowCount(), rows - list.Count());
            c.Change(grid, every);
            c.Undo(grid);
            grid.UnHideRowList();
            ExpectIntact(grid, 3, rows);
            EXPECT_EQ(grid.NumHiddenRows(), 0);
        }
}

namespace {
int LiveProps = 0;
class TCountingProps : public TCellProperties {
public:
    TCountingProps(TBaseGrid* owner, int c, int r) : TCellProperties(owner, c, r) { ++LiveProps; }
    ~TCountingProps() override { --LiveProps; }
};
}  // namespace

// A filter level hiding most rows of a grid with property objects leaves them where the
// store holds them, objects and all: each object comes back in its cell and knows its row,
// also when the store was read on top of the level, and when the whole grid shown was cleared
// meanwhile (the hidden rows' objects are the grid's again); a grid destroyed while the rows
// are hidden frees every object.
TEST(ExtGridHiddenRows, AFilterLevelOfMostRowsKeepsTheirPropertyObjectsAndFreesThemWithTheGrid)
{
    const int rows = 3000;
    // Every row below 30 and every tenth row hold an object in column 1.
    const auto holds = [](int r) { return r < 30 || r % 10 == 0; };
    const auto hidden = [](int r) { return r % 8 != 0; };
    enum TMeanwhile { kNothing, kStoreRead, kShownCleared };
    LiveProps = 0;
    std::vector<TCellProperties*> objects(rows);
    for (const TMeanwhile meanwhile : {kNothing, kStoreRead, kShownCleared}) {
        SCOPED_TRACE(meanwhile == kNothing     ? "nothing meanwhile"
                     : meanwhile == kStoreRead ? "store read"
                                               : "shown cleared");
        {
            TExtStringGrid grid(nullptr);
            Fill(grid, 3, rows);
            for (int r = 0; r < rows; ++r)
                if (holds(r)) grid.SetCellProperties(1, r, objects[r] = new TCountingProps(&grid, 1, r));
            TIntList list(-1, -1);
            for (int r = 1; r < rows; ++r)
                if (hidden(r)) list.Add(r);
            int live = LiveProps;
            grid.HideRowList(list);
            ASSERT_EQ(grid.RowCount(), rows - list.Count());
            EXPECT_EQ(LiveProps, live);
            // A shown row with an object knows where it shows.
            EXPECT_EQ(grid.GetCellProperties(1, 3)->OwnerRow(), 3);  // real row 24
            if (meanwhile == kStoreRead) {
                EXPECT_EQ(grid.GridItems(0).Items().Objects(1), objects[1]);
            } else if (meanwhile == kShownCleared) {
                grid.ClearRect(0, 0, grid.ColCount() - 1, grid.RowCount() - 1);
                live = 0;
                for (int r = 0; r < rows; ++r) live += hidden(r) && holds(r) ? 1 : 0;
                ASSERT_EQ(LiveProps, live);
            }
            grid.UnHideRowList();
            ASSERT_EQ(grid.RowCount(), rows);
            for (int r = 0; r < rows; ++r) {
                const bool back = meanwhile != kShownCleared || hidden(r);
                ASSERT_EQ(grid.GetGridCell(0, r), back ? Text(r, 0) : "") << r;
                ASSERT_EQ(grid.HasCellProperties(1, r), back && holds(r)) << r;
                if (!back || !holds(r)) continue;
                ASSERT_EQ(grid.GetCellProperties(1, r), objects[r]) << r;
                ASSERT_EQ(objects[r]->OwnerRow(), r) << r;
            }
            EXPECT_EQ(LiveProps, live);
            grid.HideRowList(list);
        }
        EXPECT_EQ(LiveProps, 0);
    }
}

// A listed row with a cell beyond the real columns is taken cell by cell; the rows that
// stay still move up whole, and no cell is left behind below the rows shown.
TEST(ExtGridHiddenRows, AFilterLevelLeavesNoCellBelowTheRowsShown)
{
    const int rows = 3000;
    TExtStringGrid grid(nullptr);
    Fill(grid, 3, rows);
    grid.SetGridCell(5, 4, "beyond");
    TIntList list(-1, -1);
    for (int r = 2; r < rows; r += 2) list.Add(r);
    grid.HideRowList(list);
    ASSERT_EQ(grid.RowCount(), rows - list.Count());
    for (int r = 0; r < grid.RowCount(); ++r) {
        const int real = r < 2 ? r : 2 * r - 1;
        ASSERT_EQ(grid.GetGridCell(2, r), Text(real, 2)) << r;
        ASSERT_EQ(grid.GetGridCell(5, r), "") << r;
    }
    grid.SetRowCount(rows);
    for (int r = rows - list.Count(); r < rows; ++r)
        for (int c : {0, 2, 5}) ASSERT_EQ(grid.GetGridCell(c, r), "") << c << "," << r;
}

// A row hidden after a filter level stands after its records in the store; undoing the
// level shows only its own rows, in their places.
TEST(ExtGridHiddenRows, UndoingAFilterLevelKeepsARowHiddenAfterItHidden)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 2, 10);
    TIntList list(-1, -1);
    for (int r : {2, 3, 7}) list.Add(r);
    grid.HideRowList(list);
    grid.HideRows(9, 9);
    EXPECT_EQ(StoreOrder(grid), (std::vector<int>{2, 3, 7, 9}));
    grid.UnHideRowList();
    EXPECT_EQ(StoreOrder(grid), (std::vector<int>{9}));
    EXPECT_EQ(Column0(grid), Names({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    grid.UnHideRows(9, 9);
    ExpectIntact(grid, 2, 10);
}

TEST(ExtGridHiddenRows, AFilterListNamingEveryRowKeepsTheFirstListedRow)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 1, 4);
    TIntList list(-1, -1);
    for (int r = 0; r < 4; ++r) list.Add(r);
    grid.HideRowList(list);
    EXPECT_EQ(Column0(grid), Names({0}));
}

TEST(ExtGridHiddenRows, UndoingAFilterLevelKeepsRowsHiddenByOtherMeans)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 1, 10);
    grid.HideRows(8, 9);
    TIntList list(-1, -1);
    list.Add(2);
    list.Add(3);
    grid.HideRowList(list);
    grid.UnHideRowList();
    EXPECT_EQ(StoreOrder(grid), (std::vector<int>{8, 9}));
    EXPECT_EQ(Column0(grid), Names({0, 1, 2, 3, 4, 5, 6, 7}));
    grid.UnHideRows(8, 9);
    ExpectIntact(grid, 1, 10);
}

TEST(ExtGridHiddenRows, RestoringAllBringsBackEveryLevelAtItsPlace)
{
    TExtStringGrid grid(nullptr);
    Fill(grid, 2, 12);
    grid.HideRows(1, 1);
    grid.HideRows(5, 6);
    grid.HideRow(11);
    grid.RestoreAllHiddenRows();
    ExpectIntact(grid, 2, 12);
    EXPECT_EQ(grid.NumHiddenRows(), 0);
}

namespace {

struct LoweredCountCase {
    const char* Name;
    std::vector<int> Hidden;
    int Lowered;
    // The hidden rows the lowered count cuts: gone for good.
    std::vector<int> Gone;
    // The hidden rows above the first row cut: still hidden, shown again in their places.
    std::vector<int> Kept;
};

}  // namespace

// A lowered count removes the rows it cuts, the hidden ones among or after them with their
// cells: growing the grid again and showing every row brings none of them back. A row hidden
// above the first row cut keeps its place and its texts.
TEST(ExtGridHiddenRows, ALoweredCountRemovesTheHiddenRowsItCutsForGood)
{
    const LoweredCountCase cases[] = {
        {"hidden past the cut", {8}, 5, {8}, {}},
        {"hidden among the cut rows", {6}, 5, {6}, {}},
        {"hidden above the kept rows' end", {2}, 5, {}, {2}},
        {"hidden right above the first row cut", {5}, 5, {}, {5}},
        {"hidden both sides", {2, 8}, 5, {8}, {2}},
    };
    for (const LoweredCountCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TExtStringGrid grid(nullptr);
        Fill(grid, 3, 10);
        for (auto it = c.Hidden.rbegin(); it != c.Hidden.rend(); ++it) grid.HideRow(*it);
        grid.SetRowCount(c.Lowered);
        EXPECT_EQ(grid.NumHiddenRows(), static_cast<int>(c.Kept.size()));
        grid.SetRowCount(10 - static_cast<int>(c.Kept.size()));
        grid.UnHideRowsAll();
        EXPECT_EQ(grid.RowCount(), 10);
        const std::vector<std::string> shown = Column0(grid);
        for (const int r : c.Gone) EXPECT_EQ(std::count(shown.begin(), shown.end(), Text(r, 0)), 0) << r;
        for (const int r : c.Kept) EXPECT_EQ(shown[static_cast<std::size_t>(r)], Text(r, 0));
        for (int r = 0; r < c.Lowered; ++r) EXPECT_EQ(shown[static_cast<std::size_t>(r)], Text(r, 0));
    }
}
