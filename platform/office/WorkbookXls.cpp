// Spreadsheet workbooks in the older binary .xls format (Excel 5 to 2003): the workbook stream
// is taken from its compound document by libgsf and its records are read here.
#include <memory>

#include "platform/office/OfficeErrors.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsContainer.h"
#include "platform/office/XlsGlobals.h"
#include "platform/office/XlsSheetCells.h"

namespace office {

namespace {

// The sheets of an .xls: the stream and its globals are kept from the open, and a sheet's
// records are read when the sheet is asked for.
class TXlsSheets : public TWorkbook::TSheetSource {
public:
    TXlsSheets(std::string fileName, std::string stream, TXlsGlobals globals)
        : FFileName(std::move(fileName)), FStream(std::move(stream)), FGlobals(std::move(globals))
    {
    }

    TWorksheet ReadSheet(int index) override
    {
        const TXlsSheetEntry& entry = FGlobals.Sheets[static_cast<std::size_t>(index)];
        return ReadXlsSheetCells(FStream, entry.Offset, FGlobals, FFileName);
    }

private:
    std::string FFileName;
    std::string FStream;
    TXlsGlobals FGlobals;
};

}  // namespace

TWorkbook ReadXls(const std::string& fileName)
{
    std::string stream = ReadXlsWorkbookStream(fileName);
    TXlsGlobals globals = ReadXlsGlobals(stream, fileName);
    std::vector<std::string> names;
    for (const TXlsSheetEntry& sheet : globals.Sheets) names.push_back(sheet.Name);
    const int active = globals.ActiveSheet;
    return TWorkbook::FromSource(std::move(names), active,
                                 std::make_shared<TXlsSheets>(fileName, std::move(stream), std::move(globals)),
                                 fileName);
}

}  // namespace office
