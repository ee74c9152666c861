// The drawn lines of a text field in a buffer with a gap at the place of the last change.
#include "platform/ui/EditLineIndex.h"

#include <algorithm>

namespace ui {

TEditLineIndex::TEntry TEditLineIndex::Entry(std::size_t i) const
{
    TEntry e = FEntries[Slot(i)];
    if (i >= FGapAt) {
        e.Start += FShift;
        e.Reach += FShift;
    }
    return e;
}

TEditLine TEditLineIndex::operator[](std::size_t i) const
{
    const TEntry e = Entry(i);
    return {e.Start, e.Length};
}

int TEditLineIndex::Reach(std::size_t i) const { return Entry(i).Reach; }

void TEditLineIndex::clear()
{
    FEntries.reset();
    FCapacity = 0;
    FCount = 0;
    FGapAt = 0;
    FShift = 0;
}

void TEditLineIndex::reserve(std::size_t count)
{
    if (count > FCapacity) Regrow(count);
}

void TEditLineIndex::push_back(TEditLine line, int reach)
{
    MoveGapTo(FCount);
    MakeRoom(1);
    FEntries[FGapAt] = {line.Start, line.Length, reach};
    ++FGapAt;
    ++FCount;
}

void TEditLineIndex::Replace(std::size_t first, std::size_t last, const std::vector<TEditLine>& lines,
                             const std::vector<int>& reaches, int delta)
{
    MoveGapTo(last);
    FGapAt = first;
    FCount -= last - first;
    FShift += delta;
    MakeRoom(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) FEntries[FGapAt + k] = {lines[k].Start, lines[k].Length, reaches[k]};
    FGapAt += lines.size();
    FCount += lines.size();
}

// The lines between the gap and its new place cross it: those going behind it lose the shift,
// those coming before it take it.
void TEditLineIndex::MoveGapTo(std::size_t at)
{
    TEntry* entries = FEntries.get();
    const std::size_t gap = GapLength();
    if (at < FGapAt) {
        std::move_backward(entries + at, entries + FGapAt, entries + FGapAt + gap);
        for (std::size_t s = at + gap; s < FGapAt + gap; ++s) {
            entries[s].Start -= FShift;
            entries[s].Reach -= FShift;
        }
    } else if (at > FGapAt) {
        std::move(entries + FGapAt + gap, entries + at + gap, entries + FGapAt);
        for (std::size_t s = FGapAt; s < at; ++s) {
            entries[s].Start += FShift;
            entries[s].Reach += FShift;
        }
    }
    FGapAt = at;
    // With no line after the gap the shift has nothing to move.
    if (FGapAt == FCount) FShift = 0;
}

// A gap of at least count lines, with room to spare: lines added one by one, or a few at a
// time by keys, stay linear in all.
void TEditLineIndex::MakeRoom(std::size_t count)
{
    if (GapLength() >= count) return;
    const std::size_t needed = FCount + count;
    Regrow(std::max(needed + needed / 8 + 16, FCapacity + FCapacity / 2));
}

void TEditLineIndex::Regrow(std::size_t capacity)
{
    auto grown = std::make_unique_for_overwrite<TEntry[]>(capacity);
    const std::size_t after = FCount - FGapAt;
    std::copy_n(FEntries.get(), FGapAt, grown.get());
    std::copy_n(FEntries.get() + FCapacity - after, after, grown.get() + capacity - after);
    FEntries = std::move(grown);
    FCapacity = capacity;
}

std::size_t TEditLineIndex::FirstReaching(int pos) const
{
    std::size_t lo = 0;
    std::size_t hi = FCount;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (Reach(mid) < pos) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

std::size_t TEditLineIndex::LineAt(int pos) const
{
    std::size_t lo = 0;
    std::size_t hi = FCount;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if ((*this)[mid].Start <= pos) lo = mid + 1;
        else hi = mid;
    }
    return lo == 0 ? 0 : lo - 1;
}

}  // namespace ui
