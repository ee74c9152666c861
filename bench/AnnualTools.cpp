// Benchmarks of the map drawing, "4M soil selected" and "select 1ha cells", each beside its plain C++ floor on the same data and the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/shell/MapDrawing.h"
#include "app/tools/YieldStatistics.h"
#include "app/writers/CropModelSoil.h"
#include "platform/gfx/Bitmap.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BenchRoot(const char* name)
{
    // The process id in the folder name keeps simultaneous runs apart. create_directories also
    // makes any missing parent folders.
    const fs::path dir = fs::temp_directory_path() / (std::string("tolvek-bench-") + name + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The counters show the last iteration's times, because tool and floor are overwritten on each
// pass. A tool time of 30 ms against a floor of 10 ms gives a ratio of 3.
void ReportAgainstFloor(benchmark::State& state, double toolSeconds, double floorSeconds)
{
    state.counters["tool_s"] = toolSeconds;
    state.counters["floor_s"] = floorSeconds;
    state.counters["ratio"] = toolSeconds / floorSeconds;
}

// Reads every line of `from` with fgets.
void ReadLines(const fs::path& from)
{
    // The file is opened in binary mode so CRLF line ends are read unchanged. A line longer than
    // 4095 characters is taken in several fgets calls.
    FILE* in = std::fopen(from.c_str(), "rb");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, in) != nullptr) benchmark::DoNotOptimize(buffer[0]);
    std::fclose(in);
}

// DRAW of the 1104 cells on the 1000 × 650 picture (goal: under 20 ms); the
// floor fills the same rectangles into a plain pixel array.
void BM_MapDraw(benchmark::State& state)
{
    app::TCellPositions positions{};
    app::TCellClasses classes{};
    for (int cell = 1; cell <= app::MapCellCount; ++cell) {
        // The cells lie 60 to a row, 16 px apart across and 22 px apart down, starting at x 20.
        // Cell 61 sits at (20, 22); cell 1104 at (20 + 23·16, 18·22) = (388, 396).
        positions[static_cast<std::size_t>(cell)] = {20 + ((cell - 1) % 60) * 16, ((cell - 1) / 60) * 22};
        // Classes run 1 to 10 in turn: cell 9 gets 10, and cell 10 gets 1.
        classes[static_cast<std::size_t>(cell)] = 1 + cell % 10;
    }
    // The same picture and pixel array are reused in every iteration, so allocation is not timed.
    gfx::TBitmap picture(app::MapWidth, app::MapHeight);
    std::vector<std::uint32_t> plain(static_cast<std::size_t>(app::MapWidth) * app::MapHeight);
    double tool = 0, floor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        app::DrawCellMap(picture, positions, classes);
        tool = Seconds(start);
        start = Clock::now();
        std::fill(plain.begin(), plain.end(), 0xF0F0F0u);
        for (int cell = 1; cell <= app::MapCellCount; ++cell) {
            const app::TMapPoint p = positions[static_cast<std::size_t>(cell)];
            for (int y = p.Y; y < p.Y + app::MapCellHeight; ++y)
                for (int x = p.X; x < p.X + app::MapCellWidth; ++x) {
                    // A cell's border pixels are gray; its inside holds the class number itself
                    // rather than a looked-up color.
                    const bool edge = x == p.X || y == p.Y || x == p.X + app::MapCellWidth - 1 || y == p.Y + app::MapCellHeight - 1;
                    plain[static_cast<std::size_t>(y) * app::MapWidth + static_cast<std::size_t>(x)] =
                        edge ? 0x808080u : static_cast<std::uint32_t>(classes[static_cast<std::size_t>(cell)]);
                }
        }
        benchmark::DoNotOptimize(plain.data());
        floor = Seconds(start);
    }
    ReportAgainstFloor(state, tool, floor);
    // goal_s is reported beside tool_s so the 20 ms aim can be read from the same output.
    state.counters["goal_s"] = 0.020;
}
BENCHMARK(BM_MapDraw)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// "4M soil selected" over 2,000,000 soil and grid rows with 100,000 selected;
// the floor reads both tables and the selection once and writes the same
// bytes (the files the tool wrote, copied) with plain stdio.
void BM_CropSoilSelected(benchmark::State& state)
{
    const fs::path root = BenchRoot("soilselected");
    constexpr int Rows = 2000000;
    // With Every 20, ids 20, 40, …, 2,000,000 are selected: 100,000 of them.
    constexpr int Every = Rows / 100000;
    {
        FILE* soil = std::fopen((root / "soil.csv").c_str(), "wb");
        FILE* grid = std::fopen((root / "grid.csv").c_str(), "wb");
        FILE* selection = std::fopen((root / "selection.csv").c_str(), "wb");
        // Each table gets one header line, and every line ends in CRLF.
        std::fputs("header\r\n", soil);
        std::fputs("header\r\n", grid);
        std::fputs("ID;amount_kgN/ha\r\n", selection);
        for (int id = 1; id <= Rows; ++id) {
            std::fprintf(soil, "%d;150;1.45;2.1;0.5;7.2;40;40;20;45.1;30.2;12.3;1.5;1.8;0.4;7.3;38;42;20;44;31;13;1.55;1.2;0.3;7.4;"
                               "35;45;20;43;32;14;1.6;0.8;0.2;7.5;30;50;20;42;33;15\r\n", id);
            std::fprintf(grid, "%d;1;2;47.%04d;19.%04d;%d\r\n", id, id % 10000, id % 9999, 100 + id % 300);
            // Each selected id gets one row, all with the same amount.
            if (id % Every == 0) std::fprintf(selection, "%d;12.3\r\n", id);
        }
        std::fclose(soil);
        std::fclose(grid);
        std::fclose(selection);
    }
    app::TCropSoilSelectedOptions options;
    options.Selection = (root / "selection.csv").string();
    options.Writer.SoilTable = (root / "soil.csv").string();
    options.Writer.GridTable1 = (root / "grid.csv").string();
    options.Writer.OutputFolder = (root / "out").string();
    double tool = 0, floor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The tool writes one .soi file per selected id into "out"; the floor below reads those
        // files back.
        app::MakeCropSoilFilesSelected100m(options);
        tool = Seconds(start);
        start = Clock::now();
        ReadLines(root / "selection.csv");
        ReadLines(root / "soil.csv");
        ReadLines(root / "grid.csv");
        fs::create_directories(root / "floor");
        std::vector<char> bytes(4096);
        // For each selected id, the floor opens the tool's file, reads a single buffer of up to
        // 4096 bytes and writes those bytes to "floor".
        for (int id = Every; id <= Rows; id += Every) {
            const std::string name = std::to_string(id) + ".soi";
            FILE* in = std::fopen((root / "out" / name).c_str(), "rb");
            const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), in);
            std::fclose(in);
            FILE* out = std::fopen((root / "floor" / name).c_str(), "wb");
            std::fwrite(bytes.data(), 1, n, out);
            std::fclose(out);
        }
        floor = Seconds(start);
    }
    ReportAgainstFloor(state, tool, floor);
    // The input tables and both output folders are removed only after all iterations have run.
    fs::remove_all(root);
}
BENCHMARK(BM_CropSoilSelected)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// "select 1ha cells" over 5,000,000 rows of six crops and two years; the
// floor reads the input once and writes the six tables' bytes with stdio.
void BM_FertiliserTables(benchmark::State& state)
{
    const fs::path root = BenchRoot("fertiliser");
    // The input is placed below `root` in drives/e/TolvekCloud/…/STATISTICS, and the tables are
    // read back from drives/e/4M100m, both under the root handed to the tool.
    const fs::path statistics = root / "drives" / "e" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
    fs::create_directories(statistics);
    fs::create_directories(root / "drives" / "e" / "4M100m");
    static const char* const crops[] = {"kukorica", "buza", "arpa", "napraforgo", "repce", "ret es legelo"};
    constexpr int Rows = 5000000;
    {
        FILE* in = std::fopen((statistics / "100m-es_racshoz_mutragya.txt").c_str(), "wb");
        std::fputs("YEAR;ID;CROP;N\r\n", in);
        // For k = 1234: 1234 % 7 = 2 gives 2016, crop index 1234 % 6 = 4 gives "repce", and N is
        // "134.234". The id is 2469 when Max100mId exceeds 2468.
        for (int k = 0; k < Rows; ++k)
            std::fprintf(in, "%d;%d;%s;%d.%03d\r\n", k % 7 == 0 ? 2015 : 2016, 1 + (k * 2) % app::Max100mId, crops[k % 6],
                         100 + k % 50, k % 1000);
        std::fclose(in);
    }
    app::TWeatherToolOptions places;
    places.Root = root.string() + "/";
    double tool = 0, floor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The floor then copies each crop's 2016 table from 4M100m in 64 KiB chunks.
        app::WriteFertiliserTables(places, {});
        tool = Seconds(start);
        start = Clock::now();
        ReadLines(statistics / "100m-es_racshoz_mutragya.txt");
        for (const char* crop : crops) {
            const fs::path written = root / "drives" / "e" / "4M100m" / (std::string(crop) + "_fertilization_2016.csv");
            FILE* in = std::fopen(written.c_str(), "rb");
            FILE* out = std::fopen((root / (std::string(crop) + ".floor")).c_str(), "wb");
            char buffer[1 << 16];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) std::fwrite(buffer, 1, n, out);
            std::fclose(in);
            std::fclose(out);
        }
        floor = Seconds(start);
    }
    ReportAgainstFloor(state, tool, floor);
    fs::remove_all(root);
}
BENCHMARK(BM_FertiliserTables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

