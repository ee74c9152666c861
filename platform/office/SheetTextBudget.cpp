// The count of the text bytes a sheet's cells take as they are read, against the limit of a sheet.
#include "platform/office/SheetTextBudget.h"

#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"

namespace office {

void TSheetTextBudget::Take(std::size_t bytes)
{
    if (bytes <= MaxSheetTextBytes - FTaken) {
        FTaken += bytes;
        return;
    }
    throw EOfficeFileError("Incorrect Excel file " + FFileName + ": the texts of a sheet's cells come to more than " +
                           std::to_string(MaxSheetTextBytes) + " bytes (" + std::to_string(MaxSheetTextBytes >> 20) +
                           " MiB), the most a sheet may hold when read");
}

}  // namespace office
