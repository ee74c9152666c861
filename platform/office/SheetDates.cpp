// Dates in workbooks: cell texts in the program's date and time formats as date serials with a number format, and back.
#include "platform/office/SheetDates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <memory>
#include <regex>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

namespace office {

namespace {

// The 1900 date system counts 29 February 1900, which never was: serials from 61 on equal
// the program's day numbers, earlier ones are one less.
double SerialOf(double value) { return value >= 61 || value < 1 ? value : value - 1; }
double ValueOf(double serial) { return serial >= 61 || serial < 1 ? serial : serial + 1; }

// The 1904 date system counts from 1 January 1904, the program's day 1462.
constexpr double Day1904 = 1462;

// The first of the program's day numbers a date serial of each system holds.
double FirstDayOf(bool date1904) { return date1904 ? Day1904 : 2; }

// The built-in elapsed-time format, which workbooks name by its number alone.
constexpr int BuiltInElapsedFormat = 46;
const char* const BuiltInElapsedCode = "[h]:mm:ss";

// The format codes of the elapsed kinds, in the order of TSheetDateKind from sdkElapsedMinutes.
const char* const ElapsedCodes[] = {"[h]:mm", "[h]:mm:ss", "[h]:mm:ss.0", "[h]:mm:ss.00", "[h]:mm:ss.000"};

TSheetDateKind ElapsedKind(bool seconds, int fractionDigits)
{
    if (!seconds) return sdkElapsedMinutes;
    return static_cast<TSheetDateKind>(sdkElapsedSeconds + fractionDigits);
}

// An elapsed span: a time text past a day, negative or with a second's fraction.
bool ParseElapsedSpan(const std::string& text, double& serial, TSheetDateKind& kind)
{
    double days = 0;
    bool seconds = false;
    int fractionDigits = 0;
    if (!ParseElapsedText(text, days, seconds, fractionDigits)) return false;
    if (days >= 0 && days < 1 && fractionDigits == 0 && text[0] != '-') return false;
    serial = days;
    kind = ElapsedKind(seconds, fractionDigits);
    return true;
}

std::string Trimmed(const std::string& text)
{
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == ' ') ++a;
    while (b > a && text[b - 1] == ' ') --b;
    return text.substr(a, b - a);
}

// The date and time letters of the first section of a format code, lower-cased, outside
// quoted text, escaped characters and brackets other than elapsed-time ones ([h], [mm], [ss]).
std::string DateLetters(const std::string& code)
{
    std::string letters;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';') break;
        if (c == '"') {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string::npos) break;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string::npos) break;
            const std::string inside = code.substr(i + 1, close - i - 1);
            if (!inside.empty() && std::string("hHmMsS").find(inside[0]) != std::string::npos)
                letters += static_cast<char>(std::tolower(static_cast<unsigned char>(inside[0])));
            i = close;
        } else {
            const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 's') letters += l;
        }
    }
    return letters;
}

// A pattern of the program's date formatting as a workbook format code: minutes are "m"
// there, and the separators are written as the program writes them.
std::string ToFormatCode(const std::string& pattern)
{
    const rtl::TFormatSettings& fs = rtl::FormatSettings;
    std::string code;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (l == 'n') code += 'm';
        else if (c == '/') code += fs.DateSeparator == '/' ? std::string("/") : std::string("\\") + fs.DateSeparator;
        else if (c == ':') code += fs.TimeSeparator;
        else if (c == '"' || c == '\'') {
            const std::size_t close = pattern.find(c, i + 1);
            const std::string literal =
                pattern.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            code += "\"" + literal + "\"";
            if (close == std::string::npos) break;
            i = close;
        } else if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 's' || l == ' ' || l == '.' || l == '-' ||
                   l == ',') {
            code += l;
        } else {
            code += std::string("\\") + c;
        }
    }
    return code;
}

// Reads `count` digits at `pos` into `value`.
bool Digits(const std::string& text, std::size_t& pos, int count, int& value)
{
    if (pos + static_cast<std::size_t>(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i, ++pos) {
        if (!std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
        value = value * 10 + (text[pos] - '0');
    }
    return true;
}

bool At(const std::string& text, std::size_t pos, char c) { return pos < text.size() && text[pos] == c; }

// "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff…" from `pos`, then a zone ("Z", "+hh:mm", "-hhmm") or the end.
bool IsoTime(const std::string& text, std::size_t pos, rtl::TDateTime& value)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!Digits(text, pos, 2, hour) || !At(text, pos++, ':') || !Digits(text, pos, 2, minute)) return false;
    if (At(text, pos, ':')) {
        ++pos;
        if (!Digits(text, pos, 2, second)) return false;
        if (At(text, pos, '.') || At(text, pos, ',')) {
            ++pos;
            int scale = 100, digits = 0;
            for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos, ++digits) {
                msec += (text[pos] - '0') * scale;
                scale /= 10;
            }
            if (digits == 0) return false;
        }
    }
    if (At(text, pos, 'Z')) {
        ++pos;
    } else if (At(text, pos, '+') || At(text, pos, '-')) {
        int zoneHour = 0, zoneMinute = 0;
        ++pos;
        if (!Digits(text, pos, 2, zoneHour)) return false;
        if (At(text, pos, ':')) ++pos;
        if (pos < text.size() && !Digits(text, pos, 2, zoneMinute)) return false;
    }
    return pos == text.size() && rtl::TryEncodeTime(hour, minute, second, msec, value);
}

}  // namespace

bool IsoSheetDateText(const std::string& iso, std::string& text)
{
    rtl::TDateTime date = 0, time = 0;
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0;
    if (iso.size() > 2 && iso[2] == ':') {
        if (!IsoTime(iso, 0, time)) return false;
        text = rtl::TimeToStr(time);
        return true;
    }
    if (!Digits(iso, pos, 4, year) || !At(iso, pos++, '-') || !Digits(iso, pos, 2, month) || !At(iso, pos++, '-') ||
        !Digits(iso, pos, 2, day) || !rtl::TryEncodeDate(year, month, day, date))
        return false;
    if (pos < iso.size() && (iso[pos] == 'T' || iso[pos] == ' ') && !IsoTime(iso, pos + 1, time)) return false;
    if (pos < iso.size() && iso[pos] != 'T' && iso[pos] != ' ') return false;
    text = rtl::DateTimeToStr(date + time);
    return true;
}

TSheetDateKind ParseSheetDate(const std::string& text, double& serial, bool date1904)
{
    const rtl::TFormatSettings& fs = rtl::FormatSettings;
    const std::string t = Trimmed(text);
    if (t.empty() || t.size() > 40) return sdkNone;
    TSheetDateKind kind = sdkNone;
    if (ParseElapsedSpan(t, serial, kind)) return kind;
    if (!std::isdigit(static_cast<unsigned char>(t[0]))) return sdkNone;
    const std::size_t firstSep = t.find(fs.DateSeparator, 1);
    const bool dateLike = firstSep != std::string::npos && t.find(fs.DateSeparator, firstSep + 1) != std::string::npos;
    rtl::TDateTime value = 0;
    if (dateLike) {
        if (!rtl::TryStrToDateTime(t, value) || value < FirstDayOf(date1904)) return sdkNone;
        serial = date1904 ? value - Day1904 : SerialOf(value);
        return value == std::floor(value) ? sdkDate : sdkDateTime;
    }
    if (t.find(fs.TimeSeparator) == std::string::npos || t.find(fs.DateSeparator) != std::string::npos) return sdkNone;
    if (!rtl::TryStrToTime(t, value) || value < 0 || value >= 1) return sdkNone;
    serial = value;
    return sdkTime;
}

bool IsPlainNumber(const std::string& text)
{
    static const std::regex number("-?(0|[1-9][0-9]{0,14})(\\.[0-9]{1,15})?");
    return text.size() <= 32 && std::regex_match(text, number);
}

namespace {

// The codes of a span in hours, minutes and seconds, each finer than the one before: to the
// whole minute, to the whole second, and to tenths, hundredths and thousandths of a second.
const char* const SpanCodes[] = {"[hh]:mm", "[hh]:mm:ss", "[hh]:mm:ss.0", "[hh]:mm:ss.00", "[hh]:mm:ss.000"};

// Whether two spans in days are the same to well within a millisecond.
bool SameSpan(double a, double b) { return std::fabs(a - b) * 86400 < 1e-6; }

// The span as the first of SpanCodes from `from` on whose text reads back as the span (the
// finest when none does, to the millisecond), so that it saves as the number it was.
std::string ExactSpanText(double serial, std::size_t from, bool date1904)
{
    static const std::vector<std::shared_ptr<const TElapsedFormat>> formats = [] {
        std::vector<std::shared_ptr<const TElapsedFormat>> all;
        for (const char* code : SpanCodes) all.push_back(TElapsedFormat::Of(code));
        return all;
    }();
    std::string text;
    for (std::size_t i = std::min(from, formats.size() - 1); i < formats.size(); ++i) {
        text = formats[i]->Text(serial);
        double back = 0;
        if (ParseSheetDate(text, back, date1904) != sdkNone && SameSpan(back, serial)) break;
    }
    return text;
}

}  // namespace

std::string SheetSerialText(double serial, const TElapsedFormat* Elapsed, bool timeOnly, bool date1904)
{
    if (Elapsed == nullptr) {
        // A negative number in a time format is no time of day (it used to show, and save, as
        // the time of the day after): it shows as the span it is.
        if (timeOnly && serial < 0) return ExactSpanText(serial, 1, date1904);
        return SheetDateText(serial, timeOnly && serial < 1, date1904);
    }
    // The text the format shows when it reads back as the number; else the span to the unit
    // the format shows, or finer where that unit hides part of it (the seconds of "[h]:mm").
    const std::string shown = Elapsed->Text(serial);
    double shownSerial = 0;
    if (ParseSheetDate(shown, shownSerial, date1904) != sdkNone && SameSpan(shownSerial, serial)) return shown;
    const std::string span = Elapsed->SpanCode();
    const std::size_t from =
        static_cast<std::size_t>(std::find(std::begin(SpanCodes), std::end(SpanCodes), span) - std::begin(SpanCodes));
    return ExactSpanText(serial, from, date1904);
}

bool IsDate1904Flag(const std::string& flag) { return flag == "1" || flag == "true"; }

std::string SheetDateText(double serial, bool timeOnly, bool date1904)
{
    const double value = date1904 ? serial + Day1904 : ValueOf(serial);
    if (timeOnly) return rtl::TimeToStr(value - std::floor(value));
    return rtl::DateTimeToStr(value);
}

bool IsDateNumberFormat(int numFmtId, const std::string& code)
{
    if ((numFmtId >= 14 && numFmtId <= 22) || (numFmtId >= 45 && numFmtId <= 47)) return true;
    if (numFmtId < 164 && code.empty()) return false;
    return !DateLetters(code).empty();
}

bool IsTimeOnlyNumberFormat(int numFmtId, const std::string& code)
{
    if ((numFmtId >= 18 && numFmtId <= 21) || (numFmtId >= 45 && numFmtId <= 47)) return true;
    if (numFmtId >= 14 && numFmtId <= 22) return false;
    const std::string letters = DateLetters(code);
    return !letters.empty() && letters.find_first_of("dy") == std::string::npos &&
           letters.find_first_of("hs") != std::string::npos;
}

TDateLook DateLookOf(int numFmtId, const std::string& code)
{
    const bool builtInElapsed = numFmtId == BuiltInElapsedFormat && code.empty();
    return {IsDateNumberFormat(numFmtId, code), IsTimeOnlyNumberFormat(numFmtId, code),
            TElapsedFormat::Of(builtInElapsed ? BuiltInElapsedCode : code)};
}

std::string SheetDateFormatCode(TSheetDateKind kind)
{
    const rtl::TFormatSettings& fs = rtl::FormatSettings;
    switch (kind) {
    case sdkDate: return ToFormatCode(fs.ShortDateFormat);
    case sdkDateTime: return ToFormatCode(fs.ShortDateFormat) + " " + ToFormatCode(fs.LongTimeFormat);
    case sdkTime: return ToFormatCode(fs.LongTimeFormat);
    case sdkNone: return "General";
    default: return ElapsedCodes[kind - sdkElapsedMinutes];
    }
}

}  // namespace office
