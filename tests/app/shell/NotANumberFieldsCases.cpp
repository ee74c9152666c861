// The cases of the end-to-end test of fields that are not numbers which only that rule reaches: fields a tool takes empty by its own rule (a missing value, no class, the amounts held) but no other text in.
#include <string>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"

namespace emptyfields {

namespace {

using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using e2e::Season;
using e2e::SoilGrid;

}  // namespace

std::vector<TEmptyFieldCase> NotANumberCases()
{
    return {
        // "soil table correct": a row holding "-" takes the previous row's value
        // for a field that reads as 0; a field of text was read as 0.
        {"Button75",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), SoilRow(2, {{3, "-"}})});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, 20, SoilGrid / "Tolvek_DB_SOIL_TABLE_corrected.csv"},
        // "adjust DWC": a water content that is not a number was kept as read,
        // and the soil database check took it for a missing one.
        {"Button47",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", {"header", SoilRow(1), SoilRow(2)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, 21, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv"},
        // "GET LANDUSE": an empty land-use code is no class; text was read as code 0.
        {"Button24",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "byFILEs_10km" / "1.csv",
                        {"ID;a;b;c;d;e;ELEV;f;LU", "11;1;1;1;1;1;250;1;2", "12;1;1;1;1;1;250;1;2"});
         },
         SoilGrid / "byFILEs_10km" / "1.csv", 3, 9, SoilGrid / "10km_CELLs_landuse.csv"},
        // "Create AGR": a winter crop splits its amount 25 % / 75 %; an empty one
        // keeps the amounts held, text was split as 0.
        {"Button63",
         [](const fs::path& dir) {
             for (const char* crop : e2e::SeasonCrops)
                 WriteTable(dir / Season / (std::string(crop) + "_fertilization_2016.csv"),
                            {"id100m;N", "4711;130", "4712;140"});
         },
         Season / "buza_fertilization_2016.csv", 3, 2, Season / "agromanagement" / "4711_buza.agr"},
    };
}

}  // namespace emptyfields
