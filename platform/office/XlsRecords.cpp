// The records of an .xls workbook stream and the reading of their fields and texts.
#include "platform/office/XlsRecords.h"

#include <algorithm>
#include <cstring>

#include "platform/office/OfficeErrors.h"
#include "platform/office/XlsCodePage.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

std::string Hex4(unsigned value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x0000";
    for (int i = 5; i >= 2; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 0xF];
    return text;
}

// UTF-16 code units as UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t ch = units[i];
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (ch >= 0xD800 && ch <= 0xDFFF) {
            ch = 0xFFFD;
        }
        rtl::Utf8AppendChar(out, ch);
    }
    return out;
}

constexpr std::uint8_t HighByteChars = 0x01;
constexpr std::uint8_t HasPhonetic = 0x04;
constexpr std::uint8_t HasRichRuns = 0x08;

}  // namespace

TXlsRecordReader::TXlsRecordReader(std::string_view stream, std::size_t start, const std::string& fileName)
    : FStream(stream), FPos(start), FFileName(fileName)
{
}

bool TXlsRecordReader::Header(std::uint16_t& id, std::uint16_t& length)
{
    if (FPos > FStream.size() || FStream.size() - FPos < 4) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(FStream.data() + FPos);
    id = static_cast<std::uint16_t>(p[0] | p[1] << 8);
    length = static_cast<std::uint16_t>(p[2] | p[3] << 8);
    if (FStream.size() - FPos - 4 < length)
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(FFileName) + ": record " + Hex4(id) +
                               " at byte " + std::to_string(FPos) + " claims " + std::to_string(length) +
                               " bytes, more than the workbook stream holds");
    return true;
}

bool TXlsRecordReader::Next(TXlsRecord& record)
{
    std::uint16_t id = 0, length = 0;
    if (!Header(id, length)) return false;
    record.Id = id;
    record.Offset = FPos;
    record.Pieces.assign(1, FStream.substr(FPos + 4, length));
    FPos += 4u + length;
    // The record after the continuations stays for the next step.
    while (Header(id, length) && id == xrContinue) {
        record.Pieces.push_back(FStream.substr(FPos + 4, length));
        FPos += 4u + length;
    }
    return true;
}

TXlsCursor::TXlsCursor(const TXlsRecord& record, const std::string& fileName) : FRecord(record), FFileName(fileName)
{
    for (std::string_view piece : record.Pieces) FSize += piece.size();
}

void TXlsCursor::Fail(const std::string& what) const
{
    throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(FFileName) + ": record " + Hex4(FRecord.Id) +
                           " at byte " + std::to_string(FRecord.Offset) + " " + what);
}

bool TXlsCursor::NextPiece()
{
    if (FPiece + 1 >= FRecord.Pieces.size()) return false;
    FBefore += FRecord.Pieces[FPiece].size();
    ++FPiece;
    FPos = 0;
    return true;
}

std::uint8_t TXlsCursor::U8()
{
    while (PieceLeft() == 0)
        if (!NextPiece()) Fail("is too short for its contents");
    return static_cast<std::uint8_t>(FRecord.Pieces[FPiece][FPos++]);
}

std::uint16_t TXlsCursor::U16()
{
    const unsigned low = U8();
    return static_cast<std::uint16_t>(low | unsigned{U8()} << 8);
}

std::uint32_t TXlsCursor::U32()
{
    const std::uint32_t low = U16();
    return low | std::uint32_t{U16()} << 16;
}

double TXlsCursor::F64()
{
    std::uint64_t bits = U32();
    bits |= std::uint64_t{U32()} << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void TXlsCursor::Skip(std::size_t count)
{
    while (count > 0) {
        while (PieceLeft() == 0)
            if (!NextPiece()) Fail("is too short for its contents");
        const std::size_t step = std::min(count, PieceLeft());
        FPos += step;
        count -= step;
    }
}

std::string TXlsCursor::UnicodeText(std::size_t count)
{
    std::uint8_t options = U8();
    const std::size_t runs = options & HasRichRuns ? U16() : 0;
    const std::size_t phonetic = options & HasPhonetic ? U32() : 0;
    // At most 65,535 characters: the count is a 16-bit field.
    std::u16string units;
    units.reserve(std::min<std::size_t>(count, 0xFFFF));
    while (units.size() < count) {
        const std::size_t width = options & HighByteChars ? 2 : 1;
        if (PieceLeft() < width) {
            // The characters go on in the next continuation, which starts with their option byte.
            if (!NextPiece()) Fail("ends inside a text of " + std::to_string(count) + " characters");
            options = U8();
            continue;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(FRecord.Pieces[FPiece].data() + FPos);
        units.push_back(width == 2 ? static_cast<char16_t>(p[0] | p[1] << 8) : static_cast<char16_t>(p[0]));
        FPos += width;
    }
    Skip(runs * 4 + phonetic);
    return Utf16ToUtf8(units);
}

std::string TXlsCursor::ByteText(std::size_t count, const TXlsCodePage& codePage)
{
    std::string bytes;
    bytes.reserve(std::min(count, Left()));
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(U8());
    return codePage.ToUtf8(bytes);
}

}  // namespace office
