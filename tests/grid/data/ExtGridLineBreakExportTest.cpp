// Tests that a line break of any kind in a cell (CR LF, a lone LF, a lone CR) lays out in the ASCII table as CR LF does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/rtl/StrUtils.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/support/TempDir.h"

namespace {

using grid::TExtStringGrid;
using gridtest::HexRows;
using gridtest::TRows;

// Each kind of break inside a cell, at its start and its end, in the first and the last
// column and row; one cell also holds a quote and one the delimiter.
struct TBreakCell {
    const char* Case;
    int Col;
    int Row;
    const char* Text;
};
const TBreakCell BreakCells[] = {
    {"CR LF at the start, first column, first row", 0, 0, "\r\na"},
    {"LF inside", 1, 0, "b\nc"},
    {"CR at the end, last column, first row", 2, 0, "d\r"},
    {"CR inside, first column", 0, 1, "e\rf"},
    {"LF at the start, with the delimiter", 1, 1, "\ng,g"},
    {"LF then CR: two breaks, last column", 2, 1, "h\n\ri"},
    {"CR at the start, first column", 0, 2, "\rj"},
    {"CR LF inside", 1, 2, "k\r\nl"},
    {"LF at the end, last column", 2, 2, "m\n"},
    {"CR LF at the end, first column, last row", 0, 3, "n\r\n"},
    {"CR LF after a quote", 1, 3, "o\"\r\np"},
    {"a lone CR alone, last column, last row", 2, 3, "\r"},
};
constexpr int Cols = 3;
constexpr int Rows = 4;

TRows CaseRows()
{
    TRows rows(Rows, std::vector<std::string>(Cols));
    for (const TBreakCell& c : BreakCells) rows[c.Row][c.Col] = c.Text;
    return rows;
}

class LineBreakExportTest : public gridtest::GridInAppTest {
protected:
    static void Fill(TExtStringGrid& g, const TRows& Cells)
    {
        g.SetFixedRows(0);
        g.SetFixedCols(0);
        g.SetColCount(static_cast<int>(Cells[0].size()));
        g.SetRowCount(static_cast<int>(Cells.size()));
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, Cells[r][c]);
    }
    static TRows GridRows(TExtStringGrid& g)
    {
        TRows rows;
        for (int r = 0; r < g.RowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < g.ColCount(); ++c) rows.back().push_back(g.Cells(c, r));
        }
        return rows;
    }
    // The grid's cells as a load of the fixed-width file at the given positions reads them.
    TRows LoadedAsFixed(const std::string& File, std::initializer_list<int> Positions)
    {
        TExtStringGrid loaded(nullptr);
        loaded.SetFixedRows(0);
        loaded.SetFixedCols(0);
        loaded.SetRowCount(1);
        grid::TIntList positions(-1, -1);
        for (int p : Positions) positions.Add(p);
        loaded.LoadFromFixed(File, positions, true, -1);
        return GridRows(loaded);
    }
    testsupport::TempDir Dir;
};

// Every break of a multi-line cell continues it on a line below at its column, a lone LF or
// CR as CR LF does; without Multilinecells the cell is cut before its first break. The file
// loads back as fixed-width fields at the columns' offsets: a line of the file per line of
// the cells, each in its column.
TEST_F(LineBreakExportTest, AsciiTableContinuesOrCutsACellAtEveryKindOfBreak)
{
    Fill(*Grid, CaseRows());
    Grid->SetMultilinecells(true);
    const std::string multi = Dir.File("multi.txt");
    Grid->SaveToASCII(multi);
    EXPECT_EQ(HexRows({{testsupport::ReadFileBytes(multi)}}), HexRows({{"  b   d \r\n"
                                                                        "a c   \r\n"
                                                                        "e     h \r\n"
                                                                        "f g,g \r\n"
                                                                        "      i\r\n"
                                                                        "  k   m \r\n"
                                                                        "j l   \r\n"
                                                                        "n o\"    \r\n"
                                                                        "  p   \r\n"}}));
    EXPECT_EQ(HexRows(LoadedAsFixed(multi, {1, 3, 7, 9})), HexRows({{"", "b", "d"},
                                                                    {"a", "c", ""},
                                                                    {"e", "", "h"},
                                                                    {"f", "g,g", ""},
                                                                    {"", "", "i"},
                                                                    {"", "k", "m"},
                                                                    {"j", "l", ""},
                                                                    {"n", "o\"", ""},
                                                                    {"", "p", ""}}));

    // The same layout as the cells with every break written as CR LF.
    TRows crlf = CaseRows();
    for (auto& row : crlf)
        for (auto& cell : row) {
            rtl::ReplaceAllInPlace(cell, "\r\n", "\n");
            rtl::ReplaceAllInPlace(cell, "\r", "\n");
            rtl::ReplaceAllInPlace(cell, "\n", "\r\n");
        }
    TExtStringGrid same(nullptr);
    Fill(same, crlf);
    same.SetMultilinecells(true);
    same.SaveToASCII(Dir.File("crlf.txt"));
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("crlf.txt")), testsupport::ReadFileBytes(multi));

    Grid->SetMultilinecells(false);
    const std::string first = Dir.File("first.txt");
    Grid->SaveToASCII(first);
    EXPECT_EQ(HexRows({{testsupport::ReadFileBytes(first)}}), HexRows({{"  b  d \r\n"
                                                                        "e    h \r\n"
                                                                        "  k  m \r\n"
                                                                        "n o\"   \r\n"}}));
    EXPECT_EQ(HexRows(LoadedAsFixed(first, {1, 3, 6, 8})),
              HexRows({{"", "b", "d"}, {"e", "", "h"}, {"", "k", "m"}, {"n", "o\"", ""}}));
}

}  // namespace
