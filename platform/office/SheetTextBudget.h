// The count of the text bytes a sheet's cells take as they are read, against the limit of a sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace office {

// Each format's reader counts every cell text here before it stores it, and before it copies
// a text many cells share, so that a sheet too large is refused before its memory is taken.
class TSheetTextBudget {
public:
    explicit TSheetTextBudget(const std::string& fileName) : FFileName(fileName) {}

    // Counts `bytes` more; past MaxSheetTextBytes raises EOfficeFileError naming the file and the limit.
    void Take(std::size_t bytes);

private:
    const std::string& FFileName;
    std::uint64_t FTaken = 0;
};

}  // namespace office
