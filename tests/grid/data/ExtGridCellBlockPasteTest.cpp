// Cell blocks of the grid's own format pasted with Ctrl+V and dropped with a mouse drag from another grid on the same form: what the target grid holds afterwards, cell by cell, and the paste's undo step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/data/ExtGridClipboard.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/GridOnFormTest.h"

namespace {

using grid::TExtStringGrid;
using Table = std::vector<std::vector<std::string>>;

// A cell as a user sees it: its text, a check box and a comment.
std::string Describe(TExtStringGrid& g, int c, int r)
{
    std::string s = g.Cells(c, r);
    if (g.HasDataCheckBox(c, r)) s += " [data box]";
    else if (g.HasCheckBox(c, r)) s += " [box]";
    std::string comment;
    if (g.IsComment(c, r, comment)) s += " {" + comment + "}";
    return s;
}

// A cell with its whole look: its text, check box with its state, comment and colour.
std::string DescribeLook(TExtStringGrid& g, int c, int r)
{
    std::string s = Describe(g, c, r);
    if (g.HasCheckBox(c, r)) s += g.IsChecked(c, r) ? "+" : "-";
    return s + " #" + std::to_string(g.Colors(c, r));
}

Table Snapshot(TExtStringGrid& g, std::string (*Cell)(TExtStringGrid&, int, int) = Describe)
{
    Table t(static_cast<std::size_t>(g.RowCount()));
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) t[static_cast<std::size_t>(r)].push_back(Cell(g, c, r));
    return t;
}

Table Looks(TExtStringGrid& g) { return Snapshot(g, DescribeLook); }

// One line per row, the cells separated by "|", so that a difference names its row.
std::vector<std::string> Lines(const Table& t)
{
    std::vector<std::string> out;
    for (const auto& row : t) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) line += (c > 0 ? "|" : "") + row[c];
        out.push_back(line);
    }
    return out;
}

// T with Block written over it from (Col, Row).
Table Put(Table t, int Col, int Row, const Table& Block)
{
    for (std::size_t r = 0; r < Block.size(); ++r)
        for (std::size_t c = 0; c < Block[r].size(); ++c) t.at(Row + r).at(Col + c) = Block[r][c];
    return t;
}

// T grown to Cols × Rows with empty cells.
Table Grown(Table t, int Cols, int Rows)
{
    t.resize(static_cast<std::size_t>(Rows));
    for (auto& row : t) row.resize(static_cast<std::size_t>(Cols));
    return t;
}

const Table kABC = {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}};

// The target (the fixture's grid, 7 × 7 with one fixed row and column, every cell named
// tCR) and a source grid beside it on a 900 pixel wide form; both take the grid's own cell
// format and the clipboard keys.
class CellBlockPaste : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        MakeGridOnForm(true, 900);
        Grid->SetBounds(0, 0, 470, 300);
        Grid->SetColCount(7);
        Grid->SetRowCount(7);
        Grid->SetFixedCols(1);
        Grid->SetFixedRows(1);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) Grid->SetCells(c, r, "t" + std::to_string(c) + std::to_string(r));
        Source = new TExtStringGrid(Form);
        Source->SetParent(Form);
        Source->SetBounds(480, 0, 400, 300);
        Source->SetOptions(Source->Options() | ui::goRangeSelect);
        for (TExtStringGrid* g : {Grid, Source}) {
            g->Navigation().SetAllowFmtClipboard(true);
            g->Navigation().SetAllowClipboardShortCuts(true);
        }
        Form->Show();
        ui::Clipboard().Clear();
    }
    void TearDown() override
    {
        ui::SetKeyDown(ui::VK_LBUTTON, false);
        ui::SetKeyDown(ui::VK_CONTROL, false);
        GridOnFormTest::TearDown();
    }

    // The source: Cols × Rows with Fixed fixed rows and columns; its normal cells hold Data
    // row by row from the first normal cell, its fixed cells the headers Hc and Hr.
    void MakeSource(int Cols, int Rows, int Fixed, const Table& Data)
    {
        Source->SetColCount(Cols);
        Source->SetRowCount(Rows);
        Source->SetFixedCols(Fixed);
        Source->SetFixedRows(Fixed);
        for (int c = 0; c < Cols; ++c)
            for (int r = 0; r < Fixed; ++r) Source->SetCells(c, r, "H" + std::to_string(c));
        for (int r = Fixed; r < Rows; ++r)
            for (int c = 0; c < Fixed; ++c) Source->SetCells(c, r, "H" + std::to_string(r));
        for (std::size_t r = 0; r < Data.size(); ++r)
            for (std::size_t c = 0; c < Data[r].size(); ++c)
                Source->SetCells(Fixed + static_cast<int>(c), Fixed + static_cast<int>(r), Data[r][c]);
    }
    static rtl::TPoint Centre(TExtStringGrid* g, int c, int r)
    {
        const rtl::TRect cell = g->CellRect(c, r);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    static void ClickCell(TExtStringGrid* g, int c, int r)
    {
        const rtl::TPoint p = Centre(g, c, r);
        ui::THeadlessBackend::Click(g, p.X, p.Y);
    }
    static void Press(int vk, ui::TShiftState shift = 0) { ui::THeadlessBackend::PressKey(vk, shift); }
    // Clicks the source and copies all its normal cells with Ctrl+A, Ctrl+C.
    void CopyAllOfSource()
    {
        ClickCell(Source, Source->FixedCols(), Source->FixedRows());
        Press('A', ui::ssCtrl);
        Press('C', ui::ssCtrl);
        ASSERT_TRUE(ui::Clipboard().HasFormat(grid::CF_GRIDCELLS()));
    }
    // Clicks the target's cell (C, R) and pastes with Ctrl+V.
    void PasteAt(int c, int r)
    {
        ClickCell(Grid, c, r);
        ASSERT_EQ(Grid->Selection(), rtl::Rect(c, r, c, r));
        Press('V', ui::ssCtrl);
    }
    // Drags the source's selection with the mouse from its cell (SC, SR) onto the target's
    // cell (TC, TR), holding Ctrl (a copy) or not (a move). The press inside the selection
    // starts the drag once the pointer has moved away from it.
    void DragOnto(int SC, int SR, int TC, int TR, bool Ctrl) { Drag(Source, SC, SR, Grid, TC, TR, Ctrl); }
    // The same drag from the grid From onto the grid To (the same grid or another one).
    void Drag(TExtStringGrid* From, int SC, int SR, TExtStringGrid* To, int TC, int TR, bool Ctrl)
    {
        From->DragDropSettings().SetOleDropSource(true);
        To->DragDropSettings().SetOleDropTarget(true);
        const rtl::TPoint press = Centre(From, SC, SR);
        const rtl::TPoint at = Centre(To, TC, TR);
        std::vector<std::function<void()>> steps = {[&] { ui::THeadlessBackend::MouseMove(To, at.X - 2, at.Y); },
                                                    [&] { ui::THeadlessBackend::MouseMove(To, at.X, at.Y); },
                                                    [&] { ui::THeadlessBackend::MouseUp(To, at.X, at.Y); }};
        if (Ctrl) steps.insert(steps.begin(), [] { ui::THeadlessBackend::KeyDown(ui::VK_CONTROL); });
        std::size_t next = 0;
        App->OnIdle = [&](rtl::TObject*, bool& done) {
            done = false;
            if (next < steps.size()) steps[next++]();
        };
        ui::THeadlessBackend::MouseDown(From, press.X, press.Y);
        ui::THeadlessBackend::MouseMove(From, press.X + 8, press.Y);
        App->OnIdle = nullptr;
        if (Ctrl) ui::THeadlessBackend::KeyUp(ui::VK_CONTROL);
        EXPECT_EQ(next, steps.size()) << "the drag ended before the drop";
    }

    // An undo component of the grid, owned by the form.
    grid::TExtGridUndoRedo* UndoOf(TExtStringGrid* g)
    {
        auto* undo = new grid::TExtGridUndoRedo(Form);
        g->SetUndoRedo(undo);
        return undo;
    }
    // Selects the grid's cells (C, R) and (C + 1, R) with a click and Shift+Right (a click on
    // the current cell of an editing grid would open its editor: the cursor leaves it first).
    static void SelectPair(TExtStringGrid* g, int c, int r)
    {
        if (g->Col() == c && g->Row() == r) ClickCell(g, c, r + 1);
        ClickCell(g, c, r);
        Press(ui::VK_RIGHT, ui::ssShift);
        ASSERT_EQ(g->Selection(), rtl::Rect(c, r, c + 1, r));
    }
    static void UseBlocks(std::initializer_list<TExtStringGrid*> Grids, bool Blocks)
    {
        for (TExtStringGrid* g : Grids) g->Navigation().SetAllowFmtClipboard(Blocks);
    }

    TExtStringGrid* Source = nullptr;
};

// A block copied from a whole grid (or from all the normal cells of a grid whose fixed cells
// are not saved) is pasted at the current cell like any other block: the target keeps its
// size, its headers and its other cells.
struct WholeBlockCase {
    const char* Name;
    int SourceFixed;
    bool SaveFixedCells;
};

class WholeGridBlockPaste : public CellBlockPaste, public ::testing::WithParamInterface<WholeBlockCase> {};

TEST_P(WholeGridBlockPaste, PastedWithCtrlVOnlyPlacesItsCells)
{
    const WholeBlockCase& k = GetParam();
    MakeSource(3 + k.SourceFixed, 3 + k.SourceFixed, k.SourceFixed, kABC);
    Source->SetSaveFixedCells(k.SaveFixedCells);
    const Table before = Snapshot(*Grid);
    CopyAllOfSource();
    PasteAt(2, 2);
    EXPECT_EQ(Grid->ColCount(), 7);
    EXPECT_EQ(Grid->RowCount(), 7);
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(Put(before, 2, 2, kABC)));
}

INSTANTIATE_TEST_SUITE_P(Sources, WholeGridBlockPaste,
                         ::testing::Values(WholeBlockCase{"GridWithoutFixedCells", 0, true},
                                           WholeBlockCase{"FixedCellsNotSaved", 1, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CellBlockPaste, WholeDataBlockCtrlDraggedOntoAnotherGridOnlyPlacesItsCells)
{
    MakeSource(4, 4, 1, kABC);
    Source->SetSaveFixedCells(false);
    const Table source = Snapshot(*Source);
    const Table before = Snapshot(*Grid);
    ClickCell(Source, 1, 1);
    Press('A', ui::ssCtrl);
    ASSERT_EQ(Source->Selection(), rtl::Rect(1, 1, 3, 3));
    DragOnto(2, 2, 3, 2, true);
    EXPECT_EQ(Grid->ColCount(), 7);
    EXPECT_EQ(Grid->RowCount(), 7);
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(Put(before, 3, 2, kABC)));
    EXPECT_EQ(Lines(Snapshot(*Source)), Lines(source));
}

TEST_F(CellBlockPaste, PastedBlockIsOneUndoStep)
{
    grid::TExtGridUndoRedo undo(nullptr);
    Grid->SetUndoRedo(&undo);
    Grid->SetCells(2, 2, "p");
    Grid->SetCells(3, 2, "q");
    Grid->SetCells(2, 3, "r");
    Grid->SetCells(3, 3, "s");
    const Table before = Snapshot(*Grid);
    MakeSource(5, 5, 1, {{"w", "x", "-"}, {"y", "z", "-"}});
    ClickCell(Source, 1, 1);
    Press(ui::VK_RIGHT, ui::ssShift);
    Press(ui::VK_DOWN, ui::ssShift);
    ASSERT_EQ(Source->Selection(), rtl::Rect(1, 1, 2, 2));
    Press('C', ui::ssCtrl);
    PasteAt(2, 2);
    ASSERT_EQ(Lines(Snapshot(*Grid)), Lines(Put(before, 2, 2, {{"w", "x"}, {"y", "z"}})));
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(before));
    EXPECT_FALSE(undo.CanUndo());
    Grid->SetUndoRedo(nullptr);
}

// With growth off, the block's cells beyond the last row and column are left out, as a
// pasted text's fields are: the grid grown later shows empty cells there, not the cut-off
// cells with their check box and comment.
TEST_F(CellBlockPaste, BlockPastedPastTheEdgeWithoutGrowthLeavesOutWhatFallsOutside)
{
    Grid->Navigation().SetAllowClipboardRowGrow(false);
    Grid->Navigation().SetAllowClipboardColGrow(false);
    MakeSource(4, 4, 1, {{"a", "b", "Y"}, {"d", "e", "f"}, {"c13", "h", "i"}});
    Source->AddCheckBox(3, 1, true, true);
    Source->AddComment(1, 3, "note");
    ASSERT_EQ(Describe(*Source, 3, 1), "Y [data box]");
    ASSERT_EQ(Describe(*Source, 1, 3), "c13 {note}");
    const Table before = Snapshot(*Grid);
    CopyAllOfSource();
    PasteAt(5, 5);
    const Table pasted = Put(before, 5, 5, {{"a", "b"}, {"d", "e"}});
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(pasted));
    Grid->SetColCount(8);
    Grid->SetRowCount(8);
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(Grown(pasted, 8, 8)));
}

// A move that could place only part of the block is answered as a copy: the source keeps
// the cells that fell outside the target.
TEST_F(CellBlockPaste, BlockMovedPartlyPastTheEdgeStaysInItsSource)
{
    MakeSource(4, 4, 1, kABC);
    const Table source = Snapshot(*Source);
    const Table before = Snapshot(*Grid);
    ClickCell(Source, 1, 1);
    Press('A', ui::ssCtrl);
    DragOnto(2, 2, 5, 5, false);
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(Put(before, 5, 5, {{"a", "b"}, {"d", "e"}})));
    EXPECT_EQ(Lines(Snapshot(*Source)), Lines(source));
}

// ===== cells the user may not edit

struct ProtectionCase {
    const char* Name;
    std::function<void(TExtStringGrid&)> Protect;
};

struct PasteWayCase {
    const char* Name;
    bool Blocks;
    bool Drag;
};

class ProtectedCellPaste : public CellBlockPaste,
                           public ::testing::WithParamInterface<std::tuple<ProtectionCase, PasteWayCase>> {};

// A read-only cell, or one OnCanEditCell refuses, keeps its text under a pasted or dropped
// block of the grid's own format as under pasted text; Undo and Redo leave it alone too.
TEST_P(ProtectedCellPaste, KeepsItsTextThroughPasteUndoAndRedo)
{
    const auto& [protection, way] = GetParam();
    grid::TExtGridUndoRedo* undo = UndoOf(Grid);
    protection.Protect(*Grid);
    UseBlocks({Grid, Source}, way.Blocks);
    MakeSource(4, 4, 1, {{"a", "b", "c"}});
    const Table before = Snapshot(*Grid);
    SelectPair(Source, 1, 1);
    if (way.Drag) {
        DragOnto(2, 1, 2, 2, true);
    } else {
        Press('C', ui::ssCtrl);
        PasteAt(2, 2);
    }
    const Table pasted = Put(before, 2, 2, {{"a"}});
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(pasted));
    undo->Undo();
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(before));
    undo->Redo();
    EXPECT_EQ(Lines(Snapshot(*Grid)), Lines(pasted));
}

const ProtectionCase kProtections[] = {
    {"ReadOnly", [](TExtStringGrid& g) { g.SetCellReadOnly(3, 2, true); }},
    {"CanEditCellRefuses",
     [](TExtStringGrid& g) {
         g.OnCanEditCell = [](grid::TSender, int r, int c, bool& can) { can = !(c == 3 && r == 2); };
     }},
};

const PasteWayCase kPasteWays[] = {
    {"BlockCtrlV", true, false},
    {"BlockCtrlDrag", true, true},
    {"TextCtrlV", false, false},
    {"TextCtrlDrag", false, true},
};

INSTANTIATE_TEST_SUITE_P(Ways, ProtectedCellPaste,
                         ::testing::Combine(::testing::ValuesIn(kProtections), ::testing::ValuesIn(kPasteWays)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

// ===== undo of a block: the target's whole cells

class BlockUndoLooks : public CellBlockPaste, public ::testing::WithParamInterface<bool> {};

// Undo of a pasted or dropped block gives every target cell back as it was (its comment,
// colour and check box too, and takes away the block's); Redo places the block again. A
// block cell bringing a colour and no graphic leaves the target's check box in place.
TEST_P(BlockUndoLooks, UndoGivesTheTargetBackWholeAndRedoTheBlock)
{
    grid::TExtGridUndoRedo* undo = UndoOf(Grid);
    Grid->AddComment(2, 2, "own");
    Grid->SetColors(2, 2, gfx::clRed);
    Grid->AddCheckBox(3, 3, false, false);
    MakeSource(4, 4, 1, {{"a", "b"}, {"d", "e"}});
    Source->AddCheckBox(1, 1, true, false);
    Source->SetColors(1, 1, gfx::clLime);
    Source->AddComment(2, 1, "src");
    Source->SetColors(2, 2, gfx::clYellow);
    const Table before = Looks(*Grid);
    ClickCell(Source, 1, 1);
    Press(ui::VK_RIGHT, ui::ssShift);
    Press(ui::VK_DOWN, ui::ssShift);
    ASSERT_EQ(Source->Selection(), rtl::Rect(1, 1, 2, 2));
    if (GetParam()) {
        DragOnto(2, 2, 2, 2, true);
    } else {
        Press('C', ui::ssCtrl);
        PasteAt(2, 2);
    }
    ASSERT_EQ(DescribeLook(*Grid, 2, 2), "a [box]+ #" + std::to_string(gfx::clLime));
    ASSERT_EQ(DescribeLook(*Grid, 3, 3), "e [box]- #" + std::to_string(gfx::clYellow));
    const Table pasted = Looks(*Grid);
    undo->Undo();
    EXPECT_EQ(Lines(Looks(*Grid)), Lines(before));
    undo->Redo();
    EXPECT_EQ(Lines(Looks(*Grid)), Lines(pasted));
    undo->Undo();
    EXPECT_EQ(Lines(Looks(*Grid)), Lines(before));
}

INSTANTIATE_TEST_SUITE_P(Ways, BlockUndoLooks, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "CtrlDrag" : "CtrlV"); });

// ===== a move and its undo

struct MoveCase {
    const char* Name;
    bool SameGrid;
    bool Blocks;
    int TargetCol;
    int TargetRow;
};

class MoveUndo : public CellBlockPaste, public ::testing::WithParamInterface<MoveCase> {};

// A move is taken back at both ends. Within one grid it is one step: one Undo puts the cells
// back where they came from (their colour too) and gives the target its cells back; a block
// moved onto part of itself keeps what landed there. Onto
// another grid each grid's own Undo gives back its own cells, as two documents each undo
// what happened to them. Redo moves the cells again.
TEST_P(MoveUndo, UndoPutsTheMovedCellsBackAndRedoMovesThemAgain)
{
    const MoveCase& k = GetParam();
    TExtStringGrid* from = k.SameGrid ? Grid : Source;
    if (!k.SameGrid) MakeSource(4, 4, 1, {{"a", "b"}});
    UseBlocks({Grid, Source}, k.Blocks);
    // A press in the selection of an editing grid places the cursor rather than dragging: the
    // grid dragged within takes the drop by AllowClipboardAlways instead.
    if (k.SameGrid) {
        Grid->SetOptions(Grid->Options() & ~ui::goEditing);
        Grid->Navigation().SetAllowClipboardAlways(true);
    }
    from->SetOptions(from->Options() | ui::goRangeSelect);
    from->SetColors(1, 1, gfx::clLime);
    grid::TExtGridUndoRedo* targetUndo = UndoOf(Grid);
    grid::TExtGridUndoRedo* sourceUndo = k.SameGrid ? targetUndo : UndoOf(Source);
    const Table sourceBefore = Looks(*from);
    const Table targetBefore = Looks(*Grid);
    const std::string moved = from->Cells(1, 1) + "|" + from->Cells(2, 1);
    SelectPair(from, 1, 1);
    Drag(from, 2, 1, Grid, k.TargetCol, k.TargetRow, false);
    ASSERT_EQ(Grid->Cells(k.TargetCol, k.TargetRow) + "|" + Grid->Cells(k.TargetCol + 1, k.TargetRow), moved);
    ASSERT_EQ(from->Cells(1, 1), "");
    const Table sourceMoved = Looks(*from);
    const Table targetMoved = Looks(*Grid);

    targetUndo->Undo();
    if (!k.SameGrid) sourceUndo->Undo();
    EXPECT_EQ(Lines(Looks(*from)), Lines(sourceBefore));
    EXPECT_EQ(Lines(Looks(*Grid)), Lines(targetBefore));
    EXPECT_FALSE(targetUndo->CanUndo());
    EXPECT_FALSE(sourceUndo->CanUndo());

    targetUndo->Redo();
    if (!k.SameGrid) sourceUndo->Redo();
    EXPECT_EQ(Lines(Looks(*from)), Lines(sourceMoved));
    EXPECT_EQ(Lines(Looks(*Grid)), Lines(targetMoved));
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveUndo,
                         ::testing::Values(MoveCase{"BlockWithinTheGrid", true, true, 4, 4},
                                           MoveCase{"TextWithinTheGrid", true, false, 4, 4},
                                           MoveCase{"BlockOneColumnRightOntoItself", true, true, 2, 1},
                                           MoveCase{"TextOneColumnRightOntoItself", true, false, 2, 1},
                                           MoveCase{"BlockOntoAnotherGrid", false, true, 4, 4},
                                           MoveCase{"TextOntoAnotherGrid", false, false, 4, 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
