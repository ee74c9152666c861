// The fields of a CSV record as the string grid's load cuts them, and the delimiter it guesses from a file's first lines.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace grid {

constexpr char CsvQuote = '"';
// A CR LF inside a field the grid's writer quoted itself.
constexpr char CsvLineMark = '\x0B';

// One field of a record: its text as the record holds it, and whether it came quoted, so that
// its doubled quotes stand for one quote each. After is what a quoted field holds after its
// closing quote up to the delimiter (`"b"x` is the field `bx`), taken as it stands.
struct TCsvField {
    std::string_view Text;
    bool Quoted = false;
    std::string_view After;

    // Target becomes the field's text, doubled quotes made single (Target keeps its buffer).
    void AssignTo(std::string& Target) const
    {
        if (!Quoted || Text.find("\"\"") == std::string_view::npos) Target.assign(Text.data(), Text.size());
        else AssignSingleQuoted(Target);
        if (!After.empty()) Target.append(After.data(), After.size());
    }

private:
    void AssignSingleQuoted(std::string& Target) const;
};

// Cuts a record into its fields from left to right; the load stores what it cuts and checks
// a record's width with the same cuts. A field ends at the next delimiter: with Trim, leading
// blanks are dropped first (one character is kept). A quote opens a quoted field only at the
// field's start, as standard readers read CSV: such a field runs to the last quote of the
// first run of an odd number of quotes (two quotes in it stand for one), delimiters and line
// breaks inside it belong to it, and what follows its closing quote up to the next delimiter
// is kept as it stands; without such a run the field is the rest of the record. A field that
// starts otherwise keeps its quotes as characters. An empty rest after the last delimiter is
// a field (a trailing empty field still counts as a column). With no delimiter (0) a record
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
        const char* const first = FRest.data();
        const std::size_t size = FRest.size();
        const std::size_t next = FDelimiter != 0 ? FindDelimiter(first, size) : std::string_view::npos;
        if (next != std::string_view::npos) {
            // A field neither quoted nor to be trimmed ends at the delimiter just found.
            if (*first != CsvQuote && !(FTrim && *first == ' ')) {
                Field.Text = std::string_view(first, next);
                Field.Quoted = false;
                Field.After = {};
                FRest = std::string_view(first + next + 1, size - next - 1);
                FEndedOnDelimiter = true;
            } else {
                const TCut cut = CutQuotedOrTrimmed(FRest, FDelimiter, FTrim);
                Field = cut.Field;
                FRest = cut.Rest;
                FEndedOnDelimiter = cut.EndedOnDelimiter;
            }
            return true;
        }
        FDone = true;
        if (size != 0) {
            if (*first != CsvQuote && !(FTrim && *first == ' ')) {
                Field = {FRest, false, {}};
            } else {
                // No delimiter follows: the cut takes the rest of the record.
                Field = CutQuotedOrTrimmed(FRest, FDelimiter, FTrim).Field;
            }
            return true;
        }
        Field = {};
        return FEndedOnDelimiter;
    }

private:
    // The offset of the first delimiter in the Size bytes at Text, or npos. Most fields are
    // short: their first bytes are compared eight at a time within a word, where a byte equal
    // to the delimiter becomes a zero byte and the borrow test below marks the lowest zero
    // byte exactly (a false mark can only follow a true one), which spares a library call a
    // field; a longer rest is searched by the library.
    std::size_t FindDelimiter(const char* Text, std::size_t Size) const
    {
        std::size_t at = 0;
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t ones = 0x0101010101010101u;
            constexpr std::uint64_t highs = 0x8080808080808080u;
            const std::uint64_t pattern = ones * static_cast<unsigned char>(FDelimiter);
            for (; at + 8 <= Size && at < 32; at += 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, Text + at, 8);
                word ^= pattern;
                const std::uint64_t zeros = (word - ones) & ~word & highs;
                if (zeros != 0) return at + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
            }
            if (Size - at < 8) {
                for (; at < Size; ++at)
                    if (Text[at] == FDelimiter) return at;
                return std::string_view::npos;
            }
        }
        const void* hit = std::memchr(Text + at, FDelimiter, Size - at);
        return hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - Text) : std::string_view::npos;
    }

    // A field cut off the front of a record's rest: the rest after the delimiter that ended
    // it (empty when none did).
    struct TCut {
        TCsvField Field;
        std::string_view Rest;
        bool EndedOnDelimiter;
    };
    // The cuts that need more than a search for the delimiter (out of line, as they are rare):
    // they take the rest of the record and hand back what they cut.
    static TCut CutQuotedOrTrimmed(std::string_view Rest, char Delimiter, bool Trim);

    std::string_view FRest;
    char FDelimiter;
    bool FTrim;
    bool FEndedOnDelimiter = false;
    bool FDone = false;
};

// The number of fields the cutter cuts from the record: the columns the record fills.
std::size_t CsvFieldCount(std::string_view Record, char Delimiter, bool Trim);

// The characters a delimiter is guessed among, in the order of preference.
inline constexpr char CsvDelimiterCandidates[] = {',', ';', '#', '\t', '|', '@', '*', '-', '+', '&'};

// The delimiter guessed from a file's first two lines; 0 when no candidate occurs in them.
char DetectCsvDelimiter(std::string_view Line1, std::string_view Line2);

}  // namespace grid
