// Word-processor documents (.docx): text paragraphs and tables written, existing documents appended to.
#include "platform/office/Document.h"

#include <libxml/parser.h>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/XmlParts.h"
#include "platform/office/ZipArchive.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

// The WordprocessingML namespace. Each fragment declares it on its own root so that it parses as a
// document by itself before it is copied into the body.
const char* const WordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A text as runs of one paragraph: each line break (CR LF, as the grid keeps them, or a lone
// LF or CR) becomes one break.
std::string Runs(const std::string& text)
{
    std::string xml;
    std::size_t start = 0;
    while (true) {
        const std::size_t brk = text.find_first_of("\r\n", start);
        const std::string line = text.substr(start, brk == std::string::npos ? std::string::npos : brk - start);
        // xml:space="preserve" keeps the blanks at a line's start and end. An empty line still
        // gets its own empty text element.
        xml += "<w:t xml:space=\"preserve\">" + XmlEscape(line) + "</w:t>";
        if (brk == std::string::npos) break;
        xml += "<w:br/>";
        // Skips two bytes for CR LF and one for a lone LF or CR. For "a\r\nb" the break is at 1
        // and the next line starts at 3. "a\n\rb" gives two breaks with an empty line between
        // them, and a text ending in a break gives a trailing empty line.
        start = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
    }
    return "<w:r>" + xml + "</w:r>";
}

std::string TableXml(const std::vector<std::vector<TTableCell>>& rows)
{
    // The widest row sets the column count. Shorter rows are padded below with empty left-aligned
    // cells, so each row has as many cells as the grid has columns.
    std::size_t cols = 0;
    for (const auto& r : rows) cols = std::max(cols, r.size());
    std::string xml = std::string("<w:tbl xmlns:w=\"") + WordNs +
                      "\"><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>"
                      "<w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
                      "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/>"
                      "<w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" w:sz=\"4\"/>"
                      "</w:tblBorders></w:tblPr><w:tblGrid>";
    // One grid column per column, with no width. The table's and cells' widths are "auto".
    for (std::size_t c = 0; c < cols; ++c) xml += "<w:gridCol/>";
    xml += "</w:tblGrid>";
    for (const auto& r : rows) {
        xml += "<w:tr>";
        for (std::size_t c = 0; c < cols; ++c) {
            const TTableCell cell = c < r.size() ? r[c] : TTableCell{};
            xml += "<w:tc><w:tcPr><w:tcW w:w=\"0\" w:type=\"auto\"/></w:tcPr><w:p>";
            // paLeft writes no paragraph properties: left is the default.
            if (cell.Alignment == paRight) xml += "<w:pPr><w:jc w:val=\"right\"/></w:pPr>";
            if (cell.Alignment == paCenter) xml += "<w:pPr><w:jc w:val=\"center\"/></w:pPr>";
            // An empty cell still holds one paragraph, just without a run.
            if (!cell.Text.empty()) xml += Runs(cell.Text);
            xml += "</w:p></w:tc>";
        }
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

}  // namespace

struct TWordDocument::TImpl {
    TZipEntries Parts;
    TXmlDoc Doc;  // word/document.xml

    // Null when the root has no body. Open refuses such a file, and Create always makes one, so
    // the other members can take Body() as present.
    xmlNode* Body() const { return FirstChild(DOCUMENT_LIBRARY(xmlDocGetRootElement)(Doc.get()), "body"); }

    // A fragment of body XML as nodes of the document, inserted before `before` (or at the
    // body's end, ahead of the section properties).
    void Insert(const std::string& fragment, xmlNode* before)
    {
        // The fragment is parsed on its own under OwnXmlTreeBound and deep-copied into Doc. The
        // copy belongs to the document, and the parsed piece is freed when Insert returns.
        TXmlDoc piece = ParseXmlPart(fragment, "word/document.xml", "the new document part", OwnXmlTreeBound);
        xmlNode* copy =
            DOCUMENT_LIBRARY(xmlDocCopyNode)(DOCUMENT_LIBRARY(xmlDocGetRootElement)(piece.get()), Doc.get(), 1);
        xmlNode* body = Body();
        // With no `before`, new content goes ahead of sectPr, so the section properties stay the
        // body's last element. Without a sectPr it is appended.
        if (!before) before = FirstChild(body, "sectPr");
        if (before) DOCUMENT_LIBRARY(xmlAddPrevSibling)(before, copy);
        else DOCUMENT_LIBRARY(xmlAddChild)(body, copy);
        // Fixes the copied nodes' namespace references so they resolve to declarations within the
        // document tree.
        DOCUMENT_LIBRARY(xmlReconciliateNs)(Doc.get(), copy);
    }

    // The first element child of the body, skipping text and comment nodes. In a new document it
    // is the empty sectPr, so content "at the start" lands before it.
    xmlNode* FirstBodyElement() const
    {
        for (xmlNode* n = Body()->children; n; n = n->next)
            if (n->type == XML_ELEMENT_NODE) return n;
        return nullptr;
    }

    // Depth-first search in document order. It returns the element whose direct child is the
    // matching bookmarkStart, usually a paragraph, or null when no bookmark has that name.
    xmlNode* BookmarkParagraph(xmlNode* node, const std::string& name) const
    {
        for (xmlNode* n = node ? node->children : nullptr; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            if (std::string(reinterpret_cast<const char*>(n->name)) == "bookmarkStart" && Attribute(n, "name") == name)
                return node;
            if (xmlNode* found = BookmarkParagraph(n, name)) return found;
        }
        return nullptr;
    }
};

TWordDocument::TWordDocument() : FImpl(std::make_unique<TImpl>()) {}
TWordDocument::~TWordDocument() = default;
TWordDocument::TWordDocument(TWordDocument&&) noexcept = default;
TWordDocument& TWordDocument::operator=(TWordDocument&&) noexcept = default;

TWordDocument TWordDocument::Create()
{
    TWordDocument d;
    // The smallest package a body needs: the content types, the package relationship pointing to
    // word/document.xml, and a body holding only an empty sectPr.
    d.FImpl->Parts["[Content_Types].xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "</Types>";
    d.FImpl->Parts["_rels/.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";
    const std::string body = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
                             "<w:document xmlns:w=\"" + WordNs + "\"><w:body><w:sectPr/></w:body></w:document>";
    d.FImpl->Doc = ParseXmlPart(body, "word/document.xml", "the new document", OwnXmlTreeBound);
    return d;
}

TWordDocument TWordDocument::Open(const std::string& fileName)
{
    return ReadingOfficeFile(fileName, [&] {
        TWordDocument d;
        TZipReader zip(fileName);
        // Every part is read once, the body among them, and kept to be written back; the
        // body is parsed from the bytes read, so that the bound on the parts read whole holds
        // for them all together, each counted once.
        if (!zip.Has("word/document.xml"))
            throw EOfficeFileError("Incorrect document " + rtl::DisplayPath(fileName) + ": no document part");
        // All parts are kept as read. SaveAs replaces only word/document.xml and writes the rest
        // back unchanged.
        d.FImpl->Parts = zip.ReadAll();
        d.FImpl->Doc =
            ParseXmlPart(d.FImpl->Parts["word/document.xml"], "word/document.xml", fileName, DocumentTreeBound);
        // Guarantees the body the other members dereference.
        if (!d.FImpl->Body()) throw EOfficeFileError("Incorrect document " + rtl::DisplayPath(fileName) + ": no body");
        return d;
    });
}

void TWordDocument::TypeParagraphAtStart(const std::string& text)
{
    // Empty text gives a paragraph with no run.
    const std::string p = std::string("<w:p xmlns:w=\"") + WordNs + "\">" + (text.empty() ? "" : Runs(text)) + "</w:p>";
    FImpl->Insert(p, FImpl->FirstBodyElement());
}

bool TWordDocument::BookmarkExists(const std::string& name) const
{
    return FImpl->BookmarkParagraph(FImpl->Body(), name) != nullptr;
}

void TWordDocument::AddTableAtStart(const std::vector<std::vector<TTableCell>>& rows)
{
    FImpl->Insert(TableXml(rows), FImpl->FirstBodyElement());
}

void TWordDocument::AddTableAtEnd(const std::vector<std::vector<TTableCell>>& rows)
{
    // A paragraph first, as a table cannot follow another table directly.
    FImpl->Insert(std::string("<w:p xmlns:w=\"") + WordNs + "\"/>", nullptr);
    FImpl->Insert(TableXml(rows), nullptr);
    // A closing paragraph too, so the table is never the body's last block before sectPr.
    FImpl->Insert(std::string("<w:p xmlns:w=\"") + WordNs + "\"/>", nullptr);
}

void TWordDocument::AddTableAtBookmark(const std::string& name, const std::vector<std::vector<TTableCell>>& rows)
{
    xmlNode* holder = FImpl->BookmarkParagraph(FImpl->Body(), name);
    if (!holder) throw EOfficeFileError("Bookmark " + rtl::ShownValue(name) + " not found");
    // The block of the body that holds the bookmark; the table goes right after it.
    while (holder->parent && holder->parent != FImpl->Body()) holder = holder->parent;
    xmlNode* next = holder->next;
    while (next && next->type != XML_ELEMENT_NODE) next = next->next;
    FImpl->Insert(TableXml(rows), next);
}

void TWordDocument::SaveAs(const std::string& fileName)
{
    // Serializes the edited tree back into its part first, so the zip carries every insertion made
    // since Create or Open.
    FImpl->Parts["word/document.xml"] = SerializeXml(FImpl->Doc.get());
    const std::string bytes = WriteZipBytes(FImpl->Parts);
    rtl::TSafeFileWriter writer(fileName);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace office
