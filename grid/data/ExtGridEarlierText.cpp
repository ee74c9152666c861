// What an append looks at in an earlier file's bytes: characters cut short, bytes past ASCII, and its refusal.
#include "grid/data/ExtGridEarlierText.h"

#include <cstdint>
#include <cstring>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8Cut(std::string_view Piece)
{
    std::size_t lead = Piece.size();
    for (int back = 0; back < 4 && lead > 0; ++back) {
        const auto byte = static_cast<unsigned char>(Piece[--lead]);
        if (IsContinuation(byte)) continue;
        if (byte < 0x80) return Piece.size();
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return lead + length <= Piece.size() ? Piece.size() : lead;
    }
    return Piece.size();
}

// A lead byte and fewer continuation bytes than it calls for, that some ending makes a valid
// character of.
std::size_t IncompleteUtf8Tail(std::string_view Text)
{
    std::size_t lead = Text.size();
    for (int back = 0; back < 3 && lead > 0; ++back) {
        const auto byte = static_cast<unsigned char>(Text[--lead]);
        if (IsContinuation(byte)) continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        const std::size_t begun = Text.size() - lead;
        if (byte < 0xC2 || byte > 0xF4 || begun >= length) return 0;
        for (const char filler : {'\x80', '\xBF'})
            if (rtl::Utf8IsValid(std::string(Text.substr(lead)) + std::string(length - begun, filler))) return begun;
        return 0;
    }
    return 0;
}

// Eight bytes are looked at at a time.
bool HasHighByte(std::string_view Text)
{
    std::size_t pos = 0;
    for (std::uint64_t word = 0; pos + sizeof word <= Text.size(); pos += sizeof word) {
        std::memcpy(&word, Text.data() + pos, sizeof word);
        if ((word & 0x8080808080808080ULL) != 0) return true;
    }
    for (; pos < Text.size(); ++pos)
        if (static_cast<unsigned char>(Text[pos]) >= 0x80) return true;
    return false;
}

void RaiseCannotAppend(const std::string& FileName, const std::string& Reason)
{
    throw rtl::EFOpenError("Cannot append to \"" + rtl::DisplayPath(FileName) + "\": " + Reason +
                           ". The file was left as it was");
}

}  // namespace grid
