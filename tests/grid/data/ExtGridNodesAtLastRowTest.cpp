// Nodes and groups whose span ends at the grid's last row or above it, driven by clicks on the node glyphs of a headless form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Clock.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

using ui::THeadlessBackend;

class NodesAtLastRowTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        ui::SetMonotonicClock(&Clock);
        gridtest::GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 480, 380);
    }
    void TearDown() override
    {
        gridtest::GridOnFormTest::TearDown();
        ui::SetMonotonicClock(nullptr);
    }
    // Row 0 is the header; each record is a name in column 1, then the further columns.
    void Fill(const std::vector<std::vector<std::string>>& Records)
    {
        Grid->SetColCount(static_cast<int>(Records[0].size()) + 1);
        Grid->SetRowCount(static_cast<int>(Records.size()) + 1);
        for (std::size_t i = 0; i < Records.size(); ++i)
            for (std::size_t c = 0; c < Records[i].size(); ++c)
                Grid->SetCells(static_cast<int>(c) + 1, static_cast<int>(i) + 1, Records[i][c]);
        Form->Show();
    }
    // The shown row with Text in one of its columns.
    int RowOf(const std::string& Text)
    {
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r)
            for (int c = Grid->FixedCols(); c < Grid->ColCount(); ++c)
                if (Grid->Cells(c, r) == Text) return r;
        ADD_FAILURE() << Text << " is not shown";
        return -1;
    }
    // A click on the node glyph of the node row showing Text, inside the indent of its
    // level, well after the last click (no double click).
    void ClickGlyph(const std::string& Text)
    {
        const int r = RowOf(Text);
        if (r < 0) return;
        const rtl::TRect cell = Grid->CellRect(Grid->CellNode().NodeColumn(), r);
        const int level = Grid->GetNodeLevel(r);
        ASSERT_GT(level, 0) << Text << " is no node";
        Clock.Advance(2000);
        THeadlessBackend::Click(Grid, cell.Left + (level - 1) * Grid->CellNode().NodeIndent() + 10,
                                (cell.Top + cell.Bottom) / 2);
    }
    // The shown rows below the header: the texts of the columns joined by '/', a node marked
    // (open) or (shut).
    std::string Shown()
    {
        std::string out;
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r) {
            if (!out.empty()) out += ' ';
            for (int c = Grid->FixedCols(); c < Grid->ColCount(); ++c)
                out += (c > Grid->FixedCols() ? "/" : "") + Grid->Cells(c, r);
            if (Grid->IsNode(r)) out += Grid->GetNodeState(r) ? "(shut)" : "(open)";
        }
        return out;
    }

    ui::TManualClock Clock;
};

struct TNodeClicksCase {
    const char* Name;
    std::vector<std::string> Names;
    int ChildRow;
    int ChildSpan;
    const char* Child;
    // The rows shown after each click: child, parent, parent, child, child.
    std::vector<std::string> After;
};

class NodeClicksTest : public NodesAtLastRowTest, public ::testing::WithParamInterface<TNodeClicksCase> {};

// A parent over a contracted child: contracting the parent marks the child expanded, and
// expanding the parent shows every row of both, whether the parent's span ends at the last
// row of the grid or above it, and whether the child's does.
TEST_P(NodeClicksTest, ExpandingTheParentShowsEveryRowOfParentAndChild)
{
    const TNodeClicksCase& t = GetParam();
    std::vector<std::vector<std::string>> records;
    for (const auto& name : t.Names) records.push_back({name});
    Fill(records);
    Grid->AddNode(1, 5);
    Grid->AddNode(t.ChildRow, t.ChildSpan);
    const std::vector<std::string> clicks = {t.Child, "pear", "pear", t.Child, t.Child};
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        ClickGlyph(clicks[i]);
        EXPECT_EQ(Shown(), t.After[i]) << "after click " << i + 1 << " on " << clicks[i];
    }
    EXPECT_EQ(Grid->NumHiddenRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, NodeClicksTest,
    ::testing::Values(
        TNodeClicksCase{"ParentEndsAtTheLastRow",
                        {"pear", "fig", "kiwi", "apple", "lime"},
                        2,
                        3,
                        "fig",
                        {"pear(open) fig(shut) lime", "pear(shut)", "pear(open) fig(open) kiwi apple lime",
                         "pear(open) fig(shut) lime", "pear(open) fig(open) kiwi apple lime"}},
        TNodeClicksCase{"ParentEndsAboveTheLastRow",
                        {"pear", "fig", "kiwi", "apple", "lime", "plum"},
                        2,
                        3,
                        "fig",
                        {"pear(open) fig(shut) lime plum", "pear(shut) plum",
                         "pear(open) fig(open) kiwi apple lime plum", "pear(open) fig(shut) lime plum",
                         "pear(open) fig(open) kiwi apple lime plum"}},
        TNodeClicksCase{"ParentAndChildEndAtTheLastRow",
                        {"pear", "fig", "kiwi", "apple", "lime"},
                        3,
                        3,
                        "kiwi",
                        {"pear(open) fig kiwi(shut)", "pear(shut)", "pear(open) fig kiwi(open) apple lime",
                         "pear(open) fig kiwi(shut)", "pear(open) fig kiwi(open) apple lime"}},
        TNodeClicksCase{"ChildEndsAboveTheParentsEnd",
                        {"pear", "fig", "kiwi", "apple", "lime"},
                        2,
                        2,
                        "fig",
                        {"pear(open) fig(shut) apple lime", "pear(shut)", "pear(open) fig(open) kiwi apple lime",
                         "pear(open) fig(shut) apple lime", "pear(open) fig(open) kiwi apple lime"}}),
    [](const ::testing::TestParamInfo<TNodeClicksCase>& info) { return std::string(info.param.Name); });

struct TGroupClicksCase {
    const char* Name;
    std::vector<std::vector<std::string>> Records;  // name, value, code
    const char* Group;                              // the group header of the last group
    const char* SubGroup;                           // its last sub-group's header
    const char* ShownOpen;                          // the rows shown with every node open
    const char* Sum;                                // the group's sum of values
    int CsvLines;
};

class GroupClicksTest : public NodesAtLastRowTest, public ::testing::WithParamInterface<TGroupClicksCase> {};

// Group by code, sub-group by name; the last sub-group of the last group contracted, then its
// group, then the group expanded: every record shows again, the group's sum counts them all
// and the CSV file holds every record.
TEST_P(GroupClicksTest, ExpandingTheGroupShowsItsContractedSubGroupsRecords)
{
    const TGroupClicksCase& t = GetParam();
    Fill(t.Records);
    Grid->SortSettings().SetAutoSortForGrouping(false);
    Grid->Group(3);  // columns now: 0 fixed, 1 names, 2 values
    Grid->SubGroup(1);
    const std::string open = Shown();
    EXPECT_EQ(open, t.ShownOpen);
    ClickGlyph(t.SubGroup);
    ClickGlyph(t.Group);
    ClickGlyph(t.Group);
    EXPECT_EQ(Shown(), open);
    EXPECT_EQ(Grid->NumHiddenRows(), 0);

    const int header = RowOf(t.Group);
    Grid->GroupSum(2);
    EXPECT_EQ(Grid->Cells(2, header), t.Sum);

    testsupport::TempDir dir;
    Grid->SaveToCSV(dir.File("g.csv"));
    rtl::TStringList lines;
    lines.LoadFromFile(dir.File("g.csv"));
    EXPECT_EQ(lines.Count(), t.CsvLines);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, GroupClicksTest,
    ::testing::Values(
        TGroupClicksCase{
            "LastGroupEndsAtTheLastRow",
            {{"pear", "1", "c1"}, {"fig", "2", "c1"}, {"kiwi", "3", "c2"}, {"lime", "4", "c2"}, {"lime", "5", "c2"}},
            "c2",
            "lime",
            "c1/(open) /pear(open) /1 /fig(open) /2 c2/(open) /kiwi(open) /3 /lime(open) /4 /5",
            "12.00",
            12},
        TGroupClicksCase{
            "FirstGroupEndsAboveTheLastRow",
            {{"pear", "1", "c1"}, {"fig", "2", "c1"}, {"fig", "3", "c1"}, {"kiwi", "4", "c2"}, {"apple", "5", "c2"}},
            "c1",
            "fig",
            "c1/(open) /pear(open) /1 /fig(open) /2 /3 c2/(open) /kiwi(open) /4 /apple(open) /5",
            "6.00",
            12}),
    [](const ::testing::TestParamInfo<TGroupClicksCase>& info) { return std::string(info.param.Name); });

}  // namespace
