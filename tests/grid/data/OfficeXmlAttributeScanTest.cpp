// The scan for start tags of too many attributes that every XML reader runs before its parser:
// the same finding whether a document comes whole or in pieces of any size, as a part is inflated.
#include <gtest/gtest.h>

#include <string>

#include "platform/office/XmlAttributeScan.h"

namespace {

// "line:name" of the wide element found, "" when none.
std::string Found(const std::optional<office::TWideElement>& wide)
{
    return wide ? std::to_string(wide->Line) + ":" + wide->Name : "";
}

std::string Utf16(const std::string& ascii, bool littleEndian, bool mark)
{
    std::string out = mark ? (littleEndian ? std::string("\xFF\xFE") : std::string("\xFE\xFF")) : std::string();
    for (const char c : ascii) out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return out;
}

TEST(OfficeXmlAttributeScan, FindsTheSameWideTagWholeAndInPiecesOfAnySize)
{
    struct Case {
        const char* Name;
        std::string Document;
        std::string Expected;
    };
    const std::string three = "<r a=\"1\" b='2' c=\"3\"/>";
    const Case cases[] = {
        {"a tag of three", "<?xml version=\"1.0\"?>\n<doc>\n" + three + "</doc>", "3:r"},
        {"two is no more than two", "<doc><r a=\"1\" b=\"2\"/></doc>", ""},
        {"equals signs in values, comments, sections, instructions and declarations",
         "<!DOCTYPE d [<!ENTITY e \"a=1 b=2 c=3 >\">]>\n<d x=\"a=b=c=d\">"
         "<!-- a=1 b=2 c=3 --><![CDATA[ <x a=1 b=2 c=3> ]]><?pi a=1 b=2 c=3 ?></d>",
         ""},
        {"a tag never closed opens no attributes for the next", "<d a=\"1\" b=\"2\" <r c=\"3\"/>", ""},
        {"the name is cut", "<" + std::string(100, 'n') + " a=\"\" b=\"\" c=\"\"/>", "1:" + std::string(64, 'n')},
        {"UTF-16 with its mark", Utf16("<d>\n" + three + "</d>", true, true), "2:r"},
        {"UTF-16 big-endian without a mark", Utf16("<d>\n\n" + three + "</d>", false, false), "3:r"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        EXPECT_EQ(Found(office::FindWideElement(k.Document, 2)), k.Expected);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
            office::TXmlAttributeScan scan(2);
            for (std::size_t at = 0; at < k.Document.size(); at += piece)
                scan.Feed(std::string_view(k.Document).substr(at, piece));
            EXPECT_EQ(Found(scan.Found()), k.Expected) << "in pieces of " << piece;
        }
    }
}

}  // namespace
