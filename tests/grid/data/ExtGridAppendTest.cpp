// Tests of the exports that append to an earlier file: its bytes stay as they are, whatever its line ends and its encoding.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

namespace {

class AppendTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(2);
        Grid->SetRowCount(2);
        Grid->SetCells(0, 0, "r1");
        Grid->SetCells(1, 0, "x");
        Grid->SetCells(0, 1, "r2");
        Grid->SetCells(1, 1, "y");
    }
    testsupport::TempDir Dir;
};

using TExport = std::function<void(grid::TExtStringGrid&, const std::string&, bool)>;

struct TAppendingExport {
    const char* Name;
    TExport Save;
    TExport Append;
};

const TAppendingExport Exports[] = {
    {"CSV", [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.SaveToCSV(f, u); },
     [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.AppendToCSV(f, u); }},
    {"ASCII", [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.SaveToASCII(f, u); },
     [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.AppendToASCII(f, u); }},
    {"HTML", [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.SaveToHTML(f, false, u); },
     [](grid::TExtStringGrid& g, const std::string& f, bool u) { g.AppendToHTML(f, false, u); }},
};

// A file of `size` bytes that takes next to no room on the disk: `head` at its start, `tail`
// at its end and zero bytes (holes) between.
void WriteSparseFile(const std::string& file, const std::string& head, long long size, const std::string& tail)
{
    const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(::pwrite(handle, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(::pwrite(handle, tail.data(), tail.size(), size - static_cast<off_t>(tail.size())),
              static_cast<ssize_t>(tail.size()));
    ::close(handle);
}

// The last `count` bytes of a file.
std::string FileTail(const std::string& file, std::size_t count)
{
    std::string bytes(count, '\0');
    const int handle = ::open(file.c_str(), O_RDONLY);
    const off_t size = ::lseek(handle, 0, SEEK_END);
    const ssize_t got = ::pread(handle, bytes.data(), count, size - static_cast<off_t>(count));
    ::close(handle);
    bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return bytes;
}

// ASCII text as UTF-16 code units in big-endian order.
std::string Utf16BigEndian(const std::string& Ascii)
{
    std::string out;
    for (char c : Ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

// UTF-8 text as UTF-16 code units in little-endian order, without a mark.
std::string Utf16LittleEndian(const std::string& Text)
{
    return rtl::EncodeText(Text, rtl::TTextEncoding::teUnicode).substr(2);
}

// UTF-16 code units with the order of their bytes turned.
std::string Swapped(std::string Units)
{
    for (std::size_t i = 0; i + 1 < Units.size(); i += 2) std::swap(Units[i], Units[i + 1]);
    return Units;
}

// The bytes that follow an earlier file: as written into a new file, or its ASCII as UTF-16.
enum class TFollowing { AsWritten, BigEndianUnits, LittleEndianUnits };

std::string Following(const std::string& Written, TFollowing How)
{
    if (How == TFollowing::BigEndianUnits) return Utf16BigEndian(Written);
    if (How == TFollowing::LittleEndianUnits) return Utf16LittleEndian(Written);
    return Written;
}

}  // namespace

// Each appending export writes after the earlier file's bytes exactly what it writes into a new
// file (a line break first when the earlier file's last line is open), in the earlier file's
// encoding; the earlier lines keep their LF or CR ends (CSV and ASCII used to write every
// earlier line again with CR LF, and a big-endian UTF-16 file again in little-endian order).
// UTF-16 without a mark, as some programs write it, is known by its zero bytes (code-page bytes
// used to follow it); a code-page file whose last letter looks like the start of a UTF-8
// character stays code page.
TEST_F(AppendTest, TheEarlierFilesBytesStayAsTheyAreAndTheNewTextFollowsInItsEncoding)
{
    using enum TFollowing;
    const struct {
        const char* Name;
        std::string Earlier;
        bool Unicode;  // the append asks for the grid's encoding (UTF-8 with its mark)
        std::string Between;
        TFollowing How;
    } earlierFiles[] = {
        {"LF", "a;1\nb;2\n", false, "", AsWritten},
        {"CR", "a;1\rb;2\r", false, "", AsWritten},
        {"CR LF", "a;1\r\nb;2\r\n", false, "", AsWritten},
        {"mixed, the last line open", "a;1\nb;2\rc;3\r\nd;4", false, "\r\n", AsWritten},
        {"code page, the last line open after an é", "a;1\r\nb;caf\xE9", false, "\r\n", AsWritten},
        {"UTF-8 without a mark, LF", "\xC3\xA9;1\n\xC5\x91;2\n", false, "", AsWritten},
        {"UTF-8 with a mark, LF, Unicode append", "\xEF\xBB\xBF\xC3\xA9;1\n\xC5\x91;2\n", true, "", AsWritten},
        {"UTF-16 big-endian, LF", "\xFE\xFF" + Utf16BigEndian("a;1\nb;2\n"), false, "", BigEndianUnits},
        {"UTF-16 little-endian", "\xFF\xFE" + Utf16LittleEndian("Köd;1\r\n"), false, "", LittleEndianUnits},
        {"UTF-16 little-endian without a mark", Utf16LittleEndian("Ködmön;őrség\r\n"), false, "", LittleEndianUnits},
        {"UTF-16 big-endian without a mark, the last line open", Utf16BigEndian("a;1\nb;2"), false, "\r\n",
         BigEndianUnits},
    };
    const std::string fresh = Dir.File("fresh.txt"), appended = Dir.File("appended.txt");
    for (const auto& e : Exports) {
        for (const auto& f : earlierFiles) {
            SCOPED_TRACE(std::string(e.Name) + ", " + f.Name);
            e.Save(*Grid, fresh, f.Unicode);
            std::string added = testsupport::ReadFileBytes(fresh);
            if (f.Unicode) added.erase(0, 3);  // the mark of a new file
            testsupport::WriteFileBytes(appended, f.Earlier);
            e.Append(*Grid, appended, f.Unicode);
            EXPECT_EQ(testsupport::ReadFileBytes(appended), f.Earlier + Following(f.Between + added, f.How));
        }
    }
}

// An append reads of the earlier file only what decides its encoding and whether its last
// line is open, then adds to its end: a file of gigabytes takes neither its size in memory nor
// the time to write it again (it used to be read, decoded and copied whole, and past 2 GiB it
// was refused as too large to read, so a growing log could no longer be appended to). A marked
// file is known from its mark and its last bytes; an unmarked one is read through in pieces.
TEST_F(AppendTest, AnEarlierFileOfGigabytesIsAddedToInPlaceInLittleMemoryAndTime)
{
    const struct {
        const char* Name;
        std::string Head;
        long long Size;
        std::string Tail;
        std::string Between;
    } earlierFiles[] = {
        {"UTF-8 with a mark, 3 GB", "\xEF\xBB\xBF\xC5\x91;1\r\n", 3000000000LL, "last;2\r\n", ""},
        {"code page, 2.2 GB, the last line open", "a;1\r\n", 2200000000LL, "last;2", "\r\n"},
    };
    const std::string fresh = Dir.File("fresh.txt"), earlier = Dir.File("earlier.txt");
    for (const auto& e : Exports) {
        e.Save(*Grid, fresh, false);
        const std::string added = testsupport::ReadFileBytes(fresh);
        for (const auto& f : earlierFiles) {
            SCOPED_TRACE(std::string(e.Name) + ", " + f.Name);
            WriteSparseFile(earlier, f.Head, f.Size, f.Tail);
            const auto start = std::chrono::steady_clock::now();
            const testsupport::TBoundedOutcome outcome = testsupport::RunInChildWithin(120, [&] {
                testsupport::LimitAddressSpaceToMappedPlus(rlim_t{64} << 20);
                e.Append(*Grid, earlier, false);
                return std::string("appended");
            });
            EXPECT_EQ(outcome.Signal, 0);
            EXPECT_EQ(outcome.Message, "appended");
            // Reading 2.2 GB through takes a second or two; the bound leaves room for a loaded
            // machine and still catches a file written again.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
            const std::string following = f.Between + added;
            EXPECT_EQ(std::filesystem::file_size(earlier), static_cast<std::uintmax_t>(f.Size) + following.size());
            EXPECT_EQ(FileTail(earlier, f.Tail.size() + following.size()), f.Tail + following);
            std::string head(f.Head.size(), '\0');
            {
                const int handle = ::open(earlier.c_str(), O_RDONLY);
                EXPECT_EQ(::pread(handle, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
                ::close(handle);
            }
            EXPECT_EQ(head, f.Head);
            std::filesystem::remove(earlier);
        }
    }
}

namespace {

// The bytes this process has read so far (rchar of /proc/self/io).
long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

}  // namespace

// An append reads of the earlier file only what decides how its rows go to it: the first bytes
// (a mark, the zero bytes of UTF-16), the end of the last line, and, only when a row holds a
// letter past ASCII, the bytes up to the file's first letter past ASCII, which tells UTF-8 from
// the code page. An append onto a file of a gigabyte used to read it all (and a Unicode one onto
// a code-page file to write it all again).
TEST_F(AppendTest, AnAppendReadsOfTheEarlierFileOnlyWhatDecidesItsEncoding)
{
    Grid->SetRowCount(1000);
    for (int r = 2; r < 1000; ++r) Grid->SetCells(0, r, "row" + std::to_string(r));
    const auto asIs = [](const std::string& text) { return text; };
    const auto codePage = [](const std::string& text) { return rtl::Utf8ToWin1250(text); };
    const struct {
        const char* Name;
        std::string Head;
        std::string Letter;  // the grid's cell (1, 1)
        bool Unicode;
        std::function<std::string(const std::string&)> Encode;
    } earlierFiles[] = {
        {"ASCII, rows of ASCII", "a;1\r\n", "y", false, asIs},
        {"ASCII, rows of ASCII, Unicode", "a;1\r\n", "y", true, asIs},
        {"UTF-8, a row with \xC5\x91", "Ködmön;1\r\n", "őrség", false, asIs},
        {"code page, a row with \xC5\x91, Unicode", codePage("Ködmön;1\r\n"), "őrség", true, codePage},
    };
    constexpr long long Size = 1LL << 30;
    constexpr long long MostRead = 256 << 10;
    const std::string fresh = Dir.File("fresh.txt"), earlier = Dir.File("earlier.txt");
    for (const auto& e : Exports) {
        for (const auto& f : earlierFiles) {
            SCOPED_TRACE(std::string(e.Name) + ", " + f.Name);
            Grid->SetCells(1, 1, f.Letter);
            e.Save(*Grid, fresh, f.Unicode);
            const std::string added = f.Encode(rtl::DecodeText(testsupport::ReadFileBytes(fresh)));
            WriteSparseFile(earlier, f.Head, Size, "last;2\r\n");
            const long long before = BytesReadSoFar();
            e.Append(*Grid, earlier, f.Unicode);
            const long long read = BytesReadSoFar() - before;
            EXPECT_LT(read, MostRead);
            EXPECT_EQ(std::filesystem::file_size(earlier), static_cast<std::uintmax_t>(Size) + added.size());
            EXPECT_TRUE(FileTail(earlier, added.size()) == added);
            std::filesystem::remove(earlier);
        }
    }
}

// Two processes appending to one file at once both land, each block whole: an append adds to
// the file's end, and the exports of the program wait for each other's (they used to write
// the whole file again and rename it over the old one, so the last rename won and the other
// append was lost without a word). Only the first sees the earlier file's open last line.
TEST_F(AppendTest, TwoProcessesAppendingAtOnceBothLand)
{
    constexpr int AppendsEach = 40;
    const std::string fresh = Dir.File("fresh.txt"), shared = Dir.File("shared.txt");
    for (const auto& e : Exports) {
        SCOPED_TRACE(e.Name);
        e.Save(*Grid, fresh, false);
        const std::string added = testsupport::ReadFileBytes(fresh);
        testsupport::WriteFileBytes(shared, "earlier");
        pid_t children[2];
        for (pid_t& child : children) {
            child = ::fork();
            if (child == 0) {
                ::alarm(120);
                int code = 0;
                try {
                    for (int i = 0; i < AppendsEach; ++i) e.Append(*Grid, shared, false);
                } catch (...) {
                    code = 1;
                }
                ::_exit(code);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        std::string expected = "earlier\r\n";
        for (int i = 0; i < 2 * AppendsEach; ++i) expected += added;
        const std::string written = testsupport::ReadFileBytes(shared);
        EXPECT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected);
    }
}

// An append that fails on its way (here a handler of the saved texts) leaves the earlier file
// as it was, though megabytes of rows had gone to it already.
TEST_F(AppendTest, AFailedAppendIsCutBackToTheEarlierFile)
{
    Grid->SetColCount(10);
    Grid->SetRowCount(30000);
    for (int r = 0; r < 30000; ++r)
        for (int c = 0; c < 10; ++c) Grid->SetCells(c, r, "cell " + std::to_string(r));
    Grid->OnSaveCell = [](grid::TSender, int, int row, std::string&) {
        if (row == 25000) throw rtl::Exception("stopped");
    };
    const std::string file = Dir.File("earlier.csv");
    testsupport::WriteFileBytes(file, "earlier;1\r\n");
    EXPECT_THROW(Grid->AppendToCSV(file), rtl::Exception);
    EXPECT_EQ(testsupport::ReadFileBytes(file), "earlier;1\r\n");
}

// With Unicode as without, the rows follow the earlier file's bytes in its own encoding, whatever
// the grid's: the file is added to in place, never written again (the same file, its bytes up
// to the new rows as they were); an unmarked file of ASCII alone takes UTF-8 with Unicode and the
// code page without. A Unicode append used to write a file in another encoding again whole in
// the grid's, through a new file renamed over it.
TEST_F(AppendTest, AnAppendAddsTheRowsInTheEarlierFilesOwnEncodingAndNeverWritesItAgain)
{
    Grid->SetCells(1, 1, "őrség");
    const std::string fresh = Dir.File("fresh.csv");
    Grid->SaveToCSV(fresh, false);
    const std::string grid = rtl::Win1250ToUtf8(testsupport::ReadFileBytes(fresh));
    const auto asIs = [](const std::string& text) { return text; };
    const auto codePage = [](const std::string& text) { return rtl::Utf8ToWin1250(text); };
    const auto littleEndian = [](const std::string& text) { return Utf16LittleEndian(text); };
    const auto bigEndian = [](const std::string& text) { return Swapped(Utf16LittleEndian(text)); };
    const struct {
        const char* Name;
        std::string Earlier;
        bool Unicode;
        std::function<std::string(const std::string&)> Encode;  // the rows in the earlier file's encoding
    } earlierFiles[] = {
        {"code page, Unicode",
         "K\xF6"
         "dm\xF6n;1\r\n",
         true, codePage},
        {"code page",
         "K\xF6"
         "dm\xF6n;1\r\n",
         false, codePage},
        {"UTF-8 without a mark", "Ködmön;1\r\n", false, asIs},
        {"UTF-8 without a mark, Unicode", "Ködmön;1\r\n", true, asIs},
        {"ASCII, Unicode", "a;1\r\n", true, asIs},
        {"ASCII", "a;1\r\n", false, codePage},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF"
         "Ködmön;1\r\n",
         false, asIs},
        {"UTF-16 big-endian with a mark, Unicode", "\xFE\xFF" + bigEndian("a;1\r\n"), true, bigEndian},
        {"UTF-16 little-endian without a mark, Unicode", littleEndian("Ködmön;1\r\n"), true, littleEndian},
    };
    const std::string file = Dir.File("earlier.csv");
    for (const rtl::TTextEncoding gridEncoding : {rtl::TTextEncoding::teUTF8, rtl::TTextEncoding::teUnicode}) {
        Grid->SetEncoding(gridEncoding);
        for (const auto& f : earlierFiles) {
            SCOPED_TRACE(std::string(f.Name) + (gridEncoding == rtl::TTextEncoding::teUnicode ? ", UTF-16 grid" : ""));
            testsupport::WriteFileBytes(file, f.Earlier);
            struct stat before {
            }, after{};
            ::stat(file.c_str(), &before);
            Grid->AppendToCSV(file, f.Unicode);
            ::stat(file.c_str(), &after);
            EXPECT_EQ(before.st_ino, after.st_ino);
            const std::string written = testsupport::ReadFileBytes(file);
            EXPECT_TRUE(written == f.Earlier + f.Encode(grid)) << written;
        }
    }
}

// An earlier file that ends inside a character (an append that was killed, a copy that stopped
// early) is refused, the message naming it, and left as it was, with Unicode or without: text
// added after the cut would leave the file in two encodings or misaligned, and an unmarked
// UTF-8 file cut so used to be taken for the code page and written again in it, every letter
// beyond ASCII garbled, and a cut UTF-16 file written again as UTF-8 without its odd byte.
TEST_F(AppendTest, AnEarlierFileCutShortInsideACharacterIsRefusedAndLeftAsItWas)
{
    const std::string text = "Ködmön;őrség\r\n";
    const struct {
        const char* Name;
        std::string Earlier;
    } cutFiles[] = {
        {"UTF-8 without a mark, cut inside ő", text + "Köd;\xC5"},
        {"UTF-8 without a mark, cut inside a four-byte character", text + "x;\xF0\x9F\x98"},
        {"UTF-8 with a mark, cut inside €", "\xEF\xBB\xBF" + text + "x;\xE2\x82"},
        {"UTF-16 little-endian of odd size", "\xFF\xFE" + Utf16LittleEndian(text) + "x"},
        {"UTF-16 big-endian of odd size", "\xFE\xFF" + Swapped(Utf16LittleEndian(text)) + std::string(1, '\0')},
        {"UTF-16 little-endian without a mark, of odd size", Utf16LittleEndian(text + "x;1") + "y"},
        {"UTF-16 big-endian without a mark, of odd size",
         Swapped(Utf16LittleEndian(text + "x;1")) + std::string(1, '\0')},
        {"UTF-16 little-endian, cut inside a surrogate pair", "\xFF\xFE" + Utf16LittleEndian(text) + "\x3D\xD8"},
    };
    const std::string file = Dir.File("cut.txt");
    for (const auto& e : Exports) {
        for (const auto& f : cutFiles) {
            for (const bool unicode : {false, true}) {
                SCOPED_TRACE(std::string(e.Name) + ", " + f.Name + (unicode ? ", Unicode" : ""));
                testsupport::WriteFileBytes(file, f.Earlier);
                try {
                    e.Append(*Grid, file, unicode);
                    ADD_FAILURE() << "appended";
                } catch (const rtl::Exception& error) {
                    EXPECT_NE(std::string(error.what()).find("\"" + rtl::DisplayPath(file) + "\""), std::string::npos)
                        << error.what();
                    EXPECT_NE(std::string(error.what()).find("cut short"), std::string::npos) << error.what();
                }
                EXPECT_TRUE(testsupport::ReadFileBytes(file) == f.Earlier);
            }
        }
    }
}

// An append onto a file another process holds locked waits a few seconds, then is refused, the
// message naming the file, and writes nothing (it used to wait as long as the lock was held,
// without a word). The exports wait side by side, each in a process of its own, so that the
// test waits once; the lock is held through a second open description of the file.
TEST_F(AppendTest, AnEarlierFileHeldLockedIsRefusedAfterABoundedWait)
{
    const std::string file = Dir.File("locked.txt");
    testsupport::WriteFileBytes(file, "earlier;1\r\n");
    const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    struct TWaiting {
        const char* Name;
        pid_t Child;
        int Pipe;
    };
    std::vector<TWaiting> waiting;
    for (const auto& e : Exports) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(40);
            std::string message = "appended";
            try {
                e.Append(*Grid, file, false);
            } catch (const std::exception& error) {
                message = error.what();
            }
            (void)!::write(fds[1], message.data(), message.size());
            ::_exit(0);
        }
        ::close(fds[1]);
        waiting.push_back({e.Name, child, fds[0]});
    }
    for (const TWaiting& w : waiting) {
        SCOPED_TRACE(w.Name);
        std::string message;
        char buffer[1024];
        for (ssize_t n; (n = ::read(w.Pipe, buffer, sizeof buffer)) > 0;)
            message.append(buffer, static_cast<std::size_t>(n));
        ::close(w.Pipe);
        int status = 0;
        ::waitpid(w.Child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the append still waited after 40 seconds";
        EXPECT_NE(message.find("\"" + rtl::DisplayPath(file) + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("locked"), std::string::npos) << message;
    }
    EXPECT_EQ(testsupport::ReadFileBytes(file), "earlier;1\r\n");
    ::close(holder);
    Grid->AppendToCSV(file, false);
    EXPECT_EQ(testsupport::ReadFileBytes(file).substr(0, 13), "earlier;1\r\nr1");
}

namespace {

// How another program adds to the file: opening it for each line as some loggers do, keeping it
// open all along, or keeping it open and taking the advisory lock for each line.
enum class TWriterHabit { OpensEachLine, KeepsItOpen, KeepsItOpenAndLocks };

// Another program that adds a line to a file every few hundred microseconds, writing each line
// in one call: "w000001;x\r\n" and so on, encoded by `encode`.
class TOtherProgram {
public:
    TOtherProgram(std::string File, std::function<std::string(const std::string&)> Encode, TWriterHabit Habit)
        : FFile(std::move(File)), FEncode(std::move(Encode)), FHabit(Habit), FThread([this] { Run(); })
    {
    }
    ~TOtherProgram() { Stop(); }
    static std::string Line(int Index)
    {
        const std::string number = std::to_string(Index);
        return "w" + std::string(6 - number.size(), '0') + number + ";x\r\n";
    }
    int Written() const { return FWritten.load(); }
    bool Failed() const { return FFailed.load(); }
    // Waits until it has written Count lines more than now.
    void WaitForMore(int Count) const
    {
        const int target = FWritten.load() + Count;
        while (FWritten.load() < target && !FFailed.load()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    void Stop()
    {
        FStop = true;
        if (FThread.joinable()) FThread.join();
    }

private:
    void Run()
    {
        int held = -1;
        while (!FStop) {
            const std::string bytes = FEncode(Line(FWritten.load()));
            const int handle = held >= 0 ? held : ::open(FFile.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (FHabit != TWriterHabit::OpensEachLine) held = handle;
            const bool locks = FHabit == TWriterHabit::KeepsItOpenAndLocks;
            if (handle < 0 || (locks && ::flock(handle, LOCK_EX) != 0) ||
                ::write(handle, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
                FFailed = true;
                break;
            }
            if (locks) ::flock(handle, LOCK_UN);
            if (held < 0) ::close(handle);
            ++FWritten;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        if (held >= 0) ::close(held);
    }
    std::string FFile;
    std::function<std::string(const std::string&)> FEncode;
    TWriterHabit FHabit;
    std::atomic<int> FWritten{0};
    std::atomic<bool> FStop{false};
    std::atomic<bool> FFailed{false};
    std::thread FThread;
};

std::size_t Occurrences(const std::string& Text, const std::string& Part)
{
    std::size_t count = 0;
    for (std::size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1)) ++count;
    return count;
}

}  // namespace

// Another program that adds lines to the file while an append runs loses none of them, however
// it holds the file: a logger keeping it open (it used to go on writing into the file that a
// Unicode append renamed its rewrite over, and every line after the rename was lost), one that
// opens it for each line, one that takes the advisory lock for each line (it used to lose the
// line it waited to write). The earlier text stays as it was, the grid's rows are there once,
// and every line of the other program stands in the file once, whole.
TEST_F(AppendTest, AnAppendLosesNoLineOfAnotherProgramWritingTheFileMeanwhile)
{
    std::string earlierText;
    for (int i = 0; i < 2000; ++i) earlierText += "Ködmön " + std::to_string(i) + ";őrség\r\n";
    const auto asIs = [](const std::string& text) { return text; };
    const auto codePage = [](const std::string& text) { return rtl::Utf8ToWin1250(text); };
    const auto littleEndian = [](const std::string& text) { return Utf16LittleEndian(text); };
    const auto bigEndian = [](const std::string& text) { return Swapped(Utf16LittleEndian(text)); };
    const struct {
        const char* Name;
        std::function<std::string(const std::string&)> Encode;  // the file's encoding
        std::string Mark;
    } earlierFiles[] = {
        {"code page", codePage, ""},
        {"UTF-8 without a mark", asIs, ""},
        {"UTF-16 big-endian with a mark", bigEndian, "\xFE\xFF"},
        {"UTF-16 little-endian without a mark", littleEndian, ""},
    };
    const std::string fresh = Dir.File("fresh.txt"), shared = Dir.File("shared.txt");
    for (const auto& e : Exports) {
        for (const auto& f : earlierFiles) {
            for (const TWriterHabit habit :
                 {TWriterHabit::OpensEachLine, TWriterHabit::KeepsItOpen, TWriterHabit::KeepsItOpenAndLocks}) {
                SCOPED_TRACE(std::string(e.Name) + ", " + f.Name + ", habit " +
                             std::to_string(static_cast<int>(habit)));
                Grid->OnSaveCell = nullptr;
                e.Save(*Grid, fresh, false);
                const std::string added = f.Encode(rtl::Win1250ToUtf8(testsupport::ReadFileBytes(fresh)));
                const std::string earlier = f.Mark + f.Encode(earlierText);
                testsupport::WriteFileBytes(shared, earlier);
                TOtherProgram other(shared, f.Encode, habit);
                other.WaitForMore(3);
                // The export waits while the other program adds lines after the append has begun;
                // one that takes the lock waits for the append's, which holds it to the end.
                bool waited = false;
                Grid->OnSaveCell = [&](grid::TSender, int, int, std::string&) {
                    if (std::exchange(waited, true)) return;
                    if (habit == TWriterHabit::KeepsItOpenAndLocks)
                        std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    else other.WaitForMore(20);
                };
                e.Append(*Grid, shared, true);
                other.WaitForMore(20);
                other.Stop();
                EXPECT_FALSE(other.Failed());
                const std::string bytes = testsupport::ReadFileBytes(shared);
                ASSERT_TRUE(bytes.starts_with(earlier));
                const std::string after = bytes.substr(earlier.size());
                EXPECT_EQ(Occurrences(after, added), 1U);
                int lost = 0;
                for (int i = 0; i < other.Written(); ++i)
                    lost += Occurrences(after, f.Encode(TOtherProgram::Line(i))) != 1;
                EXPECT_EQ(lost, 0) << "of " << other.Written() << " lines";
            }
        }
    }
}

// UTF-16 without a mark whose letters have 0x0D as their high byte (Malayalam, Sinhala) is
// known by where its zero bytes fall, though the byte 0x0D of a letter comes right before the
// 0x0A of a line feed: an append adds UTF-16, with Unicode or without (the byte pair used to
// rule UTF-16 out, so code-page bytes were added, or the file was written again as 8-bit text
// full of zero bytes).
TEST_F(AppendTest, UnmarkedUtf16WithLettersOfHighByte0DIsAppendedToAsUtf16)
{
    const std::string text = "1;ക\nസ;ങ\n";  // U+0D15, U+0D38, U+0D19, each right before a line feed or ";"
    const struct {
        const char* Name;
        std::string Earlier;
        bool BigEndian;
    } files[] = {
        {"little-endian", Utf16LittleEndian(text), false},
        {"big-endian", Swapped(Utf16LittleEndian(text)), true},
    };
    const std::string fresh = Dir.File("fresh.txt"), file = Dir.File("ml.csv");
    for (const auto& e : Exports) {
        e.Save(*Grid, fresh, false);
        const std::string added = testsupport::ReadFileBytes(fresh);
        for (const auto& f : files) {
            for (const bool unicode : {false, true}) {
                SCOPED_TRACE(std::string(e.Name) + ", " + f.Name + (unicode ? ", Unicode" : ""));
                testsupport::WriteFileBytes(file, f.Earlier);
                e.Append(*Grid, file, unicode);
                const std::string units = Utf16LittleEndian(added);
                EXPECT_TRUE(testsupport::ReadFileBytes(file) == f.Earlier + (f.BigEndian ? Swapped(units) : units));
            }
        }
    }
}

namespace {

// An earlier file replaced by a named pipe while an append opens it (between its open to read
// and its open to append) is refused as a pipe, never waited for: the open to append used to
// wait for a reader of the pipe for ever. Another thread puts a pipe and a file in its place
// by turns, as fast as it can, while the appends run; each append adds its rows or is refused
// naming the file, and none hangs (the test's time limit would end one that did).
TEST_F(AppendTest, AnEarlierFileReplacedByANamedPipeMeanwhileIsRefusedNeverWaitedFor)
{
    const std::string file = rtl::MapPath(Dir.File("raced.csv"));
    const std::string pipe = rtl::MapPath(Dir.File("pipe.tmp"));
    const std::string regular = rtl::MapPath(Dir.File("regular.tmp"));
    testsupport::WriteFileBytes(Dir.File("raced.csv"), "a;1\r\n");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop.load()) {
            if (::mkfifo(pipe.c_str(), 0600) == 0) ::rename(pipe.c_str(), file.c_str());
            std::ofstream(regular, std::ios::binary) << "a;1\r\n";
            ::rename(regular.c_str(), file.c_str());
        }
    });
    int appended = 0, refused = 0;
    for (int i = 0; i < 3000; ++i) {
        try {
            Grid->AppendToCSV(Dir.File("raced.csv"), false);
            ++appended;
        } catch (const rtl::Exception& e) {
            ++refused;
            EXPECT_NE(std::string(e.what()).find("raced.csv"), std::string::npos) << e.what();
        }
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(appended + refused, 3000);
    EXPECT_GT(refused, 0);
}

}  // namespace
