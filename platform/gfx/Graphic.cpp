// TGraphic file loading and saving, and whole-file byte helpers.
#include "platform/gfx/Graphic.h"

#include <cerrno>
#include <cstring>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/Streams.h"

namespace gfx {

void TGraphic::SetTransparent(bool value)
{
    // Setting the same value again neither marks the graphic modified nor fires OnChange.
    if (FTransparent == value) return;
    FTransparent = value;
    Changed();
}

void TGraphic::Changed()
{
    // Every change marks the graphic modified before the handler runs, so a handler that reads
    // Modified() sees true.
    FModified = true;
    if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& fileName)
{
    const TBytes bytes = ReadAllBytes(fileName);
    LoadFromBytes(bytes.data(), bytes.size());
    // Loading reports bad data through FLoadError instead of raising, so the file's name is added
    // afterwards, and only when the load failed.
    NameFileInLoadError(fileName);
}

void TGraphic::NameFileInLoadError(const std::string& fileName)
{
    if (!FLoadError.empty()) FLoadError = "\"" + rtl::DisplayPath(fileName) + "\": " + FLoadError;
}

void TGraphic::SaveToFile(const std::string& fileName) const
{
    const TBytes bytes = SaveToBytes();
    WriteAllBytes(fileName, bytes.data(), bytes.size());
}

void TGraphic::LoadFromStream(rtl::TStream& stream)
{
    const TBytes bytes = ReadStreamBytes(stream);
    LoadFromBytes(bytes.data(), bytes.size());
}

void TGraphic::SaveToStream(rtl::TStream& stream) const
{
    const TBytes bytes = SaveToBytes();
    // Nothing is written for an empty picture, and the stream stays where it was.
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<long long>(bytes.size()));
}

TBytes ReadStreamBytes(rtl::TStream& stream)
{
    TBytes bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        // Reads in 64 KiB pieces until the stream returns zero or a negative count.
        const long long n = stream.Read(buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

TBytes ReadAllBytes(const std::string& fileName)
{
    // A regular file only, read to its size: a pipe or a device raises its own error.
    rtl::TMemoryStream raw;
    raw.LoadFromFile(fileName);
    const auto* bytes = raw.Memory();
    return TBytes(bytes, bytes + raw.Size());
}

void WriteAllBytes(const std::string& fileName, const std::uint8_t* data, std::size_t size)
{
    // Through a temporary file, so a failed save keeps the earlier picture.
    rtl::TSafeFileWriter writer;
    try {
        writer.Open(fileName);
    } catch (const rtl::EInOutError& e) {
        // An open failure is raised again as a create error naming the file and giving the
        // system's text for its error code.
        throw rtl::EFCreateError("Cannot create file \"" + rtl::DisplayPath(fileName) + "\". " +
                                 std::strerror(e.ErrorCode));
    }
    writer.Write(data, size);
    // The old file is replaced only at Commit, after every byte was written.
    writer.Commit();
}

}  // namespace gfx
