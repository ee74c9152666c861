// Batch tools driven through tolvek-drive over a table with one row cut short, and over UTF-16 tables: each is refused naming the file (and the row's line) before an earlier output is touched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/AnnualOutputFixtures.h"
#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/RefusalChecks.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::Season;
using e2e::SeasonCrops;
using e2e::SoilGrid;
using e2e::TDriveResult;
using e2e::TenKm;
using e2e::WeatherGrid;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

const fs::path EuPtf =
    fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt";

const fs::path Statistics = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
const fs::path Provider = fs::path("drives") / "c" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
const fs::path SyncedCC = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "CC";

// The first `fields` fields of a row: the row as a cut file leaves it.
std::string Cut(const std::string& row, int fields, char separator = ';')
{
    std::size_t end = 0;
    for (int k = 0; k < fields; ++k) {
        end = row.find(separator, end + (k > 0 ? 1 : 0));
        if (end == std::string::npos) return row;
    }
    return row.substr(0, end);
}

// Cuts line `line` (1 = the first) of the table at `path` to its first `fields` fields.
void CutLine(const fs::path& path, int line, int fields)
{
    Lines lines = batchfixtures::ReadTable(path);
    lines.at(static_cast<std::size_t>(line - 1)) = Cut(lines[static_cast<std::size_t>(line - 1)], fields);
    WriteTable(path, lines);
}

// The 10 km key table of the grid-key tools: old number = new number.
Lines TenKmKeys()
{
    Lines keys = {"old;new"};
    for (int cell = 1; cell <= 1104; ++cell) keys.push_back(std::to_string(cell) + ";" + std::to_string(cell));
    return keys;
}

std::string TenKmSoilRow(int cell)
{
    std::string row = std::to_string(cell) + ";5;7;46.1;18.3;200;HU231;1;150";
    for (int h = 1; h <= 4; ++h) row += ";1450;2.3;0.1;6.8;50;30;20;45.5;32.2;14.6";
    return row;
}

// A header (when given) and the 1104 rows `rowOf` makes, the row of cell `cutCell` cut
// to `fields` fields.
Lines CellTable(const std::string& header, const std::function<std::string(int)>& rowOf, int cutCell, int fields,
                char separator = ';')
{
    Lines lines;
    if (!header.empty()) lines.push_back(header);
    for (int cell = 1; cell <= 1104; ++cell) {
        std::string row = rowOf(cell);
        if (cell == cutCell) {
            std::size_t end = 0;
            for (int k = 0; k < fields; ++k) end = row.find(separator, end + (k > 0 ? 1 : 0));
            row.resize(end);
        }
        lines.push_back(row);
    }
    return lines;
}

std::string EuPtfRow(int cell) { return std::to_string(cell) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t13"; }

std::string RepresentativeRow(int cell) { return std::to_string(cell) + ";2;3;4;5;6;7;8;9;10;11;12;77"; }

const Lines GridTable1Header = {"id100m;id1km;id10km;lat;long;elev;landuse"};

// The six fertilisation tables of "Create PRO" and "Create AGR", each with the row
// 4711;130, the maize table with `extraRow` after it; grid table 1 with the cell 4711
// and `extraGridRow` when one is given.
void WriteSeasonInputs(const fs::path& dir, const std::string& extraRow, const std::string& extraGridRow = "")
{
    for (const char* crop : SeasonCrops) {
        Lines rows = {"id100m;N", "4711;130"};
        if (std::string(crop) == "kukorica" && !extraRow.empty()) rows.push_back(extraRow);
        WriteTable(dir / Season / (std::string(crop) + "_fertilization_2016.csv"), rows);
    }
    Lines grid = GridTable1Header;
    grid.push_back("4711;471;415;46.1;18.3;110;1");
    if (!extraGridRow.empty()) grid.push_back(extraGridRow);
    WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", grid);
}

struct TShortRowCase {
    const char* Button;
    std::function<void(const fs::path& dir)> WriteInputs;  // the sound inputs and the one cut table
    fs::path Table;                                        // the table with the row cut short
    int Line;                                              // the cut row's line in it
    fs::path Output;   // a file an earlier run wrote; none for a tool that writes none
    Lines Steps = {};  // drive steps before the click (page fields)
};

// One table over the tools that read their rows through the shared readers: a row
// with fewer fields than the tool reads ends the action with an error naming the
// table and the row's line, where the tools used to read the missing fields as
// empty and say COMPLETE; the earlier output stays byte for byte, and no file is
// added beside it.
TEST(ShortRowsEndToEnd, ARowCutShortIsRefusedNamingTheFileAndLineAndTheEarlierOutputStays)
{
    const std::vector<TShortRowCase> cases = {
        {"Button47",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", {"header", SoilRow(1), Cut(SoilRow(2), 20)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv"},
        {"Button75",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), Cut(SoilRow(2), 20)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "Tolvek_DB_SOIL_TABLE_corrected.csv"},
        {"Button93",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), Cut(SoilRow(2), 33)});
             WriteTable(dir / SoilGrid / "ORIGINAL" / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), SoilRow(2)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "ORIGINAL" / "Tolvek_DB_SOIL_TABLE_restored.csv"},
        {"Button25",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "100m_SOIL_GRID.csv", {"ID100m;ID1km;ID10km;old", "1;1;1;1;x", "2;1"});
         },
         SoilGrid / "100m_SOIL_GRID.csv", 3, SoilGrid / "KEY_Cell_IDs.csv"},
        {"Button27",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "10km_SOIL_GRID.csv", CellTable("c1;c2;c3", TenKmSoilRow, 500, 12));
         },
         SoilGrid / "10km_SOIL_GRID.csv", 501, fs::path("drives") / "e" / "4Mvizgyujto" / "soil" / "1_5_7.soi"},
        {"Button69",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "first;12", "top;4711"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"ID;X;Y;LAT;LON;ELEV", "12;0;0;47;19;500", "4711;0;0;47;19;200"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(12), Cut(SoilRow(4711), 20)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "Tolvek" / "selected" / "first.soi"},
        {"Button69",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "first;12", "top;4711"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"ID;X;Y;LAT;LON;ELEV", "12;0;0;47;19;500", "4711;0;0;47"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(12), SoilRow(4711)});
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", 3, SoilGrid / "Tolvek" / "selected" / "first.soi"},
        {"Button77",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", CellTable("", RepresentativeRow, 7, 12));
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", 7, TenKm / "3type" / "10km0001.soi"},
        {"Button84", [](const fs::path& dir) { WriteTable(dir / EuPtf, CellTable("ID\tTHS1", EuPtfRow, 9, 6, '\t')); },
         EuPtf, 10, TenKm / "euptf" / "10km0001.soi"},
        // Tools that read lines in their own loops, and rows found by a join.
        {"Button83",
         [](const fs::path& dir) {
             weatherfixtures::WriteJoinInputs(dir);
             Lines foresee = weatherfixtures::ForeseeJoinFile(1);
             foresee[6] = "  1961     1";
             WriteTable(dir / WeatherGrid / "FORESEE" / "wth" / "1.wth", foresee);
         },
         WeatherGrid / "FORESEE" / "wth" / "1.wth", 7, WeatherGrid / "CARPATCLIM" / "wth" / "0001.wth"},
        {"Button83",
         [](const fs::path& dir) {
             weatherfixtures::WriteJoinInputs(dir);
             Lines carpatclim = weatherfixtures::CarpatclimJoinFile(1);
             carpatclim[4] = "1964.02.28 59 3.5";
             WriteTable(dir / WeatherGrid / "CARPATCLIM" / "1.wth", carpatclim);
         },
         WeatherGrid / "CARPATCLIM" / "1.wth", 5, WeatherGrid / "CARPATCLIM" / "wth" / "0001.wth"},
        {"Button55",
         [](const fs::path& dir) {
             weatherfixtures::WriteWthdataInputs(dir, '.');
             weatherfixtures::WriteCellTables(dir);
             CutLine(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 8, 3);
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 8, fs::path("drives") / "e" / "4Mcatchment" / "weather" / "5001.wth"},
        {"Button55",
         [](const fs::path& dir) {
             weatherfixtures::WriteWthdataInputs(dir, '.');
             weatherfixtures::WriteCellTables(dir);
             CutLine(dir / SoilGrid / "KEY_10kmID_OLD_NEW.csv", 8, 1);
         },
         SoilGrid / "KEY_10kmID_OLD_NEW.csv", 8, fs::path("drives") / "e" / "4Mcatchment" / "weather" / "5001.wth"},
        {"Button32",
         [](const fs::path& dir) {
             weatherfixtures::ForEveryCell(dir / WeatherGrid / "FORESEE", batchfixtures::TCellNaming::Plain, ".csv",
                                           [](int cell) {
                                               return Lines{"ID;LAT;LONG;ELEV", std::to_string(cell) + ";47.5;19.0;120",
                                                            "DATE;SRAD;TMAX;TMIN;PREC", "2000.01.01;1;2;3;4"};
                                           });
             CutLine(dir / WeatherGrid / "FORESEE" / "1.csv", 2, 2);
         },
         WeatherGrid / "FORESEE" / "1.csv", 2, fs::path("drives") / "e" / "4Mdata" / "weather" / "1.wth"},
        {"Button97",
         [](const fs::path& dir) {
             for (const fs::path& folder : {dir / SyncedCC, dir / SyncedCC / "CC20162017"})
                 batchfixtures::Write1104RowTable(folder / "cc_nws_join.csv", {"CC;LAT;LON;NWS"},
                                                  [](int cell) { return std::to_string(cell) + ";1;2;3"; });
             CutLine(dir / SyncedCC / "CC20162017" / "cc_nws_join.csv", 5, 2);
         },
         SyncedCC / "CC20162017" / "cc_nws_join.csv", 5, fs::path()},
        {"Button80",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", Cut(SoilRow(11), 5)});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_sorted.csv", {"h", "5;11"});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 2, SoilGrid / "10kmSOC.csv"},
        {"Button38",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", {"h", "1;20", "2"});
             WriteTable(dir / SoilGrid / "DATA" / "termoreteg_uj.txt", {"h", "x;20;x;x;35,6"});
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 3, SoilGrid / "DATA" / "termoreteg_select1104.csv"},
        {"Button57",
         [](const fs::path& dir) {
             Lines keys = TenKmKeys();
             keys[2] = "2";
             WriteTable(dir / SoilGrid / "KEY_10kmID_OLD_NEW.csv", keys);
             WriteTable(dir / Provider / "CC_edge_neighbors.csv", {"c\tn", "2\t3"});
             WriteTable(dir / Provider / "CC_corner_neighbors.csv", {"c\tn", "2\t4"});
         },
         SoilGrid / "KEY_10kmID_OLD_NEW.csv", 3, Provider / "10km_neighborIDs.csv"},
        {"Button23",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "1km_CELLs_landuse.csv", {"h", "3;1"});
             WriteTable(dir / SoilGrid / "DATA" / "cc_x10_kp_koord_teljes_racs.txt", {"h", "r1;1", "r"});
         },
         SoilGrid / "DATA" / "cc_x10_kp_koord_teljes_racs.txt", 3, SoilGrid / "1km_CELLs_sorted.csv"},
        {"Button6",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", SoilRow(11)});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_sorted.csv", {"h", "7;11", "8"});
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE3_sorted.csv", 3, SoilGrid / "10km_base_dataset.csv"},
        {"Button7",
         [](const fs::path& dir) {
             e2e::CopySpatialTables(dir / SoilGrid);
             CutLine(dir / SoilGrid / "CarpatClim GRID IDs.csv", 4, 1);
         },
         SoilGrid / "CarpatClim GRID IDs.csv", 4, SoilGrid / "IDandSPATIAL.csv"},
        {"Button71",
         [](const fs::path& dir) {
             WriteTable(dir / Statistics / "100m-es_racshoz_mutragya.txt",
                        {"h", "2016;42;repce;12.345", "2016;43;repce"});
         },
         Statistics / "100m-es_racshoz_mutragya.txt", 3,
         fs::path("drives") / "e" / "4M100m" / "repce_fertilization_2016.csv"},
        {"Button42",
         [](const fs::path& dir) {
             batchfixtures::Write1104RowTable(dir / "BD.csv", {"ID;BD30;BD60;BD90"},
                                              [](int cell) { return annoutfixtures::BulkDensityRow(cell, '.'); });
             batchfixtures::WritePerCellFiles(dir / "annout", 1, 1104, batchfixtures::TCellNaming::Plain, "", ".annout",
                                              [](int cell) { return annoutfixtures::SomFileOfCell(cell, '.'); });
             WriteTable(dir / "annout" / "2.annout", {"h1", "h2", "h3", "0", "2001    2"});
         },
         fs::path("annout") / "2.annout", 5, "SOMgridSIM.csv"},
        {"Button94",
         [](const fs::path& dir) {
             const fs::path base = dir / "drives" / "e" / "sens";
             batchfixtures::WritePerCellFiles(
                 base / "RCP45RAW", 1, 1104, batchfixtures::TCellNaming::Padded4, "p", ".annout", [](int cell) {
                     Lines lines = {"h"};
                     for (int k = 1; k <= 31; ++k)
                         lines.push_back(std::to_string(2000 + k) + " " + std::to_string(cell + k) + " 0");
                     if (cell == 1) lines[2] = "2002";
                     return lines;
                 });
             for (const char* scenario : {"RCP45", "RCP85RAW", "RCP85"})
                 fs::create_directory_symlink(base / "RCP45RAW", base / scenario);
         },
         fs::path("drives") / "e" / "sens" / "RCP45RAW" / "p0001.annout",
         3,
         fs::path("drives") / "e" / "sens" / "maize_results.csv",
         {"set", "Edit1.Text=e:\\sens\\", "set", "Edit37.Text=p", "set", "Edit38.Text=2"}},
        {"Button31",
         [](const fs::path& dir) {
             Lines yearly = annoutfixtures::YearlyTable();
             yearly[9] = Cut(yearly[9], 3);
             WriteTable(dir / "drives" / "e" / "4Mdata" / "YEARLY.TXT", yearly);
         },
         fs::path("drives") / "e" / "4Mdata" / "YEARLY.TXT",
         10,
         fs::path("drives") / "e" / "4Mdata" / "OUT.csv",
         {"set", "Edit4.Text=2", "set", "Edit5.Text=OUT", "set", "Edit6.Text=YEARLY.TXT"}},
        {"Button15",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "ALL_DATA_GRID.csv", {"ID100m (HAS ALL DATA)", "1", "2"});
             WriteTable(dir / SoilGrid / "FIXED" / "a.csv", {"ID;A", "1;x", "2;y"});
             WriteTable(dir / SoilGrid / "FIXED" / "b.csv", {"ID;B", "1;p", "2"});
         },
         SoilGrid / "FIXED" / "b.csv", 3, SoilGrid / "SOIL_GRID_100m.csv"},
        // Writers of model files that split their rows into the shared fields.
        {"Button62", [](const fs::path& dir) { WriteSeasonInputs(dir, "4712"); },
         Season / "kukorica_fertilization_2016.csv", 3, Season / "project" / "kukorica.pro"},
        {"Button62", [](const fs::path& dir) { WriteSeasonInputs(dir, "4712;130", "4712;471"); },
         SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", 3, Season / "project" / "kukorica.pro"},
        {"Button63", [](const fs::path& dir) { WriteSeasonInputs(dir, "4712"); },
         Season / "kukorica_fertilization_2016.csv", 3, Season / "agromanagement" / "4711_kukorica.agr"},
        {"Button54",
         [](const fs::path& dir) {
             WriteTable(dir / "drives" / "e" / "4Mvizgyujto" / "forman.csv",
                        {"manure;N;field;crop", "12;150;F01;Kukorica", "0;137,5;F02"});
         },
         fs::path("drives") / "e" / "4Mvizgyujto" / "forman.csv", 3,
         fs::path("drives") / "e" / "4Mvizgyujto" / "agromanagement" / "F01.agr"},
        {"Button58",
         [](const fs::path& dir) {
             WriteTable(
                 dir / SoilGrid / "Tolvek_DB_GRID_TABLE3.csv",
                 {"id10km;id100m;lat;long;elev;landuse;nuts3;Tavg;dTavg", "1;26410;45.8;17.9;97;3;HU231;11.00;10.31"});
             Lines grid = GridTable1Header;
             grid.insert(grid.end(), {"26410;2641;1;45.8123;17.9012;97.5;1", "26411;2641;1;45.81"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", grid);
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", 3, SoilGrid / "Tolvek" / "INI" / "100m" / "26410_spinup.ini"},
        // "GET from CC" writes no file: the cell's row cut before its column 9 is
        // refused rather than shown as empty values.
        {"Button52",
         [](const fs::path& dir) {
             WriteTable(dir / "Tolvek_DB_GRID_TABLE3.csv",
                        {"id10km;id100m;lat;long;elev;landuse;nuts3;Tavg;dTavg",
                         "414;1;45.8;17.9;97;3;HU231;11.00;10.31", "415;1;45.8;17.9;97;3;HU231;11.00"});
         },
         "Tolvek_DB_GRID_TABLE3.csv", 3, fs::path()},
    };
    for (const TShortRowCase& c : cases) {
        SCOPED_TRACE(std::string(c.Button) + " with a row of " + c.Table.filename().string() + " cut short");
        TempDir dir;
        const e2e::TRefusedRun run = e2e::RunRefused(dir.Path(), c.Button, c.WriteInputs, c.Table, c.Output, c.Steps);
        e2e::ExpectRefusedKeepingOutput(run, c.Table, c.Line);
    }
}

// UTF-16 text, with its byte-order mark or without, of tables that are read line by
// line: the bytes of `lines` with CR LF ends, each character in two bytes.
std::string Utf16Bytes(const Lines& lines, bool littleEndian, bool mark)
{
    std::string bytes;
    const auto put = [&](char c) { bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c}; };
    if (mark) bytes += littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const std::string& line : lines) {
        for (char c : line) put(c);
        put('\r');
        put('\n');
    }
    return bytes;
}

// A UTF-16 table used to be refused as one whose lines end in a carriage return
// alone; the message now says what the file is.
TEST(ShortRowsEndToEnd, AUtf16TableIsRefusedAsUtf16)
{
    struct TCase {
        const char* Button;
        fs::path Table;
        Lines Rows;
    };
    Lines tenKmGrid = {"c1;c2;c3"};
    for (int cell = 1; cell <= 1104; ++cell) tenKmGrid.push_back(TenKmSoilRow(cell));
    const std::vector<TCase> cases = {
        {"Button27", SoilGrid / "10km_SOIL_GRID.csv", tenKmGrid},
        {"Button25", SoilGrid / "100m_SOIL_GRID.csv", {"ID100m;ID1km;ID10km;old", "1;1;1;1;x"}},
    };
    for (const TCase& c : cases) {
        for (const bool littleEndian : {true, false}) {
            for (const bool mark : {true, false}) {
                SCOPED_TRACE(std::string(c.Button) + (littleEndian ? " LE" : " BE") + (mark ? " with" : " without") +
                             " its mark");
                TempDir dir;
                fs::create_directories((dir.Path() / c.Table).parent_path());
                testsupport::WriteFileBytes(dir.Path() / c.Table, Utf16Bytes(c.Rows, littleEndian, mark));
                const TDriveResult r = Drive(dir.Path(), {"click", c.Button});
                EXPECT_EQ(r.Status, 1) << r.Err;
                EXPECT_NE(r.Err.find(c.Table.filename().string() + "\" is UTF-16 text"), std::string::npos) << r.Err;
                EXPECT_EQ(r.Err.find("carriage return"), std::string::npos) << r.Err;
            }
        }
    }
}

}  // namespace
