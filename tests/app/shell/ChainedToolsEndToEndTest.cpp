// Tools chained through tolvek-drive as a modeller runs them, each reading what the one before wrote: invalid soil values reach the check and the repair, and empty class files read as no cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared/Unit2.h"
#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::ReadTable;
using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::TempDir;
namespace fs = std::filesystem;

constexpr int FieldCapacity60 = 21;  // fc and wp of the 30-60 cm layer, which SoilRow makes loamy
constexpr int WiltingPoint60 = 22;

// The ";"-separated fields of a row, from 1 (index 0 unused).
Lines Fields(const std::string& row)
{
    Lines fields = {""};
    std::size_t start = 0;
    while (true) {
        const std::size_t end = row.find(';', start);
        fields.push_back(row.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// "adjust DWC", "SOIL DB ERR CHECK" and "soil table correct" in the order the file
// names force. The adjustment used to turn a negative field capacity (-5), a "-"
// marker and a wilting point of 0 of a loamy layer into plausible values, which the
// check then passed and the repair left; now it keeps them as read, so the check logs
// each row and the repair mends it from the row before.
TEST(ChainedToolsEndToEnd, InvalidWaterContentsPassTheAdjustmentAsReadToTheCheckAndTheRepair)
{
    TempDir dir;
    const fs::path soilGrid = dir.Path() / SoilGrid;
    WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE_base.csv",
               {"header", SoilRow(1), SoilRow(2, {{FieldCapacity60, "-5"}, {WiltingPoint60, "18"}}),
                SoilRow(3, {{FieldCapacity60, "-"}}), SoilRow(4, {{WiltingPoint60, "0"}})});
    const TDriveResult r = Drive(dir.Path(), {"click", "Button47", "get", "Label2.Caption", "click", "Button78", "get",
                                              "Label2.Caption", "click", "Button75", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, (Lines{"COMPLETE - 4 rows processed", "COMPLETE - 4 rows processed", "COMPLETE"}));

    const Lines adjusted = ReadTable(soilGrid / "Tolvek_DB_SOIL_TABLE.csv");
    ASSERT_EQ(adjusted.size(), 5u);
    EXPECT_EQ(Fields(adjusted[2])[FieldCapacity60], "-5");
    EXPECT_EQ(Fields(adjusted[2])[WiltingPoint60], "18.00");
    EXPECT_EQ(Fields(adjusted[3])[FieldCapacity60], "-");
    EXPECT_EQ(Fields(adjusted[4])[WiltingPoint60], "0");

    const Lines log = ReadTable(soilGrid / "Tolvek_DB_SOIL_ERROR_LOG.csv");
    EXPECT_EQ(log, (Lines{"2;IRREÁLIS FC 30-60CM", "3;IRREÁLIS FC 30-60CM", "4;IRREÁLIS WP 30-60CM"}));

    // The repair mends a row that holds a "-" from the row before: the field capacities
    // of rows 2 and 3 are the first row's, and every water content of rows 1 to 3 is a
    // positive number. (A 0 in a row without a "-" it leaves to the log.)
    const Lines corrected = ReadTable(soilGrid / "Tolvek_DB_SOIL_TABLE_corrected.csv");
    ASSERT_EQ(corrected.size(), 5u);
    const Lines first = Fields(corrected[1]);
    for (std::size_t row = 1; row <= 3; ++row) {
        SCOPED_TRACE(corrected[row]);
        const Lines fields = Fields(corrected[row]);
        for (int layer = 1; layer <= 4; ++layer) {
            EXPECT_GT(app::ParseDecimal(fields[static_cast<std::size_t>(10 * layer + 1)]), 0);
            EXPECT_GT(app::ParseDecimal(fields[static_cast<std::size_t>(10 * layer + 2)]), 0);
        }
        EXPECT_EQ(fields[FieldCapacity60], first[FieldCapacity60]);
    }
}

// "USDA groups" writes a file for every texture class, an empty one for a class the
// region lacks; "USDA perc ID" reads such a file as a class of no cells, as it reads
// SILT, and the chain completes, where it used to stop at the first empty file.
TEST(ChainedToolsEndToEnd, UsdaPercentilesReadTheEmptyClassFilesOfUsdaGroupsAsNoCells)
{
    TempDir dir;
    const fs::path soilGrid = dir.Path() / SoilGrid;
    // Three loam cells and one clay cell; the other classes are empty.
    WriteTable(soilGrid / "SOC_0-30cm.csv",
               {"h", "10;1.5;x;x;40;40;20", "11;2.5;x;x;40;40;20", "12;4;x;x;40;40;20", "13;3;x;x;10;20;70"});
    WriteTable(soilGrid / "USDA" / "groupIDs.csv", {"an earlier run's table"});
    const TDriveResult r =
        Drive(dir.Path(), {"click", "Button67", "get", "Label2.Caption", "click", "Button68", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, (Lines{"COMPLETE", "COMPLETE"}));
    EXPECT_EQ(testsupport::ReadFileBytes(soilGrid / "USDA" / "SAND.csv"), "");
    const Lines groups = ReadTable(soilGrid / "USDA" / "groupIDs.csv");
    ASSERT_EQ(groups.size(), 13u);
    EXPECT_EQ(groups[0], "group;nr;p17id;p50id;p83id;p17soc;p50soc;p83soc");
    for (std::size_t k = 1; k <= 12; ++k) {
        const std::string name = Fields(groups[k])[1];
        if (name == "LOAM") {
            EXPECT_EQ(groups[k], "LOAM;3;11;11;12;2.08;2.67;3.33");
        } else if (name == "CLAY") {
            EXPECT_EQ(groups[k], "CLAY;1;13;13;13;3.00;3.00;3.00");
        } else {
            EXPECT_EQ(groups[k], name + ";0") << k;
        }
    }
}

}  // namespace
