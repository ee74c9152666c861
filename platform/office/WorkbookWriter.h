// Spreadsheet workbooks written: a sheet of texts into a new or an existing .xlsx.
#pragma once

#include <string>
#include <vector>

namespace office {

// The rows of a sheet to write, handed to the writer one at a time, so that a large sheet is
// never held whole: row 1, column A first, every row ColCount() texts wide.
class TSheetRows {
public:
    virtual ~TSheetRows() = default;
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    // Called once the target file is taken, before the first row is asked for.
    virtual void Started() {}
    // Row r (from 0; each row asked once, in order) into `texts`, which comes with ColCount()
    // empty texts; false for a row that holds no text, which leaves them empty.
    virtual bool ReadRow(int r, std::vector<std::string>& texts) = 0;
};

// Writes the rows as a sheet. A text that is a plain decimal number is stored as a number,
// a text in the program's date and time formats as a date (ParseSheetDate; an elapsed time
// in an elapsed-time format), every other one as an inline string.
//
// SaveNewWorkbook writes a workbook that holds only this sheet, in the 1900 date system.
// SaveSheetInWorkbook replaces the sheet of that name in an existing workbook (the last one
// so named) or adds it after the others, keeping every other part of the file; its dates are
// written in the workbook's own date system (a date the 1904 system cannot hold, before
// 1904, as its text). Both write through a temporary file renamed over the target: a failure
// raises EInOutError naming the file and an existing file stays as it was. The target is
// taken before the workbook or a row is read, so a file the user protected, a missing folder
// or one that takes no file is refused at once ('Cannot create file "name". reason').
//
// A sheet of more rows or columns than the format holds (MaxSheetRows, MaxSheetColumns) is
// refused before anything is written, with EOfficeFileError naming the file and the limit:
// the programs reading it would cut it without a word. Rows without a cell are not written.
void SaveNewWorkbook(const std::string& fileName, const std::string& sheetName, TSheetRows& rows);
void SaveSheetInWorkbook(const std::string& fileName, const std::string& sheetName, TSheetRows& rows);
// The refusal of both, for a writer that checks the size before it reads a row.
void CheckSheetSize(const std::string& fileName, long long rowCount, long long colCount);

}  // namespace office
