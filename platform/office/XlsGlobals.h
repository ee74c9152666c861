// The workbook globals of an .xls stream: the sheet list, the shared strings, the cell
// formats that show dates, the date system and the code page.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/ElapsedTime.h"
#include "platform/office/XlsCodePage.h"

namespace office {

struct TXlsSheetEntry {
    std::string Name;
    std::uint32_t Offset = 0;  // where the sheet's records start in the stream
};

// The number formats of the cell formats (XF records, in order), asked for every number.
class TXlsNumberFormats {
public:
    void AddFormat(int id, std::string code) { FCodes[id] = std::move(code); }
    void AddCellFormat(int formatId) { FCellFormats.push_back(formatId); }
    // Decides per cell format once all records are read.
    void Settle();
    bool IsDate(int cellFormat) const;
    bool IsTimeOnly(int cellFormat) const;
    // The elapsed-time format of the cell format; null for any other.
    const TElapsedFormat* Elapsed(int cellFormat) const;

private:
    std::map<int, std::string> FCodes;
    std::vector<int> FCellFormats;
    std::vector<bool> FDate, FTimeOnly;
    std::vector<std::shared_ptr<const TElapsedFormat>> FElapsed;
};

struct TXlsGlobals {
    bool Biff8 = true;                   // the Excel 97 format; false: Excel 5 and 95
    std::vector<TXlsSheetEntry> Sheets;  // the worksheets, in the workbook's order
    int ActiveSheet = 0;                 // an index of Sheets
    std::deque<std::string> SharedStrings;
    // What the shared strings take to hold (TSheetHeldBytes): each sheet's count starts from it.
    std::uint64_t SharedStringsHeld = 0;
    TXlsNumberFormats Formats;
    bool Date1904 = false;
    TXlsCodePage CodePage;
};

// Reads the globals at the start of the stream. A stream that does not start with a workbook
// BOF record, an encrypted workbook and a damaged record raise EOfficeFileError naming the
// file and what is wrong; so do shared strings that take more than MaxSheetHeldBytes to hold.
TXlsGlobals ReadXlsGlobals(std::string_view stream, const std::string& fileName);

}  // namespace office
