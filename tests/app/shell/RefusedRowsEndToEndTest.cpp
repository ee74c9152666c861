// Tools driven through tolvek-drive over a table where a row's id (or the year or crop that chooses it) is empty, or where a selected id has no row: each is refused naming the place, where it passed the row over and said COMPLETE, and the earlier output stays.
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
using testsupport::TempDir;
namespace fs = std::filesystem;

const fs::path Statistics = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
const fs::path Provider = fs::path("drives") / "c" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";

// A row a tool used to pass over and still say COMPLETE.
struct TRefusedRowCase {
    const char* Button;
    std::function<void(const fs::path& dir)> WriteInputs;
    fs::path Table;     // the table holding the row
    int Line;           // its line (the header is line 1)
    fs::path Output;    // a file an earlier run wrote
    std::string Named;  // what the message names besides the place
};

std::vector<TRefusedRowCase> RefusedRowCases()
{
    const fs::path keys10km = SoilGrid / "Tolvek_DB_GRID_TABLE3_sorted.csv";
    const fs::path depths = SoilGrid / "DATA" / "termoreteg_uj.txt";
    const fs::path fertiliser = Statistics / "100m-es_racshoz_mutragya.txt";
    const fs::path providerFertiliser = Provider / "100m-es_racshoz_mutragya.txt";
    return {
        // The 10 km base dataset lost the cell of a key without an id.
        {"Button6",
         [=](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", SoilRow(11), SoilRow(12)});
             WriteTable(dir / keys10km, {"h", "7;11", "8;", "9;12"});
         },
         keys10km, 3, SoilGrid / "10km_base_dataset.csv", "100 m id"},
        {"Button80",
         [=](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", SoilRow(11), SoilRow(12)});
             WriteTable(dir / keys10km, {"h", "5;11", "6; ", "7;12"});
         },
         keys10km, 3, SoilGrid / "10kmSOC.csv", "100 m id"},
        // The topsoil depths left out a representative without an id, and a
        // depth row without one.
        {"Button38",
         [=](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", {"h", "1;20", "2;", "3;30"});
             WriteTable(dir / depths, {"h", "x;20;x;x;35,6", "x;30;x;x;12"});
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 3, SoilGrid / "DATA" / "termoreteg_select1104.csv", "100 m id"},
        {"Button38",
         [=](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", {"h", "1;20", "2;30"});
             WriteTable(dir / depths, {"h", "x;20;x;x;35,6", "x;;x;x;12", "x;30;x;x;12"});
         },
         depths, 3, SoilGrid / "DATA" / "termoreteg_select1104.csv", "100 m id"},
        // The crop fertilisation tables and the crop means passed over a row
        // without a year or a crop.
        {"Button71",
         [=](const fs::path& dir) {
             WriteTable(dir / fertiliser, {"h", "2016;42;repce;12.3", ";43;repce;80", "2016;44;repce;95"});
         },
         fertiliser, 3, fs::path("drives") / "e" / "4M100m" / "repce_fertilization_2016.csv", "field 1 (year)"},
        {"Button71",
         [=](const fs::path& dir) {
             WriteTable(dir / fertiliser, {"h", "2016;42;repce;12.3", "2016;43; ;80", "2016;44;repce;95"});
         },
         fertiliser, 3, fs::path("drives") / "e" / "4M100m" / "repce_fertilization_2016.csv", "field 3 (crop)"},
        {"Button56",
         [=](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "KEY_Cell_IDs.csv", {"h", "1;5;2;9"});
             WriteTable(dir / providerFertiliser, {"h", "a;1;buza;100", "a;1;;80"});
         },
         providerFertiliser, 3, Provider / "10km_racs_mutragya.csv", "field 3 (crop)"},
        // "Tolvek SOIL selected ID": a selected id the soil table lacks got no
        // file, and the earlier file of another id stayed for the model.
        {"Button69",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "first;12", "top;4711"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"ID;X;Y;LAT;LON;ELEV", "12;0;0;47;19;500", "4711;0;0;47;19;200"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(12)});
         },
         SoilGrid / "USDA" / "SOCgroupIDs.csv", 3, SoilGrid / "Tolvek" / "selected" / "first.soi", "id 4711"},
    };
}

class RefusedRowsEndToEnd : public ::testing::TestWithParam<TRefusedRowCase> {};

TEST_P(RefusedRowsEndToEnd, ARowWithoutItsIdIsRefusedNamingItAndTheEarlierOutputStays)
{
    const TRefusedRowCase& c = GetParam();
    TempDir dir;
    const e2e::TRefusedRun run = e2e::RunRefused(dir.Path(), c.Button, c.WriteInputs, c.Table, c.Output, {});
    e2e::ExpectRefusedKeepingOutput(run, c.Table, c.Line);
    EXPECT_NE(run.Result.Err.find(c.Named), std::string::npos) << run.Result.Err;
}

INSTANTIATE_TEST_SUITE_P(Tools, RefusedRowsEndToEnd, ::testing::ValuesIn(RefusedRowCases()),
                         [](const ::testing::TestParamInfo<TRefusedRowCase>& info) {
                             return std::string(info.param.Button) + "_" + std::to_string(info.index);
                         });

}  // namespace
