// The bytes of one zip part inflated from its compressed bytes as they come, checked against what the archive declares.
#include "platform/office/ZipPartInflater.h"

#include <zlib.h>

#include <new>
#include <vector>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Paths.h"

namespace office {

// Each part read deflated gets one of these. Stream is value-initialized, so zlib uses its default
// allocator, and the destructor's inflateEnd frees whatever inflateInit2 set up. Out is a fixed 64
// KiB window, so one inflate call hands on at most 65536 plain bytes.
struct TZipPartInflater::TInflate {
    z_stream Stream{};
    std::vector<char> Out = std::vector<char>(65536);
    ~TInflate() { inflateEnd(&Stream); }
};

// Keeps references to part, fileName and take, not copies, so all three must outlive the inflater.
// FCrc starts at zlib's initial CRC value, and each piece handed on is folded into it.
TZipPartInflater::TZipPartInflater(const TZipPartInfo& part, const std::string& fileName, const TTakePiece& take)
    : FPart(part), FFileName(fileName), FTake(take), FCrc(static_cast<std::uint32_t>(crc32(0, nullptr, 0)))
{
    // The method is checked before any inflate state exists, so an unsupported part costs nothing.
    if (part.Method != 0 && part.Method != 8)
        throw EOfficeFileError("Part " + rtl::ShownValue(part.Name) + " in " + rtl::DisplayPath(fileName) +
                               " is compressed with method " + std::to_string(part.Method) +
                               ", which office files do not use (only stored and deflated parts are read)");
    // A stored part (method 0) has no TInflate, and Take hands its bytes on unchanged.
    if (part.Method == 8) {
        FInflate = std::make_unique<TInflate>();
        // Raw deflate, as zip parts hold it.
        if (inflateInit2(&FInflate->Stream, -MAX_WBITS) != Z_OK)
            throw EOfficeFileError("Not enough memory to read " + rtl::ShownValue(part.Name) + " in " +
                                   rtl::DisplayPath(fileName));
    }
}

TZipPartInflater::~TZipPartInflater() = default;

[[noreturn]] void TZipPartInflater::Fail(const std::string& why) const
{
    throw EOfficeFileError("Cannot read " + rtl::ShownValue(FPart.Name) + " in " + rtl::DisplayPath(FFileName) + ": " +
                           why);
}

bool TZipPartInflater::Take(const char* bytes, std::size_t size)
{
    // Once the stream has ended, further bytes are refused, not inflated, so trailing data is
    // never handed on as the part's.
    if (FEnded) return false;
    if (!FInflate) {
        Hand(bytes, size);
        return true;
    }
    z_stream& zs = FInflate->Stream;
    // zlib only reads from next_in, so casting away const here does not modify the caller's bytes.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
    zs.avail_in = static_cast<uInt>(size);
    // Each pass refills the whole output window. A full window (avail_out 0) may mean more output
    // is pending from the same input, so the loop goes round again instead of asking for more
    // input.
    while (!FEnded) {
        zs.next_out = reinterpret_cast<Bytef*>(FInflate->Out.data());
        zs.avail_out = static_cast<uInt>(FInflate->Out.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        // Out of memory is raised as std::bad_alloc, not as damaged data.
        if (rc == Z_MEM_ERROR) throw std::bad_alloc();
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) Fail("its compressed bytes are damaged");
        Hand(FInflate->Out.data(), FInflate->Out.size() - zs.avail_out);
        FEnded = rc == Z_STREAM_END;
        // All taken and nothing more to hand on: the next compressed bytes are needed.
        if (rc == Z_BUF_ERROR || (zs.avail_in == 0 && zs.avail_out != 0)) break;
    }
    return !FEnded;
}

// The next plain bytes inflated.
void TZipPartInflater::Hand(const char* bytes, std::size_t size)
{
    if (size == 0) return;
    // FPlain never exceeds FPart.Size, so the subtraction cannot wrap. With 100 declared, 90
    // already handed on and 20 more inflated, 20 > 10 fails before any of the 20 reach FTake.
    if (size > FPart.Size - FPlain) Fail("it holds more than the " + std::to_string(FPart.Size) + " bytes it declares");
    FPlain += size;
    FCrc = static_cast<std::uint32_t>(crc32(FCrc, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(size)));
    FTake(bytes, size);
}

void TZipPartInflater::Finish()
{
    // A deflated part must have reached its end-of-stream mark. A stored part has none, so only
    // its byte count is checked.
    if (FInflate && !FEnded) Fail("its compressed bytes end before the part does");
    if (FPlain != FPart.Size)
        Fail("it holds " + std::to_string(FPlain) + " bytes, not the " + std::to_string(FPart.Size) +
             " bytes it declares");
    // The checksum is compared only when the directory supplied one.
    if (FPart.HasCrc && FCrc != FPart.Crc) Fail("its bytes do not match their checksum");
}

}  // namespace office
