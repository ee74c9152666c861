// Elapsed-time number formats ("[h]:mm:ss", "[mm]:ss", "[s]"): a span of days shown as its whole hours, minutes or seconds, and such texts read back.
#include "platform/office/ElapsedTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"

namespace office {

namespace {

using TToken = TElapsedFormat::TToken;
using TSection = TElapsedFormat::TSection;

constexpr int MaxFractionDigits = 3;
// The most a section of a format shows of itself in a cell.
constexpr int MaxShownChars = 255;
constexpr double SecondsPerDay = 86400;
// Spans beyond this many days are no time a sheet shows; their units would overflow.
constexpr double MaxSpanDays = 1e10;

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsNoCase(std::string_view text, std::size_t pos, std::string_view word)
{
    if (pos + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[pos + i]) != Lower(word[i])) return false;
    return true;
}

// The sections of a code, parted by the semicolons outside quotes, escapes and brackets.
std::vector<std::string_view> Sections(std::string_view code)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const std::size_t close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == ';') {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(code.substr(std::min(start, code.size())));
    return sections;
}

void AddLiteral(TSection& section, std::string_view text)
{
    if (text.empty()) return;
    if (section.empty() || section.back().Unit != 0) section.push_back(TToken{});
    section.back().Literal += text;
}

// The length of the run of `c` (either case) at `pos`.
std::size_t RunOf(std::string_view text, std::size_t pos, char c)
{
    std::size_t end = pos;
    while (end < text.size() && Lower(text[end]) == c) ++end;
    return end - pos;
}

// The second's fraction (".0" to ".000") that may follow the seconds at `pos`, moving past it.
void AddFraction(TSection& section, std::string_view text, std::size_t& pos)
{
    if (pos >= text.size() || text[pos] != '.' || RunOf(text, pos + 1, '0') == 0) return;
    const std::size_t zeros = RunOf(text, pos + 1, '0');
    section.push_back(TToken{'f', false, static_cast<int>(std::min<std::size_t>(zeros, MaxFractionDigits)), {}});
    pos += 1 + zeros;
}

// The tokens of one section; nothing when it shows a day, month or year or a number
// placeholder, which an elapsed time does not hold.
std::optional<TSection> Tokens(std::string_view text)
{
    TSection section;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const char l = Lower(c);
        if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            AddLiteral(section, text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\') {
            AddLiteral(section, text.substr(i + 1, 1));
            i += 2;
        } else if (c == '_') {
            AddLiteral(section, " ");  // room as wide as the next character
            i += 2;
        } else if (c == '*') {
            i += 2;  // a fill to the cell's width
        } else if (c == '[') {
            const std::size_t close = text.find(']', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            const std::size_t letters = close - i - 1;
            const char unit = letters > 0 ? Lower(text[i + 1]) : 0;
            const bool total = (unit == 'h' || unit == 'm' || unit == 's') && RunOf(text, i + 1, unit) == letters;
            if (total) section.push_back(TToken{unit, true, static_cast<int>(letters), {}});
            // Any other bracket (a colour, a condition, a locale) shows nothing.
            i = close + 1;
            if (total && unit == 's') AddFraction(section, text, i);
        } else if (l == 'h' || l == 'm' || l == 's') {
            const std::size_t run = RunOf(text, i, l);
            section.push_back(TToken{l, false, run > 1 ? 2 : 1, {}});
            i += run;
            if (l == 's') AddFraction(section, text, i);
        } else if (StartsNoCase(text, i, "AM/PM") || StartsNoCase(text, i, "A/P")) {
            // An elapsed span has no twelve-hour clock.
            i += StartsNoCase(text, i, "AM/PM") ? 5 : 3;
        } else if (l == 'd' || l == 'y' || c == '0' || c == '#' || c == '?' || c == '@' || l == 'e') {
            return std::nullopt;
        } else if (c == ':') {
            section.push_back(TToken{':', false, 0, {}});
            ++i;
        } else {
            AddLiteral(section, text.substr(i, 1));
            ++i;
        }
    }
    return section;
}

bool HasTotal(const TSection& section)
{
    for (const TToken& t : section)
        if (t.Total) return true;
    return false;
}

int FractionDigitsOf(const TSection& section)
{
    for (const TToken& t : section)
        if (t.Unit == 'f') return t.Digits;
    return 0;
}

std::string Padded(long long n, int digits)
{
    std::string text = std::to_string(n);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

// The value of a unit: the whole span in it, or what is left of the next larger unit.
long long UnitValue(const TToken& t, long long seconds)
{
    const long long perUnit = t.Unit == 'h' ? 3600 : t.Unit == 'm' ? 60 : 1;
    const long long whole = seconds / perUnit;
    if (t.Total) return whole;
    return whole % (t.Unit == 'h' ? 24 : 60);
}

// A span, in units of the section's smallest shown part, as the section shows it, cut after
// MaxShownChars bytes: spreadsheets keep a format code to 255 characters, and a code of
// megabytes from elsewhere ("[hhh...h]") would cost its whole width in every cell.
std::string Render(const TSection& section, long long units, int fractionDigits)
{
    const rtl::TFormatSettings& fs = rtl::FormatSettings;
    long long scale = 1;
    for (int i = 0; i < fractionDigits; ++i) scale *= 10;
    const long long seconds = units / scale;
    std::string text;
    for (const TToken& t : section) {
        if (text.size() >= MaxShownChars) break;
        if (t.Unit == 0) text.append(t.Literal, 0, MaxShownChars - text.size());
        else if (t.Unit == ':') text += fs.TimeSeparator;
        else if (t.Unit == 'f') text += fs.DecimalSeparator + Padded(units % scale, fractionDigits);
        else text += Padded(UnitValue(t, seconds), std::min(t.Digits, MaxShownChars));
    }
    return text;
}

// The span in units of 10^-digits seconds, rounded as the section shows it.
long long RoundedUnits(double days, int fractionDigits)
{
    return std::llround(days * SecondsPerDay * std::pow(10.0, fractionDigits));
}

// Up to `most` digits (at least one) from `pos` into `value`; `count` says how many.
bool ReadNumber(const std::string& text, std::size_t& pos, std::size_t most, long long& value, std::size_t& count)
{
    value = 0;
    count = 0;
    while (pos < text.size() && count < most && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos++] - '0');
        ++count;
    }
    return count > 0;
}

// Minutes or seconds after a separator: one or two digits, below 60.
bool ReadSixtieth(const std::string& text, std::size_t& pos, long long& value)
{
    std::size_t count = 0;
    return pos < text.size() && text[pos++] == rtl::FormatSettings.TimeSeparator &&
           ReadNumber(text, pos, 2, value, count) && value < 60;
}

}  // namespace

// What a cell asks of a format is found once, when the format is read: a cell's work is
// then bounded by what it shows, not by the length of the code.
std::shared_ptr<const TElapsedFormat> TElapsedFormat::Of(const std::string& code)
{
    const std::vector<std::string_view> sections = Sections(code);
    std::optional<TSection> positive = Tokens(sections[0]);
    if (!positive || !HasTotal(*positive)) return nullptr;
    auto format = std::make_shared<TElapsedFormat>();
    format->FPositive = std::move(*positive);
    format->FPositiveFraction = FractionDigitsOf(format->FPositive);
    if (sections.size() > 1) {
        if (std::optional<TSection> negative = Tokens(sections[1])) {
            format->FNegative = std::move(*negative);
            format->FNegativeFraction = FractionDigitsOf(format->FNegative);
            format->FHasNegative = true;
        }
    }
    bool seconds = false;
    int fraction = 0;
    for (const TToken& token : format->FPositive) {
        seconds = seconds || token.Unit == 's' || token.Unit == 'f';
        if (token.Unit == 'f') fraction = token.Digits;
    }
    format->FSpanCode = !seconds       ? "[hh]:mm"
                        : fraction > 0 ? "[hh]:mm:ss." + std::string(static_cast<std::size_t>(fraction), '0')
                                       : "[hh]:mm:ss";
    return format;
}

std::string TElapsedFormat::SpanCode() const { return FSpanCode; }

std::string TElapsedFormat::Text(double days) const
{
    if (!std::isfinite(days) || std::fabs(days) > MaxSpanDays) return rtl::FloatToStr(days);
    const bool negative = days < 0;
    const bool negativeSection = negative && FHasNegative;
    const TSection& section = negativeSection ? FNegative : FPositive;
    const int fractionDigits = negativeSection ? FNegativeFraction : FPositiveFraction;
    const long long units = RoundedUnits(std::fabs(days), fractionDigits);
    // A span that rounds to nothing shows no minus sign.
    const std::string sign = negative && !FHasNegative && units != 0 ? "-" : "";
    return sign + Render(section, units, fractionDigits);
}

bool ParseElapsedText(const std::string& text, double& days, bool& seconds, int& fractionDigits)
{
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;
    long long hours = 0, minutes = 0, wholeSeconds = 0, fraction = 0;
    std::size_t count = 0;
    if (!ReadNumber(text, pos, 9, hours, count) || !ReadSixtieth(text, pos, minutes)) return false;
    seconds = pos < text.size();
    fractionDigits = 0;
    if (seconds) {
        if (!ReadSixtieth(text, pos, wholeSeconds)) return false;
        if (pos < text.size()) {
            if (text[pos++] != rtl::FormatSettings.DecimalSeparator ||
                !ReadNumber(text, pos, MaxFractionDigits, fraction, count))
                return false;
            fractionDigits = static_cast<int>(count);
        }
    }
    if (pos != text.size()) return false;
    const double span = static_cast<double>(hours * 3600 + minutes * 60 + wholeSeconds) +
                        static_cast<double>(fraction) / std::pow(10.0, fractionDigits);
    days = (negative ? -span : span) / SecondsPerDay;
    return true;
}

}  // namespace office
