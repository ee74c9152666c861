// Dates in workbooks: cell texts in the program's date and time formats as date serials with a number format, and back.
#pragma once

#include <memory>
#include <string>

#include "platform/office/ElapsedTime.h"

namespace office {

// The elapsed kinds are spans of time in hours, minutes and seconds, to the whole minute, to
// the whole second or to tenths, hundredths or thousandths of a second.
enum TSheetDateKind {
    sdkNone,
    sdkDate,
    sdkDateTime,
    sdkTime,
    sdkElapsedMinutes,
    sdkElapsedSeconds,
    sdkElapsedTenths,
    sdkElapsedHundredths,
    sdkElapsedThousandths,
};
constexpr int SheetDateKindCount = sdkElapsedThousandths + 1;

// What a cell text is in the program's date and time formats (rtl::FormatSettings): a date
// (two date separators), a date with a time, or a time alone (time separators, no date
// separator); with its serial in the 1900 date system, or with Date1904 in the 1904 one
// (days from 1 January 1904), which holds no earlier date: a date before it is sdkNone. A
// time of 24 hours or more, a negative one or one with a second's fraction ("36:00:00",
// "-1:30", "12:00:00.25") is an elapsed span (ParseElapsedText), its serial the span in days
// in either system. Anything else is sdkNone.
TSheetDateKind ParseSheetDate(const std::string& text, double& serial, bool date1904 = false);

// Whether a workbook's date1904 flag (an XML boolean: "1" or "true") names the 1904 system.
bool IsDate1904Flag(const std::string& flag);

// A serial of the 1900 date system (of the 1904 one with Date1904) as the program writes
// dates: the short date, followed by the long time unless it is midnight; a time alone as
// the long time.
std::string SheetDateText(double serial, bool timeOnly, bool date1904 = false);

// The text of a date cell that holds its date in ISO 8601 ("2024-02-29", "2024-02-29T10:30:00",
// "10:30:00", with seconds' fractions and a zone allowed and the zone left aside), as
// SheetDateText writes a date serial: the date, with the time unless it is midnight, or the
// time alone. False, with `text` untouched, for anything else.
bool IsoSheetDateText(const std::string& iso, std::string& text);

// Whether the workbook writer stores a text as a plain decimal number.
bool IsPlainNumber(const std::string& text);

// The text of a number in a date, time or elapsed-time style (Elapsed: that of the style, if
// any), as the workbook shows it wherever that text is saved back as the same number, so that
// a workbook loaded and saved again keeps its values: a time-only style over a date-time
// shows the date as well (the time alone would save as a time of day), a negative number in
// a time-only style shows as a negative span, and an elapsed style whose text would save as
// another number ("72:00" of "[mm]:ss" reads as 72 hours, "129600" of "[s]" as a plain
// number, "36 h" as a text) or hides part of it (the seconds of "[h]:mm") shows the span in
// hours, minutes and seconds, to the unit and fraction the style shows or finer where that
// is needed to keep the number, to the millisecond ("1:12:00", "1:29:51").
std::string SheetSerialText(double serial, const TElapsedFormat* Elapsed, bool timeOnly, bool date1904);

// Whether a number format shows a date or time: the built-in formats 14 to 22 and 45 to 47,
// or a format code with day, month, year, hour or second letters outside quotes, escapes and
// brackets. TimeOnly: such a code without day, month or year.
bool IsDateNumberFormat(int numFmtId, const std::string& code);
bool IsTimeOnlyNumberFormat(int numFmtId, const std::string& code);

// The answers for one number format. The readers decide them once per format, however many
// cell formats name it: a format code may be long and named by thousands of them. Elapsed:
// the format of an elapsed-time code (built-in format 46 is "[h]:mm:ss"), whose numbers read
// as the span it shows; null for any other.
struct TDateLook {
    bool Date = false;
    bool TimeOnly = false;
    std::shared_ptr<const TElapsedFormat> Elapsed;
};
TDateLook DateLookOf(int numFmtId, const std::string& code);

// The number format code the workbook writer gives each kind, from the program's formats.
std::string SheetDateFormatCode(TSheetDateKind kind);

}  // namespace office
