// Saving the string grid as XML and loading it back, 100,000 and 1,000,000 rows of ten columns, against a plain buffered writer of the same document and libxml2 reading it; loading should grow linearly with the rows.
#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/FilledGrid.h"
#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"

namespace {

std::string XmlFile(int rows, const std::string& kind = "")
{
    const auto dir = std::filesystem::temp_directory_path() / "tolvek_bench_xml";
    std::filesystem::create_directories(dir);
    return (dir / ("rows" + std::to_string(rows) + kind + ".xml")).string();
}

// The whole file in one read into a string of its size.
std::string ReadFile(const std::string& file)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::string data;
    if (f == nullptr) return data;
    data.resize(std::filesystem::file_size(file));
    data.resize(std::fread(data.data(), 1, data.size(), f));
    std::fclose(f);
    return data;
}

// The texts of the benchmark grid, row by row, as plain strings.
std::vector<std::string> PlainCells(int rows)
{
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(rows) * benchgrid::Columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < benchgrid::Columns; ++c) cells.push_back(benchgrid::CellText(c, r));
    return cells;
}

// The floor of a save: the same document written from plain strings through stdio's buffer,
// the texts escaped byte by byte.
double PlainSave(const std::vector<std::string>& cells, int rows, const std::string& file)
{
    return benchfloor::Seconds([&] {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        std::setvbuf(f, nullptr, _IOFBF, 1 << 18);
        std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<list>\r\n", f);
        std::vector<std::string> open, close;
        for (int c = 0; c < benchgrid::Columns; ++c) {
            open.push_back("<FIELD" + std::to_string(c) + ">");
            close.push_back("</FIELD" + std::to_string(c) + ">\r\n");
        }
        std::string line;
        for (int r = 0; r < rows; ++r) {
            line = "<rec>\r\n";
            for (int c = 0; c < benchgrid::Columns; ++c) {
                line += open[static_cast<std::size_t>(c)];
                for (char ch : cells[static_cast<std::size_t>(r) * benchgrid::Columns + static_cast<std::size_t>(c)]) {
                    switch (ch) {
                    case '&': line += "&amp;"; break;
                    case '"': line += "&quot;"; break;
                    case '<': line += "&lt;"; break;
                    case '>': line += "&gt;"; break;
                    default: line += ch;
                    }
                }
                line += close[static_cast<std::size_t>(c)];
            }
            line += "</rec>\r\n";
            std::fwrite(line.data(), 1, line.size(), f);
        }
        std::fputs("</list>\r\n", f);
        std::fclose(f);
    });
}

void BM_SaveToXML(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    auto g = benchgrid::FilledGrid(rows);
    const std::vector<std::string> cells = PlainCells(rows);
    const std::string file = XmlFile(rows);
    const std::string floorFile = XmlFile(rows, "-floor");
    // An untimed round of each first: the figures are warm.
    g->SaveToXML(file, "list", "rec", nullptr, true);
    PlainSave(cells, rows, floorFile);
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3, [&] { return benchfloor::Seconds([&] { g->SaveToXML(file, "list", "rec", nullptr, true); }); },
            [&] { return PlainSave(cells, rows, floorFile); });
    }
    if (std::filesystem::file_size(file) != std::filesystem::file_size(floorFile))
        state.SkipWithError("the floor did not write the same document");
    benchfloor::Report(state, pair, benchfloor::TPages::Warm, "within 3x of a plain buffered writer");
    state.SetItemsProcessed(state.iterations() * rows);
}

// The floor of a load: the file read with stdio and parsed by libxml2's SAX parser, the text
// of every element kept as one string, as the grid keeps its cells.
struct TTextsKept {
    std::vector<std::string> Texts;
    std::string Current;
};

void KeepStart(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
               const xmlChar**)
{
    static_cast<TTextsKept*>(static_cast<xmlParserCtxt*>(ctx)->_private)->Current.clear();
}

void KeepEnd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* kept = static_cast<TTextsKept*>(static_cast<xmlParserCtxt*>(ctx)->_private);
    kept->Texts.push_back(kept->Current);
    kept->Current.clear();
}

void KeepCharacters(void* ctx, const xmlChar* chars, int length)
{
    static_cast<TTextsKept*>(static_cast<xmlParserCtxt*>(ctx)->_private)
        ->Current.append(reinterpret_cast<const char*>(chars), static_cast<std::size_t>(length));
}

double LibxmlLoad(const std::string& file)
{
    TTextsKept kept;
    const double seconds = benchfloor::Seconds([&] {
        const std::string data = ReadFile(file);
        // An element takes ten bytes at least: room for every text at once.
        kept.Texts.reserve(data.size() / 10);
        xmlParserCtxt* context = xmlCreateMemoryParserCtxt(data.data(), static_cast<int>(data.size()));
        xmlCtxtUseOptions(context, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        context->_private = &kept;
        context->sax->startElementNs = KeepStart;
        context->sax->endElementNs = KeepEnd;
        context->sax->characters = KeepCharacters;
        context->sax->ignorableWhitespace = KeepCharacters;
        xmlParseDocument(context);
        if (context->myDoc != nullptr) xmlFreeDoc(context->myDoc);
        xmlFreeParserCtxt(context);
    });
    benchmark::DoNotOptimize(kept.Texts.data());
    return seconds;
}

void BM_LoadFromXML(benchmark::State& state)
{
    static std::map<int, double> perRowAt;
    const int rows = static_cast<int>(state.range(0));
    const std::string file = XmlFile(rows);
    benchgrid::FilledGrid(rows)->SaveToXML(file, "list", "rec", nullptr, true);
    const auto gridLoad = [&] {
        auto g = std::make_unique<grid::TExtStringGrid>(nullptr);
        const double s = benchfloor::Seconds([&] { g->LoadFromXML(file); });
        if (g->RowCount() != rows || g->ColCount() != benchgrid::Columns)
            state.SkipWithError("the file did not load whole");
        return s;
    };
    // An untimed round of each first: the figures are warm.
    gridLoad();
    LibxmlLoad(file);
    benchfloor::TPair pair;
    for (auto _ : state) pair = benchfloor::Interleaved(3, gridLoad, [&] { return LibxmlLoad(file); });
    perRowAt[rows] = pair.Work / rows;
    benchfloor::Report(state, pair, benchfloor::TPages::Warm,
                       "within 3x of libxml2 reading the file; time per row at 1,000,000 within 1.5x of at 100,000");
    state.counters["us_per_row"] = pair.Work / rows * 1e6;
    if (perRowAt.count(100000) != 0) state.counters["growth_vs_100k"] = perRowAt[rows] / perRowAt[100000];
}

}  // namespace

BENCHMARK(BM_SaveToXML)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadFromXML)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
