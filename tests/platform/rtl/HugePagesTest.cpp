// Tests of the huge-page advice: it never changes or frees what a buffer holds, a bulk load's heap grows in huge pages, and the heap's usual step comes back after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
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

// The bytes the heap grows by when it next grows: small blocks are taken until its top moves.
// The growth is the allocator's top pad plus at most a block and a page.
std::size_t NextHeapStep()
{
    std::vector<std::unique_ptr<char[]>> held;
    held.reserve(1 << 20);
    const auto start = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    for (;;) {
        held.emplace_back(new char[1000]);
        const auto top = reinterpret_cast<std::uintptr_t>(::sbrk(0));
        if (top != start) return top - start;
    }
}

// Run in a fresh process, whose allocator took its top pad from the environment: a bulk load
// ends, and the heap's next step shows the top pad it left.
[[noreturn]] void EndABulkLoadAndCheckTheHeapStep(std::size_t topPad)
{
    {
        rtl::THugePageHeapGrowth growth;
    }
    const std::size_t step = NextHeapStep();
    std::exit(step >= topPad && step < topPad + 64 * 1024 ? 0 : 1);
}

// An environment variable set for a scope, as it was afterwards (unset, or its old value).
class TEnvironmentScope {
public:
    TEnvironmentScope(const char* name, const char* value) : FName(name)
    {
        if (const char* old = std::getenv(name)) FOld = old;
        if (value != nullptr) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~TEnvironmentScope()
    {
        if (FOld) ::setenv(FName, FOld->c_str(), 1);
        else ::unsetenv(FName);
    }
    TEnvironmentScope(const TEnvironmentScope&) = delete;
    TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};

// The step the heap takes after a bulk load is the one the environment set, the tunable
// winning over the older variable, or the library's own 128 KiB without either: a process
// tuned by its user keeps that tuning once a load is over.
TEST(HugePagesDeathTest, TheHeapStepTheEnvironmentSetComesBackAfterABulkLoad)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct TCase {
        const char* Tunables;
        const char* TopPadVariable;
        std::size_t TopPad;
    };
    const TCase cases[] = {
        {nullptr, nullptr, 128 * 1024},
        {nullptr, "3145728", 3 << 20},
        {"glibc.malloc.top_pad=0x500000", "3145728", 5 << 20},
    };
    for (const TCase& c : cases) {
        const TEnvironmentScope tunables("GLIBC_TUNABLES", c.Tunables);
        const TEnvironmentScope topPad("MALLOC_TOP_PAD_", c.TopPadVariable);
        EXPECT_EXIT(EndABulkLoadAndCheckTheHeapStep(c.TopPad), ::testing::ExitedWithCode(0), "")
            << "top pad " << c.TopPad;
    }
}

}  // namespace
