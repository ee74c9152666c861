// Tests of the string grid's small virtual operations, cell ranges and clipboard hooks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Forms.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

using namespace grid;

namespace {

// Each test gets a grid on a form with 4 columns and 5 rows.
class ExtGridNotificationsTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        GridOnFormTest::SetUp();
        Grid->SetColCount(4);
        Grid->SetRowCount(5);
    }
};

}  // namespace

// LoadCell passes the value to OnLoadCell by reference. The handler's result is what lands in the
// cell and in the caller's string.
TEST_F(ExtGridNotificationsTest, LoadedCellStoresTheValueTheHandlerMadeOfIt)
{
    Grid->OnLoadCell = [](TSender, int, int, std::string& Value) { Value = "<" + Value + ">"; };
    std::string value = "x";
    Grid->LoadCell(2, 3, value);
    EXPECT_EQ(value, "<x>");
    EXPECT_EQ(Grid->GetGridCell(2, 3), "<x>");
}

TEST_F(ExtGridNotificationsTest, ExportAndFilterSeeTheDisplayedText)
{
    Grid->SetCells(1, 2, "raw");
    Grid->OnGetDisplText = [](TSender, int, int, std::string& Value) { Value = "shown " + Value; };
    EXPECT_EQ(Grid->ExportCell(1, 2), "shown raw");
    EXPECT_EQ(Grid->GetCellValue(1, 2), "shown raw");
}

// A rectangle reads as (left column, top row, right column, bottom row). Texts at (2,1), (0,4) and
// (3,3) give columns 0..3 and rows 1..4.
TEST_F(ExtGridNotificationsTest, UsedCellsAreTheSmallestRectangleHoldingText)
{
    EXPECT_EQ(Grid->GetUsedCells(), rtl::Rect(0, 0, 0, 0));
    Grid->SetCells(2, 1, "a");
    EXPECT_EQ(Grid->GetUsedCells(), rtl::Rect(2, 1, 2, 1));
    Grid->SetCells(0, 4, "b");
    Grid->SetCells(3, 3, "c");
    EXPECT_EQ(Grid->GetUsedCells(), rtl::Rect(0, 1, 3, 4));
}

// The grid has 4 columns and 5 rows, with fixed column 0, fixed row 0, fixed right column 3 and
// footer row 4. Saving no fixed cells leaves columns 1..2 and rows 1..3. SaveFixedRows brings back
// rows 0 and 4, and SaveFixedCols brings back columns 0 and 3.
TEST_F(ExtGridNotificationsTest, SaveRangeFollowsTheFixedCellSettings)
{
    Grid->SetFixedRightCols(1);
    Grid->SetFixedFooters(1);
    struct Case {
        bool cells, rows, cols;
        std::vector<int> range;  // start col, start row, end col, end row, col count, row count
    };
    const Case cases[] = {
        {true, false, false, {0, 0, 3, 4, 4, 5}},
        {false, false, false, {1, 1, 2, 3, 2, 3}},
        {false, true, false, {1, 0, 2, 4, 2, 5}},
        {false, false, true, {0, 1, 3, 3, 4, 3}},
    };
    for (const Case& c : cases) {
        Grid->SetSaveFixedCells(c.cells);
        Grid->SetSaveFixedRows(c.rows);
        Grid->SetSaveFixedCols(c.cols);
        std::vector<int> range{Grid->SaveStartCol(), Grid->SaveStartRow(), Grid->SaveEndCol(),
                               Grid->SaveEndRow(),   Grid->SaveColCount(), Grid->SaveRowCount()};
        EXPECT_EQ(range, c.range) << c.cells << c.rows << c.cols;
    }
}

// The merges are given as (column, row, column count, row count). The selection (2,2)-(2,5)
// touches both blocks, so it widens to their union (1,1)-(3,6). Cell (3,3) touches neither block
// and stays as it is.
TEST_F(ExtGridNotificationsTest, SelectionWidensOverMergedBlocksAtItsCorners)
{
    Grid->SetRowCount(8);
    Grid->MergeCells(1, 1, 2, 2);  // columns 1-2, rows 1-2
    Grid->MergeCells(2, 4, 2, 3);  // columns 2-3, rows 4-6
    Grid->SetSelection(rtl::Rect(2, 2, 2, 5));
    Grid->AdjustSelectionForMerge();
    EXPECT_EQ(Grid->Selection(), rtl::Rect(1, 1, 3, 6));
    Grid->SetSelection(rtl::Rect(3, 3, 3, 3));
    Grid->AdjustSelectionForMerge();
    EXPECT_EQ(Grid->Selection(), rtl::Rect(3, 3, 3, 3));
}

// The first call marks nothing because modifications are not shown. The second rectangle names
// rows 3 and 2 in reverse order and still marks rows 2 and 3.
TEST_F(ExtGridNotificationsTest, PasteMarksRowsModifiedOnlyWhileModificationsAreShown)
{
    Grid->MarkRowsModified({-1, -1}, rtl::Rect(0, 1, 3, 2), TExtStringGrid::coCopy);
    EXPECT_FALSE(Grid->RowModified(1));
    Grid->ShowModified().SetEnabled(true);
    Grid->MarkRowsModified({-1, -1}, rtl::Rect(0, 3, 3, 2), TExtStringGrid::coCut);
    for (int r = 0; r < Grid->RowCount(); ++r) EXPECT_EQ(Grid->RowModified(r), r == 2 || r == 3) << r;
}

TEST_F(ExtGridNotificationsTest, FormattedClipboardIsWhatNavigationAllows)
{
    EXPECT_FALSE(Grid->AllowFormattedClipboard());
    Grid->Navigation().SetAllowFmtClipboard(true);
    EXPECT_TRUE(Grid->AllowFormattedClipboard());
}

// The veto handler refuses row 3. Row 2 is reported on both calls even though it was already
// selected, while ResetRowSelect reports nothing, so the list ends as {2, 2}. Rows -1 and 5 lie
// outside the 5 rows and throw.
TEST_F(ExtGridNotificationsTest, RowSelectFlagsAskTheirVetoAndReportChanges)
{
    Grid->MouseActions().SetDisjunctRowSelect(true);
    std::vector<int> selected;
    Grid->OnRowDisjunctSelect = [](TSender, int Index, bool& Allow) { Allow = Index != 3; };
    Grid->OnRowDisjunctSelected = [&](TSender, int Index) { selected.push_back(Index); };
    Grid->SetRowSelect(2, true);
    Grid->SetRowSelect(3, true);
    Grid->SetRowSelect(2, true);
    EXPECT_TRUE(Grid->RowSelect(2));
    EXPECT_FALSE(Grid->RowSelect(3));
    Grid->ResetRowSelect();
    EXPECT_FALSE(Grid->RowSelect(2));
    EXPECT_EQ(selected, (std::vector<int>{2, 2}));
    EXPECT_THROW(Grid->SetRowSelect(-1, true), VIdoZovuVozir);
    EXPECT_THROW(Grid->RowSelect(5), VIdoZovuVozir);
}

namespace {

// Records the export hook's calls and the file progress in the order they come.
class TExportRecorder : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    std::vector<std::string> Seen;
    // The names array is indexed by the state's numeric value, so its order must follow
    // TGridExportState's.
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        static const char* const names[] = {"start", "new", "done", "sel", "fail", "next", "find"};
        Seen.push_back(std::string(names[AState]) + " " + std::to_string(ARow));
    }
};

}  // namespace

// Every saver frames its rows with the export hook: the start with the first saved row, each
// row announced before it is written, its progress reported after it, then the end; the
// progress of a save runs to 100. Row sizing reports its rows the same way.
TEST(ExtGridSaveEventOrder, SaversAnnounceEachRowBeforeItAndReportProgressAfterIt)
{
    ui::TApplication app;
    app.SetBackend(std::make_unique<ui::THeadlessBackend>());
    testsupport::TempDir dir;
    TExportRecorder grid(nullptr);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    // With no fixed cells saved, only rows 1..3 are written, which gives "start 1" and "next 1"
    // through "next 3". The savers that report progress give 0, 50 and 100 for those three rows.
    grid.SetSaveFixedCells(false);
    grid.SetSaveFixedRows(false);
    grid.SetSaveFixedCols(false);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) grid.SetCells(c, r, std::to_string(c) + std::to_string(r));
    grid.OnFileProgress = [&](TSender, int p) { grid.Seen.push_back("progress " + std::to_string(p)); };

    const std::vector<std::string> withProgress = {"start 1",     "next 1", "progress 0",   "next 2",
                                                   "progress 50", "next 3", "progress 100", "done -1"};
    const std::vector<std::string> rowsOnly = {"start 1", "next 1", "next 2", "next 3", "done -1"};
    rtl::TMemoryStream stream;
    TIntList fields(0, 0);
    struct Case {
        const char* Name;
        std::function<void()> Save;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"text cell file", [&] { grid.SaveToFile(dir.File("cells.txt")); }, withProgress},
        {"text cell stream", [&] { grid.SaveToStream(stream); }, rowsOnly},
        {"CSV", [&] { grid.SaveToCSV(dir.File("cells.csv")); }, withProgress},
        {"fixed width", [&] { grid.SaveToFixed(dir.File("cells.fix"), fields); }, rowsOnly},
        {"ASCII", [&] { grid.SaveToASCII(dir.File("cells.asc")); }, rowsOnly},
        {"binary cells", [&] { grid.SaveToBinStream(stream); }, withProgress},
        {"binary, one row",
         [&] {
             // Saving one row of a rectangle to a binary stream calls no export hook; it reports
             // only the final progress of 100.
             grid.SaveRectToBinStream(rtl::TRect{1, 2, 2, 2}, stream, false);
         },
         {"progress 100"}},
        {"row sizing", [&] { grid.AutoSizeRows(false, 0); }, rowsOnly},
    };
    // Seen is cleared before each case so that every saver is judged on its own calls. The stream
    // is shared by the stream cases.
    for (const Case& c : cases) {
        grid.Seen.clear();
        c.Save();
        EXPECT_EQ(grid.Seen, c.Expected) << c.Name;
    }
}
