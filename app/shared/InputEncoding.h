// The one rule for how a text file without a byte-order mark is read: UTF-8 when its first line beyond ASCII is another program's UTF-8, the code page otherwise.
#pragma once

#include <string>
#include <string_view>

namespace app {

// True when the bytes of a file's first line beyond ASCII decide the file for
// UTF-8: the line is UTF-8 text spelling only characters the code page holds,
// or one of its characters reads in the code page as a letter followed by
// signs, as another editor's UTF-8 does ("ő" as "Ĺ‘", "ø" as "Ă¸"). Code page
// letters that happen to spell UTF-8 read as letters side by side ("GLEBA
// CIĘŻKA", "PĂŞUNE") or spell no Latin letter ("SZÉ–1" is the UTF-8 of "ɖ"):
// such a line decides for the code page.
bool LineChoosesUtf8(std::string_view bytes);

// True when every byte of `text` is ASCII: text that reads the same in the
// code page and in UTF-8. Scans eight bytes at a time.
bool IsAsciiText(std::string_view text);

// The lines of an input table as a spreadsheet may have saved it (LibreOffice
// on Linux and spreadsheet downloads save UTF-8). The table's reader reads the
// lines in the code page (rtl::TTextFile) and hands each to Decode, which
// reads it again as the rule says: after a UTF-8 byte-order mark (no part of
// the first line) the text is UTF-8; without one the first line beyond ASCII
// decides by LineChoosesUtf8. A line of ASCII is left as it is, and so is
// every line once the code page is chosen, so a table in the code page or in
// ASCII costs a scan of its lines up to the first letter beyond ASCII. A later
// line that is not UTF-8 text in a file read as UTF-8 raises rtl::Exception
// naming the file and both lines (the file mixes two encodings), and so does
// a UTF-8 letter the code page lacks (every file written from the table is in
// the code page, where it would become "?"), naming the file, the line and the
// letter.
class TTableTextDecoder {
public:
    explicit TTableTextDecoder(std::string fileName) : FFileName(std::move(fileName)) {}
    // `line` (line `lineNumber` of the file, counted from 1) as read in the
    // code page, made the text the rule reads.
    void Decode(std::string& line, long long lineNumber)
    {
        if (FEncoding != enWin1250 && !IsAsciiText(line)) DecodeBeyondAscii(line, lineNumber);
    }

private:
    enum TEncoding { enUndecided, enUtf8, enWin1250 };
    void DecodeBeyondAscii(std::string& line, long long lineNumber);
    [[noreturn]] void RefuseLine(long long lineNumber, const std::string& why) const;

    std::string FFileName;
    TEncoding FEncoding = enUndecided;
    bool FMarked = false;
    long long FDecidingLine = 0;
};

}  // namespace app
