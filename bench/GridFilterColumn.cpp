// Filtering a column of a million-row, ten-column string grid by "ka*" and removing that filter, in a fresh process (cold) and after a first round (warm); the floor scans the column's texts with the same match; peak memory against the loaded grid.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/FilterLists.h"

namespace {

constexpr int Columns = 10;
constexpr int FilterColumn = 2;

// Short texts (each fits inside its string): numbers, decimals and words of four syllables,
// one word in eight starting with "ka". Texts[c][r] is the text of cell (c, r).
struct TTable {
    std::vector<std::string> Texts[Columns];
};

TTable MakeTable(int rows)
{
    TTable t;
    std::mt19937 rng(2026);
    static const char* const syllables[] = {"ka", "lo", "mi", "ne", "so", "tu", "va", "ze"};
    for (auto& col : t.Texts) col.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            std::string text;
            if (c % 3 == 2) {
                for (int i = 0; i < 4; ++i) text += syllables[rng() % 8];
            } else {
                text = std::to_string(rng() % 100000) + (c % 3 == 1 ? "." + std::to_string(r % 100) : "");
            }
            t.Texts[c].push_back(std::move(text));
        }
    return t;
}

std::unique_ptr<grid::TExtStringGrid> LoadGrid(const TTable& t)
{
    const int rows = static_cast<int>(t.Texts[0].size());
    auto g = std::make_unique<grid::TExtStringGrid>(nullptr);
    g->SetColCount(Columns);
    g->SetRowCount(rows + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c) g->SetGridCell(c, r + 1, t.Texts[c][static_cast<std::size_t>(r)]);
    return g;
}

void SetColumnFilter(grid::TExtStringGrid& g)
{
    g.Filter().Clear();
    grid::TFilterData& item = g.Filter().Add();
    item.SetColumn(FilterColumn);
    item.SetCondition("ka*");
}

// The floor: one scan of the column's texts with the same match (the cell text begins with
// "ka", letters compared case-folded as the filter does), listing the rows that fail.
double ScanColumn(const TTable& t)
{
    return benchfloor::Seconds([&] {
        std::vector<int> failing;
        const auto& texts = t.Texts[FilterColumn];
        for (std::size_t r = 0; r < texts.size(); ++r) {
            const std::string& s = texts[r];
            const bool match = s.size() >= 2 && std::tolower(static_cast<unsigned char>(s[0])) == 'k' &&
                               std::tolower(static_cast<unsigned char>(s[1])) == 'a';
            if (!match) failing.push_back(static_cast<int>(r) + 1);
        }
        benchmark::DoNotOptimize(failing.data());
    });
}

// Resident and peak resident megabytes of this process; writing 5 to clear_refs makes the
// peak the present size, so that a peak measured afterwards is that of the work that follows.
double StatusMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct TFilterFigures {
    double Filter = 0;
    double Unfilter = 0;
    double BaseMb = 0;  // resident before the grid was loaded (the table of texts among it)
    double LoadedMb = 0;
    double PeakMb = 0;
    int Shown = 0;
};

// Loads the grid, filters, measures, removes the filter; `rounds` untimed rounds go first.
// A coloured cell in the first row gives the grid a property object.
TFilterFigures FilterAndRemove(const TTable& t, int rounds, bool coloured = false)
{
    TFilterFigures f;
    f.BaseMb = StatusMb("VmRSS");
    auto g = LoadGrid(t);
    if (coloured) g->SetColors(0, 1, static_cast<gfx::TColor>(0x00FF00));
    SetColumnFilter(*g);
    for (int i = 0; i < rounds; ++i) {
        g->SetFilterActive(true);
        g->SetFilterActive(false);
    }
    f.LoadedMb = StatusMb("VmRSS");
    ResetPeak();
    f.Filter = benchfloor::Seconds([&] { g->SetFilterActive(true); });
    f.PeakMb = StatusMb("VmHWM");
    f.Shown = g->RowCount();
    f.Unfilter = benchfloor::Seconds([&] { g->SetFilterActive(false); });
    return f;
}

void ReportMemory(benchmark::State& state, const TFilterFigures& f)
{
    // The grid's own share: what the process holds beyond what it held before the load.
    const double grid = f.LoadedMb - f.BaseMb;
    state.counters["grid_MB"] = grid;
    state.counters["peak_grid_MB"] = f.PeakMb - f.BaseMb;
    state.counters["peak_vs_loaded"] = grid > 0 ? (f.PeakMb - f.BaseMb) / grid : 0;
    // The same against the whole process after the load (the bench's own table of texts in it).
    state.counters["rss_after_load_MB"] = f.LoadedMb;
    state.counters["peak_MB"] = f.PeakMb;
    state.counters["rows_shown"] = f.Shown;
}

// The first filter of a fresh process: the grid is loaded and filtered in a child process
// started for it, whose pages are all new; the figures come back through a pipe.
TFilterFigures InFreshProcess(const TTable& t)
{
    int pipeEnds[2];
    TFilterFigures f;
    if (::pipe(pipeEnds) != 0) return f;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const TFilterFigures figures = FilterAndRemove(t, 0);
        const bool written = ::write(pipeEnds[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    if (::read(pipeEnds[0], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) f = TFilterFigures{};
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return f;
}

// Three rounds of `round` interleaved with the plain scan; the medians of the filter and of
// its removal, each against the scan's median. `figures` keeps the last round's figures.
template <class TRound>
void MeasureRounds(benchmark::State& state, const TTable& table, TRound round, TFilterFigures& figures,
                   benchfloor::TPair& filter, benchfloor::TPair& unfilter)
{
    for (auto _ : state) {
        std::vector<double> w, u, floor;
        for (int i = 0; i < 3; ++i) {
            figures = round();
            w.push_back(figures.Filter);
            u.push_back(figures.Unfilter);
            floor.push_back(ScanColumn(table));
        }
        filter = {benchfloor::Median(w), benchfloor::Median(floor)};
        unfilter = {benchfloor::Median(u), filter.Floor};
    }
}

void BM_FilterColumnCold(benchmark::State& state)
{
    const TTable table = MakeTable(static_cast<int>(state.range(0)));
    TFilterFigures figures;
    benchfloor::TPair filter, unfilter;
    MeasureRounds(
        state, table, [&] { return InFreshProcess(table); }, figures, filter, unfilter);
    benchfloor::Report(state, filter, benchfloor::TPages::Cold, "filter ratio <= 3, peak_vs_loaded <= 1.2");
    state.counters["unfilter_s"] = unfilter.Work;
    state.counters["unfilter_ratio"] = unfilter.Ratio();
    ReportMemory(state, figures);
    if (figures.Filter <= 0) state.SkipWithError("the child process failed");
}

void BM_FilterColumnWarm(benchmark::State& state)
{
    const TTable table = MakeTable(static_cast<int>(state.range(0)));
    TFilterFigures figures;
    benchfloor::TPair filter, unfilter;
    MeasureRounds(
        state, table, [&] { return FilterAndRemove(table, 1); }, figures, filter, unfilter);
    benchfloor::Report(state, filter, benchfloor::TPages::Warm, "filter ratio <= 3, peak_vs_loaded <= 1.2");
    state.counters["unfilter_s"] = unfilter.Work;
    state.counters["unfilter_ratio"] = unfilter.Ratio();
    // Pages freed by the earlier rounds are reused here: memory is the cold figure's.
    state.counters["rows_shown"] = figures.Shown;
}

// The same in a grid with one coloured cell: a property object in the grid, which the filter
// must keep with its row and tell its row as rows leave and come back.
void BM_FilterColumnWarmColoured(benchmark::State& state)
{
    const TTable table = MakeTable(static_cast<int>(state.range(0)));
    TFilterFigures figures;
    benchfloor::TPair filter, unfilter;
    MeasureRounds(
        state, table, [&] { return FilterAndRemove(table, 1, true); }, figures, filter, unfilter);
    benchfloor::Report(state, filter, benchfloor::TPages::Warm, "filter ratio <= 3");
    state.counters["unfilter_s"] = unfilter.Work;
    state.counters["unfilter_ratio"] = unfilter.Ratio();
    state.counters["rows_shown"] = figures.Shown;
}

// Removing the filter, timed on its own: the rows come back in their places.
void BM_RemoveColumnFilter(benchmark::State& state)
{
    const TTable table = MakeTable(static_cast<int>(state.range(0)));
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3, [&] { return FilterAndRemove(table, 1).Unfilter; }, [&] { return ScanColumn(table); });
    }
    benchfloor::Report(state, pair, benchfloor::TPages::Warm, "ratio <= 3");
}

}  // namespace

// The cold figure runs first, while this process is still small.
BENCHMARK(BM_FilterColumnCold)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FilterColumnWarm)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FilterColumnWarmColoured)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RemoveColumnFilter)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
