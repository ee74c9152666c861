// The styles part of a workbook: the number formats of its cells when read, and the date styles of a written sheet.
#include "platform/office/WorkbookStyles.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/SheetDates.h"
#include "platform/office/XmlParts.h"

namespace office {

namespace {

const char* const MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Ids below this are left to the built-in formats; the new formats start here or just after the
// highest id already in the part.
constexpr int FirstCustomFormat = 164;

// Returns the first existing child of that name. Otherwise it makes one in the parent's namespace,
// placed before `before`, or last when `before` is null.
xmlNode* EnsureChild(xmlNode* parent, const char* name, xmlNode* before)
{
    if (xmlNode* found = FirstChild(parent, name)) return found;
    xmlNode* node = DOCUMENT_LIBRARY(xmlNewNode)(parent->ns, BAD_CAST name);
    if (before) return DOCUMENT_LIBRARY(xmlAddPrevSibling)(before, node);
    return DOCUMENT_LIBRARY(xmlAddChild)(parent, node);
}

// Rewrites count to the number of children actually present, so it agrees with the records added.
void SetCount(xmlNode* list, const char* item)
{
    DOCUMENT_LIBRARY(xmlSetProp)(list, BAD_CAST "count", BAD_CAST std::to_string(Children(list, item).size()).c_str());
}

}  // namespace

// Each xf record's position in cellXfs is its style index, so style i's answers sit at position i
// in all three vectors.
TCellFormats TCellFormats::Read(const std::string& xml, const std::string& part, const std::string& fileName)
{
    TCellFormats formats;
    TXmlDoc doc = ParseXmlPart(xml, part, fileName, WorkbookTreeBound);
    xmlNode* root = DOCUMENT_LIBRARY(xmlDocGetRootElement)(doc.get());
    std::map<int, std::string> codes;
    // Only custom formats appear here. A built-in id such as 14 finds no code and is judged by its
    // id alone.
    for (xmlNode* f : Children(FirstChild(root, "numFmts"), "numFmt"))
        codes[std::atoi(Attribute(f, "numFmtId").c_str())] = Attribute(f, "formatCode");
    std::map<int, TDateLook> looks;
    for (xmlNode* xf : Children(FirstChild(root, "cellXfs"), "xf")) {
        const int id = std::atoi(Attribute(xf, "numFmtId").c_str());
        // try_emplace makes the entry fresh only the first time a numFmtId is seen, so thousands
        // of xf records naming format 165 call DateLookOf once. A missing numFmtId reads as 0.
        auto [look, fresh] = looks.try_emplace(id);
        if (fresh) {
            const auto code = codes.find(id);
            look->second = DateLookOf(id, code == codes.end() ? std::string() : code->second);
        }
        formats.FDate.push_back(look->second.Date);
        formats.FTimeOnly.push_back(look->second.TimeOnly);
        // Styles of one number format share one TElapsedFormat through the shared pointer.
        formats.FElapsed.push_back(look->second.Elapsed);
    }
    return formats;
}

bool TCellFormats::IsDate(int style) const
{
    // A style that is negative or past the last xf record counts as no date rather than failing.
    return style >= 0 && style < static_cast<int>(FDate.size()) && FDate[static_cast<std::size_t>(style)];
}

bool TCellFormats::IsTimeOnly(int style) const
{
    return style >= 0 && style < static_cast<int>(FTimeOnly.size()) && FTimeOnly[static_cast<std::size_t>(style)];
}

const TElapsedFormat* TCellFormats::Elapsed(int style) const
{
    if (style < 0 || style >= static_cast<int>(FElapsed.size())) return nullptr;
    return FElapsed[static_cast<std::size_t>(style)].get();
}

// Builds a minimal part with one font, the two standard fills, one border, one style record and
// the Normal cell style, then adds the date styles the same way as for an existing part.
std::string NewStylesXml(TDateStyles& styles)
{
    const std::string xml =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet xmlns=\"") + MainNs +
        "\"><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>";
    return AddDateStyles(xml, "xl/styles.xml", "", styles);
}

std::string AddDateStyles(const std::string& xml, const std::string& part, const std::string& fileName,
                          TDateStyles& styles)
{
    TXmlDoc doc = ParseXmlPart(xml, part, fileName, WorkbookTreeBound);
    xmlNode* root = DOCUMENT_LIBRARY(xmlDocGetRootElement)(doc.get());
    // Number formats come first in a styles part, cell styles after the style records.
    xmlNode* numFmts = EnsureChild(root, "numFmts", root->children);
    xmlNode* cellXfs = EnsureChild(root, "cellXfs", nullptr);
    int nextId = FirstCustomFormat;
    for (xmlNode* f : Children(numFmts, "numFmt"))
        nextId = std::max(nextId, std::atoi(Attribute(f, "numFmtId").c_str()) + 1);
    // Adds one numFmt and one xf for each kind from sdkDate through sdkElapsedThousandths, eight
    // in all. sdkNone gets none, and its Style entry is left as it was.
    for (int k = sdkDate; k < SheetDateKindCount; ++k) {
        const TSheetDateKind kind = static_cast<TSheetDateKind>(k);
        const std::string id = std::to_string(nextId++);
        xmlNode* f = DOCUMENT_LIBRARY(xmlNewChild)(numFmts, root->ns, BAD_CAST "numFmt", nullptr);
        DOCUMENT_LIBRARY(xmlNewProp)(f, BAD_CAST "numFmtId", BAD_CAST id.c_str());
        DOCUMENT_LIBRARY(xmlNewProp)(f, BAD_CAST "formatCode", BAD_CAST SheetDateFormatCode(kind).c_str());
        // The style index is the xf count before the append, so in NewStylesXml's part with one
        // record, sdkDate gets 1, sdkDateTime 2 and so on up to 8.
        styles.Style[static_cast<std::size_t>(kind)] = static_cast<int>(Children(cellXfs, "xf").size());
        xmlNode* xf = DOCUMENT_LIBRARY(xmlNewChild)(cellXfs, root->ns, BAD_CAST "xf", nullptr);
        DOCUMENT_LIBRARY(xmlNewProp)(xf, BAD_CAST "numFmtId", BAD_CAST id.c_str());
        DOCUMENT_LIBRARY(xmlNewProp)(xf, BAD_CAST "fontId", BAD_CAST "0");
        DOCUMENT_LIBRARY(xmlNewProp)(xf, BAD_CAST "fillId", BAD_CAST "0");
        DOCUMENT_LIBRARY(xmlNewProp)(xf, BAD_CAST "borderId", BAD_CAST "0");
        DOCUMENT_LIBRARY(xmlNewProp)(xf, BAD_CAST "xfId", BAD_CAST "0");
        DOCUMENT_LIBRARY(xmlNewProp)(xf, BAD_CAST "applyNumberFormat", BAD_CAST "1");
    }
    // The counts are set after all appends, so each one covers both the old and the new records.
    SetCount(numFmts, "numFmt");
    SetCount(cellXfs, "xf");
    return SerializeXml(doc.get());
}

}  // namespace office
