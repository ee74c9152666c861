// The soil cases of the end-to-end test of empty number fields.
#include <string>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"

namespace emptyfields {

namespace {

using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using e2e::SoilGrid;
using Lines = std::vector<std::string>;

}  // namespace

std::vector<TEmptyFieldCase> SoilToolCases()
{
    return {
        // "adjust DWC": the sand of layer 2 of a layer whose water is adjusted, in
        // a row without blanks and in one with them (two readers of the row).
        {"Button47",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv",
                        {"header", SoilRow(1), SoilRow(2, {{17, ""}}), SoilRow(3)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, 17, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv"},
        {"Button47",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv",
                        {"header", SoilRow(1), SoilRow(2, {{2, " 150"}, {39, "  "}})});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, 39, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv"},
        // "Button37": the new depth written fixed 5/0.
        {"Button37",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "DATA" / "termoreteg_uj.txt", {"h", "x;20;x;x;35,6", "x;21;x;x;"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(20), SoilRow(21)});
         },
         SoilGrid / "DATA" / "termoreteg_uj.txt", 3, 5, SoilGrid / "Tolvek_DB_SOIL_TABLE_fixed.csv"},
    };
}

}  // namespace emptyfields
