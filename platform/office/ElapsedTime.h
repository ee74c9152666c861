// Elapsed-time number formats ("[h]:mm:ss", "[mm]:ss", "[s]"): a span of days shown as its whole hours, minutes or seconds, and such texts read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace office {

// A number format whose bracketed unit shows the whole span: "[h]" all its hours (36 for a
// day and a half, not 12), "[m]" all its minutes, "[s]" all its seconds; the units after it
// ("mm", "ss", ".00") show what is left of the hour and the minute and the second's
// fraction. As spreadsheets show it, the span is first rounded to the smallest unit shown
// (the second, or the fraction digits after "ss"), then each unit is cut to its whole
// number. A negative span takes the format's negative section when it has one, else the
// first section after a minus sign.
class TElapsedFormat {
public:
    // The format of a code whose first section shows a bracketed unit and no day, month or
    // year; null for any other code.
    static std::shared_ptr<const TElapsedFormat> Of(const std::string& code);

    // The span as the format shows it; the time separator and the decimal separator are the
    // program's (rtl::FormatSettings), so that the text reads back as the span.
    std::string Text(double days) const;

    // The code that shows a span in hours, minutes and seconds to the smallest unit this
    // format shows: "[hh]:mm" when it shows no seconds, else "[hh]:mm:ss" and the fraction digits.
    std::string SpanCode() const;

    // What a section of the format shows, in order.
    struct TToken {
        char Unit = 0;        // 'h', 'm' or 's'; ':' the time separator; 'f' the second's fraction; 0 a literal
        bool Total = false;   // a bracketed unit: the whole span in it
        int Digits = 1;       // the least number of digits (a fraction: exactly so many)
        std::string Literal;  // the text of a literal
    };
    using TSection = std::vector<TToken>;

private:
    TSection FPositive;
    TSection FNegative;
    bool FHasNegative = false;
    int FPositiveFraction = 0;
    int FNegativeFraction = 0;
    std::string FSpanCode;
};

// A text of an elapsed time in the program's separators: an optional minus, hours (any
// number of them), minutes and optionally seconds with a fraction of up to three digits
// ("36:00", "36:00:00", "-1:30:00", "12:00:00.25"). Sets the span in days, whether seconds
// are given and how many fraction digits. False for any other text.
bool ParseElapsedText(const std::string& text, double& days, bool& seconds, int& fractionDigits);

}  // namespace office
