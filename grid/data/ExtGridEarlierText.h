// The text of an earlier file that an append writes again: decoded a piece at a time, refused where a byte does not belong to the file's encoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "grid/data/ExtGridEarlierFile.h"

namespace grid {

// Where a piece of UTF-8 may be cut so that no character is split: before the last
// character when the piece ends inside it.
std::size_t Utf8Cut(std::string_view Piece);
// How many bytes at the end of the text begin a character that they do not complete (0 when
// the text ends with a whole character).
std::size_t IncompleteUtf8Tail(std::string_view Text);
// Whether a byte of the text is not ASCII.
bool HasHighByte(std::string_view Text);

// Refuses an append with an EFOpenError naming the file and the reason; the file was left as it was.
[[noreturn]] void RaiseCannotAppend(const std::string& FileName, const std::string& Reason);

// Decodes an earlier file's bytes to UTF-8 in the encoding its TEarlierFile names, a piece at a
// time: a character split between two pieces waits for the rest of it. An append writes the
// file again from this text, so a text that would not come back as it was is refused with an
// EFOpenError naming the file and the line: a byte that is no UTF-8 in a UTF-8 file, a UTF-16
// surrogate without its partner, and a zero byte in a file without a mark read as 8-bit text
// (a zero byte is what UTF-16 is made of: the reading of such a file is not sure). An unmarked
// file of ASCII alone so far takes the encoding of the first bytes beyond ASCII that come
// (UTF-8 when they are valid UTF-8, else the code page).
class TEarlierTextDecoder {
public:
    TEarlierTextDecoder(std::string FileName, const TEarlierFile& Earlier);
    // The text of the bytes that waited and of Bytes. Last: no byte follows, so none may wait.
    std::string Decode(std::string_view Bytes, bool Last);
    // Whether bytes wait for the rest of their character.
    bool Waiting() const { return !FCarry.empty(); }

private:
    std::string DecodeWhole(std::string_view Bytes);
    std::string DecodeUtf16(std::string_view Bytes);
    [[noreturn]] void Refuse(std::string_view DecodedBefore, const std::string& What) const;
    void CountLines(std::string_view Text);

    std::string FFileName;
    rtl::TTextEncoding FEncoding;
    bool FBigEndian;
    bool FMarked;
    bool FUndecided;  // unmarked and of ASCII alone so far
    std::string FCarry;
    long long FLine = 1;  // the line the next text begins in
    bool FAfterCR = false;
};

}  // namespace grid
