// The encoding a part is read in, judged as the XML parser judges it: whole, and from a start
// that grows piece by piece as a part is inflated, with the same verdict.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/office/XmlEncoding.h"

namespace {

std::string Utf16(const std::string& ascii, bool littleEndian, bool mark)
{
    std::string out = mark ? (littleEndian ? std::string("\xFF\xFE") : std::string("\xFE\xFF")) : std::string();
    for (const char c : ascii) out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return out;
}

// "unicode", or the name of the other encoding the parser reads the document in.
std::string Verdict(const office::TXmlEncoding& encoding)
{
    if (encoding.DeclarationTooLong) return "too long";
    return office::IsReadAsUnicode(encoding) ? "unicode" : office::XmlEncodingName(encoding);
}

TEST(OfficeXmlEncoding, PartsAreReadAsUnicodeOnlyWhenTheParserReadsThemSoWholeAndInPieces)
{
    const std::string body = "<worksheet a=\"1\"/>";
    const struct {
        const char* Name;
        std::string Document;
        std::string Expected;
    } cases[] = {
        {"no declaration", body, "unicode"},
        {"UTF-8 declared in any case", "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>" + body,
         "unicode"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>" + body, "unicode"},
        {"UTF-16 with its mark", Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body, true, true), "unicode"},
        {"UTF-16 big-endian naming its own order", Utf16("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?>", false, false),
         "unicode"},
        {"UTF-16 naming the other order", Utf16("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?>", true, true),
         "UTF-16BE"},
        {"UTF-7", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + body, "UTF-7"},
        {"UTF-7 after the mark of UTF-8", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + body, "UTF-7"},
        {"IBM037 after blanks", "<?xml\n\tversion = '1.0'\r\n encoding = 'IBM037'?>", "IBM037"},
        {"a UTF-16 declaration naming UTF-7", Utf16("<?xml version=\"1.0\" encoding=\"UTF-7\"?>", false, true),
         "UTF-7"},
        {"EBCDIC by its first bytes", "\x4C\x6F\xA7\x94\x40\xA5", "EBCDIC"},
        {"UCS-4 by its first bytes", std::string("\0\0\0<\0\0\0?", 8), "UCS-4"},
        // What the parser takes no encoding from: a version it cannot read, a name of other
        // characters, "encoding" not after a blank.
        {"a broken version", "<?xml version=\"1.x\" encoding=\"UTF-7\"?>" + body, "unicode"},
        {"a name of other characters", "<?xml version=\"1.0\" encoding=\"UTF 7\"?>" + body, "unicode"},
        {"no <?xml at the start", " <?xml version=\"1.0\" encoding=\"UTF-7\"?>" + body, "unicode"},
        {"a declaration longer than is held", "<?xml version=\"1.0\"" + std::string(5000, ' ') + "encoding=\"UTF-7\"?>",
         "too long"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        const std::optional<office::TXmlEncoding> whole = office::XmlEncodingOf(k.Document, true);
        ASSERT_TRUE(whole);
        // Whole, the parser reads a long declaration to its end: only a start held is cut.
        EXPECT_EQ(Verdict(*whole), k.Expected == "too long" ? "UTF-7" : k.Expected);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
            std::string start;
            std::optional<office::TXmlEncoding> judged;
            for (std::size_t at = 0; at < k.Document.size() && !judged; at += piece) {
                start += k.Document.substr(at, piece);
                judged = office::XmlEncodingOf(start, false);
            }
            if (!judged) judged = office::XmlEncodingOf(start, true);
            EXPECT_EQ(Verdict(*judged), k.Expected) << "in pieces of " << piece;
        }
    }
}

}  // namespace
