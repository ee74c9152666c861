// Sparse cell store of the string grid and the per-axis size lists of every grid.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Object.h"

namespace ui {

// A row's cells by physical column: the texts in one array sized to the row's width (a
// short text lives inside its string without a heap block), the rarely used objects in a
// second array made only when the row gets one. A cell is filled when it has a text or an
// object.
class TGridRowCells {
public:
    TGridRowCells() = default;
    TGridRowCells(TGridRowCells&&) noexcept = default;
    TGridRowCells& operator=(TGridRowCells&&) noexcept = default;

    int Width() const { return static_cast<int>(FTexts.size()); }
    // The text of column p, or nullptr beyond the row's width.
    const std::string* TextAt(int p) const { return p < Width() ? &FTexts[static_cast<std::size_t>(p)] : nullptr; }
    rtl::TObject* ObjectAt(int p) const
    {
        return FObjects != nullptr && p < static_cast<int>(FObjects->size()) ? (*FObjects)[static_cast<std::size_t>(p)]
                                                                             : nullptr;
    }
    bool Filled(int p) const { return (p < Width() && !FTexts[static_cast<std::size_t>(p)].empty()) || ObjectAt(p); }
    // Asks the processor to bring column p's text into its cache ahead of a read.
    void PrefetchText(int p) const
    {
        if (p < Width()) __builtin_prefetch(&FTexts[static_cast<std::size_t>(p)]);
    }
    // Some cell of the row has (or had) an object.
    bool HasObjects() const { return FObjects != nullptr; }
    // No cell of the row is filled. A row never written or cleared whole has no width, and an
    // object always has a text slot, so such a row answers without looking at its cells.
    bool Empty() const;
    // The text slot of column p; a row too narrow widens to at least minWidth columns.
    std::string& TextSlot(int p, int minWidth)
    {
        if (p >= Width()) WidenFor(p, minWidth);
        return FTexts[static_cast<std::size_t>(p)];
    }
    // Setting an object widens the texts too: every filled cell has a text slot.
    void SetObjectAt(int p, rtl::TObject* value);
    // Empties column p (its text's heap block is given back).
    void ClearAt(int p);
    std::size_t FilledCount() const;
    std::size_t MemoryBytes() const;

private:
    void Widen(int width);
    // Widens the row to hold column p: at least minWidth columns (up to a preset cap).
    void WidenFor(int p, int minWidth);
    std::vector<std::string> FTexts;
    std::unique_ptr<std::vector<rtl::TObject*>> FObjects;
};

// Where each chunk of a chunked sequence starts (rows, or the sum of sizes before it), kept
// in two levels: a chunk's start within its group of kGroup chunks and each group's start.
// When one chunk grows or shrinks only the chunks after it in its group and the groups after
// it shift, so the cost is kGroup plus the number of groups, never the number of chunks.
template <typename T>
class TGridChunkStarts {
public:
    T Start(std::size_t k) const { return FGroupStarts[k / kGroup] + FInGroup[k]; }
    // Chunk count becomes count and the starts from chunk from on are taken again from
    // amount(k), the size of chunk k; the chunks before from are as they were.
    template <typename Amount>
    void Rebuild(std::size_t from, std::size_t count, Amount&& amount)
    {
        T start = from == 0 ? T() : Start(from - 1) + static_cast<T>(amount(from - 1));
        FInGroup.resize(count);
        FGroupStarts.resize((count + kGroup - 1) / kGroup);
        for (std::size_t k = from; k < count; ++k) {
            if (k % kGroup == 0) FGroupStarts[k / kGroup] = start;
            FInGroup[k] = start - FGroupStarts[k / kGroup];
            start += static_cast<T>(amount(k));
        }
    }
    // Chunk k has grown by delta (shrunk when delta is negative).
    void Shift(std::size_t k, T delta)
    {
        const std::size_t group = k / kGroup;
        const std::size_t groupEnd = std::min(FInGroup.size(), (group + 1) * kGroup);
        for (std::size_t j = k + 1; j < groupEnd; ++j) FInGroup[j] += delta;
        for (std::size_t g = group + 1; g < FGroupStarts.size(); ++g) FGroupStarts[g] += delta;
    }
    // The last chunk that starts at or before value (there is at least one chunk, and the
    // first starts at 0 <= value).
    std::size_t Find(T value) const
    {
        const auto group = static_cast<std::size_t>(std::upper_bound(FGroupStarts.begin(), FGroupStarts.end(), value) -
                                                    FGroupStarts.begin() - 1);
        const auto first = FInGroup.begin() + static_cast<std::ptrdiff_t>(group * kGroup);
        const auto last =
            FInGroup.begin() + static_cast<std::ptrdiff_t>(std::min(FInGroup.size(), (group + 1) * kGroup));
        return group * kGroup +
               static_cast<std::size_t>(std::upper_bound(first, last, value - FGroupStarts[group]) - first - 1);
    }

private:
    static constexpr std::size_t kGroup = 64;
    std::vector<T> FInGroup;
    std::vector<T> FGroupStarts;
};

// Rows that left a row sequence where they lay: the chunks they lay in, taken whole, each
// row that left still in its slot; the slots of the rows that stayed are empty (those rows
// moved on). The chunks lie end to end from the first row that left to the last. Leaving so
// moves only the rows that stay, which is what a filter that hides most rows wants.
class TGridRowsLeftInPlace {
public:
    bool Empty() const { return FChunks.empty(); }
    // The cells of row r, one of the rows that left (counted as they were before leaving).
    TGridRowCells& At(int r)
    {
        const std::size_t k = Locate(r);
        return FChunks[k][static_cast<std::size_t>(r - FStarts[k])];
    }
    const TGridRowCells& At(int r) const
    {
        const std::size_t k = Locate(r);
        return FChunks[k][static_cast<std::size_t>(r - FStarts[k])];
    }
    // Row r's cells have gone elsewhere and the next row to go is next (rows go in order):
    // the chunk goes back to the heap once no row of it is still to go.
    void Gone(int r, int next);

private:
    friend class TGridRowSequence;
    // The chunk holding row r; the one asked for last, or the next, is tried first.
    std::size_t Locate(int r) const;
    std::vector<std::vector<TGridRowCells>> FChunks;
    // Where each chunk starts, and one past the last chunk's end.
    std::vector<int> FStarts;
    mutable std::size_t FHint = 0;
};

// Rows kept in chunks with their start indexes, so that inserting, deleting and moving a
// row costs the size of one chunk plus a fraction of the number of chunks (see
// TGridChunkStarts), and moving a block of rows costs the chunk count, never the number of
// rows.
class TGridRowSequence {
public:
    // Rows a chunk holds while rows are only appended; a chunk's block is ChunkRows row
    // objects, so that a bulk load keeping its rows in blocks of the same size frees blocks
    // the chunks fit in exactly.
    static constexpr int ChunkRows = 512;
    int Size() const { return FSize; }
    // Row i (i < Size()).
    TGridRowCells& At(int i);
    const TGridRowCells& At(int i) const;
    // Appends empty rows until there are n.
    void EnsureSize(int n);
    void Insert(int i, TGridRowCells&& row);
    TGridRowCells Erase(int i);
    // The count rows at from move as one block to start at row to; both ranges lie within
    // Size(). A block of up to a chunk is taken out and put back in at most three chunks; a
    // longer one moves whole chunks, and only the chunks cut at the block's edges move rows.
    void MoveRange(int from, int count, int to);
    // Rows from..from + count - 1, clipped to Size(), become empty.
    void ClearRange(int from, int count);
    // Row left + k becomes the old row order[k]: order holds each of left..left + n - 1 once.
    void Permute(int left, const std::vector<int>& order);
    // The listed rows (ascending, distinct, each below Size()) leave in one pass over the rows
    // from the first of them, each row after moving up once: take(row, cells) receives each
    // listed row's cells in order, row counted as before.
    template <typename F>
    void TakeRows(const std::vector<int>& rows, F&& take);
    // New rows come in at their final places (ascending, distinct, the first at most Size(),
    // each below Size() plus their count) in one pass over the rows from the first place on:
    // give(j) yields the cells of the j-th new row.
    template <typename F>
    void PutRows(const std::vector<int>& places, F&& give);
    // The listed rows (ascending, distinct, each below Size()) leave where they lie: the
    // chunks from the first listed row to the last leave whole, cut at those rows, and the
    // other rows of those chunks move up into new chunks in their place. Costs the rows that
    // stay, never a look at the rows that leave unless withObjects asks for the places in
    // rows of the rows that left holding objects (ascending).
    TGridRowsLeftInPlace LeaveRows(const std::vector<int>& rows, std::vector<std::size_t>* withObjects = nullptr);
    // Rows that left so come back at their places (the rows as listed then, ascending, each
    // below Size() plus their count): the rows from the first place on fill, in order, the
    // empty slots of the chunks that left, which come back whole. Rows past the chunks'
    // last slot follow as they are.
    void ReturnRows(const std::vector<int>& places, TGridRowsLeftInPlace&& left);
    template <typename F>
    void ForEach(F&& f)
    {
        for (auto& chunk : FChunks)
            for (auto& row : chunk) f(row);
    }
    template <typename F>
    void ForEach(F&& f) const
    {
        for (const auto& chunk : FChunks)
            for (const auto& row : chunk) f(row);
    }
    std::size_t ChunkCount() const { return FChunks.size(); }
    // Rows from..to (inclusive, clipped to Size()) in order, chunk by chunk: f(index, row).
    template <typename F>
    void ForEachIn(int from, int to, F&& f) const
    {
        ForEachInChunks(*this, from, to, f, [](const TGridRowCells&) {});
    }
    template <typename F>
    void ForEachIn(int from, int to, F&& f)
    {
        ForEachInChunks(*this, from, to, f, [](TGridRowCells&) {});
    }
    // As ForEachIn, and ahead(row) first for the row a few places further on in the same
    // chunk: a scan that reads what each row points to asks for it early (a prefetch), so
    // that the rows' heap blocks come in while the rows before them are read.
    template <typename F, typename A>
    void ForEachInLookingAhead(int from, int to, F&& f, A&& ahead) const
    {
        ForEachInChunks(*this, from, to, f, ahead);
    }

private:
    static constexpr int kChunk = ChunkRows;
    static constexpr int kLookAhead = 16;
    template <typename Self, typename F, typename A>
    static void ForEachInChunks(Self& self, int from, int to, F& f, const A& ahead)
    {
        to = std::min(to, self.FSize - 1);
        if (from < 0 || from > to) return;
        std::size_t k = self.Locate(from);
        for (int start = self.Start(k); k < self.FChunks.size() && start <= to; ++k) {
            auto& chunk = self.FChunks[k];
            const int first = std::max(from, start) - start;
            const int last = std::min(to - start, static_cast<int>(chunk.size()) - 1);
            for (int i = first; i <= last; ++i) {
                if (i + kLookAhead <= last) ahead(chunk[static_cast<std::size_t>(i + kLookAhead)]);
                f(start + i, chunk[static_cast<std::size_t>(i)]);
            }
            start += static_cast<int>(chunk.size());
        }
    }
    int Start(std::size_t k) const { return FStarts.Start(k); }
    std::size_t Locate(int i) const;
    void Restart(std::size_t fromChunk);
    // Makes row i (i <= Size()) the first row of a chunk and returns that chunk's index; the
    // row one past the last gives the chunk count.
    std::size_t SplitAt(int i);
    // Chunk k takes in chunk k + 1 when both fit in one.
    void JoinIfSmall(std::size_t k);
    // The rows of some of left's chunks that are not listed, in new chunks, and where asked
    // the places in the list of the listed rows there that hold objects.
    struct TStayingRows {
        std::vector<std::vector<TGridRowCells>> Chunks;
        std::vector<std::size_t> WithObjects;
    };
    // The rows of left's chunks [begin, end) that are not listed, moved in order into new
    // chunks.
    static TStayingRows MoveStayingRows(TGridRowsLeftInPlace& left, std::size_t begin, std::size_t end,
                                        const std::vector<int>& rows, bool noteObjects);
    // After chunks [first, end) came in: the seams at both ends joined where small.
    void JoinSeams(std::size_t first, std::size_t end);
    // Chunk k has lost n rows.
    void Shrunk(std::size_t k, int n);
    // The count rows at from leave the sequence, taken from each chunk they lie in.
    std::vector<TGridRowCells> TakeOut(int from, int count);
    // The rows come in at row i (i <= Size()); a chunk grown past two chunks' worth is cut.
    void PutIn(int i, std::vector<TGridRowCells>&& rows);
    // Chunk k, grown past 2 * kChunk rows, is cut into chunks of kChunk rows and a last one
    // of up to 2 * kChunk.
    void SplitLarge(std::size_t k);
    // After TakeRows: the kept rows end at place `end` of chunk k; the chunks after go, as do
    // the chunks given back from fromChunk on.
    void TrimAfter(std::size_t k, std::size_t end, std::size_t fromChunk);
    std::vector<std::vector<TGridRowCells>> FChunks;
    TGridChunkStarts<int> FStarts;
    int FSize = 0;
};

template <typename F>
void TGridRowSequence::TakeRows(const std::vector<int>& rows, F&& take)
{
    if (rows.empty()) return;
    const std::size_t first = Locate(rows.front());
    // The kept rows are written from the first listed row's place on, never past the row read.
    std::size_t writeChunk = first;
    auto writeAt = static_cast<std::size_t>(rows.front() - Start(first));
    std::size_t next = 0;
    int r = rows.front();
    for (std::size_t k = first; k < FChunks.size(); ++k) {
        auto& chunk = FChunks[k];
        for (std::size_t i = k == first ? writeAt : 0; i < chunk.size(); ++i, ++r) {
            if (next < rows.size() && rows[next] == r) {
                take(r, std::move(chunk[i]));
                ++next;
                continue;
            }
            // A chunk given back (below) is passed over: it held no more rows than were taken.
            while (writeAt == FChunks[writeChunk].size()) {
                ++writeChunk;
                writeAt = 0;
            }
            if (writeChunk != k || writeAt != i) FChunks[writeChunk][writeAt] = std::move(chunk[i]);
            ++writeAt;
        }
        // A chunk read whole that no kept row will be written to goes back to the heap at
        // once, where the records made for the rows taken find room instead of new pages.
        if (writeChunk < k) std::vector<TGridRowCells>().swap(chunk);
    }
    FSize -= static_cast<int>(rows.size());
    TrimAfter(writeChunk, writeAt, first);
}

template <typename F>
void TGridRowSequence::PutRows(const std::vector<int>& places, F&& give)
{
    if (places.empty()) return;
    const std::size_t first = SplitAt(places.front());
    // The rows from the first place on are made again as new chunks; each old chunk is given
    // back once its rows have moved.
    std::vector<std::vector<TGridRowCells>> old(std::make_move_iterator(FChunks.begin() + static_cast<long>(first)),
                                                std::make_move_iterator(FChunks.end()));
    FChunks.erase(FChunks.begin() + static_cast<long>(first), FChunks.end());
    const int total = FSize + static_cast<int>(places.size());
    std::size_t next = 0;
    std::size_t oldChunk = 0;
    std::size_t oldAt = 0;
    for (int t = places.front(); t < total; ++t) {
        if (FChunks.size() == first || static_cast<int>(FChunks.back().size()) == kChunk)
            FChunks.emplace_back().reserve(static_cast<std::size_t>(std::min(kChunk, total - t)));
        if (next < places.size() && places[next] == t) {
            FChunks.back().push_back(give(next));
            ++next;
            continue;
        }
        while (oldAt == old[oldChunk].size()) {
            old[oldChunk] = std::vector<TGridRowCells>();
            ++oldChunk;
            oldAt = 0;
        }
        FChunks.back().push_back(std::move(old[oldChunk][oldAt++]));
    }
    FSize = total;
    if (first > 0) JoinIfSmall(first - 1);
    Restart(first == 0 ? 0 : first - 1);
}

// Text and one object per cell. Cells may be written anywhere at or above index 0, whatever
// the grid's size; rows and columns are moved through the row sequence and a column map
// (logical column -> physical column), so whole-row and whole-column operations cost what
// the rows concerned hold. Negative indexes raise the list index error.
class TGridCellStore {
public:
    const std::string& Text(int c, int r) const;
    rtl::TObject* Object(int c, int r) const;
    // A row written for the first time is made rowWidth columns wide at once (the grid's
    // column count), so that filling a row allocates once.
    void SetText(int c, int r, const std::string& value, int rowWidth = 0);
    void SetText(int c, int r, std::string&& value, int rowWidth = 0);
    // A bulk load writes a row's texts in place: RowToWrite makes row r exist and gives it,
    // TextToWrite the text of column c in it, the row widened to rowWidth as SetText widens
    // it. The row stays valid until rows are added, removed or moved.
    TGridRowCells& RowToWrite(int r);
    std::string& TextToWrite(TGridRowCells& row, int c, int rowWidth)
    {
        // A column the store has mapped already (every column of a row written after the
        // first) is looked up inline, without the index check and mapping calls.
        if (c >= 0 && c < MappedCols()) return row.TextSlot(FColMap[static_cast<std::size_t>(c)], rowWidth);
        CheckIndex(c, 0);
        return row.TextSlot(MapCol(c), rowWidth);
    }
    void SetObject(int c, int r, rtl::TObject* value);

    void InsertRow(int r);
    void DeleteRow(int r);
    void MoveRow(int from, int to);
    // The count rows at from move as one block to start at row to (as if each were moved in
    // turn); the rows between shift to make room.
    void MoveRowBlock(int from, int count, int to);
    void InsertCol(int c);
    void DeleteCol(int c);
    void MoveCol(int from, int to);
    void ClearRow(int r);
    // Rows r..r + count - 1 become empty, their cells given back.
    void ClearRows(int r, int count);
    void Clear();
    // Row left + k receives the cells of the old row order[k] (order holds each of
    // left..left + n - 1 once): whole rows move, no cell is copied.
    void PermuteRows(int left, const std::vector<int>& order);
    // The listed rows (ascending, distinct, >= 0) leave the store, the rows after moving up:
    // take(row, cells) receives each one's cells in order (a row never held comes empty).
    template <typename F>
    void TakeRows(const std::vector<int>& rows, F&& take)
    {
        if (rows.empty()) return;
        CheckIndex(0, rows.front());
        FRows.EnsureSize(rows.back() + 1);
        FRows.TakeRows(rows, take);
    }
    // New rows come in at their final places (ascending, distinct, >= 0), the rows from the
    // first place on moving down: give(j) yields the cells of the j-th new row.
    template <typename F>
    void PutRows(const std::vector<int>& places, F&& give)
    {
        if (places.empty()) return;
        CheckIndex(0, places.front());
        FRows.EnsureSize(places.back() + 1 - static_cast<int>(places.size()));
        FRows.PutRows(places, give);
    }
    // As TakeRows, the listed rows leaving where they lie (TGridRowSequence::LeaveRows).
    TGridRowsLeftInPlace LeaveRows(const std::vector<int>& rows, std::vector<std::size_t>* withObjects = nullptr)
    {
        if (rows.empty()) return {};
        CheckIndex(0, rows.front());
        FRows.EnsureSize(rows.back() + 1);
        return FRows.LeaveRows(rows, withObjects);
    }
    // As PutRows, for rows that left where they lay (TGridRowSequence::ReturnRows).
    void ReturnRows(const std::vector<int>& places, TGridRowsLeftInPlace&& left)
    {
        if (places.empty()) return;
        CheckIndex(0, places.front());
        FRows.EnsureSize(places.back() + 1 - static_cast<int>(places.size()));
        FRows.ReturnRows(places, std::move(left));
    }
    // Columns the store has mapped: no cell lies at or beyond this logical column.
    int MappedCols() const { return static_cast<int>(FColMap.size()); }
    // The cells of column c in rows from..to (both >= 0), in row order: f(row, text, object).
    // Rows the store never held are skipped; a scan costs no look-up per row.
    template <typename F>
    void ScanColumn(int c, int from, int to, F&& f) const
    {
        ScanColumnRows(c, from, to,
                       [&](int r, int p, const TGridRowCells& row) { f(r, *row.TextAt(p), row.ObjectAt(p)); });
    }
    // The same scan with each row's cells: f(row, slot of column c, cells of the row), for a
    // scan that asks about the row's other cells too.
    template <typename F>
    void ScanColumnRows(int c, int from, int to, F&& f) const
    {
        CheckIndex(c, from);
        const int p = PhysicalCol(c);
        if (p < 0) return;
        FRows.ForEachInLookingAhead(
            from, to,
            [&](int r, const TGridRowCells& row) {
                if (row.Filled(p)) f(r, p, row);
            },
            [p](const TGridRowCells& row) { row.PrefetchText(p); });
    }
    // The filled cells of columns c0..c1 in rows from..to (both >= 0), row by row and in each
    // row by column: f(column, row, text, object). A row's cells lie together, so reading
    // them so costs each row's cells once, where a scan of one column at a time reads each
    // row again for every column.
    template <typename F>
    void ScanRowsOfColumns(int c0, int c1, int from, int to, F&& f) const
    {
        CheckIndex(c0, from);
        std::vector<std::pair<int, int>> slots;  // (column, physical column)
        for (int c = c0; c <= c1; ++c)
            if (const int p = PhysicalCol(c); p >= 0) slots.emplace_back(c, p);
        if (slots.empty()) return;
        const int firstSlot = slots.front().second;
        FRows.ForEachInLookingAhead(
            from, to,
            [&](int r, const TGridRowCells& row) {
                for (const auto& [c, p] : slots)
                    if (row.Filled(p)) f(c, r, *row.TextAt(p), row.ObjectAt(p));
            },
            [firstSlot](const TGridRowCells& row) { row.PrefetchText(firstSlot); });
    }
    // Whether a cell of row r holds (or held) an object; a row never held holds none.
    bool RowHasObjects(int r) const { return r >= 0 && r < FRows.Size() && FRows.At(r).HasObjects(); }

    // The objects of columns 0..cols - 1 in rows from..to (from >= 0), row by row: f(row,
    // object). Only rows that hold an object are looked into, so a grid with few objects
    // costs one look a row.
    template <typename F>
    void ScanObjects(int from, int to, int cols, F&& f) const
    {
        CheckIndex(0, from);
        std::vector<bool> slotOfColumn;
        for (int c = 0; c < std::min(cols, MappedCols()); ++c) {
            const auto p = static_cast<std::size_t>(FColMap[static_cast<std::size_t>(c)]);
            if (p >= slotOfColumn.size()) slotOfColumn.resize(p + 1);
            slotOfColumn[p] = true;
        }
        const int slots = static_cast<int>(slotOfColumn.size());
        FRows.ForEachIn(from, to, [&](int r, const TGridRowCells& row) {
            if (!row.HasObjects()) return;
            for (int p = 0; p < std::min(row.Width(), slots); ++p)
                if (rtl::TObject* object = slotOfColumn[static_cast<std::size_t>(p)] ? row.ObjectAt(p) : nullptr)
                    f(r, object);
        });
    }

    // The rows from..to (from >= 0) that have a filled cell, in row order: f(row). Rows never
    // held or held empty are passed over at the cost of one look each.
    template <typename F>
    void ScanFilledRows(int from, int to, F&& f) const
    {
        CheckIndex(0, from);
        FRows.ForEachIn(from, to, [&](int r, const TGridRowCells& row) {
            if (!row.Empty()) f(r);
        });
    }

    // Rows the store has room for (one beyond the last row ever written, at least).
    int RowExtent() const { return FRows.Size(); }
    // Filled cells and the bytes the store uses for them (texts' heap parts included).
    std::size_t FilledCells() const;
    std::size_t MemoryBytes() const;

private:
    static void CheckIndex(int c, int r);
    const TGridRowCells* FindRow(int c, int r, int& p) const;
    int PhysicalCol(int c) const { return c < static_cast<int>(FColMap.size()) ? FColMap[c] : -1; }
    int MapCol(int c);
    int NewPhysicalCol();

    TGridRowSequence FRows;
    std::vector<int> FColMap;
    std::vector<int> FFreeCols;
    int FNextPhysical = 0;
};

// Sizes of the columns (or rows) of a grid: a default size and, once any size differs, one
// size per index kept in blocks with each block's sum, so that the offset of a cell costs a
// look-up and part of one block, and inserting, removing or moving one index costs a block
// plus a fraction of the number of blocks (see TGridChunkStarts), whatever the count.
class TGridAxisSizes {
public:
    int Count() const { return FCount; }
    void SetCount(int n);
    int Default() const { return FDefault; }
    // Sets the default and gives every index that size.
    void SetDefault(int value);
    int Size(int i) const { return FBlocks.empty() ? FDefault : StoredSize(i); }
    void SetSize(int i, int value);
    // Sizes from, from + 1, ... become values (all within Count()); the sums are taken
    // again once, so that rewriting a long run costs its length and the number of blocks.
    void Assign(int from, const std::vector<int>& values);
    // Sum of the sizes of indexes [0, i).
    long long Offset(int i) const;
    void Move(int from, int to);
    // The count sizes at from move as one block to start at index to.
    void MoveBlock(int from, int count, int to);
    void Delete(int i);
    bool AllDefault() const { return FBlocks.empty(); }

private:
    struct TBlock {
        std::vector<int> Sizes;
        long long Sum = 0;
    };
    static constexpr int kBlock = 256;
    int StoredSize(int i) const;
    std::size_t Locate(int i) const;
    int Start(std::size_t k) const { return FStarts.Start(k); }
    // Gives every index its own entry, all of the default size.
    void Materialize();
    // Adds default sizes at the end until there are n.
    void Grow(int n);
    void Restart(std::size_t fromBlock);
    // The same roles as in TGridRowSequence.
    std::size_t SplitAt(int i);
    void JoinIfSmall(std::size_t k);
    void SplitLarge(std::size_t k);
    void Shrunk(std::size_t k, int n, long long sum);
    std::vector<int> TakeOut(int from, int count);
    void PutIn(int i, std::vector<int>&& sizes);
    std::vector<TBlock> FBlocks;
    TGridChunkStarts<int> FStarts;
    TGridChunkStarts<long long> FOffsets;
    int FCount = 0;
    int FDefault = 0;
};

}  // namespace ui
