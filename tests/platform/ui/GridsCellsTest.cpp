// The grid's sparse cell store and axis size lists against plain models.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/GridsCells.h"

namespace {

using ui::TGridAxisSizes;
using ui::TGridCellStore;

// A dense model: rows of columns of texts.
struct TModel {
    std::vector<std::vector<std::string>> Rows;
    std::string Get(int c, int r) const
    {
        if (r >= static_cast<int>(Rows.size()) || c >= static_cast<int>(Rows[r].size())) return {};
        return Rows[r][c];
    }
    void Set(int c, int r, const std::string& s)
    {
        if (r >= static_cast<int>(Rows.size())) Rows.resize(r + 1);
        if (c >= static_cast<int>(Rows[r].size())) Rows[r].resize(c + 1);
        Rows[r][c] = s;
    }
    void Grow(int rows)
    {
        if (static_cast<int>(Rows.size()) < rows) Rows.resize(rows);
    }
};

TEST(GridCellStore, CellsReadEmptyUntilWrittenAnywhereAndEmptyTextsLeaveNoEntry)
{
    TGridCellStore store;
    EXPECT_EQ(store.Text(0, 0), "");
    EXPECT_EQ(store.Text(50000, 900000), "");
    EXPECT_EQ(store.Object(3, 3), nullptr);
    store.SetText(7, 100, "far");
    rtl::TObject marker;
    store.SetObject(2, 1, &marker);
    EXPECT_EQ(store.Text(7, 100), "far");
    EXPECT_EQ(store.Object(2, 1), &marker);
    EXPECT_EQ(store.Text(2, 1), "");
    EXPECT_EQ(store.FilledCells(), 2u);
    store.SetText(7, 100, "");
    store.SetObject(2, 1, nullptr);
    EXPECT_EQ(store.FilledCells(), 0u);
}

TEST(GridCellStore, NegativeIndexesRaiseTheListIndexError)
{
    TGridCellStore store;
    const std::vector<std::pair<int, int>> cells = {{-1, 0}, {0, -1}, {-5, -5}};
    for (auto [c, r] : cells) {
        try {
            store.SetText(c, r, "x");
            FAIL() << c << "," << r;
        } catch (const rtl::EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(c < 0 ? c : r) + ")");
        }
        EXPECT_THROW(store.Text(c, r), rtl::EListError);
        EXPECT_THROW(store.Object(c, r), rtl::EListError);
    }
    EXPECT_THROW(store.MoveRow(-1, 2), rtl::EListError);
    EXPECT_THROW(store.DeleteCol(-2), rtl::EListError);
    EXPECT_EQ(store.FilledCells(), 0u);
}

// Rows taken out in one pass come in order with their cells and the rows after close up;
// rows put in at their final places push the others down. Random sets over uneven chunks,
// from the first row, up to the last and past the rows held, agree with a dense model.
TEST(GridCellStore, RowsTakenOutAndPutInByListMatchADenseModel)
{
    TGridCellStore store;
    TModel model;
    std::mt19937 rng(7);
    const int cols = 3;
    for (int r = 0; r < 2500; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string s = std::to_string(r) + ":" + std::to_string(c);
            store.SetText(c, r, s);
            model.Set(c, r, s);
        }
    // Chunks of uneven size.
    for (int i = 0; i < 300; ++i) {
        const int r = static_cast<int>(rng() % 2400);
        store.InsertRow(r);
        model.Rows.insert(model.Rows.begin() + r, std::vector<std::string>());
    }
    const auto expectModel = [&](int step) {
        for (int r = 0; r < static_cast<int>(model.Rows.size()) + 3; ++r)
            for (int c = 0; c < cols; ++c)
                ASSERT_EQ(store.Text(c, r), model.Get(c, r)) << step << ": " << c << "," << r;
    };
    for (int step = 0; step < 60; ++step) {
        const int size = static_cast<int>(model.Rows.size());
        // Every row with some chance, the first and the last always on some steps, and now
        // and then rows past the ones held.
        const unsigned every = 1 + rng() % 6;
        std::vector<int> rows;
        for (int r = 0; r < size; ++r)
            if (rng() % every == 0 || (step % 4 == 0 && (r == 0 || r == size - 1))) rows.push_back(r);
        if (step % 5 == 0) rows.push_back(size + 2);
        model.Grow(rows.back() + 1);
        std::vector<std::vector<std::string>> taken;
        std::vector<int> takenFrom;
        store.TakeRows(rows, [&](int r, ui::TGridRowCells&& cells) {
            takenFrom.push_back(r);
            std::vector<std::string> texts;
            for (int p = 0; p < cells.Width(); ++p) texts.push_back(*cells.TextAt(p));
            taken.push_back(texts);
        });
        ASSERT_EQ(takenFrom, rows) << step;
        for (std::size_t i = rows.size(); i-- > 0;) {
            std::vector<std::string> expected = model.Rows[rows[i]];
            expected.resize(std::max(expected.size(), taken[i].size()));
            taken[i].resize(expected.size());
            ASSERT_EQ(taken[i], expected) << step << " row " << rows[i];
            model.Rows.erase(model.Rows.begin() + rows[i]);
        }
        expectModel(step);
        // As many rows come back at random final places, each with one new text.
        const int grown = static_cast<int>(model.Rows.size() + rows.size());
        std::vector<int> places(static_cast<std::size_t>(grown));
        std::iota(places.begin(), places.end(), 0);
        std::shuffle(places.begin(), places.end(), rng);
        places.resize(rows.size());
        std::sort(places.begin(), places.end());
        store.PutRows(places, [&](std::size_t j) {
            TGridCellStore one;
            one.SetText(1, 0, "new" + std::to_string(j));
            ui::TGridRowCells cells;
            one.TakeRows({0}, [&cells](int, ui::TGridRowCells&& row) { cells = std::move(row); });
            return cells;
        });
        for (std::size_t j = 0; j < places.size(); ++j)
            model.Rows.insert(model.Rows.begin() + places[j], std::vector<std::string>{"", "new" + std::to_string(j)});
        expectModel(step);
    }
}

// Rows that leave where they lie can be read in their chunks while the rows that stayed
// close up; then rows are inserted and deleted among those, and the left rows come back at
// their old places, the other rows filling the rest in order, as PutRows would place them.
// Dense and sparse sets over uneven chunks, from the first row, up to the last and past the
// rows held, agree with a dense model; on a store of many chunks the rows that stay are
// moved by several threads.
void LeaveAndReturnRowsAgainstAModel(int heldRows, int steps)
{
    TGridCellStore store;
    TModel model;
    std::mt19937 rng(11);
    const int cols = 3;
    for (int r = 0; r < heldRows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string s = std::to_string(r) + ":" + std::to_string(c);
            store.SetText(c, r, s);
            model.Set(c, r, s);
        }
    // Some rows hold an object in a column of its own, named by the text "obj" there.
    rtl::TObject marker;
    const int objectCol = cols;
    for (int r = 0; r < heldRows; r += 97) {
        store.SetText(objectCol, r, "obj");
        store.SetObject(objectCol, r, &marker);
        model.Set(objectCol, r, "obj");
    }
    for (int i = 0; i < 300; ++i) {
        const int r = static_cast<int>(rng() % static_cast<unsigned>(heldRows - 100));
        store.InsertRow(r);
        model.Rows.insert(model.Rows.begin() + r, std::vector<std::string>());
    }
    const auto expectModel = [&](int step) {
        for (int r = 0; r < static_cast<int>(model.Rows.size()) + 3; ++r) {
            for (int c = 0; c <= objectCol; ++c)
                ASSERT_EQ(store.Text(c, r), model.Get(c, r)) << step << ": " << c << "," << r;
            ASSERT_EQ(store.Object(objectCol, r), model.Get(objectCol, r) == "obj" ? &marker : nullptr) << r;
        }
    };
    for (int step = 0; step < steps; ++step) {
        const int size = static_cast<int>(model.Rows.size());
        const unsigned every = 1 + rng() % 4;
        std::vector<int> rows;
        for (int r = 0; r < size; ++r)
            if (rng() % every == 0 || (step % 4 == 0 && (r == 0 || r == size - 1))) rows.push_back(r);
        if (step % 5 == 0) rows.push_back(size + 2);
        if (rows.empty()) continue;
        model.Grow(rows.back() + 1);
        std::vector<std::size_t> withObjects;
        ui::TGridRowsLeftInPlace left = store.LeaveRows(rows, &withObjects);
        std::vector<std::vector<std::string>> hidden;
        std::vector<std::vector<std::string>> kept;
        for (std::size_t r = 0, j = 0; r < model.Rows.size(); ++r) {
            const bool listed = j < rows.size() && rows[j] == static_cast<int>(r);
            (listed ? hidden : kept).push_back(std::move(model.Rows[r]));
            j += listed ? 1 : 0;
        }
        model.Rows = std::move(kept);
        std::vector<std::size_t> expectedWithObjects;
        for (std::size_t j = 0; j < hidden.size(); ++j)
            if (hidden[j].size() > static_cast<std::size_t>(objectCol) && hidden[j][objectCol] == "obj")
                expectedWithObjects.push_back(j);
        ASSERT_EQ(withObjects, expectedWithObjects) << step;
        for (std::size_t j = 0; j < rows.size(); ++j)
            for (int c = 0; c < cols; ++c) {
                const std::string* text = left.At(rows[j]).TextAt(c);
                const std::string expected = c < static_cast<int>(hidden[j].size()) ? hidden[j][c] : "";
                ASSERT_EQ(text != nullptr ? *text : "", expected) << step << " left row " << rows[j];
            }
        expectModel(step);
        // Rows come and go among those that stayed, as long as the left rows' places fit.
        for (int n = static_cast<int>(rng() % 4); n > 0; --n) {
            const int kept = static_cast<int>(model.Rows.size());
            const int r = static_cast<int>(rng() % static_cast<unsigned>(kept + 1));
            if (rng() % 2 == 0) {
                store.InsertRow(r);
                model.Rows.insert(model.Rows.begin() + r, std::vector<std::string>{"in" + std::to_string(n)});
                store.SetText(0, r, "in" + std::to_string(n));
            } else if (r < kept && rows.back() < kept - 1 + static_cast<int>(rows.size())) {
                store.DeleteRow(r);
                model.Rows.erase(model.Rows.begin() + r);
            }
        }
        store.ReturnRows(rows, std::move(left));
        std::vector<std::vector<std::string>> merged;
        for (std::size_t t = 0, j = 0, k = 0; j < hidden.size() || k < model.Rows.size(); ++t) {
            const bool listed = j < rows.size() && rows[j] == static_cast<int>(t);
            merged.push_back(std::move(listed ? hidden[j++] : model.Rows[k++]));
        }
        model.Rows = std::move(merged);
        expectModel(step);
    }
}

TEST(GridCellStore, RowsLeftInPlaceAndReturnedMatchADenseModel)
{
    LeaveAndReturnRowsAgainstAModel(2500, 60);
    LeaveAndReturnRowsAgainstAModel(80000, 4);
}

// Random row and column operations agree with a dense model, across many chunk splits.
TEST(GridCellStore, RowAndColumnOperationsMatchADenseModel)
{
    TGridCellStore store;
    TModel model;
    std::mt19937 rng(42);
    const int cols = 6;
    for (int r = 0; r < 3000; ++r)
        for (int c = 0; c < cols; ++c)
            if ((r + c) % 3 != 0) {
                std::string s = std::to_string(r) + ":" + std::to_string(c);
                store.SetText(c, r, s);
                model.Set(c, r, s);
            }
    for (int step = 0; step < 1500; ++step) {
        int kind = static_cast<int>(rng() % 8);
        int a = static_cast<int>(rng() % 3200);
        int b = static_cast<int>(rng() % 3200);
        model.Grow(std::max(a, b) + 2);
        if (kind == 0) {
            store.InsertRow(a);
            if (a < static_cast<int>(model.Rows.size()))
                model.Rows.insert(model.Rows.begin() + a, std::vector<std::string>());
        } else if (kind == 1) {
            store.DeleteRow(a);
            if (a < static_cast<int>(model.Rows.size())) model.Rows.erase(model.Rows.begin() + a);
        } else if (kind == 2) {
            store.MoveRow(a, b);
            auto row = model.Rows[a];
            model.Rows.erase(model.Rows.begin() + a);
            model.Rows.insert(model.Rows.begin() + b, row);
        } else if (kind == 3) {
            int from = a % cols;
            int to = b % cols;
            store.MoveCol(from, to);
            for (auto& row : model.Rows) {
                row.resize(cols);
                std::string s = row[from];
                row.erase(row.begin() + from);
                row.insert(row.begin() + to, s);
            }
        } else if (kind == 5) {
            // A block of up to three chunks' worth of rows, cut out and put back elsewhere.
            const int count = 1 + static_cast<int>(rng() % 1500);
            store.MoveRowBlock(a, count, b);
            model.Grow(std::max(a, b) + count);
            std::vector<std::vector<std::string>> block(model.Rows.begin() + a, model.Rows.begin() + a + count);
            model.Rows.erase(model.Rows.begin() + a, model.Rows.begin() + a + count);
            model.Rows.insert(model.Rows.begin() + b, block.begin(), block.end());
        } else if (kind == 6) {
            // A range of rows put into a random order, reaching past the rows held at times.
            const int count = 1 + static_cast<int>(rng() % 1200);
            std::vector<int> order(static_cast<std::size_t>(count));
            std::iota(order.begin(), order.end(), a);
            std::shuffle(order.begin(), order.end(), rng);
            store.PermuteRows(a, order);
            model.Grow(a + count);
            std::vector<std::vector<std::string>> old(model.Rows.begin() + a, model.Rows.begin() + a + count);
            for (int k = 0; k < count; ++k) model.Rows[a + k] = old[order[k] - a];
        } else if (kind == 7) {
            // A run of rows emptied in place, reaching past the rows held at times.
            const int count = 1 + static_cast<int>(rng() % 700);
            store.ClearRows(a, count);
            for (int r = a; r < std::min(a + count, static_cast<int>(model.Rows.size())); ++r) model.Rows[r].clear();
        } else {
            std::string s = "w" + std::to_string(step);
            store.SetText(a % cols, a, s, step % 2 == 0 ? cols : 0);
            model.Set(a % cols, a, s);
        }
    }
    for (int r = 0; r < static_cast<int>(model.Rows.size()); ++r)
        for (int c = 0; c < cols; ++c) ASSERT_EQ(store.Text(c, r), model.Get(c, r)) << c << "," << r;
    // A column scan over chunks of uneven size meets the filled cells of its range in order,
    // and a range past the rows held is clipped.
    for (int c = 0; c < cols; ++c) {
        const int from = 700 + c * 31, to = 2900 + c * 97;
        std::vector<std::pair<int, std::string>> scanned, expected;
        store.ScanColumn(c, from, to,
                         [&](int r, const std::string& text, rtl::TObject*) { scanned.emplace_back(r, text); });
        for (int r = from; r <= to; ++r)
            if (!model.Get(c, r).empty()) expected.emplace_back(r, model.Get(c, r));
        ASSERT_EQ(scanned, expected) << "column " << c;
    }
    std::vector<int> past;
    store.ScanColumn(0, 100000, 200000, [&](int r, const std::string&, rtl::TObject*) { past.push_back(r); });
    EXPECT_TRUE(past.empty());
}

// Blocks moved back and forth many times, as inserting and removing rows in the middle of
// a large grid does, keep every row in order and leave the sequence in about as many chunks
// as it started with: the chunks cut at a block's edges are joined again.
TEST(GridRowSequence, RepeatedBlockMovesKeepTheOrderAndTheChunkCount)
{
    ui::TGridRowSequence rows;
    const int n = 60000;
    rows.EnsureSize(n);
    std::vector<int> model(n);
    std::iota(model.begin(), model.end(), 0);
    for (int i = 0; i < n; ++i) rows.At(i).TextSlot(0, 1) = std::to_string(i);
    const std::size_t chunksAtStart = rows.ChunkCount();
    auto move = [&](int from, int count, int to) {
        rows.MoveRange(from, count, to);
        std::vector<int> block(model.begin() + from, model.begin() + from + count);
        model.erase(model.begin() + from, model.begin() + from + count);
        model.insert(model.begin() + to, block.begin(), block.end());
    };
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        // The tail block into the middle and back out, at uneven places and sizes.
        const int count = 1 + static_cast<int>(rng() % 9000);
        const int at = static_cast<int>(rng() % (n - count));
        move(n - count, count, at);
        if (round % 3 != 0) move(at, count, n - count);
    }
    ASSERT_EQ(rows.Size(), n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(*rows.At(i).TextAt(0), std::to_string(model[i])) << i;
    EXPECT_LE(rows.ChunkCount(), 2 * chunksAtStart + 3);
}

// Single rows inserted, erased and moved, and short and long blocks moved, all over a
// sequence of well over a hundred chunks, keep every row in order, are met in order by a
// range walk, and leave no more chunks than a few beyond what the rows need.
TEST(GridRowSequence, RowOperationsAcrossManyChunksKeepTheOrder)
{
    ui::TGridRowSequence rows;
    const int n = 70000;
    rows.EnsureSize(n);
    std::vector<int> model(n);
    std::iota(model.begin(), model.end(), 0);
    for (int i = 0; i < n; ++i) rows.At(i).TextSlot(0, 1) = std::to_string(i);
    int next = n;
    std::mt19937 rng(17);
    for (int step = 0; step < 6000; ++step) {
        const int size = rows.Size();
        const int kind = static_cast<int>(rng() % 4);
        if (kind == 0) {
            const int at = static_cast<int>(rng() % static_cast<unsigned>(size + 1));
            ui::TGridRowCells row;
            row.TextSlot(0, 1) = std::to_string(next);
            rows.Insert(at, std::move(row));
            model.insert(model.begin() + at, next++);
        } else if (kind == 1) {
            const int at = static_cast<int>(rng() % static_cast<unsigned>(size));
            ui::TGridRowCells row = rows.Erase(at);
            ASSERT_EQ(*row.TextAt(0), std::to_string(model[at])) << step;
            model.erase(model.begin() + at);
        } else {
            // Mostly blocks of up to a chunk, now and then one of several chunks.
            const int count = 1 + static_cast<int>(rng() % (step % 10 == 0 ? 4000 : 600));
            const int from = static_cast<int>(rng() % static_cast<unsigned>(size - count + 1));
            const int to = static_cast<int>(rng() % static_cast<unsigned>(size - count + 1));
            rows.MoveRange(from, count, to);
            std::vector<int> block(model.begin() + from, model.begin() + from + count);
            model.erase(model.begin() + from, model.begin() + from + count);
            model.insert(model.begin() + to, block.begin(), block.end());
        }
    }
    ASSERT_EQ(rows.Size(), static_cast<int>(model.size()));
    for (int i = 0; i < rows.Size(); ++i) ASSERT_EQ(*rows.At(i).TextAt(0), std::to_string(model[i])) << i;
    int walked = 0;
    rows.ForEachIn(0, rows.Size() - 1, [&](int r, const ui::TGridRowCells& row) {
        ASSERT_EQ(r, walked);
        ASSERT_EQ(*row.TextAt(0), std::to_string(model[r]));
        ++walked;
    });
    EXPECT_EQ(walked, rows.Size());
    EXPECT_LE(rows.ChunkCount(), 2 * (model.size() / 512) + 3);
}

// Objects go with their rows when rows are put in a new order, and a cell that holds only an
// object is a filled cell with an empty text.
TEST(GridCellStore, PermutedRowsCarryTheirObjects)
{
    TGridCellStore store;
    rtl::TObject a, b;
    store.SetText(0, 1, "one");
    store.SetObject(3, 1, &a);
    store.SetObject(1, 2, &b);
    store.PermuteRows(0, {2, 0, 1, 3});
    EXPECT_EQ(store.Object(1, 0), &b);
    EXPECT_EQ(store.Text(0, 2), "one");
    EXPECT_EQ(store.Object(3, 2), &a);
    EXPECT_EQ(store.Object(3, 1), nullptr);
    EXPECT_EQ(store.Text(3, 2), "");
    std::vector<int> rows;
    store.ScanColumn(3, 0, 10, [&](int r, const std::string& text, rtl::TObject* object) {
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(object, &a);
        rows.push_back(r);
    });
    EXPECT_EQ(rows, std::vector<int>{2});
    EXPECT_EQ(store.FilledCells(), 3u);
}

// Rows written with the grid's width are allocated once at that width, and short texts need
// no heap block: a full grid of short texts costs under 40 bytes a cell.
TEST(GridCellStore, AFullGridOfShortTextsCostsUnderFortyBytesACell)
{
    TGridCellStore store;
    const int cols = 10, rows = 5000;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) store.SetText(c, r, "R" + std::to_string(r) + "C" + std::to_string(c), cols);
    EXPECT_EQ(store.FilledCells(), static_cast<std::size_t>(rows * cols));
    EXPECT_LT(static_cast<double>(store.MemoryBytes()) / (rows * cols), 40.0);
    EXPECT_EQ(store.Text(9, 4999), "R4999C9");
}

TEST(GridCellStore, DeletedAndInsertedColumnsShiftTheColumnsAfterThem)
{
    TGridCellStore store;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 3; ++r) store.SetText(c, r, std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
    store.DeleteCol(1);
    EXPECT_EQ(store.Text(1, 2), "c2");
    EXPECT_EQ(store.Text(3, 0), "e0");
    EXPECT_EQ(store.Text(4, 0), "");
    store.InsertCol(0);
    EXPECT_EQ(store.Text(0, 0), "");
    EXPECT_EQ(store.Text(1, 0), "a0");
    EXPECT_EQ(store.Text(4, 1), "e1");
    // A column index freed by the delete is reused empty.
    store.SetText(5, 0, "new");
    EXPECT_EQ(store.Text(5, 0), "new");
    EXPECT_EQ(store.Text(5, 1), "");
}

// A block move of sizes ends as the same rows moved one at a time would, offsets included.
TEST(GridAxisSizes, BlockMoveEqualsMovingEachSizeInTurn)
{
    const std::vector<std::array<int, 3>> moves = {{2, 3, 10}, {10, 3, 2}, {0, 1, 19}, {15, 5, 0}, {4, 4, 6}};
    for (const auto& [from, count, to] : moves) {
        TGridAxisSizes block, single;
        for (auto* s : {&block, &single}) {
            s->SetDefault(10);
            s->SetCount(20);
            for (int i = 0; i < 20; ++i) s->SetSize(i, i + 1);
            s->Offset(20);  // sums built before the move must not survive it
        }
        block.MoveBlock(from, count, to);
        if (from < to)
            for (int i = 0; i < count; ++i) single.Move(from, to + count - 1);
        else
            for (int i = 0; i < count; ++i) single.Move(from + i, to + i);
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(block.Size(i), single.Size(i)) << from << "," << count << "," << to << " at " << i;
            ASSERT_EQ(block.Offset(i), single.Offset(i));
        }
    }
}

TEST(GridAxisSizes, OffsetsEqualTheSumsOfTheSizesBeforeThem)
{
    TGridAxisSizes sizes;
    sizes.SetDefault(24);
    sizes.SetCount(2000);
    EXPECT_EQ(sizes.Offset(1000), 24000);
    EXPECT_TRUE(sizes.AllDefault());
    std::vector<int> model(2000, 24);
    std::mt19937 rng(7);
    auto check = [&] {
        long long sum = 0;
        for (int i = 0; i <= 2000; i += 37) {
            long long expect = 0;
            for (int k = 0; k < i; ++k) expect += model[k];
            ASSERT_EQ(sizes.Offset(i), expect) << i;
        }
        (void)sum;
    };
    for (int step = 0; step < 200; ++step) {
        int i = static_cast<int>(rng() % 2000);
        int v = static_cast<int>(rng() % 60);
        sizes.SetSize(i, v);
        model[i] = v;
    }
    check();
    sizes.Move(5, 1500);
    int v = model[5];
    model.erase(model.begin() + 5);
    model.insert(model.begin() + 1500, v);
    check();
    sizes.SetSize(3, 99);
    model[3] = 99;
    check();
    // Growing and shrinking keep the sums right without a rebuild.
    sizes.SetCount(2100);
    model.resize(2100, 24);
    EXPECT_EQ(sizes.Size(2050), 24);
    EXPECT_EQ(sizes.Offset(2100), std::accumulate(model.begin(), model.end(), 0LL));
    sizes.SetSize(2099, 7);
    model[2099] = 7;
    EXPECT_EQ(sizes.Offset(2100), std::accumulate(model.begin(), model.end(), 0LL));
    sizes.SetCount(1500);
    sizes.SetCount(1600);
    model.resize(1500);
    model.resize(1600, 24);
    EXPECT_EQ(sizes.Offset(1600), std::accumulate(model.begin(), model.end(), 0LL));
    EXPECT_EQ(sizes.Offset(1555), std::accumulate(model.begin(), model.begin() + 1555, 0LL));
    EXPECT_THROW(sizes.SetSize(2100, 5), rtl::EListError);
    EXPECT_THROW(sizes.SetSize(-1, 5), rtl::EListError);
}

// Sizes set, moved one by one and in blocks, deleted, and the count grown and cut, over
// hundreds of blocks: every size and every offset is the plain sum, and a count cut to
// nothing leaves every size the default again.
TEST(GridAxisSizes, SizesAndOffsetsFollowEveryOperationAcrossManyBlocks)
{
    TGridAxisSizes sizes;
    sizes.SetDefault(24);
    sizes.SetCount(60000);
    std::vector<int> model(60000, 24);
    auto check = [&](int step) {
        ASSERT_EQ(sizes.Count(), static_cast<int>(model.size())) << step;
        long long sum = 0;
        for (int i = 0; i <= static_cast<int>(model.size()); ++i) {
            ASSERT_EQ(sizes.Offset(i), sum) << "step " << step << " at " << i;
            if (i < static_cast<int>(model.size())) {
                ASSERT_EQ(sizes.Size(i), model[i]) << "step " << step << " at " << i;
                sum += model[i];
            }
        }
        ASSERT_EQ(sizes.Offset(static_cast<int>(model.size()) + 9), sum);
    };
    std::mt19937 rng(23);
    for (int step = 0; step < 8000; ++step) {
        const int n = static_cast<int>(model.size());
        const int kind = static_cast<int>(rng() % 7);
        const int a = static_cast<int>(rng() % static_cast<unsigned>(n));
        const int b = static_cast<int>(rng() % static_cast<unsigned>(n));
        if (kind <= 1) {
            const int v = static_cast<int>(rng() % 60);
            sizes.SetSize(a, v);
            model[a] = v;
        } else if (kind == 2) {
            sizes.Move(a, b);
            const int v = model[a];
            model.erase(model.begin() + a);
            model.insert(model.begin() + b, v);
        } else if (kind == 3) {
            const int count = 1 + static_cast<int>(rng() % (step % 5 == 0 ? 5000 : 300));
            const int from = std::min(a, n - count);
            const int to = std::min(b, n - count);
            sizes.MoveBlock(from, count, to);
            std::vector<int> block(model.begin() + from, model.begin() + from + count);
            model.erase(model.begin() + from, model.begin() + from + count);
            model.insert(model.begin() + to, block.begin(), block.end());
        } else if (kind == 4) {
            sizes.Delete(a);
            model.erase(model.begin() + a);
        } else if (kind == 5) {
            const int grow = static_cast<int>(rng() % 700);
            sizes.SetCount(n + grow);
            model.resize(static_cast<std::size_t>(n + grow), 24);
        } else {
            const int cut = static_cast<int>(rng() % 600);
            sizes.SetCount(n - cut);
            model.resize(static_cast<std::size_t>(n - cut));
        }
        if (step % 2000 == 0) check(step);
    }
    check(-1);
    sizes.SetCount(0);
    EXPECT_TRUE(sizes.AllDefault());
    sizes.SetCount(10);
    EXPECT_EQ(sizes.Offset(10), 240);
}

}  // namespace

// Runs of sizes rewritten at once, within a block and across many, after blocks have been
// cut unevenly by moves: every size and offset is the plain sum; a run of default sizes
// leaves an axis without own sizes as it is, and a run reaching past the count is refused.
TEST(GridAxisSizes, AssignedRunsEqualSettingEachSize)
{
    TGridAxisSizes sizes;
    sizes.SetDefault(0);
    sizes.SetCount(5000);
    sizes.Assign(100, std::vector<int>(300, 0));
    EXPECT_TRUE(sizes.AllDefault());
    std::vector<int> model(5000, 0);
    std::mt19937 rng(3);
    for (int step = 0; step < 60; ++step) {
        const int from = static_cast<int>(rng() % 4000);
        const int count = 1 + static_cast<int>(rng() % (step % 3 == 0 ? 1000 : 40));
        const int to = static_cast<int>(rng() % (5000 - count));
        sizes.MoveBlock(from, count, to);
        std::vector<int> block(model.begin() + from, model.begin() + from + count);
        model.erase(model.begin() + from, model.begin() + from + count);
        model.insert(model.begin() + to, block.begin(), block.end());
        std::vector<int> run(static_cast<std::size_t>(1 + rng() % 900));
        for (int& v : run) v = static_cast<int>(rng() % 3);
        const int at = static_cast<int>(rng() % (5000 - run.size()));
        sizes.Assign(at, run);
        std::copy(run.begin(), run.end(), model.begin() + at);
        long long sum = 0;
        for (int i = 0; i < 5000; ++i) {
            ASSERT_EQ(sizes.Offset(i), sum) << "step " << step << " at " << i;
            ASSERT_EQ(sizes.Size(i), model[static_cast<std::size_t>(i)]) << "step " << step << " at " << i;
            sum += model[static_cast<std::size_t>(i)];
        }
    }
    EXPECT_THROW(sizes.Assign(4999, {1, 2}), rtl::EListError);
    EXPECT_THROW(sizes.Assign(-1, {1}), rtl::EListError);
}
