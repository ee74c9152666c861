// A scan of an XML document's start tags for one carrying more attributes than the import takes.
#include "grid/data/ExtGridXmlAttributeScan.h"

#include <algorithm>
#include <cstring>

namespace grid {

namespace {

// The document as code units: its bytes, or the 16-bit units of a UTF-16 document.
class TUnits {
public:
    explicit TUnits(std::string_view Bytes) : FBytes(Bytes)
    {
        const auto at = [&](std::size_t i) { return i < Bytes.size() ? static_cast<unsigned char>(Bytes[i]) : 0x100; };
        if (at(0) == 0xFF && at(1) == 0xFE) Wide(2, true);
        else if (at(0) == 0xFE && at(1) == 0xFF) Wide(2, false);
        else if (at(0) == '<' && at(1) == 0) Wide(0, true);
        else if (at(0) == 0 && at(1) == '<') Wide(0, false);
        FCount = (Bytes.size() - FStart) / FWidth;
    }

    std::size_t Count() const { return FCount; }
    // The bytes, when each unit is one; nullptr for UTF-16.
    const char* Narrow() const { return FWidth == 1 ? FBytes.data() : nullptr; }

    unsigned operator[](std::size_t i) const
    {
        const std::size_t at = FStart + i * FWidth;
        const auto b0 = static_cast<unsigned char>(FBytes[at]);
        if (FWidth == 1) return b0;
        const auto b1 = static_cast<unsigned char>(FBytes[at + 1]);
        return FLittleEndian ? b0 | (b1 << 8) : (b0 << 8) | b1;
    }

private:
    void Wide(std::size_t Start, bool LittleEndian)
    {
        FStart = Start;
        FWidth = 2;
        FLittleEndian = LittleEndian;
    }

    std::string_view FBytes;
    std::size_t FStart = 0;
    std::size_t FWidth = 1;
    bool FLittleEndian = true;
    std::size_t FCount = 0;
};

bool IsSpace(unsigned c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class TAttributeScan {
public:
    TAttributeScan(std::string_view Bytes, std::size_t Max) : FUnits(Bytes), FMax(Max) {}

    std::optional<TWideElement> Run()
    {
        while (FPos < FUnits.Count()) {
            if (Unit() != '<') {
                SkipText();
                continue;
            }
            if (At("<!--")) SkipPast("-->");
            else if (At("<![CDATA[")) SkipPast("]]>");
            else if (At("<?")) SkipPast("?>");
            else if (At("<!")) SkipDeclaration();
            else if (At("</")) SkipPast(">");
            else if (auto wide = StartTag()) return wide;
        }
        return std::nullopt;
    }

private:
    TUnits FUnits;
    std::size_t FMax;
    std::size_t FPos = 0;
    int FLine = 1;

    unsigned Unit() const { return FUnits[FPos]; }

    void Step()
    {
        if (Unit() == '\n') ++FLine;
        ++FPos;
    }

    // Text between tags, up to the next "<"; most of a document, passed over a block at a time.
    void SkipText()
    {
        const char* bytes = FUnits.Narrow();
        if (bytes == nullptr) {
            Step();
            return;
        }
        const auto* lt = static_cast<const char*>(std::memchr(bytes + FPos, '<', FUnits.Count() - FPos));
        const std::size_t end = lt != nullptr ? static_cast<std::size_t>(lt - bytes) : FUnits.Count();
        FLine += static_cast<int>(std::count(bytes + FPos, bytes + end, '\n'));
        FPos = end;
    }

    bool At(std::string_view Text) const
    {
        if (FUnits.Count() - FPos < Text.size()) return false;
        for (std::size_t i = 0; i < Text.size(); ++i)
            if (FUnits[FPos + i] != static_cast<unsigned char>(Text[i])) return false;
        return true;
    }

    void SkipPast(std::string_view End)
    {
        while (FPos < FUnits.Count() && !At(End)) Step();
        FPos = std::min(FPos + End.size(), FUnits.Count());
    }

    // A quoted text from its opening quote on, past its closing one.
    void SkipQuoted()
    {
        const unsigned quote = Unit();
        Step();
        while (FPos < FUnits.Count() && Unit() != quote) Step();
        if (FPos < FUnits.Count()) Step();
    }

    // "<!DOCTYPE ...>" with its internal subset: quoted texts and brackets are passed over.
    void SkipDeclaration()
    {
        int depth = 0;
        while (FPos < FUnits.Count()) {
            const unsigned c = Unit();
            if (c == '"' || c == '\'') {
                SkipQuoted();
                continue;
            }
            if (c == '[') ++depth;
            if (c == ']') --depth;
            Step();
            if (c == '>' && depth <= 0) return;
        }
    }

    // A start tag from its "<": each attribute holds one "=" outside its quoted value.
    std::optional<TWideElement> StartTag()
    {
        const int line = FLine;
        Step();
        std::string name;
        while (FPos < FUnits.Count() && !IsSpace(Unit()) && Unit() != '>' && Unit() != '/') {
            name += Unit() < 0x80 ? static_cast<char>(Unit()) : '?';
            Step();
        }
        std::size_t attributes = 0;
        while (FPos < FUnits.Count() && Unit() != '>') {
            const unsigned c = Unit();
            if (c == '"' || c == '\'') {
                SkipQuoted();
                continue;
            }
            if (c == '=' && ++attributes > FMax) return TWideElement{line, name};
            // Another "<" means this tag was never closed: the parser reports that.
            if (c == '<') return std::nullopt;
            Step();
        }
        return std::nullopt;
    }
};

}  // namespace

std::optional<TWideElement> FindWideElement(std::string_view Bytes, std::size_t Max)
{
    return TAttributeScan(Bytes, Max).Run();
}

}  // namespace grid
