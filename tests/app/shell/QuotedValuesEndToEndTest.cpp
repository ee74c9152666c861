// Refusals built from values of tables and fields, driven through tolvek-drive: each value shows by the one rule (cut with its length, hidden characters as their codes), each file named as the working folder has it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::TempDir;
namespace fs = std::filesystem;

// A value a file may hold: a terminal escape near its start, then a megabyte.
const std::string EscapeThenMegabyte = "5\x1B[2J" + std::string(1000000, 'x');
// Its first 64 characters, "…" and its length.
const std::string ShownEscape = "'5<U+001B>[2J" + std::string(59, 'x') + "… (1000005 characters)'";

// Grid table 3 of the run-control writers, 1104 cells; the row of cell 1 is `first`.
void WriteGridTable3(const fs::path& dir, const std::string& first)
{
    batchfixtures::Write1104RowTable(
        dir / SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", {"id10km;id100m;lat;long;elev;landuse;nuts3;Tavg;dTavg"},
        [&](int cell) { return cell == 1 ? first : std::to_string(cell) + ";26410;45.8;17.9;97;3;HU231;11.00;10.31"; });
}

std::string TenKmSoilRow(int cell, const std::string& idPart2 = "5")
{
    std::string row = std::to_string(cell) + ";" + idPart2 + ";7;46.1;18.3;200;HU231;1;150";
    for (int h = 1; h <= 4; ++h) row += ";1450;2.3;0.1;6.8;50;30;20;45.5;32.2;14.6";
    return row;
}

struct TCase {
    const char* Name;
    std::function<void(const fs::path& dir)> WriteInputs;
    Lines Steps;
    std::string Shown;  // how the refusal shows the value
};

// "4M" (a soil id part from the 10 km soil grid), "MuSo > 4M" (an old cell number,
// a file name part, from the key table) and "process" (the run name typed in
// Edit34) used to put the whole value, escape and all, into the message.
TEST(QuotedValuesEndToEnd, AValueFromATableOrFieldIsCutAndItsHiddenCharactersShownAsCodes)
{
    const std::vector<TCase> cases = {
        {"soil id part of 4M",
         [](const fs::path& dir) {
             Lines grid = {"c1;c2;c3"};
             for (int cell = 1; cell <= 1104; ++cell)
                 grid.push_back(TenKmSoilRow(cell, cell == 7 ? EscapeThenMegabyte : "5"));
             WriteTable(dir / SoilGrid / "10km_SOIL_GRID.csv", grid);
         },
         {"click", "Button27"},
         std::string("\"drives/e/Tolvek SOIL GRID/10km_SOIL_GRID.csv\" line 8: soil id part 2 ") + ShownEscape +
             " holds a control character"},
        {"old cell number of MuSo > 4M",
         [](const fs::path& dir) {
             weatherfixtures::WriteWthdataInputs(dir, '.');
             weatherfixtures::WriteCellTables(dir);
             const fs::path keys = dir / SoilGrid / "KEY_10kmID_OLD_NEW.csv";
             Lines lines = batchfixtures::ReadTable(keys);
             lines[8] = EscapeThenMegabyte + ";8";
             WriteTable(keys, lines);
         },
         {"click", "Button55"},
         std::string(ShownEscape) + " is not a file name (file \"drives/e/Tolvek SOIL GRID/KEY_10kmID_OLD_NEW.csv\", "
                                    "line 9): it holds a control character"},
        {"run name of process",
         [](const fs::path&) {},
         {"set", "Edit34.Text=run\x1B[2J" + std::string(100, 'r'), "click", "Button82"},
         "The run name 'run<U+001B>[2J" + std::string(57, 'r') +
             "… (107 characters)' (Edit34) must be a folder name in the output folder: it holds a control character"},
        // The shared integer reader of the grid tools: "COUNT landuse" over grid table 1.
        {"10 km cell of COUNT landuse",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", {"g", "1;x;" + EscapeThenMegabyte + ";a;b;c;2"});
         },
         {"click", "Button86"},
         ShownEscape + " is not a valid integer value (10 km cell, file \"drives/e/Tolvek SOIL GRID/"
                       "Tolvek_DB_GRID_TABLE1.csv\", line 2)"},
        // The run-control writers quote a row of grid table 3 too short for its site values.
        {"short row of grid table 3 for MAKE INI",
         [](const fs::path& dir) { WriteGridTable3(dir, "1;" + EscapeThenMegabyte); },
         {"click", "Button51"},
         "'1;5<U+001B>[2J" + std::string(57, 'x') + "… (1000007 characters)'"},
        {"short row of grid table 3 for MAKE selected INI",
         [](const fs::path& dir) {
             WriteGridTable3(dir, "1;" + EscapeThenMegabyte);
             WriteTable(dir / SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;X;CELL", "run5;x;1"});
         },
         {"click", "Button70"},
         "'1;5<U+001B>[2J" + std::string(57, 'x') + "… (1000007 characters)'"},
        // The number reader of the model weather files ("MuSo > 4M"): a fixed column holds
        // eight characters, an escape among them.
        {"Tmax of a model weather file",
         [](const fs::path& dir) {
             weatherfixtures::WriteWthdataInputs(dir, '.');
             weatherfixtures::WriteCellTables(dir);
             const fs::path wth = weatherfixtures::WthdataForesee(dir) / "1.wth";
             Lines lines = batchfixtures::ReadTable(wth);
             lines[4] = weatherfixtures::DayLine(
                 {"2016", "365", "5\x1B[2J1.5", "-1.5", "6.2", "0.25", "512.30", "123.4", "30000"});
             WriteTable(wth, lines);
         },
         {"click", "Button55"},
         "'5<U+001B>[2J1.5' is not a number (Tmax, file \"drives/e/WTHDATA/foresee/1.wth\", "
         "line 5)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        c.WriteInputs(dir.Path());
        const TDriveResult r = Drive(dir.Path(), c.Steps);
        EXPECT_EQ(r.Status, 1);
        EXPECT_NE(r.Err.find(c.Shown), std::string::npos) << r.Err.substr(0, 400);
        EXPECT_EQ(r.Err.find('\x1B'), std::string::npos);
        EXPECT_LT(r.Err.size(), 1000u) << r.Err.substr(0, 400);
    }
}

// "MAKE 10km GRID SOIs" read its parameter file by its absolute path, so its
// refusals named the file unlike every other tool's: they name it as it lies in
// the working folder.
TEST(QuotedValuesEndToEnd, TheParameterFileOfTheSoilFilesIsNamedAsInTheWorkingFolder)
{
    TempDir dir;
    const std::string whole = e2e::SoilParameterFileOf1104Cells();
    testsupport::WriteFileBytes(dir.Path() / "SOImaker_data.csv", whole.substr(0, whole.size() - 2));
    const TDriveResult r = Drive(dir.Path(), {"click", "Button36"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err.rfind("error: \"SOImaker_data.csv\" ends inside line ", 0), 0u) << r.Err;
    EXPECT_EQ(r.Err.find(dir.Path().string()), std::string::npos) << r.Err;
}

}  // namespace
