// The file an export writes or appends to: an earlier file is added to in place, its bytes kept as they are.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/CodePage.h"

namespace grid {

// What an append needs to know of the earlier file, without holding it: the encoding it is in
// (a byte-order mark names it; without one, first bytes with the zero bytes of UTF-16 are
// UTF-16, and 8-bit text is UTF-8 when its first letter past ASCII and the bytes after it are
// valid UTF-8, else the code page), whether its last line is open and whether it ends inside a
// character. Only the first and last bytes are read at once; an unmarked 8-bit file is read on,
// up to its first letter past ASCII, only when the text to add holds such a letter, since ASCII
// reads the same in both encodings.
struct TEarlierFile {
    rtl::TTextEncoding Encoding = rtl::TTextEncoding::teAnsi;
    bool BigEndian = false;  // UTF-16 in big-endian order
    bool Marked = false;     // it starts with a byte-order mark
    // Unmarked 8-bit text whose bytes up to ScannedTo are all ASCII: UTF-8 or the code page is
    // not yet known (Encoding is the one it takes if it turns out ASCII throughout).
    bool Undecided = false;
    long long ScannedTo = 0;
    bool Empty = true;  // it has no byte
    // Its last line has no line break, so text added after it needs one first.
    bool LastLineOpen = false;
    // Its last bytes begin a character they do not complete (UTF-8 or UTF-16 cut short).
    bool CutShort = false;
};

// Text encoded without a byte-order mark; UTF-16 in big-endian order when BigEndian.
std::string EncodedWithoutMark(std::string_view Text, rtl::TTextEncoding Encoding, bool BigEndian);

// The file an export writes. Without AppendToEarlier it is a new file that replaces an old
// one only when committed complete; it is in NewEncoding (with its mark) with Unicode, in the
// code page without. With AppendToEarlier, the earlier file is opened (an error naming it when
// it cannot be read), locked against other appending exports of the program (an error naming
// it when another process holds it locked for seconds), looked at (TEarlierFile; an error
// naming it when it was cut short inside a character) and added to at its end, opened for
// appending: its bytes are never written again, so that what other programs add to it, before,
// during or after, lands too. The new text is in the earlier file's own encoding (a line break
// first when its last line is open); an unmarked file of ASCII alone takes UTF-8 with Unicode
// and the code page without. A file not committed (an export that fails) is left as it was: a
// new file is not made, an append is cut back to where it began. Running out of memory on the
// way is an EInOutError naming the file.
class TExportFile {
public:
    TExportFile(const std::string& FileName, bool AppendToEarlier, bool Unicode, rtl::TTextEncoding NewEncoding);
    ~TExportFile();
    TExportFile(const TExportFile&) = delete;
    TExportFile& operator=(const TExportFile&) = delete;

    // The encoding of the new text. For an earlier file not yet decided it holds only for
    // ASCII: text with a letter past ASCII asks EncodingFor first.
    rtl::TTextEncoding Encoding() const;
    bool BigEndian() const;
    // The encoding that Text is written in: an earlier file not yet decided is read on up to
    // its first letter past ASCII when Text holds one.
    rtl::TTextEncoding EncodingFor(std::string_view Text);
    // Whether Text holds a letter past ASCII and goes to the file in the 8-bit code page, so
    // that each of its letters must be one the code page has.
    bool CodePageFor(std::string_view Text);
    // Refuses a cell's text (VIdoZovuVozir naming the file, the cell and the letter) when it
    // holds a letter the code page lacks, the file being in the code page.
    void CheckCodePageCell(int ACol, int ARow, std::string_view Text) const;
    // Bytes of the new text, already encoded; the head (a line break, or a new file's mark) goes first.
    void Write(std::string_view Bytes);
    void Commit();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

}  // namespace grid
