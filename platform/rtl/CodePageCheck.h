// The program's one check of text that a file in the 8-bit code page must hold as it stands, and how messages name what it lacks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// The one check of text that a file in the code page must hold as it stands: the first
// character of UTF-8 text that the code page lacks, where it starts (At, its Size in bytes),
// or nothing when the code page holds all of it. A byte that starts no UTF-8 character
// (Malformed, Char U+FFFD) counts as lacking: written, it would become "?" as a letter the
// code page lacks does. ASCII runs cost a byte compare each.
struct TCodePageMiss {
    std::size_t At = 0;
    std::size_t Size = 0;
    char32_t Char = 0;
    bool Malformed = false;
    unsigned char Byte = 0;  // the first byte
};
std::optional<TCodePageMiss> FirstOutsideCodePage(std::string_view text);
// The character of UTF-8 text that starts at pos, read as the check reads it, pos moved past
// it: a byte that starts no character is Malformed (Char U+FFFD), while a U+FFFD the text
// spells out is a character. Every check of cell text that tells a malformed byte from a
// character reads through it, so that they agree on which is which.
TCodePageMiss ReadTextCharacter(std::string_view text, std::size_t& pos);
// How a message names the miss, or any character ReadTextCharacter read: "'å' (U+00E5)", a
// character that shows nothing of itself by its code alone ("U+202E"), a malformed byte as
// "the byte 0xFF".
std::string CodePageMissName(const TCodePageMiss& miss);

}  // namespace rtl
