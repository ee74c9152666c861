// Tests of the block undo item: its cells row by row, and a group's rectangle of changes recorded, checked, undone and redone as one block.
#include "grid/core/ExtGridUndoCellBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/Forms.h"

using namespace grid;

namespace {

// Seven cells from (2, 1) in rows of three: two full rows and (2, 3) alone in the third.
TUndoCellBlock SevenCellsInRowsOfThree()
{
    TUndoCellBlock block(2, 1);
    for (int i = 0; i < 7; ++i) {
        const int row = 1 + i / 3;
        EXPECT_TRUE(block.Continues(2 + i % 3, row)) << i;
        block.Add(row, "old" + std::to_string(i), "new" + std::to_string(i));
    }
    return block;
}

TEST(UndoCellBlockTest, NamesItsCellsRowByRowAndKeepsEachCellsTexts)
{
    const TUndoCellBlock block = SevenCellsInRowsOfThree();
    ASSERT_EQ(block.Count(), 7);
    EXPECT_EQ(block.Bounds(), rtl::Rect(2, 1, 4, 3));
    EXPECT_EQ(block.CellAt(4), (rtl::TPoint{3, 2}));
    EXPECT_EQ(block.OldText(4), "old4");
    EXPECT_EQ(block.NewText(6), "new6");
    EXPECT_TRUE(block.Continues(3, 3));
    EXPECT_FALSE(block.Continues(2, 4));
    EXPECT_FALSE(block.Continues(5, 3));
    struct Case {
        int Col, Row, Index;
    };
    for (const Case c :
         {Case{2, 1, 0}, Case{4, 2, 5}, Case{2, 3, 6}, Case{3, 3, -1}, Case{5, 1, -1}, Case{1, 2, -1}, Case{2, 0, -1}})
        EXPECT_EQ(block.IndexOf(c.Col, c.Row), c.Index) << c.Col << "," << c.Row;
}

TEST(UndoCellBlockTest, ARectangleMeetsTheBlockOnlyWhereItNamesACell)
{
    const TUndoCellBlock block = SevenCellsInRowsOfThree();
    struct Case {
        rtl::TRect Cells;
        bool Named;
    };
    for (const Case c :
         {Case{rtl::Rect(4, 2, 9, 9), true}, Case{rtl::Rect(0, 3, 2, 3), true}, Case{rtl::Rect(3, 3, 4, 5), false},
          Case{rtl::Rect(5, 1, 6, 3), false}, Case{rtl::Rect(0, 0, 9, 0), false}})
        EXPECT_EQ(block.NamesCellIn(c.Cells), c.Named) << c.Cells.Left << "," << c.Cells.Top;
    TUndoCellBlock below(3, 3);
    below.Add(3, "", "");
    EXPECT_FALSE(block.Overlaps(below));  // in the bounds, in the row's unnamed part
    TUndoCellBlock onTop(4, 2);
    onTop.Add(2, "", "");
    EXPECT_TRUE(block.Overlaps(onTop));
}

// A 5 x 5 grid on a shown form whose changes an undo component records.
class UndoBlockStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Grid = new TExtStringGrid(Form);
        Grid->SetParent(Form);
        Grid->SetColCount(5);
        Grid->SetRowCount(5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) Grid->SetCells(c, r, Before(c, r));
        Undo = new TExtGridUndoRedo(Form);
        Grid->SetUndoRedo(Undo);
        Form->Show();
    }
    static std::string Before(int c, int r) { return "b" + std::to_string(c) + std::to_string(r); }
    static std::string After(int c, int r) { return "a" + std::to_string(c) + std::to_string(r); }
    void Write(int c, int r, const std::string& text)
    {
        Undo->RegisterChange(c, r, Grid->Cells(c, r), text);
        Grid->SetCells(c, r, text);
    }
    // Writes cells 1..3 of rows 1..2 row by row as one group, as a paste does.
    void WriteBlockInOneGroup()
    {
        const TUndoGroup step(Undo);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c) Write(c, r, After(c, r));
    }
    std::string Cells() const
    {
        std::string all;
        for (int r = 0; r < Grid->RowCount(); ++r)
            for (int c = 0; c < Grid->ColCount(); ++c)
                all += Grid->Cells(c, r) + (c + 1 < Grid->ColCount() ? "," : " ");
        return all;
    }
    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    TExtStringGrid* Grid = nullptr;
    TExtGridUndoRedo* Undo = nullptr;
};

// The group's six changes are one item between the markers; Undo writes them back in the
// reverse order and Redo in the order written, each cell told to the events as before.
TEST_F(UndoBlockStepTest, AGroupsRowByRowChangesAreOneBlockUndoneAndRedoneCellByCell)
{
    const std::string before = Cells();
    WriteBlockInOneGroup();
    const std::string after = Cells();
    ASSERT_EQ(Undo->Items().Count(), 3);
    ASSERT_NE(Undo->Items().Items(1).Block(), nullptr);
    std::vector<std::string> told;
    Undo->OnUndo = [&](rtl::TObject*, TBaseGrid*, int c, int r, const std::string& now, const std::string& text) {
        told.push_back(std::to_string(c) + std::to_string(r) + ":" + now + ">" + text);
    };
    Undo->OnRedo = Undo->OnUndo;
    Undo->Undo();
    EXPECT_EQ(Cells(), before);
    Undo->Redo();
    EXPECT_EQ(Cells(), after);
    EXPECT_EQ(told, (std::vector<std::string>{"32:a32>b32", "22:a22>b22", "12:a12>b12", "31:a31>b31", "21:a21>b21",
                                              "11:a11>b11", "11:b11>a11", "21:b21>a21", "31:b31>a31", "12:b12>a12",
                                              "22:b22>a22", "32:b32>a32"}));
    EXPECT_EQ(Grid->Col(), 3);
    EXPECT_EQ(Grid->Row(), 2);
}

// The check stays: one cell of the block written since makes Undo (and Redo) write nothing
// and end the record.
TEST_F(UndoBlockStepTest, ABlockStepWritesNothingWhenOneOfItsCellsChangedSince)
{
    WriteBlockInOneGroup();
    Grid->SetCells(2, 2, "typed later");
    const std::string now = Cells();
    Undo->Undo();
    EXPECT_EQ(Cells(), now);
    EXPECT_FALSE(Undo->CanUndo());

    WriteBlockInOneGroup();
    Undo->Undo();
    Grid->SetCells(3, 1, "typed later");
    const std::string undone = Cells();
    Undo->Redo();
    EXPECT_EQ(Cells(), undone);
    EXPECT_FALSE(Undo->CanRedo());
}

// Changes of the same group after the block, over one of its cells and beside it, are
// checked against the texts the block leaves: the step goes back and forth whole.
TEST_F(UndoBlockStepTest, ChangesAfterTheBlockOverItsCellsAreCheckedAgainstTheBlock)
{
    const std::string before = Cells();
    {
        const TUndoGroup step(Undo);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c) Write(c, r, After(c, r));
        Write(2, 1, "again");
        Write(4, 4, "beside");
        Write(1, 2, "third");
    }
    const std::string after = Cells();
    for (int round = 0; round < 2; ++round) {
        Undo->Undo();
        EXPECT_EQ(Cells(), before);
        Undo->Redo();
        EXPECT_EQ(Cells(), after);
    }
}

// Rows written two cells each, shifted by a column from row to row, make a block per row;
// with a cell written twice the check keeps what each block wrote, past the few blocks it
// looks through.
TEST_F(UndoBlockStepTest, AStepOfManyBlocksAndACellWrittenTwiceGoesBackAndForthWhole)
{
    Grid->SetRowCount(30);
    const std::string before = Cells();
    const auto write = [&] {
        const TUndoGroup step(Undo);
        for (int r = 0; r < 30; ++r)
            for (int c = 1 + r % 2; c <= 2 + r % 2; ++c) Write(c, r, After(c, r));
        Write(1, 0, "again");
    };
    write();
    ASSERT_EQ(Undo->Items().Count(), 33);
    const std::string after = Cells();
    Undo->Undo();
    EXPECT_EQ(Cells(), before);
    Undo->Redo();
    EXPECT_EQ(Cells(), after);
    Grid->SetCells(3, 27, "typed later");
    const std::string typed = Cells();
    Undo->Undo();
    EXPECT_EQ(Cells(), typed);
    EXPECT_FALSE(Undo->CanUndo());
}

// A load over the gap of a block's last row begun keeps the record; one over a named cell
// ends it.
TEST_F(UndoBlockStepTest, CellsReplacedEndTheRecordOnlyWhereTheBlockNamesACell)
{
    {
        const TUndoGroup step(Undo);
        for (int i = 0; i < 4; ++i) Write(1 + i % 3, 1 + i / 3, After(1 + i % 3, 1 + i / 3));
    }
    Grid->CellsReplaced(rtl::Rect(2, 2, 4, 4));
    EXPECT_TRUE(Undo->CanUndo());
    Grid->CellsReplaced(rtl::Rect(1, 2, 1, 2));
    EXPECT_FALSE(Undo->CanUndo());
}

}  // namespace
