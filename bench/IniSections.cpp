// Loading an INI file of very many sections (filters and column states keep a section per item) and reading a key of each, against the same in plain C++.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/support/Floor.h"
#include "platform/rtl/IniFiles.h"

namespace {

// The file is reused without rewriting when it already exists, so each size is generated once per
// temp folder; each section is "[ItemN]" holding one key COLUMN=N, with CRLF line ends.
std::string ManySectionsFile(int sections)
{
    const auto dir = std::filesystem::temp_directory_path() / "tolvek_bench_ini_sections";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / ("sections" + std::to_string(sections) + ".ini")).string();
    if (std::filesystem::exists(file)) return file;
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < sections; ++i) out << "[Item" << i << "]\r\nCOLUMN=" << i << "\r\n";
    return file;
}

// Only ASCII a to z are raised, by subtracting 32; every other byte passes through unchanged.
std::string Upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

// Every byte up to and including space is dropped from both ends, so tabs and stray CR go too; the
// cast keeps bytes of 0x80 and above from reading as negative and being trimmed.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The floor: the file read whole, split into lines, each section a vector of name/value
// pairs in a hash map under its upper-cased name, and the same look-ups (section and key
// without regard to case) as the measured work.
long long PlainIniReadBack(const std::string& file, int sections)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::string text(std::filesystem::file_size(file), '\0');
    // A failed open or short read returns -1, which never equals the expected sum, so the
    // benchmark skips with an error.
    if (f == nullptr || std::fread(text.data(), 1, text.size(), f) != text.size()) return -1;
    std::fclose(f);
    using TKeys = std::vector<std::pair<std::string, std::string>>;
    std::unordered_map<std::string, TKeys> map;
    map.reserve(static_cast<std::size_t>(sections));
    TKeys* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // With no line break left, npos is clamped to the text's size, so the last line still
        // counts.
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = Trimmed(std::string_view(text).substr(pos, end - pos));
        // A CRLF pair, a lone CR or a lone LF is each consumed as one line break.
        pos = end + (end < text.size() && text[end] == '\r' ? 1 : 0);
        pos += pos < text.size() && text[pos] == '\n' ? 1 : 0;
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            // Repeating a header lands in the same vector, since operator[] creates the section
            // only the first time.
            current = &map[Upper(Trimmed(line.substr(1, line.size() - 2)))];
        } else if (const std::size_t eq = line.find('='); current != nullptr && eq != std::string_view::npos) {
            current->emplace_back(std::string(Trimmed(line.substr(0, eq))), std::string(Trimmed(line.substr(eq + 1))));
        }
    }
    long long sum = 0;
    for (int i = 0; i < sections; ++i) {
        const auto it = map.find(Upper("item" + std::to_string(i)));
        if (it == map.end()) continue;
        for (const auto& [name, value] : it->second)
            if (Upper(name) == "COLUMN") {
                sum += std::stoll(value);
                break;
            }
    }
    return sum;
}

long long IniReadBack(const std::string& file, int sections)
{
    rtl::TMemIniFile ini(file);
    long long sum = 0;
    // Sections are asked for as "itemN" and the key as "Column" while the file holds "ItemN" and
    // "COLUMN", so every look-up must ignore case to reach the sum.
    for (int i = 0; i < sections; ++i) sum += ini.ReadInteger("item" + std::to_string(i), "Column", 0);
    return sum;
}

void BM_MemIniFile_ManySections(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    const std::string file = ManySectionsFile(sections);
    // The sum of 0 to n-1; for 250000 sections it is 31,249,875,000, beyond 32 bits, hence long
    // long.
    const long long expected = static_cast<long long>(sections) * (sections - 1) / 2;
    benchfloor::TPair pair;
    for (auto _ : state) {
        long long work = 0, floor = 0;
        pair = benchfloor::Interleaved(
            3, [&] { return benchfloor::Seconds([&] { work = IniReadBack(file, sections); }); },
            [&] { return benchfloor::Seconds([&] { floor = PlainIniReadBack(file, sections); }); });
        if (work != expected || floor != expected) state.SkipWithError("a section was not read back");
        // Only the INI read is the manual time; the floor's time reaches the report through the
        // pair.
        state.SetIterationTime(pair.Work);
    }
    benchfloor::Report(state, pair, "1,000,000 sections in about a second");
    state.SetItemsProcessed(state.iterations() * sections);
    state.SetComplexityN(sections);
}

}  // namespace

// Three sizes, each twice the one before, and the fitted growth; one iteration each, as a
// million-section load is large.
BENCHMARK(BM_MemIniFile_ManySections)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();
