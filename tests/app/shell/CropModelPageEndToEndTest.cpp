// End-to-end tests of the crop model's project, agromanagement and soil buttons through tolvek-drive, with the "e:\" folders mapped below the run's folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "tests/app/WriterTestFiles.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using testsupport::TempDir;
namespace fs = std::filesystem;

fs::path DriveE(const fs::path& dir) { return dir / "drives" / "e"; }

const char* const Crops[] = {"kukorica", "napraforgo", "buza", "arpa", "repce", "ret es legelo"};

// The fertilisation tables in "e:\4M100m\" and grid table 1 in "e:\Tolvek SOIL GRID\".
void PutSeasonInputs(const fs::path& dir)
{
    for (const char* crop : Crops) {
        const std::string name = std::string(crop) + "_fertilization_2016.csv";
        e2e::CopyFixture("crop2016/fertilisation/" + name, DriveE(dir) / "4M100m" / name);
    }
    e2e::CopyFixture("crop2016/Tolvek_DB_GRID_TABLE1.csv",
                     DriveE(dir) / "Tolvek SOIL GRID" / "Tolvek_DB_GRID_TABLE1.csv");
}

// Create AGR writes the agromanagement files the project's tasks name; the soil files
// of the tables' ids are there, as "4M100m" leaves them.
TEST(CropModelPageEndToEnd, CreateProAndCreateAgrWriteTheSeasonsFiles)
{
    TempDir dir;
    PutSeasonInputs(dir.Path());
    for (const char* id : {"4711", "4712", "4713", "4714", "5000", "5001", "99999999"})
        testsupport::WriteFileBytes(DriveE(dir.Path()) / "4M100m" / "soil" / (std::string(id) + ".soi"), "soil");
    TDriveResult r = Drive(dir.Path(), {"click", "Button63", "get", "Label2.Caption", "set", "Label2.Caption=", "click",
                                        "Button62", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out, (std::vector<std::string>{"COMPLETE", "COMPLETE"}));
    writertest::ExpectSameFiles(e2e::Fixture("crop2016/expected_pro"), DriveE(dir.Path()) / "4M100m" / "project");
    writertest::ExpectSameFiles(e2e::Fixture("crop2016/expected_agr"),
                                DriveE(dir.Path()) / "4M100m" / "agromanagement");
}

// The field table names Hungarian crops and a field id with accents (Windows-1250 in the
// table, the file name as the system names files).
TEST(CropModelPageEndToEnd, FourMAgrWritesOneFilePerField)
{
    TempDir dir;
    e2e::CopyFixture("field_agr/forman.csv", DriveE(dir.Path()) / "4Mvizgyujto" / "forman.csv");
    TDriveResult r = Drive(dir.Path(), {"click", "Button54", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Two fields of the fixture grow a crop none of the five ("Lucerna", "őszi búza"):
    // their files hold the header lines alone, and the status says so.
    EXPECT_EQ(r.Out, std::vector<std::string>{
                         "COMPLETE - 2 fields' crops are none of the five (Kukorica, Napraforgó, Őszi káposztarepce, "
                         "Őszi búza, Őszi árpa), and their files hold the header lines alone: the first field 'F06' "
                         "with the crop 'Lucerna' (line 7)"});
    writertest::ExpectSameFiles(e2e::Fixture("field_agr/expected"),
                                DriveE(dir.Path()) / "4Mvizgyujto" / "agromanagement");
}

// The fixture's 10 km soil grid has three cells; "4M" always writes 1104, so its
// rows follow again with soil ids of their own ("<cell>_0_0") up to 1104 rows.
void PutSoilInputs(const fs::path& dir)
{
    const fs::path tables = DriveE(dir) / "Tolvek SOIL GRID";
    for (const char* name : {"Tolvek_DB_SOIL_TABLE.csv", "Tolvek_DB_GRID_TABLE1.csv"})
        e2e::CopyFixture(std::string("crop_soil/") + name, tables / name);
    const std::vector<std::string> lines =
        e2e::SplitLines(testsupport::ReadFileBytes(e2e::Fixture("crop_soil/10km_SOIL_GRID.csv")), "\r\n");
    std::string table;
    for (std::size_t k = 0; k < 4; ++k) table += lines[k] + "\r\n";
    for (int cell = 4; cell <= 1104; ++cell) {
        const std::string& row = lines[1 + static_cast<std::size_t>(cell) % 3];
        const std::size_t site = row.find(';', row.find(';', row.find(';') + 1) + 1);
        table += std::to_string(cell) + ";0;0" + row.substr(site) + "\r\n";
    }
    testsupport::WriteFileBytes(tables / "10km_SOIL_GRID.csv", table);
}

// "4M" and the page's second button write the same files, with "." in a comma locale
// too, as the crop model reads them; the status bar says what was written where.
TEST(CropModelPageEndToEnd, FourMAndItsSecondButtonWriteTheTenKmSoilFilesWithADecimalPoint)
{
    struct TCase {
        const char* Button;
        const char* Separator;
    };
    for (const TCase& c : {TCase{"Button27", "."}, TCase{"Button29", ","}}) {
        SCOPED_TRACE(c.Button);
        TempDir dir;
        PutSoilInputs(dir.Path());
        TDriveResult r = Drive(dir.Path(), {"--decimal-separator", c.Separator, "click", c.Button, "get",
                                            "Label2.Caption", "get", "SB.Panels[0].Text"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, (std::vector<std::string>{"COMPLETE", "COMPLETE: 1104 files in drives/e/4Mvizgyujto/soil/"}));
        const fs::path soil = DriveE(dir.Path()) / "4Mvizgyujto" / "soil";
        EXPECT_EQ(e2e::FileCount(soil), 1104u);
        for (const std::string& name : writertest::FileNames(e2e::Fixture("crop_soil/expected_10km"))) {
            EXPECT_EQ(testsupport::ReadFileBytes(soil / name),
                      testsupport::ReadFileBytes(e2e::Fixture("crop_soil/expected_10km") / name))
                << name;
        }
    }
}

// The fixture's tables pair three rows; the last status names the rows left unpaired.
TEST(CropModelPageEndToEnd, FourM100mWritesThePairedCellsAndReportsTheUnpairedRows)
{
    TempDir dir;
    PutSoilInputs(dir.Path());
    TDriveResult r = Drive(dir.Path(), {"click", "Button53", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE - unpaired rows: 2 of the soil table, the first id '103' on "
                                              "line 4; 1 of the grid table, the first id '104' on line 4; no file "
                                              "was written for an unpaired soil row"});
    writertest::ExpectSameFiles(e2e::Fixture("crop_soil/expected_100m"), DriveE(dir.Path()) / "4M100m" / "soil");
}

TEST(CropModelPageEndToEnd, AMissingInputTableEndsEachButtonWithAMessageNamingIt)
{
    TempDir dir;
    struct TCase {
        const char* Button;
        const char* File;
    };
    for (const TCase& c : {TCase{"Button62", "kukorica_fertilization_2016.csv"},
                           TCase{"Button63", "kukorica_fertilization_2016.csv"}, TCase{"Button54", "forman.csv"},
                           TCase{"Button27", "10km_SOIL_GRID.csv"}, TCase{"Button53", "Tolvek_DB_SOIL_TABLE.csv"}}) {
        SCOPED_TRACE(c.Button);
        TDriveResult r = Drive(dir.Path(), {"click", c.Button});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find(c.File), std::string::npos) << r.Err;
    }
    EXPECT_EQ(e2e::FileCount(dir.Path()), 0u);
}

// Replaces field `column` of data row `row` (the header is row 0) of a CR LF table.
void ReplaceField(const fs::path& table, std::size_t row, std::size_t column, const std::string& text)
{
    std::vector<std::string> lines = e2e::SplitLines(testsupport::ReadFileBytes(table), "\r\n");
    std::vector<std::string> fields = e2e::SplitLines(lines[row], ";");
    fields[column - 1] = text;
    lines[row].clear();
    for (std::size_t k = 0; k < fields.size(); ++k) lines[row] += (k > 0 ? ";" : "") + fields[k];
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    testsupport::WriteFileBytes(table, bytes);
}

// A soil value that is not a number ("1x50" once read as 0.00) or a row too short
// for its horizons is refused, naming the file, line, field and value, before any
// soil file is written.
TEST(CropModelPageEndToEnd, FourMAndFourM100mRefuseASoilValueThatIsNotANumberBeforeAnyFile)
{
    struct TCase {
        const char* Button;
        const char* Table;
        std::size_t Row, Column;
        const char* Text;
        const char* Message;
    };
    const TCase cases[] = {
        {"Button27", "10km_SOIL_GRID.csv", 2, 14, "1x50",
         "\"drives/e/Tolvek SOIL GRID/10km_SOIL_GRID.csv\" line 3: field 14 (sand of horizon 1) '1x50' is not a "
         "number"},
        {"Button27", "10km_SOIL_GRID.csv", 1, 49, "",
         "\"drives/e/Tolvek SOIL GRID/10km_SOIL_GRID.csv\" line 2: field 49 (wilting point of horizon 4) is empty, and "
         "it is read as a number"},
        {"Button53", "Tolvek_DB_SOIL_TABLE.csv", 2, 9, "1x50",
         "\"drives/e/Tolvek SOIL GRID/Tolvek_DB_SOIL_TABLE.csv\" line 3: field 9 (clay of horizon 1) '1x50' is not a "
         "number"},
        {"Button53", "Tolvek_DB_GRID_TABLE1.csv", 1, 6, "abc",
         "\"drives/e/Tolvek SOIL GRID/Tolvek_DB_GRID_TABLE1.csv\" line 2: field 6 (elevation) 'abc' is not a number"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        TempDir dir;
        PutSoilInputs(dir.Path());
        ReplaceField(DriveE(dir.Path()) / "Tolvek SOIL GRID" / c.Table, c.Row, c.Column, c.Text);
        TDriveResult r = Drive(dir.Path(), {"click", c.Button});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, "error: " + std::string(c.Message) + "\n");
        EXPECT_EQ(e2e::FileCount(DriveE(dir.Path()) / "4Mvizgyujto" / "soil"), 0u);
        EXPECT_EQ(e2e::FileCount(DriveE(dir.Path()) / "4M100m" / "soil"), 0u);
    }
}

// An output folder that cannot be made is named with its own cause, not reported as
// a soil file that is "not found".
TEST(CropModelPageEndToEnd, AnOutputFolderThatCannotBeMadeIsNamedWithItsCause)
{
    TempDir dir;
    PutSoilInputs(dir.Path());
    testsupport::WriteFileBytes(DriveE(dir.Path()) / "4M100m", "a file where the folder should be");
    TDriveResult r = Drive(dir.Path(), {"click", "Button53"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "error: I/O error 20: cannot create folder \"drives/e/4M100m/soil\": Not a directory\n");
}

}  // namespace
