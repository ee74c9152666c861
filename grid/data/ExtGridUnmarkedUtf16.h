// Text files in UTF-16 without a byte-order mark, as some programs write them, told apart by their first bytes.
#pragma once

#include <cstddef>
#include <string>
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
// other side). Where zero bytes fall decides, never a pair of bytes: bytes that hold a CR or an
// LF byte are UTF-16 only when a unit of theirs is a line break (the CR or LF byte with a zero
// byte on the high side) and they hold at least as many zero bytes on that side as LF bytes
// (each line feed of UTF-16 brings one), so that 8-bit text with a few zero bytes in a cell is
// not taken for UTF-16, while a letter such as U+0D15 (bytes 15 0D) right before a line break is.
TUnmarkedUtf16 UnmarkedUtf16Order(std::string_view FirstBytes);

// A file's bytes with the byte-order mark of their order put first when they are UTF-16
// without one (UnmarkedUtf16Order), else as they are: what a reader that knows encodings by
// their marks reads right.
std::string WithUtf16Mark(std::string Bytes);

}  // namespace grid
