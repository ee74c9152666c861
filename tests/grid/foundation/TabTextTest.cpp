// Tests of the one tab-text reader: rows and fields, final line ends and blank lines, quoted cells, counts of huge texts, and what one cell's editor takes of a paste.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/foundation/TabText.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

TRows RowsOf(const std::string& text)
{
    TRows rows;
    for (const grid::TTabTextLine& line : grid::ParseTabText(text)) rows.push_back(line.Fields);
    return rows;
}

// A final line end closes the last row and makes none after it; a blank line elsewhere is a
// row of one empty field, as a spreadsheet copies an empty cell.
TEST(TabText, RowsEndAtLineEndsAndBlankLinesAreRows)
{
    struct Case {
        std::string Text;
        TRows Rows;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {{""}}},
        {"\n\n", {{""}, {""}}},
        {"word\n", {{"word"}}},
        {"word", {{"word"}}},
        {"x\n\ny\n", {{"x"}, {""}, {"y"}}},
        {"x\r\n\r\ny", {{"x"}, {""}, {"y"}}},
        {"x1\tx2\n\ny1\ty2\n", {{"x1", "x2"}, {""}, {"y1", "y2"}}},
        {"a\rb\r\rc", {{"a"}, {"b"}, {""}, {"c"}}},
        {"a\t\n", {{"a", ""}}},
        {"\"Leaf\ncarbon\"\tL\n", {{"Leaf\r\ncarbon", "L"}}},
        {"\"a\tb\"\"c\"\"\"x\ty\n", {{"a\tb\"c\"x", "y"}}},
        {"\"never closed\tz\n", {{"\"never closed", "z"}}},
        {"one\vtwo\tz", {{"one\r\ntwo", "z"}}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(RowsOf(k.Text), k.Rows) << k.Text;
        const grid::TTabTextSize size = grid::MeasureTabText(k.Text);
        EXPECT_EQ(size.Rows, k.Rows.size()) << k.Text;
    }
}

// The counts keep no field: a line of millions of TABs and millions of empty lines are counted
// as the paste reads them, and the first and widest row named.
TEST(TabText, HugeTextsAreCountedWithoutKeepingTheirFields)
{
    const std::string tabs = "a\tb\n" + std::string(8u << 20, '\t') + "\n";
    const grid::TTabTextSize wide = grid::MeasureTabText(tabs);
    EXPECT_EQ(wide.Rows, 2u);
    EXPECT_EQ(wide.Columns, (8u << 20) + 1);
    EXPECT_EQ(wide.WidestRow, 2u);
    const std::vector<grid::TTabTextLine> kept = grid::ParseTabText(tabs, 3);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].Fields.size(), 3u);
    EXPECT_EQ(kept[1].Count, (8u << 20) + 1);
    const grid::TTabTextSize blank = grid::MeasureTabText(std::string(10u << 20, '\n'));
    EXPECT_EQ(blank.Rows, 10u << 20);
    EXPECT_EQ(blank.Columns, 1u);
}

TEST(TabText, FirstFieldAndWhetherItIsTheOnlyOne)
{
    bool only = false;
    EXPECT_EQ(grid::FirstTabField("word\r\n", &only), "word");
    EXPECT_TRUE(only);
    EXPECT_EQ(grid::FirstTabField("a\tb", &only), "a");
    EXPECT_FALSE(only);
    EXPECT_EQ(grid::FirstTabField("a\n\n", &only), "a");
    EXPECT_FALSE(only);
    EXPECT_EQ(grid::FirstTabField("\"x\ny\"\n", &only), "x\r\ny");
    EXPECT_TRUE(only);
}

// The rule every cell editor pastes by.
TEST(TabText, OneCellOfAPaste)
{
    struct Case {
        std::string Pasted;
        bool TakesLines;
        std::string Cell;
    };
    const Case cases[] = {
        {"word\n", false, "word"},    {"word\r\n", true, "word"},
        {"a\tb\nc\td\n", false, "a"}, {"a\tb\nc\td\n", true, "a"},
        {"l1\nl2\n", false, "l1"},    {"l1\nl2\n", true, "l1\nl2"},
        {"\"q\nr\"\n", false, "q"},   {"\"q\nr\"\n", true, "q\r\nr"},
        {"12\n", false, "12"},        {"", false, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(grid::OneCellOfTabText(k.Pasted, k.TakesLines), k.Cell) << k.Pasted;
}

TEST(TabText, QuotedFieldReadsBackAsOneCell)
{
    for (const std::string cell : {"plain", "a\tb", "line\r\nbreak", "\"quoted\" start", "x\"y"}) {
        const std::string quoted = grid::QuoteTabField(cell);
        std::string expected = cell;
        EXPECT_EQ(RowsOf(quoted + "\tnext\n"), (TRows{{expected, "next"}})) << cell;
    }
}

}  // namespace
