// Cell texts made safe for the HTML export: the grid's own mini-HTML tags kept, any other markup written as text.
#include "grid/data/ExtGridHtmlSafeText.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "grid/data/ExtGridHtmlSafeStyle.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

// The tags of the grid's mini-HTML and the attributes it reads of them. Addresses are
// checked before they are written; a style keeps only the declarations SafeCellStyle allows.
constexpr std::string_view OwnTags[] = {"a",    "b",    "blink",  "body", "br",  "control", "e",  "font", "hi",
                                        "hr",   "i",    "img",    "ind",  "li",  "ol",      "p",  "r",    "s",
                                        "shad", "span", "strike", "sub",  "sup", "u",       "ul", "z"};
constexpr std::string_view OwnAttributes[] = {
    "a",      "align", "alt",  "background", "bgcolor", "color", "face", "float", "height", "href", "id", "indent",
    "maxlen", "prop",  "size", "src",        "style",   "title", "type", "value", "width",  "wrap", "x"};
constexpr std::string_view AddressAttributes[] = {"background", "href", "src"};
constexpr std::string_view SafeSchemes[] = {"http:", "https:", "mailto:", "file:"};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

template <std::size_t N>
bool Listed(const std::string_view (&List)[N], std::string_view Name)
{
    return std::find(std::begin(List), std::end(List), rtl::LowerCase(Name)) != std::end(List);
}

struct TAttribute {
    std::string Name;
    std::string Value;
    bool HasValue = false;
};

struct TTag {
    bool Closing = false;
    bool SelfClosing = false;
    std::string Name;
    std::vector<TAttribute> Attributes;
    std::size_t End = 0;  // just after the closing ">"
};

// The value of an attribute from At on: quoted by " or ' (false when the quote is not closed),
// or up to a blank or ">".
bool ReadAttributeValue(std::string_view Text, std::size_t& At, std::string& Value)
{
    if (At < Text.size() && (Text[At] == '"' || Text[At] == '\'')) {
        const std::size_t close = Text.find(Text[At], At + 1);
        if (close == std::string_view::npos) return false;
        Value.assign(Text.substr(At + 1, close - At - 1));
        At = close + 1;
        return true;
    }
    const std::size_t start = At;
    while (At < Text.size() && !IsBlank(Text[At]) && Text[At] != '>') ++At;
    Value.assign(Text.substr(start, At - start));
    return true;
}

// The tag that starts with the "<" at Start, as a browser would read it: a name of letters
// and digits after "<" or "</", attributes, ">". False when none starts there (no name, or
// the text ends before the tag does). Every step moves on by at least one character.
bool ReadTag(std::string_view Text, std::size_t Start, TTag& Tag)
{
    Tag = TTag{};
    std::size_t i = Start + 1;
    if (i < Text.size() && Text[i] == '/') {
        Tag.Closing = true;
        ++i;
    }
    if (i >= Text.size() || !IsLetter(Text[i])) return false;
    const std::size_t nameStart = i;
    while (i < Text.size() && IsLetterOrDigit(Text[i])) ++i;
    Tag.Name.assign(Text.substr(nameStart, i - nameStart));
    while (true) {
        while (i < Text.size() && IsBlank(Text[i])) ++i;
        if (i >= Text.size()) return false;
        if (Text[i] == '>') {
            Tag.End = i + 1;
            return true;
        }
        if (Text[i] == '/' || Text[i] == '=') {
            Tag.SelfClosing = Text[i] == '/';
            ++i;
            continue;
        }
        TAttribute attribute;
        const std::size_t start = i;
        while (i < Text.size() && !IsBlank(Text[i]) && Text[i] != '>' && Text[i] != '/' && Text[i] != '=') ++i;
        attribute.Name.assign(Text.substr(start, i - start));
        std::size_t after = i;
        while (after < Text.size() && IsBlank(Text[after])) ++after;
        if (after < Text.size() && Text[after] == '=') {
            i = after + 1;
            while (i < Text.size() && IsBlank(Text[i])) ++i;
            attribute.HasValue = true;
            if (!ReadAttributeValue(Text, i, attribute.Value)) return false;
        }
        Tag.SelfClosing = false;
        Tag.Attributes.push_back(std::move(attribute));
    }
}

// The attribute as the page gets it, or nothing when it is not kept: a style only with the
// declarations it keeps.
std::optional<TAttribute> KeptAttribute(const TAttribute& Attribute)
{
    if (!Listed(OwnAttributes, Attribute.Name)) return std::nullopt;
    if (Listed(AddressAttributes, Attribute.Name)) {
        if (!Attribute.HasValue || !IsSafeLinkTarget(Attribute.Value)) return std::nullopt;
        return Attribute;
    }
    if (rtl::LowerCase(Attribute.Name) != "style") return Attribute;
    TAttribute style = Attribute;
    style.Value = SafeCellStyle(Attribute.Value);
    if (style.Value.empty()) return std::nullopt;
    return style;
}

// A tag of the grid's own written again: its name as written, the attributes it keeps.
std::string OwnTagMarkup(const TTag& Tag)
{
    std::string out = Tag.Closing ? "</" : "<";
    out += Tag.Name;
    if (!Tag.Closing) {
        for (const TAttribute& written : Tag.Attributes) {
            const std::optional<TAttribute> attribute = KeptAttribute(written);
            if (!attribute) continue;
            out += " " + attribute->Name;
            if (attribute->HasValue) out += "=\"" + HtmlAttributeText(attribute->Value) + "\"";
        }
    }
    if (Tag.SelfClosing) out += " /";
    return out + ">";
}

void AppendTextCharacter(std::string& Out, char C, bool NonBreaking)
{
    if (C == '<') Out += "&lt;";
    else if (C == '>') Out += "&gt;";
    else if (C == ' ' && NonBreaking) Out += "&nbsp;";
    else Out += C;
}

}  // namespace

std::string HtmlAttributeText(std::string_view Value)
{
    std::string out;
    out.reserve(Value.size());
    for (char c : Value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

bool IsSafeLinkTarget(std::string_view Target)
{
    std::size_t i = 0;
    while (i < Target.size() && static_cast<unsigned char>(Target[i]) <= 0x20) ++i;
    const std::string head = rtl::LowerCase(Target.substr(i, 7));
    return std::any_of(std::begin(SafeSchemes), std::end(SafeSchemes),
                       [&](std::string_view scheme) { return head.starts_with(scheme); });
}

std::string SafeCellMarkup(std::string_view Text, bool NonBreaking)
{
    std::string out;
    out.reserve(Text.size() + 16);
    TTag tag;
    // No tag starts after the last ">", so a text of many "<" is not searched again and again.
    const std::size_t lastClose = Text.rfind('>');
    for (std::size_t i = 0; i < Text.size();) {
        if (Text[i] == '<' && lastClose != std::string_view::npos && i < lastClose && ReadTag(Text, i, tag) &&
            Listed(OwnTags, tag.Name)) {
            out += OwnTagMarkup(tag);
            i = tag.End;
            continue;
        }
        AppendTextCharacter(out, Text[i], NonBreaking);
        ++i;
    }
    return out;
}

std::string CssFontName(std::string_view Name)
{
    std::string out;
    for (char c : Name)
        if (static_cast<unsigned char>(c) >= 0x20 && std::string_view("<>{}\\;\"'/").find(c) == std::string_view::npos)
            out += c;
    return out;
}

}  // namespace grid
