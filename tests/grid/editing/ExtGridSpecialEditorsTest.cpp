// Tests of the string grid's special editors: each kind opens its own control over the cell and stores its value on close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridAuxWindows.h"
#include "grid/core/GridOptions.h"
#include "grid/dropdown/ExtDateTimePicker.h"
#include "grid/editing/GridEditors.h"
#include "grid/editing/GridSpinEditors.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/GridOnFormTest.h"

using grid::TEditorType;

namespace {

class ExtGridSpecialEditorsTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        // The global format settings are saved and replaced by the defaults, so every test parses
        // and formats dates, times and numbers with the same settings, which expected texts such
        // as "25/12/2024" and "1.5" depend on; TearDown puts the saved settings back.
        Saved = rtl::FormatSettings;
        rtl::FormatSettings = rtl::DefaultFormatSettings();
        MakeGridOnForm(true, 600);
        Grid->SetBounds(0, 0, 500, 300);
        Grid->SetColCount(5);
        Grid->SetRowCount(6);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        // Only column 1 takes its editor kind from Kind; other columns keep whatever the grid
        // gives them, which is why column 2 opens the plain text editor in the advance-on-enter
        // test.
        Grid->OnGetEditorType = [this](rtl::TObject*, int c, int, TEditorType& e) {
            if (c == 1) e = Kind;
        };
        // Every value the grid stores is logged as "col,row=value", e.g. "1,2=57" after the spin
        // case; tests clear the log per case and check its last entry.
        Grid->OnSetEditText = [this](rtl::TObject*, int c, int r, const std::string& v) {
            Stored.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
        };
        // The form is shown and the grid focused so keys sent through the headless backend reach
        // the grid.
        Form->Show();
        Grid->SetFocus();
    }
    // Selects the cell and opens its editor the way a user does: F2 on the grid.
    void OpenWithF2(int col, int row)
    {
        // The cell is selected before F2, so the editor opens on it and not on the previously
        // current cell.
        Grid->SetCol(col);
        Grid->SetRow(row);
        ui::THeadlessBackend::PressKey(ui::VK_F2);
    }
    void TearDown() override
    {
        // The base teardown runs first; the format settings are restored only after it.
        GridOnFormTest::TearDown();
        rtl::FormatSettings = Saved;
    }
    static void Press(int vk) { ui::THeadlessBackend::PressKey(vk); }

    // Copy of the global format settings from before SetUp, restored in TearDown.
    rtl::TFormatSettings Saved;
    // Editor kind handed to column 1 by OnGetEditorType; each test sets it before opening an
    // editor.
    TEditorType Kind = grid::edNormal;
    // Log filled by OnSetEditText.
    std::vector<std::string> Stored;
};

// One row of a table-driven test. Shown can differ from CellText: the unit case opens "12mm" as
// "12", and a typed "30" is stored as "30mm", keeping the unit and replacing the number.
struct TEditorCase {
    const char* Name;
    TEditorType Kind;
    std::string CellText;
    std::string Shown;     // the text the control opens with
    std::string NewText;   // what the user leaves in it
    std::string Expected;  // the cell after Enter
};

// Several kinds share one control: the four spin kinds use SpinEdit, both combo kinds use
// EditCombo, and the three edit-button kinds use EditBtn. Any other kind, the date pickers
// included, gives nullptr; tests reach the pickers through DateTimePicker and DateAndTimePicker.
ui::TWinControl* ControlOf(grid::TExtStringGrid& g, TEditorType k)
{
    switch (k) {
    case grid::edSpinEdit:
    case grid::edFloatSpinEdit:
    case grid::edTimeSpinEdit:
    case grid::edDateSpinEdit: return g.SpinEdit();
    case grid::edComboEdit:
    case grid::edComboList: return g.EditCombo();
    case grid::edEditBtn:
    case grid::edNumericEditBtn:
    case grid::edMaskEditBtn: return g.EditBtn();
    case grid::edUnitEditBtn: return g.UnitEditBtn();
    case grid::edCheckBox: return g.EditCheck();
    case grid::edButton: return g.GridButton();
    default: return nullptr;
    }
}

// Nine kinds, each with a NewText that differs from CellText, so a stored value can be told apart
// from the untouched one.
std::vector<TEditorCase> StoringCases()
{
    return {
        {"spin", grid::edSpinEdit, "41", "41", "57", "57"},
        {"floatSpin", grid::edFloatSpinEdit, "1.5", "1.5", "2.25", "2.25"},
        {"timeSpin", grid::edTimeSpinEdit, "08:30", "08:30", "09:45", "09:45"},
        {"dateSpin", grid::edDateSpinEdit, "25/12/2024", "25/12/2024", "02/01/2025", "02/01/2025"},
        {"comboEdit", grid::edComboEdit, "pear", "pear", "plum", "plum"},
        {"comboList", grid::edComboList, "pear", "pear", "apple", "apple"},
        {"editBtn", grid::edEditBtn, "abc", "abc", "abcd", "abcd"},
        {"numericEditBtn", grid::edNumericEditBtn, "12", "12", "125", "125"},
        {"unitEditBtn", grid::edUnitEditBtn, "12mm", "12", "30", "30mm"},
    };
}

// Fills the lists that the combo and unit editors need. Tests call it from OnGetEditorProp, so the
// items exist before the editor looks up the cell text. The combo order apple, pear, plum gives
// indexes 0, 1 and 2, which the combo tests rely on.
void Fill(grid::TExtStringGrid& g, TEditorType k)
{
    if (k == grid::edComboEdit || k == grid::edComboList) {
        g.EditCombo()->Items().Clear();
        for (const char* s : {"apple", "pear", "plum"}) g.EditCombo()->Items().Add(s);
    }
    if (k == grid::edUnitEditBtn) {
        g.UnitEditBtn()->Units().Clear();
        g.UnitEditBtn()->Units().Add("mm");
        g.UnitEditBtn()->Units().Add("cm");
    }
}

void SetEditorValue(grid::TExtStringGrid& g, TEditorType k, const std::string& v)
{
    // A combo list is set by index, not by text: "apple" is found at index 0 and selected. Every
    // other kind gets the text directly.
    if (k == grid::edComboList) g.EditCombo()->SetItemIndex(g.EditCombo()->Items().IndexOf(v));
    else ControlOf(g, k)->SetText(v);
}

TEST_F(ExtGridSpecialEditorsTest, EachKindOpensItsControlOverTheCellFilledFromItAndEnterStoresTheValue)
{
    for (const TEditorCase& c : StoringCases()) {
        SCOPED_TRACE(c.Name);
        Kind = c.Kind;
        // The log is cleared for each case, so Stored.back() belongs to the current case.
        Stored.clear();
        Grid->SetCells(1, 2, c.CellText);
        // The handler is replaced on each pass and captures c by reference, so it fills the lists
        // for the current case's kind.
        Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) { Fill(*Grid, c.Kind); };
        OpenWithF2(1, 2);
        ui::TWinControl* ctl = ControlOf(*Grid, c.Kind);
        ASSERT_NE(ctl, nullptr);
        EXPECT_TRUE(ctl->Visible());
        EXPECT_TRUE(ctl->Enabled());
        EXPECT_TRUE(ctl->Focused());
        EXPECT_TRUE(Grid->EditorMode());
        rtl::TRect r = Grid->CellRect(1, 2);
        EXPECT_EQ(ctl->Left(), r.Left);
        EXPECT_EQ(ctl->Top(), r.Top);
        // The control is one pixel narrower than the cell rectangle.
        EXPECT_EQ(ctl->Width(), r.Width() - 1);
        EXPECT_EQ(ctl->Text(), c.Shown);

        SetEditorValue(*Grid, c.Kind, c.NewText);
        Press(ui::VK_RETURN);
        EXPECT_FALSE(ctl->Visible());
        EXPECT_FALSE(ctl->Enabled());
        EXPECT_FALSE(Grid->EditorMode());
        EXPECT_FALSE(Grid->SpecialEditorOpen());
        EXPECT_EQ(Grid->Cells(1, 2), c.Expected);
        // ASSERT stops the case here if nothing was stored, so back() is never called on an empty
        // vector.
        ASSERT_FALSE(Stored.empty());
        EXPECT_EQ(Stored.back(), "1,2=" + c.Expected);
    }
}

// A date or time spin given a day or a time of day that does not exist (F2, Ctrl+A, the text,
// Enter) leaves the cell its value: no date of 1899, no "24:00:00"; a real one is stored.
TEST_F(ExtGridSpecialEditorsTest, ADateOrTimeSpinKeepsTheCellWhenTheTypedValueDoesNotExist)
{
    // 31 April and 29 February 2023 do not exist, because April has 30 days and 2023 is not a leap
    // year; 30 April exists and is stored. For times, hour 24 and minute 60 are out of range,
    // while 23:59:00 is valid.
    const TEditorCase cases[] = {
        {"31 April", grid::edDateSpinEdit, "01/04/2024", "01/04/2024", "31/04/2024", "01/04/2024"},
        {"29 February 2023", grid::edDateSpinEdit, "01/04/2024", "01/04/2024", "29/02/2023", "01/04/2024"},
        {"30 April", grid::edDateSpinEdit, "01/04/2024", "01/04/2024", "30/04/2024", "30/04/2024"},
        {"hour 24", grid::edTimeSpinEdit, "08:30:00", "08:30:00", "24:00:00", "08:30:00"},
        {"minute 60", grid::edTimeSpinEdit, "08:30:00", "08:30:00", "23:60:00", "08:30:00"},
        {"a real time", grid::edTimeSpinEdit, "08:30:00", "08:30:00", "23:59:00", "23:59:00"},
    };
    for (const TEditorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Kind = c.Kind;
        Grid->SetCells(1, 2, c.CellText);
        OpenWithF2(1, 2);
        ASSERT_TRUE(Grid->SpinEdit()->Visible());
        EXPECT_EQ(Grid->SpinEdit()->Text(), c.Shown);
        // Ctrl+A selects the whole text, so the typed text replaces it instead of being inserted.
        ui::THeadlessBackend::PressKey('A', ui::ssCtrl);
        ui::THeadlessBackend::TypeText(c.NewText);
        // This confirms the control took the text as typed, so a kept cell value comes from the
        // check on Enter and not from input filtering.
        ASSERT_EQ(Grid->SpinEdit()->Text(), c.NewText);
        Press(ui::VK_RETURN);
        EXPECT_FALSE(Grid->EditorMode());
        EXPECT_EQ(Grid->Cells(1, 2), c.Expected);
    }
}

TEST_F(ExtGridSpecialEditorsTest, EscapeClosesTheEditorAndLeavesTheCellUnchanged)
{
    for (const TEditorCase& c : StoringCases()) {
        SCOPED_TRACE(c.Name);
        Kind = c.Kind;
        // Row 3 is used here, apart from the row the storing test uses.
        Grid->SetCells(1, 3, c.CellText);
        Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) { Fill(*Grid, c.Kind); };
        OpenWithF2(1, 3);
        ui::TWinControl* ctl = ControlOf(*Grid, c.Kind);
        ASSERT_TRUE(ctl->Visible());
        SetEditorValue(*Grid, c.Kind, c.NewText);
        Press(ui::VK_ESCAPE);
        EXPECT_FALSE(ctl->Visible());
        EXPECT_FALSE(Grid->EditorMode());
        // The cell still holds CellText even though NewText was put into the control before
        // Escape.
        EXPECT_EQ(Grid->Cells(1, 3), c.CellText);
    }
}

// A special editor gets a tagged cell's plain text; closing it unchanged with Enter must leave
// the cell its tags.
TEST_F(ExtGridSpecialEditorsTest, AnHtmlCellKeepsItsTagsWhenASpecialEditorClosesUnchanged)
{
    for (const TEditorType kind : {grid::edComboEdit, grid::edEditBtn}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Kind = kind;
        // The control shows the plain text "pear"; because nothing is changed before Enter, the
        // tagged text must stay in the cell.
        Grid->SetCells(1, 3, "<b>pear</b>");
        OpenWithF2(1, 3);
        ASSERT_TRUE(ControlOf(*Grid, kind)->Visible());
        Press(ui::VK_RETURN);
        EXPECT_FALSE(Grid->EditorMode());
        EXPECT_EQ(Grid->Cells(1, 3), "<b>pear</b>");
    }
}

TEST_F(ExtGridSpecialEditorsTest, CheckBoxAndButtonEditsNeverWriteTheCell)
{
    for (TEditorType k : {grid::edCheckBox, grid::edButton}) {
        SCOPED_TRACE(static_cast<int>(k));
        Kind = k;
        // The log is cleared for each kind, so an empty log shows that this kind never stored
        // anything.
        Stored.clear();
        Grid->SetCells(1, 1, "caption");
        OpenWithF2(1, 1);
        ui::TWinControl* ctl = ControlOf(*Grid, k);
        ASSERT_TRUE(ctl->Visible());
        EXPECT_EQ(ctl->Text(), "caption");
        // The edit is closed through the grid's own call rather than a key, so neither control
        // ever gets Enter.
        Grid->HideInplaceEdit();
        EXPECT_FALSE(ctl->Visible());
        EXPECT_FALSE(Grid->EditorMode());
        EXPECT_EQ(Grid->Cells(1, 1), "caption");
        EXPECT_TRUE(Stored.empty());
    }
    // The button covers the cell enlarged by one pixel on every side.
    Kind = grid::edButton;
    // The loop above ends with the grid editor closed, so this F2 opens the button afresh on cell
    // 1,1.
    OpenWithF2(1, 1);
    rtl::TRect r = Grid->CellRect(1, 1);
    // One pixel left of the cell and two pixels wider gives one extra pixel on each side.
    EXPECT_EQ(Grid->GridButton()->Left(), r.Left - 1);
    EXPECT_EQ(Grid->GridButton()->Width(), r.Width() + 2);
}

TEST_F(ExtGridSpecialEditorsTest, SpinOpensWithTheLeadingIntegerOfTheCellText)
{
    Kind = grid::edSpinEdit;
    // The limits the application sets for the cell apply before the value is filled in.
    Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) {
        // The limits are set in OnGetEditorProp, so they already apply when the cell value is
        // filled in: "5000" opens as 1000.
        Grid->SpinEdit()->SetMinValue(-1000);
        Grid->SpinEdit()->SetMaxValue(1000);
    };
    struct {
        const char* Text;
        int Value;
    } cases[] = {{"abc", 0}, {"  -12kg", -12}, {"$1F", 31}, {"0x10", 16}, {"+7", 7}, {"", 0}, {"5000", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Grid->SetCells(1, 1, c.Text);
        OpenWithF2(1, 1);
        ASSERT_TRUE(Grid->SpinEdit()->Visible());
        EXPECT_EQ(Grid->SpinEdit()->Value(), c.Value);
        // Each case is closed with Escape, so the next F2 opens a new editor and the cell is not
        // written.
        Press(ui::VK_ESCAPE);
    }
}

TEST_F(ExtGridSpecialEditorsTest, FloatSpinReadsTheCellAsAFinancialNumberInTheLocale)
{
    Kind = grid::edFloatSpinEdit;
    Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) {
        Grid->SpinEdit()->SetMinFloatValue(-1e6);
        Grid->SpinEdit()->SetMaxFloatValue(1e6);
    };
    struct {
        char Decimal, Thousand;
        const char* Text;
        double Value;
    } cases[] = {{'.', ',', "$1,234.50", 1234.5},
                 {',', '.', "1.234,5", 1234.5},
                 {',', '.', "(12,25)", -12.25},
                 {'.', ',', "none", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // The separators are set before opening, so each cell is read with its own locale.
        // "1.234,5" with decimal ',' and thousand '.' gives 1234.5, "(12,25)" in parentheses gives
        // -12.25, the "$" in "$1,234.50" is skipped, and "none" gives 0.
        rtl::FormatSettings.DecimalSeparator = c.Decimal;
        rtl::FormatSettings.ThousandSeparator = c.Thousand;
        Grid->SetCells(1, 1, c.Text);
        OpenWithF2(1, 1);
        ASSERT_TRUE(Grid->SpinEdit()->Visible());
        EXPECT_DOUBLE_EQ(Grid->SpinEdit()->FloatValue(), c.Value);
        Press(ui::VK_ESCAPE);
    }
}

TEST_F(ExtGridSpecialEditorsTest, ComboListWithoutAMatchSelectsTheFirstItemAndReportsIt)
{
    Kind = grid::edComboList;
    std::vector<std::string> changes;
    // Each combo change event is logged as "col,row:index=text".
    Grid->OnComboChange = [&](rtl::TObject*, int c, int r, int i, const std::string& s) {
        changes.push_back(std::to_string(c) + "," + std::to_string(r) + ":" + std::to_string(i) + "=" + s);
    };
    Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) { Fill(*Grid, Kind); };
    Grid->SetCells(1, 1, "cherry");
    OpenWithF2(1, 1);
    // "cherry" is not in the list, so the first item is selected and reported once as
    // "1,1:0=apple".
    EXPECT_EQ(Grid->EditCombo()->ItemIndex(), 0);
    EXPECT_EQ(changes, std::vector<std::string>{"1,1:0=apple"});
    // A case-sensitive match wins over the first item.
    Press(ui::VK_ESCAPE);
    changes.clear();
    Grid->SetCells(1, 2, "plum");
    OpenWithF2(1, 2);
    // "plum" matches index 2 exactly, and no change event fires.
    EXPECT_EQ(Grid->EditCombo()->ItemIndex(), 2);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ExtGridSpecialEditorsTest, ComboSelectionRequestedWhileTheEditorIsPreparedWinsOverTheCellText)
{
    Kind = grid::edComboList;
    int requested = 2;
    Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) {
        Fill(*Grid, Kind);
        // The request made while the editor is being prepared selects index 2 ("plum") even though
        // the cell says "pear", and Enter stores "plum".
        if (requested >= 0) Grid->SetComboSelection(requested);
    };
    Grid->SetCells(1, 1, "pear");
    OpenWithF2(1, 1);
    EXPECT_EQ(Grid->EditCombo()->ItemIndex(), 2);
    Press(ui::VK_RETURN);
    EXPECT_EQ(Grid->Cells(1, 1), "plum");

    // The request served one opening: the next one follows the cell text again.
    requested = -1;
    Grid->SetCells(1, 2, "pear");
    OpenWithF2(1, 2);
    // With requested at -1 no request is made, so "pear" selects index 1.
    EXPECT_EQ(Grid->EditCombo()->ItemIndex(), 1);
    Press(ui::VK_ESCAPE);

    // By text: a missing text is refused and leaves the earlier request in force.
    Kind = grid::edComboEdit;
    Grid->SetCells(1, 3, "kiwi");
    // Both requests come before the editor opens. "apple" is accepted; "mango" is not in the list,
    // so it returns false and the "apple" request stays, which makes the "kiwi" cell open on index
    // 0.
    EXPECT_TRUE(Grid->SetComboSelectionString("apple"));
    EXPECT_FALSE(Grid->SetComboSelectionString("mango"));
    OpenWithF2(1, 3);
    EXPECT_EQ(Grid->EditCombo()->ItemIndex(), 0);
    EXPECT_EQ(Grid->EditCombo()->Text(), "apple");
}

TEST_F(ExtGridSpecialEditorsTest, EditorsTakeTheCellsBackgroundColourAndTheEditButtonItsAlignment)
{
    // Only cell 1,1 gets a colour of its own; cell 1,2 has none.
    Grid->CellProperties(1, 1)->SetBrushColor(gfx::clYellow);
    for (TEditorType k : {grid::edSpinEdit, grid::edComboEdit, grid::edEditBtn, grid::edCheckBox}) {
        SCOPED_TRACE(static_cast<int>(k));
        Kind = k;
        OpenWithF2(1, 1);
        ASSERT_TRUE(ControlOf(*Grid, k)->Visible());
        EXPECT_EQ(ControlOf(*Grid, k)->Color(), gfx::clYellow);
        Press(ui::VK_ESCAPE);
        // After Escape the grid's editor is also hidden, so nothing is left open before the next
        // F2.
        Grid->HideInplaceEdit();
        // A cell without a colour of its own gives the grid's colour.
        OpenWithF2(1, 2);
        EXPECT_EQ(ControlOf(*Grid, k)->Color(), Grid->Color());
        Press(ui::VK_ESCAPE);
        Grid->HideInplaceEdit();
    }
    // The edit-button editor also takes the cell's alignment.
    Kind = grid::edEditBtn;
    // A right-justified cell makes the edit button right-aligned; cell 1,2 keeps the default and
    // opens without it.
    Grid->CellProperties(1, 1)->SetAlignment(ui::taRightJustify);
    OpenWithF2(1, 1);
    EXPECT_TRUE(Grid->EditBtn()->RightAlign());
    Press(ui::VK_ESCAPE);
    OpenWithF2(1, 2);
    EXPECT_FALSE(Grid->EditBtn()->RightAlign());
}

TEST_F(ExtGridSpecialEditorsTest, ACharacterTypedOnTheGridOpensTheEditorAndIsItsFirstInput)
{
    for (TEditorType k : {grid::edEditBtn, grid::edSpinEdit}) {
        SCOPED_TRACE(static_cast<int>(k));
        Kind = k;
        Grid->SetCells(1, 1, "12");
        Grid->SetCol(1);
        Grid->SetRow(1);
        // A "7" typed on cell "12" opens the editor and replaces the text instead of appending to
        // it; Enter then stores "7".
        ui::THeadlessBackend::TypeText("7");
        ASSERT_TRUE(ControlOf(*Grid, k)->Visible());
        EXPECT_EQ(ControlOf(*Grid, k)->Text(), "7");
        Press(ui::VK_RETURN);
        EXPECT_EQ(Grid->Cells(1, 1), "7");
    }
    // F2 afterwards opens without a leftover character.
    Kind = grid::edEditBtn;
    OpenWithF2(1, 1);
    EXPECT_EQ(Grid->EditBtn()->Text(), "7");
}

TEST_F(ExtGridSpecialEditorsTest, TabWithGridTabsStoresTheValueAndMovesToTheNextCell)
{
    // goTabs is added to the editing option, so Tab moves between cells.
    Grid->SetOptions(Grid->Options() | ui::goTabs);
    for (const TEditorCase& c : StoringCases()) {
        SCOPED_TRACE(c.Name);
        Kind = c.Kind;
        Grid->SetCells(1, 4, c.CellText);
        Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) { Fill(*Grid, c.Kind); };
        OpenWithF2(1, 4);
        ui::TWinControl* ctl = ControlOf(*Grid, c.Kind);
        ASSERT_TRUE(ctl->Visible());
        SetEditorValue(*Grid, c.Kind, c.NewText);
        Press(ui::VK_TAB);
        EXPECT_FALSE(ctl->Visible());
        EXPECT_FALSE(Grid->SpecialEditorOpen());
        EXPECT_EQ(Grid->Cells(1, 4), c.Expected);
        // Tab stores the value and moves one column right on the same row, from 1,4 to 2,4.
        EXPECT_EQ(Grid->Col(), 2);
        EXPECT_EQ(Grid->Row(), 4);
    }
}

TEST_F(ExtGridSpecialEditorsTest, ComboListWidthIsFittedToTheItemsOnlyWhenAsked)
{
    Kind = grid::edComboEdit;
    Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) {
        Fill(*Grid, Kind);
        // The drop width is set to 300 on every opening, including the second one, where
        // auto-sizing must override it.
        Grid->EditCombo()->SetDropWidth(300);
    };
    OpenWithF2(1, 1);
    EXPECT_EQ(Grid->EditCombo()->DropWidth(), 300);
    Press(ui::VK_ESCAPE);
    // Automatic drop sizing is switched on only after the first opening has kept the width of 300.
    Grid->Navigation().SetAutoComboDropSize(true);
    OpenWithF2(1, 1);
    // Short items: the fitted list is much narrower than the width given.
    EXPECT_LT(Grid->EditCombo()->DropWidth(), 300);
}

TEST_F(ExtGridSpecialEditorsTest, DirectDropOpensTheListOrCalendarAtOnce)
{
    Grid->MouseActions().SetDirectComboDrop(true);
    Grid->MouseActions().SetDirectDateDrop(true);
    // Fill does nothing for the date kind, so the same handler serves both openings.
    Grid->OnGetEditorProp = [&](rtl::TObject*, int, int, rtl::TObject*) { Fill(*Grid, Kind); };
    Kind = grid::edComboEdit;
    OpenWithF2(1, 1);
    EXPECT_TRUE(Grid->EditCombo()->DroppedDown());
    // The list is shut before Escape closes the edit.
    Grid->EditCombo()->SetDroppedDown(false);
    Press(ui::VK_ESCAPE);
    // A date edit uses DateTimePicker, whose DroppedDown shows the calendar.
    Kind = grid::edDateEdit;
    Grid->SetCells(1, 2, "25/12/2024");
    OpenWithF2(1, 2);
    EXPECT_TRUE(Grid->DateTimePicker()->DroppedDown());
}

TEST_F(ExtGridSpecialEditorsTest, OnlyTheMaskKindOfTheEditButtonTakesTheCellsEditMask)
{
    // Every cell gets the same mask; only the mask kind of the edit button shows it, and the plain
    // kind opens with an empty mask.
    Grid->OnGetEditMask = [](rtl::TObject*, int, int, std::string& mask) { mask = "000;1;_"; };
    Kind = grid::edMaskEditBtn;
    OpenWithF2(1, 1);
    EXPECT_EQ(Grid->EditBtn()->EditMask(), "000;1;_");
    Press(ui::VK_ESCAPE);
    Kind = grid::edEditBtn;
    OpenWithF2(1, 1);
    EXPECT_EQ(Grid->EditBtn()->EditMask(), "");
}

TEST_F(ExtGridSpecialEditorsTest, ComboEditorIsFlatAndEtchedOnlyInTheFlatLooks)
{
    Kind = grid::edComboEdit;
    // XP and Office2007 expect a flat, etched combo; Classic and Standard expect neither.
    const std::pair<grid::TGridLook, bool> looks[] = {
        {grid::glXP, true}, {grid::glClassic, false}, {grid::glOffice2007, true}, {grid::glStandard, false}};
    for (const auto& [look, flat] : looks) {
        SCOPED_TRACE(static_cast<int>(look));
        Grid->SetLook(look);
        OpenWithF2(1, 1);
        EXPECT_EQ(Grid->EditCombo()->Flat(), flat);
        EXPECT_EQ(Grid->EditCombo()->Etched(), flat);
        Press(ui::VK_ESCAPE);
    }
}

TEST_F(ExtGridSpecialEditorsTest, FocusWindowFramesTheCellWhileASpecialEditorIsOpenAndGoesAfterTheEdit)
{
    // The focus helper is switched on so a focus window frames the cell while the editor is open.
    Grid->FocusHelper().SetEnabled(true);
    std::vector<std::string> done;
    Grid->OnEditCellDone = [&](rtl::TObject*, int c, int r) {
        done.push_back(std::to_string(c) + "," + std::to_string(r));
    };
    Kind = grid::edEditBtn;
    OpenWithF2(1, 1);
    EXPECT_TRUE(Grid->FocusWindow()->Visible());
    Grid->EditBtn()->SetText("z");
    Press(ui::VK_RETURN);
    // Pending messages are processed before the checks, so anything the grid posts when it closes
    // the editor has run.
    App->ProcessMessages();
    EXPECT_EQ(Grid->Cells(1, 1), "z");
    EXPECT_EQ(done, std::vector<std::string>{"1,1"});
    EXPECT_FALSE(Grid->FocusWindow()->Visible());
}

TEST_F(ExtGridSpecialEditorsTest, InAMergedBlockTheEditorCoversTheBaseCellsWholeArea)
{
    Kind = grid::edEditBtn;
    // Cell 1,1 is the base cell of the merged block, and its CellRect covers the whole block.
    Grid->MergeCells(1, 1, 2, 2);
    Grid->SetCells(1, 1, "merged");
    OpenWithF2(1, 1);
    ASSERT_TRUE(Grid->EditBtn()->Visible());
    rtl::TRect r = Grid->CellRect(1, 1);
    EXPECT_EQ(Grid->EditBtn()->Width(), r.Width() - 1);
    // The editor spans at least columns 1 and 2, minus the same one pixel as an ordinary cell.
    EXPECT_GE(Grid->EditBtn()->Width(), Grid->ColWidths(1) + Grid->ColWidths(2) - 1);
    EXPECT_EQ(Grid->EditBtn()->Left(), r.Left);
    EXPECT_EQ(Grid->EditBtn()->Text(), "merged");
}

TEST_F(ExtGridSpecialEditorsTest, EnterWithAdvanceOnEnterMovesOnAndInlineKindsStillUseTheTextEditor)
{
    Kind = grid::edEditBtn;
    // With advance-on-enter, Enter stores "y" and moves to column 2 on the same row.
    Grid->Navigation().SetAdvanceOnEnter(true);
    Grid->SetCells(1, 1, "x");
    OpenWithF2(1, 1);
    Grid->EditBtn()->SetText("y");
    Press(ui::VK_RETURN);
    EXPECT_EQ(Grid->Cells(1, 1), "y");
    EXPECT_EQ(Grid->Col(), 2);
    // Column 2 is a plain text cell: the editor-button control stays hidden.
    ui::THeadlessBackend::PressKey(ui::VK_F2);
    EXPECT_TRUE(Grid->EditorMode());
    EXPECT_FALSE(Grid->EditBtn()->Visible());
    EXPECT_FALSE(Grid->SpecialEditorOpen());
    EXPECT_EQ(Grid->EditControl(), grid::edNormal);
}

struct TPickerCase {
    const char* Name;
    TEditorType Kind;
    std::string CellText;
    double Opened;  // the value the picker opens with; -1: the current date and time
    double Chosen;  // the value the user picks
    std::string Expected;
};

TEST_F(ExtGridSpecialEditorsTest, DateAndTimePickersOpenWithTheCellsValueAndStoreThePickedOneInLocaleFormat)
{
    // picked is 2 January 2025 at 17:05:09. Date kinds store only its date, "02/01/2025"; the time
    // kind stores "17:05:09"; the date-and-time kind stores "02/01/2025 17:05", without the
    // seconds.
    const double xmas = rtl::EncodeDate(2024, 12, 25);
    const double morning = rtl::EncodeTime(8, 30, 0, 0);
    const double picked = rtl::EncodeDate(2025, 1, 2) + rtl::EncodeTime(17, 5, 9, 0);
    const TPickerCase cases[] = {
        {"date", grid::edDateEdit, "25/12/2024", xmas, picked, "02/01/2025"},
        {"dateUpDown", grid::edDateEditUpDown, "25/12/2024", xmas, picked, "02/01/2025"},
        {"date not readable", grid::edDateEdit, "soon", -1, picked, "02/01/2025"},
        {"date empty", grid::edDateEdit, "", -1, picked, "02/01/2025"},
        {"time", grid::edTimeEdit, "08:30:00", morning, rtl::EncodeTime(17, 5, 9, 0), "17:05:09"},
        {"time empty", grid::edTimeEdit, "", -1, rtl::EncodeTime(17, 5, 9, 0), "17:05:09"},
        {"dateTime", grid::edDateTimeEdit, "25/12/2024 08:30", xmas + morning, picked, "02/01/2025 17:05"},
        {"dateTime not readable", grid::edDateTimeEdit, "later", -1, picked, "02/01/2025 17:05"},
    };
    for (const TPickerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Kind = c.Kind;
        Grid->SetCells(1, 2, c.CellText);
        // The times taken before and after opening bound the "now" a picker opens with when the
        // cell is empty or unreadable.
        const double before = rtl::Now();
        OpenWithF2(1, 2);
        const double after = rtl::Now();
        // The date-and-time kind has a picker of its own; every other picker kind here uses
        // DateTimePicker.
        ui::TWinControl* ctl = c.Kind == grid::edDateTimeEdit ? static_cast<ui::TWinControl*>(Grid->DateAndTimePicker())
                                                              : Grid->DateTimePicker();
        ASSERT_TRUE(ctl->Visible());
        EXPECT_TRUE(ctl->Enabled());
        EXPECT_EQ(ctl->Left(), Grid->CellRect(1, 2).Left);
        EXPECT_EQ(ctl->Top(), Grid->CellRect(1, 2).Top);
        auto* picker = static_cast<ui::TDateTimePicker*>(ctl);
        if (c.Opened < 0) {
            // The date-and-time picker keeps whole seconds: up to one second below "now".
            EXPECT_GE(picker->DateTime(), before - 1.0 / 86400 - 1e-6);
            EXPECT_LE(picker->DateTime(), after + 1e-6);
        } else {
            EXPECT_NEAR(picker->DateTime(), c.Opened, 1e-6);
        }
        if (c.Kind == grid::edDateTimeEdit) Grid->DateAndTimePicker()->SetDateTime(c.Chosen);
        else picker->SetDateTime(c.Chosen);
        Press(ui::VK_RETURN);
        EXPECT_FALSE(ctl->Visible());
        EXPECT_FALSE(Grid->EditorMode());
        EXPECT_EQ(Grid->Cells(1, 2), c.Expected);
    }
}

TEST_F(ExtGridSpecialEditorsTest, ClosingAnUntickedDateTimePickerEmptiesTheCell)
{
    Kind = grid::edDateTimeEdit;
    Grid->SetCells(1, 1, "25/12/2024 08:30");
    OpenWithF2(1, 1);
    // Unticking the picker's check box before Enter stores an empty cell.
    Grid->DateAndTimePicker()->SetChecked(false);
    Press(ui::VK_RETURN);
    EXPECT_EQ(Grid->Cells(1, 1), "");
}

TEST_F(ExtGridSpecialEditorsTest, EscapeInADatePickerKeepsTheCell)
{
    for (TEditorType k : {grid::edDateEdit, grid::edDateTimeEdit}) {
        SCOPED_TRACE(static_cast<int>(k));
        Kind = k;
        const std::string text = k == grid::edDateEdit ? "25/12/2024" : "25/12/2024 08:30";
        Grid->SetCells(1, 1, text);
        OpenWithF2(1, 1);
        // The picker's Escape puts back the date and time it opened with.
        const double other = rtl::EncodeDate(2030, 6, 1) + rtl::EncodeTime(17, 45, 0, 0);
        if (k == grid::edDateEdit) Grid->DateTimePicker()->SetDateTime(other);
        else Grid->DateAndTimePicker()->SetDateTime(other);
        Press(ui::VK_ESCAPE);
        EXPECT_FALSE(Grid->EditorMode());
        EXPECT_EQ(Grid->Cells(1, 1), text);
    }
}

// Every editor kind that has a control of the grid's own (all but the inline kinds, edNone,
// edDataCheckBox and the application's edCustom) opens exactly one control over the cell
// with the focus in it, and closing the edit hides it and gives the focus back to the grid.
TEST_F(ExtGridSpecialEditorsTest, EveryKindWithAControlOpensOneFocusedControlOverTheCellAndClosingHidesIt)
{
    // Collects the visible window controls on the grid other than the in-place text editor; the
    // inline kinds open only that editor, so they collect nothing.
    auto shownControls = [this] {
        std::vector<ui::TWinControl*> shown;
        for (int i = 0; i < Grid->ControlCount(); ++i) {
            auto* c = dynamic_cast<ui::TWinControl*>(Grid->Controls(i));
            if (c != nullptr && c->Visible() && c != Grid->InplaceEditor()) shown.push_back(c);
        }
        return shown;
    };
    // Every editor kind from edNormal to edMaskEditBtn is tried through an int loop.
    for (int k = grid::edNormal; k <= grid::edMaskEditBtn; ++k) {
        Kind = static_cast<TEditorType>(k);
        SCOPED_TRACE(k);
        // ownControl is false for inline kinds, edNone, edDataCheckBox and edCustom, matching the
        // list in the comment above the test.
        const bool ownControl = !grid::TExtStringGrid::IsInlineEditor(Kind) && Kind != grid::edNone &&
                                Kind != grid::edDataCheckBox && Kind != grid::edCustom;
        Grid->SetCells(1, 2, "7");
        OpenWithF2(1, 2);
        const std::vector<ui::TWinControl*> shown = shownControls();
        if (!ownControl) {
            EXPECT_TRUE(shown.empty());
            Grid->HideInplaceEdit();
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        ui::TWinControl* ctl = shown.front();
        EXPECT_TRUE(Grid->SpecialEditorOpen());
        EXPECT_TRUE(ctl->Enabled());
        // The focus may sit either on the control itself or on a child control inside it.
        EXPECT_TRUE(ctl->Focused() || ctl->ContainsControl(Form->ActiveControl()));
        const rtl::TRect r = Grid->CellRect(1, 2);
        // Within one pixel, because the button kind is placed one pixel outside the cell.
        EXPECT_LE(std::abs(ctl->Left() - r.Left), 1);
        EXPECT_LE(std::abs(ctl->Top() - r.Top), 1);
        Grid->HideInplaceEdit();
        EXPECT_FALSE(ctl->Visible());
        EXPECT_FALSE(ctl->Enabled());
        EXPECT_FALSE(Grid->SpecialEditorOpen());
        // Closing the edit gives the focus back to the grid.
        EXPECT_TRUE(Grid->Focused());
    }
}

}  // namespace
