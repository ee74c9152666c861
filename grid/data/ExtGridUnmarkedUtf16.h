// Text files in UTF-16 without a byte-order mark, as some programs write them, told apart by their first bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace grid {

enum class TUnmarkedUtf16 { None, LittleEndian, BigEndian };

// How many of a file's first bytes decide whether it is UTF-16 without a mark.
constexpr std::size_t Utf16SampleSize = 4096;

// Text in the code page or in UTF-8 holds no zero byte; UTF-16 holds one in every character
// of Latin script, the high byte of the unit: the second byte of each unit in little-endian
// order, the first in big-endian. The first bytes (up to Utf16SampleSize, a mark not among
// them) are UTF-16 when zero bytes come in at least one unit in sixteen, four in five of them
// or more on the same side of their units (a character such as U+4E00 has its zero on the
// other side), and hold no CR byte right before an LF byte (a line break of 8-bit text).
TUnmarkedUtf16 UnmarkedUtf16Order(std::string_view FirstBytes);

}  // namespace grid
