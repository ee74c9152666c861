// Asking the kernel to back a large buffer with huge pages before it is first
// written, so that filling it takes a few page faults instead of one per 4 KB.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rtl {

// Advises the whole 2 MB blocks inside [data, data + bytes) to use huge pages.
// Only worth it for buffers of many megabytes that are about to be filled; a
// smaller buffer, or a system without the advice, is left as it is. The
// buffer's contents and ownership do not change.
void AdviseHugePages(const void* data, std::size_t bytes) noexcept;

// While a bulk load fills the heap with a great many small blocks (a table's rows and their
// texts): the heap grows in steps of 64 MiB instead of the allocator's usual 128 KiB, and each
// step is advised to use huge pages before most of it is first written, so that the load's
// memory takes a page fault per 2 MiB instead of one per 4 KiB. The allocator's usual step
// comes back when the last such load ends: the top pad the environment set (MALLOC_TOP_PAD_
// or the tunable glibc.malloc.top_pad), or the library's own without one (the allocator then
// keeps its threshold for mapping large blocks on their own where it stands). The blocks
// themselves are the allocator's as ever.
class THugePageHeapGrowth {
public:
    THugePageHeapGrowth();
    ~THugePageHeapGrowth();
    THugePageHeapGrowth(const THugePageHeapGrowth&) = delete;
    THugePageHeapGrowth& operator=(const THugePageHeapGrowth&) = delete;
    // Advises what the heap has grown by since the last call: cheap, and called as the load
    // goes (after each record), so that a step is advised before the load writes much of it.
    void Noted() noexcept
    {
        if (HeapTop() > FAdvised + Step) AdviseGrowth();
    }

private:
    static constexpr std::uintptr_t Step = std::uintptr_t{2} << 20;
    static std::uintptr_t HeapTop() noexcept;
    void AdviseGrowth() noexcept;
    // The heap below this address has been advised (or was there before the load).
    std::uintptr_t FAdvised;
};

}  // namespace rtl
