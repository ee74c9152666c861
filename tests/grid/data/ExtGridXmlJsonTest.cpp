// Tests of the string grid's XML export and import and its JSON export.
#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridTypes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Paths.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

std::string Expected(const std::string& Name)
{
    return testsupport::ReadFileBytes((testsupport::TestDataDir() / "grid" / "xmljson" / Name).string());
}

class XmlJsonTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
    }
    void Fill(std::vector<std::vector<std::string>> Rows)
    {
        Grid->SetRowCount(static_cast<int>(Rows.size()));
        Grid->SetColCount(static_cast<int>(Rows[0].size()));
        for (int r = 0; r < static_cast<int>(Rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(Rows[r].size()); ++c) Grid->SetCells(c, r, Rows[r][c]);
    }
    std::string WriteXml(const std::string& Text)
    {
        const std::string name = Dir.File("in.xml");
        testsupport::WriteFileBytes(name, Text);
        return name;
    }
    std::vector<std::string> Row(int ARow)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < Grid->ColCount(); ++c) texts.push_back(Grid->Cells(c, ARow));
        return texts;
    }
    testsupport::TempDir Dir;
};

using Texts = std::vector<std::string>;

TEST_F(XmlJsonTest, XmlExportEscapesTextsAndNumbersFieldsWithoutNames)
{
    Fill({{"a&b", "x<y"}, {"say \"hi\" > ő", ""}});
    Grid->SaveToXML(Dir.File("out.xml"), "items", "item", nullptr, false);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.xml")), Expected("fields_numbered.xml"));
}

TEST_F(XmlJsonTest, XmlExportNamesFieldsFromTheListAndWritesEmptyCellsEmpty)
{
    Fill({{"a&b", "x<y"}, {"say \"hi\" > ő", ""}});
    rtl::TStringList names;
    names.Add("name");  // no entry for the second column: it stays FIELD1
    Grid->SaveToXML(Dir.File("out.xml"), "items", "item", &names, true);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.xml")), Expected("fields_named.xml"));
}

TEST_F(XmlJsonTest, XmlExportWritesBaseCellsOfMergesAndNumbersFieldsByRealColumn)
{
    Fill({{"a", "b", "c", "d"}});
    Grid->MergeCells(2, 0, 2, 1);  // "d" is covered by the block based at "c"
    Grid->HideColumn(1);
    Grid->SaveToXML(Dir.File("out.xml"), "l", "r", nullptr, false);
    const std::string out = testsupport::ReadFileBytes(Dir.File("out.xml"));
    EXPECT_NE(out.find("<r>\r\n<FIELD0>a</FIELD0>\r\n<FIELD2>c</FIELD2>\r\n</r>"), std::string::npos) << out;

    Grid->SetSaveHiddenCells(true);
    Grid->SaveToXML(Dir.File("out.xml"), "l", "r", nullptr, false);
    const std::string all = testsupport::ReadFileBytes(Dir.File("out.xml"));
    EXPECT_NE(all.find("<FIELD0>a</FIELD0>\r\n<FIELD1>b</FIELD1>\r\n<FIELD2>c</FIELD2>\r\n</r>"), std::string::npos)
        << all;
}

TEST_F(XmlJsonTest, XmlExportProgressRunsFromZeroToHundredOverTheSavedRows)
{
    Fill({{"head"}, {"1"}, {"2"}, {"3"}});
    Grid->SetFixedRows(1);
    Grid->SetSaveFixedCells(false);  // rows 1 to 3 are saved
    std::vector<int> progress;
    Grid->OnFileProgress = [&](grid::TSender, int p) { progress.push_back(p); };
    Grid->SaveToXML(Dir.File("out.xml"), "l", "r", nullptr, false);
    EXPECT_EQ(progress, (std::vector<int>{0, 50, 100}));
}

// A table of every kind of text a cell may hold, saved with field names that are no XML
// names and a hidden column: the file is compared whole with one saved before. The same rows
// many times over fill the file in several pieces and give its records as many times over.
// The characters XML cannot carry (NUL, control characters, U+FFFE, U+FFFF), which the file
// held as U+FFFD, are refused now (CodePageLettersTest): the cells hold U+FFFD in their place.
TEST_F(XmlJsonTest, XmlExportOfAHostileTableIsByteForByteTheFileItAlwaysWrote)
{
    const std::string fffd = "\xEF\xBF\xBD";
    const std::vector<Texts> rows = {
        {"a&b<c>\"d\"'e'", "n" + fffd + "u" + fffd + "l \xFF\xFE bad \xC3( \xC5\x91", "", "$amp; &amp; &#38;", "x"},
        {"two\r\nlines\ttab", fffd + fffd + " \xF0\x9F\x98\x80 \xE2\x82\xAC", "]]> <![CDATA[", "  ", "\x7F" + fffd},
        {"", "", "", "", ""},
        {"<b>bold</b>", "\"\"", "\xC5\x91\xC3", "last", "&"},
    };
    const auto save = [&](int Copies, const std::string& File) {
        std::vector<Texts> all;
        for (int i = 0; i < Copies; ++i) all.insert(all.end(), rows.begin(), rows.end());
        Grid->UnHideColumnsAll();
        Fill(all);
        Grid->HideColumn(2);
        rtl::TStringList names;
        for (const char* name : {"1st", "a b", "a b", "xml", "ok"}) names.Add(name);
        Grid->SaveToXML(File, "my list", "rec:ord", &names, true);
        return testsupport::ReadFileBytes(File);
    };
    const std::string one = save(1, Dir.File("one.xml"));
    ASSERT_EQ(one, Expected("hostile_table.xml"));

    const int copies = 5000;
    const std::string many = save(copies, Dir.File("many.xml"));
    const std::size_t head = one.find("<rec_ord>");
    const std::size_t tail = one.rfind("</my_list>");
    std::string want = one.substr(0, head);
    for (int i = 0; i < copies; ++i) want += one.substr(head, tail - head);
    want += one.substr(tail);
    ASSERT_GT(want.size(), 1u << 20);
    EXPECT_TRUE(many == want) << "the file of " << copies << " copies differs at byte "
                              << std::mismatch(many.begin(), many.end(), want.begin(), want.end()).first - many.begin();
}

TEST_F(XmlJsonTest, XmlRoundTripRestoresTextsAndEmptyCells)
{
    const std::vector<Texts> rows = {{"a&b", "x<y", "q\"t>"}, {"", "ő", "$"}, {"last", "", ""}};
    Fill({rows[0], rows[1], rows[2]});
    const std::string file = Dir.File("trip.xml");
    Grid->SaveToXML(file, "list", "rec", nullptr, true);

    Fill({{"old", "old", "old", "old"}, {"old"}, {"old"}, {"old"}, {"old"}});
    Grid->LoadFromXML(file);
    EXPECT_EQ(Grid->ColCount(), 3);
    EXPECT_EQ(Grid->RowCount(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Row(r), rows[static_cast<std::size_t>(r)]) << "row " << r;
}

TEST_F(XmlJsonTest, XmlImportMakesARowPerRecordAndNamesEmptyHeaders)
{
    const std::string file =
        WriteXml("<?xml version=\"1.0\"?>\n<list>\n  <rec><id>1</id><name>ann</name><town>Pécs</town></rec>\n"
                 "  <rec><id>2</id><name><![CDATA[b<o>b]]></name><town>Győr</town></rec>\n</list>\n");
    Grid->SetFixedRows(1);
    Grid->SetColCount(4);
    Grid->SetRowCount(2);
    Grid->SetFixedCols(1);
    Grid->SetCells(2, 0, "Who");  // a header already there stays
    Grid->SetSaveFixedCells(false);
    Grid->SetSaveFixedRows(true);  // header names with the data start at the first normal column
    Grid->LoadFromXML(file, false, true);
    EXPECT_EQ(Grid->ColCount(), 4);
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Row(0), (Texts{"", "id", "Who", "town"}));
    EXPECT_EQ(Row(1), (Texts{"", "1", "ann", "Pécs"}));
    EXPECT_EQ(Row(2), (Texts{"", "2", "b<o>b", "Győr"}));
}

TEST_F(XmlJsonTest, XmlImportTakesAttributesAsCellsAndTheirNamesAsHeaders)
{
    const std::string file = WriteXml("<l><r id=\"7\" name='x &amp; y'/><r id=\"8\" name=\"z\"></r></l>");
    Grid->SetFixedRows(1);
    Grid->SetSaveFixedRows(true);
    Grid->OnLoadCell = [](grid::TSender, int, int ARow, std::string& Value) {
        if (ARow == 2) Value += "!";  // every store goes through the load hook
    };
    Grid->LoadFromXML(file, false, true);
    EXPECT_EQ(Grid->ColCount(), 2);
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Row(0), (Texts{"id", "name"}));
    EXPECT_EQ(Row(1), (Texts{"7", "x & y"}));
    EXPECT_EQ(Row(2), (Texts{"8!", "z!"}));
}

// Every field of a record loads under its own name: a field named "FIELD1" (or "FIELD01",
// "FIELD0") beside named fields takes a column of its own (it used to share the column its
// number names with a named field, its values gone), and a record with an attribute among
// records of fields is read by name too (it used to be read by position, its values under
// other fields). A file of "FIELDn" fields alone still puts each in column n.
TEST_F(XmlJsonTest, XmlImportPutsEveryFieldUnderItsOwnName)
{
    const struct {
        const char* Name;
        std::string Xml;
        std::vector<Texts> Rows;  // the header row first
    } cases[] = {
        {"FIELD1 beside named fields",
         "<l><r><id>1</id><FIELD1>f</FIELD1><name>ann</name></r><r><id>2</id><FIELD1>g</FIELD1><name>bob</name></r></"
         "l>",
         {{"id", "FIELD1", "name"}, {"1", "f", "ann"}, {"2", "g", "bob"}}},
        {"FIELD01 beside named fields",
         "<l><r><id>1</id><FIELD01>f</FIELD01><name>ann</name></r></l>",
         {{"id", "FIELD01", "name"}, {"1", "f", "ann"}}},
        {"FIELD0 beside named fields",
         "<l><r><id>1</id><name>ann</name><FIELD0>f</FIELD0></r></l>",
         {{"id", "name", "FIELD0"}, {"1", "ann", "f"}}},
        {"a record with an attribute",
         "<l><r><a>1</a><b>2</b><c>3</c></r><r id=\"9\"><a>4</a><c>6</c></r></l>",
         {{"id", "a", "b", "c"}, {"", "1", "2", "3"}, {"9", "4", "", "6"}}},
        {"numbered fields alone, some left out",
         "<l><r><FIELD2>c</FIELD2></r><r><FIELD0>a</FIELD0><FIELD1>b</FIELD1></r></l>",
         {{"FIELD0", "FIELD1", "FIELD2"}, {"", "", "c"}, {"a", "b", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid->ClearAll();
        Fill({{""}, {""}});
        Grid->SetFixedRows(1);
        Grid->SetSaveFixedRows(true);
        Grid->LoadFromXML(WriteXml(c.Xml), false, true);
        ASSERT_EQ(Grid->RowCount(), static_cast<int>(c.Rows.size()));
        for (int r = 0; r < Grid->RowCount(); ++r)
            EXPECT_EQ(Row(r), c.Rows[static_cast<std::size_t>(r)]) << "row " << r;
        Grid->SetFixedRows(0);
    }
}

// An attribute's name is a field name like an element's: it goes to row 0 only when the load
// asks for the field names. Loaded without them into a grid without a fixed row, row 0 is the
// first record's, and an attribute first met in a later record left it alone only for element
// names: "kind" used to be written into the first record ("kind, 1").
TEST_F(XmlJsonTest, XmlImportWritesAttributeNamesOnlyWhenFieldNamesAreAskedFor)
{
    const std::string xml = "<l><r><a>1</a></r><r><a>2</a></r><r kind=\"x\"><a>3</a></r></l>";
    for (const bool names : {false, true}) {
        SCOPED_TRACE(names ? "with field names" : "without field names");
        Grid->ClearAll();
        Fill({{""}, {""}});
        Grid->SetFixedRows(names ? 1 : 0);
        Grid->SetSaveFixedRows(true);
        Grid->LoadFromXML(WriteXml(xml), false, names);
        std::vector<Texts> rows;
        for (int r = 0; r < Grid->RowCount(); ++r) rows.push_back(Row(r));
        if (names) EXPECT_EQ(rows, (std::vector<Texts>{{"kind", "a"}, {"", "1"}, {"", "2"}, {"x", "3"}}));
        else EXPECT_EQ(rows, (std::vector<Texts>{{"", "1"}, {"", "2"}, {"x", "3"}}));
        Grid->SetFixedRows(0);
    }
}

// Records that each name a field of their own would make a grid of records by fields (16,000
// records of one cell: a grid of 16,000 by 16,000, minutes and gigabytes, then a bare
// out-of-memory error): such a file is refused within seconds, before the grid is sized, the
// message naming the file and the bound, the grid as it was. A grid the program saves, its
// empty cells left out, comes back whole at more cells than that bound.
TEST_F(XmlJsonTest, XmlImportBoundsTheGridsCellsBeforeSizingIt)
{
    std::string xml = "<l>\n";
    for (int i = 0; i < 16000; ++i) xml += "<row><f" + std::to_string(i) + ">7</f" + std::to_string(i) + "></row>\n";
    const std::string file = WriteXml(xml + "</l>\n");
    Fill({{"a", "b"}, {"c", "d"}});
    const auto start = std::chrono::steady_clock::now();
    try {
        Grid->LoadFromXML(file);
        ADD_FAILURE() << "loaded";
    } catch (const rtl::Exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"" + rtl::DisplayPath(file) + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("16777216 cells"), std::string::npos) << message;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(Row(0), (Texts{"a", "b"}));
    EXPECT_EQ(Row(1), (Texts{"c", "d"}));

    // 1,100,000 rows of 16 columns, one cell of each row filled: 17.6 million cells.
    constexpr int Rows = 1100000, Columns = 16;
    Grid->SetColCount(Columns);
    Grid->SetRowCount(Rows);
    for (int r = 0; r < Rows; ++r) Grid->SetCells(r % Columns, r, std::to_string(r));
    const std::string saved = Dir.File("saved.xml");
    Grid->SaveToXML(saved, "l", "r", nullptr, false);
    Fill({{"old"}});
    Grid->LoadFromXML(saved);
    EXPECT_EQ(Grid->RowCount(), Rows);
    EXPECT_EQ(Grid->ColCount(), Columns);
    for (const int r : {0, 17, Rows - 1}) EXPECT_EQ(Grid->Cells(r % Columns, r), std::to_string(r));
}

// A start tag of `Count` attributes, the values holding `Inside` as text.
std::string WideTag(int Count, const std::string& Inside = "")
{
    std::string tag = "<rec";
    for (int i = 0; i < Count; ++i) tag += " a" + std::to_string(i) + "=\"" + Inside + std::to_string(i) + "\"";
    return tag + "/>";
}

std::string Utf16Le(const std::string& Ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : Ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// How the text of a document reaches the cells: references to declared entities stay as
// written, comments and processing instructions do not split a text, CDATA joins it, white
// space between elements is layout, a text beside elements (and one between records) is an
// empty cell, and an element of one child takes that child's whole text.
TEST_F(XmlJsonTest, XmlImportReadsEveryKindOfTextAsTheDocumentWritesIt)
{
    const struct {
        const char* Name;
        const char* Xml;
        std::vector<Texts> Rows;
    } cases[] = {
        {"entities",
         "<!DOCTYPE l [<!ENTITY e \"ent\">]><l><r a=\"&e;x&amp;&#60;\"><f>&e;&amp;&#60;&#x41;</f></r></l>",
         {{"&e;x&<", "&e;&<A"}}},
        {"comments, instructions and CDATA",
         "<l><r><f>a<!--c-->b<![CDATA[<c>]]><?p x?>d</f><g>2</g></r></l>",
         {{"ab<c>d", "2"}}},
        {"layout and mixed content",
         "<l>\r\n <r>\r\n  <f>1</f>\r\n  text\r\n  <g>2</g>\r\n </r>\r\n</l>",
         {{"1", "", "2"}}},
        {"text between records", "<l>stray<r><f>1</f><g>2</g></r>  <!-- x -->  </l>", {{"", ""}, {"1", "2"}}},
        {"older ampersands", "<l><r><f>a$amp;b</f><g k=\"$amp;amp;\"/></r></l>", {{"a&b", "&amp;"}}},
        {"one child of two", "<l><r><f><x>1</x>\n<y>2</y></f></r></l>", {{"12"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{"old"}});
        Grid->LoadFromXML(WriteXml(c.Xml));
        ASSERT_EQ(Grid->RowCount(), static_cast<int>(c.Rows.size()));
        for (std::size_t r = 0; r < c.Rows.size(); ++r) EXPECT_EQ(Row(static_cast<int>(r)), c.Rows[r]) << "row " << r;
    }
}

// A text of more than ten million characters, given to the parser in pieces, loads whole,
// and so do the records after it.
TEST_F(XmlJsonTest, XmlImportLoadsATextOfMoreThanTenMillionCharactersWhole)
{
    std::string xml = "<l><r><a>";
    std::string text;
    for (int i = 0; i < 2600000; ++i) {
        xml += "xyz&#120;";
        text += "xyzx";
    }
    xml += "</a><b>after</b></r><r><a>next</a></r></l>";
    Grid->LoadFromXML(WriteXml(xml));
    ASSERT_EQ(Grid->RowCount(), 2);
    EXPECT_TRUE(Grid->Cells(0, 0) == text) << Grid->Cells(0, 0).size() << " characters";
    EXPECT_EQ(Grid->Cells(1, 0), "after");
    EXPECT_EQ(Grid->Cells(0, 1), "next");
}

// A record's attributes become one row's cells, as many as a worksheet has columns at most:
// a start tag of more is refused naming its line before it is parsed (the parser's check of
// each attribute against those before it would take hours for a million). Equal signs in
// values, comments, CDATA and declarations are no attributes.
TEST_F(XmlJsonTest, XmlImportTakesRecordsAsWideAsAWorksheetAndRefusesWiderOnes)
{
    std::string pairs;
    for (int i = 0; i < 20000; ++i) pairs += " a=1";
    const std::string head =
        "<!DOCTYPE list [<!ENTITY e \"" + pairs + "\">]>\r\n<list>\r\n<!-- <x" + pairs + "> -->\r\n";
    const std::string tail = "\r\n<t><![CDATA[<x" + pairs + ">]]></t>\r\n</list>";
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Error;  // "" when the file loads
    } cases[] = {
        {"as wide as a worksheet", head + WideTag(16384, "x=") + tail, ""},
        {"one attribute more", head + WideTag(16385) + tail, "error 111 on line 4 in file "},
        {"one more in UTF-16", Utf16Le("<list>\r\n<r/>\r\n" + WideTag(16385) + "</list>"), "error 111 on line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill({{"kept"}});
        const std::string file = WriteXml(c.Bytes);
        if (*c.Error == '\0') {
            Grid->LoadFromXML(file);
            ASSERT_EQ(Grid->ColCount(), 16384);
            EXPECT_EQ(Grid->Cells(0, 0), "x=0");
            EXPECT_EQ(Grid->Cells(16383, 0), "x=16383");
            EXPECT_EQ(Grid->Cells(0, 1), "<x" + pairs + ">");
            continue;
        }
        try {
            Grid->LoadFromXML(file);
            ADD_FAILURE() << "loaded";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find(c.Error), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("<rec> has more than 16384 attributes"), std::string::npos) << e.Message();
        }
        EXPECT_EQ(Row(0), (Texts{"kept"}));
    }
}

// The text in `Encoding`, as the system's converter writes it.
std::string Encoded(const std::string& Utf8, const char* Encoding)
{
    iconv_t convert = iconv_open(Encoding, "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1)) return "no converter for " + std::string(Encoding);
    std::string out(Utf8.size() * 8 + 16, '\0');
    char* in = const_cast<char*>(Utf8.data());
    std::size_t inLeft = Utf8.size(), outLeft = out.size();
    char* to = out.data();
    const bool done = iconv(convert, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1) &&
                      iconv(convert, nullptr, nullptr, &to, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(convert);
    out.resize(out.size() - outLeft);
    return done ? out : "cannot convert to " + std::string(Encoding);
}

// The parser decodes a document as its declaration says; a start tag too wide is found in
// that text, not in its bytes: UTF-7 writes "=" and quotes as "+AD0-" and "+ACI-", IBM037 as
// bytes 0x7E and 0x7F, an ISO-2022-JP name may hold the byte of a quote (the character 唖
// is 0x30 0x22). Each document is refused at its wide record with the line, before the parser
// pays for its attributes; the same record of three attributes loads its values. A document
// starting in UTF-16 whose declaration names another encoding is read by the parser partly in
// each, as far as it happened to decode ahead: it is refused naming the encoding.
TEST_F(XmlJsonTest, XmlImportJudgesTheWidthOfRecordsOnTheTextAsItsEncodingDecodesIt)
{
    const struct {
        const char* Encoding;
        std::string Declaration;  // the document's first bytes, up to the quote after its encoding's name
        std::string Name, Value;  // of the first attribute
    } cases[] = {
        {"UTF-8", "", "a", "x"},
        {"UTF-16LE", Encoded("<?xml version=\"1.0\" encoding=\"UTF-16\"", "UTF-16LE"), "a", "ž"},
        {"ISO-8859-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"", "a", "ž"},
        {"UTF-7", "<?xml version=\"1.0\" encoding=\"UTF-7\"", "a", "ž"},
        {"IBM037", "<?xml version=\"1.0\" encoding=\"IBM037\"", "a", "é"},
        {"ISO-2022-JP", "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"", "唖", "唖"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Encoding) + " after " + std::to_string(c.Declaration.size()) + " bytes");
        std::string wide = "<rec " + c.Name + "=\"\"";
        for (int i = 1; i <= 16384; ++i) wide += " a" + std::to_string(i) + "=\"\"";
        const auto document = [&](const std::string& Record) {
            const std::string text = (c.Declaration.empty() ? "" : "?>") + std::string("\n<list>\n") + Record;
            return WriteXml(c.Declaration + Encoded(text + "/>\n</list>", c.Encoding));
        };
        Fill({{"kept"}});
        const std::string file = document(wide);
        const auto start = std::chrono::steady_clock::now();
        try {
            Grid->LoadFromXML(file);
            ADD_FAILURE() << "loaded";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find("error 111 on line 3"), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("<rec> has more than 16384 attributes"), std::string::npos) << e.Message();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(Row(0), (Texts{"kept"}));
        Grid->LoadFromXML(document("<rec " + c.Name + "=\"" + c.Value + "\" b=\"y\" c=\"z\""));
        EXPECT_EQ(Row(0), (Texts{c.Value, "y", "z"}));
    }
    const std::string mixed = WriteXml(Encoded("<?xml version=\"1.0\" encoding=\"UTF-7\"", "UTF-16BE") +
                                       Encoded("?><list><rec a=\"1\"/></list>", "UTF-7"));
    try {
        Grid->LoadFromXML(mixed);
        ADD_FAILURE() << "loaded";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("the document starts in UTF-16 or UCS-4 and declares another encoding at \"UTF-7\""),
                  std::string::npos)
            << e.Message();
    }
}

// A record's child elements become one row's cells under the same limit as its attributes:
// a record of more is refused naming the file before the grid changes.
TEST_F(XmlJsonTest, XmlImportRefusesARecordOfMoreChildElementsThanAGridTakes)
{
    const auto record = [](int children) {
        std::string xml = "<list><rec>";
        for (int i = 0; i < children; ++i) xml += "<f>" + std::to_string(i) + "</f>";
        return xml + "</rec></list>";
    };
    Fill({{"kept"}});
    Grid->LoadFromXML(WriteXml(record(16384)));
    ASSERT_EQ(Grid->ColCount(), 16384);
    EXPECT_EQ(Grid->Cells(16383, 0), "16383");

    Fill({{"kept"}});
    const std::string file = WriteXml(record(16385));
    try {
        Grid->LoadFromXML(file);
        ADD_FAILURE() << "loaded";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("reaches column 16385: more than the 16384 columns a grid takes"), std::string::npos)
            << e.Message();
        EXPECT_NE(e.Message().find(rtl::DisplayPath(file)), std::string::npos) << e.Message();
    }
    EXPECT_EQ(Row(0), (Texts{"kept"}));
    EXPECT_EQ(Grid->ColCount(), 1);
}

TEST_F(XmlJsonTest, XmlImportWithLevelToRowPutsNestedGroupsOnRowsOfTheirOwn)
{
    const std::string file =
        WriteXml("<l><r><a>x</a><g><b>y</b><c>z</c></g></r><r><a>u</a><g><b>v</b><c>w</c></g></r></l>");
    Grid->LoadFromXML(file, true, false);
    EXPECT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Row(0), (Texts{"x", ""}));
    EXPECT_EQ(Row(1), (Texts{"y", "z"}));
    EXPECT_EQ(Row(2), (Texts{"u", ""}));
    EXPECT_EQ(Row(3), (Texts{"v", "w"}));
}

TEST_F(XmlJsonTest, XmlImportWithLevelToRowGivesEveryRecordRowsOfItsOwn)
{
    // Attributes of the second record would otherwise overwrite the children of the first,
    // and a leaf record would go above the first row.
    const std::string file = WriteXml(
        "<l><r id=\"1\" k=\"a\"><x>p</x><y>q</y></r><r id=\"2\" k=\"b\"><x>s</x><y>t</y></r><leaf>z</leaf></l>");
    Grid->LoadFromXML(file, true, false);
    ASSERT_EQ(Grid->RowCount(), 5);
    EXPECT_EQ(Row(0), (Texts{"1", "a", ""}));
    EXPECT_EQ(Row(1), (Texts{"", "p", "q"}));  // children indented by their level
    EXPECT_EQ(Row(2), (Texts{"2", "b", ""}));
    EXPECT_EQ(Row(3), (Texts{"", "s", "t"}));
    EXPECT_EQ(Row(4), (Texts{"z", "", ""}));
}

TEST_F(XmlJsonTest, XmlImportOfNoRecordsKeepsANormalCellBesideTheFixedOnes)
{
    Fill({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(1);
    Grid->LoadFromXML(WriteXml("<list/>"));
    EXPECT_EQ(Grid->ColCount(), 2);
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Row(0), (Texts{"a", "b"}));
}

TEST_F(XmlJsonTest, MalformedXmlNamesFileLineAndTextAndLeavesTheGridAlone)
{
    struct Case {
        const char* Text;
        int Line;
        const char* Found;
    };
    const Case cases[] = {
        {"<l>\n<r><a>1</b></r>\n</l>", 2, "</r>"},
        {"<l>\r\n<r>\r\n<a x=1/></r></l>", 3, "1/></r></l>"},
        {"<l>\n\n<r><a>&bogus;</a></r></l>", 3, "</a></r></l>"},
        {"<l>\n<r><a>1</a></r>\n", 3, "(end of file)"},
        {"<l/>\n<m/>", 2, "<m/>"},
        {"  \n", 2, "(end of file)"},
        // An entity the document declares is not expanded, and an external one never fetched.
        {"<!DOCTYPE l [<!ENTITY e SYSTEM \"http://example.invalid/x\">]>\n<l><r>&e;</r>\n", 3, "(end of file)"},
    };
    for (const Case& c : cases) {
        Fill({{"keep", "this"}, {"and", "that"}});
        const std::string file = WriteXml(c.Text);
        try {
            Grid->LoadFromXML(file);
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const rtl::Exception& e) {
            const std::string msg = e.Message();
            EXPECT_TRUE(msg.starts_with("XMLDOM Parsing error ")) << msg;
            EXPECT_NE(msg.find(" on line " + std::to_string(c.Line) + " "), std::string::npos) << msg;
            EXPECT_NE(msg.find(file), std::string::npos) << msg;
            EXPECT_NE(msg.find(std::string("\"") + c.Found + "\""), std::string::npos) << msg;
        }
        EXPECT_EQ(Grid->RowCount(), 2);
        EXPECT_EQ(Row(0), (Texts{"keep", "this"}));
        EXPECT_EQ(Row(1), (Texts{"and", "that"}));
    }
}

TEST_F(XmlJsonTest, DeeplyNestedXmlIsAParseErrorNotAStackOverflow)
{
    Fill({{"keep", "this"}});
    std::string text = "<l>";
    for (int i = 0; i < 200000; ++i) text += "<a>";
    const std::string file = WriteXml(text);
    try {
        Grid->LoadFromXML(file);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("nested deeper than"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(Row(0), (Texts{"keep", "this"}));
}

TEST_F(XmlJsonTest, FileErrorsNameTheFile)
{
    Fill({{"a"}});
    const std::string missing = Dir.File("missing.xml");
    try {
        Grid->LoadFromXML(missing);
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "XML file not found: " + missing);
    }
    const std::string bad = Dir.File("no/such/dir/out.xml");
    try {
        Grid->SaveToXML(bad, "l", "r", nullptr, false);
        ADD_FAILURE();
    } catch (const grid::VIdoZovuVozir& e) {
        EXPECT_EQ(e.Message(), "Cannot Create file " + bad + ": No such file or directory");
    }
    EXPECT_THROW(Grid->SaveToJSON(bad, "", nullptr), rtl::Exception);
    EXPECT_EQ(Grid->Cells(0, 0), "a");
}

TEST_F(XmlJsonTest, JsonExportWithNamesAndRecordEscapesTexts)
{
    Fill({{"say \"hi\"", "C:\\temp"}, {"two\r\nlines", "ő"}});
    rtl::TStringList names;
    names.Add("name");
    names.Add("path");
    Grid->SaveToJSON(Dir.File("out.json"), "row", &names);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.json")), Expected("escapes.json"));
}

TEST_F(XmlJsonTest, JsonExportWithoutNamesWritesBareArrays)
{
    Fill({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    Grid->HideColumn(1);      // hidden columns are not written
    rtl::TStringList tooFew;  // no entry for the column: names are not used
    Grid->SaveToJSON(Dir.File("out.json"), "", &tooFew);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.json")), "{\"grid\":[[\"a\"]\r\n,[\"c\"]\r\n,[\"e\"]\r\n]}\r\n");
}

TEST_F(XmlJsonTest, JsonExportOfNoSavedRowsIsAnEmptyGridArray)
{
    Grid->SetRowCount(2);
    Grid->SetFixedRows(1);
    Grid->SetFixedFooters(1);  // a header and a footer row, neither of them saved
    Grid->SetSaveFixedCells(false);
    Grid->SaveToJSON(Dir.File("out.json"), "row", nullptr);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.json")), "{\"grid\":[\r\n]}\r\n");
}

}  // namespace
