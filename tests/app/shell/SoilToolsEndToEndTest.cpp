// End-to-end tests of the soil tools through tolvek-drive: fields set, buttons clicked, files and the status label read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

// "e:\Tolvek SOIL GRID\" below the run's folder.
fs::path SoilGridFolder(const TempDir& dir) { return dir.Path() / "drives" / "e" / "Tolvek SOIL GRID"; }

// Path of a fixture file or folder under the test data folder's app/soiltools.
fs::path SoilData(const std::string& name) { return testsupport::TestDataDir() / "app" / "soiltools" / name; }

// Copies a fixture into the run's soil grid folder under the name the tool reads. It creates the
// parent folders first, so names such as "ORIGINAL/..." or "DATA/..." work. It overwrites an
// earlier copy, so one fixture can be placed twice.
void Put(const TempDir& dir, const std::string& fixture, const std::string& name)
{
    const fs::path target = SoilGridFolder(dir) / name;
    fs::create_directories(target.parent_path());
    fs::copy_file(SoilData(fixture), target, fs::copy_options::overwrite_existing);
}

// One button's case: the fixtures placed before the click as (fixture, name in grid folder), the
// output file compared byte for byte with the Expected fixture, and the status caption read after
// the click.
struct TButtonCase {
    const char* Button;
    std::vector<std::pair<const char*, const char*>> Inputs;
    const char* Output;
    const char* Expected;
    const char* Label;
};

TEST(SoilToolsEndToEnd, SoilTableButtonsWriteTheirFilesAndSetTheStatusLabel)
{
    // For Button48, the second input places a file in "FIXED", which makes that folder exist
    // before the click; its expected caption is "READY" rather than "COMPLETE".
    const std::vector<TButtonCase> cases = {
        {"Button78",
         {{"check_log_input.csv", "Tolvek_DB_SOIL_TABLE.csv"}},
         "Tolvek_DB_SOIL_ERROR_LOG.csv",
         "check_log_expected.csv",
         "COMPLETE - 7 rows processed"},
        {"Button47",
         {{"dwc_base.csv", "Tolvek_DB_SOIL_TABLE_base.csv"}},
         "Tolvek_DB_SOIL_TABLE.csv",
         "dwc_expected_comma.csv",
         "COMPLETE - 3 rows processed"},
        {"Button75",
         {{"correct_input.csv", "Tolvek_DB_SOIL_TABLE.csv"}},
         "Tolvek_DB_SOIL_TABLE_corrected.csv",
         "correct_expected.csv",
         "COMPLETE"},
        {"Button76",
         {{"depth_input.csv", "Tolvek_DB_SOIL_TABLE_corrected.csv"}},
         "Tolvek_DB_SOIL_TABLE_corrected2.csv",
         "depth_expected.csv",
         "COMPLETE"},
        {"Button93",
         {{"restore_current.csv", "Tolvek_DB_SOIL_TABLE.csv"},
          {"restore_original.csv", "ORIGINAL/Tolvek_DB_SOIL_TABLE.csv"}},
         "ORIGINAL/Tolvek_DB_SOIL_TABLE_restored.csv",
         "restore_expected.csv",
         "COMPLETE"},
        {"Button37",
         {{"topsoil_table.csv", "Tolvek_DB_SOIL_TABLE.csv"}, {"topsoil_depths.txt", "DATA/termoreteg_uj.txt"}},
         "Tolvek_DB_SOIL_TABLE_fixed.csv",
         "topsoil_expected.csv",
         "COMPLETE"},
        {"Button48",
         {{"restore_current.csv", "Tolvek_DB_SOIL_TABLE.csv"}, {"restore_current.csv", "FIXED/placeholder"}},
         "FIXED/Tolvek_DB_SOIL_TABLE.csv",
         "header_rewrite_expected.csv",
         "READY"},
    };
    // Each case gets a fresh TempDir, so no button sees files another one wrote.
    for (const TButtonCase& c : cases) {
        TempDir dir;
        for (const auto& [fixture, name] : c.Inputs) Put(dir, fixture, name);
        // Every case runs with "," as the decimal separator, so any decimals in the expected
        // fixtures are written with a comma.
        const TDriveResult r =
            Drive(dir.Path(), {"--decimal-separator", ",", "click", c.Button, "get", "Label2.Caption"});
        // ASSERT ends the whole test at the first button that fails, and the message names that
        // button.
        ASSERT_EQ(r.Status, 0) << c.Button << ": " << r.Err;
        // Out holds only the result of the one "get", the caption.
        EXPECT_EQ(r.Out, std::vector<std::string>{c.Label}) << c.Button;
        EXPECT_EQ(ReadFileBytes(SoilGridFolder(dir) / c.Output), ReadFileBytes(SoilData(c.Expected))) << c.Button;
    }
}

// Button47 without "Tolvek_DB_SOIL_TABLE_base.csv": the run fails, the error mentions the base
// file, and the table it would write keeps the bytes it had.
TEST(SoilToolsEndToEnd, AdjustWithoutItsBaseCopyReportsTheFileAndKeepsTheTable)
{
    TempDir dir;
    Put(dir, "correct_input.csv", "Tolvek_DB_SOIL_TABLE.csv");
    const TDriveResult r = Drive(dir.Path(), {"click", "Button47"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("Tolvek_DB_SOIL_TABLE_base.csv"), std::string::npos) << r.Err;
    EXPECT_EQ(ReadFileBytes(SoilGridFolder(dir) / "Tolvek_DB_SOIL_TABLE.csv"),
              ReadFileBytes(SoilData("correct_input.csv")));
}

// An empty input (0 bytes, not even a header line) and a header-only one are refused
// before the output is replaced; the header-only one was processed as its one empty
// row, a row of zeros.
TEST(SoilToolsEndToEnd, AdjustAndCheckRefuseAnEmptyTableAndAHeaderOnlyOne)
{
    struct TCase {
        const char* Button;
        const char* Input;
        const char* Output;
    };
    // Each pair is one tool's input and the output it would replace; both refusals below are
    // checked against the same earlier output.
    for (const TCase& c : {TCase{"Button47", "Tolvek_DB_SOIL_TABLE_base.csv", "Tolvek_DB_SOIL_TABLE.csv"},
                           TCase{"Button78", "Tolvek_DB_SOIL_TABLE.csv", "Tolvek_DB_SOIL_ERROR_LOG.csv"}}) {
        SCOPED_TRACE(c.Button);
        TempDir dir;
        const std::string earlier = "earlier output\r\n";
        // An earlier output is written first, so the check can tell whether the refused run
        // replaced it.
        testsupport::WriteFileBytes(SoilGridFolder(dir) / c.Output, earlier);
        testsupport::WriteFileBytes(SoilGridFolder(dir) / c.Input, "");
        TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 1);
        // The message names the input by its path relative to the run folder, with forward
        // slashes.
        EXPECT_EQ(r.Err, "error: \"drives/e/Tolvek SOIL GRID/" + std::string(c.Input) +
                             "\" is empty: it has no header line\n");
        EXPECT_EQ(ReadFileBytes(SoilGridFolder(dir) / c.Output), earlier);

        // Only the header line is written, with no data row.
        testsupport::WriteFileBytes(SoilGridFolder(dir) / c.Input, "id100m;soildepth\r\n");
        r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 1);
        // rfind with position 0 checks only that the message starts with this text; what follows
        // the comma is not pinned.
        EXPECT_EQ(r.Err.rfind("error: no input: \"drives/e/Tolvek SOIL GRID/" + std::string(c.Input) +
                                  "\" holds its header alone, ",
                              0),
                  0u)
            << r.Err;
        EXPECT_EQ(ReadFileBytes(SoilGridFolder(dir) / c.Output), earlier);
    }
}

// A message names each place one way: the path the program has for it here, as the
// input/output errors do, never the drive form "e:\\..." beside "drives/e/...".
TEST(SoilToolsEndToEnd, ARestoreWithAnIdMissingFromTheOriginalNamesItsFilesOneWay)
{
    TempDir dir;
    Put(dir, "restore_original.csv", "ORIGINAL/Tolvek_DB_SOIL_TABLE.csv");
    // The current table holds id 999, which the test expects the ORIGINAL fixture not to contain,
    // so the lookup reads that file to its end.
    testsupport::WriteFileBytes(SoilGridFolder(dir) / "Tolvek_DB_SOIL_TABLE.csv", "id100m;soildepth\r\n999;10\r\n");
    const TDriveResult r = Drive(dir.Path(), {"click", "Button93"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "error: id 999 not found in \"drives/e/Tolvek SOIL GRID/ORIGINAL/Tolvek_DB_SOIL_TABLE.csv\" "
                     "(read to its end, line 6); the tables must hold the same ids in the same order\n");
    // The restored file is not created when an id is missing.
    EXPECT_FALSE(fs::exists(SoilGridFolder(dir) / "ORIGINAL" / "Tolvek_DB_SOIL_TABLE_restored.csv"));
}

// Button43 runs twice. The first run uses the fields as the page starts, and the second runs after
// Edit12 is set to 0 and Edit8 to 1.4.
TEST(SoilToolsEndToEnd, RitchieShowsItsResultsInTheOutputFields)
{
    TempDir dir;
    const std::vector<std::string> outputs = {"get", "Edit13.Text", "get", "Edit14.Text",
                                              "get", "Edit15.Text", "get", "Edit16.Text"};
    // The four output fields are read after each run, so Out holds eight values with the caption
    // between them.
    std::vector<std::string> steps = {"--decimal-separator", ",", "click", "Button43"};
    steps.insert(steps.end(), outputs.begin(), outputs.end());
    steps.insert(steps.end(),
                 {"set", "Edit12.Text=0", "set", "Edit8.Text=1.4", "click", "Button43", "get", "Label2.Caption"});
    steps.insert(steps.end(), outputs.begin(), outputs.end());
    const TDriveResult r = Drive(dir.Path(), steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The caption read in between is "Label2", so Button43 leaves it as it was. The second run
    // changes only Edit14 (28,04 to 30,00) and Edit15 (13,85 to 15,81).
    EXPECT_EQ(r.Out, (std::vector<std::string>{"45,40", "28,04", "13,85", "14,19", "Label2", "45,40", "30,00", "15,81",
                                               "14,19"}));
}

TEST(SoilToolsEndToEnd, GridButtonsReadTheirFieldsAndBuildTheGrid)
{
    TempDir dir;
    // The grid folder's parents are made first, because a recursive fs::copy creates only the
    // target folder itself.
    fs::create_directories(SoilGridFolder(dir));
    fs::copy(SoilData("grid"), SoilGridFolder(dir), fs::copy_options::recursive);
    // Edit3 is set before Button13. The caption is read after Button13 and again after Button12,
    // which gives the two "COMPLETE" values. Button10 and Button15 run between those reads without
    // a caption being read.
    const TDriveResult r = Drive(dir.Path(), {"--decimal-separator", ",", "set", "Edit3.Text=6", "click", "Button13",
                                              "get", "Label2.Caption", "click", "Button10", "click", "Button15",
                                              "click", "Button12", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, (std::vector<std::string>{"COMPLETE", "COMPLETE"}));
    const fs::path grid = SoilGridFolder(dir);
    // Each checked output is compared byte for byte with its expected fixture in the grid fixture
    // folder.
    EXPECT_EQ(ReadFileBytes(grid / "ths_0_30cm.csv"), ReadFileBytes(SoilData("grid/fix_missing_expected_comma.csv")));
    EXPECT_EQ(ReadFileBytes(grid / "ALL_DATA_GRID.csv"), ReadFileBytes(SoilData("grid/ALL_DATA_GRID_expected.csv")));
    EXPECT_EQ(ReadFileBytes(grid / "SOIL_GRID_100m.csv"), ReadFileBytes(SoilData("grid/SOIL_GRID_100m_expected.csv")));
    EXPECT_EQ(ReadFileBytes(grid / "MISSING_ths_0_30cm.csv"),
              ReadFileBytes(SoilData("grid/MISSING_ths_0_30cm_expected.csv")));
}

}  // namespace
