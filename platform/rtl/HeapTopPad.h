// The allocator's top pad (the spare room it adds each time the heap grows) as the process's environment set it.
#pragma once

#include <cstddef>

namespace rtl {

// The top pad the C library took from the environment at start-up, given the values of
// GLIBC_TUNABLES and MALLOC_TOP_PAD_ (nullptr where a variable is not set). The tunable
// glibc.malloc.top_pad wins over MALLOC_TOP_PAD_ wherever it stands (its last entry counts);
// a value is read as the library reads it: its leading digits, hexadecimal after 0x, octal
// after a leading 0, and 0 when it starts with no digit. With neither, the library's own
// 128 KiB.
std::size_t TopPadOfEnvironment(const char* glibcTunables, const char* mallocTopPad);

// The same for this process's environment.
std::size_t TopPadInForce();

}  // namespace rtl
