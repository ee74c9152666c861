// Finding every cell that holds a text in a grid of ten short texts a row (FindAll, without case, and with each match and scan option); the floor matches the same texts the same way in plain C++.
#include <benchmark/benchmark.h>

#include <iterator>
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

namespace {

using G = grid::TExtStringGrid;

constexpr G::TFindParams P(G::TFindParameters p) { return G::FindParam(p); }

// The options FindAll is timed with, each beside a floor that matches the same way: with
// the case as written or upper-cased, anywhere, at the start or whole, over the normal cells
// or with the fixed ones, down the columns or along the rows, forward or backward; each
// option alone and with the others.
struct TOption {
    const char* Name;
    G::TFindParams Params;
    const char* Text;
};

const TOption Options[] = {
    {"any case", 0, "zeka"},
    {"match case", P(G::fnMatchCase), "zeka"},
    {"match case, fixed cells", P(G::fnMatchCase) | P(G::fnIncludeFixed), "zeka"},
    {"fixed cells", P(G::fnIncludeFixed), "zeka"},
    {"match start", P(G::fnMatchStart), "zeka"},
    {"match case and start", P(G::fnMatchCase) | P(G::fnMatchStart), "zeka"},
    {"match full", P(G::fnMatchFull), "zekaso7"},
    {"match case and full", P(G::fnMatchCase) | P(G::fnMatchFull), "zekaso7"},
    {"match start, fixed cells", P(G::fnMatchStart) | P(G::fnIncludeFixed), "zeka"},
    {"match full, fixed cells", P(G::fnMatchFull) | P(G::fnIncludeFixed), "zekaso7"},
    {"match case and start, fixed cells", P(G::fnMatchCase) | P(G::fnMatchStart) | P(G::fnIncludeFixed), "zeka"},
    {"match case and full, fixed cells", P(G::fnMatchCase) | P(G::fnMatchFull) | P(G::fnIncludeFixed), "zekaso7"},
    {"along the rows", P(G::fnDirectionLeftRight), "zeka"},
    {"match case along the rows", P(G::fnMatchCase) | P(G::fnDirectionLeftRight), "zeka"},
    {"backward", P(G::fnBackward), "zeka"},
    {"match case backward", P(G::fnMatchCase) | P(G::fnBackward), "zeka"},
    {"match case, fixed cells, along the rows, backward",
     P(G::fnMatchCase) | P(G::fnIncludeFixed) | P(G::fnDirectionLeftRight) | P(G::fnBackward), "zeka"},
};

// The floor of one option: every cell of the range read once, in the option's order, and
// matched as the option says.
int PlainMatchAll(const TTable& t, G& g, const TOption& option)
{
    const bool matchCase = (option.Params & P(G::fnMatchCase)) != 0;
    const bool start = (option.Params & P(G::fnMatchStart)) != 0;
    const bool full = (option.Params & P(G::fnMatchFull)) != 0;
    const bool fixed = (option.Params & P(G::fnIncludeFixed)) != 0;
    const bool alongRows = (option.Params & P(G::fnDirectionLeftRight)) != 0;
    const bool backward = (option.Params & P(G::fnBackward)) != 0;
    std::string needle(option.Text);
    if (!matchCase) UpperInto(needle, option.Text);
    std::string upper;
    auto matches = [&](const std::string& cell) {
        const std::string& text = matchCase ? cell : UpperInto(upper, cell);
        if (full) return text == needle;
        if (start) return text.compare(0, needle.size(), needle) == 0;
        return text.find(needle) != std::string::npos;
    };
    // The fixed row and column are the grid's own: their texts are read from it once, before.
    static thread_local std::vector<std::string> fixedRow, fixedCol;
    const int rows = static_cast<int>(t.Columns[0].size());
    if (fixed && fixedRow.empty()) {
        for (int c = 0; c <= DataCols; ++c) fixedRow.push_back(g.Cells(c, 0));
        for (int r = 1; r <= rows; ++r) fixedCol.push_back(g.Cells(0, r));
    }
    auto cell = [&](int c, int r) -> const std::string& {
        if (r == 0) return fixedRow[static_cast<std::size_t>(c)];
        if (c == 0) return fixedCol[static_cast<std::size_t>(r - 1)];
        return t.Columns[c - 1][static_cast<std::size_t>(r - 1)];
    };
    const int c0 = fixed ? 0 : 1, r0 = fixed ? 0 : 1;
    int count = 0;
    const int outerCount = alongRows ? rows + 1 - r0 : DataCols + 1 - c0;
    const int innerCount = alongRows ? DataCols + 1 - c0 : rows + 1 - r0;
    for (int i = 0; i < outerCount; ++i) {
        const int outer = (backward ? outerCount - 1 - i : i) + (alongRows ? r0 : c0);
        for (int j = 0; j < innerCount; ++j) {
            const int inner = (backward ? innerCount - 1 - j : j) + (alongRows ? c0 : r0);
            count += matches(alongRows ? cell(inner, outer) : cell(outer, inner));
        }
    }
    return count;
}

void BM_FindAllWithOption(benchmark::State& state)
{
    constexpr int rows = 200000;
    const TOption& option = Options[state.range(0)];
    static const TTable table = MakeTable(rows);
    static const std::unique_ptr<G> g = [] {
        auto made = MakeGrid(table);
        for (int c = 1; c <= DataCols; ++c) made->SetCells(c, 0, "column " + std::to_string(c));
        return made;
    }();
    const int expected = PlainMatchAll(table, *g, option);
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                int count = 0;
                const double s = benchfloor::Seconds([&] { g->FindAll(option.Text, option.Params, count); });
                if (count != expected) state.SkipWithError("FindAll counted other hits than the floor");
                return s;
            },
            [&] {
                int count = 0;
                const double s = benchfloor::Seconds([&] { count = PlainMatchAll(table, *g, option); });
                benchmark::DoNotOptimize(count);
                return s;
            });
    }
    state.counters["hits"] = expected;
    benchfloor::Report(state, pair, benchfloor::TPages::Warm, std::string(option.Name) + ": ratio <= 3");
}

}  // namespace

BENCHMARK(BM_FindAllWithOption)
    ->DenseRange(0, static_cast<int>(std::size(Options)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
