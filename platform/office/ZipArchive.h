// Zip archives as office files store their parts: read part by part on demand, written from memory and files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/OfficeLimits.h"

namespace office {

using TZipEntries = std::map<std::string, std::string>;

// An open zip archive whose parts are read one at a time, only when asked for. Only stored and
// deflated parts are read (the methods office files use), inflated here as they come: a part
// may not inflate to more or fewer bytes than it declares, nor to bytes that do not match its
// checksum. Parts read whole may together hold no more than MaxWholeBytes, and one part no more
// than its reader asks for; a part read in pieces is bounded by what its reader keeps. Every
// failure, running out of memory included, raises EOfficeFileError naming the file (and the
// part).
class TZipReader {
public:
    static constexpr std::uint64_t MaxWholeBytes = MaxZipPartsBytes;

    explicit TZipReader(const std::string& fileName);
    ~TZipReader();
    TZipReader(TZipReader&&) noexcept;
    TZipReader& operator=(TZipReader&&) noexcept;

    const std::string& FileName() const { return FFileName; }
    bool Has(const std::string& name) const;
    // The part's bytes; a part the archive lacks, or that declares more than `maxBytes`, raises
    // the error before a byte is inflated.
    std::string Read(const std::string& name, std::uint64_t maxBytes = MaxWholeBytes);
    // The part's bytes handed to `take` piece by piece as they are inflated, under the same
    // checks as Read but the bound on whole parts, for a reader that parses the part as it
    // comes and never holds it whole.
    using TTakePiece = std::function<void(const char* bytes, std::size_t size)>;
    void ReadInPieces(const std::string& name, const TTakePiece& take);
    // Every part, for a file written back whole.
    TZipEntries ReadAll();

private:
    std::string ReadIndex(std::int64_t index, std::uint64_t maxBytes = MaxWholeBytes);
    // Hands the part's bytes to `take`; `whole` counts them against MaxWholeBytes and
    // `maxBytes` first.
    void ReadIndexInPieces(std::int64_t index, bool whole, std::uint64_t maxBytes, const TTakePiece& take);
    struct TArchive;
    std::unique_ptr<TArchive> FArchive;
    std::string FFileName;
    std::uint64_t FWholeBytesRead = 0;
};

// Writing returns the archive's bytes (deflated entries).
std::string WriteZipBytes(const TZipEntries& entries);

// A part whose bytes lie in an open file, from its start: a part too large to hold in memory.
struct TZipFilePart {
    std::string Name;
    int Handle = -1;
    std::uint64_t Size = 0;
};

// Writes the archive of the entries and the file parts (a file part stands for an entry of
// the same name), handing its bytes to `write` a piece at a time; the same bytes as
// WriteZipBytes of the entries with the file parts read in.
using TWriteZipBytes = std::function<void(const char* bytes, std::size_t size)>;
void WriteZip(const TZipEntries& entries, const std::vector<TZipFilePart>& fileParts, const TWriteZipBytes& write);

}  // namespace office
