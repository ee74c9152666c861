// Sparse cell store of the string grid: chunked row sequence, column map, axis size lists.
#include "platform/ui/GridsCells.h"

#include <algorithm>

#include "platform/rtl/BatchWorkers.h"
#include "platform/rtl/Exceptions.h"

namespace ui {

namespace {

// Moves the count items at from to start at to, in a sequence kept as pieces (chunks of rows,
// blocks of sizes): the items [first, middle) and [middle, last) change places as whole
// pieces, after splitAt(i) has made item i the first of a piece and returned that piece's
// index (each cut adds a piece only after the indexes already found). The three seams are then
// offered to joinIfSmall(k), which joins pieces k and k + 1 where both fit in one, from the
// last back so that a join leaves the earlier indexes valid. Answers the first moved piece,
// from which the caller recomputes the pieces' starts.
template <typename Pieces, typename SplitAt, typename JoinIfSmall>
std::size_t MoveWholePieces(Pieces& pieces, int from, int count, int to, SplitAt splitAt, JoinIfSmall joinIfSmall)
{
    const int first = std::min(from, to);
    const int middle = from < to ? from + count : from;
    const int last = from < to ? to + count : from + count;
    const std::size_t kFirst = splitAt(first);
    const std::size_t kMiddle = splitAt(middle);
    const std::size_t kLast = splitAt(last);
    auto at = [&pieces](std::size_t k) { return pieces.begin() + static_cast<long>(k); };
    std::rotate(at(kFirst), at(kMiddle), at(kLast));
    const std::size_t seams[] = {kLast, kFirst + (kLast - kMiddle), kFirst};
    for (std::size_t seam : seams)
        if (seam > 0 && seam < pieces.size()) joinIfSmall(seam - 1);
    return kFirst;
}

}  // namespace

// --- TGridRowSequence ---

std::size_t TGridRowSequence::Locate(int i) const
{
    // Chunks hold kChunk rows each until rows are inserted or removed, so the chunk a row
    // would have in full chunks is tried first; the search runs only when it misses.
    const std::size_t chunks = FChunks.size();
    const std::size_t guess = std::min(static_cast<std::size_t>(i / kChunk), chunks - 1);
    if (Start(guess) <= i && (guess + 1 == chunks || i < Start(guess + 1))) return guess;
    return FStarts.Find(i);
}

TGridRowCells& TGridRowSequence::At(int i)
{
    const std::size_t k = Locate(i);
    return FChunks[k][static_cast<std::size_t>(i - Start(k))];
}

const TGridRowCells& TGridRowSequence::At(int i) const
{
    const std::size_t k = Locate(i);
    return FChunks[k][static_cast<std::size_t>(i - Start(k))];
}

void TGridRowSequence::Restart(std::size_t fromChunk)
{
    FStarts.Rebuild(fromChunk, FChunks.size(), [this](std::size_t k) { return FChunks[k].size(); });
}

// Only new chunks need their starts: the last chunk grows at its end.
void TGridRowSequence::EnsureSize(int n)
{
    const std::size_t oldChunks = FChunks.size();
    while (FSize < n) {
        if (FChunks.empty() || static_cast<int>(FChunks.back().size()) >= kChunk) {
            FChunks.emplace_back();
            FChunks.back().reserve(kChunk);
        }
        auto& last = FChunks.back();
        int add = std::min(n - FSize, kChunk - static_cast<int>(last.size()));
        last.resize(last.size() + add);
        FSize += add;
    }
    if (FChunks.size() != oldChunks) Restart(oldChunks);
}

void TGridRowSequence::Insert(int i, TGridRowCells&& row)
{
    if (i >= FSize) {
        EnsureSize(i);
        EnsureSize(i + 1);
        At(i) = std::move(row);
        return;
    }
    const std::size_t k = Locate(i);
    auto& chunk = FChunks[k];
    chunk.insert(chunk.begin() + (i - Start(k)), std::move(row));
    ++FSize;
    if (static_cast<int>(chunk.size()) > 2 * kChunk) SplitLarge(k);
    else FStarts.Shift(k, 1);
}

TGridRowCells TGridRowSequence::Erase(int i)
{
    const std::size_t k = Locate(i);
    auto& chunk = FChunks[k];
    auto it = chunk.begin() + (i - Start(k));
    TGridRowCells row = std::move(*it);
    chunk.erase(it);
    --FSize;
    Shrunk(k, 1);
    return row;
}

// An emptied chunk goes; a chunk down to a quarter of kChunk joins a neighbour it fits in
// with, so that rows taken out here and there do not leave ever more, ever smaller chunks.
void TGridRowSequence::Shrunk(std::size_t k, int n)
{
    const std::size_t rows = FChunks[k].size();
    if (rows == 0) {
        FChunks.erase(FChunks.begin() + static_cast<long>(k));
        Restart(k);
        return;
    }
    FStarts.Shift(k, -n);
    if (rows >= kChunk / 4) return;
    const auto fits = [this, rows](std::size_t other) { return rows + FChunks[other].size() <= kChunk; };
    if (k + 1 < FChunks.size() && fits(k + 1)) {
        JoinIfSmall(k);
        Restart(k);
    } else if (k > 0 && fits(k - 1)) {
        JoinIfSmall(k - 1);
        Restart(k - 1);
    }
}

void TGridRowSequence::SplitLarge(std::size_t k)
{
    auto& chunk = FChunks[k];
    const auto at = [&chunk](std::size_t i) { return std::make_move_iterator(chunk.begin() + static_cast<long>(i)); };
    std::vector<std::vector<TGridRowCells>> pieces;
    std::size_t from = kChunk;
    for (; chunk.size() - from > 2 * static_cast<std::size_t>(kChunk); from += kChunk)
        pieces.emplace_back(at(from), at(from + kChunk));
    pieces.emplace_back(at(from), at(chunk.size()));
    chunk.resize(kChunk);
    FChunks.insert(FChunks.begin() + static_cast<long>(k) + 1, std::make_move_iterator(pieces.begin()),
                   std::make_move_iterator(pieces.end()));
    Restart(k);
}

std::size_t TGridRowSequence::SplitAt(int i)
{
    if (i >= FSize) return FChunks.size();
    const std::size_t k = Locate(i);
    const int offset = i - Start(k);
    if (offset == 0) return k;
    auto& chunk = FChunks[k];
    std::vector<TGridRowCells> tail(std::make_move_iterator(chunk.begin() + offset),
                                    std::make_move_iterator(chunk.end()));
    chunk.erase(chunk.begin() + offset, chunk.end());
    FChunks.insert(FChunks.begin() + static_cast<long>(k) + 1, std::move(tail));
    Restart(k + 1);
    return k + 1;
}

void TGridRowSequence::JoinIfSmall(std::size_t k)
{
    auto& head = FChunks[k];
    auto& tail = FChunks[k + 1];
    if (head.size() + tail.size() > static_cast<std::size_t>(kChunk)) return;
    head.insert(head.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    FChunks.erase(FChunks.begin() + static_cast<long>(k) + 1);
}

std::vector<TGridRowCells> TGridRowSequence::TakeOut(int from, int count)
{
    std::vector<TGridRowCells> rows;
    rows.reserve(static_cast<std::size_t>(count));
    while (count > 0) {
        const std::size_t k = Locate(from);
        auto& chunk = FChunks[k];
        const auto first = chunk.begin() + (from - Start(k));
        const int n = std::min(count, static_cast<int>(chunk.end() - first));
        rows.insert(rows.end(), std::make_move_iterator(first), std::make_move_iterator(first + n));
        chunk.erase(first, first + n);
        FSize -= n;
        count -= n;
        Shrunk(k, n);
    }
    return rows;
}

void TGridRowSequence::PutIn(int i, std::vector<TGridRowCells>&& rows)
{
    if (FChunks.empty()) {
        FChunks.emplace_back();
        Restart(0);
    }
    // The row one past the last goes to the end of the last chunk.
    const std::size_t k = i < FSize ? Locate(i) : FChunks.size() - 1;
    auto& chunk = FChunks[k];
    const int n = static_cast<int>(rows.size());
    chunk.insert(chunk.begin() + (i - Start(k)), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    FSize += n;
    if (static_cast<int>(chunk.size()) > 2 * kChunk) SplitLarge(k);
    else FStarts.Shift(k, n);
}

// A block of up to a chunk is taken out and put back, which touches at most three chunks.
// A longer block and the rows it passes are cut apart at chunk edges and their chunks
// rotated, so that such a move costs three chunk cuts and the chunk count, whatever the
// number of rows. The cut chunks meet their new neighbours afterwards and are joined where
// both fit in one chunk, so that repeated moves do not leave the sequence in ever smaller
// chunks.
void TGridRowSequence::MoveRange(int from, int count, int to)
{
    if (count <= 0 || from == to) return;
    if (count <= kChunk) {
        PutIn(to, TakeOut(from, count));
        return;
    }
    const std::size_t kFirst = MoveWholePieces(
        FChunks, from, count, to, [this](int i) { return SplitAt(i); }, [this](std::size_t k) { JoinIfSmall(k); });
    Restart(kFirst == 0 ? 0 : kFirst - 1);
}

void TGridRowSequence::TrimAfter(std::size_t k, std::size_t end, std::size_t fromChunk)
{
    FChunks[k].resize(end);
    const auto at = [this](std::size_t i) { return FChunks.begin() + static_cast<std::ptrdiff_t>(i); };
    FChunks.erase(at(k + 1), FChunks.end());
    FChunks.erase(std::remove_if(at(fromChunk), FChunks.end(), [](const auto& chunk) { return chunk.empty(); }),
                  FChunks.end());
    Restart(std::min(fromChunk, FChunks.empty() ? 0 : FChunks.size() - 1));
}

// --- TGridRowsLeftInPlace ---

std::size_t TGridRowsLeftInPlace::Locate(int r) const
{
    // Rows are mostly asked for in order: the chunk of the last row, then the next one.
    const std::size_t chunks = FChunks.size();
    for (std::size_t k = FHint; k < std::min(FHint + 2, chunks); ++k)
        if (FStarts[k] <= r && r < FStarts[k + 1]) return FHint = k;
    const auto after = std::upper_bound(FStarts.begin(), FStarts.end() - 1, r);
    return FHint = static_cast<std::size_t>(after - FStarts.begin() - 1);
}

void TGridRowsLeftInPlace::Gone(int r, int next)
{
    const std::size_t k = Locate(r);
    if (next >= FStarts[k + 1]) std::vector<TGridRowCells>().swap(FChunks[k]);
}

namespace {

// How many rows ahead a pass over scattered rows asks for a row's memory: the rows that stay
// among many that leave lie too far apart for the processor to fetch them on its own.
constexpr std::size_t kScatteredLookAhead = 16;

// The offsets from start of the rows in [start, end) that are not listed; next is the first
// listed row not yet passed, and moves past those in the stretch. The listed rows are marked
// first, so that the pass over the stretch has no branch to mispredict where rows that
// stay lie scattered among rows that leave.
void CollectUnlisted(int start, int end, const std::vector<int>& listed, std::size_t& next, std::vector<int>& offsets)
{
    const auto n = static_cast<std::size_t>(end - start);
    std::vector<unsigned char> marks(n);
    for (; next < listed.size() && listed[next] < end; ++next)
        marks[static_cast<std::size_t>(listed[next] - start)] = 1;
    offsets.resize(n);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        offsets[kept] = static_cast<int>(i);
        kept += marks[i] ^ 1U;
    }
    offsets.resize(kept);
}

}  // namespace

// Chunks from which rows leaving in place are shared out among worker threads: the rows
// that stay lie scattered, so that moving them waits on the memory, which several processors
// fetch faster than one.
constexpr std::size_t kChunksWorthWorkers = 128;
constexpr int kLeaveWorkers = 4;

TGridRowsLeftInPlace TGridRowSequence::LeaveRows(const std::vector<int>& rows, std::vector<std::size_t>* withObjects)
{
    TGridRowsLeftInPlace left;
    if (rows.empty()) return left;
    const std::size_t first = SplitAt(rows.front());
    const std::size_t end = SplitAt(rows.back() + 1);
    const auto at = [this](std::size_t k) { return FChunks.begin() + static_cast<std::ptrdiff_t>(k); };
    left.FChunks.assign(std::make_move_iterator(at(first)), std::make_move_iterator(at(end)));
    FChunks.erase(at(first), at(end));
    left.FStarts.reserve(left.FChunks.size() + 1);
    int start = rows.front();
    for (const auto& chunk : left.FChunks) {
        left.FStarts.push_back(start);
        start += static_cast<int>(chunk.size());
    }
    left.FStarts.push_back(start);
    // The rows between two listed ones stay: they move up, in order, into new full chunks,
    // each part of the chunks into chunks of its own.
    const std::size_t chunks = left.FChunks.size();
    const bool noteObjects = withObjects != nullptr;
    const int workers = chunks >= kChunksWorthWorkers ? rtl::TBatchWorkers::SuitableCount(kLeaveWorkers) : 0;
    std::vector<TStayingRows> parts;
    if (workers == 0) {
        parts.push_back(MoveStayingRows(left, 0, chunks, rows, noteObjects));
    } else {
        rtl::TBatchWorkers pool(workers);
        parts.resize(static_cast<std::size_t>(pool.Slices()));
        pool.Start(chunks, [&](int worker, std::size_t begin, std::size_t stop) {
            parts[static_cast<std::size_t>(worker)] = MoveStayingRows(left, begin, stop, rows, noteObjects);
        });
        pool.Wait();
    }
    std::size_t put = first;
    for (auto& part : parts) {
        FChunks.insert(at(put), std::make_move_iterator(part.Chunks.begin()),
                       std::make_move_iterator(part.Chunks.end()));
        put += part.Chunks.size();
        if (noteObjects) withObjects->insert(withObjects->end(), part.WithObjects.begin(), part.WithObjects.end());
    }
    FSize -= static_cast<int>(rows.size());
    JoinSeams(first, put);
    return left;
}

TGridRowSequence::TStayingRows TGridRowSequence::MoveStayingRows(TGridRowsLeftInPlace& left, std::size_t begin,
                                                                 std::size_t end, const std::vector<int>& rows,
                                                                 bool noteObjects)
{
    const auto listedFrom = [&rows](int r) {
        return static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), r) - rows.begin());
    };
    std::size_t next = listedFrom(left.FStarts[begin]);
    int staying = left.FStarts[end] - left.FStarts[begin] - static_cast<int>(listedFrom(left.FStarts[end]) - next);
    TStayingRows stay;
    stay.Chunks.reserve(static_cast<std::size_t>((staying + kChunk - 1) / kChunk));
    std::vector<int> offsets;
    for (std::size_t k = begin; k < end; ++k) {
        auto& chunk = left.FChunks[k];
        const std::size_t firstListed = next;
        CollectUnlisted(left.FStarts[k], left.FStarts[k + 1], rows, next, offsets);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            if (i + kScatteredLookAhead < offsets.size())
                __builtin_prefetch(&chunk[static_cast<std::size_t>(offsets[i + kScatteredLookAhead])], 1);
            if (stay.Chunks.empty() || static_cast<int>(stay.Chunks.back().size()) == kChunk)
                stay.Chunks.emplace_back().reserve(static_cast<std::size_t>(std::min(kChunk, staying)));
            stay.Chunks.back().push_back(std::move(chunk[static_cast<std::size_t>(offsets[i])]));
            --staying;
        }
        if (noteObjects)
            for (std::size_t j = firstListed; j < next; ++j)
                if (chunk[static_cast<std::size_t>(rows[j] - left.FStarts[k])].HasObjects())
                    stay.WithObjects.push_back(j);
    }
    return stay;
}

void TGridRowSequence::ReturnRows(const std::vector<int>& places, TGridRowsLeftInPlace&& left)
{
    if (places.empty()) return;
    const std::size_t first = SplitAt(places.front());
    const auto at = [this](std::size_t k) { return FChunks.begin() + static_cast<std::ptrdiff_t>(k); };
    // The rows from the first place on, which fill the empty slots in order.
    std::vector<std::vector<TGridRowCells>> rest(std::make_move_iterator(at(first)),
                                                 std::make_move_iterator(FChunks.end()));
    FChunks.erase(at(first), FChunks.end());
    std::size_t restChunk = 0;
    std::size_t restAt = 0;
    const auto nextRestRow = [&]() -> TGridRowCells* {
        while (restChunk < rest.size() && restAt == rest[restChunk].size()) {
            std::vector<TGridRowCells>().swap(rest[restChunk++]);
            restAt = 0;
        }
        return restChunk < rest.size() ? &rest[restChunk][restAt++] : nullptr;
    };
    std::vector<int> offsets;
    std::size_t next = 0;
    for (std::size_t k = 0; k < left.FChunks.size(); ++k) {
        auto& chunk = left.FChunks[k];
        CollectUnlisted(left.FStarts[k], left.FStarts[k + 1], places, next, offsets);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            if (i + kScatteredLookAhead < offsets.size())
                __builtin_prefetch(&chunk[static_cast<std::size_t>(offsets[i + kScatteredLookAhead])], 1);
            // The chunks end at the last place, so that the rows from the first place on
            // (as many as the slots at least, places being below Size() plus their count)
            // never run out before the slots do; a slot left so would stay empty.
            TGridRowCells* row = nextRestRow();
            if (row == nullptr) break;
            chunk[static_cast<std::size_t>(offsets[i])] = std::move(*row);
        }
        FChunks.push_back(std::move(chunk));
    }
    const std::size_t tail = FChunks.size();
    if (restChunk < rest.size()) {
        auto& partial = rest[restChunk];
        partial.erase(partial.begin(), partial.begin() + static_cast<std::ptrdiff_t>(restAt));
        for (std::size_t k = restChunk; k < rest.size(); ++k)
            if (!rest[k].empty()) FChunks.push_back(std::move(rest[k]));
    }
    JoinSeams(first, tail);
    FSize = Start(FChunks.size() - 1) + static_cast<int>(FChunks.back().size());
}

// The chunks before first and at end meet new neighbours: each pair that fits in one chunk
// is joined, the later seam first so that the earlier index holds.
void TGridRowSequence::JoinSeams(std::size_t first, std::size_t end)
{
    if (end > 0 && end < FChunks.size()) JoinIfSmall(end - 1);
    if (first > 0 && first < FChunks.size()) JoinIfSmall(first - 1);
    Restart(first == 0 ? 0 : first - 1);
}

void TGridRowSequence::ClearRange(int from, int count)
{
    ForEachIn(from, from + count - 1, [](int, TGridRowCells& row) { row = TGridRowCells(); });
}

// The range is cut out at chunk edges and made again as new chunks, each row moved once in
// its new order; the old chunks go afterwards. New chunks are chunk-sized blocks the heap
// reuses, where one array of the whole range would be new pages every time.
void TGridRowSequence::Permute(int left, const std::vector<int>& order)
{
    const int n = static_cast<int>(order.size());
    if (n == 0) return;
    const std::size_t first = SplitAt(left);
    const std::size_t last = SplitAt(left + n);
    // Where each old chunk of the range starts, counted from left.
    std::vector<int> starts;
    starts.reserve(last - first + 1);
    int start = 0;
    for (std::size_t k = first; k < last; ++k) {
        starts.push_back(start);
        start += static_cast<int>(FChunks[k].size());
    }
    starts.push_back(start);
    std::vector<std::vector<TGridRowCells>> fresh;
    fresh.reserve(static_cast<std::size_t>((n + kChunk - 1) / kChunk));
    std::size_t from = 0;  // the old chunk the last row came from: runs of rows read on in it
    for (int t = 0; t < n; ++t) {
        if (t % kChunk == 0) fresh.emplace_back().reserve(static_cast<std::size_t>(std::min(kChunk, n - t)));
        const int source = order[static_cast<std::size_t>(t)] - left;
        if (source < starts[from] || source >= starts[from + 1])
            from =
                static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), source) - starts.begin()) - 1;
        fresh.back().push_back(std::move(FChunks[first + from][static_cast<std::size_t>(source - starts[from])]));
    }
    const auto at = [this](std::size_t k) { return FChunks.begin() + static_cast<std::ptrdiff_t>(k); };
    FChunks.erase(at(first), at(last));
    const std::size_t end = first + fresh.size();
    FChunks.insert(at(first), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    // The chunks cut at the range's edges join their new neighbours where both fit in one.
    if (end < FChunks.size()) JoinIfSmall(end - 1);
    if (first > 0) JoinIfSmall(first - 1);
    Restart(first == 0 ? 0 : first - 1);
}

// --- TGridRowCells ---

// Rows widen exactly to what they are asked for within the grid's width, and by half their
// width beyond it, so that a row filled column by column past its first width does not
// reallocate at every cell.
void TGridRowCells::Widen(int width)
{
    if (width <= Width()) return;
    if (static_cast<std::size_t>(width) > FTexts.capacity()) {
        const std::size_t grown = FTexts.empty() ? 0 : FTexts.size() + FTexts.size() / 2;
        FTexts.reserve(std::max(static_cast<std::size_t>(width), grown));
    }
    FTexts.resize(static_cast<std::size_t>(width));
}

void TGridRowCells::WidenFor(int p, int minWidth)
{
    // A very wide grid's rows start at what they hold: its rows are seldom full.
    constexpr int widestPreset = 256;
    const int width = std::max(p + 1, std::min(minWidth, widestPreset));
    if (FTexts.empty()) FTexts.reserve(static_cast<std::size_t>(width));
    Widen(width);
}

void TGridRowCells::SetObjectAt(int p, rtl::TObject* value)
{
    if (value == nullptr) {
        if (FObjects != nullptr && p < static_cast<int>(FObjects->size()))
            (*FObjects)[static_cast<std::size_t>(p)] = nullptr;
        return;
    }
    Widen(p + 1);
    if (FObjects == nullptr) FObjects = std::make_unique<std::vector<rtl::TObject*>>();
    if (p >= static_cast<int>(FObjects->size())) FObjects->resize(static_cast<std::size_t>(p) + 1, nullptr);
    (*FObjects)[static_cast<std::size_t>(p)] = value;
}

void TGridRowCells::ClearAt(int p)
{
    if (p < Width()) std::string().swap(FTexts[static_cast<std::size_t>(p)]);
    SetObjectAt(p, nullptr);
}

bool TGridRowCells::Empty() const
{
    for (int p = 0; p < Width(); ++p)
        if (Filled(p)) return false;
    return true;
}

std::size_t TGridRowCells::FilledCount() const
{
    std::size_t n = 0;
    for (int p = 0; p < Width(); ++p)
        if (Filled(p)) ++n;
    return n;
}

std::size_t TGridRowCells::MemoryBytes() const
{
    std::size_t bytes = FTexts.capacity() * sizeof(std::string);
    for (const std::string& text : FTexts)
        if (text.capacity() > 15) bytes += text.capacity() + 1;
    if (FObjects != nullptr) bytes += sizeof(*FObjects) + FObjects->capacity() * sizeof(rtl::TObject*);
    return bytes;
}

// --- TGridCellStore ---

namespace {
const std::string EmptyText;
}  // namespace

void TGridCellStore::CheckIndex(int c, int r)
{
    if (c < 0) rtl::RaiseListIndexError(c);
    if (r < 0) rtl::RaiseListIndexError(r);
}

// The row that may hold cell (c, r) and the cell's physical column, or nullptr when the
// store never held that row or column.
const TGridRowCells* TGridCellStore::FindRow(int c, int r, int& p) const
{
    CheckIndex(c, r);
    p = PhysicalCol(c);
    if (p < 0 || r >= FRows.Size()) return nullptr;
    return &FRows.At(r);
}

const std::string& TGridCellStore::Text(int c, int r) const
{
    int p = 0;
    const TGridRowCells* row = FindRow(c, r, p);
    const std::string* text = row != nullptr ? row->TextAt(p) : nullptr;
    return text != nullptr ? *text : EmptyText;
}

rtl::TObject* TGridCellStore::Object(int c, int r) const
{
    int p = 0;
    const TGridRowCells* row = FindRow(c, r, p);
    return row != nullptr ? row->ObjectAt(p) : nullptr;
}

int TGridCellStore::NewPhysicalCol()
{
    if (!FFreeCols.empty()) {
        int p = FFreeCols.back();
        FFreeCols.pop_back();
        return p;
    }
    return FNextPhysical++;
}

int TGridCellStore::MapCol(int c)
{
    while (static_cast<int>(FColMap.size()) <= c) FColMap.push_back(NewPhysicalCol());
    return FColMap[c];
}

void TGridCellStore::SetText(int c, int r, const std::string& value, int rowWidth)
{
    if (value.empty()) {
        SetText(c, r, std::string(), rowWidth);
        return;
    }
    CheckIndex(c, r);
    const int p = MapCol(c);
    FRows.EnsureSize(r + 1);
    FRows.At(r).TextSlot(p, rowWidth) = value;
}

// An emptied cell gives its text's heap block back; a never written one stays unwritten.
void TGridCellStore::SetText(int c, int r, std::string&& value, int rowWidth)
{
    CheckIndex(c, r);
    if (value.empty()) {
        const int p = PhysicalCol(c);
        if (p >= 0 && r < FRows.Size()) {
            TGridRowCells& row = FRows.At(r);
            if (p < row.Width()) std::string().swap(row.TextSlot(p, 0));
        }
        return;
    }
    const int p = MapCol(c);
    FRows.EnsureSize(r + 1);
    FRows.At(r).TextSlot(p, rowWidth) = std::move(value);
}

TGridRowCells& TGridCellStore::RowToWrite(int r)
{
    CheckIndex(0, r);
    FRows.EnsureSize(r + 1);
    return FRows.At(r);
}

void TGridCellStore::SetObject(int c, int r, rtl::TObject* value)
{
    CheckIndex(c, r);
    if (value == nullptr) {
        const int p = PhysicalCol(c);
        if (p >= 0 && r < FRows.Size()) FRows.At(r).SetObjectAt(p, nullptr);
        return;
    }
    const int p = MapCol(c);
    FRows.EnsureSize(r + 1);
    FRows.At(r).SetObjectAt(p, value);
}

void TGridCellStore::InsertRow(int r)
{
    CheckIndex(0, r);
    if (r >= FRows.Size()) return;  // nothing held at or after r: nothing moves
    FRows.Insert(r, {});
}

void TGridCellStore::DeleteRow(int r)
{
    CheckIndex(0, r);
    if (r >= FRows.Size()) return;
    FRows.Erase(r);
}

void TGridCellStore::MoveRow(int from, int to)
{
    CheckIndex(0, from);
    CheckIndex(0, to);
    if (from == to) return;
    FRows.EnsureSize(std::max(from, to) + 1);
    TGridRowCells row = FRows.Erase(from);
    FRows.Insert(to, std::move(row));
}

void TGridCellStore::MoveRowBlock(int from, int count, int to)
{
    CheckIndex(0, from);
    CheckIndex(0, to);
    if (from == to || count <= 0) return;
    // Rows the store never held are empty: a block wholly beyond its end that lands beyond
    // its end too changes nothing.
    if (from >= FRows.Size() && to >= FRows.Size()) return;
    FRows.EnsureSize(std::max(from, to) + count);
    FRows.MoveRange(from, count, to);
}

void TGridCellStore::PermuteRows(int left, const std::vector<int>& order)
{
    CheckIndex(0, left);
    if (order.empty() || left >= FRows.Size()) {
        // Rows the store never held are all empty: any order of them is the same.
        return;
    }
    FRows.EnsureSize(left + static_cast<int>(order.size()));
    FRows.Permute(left, order);
}

void TGridCellStore::ClearRow(int r)
{
    CheckIndex(0, r);
    if (r < FRows.Size()) FRows.At(r) = TGridRowCells();
}

void TGridCellStore::ClearRows(int r, int count)
{
    CheckIndex(0, r);
    if (count > 0) FRows.ClearRange(r, count);
}

void TGridCellStore::InsertCol(int c)
{
    CheckIndex(c, 0);
    if (c >= static_cast<int>(FColMap.size())) return;
    FColMap.insert(FColMap.begin() + c, NewPhysicalCol());
}

// The physical column is emptied in every row before it is reused for a new column.
void TGridCellStore::DeleteCol(int c)
{
    CheckIndex(c, 0);
    int p = PhysicalCol(c);
    if (p < 0) return;
    FRows.ForEach([p](TGridRowCells& row) { row.ClearAt(p); });
    FColMap.erase(FColMap.begin() + c);
    FFreeCols.push_back(p);
}

void TGridCellStore::MoveCol(int from, int to)
{
    CheckIndex(from, 0);
    CheckIndex(to, 0);
    if (from == to) return;
    MapCol(std::max(from, to));
    int p = FColMap[from];
    FColMap.erase(FColMap.begin() + from);
    FColMap.insert(FColMap.begin() + to, p);
}

void TGridCellStore::Clear()
{
    FRows = TGridRowSequence();
    FColMap.clear();
    FFreeCols.clear();
    FNextPhysical = 0;
}

std::size_t TGridCellStore::FilledCells() const
{
    std::size_t n = 0;
    FRows.ForEach([&n](const TGridRowCells& row) { n += row.FilledCount(); });
    return n;
}

std::size_t TGridCellStore::MemoryBytes() const
{
    std::size_t bytes = FRows.Size() * sizeof(TGridRowCells) + FRows.ChunkCount() * sizeof(std::vector<TGridRowCells>);
    FRows.ForEach([&bytes](const TGridRowCells& row) { bytes += row.MemoryBytes(); });
    return bytes + FColMap.capacity() * sizeof(int);
}

// --- TGridAxisSizes ---

namespace {

long long SumOf(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last)
{
    long long sum = 0;
    for (; first != last; ++first) sum += *first;
    return sum;
}

}  // namespace

void TGridAxisSizes::Restart(std::size_t fromBlock)
{
    FStarts.Rebuild(fromBlock, FBlocks.size(), [this](std::size_t k) { return FBlocks[k].Sizes.size(); });
    FOffsets.Rebuild(fromBlock, FBlocks.size(), [this](std::size_t k) { return FBlocks[k].Sum; });
}

std::size_t TGridAxisSizes::Locate(int i) const
{
    // As for rows: blocks hold kBlock sizes each until indexes come and go.
    const std::size_t blocks = FBlocks.size();
    const std::size_t guess = std::min(static_cast<std::size_t>(i / kBlock), blocks - 1);
    if (Start(guess) <= i && (guess + 1 == blocks || i < Start(guess + 1))) return guess;
    return FStarts.Find(i);
}

int TGridAxisSizes::StoredSize(int i) const
{
    const std::size_t k = Locate(i);
    return FBlocks[k].Sizes[static_cast<std::size_t>(i - Start(k))];
}

void TGridAxisSizes::Grow(int n)
{
    if (n <= FCount) return;
    std::size_t changed = FBlocks.empty() ? 0 : FBlocks.size() - 1;
    int missing = n - FCount;
    while (missing > 0) {
        if (FBlocks.empty() || static_cast<int>(FBlocks.back().Sizes.size()) >= kBlock) FBlocks.emplace_back();
        TBlock& last = FBlocks.back();
        const int add = std::min(missing, kBlock - static_cast<int>(last.Sizes.size()));
        last.Sizes.insert(last.Sizes.end(), static_cast<std::size_t>(add), FDefault);
        last.Sum += static_cast<long long>(add) * FDefault;
        missing -= add;
    }
    FCount = n;
    Restart(changed);
}

void TGridAxisSizes::Materialize()
{
    const int n = FCount;
    FCount = 0;
    Grow(n);
}

// Growing adds indexes of the default size; shrinking drops the last ones (all of them
// leaves every size the default).
void TGridAxisSizes::SetCount(int n)
{
    if (n < 0) n = 0;
    if (FBlocks.empty() || n == FCount) {
        FCount = n;
        return;
    }
    if (n > FCount) {
        Grow(n);
        return;
    }
    const std::size_t k = SplitAt(n);
    FBlocks.erase(FBlocks.begin() + static_cast<long>(k), FBlocks.end());
    FCount = n;
    Restart(k);
}

void TGridAxisSizes::SetDefault(int value)
{
    FDefault = value;
    FBlocks.clear();
    Restart(0);
}

void TGridAxisSizes::SetSize(int i, int value)
{
    if (i < 0 || i >= FCount) rtl::RaiseListIndexError(i);
    if (FBlocks.empty()) {
        if (value == FDefault) return;
        Materialize();
    }
    const std::size_t k = Locate(i);
    int& size = FBlocks[k].Sizes[static_cast<std::size_t>(i - Start(k))];
    const int delta = value - size;
    if (delta == 0) return;
    size = value;
    FBlocks[k].Sum += delta;
    FOffsets.Shift(k, delta);
}

void TGridAxisSizes::Assign(int from, const std::vector<int>& values)
{
    const int count = static_cast<int>(values.size());
    if (count == 0) return;
    if (from < 0 || from + count > FCount) rtl::RaiseListIndexError(from < 0 ? from : from + count - 1);
    if (FBlocks.empty()) {
        if (std::all_of(values.begin(), values.end(), [this](int v) { return v == FDefault; })) return;
        Materialize();
    }
    const std::size_t first = Locate(from);
    std::size_t k = first;
    std::size_t at = static_cast<std::size_t>(from - Start(k));
    for (const int value : values) {
        while (at == FBlocks[k].Sizes.size()) {
            ++k;
            at = 0;
        }
        int& size = FBlocks[k].Sizes[at++];
        FBlocks[k].Sum += value - size;
        size = value;
    }
    FOffsets.Rebuild(first, FBlocks.size(), [this](std::size_t b) { return FBlocks[b].Sum; });
}

// The sums before a block come from the block index; the part of the block before i is
// added from the nearer end of the block.
long long TGridAxisSizes::Offset(int i) const
{
    if (i <= 0) return 0;
    if (i > FCount) i = FCount;
    if (FBlocks.empty()) return static_cast<long long>(i) * FDefault;
    if (i == FCount) return FOffsets.Start(FBlocks.size() - 1) + FBlocks.back().Sum;
    const std::size_t k = Locate(i);
    const std::vector<int>& sizes = FBlocks[k].Sizes;
    const auto at = sizes.begin() + (i - Start(k));
    if (at - sizes.begin() <= sizes.end() - at) return FOffsets.Start(k) + SumOf(sizes.begin(), at);
    return FOffsets.Start(k) + FBlocks[k].Sum - SumOf(at, sizes.end());
}

void TGridAxisSizes::Move(int from, int to) { MoveBlock(from, 1, to); }

// A block of up to kBlock sizes is taken out and put back in; a longer one moves whole blocks
// as TGridRowSequence::MoveRange does.
void TGridAxisSizes::MoveBlock(int from, int count, int to)
{
    if (FBlocks.empty() || from == to || count <= 0) return;
    if (count <= kBlock) {
        PutIn(to, TakeOut(from, count));
        return;
    }
    const std::size_t kFirst = MoveWholePieces(
        FBlocks, from, count, to, [this](int i) { return SplitAt(i); }, [this](std::size_t k) { JoinIfSmall(k); });
    Restart(kFirst == 0 ? 0 : kFirst - 1);
}

void TGridAxisSizes::Delete(int i)
{
    if (!FBlocks.empty()) TakeOut(i, 1);
    --FCount;
}

std::size_t TGridAxisSizes::SplitAt(int i)
{
    if (i >= FCount) return FBlocks.size();
    const std::size_t k = Locate(i);
    const int offset = i - Start(k);
    if (offset == 0) return k;
    TBlock tail;
    std::vector<int>& head = FBlocks[k].Sizes;
    tail.Sizes.assign(head.begin() + offset, head.end());
    tail.Sum = SumOf(tail.Sizes.begin(), tail.Sizes.end());
    head.erase(head.begin() + offset, head.end());
    FBlocks[k].Sum -= tail.Sum;
    FBlocks.insert(FBlocks.begin() + static_cast<long>(k) + 1, std::move(tail));
    Restart(k + 1);
    return k + 1;
}

void TGridAxisSizes::JoinIfSmall(std::size_t k)
{
    TBlock& head = FBlocks[k];
    TBlock& tail = FBlocks[k + 1];
    if (head.Sizes.size() + tail.Sizes.size() > static_cast<std::size_t>(kBlock)) return;
    head.Sizes.insert(head.Sizes.end(), tail.Sizes.begin(), tail.Sizes.end());
    head.Sum += tail.Sum;
    FBlocks.erase(FBlocks.begin() + static_cast<long>(k) + 1);
}

void TGridAxisSizes::SplitLarge(std::size_t k)
{
    const std::vector<int> sizes = std::move(FBlocks[k].Sizes);
    std::vector<TBlock> pieces;
    std::size_t from = 0;
    auto cut = [&](std::size_t to) {
        TBlock piece;
        piece.Sizes.assign(sizes.begin() + static_cast<long>(from), sizes.begin() + static_cast<long>(to));
        piece.Sum = SumOf(piece.Sizes.begin(), piece.Sizes.end());
        pieces.push_back(std::move(piece));
        from = to;
    };
    while (sizes.size() - from > 2 * static_cast<std::size_t>(kBlock)) cut(from + kBlock);
    cut(sizes.size());
    FBlocks[k] = std::move(pieces.front());
    FBlocks.insert(FBlocks.begin() + static_cast<long>(k) + 1, std::make_move_iterator(pieces.begin() + 1),
                   std::make_move_iterator(pieces.end()));
    Restart(k);
}

// An emptied block goes; a block down to a quarter of kBlock joins a neighbour it fits in with.
void TGridAxisSizes::Shrunk(std::size_t k, int n, long long sum)
{
    const std::size_t left = FBlocks[k].Sizes.size();
    if (left == 0) {
        FBlocks.erase(FBlocks.begin() + static_cast<long>(k));
        Restart(k);
        return;
    }
    FStarts.Shift(k, -n);
    FOffsets.Shift(k, -sum);
    if (left >= static_cast<std::size_t>(kBlock / 4)) return;
    const auto fits = [this, left](std::size_t other) {
        return left + FBlocks[other].Sizes.size() <= static_cast<std::size_t>(kBlock);
    };
    if (k + 1 < FBlocks.size() && fits(k + 1)) {
        JoinIfSmall(k);
        Restart(k);
    } else if (k > 0 && fits(k - 1)) {
        JoinIfSmall(k - 1);
        Restart(k - 1);
    }
}

// Takes the count sizes at from out of the blocks; the count of indexes stays.
std::vector<int> TGridAxisSizes::TakeOut(int from, int count)
{
    std::vector<int> taken;
    taken.reserve(static_cast<std::size_t>(count));
    while (count > 0) {
        const std::size_t k = Locate(from);
        std::vector<int>& sizes = FBlocks[k].Sizes;
        const auto first = sizes.begin() + (from - Start(k));
        const int n = std::min(count, static_cast<int>(sizes.end() - first));
        const long long sum = SumOf(first, first + n);
        taken.insert(taken.end(), first, first + n);
        sizes.erase(first, first + n);
        FBlocks[k].Sum -= sum;
        count -= n;
        Shrunk(k, n, sum);
    }
    return taken;
}

void TGridAxisSizes::PutIn(int i, std::vector<int>&& sizes)
{
    if (FBlocks.empty()) {
        FBlocks.emplace_back();
        Restart(0);
    }
    const int held = Start(FBlocks.size() - 1) + static_cast<int>(FBlocks.back().Sizes.size());
    const std::size_t k = i < held ? Locate(i) : FBlocks.size() - 1;
    std::vector<int>& into = FBlocks[k].Sizes;
    const long long sum = SumOf(sizes.begin(), sizes.end());
    into.insert(into.begin() + (i - Start(k)), sizes.begin(), sizes.end());
    FBlocks[k].Sum += sum;
    if (into.size() > 2 * static_cast<std::size_t>(kBlock)) {
        SplitLarge(k);
        return;
    }
    FStarts.Shift(k, static_cast<int>(sizes.size()));
    FOffsets.Shift(k, sum);
}

}  // namespace ui
