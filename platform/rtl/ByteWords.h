// Eight bytes of text looked at as one word: the masks a search for a byte uses.
#pragma once

#include <cstdint>

namespace rtl {

// The byte c in each of the eight bytes of a word.
constexpr std::uint64_t EveryByte(char c) { return 0x0101010101010101ULL * static_cast<unsigned char>(c); }

// 0x80 in each byte of `word` that is zero, 0 elsewhere (exact: no borrow from one byte into
// the next). `ZeroBytes(word ^ EveryByte(c))` marks the bytes that are c.
constexpr std::uint64_t ZeroBytes(std::uint64_t word)
{
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & Low7) + Low7) | word | Low7);
}

}  // namespace rtl
