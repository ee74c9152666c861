// Every writer of a saturated conductivity driven through tolvek-drive over a heavy clay layer whose conductivity comes out below 0: each refuses it naming the file, line, cell, layer and inputs before its first file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/RefusalChecks.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using e2e::SoilGrid;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

// `row` with its fields (counted from 1) set as given.
std::string WithFields(const std::string& row, const std::vector<std::pair<int, std::string>>& values)
{
    std::vector<std::string> fields = e2e::SplitLines(row, ";");
    for (const auto& [field, value] : values) fields.at(static_cast<std::size_t>(field - 1)) = value;
    std::string out;
    for (std::size_t k = 0; k < fields.size(); ++k) out += (k > 0 ? ";" : "") + fields[k];
    return out;
}

struct TConductivityCase {
    const char* Button;
    std::function<void(const fs::path& dir)> WriteInputs;
    fs::path Table;
    int Line;
    std::string Names;  // the cell and layer as the message names them
    fs::path Output;
    Lines Steps = {};
};

// Sand 2 % and clay 70 %: 250 - 2.1 x 98 - 0.75 x 70 = -8.30 cm/day.
std::vector<TConductivityCase> Cases()
{
    return {
        // "MAKE 10km GRID SOIs": cell 2's second source layer, silt 28 and clay 70 leaving sand 2.
        {"Button36",
         [](const fs::path& dir) {
             Lines lines = e2e::SplitLines(e2e::SoilParameterFileOf1104Cells(), "\r\n");
             lines.at(3) = WithFields(lines[3], {{34, "28"}, {38, "70"}});
             WriteTable(dir / "SOImaker_data.csv", lines);
         },
         "SOImaker_data.csv",
         4,
         "cell 2, source layer 2 (silt 28)",
         fs::path("input") / "soil" / "grid" / "10km" / "10km0001.soi",
         {"set", "pCB.ItemIndex=1", "set", "cCB.ItemIndex=1"}},
        // "4M" soil files of the 10 km grid: horizon 2 of the second row.
        {"Button27",
         [](const fs::path& dir) {
             const Lines fixture = e2e::SplitLines(ReadFileBytes(e2e::Fixture("crop_soil/10km_SOIL_GRID.csv")), "\r\n");
             Lines rows = {fixture[0]};
             for (int cell = 1; cell <= 1104; ++cell) {
                 const std::string& row = fixture[1 + static_cast<std::size_t>(cell) % 3];
                 rows.push_back(std::to_string(cell) + row.substr(row.find(';')));
             }
             rows[2] = WithFields(rows[2], {{24, "2"}, {26, "70"}});
             WriteTable(dir / SoilGrid / "10km_SOIL_GRID.csv", rows);
         },
         SoilGrid / "10km_SOIL_GRID.csv", 3, "horizon 2",
         fs::path("drives") / "e" / "4Mvizgyujto" / "soil" / "1_6_8.soi"},
        // "4M100m": horizon 2 of the second soil row, paired with its grid row.
        {"Button53",
         [](const fs::path& dir) {
             Lines soil = e2e::SplitLines(ReadFileBytes(e2e::Fixture("crop_soil/Tolvek_DB_SOIL_TABLE.csv")), "\r\n");
             soil.at(2) = WithFields(soil[2], {{17, "2"}, {19, "70"}});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", soil);
             e2e::CopyFixture("crop_soil/Tolvek_DB_GRID_TABLE1.csv", dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv");
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, "soil 102, horizon 2", e2e::Season / "soil" / "101.soi"},
        // Soil files of selected ids: source layer 2 of the second selected id.
        {"Button69",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "first;12", "top;4711"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"ID;X;Y;LAT;LON;ELEV", "12;0;0;47;19;500", "4711;0;0;47;19;200"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv",
                        {"header", SoilRow(12), SoilRow(4711, {{17, "2"}, {18, "28"}, {19, "70"}})});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, "id 4711, source layer 2",
         SoilGrid / "Tolvek" / "selected" / "first.soi"},
    };
}

class NegativeConductivityEndToEnd : public ::testing::TestWithParam<TConductivityCase> {};

// A heavy clay (2.1 x (100 - sand) + 0.75 x clay above 250) was written with a
// negative saturated conductivity and COMPLETE, and the model stopped on its
// first day. Each writer now refuses it before its first file, naming the
// table, line, cell and layer, the sand and clay and the value.
TEST_P(NegativeConductivityEndToEnd, AHeavyClayIsRefusedNamingTheLayerAndTheEarlierFileStays)
{
    const TConductivityCase& c = GetParam();
    TempDir dir;
    const e2e::TRefusedRun run = e2e::RunRefused(dir.Path(), c.Button, c.WriteInputs, c.Table, c.Output, c.Steps);
    e2e::ExpectRefusedKeepingOutput(run, c.Table, c.Line);
    const std::string& err = run.Result.Err;
    EXPECT_NE(err.find(c.Names), std::string::npos) << err;
    EXPECT_NE(err.find("sand 2 % and clay 70 % give a saturated conductivity of -8.30 cm/day"), std::string::npos)
        << err;
}

INSTANTIATE_TEST_SUITE_P(Writers, NegativeConductivityEndToEnd, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TConductivityCase>& info) {
                             return std::string(info.param.Button);
                         });

}  // namespace
