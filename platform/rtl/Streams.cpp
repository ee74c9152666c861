// Byte streams: the abstract stream's helpers, file, memory, bytes and string streams.
#include "platform/rtl/Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"

namespace rtl {

// --- TStream

long long TStream::Position() { return Seek(0, soCurrent); }

// The position goes through Seek from the start, so an offset a descendant's Seek clamps
// (TMemoryStream clamps negatives to 0) is clamped here too.
void TStream::SetPosition(long long position) { Seek(position, soBeginning); }

long long TStream::Size()
{
    // The current position is saved, the end is found, and the position is put back, so the caller
    // sees no move. Example: at 10 in a 100-byte stream, Seek(0, soEnd) returns 100 and Seek(10,
    // soBeginning) restores 10.
    const long long pos = Seek(0, soCurrent);
    const long long size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

// Streams that can resize override this; the base class always raises.
void TStream::SetSize(long long /*newSize*/) { throw EStreamError("Stream size cannot be changed"); }

void TStream::ReadBuffer(void* buffer, long long count)
{
    auto* p = static_cast<char*>(buffer);
    long long done = 0;
    // Read may return fewer bytes than asked, so the loop keeps reading the rest. A return of 0 or
    // less means the stream ended early. Example: count 10, Read gives 6, then 0, and
    // ShortReadMessage is asked about 4 missing bytes.
    while (done < count) {
        const long long n = Read(p + done, count - done);
        if (n <= 0) throw EReadError(ShortReadMessage(count - done));
        done += n;
    }
}

void TStream::WriteBuffer(const void* buffer, long long count)
{
    const auto* p = static_cast<const char*>(buffer);
    long long done = 0;
    while (done < count) {
        const long long n = Write(p + done, count - done);
        // A write of 0 bytes counts as a failure, so a stream that accepts nothing cannot keep
        // this loop spinning.
        if (n <= 0) throw EWriteError("Stream write error");
        done += n;
    }
}

std::string TStream::ShortReadMessage(long long /*missing*/) { return "Stream read error"; }

long long TStream::CopyFrom(TStream& source, long long count)
{
    // A count of 0 means the whole source: it is rewound and its size taken. Any other count
    // starts at the source's current position.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    constexpr long long kChunk = 1 << 16;
    // The buffer is no larger than the copy, so a small copy does not allocate 64 KiB. Example: a
    // count of 100000 gives a 65536-byte buffer and two passes, 65536 bytes then 34464.
    std::vector<char> buffer(static_cast<std::size_t>(std::min(count, kChunk)));
    long long left = count;
    while (left > 0) {
        const long long n = std::min(left, kChunk);
        // ReadBuffer raises when the source runs out, so the copy never ends short without an
        // error.
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

// --- TFileStream

TFileStream::TFileStream(const std::string& fileName, unsigned mode) : FFileName(fileName)
{
    // The two open branches below use the mapped path. Messages name the file through DisplayPath
    // of the name as given.
    const std::string mapped = MapPath(fileName);
    // fmCreate fills the whole high byte, so the sharing flags (0x10 to 0x40) do not hide it.
    // fmOpenRead is 0, so a mode with low bits 0 is a read.
    if ((mode & 0xFF00) == fmCreate) {
        try {
            FReplacement.Open(fileName);
        } catch (const EInOutError& e) {
            // The writer's EInOutError becomes EFCreateError, with the system text for its error
            // code.
            throw EFCreateError("Cannot create file \"" + DisplayPath(fileName) + "\". " + std::strerror(e.ErrorCode));
        }
        // FHandle mirrors the temporary file's descriptor, so Seek, Read and SetSize act on the
        // new content.
        FHandle = FReplacement.Handle();
        FCreated = true;
        // The destructor compares against this count: only an exception raised after construction
        // makes it discard. This holds even for a stream built while another exception is already
        // unwinding.
        FExceptionsAtCreate = std::uncaught_exceptions();
        return;
    }
    if ((mode & 3) == fmOpenRead) {
        // Only a regular file is read: a named pipe would block the open, a device such
        // as /dev/zero would never end.
        int err = 0;
        mode_t kind = 0;
        FHandle = OpenRegularFileToRead(mapped, err, kind);
        // A nonzero kind with a failed open means the path exists but is not a regular file. That
        // gets its own message, not the system reason.
        if (FHandle < 0 && kind != 0)
            throw EFOpenError("Cannot open file \"" + DisplayPath(fileName) + "\". It is " + NonRegularFileKind(kind) +
                              ", not a file");
        if (FHandle < 0)
            throw EFOpenError("Cannot open file \"" + DisplayPath(fileName) + "\". " + OpenFailureReason(mapped, err));
        return;
    }
    // Without O_CREAT the file must already exist. Any access value other than fmOpenWrite opens
    // for reading and writing.
    const int flags = (mode & 3) == fmOpenWrite ? O_WRONLY : O_RDWR;
    FHandle = ::open(mapped.c_str(), flags | O_CLOEXEC);
    // errno is saved at once, because fstat and close below may change it.
    int err = errno;
    if (FHandle >= 0) {
        struct stat st;
        // A directory that does open is closed and reported as EISDIR, so it takes the same error
        // path as a failed open.
        if (::fstat(FHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(FHandle);
            FHandle = -1;
            err = EISDIR;
        }
    }
    if (FHandle < 0)
        throw EFOpenError("Cannot open file \"" + DisplayPath(fileName) + "\". " + OpenFailureReason(mapped, err));
}

TFileStream::~TFileStream()
{
    // In create mode the descriptor belongs to FReplacement, so this stream never closes it. After
    // Commit the writer is no longer open and nothing is left to do.
    if (FCreated) {
        if (!FReplacement.IsOpen()) return;
        // Unwinding means the content is not complete: the old file stays.
        if (std::uncaught_exceptions() > FExceptionsAtCreate) {
            FReplacement.Discard();
            return;
        }
        try {
            FReplacement.Commit();
        } catch (...) {
            // A destructor cannot report; Commit does.
        }
        return;
    }
    // Only the plain open modes own FHandle and close it here.
    if (FHandle >= 0) ::close(FHandle);
}

void TFileStream::Commit()
{
    if (!FCreated || !FReplacement.IsOpen()) return;
    // FHandle is cleared before Commit, so the stream no longer holds the writer's descriptor,
    // whether Commit succeeds or raises.
    FHandle = -1;
    FReplacement.Commit();
}

long long TFileStream::Read(void* buffer, long long count)
{
    if (count <= 0) return 0;
    while (true) {
        const ssize_t n = ::read(FHandle, buffer, static_cast<std::size_t>(count));
        // 0 means end of file. A short count is returned as is, and ReadBuffer asks again for the
        // rest. An interrupted read is retried.
        if (n >= 0) return n;
        if (errno != EINTR)
            throw EReadError("Stream read error in \"" + DisplayPath(FFileName) + "\". " + std::strerror(errno));
    }
}

std::string TFileStream::ShortReadMessage(long long missing)
{
    // The current offset is where the file ran out. Example: asking for 100 bytes at 0 of a
    // 60-byte file reads 60, then 0, giving "ends at byte 60, 40 bytes short".
    const off_t at = ::lseek(FHandle, 0, SEEK_CUR);
    return "Stream read error in \"" + DisplayPath(FFileName) + "\": the file ends at byte " + std::to_string(at) +
           ", " + std::to_string(missing) + " bytes short of what was to be read";
}

long long TFileStream::Write(const void* buffer, long long count)
{
    if (count <= 0) return 0;
    if (FCreated) {
        // Raises EInOutError naming the file; the temporary file is then gone.
        FHandle = -1;
        FReplacement.Write(buffer, static_cast<std::size_t>(count));
        FHandle = FReplacement.Handle();
        // The writer either takes all bytes or raises, so the full count is returned.
        return count;
    }
    while (true) {
        const ssize_t n = ::write(FHandle, buffer, static_cast<std::size_t>(count));
        // A partial write is returned for WriteBuffer to finish. An interrupted write is retried.
        if (n >= 0) return n;
        if (errno != EINTR) throw EWriteError("Stream write error");
    }
}

long long TFileStream::Seek(long long offset, TSeekOrigin origin)
{
    const int whence = origin == soBeginning ? SEEK_SET : (origin == soCurrent ? SEEK_CUR : SEEK_END);
    const off_t result = ::lseek(FHandle, static_cast<off_t>(offset), whence);
    if (result < 0)
        throw EStreamError("Stream seek error in \"" + DisplayPath(FFileName) + "\". " + std::strerror(errno));
    return result;
}

void TFileStream::SetSize(long long newSize)
{
    // ftruncate does not move the offset, so a position past the new end is pulled back to it.
    // Example: at 500, SetSize(100) leaves 100; at 50 it stays 50.
    const long long pos = Position();
    if (::ftruncate(FHandle, static_cast<off_t>(newSize)) != 0)
        throw EStreamError("Cannot change the size of \"" + DisplayPath(FFileName) + "\". " + std::strerror(errno));
    if (pos > newSize) Seek(newSize, soBeginning);
}

// --- TMemoryStream

long long TMemoryStream::Read(void* buffer, long long count)
{
    const long long size = Size();
    // A position past the end, which Seek allows, reads nothing.
    if (count <= 0 || FPosition >= size) return 0;
    // Example: size 10, position 7, count 5 copies 3 bytes.
    const long long n = std::min(count, size - FPosition);
    std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

long long TMemoryStream::Write(const void* buffer, long long count)
{
    if (count <= 0) return 0;
    const long long end = FPosition + count;
    // Writing past the end grows the vector, and resize zero-fills the gap. Example: size 4,
    // position 10, 2 bytes written give size 12 with bytes 4 to 9 zero.
    if (end > Size()) FData.resize(static_cast<std::size_t>(end));
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition = end;
    return count;
}

long long TMemoryStream::Seek(long long offset, TSeekOrigin origin)
{
    long long target = offset;
    if (origin == soCurrent) target += FPosition;
    else if (origin == soEnd) target += Size();
    // The position may lie past the end (a later write fills the gap with
    // zeros) but never before the start.
    FPosition = std::max(0LL, target);
    return FPosition;
}

void TMemoryStream::SetSize(long long newSize)
{
    // A negative size empties the stream. A position beyond the new end moves to the end.
    FData.resize(static_cast<std::size_t>(std::max(0LL, newSize)));
    if (FPosition > Size()) FPosition = Size();
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream)
{
    // The whole source is loaded from its start, whatever its position was.
    stream.SetPosition(0);
    const long long size = stream.Size();
    FData.resize(static_cast<std::size_t>(size));
    if (size > 0) stream.ReadBuffer(FData.data(), size);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    CheckWholeFileSize(fileName, file.Size());
    LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& stream) const
{
    // SaveToStream writes nothing for empty content, so the target is left untouched.
    if (!FData.empty()) stream.WriteBuffer(FData.data(), static_cast<long long>(FData.size()));
}

void TMemoryStream::SaveToFile(const std::string& fileName) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
    // An explicit Commit lets close and rename errors reach the caller. If SaveToStream raises,
    // the destructor runs while unwinding and keeps the old file.
    file.Commit();
}

// --- TBytesStream, TStringStream

TBytesStream::TBytesStream(std::vector<std::uint8_t> bytes) { FData = std::move(bytes); }

TStringStream::TStringStream(std::string_view data) { FData.assign(data.begin(), data.end()); }

std::string TStringStream::DataString() const
{
    return std::string(reinterpret_cast<const char*>(FData.data()), FData.size());
}

std::string TStringStream::ReadString(long long count)
{
    // The count is clamped to what is left after the position, and never below 0. Example: size
    // 10, position 8, count 5 gives 2; a position past the end gives 0.
    const long long n = std::max(0LL, std::min(count, Size() - FPosition));
    std::string out(static_cast<std::size_t>(n), '\0');
    // n is already within bounds, so Read returns all n bytes.
    if (n > 0) Read(out.data(), n);
    return out;
}

void TStringStream::WriteString(std::string_view text)
{
    // The text goes in at the position, overwriting and extending as Write does.
    WriteBuffer(text.data(), static_cast<long long>(text.size()));
}

}  // namespace rtl
