// Tests of the record of files the program completes: what a record notes, once each, and what it does not.
#include "platform/rtl/WrittenFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/TextFile.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::TempDir;

void WriteText(const std::string& name, const std::string& line, bool append = false)
{
    rtl::TTextFile file(name);
    if (append) {
        file.Append();
    } else {
        file.Rewrite();
    }
    file.WriteLn(line);
    file.Close();
}

// Rewritten, appended and safely saved files are noted once each, the first one
// by its name; a file read, a write abandoned by an error and a file written
// after the record are not.
TEST(WrittenFilesRecord, NotesEachCompletedFileOnceInOrder)
{
    TempDir dir;
    const std::string a = dir.File("a.txt"), b = dir.File("b.txt"), c = dir.File("c.txt");
    WriteText(b, "before the record");
    rtl::TWrittenFilesSummary written;
    {
        rtl::TWrittenFilesRecord record;
        WriteText(a, "1");
        WriteText(b, "2", true);
        WriteText(a, "3");
        rtl::SaveFileSafely(c, "4");
        rtl::TTextFile read(b);
        read.Reset();
        read.ReadLn();
        read.Close();
        EXPECT_THROW(
            {
                rtl::TTextFile failing(dir.File("gone.txt"));
                failing.Rewrite();
                failing.WriteLn("never complete");
                throw rtl::Exception("stop");
            },
            rtl::Exception);
        written = record.Summary();
    }
    EXPECT_EQ(written.Count, 3u);
    EXPECT_EQ(written.First, a);
    EXPECT_EQ(written.Folder, dir.Path().string() + "/");
    rtl::TWrittenFilesRecord later;
    EXPECT_EQ(later.Summary().Count, 0u);
}

// The innermost record takes the files; the outer one gets those of its own time again.
TEST(WrittenFilesRecord, TheInnermostRecordTakesTheFiles)
{
    TempDir dir;
    rtl::TWrittenFilesRecord outer;
    {
        rtl::TWrittenFilesRecord inner;
        WriteText(dir.File("inner.txt"), "x");
        EXPECT_EQ(inner.Summary().First, dir.File("inner.txt"));
    }
    WriteText(dir.File("outer.txt"), "y");
    EXPECT_EQ(outer.Summary().Count, 1u);
    EXPECT_EQ(outer.Summary().First, dir.File("outer.txt"));
}

// Files in several folders are named by the deepest folder that holds them all; a
// table appended to once per cell, thousands of times, is one file.
TEST(WrittenFilesRecord, CountsThousandsOfFilesAndTheirCommonFolder)
{
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "out" / "a");
    std::filesystem::create_directories(dir.Path() / "out" / "b");
    rtl::TWrittenFilesRecord record;
    for (int k = 1; k <= 3000; ++k) {
        rtl::SaveFileSafely(dir.File("out/a/" + std::to_string(k) + ".txt"), "x");
        WriteText(dir.File("out/b/table.txt"), std::to_string(k), k > 1);
    }
    const rtl::TWrittenFilesSummary written = record.Summary();
    EXPECT_EQ(written.Count, 3001u);
    EXPECT_EQ(written.First, dir.File("out/a/1.txt"));
    EXPECT_EQ(written.Folder, dir.File("out") + "/");
}

}  // namespace
