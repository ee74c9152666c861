// Tests of the letters the grid's 8-bit and XML files cannot hold: refused naming their cell, or written as character references.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StringList.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/support/TempDir.h"

namespace {

class CodePageLettersTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(3);
        Grid->SetRowCount(3);
        const char* cells[3][3] = {{"név", "őrség", "1"}, {"Ködmön", "°C", "2"}, {"a", "b", "3"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) Grid->SetCells(c, r, cells[r][c]);
    }
    testsupport::TempDir Dir;
};

// The message names the file, the cell and the letter's code.
void ExpectRefusal(const std::function<void()>& Save, const std::string& File, const std::string& Code)
{
    try {
        Save();
        ADD_FAILURE() << "saved";
    } catch (const rtl::Exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"" + rtl::DisplayPath(File) + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("cell (1, 2)"), std::string::npos) << message;
        EXPECT_NE(message.find(Code), std::string::npos) << message;
    }
}

// The hex of a text's UTF-8 bytes, as the standard readers show a field.
std::string Hex(const std::string& Text)
{
    const std::string row = gridtest::HexRows({{Text}});
    return row.substr(0, row.size() - 1);
}

}  // namespace

// A letter the code page lacks (å, Ж, 🌾) in a file written in the code page refuses the save,
// naming the cell and the letter, and nothing is written: the CSV, ASCII and fixed-width saves
// without Unicode, and appends onto a file in the code page (Unicode or not) or onto an ASCII
// file without Unicode. Each such letter used to become "?" without a word. The code page's own
// letters (ő, °) go as before.
TEST_F(CodePageLettersTest, A8BitFileRefusesALetterTheCodePageLacksNamingItsCell)
{
    const std::string codePageFile = "K\xF6"
                                     "dm\xF6n;1\r\n";
    const struct {
        const char* Name;
        std::string Earlier;  // empty: a new file
        std::function<void(grid::TExtStringGrid&, const std::string&)> Save;
    } saves[] = {
        {"CSV", "", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToCSV(f, false); }},
        {"ASCII", "", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToASCII(f, false); }},
        {"fixed width", "",
         [](grid::TExtStringGrid& g, const std::string& f) {
             grid::TIntList widths(0, 0);
             g.SaveToFixed(f, widths);
         }},
        {"CSV onto the code page, Unicode", codePageFile,
         [](grid::TExtStringGrid& g, const std::string& f) { g.AppendToCSV(f, true); }},
        {"ASCII onto the code page, Unicode", codePageFile,
         [](grid::TExtStringGrid& g, const std::string& f) { g.AppendToASCII(f, true); }},
        {"CSV onto ASCII", "a;1\r\n", [](grid::TExtStringGrid& g, const std::string& f) { g.AppendToCSV(f, false); }},
    };
    const struct {
        const char* Letter;
        const char* Code;
    } letters[] = {{"å", "U+00E5"}, {"Ж", "U+0416"}, {"🌾", "U+1F33E"}};
    for (const auto& s : saves) {
        const std::string file = Dir.File("out.txt");
        for (const auto& l : letters) {
            SCOPED_TRACE(std::string(s.Name) + ", " + l.Code);
            Grid->SetCells(1, 2, std::string("b") + l.Letter);
            std::filesystem::remove(file);
            if (!s.Earlier.empty()) testsupport::WriteFileBytes(file, s.Earlier);
            ExpectRefusal([&] { s.Save(*Grid, file); }, file, l.Code);
            if (s.Earlier.empty()) EXPECT_FALSE(std::filesystem::exists(file));
            else EXPECT_TRUE(testsupport::ReadFileBytes(file) == s.Earlier);
        }
        Grid->SetCells(1, 2, "b");
        std::filesystem::remove(file);
        if (!s.Earlier.empty()) testsupport::WriteFileBytes(file, s.Earlier);
        s.Save(*Grid, file);
        const std::string text = rtl::Win1250ToUtf8(testsupport::ReadFileBytes(file));
        EXPECT_NE(text.find("őrség"), std::string::npos) << text;
        EXPECT_NE(text.find("°C"), std::string::npos) << text;
    }
    // The CSV save reads back in the grid and in python's csv as the grid holds it.
    const std::string file = Dir.File("out.csv");
    Grid->SetDelimiter(",");
    Grid->SaveToCSV(file, false);
    EXPECT_EQ(gridtest::PythonCsv(file, "cp1250"),
              gridtest::HexRows({{"név", "őrség", "1"}, {"Ködmön", "°C", "2"}, {"a", "b", "3"}}));
}

// Without Unicode the HTML page is 7-bit ASCII and every other letter a character reference
// ("&#337;" for ő), so that a browser and python's html.parser read exactly the texts the page
// written in UTF-8 holds (every such letter, ő included, used to become "?").
TEST_F(CodePageLettersTest, AnHtmlPageWithoutUnicodeWritesOtherLettersAsCharacterReferences)
{
    Grid->SetCells(1, 2, "Ж 🌾 a&b");
    const std::string ascii = Dir.File("ascii.html"), unicode = Dir.File("unicode.html");
    Grid->SaveToHTML(ascii, false, false);
    Grid->SaveToHTML(unicode, false, true);
    const std::string bytes = testsupport::ReadFileBytes(ascii);
    for (unsigned char c : bytes) ASSERT_LT(c, 0x80) << bytes;
    EXPECT_NE(bytes.find("&#337;"), std::string::npos) << bytes;
    const std::string rows = gridtest::PythonHtmlRows(ascii, "ascii");
    EXPECT_EQ(rows, gridtest::PythonHtmlRows(unicode, "utf-8-sig"));
    EXPECT_NE(rows.find(Hex("Ж 🌾 a&b")), std::string::npos) << rows;
}

// A cell holding a character XML cannot carry (a control character, U+FFFE) refuses SaveToXML,
// naming the cell and the character as the code-page check names a letter (a character that
// shows nothing of itself by its code alone), and no file is made (it used to be written as
// U+FFFD without a word); TAB, LF and CR go and read back.
TEST_F(CodePageLettersTest, AnXmlSaveRefusesAControlCharacterNamingItsCell)
{
    const std::string file = Dir.File("out.xml");
    for (const auto& [text, code] : {std::pair{"a\x01", "holds U+0001,"}, std::pair{"\x1B[0m", "holds U+001B,"},
                                     std::pair{"b\xEF\xBF\xBE", "holds '\xEF\xBF\xBE' (U+FFFE),"}}) {
        SCOPED_TRACE(code);
        Grid->SetCells(1, 2, text);
        ExpectRefusal([&] { Grid->SaveToXML(file, "items", "item", nullptr, false); }, file, code);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    Grid->SetCells(1, 2, "tab\there\r\nline");
    Grid->SaveToXML(file, "items", "item", nullptr, false);
    EXPECT_NE(gridtest::PythonXmlRecords(file).find(Hex("tab\there\r\nline")), std::string::npos);
    Grid->Clear();
    Grid->LoadFromXML(file);
    EXPECT_EQ(Grid->Cells(1, 2), "tab\there\r\nline");
}
