// Benchmark of the whole "MAKE 10km GRID SOIs" action: reading the parameter-set file and writing 1104 soil files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/shared/GlobalTables.h"
#include "app/writers/SoilParamBlocks.h"
#include "app/writers/SoilPropWriter10km.h"
#include "bench/support/SoilInputTables.h"

namespace {

namespace fs = std::filesystem;

// The input tables go into a folder of this process's own, made the working folder while the
// action runs and given back after it.
void BM_MakeSoilPropFiles10km(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("tolvek-bench-soi-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    benchsoil::WriteInputTables(dir);
    app::FillGlobalTables();

    app::TSoilPropOptions options;
    options.HydraulicSet = "A";
    options.ChemicalSet = "A";
    // Argument 0 runs without the chemical selector and 1 with it.
    options.UseChemicalSelector = state.range(0) != 0;
    std::string last;
    for (auto _ : state) {
        // Only the last text the action reports is kept, and it becomes the label.
        app::MakeSoilPropFiles10km(options, [&](const std::string& text) { last = text; });
    }
    state.SetItemsProcessed(state.iterations() * app::SoilPropCellCount10km);
    state.SetLabel(last);

    fs::current_path(previous);
    fs::remove_all(dir);
}
BENCHMARK(BM_MakeSoilPropFiles10km)->Arg(0)->Arg(1)->ArgName("selector")->Unit(benchmark::kMillisecond);

}  // namespace
