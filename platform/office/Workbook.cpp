// Spreadsheet workbooks read: .xlsx (zip parts of XML) and .xls.
#include "platform/office/Workbook.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/SheetDates.h"
#include "platform/office/WorkbookStyles.h"
#include "platform/office/XlsxSheetParts.h"
#include "platform/office/XmlParts.h"
#include "platform/office/ZipArchive.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/HiddenCharacters.h"

namespace office {

// Open chooses between these two readers by the file's first two bytes (IsZipFile), not by its
// extension.
TWorkbook ReadXls(const std::string& fileName);
TWorkbook ReadXlsx(const std::string& fileName);

// Scans every cell for the least and greatest row and column, so cells with an empty text widen
// the range like any other. For example, cells at B2, C7 and E40 give top 2, left 2, bottom 40 and
// right 5, which is "$B$2:$E$40".
std::string TWorksheet::UsedRangeAddress() const
{
    // Without this, an empty sheet would keep the INT_MAX starting values and name a meaningless
    // range.
    if (Cells.empty()) return {};
    int top = INT_MAX, left = INT_MAX, bottom = 0, right = 0;
    for (const TSheetCell& c : Cells) {
        top = std::min(top, c.Row);
        bottom = std::max(bottom, c.Row);
        left = std::min(left, c.Col);
        right = std::max(right, c.Col);
    }
    const std::string first = "$" + ColumnLetters(left) + "$" + std::to_string(top);
    // A single cell, or several cells that all sit at one position, gives the one-cell form
    // "$C$3".
    if (top == bottom && left == right) return first;
    return first + ":$" + ColumnLetters(right) + "$" + std::to_string(bottom);
}

namespace {

// A part name relative to xl/ (or absolute) as the zip entry name.
std::string PartPath(const std::string& target)
{
    // A target starting with '/' is named from the archive root, so "/xl/worksheets/sheet1.xml"
    // becomes "xl/worksheets/sheet1.xml". Any other target is taken as relative to xl/, so
    // "worksheets/sheet1.xml" gives the same entry.
    if (!target.empty() && target[0] == '/') return target.substr(1);
    return "xl/" + target;
}

struct TRelationship {
    std::string Type;
    std::string Target;
};

// Keyed by the relationship's Id. If two relationships share an Id, the later one overwrites the
// earlier.
std::map<std::string, TRelationship> ParseRelationships(const std::string& bytes, const std::string& part,
                                                        const std::string& fileName)
{
    std::map<std::string, TRelationship> rels;
    TXmlDoc doc = ParseXmlPart(bytes, part, fileName, WorkbookTreeBound);
    for (xmlNode* r : Children(DOCUMENT_LIBRARY(xmlDocGetRootElement)(doc.get()), "Relationship"))
        rels[Attribute(r, "Id")] = {Attribute(r, "Type"), Attribute(r, "Target")};
    return rels;
}

const char* const WorkbookRelsPart = "xl/_rels/workbook.xml.rels";

// The part of the workbook's relationship of that type (its type URI ends so), or the usual
// name when the workbook names none.
std::string PartOfType(const std::map<std::string, TRelationship>& rels, const std::string& typeEnd,
                       const std::string& usual)
{
    // Walks the relationships in the map's Id order, which is string order ("rId10" before
    // "rId2"), and the first whose type ends with typeEnd wins. For example, a type ending
    // "/relationships/styles" matches "/styles".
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

    // The shared strings and styles are read on the first call and kept for every later sheet.
    // FCommonRead is set only after both reads succeed, so a call that throws part-way leaves the
    // next call to try again.
    TWorksheet ReadSheet(int index) override
    {
        const std::string& fileName = FZip.FileName();
        if (!FCommonRead) {
            FShared = ReadXlsxSharedStrings(FZip, FSharedPart);
            // Without a styles part, FLook.Formats stays as it was constructed, and the cells are
            // read with no date styles from the workbook.
            if (!FStylesPart.empty() && FZip.Has(FStylesPart))
                FLook.Formats =
                    TCellFormats::Read(FZip.Read(FStylesPart, WorkbookTreeBound.Bytes), FStylesPart, fileName);
            FCommonRead = true;
        }
        // FParts runs parallel to the workbook's sheet names, so the index the caller passes
        // chooses both.
        const std::string& part = FParts[static_cast<std::size_t>(index)];
        // A listed sheet whose part is absent from the archive is refused only when that sheet is
        // read, so the other sheets still load.
        if (!FZip.Has(part))
            throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": missing " +
                                   rtl::ShownValue(part));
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

// A file shorter than two bytes, or one that cannot be opened, fails the stream check and is
// handed to the .xls reader.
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
    // An activeTab that is negative or past the last sheet falls back to the first sheet, as it
    // does when there are no sheets at all.
    book.FActive = active >= 0 && active < book.Count() ? active : 0;
    book.FSource = std::move(source);
    book.FFileName = fileName;
    return book;
}

TWorksheet TWorkbook::ReadSheet(int index) const
{
    TWorksheet sheet = ReadingOfficeFile(FFileName, [&] { return FSource->ReadSheet(index); });
    // The name comes from the workbook's list, so a source reads only cells and never needs the
    // names.
    sheet.Name = FNames[static_cast<std::size_t>(index)];
    return sheet;
}

TWorkbook ReadXlsx(const std::string& fileName)
{
    TZipReader zip(fileName);
    if (!zip.Has("xl/workbook.xml"))
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": no workbook part");
    TXmlDoc doc = ParseXmlPart(zip.Read("xl/workbook.xml", WorkbookTreeBound.Bytes), "xl/workbook.xml", fileName,
                               WorkbookTreeBound);
    xmlNode* root = DOCUMENT_LIBRARY(xmlDocGetRootElement)(doc.get());
    if (!zip.Has(WorkbookRelsPart))
        throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": no workbook relationships");
    const auto rels =
        ParseRelationships(zip.Read(WorkbookRelsPart, WorkbookTreeBound.Bytes), WorkbookRelsPart, fileName);
    std::vector<std::string> names, parts;
    // Names and parts are pushed together in document order, so position i in both lists is the
    // same sheet.
    for (xmlNode* s : Children(FirstChild(root, "sheets"), "sheet")) {
        names.push_back(Attribute(s, "name"));
        auto rel = rels.find(Attribute(s, "id"));
        // One sheet without a relationship refuses the whole workbook, not just that sheet.
        if (rel == rels.end())
            throw EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": sheet " +
                                   rtl::QuotedValue(names.back(), '"') + " has no part");
        parts.push_back(PartPath(rel->second.Target));
    }
    const std::string date1904 = Attribute(FirstChild(root, "workbookPr"), "date1904");
    int active = 0;
    if (xmlNode* view = FirstChild(FirstChild(root, "bookViews"), "workbookView"))
        active = std::atoi(Attribute(view, "activeTab").c_str());
    // The shared strings and styles parts come from the workbook's relationships, falling back to
    // the usual part names when the workbook names none.
    auto sheets = std::make_shared<TXlsxSheets>(std::move(zip), std::move(parts),
                                                PartOfType(rels, "/sharedStrings", "xl/sharedStrings.xml"),
                                                PartOfType(rels, "/styles", "xl/styles.xml"), IsDate1904Flag(date1904));
    return TWorkbook::FromSource(std::move(names), active, std::move(sheets), fileName);
}

TWorkbook TWorkbook::Open(const std::string& fileName)
{
    CheckOfficeFileToRead(fileName);
    // The reader is chosen by content, so a zip file with an .xls name is still read as .xlsx.
    return ReadingOfficeFile(fileName, [&] { return IsZipFile(fileName) ? ReadXlsx(fileName) : ReadXls(fileName); });
}

}  // namespace office
