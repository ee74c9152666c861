// Loading an INI file of very many sections (filters and column states keep a section per item) and reading a key of each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/rtl/IniFiles.h"

namespace {

std::string ManySectionsFile(int sections)
{
    const auto dir = std::filesystem::temp_directory_path() / "tolvek_bench_ini_sections";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / ("sections" + std::to_string(sections) + ".ini")).string();
    if (std::filesystem::exists(file)) return file;
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < sections; ++i) out << "[Item" << i << "]\r\nCOLUMN=" << i << "\r\n";
    return file;
}

void BM_MemIniFile_ManySections(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    const std::string file = ManySectionsFile(sections);
    for (auto _ : state) {
        rtl::TMemIniFile ini(file);
        long long sum = 0;
        for (int i = 0; i < sections; ++i) sum += ini.ReadInteger("item" + std::to_string(i), "Column", 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * sections);
    state.SetComplexityN(sections);
}

}  // namespace

BENCHMARK(BM_MemIniFile_ManySections)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();
