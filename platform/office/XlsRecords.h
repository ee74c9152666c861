// The records of an .xls workbook stream: each an id, a length and that many bytes, a long
// one carried on in CONTINUE records that follow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace office {

class TXlsCodePage;

// Record ids of the stream that the reader looks at.
enum TXlsRecordId : std::uint16_t {
    xrFormula = 0x0006,
    xrEof = 0x000A,
    xrDateMode = 0x0022,
    xrFilePass = 0x002F,
    xrContinue = 0x003C,
    xrWindow1 = 0x003D,
    xrCodePage = 0x0042,
    xrBoundSheet = 0x0085,
    xrMulRk = 0x00BD,
    xrMulBlank = 0x00BE,
    xrRString = 0x00D6,
    xrXf = 0x00E0,
    xrSst = 0x00FC,
    xrLabelSst = 0x00FD,
    xrBlank = 0x0201,
    xrNumber = 0x0203,
    xrLabel = 0x0204,
    xrBoolErr = 0x0205,
    xrString = 0x0207,
    xrRk = 0x027E,
    xrFormat = 0x041E,
    xrBof = 0x0809,
};

// One record with the CONTINUE records after it: its bytes in pieces, the record's own first.
struct TXlsRecord {
    std::uint16_t Id = 0;
    std::size_t Offset = 0;  // where the record starts in the stream
    std::vector<std::string_view> Pieces;
};

// Walks the records of a stream from a position. Each step takes at least the four bytes of
// a record header, so a walk ends by construction; a length that runs past the stream's end
// raises EOfficeFileError naming the file and the record.
class TXlsRecordReader {
public:
    TXlsRecordReader(std::string_view stream, std::size_t start, const std::string& fileName);
    // The next record with its continuations; false at the end of the stream.
    bool Next(TXlsRecord& record);

private:
    bool Header(std::uint16_t& id, std::uint16_t& length);
    std::string_view FStream;
    std::size_t FPos;
    const std::string& FFileName;
};

// Reads the fields of a record in order, across its pieces. Every read checks that the bytes
// are there: a record too short for what it must hold raises EOfficeFileError naming the
// file, the record and its offset.
class TXlsCursor {
public:
    TXlsCursor(const TXlsRecord& record, const std::string& fileName);

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    double F64();
    void Skip(std::size_t count);
    // Bytes left in the record and its continuations, at once: a table of many texts asks
    // before each of them.
    std::size_t Left() const { return FSize - FBefore - FPos; }

    // A text of the Excel 97 format of `count` characters: an option byte (one or two bytes a
    // character, rich-text runs, phonetic data), the characters, then the runs and phonetic
    // data, which are skipped. Characters carried on in a continuation start there with a new
    // option byte, as the format splits them.
    std::string UnicodeText(std::size_t count);
    // A text of the Excel 5 format: `count` bytes in the workbook's code page.
    std::string ByteText(std::size_t count, const TXlsCodePage& codePage);

    [[noreturn]] void Fail(const std::string& what) const;

private:
    bool NextPiece();
    std::size_t PieceLeft() const { return FRecord.Pieces[FPiece].size() - FPos; }

    const TXlsRecord& FRecord;
    const std::string& FFileName;
    std::size_t FPiece = 0;
    std::size_t FPos = 0;
    std::size_t FSize = 0;    // the bytes of all pieces
    std::size_t FBefore = 0;  // the bytes of the pieces before FPiece
};

}  // namespace office
