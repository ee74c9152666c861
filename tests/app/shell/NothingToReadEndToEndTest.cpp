// Batch tools driven through tolvek-drive over inputs that hold nothing to read: a cell file of a header alone, a folder without a single input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::TableBytes;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

// A per-cell row of the 100 m soil grid with elevation `elevation` (column 7) and
// land use `landUse` (column 9).
std::string CellRow(int id, int elevation, int landUse)
{
    return std::to_string(id) + ";1;1;1;1;1;" + std::to_string(elevation) + ";1;" + std::to_string(landUse);
}

// The same row with the 47 columns the representative search reads.
std::string SearchRow(int id)
{
    std::string row = CellRow(id, 250, 2);
    for (int column = 10; column <= 47; ++column) row += ";1";
    return row;
}

const fs::path AnnualOutput =
    fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" / "output";
const fs::path Sensitivity = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity";
const char* const Variants[] = {"CChu", "CCeu", "FShu", "FSeu"};

// A batch tool that reads a file per cell and passes over a cell without one.
struct TCellFileTool {
    const char* Button;
    Lines Steps;        // set before the click
    fs::path Output;    // the table it writes
    fs::path Folder;    // where it looks for its cell files
    const char* First;  // the first and the last name it looks for there
    const char* Last;
    // Puts the files of the first and the last cell in place.
    std::function<void(const fs::path& root)> PutFirstAndLast;
    const char* Complete;  // the end text when it found those two
    // Checks the lines it wrote from them.
    std::function<void(const Lines& written)> CheckWritten;
};

// Every batch tool that reads a file per cell and passes over a cell without
// one: the 1 km representative search, GET ELEVATION, GET LANDUSE, "process"
// and "Button85".
std::vector<TCellFileTool> CellFileTools()
{
    const std::string header = "ID;a;b;c;d;e;ELEV;f;LU";
    const fs::path run = AnnualOutput / "grid" / "10km" / "r";
    const Lines balance = {"h", "2000 0 0 0 0 100 200 300", "2001 10 20 30 40 110 220 330"};
    const std::string balanceRow = "1.000000;2.000000;3.000000;4.000000;1.000000;2.000000;0.000000";
    return {
        {"Button21",
         {},
         SoilGrid / "100m_IDs_in_1km_CELLs.csv",
         SoilGrid / "byFILEs_1km",
         "1.csv",
         "199255.csv",
         [=](const fs::path& root) {
             WriteTable(root / SoilGrid / "byFILEs_1km" / "1.csv", {header, SearchRow(11)});
             WriteTable(root / SoilGrid / "byFILEs_1km" / "199255.csv", {header, SearchRow(22)});
         },
         "COMPLETE - 2 of 199255 cells",
         [](const Lines& written) {
             EXPECT_EQ(written, (Lines{"ID1km;ID100m", "1;11", "199255;22"}));
         }},
        {"Button22",
         {},
         SoilGrid / "1km_CELLs_elevation.csv",
         SoilGrid / "byFILEs_1km",
         "1.csv",
         "199255.csv",
         [=](const fs::path& root) {
             WriteTable(root / SoilGrid / "byFILEs_1km" / "1.csv", {header, CellRow(11, 250, 2)});
             WriteTable(root / SoilGrid / "byFILEs_1km" / "199255.csv", {header, CellRow(22, 300, 2)});
         },
         "COMPLETE - 2 of 199255 cells",
         [](const Lines& written) {
             EXPECT_EQ(written, (Lines{"ID1km;elevation", "1;250", "199255;300"}));
         }},
        {"Button24",
         {},
         SoilGrid / "10km_CELLs_landuse.csv",
         SoilGrid / "byFILEs_10km",
         "1.csv",
         "1104.csv",
         [=](const fs::path& root) {
             WriteTable(root / SoilGrid / "byFILEs_10km" / "1.csv", {header, CellRow(11, 250, 2)});
             WriteTable(root / SoilGrid / "byFILEs_10km" / "1104.csv", {header, CellRow(22, 250, 3)});
         },
         "COMPLETE - 2 of 1104 cells",
         [](const Lines& written) {
             EXPECT_EQ(written, (Lines{"ID10km;landuse", "1;2", "1104;3"}));
         }},
        {"Button82",
         {"set", "Edit34.Text=r"},
         AnnualOutput / "r_tsoc.csv",
         run,
         "0001.annout.txt",
         "1104.annout.txt",
         [=](const fs::path& root) {
             WriteTable(root / run / "0001.annout.txt", balance);
             WriteTable(root / run / "1104.annout.txt", balance);
         },
         "COMPLETE - 2 of 1104 cells",
         [=](const Lines& written) {
             ASSERT_EQ(written.size(), 1105u);
             EXPECT_EQ(written[1], "1;" + balanceRow);
             EXPECT_EQ(written[2], "2;0.000000;0.000000;0.000000;0.000000;0.000000;0.000000;0.000000");
             EXPECT_EQ(written[1104], "1104;" + balanceRow);
         }},
        {"Button85",
         {},
         Sensitivity / "DIFS.txt",
         Sensitivity / "RESULTS",
         "CChu/0001.annout.txt",
         "FSeu/1104.annout.txt",
         [=](const fs::path& root) {
             for (const char* variant : Variants)
                 for (const char* cell : {"0001", "1104"})
                     WriteTable(root / Sensitivity / "RESULTS" / variant / (std::string(cell) + ".annout.txt"),
                                {"h", "1961 4"});
         },
         "COMPLETE - 2 of 1104 cells",
         [](const Lines& written) {
             ASSERT_EQ(written.size(), 55200u);
             EXPECT_EQ(written[0], "1;1;4.000000;4.000000;4.000000;4.000000;0;0;0;0");
             EXPECT_EQ(written[50], "2;1;0.000000;0.000000;0.000000;0.000000;0;0;0;0");
             EXPECT_EQ(written[55150], "1104;1;4.000000;4.000000;4.000000;4.000000;0;0;0;0");
         }},
    };
}

// A tool that found not one of its cell files used to replace its earlier table
// with a header alone or rows of zeros and say COMPLETE ("process" with a
// mistyped run name wrote 1104 rows of zeros). It now refuses, naming the folder
// and the first and last names it looked for, and the earlier table stays,
// whether the folder is empty or not there at all.
TEST(NothingToReadEndToEnd, AToolThatFindsNoneOfItsCellFilesRefusesAndKeepsItsEarlierTable)
{
    for (const TCellFileTool& tool : CellFileTools()) {
        for (const bool folderThere : {true, false}) {
            SCOPED_TRACE(std::string(tool.Button) + (folderThere ? " over an empty folder" : " without its folder"));
            TempDir dir;
            if (folderThere) fs::create_directories(dir.Path() / tool.Folder);
            const std::string earlier = TableBytes({"an earlier run's table"});
            testsupport::WriteFileBytes(dir.Path() / tool.Output, earlier);
            Lines steps = tool.Steps;
            for (const char* step : {"click", tool.Button, "get", "Label2.Caption"}) steps.emplace_back(step);
            const TDriveResult r = Drive(dir.Path(), steps);
            EXPECT_EQ(r.Status, 1) << r.Err;
            EXPECT_EQ(r.Err.rfind("error: no input: none of the files \"" + std::string(tool.First) + "\" to \"" +
                                      tool.Last + "\"",
                                  0),
                      0u)
                << r.Err;
            EXPECT_NE(r.Err.find("in the folder \"" + tool.Folder.generic_string() + "/\""), std::string::npos)
                << r.Err;
            EXPECT_TRUE(r.Out.empty());
            EXPECT_EQ(ReadFileBytes(dir.Path() / tool.Output), earlier);
        }
    }
}

// One that finds some of them writes what it found and says how many cells of
// how many it wrote, where "COMPLETE" alone hid that most were missing.
TEST(NothingToReadEndToEnd, AToolThatFindsSomeOfItsCellFilesSaysHowManyCellsItWrote)
{
    for (const TCellFileTool& tool : CellFileTools()) {
        SCOPED_TRACE(tool.Button);
        TempDir dir;
        tool.PutFirstAndLast(dir.Path());
        Lines steps = tool.Steps;
        for (const char* step : {"click", tool.Button, "get", "Label2.Caption"}) steps.emplace_back(step);
        const TDriveResult r = Drive(dir.Path(), steps);
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, Lines{tool.Complete});
        tool.CheckWritten(batchfixtures::ReadTable(dir.Path() / tool.Output));
    }
}

// "CREATE KEYS" has one input, the 100 m grid: without it, it used to write its
// key table as a header alone and say COMPLETE. It now refuses naming the grid
// and its folder, and the earlier keys stay.
TEST(NothingToReadEndToEnd, CreateKeysWithoutItsGridRefusesAndKeepsTheEarlierKeys)
{
    TempDir dir;
    fs::create_directories(dir.Path() / SoilGrid);
    const std::string earlier = TableBytes({"ID100m;ID1km;ID10km;ID10kmOLD(CC)", "1;2;3;4", "5;6;7;8", "9;9;9;9"});
    testsupport::WriteFileBytes(dir.Path() / SoilGrid / "KEY_Cell_IDs.csv", earlier);
    const TDriveResult r = Drive(dir.Path(), {"click", "Button25", "get", "Label2.Caption"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "error: no input: \"100m_SOIL_GRID.csv\" is not in the folder \"" + SoilGrid.generic_string() +
                         "/\"; nothing was written\n");
    EXPECT_TRUE(r.Out.empty());
    EXPECT_EQ(ReadFileBytes(dir.Path() / SoilGrid / "KEY_Cell_IDs.csv"), earlier);

    // A grid of its header alone has no cell to key either.
    const fs::path grid = dir.Path() / SoilGrid / "100m_SOIL_GRID.csv";
    testsupport::WriteFileBytes(grid, TableBytes({"ID100m;ID1km;ID10km;ID10kmOLD(CC);X"}));
    const TDriveResult headerAlone = Drive(dir.Path(), {"click", "Button25"});
    EXPECT_EQ(headerAlone.Status, 1);
    EXPECT_EQ(headerAlone.Err, "error: no input: \"" + (SoilGrid / "100m_SOIL_GRID.csv").generic_string() +
                                   "\" holds its header alone, no cell to key; nothing was written\n");
    EXPECT_EQ(ReadFileBytes(dir.Path() / SoilGrid / "KEY_Cell_IDs.csv"), earlier);
}

// A cell file of a header alone is a cell without 100 m rows (the cell files are
// made with their header for every cell). Its one empty row used to be read as a
// row of zeros: GET ELEVATION wrote the cell with an elevation of 0 and GET LANDUSE
// with class 1. Such a cell now gets no line, as a cell without a file, and the
// end text counts the one cell written.
TEST(NothingToReadEndToEnd, ACellFileOfAHeaderAloneGetsNoValue)
{
    struct TCase {
        const char* Button;
        fs::path Folder;
        fs::path Output;
        Lines Expected;
        const char* Complete;
    };
    const std::vector<TCase> cases = {
        {"Button22",
         SoilGrid / "byFILEs_1km",
         SoilGrid / "1km_CELLs_elevation.csv",
         {"ID1km;elevation", "2;101"},
         "COMPLETE - 1 of 199255 cells"},
        {"Button24",
         SoilGrid / "byFILEs_10km",
         SoilGrid / "10km_CELLs_landuse.csv",
         {"ID10km;landuse", "2;2"},
         "COMPLETE - 1 of 1104 cells"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        TempDir dir;
        const std::string header = "ID;a;b;c;d;e;ELEV;f;LU";
        WriteTable(dir.Path() / c.Folder / "1.csv", {header});
        WriteTable(dir.Path() / c.Folder / "2.csv",
                   {header, CellRow(7, 100, 2), CellRow(8, 101, 2), CellRow(9, 103, 3)});
        const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, Lines{c.Complete});
        EXPECT_EQ(ReadFileBytes(dir.Path() / c.Output), TableBytes(c.Expected));
    }
}

// Cell files that all hold a header alone give no cell to write: the tool
// refuses, saying what it found, rather than replace its earlier table with a
// header alone.
TEST(NothingToReadEndToEnd, CellFilesOfAHeaderAloneOnlyAreRefused)
{
    for (const auto& [button, folder, output] :
         {std::tuple{"Button22", SoilGrid / "byFILEs_1km", SoilGrid / "1km_CELLs_elevation.csv"},
          std::tuple{"Button24", SoilGrid / "byFILEs_10km", SoilGrid / "10km_CELLs_landuse.csv"}}) {
        SCOPED_TRACE(button);
        TempDir dir;
        WriteTable(dir.Path() / folder / "1.csv", {"ID;a;b;c;d;e;ELEV;f;LU"});
        WriteTable(dir.Path() / folder / "7.csv", {"ID;a;b;c;d;e;ELEV;f;LU"});
        const std::string earlier = TableBytes({"an earlier run's table"});
        testsupport::WriteFileBytes(dir.Path() / output, earlier);
        const TDriveResult r = Drive(dir.Path(), {"click", button});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err.rfind("error: no input: the 2 cell files found among the files \"1.csv\" to ", 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find("hold a header alone; nothing was written"), std::string::npos) << r.Err;
        EXPECT_EQ(ReadFileBytes(dir.Path() / output), earlier);
    }
}

// "extend foresee" finds its inputs by a search for "*.wth"; a search that finds
// none used to write nothing and end "COMPLETE". It now ends with an error naming
// the folder and the pattern, whether the folder holds other files only or is not
// there at all.
TEST(NothingToReadEndToEnd, ExtendForeseeWithoutASingleInputNamesTheFolderAndPattern)
{
    const fs::path observed = fs::path("drives") / "e" / weatherfixtures::ObservedForesee();
    for (const bool folderThere : {true, false}) {
        SCOPED_TRACE(folderThere ? "a folder without *.wth" : "no folder");
        TempDir dir;
        if (folderThere) {
            WriteTable(dir.Path() / observed / "notes.txt", {"not a weather file"});
            WriteTable(dir.Path() / observed / "0001.wth.bak", {"an old copy"});
            WriteTable(dir.Path() / observed / "extended" / "0001.wth", {"an earlier extended file"});
        }
        const TDriveResult r = Drive(dir.Path(), {"click", "Button81", "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 1) << r.Err;
        EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find("\"*.wth\""), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find(observed.generic_string()), std::string::npos) << r.Err;
        for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
        if (folderThere) {
            EXPECT_EQ(ReadFileBytes(dir.Path() / observed / "extended" / "0001.wth"),
                      TableBytes({"an earlier extended file"}));
            EXPECT_EQ(e2e::FileCount(dir.Path() / observed / "extended"), 1u);
        }
    }
}

}  // namespace
