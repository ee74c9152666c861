// The records of a CSV text as the string grid's load reads them: physical lines, ignored lines and quoted fields joined across lines.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// The records of a CSV text, found in one pass over the text: physical lines end at CR LF, a
// lone CR or a lone LF. After IgnoreRows physical lines (skipped only when the text has more
// lines than that), a line whose count of quote characters is odd is joined by CR LF with the
// lines after it while another line follows (JoinMultiline): a quoted field may end on the
// file's last line. Every line break inside a field reads as CR LF, the grid's own. The
// records view the text, which must outlive them.
class TCsvRecords {
public:
    TCsvRecords(std::string_view Text, int IgnoreRows, bool JoinMultiline);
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

    std::string_view FText;
    bool FJoin;
    std::size_t FSkippedLines = 0;
    std::size_t FPos = 0;
    TFound FCR;
    TFound FLF;
    std::vector<std::string_view> FRecords;
    // The joined records, which the text does not hold as they read (stable addresses).
    std::deque<std::string> FJoined;
};

}  // namespace grid
