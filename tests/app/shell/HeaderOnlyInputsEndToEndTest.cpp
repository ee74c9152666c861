// Table tools driven through tolvek-drive over an input of its header alone: each refuses naming the file, and the earlier output stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

struct TCase {
    const char* Button;
    const char* Input;   // below the soil grid folder, its header alone
    const char* Output;  // below the soil grid folder, an earlier run's
    std::function<void(const fs::path& soilGrid)> OtherInputs = {};
};

// "soil table correct" and Button76 replaced their tables with the header and a blank
// line; the other tools of the soil table each had a rule of their own, or read the
// empty line past the end as a row. One rule now: the input of its header alone is
// refused naming it, with or without a blank line after the header.
TEST(HeaderOnlyInputsEndToEnd, AnInputOfItsHeaderAloneIsRefusedNamingItAndTheEarlierOutputStays)
{
    const std::vector<TCase> cases = {
        {"Button75", "Tolvek_DB_SOIL_TABLE.csv", "Tolvek_DB_SOIL_TABLE_corrected.csv"},
        {"Button76", "Tolvek_DB_SOIL_TABLE_corrected.csv", "Tolvek_DB_SOIL_TABLE_corrected2.csv"},
        {"Button47", "Tolvek_DB_SOIL_TABLE_base.csv", "Tolvek_DB_SOIL_TABLE.csv"},
        {"Button78", "Tolvek_DB_SOIL_TABLE.csv", "Tolvek_DB_SOIL_ERROR_LOG.csv"},
        {"Button25", "100m_SOIL_GRID.csv", "KEY_Cell_IDs.csv"},
        {"Button26", "10km_SOIL_GRID.csv", "Tolvek_DB_GRID_TABLE3.csv"},
        {"Button93", "Tolvek_DB_SOIL_TABLE.csv", "ORIGINAL/Tolvek_DB_SOIL_TABLE_restored.csv",
         [](const fs::path& soilGrid) {
             WriteTable(soilGrid / "ORIGINAL" / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1)});
         }},
        {"Button37", "Tolvek_DB_SOIL_TABLE.csv", "Tolvek_DB_SOIL_TABLE_fixed.csv",
         [](const fs::path& soilGrid) {
             WriteTable(soilGrid / "DATA" / "termoreteg_uj.txt", {"h", "x;1;x;x;35"});
         }},
    };
    for (const TCase& c : cases) {
        for (const std::string& afterHeader : {std::string(), std::string("\r\n")}) {
            SCOPED_TRACE(std::string(c.Button) + (afterHeader.empty() ? "" : " with a blank line after the header"));
            TempDir dir;
            const fs::path soilGrid = dir.Path() / SoilGrid;
            const std::string earlier = "an earlier run's table\r\n";
            testsupport::WriteFileBytes(soilGrid / c.Output, earlier);
            testsupport::WriteFileBytes(soilGrid / c.Input, "id100m;soildepth\r\n" + afterHeader);
            if (c.OtherInputs) c.OtherInputs(soilGrid);
            const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
            EXPECT_EQ(r.Status, 1) << r.Err;
            EXPECT_NE(r.Err.find("error: no input: \"drives/e/Tolvek SOIL GRID/" + std::string(c.Input) +
                                 "\" holds its header alone"),
                      std::string::npos)
                << r.Err;
            EXPECT_NE(r.Err.find("; nothing was written"), std::string::npos) << r.Err;
            for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
            EXPECT_EQ(ReadFileBytes(soilGrid / c.Output), earlier);
        }
    }
}

// The extract, coarse-grid and neighbour tools read their tables through the shared
// loop, which handed a table of its header alone one empty row: they refused it as
// "'' is not a valid integer value (..., line 2)", a line the file does not have, or
// wrote an output of no rows and said COMPLETE. They now refuse it by the same rule.
TEST(HeaderOnlyInputsEndToEnd, TheToolsOfTheSharedTableLoopRefuseAHeaderAloneByTheSameRule)
{
    struct TLoopCase {
        const char* Button;
        fs::path Input;   // below the run's folder, its header alone
        fs::path Output;  // below the run's folder, an earlier run's
        std::vector<std::pair<fs::path, std::vector<std::string>>> OtherInputs;
    };
    const fs::path provider = fs::path("drives") / "c" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
    const std::vector<TLoopCase> cases = {
        {"Button79",
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv",
         SoilGrid / "Tolvek_DB_GRID_TABLE1new.csv",
         {{SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", {"g", "1;x"}}}},
        {"Button86", SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", SoilGrid / "landuse.csv", {}},
        {"Button19",
         SoilGrid / "100m_IDs_in_10km_CELLs SORTED.csv",
         SoilGrid / "SOIL_GRID_10km.csv",
         {{SoilGrid / "SOIL_GRID_100m.csv", {"h", "10;x"}}}},
        {"Button56",
         SoilGrid / "KEY_Cell_IDs.csv",
         provider / "10km_racs_mutragya.csv",
         {{provider / "100m-es_racshoz_mutragya.txt", {"h", "a;1;buza;100"}}}},
    };
    for (const TLoopCase& c : cases) {
        for (const std::string& afterHeader : {std::string("\r\n"), std::string(";;;\r\n\r\n")}) {
            SCOPED_TRACE(std::string(c.Button) + " " + c.Input.filename().string());
            TempDir dir;
            const std::string earlier = "an earlier run's table\r\n";
            testsupport::WriteFileBytes(dir.Path() / c.Output, earlier);
            testsupport::WriteFileBytes(dir.Path() / c.Input, "id;value" + afterHeader);
            for (const auto& [file, lines] : c.OtherInputs) WriteTable(dir.Path() / file, lines);
            const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
            EXPECT_EQ(r.Status, 1) << r.Err;
            EXPECT_EQ(r.Err, "error: no input: \"" + c.Input.generic_string() +
                                 "\" holds its header alone, no row to read; nothing was written\n");
            for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
            EXPECT_EQ(ReadFileBytes(dir.Path() / c.Output), earlier);
        }
    }
}

}  // namespace
