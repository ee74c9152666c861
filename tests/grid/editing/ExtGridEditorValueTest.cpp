// Tests of the string grid's side of an edit: selection visibility, edit permission, storing from editors, old value and cell cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/Forms.h"

using namespace grid;

namespace {

class ExtGridEditorValueTest : public ::testing::Test {
protected:
    // A headless backend lets showing and focusing work without a screen; the second form exists
    // only to take focus away from the grid later.
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(10, 10, 500, 300);
        Other = new ui::TForm(App.get());
        Grid = new TExtStringGrid(Form);
        Grid->SetParent(Form);
        Grid->SetColCount(5);
        Grid->SetRowCount(5);
        Form->Show();
    }
    void TearDown() override { App.reset(); }
    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    ui::TForm* Other = nullptr;
    TExtStringGrid* Grid = nullptr;
};

// The selection is visible when ShowSelection is on and the grid either has focus or has
// AutoHideSelection off.
TEST_F(ExtGridEditorValueTest, SelectionIsVisibleByShowSelectionAutoHideAndFocus)
{
    Grid->SetFocus();
    ASSERT_TRUE(Grid->Focused());
    EXPECT_TRUE(Grid->SelectionVisible());
    Grid->SetAutoHideSelection(true);
    EXPECT_TRUE(Grid->SelectionVisible());
    Grid->SetShowSelection(false);
    EXPECT_FALSE(Grid->SelectionVisible());
    Grid->SetShowSelection(true);
    // The other form must be shown before it can take the focus.
    Other->Show();
    Other->SetFocus();
    ASSERT_FALSE(Grid->Focused());
    EXPECT_FALSE(Grid->SelectionVisible());
    // With focus elsewhere, turning AutoHideSelection off alone brings the selection back.
    Grid->SetAutoHideSelection(false);
    EXPECT_TRUE(Grid->SelectionVisible());
}

TEST_F(ExtGridEditorValueTest, DisableEditingRemovesOnlyTheEditingOption)
{
    // goTabs is set as a witness that DisableEditing clears only the goEditing bit.
    Grid->SetOptions(Grid->Options() | ui::goEditing | ui::goTabs);
    Grid->DisableEditing();
    EXPECT_EQ(Grid->Options() & ui::goEditing, 0u);
    EXPECT_NE(Grid->Options() & ui::goTabs, 0u);
}

TEST_F(ExtGridEditorValueTest, EditorValueReachesTheCellThroughTheEditTextEventAtTheDisplayedColumn)
{
    std::vector<std::string> edits;
    Grid->OnSetEditText = [&](rtl::TObject*, int c, int r, const std::string& v) {
        edits.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
    };
    Grid->HideColumn(1);
    // Real column 3 is shown as column 2 while column 1 is hidden.
    Grid->SetCellFromEditor(3, 2, "wheat");
    // The event reports displayed column 2, not real column 3.
    EXPECT_EQ(edits, (std::vector<std::string>{"2,2=wheat"}));
    // Once column 1 is unhidden, displayed and real indices agree, so Cells(3, 2) reads the real
    // cell the editor wrote.
    Grid->UnHideColumn(1);
    EXPECT_EQ(Grid->Cells(3, 2), "wheat");
}

TEST_F(ExtGridEditorValueTest, OldValueAndCellCacheRememberTheTextsOfTheEditStart)
{
    Grid->SetCells(2, 3, "old");
    Grid->SetModified(true);
    Grid->SaveOldCellValue(2, 3);
    Grid->SetCells(2, 3, "new");
    // Old position and text are those at the SaveOldCellValue call, untouched by the later
    // SetCells.
    EXPECT_EQ(Grid->OldCol(), 2);
    EXPECT_EQ(Grid->OldRow(), 3);
    EXPECT_EQ(Grid->OldCellText(), "old");

    // RestoreCellCache writes into the current cell, so column 2 and row 3 are made current first.
    Grid->SetCol(2);
    Grid->SetRow(3);
    Grid->SetCellCache("cached");
    Grid->RestoreCellCache();
    EXPECT_EQ(Grid->Cells(2, 3), "cached");
}

TEST_F(ExtGridEditorValueTest, BlockFocusHooksFireTheirEvents)
{
    std::string log;
    Grid->StartBlockFocus();  // no handler: nothing happens
    // Each handler checks that the sender is the grid, so a wrong sender shows up as "?" in the
    // log.
    Grid->OnStartBlockFocus = [&](TSender s) { log += s == Grid ? "start;" : "?"; };
    Grid->OnEndBlockFocus = [&](TSender s) { log += s == Grid ? "end;" : "?"; };
    Grid->StartBlockFocus();
    Grid->EndBlockFocus();
    EXPECT_EQ(log, "start;end;");
}

}  // namespace
