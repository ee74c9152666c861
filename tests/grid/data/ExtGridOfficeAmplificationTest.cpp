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

// The refusal of a sheet whose cells and strings take more than a sheet may hold once read.
const std::string HeldRefusal =
    ": the cells of a sheet and the strings they name take more than 536870912 bytes (512 MiB) to hold, the most a "
    "sheet may take when read";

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
// from a few kilobytes of file. The load is refused once the cells pass what a sheet may
// hold, naming the file and the limit, before the memory is taken (the load runs with a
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
    for (unsigned col = 0; col < 10000; ++col)
        cells += TRecords().Add(0x00FD, CellHead(0, col) + R::U32Bytes(0)).Bytes();
    xlstest::WriteBiff8Workbook(xls, SstRecords({std::string(65535, 'y')}, 8224, 10000), cells);
    EXPECT_LT(std::filesystem::file_size(xlsx), 64u << 10);
    for (const std::string& file : {xlsx, xls}) {
        SCOPED_TRACE(file);
        const auto start = std::chrono::steady_clock::now();
        const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(120, [&] {
            testsupport::LimitAddressSpaceToMappedPlus(rlim_t{1} << 30);
            const std::string before = Cells();
            const std::string error = LoadError(file);
            return error + (Cells() != before ? " (the grid changed)" : "");
        });
        EXPECT_EQ(outcome.Signal, 0);
        EXPECT_EQ(outcome.Message, "Incorrect Excel file " + file + HeldRefusal);
        // Building the texts up to the limit takes a few seconds of processor time; the bound
        // leaves room for a loaded machine and still catches a load that runs on for minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(100));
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

// A grid of 600,000 rows of ten texts saves a sheet part of some 450 MB, which the load
// refused ("the parts read may hold 256 MiB") though other programs open it: a sheet's part is
// streamed, so only what its cells build is bounded, and every cell comes back in place.
TEST_F(OfficeAmplificationTest, AGridSavedWithASheetPartPastTheOldBoundOnPartsLoadsBack)
{
    constexpr int Rows = 600000, Cols = 10;
    Grid->SetColCount(Cols);
    Grid->SetRowCount(Rows);
    const auto text = [](int c, int r) { return "x" + std::to_string(r * Cols + c); };
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) Grid->SetCells(c, r, text(c, r));
    const std::string file = Dir.File("long.xlsx");
    Grid->SaveToXLS(file);
    Python("import zipfile\nprint(zipfile.ZipFile(r'" + file +
           "').getinfo('xl/worksheets/sheet1.xml').file_size > 256 << 20)\n");
    ASSERT_EQ(Printed, "True\n");
    Grid->SetColCount(1);
    Grid->SetRowCount(1);
    Grid->LoadFromXLS(file);
    ASSERT_EQ(Grid->ColCount(), Cols);
    ASSERT_EQ(Grid->RowCount(), Rows);
    int wrong = 0;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) wrong += Grid->Cells(c, r) != text(c, r);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Grid->Cells(Cols - 1, Rows - 1), "x5999999");
}

// Empty cells and empty shared strings build a record each that their bytes do not show: a
// 40-byte cell from an 11-byte <c r="A1"/>, a 32-byte string from a 5-byte <si/>. Megabytes of
// them within the ratio a part may be compressed are refused once what they take to hold
// passes the limit of a sheet, in bounded memory and seconds, the grid as it was; before,
// such a file took a gigabyte and then loaded a grid of A1:J1000.
TEST_F(OfficeAmplificationTest, EmptyCellsAndEmptyStringsCountWhatTheyTakeToHold)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    const std::string cells = Dir.File("cells.xlsx"), strings = Dir.File("strings.xlsx");
    // Runs of one cell or string with a random one after each keep the part's ratio some 100 to 1.
    Python("import random\nrandom.seed(7)\n"
           "cells = ''.join('<c r=\"A1\"/>' * 40 + '<c r=\"%s%d\"/>' % (random.choice('ABCDEFGHIJ'), "
           "random.randrange(1, 1001)) for i in range(2000))\n"
           "strings = ''.join('<si/>' * 40 + '<si><t>%d</t></si>' % random.randrange(1000) for i in range(2000))\n" +
           xlsxtest::OneSheetWorkbookScript(cells, "'<row r=\"1\">' + cells * 220 + '<c r=\"J1000\"/></row>'") +
           xlsxtest::OneSheetWorkbookScript(strings, "'<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>'",
                                            "{'xl/sharedStrings.xml': '<sst xmlns=\"%s\">' % ns + strings * 250 + "
                                            "'</sst>'}"));
    for (const std::string& file : {cells, strings}) {
        SCOPED_TRACE(file);
        EXPECT_LT(std::filesystem::file_size(file), 4u << 20);
        // Reading up to the limit takes some ten seconds of processor time, most of it the
        // memory's first touch; the alarm leaves room for a loaded machine.
        const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(180, [&] {
            testsupport::LimitAddressSpaceToMappedPlus(rlim_t{768} << 20);
            const std::string before = Cells();
            const std::string error = LoadError(file);
            return error + (Cells() != before ? " (the grid changed)" : "");
        });
        EXPECT_EQ(outcome.Signal, 0);
        EXPECT_EQ(outcome.Message, "Incorrect Excel file " + file + HeldRefusal);
    }
}

// A part is judged on the bytes really inflated as they come, not on the sizes the archive's
// directory declares: a deflated sheet of 300 MB of white space around one cell, whose
// directory declares it compressed over the next part, is refused once its XML passes what its
// cells could need, in little memory. Only the methods office files use are read: a part of another method (bzip2,
// which the zip library would inflate without bound on a false size) is refused before a byte
// is read. A directory entry marking its size as held in a zip64 field it lacks is named as
// what is wrong, not "No such file".
TEST_F(OfficeAmplificationTest, PartsAreJudgedOnTheBytesReallyInflatedAndOnlyStoredOrDeflatedAreRead)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    const std::string overstated = Dir.File("overstated.xlsx"), bzip2 = Dir.File("bzip2.xlsx"),
                      zip64 = Dir.File("zip64.xlsx");
    // The central directory entry of a part, found from the end record.
    const std::string patch =
        "import struct, random\n"
        "random.seed(7)\n"
        "def directory(data):\n"
        "    return struct.unpack_from('<I', data, data.rfind(b'PK\\x05\\x06') + 16)[0]\n"
        "def central(data, name):\n"
        "    pos = directory(data)\n"
        "    while data[pos + 46:pos + 46 + struct.unpack_from('<H', data, pos + 28)[0]] != name:\n"
        "        pos += 46 + sum(struct.unpack_from('<HHH', data, pos + 28))\n"
        "    return pos\n";
    Python(patch +
           xlsxtest::OneSheetWorkbookScript(overstated, "'<row r=\"1\"><c r=\"A1\"/>' + ' ' * (300 << 20) + '</row>'",
                                            "{'xl/media/pad.bin': random.randbytes(3 << 20)}") +
           // The sheet's compressed size as declared runs on over the next part, up to the directory.
           "data = bytearray(open(r'" + overstated +
           "', 'rb').read())\n"
           "at = central(data, b'xl/worksheets/sheet1.xml')\n"
           "local = struct.unpack_from('<I', data, at + 42)[0]\n"
           "start = local + 30 + sum(struct.unpack_from('<HH', data, local + 26))\n"
           "size = directory(data) - start\n"
           "struct.pack_into('<I', data, at + 20, size)\n"
           "struct.pack_into('<I', data, local + 18, size)\n"
           "open(r'" +
           overstated + "', 'wb').write(data)\n" +
           xlsxtest::OneSheetWorkbookScript(bzip2, "'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>'") +
           "parts = [(i.filename, zipfile.ZipFile(r'" + bzip2 + "').read(i)) for i in zipfile.ZipFile(r'" + bzip2 +
           "').infolist()]\n"
           "with zipfile.ZipFile(r'" +
           bzip2 +
           "', 'w') as z:\n"
           "    for name, part in parts:\n"
           "        z.writestr(name, part, zipfile.ZIP_BZIP2 if 'sheet' in name else zipfile.ZIP_DEFLATED)\n" +
           xlsxtest::OneSheetWorkbookScript(zip64, "'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>'") +
           "data = bytearray(open(r'" + zip64 +
           "', 'rb').read())\n"
           "struct.pack_into('<I', data, central(data, b'xl/worksheets/sheet1.xml') + 20, 0xFFFFFFFF)\n"
           "open(r'" +
           zip64 + "', 'wb').write(data)\n");
    struct Case {
        std::string File;
        std::string Start, End;
    };
    const Case cases[] = {
        {overstated, "Incorrect part xl/worksheets/sheet1.xml in " + overstated + ": ",
         " bytes of XML for cells and strings that take 40 bytes to hold, far more XML than a real part holds for "
         "them"},
        {bzip2,
         "Part xl/worksheets/sheet1.xml in " + bzip2 +
             " is compressed with method 12, which office files do not use (only stored and deflated parts are read)",
         ""},
        {zip64,
         "Incorrect file " + zip64 +
             ": its zip directory is damaged: an entry marks its size or position as held in a zip64 field that it "
             "lacks",
         ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.File);
        const auto start = std::chrono::steady_clock::now();
        const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(60, [&] {
            testsupport::LimitAddressSpaceToMappedPlus(rlim_t{256} << 20);
            const std::string error = LoadError(k.File);
            return error.empty() ? "loaded " + Cells() : error;
        });
        EXPECT_EQ(outcome.Signal, 0);
        EXPECT_EQ(outcome.Message.rfind(k.Start, 0), 0u) << outcome.Message;
        EXPECT_TRUE(outcome.Message.size() >= k.Start.size() + k.End.size() &&
                    outcome.Message.compare(outcome.Message.size() - k.End.size(), k.End.size(), k.End) == 0)
            << outcome.Message;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
}

// The XML parser checks each attribute of an element against all before it: a workbook part
// whose root carries 130,000 attributes froze the sheet list for minutes, a sheet's row as
// many the load. Every part, read whole or streamed, is scanned first and such an element
// refused with its name and line; an element of as many attributes as a part may carry loads.
TEST_F(OfficeAmplificationTest, ElementsOfTooManyAttributesAreRefusedBeforeTheParserSeesThem)
{
    const std::string book = Dir.File("wide-book.xlsx"), row = Dir.File("wide-row.xlsx"),
                      widest = Dir.File("widest-row.xlsx");
    const std::string attributes = "' '.join('a%d=\"\"' % i for i in range(130000))";
    Python(xlsxtest::OneSheetWorkbookScript(
               book, "'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>'",
               "{'xl/workbook.xml': '<workbook xmlns=\"%s\" xmlns:r=\"%s\" ' % (ns, rel) + " + attributes +
                   " + '><sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>'}") +
           xlsxtest::OneSheetWorkbookScript(row, "'\\n<row r=\"1\" ' + " + attributes +
                                                     " + '><c r=\"A1\"><v>1</v></c></row>'") +
           xlsxtest::OneSheetWorkbookScript(widest, "'<row r=\"1\" ' + ' '.join('a%d=\"\"' % i for i in "
                                                    "range(1023)) + '><c r=\"A1\"><v>7</v></c></row>'"));
    const auto refusal = [](const std::string& part, const std::string& file, const std::string& element, int line) {
        return "Incorrect part " + part + " in " + file + ": the element <" + element + "> on line " +
               std::to_string(line) + " has more than 1024 attributes, more than an office part carries";
    };
    struct Case {
        std::string File;
        bool ListOnly;
        std::string Expected;
    };
    const Case cases[] = {
        {book, true, refusal("xl/workbook.xml", book, "workbook", 1)},
        {row, false, refusal("xl/worksheets/sheet1.xml", row, "row", 2)},
        {widest, false, "loaded 7\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.File);
        const auto start = std::chrono::steady_clock::now();
        const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(60, [&]() -> std::string {
            if (k.ListOnly) return Grid->GetXLSSheets(k.File)->Strings(0);
            Grid->SetFixedRows(0);
            Grid->SetFixedCols(0);
            const std::string error = LoadError(k.File);
            return error.empty() ? "loaded " + Cells() : error;
        });
        EXPECT_EQ(outcome.Signal, 0);
        EXPECT_EQ(outcome.Message, k.Expected);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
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
