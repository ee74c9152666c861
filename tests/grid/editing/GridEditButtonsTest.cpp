// Edit-with-button controls and the grid's edit-button editors: units, F4, filters, paste, lookup, keys that validate.
#include <gtest/gtest.h>

#include <vector>

#include "grid/core/GridOptions.h"
#include "grid/editing/GridEditorContract.h"
#include "grid/editing/GridEditors.h"
#include "grid/editing/EsgSpeedButton.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Picture.h"
#include "platform/ui/Menus.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Clipboard.h"
#include "tests/grid/editing/GridEditorFixture.h"

using namespace grid;

namespace {

// Tests the grid's edit-with-button editors and the standalone edit-with-button controls by
// driving them with keys, clicks and clipboard text through the editor fixture. A parameter table
// checks how one combined string is split into a text and a unit. Most tests open an editor over a
// cell with Open, type or press keys, and then read back the editor's text and selection, the
// grid's cells, the focus, or values gathered by grid event handlers. Standalone controls are
// parented to the fixture's form and painted first, so their button parts can be clicked or
// sampled for pixels. Tests that change the separators rely on EditBtnTest restoring the format
// settings afterwards.
struct UnitCase {
    std::vector<std::string> Units;
    std::string Value;
    std::string Text;
    std::string Unit;
};

// Each instance runs with one UnitCase and builds its own unit control on the fixture's form.
class TextAndUnitTest : public GridEditorFixture, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(TextAndUnitTest, TheFirstUnitThatEndsTheValueSplitsIt)
{
    const UnitCase& tc = GetParam();
    TEsgUnitEditBtn e(Form);
    for (const std::string& u : tc.Units) e.Units().Add(u);
    // Text and unit are set to "old" first, so a case whose value is not split shows that
    // SetTextAndUnit leaves both unchanged.
    e.SetText("old");
    e.SetUnitID("old");
    e.SetTextAndUnit(tc.Value);
    EXPECT_EQ(e.Text(), tc.Text);
    EXPECT_EQ(e.UnitID(), tc.Unit);
    // TextAndUnit joins text and unit with nothing between them, so "12" and "cm" give back
    // "12cm".
    EXPECT_EQ(e.TextAndUnit(), tc.Text + tc.Unit);
}

// Units are tried in list order: with {"m","cm"}, "12cm" already ends in "m" and splits as "12c"
// plus "m". "5 m/m" also ends in "m" but leaves both as they were, and "21,5°C" keeps its comma
// and a non-ASCII unit.
INSTANTIATE_TEST_SUITE_P(Cases, TextAndUnitTest,
                         ::testing::Values(UnitCase{{"cm", "m"}, "12cm", "12", "cm"},
                                           UnitCase{{"m", "cm"}, "12cm", "12c", "m"},
                                           UnitCase{{"cm", "m"}, "12", "old", "old"},
                                           UnitCase{{"m"}, "5 m/m", "old", "old"},
                                           UnitCase{{"°C"}, "21,5°C", "21,5", "°C"}));

// Btn is the grid's own edit-button editor. SetUp saves the format settings after the fixture is
// up, so TearDown can restore separators a test changed before the fixture is torn down.
class EditBtnTest : public GridEditorFixture {
protected:
    TGridEditBtn& Btn() { return *Grid->EditBtn(); }
    void SetUp() override
    {
        GridEditorFixture::SetUp();
        Saved = rtl::FormatSettings;
    }
    void TearDown() override
    {
        rtl::FormatSettings = Saved;
        GridEditorFixture::TearDown();
    }
    rtl::TFormatSettings Saved;
};

// Alt+F4 must not reach OnEllipsClick. Plain F4 passes column, row and text, and the returned
// "chosen" comes back fully selected: start 0, length 6.
TEST_F(EditBtnTest, F4HandsTheTextToOnEllipsClickAndSelectsWhatComesBack)
{
    std::vector<std::string> seen;
    Grid->OnEllipsClick = [&](TSender, int c, int r, std::string& s) {
        seen.push_back(std::to_string(c) + "," + std::to_string(r) + ":" + s);
        s = "chosen";
    };
    Grid->SetCells(2, 2, "cell");
    Btn().SetText("cell");
    Open(Btn(), edEditBtn, 2, 2);
    Press(ui::VK_F4, ui::ssAlt);
    EXPECT_TRUE(seen.empty());
    Press(ui::VK_F4);
    EXPECT_EQ(seen, (std::vector<std::string>{"2,2:cell"}));
    EXPECT_EQ(Btn().Text(), "chosen");
    EXPECT_EQ(Btn().SelStart(), 0);
    EXPECT_EQ(Btn().SelLength(), 6);
}

// Clicking the inner button part reports that part as sender, not the edit, and moves the focus to
// the edit.
TEST_F(EditBtnTest, ButtonClickFiresOnClickBtnWithTheButtonPartAsSender)
{
    TEsgEditBtn e(Form);
    e.SetParent(Form);
    e.SetBounds(20, 320, 150, 24);
    std::vector<rtl::TObject*> senders;
    e.OnClickBtn = [&](rtl::TObject* s) { senders.push_back(s); };
    Form->PaintPending();
    TEsgEditButton* part = e.Button();
    ui::THeadlessBackend::Click(&part->Button(), 3, 3);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], part);
    EXPECT_TRUE(e.Focused());  // the focus goes to the edit after the click
}

// Even with editing disabled, F4 still raises OnClickBtn, here with the edit itself as sender.
// Re-enabling makes Ctrl+V work again.
TEST_F(EditBtnTest, WithTheEditorDisabledTypingPasteAndCutDoNothingButF4Works)
{
    TEsgEditBtn e(Form);
    e.SetParent(Form);
    e.SetBounds(20, 320, 150, 24);
    int clicks = 0;
    e.OnClickBtn = [&](rtl::TObject* s) {
        EXPECT_EQ(s, &e);
        ++clicks;
    };
    e.SetText("keep");
    e.SetEditorEnabled(false);
    e.SetFocus();
    e.SelectAll();
    ui::Clipboard().SetAsText("pasted");
    Type("zz");
    Press('V', ui::ssCtrl);
    Press('X', ui::ssCtrl);
    EXPECT_EQ(e.Text(), "keep");
    Press(ui::VK_F4);
    EXPECT_EQ(clicks, 1);
    e.SetEditorEnabled(true);
    Press('V', ui::ssCtrl);
    EXPECT_EQ(e.Text(), "pasted");
}

// The caret is put at 0 so the first minus is accepted and gives "-12". The second minus and the
// letter are each refused with a beep, so the count rises by 2.
TEST_F(EditBtnTest, NumericEditorAllowsOneLeadingMinusAndDigitsAndBeepsAtTheRest)
{
    Grid->SetCells(1, 1, "12");
    Open(Btn(), edNumericEditBtn, 1, 1);
    Btn().SetSelStart(0);
    Btn().SetSelLength(0);
    int beeps = EditorBeepCount();
    Type("-");
    EXPECT_EQ(Btn().Text(), "-12");
    Type("-");
    Type("a");
    EXPECT_EQ(Btn().Text(), "-12");
    EXPECT_EQ(EditorBeepCount(), beeps + 2);
}

// The separators are swapped here, with comma as decimal and dot as thousands. The caret sits at
// the end of "1,5", so the comma is a second decimal separator.
TEST_F(EditBtnTest, FloatEditorRefusesASecondDecimalSeparatorAndDropsTheThousandSeparatorSilently)
{
    rtl::FormatSettings.DecimalSeparator = ',';
    rtl::FormatSettings.ThousandSeparator = '.';
    Grid->SetCells(1, 1, "1,5");
    Open(Btn(), edFloatEditBtn, 1, 1);
    Btn().SetSelStart(3);
    Btn().SetSelLength(0);
    int beeps = EditorBeepCount();
    Type(",.");
    EXPECT_EQ(Btn().Text(), "1,5");
    // Neither the extra comma nor the dot beeps, unlike the minus that follows.
    EXPECT_EQ(EditorBeepCount(), beeps);
    Type("-");
    EXPECT_EQ(EditorBeepCount(), beeps + 1);
    Type("2");
    EXPECT_EQ(Btn().Text(), "1,52");
    // A selected separator may be typed over.
    Btn().SetSelStart(1);
    Btn().SetSelLength(1);
    Type(",");
    EXPECT_EQ(Btn().Text(), "1,52");
    Open(Btn(), edEditBtn, 1, 1);
    Btn().SelectAll();
    ui::Clipboard().SetAsText("3,25");
    Open(Btn(), edFloatEditBtn, 1, 1);
    Btn().SelectAll();
    // The float editor's whole text is selected, so the paste replaces it and "3,25" passes its
    // filter.
    Press('V', ui::ssCtrl);
    EXPECT_EQ(Btn().Text(), "3,25");
}

// The edit-button editor takes of a paste what the in-place editor takes: a spreadsheet's one
// cell `word CR LF` as `word`, the first line of lines and the first cell of a block (never
// the whole block in one cell); the grid's event is asked with that one cell.
TEST_F(EditBtnTest, PasteTakesOneCellAsTheInPlaceEditorDoesAndAsksTheGrid)
{
    // This records column, row and value for each cell the grid is asked about. Exactly one entry
    // is expected, with the line end already removed.
    std::vector<std::string> before;
    Grid->OnClipboardBeforePasteCell = [&](TSender, int c, int r, std::string& v, bool&) {
        before.push_back(std::to_string(c) + "," + std::to_string(r) + ":" + v);
    };
    Btn().SetText("");
    Open(Btn(), edEditBtn, 3, 2);
    ui::Clipboard().SetAsText("word\r\n");
    Press('V', ui::ssCtrl);
    EXPECT_EQ(Btn().Text(), "word");
    // The caret ends after the pasted text, at 4 for "word".
    EXPECT_EQ(Btn().SelStart(), 4);
    EXPECT_EQ(before, (std::vector<std::string>{"3,2:word"}));

    // This grid's cells take line breaks: lines stay whole but for the final line end (the
    // edit holds a break as one character).
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\nb\r\n", "a\nb"}, {"a\tb\r\nc\td\r\n", "a"}, {"a\n", "a"}, {"\"q\tr\"\n", "q\tr"}};
    // Traced: "a\r\nb\r\n" becomes "a\nb", the tab block keeps only its first cell "a", and the
    // quoted "q\tr" loses its quotes but keeps its tab.
    for (const auto& [clip, expected] : cases) {
        Btn().SetText("");
        ui::Clipboard().SetAsText(clip);
        Press('V', ui::ssCtrl);
        EXPECT_EQ(Btn().Text(), expected) << clip;
    }

    // A refusing OnClipboardPaste pastes nothing.
    Grid->OnClipboardPaste = [](TSender, bool& allow) { allow = false; };
    // The text is set to "x" so a paste that slipped through would show.
    Btn().SetText("x");
    Press('V', ui::ssCtrl);
    EXPECT_EQ(Btn().Text(), "x");
}

// Typing 'p' completes from the first matching item, keeping the typed lower case: "paris" with
// the tail selected from 1, length 4. Typing 'r' replaces that tail with "pr" and completes to
// "prague", again with 4 selected.
TEST_F(EditBtnTest, LookupCompletesTheTypedPrefixFromLookupItems)
{
    Grid->SetLookup(true);
    Grid->LookupItems().Add("Paris");
    Grid->LookupItems().Add("Prague");
    Btn().SetText("");
    Open(Btn(), edEditBtn, 1, 1);
    TypeKey('p');
    EXPECT_EQ(Btn().Text(), "paris");
    EXPECT_EQ(Btn().SelStart(), 1);
    EXPECT_EQ(Btn().SelLength(), 4);
    TypeKey('r');
    EXPECT_EQ(Btn().Text(), "prague");
    EXPECT_EQ(Btn().SelLength(), 4);
    // Backspace removes the selection and does not complete again.
    Press(ui::VK_BACK);
    EXPECT_EQ(Btn().Text(), "pr");
}

// A refused Enter keeps the focus in the editor, selects the whole text (3 characters) and leaves
// the cell at "old". An accepted value is stored and the focus goes back to the grid.
TEST_F(EditBtnTest, EnterValidatesAndARefusedValueKeepsTheEditorWithTheValueSelected)
{
    Grid->OnCellValidate = [](TSender, int, int, std::string& v, bool& ok) { ok = v != "bad"; };
    Grid->SetCells(1, 1, "old");
    Btn().SetText("old");
    Open(Btn(), edEditBtn, 1, 1);
    Btn().SetText("bad");
    Press(ui::VK_RETURN);
    EXPECT_TRUE(Btn().Focused());
    EXPECT_EQ(Btn().Text(), "bad");
    EXPECT_EQ(Btn().SelLength(), 3);
    EXPECT_EQ(Grid->Cells(1, 1), "old");

    Btn().SetText("good");
    Press(ui::VK_RETURN);
    EXPECT_EQ(Grid->Cells(1, 1), "good");
    EXPECT_TRUE(Grid->Focused());
}

TEST_F(EditBtnTest, WalkingOutAtEitherEndHappensOnlyWhenTheValueValidates)
{
    // Cursor walking is on, so an arrow at the edge of the text tries to leave the cell.
    Grid->Navigation().SetCursorWalkEditor(true);
    Grid->Navigation().SetCursorWalkAlwaysEdit(false);
    Grid->Navigation().SetAdvanceAutoEdit(false);
    Grid->OnCellValidate = [](TSender, int, int, std::string& v, bool& ok) { ok = v != "bad"; };
    Open(Btn(), edEditBtn, 2, 1);
    Btn().SetText("bad");
    // The caret is at the end of "bad", which is where Right would walk out.
    Btn().SetSelStart(3);
    Press(ui::VK_RIGHT);
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_TRUE(Btn().Focused());
    Btn().SetText("ok");
    Btn().SetSelStart(2);
    Press(ui::VK_RIGHT);
    EXPECT_EQ(Grid->Col(), 3);
    EXPECT_EQ(Grid->Cells(2, 1), "ok");

    Open(Btn(), edEditBtn, 2, 1);
    Btn().SetText("bad");
    Btn().SetSelStart(0);
    Btn().SetSelLength(0);
    // The caret is at 0, where Left would walk out toward column 1.
    Press(ui::VK_LEFT);
    // Leaving the cell validates the value on this side too: the refused text never
    // reaches the cell and the cursor stays.
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Grid->Cells(2, 1), "ok");
    App->ProcessMessages();  // the editor reopens on the refused cell
    EXPECT_TRUE(Btn().Focused());
    Btn().SetText("fine");
    Btn().SetSelStart(0);
    Press(ui::VK_LEFT);
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Cells(2, 1), "fine");
}

// SetTextAndUnit splits "12cm" so the editor shows only the number. Enter joins the new number
// with the kept unit, validating and storing "15cm".
TEST_F(EditBtnTest, UnitEditorShowsValueAndUnitAndEnterStoresThemTogether)
{
    TGridUnitEditBtn& u = *Grid->UnitEditBtn();
    u.Units().Add("cm");
    u.Units().Add("m");
    Grid->SetCells(1, 1, "12cm");
    u.SetTextAndUnit(Grid->Cells(1, 1));
    EXPECT_EQ(u.Text(), "12");
    EXPECT_EQ(u.UnitID(), "cm");
    std::vector<std::string> validated;
    Grid->OnCellValidate = [&](TSender, int, int, std::string& v, bool&) { validated.push_back(v); };
    Open(u, edUnitEditBtn, 1, 1);
    u.SetText("15");
    Press(ui::VK_RETURN);
    EXPECT_EQ(validated, (std::vector<std::string>{"15cm"}));
    EXPECT_EQ(Grid->Cells(1, 1), "15cm");
}

TEST_F(EditBtnTest, UnitEditorFiltersNumericCharacters)
{
    TGridUnitEditBtn& u = *Grid->UnitEditBtn();
    u.SetText("");
    Open(u, edNumericUnitEditBtn, 1, 1);
    // The 'x' is dropped and the digits are kept, giving "42".
    Type("4x2");
    EXPECT_EQ(u.Text(), "42");
}

// Pixel (1,1) is masked to RGB and compared for the normal, hot and pressed colours in turn.
// MouseUp releases the button after the last check.
TEST_F(EditBtnTest, ButtonPaintsFlatInItsColourHotAndPressed)
{
    TEsgEditBtn e(Form);
    e.SetParent(Form);
    e.SetBounds(20, 320, 150, 24);
    TEsgEditButton& part = *e.Button();
    part.SetButtonColor(0x00FF00);
    part.SetButtonColorHot(0x0000FF);
    part.SetButtonColorDown(0xFF0000);
    auto pixel = [&] {
        Form->PaintPending();
        return static_cast<gfx::TColor>(ui::THeadlessBackend::Pixel(&part.Button(), 1, 1)) & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(), 0x00FF00u);
    ui::THeadlessBackend::MouseMove(&part.Button(), 3, 3);
    EXPECT_EQ(pixel(), 0x0000FFu);
    ui::THeadlessBackend::MouseDown(&part.Button(), 3, 3);
    EXPECT_EQ(pixel(), 0xFF0000u);
    ui::THeadlessBackend::MouseUp(&part.Button(), 3, 3);
}

TEST_F(EditBtnTest, UnitButtonFiresOnClickBtnFirstThenOffersTheUnitsAsAMenu)
{
    TEsgUnitEditBtn e(Form);
    e.SetParent(Form);
    e.SetBounds(20, 320, 150, 24);
    e.Units().Add("kg");
    e.Units().Add("t");
    std::vector<std::string> order;
    e.OnClickBtn = [&](rtl::TObject*) { order.push_back(e.UnitMenu() == nullptr ? "click" : "click after menu"); };
    e.OnUnitChanged = [&](rtl::TObject* s, const std::string& u) {
        EXPECT_EQ(s, &e);
        order.push_back("unit " + u);
    };
    Form->PaintPending();
    ui::THeadlessBackend::Click(&e.Button()->Button(), 3, 3);
    ASSERT_NE(e.UnitMenu(), nullptr);
    ui::TMenuItem& items = e.UnitMenu()->Items();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Items(0)->Caption(), "kg");
    items.Items(1)->Click();
    EXPECT_EQ(e.UnitID(), "t");
    EXPECT_EQ(order, (std::vector<std::string>{"click", "unit t"}));
}

// A 4x4 picture on a 20x20 button is centred at (20-4)/2 = 8, so it covers 8 to 11. Pixels 7 and
// 12 fall outside it.
TEST_F(EditBtnTest, SpeedButtonDrawsItsPictureCentredOverItsFace)
{
    TEsgSpeedButton b(Form);
    b.SetParent(Form);
    b.SetBounds(300, 320, 20, 20);
    gfx::TBitmap red(4, 4);
    red.Canvas().Brush().SetColor(0x0000FF);
    red.Canvas().FillRect(rtl::Rect(0, 0, 4, 4));
    gfx::TPicture pic;
    pic.SetGraphic(&red);
    b.SetPicture(pic);
    Form->PaintPending();
    auto px = [&](int x, int y) { return static_cast<gfx::TColor>(ui::THeadlessBackend::Pixel(&b, x, y)) & 0xFFFFFF; };
    EXPECT_EQ(px(8, 8), 0x0000FFu);
    EXPECT_EQ(px(11, 11), 0x0000FFu);
    EXPECT_NE(px(7, 7), 0x0000FFu);
    EXPECT_NE(px(12, 12), 0x0000FFu);
}

// A height of 5 is raised to what the text needs, while a larger height is kept. The button's
// offset d from the right edge, and its height reduction, is 1 without a border and 5 with one.
TEST_F(EditBtnTest, TheEditIsNeverLowerThanItsTextAndItsButtonSitsAtTheRightEdge)
{
    TEsgEditBtn e(Form);
    e.SetParent(Form);
    e.SetBounds(20, 320, 150, 5);
    EXPECT_GT(e.Height(), 5);
    int raised = e.Height();
    e.SetBounds(20, 320, 150, raised + 10);
    EXPECT_EQ(e.Height(), raised + 10);
    int d = e.BorderNone() ? 1 : 5;
    EXPECT_EQ(e.Button()->Left(), e.Width() - e.Button()->Width() - d);
    EXPECT_EQ(e.Button()->Height(), e.Height() - d);
}

// Escape restores the text held when editing began, not the typed one, and gives the focus back to
// the grid.
TEST_F(EditBtnTest, EscapeGivesTheEditorTheTextTheCellHadWhenEditingBegan)
{
    Grid->SetCells(1, 1, "before");
    Btn().SetText("before");
    Open(Btn(), edEditBtn, 1, 1);
    Btn().SetText("typed");
    Press(ui::VK_ESCAPE);
    EXPECT_EQ(Btn().Text(), "before");
    EXPECT_TRUE(Grid->Focused());
}

}  // namespace
