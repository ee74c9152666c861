// The lines of a storyline file as its reader takes them: any line end, a UTF-8 mark skipped, UTF-16 refused, a cut last line seen.
#pragma once

#include <cstddef>
#include <string>

namespace app {

// Reads a storyline file line by line, streaming (a line is never held beyond
// `maxLineBytes`):
// - CR LF, LF and a CR alone all end a line, mixed as they come;
// - the text is the system code page, or UTF-8 after a UTF-8 byte-order mark
//   (the mark itself is no part of the first line);
// - a UTF-16 file (its byte-order mark, or the NUL bytes of its text) is no
//   storyline and raises rtl::EConvertError saying so;
// - whether the last line ended with a line end is told, so that a file cut
//   inside a line is seen.
// Opening raises rtl::EInOutError naming the file (missing, a folder, a pipe);
// a line longer than `maxLineBytes` raises rtl::EInOutError 27 naming its line.
class TStorylineLines {
public:
    TStorylineLines(const std::string& fileName, std::size_t maxLineBytes);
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

    std::string FFileName;
    std::size_t FMaxLineBytes;
    int FHandle = -1;
    std::string FBuffer;
    std::size_t FPos = 0;
    bool FAtEnd = false;
    bool FUtf8 = false;
    int FLineCount = 0;
};

}  // namespace app
