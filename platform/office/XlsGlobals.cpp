// The workbook globals of an .xls stream.
#include "platform/office/XlsGlobals.h"

#include "platform/office/OfficeErrors.h"
#include "platform/office/SheetDates.h"
#include "platform/office/SheetHeldBytes.h"
#include "platform/office/XlsRecords.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

constexpr std::uint16_t Biff8Version = 0x0600;
constexpr std::uint16_t Biff5Version = 0x0500;
constexpr std::uint16_t GlobalsKind = 0x0005;
constexpr std::uint8_t WorksheetKind = 0x00;

// The first record: a BOF of the workbook globals, which tells the format's version.
bool ReadGlobalsBof(TXlsRecordReader& records, const std::string& fileName)
{
    TXlsRecord record;
    if (!records.Next(record) || record.Id != xrBof)
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) +
                               ": not a workbook (no BOF record)");
    TXlsCursor in(record, fileName);
    const std::uint16_t version = in.U16();
    const std::uint16_t kind = in.U16();
    if (kind != GlobalsKind)
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) +
                               ": not a workbook (its first part is no workbook globals)");
    if (version != Biff8Version && version != Biff5Version)
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": format version " +
                               std::to_string(version >> 8) + " is not read (Excel 5 to 2003 workbooks are)");
    return version == Biff8Version;
}

std::string SheetName(TXlsCursor& in, const TXlsGlobals& g)
{
    const std::size_t count = in.U8();
    return g.Biff8 ? in.UnicodeText(count) : in.ByteText(count, g.CodePage);
}

void ReadSharedStrings(TXlsCursor& in, TXlsGlobals& g, const std::string& fileName)
{
    TSheetHeldBytes held(fileName, g.SharedStringsHeld);
    in.U32();  // how many cells use them
    const std::uint32_t unique = in.U32();
    // The count is the file's word: the strings are read while the record holds them, each at
    // least three bytes, so a false count neither allocates nor loops beyond the record.
    for (std::uint32_t i = 0; i < unique && in.Left() > 0; ++i) {
        const std::size_t count = in.U16();
        std::string text = in.UnicodeText(count);
        held.TakeString(text.size());
        g.SharedStrings.push_back(std::move(text));
    }
    g.SharedStringsHeld = held.Held();
}

void ReadFormat(TXlsCursor& in, TXlsGlobals& g)
{
    const int id = in.U16();
    if (g.Biff8) {
        const std::size_t count = in.U16();
        g.Formats.AddFormat(id, in.UnicodeText(count));
    } else {
        const std::size_t count = in.U8();
        g.Formats.AddFormat(id, in.ByteText(count, g.CodePage));
    }
}

// One record of the globals; false at their end.
bool ReadGlobalsRecord(const TXlsRecord& record, TXlsGlobals& g, std::vector<int>& sheetOfTab, int& activeTab,
                       bool& windowSeen, const std::string& fileName)
{
    TXlsCursor in(record, fileName);
    switch (record.Id) {
    case xrEof: return false;
    case xrFilePass:
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) +
                               ": the workbook is encrypted (password-protected)");
    case xrCodePage: g.CodePage = TXlsCodePage(in.U16()); break;
    case xrDateMode: g.Date1904 = in.U16() != 0; break;
    case xrWindow1:
        // The first window's selected tab is the active sheet.
        if (!windowSeen) {
            in.Skip(10);
            activeTab = in.U16();
            windowSeen = true;
        }
        break;
    case xrBoundSheet: {
        TXlsSheetEntry entry;
        entry.Offset = in.U32();
        in.U8();  // visibility: hidden sheets are listed too
        const std::uint8_t kind = in.U8();
        entry.Name = SheetName(in, g);
        // Chart and module sheets hold no cells: only worksheets are listed.
        sheetOfTab.push_back(kind == WorksheetKind ? static_cast<int>(g.Sheets.size()) : -1);
        if (kind == WorksheetKind) g.Sheets.push_back(std::move(entry));
        break;
    }
    case xrSst: ReadSharedStrings(in, g, fileName); break;
    case xrFormat: ReadFormat(in, g); break;
    case xrXf:
        in.U16();  // font
        g.Formats.AddCellFormat(in.U16());
        break;
    default: break;
    }
    return true;
}

}  // namespace

void TXlsNumberFormats::Settle()
{
    FDate.clear();
    FTimeOnly.clear();
    FElapsed.clear();
    std::map<int, TDateLook> looks;
    for (int id : FCellFormats) {
        auto [look, fresh] = looks.try_emplace(id);
        if (fresh) {
            const auto code = FCodes.find(id);
            look->second = DateLookOf(id, code == FCodes.end() ? std::string() : code->second);
        }
        FDate.push_back(look->second.Date);
        FTimeOnly.push_back(look->second.TimeOnly);
        FElapsed.push_back(look->second.Elapsed);
    }
}

bool TXlsNumberFormats::IsDate(int cellFormat) const
{
    return cellFormat >= 0 && cellFormat < static_cast<int>(FDate.size()) &&
           FDate[static_cast<std::size_t>(cellFormat)];
}

bool TXlsNumberFormats::IsTimeOnly(int cellFormat) const
{
    return cellFormat >= 0 && cellFormat < static_cast<int>(FTimeOnly.size()) &&
           FTimeOnly[static_cast<std::size_t>(cellFormat)];
}

const TElapsedFormat* TXlsNumberFormats::Elapsed(int cellFormat) const
{
    if (cellFormat < 0 || cellFormat >= static_cast<int>(FElapsed.size())) return nullptr;
    return FElapsed[static_cast<std::size_t>(cellFormat)].get();
}

TXlsGlobals ReadXlsGlobals(std::string_view stream, const std::string& fileName)
{
    TXlsGlobals g;
    TXlsRecordReader records(stream, 0, fileName);
    g.Biff8 = ReadGlobalsBof(records, fileName);
    std::vector<int> sheetOfTab;
    int activeTab = 0;
    bool windowSeen = false;
    TXlsRecord record;
    while (records.Next(record))
        if (!ReadGlobalsRecord(record, g, sheetOfTab, activeTab, windowSeen, fileName)) break;
    g.Formats.Settle();
    if (activeTab >= 0 && activeTab < static_cast<int>(sheetOfTab.size()) &&
        sheetOfTab[static_cast<std::size_t>(activeTab)] >= 0)
        g.ActiveSheet = sheetOfTab[static_cast<std::size_t>(activeTab)];
    return g;
}

}  // namespace office
