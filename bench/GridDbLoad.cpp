// Loading a SQLite table of 1,000,000 rows × 10 short texts into the grid, and one of 200,000 rows in a fresh process, against the sqlite3 shell writing the table as CSV (a whole process) as the floor.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Floor.h"
#include "bench/support/WholeProcess.h"
#include "grid/core/ExtGrid.h"

namespace {

constexpr int Columns = 10;
const char* const Sqlite3Shell = "/usr/bin/sqlite3";

// The database of `rows` rows, made once per size and kept in the temporary folder.
std::string DatabaseFile(int rows)
{
    const auto dir = std::filesystem::temp_directory_path() / "tolvek-bench-db";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / ("rows" + std::to_string(rows) + ".db")).string();
    if (std::filesystem::exists(file)) return file;
    const std::string building = file + ".part";
    std::filesystem::remove(building);
    sqlite3* db = nullptr;
    sqlite3_open(building.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t(c0, c1, c2, c3, c4, c5, c6, c7, c8, c9); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const std::string text = "w" + std::to_string((r * 7 + c) % 1000);
            sqlite3_bind_text(insert, c + 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::filesystem::rename(building, file);
    return file;
}

// The floor: the shell writing the whole table as CSV to nothing, timed as a whole process
// (started through /bin/sh, which adds about a millisecond).
double ShellCsvSeconds(const std::string& file)
{
    const std::string cmd = std::string(Sqlite3Shell) + " -csv '" + file + "' 'SELECT * FROM t' > /dev/null";
    return benchfloor::Seconds([&] {
        if (std::system(cmd.c_str()) != 0) std::abort();
    });
}

// Runs interleaved after one untimed load, into the same grid: warm figures.
void BM_LoadDbTable(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string file = DatabaseFile(rows);
    const bool haveShell = std::filesystem::exists(Sqlite3Shell);
    grid::TExtStringGrid grid(nullptr);
    grid.LoadFromMDBTable(file, "t");
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3, [&] { return benchfloor::Seconds([&] { grid.LoadFromMDBTable(file, "t"); }); },
            [&] { return haveShell ? ShellCsvSeconds(file) : 0.0; });
        state.SetIterationTime(pair.Work);
    }
    state.counters["rows"] = grid.RowCount();
    benchfloor::Report(state, pair, benchfloor::TPages::Warm,
                       std::string("at or below 1.5x the sqlite3 shell's CSV of the table, as a whole process") +
                           (haveShell ? "" : " (the sqlite3 shell is not installed: no floor)"));
}
BENCHMARK(BM_LoadDbTable)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The same table into a grid made for each load, as a user loads it into a new window: the
// grid's rows are made by the load, on pages the process takes fresh from the system (the
// grid put away after each load gives its pages back). The grid is put away untimed.
void BM_LoadDbTableIntoANewGrid(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string file = DatabaseFile(rows);
    const bool haveShell = std::filesystem::exists(Sqlite3Shell);
    benchfloor::TPair pair;
    int loaded = 0;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                auto grid = std::make_unique<grid::TExtStringGrid>(nullptr);
                const double s = benchfloor::Seconds([&] { grid->LoadFromMDBTable(file, "t"); });
                loaded = grid->RowCount();
                return s;
            },
            [&] { return haveShell ? ShellCsvSeconds(file) : 0.0; });
        state.SetIterationTime(pair.Work);
    }
    state.counters["rows"] = loaded;
    benchfloor::Report(state, pair, benchfloor::TPages::Cold,
                       std::string("at or below 1.5x the sqlite3 shell's CSV of the table, as a whole process") +
                           (haveShell ? "" : " (the sqlite3 shell is not installed: no floor)"));
}
BENCHMARK(BM_LoadDbTableIntoANewGrid)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The table loaded by a process of its own that makes a grid, loads the table into it and
// ends (start-up, the program's loading and its first-touch pages counted), against the
// shell's CSV of the table as a whole process, the two run in turn.
void BM_LoadDbTableInAFreshProcess(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string file = DatabaseFile(rows);
    if (!std::filesystem::exists(Sqlite3Shell)) {
        state.SkipWithError("the sqlite3 shell is not installed: no floor");
        return;
    }
    std::vector<double> load, shell, ratios;
    for (auto _ : state) {
        for (int i = -1; i < 5; ++i) {
            const double l = benchprocess::RunTimed({TOLVEK_DB_LOAD_PROCESS, file, "t"});
            const double s = benchprocess::RunTimed({Sqlite3Shell, "-csv", file, "SELECT * FROM t"});
            if (i < 0) continue;
            load.push_back(l);
            shell.push_back(s);
            ratios.push_back(l / s);
        }
        state.SetIterationTime(benchprocess::Median(load));
    }
    state.counters["work_s"] = benchprocess::Median(load);
    state.counters["floor_s"] = benchprocess::Median(shell);
    state.counters["ratio"] = benchprocess::Median(ratios);
    state.SetLabel(
        "cold (a fresh process); goal: at or below 1.5x the sqlite3 shell's CSV of the table, as a whole process");
}
BENCHMARK(BM_LoadDbTableInAFreshProcess)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
