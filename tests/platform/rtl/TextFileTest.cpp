#include "platform/rtl/TextFile.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StrUtils.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/FileSizeLimitChild.h"
#include "tests/support/TempDir.h"

namespace {

using namespace rtl;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

// The lines a read-then-test loop sees: read a line, keep it, stop at Eof.
std::vector<std::string> ReadThenTest(const std::string& fileName)
{
    TTextFile f;
    AssignFile(f, fileName);
    Reset(f);
    std::vector<std::string> lines;
    do {
        lines.push_back(ReadLn(f));
    } while (!Eof(f));
    CloseFile(f);
    return lines;
}

// The lines a test-then-read loop sees: while not Eof, read a line.
std::vector<std::string> TestThenRead(const std::string& fileName)
{
    TTextFile f(fileName);
    f.Reset();
    std::vector<std::string> lines;
    while (!f.Eof()) lines.push_back(f.ReadLn());
    f.Close();
    return lines;
}

TEST(TextFile, HungarianTextLandsAsWindows1250BytesAndReadsBackUnchanged)
{
    TempDir dir;
    const std::string name = dir.File("crops.txt");
    TTextFile f(name);
    f.Rewrite();
    f.WriteLn("Őszi búza");
    f.Write("°C");
    f.WriteLn();
    f.Close();

    EXPECT_EQ(ReadFileBytes(name), "\xD5szi b\xFAza\r\n\xB0"
                                   "C\r\n");
    EXPECT_EQ(TestThenRead(name), (std::vector<std::string>{"Őszi búza", "°C"}));
}

TEST(TextFile, ReadsATableSavedByAWindowsProgram)
{
    const std::string name = (testsupport::TestDataDir() / "rtl" / "harvest-1250.csv").string();
    EXPECT_EQ(ReadThenTest(name), (std::vector<std::string>{"cell;crop;yield", "0001;őszi búza;5,2",
                                                            "0002;napraforgó;2,9", "0003;Árpa °C;4,1"}));
}

TEST(TextFile, FilesWithAndWithoutFinalLineBreakReadTheSameLines)
{
    TempDir dir;
    const std::vector<std::string> expected = {"id;soil", "1;loam", "", "2;sand"};
    const char* variants[] = {
        "id;soil\r\n1;loam\r\n\r\n2;sand\r\n",
        "id;soil\r\n1;loam\r\n\r\n2;sand",
        "id;soil\n1;loam\n\n2;sand\n",
        "id;soil\n1;loam\r\n\n2;sand",
    };
    int n = 0;
    for (const char* bytes : variants) {
        const std::string name = dir.File("t" + std::to_string(n++) + ".csv");
        WriteFileBytes(name, bytes);
        EXPECT_EQ(ReadThenTest(name), expected) << bytes;
        EXPECT_EQ(TestThenRead(name), expected) << bytes;
    }
}

// Only LF (with an optional CR before it) ends a line. A CR on its own is
// text and stays in the line rather than cutting off what follows it.
TEST(TextFile, LoneCarriageReturnStaysInTheLineWithoutLosingText)
{
    TempDir dir;
    const std::string name = dir.File("cr.txt");
    WriteFileBytes(name, "a\rb;c\r\nnext\n");
    EXPECT_EQ(TestThenRead(name), (std::vector<std::string>{"a\rb;c", "next"}));
}

TEST(TextFile, EofTurnsTrueRightAfterTheLastLine)
{
    TempDir dir;
    const std::string name = dir.File("a.txt");
    WriteFileBytes(name, "one\r\ntwo\r\n");
    TTextFile f(name);
    f.Reset();
    EXPECT_FALSE(f.Eof());
    EXPECT_EQ(f.ReadLn(), "one");
    EXPECT_FALSE(f.Eof());
    EXPECT_EQ(f.ReadLn(), "two");
    EXPECT_TRUE(f.Eof());
    // Reading past the end gives empty lines, without an error.
    EXPECT_EQ(f.ReadLn(), "");
    EXPECT_EQ(f.ReadLn(), "");
    EXPECT_TRUE(f.Eof());
    std::string line = "stale";
    EXPECT_FALSE(f.ReadLn(line));
    EXPECT_EQ(line, "");
}

TEST(TextFile, EmptyFileIsAtEofAtOnce)
{
    TempDir dir;
    const std::string name = dir.File("empty.txt");
    WriteFileBytes(name, "");
    EXPECT_TRUE(TestThenRead(name).empty());
}

TEST(TextFile, LinesLongerThanTheBufferAndBreaksAcrossBlocksReadWhole)
{
    TempDir dir;
    const std::string name = dir.File("long.txt");
    // The CR of the first CR LF is the last byte of the first read block.
    const std::string first(256 * 1024 - 1, 'x');
    const std::string second(600 * 1024, 'y');
    WriteFileBytes(name, first + "\r\n" + second + "\r\nend");
    EXPECT_EQ(TestThenRead(name), (std::vector<std::string>{first, second, "end"}));
}

// A read limit ends the file where its text ends: the bytes after it (an
// end-of-file mark) are neither read nor seen by Eof, also across read blocks
// and when set after a read; Reset lifts it.
TEST(TextFile, AReadLimitEndsTheFileThere)
{
    TempDir dir;
    const std::string name = dir.File("marked.txt");
    const std::string big(300 * 1024, 'x');
    WriteFileBytes(name, "one\r\n" + big + "\r\n\x1A\x1A");
    TTextFile f(name);
    f.Reset();
    f.SetReadLimit(5 + big.size() + 2);
    EXPECT_EQ(f.ReadLn(), "one");
    EXPECT_EQ(f.ReadLn(), big);
    EXPECT_TRUE(f.Eof());
    f.Reset();
    EXPECT_EQ(f.ReadLn(), "one");
    f.SetReadLimit(4);
    EXPECT_TRUE(f.Eof());
    f.Reset();
    f.ReadLn();
    f.ReadLn();
    EXPECT_EQ(f.ReadLn(), "\x1A\x1A");
}
TEST(TextFile, AppendAddsToTheEndOfAnExistingFile)
{
    TempDir dir;
    const std::string name = dir.File("log.txt");
    WriteFileBytes(name, "first\r\n");
    TTextFile f(name);
    f.Append();
    f.WriteLn("második");
    f.Close();
    EXPECT_EQ(ReadFileBytes(name), "first\r\nm\xE1sodik\r\n");
}

TEST(TextFile, RewriteEmptiesAnExistingFile)
{
    TempDir dir;
    const std::string name = dir.File("out.txt");
    WriteFileBytes(name, "old content that is longer\r\n");
    TTextFile f(name);
    f.Rewrite();
    f.WriteLn("new");
    f.Close();
    EXPECT_EQ(ReadFileBytes(name), "new\r\n");
}

// A file closed aside replaces the old one only when its writer commits; a
// writer dropped without a commit leaves the old file and no other behind.
TEST(TextFile, AFileClosedAsideReplacesTheOldOneOnlyWhenCommitted)
{
    for (const bool commit : {true, false}) {
        TempDir dir;
        const std::string name = dir.File("out.txt");
        WriteFileBytes(name, "old\r\n");
        {
            TTextFile f(name);
            f.Rewrite();
            f.WriteLn("new");
            TSafeFileWriter aside = f.CloseAside();
            EXPECT_FALSE(aside.IsOpen());
            EXPECT_EQ(ReadFileBytes(name), "old\r\n");
            if (commit) aside.Commit();
        }
        EXPECT_EQ(ReadFileBytes(name), commit ? "new\r\n" : "old\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    }
    // Only a rewritten file has a new file to set aside.
    TempDir dir;
    WriteFileBytes(dir.File("in.txt"), "x\r\n");
    TTextFile f(dir.File("in.txt"));
    f.Reset();
    EXPECT_THROW(f.CloseAside(), EInOutError);
    EXPECT_FALSE(f.IsOpen());
}

TEST(TextFile, LargeOutputIsWrittenCompletely)
{
    TempDir dir;
    const std::string name = dir.File("big.txt");
    {
        TTextFile f(name);
        f.Rewrite();
        for (int i = 0; i < 100000; ++i) f.WriteLn("line " + std::to_string(i) + " ő");
        // No Close: the destructor flushes and closes.
    }
    const std::vector<std::string> lines = TestThenRead(name);
    ASSERT_EQ(lines.size(), 100000u);
    EXPECT_EQ(lines[99999], "line 99999 ő");
}

// The threads of this process.
std::size_t ThreadCount()
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator()));
}

// A batch of files, each filling several write buffers, written one after the
// other and several side by side: the writing behind runs on a small fixed set
// of threads, not on a thread per file, and every file is whole.
TEST(TextFile, ABatchOfLargeFilesIsWrittenByAFixedSetOfThreads)
{
    TempDir dir;
    const std::string line(100, 'x');
    const std::size_t before = ThreadCount();
    std::size_t most = before;
    const auto write = [&](TTextFile& f, int k) {
        f.Assign(dir.File(std::to_string(k) + ".txt"));
        f.Rewrite();
        for (int i = 0; i < 8000; ++i) f.WriteLn(line);
        most = std::max(most, ThreadCount());
    };
    for (int k = 0; k < 30; ++k) {
        TTextFile f;
        write(f, k);
        f.Close();
    }
    std::vector<TTextFile> sideBySide(6);
    for (int k = 0; k < 6; ++k) write(sideBySide[static_cast<std::size_t>(k)], 30 + k);
    for (TTextFile& f : sideBySide) f.Close();
    EXPECT_LE(most, before + 4);
    EXPECT_LE(ThreadCount(), before + 4);
    for (int k = 0; k < 36; ++k)
        ASSERT_EQ(ReadFileBytes(dir.File(std::to_string(k) + ".txt")).size(), 8000u * (line.size() + 2)) << k;
}

// A file read whole gives its bytes as they are on disk, and its lines after
// them as a file read block by block does; one over the limit, or with a line
// read already, is not read whole.
TEST(TextFile, AFileReadWholeReadsTheSameLines)
{
    TempDir dir;
    const std::string name = dir.File("whole.txt");
    const std::string big(300 * 1024, 'x');
    const std::string bytes = "\xF5 one\r\n" + big + "\r\nlast";
    WriteFileBytes(name, bytes);
    TTextFile f(name);
    f.Reset();
    EXPECT_EQ(f.ReadWhole(bytes.size() - 1), "");
    EXPECT_EQ(f.ReadWhole(bytes.size()), bytes);
    EXPECT_EQ(f.HeldText(), bytes);
    EXPECT_EQ(f.ReadLn(), "\u0151 one");
    EXPECT_EQ(f.ReadLn(), big);
    EXPECT_EQ(f.ReadLn(), "last");
    EXPECT_TRUE(f.Eof());
    f.Reset();
    EXPECT_EQ(f.HeldText(), "");
    f.ReadLn();
    EXPECT_EQ(f.ReadWhole(bytes.size()), "");
    EXPECT_EQ(f.ReadLn(), big);
    f.Close();
    EXPECT_EQ(TestThenRead(name), (std::vector<std::string>{"\u0151 one", big, "last"}));
}

// Every line of `f` read as a tool reads it: in place where ReadAsciiLn hands
// it out, else by ReadLn; beside each, whether it was read in place.
struct TLinesRead {
    std::vector<std::string> Lines;
    std::vector<bool> InPlace;
};

TLinesRead ReadAsciiLinesInPlace(TTextFile& f)
{
    TLinesRead read;
    while (!f.Eof()) {
        std::string_view view;
        read.InPlace.push_back(f.ReadAsciiLn(view));
        read.Lines.push_back(read.InPlace.back() ? std::string(view) : f.ReadLn());
    }
    return read;
}

// A line of ASCII alone that lies whole in the bytes read is handed out in
// place, as ReadLn reads it (a lone CR kept, the CR of a CR LF not); any other
// line is left to ReadLn: one beyond ASCII, a last line without its break,
// one that runs into the next read block. Every line reads as ReadLn reads it.
TEST(TextFile, AsciiLinesAreReadInPlaceAndOthersLeftToReadLn)
{
    TempDir dir;
    const std::string name = dir.File("mixed.txt");
    const std::string head = "plain\r\n\xF5 one\r\nlone\rCR\n\r\n";
    const std::string filler(256 * 1024 - head.size() - 5, 'y');
    WriteFileBytes(name, head + filler + "\r\n" + "zzzzzz\r\nlast");
    TTextFile f(name);
    f.Reset();
    const auto [lines, inPlace] = ReadAsciiLinesInPlace(f);
    f.Close();
    EXPECT_EQ(lines, TestThenRead(name));
    EXPECT_EQ(lines, (std::vector<std::string>{"plain", "\u0151 one", "lone\rCR", "", filler, "zzzzzz", "last"}));
    ASSERT_EQ(inPlace.size(), 7u);
    EXPECT_EQ(std::vector<bool>(inPlace.begin(), inPlace.begin() + 4), (std::vector<bool>{true, false, true, true}));
    EXPECT_FALSE(inPlace[6]);
}

// The ASCII bytes found in one read block say nothing of the next: a line
// beyond ASCII in a later block, after blocks of ASCII lines alone, is left to
// ReadLn. The file is longer than any read buffer a file may get (8 MB), so
// that it is read in blocks.
TEST(TextFile, ALineBeyondAsciiAfterBlocksOfAsciiIsLeftToReadLn)
{
    TempDir dir;
    const std::string name = dir.File("blocks.txt");
    const std::string row = std::string(998, 'a') + "\r\n";
    std::string bytes;
    while (bytes.size() < 8 * 1024 * 1024 + 4096) bytes += row;
    bytes += "\xF5 x\r\nend\r\n";
    WriteFileBytes(name, bytes);
    TTextFile f(name);
    f.Reset();
    const auto [lines, inPlace] = ReadAsciiLinesInPlace(f);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{std::string(998, 'a'), "\u0151 x", "end"}));
    EXPECT_EQ(std::vector<bool>(inPlace.end() - 3, inPlace.end()), (std::vector<bool>{true, false, true}));
}

TEST(TextFile, NamesGoThroughThePathMapping)
{
    TempDir dir;
    testsupport::CurrentDirScope cwd(dir.Path());
    WriteFileBytes(dir.Path() / "Input" / "Soil.CSV", "a\r\n");
    TTextFile f("input\\soil.csv");
    f.Reset();
    EXPECT_EQ(f.ReadLn(), "a");
}

// Expects `action` to raise EInOutError with `code` and a message containing `part`.
template <typename Action>
void ExpectInOutError(Action action, int code, const std::string& part)
{
    try {
        action();
        FAIL() << "no EInOutError";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, code) << e.Message();
        EXPECT_NE(e.Message().find(part), std::string::npos) << e.Message();
    }
}

TEST(TextFile, FailuresRaiseInOutErrorNamingFileAndReason)
{
    TempDir dir;
    const std::string missing = dir.File("missing.txt");
    TTextFile f(missing);
    ExpectInOutError([&] { f.Reset(); }, ENOENT, "missing.txt");
    ExpectInOutError([&] { f.Reset(); }, ENOENT, "\"" + missing + "\" not found");
    ExpectInOutError([&] { f.Append(); }, ENOENT, "missing.txt");

    TTextFile noFolder(dir.File("no/such/folder/out.txt"));
    ExpectInOutError([&] { noFolder.Rewrite(); }, ENOENT, "out.txt");

    ExpectInOutError([&] { f.ReadLn(); }, 103, "File not open");

    const std::string name = dir.File("x.txt");
    TTextFile out(name);
    out.Rewrite();
    ExpectInOutError([&] { out.ReadLn(); }, 104, "File not open for input");
    ExpectInOutError([&] { out.Eof(); }, 104, "x.txt");
    out.Close();
    out.Close();  // closing twice is harmless
    TTextFile in(name);
    in.Reset();
    ExpectInOutError([&] { in.WriteLn("x"); }, 105, "File not open for output");
}

// A bound on the line length takes every line up to the bound, however its break falls
// across the read blocks, and refuses the first longer one by its number.
TEST(TextFile, LinesOverTheBoundAreRefusedByNumberAndTheRestReadWhole)
{
    // Longer than a read block, so that lines and their breaks fall across blocks.
    const std::size_t bound = 300 * 1024;
    const std::string atBound(bound, 'x');
    const std::size_t block = 256 * 1024;
    struct {
        const char* Name;
        std::string Bytes;
        int RefusedLine;  // 0: every line is read
    } cases[] = {
        {"lines of the bound with CR LF, LF and no break", atBound + "\r\n" + atBound + "\n" + atBound, 0},
        // The second line's CR is the last byte of the second block, its LF the next block's first.
        {"the CR of a line at the bound ends a read block",
         std::string(2 * block - 2 - bound, 'p') + "\n" + atBound + "\r\nend", 0},
        {"one byte over the bound on the second line", "a\r\n" + atBound + "y\r\nb", 2},
        {"one byte over on a last line without break", "a\n" + atBound + "y", 2},
        {"a lone CR counts as text", "a\n" + atBound + "\r\r\n", 2},
    };
    TempDir dir;
    const std::string name = dir.File("bounded.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFileBytes(name, c.Bytes);
        TTextFile f(name);
        f.Reset();
        f.SetMaxLineLength(bound);
        std::string line;
        std::string read;
        try {
            while (f.ReadLn(line)) read += line + "\n";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, EFBIG);
            EXPECT_EQ(e.Message(), "I/O error 27: \"" + name + "\", line " + std::to_string(c.RefusedLine) +
                                       " is longer than " + std::to_string(bound) + " bytes");
            continue;
        }
        EXPECT_EQ(c.RefusedLine, 0) << "no line was refused";
        std::string expected = c.Bytes;
        ReplaceAllInPlace(expected, "\r\n", "\n");
        if (expected.back() != '\n') expected += '\n';
        EXPECT_EQ(read, expected);
    }
}

// Big outputs are written by a second thread while the next lines are
// formatted; a write that fails there must still be raised, once, naming the
// file, and the old file must stay as it was whether the failure comes with a
// full buffer in the middle or with the last bytes at Close.
TEST(TextFile, AFailedWriteOfABigOutputIsRaisedOnceAndKeepsTheOldFile)
{
    constexpr int Lines = 100000;
    const std::string line = "0123456789;0123456789 ő";
    const long long total = static_cast<long long>(Lines) * static_cast<long long>(line.size() + 1);
    for (const long long limit : {100'000LL, 1'000'000LL, total - 10}) {
        SCOPED_TRACE(limit);
        TempDir dir;
        const std::string name = dir.File("table.csv");
        WriteFileBytes(name, "old\r\n");
        const auto outcome = testsupport::RunInChildUnderFileSizeLimit(limit, testsupport::TOverLimit::WriteFails, [&] {
            TTextFile f(name);
            f.Rewrite();
            try {
                for (int i = 0; i < Lines; ++i) f.WriteLn(line);
                f.Close();
            } catch (const EInOutError&) {
                try {
                    f.Close();
                } catch (...) {
                    throw std::runtime_error("the failure was raised twice");
                }
                throw;
            }
        });
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_NE(outcome.Message.find("table.csv"), std::string::npos) << outcome.Message;
        EXPECT_NE(outcome.Message.find("File too large"), std::string::npos) << outcome.Message;
        EXPECT_EQ(ReadFileBytes(name), "old\r\n");
        EXPECT_TRUE(testsupport::HiddenEntries(dir.Path()).empty());
    }
}

TEST(TextFile, AFailedAppendOfABigOutputIsRaised)
{
    TempDir dir;
    const std::string name = dir.File("log.txt");
    WriteFileBytes(name, "first\r\n");
    const auto outcome = testsupport::RunInChildUnderFileSizeLimit(600'000, testsupport::TOverLimit::WriteFails, [&] {
        TTextFile f(name);
        f.Append();
        for (int i = 0; i < 100000; ++i) f.WriteLn("appended line " + std::to_string(i));
        f.Close();
    });
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Message.find("log.txt"), std::string::npos) << outcome.Message;
    EXPECT_EQ(ReadFileBytes(name).rfind("first\r\nappended line 0\r\n", 0), 0u);
}

TEST(TextFile, FolderIsNoTextFile)
{
    TempDir dir;
    TTextFile f(dir.Path().string());
    ExpectInOutError([&] { f.Reset(); }, EISDIR, "\"" + dir.Path().string() + "\" is a folder, not a file");
}

TEST(TextFile, UnreadableFileRaisesInOutError)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string name = dir.File("locked.txt");
    WriteFileBytes(name, "x");
    ::chmod(name.c_str(), 0);
    TTextFile f(name);
    ExpectInOutError([&] { f.Reset(); }, EACCES, "\"" + name + "\" cannot be read: Permission denied");
}

// Every reader opens only a regular file: a pipe without a writer would block the open for
// ever, /dev/zero would be read until memory runs out, and a folder is no missing file. Each
// is refused at once with an error saying what the path is.
TEST(TextFile, ReadersRefuseAPipeADeviceAndAFolderSayingWhatTheyAre)
{
    TempDir dir;
    const std::string fifo = dir.File("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string folder = dir.File("folder.txt");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::vector<std::function<void(const std::string&)>> readers = {
        [](const std::string& f) {
            TTextFile file(f);
            file.Reset();
            file.ReadLn();
        },
        [](const std::string& f) { TStringList().LoadFromFile(f); },
        [](const std::string& f) { TMemoryStream().LoadFromFile(f); },
        [](const std::string& f) { TFileStream(f, fmOpenRead); },
        [](const std::string& f) { TMemIniFile ini(f); },
    };
    const std::pair<std::string, std::string> paths[] = {
        {fifo, "a named pipe (FIFO), not a file"},
        {"/dev/zero", "a character device, not a file"},
        {folder, "a folder, not a file"},
    };
    for (std::size_t i = 0; i < readers.size(); ++i) {
        for (const auto& [path, says] : paths) {
            const auto outcome = testsupport::RunInChildWithin(5, [&] {
                readers[i](path);
                return std::string("read");
            });
            EXPECT_EQ(outcome.Signal, 0) << i << " " << path;
            EXPECT_TRUE(outcome.Raised) << i << " " << path << ": " << outcome.Message;
            EXPECT_NE(outcome.Message.find("\"" + path + "\""), std::string::npos) << i << ": " << outcome.Message;
            EXPECT_NE(outcome.Message.find(says), std::string::npos) << i << ": " << outcome.Message;
        }
    }
    // A missing file is still "not found".
    try {
        TTextFile file(dir.File("missing.txt"));
        file.Reset();
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_NE(e.Message().find("not found"), std::string::npos) << e.Message();
    }
}

}  // namespace
