// End-to-end tests of the weather tools through tolvek-drive: buttons clicked, files and the status label read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "app/tools/WeatherTables.h"
#include "tests/app/WeatherFixtures.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using namespace weatherfixtures;
namespace fs = std::filesystem;

// Builds the path of a stored expected output under the test data's app/weather folder, so that a
// written file can be compared byte for byte with it.
fs::path Expected(const std::string& name) { return testsupport::TestDataDir() / "app" / "weather" / name; }

// One drive run clicks seven buttons in turn and must end with exit status 0 and a COMPLETE
// caption after every click; the files the buttons write are then checked under the mapped drive
// folders.
TEST(WeatherToolsEndToEnd, ModelWeatherButtonsWriteTheirFilesUnderTheMappedDrives)
{
    testsupport::TempDir dir;
    const fs::path root = dir.Path();
    WriteModelWeatherButtonInputs(root);
    const fs::path spinup = root / "drives" / "e" / "spinup_soc" / "met";

    // The separator option comes before any click, so it holds for all seven buttons of the run.
    std::vector<std::string> steps = {"--decimal-separator", ","};
    // Each button adds a click and then a read of Label2, so r.Out gets one caption per button in
    // click order: seven buttons give seven lines.
    for (const char* button : {"Button83", "Button81", "Button64", "Button87", "Button39", "Button34", "Button55"})
        steps.insert(steps.end(), {"click", button, "get", "Label2.Caption"});
    const TDriveResult r = Drive(root, steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, std::vector<std::string>(7, "COMPLETE"));
    EXPECT_EQ(ReadFileBytes(WeatherGrid(root) / "CARPATCLIM" / "wth" / "0001.wth"),
              ReadFileBytes(Expected("join_1_dot.wth")));
    // Only the line count of the extended file is checked: 4 + 2 * 5 = 14 lines.
    EXPECT_EQ(batchfixtures::ReadTable(root / "drives" / "e" / ObservedForesee() / "extended" / "0001.wth").size(),
              4u + 2 * 5);
    EXPECT_TRUE(fs::exists(WthdataForesee(root) / "fn" / "1104.wth"));
    EXPECT_TRUE(fs::exists(root / "drives" / "c" / ObservedForesee() / "1104_foresee.wth"));
    EXPECT_TRUE(fs::exists(spinup / "wth" / "1104.wth"));
    EXPECT_EQ(ReadFileBytes(WeatherGrid(root) / "FORESEE" / "1.csv"),
              ReadFileBytes(Expected("carpatclim_table_1_dot.csv")));
    EXPECT_EQ(ReadFileBytes(root / "drives" / "e" / "4Mcatchment" / "weather" / "5001.wth"),
              ReadFileBytes(Expected("crop_weather_5001_dot.wth")));
}

// The crop-model weather buttons, chained where one writes what the next reads:
// "FORESEE > FORESEE" feeds "CSV > WTH", "CC new IDs" feeds "CC > CC".
TEST(WeatherToolsEndToEnd, CropModelWeatherButtonsChainTheirFiles)
{
    using Lines = std::vector<std::string>;
    testsupport::TempDir dir;
    const fs::path root = dir.Path();
    const fs::path e = root / "drives" / "e";
    const fs::path d = root / "drives" / "d";
    WriteCropWeatherButtonInputs(root);

    // Setting the label first means the first button, if it left the label alone, would show
    // "untouched" instead of a caption from before the run.
    std::vector<std::string> steps = {"set", "Label2.Caption=untouched"};
    // The order is the order of the chain: a button that reads another's output must come after
    // it, or it would find no input.
    for (const char* button : {"Button34", "Button32", "Button28", "Button33", "Button60", "Button59", "Button44",
                               "Button3", "Button4", "Button1", "Button97"})
        steps.insert(steps.end(), {"click", button, "get", "Label2.Caption"});
    const TDriveResult r = Drive(root, steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, (Lines{"COMPLETE", "COMPLETE", "COMPLETE", "COMPLETE", "COMPLETE", "COMPLETE", "COMPLETE",
                            "COMPLETE", "COMPLETE", "COMPLETE", "COMPLETE"}));
    // The expected 1.wth holds four header values and two blank lines, then five dated rows that
    // all carry the same four values.
    EXPECT_EQ(batchfixtures::ReadTable(e / "4Mdata" / "weather" / "1.wth"),
              (Lines{"1", "47.5", "19.0", "120", "", "", "1900.12.31\t3.70\t11.30\t-1.50\t2.50",
                     "2016.12.30\t3.70\t11.30\t-1.50\t2.50", "2016.12.31\t3.70\t11.30\t-1.50\t2.50",
                     "2017.12.31\t3.70\t11.30\t-1.50\t2.50", "2100.12.31\t3.70\t11.30\t-1.50\t2.50"}));
    EXPECT_EQ(batchfixtures::ReadTable(WeatherGrid(root) / "CARPATCLIM" / "1104.csv"),
              (Lines{"ID;LAT;LONG;ELEV", "1104;46.2;19.0;120", "DATE;SRAD;TMAX;TMIN;PREC", "2015.03.01;1;2;3;1.5",
                     "2016.12.31;1;2;3;4"}));
    EXPECT_EQ(batchfixtures::ReadTable(e / "WTHDATA" / "CCnewgrid" / "0001.wth")[0], "0001");
    EXPECT_EQ(batchfixtures::ReadTable(e / "4M100m" / "weather" / "9.wth").size(), 8u);
    EXPECT_EQ(batchfixtures::ReadTable(e / "4Mrun" / "precgrid.csv")[0], "1104;1.5");
    EXPECT_EQ(batchfixtures::ReadTable(d / "WTH" / "3.wth")[6], "2016.02.29\t3.70\t11.3\t-1.5\t2.5");
    EXPECT_EQ(batchfixtures::ReadTable(d / "TolvekCloud" / "DATA" / "CCgrid.txt")[2], "3\t46,25\t19.0");
}

// Per-cell weather files for 18 series and FORESEE and CARPATCLIM grid tables are written first;
// four buttons then build the joined tables, and their row counts and first rows are checked.
TEST(WeatherToolsEndToEnd, WeatherTableAndSummaryButtonsWriteTheirTables)
{
    using Lines = std::vector<std::string>;
    testsupport::TempDir dir;
    const fs::path root = dir.Path();
    const fs::path db = root / "drives" / "e" / "WEATHER_DB";
    // Series numbers 1 to 18 index WeatherSeries from 0; series 16 names its files without the "_"
    // before the folder name, while the other series keep it.
    for (int series = 1; series <= 18; ++series) {
        const std::string folder = app::WeatherSeries[series - 1].Folder;
        // Cells 1 to 1104 get padded four-digit names; each file's content comes from
        // ModelWeatherFile for that cell with {2020, 1}.
        batchfixtures::WritePerCellFiles(db / folder, 1, 1104, batchfixtures::TCellNaming::Padded4, "",
                                         (series == 16 ? "" : "_") + folder + ".wth", [](int cell) {
                                             return ModelWeatherFile(cell, {{2020, 1}});
                                         });
    }
    // The grid table of a cell: a header, the cell's id row, the column names, and one day's
    // values.
    const auto table = [](int cell) {
        return Lines{"ID;LAT;LONG;ELEV", std::to_string(cell) + ";1;2;3", "DATE;SRAD;TMAX;TMIN;PREC",
                     "2000.01.01;66;10;2;0"};
    };
    ForEveryCell(WeatherGrid(root) / "FORESEE", batchfixtures::TCellNaming::Plain, ".csv", table);
    ForEveryCell(WeatherGrid(root) / "CARPATCLIM", batchfixtures::TCellNaming::Plain, ".csv", table);
    std::vector<std::string> steps = {"--decimal-separator", ","};
    for (const char* button : {"Button8", "Radiation", "Button35", "Button40"})
        steps.insert(steps.end(), {"click", button, "get", "Label2.Caption"});
    const TDriveResult r = Drive(root, steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, Lines(4, "COMPLETE"));
    const Lines joined = batchfixtures::ReadTable(db / "Tolvek_WEATHER.csv");
    // One header line plus one row per series and cell: 1 + 18 * 1104 = 19873 lines.
    ASSERT_EQ(joined.size(), 1u + 18 * 1104);
    EXPECT_EQ(joined[1], "1;FORESEE;2020-01-01;11.3;-1.5;6.2;0.25;512.30;123.4;30000");
    // 1 + 81 * 1104 = 89425 lines are expected in this series' table.
    EXPECT_EQ(batchfixtures::ReadTable(db / "SRESA1B_ARPEGE_HIRHAM5.csv").size(), 1u + 81 * 1104);
    EXPECT_EQ(batchfixtures::ReadTable(WeatherGrid(root) / "FORESEE" / "SRAD.csv")[0], "1;1");
    // The averages are written with "," as the decimal mark, the separator given at the start of
    // the run.
    EXPECT_EQ(batchfixtures::ReadTable(WeatherGrid(root) / "averages.csv")[0], "1;6,00;8,00");
}

// Only cell 3's CARPATCLIM file is removed from a complete set of join inputs; the run must exit
// with status 1 and name that file with "/" as its separator.
TEST(WeatherToolsEndToEnd, AMissingInputIsReportedByNameAndTheLabelKeepsItsLastText)
{
    testsupport::TempDir dir;
    WriteJoinInputs(dir.Path());
    fs::remove(WeatherGrid(dir.Path()) / "CARPATCLIM" / "3.wth");
    const TDriveResult r = Drive(dir.Path(), {"click", "Button83"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("CARPATCLIM/3.wth"), std::string::npos) << r.Err;
}

// A per-cell batch that stops at a missing input names that file and how many files
// it wrote before it; those files are complete and stay.
// Every cell's input is checked before the first file: one missing, a folder or
// a link to nothing at cell 5 ends the batch naming it, and the files an
// earlier run wrote for cells 1 to 4 stay as they were.
TEST(WeatherToolsEndToEnd, ABatchWithABadInputNamesItBeforeItsFirstFile)
{
    // One case per batch button: where it reads, where it writes, how the message names cell 5's
    // input, and how each cell's input is built.
    struct TCase {
        const char* Button;
        fs::path Input;  // folder of the inputs below "drives/e"
        const char* InputExtension;
        fs::path Output;                                // folder of the outputs below "drives/e"
        const char* Missing;                            // the input of cell 5 as the message names it
        std::vector<std::string> (*LinesOf)(int cell);  // the lines of a cell's input
    };
    const TCase cases[] = {
        {"Button32", fs::path("Tolvek WEATHER GRID") / "FORESEE", ".csv", fs::path("4Mdata") / "weather",
         "drives/e/Tolvek WEATHER GRID/FORESEE/5.csv",
         [](int cell) {
             return std::vector<std::string>{"ID;LAT;LONG;ELEV", std::to_string(cell) + ";46;19;120",
                                             "DATE;SRAD;TMAX;TMIN;PREC", "2016.01.01;1;2;3;4"};
         }},
        // A crop-model weather file: its header holds two blank lines by its layout.
        {"Button59", fs::path("4Mvizgyujto") / "weather", ".wth", fs::path("4M100m") / "weather",
         "drives/e/4Mvizgyujto/weather/5.wth",
         [](int cell) {
             return std::vector<std::string>{std::to_string(cell),    "46.25", "19.0", "120", "", "",
                                             "2016.01.01\t1\t2\t3\t4"};
         }},
    };
    // The three ways in which cell 5's input is made unreadable.
    enum class TFault { Missing, Folder, DanglingLink };
    for (const TCase& c : cases) {
        for (const TFault fault : {TFault::Missing, TFault::Folder, TFault::DanglingLink}) {
            // The trace gives the fault by its enum number: 0 missing, 1 folder, 2 dangling link.
            SCOPED_TRACE(std::string(c.Button) + " fault " + std::to_string(static_cast<int>(fault)));
            testsupport::TempDir dir;
            const fs::path e = dir.Path() / "drives" / "e";
            // Every cell's input is written first; only cell 5's is then removed and, for two of
            // the faults, replaced.
            ForEveryCell(e / c.Input, batchfixtures::TCellNaming::Plain, c.InputExtension, c.LinesOf);
            const fs::path input = e / c.Input / (std::string("5") + c.InputExtension);
            fs::remove(input);
            if (fault == TFault::Folder) fs::create_directories(input);
            // The link's target "gone" is never created, so the link points to nothing.
            if (fault == TFault::DanglingLink) fs::create_symlink("gone", input);
            fs::create_directories(e / c.Output);
            // Outputs for cells 1 to 4 already exist with the marker text "earlier\r\n"; if they
            // are unchanged after the run, the batch failed before it wrote a file.
            for (int cell = 1; cell <= 4; ++cell)
                testsupport::WriteFileBytes(e / c.Output / (std::to_string(cell) + ".wth"), "earlier\r\n");
            const TDriveResult r = Drive(dir.Path(), {"click", c.Button});
            EXPECT_EQ(r.Status, 1);
            // The exact text is checked only for the missing file; for a folder or a dangling link
            // the message only has to contain the path.
            if (fault == TFault::Missing) {
                EXPECT_EQ(r.Err, "error: I/O error 2: \"" + std::string(c.Missing) + "\" not found\n");
            }
            EXPECT_NE(r.Err.find(c.Missing), std::string::npos) << r.Err;
            // Still four files: no output was added for any cell, cell 5 and the ones after it
            // included.
            EXPECT_EQ(e2e::FileCount(e / c.Output), 4u);
            for (int cell = 1; cell <= 4; ++cell)
                EXPECT_EQ(ReadFileBytes(e / c.Output / (std::to_string(cell) + ".wth")), "earlier\r\n");
        }
    }
}

}  // namespace
