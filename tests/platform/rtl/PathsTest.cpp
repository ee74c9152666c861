/*
 * These tests check how Windows-style names are mapped onto this file system, and the file
 * routines that take names in that form. MapPath turns backslashes into slashes and puts a drive
 * letter under drives/<lower-case letter> below the working folder. It resolves "." and ".."
 * without passing a drive's root, and it matches components against the disk without regard to
 * case, keeping the on-disk spelling. Tests that touch the disk make a TempDir the working folder
 * through CurrentDirScope.
 */
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/rtl/Exceptions.h"

#include "tests/support/TempDir.h"

namespace {

using namespace rtl;
namespace fs = std::filesystem;
using testsupport::CurrentDirScope;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

// The drive letter is lower-cased, and a bare or rooted drive maps to its folder with no trailing
// slash. A POSIX absolute path and the empty string pass through unchanged.
TEST(Paths, MapPathTurnsBackslashesAndDrivesIntoFoldersBelowTheCurrentDirectory)
{
    TempDir dir;
    CurrentDirScope cwd(dir.Path());
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"input\\storyline\\a.stl", "input/storyline/a.stl"},
        {"e:\\data\\soil.csv", "drives/e/data/soil.csv"},
        {"C:/x.txt", "drives/c/x.txt"},
        {"D:\\", "drives/d"},
        {"d:", "drives/d"},
        {"/abs/path", "/abs/path"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapPath(c.in), c.out) << c.in;
}

// A drive folder lies below the working folder; ".." inside a drive path stays inside
// the drive, and ".." past the drive's root is refused by every routine that maps a
// path, so neither a write nor a test of a file reaches above the working folder.
TEST(Paths, DrivePathsStayBelowTheWorkingFolderAndRefuseDotDotPastTheDriveRoot)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "work");
    // The working folder is a subfolder of the TempDir, so any escape would leave traces in the
    // TempDir itself, where the checks at the end look.
    CurrentDirScope cwd(dir.Path() / "work");
    EXPECT_EQ(MapPath("e:\\data\\..\\soil\\.\\x.csv"), "drives/e/soil/x.csv");
    // A ".." that returns exactly to the drive root gives the drive folder with no trailing slash,
    // while a path that ends in a subfolder keeps its slash.
    EXPECT_EQ(MapPath("e:\\a\\b\\..\\..\\"), "drives/e");
    EXPECT_EQ(MapPath("e:\\a\\..\\b\\"), "drives/e/b/");
    // Each path steps past its drive root at some point. That includes "E:/../work/x", whose text
    // would land back below the working folder, so the refusal comes from the step and not from
    // where the path ends.
    for (const std::string path : {"e:\\..\\..\\..\\escaped\\", "e:..\\x", "e:\\a\\..\\..\\x", "E:/../work/x"}) {
        SCOPED_TRACE(path);
        try {
            MapPath(path);
            ADD_FAILURE() << "mapped";
        } catch (const EInOutError& error) {
            // The refusal is an EInOutError carrying EACCES and quoting the path as given.
            EXPECT_EQ(error.ErrorCode, EACCES);
            EXPECT_NE(std::string(error.what()).find("\"" + path + "\" goes above the root of its drive"),
                      std::string::npos)
                << error.what();
        }
        EXPECT_THROW(ForceDirectories(path), EInOutError);
        EXPECT_THROW(
            {
                TTextFile f(path + "f.txt");
                f.Rewrite();
                f.WriteLn("x");
                f.Close();
            },
            EInOutError);
    }
    // The TempDir must still hold only the work folder, so none of the refused calls made anything
    // there.
    EXPECT_FALSE(fs::exists(dir.Path() / "escaped"));
    EXPECT_FALSE(fs::exists(dir.Path() / "x"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// Each component is matched against the entries of its folder without regard to case, and this
// includes non-ASCII letters such as Ő. The result uses the on-disk spelling.
TEST(Paths, FilesUnderAnotherCaseAreFoundComponentByComponent)
{
    TempDir dir;
    CurrentDirScope cwd(dir.Path());
    WriteFileBytes(dir.Path() / "Input" / "Initialization" / "Grid" / "0001.INI", "x");
    WriteFileBytes(dir.Path() / "drives" / "e" / "Adat" / "Őszi.txt", "y");
    EXPECT_EQ(MapPath("input\\initialization\\grid\\0001.ini"), "Input/Initialization/Grid/0001.INI");
    // Folders named exactly, only the file under another case; and a ".." at the end.
    EXPECT_EQ(MapPath("Input\\Initialization\\Grid\\0001.ini"), "Input/Initialization/Grid/0001.INI");
    EXPECT_EQ(MapPath("input\\initialization\\.."), "Input/Initialization/..");
    EXPECT_TRUE(FileExists("INPUT\\INITIALIZATION\\GRID\\0001.ini"));
    EXPECT_TRUE(FileExists("E:\\ADAT\\ŐSZI.TXT"));
    EXPECT_TRUE(DirectoryExists("input\\initialization\\"));
    // A new file keeps its given name inside the folder found.
    EXPECT_EQ(MapPath("INPUT\\new.txt"), "Input/new.txt");
    EXPECT_EQ(MapPath("missing\\Sub\\f.txt"), "missing/Sub/f.txt");
    // The absolute form works too.
    EXPECT_EQ(MapPath(dir.Path().string() + "\\INPUT"), dir.Path().string() + "/Input");
}

// ForceDirectories reuses folders it finds under another case. When it fails, errno holds the
// cause: ENOTDIR here, because a file stands where a folder must go. RenameFile returns false
// rather than replace a file, and DeleteFile returns false for a missing name or a folder.
TEST(Paths, FileAndDirectoryTests)
{
    TempDir dir;
    CurrentDirScope cwd(dir.Path());
    WriteFileBytes(dir.Path() / "f.txt", "x");
    EXPECT_TRUE(FileExists("f.txt"));
    EXPECT_FALSE(FileExists("."));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(DirectoryExists("f.txt"));
    EXPECT_TRUE(DirectoryExists(GetCurrentDir()));

    EXPECT_TRUE(ForceDirectories("a\\b\\c\\"));
    EXPECT_TRUE(DirectoryExists("a/b/c"));
    EXPECT_TRUE(ForceDirectories("A\\B\\d"));  // reuses the existing folders
    EXPECT_TRUE(DirectoryExists("a/b/d"));
    // errno tells why: a file in the way of a folder, not the "not found" of a
    // later test for the folder.
    errno = 0;
    EXPECT_FALSE(ForceDirectories("f.txt\\sub"));
    EXPECT_EQ(errno, ENOTDIR);
    errno = 0;
    EXPECT_FALSE(ForceDirectories("f.txt"));
    EXPECT_EQ(errno, ENOTDIR);

    EXPECT_TRUE(RenameFile("f.txt", "g.txt"));
    WriteFileBytes(dir.Path() / "h.txt", "keep");
    EXPECT_FALSE(RenameFile("g.txt", "h.txt"));  // never replaces another file
    EXPECT_EQ(ReadFileBytes(dir.Path() / "h.txt"), "keep");
    EXPECT_TRUE(DeleteFile("G.TXT"));
    EXPECT_FALSE(DeleteFile("g.txt"));
    EXPECT_FALSE(DeleteFile("a"));

    EXPECT_TRUE(SetCurrentDir("a\\B"));
    EXPECT_EQ(GetCurrentDir(), (dir.Path() / "a" / "b").string());
}

// Both '\' and '/' count as delimiters. ExtractFileDir drops the trailing delimiter except at a
// root, and the extension comes from the last dot of the final component only.
TEST(Paths, NamePartsHandleBothDelimitersAndDrives)
{
    struct Case { std::string name, fileName, path, dir, ext; };
    const Case cases[] = {
        {"e:\\data\\soil.csv", "soil.csv", "e:\\data\\", "e:\\data", ".csv"},
        {"input/a.b/c", "c", "input/a.b/", "input/a.b", ""},
        {"c:\\x.txt", "x.txt", "c:\\", "c:\\", ".txt"},
        {"\\root.ini", "root.ini", "\\", "\\", ".ini"},
        {"plain", "plain", "", "", ""},
        {"archive.tar.gz", "archive.tar.gz", "", "", ".gz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileName(c.name), c.fileName) << c.name;
        EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
        EXPECT_EQ(ExtractFileDir(c.name), c.dir) << c.name;
        EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
    }
    EXPECT_EQ(ChangeFileExt("storyline\\plan", ".stl"), "storyline\\plan.stl");
    EXPECT_EQ(ChangeFileExt("a.b\\c.txt", ".csv"), "a.b\\c.csv");
    EXPECT_EQ(ChangeFileExt("x.txt", ""), "x");
    EXPECT_EQ(IncludeTrailingPathDelimiter("a"), "a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("a\\"), "a\\");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("a/"), "a");
}

// '*' matches any run of characters and '?' exactly one, and the mask must cover the whole name.
TEST(Paths, MasksMatchWithoutRegardToCase)
{
    struct Case { std::string name, mask; bool match; };
    const Case cases[] = {
        {"0001.ini", "*.ini", true},
        {"0001.INI", "*.ini", true},
        {"0001.ini", "00??.ini", true},
        {"0001.ini", "0?.ini", false},
        {"readme", "*.*", true},
        {"a.stl.bak", "*.stl", false},
        {"Őszi.txt", "ő*", true},
        {"abc", "a*b*c", true},
        {"ac", "a*b*c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

// By default FindFiles lists files only, so the folder old.stl stays out of "*.stl". A pattern
// that ends in a delimiter lists all 5 files, and a missing folder gives an empty list.
TEST(Paths, FindFilesListsMatchingNamesSorted)
{
    TempDir dir;
    CurrentDirScope cwd(dir.Path());
    for (const char* name : {"b.stl", "A.stl", "c.STL", "notes.txt", "a.stl.bak"})
        WriteFileBytes(dir.Path() / "Input" / "StoryLine" / name, "x");
    std::filesystem::create_directory(dir.Path() / "Input" / "StoryLine" / "old.stl");
    EXPECT_EQ(FindFiles("input\\storyline\\*.stl"), (std::vector<std::string>{"A.stl", "b.stl", "c.STL"}));
    EXPECT_EQ(FindFiles("input\\storyline\\*", TFindKind::fkDirectories), (std::vector<std::string>{"old.stl"}));
    EXPECT_EQ(FindFiles("input\\storyline\\").size(), 5u);
    EXPECT_TRUE(FindFiles("nowhere\\*.stl").empty());
}

}  // namespace

namespace {

// The folder index behind the case-free lookup must follow the disk: files
// created by this process, by another route, renamed or deleted.
TEST(Paths, CaseFreeLookupFollowsFilesCreatedAndRemovedBetweenLookups)
{
    testsupport::TempDir dir;
    testsupport::CurrentDirScope scope(dir.Path());
    rtl::ForceDirectories("out");
    EXPECT_EQ(rtl::MapPath("OUT\\a.txt"), "out/a.txt");

    rtl::TTextFile created;
    created.Assign("out\\Report.TXT");
    created.Rewrite();
    created.WriteLn("x");
    created.Close();
    // A file made through the runtime is found under another case straight away.
    EXPECT_EQ(rtl::MapPath("out\\report.txt"), "out/Report.TXT");

    // Made behind the runtime's back: the folder's time changed, so it is seen.
    testsupport::WriteFileBytes(dir.Path() / "out" / "Other.csv", "y");
    EXPECT_EQ(rtl::MapPath("out\\OTHER.CSV"), "out/Other.csv");

    ASSERT_TRUE(rtl::DeleteFile("out\\report.txt"));
    // After the delete the old spelling is no longer found, and the name comes back as it was
    // asked for.
    EXPECT_EQ(rtl::MapPath("out\\report.txt"), "out/report.txt");
}

}  // namespace
