// The encoding the XML parser reads a document in, judged from its first bytes as the parser judges it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace office {

// How the first bytes of a document are written: bytes (UTF-8 or any encoding that writes
// "<?xml" as ASCII does, with or without the UTF-8 byte-order mark), UTF-16 (by its
// byte-order mark or a "<?" of 16-bit units), UCS-4 or EBCDIC (by their "<" or "<?xm").
enum class TXmlSignature { Bytes, Utf16LE, Utf16BE, Ucs4, Ebcdic };

// The encoding a document's start says it is in. The parser reads a document in its
// signature's encoding until the declaration names another one, and from the byte after that
// name's closing quote on in the one named (whatever the signature was).
struct TXmlEncoding {
    TXmlSignature Signature = TXmlSignature::Bytes;
    // The name the declaration gives ("" when it gives none, or its encoding cannot be read
    // as bytes or UTF-16) and the byte just past its closing quote.
    std::string Declared;
    std::size_t DeclaredEnd = 0;
    // The declaration ran on past MaxXmlDeclarationBytes before its end was seen.
    bool DeclarationTooLong = false;
};

// The most bytes the start of a streamed document is held to find the end of its declaration
// ("<?xml version="1.0" encoding="UTF-8" standalone="yes"?>" takes 55).
constexpr std::size_t MaxXmlDeclarationBytes = 4096;

// The encoding of a document whose first bytes are `start` (all of it when `whole`); none
// while more bytes are needed to read its declaration to its end.
std::optional<TXmlEncoding> XmlEncodingOf(std::string_view start, bool whole);

// Whether the parser reads the document as UTF-8 or UTF-16 throughout: the declaration names
// no other encoding the parser switches to. Office parts are written in these only.
bool IsReadAsUnicode(const TXmlEncoding& encoding);

// The encoding's name as a message gives it: the declared one, or the signature's.
std::string XmlEncodingName(const TXmlEncoding& encoding);

// A whole document as a scan of its markup (TXmlAttributeScan) is to read it to see what the
// parser sees: its text decoded to UTF-8 as the parser decodes it, none when the parser reads
// its bytes as UTF-8 or UTF-16, which the scan reads as they stand. Decoding stops where the
// parser's stops: at bytes that are no text of the encoding. A document that starts in UTF-16
// or UCS-4 and names another encoding is Mixed: the parser has decoded some of what follows
// the declaration in the first before it switches, as many bytes as it happened to take
// ahead, so no scan can tell what it reads.
struct TXmlScanText {
    std::optional<std::string> Decoded;
    bool Mixed = false;
    std::string Named;  // the encoding a mixed document names
};
TXmlScanText XmlTextAsTheParserDecodesIt(std::string_view bytes);

}  // namespace office
