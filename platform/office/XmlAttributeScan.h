// A scan of an XML document's start tags for one carrying more attributes than its reader takes, before the parser sees it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace office {

// A start tag found with too many attributes: its 1-based line and its element name (cut to
// MaxNameLength characters: the name of a hostile tag may run on for megabytes).
struct TWideElement {
    int Line = 1;
    std::string Name;
    static constexpr std::size_t MaxNameLength = 64;
};

// The XML parser checks each attribute of a start tag against all before it (libxml2 before
// 2.12): a tag of a hundred thousand attributes takes minutes. Every reader of XML scans its
// bytes with this before they reach the parser and refuses a tag wider than it could use.
//
// One step per byte: comments, CDATA sections, processing instructions, declarations and
// quoted values are passed over, so their text is never taken for attributes. A UTF-16
// document (by its byte-order mark or its first "<") is read by its 16-bit units. The bytes
// may come in pieces of any size, as a part is inflated.
class TXmlAttributeScan {
public:
    explicit TXmlAttributeScan(std::size_t maxAttributes) : FMax(maxAttributes) {}

    // The next bytes of the document; the first start tag holding more than the most
    // attributes, once met (it stays found).
    const std::optional<TWideElement>& Feed(std::string_view bytes);
    const std::optional<TWideElement>& Found() const { return FFound; }

private:
    enum class TState { Text, Open, Comment, CData, Instruction, Declaration, EndTag, Name, Attributes, Quoted };

    void TakeBytes(std::string_view bytes);
    void SkipNarrowText(std::string_view bytes, std::size_t& pos);
    void Unit(unsigned c);
    void Step(unsigned c);
    void Decide();
    void Replay();
    bool EndsWith(std::string_view marker) const;

    std::size_t FMax;
    std::optional<TWideElement> FFound;
    // The encoding, decided by the first two bytes (width 0 until then).
    int FWidth = 0;
    bool FLittleEndian = true;
    std::string FPendingBytes;
    TState FState = TState::Text;
    TState FAfterQuote = TState::Text;
    unsigned FQuote = 0;
    int FLine = 1;
    int FTagLine = 1;
    int FDepth = 0;
    std::size_t FAttributes = 0;
    std::string FName;
    // The units after a "<" until what it opens is known ("<!--", "<![CDATA[", "<!DOCTYPE").
    std::vector<unsigned> FOpener;
    // The last three units, for the markers that end comments, sections and instructions.
    unsigned FLast[3] = {0, 0, 0};
};

// The first start tag of the whole document holding more than `max` attributes, or none.
std::optional<TWideElement> FindWideElement(std::string_view bytes, std::size_t max);

}  // namespace office
