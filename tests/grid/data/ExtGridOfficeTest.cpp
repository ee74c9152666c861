// Spreadsheet, document and database exchange of the grid, read back and built by standard tools.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StringList.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

namespace {

// Runs a python3 script of the system's interpreter (where openpyxl, python-docx and xlwt
// are installed) and returns what it prints.
std::string Python(const std::string& script, const testsupport::TempDir& dir)
{
    // The script goes into a file in the test's temporary folder rather than onto the command
    // line, so its quotes and newlines need no shell escaping. Only the file path is quoted, in
    // single quotes.
    const std::string file = dir.File("script.py");
    {
        // The temporary ofstream is destroyed at the end of this block, which flushes and closes
        // the script before the interpreter opens it.
        std::ofstream(file) << script;
    }
    std::string out;
    // Standard error is merged into the pipe, so an import error or a traceback becomes part of
    // the returned text. A test that compares the output then fails with the message in plain
    // view.
    FILE* p = popen(("/usr/bin/python3 '" + file + "' 2>&1").c_str(), "r");
    // The loop reads the pipe in chunks of up to 4096 bytes and stops when fread returns 0 at the
    // end of the output.
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // pclose waits for the interpreter to exit, so any file the script saved is complete before
    // the caller reads it.
    pclose(p);
    return out;
}

// Runs a shell command and returns its standard output and error together. Here it runs the
// sqlite3 command line that builds the test database.
std::string Sh(const std::string& command)
{
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
}

// Returns the whole content of a file as raw bytes, used to check that a failed save left an
// existing file exactly as it was.
std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    // The pair of istreambuf iterators copies every byte, zeros and line ends included, with no
    // text-mode translation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExtGridOfficeTest : public gridtest::GridInAppTest {
protected:
    // Builds a 3 by 3 grid whose first row is a header. Column 0 holds integers and column 2 a
    // decimal and a negative number. Column 1 holds texts with non-ASCII letters, a degree sign
    // and XML-special characters, so one fill checks number detection, UTF-8 and escaping.
    void FillSmall()
    {
        // SetCells and Cells take the column first and the row second: SetCells(1, 0, "Town") sets
        // the header of the second column.
        Grid->SetColCount(3);
        Grid->SetRowCount(3);
        Grid->SetCells(0, 0, "Cell");
        Grid->SetCells(1, 0, "Town");
        Grid->SetCells(2, 0, "Yield");
        Grid->SetCells(0, 1, "1");
        Grid->SetCells(1, 1, "Győr ő°");
        Grid->SetCells(2, 1, "12.5");
        Grid->SetCells(0, 2, "2");
        Grid->SetCells(1, 2, "a & <b>");
        Grid->SetCells(2, 2, "-3");
    }
    testsupport::TempDir Dir;
};

// Column numbers are 1-based and use all 26 letters in each place. For example, 703 = 1·676 + 1·26
// + 1 gives "AAA", and 16384 = 24·676 + 6·26 + 4 gives "XFD".
TEST(A1Notation, ColumnLettersAreBase26ForAnyNumberOfLettersBothWays)
{
    struct Case {
        int Column;
        const char* Letters;
    };
    for (Case k : {Case{1, "A"}, Case{26, "Z"}, Case{27, "AA"}, Case{52, "AZ"}, Case{53, "BA"}, Case{702, "ZZ"},
                   Case{703, "AAA"}, Case{16384, "XFD"}}) {
        EXPECT_EQ(office::ColumnLetters(k.Column), k.Letters);
        EXPECT_EQ(office::ColumnNumber(k.Letters), k.Column);
    }
    // Lower-case letters are accepted: "ab" is 1·26 + 2 = 28. A text containing a digit, or an
    // empty text, gives 0, which no column has.
    EXPECT_EQ(office::ColumnNumber("ab"), 28);
    EXPECT_EQ(office::ColumnNumber("A1"), 0);
    EXPECT_EQ(office::ColumnNumber(""), 0);
}

// openpyxl must see only the named sheet, the used range A1:C3, numeric texts as int or float
// ("12.5" as 12.5, "-3" as -3), and "a & <b>" unchanged after escaping.
TEST_F(ExtGridOfficeTest, WorkbookTheGridWritesOpensInOpenpyxlWithItsSheetPositionsAndValues)
{
    FillSmall();
    const std::string file = Dir.File("cells.xlsx");
    Grid->SaveToXLSSheet(file, "Cells");
    const std::string out = Python("import openpyxl\n"
                                   "wb = openpyxl.load_workbook('" +
                                       file +
                                       "')\n"
                                       "print(wb.sheetnames)\n"
                                       "ws = wb['Cells']\n"
                                       "print(ws.dimensions)\n"
                                       "for row in ws.iter_rows():\n"
                                       "    for c in row:\n"
                                       "        print(c.coordinate, repr(c.value))\n",
                                   Dir);
    EXPECT_EQ(out, "['Cells']\nA1:C3\n"
                   "A1 'Cell'\nB1 'Town'\nC1 'Yield'\n"
                   "A2 1\nB2 'Győr ő°'\nC2 12.5\n"
                   "A3 2\nB3 'a & <b>'\nC3 -3\n");
}

// 53 columns end in BA: column 52 is AZ (1·26 + 26) and column 53 is BA (2·26 + 1). The cell at
// 0-based index 52 therefore holds "v52".
TEST_F(ExtGridOfficeTest, WideGridEndsInColumnBA)
{
    Grid->SetColCount(53);
    Grid->SetRowCount(1);
    for (int c = 0; c < 53; ++c) Grid->SetCells(c, 0, "v" + std::to_string(c));
    const std::string file = Dir.File("wide.xlsx");
    Grid->SaveToXLS(file);
    EXPECT_EQ(Python("import openpyxl\nws = openpyxl.load_workbook('" + file +
                         "').active\n"
                         "print(ws.dimensions, ws['AZ1'].value, ws['BA1'].value)\n",
                     Dir),
              "A1:BA1 v51 v52\n");
}

TEST_F(ExtGridOfficeTest, OpenpyxlWorkbookLoadsItsUsedRangeBehindTheFixedRowsAndColumns)
{
    const std::string file = Dir.File("made.xlsx");
    Python("import openpyxl\n"
           "wb = openpyxl.Workbook()\n"
           "wb.active.title = 'Notes'\n"
           "wb.active['A1'] = 'not this one'\n"
           "ws = wb.create_sheet('Data')\n"
           "ws['C3'] = 'first'\n"
           "ws['D3'] = 2.5\n"
           "ws['E4'] = True\n"
           "ws['F4'] = 'Pécs'\n"
           "ws['AD10'] = 'last'\n"
           "wb.save('" +
               file + "')\n",
           Dir);
    // GetXLSSheets lists the sheet names in workbook order, the sheet that is not loaded included.
    auto names = Grid->GetXLSSheets(file);
    ASSERT_EQ(names->Count(), 2);
    EXPECT_EQ(names->Strings(0), "Notes");
    EXPECT_EQ(names->Strings(1), "Data");

    Grid->SetColCount(5);
    Grid->SetRowCount(5);
    Grid->SetFixedCols(1);
    Grid->SetFixedRows(1);
    // With SetSaveFixedCells(false), the load fills only the scrollable cells, starting after the
    // fixed column and row, and the counts of fixed rows and columns stay as they are.
    Grid->SetSaveFixedCells(false);
    Grid->LoadFromXLSSheet(file, "Data");
    // $C$3:$AD$10: 28 columns and 8 rows behind the fixed column and row, which stay.
    EXPECT_EQ(Grid->ColCount(), 29);
    EXPECT_EQ(Grid->RowCount(), 9);
    EXPECT_EQ(Grid->FixedCols(), 1);
    EXPECT_EQ(Grid->FixedRows(), 1);
    // Positions are relative to the used range, not to A1. C3 lands in grid cell (1, 1) and E4 in
    // (3, 2). AD10 is column 30 and row 10, which gives (30 − 3 + 1, 10 − 3 + 1) = (28, 8).
    EXPECT_EQ(Grid->Cells(1, 1), "first");
    EXPECT_EQ(Grid->Cells(2, 1), "2.5");
    EXPECT_EQ(Grid->Cells(3, 2), "1") << "a boolean reads as the .xls reader gives it";
    EXPECT_EQ(Grid->Cells(4, 2), "Pécs");
    EXPECT_EQ(Grid->Cells(28, 8), "last");
    // A cell inside the range that the sheet leaves empty reads as an empty text.
    EXPECT_EQ(Grid->Cells(5, 5), "");

    // Without a sheet name the active sheet loads (openpyxl leaves the first one active).
    Grid->SetSaveFixedCells(true);
    Grid->LoadFromXLS(file);
    // With fixed cells saved, the load starts at (0, 0), and the one-cell range A1 shrinks the
    // grid to a single column.
    EXPECT_EQ(Grid->Cells(0, 0), "not this one");
    EXPECT_EQ(Grid->ColCount(), 1);
}

// Both failures happen before the grid changes: the edited "kept" cell and the 3 by 3 size must
// survive them.
TEST_F(ExtGridOfficeTest, MissingSheetOrBadFileLeavesTheGridUnchanged)
{
    FillSmall();
    const std::string file = Dir.File("cells.xlsx");
    Grid->SaveToXLSSheet(file, "Cells");
    Grid->SetCells(1, 1, "kept");
    try {
        Grid->LoadFromXLSSheet(file, "Nope");
        FAIL() << "no error";
    } catch (const grid::VIdoZovuVozir& e) {
        EXPECT_STREQ(e.what(), "Excel worksheet Nope not found");
    }
    // A plain-text file with the .xlsx extension is not a zip; the error raised must contain the
    // file's path.
    const std::string notZip = Dir.File("text.xlsx");
    {
        std::ofstream(notZip) << "plain text";
    }
    try {
        Grid->LoadFromXLS(notZip);
        FAIL() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(std::string(e.what()).find(notZip), std::string::npos) << e.what();
    }
    EXPECT_EQ(Grid->ColCount(), 3);
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Grid->Cells(1, 1), "kept");
}

// Saving into an existing workbook keeps its other sheets. Saving again under the same name
// replaces that sheet instead of adding a second one, so there are still two names and A1 shows
// the latest text.
TEST_F(ExtGridOfficeTest, SheetAddedToAnExistingWorkbookKeepsTheOthersAndReplacesItsNamesake)
{
    const std::string file = Dir.File("book.xlsx");
    Python("import openpyxl\nwb = openpyxl.Workbook()\nwb.active.title = 'Old'\nwb.active['B2'] = 'stays'\n"
           "wb.save('" +
               file + "')\n",
           Dir);
    FillSmall();
    Grid->SaveToXLSSheet(file, "New");
    Grid->SetCells(0, 0, "again");
    Grid->SaveToXLSSheet(file, "New");
    EXPECT_EQ(Python("import openpyxl\nwb = openpyxl.load_workbook('" + file +
                         "')\n"
                         "print(wb.sheetnames, wb['Old']['B2'].value, wb['New']['A1'].value, wb['New']['B2'].value)\n",
                     Dir),
              "['Old', 'New'] stays again Győr ő°\n");
}

TEST_F(ExtGridOfficeTest, FailedWorkbookSaveRaisesNamingTheFileAndKeepsTheExistingFile)
{
    FillSmall();
    // The folder "missing" does not exist, so the file cannot be created. The save must raise
    // rtl::EInOutError with the path in its message.
    const std::string noFolder = Dir.File("missing/out.xlsx");
    try {
        Grid->SaveToXLS(noFolder);
        FAIL() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(noFolder), std::string::npos) << e.what();
    }
    // A file that is no workbook is not replaced by one.
    const std::string other = Dir.File("other.xlsx");
    {
        std::ofstream(other) << "someone's data";
    }
    // A file that exists but is no workbook makes the save raise, and its bytes must stay as they
    // were.
    EXPECT_THROW(Grid->SaveToXLSSheet(other, "Cells"), rtl::Exception);
    EXPECT_EQ(ReadBytes(other), "someone's data");
    // The failed save must not have created the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(Dir.File("missing")));
    // The old binary format is not written.
    try {
        // A path ending in .xls raises VIdoZovuVozir with the message below instead of writing a
        // file.
        Grid->SaveToXLS(Dir.File("old.xls"));
        FAIL() << "no error";
    } catch (const grid::VIdoZovuVozir& e) {
        EXPECT_STREQ(e.what(), "Excel OLE server not found");
    }
}

// Date settings for one test, restored after it.
class SheetDateSettings {
public:
    // Copies the whole global settings in the initialiser and restores them in the destructor. A
    // test that leaves early through a failed ASSERT or an exception therefore still hands the
    // original settings to later tests.
    SheetDateSettings(char dateSep, const std::string& shortDate) : FSaved(rtl::FormatSettings)
    {
        // These settings decide which cell texts are saved as dates and times, and how loaded
        // dates are written back as texts. LongTimeFormat uses "nn" for minutes, giving texts such
        // as "06:30:00".
        rtl::FormatSettings.DateSeparator = dateSep;
        rtl::FormatSettings.TimeSeparator = ':';
        rtl::FormatSettings.ShortDateFormat = shortDate;
        rtl::FormatSettings.LongTimeFormat = "hh:nn:ss";
    }
    ~SheetDateSettings() { rtl::FormatSettings = FSaved; }

private:
    // Holds a full copy of rtl::FormatSettings taken before any change.
    rtl::TFormatSettings FSaved;
};

// The sheet part of an ordinary grid, whole: the first and the last cell written even when
// empty, a row without a cell left out, numbers, inline strings and a date in its style.
TEST_F(ExtGridOfficeTest, SheetPartOfAnOrdinaryGridIsWrittenWhole)
{
    SheetDateSettings settings('/', "dd/mm/yyyy");
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->SetColCount(3);
    Grid->SetRowCount(5);
    // Row 2 is wholly empty and is left out of the sheet. Row 5 is also empty but still appears
    // with its last cell C5, and A1 is written empty too, so the sheet's extent runs from A1 to
    // C5.
    const char* const rows[5][3] = {
        {"", "Town", "12.5"}, {"", "", ""}, {"1", "a & <b>", "-3"}, {"23/03/2011", "Győr", ""}, {"", "", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) Grid->SetCells(c, r, rows[r][c]);
    const std::string file = Dir.File("part.xlsx");
    Grid->SaveToXLS(file);
    // Compares the worksheet part byte for byte. Texts become inline strings with xml:space
    // preserve and escaped &, < and >; numbers become <v> values. The text 23/03/2011 becomes
    // serial 40625 with style index 1.
    EXPECT_EQ(Python("import zipfile\nprint(zipfile.ZipFile('" + file +
                         "').read('xl/worksheets/sheet1.xml').decode('utf-8'))\n",
                     Dir),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
              "<row r=\"1\"><c r=\"A1\"/><c r=\"B1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">Town</t></is></c>"
              "<c r=\"C1\"><v>12.5</v></c></row>"
              "<row r=\"3\"><c r=\"A3\"><v>1</v></c><c r=\"B3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
              "a &amp; &lt;b&gt;</t></is></c><c r=\"C3\"><v>-3</v></c></row>"
              "<row r=\"4\"><c r=\"A4\" s=\"1\"><v>40625</v></c><c r=\"B4\" t=\"inlineStr\"><is>"
              "<t xml:space=\"preserve\">Győr</t></is></c></row>"
              "<row r=\"5\"><c r=\"C5\"/></row></sheetData></worksheet>\n");
}

// A cell's line breaks are the sheet's line feeds, a lone CR as much as CR LF and LF: the
// lone CR used to be dropped, so "north\rsouth" came back as "northsouth".
TEST_F(ExtGridOfficeTest, EveryKindOfLineBreakIsSavedAsALineBreak)
{
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->SetColCount(4);
    Grid->SetRowCount(1);
    // "e\r\rf" holds two lone CRs and must keep both as two line breaks.
    const char* const texts[] = {"north\rsouth", "a\r\nb", "c\nd", "e\r\rf"};
    for (int c = 0; c < 4; ++c) Grid->SetCells(c, 0, texts[c]);
    const std::string file = Dir.File("breaks.xlsx");
    Grid->SaveToXLS(file);
    EXPECT_EQ(Python("import openpyxl\nws = openpyxl.load_workbook('" + file +
                         "').active\n"
                         "print([c.value for c in ws[1]])\n",
                     Dir),
              "['north\\nsouth', 'a\\nb', 'c\\nd', 'e\\n\\nf']\n");
    // Clearing the cells first makes the load, not leftover texts, produce the values checked.
    // Every break comes back as LF, so CR LF shrinks to a single LF.
    for (int c = 0; c < 4; ++c) Grid->SetCells(c, 0, "");
    Grid->LoadFromXLS(file);
    const char* const loaded[] = {"north\nsouth", "a\nb", "c\nd", "e\n\nf"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Grid->Cells(c, 0), loaded[c]) << c;
}

// The rows go from the grid to the file as they are written, never gathered as a table of
// texts, and a row the grid holds nothing in is passed over: a grid of a million rows holding
// two cells is written in little memory and time (it took 16 s and some 500 MB), and a full
// grid takes a small part of what it holds (it took three times that).
TEST_F(ExtGridOfficeTest, RowsAreWrittenFromTheGridInLittleMemory)
{
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->SetColCount(10);
    // A million rows by ten columns, with only the first and the last cell set.
    Grid->SetRowCount(1000000);
    Grid->SetCells(0, 0, "first");
    Grid->SetCells(9, 999999, "last");
    const std::string sparse = Dir.File("sparse.xlsx");
    const auto start = std::chrono::steady_clock::now();
    // The save runs in a child process allowed 60 seconds, so a save that runs out of time or
    // memory fails this test without taking the test process down.
    const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(60, [&] {
        // Address space is capped at what is already mapped plus 64 MiB (64 << 20 bytes). A save
        // that gathered all rows in memory would fail inside the child.
        testsupport::LimitAddressSpaceToMappedPlus(rlim_t{64} << 20);
        Grid->SaveToXLS(sparse);
        return std::string("saved");
    });
    // A zero signal together with the text returned by the lambda shows that the child finished
    // the save normally.
    EXPECT_EQ(outcome.Signal, 0);
    EXPECT_EQ(outcome.Message, "saved");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    // J1000000 in the dimensions shows that openpyxl sees the full extent, even though the rows in
    // between are left out.
    EXPECT_EQ(Python("import openpyxl\nws = openpyxl.load_workbook('" + sparse +
                         "').active\n"
                         "print(ws.dimensions, ws['A1'].value, ws['J1000000'].value)\n",
                     Dir),
              "A1:J1000000 first last\n");

    // 200,000 rows by 10 columns makes two million distinct texts such as "r199999c9", each unlike
    // the others.
    Grid->SetRowCount(200000);
    for (int r = 0; r < 200000; ++r)
        for (int c = 0; c < 10; ++c) Grid->SetCells(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
    const std::string full = Dir.File("full.xlsx");
    const testsupport::TBoundedOutcome fullOutcome = testsupport::RunInChildWithin(120, [&] {
        testsupport::LimitAddressSpaceToMappedPlus(rlim_t{64} << 20);
        Grid->SaveToXLS(full);
        return std::string("saved");
    });
    EXPECT_EQ(fullOutcome.Signal, 0);
    EXPECT_EQ(fullOutcome.Message, "saved");
    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "");
    // Shrinking the grid and clearing A1 first means that the 200,000 rows and the texts checked
    // come from the load alone.
    Grid->LoadFromXLS(full);
    ASSERT_EQ(Grid->RowCount(), 200000);
    // Spot checks of the first, second, middle and last rows, at both ends of each row.
    for (int r : {0, 1, 99999, 199999})
        for (int c : {0, 9}) EXPECT_EQ(Grid->Cells(c, r), "r" + std::to_string(r) + "c" + std::to_string(c));
}

// Cell texts in the program's date and time formats are stored as dates with matching number
// formats; a spreadsheet reader sees dates, and loading gives the texts back.
TEST_F(ExtGridOfficeTest, DatesAreWrittenAsRealDatesAndReadBackAsDateTexts)
{
    struct Case {
        char Sep;
        const char* ShortDate;
        const char* Date;
        const char* DateTime;
        const char* Expected;  // what openpyxl reads
    };
    // The second case has '.' as separator and "yyyy/mm/dd/" as format, so each '/' stands for the
    // separator. The written number format escapes every dot as "\.". In both cases "1/2" stays a
    // text, not a date.
    const Case cases[] = {
        {'/', "dd/mm/yyyy", "15/03/2024", "15/03/2024 06:30:00",
         "A1 datetime.datetime(2024, 3, 15, 0, 0) dd/mm/yyyy\n"
         "B1 datetime.datetime(2024, 3, 15, 6, 30) dd/mm/yyyy hh:mm:ss\n"
         "C1 datetime.time(6, 30) hh:mm:ss\n"
         "D1 '1/2' General\nE1 12.5 General\n"},
        {'.', "yyyy/mm/dd/", "2024.03.15.", "2024.03.15. 06:30:00",
         "A1 datetime.datetime(2024, 3, 15, 0, 0) yyyy\\.mm\\.dd\\.\n"
         "B1 datetime.datetime(2024, 3, 15, 6, 30) yyyy\\.mm\\.dd\\. hh:mm:ss\n"
         "C1 datetime.time(6, 30) hh:mm:ss\n"
         "D1 '1/2' General\nE1 12.5 General\n"},
    };
    for (const Case& k : cases) {
        SheetDateSettings settings(k.Sep, k.ShortDate);
        Grid->SetColCount(5);
        Grid->SetRowCount(1);
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        const std::vector<std::string> texts{k.Date, k.DateTime, "06:30:00", "1/2", "12.5"};
        for (int c = 0; c < 5; ++c) Grid->SetCells(c, 0, texts[c]);
        const std::string file = Dir.File("dates.xlsx");
        // The same path serves every case; removing it makes each save write a fresh workbook
        // instead of adding to the previous one.
        std::filesystem::remove(file);
        Grid->SaveToXLS(file);
        EXPECT_EQ(Python("import openpyxl\nws = openpyxl.load_workbook('" + file +
                             "').active\n"
                             "for c in ws[1]:\n    print(c.coordinate, repr(c.value), c.number_format)\n",
                         Dir),
                  k.Expected)
            << k.ShortDate;
        for (int c = 0; c < 5; ++c) Grid->SetCells(c, 0, "");
        Grid->LoadFromXLS(file);
        // Loading must give back exactly the original texts, the time-only "06:30:00" included.
        for (int c = 0; c < 5; ++c) EXPECT_EQ(Grid->Cells(c, 0), texts[c]) << k.ShortDate << " column " << c;
    }
}

// Dates written by another program, in its own formats and in an existing workbook whose own
// styles stay as they were.
TEST_F(ExtGridOfficeTest, DatesOfOtherWorkbooksLoadAsDateTextsAndKeepTheirStyles)
{
    SheetDateSettings settings('/', "dd/mm/yyyy");
    const std::string file = Dir.File("theirs.xlsx");
    Python("import openpyxl, datetime\n"
           "from openpyxl.styles import Font\n"
           "wb = openpyxl.Workbook()\nws = wb.active\nws.title = 'Old'\n"
           "ws['A1'] = datetime.date(2023, 12, 31)\nws['A1'].number_format = 'yyyy-mm-dd'\n"
           "ws['B1'] = datetime.datetime(2024, 1, 2, 13, 45, 10)\n"
           "ws['C1'] = datetime.time(8, 5)\n"
           "ws['D1'] = 45000.25\nws['D1'].number_format = '0.00'\n"
           "ws['E1'] = 'bold'\nws['E1'].font = Font(bold=True)\n"
           "wb.save('" +
               file + "')\n",
           Dir);
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    // Dates, date-times and times that openpyxl wrote in its own formats load in the program's
    // formats. D1's format has no date letters, so it loads as its number.
    Grid->LoadFromXLSSheet(file, "Old");
    EXPECT_EQ(Grid->Cells(0, 0), "31/12/2023");
    EXPECT_EQ(Grid->Cells(1, 0), "02/01/2024 13:45:10");
    EXPECT_EQ(Grid->Cells(2, 0), "08:05:00");
    EXPECT_EQ(Grid->Cells(3, 0), "45000.25") << "a number format without date letters";
    // Adding "New" leaves "Old" with its bold font and its yyyy-mm-dd format. The loaded date
    // texts go back into the file as date values.
    Grid->SaveToXLSSheet(file, "New");
    EXPECT_EQ(
        Python("import openpyxl\nwb = openpyxl.load_workbook('" + file +
                   "')\n"
                   "print(wb.sheetnames, wb['Old']['E1'].font.b, wb['Old']['A1'].number_format)\n"
                   "print(repr(wb['New']['A1'].value), repr(wb['New']['B1'].value), repr(wb['New']['C1'].value))\n",
               Dir),
        "['Old', 'New'] True yyyy-mm-dd\n"
        "datetime.datetime(2023, 12, 31, 0, 0) datetime.datetime(2024, 1, 2, 13, 45, 10) datetime.time(8, 5)\n");
}

TEST_F(ExtGridOfficeTest, OldBinaryWorkbookLoads)
{
    const std::string file = Dir.File("old.xls");
    Python("import xlwt\nwb = xlwt.Workbook()\nws = wb.add_sheet('Yields')\n"
           "ws.write(0, 0, 'Cell')\nws.write(0, 1, 'Tonnes')\nws.write(1, 0, 17)\nws.write(1, 1, 3.25)\n"
           "wb.save('" +
               file + "')\n",
           Dir);
    // A binary .xls written by xlwt loads by sheet name, and the grid takes the sheet's 2 by 2
    // size.
    Grid->LoadFromXLSSheet(file, "Yields");
    EXPECT_EQ(Grid->ColCount(), 2);
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Grid->Cells(1, 0), "Tonnes");
    EXPECT_EQ(Grid->Cells(0, 1), "17");
    EXPECT_EQ(Grid->Cells(1, 1), "3.25");

    SheetDateSettings settings('/', "dd/mm/yyyy");
    // This overwrites the same file with a sheet "Dates". Upper-case date codes still count as
    // date formats, and the loaded texts follow the program's settings, not the file's formats.
    Python("import xlwt, datetime\nwb = xlwt.Workbook()\nws = wb.add_sheet('Dates')\n"
           "ws.write(0, 0, datetime.date(2024, 3, 15), xlwt.easyxf(num_format_str='YYYY-MM-DD'))\n"
           "ws.write(0, 1, datetime.datetime(2024, 3, 15, 6, 30), xlwt.easyxf(num_format_str='YYYY-MM-DD hh:mm'))\n"
           "wb.save('" +
               file + "')\n",
           Dir);
    Grid->LoadFromXLSSheet(file, "Dates");
    EXPECT_EQ(Grid->Cells(0, 0), "15/03/2024");
    EXPECT_EQ(Grid->Cells(1, 0), "15/03/2024 06:30:00");
}

TEST_F(ExtGridOfficeTest, DatabaseLoadsByTableAndBySqlWithFieldNamesInTheLastFixedRow)
{
    const std::string db = Dir.File("orders.db");
    // Record 1 has a NULL note and record 3 an empty one; both load as empty cells.
    Sh("sqlite3 '" + db +
       "' \"CREATE TABLE Orders(id INTEGER, name TEXT, amount REAL, note TEXT);"
       "INSERT INTO Orders VALUES(1, 'Szeged', 2.5, NULL);"
       "INSERT INTO Orders VALUES(2, 'Eger', 0.5, 'late');"
       "INSERT INTO Orders VALUES(3, 'Tata', 7, '');\"");
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    Grid->SetFixedRows(2);
    Grid->SetFixedCols(1);
    // Field names fill the last fixed row (row 1), after the fixed column. Records start below the
    // fixed rows. Four fields plus one fixed column give five columns, and two fixed rows plus
    // three records give five rows.
    Grid->LoadFromMDBTable(db, "Orders");
    EXPECT_EQ(Grid->ColCount(), 5);
    EXPECT_EQ(Grid->RowCount(), 5) << "the grid grows row by row as records come";
    EXPECT_EQ(Grid->Cells(1, 1), "id");
    EXPECT_EQ(Grid->Cells(4, 1), "note");
    EXPECT_EQ(Grid->Cells(2, 2), "Szeged");
    EXPECT_EQ(Grid->Cells(3, 2), "2.5");
    EXPECT_EQ(Grid->Cells(4, 2), "");
    EXPECT_EQ(Grid->Cells(4, 3), "late");
    EXPECT_EQ(Grid->Cells(1, 4), "3");

    Grid->SetRowCount(3);
    // Two fields plus the fixed column give three columns. Two records have amount > 1, and the
    // highest id comes first, so Tata then Szeged. Tata's REAL amount 7 reads "7.0".
    Grid->LoadFromMDBSQL(db, "SELECT name, amount FROM Orders WHERE amount > 1 ORDER BY id DESC");
    EXPECT_EQ(Grid->ColCount(), 3);
    EXPECT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Grid->Cells(2, 1), "amount");
    EXPECT_EQ(Grid->Cells(1, 2), "Tata");
    EXPECT_EQ(Grid->Cells(2, 2), "7.0");
    EXPECT_EQ(Grid->Cells(1, 3), "Szeged");

    // A missing database file must raise an error naming the file, and a query on an unknown table
    // one naming the table. After both failures, Tata is still at (1, 2).
    for (auto [file, sql, named] : {std::tuple{Dir.File("none.db"), std::string("SELECT 1"), Dir.File("none.db")},
                                    std::tuple{db, std::string("SELECT * FROM Nope"), std::string("Nope")}}) {
        try {
            Grid->LoadFromMDBSQL(file, sql);
            FAIL() << "no error for " << sql;
        } catch (const rtl::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Grid->Cells(1, 2), "Tata");
}

TEST_F(ExtGridOfficeTest, DocumentTableReadsBackWithPythonDocxWithTextsAndAlignment)
{
    FillSmall();
    // With automatic alignment, cells holding numbers align right. The handler centres only header
    // cell B1. Other texts get no alignment, which python-docx reports as None.
    Grid->SetAutoNumAlign(true);  // numbers align right
    // The handler receives the row before the column, the reverse of SetCells' argument order.
    Grid->OnGetAlignment = [](rtl::TObject*, int row, int col, ui::TAlignment& h, grid::TVAlignment&) {
        if (row == 0 && col == 1) h = ui::taCenter;
    };
    const std::string file = Dir.File("table.docx");
    Grid->SaveToDOC(file, true);
    EXPECT_EQ(Python("import docx\nd = docx.Document('" + file +
                         "')\nt = d.tables[0]\n"
                         "for r in t.rows:\n"
                         "    print('|'.join(c.text + ':' + str(c.paragraphs[0].alignment) for c in r.cells))\n",
                     Dir),
              "Cell:None|Town:CENTER (1)|Yield:None\n"
              "1:RIGHT (2)|Győr ő°:None|12.5:RIGHT (2)\n"
              "2:RIGHT (2)|a & <b>:None|-3:RIGHT (2)\n");
}

// The first append must stand right after the paragraph holding bookmark "Results". A bookmark
// absent from the document sends the second append to the end of the body.
TEST_F(ExtGridOfficeTest, AppendedTableStandsAtTheBookmarkOrAtTheEnd)
{
    const std::string file = Dir.File("report.docx");
    // The bookmark's start and end markers, both with id 0, are appended inside the "Results here"
    // paragraph.
    Python("import docx\nfrom docx.oxml.ns import qn\nfrom docx.oxml import OxmlElement\n"
           "d = docx.Document()\nd.add_paragraph('Intro')\np = d.add_paragraph('Results here')\n"
           "d.add_paragraph('Closing')\n"
           "b = OxmlElement('w:bookmarkStart'); b.set(qn('w:id'), '0'); b.set(qn('w:name'), 'Results')\n"
           "e = OxmlElement('w:bookmarkEnd'); e.set(qn('w:id'), '0')\n"
           "p._p.append(b); p._p.append(e)\nd.save('" +
               file + "')\n",
           Dir);
    FillSmall();
    Grid->AppendToDoc(file, "Results");
    // Changing A1 before the second append tells the two tables apart in the output.
    Grid->SetCells(0, 0, "Second");
    Grid->AppendToDoc(file, "NoSuchMark");
    // Walks the body's children in order, printing each non-empty paragraph's text and, for each
    // table, its cells (0, 0) and (1, 1).
    const std::string script =
        "import docx, docx.table\nd = docx.Document('" + file +
        "')\n"
        "for el in d.element.body.iterchildren():\n"
        "    tag = el.tag.split('}')[1]\n"
        "    if tag == 'p':\n"
        "        t = ''.join(x.text or '' for x in el.iter() if x.tag.endswith('}t'))\n"
        "        if t: print('p', t)\n"
        "    elif tag == 'tbl':\n"
        "        print('tbl', docx.table.Table(el, d).cell(0, 0).text, docx.table.Table(el, d).cell(1, 1).text)\n";
    EXPECT_EQ(Python(script, Dir), "p Intro\np Results here\ntbl Cell Győr ő°\np Closing\ntbl Second Győr ő°\n");
}

}  // namespace

// A part whose header declares gigabytes is refused with the part's name, without asking for
// that much memory; a part shorter or longer than it declares is refused too.
TEST_F(ExtGridOfficeTest, PartsWhoseHeadersLieAboutTheirSizeAreRefused)
{
    FillSmall();
    // Two forged sizes for the single part. 0xF0000000 bytes (about 3.75 GiB) must be refused as
    // too large, and 5 bytes, fewer than the part holds, must give a read error. Both messages
    // must name the part.
    for (const auto& [size, expected] : {std::pair{"0xF0000000", "is too large"}, {"5", "Cannot read"}}) {
        const std::string file = Dir.File(std::string("forged-") + size + ".xlsx");
        // Writes an uncompressed zip with one part, then overwrites the uncompressed-size fields
        // of the zip format. That field sits at offset 24 of the central directory header and at
        // offset 22 of the local file header.
        const std::string out =
            Python(std::string("import zipfile, struct\n"
                               "path = r'") +
                       file +
                       "'\n"
                       "with zipfile.ZipFile(path, 'w', zipfile.ZIP_STORED) as z:\n"
                       "    z.writestr('xl/workbook.xml', '<workbook>' + 'x' * 100 + '</workbook>')\n"
                       "data = bytearray(open(path, 'rb').read())\n"
                       "central = data.rfind(b'PK\\x01\\x02')\n"
                       "struct.pack_into('<I', data, central + 24, " +
                       size +
                       ")\n"
                       "local = data.find(b'PK\\x03\\x04')\n"
                       "struct.pack_into('<I', data, local + 22, " +
                       size +
                       ")\n"
                       "open(path, 'wb').write(data)\n",
                   Dir);
        // An empty output shows that the forging script ran without a traceback.
        ASSERT_EQ(out, "") << out;
        try {
            Grid->LoadFromXLS(file);
            FAIL() << "no error for " << size;
        } catch (const rtl::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("xl/workbook.xml"), std::string::npos) << e.what();
        }
        // Each failed load must leave FillSmall's cell B2 as it was.
        EXPECT_EQ(Grid->Cells(1, 1), "Győr ő°");
    }
}
