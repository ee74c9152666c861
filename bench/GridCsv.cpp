// Loading and saving CSV files of 100,000 and 1,000,000 rows of ten columns with the string grid, against reading
// and writing the same bytes in plain C++. bench/csv_vs_pandas.py sets the load beside pandas' read_csv.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/FilledGrid.h"
#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"

namespace {

using benchgrid::CellText;
using benchgrid::Columns;
using benchgrid::FilledGrid;

std::filesystem::path BenchFolder()
{
    const auto dir = std::filesystem::temp_directory_path() / "tolvek_bench_csv";
    std::filesystem::create_directories(dir);
    return dir;
}

// A CSV file of rows × ten columns, written once per size.
std::string CsvFile(int rows)
{
    const auto path = BenchFolder() / ("rows" + std::to_string(rows) + ".csv");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < Columns; ++c) {
                if (c > 0) line += ',';
                line += CellText(c, r);
            }
            line += "\r\n";
            out << line;
        }
    }
    return path.string();
}

// The bytes of a file.
std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The floor of a save: the same cells, held as plain strings, written with stdio.
double PlainSave(const std::vector<std::string>& cells, const std::string& file)
{
    return benchfloor::Seconds([&] {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::fwrite(cells[i].data(), 1, cells[i].size(), f);
            if ((i + 1) % Columns == 0) std::fwrite("\r\n", 1, 2, f);
            else std::fputc(',', f);
        }
        std::fclose(f);
    });
}

// The floor of a load: the file read whole with one read, split into lines and, quote-aware,
// into fields, one string per cell, into the given vector (reserved for every cell once).
double PlainLoad(const std::string& file, std::vector<std::string>& cells)
{
    cells.clear();
    const double seconds = benchfloor::Seconds([&] {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        std::fseek(f, 0, SEEK_END);
        std::string text(static_cast<std::size_t>(std::ftell(f)), '\0');
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(text.data(), 1, text.size(), f) != text.size()) text.clear();
        std::fclose(f);
        const char* p = text.data();
        const char* end = p + text.size();
        while (p < end) {
            // One field: quoted up to its closing quote (doubled quotes inside), or up to
            // the next separator or line end.
            std::string field;
            if (*p == '"') {
                for (++p; p < end; ++p) {
                    if (*p != '"') field += *p;
                    else if (p + 1 < end && p[1] == '"') field += *p++;
                    else {
                        ++p;
                        break;
                    }
                }
            } else {
                const char* start = p;
                while (p < end && *p != ',' && *p != '\r' && *p != '\n') ++p;
                field.assign(start, p);
            }
            cells.push_back(std::move(field));
            if (p < end && *p == ',') ++p;
            else
                while (p < end && (*p == '\r' || *p == '\n')) ++p;
        }
    });
    benchmark::DoNotOptimize(cells.data());
    return seconds;
}

// Warm: the same grid and the same reserved vector load the file again and again, so both
// write into memory an untimed first load already touched (the goal holds for this figure).
// Cold: a new grid and a new vector each time, whose memory comes fresh from the system; the
// figure is mostly the machine's first-touch page faults and is shown, not held to the goal.
void BM_LoadFromCSV(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool warm = state.range(1) != 0;
    const std::string file = CsvFile(rows);
    auto kept = std::make_unique<grid::TExtStringGrid>(nullptr);
    kept->SetDelimiter(",");
    std::vector<std::string> keptCells;
    keptCells.reserve(static_cast<std::size_t>(rows) * Columns);
    if (warm) {
        kept->LoadFromCSV(file);
        PlainLoad(file, keptCells);
    }
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                if (warm) return benchfloor::Seconds([&] { kept->LoadFromCSV(file); });
                auto g = std::make_unique<grid::TExtStringGrid>(nullptr);
                g->SetDelimiter(",");
                const double s = benchfloor::Seconds([&] { g->LoadFromCSV(file); });
                benchmark::DoNotOptimize(g->RowCount());
                return s;
            },
            [&] {
                if (warm) return PlainLoad(file, keptCells);
                std::vector<std::string> cells;
                cells.reserve(static_cast<std::size_t>(rows) * Columns);
                return PlainLoad(file, cells);
            });
    }
    if (warm) state.counters["rows_read"] = kept->RowCount();
    if (warm) benchfloor::Report(state, pair, benchfloor::TPages::Warm, "ratio <= 1.5 at 1,000,000 rows");
    else benchfloor::Report(state, pair, benchfloor::TPages::Cold, "shown only: mostly page faults");
}

void BM_SaveToCSV(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    auto g = FilledGrid(rows);
    g->SetDelimiter(",");
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(rows) * Columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c) cells.push_back(CellText(c, r));
    const std::string file = (BenchFolder() / "saved.csv").string();
    const std::string floorFile = (BenchFolder() / "saved_floor.csv").string();
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3, [&] { return benchfloor::Seconds([&] { g->SaveToCSV(file); }); },
            [&] { return PlainSave(cells, floorFile); });
    }
    // The grid's file must be the floor's byte for byte: the same cells, delimiters and line ends.
    state.counters["same_file"] = ReadBytes(file) == ReadBytes(floorFile);
    benchfloor::Report(state, pair, benchfloor::TPages::Warm, "ratio <= 1.5 at 1,000,000 rows");
}

}  // namespace

BENCHMARK(BM_LoadFromCSV)
    ->ArgNames({"rows", "warm"})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SaveToCSV)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
