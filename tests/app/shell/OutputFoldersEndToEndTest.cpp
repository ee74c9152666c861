// Batch tools driven through tolvek-drive whose output folder is not there yet: they make it, as the workbench makes every folder it needs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/tools/SoilDbTable.h"
#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"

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

struct TFolderCase {
    const char* Button;
    std::function<void(const fs::path& soilGrid)> PutInputs;
    fs::path Folder;  // below the soil grid folder, not there before the click
    fs::path File;    // one file the tool writes there
    Lines Expected;   // its first lines
    const char* Complete;
};

// "Button48", "USDA groups" and "Tolvek SOIL selected ID" wrote into a folder
// they did not make, and a missing one ended them with an error naming the
// file. ("CREATE KEYS" and "USDA perc ID" write into the folder of their own
// input, which is there when they get as far as writing.)
TEST(OutputFoldersEndToEnd, ToolsMakeTheFolderTheyWriteInto)
{
    const std::vector<TFolderCase> cases = {
        {"Button48",
         [](const fs::path& soilGrid) {
             WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", SoilRow(1)});
         },
         "FIXED",
         "Tolvek_DB_SOIL_TABLE.csv",
         {app::SoilDbHeaderLine, SoilRow(1)},
         "READY"},
        {"Button67",
         [](const fs::path& soilGrid) {
             WriteTable(soilGrid / "SOC_0-30cm.csv", {"h", "10;1.5;x;x;40;40;20"});
         },
         "USDA",
         "LOAM.csv",
         {"10;1.5"},
         "COMPLETE"},
        {"Button69",
         [](const fs::path& soilGrid) {
             WriteTable(soilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "top;4711"});
             WriteTable(soilGrid / "Tolvek_DB_GRID_TABLE1.csv", {"h", "4711;0;0;47.1;19.1;250"});
             WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", SoilRow(4711)});
         },
         fs::path("Tolvek") / "selected",
         "top.soi",
         {"SOILPROP FILE - MuSo6, site/cell: top 4711"},
         "COMPLETE"},
    };
    for (const TFolderCase& c : cases) {
        SCOPED_TRACE(c.Button);
        TempDir dir;
        const fs::path soilGrid = dir.Path() / SoilGrid;
        c.PutInputs(soilGrid);
        ASSERT_FALSE(fs::exists(soilGrid / c.Folder));
        const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, Lines{c.Complete});
        if (!fs::exists(soilGrid / c.Folder / c.File)) {
            ADD_FAILURE() << "no " << (c.Folder / c.File);
            continue;
        }
        const Lines written = ReadTable(soilGrid / c.Folder / c.File);
        ASSERT_GE(written.size(), c.Expected.size());
        EXPECT_EQ(Lines(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(c.Expected.size())), c.Expected);
    }
}

}  // namespace
