// Tests of the record of files the program completes: what a record notes, once each, and what it does not.
#include "platform/rtl/WrittenFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Rewritten, appended and safely saved files are noted once each, in the order
// they were first completed; a file read, a write abandoned by an error and a
// file written after the record are not.
TEST(WrittenFilesRecord, NotesEachCompletedFileOnceInOrder)
{
    TempDir dir;
    const std::string a = dir.File("a.txt"), b = dir.File("b.txt"), c = dir.File("c.txt");
    WriteText(b, "before the record");
    std::vector<std::string> files;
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
        files = record.Files();
    }
    EXPECT_EQ(files, (std::vector<std::string>{a, b, c}));
    rtl::TWrittenFilesRecord later;
    EXPECT_TRUE(later.Files().empty());
}

// The innermost record takes the files; the outer one gets those of its own time again.
TEST(WrittenFilesRecord, TheInnermostRecordTakesTheFiles)
{
    TempDir dir;
    rtl::TWrittenFilesRecord outer;
    {
        rtl::TWrittenFilesRecord inner;
        WriteText(dir.File("inner.txt"), "x");
        EXPECT_EQ(inner.Files(), std::vector<std::string>{dir.File("inner.txt")});
    }
    WriteText(dir.File("outer.txt"), "y");
    EXPECT_EQ(outer.Files(), std::vector<std::string>{dir.File("outer.txt")});
}

}  // namespace
