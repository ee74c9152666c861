// Number routines of the grid utilities: character classes, financial number text, number kinds, invariant number text.
#include "grid/foundation/ExtUtilNumbers.h"

#include "grid/foundation/ExtUtilUnicode.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

namespace grid {

// --- Character classes

bool IsNumberChar(char32_t ch) { return IsUnicodeNumber(ch); }
// Accepts the same Unicode number characters as IsNumberChar, not only "0".."9".
bool IsDigitChar(char32_t ch) { return IsNumberChar(ch); }
bool IsNumberOrMinusChar(char32_t ch) { return IsNumberChar(ch) || ch == U'-'; }

// The locale separators are read at each call, so a change of format settings takes effect at
// once.
bool IsFloatChar(char32_t ch)
{
    return IsNumberChar(ch) || ch == LocaleThousandSeparator() || ch == LocaleDecimalSeparator() || ch == U'e' ||
           ch == U'E';
}

bool IsScientificChar(char32_t ch) { return IsFloatChar(ch) || ch == U'+' || ch == U'-'; }

bool IsInvariantFloatChar(char32_t ch)
{
    return IsNumberChar(ch) || ch == U'+' || ch == U'-' || ch == U'.' || ch == U'E' || ch == U'e';
}

bool IsNumericEditKey(char32_t ch)
{
    return IsNumberChar(ch) || ch == LocaleThousandSeparator() || ch == LocaleDecimalSeparator() || ch == 8 ||
           ch == 9 || ch == 13 || ch == 27 || ch == U'-';
}

// --- Number text

std::string ParseFinancialNumber(std::string_view text)
{
    if (text.empty()) return {};
    std::u32string s = rtl::Utf8Decode(rtl::Trim(text));
    // A text wrapped in parentheses is negative, as in accounting notation.
    bool negative = !s.empty() && s.front() == U'(' && s.back() == U')';
    std::size_t start = 0;
    // Leading currency signs, blanks and the opening parenthesis go; a "-" among them
    // makes the number negative.
    while (s.size() - start >= 2 && !IsFloatChar(s[start])) {
        if (s[start] == U'-') negative = true;
        ++start;
    }
    const char32_t thousand = LocaleThousandSeparator();
    const char32_t decimal = LocaleDecimalSeparator();
    std::string out;
    for (std::size_t i = start; i < s.size(); ++i) {
        const char32_t c = s[i];
        if (c == thousand) continue;
        if (c == decimal) {
            out.push_back('.');
        } else if (IsInvariantFloatChar(c)) {
            rtl::Utf8AppendChar(out, c);
        } else {
            // Reading ends at the first character that is neither a separator nor an invariant
            // number character, so trailing ")" or currency text is dropped.
            break;
        }
    }
    return negative ? "-" + out : out;
}

int ClassifyNumberText(std::string_view text)
{
    if (text.empty()) return nkNotNumber;
    const std::u32string s = rtl::Utf8Decode(text);
    const char32_t timeSep = LocaleTimeSeparator();
    const char32_t dateSep = LocaleDateSeparator();
    const char32_t thousand = LocaleThousandSeparator();
    const char32_t decimal = LocaleDecimalSeparator();

    bool timeCandidate = s.find(timeSep) != std::u32string::npos;
    bool dateCandidate = s.find(dateSep) != std::u32string::npos;
    bool digitsOnly = true;
    bool floatValid = true;
    bool scientificValid = true;
    bool exponentSeen = false;
    int dateSeps = 0, timeSeps = 0, minusCount = 0, decimalSeps = 0;
    int lastDateSep = -1, lastTimeSep = -1, lastThousand = -1;

    const int n = static_cast<int>(s.size());
    // The position m is 1-based, so the separator-distance checks below compare positions
    // directly.
    for (int m = 1; m <= n; ++m) {
        const char32_t c = s[m - 1];
        const bool isNumber = IsNumberChar(c);
        const bool isExponent = c == U'e' || c == U'E';
        if (isExponent) {
            if (exponentSeen) scientificValid = false;
            exponentSeen = true;
        }
        // With the check below, digitsOnly allows at most one "-", and only as the first
        // character.
        if (!IsNumberOrMinusChar(c)) digitsOnly = false;
        if (m >= 2 && c == U'-') {
            digitsOnly = false;
            floatValid = false;
        }
        if (m == 1) {
            if (isExponent) scientificValid = false;
            if (!isNumber) {
                dateCandidate = false;
                timeCandidate = false;
            }
        }
        // A scientific text cannot end in "e", "E" or a sign.
        if (m == n && (isExponent || c == U'+' || c == U'-')) scientificValid = false;
        if (!isNumber && c != U'-' && c != thousand && c != decimal) floatValid = false;
        if (!isNumber) {
            if (c != dateSep) dateCandidate = false;
            if (c != timeSep) timeCandidate = false;
        }
        if (!IsScientificChar(c) || c == thousand) scientificValid = false;
        if (c == dateSep) {
            ++dateSeps;
            // A date candidate dies at a third separator or at two adjacent ones; a time candidate
            // follows the same rule below.
            if (dateSeps >= 3 || (lastDateSep >= 0 && m == lastDateSep + 1)) dateCandidate = false;
            lastDateSep = m;
        }
        if (c == timeSep) {
            ++timeSeps;
            if (timeSeps >= 3 || (lastTimeSep >= 0 && m == lastTimeSep + 1)) timeCandidate = false;
            lastTimeSep = m;
        }
        if (c == thousand) {
            // Two thousand separators need at least three characters between them: "1,23,456" has
            // them at positions 2 and 5 and is not a float, while "1,234,567" (2 and 6) is.
            if (lastThousand >= 0 && m - lastThousand <= 3) floatValid = false;
            lastThousand = m;
        }
        if (c == U'-') ++minusCount;
        if (c == decimal) ++decimalSeps;
    }

    // A float excludes any exponent, and a scientific text overrides both kinds below.
    int kind = digitsOnly ? nkInteger : (floatValid && !exponentSeen) ? nkFloat : nkNotNumber;
    if (scientificValid && exponentSeen) {
        kind = nkScientific;
        // "-1.5e-3" (with "." decimal) has two minus signs, which are allowed here as one count so
        // the next check does not reject it.
        if (minusCount == 2) minusCount = 1;  // signs of mantissa and exponent
    }
    // Time wins over every other kind, and a date needs exactly two date separators.
    if (timeCandidate) return nkTime;
    if (dateCandidate && dateSeps == 2) return nkDate;
    // "1.2.3" with "." as decimal separator has two decimal separators and is not a number, even
    // though each character is valid.
    if (minusCount > 1 || decimalSeps > 1) return nkNotNumber;
    return kind;
}

namespace {

// Thousand separators stand where they group digits: the first group holds one to three
// digits, every further group exactly three, and none follows the decimal separator. "1,5"
// in a "." locale (or "3.14" in a "," locale) is a text, not fifteen or three hundred and
// fourteen: a decimal typed with the other locale's separator.
bool ThousandsInPlace(const std::u32string& s)
{
    const char32_t thousand = LocaleThousandSeparator();
    const char32_t decimal = LocaleDecimalSeparator();
    int group = 0;         // digits since the group started
    bool grouped = false;  // a thousand separator was seen
    for (char32_t c : s) {
        if (c == decimal) break;
        if (c == thousand) {
            // "12,345" passes; ",123" fails on an empty first group, "1234,567" on a first group
            // of four, and "1,23,456" on a middle group of two.
            if (group == 0 || group > 3 || (grouped && group != 3)) return false;
            grouped = true;
            group = 0;
        } else if (IsNumberChar(c)) {
            ++group;
        }
    }
    // The last group must also hold three digits: "1,5" fails here.
    if (grouped && group != 3) return false;
    const std::size_t dec = s.find(decimal);
    return dec == std::u32string::npos || s.find(thousand, dec) == std::u32string::npos;
}

// A number as the binary cell stream writes it: an optional minus, digits and at most one
// ".", at least one digit.
bool IsInvariantNumberText(std::string_view text)
{
    // A lone "-" is rejected because it has no digit, while ".5" is accepted.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') ++digits;
        else if (text[i] == '.') ++points;
        else return false;
    }
    return digits > 0 && points <= 1;
}

}  // namespace

bool IsLocaleNumberText(std::string_view text)
{
    const int kind = ClassifyNumberText(text);
    // The classification accepts "1,5" in a "." locale, so this group check is the one that turns
    // it away.
    return (kind == nkInteger || kind == nkFloat) && ThousandsInPlace(rtl::Utf8Decode(text));
}

std::string NumberToInvariantText(std::string_view text)
{
    // Example, locale "," decimal and "." thousands: "1.234,5" becomes "1234.5", while "1.23,4" is
    // returned unchanged.
    if (!IsLocaleNumberText(text)) return std::string(text);
    const char32_t thousand = LocaleThousandSeparator();
    const char32_t decimal = LocaleDecimalSeparator();
    std::string out;
    for (char32_t c : rtl::Utf8Decode(text)) {
        if (c == thousand) continue;
        rtl::Utf8AppendChar(out, c == decimal ? U'.' : c);
    }
    return out;
}

std::string NumberFromInvariantText(std::string_view text)
{
    const char32_t decimal = LocaleDecimalSeparator();
    // With "." as the locale decimal separator, the text is already in the locale form. No
    // thousand separators are added: "-1234.5" becomes "-1234,5".
    if (decimal == U'.' || !IsInvariantNumberText(text)) return std::string(text);
    std::string out;
    for (char32_t c : rtl::Utf8Decode(text)) rtl::Utf8AppendChar(out, c == U'.' ? decimal : c);
    return out;
}

}  // namespace grid
