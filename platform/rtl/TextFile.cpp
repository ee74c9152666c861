// Buffered line-oriented text files in the system code page.
#include "platform/rtl/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <utility>
#include <vector>
#include <unistd.h>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/WrittenFiles.h"
#include "platform/rtl/WriteBehind.h"

namespace rtl {

namespace {

constexpr std::size_t kReadBufferSize = 256 * 1024;
constexpr std::size_t kWriteFlushSize = 256 * 1024;

enum class TMode { Closed, Input, Output };

// Buffers kept of each kind, and the largest read buffer kept.
constexpr std::size_t kStockedBuffers = 4;
constexpr std::size_t kLargestStockedRead = 8 * 1024 * 1024;

// A read buffer and its size in bytes.
struct TReadBuffer {
    std::unique_ptr<char[]> Bytes;
    std::size_t Size = 0;
};

// The read and write buffers of files gone, kept for the next files: a tool
// that reads and writes thousands of files would otherwise take fresh pages
// from the system for each file, fault them in as it fills them and give
// them back when the file goes. Shared by every thread, a few of each kind.
class TBufferStock {
public:
    static TBufferStock& Get()
    {
        static TBufferStock* const stock = new TBufferStock;  // never destroyed: files close during exit
        return *stock;
    }

    // A kept read buffer of at least `size` bytes, or none.
    TReadBuffer TakeRead(std::size_t size)
    {
        std::lock_guard lock(FMutex);
        for (std::size_t k = 0; k < FReads.size(); ++k) {
            if (FReads[k].Size < size) continue;
            TReadBuffer taken = std::move(FReads[k]);
            FReads.erase(FReads.begin() + static_cast<std::ptrdiff_t>(k));
            return taken;
        }
        return {};
    }
    // The kept write buffer with the most room, or an empty string.
    std::string TakeWrite()
    {
        std::lock_guard lock(FMutex);
        std::string taken;
        if (FWrites.empty()) return taken;
        taken.swap(FWrites.back());
        FWrites.pop_back();
        return taken;
    }
    void Give(TReadBuffer buffer)
    {
        if (!buffer.Bytes || buffer.Size > kLargestStockedRead) return;
        std::lock_guard lock(FMutex);
        if (FReads.size() < kStockedBuffers) FReads.push_back(std::move(buffer));
    }
    void Give(std::string buffer)
    {
        if (buffer.capacity() < kWriteFlushSize) return;
        buffer.clear();
        std::lock_guard lock(FMutex);
        if (FWrites.size() < kStockedBuffers) FWrites.push_back(std::move(buffer));
    }

private:
    std::mutex FMutex;
    std::vector<TReadBuffer> FReads;
    std::vector<std::string> FWrites;
};

}  // namespace

struct TTextFile::Impl {
    std::string name;
    int fd = -1;
    TMode mode = TMode::Closed;
    // Input: bytes [pos, len) of `in` are read from the file but not consumed. The buffer
    // is taken on the first Reset (from the stock of files gone, else made) and left
    // unfilled: a tool that opens thousands of small files would otherwise clear the whole
    // buffer for each.
    TReadBuffer in;
    // True while `in` holds the whole file from its first byte (ReadWhole).
    bool heldWhole = false;
    std::uint64_t sizeAtOpen = 0;
    std::size_t pos = 0;
    std::size_t len = 0;
    // The bytes of `in` from a place at or before `pos` up to `asciiEnd` are ASCII
    // (ReadAsciiLn): a buffer is looked over once, not line by line. 0 after every
    // fill of the buffer.
    std::size_t asciiEnd = 0;
    // Lines read since Reset, and the longest line ReadLn takes (0: no bound).
    long long lineNumber = 0;
    std::size_t maxLine = 0;
    // Bytes Fill has read since Reset, and those it may still read (SetReadLimit).
    std::uint64_t fromFile = 0;
    std::uint64_t unread = UINT64_MAX;
    // Output: code-page bytes waiting to be written.
    std::string out;
    // Rewrite writes through a temporary file that Close renames over the
    // old one (Append extends the file in place through `fd`).
    TSafeFileWriter replacement;
    bool rewritten = false;
    // The mapped path of an Append, noted as written when the file closes.
    std::string appendedPath;
    // Exceptions in flight when the file was rewritten: more of them at
    // destruction means the writing was abandoned, and the old file is kept.
    int exceptionsAtRewrite = 0;
    // Declared last: destroyed first, so its thread is joined before the
    // members its writes use go away.
    TWriteBehind behind{[this](const std::string& bytes) { WriteBytes(bytes); }};

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // The buffers go to the stock for the next file.
    ~Impl()
    {
        TBufferStock& stock = TBufferStock::Get();
        stock.Give(std::move(in));
        stock.Give(std::move(out));
        stock.Give(behind.TakeSpare());
    }

    // A read buffer of at least `size` bytes, its content left as it is when it is one.
    void RequireReadBuffer(std::size_t size)
    {
        if (in.Size >= size) return;
        TReadBuffer kept = TBufferStock::Get().TakeRead(size);
        if (!kept.Bytes) kept = {std::make_unique_for_overwrite<char[]>(size), size};
        TBufferStock::Get().Give(std::exchange(in, std::move(kept)));
    }

    // Reads the next block; false at the end of the file.
    bool Fill()
    {
        pos = 0;
        len = 0;
        asciiEnd = 0;
        heldWhole = false;
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(in.Size, unread));
        if (wanted == 0) return false;
        while (true) {
            const ssize_t n = ::read(fd, in.Bytes.get(), wanted);
            if (n >= 0) {
                len = static_cast<std::size_t>(n);
                fromFile += len;
                unread -= len;
                return n > 0;
            }
            if (errno != EINTR) RaiseInOutError("read", name, errno);
        }
    }

    // Writes `bytes` to the file: through the temporary file of a Rewrite,
    // or straight to the descriptor of an Append.
    void WriteBytes(const std::string& bytes)
    {
        if (rewritten) {
            replacement.Write(bytes);
            return;
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                RaiseInOutError("write", name, errno);
            }
            done += static_cast<std::size_t>(n);
        }
    }

    // A full buffer goes to the writer thread, so converting and formatting
    // the next lines overlaps the system's copying of this one.
    void WriteFullBuffer()
    {
        try {
            behind.Submit(out);
        } catch (...) {
            out.clear();
            throw;
        }
    }

    // An empty output buffer with room for a whole block: lines appended to a buffer
    // grown from nothing would copy it again at every doubling, and the large blocks
    // freed on the way go back to the system only to be taken again by the next file.
    // Appends keep growing theirs: a tool may hold hundreds of files open to append to.
    void ReserveOutput()
    {
        constexpr std::size_t room = kWriteFlushSize + kWriteFlushSize / 8;
        if (out.capacity() < room) {
            std::string kept = TBufferStock::Get().TakeWrite();
            if (kept.capacity() > out.capacity()) out.swap(kept);
        }
        out.clear();
        out.reserve(room);
    }

    // Writes everything buffered, the writer thread's part first.
    void WriteOut()
    {
        try {
            behind.Wait();
            WriteBytes(out);
        } catch (...) {
            out.clear();
            throw;
        }
        out.clear();
    }

    void Open(int flags, const char* operation)
    {
        if (flags == O_RDONLY) {
            // The name as written opens a file that is there without MapPath's look-up;
            // anything else is opened again through MapPath, for its match without regard
            // to case or for the error that names what is there.
            int err = 0;
            mode_t kind = 0;
            fd = OpenRegularFileToRead(MapPathAsWritten(name), err, kind, &sizeAtOpen);
            if (fd < 0) fd = OpenRegularFileToRead(MapPath(name), name, &sizeAtOpen);
            return;
        }
        const std::string mapped = MapPath(name);
        const int handle = ::open(mapped.c_str(), flags | O_CLOEXEC, 0666);
        if (handle < 0) RaiseInOutError(operation, name, errno);
        // A folder opens for reading on Linux; it is no text file.
        struct stat st;
        if (::fstat(handle, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(handle);
            RaiseInOutError(operation, name, EISDIR);
        }
        if (flags & O_CREAT) NoteFileCreated(mapped);
        appendedPath = mapped;
        fd = handle;
    }

    // A line longer than the bound is refused before more of it is read: a file of
    // one endless line would otherwise be taken into memory whole.
    void CheckLineLength(std::size_t bytes) const
    {
        if (maxLine == 0 || bytes <= maxLine) return;
        throw EInOutError("I/O error 27: \"" + DisplayPath(name) + "\", line " + std::to_string(lineNumber + 1) +
                              " is longer than " + std::to_string(maxLine) + " bytes",
                          EFBIG);
    }

    void Require(TMode wanted, const char* operation)
    {
        if (mode == wanted) return;
        if (mode == TMode::Closed) RaiseFileModeError(103, operation, name);
        RaiseFileModeError(wanted == TMode::Input ? 104 : 105, operation, name);
    }

    void Close()
    {
        if (mode == TMode::Closed) return;
        const TMode was = mode;
        mode = TMode::Closed;
        pos = len = asciiEnd = 0;
        heldWhole = false;
        int err = 0;
        if (was == TMode::Output) {
            try {
                behind.WaitForClose();
                // A write that failed and was reported has already removed
                // the temporary file: there is nothing left to put in place.
                if (rewritten && !replacement.IsOpen()) {
                    rewritten = false;
                    out.clear();
                    return;
                }
                WriteBytes(out);
                out.clear();
            } catch (...) {
                out.clear();
                if (rewritten) {
                    rewritten = false;
                    replacement.Discard();
                } else {
                    ::close(fd);
                    fd = -1;
                }
                throw;
            }
            if (rewritten) {
                rewritten = false;
                replacement.Commit();
                return;
            }
        }
        if (::close(fd) != 0 && was == TMode::Output) err = errno;
        fd = -1;
        if (err != 0) RaiseInOutError("close", name, err);
        if (was == TMode::Output) NoteFileWritten(appendedPath);
    }
};

TTextFile::TTextFile() : FImpl(std::make_unique<Impl>()) {}

TTextFile::TTextFile(const std::string& fileName) : TTextFile() { FImpl->name = fileName; }

TTextFile::~TTextFile()
{
    if (!FImpl) return;
    // A file rewritten and left open while an exception unwinds was not
    // finished: keep the old file instead of putting a partial one in place.
    if (FImpl->replacement.IsOpen() && std::uncaught_exceptions() > FImpl->exceptionsAtRewrite) {
        FImpl->behind.Abandon();
        FImpl->replacement.Discard();
        return;
    }
    try {
        FImpl->Close();
    } catch (...) {
        // A destructor cannot report; Close() does.
    }
}

TTextFile::TTextFile(TTextFile&&) noexcept = default;

TTextFile& TTextFile::operator=(TTextFile&& other) noexcept
{
    if (this != &other) {
        try {
            if (FImpl) FImpl->Close();
        } catch (...) {
        }
        FImpl = std::move(other.FImpl);
    }
    return *this;
}

void TTextFile::Assign(const std::string& fileName)
{
    FImpl->Close();
    FImpl->name = fileName;
}

const std::string& TTextFile::FileName() const { return FImpl->name; }

void TTextFile::Reset()
{
    FImpl->Close();
    FImpl->Open(O_RDONLY, "open");
    FImpl->RequireReadBuffer(kReadBufferSize);
    FImpl->heldWhole = false;
    FImpl->pos = FImpl->len = FImpl->asciiEnd = 0;
    FImpl->lineNumber = 0;
    FImpl->fromFile = 0;
    FImpl->unread = UINT64_MAX;
    FImpl->mode = TMode::Input;
}

void TTextFile::Rewrite()
{
    FImpl->Close();
    FImpl->replacement.Open(FImpl->name);
    FImpl->rewritten = true;
    FImpl->exceptionsAtRewrite = std::uncaught_exceptions();
    FImpl->ReserveOutput();
    FImpl->mode = TMode::Output;
}

void TTextFile::Append()
{
    FImpl->Close();
    FImpl->Open(O_WRONLY | O_APPEND, "open for appending");
    FImpl->out.clear();
    FImpl->mode = TMode::Output;
}

void TTextFile::Close() { FImpl->Close(); }

TSafeFileWriter TTextFile::CloseAside()
{
    Impl& f = *FImpl;
    if (f.mode != TMode::Output || !f.rewritten) {
        f.Close();
        RaiseFileModeError(103, "close", f.name);
    }
    f.mode = TMode::Closed;
    try {
        f.behind.WaitForClose();
        f.WriteBytes(f.out);
        f.out.clear();
        f.rewritten = false;
        f.replacement.Finish();
    } catch (...) {
        f.out.clear();
        f.rewritten = false;
        f.replacement.Discard();
        throw;
    }
    return std::move(f.replacement);
}

bool TTextFile::IsOpen() const { return FImpl->mode != TMode::Closed; }

std::string TTextFile::ReadLn()
{
    std::string line;
    ReadLn(line);
    return line;
}

// A line ends at LF; a CR right before it belongs to the break. A lone CR is
// kept as text: ending the line there would cut off what follows it up to the
// next LF, which is data loss.
bool TTextFile::ReadLn(std::string& line)
{
    Impl& f = *FImpl;
    f.Require(TMode::Input, "read");
    line.clear();
    // Bytes of the line taken so far, from the file (before conversion).
    std::size_t taken = 0;
    bool consumed = false;
    while (true) {
        if (f.pos >= f.len && !f.Fill()) break;
        const char* start = f.in.Bytes.get() + f.pos;
        const std::size_t avail = f.len - f.pos;
        const void* nl = std::memchr(start, '\n', avail);
        if (nl != nullptr) {
            const std::size_t n = static_cast<const char*>(nl) - start;
            // The CR of a CR LF may have come with an earlier block.
            const bool crBreak = n > 0 ? start[n - 1] == '\r' : taken > 0 && line.back() == '\r';
            f.CheckLineLength(taken + n - (crBreak ? 1 : 0));
            AppendWin1250AsUtf8(line, start, n);
            f.pos += n + 1;
            ++f.lineNumber;
            if (crBreak) line.pop_back();
            return true;
        }
        // One byte of room beyond the bound for the CR of a break in the next block.
        taken += avail;
        f.CheckLineLength(taken > 0 ? taken - 1 : 0);
        AppendWin1250AsUtf8(line, start, avail);
        f.pos = f.len;
        consumed = true;
    }
    // Last line without a line break (a lone CR at its end is kept: it is not
    // followed by LF, so it is text).
    if (consumed) {
        f.CheckLineLength(taken);
        ++f.lineNumber;
    }
    return consumed;
}

bool TTextFile::ReadAsciiLn(std::string_view& line)
{
    Impl& f = *FImpl;
    f.Require(TMode::Input, "read");
    if (f.pos >= f.len) return false;
    const char* const start = f.in.Bytes.get() + f.pos;
    const void* const nl = std::memchr(start, '\n', f.len - f.pos);
    if (nl == nullptr) return false;
    const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
    if (f.asciiEnd < f.pos + n) {
        // The rest of the buffer is looked over up to its first byte beyond ASCII: the
        // lines before that byte then pass without a look of their own.
        const std::size_t from = std::max(f.asciiEnd, f.pos);
        f.asciiEnd = from + AsciiRun(f.in.Bytes.get() + from, f.len - from);
        if (f.asciiEnd < f.pos + n) return false;
    }
    const std::size_t length = n > 0 && start[n - 1] == '\r' ? n - 1 : n;
    f.CheckLineLength(length);
    f.pos += n + 1;
    ++f.lineNumber;
    line = {start, length};
    return true;
}

void TTextFile::SetMaxLineLength(std::size_t bytes) { FImpl->maxLine = bytes; }

void TTextFile::SetReadLimit(std::uint64_t bytes)
{
    Impl& f = *FImpl;
    f.Require(TMode::Input, "limit reading of");
    // The limit counts from the file's start: bytes already buffered past it are dropped.
    if (f.fromFile > bytes) {
        const std::uint64_t over = f.fromFile - bytes;
        f.len -= static_cast<std::size_t>(std::min<std::uint64_t>(over, f.len - f.pos));
        f.fromFile = bytes;
    }
    f.unread = bytes - f.fromFile;
}

std::string_view TTextFile::ReadWhole(std::uint64_t limit)
{
    Impl& f = *FImpl;
    f.Require(TMode::Input, "read");
    if (f.heldWhole) return HeldText();
    // A read limit set before (SetReadLimit) is kept: such a file is read in blocks.
    if (f.fromFile != 0 || f.sizeAtOpen > limit || f.sizeAtOpen == 0 || f.unread < f.sizeAtOpen) return {};
    const auto size = static_cast<std::size_t>(f.sizeAtOpen);
    f.RequireReadBuffer(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(f.fd, f.in.Bytes.get() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RaiseInOutError("read", f.name, errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    f.pos = 0;
    f.len = got;
    f.asciiEnd = 0;
    f.fromFile = got;
    f.unread -= got;
    // A file that shrank since it was opened is not held whole: its readers look
    // through the descriptor, as at any other size.
    f.heldWhole = got == size;
    return HeldText();
}

std::string_view TTextFile::HeldText() const
{
    const Impl& f = *FImpl;
    if (f.mode != TMode::Input || !f.heldWhole) return {};
    return {f.in.Bytes.get(), f.len};
}

std::uint64_t TTextFile::SizeAtReset() const { return FImpl->mode == TMode::Input ? FImpl->sizeAtOpen : 0; }

std::size_t TTextFile::ReadAt(std::uint64_t offset, char* into, std::size_t count) const
{
    const Impl& f = *FImpl;
    if (f.mode != TMode::Input) return 0;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(f.fd, into + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool TTextFile::Eof()
{
    Impl& f = *FImpl;
    f.Require(TMode::Input, "test end of");
    if (f.pos < f.len) return false;
    return !f.Fill();
}

void TTextFile::Write(std::string_view text)
{
    Impl& f = *FImpl;
    f.Require(TMode::Output, "write");
    // The code page never takes more bytes than UTF-8: room for the whole text at once
    // spares a large write its growing copies.
    f.out.reserve(f.out.size() + text.size());
    AppendUtf8AsWin1250(f.out, text.data(), text.size());
    if (f.out.size() >= kWriteFlushSize) f.WriteFullBuffer();
}

void TTextFile::WriteLn(std::string_view text)
{
    Impl& f = *FImpl;
    f.Require(TMode::Output, "write");
    AppendUtf8AsWin1250(f.out, text.data(), text.size());
    f.out.append("\r\n", 2);
    if (f.out.size() >= kWriteFlushSize) f.WriteFullBuffer();
}

void TTextFile::Flush()
{
    Impl& f = *FImpl;
    f.Require(TMode::Output, "flush");
    f.WriteOut();
}

void AssignFile(TTextFile& f, const std::string& fileName) { f.Assign(fileName); }
void Reset(TTextFile& f) { f.Reset(); }
void Rewrite(TTextFile& f) { f.Rewrite(); }
void Append(TTextFile& f) { f.Append(); }
void CloseFile(TTextFile& f) { f.Close(); }
std::string ReadLn(TTextFile& f) { return f.ReadLn(); }
void ReadLn(TTextFile& f, std::string& line) { f.ReadLn(line); }
void Write(TTextFile& f, std::string_view text) { f.Write(text); }
void WriteLn(TTextFile& f, std::string_view text) { f.WriteLn(text); }
bool Eof(TTextFile& f) { return f.Eof(); }

}  // namespace rtl
