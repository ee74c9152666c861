// Column letters and cell addresses of spreadsheet A1 notation.
#pragma once

#include <string>

namespace office {

// Column number (from 1) as letters: 1 A, 26 Z, 27 AA, 52 AZ, 53 BA, 703 AAA; any length.
std::string ColumnLetters(int column);
// Letters (either case) as a column number: "A" to "XFD", the last column a sheet can have;
// 0 for anything else.
int ColumnNumber(const std::string& letters);

// The largest sheet the workbook formats hold: columns A to XFD, rows 1 to 1,048,576.
constexpr int MaxSheetColumns = 16384;
constexpr int MaxSheetRows = 1048576;

}  // namespace office
