// Tests of the huge-page advice: it never changes or frees what a buffer holds, and a bulk load's heap grows in huge pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rtl/HugePages.h"

namespace {

// Advice over a filled buffer, from unaligned starts and for sizes below,
// at and above two blocks, keeps every byte; a null buffer is ignored.
TEST(HugePages, AdviceKeepsWhatTheBufferHolds)
{
    std::vector<std::uint32_t> values(3 << 20);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint32_t>(i * 2654435761u);
    const auto* bytes = reinterpret_cast<const char*>(values.data());
    for (std::size_t offset : {std::size_t{0}, std::size_t{3}, std::size_t{4097}})
        for (std::size_t size : {std::size_t{1000}, std::size_t{4} << 20, values.size() * 4 - 4097})
            rtl::AdviseHugePages(bytes + offset, size);
    rtl::AdviseHugePages(nullptr, 1 << 30);
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(values[i], static_cast<std::uint32_t>(i * 2654435761u)) << i;
}

// The process's anonymous memory in huge pages, in KiB.
long AnonHugePagesKiB()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);)
        if (line.rfind("AnonHugePages:", 0) == 0) return std::stol(line.substr(14));
    return -1;
}

bool HugePagesOnAdvice()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream text;
    text << mode.rdbuf();
    return text.str().find("[never]") == std::string::npos && !text.str().empty() && AnonHugePagesKiB() >= 0;
}

// 128 MiB of row-sized blocks made during a bulk load lie mostly in huge pages, and every
// block keeps what was written to it.
TEST(HugePages, ABulkLoadsHeapGrowsInHugePagesAndKeepsItsBlocks)
{
    if (!HugePagesOnAdvice()) GTEST_SKIP() << "this system gives no huge pages on advice";
    const long before = AnonHugePagesKiB();
    constexpr std::size_t blockBytes = 320, blocks = (std::size_t{128} << 20) / blockBytes;
    std::vector<std::unique_ptr<char[]>> held;
    held.reserve(blocks);
    {
        rtl::THugePageHeapGrowth growth;
        for (std::size_t i = 0; i < blocks; ++i) {
            held.emplace_back(new char[blockBytes]);
            for (std::size_t b = 0; b < blockBytes; b += 64) held.back()[b] = static_cast<char>(i + b);
            growth.Noted();
        }
    }
    EXPECT_GE(AnonHugePagesKiB() - before, 32 * 1024) << "huge pages before: " << before << " KiB";
    for (std::size_t i = 0; i < blocks; ++i)
        for (std::size_t b = 0; b < blockBytes; b += 64) ASSERT_EQ(held[i][b], static_cast<char>(i + b)) << i;
}

}  // namespace
