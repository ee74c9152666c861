// The shared strings and the cells of a sheet of an .xlsx, read as their parts are inflated.
#include "platform/office/XlsxSheetParts.h"

#include <cctype>
#include <cstdlib>

#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/office/SheetDates.h"
#include "platform/office/SheetText.h"
#include "platform/office/SheetHeldBytes.h"
#include "platform/office/XmlPartStream.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

// A reader of a streamed part that counts what it keeps (TSheetHeldBytes).
class THoldingReader : public TXmlPartHandler {
public:
    // The bytes what the reader kept of this part takes to hold.
    virtual std::uint64_t HeldOfPart() const = 0;
};

// Streams the part through the reader. The part may inflate to MaxZipPartsBytes, and past
// them to MaxStreamedXmlPerHeldByte bytes for each byte the reader holds: XML that builds
// nothing (white space, elements the reader skips) is refused once it passes them.
void StreamPart(TZipReader& zip, const std::string& part, THoldingReader& reader)
{
    TXmlPartStream stream(reader, part, zip.FileName());
    std::uint64_t streamed = 0;
    zip.ReadInPieces(part, [&](const char* bytes, std::size_t size) {
        streamed += size;
        if (streamed > MaxZipPartsBytes &&
            (streamed - MaxZipPartsBytes) / MaxStreamedXmlPerHeldByte > reader.HeldOfPart())
            throw EOfficeFileError(
                "Incorrect part " + rtl::ShownValue(part) + " in " + rtl::DisplayPath(zip.FileName()) + ": " +
                std::to_string(streamed) + " bytes of XML for cells and strings that take " +
                std::to_string(reader.HeldOfPart()) + " bytes to hold, far more XML than a real part holds for them");
        stream.Feed(bytes, size);
    });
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
class TSharedStringsReader : public THoldingReader {
public:
    TSharedStringsReader(const std::string& part, const std::string& fileName) : FItem(part, fileName), FHeld(fileName)
    {
    }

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
        std::string text = FItem.Result();
        FHeld.TakeString(text.size());
        Strings.Texts.push_back(std::move(text));
        FInItem = false;
    }
    void Text(std::string_view text) override
    {
        if (FInItem) FItem.Text(text);
    }

    std::uint64_t HeldOfPart() const override { return FHeld.Held(); }

    TSharedStrings Take()
    {
        Strings.Held = FHeld.Held();
        return std::move(Strings);
    }

private:
    TSharedStrings Strings;
    TStringItem FItem;
    TSheetHeldBytes FHeld;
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

// What the part says of one <c> element, and where the cell stands.
struct TCellElement {
    std::string Ref, Type, Style;
    int Col = 0, Row = 0;
    bool HasValue = false, HasInline = false;
    std::string Value;  // the text of its first <v>
    // The cell as messages name it: its reference, or where it stands when it has none.
    std::string Name() const { return Ref.empty() ? ColumnLetters(Col) + std::to_string(Row) : Ref; }
};

// The text of a cell, from what its element holds.
class TCellTexts {
public:
    TCellTexts(const std::string& fileName, const TSharedStrings& shared, const TNumberLook& look)
        : FFileName(fileName), FShared(shared), FLook(look)
    {
    }

    std::string Text(const TCellElement& c, std::string inlineText) const
    {
        if (c.Type == "inlineStr") return inlineText;
        // A cell without a value (a formatted one) is empty and still counts in the used range.
        if (!c.HasValue) return {};
        // An error value ("#DIV/0!", "#N/A") reads as its text, as the programs show it.
        if (c.Type == "str" || c.Type == "e") return DecodeSheetText(c.Value);
        // A formula whose value was never calculated (<v></v>): an empty cell.
        if (c.Value.empty()) return {};
        if (c.Type == "s") return SharedString(c);
        if (c.Type == "b") return c.Value == "1" || c.Value == "true" ? "1" : "0";
        if (c.Type == "d") return DateText(c);
        return NumberText(c);
    }

private:
    [[noreturn]] void Refuse(const std::string& what, const TCellElement& c) const
    {
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(FFileName) + ": " + what + " " +
                               rtl::QuotedValue(c.Value, '"') + " in cell " + c.Name());
    }

    const std::string& SharedString(const TCellElement& c) const
    {
        char* end = nullptr;
        const long i = std::strtol(c.Value.c_str(), &end, 10);
        if (*end != '\0' || i < 0 || i >= static_cast<long>(FShared.Texts.size())) Refuse("shared string", c);
        return FShared.Texts[static_cast<std::size_t>(i)];
    }

    // A date cell holds its date as ISO 8601 text; it reads as a number in a date style does.
    std::string DateText(const TCellElement& c) const
    {
        std::string text;
        if (!IsoSheetDateText(c.Value, text)) Refuse("date", c);
        return text;
    }

    // A number in a date style is a date: it reads as the program writes dates; one in an
    // elapsed-time style as the span the style shows.
    std::string NumberText(const TCellElement& c) const
    {
        char* end = nullptr;
        const double d = std::strtod(c.Value.c_str(), &end);
        if (*end != '\0') Refuse("number", c);
        const int styleIndex = c.Style.empty() ? -1 : std::atoi(c.Style.c_str());
        const TElapsedFormat* elapsed = FLook.Formats.Elapsed(styleIndex);
        if (elapsed != nullptr || FLook.Formats.IsDate(styleIndex))
            return SheetSerialText(d, elapsed, FLook.Formats.IsTimeOnly(styleIndex), FLook.Date1904);
        return rtl::FloatToStr(d);
    }

    const std::string& FFileName;
    const TSharedStrings& FShared;
    const TNumberLook& FLook;
};

// The <c> elements of the <row> elements of the first <sheetData> of a worksheet part:
// worksheet (depth 0) > sheetData (1) > row (2) > c (3) > v or is (4) > ...
class TSheetCellsReader : public THoldingReader {
public:
    TSheetCellsReader(const std::string& part, const std::string& fileName, const TSharedStrings& shared,
                      const TNumberLook& look, TWorksheet& sheet)
        : FPart(part), FFileName(fileName), FTexts(fileName, shared, look), FHeld(fileName, shared.Held),
          FSharedHeld(shared.Held), FValue(part, fileName), FInline(part, fileName), FSheet(sheet)
    {
    }

    std::uint64_t HeldOfPart() const override { return FHeld.Held() - FSharedHeld; }

    void StartElement(int depth, std::string_view name, const TXmlAttributes& attributes) override
    {
        if (depth == 1 && name == "sheetData" && !FDataDone) FInData = true;
        else if (depth == 2 && FInData) StartRow(name, attributes);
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
    // A row without its number follows the row before it, as other programs read it. A number
    // that is none matters only to a cell without its reference (FRow stays unknown, -1).
    void StartRow(std::string_view name, const TXmlAttributes& attributes)
    {
        FInRow = name == "row";
        if (!FInRow) return;
        FColumn = 0;
        const std::string number = attributes.Value("r");
        if (number.empty()) {
            if (FRow >= 0) ++FRow;
            return;
        }
        char* end = nullptr;
        const long r = std::strtol(number.c_str(), &end, 10);
        const bool valid = *end == '\0' && r > 0 && r <= MaxSheetRows;
        FRow = valid ? static_cast<int>(r) : -1;
        if (!valid) FBadRowNumber = number;
    }
    void StartCell(std::string_view name, const TXmlAttributes& attributes)
    {
        FInCell = name == "c";
        if (!FInCell) return;
        FCell = TCellElement();
        FCell.Ref = attributes.Value("r");
        FCell.Type = attributes.Value("t");
        FCell.Style = attributes.Value("s");
        PlaceCell();
        FInline.Begin(4);
    }
    // A cell without its reference stands in the column after the cell before it in its row.
    void PlaceCell()
    {
        if (FCell.Ref.empty()) {
            if (FRow < 0)
                throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(FFileName) + ": row number " +
                                       rtl::QuotedValue(FBadRowNumber, '"') + " in " + rtl::ShownValue(FPart));
            if (FRow == 0 || FRow > MaxSheetRows || FColumn >= MaxSheetColumns)
                throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(FFileName) +
                                       ": a cell without reference in " + rtl::ShownValue(FPart) +
                                       " comes after the last " + (FColumn >= MaxSheetColumns ? "column" : "row") +
                                       " a sheet has");
            FCell.Row = FRow;
            FCell.Col = ++FColumn;
        } else if (ParseCellRef(FCell.Ref, FCell.Col, FCell.Row)) {
            FColumn = FCell.Col;
        } else {
            throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(FFileName) + ": cell reference " +
                                   rtl::QuotedValue(FCell.Ref, '"') + " in " + rtl::ShownValue(FPart));
        }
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
    // The cell is counted with its text before it is kept.
    void EndCell()
    {
        FInCell = false;
        TSheetCell cell;
        cell.Col = FCell.Col;
        cell.Row = FCell.Row;
        cell.Text = FTexts.Text(FCell, FInline.Result());
        FHeld.TakeCell(cell.Text.size());
        FSheet.Cells.push_back(std::move(cell));
    }

    const std::string& FPart;
    const std::string& FFileName;
    TCellTexts FTexts;
    TSheetHeldBytes FHeld;
    std::uint64_t FSharedHeld;
    TTextCapture FValue;
    TStringItem FInline;
    TWorksheet& FSheet;
    TCellElement FCell;
    bool FInData = false, FDataDone = false, FInRow = false, FInCell = false, FInValue = false, FInInline = false;
    // The number of the row read (-1 when its number is none) and the column of its last cell.
    int FRow = 0, FColumn = 0;
    std::string FBadRowNumber;
};

}  // namespace

TSharedStrings ReadXlsxSharedStrings(TZipReader& zip, const std::string& part)
{
    if (part.empty() || !zip.Has(part)) return {};
    TSharedStringsReader reader(part, zip.FileName());
    StreamPart(zip, part, reader);
    return reader.Take();
}

void ReadXlsxSheetCells(TZipReader& zip, const std::string& part, const TSharedStrings& shared, const TNumberLook& look,
                        TWorksheet& sheet)
{
    TSheetCellsReader reader(part, zip.FileName(), shared, look, sheet);
    StreamPart(zip, part, reader);
}

}  // namespace office
