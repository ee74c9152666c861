// Conventions shared by the batch tools of the soil and grid pages: table reading, strict ids, number text, status.
#include "app/shared/BatchTableReading.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "app/shared/MessageQuoting.h"
#include "app/shared/Unit2.h"
#include "app/shared/WideText.h"
#include "platform/rtl/ByteWords.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"

namespace app {

void ReportStatus(const TToolStatus& status, const std::string& text)
{
    if (status) status(text);
}

std::string RowsProcessedText(long long rows)
{
    return "COMPLETE - " + std::to_string(rows) + (rows == 1 ? " row" : " rows") + " processed";
}

namespace {

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> ExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

using rtl::EveryByte;
using rtl::ZeroBytes;

namespace {

[[noreturn]] void RefuseTooManyFields() { throw rtl::EListError("A line has more than 1000 fields"); }

}  // namespace

void TFieldViews::Add(const char* begin, const char* end)
{
    if (FCount == MaxFields) RefuseTooManyFields();
    FFields[static_cast<std::size_t>(FCount++)] = std::string_view(begin, static_cast<std::size_t>(end - begin));
}

void TFieldViews::Assign(const std::vector<std::string>& fields)
{
    FCount = 0;
    FAssignedLine.clear();
    FPlace = {};
    for (const std::string& field : fields) {
        const std::size_t start = std::min(field.find_first_not_of(' '), field.size());
        Add(field.data() + start, field.data() + field.size());
        if (&field != &fields.front()) FAssignedLine += '\t';
        FAssignedLine += field;
    }
    FLine = FAssignedLine;
}

void TFieldViews::Split(std::string_view line, char separator) { Split(line, TTablePlace{}, separator); }

void TFieldViews::Split(std::string_view line, const TTablePlace& place, char separator)
{
    FLine = line;
    FPlace = place;
    SplitFields(line, separator, AllFields);
}

void TFieldViews::SplitUpTo(std::string_view line, int lastField, char separator)
{
    FLine = line;
    FPlace = {};
    // A line of more than MaxFields fields has at least MaxFields separators.
    const bool mayHoldTooMany = line.size() >= static_cast<std::size_t>(MaxFields);
    SplitFields(line, separator, mayHoldTooMany ? AllFields : lastField);
}

// Fields at blanks are found eight bytes at a time, every one of them: a last field to
// stop at saves nothing there.
void TFieldViews::SplitFields(std::string_view line, char separator, int lastField)
{
    if (separator == ' ') return SplitAtBlanks(line);
    if (SplitWithoutBlanks(line, separator, lastField)) return;
    SplitSkippingBlanks(line, separator, lastField);
}

std::string_view TFieldViews::Missing(int k) const
{
    if (k < 1 || FMissing == mfEmpty || (FCount == 1 && FFields[0].empty())) return {};
    throw EShortRow(FLine, FCount, k, FPlace);
}

ERowFault::ERowFault(const std::string& message, std::string_view row, const TTablePlace& place)
    : rtl::EConvertError(message), FRow(row)
{
    if (place.FileName != nullptr) AddPlace(place);
}

void ERowFault::AddPlace(const TTablePlace& place)
{
    SetMessage(Message() + " (" + place.Describe() + ")");
    FHasPlace = true;
}

EShortRow::EShortRow(std::string_view row, int fields, int field, const TTablePlace& place)
    : ERowFault("the row has " + std::to_string(fields) + (fields == 1 ? " field" : " fields") + ", fewer than the " +
                    std::to_string(field) + " read from it: " + QuotedValue(row) + " is cut short",
                row, place)
{
}

namespace {

std::string EmptyFieldMessage(std::string_view row, int field)
{
    if (HoldsNoValue(row))
        return "the row is empty, and field " + std::to_string(field) + " is read from it as a number";
    return "field " + std::to_string(field) + " is empty, and it is read as a number: " + QuotedValue(row);
}

}  // namespace

EEmptyField::EEmptyField(std::string_view row, int field, const TTablePlace& place)
    : ERowFault(EmptyFieldMessage(row, field), row, place)
{
}

bool HoldsNoValue(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

namespace {

// Plain decimal text ("12", "-0.35", "45,5") of a length no double overflows
// at: a number whatever the locale's separator, found without converting.
bool IsPlainDecimalText(std::string_view text)
{
    constexpr std::size_t LongestPlainText = 30;
    if (text.empty() || text.size() > LongestPlainText) return false;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    const auto digitsFrom = [&](std::size_t& at) {
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > first;
    };
    if (!digitsFrom(i)) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' && text[i] != ',') return false;
    ++i;
    return digitsFrom(i) && i == text.size();
}

// The separators a spreadsheet groups digits by: ",", ".", a blank, an
// apostrophe, the no-break space and the narrow no-break space (in UTF-8 and
// as the code page's byte).
constexpr std::array<std::string_view, 7> GroupSeparators = {",", ".", " ", "'", "\xC2\xA0", "\xE2\x80\xAF", "\xA0"};

std::size_t GroupSeparatorAt(std::string_view text, std::size_t at)
{
    for (std::string_view separator : GroupSeparators)
        if (text.substr(at).starts_with(separator)) return separator.size();
    return 0;
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// `text` as digits grouped by thousands ("7,000.6", "7.000,6", "1.234.567",
// "7 000,6") with its groups joined and "." as its decimal point ("7000.6"),
// or "" for text of another form. One group of "," or "." alone ("1,234") is
// a decimal number, not a grouped one.
std::string Ungrouped(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string plain;
    std::size_t i = 0;
    if (text[0] == '-' || text[0] == '+') plain += text[i++];
    const std::size_t leadStart = i;
    while (i < text.size() && IsDigitChar(text[i])) plain += text[i++];
    if (i == leadStart || i - leadStart > 3) return {};
    std::string_view separator;
    int groups = 0;
    while (const std::size_t size = GroupSeparatorAt(text, i)) {
        const std::string_view at = text.substr(i, size);
        const bool group = text.size() - i - size >= 3 && IsDigitChar(text[i + size]) &&
                           IsDigitChar(text[i + size + 1]) && IsDigitChar(text[i + size + 2]) &&
                           (i + size + 3 == text.size() || !IsDigitChar(text[i + size + 3]));
        if (!group || (groups > 0 && at != separator)) break;
        separator = at;
        plain.append(text.substr(i + size, 3));
        i += size + 3;
        ++groups;
    }
    if (groups == 0) return {};
    const bool pointOrComma = separator == "," || separator == ".";
    bool decimals = false;
    if (i < text.size() && (text[i] == '.' || text[i] == ',') && text.substr(i, 1) != separator) {
        plain += '.';
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigitChar(text[i])) plain += text[i++];
        decimals = i > fractionStart;
        if (!decimals) return {};
    }
    if (i != text.size() || (pointOrComma && groups == 1 && !decimals)) return {};
    return plain;
}

}  // namespace

bool IsDecimalText(std::string_view text)
{
    double value = 0;
    return IsPlainDecimalText(text) || TryParseDecimal(text, value);
}

std::string NotANumberWords(std::string_view text)
{
    const std::string words = QuotedValue(text) + " is not a number";
    const std::string plain = Ungrouped(text);
    if (plain.empty()) return words;
    return words + ": its digits are grouped by a thousands separator, and a number is written without one, as " +
           plain;
}

ENotANumberField::ENotANumberField(std::string_view text, std::string_view row, int field, const TTablePlace& place)
    : ERowFault("field " + std::to_string(field) + " " + NotANumberWords(text), row, place)
{
}

int HeaderColumnCount(std::string_view header, char separator)
{
    int columns = 1;
    int field = 1;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = header.find(separator, start);
        if (!HoldsNoValue(header.substr(start, end == std::string_view::npos ? end : end - start))) columns = field;
        if (end == std::string_view::npos) return columns;
        start = end + 1;
        ++field;
    }
}

std::string_view RowOfColumns(std::string_view row, int columns, char separator)
{
    std::size_t end = 0;  // the separator after field `columns`
    for (int field = 1; field <= columns; ++field) {
        end = row.find(separator, field == 1 ? 0 : end + 1);
        if (end == std::string_view::npos) return row;
    }
    std::size_t cut = row.size();
    while (cut > end) {
        const std::size_t before = row.rfind(separator, cut - 1);
        if (!HoldsNoValue(row.substr(before + 1, cut - before - 1))) break;
        cut = before;
    }
    return row.substr(0, cut);
}

std::string_view HeaderOfColumns(std::string_view header, char separator)
{
    return RowOfColumns(header, HeaderColumnCount(header, separator), separator);
}

double NumberOfField(std::string_view text, int field, std::string_view row, const TTablePlace& place)
{
    double value = 0;
    if (TryReadDecimal(text, value)) return value;
    if (HoldsNoValue(text)) throw EEmptyField(row, field, place);
    throw ENotANumberField(text, row, field, place);
}

// Most table lines hold no blank at all; their fields are exactly the pieces
// between separators, found eight bytes at a time. A line with a blank is
// left to the byte loop that skips blanks. The fields are counted in a local
// and checked against one bound: the split stops at `lastField`, or refuses the
// line once it holds MaxFields fields and a separator more (a separator always
// has a field after it), as Add would refuse the field past them.
bool TFieldViews::SplitWithoutBlanks(std::string_view line, char separator, int lastField)
{
    static_assert(std::endian::native == std::endian::little, "byte positions are read from the low bits");
    FCount = 0;
    const char* const base = line.data();
    const std::size_t size = line.size();
    const std::uint64_t separators = EveryByte(separator);
    const std::uint64_t blanks = EveryByte(' ');
    const int stop = std::min(lastField, MaxFields);
    std::string_view* const fields = FFields.data();
    int count = 0;
    const auto stopped = [&] {
        if (count < lastField) RefuseTooManyFields();
        FCount = count;
        return true;
    };
    const char* start = base;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, base + i, 8);
        if (ZeroBytes(word ^ blanks) != 0) return false;
        for (std::uint64_t found = ZeroBytes(word ^ separators); found != 0; found &= found - 1) {
            const char* at = base + i + static_cast<std::size_t>(std::countr_zero(found) / 8);
            fields[count++] = std::string_view(start, static_cast<std::size_t>(at - start));
            if (count == stop) return stopped();
            start = at + 1;
        }
    }
    for (; i < size; ++i) {
        if (base[i] == ' ') return false;
        if (base[i] == separator) {
            fields[count++] = std::string_view(start, static_cast<std::size_t>(base + i - start));
            if (count == stop) return stopped();
            start = base + i + 1;
        }
    }
    FCount = count;
    Add(start, base + size);
    return true;
}

namespace {

// The eight bytes of `line` from `at`; past its end, blanks.
std::uint64_t WordOfBlankPaddedLine(std::string_view line, std::size_t at)
{
    std::uint64_t word = 0;
    if (at + 8 <= line.size()) {
        std::memcpy(&word, line.data() + at, 8);
        return word;
    }
    // The last bytes, read as one load where the line is long enough.
    const std::size_t rest = at < line.size() ? line.size() - at : 0;
    if (rest == 0) return EveryByte(' ');
    if (line.size() >= 8) {
        std::memcpy(&word, line.data() + line.size() - 8, 8);
        word >>= 8 * (8 - rest);
    } else {
        for (std::size_t k = rest; k-- > 0;) word = word << 8 | static_cast<unsigned char>(line[at + k]);
    }
    return word | EveryByte(' ') << (8 * rest);
}

}  // namespace

// Split at blanks, a field is a run of other bytes: it starts where a blank
// (or the line's start) is followed by another byte and ends where a blank
// (or the line's end) follows one. Both are found eight bytes at a time as
// bit masks, so the fields of fixed columns (runs of blanks of every length)
// cost no branch per byte. A line that ends in a blank, or holds nothing
// else, ends with an empty field, as the separator loop gives it.
void TFieldViews::SplitAtBlanks(std::string_view line)
{
    static_assert(std::endian::native == std::endian::little, "byte positions are read from the low bits");
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    constexpr std::uint64_t TopByte = 0x80ULL << 56;
    FCount = 0;
    const char* const base = line.data();
    const std::size_t size = line.size();
    bool blankBefore = true;
    const char* fieldStart = nullptr;
    // A line that fills its last word has no blank after it to end its last field.
    for (std::size_t at = 0; at < size || !blankBefore; at += 8) {
        const std::uint64_t blank = ZeroBytes(WordOfBlankPaddedLine(line, at) ^ EveryByte(' '));
        const std::uint64_t other = ~blank & HighBits;
        const std::uint64_t starts = other & ((blank << 8) | (blankBefore ? 0x80 : 0));
        const std::uint64_t ends = blank & ((other << 8) | (blankBefore ? 0 : 0x80));
        // Starts and ends take turns: an end closes the field the start before it opened.
        for (std::uint64_t found = starts | ends; found != 0; found &= found - 1) {
            const char* const here = base + at + std::countr_zero(found) / 8;
            if (fieldStart == nullptr) {
                fieldStart = here;
                continue;
            }
            Add(fieldStart, here);
            fieldStart = nullptr;
        }
        blankBefore = (blank & TopByte) != 0;
    }
    if (size == 0 || base[size - 1] == ' ') Add(base + size, base + size);
}

// A byte loop rather than a search per field: table fields are a few
// characters long, shorter than a search call pays off for.
void TFieldViews::SplitSkippingBlanks(std::string_view line, char separator, int lastField)
{
    FCount = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end && *p == ' ') ++p;
    const char* start = p;
    while (true) {
        while (p < end && *p != separator) ++p;
        Add(start, p);
        if (p == end || FCount == lastField) return;
        ++p;
        while (p < end && *p == ' ') ++p;
        start = p;
    }
}

// The quotients m / 10^d of the short decimals most table values are ("1.41",
// "23.5", "0.035", "42": m below 1000, d up to 3), each computed once by the
// very division the longer ones take, so that a table of millions of such
// values reads the same doubles without a division (or a branch on the
// decimals) for each.
class TShortQuotients {
public:
    static constexpr std::uint64_t Mantissas = 1000;
    static constexpr std::ptrdiff_t MaxDecimals = 3;

    TShortQuotients()
    {
        for (std::size_t d = 0; d <= MaxDecimals; ++d)
            for (std::uint64_t m = 0; m < Mantissas; ++m)
                FQuotients[d][m] = static_cast<double>(m) / ExactPowersOfTen[d];
    }
    bool Holds(std::uint64_t mantissa, std::ptrdiff_t decimals) const
    {
        return mantissa < Mantissas && decimals <= MaxDecimals;
    }
    double Of(std::uint64_t mantissa, std::ptrdiff_t decimals) const
    {
        return FQuotients[static_cast<std::size_t>(decimals)][mantissa];
    }

private:
    std::array<std::array<double, Mantissas>, MaxDecimals + 1> FQuotients{};
};

namespace {

const TShortQuotients& ShortQuotients()
{
    static const TShortQuotients quotients;
    return quotients;
}

// The double of plain decimal text: `mantissa` / 10^`decimals` (0 or more),
// negated. A whole number is that double already.
double PlainDecimalValue(std::uint64_t mantissa, std::ptrdiff_t decimals, bool negative,
                         const TShortQuotients& quotients)
{
    double value = 0;
    if (quotients.Holds(mantissa, decimals)) value = quotients.Of(mantissa, decimals);
    else if (decimals == 0) value = static_cast<double>(mantissa);
    else value = static_cast<double>(mantissa) / ExactPowersOfTen[static_cast<std::size_t>(decimals)];
    return negative ? -value : value;
}

// A plain decimal of at most 15 digits and an exponent within the exact powers
// of ten is converted as mantissa / 10^k: one correctly rounded division, which
// is the double the locale conversion gives. Returns false for anything else,
// which goes the long way. Only while the decimal separator is the one the
// program started with (PlainDecimalsRead).
inline bool ReadPlainDigits(std::string_view text, const TShortQuotients& quotients, double& value)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const auto isDigit = [](char c) { return static_cast<unsigned>(c - '0') < 10; };
    std::uint64_t mantissa = 0;
    const char* const integerStart = p;
    for (; p < end && isDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    const auto integerDigits = p - integerStart;
    std::ptrdiff_t decimals = 0;
    if (p < end && (*p == '.' || *p == ',')) {
        const char* const fractionStart = ++p;
        for (; p < end && isDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        decimals = p - fractionStart;
    }
    // Anything but plain digits, more than 15 of them (the mantissa may have
    // wrapped then) or too many decimals goes the long way.
    const auto digits = integerDigits + decimals;
    if (p != end || digits == 0 || digits > 15 || decimals >= static_cast<std::ptrdiff_t>(ExactPowersOfTen.size()))
        return false;
    value = PlainDecimalValue(mantissa, decimals, negative, quotients);
    return true;
}

// Plain decimals are read by their digits while the locale's decimal separator
// is the one the program started with; after a change ParseDecimal reads them.
bool PlainDecimalsRead() { return DecimalSeparatorAtStart == rtl::FormatSettings.DecimalSeparator; }

bool ReadPlainDecimal(std::string_view text, double& value)
{
    return PlainDecimalsRead() && ReadPlainDigits(text, ShortQuotients(), value);
}

}  // namespace

// Defined before its two callers and inline: the loop of Numbers reads a row's
// plain numbers without a call for each.
inline double TFieldViews::NumberAt(int k, bool plain, const TShortQuotients& quotients) const
{
    double value = 0;
    if (plain && k >= 1 && k <= FCount && ReadPlainDigits(FFields[static_cast<std::size_t>(k - 1)], quotients, value))
        return value;
    return NumberOfField((*this)[k], k, FLine, FPlace);
}

// A plain number is read where the field lies; anything else (an empty
// field, one beyond the row, text that is no plain number) goes through the
// rule's one reader, which reads it or refuses it.
double TFieldViews::Number(int k) const { return NumberAt(k, PlainDecimalsRead(), ShortQuotients()); }

// The separator's check and the table's look-up are made once for the row.
void TFieldViews::Numbers(std::span<const int> fields, std::span<double> numbers) const
{
    const bool plain = PlainDecimalsRead();
    const TShortQuotients& quotients = ShortQuotients();
    for (std::size_t i = 0; i < fields.size(); ++i) numbers[i] = NumberAt(fields[i], plain, quotients);
}

double ParseDecimalFast(std::string_view text)
{
    double value = 0;
    if (ReadPlainDecimal(text, value)) return value;
    return ParseDecimal(text);
}

bool TryReadDecimal(std::string_view text, double& value)
{
    return ReadPlainDecimal(text, value) || TryParseDecimal(text, value);
}

bool ReadsAsNonPositive(std::string_view text)
{
    // Longer plain text could underflow to 0; it goes the long way.
    constexpr std::size_t LongestPlainText = 64;
    if (DecimalSeparatorAtStart != rtl::FormatSettings.DecimalSeparator || text.size() > LongestPlainText)
        return ParseDecimal(text) <= 0;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool digit = false;
    bool nonZero = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
            nonZero = nonZero || c != '0';
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return ParseDecimal(text) <= 0;
        }
    }
    if (!digit) return ParseDecimal(text) <= 0;
    return negative || !nonZero;
}

namespace {

// The settings of FloatToStrF for model files: the defaults, whose decimal
// separator is ".".
const rtl::TFormatSettings& ModelNumberSettings()
{
    static const rtl::TFormatSettings settings = rtl::DefaultFormatSettings();
    return settings;
}

// The digits of the integer part of `a` (0 <= a < 10^15), none for a < 1.
int IntegerDigits(double a)
{
    int digits = 0;
    while (digits < 15 && a >= ExactPowersOfTen[static_cast<std::size_t>(digits)]) ++digits;
    return digits;
}

// Where the integer part has at most `precision` digits (also after
// rounding), the text is the value rounded half away from zero at the last
// decimal the precision leaves room for (`decimals` at most), computed
// exactly on the double's integer mantissa and binary exponent: a = m * 2^e,
// so a * 10^d = m * 10^d / 2^-e. The decimals beyond the precision are zeros,
// as FloatToStrF writes them ("1234.50" for 1234.46 at 5/2). Other values go
// through FloatToStrF.
void AppendFixed(std::string& out, double value, int precision, int decimals, const rtl::TFormatSettings& settings)
{
    using u128 = unsigned __int128;
    static constexpr std::array<std::uint64_t, 5> Scale = {1, 10, 100, 1000, 10000};
    const double a = std::fabs(value);
    const bool fast = decimals >= 0 && decimals <= 4 && precision >= decimals && precision <= 15 &&
                      std::isfinite(value) && a < ExactPowersOfTen[static_cast<std::size_t>(precision)];
    if (!fast) {
        out += rtl::FloatToStrF(value, rtl::ffFixed, precision, decimals, settings);
        return;
    }
    const int kept = std::min(decimals, precision - IntegerDigits(a));
    std::uint64_t n = 0;
    if (a != 0) {
        const auto bits = std::bit_cast<std::uint64_t>(a);
        const int biased = static_cast<int>(bits >> 52);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
        const int shift = 1075 - (biased == 0 ? 1 : biased);  // a = m / 2^shift; a < 2^50 so shift > 2
        if (shift < 120) {
            const u128 num = u128(m) * Scale[static_cast<std::size_t>(kept)];
            const u128 whole = num >> shift;
            const u128 rest = num - (whole << shift);
            n = static_cast<std::uint64_t>(whole) + (rest >= (u128(1) << (shift - 1)) ? 1 : 0);
        }
    }
    // Rounded up to one more integer digit than the precision allows: the
    // platform writes that in exponent form.
    if (static_cast<double>(n) >= ExactPowersOfTen[static_cast<std::size_t>(precision)]) {
        out += rtl::FloatToStrF(value, rtl::ffFixed, precision, decimals, settings);
        return;
    }
    const std::uint64_t rounded = n;
    char text[48];
    char* p = text + sizeof text;
    for (int zeros = kept; zeros < decimals; ++zeros) *--p = '0';
    if (kept == 0 && decimals > 0) *--p = settings.DecimalSeparator;
    int written = 0;
    do {
        if (written == kept && kept > 0) *--p = settings.DecimalSeparator;
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
        ++written;
    } while (n != 0 || written <= kept);
    // A value that rounds to zero loses its minus sign.
    if (value < 0 && rounded != 0) *--p = '-';
    out.append(p, static_cast<std::size_t>(text + sizeof text - p));
}

}  // namespace

void AppendFixedText(std::string& out, double value, int precision, int decimals)
{
    AppendFixed(out, value, precision, decimals, rtl::FormatSettings);
}

std::string CompleteText(const std::string& leftOut)
{
    return leftOut.empty() ? std::string("COMPLETE") : "COMPLETE - " + leftOut;
}

std::string FixedText(double value, int precision, int decimals)
{
    std::string text;
    AppendFixedText(text, value, precision, decimals);
    return text;
}

void AppendModelFixedText(std::string& out, double value, int precision, int decimals)
{
    AppendFixed(out, value, precision, decimals, ModelNumberSettings());
}

std::string ModelFixedText(double value, int precision, int decimals)
{
    std::string text;
    AppendModelFixedText(text, value, precision, decimals);
    return text;
}

void AppendModelNumberText(std::string& out, std::string_view text)
{
    const std::size_t start = out.size();
    out.append(text);
    const std::size_t comma = text.find(',');
    if (comma != std::string_view::npos && IsDecimalText(text)) out[start + comma] = '.';
}

std::string ModelNumberText(std::string_view text)
{
    std::string out;
    AppendModelNumberText(out, text);
    return out;
}

std::string QuotedPath(const std::string& fileName) { return "\"" + rtl::DisplayPath(fileName) + "\""; }

namespace {

// The byte-order marks of UTF-16 as the code page reads them: FF FE is "˙ţ",
// FE FF "ţ˙" (those of UTF-32 add NUL bytes).
constexpr std::string_view Utf16LittleEndianMark = "\xCB\x99\xC5\xA3";
constexpr std::string_view Utf16BigEndianMark = "\xC5\xA3\xCB\x99";

bool IsWideText(std::string_view firstLine)
{
    return firstLine.find('\0') != std::string_view::npos || firstLine.starts_with(Utf16LittleEndianMark) ||
           firstLine.starts_with(Utf16BigEndianMark);
}

}  // namespace

void CheckLineBreaks(std::string_view firstLine, const std::string& fileName)
{
    // UTF-16 and UTF-32 text hold NUL bytes beside every ASCII letter, their
    // CR LF included, so they would otherwise be taken for a file of CR-only
    // lines.
    if (IsWideText(firstLine))
        throw rtl::Exception(QuotedPath(fileName) + " is " + WideTextName(firstLine) +
                             " text, which the tables are not read as; save it as 8-bit text "
                             "(Windows-1250) with CR LF or LF line ends");
    if (firstLine.find('\r') == std::string_view::npos) return;
    throw rtl::Exception(QuotedPath(fileName) +
                         ": its lines end in a carriage return alone (CR), which is not read as a line break; "
                         "save it with CR LF or LF line ends");
}

std::string TTablePlace::Describe() const
{
    return "file " + (FileName ? QuotedPath(*FileName) : std::string("\"\"")) + ", line " + std::to_string(Line);
}

int ReadStrictInt(std::string_view text, const TTablePlace& place, int first, int last, const char* what)
{
    const std::string value(text);
    int number = 0;
    if (!rtl::TryStrToInt(value, number)) {
        throw rtl::EConvertError(QuotedValue(value) + " is not a valid integer value (" + what + ", " +
                                 place.Describe() + ")");
    }
    if (number < first || number > last) {
        throw rtl::EConvertError(std::string(what) + " " + ShownValue(value) + " is outside " + std::to_string(first) +
                                 " to " + std::to_string(last) + " (" + place.Describe() + ")");
    }
    return number;
}

TBatchTable::TBatchTable(std::string fileName)
    : FFileName(std::move(fileName)), FFile(std::make_unique<rtl::TTextFile>(FFileName)), FDecoder(FFileName)
{
}

TBatchTable::~TBatchTable() = default;

void TBatchTable::Open(TLastLineRule lastLine, int headerLines)
{
    FEnd = OpenInputText(*FFile, FFileName, lastLine, headerLines);
    FLine = 0;
    FDecoder = TTableTextDecoder(FFileName);
}

std::string TBatchTable::ReadHeader()
{
    // An input that reads as empty has not even its header: no tool takes
    // it as a table, or it would write a row of empty fields from it.
    if (FLine == 0 && AtEnd()) throw rtl::Exception(QuotedPath(FFileName) + " is empty: it has no header line");
    std::string header;
    ReadLine(header);
    return header;
}

std::string TBatchTable::ReadRequiredHeader()
{
    if (AtEnd()) throw rtl::Exception(QuotedPath(FFileName) + " is empty: it has no header line");
    return ReadHeader();
}

std::string TBatchTable::ReadHeaderOfRows(std::string_view nothingTo)
{
    std::string header = ReadRequiredHeader();
    if (HeaderOnly()) RefuseHeaderAlone(nothingTo);
    return header;
}

void TBatchTable::RefuseHeaderAlone(std::string_view nothingTo) const
{
    throw rtl::Exception("no input: " + QuotedPath(FFileName) + " holds its header alone, " + std::string(nothingTo) +
                         "; nothing was written");
}

bool TBatchTable::ReadLine(std::string& line)
{
    ++FLine;
    const bool read = FFile->ReadLn(line);
    if (FLine == 1) CheckLineBreaks(line, FFileName);
    FDecoder.Decode(line, FLine);
    return read;
}

// The first line goes the way of every line: its line breaks are judged.
// Another line of ASCII alone reads as it stands in either encoding.
bool TBatchTable::ReadLine(std::string_view& line)
{
    if (FLine > 0 && FFile->ReadAsciiLn(line)) {
        ++FLine;
        return true;
    }
    const bool read = ReadLine(FLineText);
    line = FLineText;
    return read;
}

bool TBatchTable::AtEnd() { return FFile->Eof(); }

void TBatchTable::ForEachDataLine(const std::function<void(const std::string& line, const TTablePlace& place)>& onLine)
{
    ForEachDataLineAs<std::string>(onLine);
}

void TBatchTable::NameShortRow(ERowFault& e, std::string_view line) const
{
    if (!e.HasPlace() && e.Row() == line) e.AddPlace(Place());
}

void TBatchTable::Close() { FFile->Close(); }

const std::string& TSequentialJoin::Seek(std::string_view key)
{
    while (true) {
        const bool atEnd = FTable.AtEnd();
        FTable.ReadLine(FRow);
        FFields.Split(FRow);
        if (FFields[1] == key) return FRow;
        if (atEnd) RunOut(std::string(key));
    }
}

const std::string& TSequentialJoin::SeekId(int id)
{
    while (true) {
        const bool atEnd = FTable.AtEnd();
        FTable.ReadLine(FRow);
        if (atEnd) RunOut(std::to_string(id));
        FFields.Split(FRow);
        const int rowId = ReadStrictInt(FFields[1], FTable.Place(), INT32_MIN, INT32_MAX, "id");
        if (rowId == id) return FRow;
    }
}

// The join needs every key of the driving table in the other one, in the same
// order; one that is missing would otherwise be looked for past the end of the
// other table for ever (or end in a conversion error of its empty line).
void TSequentialJoin::RunOut(const std::string& key) const
{
    throw rtl::Exception("id " + ShownValue(key) + " not found in " + QuotedPath(FTable.FileName()) +
                         " (read to its end, line " + std::to_string(FTable.Place().Line - 1) +
                         "); the tables must hold the same ids in the same order");
}

}  // namespace app
