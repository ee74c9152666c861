// Loading a 100,000 × 10 .xlsx workbook into the grid, against openpyxl's read-only load of the same file as the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/FilledGrid.h"
#include "bench/support/Floor.h"

namespace {

// The floor: openpyxl (the system's python3) reading every value of the same file in
// read-only mode, timed inside the interpreter so that its start-up is not counted. Returns
// seconds, or 0 when python3 or openpyxl is not installed.
double OpenpyxlSeconds(const std::string& file)
{
    const std::string cmd =
        "/usr/bin/python3 -c \"import time, openpyxl\n"
        "t = time.perf_counter()\n"
        "wb = openpyxl.load_workbook('" + file + "', read_only=True)\n"
        "n = sum(1 for row in wb.active.iter_rows(values_only=True) for v in row if v is not None)\n"
        "print(time.perf_counter() - t, n)\" 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    double seconds = 0;
    long long values = 0;
    if (fscanf(p, "%lf %lld", &seconds, &values) != 2) seconds = 0;
    pclose(p);
    return seconds;
}

// Runs interleaved after one untimed load, into the same grid: warm figures.
void BM_LoadXlsx(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string dir = std::filesystem::temp_directory_path() / "tolvek-bench-xlsx";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/cells.xlsx";
    benchgrid::FilledGrid(rows)->SaveToXLS(file);
    grid::TExtStringGrid grid(nullptr);
    grid.LoadFromXLS(file);
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3, [&] { return benchfloor::Seconds([&] { grid.LoadFromXLS(file); }); },
            [&] { return OpenpyxlSeconds(file); });
        state.SetIterationTime(pair.Work);
    }
    std::filesystem::remove_all(dir);
    state.counters["rows"] = grid.RowCount();
    benchfloor::Report(state, pair, benchfloor::TPages::Warm,
                       pair.Floor > 0 ? "at or below 1.0x openpyxl's read-only load"
                                      : "at or below 1.0x openpyxl's read-only load (openpyxl is not installed: no floor)");
}
BENCHMARK(BM_LoadXlsx)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
