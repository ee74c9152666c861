// The string grid's XML import reading a document record by record, served by libxml2's SAX parser.
#include "grid/data/ExtGridXmlDocument.h"

#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/XmlAttributeScan.h"
#include "platform/office/XmlEncoding.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsAllBlank(std::string_view s) { return std::all_of(s.begin(), s.end(), IsBlank); }

std::string Str(const xmlChar* s)
{
    return s == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(s));
}

std::string_view View(const xmlChar* s) { return s == nullptr ? std::string_view() : reinterpret_cast<const char*>(s); }

std::string_view View(const xmlChar* Begin, const xmlChar* End)
{
    return std::string_view(reinterpret_cast<const char*>(Begin), static_cast<std::size_t>(End - Begin));
}

// A value as the parser hands it over, its references resolved as a tree of the document
// would hold them: predefined and character references become their characters (the parser
// hands "&" on as "&#38;"), a reference to an entity the document declares stays as written.
// A value without references is taken as it stands.
std::string_view AttributeValue(xmlDoc* Doc, const xmlChar* Begin, const xmlChar* End, std::string& Scratch)
{
    const std::string_view raw = View(Begin, End);
    if (raw.find('&') == std::string_view::npos) return raw;
    xmlNode* nodes = DOCUMENT_LIBRARY(xmlStringLenGetNodeList)(Doc, Begin, static_cast<int>(End - Begin));
    Scratch.clear();
    for (const xmlNode* n = nodes; n != nullptr; n = n->next) {
        if (n->type == XML_ENTITY_REF_NODE) {
            Scratch += '&';
            Scratch += View(n->name);
            Scratch += ';';
        } else if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            Scratch += View(n->content);
        }
    }
    DOCUMENT_LIBRARY(xmlFreeNodeList)(nodes);
    return Scratch;
}

// The parser's events turned into records, each handed on as its end tag is read, without a
// tree of the whole document: a tree of a million records took gigabytes and most of the
// load's time. Events of the main parse only: the parser also reads the text of a declared
// entity once, to check it, through the same handlers but its own context; those go to the
// library's tree builder, as they always did, since the entity stays a reference here.
class TRecordReader {
public:
    TRecordReader(xmlParserCtxt* Context, const TXmlRecordHandler& OnRecord) : FContext(Context), FOnRecord(OnRecord)
    {
        Context->_private = this;
        xmlSAXHandler* sax = Context->sax;
        sax->startElementNs = StartElement;
        sax->endElementNs = EndElement;
        sax->characters = Characters;
        sax->ignorableWhitespace = Characters;
        sax->cdataBlock = CData;
        sax->reference = Reference;
        sax->comment = Comment;
        sax->processingInstruction = ProcessingInstruction;
    }

    bool SawDocumentElement() const { return FSawDocumentElement; }

    // An exception raised while a record was handed on stopped the parser; it goes on here.
    void RethrowCaught() const
    {
        if (FCaught) std::rethrow_exception(FCaught);
    }

private:
    xmlParserCtxt* FContext;
    const TXmlRecordHandler& FOnRecord;
    TXmlRecord FRecord;
    int FDepth = 0;  // 1 inside the document element, 2 inside a record
    bool FSawDocumentElement = false;
    bool FInRootText = false;  // a run of text between records
    bool FRootTextBlank = true;
    std::string FName;
    std::string FValue;
    std::exception_ptr FCaught;

    // The reader of the main parse, or none for the parse of an entity's text.
    static TRecordReader* Of(void* Ctx)
    {
        auto* context = static_cast<xmlParserCtxt*>(Ctx);
        auto* reader = static_cast<TRecordReader*>(context->_private);
        return reader != nullptr && reader->FContext == context ? reader : nullptr;
    }

    // Runs an event; no exception may pass through the parser's C frames.
    template <class TEvent>
    void Guarded(TEvent&& Event)
    {
        if (FCaught) return;
        try {
            Event();
        } catch (...) {
            FCaught = std::current_exception();
            DOCUMENT_LIBRARY(xmlStopParser)(FContext);
        }
    }

    void HandOnRootText()
    {
        if (FInRootText && !FRootTextBlank) {
            FRecord.Clear();
            FRecord.AppendText({});
            FOnRecord(FRecord);
        }
        FInRootText = false;
        FRootTextBlank = true;
    }

    void Text(std::string_view Chars)
    {
        if (FDepth >= 2) {
            FRecord.AppendText(Chars);
        } else if (FDepth == 1) {
            FInRootText = true;
            FRootTextBlank = FRootTextBlank && IsAllBlank(Chars);
        }
    }

    // `Attributes` holds five pointers per attribute: local name, prefix, namespace, value
    // start and value end; defaulted attributes (from a document type) come last and are not
    // taken, as a tree of the document would not take them either.
    void Start(const xmlChar* LocalName, const xmlChar* Prefix, int AttributeCount, int DefaultedCount,
               const xmlChar** Attributes)
    {
        ++FDepth;
        if (FDepth == 1) {
            FSawDocumentElement = true;
            return;
        }
        if (FDepth == 2) {
            HandOnRootText();
            FRecord.Clear();
        }
        FRecord.OpenElement(View(Prefix), View(LocalName));
        const int given = AttributeCount - DefaultedCount;
        for (int i = 0; i < given; ++i) {
            const xmlChar** a = Attributes + 5 * i;
            std::string_view name = View(a[0]);
            if (a[1] != nullptr) {
                FName.assign(View(a[1]));
                FName += ':';
                FName += name;
                name = FName;
            }
            FRecord.AddAttribute(name, AttributeValue(FContext->myDoc, a[3], a[4], FValue));
        }
    }

    void End()
    {
        if (FDepth >= 2) FRecord.CloseElement();
        if (FDepth == 2) FOnRecord(FRecord);
        if (FDepth == 1) HandOnRootText();
        --FDepth;
    }

    static void StartElement(void* Ctx, const xmlChar* LocalName, const xmlChar* Prefix, const xmlChar* Uri,
                             int NamespaceCount, const xmlChar** Namespaces, int AttributeCount, int DefaultedCount,
                             const xmlChar** Attributes)
    {
        TRecordReader* reader = Of(Ctx);
        // An entity's elements are built without their attributes: the library's tree
        // builder appends each attribute by walking those before it.
        if (reader == nullptr)
            return DOCUMENT_LIBRARY(xmlSAX2StartElementNs)(Ctx, LocalName, Prefix, Uri, NamespaceCount, Namespaces, 0,
                                                           0, nullptr);
        reader->Guarded([&] { reader->Start(LocalName, Prefix, AttributeCount, DefaultedCount, Attributes); });
    }

    static void EndElement(void* Ctx, const xmlChar* LocalName, const xmlChar* Prefix, const xmlChar* Uri)
    {
        TRecordReader* reader = Of(Ctx);
        if (reader == nullptr) return DOCUMENT_LIBRARY(xmlSAX2EndElementNs)(Ctx, LocalName, Prefix, Uri);
        reader->Guarded([&] { reader->End(); });
    }

    static void Characters(void* Ctx, const xmlChar* Chars, int Length)
    {
        TRecordReader* reader = Of(Ctx);
        if (reader == nullptr) return DOCUMENT_LIBRARY(xmlSAX2Characters)(Ctx, Chars, Length);
        reader->Guarded([&] { reader->Text(View(Chars, Chars + Length)); });
    }

    static void CData(void* Ctx, const xmlChar* Chars, int Length)
    {
        TRecordReader* reader = Of(Ctx);
        if (reader == nullptr) return DOCUMENT_LIBRARY(xmlSAX2CDataBlock)(Ctx, Chars, Length);
        reader->Guarded([&] { reader->Text(View(Chars, Chars + Length)); });
    }

    // A reference to a declared entity, which is not expanded: it stays as written.
    static void Reference(void* Ctx, const xmlChar* Name)
    {
        TRecordReader* reader = Of(Ctx);
        if (reader == nullptr) return DOCUMENT_LIBRARY(xmlSAX2Reference)(Ctx, Name);
        reader->Guarded([&] {
            reader->FValue.assign("&");
            reader->FValue += View(Name);
            reader->FValue += ';';
            reader->Text(reader->FValue);
        });
    }

    // Comments and processing instructions neither add a node nor split a text.
    static void Comment(void* Ctx, const xmlChar* Value)
    {
        if (Of(Ctx) == nullptr) DOCUMENT_LIBRARY(xmlSAX2Comment)(Ctx, Value);
    }

    static void ProcessingInstruction(void* Ctx, const xmlChar* Target, const xmlChar* Data)
    {
        if (Of(Ctx) == nullptr) DOCUMENT_LIBRARY(xmlSAX2ProcessingInstruction)(Ctx, Target, Data);
    }
};

bool HasBomOrDeclaredEncoding(std::string_view Bytes)
{
    if (Bytes.starts_with("\xEF\xBB\xBF") || Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF"))
        return true;
    if (!Bytes.starts_with("<?xml")) return false;
    const std::string_view decl = Bytes.substr(0, Bytes.find("?>"));
    return decl.find("encoding") != std::string_view::npos;
}

// The text of the given 1-based line from the 1-based column on; "(end of file)" past the end.
std::string TextAt(std::string_view Bytes, int Line, int Column)
{
    std::size_t pos = 0;
    for (int l = 1; l < Line; ++l) {
        const std::size_t lf = Bytes.find('\n', pos);
        if (lf == std::string_view::npos) return "(end of file)";
        pos = lf + 1;
    }
    std::string_view line = Bytes.substr(pos, Bytes.find('\n', pos) - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t from = Column > 1 ? std::min(line.size(), static_cast<std::size_t>(Column - 1)) : 0;
    if (line.substr(from).empty()) return line.empty() ? "(end of file)" : std::string(line.substr(0, 40));
    std::string found(line.substr(from, 40));
    // Never cut a character in two.
    while (!found.empty() && !rtl::Utf8IsValid(found)) found.pop_back();
    return found;
}

struct TParserFree {
    void operator()(xmlParserCtxt* c) const { DOCUMENT_LIBRARY(xmlFreeParserCtxt)(c); }
};
struct TDocFree {
    void operator()(xmlDoc* d) const { DOCUMENT_LIBRARY(xmlFreeDoc)(d); }
};

// The library's encoding converters print their errors ("encoding error : input conversion
// failed") on standard error whatever the parser's options say: while a document is read,
// its messages go nowhere, and the error the parse ends with says what is wrong.
void IgnoreLibraryMessage(void*, const char*, ...) {}

class TQuietLibrary {
public:
    TQuietLibrary()
        : FHandler(*DOCUMENT_LIBRARY(__xmlGenericError)()), FContext(*DOCUMENT_LIBRARY(__xmlGenericErrorContext)())
    {
        DOCUMENT_LIBRARY(xmlSetGenericErrorFunc)(nullptr, IgnoreLibraryMessage);
    }
    ~TQuietLibrary() { DOCUMENT_LIBRARY(xmlSetGenericErrorFunc)(FContext, FHandler); }
    TQuietLibrary(const TQuietLibrary&) = delete;
    TQuietLibrary& operator=(const TQuietLibrary&) = delete;

private:
    xmlGenericErrorFunc FHandler;
    void* FContext;
};

[[noreturn]] void RaiseParseError(const xmlError* Error, std::string_view Bytes)
{
    if (Error == nullptr || Error->code == 0) throw EXmlParseError(1, 1, "malformed document", TextAt(Bytes, 1, 1));
    std::string reason = Str(reinterpret_cast<const xmlChar*>(Error->message));
    while (!reason.empty() && IsBlank(reason.back())) reason.pop_back();
    // The library's depth limit speaks of its own options; say what is wrong with the file.
    if (reason.find("Excessive depth") != std::string::npos) reason = "elements nested deeper than 256 levels";
    const int line = std::max(1, Error->line);
    throw EXmlParseError(Error->code, line, reason, TextAt(Bytes, line, Error->int2));
}

}  // namespace

EXmlParseError::EXmlParseError(int Code, int ALine, std::string AReason, std::string AFound)
    : rtl::Exception(rtl::ShownText(AReason) + " at " + rtl::QuotedValue(AFound, '"')), ErrorCode(Code), Line(ALine),
      Reason(std::move(AReason)), Found(std::move(AFound))
{
}

void ReadXmlDocument(std::string_view Bytes, const TXmlRecordHandler& OnRecord)
{
    // The parser checks each attribute of a start tag against all before it (libxml2 before
    // 2.12): a tag of a hundred thousand attributes takes seconds, of a million hours. A tag
    // wider than the import could use is refused before the parser sees it, judged on the
    // text as the parser decodes it: in an encoding that writes "=" or a quote otherwise than
    // ASCII does, or holds their bytes inside other characters, the bytes tell nothing.
    const TQuietLibrary quiet;
    const office::TXmlScanText scan = office::XmlTextAsTheParserDecodesIt(Bytes);
    if (scan.Mixed)
        throw EXmlParseError(XML_ERR_UNSUPPORTED_ENCODING, 1,
                             "the document starts in UTF-16 or UCS-4 and declares another encoding",
                             scan.Named.substr(0, 64));
    const std::string_view text = scan.Decoded ? std::string_view(*scan.Decoded) : Bytes;
    if (const auto wide = office::FindWideElement(text, MaxXmlAttributes))
        throw EXmlParseError(XML_ERR_USER_STOP, wide->Line,
                             "the element <" + rtl::ShownValue(wide->Name) + "> has more than " +
                                 std::to_string(MaxXmlAttributes) + " attributes, more than the columns of a worksheet",
                             TextAt(text, wide->Line, 1));
    // Files older than the encoding declaration were written in the code page; bytes that
    // are not UTF-8 and name no encoding are read that way.
    const char* encoding = nullptr;
    if (!HasBomOrDeclaredEncoding(Bytes) && !rtl::Utf8IsValid(Bytes)) encoding = "windows-1250";

    std::unique_ptr<xmlParserCtxt, TParserFree> context(
        DOCUMENT_LIBRARY(xmlCreateMemoryParserCtxt)(Bytes.data(), static_cast<int>(Bytes.size())));
    if (!context) throw rtl::Exception("XMLDOM server component not found");
    // No network, no external DTD, no entity substitution; errors are reported here, not
    // printed by the library.
    DOCUMENT_LIBRARY(xmlCtxtUseOptions)(context.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (encoding != nullptr)
        DOCUMENT_LIBRARY(xmlSwitchToEncoding)(context.get(), DOCUMENT_LIBRARY(xmlFindCharEncodingHandler)(encoding));
    TRecordReader reader(context.get(), OnRecord);
    DOCUMENT_LIBRARY(xmlParseDocument)(context.get());
    // The document node holds the declarations of the document type, and no element.
    std::unique_ptr<xmlDoc, TDocFree> doc(std::exchange(context->myDoc, nullptr));
    reader.RethrowCaught();
    if (!doc || !context->wellFormed || !reader.SawDocumentElement())
        RaiseParseError(DOCUMENT_LIBRARY(xmlCtxtGetLastError)(context.get()), Bytes);
}

}  // namespace grid
