// Timing whole processes against each other: a program started with its output thrown away,
// timed from start to end, and the rows of medians the whole-process benchmarks print.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace benchprocess {

// Runs the program with its output thrown away; the wall-clock seconds from start to end.
// A program that cannot start or fails ends the benchmark.
inline double RunTimed(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        std::exit(1);
    }
    return seconds;
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline void PrintRow(const char* what, const std::vector<double>& seconds)
{
    std::printf("%-36s median %7.1f ms  (min %.1f, max %.1f)\n", what, Median(seconds) * 1000,
                *std::min_element(seconds.begin(), seconds.end()) * 1000,
                *std::max_element(seconds.begin(), seconds.end()) * 1000);
}

// The median of the pairwise ratios and whether it is within the goal.
inline void PrintRatio(const std::vector<double>& ratios, double goal)
{
    const double ratio = Median(ratios);
    std::printf("ratio (median of pairs)              %.2fx   goal: within %.1fx: %s\n", ratio, goal,
                ratio <= goal ? "met" : "not met");
}

#ifdef TOLVEK_DRIVE
// The figures of a drive run and its floor timed in turn into fresh folders.
struct TPairedTimes {
    std::vector<double> Drive, Floor, Ratios;
};

// Times `drive --dir DIR click BUTTON` against `floor PACK DIR` in turn, each into a fresh
// folder below root, `runs` times after one uncounted warming pair. `prepare` fills the
// drive's folder with its inputs before the timing starts (nothing for a drive without).
template <typename Prepare>
TPairedTimes TimeDriveAgainstFloor(const std::filesystem::path& root, int runs, const std::string& button,
                                   const std::string& pack, Prepare&& prepare)
{
    TPairedTimes times;
    for (int i = -1; i < runs; ++i) {
        const std::filesystem::path driveDir = root / ("drive-" + std::to_string(i));
        const std::filesystem::path floorDir = root / ("floor-" + std::to_string(i));
        std::filesystem::create_directories(driveDir);
        std::filesystem::create_directories(floorDir);
        prepare(driveDir);
        // The order alternates, so that neither always runs on caches the other warmed.
        double d = 0, f = 0;
        if (i % 2 == 0) {
            d = RunTimed({TOLVEK_DRIVE, "--dir", driveDir.string(), "click", button});
            f = RunTimed({TOLVEK_FLOOR, pack, floorDir.string()});
        } else {
            f = RunTimed({TOLVEK_FLOOR, pack, floorDir.string()});
            d = RunTimed({TOLVEK_DRIVE, "--dir", driveDir.string(), "click", button});
        }
        std::filesystem::remove_all(driveDir);
        std::filesystem::remove_all(floorDir);
        if (i < 0) continue;
        times.Drive.push_back(d);
        times.Floor.push_back(f);
        times.Ratios.push_back(d / f);
    }
    return times;
}

#endif  // TOLVEK_DRIVE

}  // namespace benchprocess
