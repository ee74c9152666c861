// Fuzz target: bytes as a SQLite database file read into the grid, by table name and by query.
#include <cstddef>
#include <cstdint>

#include "fuzz/GridLoadFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16) return 0;
    const std::string file = gridfuzz::ScratchFile(data, size, ".db");
    auto g = gridfuzz::FilledGrid();
    g->SetFixedRows(size % 2);
    gridfuzz::LoadAllOrNothing(*g, [&] { g->LoadFromMDBTable(file, size % 3 == 0 ? "my table" : "t"); });
    gridfuzz::LoadAllOrNothing(*g, [&] { g->LoadFromMDBSQL(file, "SELECT * FROM sqlite_master"); });
    return 0;
}
