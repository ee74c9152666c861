// Undo and redo of what the user changed, driven by real keys and clicks: a step comes back in
// the record it changed and in no other, and check boxes come back in the states they had.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/ui/Clipboard.h"
#include "tests/grid/editing/GridKeyboardFixture.h"

namespace {

class UndoRecordsTest : public gridtest::GridKeyboardTest {
public:
    // Five records (name, value and, where a test adds them, a check box) in rows 1 to 5;
    // the grid records its changes, sorts on a header click and inserts and deletes rows
    // by key.
    void SetUp() override
    {
        MakeGrid(4, 6);
        Undo = new grid::TExtGridUndoRedo(Form);
        Grid->SetUndoRedo(Undo);
        const char* names[] = {"pear", "fig", "kiwi", "apple", "lime"};
        for (int r = 1; r <= 5; ++r) {
            Grid->SetCells(1, r, names[r - 1]);
            Grid->SetCells(2, r, std::to_string(10 * r));
        }
        Grid->SortSettings().SetShow(true);
        Grid->Navigation().SetAllowInsertRow(true);
        Grid->Navigation().SetAllowDeleteRow(true);
        Grid->Navigation().SetAllowClipboardShortCuts(true);
        ui::Clipboard().Clear();
    }
    // The records as shown, top to bottom: name=value, with "+" for a checked box (whose
    // state is asked by the stored row).
    std::string Records()
    {
        std::string out;
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r) {
            if (!out.empty()) out += ' ';
            const bool checked = Grid->IsChecked(3, Grid->RealRowIndex(r));
            out += Grid->Cells(1, r) + "=" + Grid->Cells(2, r) + (checked ? "+" : "");
        }
        return out;
    }
    // The boxes of column 3 from the header down: + checked, ? grayed, - unchecked.
    std::string Boxes()
    {
        std::string out;
        for (int r = 0; r < Grid->RowCount(); ++r) {
            ui::TCheckBoxState s = Grid->IsChecked(3, r) ? ui::cbChecked : ui::cbUnchecked;
            Grid->GetCheckBoxState(3, r, s);
            out += s == ui::cbChecked ? '+' : (s == ui::cbGrayed ? '?' : '-');
        }
        return out;
    }
    void AddBoxes() { Grid->AddCheckBoxColumn(3); }
    void Edit(int col, int row, const std::string& text)
    {
        GoTo(col, row);
        Type(text);
        Press(ui::VK_RETURN);
    }

    grid::TExtGridUndoRedo* Undo = nullptr;
};

// ===== rows that change places after a change

struct RowChangeCase {
    const char* Name;
    std::function<void(UndoRecordsTest&)> Change;
    std::function<void(UndoRecordsTest&)> MoveRows;
};

class UndoAfterRowChangeTest : public UndoRecordsTest, public ::testing::WithParamInterface<RowChangeCase> {};

// Once rows have changed places, come or gone, the rows a recorded change names hold other
// records: Undo and Redo write nothing, and the record starts anew with the next change.
TEST_P(UndoAfterRowChangeTest, UndoNeverWritesIntoAnotherRecord)
{
    GetParam().Change(*this);
    ASSERT_TRUE(Undo->CanUndo());
    GetParam().MoveRows(*this);
    const std::string moved = Records();
    Undo->Undo();
    EXPECT_EQ(Records(), moved);
    Undo->Redo();
    EXPECT_EQ(Records(), moved);

    Edit(2, 1, "77");
    Undo->Undo();
    EXPECT_EQ(Records(), moved);
}

const RowChangeCase kRowChangeCases[] = {
    {"HeaderClickSort", [](UndoRecordsTest& t) { t.Edit(2, 1, "99"); }, [](UndoRecordsTest& t) { t.Click(1, 0); }},
    {"SortByColumnCall", [](UndoRecordsTest& t) { t.Edit(2, 1, "99"); },
     [](UndoRecordsTest& t) { t.Grid->SortByColumn(1); }},
    {"RowHiddenAbove", [](UndoRecordsTest& t) { t.Edit(2, 3, "99"); }, [](UndoRecordsTest& t) { t.Grid->HideRow(2); }},
    {"SwapRowsCall", [](UndoRecordsTest& t) { t.Edit(2, 3, "99"); },
     [](UndoRecordsTest& t) { t.Grid->SwapRows(3, 4); }},
    {"CheckBoxClicksThenHeaderClickSort",
     [](UndoRecordsTest& t) {
         t.AddBoxes();
         t.Click(3, 4);
         t.Click(3, 1);
     },
     [](UndoRecordsTest& t) { t.Click(1, 0); }},
};

INSTANTIATE_TEST_SUITE_P(Rows, UndoAfterRowChangeTest, ::testing::ValuesIn(kRowChangeCases),
                         [](const ::testing::TestParamInfo<RowChangeCase>& info) { return info.param.Name; });

// A sort that leaves every row where it was changes no record's row: the change before it
// is still undone.
TEST_F(UndoRecordsTest, ASortThatMovesNoRowKeepsTheChangeUndoable)
{
    Edit(2, 1, "11");
    Click(2, 0);
    ASSERT_EQ(Records(), "pear=11 fig=20 kiwi=30 apple=40 lime=50");
    Undo->Undo();
    EXPECT_EQ(Records(), "pear=10 fig=20 kiwi=30 apple=40 lime=50");
}

// ===== a cut that removes the rows

struct CutRowsCase {
    const char* Name;
    int Top;
    int Bottom;
    const char* Left;
};

class UndoAfterCutRowsTest : public UndoRecordsTest, public ::testing::WithParamInterface<CutRowsCase> {};

// The cut rows leave the grid as one undo step with their clearing: Undo gives them back
// whole in their places, Redo takes them out again, and the value typed before the cut
// stays a step of its own.
TEST_P(UndoAfterCutRowsTest, UndoGivesTheRowsBackInTheirPlaces)
{
    Grid->SetOptions(Grid->Options() | ui::goRowSelect | ui::goRangeSelect);
    Grid->Navigation().SetClipboardCutAction(grid::caRemove);
    const rtl::TRect top = Grid->CellRect(1, GetParam().Top);
    const rtl::TRect bottom = Grid->CellRect(1, GetParam().Bottom);
    ui::THeadlessBackend::MouseDown(Grid, top.Left + 3, top.Top + 3);
    ui::THeadlessBackend::MouseMove(Grid, bottom.Left + 3, bottom.Top + 3);
    ui::THeadlessBackend::MouseUp(Grid, bottom.Left + 3, bottom.Top + 3);
    ASSERT_EQ(Grid->Selection().Top, GetParam().Top);
    ASSERT_EQ(Grid->Selection().Bottom, GetParam().Bottom);
    Press('X', ui::ssCtrl);
    ASSERT_EQ(Records(), GetParam().Left);
    Undo->Undo();
    EXPECT_EQ(Records(), "pear=10 fig=20 kiwi=30 apple=40 lime=50");
    Undo->Redo();
    EXPECT_EQ(Records(), GetParam().Left);
    Undo->Undo();
    EXPECT_FALSE(Undo->CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Rows, UndoAfterCutRowsTest,
                         ::testing::Values(CutRowsCase{"Middle", 2, 3, "pear=10 apple=40 lime=50"},
                                           CutRowsCase{"First", 1, 2, "kiwi=30 apple=40 lime=50"},
                                           CutRowsCase{"Last", 4, 5, "pear=10 fig=20 kiwi=30"}),
                         [](const ::testing::TestParamInfo<CutRowsCase>& info) { return info.param.Name; });

// ===== check boxes

struct CheckAllCase {
    const char* Name;
    std::function<void(grid::TExtStringGrid&, int Row, bool Checked)> AddBox;
    const char* Before;
};

class UndoCheckAllTest : public UndoRecordsTest, public ::testing::WithParamInterface<CheckAllCase> {};

// The check-all box in the header sets every row; one Undo gives each row back its own
// earlier state (a grayed one too) with the header's, one Redo sets them all again.
TEST_P(UndoCheckAllTest, UndoGivesEachRowItsEarlierState)
{
    Grid->MouseActions().SetCheckAllCheck(true);
    for (int r = 0; r <= 5; ++r) GetParam().AddBox(*Grid, r, r == 1 || r == 3);
    ASSERT_EQ(Boxes(), GetParam().Before);
    Click(3, 0);
    ASSERT_EQ(Boxes(), "++++++");
    Undo->Undo();
    EXPECT_EQ(Boxes(), GetParam().Before);
    EXPECT_FALSE(Undo->CanUndo());
    Undo->Redo();
    EXPECT_EQ(Boxes(), "++++++");
}

const CheckAllCase kCheckAllCases[] = {
    {"BoxBesideTheText", [](grid::TExtStringGrid& g, int r, bool on) { g.AddCheckBox(3, r, on, false); }, "-+-+--"},
    {"DataBox", [](grid::TExtStringGrid& g, int r, bool on) { g.AddCheckBox(3, r, on, true); }, "-+-+--"},
    {"TriStateRowsOneGrayed",
     [](grid::TExtStringGrid& g, int r, bool on) {
         if (r == 0) g.AddCheckBox(3, r, false, false);
         else g.AddCheckBox(3, r, on ? ui::cbChecked : (r == 2 ? ui::cbGrayed : ui::cbUnchecked));
     },
     "-+?+--"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, UndoCheckAllTest, ::testing::ValuesIn(kCheckAllCases),
                         [](const ::testing::TestParamInfo<CheckAllCase>& info) { return info.param.Name; });

struct TriStateCase {
    ui::TCheckBoxState Start;
    grid::TToggleTriStateCheck Toggle;
    const char* Clicked;
    const char* Started;
};

class UndoTriStateTest : public UndoRecordsTest, public ::testing::WithParamInterface<TriStateCase> {};

// A click moves a tri-state box to its next state; Undo brings back the state before, Redo
// the state after, the grayed one included.
TEST_P(UndoTriStateTest, UndoAndRedoGiveTheBoxItsStates)
{
    Grid->Navigation().SetToggleTriStateCheck(GetParam().Toggle);
    for (int r = 1; r <= 5; ++r) Grid->AddCheckBox(3, r, r == 2 ? GetParam().Start : ui::cbUnchecked);
    Click(3, 2);
    ASSERT_EQ(Boxes(), GetParam().Clicked);
    Undo->Undo();
    EXPECT_EQ(Boxes(), GetParam().Started);
    Undo->Redo();
    EXPECT_EQ(Boxes(), GetParam().Clicked);
}

INSTANTIATE_TEST_SUITE_P(States, UndoTriStateTest,
                         ::testing::Values(TriStateCase{ui::cbUnchecked, grid::tsAllStates, "--?---", "------"},
                                           TriStateCase{ui::cbGrayed, grid::tsAllStates, "--+---", "--?---"},
                                           TriStateCase{ui::cbChecked, grid::tsAllStates, "------", "--+---"},
                                           TriStateCase{ui::cbUnchecked, grid::tsCheckUnCheck, "--+---", "------"}));

// Below a hidden row the displayed and the stored row differ: undo and redo act on the
// clicked record's box and bring the cursor back to the row where it is shown.
TEST_F(UndoRecordsTest, AClickedBoxBelowAHiddenRowIsUndoneInItsOwnRecord)
{
    AddBoxes();
    Grid->HideRow(1);
    ASSERT_EQ(Grid->Cells(1, 2), "kiwi");
    Click(3, 2);
    ASSERT_EQ(Records(), "fig=20 kiwi=30+ apple=40 lime=50");
    GoTo(1, 4);
    Undo->Undo();
    EXPECT_EQ(Records(), "fig=20 kiwi=30 apple=40 lime=50");
    EXPECT_EQ(Grid->Row(), 2);
    Undo->Redo();
    EXPECT_EQ(Records(), "fig=20 kiwi=30+ apple=40 lime=50");
}

// ===== pasted text on a check box below a hidden row

struct PastedBoxCase {
    const char* Name;
    std::function<void(grid::TExtStringGrid&, int Row)> AddBox;
};

class UndoPastedBoxTest : public UndoRecordsTest, public ::testing::WithParamInterface<PastedBoxCase> {
public:
    // The records as shown with the state of their box: + checked, - unchecked.
    std::string ShownBoxes()
    {
        std::string out;
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r) {
            ui::TCheckBoxState s = Grid->IsChecked(3, Grid->RealRowIndex(r)) ? ui::cbChecked : ui::cbUnchecked;
            Grid->GetCheckBoxState(3, r, s);
            out += (out.empty() ? "" : " ") + Grid->Cells(1, r) + (s == ui::cbChecked ? "+" : "-");
        }
        return out;
    }
};

// With pear's row hidden, "Y" pasted on kiwi's box checks kiwi's box, whatever the kind of
// box; Undo unchecks it again and Redo checks it, no other record's box changing.
TEST_P(UndoPastedBoxTest, PasteChecksTheRecordShownAndUndoTakesItBack)
{
    for (int r = 1; r <= 5; ++r) GetParam().AddBox(*Grid, r);
    Grid->HideRow(1);
    ASSERT_EQ(ShownBoxes(), "fig- kiwi- apple- lime-");
    GoTo(1, 2);
    Press(ui::VK_RIGHT);
    Press(ui::VK_RIGHT);
    ASSERT_EQ(Cell(), "3,2");
    ui::Clipboard().SetAsText("Y");
    Press('V', ui::ssCtrl);
    EXPECT_EQ(ShownBoxes(), "fig- kiwi+ apple- lime-");
    Undo->Undo();
    EXPECT_EQ(ShownBoxes(), "fig- kiwi- apple- lime-");
    Undo->Redo();
    EXPECT_EQ(ShownBoxes(), "fig- kiwi+ apple- lime-");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoPastedBoxTest,
    ::testing::Values(
        PastedBoxCase{"BoxBesideTheText", [](grid::TExtStringGrid& g, int r) { g.AddCheckBox(3, r, false, false); }},
        PastedBoxCase{"TriStateBox", [](grid::TExtStringGrid& g, int r) { g.AddCheckBox(3, r, ui::cbUnchecked); }},
        PastedBoxCase{"DataBox", [](grid::TExtStringGrid& g, int r) { g.AddCheckBox(3, r, false, true); }}),
    [](const ::testing::TestParamInfo<PastedBoxCase>& info) { return info.param.Name; });

// ===== group check boxes

struct GroupClicksCase {
    const char* Name;
    std::vector<int> Clicks;
    const char* Clicked;
    const char* Undone;
};

class UndoGroupBoxesTest : public UndoRecordsTest, public ::testing::WithParamInterface<GroupClicksCase> {
public:
    // Grouped on column 2: node A over pear and fig, node B over kiwi, apple and lime; column
    // 2 then holds a box on every row (a tri-state one on a node row, which shows a group of
    // mixed states grayed), and the boxes of a group keep together.
    void SetUp() override
    {
        UndoRecordsTest::SetUp();
        const char* groups[] = {"A", "A", "B", "B", "B"};
        for (int r = 1; r <= 5; ++r) Grid->SetCells(2, r, groups[r - 1]);
        Grid->Group(2);
        Grid->Grouping().SetAutoCheckGroup(true);
        Grid->AddCheckBoxColumn(2);
        for (int r = 1; r < Grid->RowCount(); ++r)
            if (Grid->IsNode(r)) Grid->AddCheckBox(2, r, ui::cbUnchecked);
    }
    // The boxes of column 2 from row 1 down, a node's in brackets: + checked, ? grayed,
    // - unchecked.
    std::string GroupBoxes()
    {
        std::string out;
        for (int r = 1; r < Grid->RowCount(); ++r) {
            ui::TCheckBoxState s = Grid->IsChecked(2, Grid->RealRowIndex(r)) ? ui::cbChecked : ui::cbUnchecked;
            Grid->GetCheckBoxState(2, r, s);
            const char mark = s == ui::cbChecked ? '+' : (s == ui::cbGrayed ? '?' : '-');
            out += Grid->IsNode(r) ? std::string("[") + mark + "]" : std::string(1, mark);
        }
        return out;
    }
};

// Undo of the last click gives the node and its children back the states they had together
// before it; Redo brings back the states after it.
TEST_P(UndoGroupBoxesTest, NodeAndChildrenStayTogetherThroughUndoAndRedo)
{
    ASSERT_EQ(GroupBoxes(), "[-]--[-]---");
    ASSERT_EQ(Grid->Cells(1, 2) + Grid->Cells(1, 5), "pearkiwi");
    for (int row : GetParam().Clicks) Click(2, row);
    ASSERT_EQ(GroupBoxes(), GetParam().Clicked);
    Undo->Undo();
    EXPECT_EQ(GroupBoxes(), GetParam().Undone);
    Undo->Redo();
    EXPECT_EQ(GroupBoxes(), GetParam().Clicked);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, UndoGroupBoxesTest,
    ::testing::Values(GroupClicksCase{"NodeAfterOneChild", {2, 1}, "[+]++[-]---", "[?]+-[-]---"},
                      GroupClicksCase{"LastOfThreeChildren", {5, 6, 7}, "[-]--[+]+++", "[-]--[?]++-"},
                      GroupClicksCase{"NodeUnchecksItsChildren", {5, 6, 7, 4}, "[-]--[-]---", "[-]--[+]+++"}),
    [](const ::testing::TestParamInfo<GroupClicksCase>& info) { return info.param.Name; });

}  // namespace
