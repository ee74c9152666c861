// The records of a CSV text as the string grid's load reads them: physical lines, ignored lines and quoted fields joined across lines.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// The records of a CSV text, found in one pass over the text: physical lines end at CR LF, a
// lone CR or a lone LF. After IgnoreRows physical lines (skipped only when the text has more
// lines than that), a record whose line ends inside a quoted field is joined by CR LF with the
// lines after it while another line follows (JoinMultiline): a quoted field may end on the
// file's last line. A quote opens a quoted field only at a field's start (after leading blanks
// with Trim), as TCsvFieldCutter cuts fields and standard readers read them: `12" long` is a
// field with a quote in it, never the start of one. Fields start after Delimiter; with
// AnyDelimiter, after any of the characters a delimiter may be guessed from. Every line break
// inside a field reads as CR LF, the grid's own. At most MaxRecords records are read (0: all).
// The records view the text, which must outlive them.
class TCsvRecords {
public:
    static constexpr int AnyDelimiter = -1;
    TCsvRecords(std::string_view Text, int IgnoreRows, bool JoinMultiline, int Delimiter, bool Trim,
                std::size_t MaxRecords = 0);
    std::size_t Count() const { return FRecords.size(); }
    // The record of that index (from 0).
    std::string_view At(std::size_t Index) const { return FRecords[Index]; }
    // The 1-based line of the text on which the record of that index starts.
    std::size_t LineOf(std::size_t Index) const;

private:
    // Where the next CR or LF was found, searching from From on; At is the text's size when
    // there is none. Each character is searched for once over the whole text.
    struct TFound {
        std::size_t From = std::string_view::npos;
        std::size_t At = 0;
    };

    // The records the list's size is counted ahead from.
    static constexpr std::size_t kSampleRecords = 64;
    void ReserveForTheRest(std::size_t SampleStart);
    std::size_t NextOf(char c, TFound& found, std::size_t from) const;
    bool NextLine(std::string_view& Line);
    bool ReadRecord(std::string_view& Record);
    // Reads a line of a record on from the state the line before left: whether a quoted
    // field is open, and whether the next character starts a field.
    struct TQuoteState {
        bool InQuotes = false;
        bool FieldStart = true;
    };
    void Scan(std::string_view Line, TQuoteState& State) const;

    std::string_view FText;
    bool FJoin;
    bool FTrim;
    std::array<bool, 256> FStartsField{};
    std::size_t FSkippedLines = 0;
    std::size_t FPos = 0;
    TFound FCR;
    TFound FLF;
    std::vector<std::string_view> FRecords;
    // The joined records, which the text does not hold as they read (stable addresses).
    std::deque<std::string> FJoined;
};

}  // namespace grid
