// The records of a CSV text as the string grid's load reads them: physical lines, ignored lines and quoted fields joined across lines.
#include "grid/data/ExtGridCsvRecords.h"

#include <algorithm>
#include <cstring>

#include "grid/data/ExtGridCsvFields.h"

namespace grid {

TCsvRecords::TCsvRecords(std::string_view Text, int IgnoreRows, bool JoinMultiline, int Delimiter, bool Trim,
                         std::size_t MaxRecords)
    // A text without a quote has no line to join: its lines need no look for quotes.
    : FText(Text), FJoin(JoinMultiline && Text.find(CsvQuote) != std::string_view::npos), FTrim(Trim)
{
    if (Delimiter == AnyDelimiter) {
        for (char c : CsvDelimiterCandidates) FStartsField[static_cast<unsigned char>(c)] = true;
    } else if (Delimiter != 0) {
        FStartsField[static_cast<unsigned char>(Delimiter)] = true;
    }
    if (IgnoreRows > 0) {
        // Only whether the text has more lines than those ignored is asked: counting stops there.
        std::size_t total = 0;
        std::string_view line;
        while (total <= static_cast<std::size_t>(IgnoreRows) && NextLine(line)) ++total;
        FPos = 0;
        FCR = FLF = {};
        if (static_cast<std::size_t>(IgnoreRows) < total) {
            for (int i = 0; i < IgnoreRows; ++i) NextLine(line);
            FSkippedLines = static_cast<std::size_t>(IgnoreRows);
        }
    }
    const std::size_t sampleStart = FPos;
    std::string_view record;
    while ((MaxRecords == 0 || FRecords.size() < MaxRecords) && ReadRecord(record)) {
        FRecords.push_back(record);
        if (FRecords.size() == kSampleRecords) ReserveForTheRest(sampleStart);
    }
}

// The list is made once at about its final size, counted ahead from the bytes the first
// records took (a quarter more, for lines that grow longer): growing it step by step would
// copy it and take fresh memory at each step, which on a large file costs more than cutting
// all of its lines. The guess is held to a record for every eight bytes of the text, so that
// short first lines before long ones cannot ask for many times the memory the text takes; a
// guess too small only lets the list grow as it would have.
void TCsvRecords::ReserveForTheRest(std::size_t SampleStart)
{
    const std::size_t sampleBytes = FPos - SampleStart;
    if (sampleBytes == 0) return;
    const double guess = static_cast<double>(FText.size() - FPos) / static_cast<double>(sampleBytes) *
                         static_cast<double>(FRecords.size()) * 1.25;
    const double most = static_cast<double>(FText.size() / 8);
    FRecords.reserve(FRecords.size() + static_cast<std::size_t>(std::min(guess, most)));
}

// A joined record spans one line more for each CR LF it holds (a physical line holds none).
std::size_t TCsvRecords::LineOf(std::size_t Index) const
{
    std::size_t line = FSkippedLines + 1;
    for (std::size_t i = 0; i < Index && i < FRecords.size(); ++i) {
        const std::string_view r = FRecords[i];
        for (std::size_t p = r.find("\r\n"); p != std::string_view::npos; p = r.find("\r\n", p + 2)) ++line;
        ++line;
    }
    return line;
}

std::size_t TCsvRecords::NextOf(char c, TFound& found, std::size_t from) const
{
    if (found.From == std::string_view::npos || from < found.From || from > found.At) {
        const void* hit = std::memchr(FText.data() + from, c, FText.size() - from);
        found.From = from;
        found.At =
            hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - FText.data()) : FText.size();
    }
    return found.At;
}

void TCsvRecords::Scan(std::string_view Line, TQuoteState& State) const
{
    const std::size_t size = Line.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = Line[i];
        if (State.InQuotes) {
            // Inside a quoted field only a quote matters: two stand for one, one closes it.
            const std::size_t quote = Line.find(CsvQuote, i);
            if (quote == std::string_view::npos) return;
            i = quote;
            if (i + 1 < size && Line[i + 1] == CsvQuote) ++i;
            else State.InQuotes = false;
        } else if (FStartsField[static_cast<unsigned char>(c)]) {
            State.FieldStart = true;
        } else if (State.FieldStart && c == CsvQuote) {
            State.InQuotes = true;
            State.FieldStart = false;
        } else if (!(State.FieldStart && FTrim && c == ' ')) {
            State.FieldStart = false;
        }
    }
}

bool TCsvRecords::ReadRecord(std::string_view& Record)
{
    if (!NextLine(Record)) return false;
    if (!FJoin || Record.find(CsvQuote) == std::string_view::npos) return true;
    TQuoteState state;
    Scan(Record, state);
    if (!state.InQuotes) return true;
    std::string_view more;
    std::string joined(Record);
    while (state.InQuotes && NextLine(more)) {
        // The line break is inside the quoted field.
        Scan(more, state);
        joined.append("\r\n").append(more);
    }
    Record = FJoined.emplace_back(std::move(joined));
    return true;
}

bool TCsvRecords::NextLine(std::string_view& Line)
{
    if (FPos >= FText.size()) return false;
    const std::size_t end = std::min(NextOf('\r', FCR, FPos), NextOf('\n', FLF, FPos));
    Line = FText.substr(FPos, end - FPos);
    if (end == FText.size()) {
        FPos = end;
    } else {
        const bool crlf = FText[end] == '\r' && end + 1 < FText.size() && FText[end + 1] == '\n';
        FPos = end + (crlf ? 2 : 1);
    }
    return true;
}

}  // namespace grid
