// Small helpers over libxml2 documents for the XML parts of office files.
#include "platform/office/XmlParts.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>
#include <memory>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/office/XmlAttributeScan.h"
#include "platform/office/XmlEncoding.h"
#include "platform/office/XmlPartStream.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Paths.h"

namespace office {

namespace {

// What the parse of one part met that makes it no part to take, noted as it comes.
struct TPartParseNotes {
    bool OutOfMemory = false;
    bool DocumentType = false;
    bool HugeText = false;
    bool TooManyNodes = false;
    std::uint64_t Nodes = 0;
    std::uint64_t MaxNodes = 0;
};

// Counts the nodes the tree builder is about to make; past the bound the parse stops before
// it builds more.
bool CountNodes(void* userData, std::uint64_t nodes)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    auto* notes = static_cast<TPartParseNotes*>(ctxt->_private);
    if (notes->TooManyNodes) return false;
    notes->Nodes += nodes;
    if (notes->Nodes <= notes->MaxNodes) return true;
    notes->TooManyNodes = true;
    DOCUMENT_LIBRARY(xmlStopParser)(ctxt);
    return false;
}

// The tree builder's steps, each counted first: an element with its namespace declarations
// and its attributes (each with the text of its value), and each run of text, CDATA, comment
// or instruction.
void CountedStartElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                         int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                         const xmlChar** attributes)
{
    const std::uint64_t nodes =
        1 + static_cast<std::uint64_t>(namespaceCount) + 2 * static_cast<std::uint64_t>(attributeCount);
    if (!CountNodes(ctx, nodes)) return;
    const auto startElement = DOCUMENT_LIBRARY(xmlSAX2StartElementNs);
    startElement(ctx, localName, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount, attributes);
}

void CountedCharacters(void* ctx, const xmlChar* text, int length)
{
    if (CountNodes(ctx, 1)) DOCUMENT_LIBRARY(xmlSAX2Characters)(ctx, text, length);
}

void CountedCData(void* ctx, const xmlChar* text, int length)
{
    if (CountNodes(ctx, 1)) DOCUMENT_LIBRARY(xmlSAX2CDataBlock)(ctx, text, length);
}

void CountedComment(void* ctx, const xmlChar* text)
{
    if (CountNodes(ctx, 1)) DOCUMENT_LIBRARY(xmlSAX2Comment)(ctx, text);
}

void CountedInstruction(void* ctx, const xmlChar* target, const xmlChar* data)
{
    if (CountNodes(ctx, 1)) DOCUMENT_LIBRARY(xmlSAX2ProcessingInstruction)(ctx, target, data);
}

// Notes on the parser context whether any error of the parse was running out of memory: later
// errors of the same parse overwrite the context's last error, so it is caught as it comes.
// The parser reports a text node past its length limit as that error too; its message tells
// the two apart.
void NoteOutOfMemory(void* userData, xmlErrorPtr error)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (!ctxt || !error || error->code != XML_ERR_NO_MEMORY) return;
    auto* notes = static_cast<TPartParseNotes*>(ctxt->_private);
    if (error->message && std::strstr(error->message, "huge text node")) notes->HugeText = true;
    else notes->OutOfMemory = true;
}

// Office parts never declare a document type. One that does is refused as soon as its
// DOCTYPE starts, before any entity it declares is read or expanded: nested entities of a
// few bytes would otherwise expand to gigabytes when the texts are read.
void RefuseDocumentType(void* userData, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    static_cast<TPartParseNotes*>(ctxt->_private)->DocumentType = true;
    DOCUMENT_LIBRARY(xmlStopParser)(ctxt);
}

}  // namespace

// The parser's default limits stay on (no XML_PARSE_HUGE): a text node of a part may hold up
// to 10,000,000 bytes, far above the 32,767 characters a spreadsheet cell or a document run
// holds, and elements nest up to 256 deep, far deeper than any part does. A part too large, in
// an encoding office parts are not written in, or with an element of more attributes than a
// part carries is refused before the parser sees it; one building more nodes than the bound
// as soon as it passes it.
TXmlDoc ParseXmlPart(const std::string& bytes, const std::string& partName, const std::string& fileName,
                     const TXmlTreeBound& bound)
{
    if (bytes.size() > bound.Bytes)
        throw EOfficeFileError("Part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName) +
                               " is too large (" + std::to_string(bytes.size()) + " bytes; it may hold " +
                               std::to_string(bound.Bytes >> 20) + " MiB)");
    const TXmlEncoding encoding = *XmlEncodingOf(bytes, true);
    if (!IsReadAsUnicode(encoding)) RefuseXmlEncoding(encoding, partName, fileName);
    if (const auto wide = FindWideElement(bytes, MaxXmlPartAttributes)) RefuseWideXmlElement(*wide, partName, fileName);
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(DOCUMENT_LIBRARY(xmlNewParserCtxt)(),
                                                                    DOCUMENT_LIBRARY(xmlFreeParserCtxt));
    if (!ctxt)
        throw EOfficeFileError("Not enough memory to read " + rtl::ShownValue(partName) + " in " +
                               rtl::DisplayPath(fileName));
    TPartParseNotes notes;
    notes.MaxNodes = bound.Nodes;
    ctxt->_private = &notes;
    ctxt->sax->serror = NoteOutOfMemory;
    ctxt->sax->internalSubset = RefuseDocumentType;
    ctxt->sax->startElementNs = CountedStartElement;
    ctxt->sax->characters = CountedCharacters;
    ctxt->sax->ignorableWhitespace = CountedCharacters;
    ctxt->sax->cdataBlock = CountedCData;
    ctxt->sax->comment = CountedComment;
    ctxt->sax->processingInstruction = CountedInstruction;
    xmlDoc* doc =
        DOCUMENT_LIBRARY(xmlCtxtReadMemory)(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()), partName.c_str(),
                                            nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The parser may run out of memory part way and still hand back the document read so
    // far: that is no whole part, and no bad one either: say what happened.
    notes.OutOfMemory = notes.OutOfMemory || (ctxt->errNo == XML_ERR_NO_MEMORY && !notes.HugeText);
    if (doc && DOCUMENT_LIBRARY(xmlDocGetRootElement)(doc) && !notes.OutOfMemory && !notes.DocumentType &&
        !notes.HugeText && !notes.TooManyNodes)
        return TXmlDoc(doc);
    if (doc) DOCUMENT_LIBRARY(xmlFreeDoc)(doc);
    if (notes.DocumentType)
        throw EOfficeFileError("Incorrect part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName) +
                               ": it declares a document type (<!DOCTYPE>), which office parts never do");
    if (notes.TooManyNodes)
        throw EOfficeFileError("Incorrect part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName) +
                               ": it holds more than " + std::to_string(bound.Nodes) +
                               " elements, attributes and texts, more than such a part holds");
    if (notes.HugeText)
        throw EOfficeFileError("Incorrect part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName) +
                               ": a text longer than " + std::to_string(XML_MAX_TEXT_LENGTH) + " bytes");
    if (notes.OutOfMemory)
        throw EOfficeFileError("Not enough memory to read " + rtl::ShownValue(partName) + " in " +
                               rtl::DisplayPath(fileName));
    throw EOfficeFileError("Incorrect part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName));
}

std::vector<xmlNode*> Children(xmlNode* parent, const char* localName)
{
    std::vector<xmlNode*> out;
    if (!parent) return out;
    for (xmlNode* n = parent->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), localName) == 0)
            out.push_back(n);
    return out;
}

xmlNode* FirstChild(xmlNode* parent, const char* localName)
{
    if (!parent) return nullptr;
    for (xmlNode* n = parent->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), localName) == 0)
            return n;
    return nullptr;
}

void TXmlDocFree::operator()(xmlDoc* d) const { DOCUMENT_LIBRARY(xmlFreeDoc)(d); }

namespace {

// Frees what the library allocated, through its own free function (a variable it exports).
void FreeLibraryText(xmlChar* text) { (*DOCUMENT_LIBRARY(xmlFree))(text); }

}  // namespace

std::string Attribute(xmlNode* node, const char* localName)
{
    if (!node) return {};
    for (xmlAttr* a = node->properties; a; a = a->next) {
        if (std::strcmp(reinterpret_cast<const char*>(a->name), localName) != 0) continue;
        xmlChar* v = DOCUMENT_LIBRARY(xmlNodeListGetString)(node->doc, a->children, 1);
        std::string s = v ? reinterpret_cast<const char*>(v) : "";
        FreeLibraryText(v);
        return s;
    }
    return {};
}

std::string TextOf(xmlNode* node)
{
    if (!node) return {};
    xmlChar* v = DOCUMENT_LIBRARY(xmlNodeGetContent)(node);
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    FreeLibraryText(v);
    return s;
}

std::string SerializeXml(xmlDoc* doc)
{
    xmlChar* mem = nullptr;
    int size = 0;
    DOCUMENT_LIBRARY(xmlDocDumpMemoryEnc)(doc, &mem, &size, "UTF-8");
    std::string s(reinterpret_cast<const char*>(mem), static_cast<std::size_t>(size));
    FreeLibraryText(mem);
    return s;
}

std::string XmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t ch = rtl::Utf8NextChar(text, pos);
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if ((ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || ch == 0xFFFE || ch == 0xFFFF) break;
            rtl::Utf8AppendChar(out, ch);  // bytes that are no UTF-8 come back as U+FFFD
        }
    }
    return out;
}

}  // namespace office
