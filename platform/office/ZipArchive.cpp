// Zip archives as office files store their parts: read part by part on demand, written from memory and files.
#include "platform/office/ZipArchive.h"

#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/ZipPartInflater.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/HiddenCharacters.h"

namespace office {

namespace {

std::string PartName(const zip_stat_t& st) { return st.name != nullptr ? st.name : std::string(); }

// The file was found and is readable (CheckOfficeFileToRead): what the library could not take
// is the archive itself, and the message says what is wrong with it.
[[noreturn]] void RaiseOpenError(const std::string& fileName, int err)
{
    const std::string incorrect = "Incorrect file " + rtl::DisplayPath(fileName) + ": ";
    switch (err) {
    case ZIP_ER_MEMORY: throw EOfficeFileError("Not enough memory to read " + rtl::DisplayPath(fileName));
    case ZIP_ER_NOZIP: throw EOfficeFileError(incorrect + "it is no zip archive");
    // The library gives this when an entry of the directory names a size or position of
    // 0xFFFFFFFF (the mark of a 64-bit one) without the zip64 field that would hold it.
    case ZIP_ER_NOENT:
        throw EOfficeFileError(incorrect +
                               "its zip directory is damaged: an entry marks its size or position as held in a "
                               "zip64 field that it lacks");
    case ZIP_ER_INCONS:
    case ZIP_ER_MULTIDISK:
    case ZIP_ER_CRC:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_EOF: break;
    default: {
        zip_error_t error;
        DOCUMENT_LIBRARY(zip_error_init_with_code)(&error, err);
        std::string reason = DOCUMENT_LIBRARY(zip_error_strerror)(&error);
        DOCUMENT_LIBRARY(zip_error_fini)(&error);
        throw EOfficeFileError("Cannot open " + rtl::DisplayPath(fileName) + ": " + reason);
    }
    }
    zip_error_t error;
    DOCUMENT_LIBRARY(zip_error_init_with_code)(&error, err);
    std::string reason = DOCUMENT_LIBRARY(zip_error_strerror)(&error);
    DOCUMENT_LIBRARY(zip_error_fini)(&error);
    throw EOfficeFileError(incorrect + "its zip archive is damaged (" + reason + ")");
}

}  // namespace

struct TZipReader::TArchive {
    zip_t* Zip = nullptr;
    ~TArchive()
    {
        if (Zip) DOCUMENT_LIBRARY(zip_discard)(Zip);
    }
};

TZipReader::TZipReader(const std::string& fileName) : FArchive(std::make_unique<TArchive>()), FFileName(fileName)
{
    CheckOfficeFileToRead(fileName);
    int err = 0;
    const std::string path = rtl::MapPath(fileName);
    FArchive->Zip = DOCUMENT_LIBRARY(zip_open)(path.c_str(), ZIP_RDONLY, &err);
    if (FArchive->Zip) return;
    RaiseOpenError(fileName, err);
}

TZipReader::~TZipReader() = default;
TZipReader::TZipReader(TZipReader&&) noexcept = default;
TZipReader& TZipReader::operator=(TZipReader&&) noexcept = default;

bool TZipReader::Has(const std::string& name) const
{
    return DOCUMENT_LIBRARY(zip_name_locate)(FArchive->Zip, name.c_str(), 0) >= 0;
}

std::string TZipReader::Read(const std::string& name, std::uint64_t maxBytes)
{
    const zip_int64_t index = DOCUMENT_LIBRARY(zip_name_locate)(FArchive->Zip, name.c_str(), 0);
    if (index < 0)
        throw EOfficeFileError("Incorrect file " + rtl::DisplayPath(FFileName) + ": no part " + rtl::ShownValue(name));
    return ReadIndex(index, maxBytes);
}

TZipEntries TZipReader::ReadAll()
{
    TZipEntries entries;
    const zip_int64_t count = DOCUMENT_LIBRARY(zip_get_num_entries)(FArchive->Zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (DOCUMENT_LIBRARY(zip_stat_index)(FArchive->Zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        entries[PartName(st)] = ReadIndex(i);
    }
    return entries;
}

void TZipReader::ReadInPieces(const std::string& name, const TTakePiece& take)
{
    const zip_int64_t index = DOCUMENT_LIBRARY(zip_name_locate)(FArchive->Zip, name.c_str(), 0);
    if (index < 0)
        throw EOfficeFileError("Incorrect file " + rtl::DisplayPath(FFileName) + ": no part " + rtl::ShownValue(name));
    ReadIndexInPieces(index, false, MaxWholeBytes, take);
}

std::string TZipReader::ReadIndex(std::int64_t index, std::uint64_t maxBytes)
{
    std::string bytes;
    ReadIndexInPieces(index, true, maxBytes, [&](const char* piece, std::size_t size) { bytes.append(piece, size); });
    return bytes;
}

// A part read in chunks of its compressed bytes, inflated here: a part held whole is checked
// against the bound on whole parts by the size it declares before a byte is inflated, and no
// part may grow past that size, so a forged header can neither make the reader ask for
// gigabytes nor hand it more than it declared. Running out of memory is reported naming the part.
void TZipReader::ReadIndexInPieces(std::int64_t index, bool whole, std::uint64_t maxBytes, const TTakePiece& take)
{
    zip_stat_t st;
    if (DOCUMENT_LIBRARY(zip_stat_index)(FArchive->Zip, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        throw EOfficeFileError("Cannot read part " + std::to_string(index) + " in " + rtl::DisplayPath(FFileName));
    TZipPartInfo part;
    part.Name = PartName(st);
    const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if ((st.valid & needed) != needed)
        throw EOfficeFileError("Cannot read " + rtl::ShownValue(part.Name) + " in " + rtl::DisplayPath(FFileName));
    if (st.encryption_method != ZIP_EM_NONE)
        throw EOfficeFileError("Part " + rtl::ShownValue(part.Name) + " in " + rtl::DisplayPath(FFileName) +
                               " is encrypted: not read");
    part.Method = st.comp_method;
    part.Size = st.size;
    part.HasCrc = (st.valid & ZIP_STAT_CRC) != 0;
    part.Crc = st.crc;
    if (whole && st.size > maxBytes)
        throw EOfficeFileError("Part " + rtl::ShownValue(part.Name) + " in " + rtl::DisplayPath(FFileName) +
                               " is too large (" + std::to_string(st.size) + " bytes; it may hold " +
                               std::to_string(maxBytes >> 20) + " MiB)");
    if (whole && st.size > MaxWholeBytes - FWholeBytesRead)
        throw EOfficeFileError("Part " + rtl::ShownValue(part.Name) + " in " + rtl::DisplayPath(FFileName) +
                               " is too large (" + std::to_string(st.size) + " bytes; the parts read whole may hold " +
                               std::to_string(MaxWholeBytes >> 20) + " MiB)");
    try {
        TZipPartInflater inflater(part, FFileName, take);
        // The compressed bytes as they stand in the archive: the library inflates nothing.
        zip_file_t* f =
            DOCUMENT_LIBRARY(zip_fopen_index)(FArchive->Zip, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED);
        if (!f)
            throw EOfficeFileError("Cannot read " + rtl::ShownValue(part.Name) + " in " + rtl::DisplayPath(FFileName));
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> guard(f, DOCUMENT_LIBRARY(zip_fclose));
        std::vector<char> chunk(65536);
        while (true) {
            const zip_int64_t n = DOCUMENT_LIBRARY(zip_fread)(f, chunk.data(), chunk.size());
            if (n < 0)
                throw EOfficeFileError("Cannot read " + rtl::ShownValue(part.Name) + " in " +
                                       rtl::DisplayPath(FFileName));
            if (n == 0 || !inflater.Take(chunk.data(), static_cast<std::size_t>(n))) break;
        }
        inflater.Finish();
    } catch (const std::bad_alloc&) {
        throw EOfficeFileError("Not enough memory to read " + rtl::ShownValue(part.Name) + " in " +
                               rtl::DisplayPath(FFileName));
    }
    if (whole) FWholeBytesRead += st.size;
}

// The deflate level of written parts. The library's default is the highest level, which
// spends about eight times the time of this one for files under 5 % smaller.
constexpr zip_uint32_t WrittenDeflateLevel = 5;

namespace {

// A part read from a file as the archive is written: the library is told its size, so the
// entry comes out as that of a part held in memory.
struct TFilePartReader {
    int Handle;
    std::uint64_t Size;
    std::uint64_t Offset = 0;
    std::time_t Made = std::time(nullptr);
    zip_error_t Error{};
};

zip_int64_t ReadFilePart(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto& part = *static_cast<TFilePartReader*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN: part.Offset = 0; return 0;
    case ZIP_SOURCE_READ: {
        const std::uint64_t wanted = std::min<std::uint64_t>(length, part.Size - part.Offset);
        if (wanted == 0) return 0;
        const ssize_t got = ::pread(part.Handle, data, wanted, static_cast<off_t>(part.Offset));
        if (got <= 0) {
            DOCUMENT_LIBRARY(zip_error_set)(&part.Error, ZIP_ER_READ, got < 0 ? errno : EIO);
            return -1;
        }
        part.Offset += static_cast<std::uint64_t>(got);
        return got;
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        DOCUMENT_LIBRARY(zip_stat_init)(st);
        st->size = part.Size;
        st->mtime = part.Made;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: return DOCUMENT_LIBRARY(zip_error_to_data)(&part.Error, data, length);
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_SUPPORTS:
        return DOCUMENT_LIBRARY(zip_source_make_command_bitmap)(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                                ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: DOCUMENT_LIBRARY(zip_error_set)(&part.Error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}

}  // namespace

void WriteZip(const TZipEntries& entries, const std::vector<TZipFilePart>& fileParts, const TWriteZipBytes& write)
{
    zip_error_t error;
    DOCUMENT_LIBRARY(zip_error_init)(&error);
    zip_source_t* buffer = DOCUMENT_LIBRARY(zip_source_buffer_create)(nullptr, 0, 0, &error);
    if (!buffer) throw EOfficeFileError("Cannot make a zip archive");
    zip_t* archive = DOCUMENT_LIBRARY(zip_open_from_source)(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        DOCUMENT_LIBRARY(zip_source_free)(buffer);
        throw EOfficeFileError("Cannot make a zip archive");
    }
    DOCUMENT_LIBRARY(zip_source_keep)(buffer);
    // The entries go in by name, those in memory and those in files alike.
    std::map<std::string, const TZipFilePart*> inFiles;
    for (const TZipFilePart& part : fileParts) inFiles[part.Name] = &part;
    std::vector<std::unique_ptr<TFilePartReader>> readers;
    auto add = [&](const std::string& name, zip_source_t* part) {
        const zip_int64_t index =
            part ? DOCUMENT_LIBRARY(zip_file_add)(archive, name.c_str(), part, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                 : -1;
        if (index < 0 || DOCUMENT_LIBRARY(zip_set_file_compression)(archive, static_cast<zip_uint64_t>(index),
                                                                    ZIP_CM_DEFLATE, WrittenDeflateLevel) != 0) {
            if (part && index < 0) DOCUMENT_LIBRARY(zip_source_free)(part);
            DOCUMENT_LIBRARY(zip_discard)(archive);
            DOCUMENT_LIBRARY(zip_source_free)(buffer);
            throw EOfficeFileError("Cannot add " + rtl::ShownValue(name) + " to a zip archive");
        }
    };
    auto file = inFiles.begin();
    auto addFileParts = [&](const std::string* before) {
        for (; file != inFiles.end() && (!before || file->first < *before); ++file) {
            readers.push_back(
                std::make_unique<TFilePartReader>(TFilePartReader{file->second->Handle, file->second->Size}));
            add(file->first, DOCUMENT_LIBRARY(zip_source_function)(archive, ReadFilePart, readers.back().get()));
        }
    };
    for (const auto& [name, bytes] : entries) {
        addFileParts(&name);
        if (file != inFiles.end() && file->first == name) continue;  // the file's part stands for it
        add(name, DOCUMENT_LIBRARY(zip_source_buffer)(archive, bytes.data(), bytes.size(), 0));
    }
    addFileParts(nullptr);
    if (DOCUMENT_LIBRARY(zip_close)(archive) != 0) {
        DOCUMENT_LIBRARY(zip_discard)(archive);
        DOCUMENT_LIBRARY(zip_source_free)(buffer);
        throw EOfficeFileError("Cannot make a zip archive");
    }
    struct TBufferScope {
        zip_source_t* Buffer;
        bool Open;
        ~TBufferScope()
        {
            if (Open) DOCUMENT_LIBRARY(zip_source_close)(Buffer);
            DOCUMENT_LIBRARY(zip_source_free)(Buffer);
        }
    } scope{buffer, DOCUMENT_LIBRARY(zip_source_open)(buffer) == 0};
    if (!scope.Open) throw EOfficeFileError("Cannot make a zip archive");
    std::vector<char> piece(1 << 20);
    for (zip_int64_t got; (got = DOCUMENT_LIBRARY(zip_source_read)(buffer, piece.data(), piece.size())) != 0;) {
        if (got < 0) throw EOfficeFileError("Cannot make a zip archive");
        write(piece.data(), static_cast<std::size_t>(got));
    }
}

std::string WriteZipBytes(const TZipEntries& entries)
{
    std::string out;
    WriteZip(entries, {}, [&out](const char* bytes, std::size_t size) { out.append(bytes, size); });
    return out;
}

}  // namespace office
