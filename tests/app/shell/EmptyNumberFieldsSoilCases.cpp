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

// A 100 m soil grid row of 50 columns: the id, then values.
std::string GridRow(int id)
{
    std::string row = std::to_string(id);
    for (int k = 2; k <= 50; ++k) row += ";" + std::to_string(k % 7 + 1) + ".5";
    return row;
}

// The rows of one cell file of the representative searches: the header and two grid rows.
Lines CellFile(int cell) { return {"ID100m;values", GridRow(2 * cell), GridRow(2 * cell + 1)}; }

// Clears field `field` (counted from 1) of `row`, leaving `blank` in its place.
std::string Cleared(const std::string& row, int field, const std::string& blank = "")
{
    std::size_t begin = 0;
    for (int k = 1; k < field; ++k) begin = row.find(';', begin) + 1;
    const std::size_t end = row.find(';', begin);
    return row.substr(0, begin) + blank + (end == std::string::npos ? "" : row.substr(end));
}

// The eleven class files "USDA perc ID" reads (no header), CLAY's second line given.
void WriteClassFiles(const fs::path& dir, const std::string& claySecondLine)
{
    for (const char* name : {"SAND", "LOAMY SAND", "SANDY LOAM", "LOAM", "SILT LOAM", "SANDY CLAY LOAM", "CLAY LOAM",
                             "SILTY CLAY LOAM", "SANDY CLAY", "SILTY CLAY", "CLAY"}) {
        const bool clay = std::string(name) == "CLAY";
        WriteTable(dir / SoilGrid / "USDA" / (std::string(name) + ".csv"),
                   {"11;1.5", clay ? claySecondLine : "12;2.5", "13;4"});
    }
}

// "USDA" and "USDA coarse": grid table 3 names the representatives 11 and 12;
// the soil row of 12 lacks its silt.
void WriteRepresentativeSoil(const fs::path& dir)
{
    WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", {"h", "1;11", "2;12"});
    WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(11), SoilRow(12, {{8, ""}})});
}

// "FIX MISSING DATA": the data table "DATA\T.csv" and the border-area table, value column 6.
void WriteFixMissingInputs(const fs::path& dir, const Lines& data, const Lines& border)
{
    WriteTable(dir / SoilGrid / "DATA" / "T.csv", data);
    WriteTable(dir / SoilGrid / "DATA" / "THS_FC_WP_hatarmenti.txt", border);
}

const Lines FixMissingSteps = {"set", "Edit2.Text=T.csv", "set", "Edit3.Text=6"};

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
        {"USDA", WriteRepresentativeSoil, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, 8, SoilGrid / "USDA.csv"},
        {"Button66", WriteRepresentativeSoil, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, 8,
         SoilGrid / "USDA_coarse.csv"},
        // "USDA groups": the clay of the first row, whose class the rows after it may take.
        {"Button67",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "SOC_0-30cm.csv", {"h", "1;2.5;x;x;40;40;", "2;3.1;x;x;40;40;20"});
         },
         SoilGrid / "SOC_0-30cm.csv", 2, 7, SoilGrid / "USDA" / "LOAM.csv"},
        {"Button68", [](const fs::path& dir) { WriteClassFiles(dir, "12;"); }, SoilGrid / "USDA" / "CLAY.csv", 2, 2,
         SoilGrid / "USDA" / "groupIDs.csv"},
        {"Button6",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", SoilRow(11, {{9, " "}})});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_sorted.csv", {"h", "7;11"});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 2, 9, SoilGrid / "10km_base_dataset.csv"},
        // "FIX MISSING DATA": the value of the data table and of the border-area table.
        {"Button13",
         [](const fs::path& dir) {
             WriteFixMissingInputs(dir, {"h", "x;30;x;x;1.5", "x;20;x;x;"}, {"h", "x;10;x;x;x;2.5"});
         },
         SoilGrid / "DATA" / "T.csv", 3, 5, SoilGrid / "T.csv", FixMissingSteps},
        {"Button13",
         [](const fs::path& dir) {
             WriteFixMissingInputs(dir, {"h", "x;30;x;x;1.5"}, {"h", "x;10;x;x;x;;7"});
         },
         SoilGrid / "DATA" / "THS_FC_WP_hatarmenti.txt", 2, 6, SoilGrid / "T.csv", FixMissingSteps},
        // "Button7": the last coordinate of a row of the coordinate table.
        {"Button7",
         [](const fs::path& dir) {
             e2e::CopySpatialTables(dir / SoilGrid);
             Lines coordinates = batchfixtures::ReadTable(dir / SoilGrid / "koordinatak.txt");
             coordinates.at(2) = Cleared(coordinates[2], 6);
             WriteTable(dir / SoilGrid / "koordinatak.txt", coordinates);
         },
         SoilGrid / "koordinatak.txt", 3, 6, SoilGrid / "IDandSPATIAL.csv"},
        // The representative searches: a profile value of the last cell's last row.
        {"Button16",
         [](const fs::path& dir) {
             batchfixtures::WritePerCellFiles(dir / SoilGrid / "byFILEs", 1, 1104, batchfixtures::TCellNaming::Plain,
                                              "", ".csv", [](int cell) {
                                                  Lines lines = CellFile(cell);
                                                  if (cell == 1104) lines[2] = Cleared(lines[2], 47);
                                                  return lines;
                                              });
         },
         SoilGrid / "byFILEs" / "1104.csv", 3, 47, SoilGrid / "100m_IDs_in_10km_CELLs.csv"},
        {"Button21",
         [](const fs::path& dir) {
             for (int cell : {3, 17}) {
                 Lines lines = CellFile(cell);
                 if (cell == 3) lines[1] = Cleared(lines[1], 11, " ");
                 WriteTable(dir / SoilGrid / "byFILEs_1km" / (std::to_string(cell) + ".csv"), lines);
             }
         },
         SoilGrid / "byFILEs_1km" / "3.csv", 2, 11, SoilGrid / "100m_IDs_in_1km_CELLs.csv"},
    };
}

}  // namespace emptyfields
