// Tests of the string grid's file loads, and the office files it reads, given a named pipe, a device or a folder: a clear error saying what the path is, at once, and the grid as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "platform/office/Document.h"
#include "platform/rtl/CodePage.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

namespace {

struct TLoadCase {
    const char* Name;
    std::function<void(grid::TExtStringGrid& grid, const std::string& fileName)> Load;
};

const std::vector<TLoadCase> Loads = {
    {"Csv", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromCSV(f); }},
    {"CsvInUtf8", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromCSV(f, rtl::TTextEncoding::teUTF8); }},
    {"InsertCsv", [](grid::TExtStringGrid& g, const std::string& f) { g.InsertFromCSV(f); }},
    {"TextCellFile", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromFile(f); }},
    {"Binary", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromBinFile(f); }},
    {"Xml", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromXML(f); }},
    {"Fixed",
     [](grid::TExtStringGrid& g, const std::string& f) {
         grid::TIntList positions(-1, -1);
         for (int p : {1, 4, 9, 20}) positions.Add(p);
         g.LoadFromFixed(f, positions);
     }},
    {"Filter", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFilter(f); }},
    {"Database", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromMDBTable(f, "t"); }},
    {"Workbook", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromXLS(f); }},
    {"WorkbookSheet", [](grid::TExtStringGrid& g, const std::string& f) { g.LoadFromXLSSheet(f, "Sheet1"); }},
    // A sheet saved into a workbook that is there is written into the parts read from it.
    {"SheetIntoWorkbook", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToXLSSheet(f, "Sheet1"); }},
    // Without CreateNewDocument the table goes into the document at the path, read first.
    {"DocumentOpened", [](grid::TExtStringGrid&, const std::string& f) { office::TWordDocument::Open(f); }},
};

std::string State(grid::TExtStringGrid& g)
{
    std::string s = std::to_string(g.ColCount()) + "x" + std::to_string(g.RowCount());
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) s += "|" + g.Cells(c, r);
    return s;
}

// "" when the load, run in a child process that an alarm ends (a load that blocks fails the
// test instead of hanging the suite), raised an error saying `expected` of the path and left
// the grid as it was; else what went wrong.
std::string LoadInChild(grid::TExtStringGrid& grid, const TLoadCase& load, const std::string& path,
                        const std::string& expected)
{
    const std::string before = State(grid);
    const auto outcome = testsupport::RunInChildWithin(5, [&] {
        try {
            load.Load(grid, path);
        } catch (const std::exception&) {
            if (State(grid) != before) throw std::runtime_error("the grid changed: " + State(grid));
            throw;
        }
        return std::string("the load succeeded");
    });
    if (outcome.Signal != 0) return "the load was ended by signal " + std::to_string(outcome.Signal);
    if (!outcome.Raised) return outcome.Message;
    if (outcome.Message.find(expected) == std::string::npos || outcome.Message.find(path) == std::string::npos)
        return "the message does not say \"" + expected + "\" of " + path + ": " + outcome.Message;
    return "";
}

class GridSpecialFileLoadErrors : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetColCount(3);
        Grid->SetRowCount(4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) Grid->SetCells(c, r, "kept " + std::to_string(c) + std::to_string(r));
    }
    testsupport::TempDir Dir;
};

class GridSpecialFileLoad : public GridSpecialFileLoadErrors, public ::testing::WithParamInterface<TLoadCase> {};

// A pipe with no writer would block the open for ever; /dev/zero would be read until memory
// runs out; a folder is no missing file. Each is refused at once, saying what it is.
TEST_P(GridSpecialFileLoad, IsRefusedAtOnceSayingWhatThePathIsAndTheGridStaysAsItWas)
{
    const std::string fifo = Dir.File("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string folder = Dir.File("folder.csv");
    std::filesystem::create_directory(folder);
    const struct {
        std::string Path;
        const char* Says;
    } paths[] = {
        {fifo, "is a named pipe (FIFO), not a file"},
        {"/dev/zero", "is a character device, not a file"},
        {folder, "is a folder, not a file"},
    };
    for (const auto& p : paths) EXPECT_EQ(LoadInChild(*Grid, GetParam(), p.Path, p.Says), "") << p.Path;
}

// A symbolic link loop is no missing file, and a file that is shorter than it said when it was
// opened (as a file that shrinks while it is read, or a kernel attribute file announcing a
// page) is no bare "Stream read error": the message names the path and the cause.
TEST_F(GridSpecialFileLoadErrors, NameThePathAndTheCause)
{
    const std::string loop = Dir.File("loop.xml");
    std::filesystem::create_symlink(loop, loop);
    const std::string shrunk = "/sys/devices/system/cpu/online";
    const bool haveShrunk = std::filesystem::exists(shrunk) && std::filesystem::file_size(shrunk) == 4096;
    for (const TLoadCase& load : Loads) {
        if (std::string_view("Csv CsvInUtf8 InsertCsv Xml Fixed").find(load.Name) == std::string_view::npos) continue;
        EXPECT_EQ(LoadInChild(*Grid, load, loop, "Its symbolic links lead round in a loop"), "") << load.Name;
        if (haveShrunk) {
            EXPECT_EQ(LoadInChild(*Grid, load, shrunk, "became shorter while it was read"), "") << load.Name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, GridSpecialFileLoad, ::testing::ValuesIn(Loads),
                         [](const ::testing::TestParamInfo<TLoadCase>& info) { return std::string(info.param.Name); });

}  // namespace
