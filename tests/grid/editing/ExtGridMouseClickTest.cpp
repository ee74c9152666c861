// String grid presses, releases, double and right clicks driven by real mouse messages on a headless form.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StdCtrls.h"
#include "tests/grid/GridOnFormTest.h"

namespace {

using grid::TSender;
using ui::THeadlessBackend;

// Each test drives the grid on a shown headless form through real mouse messages and a manual
// clock, so double-click timing depends only on how far the test advances that clock. Every cell
// (c, r) holds the column's letter and the row number: (2, 3) holds "c3" and (1, 1) holds "b1".
// The expectations below rely on these texts.
class GridMouseClickTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        // The manual clock is installed before the base SetUp, so the form and grid it creates
        // already read time from it.
        ui::SetMonotonicClock(&Clock);
        gridtest::GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 420, 300);
        Grid->SetColCount(5);
        Grid->SetRowCount(8);
        // Column c gets letter 'a' + c, so column 0 is "a", column 4 is "e". Rows 0 to 7 give
        // texts such as "a0" to "e7".
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 5; ++c)
                Grid->SetCells(c, r, std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
        // Without showing the form, the headless backend has no window to route mouse messages to
        // or to paint.
        Form->Show();
    }
    void TearDown() override
    {
        // Modifier keys pressed with KeyDown in a failing test would otherwise stay down and turn
        // later clicks into Shift or Ctrl clicks.
        for (int vk : {ui::VK_SHIFT, ui::VK_CONTROL, ui::VK_MENU}) ui::SetKeyDown(vk, false);
        ui::SetDesktopOpener(nullptr);
        gridtest::GridOnFormTest::TearDown();
        // The clock is removed only after the base TearDown, because the form may still ask for
        // the time while it is destroyed.
        ui::SetMonotonicClock(nullptr);
    }
    // Integer centre of the cell rectangle: Left 64, Right 128 gives x 96.
    rtl::TPoint Centre(int c, int r)
    {
        const rtl::TRect cell = Grid->CellRect(c, r);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    // A click well after the last one, so the platform never takes it for a double click.
    void ClickAt(rtl::TPoint p)
    {
        // Two seconds is far beyond any double-click interval, so two calls to ClickAt in a row
        // are always two single clicks.
        Clock.Advance(2000);
        THeadlessBackend::Click(Grid, p.X, p.Y);
    }
    void Click(int c, int r) { ClickAt(Centre(c, r)); }
    // The first click goes through ClickAt, which resets the interval. The second click comes 50
    // ms later at the same point, so the platform pairs the two into a double click.
    void DoubleClickAt(rtl::TPoint p)
    {
        ClickAt(p);
        Clock.Advance(50);
        THeadlessBackend::Click(Grid, p.X, p.Y);
    }
    // Right clicks do not advance the clock. Only left presses are compared for double clicks in
    // these tests.
    void RightClick(int c, int r)
    {
        const rtl::TPoint p = Centre(c, r);
        THeadlessBackend::MouseDown(Grid, p.X, p.Y, ui::mbRight);
        THeadlessBackend::MouseUp(Grid, p.X, p.Y, ui::mbRight);
    }
    // Formats a label followed by its two numbers, e.g. At("click", 2, 3) gives "click 2,3".
    // Callers pass column first, whatever order the event hands them.
    static std::string At(const char* what, int a, int b)
    {
        return std::string(what) + " " + std::to_string(a) + "," + std::to_string(b);
    }

    ui::TManualClock Clock;
};

// --- press zones ---

TEST_F(GridMouseClickTest, CheckBoxTogglesOnlyWhereThePressLandsOnItsBox)
{
    struct Case {
        bool Precise;
        int Dx;  // from the cell's left edge
        bool Toggles;
    };
    // Precise mode toggles only at x offset 5, where the box is drawn, and not at 30 or 58.
    // Without precise mode, any press in the cell toggles, so both 5 and 58 toggle.
    const Case cases[] = {{true, 5, true}, {true, 30, false}, {true, 58, false}, {false, 5, true}, {false, 58, true}};
    for (const Case& k : cases) {
        // Check boxes change state only in an editable grid, so goEditing is set on every pass.
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        Grid->MouseActions().SetPreciseCheckBoxCheck(k.Precise);
        Grid->AddCheckBox(2, 3, false, false);
        std::vector<std::string> log;
        Grid->OnCheckBoxClick = [&](TSender, int c, int r, bool s) {
            log.push_back(At(s ? "click on" : "click off", c, r));
        };
        Grid->OnCheckBoxMouseUp = [&](TSender, int c, int r, bool s) {
            log.push_back(At(s ? "up on" : "up off", c, r));
        };
        const rtl::TRect cell = Grid->CellRect(2, 3);
        ClickAt({cell.Left + k.Dx, (cell.Top + cell.Bottom) / 2});
        bool state = false;
        Grid->GetCheckBoxState(2, 3, state);
        EXPECT_EQ(state, k.Toggles) << "precise " << k.Precise << " at " << k.Dx;
        // A toggling press reports the click and then the release with the new state "on". A press
        // beside the box reports only the release, with the state still "off".
        if (k.Toggles) EXPECT_EQ(log, (std::vector<std::string>{"click on 2,3", "up on 2,3"}));
        else EXPECT_EQ(log, (std::vector<std::string>{"up off 2,3"}));
        // Removed so the next case starts again from a fresh, unchecked box.
        Grid->RemoveCheckBox(2, 3);
    }
}

TEST_F(GridMouseClickTest, ClickDoubleClickRightClickAndFixedCellClickAreReportedInOrder)
{
    std::vector<std::string> log;
    // OnClickCell passes the row before the column. At is given (c, r), so the log reads
    // column,row like the other events.
    Grid->OnClickCell = [&](TSender, int r, int c) { log.push_back(At("click", c, r)); };
    Grid->OnDblClickCell = [&](TSender, int r, int c) { log.push_back(At("dbl", c, r)); };
    Grid->OnRightClickCell = [&](TSender, int r, int c) { log.push_back(At("right", c, r)); };
    Grid->OnFixedCellClick = [&](TSender, int c, int r) { log.push_back(At("fixed", c, r)); };
    Click(2, 2);
    Click(3, 0);
    DoubleClickAt(Centre(1, 4));
    RightClick(4, 5);
    // A click on fixed row 0 is reported both as a cell click and as a fixed-cell click, in that
    // order. A double click first reports the single click of its first press, then the double
    // click.
    EXPECT_EQ(log,
              (std::vector<std::string>{"click 2,2", "click 3,0", "fixed 3,0", "click 1,4", "dbl 1,4", "right 4,5"}));
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Row(), 4);
}

TEST_F(GridMouseClickTest, CanClickCellRefusalIgnoresThePress)
{
    bool clicked = false;
    Grid->OnClickCell = [&](TSender, int, int) { clicked = true; };
    // Refuses every press on row 3. The press is then dropped completely: no OnClickCell, and the
    // current row stays at its start value 1.
    Grid->OnCanClickCell = [](TSender, int r, int, bool& allow) { allow = r != 3; };
    Click(2, 3);
    EXPECT_FALSE(clicked);
    EXPECT_EQ(Grid->Row(), 1);
    Click(2, 4);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(Grid->Row(), 4);
}

TEST_F(GridMouseClickTest, RightClickWithSelectOnRightClickSelectsLikeALeftClick)
{
    // With this option a right press moves the current cell and fires OnClickCell just as a left
    // press does.
    Grid->MouseActions().SetSelectOnRightClick(true);
    std::vector<std::string> log;
    Grid->OnClickCell = [&](TSender, int r, int c) { log.push_back(At("click", c, r)); };
    RightClick(3, 5);
    EXPECT_EQ(Grid->Col(), 3);
    EXPECT_EQ(Grid->Row(), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"click 3,5"}));
    // Without the option the right button leaves the current cell alone.
    Grid->MouseActions().SetSelectOnRightClick(false);
    RightClick(1, 2);
    EXPECT_EQ(Grid->Row(), 5);
}

// --- selection by mouse ---

TEST_F(GridMouseClickTest, DragAndShiftClickSelectRanges)
{
    Grid->SetOptions(Grid->Options() | ui::goRangeSelect);
    const rtl::TPoint from = Centre(1, 2);
    const rtl::TPoint to = Centre(3, 4);
    // MouseDown alone does not go through ClickAt, so the clock is advanced here to keep this
    // press apart from earlier ones.
    Clock.Advance(2000);
    THeadlessBackend::MouseDown(Grid, from.X, from.Y);
    THeadlessBackend::MouseMove(Grid, to.X, to.Y);
    THeadlessBackend::MouseUp(Grid, to.X, to.Y);
    // Selection is a rectangle of cell indices: Left and Right are columns, Top and Bottom are
    // rows. Dragging from (1,2) to (3,4) gives {1,2,3,4}.
    EXPECT_EQ(Grid->Selection(), (rtl::TRect{1, 2, 3, 4}));
    // After the mouse is released the grid must be back in its normal state, not still selecting.
    EXPECT_EQ(Grid->GridState(), ui::gsNormal);
    Click(2, 6);
    THeadlessBackend::KeyDown(ui::VK_SHIFT);
    Click(4, 3);
    THeadlessBackend::KeyUp(ui::VK_SHIFT);
    // The anchor stays at the earlier click (2,6) and the Shift-click goes to (4,3). The rectangle
    // is normalised to columns 2..4 and rows 3..6.
    EXPECT_EQ(Grid->Selection(), (rtl::TRect{2, 3, 4, 6}));
}

TEST_F(GridMouseClickTest, FixedColumnSelectsWholeRowsByClickDragAndCtrl)
{
    Grid->SetOptions(Grid->Options() | ui::goRangeSelect);
    Grid->MouseActions().SetRowSelect(true);
    const rtl::TPoint row2 = Centre(0, 2);
    const rtl::TPoint row5 = Centre(0, 5);
    // Hovering over the fixed column sets the grid's mouse select mode, which the following press
    // uses. The check confirms it is msRow.
    THeadlessBackend::MouseMove(Grid, row2.X, row2.Y);
    EXPECT_EQ(Grid->MouseSelectMode(), grid::TExtStringGrid::msRow);
    Clock.Advance(2000);
    THeadlessBackend::MouseDown(Grid, row2.X, row2.Y);
    // A press in fixed column 0 selects every scrollable column of that row, 1 to 4.
    EXPECT_EQ(Grid->Selection(), (rtl::TRect{1, 2, 4, 2}));
    THeadlessBackend::MouseMove(Grid, row5.X, row5.Y);
    THeadlessBackend::MouseUp(Grid, row5.X, row5.Y);
    EXPECT_EQ(Grid->Selection(), (rtl::TRect{1, 2, 4, 5}));

    // Disjunct rows: Ctrl toggles one row without touching the others.
    Grid->MouseActions().SetDisjunctRowSelect(true);
    Click(0, 3);
    EXPECT_TRUE(Grid->RowSelect(3));
    THeadlessBackend::KeyDown(ui::VK_CONTROL);
    Click(0, 6);
    Click(0, 3);
    THeadlessBackend::KeyUp(ui::VK_CONTROL);
    // Row 3 was selected by the plain click and then toggled off by the second Ctrl-click. Row 6
    // stays selected from the first Ctrl-click.
    EXPECT_FALSE(Grid->RowSelect(3));
    EXPECT_TRUE(Grid->RowSelect(6));
}

TEST_F(GridMouseClickTest, FixedRowSelectsColumnsAndTheCornerSelectsAll)
{
    Grid->SetOptions(Grid->Options() | ui::goRangeSelect);
    Grid->MouseActions().SetColSelect(true);
    Grid->MouseActions().SetAllSelect(true);
    const rtl::TPoint col2 = Centre(2, 0);
    THeadlessBackend::MouseMove(Grid, col2.X, col2.Y);
    ClickAt(col2);
    // A press on the header of column 2 selects that column over all scrollable rows, 1 to 7.
    EXPECT_EQ(Grid->Selection(), (rtl::TRect{2, 1, 2, 7}));
    THeadlessBackend::KeyDown(ui::VK_SHIFT);
    const rtl::TPoint col4 = Centre(4, 0);
    THeadlessBackend::MouseMove(Grid, col4.X, col4.Y);
    ClickAt(col4);
    THeadlessBackend::KeyUp(ui::VK_SHIFT);
    // Shift extends the column selection from column 2 to column 4.
    EXPECT_EQ(Grid->Selection(), (rtl::TRect{2, 1, 4, 7}));
    const rtl::TPoint corner = Centre(0, 0);
    THeadlessBackend::MouseMove(Grid, corner.X, corner.Y);
    ClickAt(corner);
    // The fixed corner cell (0,0) selects every scrollable cell when SetAllSelect is on.
    EXPECT_EQ(Grid->Selection(), (rtl::TRect{1, 1, 4, 7}));
}

// --- editing start ---

TEST_F(GridMouseClickTest, DirectEditOpensTheEditorAtTheFirstClickUnlessTheCellIsReadOnly)
{
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    Click(2, 2);
    // Without direct edit, the first click on an editable cell only makes it current.
    EXPECT_FALSE(Grid->EditorMode());
    Grid->MouseActions().SetDirectEdit(true);
    Click(3, 4);
    EXPECT_TRUE(Grid->EditorMode());
    EXPECT_EQ(Grid->Col(), 3);
    EXPECT_EQ(Grid->Row(), 4);
    Grid->OnCanEditCell = [](TSender, int r, int, bool& can) { can = r != 5; };
    Click(1, 5);
    // A cell refused by OnCanEditCell becomes current but keeps the editor closed, even with
    // direct edit on.
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->Row(), 5);
}

// --- buttons, nodes, sizing ---

TEST_F(GridMouseClickTest, CellButtonClicksOnlyWhenPressedAndReleasedOnIt)
{
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    // A 30x16 button anchored at the top-left of cell (2,3). Its on-screen rectangle is read back
    // with GetCellButtonRect, not computed here.
    Grid->AddButton(2, 3, 30, 16, "Go", grid::haLeft, grid::vaTop);
    std::vector<std::string> log;
    Grid->OnButtonClick = [&](TSender, int c, int r) { log.push_back(At("button", c, r)); };
    const rtl::TRect button = Grid->GetCellButtonRect(2, 3);
    ClickAt({button.Left + 5, button.Top + 5});
    EXPECT_EQ(log, (std::vector<std::string>{"button 2,3"}));
    // Pressed on the button and let go elsewhere: no click.
    Clock.Advance(2000);
    THeadlessBackend::MouseDown(Grid, button.Left + 5, button.Top + 5);
    const rtl::TPoint away = Centre(4, 6);
    THeadlessBackend::MouseUp(Grid, away.X, away.Y);
    // The button fires only when the press and the release both land on it, so the log still holds
    // only the first click.
    EXPECT_EQ(log.size(), 1u);
    // Beside the button the press selects the cell as any click does.
    ClickAt({button.Right + 4, Grid->CellRect(2, 3).Bottom - 3});
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Grid->Row(), 3);
}

TEST_F(GridMouseClickTest, RadioGroupItemUnderThePressIsChosenInAnEditableCell)
{
    // Widened so that all three radio items fit side by side in the cell.
    Grid->SetColWidths(2, 150);
    rtl::TStringList items;
    items.Add("a");
    items.Add("b");
    items.Add("c");
    // The item list is passed by pointer and lives on this test's stack for the whole test.
    Grid->AddRadio(2, 3, 1, -1, &items);
    std::vector<int> chosen;
    Grid->OnRadioClick = [&](TSender, int, int, int i) { chosen.push_back(i); };
    const rtl::TRect cell = Grid->CellRect(2, 3);
    const int y = (cell.Top + cell.Bottom) / 2;
    // Not editable: the press only selects the cell.
    ClickAt({cell.Left + 60, y});
    // The grid has no goEditing yet, so the press at x offset 60 only selects the cell.
    EXPECT_TRUE(chosen.empty());
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    ClickAt({cell.Left + 60, y});
    ClickAt({cell.Left + 5, y});
    // Once the grid is editable, the press at offset 60 lands on item 2 and the one at offset 5 on
    // item 0. Each is reported in press order.
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    int index = -1;
    Grid->GetRadioIdx(2, 3, index);
    EXPECT_EQ(index, 0);
    // Choosing item 0 also writes that item's text "a" into the cell.
    EXPECT_EQ(Grid->Cells(2, 3), "a");
}

TEST_F(GridMouseClickTest, NodeGlyphPressAsksBeforeContractingAndExpanding)
{
    Grid->AddNode(2, 3);
    std::vector<std::string> log;
    bool allow = false;
    Grid->OnBeforeContractNode = [&](TSender, int r, int real, bool& a) {
        log.push_back(At("before contract", r, real));
        a = allow;
    };
    Grid->OnContractNode = [&](TSender, int r, int real) { log.push_back(At("contract", r, real)); };
    Grid->OnBeforeExpandNode = [&](TSender, int r, int real, bool&) { log.push_back(At("before expand", r, real)); };
    Grid->OnExpandNode = [&](TSender, int r, int real) { log.push_back(At("expand", r, real)); };
    const rtl::TRect cell = Grid->CellRect(0, 2);
    // The node glyph is drawn near the left edge of fixed column 0 on row 2. The point is 6 pixels
    // in, at mid-height.
    const rtl::TPoint glyph{cell.Left + 6, (cell.Top + cell.Bottom) / 2};
    ClickAt(glyph);
    // OnBeforeContractNode left its flag false, so the first press is refused: no contract event
    // and all 8 rows remain.
    EXPECT_EQ(Grid->RowCount(), 8);
    allow = true;
    ClickAt(glyph);
    // Contracting this node removes 2 visible rows, 8 to 6. The next press on the same glyph
    // expands it back to 8.
    EXPECT_EQ(Grid->RowCount(), 6);
    ClickAt(glyph);
    EXPECT_EQ(Grid->RowCount(), 8);
    EXPECT_EQ(log, (std::vector<std::string>{"before contract 2,2", "before contract 2,2", "contract 2,2",
                                             "before expand 2,2", "expand 2,2"}));
}

TEST_F(GridMouseClickTest, DoubleClickOnAHeaderEdgeSizesTheColumnToItsTextAndDoesNotSort)
{
    Grid->SetOptions(Grid->Options() | ui::goColSizing);
    Grid->SortSettings().SetShow(true);
    Grid->SetCells(1, 5, "a much longer text than the column shows");
    std::vector<int> ended;
    Grid->OnEndColumnSize = [&](TSender, int c) { ended.push_back(c); };
    const int oldWidth = Grid->ColWidths(1);
    const rtl::TRect header = Grid->CellRect(1, 0);
    // The double click lands 2 pixels right of column 1's header edge, where the grid grabs the
    // edge for sizing.
    DoubleClickAt({header.Right + 2, (header.Top + header.Bottom) / 2});
    // Automatic sizing to the long text in row 5 must widen the column by more than 100 pixels.
    EXPECT_GT(Grid->ColWidths(1), oldWidth + 100);
    EXPECT_EQ(ended, (std::vector<int>{1}));
    EXPECT_EQ(Grid->Cells(1, 1), "b1");
    // Cell (1,1) still holds "b1" and the sort column stays -1, showing that the double click on
    // the edge did not sort.
    EXPECT_EQ(Grid->SortSettings().Column(), -1);
}

TEST_F(GridMouseClickTest, FixedColumnDraggedByItsEdgeTakesTheWidthWhereReleased)
{
    Grid->MouseActions().SetSizeFixedCol(true);
    std::vector<int> ended;
    Grid->OnEndColumnSize = [&](TSender, int c) { ended.push_back(c); };
    // Fixed column 0 starts at x 0, so its width is also the x of its right edge.
    const int edge = Grid->ColWidths(0);
    const int y = Centre(0, 3).Y;
    // The hover puts the pointer on the edge before the press, as a real pointer would.
    THeadlessBackend::MouseMove(Grid, edge - 1, y);
    Clock.Advance(2000);
    THeadlessBackend::MouseDown(Grid, edge - 1, y);
    THeadlessBackend::MouseMove(Grid, edge + 30, y);
    THeadlessBackend::MouseUp(Grid, edge + 30, y);
    // The press is at edge - 1 and the release at edge + 30, a move of 31. The new width equals
    // the release x, edge + 30, not the old width plus the move.
    EXPECT_EQ(Grid->ColWidths(0), edge + 30);
    EXPECT_EQ(ended, (std::vector<int>{0}));
    // Without the option the edge is not grabbed.
    Grid->MouseActions().SetSizeFixedCol(false);
    const int now = Grid->ColWidths(0);
    THeadlessBackend::MouseMove(Grid, now - 1, y);
    ClickAt({now - 1, y});
    // With the option off, the same press near the edge is an ordinary click and the width does
    // not change.
    EXPECT_EQ(Grid->ColWidths(0), now);
}

TEST_F(GridMouseClickTest, ColumnSizingEndsWithOneEventAndIsCancelledWhenLetGoBeyondTheGrid)
{
    Grid->SetOptions(Grid->Options() | ui::goColSizing);
    std::vector<int> ended;
    Grid->OnEndColumnSize = [&](TSender, int c) { ended.push_back(c); };
    const int width = Grid->ColWidths(2);
    const rtl::TRect header = Grid->CellRect(2, 0);
    const int y = (header.Top + header.Bottom) / 2;
    auto drag = [&](int toX) {
        Clock.Advance(2000);
        // Each drag presses 1 pixel inside the right edge of column 2's header.
        THeadlessBackend::MouseDown(Grid, header.Right - 1, y);
        THeadlessBackend::MouseMove(Grid, toX, y);
        THeadlessBackend::MouseUp(Grid, toX, y);
    };
    drag(header.Right + 20);
    // The press is at header.Right - 1 and the release at header.Right + 20, a move of 21 pixels,
    // so the width grows by 21.
    EXPECT_EQ(Grid->ColWidths(2), width + 21);
    EXPECT_EQ(ended, (std::vector<int>{2}));
    // Releasing beyond the grid's own width cancels the sizing. The width stays at its last value,
    // width + 21, and no second OnEndColumnSize is fired.
    drag(Grid->Width() + 10);
    EXPECT_EQ(Grid->ColWidths(2), width + 21);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(Grid->GridState(), ui::gsNormal);
}

TEST_F(GridMouseClickTest, SortingByAHeaderClickStillWorksAndAnEdgeClickDoesNotSort)
{
    Grid->SetOptions(Grid->Options() | ui::goColSizing);
    Grid->SortSettings().SetShow(true);
    // Column 2 then holds "z", c2, c3, ..., c7 in rows 1 to 7.
    Grid->SetCells(2, 1, "z");
    const rtl::TRect header = Grid->CellRect(2, 0);
    // The point is 2 pixels inside the left edge of the header. With goColSizing this is the
    // sizing zone of the edge to the left, so the click must not sort.
    ClickAt({header.Left + 2, (header.Top + header.Bottom) / 2});
    EXPECT_EQ(Grid->Cells(2, 1), "z");
    Click(2, 0);
    // A click in the middle of the header sorts ascending: c2..c7 move up to rows 1..6 and "z"
    // ends in row 7.
    EXPECT_EQ(Grid->Cells(2, 1), "c2");
    EXPECT_EQ(Grid->Cells(2, 7), "z");
}

// A clicked check box (its state kept beside the cell text) undone and redone: the redo
// checks the box again through the check-box setter, so the cell keeps its text and is
// painted exactly as it was right after the click, with no check text beside the box.
TEST_F(GridMouseClickTest, ARedoneCheckBoxClickIsCheckedAgainAndLeavesTheCellText)
{
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    // The undo manager has no owner and is detached again at the end, before it goes out of scope.
    grid::TExtGridUndoRedo undo(nullptr);
    Grid->SetUndoRedo(&undo);
    Grid->AddCheckBox(2, 3, false, false);
    // Paints any pending updates first and then collects the cell's pixels row by row, so two
    // snapshots can be compared exactly.
    const auto cellPixels = [&] {
        Form->PaintPending();
        const rtl::TRect cell = Grid->CellRect(2, 3);
        std::vector<std::int32_t> pixels;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x) pixels.push_back(THeadlessBackend::Pixel(Grid, x, y));
        return pixels;
    };
    Click(2, 3);
    ASSERT_TRUE(Grid->IsChecked(2, 3));
    const std::vector<std::int32_t> checked = cellPixels();
    undo.Undo();
    EXPECT_FALSE(Grid->IsChecked(2, 3));
    EXPECT_EQ(Grid->Cells(2, 3), "c3");
    // After undo the box is unchecked and the cell must paint differently, which shows that the
    // snapshots can tell the two states apart.
    EXPECT_NE(cellPixels(), checked);
    undo.Redo();
    EXPECT_TRUE(Grid->IsChecked(2, 3));
    EXPECT_EQ(Grid->Cells(2, 3), "c3");
    // After redo the cell must paint exactly as right after the click. Any extra text drawn beside
    // the box would change the pixels.
    EXPECT_EQ(cellPixels(), checked);
    Grid->SetUndoRedo(nullptr);
}

TEST_F(GridMouseClickTest, TouchScrollingDragsTheRowsAndATapTogglesACheckBoxOnce)
{
    Grid->SetRowCount(40);
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    // With touch scrolling a drag scrolls the rows instead of selecting, while a tap still acts
    // like a click.
    Grid->MouseActions().SetTouchScroll(true);
    Grid->AddCheckBox(2, 3, false, false);
    int clicks = 0;
    Grid->OnCheckBoxClick = [&](TSender, int, int, bool) { ++clicks; };
    ClickAt(Centre(2, 3));
    EXPECT_TRUE(Grid->IsChecked(2, 3));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Grid->Row(), 3);
    // A drag upwards by three rows scrolls three rows and selects nothing.
    const rtl::TPoint from = Centre(1, 6);
    const int h = Grid->DefaultRowHeight();
    Clock.Advance(2000);
    THeadlessBackend::MouseDown(Grid, from.X, from.Y);
    // The drag goes up 3 row heights plus 2 pixels. That is just over three rows, so exactly three
    // rows scroll and TopRow goes from 1 to 4.
    THeadlessBackend::MouseMove(Grid, from.X, from.Y - 3 * h - 2);
    THeadlessBackend::MouseUp(Grid, from.X, from.Y - 3 * h - 2);
    EXPECT_EQ(Grid->TopRow(), 4);
    EXPECT_EQ(Grid->Row(), 3);
    // Neither the current row nor the check box changes during the drag: still row 3, still one
    // check-box click.
    EXPECT_EQ(clicks, 1);
}

// --- anchors and links ---

TEST_F(GridMouseClickTest, LinksOpenThroughTheDesktopOpenerAndCellReferencesJump)
{
    std::vector<std::string> opened;
    ui::SetDesktopOpener([&](const std::string& link) {
        opened.push_back(link);
        return true;
    });
    Grid->SetRowCount(40);
    Grid->SetColWidths(2, 200);
    struct Case {
        std::string Href;
        bool Opened;
    };
    // Only the https, mailto and file links reach the desktop opener, and the href is passed
    // exactly as written, spaces and semicolons included. The javascript, shell-style and ftp
    // hrefs are never handed to it.
    const Case cases[] = {{"https://example.org/a b;rm -rf ~", true},
                          {"mailto:x@example.org", true},
                          {"file:///tmp/x.csv", true},
                          {"javascript:alert(1)", false},
                          {"$(touch /tmp/pwned)", false},
                          {"ftp://example.org", false}};
    for (const Case& k : cases) {
        opened.clear();
        Grid->SetCells(2, 3, "<a href=\"" + k.Href + "\">go</a>");
        const rtl::TRect cell = Grid->CellRect(2, 3);
        // The press lands on the link text "go", 6 pixels in and 8 down from the cell's top-left.
        ClickAt({cell.Left + 6, cell.Top + 8});
        EXPECT_EQ(opened, k.Opened ? std::vector<std::string>{k.Href} : std::vector<std::string>{}) << k.Href;
        // A press on a link neither selects the cell nor starts editing.
        EXPECT_EQ(Grid->Row(), 1) << k.Href;
    }
    Grid->SetCells(2, 3, "<a href=\"cell://r30c3\">jump</a>");
    const rtl::TRect cell = Grid->CellRect(2, 3);
    ClickAt({cell.Left + 6, cell.Top + 8});
    EXPECT_EQ(Grid->Row(), 30);
    EXPECT_EQ(Grid->Col(), 3);
    // Row 30 is shown by scrolling, so the top row ends somewhere between 20 and 30, not at 30
    // itself.
    EXPECT_GT(Grid->TopRow(), 20);
    EXPECT_LT(Grid->TopRow(), 30);
    EXPECT_TRUE(opened.empty());
}

TEST_F(GridMouseClickTest, AnchorClickHandlerCanKeepTheLinkFromOpening)
{
    std::vector<std::string> opened;
    ui::SetDesktopOpener([&](const std::string& link) {
        opened.push_back(link);
        return true;
    });
    std::string seen;
    Grid->OnAnchorClick = [&](TSender, int, int, const std::string& a, bool& autoHandle) {
        seen = a;
        // Setting autoHandle to false keeps the grid from opening the link after the handler has
        // seen it.
        autoHandle = false;
    };
    Grid->SetCells(2, 3, "<a href=\"http://example.org\">go</a>");
    const rtl::TRect cell = Grid->CellRect(2, 3);
    ClickAt({cell.Left + 6, cell.Top + 8});
    EXPECT_EQ(seen, "http://example.org");
    EXPECT_TRUE(opened.empty());
    // An unparseable cell reference does nothing.
    Grid->OnAnchorClick = nullptr;
    // An unparseable cell reference neither moves the current row nor reaches the opener.
    Grid->SetCells(2, 3, "<a href=\"CELL://X\">go</a>");
    ClickAt({cell.Left + 6, cell.Top + 8});
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(GridMouseClickTest, CheckControlInCellTextTogglesOnlyInAnEditableCell)
{
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    Grid->SetColWidths(2, 120);
    // A check control inside the cell text: its state is the VALUE attribute, so a toggle rewrites
    // the cell text.
    Grid->SetCells(2, 3, "<CONTROL TYPE=\"CHECK\" ID=\"c1\" VALUE=\"FALSE\" WIDTH=\"20\">");
    std::vector<std::string> log;
    Grid->OnControlClick = [&](TSender, int, int, const std::string& id, const std::string& type,
                               const std::string& v) { log.push_back(id + " " + type + " " + v); };
    const rtl::TRect cell = Grid->CellRect(2, 3);
    ClickAt({cell.Left + 8, cell.Top + 8});
    EXPECT_NE(Grid->Cells(2, 3).find("VALUE=\"TRUE\""), std::string::npos) << Grid->Cells(2, 3);
    // OnControlClick reports the value from before the toggle, "FALSE", while the cell text
    // already says TRUE.
    EXPECT_EQ(log, (std::vector<std::string>{"c1 CHECK FALSE"}));
    // Read-only: the press goes to OnAnchorClick and the value stays.
    Grid->OnCanEditCell = [](TSender, int, int, bool& can) { can = false; };
    bool anchor = false;
    Grid->OnAnchorClick = [&](TSender, int, int, const std::string&, bool&) { anchor = true; };
    ClickAt({cell.Left + 8, cell.Top + 8});
    EXPECT_TRUE(anchor);
    EXPECT_NE(Grid->Cells(2, 3).find("VALUE=\"TRUE\""), std::string::npos);
    EXPECT_EQ(log.size(), 1u);
}

// --- focus ---

TEST_F(GridMouseClickTest, AlwaysEditOpensTheEditorWhenTheFocusComesToAnEditableCell)
{
    // Owned by the form and placed at x 430, just right of the grid's 420-pixel width, so clicking
    // it takes the focus away from the grid.
    auto* other = new ui::TEdit(Form);
    other->SetParent(Form);
    other->SetBounds(430, 10, 60, 22);
    Grid->SetOptions(Grid->Options() | ui::goEditing | ui::goTabs);
    Grid->Navigation().SetAlwaysEdit(true);
    auto editorShown = [&] { return Grid->NormalEdit() != nullptr && Grid->NormalEdit()->Visible(); };
    struct Case {
        bool ReadOnly;
        bool Opens;
    };
    // One pass with an editable cell and one with a read-only cell, each starting from the focus
    // on the other edit.
    for (const Case k : {Case{false, true}, Case{true, false}}) {
        // The handler captures k by reference, but it is called only during the same pass, while k
        // is still alive.
        Grid->OnCanEditCell = [&](TSender, int, int, bool& can) { can = !k.ReadOnly; };
        Clock.Advance(2000);
        THeadlessBackend::Click(other, 5, 5);
        ASSERT_TRUE(other->Focused());
        EXPECT_FALSE(editorShown());
        // Tab moves the focus from the edit to the grid. AlwaysEdit then opens the editor only if
        // OnCanEditCell allows it.
        THeadlessBackend::PressKey(ui::VK_TAB);
        // Focus may be on the grid itself or on its open in-place editor, so either one counts as
        // having arrived.
        EXPECT_TRUE(Grid->Focused() || editorShown()) << k.ReadOnly;
        EXPECT_EQ(editorShown(), k.Opens) << k.ReadOnly;
    }
}

}  // namespace
