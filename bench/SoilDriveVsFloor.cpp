// Whole process against whole process, the soil twin of bench_DriveVsFloor:
// `tolvek-drive --dir DIR click Button36` (the 1104 soil files of the 10 km grid, written
// into a folder that holds only the input tables) beside the floor program writing the same
// bytes with stdio into a fresh folder, in turn, several times. The input tables are copied
// into each run's folder before the timing. Prints the medians of both, the median of the
// pairwise ratios and the goal (within 1.3×).
//
//   bench_SoilDriveVsFloor [RUNS]        (RUNS pairs, 15 when not given)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/SoilInputTables.h"
#include "bench/support/WholeProcess.h"

namespace {

namespace fs = std::filesystem;
using benchprocess::PrintRow;
using benchprocess::RunTimed;

constexpr double Goal = 1.3;

// The input tables, written once, are copied into a run's folder.
void CopyInputs(const fs::path& inputs, const fs::path& dir)
{
    for (const auto& entry : fs::directory_iterator(inputs)) fs::copy_file(entry.path(), dir / entry.path().filename());
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const fs::path root = fs::temp_directory_path() / ("tolvek-bench-soil-" + std::to_string(::getpid()));
    fs::create_directories(root / "inputs");
    fs::create_directories(root / "reference");
    benchsoil::WriteInputTables(root / "inputs");
    // The reference folder keeps only what the drive wrote: the pack holds its output alone.
    CopyInputs(root / "inputs", root / "reference");
    RunTimed({TOLVEK_DRIVE, "--dir", (root / "reference").string(), "click", "Button36"});
    for (const auto& entry : fs::directory_iterator(root / "inputs")) fs::remove(root / "reference" / entry.path().filename());
    const std::string pack = (root / "soi.pack").string();
    RunTimed({TOLVEK_FLOOR, "--pack", (root / "reference").string(), pack});

    const benchprocess::TPairedTimes times =
        benchprocess::TimeDriveAgainstFloor(root, runs, "Button36", pack, [&](const fs::path& dir) { CopyInputs(root / "inputs", dir); });
    fs::remove_all(root);

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("1104 soil files into a fresh folder, whole processes, %d runs each (load %.2f)\n", runs, load[0]);
    PrintRow("tolvek-drive click Button36", times.Drive);
    PrintRow("floor: the same bytes with stdio", times.Floor);
    benchprocess::PrintRatio(times.Ratios, Goal);
    return 0;
}
