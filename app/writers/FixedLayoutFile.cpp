// The lines of a model file of fixed layout (a soil-property file) that a tool takes values from, checked for what it takes.
#include "app/writers/FixedLayoutFile.h"

#include <utility>

#include "app/shared/BatchTableReading.h"
#include "app/shared/MessageQuoting.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"

namespace app {

namespace {

// The byte offset of character `count` (counted from 0) of UTF-8 `text`, or
// npos when the text has no more than `count` characters.
std::size_t OffsetOfCharacter(std::string_view text, std::size_t count)
{
    // Each pass steps over one lead byte and then any continuation bytes (top two bits 10), so
    // `at` moves one whole UTF-8 character at a time.
    std::size_t at = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (at >= text.size()) return std::string_view::npos;
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    // An offset equal to the text's size means the text ended there, so npos is returned;
    // Characters takes that as "to the end of the line".
    return at < text.size() ? at : std::string_view::npos;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    // Only bytes that are not continuation bytes are counted, so a two-byte letter counts once,
    // matching the counting of OffsetOfCharacter.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

TFixedLayoutFile::TFixedLayoutFile(std::string fileName) : FFileName(std::move(fileName))
{
    TBatchTable file(FFileName);
    file.Open(TLastLineRule::LeftToTheReader);
    // An empty file is refused before any line is read, so FLines holds at least one line whenever
    // the object exists.
    if (file.AtEnd()) throw rtl::Exception(QuotedPath(FFileName) + " is empty");
    std::string line;
    while (!file.AtEnd()) {
        file.ReadLine(line);
        FLines.push_back(line);
    }
    // Read after the loop, because only the reader knows whether the last line had its break;
    // LinePlace and CutNote both depend on it.
    FLastLineEnded = file.LastLineEnded();
    file.Close();
}

std::string TFixedLayoutFile::LinePlace(int number) const
{
    const std::string shown = QuotedValue(Line(number));
    // Only the last line, and only when it lacks a line break, is described as one the file ends
    // inside.
    if (static_cast<std::size_t>(number) == FLines.size() && !FLastLineEnded)
        return QuotedPath(FFileName) + " ends inside line " + std::to_string(number) + " (" + shown +
               ", with no line end after it): the line";
    return QuotedPath(FFileName) + " line " + std::to_string(number) + " (" + shown + ")";
}

std::string TFixedLayoutFile::CutNote(int number) const
{
    // Every other line gives an empty note, so callers can always append the result to their
    // message.
    if (static_cast<std::size_t>(number) != FLines.size() || FLastLineEnded) return "";
    return "; the file looks cut short, as a copy that stopped early is: copy it whole again";
}

std::string TFixedLayoutFile::Characters(int number, int first, int last, std::string_view use) const
{
    const std::string& line = Line(number);
    const std::string what =
        "characters " + std::to_string(first) + " to " + std::to_string(last) + ", " + std::string(use);
    const std::size_t length = CharacterCount(line);
    // The length is counted in characters, not bytes. Passing this check keeps `begin` a real
    // offset, since `first` − 1 < `last` ≤ length.
    if (length < static_cast<std::size_t>(last)) {
        throw rtl::Exception(LinePlace(number) + " has " + std::to_string(length) +
                             (length == 1 ? " character" : " characters") + ", too few to hold " + what +
                             CutNote(number));
    }
    const std::size_t begin = OffsetOfCharacter(line, static_cast<std::size_t>(first - 1));
    // When `last` equals the line's length, `end` is npos and the substring runs to the line end.
    // Example: a 10-character line with first 3 and last 10 gives characters 3 to 10.
    const std::size_t end = OffsetOfCharacter(line, static_cast<std::size_t>(last));
    std::string taken = line.substr(begin, end == std::string_view::npos ? std::string::npos : end - begin);
    if (IsBlankRow(taken)) throw rtl::Exception(LinePlace(number) + " holds only blanks in " + what);
    return taken;
}

std::vector<std::string> TFixedLayoutFile::Numbers(int number, int count, std::string_view use) const
{
    TFieldViews fields(TFieldViews::mfEmpty);
    fields.Split(Line(number), ' ');
    const std::string what = "the first " + std::to_string(count) + " numbers of the line, " + std::string(use);
    // A blank line counts as holding no fields, whatever Split made of it.
    const int held = IsBlankRow(Line(number)) ? 0 : fields.Count();
    if (held < count) {
        throw rtl::Exception(LinePlace(number) + " has " + std::to_string(held) + (held == 1 ? " field" : " fields") +
                             ", too few to hold " + what + CutNote(number));
    }
    std::vector<std::string> numbers;
    for (int k = 1; k <= count; ++k) {
        // Fields are indexed from 1, matching `k`.
        const std::string_view field = fields[k];
        if (!IsDecimalText(field)) {
            throw rtl::Exception(LinePlace(number) + ", field " + std::to_string(k) + ": " + NotANumberWords(field) +
                                 "; " + what);
        }
        // Each number is kept as its text, unconverted.
        numbers.emplace_back(field);
    }
    return numbers;
}

}  // namespace app
