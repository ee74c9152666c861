// The lines of a storyline file as its reader takes them: any line end, UTF-8 or the code page, UTF-16 and NUL bytes refused, a cut last line seen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Reads a storyline file line by line, streaming (a line is never held beyond
// `maxLineBytes`):
// - CR LF, LF and a CR alone all end a line, mixed as they come;
// - the text is UTF-8 after a UTF-8 byte-order mark (the mark itself is no
//   part of the first line); without the mark, the first line holding bytes
//   beyond ASCII decides: UTF-8 when that line is UTF-8 text, the system code
//   page (Windows-1250) otherwise. A later line that is not UTF-8 text in a
//   file read as UTF-8 raises rtl::EConvertError naming it and the line that
//   decided, and so does a UTF-8 letter the code page lacks (the file could
//   not be saved again as it reads);
// - a UTF-16 file (its byte-order mark, or the NUL bytes of its text) is no
//   storyline and raises rtl::EConvertError saying so; a NUL byte alone in a
//   line of 8-bit text raises rtl::EConvertError naming its line and place;
// - whether the last line ended with a line end is told, so that a file cut
//   inside a line is seen.
// Opening raises rtl::EInOutError naming the file (missing, a folder, a pipe);
// a line longer than `maxLineBytes` raises rtl::EInOutError 27 naming its line.
class TStorylineLines {
public:
    TStorylineLines(const std::string& fileName, std::size_t maxLineBytes);
    // The lines of a text already in memory (UTF-8), named `sourceName` in
    // messages: the text a save is about to write, read back as Open reads it.
    TStorylineLines(std::string utf8Text, const std::string& sourceName);
    ~TStorylineLines();
    TStorylineLines(const TStorylineLines&) = delete;
    TStorylineLines& operator=(const TStorylineLines&) = delete;

    // The next line without its line end; false (and `line` empty) after the
    // last line. `ended` tells whether a line end followed it in the file.
    bool Next(std::string& line, bool& ended);
    // Lines handed out so far.
    int LineCount() const { return FLineCount; }

private:
    bool FillBuffer();
    [[noreturn]] void RefuseUtf16() const;
    [[noreturn]] void Refuse(const std::string& what) const;
    void CheckNulBytes(std::string_view bytes) const;
    void DecodeLine(std::string_view bytes, std::string& line);
    void CheckCodePage(const std::string& line) const;

    std::string FFileName;
    std::size_t FMaxLineBytes;
    int FHandle = -1;
    std::string FBuffer;
    std::size_t FPos = 0;
    bool FAtEnd = false;
    // How the bytes are read: not known until a line holds more than ASCII
    // (files without a byte-order mark), then UTF-8 or the code page.
    enum TEncoding { enUndecided, enUtf8, enWin1250 };
    TEncoding FEncoding = enUndecided;
    bool FMarked = false;   // a UTF-8 byte-order mark chose UTF-8
    int FDecidingLine = 0;  // the line that chose the encoding of an unmarked file
    int FLineCount = 0;
};

}  // namespace app
