// Undo and Redo of every writer of rows and cells in grids whose rows are all shown, partly hidden by HideRow, filtered or collapsed under a node, and of appends above fixed footer rows; driven by real keys and mouse messages.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/editing/UndoFiveRecordsFixture.h"

namespace {

class UndoOverHiddenRowsTest : public gridtest::UndoKeysTest {
public:
    // Every real row's fields, hidden rows included, in stored order.
    std::string AllRows()
    {
        std::string out;
        for (int r = Grid->FixedRows(); r < Grid->TotalRowCount(); ++r) {
            if (!out.empty()) out += ' ';
            for (int c = 1; c < Grid->TotalColCount(); ++c) out += (c > 1 ? "," : "") + Grid->AllCells(c, r);
        }
        return out;
    }
    int LastShownRow() const { return Grid->RowCount() - 1 - Grid->FixedFooters(); }
    int RowOf(const std::string& name)
    {
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r)
            if (Grid->Cells(1, r) == name) return r;
        return -1;
    }
};

struct Shape {
    const char* Name;
    std::function<void(grid::TExtStringGrid&)> Apply;
};

const Shape kShapes[] = {
    {"Plain", [](grid::TExtStringGrid&) {}},
    {"KiwiHidden", [](grid::TExtStringGrid& g) { g.HideRow(3); }},
    {"KiwiFilteredOut",
     [](grid::TExtStringGrid& g) {
         grid::TFilterData& item = g.Filter().Add();
         item.SetColumn(3);
         item.SetCondition("!c3");
         g.SetFilterActive(true);
     }},
    // Kiwi heads a node over itself and apple, collapsed: apple is hidden.
    {"AppleCollapsedUnderKiwi",
     [](grid::TExtStringGrid& g) {
         g.AddNode(3, 2);
         g.ContractNode(3);
     }},
};

struct Writer {
    const char* Name;
    std::function<void(UndoOverHiddenRowsTest&)> Write;
    // Every real row after the write; plum is the first record's name typed before it.
    const char* Written;
};

const Writer kWriters[] = {
    {"InsertingPaste",
     [](UndoOverHiddenRowsTest& t) {
         t.Grid->Navigation().SetClipboardPasteAction(grid::paInsert);
         t.Paste(1, 2, "a\tb\r\nc\td");
     },
     "plum,10,c1 a,b, c,d, fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5"},
    {"GrowingPaste",
     [](UndoOverHiddenRowsTest& t) {
         t.Grid->Navigation().SetAllowClipboardRowGrow(true);
         t.Paste(2, t.LastShownRow(), "1\r\n2\r\n3");
     },
     "plum,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,1,c5 ,2, ,3,"},
    {"OwnFormatInsertingPaste",
     [](UndoOverHiddenRowsTest& t) {
         t.Grid->Navigation().SetAllowFmtClipboard(true);
         t.Grid->Navigation().SetClipboardPasteAction(grid::paInsert);
         t.GoTo(1, 2);
         t.Press('C', ui::ssCtrl);
         t.Press('V', ui::ssCtrl);
     },
     "plum,10,c1 fig,, fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5"},
    {"OwnFormatGrowingPaste",
     [](UndoOverHiddenRowsTest& t) {
         t.Grid->Navigation().SetAllowFmtClipboard(true);
         t.Grid->Navigation().SetAllowClipboardRowGrow(true);
         t.GoTo(1, 1);
         t.Press(ui::VK_DOWN, ui::ssShift);
         t.Press('C', ui::ssCtrl);
         t.GoTo(1, t.LastShownRow());
         t.Press('V', ui::ssCtrl);
     },
     "plum,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 plum,50,c5 fig,,"},
    {"AppendByDown",
     [](UndoOverHiddenRowsTest& t) {
         t.Grid->Navigation().SetAppendOnArrowDown(true);
         t.GoTo(2, t.LastShownRow());
         t.Press(ui::VK_DOWN);
     },
     "plum,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5 ,,"},
    {"AppendByTab",
     [](UndoOverHiddenRowsTest& t) {
         t.Grid->SetOptions(t.Grid->Options() | ui::goTabs);
         t.Grid->Navigation().SetAdvanceInsert(true);
         t.GoTo(3, t.LastShownRow());
         t.Press(ui::VK_TAB);
         t.Press(ui::VK_ESCAPE);  // the editor the advance opened takes no keys of the grid's
     },
     "plum,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5 ,,"},
    {"AppendByEnter",
     [](UndoOverHiddenRowsTest& t) {
         t.Grid->Navigation().SetAdvanceOnEnter(true);
         t.Grid->Navigation().SetAdvanceInsert(true);
         t.GoTo(3, t.LastShownRow());
         t.Press(ui::VK_F2);
         t.Press(ui::VK_RETURN);
         t.Press(ui::VK_ESCAPE);
     },
     "plum,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5 ,,"},
    {"RowDraggedToTheTop",
     [](UndoOverHiddenRowsTest& t) {
         t.AllowRowDrags(true, false);
         t.DragRow(t.RowOf("lime"), 1);
     },
     "lime,50,c5 plum,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4"},
};

struct Case {
    const Shape* Form;
    const Writer* Step;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Step->Name << " over " << c.Form->Name; }

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Shape& s : kShapes)
        for (const Writer& w : kWriters) cases.push_back({&s, &w});
    return cases;
}

class UndoEveryWriterOverHiddenRows : public UndoOverHiddenRowsTest, public ::testing::WithParamInterface<Case> {};

// A step typed before the writer stays in the record: Undo takes the writer's rows and cells
// back whole and then the typed name, Redo writes both again, and the hidden rows stay hidden
// with their own fields throughout.
TEST_P(UndoEveryWriterOverHiddenRows, UndoTakesTheWholeStepBackAndKeepsTheEarlierOnes)
{
    const char* const start = "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5";
    const char* const typed = "plum,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5";
    GetParam().Form->Apply(*Grid);
    const int hidden = Grid->NumHiddenRows();
    Edit(1, 1, "plum");
    const std::string shown = Table();
    GetParam().Step->Write(*this);
    ASSERT_EQ(AllRows(), GetParam().Step->Written);
    EXPECT_EQ(Grid->NumHiddenRows(), hidden);

    CtrlZ();
    EXPECT_EQ(AllRows(), typed);
    EXPECT_EQ(Table(), shown);
    ASSERT_TRUE(Undo->CanUndo());
    CtrlZ();
    EXPECT_EQ(AllRows(), start);
    EXPECT_FALSE(Undo->CanUndo());

    CtrlY();
    CtrlY();
    EXPECT_EQ(AllRows(), GetParam().Step->Written);
    EXPECT_FALSE(Undo->CanRedo());
    CtrlZ();
    CtrlZ();
    EXPECT_EQ(AllRows(), start);
    EXPECT_EQ(Grid->NumHiddenRows(), hidden);
}

INSTANTIATE_TEST_SUITE_P(Writers, UndoEveryWriterOverHiddenRows, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.Step->Name) + "Over" + info.param.Form->Name;
                         });

// Enter in a grid of no normal rows adds the row to type into: one step.
TEST_F(UndoOverHiddenRowsTest, EnterInAnEmptyGridAddsARowUndoTakesBack)
{
    Grid->SetRowCount(1);
    Undo->Reset();
    Grid->Navigation().SetAdvanceOnEnter(true);
    Grid->Navigation().SetAdvanceInsert(true);
    Press(ui::VK_RETURN);
    ASSERT_EQ(Grid->RowCount(), 2);
    ASSERT_TRUE(Undo->CanUndo());
    CtrlZ();
    EXPECT_EQ(Grid->RowCount(), 1);
    CtrlY();
    EXPECT_EQ(Grid->RowCount(), 2);
}

// A fixed footer row stays the last row and keeps its texts when a user appends a row by
// Down, Tab or Enter, with or without the undo component; Undo takes the new row back from
// above it.
TEST_F(UndoOverHiddenRowsTest, AnAppendGoesAboveTheFixedFooterRowWhichKeepsItsTexts)
{
    struct Way {
        const char* Name;
        std::function<void()> Append;
    };
    const Way ways[] = {
        {"Down",
         [this] {
             Grid->Navigation().SetAppendOnArrowDown(true);
             GoTo(2, 5);
             Press(ui::VK_DOWN);
         }},
        {"Down from the open editor",
         [this] {
             Grid->Navigation().SetAppendOnArrowDown(true);
             GoTo(2, 5);
             Press(ui::VK_F2);
             Press(ui::VK_DOWN);
         }},
        {"Tab",
         [this] {
             Grid->SetOptions(Grid->Options() | ui::goTabs);
             Grid->Navigation().SetAdvanceInsert(true);
             GoTo(3, 5);
             Press(ui::VK_TAB);
             Press(ui::VK_ESCAPE);
         }},
        {"Enter",
         [this] {
             Grid->Navigation().SetAdvanceOnEnter(true);
             Grid->Navigation().SetAdvanceInsert(true);
             GoTo(3, 5);
             Press(ui::VK_F2);
             Press(ui::VK_RETURN);
             Press(ui::VK_ESCAPE);
         }},
    };
    const char* const start = "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5 total,150,";
    const char* const appended = "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5 ,, total,150,";
    for (const bool undo : {true, false}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.Name) + (undo ? " with" : " without") + " the undo component");
            TearDown();
            SetUp();
            if (!undo) Grid->SetUndoRedo(nullptr);
            Grid->SetRowCount(7);
            Grid->SetFixedFooters(1);
            Grid->SetCells(1, 6, "total");
            Grid->SetCells(2, 6, "150");
            way.Append();
            EXPECT_EQ(Table(), appended);
            EXPECT_EQ(Grid->Row(), 6);
            if (!undo) continue;
            CtrlZ();
            EXPECT_EQ(Table(), start);
            CtrlY();
            EXPECT_EQ(Table(), appended);
        }
    }
}

// One text pasted by Ctrl+V over a column of a selection fills every selected cell, and one
// Ctrl+Z gives them all back.
TEST_F(UndoOverHiddenRowsTest, ASmartFillIsOneStep)
{
    Grid->Navigation().SetAllowSmartClipboard(true);
    ui::Clipboard().SetAsText("7");
    GoTo(2, 1);
    for (int i = 0; i < 4; ++i) Press(ui::VK_DOWN, ui::ssShift);
    Press('V', ui::ssCtrl);
    ASSERT_EQ(Table(), "pear,7,c1 fig,7,c2 kiwi,7,c3 apple,7,c4 lime,7,c5");
    CtrlZ();
    EXPECT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5");
    EXPECT_FALSE(Undo->CanUndo());
    CtrlY();
    EXPECT_EQ(Table(), "pear,7,c1 fig,7,c2 kiwi,7,c3 apple,7,c4 lime,7,c5");
}

// Undo and Redo of a step of many cells move the current cell once (its column, then its
// row), to the cell the step wrote last, and not once per cell.
TEST_F(UndoOverHiddenRowsTest, AStepOfManyCellsMovesTheCurrentCellOnce)
{
    Paste(1, 1, "a\tb\r\nc\td\r\ne\tf");
    GoTo(3, 5);
    std::vector<std::string> moves;
    Grid->OnSelectCell = [&](auto, int col, int row, bool&) {
        moves.push_back(std::to_string(col) + "," + std::to_string(row));
    };
    CtrlZ();
    EXPECT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5");
    EXPECT_EQ(moves, (std::vector<std::string>{"1,5", "1,1"}));
    EXPECT_EQ(Cell(), "1,1");
    moves.clear();
    CtrlY();
    EXPECT_EQ(moves, (std::vector<std::string>{"2,1", "2,3"}));
    EXPECT_EQ(Cell(), "2,3");
}

}  // namespace
