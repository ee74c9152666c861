// Rows a tool leaves out through tolvek-drive: the rows past the count it takes, the rows it cannot pair, and the tasks whose files were not written are named on the status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/HiddenCharacters.h"
#include "tests/app/EndToEndDrive.h"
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
