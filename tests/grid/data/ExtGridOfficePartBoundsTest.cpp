// What the parts of a workbook or a document may build when read: trees bounded by their nodes
// and bytes, parts only in UTF-8 or UTF-16, streamed parts bounded by what their cells keep,
// and every workbook the grid writes loading back however far it compresses.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/DateTime.h"
#include "tests/grid/data/GridTestTables.h"
#include "tests/grid/data/XlsxTestScript.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

namespace {

const char* const Python3 = "/usr/bin/python3";

class OfficePartBoundsTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        gridtest::GridInAppTest::SetUp();
        if (!std::filesystem::exists(Python3)) GTEST_SKIP() << "python3 is not installed";
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(2);
        Grid->SetRowCount(1);
        Grid->SetCells(0, 0, "kept");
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
    }

    std::string Cells() const { return gridtables::CellsByRow(*Grid); }

    // Runs the load in a child of `spare` bytes of address space more than it has mapped,
    // ended by an alarm after a minute: the load's error, or "loaded" and the cells. A refused
    // load must leave the grid as it was.
    std::string LoadInChild(const std::function<void()>& load, rlim_t spare)
    {
        const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(60, [&] {
#if !defined(__SANITIZE_ADDRESS__)
            testsupport::LimitAddressSpaceToMappedPlus(spare);
#endif
            const std::string before = Cells();
            try {
                load();
            } catch (const office::EOfficeFileError& e) {
                return std::string(e.what()) + (Cells() != before ? " (the grid changed)" : "");
            }
            return "loaded " + Cells();
        });
        EXPECT_EQ(outcome.Signal, 0);
        return outcome.Message;
    }

    // A python expression of a document's bytes whose body holds `inside` (a python expression).
    std::string DocumentScript(const std::string& file, const std::string& body)
    {
        return "import zipfile\n"
               "w = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'\n"
               "with zipfile.ZipFile(r'" +
               file +
               "', 'w', zipfile.ZIP_DEFLATED) as z:\n"
               "    z.writestr('[Content_Types].xml', '<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "content-types\"/>')\n"
               "    z.writestr('word/document.xml', " +
               body + ")\n";
    }

    testsupport::TempDir Dir;
};

// A part read whole became a tree of some fifty bytes of memory a byte of XML: a workbook part
// of empty elements from a file of kilobytes took gigabytes and minutes. Each part read as a
// tree (the workbook, its relationships, its styles, a document the grid adds to) is refused
// once it builds more nodes than such a part holds, or holds more bytes, naming the part,
// in seconds and within half a gigabyte.
TEST_F(OfficePartBoundsTest, PartsReadAsATreeAreRefusedOnceTheyBuildMoreThanSuchAPartDoes)
{
    const std::string book = Dir.File("book.xlsx"), rels = Dir.File("rels.xlsx"), styles = Dir.File("styles.xlsx"),
                      bigStyles = Dir.File("big-styles.xlsx"), document = Dir.File("document.docx");
    const std::string cell = "'<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>'";
    const std::string empties = "'<x/>' * 15000000";
    Python(xlsxtest::OneSheetWorkbookScript(
               book, cell,
               "{'xl/workbook.xml': '<workbook xmlns=\"%s\" xmlns:r=\"%s\"><sheets><sheet name=\"Data\" sheetId=\"1\" "
               "r:id=\"rId1\"/></sheets>' % (ns, rel) + " +
                   empties + " + '</workbook>'}") +
           xlsxtest::OneSheetWorkbookScript(
               rels, cell,
               "{'xl/_rels/workbook.xml.rels': '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "relationships\"><Relationship Id=\"rId1\" Type=\"%s/worksheet\" Target=\"worksheets/sheet1.xml\"/>' % "
               "rel + " +
                   empties + " + '</Relationships>'}") +
           xlsxtest::OneSheetWorkbookScript(styles, cell,
                                            "{'xl/styles.xml': '<styleSheet xmlns=\"%s\">' % ns + '<x a=\"\" b=\"\"/>' "
                                            "* 3000000 + '</styleSheet>'}") +
           xlsxtest::OneSheetWorkbookScript(bigStyles, cell,
                                            "{'xl/styles.xml': '<styleSheet xmlns=\"%s\">' % ns + ' ' * (70 << 20) + "
                                            "'</styleSheet>'}") +
           DocumentScript(document, "'<w:document xmlns:w=\"%s\"><w:body>' % w + " + empties +
                                        " + '<w:p/></w:body></w:document>'"));
    const auto tooMany = [](const std::string& part, const std::string& file) {
        return "Incorrect part " + part + " in " + file +
               ": it holds more than 2000000 elements, attributes and texts, more than such a part holds";
    };
    const struct {
        std::string File;
        std::function<void()> Load;
        std::string Expected;
    } cases[] = {
        {book, [&] { Grid->GetXLSSheets(book); }, tooMany("xl/workbook.xml", book)},
        {rels, [&] { Grid->GetXLSSheets(rels); }, tooMany("xl/_rels/workbook.xml.rels", rels)},
        {styles, [&] { Grid->LoadFromXLS(styles); }, tooMany("xl/styles.xml", styles)},
        {bigStyles, [&] { Grid->LoadFromXLS(bigStyles); },
         "Part xl/styles.xml in " + bigStyles + " is too large (73400411 bytes; it may hold 64 MiB)"},
        {document, [&] { Grid->AppendToDoc(document, ""); }, tooMany("word/document.xml", document)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.File);
        EXPECT_LT(std::filesystem::file_size(k.File), 1u << 20);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(LoadInChild(k.Load, rlim_t{512} << 20), k.Expected);
        // Building the nodes up to the bound takes a few seconds, tens on a machine loaded
        // many times over; the old reading of such a part ran on for minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(45));
    }
}

// A styles part of the most cell formats a workbook holds (64,000) loads, its last format a
// date; the grid saves a sheet of dates into that workbook, adding its own date styles after
// them, and the workbook it wrote loads back with its dates.
TEST_F(OfficePartBoundsTest, AStylesPartOfTheMostCellFormatsLoadsAndTakesTheGridsDateStyles)
{
    const std::string file = Dir.File("formats.xlsx");
    Python(xlsxtest::OneSheetWorkbookScript(
        file, "'<row r=\"1\"><c r=\"A1\" s=\"63999\"><v>40625</v></c></row>'",
        "{'xl/styles.xml': '<styleSheet xmlns=\"%s\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" "
        "formatCode=\"yyyy-mm-dd\"/></numFmts><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "</fonts><fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills><borders count=\"1\">"
        "<border/></borders><cellXfs count=\"64000\">' % ns + '<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>' * 63999 + '<xf numFmtId=\"164\" fontId=\"0\" "
        "fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>',"
        " '[Content_Types].xml': '<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>',"
        " 'xl/_rels/workbook.xml.rels': '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
        "relationships\"><Relationship Id=\"rId1\" Type=\"%s/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"%s/styles\" Target=\"styles.xml\"/></Relationships>' % (rel, rel)}"));
    const std::string date = rtl::DateToStr(rtl::EncodeDate(2011, 3, 23));  // the serial 40,625
    Grid->LoadFromXLS(file);
    EXPECT_EQ(Cells(), date + "\n");
    Grid->SetCells(0, 0, rtl::DateToStr(rtl::EncodeDate(2024, 2, 29)));
    Grid->SaveToXLSSheet(file, "Dates");
    Grid->SetCells(0, 0, "");
    Grid->LoadFromXLSSheet(file, "Dates");
    EXPECT_EQ(Cells(), rtl::DateToStr(rtl::EncodeDate(2024, 2, 29)) + "\n");
    Grid->LoadFromXLSSheet(file, "Data");
    EXPECT_EQ(Cells(), date + "\n");
}

// The scan for elements of too many attributes reads UTF-8 and UTF-16, the encodings office
// parts are written in; the parser decodes whatever a declaration names, and pays for the
// attributes of an element in UTF-7 (where "=" and quotes are "+AD0-" and "+ACI-") or IBM037
// that the scan never saw: a workbook part of 130,000 of them took minutes. A part the parser
// would read in another encoding is refused before it parses, naming the encoding, whether
// read whole or streamed; so is a declaration too long to read. Parts in UTF-16 still load.
TEST_F(OfficePartBoundsTest, PartsInOtherEncodingsThanUtf8AndUtf16AreRefusedNamingTheEncoding)
{
    const std::string book = Dir.File("utf7-book.xlsx"), sheet = Dir.File("ibm037-sheet.xlsx"),
                      longDeclaration = Dir.File("long-declaration.xlsx"), utf16 = Dir.File("utf16-sheet.xlsx"),
                      document = Dir.File("utf7-document.docx");
    const std::string attributes = "' '.join('a%d=\"\"' % i for i in range(130000))";
    const std::string row = "'<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>'";
    // The system's converter writes "=" and quotes in UTF-7 as the attack does; python's writes them as they are.
    const std::string utf7 = "import subprocess\n"
                             "def utf7(text):\n"
                             "    return subprocess.run(['iconv', '-f', 'UTF-8', '-t', 'UTF-7'], input=text, "
                             "capture_output=True, check=True).stdout\n";
    Python(
        utf7 +
        xlsxtest::OneSheetWorkbookScript(
            book, row,
            "{'xl/workbook.xml': b'<?xml version=\"1.0\" encoding=\"UTF-7\"?>' + utf7(('<workbook xmlns=\"%s\" "
            "xmlns:r=\"%s\" ' % (ns, rel) + " +
                attributes +
                " + '><sheets><sheet name=\"Data\" sheetId=\"1\" "
                "r:id=\"rId1\"/></sheets></workbook>').encode('utf-8'))}") +
        xlsxtest::OneSheetWorkbookScript(
            sheet, "''",
            "{'xl/worksheets/sheet1.xml': b'<?xml version=\"1.0\" encoding=\"IBM037\"' + ('?><worksheet xmlns=\"%s\">"
            "<sheetData><row r=\"1\" ' % ns + ' '.join('a%d=\"\"' % i for i in range(300000)) + '><c r=\"A1\"><v>1</v>"
            "</c></row></sheetData></worksheet>').encode('cp037')}") +
        xlsxtest::OneSheetWorkbookScript(
            longDeclaration, "''",
            "{'xl/worksheets/sheet1.xml': '<?xml version=\"1.0\"' + ' ' * 100000 + 'encoding=\"UTF-7\"?><worksheet "
            "xmlns=\"%s\"/>' % ns}") +
        xlsxtest::OneSheetWorkbookScript(
            utf16, "''",
            "{'xl/worksheets/sheet1.xml': ('<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet xmlns=\"%s\">"
            "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\u00e9t\u00e9</t></is></c></row></sheetData>"
            "</worksheet>' % ns).encode('utf-16')}") +
        DocumentScript(document,
                       "b'<?xml version=\"1.0\" encoding=\"UTF-7\"?>' + utf7(('<w:document xmlns:w=\"%s\" ' % w + " +
                           attributes + " + '><w:body><w:p/></w:body></w:document>').encode('utf-8'))"));
    const auto refusal = [](const std::string& part, const std::string& file, const std::string& encoding) {
        return "Incorrect part " + part + " in " + file + ": it is written in the encoding \"" + encoding +
               "\", and office parts are written in UTF-8 or UTF-16 only";
    };
    const struct {
        std::string File;
        std::function<void()> Load;
        std::string Expected;
    } cases[] = {
        {book, [&] { Grid->GetXLSSheets(book); }, refusal("xl/workbook.xml", book, "UTF-7")},
        {sheet, [&] { Grid->LoadFromXLS(sheet); }, refusal("xl/worksheets/sheet1.xml", sheet, "IBM037")},
        {longDeclaration, [&] { Grid->LoadFromXLS(longDeclaration); },
         "Incorrect part xl/worksheets/sheet1.xml in " + longDeclaration +
             ": its XML declaration runs on past 4096 bytes"},
        {document, [&] { Grid->AppendToDoc(document, ""); }, refusal("word/document.xml", document, "UTF-7")},
        {utf16, [&] { Grid->LoadFromXLS(utf16); }, "loaded \u00e9t\u00e9\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.File);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(LoadInChild(k.Load, rlim_t{512} << 20), k.Expected);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
}

// Long runs of one text compress hundreds to one, and the load refused such workbooks of the
// grid's own ("compressed 352 to 1, more than a real file is") though other programs read
// them. How far a part is compressed is no longer judged: each workbook the grid writes loads
// back whole.
TEST_F(OfficePartBoundsTest, EveryWorkbookTheGridWritesLoadsBackHoweverFarItCompresses)
{
    const std::string sentence = "The quick brown fox jumps over the lazy dog. ";
    std::string longText;
    while (longText.size() < 1100000) longText += sentence;
    const struct {
        const char* Name;
        int Cols, Rows;
        std::function<std::string(int, int)> Text;
    } cases[] = {
        {"forty cells of the longest text of dashes", 8, 5, [](int, int) { return std::string(32767, '-'); }},
        {"one cell of a long repeated sentence", 1, 1, [&](int, int) { return longText; }},
        {"a column of one text", 1, 300000, [](int, int) { return std::string("same"); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        Grid->SetColCount(k.Cols);
        Grid->SetRowCount(k.Rows);
        for (int r = 0; r < k.Rows; ++r)
            for (int c = 0; c < k.Cols; ++c) Grid->SetCells(c, r, k.Text(c, r));
        const std::string file = Dir.File("saved.xlsx");
        Grid->SaveToXLS(file);
        Grid->SetColCount(1);
        Grid->SetRowCount(1);
        Grid->SetCells(0, 0, "");
        Grid->LoadFromXLS(file);
        ASSERT_EQ(Grid->ColCount(), k.Cols);
        ASSERT_EQ(Grid->RowCount(), k.Rows);
        int wrong = 0;
        for (int r = 0; r < k.Rows; ++r)
            for (int c = 0; c < k.Cols; ++c) wrong += Grid->Cells(c, r) != k.Text(c, r);
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
