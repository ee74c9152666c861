// How the shared readers judge the end of an input text file: its end marks, NUL padding and a last line without a line break.
#include "app/shared/InputTextEnd.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "app/shared/BatchTableReading.h"
#include "app/shared/InputLines.h"
#include "app/shared/MessageQuoting.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"

namespace app {

namespace {

constexpr char EndOfFileMark = '\x1A';  // ^Z
constexpr std::size_t BlockBytes = 65536;
// The largest input read whole before its end is judged: the checks then look at the
// bytes its lines are read from, and it is read once. A larger one is read twice, a
// block at a time, so that its size never sets the memory the reader takes.
constexpr std::uint64_t HeldWholeBytes = 8 * 1024 * 1024;
// The end of a line a message shows, in bytes.
constexpr std::size_t ShownTailBytes = 40;

// The bytes of a file opened for reading, at given offsets, read through the descriptor
// its lines are read with. A file the reader holds whole (ReadWhole) is looked at where
// it lies, so it is read once for the checks below and its lines; a larger one is read
// a block at a time.
class TFileBytes {
public:
    explicit TFileBytes(const rtl::TTextFile& file) : FFile(file), FWhole(file.HeldText())
    {
        FHeld = !FWhole.empty() && FWhole.size() == file.SizeAtReset();
    }

    // Up to `count` bytes (at most a block) from `offset`, fewer at the end of the file or
    // on an error: a view of the file held whole, or of `scratch` read into.
    std::string_view Bytes(std::uint64_t offset, std::size_t count, std::array<char, BlockBytes>& scratch) const
    {
        if (FHeld) {
            if (offset >= FWhole.size()) return {};
            return FWhole.substr(static_cast<std::size_t>(offset), count);
        }
        return {scratch.data(), FFile.ReadAt(offset, scratch.data(), std::min(count, scratch.size()))};
    }
    char At(std::uint64_t offset) const
    {
        if (FHeld) return offset < FWhole.size() ? FWhole[static_cast<std::size_t>(offset)] : '\0';
        char c = '\0';
        FFile.ReadAt(offset, &c, 1);
        return c;
    }

private:
    const rtl::TTextFile& FFile;
    std::string_view FWhole;
    bool FHeld = false;
};

// A block to read into; left uninitialised, as every use reads only the bytes a read gave.
using TBlock = std::array<char, BlockBytes>;

// The offset after the last byte before `end` that is none of `skipped`: the
// bytes from there to `end` are a run of them. Read backwards a block at a time.
std::uint64_t EndOfRun(const TFileBytes& file, std::uint64_t end, std::string_view skipped)
{
    TBlock block;
    while (end > 0) {
        const std::uint64_t start = end > BlockBytes ? end - BlockBytes : 0;
        const std::string_view bytes = file.Bytes(start, static_cast<std::size_t>(end - start), block);
        const std::size_t got = bytes.size();
        if (got != end - start) return end;
        for (std::size_t k = got; k > 0; --k)
            if (skipped.find(bytes[k - 1]) == std::string_view::npos) return start + k;
        end = start;
    }
    return 0;
}

// True when the first `end` bytes hold a line feed within their first `limit`
// bytes (a first line longer than that is refused by the readers anyway).
bool HoldsLineFeed(const TFileBytes& file, std::uint64_t end, std::uint64_t limit)
{
    TBlock block;
    const std::uint64_t stop = std::min(end, limit);
    for (std::uint64_t at = 0; at < stop;) {
        const std::string_view bytes =
            file.Bytes(at, static_cast<std::size_t>(std::min<std::uint64_t>(BlockBytes, stop - at)), block);
        const std::size_t got = bytes.size();
        if (got == 0) return false;
        if (std::memchr(bytes.data(), '\n', got)) return true;
        at += got;
    }
    return false;
}

// UTF-16 or UTF-32 text: a byte-order mark at the start, or a NUL byte in the
// first line (beside an ASCII letter) before `end`, where padding begins.
bool IsWideText(const TFileBytes& file, std::uint64_t end)
{
    TBlock block;
    const std::string_view start =
        file.Bytes(0, static_cast<std::size_t>(std::min<std::uint64_t>(BlockBytes, end)), block);
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return true;
    return start.substr(0, start.find('\n')).find('\0') != std::string_view::npos;
}

// The last line of the first `end` bytes that holds text: its number (from 1),
// its last bytes as the message shows them, and whether a line break ends it.
// Read again from the start: only a refusal pays for it.
struct TLastTextLine {
    long long Number = 1;
    std::string Tail;
    bool Ended = false;
};

TLastTextLine LastTextLine(const TFileBytes& file, std::uint64_t end)
{
    TBlock block;
    TLastTextLine last;
    long long line = 1;
    std::string tail;
    for (std::uint64_t at = 0; at < end;) {
        const std::string_view bytes =
            file.Bytes(at, static_cast<std::size_t>(std::min<std::uint64_t>(BlockBytes, end - at)), block);
        const std::size_t got = bytes.size();
        if (got == 0) break;
        for (std::size_t k = 0; k < got; ++k) {
            if (bytes[k] == '\n') {
                if (!tail.empty() && tail.back() == '\r') tail.pop_back();
                if (!tail.empty()) last = {line, tail, true};
                ++line;
                tail.clear();
            } else {
                tail += bytes[k];
                if (tail.size() > 2 * ShownTailBytes) tail.erase(0, ShownTailBytes);
            }
        }
        at += got;
    }
    if (!tail.empty()) last = {line, tail, false};
    if (last.Tail.size() > ShownTailBytes) last.Tail.erase(0, last.Tail.size() - ShownTailBytes);
    last.Tail = ShownText(rtl::Win1250ToUtf8(last.Tail));
    return last;
}

[[noreturn]] void RefuseNulPadding(const std::string& fileName, const TFileBytes& file, std::uint64_t textEnd,
                                   std::uint64_t fileEnd)
{
    const std::string count = std::to_string(fileEnd - textEnd) + " NUL bytes";
    if (textEnd == 0) {
        throw rtl::Exception(QuotedPath(fileName) + " holds nothing but " + count +
                             ", which a crash or an interrupted copy leaves in place of a file's text; copy it whole "
                             "again");
    }
    const TLastTextLine last = LastTextLine(file, textEnd);
    throw rtl::Exception(QuotedPath(fileName) + " ends in " + count + " after line " + std::to_string(last.Number) +
                         " (\"" + last.Tail + "\"" + (last.Ended ? "" : " with no line end after it") +
                         "): a crash or an interrupted copy leaves a file so, and the text before them may be cut "
                         "short as well; a text file holds no NUL bytes, so copy it whole again");
}

[[noreturn]] void RefuseUnendedLastLine(const std::string& fileName, const TFileBytes& file, std::uint64_t textEnd)
{
    const TLastTextLine last = LastTextLine(file, textEnd);
    throw rtl::Exception(QuotedPath(fileName) + " ends inside line " + std::to_string(last.Number) + " (\"" +
                         last.Tail +
                         "\" with no line end after it), while the lines before it end in line breaks: the file "
                         "looks cut short, as a copy that stopped early is, and its last value would be read as a "
                         "whole one. If it was cut, copy it whole again; if its last line is whole, end that line "
                         "with a line break (Enter after its last character in a text editor) and save it");
}

// The bytes of a blank line: a line of them holds no value.
constexpr std::string_view BlankBytes = " \t\r";

// The first line feed at or after `from` before `end`, or `end` when none.
std::uint64_t NextLineFeed(const TFileBytes& file, std::uint64_t from, std::uint64_t end)
{
    TBlock block;
    for (std::uint64_t at = from; at < end;) {
        const std::string_view bytes =
            file.Bytes(at, static_cast<std::size_t>(std::min<std::uint64_t>(BlockBytes, end - at)), block);
        const std::size_t got = bytes.size();
        if (got == 0) break;
        if (const void* found = std::memchr(bytes.data(), '\n', got))
            return at + static_cast<std::uint64_t>(static_cast<const char*>(found) - bytes.data());
        at += got;
    }
    return end;
}

// The number of the first blank line after line `headerLines` within the
// first `end` bytes, or 0 when there is none. Each line is looked at only
// until its first byte that is not a blank; the rest is skipped to its line
// feed, so the scan runs at the speed of the line-feed search.
long long FirstBlankLineAfter(const TFileBytes& file, std::uint64_t end, int headerLines)
{
    TBlock block;
    long long line = 1;
    bool blankSoFar = true;
    for (std::uint64_t at = 0; at < end;) {
        const std::string_view bytes =
            file.Bytes(at, static_cast<std::size_t>(std::min<std::uint64_t>(BlockBytes, end - at)), block);
        const std::size_t got = bytes.size();
        if (got == 0) break;
        for (std::size_t k = 0; k < got;) {
            if (blankSoFar) {
                const char c = bytes[k];
                if (c == '\n') {
                    if (line > headerLines) return line;
                    ++line;
                    ++k;
                    continue;
                }
                if (BlankBytes.find(c) != std::string_view::npos) {
                    ++k;
                    continue;
                }
                blankSoFar = false;
            }
            const void* found = std::memchr(bytes.data() + k, '\n', got - k);
            if (found == nullptr) break;
            k = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) + 1;
            ++line;
            blankSoFar = true;
        }
        at += got;
    }
    return 0;
}

[[noreturn]] void RefuseInnerBlankLine(const std::string& fileName, long long line)
{
    throw rtl::Exception(QuotedPath(fileName) + " line " + std::to_string(line) +
                         " is blank, between rows of the table: a blank line is no row, and its empty fields "
                         "would be read as zeros; delete the line (or fill in the row it stands for) and run again");
}

// The end of a table's text: blank lines after its last line of text are not
// read, and a blank line between its rows is refused.
TInputTextEnd TableTextEnd(const std::string& fileName, const TFileBytes& file, std::uint64_t textEnd, bool endedByCr,
                           int headerLines)
{
    const std::uint64_t lastText = EndOfRun(file, textEnd, " \t\r\n");
    if (lastText == 0) return {0, true};
    const std::uint64_t lineFeed = NextLineFeed(file, lastText, textEnd);
    const TInputTextEnd end{lineFeed < textEnd ? lineFeed + 1 : textEnd, lineFeed < textEnd || endedByCr};
    if (const long long blank = FirstBlankLineAfter(file, end.TextBytes, headerLines))
        RefuseInnerBlankLine(fileName, blank);
    if (end.LastLineEnded || !HoldsLineFeed(file, end.TextBytes, MaxInputLineBytes + 2)) return end;
    RefuseUnendedLastLine(fileName, file, end.TextBytes);
}

}  // namespace

TInputTextEnd CheckInputTextEnd(const rtl::TTextFile& input, const std::string& fileName, TLastLineRule rule,
                                int headerLines)
{
    if (input.SizeAtReset() == 0) return {};
    const TFileBytes file(input);
    const std::uint64_t fileEnd = input.SizeAtReset();
    const std::uint64_t beforeNuls = EndOfRun(file, fileEnd, std::string_view("\0", 1));
    if (beforeNuls < fileEnd) {
        if (beforeNuls > 0 && IsWideText(file, beforeNuls)) return {};
        RefuseNulPadding(fileName, file, beforeNuls, fileEnd);
    }
    std::uint64_t textEnd = EndOfRun(file, fileEnd, std::string_view(&EndOfFileMark, 1));
    // A CR ends the last line as its CR LF would: the line is whole.
    const bool endedByCr = textEnd > 0 && file.At(textEnd - 1) == '\r';
    if (endedByCr) --textEnd;
    if (rule == TLastLineRule::Refused) return TableTextEnd(fileName, file, textEnd, endedByCr, headerLines);
    return {textEnd, endedByCr || textEnd == 0 || file.At(textEnd - 1) == '\n'};
}

TInputTextEnd OpenInputText(rtl::TTextFile& file, const std::string& fileName, TLastLineRule rule, int headerLines)
{
    file.Reset();
    file.SetMaxLineLength(MaxInputLineBytes);
    file.ReadWhole(HeldWholeBytes);
    const TInputTextEnd end = CheckInputTextEnd(file, fileName, rule, headerLines);
    file.SetReadLimit(end.TextBytes);
    return end;
}

}  // namespace app
