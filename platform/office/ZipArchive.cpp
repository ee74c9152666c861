// Zip archives as office files store their parts: read part by part on demand, written from memory.
#include "platform/office/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

std::string PartName(const zip_stat_t& st) { return st.name != nullptr ? st.name : std::string(); }

}  // namespace

struct TZipReader::TArchive {
    zip_t* Zip = nullptr;
    ~TArchive()
    {
        if (Zip) zip_discard(Zip);
    }
};

TZipReader::TZipReader(const std::string& fileName) : FArchive(std::make_unique<TArchive>()), FFileName(fileName)
{
    CheckOfficeFileToRead(fileName);
    int err = 0;
    const std::string path = rtl::MapPath(fileName);
    FArchive->Zip = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (FArchive->Zip) return;
    zip_error_t error;
    zip_error_init_with_code(&error, err);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw EOfficeFileError("Cannot open " + fileName + ": " + reason);
}

TZipReader::~TZipReader() = default;
TZipReader::TZipReader(TZipReader&&) noexcept = default;
TZipReader& TZipReader::operator=(TZipReader&&) noexcept = default;

bool TZipReader::Has(const std::string& name) const { return zip_name_locate(FArchive->Zip, name.c_str(), 0) >= 0; }

std::string TZipReader::Read(const std::string& name)
{
    const zip_int64_t index = zip_name_locate(FArchive->Zip, name.c_str(), 0);
    if (index < 0) throw EOfficeFileError("Incorrect file " + FFileName + ": no part " + name);
    return ReadIndex(index);
}

TZipEntries TZipReader::ReadAll()
{
    TZipEntries entries;
    const zip_int64_t count = zip_get_num_entries(FArchive->Zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(FArchive->Zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        entries[PartName(st)] = ReadIndex(i);
    }
    return entries;
}

void TZipReader::ReadInPieces(const std::string& name, const TTakePiece& take)
{
    const zip_int64_t index = zip_name_locate(FArchive->Zip, name.c_str(), 0);
    if (index < 0) throw EOfficeFileError("Incorrect file " + FFileName + ": no part " + name);
    std::uint64_t declaredSize = 0;
    ReadIndexInPieces(index, declaredSize, take);
}

std::string TZipReader::ReadIndex(std::int64_t index)
{
    std::string bytes;
    std::uint64_t declaredSize = 0;
    ReadIndexInPieces(index, declaredSize, [&](const char* piece, std::size_t size) {
        if (bytes.capacity() < declaredSize) bytes.reserve(static_cast<std::size_t>(declaredSize));
        bytes.append(piece, size);
    });
    return bytes;
}

// A part read in chunks: the size its header declares is checked against the caps before a
// byte is inflated, and the part may not grow past it, so a forged header can neither make
// the reader ask for gigabytes nor hand it more than it declared. Running out of memory
// while the piece is taken is reported naming the part.
void TZipReader::ReadIndexInPieces(std::int64_t index, std::uint64_t& declaredSize, const TTakePiece& take)
{
    zip_stat_t st;
    if (zip_stat_index(FArchive->Zip, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        throw EOfficeFileError("Cannot read part " + std::to_string(index) + " in " + FFileName);
    const std::string name = PartName(st);
    if (st.size > MaxTotalBytes - FBytesRead)
        throw EOfficeFileError("Part " + name + " in " + FFileName + " is too large (" + std::to_string(st.size) +
                               " bytes; the parts read may hold " + std::to_string(MaxTotalBytes >> 20) + " MiB)");
    if ((st.valid & ZIP_STAT_COMP_SIZE) && st.size > (std::uint64_t{1} << 20) && st.size / MaxPlainRatio > st.comp_size)
        throw EOfficeFileError("Part " + name + " in " + FFileName + " is compressed " +
                               std::to_string(st.size / std::max<zip_uint64_t>(st.comp_size, 1)) +
                               " to 1, more than a real file is: not read");
    declaredSize = st.size;
    zip_file_t* f = zip_fopen_index(FArchive->Zip, static_cast<zip_uint64_t>(index), 0);
    if (!f) throw EOfficeFileError("Cannot read " + name + " in " + FFileName);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> guard(f, zip_fclose);
    std::vector<char> chunk(65536);
    std::uint64_t done = 0;
    while (true) {
        const zip_int64_t n = zip_fread(f, chunk.data(), chunk.size());
        if (n < 0) throw EOfficeFileError("Cannot read " + name + " in " + FFileName);
        if (n == 0) break;
        if (done + static_cast<std::uint64_t>(n) > st.size)
            throw EOfficeFileError("Cannot read " + name + " in " + FFileName);
        done += static_cast<std::uint64_t>(n);
        try {
            take(chunk.data(), static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            throw EOfficeFileError("Not enough memory to read " + name + " in " + FFileName);
        }
    }
    if (done != st.size) throw EOfficeFileError("Cannot read " + name + " in " + FFileName);
    FBytesRead += st.size;
}

// The deflate level of written parts. The library's default is the highest level, which
// spends about eight times the time of this one for files under 5 % smaller.
constexpr zip_uint32_t WrittenDeflateLevel = 5;

std::string WriteZipBytes(const TZipEntries& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw EOfficeFileError("Cannot make a zip archive");
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        throw EOfficeFileError("Cannot make a zip archive");
    }
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* part = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            part ? zip_file_add(archive, name.c_str(), part, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                                  WrittenDeflateLevel) != 0) {
            if (part && index < 0) zip_source_free(part);
            zip_discard(archive);
            zip_source_free(buffer);
            throw EOfficeFileError("Cannot add " + name + " to a zip archive");
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        throw EOfficeFileError("Cannot make a zip archive");
    }
    std::string out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        out.resize(static_cast<std::size_t>(size));
        zip_source_read(buffer, out.data(), size);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return out;
}

}  // namespace office
