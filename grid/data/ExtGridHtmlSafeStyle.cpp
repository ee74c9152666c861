// A cell's style attribute for the HTML export, cut down to the declarations the grid's mini-HTML uses.
#include "grid/data/ExtGridHtmlSafeStyle.h"
#include "platform/rtl/StrUtils.h"

#include <algorithm>

namespace grid {

namespace {

// What a value of a kept property must look like.
enum class TStyleValue {
    Colour,      // a colour name, #hex or rgb(...)
    FontFamily,  // font names, quoted or not, separated by commas
    FontSize,    // a length within FontSizeBounds or a size keyword
    FontWeight,  // a keyword or a number
    Keyword,     // one keyword (italic, underline, center, top, ...)
    CellSize,    // a length within CellSizeBounds, or a keyword such as auto
};

struct TStyleProperty {
    std::string_view Name;
    TStyleValue Value;
};

// The style properties the grid's own mini-HTML writes and reads, and nothing that can place a
// cell elsewhere on the page or fetch anything.
constexpr TStyleProperty StyleProperties[] = {
    {"color", TStyleValue::Colour},
    {"background-color", TStyleValue::Colour},
    {"font-family", TStyleValue::FontFamily},
    {"font-size", TStyleValue::FontSize},
    {"font-style", TStyleValue::Keyword},
    {"font-weight", TStyleValue::FontWeight},
    {"text-decoration", TStyleValue::Keyword},
    {"text-align", TStyleValue::Keyword},
    {"vertical-align", TStyleValue::Keyword},
    {"width", TStyleValue::CellSize},
    {"height", TStyleValue::CellSize},
};

// The largest length a kept value may give in each unit: what a cell and its text take on a
// page, so that no style stretches a cell or a letter over screens (a width of 99999px, a
// font of 100000px). Cell widths and heights: 100 % of what holds the cell, 2000 px, 1500 pt
// (the same 2000 px) or 125 em (at 16 px). Font sizes: 200 px, 150 pt (the same 200 px),
// 12.5 em or 1250 % (12.5 times the text around it).
struct TLengthBounds {
    double Px, Pt, Em, Percent;
};
constexpr TLengthBounds CellSizeBounds{2000, 1500, 125, 100};
constexpr TLengthBounds FontSizeBounds{200, 150, 12.5, 1250};

constexpr std::size_t LongestKeyword = 32;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

template <class TPred>
bool AllOf(std::string_view s, TPred pred)
{
    return std::all_of(s.begin(), s.end(), pred);
}

// A word of letters and hyphens that starts with a letter: it can name nothing to fetch.
bool IsKeyword(std::string_view v)
{
    return !v.empty() && v.size() <= LongestKeyword && IsLetter(v.front()) &&
           AllOf(v, [](char c) { return IsLetter(c) || c == '-'; });
}

bool IsHexColour(std::string_view v)
{
    const std::size_t digits = v.size() - 1;
    return v.size() > 1 && v.front() == '#' && (digits == 3 || digits == 4 || digits == 6 || digits == 8) &&
           AllOf(v.substr(1), IsHexDigit);
}

// rgb(...) or rgba(...) holding numbers only: the one function a kept value may call.
bool IsRgbColour(std::string_view v)
{
    const std::string lower = rtl::LowerCase(v);
    const std::size_t open = lower.starts_with("rgba(") ? 5 : lower.starts_with("rgb(") ? 4 : 0;
    if (open == 0 || !lower.ends_with(")")) return false;
    return AllOf(std::string_view(lower).substr(open, lower.size() - open - 1),
                 [](char c) { return IsDigit(c) || c == '.' || c == ',' || c == '%' || IsBlank(c); });
}

bool IsColour(std::string_view v) { return IsKeyword(v) || IsHexColour(v) || IsRgbColour(v); }

// A number (digits with at most one point) read from the front of v, which moves past it.
bool TakeNumber(std::string_view& v, double& number)
{
    std::size_t n = 0, points = 0, digits = 0;
    number = 0;
    double scale = 0;
    for (; n < v.size() && (IsDigit(v[n]) || (v[n] == '.' && points == 0)); ++n) {
        if (v[n] == '.') {
            ++points;
            scale = 1;
            continue;
        }
        ++digits;
        if (scale == 0) number = number * 10 + (v[n] - '0');
        else number += (v[n] - '0') * (scale /= 10);
    }
    v.remove_prefix(n);
    return digits > 0;
}

// A number and its unit, blanks allowed between them (the mini-HTML writes "14 pt" too), at
// most the unit's bound; a zero needs no unit.
bool IsLength(std::string_view v, const TLengthBounds& bounds)
{
    double number = 0;
    if (!TakeNumber(v, number)) return false;
    const std::string unit = rtl::LowerCase(Trimmed(v));
    if (unit.empty()) return number == 0;
    if (unit == "px") return number <= bounds.Px;
    if (unit == "pt") return number <= bounds.Pt;
    if (unit == "em") return number <= bounds.Em;
    if (unit == "%") return number <= bounds.Percent;
    return false;
}

bool IsFontNameCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == ' ' || c == '-' || c == '_'; }

// One font name: letters, digits, blanks, hyphens and underscores, in quotes or not.
bool IsFontName(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return !Trimmed(v).empty() && AllOf(v, IsFontNameCharacter);
}

bool IsFontFamily(std::string_view v)
{
    for (;;) {
        const std::size_t comma = v.find(',');
        if (!IsFontName(Trimmed(v.substr(0, comma)))) return false;
        if (comma == std::string_view::npos) return true;
        v.remove_prefix(comma + 1);
    }
}

bool ValueFits(TStyleValue kind, std::string_view v)
{
    switch (kind) {
    case TStyleValue::Colour: return IsColour(v);
    case TStyleValue::FontFamily: return IsFontFamily(v);
    case TStyleValue::FontSize: return IsKeyword(v) || IsLength(v, FontSizeBounds);
    case TStyleValue::FontWeight: return IsKeyword(v) || (!v.empty() && v.size() <= 4 && AllOf(v, IsDigit));
    case TStyleValue::Keyword: return IsKeyword(v);
    case TStyleValue::CellSize: return IsKeyword(v) || IsLength(v, CellSizeBounds);
    }
    return false;
}

// Whether a declaration ("name: value") names a kept property with a value of its form.
bool KeepsDeclaration(std::string_view Declaration)
{
    const std::size_t colon = Declaration.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string name = rtl::LowerCase(Trimmed(Declaration.substr(0, colon)));
    const auto* property = std::find_if(std::begin(StyleProperties), std::end(StyleProperties),
                                        [&](const TStyleProperty& p) { return p.Name == name; });
    return property != std::end(StyleProperties) && ValueFits(property->Value, Trimmed(Declaration.substr(colon + 1)));
}

}  // namespace

std::string SafeCellStyle(std::string_view Style)
{
    std::string kept;
    for (;;) {
        const std::size_t end = Style.find(';');
        const std::string_view declaration = Trimmed(Style.substr(0, end));
        if (KeepsDeclaration(declaration)) {
            if (!kept.empty()) kept += ';';
            kept += declaration;
        }
        if (end == std::string_view::npos) return kept;
        Style.remove_prefix(end + 1);
    }
}

}  // namespace grid
