// Batch tools driven through tolvek-drive over inputs that read as empty, cut, in CR-only lines, or a folder or link where the file belongs: each ends with an error naming the input and keeps what an earlier run wrote.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

// A table of a header and `rows` rows made by `row`, its lines ended by `lineEnd`.
std::string TableText(const std::string& header, int rows, const std::function<std::string(int)>& row,
                      const std::string& lineEnd = "\r\n")
{
    std::string text = header + lineEnd;
    for (int k = 1; k <= rows; ++k) text += row(k) + lineEnd;
    return text;
}

std::string TenKmSoilRow(int cell)
{
    std::string row = std::to_string(cell) + ";5;7;46.1;18.3;200;HU231;1;150";
    for (int h = 1; h <= 4; ++h) row += ";1450;2.3;0.1;6.8;50;30;20;45.5;32.2;14.6";
    return row;
}

std::string GridTable3Row(int cell) { return std::to_string(cell) + ";11;46.1;18.3;97;3;HU231;11.00;10.31"; }

// How the input is spoilt.
enum class TFault { Empty, HeaderOnly, CrOnly, Half, Folder, LinkLoop };

const char* FaultName(TFault fault)
{
    switch (fault) {
    case TFault::Empty: return "empty";
    case TFault::HeaderOnly: return "a header only";
    case TFault::CrOnly: return "CR-only line ends";
    case TFault::Half: return "cut after half its rows";
    case TFault::Folder: return "a folder";
    case TFault::LinkLoop: return "a link that loops";
    }
    return "";
}

struct TToolCase {
    const char* Button;
    fs::path Input;                                                          // below the run's folder
    std::function<std::string(const std::string& lineEnd, int rows)> Table;  // a sound table
    int Rows;                                                                // the rows a sound table has
    fs::path Output;                                                         // a file an earlier run wrote
    std::vector<TFault> Faults;
};

void Spoil(const TToolCase& c, TFault fault, const fs::path& input)
{
    fs::create_directories(input.parent_path());
    switch (fault) {
    case TFault::Empty: testsupport::WriteFileBytes(input, ""); break;
    case TFault::HeaderOnly: testsupport::WriteFileBytes(input, c.Table("\r\n", 0)); break;
    case TFault::CrOnly: testsupport::WriteFileBytes(input, c.Table("\r", c.Rows)); break;
    case TFault::Half: testsupport::WriteFileBytes(input, c.Table("\r\n", c.Rows / 2)); break;
    case TFault::Folder: fs::create_directories(input); break;
    case TFault::LinkLoop: fs::create_symlink(input.filename(), input); break;
    }
}

// The input's name as the error names it: the path the program has for it.
std::string Named(const fs::path& input) { return input.filename().string(); }

TEST(BatchInputFaultsEndToEnd, ABadInputEndsTheToolNamingItAndTheEarlierOutputStays)
{
    const auto tenKmGrid = [](const std::string& end, int rows) {
        return TableText("c1;c2;c3", rows, TenKmSoilRow, end);
    };
    const auto grid3 = [](const std::string& end, int rows) { return TableText("h", rows, GridTable3Row, end); };
    const std::vector<TToolCase> cases = {
        {"Button27",
         SoilGrid / "10km_SOIL_GRID.csv",
         tenKmGrid,
         1104,
         fs::path("drives") / "e" / "4Mvizgyujto" / "soil" / "1_5_7.soi",
         {TFault::Empty, TFault::HeaderOnly, TFault::CrOnly, TFault::Half, TFault::Folder, TFault::LinkLoop}},
        {"Button25",
         SoilGrid / "100m_SOIL_GRID.csv",
         [](const std::string& end, int rows) {
             return TableText(
                 "ID100m;ID1km;ID10km;old", rows, [](int k) { return std::to_string(k) + ";1;1;1;x"; }, end);
         },
         3,
         SoilGrid / "KEY_Cell_IDs.csv",
         {TFault::Empty, TFault::CrOnly, TFault::Folder, TFault::LinkLoop}},
        {"Button26",
         SoilGrid / "10km_SOIL_GRID.csv",
         tenKmGrid,
         1104,
         SoilGrid / "Tolvek_DB_GRID_TABLE3.csv",
         {TFault::Empty, TFault::CrOnly, TFault::Folder, TFault::LinkLoop}},
        {"Button51",
         SoilGrid / "Tolvek_DB_GRID_TABLE3.csv",
         grid3,
         1104,
         fs::path("drives") / "e" / "spinup_soc" / "ini" / "1_spinup.ini",
         {TFault::Empty, TFault::HeaderOnly, TFault::CrOnly, TFault::Half, TFault::Folder, TFault::LinkLoop}},
        {"Button36",
         "SOImaker_data.csv",
         [](const std::string& end, int rows) {
             // Its two header lines and `rows` soil rows; the whole file for all of them.
             const Lines lines = e2e::SplitLines(e2e::SoilParameterFileOf1104Cells(), "\r\n");
             const std::size_t count = rows == 1104 ? lines.size() : 2 + static_cast<std::size_t>(rows);
             std::string text;
             for (std::size_t k = 0; k < count; ++k) text += lines[k] + end;
             return text;
         },
         1104,
         fs::path("input") / "soil" / "grid" / "10km" / "10km0001.soi",
         {TFault::Empty, TFault::HeaderOnly, TFault::CrOnly, TFault::Half, TFault::Folder, TFault::LinkLoop}},
        {"Button22",
         SoilGrid / "byFILEs_1km" / "1.csv",
         [](const std::string& end, int rows) {
             return TableText(
                 "h", rows, [](int k) { return std::to_string(k) + ";1;1;1;1;1;250"; }, end);
         },
         2,
         SoilGrid / "1km_CELLs_elevation.csv",
         {TFault::Empty, TFault::CrOnly, TFault::Folder, TFault::LinkLoop}},
        {"Button84",
         fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt",
         [](const std::string& end, int rows) {
             return TableText(
                 "ID\tTHS1", rows,
                 [](int k) { return std::to_string(k) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t13"; }, end);
         },
         1104,
         fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" / "input" /
             "soil" / "grid" / "10km" / "euptf" / "10km0001.soi",
         {TFault::Empty, TFault::HeaderOnly, TFault::CrOnly, TFault::Half, TFault::Folder, TFault::LinkLoop}},
    };
    for (const TToolCase& c : cases) {
        for (const TFault fault : c.Faults) {
            SCOPED_TRACE(std::string(c.Button) + " with " + c.Input.string() + " " + FaultName(fault));
            TempDir dir;
            const std::string earlier = "an earlier run's file\r\n";
            testsupport::WriteFileBytes(dir.Path() / c.Output, earlier);
            Spoil(c, fault, dir.Path() / c.Input);
            const std::size_t filesBefore = e2e::FileCount(dir.Path() / c.Output.parent_path());
            const TDriveResult r = Drive(dir.Path(), {"click", c.Button});
            EXPECT_EQ(r.Status, 1) << r.Err;
            EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
            EXPECT_NE(r.Err.find(Named(c.Input)), std::string::npos) << r.Err;
            EXPECT_EQ(ReadFileBytes(dir.Path() / c.Output), earlier);
            EXPECT_EQ(e2e::FileCount(dir.Path() / c.Output.parent_path()), filesBefore);
        }
    }
}

// "CREATE KEYS" with a grid of a header only gives no row of empty keys, and no key
// table of its header alone either: it refuses and writes nothing. (Without its grid at
// all it refuses too: NothingToReadEndToEnd.)
TEST(BatchInputFaultsEndToEnd, CreateKeysWithAHeaderOnlyGridRefusesAndWritesNothing)
{
    TempDir dir;
    fs::create_directories(dir.Path() / SoilGrid);
    batchfixtures::WriteTable(dir.Path() / SoilGrid / "100m_SOIL_GRID.csv", {"ID100m;ID1km;ID10km;old"});
    const TDriveResult r = Drive(dir.Path(), {"click", "Button25"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("holds its header alone, no cell to key; nothing was written"), std::string::npos) << r.Err;
    EXPECT_FALSE(fs::exists(dir.Path() / SoilGrid / "KEY_Cell_IDs.csv"));
}

}  // namespace
