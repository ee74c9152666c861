// A whole process that loads a SQLite table into a new grid and ends: the program timed against the sqlite3 shell writing the same table as CSV (bench_GridDbLoad, BM_LoadDbTableInAFreshProcess).
#include <cstdio>
#include <exception>

#include "grid/core/ExtGrid.h"

// bench_GridDbLoadProcess DATABASE TABLE: prints the rows the grid holds after the load.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE TABLE\n", argv[0]);
        return 2;
    }
    try {
        grid::TExtStringGrid grid(nullptr);
        grid.LoadFromMDBTable(argv[1], argv[2]);
        std::printf("%d rows\n", grid.RowCount());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
