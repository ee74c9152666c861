// Tests that every export of a cell holding a NUL, control characters and malformed UTF-8 writes a file that its own load and a standard reader accept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/rtl/Exceptions.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/support/TempDir.h"

namespace {

using gridtest::HexRows;
using gridtest::TRows;

// A NUL, a control character, two bytes that start no UTF-8 sequence, a lead byte without its
// continuation, then an accented letter of the code page.
const std::string Hostile("n\0u\x01l \xFF\xFE bad \xC3( \xC5\x91", 18);
const std::string Fffd = "\xEF\xBF\xBD";
// What each kind of file can carry of it: XML (and so XHTML, HTML and documents) no NUL or
// control character and no malformed byte (a save to XML refuses the control characters; HTML
// without Unicode writes each other character as a reference); UTF-8 no malformed byte; the code
// page "?" for each malformed byte.
const std::string AsXml = "n" + Fffd + "u" + Fffd + "l " + Fffd + Fffd + " bad " + Fffd + "( \xC5\x91";
const std::string AsUtf8 = std::string("n\0u\x01l ", 6) + Fffd + Fffd + " bad " + Fffd + "( \xC5\x91";
const std::string AsCodePage = std::string("n\0u\x01l ?? bad ?( \xC5\x91", 18);

class HostileCellExportTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(2);
        Grid->SetRowCount(1);
        Grid->SetCells(0, 0, Hostile);
        Grid->SetCells(1, 0, "z");
    }
    testsupport::TempDir Dir;
};

TEST_F(HostileCellExportTest, EveryExportWritesWhatItsOwnLoadAndAStandardReaderReadBack)
{
    using TFile = const std::string&;
    struct Case {
        const char* Name;
        std::function<void(TFile)> Save;
        // The standard reader's rows, and what it should list (empty: no standard reader).
        std::function<std::string(TFile)> ReadStandard;
        TRows Standard;
        // The grid's own load of the file into the first cell (none: the format has no load).
        std::function<void(TFile)> Load;
        std::string Loaded;
    };
    grid::TExtStringGrid& g = *Grid;
    const std::vector<Case> cases = {
        {"HTML, Unicode",
         [&](TFile f) { g.SaveToHTML(f, false, true); },
         [](TFile f) { return gridtest::PythonHtmlRows(f, "utf-8-sig"); },
         {{AsXml, "z"}},
         nullptr,
         {}},
        {"HTML, ASCII",
         [&](TFile f) { g.SaveToHTML(f, false, false); },
         [](TFile f) { return gridtest::PythonHtmlRows(f, "ascii"); },
         {{AsXml, "z"}},
         nullptr,
         {}},
        {"XHTML",
         [&](TFile f) {
             g.HTMLSettings().SetXHTML(true);
             g.SaveToHTML(f, false, true);
             g.HTMLSettings().SetXHTML(false);
         },
         gridtest::PythonXhtmlRows,
         {{AsXml, "z"}},
         nullptr,
         {}},
        {"CSV, Unicode",
         [&](TFile f) { g.SaveToCSV(f, true); },
         [](TFile f) { return gridtest::PythonCsv(f, "utf-8-sig"); },
         {{AsUtf8, "z"}},
         [&](TFile f) { g.LoadFromCSV(f); },
         AsUtf8},
        {"CSV, code page",
         [&](TFile f) { g.SaveToCSV(f, false); },
         [](TFile f) { return gridtest::PythonCsv(f, "cp1250"); },
         {{AsCodePage, "z"}},
         [&](TFile f) { g.LoadFromCSV(f); },
         AsCodePage},
        {"ASCII table, Unicode",
         [&](TFile f) { g.SaveToASCII(f, true); },
         [](TFile f) { return gridtest::PythonCsv(f, "utf-8-sig"); },
         {{AsUtf8 + " z "}},
         nullptr,
         {}},
        {"ASCII table, code page",
         [&](TFile f) { g.SaveToASCII(f, false); },
         [](TFile f) { return gridtest::PythonCsv(f, "cp1250"); },
         {{AsCodePage + " z "}},
         nullptr,
         {}},
        {"fixed width",
         [&](TFile f) {
             grid::TIntList widths(-1, -1);
             g.SaveToFixed(f, widths);
         },
         nullptr,
         {},
         [&](TFile f) {
             grid::TIntList positions(-1, -1);
             for (int p : {1, 19, 21}) positions.Add(p);
             g.LoadFromFixed(f, positions, true, -1);
         },
         AsCodePage},
        {"JSON",
         [&](TFile f) { g.SaveToJSON(f, "", nullptr); },
         gridtest::PythonJsonRecords,
         {{AsUtf8, "z"}},
         nullptr,
         {}},
        {"document", [&](TFile f) { g.SaveToDOC(f, true); }, gridtest::PythonDocxRows, {{AsXml, "z"}}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid->SetCells(0, 0, Hostile);
        const std::string file = Dir.File(std::string(c.Name) + (c.Name == std::string("document") ? ".docx" : ".out"));
        c.Save(file);
        if (c.ReadStandard) {
            EXPECT_EQ(c.ReadStandard(file), HexRows(c.Standard));
        }
        if (!c.Load) continue;
        Grid->SetCells(0, 0, "before");
        c.Load(file);
        EXPECT_EQ(HexRows({{Grid->Cells(0, 0)}}), HexRows({{c.Loaded}}));
    }
    // XML cannot carry the NUL and the control character: the save is refused, naming the
    // cell, where they used to become U+FFFD without a word; its malformed bytes alone go as
    // U+FFFD and read back so.
    Grid->SetCells(0, 0, Hostile);
    const std::string xml = Dir.File("XML.out");
    EXPECT_THROW(g.SaveToXML(xml, "list", "record", nullptr, true), rtl::Exception);
    const std::string malformed = "\xFF\xFE bad \xC3( \xC5\x91";
    Grid->SetCells(0, 0, malformed);
    g.SaveToXML(xml, "list", "record", nullptr, true);
    const std::string asXml = Fffd + Fffd + " bad " + Fffd + "( \xC5\x91";
    EXPECT_EQ(gridtest::PythonXmlRecords(xml), HexRows({{"FIELD0", asXml, "FIELD1", "z"}}));
    g.LoadFromXML(xml);
    EXPECT_EQ(HexRows({{Grid->Cells(0, 0)}}), HexRows({{asXml}}));
}

}  // namespace
