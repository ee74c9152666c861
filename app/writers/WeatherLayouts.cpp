// The three daily weather layouts the weather tools exchange: the model weather day line, the CARPATCLIM table, the crop-model weather file.
#include "app/writers/WeatherLayouts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "app/shared/Unit2.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "app/shared/MessageQuoting.h"

namespace app {

namespace {

// A fixed-width column of the model weather day line, in bytes.
struct TColumn {
    std::size_t First;  // 0-based
    std::size_t Width;
};

// The nine columns sit side by side, each starting where the one before ends (6, 6, 8, 8, 8, 8, 9,
// 9, 8 bytes), with values right-aligned.
constexpr std::array<TColumn, 9> ModelWeatherColumns = {{
    {0, 6},
    {6, 6},
    {12, 8},
    {20, 8},
    {28, 8},
    {36, 8},
    {44, 9},
    {53, 9},
    {62, 8},
}};

// A text of blanks only gives an empty view.
std::string_view SkipLeadingBlanks(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

int ReadColumnInt(std::string_view line, int value, const TTablePlace& place, const char* what)
{
    return ReadStrictInt(ModelWeatherColumn(line, value), place, INT32_MIN, INT32_MAX, what);
}

// 62 + 8 gives a line width of 70 bytes.
constexpr std::size_t ModelWeatherLineWidth = ModelWeatherColumns.back().First + ModelWeatherColumns.back().Width;

// The day line of values that hold characters beyond ASCII.
void AppendPaddedDayLine(std::string& out, const TModelWeatherDay& day)
{
    // Each value is handled on its own. A non-ASCII value goes through PadLeft. An ASCII value
    // longer than its column keeps its first Width bytes. A shorter one gets leading blanks, so
    // "12.5" in an 8-wide column becomes four blanks and "12.5".
    for (std::size_t k = 0; k < ModelWeatherColumns.size(); ++k) {
        const std::string_view value = day.Values[k];
        const std::size_t width = ModelWeatherColumns[k].Width;
        bool ascii = true;
        for (char c : value) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!ascii) {
            out += PadLeft(value, static_cast<int>(width));
        } else if (value.size() >= width) {
            out.append(value.substr(0, width));
        } else {
            out.append(width - value.size(), ' ');
            out.append(value);
        }
    }
}

}  // namespace

// Numbers under four digits get leading zeros: 7 gives "0007", and 1104 is left as it is. Longer
// numbers are not cut.
std::string PaddedCellNumber(int cell)
{
    std::string number = std::to_string(cell);
    if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    return number;
}

std::string ModelWeatherDayLine(const TModelWeatherDay& day)
{
    std::string line;
    AppendModelWeatherDayLine(line, day);
    return line;
}

// Plain ASCII values are copied into a line of blanks, each ending where its
// column does; a value with other characters goes through PadLeft, which
// counts characters rather than bytes.
void AppendModelWeatherDayLine(std::string& out, const TModelWeatherDay& day)
{
    // The OR of all bytes reaches 0x80 only when some byte has its high bit set, so one pass
    // chooses the slower path for the whole line.
    unsigned char bytesOr = 0;
    for (std::string_view value : day.Values)
        for (char c : value) bytesOr |= static_cast<unsigned char>(c);
    if (bytesOr >= 0x80) return AppendPaddedDayLine(out, day);
    // The start is kept because out may already hold earlier lines. The pointer is taken after the
    // append, which may reallocate.
    const std::size_t start = out.size();
    out.append(ModelWeatherLineWidth, ' ');
    char* const line = out.data() + start;
    for (std::size_t k = 0; k < ModelWeatherColumns.size(); ++k) {
        const std::string_view value = day.Values[k];
        const TColumn column = ModelWeatherColumns[k];
        const std::size_t size = std::min(value.size(), column.Width);
        // Right-aligns within the column: "2018" in the 6-wide first column lands in bytes 2 to 5.
        std::memcpy(line + column.First + column.Width - size, value.data(), size);
    }
}

std::string_view ModelWeatherColumn(std::string_view line, int value)
{
    // `value` is the 1-based column number. A number outside 1 to 9, or a line that ends before
    // the column starts, gives an empty view. A line ending inside the column gives the part that
    // is there.
    if (value < 1 || value > 9) return {};
    const TColumn column = ModelWeatherColumns[static_cast<std::size_t>(value - 1)];
    if (column.First >= line.size()) return {};
    return SkipLeadingBlanks(line.substr(column.First, column.Width));
}

int YearDayOfFields(const TFieldViews& fields, int yearField, int dayField, const TTablePlace& place)
{
    const std::string_view year = fields[yearField];
    const std::string_view day = fields[dayField];
    if (HoldsNoValue(year)) RaiseNotANumberField(year, yearField, "year", *place.FileName, place.Line);
    if (HoldsNoValue(day)) RaiseNotANumberField(day, dayField, "day of year", *place.FileName, place.Line);
    // The day is padded to three digits after the year: year "2018" and day "5" give 2018005. Day
    // "0" gives a multiple of 1000 and is refused below.
    std::string text(year);
    if (day.size() < 3) text.append(3 - day.size(), '0');
    text.append(day);
    const int number = ReadStrictInt(text, place, 1000001, 9999366, "year and day of year");
    if (number % 1000 == 0)
        throw rtl::EConvertError("day of year " + std::string(day) + " is not a day (" + place.Describe() + ")");
    return number;
}

std::string YearEndText(int year) { return std::to_string(year) + "   365"; }

double ReadModelNumber(std::string_view text, const TTablePlace& place, const char* what)
{
    // The one number rule of the tables: a point or a comma as the decimal separator, and
    // neither an empty column nor digits grouped by a thousands separator read as a number.
    const std::string value(SkipLeadingBlanks(text));
    double number = 0;
    // A result that is not finite is refused as well as text that does not read as a number.
    if (!TryReadDecimal(value, number) || !std::isfinite(number)) {
        throw rtl::EConvertError(NotANumberWords(value) + " (" + what + ", " + place.Describe() + ")");
    }
    return number;
}

void ConvertModelWeatherDay(std::string_view line, char separator, const TTablePlace& place, TDailyTableRows& rows)
{
    const int year = ReadColumnInt(line, mwYear, place, "year");
    const int dayOfYear = ReadColumnInt(line, mwDayOfYear, place, "day of year");
    if (year < 1000 || year > 9999 || dayOfYear < 1 || dayOfYear > 366) {
        throw rtl::EConvertError("day " + std::to_string(dayOfYear) + " of year " + std::to_string(year) +
                                 " is not a date (" + place.Describe() + ")");
    }
    const double dayLength = ReadModelNumber(ModelWeatherColumn(line, mwDayLength), place, "day length");
    const double tmax = ReadModelNumber(ModelWeatherColumn(line, mwTmax), place, "Tmax");
    const double tmin = ReadModelNumber(ModelWeatherColumn(line, mwTmin), place, "Tmin");
    const double precipitation = ReadModelNumber(ModelWeatherColumn(line, mwPrecipitation), place, "precipitation");
    const double radiation = ReadModelNumber(ModelWeatherColumn(line, mwRadiation), place, "radiation");

    std::string values;
    values += separator;
    // Radiation is multiplied by day length and divided by 1000000 (300 and 43200 give 12.96), and
    // precipitation is multiplied by 10. Each value is preceded by the separator, so it follows
    // the date directly.
    AppendModelFixedText(values, radiation * dayLength / 1000000, 4, 2);
    values += separator;
    AppendModelFixedText(values, tmax, 4, 2);
    values += separator;
    AppendModelFixedText(values, tmin, 4, 2);
    values += separator;
    AppendModelFixedText(values, precipitation * 10, 4, 2);

    // For example, year 2020 and day 60 are passed as 2020060.
    const std::string date = YearDoyToDate(year * 1000 + dayOfYear);
    // Count is reset on each call, so a second row left from an earlier day is not counted.
    rows.Rows[0] = date + values;
    rows.Count = 1;
    rows.LastDate = date;
    // Day 365 of a leap year is 30 December: the table repeats it for 31 December.
    if (dayOfYear == 365 && date.size() == 10 && date.compare(5, 5, "12.30") == 0) {
        // For "2020.12.30", the first nine characters plus "1" give "2020.12.31".
        rows.LastDate = date.substr(0, 9) + "1";
        rows.Rows[1] = rows.LastDate + values;
        rows.Count = 2;
    }
}

}  // namespace app
