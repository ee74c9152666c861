// Spreadsheets and documents from other programs and hostile ones: what the grid loads, refuses and writes.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "tests/grid/data/GridTestTables.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/BoundedChild.h"
#include "tests/grid/data/XlsxTestScript.h"
#include "tests/support/TempDir.h"

namespace {

const char* const Python3 = "/usr/bin/python3";

class OfficeForeignFilesTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        gridtest::GridInAppTest::SetUp();
        if (!std::filesystem::exists(Python3)) GTEST_SKIP() << "python3 is not installed: no files of other programs";
        Grid->SetColCount(3);
        Grid->SetRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) Grid->SetCells(c, r, "old" + std::to_string(c) + std::to_string(r));
    }

    // Runs the python script; a script that fails ends the test with its error.
    void Python(const std::string& script)
    {
        const std::string file = Dir.File("script.py");
        {
            std::ofstream(file) << script;
        }
        std::string out;
        FILE* p = popen((std::string(Python3) + " '" + file + "' 2>&1").c_str(), "r");
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        const int status = pclose(p);
        ASSERT_EQ(status, 0) << out;
        Printed = out;
    }

    std::string Cells() const { return gridtables::CellsByRow(*Grid); }

    // The load fails with the office error naming the file and saying `why`; the grid stays.
    template <class TLoad>
    void ExpectRefused(const std::string& file, const std::string& why, TLoad&& load)
    {
        const std::string before = Cells();
        try {
            load();
            ADD_FAILURE() << "no error for " << file;
        } catch (const office::EOfficeFileError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
        EXPECT_EQ(Cells(), before);
    }

    testsupport::TempDir Dir;
    std::string Printed;
};

TEST_F(OfficeForeignFilesTest, CellsBeyondTheFormatOrTooFarApartAreRefusedBeforeTheGridChanges)
{
    struct Case {
        const char* Name;
        const char* Rows;
        const char* Why;
    };
    const Case cases[] = {
        {"corners",
         "'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c></row>'",
         "used range $A$1:$XFD$1048576 of sheet Data holds 17179869184 cells"},
        {"six-letters", "'<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"ZZZZZZ1\"><v>2</v></c></row>'",
         "cell reference \"ZZZZZZ1\""},
        {"past-xfd", "'<row r=\"1\"><c r=\"XFE1\"><v>2</v></c></row>'", "cell reference \"XFE1\""},
        {"past-last-row", "'<row r=\"1048577\"><c r=\"A1048577\"><v>2</v></c></row>'", "cell reference \"A1048577\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const std::string file = Dir.File(std::string(k.Name) + ".xlsx");
        Python(xlsxtest::OneSheetWorkbookScript(file, k.Rows));
        ExpectRefused(file, k.Why, [&] { Grid->LoadFromXLS(file); });
        EXPECT_EQ(Grid->ColCount(), 3);
        EXPECT_EQ(Grid->RowCount(), 3);
    }
    // The last cell the format holds, alone, loads as a one-cell grid.
    const std::string last = Dir.File("last.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(
        last, "'<row r=\"1048576\"><c r=\"XFD1048576\" t=\"inlineStr\"><is><t>end</t></is></c></row>'"));
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLS(last);
    EXPECT_EQ(Cells(), "end\n");
}

// Parts inflating a thousand times their size: the ones no sheet refers to are never read, a
// sheet that is one (a comment of 60 MB) is refused at once with its name, before the memory is
// spent: the parser looks no more than ten megabytes ahead for the comment's end.
TEST_F(OfficeForeignFilesTest, PartsTheWorkbookDoesNotReferToAreNotReadAndABombSheetIsRefused)
{
    const std::string zeros = "b'<!--' + b' ' * (60 << 20) + b'-->'";
    const std::string unused = Dir.File("unused.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(
        unused, "'<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>kept</t></is></c></row>'",
        "{'xl/media/a.bin': " + zeros + ", 'xl/media/b.bin': " + zeros + ", 'docProps/c.xml': " + zeros + "}"));
    EXPECT_LT(std::filesystem::file_size(unused), 1u << 20);
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLS(unused);
    EXPECT_EQ(Cells(), "kept\n");

    const std::string bomb = Dir.File("bomb.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(
        bomb, "'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><!--' + ' ' * (60 << 20) + '-->'"));
    auto names = Grid->GetXLSSheets(bomb);
    ASSERT_EQ(names->Count(), 1) << "the sheet list reads no sheet";
    EXPECT_EQ(names->Strings(0), "Data");
    const auto start = std::chrono::steady_clock::now();
    ExpectRefused(bomb, "Incorrect part xl/worksheets/sheet1.xml in " + bomb, [&] { Grid->LoadFromXLS(bomb); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// A workbook whose shared strings need more memory than the process may have: the load ends
// in the office error naming the file, not in a bare allocation failure or "Incorrect part".
TEST_F(OfficeForeignFilesTest, RunningOutOfMemoryIsTheOfficeErrorNamingTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    const std::string file = Dir.File("strings.xlsx");
    Python(
        xlsxtest::OneSheetWorkbookScript(file, "'<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>'",
                                         "{'xl/sharedStrings.xml': '<sst xmlns=\"%s\">' % ns + "
                                         "''.join('<si><t>%030d</t></si>' % i for i in range(3000000)) + '</sst>'}"));
    // The strings are held in small blocks, which heap that earlier tests of the process freed
    // (and the limit counts as mapped) would take in: the test needs a heap without much free.
    malloc_trim(0);
    if (mallinfo2().fordblks > (std::size_t{64} << 20))
        GTEST_SKIP() << "earlier tests left " << (mallinfo2().fordblks >> 20) << " MiB of free heap";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child lives with 100 MiB more address space than it has mapped now: the
        // strings are read as the part streams, and 3,000,000 of them need more than that.
        testsupport::LimitAddressSpaceToMappedPlus(rlim_t{100} << 20);
        std::string message = "loaded";
        try {
            Grid->LoadFromXLS(file);
        } catch (const office::EOfficeFileError& e) {
            message = std::string("office error: ") + e.what();
        } catch (const std::exception& e) {
            message = std::string("other error: ") + e.what();
        }
        if (write(pipeFds[1], message.data(), message.size()) < 0) _exit(2);
        _exit(0);
    }
    close(pipeFds[1]);
    std::string message;
    char buf[1024];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) message.append(buf, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(message, "office error: Not enough memory to read xl/sharedStrings.xml in " + file);
}

TEST_F(OfficeForeignFilesTest, OpenpyxlFormulaWithoutACachedValueLoadsAsAnEmptyCell)
{
    const std::string file = Dir.File("formula.xlsx");
    Python("import openpyxl\nwb = openpyxl.Workbook()\nws = wb.active\nws.title = 'Sums'\n"
           "for i in range(1, 6): ws.cell(row=i, column=1, value=i)\n"
           "ws['A6'] = '=SUM(A1:A5)'\nws['B6'] = 'total'\nwb.save(r'" +
           file +
           "')\n"
           "import zipfile\nprint('<v></v>' in zipfile.ZipFile(r'" +
           file + "').read('xl/worksheets/sheet1.xml').decode())\n");
    EXPECT_EQ(Printed, "True\n") << "openpyxl writes the formula with an empty value";
    EXPECT_EQ(Grid->GetXLSSheets(file)->Strings(0), "Sums");
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Cells(), "1|\n2|\n3|\n4|\n5|\n|total\n");
}

// xlwt splits a text of more than about 8,200 characters over several records; it loads
// whole, with the texts after it and numbers of every packing xlwt uses.
TEST_F(OfficeForeignFilesTest, XlwtLongTextsAndNumbersLoadAsWritten)
{
    const std::string file = Dir.File("long.xls");
    Python("import xlwt\nwb = xlwt.Workbook()\nws = wb.add_sheet('S')\n"
           "ws.write(0, 0, 'short')\nws.write(1, 0, ''.join('%05d\\u0151\\U0001F600 ' % i for i in range(1100)))\n"
           "ws.write(2, 0, 'after')\nws.write(3, 0, 'x' * 8300)\n"
           "for c, v in enumerate([17, 3.25, -1.5, 0.01, 1e10, -123456789]): ws.write(4, c, v)\n"
           "wb.save(r'" +
           file + "')\n");
    EXPECT_EQ(Grid->GetXLSSheets(file)->Strings(0), "S");
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLSSheet(file, "S");
    ASSERT_EQ(Grid->RowCount(), 5);
    ASSERT_EQ(Grid->ColCount(), 6);
    std::string longText;
    for (int i = 0; i < 1100; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%05d", i);
        longText += std::string(number) + "\u0151\U0001F600 ";
    }
    EXPECT_EQ(Grid->Cells(0, 0), "short");
    EXPECT_TRUE(Grid->Cells(0, 1) == longText) << Grid->Cells(0, 1).size() << " bytes";
    EXPECT_EQ(Grid->Cells(0, 2), "after");
    EXPECT_EQ(Grid->Cells(0, 3), std::string(8300, 'x'));
    const char* const numbers[] = {"17", "3.25", "-1.5", "0.01", "10000000000", "-123456789"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Grid->Cells(c, 4), numbers[c]) << c;
}

// The .xls reader gives a boolean as the number 1 or 0, so both formats read booleans so.
TEST_F(OfficeForeignFilesTest, BooleansReadAsOneAndZeroFromBothFormats)
{
    const std::string xls = Dir.File("flags.xls"), xlsx = Dir.File("flags.xlsx");
    Python("import xlwt, openpyxl\nwb = xlwt.Workbook()\nws = wb.add_sheet('Flags')\n"
           "ws.write(0, 0, True)\nws.write(0, 1, False)\nws.write(0, 2, 'x')\nwb.save(r'" +
           xls +
           "')\n"
           "wb = openpyxl.Workbook()\nws = wb.active\nws['A1'] = True\nws['B1'] = False\nws['C1'] = 'x'\n"
           "wb.save(r'" +
           xlsx + "')\n");
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    for (const std::string& file : {xls, xlsx}) {
        Grid->LoadFromXLS(file);
        EXPECT_EQ(Cells(), "1|0|x\n") << file;
    }
}

// A grid whose header row, first column and last cell are empty comes back cell for cell,
// and a spreadsheet reader sees the grid's whole area.
TEST_F(OfficeForeignFilesTest, GridWithEmptyEdgesComesBackFromItsWorkbookInPlace)
{
    Grid->SetColCount(4);
    Grid->SetRowCount(4);
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            Grid->SetCells(c, r,
                           r == 0 || c == 0 || (r == 3 && c == 3) ? "" : "v" + std::to_string(c) + std::to_string(r));
    const std::string saved = Cells();
    const std::string file = Dir.File("edges.xlsx");
    Grid->SaveToXLS(file);
    Python("import openpyxl\nprint(openpyxl.load_workbook(r'" + file + "').active.dimensions)\n");
    EXPECT_EQ(Printed, "A1:D4\n");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) Grid->SetCells(c, r, "x");
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Cells(), saved);
}

TEST_F(OfficeForeignFilesTest, DocumentTablesBreakLinesOnceAndGoIntoTheExistingDocumentUnlessNewIsAsked)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(1);
    Grid->SetFixedRows(0);
    Grid->SetCells(0, 0, "first\r\nsecond");
    Grid->SetCells(1, 0, "a\nb");
    const std::string file = Dir.File("report.docx");
    const std::string body = "import docx\nd = docx.Document(r'" + file +
                             "')\n"
                             "for el in d.element.body.iterchildren():\n"
                             "    tag = el.tag.split('}')[1]\n"
                             "    if tag == 'tbl':\n"
                             "        print('tbl', [c.text for c in docx.table.Table(el, d).rows[0].cells])\n"
                             "    elif tag == 'p':\n"
                             "        t = ''.join(x.text or '' for x in el.iter() if x.tag.endswith('}t'))\n"
                             "        if t: print('p', t)\n";
    Python("import docx\nd = docx.Document()\nd.add_paragraph('Kept')\nd.save(r'" + file + "')\n");
    Grid->SaveToDOC(file, false);
    Python("import docx.table\n" + body);
    EXPECT_EQ(Printed, "tbl ['first\\nsecond', 'a\\nb']\np Kept\n");
    Grid->SaveToDOC(file, true);
    Python("import docx.table\n" + body);
    EXPECT_EQ(Printed, "tbl ['first\\nsecond', 'a\\nb']\n");
    // Without a document in the file yet, one is made.
    const std::string fresh = Dir.File("fresh.docx");
    Grid->SaveToDOC(fresh, false);
    EXPECT_TRUE(std::filesystem::exists(fresh));
}

// Nested entities of a few bytes would expand to gigabytes when the texts are read. Office
// parts never declare a document type: any part that does, in a workbook or a document, is
// refused at once naming the part, and the grid stays as it was. Each load runs in a child
// that an alarm ends, so that a bomb that does go off fails the test, not the machine.
TEST_F(OfficeForeignFilesTest, APartDeclaringADocumentTypeIsRefusedAtOnceNamingThePart)
{
    const std::string bomb =
        "'<!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">' + "
        "''.join('<!ENTITY %s \"%s\">' % (chr(98 + i), ('&' + chr(97 + i) + ';') * 10) for i in range(9)) + ']>'";
    const std::string sharedStrings = Dir.File("strings.xlsx"), sheet = Dir.File("sheet.xlsx"),
                      book = Dir.File("book.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(sharedStrings, "'<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>'",
                                            "{'xl/sharedStrings.xml': " + bomb +
                                                " + '<sst xmlns=\"%s\"><si><t>&j;</t></si></sst>' % ns}"));
    Python(xlsxtest::OneSheetWorkbookScript(
               sheet, "'<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&j;</t></is></c></row>'") +
           "z = zipfile.ZipFile(r'" + sheet +
           "')\nparts = {n: z.read(n) for n in z.namelist()}\nz.close()\n"
           "parts['xl/worksheets/sheet1.xml'] = (" +
           bomb +
           ").encode() + parts['xl/worksheets/sheet1.xml']\n"
           "with zipfile.ZipFile(r'" +
           sheet +
           "', 'w', zipfile.ZIP_DEFLATED) as z:\n"
           "    for name, data in parts.items(): z.writestr(name, data)\n");
    Python(xlsxtest::OneSheetWorkbookScript(book, "''",
                                            "{'xl/workbook.xml': '<!DOCTYPE workbook SYSTEM \"file:///etc/passwd\">' + "
                                            "parts['xl/workbook.xml']}"));
    const std::string document = Dir.File("report.docx");
    Python("import docx, zipfile\ndocx.Document().save(r'" + document +
           "')\n"
           "z = zipfile.ZipFile(r'" +
           document +
           "')\nparts = {n: z.read(n) for n in z.namelist()}\nz.close()\n"
           "body = parts['word/document.xml'].decode()\nstart = body.index('<w:document')\n"
           "parts['word/document.xml'] = (body[:start] + " +
           bomb +
           " + body[start:].replace('<w:body>', "
           "'<w:body><w:p><w:r><w:t>&j;</w:t></w:r></w:p>', 1)).encode()\n"
           "with zipfile.ZipFile(r'" +
           document +
           "', 'w', zipfile.ZIP_DEFLATED) as z:\n"
           "    for name, data in parts.items(): z.writestr(name, data)\n");
    const struct {
        std::string File, Part;
        std::function<void()> Load;
    } cases[] = {
        {sharedStrings, "xl/sharedStrings.xml", [&] { Grid->LoadFromXLS(sharedStrings); }},
        {sheet, "xl/worksheets/sheet1.xml", [&] { Grid->LoadFromXLSSheet(sheet, "Data"); }},
        {book, "xl/workbook.xml", [&] { Grid->GetXLSSheets(book); }},
        {document, "word/document.xml", [&] { Grid->AppendToDoc(document, ""); }},
    };
    const std::string before = Cells();
    for (const auto& k : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = testsupport::RunInChildWithin(20, [&] {
            try {
                k.Load();
            } catch (const office::EOfficeFileError& e) {
                return Cells() == before ? std::string(e.what()) : "the grid changed: " + Cells();
            }
            return std::string("loaded");
        });
        EXPECT_EQ(outcome.Signal, 0) << k.File;
        EXPECT_EQ(outcome.Message, "Incorrect part " + k.Part + " in " + k.File +
                                       ": it declares a document type (<!DOCTYPE>), which office parts never do");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << k.File;
    }
}

// The parser's default limits are enough for real sheets: a sheet part of more than 10 MB
// and a cell of the longest text a spreadsheet cell holds load whole.
TEST_F(OfficeForeignFilesTest, LargeSheetsAndTheLongestCellTextLoadWithTheParsersDefaultLimits)
{
    const std::string file = Dir.File("large.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(
               file, "''.join('<row r=\"%d\"><c r=\"A%d\" t=\"inlineStr\"><is><t>row %d of many</t></is></c>"
                     "<c r=\"B%d\"><v>%d</v></c></row>' % (i, i, i, i, i) for i in range(1, 120001)) + "
                     "'<row r=\"120001\"><c r=\"A120001\" t=\"inlineStr\"><is><t>' + 'x' * 32767 + "
                     "'</t></is></c></row>'") +
           "print(len(zipfile.ZipFile(r'" + file + "').read('xl/worksheets/sheet1.xml')) > 10000000)\n");
    EXPECT_EQ(Printed, "True\n");
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Grid->RowCount(), 120001);
    EXPECT_EQ(Grid->Cells(0, 119999), "row 120000 of many");
    EXPECT_EQ(Grid->Cells(1, 119999), "120000");
    EXPECT_EQ(Grid->Cells(0, 120000), std::string(32767, 'x'));
}

// The row number of a row and the reference of a cell are optional, and streaming writers
// leave them out: a row without one follows the row before it, a cell without one stands in
// the column after the cell before it in its row, as other programs read them. Both were
// refused whole ("cell reference \"\"").
TEST_F(OfficeForeignFilesTest, RowsAndCellsWithoutTheirReferencesFollowTheOnesBefore)
{
    const std::string file = Dir.File("unnumbered.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(
        file, "'<row><c t=\"inlineStr\"><is><t>a</t></is></c><c><v>2</v></c></row>"
              "<row r=\"4\"><c r=\"B4\"><v>3</v></c><c><v>4</v></c><c r=\"E4\"/><c><v>6</v></c></row>"
              "<row><c><v>5</v></c></row>'"));
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Cells(), "a|2||||\n|||||\n|||||\n|3|4|||6\n5|||||\n");
}

// A cell of type "d" holds its date as ISO 8601 text (openpyxl writes so with iso_dates): it
// loads as the same date stored as a number in a date format does, date, date and time, or
// time alone. It was refused as no number; a date that is none still is, naming the cell.
TEST_F(OfficeForeignFilesTest, IsoDateCellsLoadAsTheirNumericDatesDo)
{
    const std::string iso = Dir.File("iso.xlsx"), numeric = Dir.File("numeric.xlsx"), bad = Dir.File("bad.xlsx");
    Python("import openpyxl, datetime\n"
           "for path, iso in ((r'" +
           iso + "', True), (r'" + numeric +
           "', False)):\n"
           "    wb = openpyxl.Workbook(iso_dates=iso)\n"
           "    ws = wb.active\n"
           "    ws.append([datetime.date(2024, 2, 29), datetime.datetime(2024, 2, 29, 10, 30), "
           "datetime.time(10, 30, 15)])\n"
           "    wb.save(path)\n" +
           xlsxtest::OneSheetWorkbookScript(bad, "'<row r=\"1\"><c r=\"B1\" t=\"d\"><v>2024-02-30</v></c></row>'"));
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLS(numeric);
    const std::string numericCells = Cells();
    Grid->LoadFromXLS(iso);
    EXPECT_EQ(Cells(), numericCells);
    EXPECT_EQ(Cells(), rtl::DateToStr(rtl::EncodeDate(2024, 2, 29)) + "|" +
                           rtl::DateTimeToStr(rtl::EncodeDateTime(2024, 2, 29, 10, 30, 0, 0)) + "|" +
                           rtl::TimeToStr(rtl::EncodeTime(10, 30, 15, 0)) + "\n");
    ExpectRefused(bad, ": date \"2024-02-30\" in cell B1", [&] { Grid->LoadFromXLS(bad); });
}

// A refusal quotes what it names cut to a readable length, with its size: a file naming a
// number, a reference or a shared string of megabytes gave a message of megabytes.
TEST_F(OfficeForeignFilesTest, RefusalsQuoteLongValuesCutWithTheirSize)
{
    struct Case {
        const char* Name;
        const char* Rows;
        std::string Why;
    };
    const auto cut = [](char c, std::size_t size, const std::string& start = "") {
        return "\"" + (start + std::string(64, c)).substr(0, 64) + "… (" + std::to_string(size) + " characters)\"";
    };
    const Case cases[] = {
        {"number", "'<row r=\"1\"><c r=\"A1\"><v>' + '9' * 1000000 + 'x</v></c></row>'",
         ": number " + cut('9', 1000001) + " in cell A1"},
        {"reference", "'<row r=\"1\"><c r=\"A' + '1' * 1000000 + '\"><v>1</v></c></row>'",
         ": cell reference " + cut('1', 1000001, "A") + " in xl/worksheets/sheet1.xml"},
        {"shared", "'<row r=\"1\"><c r=\"A1\" t=\"s\"><v>' + '7' * 1000000 + '</v></c></row>'",
         ": shared string " + cut('7', 1000000) + " in cell A1"},
        {"row", "'<row r=\"' + '5' * 1000000 + '\"><c><v>1</v></c></row>'",
         ": row number " + cut('5', 1000000) + " in xl/worksheets/sheet1.xml"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const std::string file = Dir.File(std::string(k.Name) + ".xlsx");
        Python(xlsxtest::OneSheetWorkbookScript(file, k.Rows));
        const std::string before = Cells();
        try {
            Grid->LoadFromXLS(file);
            ADD_FAILURE() << "loaded";
        } catch (const office::EOfficeFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Incorrect Excel file " + file + k.Why);
        }
        EXPECT_EQ(Cells(), before);
    }
}

// Spreadsheet strings escape characters as "_xHHHH_" (a carriage return is "_x000D_") and a
// literal "_x" sequence as "_x005F_" before it: the cells of another program's workbook read
// as the characters they stand for, in shared strings and in formula texts alike.
TEST_F(OfficeForeignFilesTest, EscapedCharactersOfAnotherProgramsWorkbookReadAsTheCharacters)
{
    const std::string file = Dir.File("escapes.xlsx");
    Python("import openpyxl\nwb = openpyxl.Workbook()\nws = wb.active\n"
           "for i, text in enumerate(['a_x000D_b', '_x005F_x0041_', 'x_x0041__x0042_y', 'low_x000d_er', "
           "'_x12_', '_xD83D__xDE00_', '_xD800_!', 'plain_x']):\n"
           "    ws.cell(row=1, column=i + 1, value=text)\n"
           "wb.save(r'" +
           file + "')\n" +
           xlsxtest::OneSheetWorkbookScript(
               file + "2.xlsx", "'<row r=\"1\"><c r=\"A1\" t=\"str\"><f>\"x\"</f><v>tab_x0009_cr_x000D_</v></c>"
                                "<c r=\"B1\" t=\"inlineStr\"><is><r><t>_x0041</t></r><r><t>_</t></r></is></c></row>'"));
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->LoadFromXLS(file);
    const std::vector<std::string> expected = {"a\rb",  "_x0041_",    "xABy",    "low\rer",
                                               "_x12_", "\U0001F600", "\uFFFD!", "plain_x"};
    ASSERT_EQ(Grid->ColCount(), static_cast<int>(expected.size()));
    for (int c = 0; c < Grid->ColCount(); ++c) EXPECT_EQ(Grid->Cells(c, 0), expected[static_cast<std::size_t>(c)]) << c;
    Grid->LoadFromXLS(file + "2.xlsx");
    EXPECT_EQ(Grid->Cells(0, 0), "tab\tcr\r");
    EXPECT_EQ(Grid->Cells(1, 0), "_x0041_") << "an escape split over two runs is no escape";
}

// Whatever a cell holds, the workbook written is one that openpyxl and our load read: bytes
// that are no UTF-8 become U+FFFD, characters XML cannot hold are escaped as the format says,
// and a literal "_x0041_" keeps its meaning.
TEST_F(OfficeForeignFilesTest, AnyCellTextIsSavedAsAWorkbookThatReadsBack)
{
    const std::vector<std::string> texts = {std::string("nul\0byte", 8),
                                            "bad\xff\xfe",
                                            "\x01"
                                            "ctl\x1f",
                                            "_x0041_",
                                            "tab\tline\nfeed",
                                            "a&<>\"b",
                                            "\xc5\x91\xe6\xbc\xa2",
                                            "cut\xc5"};
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->SetColCount(static_cast<int>(texts.size()));
    Grid->SetRowCount(1);
    for (int c = 0; c < Grid->ColCount(); ++c) Grid->SetCells(c, 0, texts[static_cast<std::size_t>(c)]);
    const std::string file = Dir.File("any.xlsx");
    Grid->SaveToXLS(file);
    Python("import openpyxl\nws = openpyxl.load_workbook(r'" + file +
           "').active\n"
           "print(ascii([c.value for c in ws[1]]))\n");
    EXPECT_EQ(Printed, "['nul_x0000_byte', 'bad\\ufffd\\ufffd', '_x0001_ctl_x001F_', '_x005F_x0041_', "
                       "'tab\\tline\\nfeed', 'a&<>\"b', '\\u0151\\u6f22', 'cut\\ufffd']\n");
    Grid->LoadFromXLS(file);
    const std::vector<std::string> expected = {std::string("nul\0byte", 8),
                                               "bad\uFFFD\uFFFD",
                                               "\x01"
                                               "ctl\x1f",
                                               "_x0041_",
                                               "tab\tline\nfeed",
                                               "a&<>\"b",
                                               "\xc5\x91\xe6\xbc\xa2",
                                               "cut\uFFFD"};
    for (int c = 0; c < Grid->ColCount(); ++c) EXPECT_EQ(Grid->Cells(c, 0), expected[static_cast<std::size_t>(c)]) << c;
}

}  // namespace
