// The elements and texts of an XML part handed on as the parser meets them, for parts too large to hold as a tree.
#include "platform/office/XmlPartStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/office/DocumentLibraries.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/OfficeLimits.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Paths.h"

namespace office {

// Matches on the local name only, so prefix and namespace play no part. The value is cut from the
// parser's buffer by its start and end pointers rather than read as a C string.
std::string TXmlAttributes::Value(const char* localName) const
{
    // Five pointers an attribute: local name, prefix, namespace, value and the value's end.
    for (int i = 0; i < FCount; ++i) {
        const xmlChar** a = FAttributes + 5 * i;
        if (std::strcmp(reinterpret_cast<const char*>(a[0]), localName) != 0) continue;
        // The length is end minus start: a value written a&#38;b gives 7 bytes here, which the
        // loop below turns into "a&b".
        const std::string_view raw(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
        // Without entity substitution the parser hands an escaped ampersand on as "&#38;",
        // for the tree builder to read again; nothing else in a value starts with one.
        std::string value;
        value.reserve(raw.size());
        for (std::size_t pos = 0; pos < raw.size();) {
            // For "R&#38;D", the match at pos 1 appends '&' and jumps pos to 6, and 'D' follows,
            // giving "R&D". With fewer than 5 bytes left, compare takes the shorter tail, so it
            // cannot match.
            if (raw.compare(pos, 5, "&#38;") == 0) {
                value += '&';
                pos += 5;
            } else {
                value += raw[pos++];
            }
        }
        return value;
    }
    return {};
}

// Shared between the stream and the SAX callbacks through the user pointer given to the push
// parser. The handler and both name strings are held by reference, so what the constructor got
// must outlive the stream.
struct TXmlPartStream::TState {
    TXmlPartHandler& Handler;
    const std::string& PartName;
    const std::string& FileName;
    xmlSAXHandler Sax{};
    xmlParserCtxtPtr Ctxt = nullptr;
    // Starts at -1 so that the root element's start brings it to 0, the depth the handler is told
    // the root has.
    int Depth = -1;
    bool RootSeen = false;
    bool OutOfMemory = false;
    bool DocumentType = false;
    // The handler's exception, kept here until RaiseNoted rethrows it once xmlParseChunk has
    // returned.
    std::exception_ptr Raised;

    TState(TXmlPartHandler& handler, const std::string& partName, const std::string& fileName)
        : Handler(handler), PartName(partName), FileName(fileName)
    {
    }

    // Runs a handler's step; what it raises stops the parse, to be raised again by the stream:
    // no exception may pass through the parser.
    template <class TStep>
    void Guarded(TStep&& step)
    {
        // After the first failure is noted, callbacks the parser still delivers before it stops
        // skip the handler, so at most one failure is recorded.
        if (Raised || OutOfMemory || DocumentType) return;
        try {
            step();
        } catch (const std::bad_alloc&) {
            // Allocation failures, and strings grown past their limit, are reported as running out
            // of memory rather than rethrown as they stand.
            OutOfMemory = true;
            DOCUMENT_LIBRARY(xmlStopParser)(Ctxt);
        } catch (const std::length_error&) {
            OutOfMemory = true;
            DOCUMENT_LIBRARY(xmlStopParser)(Ctxt);
        } catch (...) {
            Raised = std::current_exception();
            DOCUMENT_LIBRARY(xmlStopParser)(Ctxt);
        }
    }
};

namespace {

using TState = TXmlPartStream::TState;

void StartElement(void* user, const xmlChar* localName, const xmlChar*, const xmlChar*, int, const xmlChar**,
                  int attributeCount, int, const xmlChar** attributes)
{
    auto* s = static_cast<TState*>(user);
    s->Guarded([&] {
        // Incremented before the handler runs: the root gets 0 and its children get 1.
        ++s->Depth;
        s->RootSeen = true;
        s->Handler.StartElement(s->Depth, reinterpret_cast<const char*>(localName),
                                TXmlAttributes(attributes, attributeCount));
    });
}

void EndElement(void* user, const xmlChar* localName, const xmlChar*, const xmlChar*)
{
    auto* s = static_cast<TState*>(user);
    s->Guarded([&] {
        // The handler gets the same depth the matching start got. The decrement comes after it.
        s->Handler.EndElement(s->Depth, reinterpret_cast<const char*>(localName));
        --s->Depth;
    });
}

void Characters(void* user, const xmlChar* text, int size)
{
    auto* s = static_cast<TState*>(user);
    // Text before the root or after it has closed (depth -1 again) is not handed on.
    if (s->Depth < 0) return;
    s->Guarded([&] {
        s->Handler.Text(std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)));
    });
}

// Office parts never declare a document type. One that does is refused as soon as its
// DOCTYPE starts, before any entity it declares is read or expanded.
void RefuseDocumentType(void* user, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* s = static_cast<TState*>(user);
    // Set before the parser is stopped; RaiseNoted checks it ahead of every other cause.
    s->DocumentType = true;
    DOCUMENT_LIBRARY(xmlStopParser)(s->Ctxt);
}

// Running out of memory is caught as it comes: later errors of the same parse overwrite it.
void NoteError(void* user, xmlErrorPtr error)
{
    // Only running out of memory is recorded; other errors show up as a document that is not well
    // formed when RaiseNoted looks.
    if (error && error->code == XML_ERR_NO_MEMORY) static_cast<TState*>(user)->OutOfMemory = true;
}

}  // namespace

[[noreturn]] void RefuseHugeXmlText(const std::string& partName, const std::string& fileName)
{
    throw EOfficeFileError("Incorrect part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName) +
                           ": a text longer than " + std::to_string(XML_MAX_TEXT_LENGTH) + " bytes");
}

[[noreturn]] void RefuseWideXmlElement(const TWideElement& element, const std::string& partName,
                                       const std::string& fileName)
{
    throw EOfficeFileError("Incorrect part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName) +
                           ": the element <" + rtl::ShownValue(element.Name) + "> on line " +
                           std::to_string(element.Line) + " has more than " + std::to_string(MaxXmlPartAttributes) +
                           " attributes, more than an office part carries");
}

[[noreturn]] void RefuseXmlEncoding(const TXmlEncoding& encoding, const std::string& partName,
                                    const std::string& fileName)
{
    // A declaration too long to judge is named as such; otherwise the message names the encoding
    // the declaration or signature gives.
    const std::string why =
        encoding.DeclarationTooLong
            ? "its XML declaration runs on past " + std::to_string(MaxXmlDeclarationBytes) + " bytes"
            : "it is written in the encoding " + rtl::QuotedValue(XmlEncodingName(encoding), '"') +
                  ", and office parts are written in UTF-8 or UTF-16 only";
    throw EOfficeFileError("Incorrect part " + rtl::ShownValue(partName) + " in " + rtl::DisplayPath(fileName) + ": " +
                           why);
}

TXmlPartStream::TXmlPartStream(TXmlPartHandler& handler, const std::string& partName, const std::string& fileName)
    : FState(std::make_unique<TState>(handler, partName, fileName)), FScan(MaxXmlPartAttributes)
{
    xmlSAXHandler& sax = FState->Sax;
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = StartElement;
    sax.endElementNs = EndElement;
    sax.characters = Characters;
    // CDATA sections go to the same callback, so the handler gets them through Text like other
    // character data.
    sax.cdataBlock = Characters;
    sax.internalSubset = RefuseDocumentType;
    sax.serror = NoteError;
    // Created with no bytes: the first chunk reaches the parser only once TakeStart has judged the
    // encoding. The part's name stands as the document's name.
    FState->Ctxt = DOCUMENT_LIBRARY(xmlCreatePushParserCtxt)(&sax, FState.get(), nullptr, 0, partName.c_str());
    if (!FState->Ctxt)
        throw EOfficeFileError("Not enough memory to read " + rtl::ShownValue(partName) + " in " +
                               rtl::DisplayPath(fileName));
    // The parser's default limits stay on (no XML_PARSE_HUGE), entities are not substituted
    // and nothing is fetched.
    DOCUMENT_LIBRARY(xmlCtxtUseOptions)(FState->Ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

TXmlPartStream::~TXmlPartStream()
{
    if (FState->Ctxt) DOCUMENT_LIBRARY(xmlFreeParserCtxt)(FState->Ctxt);
}

void TXmlPartStream::Feed(const char* bytes, std::size_t size)
{
    // Until the encoding is judged, bytes pile up in FStart and none reach the scan or the parser.
    if (!FEncodingJudged) {
        FStart.append(bytes, size);
        TakeStart(false);
        return;
    }
    Parse(bytes, size);
}

void TXmlPartStream::TakeStart(bool whole)
{
    const auto encoding = XmlEncodingOf(FStart, whole);
    // No result yet means the declaration has not ended in the bytes held; the next Feed tries
    // again with more.
    if (!encoding) return;
    if (!IsReadAsUnicode(*encoding)) RefuseXmlEncoding(*encoding, FState->PartName, FState->FileName);
    FEncodingJudged = true;
    const std::string start = std::move(FStart);
    // A moved-from string is valid but of unspecified content; clear makes FStart empty for
    // certain.
    FStart.clear();
    Parse(start.data(), start.size());
}

void TXmlPartStream::Parse(const char* bytes, std::size_t size)
{
    // The scan sees each chunk before the parser does, so an element with too many attributes is
    // refused before the parser collects them.
    if (const auto& wide = FScan.Feed(std::string_view(bytes, size)))
        RefuseWideXmlElement(*wide, FState->PartName, FState->FileName);
    while (size > 0) {
        // xmlParseChunk takes an int size. A 3 GiB chunk goes in as three pieces of 1,073,741,823
        // bytes, then one of 3.
        const int piece = static_cast<int>(std::min<std::size_t>(size, INT_MAX / 2));
        DOCUMENT_LIBRARY(xmlParseChunk)(FState->Ctxt, bytes, piece, 0);
        // Checked after every piece, so a failure raises before more bytes are parsed.
        RaiseNoted();
        bytes += piece;
        size -= static_cast<std::size_t>(piece);
    }
}

void TXmlPartStream::Finish()
{
    // A part that ended before its declaration could be judged is judged on what it has.
    if (!FEncodingJudged) TakeStart(true);
    // The terminating call makes the parser report elements still open and anything else left
    // incomplete.
    DOCUMENT_LIBRARY(xmlParseChunk)(FState->Ctxt, nullptr, 0, 1);
    RaiseNoted();
    // An empty part, or one holding no element, parses without error but is still refused.
    if (!FState->RootSeen)
        throw EOfficeFileError("Incorrect part " + rtl::ShownValue(FState->PartName) + " in " +
                               rtl::DisplayPath(FState->FileName));
}

// The first thing that went wrong, worded as ParseXmlPart words it.
void TXmlPartStream::RaiseNoted()
{
    // The causes of a stop are checked before well-formedness, so the message names the cause and
    // not just an incorrect part.
    const TState& s = *FState;
    if (s.DocumentType)
        throw EOfficeFileError("Incorrect part " + rtl::ShownValue(s.PartName) + " in " + rtl::DisplayPath(s.FileName) +
                               ": it declares a document type (<!DOCTYPE>), which office parts never do");
    if (s.Raised) std::rethrow_exception(s.Raised);
    // Running out of memory is caught whether it was noted as it came or left as the context's
    // last error.
    if (s.OutOfMemory || s.Ctxt->errNo == XML_ERR_NO_MEMORY)
        throw EOfficeFileError("Not enough memory to read " + rtl::ShownValue(s.PartName) + " in " +
                               rtl::DisplayPath(s.FileName));
    if (!s.Ctxt->wellFormed)
        throw EOfficeFileError("Incorrect part " + rtl::ShownValue(s.PartName) + " in " + rtl::DisplayPath(s.FileName));
}

}  // namespace office
