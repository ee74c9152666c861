// The count of the bytes a sheet's cells and the strings they name take to hold as they are read, against the limit of a sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace office {

// Each format's reader counts every cell and every string it keeps here before it keeps it:
// the fixed cost of holding it (a cell's record, a string's header) and its text's heap
// block (short texts are held in place), so that a
// sheet too large is refused before its memory is taken, whether it is made of long texts
// (one long shared string named by many cells) or of many empty cells.
class TSheetHeldBytes {
public:
    // `alreadyHeld`: what the sheet's reading starts from (the shared strings of the workbook).
    explicit TSheetHeldBytes(const std::string& fileName, std::uint64_t alreadyHeld = 0)
        : FFileName(fileName), FHeld(alreadyHeld)
    {
    }

    // A cell of a text of `textBytes` bytes.
    void TakeCell(std::size_t textBytes);
    // A string (a shared string of the workbook) of `textBytes` bytes.
    void TakeString(std::size_t textBytes);
    // The text of a cell counted already, whose text was empty. Past MaxSheetHeldBytes each
    // raises EOfficeFileError naming the file and the limit.
    void TakeText(std::size_t textBytes);
    std::uint64_t Held() const { return FHeld; }

private:
    void Take(std::uint64_t bytes);

    const std::string& FFileName;
    std::uint64_t FHeld = 0;
};

}  // namespace office
