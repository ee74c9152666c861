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
    TCsvField field;
    std::size_t after = 0;
    if (!Rest.empty() && Rest.front() == CsvQuote) {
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
        if (closing == std::string_view::npos) return {{Rest.substr(1), true}, std::string_view{}, false};
        field = {Rest.substr(1, closing - 1), true};
        after = closing;
    }
    const std::size_t delimiter = Rest.find(Delimiter, after);
    const bool endedOnDelimiter = delimiter != std::string_view::npos;
    if (after == 0) field = {Rest.substr(0, delimiter), false};
    return {field, endedOnDelimiter ? Rest.substr(delimiter + 1) : std::string_view{}, endedOnDelimiter};
}

// With Trim off the last field keeps its leading blanks like every other field.
TCsvField TCsvFieldCutter::LastField(std::string_view Rest, bool Trim)
{
    std::string_view rest = Trim ? DropLeadingBlanks(Rest) : Rest;
    if (rest.empty() || rest.front() != CsvQuote) return {rest, false};
    rest.remove_prefix(1);
    if (!rest.empty() && rest.back() == CsvQuote) rest.remove_suffix(1);
    return {rest, true};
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
    static constexpr char Candidates[] = {',', ';', '#', '\t', '|', '@', '*', '-', '+', '&'};
    char found = 0;
    int best = 0;
    // Equal counts in both lines, outside quotes first, then plain; ties keep the earlier candidate.
    for (auto count : {CountOutsideQuotes, CountPlain}) {
        for (char c : Candidates) {
            const int n1 = count(Line1, c);
            if (n1 == count(Line2, c) && n1 > best) {
                best = n1;
                found = c;
            }
        }
        if (found != 0) return found;
    }
    // Else the candidate that occurs most often in either line.
    for (char c : Candidates) {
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
