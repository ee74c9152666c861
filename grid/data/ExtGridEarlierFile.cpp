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
#include "grid/data/ExtGridExportText.h"
#include "grid/data/ExtGridUnmarkedUtf16.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

// An unmarked earlier file is read on in pieces of this size, never whole.
constexpr std::size_t ScanPieceSize = 1 << 16;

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

// The last bytes of the file (at most three: enough to tell a line end and a character left
// open), none of them before `start`.
std::string LastBytes(int handle, const std::string& FileName, off_t start, off_t size)
{
    std::string last(static_cast<std::size_t>(std::clamp<off_t>(size - start, 0, 3)), '\0');
    ReadAt(handle, FileName, last.data(), last.size(), size - static_cast<off_t>(last.size()));
    return last;
}

// Reads an unmarked 8-bit file on from file.ScannedTo, a piece at a time, up to its first byte
// past ASCII: the letter there and the bytes after it (a piece's worth, cut at a whole
// character) decide between UTF-8 and the code page. Bytes at the end that only begin a
// character do not count: a UTF-8 file that ends so was cut short, and one of ASCII before them
// is taken for the code page, whose letters such bytes are too. A file of ASCII throughout stays
// undecided.
void SettleUnmarked(int handle, const std::string& FileName, off_t size, TEarlierFile& file)
{
    std::string piece(ScanPieceSize, '\0');
    for (off_t offset = file.ScannedTo; offset < size;) {
        const std::size_t got = ReadAt(handle, FileName, piece.data(), ScanPieceSize, offset);
        if (got == 0) break;
        const std::string_view read(piece.data(), got);
        const auto high = std::find_if(read.begin(), read.end(), [](char c) { return (c & 0x80) != 0; });
        if (high == read.end()) {
            offset += static_cast<off_t>(got);
            file.ScannedTo = offset;
            continue;
        }
        const off_t at = offset + (high - read.begin());
        const std::size_t more = ReadAt(handle, FileName, piece.data(), ScanPieceSize, at);
        const std::string_view window(piece.data(), more);
        const bool atEnd = at + static_cast<off_t>(more) >= size;
        const std::size_t cut = atEnd ? more - IncompleteUtf8Tail(window) : Utf8Cut(window);
        const bool utf8 = cut > 0 && rtl::Utf8IsValid(window.substr(0, cut));
        file.Undecided = false;
        file.ScannedTo = at;
        // A file of another program in UTF-8 without a mark is not taken for the code page.
        file.Encoding = utf8 ? rtl::TTextEncoding::teUTF8NoBOM : rtl::TTextEncoding::teAnsi;
        if (utf8) file.CutShort = IncompleteUtf8Tail(LastBytes(handle, FileName, 0, size)) > 0;
        return;
    }
    file.ScannedTo = size;
}

bool IsLineBreak(unsigned unit) { return unit == '\n' || unit == '\r'; }

// The end of a UTF-8 file whose text starts at `start`: whether its last line is open and
// whether its last bytes only begin a character.
void InspectUtf8End(int handle, const std::string& FileName, off_t start, off_t size, TEarlierFile& file)
{
    if (size <= start) return;
    const std::string tail = LastBytes(handle, FileName, start, size);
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

// The earlier file's encoding and end. An unmarked 8-bit file is read on up to its first letter
// past ASCII only when its first or last bytes hold one (the last ones so that a file cut short
// is refused before anything is written); otherwise it stays undecided, in the encoding that
// Unicode gives an ASCII file, until text past ASCII is to be added.
TEarlierFile InspectEarlierFile(int handle, const std::string& FileName, off_t size, bool Unicode)
{
    TEarlierFile file;
    if (size == 0) return file;
    file.Empty = false;
    std::string first(static_cast<std::size_t>(std::min<off_t>(size, Utf16SampleSize)), '\0');
    first.resize(ReadAt(handle, FileName, first.data(), first.size(), 0));
    if (first.starts_with(Utf8Mark)) {
        file.Encoding = rtl::TTextEncoding::teUTF8;
        file.Marked = true;
        InspectUtf8End(handle, FileName, static_cast<off_t>(Utf8Mark.size()), size, file);
        return file;
    }
    const bool marked16 = first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF");
    const TUnmarkedUtf16 unmarked16 = marked16 ? TUnmarkedUtf16::None : UnmarkedUtf16Order(first);
    if (marked16 || unmarked16 != TUnmarkedUtf16::None) {
        file.Encoding = rtl::TTextEncoding::teUnicode;
        file.BigEndian = marked16 ? first[0] == '\xFE' : unmarked16 == TUnmarkedUtf16::BigEndian;
        file.Marked = marked16;
        InspectUtf16End(handle, FileName, marked16 ? 2 : 0, size, file);
        return file;
    }
    file.Undecided = true;
    file.Encoding = Unicode ? rtl::TTextEncoding::teUTF8NoBOM : rtl::TTextEncoding::teAnsi;
    const std::string tail = LastBytes(handle, FileName, 0, size);
    file.LastLineOpen = !IsLineBreak(static_cast<unsigned char>(tail.back()));
    if (HasHighByte(first) || HasHighByte(tail)) SettleUnmarked(handle, FileName, size, file);
    return file;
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
    // A new file: it replaces an old one when committed.
    std::optional<rtl::TSafeFileWriter> Replacement;
    // An append: the earlier file, to read and (opened for appending, locked) to write.
    TDescriptor Reader;
    TDescriptor Appender;
    TEarlierFile Earlier;
    off_t Start = 0;  // the earlier file's size when the append began
    unsigned long long Written = 0;
    std::string Head;
    rtl::TTextEncoding Encoding = rtl::TTextEncoding::teAnsi;
    bool Started = false;
    bool Committed = false;

    void OpenEarlier(bool unicode);
    void WriteAppended(std::string_view bytes);
    void Begin();
};

// Opens the earlier file to read and to append, and takes the lock that keeps other appending
// exports of the program waiting until this one is done; a lock held longer than LockWait
// refuses the append. A file replaced (renamed over) while this one waited is opened anew. A
// file that ends inside a character (cut short) is refused: text added after it would make the
// whole file unreadable in its encoding.
void TExportFile::TState::OpenEarlier(bool unicode)
{
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (true) {
        Reader = TDescriptor(OpenToRead(FileName, Mapped));
        struct stat readSt {};
        ::fstat(Reader.Get(), &readSt);
        // The mode bits count even for the superuser, as for a file written anew.
        if ((readSt.st_mode & 0222) == 0 || ::access(Mapped.c_str(), W_OK) != 0) RaiseCannotCreate(FileName, EACCES);
        // The open never waits: a named pipe put in the file's place since it was opened to read
        // would wait for a reader for ever. Anything but a regular file is looked at again,
        // and the open to read names what it is.
        Appender = TDescriptor(::open(Mapped.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK));
        if (Appender.Get() < 0 && errno == ENXIO) continue;
        if (Appender.Get() < 0) RaiseCannotCreate(FileName, errno);
        struct stat appendKind {};
        if (::fstat(Appender.Get(), &appendKind) != 0 || !S_ISREG(appendKind.st_mode)) continue;
        if (const int flags = ::fcntl(Appender.Get(), F_GETFL); flags >= 0)
            (void)::fcntl(Appender.Get(), F_SETFL, flags & ~O_NONBLOCK);
        if (!LockWithin(Appender.Get(), FileName, deadline))
            RaiseCannotAppend(FileName, "another process has held it locked for " + std::to_string(LockWait.count()) +
                                            " seconds");
        struct stat appendSt {
        }, now{};
        ::fstat(Appender.Get(), &appendSt);
        if (SameFile(readSt, appendSt) && ::stat(Mapped.c_str(), &now) == 0 && SameFile(now, appendSt)) {
            Start = appendSt.st_size;
            Earlier = InspectEarlierFile(Reader.Get(), FileName, Start, unicode);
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

void TExportFile::TState::Begin()
{
    Started = true;
    if (Replacement) Replacement->Write(Head);
    else WriteAppended(Head);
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
    TState& s = *FState;
    s.FileName = FileName;
    s.Mapped = rtl::MapPath(FileName);
    OnTheFile(FileName, [&] {
        if (AppendToEarlier) s.OpenEarlier(Unicode);
        if (!AppendToEarlier || s.Earlier.Empty) {
            // A new or empty file starts with the mark of its encoding.
            s.Encoding = Unicode ? NewEncoding : rtl::TTextEncoding::teAnsi;
            s.Head = rtl::EncodeText("", s.Encoding);
        } else {
            s.Encoding = s.Earlier.Encoding;
            s.Head = EncodedWithoutMark(s.Earlier.LastLineOpen ? "\r\n" : "", s.Encoding, s.Earlier.BigEndian);
        }
        if (AppendToEarlier) return;
        s.Replacement.emplace();
        try {
            s.Replacement->Open(FileName);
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

rtl::TTextEncoding TExportFile::Encoding() const { return FState->Encoding; }

bool TExportFile::BigEndian() const { return FState->Earlier.BigEndian; }

rtl::TTextEncoding TExportFile::EncodingFor(std::string_view Text)
{
    TState& s = *FState;
    if (s.Earlier.Undecided && HasHighByte(Text)) {
        OnTheFile(s.FileName, [&] { SettleUnmarked(s.Reader.Get(), s.FileName, s.Start, s.Earlier); });
        s.Encoding = s.Earlier.Encoding;
        if (s.Earlier.CutShort) RaiseCannotAppend(s.FileName, "it ends inside a character, as a file cut short does");
    }
    return s.Encoding;
}

bool TExportFile::CodePageFor(std::string_view Text)
{
    const TState& s = *FState;
    if (!s.Earlier.Undecided && s.Encoding != rtl::TTextEncoding::teAnsi) return false;
    return HasHighByte(Text) && EncodingFor(Text) == rtl::TTextEncoding::teAnsi;
}

void TExportFile::CheckCodePageCell(int ACol, int ARow, std::string_view Text) const
{
    const TState& s = *FState;
    // An earlier file with letters of the code page stays in it, Unicode or not.
    const bool ownCodePage = !s.Replacement && !s.Earlier.Empty && !s.Earlier.Undecided;
    CheckCodePageText(s.FileName, ACol, ARow, Text,
                      ownCodePage ? "the file it is added to is in the code page" : "save it as Unicode");
}

void TExportFile::Write(std::string_view Bytes)
{
    OnTheFile(FState->FileName, [&] {
        if (!FState->Started) FState->Begin();
        if (FState->Replacement) FState->Replacement->Write(Bytes);
        else FState->WriteAppended(Bytes);
    });
}

void TExportFile::Commit()
{
    OnTheFile(FState->FileName, [&] {
        if (!FState->Started) FState->Begin();
        if (FState->Replacement) FState->Replacement->Commit();
        FState->Committed = true;
        if (const int err = FState->Appender.Close()) rtl::RaiseInOutError("close", FState->FileName, err);
        FState->Reader.Close();
    });
}

}  // namespace grid
