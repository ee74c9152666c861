// The count of the bytes a sheet's cells and the strings they name take to hold as they are read, against the limit of a sheet.
#include "platform/office/SheetHeldBytes.h"

#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/office/Workbook.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

// The heap block a string of that many bytes takes: none for a short one held in place, else
// its bytes, the terminating zero and the allocator's header, in its 16-byte steps.
std::uint64_t StringHeapBytes(std::size_t textBytes)
{
    if (textBytes < sizeof(std::string) / 2) return 0;
    return (std::uint64_t{textBytes} + 1 + 8 + 15) & ~std::uint64_t{15};
}

}  // namespace

void TSheetHeldBytes::TakeCell(std::size_t textBytes) { Take(sizeof(TSheetCell) + StringHeapBytes(textBytes)); }

void TSheetHeldBytes::TakeString(std::size_t textBytes) { Take(sizeof(std::string) + StringHeapBytes(textBytes)); }

void TSheetHeldBytes::TakeText(std::size_t textBytes) { Take(StringHeapBytes(textBytes)); }

void TSheetHeldBytes::Take(std::uint64_t bytes)
{
    if (FHeld <= MaxSheetHeldBytes && bytes <= MaxSheetHeldBytes - FHeld) {
        FHeld += bytes;
        return;
    }
    throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(FFileName) +
                           ": the cells of a sheet and the strings they name take more than " +
                           std::to_string(MaxSheetHeldBytes) + " bytes (" + std::to_string(MaxSheetHeldBytes >> 20) +
                           " MiB) to hold, the most a sheet may take when read");
}

}  // namespace office
