// Text files in UTF-16 without a byte-order mark, as some programs write them, told apart by their first bytes.
#include "grid/data/ExtGridUnmarkedUtf16.h"

#include <algorithm>

namespace grid {

namespace {

// Whether the units of the bytes, in the order given, hold a line break (U+000A or U+000D):
// its zero byte falls on the high side of the unit.
bool HasLineBreakUnit(std::string_view Bytes, std::size_t Units, bool BigEndian)
{
    for (std::size_t i = 0; i < Units; ++i) {
        const char low = Bytes[2 * i + (BigEndian ? 1 : 0)], high = Bytes[2 * i + (BigEndian ? 0 : 1)];
        if (high == '\0' && (low == '\n' || low == '\r')) return true;
    }
    return false;
}

}  // namespace

TUnmarkedUtf16 UnmarkedUtf16Order(std::string_view FirstBytes)
{
    const std::string_view sample = FirstBytes.substr(0, Utf16SampleSize);
    const std::size_t units = sample.size() / 2;
    std::size_t zeroFirst = 0, zeroSecond = 0;
    for (std::size_t i = 0; i < units; ++i) {
        zeroFirst += sample[2 * i] == '\0';
        zeroSecond += sample[2 * i + 1] == '\0';
    }
    const std::size_t most = std::max(zeroFirst, zeroSecond), fewest = std::min(zeroFirst, zeroSecond);
    if (most == 0 || most * 16 < units || fewest * 4 > most) return TUnmarkedUtf16::None;
    const bool bigEndian = zeroFirst > zeroSecond;
    // Each line feed of UTF-16 brings its zero byte; 8-bit text has line feeds without them. A
    // line break byte among bytes whose units hold no line break is 8-bit text's too.
    const std::string_view whole = sample.substr(0, units * 2);
    if (most < static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '\n'))) return TUnmarkedUtf16::None;
    const bool breakBytes = whole.find_first_of("\r\n") != std::string_view::npos;
    if (breakBytes && !HasLineBreakUnit(sample, units, bigEndian)) return TUnmarkedUtf16::None;
    return bigEndian ? TUnmarkedUtf16::BigEndian : TUnmarkedUtf16::LittleEndian;
}

std::string WithUtf16Mark(std::string Bytes)
{
    const bool marked =
        Bytes.starts_with("\xEF\xBB\xBF") || Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF");
    if (marked) return Bytes;
    switch (UnmarkedUtf16Order(Bytes)) {
    case TUnmarkedUtf16::LittleEndian: return Bytes.insert(0, "\xFF\xFE");
    case TUnmarkedUtf16::BigEndian: return Bytes.insert(0, "\xFE\xFF");
    case TUnmarkedUtf16::None: break;
    }
    return Bytes;
}

}  // namespace grid
