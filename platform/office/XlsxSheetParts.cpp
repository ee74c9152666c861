// The shared strings and the cells of a sheet of an .xlsx, read as their parts are inflated.
#include "platform/office/XlsxSheetParts.h"

#include <cctype>
#include <cstdlib>

#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/office/SheetDates.h"
#include "platform/office/SheetText.h"
#include "platform/office/SheetTextBudget.h"
#include "platform/office/XmlPartStream.h"
#include "platform/rtl/NumberText.h"

namespace office {

namespace {

// Streams the part through the handler.
void StreamPart(TZipReader& zip, const std::string& part, TXmlPartHandler& handler)
{
    TXmlPartStream stream(handler, part, zip.FileName());
    zip.ReadInPieces(part, [&](const char* bytes, std::size_t size) { stream.Feed(bytes, size); });
    stream.Finish();
}

// The text of an element and all inside it, as it comes; no longer than a text node may be.
class TTextCapture {
public:
    TTextCapture(const std::string& part, const std::string& fileName) : FPart(part), FFileName(fileName) {}
    void Add(std::string_view text)
    {
        if (text.size() > MaxXmlTextBytes - FText.size()) RefuseHugeXmlText(FPart, FFileName);
        FText += text;
    }
    std::string Take() { return std::move(FText); }
    void Clear() { FText.clear(); }
    std::size_t Size() const { return FText.size(); }

private:
    const std::string& FPart;
    const std::string& FFileName;
    std::string FText;
};

// A string item (a shared string or a cell's inline string) whose element is at depth `base`:
// the texts of its <t> children, then those of the first <t> of each <r> run; each piece's
// escapes are read on their own, as each is a string of the format.
class TStringItem {
public:
    TStringItem(const std::string& part, const std::string& fileName)
        : FPart(part), FFileName(fileName), FCapture(part, fileName)
    {
    }

    void Begin(int base)
    {
        FBase = base;
        FTexts.clear();
        FRuns.clear();
        FTarget = nullptr;
        FInRun = false;
    }
    void StartElement(int depth, std::string_view name)
    {
        if (FTarget) return;  // an element inside a <t> only adds its text
        if (depth == FBase + 1 && name == "t") {
            Capture(FTexts, depth);
        } else if (depth == FBase + 1 && name == "r") {
            FInRun = true;
            FRunTaken = false;
        } else if (depth == FBase + 2 && FInRun && !FRunTaken && name == "t") {
            FRunTaken = true;
            Capture(FRuns, depth);
        }
    }
    void EndElement(int depth)
    {
        if (FTarget && depth == FTargetDepth) {
            *FTarget += DecodeSheetText(FCapture.Take());
            FTarget = nullptr;
        }
        if (depth == FBase + 1) FInRun = false;
    }
    // The item as a whole is no longer than one text node may be either.
    void Text(std::string_view text)
    {
        if (!FTarget) return;
        if (text.size() > MaxXmlTextBytes - (FTexts.size() + FRuns.size() + FCapture.Size()))
            RefuseHugeXmlText(FPart, FFileName);
        FCapture.Add(text);
    }
    std::string Result() const { return FTexts + FRuns; }

private:
    void Capture(std::string& target, int depth)
    {
        FTarget = &target;
        FTargetDepth = depth;
        FCapture.Clear();
    }

    const std::string& FPart;
    const std::string& FFileName;
    TTextCapture FCapture;
    int FBase = 0;
    std::string FTexts, FRuns;
    std::string* FTarget = nullptr;
    int FTargetDepth = 0;
    bool FInRun = false, FRunTaken = false;
};

// The <si> items of the shared-strings part (the children of its root).
class TSharedStringsReader : public TXmlPartHandler {
public:
    TSharedStringsReader(const std::string& part, const std::string& fileName) : FItem(part, fileName) {}

    void StartElement(int depth, std::string_view name, const TXmlAttributes&) override
    {
        if (depth == 1) {
            FInItem = name == "si";
            if (FInItem) FItem.Begin(depth);
        } else if (FInItem) {
            FItem.StartElement(depth, name);
        }
    }
    void EndElement(int depth, std::string_view) override
    {
        if (!FInItem) return;
        if (depth > 1) {
            FItem.EndElement(depth);
            return;
        }
        Strings.push_back(FItem.Result());
        FInItem = false;
    }
    void Text(std::string_view text) override
    {
        if (FInItem) FItem.Text(text);
    }

    std::vector<std::string> Strings;

private:
    TStringItem FItem;
    bool FInItem = false;
};

// "B12" → column 2, row 12; false for anything else.
bool ParseCellRef(const std::string& ref, int& col, int& row)
{
    std::size_t i = 0;
    while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) ++i;
    col = ColumnNumber(ref.substr(0, i));
    if (col == 0 || i == ref.size()) return false;
    char* end = nullptr;
    const long r = std::strtol(ref.c_str() + i, &end, 10);
    if (*end != '\0' || r <= 0 || r > MaxSheetRows) return false;
    row = static_cast<int>(r);
    return true;
}

// What the part says of one <c> element.
struct TCellElement {
    std::string Ref, Type, Style;
    bool HasValue = false, HasInline = false;
    std::string Value;  // the text of its first <v>
};

// The text of a cell, from what its element holds.
class TCellTexts {
public:
    TCellTexts(const std::string& fileName, const std::vector<std::string>& shared, const TNumberLook& look)
        : FFileName(fileName), FShared(shared), FLook(look), FBudget(fileName)
    {
    }

    // A shared string is counted in the budget before it is copied: many cells may name one long string.
    std::string Text(const TCellElement& c, std::string inlineText)
    {
        if (c.Type == "inlineStr") return Counted(std::move(inlineText));
        // A cell without a value (a formatted one) is empty and still counts in the used range.
        if (!c.HasValue) return {};
        // An error value ("#DIV/0!", "#N/A") reads as its text, as the programs show it.
        if (c.Type == "str" || c.Type == "e") return Counted(DecodeSheetText(c.Value));
        // A formula whose value was never calculated (<v></v>): an empty cell.
        if (c.Value.empty()) return {};
        if (c.Type == "s") {
            const std::string& text = SharedString(c);
            FBudget.Take(text.size());
            return text;
        }
        if (c.Type == "b") return c.Value == "1" || c.Value == "true" ? "1" : "0";
        return Counted(NumberText(c));
    }

private:
    // A text built from the cell's own bytes, counted in the sheet's budget.
    std::string Counted(std::string text)
    {
        FBudget.Take(text.size());
        return text;
    }

    const std::string& SharedString(const TCellElement& c) const
    {
        char* end = nullptr;
        const long i = std::strtol(c.Value.c_str(), &end, 10);
        if (*end != '\0' || i < 0 || i >= static_cast<long>(FShared.size()))
            throw EOfficeFileError("Incorrect Excel file " + FFileName + ": shared string \"" + c.Value +
                                   "\" of cell " + c.Ref);
        return FShared[static_cast<std::size_t>(i)];
    }

    // A number in a date style is a date: it reads as the program writes dates.
    std::string NumberText(const TCellElement& c) const
    {
        char* end = nullptr;
        const double d = std::strtod(c.Value.c_str(), &end);
        if (*end != '\0')
            throw EOfficeFileError("Incorrect Excel file " + FFileName + ": number \"" + c.Value + "\" in cell " +
                                   c.Ref);
        const int styleIndex = c.Style.empty() ? -1 : std::atoi(c.Style.c_str());
        if (FLook.Formats.IsDate(styleIndex))
            return SheetDateText(d, FLook.Formats.IsTimeOnly(styleIndex), FLook.Date1904);
        return rtl::FloatToStr(d);
    }

    const std::string& FFileName;
    const std::vector<std::string>& FShared;
    const TNumberLook& FLook;
    TSheetTextBudget FBudget;
};

// The <c> elements of the <row> elements of the first <sheetData> of a worksheet part:
// worksheet (depth 0) > sheetData (1) > row (2) > c (3) > v or is (4) > ...
class TSheetCellsReader : public TXmlPartHandler {
public:
    TSheetCellsReader(const std::string& part, const std::string& fileName, const std::vector<std::string>& shared,
                      const TNumberLook& look, TWorksheet& sheet)
        : FPart(part), FFileName(fileName), FTexts(fileName, shared, look), FValue(part, fileName),
          FInline(part, fileName), FSheet(sheet)
    {
    }

    void StartElement(int depth, std::string_view name, const TXmlAttributes& attributes) override
    {
        if (depth == 1 && name == "sheetData" && !FDataDone) FInData = true;
        else if (depth == 2 && FInData) FInRow = name == "row";
        else if (depth == 3 && FInRow) StartCell(name, attributes);
        else if (depth == 4 && FInCell) StartCellChild(name);
        else if (depth > 4 && FInInline) FInline.StartElement(depth, name);
    }
    void EndElement(int depth, std::string_view) override
    {
        if (depth == 1 && FInData) {
            FInData = false;
            FDataDone = true;
        } else if (depth == 2) {
            FInRow = false;
        } else if (depth == 3 && FInCell) {
            EndCell();
        } else if (depth == 4) {
            if (FInValue) FCell.Value = FValue.Take();
            FInValue = FInInline = false;
        } else if (depth > 4 && FInInline) {
            FInline.EndElement(depth);
        }
    }
    void Text(std::string_view text) override
    {
        if (FInValue) FValue.Add(text);
        else if (FInInline) FInline.Text(text);
    }

private:
    void StartCell(std::string_view name, const TXmlAttributes& attributes)
    {
        FInCell = name == "c";
        if (!FInCell) return;
        FCell = TCellElement();
        FCell.Ref = attributes.Value("r");
        FCell.Type = attributes.Value("t");
        FCell.Style = attributes.Value("s");
        FInline.Begin(4);
    }
    // The first <v> and the first <is> count; later ones are skipped, as is the inline
    // string of a cell of another type.
    void StartCellChild(std::string_view name)
    {
        if (name == "v" && !FCell.HasValue) {
            FCell.HasValue = FInValue = true;
            FValue.Clear();
        } else if (name == "is" && !FCell.HasInline) {
            FCell.HasInline = true;
            FInInline = FCell.Type == "inlineStr";
        }
    }
    void EndCell()
    {
        FInCell = false;
        TSheetCell cell;
        if (!ParseCellRef(FCell.Ref, cell.Col, cell.Row))
            throw EOfficeFileError("Incorrect Excel file " + FFileName + ": cell reference \"" + FCell.Ref + "\" in " +
                                   FPart);
        cell.Text = FTexts.Text(FCell, FInline.Result());
        FSheet.Cells.push_back(std::move(cell));
    }

    const std::string& FPart;
    const std::string& FFileName;
    TCellTexts FTexts;
    TTextCapture FValue;
    TStringItem FInline;
    TWorksheet& FSheet;
    TCellElement FCell;
    bool FInData = false, FDataDone = false, FInRow = false, FInCell = false, FInValue = false, FInInline = false;
};

}  // namespace

std::vector<std::string> ReadXlsxSharedStrings(TZipReader& zip, const std::string& part)
{
    if (part.empty() || !zip.Has(part)) return {};
    TSharedStringsReader reader(part, zip.FileName());
    StreamPart(zip, part, reader);
    return std::move(reader.Strings);
}

void ReadXlsxSheetCells(TZipReader& zip, const std::string& part, const std::vector<std::string>& shared,
                        const TNumberLook& look, TWorksheet& sheet)
{
    TSheetCellsReader reader(part, zip.FileName(), shared, look, sheet);
    StreamPart(zip, part, reader);
}

}  // namespace office
