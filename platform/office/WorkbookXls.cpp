// Spreadsheet workbooks in the older binary .xls format, read through libfreexl.
#include <freexl.h>

#include <cstdio>
#include <memory>

#include "platform/office/OfficeErrors.h"
#include "platform/office/Workbook.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

// The reader gives dates as "YYYY-MM-DD", date-times as "YYYY-MM-DD HH:MM:SS" and times as
// "HH:MM:SS": they read as the program writes dates and times (an odd text stays as it is).
std::string DateCellText(int type, const char* text)
{
    if (!text) return {};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    rtl::TDateTime value = 0;
    if (type == FREEXL_CELL_TIME) {
        if (std::sscanf(text, "%d:%d:%d", &h, &mi, &sec) != 3 || !rtl::TryEncodeTime(h, mi, sec, 0, value))
            return text;
        return rtl::TimeToStr(value);
    }
    const int n = std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &sec);
    if (n < 3 || !rtl::TryEncodeDateTime(y, mo, d, h, mi, sec, 0, value)) return text;
    return rtl::DateTimeToStr(value);
}

}  // namespace

namespace {

// The library's handle, closed on every way out.
class TXlsHandle {
public:
    ~TXlsHandle()
    {
        if (FHandle) freexl_close(FHandle);
    }
    const void* FHandle = nullptr;
};

std::string CellText(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT: return std::to_string(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return rtl::FloatToStr(v.value.double_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return DateCellText(v.type, v.value.text_value);
    default: return v.value.text_value ? v.value.text_value : "";
    }
}

// The sheets of an .xls: the list comes from the library's quick look at the file, the cells
// from a full read when a sheet is asked for.
class TXlsSheets : public TWorkbook::TSheetSource {
public:
    explicit TXlsSheets(std::string fileName) : FFileName(std::move(fileName)) {}

    TWorksheet ReadSheet(int index) override
    {
        TXlsHandle xls;
        const std::string path = rtl::MapPath(FFileName);
        if (freexl_open(path.c_str(), &xls.FHandle) != FREEXL_OK)
            throw EOfficeFileError("Incorrect Excel file " + FFileName + ": not a workbook");
        // The library lists the sheets of such a file but gives up on its texts without
        // saying so: it cannot join a text that continues over several records, as the
        // format splits texts of more than about 8,200 characters.
        if (!xls.FHandle)
            throw EOfficeFileError("Incorrect Excel file " + FFileName +
                                   ": its texts cannot be read (a text longer than about 8,200 characters, "
                                   "stored in several records, is beyond the .xls reader)");
        TWorksheet sheet;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(xls.FHandle, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(xls.FHandle, &rows, &cols) != FREEXL_OK)
            throw EOfficeFileError("Incorrect Excel file " + FFileName + ": sheet " + std::to_string(index + 1));
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xls.FHandle, r, c, &v) != FREEXL_OK)
                    throw EOfficeFileError("Incorrect Excel file " + FFileName + ": cell " + std::to_string(r + 1) +
                                           ", " + std::to_string(c + 1));
                if (v.type == FREEXL_CELL_NULL) continue;
                sheet.Cells.push_back({static_cast<int>(r) + 1, static_cast<int>(c) + 1, CellText(v)});
            }
        }
        return sheet;
    }

private:
    std::string FFileName;
};

}  // namespace

TWorkbook ReadXls(const std::string& fileName)
{
    TXlsHandle xls;
    const std::string path = rtl::MapPath(fileName);
    if (freexl_open_info(path.c_str(), &xls.FHandle) != FREEXL_OK || !xls.FHandle)
        throw EOfficeFileError("Incorrect Excel file " + fileName + ": not a workbook");
    unsigned int count = 0;
    if (freexl_get_info(xls.FHandle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        throw EOfficeFileError("Incorrect Excel file " + fileName + ": no sheets");
    std::vector<std::string> names;
    for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.FHandle, static_cast<unsigned short>(i), &name) != FREEXL_OK) name = nullptr;
        names.emplace_back(name ? name : "");
    }
    return TWorkbook::FromSource(std::move(names), 0, std::make_shared<TXlsSheets>(fileName), fileName);
}

}  // namespace office
