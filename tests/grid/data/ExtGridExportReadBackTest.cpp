// Tests that the grid's XML, XHTML and JSON exports are read by python3's standard readers as the cells hold them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/rtl/StringList.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/support/TempDir.h"

namespace {

using gridtest::HexRows;
using gridtest::TRows;

// Markup, entities written as text, quotes, a backslash, line breaks and letters outside ASCII.
const TRows Cells = {
    {"a&b", "&gt;", "x<y>z"},
    {"say \"hi\"", "C:\\temp", "ő°€ű"},
};

// Each test starts with Cells filled into a grid with no fixed rows or columns; tests refill it
// with Fill, read it with GridRows and write their files under Dir.
class ExportReadBackTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        // With no fixed rows or columns, row 0 and column 0 are ordinary cells, so Fill and
        // GridRows cover the whole grid and every row is exported as a record.
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Fill(Cells);
    }
    void Fill(const TRows& Rows)
    {
        // Rows must not be empty, and every row is taken to be as wide as Rows[0]; the counts are
        // set each call, so a smaller Rows shrinks the grid.
        Grid->SetRowCount(static_cast<int>(Rows.size()));
        Grid->SetColCount(static_cast<int>(Rows[0].size()));
        for (int r = 0; r < static_cast<int>(Rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(Rows[r].size()); ++c) Grid->SetCells(c, r, Rows[r][c]);
    }
    TRows GridRows()
    {
        TRows rows;
        for (int r = 0; r < Grid->RowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < Grid->ColCount(); ++c) rows.back().push_back(Grid->Cells(c, r));
        }
        return rows;
    }
    // The cells as python's XML reader lists them: tag, text, tag, text ...
    static TRows Tagged(const TRows& Rows, const std::vector<std::string>& Tags)
    {
        // With Tags {"FIELD0","FIELD1","FIELD2"}, the row {"a&b","&gt;","x<y>z"} becomes
        // {"FIELD0","a&b","FIELD1","&gt;","FIELD2","x<y>z"}; Tags needs at least as many entries
        // as the widest row.
        TRows out;
        for (const auto& row : Rows) {
            out.emplace_back();
            for (std::size_t c = 0; c < row.size(); ++c) {
                out.back().push_back(Tags[c]);
                out.back().push_back(row[c]);
            }
        }
        return out;
    }
    // Dir.File gives a path inside this directory.
    testsupport::TempDir Dir;
};

// Whatever encoding the grid is asked for, the file is UTF-8 and says so: characters outside
// every 8-bit code page survive, and an empty cell is an empty element, not a text of quotes.
TEST_F(ExportReadBackTest, XmlIsUtf8WhateverTheEncodingAskedAndReadsInPythonAndBackAsTheCellsHoldThem)
{
    TRows cells = Cells;
    cells.push_back({"\xE6\xBC\xA2 \xF0\x9F\x99\x82", "", "\xC5\x91\xC5\xB1"});  // a CJK letter, an emoji; an empty cell
    for (const char* encoding : {"ISO-8859-1", "UTF-8", "Windows-1250"}) {
        // Each pass refills because the previous pass overwrote the grid at the end and reloaded
        // it from its own file.
        Fill(cells);
        Grid->SetXMLEncoding(encoding);
        const std::string file = Dir.File("cells.xml");
        Grid->SaveToXML(file, "list", "record", nullptr, true);
        const std::string bytes = testsupport::ReadFileBytes(file);
        // rfind with position 0 only matches at the start, so the file must begin with the UTF-8
        // declaration whatever encoding was set just before.
        EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n", 0), 0u) << encoding;
        // The empty cell must be written as an element with no content.
        EXPECT_NE(bytes.find("<FIELD0>\xE6\xBC\xA2 \xF0\x9F\x99\x82</FIELD0>\r\n<FIELD1></FIELD1>"), std::string::npos)
            << encoding;
        // The cell holds the text "&gt;", so only its ampersand is escaped and a reader gets the
        // text back unchanged.
        EXPECT_NE(bytes.find("<FIELD1>&amp;gt;</FIELD1>"), std::string::npos) << encoding;

        EXPECT_EQ(gridtest::PythonXmlRecords(file), HexRows(Tagged(cells, {"FIELD0", "FIELD1", "FIELD2"}))) << encoding;

        // A one-row grid of "old" means the load must restore both the row count and every cell.
        Fill({{"old", "old", "old"}});
        Grid->LoadFromXML(file);
        EXPECT_EQ(HexRows(GridRows()), HexRows(cells)) << encoding;
    }
}

TEST_F(ExportReadBackTest, FieldNamesThatAreNoXmlNamesBecomeValidUniqueElementNames)
{
    // Letters outside ASCII stay when names allow them; a degree sign, a multiplication sign
    // and a malformed byte are no name characters.
    const std::vector<std::string> cells = {"1", "2", "3", "4", "5", "6", "7", "8"};
    Fill({cells});
    rtl::TStringList names;
    for (const char* n : {"Soil depth", "1st", "Soil depth", "ok", "xmlish", "a<b", "H\xC5\x91m. \xC2\xB0" "C",
                          "\xC3\x97 n\xFF"})
        names.Add(n);
    const std::string file = Dir.File("named.xml");
    // Duplicates get _1 and _2, a leading digit or "xml" gets a leading underscore, and each space
    // or non-name character becomes an underscore, so "a<b" becomes "a_b".
    Grid->SaveToXML(file, "soil list", "layer", &names, true);
    EXPECT_EQ(gridtest::PythonXmlRecords(file),
              HexRows(Tagged({cells}, {"Soil_depth_1", "_1st", "Soil_depth_2", "ok", "_xmlish", "a_b",
                                       "H\xC5\x91m.__C", "__n_"})));
}

// Files as other programs and earlier versions wrote them.
TEST_F(ExportReadBackTest, XmlReaderHonoursTheDeclaredEncodingTheOldAmpersandAndExpandsNoDeclaredEntity)
{
    // Bytes is written to the file as it stands; Expected is what cell (0,0) must hold after
    // loading it.
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Expected;
    };
    const Case cases[] = {
        {"ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><l><r><f>\xF5</f></r></l>", "\xC3\xB5"},
        {"Windows-1250 declared", "<?xml version=\"1.0\" encoding=\"Windows-1250\"?><l><r><f>\xF5</f></r></l>",
         "\xC5\x91"},
        {"UTF-8 without declaration", "<l><r><f>\xC5\x91</f></r></l>", "\xC5\x91"},
        {"code page without declaration", "<l><r><f>\xF5</f></r></l>", "\xC5\x91"},
        {"old ampersand", "<l><r><f>a$amp;b</f></r></l>", "a&b"},
        {"old ampersand before an entity name", "<l><r><f>$amp;gt;</f></r></l>", "&gt;"},
        {"entities decoded once", "<l><r><f>&amp;lt;&lt;</f></r></l>", "&lt;<"},
        {"declared entity", "<!DOCTYPE l [<!ENTITY e \"boom\">]><l><r><f>&e;</f></r></l>", "&e;"},
        {"references in an attribute", "<l><r a=\"x&amp;y&#38;&lt;&#x151;\"/></l>", "x&y&<\xC5\x91"},
        {"declared entity in an attribute", "<!DOCTYPE l [<!ENTITY e \"boom\">]><l><r a=\"&e;!\"/></l>", "&e;!"},
        {"attribute with a namespace prefix", "<l xmlns:p=\"urn:p\"><r p:a=\"v\"/></l>", "v"},
    };
    // Every case rewrites the same file and loads it over the previous grid, and only cell (0,0)
    // is checked.
    for (const Case& c : cases) {
        const std::string file = Dir.File("in.xml");
        testsupport::WriteFileBytes(file, c.Bytes);
        Grid->LoadFromXML(file);
        EXPECT_EQ(Grid->Cells(0, 0), c.Expected) << c.Name;
    }
}

TEST_F(ExportReadBackTest, JsonIsUtf8ThatPythonReadsAsTheCellsHoldThem)
{
    Fill({{"say \"hi\"", "C:\\temp", "two\r\nlines"}, {"ő°€ű", "<&>", "\ttab"}});
    // The reference is read back from the grid rather than from the literal, so the JSON is
    // compared with what the cells actually store.
    const TRows expected = GridRows();
    const std::string file = Dir.File("cells.json");
    // With no record name and no field names, each record must read back as a plain list of the
    // row's values.
    Grid->SaveToJSON(file, "", nullptr);
    EXPECT_EQ(gridtest::PythonJsonRecords(file), HexRows(expected));

    rtl::TStringList names;
    for (const char* n : {"name", "path", "note"}) names.Add(n);
    // With field names, each value is read with its name before it, which is the shape Tagged
    // builds.
    Grid->SaveToJSON(file, "row", &names);
    EXPECT_EQ(gridtest::PythonJsonRecords(file), HexRows(Tagged(expected, {"name", "path", "note"})));
}

TEST_F(ExportReadBackTest, XhtmlIsWellFormedXmlThatPythonReadsAsTheCellsShowThem)
{
    Fill({{"Head <1>", "Head & 2", "Head 3"}, {"a<b", "x&y \"q\"", "ő°€"}, {"two\r\nlines", "", "http://x.org/?a=1&b=2"}});
    // The first row becomes the fixed header row of the table.
    Grid->SetFixedRows(1);
    Grid->SetURLShow(true);
    Grid->SetURLFull(true);
    grid::THTMLSettings& hs = Grid->HTMLSettings();
    hs.SetXHTML(true);
    hs.ColWidths()->Add(80);
    // The bytes of U+00A0, the non-breaking space.
    const std::string nbsp = "\xC2\xA0";
    // The "\r\n" cell is expected to read as "\n", and the empty cell as one non-breaking space.
    const TRows shown = {{"Head <1>", "Head & 2", "Head 3"},
                         {"a<b", "x&y \"q\"", "ő°€"},
                         {"two\nlines", nbsp, "http://x.org/?a=1&b=2"}};
    for (bool special : {false, true}) {
        // Both settings are switched together, so each pass tests both off or both on.
        hs.SetConvertSpecialChars(special);
        hs.SetNonBreakingText(special);
        const std::string file = Dir.File("table.html");
        Grid->SaveToHTML(file, false, true);
        TRows expected = shown;
        // With the special settings on, every space in a cell without "://" is expected as a
        // non-breaking space, so "Head & 2" reads as Head, nbsp, &, nbsp, 2; the search restarts
        // from the beginning each time and ends because a non-breaking space contains no space
        // byte.
        if (special)
            for (auto& row : expected)
                for (auto& cell : row)
                    if (cell.find("://") == std::string::npos)
                        for (std::size_t p; (p = cell.find(' ')) != std::string::npos;) cell.replace(p, 1, nbsp);
        EXPECT_EQ(gridtest::PythonXhtmlRows(file), HexRows(expected)) << "special characters " << special;
    }
}

}  // namespace
