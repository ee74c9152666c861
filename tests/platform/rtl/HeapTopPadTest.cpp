// Tests of the top pad read from the environment: the values the C library takes, and which variable wins.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "platform/rtl/HeapTopPad.h"

namespace {

struct TTopPadCase {
    const char* Tunables;
    const char* TopPadVariable;
    std::size_t Expected;
};

// Each case was checked against the steps the C library's heap takes under the same variables.
TEST(HeapTopPad, ReadsTheEnvironmentAsTheLibraryDoes)
{
    const TTopPadCase cases[] = {
        {nullptr, nullptr, 128 * 1024},
        {nullptr, "1048576", 1048576},
        {nullptr, "0x300000", 0x300000},
        {nullptr, "010", 8},
        {nullptr, "1048576x", 1048576},
        {nullptr, "abc", 0},
        {nullptr, "-1", 0},
        {nullptr, "", 0},
        {"glibc.malloc.top_pad=2097152", nullptr, 2097152},
        {"glibc.malloc.top_pad=2097152", "1048576", 2097152},
        {"glibc.malloc.top_pad=abc", "1048576", 0},
        {"glibc.malloc.mmap_threshold=100000:glibc.malloc.top_pad=0x100000", nullptr, 0x100000},
        {"junk:glibc.malloc.top_pad=1048576:glibc.malloc.top_pad=2097152", nullptr, 2097152},
        {"glibc.malloc.top_pad", "1048576", 1048576},
        {"glibc.malloc.mmap_threshold=100000", nullptr, 128 * 1024},
        {"", "4096", 4096},
        {nullptr, "99999999999999999999999", std::numeric_limits<std::size_t>::max()},
    };
    for (const TTopPadCase& c : cases)
        EXPECT_EQ(rtl::TopPadOfEnvironment(c.Tunables, c.TopPadVariable), c.Expected)
            << "GLIBC_TUNABLES=" << (c.Tunables ? c.Tunables : "(unset)")
            << " MALLOC_TOP_PAD_=" << (c.TopPadVariable ? c.TopPadVariable : "(unset)");
}

}  // namespace
