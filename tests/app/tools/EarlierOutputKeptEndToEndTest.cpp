// Batch tools driven through tolvek-drive over one spoilt input among many: the error names it, nothing says COMPLETE, and what an earlier run wrote stays byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"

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

// How an input is spoilt.
enum class TFault { Empty, Folder, LinkToFolder, LinkLoop, DanglingLink, Unreadable, CrOnly };

const char* FaultName(TFault fault)
{
    switch (fault) {
    case TFault::Empty: return "empty";
    case TFault::Folder: return "a folder";
    case TFault::LinkToFolder: return "a link to a folder";
    case TFault::LinkLoop: return "a link that loops";
    case TFault::DanglingLink: return "a link to nothing";
    case TFault::Unreadable: return "unreadable";
    case TFault::CrOnly: return "CR-only line ends";
    }
    return "";
}

// Puts the spoilt input at `input`, in place of whatever is there; `sound` is the
// bytes of a sound file (CR LF lines) for the faults that keep its text.
void Spoil(const fs::path& input, TFault fault, const std::string& sound)
{
    fs::remove_all(input);
    fs::create_directories(input.parent_path());
    switch (fault) {
    case TFault::Empty: testsupport::WriteFileBytes(input, ""); break;
    case TFault::Folder: fs::create_directories(input); break;
    case TFault::LinkToFolder:
        fs::create_directories(input.parent_path() / "a folder");
        fs::create_symlink("a folder", input);
        break;
    case TFault::LinkLoop: fs::create_symlink(input.filename(), input); break;
    case TFault::DanglingLink: fs::create_symlink("gone.csv", input); break;
    case TFault::Unreadable:
        testsupport::WriteFileBytes(input, sound);
        ::chmod(input.c_str(), 0);
        break;
    case TFault::CrOnly: {
        std::string text = sound;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at + 1, 1);
        testsupport::WriteFileBytes(input, text);
        break;
    }
    }
}

// While it lives, the program the drive starts cannot read a file of no
// permissions even when the tests run as root (who reads anything): the real
// and effective user become an unprivileged one, which the shell and the
// program inherit, and the saved user stays root to switch back (the group
// stays root's). The output and its folder are opened to every user meanwhile,
// so that the program may replace the output as the user who owns it would.
class TUnprivilegedDriveScope {
public:
    explicit TUnprivilegedDriveScope(const fs::path& output) : FOutput(output)
    {
        if (::geteuid() != 0) return;
        for (const fs::path& p : {FOutput, FOutput.parent_path()})
            fs::permissions(p, fs::perms::all, fs::perm_options::add);
        FSwitched = ::setresuid(65534, 65534, 0) == 0;
    }
    ~TUnprivilegedDriveScope()
    {
        if (!FSwitched) return;
        if (::setresuid(0, 0, 0) != 0) std::abort();
        for (const fs::path& p : {FOutput, FOutput.parent_path()})
            fs::permissions(p, fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    }
    TUnprivilegedDriveScope(const TUnprivilegedDriveScope&) = delete;
    TUnprivilegedDriveScope& operator=(const TUnprivilegedDriveScope&) = delete;

private:
    fs::path FOutput;
    bool FSwitched = false;
};

// A per-cell file of the representative searches: header and three 100 m rows
// of 47 columns whose layer-1 profile starts 1, 2, 3 (the middle row is chosen).
std::string CellFileBytes(int cell)
{
    Lines lines = {"ID100m;ID1km;ID10km"};
    for (int k = 1; k <= 3; ++k) {
        std::string row = std::to_string(10 * cell + k) + ";" + std::to_string(cell) + ";3";
        for (int c = 4; c <= 47; ++c) row += ";" + std::to_string(c == 11 ? k : 1);
        lines.push_back(row);
    }
    return TableBytes(lines);
}

struct TSearchCase {
    const char* Button;
    fs::path CellFolder;  // below the soil grid folder
    std::vector<int> Cells;
    int SpoiltCell;
    fs::path Output;
    std::size_t OutputLines;  // of the complete table, its header included
    const char* Complete;     // its end text
};

// A cell file that is empty, a folder, a link that loops or names nothing,
// unreadable or in CR-only lines ends the search naming it; the complete
// table of the earlier run stays as it was, not cut to the cells before it.
TEST(EarlierOutputKeptEndToEnd, ASpoiltCellFileLeavesTheEarlierSearchTableWhole)
{
    std::vector<int> allCells;
    for (int cell = 1; cell <= 1104; ++cell) allCells.push_back(cell);
    const std::vector<TSearchCase> cases = {
        {"Button16", "byFILEs", allCells, 700, "100m_IDs_in_10km_CELLs.csv", 1105, "COMPLETE"},
        {"Button21",
         "byFILEs_1km",
         {1, 5, 700, 150000, 199255},
         700,
         "100m_IDs_in_1km_CELLs.csv",
         6,
         "COMPLETE - 5 of 199255 cells"},
    };
    const std::vector<TFault> faults = {TFault::Empty,        TFault::Folder,     TFault::LinkLoop,
                                        TFault::DanglingLink, TFault::Unreadable, TFault::CrOnly};
    for (const TSearchCase& c : cases) {
        TempDir dir;
        const fs::path folder = dir.Path() / SoilGrid;
        for (int cell : c.Cells) {
            fs::create_directories(folder / c.CellFolder);
            testsupport::WriteFileBytes(folder / c.CellFolder / (std::to_string(cell) + ".csv"), CellFileBytes(cell));
        }
        const TDriveResult first = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
        ASSERT_EQ(first.Status, 0) << first.Err;
        ASSERT_EQ(first.Out, Lines{c.Complete});
        const std::string earlier = ReadFileBytes(folder / c.Output);
        const Lines earlierLines = batchfixtures::ReadTable(folder / c.Output);
        ASSERT_EQ(earlierLines.size(), c.OutputLines);
        EXPECT_EQ(earlierLines[1], std::to_string(c.Cells[0]) + ";" + std::to_string(10 * c.Cells[0] + 2));

        const fs::path spoilt = folder / c.CellFolder / (std::to_string(c.SpoiltCell) + ".csv");
        const std::string named = (c.CellFolder / (std::to_string(c.SpoiltCell) + ".csv")).string();
        for (const TFault fault : faults) {
            SCOPED_TRACE(std::string(c.Button) + " with cell file " + named + " " + FaultName(fault));
            Spoil(spoilt, fault, CellFileBytes(c.SpoiltCell));
            TDriveResult r;
            {
                std::optional<TUnprivilegedDriveScope> unprivileged;
                if (fault == TFault::Unreadable) unprivileged.emplace(folder / c.Output);
                r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
            }
            EXPECT_EQ(r.Status, 1) << r.Err;
            EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
            EXPECT_NE(r.Err.find(named), std::string::npos) << r.Err;
            EXPECT_TRUE(r.Out.empty());
            EXPECT_EQ(ReadFileBytes(folder / c.Output), earlier);
            ::chmod(spoilt.c_str(), 0644);
            fs::remove_all(spoilt);
            testsupport::WriteFileBytes(spoilt, CellFileBytes(c.SpoiltCell));
        }
    }
}

struct TFolderCase {
    const char* Button;
    fs::path Input;                 // where a file belongs, below the run's folder
    std::vector<fs::path> Earlier;  // files an earlier run wrote
};

// The soil grid's tables of "FIXED\" and its grid of ids, sound, and the ids
// "MERGE DATA" reads, as "FIND MIN GRID" writes them.
void WriteSoilGridInputs(const fs::path& root)
{
    const fs::path data = testsupport::TestDataDir() / "app" / "soiltools" / "grid";
    fs::create_directories(root / SoilGrid);
    fs::copy(data, root / SoilGrid, fs::copy_options::recursive);
    fs::copy_file(data / "ALL_DATA_GRID_expected.csv", root / SoilGrid / "ALL_DATA_GRID.csv");
}

// Three observed FORESEE files, 0001.wth to 0003.wth, and the folder of their
// extended copies.
void WriteObservedForesee(const fs::path& root)
{
    const fs::path folder = root / "drives" / "e" / weatherfixtures::ObservedForesee();
    for (int cell = 1; cell <= 3; ++cell) {
        WriteTable(folder / ("000" + std::to_string(cell) + ".wth"),
                   weatherfixtures::ModelWeatherFile(cell, weatherfixtures::WthdataDays));
    }
    fs::create_directories(folder / "extended");
}

// Only a file that is not there at all is absent: a folder, or a link to a
// folder, to nothing or round in a loop, named like an input the tool finds
// by a search ("*.wth" of the FORESEE folder, "*.csv" of "FIXED\") ends the
// tool naming it before the first output is replaced.
TEST(EarlierOutputKeptEndToEnd, AFolderOrLinkNamedLikeAnInputIsAnErrorNamingIt)
{
    const fs::path extended = fs::path("drives") / "e" / weatherfixtures::ObservedForesee() / "extended";
    const std::vector<TFolderCase> cases = {
        {"Button81",
         fs::path("drives") / "e" / weatherfixtures::ObservedForesee() / "0002.wth",
         {extended / "0001.wth", extended / "0002.wth", extended / "0003.wth"}},
        {"Button10", SoilGrid / "FIXED" / "b_more.csv", {SoilGrid / "ALL_DATA_GRID.csv"}},
        {"Button15", SoilGrid / "FIXED" / "b_more.csv", {SoilGrid / "SOIL_GRID_100m.csv"}},
    };
    for (const TFolderCase& c : cases) {
        for (const TFault fault : {TFault::Folder, TFault::LinkToFolder, TFault::LinkLoop, TFault::DanglingLink}) {
            SCOPED_TRACE(std::string(c.Button) + " with " + c.Input.string() + " " + FaultName(fault));
            TempDir dir;
            WriteSoilGridInputs(dir.Path());
            WriteObservedForesee(dir.Path());
            const std::string earlier = "an earlier run's file\r\n";
            for (const fs::path& output : c.Earlier) {
                fs::create_directories((dir.Path() / output).parent_path());
                testsupport::WriteFileBytes(dir.Path() / output, earlier);
            }
            Spoil(dir.Path() / c.Input, fault, "");
            const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "Label2.Caption"});
            EXPECT_EQ(r.Status, 1) << r.Err;
            EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
            EXPECT_NE(r.Err.find(c.Input.filename().string()), std::string::npos) << r.Err;
            EXPECT_TRUE(r.Out.empty());
            for (const fs::path& output : c.Earlier) EXPECT_EQ(ReadFileBytes(dir.Path() / output), earlier) << output;
        }
    }
}

// The same inputs, sound, give the tools' tables as before.
TEST(EarlierOutputKeptEndToEnd, SoundInputsFoundBySearchStillGiveTheirTables)
{
    TempDir dir;
    WriteSoilGridInputs(dir.Path());
    WriteObservedForesee(dir.Path());
    fs::remove(dir.Path() / SoilGrid / "ALL_DATA_GRID.csv");
    const TDriveResult r = Drive(dir.Path(), {"click", "Button81", "get", "Label2.Caption", "click", "Button10", "get",
                                              "Label2.Caption", "click", "Button15", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, (Lines{"COMPLETE", "COMPLETE", "COMPLETE"}));
    const fs::path data = testsupport::TestDataDir() / "app" / "soiltools" / "grid";
    EXPECT_EQ(ReadFileBytes(dir.Path() / SoilGrid / "ALL_DATA_GRID.csv"),
              ReadFileBytes(data / "ALL_DATA_GRID_expected.csv"));
    EXPECT_EQ(ReadFileBytes(dir.Path() / SoilGrid / "SOIL_GRID_100m.csv"),
              ReadFileBytes(data / "SOIL_GRID_100m_expected.csv"));
    const fs::path extended = dir.Path() / "drives" / "e" / weatherfixtures::ObservedForesee() / "extended";
    EXPECT_EQ(e2e::FileCount(extended), 3u);
    EXPECT_EQ(batchfixtures::ReadTable(extended / "0003.wth").size(), 4u + 2 * weatherfixtures::WthdataDays.size());
}

// The files of a folder (not its sub-folders), name and bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFileBytes(entry.path());
    return files;
}

struct TCellInputCase {
    const char* Button;
    fs::path Input;   // the input of cell 700, below the run's folder
    fs::path Output;  // the output of cell 1, which an earlier run wrote
};

// The tools that write a file per 10 km cell check every cell's input before
// their first file: a folder in place of cell 700's input ends the tool naming
// it, and no file of the output folder, the earlier file of cell 1 among them,
// is replaced or added.
TEST(EarlierOutputKeptEndToEnd, APerCellWeatherToolChecksEveryInputBeforeItsFirstFile)
{
    TempDir dir;
    const fs::path root = dir.Path();
    weatherfixtures::WriteModelWeatherButtonInputs(root);
    weatherfixtures::WriteCropWeatherButtonInputs(root);
    const fs::path c = fs::path("drives") / "c";
    const fs::path d = fs::path("drives") / "d";
    const fs::path e = fs::path("drives") / "e";
    const fs::path grid = e / "Tolvek WEATHER GRID";
    const fs::path synced = fs::path("TolvekCloud") / "PRODUCTS" / "ALAPADAT" / "CC";
    const fs::path observed = weatherfixtures::ObservedForesee();
    weatherfixtures::ForEveryCell(root / grid / "FORESEE", batchfixtures::TCellNaming::Plain, ".csv", [](int cell) {
        return Lines{"ID;LAT;LONG;ELEV", std::to_string(cell) + ";47.5;19.0;120", "DATE;SRAD;TMAX;TMIN;PREC",
                     "2000.01.01;1;2;3;4"};
    });
    weatherfixtures::ForEveryCell(
        root / e / "Tolvek SOIL GRID" / "TolvekWTH", batchfixtures::TCellNaming::Plain, ".wth",
        [](int cell) { return Lines{std::to_string(cell), "46.25", "19.0", "120", "", "", "2016.12.31\t1\t2\t3\t4"}; });
    const std::vector<TCellInputCase> cases = {
        {"Button83", grid / "CARPATCLIM" / "700.wth", grid / "CARPATCLIM" / "wth" / "0001.wth"},
        {"Button83", grid / "FORESEE" / "wth" / "700.wth", grid / "CARPATCLIM" / "wth" / "0001.wth"},
        {"Button64", e / "WTHDATA" / "foresee" / "700.wth", e / "WTHDATA" / "foresee" / "fn" / "0001.wth"},
        {"Button87", c / observed / "0700.wth", c / observed / "0001_foresee.wth"},
        {"Button39", e / "spinup_soc" / "met" / "700.mtc43", e / "spinup_soc" / "met" / "wth" / "1.wth"},
        {"Button34", grid / "CARPATCLIM" / "700.csv", grid / "FORESEE" / "1.csv"},
        {"Button34", c / synced / "FORESEE" / "700.mtc43", grid / "FORESEE" / "1.csv"},
        {"Button55", e / "WTHDATA" / "foresee" / "700.wth", e / "4Mcatchment" / "weather" / "1104.wth"},
        {"Button32", grid / "FORESEE" / "700.csv", e / "4Mdata" / "weather" / "1.wth"},
        {"Button33", e / "Tolvek SOIL GRID" / "TolvekWTH" / "700.wth", grid / "CARPATCLIM" / "1.csv"},
        {"Button3", d / synced / "0700.wth", d / "WTH" / "1.wth"},
        {"Button3", d / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "FORESEE_CarpatClim_grid" / "700-data.csv",
         d / "WTH" / "1.wth"},
        {"Button60", e / synced / "0700.wth", e / "WTHDATA" / "CCnewgrid" / "1104.wth"},
        {"Button28", c / synced / "0700.wth", e / "Tolvek SOIL GRID" / "TolvekWTH" / "1104.wth"},
        {"Button59", e / "4Mvizgyujto" / "weather" / "700.wth", e / "4M100m" / "weather" / "1.wth"},
    };
    for (const TCellInputCase& k : cases) {
        SCOPED_TRACE(std::string(k.Button) + " with a folder at " + k.Input.string());
        const std::string input = ReadFileBytes(root / k.Input);
        fs::remove(root / k.Input);
        fs::create_directories(root / k.Input);
        testsupport::WriteFileBytes(root / k.Output, "an earlier run's file\r\n");
        const auto before = FolderFiles((root / k.Output).parent_path());
        const TDriveResult r = Drive(root, {"click", k.Button, "get", "Label2.Caption"});
        EXPECT_EQ(r.Status, 1) << r.Err;
        EXPECT_NE(r.Err.find(k.Input.generic_string() + "\" is a folder, not a file"), std::string::npos) << r.Err;
        EXPECT_TRUE(r.Out.empty());
        EXPECT_EQ(FolderFiles((root / k.Output).parent_path()), before);
        fs::remove(root / k.Input);
        testsupport::WriteFileBytes(root / k.Input, input);
    }
}

// "CREATE KEYS" refuses a NUL byte of the 100 m grid naming the file, the line
// and the byte, and the earlier key table stays.
TEST(EarlierOutputKeptEndToEnd, CreateKeysRefusesANulByteNamingFileLineAndByte)
{
    TempDir dir;
    const fs::path folder = dir.Path() / SoilGrid;
    fs::create_directories(folder);
    testsupport::WriteFileBytes(folder / "100m_SOIL_GRID.csv",
                                std::string("ID100m;ID1km;ID10km;old;x\r\n1;1;1;1;a\r\n2;1;1") + '\0' + ";1;b\r\n");
    const std::string earlier = "ID100m;ID1km;ID10km;ID10kmOLD(CC)\r\n7;7;7;7\r\n";
    testsupport::WriteFileBytes(folder / "KEY_Cell_IDs.csv", earlier);
    const TDriveResult r = Drive(dir.Path(), {"click", "Button25", "get", "Label2.Caption"});
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_EQ(r.Err, "error: a NUL byte (0x00) at character 6 of the row (file "
                     "\"drives/e/Tolvek SOIL GRID/100m_SOIL_GRID.csv\", line 3): a text table holds none\n");
    EXPECT_EQ(ReadFileBytes(folder / "KEY_Cell_IDs.csv"), earlier);
}

}  // namespace
