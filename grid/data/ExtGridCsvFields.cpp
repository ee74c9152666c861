// The fields of a CSV record as the string grid's load cuts them, and the delimiter it guesses from a file's first lines.
#include "grid/data/ExtGridCsvFields.h"

#include <algorithm>

namespace grid {

namespace {

// Leading blanks dropped, one character kept.
std::string_view DropLeadingBlanks(std::string_view s)
{
    while (s.size() > 1 && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// Occurrences outside quotes: " or ' opens and closes a quote; a line that ends inside a
// quote counts every occurrence.
int CountOutsideQuotes(std::string_view line, char c)
{
    int outside = 0;
    int all = 0;
    bool inQuote = false;
    for (char ch : line) {
        if (ch == '"' || ch == '\'') inQuote = !inQuote;
        if (ch != c) continue;
        ++all;
        if (!inQuote) ++outside;
    }
    return inQuote ? all : outside;
}

int CountPlain(std::string_view line, char c) { return static_cast<int>(std::count(line.begin(), line.end(), c)); }

}  // namespace

void TCsvField::AssignSingleQuoted(std::string& Target) const
{
    Target.clear();
    for (std::size_t i = 0; i < Text.size(); ++i) {
        Target += Text[i];
        if (Text[i] == CsvQuote && i + 1 < Text.size() && Text[i + 1] == CsvQuote) ++i;
    }
}

TCsvFieldCutter::TCut TCsvFieldCutter::CutQuotedOrTrimmed(std::string_view Rest, char Delimiter, bool Trim)
{
    if (Trim) Rest = DropLeadingBlanks(Rest);
    const auto delimiterFrom = [&](std::size_t from) {
        return Delimiter != 0 ? Rest.find(Delimiter, from) : std::string_view::npos;
    };
    if (Rest.empty() || Rest.front() != CsvQuote) {
        const std::size_t delimiter = delimiterFrom(0);
        const bool ended = delimiter != std::string_view::npos;
        return {{Rest.substr(0, delimiter), false, {}}, ended ? Rest.substr(delimiter + 1) : std::string_view{}, ended};
    }
    std::size_t closing = std::string_view::npos;
    std::size_t i = 1;
    while (i < Rest.size()) {
        if (Rest[i] != CsvQuote) {
            ++i;
            continue;
        }
        std::size_t run = i;
        while (run < Rest.size() && Rest[run] == CsvQuote) ++run;
        if ((run - i) % 2 == 1) {
            closing = run - 1;
            break;
        }
        i = run;
    }
    // A quote that never closes takes the rest of the record (with its lines joined, the
    // rest of the file) into the field, as other readers take it: dropping the text up to
    // the next delimiter lost fields without a word.
    if (closing == std::string_view::npos) return {{Rest.substr(1), true, {}}, std::string_view{}, false};
    // What follows the closing quote up to the delimiter stays in the field, its quotes
    // plain characters.
    const std::size_t delimiter = delimiterFrom(closing + 1);
    const bool ended = delimiter != std::string_view::npos;
    const std::size_t afterEnd = ended ? delimiter : Rest.size();
    return {{Rest.substr(1, closing - 1), true, Rest.substr(closing + 1, afterEnd - closing - 1)},
            ended ? Rest.substr(delimiter + 1) : std::string_view{},
            ended};
}

std::size_t CsvFieldCount(std::string_view Record, char Delimiter, bool Trim)
{
    TCsvFieldCutter cutter(Record, Delimiter, Trim);
    TCsvField field;
    std::size_t fields = 0;
    while (cutter.Next(field)) ++fields;
    return fields;
}

char DetectCsvDelimiter(std::string_view Line1, std::string_view Line2)
{
    char found = 0;
    int best = 0;
    // Equal counts in both lines, outside quotes first, then plain; ties keep the earlier candidate.
    for (auto count : {CountOutsideQuotes, CountPlain}) {
        for (char c : CsvDelimiterCandidates) {
            const int n1 = count(Line1, c);
            if (n1 == count(Line2, c) && n1 > best) {
                best = n1;
                found = c;
            }
        }
        if (found != 0) return found;
    }
    // Else the candidate that occurs most often in either line.
    for (char c : CsvDelimiterCandidates) {
        const int n1 = CountPlain(Line1, c);
        const int n2 = CountPlain(Line2, c);
        if (n1 > best || n2 > best) {
            best = std::max(n1, n2);
            found = c;
        }
    }
    return found;
}

}  // namespace grid
