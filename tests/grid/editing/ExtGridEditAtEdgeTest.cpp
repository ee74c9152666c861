// A key that would leave the edited cell but cannot move (first or last row, column or page): the edit stays in one consistent state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/backend/HeadlessBackend.h"
#include "tests/grid/editing/GridKeyboardFixture.h"

namespace {

using TSender = rtl::TObject*;

struct EdgeKeyCase {
    const char* Name;
    int Col;
    int Row;
    int Key;
    ui::TShiftState Shift;
    bool Validation;
};

class EdgeKeyTest : public gridtest::GridKeyboardTest, public ::testing::WithParamInterface<EdgeKeyCase> {
public:
    // A storyline table's settings: goEditing and goRangeSelect, no goTabs, no goRowSelect.
    void SetUp() override { MakeGrid(5, 6, ui::goRangeSelect); }
    grid::TExtInplaceEdit* Editor() const { return Grid->NormalEdit(); }
    bool EditorOpen() const { return Editor() != nullptr && Editor()->Visible(); }
    static std::string At(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }
};

// The cell holds "wheat"; the user types "barley" over it, presses a key that cannot move,
// then types "22" and Enter. Whatever the key did, what the user typed last is what the cell
// keeps, and (with a validation handler) what was validated last.
TEST_P(EdgeKeyTest, TheEditIsClosedWithItsTextStoredOrOpenWithItsOwnText)
{
    const EdgeKeyCase& c = GetParam();
    std::vector<std::string> validated;
    if (c.Validation)
        Grid->OnCellValidate = [&](TSender, int, int, std::string& v, bool& ok) {
            validated.push_back(v);
            ok = true;
        };
    Grid->SetCells(c.Col, c.Row, "wheat");
    GoTo(c.Col, c.Row);
    ASSERT_EQ(Cell(), At(c.Col, c.Row));
    Press(ui::VK_F2);
    ASSERT_TRUE(EditorOpen());
    Press('A', ui::ssCtrl);
    Type("barley");
    if (c.Key == ui::VK_LEFT) Press(ui::VK_HOME);  // Left leaves the text only from its start
    const int caret = Editor()->SelStart();

    Press(c.Key, c.Shift);
    App->ProcessMessages();
    EXPECT_EQ(Cell(), At(c.Col, c.Row));
    EXPECT_EQ(Grid->Cells(c.Col, c.Row), "barley");
    std::string expected = "barley";
    if (EditorOpen()) {
        EXPECT_EQ(Editor()->GetText(), "barley");
        EXPECT_EQ(Editor()->SelStart(), caret);
        EXPECT_TRUE(Grid->Editing());  // its value is still to be validated
        expected.insert(static_cast<std::size_t>(caret), "22");
    } else if (Grid->Focused()) {
        expected = "22";  // a new edit, typed over the stored value
    }
    Type("22");
    Press(ui::VK_RETURN);
    App->ProcessMessages();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Grid->Cells(c.Col, c.Row), expected);
    if (c.Validation) {
        ASSERT_FALSE(validated.empty());
        EXPECT_EQ(validated.back(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EdgeKeyTest,
    ::testing::Values(EdgeKeyCase{"down_in_the_last_row", 2, 5, ui::VK_DOWN, 0, false},
                      EdgeKeyCase{"down_in_the_last_row_validated", 2, 5, ui::VK_DOWN, 0, true},
                      EdgeKeyCase{"up_in_the_first_row", 2, 1, ui::VK_UP, 0, false},
                      EdgeKeyCase{"up_in_the_first_row_validated", 2, 1, ui::VK_UP, 0, true},
                      EdgeKeyCase{"page_down_on_the_last_page", 2, 5, ui::VK_NEXT, 0, false},
                      EdgeKeyCase{"page_down_on_the_last_page_validated", 2, 5, ui::VK_NEXT, 0, true},
                      EdgeKeyCase{"page_up_on_the_first_page", 2, 1, ui::VK_PRIOR, 0, true},
                      EdgeKeyCase{"ctrl_end_in_the_last_row", 2, 5, ui::VK_END, ui::ssCtrl, false},
                      EdgeKeyCase{"ctrl_home_in_the_first_row_validated", 2, 1, ui::VK_HOME, ui::ssCtrl, true},
                      EdgeKeyCase{"right_in_the_last_column", 4, 3, ui::VK_RIGHT, 0, false},
                      EdgeKeyCase{"right_in_the_last_column_validated", 4, 3, ui::VK_RIGHT, 0, true},
                      EdgeKeyCase{"left_in_the_first_column_validated", 1, 3, ui::VK_LEFT, 0, true},
                      EdgeKeyCase{"tab_in_the_last_cell", 4, 5, ui::VK_TAB, 0, false},
                      EdgeKeyCase{"tab_in_the_last_cell_validated", 4, 5, ui::VK_TAB, 0, true}),
    [](const ::testing::TestParamInfo<EdgeKeyCase>& info) { return std::string(info.param.Name); });

// With Navigation.AlwaysEdit the release of Down opens the editor again, on the cell the
// cursor moved to, or on the last row as a new edit of the stored value: filled from its
// own cell and selected, and what is typed over it is validated and stored there (never in
// the cell the cursor left).
TEST_F(EdgeKeyTest, WithAlwaysEditDownOpensANewEditWhetherItMovesOrNot)
{
    Grid->Navigation().SetAlwaysEdit(true);
    std::vector<std::string> validated;
    Grid->OnCellValidate = [&](TSender, int, int, std::string& v, bool& ok) {
        validated.push_back(v);
        ok = true;
    };
    Grid->SetCells(2, 5, "wheat");
    GoTo(2, 4);
    Press(ui::VK_F2);
    Press('A', ui::ssCtrl);
    Type("oats");
    Press(ui::VK_DOWN);  // moves
    EXPECT_EQ(Cell(), "2,5");
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->GetText(), "wheat");
    EXPECT_EQ(Editor()->SelLength(), 5);
    Press('A', ui::ssCtrl);
    Type("barley");
    Press(ui::VK_DOWN);  // cannot move
    EXPECT_EQ(Cell(), "2,5");
    ASSERT_TRUE(EditorOpen());
    EXPECT_TRUE(Editor()->Focused());
    EXPECT_EQ(Editor()->GetText(), "barley");
    EXPECT_EQ(Editor()->SelLength(), 6);
    Type("22");
    Press(ui::VK_RETURN);
    App->ProcessMessages();
    EXPECT_EQ(Grid->Cells(2, 4), "oats");
    EXPECT_EQ(Grid->Cells(2, 5), "22");
    EXPECT_EQ(validated, (std::vector<std::string>{"oats", "barley", "22"}));
}

}  // namespace
