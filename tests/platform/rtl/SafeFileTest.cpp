// Tests of writing files through a temporary file: the old file survives every failure.
#include "platform/rtl/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StaleTempFiles.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/TextFile.h"
#include "tests/support/FileSizeLimitChild.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::HiddenEntries;
using testsupport::ReadFileBytes;
using testsupport::RunInChildUnderFileSizeLimit;
using testsupport::TempDir;
using testsupport::TOverLimit;
using testsupport::WriteFileBytes;

TEST(SafeFile, TheOldFileStaysUntilCommitThenTheNewOneReplacesItWhole)
{
    TempDir dir;
    const std::string name = dir.File("10km0001.soi");
    WriteFileBytes(name, "old content\r\n");

    rtl::TSafeFileWriter writer(name);
    writer.Write("new content, ");
    writer.Write("written in two parts\r\n");
    EXPECT_EQ(ReadFileBytes(name), "old content\r\n");
    // The bytes wait in a hidden file of the same folder (a rename within
    // one file system is atomic).
    const auto hidden = HiddenEntries(dir.Path());
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].rfind(".10km0001.soi.", 0), 0u) << hidden[0];
    EXPECT_EQ(fs::path(writer.TempName()).parent_path(), dir.Path());

    writer.Commit();
    EXPECT_EQ(ReadFileBytes(name), "new content, written in two parts\r\n");
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());
}

TEST(SafeFile, AWriterDroppedBeforeCommitKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string kept = dir.File("kept.ini");
    WriteFileBytes(kept, "old\r\n");
    {
        rtl::TSafeFileWriter writer(kept);
        writer.Write("half a fi");
    }
    EXPECT_EQ(ReadFileBytes(kept), "old\r\n");
    {
        rtl::TSafeFileWriter writer(dir.File("new.ini"));
        writer.Write("never completed");
        writer.Discard();
    }
    EXPECT_FALSE(fs::exists(dir.File("new.ini")));
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());
}

// A text file or file stream left unfinished by an exception keeps the old
// file; one that ends normally puts its content in place.
TEST(SafeFile, WritersUnwoundByAnExceptionKeepTheOldFile)
{
    TempDir dir;
    const std::string text = dir.File("a.txt");
    const std::string stream = dir.File("b.bin");
    WriteFileBytes(text, "old a");
    WriteFileBytes(stream, "old b");
    try {
        rtl::TTextFile f(text);
        f.Rewrite();
        f.WriteLn("partial");
        rtl::TFileStream s(stream, rtl::fmCreate);
        s.WriteBuffer("partial", 7);
        throw rtl::Exception("stopped half-way");
    } catch (const rtl::Exception&) {
    }
    EXPECT_EQ(ReadFileBytes(text), "old a");
    EXPECT_EQ(ReadFileBytes(stream), "old b");
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());

    {
        rtl::TTextFile f(text);
        f.Rewrite();
        f.WriteLn("complete");
        rtl::TFileStream s(stream, rtl::fmCreate);
        s.WriteBuffer("complete", 8);
    }
    EXPECT_EQ(ReadFileBytes(text), "complete\r\n");
    EXPECT_EQ(ReadFileBytes(stream), "complete");
}

TEST(SafeFile, TheNewFileKeepsThePermissionsAndALinkStaysALink)
{
    TempDir dir;
    const std::string name = dir.File("settings.ini");
    WriteFileBytes(name, "old");
    ::chmod(name.c_str(), 0640);
    rtl::SaveFileSafely(name, "new");
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    fs::create_directory(dir.Path() / "real");
    WriteFileBytes(dir.File("real/target.csv"), "old");
    fs::create_symlink(dir.Path() / "real" / "target.csv", dir.Path() / "link.csv");
    rtl::SaveFileSafely(dir.File("link.csv"), "through the link");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.csv"));
    EXPECT_EQ(ReadFileBytes(dir.File("real/target.csv")), "through the link");
}

// A name written under another case replaces the file that is there, with no second file
// beside it; a new name keeps its own case in the folder found.
TEST(SafeFile, ANameUnderAnotherCaseReplacesTheFileThere)
{
    TempDir dir;
    WriteFileBytes(dir.File("Data/Site.INI"), "old");
    rtl::SaveFileSafely(dir.File("data/site.ini"), "new");
    rtl::SaveFileSafely(dir.Path().string() + "\\DATA\\Other.ini", "other");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "Data")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Other.ini", "Site.INI"}));
    EXPECT_EQ(ReadFileBytes(dir.File("Data/Site.INI")), "new");
    EXPECT_EQ(ReadFileBytes(dir.File("Data/Other.ini")), "other");
    EXPECT_FALSE(fs::exists(dir.Path() / "data"));
}

TEST(SafeFile, AMissingFolderIsReportedNamingTheFile)
{
    TempDir dir;
    const std::string name = dir.File("no/such/folder/1.ini");
    try {
        rtl::SaveFileSafely(name, "x");
        FAIL() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "I/O error 2: cannot create \"" + name + "\": No such file or directory");
    }
}

// Every writer of the runtime layer, made to fail for real: a child process
// whose file-size limit is below the new content gets EFBIG on its write.
struct TWriterCase {
    const char* Name;
    std::function<void(const std::string& fileName, const std::string& content)> Save;
    const char* MessageStart;  // before the quoted file name
};

class RuntimeWriterUnderFullDisk : public ::testing::TestWithParam<TWriterCase> {};

TEST_P(RuntimeWriterUnderFullDisk, ReportsTheFileAndKeepsTheOldOneWithoutTemporaryFile)
{
    TempDir dir;
    const std::string name = dir.File("out.txt");
    const std::string old = "[S]\r\nold=1\r\n";
    WriteFileBytes(name, old);
    const std::string content(3000, 'x');

    const auto outcome =
        RunInChildUnderFileSizeLimit(1000, TOverLimit::WriteFails, [&] { GetParam().Save(name, content); });
    ASSERT_TRUE(outcome.Exited);
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(outcome.Message.rfind(GetParam().MessageStart + ("\"" + name + "\""), 0), 0u) << outcome.Message;
    EXPECT_NE(outcome.Message.find("File too large"), std::string::npos) << outcome.Message;
    EXPECT_EQ(ReadFileBytes(name), old);
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());

    // Without the limit the same writer replaces the file.
    GetParam().Save(name, "short");
    EXPECT_NE(ReadFileBytes(name), old);
}

INSTANTIATE_TEST_SUITE_P(
    AllWriters, RuntimeWriterUnderFullDisk,
    ::testing::Values(TWriterCase{"SafeFileWriter",
                                  [](const std::string& f, const std::string& c) { rtl::SaveFileSafely(f, c); },
                                  "I/O error 27: cannot write "},
                      TWriterCase{"TextFile",
                                  [](const std::string& f, const std::string& c) {
                                      rtl::TTextFile file(f);
                                      file.Rewrite();
                                      for (std::size_t i = 0; i < c.size(); i += 100) file.WriteLn(c.substr(i, 100));
                                      file.Close();
                                  },
                                  "I/O error 27: cannot write "},
                      TWriterCase{"FileStream",
                                  [](const std::string& f, const std::string& c) {
                                      rtl::TFileStream file(f, rtl::fmCreate);
                                      for (std::size_t i = 0; i < c.size(); i += 100)
                                          file.WriteBuffer(c.data() + i, static_cast<long long>(
                                                                             std::min<std::size_t>(100, c.size() - i)));
                                      file.Commit();
                                  },
                                  "I/O error 27: cannot write "},
                      TWriterCase{"StringList",
                                  [](const std::string& f, const std::string& c) {
                                      rtl::TStringList lines;
                                      lines.Add(c);
                                      lines.SaveToFile(f);
                                  },
                                  "I/O error 27: cannot write "},
                      TWriterCase{"IniFile",
                                  [](const std::string& f, const std::string& c) {
                                      rtl::TIniFile ini(f);
                                      ini.WriteString("S", "new", c);
                                  },
                                  "Unable to write to "}),
    [](const ::testing::TestParamInfo<TWriterCase>& info) { return std::string(info.param.Name); });

// The temporary name carries the id of the process that writes: a child forked after its
// parent wrote names its own temporary files, so the two never take each other's.
TEST(SafeFile, ATemporaryNameCarriesTheIdOfTheProcessWriting)
{
    TempDir dir;
    const std::string name = dir.File("site.ini");
    auto pidIn = [](const std::string& temp) {
        const std::size_t dot = temp.find(".ini.");
        return temp.substr(dot + 5, temp.find('-', dot) - dot - 5);
    };
    rtl::TSafeFileWriter parent(name);
    EXPECT_EQ(pidIn(parent.TempName()), std::to_string(::getpid()));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rtl::TSafeFileWriter writer(name);
        ::_exit(pidIn(writer.TempName()) == std::to_string(::getpid()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A process killed in the middle of a write leaves the old file whole.
TEST(SafeFile, AProcessKilledMidWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    const std::string name = dir.File("kept.txt");
    WriteFileBytes(name, "old, complete\r\n");
    const auto outcome = RunInChildUnderFileSizeLimit(500, TOverLimit::Killed, [&] {
        rtl::TTextFile file(name);
        file.Rewrite();
        file.Write(std::string(2000, 'y'));
        file.Close();
    });
    EXPECT_EQ(outcome.Signal, SIGKILL);
    EXPECT_EQ(ReadFileBytes(name), "old, complete\r\n");
}

// A file the user made read-only (mode 444) is not replaced by a rename: every writer refuses
// it with "Permission denied" naming the file, as writing in place would, superuser or not.
TEST(SafeFile, AWriteProtectedFileIsRefusedNamingItAndStaysAsItWas)
{
    TempDir dir;
    const std::string name = dir.File("protected.ini");
    WriteFileBytes(name, "kept\r\n");
    ::chmod(name.c_str(), 0444);
    const std::vector<std::function<void()>> writers = {
        [&] { rtl::SaveFileSafely(name, "new"); },
        [&] {
            rtl::TTextFile file(name);
            file.Rewrite();
        },
        [&] { rtl::TFileStream stream(name, rtl::fmCreate); },
        [&] {
            rtl::TMemIniFile ini(name);
            ini.WriteString("a", "b", "c");
            ini.UpdateFile();
        },
    };
    for (std::size_t i = 0; i < writers.size(); ++i) {
        try {
            writers[i]();
            ADD_FAILURE() << "writer " << i << " replaced a protected file";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find("Permission denied"), std::string::npos) << i << ": " << e.Message();
            EXPECT_NE(e.Message().find(name), std::string::npos) << i << ": " << e.Message();
        }
        EXPECT_EQ(ReadFileBytes(name), "kept\r\n") << i;
        EXPECT_TRUE(HiddenEntries(dir.Path()).empty()) << i;
    }
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    // Write permission for the owner alone is permission: the file is replaced.
    ::chmod(name.c_str(), 0644);
    rtl::SaveFileSafely(name, "new");
    EXPECT_EQ(ReadFileBytes(name), "new");
}

TEST(SafeFile, TemporaryNamesOfThisProgramAreRecognisedAndNoOthers)
{
    struct TNameCase {
        const char* Name;
        long long Pid;  // -1: not one of ours
    };
    const TNameCase cases[] = {
        {".10km0001.soi.4242-17-0a1b2c.tmp", 4242},
        {".a.b.c.csv.7-0-ffffff.tmp", 7},
        {"10km0001.soi.4242-17-0a1b2c.tmp", -1},  // not hidden
        {".notes.tmp", -1},
        {".x.4242-17-0a1b2.tmp", -1},   // five hex digits
        {".x.4242-17-0a1b2g.tmp", -1},  // no hex digit
        {".x.42a2-17-0a1b2c.tmp", -1},  // no process id
        {".x.4242--0a1b2c.tmp", -1},    // no counter
        {"..4242-17-0a1b2c.tmp", -1},   // no target name
        {".x.4242-17-0a1b2c.tmp.bak", -1},
    };
    for (const TNameCase& c : cases) {
        long long pid = -1;
        const bool ours = rtl::IsSafeWriterTempName(c.Name, pid);
        EXPECT_EQ(ours, c.Pid >= 0) << c.Name;
        if (ours) {
            EXPECT_EQ(pid, c.Pid) << c.Name;
        }
    }
}

// A writer killed before its commit leaves its hidden temporary file; the next write into the
// same folder removes it, and leaves the temporary files of live writers and every other file.
TEST(SafeFile, TheNextWriteIntoAFolderRemovesTemporaryFilesOfKilledWriters)
{
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rtl::TSafeFileWriter writer(dir.File("kept.soi"));
        writer.Write("half a file");
        ::_exit(0);  // no destructor runs: as if killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const auto left = HiddenEntries(dir.Path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].find("." + std::to_string(child) + "-"), std::string::npos) << left[0];

    const std::string live = ".other.soi." + std::to_string(::getppid()) + "-3-abcdef.tmp";
    WriteFileBytes(dir.Path() / live, "a live writer's");
    WriteFileBytes(dir.Path() / ".notes.tmp", "the user's");
    WriteFileBytes(dir.Path() / "kept.soi", "old");

    rtl::SaveFileSafely(dir.File("another.soi"), "new");
    auto hidden = HiddenEntries(dir.Path());
    std::sort(hidden.begin(), hidden.end());
    EXPECT_EQ(hidden, (std::vector<std::string>{".notes.tmp", live}));
    EXPECT_EQ(ReadFileBytes(dir.File("kept.soi")), "old");
    EXPECT_EQ(ReadFileBytes(dir.File("another.soi")), "new");
}

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file another program makes in a folder between two whole-file writes of this one is
// seen by the next write as it is: found under any case, its mode kept, a link followed,
// a write-protected file refused. The folder's index that spares a new file the test of
// its exact name must not hide it.
TEST(SafeFile, AFileAnotherProgramMakesBetweenTwoWritesIsSeenByTheNext)
{
    struct TMadeCase {
        const char* Made;  // what the other program makes
        mode_t Mode;
        const char* Written;  // the name this program then writes
        bool Link;            // Made is a link to "aim.txt"
        bool Refused;
    };
    const TMadeCase cases[] = {
        {"Other.CSV", 0640, "other.csv", false, false},
        {"same.csv", 0600, "same.csv", false, false},
        {"Link.csv", 0644, "LINK.CSV", true, false},
        {"Locked.csv", 0444, "LOCKED.CSV", false, true},
    };
    for (const TMadeCase& c : cases) {
        SCOPED_TRACE(c.Made);
        TempDir dir;
        rtl::SaveFileSafely(dir.File("first.soi"), "1");
        rtl::SaveFileSafely(dir.File("second.soi"), "2");
        EXPECT_EQ(rtl::MapPath(dir.File("SECOND.SOI")), dir.File("second.soi"));

        const fs::path made = dir.Path() / c.Made;
        const fs::path aim = dir.Path() / "aim.txt";
        WriteFileBytes(c.Link ? aim : made, "theirs");
        ::chmod((c.Link ? aim : made).c_str(), c.Mode);
        if (c.Link) fs::create_symlink("aim.txt", made);
        if (c.Refused) {
            EXPECT_THROW(rtl::SaveFileSafely(dir.File(c.Written), "ours"), rtl::EInOutError);
            EXPECT_EQ(ReadFileBytes(made), "theirs");
        } else {
            rtl::SaveFileSafely(dir.File(c.Written), "ours");
            EXPECT_EQ(ReadFileBytes(made), "ours");
            EXPECT_EQ(fs::is_symlink(made), c.Link);
            struct stat st;
            ASSERT_EQ(::stat(made.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.Mode);
        }
        std::vector<std::string> expected{"first.soi", "second.soi", c.Made};
        if (c.Link) expected.push_back("aim.txt");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FolderNames(dir.Path()), expected);
    }
}

// A whole-file write that fails on the way removes its temporary file and notes nothing:
// its name is not taken for a file, and a file another program makes afterwards is found.
TEST(SafeFile, AFailedWriteLeavesTheCaseFreeLookupOfItsFolderRight)
{
    TempDir dir;
    const auto outcome = RunInChildUnderFileSizeLimit(1000, TOverLimit::WriteFails, [&] {
        rtl::SaveFileSafely(dir.File("first.soi"), "1");
        try {
            rtl::SaveFileSafely(dir.File("big.soi"), std::string(3000, 'x'));
            throw rtl::Exception("the write past the limit succeeded");
        } catch (const rtl::EInOutError&) {
        }
        const auto expectMapped = [](const std::string& asked, const std::string& found) {
            if (rtl::MapPath(asked) != found) throw rtl::Exception(asked + " maps to " + rtl::MapPath(asked));
        };
        expectMapped(dir.File("BIG.SOI"), dir.File("BIG.SOI"));
        const int fd = ::open(dir.File("Theirs.CSV").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::close(fd) != 0) throw rtl::Exception("cannot make Theirs.CSV");
        expectMapped(dir.File("theirs.csv"), dir.File("Theirs.CSV"));
        rtl::SaveFileSafely(dir.File("THEIRS.csv"), "ours");
        rtl::SaveFileSafely(dir.File("last.soi"), "3");
        expectMapped(dir.File("LAST.SOI"), dir.File("last.soi"));
    });
    ASSERT_TRUE(outcome.Exited);
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Message;
    EXPECT_EQ(FolderNames(dir.Path()), (std::vector<std::string>{"Theirs.CSV", "first.soi", "last.soi"}));
    EXPECT_EQ(ReadFileBytes(dir.File("Theirs.CSV")), "ours");
}

// Writers on several threads share one folder: each file lands once under its own name,
// every one is found under any case afterwards, and so is a file another program made
// while they wrote.
TEST(SafeFile, WritersOnSeveralThreadsInOneFolderEachFindTheirFiles)
{
    TempDir dir;
    constexpr int Threads = 4;
    constexpr int FilesEach = 150;
    rtl::SaveFileSafely(dir.File("start.soi"), "0");
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        writers.emplace_back([&dir, t] {
            for (int i = 0; i < FilesEach; ++i) {
                const std::string name = "t" + std::to_string(t) + "-" + std::to_string(i) + ".soi";
                rtl::SaveFileSafely(dir.File(name), name);
            }
        });
    }
    WriteFileBytes(dir.Path() / "Theirs.CSV", "theirs");
    for (std::thread& writer : writers) writer.join();

    EXPECT_EQ(rtl::MapPath(dir.File("THEIRS.csv")), dir.File("Theirs.CSV"));
    for (int t = 0; t < Threads; ++t) {
        for (int i = 0; i < FilesEach; ++i) {
            const std::string name = "t" + std::to_string(t) + "-" + std::to_string(i) + ".soi";
            std::string upper = name;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            ASSERT_EQ(rtl::MapPath(dir.File(upper)), dir.File(name));
            ASSERT_EQ(ReadFileBytes(dir.File(name)), name);
        }
    }
    EXPECT_EQ(FolderNames(dir.Path()).size(), static_cast<std::size_t>(Threads * FilesEach + 2));
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());
}

}  // namespace
