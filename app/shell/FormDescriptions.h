// The form descriptions of the workbench's windows, compiled into the program from resources/forms/.
#pragma once

#include <cstddef>
#include <string_view>

namespace app::embedded {

// resources/forms/Unit1.dfm: the main window; resources/forms/Unit3.dfm: the map window.
// Each array holds the parsed description in the binary form of platform/ui/FormTreeCodec.h
// (generated at build time by tools/tolvek-formc).
extern const unsigned char Unit1FormTree[];
extern const std::size_t Unit1FormTreeSize;
extern const unsigned char Unit3FormTree[];
extern const std::size_t Unit3FormTreeSize;

}  // namespace app::embedded

namespace app {

// The bytes of a built-in form description.
inline std::string_view FormTreeBytes(const unsigned char* data, std::size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace app
