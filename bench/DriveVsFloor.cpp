// Whole process against whole process: `tolvek-drive --dir DIR click Button41` (the 1104
// run-control files of the 10 km grid, written into a fresh folder) beside the floor program
// writing the same bytes with stdio into a fresh folder, in turn, several times. Prints the
// medians of both, the median of the pairwise ratios and the goal (within 1.3×).
//
//   bench_DriveVsFloor [RUNS]        (RUNS pairs, 15 when not given)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/WholeProcess.h"

namespace {

namespace fs = std::filesystem;
using benchprocess::PrintRow;
using benchprocess::RunTimed;

constexpr double Goal = 1.3;

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const fs::path root = fs::temp_directory_path() / ("tolvek-bench-drive-" + std::to_string(::getpid()));
    fs::create_directories(root / "reference");
    const std::string pack = (root / "ini.pack").string();
    RunTimed({TOLVEK_DRIVE, "--dir", (root / "reference").string(), "click", "Button41"});
    RunTimed({TOLVEK_FLOOR, "--pack", (root / "reference").string(), pack});

    std::vector<double> drive, floor, ratios;
    for (int i = -1; i < runs; ++i) {  // the first pair warms the caches and is not counted
        const fs::path driveDir = root / ("drive-" + std::to_string(i));
        const fs::path floorDir = root / ("floor-" + std::to_string(i));
        fs::create_directories(driveDir);
        fs::create_directories(floorDir);
        // The order alternates, so that neither always runs on caches the other warmed.
        double d = 0, f = 0;
        if (i % 2 == 0) {
            d = RunTimed({TOLVEK_DRIVE, "--dir", driveDir.string(), "click", "Button41"});
            f = RunTimed({TOLVEK_FLOOR, pack, floorDir.string()});
        } else {
            f = RunTimed({TOLVEK_FLOOR, pack, floorDir.string()});
            d = RunTimed({TOLVEK_DRIVE, "--dir", driveDir.string(), "click", "Button41"});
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
    std::printf("1104 run-control files into a fresh folder, whole processes, %d runs each (load %.2f)\n",
                runs, load[0]);
    PrintRow("tolvek-drive click Button41", drive);
    PrintRow("floor: the same bytes with stdio", floor);
    benchprocess::PrintRatio(ratios, Goal);
    return 0;
}
