// Saving 100,000 × 10 short texts as an .xlsx workbook, against deflating the same sheet XML at gzip's level 6 (the floor) and python's xlsxwriter (the peer).
#include <benchmark/benchmark.h>

#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"
#include "platform/office/ZipArchive.h"

namespace {

constexpr int Columns = 10;

std::string ShortText(int col, int row) { return "w" + std::to_string((row * 7 + col) % 1000); }

// Seconds zlib takes to deflate the bytes at `level`; the deflated size goes to `size`.
double DeflateSeconds(const std::string& bytes, int level, uLongf& size)
{
    std::vector<Bytef> out(compressBound(static_cast<uLong>(bytes.size())));
    size = static_cast<uLongf>(out.size());
    return benchfloor::Seconds([&] {
        compress2(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()), level);
    });
}

// The bytes a part takes in the archive.
zip_uint64_t CompressedSize(const std::string& file, const char* part)
{
    int err = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &err);
    zip_stat_t st;
    const bool found = zip && zip_stat(zip, part, 0, &st) == 0;
    if (zip) zip_discard(zip);
    return found ? st.comp_size : 0;
}

// The peer: xlsxwriter writing the same texts, timed inside the interpreter so that its
// start-up is not counted. Seconds, or 0 when python3 or xlsxwriter is not installed.
double XlsxwriterSeconds(const std::string& file, int rows)
{
    const std::string cmd =
        "/usr/bin/python3 -c \"import time, xlsxwriter\n"
        "t = time.perf_counter()\n"
        "wb = xlsxwriter.Workbook('" + file + "')\n"
        "ws = wb.add_worksheet()\n"
        "for r in range(" + std::to_string(rows) + "):\n"
        "    for c in range(" + std::to_string(Columns) + "):\n"
        "        ws.write_string(r, c, 'w%d' % ((r * 7 + c) % 1000))\n"
        "wb.close()\n"
        "print(time.perf_counter() - t)\" 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    double seconds = 0;
    if (fscanf(p, "%lf", &seconds) != 1) seconds = 0;
    pclose(p);
    return seconds;
}

// Runs interleaved after one untimed save, from the same grid into the same file name: warm.
void BM_SaveXlsx(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tolvek-bench-xlsx-save";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "cells.xlsx").string(), peerFile = (dir / "peer.xlsx").string();
    grid::TExtStringGrid grid(nullptr);
    grid.SetColCount(Columns);
    grid.SetRowCount(rows);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c) grid.SetGridCell(c, r, ShortText(c, r));
    grid.SaveToXLS(file);
    const std::string sheetXml = office::TZipReader(file).Read("xl/worksheets/sheet1.xml");
    benchfloor::TPair pair;
    std::vector<double> peer;
    uLongf atGzipLevel = 0, highest = 0;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3, [&] { return benchfloor::Seconds([&] { grid.SaveToXLS(file); }); },
            [&] {
                peer.push_back(XlsxwriterSeconds(peerFile, rows));
                return DeflateSeconds(sheetXml, 6, atGzipLevel);
            });
        state.SetIterationTime(pair.Work);
    }
    DeflateSeconds(sheetXml, 9, highest);
    const double peerSeconds = benchfloor::Median(peer);
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(file)) / 1000.0;
    // The sheet part as written against the same XML at the highest level, the one saves used before.
    state.counters["sheet_vs_highest_level"] = static_cast<double>(CompressedSize(file, "xl/worksheets/sheet1.xml")) /
                                               static_cast<double>(highest);
    state.counters["xlsxwriter_s"] = peerSeconds;
    state.counters["ratio_xlsxwriter"] = peerSeconds > 0 ? pair.Work / peerSeconds : 0;
    std::filesystem::remove_all(dir);
    benchfloor::Report(state, pair, benchfloor::TPages::Warm,
                       std::string("at or below 0.5x xlsxwriter or 1.0x gzip -6 of the sheet XML") +
                           (peerSeconds > 0 ? "" : " (python3-xlsxwriter is not installed: no peer)"));
}
BENCHMARK(BM_SaveXlsx)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
