// The file an append adds to: its bytes kept as they are, and the encoding the new text follows them in.
#pragma once

#include <string>

#include "platform/rtl/CodePage.h"

namespace grid {

// The earlier file as read: its bytes, their text and the encoding they are in (a byte-order
// mark names it; without one, bytes that are valid UTF-8 and not all ASCII are UTF-8, any
// other bytes the code page).
struct TEarlierFile {
    std::string Bytes;
    std::string Text;  // the bytes decoded
    rtl::TTextEncoding Encoding = rtl::TTextEncoding::teAnsi;
    bool BigEndian = false;  // UTF-16 with the big-endian mark
    bool Marked = false;     // it starts with a byte-order mark
    // Its last line has no line break, so text added after it needs one first.
    bool OpenLastLine() const;
};

TEarlierFile ReadEarlierFile(const std::string& FileName);

// How an appending export writes its file: Head first, then the new text encoded in Encoding
// without a byte-order mark (UTF-16 in big-endian order when BigEndian).
struct TAppendedFile {
    std::string Head;
    rtl::TTextEncoding Encoding = rtl::TTextEncoding::teAnsi;
    bool BigEndian = false;
};

// The file an export writes, after Earlier when there is one (nullptr: a new file). Head is
// the earlier file's bytes as they are (its line ends, its mark and its encoding), followed by
// a CR LF when its last line is open. The new text follows in the earlier file's encoding, or
// with Unicode in NewEncoding (the grid's); an earlier file in another encoding than that is
// written again in it, its text unchanged. A new file starts with NewEncoding's mark with
// Unicode and is in the code page without.
TAppendedFile AppendedFile(const TEarlierFile* Earlier, bool Unicode, rtl::TTextEncoding NewEncoding);

// Text encoded without a byte-order mark; UTF-16 in big-endian order when BigEndian.
std::string EncodedWithoutMark(const std::string& Text, rtl::TTextEncoding Encoding, bool BigEndian);

}  // namespace grid
