// Spreadsheet workbooks: .xlsx read and written (zip parts of XML), .xls read.
#include "platform/office/Workbook.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/SheetDates.h"
#include "platform/office/SheetText.h"
#include "platform/office/WorkbookStyles.h"
#include "platform/office/XlsxSheetParts.h"
#include "platform/office/XmlParts.h"
#include "platform/office/ZipArchive.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SafeFile.h"

namespace office {

TWorkbook ReadXls(const std::string& fileName);
TWorkbook ReadXlsx(const std::string& fileName);

std::string TWorksheet::UsedRangeAddress() const
{
    if (Cells.empty()) return {};
    int top = INT_MAX, left = INT_MAX, bottom = 0, right = 0;
    for (const TSheetCell& c : Cells) {
        top = std::min(top, c.Row);
        bottom = std::max(bottom, c.Row);
        left = std::min(left, c.Col);
        right = std::max(right, c.Col);
    }
    const std::string first = "$" + ColumnLetters(left) + "$" + std::to_string(top);
    if (top == bottom && left == right) return first;
    return first + ":$" + ColumnLetters(right) + "$" + std::to_string(bottom);
}

namespace {

const char* const MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const SheetRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const SheetContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
const char* const StylesRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const StylesContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

// A part name relative to xl/ (or absolute) as the zip entry name.
std::string PartPath(const std::string& target)
{
    if (!target.empty() && target[0] == '/') return target.substr(1);
    return "xl/" + target;
}

struct TRelationship {
    std::string Type;
    std::string Target;
};

std::map<std::string, TRelationship> ParseRelationships(const std::string& bytes, const std::string& part,
                                                        const std::string& fileName)
{
    std::map<std::string, TRelationship> rels;
    TXmlDoc doc = ParseXmlPart(bytes, part, fileName);
    for (xmlNode* r : Children(xmlDocGetRootElement(doc.get()), "Relationship"))
        rels[Attribute(r, "Id")] = {Attribute(r, "Type"), Attribute(r, "Target")};
    return rels;
}

const char* const WorkbookRelsPart = "xl/_rels/workbook.xml.rels";

std::map<std::string, std::string> ReadRelationships(const TZipEntries& parts, const std::string& fileName)
{
    auto it = parts.find(WorkbookRelsPart);
    if (it == parts.end()) throw EOfficeFileError("Incorrect Excel file " + fileName + ": no workbook relationships");
    std::map<std::string, std::string> targets;
    for (const auto& [id, rel] : ParseRelationships(it->second, it->first, fileName)) targets[id] = rel.Target;
    return targets;
}

// The part of the workbook's relationship of that type (its type URI ends so), or the usual
// name when the workbook names none.
std::string PartOfType(const std::map<std::string, TRelationship>& rels, const std::string& typeEnd,
                       const std::string& usual)
{
    for (const auto& [id, rel] : rels)
        if (rel.Type.size() >= typeEnd.size() &&
            rel.Type.compare(rel.Type.size() - typeEnd.size(), typeEnd.size(), typeEnd) == 0)
            return PartPath(rel.Target);
    return usual;
}

// The sheets of an .xlsx: the archive stays open and a sheet's part is read when the sheet is
// asked for; the shared strings and styles are read with the first sheet.
class TXlsxSheets : public TWorkbook::TSheetSource {
public:
    TXlsxSheets(TZipReader zip, std::vector<std::string> parts, std::string sharedPart, std::string stylesPart,
                bool date1904)
        : FZip(std::move(zip)), FParts(std::move(parts)), FSharedPart(std::move(sharedPart)),
          FStylesPart(std::move(stylesPart))
    {
        FLook.Date1904 = date1904;
    }

    TWorksheet ReadSheet(int index) override
    {
        const std::string& fileName = FZip.FileName();
        if (!FCommonRead) {
            FShared = ReadXlsxSharedStrings(FZip, FSharedPart);
            if (!FStylesPart.empty() && FZip.Has(FStylesPart))
                FLook.Formats = TCellFormats::Read(FZip.Read(FStylesPart), FStylesPart, fileName);
            FCommonRead = true;
        }
        const std::string& part = FParts[static_cast<std::size_t>(index)];
        if (!FZip.Has(part)) throw EOfficeFileError("Incorrect Excel file " + fileName + ": missing " + part);
        TWorksheet sheet;
        ReadXlsxSheetCells(FZip, part, FShared, FLook, sheet);
        return sheet;
    }

private:
    TZipReader FZip;
    std::vector<std::string> FParts;
    std::string FSharedPart, FStylesPart;
    bool FCommonRead = false;
    TSharedStrings FShared;
    TNumberLook FLook;
};

bool IsZipFile(const std::string& fileName)
{
    std::ifstream in(rtl::MapPath(fileName), std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    return in && magic[0] == 'P' && magic[1] == 'K';
}

}  // namespace

TWorkbook TWorkbook::FromSource(std::vector<std::string> names, int active, std::shared_ptr<TSheetSource> source,
                                const std::string& fileName)
{
    TWorkbook book;
    book.FNames = std::move(names);
    book.FActive = active >= 0 && active < book.Count() ? active : 0;
    book.FSource = std::move(source);
    book.FFileName = fileName;
    return book;
}

TWorksheet TWorkbook::ReadSheet(int index) const
{
    TWorksheet sheet = ReadingOfficeFile(FFileName, [&] { return FSource->ReadSheet(index); });
    sheet.Name = FNames[static_cast<std::size_t>(index)];
    return sheet;
}

TWorkbook ReadXlsx(const std::string& fileName)
{
    TZipReader zip(fileName);
    if (!zip.Has("xl/workbook.xml")) throw EOfficeFileError("Incorrect Excel file " + fileName + ": no workbook part");
    TXmlDoc doc = ParseXmlPart(zip.Read("xl/workbook.xml"), "xl/workbook.xml", fileName);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!zip.Has(WorkbookRelsPart))
        throw EOfficeFileError("Incorrect Excel file " + fileName + ": no workbook relationships");
    const auto rels = ParseRelationships(zip.Read(WorkbookRelsPart), WorkbookRelsPart, fileName);
    std::vector<std::string> names, parts;
    for (xmlNode* s : Children(FirstChild(root, "sheets"), "sheet")) {
        names.push_back(Attribute(s, "name"));
        auto rel = rels.find(Attribute(s, "id"));
        if (rel == rels.end())
            throw EOfficeFileError("Incorrect Excel file " + fileName + ": sheet " + QuotedValue(names.back()) +
                                   " has no part");
        parts.push_back(PartPath(rel->second.Target));
    }
    const std::string date1904 = Attribute(FirstChild(root, "workbookPr"), "date1904");
    int active = 0;
    if (xmlNode* view = FirstChild(FirstChild(root, "bookViews"), "workbookView"))
        active = std::atoi(Attribute(view, "activeTab").c_str());
    auto sheets = std::make_shared<TXlsxSheets>(
        std::move(zip), std::move(parts), PartOfType(rels, "/sharedStrings", "xl/sharedStrings.xml"),
        PartOfType(rels, "/styles", "xl/styles.xml"), date1904 == "1" || date1904 == "true");
    return TWorkbook::FromSource(std::move(names), active, std::move(sheets), fileName);
}

TWorkbook TWorkbook::Open(const std::string& fileName)
{
    CheckOfficeFileToRead(fileName);
    return ReadingOfficeFile(fileName, [&] { return IsZipFile(fileName) ? ReadXlsx(fileName) : ReadXls(fileName); });
}

namespace {

bool IsPlainNumber(const std::string& text)
{
    static const std::regex number("-?(0|[1-9][0-9]{0,14})(\\.[0-9]{1,15})?");
    return text.size() <= 32 && std::regex_match(text, number);
}

std::string SerialText(double serial)
{
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, serial);
    return std::string(buf, result.ptr);
}

bool HoldsDates(const std::vector<std::vector<std::string>>& rows)
{
    double serial = 0;
    for (const auto& row : rows)
        for (const std::string& text : row)
            if (!IsPlainNumber(text) && ParseSheetDate(text, serial) != sdkNone) return true;
    return false;
}

// Numbers are stored as numbers, texts in the program's date and time formats as date
// serials in the date styles, everything else as inline strings.
std::string SheetXml(const std::vector<std::vector<std::string>>& rows, const TDateStyles& styles)
{
    std::string xml =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") + MainNs +
        "\"><sheetData>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string rowNr = std::to_string(r + 1);
        // A row without a cell to write is left out: the readers take it as empty.
        const std::size_t rowStart = xml.size();
        xml += "<row r=\"" + rowNr + "\">";
        const std::size_t cellsStart = xml.size();
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& text = rows[r][c];
            const std::string ref = ColumnLetters(static_cast<int>(c) + 1) + rowNr;
            if (text.empty()) {
                // The first and the last cell are written even when empty, so that the sheet's
                // used range is the grid's whole area and a load puts every cell back in place.
                if ((r == 0 && c == 0) || (r + 1 == rows.size() && c + 1 == rows[r].size()))
                    xml += "<c r=\"" + ref + "\"/>";
                continue;
            }
            double serial = 0;
            TSheetDateKind kind = sdkNone;
            if (IsPlainNumber(text)) {
                xml += "<c r=\"" + ref + "\"><v>" + text + "</v></c>";
            } else if ((kind = ParseSheetDate(text, serial)) != sdkNone) {
                const int style = kind == sdkDate ? styles.Date : kind == sdkDateTime ? styles.DateTime : styles.Time;
                xml += "<c r=\"" + ref + "\" s=\"" + std::to_string(style) + "\"><v>" + SerialText(serial) + "</v></c>";
            } else {
                xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
                AppendSheetText(xml, text);
                xml += "</t></is></c>";
            }
        }
        if (xml.size() == cellsStart) xml.resize(rowStart);
        else xml += "</row>";
    }
    xml += "</sheetData></worksheet>";
    return xml;
}

// The workbook's styles part gets the date styles; a workbook without one gets a new one.
void AddDateStylesPart(TZipEntries& parts, xmlDoc* rels, const std::map<std::string, std::string>& targets,
                       const std::string& fileName, TDateStyles& styles)
{
    for (xmlNode* r : Children(xmlDocGetRootElement(rels), "Relationship")) {
        if (Attribute(r, "Type") != StylesRelType) continue;
        const std::string part = PartPath(Attribute(r, "Target"));
        auto it = parts.find(part);
        if (it == parts.end()) break;
        it->second = AddDateStyles(it->second, part, fileName, styles);
        return;
    }
    // An id of its own, apart from the "rId" numbers a new sheet takes.
    std::string id = "rIdStyles";
    while (targets.count(id)) id += "X";
    std::string name = "styles.xml";
    for (int n = 2; parts.count("xl/" + name); ++n) name = "styles" + std::to_string(n) + ".xml";
    xmlNode* rel = xmlNewChild(xmlDocGetRootElement(rels), nullptr, BAD_CAST "Relationship", nullptr);
    xmlNewProp(rel, BAD_CAST "Id", BAD_CAST id.c_str());
    xmlNewProp(rel, BAD_CAST "Type", BAD_CAST StylesRelType);
    xmlNewProp(rel, BAD_CAST "Target", BAD_CAST name.c_str());
    auto typesPart = parts.find("[Content_Types].xml");
    TXmlDoc types = ParseXmlPart(typesPart->second, typesPart->first, fileName);
    xmlNode* root = xmlDocGetRootElement(types.get());
    xmlNode* over = xmlNewChild(root, root->ns, BAD_CAST "Override", nullptr);
    xmlNewProp(over, BAD_CAST "PartName", BAD_CAST("/xl/" + name).c_str());
    xmlNewProp(over, BAD_CAST "ContentType", BAD_CAST StylesContentType);
    typesPart->second = SerializeXml(types.get());
    parts["xl/" + name] = NewStylesXml(styles);
}

void WriteParts(const std::string& fileName, const TZipEntries& parts)
{
    const std::string bytes = WriteZipBytes(parts);
    rtl::TSafeFileWriter writer(fileName);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace

void CheckSheetSize(const std::string& fileName, long long rowCount, long long colCount)
{
    if (rowCount > MaxSheetRows)
        throw EOfficeFileError("Cannot save " + fileName + ": " + std::to_string(rowCount) +
                               " rows are more than the " + std::to_string(MaxSheetRows) + " rows a sheet holds");
    if (colCount > MaxSheetColumns)
        throw EOfficeFileError("Cannot save " + fileName + ": " + std::to_string(colCount) +
                               " columns are more than the " + std::to_string(MaxSheetColumns) +
                               " columns a sheet holds");
}

namespace {

void CheckRowsFit(const std::string& fileName, const std::vector<std::vector<std::string>>& rows)
{
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    CheckSheetSize(fileName, static_cast<long long>(rows.size()), static_cast<long long>(width));
}

}  // namespace

void SaveNewWorkbook(const std::string& fileName, const std::string& sheetName,
                     const std::vector<std::vector<std::string>>& rows)
{
    CheckRowsFit(fileName, rows);
    TZipEntries parts;
    parts["[Content_Types].xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" +
        std::string(SheetContentType) +
        "\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"" +
        StylesContentType +
        "\"/>"
        "</Types>";
    parts["_rels/.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>";
    parts["xl/workbook.xml"] = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
                               "<workbook xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\"><sheets><sheet name=\"" +
                               XmlEscape(sheetName) + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
        SheetRelType +
        "\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"" +
        StylesRelType + "\" Target=\"styles.xml\"/></Relationships>";
    TDateStyles styles;
    parts["xl/styles.xml"] = NewStylesXml(styles);
    parts["xl/worksheets/sheet1.xml"] = SheetXml(rows, styles);
    WriteParts(fileName, parts);
}

void SaveSheetInWorkbook(const std::string& fileName, const std::string& sheetName,
                         const std::vector<std::vector<std::string>>& rows)
{
    CheckRowsFit(fileName, rows);
    TZipEntries parts = ReadingOfficeFile(fileName, [&] { return TZipReader(fileName).ReadAll(); });
    auto wbPart = parts.find("xl/workbook.xml");
    auto relPart = parts.find(WorkbookRelsPart);
    auto typesPart = parts.find("[Content_Types].xml");
    if (wbPart == parts.end() || relPart == parts.end() || typesPart == parts.end())
        throw EOfficeFileError("Incorrect Excel file " + fileName + ": no workbook part");
    TXmlDoc wb = ParseXmlPart(wbPart->second, wbPart->first, fileName);
    TXmlDoc rels = ParseXmlPart(relPart->second, relPart->first, fileName);
    const auto targets = ReadRelationships(parts, fileName);
    xmlNode* sheets = FirstChild(xmlDocGetRootElement(wb.get()), "sheets");
    if (!sheets) throw EOfficeFileError("Incorrect Excel file " + fileName + ": no sheet list");
    xmlNode* found = nullptr;
    int maxId = 0;
    for (xmlNode* s : Children(sheets, "sheet")) {
        if (Attribute(s, "name") == sheetName) found = s;  // the last sheet so named
        maxId = std::max(maxId, std::atoi(Attribute(s, "sheetId").c_str()));
    }
    TDateStyles styles;
    if (HoldsDates(rows)) AddDateStylesPart(parts, rels.get(), targets, fileName, styles);
    if (found) {
        auto target = targets.find(Attribute(found, "id"));
        if (target == targets.end())
            throw EOfficeFileError("Incorrect Excel file " + fileName + ": sheet without part");
        parts[PartPath(target->second)] = SheetXml(rows, styles);
        parts["xl/_rels/workbook.xml.rels"] = SerializeXml(rels.get());
        WriteParts(fileName, parts);
        return;
    }
    // A new sheet: its part, its relationship, its content type and its entry in the list.
    int n = 1;
    while (parts.count("xl/worksheets/sheet" + std::to_string(n) + ".xml")) ++n;
    const std::string target = "worksheets/sheet" + std::to_string(n) + ".xml";
    int rid = 1;
    while (targets.count("rId" + std::to_string(rid))) ++rid;
    const std::string id = "rId" + std::to_string(rid);
    xmlNode* rel = xmlNewChild(xmlDocGetRootElement(rels.get()), nullptr, BAD_CAST "Relationship", nullptr);
    xmlNewProp(rel, BAD_CAST "Id", BAD_CAST id.c_str());
    xmlNewProp(rel, BAD_CAST "Type", BAD_CAST SheetRelType);
    xmlNewProp(rel, BAD_CAST "Target", BAD_CAST target.c_str());
    xmlNode* sheet = xmlNewChild(sheets, sheets->ns, BAD_CAST "sheet", nullptr);
    xmlNewProp(sheet, BAD_CAST "name", BAD_CAST sheetName.c_str());
    xmlNewProp(sheet, BAD_CAST "sheetId", BAD_CAST std::to_string(maxId + 1).c_str());
    xmlNs* r = xmlSearchNsByHref(wb.get(), xmlDocGetRootElement(wb.get()), BAD_CAST RelNs);
    if (!r) r = xmlNewNs(xmlDocGetRootElement(wb.get()), BAD_CAST RelNs, BAD_CAST "r");
    xmlNewNsProp(sheet, r, BAD_CAST "id", BAD_CAST id.c_str());
    TXmlDoc types = ParseXmlPart(typesPart->second, typesPart->first, fileName);
    xmlNode* root = xmlDocGetRootElement(types.get());
    xmlNode* over = xmlNewChild(root, root->ns, BAD_CAST "Override", nullptr);
    xmlNewProp(over, BAD_CAST "PartName", BAD_CAST("/xl/" + target).c_str());
    xmlNewProp(over, BAD_CAST "ContentType", BAD_CAST SheetContentType);
    parts["xl/workbook.xml"] = SerializeXml(wb.get());
    parts["xl/_rels/workbook.xml.rels"] = SerializeXml(rels.get());
    parts["[Content_Types].xml"] = SerializeXml(types.get());
    parts["xl/" + target] = SheetXml(rows, styles);
    WriteParts(fileName, parts);
}

}  // namespace office
