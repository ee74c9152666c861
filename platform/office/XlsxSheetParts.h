// The shared strings and the cells of a sheet of an .xlsx, read as their parts are inflated.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/office/Workbook.h"
#include "platform/office/WorkbookStyles.h"
#include "platform/office/ZipArchive.h"

namespace office {

// How the cells of one workbook show their numbers: date styles and the date system.
struct TNumberLook {
    TCellFormats Formats;
    bool Date1904 = false;
};

// The shared strings of a workbook, with what they take to hold (TSheetHeldBytes): a sheet's
// cells are counted on from there.
struct TSharedStrings {
    std::deque<std::string> Texts;
    std::uint64_t Held = 0;
};

// Both read their part as a stream and keep only the texts: however the part's XML runs
// (empty cells, long runs of attributes, elements the reader skips), memory grows with the
// strings and cells kept, not with the part, and each string and cell is counted with its
// text and what holding it costs before it is kept. Errors are EOfficeFileError naming the
// file (and the part or cell); a part the workbook lacks gives no shared strings.
TSharedStrings ReadXlsxSharedStrings(TZipReader& zip, const std::string& part);
// The sheet's cells in the order the part holds them. A row without its number ("r") follows
// the row before it, a cell without its reference the cell before it in its row.
void ReadXlsxSheetCells(TZipReader& zip, const std::string& part, const TSharedStrings& shared, const TNumberLook& look,
                        TWorksheet& sheet);

}  // namespace office
