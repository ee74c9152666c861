// The string grid's version number and text.
#include <string>

#include "grid/core/ExtGrid.h"

namespace grid {

namespace {

// The packed version holds one part per byte, the first part in the top byte, and VersionText
// unpacks it in that order.
constexpr int GridVersionNr = 0x08030203;
constexpr const char* GridReleaseMonth = "Aug, 2017";

}  // namespace

int TExtStringGrid::GetVersionNr() { return GridVersionNr; }

std::string TExtStringGrid::VersionText(int packed)
{
    auto v = static_cast<unsigned>(packed);
    return std::to_string((v >> 24) & 0xFF) + "." + std::to_string((v >> 16) & 0xFF) + "." +
           std::to_string((v >> 8) & 0xFF) + "." + std::to_string(v & 0xFF);
}

std::string TExtStringGrid::GetVersionString() { return VersionText(GetVersionNr()) + " " + GridReleaseMonth; }

}  // namespace grid
