// The names of the per-cell files of one folder of the grid-key tools, its path made once.
#pragma once

#include <string>
#include <string_view>

#include "app/tools/GridKeyOptions.h"

namespace app {

// "<folder>\<cell>.csv" below the tools' folder ("byFILEs_1km\7.csv"). A 1 km
// tool names up to 199,255 cell files; each name then costs one allocation
// rather than the several of joining it from its parts.
class TCellFileNames {
public:
    TCellFileNames(const TGridKeyOptions& options, const std::string& folder) : FPrefix(options.File(folder + "\\")) {}

    std::string operator()(int cell) const
    {
        const std::string number = std::to_string(cell);
        std::string name;
        name.reserve(FPrefix.size() + number.size() + Extension.size());
        name += FPrefix;
        name += number;
        name += Extension;
        return name;
    }

private:
    static constexpr std::string_view Extension = ".csv";
    std::string FPrefix;
};

}  // namespace app
