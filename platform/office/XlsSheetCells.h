// The cells of one sheet of an .xls stream.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/office/Workbook.h"

namespace office {

struct TXlsGlobals;

// Reads the cell records of the sheet whose records start at `offset`, up to its EOF record:
// numbers (in a date format as dates), texts (inline or shared), booleans as "1" or "0",
// error values as their texts ("#DIV/0!"), formulas as their stored results; formatted cells
// without a value as empty cells. Only the cells the records name are stored: the dimensions
// the sheet claims allocate nothing. Damage, a cell past the last column a sheet has and
// cells that with the shared strings take more than MaxSheetHeldBytes to hold (TSheetHeldBytes)
// raise EOfficeFileError naming the file (and the record), before the memory is taken.
TWorksheet ReadXlsSheetCells(std::string_view stream, std::size_t offset, const TXlsGlobals& globals,
                             const std::string& fileName);

}  // namespace office
