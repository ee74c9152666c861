// Tests of the string grid's fixed-width text files and ASCII table export.
#include <gtest/gtest.h>

#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridTypes.h"
#include "platform/rtl/CodePage.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

using grid::TIntList;

class AsciiTextTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
    }
    void SetRow(int ARow, std::initializer_list<const char*> texts)
    {
        int c = 0;
        for (const char* t : texts) Grid->SetCells(c++, ARow, t);
    }
    testsupport::TempDir Dir;
};

TEST_F(AsciiTextTest, FixedWidthCutsAndPadsEachFieldAndCompletesTheWidthList)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(2);
    SetRow(0, {"abcd", "xy"});
    SetRow(1, {"ő", "longer"});
    TIntList widths(-1, -1);
    widths.Add(3);
    widths.Add(5);
    Grid->SaveToFixed(Dir.File("f.txt"), widths);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("f.txt")), "abcxy   \r\n\xF5  longe\r\n");

    TIntList none(-1, -1);
    Grid->SaveToFixed(Dir.File("g.txt"), none);
    EXPECT_EQ(none.StrValue(), "5,7");  // longest text of each column + 1
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("g.txt")), "abcd xy     \r\n\xF5    longer \r\n");
}

// Each row is one line of the file: a line break inside a field (CR LF, LF or CR) is written
// as a blank, so the fields after it stay on their line and a load with the same fields gives
// back the same rows and columns.
TEST_F(AsciiTextTest, FixedWidthWritesALineBreakInAFieldAsABlankSoEachRowStaysOneLine)
{
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    SetRow(0, {"a\r\nb", "c\nd", "e\rf"});
    SetRow(1, {"g", "h\r\n\r\ni", "\n"});
    SetRow(2, {"\r", "j", "k\r\nl\nm"});
    TIntList widths(-1, -1);
    for (int w : {4, 5, 6}) widths.Add(w);
    Grid->SaveToFixed(Dir.File("f.txt"), widths);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("f.txt")), "a b c d  e f   \r\n"
                                                             "g   h  i       \r\n"
                                                             "    j    k l m \r\n");

    TIntList positions(-1, -1);
    for (int p : {1, 5, 10, 16}) positions.Add(p);
    Grid->SetRowCount(1);
    Grid->LoadFromFixed(Dir.File("f.txt"), positions, true, -1);
    EXPECT_EQ(Grid->ColCount(), 3);
    EXPECT_EQ(Grid->RowCount(), 3);
    const char* const expected[3][3] = {{"a b", "c d", "e f"}, {"g", "h  i", ""}, {"", "j", "k l m"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Grid->Cells(c, r), expected[r][c]) << c << "," << r;
}

// An automatic width holds the field as it is written, its line breaks as blanks: with or
// without Multilinecells, "two\r\nlines" is written whole (the width used to be its longest
// line + 1, which cut it to "two l" or "two li" for every reader of the file).
TEST_F(AsciiTextTest, FixedWidthAutomaticWidthHoldsAMultiLineFieldAsWritten)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    SetRow(0, {"note", "n"});
    SetRow(1, {"two\r\nlines", "1"});
    SetRow(2, {"a\nb\rc", "22"});
    for (bool multiline : {false, true}) {
        SCOPED_TRACE(multiline ? "Multilinecells" : "single-line cells");
        Grid->SetMultilinecells(multiline);
        TIntList widths(-1, -1);
        Grid->SaveToFixed(Dir.File("f.txt"), widths);
        EXPECT_EQ(widths.StrValue(), "10,3");
        EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("f.txt")), "note      n  \r\n"
                                                                 "two lines 1  \r\n"
                                                                 "a b c     22 \r\n");
    }
}

TEST_F(AsciiTextTest, FixedWidthReadsFieldsBetweenSortedPositions)
{
    testsupport::WriteFileBytes(Dir.File("in.txt"), "abcdefgh\r\nab\r\n  x  yy \r\n");
    TIntList positions(-1, -1);
    for (int p : {9, 1, 4}) positions.Add(p);
    Grid->LoadFromFixed(Dir.File("in.txt"), positions, true, -1);
    EXPECT_EQ(positions.StrValue(), "1,4,9");
    EXPECT_EQ(Grid->ColCount(), 2);
    EXPECT_EQ(Grid->RowCount(), 10);
    EXPECT_EQ(Grid->Cells(0, 0), "abc");
    EXPECT_EQ(Grid->Cells(1, 0), "defgh");
    EXPECT_EQ(Grid->Cells(0, 1), "ab");
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Grid->Cells(0, 2), "x");
    EXPECT_EQ(Grid->Cells(1, 2), "yy");

    Grid->SetRowCount(1);
    Grid->SetCells(0, 1, "");
    Grid->LoadFromFixed(Dir.File("in.txt"), positions, false, 1);
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->GetGridCell(0, 1), "");  // the second line is not read
    Grid->LoadFromFixed(Dir.File("in.txt"), positions, false, -1);
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Grid->Cells(0, 2), "  x");
}

TEST_F(AsciiTextTest, FixedWidthFileErrorsNameTheFile)
{
    TIntList list(-1, -1);
    const std::string missing = Dir.File("missing.txt");
    try {
        Grid->LoadFromFixed(missing, list);
        ADD_FAILURE() << "no error";
    } catch (const grid::VIdoZovuVozir& e) {
        EXPECT_EQ(std::string(e.what()), "File " + missing + " not found");
    }
    const std::string unwritable = Dir.File("no/such/folder/out.txt");
    try {
        Grid->SaveToFixed(unwritable, list);
        ADD_FAILURE() << "no error";
    } catch (const grid::VIdoZovuVozir& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot Create file " + unwritable + ": No such file or directory");
    }
}

TEST_F(AsciiTextTest, AsciiTableAlignsNumbersRightAndContinuesMultilineCellsAtTheirColumn)
{
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    SetRow(0, {"Name", "Qty", "Note"});
    SetRow(1, {"apple", "12", "red\r\nsweet"});
    SetRow(2, {"kiwi", "7.5", "ok"});
    Grid->SetAutoNumAlign(true);
    Grid->SetMultilinecells(true);
    Grid->SaveToASCII(Dir.File("t.txt"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("t.txt")),
              testsupport::ReadFileBytes(testsupport::TestDataDir() / "grid" / "textfiles" / "table.txt"));

    Grid->SetMultilinecells(false);
    Grid->SetRowCount(2);
    Grid->AppendToASCII(Dir.File("t.txt"));
    const std::string all = testsupport::ReadFileBytes(Dir.File("t.txt"));
    EXPECT_EQ(all.substr(all.size() - 34), "Name  Qty Note \r\napple  12 red  \r\n");
}

TEST_F(AsciiTextTest, CentredCellsGrowOnBothSides)
{
    Grid->SetColCount(1);
    Grid->SetRowCount(2);
    SetRow(0, {"wide"});
    SetRow(1, {"ab"});
    Grid->SetDefaultAlignment(ui::taCenter);
    Grid->SaveToASCII(Dir.File("c.txt"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("c.txt")), "wide \r\n ab  \r\n");
}

}  // namespace

// The fixed-width load knows UTF-16 without a mark as the CSV load does, by where its zero bytes
// fall, in either order, also when a letter's high byte 0x0D comes right before a line feed
// (Malayalam): the fixed load used to read "n\0a\0m\0e" with blank rows between, and both
// loads took the Malayalam file for 8-bit text. 8-bit text with a zero byte in a cell stays
// 8-bit text.
TEST_F(AsciiTextTest, UnmarkedUtf16LoadsAsUtf16InTheFixedAndTheCsvLoadAlike)
{
    const auto littleEndian = [](const std::string& text) {
        return rtl::EncodeText(text, rtl::TTextEncoding::teUnicode).substr(2);
    };
    const auto bigEndian = [&](const std::string& text) {
        std::string units = littleEndian(text);
        for (std::size_t i = 0; i + 1 < units.size(); i += 2) std::swap(units[i], units[i + 1]);
        return units;
    };
    const std::string malayalam = "ക1;ങ\nab;cd\n", latin = "Kö;dm\r\nab;cd\r\n";
    const struct {
        const char* Name;
        std::string Bytes;
        std::string First;  // the first line's text
    } files[] = {
        {"Malayalam, little-endian", littleEndian(malayalam), "ക1;ങ"},
        {"Malayalam, big-endian", bigEndian(malayalam), "ക1;ങ"},
        {"Latin, little-endian", littleEndian(latin), "Kö;dm"},
        {"Latin, big-endian", bigEndian(latin), "Kö;dm"},
        {"8-bit with a zero byte in a cell", std::string("a;\0b\r\nab;cd\r\n", 13), std::string("a;\0b", 4)},
    };
    Grid->SetDelimiter(";");
    const std::string file = Dir.File("in.txt");
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        testsupport::WriteFileBytes(file, f.Bytes);
        const std::size_t semicolon = f.First.find(';');
        Grid->LoadFromCSV(file);
        EXPECT_EQ(Grid->RowCount(), 2);
        EXPECT_EQ(Grid->Cells(0, 0), f.First.substr(0, semicolon));
        EXPECT_EQ(Grid->Cells(1, 0), f.First.substr(semicolon + 1));
        EXPECT_EQ(Grid->Cells(1, 1), "cd");
        TIntList positions(-1, -1);
        for (int p : {1, 3, 6}) positions.Add(p);
        Grid->SetRowCount(1);
        Grid->LoadFromFixed(file, positions, false, -1);
        EXPECT_EQ(Grid->RowCount(), 2);
        EXPECT_EQ(Grid->Cells(0, 0) + Grid->Cells(1, 0), f.First);
        EXPECT_EQ(Grid->Cells(0, 1) + "|" + Grid->Cells(1, 1), "ab|;cd");
    }
}
