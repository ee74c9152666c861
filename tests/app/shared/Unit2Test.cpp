// Tests of the shared routines: field splitter, number parsers, alignment, dates, statistics, texture, nutrients.
#include "app/shared/Unit2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Utf8.h"

namespace {

using app::SharedFields;
using app::SharedValues;

// SharedFields is read from index 1 to Count, so entries past Count from an earlier, longer line
// never show up here; the test for stale fields reads them by index on purpose.
std::vector<std::string> CurrentFields()
{
    std::vector<std::string> fields;
    for (int i = 1; i <= SharedFields.Count; ++i) fields.push_back(SharedFields[i]);
    return fields;
}

// Sets the recorded and the platform's decimal separator for one test, as
// the start of the program does from the locale.
class DecimalSeparatorScope {
public:
    // Both the whole platform settings and the recorded separator are saved before anything
    // changes, so the destructor can put every field back, including any the constructor does not
    // touch.
    explicit DecimalSeparatorScope(char separator)
        : FSavedSettings(rtl::FormatSettings), FSavedAtStart(app::DecimalSeparatorAtStart)
    {
        rtl::FormatSettings.DecimalSeparator = separator;
        // The thousand separator is set to the other mark, so the two never coincide: a point as
        // decimal gives a comma for thousands, and a comma gives a point.
        rtl::FormatSettings.ThousandSeparator = separator == ',' ? '.' : ',';
        app::DecimalSeparatorAtStart = separator;
    }
    // Restores on scope exit, including when an ASSERT returns early, so the next test or
    // parameter starts from the separators the run began with.
    ~DecimalSeparatorScope()
    {
        rtl::FormatSettings = FSavedSettings;
        app::DecimalSeparatorAtStart = FSavedAtStart;
    }

private:
    // A full copy of the platform settings taken at construction.
    rtl::TFormatSettings FSavedSettings;
    // The recorded start-up separator, kept apart because the platform settings do not hold it.
    char FSavedAtStart;
};

// ---------------------------------------------------------------------------
// SplitFields

struct SplitCase {
    // The line as handed to SplitFields.
    std::string Line;
    // The separator passed with it; a blank separator makes a run of blanks count as one.
    char Separator;
    // Expected fields in order: element 0 is SharedFields[1].
    std::vector<std::string> Fields;
};

TEST(SplitFields, SplitsLinesAtTheSeparatorSkippingLeadingBlanksOfEachField)
{
    const std::vector<SplitCase> cases = {
        {"a;;b ", ';', {"a", "", "b "}},               // empty field, trailing blank kept
        {"  x", ';', {"x"}},                           // leading blanks of the line
        {"", ';', {""}},                               // empty line: one empty field
        {"a;b;", ';', {"a", "b", ""}},                 // ending separator: empty last field
        {"  a ;   b", ';', {"a ", "b"}},                // leading blanks of every field
        {"a   b  c", ' ', {"a", "b", "c"}},            // a run of blanks is one separator
        {"a b ", ' ', {"a", "b", ""}},                 // trailing blank: empty last field
        {"   a b", ' ', {"a", "b"}},
        {"a\t\tb", '\t', {"a", "", "b"}},              // tabs are not blanks
        {"\ta", '\t', {"", "a"}},
        {"őszi búza;5,5;Ő", ';', {"őszi búza", "5,5", "Ő"}},
    };
    // Every case writes into the same SharedFields, so each one checks both the field texts and
    // Count.
    for (const SplitCase& c : cases) {
        // The result is seen only through SharedFields and its Count.
        app::SplitFields(c.Line, c.Separator);
        EXPECT_EQ(CurrentFields(), c.Fields) << "line \"" << c.Line << "\"";
        // Count is checked on its own because CurrentFields is sized by Count and cannot show a
        // wrong count by itself.
        EXPECT_EQ(SharedFields.Count, static_cast<int>(c.Fields.size()));
    }
}

TEST(SplitFields, EmptiesFieldsUpTo100AndKeepsStaleFieldsFrom101)
{
    std::string longLine;
    // Builds "f1;f2;…;f150", so each field names its own index.
    for (int i = 1; i <= 150; ++i) longLine += (i > 1 ? ";" : "") + ("f" + std::to_string(i));
    app::SplitFields(longLine, ';');
    ASSERT_EQ(SharedFields.Count, 150);

    // The second, shorter line shows what splitting clears and what it leaves from the previous
    // call.
    app::SplitFields("x;y", ';');
    EXPECT_EQ(SharedFields.Count, 2);
    EXPECT_EQ(SharedFields[1], "x");
    EXPECT_EQ(SharedFields[2], "y");
    // Fields 3 to 100 are emptied even though the line has only two.
    for (int i = 3; i <= 100; ++i) EXPECT_EQ(SharedFields[i], "") << "field " << i;
    // Fields 101 to 150 still hold f101…f150 from the first line, so a caller must read no field
    // past Count.
    for (int i = 101; i <= 150; ++i) EXPECT_EQ(SharedFields[i], "f" + std::to_string(i)) << "field " << i;
}

TEST(SplitFields, TakesAThousandFieldsAndRefusesMoreInsteadOfOverrunningTheBuffer)
{
    // 999 separators make 1000 empty fields, the most that is accepted.
    std::string line(999, ';');
    app::SplitFields(line, ';');
    EXPECT_EQ(SharedFields.Count, 1000);

    // One more separator makes 1001 fields, which raises EListError instead of writing past the
    // buffer.
    line += ';';
    EXPECT_THROW(app::SplitFields(line, ';'), rtl::EListError);
}

// ---------------------------------------------------------------------------
// ParseDecimal and ParseNumberFiltered, under both decimal separators

class NumberParsers : public ::testing::TestWithParam<char> {};

TEST_P(NumberParsers, ParseDecimalAcceptsPointAndCommaAndGivesZeroForNonNumbers)
{
    // Runs under both decimal separators: the parameter is '.' or ','.
    DecimalSeparatorScope scope(GetParam());
    struct Case { std::string Text; double Value; };
    // Point and comma are both read as the decimal mark under either setting. Surrounding blanks
    // and exponents are fine. Grouped thousands ("1,234.5") and trailing units ("12 kg") give 0
    // rather than an error.
    const std::vector<Case> cases = {
        {"3,5", 3.5}, {"3.5", 3.5}, {"-2.25", -2.25}, {" 7 ", 7}, {"1e3", 1000}, {"1,5E-2", 0.015},
        {"abc", 0}, {"", 0}, {"1,234.5", 0}, {"12 kg", 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so 1,5E-2 may come out as 0.015 with
    // rounding.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(app::ParseDecimal(c.Text), c.Value) << c.Text;
}

TEST_P(NumberParsers, ParseNumberFilteredKeepsOnlyTheCharactersOfANumber)
{
    DecimalSeparatorScope scope(GetParam());
    struct Case { std::string Text; double Value; };
    // Characters that cannot be part of a number are dropped, and the rest is converted. A minus
    // is kept only as the very first character: "-3" gives -3, "5-3" gives 53 and " -3" gives 3.
    // When no digit is left ("kg", "+", "e", ","), the result is -999 instead of an error.
    const std::vector<Case> cases = {
        {"12,5 kg/ha", 12.5}, {"12.5 kg/ha", 12.5}, {"-3", -3}, {"5-3", 53}, {" -3", 3},
        {"1.5E+2 mm", 150}, {"ő7ű", 7}, {"kg", -999}, {"-", -999}, {"", -999}, {"e", -999},
        {"E", -999}, {"+", -999}, {".", -999}, {",", -999}, {"kg -", -999},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(app::ParseNumberFiltered(c.Text), c.Value) << c.Text;
}

TEST_P(NumberParsers, ParseNumberFilteredRaisesAConversionErrorWhenTheKeptCharactersAreNoNumber)
{
    const char separator = GetParam();
    // Saved in a local so the expected kept text can be built with the current decimal mark.
    DecimalSeparatorScope scope(separator);
    struct Case { std::string Text; std::string Kept; };
    // When the kept characters do contain a digit but still do not form a number, a conversion
    // error is raised instead of -999.
    const std::vector<Case> cases = {
        {"1e", "1e"},
        {"1.2.3", std::string("1") + separator + "2" + separator + "3"},
        {"5 e+", "5e+"},
    };
    for (const Case& c : cases) {
        try {
            app::ParseNumberFiltered(c.Text);
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const rtl::EConvertError& e) {
            // The message quotes the text after filtering, not the original input.
            EXPECT_EQ(e.Message(), "'" + c.Kept + "' is not a valid floating point value");
        }
    }
}

// The name generator turns the two separators into readable test names, "Point" and "Comma".
INSTANTIATE_TEST_SUITE_P(BothSeparators, NumberParsers, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// ---------------------------------------------------------------------------
// PadRight and PadLeft

TEST(Padding, FillsOrCutsToTheWidthCountingCharactersNotBytes)
{
    // Right is the expected PadRight result and Left the expected PadLeft result.
    struct Case { std::string Text; int Width; std::string Right; std::string Left; };
    // When cutting, PadLeft also keeps the beginning ("abcdef" to 4 gives "abcd"). Widths are
    // counted in characters: "őszi" is 4 characters and 6 bytes, so width 6 adds two blanks and
    // the result is 8 bytes.
    const std::vector<Case> cases = {
        {"abc", 5, "abc  ", "  abc"},
        {"abcdef", 4, "abcd", "abcd"},       // both keep the beginning
        {"abcd", 4, "abcd", "abcd"},
        {"", 3, "   ", "   "},
        {"7", 3, "7  ", "  7"},
        {"őszi", 6, "őszi  ", "  őszi"},     // 4 characters, 6 bytes
        {"árvíztűrő", 5, "árvíz", "árvíz"},
        {"°C", 2, "°C", "°C"},
        {"abc", 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::PadRight(c.Text, c.Width), c.Right) << c.Text << " " << c.Width;
        EXPECT_EQ(app::PadLeft(c.Text, c.Width), c.Left) << c.Text << " " << c.Width;
        // PadRight's result is always exactly Width characters long, whether it filled or cut;
        // Utf8Length counts characters, not bytes.
        EXPECT_EQ(rtl::Utf8Length(app::PadRight(c.Text, c.Width)), static_cast<std::size_t>(c.Width));
    }
}

// ---------------------------------------------------------------------------
// Dates

TEST(Dates, DateToYearDoyCountsDaysOfYearWithGregorianLeapYears)
{
    // The result is year × 1000 + day of the year: 2019-03-01 gives 31 + 28 + 1 = 60, so 2019060.
    // In 2020, February has 29 days, giving 2020061.
    struct Case { std::string Date; int YearDoy; };
    // Either '-' or '.' separates the parts. Texts of 0, 8 or 12 characters give 9999999; a text
    // of 11 characters is read from its first 10. A month outside 1 to 12 gives day of the year 0.
    const std::vector<Case> cases = {
        {"2019-03-01", 2019060}, {"2020-03-01", 2020061}, {"2019.12.31", 2019365},
        {"2020-12-31", 2020366}, {"2019-01-01", 2019001}, {"2019-02-28", 2019059},
        {"2019-3-1", 9999999},   {"", 9999999},           {"2019-03-011x", 9999999},
        {"2020-03-01Z", 2020061},                          // 11 characters: the last is not examined
        {"2019-13-01", 2019000}, {"2019-00-05", 2019000},  // no such month: day of year 0
    };
    for (const Case& c : cases) EXPECT_EQ(app::DateToYearDoy(c.Date), c.YearDoy) << c.Date;
}

TEST(Dates, LeapYearsFollowTheGregorianRule)
{
    // 2000 is a leap year; 1900 and 2100 are not (the old rule had them the
    // other way round and shifted every 2000 date after February by a day).
    EXPECT_EQ(app::DateToYearDoy("2000-02-29"), 2000060);
    // 2000 is divisible by 400, so February has 29 days: 31 + 29 + 1 = 61.
    EXPECT_EQ(app::DateToYearDoy("2000-03-01"), 2000061);
    EXPECT_EQ(app::DateToYearDoy("2000.12.31"), 2000366);
    // 1900 is divisible by 100 but not by 400, so there is no 29 February: 31 + 28 + 1 = 60.
    EXPECT_EQ(app::DateToYearDoy("1900-03-01"), 1900060);
    EXPECT_EQ(app::DateToYearDoy("2100-03-01"), 2100060);
    // The reverse conversion follows the same rule: day 60 of 2000 is 29 February, but day 60 of
    // 1900 and 2100 is 1 March.
    EXPECT_EQ(app::YearDoyToDate(2000060), "2000.02.29");
    EXPECT_EQ(app::YearDoyToDate(2000366), "2000.12.31");
    EXPECT_EQ(app::YearDoyToDate(1900060), "1900.03.01");
    EXPECT_EQ(app::YearDoyToDate(2100060), "2100.03.01");
}

TEST(Dates, YearDoyToDateWritesDottedDates)
{
    struct Case { int YearDoy; std::string Date; };
    // Output is "yyyy.mm.dd" with two-digit month and day. Day 0 yields "01.00", and a day past
    // the year's length yields "00.00".
    const std::vector<Case> cases = {
        {2019060, "2019.03.01"}, {2020060, "2020.02.29"}, {2019032, "2019.02.01"},
        {2019001, "2019.01.01"}, {2019365, "2019.12.31"}, {2019000, "2019.01.00"},
        {2019366, "2019.00.00"},  // beyond the year's end: no month, no day
    };
    for (const Case& c : cases) EXPECT_EQ(app::YearDoyToDate(c.YearDoy), c.Date) << c.YearDoy;
}

TEST(Dates, EveryDayOfTheYearConvertsBothWays)
{
    // Covers leap and common years and both century cases.
    for (int year : {1900, 1999, 2000, 2019, 2020, 2100}) {
        // The Gregorian rule, written out independently of the code under test.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        for (int day = 1; day <= (leap ? 366 : 365); ++day) {
            const int yearDoy = year * 1000 + day;
            // Every day must survive a round trip, first in the dotted form YearDoyToDate writes.
            std::string date = app::YearDoyToDate(yearDoy);
            EXPECT_EQ(app::DateToYearDoy(date), yearDoy) << date;
            // Then the same text with '-' separators, the other form DateToYearDoy accepts.
            std::replace(date.begin(), date.end(), '.', '-');
            EXPECT_EQ(app::DateToYearDoy(date), yearDoy) << date;
        }
    }
}

TEST(Dates, DateMonthReadsCharactersSixAndSeven)
{
    // The month is read from characters 6 and 7. The length check is the same as in DateToYearDoy:
    // 11 characters pass, while 8 or 12 give 0.
    EXPECT_EQ(app::DateMonth("2019-03-01"), 3);
    EXPECT_EQ(app::DateMonth("2019.12.31"), 12);
    EXPECT_EQ(app::DateMonth("2019.12.31x"), 12);
    EXPECT_EQ(app::DateMonth("2019-3-1"), 0);
    EXPECT_EQ(app::DateMonth("2019-03-011x"), 0);
}

TEST(Dates, NonDigitsRaiseTheIntegerConversionError)
{
    struct Case { std::string Date; std::string Message; };
    // Letters in the year or day part raise the platform's integer conversion error, quoting the
    // part as read. A two-byte letter in the day is quoted whole ("0ő").
    const std::vector<Case> cases = {
        {"20x9-03-01", "'20x9' is not a valid integer value"},
        {"2019-03-xy", "'xy' is not a valid integer value"},
        {"2019-03-0ő", "'0ő' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        try {
            app::DateToYearDoy(c.Date);
            ADD_FAILURE() << "no error for " << c.Date;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // DateMonth raises the same kind of error for letters in the month.
    EXPECT_THROW(app::DateMonth("2019-ab-01"), rtl::EConvertError);
}

// ---------------------------------------------------------------------------
// Sorted statistics

void FillValues(const std::vector<double>& values)
{
    // Writes from SharedValues[1]: index 0 and every index past the vector's size keep their
    // previous values.
    for (std::size_t i = 0; i < values.size(); ++i) SharedValues[i + 1] = values[i];
}

// SharedValues[1..n] = a shuffled 1..n, so that after sorting v[i] == i.
void FillShuffledRange(int n)
{
    // SharedValues[1..n] gets a shuffled 1..n, so after sorting v[i] == i.
    std::vector<double> values;
    for (int i = 1; i <= n; ++i) values.push_back(i);
    // A fixed seed, so the shuffled order is the same on every run.
    std::shuffle(values.begin(), values.end(), std::mt19937(1234));
    FillValues(values);
}

TEST(SortedStatistics, MedianAveragesTheTwoMiddleValuesForEvenAndOddCounts)
{
    // SortedMedian sorts SharedValues[1..n] in place, and the check below reads the sorted buffer
    // back.
    FillValues({4, 1, 3, 2});
    EXPECT_DOUBLE_EQ(app::SortedMedian(4), 2.5);
    EXPECT_EQ(std::vector<double>(SharedValues.begin() + 1, SharedValues.begin() + 5),
              (std::vector<double>{1, 2, 3, 4}));

    FillValues({5, 3, 1, 4, 2});
    // The median takes values n/2 and n/2 + 1 with integer halving, for odd n as well: n = 5 gives
    // (2 + 3) / 2 = 2.5, not the middle value 3.
    EXPECT_DOUBLE_EQ(app::SortedMedian(5), 2.5);  // mean of the 2nd and 3rd smallest
    FillValues({7, -1});
    // n = 2 averages both values: (-1 + 7) / 2 = 3.
    EXPECT_DOUBLE_EQ(app::SortedMedian(2), 3);
}

TEST(SortedStatistics, MaxIsTheLastSortedValue)
{
    FillValues({-5, 12.5, 3, 12.25});
    // The largest value is returned after sorting; negative and fractional values order as
    // numbers.
    EXPECT_DOUBLE_EQ(app::SortedMax(4), 12.5);
    FillValues({-7});
    EXPECT_DOUBLE_EQ(app::SortedMax(1), -7);
}

TEST(SortedStatistics, Percentile95DropsNOverTwentyRoundedHalfToEven)
{
    struct Case { int N; int Index; };
    // The result is the value at index n − round(n/20), with halves rounded to even: 30 → 1.5 → 2
    // → 28, 50 → 2.5 → 2 → 48, 70 → 3.5 → 4 → 66, 10 → 0.5 → 0 → 10, 1104 → 55.2 → 55 → 1049.
    const std::vector<Case> cases = {
        {1, 1}, {5, 5}, {10, 10}, {11, 10}, {30, 28}, {50, 48}, {70, 66}, {1104, 1049},
    };
    for (const Case& c : cases) {
        // Since the values are 1..n, the returned value equals the chosen index.
        FillShuffledRange(c.N);
        EXPECT_DOUBLE_EQ(app::SortedPercentile95(c.N), c.Index) << "n = " << c.N;
    }
}

TEST(SortedStatistics, LeaveTheAscendingOrderOfAnExchangeSortAndTouchNothingBeyondN)
{
    std::mt19937 random(99);
    // Quarter steps from -12.5 to 12.5 give many equal values.
    std::uniform_int_distribution<int> draw(-50, 50);  // many duplicates
    std::vector<double> values(1104);
    for (double& v : values) v = draw(random) / 4.0;
    std::vector<double> expected = values;
    // The reference order comes from a plain exchange sort over the same values.
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
        for (std::size_t j = i + 1; j < expected.size(); ++j)
            if (expected[i] > expected[j]) std::swap(expected[i], expected[j]);

    FillValues(values);
    // A marker just past n; it must be unchanged after sorting 1104 values.
    SharedValues[1105] = -1e9;
    const double max = app::SortedMax(1104);
    // The whole of SharedValues[1..1104] must match the reference order, not just the returned
    // maximum.
    EXPECT_EQ(std::vector<double>(SharedValues.begin() + 1, SharedValues.begin() + 1105), expected);
    EXPECT_DOUBLE_EQ(max, expected.back());
    EXPECT_DOUBLE_EQ(SharedValues[1105], -1e9);
}

TEST(SortedStatistics, ValuesThatAreNotNumbersGoAfterAllNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    FillValues({3, nan, 1, 2, nan});
    // Called only to sort; the median itself is not checked.
    app::SortedMedian(5);
    // The numbers 1, 2 and 3 come first in ascending order, and both NaNs follow.
    EXPECT_EQ(SharedValues[1], 1);
    EXPECT_EQ(SharedValues[2], 2);
    EXPECT_EQ(SharedValues[3], 3);
    EXPECT_TRUE(std::isnan(SharedValues[4]));
    EXPECT_TRUE(std::isnan(SharedValues[5]));
}

TEST(SortedStatistics, ACountBeyondTheBufferIsRefused)
{
    // One past SharedValuesCapacity raises ERangeError.
    EXPECT_THROW(app::SortedMax(app::SharedValuesCapacity + 1), rtl::ERangeError);
}

// ---------------------------------------------------------------------------
// UsdaTextureClass

TEST(UsdaTextureClass, TwelveClassesOfTheTextureTriangle)
{
    struct Case { double Sand, Silt, Clay; int Class; };
    // With 12 classes, the result is 1 (SAND) to 12 (CLAY). Limits are strict: sand of exactly 45
    // is not above 45, so 45/15/40 is CLAY, while 45.5/14.5/40 is SANDY CLAY. Shares that do not
    // add up to 100 can match no rule and give 0.
    const std::vector<Case> cases = {
        {92, 5, 3, 1},     // SAND
        {82, 12, 6, 2},    // LOAMY SAND
        {65, 25, 10, 3},   // SANDY LOAM (clay 7..20)
        {55, 42, 3, 3},    // SANDY LOAM (clay below 7)
        {40, 40, 20, 4},   // LOAM
        {20, 65, 15, 5},   // SILT LOAM (clay 12..27)
        {30, 62, 8, 5},    // SILT LOAM (silt 50..80)
        {5, 88, 7, 6},     // SILT
        {60, 15, 25, 7},   // SANDY CLAY LOAM
        {33, 34, 33, 8},   // CLAY LOAM
        {10, 56, 34, 9},   // SILTY CLAY LOAM
        {52, 6, 42, 10},   // SANDY CLAY
        {5, 47, 48, 11},   // SILTY CLAY
        {20, 20, 60, 12},  // CLAY
        {45, 15, 40, 12},  // sand 45 is not above 45: CLAY, not SANDY CLAY
        {45.5, 14.5, 40, 10},
        {20, 40, 40, 11},  // clay and silt at 40: SILTY CLAY
        {40, 20, 22, 0},   // adds up to 82: no rule matches
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::UsdaTextureClass(12, c.Sand, c.Silt, c.Clay), c.Class)
            << c.Sand << "/" << c.Silt << "/" << c.Clay;
}

TEST(UsdaTextureClass, ThreeCoarseClassesForAnyOtherClassCount)
{
    struct Case { int Classes; double Sand, Silt, Clay; int Class; };
    // Any class count other than 12 (3, 0 and 11 shown) gives three classes. The cases fit this
    // order: 1 when sand is above 65, even with 40 clay; otherwise 3 when clay is above 35;
    // otherwise 2.
    const std::vector<Case> cases = {
        {3, 70, 20, 10, 1}, {3, 66, 0, 40, 1},  // sand above 65 wins
        {3, 65, 0, 36, 3},  {3, 30, 30, 40, 3}, {3, 40, 40, 20, 2}, {3, 50, 15, 35, 2},
        {0, 70, 20, 10, 1}, {11, 30, 30, 40, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::UsdaTextureClass(c.Classes, c.Sand, c.Silt, c.Clay), c.Class)
            << c.Classes << ": " << c.Sand << "/" << c.Silt << "/" << c.Clay;
}

// ---------------------------------------------------------------------------
// CropNutrientDemand

struct NutrientCase {
    // The crop name; rows match against it case-sensitively.
    std::string Crop;
    double Yield;
    // Expected values of CropNutrientResults[1], [2] and [3].
    double V1, V2, V3;
};

void ExpectNutrients(const NutrientCase& c)
{
    // Results land in the shared CropNutrientResults, read from index 1.
    app::CropNutrientDemand(c.Crop, c.Yield);
    EXPECT_NEAR(app::CropNutrientResults[1], c.V1, 1e-9) << c.Crop;
    EXPECT_NEAR(app::CropNutrientResults[2], c.V2, 1e-9) << c.Crop;
    EXPECT_NEAR(app::CropNutrientResults[3], c.V3, 1e-9) << c.Crop;
}

TEST(CropNutrientDemand, RowsTimesYieldTimesTenWithTheLastMatchingRowWinning)
{
    // Each value is the row's figure × yield × 10. "őszi búza" at yield 5 gives 100, 45 and 25, so
    // the row holds 2, 0.9 and 0.5. "silókukorica" first matches the "kukorica" row, and its own
    // later row then replaces those values.
    const std::vector<NutrientCase> cases = {
        {"őszi búza", 5, 100, 45, 25},
        {"paprika", 10, 20, 10, 20},          // vegetable row
        {"fejes káposzta", 10, 20, 10, 20},
        {"görögdinnye", 1, 2, 1, 2},
        {"meggy", 2, 10, 6, 8},               // fruit row
        {"őszibarack", 1, 5, 3, 4},
        {"kukorica", 10, 160, 60, 40},
        {"silókukorica", 10, 30, 30, 40},     // matches kukorica, then its own row
        {"tavaszi árpa", 6, 102, 42, 30},
        {"füveshere", 1, 20, 5, 17},
        {"ugar", 7, 0, 0, 0},
        {"Búza", 5, 0, 0, 0},                 // case-sensitive
        {"alma", 5, 0, 0, 0},                 // no row
    };
    for (const NutrientCase& c : cases) ExpectNutrients(c);
}

TEST(CropNutrientDemand, RapeIsNotTakenForACabbageVegetable)
{
    // "káposztarepce" (rape) contains "káposzta" (cabbage) but keeps its own row.
    ExpectNutrients({"őszi káposztarepce", 3, 105, 48, 30});
    ExpectNutrients({"repce", 2, 70, 32, 20});
}

TEST(CropNutrientDemand, ANameWithoutARowResetsTheEarlierResults)
{
    // Sets non-zero results first, so the next call must clear them.
    ExpectNutrients({"búza", 5, 100, 45, 25});
    // An empty name matches no row and zeroes all three results instead of leaving the wheat
    // values.
    ExpectNutrients({"", 5, 0, 0, 0});
}

}  // namespace
