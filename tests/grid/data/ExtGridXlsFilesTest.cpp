// Binary .xls workbooks made by other programs (the office suite's converter, xlwt), and
// hostile ones: what the grid loads from them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Utf8.h"
#include "tests/grid/data/GridTestTables.h"
#include "tests/grid/data/XlsTestRecords.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

// The long texts of tests/data/grid/xls/make-fixtures.py: numbered pieces, so that a cut or
// a misplaced piece shows.
std::string LongText(bool withEmoji, int pieces)
{
    std::string text;
    char number[16];
    for (int i = 0; i < pieces; ++i) {
        std::snprintf(number, sizeof number, "%05d", i);
        text += number;
        text += withEmoji ? "\U0001F600\u0151 " : "\u0151ab ";
    }
    return text;
}

std::string Fixture(const std::string& name) { return (testsupport::TestDataDir() / "grid" / "xls" / name).string(); }

using xlstest::TRecords;
using xlstest::WriteCompoundDocument;

class ExtGridXlsFilesTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        gridtest::GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
    }

    std::string Cells() const { return gridtables::CellsByRow(*Grid); }

    std::string Sheets(const std::string& file) const
    {
        std::string out;
        auto names = Grid->GetXLSSheets(file);
        for (int i = 0; i < names->Count(); ++i) out += (i ? "," : "") + names->Strings(i);
        return out;
    }

    testsupport::TempDir Dir;
};

// A text with emoji over several records comes whole, an emoji whose two halves lie in two
// records included, and the texts stored after it stay themselves. The converter was given
// "Text:" and 40,000 characters and stored the first 32,767 UTF-16 units, as the format's
// cells hold: the prefix, 3,640 pieces of nine units and "03".
TEST_F(ExtGridXlsFilesTest, LongContinuedTextsAndTheTextsAfterThemLoadWhole)
{
    Grid->LoadFromXLS(Fixture("long-text.xls"));
    ASSERT_EQ(Grid->ColCount(), 2);
    ASSERT_EQ(Grid->RowCount(), 3);
    const std::string longText = "Text:" + LongText(true, 3640) + "03";
    EXPECT_EQ(rtl::Utf8Length(Grid->Cells(0, 0)), 5 + 3640u * 8 + 2);
    EXPECT_TRUE(Grid->Cells(0, 0) == longText) << "cut to " << rtl::Utf8Length(Grid->Cells(0, 0)) << " characters";
    EXPECT_EQ(Grid->Cells(0, 1), "merged");
    EXPECT_EQ(Grid->Cells(0, 2), "after merge");
    EXPECT_EQ(Grid->Cells(1, 0), "12.5");

    Grid->LoadFromXLSSheet(Fixture("plain-long.xls"), "Plain");
    ASSERT_EQ(Grid->RowCount(), 2);
    EXPECT_TRUE(Grid->Cells(0, 0) == LongText(false, 1000)) << rtl::Utf8Length(Grid->Cells(0, 0));
    EXPECT_EQ(Grid->Cells(0, 1), "after");
}

// Formulas load as their stored results (an error as its text), booleans as 1 and 0,
// numbers stored side by side or packed (whole, hundredths, doubles) as the numbers they
// are; the active sheet is the one the workbook shows, and the sheets are listed in order.
TEST_F(ExtGridXlsFilesTest, FormulaResultsBooleansAndPackedNumbersLoad)
{
    const std::string file = Fixture("values.xls");
    EXPECT_EQ(Sheets(file), "Numbers,Formulas,Empty");
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Cells(), "3|abcd|1|0||#DIV/0!\n1.5|after||||\n");
    Grid->LoadFromXLSSheet(file, "Numbers");
    EXPECT_EQ(Cells(), "1|2|3|0.25|-17|1234567|3.14159|1E20\n"
                       "caf\u00e9|1|0|||||\n"
                       "|||0.1||||\n");
}

// An Excel 95 workbook ("Book" stream): texts are bytes in the workbook's code page (here
// Central European), a number in a date format reads as a date, and a formula's text result
// comes from the STRING record after it.
TEST_F(ExtGridXlsFilesTest, Excel95WorkbookReadsItsCodePageTextsDatesAndFormulaResults)
{
    using R = TRecords;
    const std::string bof95 = R::U16Bytes(0x0500);
    TRecords sheet;
    sheet.Add(0x0809, bof95 + R::U16Bytes(0x0010) + R::U32Bytes(0))
        .Add(0x0200, R::U16Bytes(0) + R::U16Bytes(0xFFFF) + R::U16Bytes(0) + R::U16Bytes(0xFF) + R::U16Bytes(0))
        .Add(0x0204, R::U16Bytes(0) + R::U16Bytes(0) + R::U16Bytes(1) + R::U16Bytes(4) + "Gy\xF5r")
        .Add(0x027E, R::U16Bytes(0) + R::U16Bytes(1) + R::U16Bytes(1) + R::U32Bytes((1234u << 2) | 3))  // 12.34
        .Add(0x0203, R::U16Bytes(1) + R::U16Bytes(0) + R::U16Bytes(0) + std::string("\0\0\0\0\x20\xD6\xE3\x40", 8))
        .Add(0x0006, R::U16Bytes(1) + R::U16Bytes(1) + R::U16Bytes(1) + std::string("\0\0\0\0\0\0\xFF\xFF", 8) +
                         R::U16Bytes(0) + R::U32Bytes(0) + R::U16Bytes(0))
        .Add(0x0207, R::U16Bytes(3) + "\xE1rp")
        .Add(0x0205, R::U16Bytes(1) + R::U16Bytes(2) + R::U16Bytes(1) + std::string("\x01\x00", 2))
        .Add(0x000A, "");
    const std::string name = "T\xFAra";  // "Túra"
    const auto globals = [&](unsigned sheetOffset) {
        TRecords g;
        g.Add(0x0809, bof95 + R::U16Bytes(0x0005) + R::U32Bytes(0))
            .Add(0x0042, R::U16Bytes(1250))
            .Add(0x041E, R::U16Bytes(164) + "\x0A" + "yyyy-mm-dd")
            .Add(0x00E0, R::U16Bytes(0) + R::U16Bytes(164) + std::string(12, '\0'))
            .Add(0x00E0, R::U16Bytes(0) + R::U16Bytes(0) + std::string(12, '\0'))
            .Add(0x0085, R::U32Bytes(sheetOffset) + std::string("\0\0", 2) + static_cast<char>(name.size()) + name)
            .Add(0x000A, "");
        return g.Bytes();
    };
    const std::string stream = globals(static_cast<unsigned>(globals(0).size())) + sheet.Bytes();
    const std::string file = Dir.File("excel95.xls");
    WriteCompoundDocument(file, "Book", stream);
    EXPECT_EQ(Sheets(file), "T\u00FAra");
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Grid->Cells(0, 0), "Gy\u0151r");
    EXPECT_EQ(Grid->Cells(1, 0), "12.34");
    EXPECT_EQ(Grid->Cells(1, 1), "\u00E1rp");
    EXPECT_EQ(Grid->Cells(2, 1), "1");
    // The serial 40,625 in the date format: 2011-03-23 in the program's short date format.
    EXPECT_EQ(Grid->ColCount(), 3);
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Grid->Cells(0, 1), rtl::DateToStr(rtl::EncodeDate(2011, 3, 23)));
}

// A sheet whose dimensions claim 65,536 rows by 256 columns holds a few cells: only those are
// read, at once.
TEST_F(ExtGridXlsFilesTest, ClaimedDimensionsAllocateNothingAndTakeNoTime)
{
    const auto start = std::chrono::steady_clock::now();
    Grid->LoadFromXLSSheet(Fixture("claimed-range.xls"), "Numbers");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(300));
    EXPECT_EQ(Grid->ColCount(), 8);
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Grid->Cells(7, 0), "1E20");
}

// Files that are no workbook, or a workbook cut short, are refused naming the file; the grid
// keeps what it had.
TEST_F(ExtGridXlsFilesTest, DamagedFilesAreRefusedNamingTheFileAndTheGridStays)
{
    const std::string values = testsupport::ReadFileBytes(Fixture("values.xls"));
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Why;
    };
    const Case cases[] = {
        {"text.xls", "Cell;Yield\n1;2\n", "not a workbook"},
        {"cut.xls", values.substr(0, values.size() / 2), "Incorrect Excel file"},
        {"empty.xls", "", "not a workbook"},
    };
    Grid->SetColCount(2);
    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "kept");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const std::string file = Dir.File(k.Name);
        testsupport::WriteFileBytes(file, k.Bytes);
        try {
            Grid->LoadFromXLS(file);
            ADD_FAILURE() << "no error";
        } catch (const office::EOfficeFileError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.Why), std::string::npos) << e.what();
        }
        EXPECT_EQ(Cells(), "kept|\n");
    }
}

}  // namespace
