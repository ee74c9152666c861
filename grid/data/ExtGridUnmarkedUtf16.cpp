// Text files in UTF-16 without a byte-order mark, as some programs write them, told apart by their first bytes.
#include "grid/data/ExtGridUnmarkedUtf16.h"

#include <algorithm>

namespace grid {

TUnmarkedUtf16 UnmarkedUtf16Order(std::string_view FirstBytes)
{
    const std::size_t units = std::min(FirstBytes.size(), Utf16SampleSize) / 2;
    // A CR byte right before an LF byte is a line break of 8-bit text (the grid's own files end
    // their lines so, a cell's zero bytes among them); UTF-16 puts a zero byte between them.
    if (FirstBytes.substr(0, Utf16SampleSize).find("\r\n") != std::string_view::npos) return TUnmarkedUtf16::None;
    std::size_t zeroFirst = 0, zeroSecond = 0;
    for (std::size_t i = 0; i < units; ++i) {
        zeroFirst += FirstBytes[2 * i] == '\0';
        zeroSecond += FirstBytes[2 * i + 1] == '\0';
    }
    const std::size_t most = std::max(zeroFirst, zeroSecond), fewest = std::min(zeroFirst, zeroSecond);
    if (most == 0 || most * 16 < units || fewest * 4 > most) return TUnmarkedUtf16::None;
    return zeroSecond > zeroFirst ? TUnmarkedUtf16::LittleEndian : TUnmarkedUtf16::BigEndian;
}

}  // namespace grid
