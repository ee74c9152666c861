// Small workbooks that would take the memory or the time, sheets too wide for the grid, grids
// too large for a sheet, and error values: what the grid loads, refuses and writes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/DateTime.h"
#include "tests/grid/data/GridTestTables.h"
#include "tests/grid/data/XlsTestRecords.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/BoundedChild.h"
#include "tests/grid/data/XlsxTestScript.h"
#include "tests/support/TempDir.h"

namespace {

using xlstest::TRecords;
using R = xlstest::TRecords;

const char* const Python3 = "/usr/bin/python3";

// The pieces of a record holding `head` and then the texts (one-byte characters) as the
// format stores them: a piece holds at most `maxPiece` bytes, a text's count and option byte
// stay together, and characters carried on into the next piece start it with an option byte.
std::vector<std::string> TextPieces(const std::string& head, const std::vector<std::string>& texts,
                                    std::size_t maxPiece)
{
    std::vector<std::string> pieces{head};
    for (const std::string& text : texts) {
        if (pieces.back().size() + 3 > maxPiece) pieces.emplace_back();
        pieces.back() += R::U16Bytes(static_cast<unsigned>(text.size())) + std::string(1, '\0');
        for (std::size_t done = 0; done < text.size();) {
            if (pieces.back().size() >= maxPiece) pieces.emplace_back(1, '\0');
            const std::size_t step = std::min(maxPiece - pieces.back().size(), text.size() - done);
            pieces.back() += text.substr(done, step);
            done += step;
        }
    }
    return pieces;
}

// The shared-string table of these texts, in records of at most `maxPiece` bytes.
std::string SstRecords(const std::vector<std::string>& texts, std::size_t maxPiece, unsigned uses)
{
    TRecords records;
    records.AddContinued(
        0x00FC, TextPieces(R::U32Bytes(uses) + R::U32Bytes(static_cast<unsigned>(texts.size())), texts, maxPiece));
    return records.Bytes();
}

// A cell record's row, column and cell format.
std::string CellHead(unsigned row, unsigned col, unsigned cellFormat = 0)
{
    return R::U16Bytes(row) + R::U16Bytes(col) + R::U16Bytes(cellFormat);
}

class OfficeAmplificationTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        gridtest::GridInAppTest::SetUp();
        if (!std::filesystem::exists(Python3)) GTEST_SKIP() << "python3 is not installed";
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(2);
        Grid->SetRowCount(2);
        Grid->SetCells(0, 0, "kept");
        Grid->SetCells(1, 1, "too");
    }

    void Python(const std::string& script)
    {
        const std::string file = Dir.File("script.py");
        std::ofstream(file) << script;
        std::string out;
        FILE* p = popen((std::string(Python3) + " '" + file + "' 2>&1").c_str(), "r");
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        ASSERT_EQ(pclose(p), 0) << out;
        Printed = out;
    }

    std::string Cells() const { return gridtables::CellsByRow(*Grid); }

    // The load's error text, "" when it loads; a refused load must leave the grid as it was.
    std::string LoadError(const std::string& file)
    {
        const std::string before = Cells();
        try {
            Grid->LoadFromXLS(file);
            return "";
        } catch (const office::EOfficeFileError& e) {
            EXPECT_EQ(Cells(), before) << "the grid changed for " << file;
            return e.what();
        }
    }

    testsupport::TempDir Dir;
    std::string Printed;
};

// One long shared string named by thousands of cells: every cell gets its copy, gigabytes
// from a few kilobytes of file. The load is refused once the texts pass the limit of a
// sheet, naming the file and the limit, before the memory is taken (the load runs with a
// gigabyte of address space to spare) and with the grid as it was.
TEST_F(OfficeAmplificationTest, OneLongSharedStringInManyCellsIsRefusedBeforeItsMemoryIsTaken)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    const std::string xlsx = Dir.File("shared.xlsx");
    Python(
        xlsxtest::OneSheetWorkbookScript(xlsx,
                                         "''.join('<row r=\"%d\"><c r=\"A%d\" t=\"s\"><v>0</v></c></row>' % (i, i) "
                                         "for i in range(1, 3001))",
                                         "{'xl/sharedStrings.xml': '<sst xmlns=\"%s\"><si><t>' % ns + 'x' * 1000000 + "
                                         "'</t></si></sst>'}"));
    const std::string xls = Dir.File("shared.xls");
    std::string cells;
    for (unsigned col = 0; col < 5000; ++col)
        cells += TRecords().Add(0x00FD, CellHead(0, col) + R::U32Bytes(0)).Bytes();
    xlstest::WriteBiff8Workbook(xls, SstRecords({std::string(65535, 'y')}, 8224, 5000), cells);
    EXPECT_LT(std::filesystem::file_size(xlsx), 64u << 10);
    for (const std::string& file : {xlsx, xls}) {
        SCOPED_TRACE(file);
        const auto start = std::chrono::steady_clock::now();
        const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(60, [&] {
            testsupport::LimitAddressSpaceToMappedPlus(rlim_t{1} << 30);
            const std::string before = Cells();
            const std::string error = LoadError(file);
            return error + (Cells() != before ? " (the grid changed)" : "");
        });
        EXPECT_EQ(outcome.Signal, 0);
        EXPECT_EQ(outcome.Message, "Incorrect Excel file " + file +
                                       ": the texts of a sheet's cells come to more than 268435456 bytes (256 MiB), "
                                       "the most a sheet may hold when read");
        // Building the texts up to the limit takes a few seconds of processor time; the bound
        // leaves room for a loaded machine and still catches a load that runs on for minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(45));
    }
}

// A sheet part of some 200 MB made of elements that keep nothing (rows without cells, with
// attributes) from under 2 MB of file, within the ratio a zip part may be compressed: the
// part is read as a stream, so the load takes memory for the cells it keeps, not for the
// part's elements (a tree of them took gigabytes), and it loads the two cells around them.
TEST_F(OfficeAmplificationTest, ASheetPartOfManyElementsThatKeepNothingLoadsInLittleMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    const std::string xlsx = Dir.File("rows.xlsx");
    // A block of 2 MB repeated: past the 32 kB the deflate window reaches back, each block
    // compresses alone, so the part keeps the block's ratio of some 120 to 1.
    Python("import random\nrandom.seed(7)\n"
           "run = '<row r=\"7\" spans=\"1:2\"/>' * 40\n"
           "block = ''.join(run + '<row r=\"%d\"/>' % random.randrange(1000000) for i in range(2100))\n" +
           xlsxtest::OneSheetWorkbookScript(
               xlsx, "'<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>first</t></is></c></row>' + block * 100 + "
                     "'<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>last</t></is></c></row>'") +
           "print(zipfile.ZipFile(r'" + xlsx + "').getinfo('xl/worksheets/sheet1.xml').file_size)\n");
    EXPECT_GT(std::stoll(Printed), 200000000);
    EXPECT_LT(std::filesystem::file_size(xlsx), 2u << 20);
    const auto start = std::chrono::steady_clock::now();
    const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(60, [&] {
        testsupport::LimitAddressSpaceToMappedPlus(rlim_t{128} << 20);
        const std::string error = LoadError(xlsx);
        return error.empty() ? Cells() : error;
    });
    EXPECT_EQ(outcome.Signal, 0);
    EXPECT_EQ(outcome.Message, "first|\n|last\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// Each of these took time growing with the square of the file: a shared-string table carried
// over thousands of CONTINUE records, and one long number format named by thousands of cell
// formats (in both formats). Each loads in well under the time the old reading took, and
// loads right: the last shared string, and a date in that format.
TEST_F(OfficeAmplificationTest, ContinuedStringTablesAndLongFormatsOfManyCellFormatsLoadInLinearTime)
{
    const std::string date = rtl::DateToStr(rtl::EncodeDate(2011, 3, 23));  // the serial 40,625
    // 160,000 shared strings, each in a CONTINUE record of its own.
    std::vector<std::string> texts;
    char number[16];
    for (int i = 0; i < 160000; ++i) {
        std::snprintf(number, sizeof number, "%06d", i);
        texts.emplace_back(number);
    }
    const std::string sst = Dir.File("continued.xls");
    xlstest::WriteBiff8Workbook(sst, SstRecords(texts, 9, 1),
                                TRecords().Add(0x00FD, CellHead(0, 0) + R::U32Bytes(159999)).Bytes());
    // A format of 65,535 characters, a date one for its last letters, named by 40,000 cell formats.
    const std::string code = std::string(65525, '0') + "yyyy-mm-dd";
    TRecords formats;
    formats.AddContinued(0x041E, TextPieces(R::U16Bytes(164), {code}, 8224));
    for (int i = 0; i < 40000; ++i) formats.Add(0x00E0, R::U16Bytes(0) + R::U16Bytes(164) + std::string(16, '\0'));
    const std::string xlsFormats = Dir.File("formats.xls");
    xlstest::WriteBiff8Workbook(xlsFormats, formats.Bytes(),
                                TRecords().Add(0x027E, CellHead(0, 0, 39999) + R::U32Bytes(40625u << 2 | 2)).Bytes());
    // The same in a styles part: a format of 200,000 characters named by 20,000 cell formats.
    const std::string xlsxFormats = Dir.File("formats.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(
        xlsxFormats, "'<row r=\"1\"><c r=\"A1\" s=\"19999\"><v>40625</v></c></row>'",
        "{'xl/styles.xml': '<styleSheet xmlns=\"%s\"><numFmts><numFmt numFmtId=\"164\" formatCode=\"' % ns "
        "+ '0' * 199990 + 'yyyy-mm-dd\"/></numFmts><cellXfs>' + '<xf numFmtId=\"164\"/>' * 20000 + "
        "'</cellXfs></styleSheet>'}"));
    struct Case {
        std::string File;
        std::string Cell;
    };
    const Case cases[] = {{sst, "159999"}, {xlsFormats, date}, {xlsxFormats, date}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.File);
        const auto start = std::chrono::steady_clock::now();
        Grid->LoadFromXLS(k.File);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(Cells(), k.Cell + "\n");
    }
}

// A sheet's columns stop where the grid's do, as in every other load: an .xls record naming
// a column past the last one a sheet has (a MULRK running on past it, or one cell) is refused
// naming the file, the record and the column, and a sheet that with the fixed column kept in
// front needs more columns than a grid takes is refused naming that limit.
TEST_F(OfficeAmplificationTest, CellsPastTheLastColumnAreRefusedBeforeTheGridChanges)
{
    std::string mulRk = R::U16Bytes(0) + R::U16Bytes(65000);
    for (int i = 0; i < 1000; ++i) mulRk += R::U16Bytes(0) + R::U32Bytes(7u << 2 | 2);
    mulRk += R::U16Bytes(65999);
    const std::string runOn = Dir.File("mulrk.xls"), oneCell = Dir.File("label.xls"), wide = Dir.File("wide.xlsx");
    xlstest::WriteBiff8Workbook(runOn, "", TRecords().Add(0x00BD, mulRk).Bytes());
    xlstest::WriteBiff8Workbook(
        oneCell, "", TRecords().Add(0x0204, CellHead(0, 16384) + R::U16Bytes(1) + std::string("\0x", 2)).Bytes());
    Python(xlsxtest::OneSheetWorkbookScript(wide,
                                            "'<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"XFD1\"><v>2</v></c></row>'"));
    struct Case {
        std::string File;
        std::string Why;
    };
    const Case cases[] = {
        {runOn, "record 0x00BD at byte "},
        {runOn, " names column 66000, past the last column a sheet has (16384)"},
        {oneCell, "record 0x0204 at byte "},
        {oneCell, " names column 16385, past the last column a sheet has (16384)"},
        {wide, ": sheet Data needs 16385 columns: more than the 16384 columns a grid takes"},
    };
    Grid->SetSaveFixedCells(false);
    Grid->SetFixedCols(1);
    ASSERT_EQ(Grid->SaveStartCol(), 1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        const std::string error = LoadError(k.File);
        EXPECT_NE(error.find("Incorrect Excel file " + k.File), std::string::npos) << error;
        EXPECT_NE(error.find(k.Why), std::string::npos) << error;
    }
    // Without the fixed column the widest sheet fits the grid.
    Grid->SetSaveFixedCells(true);
    Grid->LoadFromXLS(wide);
    EXPECT_EQ(Grid->ColCount(), 16384);
    EXPECT_EQ(Grid->Cells(16383, 0), "2");
}

// A grid larger than a sheet is refused before anything is written, naming the limit, and an
// earlier file stays as it was; rows without cells are not written, so a long grid of few
// cells makes a small file that other programs and the grid read back whole.
TEST_F(OfficeAmplificationTest, GridsLargerThanASheetAreRefusedAndEmptyRowsAreNotWritten)
{
    const std::string file = Dir.File("saved.xlsx");
    Grid->SaveToXLS(file);
    const std::string earlier = testsupport::ReadFileBytes(file);
    struct Case {
        int Cols, Rows;
        std::string Why;
    };
    const Case cases[] = {
        {1, 1048577, ": 1048577 rows are more than the 1048576 rows a sheet holds"},
        {16385, 1, ": 16385 columns are more than the 16384 columns a sheet holds"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Why);
        Grid->SetColCount(k.Cols);
        Grid->SetRowCount(k.Rows);
        try {
            Grid->SaveToXLS(file);
            ADD_FAILURE() << "saved";
        } catch (const office::EOfficeFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot save " + file + k.Why);
        }
        EXPECT_TRUE(testsupport::ReadFileBytes(file) == earlier) << "the earlier file changed";
    }

    Grid->SetColCount(2);
    Grid->SetRowCount(200000);
    Grid->SetCells(1, 1, "");
    Grid->SetCells(0, 0, "first");
    Grid->SetCells(1, 199999, "last");
    Grid->SaveToXLS(file);
    EXPECT_LT(std::filesystem::file_size(file), 4096u);
    Python("import zipfile, openpyxl\n"
           "print(zipfile.ZipFile(r'" +
           file +
           "').read('xl/worksheets/sheet1.xml').decode().count('<row '))\n"
           "ws = openpyxl.load_workbook(r'" +
           file +
           "').active\n"
           "print(ws.dimensions, ws['A1'].value, ws['B200000'].value)\n");
    EXPECT_EQ(Printed, "2\nA1:B200000 first last\n");
    Grid->SetRowCount(1);
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Grid->RowCount(), 200000);
    EXPECT_EQ(Grid->Cells(0, 0), "first");
    EXPECT_EQ(Grid->Cells(1, 199999), "last");
    EXPECT_EQ(Grid->Cells(1, 100000), "");
}

// Error results of formulas, as other programs store them, load as the error's text from both
// formats (a formula result of an .xls file: FormulaResultsBooleansAndPackedNumbersLoad).
TEST_F(OfficeAmplificationTest, ErrorValuesLoadAsTheirTexts)
{
    const std::string xlsx = Dir.File("errors.xlsx"), xls = Dir.File("errors.xls");
    Python("import xlsxwriter, xlwt\n"
           "wb = xlsxwriter.Workbook(r'" +
           xlsx +
           "')\nws = wb.add_worksheet('Data')\n"
           "ws.write_formula('A1', '=1/0', None, '#DIV/0!')\nws.write_formula('B1', '=NA()', None, '#N/A')\n"
           "ws.write_formula('C1', '=1+1', None, 2)\nws.write('D1', 'text')\nwb.close()\n"
           "wb = xlwt.Workbook()\nws = wb.add_sheet('Data')\n"
           "ws.row(0).set_cell_error(0, '#DIV/0!')\nws.row(0).set_cell_error(1, 0x2A)\n"
           "ws.write(0, 2, 2)\nws.write(0, 3, 'text')\nwb.save(r'" +
           xls + "')\n");
    for (const std::string& file : {xlsx, xls}) {
        Grid->LoadFromXLS(file);
        EXPECT_EQ(Cells(), "#DIV/0!|#N/A|2|text\n") << file;
    }
    // Another reader shows the same values.
    Python("import openpyxl\nws = openpyxl.load_workbook(r'" + xlsx +
           "', data_only=True).active\n"
           "print([c.value for c in ws[1]])\n");
    EXPECT_EQ(Printed, "['#DIV/0!', '#N/A', 2, 'text']\n");
}

}  // namespace
