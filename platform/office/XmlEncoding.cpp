// The encoding the XML parser reads a document in, judged from its first bytes as the parser judges it.
#include "platform/office/XmlEncoding.h"

#include <libxml/encoding.h>
#include <libxml/tree.h>

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/office/DocumentLibraries.h"

namespace office {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool NameIs(std::string_view name, const char* other)
{
    return name.size() == std::strlen(other) && strncasecmp(name.data(), other, name.size()) == 0;
}

// The names the parser takes without switching: it reads UTF-8 and UTF-16 by itself.
bool NamesUnicode(std::string_view name)
{
    return name.empty() || NameIs(name, "UTF-8") || NameIs(name, "UTF8") || NameIs(name, "UTF-16") ||
           NameIs(name, "UTF16");
}

TXmlSignature SignatureOf(std::string_view bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    switch (DOCUMENT_LIBRARY(xmlDetectCharEncoding)(in, static_cast<int>(std::min<std::size_t>(bytes.size(), 4)))) {
    case XML_CHAR_ENCODING_UCS4BE:
    case XML_CHAR_ENCODING_UCS4LE:
    case XML_CHAR_ENCODING_UCS4_2143:
    case XML_CHAR_ENCODING_UCS4_3412: return TXmlSignature::Ucs4;
    case XML_CHAR_ENCODING_EBCDIC: return TXmlSignature::Ebcdic;
    case XML_CHAR_ENCODING_UTF16LE: return TXmlSignature::Utf16LE;
    case XML_CHAR_ENCODING_UTF16BE: return TXmlSignature::Utf16BE;
    default: return TXmlSignature::Bytes;
    }
}

// The bytes of the byte-order mark the parser passes over.
std::size_t MarkBytes(std::string_view bytes, TXmlSignature signature)
{
    if (signature == TXmlSignature::Bytes) return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ? 2 : 0;
}

// The document's characters up to its first ">" (the end of a declaration), each unit of 8 or
// 16 bits as one character: those past ASCII as 0x01, which no declaration holds.
std::string NarrowStart(std::string_view bytes, TXmlSignature signature)
{
    std::string narrow;
    if (signature == TXmlSignature::Bytes) {
        const std::size_t close = bytes.find('>');
        narrow.assign(bytes.substr(0, close == std::string_view::npos ? bytes.size() : close + 1));
        return narrow;
    }
    const bool little = signature == TXmlSignature::Utf16LE;
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        const auto a = static_cast<unsigned char>(bytes[pos]), b = static_cast<unsigned char>(bytes[pos + 1]);
        const unsigned unit = little ? a | (b << 8) : (a << 8) | b;
        narrow += unit < 0x80 ? static_cast<char>(unit) : '\x01';
        if (unit == '>') break;
    }
    return narrow;
}

// The encoding a declaration names, read as the parser reads it: "<?xml", blanks, a version
// of a digit, a dot and digits in quotes, blanks, "encoding", "=" between blanks and a
// quoted name of a letter and letters, digits, ".", "_" and "-". Anything else there and the
// parser takes no encoding from it. `end` is the position past the name's closing quote.
bool ReadDeclaredName(std::string_view text, std::string& name, std::size_t& end)
{
    std::size_t p = 5;
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    const auto blanks = [&] {
        while (IsBlank(at(p))) ++p;
    };
    blanks();
    if (text.compare(p, 7, "version") == 0) {
        p += 7;
        blanks();
        if (at(p) != '=') return false;
        ++p;
        blanks();
        const char quote = at(p);
        if (quote == '"' || quote == '\'') {
            ++p;
            if (IsDigit(at(p)) && at(p + 1) == '.') {
                p += 2;
                while (IsDigit(at(p))) ++p;
            } else if (IsDigit(at(p))) {
                ++p;
            }
            if (at(p) == quote) ++p;
        }
    }
    blanks();
    if (text.compare(p, 8, "encoding") != 0) return false;
    p += 8;
    blanks();
    if (at(p) != '=') return false;
    ++p;
    blanks();
    const char quote = at(p);
    if ((quote != '"' && quote != '\'') || !IsLetter(at(p + 1))) return false;
    const std::size_t start = ++p;
    while (IsLetter(at(p)) || IsDigit(at(p)) || at(p) == '.' || at(p) == '_' || at(p) == '-') ++p;
    if (at(p) != quote) return false;
    name.assign(text.substr(start, p - start));
    end = p + 1;
    return true;
}

struct THandlerClose {
    void operator()(xmlCharEncodingHandler* handler) const { DOCUMENT_LIBRARY(xmlCharEncCloseFunc)(handler); }
};
using THandler = std::unique_ptr<xmlCharEncodingHandler, THandlerClose>;

struct TBufferFree {
    void operator()(xmlBuffer* buffer) const { DOCUMENT_LIBRARY(xmlBufferFree)(buffer); }
};

// The bytes decoded to UTF-8 by the handler, up to the first that are no text of its encoding.
std::string Decode(xmlCharEncodingHandler* handler, std::string_view bytes)
{
    std::string text;
    std::unique_ptr<xmlBuffer, TBufferFree> in(DOCUMENT_LIBRARY(xmlBufferCreate)()),
        out(DOCUMENT_LIBRARY(xmlBufferCreate)());
    if (!handler || !in || !out) return text;
    constexpr std::size_t Piece = 1 << 20;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t size = std::min(Piece, bytes.size() - pos);
        if (DOCUMENT_LIBRARY(xmlBufferAdd)(in.get(), reinterpret_cast<const xmlChar*>(bytes.data() + pos),
                                           static_cast<int>(size)) != 0)
            return text;
        pos += size;
        // The handler takes what it can of the bytes given; a character cut at the piece's
        // end stays for the next piece.
        while (DOCUMENT_LIBRARY(xmlBufferLength)(in.get()) > 0) {
            const int before = DOCUMENT_LIBRARY(xmlBufferLength)(in.get());
            const int rc = DOCUMENT_LIBRARY(xmlCharEncInFunc)(handler, out.get(), in.get());
            text.append(reinterpret_cast<const char*>(DOCUMENT_LIBRARY(xmlBufferContent)(out.get())),
                        static_cast<std::size_t>(DOCUMENT_LIBRARY(xmlBufferLength)(out.get())));
            DOCUMENT_LIBRARY(xmlBufferEmpty)(out.get());
            if (rc < 0) return text;
            if (DOCUMENT_LIBRARY(xmlBufferLength)(in.get()) == before) break;
        }
    }
    return text;
}

THandler FindHandler(const std::string& name)
{
    return THandler(DOCUMENT_LIBRARY(xmlFindCharEncodingHandler)(name.c_str()));
}

// A document the parser starts in UCS-4 or EBCDIC: decoded in the signature's encoding to
// read its declaration; an EBCDIC one is decoded in the one it names (the parser reads its
// declaration before it decodes anything).
TXmlScanText DecodeWideOrEbcdic(std::string_view bytes, TXmlSignature signature)
{
    TXmlScanText scan;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    THandler start(signature == TXmlSignature::Ebcdic
                       ? DOCUMENT_LIBRARY(xmlFindCharEncodingHandler)("EBCDIC")
                       : DOCUMENT_LIBRARY(xmlGetCharEncodingHandler)(DOCUMENT_LIBRARY(xmlDetectCharEncoding)(in, 4)));
    // Without a decoder the parser reads the bytes as they stand.
    if (!start) return scan;
    scan.Decoded = Decode(start.get(), bytes);
    const TXmlEncoding declared = *XmlEncodingOf(*scan.Decoded, true);
    const THandler named = NamesUnicode(declared.Declared) ? THandler() : FindHandler(declared.Declared);
    if (!named) return scan;
    if (signature == TXmlSignature::Ebcdic) {
        scan.Decoded = Decode(named.get(), bytes);
    } else {
        scan.Mixed = true;
        scan.Named = declared.Declared;
    }
    return scan;
}

}  // namespace

std::optional<TXmlEncoding> XmlEncodingOf(std::string_view start, bool whole)
{
    if (!whole && start.size() < 4) return std::nullopt;
    TXmlEncoding encoding;
    encoding.Signature = SignatureOf(start);
    if (encoding.Signature == TXmlSignature::Ucs4 || encoding.Signature == TXmlSignature::Ebcdic) return encoding;
    const std::size_t mark = MarkBytes(start, encoding.Signature);
    const std::size_t width = encoding.Signature == TXmlSignature::Bytes ? 1 : 2;
    const std::string narrow = NarrowStart(start.substr(mark), encoding.Signature);
    constexpr std::string_view Opening = "<?xml";
    if (!whole && narrow.size() <= Opening.size() && Opening.starts_with(narrow)) return std::nullopt;
    if (!narrow.starts_with(Opening) || narrow.size() <= Opening.size() || !IsBlank(narrow[Opening.size()]))
        return encoding;
    // The parser switches as soon as it has read the name: what follows may be written in it.
    std::size_t end = 0;
    if (ReadDeclaredName(narrow, encoding.Declared, end)) {
        encoding.DeclaredEnd = mark + end * width;
        return encoding;
    }
    if (whole || narrow.back() == '>') return encoding;
    if (start.size() < MaxXmlDeclarationBytes) return std::nullopt;
    encoding.DeclarationTooLong = true;
    return encoding;
}

bool IsReadAsUnicode(const TXmlEncoding& encoding)
{
    switch (encoding.Signature) {
    case TXmlSignature::Ucs4:
    case TXmlSignature::Ebcdic: return false;
    case TXmlSignature::Utf16LE:
        if (NameIs(encoding.Declared, "UTF-16LE")) return true;
        break;
    case TXmlSignature::Utf16BE:
        if (NameIs(encoding.Declared, "UTF-16BE")) return true;
        break;
    case TXmlSignature::Bytes: break;
    }
    return !encoding.DeclarationTooLong && NamesUnicode(encoding.Declared);
}

std::string XmlEncodingName(const TXmlEncoding& encoding)
{
    if (!encoding.Declared.empty()) return encoding.Declared;
    switch (encoding.Signature) {
    case TXmlSignature::Ucs4: return "UCS-4";
    case TXmlSignature::Ebcdic: return "EBCDIC";
    case TXmlSignature::Utf16LE: return "UTF-16LE";
    case TXmlSignature::Utf16BE: return "UTF-16BE";
    case TXmlSignature::Bytes: break;
    }
    return "UTF-8";
}

TXmlScanText XmlTextAsTheParserDecodesIt(std::string_view bytes)
{
    const TXmlEncoding encoding = *XmlEncodingOf(bytes, true);
    if (encoding.Signature == TXmlSignature::Ucs4 || encoding.Signature == TXmlSignature::Ebcdic)
        return DecodeWideOrEbcdic(bytes, encoding.Signature);
    TXmlScanText scan;
    if (IsReadAsUnicode(encoding)) return scan;
    // A name the parser has no decoder for: it reads on as it started.
    const THandler named = FindHandler(encoding.Declared);
    if (!named) return scan;
    if (encoding.Signature != TXmlSignature::Bytes) {
        scan.Mixed = true;
        scan.Named = encoding.Declared;
        return scan;
    }
    // Up to the declared name's end the parser reads the bytes as they stand, after it in the
    // encoding named.
    const std::size_t mark = MarkBytes(bytes, encoding.Signature);
    scan.Decoded = std::string(bytes.substr(mark, encoding.DeclaredEnd - mark)) +
                   Decode(named.get(), bytes.substr(encoding.DeclaredEnd));
    return scan;
}

}  // namespace office
