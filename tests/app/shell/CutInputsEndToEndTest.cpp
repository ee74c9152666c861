// Batch tools driven through tolvek-drive over an input that a copy cut inside its last line: each is refused naming the file and line before an earlier output is touched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::TableBytes;
using batchfixtures::TCellNaming;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::Season;
using e2e::SoilGrid;
using e2e::TDriveResult;
using e2e::TenKm;
using e2e::WeatherGrid;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

const fs::path Representative = SoilGrid / "USDA" / "3reps" / "77_calibSOIspinup.soi";

// Writes `lines` as a table whose last line stops `keep` characters in, with no
// line end: the table as a copy that stopped early leaves it.
void WriteCutTable(const fs::path& path, Lines lines, std::size_t keep)
{
    lines.back().resize(keep);
    std::string bytes = TableBytes(lines);
    bytes.resize(bytes.size() - 2);
    fs::create_directories(path.parent_path());
    testsupport::WriteFileBytes(path, bytes);
}

// "select similar 3": the representatives' key, the 1104 cells' 57-line files and
// the representative's 30 lines, the last of which holds 0.030 at characters 7-14.
Lines RepresentativeLines()
{
    Lines rep;
    for (int k = 1; k <= 30; ++k) rep.push_back("123456  0.030 REP-" + std::to_string(k));
    return rep;
}

void WriteSimilarSoilInputs(const fs::path& dir)
{
    Lines key;
    for (int cell = 1; cell <= 1104; ++cell) key.push_back(std::to_string(cell) + ";2;3;4;5;6;7;8;9;10;11;12;77");
    WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", key);
    batchfixtures::WritePerCellFiles(dir / TenKm, 1, 1104, TCellNaming::Padded4, "10km", ".soi", [](int cell) {
        Lines lines;
        for (int k = 1; k <= 57; ++k) lines.push_back("c" + std::to_string(cell) + " l" + std::to_string(k));
        lines[46] = "SOIL COMPOSITION AND CHARACTERISTIC VALUES (-9999: no measured data)";
        return lines;
    });
}

struct TCutCase {
    const char* Button;
    std::function<void(const fs::path& dir)> WriteInputs;  // the sound inputs and the one cut file
    fs::path Cut;                                          // the file cut inside its last line
    int Line;                                              // that line
    fs::path Output;                                       // a file an earlier run wrote
};

// One table over tools that read through each of the shared readers (the batch
// tables, the writers' tables, the per-cell files): an input whose last line lacks
// the line end the lines before it have used to give wrong model files with
// COMPLETE ("0.0" for "0.030", "2" for "20.00"); it ends the action with an error
// naming the file and line, and the earlier output stays byte for byte.
TEST(CutInputsEndToEnd, AnInputCutInsideItsLastLineIsRefusedBeforeTheFirstFile)
{
    const std::vector<TCutCase> cases = {
        {"Button77",
         [](const fs::path& dir) {
             WriteSimilarSoilInputs(dir);
             WriteCutTable(dir / Representative, RepresentativeLines(), 9);
         },
         Representative, 30, TenKm / "3type" / "10km0001.soi"},
        {"Button83",
         [](const fs::path& dir) {
             weatherfixtures::WriteJoinInputs(dir);
             Lines carpatclim = weatherfixtures::CarpatclimJoinFile(7);
             carpatclim.back() = "1964.03.02 62 -5.0 2.0 0.0 1.10 0.0 20.00";
             WriteCutTable(dir / WeatherGrid / "CARPATCLIM" / "7.wth", carpatclim, carpatclim.back().size() - 4);
         },
         WeatherGrid / "CARPATCLIM" / "7.wth", 8, WeatherGrid / "CARPATCLIM" / "wth" / "0001.wth"},
        {"Button47",
         [](const fs::path& dir) {
             WriteCutTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv",
                           {"header", batchfixtures::SoilRow(1), batchfixtures::SoilRow(2)},
                           batchfixtures::SoilRow(2).size() - 3);
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv"},
        {"Button62",
         [](const fs::path& dir) {
             for (const char* crop : e2e::SeasonCrops)
                 WriteTable(dir / Season / (std::string(crop) + "_fertilization_2016.csv"), {"id100m;N", "4711;130"});
             WriteCutTable(dir / Season / "kukorica_fertilization_2016.csv", {"id100m;N", "4711;130", "4712;130"}, 7);
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"id100m;id1km;id10km;lat;long;elev;landuse", "4711;471;415;46.1;18.3;110;1"});
         },
         Season / "kukorica_fertilization_2016.csv", 3, Season / "project" / "kukorica.pro"},
    };
    for (const TCutCase& c : cases) {
        SCOPED_TRACE(std::string(c.Button) + " with " + c.Cut.filename().string() + " cut");
        TempDir dir;
        const std::string earlier = "an earlier run's file\r\n";
        testsupport::WriteFileBytes(dir.Path() / c.Output, earlier);
        c.WriteInputs(dir.Path());
        const fs::path outputFolder = dir.Path() / c.Output.parent_path();
        const std::size_t filesBefore = e2e::FileCount(outputFolder);
        const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 1) << r.Err;
        const std::string named = (c.Cut.parent_path().filename() / c.Cut.filename()).generic_string();
        EXPECT_NE(r.Err.find(named + "\" ends inside line " + std::to_string(c.Line) + " ("), std::string::npos)
            << r.Err;
        EXPECT_NE(r.Err.find("the file looks cut short"), std::string::npos) << r.Err;
        for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(dir.Path() / c.Output), earlier);
        EXPECT_EQ(e2e::FileCount(outputFolder), filesBefore);
    }
}

}  // namespace
