// Tests that every export of a cell holding a NUL, control characters and malformed UTF-8 writes a file that its own load and a standard reader accept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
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
// Its parts each kind of file can carry: XML (and so XHTML, HTML and documents) carries no NUL
// or control character, and writes a malformed byte as U+FFFD (HTML without Unicode writes
// each other character as a reference); UTF-8 carries the NUL and the control character, a
// malformed byte as U+FFFD; the code page the NUL and the control character, no malformed byte.
const std::string Malformed = "\xFF\xFE bad \xC3( \xC5\x91";
const std::string MalformedAsXml = Fffd + Fffd + " bad " + Fffd + "( \xC5\x91";
const std::string Controls("n\0u\x01l \xC5\x91", 8);
// What a fixed-width file carries of it: the file has no quoting, so a zero byte in it would
// be binary content to every text load.
const std::string ControlsWithoutNul("nu\x01l \xC5\x91", 7);
const std::string AsUtf8 = std::string("n\0u\x01l ", 6) + Fffd + Fffd + " bad " + Fffd + "( \xC5\x91";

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
        std::string Text;  // the first cell's text: what the file can carry of Hostile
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
         Malformed,
         [&](TFile f) { g.SaveToHTML(f, false, true); },
         [](TFile f) { return gridtest::PythonHtmlRows(f, "utf-8-sig"); },
         {{MalformedAsXml, "z"}},
         nullptr,
         {}},
        {"HTML, ASCII",
         Malformed,
         [&](TFile f) { g.SaveToHTML(f, false, false); },
         [](TFile f) { return gridtest::PythonHtmlRows(f, "ascii"); },
         {{MalformedAsXml, "z"}},
         nullptr,
         {}},
        {"XHTML",
         Malformed,
         [&](TFile f) {
             g.HTMLSettings().SetXHTML(true);
             g.SaveToHTML(f, false, true);
             g.HTMLSettings().SetXHTML(false);
         },
         gridtest::PythonXhtmlRows,
         {{MalformedAsXml, "z"}},
         nullptr,
         {}},
        {"CSV, Unicode",
         Hostile,
         [&](TFile f) { g.SaveToCSV(f, true); },
         [](TFile f) { return gridtest::PythonCsv(f, "utf-8-sig"); },
         {{AsUtf8, "z"}},
         [&](TFile f) { g.LoadFromCSV(f); },
         AsUtf8},
        {"CSV, code page",
         Controls,
         [&](TFile f) { g.SaveToCSV(f, false); },
         [](TFile f) { return gridtest::PythonCsv(f, "cp1250"); },
         {{Controls, "z"}},
         [&](TFile f) { g.LoadFromCSV(f); },
         Controls},
        {"ASCII table, Unicode",
         Hostile,
         [&](TFile f) { g.SaveToASCII(f, true); },
         [](TFile f) { return gridtest::PythonCsv(f, "utf-8-sig"); },
         {{AsUtf8 + " z "}},
         nullptr,
         {}},
        {"ASCII table, code page",
         Controls,
         [&](TFile f) { g.SaveToASCII(f, false); },
         [](TFile f) { return gridtest::PythonCsv(f, "cp1250"); },
         {{Controls + " z "}},
         nullptr,
         {}},
        {"fixed width",
         ControlsWithoutNul,
         [&](TFile f) {
             grid::TIntList widths(-1, -1);
             g.SaveToFixed(f, widths);
         },
         nullptr,
         {},
         [&](TFile f) {
             grid::TIntList positions(-1, -1);
             for (int p : {1, 7, 9}) positions.Add(p);
             g.LoadFromFixed(f, positions, true, -1);
         },
         ControlsWithoutNul},
        {"JSON",
         Hostile,
         [&](TFile f) { g.SaveToJSON(f, "", nullptr); },
         gridtest::PythonJsonRecords,
         {{AsUtf8, "z"}},
         nullptr,
         {}},
        {"document",
         Malformed,
         [&](TFile f) { g.SaveToDOC(f, true); },
         gridtest::PythonDocxRows,
         {{MalformedAsXml, "z"}},
         nullptr,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid->SetCells(0, 0, c.Text);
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
    // What a file cannot carry of a cell refuses its save, naming the file and the cell, and
    // no file is made: XML and the files built on it (HTML, XHTML, documents) the NUL and the
    // control character, which the page and the document used to write as U+FFFD without a
    // word; the code page a malformed byte, which it used to write as "?". Its malformed bytes
    // alone go to XML as U+FFFD and read back so.
    const std::vector<std::pair<const char*, std::function<void(TFile)>>> refusing = {
        {"XML", [&](TFile f) { g.SaveToXML(f, "list", "record", nullptr, true); }},
        {"HTML", [&](TFile f) { g.SaveToHTML(f, false, true); }},
        {"XHTML",
         [&](TFile f) {
             g.HTMLSettings().SetXHTML(true);
             try {
                 g.SaveToHTML(f, false, true);
             } catch (...) {
                 g.HTMLSettings().SetXHTML(false);
                 throw;
             }
             g.HTMLSettings().SetXHTML(false);
         }},
        {"document", [&](TFile f) { g.SaveToDOC(f, true); }},
        {"CSV, code page", [&](TFile f) { g.SaveToCSV(f, false); }},
        {"ASCII table, code page", [&](TFile f) { g.SaveToASCII(f, false); }},
        {"text cell file, code page", [&](TFile f) { g.SaveToFile(f, false); }},
    };
    for (const auto& [name, save] : refusing) {
        SCOPED_TRACE(name);
        Grid->SetCells(0, 0, Hostile);
        const std::string file = Dir.File(std::string("refused ") + name);
        try {
            save(file);
            ADD_FAILURE() << "saved";
        } catch (const rtl::Exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(rtl::DisplayPath(file)), std::string::npos) << message;
            EXPECT_NE(message.find("cell (0, 0)"), std::string::npos) << message;
        }
        EXPECT_FALSE(std::filesystem::exists(rtl::MapPath(file)));
    }
    // A fixed-width file has no quoting: a zero byte in it made the file binary content that
    // its own load refused once the rows held a few of them (a lone one in a short file passed).
    // A cell holding one refuses the save whatever the rest of the grid holds.
    {
        SCOPED_TRACE("fixed width with a NUL");
        Grid->SetCells(0, 0, Controls);
        const std::string file = Dir.File("refused fixed width");
        grid::TIntList widths(-1, -1);
        try {
            g.SaveToFixed(file, widths);
            ADD_FAILURE() << "saved";
        } catch (const rtl::Exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(rtl::DisplayPath(file)), std::string::npos) << message;
            EXPECT_NE(message.find("cell (0, 0) holds U+0000"), std::string::npos) << message;
        }
        EXPECT_FALSE(std::filesystem::exists(rtl::MapPath(file)));
    }
    const std::string xml = Dir.File("XML.out");
    Grid->SetCells(0, 0, Malformed);
    g.SaveToXML(xml, "list", "record", nullptr, true);
    EXPECT_EQ(gridtest::PythonXmlRecords(xml), HexRows({{"FIELD0", MalformedAsXml, "FIELD1", "z"}}));
    g.LoadFromXML(xml);
    EXPECT_EQ(HexRows({{Grid->Cells(0, 0)}}), HexRows({{MalformedAsXml}}));
}

}  // namespace
