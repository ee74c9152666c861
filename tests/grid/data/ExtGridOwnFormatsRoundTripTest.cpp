// Tests that what users put in cells comes back from every own format of the grid in both locales: binary cell file, XML, text cell file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/grid/foundation/ExtUtilTestLocale.h"
#include "tests/support/TempDir.h"

namespace {

using grid::TExtStringGrid;
using Table = std::vector<std::vector<std::string>>;

// What users type: decimals with either separator, texts that look like the other locale's
// numbers, line breaks of every kind, tabs, quotes, markup characters, an emoji, empty
// cells and a row of them, a merged block (row 6, columns 0-1) with a cell after it, and a
// row that starts empty, with a lone separator of each kind.
const Table kCells = {
    {"name", "value", "code", "note", "last"},
    {"1,5", "3.14", "0,5", "7,8", "12"},
    {"-12.5", "-12,5", "1,234.5", "1.234,5", "12,50"},
    {"a\rb", "a\nb", "a\r\nb", "t\ta\r\nb", "x\ty\r"},
    {"say \"hi\"", "<b>&amp;", "a & b < c", "\xF0\x9F\x98\x80 \xC5\x91", "'q'"},
    {"", "", "", "", ""},
    {"merged", "", "after", "", "last"},
    {"", "x", ",", "y", "."},
};

struct TLocale {
    const char* Name;
    char Decimal;
    char Thousand;
};
const TLocale kLocales[] = {{"'.' locale", '.', ','}, {"',' locale", ',', '.'}};

// The grid's shapes: all shown, or real column 2 hidden and saved with SaveHiddenCells.
enum class TShape { AllShown, HiddenColumn };
const TShape kShapes[] = {TShape::AllShown, TShape::HiddenColumn};

class OwnFormatsRoundTripTest : public gridtest::GridInAppTest {
protected:
    // Fills the grid with Cells in the shape; the file is written in the locale in force.
    void Fill(const Table& Cells, TShape Shape)
    {
        Grid = std::make_unique<TExtStringGrid>(nullptr);
        Grid->SetFixedCols(0);
        Grid->SetColCount(static_cast<int>(Cells[0].size()));
        Grid->SetRowCount(static_cast<int>(Cells.size()));
        for (int r = 0; r < Grid->RowCount(); ++r)
            for (int c = 0; c < Grid->ColCount(); ++c) Grid->SetCells(c, r, Cells[r][c]);
        Grid->MergeCells(0, 6, 2, 1);
        if (Shape == TShape::HiddenColumn) {
            Grid->HideColumn(2);
            Grid->SetSaveHiddenCells(true);
        }
    }

    // A grid as a program makes it to load a file into.
    static std::unique_ptr<TExtStringGrid> FreshGrid()
    {
        auto g = std::make_unique<TExtStringGrid>(nullptr);
        g->SetMultilinecells(true);
        return g;
    }

    // Every cell of the loaded grid against the expected table, and no column more.
    static void ExpectCells(TExtStringGrid& Loaded, const Table& Want)
    {
        ASSERT_EQ(Loaded.ColCount(), static_cast<int>(Want[0].size()));
        ASSERT_EQ(Loaded.RowCount(), static_cast<int>(Want.size()));
        for (int r = 0; r < Loaded.RowCount(); ++r)
            for (int c = 0; c < Loaded.ColCount(); ++c)
                EXPECT_EQ(Loaded.Cells(c, r), Want[r][c]) << "cell (" << c << ", " << r << ")";
    }

    // Runs Check for every locale and shape, named in the failure messages.
    static void ForEachLocaleAndShape(const std::function<void(const TLocale&, TShape)>& Check)
    {
        for (const TLocale& locale : kLocales)
            for (TShape shape : kShapes) {
                SCOPED_TRACE(std::string(locale.Name) +
                             (shape == TShape::HiddenColumn ? ", column 2 hidden" : ", all shown"));
                gridtest::LocaleScope scope(locale.Decimal, locale.Thousand, '/', ':', "M/d/yyyy");
                Check(locale, shape);
            }
    }

    testsupport::TempDir Dir;
};

// The binary file brings back every text as it was typed: a number with its thousand
// separators, a lone separator, a text that is a number only in the other locale.
TEST_F(OwnFormatsRoundTripTest, BinaryFileBringsBackEveryTextInItsOwnColumnInBothLocales)
{
    ForEachLocaleAndShape([&](const TLocale&, TShape Shape) {
        Fill(kCells, Shape);
        const std::string file = Dir.File("cells.bin");
        Grid->SaveToBinFile(file);
        Table want = kCells;
        // The merged block comes back: its covered cell shows the block's text.
        want[6][1] = "merged";
        auto fresh = FreshGrid();
        fresh->LoadFromBinFile(file);
        ExpectCells(*fresh, want);
        EXPECT_TRUE(fresh->IsMergedNonBaseCell(1, 6));
        // A grid of the saved size loads it the same way.
        auto sized = FreshGrid();
        sized->SetColCount(5);
        sized->SetRowCount(8);
        sized->LoadFromBinFile(file);
        ExpectCells(*sized, want);
    });
}

// The records of a saved XML file as python's xml module reads them: each written field as
// its element name and text.
gridtest::TRows XmlRecords(const Table& Cells, const std::vector<std::string>& Names, bool EmptyCells)
{
    gridtest::TRows rows;
    for (std::size_t r = 0; r < Cells.size(); ++r) {
        std::vector<std::string> fields;
        for (std::size_t c = 0; c < Cells[r].size(); ++c) {
            const bool covered = r == 6 && c == 1;
            if (covered || (Cells[r][c].empty() && !EmptyCells)) continue;
            fields.push_back(c < Names.size() ? Names[c] : "FIELD" + std::to_string(c));
            fields.push_back(Cells[r][c]);
        }
        rows.push_back(fields);
    }
    return rows;
}

// Fields named by number or by a list, empty cells written or left out: every cell comes back
// in its own column, its text exact (CR alone or before LF included), and a standard reader
// reads the same fields.
TEST_F(OwnFormatsRoundTripTest, XmlFileBringsBackEveryTextInItsOwnColumnAndField)
{
    const std::vector<std::vector<std::string>> namings = {{}, {"name", "value", "code", "note", "last"}, {"name"}};
    ForEachLocaleAndShape([&](const TLocale& Locale, TShape Shape) {
        for (const auto& names : namings)
            for (bool emptyCells : {true, false}) {
                SCOPED_TRACE(std::to_string(names.size()) + " field names, empty cells " +
                             (emptyCells ? "written" : "left out"));
                Fill(kCells, Shape);
                rtl::TStringList list;
                for (const auto& n : names) list.Add(n);
                const std::string file = Dir.File("cells.xml");
                Grid->SaveToXML(file, "list", "rec", names.empty() ? nullptr : &list, emptyCells);
                // The file does not depend on the locale: the standard reader reads it once.
                if (Locale.Decimal == '.') {
                    EXPECT_EQ(gridtest::PythonXmlRecords(file),
                              gridtest::HexRows(XmlRecords(kCells, names, emptyCells)));
                }
                auto fresh = FreshGrid();
                fresh->LoadFromXML(file);
                ExpectCells(*fresh, kCells);
            }
    });
}

// The text cell file in UTF-16 brings back every text; the 8-bit file refuses a character its
// code page lacks, naming the cell and the character, and writes nothing, and brings back
// every other text.
TEST_F(OwnFormatsRoundTripTest, TextCellFileBringsBackEveryTextAndItsCodePageFileRefusesWhatItCannotHold)
{
    // A merged block's covered cell keeps its own text, as the binary file keeps it (it used
    // to be written with the block's text).
    const Table& want = kCells;
    Table noEmoji = kCells;
    noEmoji[4][3] = "\xC5\x91 \xE2\x82\xAC \xC2\xB0";
    const Table& noEmojiWant = noEmoji;
    ForEachLocaleAndShape([&](const TLocale&, TShape Shape) {
        Fill(kCells, Shape);
        const std::string unicode = Dir.File("cells_u.txt");
        Grid->SaveToFile(unicode, true);
        auto fresh = FreshGrid();
        fresh->LoadFromFile(unicode);
        ExpectCells(*fresh, want);

        const std::string ansi = Dir.File("cells_a.txt");
        std::filesystem::remove(ansi);
        try {
            Grid->SaveToFile(ansi, false);
            ADD_FAILURE() << "an emoji was saved in the code page";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find("cell (3, 4) holds '\xF0\x9F\x98\x80' (U+1F600)"), std::string::npos)
                << e.Message();
            EXPECT_NE(e.Message().find(ansi), std::string::npos) << e.Message();
        }
        EXPECT_FALSE(std::filesystem::exists(ansi));

        Fill(noEmoji, Shape);
        Grid->SaveToFile(ansi, false);
        auto back = FreshGrid();
        back->LoadFromFile(ansi);
        ExpectCells(*back, noEmojiWant);
    });

    // Files written before the escape changed still load: CR as TAB and LF as BS when the
    // text held a CR, LF as BS alone otherwise.
    const std::string old = Dir.File("old.txt");
    testsupport::WriteFileBytes(old, "2,2\r\ncw 0,64\r\ncw 1,64\r\n0,0,a\x09\x08"
                                     "b\r\n"
                                     "1,0,one\x08two\r\n1,1,plain\ttab\r\n");
    auto g = FreshGrid();
    g->LoadFromFile(old);
    EXPECT_EQ(g->Cells(0, 0), "a\r\nb");
    EXPECT_EQ(g->Cells(1, 0), "one\ntwo");
    EXPECT_EQ(g->Cells(1, 1), "plain\ttab");
}

}  // namespace
