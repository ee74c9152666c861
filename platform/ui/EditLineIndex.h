// The drawn lines of a text field, kept so that a change lays out and moves only the lines near it.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace ui {

// One drawn line: the characters [Start, Start + Length) of the text.
struct TEditLine {
    int Start = 0;
    int Length = 0;
};

// The lines of a text in order, each with its reach: the last character its wrapping looked at.
//
// The lines sit in a buffer with a gap at the place of the last change. The lines after the
// gap keep their positions less a shift shared by all of them, so that a change of the text
// moves every later line by changing that one shift: a key typed among millions of lines
// replaces the line or two it touched and costs no more than in a short text. The gap moves
// to the next change's place, costing the lines between the two places.
class TEditLineIndex {
public:
    std::size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    TEditLine operator[](std::size_t i) const;
    int Reach(std::size_t i) const;

    void clear();
    // Room for count lines in all, taken before they are added one by one.
    void reserve(std::size_t count);
    void push_back(TEditLine line, int reach);
    // The lines [first, last) become `lines` (with their reaches); the lines after them move
    // by delta characters.
    void Replace(std::size_t first, std::size_t last, const std::vector<TEditLine>& lines,
                 const std::vector<int>& reaches, int delta);

    // The first line whose reach is at or after pos (size() if none).
    std::size_t FirstReaching(int pos) const;
    // The last line that starts at or before pos (0 if none).
    std::size_t LineAt(int pos) const;

    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TEditLine;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TEditLine;
        TIterator(const TEditLineIndex& index, std::size_t at) : FIndex(&index), FAt(at) {}
        TEditLine operator*() const { return (*FIndex)[FAt]; }
        TIterator& operator++()
        {
            ++FAt;
            return *this;
        }
        bool operator==(const TIterator& other) const { return FAt == other.FAt; }
        bool operator!=(const TIterator& other) const { return FAt != other.FAt; }

    private:
        const TEditLineIndex* FIndex;
        std::size_t FAt;
    };
    TIterator begin() const { return {*this, 0}; }
    TIterator end() const { return {*this, FCount}; }

private:
    // Left uninitialised where the buffer is made: the gap is never read.
    struct TEntry {
        int Start;
        int Length;
        int Reach;
    };
    // Where line i is in the buffer.
    std::size_t Slot(std::size_t i) const { return i < FGapAt ? i : i + GapLength(); }
    std::size_t GapLength() const { return FCapacity - FCount; }
    // The line as stored: positions after the gap lack the shift.
    TEntry Entry(std::size_t i) const;
    void MoveGapTo(std::size_t at);
    void MakeRoom(std::size_t count);
    void Regrow(std::size_t capacity);

    std::unique_ptr<TEntry[]> FEntries;
    std::size_t FCapacity = 0;
    std::size_t FCount = 0;
    std::size_t FGapAt = 0;
    int FShift = 0;
};

}  // namespace ui
