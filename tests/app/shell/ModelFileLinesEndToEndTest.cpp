// "select similar 3" driven through tolvek-drive over model files whose lines it takes values from are blank, short or cut: each is refused naming the file and the line before the first file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::TableBytes;
using batchfixtures::TCellNaming;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using e2e::TenKm;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

const fs::path Representative = SoilGrid / "USDA" / "3reps" / "1028_calibSOIspinup.soi";

// A calibrated file of 30 lines, each with its value in characters 7 to 14.
Lines CalibratedFile()
{
    Lines lines;
    for (int k = 1; k <= 30; ++k)
        lines.push_back("rep" + std::to_string(100 + k) + "0.0" + std::to_string(k) + "00 (x)");
    return lines;
}

// A cell's 57-line file, whose line 53 holds ten field capacities.
Lines CellFile(int cell)
{
    Lines lines;
    for (int k = 1; k <= 57; ++k) lines.push_back("c" + std::to_string(cell) + " l" + std::to_string(k));
    lines[46] = "SOIL COMPOSITION AND CHARACTERISTIC VALUES (-9999: no measured data)";
    lines[52] = "0.300   0.300   0.300   0.300   0.300   0.300   0.300   0.300   0.300   0.300   (m3/m3) FC";
    return lines;
}

void WriteInputs(const fs::path& dir)
{
    Lines key;
    for (int cell = 1; cell <= 1104; ++cell) key.push_back(std::to_string(cell) + ";2;3;4;5;6;7;8;9;10;11;12;1028");
    WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", key);
    batchfixtures::WritePerCellFiles(dir / TenKm, 1, 1104, TCellNaming::Padded4, "10km", ".soi", CellFile);
    WriteTable(dir / Representative, CalibratedFile());
}

struct TLineCase {
    const char* Name;
    fs::path File;                       // the input spoilt
    std::function<std::string()> Bytes;  // its bytes
    std::string Refusal;                 // what the message says of it
};

std::string CalibratedWith(const std::function<void(Lines&)>& change)
{
    Lines lines = CalibratedFile();
    change(lines);
    return TableBytes(lines);
}

std::string CellFileWith(const std::string& line53)
{
    Lines lines = CellFile(1104);
    lines[52] = line53;
    return TableBytes(lines);
}

// The lines "select similar 3" takes a value from (characters 7 to 14 of lines
// 14 and 17-30 of the representative's file; the ten field capacities of a
// cell's line 53 for representative 1028) used to give the cells blank or cut
// lines, or "-0.020" for a missing value, with COMPLETE; a line that does not
// hold its value is refused naming the file and the line, and no file is
// written.
TEST(ModelFileLinesEndToEnd, ALineWithoutTheValueTakenFromItIsRefusedNamingIt)
{
    const fs::path cellFile = TenKm / "10km1104.soi";
    const std::vector<TLineCase> cases = {
        {"blank taken lines", Representative,
         [] {
             return CalibratedWith([](Lines& l) {
                 l[13].clear();
                 for (int k = 17; k <= 30; ++k) l[static_cast<std::size_t>(k - 1)].clear();
             });
         },
         "1028_calibSOIspinup.soi\" line 14 ('') has 0 characters, too few to hold characters 7 to 14"},
        {"taken lines of five characters", Representative,
         [] {
             return CalibratedWith([](Lines& l) {
                 for (int k = 14; k <= 30; ++k) l[static_cast<std::size_t>(k - 1)].resize(5);
             });
         },
         "1028_calibSOIspinup.soi\" line 14 ('rep11') has 5 characters, too few to hold characters 7 to 14"},
        {"line 30 cut to three characters, its line end kept", Representative,
         [] { return CalibratedWith([](Lines& l) { l[29].resize(3); }); },
         "1028_calibSOIspinup.soi\" line 30 ('rep') has 3 characters, too few to hold characters 7 to 14"},
        {"line 22 blank where its value stands", Representative,
         [] { return CalibratedWith([](Lines& l) { l[21] = "rep122         (x)"; }); },
         "1028_calibSOIspinup.soi\" line 22 ('rep122         (x)') holds only blanks in characters 7 to 14"},
        {"the file cut inside line 30", Representative,
         [] {
             std::string bytes = TableBytes(CalibratedFile());
             return bytes.substr(0, bytes.size() - 2 - 7);
         },
         "1028_calibSOIspinup.soi\" ends inside line 30 ('rep1300.03', with no line end after it): the line "
         "has 10 characters, too few to hold characters 7 to 14"},
        {"a blank line 53", cellFile, [] { return CellFileWith(""); },
         "10km1104.soi\" line 53 ('') has 0 fields, too few to hold the first 10 numbers"},
        {"line 53 of three values", cellFile, [] { return CellFileWith("0.300   0.300   0.300"); },
         "10km1104.soi\" line 53 ('0.300   0.300   0.300') has 3 fields, too few to hold the first 10 numbers"},
        {"a value of line 53 that is no number", cellFile,
         [] { return CellFileWith("0.300   0.300   x0.30   0.300   0.300   0.300   0.300   0.300   0.300   0.300"); },
         "10km1104.soi\" line 53 ('0.300   0.300   x0.30   0.300   0.300   0.300   0.300   0.300   …"
         " (77 characters)'), field 3: 'x0.30' is not a number"},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        WriteInputs(dir.Path());
        testsupport::WriteFileBytes(dir.Path() / c.File, c.Bytes());
        const fs::path earlier = dir.Path() / TenKm / "3type" / "10km0001.soi";
        testsupport::WriteFileBytes(earlier, "an earlier run's file\r\n");
        const TDriveResult r = Drive(dir.Path(), {"click", "Button77", "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 1) << r.Err;
        EXPECT_NE(r.Err.find(c.Refusal), std::string::npos) << r.Err;
        for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
        EXPECT_EQ(ReadFileBytes(earlier), "an earlier run's file\r\n");
        EXPECT_EQ(e2e::FileCount(earlier.parent_path()), 1u);
    }
}

// The sound inputs give each cell the representative's values and field
// capacities lowered by 0.02, so the refusals above come from the spoilt line.
TEST(ModelFileLinesEndToEnd, TheSoundInputsAreWritten)
{
    TempDir dir;
    WriteInputs(dir.Path());
    const TDriveResult r = Drive(dir.Path(), {"click", "Button77", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, Lines{"COMPLETE"});
    Lines expected = CellFile(1104);
    for (int k : {14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
        expected[static_cast<std::size_t>(k - 1)] = CalibratedFile()[static_cast<std::size_t>(k - 1)].substr(6, 8);
    expected[52].clear();
    for (int k = 0; k < 10; ++k) expected[52] += "0.280   ";
    EXPECT_EQ(batchfixtures::ReadTable(dir.Path() / TenKm / "3type" / "10km1104.soi"), expected);
}

}  // namespace
