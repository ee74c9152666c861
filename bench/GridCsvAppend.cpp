// Appending 1,000 rows to a CSV file of a gigabyte with the string grid, against appending the same bytes with a plain write; cold: the file's pages dropped from the cache first.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/FilledGrid.h"
#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"

namespace {

using benchgrid::CellText;
using benchgrid::Columns;
using benchgrid::FilledGrid;

std::filesystem::path BenchFolder()
{
    const auto dir = std::filesystem::temp_directory_path() / "tolvek_bench_append";
    std::filesystem::create_directories(dir);
    return dir;
}

// A CSV file of at least `megabytes` MB of ten-column rows, written once; its first line is a
// header with a letter past ASCII, as the workbench's tables have.
std::string EarlierFile(long long megabytes)
{
    const auto path = BenchFolder() / ("earlier" + std::to_string(megabytes) + ".csv");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        out << "k\xF3"
               "d,a,b,c,d,e,f,g,h,i\r\n";
        std::string block;
        for (int r = 0; r < 10000; ++r) {
            for (int c = 0; c < Columns; ++c) block += (c > 0 ? "," : "") + CellText(c, r);
            block += "\r\n";
        }
        for (long long written = 0; written < (megabytes << 20); written += static_cast<long long>(block.size()))
            out << block;
    }
    return path.string();
}

// The bytes read by this process so far (rchar of /proc/self/io).
long long BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// Drops the file's pages from the cache, so that whatever the next step reads of it comes from the disk.
void DropFromCache(const std::string& file)
{
    const int handle = ::open(file.c_str(), O_RDONLY);
    ::fdatasync(handle);
    ::posix_fadvise(handle, 0, 0, POSIX_FADV_DONTNEED);
    ::close(handle);
}

// The floor: the same bytes added to the file's end with one plain write.
double PlainAppend(const std::string& file, const std::string& bytes)
{
    return benchfloor::Seconds([&] {
        const int handle = ::open(file.c_str(), O_WRONLY | O_APPEND);
        benchmark::DoNotOptimize(::write(handle, bytes.data(), bytes.size()));
        ::close(handle);
    });
}

void BM_AppendToCSV(benchmark::State& state)
{
    const std::string file = EarlierFile(state.range(0));
    const auto size = static_cast<off_t>(std::filesystem::file_size(file));
    auto g = FilledGrid(1000);
    g->SetDelimiter(",");
    // The bytes the grid adds, for the floor to add too.
    g->AppendToCSV(file);
    std::string added(static_cast<std::size_t>(std::filesystem::file_size(file) - static_cast<std::uintmax_t>(size)),
                      '\0');
    {
        std::ifstream in(file, std::ios::binary);
        in.seekg(size);
        in.read(added.data(), static_cast<std::streamsize>(added.size()));
    }
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(size));
    benchfloor::TPair pair;
    long long read = 0;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                DropFromCache(file);
                const long long before = BytesRead();
                const double s = benchfloor::Seconds([&] { g->AppendToCSV(file); });
                read = BytesRead() - before;
                std::filesystem::resize_file(file, static_cast<std::uintmax_t>(size));
                return s;
            },
            [&] {
                DropFromCache(file);
                const double s = PlainAppend(file, added);
                std::filesystem::resize_file(file, static_cast<std::uintmax_t>(size));
                return s;
            });
    }
    state.counters["earlier_MiB"] = static_cast<double>(size) / (1 << 20);
    state.counters["read_KiB"] = static_cast<double>(read) / 1024;
    benchfloor::Report(state, pair,
                       "the file cold; ratio <= 3, reading of it only its first and last bytes and up to its first "
                       "letter past ASCII");
}

}  // namespace

BENCHMARK(BM_AppendToCSV)->ArgName("earlier_MB")->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);
