// Tests of the string grid's CSV export and import.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsCells.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

using grid::TExtStringGrid;

std::string Expected(const std::string& name)
{
    return testsupport::ReadFileBytes(testsupport::TestDataDir() / "grid" / "textfiles" / name);
}

class CsvTest : public gridtest::GridInAppTest {
protected:
    // Writes the text (UTF-8 here) as a code-page file and loads it.
    void Load(const std::string& text, int MaxRows = 0, int IgnoreRows = 0)
    {
        testsupport::WriteFileBytes(Dir.File("in.csv"), rtl::Utf8ToWin1250(text));
        Grid->LoadFromCSV(Dir.File("in.csv"), MaxRows, IgnoreRows);
    }
    // Plain, empty, quoted, delimiter and two-line texts over a 4 × 2 grid.
    void FillSample()
    {
        Grid->SetColCount(4);
        Grid->SetRowCount(2);
        const char* texts[2][4] = {{"plain", "", "say \"hi\"", "a,b"}, {"two\r\nlines", "1.5", "x", "endő"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) Grid->SetCells(c, r, texts[r][c]);
    }
    testsupport::TempDir Dir;
};

TEST_F(CsvTest, WritesDoubledQuotesQuotedDelimitersEmptyPairsAndMarkedLineBreaksAndReadsThemBack)
{
    FillSample();
    Grid->SaveToCSV(Dir.File("out.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.csv")), Expected("quoted.csv"));

    TExtStringGrid g(nullptr);
    g.SetColCount(1);
    g.LoadFromCSV(Dir.File("out.csv"));
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowCount(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g.Cells(c, r), Grid->Cells(c, r)) << c << "," << r;
}

TEST_F(CsvTest, JavaModeMarksLineBreaksWithTildeAndEmptyFieldsWithCaret)
{
    FillSample();
    Grid->SetJavaCSV(true);
    Grid->SaveToCSV(Dir.File("java.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("java.csv")),
              rtl::Utf8ToWin1250("plain,^,\"say \"\"hi\"\"\",\"a,b\"\r\ntwo~lines,1.5,x,endő\r\n"));

    TExtStringGrid g(nullptr);
    g.SetJavaCSV(true);
    g.SetDelimiter(";");
    testsupport::WriteFileBytes(Dir.File("j.csv"), "^;two~lines\r\n");
    g.LoadFromCSV(Dir.File("j.csv"));
    EXPECT_EQ(g.Cells(0, 0), "");
    EXPECT_EQ(g.Cells(1, 0), "two\r\nlines");
}

TEST_F(CsvTest, MultilineCellsAreQuotedWithTheirLineBreaks)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "a\r\nb");
    Grid->SetCells(1, 0, "c");
    Grid->SetMultilinecells(true);
    Grid->SaveToCSV(Dir.File("m.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("m.csv")), "\"a\r\nb\",c\r\n");
}

TEST_F(CsvTest, DelimiterIsDetectedFromTheFirstTwoLines)
{
    struct Case {
        const char* text;
        int col;
        int row;
        const char* cell;
    };
    const Case cases[] = {
        {"a;b;c\r\n1;2;3\r\n", 2, 1, "3"},
        {"a,b;c\r\n1,2;3\r\n", 1, 0, "b;c"},          // equal counts: the earlier candidate wins
        {"a|b|c\r\n", 2, 0, "c"},                     // one line: only the third pass finds it
        {"\"q,r\";s\r\n\"t,u\";v\r\n", 0, 1, "t,u"},  // commas inside quotes do not count
        {"abc,\r\ndef\r\n", 0, 1, "def"},
        {"abc\r\ndef\r\n", 0, 1, "def"},  // no candidate: one field per line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Grid->SetColCount(2);
        Load(c.text);
        EXPECT_EQ(Grid->Cells(c.col, c.row), c.cell);
        EXPECT_EQ(Grid->Delimiter(), "");
    }
}

// What follows a closing quote up to the delimiter stays in the field, as python's csv reads
// it ("x"junk is xjunk; the text after the quote used to be dropped).
TEST_F(CsvTest, FieldsAreUnquotedTrimmedAndKeepWhatFollowsTheClosingQuote)
{
    Load("\"he said \"\"hi\"\"\",\"a,b\",  lead, \"last\"\r\n\"x\"junk,\"\"\"\"\r\n");
    EXPECT_EQ(Grid->Cells(0, 0), "he said \"hi\"");
    EXPECT_EQ(Grid->Cells(1, 0), "a,b");
    EXPECT_EQ(Grid->Cells(2, 0), "lead");
    EXPECT_EQ(Grid->Cells(3, 0), "last");
    EXPECT_EQ(Grid->Cells(0, 1), "xjunk");
    EXPECT_EQ(Grid->Cells(1, 1), "\"");

    Grid->SetCSVTrimSpaces(false);
    Load("  a,  b\r\n");
    EXPECT_EQ(Grid->Cells(0, 0), "  a");
    EXPECT_EQ(Grid->Cells(1, 0), "  b");  // the last field keeps its leading blanks too
}

// Fields are cut at the delimiter wherever it stands: fields of every length from 0 to 40
// bytes, of letters beyond ASCII and control bytes, around a one-letter field, for each usual
// delimiter; the last field of a record has the same lengths.
TEST_F(CsvTest, FieldsOfEveryLengthAreCutExactlyAtTheDelimiter)
{
    const char* letters[] = {"a", "ő", "€", "\x7F", "\x01", "Z"};
    const auto text = [&](std::size_t bytes, std::size_t seed) {
        std::string s;
        for (std::size_t i = seed; s.size() < bytes; ++i) s += letters[i % std::size(letters)];
        return s;
    };
    for (char delimiter : {',', ';', '\t', '|'}) {
        std::string file;
        std::vector<std::vector<std::string>> expected;
        for (std::size_t length = 0; length <= 40; ++length) {
            expected.push_back({text(length, length), "x", text(40 - length, length + 1)});
            const auto& fields = expected.back();
            file += fields[0] + delimiter + fields[1] + delimiter + fields[2] + "\r\n";
        }
        testsupport::WriteFileBytes(Dir.File("lengths.csv"), file);
        TExtStringGrid g(nullptr);
        g.SetDelimiter(std::string(1, delimiter));
        g.LoadFromCSV(Dir.File("lengths.csv"));
        ASSERT_EQ(g.RowCount(), static_cast<int>(expected.size())) << delimiter;
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(g.Cells(c, r), expected[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                    << "delimiter " << int(delimiter) << ", row " << r << ", column " << c;
    }
}

TEST_F(CsvTest, QuotedFieldSpanningLinesIsJoinedWhileALineFollowsIt)
{
    Load("1,\"two\r\nlines\",3\r\n4,5,6\r\n7,8,9\r\n");
    EXPECT_EQ(Grid->Cells(1, 0), "two\r\nlines");
    EXPECT_EQ(Grid->Cells(2, 2), "9");
    EXPECT_EQ(Grid->RowCount(), 3);

    // The quoted field may end on the file's last line.
    Load("1,2\r\n3,\"last\r\nrow\"\r\n");
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Grid->Cells(1, 1), "last\r\nrow");

    // An unterminated quote takes the rest of the file, as other CSV readers do.
    Load("1,\"open\r\n4,5,6\r\n");
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->Cells(0, 0), "1");

    Grid->SetCSVMultilineCellImport(false);
    Load("1,\"two\r\nlines\",3\r\n4,5,6\r\n7,8,9\r\n");
    EXPECT_EQ(Grid->RowCount(), 4);
}

// Line ends of every kind mixed in one file, empty lines, a last line with or without its
// end, and a quoted field joined across lines after ignored rows.
TEST_F(CsvTest, MixedLineEndsGiveOneRowPerLine)
{
    struct TCase {
        const char* Name;
        std::string Text;
        int IgnoreRows;
        std::vector<std::string> Column0;
        std::string Cell1Row0;
    };
    const TCase cases[] = {
        {"CR, LF, CR LF and no end", "a,1\rb,2\nc,3\r\nd,4", 0, {"a", "b", "c", "d"}, "1"},
        {"empty lines and a lone CR last", "a\r\n\r\nb\n\nc\r", 0, {"a", "", "b", "", "c"}, ""},
        {"joined after an ignored row", "skip\r\n1,\"x\ry\",2\n3,4\r", 1, {"1", "3"}, "x\r\ny"},
        {"CR LF split by a lone LF", "p,\"q\n\r\nr\"\r\ns,t\n", 0, {"p", "s"}, "q\r\n\r\nr"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid->ClearAll();
        Load(c.Text, 0, c.IgnoreRows);
        std::vector<std::string> column0;
        for (int r = 0; r < Grid->RowCount(); ++r) column0.push_back(Grid->Cells(0, r));
        EXPECT_EQ(column0, c.Column0);
        EXPECT_EQ(Grid->Cells(1, 0), c.Cell1Row0);
    }
}

TEST_F(CsvTest, ManyLinesEndWithExactlyTheRowsReadPlusTheFixedFooters)
{
    std::string text;
    for (int i = 0; i < 2500; ++i) text += std::to_string(i) + ",v" + std::to_string(i) + "\r\n";
    Grid->SetFixedFooters(1);
    Load(text);
    EXPECT_EQ(Grid->RowCount(), 2501);
    EXPECT_EQ(Grid->Cells(0, 2499), "2499");
    EXPECT_EQ(Grid->Cells(1, 1000), "v1000");
    EXPECT_EQ(Grid->MaxRowCount(), 2501);
}

TEST_F(CsvTest, IgnoredRowsGoFirstThenTheFirstRowIsSkippedAndMaxRowsLimits)
{
    const std::string text = "i1\r\ni2\r\nhead\r\nd1\r\nd2\r\nd3\r\n";
    Grid->SetLoadFirstRow(false);
    Load(text, 0, 2);
    EXPECT_EQ(Grid->Cells(0, 0), "d1");
    EXPECT_EQ(Grid->Cells(0, 2), "d3");
    EXPECT_EQ(Grid->RowCount(), 3);

    Load(text, 1, 2);
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->Cells(0, 0), "d1");

    Grid->SetLoadFirstRow(true);
    Load(text, 0, 6);  // as many ignored rows as lines: nothing is ignored
    EXPECT_EQ(Grid->Cells(0, 0), "i1");
}

TEST_F(CsvTest, EmptyAndMissingInputLeaveTheGridAsItWas)
{
    Grid->SetCells(1, 1, "keep");
    testsupport::WriteFileBytes(Dir.File("empty.csv"), "");
    Grid->LoadFromCSV(Dir.File("empty.csv"));
    EXPECT_EQ(Grid->Cells(1, 1), "keep");
    EXPECT_EQ(Grid->RowCount(), 10);

    rtl::TMemoryStream none;
    try {
        Grid->LoadFromCSVStream(none);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "File is empty");
    }
    EXPECT_EQ(Grid->Cells(1, 1), "keep");

    const std::string missing = Dir.File("missing.csv");
    try {
        Grid->LoadFromCSV(missing);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EFOpenError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_EQ(Grid->Cells(1, 1), "keep");
}

TEST_F(CsvTest, InsertAppendsRowsAndAppendToCsvAddsLinesToTheFile)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(2);
    Grid->SetCells(0, 1, "old");
    testsupport::WriteFileBytes(Dir.File("more.csv"), "n1,x\r\nn2,y\r\n");
    Grid->InsertFromCSV(Dir.File("more.csv"));
    EXPECT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Grid->Cells(0, 1), "old");
    EXPECT_EQ(Grid->Cells(0, 2), "n1");
    EXPECT_EQ(Grid->Cells(1, 3), "y");

    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "r");
    Grid->SetCells(1, 0, "s");
    Grid->AppendToCSV(Dir.File("more.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("more.csv")), "n1,x\r\nn2,y\r\nr,s\r\n");
}

TEST_F(CsvTest, InsertedRowsGoAboveAVisibleFloatingFooterRow)
{
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    Grid->SetCells(0, 1, "data");
    Grid->FloatingFooter().SetVisible(true);
    const int before = Grid->RowCount();
    Grid->SetCells(1, before - 1, "sum");
    testsupport::WriteFileBytes(Dir.File("more.csv"), "n1,x\r\nn2,y\r\n");
    Grid->InsertFromCSV(Dir.File("more.csv"));
    EXPECT_EQ(Grid->RowCount(), before + 2);
    EXPECT_EQ(Grid->Cells(0, before - 1), "n1");
    EXPECT_EQ(Grid->Cells(1, before), "y");
    EXPECT_EQ(Grid->Cells(1, before + 1), "sum");
    EXPECT_EQ(Grid->Cells(0, 1), "data");
}

TEST_F(CsvTest, UnicodeFilesUseTheGridEncodingAndLoadInTheGivenEncoding)
{
    Grid->SetColCount(1);
    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "€ő");
    Grid->SaveToCSV(Dir.File("u8.csv"), true);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("u8.csv")), "\xEF\xBB\xBF€ő\r\n");

    const std::string utf16 = rtl::EncodeText("α;β\r\n", rtl::TTextEncoding::teUnicode).substr(2);
    testsupport::WriteFileBytes(Dir.File("u16.csv"), utf16);
    Grid->LoadFromCSV(Dir.File("u16.csv"), rtl::TTextEncoding::teUnicode);
    EXPECT_EQ(Grid->Cells(0, 0), "α");
    EXPECT_EQ(Grid->Cells(1, 0), "β");
}

// A file of another program loads in every encoding the loader knows: a byte-order mark names
// it; UTF-16 without a mark (as some programs write it) is known by its zero bytes, in either
// order (it used to load as text full of NUL characters); UTF-8 without a mark is told from
// the code page.
TEST_F(CsvTest, AFileLoadsInEveryEncodingWithOrWithoutAMark)
{
    const std::string text = "Ködmön;őrség\r\nα β;😀\r\n";
    const std::string littleEndian = rtl::EncodeText(text, rtl::TTextEncoding::teUnicode).substr(2);
    std::string bigEndian = littleEndian;
    for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2) std::swap(bigEndian[i], bigEndian[i + 1]);
    const std::string codePage = rtl::Utf8ToWin1250("Ködmön;őrség\r\nx;1\r\n");
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Second;  // the second row's texts, joined by ";"
    } files[] = {
        {"UTF-8", text, "α β;😀"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + text, "α β;😀"},
        {"UTF-16 little-endian with a mark", "\xFF\xFE" + littleEndian, "α β;😀"},
        {"UTF-16 big-endian with a mark", "\xFE\xFF" + bigEndian, "α β;😀"},
        {"UTF-16 little-endian without a mark", littleEndian, "α β;😀"},
        {"UTF-16 big-endian without a mark", bigEndian, "α β;😀"},
        {"code page", codePage, "x;1"},
    };
    Grid->SetDelimiter(";");
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        testsupport::WriteFileBytes(Dir.File("in.csv"), f.Bytes);
        Grid->LoadFromCSV(Dir.File("in.csv"));
        EXPECT_EQ(Grid->Cells(0, 0) + ";" + Grid->Cells(1, 0), "Ködmön;őrség");
        EXPECT_EQ(Grid->Cells(0, 1) + ";" + Grid->Cells(1, 1), f.Second);
    }
}

// A file of several megabytes is written in pieces: in every encoding the bytes are those of
// the whole text encoded at once, with one byte-order mark, and every row reads back.
TEST_F(CsvTest, LargeFilesAreWrittenInPiecesWithTheSameBytesInEveryEncoding)
{
    const int rows = 60000;
    Grid->SetColCount(3);
    Grid->SetRowCount(rows);
    std::string expected;
    for (int r = 0; r < rows; ++r) {
        const std::string a = "ő" + std::to_string(r), b = "€", c = "x" + std::to_string(r * 7);
        Grid->SetGridCell(0, r, a);
        Grid->SetGridCell(1, r, b);
        Grid->SetGridCell(2, r, c);
        expected += a + "," + b + "," + c + "\r\n";
    }
    Grid->SetDelimiter(",");
    Grid->SaveToCSV(Dir.File("ansi.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("ansi.csv")), rtl::EncodeText(expected, rtl::TTextEncoding::teAnsi));
    for (auto encoding : {rtl::TTextEncoding::teUTF8, rtl::TTextEncoding::teUnicode}) {
        Grid->SetEncoding(encoding);
        Grid->SaveToCSV(Dir.File("wide.csv"), true);
        ASSERT_EQ(testsupport::ReadFileBytes(Dir.File("wide.csv")), rtl::EncodeText(expected, encoding));
    }
    TExtStringGrid g(nullptr);
    g.SetDelimiter(",");
    g.LoadFromCSV(Dir.File("ansi.csv"));
    ASSERT_EQ(g.RowCount(), rows);
    for (int r = 0; r < rows; r += 997)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.Cells(c, r), Grid->Cells(c, r)) << c << "," << r;
    EXPECT_EQ(g.Cells(2, rows - 1), "x" + std::to_string((rows - 1) * 7));
}

// The save text every writer uses: merged members, empty check boxes, HTML and the hook.
TEST_F(CsvTest, SaveTextFollowsMergeCheckBoxHtmlAndHookRules)
{
    Grid->SetColCount(6);
    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "base");
    Grid->MergeCells(0, 0, 2, 1);
    Grid->AddCheckBox(2, 0, true, false);
    Grid->AddCheckBox(3, 0, ui::cbGrayed);
    ASSERT_EQ(Grid->GetGridCell(2, 0), "");  // the check text comes from the state, not the cell
    Grid->SetCells(4, 0, "<b>bold</b>");
    Grid->SetCells(5, 0, "raw");
    Grid->OnSaveCell = [](grid::TSender, int ACol, int, std::string& Value) {
        if (ACol == 5) Value = "hooked";
    };
    Grid->SaveToCSV(Dir.File("s1.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("s1.csv")), "base,base,Y,N,<b>bold</b>,hooked\r\n");

    Grid->SetSaveMergedCells(false);
    Grid->SetSaveWithHTML(false);
    Grid->SaveToCSV(Dir.File("s2.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("s2.csv")), "base,\"\",Y,N,bold,hooked\r\n");
}

// A plain cell is written straight from the store, any other through the save text. A grid
// saved so must give the file it gives when a handler that changes nothing makes every cell
// go through the save text: texts of every shape, cells with objects among them (a merged
// block, a check box), under each setting and handler that changes a text on its way out.
TEST_F(CsvTest, EveryCellIsWrittenAsItsSaveTextWhetherPlainOrNot)
{
    const char* shapes[] = {
        "plain",        "",    "a,b",  "a;b",     "say \"hi\"",     "two\r\nlines", "lone\rcr", "lf\nonly",
        "<b>bold</b>",  "a<b", "=1+2", "|\\0041", "{\\rtf1 x\r\n}", "{plain",       "x=y|z{",   "http://x.org",
        "mailto:a@b.c", "ő€",  "^",    "~",       " padded ",       "1.5",          "12",       "a|b"};
    const int shapeCount = static_cast<int>(std::size(shapes));
    const auto fill = [&](TExtStringGrid& g) {
        g.SetColCount(7);
        g.SetRowCount(12);
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, shapes[(r * 7 + c) % shapeCount]);
        g.MergeCells(1, 2, 2, 2);
        g.AddCheckBox(4, 5, true, false);
        g.SetCells(4, 5, "");
    };

    struct TSetting {
        const char* Name;
        std::function<void(TExtStringGrid&)> Set;
    };
    const TSetting settings[] = {
        {"default", [](TExtStringGrid&) {}},
        {"semicolon", [](TExtStringGrid& g) { g.SetDelimiter(";"); }},
        {"bar", [](TExtStringGrid& g) { g.SetDelimiter("|"); }},
        {"less-than", [](TExtStringGrid& g) { g.SetDelimiter("<"); }},
        {"always quotes", [](TExtStringGrid& g) { g.SetAlwaysQuotes(true); }},
        {"empty unquoted", [](TExtStringGrid& g) { g.SetQuoteEmptyCells(false); }},
        {"java", [](TExtStringGrid& g) { g.SetJavaCSV(true); }},
        {"multi-line", [](TExtStringGrid& g) { g.SetMultilinecells(true); }},
        {"html stripped", [](TExtStringGrid& g) { g.SetSaveWithHTML(false); }},
        {"rtf", [](TExtStringGrid& g) { g.SetSaveWithRTF(true); }},
        {"merged members empty", [](TExtStringGrid& g) { g.SetSaveMergedCells(false); }},
        {"stored texts", [](TExtStringGrid& g) { g.SetSaveVirtCells(false); }},
        {"links shown", [](TExtStringGrid& g) { g.SetURLShowInText(true); }},
        {"display hook",
         [](TExtStringGrid& g) { g.OnGetDisplText = [](grid::TSender, int, int, std::string& v) { v += "!"; }; }},
        {"float format", [](TExtStringGrid& g) {
             g.OnGetFloatFormat = [](grid::TSender, int, int, bool&, std::string& f) { f = "%.3f"; };
         }}};
    for (const TSetting& setting : settings) {
        TExtStringGrid g(nullptr);
        fill(g);
        setting.Set(g);
        g.SaveToCSV(Dir.File("direct.csv"));
        g.OnSaveCell = [](grid::TSender, int, int, std::string&) {};
        g.SaveToCSV(Dir.File("hooked.csv"));
        const std::string direct = testsupport::ReadFileBytes(Dir.File("direct.csv"));
        EXPECT_NE(direct.find("plain"), std::string::npos) << setting.Name;
        EXPECT_EQ(direct, testsupport::ReadFileBytes(Dir.File("hooked.csv"))) << setting.Name;
    }
}

// A handler set by an event between two rows changes the rows after it, as it always did.
TEST_F(CsvTest, ASaveHandlerSetBetweenRowsTakesEffectFromTheNextRow)
{
    Grid->SetColCount(1);
    Grid->SetRowCount(3);
    for (int r = 0; r < 3; ++r) Grid->SetCells(0, r, "raw");
    Grid->OnFileProgress = [this](grid::TSender, int) {
        Grid->OnSaveCell = [](grid::TSender, int, int, std::string& v) { v = "hooked"; };
    };
    Grid->SaveToCSV(Dir.File("late.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("late.csv")), "raw\r\nhooked\r\nhooked\r\n");
}

TEST_F(CsvTest, HiddenColumnsAreWrittenAtTheirRealPositionOnlyWithSaveHiddenCells)
{
    Grid->SetColCount(3);
    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "a");
    Grid->SetCells(1, 0, "b");
    Grid->SetCells(2, 0, "c");
    Grid->HideColumn(1);
    Grid->SaveToCSV(Dir.File("shown.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("shown.csv")), "a,c\r\n");
    Grid->SetSaveHiddenCells(true);
    Grid->SaveToCSV(Dir.File("all.csv"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("all.csv")), "a,b,c\r\n");
}

// A record's fields go to the grid as one row write unless a handler or a descendant takes
// each cell: both ways leave the same cells, a missing field keeping the old text, an empty
// one emptying it, and a longer record widening the grid.
TEST_F(CsvTest, ALoadOverFilledCellsLeavesTheSameCellsWithAndWithoutALoadCellHandler)
{
    auto handled = std::make_unique<TExtStringGrid>(nullptr);
    std::vector<std::string> seen;
    handled->OnLoadCell = [&seen](grid::TSender, int ACol, int ARow, std::string& Value) {
        seen.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + "=" + Value);
    };
    testsupport::WriteFileBytes(Dir.File("over.csv"), "a,,c\r\n,e\r\n\"g\",h,i,j\r\n");
    for (TExtStringGrid* g : {Grid.get(), handled.get()}) {
        g->SetColCount(3);
        g->SetRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) g->SetCells(c, r, "old" + std::to_string(c) + std::to_string(r));
        g->LoadFromCSV(Dir.File("over.csv"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0,0=a", "1,0=", "2,0=c", "0,1=", "1,1=e", "0,2=g", "1,2=h", "2,2=i",
                                              "3,2=j"}));
    ASSERT_EQ(Grid->ColCount(), 4);
    ASSERT_EQ(handled->ColCount(), 4);
    const std::vector<std::string> expected = {"a", "", "c", "", "", "e", "old21", "", "g", "h", "i", "j"};
    for (TExtStringGrid* g : {Grid.get(), handled.get()}) {
        std::vector<std::string> cells;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) cells.push_back(g->Cells(c, r));
        EXPECT_EQ(cells, expected) << (g == Grid.get() ? "row writes" : "cell by cell");
    }
}

}  // namespace

namespace {

// A line may fill as many columns as a grid takes, counted as the load cuts its fields: the
// delimiters inside a quoted field do not count. One field more is refused before the grid
// changes; a grid the program made wider takes lines as wide as itself.
TEST_F(CsvTest, ALineFillsAtMostTheColumnsAGridTakesCountedAsItsFieldsAreCut)
{
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    const std::string widest = std::string(16383, ',') + "last";
    Load("\"" + std::string(20000, ',') + "\",q\r\n" + widest + "\r\n");
    EXPECT_EQ(Grid->ColCount(), 16384);
    EXPECT_EQ(Grid->Cells(0, 0), std::string(20000, ','));
    EXPECT_EQ(Grid->Cells(1, 0), "q");
    EXPECT_EQ(Grid->Cells(16383, 1), "last");

    Grid->SetColCount(2);
    Grid->SetRowCount(1);
    Grid->SetCells(0, 0, "kept");
    try {
        Load("a\r\n" + widest + ",one more\r\n");
        ADD_FAILURE() << "no error";
    } catch (const grid::VIdoZovuVozir& e) {
        EXPECT_EQ(std::string(e.what()), "Line 2 of \"" + Dir.File("in.csv") +
                                             "\" has 16385 fields: more than the 16384 columns a grid takes");
    }
    EXPECT_EQ(Grid->ColCount(), 2);
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->Cells(0, 0), "kept");

    Grid->SetColCount(20000);
    Load(std::string(19999, ';') + "end");
    EXPECT_EQ(Grid->ColCount(), 20000);
    EXPECT_EQ(Grid->Cells(19999, 0), "end");
}

// The width check counts the fields of every shape as the load stores them: a line of exactly
// as many fields as a grid takes loads whole, whatever its first field, and one field more is
// refused.
TEST_F(CsvTest, EveryFieldShapeCountsOnceTowardsTheColumnLimit)
{
    struct TCase {
        const char* Name;
        std::string First;  // the line's first field as written
        std::string Cell;   // and as it loads
        std::string Last;   // what ends the line after 16383 further fields
    };
    const std::string fill = [] {
        std::string s;
        for (int i = 0; i < 16382; ++i) s += ",x";
        return s;
    }();
    const TCase cases[] = {
        {"plain", "p", "p", ",y"},
        {"quoted with delimiters and doubled quotes", "\"a,\"\"b\"\",c\"", "a,\"b\",c", ",y"},
        {"trimmed and quoted, text after the quote", "   \"q,r\"junk", "q,rjunk", ",y"},
        {"a trailing delimiter adds an empty field", "t", "t", ","},
    };
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid->SetColCount(2);
        Grid->SetRowCount(1);
        Load(c.First + fill + c.Last + "\r\n");
        EXPECT_EQ(Grid->ColCount(), 16384);
        EXPECT_EQ(Grid->Cells(0, 0), c.Cell);
        EXPECT_EQ(Grid->Cells(16382, 0), "x");
        EXPECT_EQ(Grid->Cells(16383, 0), c.Last == "," ? "" : "y");

        Grid->SetColCount(2);
        Grid->SetRowCount(1);
        Grid->SetCells(0, 0, "kept");
        try {
            Load(c.First + fill + c.Last + ",z\r\n");
            ADD_FAILURE() << "no error";
        } catch (const grid::VIdoZovuVozir& e) {
            EXPECT_EQ(std::string(e.what()), "Line 1 of \"" + Dir.File("in.csv") +
                                                 "\" has 16385 fields: more than the 16384 columns a grid takes");
        }
        EXPECT_EQ(Grid->ColCount(), 2);
        EXPECT_EQ(Grid->Cells(0, 0), "kept");
    }
}

}  // namespace
