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

    std::vector<double> drive, floor, ratios;
    for (int i = -1; i < runs; ++i) {  // the first pair warms the caches and is not counted
        const fs::path driveDir = root / ("drive-" + std::to_string(i));
        const fs::path floorDir = root / ("floor-" + std::to_string(i));
        fs::create_directories(driveDir);
        fs::create_directories(floorDir);
        CopyInputs(root / "inputs", driveDir);
        // The order alternates, so that neither always runs on caches the other warmed.
        double d = 0, f = 0;
        if (i % 2 == 0) {
            d = RunTimed({TOLVEK_DRIVE, "--dir", driveDir.string(), "click", "Button36"});
            f = RunTimed({TOLVEK_FLOOR, pack, floorDir.string()});
        } else {
            f = RunTimed({TOLVEK_FLOOR, pack, floorDir.string()});
            d = RunTimed({TOLVEK_DRIVE, "--dir", driveDir.string(), "click", "Button36"});
        }
        fs::remove_all(driveDir);
        fs::remove_all(floorDir);
        if (i < 0) continue;
        drive.push_back(d);
        floor.push_back(f);
        ratios.push_back(d / f);
    }
    fs::remove_all(root);

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("1104 soil files into a fresh folder, whole processes, %d runs each (load %.2f)\n", runs, load[0]);
    PrintRow("tolvek-drive click Button36", drive);
    PrintRow("floor: the same bytes with stdio", floor);
    benchprocess::PrintRatio(ratios, Goal);
    return 0;
}
