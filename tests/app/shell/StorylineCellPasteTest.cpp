// A block of cells from another program pasted into one storyline table cell's editor (F2, Ctrl+V).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "app/storyline/StorylineModel.h"
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"
#include "tests/support/TempDir.h"

namespace {

using app::StorylineEditor;
using ui::THeadlessBackend;

struct TPaste {
    const char* Name;
    int Col;  // of the planting table: 0 DATE, 1 CROP
    std::string Clipboard;
    std::string Cell;
};

class StorylineCellPaste : public testing::TestWithParam<TPaste> {};

// The first cell of a spreadsheet's block goes into the cell, and the editor shows it. The
// block went whole into the one cell while the editor showed an empty line, and into a DATE
// cell nothing went, without a word. Lines of text without TABs are pasted as a text editor
// pastes them, into the cell's lines (the table's cells take line breaks), not cut to the first.
TEST_P(StorylineCellPaste, KeepsWhatIsPastedInItsOwnCell)
{
    const TPaste& paste = GetParam();
    StorylineEditor = app::TStorylineEditor{};
    testsupport::TempDir dir;
    testsupport::CurrentDirScope inDir(dir.Path());
    {
        ui::TApplication application;
        application.SetBackend(std::make_unique<THeadlessBackend>());
        app::TForm1& form = *app::CreateWorkbenchForms(application).MainForm;
        form.Show();
        THeadlessBackend::Click(form.NewSLBut, 4, 4);
        application.ProcessMessages();
        grid::TExtStringGrid& table = *form.plantingTB;
        table.SetFocus();
        table.SetCol(paste.Col);
        table.SetRow(1);
        THeadlessBackend::PressKey(ui::VK_F2);
        grid::TExtInplaceEdit* editor = table.NormalEdit();
        ASSERT_NE(editor, nullptr);
        ui::Clipboard().SetAsText(paste.Clipboard);
        THeadlessBackend::PressKey('V', ui::ssCtrl);
        EXPECT_EQ(editor->GetText(), paste.Cell);
        THeadlessBackend::PressKey(ui::VK_RETURN);
        application.ProcessMessages();
        EXPECT_EQ(table.Cells(paste.Col, 1), paste.Cell);
        EXPECT_EQ(table.Cells(paste.Col, 2), "") << "a paste into one editor fills no other cell";
    }
    StorylineEditor = app::TStorylineEditor{};
}

INSTANTIATE_TEST_SUITE_P(
    BlocksAndLines, StorylineCellPaste,
    testing::Values(TPaste{"BlockIntoDate", 0, "2001-04-20\tmaize\n2001-05-01\twheat\n", "2001-04-20"},
                    TPaste{"BlockIntoCrop", 1, "maize\t2001-04-20\r\nwheat\t2001-05-01\r\n", "maize"},
                    TPaste{"RowOfCellsIntoDate", 0, "2001-04-20\tmaize", "2001-04-20"},
                    TPaste{"LinesOfTextIntoCrop", 1, "maize\nwheat\n", "maize\nwheat"},
                    TPaste{"OneCellWithItsLineEnd", 0, "2001-04-20\r\n", "2001-04-20"},
                    TPaste{"OneCell", 1, "sunflower", "sunflower"}),
    [](const testing::TestParamInfo<TPaste>& info) { return std::string(info.param.Name); });

}  // namespace
