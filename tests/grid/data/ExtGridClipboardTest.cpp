// Tests of the string grid's clipboard: copied text, cut with undo, the cell block, paste parsing, smart fill and reading cells as numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/data/ExtGridClipboard.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Clipboard.h"
#include "tests/grid/GridOnFormTest.h"

namespace {

using grid::TExtStringGrid;

// Fixture for every test in this file: a 6 by 8 grid with editing switched on and an empty
// clipboard, so each test reads only what it put on the clipboard itself.
class ExtGridClipboardTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetColCount(6);
        Grid->SetRowCount(8);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        ui::Clipboard().Clear();
    }

    // Writes rows of texts from (col, row): the column advances within a row and the row advances
    // per inner list, so Fill({{"a","b"},{"c","d"}}) sets (1,1)=a, (2,1)=b, (1,2)=c and (2,2)=d.
    void Fill(std::initializer_list<std::initializer_list<const char*>> rows, int col = 1, int row = 1)
    {
        int r = row;
        for (const auto& line : rows) {
            int c = col;
            for (const char* text : line) Grid->SetCells(c++, r, text);
            ++r;
        }
    }
    // Arguments are left, top, right and bottom, with both ends included: Rect(1, 1, 2, 2) copies
    // four cells.
    void Select(int l, int t, int r, int b) { Grid->SetSelection(rtl::Rect(l, t, r, b)); }
    std::string Copied()
    {
        Grid->CopySelectionToClipboard();
        return ui::Clipboard().AsText();
    }
};

TEST_F(ExtGridClipboardTest, CopiedTextSeparatesCellsByTabAndRowsByLineBreaks)
{
    Fill({{"a", "b"}, {"c", "d"}});
    // This cell holds a CR LF line break; case three expects it copied as one quoted field with a
    // bare LF.
    Grid->SetCells(3, 1, "x\r\ny");
    Grid->AddCheckBox(4, 1, true, false);
    Grid->SetCheckTrue("Y");
    struct TCase {
        rtl::TRect Sel;
        const char* Text;
    };
    // A multi-row block ends every row with CR LF, the last row included, while a one-row block
    // ends with no line break.
    const TCase cases[] = {
        {rtl::Rect(1, 1, 2, 2), "a\tb\r\nc\td\r\n"},
        {rtl::Rect(1, 1, 2, 1), "a\tb"},
        {rtl::Rect(2, 1, 3, 1), "b\t\"x\ny\""},  // a two-line cell is one quoted field
        {rtl::Rect(4, 1, 4, 1), "Y"},            // an empty check box copies its check text
    };
    for (const TCase& c : cases) {
        Select(c.Sel.Left, c.Sel.Top, c.Sel.Right, c.Sel.Bottom);
        EXPECT_EQ(Copied(), c.Text);
        // After each copy the grid keeps the block's top-left corner and coCopy as its last
        // operation.
        EXPECT_EQ(Grid->ClipTopLeft().X, c.Sel.Left);
        EXPECT_EQ(Grid->ClipLastOp(), TExtStringGrid::coCopy);
    }
}

TEST_F(ExtGridClipboardTest, CopyingDisjunctRowsTakesOnlyTheSelectedRows)
{
    Fill({{"r1"}, {"r2"}, {"r3"}, {"r4"}, {"r5"}}, 1, 1);
    // Disjunct row selection must be on before SetRowSelect, so that rows 2 and 5 are selected
    // together rather than as the range 2 to 5.
    Grid->MouseActions().SetDisjunctRowSelect(true);
    Grid->SetRowSelect(2, true);
    Grid->SetRowSelect(5, true);
    const std::string text = Copied();
    EXPECT_NE(text.find("r2"), std::string::npos);
    EXPECT_NE(text.find("r5"), std::string::npos);
    EXPECT_EQ(text.find("r1"), std::string::npos);
    EXPECT_EQ(text.find("r3"), std::string::npos);
}

TEST_F(ExtGridClipboardTest, RichTextCellGoesOnTheClipboardAsRtfAndPlainText)
{
    Grid->Navigation().SetAllowRTFClipboard(true);
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par World}";
    Grid->SetCells(1, 1, rtf);
    Select(1, 1, 1, 1);
    // The plain text of its two paragraphs is one quoted field: another program reads one cell.
    EXPECT_EQ(Copied(), "\"Hello\nWorld\"");
    // The RTF format's data carries one trailing NUL byte beyond the rich text itself.
    EXPECT_EQ(ui::Clipboard().GetData(grid::CF_RTF()), rtf + std::string(1, '\0'));

    // Pasting prefers the rich text, into the one cell.
    Select(3, 2, 4, 3);
    // The target is a 2 by 2 block, but the rich text goes only into its top-left cell (3,2).
    Grid->PasteSelectionFromClipboard();
    EXPECT_EQ(Grid->Cells(3, 2), rtf);
    EXPECT_EQ(Grid->Cells(4, 2), "");
    EXPECT_EQ(Grid->Cells(3, 3), "");
}

TEST_F(ExtGridClipboardTest, CutClearsEditableCellsAndOneUndoRestoresThem)
{
    Fill({{"a", "b"}, {"c", "d"}});
    // The read-only cell keeps its text through the cut, yet its "d" still goes onto the
    // clipboard.
    Grid->GetCellProperties(2, 2)->SetReadOnly(true);
    grid::TExtGridUndoRedo undo(nullptr);
    // Detached again at the end of the test, so the grid holds no pointer to this local object
    // once it is destroyed.
    Grid->SetUndoRedo(&undo);
    Select(1, 1, 2, 2);
    Grid->CutSelectionToClipboard();
    EXPECT_EQ(ui::Clipboard().AsText(), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Grid->Cells(2, 1), "");
    EXPECT_EQ(Grid->Cells(1, 2), "");
    EXPECT_EQ(Grid->Cells(2, 2), "d");  // read-only stays
    EXPECT_EQ(Grid->ClipLastOp(), TExtStringGrid::coCut);
    // One Undo brings back all three cleared cells: the cut is recorded as one step.
    undo.Undo();
    EXPECT_EQ(Grid->Cells(1, 1), "a");
    EXPECT_EQ(Grid->Cells(2, 1), "b");
    EXPECT_EQ(Grid->Cells(1, 2), "c");
    Grid->SetUndoRedo(nullptr);
}

TEST_F(ExtGridClipboardTest, CutOfTheSaveRangeLeavesReadOnlyCellsUnlessAlwaysAllowed)
{
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    // In a 3 by 3 grid the normal cells are columns and rows 1 to 2, which the expected clipboard
    // text bears out.
    Grid->SetSaveFixedCells(false);  // the save range is then the normal cells
    Fill({{"a", "b"}, {"c", "d"}});
    Grid->GetCellProperties(2, 2)->SetReadOnly(true);
    Grid->CutToClipboard();
    EXPECT_EQ(ui::Clipboard().AsText(), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Grid->Cells(2, 2), "d");
    EXPECT_EQ(Grid->ClipLastOp(), TExtStringGrid::coCut);

    // With clipboard access always allowed, the second cut clears the read-only cell too.
    Grid->Navigation().SetAllowClipboardAlways(true);
    Grid->CutToClipboard();
    EXPECT_EQ(Grid->Cells(2, 2), "");
}

TEST_F(ExtGridClipboardTest, PastedTextFillsCellsAndReportsFieldsRowsAndColumns)
{
    // PasteText returns the number of fields and reports the rows and columns it wrote through
    // these two references.
    int rows = 0;
    int cols = 0;
    // The final line end makes no row: four fields, two rows.
    EXPECT_EQ(Grid->PasteText(1, 1, "a\tb\r\nc\td\r\n", rows, cols), 4);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(Grid->Cells(1, 1), "a");
    EXPECT_EQ(Grid->Cells(2, 1), "b");
    EXPECT_EQ(Grid->Cells(1, 2), "c");
    EXPECT_EQ(Grid->Cells(2, 2), "d");
    EXPECT_EQ(Grid->Cells(1, 3), "");

    // A quoted field holding LF loses its quotes and keeps its line break as the CR LF of a
    // cell; character 11 becomes a line break too.
    Grid->PasteText(1, 4, "\"one\ntwo\x0Bthree\"\tz", rows, cols);
    EXPECT_EQ(Grid->Cells(1, 4), "one\r\ntwo\r\nthree");
    EXPECT_EQ(Grid->Cells(2, 4), "z");
}

TEST_F(ExtGridClipboardTest, PastedTextIsUndoneAsOneStepBesideAHiddenColumn)
{
    Fill({{"a", "h", "b"}});
    Grid->HideColumn(2);
    grid::TExtGridUndoRedo undo(nullptr);
    Grid->SetUndoRedo(&undo);
    int rows = 0;
    int cols = 0;
    // While column 2 is hidden, Cells(2, 1) addresses the former column 3, so "y" overwrites "b"
    // and the hidden "h" is left alone.
    Grid->PasteText(1, 1, "x\ty", rows, cols);
    EXPECT_EQ(Grid->Cells(1, 1), "x");
    EXPECT_EQ(Grid->Cells(2, 1), "y");
    // Undo runs while the column is still hidden, as it was at the paste; after unhiding, all
    // three original texts are back.
    undo.Undo();
    Grid->SetUndoRedo(nullptr);
    Grid->UnHideColumn(2);
    EXPECT_EQ(Grid->Cells(1, 1), "a");
    EXPECT_EQ(Grid->Cells(2, 1), "h");
    EXPECT_EQ(Grid->Cells(3, 1), "b");
}

TEST_F(ExtGridClipboardTest, PasteGrowsTheGridOrStopsAtItsEdge)
{
    int rows = 0;
    int cols = 0;
    // A 2 by 2 paste at (5,7) needs column 6 and row 8, beyond the 6 by 8 grid, so the counts grow
    // to 7 and 9.
    Grid->PasteText(5, 7, "p\tq\r\nr\ts", rows, cols);
    EXPECT_EQ(Grid->ColCount(), 7);
    EXPECT_EQ(Grid->RowCount(), 9);
    EXPECT_EQ(Grid->Cells(6, 8), "s");

    Grid->Navigation().SetAllowClipboardColGrow(false);
    Grid->Navigation().SetAllowClipboardRowGrow(false);
    // With growth off, only "u" fits at (6,8): "v" would need column 7 and "w" row 9, and both are
    // dropped.
    Grid->PasteText(6, 8, "u\tv\r\nw", rows, cols);
    EXPECT_EQ(Grid->ColCount(), 7);
    EXPECT_EQ(Grid->RowCount(), 9);
    EXPECT_EQ(Grid->Cells(6, 8), "u");
    EXPECT_EQ(Grid->GetGridCell(7, 8), "");
    EXPECT_EQ(Grid->GetGridCell(6, 9), "");
}

TEST_F(ExtGridClipboardTest, PasteSkipsReadOnlyCellsUnlessAlwaysAllowedAndHonoursTheBeforeEvent)
{
    Grid->GetCellProperties(1, 1)->SetReadOnly(true);
    // The handler vetoes column 3 and appends "!" to each value it lets through.
    Grid->OnClipboardBeforePasteCell = [](grid::TSender, int c, int, std::string& v, bool& allow) {
        if (c == 3) allow = false;
        v += "!";
    };
    int rows = 0;
    int cols = 0;
    Grid->PasteText(1, 1, "a\tb\tc", rows, cols);
    // The read-only cell stays empty until clipboard access is always allowed, and then it takes
    // "a!" from the handler.
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Grid->Cells(2, 1), "b!");
    EXPECT_EQ(Grid->Cells(3, 1), "");
    Grid->Navigation().SetAllowClipboardAlways(true);
    Grid->PasteText(1, 1, "a", rows, cols);
    EXPECT_EQ(Grid->Cells(1, 1), "a!");
}

TEST_F(ExtGridClipboardTest, PasteOverHiddenColumnsSkipsThem)
{
    Fill({{"h0", "h1", "h2", "h3"}}, 1, 1);
    Grid->HideColumn(2);
    ui::Clipboard().SetAsText("A\tB\tC");
    Select(1, 1, 1, 1);
    // Pasting at column 1 while column 2 is hidden puts B and C into the visible columns; after
    // unhiding they show in columns 3 and 4.
    Grid->PasteSelectionFromClipboard();
    Grid->UnHideColumn(2);
    EXPECT_EQ(Grid->Cells(1, 1), "A");
    EXPECT_EQ(Grid->Cells(2, 1), "h1");  // the hidden column keeps its text
    EXPECT_EQ(Grid->Cells(3, 1), "B");
    EXPECT_EQ(Grid->Cells(4, 1), "C");
}

// A blank line of pasted text is a row (a column copied with an empty cell): an inserting
// paste makes a row for it and never writes it over the row below; a final line end makes no
// row. Every caller reads the rows the same way: the paste over data, the inserting paste and
// the selection set as text.
TEST_F(ExtGridClipboardTest, BlankLinesArePastedAsRowsByEveryCaller)
{
    struct TCase {
        const char* Text;
        bool Insert;
        bool AsSelectionText;
        std::vector<std::string> Column;
    };
    const TCase cases[] = {
        {"n1\r\nn2", true, false, {"n1", "n2", "k1", "k2"}},
        {"x\n\ny\n", true, false, {"x", "", "y", "k1", "k2"}},
        {"x\r\n\r\ny\r\n", true, false, {"x", "", "y", "k1", "k2"}},
        {"\n\n", true, false, {"", "", "k1", "k2"}},
        {"x\n\ny\n", false, false, {"x", "", "y", "k4"}},
        {"x\n\ny\n", false, true, {"x", "", "y", "k4"}},
        {"x\n", true, false, {"x", "k1", "k2"}},
    };
    for (const TCase& c : cases) {
        // The row count and the k texts are reset for each case, because the inserting cases grow
        // the grid.
        Grid->SetRowCount(8);
        // Rows 1 to 7 hold k1 to k7, so the rows that follow the pasted ones show where the
        // original rows ended up.
        for (int r = 1; r < 8; ++r) Grid->SetCells(1, r, "k" + std::to_string(r));
        Grid->Navigation().SetClipboardPasteAction(c.Insert ? grid::paInsert : grid::paReplace);
        Select(1, 1, 1, 1);
        if (c.AsSelectionText) {
            Grid->SetSelectionAsText(c.Text);
        } else {
            ui::Clipboard().SetAsText(c.Text);
            Grid->PasteSelectionFromClipboard();
        }
        for (std::size_t i = 0; i < c.Column.size(); ++i)
            EXPECT_EQ(Grid->Cells(1, static_cast<int>(i) + 1), c.Column[i]) << c.Text << " row " << i + 1;
        // Each inserting case's column ends with k1 and k2, so size minus 2 counts the inserted
        // rows: for "x\n\ny\n" the column is x, "", y, k1, k2, and the grid grows from 8 to 11
        // rows.
        const int inserted = static_cast<int>(c.Column.size()) - 2;
        EXPECT_EQ(Grid->RowCount(), c.Insert ? 8 + inserted : 8) << c.Text;
    }
}

// A spreadsheet puts one cell on the clipboard as `word LF`: pasted over a selection it fills
// every selected cell as `word` does, never taking the cell below for a series.
TEST_F(ExtGridClipboardTest, OneCellWithItsLineEndFillsTheSelectionAsOneCell)
{
    Grid->Navigation().SetAllowSmartClipboard(true);
    for (const char* clip : {"7", "7\n", "7\r\n"}) {
        // Rows 1 to 4 hold 10 to 40, so any cell the paste failed to write would show its old
        // number.
        for (int r = 1; r <= 4; ++r) Grid->SetCells(2, r, std::to_string(r * 10));
        ui::Clipboard().SetAsText(clip);
        Select(2, 1, 2, 4);
        Grid->PasteSelectionFromClipboard();
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(Grid->Cells(2, r), "7") << clip << " row " << r;
    }
}

TEST_F(ExtGridClipboardTest, CellBlockCarriesFormattingToAnotherGrid)
{
    Grid->Navigation().SetAllowFmtClipboard(true);
    Fill({{"a", "b"}});
    Grid->GetCellProperties(2, 1)->SetBrushColor(0x00FF00);
    Select(1, 1, 2, 1);
    Grid->CopySelectionToClipboard();
    // With the formatted clipboard allowed, the copy also puts the grid's own cell-block format on
    // the clipboard.
    ASSERT_TRUE(ui::Clipboard().HasFormat(grid::CF_GRIDCELLS()));

    // A second grid receives the block, showing that the cell properties travel through the
    // clipboard.
    TExtStringGrid other(nullptr);
    other.SetColCount(6);
    other.SetRowCount(6);
    other.Navigation().SetAllowFmtClipboard(true);
    // A block goes only into cells the user may edit, as pasted text does.
    other.SetOptions(other.Options() | ui::goEditing);
    other.SetSelection(rtl::Rect(3, 4, 3, 4));
    other.PasteSelectionFromClipboard();
    EXPECT_EQ(other.Cells(3, 4), "a");
    EXPECT_EQ(other.Cells(4, 4), "b");
    ASSERT_TRUE(other.HasCellProperties(4, 4));
    // The brush color of (2,1) arrives at (4,4), one column right of the target (3,4), as its text
    // does.
    EXPECT_EQ(other.GetCellPropsDirect(4, 4)->BrushColor(), 0x00FF00u);
}

TEST_F(ExtGridClipboardTest, SmartPasteRepeatsOneCellOverTheSelection)
{
    Grid->Navigation().SetAllowSmartClipboard(true);
    ui::Clipboard().SetAsText("x");
    Select(1, 1, 3, 3);
    Grid->PasteSelectionFromClipboard();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Grid->Cells(c, r), "x") << c << "," << r;
    // Only the selected 3 by 3 block is filled; the cell just right of it stays empty.
    EXPECT_EQ(Grid->Cells(4, 1), "");
}

TEST_F(ExtGridClipboardTest, SmartPasteContinuesSeriesAndRepeatsBlocks)
{
    Grid->Navigation().SetAllowSmartClipboard(true);
    // The format settings are global; they are saved here and restored at the end so that the date
    // format does not leak into other tests.
    const rtl::TFormatSettings saved = rtl::FormatSettings;
    rtl::FormatSettings.ShortDateFormat = "yyyy/mm/dd";
    rtl::FormatSettings.DateSeparator = '/';
    struct TCase {
        const char* Clip;
        const char* Expected[5];
    };
    // Two cells set a step: 1 and 3 give +2, the dates give one month and 1.5 and 2 give 0.5,
    // written with two decimals; text that forms no series repeats as a block.
    const TCase cases[] = {
        {"1\r\n3\r\n", {"1", "3", "5", "7", "9"}},
        {"2026/01/15\r\n2026/02/15\r\n", {"2026/01/15", "2026/02/15", "2026/03/15", "2026/04/15", "2026/05/15"}},
        {"1.5\r\n2\r\n", {"1.50", "2.00", "2.50", "3.00", "3.50"}},
        {"a\r\nb\r\n", {"a", "b", "a", "b", "a"}},
    };
    for (const TCase& c : cases) {
        for (int r = 1; r <= 5; ++r) Grid->SetCells(2, r, "");
        ui::Clipboard().SetAsText(c.Clip);
        Select(2, 1, 2, 5);
        Grid->PasteSelectionFromClipboard();
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(Grid->Cells(2, r), c.Expected[r - 1]) << c.Clip << " row " << r;
    }
    rtl::FormatSettings = saved;
}

TEST_F(ExtGridClipboardTest, SelectionAsTextWritesWithoutEditingChecksAndGrows)
{
    Grid->SetOptions(Grid->Options() & ~ui::goEditing);
    Grid->GetCellProperties(4, 7)->SetReadOnly(true);
    Select(4, 7, 4, 7);
    Grid->SetSelectionAsText("a\tb\tc\r\nd");
    EXPECT_EQ(Grid->Cells(4, 7), "a");
    EXPECT_EQ(Grid->Cells(6, 7), "c");
    // Three fields starting at column 4 need column 6, and two lines starting at row 7 need row 8,
    // so the counts grow to 7 and 9 even though editing is off and (4,7) is read-only.
    EXPECT_EQ(Grid->ColCount(), 7);
    EXPECT_EQ(Grid->RowCount(), 9);
    EXPECT_EQ(Grid->Cells(4, 8), "d");
}

TEST_F(ExtGridClipboardTest, CellToRealReadsFinancialNumbersAndNamesTheBadPosition)
{
    const rtl::TFormatSettings saved = rtl::FormatSettings;
    rtl::FormatSettings.DecimalSeparator = ',';
    rtl::FormatSettings.ThousandSeparator = '.';
    // With "," as the decimal separator and "." as the thousand separator, the parentheses make
    // the number negative: -1234.5.
    Grid->SetCells(1, 1, "(1.234,50)");
    Grid->SetCells(1, 2, "");
    Grid->SetCells(1, 3, "1-2");
    const double financial = Grid->CellToReal(1, 1);
    const double empty = Grid->CellToReal(1, 2);
    std::string message;
    try {
        Grid->CellToReal(1, 3);
    } catch (const grid::VIdoZovuVozir& e) {
        message = e.what();
    }
    // The global settings are restored before the checks run, so a failing check cannot leave the
    // changed separators behind.
    rtl::FormatSettings = saved;
    EXPECT_DOUBLE_EQ(financial, -1234.5);
    EXPECT_EQ(empty, 0.0);
    EXPECT_EQ(message, "Error at position: 2 in Cell [1, 3].");
}

}  // namespace
