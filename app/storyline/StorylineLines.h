// The lines of a storyline file as its reader takes them: any line end, UTF-8 or the code page, wide text and NUL bytes refused, a cut last line seen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The longest line a storyline file holds: a domain's cell list (1,104 ids) or
// a period's events (at most 100 fields) take a few kilobytes. A longer line is
// no storyline and is refused as it is read, not held whole first.
constexpr std::size_t StorylineMaxLineBytes = std::size_t{1} << 20;

// Reads a storyline file line by line, streaming (a line is never held beyond
// `maxLineBytes`):
// - CR LF, LF and a CR alone all end a line, mixed as they come;
// - the text is UTF-8 after a UTF-8 byte-order mark (the mark itself is no
//   part of the first line); without the mark, the first line holding bytes
//   beyond ASCII decides by LineChoosesUtf8, the rule the input tables are
//   read by too: UTF-8 when that line is UTF-8 text spelling only
//   characters the code page holds, or when one of its characters reads in
//   the code page as a letter followed by signs, as another editor's UTF-8
//   does ("ő" as "Ĺ‘", "ø" as "Ă¸"); the system code page (Windows-1250)
//   otherwise. A later line that is not UTF-8 text in a file read as UTF-8
//   raises rtl::EConvertError naming it and the line that decided, and so
//   does a UTF-8 letter the code page lacks (the file could not be saved
//   again as it reads);
// - a UTF-16 or UTF-32 file (its byte-order mark, or the NUL bytes of its
//   text) is no storyline and raises rtl::EConvertError saying which it is; a
//   NUL byte alone in a line of 8-bit text raises rtl::EConvertError naming
//   its line and place;
// - whether the last line ended with a line end is told, so that a file cut
//   inside a line is seen.
// Opening raises rtl::EInOutError naming the file (missing, a folder, a pipe);
// a line longer than `maxLineBytes` raises rtl::EInOutError 27 naming its line.
class TStorylineLines {
public:
    TStorylineLines(const std::string& fileName, std::size_t maxLineBytes);
    // The lines of a file's bytes already in memory, read exactly as a file of
    // them is read, named `sourceName` in messages: the bytes a save is about
    // to write, read back as Open would read them.
    TStorylineLines(std::string bytes, const std::string& sourceName, std::size_t maxLineBytes);
    TStorylineLines(const TStorylineLines&) = delete;
    TStorylineLines& operator=(const TStorylineLines&) = delete;

    // The next line without its line end; false (and `line` empty) after the
    // last line. `ended` tells whether a line end followed it in the file.
    bool Next(std::string& line, bool& ended);
    // Lines handed out so far.
    int LineCount() const { return FLineCount; }
    // True once the text is read as UTF-8 (its mark, or the line that decided).
    bool ReadsAsUtf8() const { return FEncoding == enUtf8; }
    // True when the lines handed out were read in the code page although every one
    // of them is UTF-8 text and some hold characters of several bytes: the file may
    // be another editor's UTF-8 whose letters read as code page letters ("São" as
    // "SĂŁo"), which the reader cannot tell from the code page's ("PĂŞUNE").
    bool ReadInCodePageThoughUtf8() const { return FEncoding == enWin1250 && FAllUtf8; }

private:
    // The descriptor of the file, closed with the reader, also when the
    // constructor refuses the file after opening it.
    struct TDescriptor {
        int Handle = -1;
        TDescriptor() = default;
        explicit TDescriptor(int handle) : Handle(handle) {}
        ~TDescriptor();
        TDescriptor(const TDescriptor&) = delete;
        TDescriptor& operator=(const TDescriptor&) = delete;
    };

    void ReadMarks();
    bool FillBuffer();
    [[noreturn]] void RefuseWideText(const char* encoding) const;
    [[noreturn]] void Refuse(const std::string& what) const;
    void CheckNulBytes(std::string_view bytes) const;
    void DecodeLine(std::string_view bytes, std::string& line);
    void CheckCodePage(const std::string& line) const;

    std::string FFileName;
    std::size_t FMaxLineBytes;
    TDescriptor FFile;
    std::string FBuffer;
    std::size_t FPos = 0;
    bool FAtEnd = false;
    // How the bytes are read: not known until a line holds more than ASCII
    // (files without a byte-order mark), then UTF-8 or the code page.
    enum TEncoding { enUndecided, enUtf8, enWin1250 };
    TEncoding FEncoding = enUndecided;
    bool FMarked = false;   // a UTF-8 byte-order mark chose UTF-8
    int FDecidingLine = 0;  // the line that chose the encoding of an unmarked file
    bool FAllUtf8 = true;   // every line beyond ASCII read so far is UTF-8 text
    int FLineCount = 0;
};

}  // namespace app
