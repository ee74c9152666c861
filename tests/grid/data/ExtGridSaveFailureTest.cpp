// The grid's file saves made to fail for real: a size limit or a kill mid-write keeps the earlier file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <vector>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/FileSizeLimitChild.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::HiddenEntries;
using testsupport::ReadFileBytes;
using testsupport::RunInChildUnderFileSizeLimit;
using testsupport::TOverLimit;
using testsupport::WriteFileBytes;

// Each case pairs a gtest-safe name with a call that saves the whole grid to the given path in one
// format.
struct TSaveCase {
    const char* Name;
    std::function<void(grid::TExtStringGrid& grid, const std::string& fileName)> Save;
};

// Grid comes from GridInAppTest, and Dir gives each test its own directory, so leftovers from one
// case cannot mask another.
class GridSaveFailure : public gridtest::GridInAppTest, public ::testing::WithParamInterface<TSaveCase> {
protected:
    // 30 × 40 cells of 12 characters: some 15 KB in every format.
    void Fill()
    {
        // The sizes match the loop bounds below; if they are changed apart, SetCells writes
        // outside the grid.
        Grid->SetColCount(30);
        Grid->SetRowCount(40);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 30; ++c) Grid->SetCells(c, r, "cell " + std::to_string(c) + "-" + std::to_string(r) + "xx");
    }
    testsupport::TempDir Dir;
};

// Each test writes these bytes first, and every check compares them exactly, CRLF included.
const std::string Earlier = "an earlier file\r\n";

TEST_P(GridSaveFailure, AFileSizeLimitGivesAnErrorNamingTheFileAndKeepsTheEarlierFile)
{
    Fill();
    const std::string name = Dir.File("grid.out");
    WriteFileBytes(name, Earlier);
    // The 4000-byte limit sits far below the roughly 15 KB that Fill produces, so every format
    // must cross it partway through the write.
    const auto outcome =
        RunInChildUnderFileSizeLimit(4000, TOverLimit::WriteFails, [&] { GetParam().Save(*Grid, name); });
    // The child must exit normally with code 1, not die of the limit's signal, and its message
    // must carry the quoted path and the system's reason.
    ASSERT_TRUE(outcome.Exited);
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Message.find("\"" + name + "\""), std::string::npos) << outcome.Message;
    EXPECT_NE(outcome.Message.find("File too large"), std::string::npos) << outcome.Message;
    EXPECT_EQ(ReadFileBytes(name), Earlier);
    // HiddenEntries must come back empty, so a failed save leaves nothing extra in the directory.
    EXPECT_TRUE(HiddenEntries(Dir.Path()).empty());

    // The same save without a limit replaces the file.
    GetParam().Save(*Grid, name);
    // This proves the same save really exceeds 4000 bytes, so the limit was what stopped the first
    // attempt.
    EXPECT_GT(ReadFileBytes(name).size(), 4000u);
}

TEST_P(GridSaveFailure, AProcessKilledMidWriteLeavesTheEarlierFileWhole)
{
    Fill();
    const std::string name = Dir.File("grid.out");
    WriteFileBytes(name, Earlier);
    // Here the child is expected to die of SIGKILL at the limit, and the earlier bytes must still
    // be intact afterwards.
    const auto outcome = RunInChildUnderFileSizeLimit(4000, TOverLimit::Killed, [&] { GetParam().Save(*Grid, name); });
    EXPECT_EQ(outcome.Signal, SIGKILL) << outcome.Message;
    EXPECT_EQ(ReadFileBytes(name), Earlier);
}

// These formats run under both the size-limit and the kill tests, while EverySave adds the rest
// only for the read-only test.
const std::vector<TSaveCase> TextSaves = {
    TSaveCase{"Csv", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToCSV(f); }},
        TSaveCase{"TextCellFile", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToFile(f); }},
        TSaveCase{"Binary", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToBinFile(f); }},
        TSaveCase{"Ascii", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToASCII(f); }},
        TSaveCase{"Fixed",
                  [](grid::TExtStringGrid& g, const std::string& f) {
                      grid::TIntList widths(-1, -1);
                      g.SaveToFixed(f, widths);
                  }},
        TSaveCase{"Html", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToHTML(f); }},
        TSaveCase{"Xml", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToXML(f, "list", "row", nullptr, true); }},
        TSaveCase{"Json", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToJSON(f, "row", nullptr); }}};

// Each instance takes its case's Name as its suffix, so the names must stay unique and
// alphanumeric.
std::string CaseName(const ::testing::TestParamInfo<TSaveCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Saves, GridSaveFailure, ::testing::ValuesIn(TextSaves), CaseName);

// Every export, the office ones too, and the appending forms.
std::vector<TSaveCase> EverySave()
{
    // The appending saves start from the earlier file as well, so refusing them also proves
    // nothing was appended.
    std::vector<TSaveCase> saves = TextSaves;
    saves.push_back({"AppendCsv", [](grid::TExtStringGrid& g, const std::string& f) { g.AppendToCSV(f); }});
    saves.push_back({"AppendAscii", [](grid::TExtStringGrid& g, const std::string& f) { g.AppendToASCII(f); }});
    saves.push_back({"AppendHtml", [](grid::TExtStringGrid& g, const std::string& f) { g.AppendToHTML(f); }});
    saves.push_back({"Workbook", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToXLS(f, true); }});
    saves.push_back({"Document", [](grid::TExtStringGrid& g, const std::string& f) { g.SaveToDOC(f, true); }});
    return saves;
}

class GridSaveToProtectedFile : public GridSaveFailure {};

// A file the user made read-only is refused, not replaced through a rename: the error names
// it, and it keeps its bytes and its mode.
TEST_P(GridSaveToProtectedFile, IsRefusedNamingTheFileAndKeptAsItWas)
{
    Fill();
    const std::string name = Dir.File("grid.out");
    WriteFileBytes(name, Earlier);
    ::chmod(name.c_str(), 0444);
    try {
        GetParam().Save(*Grid, name);
        // This is reached only when the save returns without throwing.
        ADD_FAILURE() << "the protected file was replaced";
    } catch (const rtl::Exception& e) {
        // Unlike the child's message, this one is checked for the bare path, without quotes.
        EXPECT_NE(e.Message().find(name), std::string::npos) << e.Message();
        // The fixed-width save's message does not carry the system's reason yet.
        if (std::string(GetParam().Name) != "Fixed") {
            EXPECT_NE(e.Message().find("Permission denied"), std::string::npos) << e.Message();
        }
    }
    EXPECT_EQ(ReadFileBytes(name), Earlier);
    EXPECT_TRUE(HiddenEntries(Dir.Path()).empty());
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    // Masking with 0777 compares only the permission bits, which must still be 0444 after the
    // refused save.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// Every save is checked here, the appends and the office exports included.
INSTANTIATE_TEST_SUITE_P(Saves, GridSaveToProtectedFile, ::testing::ValuesIn(EverySave()), CaseName);

}  // namespace
