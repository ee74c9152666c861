// Tests of the crop-model soil writers: whole files for 10 km and 100 m cells, the lock-step join and its report.
#include "app/writers/CropModelSoil.h"

#include "app/shared/Unit2.h"
#include "app/writers/CropModelSoilLayout.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/app/WriterTestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace app;
using testsupport::TempDir;
using testsupport::WriteFileBytes;
using writertest::ExpectRefusedBeforeAnyFile;
using writertest::FileNames;
using writertest::Fixture;
using writertest::MessageOf;
namespace fs = std::filesystem;

const fs::path Inputs = Fixture("crop_soil");

class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(char separator)
        : FFormat(rtl::FormatSettings.DecimalSeparator), FAtStart(DecimalSeparatorAtStart)
    {
        rtl::FormatSettings.DecimalSeparator = separator;
        DecimalSeparatorAtStart = separator;
    }
    ~DecimalSeparatorScope()
    {
        rtl::FormatSettings.DecimalSeparator = FFormat;
        DecimalSeparatorAtStart = FAtStart;
    }

private:
    char FFormat;
    char FAtStart;
};

// Three rows (elevations 200, 500 and 501: curve numbers 60, 70 and 80) and a
// blank line at the end, which names no file "__.soi". Computed values are
// written with "." in a comma locale too, as the crop model reads them;
// verbatim ones keep the input's text.
TEST(CropModelSoil, WholeTenKmSoilFilesAreTheSameWithDotAndCommaSeparators)
{
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        DecimalSeparatorScope scope(separator);
        TempDir dir;
        TCropSoil10kmOptions o;
        o.SoilGrid = (Inputs / "10km_SOIL_GRID.csv").string();
        o.OutputFolder = (dir.Path() / "soil").string();
        o.CellCount = 3;
        std::vector<std::string> statuses;
        EXPECT_EQ(MakeCropSoilFiles10km(o, [&](const std::string& s) { statuses.push_back(s); }), 3);
        writertest::ExpectSameFiles(Inputs / "expected_10km", dir.Path() / "soil");
        EXPECT_EQ(statuses, (std::vector<std::string>{"PROCESSING", "COMPLETE"}));
    }
}

TEST(CropModelSoil, CurveNumberDrainageAndConductivityAtTheirEdges)
{
    EXPECT_STREQ(CropSoilCurveNumber(200), "60");
    EXPECT_STREQ(CropSoilCurveNumber(200.1), "70");
    EXPECT_STREQ(CropSoilCurveNumber(500), "70");
    EXPECT_STREQ(CropSoilCurveNumber(500.1), "80");
    EXPECT_NEAR(DrainageFactor(50, 20), 0.49, 1e-12);
    EXPECT_NEAR(SaturatedConductivity(50, 20), 130, 1e-12);
}

// Rows 1, 2 and 4 pair; row 3 (ids 103 and 104) and soil row 5 (past the end
// of the grid table) do not. The pairing rule stays, and the action reports
// what it could not pair instead of dropping it silently.
TEST(CropModelSoil, HundredMetreFilesMatchForPairedRowsAndUnpairedRowsAreReported)
{
    TempDir dir;
    TCropSoil100mOptions o;
    o.SoilTable = (Inputs / "Tolvek_DB_SOIL_TABLE.csv").string();
    o.GridTable1 = (Inputs / "Tolvek_DB_GRID_TABLE1.csv").string();
    o.OutputFolder = (dir.Path() / "soil").string();
    std::vector<std::string> statuses;
    const TCropSoil100mResult r = MakeCropSoilFiles100m(o, [&](const std::string& s) { statuses.push_back(s); });
    writertest::ExpectSameFiles(Inputs / "expected_100m", dir.Path() / "soil");
    EXPECT_EQ(r.Written, 3);
    EXPECT_EQ(r.UnpairedSoilRows, 2);
    EXPECT_EQ(r.UnpairedGridRows, 1);
    EXPECT_EQ(statuses,
              (std::vector<std::string>{
                  "PROCESSING", "COMPLETE - unpaired rows: 2 of the soil table, the first id '103' on line 4; 1 of the "
                                "grid table, the first id '104' on line 4; no file was written for an "
                                "unpaired soil row"}));
}

std::string SoilRow(const std::string& id)
{
    std::string row = id + ";100";
    for (int c = 3; c <= 42; ++c) row += ";1";
    return row + "\r\n";
}

// Tables shifted by one row are not realigned: nothing pairs after the
// shift, and every row is counted.
TEST(CropModelSoil, ShiftedTablesWriteNothingAfterTheShiftAndCountEveryRow)
{
    TempDir dir;
    WriteFileBytes(dir.Path() / "soil.csv", "h\r\n" + SoilRow("1") + SoilRow("2") + SoilRow("3") + SoilRow("4"));
    WriteFileBytes(dir.Path() / "grid.csv", "h\r\n1;1;1;46;18;100\r\n9;1;1;46;18;100\r\n2;1;1;46;18;100\r\n"
                                            "3;1;1;46;18;100\r\n4;1;1;46;18;100\r\n");
    TCropSoil100mOptions o;
    o.SoilTable = (dir.Path() / "soil.csv").string();
    o.GridTable1 = (dir.Path() / "grid.csv").string();
    o.OutputFolder = (dir.Path() / "out").string();
    const TCropSoil100mResult r = MakeCropSoilFiles100m(o);
    EXPECT_EQ(FileNames(dir.Path() / "out"), std::vector<std::string>{"1.soi"});
    EXPECT_EQ(r.UnpairedSoilRows, 3);
    EXPECT_EQ(r.UnpairedGridRows, 4);  // three mismatched steps and one row left over
}

// Both tables with a header line only (and a blank line) used to pair two
// empty rows and write ".soi"; the loop now stops at the end of the data.
TEST(CropModelSoil, EmptyTablesWriteNoFileNamedFromAnEmptyRow)
{
    TempDir dir;
    WriteFileBytes(dir.Path() / "soil.csv", "h\r\n\r\n");
    WriteFileBytes(dir.Path() / "grid.csv", "h\r\n\r\n");
    WriteFileBytes(dir.Path() / "10km.csv", "h\r\n\r\n");
    TCropSoil100mOptions o;
    o.SoilTable = (dir.Path() / "soil.csv").string();
    o.GridTable1 = (dir.Path() / "grid.csv").string();
    o.OutputFolder = (dir.Path() / "out").string();
    const TCropSoil100mResult r = MakeCropSoilFiles100m(o);
    EXPECT_EQ(r.Written, 0);
    EXPECT_EQ(r.UnpairedSoilRows, 0);
    // The 10 km writer needs a row for each cell: a header alone is refused.
    TCropSoil10kmOptions o10;
    o10.SoilGrid = (dir.Path() / "10km.csv").string();
    o10.OutputFolder = (dir.Path() / "out").string();
    EXPECT_EQ(MessageOf([&] { MakeCropSoilFiles10km(o10); }),
              "\"" + o10.SoilGrid + "\": the table has 0 rows for 1104 cells; no file was written");
    EXPECT_TRUE(FileNames(dir.Path() / "out").empty());

    // A blank row between rows is no row: it is refused naming its line, and no
    // file is written (it used to keep its position and pair with nothing).
    WriteFileBytes(dir.Path() / "soil.csv", "h\r\n\r\n" + SoilRow("2"));
    WriteFileBytes(dir.Path() / "grid.csv", "h\r\n2;1;1;46;18;100\r\n");
    EXPECT_EQ(MessageOf([&] { MakeCropSoilFiles100m(o); }).rfind("\"" + o.SoilTable + "\" line 2 is blank, ", 0), 0u);
    EXPECT_TRUE(FileNames(dir.Path() / "out").empty());
}

TEST(CropModelSoil, ProgressIsReportedEveryTenThousandSteps)
{
    TempDir dir;
    std::string soil = "h\r\n", grid = "h\r\n";
    for (int i = 1; i <= 20000; ++i) {
        soil += std::to_string(i) + ";100\r\n";
        grid += std::to_string(i + 100000) + ";1;1;46;18;100\r\n";  // no pair: no file to write
    }
    WriteFileBytes(dir.Path() / "soil.csv", soil);
    WriteFileBytes(dir.Path() / "grid.csv", grid);
    TCropSoil100mOptions o;
    o.SoilTable = (dir.Path() / "soil.csv").string();
    o.GridTable1 = (dir.Path() / "grid.csv").string();
    o.OutputFolder = (dir.Path() / "out").string();
    std::vector<std::string> statuses;
    MakeCropSoilFiles100m(o, [&](const std::string& s) { statuses.push_back(s); });
    EXPECT_EQ(statuses, (std::vector<std::string>{
                            "PROCESSING", "0.1% completed", "0.2% completed",
                            "COMPLETE - unpaired rows: 20000 of the soil table, the first id '1' on line 2; 20000 of "
                            "the grid table, the first id '100001' on line 2; no file was written for "
                            "an unpaired soil row"}));
}

// Soil ids name files: a part that is empty (the "__.soi" of an empty row) or
// an id that would leave the folder ends the action with the row named.
TEST(CropModelSoil, SoilIdsThatCannotNameAFileEndTheActionNamingTheRow)
{
    TempDir dir;
    std::string good = "12;5;7;46.1;18.3;200;x;x;150";
    for (int k = 10; k <= 49; ++k) good += ";1";
    good += "\r\n";
    struct Case {
        const char* row;
        const char* expected;
    };
    const Case cases[] = {
        {";;;46.1;18.3;200\r\n", "line 3: soil id part 1 is empty"},
        {"12;..;7;46.1;18.3;200\r\n", "line 3: soil id part 2 '..' would leave"},
        {"12;5;a/b;46.1\r\n", "line 3: soil id part 3 'a/b' would leave"},
        // Names the models' machines cannot give a file: a device, a control character.
        {"12;CON;7;46.1;18.3;200\r\n", "line 3: soil id part 2 'CON' is a device name"},
        {"12;5;7\x1b[0m;46.1;18.3;200\r\n", "line 3: soil id part 3 '7<U+001B>[0m' holds a control character"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(dir.Path() / "10km.csv", "h\r\n" + good + c.row);
        TCropSoil10kmOptions o;
        o.SoilGrid = (dir.Path() / "10km.csv").string();
        o.OutputFolder = (dir.Path() / "out").string();
        ExpectRefusedBeforeAnyFile([&] { MakeCropSoilFiles10km(o); }, c.expected, dir.Path() / "out");
    }

    WriteFileBytes(dir.Path() / "soil.csv", "h\r\n" + SoilRow("1") + SoilRow("../x"));
    WriteFileBytes(dir.Path() / "grid.csv", "h\r\n1;1;1;46;18;100\r\n../x;1;1;46;18;100\r\n");
    TCropSoil100mOptions o;
    o.SoilTable = (dir.Path() / "soil.csv").string();
    o.GridTable1 = (dir.Path() / "grid.csv").string();
    o.OutputFolder = (dir.Path() / "out").string();
    // The tables are walked once before the first file: the bad id on the
    // second row leaves no file written for the first.
    ExpectRefusedBeforeAnyFile([&] { MakeCropSoilFiles100m(o); }, "soil.csv\" line 3: 100 m id '../x' would leave",
                               dir.Path() / "out");
    EXPECT_FALSE(fs::exists(dir.Path() / "x.soi"));
}

}  // namespace
