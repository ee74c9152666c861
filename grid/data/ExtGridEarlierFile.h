// The file an export writes or appends to: an earlier file is added to in place, its bytes kept as they are.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/CodePage.h"

namespace grid {

// What an append needs to know of the earlier file, without holding it: the encoding it is in
// (a byte-order mark names it; without one, first bytes with the zero bytes of UTF-16 are
// UTF-16, bytes that are valid UTF-8 and not all ASCII are UTF-8, any other bytes the code
// page), whether its last line is open and whether it ends inside a character. A UTF-16 or
// marked file is known from its first and last bytes; an unmarked one is read through in
// pieces, only until a byte that is no UTF-8 settles it.
struct TEarlierFile {
    rtl::TTextEncoding Encoding = rtl::TTextEncoding::teAnsi;
    bool BigEndian = false;  // UTF-16 in big-endian order
    bool Marked = false;     // it starts with a byte-order mark
    bool AllAscii = true;    // unmarked and of ASCII bytes only
    bool Empty = true;       // it has no byte
    // Its last line has no line break, so text added after it needs one first.
    bool LastLineOpen = false;
    // Its last bytes begin a character they do not complete (UTF-8 or UTF-16 cut short).
    bool CutShort = false;
};

// How an export writes its file: Head first, then the new text encoded in Encoding without a
// byte-order mark (UTF-16 in big-endian order when BigEndian). Rewrite: the earlier file is
// written again whole (in Encoding, its text unchanged) before Head.
struct TAppendedFile {
    std::string Head;
    rtl::TTextEncoding Encoding = rtl::TTextEncoding::teAnsi;
    bool BigEndian = false;
    bool Rewrite = false;
};

// The layout of the file an export writes after Earlier when there is one (nullptr: a new
// file). The new text follows the earlier bytes as they are (a CR LF first when the last line
// is open) in the earlier file's encoding, or with Unicode in NewEncoding (the grid's); an
// earlier file in another encoding than that is written again in it, its text unchanged. A
// new or empty file starts with NewEncoding's mark with Unicode and is in the code page
// without.
TAppendedFile AppendedFile(const TEarlierFile* Earlier, bool Unicode, rtl::TTextEncoding NewEncoding);

// Text encoded without a byte-order mark; UTF-16 in big-endian order when BigEndian.
std::string EncodedWithoutMark(std::string_view Text, rtl::TTextEncoding Encoding, bool BigEndian);

// The file an export writes. Without AppendToEarlier it is a new file that replaces an old
// one only when committed complete. With it, the earlier file is opened (an error naming it
// when it cannot be read), locked against other appending exports of the program (an error
// naming it when another process holds it locked for seconds), looked at (TEarlierFile; an
// error naming it when it was cut short inside a character) and added to in place at its end, opened for appending, so that appends
// of other processes land too; only a file that must change its encoding is written again,
// through a new file renamed over it: its text is refused (naming the file and the line) where
// its bytes are not valid in its encoding (TEarlierTextDecoder), and what another program adds
// to it meanwhile is taken too, converted, so that no line is lost (a file another program
// replaced, cut or changed within is refused). The head goes with the first bytes written (or at
// Commit). A file not committed (an export that fails) is left as it was: a new file is not
// made, an append is cut back to where it began. Running out of memory on the way is an
// EInOutError naming the file.
class TExportFile {
public:
    TExportFile(const std::string& FileName, bool AppendToEarlier, bool Unicode, rtl::TTextEncoding NewEncoding);
    ~TExportFile();
    TExportFile(const TExportFile&) = delete;
    TExportFile& operator=(const TExportFile&) = delete;

    rtl::TTextEncoding Encoding() const { return FLayout.Encoding; }
    bool BigEndian() const { return FLayout.BigEndian; }
    // Bytes of the new text, already encoded; the head goes first.
    void Write(std::string_view Bytes);
    void Commit();

private:
    struct TState;
    std::unique_ptr<TState> FState;
    TAppendedFile FLayout;
};

}  // namespace grid
