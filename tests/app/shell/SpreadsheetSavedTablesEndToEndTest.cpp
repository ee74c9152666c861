// Tables as a spreadsheet saves them (rows padded with separators, empty trailing cells, CR LF or LF) through tolvek-drive: read as the tables they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;
namespace fs = std::filesystem;

// The lines of a CR LF text, each passed through `line`, joined by `end`.
template <typename Line>
std::string Resaved(const std::string& crlfText, const Line& line, const std::string& end)
{
    std::string out;
    for (const std::string& text : e2e::SplitLines(crlfText, "\r\n")) out += line(text) + end;
    return out;
}

std::size_t FieldCount(const std::string& line) { return std::count(line.begin(), line.end(), ';') + 1u; }

// "MERGE DATA" joins the whole rows of the first table of "FIXED\" with column 2 of
// the others. A spreadsheet's empty trailing cells of that first table became empty
// columns of the grid ("1;1.41;x;;;41;21"), and every later table's column moved
// right. The grid is now the one the table as first saved gives, byte for byte.
TEST(SpreadsheetSavedTablesEndToEnd, MergeDataTakesTheFirstTableUpToItsHeadersColumns)
{
    const fs::path fixtures = testsupport::TestDataDir() / "app" / "soiltools" / "grid";
    const std::string sound = ReadFileBytes(fixtures / "FIXED" / "a_bd.csv");
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    const std::vector<TCase> cases = {
        {"padded to a wider sheet, CR LF", Resaved(
                                               sound, [](const std::string& l) { return l + ";;"; }, "\r\n")},
        {"an empty last cell of each row, LF",
         Resaved(
             sound, [](const std::string& l) { return l.rfind("ID100m", 0) == 0 ? l : l + ";"; }, "\n")},
        {"blanks in the padding", Resaved(
                                      sound, [](const std::string& l) { return l + "; ;\t"; }, "\r\n")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        const fs::path grid = dir.Path() / SoilGrid;
        fs::create_directories(grid);
        fs::copy(fixtures, grid, fs::copy_options::recursive);
        WriteFileBytes(grid / "FIXED" / "a_bd.csv", c.Bytes);
        const TDriveResult r = Drive(dir.Path(), {"click", "Button10", "click", "Button15", "get", "Label2.Caption"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE"});
        EXPECT_EQ(ReadFileBytes(grid / "SOIL_GRID_100m.csv"), ReadFileBytes(fixtures / "SOIL_GRID_100m_expected.csv"));
    }
}

// "SOC" writes each uncertainty row whole with two carbon columns after it: the
// padding of a spreadsheet stays out of the row, and an empty cell of the table's
// own columns stays in it.
TEST(SpreadsheetSavedTablesEndToEnd, TheCarbonJoinTakesTheUncertaintyRowsUpToTheirHeadersColumns)
{
    const fs::path carbon = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "SPINUP_SOM";
    TempDir dir;
    WriteFileBytes(dir.Path() / carbon / "SOC_uncertainty.csv", "ID;CC index;x10_id;;;\r\n10;a;;;;\r\n11;b;7;;;\r\n");
    WriteFileBytes(dir.Path() / SoilGrid / "SOC_0-30cm.csv", "ID;SOC;;\r\n10;1,5;;\r\n11;2,5;;\r\n");
    const TDriveResult r = Drive(dir.Path(), {"click", "Button65", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE"});
    EXPECT_EQ(ReadFileBytes(dir.Path() / carbon / "SOC_0-30cm_uncertainty.csv"),
              "ID;CC index;x10_id;EOV_LAT;EOV_LONG;pred_std;MIN;MAX;RANGE;MEAN;STD;ID;SOC\r\n"
              "10;a;;10;1,5\r\n"
              "11;b;7;11;2,5\r\n");
}

const fs::path SoiFolder = fs::path("input") / "soil" / "grid" / "10km";

// A spreadsheet saves "SOImaker_data.csv" with every line padded to its widest row,
// the marker lines too ("HYDR_A;;;;…"). The boxes showed "A;;;;…" and the set typed as
// shown, "A", was refused: a set name ends at its first separator, where the boxes are
// filled and where the block is looked up, and the files are those of the file as
// first saved.
TEST(SpreadsheetSavedTablesEndToEnd, SetNamesOfMarkerLinesPaddedByASpreadsheetAreTheNamesAsShown)
{
    const std::string sound = e2e::SoilParameterFileOf1104Cells();
    std::size_t widest = 0;
    for (const std::string& line : e2e::SplitLines(sound, "\r\n")) widest = std::max(widest, FieldCount(line));
    for (const std::string end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end == "\n" ? "LF" : "CR LF");
        TempDir dir;
        WriteFileBytes(
            dir.Path() / "SOImaker_data.csv",
            Resaved(
                sound, [&](const std::string& l) { return l + std::string(widest - FieldCount(l), ';'); }, end));
        const TDriveResult r =
            Drive(dir.Path(), {"--decimal-separator", ".", "get", "pCB.Items.Count", "get", "pCB.Text", "get",
                               "pCB.Items[1]", "get", "cCB.Items[1]", "set", "pCB.Text=A", "set", "cCB.Text=alföld",
                               "click", "Button36", "get", "SB.Panels[0].Text"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, (std::vector<std::string>{"2", "AB", "A", "alföld",
                                                   "COMPLETE: 1104 files in input/soil/grid/10km/"}));
        for (int cell = 1; cell <= 4; ++cell) {
            char name[32], expected[64];
            std::snprintf(name, sizeof name, "10km%04d.soi", cell);
            std::snprintf(expected, sizeof expected, "soi10km/expected_dot_%04d.soi", cell);
            EXPECT_EQ(ReadFileBytes(dir.Path() / SoiFolder / name), ReadFileBytes(e2e::Fixture(expected))) << name;
        }
    }
}

}  // namespace
