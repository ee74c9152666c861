// The lines of a storyline file: line ends of every kind, UTF-8 or the code page, wide text and NUL bytes refused, the end of the file.
#include "app/storyline/StorylineLines.h"

#include "app/shared/CodePageLetters.h"
#include "app/shared/InputEncoding.h"
#include "app/shared/MessageQuoting.h"
#include "app/shared/WideText.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/CodePageCheck.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/Utf8.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>

namespace app {

namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// The byte-order marks of wide text; those of UTF-32 begin or end with those
// of UTF-16, so they are looked for first.
struct TWideTextMark {
    std::string_view Bytes;
    const char* Encoding;
};
constexpr std::array<TWideTextMark, 4> WideTextMarks{{{std::string_view("\xFF\xFE\0\0", 4), "UTF-32"},
                                                      {std::string_view("\0\0\xFE\xFF", 4), "UTF-32"},
                                                      {"\xFF\xFE", "UTF-16"},
                                                      {"\xFE\xFF", "UTF-16"}}};
constexpr std::size_t LongestMark = 4;

}  // namespace

TStorylineLines::TDescriptor::~TDescriptor()
{
    if (Handle >= 0) ::close(Handle);
}

TStorylineLines::TStorylineLines(const std::string& fileName, std::size_t maxLineBytes)
    : FFileName(fileName), FMaxLineBytes(maxLineBytes),
      FFile(rtl::OpenRegularFileToRead(rtl::MapPath(fileName), fileName))
{
    // Enough bytes to see a byte-order mark, unless the file is shorter.
    while (FBuffer.size() < LongestMark && FillBuffer()) {
    }
    ReadMarks();
}

TStorylineLines::TStorylineLines(std::string bytes, const std::string& sourceName, std::size_t maxLineBytes)
    : FFileName(sourceName), FMaxLineBytes(maxLineBytes), FBuffer(std::move(bytes)), FAtEnd(true)
{
    ReadMarks();
}

void TStorylineLines::ReadMarks()
{
    const std::string_view start = FBuffer;
    for (const TWideTextMark& mark : WideTextMarks)
        if (start.starts_with(mark.Bytes)) RefuseWideText(mark.Encoding);
    if (start.starts_with(Utf8Mark)) {
        FEncoding = enUtf8;
        FMarked = true;
        FPos = Utf8Mark.size();
    }
}

bool TStorylineLines::FillBuffer()
{
    if (FAtEnd) return false;
    FBuffer.erase(0, FPos);
    FPos = 0;
    const std::size_t had = FBuffer.size();
    FBuffer.resize(had + ChunkBytes);
    ssize_t got = 0;
    do {
        got = ::read(FFile.Handle, FBuffer.data() + had, ChunkBytes);
    } while (got < 0 && errno == EINTR);
    if (got < 0) rtl::RaiseInOutError("read", FFileName, errno);
    FBuffer.resize(had + static_cast<std::size_t>(got));
    if (got == 0) FAtEnd = true;
    return got > 0;
}

void TStorylineLines::RefuseWideText(const char* encoding) const
{
    throw rtl::EConvertError("\"" + ShownText(rtl::DisplayPath(FFileName)) + "\" is " + encoding +
                             " text, not a storyline: a storyline file is 8-bit text");
}

// Names the line being read (the one after the lines handed out).
void TStorylineLines::Refuse(const std::string& what) const
{
    throw rtl::EConvertError("\"" + ShownText(rtl::DisplayPath(FFileName)) + "\", line " +
                             std::to_string(FLineCount + 1) + ": " + what);
}

// UTF-16 or UTF-32 text without a mark shows as NUL bytes beside nearly every letter; a
// NUL byte here and there in 8-bit text is a damaged byte, named where it
// stands.
void TStorylineLines::CheckNulBytes(std::string_view bytes) const
{
    const std::size_t first = bytes.find('\0');
    if (first == std::string_view::npos) return;
    const auto nuls = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    if (nuls >= 2 && nuls * 3 >= bytes.size()) RefuseWideText(WideTextName(bytes));
    Refuse("byte " + std::to_string(first + 1) +
           " of the line is a NUL byte (0x00), which a storyline file never holds");
}

// A line of plain ASCII reads the same either way. Without a byte-order mark
// the first line beyond ASCII decides how the file is read: a text another
// editor saved as UTF-8 is not taken for the code page's letters ("Ködmön"
// read as "KĂ¶dmĂ¶n"), and a file that switches between the two is refused
// rather than read half wrong. Code page letters side by side may happen to
// form UTF-8 too ("É–" is C9 96, the UTF-8 of "ɖ"; "ÓŁ" that of "ӣ"): such a
// line is read as the code page. Another editor's UTF-8 of a Latin letter the
// code page lacks ("ø" is C3 B8, "Ă¸" in the code page) is read as UTF-8 and
// so refused naming the letter, rather than opened as other letters without
// a word. Bytes that spell code page letters either way ("Ă©" or "é") are read
// as UTF-8, as another program's UTF-8 is; a save refuses to write them, or a
// letter and sign that read as UTF-8 ("Ă¸"), where they decide.
void TStorylineLines::DecodeLine(std::string_view bytes, std::string& line)
{
    if (FEncoding == enWin1250) {
        if (FAllUtf8 && !IsAsciiText(bytes)) FAllUtf8 = rtl::Utf8IsValid(bytes);
        rtl::AppendWin1250AsUtf8(line, bytes.data(), bytes.size());
        return;
    }
    if (IsAsciiText(bytes)) {
        line.assign(bytes);
        return;
    }
    const bool utf8 = rtl::Utf8IsValid(bytes);
    if (FEncoding == enUndecided) {
        FEncoding = LineChoosesUtf8(bytes) ? enUtf8 : enWin1250;
        FDecidingLine = FLineCount + 1;
        FAllUtf8 = utf8;
        if (FEncoding == enWin1250) {
            rtl::AppendWin1250AsUtf8(line, bytes.data(), bytes.size());
            return;
        }
    }
    if (!utf8) {
        if (FMarked) Refuse("the file is marked as UTF-8 but this line is not UTF-8 text");
        Refuse("this line is not UTF-8 text, but line " + std::to_string(FDecidingLine) +
               " is: the file mixes two encodings");
    }
    line.assign(bytes);
    CheckCodePage(line);
}

// A UTF-8 letter the storyline file's code page lacks could not be saved back:
// it is refused as the save refuses it.
void TStorylineLines::CheckCodePage(const std::string& line) const
{
    if (const std::optional<rtl::TCodePageMiss> miss = rtl::FirstOutsideCodePage(line))
        Refuse(rtl::CodePageMissName(*miss) + " is a letter the storyline file's code page (Windows-1250) cannot hold");
}

bool TStorylineLines::Next(std::string& line, bool& ended)
{
    line.clear();
    ended = false;
    std::size_t scanned = 0;  // bytes of the line already looked at
    while (true) {
        const std::size_t end = FBuffer.find_first_of("\r\n", FPos + scanned);
        if (end != std::string::npos) {
            scanned = end - FPos;
            // A CR at the end of the buffer may be the first half of CR LF.
            if (FBuffer[end] == '\r' && end + 1 == FBuffer.size() && FillBuffer()) continue;
            ended = true;
            break;
        }
        scanned = FBuffer.size() - FPos;
        if (scanned > FMaxLineBytes) break;
        if (!FillBuffer()) break;
    }
    if (scanned > FMaxLineBytes)
        throw rtl::EInOutError("I/O error 27: \"" + ShownText(rtl::DisplayPath(FFileName)) + "\", line " +
                                   std::to_string(FLineCount + 1) + " is longer than " + std::to_string(FMaxLineBytes) +
                                   " bytes",
                               EFBIG);
    if (!ended && scanned == 0) return false;
    const std::string_view bytes(FBuffer.data() + FPos, scanned);
    CheckNulBytes(bytes);
    DecodeLine(bytes, line);
    FPos += scanned;
    if (ended) FPos += FBuffer.compare(FPos, 2, "\r\n") == 0 ? 2 : 1;
    ++FLineCount;
    return true;
}

}  // namespace app
