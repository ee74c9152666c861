// The elements and texts of an XML part handed on as the parser meets them, for parts too large to hold as a tree.
#pragma once

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/office/XmlAttributeScan.h"
#include "platform/office/XmlEncoding.h"

namespace office {

// The attributes of an element as the parser hands them over.
class TXmlAttributes {
public:
    TXmlAttributes(const xmlChar** attributes, int count) : FAttributes(attributes), FCount(count) {}
    // The first attribute of that local name (any namespace), "" when missing.
    std::string Value(const char* localName) const;

private:
    const xmlChar** FAttributes;
    int FCount;
};

// The longest text a reader keeps from one element of a part: the parser's limit of a text node.
constexpr std::size_t MaxXmlTextBytes = XML_MAX_TEXT_LENGTH;
// The refusal of a part holding a longer one, as ParseXmlPart words it.
[[noreturn]] void RefuseHugeXmlText(const std::string& partName, const std::string& fileName);
// The refusal of a part holding an element of more than MaxXmlPartAttributes attributes, found
// by TXmlAttributeScan before the parser sees it (ParseXmlPart and the stream both scan).
[[noreturn]] void RefuseWideXmlElement(const TWideElement& element, const std::string& partName,
                                       const std::string& fileName);
// The refusal of a part the parser would read in another encoding than UTF-8 or UTF-16, the
// only ones office parts are written in: the scan for wide elements reads those only.
[[noreturn]] void RefuseXmlEncoding(const TXmlEncoding& encoding, const std::string& partName,
                                    const std::string& fileName);

// What a reader of a part does with what the stream meets. Depth 0 is the root element.
// A handler may raise an exception: the parse stops and the stream raises it.
class TXmlPartHandler {
public:
    virtual ~TXmlPartHandler() = default;
    virtual void StartElement(int depth, std::string_view localName, const TXmlAttributes& attributes) = 0;
    virtual void EndElement(int depth, std::string_view localName) = 0;
    // Character data (CDATA sections included) inside the element last started and not yet ended.
    virtual void Text(std::string_view text) = 0;
};

// A part parsed as its bytes come, building nothing: memory stays with what the handler keeps.
// It takes parts as ParseXmlPart does: the parser's default limits (no huge mode), no network,
// no entity of the part's own, as a part declaring a document type is refused as soon as its
// DOCTYPE starts, no encoding but UTF-8 and UTF-16, as its start is held until its declaration
// is read, and no element of more than MaxXmlPartAttributes attributes, as the bytes are
// scanned before the parser sees them. Its errors are ParseXmlPart's: EOfficeFileError naming the part and the file.
class TXmlPartStream {
public:
    TXmlPartStream(TXmlPartHandler& handler, const std::string& partName, const std::string& fileName);
    ~TXmlPartStream();
    TXmlPartStream(const TXmlPartStream&) = delete;
    TXmlPartStream& operator=(const TXmlPartStream&) = delete;

    // The next bytes of the part; raises as soon as the part is known to be bad.
    void Feed(const char* bytes, std::size_t size);
    // The end of the part: raises unless it was one whole XML document.
    void Finish();

    struct TState;

private:
    void RaiseNoted();
    // Judges the encoding of the start held (`whole`: the part ends there) and, once it can,
    // hands the start on; until then the start is held.
    void TakeStart(bool whole);
    void Parse(const char* bytes, std::size_t size);
    std::unique_ptr<TState> FState;
    TXmlAttributeScan FScan;
    std::string FStart;
    bool FEncodingJudged = false;
};

}  // namespace office
