// Batch tools driven through tolvek-drive over inputs that hold nothing to read: a cell file of a header alone, a folder without a single input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::TableBytes;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

// A per-cell row of the 100 m soil grid with elevation `elevation` (column 7) and
// land use `landUse` (column 9).
std::string CellRow(int id, int elevation, int landUse)
{
    return std::to_string(id) + ";1;1;1;1;1;" + std::to_string(elevation) + ";1;" + std::to_string(landUse);
}

// A cell file of a header alone is a cell without 100 m rows (the cell files are
// made with their header for every cell). Its one empty row used to be read as a
// row of zeros: GET ELEVATION wrote the cell with an elevation of 0 and GET LANDUSE
// with class 1. Such a cell now gets no line, as a cell without a file.
TEST(NothingToReadEndToEnd, ACellFileOfAHeaderAloneGetsNoValue)
{
    struct TCase {
        const char* Button;
        fs::path Folder;
        fs::path Output;
        Lines Expected;
    };
    const std::vector<TCase> cases = {
        {"Button22", SoilGrid / "byFILEs_1km", SoilGrid / "1km_CELLs_elevation.csv", {"ID1km;elevation", "2;101"}},
        {"Button24", SoilGrid / "byFILEs_10km", SoilGrid / "10km_CELLs_landuse.csv", {"ID10km;landuse", "2;2"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        TempDir dir;
        const std::string header = "ID;a;b;c;d;e;ELEV;f;LU";
        WriteTable(dir.Path() / c.Folder / "1.csv", {header});
        WriteTable(dir.Path() / c.Folder / "2.csv",
                   {header, CellRow(7, 100, 2), CellRow(8, 101, 2), CellRow(9, 103, 3)});
        const TDriveResult r = Drive(dir.Path(), {"click", c.Button});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(ReadFileBytes(dir.Path() / c.Output), TableBytes(c.Expected));
    }
}

// "extend foresee" finds its inputs by a search for "*.wth"; a search that finds
// none used to write nothing and end "COMPLETE". It now ends with an error naming
// the folder and the pattern, whether the folder holds other files only or is not
// there at all.
TEST(NothingToReadEndToEnd, ExtendForeseeWithoutASingleInputNamesTheFolderAndPattern)
{
    const fs::path observed = fs::path("drives") / "e" / weatherfixtures::ObservedForesee();
    for (const bool folderThere : {true, false}) {
        SCOPED_TRACE(folderThere ? "a folder without *.wth" : "no folder");
        TempDir dir;
        if (folderThere) {
            WriteTable(dir.Path() / observed / "notes.txt", {"not a weather file"});
            WriteTable(dir.Path() / observed / "0001.wth.bak", {"an old copy"});
            WriteTable(dir.Path() / observed / "extended" / "0001.wth", {"an earlier extended file"});
        }
        const TDriveResult r = Drive(dir.Path(), {"click", "Button81", "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 1) << r.Err;
        EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find("\"*.wth\""), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find(observed.generic_string()), std::string::npos) << r.Err;
        for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
        if (folderThere) {
            EXPECT_EQ(ReadFileBytes(dir.Path() / observed / "extended" / "0001.wth"),
                      TableBytes({"an earlier extended file"}));
            EXPECT_EQ(e2e::FileCount(dir.Path() / observed / "extended"), 1u);
        }
    }
}

}  // namespace
