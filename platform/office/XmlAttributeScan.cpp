// A scan of an XML document's start tags for one carrying more attributes than its reader takes.
#include "platform/office/XmlAttributeScan.h"

#include <algorithm>
#include <cstring>

namespace office {

namespace {

bool IsSpace(unsigned c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the units are `text`, or (with `prefix`) the start of it.
bool Matches(const std::vector<unsigned>& units, std::string_view text, bool prefix)
{
    if (units.size() > text.size() || (!prefix && units.size() != text.size())) return false;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i] != static_cast<unsigned char>(text[i])) return false;
    return true;
}

}  // namespace

const std::optional<TWideElement>& TXmlAttributeScan::Feed(std::string_view bytes)
{
    if (FFound || bytes.empty()) return FFound;
    if (FWidth == 0) {
        const std::size_t take = std::min<std::size_t>(2 - FPendingBytes.size(), bytes.size());
        FPendingBytes.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (FPendingBytes.size() < 2) return FFound;
        // The encoding by the byte-order mark or by how the first "<" is written.
        const auto b0 = static_cast<unsigned char>(FPendingBytes[0]);
        const auto b1 = static_cast<unsigned char>(FPendingBytes[1]);
        const bool mark = (b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF);
        FWidth = mark || (b0 == '<' && b1 == 0) || (b0 == 0 && b1 == '<') ? 2 : 1;
        FLittleEndian = b0 == 0xFF || b0 == '<';
        const std::string start = mark ? std::string() : FPendingBytes;
        FPendingBytes.clear();
        TakeBytes(start);
    }
    TakeBytes(bytes);
    return FFound;
}

void TXmlAttributeScan::TakeBytes(std::string_view bytes)
{
    std::size_t pos = 0;
    if (FWidth == 1) {
        while (pos < bytes.size() && !FFound) {
            if (FState == TState::Text) SkipNarrowText(bytes, pos);
            if (pos < bytes.size()) Unit(static_cast<unsigned char>(bytes[pos++]));
        }
        return;
    }
    const auto unit = [&](char first, char second) {
        const auto a = static_cast<unsigned char>(first), b = static_cast<unsigned char>(second);
        return FLittleEndian ? a | (b << 8) : (a << 8) | b;
    };
    if (!FPendingBytes.empty() && !bytes.empty()) {
        Unit(unit(FPendingBytes[0], bytes[0]));
        FPendingBytes.clear();
        pos = 1;
    }
    for (; pos + 1 < bytes.size() && !FFound; pos += 2) Unit(unit(bytes[pos], bytes[pos + 1]));
    if (pos < bytes.size() && !FFound) FPendingBytes.assign(1, bytes[pos]);
}

// Text between tags, up to the next "<": most of a document, passed over a block at a time.
void TXmlAttributeScan::SkipNarrowText(std::string_view bytes, std::size_t& pos)
{
    const auto* lt = static_cast<const char*>(std::memchr(bytes.data() + pos, '<', bytes.size() - pos));
    const std::size_t end = lt != nullptr ? static_cast<std::size_t>(lt - bytes.data()) : bytes.size();
    FLine += static_cast<int>(std::count(bytes.data() + pos, bytes.data() + end, '\n'));
    pos = end;
}

void TXmlAttributeScan::Unit(unsigned c)
{
    if (c == '\n') ++FLine;
    FLast[0] = FLast[1];
    FLast[1] = FLast[2];
    FLast[2] = c;
    Step(c);
}

bool TXmlAttributeScan::EndsWith(std::string_view marker) const
{
    const std::size_t from = 3 - marker.size();
    for (std::size_t i = 0; i < marker.size(); ++i)
        if (FLast[from + i] != static_cast<unsigned char>(marker[i])) return false;
    return true;
}

// One unit in the state the units before it left.
void TXmlAttributeScan::Step(unsigned c)
{
    switch (FState) {
    case TState::Text:
        if (c == '<') {
            FState = TState::Open;
            FOpener.clear();
            FTagLine = FLine;
        }
        break;
    case TState::Open:
        FOpener.push_back(c);
        Decide();
        break;
    case TState::Comment:
        if (EndsWith("-->")) FState = TState::Text;
        break;
    case TState::CData:
        if (EndsWith("]]>")) FState = TState::Text;
        break;
    case TState::Instruction:
        if (EndsWith("?>")) FState = TState::Text;
        break;
    case TState::EndTag:
        if (c == '>') FState = TState::Text;
        break;
    case TState::Declaration:
        // "<!DOCTYPE ...>" with its internal subset: quoted texts and brackets are passed over.
        if (c == '"' || c == '\'') {
            FQuote = c;
            FAfterQuote = TState::Declaration;
            FState = TState::Quoted;
        } else if (c == '[') {
            ++FDepth;
        } else if (c == ']') {
            --FDepth;
        } else if (c == '>' && FDepth <= 0) {
            FState = TState::Text;
        }
        break;
    case TState::Name:
        if (IsSpace(c) || c == '>' || c == '/') {
            FState = TState::Attributes;
            FAttributes = 0;
            Step(c);
        } else if (FName.size() < TWideElement::MaxNameLength) {
            FName += c < 0x80 ? static_cast<char>(c) : '?';
        }
        break;
    case TState::Attributes:
        // Each attribute holds one "=" outside its quoted value.
        if (c == '"' || c == '\'') {
            FQuote = c;
            FAfterQuote = TState::Attributes;
            FState = TState::Quoted;
        } else if (c == '=' && ++FAttributes > FMax) {
            FFound = TWideElement{FTagLine, FName};
        } else if (c == '<') {
            // The tag was never closed (the parser reports that): this "<" opens the next one.
            FState = TState::Open;
            FOpener.clear();
            FTagLine = FLine;
        } else if (c == '>') {
            FState = TState::Text;
        }
        break;
    case TState::Quoted:
        if (c == FQuote) FState = FAfterQuote;
        break;
    }
}

// What the units after a "<" open, as soon as they tell.
void TXmlAttributeScan::Decide()
{
    const unsigned first = FOpener.front();
    if (first == '?') {
        FState = TState::Instruction;
    } else if (first == '/') {
        FState = TState::EndTag;
    } else if (first != '!') {
        FState = TState::Name;
        FName.clear();
        Replay();
    } else if (Matches(FOpener, "!--", false)) {
        FState = TState::Comment;
    } else if (Matches(FOpener, "![CDATA[", false)) {
        FState = TState::CData;
    } else if (!Matches(FOpener, "!--", true) && !Matches(FOpener, "![CDATA[", true)) {
        FState = TState::Declaration;
        FDepth = 0;
        Replay();
    }
}

// The units taken to decide, read again in the state they decided.
void TXmlAttributeScan::Replay()
{
    const std::vector<unsigned> units = std::move(FOpener);
    FOpener.clear();
    for (const unsigned c : units)
        if (!FFound) Step(c);
}

std::optional<TWideElement> FindWideElement(std::string_view bytes, std::size_t max)
{
    TXmlAttributeScan scan(max);
    return scan.Feed(bytes);
}

}  // namespace office
