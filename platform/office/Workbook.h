// Spreadsheet workbooks read: .xlsx (zip parts of XML) and .xls.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace office {

struct TSheetCell {
    int Row = 0;  // from 1
    int Col = 0;  // from 1
    std::string Text;
};

struct TWorksheet {
    std::string Name;
    // The cells the sheet holds, row by row; a cell without a value (a formatted one, a
    // formula never calculated) has an empty text and counts in the used range. A deque: it
    // grows without moving what it holds, so a sheet takes the memory its cells are counted
    // at (TSheetHeldBytes), never twice that while it grows.
    std::deque<TSheetCell> Cells;
    // The used range in absolute A1 notation ("$B$2:$E$40", "$C$3" for one cell, "" when
    // the sheet holds nothing).
    std::string UsedRangeAddress() const;
};

// A workbook opened for reading: its sheet list is read at once, a sheet's cells only when
// that sheet is asked for, so listing the sheets or loading one sheet reads no other sheet.
// Values come as text: strings (shared or inline) as they stand, numbers through FloatToStr,
// booleans as "1" or "0" (the .xls reader gives them as those numbers, so both formats
// read them alike), error values as their texts ("#DIV/0!", "#N/A"); formulas without a
// cached value read as empty cells. Opening and reading raise EOfficeFileError naming the
// file and what is wrong, running out of memory included; a sheet whose cells, with the
// shared strings they may name, take more than MaxSheetHeldBytes to hold is refused as it is
// read, before it takes that memory.
class TWorkbook {
public:
    // Where the cells of a sheet come from: each format reads them its own way.
    class TSheetSource {
    public:
        virtual ~TSheetSource() = default;
        virtual TWorksheet ReadSheet(int index) = 0;
    };

    static TWorkbook Open(const std::string& fileName);

    int Count() const { return static_cast<int>(FNames.size()); }
    const std::string& SheetName(int index) const { return FNames[index]; }
    int ActiveSheet() const { return FActive; }
    TWorksheet ReadSheet(int index) const;

    // A workbook of these sheets (the readers of each format make theirs with it).
    static TWorkbook FromSource(std::vector<std::string> names, int active, std::shared_ptr<TSheetSource> source,
                                const std::string& fileName);

private:
    std::vector<std::string> FNames;
    int FActive = 0;
    std::shared_ptr<TSheetSource> FSource;
    std::string FFileName;
};

}  // namespace office
