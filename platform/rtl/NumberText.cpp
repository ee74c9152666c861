// Number text: float formatting and patterns, integer text, parsing, rounding.
#include "platform/rtl/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/HiddenCharacters.h"

namespace rtl {

namespace {

// Upper bound on the precision that FloatToStrF and the FormatFloat layouts accept; FloatToDecimal
// itself allows up to 17 digits.
constexpr int kMaxPrecision = 15;  // significant digits a double carries

int ClampInt(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// --- Exact decimal rounding ------------------------------------------------

// Number of significant decimal digits of the exact expansion of a positive
// finite double whose leading digit has the decimal exponent `x` (value =
// 0.d1d2... x 10^x). The double is m * 2^e with m odd: for e < 0 the expansion
// ends exactly at the digit of weight 10^e; for e >= 0 it is an integer whose
// trailing zeros are min(e, number of factors 5 of m).
int ExactSignificantDigits(double a, int x)
{
    // frexp gives f in [0.5, 1), and scaling by 2^53 makes it an exact integer because a double
    // has 53 mantissa bits. Example: a = 0.75 gives m = 3 * 2^51, e = -53, and stripping trailing
    // zero bits leaves m = 3, e = -2.
    int e2 = 0;
    double f = std::frexp(a, &e2);
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    int e = e2 - 53;
    while ((m & 1u) == 0 && m != 0) {
        m >>= 1;
        ++e;
    }
    // With e < 0, a = m * 5^-e / 10^-e and m is odd, so the last nonzero digit has weight 10^e.
    // Example: 0.75 (x = 0, e = -2) has 0 - (-2) = 2 digits.
    if (e < 0) return x - e;
    // An integer's trailing zeros each need a factor 2 and a factor 5. Example: 1000 = 125 * 2^3
    // gives fives = 3, so with x = 4 it has 4 - 3 = 1 significant digit.
    int fives = 0;
    while (m % 5 == 0 && m != 0) {
        m /= 5;
        ++fives;
    }
    return x - std::min(e, fives);
}

// True when rounding the exact value of `a` at the significant digit index
// `k` (0 = before the first digit) must go up: the exact remainder is at least
// half a unit, ties going away from zero. `r17` holds 17 correctly rounded
// significant digits and `x` their exponent. Only a remainder that reads
// exactly "5000..." in the 17 digits needs the exact expansion.
bool RoundsUp(double a, const char* r17, int k, int x)
{
    // Precondition: k < 17. Any digit other than 5 settles the question, because the 17 digits sit
    // well below the rounding position.
    if (r17[k] != '5') return r17[k] > '5';
    // A nonzero digit after the 5 means the remainder is more than half a unit.
    for (int i = k + 1; i < 17; ++i)
        if (r17[i] != '0') return true;
    // A "5000..." tail may come from rounding the 17 digits, so the true remainder may lie just
    // above or just below half. Only the exact expansion can decide.
    int s = ExactSignificantDigits(a, x);
    // The exact value has no digit at index k or beyond, so nothing is cut off and the value
    // rounds down.
    if (s <= k) return false;
    if (s == k + 1) return true;  // exact tie: away from zero
    // The buffer holds "d." plus s digits and the exponent. With s - 1 fractional digits, to_chars
    // prints every exact digit, so the text is exact.
    std::vector<char> exact(static_cast<std::size_t>(s) + 16);
    auto res = std::to_chars(exact.data(), exact.data() + exact.size(), a, std::chars_format::scientific, s - 1);
    (void)res;
    // exact = "d.ddd...e+xx"; significant digit i sits at i + (i > 0).
    char digit = exact[static_cast<std::size_t>(k) + (k > 0 ? 1 : 0)];
    // The exact expansion ends on a nonzero digit, and here it runs past k + 1. A 5 at index k is
    // therefore above half, and a lower digit is below half.
    return digit >= '5';
}

// --- Integer text helpers ----------------------------------------------------

std::string UnsignedToStr(unsigned long long v)
{
    // Twenty decimal digits cover any 64-bit value, so 32 bytes are enough.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string SignedToStr(long long v)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Uppercase hexadecimal, zero-padded on the left to `digits`; longer text is not cut. Example: 255
// with 4 digits gives "00FF".
std::string HexText(unsigned long long v, int digits)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, res.ptr);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

// --- Fixed, exponent and general layouts -----------------------------------

// Integer and decimal digits of `rec` as fixed-point text without sign.
std::string FixedBody(const TFloatRec& rec, int decimals, char thousandSep, char decimalSep)
{
    // The value is 0.d1d2... * 10^x; digits past the end of Digits read as '0'. Example: Digits
    // "12" with x = 4 gives "1200".
    const std::string& d = rec.Digits;
    const int len = static_cast<int>(d.size());
    const int x = rec.Exponent;
    std::string out;
    // Values below 1 have x <= 0 and show "0" as their integer part.
    if (x <= 0) {
        out = "0";
    } else {
        out.reserve(static_cast<std::size_t>(x + x / 3 + decimals + 2));
        for (int i = 0; i < x; ++i) {
            out += i < len ? d[static_cast<std::size_t>(i)] : '0';
            // A separator follows every digit whose count of remaining integer digits is a
            // positive multiple of 3. Example: x = 7 gives "1,234,567".
            int fromUnits = x - 1 - i;
            if (thousandSep != '\0' && fromUnits > 0 && fromUnits % 3 == 0) out += thousandSep;
        }
    }
    if (decimals > 0) {
        out += decimalSep;
        for (int i = 0; i < decimals; ++i) {
            // Negative positions are zeros between the point and the first digit. Example: Digits
            // "5", x = -1 (0.05) with 3 decimals gives "0.050".
            int pos = x + i;
            out += (pos >= 0 && pos < len) ? d[static_cast<std::size_t>(pos)] : '0';
        }
    }
    return out;
}

// The sign comes first, then the magnitude zero-padded to minDigits. plusSign only adds "+" for
// exponents that are not negative. Example: -5 with 3 digits gives "-005".
void AppendExponent(std::string& out, int exp, bool plusSign, int minDigits)
{
    if (exp < 0) out += '-';
    else if (plusSign) out += '+';
    std::string e = UnsignedToStr(static_cast<unsigned long long>(exp < 0 ? -exp : exp));
    if (static_cast<int>(e.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - e.size(), '0');
    out += e;
}

// "d.dddE+xxx" with exactly `precision` mantissa digits.
std::string ExponentBody(const TFloatRec& rec, int precision, int expDigits, char decimalSep)
{
    // Trailing digits are padded so the mantissa always shows `precision` digits. Callers clamp
    // precision to at least 1, so mant[0] exists even for zero, which has empty Digits.
    std::string mant = rec.Digits;
    if (static_cast<int>(mant.size()) < precision) mant.append(static_cast<std::size_t>(precision) - mant.size(), '0');
    std::string out(1, mant[0]);
    if (precision > 1) {
        out += decimalSep;
        out.append(mant, 1, static_cast<std::size_t>(precision - 1));
    }
    out += 'E';
    // 0.d1d2 * 10^x equals d1.d2 * 10^(x-1), hence the -1. Example: Digits "12", Exponent 3,
    // precision 4, 3 exponent digits gives "1.200E+002". Zero shows exponent 0.
    AppendExponent(out, rec.Digits.empty() ? 0 : rec.Exponent - 1, true, expDigits);
    return out;
}

std::string GeneralBody(const TFloatRec& rec, int precision, int expDigits, char decimalSep)
{
    const std::string& d = rec.Digits;
    if (d.empty()) return "0";
    const int len = static_cast<int>(d.size());
    const int x = rec.Exponent;
    std::string out;
    // Scientific form is used when the integer part needs more digits than the precision, or when
    // the value is below 0.0001 (x < -3). Example: Digits "15", x = -4 gives "1.5E-5".
    if (x > precision || x < -3) {
        out += d[0];
        if (len > 1) {
            out += decimalSep;
            out.append(d, 1, std::string::npos);
        }
        out += 'E';
        AppendExponent(out, x - 1, false, expDigits);
        return out;
    }
    // For x from -3 to 0, the text is "0." followed by -x zeros and then the digits. Example:
    // Digits "25", x = -2 gives "0.0025".
    if (x <= 0) {
        out = "0";
        out += decimalSep;
        out.append(static_cast<std::size_t>(-x), '0');
        out += d;
        return out;
    }
    // Integer digits are padded with zeros when Digits is shorter than x. Digits beyond x follow
    // the separator, and none are added when there are none.
    for (int i = 0; i < x; ++i) out += i < len ? d[static_cast<std::size_t>(i)] : '0';
    if (len > x) {
        out += decimalSep;
        out.append(d, static_cast<std::size_t>(x), std::string::npos);
    }
    return out;
}

std::string SpecialText(const TFloatRec& rec)
{
    // FloatToDecimal sets Special to 1 for NaN and to 2 for infinity, so anything other than 1
    // here is an infinity.
    if (rec.Special == 1) return "NAN";
    return rec.Negative ? "-INF" : "INF";
}

// Places the money amount `body` and the currency string as the settings say.
std::string CurrencyText(const std::string& body, bool negative, const TFormatSettings& fs)
{
    // Positive amounts follow CurrencyFormat 1..3, with every other value giving the currency
    // string directly before the amount. Negative amounts follow NegCurrFormat 1..15, with every
    // other value giving "(" currency amount ")". Example: body "1,234.50", currency "$",
    // NegCurrFormat 8 gives "-1,234.50 $".
    const std::string& c = fs.CurrencyString;
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 1: return body + c;
        case 2: return c + " " + body;
        case 3: return body + " " + c;
        default: return c + body;
        }
    }
    switch (fs.NegCurrFormat) {
    case 1: return "-" + c + body;
    case 2: return c + "-" + body;
    case 3: return c + body + "-";
    case 4: return "(" + body + c + ")";
    case 5: return "-" + body + c;
    case 6: return body + "-" + c;
    case 7: return body + c + "-";
    case 8: return "-" + body + " " + c;
    case 9: return "-" + c + " " + body;
    case 10: return body + " " + c + "-";
    case 11: return c + " " + body + "-";
    case 12: return c + " -" + body;
    case 13: return body + "- " + c;
    case 14: return "(" + c + " " + body + ")";
    case 15: return "(" + body + " " + c + ")";
    default: return "(" + c + body + ")";
    }
}

// --- FormatFloat sections ------------------------------------------------------

// Splits a pattern into at most three sections at ";" outside quotes.
std::vector<std::string_view> SplitSections(std::string_view fmt)
{
    // A quote runs until the same quote character comes again, so an unclosed quote hides every
    // later ";". Empty sections are kept, because FormatFloat treats them as absent.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(fmt.substr(start, i - start));
            start = i + 1;
            // Text after the third ";" is dropped.
            if (sections.size() == 3) return sections;
        }
    }
    sections.push_back(fmt.substr(start));
    return sections;
}

// What a section asks for, found by one scan of its characters.
struct TSectionLayout {
    // Example "#,##0.0#": placeholders 6, decimalIndex 4, firstZero 3, lastZero 5. This gives
    // MinInt 1, MinDec 1 and DecPlaces 2.
    int placeholders = 0;   // "0" and "#" before any exponent
    // The count of integer placeholders. ScanSection sets it to all placeholders when there is no
    // ".".
    int decimalIndex = -1;  // placeholders before the first "."
    // This sentinel makes MinInt 0 when the integer part has no "0".
    int firstZero = 32767;  // index of the first "0" placeholder
    int lastZero = 0;       // index just after the last "0" placeholder
    bool thousands = false;
    bool scientific = false;

    int MinInt() const { return firstZero < decimalIndex ? decimalIndex - firstZero : 0; }
    int MinDec() const { return lastZero > decimalIndex ? lastZero - decimalIndex : 0; }
    int DecPlaces() const { return placeholders - decimalIndex; }
};

// Length of an exponent marker ("E+" and the "0"s after it) at `i`, 0 if none.
std::size_t ExponentMarkerLength(std::string_view s, std::size_t i, int& zeros)
{
    // Precondition: i < s.size(). Only "E" or "e" directly followed by "+" or "-" is a marker, so
    // a bare "E" stays literal text. The zeros after the marker give the minimum number of
    // exponent digits, capped at 4. Example: "E+00" returns 4 with zeros = 2.
    zeros = 0;
    if ((s[i] != 'E' && s[i] != 'e') || i + 1 >= s.size() || (s[i + 1] != '+' && s[i + 1] != '-')) return 0;
    std::size_t j = i + 2;
    while (j < s.size() && s[j] == '0') {
        ++zeros;
        ++j;
    }
    zeros = std::min(zeros, 4);
    return j - i;
}

TSectionLayout ScanSection(std::string_view s)
{
    TSectionLayout l;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Quoted text is literal and skipped; an unclosed quote runs to the end of the section.
        if (c == '"' || c == '\'') {
            std::size_t close = s.find(c, i + 1);
            i = close == std::string_view::npos ? s.size() : close;
        } else if (c == '0' || c == '#') {
            if (c == '0') {
                l.firstZero = std::min(l.firstZero, l.placeholders);
                l.lastZero = l.placeholders + 1;
            }
            ++l.placeholders;
        } else if (c == '.') {
            // Only the first "." splits integer and decimal placeholders; later ones are ignored.
            if (l.decimalIndex < 0) l.decimalIndex = l.placeholders;
        } else if (c == ',') {
            l.thousands = true;
        } else if (!l.scientific) {
            int zeros = 0;
            std::size_t n = ExponentMarkerLength(s, i, zeros);
            if (n > 0) {
                l.scientific = true;
                i += n - 1;
            }
        }
    }
    if (l.decimalIndex < 0) l.decimalIndex = l.placeholders;
    return l;
}

TFloatRec RoundForSection(double value, const TSectionLayout& l)
{
    // A scientific section rounds to as many significant digits as it has placeholders (1 to 15).
    // The 9999 decimals leave the precision as the only limit.
    if (l.scientific) return FloatToDecimal(value, ClampInt(l.placeholders, 1, kMaxPrecision), 9999);
    // A fixed section rounds to its decimal placeholders, for example 2 for "0.00", with at most
    // 15 significant digits.
    return FloatToDecimal(value, kMaxPrecision, l.DecPlaces());
}

// Writes one section with the rounded value `rec`.
std::string RenderSection(std::string_view s, const TSectionLayout& l, const TFloatRec& rec, bool minus,
                          const TFormatSettings& fs)
{
    const std::string& d = rec.Digits;
    const int len = static_cast<int>(d.size());
    const int intPlaces = l.decimalIndex;
    std::string intDigits, decDigits;
    int shownExp = 0;
    // Each integer placeholder takes one mantissa digit, and the exponent makes up the difference.
    // Example: "0.00E+00" with Digits "123", Exponent 3 gives intDigits "1", decDigits "23",
    // shownExp 2, and so "1.23E+02". Zero leaves both strings empty for the padding below to fill.
    if (l.scientific) {
        if (len > 0) {
            shownExp = rec.Exponent - intPlaces;
            for (int i = 0; i < intPlaces; ++i) intDigits += i < len ? d[static_cast<std::size_t>(i)] : '0';
            if (len > intPlaces) decDigits = d.substr(static_cast<std::size_t>(intPlaces));
        }
    } else {
        // Fixed layout: x integer digits, padded with '0' beyond Digits. Decimal digits start at
        // the first position after the point, with leading zeros when x < 0. Example: Digits "5",
        // x = -1 gives decDigits "05".
        const int x = rec.Exponent;
        for (int i = 0; i < x; ++i) intDigits += i < len ? d[static_cast<std::size_t>(i)] : '0';
        for (int pos = std::min(x, 0); pos < len; ++pos)
            if (pos >= x) decDigits += pos >= 0 ? d[static_cast<std::size_t>(pos)] : '0';
    }
    // "0" placeholders force a minimum number of digits on each side of the point. "#"
    // placeholders never add any.
    if (static_cast<int>(intDigits.size()) < l.MinInt())
        intDigits.insert(0, static_cast<std::size_t>(l.MinInt()) - intDigits.size(), '0');
    if (static_cast<int>(decDigits.size()) < l.MinDec())
        decDigits.append(static_cast<std::size_t>(l.MinDec()) - decDigits.size(), '0');

    // Separators appear only in fixed layout, and only when the section contains ",".
    const char thousandSep = l.thousands && !l.scientific ? fs.ThousandSeparator : '\0';
    const int intLen = static_cast<int>(intDigits.size());
    int intEmitted = 0;  // integer digits written so far
    // intEmitted is shared by every call, so each integer digit is written exactly once and in
    // order, whichever placeholder, point or exponent marker triggers it.
    auto emitIntDigitsUpTo = [&](std::string& out, int count) {
        for (; intEmitted < count; ++intEmitted) {
            out += intDigits[static_cast<std::size_t>(intEmitted)];
            int fromUnits = intLen - 1 - intEmitted;
            if (thousandSep != '\0' && fromUnits > 0 && fromUnits % 3 == 0) out += thousandSep;
        }
    };

    std::string out;
    if (minus) out += '-';
    int placeholder = 0;
    bool pointDone = false;
    bool exponentDone = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            std::size_t close = s.find(c, i + 1);
            std::size_t end = close == std::string_view::npos ? s.size() : close;
            out.append(s.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '0' || c == '#') {
            if (placeholder < intPlaces) {
                // Units position is 0; the first placeholder takes every digit
                // the pattern has no room for.
                int position = intPlaces - 1 - placeholder;
                // Digits that have no placeholder of their own go out at the first placeholder.
                // Example: "#0" with intDigits "12345": the first placeholder (position 1) writes
                // "1234" and the second writes "5". With "##0" and intDigits "5", the two "#"
                // write nothing.
                emitIntDigitsUpTo(out, std::max(intEmitted, intLen - position));
            } else {
                // Any integer digits not yet written (a pattern like ".00" has no integer
                // placeholders) come before the first decimal digit. A "#" beyond the available
                // decimal digits writes nothing.
                emitIntDigitsUpTo(out, intLen);
                int j = placeholder - intPlaces;
                if (j < static_cast<int>(decDigits.size())) out += decDigits[static_cast<std::size_t>(j)];
            }
            ++placeholder;
        } else if (c == '.') {
            if (!pointDone) {
                emitIntDigitsUpTo(out, intLen);
                // The separator is written only when decimal digits exist. Example: "0.##" with
                // 2.0 gives "2".
                if (!decDigits.empty()) out += fs.DecimalSeparator;
                pointDone = true;
            }
        } else if (c == ',') {
            // thousand separators come with the digits
        } else {
            int zeros = 0;
            std::size_t n = (l.scientific && !exponentDone) ? ExponentMarkerLength(s, i, zeros) : 0;
            if (n > 0) {
                emitIntDigitsUpTo(out, intLen);
                out += c;
                // The sign follows the marker: "+" shows both signs, "-" shows only a minus. The
                // marker's zeros give the minimum exponent width.
                AppendExponent(out, shownExp, s[i + 1] == '+', zeros);
                exponentDone = true;
                i += n - 1;
            } else {
                out += c;
            }
        }
    }
    // A section without digit placeholders shows no digits ("neg").
    return out;
}

// --- Parsing ------------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Parses integer text into its magnitude and sign. `hexBits` is the width up
// to which hexadecimal text may go (as a bit pattern); `maxDecimal` the largest
// positive decimal magnitude (one more is allowed when negative).
bool ParseInteger(std::string_view s, int hexBits, unsigned long long maxDecimal, long long& result)
{
    // Leading blanks are skipped; trailing blanks fail the digit checks below. The sign comes
    // before a "$" or "0x" prefix.
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix with nothing after it, or empty text, is not a number.
    if (i >= s.size()) return false;
    unsigned long long v = 0;
    if (hex) {
        // Before each shift, a check makes sure the value stays within hexBits. Example: with 32
        // bits, "$FFFFFFFF" is accepted and "$100000000" is rejected.
        const unsigned long long limit = hexBits >= 64 ? ~0ULL : ((1ULL << hexBits) - 1);
        for (; i < s.size(); ++i) {
            char c = s[i];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return false;
            if (v > (limit >> 4)) return false;
            v = (v << 4) | static_cast<unsigned long long>(digit);
        }
        // The bit pattern of the type's width, then the sign.
        long long signedValue = hexBits >= 64
                                    ? static_cast<long long>(v)
                                    : static_cast<long long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
        // Negation goes through unsigned arithmetic, so no signed overflow occurs. Example (32
        // bits): "$FFFFFFFF" gives -1, and "-$FFFFFFFF" gives 1.
        result = negative ? static_cast<long long>(0ULL - static_cast<unsigned long long>(signedValue)) : signedValue;
        return true;
    }
    // A negative value may reach one more than maxDecimal. Example: for int, "-2147483648" is
    // accepted and "2147483648" is rejected.
    const unsigned long long limit = maxDecimal + (negative ? 1 : 0);
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c < '0' || c > '9') return false;
        unsigned digit = static_cast<unsigned>(c - '0');
        // This checks v * 10 + digit <= limit without overflowing the unsigned value.
        if (v > (limit - digit) / 10) return false;
        v = v * 10 + digit;
    }
    // For v = 2^63, 0 - v wraps to the bit pattern of the most negative long long.
    result = negative ? static_cast<long long>(0ULL - v) : static_cast<long long>(v);
    return true;
}

[[noreturn]] void RaiseInvalidInteger(const std::string& text)
{
    // The message quotes the text after passing it through ShownValue.
    throw EConvertError("'" + ShownValue(text) + "' is not a valid integer value");
}

[[noreturn]] void RaiseInvalidFloat(const std::string& text)
{
    throw EConvertError("'" + ShownValue(text) + "' is not a valid floating point value");
}

bool ParseFloat(std::string_view s, char decimalSep, double& result)
{
    // Blanks are trimmed at both ends. The copy is never longer than the trimmed text, because
    // characters map one to one and "+" is dropped.
    std::size_t i = 0, end = s.size();
    while (i < end && IsBlank(s[i])) ++i;
    while (end > i && IsBlank(s[end - 1])) --end;
    // Normalised copy for from_chars: no "+", "." as the decimal point.
    char stackBuf[128];
    std::string heapBuf;
    char* buf = stackBuf;
    if (end - i + 1 > sizeof stackBuf) {
        heapBuf.resize(end - i + 1);
        buf = heapBuf.data();
    }
    std::size_t n = 0;
    // from_chars rejects a leading "+", so only "-" is copied.
    if (i < end && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') buf[n++] = '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool point = false;
    for (; i < end; ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            buf[n++] = c;
            ++mantissaDigits;
        } else if (c == decimalSep && !point) {
            buf[n++] = '.';
            point = true;
        } else {
            break;
        }
    }
    // At least one mantissa digit is needed: "." and "" fail, while ".5" and "5." parse.
    if (mantissaDigits == 0) return false;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        buf[n++] = 'e';
        ++i;
        if (i < end && (s[i] == '+' || s[i] == '-')) buf[n++] = s[i++];
        int expDigits = 0;
        for (; i < end && s[i] >= '0' && s[i] <= '9'; ++i, ++expDigits) buf[n++] = s[i];
        if (expDigits == 0) return false;
    }
    // Anything left over fails. Example: "1,5" fails when the separator is ".".
    if (i != end) return false;
    double v = 0.0;
    auto res = std::from_chars(buf, buf + n, v, std::chars_format::general);
    if (res.ptr != buf + n) return false;
    // from_chars reports result_out_of_range for both overflow and underflow. The exponent of the
    // leading digit tells the two apart.
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range is either an overflow (not a number we can hold) or an
        // underflow, which reads as zero.
        bool tooBig = false;
        {
            // Exponent of the leading significant digit.
            long long lead = 0, exp = 0;
            // lead is the count of integer digits from the first nonzero one, or minus the count
            // of zeros between the point and the first nonzero digit. Example: "12e400" gives lead
            // 2 and a sum of 402, which overflows. "0.001e-400" gives lead -2 and a sum of -402,
            // which underflows.
            bool seenNonZero = false, afterPoint = false;
            std::size_t k = (buf[0] == '-') ? 1 : 0;
            for (; k < n && buf[k] != 'e'; ++k) {
                if (buf[k] == '.') {
                    afterPoint = true;
                    continue;
                }
                if (!seenNonZero) {
                    if (buf[k] != '0') {
                        seenNonZero = true;
                        if (!afterPoint) lead = 1;
                    } else if (afterPoint) {
                        --lead;
                    }
                } else if (!afterPoint) {
                    ++lead;
                }
            }
            if (k < n) {
                // from_chars for integers does not accept "+", so it is skipped.
                std::from_chars(buf + k + 1 + (buf[k + 1] == '+' ? 1 : 0), buf + n, exp);
            }
            tooBig = seenNonZero && lead + exp > 0;
        }
        if (tooBig) return false;
        // An underflow reads as +0.0, also for negative text.
        v = 0.0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    result = v;
    return true;
}

}  // namespace

// --- Rounding to decimal digits ----------------------------------------------

namespace {

using u128 = unsigned __int128;

// Powers 10^0 to 10^38; 10^38 still fits below 2^128.
struct TPow10Table {
    u128 v[39];
    constexpr TPow10Table() : v()
    {
        v[0] = 1;
        for (int i = 1; i < 39; ++i) v[i] = v[i - 1] * 10;
    }
};
constexpr TPow10Table kPow10;

// Counts decimal digits; 0 counts as 1 digit.
int DecimalLength(std::uint64_t n)
{
    int len = 1;
    while (n >= 10) {
        n /= 10;
        ++len;
    }
    return len;
}

// Stores the rounded integer n (the value times 10^q) as digits and exponent.
void StoreRounded(std::uint64_t n, int q, bool negative, TFloatRec& rec)
{
    // A zero result leaves rec as zero, with empty Digits and no sign, so a value that rounds to
    // zero carries no minus.
    if (n == 0) return;
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    const int len = static_cast<int>(res.ptr - buf);
    int used = len;
    while (used > 0 && buf[used - 1] == '0') --used;
    rec.Digits.assign(buf, static_cast<std::size_t>(used));
    // Trailing zeros are dropped from Digits, but the exponent uses the full length. Example: n =
    // 12300, q = 2 (123.00) gives Digits "123", Exponent 3.
    rec.Exponent = len - q;
    rec.Negative = negative;
}

// Exact rounding in 128-bit integer arithmetic for the values of everyday
// numbers (1e-20 <= a < 2^63): a = m * 2^e exactly, so a * 10^q (or a / 10^-q)
// and its remainder are computed without error. Answers false when the value
// or the wanted digits fall outside what fits; the general method then runs.
bool FastDecimal(double a, int precision, int decimals, bool negative, TFloatRec& rec)
{
    // The bounds keep the integer part within uint64 and e at -120 or above, so 2^-e and m * 10^j
    // fit in 128 bits.
    if (!(a >= 1e-20 && a < 9.2e18)) return false;
    int e2 = 0;
    const double f = std::frexp(a, &e2);
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    const int e = e2 - 53;  // a = m * 2^e, e >= -120 here
    int x;                  // a = 0.d1d2... * 10^x
    if (a >= 1.0) {
        // For a >= 1, x is the number of digits of the integer part. Example: 999.9 gives 3.
        x = DecimalLength(static_cast<std::uint64_t>(a));
    } else {
        // The smallest j with a * 10^j >= 1, i.e. m * 10^j >= 2^-e.
        const u128 one = u128(1) << (-e);
        int j = 1;
        while (u128(m) * kPow10.v[j] < one) ++j;
        x = 1 - j;
    }
    // kWide is the number of significant digits kept. Example: 123.456 with precision 15 and 2
    // decimals gives x = 3, kWide 5, q 2.
    const long long kWide = std::min<long long>(precision, static_cast<long long>(x) + decimals);
    // kWide = 0 still rounds at the place just before the first digit. Example: 0.6 with 0
    // decimals gives x = 0 and q = 0, so n = 1, Digits "1" and Exponent 1.
    if (kWide < 0) return true;                 // rounds to zero
    const int q = static_cast<int>(kWide) - x;  // decimals kept (negative: tens, hundreds...)
    u128 n;
    if (q >= 0) {
        // Limiting q to 22 keeps m * 10^q below 2^127. An integral a (e >= 0) with q >= 0 goes to
        // the general method.
        if (q > 22 || e >= 0) return false;
        const u128 num = u128(m) * kPow10.v[q];
        const int s = -e;
        n = num >> s;
        const u128 rem = num - (n << s);
        // The remainder is compared with half of 2^s; s >= 1 because e < 0 here.
        if (rem >= (u128(1) << (s - 1))) ++n;  // half away from zero
    } else {
        // q < 0 keeps only tens, hundreds and so on. Example: 1234 with precision 2 gives q = -2,
        // n = 1234 / 100 = 12 with remainder 34, and 68 < 100 keeps 12. The result is Digits "12",
        // Exponent 4.
        const int r = -q;
        const u128 den = e >= 0 ? kPow10.v[r] : (kPow10.v[r] << (-e));
        const u128 num = e >= 0 ? (u128(m) << e) : u128(m);
        n = num / den;
        const u128 rem = num - n * den;
        if (rem * 2 >= den) ++n;
    }
    // kWide is at most 17, so n is below 10^18 and fits 64 bits.
    StoreRounded(static_cast<std::uint64_t>(n), q, negative, rec);
    return true;
}

// General method: 17 correctly rounded digits from the library, and the exact
// expansion only when they cannot decide a tie.
void SlowDecimal(double a, int precision, int decimals, bool negative, TFloatRec& rec)
{
    char buf[40];
    // Precision 16 in scientific form gives 17 correctly rounded significant digits.
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 16);
    // buf = "d.dddddddddddddddde[+-]xx"
    char r17[17];
    // Collects the 17 digits, skipping the "." after the first one.
    r17[0] = buf[0];
    std::memcpy(r17 + 1, buf + 2, 16);
    int exp10 = 0;
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<std::size_t>(res.ptr - buf)));
    // from_chars for integers does not accept "+", so it is skipped. x = exp10 + 1 turns d.ddd *
    // 10^exp10 into 0.dddd * 10^x; for example, 1.2345e+02 gives x = 3.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, exp10);
    const int x = exp10 + 1;

    long long kWide = std::min<long long>(precision, static_cast<long long>(x) + decimals);
    if (kWide < 0) return;
    const int k = static_cast<int>(kWide);
    std::string digits(r17, static_cast<std::size_t>(std::min(k, 17)));
    int exponent = x;
    // At k = 17 the library digits are used as they are. Below that, the digit at k decides.
    if (k < 17 && RoundsUp(a, r17, k, x)) {
        // The carry turns trailing 9s into 0s. If every digit was 9, a leading 1 is added and the
        // length kept: "999" becomes "100" with exponent + 1. k = 0 yields the single digit "1".
        int i = k - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            if (digits.empty()) digits = "1";
            ++exponent;
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // The value rounded to zero; rec stays zero, without a sign.
    if (digits.empty()) return;
    rec.Digits = std::move(digits);
    rec.Exponent = exponent;
    rec.Negative = negative;
}

}  // namespace

// Returns Special 1 for NaN and 2 for infinity, with its sign. Zero (including -0.0) gives empty
// Digits. Decimals may be huge (9999) so that precision alone limits; the sum with x is taken in
// long long.
TFloatRec FloatToDecimal(double value, int precision, int decimals)
{
    TFloatRec rec;
    if (std::isnan(value)) {
        rec.Special = 1;
        return rec;
    }
    if (std::isinf(value)) {
        rec.Special = 2;
        rec.Negative = value < 0;
        return rec;
    }
    if (value == 0.0) return rec;
    precision = ClampInt(precision, 1, 17);
    const double a = std::fabs(value);
    if (!FastDecimal(a, precision, decimals, value < 0, rec)) SlowDecimal(a, precision, decimals, value < 0, rec);
    return rec;
}

// --- Float text ------------------------------------------------------------------

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    // For ffGeneral and ffExponent, `digits` is the minimum exponent width (0 to 4). For the other
    // formats it is the number of decimals (0 to 18).
    precision = ClampInt(precision, 1, kMaxPrecision);
    const char dec = fs.DecimalSeparator;
    if (format == ffGeneral || format == ffExponent) {
        TFloatRec rec = FloatToDecimal(value, precision, 9999);
        if (rec.Special != 0) return SpecialText(rec);
        std::string body = format == ffGeneral ? GeneralBody(rec, precision, ClampInt(digits, 0, 4), dec)
                                               : ExponentBody(rec, precision, ClampInt(digits, 0, 4), dec);
        return rec.Negative ? "-" + body : body;
    }
    digits = ClampInt(digits, 0, 18);
    TFloatRec rec = FloatToDecimal(value, precision, digits);
    if (rec.Special != 0) return SpecialText(rec);
    std::string body;
    // When the integer part needs more digits than the precision, the text switches to exponent
    // form with 3 exponent digits. Example: 1e20 at precision 15 gives "1.00000000000000E+020".
    if (rec.Exponent > precision) {
        // The integer part needs more digits than the precision gives.
        body = ExponentBody(rec, precision, 3, dec);
        if (format == ffCurrency) return CurrencyText(body, rec.Negative, fs);
        return rec.Negative ? "-" + body : body;
    }
    // Only ffFixed omits thousand separators; the other fixed-point formats use the setting. A
    // value that rounds to zero, for example -0.001 with 2 decimals, has no minus.
    body = FixedBody(rec, digits, format == ffFixed ? '\0' : fs.ThousandSeparator, dec);
    if (format == ffCurrency) return CurrencyText(body, rec.Negative, fs);
    return rec.Negative ? "-" + body : body;
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, FormatSettings);
}

std::string FloatToStr(double value, const TFormatSettings& fs)
{
    // Example: 1e-5 gives "1E-5", because exponent digits 0 means no padding.
    return FloatToStrF(value, ffGeneral, kMaxPrecision, 0, fs);
}

std::string FloatToStr(double value) { return FloatToStr(value, FormatSettings); }

std::string FormatFloat(const std::string& format, double value, const TFormatSettings& fs)
{
    // An empty pattern, NaN or infinity falls back to FloatToStr.
    if (format.empty() || std::isnan(value) || std::isinf(value)) return FloatToStr(value, fs);
    std::vector<std::string_view> sections = SplitSections(format);
    auto hasSection = [&](std::size_t i) { return i < sections.size() && !sections[i].empty(); };

    // Sections are chosen as follows: positive uses the first, negative the second and zero the
    // third. A missing or empty section falls back to the first. Example: "0.00;(0.00)" with -1.5
    // gives "(1.50)", while "0.00" alone gives "-1.50".
    std::size_t wanted = value > 0 ? 0 : (value < 0 ? 1 : 2);
    std::size_t used = hasSection(wanted) ? wanted : 0;
    TSectionLayout layout = ScanSection(sections[used]);
    TFloatRec rec = RoundForSection(value, layout);
    // Example: "0.0;-0.0;zero" with 0.04 rounds to zero and shows "zero".
    if (rec.Digits.empty() && used != 2 && hasSection(2)) {
        // Rounded to zero: the zero section applies.
        used = 2;
        layout = ScanSection(sections[used]);
        rec = TFloatRec();
    }
    // Only the first section gets an automatic minus; a value that rounded to
    // zero has none.
    bool minus = rec.Negative && used == 0;
    return RenderSection(sections[used], layout, rec, minus, fs);
}

std::string FormatFloat(const std::string& format, double value) { return FormatFloat(format, value, FormatSettings); }

// --- Integer text -----------------------------------------------------------------

std::string IntToStr(int value) { return SignedToStr(value); }
// Each integer type converts with its own signedness through to_chars.
std::string IntToStr(long value) { return SignedToStr(value); }
std::string IntToStr(long long value) { return SignedToStr(value); }
std::string IntToStr(unsigned value) { return UnsignedToStr(value); }
std::string IntToStr(unsigned long value) { return UnsignedToStr(value); }
std::string IntToStr(unsigned long long value) { return UnsignedToStr(value); }

// An int is reinterpreted as 32 unsigned bits, so negatives show as two's complement: IntToHex(-1,
// 0) gives "FFFFFFFF". long and long long go through 64 bits.
std::string IntToHex(int value, int digits) { return HexText(static_cast<std::uint32_t>(value), digits); }
std::string IntToHex(long value, int digits) { return HexText(static_cast<std::uint64_t>(value), digits); }
std::string IntToHex(long long value, int digits) { return HexText(static_cast<std::uint64_t>(value), digits); }
std::string IntToHex(unsigned value, int digits) { return HexText(value, digits); }
std::string IntToHex(unsigned long value, int digits) { return HexText(value, digits); }
std::string IntToHex(unsigned long long value, int digits) { return HexText(value, digits); }

bool TryStrToInt(const std::string& text, int& value)
{
    long long v = 0;
    // Hexadecimal text may fill all 32 bits; decimal text must fit int. On failure, `value` is
    // left unchanged.
    if (!ParseInteger(text, 32, static_cast<unsigned long long>(std::numeric_limits<int>::max()), v)) return false;
    value = static_cast<int>(v);
    return true;
}

bool TryStrToInt64(const std::string& text, std::int64_t& value)
{
    long long v = 0;
    if (!ParseInteger(text, 64, static_cast<unsigned long long>(std::numeric_limits<long long>::max()), v))
        return false;
    value = v;
    return true;
}

int StrToInt(const std::string& text)
{
    int v = 0;
    // Raises EConvertError naming the text.
    if (!TryStrToInt(text, v)) RaiseInvalidInteger(text);
    return v;
}

std::int64_t StrToInt64(const std::string& text)
{
    std::int64_t v = 0;
    if (!TryStrToInt64(text, v)) RaiseInvalidInteger(text);
    return v;
}

int StrToIntDef(const std::string& text, int defaultValue)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : defaultValue;
}

std::int64_t StrToInt64Def(const std::string& text, std::int64_t defaultValue)
{
    std::int64_t v = 0;
    return TryStrToInt64(text, v) ? v : defaultValue;
}

// --- Float parsing -------------------------------------------------------------------

bool TryStrToFloat(const std::string& text, double& value, const TFormatSettings& fs)
{
    // Uses only the decimal separator from the settings; thousand separators make the text
    // invalid.
    return ParseFloat(text, fs.DecimalSeparator, value);
}

bool TryStrToFloat(const std::string& text, double& value) { return TryStrToFloat(text, value, FormatSettings); }

double StrToFloat(const std::string& text, const TFormatSettings& fs)
{
    double v = 0.0;
    if (!ParseFloat(text, fs.DecimalSeparator, v)) RaiseInvalidFloat(text);
    return v;
}

double StrToFloat(const std::string& text) { return StrToFloat(text, FormatSettings); }

double StrToFloatDef(const std::string& text, double defaultValue, const TFormatSettings& fs)
{
    double v = 0.0;
    return ParseFloat(text, fs.DecimalSeparator, v) ? v : defaultValue;
}

double StrToFloatDef(const std::string& text, double defaultValue)
{
    return StrToFloatDef(text, defaultValue, FormatSettings);
}

// --- Rounding to integers -------------------------------------------------------------

namespace {
std::int64_t CheckedToInt64(double v)
{
    // 2^63 is the first double beyond the range; -2^63 is still inside.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        throw EMathError("Invalid floating point operation");
    // NaN fails both comparisons and raises as well.
    return static_cast<std::int64_t>(v);
}
}  // namespace

// nearbyint follows the current rounding mode; under the default mode, ties go to even: Round(2.5)
// is 2 and Round(3.5) is 4.
std::int64_t Round(double value) { return CheckedToInt64(std::nearbyint(value)); }

// Rounds toward zero: Trunc(-2.7) is -2.
std::int64_t Trunc(double value) { return CheckedToInt64(std::trunc(value)); }

}  // namespace rtl
