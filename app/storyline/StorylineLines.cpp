// The lines of a storyline file: line ends of every kind, the UTF-8 mark, UTF-16 refused, the end of the file.
#include "app/storyline/StorylineLines.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/Utf8.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace app {

namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

}  // namespace

TStorylineLines::TStorylineLines(const std::string& fileName, std::size_t maxLineBytes)
    : FFileName(fileName), FMaxLineBytes(maxLineBytes)
{
    FHandle = rtl::OpenRegularFileToRead(rtl::MapPath(fileName), fileName);
    // Enough bytes to see a byte-order mark, unless the file is shorter.
    while (FBuffer.size() < Utf8Mark.size() && FillBuffer()) {
    }
    const std::string_view start = FBuffer;
    if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") RefuseUtf16();
    if (start.substr(0, Utf8Mark.size()) == Utf8Mark) {
        FUtf8 = true;
        FPos = Utf8Mark.size();
    }
}

TStorylineLines::~TStorylineLines()
{
    if (FHandle >= 0) ::close(FHandle);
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
        got = ::read(FHandle, FBuffer.data() + had, ChunkBytes);
    } while (got < 0 && errno == EINTR);
    if (got < 0) rtl::RaiseInOutError("read", FFileName, errno);
    FBuffer.resize(had + static_cast<std::size_t>(got));
    if (got == 0) FAtEnd = true;
    return got > 0;
}

void TStorylineLines::RefuseUtf16() const
{
    throw rtl::EConvertError("\"" + rtl::DisplayPath(FFileName) +
                             "\" is UTF-16 text, not a storyline: a storyline file is 8-bit text");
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
        throw rtl::EInOutError("I/O error 27: \"" + rtl::DisplayPath(FFileName) + "\", line " +
                                   std::to_string(FLineCount + 1) + " is longer than " + std::to_string(FMaxLineBytes) +
                                   " bytes",
                               EFBIG);
    if (!ended && scanned == 0) return false;
    const std::string_view bytes(FBuffer.data() + FPos, scanned);
    // UTF-16 text without a mark shows as NUL bytes between its letters.
    if (bytes.find('\0') != std::string_view::npos) RefuseUtf16();
    if (FUtf8) {
        if (!rtl::Utf8IsValid(bytes))
            throw rtl::EConvertError("\"" + rtl::DisplayPath(FFileName) + "\", line " + std::to_string(FLineCount + 1) +
                                     ": the file is marked as UTF-8 but this line is not UTF-8 text");
        line.assign(bytes);
    } else rtl::AppendWin1250AsUtf8(line, bytes.data(), bytes.size());
    FPos += scanned;
    if (ended) FPos += FBuffer.compare(FPos, 2, "\r\n") == 0 ? 2 : 1;
    ++FLineCount;
    return true;
}

}  // namespace app
