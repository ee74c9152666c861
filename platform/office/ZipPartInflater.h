// The bytes of one zip part inflated from its compressed bytes as they come, checked against what the archive declares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace office {

// What the archive's directory says of a part.
struct TZipPartInfo {
    std::string Name;
    int Method = 0;  // 0 stored, 8 deflated: no other method is read
    std::uint64_t Size = 0;
    std::uint32_t Crc = 0;
    bool HasCrc = false;
};

// Takes a part's compressed bytes piece by piece and hands its plain bytes on as they are
// inflated. Nothing the directory declares is trusted: the plain bytes may not pass the size
// declared (checked before they are handed on), the part must end where its compressed stream
// ends, with that size and the checksum declared. How far a part is compressed is not judged:
// what the reader of the part builds from its bytes is. Raises EOfficeFileError naming the
// part and the file.
class TZipPartInflater {
public:
    using TTakePiece = std::function<void(const char* bytes, std::size_t size)>;

    TZipPartInflater(const TZipPartInfo& part, const std::string& fileName, const TTakePiece& take);
    ~TZipPartInflater();
    TZipPartInflater(const TZipPartInflater&) = delete;
    TZipPartInflater& operator=(const TZipPartInflater&) = delete;

    // The next compressed bytes; false once the part's stream has ended (the rest is not the part's).
    bool Take(const char* bytes, std::size_t size);
    // The end of the compressed bytes: raises unless the part came whole.
    void Finish();

private:
    [[noreturn]] void Fail(const std::string& why) const;
    void Hand(const char* bytes, std::size_t size);

    const TZipPartInfo& FPart;
    const std::string& FFileName;
    const TTakePiece& FTake;
    struct TInflate;
    std::unique_ptr<TInflate> FInflate;
    std::uint64_t FPlain = 0;
    std::uint32_t FCrc = 0;
    bool FEnded = false;
};

}  // namespace office
