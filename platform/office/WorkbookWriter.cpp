// Spreadsheet workbooks written: a sheet of texts into a new or an existing .xlsx.
#include "platform/office/WorkbookWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <regex>

#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/office/SheetDates.h"
#include "platform/office/SheetText.h"
#include "platform/office/WorkbookStyles.h"
#include "platform/office/XmlParts.h"
#include "platform/office/ZipArchive.h"
#include "platform/rtl/SafeFile.h"

namespace office {

namespace {

const char* const MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const SheetRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const SheetContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
const char* const StylesRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const StylesContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
const char* const WorkbookRelsPart = "xl/_rels/workbook.xml.rels";

// A part name relative to xl/ (or absolute) as the zip entry name.
std::string PartPath(const std::string& target)
{
    if (!target.empty() && target[0] == '/') return target.substr(1);
    return "xl/" + target;
}

// The targets of the workbook's relationships by their ids.
std::map<std::string, std::string> RelationshipTargets(xmlDoc* rels)
{
    std::map<std::string, std::string> targets;
    for (xmlNode* r : Children(xmlDocGetRootElement(rels), "Relationship"))
        targets[Attribute(r, "Id")] = Attribute(r, "Target");
    return targets;
}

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
    const auto targets = RelationshipTargets(rels.get());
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
