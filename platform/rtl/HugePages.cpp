// Asking the kernel to back a large buffer with huge pages.
#include "platform/rtl/HugePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>

#include "platform/rtl/HeapTopPad.h"

namespace rtl {

void AdviseHugePages(const void* data, std::size_t bytes) noexcept
{
    constexpr std::uintptr_t Block = std::uintptr_t{2} << 20;
    if (data == nullptr || bytes < 2 * Block) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + Block - 1) & ~(Block - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(Block - 1);
    if (end <= begin) return;
#ifdef MADV_HUGEPAGE
    // A refusal (no transparent huge pages here) only means ordinary pages.
    (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

namespace {

// The step of a bulk load.
constexpr int BulkHeapStep = 64 << 20;

// The step the allocator takes outside bulk loads: the top pad the environment set (the
// library's 128 KiB when it set none), as far as the allocator's setting can hold it.
int UsualHeapStep() { return static_cast<int>(std::min<std::size_t>(TopPadInForce(), INT_MAX)); }

std::mutex BulkLoadsMutex;
int BulkLoads = 0;

}  // namespace

std::uintptr_t THugePageHeapGrowth::HeapTop() noexcept { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

THugePageHeapGrowth::THugePageHeapGrowth() : FAdvised((HeapTop() + Step - 1) & ~(Step - 1))
{
    std::lock_guard<std::mutex> lock(BulkLoadsMutex);
    if (BulkLoads++ == 0) ::mallopt(M_TOP_PAD, BulkHeapStep);
}

THugePageHeapGrowth::~THugePageHeapGrowth()
{
    std::lock_guard<std::mutex> lock(BulkLoadsMutex);
    if (--BulkLoads == 0) ::mallopt(M_TOP_PAD, UsualHeapStep());
}

// The whole 2 MiB blocks the heap has grown over; the one it ends in waits for the next step.
void THugePageHeapGrowth::AdviseGrowth() noexcept
{
    const std::uintptr_t end = HeapTop() & ~(Step - 1);
    if (end <= FAdvised) return;
#ifdef MADV_HUGEPAGE
    (void)::madvise(reinterpret_cast<void*>(FAdvised), end - FAdvised, MADV_HUGEPAGE);
#endif
    FAdvised = end;
}

}  // namespace rtl
