// Benchmarks of the weather tools on generated cell files, each beside its plain stdio floor on the same data and the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/tools/WeatherTables.h"
#include "app/writers/WeatherConverters.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Both benchmarks generate this many cell files in each folder they fill, and their floors walk
// the same cell numbers 1 to Cells.
constexpr int Cells = 1104;
constexpr int TableYears = 5;

fs::path BenchRoot()
{
    // The process id in the folder name keeps parallel benchmark processes apart; each benchmark
    // deletes the whole tree with remove_all when it ends.
    const fs::path dir = fs::temp_directory_path() / ("tolvek-bench-weather-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The counters are set once after the timing loop, so they hold the last iteration's figures;
// ratio is the tool's seconds divided by the floor's.
void ReportAgainstFloor(benchmark::State& state, double toolSeconds, double floorSeconds)
{
    state.counters["tool_s"] = toolSeconds;
    state.counters["floor_s"] = floorSeconds;
    state.counters["ratio"] = toolSeconds / floorSeconds;
}

void WriteDayLine(FILE* out, int year, int day, int salt)
{
    // Fixed-width columns ending in CR LF, with values derived from day and salt; e.g. year 1961,
    // day 1, salt 3 gives 14.0, -2.0, 6.0, 0.10, 401.00, 103.0 and 28010.
    std::fprintf(out, "%6d%6d%8.1f%8.1f%8.1f%8.2f%9.2f%9.1f%8d\r\n", year, day, 10.0 + (day + salt) % 20,
                 -2.0 + (day * 7 + salt) % 10, 5.0 + day % 9, (day % 13) / 10.0, 400.0 + day % 300,
                 100.0 + (day * 3) % 200, 28000 + day * 10);
}

void WriteHeader(FILE* out, const char* first)
{
    // Four header lines: the given first line, then three fixed ones.
    std::fprintf(out, "%s\r\nheader 2\r\nheader 3\r\nheader 4\r\n", first);
}

// Reads every line of `from` with fgets and writes it to `to` (when given).
void CopyLines(const fs::path& from, FILE* to)
{
    // fgets reads lines longer than the 4096-byte buffer in pieces, and fputs writes each piece
    // back, so long lines are still copied whole.
    FILE* in = std::fopen(from.c_str(), "rb");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, in) != nullptr)
        if (to != nullptr) std::fputs(buffer, to);
    std::fclose(in);
}

// CPU seconds of the process, its writer threads too: steadier than the clock
// on a shared machine.
double CpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Whole seconds plus nanoseconds; e.g. 2 s and 500000000 ns give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 1104 cells of state.range(0) years: FORESEE files from the last day of 1960
// and CARPATCLIM files with every calendar day. Tool and floor in CPU seconds.
void BM_JoinForeseeCarpatclim(benchmark::State& state)
{
    const int years = static_cast<int>(state.range(0));
    const fs::path root = BenchRoot();
    // The input tree sits below root, and options.Root points at root with a trailing slash.
    const fs::path grid = root / "drives" / "e" / "Tolvek WEATHER GRID";
    fs::create_directories(grid / "FORESEE" / "wth");
    fs::create_directories(grid / "CARPATCLIM" / "wth");
    for (int cell = 1; cell <= Cells; ++cell) {
        FILE* foresee = std::fopen((grid / "FORESEE" / "wth" / (std::to_string(cell) + ".wth")).c_str(), "wb");
        WriteHeader(foresee, "ALADIN");
        // Each FORESEE file starts with one day of 1960 (day 365) before the generated years.
        WriteDayLine(foresee, 1960, 365, cell);
        FILE* carpatclim = std::fopen((grid / "CARPATCLIM" / (std::to_string(cell) + ".wth")).c_str(), "wb");
        WriteHeader(carpatclim, "CARPATCLIM");
        for (int year = 1961; year < 1961 + years; ++year) {
            // Gregorian rule: 1964 and 2000 are leap years, 1900 is not.
            const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
            // FORESEE files always get 365 days a year, while CARPATCLIM files get 366 in leap
            // years.
            for (int day = 1; day <= 365; ++day) WriteDayLine(foresee, year, day, cell);
            for (int day = 1; day <= (leap ? 366 : 365); ++day)
                std::fprintf(carpatclim, "%d.%s %d %.1f %.1f 0.0 %.2f 0.0 %.1f\r\n", year,
                             leap && day == 60 ? "02.29" : "01.01", day, 10.0 + day % 20, -2.0 + day % 10,
                             (day % 13) / 10.0, 100.0 + day % 200);
        }
        std::fclose(foresee);
        std::fclose(carpatclim);
    }
    app::TWeatherToolOptions options;
    options.Root = root.string() + "/";
    double tool = 0;
    double floor = 0;
    for (auto _ : state) {
        double start = CpuSeconds();
        app::JoinForeseeCarpatclim(options, {});
        tool = CpuSeconds() - start;
        start = CpuSeconds();
        // The floor reads each CARPATCLIM file, discarding its lines, and copies the FORESEE file
        // into a floor<cell>.wth beside the tool's output folder.
        for (int cell = 1; cell <= Cells; ++cell) {
            FILE* out =
                std::fopen((grid / "CARPATCLIM" / "wth" / ("floor" + std::to_string(cell) + ".wth")).c_str(), "wb");
            CopyLines(grid / "CARPATCLIM" / (std::to_string(cell) + ".wth"), nullptr);
            CopyLines(grid / "FORESEE" / "wth" / (std::to_string(cell) + ".wth"), out);
            std::fclose(out);
        }
        floor = CpuSeconds() - start;
    }
    ReportAgainstFloor(state, tool, floor);
    fs::remove_all(root);
}
// Each argument is a year count; with one iteration the files are generated once per argument, and
// UseRealTime reports wall time while the counters hold CPU seconds.
BENCHMARK(BM_JoinForeseeCarpatclim)
    ->Arg(5)
    ->Arg(10)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// 18 series × 1104 cells of 5 projected years each into one table; the floor
// reads every file and writes its lines into one file.
void BM_JoinedWeatherTable(benchmark::State& state)
{
    const fs::path root = BenchRoot();
    const fs::path db = root / "drives" / "e" / "WEATHER_DB";
    // Series numbers start at 1, so the table is indexed series - 1.
    for (int series = 1; series <= app::WeatherSeriesCount; ++series) {
        fs::create_directories(db / app::WeatherSeries[series - 1].Folder);
        for (int cell = 1; cell <= Cells; ++cell) {
            // The prefix "e:\WEATHER_DB\" is cut off and backslashes become slashes, which gives a
            // path relative to db.
            std::string name = app::WeatherSeriesFile(series, cell).substr(std::string("e:\\WEATHER_DB\\").size());
            for (char& c : name)
                if (c == '\\') c = '/';
            FILE* out = std::fopen((db / name).c_str(), "wb");
            WriteHeader(out, "series");
            for (int year = 2020; year < 2020 + TableYears; ++year)
                for (int day = 1; day <= 365; ++day) WriteDayLine(out, year, day, cell);
            std::fclose(out);
        }
    }
    app::TWeatherToolOptions options;
    options.Root = root.string() + "/";
    double tool = 0;
    double floor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        app::WriteJoinedWeatherTable(options, {});
        // Unlike the join benchmark, both figures here are wall-clock seconds.
        tool = Seconds(start);
        start = Clock::now();
        // The floor writes every line of all the series files into one file in db.
        FILE* out = std::fopen((db / "floor.csv").c_str(), "wb");
        for (int series = 1; series <= app::WeatherSeriesCount; ++series) {
            for (int cell = 1; cell <= Cells; ++cell) {
                std::string name = app::WeatherSeriesFile(series, cell).substr(std::string("e:\\WEATHER_DB\\").size());
                for (char& c : name)
                    if (c == '\\') c = '/';
                CopyLines(db / name, out);
            }
        }
        std::fclose(out);
        floor = Seconds(start);
    }
    ReportAgainstFloor(state, tool, floor);
    fs::remove_all(root);
}
BENCHMARK(BM_JoinedWeatherTable)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
