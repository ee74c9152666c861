// Text exchanged with other programs through the clipboard: blocks they copy pasted by Ctrl+V into their rows and cells, and cells copied so that they read them as one cell each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/editing/GridKeyboardFixture.h"

namespace {

class OtherProgramsText : public gridtest::GridKeyboardTest {
public:
    void SetUp() override
    {
        MakeGrid(6, 8);
        Grid->Navigation().SetAllowClipboardShortCuts(true);
        ui::Clipboard().Clear();
    }
    void PasteAt(int col, int row, const std::string& text)
    {
        ui::Clipboard().SetAsText(text);
        GoTo(col, row);
        Press('V', ui::ssCtrl);
    }
    // The cells of rows 1.. (columns 1..3) as "a,b,c|d,e,f", the rows up to the last one
    // holding anything.
    std::string Rows()
    {
        std::string out;
        int last = 0;
        for (int r = 1; r < Grid->RowCount(); ++r)
            for (int c = 1; c <= 3; ++c)
                if (!Grid->Cells(c, r).empty()) last = r;
        for (int r = 1; r <= last; ++r) {
            if (r > 1) out += '|';
            for (int c = 1; c <= 3; ++c) out += (c > 1 ? "," : "") + Grid->Cells(c, r);
        }
        return out;
    }
};

// The text each program really offers: LF line ends from the spreadsheet, editors and the
// command-line clipboard tools, CR LF from some, quoted cells holding line breaks, TABs and
// quotation marks. A block used to land in one row with its line breaks inside the cells.
TEST_F(OtherProgramsText, BlocksPastedByCtrlVLandInTheirRowsAndCells)
{
    struct TCase {
        const char* Name;
        std::string Text;
        std::string Rows;
        int RowCount;
    };
    const std::vector<TCase> cases = {
        {"block with LF", "a\tb\tc\nd\te\tf\n", "a,b,c|d,e,f", 8},
        {"block with CR LF", "a\tb\tc\r\nd\te\tf\r\n", "a,b,c|d,e,f", 8},
        {"lines ending in CR alone", "a\tb\rd\te", "a,b,|d,e,", 8},
        {"no final line end", "a\tb\nd\te", "a,b,|d,e,", 8},
        {"one value ending in LF", "42\n", "42,,", 8},
        {"quoted line break", "\"x\ny\"\tz\nw\n", "x\r\ny,z,|w,,", 8},
        {"quoted CR LF", "\"x\r\ny\"\tz\r\n", "x\r\ny,z,", 8},
        {"doubled marks and a quoted TAB", "\"say \"\"hi\"\"\"\t\"a\tb\"\n", "say \"hi\",a\tb,", 8},
        {"a mark inside a field", "5\" pipe\tok\n", "5\" pipe,ok,", 8},
        {"a mark that never closes", "\"open\tb\nc\n", "\"open,b,|c,,", 8},
        {"an empty line between", "a\n\nb\n", "a,,|,,|b,,", 8},
        {"the rows a block needs are added", "1\n2\n3\n4\n5\n6\n7\n8\n", "1,,|2,,|3,,|4,,|5,,|6,,|7,,|8,,", 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        PasteAt(1, 1, c.Text);
        EXPECT_EQ(Rows(), c.Rows);
        EXPECT_EQ(Grid->RowCount(), c.RowCount);
    }
}

// A whole column of 1,000 values copied from a spreadsheet: one value a row, the grid grown
// to hold them and no row more; it used to become one cell.
TEST_F(OtherProgramsText, AColumnOfAThousandValuesFillsAThousandRows)
{
    std::string column;
    for (int i = 1; i <= 1000; ++i) column += std::to_string(i * 7) + "\n";
    PasteAt(2, 1, column);
    EXPECT_EQ(Grid->RowCount(), 1001);
    for (int r : {1, 2, 500, 999, 1000}) EXPECT_EQ(Grid->Cells(2, r), std::to_string(r * 7)) << r;
    EXPECT_EQ(Grid->Cells(3, 1), "");
}

// Cells holding a TAB, a line break or quotation marks are copied as one quoted field each,
// in the form other programs read as one cell, and pasted back as they were.
TEST_F(OtherProgramsText, CellsCopiedByCtrlCAreQuotedAndComeBackWhole)
{
    Grid->SetCells(1, 1, "a\tb");
    Grid->SetCells(2, 1, "two\r\nlines");
    Grid->SetCells(3, 1, "\"quoted\" word");
    Grid->SetCells(1, 2, "5\" pipe");
    Grid->SetCells(2, 2, "plain");
    Grid->SetCells(3, 2, "");
    Grid->SetSelection(rtl::Rect(1, 1, 3, 2));
    Press('C', ui::ssCtrl);
    EXPECT_EQ(ui::Clipboard().AsText(), "\"a\tb\"\t\"two\nlines\"\t\"\"\"quoted\"\" word\"\r\n5\" pipe\tplain\t\r\n");
    PasteAt(1, 4, ui::Clipboard().AsText());
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Grid->Cells(c, r + 3), Grid->Cells(c, r)) << c << "," << r;
    EXPECT_EQ(Grid->Cells(1, 6), "");
}

// Texts pasted into one cell's editor (F2, Ctrl+V, Enter) stay in that cell. Lines of text go
// into a cell that takes line breaks whole, as a text editor pastes them, with LF or CR LF
// line ends alike and without the final one; they used to be cut to their first line, losing
// the rest without a word. A block of cells gives its first cell as the grid's paste reads it,
// a quoted cell its text, and a cell of one line takes the first line.
TEST_F(OtherProgramsText, PastedIntoOneCellsEditorStayInThatCell)
{
    struct TCase {
        std::string Text;
        bool CellTakesLines;
        std::string Cell;
    };
    const std::vector<TCase> cases = {
        {"42\n", true, "42"},
        {"42\r\n", true, "42"},
        {"first line\nsecond line\n", true, "first line\nsecond line"},
        {"first line\r\nsecond line\r\nthird\r\n", true, "first line\nsecond line\nthird"},
        {"no final line end\rafter a CR", true, "no final line end\nafter a CR"},
        {"\"x\ny\"", true, "x\ny"},
        {"\"x\r\ny\"\r\n", true, "x\ny"},
        {"a\tb\nc\td\n", true, "a"},
        {"\"x\ny\"\tz\n", true, "x\ny"},
        {"first line\nsecond line\n", false, "first line"},
        {"\"x\ny\"\tz\n", false, "x"},
        {"\"say \"\"hi\"\"\"\n", false, "say \"hi\""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        Grid->SetMultilinecells(c.CellTakesLines);
        Grid->SetWordWrap(c.CellTakesLines);
        GoTo(2, 2);
        Press(ui::VK_F2);
        ui::Clipboard().SetAsText(c.Text);
        Press('V', ui::ssCtrl);
        Press(ui::VK_RETURN);
        EXPECT_EQ(Grid->Cells(2, 2), c.Cell);
        EXPECT_EQ(Grid->Cells(2, 3), "");
        EXPECT_EQ(Grid->Cells(3, 2), "");
    }
}

}  // namespace
