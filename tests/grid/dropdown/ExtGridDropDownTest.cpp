// The grid drop-down driven by keys, the mouse and the wheel on a headless form: heights, width
// spreading, key lookup in each mode and style, auto-completion, Escape, the wheel, narrowing,
// sorting, the application's own grid, the grid's events and the pop-up on pixels.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtCustomGridDropDown.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ScreenModel.h"
#include "tests/grid/dropdown/ColumnDropDownFixture.h"

namespace {

using namespace grid;
using ui::THeadlessBackend;

// Fixture for the grid drop-down built on the shared column drop-down test base, with the grid's
// column and item types. The helpers below reach the column grid through the inherited Drop, so
// they work only once the drop-down has its grid.
class GridDropDownTest
    : public dropdowntest::ColumnDropDownTest<TExtGridDropDown, griddropdown::TDropDownColumn,
                                              griddropdown::TDropDownItem> {
protected:
    // The key's press brings its character.
    static void Backspace() { THeadlessBackend::PressKey(ui::VK_BACK); }
    // Dereferences the pointer from GetColGrid unchecked, so every helper below needs the
    // drop-down to have its column grid.
    griddropdown::TExtColGrid& Grid() const { return *Drop->GetColGrid(); }
    // Leaves out the fixed header rows: one header row and six items give a RowCount of 7, hence
    // 6, as the narrowing test expects once its filter is dropped.
    int DataRows() const { return Grid().RowCount() - Grid().FixedRows(); }
    // Column 0 of the current grid row, the text the tests compare with the edit's Text().
    std::string CurrentRowText() const { return Grid().Cells(0, Grid().Row()); }
    // Grid rows count the header row 0, so row r holds item r - 1: ClickRow(5) picks item 4.
    void ClickRow(int row)
    {
        const rtl::TRect cell = Grid().CellRect(0, row);
        // Clicks 5 pixels inside the cell's top-left corner so the hit falls within that row's
        // cell and not on its edge.
        THeadlessBackend::Click(&Grid(), cell.Left + 5, cell.Top + 5);
    }
};

// Both pop-up styles give the same height here: the space left under the 25-pixel column header is
// cut down to whole 22-pixel rows before the fixed parts are added back.
TEST_F(GridDropDownTest, SizeableAndFixedPopupsBothShowWholeRowsBelowTheHeader)
{
    Drop->ShowDropDown();
    ASSERT_TRUE(Drop->DroppedDown());
    EXPECT_EQ(PopupHeight(), 185);  // (200 - 25 - 2) div 22 = 7 rows of 22, + 25 + 6
    Drop->HideDropDown(false);

    // The user drop-down size is reset before each reopen, so each measured height starts from the
    // same point.
    Drop->SetDropDownSizeable(false);
    Drop->ResetUserDropDownSize();
    Drop->ShowDropDown();
    ASSERT_TRUE(Drop->DroppedDown());
    EXPECT_EQ(PopupHeight(), 185);
    Drop->HideDropDown(false);

    // A visible header bar counts outside the rows.
    Drop->DropDownHeader().SetVisible(true);
    Drop->ResetUserDropDownSize();
    Drop->ShowDropDown();
    const int bar = Drop->DropDownHeader().Height();
    // The header bar's height is taken off before dividing into 22-pixel rows and added back
    // after; were the bar 20 pixels, (200 - 20 - 27) div 22 = 6 rows, 6 * 22 + 20 + 31 = 183.
    EXPECT_EQ(PopupHeight(), (200 - bar - 27) / 22 * 22 + bar + 31);
}

// The shared check covers auto width; the second half turns auto width off and spreads fixed
// widths of 100 and 200 over the pop-up.
TEST_F(GridDropDownTest, AutoWidthTakesTheColumnsAndSpreadingSharesThePopupWidth)
{
    ExpectAutoWidthOfTheColumns();

    Drop->Columns().Items(0)->SetWidth(100);
    Drop->Columns().Items(1)->SetWidth(200);
    Drop->SetColumnSizeWithDropDown(true);
    Drop->SetDropDownAutoWidth(false);
    Drop->SetDropDownWidth(302);  // 300 inside the frame
    Drop->ShowDropDown();
    // Each width is scaled by 300 / 301 and rounded: 100 gives 99.67, so 100, and 200 gives
    // 199.33, so 199, and the pair takes 299 of the 300 inside pixels.
    EXPECT_EQ(Grid().ColWidths(0), 100);
    EXPECT_EQ(Grid().ColWidths(1), 199) << "300 / 301 of 200, rounded";
    EXPECT_LE(Grid().ColWidths(0) + Grid().ColWidths(1), Grid().ClientWidth());
}

// With the popup open and the grid focused, each typed key extends the lookup entry, and the
// current row moves to the first item whose text starts with it.
TEST_F(GridDropDownTest, TypingInThePopupLooksUpByPrefixAndAFailedKeyEmptiesTheEntry)
{
    THeadlessBackend::PressKey(ui::VK_F4);
    ASSERT_TRUE(Drop->DroppedDown());
    ASSERT_EQ(ui::TInputRouter::Focus(), &Grid());
    ExpectLookupSteps(
        {
            {"a", 0, "Apple", "a"},
            {"p", 0, "Apple", "ap"},
            {"r", 1, "Apricot", "apr"},
            {"b", 1, "Apricot", ""},  // "aprb" matches nothing: the entry starts over
            {"b", 2, "Banana", "b"},
            {"a", 2, "Banana", "ba"},
            {"r", 4, "barley", "bar"},  // case does not count
            {"(", 4, "barley", ""},
            {"(", 3, "(paren)", "("},  // punctuation is looked up like letters
        },
        [&](const LookupStep& s) { EXPECT_EQ(CurrentRowText(), s.text) << s.keys; });
    // "(" was typed and "(paren)" found, so the edit holds the item's text with the part not
    // typed, "paren)", selected.
    EXPECT_EQ(Drop->SelText(), "paren)") << "the untyped tail is selected";
    THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_FALSE(Drop->DroppedDown());
    EXPECT_EQ(Drop->ItemIndex(), 3);
    EXPECT_EQ(Drop->Text(), "(paren)");
    // Only the Return that confirms the row counts as a select; the lookup steps before it fire
    // none.
    EXPECT_EQ(Selects, 1);
}

// In the list style a key that extends the entry to no match starts a new entry from that key
// alone, and with lmNone typing moves neither the item nor the row.
TEST_F(GridDropDownTest, AListStyleRestartsWithTheLastKeyAndNoLookupMovesNothing)
{
    Drop->SetStyle(dsDropDownList);
    EXPECT_FALSE(Drop->EditorEnabled());
    THeadlessBackend::PressKey(ui::VK_F4);
    Type("a");
    EXPECT_EQ(Drop->Text(), "Apple");
    Type("b");  // nothing starts with "ab", Banana with "b"
    EXPECT_EQ(Drop->ItemIndex(), 2);
    EXPECT_EQ(Drop->Text(), "Banana");
    EXPECT_EQ(Drop->LookupEntry(), "b");
    Type("z");  // neither "bz" nor "z": the item stays, the entry empties
    EXPECT_EQ(Drop->ItemIndex(), 2);
    EXPECT_EQ(Drop->LookupEntry(), "");
    Drop->HideDropDown(false);

    Drop->SetStyle(dsDropDown);
    Drop->SetLookupMethod(lmNone);
    Drop->SetItemIndex(1);
    THeadlessBackend::PressKey(ui::VK_F4);
    // The row is kept to show that typing under lmNone leaves the grid where it was.
    const int row = Grid().Row();
    Type("c");
    EXPECT_EQ(Drop->ItemIndex(), 1);
    EXPECT_EQ(Grid().Row(), row);
    Drop->HideDropDown(false);

    // A blank as the first key is trimmed away and finds nothing.
    Drop->SetLookupMethod(lmLookup);
    THeadlessBackend::PressKey(ui::VK_F4);
    // With lmLookup back on, a single blank gives an empty entry, so item 1 stays.
    Type(" ");
    EXPECT_EQ(Drop->ItemIndex(), 1);
    EXPECT_EQ(Drop->LookupEntry(), "");
}

// Without key lookup, the edit still completes from the lookup list, selects the untyped tail and
// fires OnChange for each step of the completion.
TEST_F(GridDropDownTest, TypingInTheEditCompletesFromTheLookupListAndTheCompletionsChangeEnds)
{
    Drop->SetLookupMethod(lmNone);  // the completion alone, without the key lookup
    std::vector<std::string> changes;
    Drop->OnChange = [&](rtl::TObject*) { changes.push_back(Drop->Text()); };
    Type("a");
    // The typed key, the completed text that the completion sets (its change does not
    // complete again), once more for the new item, and the item's own text on the key's release.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "apple", "apple", "Apple"}));
    // One typed key and what must follow: the item index, the whole edit text, and the selected
    // tail; after "apr", "Apricot" leaves "icot" selected.
    struct Step {
        const char* keys;
        int item;
        const char* text;
        const char* selected;
    } steps[] = {
        {"p", 0, "Apple", "ple"},
        {"r", 1, "Apricot", "icot"},
    };
    for (const Step& s : steps) {
        Type(s.keys);
        EXPECT_EQ(Drop->ItemIndex(), s.item) << s.keys;
        EXPECT_EQ(Drop->Text(), s.text) << s.keys;
        EXPECT_EQ(Drop->SelText(), s.selected) << s.keys;
    }
    // Delete switches the completion off: the deleted tail stays deleted.
    THeadlessBackend::PressKey(ui::VK_DELETE);
    // Delete removed the selected "icot", and completing on the key's release did not restore it.
    EXPECT_EQ(Drop->Text(), "Apr");

    // With MatchCase the typed case must match: "B" completes Banana, "b" barley.
    Drop->SetMatchCase(true);
    // The edit is cleared before each key, so the completion starts from that one character.
    Drop->SetText("");
    Type("b");
    EXPECT_EQ(Drop->Text(), "barley");
    Drop->SetText("");
    Type("B");
    EXPECT_EQ(Drop->Text(), "Banana");
}

// An item added after the fixture's items stays out of the lookup list until EndUpdate, though the
// key lookup over the items finds it at once.
TEST_F(GridDropDownTest, AnItemAddedWithoutEndUpdateIsFoundByKeysButNotCompleted)
{
    AddItem({"Zucchini", "Zu"});
    THeadlessBackend::PressKey(ui::VK_F4);
    Type("z");
    // Index 6 is the added seventh item, after the fixture's six.
    EXPECT_EQ(Drop->ItemIndex(), 6) << "the key lookup reads the items";
    Drop->HideDropDown(true);

    Drop->SetLookupMethod(lmNone);
    Drop->SetText("");
    Type("z");
    EXPECT_EQ(Drop->Text(), "z") << "the completion reads the lookup list";
    // After EndUpdate the same "z" completes to "Zucchini", so the completion reads the list
    // EndUpdate builds.
    Drop->EndUpdate();
    Drop->SetText("");
    Type("z");
    EXPECT_EQ(Drop->Text(), "Zucchini");
}

TEST_F(GridDropDownTest, EscapeBringsBackTheItemOfTheOpening)
{
    // The check passed to the shared step expects grid row 2, that is item 1 under the header row.
    MoveDownInTheOpenListAndEscape([&] { ASSERT_EQ(Grid().Row(), 2); });
    // Escape restores the opening item without firing a select.
    EXPECT_EQ(Selects, 0);
}

TEST_F(GridDropDownTest, ArrowsStepThroughTheClosedListInTheItemsAndTheGridTogether)
{
    StepThroughTheClosedListWithArrows();
    // PageUp from the stepped item goes back to the first.
    THeadlessBackend::PressKey(ui::VK_PRIOR);
    EXPECT_EQ(Drop->ItemIndex(), 0);
    THeadlessBackend::PressKey(ui::VK_END);
    EXPECT_EQ(Drop->ItemIndex(), 0) << "End moves the item only in a list style";
    Drop->SetStyle(dsDropDownList);
    THeadlessBackend::PressKey(ui::VK_END);
    // In the list style End goes to item 5, the last of the six.
    EXPECT_EQ(Drop->ItemIndex(), 5);
}

TEST_F(GridDropDownTest, TheWheelMovesTheRowAndAClickElsewhereKeepsIt)
{
    Drop->SetItemIndex(1);
    THeadlessBackend::PressKey(ui::VK_F4);
    ASSERT_EQ(Grid().Row(), 2);
    // A wheel delta of -120 is one notch down over the open grid; it moves the current row and the
    // edit follows.
    THeadlessBackend::Wheel(&Grid(), -120, 20, 40);
    const int row = Grid().Row();
    EXPECT_GT(row, 2) << "the wheel moves the current row";
    // The item is the row less the header row.
    EXPECT_EQ(Drop->ItemIndex(), row - 1);
    EXPECT_EQ(Drop->Text(), CurrentRowText());
    EXPECT_FALSE(Grid().FConfirmSelection) << "a wheel step is no confirmed choice";
    Clock.Advance(1000);
    THeadlessBackend::Click(Other, 5, 5);
    EXPECT_FALSE(Drop->DroppedDown());
    EXPECT_EQ(Drop->ItemIndex(), row - 1) << "closing by a click elsewhere keeps the choice";

    // Over the closed edit each notch steps one item.
    Drop->SetItemIndex(1);
    Drop->SetFocus();
    // Over the closed, focused edit, -120 steps one item forward (1 to 2) and each +120 one back,
    // so two notches up reach 0.
    THeadlessBackend::Wheel(Drop, -120, 5, 5);
    EXPECT_EQ(Drop->ItemIndex(), 2);
    THeadlessBackend::Wheel(Drop, 120, 5, 5);
    THeadlessBackend::Wheel(Drop, 120, 5, 5);
    EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST_F(GridDropDownTest, ClickingARowChoosesItAndClosesUnlessTheGridIsEditable)
{
    THeadlessBackend::PressKey(ui::VK_F4);
    // Row 5 under the header is item 4, "barley".
    ClickRow(5);
    EXPECT_FALSE(Drop->DroppedDown());
    EXPECT_EQ(Drop->ItemIndex(), 4);
    EXPECT_EQ(Drop->Text(), "barley");
    EXPECT_EQ(Selects, 1);

    // With an editable grid a click still selects, as Selects rises to 2, but the pop-up stays
    // open.
    Drop->SetGridEditable(true);
    Clock.Advance(1000);
    Drop->SetFocus();
    THeadlessBackend::PressKey(ui::VK_F4);
    // Row 3 is item 2.
    ClickRow(3);
    EXPECT_TRUE(Drop->DroppedDown());
    EXPECT_EQ(Drop->ItemIndex(), 2);
    EXPECT_EQ(Selects, 2);
}

TEST_F(GridDropDownTest, NarrowingShowsOnlyMatchingRowsAndAnEmptiedEntryShowsThemAll)
{
    Drop->SetLookupMethod(lmNarrowDown);
    THeadlessBackend::PressKey(ui::VK_F4);
    // Collects column 0 of each data row under the fixed rows, i.e. the rows the filter lets
    // through.
    auto shown = [&] {
        std::vector<std::string> rows;
        for (int r = Grid().FixedRows(); r < Grid().RowCount(); ++r) rows.push_back(Grid().Cells(0, r));
        return rows;
    };
    Type("ba");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Banana", "barley"}));
    // The first shown row is grid row 1, while the item index stays 2, the item's place in the
    // full list.
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Drop->Text(), "Banana");
    EXPECT_EQ(Drop->ItemIndex(), 2);
    Type("rl");  // one row remains, the entry goes on
    EXPECT_EQ(shown(), (std::vector<std::string>{"barley"}));
    EXPECT_EQ(Drop->LookupEntry(), "barl");
    EXPECT_EQ(Drop->ItemIndex(), 4) << "the row still knows its item";
    EXPECT_EQ(Grid().Cells(0, 0), "Crop") << "the header row stays";

    // Each Backspace takes a key off the entry and shows the rows of the shorter one.
    Backspace();
    EXPECT_EQ(Drop->LookupEntry(), "bar");
    EXPECT_EQ(shown(), (std::vector<std::string>{"barley"}));
    Backspace();
    EXPECT_EQ(Drop->LookupEntry(), "ba");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Banana", "barley"}));
    EXPECT_EQ(Drop->Text(), "Banana");
    Backspace();
    Backspace();
    EXPECT_EQ(Drop->LookupEntry(), "");
    EXPECT_EQ(DataRows(), 6) << "the filter is dropped";
    EXPECT_EQ(Drop->Text(), CurrentRowText()) << "the first row is current";
    EXPECT_EQ(Grid().FilterLevel(), 0);

    // Only "Cherry" starts with "ch", so Return chooses item 5.
    Type("ch");
    THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_FALSE(Drop->DroppedDown());
    EXPECT_EQ(Drop->ItemIndex(), 5);
    EXPECT_EQ(Drop->Text(), "Cherry");
    // Opening again fills every item, narrowed by nothing.
    Drop->SetFocus();
    Clock.Advance(1000);
    // Opening again rebuilds the whole list and puts the chosen item's row current.
    THeadlessBackend::PressKey(ui::VK_F4);
    EXPECT_EQ(DataRows(), 6);
    EXPECT_EQ(CurrentRowText(), "Cherry");
}

TEST_F(GridDropDownTest, AHeaderClickSortKeepsTheItemAndTheGridEventsCarryTheirSenders)
{
    std::vector<std::string> log;
    // Turns a sender into a short label, so the log shows which object each grid event reports.
    auto senderName = [&](rtl::TObject* s) { return s == Drop ? "drop" : s == &Grid() ? "grid" : "?"; };
    Drop->OnGridCanSort = [&](rtl::TObject* s, int col, bool&) {
        log.push_back(std::string("cansort ") + senderName(s) + " " + std::to_string(col));
    };
    Drop->OnGridClickSort = [&](rtl::TObject* s, int col) {
        log.push_back(std::string("clicksort ") + senderName(s) + " " + std::to_string(col));
    };
    Drop->OnGridMouseDown = [&](rtl::TObject* s, ui::TMouseButton, ui::TShiftState, int, int) {
        log.push_back(std::string("mousedown ") + senderName(s));
    };
    Drop->OnGridKeyPress = [&](rtl::TObject* s, char32_t& key) {
        log.push_back(std::string("keypress ") + senderName(s) + " " + static_cast<char>(key));
    };
    int colorCalls = 0;
    Drop->OnGridGetCellColor = [&](rtl::TObject* s, int, int, ui::TGridDrawState, gfx::TBrush*, gfx::TFont*) {
        EXPECT_EQ(s, &Grid());
        ++colorCalls;
    };
    Drop->SetSorting(gsSingleColumn);
    Drop->SetItemIndex(1);
    THeadlessBackend::PressKey(ui::VK_F4);
    // Processing messages lets the grid paint, which runs the cell colour handler with the grid as
    // sender.
    App->ProcessMessages();
    EXPECT_GT(colorCalls, 0);
    ASSERT_EQ(CurrentRowText(), "Apricot");
    const rtl::TRect header = Grid().CellRect(0, 0);
    // A point inside column 0's header cell, 20 pixels from its left and 8 from its top.
    THeadlessBackend::Click(&Grid(), header.Left + 20, header.Top + 8);
    // The mouse-down comes from the grid, while both sort events name the drop-down and column 0.
    EXPECT_EQ(log, (std::vector<std::string>{"mousedown grid", "cansort drop 0", "clicksort drop 0"}));
    EXPECT_NE(Grid().Cells(0, 2), "Apricot") << "the rows were sorted";
    EXPECT_EQ(CurrentRowText(), "Apricot") << "the chosen item's row is current again";
    EXPECT_EQ(Drop->ItemIndex(), 1);

    log.clear();
    Type("ch");
    EXPECT_EQ(CurrentRowText(), "Cherry");
    EXPECT_EQ(Drop->ItemIndex(), 5);
    // Key presses in the open grid reach the handler with the drop-down as sender.
    EXPECT_EQ(log, (std::vector<std::string>{"keypress drop c", "keypress drop h"}));
    THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_EQ(Drop->ItemIndex(), 5);
    EXPECT_EQ(Drop->Text(), "Cherry");
}

TEST_F(GridDropDownTest, AnApplicationFilledGridGivesTheTextOfItsLookupColumn)
{
    // Without items the application fills the grid itself, and the edit text comes from lookup
    // column 1.
    Drop->SetUseItems(false);
    Drop->SetLookupColumn(1);
    Drop->Columns().Clear();
    griddropdown::TExtColGrid& grid = Grid();
    grid.SetColCount(3);
    grid.SetRowCount(4);
    // Three data rows under header row 0, at grid rows 1 to 3; item index i reads grid row i + 1.
    const char* rows[][3] = {{"1", "Maize", "MZ"}, {"2", "Wheat", "WW"}, {"3", "Rye", "RY"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid.SetCells(c, r + 1, rows[r][c]);

    Drop->SetItemIndex(1);
    EXPECT_EQ(Drop->Text(), "Wheat");
    // An index that names no data row is ignored rather than reading past the last row.
    for (int index : {3, 4, 100}) {
        EXPECT_NO_THROW(Drop->SetItemIndex(index)) << index;
        EXPECT_EQ(Drop->ItemIndex(), 1) << index;
        EXPECT_EQ(Drop->Text(), "Wheat") << index;
    }
    std::string found;
    int position = -1;
    // "r" finds "Rye" first; the position reported is its grid row 3, not item 2.
    EXPECT_TRUE(Drop->FindLookupRow("r", found, position));
    EXPECT_EQ(found, "Rye");
    EXPECT_EQ(position, 3) << "without items the position is the grid row";

    THeadlessBackend::PressKey(ui::VK_F4);
    ASSERT_TRUE(Drop->DroppedDown());
    EXPECT_EQ(grid.Row(), 2) << "the row whose lookup text starts with the edit's";
    EXPECT_EQ(Drop->Columns().Count(), 3) << "a column for each of the grid's";
    // Down moves from row 2 to row 3, and Return makes it item 3 - 1 = 2.
    THeadlessBackend::PressKey(ui::VK_DOWN);
    THeadlessBackend::PressKey(ui::VK_RETURN);
    EXPECT_EQ(Drop->ItemIndex(), 2);
    EXPECT_EQ(Drop->Text(), "Rye");
}

TEST_F(GridDropDownTest, WrappedColumnsOfAnApplicationGridMeasureItsOwnCells)
{
    Drop->SetUseItems(false);
    Drop->SetAutoSizeColumns(false);
    Drop->Columns().Clear();
    // A 60-pixel wrapped column, too narrow for the long text on one line.
    AddColumn("Crop", 60);
    Drop->Columns().Items(0)->SetWordwrap(true);
    griddropdown::TExtColGrid& grid = Grid();
    grid.SetColCount(1);
    grid.SetRowCount(3);
    grid.SetCells(0, 1, "Oat");
    grid.SetCells(0, 2, "Winter wheat sown in the autumn");
    THeadlessBackend::PressKey(ui::VK_F4);
    ASSERT_TRUE(Drop->DroppedDown());
    // The one-line cell keeps a row height of 24.
    EXPECT_EQ(grid.RowHeights(1), 24);
    EXPECT_GT(grid.RowHeights(2), 40) << "the long text wraps onto several lines";
}

TEST_F(GridDropDownTest, TheSelectedRowAndTheHeaderBandOnPixels)
{
    // The shared step opens with column colour lime and Banana, item 2, chosen, so its row is grid
    // row 3.
    OpenPaintedOnBanana(gfx::clLime);
    auto pixel = [&](int row) {
        const rtl::TRect cell = Grid().CellRect(0, row);
        // Samples 8 pixels in from the cell's right edge and 4 below its top, clear of the
        // left-aligned text.
        return static_cast<gfx::TColor>(THeadlessBackend::Pixel(&Grid(), cell.Right - 8, cell.Top + 4));
    };
    const gfx::TColor selection = pixel(3);
    EXPECT_EQ(pixel(1), gfx::clLime) << "a column's colour fills its cells";
    EXPECT_NE(selection, gfx::clLime) << "the selected row shows the selection";
    const rtl::TRect header = Grid().CellRect(0, 0);
    EXPECT_EQ(header.Height(), 25);
    // The middle of the 25-pixel header band, which shows neither the column colour nor the
    // selection.
    const auto band = static_cast<gfx::TColor>(THeadlessBackend::Pixel(&Grid(), header.Right - 8, header.Top + 12));
    EXPECT_NE(band, gfx::clLime);
    EXPECT_NE(band, selection);

    // The selection moves with the row.
    THeadlessBackend::PressKey(ui::VK_DOWN);
    // Processing messages repaints before the pixels are read again, so the selection is seen in
    // its new row.
    App->ProcessMessages();
    ASSERT_TRUE(Drop->DroppedDown());
    EXPECT_EQ(Grid().Row(), 4);
    EXPECT_EQ(Grid().LeftCol(), 0) << "the spread columns fit: nothing scrolls sideways";
    EXPECT_EQ(pixel(3), gfx::clLime);
    EXPECT_EQ(pixel(4), selection);
}

}  // namespace
