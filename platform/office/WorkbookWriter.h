// Spreadsheet workbooks written: a sheet of texts into a new or an existing .xlsx.
#pragma once

#include <string>
#include <vector>

namespace office {

// Writes rows of texts as a sheet (row 1, column A first). A text that is a plain decimal
// number is stored as a number, every other one as an inline string.
//
// SaveNewWorkbook writes a workbook that holds only this sheet. SaveSheetInWorkbook replaces
// the sheet of that name in an existing workbook (the last one so named) or adds it after
// the others, keeping every other part of the file. Both write through a temporary file
// renamed over the target: a failure raises EInOutError naming the file and an existing file
// stays as it was.
//
// A sheet of more rows or columns than the format holds (MaxSheetRows, MaxSheetColumns) is
// refused before anything is written, with EOfficeFileError naming the file and the limit:
// the programs reading it would cut it without a word. Rows without a cell are not written.
void SaveNewWorkbook(const std::string& fileName, const std::string& sheetName,
                     const std::vector<std::vector<std::string>>& rows);
void SaveSheetInWorkbook(const std::string& fileName, const std::string& sheetName,
                         const std::vector<std::vector<std::string>>& rows);
// The refusal of both, for a writer that checks the size before it gathers the rows.
void CheckSheetSize(const std::string& fileName, long long rowCount, long long colCount);

}  // namespace office
