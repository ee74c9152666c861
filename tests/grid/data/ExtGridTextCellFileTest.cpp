// Tests of the string grid's text cell file and text cell stream.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridTypes.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Streams.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

using grid::TExtStringGrid;

// Reads a reference file byte for byte from the grid's text file folder under the test data
// directory, so a save is compared with fixed expected bytes.
std::string Expected(const std::string& name)
{
    return testsupport::ReadFileBytes(testsupport::TestDataDir() / "grid" / "textfiles" / name);
}

// A 5 × 10 grid (one fixed row and column) with widths 50 + column and a few texts,
// fixed cells included.
void FillSample(TExtStringGrid& g)
{
    // Widths run 50 to 54, so after a load column 3 must come back as 53.
    for (int c = 0; c < 5; ++c) g.SetColWidths(c, 50 + c);
    g.SetCells(0, 0, "hdr");
    g.SetCells(2, 0, "head");
    g.SetCells(1, 1, "a\r\nb");
    g.SetCells(2, 1, "x\ny");
    g.SetCells(3, 5, "mid");
    // Non-ASCII text checks that the code page save and load keep characters beyond ASCII.
    g.SetCells(4, 9, "ő°");
}

class TextCellFileTest : public gridtest::GridInAppTest {
protected:
    testsupport::TempDir Dir;
};

TEST_F(TextCellFileTest, WritesHeaderWidthsAndNonEmptyCellsOfTheSaveRangeWithEscapedLineBreaks)
{
    FillSample(*Grid);
    // With fixed cells left out of the save, the texts in row 0 and column 0 ("hdr", "head") must
    // not appear in the expected file.
    Grid->SetSaveFixedCells(false);
    Grid->SaveToFile(Dir.File("cells.txt"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("cells.txt")), Expected("cells_without_fixed.txt"));
}

TEST_F(TextCellFileTest, LoadingRestoresSizeWidthsAndTextsAddingTheUnsavedFixedCells)
{
    testsupport::WriteFileBytes(Dir.File("in.txt"), Expected("cells_without_fixed.txt"));
    TExtStringGrid g(nullptr);
    // The target starts at 2 × 3; the file's header alone must grow it to 5 × 10, with the fixed
    // cells that were not saved added back.
    g.SetColCount(2);
    g.SetRowCount(3);
    g.SetSaveFixedCells(false);
    g.SetMultilinecells(true);
    g.LoadFromFile(Dir.File("in.txt"));
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 10);
    EXPECT_EQ(g.ColWidths(3), 53);
    EXPECT_EQ(g.Cells(1, 1), "a\r\nb");
    EXPECT_EQ(g.Cells(2, 1), "x\ny");
    EXPECT_EQ(g.Cells(3, 5), "mid");
    EXPECT_EQ(g.Cells(4, 9), "ő°");

    // With multi-line cells off, the same file gives only the first line of the escaped break,
    // "a".
    g.SetMultilinecells(false);
    g.LoadFromFile(Dir.File("in.txt"));
    EXPECT_EQ(g.Cells(1, 1), "a");
}

// A lone LF written raw would end the file line and break the cell into a corrupt line.
TEST_F(TextCellFileTest, TextWithLoneLineFeedSurvivesARoundTrip)
{
    // A lone LF, not CR LF, is the case that a raw write would split into two file lines.
    Grid->SetCells(1, 2, "one\ntwo");
    Grid->SaveToFile(Dir.File("lf.txt"));
    TExtStringGrid g(nullptr);
    g.SetMultilinecells(true);
    g.LoadFromFile(Dir.File("lf.txt"));
    EXPECT_EQ(g.Cells(1, 2), "one\ntwo");
}

TEST_F(TextCellFileTest, UnicodeFileIsUtf16WithByteOrderMarkAndReadsBack)
{
    Grid->SetCells(1, 1, "ű€");
    Grid->SaveToFile(Dir.File("u.txt"), true);
    const std::string bytes = testsupport::ReadFileBytes(Dir.File("u.txt"));
    ASSERT_GE(bytes.size(), 4u);
    // After the UTF-16 byte order mark FF FE comes the first unit of the header, the default
    // grid's column count 5, as '5' and a zero high byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE"
                                              "5\0",
                                              4));
    TExtStringGrid g(nullptr);
    g.LoadFromFile(Dir.File("u.txt"));
    EXPECT_EQ(g.Cells(1, 1), "ű€");
}

TEST_F(TextCellFileTest, ProgressIsReportedOncePerChangedPercentage)
{
    Grid->SetRowCount(5);
    std::vector<int> seen;
    // With five rows the save reports 0, 25, 50, 75 and 100; a percentage that repeats must not be
    // reported twice.
    Grid->OnFileProgress = [&](grid::TSender, int p) { seen.push_back(p); };
    Grid->SaveToFile(Dir.File("p.txt"));
    EXPECT_EQ(seen, (std::vector<int>{0, 25, 50, 75, 100}));
}

// Bad files name the file (and the line and value where one is at fault) and leave the grid as it was.
TEST_F(TextCellFileTest, BadFilesFailWithTheirNameAndLeaveTheGridUnchanged)
{
    Grid->SetCells(1, 1, "keep");
    struct Case {
        const char* content;
        const char* messagePart;
    };
    const Case cases[] = {
        {"0,4\r\n1,1,x\r\n", "File contains no data or corrupt file "},
        {"3,3\r\n1,1,fine\r\n1,x,bad\r\n", "line 3"},
        {"3,3\r\ncw 1;40\r\n", "\"cw 1;40\""},
        {"three,3\r\n", "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string name = Dir.File("bad.txt");
        testsupport::WriteFileBytes(name, c.content);
        try {
            Grid->LoadFromFile(name);
            ADD_FAILURE() << "no error";
        } catch (const grid::VIdoZovuVozir& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        // The grid keeps its default 5 × 10 size and its "keep" text after every bad file, so a
        // failed load must change nothing.
        EXPECT_EQ(Grid->ColCount(), 5);
        EXPECT_EQ(Grid->RowCount(), 10);
        EXPECT_EQ(Grid->Cells(1, 1), "keep");
    }
    const std::string missing = Dir.File("missing.txt");
    try {
        Grid->LoadFromFile(missing);
        ADD_FAILURE() << "no error";
    } catch (const rtl::EFOpenError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
}

TEST_F(TextCellFileTest, CellLinesOutsideTheGridAreSkipped)
{
    // Header 3,3 makes a 3 × 3 grid; the width of column 7, cell (5, 1) and cell (1, 9) all lie
    // outside it and are skipped, and only (2, 2) lands.
    testsupport::WriteFileBytes(Dir.File("out.txt"), "3,3\r\ncw 7,99\r\n5,1,far\r\n1,9,low\r\n2,2,in\r\n");
    Grid->LoadFromFile(Dir.File("out.txt"));
    EXPECT_EQ(Grid->ColCount(), 3);
    EXPECT_EQ(Grid->Cells(2, 2), "in");
    EXPECT_EQ(Grid->GetGridCell(5, 1), "");
}

// ----- text cell stream

std::string StreamBytes(rtl::TMemoryStream& s)
{
    // Copies exactly Size() bytes from the stream's memory, whatever its current position.
    return std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<std::size_t>(s.Size()));
}

// Drops the first two bytes of the encoded text, so expected stream bytes carry no byte order
// mark.
std::string Utf16(const std::string& text) { return rtl::EncodeText(text, rtl::TTextEncoding::teUnicode).substr(2); }

TEST_F(TextCellFileTest, StreamHoldsUtf16LinesWithoutByteOrderMarkAndPositionsRelativeToTheSaveRange)
{
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    Grid->SetColWidths(0, 20);
    Grid->SetColWidths(1, 30);
    Grid->SetColWidths(2, 40);
    Grid->SetCells(0, 0, "fixed");
    Grid->SetCells(1, 1, "p");
    Grid->SetCells(2, 2, "a\r\nb");
    Grid->SetSaveFixedCells(false);
    rtl::TMemoryStream s;
    Grid->SaveToStream(s);
    // With fixed cells not saved the save range starts at (1, 1): its size is written as 2,2, cell
    // (1, 1) as 0,0 and (2, 2) as 1,1, while width lines cover all three columns; the CR LF in a
    // cell is written as an escaped pair, not raw.
    EXPECT_EQ(StreamBytes(s), Utf16("2,2\r\ncw 0,20\r\ncw 1,30\r\ncw 2,40\r\n0,0,p\r\n1,1,a\x10r\x10nb\r\n"));

    // Read back into a grid whose save range also starts at (1, 1), and one that starts at (0, 0).
    TExtStringGrid same(nullptr);
    same.SetSaveFixedCells(false);
    same.SetMultilinecells(true);
    // Each load reads from the current position, so the stream is rewound before it.
    s.SetPosition(0);
    same.LoadFromStream(s);
    EXPECT_EQ(same.ColCount(), 3);
    EXPECT_EQ(same.RowCount(), 3);
    EXPECT_EQ(same.ColWidths(2), 40);
    EXPECT_EQ(same.Cells(1, 1), "p");
    EXPECT_EQ(same.Cells(2, 2), "a\r\nb");

    TExtStringGrid whole(nullptr);
    s.SetPosition(0);
    whole.LoadFromStream(s);
    // This grid saves fixed cells, so its range starts at (0, 0): the 2,2 header gives two columns
    // and relative cell 0,0 lands in (0, 0).
    EXPECT_EQ(whole.ColCount(), 2);
    EXPECT_EQ(whole.Cells(0, 0), "p");
}

TEST_F(TextCellFileTest, StreamReadingStopsAtTheFirstLineThatIsNoCellAndLeavesTheStreamThere)
{
    rtl::TMemoryStream s;
    const std::string cells = Utf16("2,2\r\n1,0,x\r\n");
    const std::string rest = Utf16("trailer,1,2\r\n");
    s.WriteBuffer(cells.data(), static_cast<long long>(cells.size()));
    s.WriteBuffer(rest.data(), static_cast<long long>(rest.size()));
    // Bytes after the line that is no cell must stay unread, which the position check below
    // proves.
    s.WriteBuffer("\x01\x02", 2);
    s.SetPosition(0);
    Grid->LoadFromStream(s);
    EXPECT_EQ(Grid->Cells(1, 0), "x");
    // The stream is left just past the last cell line, at the start of the trailer line that ended
    // the reading.
    EXPECT_EQ(s.Position(), static_cast<long long>(cells.size()));
}

TEST_F(TextCellFileTest, StreamHeaderOrWidthThatIsNoIntegerFailsWithTheConversionErrorBeforeTheGridChanges)
{
    for (const char* text : {"two,2\r\n", "2,2\r\ncw 1,wide\r\n"}) {
        SCOPED_TRACE(text);
        rtl::TMemoryStream s;
        const std::string bytes = Utf16(text);
        s.WriteBuffer(bytes.data(), static_cast<long long>(bytes.size()));
        s.SetPosition(0);
        Grid->SetCells(1, 1, "keep");
        // Both the non-integer header and the non-integer width fail with the conversion error,
        // and the grid keeps its default five columns and its "keep" text.
        EXPECT_THROW(Grid->LoadFromStream(s), rtl::EConvertError);
        EXPECT_EQ(Grid->ColCount(), 5);
        EXPECT_EQ(Grid->Cells(1, 1), "keep");
    }
}

}  // namespace

namespace {

// A merged block's covered cells keep their own texts in the text cell file and the text cell
// stream, as in the binary file: loaded and split, each reads as it was. They used to be
// written with the block's text ("fig, fig, fig").
TEST_F(TextCellFileTest, CoveredCellsOfAMergedBlockKeepTheirOwnTexts)
{
    const std::vector<std::string> row = {"fig", "12", "F7"};
    const auto fill = [&](TExtStringGrid& g) {
        g.SetColCount(4);
        g.SetRowCount(3);
        for (int c = 0; c < 3; ++c) g.SetCells(c + 1, 1, row[static_cast<std::size_t>(c)]);
        // Merging the three filled cells into one block covers (2, 1) and (3, 1), whose own texts
        // differ from the block's.
        g.MergeCells(1, 1, 3, 1);
    };
    const auto readBack = [](TExtStringGrid& g) {
        // Splitting the block first shows each covered cell's own text instead of the block's
        // text.
        g.SplitCells(1, 1);
        return std::vector<std::string>{g.Cells(1, 1), g.Cells(2, 1), g.Cells(3, 1)};
    };
    const struct {
        const char* Name;
        std::function<void(TExtStringGrid&, TExtStringGrid&)> SaveAndLoad;
    } ways[] = {
        {"binary file",
         [&](TExtStringGrid& from, TExtStringGrid& to) {
             from.SaveToBinFile(Dir.File("cells.bin"));
             to.LoadFromBinFile(Dir.File("cells.bin"));
         }},
        {"text cell file",
         [&](TExtStringGrid& from, TExtStringGrid& to) {
             from.SaveToFile(Dir.File("cells.txt"));
             to.LoadFromFile(Dir.File("cells.txt"));
         }},
        {"text cell stream",
         [&](TExtStringGrid& from, TExtStringGrid& to) {
             rtl::TMemoryStream stream;
             from.SaveToStream(stream);
             stream.SetPosition(0);
             to.LoadFromStream(stream);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        TExtStringGrid from(nullptr);
        fill(from);
        TExtStringGrid to(nullptr);
        way.SaveAndLoad(from, to);
        EXPECT_EQ(readBack(to), row);
        // The source grid is read back too, so a save must not overwrite covered texts in the grid
        // it saves.
        EXPECT_EQ(readBack(from), row);
    }
}

}  // namespace

namespace {

// A symbolic link to nothing names its target as messages show any value from outside: a
// control character or a right-to-left override in the target is shown as its code. The
// target used to be quoted raw, so that a message could turn around or break its line.
TEST_F(TextCellFileTest, ADanglingLinksTargetIsShownWithItsHiddenCharactersAsTheirCodes)
{
    const std::string link = Dir.File("dangling.csv");
    // The target holds a BEL control character and the UTF-8 bytes of a right-to-left override;
    // MapPath gives the path that std::filesystem needs.
    std::filesystem::create_symlink(Dir.File("gone\x07\xE2\x80\xAE"
                                             "vsc.txt"),
                                    rtl::MapPath(link));
    for (const auto& load :
         std::vector<std::function<void()>>{[&] { Grid->LoadFromCSV(link); }, [&] { Grid->LoadFromFile(link); }}) {
        try {
            load();
            ADD_FAILURE() << "loaded";
        } catch (const rtl::Exception& e) {
            const std::string message = e.what();
            // Each hidden character must appear as its code point in <U+XXXX> form.
            EXPECT_NE(message.find("gone<U+0007><U+202E>vsc.txt"), std::string::npos) << message;
            // No raw BEL may reach the message, so it cannot sound or break the shown text.
            EXPECT_EQ(message.find('\x07'), std::string::npos) << message;
        }
    }
}

}  // namespace
