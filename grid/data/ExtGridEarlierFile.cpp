// The file an export writes or appends to: an earlier file is added to in place, its bytes kept as they are.
#include "grid/data/ExtGridEarlierFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "grid/data/ExtGridEarlierText.h"
#include "grid/data/ExtGridUnmarkedUtf16.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

// The earlier file is read in pieces of this size, never whole.
constexpr std::size_t PieceSize = 1 << 20;

// How long an append waits for another process that holds the earlier file locked, and how
// often it looks again meanwhile, before it gives up.
constexpr std::chrono::seconds LockWait{5};
constexpr std::chrono::milliseconds LockPollMax{50};

const std::string Utf8Mark = "\xEF\xBB\xBF";

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
std::size_t ReadAt(int handle, const std::string& FileName, char* bytes, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(handle, bytes + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) rtl::RaiseInOutError("read", FileName, errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// Reads the unmarked file's bytes through, a piece at a time: whether they are all ASCII and
// whether they are valid UTF-8. The first byte that is no UTF-8 settles both. Bytes at the end
// that only begin a character do not count: a UTF-8 file that ends so was cut short, and one of
// ASCII before them is taken for the code page, whose letters such bytes are too.
void ScanUnmarked(int handle, const std::string& FileName, off_t size, TEarlierFile& file)
{
    std::string piece;
    bool valid = true;
    std::size_t begun = 0;
    for (off_t offset = 0; offset < size && valid;) {
        const std::size_t carried = piece.size();
        piece.resize(carried + PieceSize);
        const std::size_t got = ReadAt(handle, FileName, piece.data() + carried, PieceSize, offset);
        piece.resize(carried + got);
        offset += static_cast<off_t>(got);
        const bool atEnd = got == 0 || offset >= size;
        if (atEnd) begun = IncompleteUtf8Tail(piece);
        const std::size_t cut = atEnd ? piece.size() - begun : Utf8Cut(piece);
        const std::string_view whole(piece.data(), cut);
        if (file.AllAscii) file.AllAscii = !HasHighByte(whole);
        valid = rtl::Utf8IsValid(whole);
        piece.erase(0, cut);
        if (atEnd) break;
    }
    const bool utf8 = valid && !file.AllAscii;
    file.CutShort = utf8 && begun > 0;
    if (!valid || begun > 0) file.AllAscii = false;
    // A file of another program in UTF-8 without a mark is not taken for the code page.
    file.Encoding = utf8 ? rtl::TTextEncoding::teUTF8NoBOM : rtl::TTextEncoding::teAnsi;
}

bool IsLineBreak(unsigned unit) { return unit == '\n' || unit == '\r'; }

// The end of a UTF-8 file whose text starts at `start`: whether its last line is open and
// whether its last bytes only begin a character.
void InspectUtf8End(int handle, const std::string& FileName, off_t start, off_t size, TEarlierFile& file)
{
    if (size <= start) return;
    char last[3] = {};
    const off_t count = std::min<off_t>(sizeof last, size - start);
    ReadAt(handle, FileName, last, static_cast<std::size_t>(count), size - count);
    const std::string_view tail(last, static_cast<std::size_t>(count));
    file.CutShort = IncompleteUtf8Tail(tail) > 0;
    file.LastLineOpen = !IsLineBreak(static_cast<unsigned char>(tail.back()));
}

// The end of a UTF-16 file whose units start at `start`: whether its last line is open and
// whether it ends inside a character (an odd byte, or the first unit of a surrogate pair).
void InspectUtf16End(int handle, const std::string& FileName, off_t start, off_t size, TEarlierFile& file)
{
    const off_t bytes = size - start;
    file.CutShort = bytes % 2 != 0;
    if (bytes < 2) return;
    char last[2] = {};
    ReadAt(handle, FileName, last, 2, start + (bytes / 2 - 1) * 2);
    const auto a = static_cast<unsigned char>(last[0]), b = static_cast<unsigned char>(last[1]);
    const unsigned unit = file.BigEndian ? (a << 8) | b : (b << 8) | a;
    if ((unit & 0xFC00) == 0xD800) file.CutShort = true;
    file.LastLineOpen = !IsLineBreak(unit);
}

TEarlierFile InspectEarlierFile(int handle, const std::string& FileName, off_t size)
{
    TEarlierFile file;
    if (size == 0) return file;
    file.Empty = false;
    std::string first(static_cast<std::size_t>(std::min<off_t>(size, Utf16SampleSize)), '\0');
    first.resize(ReadAt(handle, FileName, first.data(), first.size(), 0));
    if (first.starts_with(Utf8Mark)) {
        file.Encoding = rtl::TTextEncoding::teUTF8;
        file.Marked = true;
        file.AllAscii = false;
        InspectUtf8End(handle, FileName, static_cast<off_t>(Utf8Mark.size()), size, file);
        return file;
    }
    const bool marked16 = first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF");
    const TUnmarkedUtf16 unmarked16 = marked16 ? TUnmarkedUtf16::None : UnmarkedUtf16Order(first);
    if (marked16 || unmarked16 != TUnmarkedUtf16::None) {
        file.Encoding = rtl::TTextEncoding::teUnicode;
        file.BigEndian = marked16 ? first[0] == '\xFE' : unmarked16 == TUnmarkedUtf16::BigEndian;
        file.Marked = marked16;
        file.AllAscii = false;
        InspectUtf16End(handle, FileName, marked16 ? 2 : 0, size, file);
        return file;
    }
    ScanUnmarked(handle, FileName, size, file);
    char last = 0;
    ReadAt(handle, FileName, &last, 1, size - 1);
    file.LastLineOpen = !IsLineBreak(static_cast<unsigned char>(last));
    return file;
}

// Whether text in Encoding may follow the earlier file's bytes as they are: the same
// encoding, or an unmarked file of ASCII only where no byte-order mark is wanted.
bool ContinuesIn(const TEarlierFile& Earlier, rtl::TTextEncoding Encoding)
{
    if (Earlier.BigEndian) return false;
    if (Earlier.Encoding == Encoding) return true;
    return !Earlier.Marked && Earlier.AllAscii &&
           (Encoding == rtl::TTextEncoding::teAnsi || Encoding == rtl::TTextEncoding::teUTF8NoBOM);
}

[[noreturn]] void RaiseCannotCreate(const std::string& FileName, int err)
{
    throw rtl::EFCreateError("Cannot create file \"" + rtl::DisplayPath(FileName) + "\". " + std::strerror(err));
}

// Opens the earlier file to read, with the errors of a stream opened to read.
int OpenToRead(const std::string& FileName, const std::string& mapped)
{
    int err = 0;
    mode_t kind = 0;
    const int handle = rtl::OpenRegularFileToRead(mapped, err, kind);
    if (handle < 0 && kind != 0)
        throw rtl::EFOpenError("Cannot open file \"" + rtl::DisplayPath(FileName) + "\". It is " +
                               rtl::NonRegularFileKind(kind) + ", not a file");
    if (handle < 0)
        throw rtl::EFOpenError("Cannot open file \"" + rtl::DisplayPath(FileName) + "\". " +
                               rtl::OpenFailureReason(mapped, err));
    return handle;
}

// Takes the lock on the earlier file, looking again now and then while another process
// holds it; false when it is still held at the deadline.
bool LockWithin(int handle, const std::string& FileName, std::chrono::steady_clock::time_point deadline)
{
    std::chrono::milliseconds pause{1};
    while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) rtl::RaiseInOutError("lock", FileName, errno);
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, LockPollMax);
    }
    return true;
}

class TDescriptor {
public:
    explicit TDescriptor(int handle = -1) : FHandle(handle) {}
    ~TDescriptor() { Close(); }
    TDescriptor(TDescriptor&& other) noexcept : FHandle(std::exchange(other.FHandle, -1)) {}
    TDescriptor& operator=(TDescriptor&& other) noexcept
    {
        if (this != &other) {
            Close();
            FHandle = std::exchange(other.FHandle, -1);
        }
        return *this;
    }
    int Get() const { return FHandle; }
    // Closes it, returning the error of the close (0 when it went well).
    int Close()
    {
        if (FHandle < 0) return 0;
        const int result = ::close(std::exchange(FHandle, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int FHandle;
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

TAppendedFile AppendedFile(const TEarlierFile* Earlier, bool Unicode, rtl::TTextEncoding NewEncoding)
{
    TAppendedFile file;
    if (Earlier == nullptr || Earlier->Empty) {
        file.Encoding = Unicode ? NewEncoding : rtl::TTextEncoding::teAnsi;
        file.Head = rtl::EncodeText("", file.Encoding);
        return file;
    }
    const std::string lineEnd = Earlier->LastLineOpen ? "\r\n" : "";
    if (!Unicode || ContinuesIn(*Earlier, NewEncoding)) {
        file.Encoding = Unicode ? NewEncoding : Earlier->Encoding;
        file.BigEndian = !Unicode && Earlier->BigEndian;
        file.Head = EncodedWithoutMark(lineEnd, file.Encoding, file.BigEndian);
        return file;
    }
    file.Encoding = NewEncoding;
    file.Rewrite = true;
    file.Head = EncodedWithoutMark(lineEnd, NewEncoding, false);
    return file;
}

std::string EncodedWithoutMark(std::string_view Text, rtl::TTextEncoding Encoding, bool BigEndian)
{
    std::string bytes = rtl::EncodeText(Text, Encoding);
    if (Encoding == rtl::TTextEncoding::teUTF8) bytes.erase(0, 3);
    if (Encoding == rtl::TTextEncoding::teUnicode) {
        bytes.erase(0, 2);
        if (BigEndian)
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    }
    return bytes;
}

// ----- the file an export writes

struct TExportFile::TState {
    std::string FileName;
    std::string Mapped;
    // A new file, or an earlier file written again: the file that replaces it.
    std::optional<rtl::TSafeFileWriter> Replacement;
    // An append: the earlier file, to read and (opened for appending, locked) to write.
    TDescriptor Reader;
    TDescriptor Appender;
    TEarlierFile Earlier;
    off_t Start = 0;  // the earlier file's size when the append began
    unsigned long long Written = 0;
    bool Started = false;
    bool Committed = false;
    // An earlier file written again: its text so far, how many of its bytes were taken, and
    // how it looked when they were.
    std::optional<TEarlierTextDecoder> Decoder;
    off_t Converted = 0;
    struct stat Seen {};

    void OpenEarlier();
    void WriteAppended(std::string_view bytes);
    void Begin(const TAppendedFile& layout);
    template <class TWrite>
    void Convert(off_t end, bool last, rtl::TTextEncoding encoding, TWrite write);
    void TakeGrowth(rtl::TTextEncoding encoding);
    void CommitRewrite(rtl::TTextEncoding encoding);
    void SweepReplaced(int target, rtl::TTextEncoding encoding);
};

// Opens the earlier file to read and to append, and takes the lock that keeps other appending
// exports of the program waiting until this one is done; a lock held longer than LockWait
// refuses the append. A file written again (renamed over) while this one waited is opened
// anew. A file that ends inside a character (cut short) is refused: text added after it would
// make the whole file unreadable in its encoding.
void TExportFile::TState::OpenEarlier()
{
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (true) {
        Reader = TDescriptor(OpenToRead(FileName, Mapped));
        struct stat readSt {};
        ::fstat(Reader.Get(), &readSt);
        // The mode bits count even for the superuser, as for a file written anew.
        if ((readSt.st_mode & 0222) == 0 || ::access(Mapped.c_str(), W_OK) != 0) RaiseCannotCreate(FileName, EACCES);
        Appender = TDescriptor(::open(Mapped.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
        if (Appender.Get() < 0) RaiseCannotCreate(FileName, errno);
        if (!LockWithin(Appender.Get(), FileName, deadline))
            RaiseCannotAppend(FileName, "another process has held it locked for " + std::to_string(LockWait.count()) +
                                            " seconds");
        struct stat appendSt {
        }, now{};
        ::fstat(Appender.Get(), &appendSt);
        if (SameFile(readSt, appendSt) && ::stat(Mapped.c_str(), &now) == 0 && SameFile(now, appendSt)) {
            Start = appendSt.st_size;
            Seen = appendSt;
            Earlier = InspectEarlierFile(Reader.Get(), FileName, Start);
            if (Earlier.CutShort) RaiseCannotAppend(FileName, "it ends inside a character, as a file cut short does");
            return;
        }
    }
}

void TExportFile::TState::WriteAppended(std::string_view bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(Appender.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) rtl::RaiseInOutError("write", FileName, n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
        Written += static_cast<unsigned long long>(n);
    }
}

void TExportFile::TState::Begin(const TAppendedFile& layout)
{
    Started = true;
    if (!layout.Rewrite) {
        if (Replacement) Replacement->Write(layout.Head);
        else WriteAppended(layout.Head);
        return;
    }
    // The earlier file in another encoding is written again in the new one, its text unchanged.
    Replacement.emplace();
    try {
        Replacement->Open(FileName);
    } catch (const rtl::EInOutError& e) {
        RaiseCannotCreate(FileName, e.ErrorCode);
    }
    Replacement->Write(rtl::EncodeText("", layout.Encoding));
    Decoder.emplace(FileName, Earlier);
    Converted = Earlier.Marked ? (Earlier.Encoding == rtl::TTextEncoding::teUTF8 ? 3 : 2) : 0;
    Convert(Start, true, layout.Encoding, [&](std::string_view bytes) { Replacement->Write(bytes); });
    Replacement->Write(layout.Head);
}

// Reads the earlier file's bytes from Converted up to `end` a piece at a time and hands their
// text to `write`, encoded in `encoding` without a mark. `last`: the bytes up to `end` are
// complete, so no character may wait for more.
template <class TWrite>
void TExportFile::TState::Convert(off_t end, bool last, rtl::TTextEncoding encoding, TWrite write)
{
    std::string piece;
    while (Converted < end) {
        piece.resize(static_cast<std::size_t>(std::min<off_t>(PieceSize, end - Converted)));
        const std::size_t got = ReadAt(Reader.Get(), FileName, piece.data(), piece.size(), Converted);
        if (got == 0) RaiseCannotAppend(FileName, "another program cut it short while the append wrote it again");
        Converted += static_cast<off_t>(got);
        const std::string text = Decoder->Decode(std::string_view(piece.data(), got), last && Converted >= end);
        write(EncodedWithoutMark(text, encoding, false));
    }
}

namespace {

// How long an append that writes the earlier file again waits for a character another program
// has begun to add to it, and how long the file it replaced must stay still after the rename.
constexpr std::chrono::seconds GrowthWait{1};
constexpr std::chrono::milliseconds ReplacedQuiet{100};

bool SameTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

// Before the new file replaces the earlier one, what another program added to the earlier file
// since it was read is taken too, converted, after the new text: no line of it is lost. A file
// that another program replaced, cut or changed within (rather than added to) is refused.
void TExportFile::TState::TakeGrowth(rtl::TTextEncoding encoding)
{
    const auto deadline = std::chrono::steady_clock::now() + GrowthWait;
    while (true) {
        struct stat now {
        }, atPath{};
        if (::fstat(Reader.Get(), &now) != 0) rtl::RaiseInOutError("read", FileName, errno);
        if (::stat(Mapped.c_str(), &atPath) != 0 || !SameFile(now, atPath))
            RaiseCannotAppend(FileName, "another program replaced it while the append wrote it again");
        if (now.st_size < Converted)
            RaiseCannotAppend(FileName, "another program changed it while the append wrote it again");
        // A write that adds to the file marks its time before its bytes count in its size: a
        // time that changed without more bytes is looked at again until the deadline.
        const bool touched = !SameTime(now.st_mtim, Seen.st_mtim);
        if (now.st_size == Converted) {
            if (!touched && !Decoder->Waiting()) return;
            if (std::chrono::steady_clock::now() >= deadline)
                RaiseCannotAppend(FileName, touched ? "another program changed it while the append wrote it again"
                                                    : "another program added a character to it that it did not "
                                                      "complete");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        Seen = now;
        Convert(now.st_size, false, encoding, [&](std::string_view bytes) { Replacement->Write(bytes); });
    }
}

// A program that added to the earlier file between the last look and the rename wrote into the
// file the rename replaced: until that file has stayed still for a moment, what comes to it is
// added to the new file's end through `target`.
void TExportFile::TState::SweepReplaced(int target, rtl::TTextEncoding encoding)
{
    auto stillSince = std::chrono::steady_clock::now();
    const auto giveUp = stillSince + GrowthWait;
    for (auto now = stillSince; now - stillSince < ReplacedQuiet && now < giveUp;
         now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        struct stat st {};
        if (::fstat(Reader.Get(), &st) != 0 || st.st_size <= Converted) continue;
        std::string bytes;
        Convert(st.st_size, false, encoding, [&](std::string_view text) { bytes += text; });
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(target, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) rtl::RaiseInOutError("write", FileName, n < 0 ? errno : EIO);
            done += static_cast<std::size_t>(n);
        }
        stillSince = std::chrono::steady_clock::now();
    }
}

// The new file is locked before it replaces the earlier one, so that the program's other
// appends wait for the sweep of the file it replaced.
void TExportFile::TState::CommitRewrite(rtl::TTextEncoding encoding)
{
    TakeGrowth(encoding);
    TDescriptor target(::dup(Replacement->Handle()));
    if (target.Get() < 0 || ::fcntl(target.Get(), F_SETFL, O_APPEND) != 0 || ::flock(target.Get(), LOCK_EX) != 0)
        rtl::RaiseInOutError("write", FileName, errno);
    Replacement->Commit();
    SweepReplaced(target.Get(), encoding);
}

namespace {

// Runs a step of the file's writing: running out of memory is the file's error.
template <class TStep>
void OnTheFile(const std::string& FileName, TStep step)
{
    try {
        step();
    } catch (const std::bad_alloc&) {
        rtl::RaiseInOutError("write", FileName, ENOMEM);
    }
}

}  // namespace

TExportFile::TExportFile(const std::string& FileName, bool AppendToEarlier, bool Unicode,
                         rtl::TTextEncoding NewEncoding)
    : FState(std::make_unique<TState>())
{
    FState->FileName = FileName;
    FState->Mapped = rtl::MapPath(FileName);
    OnTheFile(FileName, [&] {
        if (AppendToEarlier) {
            FState->OpenEarlier();
            FLayout = AppendedFile(&FState->Earlier, Unicode, NewEncoding);
            return;
        }
        FLayout = AppendedFile(nullptr, Unicode, NewEncoding);
        FState->Replacement.emplace();
        try {
            FState->Replacement->Open(FileName);
        } catch (const rtl::EInOutError& e) {
            RaiseCannotCreate(FileName, e.ErrorCode);
        }
    });
}

TExportFile::~TExportFile()
{
    if (FState->Committed || FState->Replacement) return;  // a replacement not committed is discarded
    // An append that did not complete is cut back to where it began, unless the file has
    // grown past what this export wrote.
    struct stat st {};
    if (FState->Written > 0 && ::fstat(FState->Appender.Get(), &st) == 0 &&
        static_cast<unsigned long long>(st.st_size) ==
            static_cast<unsigned long long>(FState->Start) + FState->Written) {
        const int cut = ::ftruncate(FState->Appender.Get(), FState->Start);
        static_cast<void>(cut);
    }
}

void TExportFile::Write(std::string_view Bytes)
{
    OnTheFile(FState->FileName, [&] {
        if (!FState->Started) FState->Begin(FLayout);
        if (FState->Replacement) FState->Replacement->Write(Bytes);
        else FState->WriteAppended(Bytes);
    });
}

void TExportFile::Commit()
{
    OnTheFile(FState->FileName, [&] {
        if (!FState->Started) FState->Begin(FLayout);
        if (FLayout.Rewrite) FState->CommitRewrite(FLayout.Encoding);
        else if (FState->Replacement) FState->Replacement->Commit();
        FState->Committed = true;
        if (const int err = FState->Appender.Close()) rtl::RaiseInOutError("close", FState->FileName, err);
        FState->Reader.Close();
    });
}

}  // namespace grid
