// The text of an earlier file that an append writes again: decoded a piece at a time, refused where a byte does not belong to the file's encoding.
#include "grid/data/ExtGridEarlierText.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The offset of the first byte that does not begin a well-formed UTF-8 character.
std::size_t FirstInvalidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || i + length > text.size()) return i;
        // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return i;
        i += length;
    }
    return std::string_view::npos;
}

const char* EncodingName(rtl::TTextEncoding Encoding)
{
    if (Encoding == rtl::TTextEncoding::teUnicode) return "UTF-16";
    return Encoding == rtl::TTextEncoding::teAnsi ? "the code page" : "UTF-8";
}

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

TEarlierTextDecoder::TEarlierTextDecoder(std::string FileName, const TEarlierFile& Earlier)
    : FFileName(std::move(FileName)), FEncoding(Earlier.Encoding), FBigEndian(Earlier.BigEndian),
      FMarked(Earlier.Marked),
      FUndecided(!Earlier.Marked && Earlier.AllAscii && Earlier.Encoding == rtl::TTextEncoding::teAnsi)
{
}

std::string TEarlierTextDecoder::Decode(std::string_view Bytes, bool Last)
{
    FCarry.append(Bytes);
    if (FUndecided && HasHighByte(FCarry)) {
        FUndecided = false;
        const std::string_view whole(FCarry.data(), FCarry.size() - IncompleteUtf8Tail(FCarry));
        FEncoding = rtl::Utf8IsValid(whole) ? rtl::TTextEncoding::teUTF8NoBOM : rtl::TTextEncoding::teAnsi;
    }
    std::size_t cut = FCarry.size();
    if (!Last && FEncoding == rtl::TTextEncoding::teUnicode) {
        cut -= cut % 2;
        // A high surrogate waits for the low one that may follow it.
        const std::size_t highByte = FBigEndian ? cut - 2 : cut - 1;
        if (cut >= 2 && (static_cast<unsigned char>(FCarry[highByte]) & 0xFC) == 0xD8) cut -= 2;
    } else if (!Last && FEncoding != rtl::TTextEncoding::teAnsi) {
        cut = Utf8Cut(FCarry);
    }
    std::string text = DecodeWhole(std::string_view(FCarry).substr(0, cut));
    FCarry.erase(0, cut);
    CountLines(text);
    return text;
}

std::string TEarlierTextDecoder::DecodeWhole(std::string_view Bytes)
{
    if (FEncoding == rtl::TTextEncoding::teUnicode) return DecodeUtf16(Bytes);
    if (!FMarked) {
        const std::size_t zero = Bytes.find('\0');
        if (zero != std::string_view::npos)
            Refuse(Bytes.substr(0, zero), "a zero byte, as UTF-16 without a byte-order mark holds, so its encoding is "
                                          "not sure and it is not written again in another");
    }
    if (FEncoding == rtl::TTextEncoding::teAnsi) return rtl::Win1250ToUtf8(Bytes);
    if (!rtl::Utf8IsValid(Bytes)) {
        const std::size_t bad = FirstInvalidUtf8(Bytes);
        Refuse(Bytes.substr(0, bad == std::string_view::npos ? Bytes.size() : bad),
               std::string("bytes that are not valid ") + EncodingName(FEncoding) +
                   ", so it cannot be written again in another encoding with its text unchanged");
    }
    return std::string(Bytes);
}

std::string TEarlierTextDecoder::DecodeUtf16(std::string_view Bytes)
{
    const auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(Bytes[i]), b = static_cast<unsigned char>(Bytes[i + 1]);
        return FBigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    std::string text;
    text.reserve(Bytes.size() + Bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < Bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if ((unit & 0xF800) == 0xD800) {
            const bool paired = (unit & 0xFC00) == 0xD800 && i + 3 < Bytes.size() && (unitAt(i + 2) & 0xFC00) == 0xDC00;
            if (!paired)
                Refuse(text, "a UTF-16 surrogate without its partner, so it cannot be written again in another "
                             "encoding with its text unchanged");
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        }
        if (unit < 0x80) text += static_cast<char>(unit);
        else rtl::Utf8AppendChar(text, unit);
    }
    if (i < Bytes.size()) Refuse(text, "an odd byte at its end, where UTF-16 has pairs");
    return text;
}

void TEarlierTextDecoder::CountLines(std::string_view Text)
{
    for (const char c : Text) {
        if (c == '\r' || (c == '\n' && !FAfterCR)) ++FLine;
        FAfterCR = c == '\r';
    }
}

void TEarlierTextDecoder::Refuse(std::string_view DecodedBefore, const std::string& What) const
{
    TEarlierTextDecoder counter = *this;
    counter.CountLines(DecodedBefore);
    RaiseCannotAppend(FFileName, "line " + std::to_string(counter.FLine) + " holds " + What);
}

}  // namespace grid
