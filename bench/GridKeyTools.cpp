// Benchmarks of the grid-key tools on generated data: the representative searches and GET ELEVATION beside their plain stdio floor, the spatial data file's peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tools/GridKeyTables.h"
#include "app/tools/RepresentativeSubcells.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Cells = 1104;
constexpr int RowsPerCell = 10000;
constexpr int SpatialRows = 2000000;

fs::path BenchFolder()
{
    const fs::path dir = fs::temp_directory_path() / ("tolvek-bench-gridkeys-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A row of a cell file: the ids, place and elevation, then four soil layers of eleven
// values each, varying by row (54 fields, as the searches read them).
void WriteCellRow(FILE* out, long long id, int cell1km, int cell10km, int r)
{
    std::fprintf(out, "%lld;%d;%d;5;2;%d;1;1;1;1", id, cell1km, cell10km, 90 + r % 400);
    for (int layer = 1; layer <= 4; ++layer)
        std::fprintf(out, ";1.%d;%d.%d;0.4;7.1;%d;%d;%d;4%d.%d;2%d.%d;1%d", r % 9, r % 5, r % 10, 20 + r % 60,
                     30 + r % 20, 10 + r % 25, r % 10, r % 7, r % 10, r % 3, r % 9);
    std::fputs("\r\n", out);
}

// 1104 cell files of 10,000 grid rows each.
void WriteCellFiles(const fs::path& folder)
{
    fs::create_directories(folder);
    for (int cell = 1; cell <= Cells; ++cell) {
        FILE* out = std::fopen((folder / (std::to_string(cell) + ".csv")).c_str(), "wb");
        std::fputs("ID100m;ID1km;ID10km;x;y;elev;a;b;c;d\r\n", out);
        for (int r = 0; r < RowsPerCell; ++r)
            WriteCellRow(out, static_cast<long long>(cell) * RowsPerCell + r, cell * 100 + r % 100, cell, r);
        std::fclose(out);
    }
}

// The floor: every line of every cell file read with fgets.
double ReadCellFilesWithStdio(const fs::path& folder)
{
    const auto start = Clock::now();
    char buffer[4096];
    long long lines = 0;
    for (int cell = 1; cell <= Cells; ++cell) {
        FILE* in = std::fopen((folder / (std::to_string(cell) + ".csv")).c_str(), "rb");
        while (std::fgets(buffer, sizeof buffer, in) != nullptr) ++lines;
        std::fclose(in);
    }
    benchmark::DoNotOptimize(lines);
    return Seconds(start);
}

void BM_RepresentativeSearch10km(benchmark::State& state)
{
    const fs::path folder = BenchFolder();
    WriteCellFiles(folder / "byFILEs");
    app::TGridKeyOptions options;
    options.Folder = folder.string() + "/";
    double tool = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        app::FindRepresentatives10km(options, {});
        tool = Seconds(start);
        floor = ReadCellFilesWithStdio(folder / "byFILEs");
    }
    state.counters["tool_s"] = tool;
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = tool / floor;
    state.counters["goal_ratio"] = 3;
    state.SetItemsProcessed(state.iterations() * Cells * RowsPerCell);
    fs::remove_all(folder);
}
BENCHMARK(BM_RepresentativeSearch10km)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// 9,962 of the 199,255 possible 1 km cell files (every 20th), 100 grid rows
// each: most cell names the 1 km tools look for have no file.
constexpr int Cells1km = 199255;
constexpr int Cell1kmStep = 20;
constexpr int RowsPer1kmCell = 100;

void Write1kmCellFiles(const fs::path& folder)
{
    fs::create_directories(folder);
    for (int cell = 1; cell <= Cells1km; cell += Cell1kmStep) {
        FILE* out = std::fopen((folder / (std::to_string(cell) + ".csv")).c_str(), "wb");
        std::fputs("ID100m;ID1km;ID10km;x;y;elev;a;b;c;d\r\n", out);
        for (int r = 0; r < RowsPer1kmCell; ++r)
            WriteCellRow(out, static_cast<long long>(cell) * RowsPer1kmCell + r, cell, cell / 180 + 1, r);
        std::fclose(out);
    }
}

// CPU seconds of the process (its writer threads too): steadier than the
// clock on a shared machine.
double CpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The floor: the files that exist, named and read with fgets.
void Read1kmCellFilesWithStdio(const fs::path& folder)
{
    char buffer[4096];
    long long lines = 0;
    for (int cell = 1; cell <= Cells1km; cell += Cell1kmStep) {
        FILE* in = std::fopen((folder / (std::to_string(cell) + ".csv")).c_str(), "rb");
        while (std::fgets(buffer, sizeof buffer, in) != nullptr) ++lines;
        std::fclose(in);
    }
    benchmark::DoNotOptimize(lines);
}

// A 1 km tool over the sparse cell files beside the floor: the median of the
// iterations' ratios of CPU seconds.
template <typename Tool>
void Run1kmTool(benchmark::State& state, const Tool& tool)
{
    const fs::path folder = BenchFolder();
    Write1kmCellFiles(folder / "byFILEs_1km");
    app::TGridKeyOptions options;
    options.Folder = folder.string() + "/";
    std::vector<double> ratios;
    for (auto _ : state) {
        double start = CpuSeconds();
        tool(options);
        const double toolSeconds = CpuSeconds() - start;
        start = CpuSeconds();
        Read1kmCellFilesWithStdio(folder / "byFILEs_1km");
        ratios.push_back(toolSeconds / (CpuSeconds() - start));
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["goal_ratio"] = 2;
    fs::remove_all(folder);
}

void BM_GetElevation1km(benchmark::State& state)
{
    Run1kmTool(state, [](const app::TGridKeyOptions& options) { app::GetElevation(options, {}); });
}
BENCHMARK(BM_GetElevation1km)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RepresentativeSearch1km(benchmark::State& state)
{
    Run1kmTool(state, [](const app::TGridKeyOptions& options) { app::FindRepresentatives1km(options, {}); });
}
BENCHMARK(BM_RepresentativeSearch1km)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The four inputs of the spatial data file, 2,000,000 rows each, ids spread
// over the whole id range in a shuffled order.
void WriteSpatialInputs(const fs::path& folder)
{
    FILE* cc = std::fopen((folder / "CarpatClim GRID IDs.csv").c_str(), "wb");
    std::fputs("idx;ccid\r\n", cc);
    for (int r = 1; r <= Cells; ++r) std::fprintf(cc, "%d;%d\r\n", r, 5000 + r);
    std::fclose(cc);
    const auto idOf = [](long long k) { return (k * 7919) % app::SpatialIdTableSize + 1; };
    FILE* coordinates = std::fopen((folder / "koordinatak.txt").c_str(), "wb");
    FILE* elevation = std::fopen((folder / "elevation.txt").c_str(), "wb");
    FILE* nuts = std::fopen((folder / "nuts3.txt").c_str(), "wb");
    std::fputs("a;id;cell;id1km;lat;long\r\n", coordinates);
    std::fputs("a;id;b;c;elev\r\n", elevation);
    std::fputs("a;id;b;c;nuts\r\n", nuts);
    for (long long k = 0; k < SpatialRows; ++k) {
        const long long id = idOf(k);
        std::fprintf(coordinates, "%lld;%lld;%lld;%lld;4%lld.%06lld;1%lld.%06lld\r\n", k, id, k % Cells + 1, id / 55,
                     k % 9, (k * 37) % 1000000, k % 9, (k * 53) % 1000000);
        std::fprintf(elevation, "%lld;%lld;b;c;%lld\r\n", k, idOf(SpatialRows - 1 - k), 80 + k % 900);
        std::fprintf(nuts, "%lld;%lld;b;c;HU%lld\r\n", k, id, 100 + k % 300);
    }
    std::fclose(coordinates);
    std::fclose(elevation);
    std::fclose(nuts);
}

// Runs the tool in a child process so that its peak resident size is its own.
void BM_SpatialDataFileMemory(benchmark::State& state)
{
    const fs::path folder = BenchFolder();
    WriteSpatialInputs(folder);
    double peakMb = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            app::TGridKeyOptions options;
            options.Folder = folder.string() + "/";
            try {
                app::MakeSpatialDataFile(options, {});
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        seconds = Seconds(start);
        peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the spatial data file failed");
    }
    state.counters["tool_s"] = seconds;
    state.counters["peak_MB"] = peakMb;
    state.counters["limit_MB"] = 300;
    if (peakMb >= 300) state.SkipWithError("the spatial data file took 300 MB or more");
    fs::remove_all(folder);
}
BENCHMARK(BM_SpatialDataFileMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
