// Undo and redo after every kind of writer of cells: what the record follows (typed values,
// pastes, rows dragged to another place, rows appended) comes back whole and goes forward
// again; what it does not follow (merges, splits, bulk writers, program writes) makes a step
// that would write over it write nothing and end the record. Driven by real keys and mouse
// messages where a user does it; Ctrl+Z and Ctrl+Y are wired to Undo and Redo as an
// application wires them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/editing/UndoFiveRecordsFixture.h"

namespace {

const char* const kStart = "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5";

class UndoWritersTest : public gridtest::UndoKeysTest {};

// ===== writers the record follows: Undo gives the cells and rows back, Redo takes them again

struct FollowedCase {
    const char* Name;
    std::function<void(UndoWritersTest&)> Write;
    const char* Written;
};

class UndoFollowedWriterTest : public UndoWritersTest, public ::testing::WithParamInterface<FollowedCase> {};

TEST_P(UndoFollowedWriterTest, UndoGivesEveryRecordBackAndRedoWritesItAgain)
{
    GetParam().Write(*this);
    ASSERT_EQ(Table(), GetParam().Written);
    ASSERT_TRUE(Undo->CanUndo());
    CtrlZ();
    EXPECT_EQ(Table(), kStart);
    EXPECT_FALSE(Undo->CanUndo());
    CtrlY();
    EXPECT_EQ(Table(), GetParam().Written);
    EXPECT_FALSE(Undo->CanRedo());
    CtrlZ();
    EXPECT_EQ(Table(), kStart);
}

const FollowedCase kFollowedCases[] = {
    {"RowDraggedUp",
     [](UndoWritersTest& t) {
         t.AllowRowDrags(true, false);
         t.DragRow(4, 1);
     },
     "apple,40,c4 pear,10,c1 fig,20,c2 kiwi,30,c3 lime,50,c5"},
    {"RowDraggedUpAsCellBlock",
     [](UndoWritersTest& t) {
         t.AllowRowDrags(true, true);
         t.DragRow(4, 1);
     },
     "apple,40,c4 pear,10,c1 fig,20,c2 kiwi,30,c3 lime,50,c5"},
    {"RowDraggedDown",
     [](UndoWritersTest& t) {
         t.AllowRowDrags(true, false);
         t.DragRow(1, 4);
     },
     "fig,20,c2 kiwi,30,c3 pear,10,c1 apple,40,c4 lime,50,c5"},
    {"RowDraggedDownAsCellBlock",
     [](UndoWritersTest& t) {
         t.AllowRowDrags(true, true);
         t.DragRow(1, 4);
     },
     "fig,20,c2 kiwi,30,c3 pear,10,c1 apple,40,c4 lime,50,c5"},
    // Without rows made for it the dragged row takes the place of the one it is dropped on.
    {"RowDraggedOntoAnotherWithoutInsertedRows",
     [](UndoWritersTest& t) {
         t.AllowRowDrags(false, false);
         t.DragRow(4, 1);
     },
     "apple,40,c4 fig,20,c2 kiwi,30,c3 lime,50,c5"},
    {"RowDraggedOntoAnotherWithoutInsertedRowsAsCellBlock",
     [](UndoWritersTest& t) {
         t.AllowRowDrags(false, true);
         t.DragRow(4, 1);
     },
     "apple,40,c4 fig,20,c2 kiwi,30,c3 lime,50,c5"},
    {"PasteOverValues", [](UndoWritersTest& t) { t.Paste(1, 2, "a\tb\r\nc\td"); },
     "pear,10,c1 a,b,c2 c,d,c3 apple,40,c4 lime,50,c5"},
    {"InsertingPaste",
     [](UndoWritersTest& t) {
         t.Grid->Navigation().SetClipboardPasteAction(grid::paInsert);
         t.Paste(1, 2, "a\tb\r\nc\td\r\ne\tf");
     },
     "pear,10,c1 a,b, c,d, e,f, fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5"},
    {"PasteGrowingTheRows",
     [](UndoWritersTest& t) {
         t.Grid->Navigation().SetAllowClipboardRowGrow(true);
         t.Paste(2, 5, "1\r\n2\r\n3");
     },
     "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,1,c5 ,2, ,3,"},
};

INSTANTIATE_TEST_SUITE_P(Writers, UndoFollowedWriterTest, ::testing::ValuesIn(kFollowedCases),
                         [](const ::testing::TestParamInfo<FollowedCase>& info) { return info.param.Name; });

// A value typed in the last row and taken down with the arrow, which stores it and appends a
// row at once, as the arrow does with no editor open: the row comes out with the first Undo,
// the value with the second, and both come back.
TEST_F(UndoWritersTest, AValueTypedBeforeAnAppendingArrowDownIsUndone)
{
    Grid->Navigation().SetAppendOnArrowDown(true);
    GoTo(2, 5);
    Type("55");
    Press(ui::VK_DOWN);
    EXPECT_EQ(Cell(), "2,6");
    const std::string appended = "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,55,c5 ,,";
    ASSERT_EQ(Table(), appended);
    CtrlZ();
    CtrlZ();
    EXPECT_EQ(Table(), kStart);
    CtrlY();
    CtrlY();
    EXPECT_EQ(Table(), appended);
}

// ===== writers the record does not follow: the step finds other texts and writes nothing

struct UnfollowedCase {
    const char* Name;
    std::function<void(UndoWritersTest&)> Change;
    std::function<void(UndoWritersTest&)> Write;
};

class UndoUnfollowedWriterTest : public UndoWritersTest, public ::testing::WithParamInterface<UnfollowedCase> {};

TEST_P(UndoUnfollowedWriterTest, UndoAndRedoWriteNothingAndTheRecordEnds)
{
    GetParam().Change(*this);
    ASSERT_TRUE(Undo->CanUndo());
    const std::string changed = Table();
    GetParam().Write(*this);
    const std::string written = Table();
    CtrlZ();
    EXPECT_EQ(Table(), written);
    EXPECT_FALSE(Undo->CanUndo());
    EXPECT_FALSE(Undo->CanRedo());
    CtrlY();
    EXPECT_EQ(Table(), written);

    // The next change is a record of its own.
    Edit(1, 1, "plum");
    CtrlZ();
    EXPECT_EQ(Table(), written);
    EXPECT_FALSE(Undo->CanUndo());
}

void TypeFigsName(UndoWritersTest& t) { t.Edit(1, 2, "pear"); }
void TypeFigsValue(UndoWritersTest& t) { t.Edit(2, 2, "99"); }
void PasteTwoLines(UndoWritersTest& t) { t.Paste(1, 2, "a\tb\r\nc\td"); }

const UnfollowedCase kUnfollowedCases[] = {
    {"MergeColumnCellsOverTheTypedName", TypeFigsName, [](UndoWritersTest& t) { t.Grid->MergeColumnCells(1, true); }},
    {"MergeCellsOverTheTypedValue", TypeFigsValue, [](UndoWritersTest& t) { t.Grid->MergeCells(1, 2, 2, 1); }},
    {"MergeColsIntoTheTypedValue", TypeFigsValue, [](UndoWritersTest& t) { t.Grid->MergeCols(2, 3, " "); }},
    {"AutoNumberColOverTheTypedValue", TypeFigsValue, [](UndoWritersTest& t) { t.Grid->AutoNumberCol(2); }},
    {"TextFill", TypeFigsValue, [](UndoWritersTest& t) { t.Grid->TextFill(false, "x"); }},
    {"LinearFill", TypeFigsValue, [](UndoWritersTest& t) { t.Grid->LinearFill(false); }},
    {"ReplaceInTheTypedValue", TypeFigsValue, [](UndoWritersTest& t) { t.Grid->Replace("9", "8", 0); }},
    // A program's write into one cell of a pasted block: the paste is not undone in part.
    {"ProgramWriteIntoAPastedBlock", PasteTwoLines, [](UndoWritersTest& t) { t.Grid->SetCells(2, 3, "zz"); }},
    {"ProgramWriteIntoADraggedRow",
     [](UndoWritersTest& t) {
         t.AllowRowDrags(true, false);
         t.DragRow(4, 1);
     },
     [](UndoWritersTest& t) { t.Grid->SetCells(3, 1, "zz"); }},
    {"ProgramWriteIntoAnInsertedRow",
     [](UndoWritersTest& t) {
         t.Grid->Navigation().SetClipboardPasteAction(grid::paInsert);
         PasteTwoLines(t);
     },
     [](UndoWritersTest& t) { t.Grid->SetCells(3, 2, "zz"); }},
};

INSTANTIATE_TEST_SUITE_P(Writers, UndoUnfollowedWriterTest, ::testing::ValuesIn(kUnfollowedCases),
                         [](const ::testing::TestParamInfo<UnfollowedCase>& info) { return info.param.Name; });

// A merge over an edited cell, then Undo and a split: every record keeps its own fields
// (before, Undo wrote the old text through the block into its base, another record).
TEST_F(UndoWritersTest, AMergeThenUndoAndASplitLeavesEveryRecordItsOwnFields)
{
    struct Case {
        const char* Name;
        std::function<void()> EditAndMerge;
        std::function<void()> Split;
        const char* Expected;
    };
    const Case cases[] = {
        {"column cells merged by content",
         [this] {
             Edit(1, 2, "pear");
             Grid->MergeColumnCells(1, true);
         },
         [this] { Grid->SplitCells(1, 1); }, "pear,10,c1 pear,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5"},
        {"a block over the edited value",
         [this] {
             Edit(2, 2, "99");
             Grid->MergeCells(1, 2, 2, 1);
         },
         [this] { Grid->SplitCells(1, 2); }, "pear,10,c1 fig,99,c2 kiwi,30,c3 apple,40,c4 lime,50,c5"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        k.EditAndMerge();
        CtrlZ();
        k.Split();
        EXPECT_EQ(Table(), k.Expected);
    }
}

// Redo checks as Undo does: a program's write into a cell an undone paste would write again
// keeps that write, and nothing of the paste comes back.
TEST_F(UndoWritersTest, RedoOverAProgramWriteWritesNothingAndTheRecordEnds)
{
    PasteTwoLines(*this);
    CtrlZ();
    ASSERT_EQ(Table(), kStart);
    Grid->SetCells(1, 3, "zz");
    const std::string written = Table();
    CtrlY();
    EXPECT_EQ(Table(), written);
    EXPECT_FALSE(Undo->CanRedo());
    EXPECT_FALSE(Undo->CanUndo());
}

}  // namespace
