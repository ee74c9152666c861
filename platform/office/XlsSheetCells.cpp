// The cells of one sheet of an .xls stream, record by record.
#include "platform/office/XlsSheetCells.h"

#include <cstring>

#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/office/SheetDates.h"
#include "platform/office/SheetHeldBytes.h"
#include "platform/office/XlsGlobals.h"
#include "platform/office/XlsRecords.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

constexpr std::size_t NoCell = static_cast<std::size_t>(-1);

// A number packed in 30 bits: an integer or the high bits of a double, perhaps divided by 100.
double RkValue(std::uint32_t rk)
{
    double value = 0;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = std::uint64_t{rk & 0xFFFFFFFCu} << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 0x01 ? value / 100 : value;
}

// The text the programs show for an error value's code; "" for a code the format does not have.
const char* ErrorText(std::uint8_t code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    case 0x2B: return "#GETTING_DATA";
    default: return "";
    }
}

class TSheetReader {
public:
    TSheetReader(const TXlsGlobals& globals, const std::string& fileName)
        : FGlobals(globals), FFileName(fileName), FHeld(fileName, globals.SharedStringsHeld)
    {
    }

    void Read(const TXlsRecord& record);
    TWorksheet Take() { return std::move(FSheet); }

private:
    // A cell of a text built from the record's own bytes, counted with what its record takes.
    void Add(int row, int col, std::string text)
    {
        FHeld.TakeCell(text.size());
        FSheet.Cells.push_back({row + 1, col + 1, std::move(text)});
    }
    // A text many cells may name: counted before it is copied.
    void AddShared(int row, int col, const std::string& text)
    {
        FHeld.TakeCell(text.size());
        FSheet.Cells.push_back({row + 1, col + 1, text});
    }
    // The sheets of the format have at most MaxSheetColumns columns; a record naming one past
    // them is damage, and a grid as wide would take the memory of millions of columns.
    static void CheckColumn(TXlsCursor& in, long long lastCol)
    {
        if (lastCol >= MaxSheetColumns)
            in.Fail("names column " + std::to_string(lastCol + 1) + ", past the last column a sheet has (" +
                    std::to_string(MaxSheetColumns) + ")");
    }
    std::string Number(double value, int cellFormat) const
    {
        const TElapsedFormat* elapsed = FGlobals.Formats.Elapsed(cellFormat);
        if (elapsed != nullptr || FGlobals.Formats.IsDate(cellFormat))
            return SheetSerialText(value, elapsed, FGlobals.Formats.IsTimeOnly(cellFormat), FGlobals.Date1904);
        return rtl::FloatToStr(value);
    }
    std::string Text(TXlsCursor& in) const
    {
        const std::size_t count = in.U16();
        return FGlobals.Biff8 ? in.UnicodeText(count) : in.ByteText(count, FGlobals.CodePage);
    }
    void SharedString(TXlsCursor& in, int row, int col);
    void Formula(TXlsCursor& in, int row, int col, int cellFormat);
    void MulRk(TXlsCursor& in, int row);
    void MulBlank(TXlsCursor& in, int row);

    const TXlsGlobals& FGlobals;
    const std::string& FFileName;
    TWorksheet FSheet;
    TSheetHeldBytes FHeld;
    // The cell of a formula whose text result comes in the STRING record after it.
    std::size_t FStringCell = NoCell;
};

void TSheetReader::SharedString(TXlsCursor& in, int row, int col)
{
    const std::uint32_t index = in.U32();
    if (index >= FGlobals.SharedStrings.size())
        in.Fail("names shared string " + std::to_string(index) + " of " +
                std::to_string(FGlobals.SharedStrings.size()));
    AddShared(row, col, FGlobals.SharedStrings[index]);
}

// The stored result: a number, or after the marker 0xFFFF in its last two bytes a text (in
// the next STRING record), a boolean, an error or the empty text.
void TSheetReader::Formula(TXlsCursor& in, int row, int col, int cellFormat)
{
    std::uint8_t bytes[8];
    for (std::uint8_t& b : bytes) b = in.U8();
    if (bytes[6] != 0xFF || bytes[7] != 0xFF) {
        double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        Add(row, col, Number(value, cellFormat));
        return;
    }
    switch (bytes[0]) {
    case 0:
        Add(row, col, "");
        FStringCell = FSheet.Cells.size() - 1;
        break;
    case 1: Add(row, col, bytes[2] ? "1" : "0"); break;
    case 2: Add(row, col, ErrorText(bytes[2])); break;
    default: Add(row, col, ""); break;  // the empty text
    }
}

void TSheetReader::MulRk(TXlsCursor& in, int row)
{
    const int first = in.U16();
    // Six bytes a cell, then the last column's two.
    const std::size_t count = in.Left() >= 2 ? (in.Left() - 2) / 6 : 0;
    CheckColumn(in, first + static_cast<long long>(count) - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const int cellFormat = in.U16();
        Add(row, first + static_cast<int>(i), Number(RkValue(in.U32()), cellFormat));
    }
}

void TSheetReader::MulBlank(TXlsCursor& in, int row)
{
    const int first = in.U16();
    const std::size_t count = in.Left() >= 2 ? (in.Left() - 2) / 2 : 0;
    CheckColumn(in, first + static_cast<long long>(count) - 1);
    for (std::size_t i = 0; i < count; ++i) {
        in.U16();
        Add(row, first + static_cast<int>(i), "");
    }
}

void TSheetReader::Read(const TXlsRecord& record)
{
    TXlsCursor in(record, FFileName);
    if (record.Id == xrString) {
        if (FStringCell != NoCell) {
            std::string text = Text(in);
            FHeld.TakeText(text.size());
            FSheet.Cells[FStringCell].Text = std::move(text);
        }
        FStringCell = NoCell;
        return;
    }
    switch (record.Id) {
    case xrLabelSst:
    case xrLabel:
    case xrRString:
    case xrNumber:
    case xrRk:
    case xrBoolErr:
    case xrBlank:
    case xrFormula:
    case xrMulRk:
    case xrMulBlank: break;
    default: return;  // no cell
    }
    FStringCell = NoCell;
    const int row = in.U16();
    if (record.Id == xrMulRk) return MulRk(in, row);
    if (record.Id == xrMulBlank) return MulBlank(in, row);
    const int col = in.U16();
    CheckColumn(in, col);
    const int cellFormat = in.U16();
    switch (record.Id) {
    case xrLabelSst: SharedString(in, row, col); break;
    case xrLabel:
    case xrRString: Add(row, col, Text(in)); break;
    case xrNumber: Add(row, col, Number(in.F64(), cellFormat)); break;
    case xrRk: Add(row, col, Number(RkValue(in.U32()), cellFormat)); break;
    case xrBoolErr: {
        const std::uint8_t value = in.U8();
        const bool isError = in.U8() != 0;
        Add(row, col, isError ? ErrorText(value) : value ? "1" : "0");
        break;
    }
    case xrFormula: Formula(in, row, col, cellFormat); break;
    default: Add(row, col, ""); break;  // a formatted cell without a value
    }
}

}  // namespace

TWorksheet ReadXlsSheetCells(std::string_view stream, std::size_t offset, const TXlsGlobals& globals,
                             const std::string& fileName)
{
    TXlsRecordReader records(stream, offset, fileName);
    TXlsRecord record;
    if (!records.Next(record) || record.Id != xrBof)
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": no sheet starts at byte " +
                               std::to_string(offset));
    TSheetReader reader(globals, fileName);
    // Charts inside a sheet are parts of their own, BOF to EOF, within the sheet's.
    int depth = 1;
    while (depth > 0 && records.Next(record)) {
        if (record.Id == xrBof) ++depth;
        else if (record.Id == xrEof) --depth;
        else if (depth == 1) reader.Read(record);
    }
    return reader.Take();
}

}  // namespace office
