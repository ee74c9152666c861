// Tests of the search for the per-cell inputs of a batch: what it finds, and how often it asks the file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shared/CellInputs.h"
#include "platform/rtl/RegularFile.h"
#include "tests/app/SystemCallCounts.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int Cells = 3000;

std::string CellFile(const fs::path& folder, int cell) { return (folder / (std::to_string(cell) + ".csv")).string(); }

// A folder of cell files of every kind the search must find: a file named
// exactly, one named in other case, a folder and a link to nothing at a
// cell's name; the other names have nothing.
fs::path SparseCellFolder(const fs::path& root)
{
    const fs::path folder = root / "byFILEs_1km";
    fs::create_directories(folder / "250.csv");
    testsupport::WriteFileBytes(folder / "3.csv", "h\r\n1\r\n");
    testsupport::WriteFileBytes(folder / "17.CSV", "h\r\n1\r\n");
    fs::create_symlink(folder / "gone.csv", folder / "900.csv");
    testsupport::WriteFileBytes(folder / "notes.txt", "x");
    return folder;
}

TEST(CellInputs, FindsWhatEachNameWouldFindWithOneListingOfTheFolder)
{
    testsupport::TempDir dir;
    const fs::path folder = SparseCellFolder(dir.Path());
    // Two inputs per cell in two folders, one of them named in other case.
    const fs::path other = dir.Path() / "OTHER";
    testsupport::WriteFileBytes(other / "42.csv", "h\r\n1\r\n");
    const auto inputsOf = [&](int cell) {
        return std::vector<std::string>{CellFile(folder, cell), CellFile(dir.Path() / "other", cell)};
    };

    const syscallcounts::TCallCounts counts;
    const app::TCellInputs inputs = app::FindCellInputs(Cells, inputsOf);
    const long lookups = counts.NameLookups();
    const long listings = counts.FolderListings();

    EXPECT_EQ(inputs.Found, (std::vector<int>{3, 17, 42, 250, 900}));
    // Name by name, the search would find the same cells.
    std::vector<int> oneByOne;
    for (int cell = 1; cell <= Cells; ++cell)
        for (const std::string& input : inputsOf(cell))
            if (rtl::AnythingAtPath(input)) {
                oneByOne.push_back(cell);
                break;
            }
    EXPECT_EQ(inputs.Found, oneByOne);
    // A few look-ups for the two folders, not several for each of 6,000 names.
    EXPECT_LE(listings, 4);
    EXPECT_LE(lookups, 20);
}

TEST(CellInputs, AFolderThatIsNotThereFindsNothingWithoutAskingForEachName)
{
    testsupport::TempDir dir;
    const syscallcounts::TCallCounts counts;
    try {
        app::FindCellInputs(Cells, [&](int cell) { return CellFile(dir.Path() / "missing", cell); });
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no input: none of the files \"1.csv\" to \"3000.csv\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_LE(counts.NameLookups(), 20);
}

}  // namespace
