// Finding every cell that holds a text in a million-row grid of ten short texts a row (FindAll, without case); the floor upper-cases and searches the same texts in plain C++.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"

namespace {

constexpr int DataCols = 10;

// Columns[c][r - 1] is the text of cell (c + 1, r): words of three syllables and a number,
// the same for every run. About three texts in a hundred hold the searched syllable pair.
struct TTable {
    std::vector<std::string> Columns[DataCols];
};

TTable MakeTable(int rows)
{
    TTable t;
    std::mt19937 rng(4711);
    static const char* const syllables[] = {"ka", "lo", "mi", "ne", "so", "tu", "va", "ze"};
    for (auto& column : t.Columns) {
        column.reserve(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            std::string word;
            for (int i = 0; i < 3; ++i) word += syllables[rng() % 8];
            column.push_back(word + std::to_string(rng() % 100));
        }
    }
    return t;
}

// One fixed row and column around the table, as a grid shows it.
std::unique_ptr<grid::TExtStringGrid> MakeGrid(const TTable& t)
{
    const int rows = static_cast<int>(t.Columns[0].size());
    auto g = std::make_unique<grid::TExtStringGrid>(nullptr);
    g->SetColCount(DataCols + 1);
    g->SetRowCount(rows + 1);
    for (int c = 0; c < DataCols; ++c)
        for (int r = 1; r <= rows; ++r) g->SetGridCell(c + 1, r, t.Columns[c][static_cast<std::size_t>(r - 1)]);
    return g;
}

// ASCII upper case: the grid's upper-casing of these texts.
std::string& UpperInto(std::string& out, const std::string& text)
{
    out.assign(text);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    return out;
}

// The floor: down the columns, every text upper-cased and searched, the hits counted.
int PlainFindAll(const TTable& t, const std::string& text)
{
    std::string needle;
    UpperInto(needle, text);
    std::string upper;
    int count = 0;
    for (const auto& column : t.Columns)
        for (const auto& cell : column) count += UpperInto(upper, cell).find(needle) != std::string::npos;
    return count;
}

void BM_FindAll(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const TTable table = MakeTable(rows);
    const std::string text = "zeka";
    auto g = MakeGrid(table);
    const int expected = PlainFindAll(table, text);
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                int count = 0;
                const double s = benchfloor::Seconds([&] { g->FindAll(text, 0, count); });
                if (count != expected) state.SkipWithError("FindAll counted other hits than the floor");
                return s;
            },
            [&] {
                int count = 0;
                const double s = benchfloor::Seconds([&] { count = PlainFindAll(table, text); });
                benchmark::DoNotOptimize(count);
                return s;
            });
    }
    state.counters["hits"] = expected;
    benchfloor::Report(state, pair, benchfloor::TPages::Warm, "ratio <= 3 at 1,000,000 rows");
}

}  // namespace

BENCHMARK(BM_FindAll)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
