// Tests of the spin-up run-control writers (10 km, selected cells, 100 m) and the "GET from CC" look-up.
#include "app/writers/IniMakerVariants.h"
#include "app/writers/IniMakerVariantsLookup.h"

#include "app/shared/GlobalTables.h"
#include "app/writers/RunControlFile.h"
#include "tests/app/WriterTestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace app;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;
using writertest::ExpectRefusedBeforeAnyFile;
using writertest::FileLines;
using writertest::FileNames;
using writertest::Fixture;
using writertest::MessageOf;
namespace fs = std::filesystem;

// Every fixture file these tests read sits in the "spinup_ini" fixture folder, including the
// expected outputs under "expected/".
const fs::path Inputs = Fixture("spinup_ini");

std::string Table3() { return (Inputs / "Tolvek_DB_GRID_TABLE3.csv").string(); }

// Each writer returns the number of files it wrote. Its output is compared byte for byte with a
// stored file. Each call reports its status through the callback: one PROCESSING and then one
// COMPLETE.
TEST(IniMakerVariants, WholeFilesMatchForEachSpinupWriter)
{
    TempDir dir;
    std::vector<std::string> statuses;
    // The lambda captures statuses by reference, so the three writer calls below add to one list.
    // Three calls of two messages each give the six entries checked at the end.
    const TStatusEvent status = [&](const std::string& s) { statuses.push_back(s); };

    TSpinupIni10kmOptions spinup;
    spinup.GridTable3 = Table3();
    spinup.OutputFolder = (dir.Path() / "10km").string();
    // CellCount 3 keeps the 10 km writer to the first three cells, which gives files 1 to 3 named
    // "<cell>_spinup.ini".
    spinup.CellCount = 3;
    EXPECT_EQ(MakeSpinupInis10km(spinup, status), 3);
    EXPECT_EQ(FileNames(dir.Path() / "10km"),
              (std::vector<std::string>{"1_spinup.ini", "2_spinup.ini", "3_spinup.ini"}));
    // Only file 2 is compared in full. The other two are checked by name alone.
    EXPECT_EQ(ReadFileBytes(dir.Path() / "10km/2_spinup.ini"), ReadFileBytes(Inputs / "expected/2_spinup.ini"));

    TSelectedIniOptions selected;
    selected.SelectionList = (Inputs / "SOCgroupIDs.csv").string();
    selected.GridTable3 = Table3();
    selected.OutputFolder = (dir.Path() / "select").string();
    // The list ends with a blank line: two runs, no file named "_spinup.ini".
    EXPECT_EQ(MakeSelectedInis(selected, status), 2);
    // Output files take their names from the run column of the selection list, as
    // "<run>_spinup.ini".
    EXPECT_EQ(FileNames(dir.Path() / "select"), (std::vector<std::string>{"run5_spinup.ini", "run6_spinup.ini"}));
    EXPECT_EQ(ReadFileBytes(dir.Path() / "select/run6_spinup.ini"), ReadFileBytes(Inputs / "expected/run6_spinup.ini"));

    TGridIni100mOptions grid;
    grid.GridTable3 = Table3();
    grid.GridTable1 = (Inputs / "Tolvek_DB_GRID_TABLE1.csv").string();
    grid.OutputFolder = (dir.Path() / "100m").string();
    // One file is written per row of grid table 1, named by its 100 m id. This fixture has three
    // rows, so three files.
    EXPECT_EQ(MakeGridInis100m(grid, status), 3);
    EXPECT_EQ(ReadFileBytes(dir.Path() / "100m/31878_spinup.ini"), ReadFileBytes(Inputs / "expected/31878_spinup.ini"));

    EXPECT_EQ(statuses,
              (std::vector<std::string>{"PROCESSING", "COMPLETE", "PROCESSING", "COMPLETE", "PROCESSING", "COMPLETE"}));
}

TEST(IniMakerVariants, SelectionRowTakesItsCellForNamesAndTheSameRowOfGridTable3ForSiteValues)
{
    TempDir dir;
    TSelectedIniOptions o;
    o.SelectionList = (Inputs / "SOCgroupIDs.csv").string();
    o.GridTable3 = Table3();
    o.OutputFolder = dir.Path().string();
    MakeSelectedInis(o);
    // Lines are indexed from zero, so lines[3] is the fourth line of the written file.
    const auto lines = FileLines(dir.Path() / "run5_spinup.ini");
    ASSERT_GT(lines.size(), 110u);
    // The cell number of the selection row, padded to four digits, appears in the weather path
    // here and in the output prefix at lines[105].
    EXPECT_EQ(lines[3].substr(0, 49), "input/weather/grid/observed/foresee/0012.wth     ");
    EXPECT_EQ(lines[105].substr(0, 13), "outputs/0012 ");
    EXPECT_EQ(lines[30].substr(0, 3), "97 ");  // row 1 of grid table 3, not cell 12
    EXPECT_EQ(lines[31].substr(0, 5), "45.8 ");

    // SelectionCell4 left-pads with zeros to four characters. For example, "7" becomes "0007",
    // "012" becomes "0012", and "1104" is already four characters, so it stays unchanged.
    EXPECT_EQ(SelectionCell4("7"), "0007");
    EXPECT_EQ(SelectionCell4("012"), "0012");
    EXPECT_EQ(SelectionCell4("1104"), "1104");
}

TEST(IniMakerVariants, GridCellsOfOneTenKmCellShareTemperaturesButNotTheirOwnValues)
{
    TempDir dir;
    TGridIni100mOptions o;
    o.GridTable3 = Table3();
    o.GridTable1 = (Inputs / "Tolvek_DB_GRID_TABLE1.csv").string();
    o.OutputFolder = dir.Path().string();
    MakeGridInis100m(o);
    // Both 100 m cells lie in 10 km cell 3. Their files have the same length and share the
    // temperature lines taken from grid table 3. The other listed lines come from each cell's own
    // row of grid table 1.
    const auto a = FileLines(dir.Path() / "31877_spinup.ini");
    const auto b = FileLines(dir.Path() / "31878_spinup.ini");
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a[34], b[34]);  // mean temperature of cell 3
    EXPECT_EQ(a[35], b[35]);  // its range
    EXPECT_EQ(a[34].substr(0, 6), "10.95 ");
    // The streamed index names the line that unexpectedly matched when a check fails.
    for (std::size_t line : {10u, 11u, 31u, 32u, 39u, 106u}) EXPECT_NE(a[line], b[line]) << line;
    EXPECT_EQ(a[31].substr(0, 4), "149 ");
}

TEST(IniMakerVariants, DefaultFoldersOnDriveEMapBelowTheCurrentDirectoryFor1104Cells)
{
    TempDir dir;
    // CurrentDirScope makes the temporary folder the working directory for this test only. The
    // default options then resolve their "drives/e/..." paths below it.
    testsupport::CurrentDirScope cwd(dir.Path());
    // FillGlobalTables runs before BaseTable10km is read. Its rows are then joined with CRLF line
    // ends to form a full 10 km grid table 3 at the default input path.
    FillGlobalTables();
    std::string table;
    for (const std::string& row : BaseTable10km) table += row + "\r\n";
    WriteFileBytes(dir.Path() / "drives/e/Tolvek SOIL GRID/Tolvek_DB_GRID_TABLE3.csv", table);

    // Default options set no folder or cell count, yet 1104 files are written under
    // "drives/e/spinup_soc/ini". So the defaults cover cells 1 to 1104 of that table.
    EXPECT_EQ(MakeSpinupInis10km(TSpinupIni10kmOptions{}), 1104);
    const fs::path out = dir.Path() / "drives/e/spinup_soc/ini";
    EXPECT_EQ(FileNames(out).size(), 1104u);
    const auto lines = FileLines(out / "7_spinup.ini");
    ASSERT_GT(lines.size(), 40u);
    // Under the default options the weather and soil paths use the bare cell number "7" with no
    // zero padding.
    EXPECT_EQ(lines[3].substr(0, 21), "inputs/weather/7.wth ");
    EXPECT_EQ(lines[39].substr(0, 22), "inputs/soil/10km7.soi ");
    const auto last = FileLines(out / "1104_spinup.ini");
    // The file of cell 1104 takes its values from the last row of the table.
    EXPECT_EQ(last[31].substr(0, 4), "171 ");
    EXPECT_EQ(last[32].substr(0, 5), "48.5 ");
}

// A short site table or a cell number outside 1-1104 would write files with
// empty site values or read past the table; the action ends with a message
// naming the table and row before any file is written.
TEST(IniMakerVariants, ShortSiteTableOrBadCellNumberEndsTheActionBeforeAnyFile)
{
    // The case fields choose the writer. A cells value above zero runs the 10 km writer, a
    // non-null selection runs the selected-cells writer, and otherwise grid1 runs the 100 m
    // writer.
    struct Case {
        const char* name;
        const char* selection;  // rows of the selection list (for the selected writer)
        const char* grid1;      // rows of grid table 1 (for the 100 m writer)
        int cells;              // cells of "MAKE INI"
        const char* expected;   // part of the message
    };
    const Case cases[] = {
        {"more cells than rows", nullptr, nullptr, 4, "cell 4 needs row 4 of \""},
        {"cell 0", "h\nrun1;1;0\n", nullptr, 0, "line 2: cell number '0' is outside"},
        {"cell 1105", "h\nrun1;1;5\nrun2;1;1105\n", nullptr, 0, "line 3: cell number '1105' is outside"},
        {"cell not a number", "h\nrun1;1;1x\n", nullptr, 0, "line 2: '1x' is not a valid integer value"},
        {"more selection rows than grid rows", "h\na;1;1\nb;1;2\nc;1;3\nd;1;4\n", nullptr, 0,
         "line 5: run 'd' needs row 4 of \""},
        {"grid cell beyond the table", nullptr, "h\n1;1;1;46;18;100\n2;1;4;46;18;100\n", 0,
         "line 3: 100 m cell 2 in 10 km cell 4 needs row 4 of \""},
        {"grid cell 1105", nullptr, "h\n1;1;1105;46;18;100\n", 0, "cell number '1105' is outside"},
        {"grid cell not a number", nullptr, "h\n1;1;1;46;18;100\n2;1;;46;18;100\n", 0,
         "line 3: '' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path out = dir.Path() / "out";
        std::string message;
        if (c.cells > 0) {
            TSpinupIni10kmOptions o;
            o.GridTable3 = Table3();
            o.OutputFolder = out.string();
            o.CellCount = c.cells;
            // MessageOf runs the lambda and returns the text of the error it raises.
            message = MessageOf([&] { MakeSpinupInis10km(o); });
        } else if (c.selection) {
            WriteFileBytes(dir.Path() / "list.csv", c.selection);
            TSelectedIniOptions o;
            o.SelectionList = (dir.Path() / "list.csv").string();
            o.GridTable3 = Table3();
            o.OutputFolder = out.string();
            message = MessageOf([&] { MakeSelectedInis(o); });
        } else {
            WriteFileBytes(dir.Path() / "grid1.csv", c.grid1);
            TGridIni100mOptions o;
            o.GridTable3 = Table3();
            o.GridTable1 = (dir.Path() / "grid1.csv").string();
            o.OutputFolder = out.string();
            message = MessageOf([&] { MakeGridInis100m(o); });
        }
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        // The output folder never being created shows that each check runs before the first file
        // is written.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(IniMakerVariants, GridTable3RowWithoutTheSiteColumnsIsNamed)
{
    TempDir dir;
    WriteFileBytes(dir.Path() / "t3.csv", "h\n1;26410;45.8;17.9;97;3;HU231;11.00;10.31\n2;26520;45.8;18.0\n");
    TSpinupIni10kmOptions o;
    o.GridTable3 = (dir.Path() / "t3.csv").string();
    o.OutputFolder = (dir.Path() / "out").string();
    o.CellCount = 2;
    // ExpectRefusedBeforeAnyFile checks that the message contains the given text and that the
    // output folder was not created.
    ExpectRefusedBeforeAnyFile([&] { MakeSpinupInis10km(o); }, "t3.csv\" line 3: 4 fields", dir.Path() / "out");
}

// Run names and 100 m ids name files: one that would put a file outside the
// output folder ends the action with a message naming the row, and nothing
// is written.
TEST(IniMakerVariants, NamesThatWouldLeaveTheOutputFolderEndTheActionNamingTheRow)
{
    const char* badRuns[] = {"../run", "a/b", "a\\b", "..", "tab\there", ""};
    for (const char* run : badRuns) {
        SCOPED_TRACE(run);
        TempDir dir;
        // Each bad name follows a valid "ok" row, so the refusal must come even after an accepted
        // row. Nothing may be written for that earlier row either.
        WriteFileBytes(dir.Path() / "list.csv", std::string("h\nok;1;1\n") + run + ";1;2\n");
        TSelectedIniOptions o;
        o.SelectionList = (dir.Path() / "list.csv").string();
        o.GridTable3 = Table3();
        o.OutputFolder = (dir.Path() / "out").string();
        ExpectRefusedBeforeAnyFile([&] { MakeSelectedInis(o); }, "list.csv\" line 3: run name", dir.Path() / "out");
    }

    TempDir dir;
    // The first row is valid. The second row's id "../../x" would name a file two folders above
    // the output folder.
    WriteFileBytes(dir.Path() / "grid1.csv", "h\n1;1;1;46;18;100\n../../x;1;1;46;18;100\n");
    TGridIni100mOptions o;
    o.GridTable3 = Table3();
    o.GridTable1 = (dir.Path() / "grid1.csv").string();
    o.OutputFolder = (dir.Path() / "out").string();
    ExpectRefusedBeforeAnyFile([&] { MakeGridInis100m(o); }, "grid1.csv\" line 3: 100 m id '../../x' would leave",
                               dir.Path() / "out");
}

TEST(IniMakerVariants, MissingTableEndsWithTheInputOutputError)
{
    TempDir dir;
    TSpinupIni10kmOptions o;
    o.GridTable3 = (dir.Path() / "missing.csv").string();
    o.OutputFolder = (dir.Path() / "out").string();
    // The template argument requires the error to be an rtl::EInOutError, not just any exception.
    const std::string message = MessageOf<rtl::EInOutError>([&] { MakeSpinupInis10km(o); });
    EXPECT_NE(message.find("missing.csv"), std::string::npos) << message;
}

TEST(IniMakerVariants, GetFromCcTakesTheLastMatchingRowAndRefusesAnIdWithoutOne)
{
    TempDir dir;
    // The default TGetFromCcOptions read "Tolvek_DB_GRID_TABLE3.csv" from the working directory,
    // so the table is written there with CRLF line ends.
    testsupport::CurrentDirScope cwd(dir.Path());
    WriteFileBytes(dir.Path() / "Tolvek_DB_GRID_TABLE3.csv", "id;x;lat;long;elev;a;b;Tavg;dTavg\r\n"
                                                             "415;1;46.0;18.0;97;1;HU;11.05;9.97\r\n"
                                                             "416;1;46.0;18.0;120;1;HU;10.80;9.90\r\n"
                                                             "415;1;46.0;18.0;101;1;HU;11.10;9.95\r\n");
    // Two rows carry id 415, and only the later one has elevation 101. Getting 101, 11.10 and 9.95
    // shows that the default id matches 415 and that the last matching row wins over the first
    // (97, 11.05, 9.97).
    const TCcSiteValues found = GetSiteFromCc(TGetFromCcOptions{});
    EXPECT_TRUE(found.Found);
    EXPECT_EQ(found.Elevation, "101");
    EXPECT_EQ(found.MeanTemperature, "11.10");
    EXPECT_EQ(found.TemperatureRange, "9.95");

    // An id no row has, an empty one or one that is not a whole number used to
    // leave the fields showing the cell looked up before: each is refused
    // naming the field and its text.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"999", "no row for the CC id '999' (Edit27) in \"Tolvek_DB_GRID_TABLE3.csv\"; the site fields keep their "
                "values"},
        {"", "Edit27 (the CC id) is empty: a whole number is needed"},
        {"abc", "'abc' is not a whole number (Edit27, the CC id)"},
        {"41.5", "'41.5' is not a whole number (Edit27, the CC id)"},
    };
    for (const auto& [id, message] : refused) {
        TGetFromCcOptions other;
        other.CellId = id;
        // Each id must give exactly the listed message, which is checked as a whole string rather
        // than a part.
        EXPECT_EQ(MessageOf<rtl::Exception>([&] { GetSiteFromCc(other); }), message) << id;
    }
}

}  // namespace
