// Builds the lines of a model file in memory and saves them in the 8-bit code page with CR LF.
#include "app/writers/ModelFileLayout.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <cstring>

namespace app {

namespace {

// The bytes of `value` that fill `width` characters, and the blanks that then make it
// `width` characters wide: the rule of the shared fixed-width alignment (PadRight).
struct TPadded {
    std::size_t Bytes;
    std::size_t Blanks;
};

TPadded PaddedTo(std::string_view value, std::size_t width)
{
    // Plain ASCII values (nearly all of them) are counted by bytes.
    std::size_t bytes = 0;
    const std::size_t asciiLimit = std::min(value.size(), width);
    while (bytes < asciiLimit && static_cast<unsigned char>(value[bytes]) < 0x80) ++bytes;
    std::size_t chars = bytes;
    while (chars < width && bytes < value.size()) {
        rtl::Utf8NextChar(value, bytes);
        ++chars;
    }
    return {bytes, width - chars};
}

// Writes `value` padded or cut to `width` characters at `at`, returning the end.
char* PutPadded(char* at, std::string_view value, const TPadded& padded)
{
    std::memcpy(at, value.data(), padded.Bytes);
    std::memset(at + padded.Bytes, ' ', padded.Blanks);
    return at + padded.Bytes + padded.Blanks;
}

void AppendPadded(std::string& out, std::string_view value, std::size_t width)
{
    const TPadded padded = PaddedTo(value, width);
    const std::size_t at = out.size();
    out.resize(at + padded.Bytes + padded.Blanks);
    PutPadded(out.data() + at, value, padded);
}

}  // namespace

void TModelFileLayout::Keyword(std::string_view keyword) { Verbatim(keyword); }

void TModelFileLayout::Empty() { EndLine(); }

// A value line is the most common line of a model file: it grows the text once and writes
// the value, its blanks, the comment and the line end in place, so that writing thousands of
// files allocates nothing per line.
void TModelFileLayout::Value(std::string_view value, std::size_t width, std::string_view comment)
{
    const TPadded padded = PaddedTo(value, width);
    const std::size_t at = FText.size();
    FText.resize(at + padded.Bytes + padded.Blanks + comment.size() + 2);
    char* end = PutPadded(FText.data() + at, value, padded);
    std::memcpy(end, comment.data(), comment.size());
    end += comment.size();
    FLineEnds.push_back(static_cast<std::size_t>(end - FText.data()));
    end[0] = '\r';
    end[1] = '\n';
}

void TModelFileLayout::Columns(std::span<const std::string_view> values, std::span<const std::size_t> widths,
                               std::string_view comment)
{
    const std::size_t n = std::min(values.size(), widths.size());
    for (std::size_t i = 0; i < n; ++i) AppendPadded(FText, values[i], widths[i]);
    FText.append(comment);
    EndLine();
}

void TModelFileLayout::Verbatim(std::string_view line)
{
    FText.append(line);
    EndLine();
}

void TModelFileLayout::EndLine()
{
    FLineEnds.push_back(FText.size());
    FText.append("\r\n");
}

std::string_view TModelFileLayout::Line(std::size_t index) const
{
    if (index >= FLineEnds.size()) return {};
    const std::size_t begin = index == 0 ? 0 : FLineEnds[index - 1] + 2;
    return std::string_view(FText).substr(begin, FLineEnds[index] - begin);
}

const std::string& TModelFileLayout::Text() const { return FText; }

void TModelFileLayout::Clear()
{
    FText.clear();
    FLineEnds.clear();
}

void TModelFileLayout::SaveToFile(const std::string& fileName) const
{
    // The bytes go to a temporary file renamed over the old one: a run
    // stopped by a full disk or a kill leaves the earlier file whole, never a
    // truncated one (a model reading a half-written file would run on wrong
    // settings without notice). The text already holds its CR LF line ends:
    // one write of the whole file, in the code page, which is the text itself
    // when it is all ASCII.
    if (rtl::AsciiRun(FText.data(), FText.size()) == FText.size()) {
        rtl::SaveFileSafely(fileName, FText);
        return;
    }
    rtl::SaveFileSafely(fileName, rtl::Utf8ToWin1250(FText));
}

}  // namespace app
