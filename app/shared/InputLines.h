// The bound on the length of a line the workbench reads from the tables and lists it is given.
#pragma once

#include <cstddef>

namespace app {

// A table row holds at most 1,000 fields and a list line a name: a line of 4 MiB is far
// beyond either, and bounds what a file without line breaks makes a reader hold.
constexpr std::size_t MaxInputLineBytes = std::size_t{4} << 20;

}  // namespace app
