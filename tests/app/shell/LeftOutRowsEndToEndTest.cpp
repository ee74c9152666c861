// Rows a tool leaves out through tolvek-drive: the rows past the count it takes, the rows it cannot pair, and the tasks whose files were not written are named on the status line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/HiddenCharacters.h"
#include "tests/app/AnnualOutputFixtures.h"
#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/app/WriterTestFiles.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;
namespace fs = std::filesystem;

const fs::path DriveE = fs::path("drives") / "e";

std::string FieldRow(int k)
{
    char id[8];
    std::snprintf(id, sizeof id, "F%03d", k);
    return "10;120;" + std::string(id) + ";Kukorica";
}

// A fixture table stretched to `rows` rows (its blank last lines are no rows).
std::string Stretched(const std::string& fixture, std::size_t rows)
{
    std::string table;
    for (const std::string& line : e2e::SplitLines(ReadFileBytes(e2e::Fixture(fixture)), "\r\n"))
        if (!line.empty()) table += line + "\r\n";
    return e2e::StretchedTable(table, 1, rows);
}

// Line `line` (the header is line 1) of a CR LF table.
std::string LineOf(const std::string& bytes, std::size_t line) { return e2e::SplitLines(bytes, "\r\n")[line - 1]; }

// A tool takes so many rows: 93 fields for "4M agr", 1104 cells for "4M" and the selected
// INI files. Rows past them were dropped with COMPLETE (a 120-field table gave files for
// F001-F093 only); the status now names how many and the first, and what was written is
// as before.
TEST(LeftOutRowsEndToEnd, RowsPastTheCountAToolTakesAreNamedOnTheStatusLine)
{
    std::string fields = "manure;N;field;crop\r\n";
    for (int k = 1; k <= 120; ++k) fields += FieldRow(k) + "\r\n";
    const std::string soilGrid = Stretched("crop_soil/10km_SOIL_GRID.csv", 1106);
    const std::string selection = Stretched("spinup_ini/SOCgroupIDs.csv", 1105);
    const fs::path soilTables = DriveE / "Tolvek SOIL GRID";
    const std::string gridTable3 = Stretched("spinup_ini/Tolvek_DB_GRID_TABLE3.csv", 1104);
    const struct {
        const char* Name;
        fs::path Table;
        std::string Bytes;
        std::vector<std::pair<fs::path, std::string>> Others;
        const char* Button;
        long long Past;
        int Taken;
        fs::path Output;
        std::size_t Files;
    } cases[] = {
        {"4M agr",
         DriveE / "4Mvizgyujto" / "forman.csv",
         fields,
         {},
         "Button54",
         27,
         93,
         DriveE / "4Mvizgyujto" / "agromanagement",
         93},
        {"4M",
         soilTables / "10km_SOIL_GRID.csv",
         soilGrid,
         {},
         "Button27",
         2,
         1104,
         DriveE / "4Mvizgyujto" / "soil",
         0},
        {"MAKE selected INI",
         soilTables / "USDA" / "SOCgroupIDs.csv",
         selection,
         {{soilTables / "Tolvek_DB_GRID_TABLE3.csv", gridTable3}},
         "Button70",
         1,
         1104,
         DriveE / "Tolvek" / "input" / "initialization" / "grid" / "select",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        WriteFileBytes(dir.Path() / c.Table, c.Bytes);
        for (const auto& [path, bytes] : c.Others) WriteFileBytes(dir.Path() / path, bytes);
        const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::size_t first = static_cast<std::size_t>(c.Taken) + 2;
        EXPECT_EQ(r.Out, std::vector<std::string>{
                             "COMPLETE - " + std::to_string(c.Past) + (c.Past == 1 ? " row" : " rows") + " of \"" +
                             c.Table.generic_string() + "\" past the " + std::to_string(c.Taken) + " it takes " +
                             (c.Past == 1 ? "was" : "were") + " left out, the first on line " + std::to_string(first) +
                             " (" + rtl::QuotedValue(LineOf(c.Bytes, first)) + ")"});
        if (c.Files > 0) {
            EXPECT_EQ(e2e::FileCount(dir.Path() / c.Output), c.Files);
            EXPECT_TRUE(fs::exists(dir.Path() / c.Output / "F093.agr"));
            EXPECT_FALSE(fs::exists(dir.Path() / c.Output / "F094.agr"));
        }
    }
}

// The CR LF table at `path` with `rows` appended after its last row.
void AppendRows(const fs::path& path, const std::vector<std::string>& rows)
{
    std::string bytes = ReadFileBytes(path);
    for (const std::string& row : rows) bytes += row + "\r\n";
    WriteFileBytes(path, bytes);
}

// A tool that walks a table row by row, one row (or a fixed number of rows) for each
// cell, and stops at the last cell's.
struct TCellWalkCase {
    const char* Button;
    std::function<void(const fs::path& dir)> WriteInputs;
    fs::path Table;   // the table walked
    int Taken;        // the rows it takes after its header
    fs::path Output;  // the folder or file it writes; empty when it writes none
    std::vector<std::string> Steps = {};
    std::string Notes = {};  // what its end text names of these inputs besides
};

std::vector<TCellWalkCase> CellWalkCases()
{
    using batchfixtures::TCellNaming;
    using batchfixtures::Write1104RowTable;
    using batchfixtures::WriteTable;
    using Lines = std::vector<std::string>;
    const fs::path soil = DriveE / "Tolvek SOIL GRID";
    const fs::path synced = fs::path("TolvekCloud") / "PRODUCTS" / "ALAPADAT" / "CC";
    const fs::path provider = fs::path("drives") / "c" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
    const fs::path tenKm = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" /
                           "Tolvek File System" / "input" / "soil" / "grid" / "10km";
    const fs::path euPtf = DriveE / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt";
    const auto modelWeather = [](const fs::path& dir) {
        weatherfixtures::WriteWthdataInputs(dir, '.');
        weatherfixtures::WriteCellTables(dir);
    };
    const auto joinTables = [=](const fs::path& dir) {
        for (const fs::path& folder : {dir / DriveE / synced, dir / DriveE / synced / "CC20162017"})
            Write1104RowTable(folder / "cc_nws_join.csv", {"CC;LAT;LON;NWS"},
                              [](int cell) { return std::to_string(cell) + ";1;2;3"; });
    };
    const auto cellKeys = [=](const fs::path& dir) {
        Write1104RowTable(dir / soil / "KEY_10kmID_OLD_NEW.csv", {"OLD;NEW"},
                          [](int cell) { return std::to_string(cell) + ";" + std::to_string(1105 - cell); });
    };
    // Grid table 3 of the run-control tools: a row for each of the 1104 cells.
    const auto gridTable3 = [=](const fs::path& dir) {
        Write1104RowTable(dir / soil / "Tolvek_DB_GRID_TABLE3.csv",
                          {"id10km;id100m;lat;long;elev;landuse;nuts3;Tavg;dTavg"},
                          [](int cell) { return std::to_string(cell) + ";26410;45.8;17.9;97;3;HU231;11.00;10.31"; });
    };
    const fs::path initialization = DriveE / "Tolvek" / "input" / "initialization" / "grid";
    return {
        {"Button51", gridTable3, soil / "Tolvek_DB_GRID_TABLE3.csv", 1104, DriveE / "spinup_soc" / "ini"},
        {"Button70",
         [=](const fs::path& dir) {
             gridTable3(dir);
             WriteTable(dir / soil / "USDA" / "SOCgroupIDs.csv", {"NAME;X;CELL", "run5;x;1", "run6;x;2"});
         },
         soil / "Tolvek_DB_GRID_TABLE3.csv", 1104, initialization / "select" / "run5_spinup.ini"},
        {"Button58",
         [=](const fs::path& dir) {
             gridTable3(dir);
             WriteTable(dir / soil / "Tolvek_DB_GRID_TABLE1.csv",
                        {"id100m;id1km;id10km;lat;long;elev;landuse", "26410;2641;1;45.8123;17.9012;97.5;1",
                         "26411;2641;1104;45.81;17.9012;97.5;1"});
         },
         soil / "Tolvek_DB_GRID_TABLE3.csv", 1104, soil / "Tolvek" / "INI" / "100m"},
        {"Button55", modelWeather, soil / "KEY_10kmID_OLD_NEW.csv", 1104, DriveE / "4Mcatchment" / "weather"},
        {"Button55", modelWeather, soil / "Tolvek_DB_GRID_TABLE3.csv", 1104, DriveE / "4Mcatchment" / "weather"},
        {"Button60",
         [=](const fs::path& dir) {
             cellKeys(dir);
             weatherfixtures::ForEveryCell(dir / DriveE / synced, TCellNaming::Padded4, ".wth", [](int cell) {
                 return Lines{std::to_string(cell), "46", "19", "120", "", "", "2015.03.01\t1\t2\t3\t1.5"};
             });
         },
         soil / "KEY_10kmID_OLD_NEW.csv", 1104, DriveE / "WTHDATA" / "CCnewgrid"},
        {"Button28",
         [=](const fs::path& dir) {
             cellKeys(dir);
             weatherfixtures::ForEveryCell(dir / "drives" / "c" / synced, TCellNaming::Padded4, ".wth", [](int cell) {
                 return Lines{std::to_string(cell), "46", "19", "120", "", "", "2015.03.01\t1\t2\t3\t1.5"};
             });
         },
         soil / "KEY_10kmID_OLD_NEW.csv", 1104, soil / "TolvekWTH"},
        {"Button84",
         [=](const fs::path& dir) {
             batchfixtures::WritePerCellFiles(
                 dir / tenKm / "3type", 1, 1104, TCellNaming::Padded4, "10km", ".soi", [](int cell) {
                     Lines lines;
                     for (int k = 1; k <= 57; ++k)
                         lines.push_back("c" + std::to_string(cell) + " l" + std::to_string(k));
                     lines[46] = "SOIL COMPOSITION AND CHARACTERISTIC VALUES "
                                 "(-9999: no measured data)";
                     return lines;
                 });
             Write1104RowTable(dir / euPtf, {"ID\tTHS1"}, [](int cell) {
                 return std::to_string(cell) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t13";
             });
         },
         euPtf, 1104, tenKm / "euptf"},
        {"Button97", joinTables, DriveE / synced / "cc_nws_join.csv", 1104, {}},
        {"Button97", joinTables, DriveE / synced / "CC20162017" / "cc_nws_join.csv", 1104, {}},
        {"Button6",
         [=](const fs::path& dir) {
             Write1104RowTable(dir / soil / "Tolvek_DB_GRID_TABLE3_sorted.csv", {"h"},
                               [](int cell) { return std::to_string(cell) + ";" + std::to_string(1000 + cell); });
             Write1104RowTable(dir / soil / "Tolvek_DB_SOIL_TABLE.csv", {"h"},
                               [](int cell) { return batchfixtures::SoilRow(1000 + cell); });
         },
         soil / "Tolvek_DB_GRID_TABLE3_sorted.csv", 1104, soil / "10km_base_dataset.csv"},
        {"Button38",
         [=](const fs::path& dir) {
             Write1104RowTable(dir / soil / "Tolvek_DB_GRID_TABLE3.csv", {"h"},
                               [](int cell) { return std::to_string(cell) + ";" + std::to_string(20 + cell); });
             WriteTable(dir / soil / "DATA" / "termoreteg_uj.txt", {"h", "x;21;x;x;35,6", "x;1124;x;x;12"});
         },
         soil / "Tolvek_DB_GRID_TABLE3.csv", 1104, soil / "DATA" / "termoreteg_select1104.csv"},
        {"Button57",
         [=](const fs::path& dir) {
             Write1104RowTable(dir / soil / "KEY_10kmID_OLD_NEW.csv", {"old;new"},
                               [](int cell) { return std::to_string(cell) + ";" + std::to_string(cell); });
             WriteTable(dir / provider / "CC_edge_neighbors.csv", {"c\tn", "2\t3"});
             WriteTable(dir / provider / "CC_corner_neighbors.csv", {"c\tn", "2\t4"});
         },
         soil / "KEY_10kmID_OLD_NEW.csv", 1104, provider / "10km_neighborIDs.csv"},
        {"Button7",
         [=](const fs::path& dir) {
             // The fixture's id table has a row past its 1104 cells: it is left out here.
             e2e::CopySpatialTables(dir / soil);
             Lines ids = batchfixtures::ReadTable(dir / soil / "CarpatClim GRID IDs.csv");
             ids.resize(1 + 1104);
             WriteTable(dir / soil / "CarpatClim GRID IDs.csv", ids);
         },
         soil / "CarpatClim GRID IDs.csv",
         1104,
         soil / "IDandSPATIAL.csv",
         {},
         "1 row cut to 70 characters"},
        {"Button31",
         [](const fs::path& dir) { WriteTable(dir / DriveE / "4Mdata" / "YEARLY.TXT", annoutfixtures::YearlyTable()); },
         DriveE / "4Mdata" / "YEARLY.TXT",
         2208,
         DriveE / "4Mdata" / "OUT.csv",
         {"set", "Edit4.Text=2", "set", "Edit5.Text=OUT", "set", "Edit6.Text=YEARLY.TXT"}},
    };
}

// The tools that walk a table cell by cell stopped at the last cell's row and said
// COMPLETE, whatever followed it. The rows past it are now named on the status line by
// the same rule as the rows past any tool's count, and the files written are byte for
// byte those of the same table without them.
TEST(LeftOutRowsEndToEnd, RowsPastTheCellsOfATableWalkedCellByCellAreNamedAndTheFilesAreAsWithoutThem)
{
    for (const TCellWalkCase& c : CellWalkCases()) {
        SCOPED_TRACE(std::string(c.Button) + " " + c.Table.generic_string());
        std::vector<std::string> steps = c.Steps;
        steps.insert(steps.end(), {"click", c.Button, "get", "Label2.Caption"});
        TempDir exact, longer;
        c.WriteInputs(exact.Path());
        c.WriteInputs(longer.Path());
        const std::string firstPast = LineOf(ReadFileBytes(longer.Path() / c.Table), 2);
        AppendRows(longer.Path() / c.Table, {firstPast, "a row of its own", ""});
        const TDriveResult asBefore = Drive(exact.Path(), steps);
        const TDriveResult r = Drive(longer.Path(), steps);
        ASSERT_EQ(asBefore.Status, 0) << asBefore.Err;
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::string notes = c.Notes.empty() ? "" : "; " + c.Notes;
        EXPECT_EQ(asBefore.Out, std::vector<std::string>{c.Notes.empty() ? "COMPLETE" : "COMPLETE - " + c.Notes});
        EXPECT_EQ(r.Out, std::vector<std::string>{
                             "COMPLETE - 2 rows of \"" + c.Table.generic_string() + "\" past the " +
                             std::to_string(c.Taken) + " it takes were left out, the first on line " +
                             std::to_string(c.Taken + 2) + " (" + rtl::QuotedValue(firstPast) + ")" + notes});
        if (c.Output.empty()) continue;
        const fs::path before = exact.Path() / c.Output;
        const fs::path after = longer.Path() / c.Output;
        ASSERT_TRUE(fs::exists(before));
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(ReadFileBytes(after), ReadFileBytes(before));
        } else {
            EXPECT_GT(e2e::FileCount(before), 0u);
            EXPECT_EQ(e2e::FilesBelow(after, {}), e2e::FilesBelow(before, {}));
        }
    }
}

// "4M100m" pairs the rows of the soil and grid tables side by side: the status names
// the first unpaired row of each, and "Create PRO" names no soil or agromanagement file
// that was not written: a row without them gets no task, and the status says which.
TEST(LeftOutRowsEndToEnd, UnpairedRowsAndTasksWithoutTheirFilesAreNamedAndNoProjectNamesAMissingFile)
{
    TempDir dir;
    const fs::path e = dir.Path() / DriveE;
    for (const char* name : {"Tolvek_DB_SOIL_TABLE.csv", "Tolvek_DB_GRID_TABLE1.csv"})
        e2e::CopyFixture(std::string("crop_soil/") + name, e / "Tolvek SOIL GRID" / name);
    const TDriveResult soil = Drive(dir.Path(), {"click", "Button53", "get", "Label2.Caption"});
    ASSERT_EQ(soil.Status, 0) << soil.Err;
    EXPECT_EQ(soil.Out, std::vector<std::string>{
                            "COMPLETE - unpaired rows: 2 of the soil table, the first id '103' on line 4; 1 of the "
                            "grid table, the first id '104' on line 4; no file was written for an unpaired soil row"});

    // The season's tables name ids 4711 to 4714 (their soil files here are those of 4711
    // and 4712 alone); Create AGR writes their agromanagement files first.
    const char* const crops[] = {"kukorica", "napraforgo", "buza", "arpa", "repce", "ret es legelo"};
    for (const char* crop : crops) {
        const std::string name = std::string(crop) + "_fertilization_2016.csv";
        e2e::CopyFixture("crop2016/fertilisation/" + name, e / "4M100m" / name);
    }
    e2e::CopyFixture("crop2016/Tolvek_DB_GRID_TABLE1.csv", e / "Tolvek SOIL GRID" / "Tolvek_DB_GRID_TABLE1.csv");
    fs::remove_all(e / "4M100m" / "soil");
    for (const char* id : {"4711", "4712"}) WriteFileBytes(e / "4M100m" / "soil" / (std::string(id) + ".soi"), "soil");
    const TDriveResult project = Drive(dir.Path(), {"click", "Button63", "click", "Button62", "get", "Label2.Caption"});
    ASSERT_EQ(project.Status, 0) << project.Err;
    ASSERT_EQ(project.Out.size(), 1u);
    EXPECT_EQ(project.Out[0].rfind("COMPLETE - tasks left out for want of their files: ", 0), 0u) << project.Out[0];
    EXPECT_NE(project.Out[0].find("no file \"drives/e/4M100m/soil/4713.soi\""), std::string::npos) << project.Out[0];
    // Every task line of every project names a soil file and an agromanagement file that are there.
    for (const char* crop : crops) {
        const std::vector<std::string> lines =
            e2e::SplitLines(ReadFileBytes(e / "4M100m" / "project" / (std::string(crop) + ".pro")), "\r\n");
        ASSERT_GE(lines.size(), 10u);
        for (std::size_t k = 10; k < lines.size(); ++k) {
            const std::vector<std::string> task = e2e::SplitLines(lines[k], "\t");
            ASSERT_GE(task.size(), 3u) << lines[k];
            EXPECT_TRUE(fs::exists(e / "4M100m" / "soil" / (task[1] + ".soi"))) << lines[k];
            EXPECT_TRUE(fs::exists(e / "4M100m" / "agromanagement" / (task[2] + ".agr"))) << lines[k];
        }
    }
}

}  // namespace
