// Batch tools driven through tolvek-drive over a table with blank lines after its last row, and with one between its rows: the first is read as the table without them, the second refused naming the file and line before the first file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::SoilRow;
using batchfixtures::TCellNaming;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::FilesBelow;
using e2e::SoilGrid;
using e2e::TDriveResult;
using e2e::WeatherGrid;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

const fs::path DriveE = fs::path("drives") / "e";

struct TTool {
    const char* Button;
    std::function<void(const fs::path& dir)> WriteInputs;  // every input, CR LF lines
    fs::path Varied;                                       // the table given blank lines
    int BlankLine;                                         // where a blank line inside it goes
    fs::path Output;                                       // a file the tool writes
};

// The CARPATCLIM and FORESEE day tables of the weather tools: three header lines, two days.
Lines DayTable(int cell)
{
    return {"ID;LAT;LONG;ELEV", std::to_string(cell) + ";47.5;19.0;120", "DATE;SRAD;TMAX;TMIN;PREC",
            "2000.01.01;66;10;2;0", "2000.01.02;66;12;3;1.5"};
}

// A crop-model weather file: four header lines and two blank ones by its layout, then days.
Lines CropWeatherFile(int cell)
{
    return {std::to_string(cell), "46,25", "19.0", "120", "", "", "2015.03.01\t1\t2\t3\t1.5", "2016.12.31\t1\t2\t3\t4"};
}

const std::vector<TTool>& Tools()
{
    static const std::vector<TTool> tools = {
        {"Button40",
         [](const fs::path& dir) {
             weatherfixtures::ForEveryCell(dir / WeatherGrid / "CARPATCLIM", TCellNaming::Plain, ".csv", DayTable);
         },
         WeatherGrid / "CARPATCLIM" / "1.csv", 5, WeatherGrid / "averages.csv"},
        {"Button47",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", {"header", SoilRow(1), SoilRow(2)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv"},
        {"Button32",
         [](const fs::path& dir) {
             weatherfixtures::ForEveryCell(dir / WeatherGrid / "FORESEE", TCellNaming::Plain, ".csv", DayTable);
         },
         WeatherGrid / "FORESEE" / "1104.csv", 5, DriveE / "4Mdata" / "weather" / "1.wth"},
        {"Button33",
         [](const fs::path& dir) {
             weatherfixtures::ForEveryCell(dir / SoilGrid / "TolvekWTH", TCellNaming::Plain, ".wth", CropWeatherFile);
         },
         SoilGrid / "TolvekWTH" / "1104.wth", 8, WeatherGrid / "CARPATCLIM" / "1.csv"},
        {"Button87",
         [](const fs::path& dir) {
             weatherfixtures::ForEveryCell(
                 dir / "drives" / "c" / weatherfixtures::ObservedForesee(), TCellNaming::Padded4, ".wth",
                 [](int cell) { return weatherfixtures::ModelWeatherFile(cell, weatherfixtures::WthdataDays); });
         },
         fs::path("drives") / "c" / weatherfixtures::ObservedForesee() / "1104.wth", 6,
         fs::path("drives") / "c" / weatherfixtures::ObservedForesee() / "0001_foresee.wth"},
        {"Button83", weatherfixtures::WriteJoinInputs, WeatherGrid / "CARPATCLIM" / "1104.wth", 7,
         WeatherGrid / "CARPATCLIM" / "wth" / "0001.wth"},
        {"Button75",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv",
                        {"header", SoilRow(1), SoilRow(2, {{21, "-"}}), SoilRow(3)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "Tolvek_DB_SOIL_TABLE_corrected.csv"},
        {"Button54",
         [](const fs::path& dir) {
             e2e::CopyFixture("field_agr/forman.csv", dir / DriveE / "4Mvizgyujto" / "forman.csv");
         },
         DriveE / "4Mvizgyujto" / "forman.csv", 4, DriveE / "4Mvizgyujto" / "agromanagement" / "F01.agr"},
        // Tools that refused a blank last line, or read it as a row of their own kind.
        {"Button78",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), SoilRow(2, {{21, "0"}})});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "Tolvek_DB_SOIL_ERROR_LOG.csv"},
        {"Button25",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "100m_SOIL_GRID.csv",
                        {"ID100m;ID1km;ID10km;old", "1;1;1;1;x", "2;1;1;1;y", "3;2;1;1;z"});
         },
         SoilGrid / "100m_SOIL_GRID.csv", 3, SoilGrid / "KEY_Cell_IDs.csv"},
        {"Button68",
         [](const fs::path& dir) {
             for (const char* name : {"SAND", "LOAMY SAND", "SANDY LOAM", "LOAM", "SILT LOAM", "SANDY CLAY LOAM",
                                      "CLAY LOAM", "SILTY CLAY LOAM", "SANDY CLAY", "SILTY CLAY", "CLAY"})
                 WriteTable(dir / SoilGrid / "USDA" / (std::string(name) + ".csv"), {"11;1.5", "12;2.5", "13;4"});
         },
         SoilGrid / "USDA" / "CLAY.csv", 2, SoilGrid / "USDA" / "groupIDs.csv"},
    };
    return tools;
}

struct TRun {
    TDriveResult Result;
    std::map<std::string, std::string> Before;  // the output's folder before the run
    std::map<std::string, std::string> After;   // and after it
};

// Runs the tool with `varied` as the bytes of its varied table, an earlier run's
// output in place.
TRun RunWith(const TTool& tool, const std::string& varied)
{
    TempDir dir;
    tool.WriteInputs(dir.Path());
    testsupport::WriteFileBytes(dir.Path() / tool.Varied, varied);
    testsupport::WriteFileBytes(dir.Path() / tool.Output, "an earlier run's file\r\n");
    const fs::path folder = dir.Path() / tool.Output.parent_path();
    TRun run;
    run.Before = FilesBelow(folder, dir.Path() / tool.Varied);
    run.Result = Drive(dir.Path(), {"click", tool.Button, "get", "Label2.Caption"});
    run.After = FilesBelow(folder, dir.Path() / tool.Varied);
    return run;
}

// The varied table as its inputs write it, without blank lines at its end.
std::string SoundTable(const TTool& tool)
{
    TempDir dir;
    tool.WriteInputs(dir.Path());
    std::string bytes = ReadFileBytes(dir.Path() / tool.Varied);
    while (bytes.size() >= 4 && bytes.compare(bytes.size() - 4, 4, "\r\n\r\n") == 0) bytes.resize(bytes.size() - 2);
    return bytes;
}

// The table with a blank line put in as line `line`.
std::string WithBlankLine(const std::string& table, int line)
{
    std::size_t at = 0;
    for (int k = 1; k < line; ++k) at = table.find("\r\n", at) + 2;
    return table.substr(0, at) + "\r\n" + table.substr(at);
}

class BlankLinesEndToEnd : public ::testing::TestWithParam<TTool> {};

// Blank lines after the last row are not rows: the tool writes the same files and
// says the same as without them, where tools read them as rows of zeros, copied them
// through or refused the file.
TEST_P(BlankLinesEndToEnd, BlankLinesAfterTheLastRowReadAsTheTableWithoutThem)
{
    const TTool& tool = GetParam();
    const std::string sound = SoundTable(tool);
    const TRun expected = RunWith(tool, sound);
    ASSERT_EQ(expected.Result.Status, 0) << expected.Result.Err;
    ASSERT_FALSE(expected.After == expected.Before);
    for (const std::string& ending : {std::string("\r\n"), std::string("\r\n\r\n"), std::string("  \r\n\t\r\n")}) {
        SCOPED_TRACE(std::string(tool.Button) + " with " + std::to_string(ending.size()) + " bytes of blank lines");
        const TRun run = RunWith(tool, sound + ending);
        EXPECT_EQ(run.Result.Status, 0) << run.Result.Err;
        EXPECT_EQ(run.Result.Out, expected.Result.Out);
        EXPECT_TRUE(run.After == expected.After) << run.After.size() << " files against " << expected.After.size();
    }
}

// A blank line between rows is refused naming the file and the line, before the first
// file is written: every file of the earlier run stays byte for byte, and none is added.
TEST_P(BlankLinesEndToEnd, ABlankLineBetweenRowsIsRefusedNamingTheLineBeforeTheFirstFile)
{
    const TTool& tool = GetParam();
    const TRun run = RunWith(tool, WithBlankLine(SoundTable(tool), tool.BlankLine));
    EXPECT_EQ(run.Result.Status, 1) << run.Result.Err;
    const std::string named = (tool.Varied.parent_path().filename() / tool.Varied.filename()).generic_string() +
                              "\" line " + std::to_string(tool.BlankLine) + " is blank";
    EXPECT_NE(run.Result.Err.find(named), std::string::npos) << named << ": " << run.Result.Err;
    for (const std::string& out : run.Result.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
    EXPECT_TRUE(run.After == run.Before) << run.After.size() << " files against " << run.Before.size();
}

INSTANTIATE_TEST_SUITE_P(SharedReaders, BlankLinesEndToEnd, ::testing::ValuesIn(Tools()),
                         [](const ::testing::TestParamInfo<TTool>& info) { return std::string(info.param.Button); });

}  // namespace
