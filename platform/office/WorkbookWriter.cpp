// Spreadsheet workbooks written: a sheet of texts into a new or an existing .xlsx.
#include "platform/office/WorkbookWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/office/SheetDates.h"
#include "platform/office/SheetText.h"
#include "platform/office/WorkbookStyles.h"
#include "platform/office/XmlParts.h"
#include "platform/office/ZipArchive.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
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
    for (xmlNode* r : Children(DOCUMENT_LIBRARY(xmlDocGetRootElement)(rels), "Relationship"))
        targets[Attribute(r, "Id")] = Attribute(r, "Target");
    return targets;
}

std::string SerialText(double serial)
{
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, serial);
    return std::string(buf, result.ptr);
}

// The sheet part, written to an unnamed file in the target's folder as the rows come (a
// large sheet is never held in memory), in pieces of a megabyte.
class TSheetPartFile {
public:
    explicit TSheetPartFile(const std::string& fileName) : FFileName(fileName)
    {
        std::string folder = std::filesystem::path(rtl::MapPath(fileName)).parent_path().string();
        if (folder.empty()) folder = ".";
        FHandle = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (FHandle < 0) {
            // A file system without unnamed files: a named one, removed at once.
            std::string name = folder + "/.sheet-XXXXXX";
            FHandle = ::mkostemp(name.data(), O_CLOEXEC);
            if (FHandle < 0) rtl::RaiseInOutError("create", fileName, errno);
            ::unlink(name.c_str());
        }
    }
    ~TSheetPartFile()
    {
        if (FHandle >= 0) ::close(FHandle);
    }
    TSheetPartFile(const TSheetPartFile&) = delete;
    TSheetPartFile& operator=(const TSheetPartFile&) = delete;

    std::string& Text() { return FText; }
    void WriteIfFull()
    {
        if (FText.size() >= (1u << 20)) Write();
    }
    void Write()
    {
        for (std::size_t done = 0; done < FText.size();) {
            const ssize_t n = ::write(FHandle, FText.data() + done, FText.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) rtl::RaiseInOutError("write", FFileName, n < 0 ? errno : EIO);
            done += static_cast<std::size_t>(n);
        }
        FSize += FText.size();
        FText.clear();
    }
    TZipFilePart Part(const std::string& name) const { return {name, FHandle, FSize}; }

private:
    std::string FFileName;
    int FHandle = -1;
    std::string FText;
    std::uint64_t FSize = 0;
};

// Writes the rows as the sheet part. Numbers are stored as numbers, texts in the program's
// date and time formats as date serials in the date styles, everything else as inline
// strings. Returns whether a date was written.
bool WriteSheetXml(TSheetRows& rows, const TDateStyles& styles, bool date1904, TSheetPartFile& out)
{
    std::string& xml = out.Text();
    xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") + MainNs +
          "\"><sheetData>";
    const int rowCount = rows.RowCount(), colCount = rows.ColCount();
    std::vector<std::string> texts;
    bool anyDate = false;
    for (int r = 0; r < rowCount; ++r) {
        texts.assign(static_cast<std::size_t>(colCount), std::string());
        const bool holdsTexts = rows.ReadRow(r, texts);
        const bool first = r == 0, last = r + 1 == rowCount;
        if (!holdsTexts && !first && !last) continue;
        const std::string rowNr = std::to_string(r + 1);
        // A row without a cell to write is left out: the readers take it as empty.
        const std::size_t rowStart = xml.size();
        xml += "<row r=\"" + rowNr + "\">";
        const std::size_t cellsStart = xml.size();
        for (int c = 0; c < colCount; ++c) {
            const std::string& text = texts[static_cast<std::size_t>(c)];
            if (text.empty()) {
                // The first and the last cell are written even when empty, so that the sheet's
                // used range is the grid's whole area and a load puts every cell back in place.
                if ((first && c == 0) || (last && c + 1 == colCount))
                    xml += "<c r=\"" + ColumnLetters(c + 1) + rowNr + "\"/>";
                continue;
            }
            const std::string ref = ColumnLetters(c + 1) + rowNr;
            double serial = 0;
            TSheetDateKind kind = sdkNone;
            if (IsPlainNumber(text)) {
                xml += "<c r=\"" + ref + "\"><v>" + text + "</v></c>";
            } else if ((kind = ParseSheetDate(text, serial, date1904)) != sdkNone) {
                anyDate = true;
                xml += "<c r=\"" + ref + "\" s=\"" + std::to_string(styles.Of(kind)) + "\"><v>" + SerialText(serial) +
                       "</v></c>";
            } else {
                xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
                AppendSheetText(xml, text);
                xml += "</t></is></c>";
            }
        }
        if (xml.size() == cellsStart) xml.resize(rowStart);
        else xml += "</row>";
        out.WriteIfFull();
    }
    xml += "</sheetData></worksheet>";
    out.Write();
    return anyDate;
}

// The date styles a workbook's sheet needs, found before the sheet is written and put in
// only when it holds a date: the workbook's styles part with them added, or a new styles
// part with its relationship and content type.
struct TDateStylesChange {
    TDateStyles Styles;
    std::string Part;
    std::string Bytes;
    bool NewPart = false;
    std::string RelationshipId;
    std::string ContentTypes;  // the content types naming a new part
};

TDateStylesChange PlanDateStyles(const TZipEntries& parts, xmlDoc* rels,
                                 const std::map<std::string, std::string>& targets, const std::string& fileName)
{
    TDateStylesChange change;
    for (xmlNode* r : Children(DOCUMENT_LIBRARY(xmlDocGetRootElement)(rels), "Relationship")) {
        if (Attribute(r, "Type") != StylesRelType) continue;
        const std::string part = PartPath(Attribute(r, "Target"));
        auto it = parts.find(part);
        if (it == parts.end()) break;
        change.Part = part;
        change.Bytes = AddDateStyles(it->second, part, fileName, change.Styles);
        return change;
    }
    // An id of its own, apart from the "rId" numbers a new sheet takes.
    change.RelationshipId = "rIdStyles";
    while (targets.count(change.RelationshipId)) change.RelationshipId += "X";
    std::string name = "styles.xml";
    for (int n = 2; parts.count("xl/" + name); ++n) name = "styles" + std::to_string(n) + ".xml";
    auto typesPart = parts.find("[Content_Types].xml");
    TXmlDoc types = ParseXmlPart(typesPart->second, typesPart->first, fileName, WorkbookTreeBound);
    xmlNode* root = DOCUMENT_LIBRARY(xmlDocGetRootElement)(types.get());
    xmlNode* over = DOCUMENT_LIBRARY(xmlNewChild)(root, root->ns, BAD_CAST "Override", nullptr);
    DOCUMENT_LIBRARY(xmlNewProp)(over, BAD_CAST "PartName", BAD_CAST("/xl/" + name).c_str());
    DOCUMENT_LIBRARY(xmlNewProp)(over, BAD_CAST "ContentType", BAD_CAST StylesContentType);
    change.ContentTypes = SerializeXml(types.get());
    change.Part = "xl/" + name;
    change.Bytes = NewStylesXml(change.Styles);
    change.NewPart = true;
    return change;
}

void ApplyDateStyles(TZipEntries& parts, xmlDoc* rels, TDateStylesChange& change)
{
    parts[change.Part] = std::move(change.Bytes);
    if (!change.NewPart) return;
    xmlNode* rel = DOCUMENT_LIBRARY(xmlNewChild)(DOCUMENT_LIBRARY(xmlDocGetRootElement)(rels), nullptr,
                                                 BAD_CAST "Relationship", nullptr);
    DOCUMENT_LIBRARY(xmlNewProp)(rel, BAD_CAST "Id", BAD_CAST change.RelationshipId.c_str());
    DOCUMENT_LIBRARY(xmlNewProp)(rel, BAD_CAST "Type", BAD_CAST StylesRelType);
    DOCUMENT_LIBRARY(xmlNewProp)(rel, BAD_CAST "Target", BAD_CAST change.Part.substr(3).c_str());
    parts["[Content_Types].xml"] = std::move(change.ContentTypes);
}

// The target, taken before any work: the archive goes to a temporary file beside it, renamed
// over it only when complete. A target that cannot be written is refused as the other exports
// refuse it, naming the file and the system's reason.
rtl::TSafeFileWriter TakeTarget(const std::string& fileName)
{
    rtl::TSafeFileWriter writer;
    try {
        writer.Open(fileName);
    } catch (const rtl::EInOutError& e) {
        throw rtl::EInOutError(
            "Cannot create file \"" + rtl::DisplayPath(fileName) + "\". " + std::strerror(e.ErrorCode), e.ErrorCode);
    }
    return writer;
}

void WriteParts(rtl::TSafeFileWriter& writer, const TZipEntries& parts, const TZipFilePart& sheet)
{
    WriteZip(parts, {sheet}, [&writer](const char* bytes, std::size_t size) { writer.Write(bytes, size); });
    writer.Commit();
}

// Whether the workbook counts its dates from 1904 (its workbookPr's date1904 attribute).
bool WorkbookUsesDate1904(xmlDoc* workbook)
{
    return IsDate1904Flag(
        Attribute(FirstChild(DOCUMENT_LIBRARY(xmlDocGetRootElement)(workbook), "workbookPr"), "date1904"));
}

}  // namespace

void CheckSheetSize(const std::string& fileName, long long rowCount, long long colCount)
{
    if (rowCount > MaxSheetRows)
        throw EOfficeFileError("Cannot save " + rtl::DisplayPath(fileName) + ": " + std::to_string(rowCount) +
                               " rows are more than the " + std::to_string(MaxSheetRows) + " rows a sheet holds");
    if (colCount > MaxSheetColumns)
        throw EOfficeFileError("Cannot save " + rtl::DisplayPath(fileName) + ": " + std::to_string(colCount) +
                               " columns are more than the " + std::to_string(MaxSheetColumns) +
                               " columns a sheet holds");
}

void SaveNewWorkbook(const std::string& fileName, const std::string& sheetName, TSheetRows& rows)
{
    CheckSheetSize(fileName, rows.RowCount(), rows.ColCount());
    rtl::TSafeFileWriter writer = TakeTarget(fileName);
    rows.Started();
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
    TSheetPartFile sheetFile(fileName);
    WriteSheetXml(rows, styles, false, sheetFile);
    WriteParts(writer, parts, sheetFile.Part("xl/worksheets/sheet1.xml"));
}

void SaveSheetInWorkbook(const std::string& fileName, const std::string& sheetName, TSheetRows& rows)
{
    CheckSheetSize(fileName, rows.RowCount(), rows.ColCount());
    // A path that is no file (a folder, a pipe) is refused as a workbook to read, before the
    // target is opened: a pipe opened to write would wait for a reader.
    CheckOfficeFileToRead(fileName);
    rtl::TSafeFileWriter writer = TakeTarget(fileName);
    TZipEntries parts = ReadingOfficeFile(fileName, [&] { return TZipReader(fileName).ReadAll(); });
    auto wbPart = parts.find("xl/workbook.xml");
    auto relPart = parts.find(WorkbookRelsPart);
    auto typesPart = parts.find("[Content_Types].xml");
    if (wbPart == parts.end() || relPart == parts.end() || typesPart == parts.end())
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": no workbook part");
    TXmlDoc wb = ParseXmlPart(wbPart->second, wbPart->first, fileName, WorkbookTreeBound);
    TXmlDoc rels = ParseXmlPart(relPart->second, relPart->first, fileName, WorkbookTreeBound);
    const auto targets = RelationshipTargets(rels.get());
    xmlNode* sheets = FirstChild(DOCUMENT_LIBRARY(xmlDocGetRootElement)(wb.get()), "sheets");
    if (!sheets) throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": no sheet list");
    xmlNode* found = nullptr;
    int maxId = 0;
    for (xmlNode* s : Children(sheets, "sheet")) {
        if (Attribute(s, "name") == sheetName) found = s;  // the last sheet so named
        maxId = std::max(maxId, std::atoi(Attribute(s, "sheetId").c_str()));
    }
    std::string sheetPart;
    if (found) {
        auto target = targets.find(Attribute(found, "id"));
        if (target == targets.end())
            throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": sheet without part");
        sheetPart = PartPath(target->second);
        parts.erase(sheetPart);  // the new sheet takes its place
    }
    // The rows are written once, as they come, so the date styles are found first; the styles
    // part takes them only when a date was among the rows, and a styles part that cannot take
    // them is an error only then.
    TDateStylesChange dateStyles;
    std::exception_ptr stylesError;
    try {
        dateStyles = PlanDateStyles(parts, rels.get(), targets, fileName);
    } catch (const EOfficeFileError&) {
        stylesError = std::current_exception();
    }
    TSheetPartFile sheetFile(fileName);
    rows.Started();
    if (WriteSheetXml(rows, dateStyles.Styles, WorkbookUsesDate1904(wb.get()), sheetFile)) {
        if (stylesError) std::rethrow_exception(stylesError);
        ApplyDateStyles(parts, rels.get(), dateStyles);
    }
    if (found) {
        parts["xl/_rels/workbook.xml.rels"] = SerializeXml(rels.get());
        WriteParts(writer, parts, sheetFile.Part(sheetPart));
        return;
    }
    // A new sheet: its part, its relationship, its content type and its entry in the list.
    int n = 1;
    while (parts.count("xl/worksheets/sheet" + std::to_string(n) + ".xml")) ++n;
    const std::string target = "worksheets/sheet" + std::to_string(n) + ".xml";
    int rid = 1;
    while (targets.count("rId" + std::to_string(rid))) ++rid;
    const std::string id = "rId" + std::to_string(rid);
    xmlNode* rel = DOCUMENT_LIBRARY(xmlNewChild)(DOCUMENT_LIBRARY(xmlDocGetRootElement)(rels.get()), nullptr,
                                                 BAD_CAST "Relationship", nullptr);
    DOCUMENT_LIBRARY(xmlNewProp)(rel, BAD_CAST "Id", BAD_CAST id.c_str());
    DOCUMENT_LIBRARY(xmlNewProp)(rel, BAD_CAST "Type", BAD_CAST SheetRelType);
    DOCUMENT_LIBRARY(xmlNewProp)(rel, BAD_CAST "Target", BAD_CAST target.c_str());
    xmlNode* sheet = DOCUMENT_LIBRARY(xmlNewChild)(sheets, sheets->ns, BAD_CAST "sheet", nullptr);
    DOCUMENT_LIBRARY(xmlNewProp)(sheet, BAD_CAST "name", BAD_CAST sheetName.c_str());
    DOCUMENT_LIBRARY(xmlNewProp)(sheet, BAD_CAST "sheetId", BAD_CAST std::to_string(maxId + 1).c_str());
    xmlNs* r =
        DOCUMENT_LIBRARY(xmlSearchNsByHref)(wb.get(), DOCUMENT_LIBRARY(xmlDocGetRootElement)(wb.get()), BAD_CAST RelNs);
    if (!r)
        r = DOCUMENT_LIBRARY(xmlNewNs)(DOCUMENT_LIBRARY(xmlDocGetRootElement)(wb.get()), BAD_CAST RelNs, BAD_CAST "r");
    DOCUMENT_LIBRARY(xmlNewNsProp)(sheet, r, BAD_CAST "id", BAD_CAST id.c_str());
    TXmlDoc types = ParseXmlPart(typesPart->second, typesPart->first, fileName, WorkbookTreeBound);
    xmlNode* root = DOCUMENT_LIBRARY(xmlDocGetRootElement)(types.get());
    xmlNode* over = DOCUMENT_LIBRARY(xmlNewChild)(root, root->ns, BAD_CAST "Override", nullptr);
    DOCUMENT_LIBRARY(xmlNewProp)(over, BAD_CAST "PartName", BAD_CAST("/xl/" + target).c_str());
    DOCUMENT_LIBRARY(xmlNewProp)(over, BAD_CAST "ContentType", BAD_CAST SheetContentType);
    parts["xl/workbook.xml"] = SerializeXml(wb.get());
    parts["xl/_rels/workbook.xml.rels"] = SerializeXml(rels.get());
    parts["[Content_Types].xml"] = SerializeXml(types.get());
    WriteParts(writer, parts, sheetFile.Part("xl/" + target));
}

}  // namespace office
