// Inserting and removing rows in the middle of string grids of up to ten million rows, with and without cell property objects, against plain vectors.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"

namespace {

constexpr int Columns = 5;
constexpr int Rows = 1000000;

std::string CellText(int c, int r) { return std::to_string(r * Columns + c); }

std::unique_ptr<grid::TExtStringGrid> MakeGrid(bool withProperties, int rows = Rows)
{
    auto g = std::make_unique<grid::TExtStringGrid>(nullptr);
    g->SetColCount(Columns);
    g->SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c) g->SetCells(c, r, CellText(c, r));
    if (withProperties)
        for (int r = 0; r < rows; r += 100) g->CellProperties(1, r);
    return g;
}

// The same cells as rows of strings, the plain way to hold a table.
std::vector<std::vector<std::string>> PlainRows(int rows)
{
    std::vector<std::vector<std::string>> table(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c) table[static_cast<std::size_t>(r)].push_back(CellText(c, r));
    return table;
}

// One iteration inserts RCount rows at the middle and removes them again.
void BM_InsertRemoveMiddle(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    auto g = MakeGrid(state.range(1) != 0);
    for (auto _ : state) {
        g->InsertRows(Rows / 2, count);
        g->RemoveRows(Rows / 2, count);
    }
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(BM_InsertRemoveMiddle)->Args({1, 0})->Args({100, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// One row in and out at the middle, property objects on every 100th row, at 10k, 100k, 1M
// and 10M rows; the floor does the same to rows of strings in a vector. Per operation the
// grid should cost the same at every size. The second argument gives every 1000th row its own
// height, so that the row heights are held one per row and move with the rows; the third
// also uses the row books: modified marks shown, a modified and a disabled row near the top
// and a selected row near the bottom, so that every book reaches past the edited rows, and
// two coloured cells (property objects, which learn their rows as rows move) near the top
// and the bottom.
// The grid's figure is taken over many more operations than the floor's, whose every
// operation moves the whole vector: a run of a few grid operations right after the floor
// has evicted the caches would time the machine's memory, not the grid.
void BM_OneRowInsertRemoveFlat(benchmark::State& state)
{
    static std::map<std::tuple<int, bool, bool>, double> perOpAt;
    const int rows = static_cast<int>(state.range(0));
    const bool ownHeights = state.range(1) != 0;
    const bool books = state.range(2) != 0;
    constexpr int Ops = 1000;
    constexpr int FloorOps = 50;
    auto g = MakeGrid(true, rows);
    if (ownHeights)
        for (int r = 0; r < rows; r += 1000) g->SetRowHeights(r, 30);
    if (books) {
        g->ShowModified().SetEnabled(true);
        g->MouseActions().SetDisjunctRowSelect(true);
        g->SetRowModified(10, true);
        g->SetRowEnabled(20, false);
        g->SetRowSelect(rows - 10, true);
        g->SetColors(1, 5, static_cast<gfx::TColor>(0x00FF00));
        g->SetColors(1, rows - 5, static_cast<gfx::TColor>(0x0000FF));
    }
    auto plain = PlainRows(rows);
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            5,
            [&] {
                return benchfloor::Seconds([&] {
                           for (int i = 0; i < Ops; ++i) {
                               g->InsertRows(rows / 2, 1);
                               g->RemoveRows(rows / 2, 1);
                           }
                       }) /
                       (2 * Ops);
            },
            [&] {
                return benchfloor::Seconds([&] {
                           for (int i = 0; i < FloorOps; ++i) {
                               plain.insert(plain.begin() + rows / 2, std::vector<std::string>(Columns));
                               plain.erase(plain.begin() + rows / 2);
                           }
                       }) /
                       (2 * FloorOps);
            });
    }
    if (books && !(g->RowSelect(rows - 10) && g->RowModified(10) && !g->RowEnabled(20)))
        state.SkipWithError("the row books lost their rows");
    perOpAt[{rows, ownHeights, books}] = pair.Work;
    benchfloor::Report(state, pair, "flat: per operation within 2x of the 100k-row figure");
    state.counters["us_per_op"] = pair.Work * 1e6;
    for (const int base : {10000, 100000}) {
        const auto at = perOpAt.find({base, ownHeights, books});
        if (at != perOpAt.end())
            state.counters["growth_vs_" + std::to_string(base / 1000) + "k"] = pair.Work / at->second;
    }
}
BENCHMARK(BM_OneRowInsertRemoveFlat)
    ->ArgsProduct({{10000, 100000, 1000000, 10000000}, {0, 1}, {0}})
    ->ArgsProduct({{10000, 100000, 1000000, 10000000}, {1}, {1}})
    ->ArgNames({"rows", "heights", "books"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Blocks of 100,000 rows at the middle of a million, inserted and removed apart, against the
// same rows moved in a vector of rows. Warm figures: the grid and the vector have been
// through the same operation once untimed, so the heap pages are reused; goal within 2x.
// Cold figures: a grid and a vector just built, whose growth lands on fresh pages; their time
// is mostly the machine's first-touch page faults and is shown, not held to the goal.
constexpr int Block = 100000;
using TPlainRows = std::vector<std::vector<std::string>>;

void FillBlock(grid::TExtStringGrid& g, int from)
{
    for (int r = from; r < from + Block; ++r)
        for (int c = 0; c < Columns; ++c) g.SetCells(c, r, CellText(c, r));
}

void InsertPlainBlock(TPlainRows& plain)
{
    plain.insert(plain.begin() + Rows / 2, static_cast<std::size_t>(Block), std::vector<std::string>());
}

void ErasePlainBlock(TPlainRows& plain) { plain.erase(plain.begin() + Rows / 2, plain.begin() + Rows / 2 + Block); }

void FillPlainBlock(TPlainRows& plain)
{
    for (int r = Rows / 2; r < Rows / 2 + Block; ++r)
        for (int c = 0; c < Columns; ++c) plain[static_cast<std::size_t>(r)].push_back(CellText(c, r));
}

void BM_BlockInsertWarm(benchmark::State& state)
{
    auto g = MakeGrid(true);
    auto plain = PlainRows(Rows);
    g->InsertRows(Rows / 2, Block);
    g->RemoveRows(Rows / 2, Block);
    InsertPlainBlock(plain);
    ErasePlainBlock(plain);
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            5,
            [&] {
                const double s = benchfloor::Seconds([&] { g->InsertRows(Rows / 2, Block); });
                g->RemoveRows(Rows / 2, Block);
                return s;
            },
            [&] {
                const double s = benchfloor::Seconds([&] { InsertPlainBlock(plain); });
                ErasePlainBlock(plain);
                return s;
            });
    }
    benchmark::DoNotOptimize(g->RowCount());
    benchfloor::Report(state, pair, benchfloor::TPages::Warm, "ratio <= 2");
}
BENCHMARK(BM_BlockInsertWarm)->Unit(benchmark::kMillisecond)->Iterations(1);

// The removed rows hold their texts; they are put back untimed after each removal.
void BM_BlockRemoveWarm(benchmark::State& state)
{
    auto g = MakeGrid(true);
    auto plain = PlainRows(Rows);
    auto putBack = [&] {
        g->InsertRows(Rows / 2, Block);
        FillBlock(*g, Rows / 2);
        InsertPlainBlock(plain);
        FillPlainBlock(plain);
    };
    g->RemoveRows(Rows / 2, Block);
    ErasePlainBlock(plain);
    putBack();
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            5, [&] { return benchfloor::Seconds([&] { g->RemoveRows(Rows / 2, Block); }); },
            [&] {
                const double s = benchfloor::Seconds([&] { ErasePlainBlock(plain); });
                putBack();
                return s;
            });
    }
    benchmark::DoNotOptimize(g->RowCount());
    benchfloor::Report(state, pair, benchfloor::TPages::Warm, "ratio <= 2");
}
BENCHMARK(BM_BlockRemoveWarm)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first insertion into a grid and a vector just built (the vector holds no spare room).
void BM_BlockInsertCold(benchmark::State& state)
{
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                auto g = MakeGrid(true);
                const double s = benchfloor::Seconds([&] { g->InsertRows(Rows / 2, Block); });
                benchmark::DoNotOptimize(g->RowCount());
                return s;
            },
            [&] {
                auto plain = PlainRows(Rows);
                plain.shrink_to_fit();
                return benchfloor::Seconds([&] { InsertPlainBlock(plain); });
            });
    }
    benchfloor::Report(state, pair, benchfloor::TPages::Cold, "shown only: mostly page faults");
}
BENCHMARK(BM_BlockInsertCold)->Unit(benchmark::kMillisecond)->Iterations(1);

// Removing every tenth row of the lower half through one row list.
void BM_RemoveRowListEveryTenth(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto g = MakeGrid(false);
        grid::TIntList list(-1, -1);
        for (int r = Rows / 2; r < Rows; r += 10) list.Add(r);
        state.ResumeTiming();
        g->RemoveRowList(list);
        benchmark::DoNotOptimize(g->RowCount());
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveRowListEveryTenth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
