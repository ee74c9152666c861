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

    const benchprocess::TPairedTimes times =
        benchprocess::TimeDriveAgainstFloor(root, runs, "Button41", pack, [](const fs::path&) {});
    fs::remove_all(root);

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("1104 run-control files into a fresh folder, whole processes, %d runs each (load %.2f)\n",
                runs, load[0]);
    PrintRow("tolvek-drive click Button41", times.Drive);
    PrintRow("floor: the same bytes with stdio", times.Floor);
    benchprocess::PrintRatio(times.Ratios, Goal);
    return 0;
}
