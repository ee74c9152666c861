// End-to-end runs through tolvek-drive of the fields a user types a folder or a name into that becomes a path: the soil page's folder and the run name of "process".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;

// Every file below `dir`, relative to it.
std::vector<std::string> FilesBelow(const fs::path& dir)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// The working folder sits one below a folder of its own, so that a file written beside
// it (or further up) is seen.
struct TWorkFolder {
    TempDir Outer;
    fs::path Work = Outer.Path() / "work";
    TWorkFolder()
    {
        fs::create_directories(Work);
        testsupport::WriteFileBytes(Work / "SOImaker_data.csv", e2e::SoilParameterFileOf1104Cells());
    }
};

// The soil page's folder field names a folder: typed with or without the final "\",
// the 1104 files go inside it, whole.
TEST(TypedPathsEndToEnd, TheSoilFolderFieldWithoutAFinalSeparatorWritesInsideTheFolder)
{
    const struct {
        const char* Field;
        fs::path Folder;
    } cases[] = {
        {"[base directory]", "."},
        {"[base directory]\\input\\soil", "input/soil"},
        {"input\\soil\\grid\\10km", "input/soil/grid/10km"},
    };
    const std::string reference = [] {
        TWorkFolder w;
        TDriveResult r = Drive(w.Work, {"click", "Button36"});
        EXPECT_EQ(r.Status, 0) << r.Err;
        return ReadFileBytes(w.Work / "input" / "soil" / "grid" / "10km" / "10km0007.soi");
    }();
    ASSERT_FALSE(reference.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        TWorkFolder w;
        TDriveResult r = Drive(
            w.Work, {"set", std::string("Edit36.Text=") + c.Field, "click", "Button36", "get", "SB.Panels[0].Text"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::string folderShown = c.Folder == "." ? "./" : c.Folder.generic_string() + "/";
        EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE: 1104 files in " + folderShown});
        EXPECT_EQ(e2e::FileCount(w.Work / c.Folder), c.Folder == "." ? 1105u : 1104u);
        EXPECT_EQ(ReadFileBytes(w.Work / c.Folder / "10km0007.soi"), reference);
        EXPECT_EQ(FilesBelow(w.Outer.Path()).size(), 1105u);  // the input and the files, nothing beside
    }
}

// An empty folder field names no folder; a drive path that climbs above its drive would
// write outside the working folder. Both are refused before any file is written.
TEST(TypedPathsEndToEnd, AnEmptySoilFolderAndADrivePathAboveItsRootAreRefused)
{
    const struct {
        const char* Field;
        std::string Error;
    } cases[] = {
        {"", "error: The folder of the soi files (\"Location of soi files:\") is empty; it must name a folder\n"},
        {"e:\\..\\..\\..\\escaped\\",
         "error: I/O error 13: \"e:\\..\\..\\..\\escaped\\\" goes above the root of its drive with \"..\"; a drive "
         "path stays below the working folder\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        TWorkFolder w;
        TDriveResult r = Drive(w.Work, {"set", std::string("Edit36.Text=") + c.Field, "click", "Button36"});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, c.Error);
        EXPECT_EQ(FilesBelow(w.Outer.Path()), std::vector<std::string>{"work/SOImaker_data.csv"});
    }
}

// The run name of "process" is one folder name: eight "..\" in it would read and write
// far above the output folder, and are refused as the data table's name field is.
TEST(TypedPathsEndToEnd, TheRunNameOfProcessIsRefusedWhenItIsAPath)
{
    for (const char* name : {"..\\..\\..\\..\\..\\..\\..\\..\\escaped", "..\\inside", "e:\\x", "CON"}) {
        SCOPED_TRACE(name);
        TempDir outer;
        const fs::path work = outer.Path() / "work";
        fs::create_directories(work);
        TDriveResult r = Drive(work, {"set", std::string("Edit34.Text=") + name, "click", "Button82"});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err.rfind(std::string("error: The run name '") + name +
                                  "' (Edit34) must be a folder name in the output folder: it ",
                              0),
                  0u)
            << r.Err;
        EXPECT_EQ(FilesBelow(outer.Path()), std::vector<std::string>{});
    }
}

}  // namespace
