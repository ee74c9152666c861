// Which values of a storyline a line of its file holds, named as the save's messages name them.
#pragma once

#include "app/storyline/StorylineModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One value as it stands on a line of the storyline file: where it is on the
// page ("the name", "the land use of period 1 of domain 1", "\"Planted
// Cultivar\" (Planting row 2, period 1 of domain 1)") and its text on the line.
struct TStorylineFileValue {
    std::string Place;
    std::string Text;
};

// The values of line `index` (0-based) of the file LayOutStorylineFile makes of
// `storyline`, cut from `line` (that line as written, or as a reader gave it
// back) at the places the reader takes them from, in the order they stand: an
// event line gives its fields, each named by the table row it came from. A
// line beyond the file gives nothing.
std::vector<TStorylineFileValue> StorylineFileLineValues(const Tstoryline& storyline, std::size_t index,
                                                         std::string_view line);

}  // namespace app
