// The shared strings and the cells of a sheet of an .xlsx, read as their parts are inflated.
#pragma once

#include <string>
#include <vector>

#include "platform/office/Workbook.h"
#include "platform/office/WorkbookStyles.h"
#include "platform/office/ZipArchive.h"

namespace office {

// How the cells of one workbook show their numbers: date styles and the date system.
struct TNumberLook {
    TCellFormats Formats;
    bool Date1904 = false;
};

// Both read their part as a stream and keep only the texts: however the part's XML runs
// (empty cells, long runs of attributes, elements the reader skips), memory grows with the
// strings and cells kept, not with the part. Errors are EOfficeFileError naming the file
// (and the part or cell); a part the workbook lacks gives no shared strings.
std::vector<std::string> ReadXlsxSharedStrings(TZipReader& zip, const std::string& part);
// The sheet's cells in the order the part holds them; their texts are counted in the
// sheet's budget (TSheetTextBudget) before they are kept.
void ReadXlsxSheetCells(TZipReader& zip, const std::string& part, const std::vector<std::string>& shared,
                        const TNumberLook& look, TWorksheet& sheet);

}  // namespace office
