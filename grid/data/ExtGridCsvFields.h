// The fields of a CSV record as the string grid's load cuts them, and the delimiter it guesses from a file's first lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grid {

constexpr char CsvQuote = '"';
// A CR LF inside a field the grid's writer quoted itself.
constexpr char CsvLineMark = '\x0B';

// One field of a record: its text as the record holds it, and whether it came quoted, so that
// its doubled quotes stand for one quote each.
struct TCsvField {
    std::string_view Text;
    bool Quoted = false;

    // Target becomes the field's text, doubled quotes made single (Target keeps its buffer).
    void AssignTo(std::string& Target) const
    {
        if (!Quoted || Text.find("\"\"") == std::string_view::npos) Target.assign(Text.data(), Text.size());
        else AssignSingleQuoted(Target);
    }

private:
    void AssignSingleQuoted(std::string& Target) const;
};

// Cuts a record into its fields from left to right; the load stores what it cuts and checks
// a record's width with the same cuts. While the rest of the record holds the delimiter, the
// next field ends there: with Trim, leading blanks are dropped first (one character is kept);
// a field that starts with a quote ends at the last quote of the first run of an odd number of
// quotes, what follows that quote up to the next delimiter is dropped, and without such a run
// the field is empty. The rest after the last delimiter is the last field, its opening quote
// and a final quote dropped; an empty rest is a field only when a delimiter ended the field
// before it (a trailing empty field still counts as a column). With no delimiter (0) a record
// that is not empty is one field.
class TCsvFieldCutter {
public:
    TCsvFieldCutter(std::string_view Record, char Delimiter, bool Trim)
        : FRest(Record), FDelimiter(Delimiter), FTrim(Trim)
    {
    }

    // The next field; false once the record has no more.
    bool Next(TCsvField& Field)
    {
        if (FDone) return false;
        const std::size_t next = FDelimiter != 0 ? FRest.find(FDelimiter) : std::string_view::npos;
        if (next != std::string_view::npos) {
            // A field neither quoted nor to be trimmed ends at the delimiter just found.
            if (FRest.front() != CsvQuote && !(FTrim && FRest.front() == ' ')) {
                Field = {FRest.substr(0, next), false};
                FRest.remove_prefix(next + 1);
                FEndedOnDelimiter = true;
            } else {
                Field = CutQuotedOrTrimmed();
            }
            return true;
        }
        FDone = true;
        if (!FRest.empty()) {
            Field = LastField();
            return true;
        }
        Field = {};
        return FEndedOnDelimiter;
    }

private:
    TCsvField CutQuotedOrTrimmed();
    TCsvField LastField() const;

    std::string_view FRest;
    char FDelimiter;
    bool FTrim;
    bool FEndedOnDelimiter = false;
    bool FDone = false;
};

// The number of fields the cutter cuts from the record: the columns the record fills.
std::size_t CsvFieldCount(std::string_view Record, char Delimiter, bool Trim);

// The delimiter guessed from a file's first two lines; 0 when no candidate occurs in them.
char DetectCsvDelimiter(std::string_view Line1, std::string_view Line2);

}  // namespace grid
