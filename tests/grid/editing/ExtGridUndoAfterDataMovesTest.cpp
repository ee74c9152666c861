// Undo and redo after the data under the record moved: columns moved, swapped, inserted,
// removed, hidden or shown, files loaded, cells cleared or swapped, rows appended or pasted in.
// A step writes only the record and field it changed, or nothing where the grid cannot follow
// the data; driven by real keys and clicks where the user reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"
#include "tests/grid/editing/UndoFiveRecordsFixture.h"
#include "tests/support/TempDir.h"

namespace {

// MoveColumn is the platform grid's own, reached as its callers reach it.
class TMovingGrid : public grid::TExtStringGrid {
public:
    using TExtStringGrid::MoveColumn;
    using TExtStringGrid::TExtStringGrid;
};

class UndoDataMovesTest : public gridtest::UndoFiveRecordsTest {
public:
    void MoveColumn(int from, int to) { static_cast<TMovingGrid*>(Grid)->MoveColumn(from, to); }
    // Drags the header of column from onto column to with the mouse.
    void DragHeader(int from, int to)
    {
        Grid->SetOptions(Grid->Options() | ui::goColMoving);
        const rtl::TRect a = Grid->CellRect(from, 0);
        const rtl::TRect b = Grid->CellRect(to, 0);
        const int y = (a.Top + a.Bottom) / 2;
        ui::THeadlessBackend::MouseDown(Grid, (a.Left + a.Right) / 2, y);
        for (int x : {(b.Left + b.Right) / 2, (b.Left + b.Right) / 2 + 1}) ui::THeadlessBackend::MouseMove(Grid, x, y);
        ui::THeadlessBackend::MouseUp(Grid, (b.Left + b.Right) / 2 + 1, y);
    }
};

// Once the record's cells hold other data, Undo and Redo write nothing; the next change
// starts the record anew and is undone alone.
void ExpectTheRecordEnded(UndoDataMovesTest& t)
{
    const std::string moved = t.Table();
    t.Undo->Undo();
    EXPECT_EQ(t.Table(), moved);
    t.Undo->Undo();
    EXPECT_EQ(t.Table(), moved);
    t.Undo->Redo();
    EXPECT_EQ(t.Table(), moved);
    t.Undo->Redo();
    EXPECT_EQ(t.Table(), moved);

    t.Edit(1, 1, "plum");
    ASSERT_NE(t.Table(), moved);
    t.Undo->Undo();
    EXPECT_EQ(t.Table(), moved);
}

// ===== columns that change places after a change

struct ColumnChangeCase {
    const char* Name;
    std::function<void(UndoDataMovesTest&)> Change;
    std::function<void(UndoDataMovesTest&)> MoveColumns;
};

class UndoAfterColumnChangeTest : public UndoDataMovesTest, public ::testing::WithParamInterface<ColumnChangeCase> {};

TEST_P(UndoAfterColumnChangeTest, UndoNeverWritesIntoAnotherField)
{
    GetParam().Change(*this);
    ASSERT_TRUE(Undo->CanUndo());
    const std::string before = Table();
    GetParam().MoveColumns(*this);
    ASSERT_NE(Table(), before);
    ExpectTheRecordEnded(*this);
}

void TypeFigsValue(UndoDataMovesTest& t) { t.Edit(2, 2, "99"); }

const ColumnChangeCase kColumnChangeCases[] = {
    {"HeaderDragMovesTheValueAfterTheCode", TypeFigsValue, [](UndoDataMovesTest& t) { t.DragHeader(2, 3); }},
    {"MoveColumnCall", TypeFigsValue, [](UndoDataMovesTest& t) { t.MoveColumn(2, 3); }},
    {"SwapColumnsCall", TypeFigsValue, [](UndoDataMovesTest& t) { t.Grid->SwapColumns(2, 3); }},
    {"ColumnInsertedLeft", TypeFigsValue, [](UndoDataMovesTest& t) { t.Grid->InsertCols(1, 1); }},
    {"ColumnRemovedLeft", TypeFigsValue, [](UndoDataMovesTest& t) { t.Grid->RemoveCols(1, 1); }},
    {"ColumnHiddenLeft", TypeFigsValue, [](UndoDataMovesTest& t) { t.Grid->HideColumn(1); }},
    {"ColumnShownLeft",
     [](UndoDataMovesTest& t) {
         t.Grid->HideColumn(1);
         t.Edit(1, 2, "99");
     },
     [](UndoDataMovesTest& t) { t.Grid->UnHideColumn(1); }},
};

INSTANTIATE_TEST_SUITE_P(Columns, UndoAfterColumnChangeTest, ::testing::ValuesIn(kColumnChangeCases),
                         [](const ::testing::TestParamInfo<ColumnChangeCase>& info) { return info.param.Name; });

// Columns that change places right of every recorded change leave its field where it was:
// the change is still undone, in its own field.
TEST_F(UndoDataMovesTest, AColumnChangeRightOfTheChangeKeepsItUndoable)
{
    Edit(1, 2, "fog");
    MoveColumn(2, 3);
    Grid->HideColumn(3);
    ASSERT_EQ(Table(), "pear,c1,10 fog,c2,20 kiwi,c3,30 apple,c4,40 lime,c5,50");
    Undo->Undo();
    EXPECT_EQ(Table(), "pear,c1,10 fig,c2,20 kiwi,c3,30 apple,c4,40 lime,c5,50");
}

// ===== an edit beside hidden columns

struct HiddenColumnsCase {
    const char* Name;
    int FirstHidden;
    int LastHidden;
    int Col;  // displayed
};

class UndoBesideHiddenColumnsTest : public UndoDataMovesTest,
                                    public ::testing::WithParamInterface<HiddenColumnsCase> {};

// The edit is undone and redone in the field it changed, whatever is hidden left of it.
TEST_P(UndoBesideHiddenColumnsTest, UndoAndRedoWriteTheEditedField)
{
    Grid->HideColumns(GetParam().FirstHidden, GetParam().LastHidden);
    const std::string before = Table();
    Edit(GetParam().Col, 2, "99");
    const std::string edited = Table();
    ASSERT_NE(edited, before);
    Undo->Undo();
    EXPECT_EQ(Table(), before);
    Undo->Redo();
    EXPECT_EQ(Table(), edited);
}

INSTANTIATE_TEST_SUITE_P(Hidden, UndoBesideHiddenColumnsTest,
                         ::testing::Values(HiddenColumnsCase{"OneLeft", 1, 1, 1}, HiddenColumnsCase{"TwoLeft", 1, 2, 1},
                                           HiddenColumnsCase{"OneRight", 3, 3, 2}),
                         [](const ::testing::TestParamInfo<HiddenColumnsCase>& info) { return info.param.Name; });

// ===== cells replaced past the record: loads, clearing, swapping

struct ReplaceCase {
    const char* Name;
    std::function<void(UndoDataMovesTest&, const testsupport::TempDir&)> Replace;
};

class UndoAfterCellsReplacedTest : public UndoDataMovesTest, public ::testing::WithParamInterface<ReplaceCase> {
public:
    // A second grid of other records ("L" and the cell's column and row) to save the files
    // that are loaded.
    grid::TExtStringGrid& Source()
    {
        if (FSource == nullptr) {
            FSource = new grid::TExtStringGrid(Form);
            FSource->SetColCount(4);
            FSource->SetRowCount(6);
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 4; ++c) FSource->SetCells(c, r, "L" + std::to_string(c) + std::to_string(r));
        }
        return *FSource;
    }

private:
    grid::TExtStringGrid* FSource = nullptr;
};

// Three values typed, the last one undone; then the cells are replaced. Neither the done
// changes nor the undone one are written over what replaced them.
TEST_P(UndoAfterCellsReplacedTest, UndoAndRedoWriteNothingOverTheNewCells)
{
    testsupport::TempDir dir;
    Edit(2, 2, "99");
    Edit(2, 3, "88");
    Edit(2, 4, "77");
    Undo->Undo();
    ASSERT_EQ(Table(), "pear,10,c1 fig,99,c2 kiwi,88,c3 apple,40,c4 lime,50,c5");
    const std::string before = Table();
    GetParam().Replace(*this, dir);
    ASSERT_NE(Table(), before);
    ExpectTheRecordEnded(*this);
}

const ReplaceCase kReplaceCases[] = {
    {"LoadFromCSV",
     [](UndoDataMovesTest& t, const testsupport::TempDir& d) {
         auto& self = static_cast<UndoAfterCellsReplacedTest&>(t);
         self.Source().SaveToCSV(d.File("a.csv"));
         t.Grid->LoadFromCSV(d.File("a.csv"));
     }},
    {"InsertFromCSV",
     [](UndoDataMovesTest& t, const testsupport::TempDir& d) {
         auto& self = static_cast<UndoAfterCellsReplacedTest&>(t);
         self.Source().SaveToCSV(d.File("a.csv"));
         t.Grid->InsertFromCSV(d.File("a.csv"));
     }},
    {"LoadFromFile",
     [](UndoDataMovesTest& t, const testsupport::TempDir& d) {
         static_cast<UndoAfterCellsReplacedTest&>(t).Source().SaveToFile(d.File("a.txt"));
         t.Grid->LoadFromFile(d.File("a.txt"));
     }},
    {"LoadFromStream",
     [](UndoDataMovesTest& t, const testsupport::TempDir&) {
         rtl::TMemoryStream stream;
         static_cast<UndoAfterCellsReplacedTest&>(t).Source().SaveToStream(stream);
         stream.SetPosition(0);
         t.Grid->LoadFromStream(stream);
     }},
    {"LoadFromBinFile",
     [](UndoDataMovesTest& t, const testsupport::TempDir& d) {
         static_cast<UndoAfterCellsReplacedTest&>(t).Source().SaveToBinFile(d.File("a.bin"));
         t.Grid->LoadFromBinFile(d.File("a.bin"));
     }},
    {"LoadFromXLS",
     [](UndoDataMovesTest& t, const testsupport::TempDir& d) {
         static_cast<UndoAfterCellsReplacedTest&>(t).Source().SaveToXLS(d.File("a.xlsx"));
         t.Grid->LoadFromXLS(d.File("a.xlsx"));
     }},
    {"LoadFromXML",
     [](UndoDataMovesTest& t, const testsupport::TempDir& d) {
         static_cast<UndoAfterCellsReplacedTest&>(t).Source().SaveToXML(d.File("a.xml"), "list", "record", nullptr,
                                                                        true);
         t.Grid->LoadFromXML(d.File("a.xml"));
     }},
    {"Clear", [](UndoDataMovesTest& t, const testsupport::TempDir&) { t.Grid->Clear(); }},
    {"ClearNormalCells", [](UndoDataMovesTest& t, const testsupport::TempDir&) { t.Grid->ClearNormalCells(); }},
    {"ClearRectOverOneChange",
     [](UndoDataMovesTest& t, const testsupport::TempDir&) { t.Grid->ClearRect(2, 3, 2, 3); }},
    {"SwapCellsWithAChangedOne",
     [](UndoDataMovesTest& t, const testsupport::TempDir&) {
         t.Grid->SwapCells(ui::TGridCoord{2, 3}, ui::TGridCoord{1, 3});
     }},
};

INSTANTIATE_TEST_SUITE_P(Cells, UndoAfterCellsReplacedTest, ::testing::ValuesIn(kReplaceCases),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) { return info.param.Name; });

// ===== check boxes right of a hidden column

struct HiddenBoxCase {
    const char* Name;
    bool Data;
    bool Space;
};

class CheckBoxBesideHiddenColumnTest : public UndoDataMovesTest, public ::testing::WithParamInterface<HiddenBoxCase> {
public:
    // The boxes of displayed column 2, rows 1 to 5: + checked, - not.
    std::string Boxes()
    {
        std::string out;
        for (int r = 1; r <= 5; ++r) out += Grid->IsChecked(2, r) ? '+' : '-';
        return out;
    }
};

// With the name column hidden, the code column's boxes show in displayed column 2: a click
// or Space toggles the box under the cursor, and Undo and Redo take it back and forth.
TEST_P(CheckBoxBesideHiddenColumnTest, AClickOrSpaceTogglesTheBoxShown)
{
    Grid->AddCheckBoxColumn(3, false, GetParam().Data);
    Grid->HideColumn(1);
    ASSERT_EQ(Boxes(), "-----");
    if (GetParam().Space) {
        GoTo(1, 2);
        Press(ui::VK_RIGHT);
        Press(ui::VK_SPACE);
    } else {
        Click(2, 2);
    }
    EXPECT_EQ(Boxes(), "-+---");
    Undo->Undo();
    EXPECT_EQ(Boxes(), "-----");
    Undo->Redo();
    EXPECT_EQ(Boxes(), "-+---");
}

INSTANTIATE_TEST_SUITE_P(Boxes, CheckBoxBesideHiddenColumnTest,
                         ::testing::Values(HiddenBoxCase{"ClickedBox", false, false},
                                           HiddenBoxCase{"SpaceOnBox", false, true},
                                           HiddenBoxCase{"ClickedDataBox", true, false},
                                           HiddenBoxCase{"SpaceOnDataBox", true, true}),
                         [](const ::testing::TestParamInfo<HiddenBoxCase>& info) { return info.param.Name; });

// ===== rows that come in below the record

// A row appended at the end moves no record: it is a step of its own, and the value typed
// before it is still undone after it.
TEST_F(UndoDataMovesTest, ARowAppendedByArrowDownKeepsTheTypedValueUndoable)
{
    Grid->Navigation().SetAppendOnArrowDown(true);
    Edit(2, 5, "55");
    GoTo(2, 5);
    Press(ui::VK_DOWN);
    ASSERT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,55,c5 ,,");
    Undo->Undo();
    EXPECT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,55,c5");
    Undo->Undo();
    EXPECT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5");
    Undo->Redo();
    EXPECT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,55,c5");
    Undo->Redo();
    EXPECT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,55,c5 ,,");
}

// An inserting paste of three lines below an edit is one step: Undo takes out the rows it
// inserted, the next Undo takes back the edit above it.
TEST_F(UndoDataMovesTest, AnInsertingPasteIsOneStepAndKeepsTheEditAboveIt)
{
    Grid->Navigation().SetClipboardPasteAction(grid::paInsert);
    Edit(2, 1, "11");
    ui::Clipboard().SetAsText("a\tb\r\nc\td\r\ne\tf");
    GoTo(1, 2);
    Press('V', ui::ssCtrl);
    const std::string pasted = "pear,11,c1 a,b, c,d, e,f, fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5";
    ASSERT_EQ(Table(), pasted);
    Undo->Undo();
    EXPECT_EQ(Table(), "pear,11,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5");
    Undo->Undo();
    EXPECT_EQ(Table(), "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5");
    Undo->Redo();
    Undo->Redo();
    EXPECT_EQ(Table(), pasted);
}

}  // namespace
