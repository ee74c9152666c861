// Tests of number text: FloatToStrF, FloatToStr, FormatFloat, integer text, parsing, rounding.
#include "platform/rtl/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/rtl/Exceptions.h"

namespace {

using rtl::ffCurrency;
using rtl::ffExponent;
using rtl::ffFixed;
using rtl::ffGeneral;
using rtl::ffNumber;

// Settings with '.' for decimals and ',' for thousands; every other field keeps the
// TFormatSettings default, and the currency rows of the table rely on that default for their "$"
// placement.
rtl::TFormatSettings PointSettings()
{
    rtl::TFormatSettings fs;
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    return fs;
}

// The same separators swapped, so a test can tell output or parsing that follows the settings from
// output that uses a fixed character.
rtl::TFormatSettings CommaSettings()
{
    rtl::TFormatSettings fs;
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    return fs;
}

// The meaning of digits depends on the format: it is the number of decimals for fixed, number and
// currency, but the least count of exponent digits for exponent and general, as the rows giving
// 1E+0 and 1.235E04 show.
struct FloatCase {
    double value;
    rtl::TFloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

// Worked example: 212.345 with ffFixed, precision 4 and digits 2 keeps four significant digits,
// 212.3, and pads to 212.30. 99.996 under the same settings rounds to 100.0 and gives 100.00.
// 123456 needs six integer digits, more than the precision of 4, so it switches to exponent form.
TEST(FloatToStrF, TableWithPointSeparator)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<FloatCase> cases = {
        // Fixed: p significant digits, then padded with zeros to d decimals.
        {212.345, ffFixed, 4, 2, "212.30"},
        {130, ffFixed, 4, 2, "130.00"},
        {0.000123456, ffFixed, 4, 8, "0.00012350"},
        {1234.5678, ffFixed, 15, 2, "1234.57"},
        {99.996, ffFixed, 4, 2, "100.00"},
        {9.996, ffFixed, 15, 2, "10.00"},
        {-1.5, ffFixed, 15, 1, "-1.5"},
        {7, ffFixed, 15, 0, "7"},
        {0, ffFixed, 15, 2, "0.00"},
        {-0.0, ffFixed, 15, 2, "0.00"},
        // Half away from zero on the exact value of the double.
        {0.125, ffFixed, 15, 2, "0.13"},
        {-0.125, ffFixed, 15, 2, "-0.13"},
        {0.375, ffFixed, 15, 2, "0.38"},
        {2.5, ffFixed, 15, 0, "3"},
        {-2.5, ffFixed, 15, 0, "-3"},
        {0.5, ffFixed, 15, 0, "1"},
        {1.5e20, ffGeneral, 1, 0, "2E20"},  // integer tie far beyond 2^53
        {2.675, ffFixed, 15, 2, "2.67"},    // 2.67499999999999982236431605997495353221893310546875
        {1.005, ffFixed, 15, 2, "1.00"},
        {2.345, ffFixed, 15, 2, "2.35"},  // 2.34500000000000019539925233402755111455917358398438
        {3.015, ffFixed, 15, 2, "3.02"},
        {4.35, ffFixed, 15, 1, "4.3"},
        {4.45, ffFixed, 15, 1, "4.5"},
        {0.045, ffFixed, 15, 2, "0.04"},
        {-1.555, ffFixed, 15, 2, "-1.55"},
        // A value that rounds to zero keeps no minus sign.
        {-0.004, ffFixed, 15, 2, "0.00"},
        {-0.0004, ffFixed, 15, 2, "0.00"},
        {-0.005, ffFixed, 15, 2, "-0.01"},  // the double is slightly above 0.005
        {0.0049, ffFixed, 15, 2, "0.00"},
        // Integer part longer than the precision: exponent form, 3 exponent digits.
        {123456, ffFixed, 4, 2, "1.235E+005"},
        {-123456, ffFixed, 4, 2, "-1.235E+005"},
        {9999.7, ffFixed, 4, 1, "1.000E+004"},
        {1e20, ffFixed, 15, 2, "1.00000000000000E+020"},
        {1234, ffFixed, 4, 2, "1234.00"},
        // Precision is capped at 15 significant digits.
        {0.1, ffFixed, 20, 18, "0.100000000000000000"},
        {1.0 / 3.0, ffFixed, 18, 17, "0.33333333333333300"},
        {123456789012.345678, ffFixed, 15, 4, "123456789012.3460"},
        // Number: thousand separators.
        {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
        {-1234.5, ffNumber, 15, 0, "-1,235"},
        {999.5, ffNumber, 15, 0, "1,000"},
        {12, ffNumber, 15, 2, "12.00"},
        // Exponent: precision digits, sign, at least `digits` exponent digits.
        {1234.5678, ffExponent, 5, 3, "1.2346E+003"},
        {-1234.5678, ffExponent, 5, 3, "-1.2346E+003"},
        {0.00012345, ffExponent, 3, 2, "1.23E-04"},
        {1, ffExponent, 1, 0, "1E+0"},
        {1, ffExponent, 4, 9, "1.000E+0000"},
        {0, ffExponent, 5, 3, "0.0000E+000"},
        {9.99999, ffExponent, 3, 1, "1.00E+1"},
        // General: fixed unless the exponent exceeds the precision or is below -3.
        {0.1, ffGeneral, 15, 0, "0.1"},
        {100, ffGeneral, 15, 0, "100"},
        {-1.25, ffGeneral, 15, 0, "-1.25"},
        {1e20, ffGeneral, 15, 0, "1E20"},
        {1.5e-7, ffGeneral, 15, 0, "1.5E-7"},
        {0.0001, ffGeneral, 15, 0, "0.0001"},
        {0.00001, ffGeneral, 15, 0, "1E-5"},
        {1e15, ffGeneral, 15, 0, "1E15"},
        {999999999999999.0, ffGeneral, 15, 0, "999999999999999"},
        {12345.678, ffGeneral, 4, 0, "1.235E4"},
        {12345.678, ffGeneral, 4, 2, "1.235E04"},
        {2.0 / 3.0, ffGeneral, 15, 0, "0.666666666666667"},
        {0, ffGeneral, 15, 0, "0"},
        // Currency with the default "$" placement.
        {1234.5, ffCurrency, 15, 2, "$1,234.50"},
        {-1234.5, ffCurrency, 15, 2, "-$1,234.50"},
        // Special values.
        {nan, ffFixed, 15, 2, "NAN"},
        {inf, ffGeneral, 15, 0, "INF"},
        {-inf, ffFixed, 15, 2, "-INF"},
    };
    const rtl::TFormatSettings fs = PointSettings();
    for (const FloatCase& c : cases) {
        EXPECT_EQ(rtl::FloatToStrF(c.value, c.format, c.precision, c.digits, fs), c.expected)
            << "value " << c.value << " format " << c.format << " precision " << c.precision << " digits " << c.digits;
    }
}

// Every separator follows the settings, including the one in an exponent-form mantissa and the one
// written by the FloatToStr overload that takes explicit settings.
TEST(FloatToStrF, CommaDecimalSeparatorAndDotThousands)
{
    const rtl::TFormatSettings fs = CommaSettings();
    EXPECT_EQ(rtl::FloatToStrF(212.345, ffFixed, 4, 2, fs), "212,30");
    EXPECT_EQ(rtl::FloatToStrF(1234567.891, ffNumber, 15, 2, fs), "1.234.567,89");
    EXPECT_EQ(rtl::FloatToStrF(123456, ffFixed, 4, 2, fs), "1,235E+005");
    EXPECT_EQ(rtl::FloatToStrF(-0.5, ffGeneral, 15, 0, fs), "-0,5");
    EXPECT_EQ(rtl::FloatToStr(1.5e-7, fs), "1,5E-7");
}

// CurrencyFormat and NegCurrFormat choose a layout by code number. Each code set here is paired
// with the exact text it must give, and the negative layout is changed between calls on the same
// settings object.
TEST(FloatToStrF, CurrencyPlacementsFollowTheSettings)
{
    rtl::TFormatSettings fs = PointSettings();
    fs.CurrencyString = "Ft";
    fs.CurrencyFormat = 3;
    fs.NegCurrFormat = 8;
    EXPECT_EQ(rtl::FloatToStrF(1500, ffCurrency, 15, 0, fs), "1,500 Ft");
    EXPECT_EQ(rtl::FloatToStrF(-1500, ffCurrency, 15, 0, fs), "-1,500 Ft");
    fs.NegCurrFormat = 0;
    EXPECT_EQ(rtl::FloatToStrF(-2, ffCurrency, 15, 2, fs), "(Ft2.00)");
    fs.NegCurrFormat = 15;
    EXPECT_EQ(rtl::FloatToStrF(-2, ffCurrency, 15, 2, fs), "(2.00 Ft)");
}

// The overloads without a settings argument read the global rtl::FormatSettings, so this test
// changes it and restores the saved copy at the end. Only EXPECT checks come before the restore;
// an ASSERT that failed would return early and leave a comma separator for every later test.
TEST(FloatToStrF, GlobalSettingsAreUsedByTheShortForms)
{
    const rtl::TFormatSettings saved = rtl::FormatSettings;
    rtl::FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(rtl::FloatToStrF(2.5, ffFixed, 15, 1), "2,5");
    EXPECT_EQ(rtl::FloatToStr(0.25), "0,25");
    // 0.25 is an exact tie at one decimal and rounds away from zero, so the result is 0,3 with the
    // global separator.
    EXPECT_EQ(rtl::FormatFloat("0.0", 0.25), "0,3");
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("2,5"), 2.5);
    rtl::FormatSettings.DecimalSeparator = '.';
    EXPECT_EQ(rtl::FloatToStrF(2.5, ffFixed, 15, 1), "2.5");
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("2.5"), 2.5);
    rtl::FormatSettings = saved;
}

// Independent reference: the full exact expansion of the double (to_chars
// with enough digits is exact), rounded half away from zero by hand.
std::string ReferenceDigits(double a, int precision, int decimals, int& exponent)
{
    // A precision of 1100 fraction digits is longer than the exact decimal expansion of any
    // double, so to_chars writes every digit of the exact value followed by zeros. The buffer also
    // leaves room for the leading digit, the point and the exponent.
    char buf[1200];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 1100);
    std::string s(buf, res.ptr);
    std::size_t e = s.find('e');
    int exp10 = std::stoi(s.substr(e + 1));
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    // Exponent is one more than the scientific exponent, so the digits read as 0.ddd times ten to
    // the Exponent, which is the form TFloatRec is checked against. Example: 2.675 is
    // 2.674999...e+00, which gives Exponent 1.
    exponent = exp10 + 1;
    // k leading digits survive: the precision bounds the significant digits, and Exponent +
    // decimals bounds the digits up to the last allowed decimal place. Example: 2.675 with p 15
    // and d 2 gives k = min(15, 3) = 3. For 0.0001 with d 2, Exponent is -3 and k is -1, so the
    // value rounds to nothing.
    long long k = std::min<long long>(precision, static_cast<long long>(exponent) + decimals);
    if (k < 0) return "";
    // Because the expansion is exact, the first dropped digit alone decides: a digit of 5 or more
    // means the remainder is at least half, so exact ties round away from zero. For 2.675,
    // digits[3] of 2674999... is '4', so 267 is kept.
    bool up = digits[static_cast<std::size_t>(k)] >= '5';
    std::string kept = digits.substr(0, static_cast<std::size_t>(k));
    // A carry turns trailing nines into zeros. If every kept digit was a 9, a leading 1 is
    // inserted and Exponent grows. Example: 99.996 with p 4 and d 2 keeps 9999, which becomes
    // 10000 with Exponent 3; stripping the zeros below then leaves 1.
    if (up) {
        int i = static_cast<int>(k) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++exponent;
        }
    }
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    if (kept.empty()) exponent = 0;
    return kept;
}

// The value is negated on the way in, so the sign is checked too. Negative must be set whenever
// digits remain and cleared when the value rounds to nothing; this is the rule behind 0.00 rather
// than -0.00 in the fixed table. A fixed seed makes any failure repeatable from the printed value,
// p and d.
TEST(FloatToDecimal, AgreesWithRoundingTheExactExpansion)
{
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mant(0.0, 1.0);
    std::uniform_int_distribution<int> expo(-22, 22);
    std::uniform_int_distribution<int> prec(1, 15);
    std::uniform_int_distribution<int> dec(0, 25);
    std::vector<double> values;
    for (int i = 0; i < 40000; ++i) values.push_back(mant(rng) * std::pow(10.0, expo(rng)));
    // Short decimals, the usual content of the tables.
    for (int i = 0; i < 20000; ++i) values.push_back(static_cast<double>(rng() % 2000000) / 1000.0);
    // Exact ties at many positions: multiples of powers of two that end in 5.
    for (int i = 1; i < 4000; i += 2) values.push_back(i / 8.0);
    // Each odd numerator over 1024 gives an exact binary fraction whose expansion ends in 5 at the
    // tenth decimal, so a cut just before that digit is an exact tie.
    for (int i = 1; i < 4000; i += 2) values.push_back(i / 1024.0);
    // Odd multiples of 5e15 are exact integer doubles up to about 1e18, beyond 2^53, and their
    // digits end in 5 followed by zeros. A precision that stops just before the 5 gives an integer
    // tie, like the 1.5e20 table row.
    for (int i = 1; i < 200; i += 2) values.push_back(i * 5e15);
    // Values whose 17-digit form reads "...5000" without being a tie.
    values.push_back(0.30000000000000004);
    values.push_back(std::nextafter(0.125, 0.0));
    values.push_back(std::nextafter(0.125, 1.0));
    values.push_back(9.9999999999999995e-3);
    // The smallest subnormal and the largest double test the two ends of the exponent range.
    values.push_back(std::numeric_limits<double>::denorm_min());
    values.push_back(std::numeric_limits<double>::max());
    for (double v : values) {
        for (int rep = 0; rep < 3; ++rep) {
            // In the third pass, 9999 decimals never bind, so only the precision cuts digits.
            int p = prec(rng), d = (rep == 2) ? 9999 : dec(rng);
            int refExp = 0;
            std::string ref = ReferenceDigits(v, p, d, refExp);
            rtl::TFloatRec rec = rtl::FloatToDecimal(-v, p, d);
            ASSERT_EQ(rec.Digits, ref) << v << " p=" << p << " d=" << d;
            if (!ref.empty()) {
                ASSERT_EQ(rec.Exponent, refExp) << v << " p=" << p << " d=" << d;
                ASSERT_TRUE(rec.Negative);
            } else {
                ASSERT_FALSE(rec.Negative);
            }
        }
    }
}

struct PatternCase {
    const char* format;
    double value;
    const char* expected;
};

// The rows show the pattern rules. '0' always prints a digit and '#' prints only a significant
// one, so "#" with 0 gives an empty string. Integer digits beyond the placeholders all print, so
// 123456 under "00-00" gives 1234-56. E+ always signs the exponent, while E- signs only a negative
// one. A value that rounds to zero under the first section goes to the zero section, and an empty
// negative section falls back to the first section with a minus.
TEST(FormatFloat, PatternTable)
{
    const std::vector<PatternCase> cases = {
        {"0.00", 3.14159, "3.14"},
        {"0.00", -2, "-2.00"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 2.675, "2.67"},
        {"0.00", -0.004, "0.00"},
        {"0.00", 1e20, "100000000000000000000.00"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.0", 0.25, "0.3"},
        {"0.0", 0.05, "0.1"},
        {"000", 7, "007"},
        {"00-00", 1234, "12-34"},
        {"00-00", 123456, "1234-56"},
        {"#", 0, ""},
        {"#.##", 0.5, ".5"},
        {".00", 12.5, "12.50"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1.5"},
        {"#0.0#", 3, "3.0"},
        {"#0.0#", 3.14159, "3.14"},
        {"0.#0", 1.5, "1.50"},
        {"#,##0", 0, "0"},
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", -1234567, "-1,234,567"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 999.999, "1,000.00"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.00E-00", 1234.5, "1.23E03"},
        {"0.00E-00", 0.0012345, "1.23E-03"},
        {"0.00e+0", -0.0012345, "-1.23e-3"},
        {"00.0E+0", 1234.5, "12.3E+2"},
        {"0.###E+0", 1, "1E+0"},
        {"0.000E+00", 0, "0.000E+00"},
        {"\"$\"#,##0.00", -5, "-$5.00"},
        {"'x'0", 3, "x3"},
        {"0\" kg\"", 12.4, "12 kg"},
        {"0.0 %", 12.34, "12.3 %"},
        {"0\";\"0", 5, "0;5"},
        // Sections: positive; negative; zero.
        {"0.00;(0.00)", -2, "(2.00)"},
        {"0.00;(0.00)", 0, "0.00"},
        {"0.00;(0.00)", 2, "2.00"},
        {"0;-0;\"zero\"", 0, "zero"},
        {"0;-0;\"zero\"", 0.3, "zero"},
        {"0;-0;\"zero\"", -0.3, "zero"},
        {"0;-0;\"zero\"", -7, "-7"},
        {"0.00;;\"z\"", -0.001, "z"},
        {"0.00;;\"z\"", -1, "-1.00"},
        {"0.00;\"neg\"", -3, "neg"},
        // An empty pattern is FloatToStr.
        {"", 1.5, "1.5"},
        {"0.00", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {"0.00", -std::numeric_limits<double>::infinity(), "-INF"},
    };
    const rtl::TFormatSettings fs = PointSettings();
    for (const PatternCase& c : cases)
        EXPECT_EQ(rtl::FormatFloat(c.format, c.value, fs), c.expected)
            << "pattern " << c.format << " value " << c.value;
}

// Patterns that spell out the fixed and number layouts must match FloatToStrF at precision 15
// character for character. Dividing by up to 10^9 gives values from about 1e7 down to small
// fractions, so rounding to zero, carries and dropped signs are all compared.
TEST(FormatFloat, PlainPatternsAgreeWithFixedAndNumberLayouts)
{
    const rtl::TFormatSettings fs = PointSettings();
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> dist(-1e7, 1e7);
    std::uniform_int_distribution<int> scale(0, 9);
    for (int i = 0; i < 5000; ++i) {
        double v = dist(rng) / std::pow(10.0, scale(rng));
        ASSERT_EQ(rtl::FormatFloat("0.000", v, fs), rtl::FloatToStrF(v, ffFixed, 15, 3, fs)) << v;
        ASSERT_EQ(rtl::FormatFloat("#,##0.00", v, fs), rtl::FloatToStrF(v, ffNumber, 15, 2, fs)) << v;
        ASSERT_EQ(rtl::FormatFloat("0", v, fs), rtl::FloatToStrF(v, ffFixed, 15, 0, fs)) << v;
    }
}

// The ',' and '.' of a pattern are placeholders that print the characters from the settings.
// -0.0625 is an exact tie at three decimals and rounds away from zero to -0,063; the minus stays
// because the result is not zero. A ThousandSeparator of '\0' turns grouping off rather than
// inserting a character.
TEST(FormatFloat, UsesTheSettingsSeparators)
{
    const rtl::TFormatSettings fs = CommaSettings();
    EXPECT_EQ(rtl::FormatFloat("#,##0.00", 1234.5, fs), "1.234,50");
    EXPECT_EQ(rtl::FormatFloat("0.000", -0.0625, fs), "-0,063");
    rtl::TFormatSettings none = PointSettings();
    none.ThousandSeparator = '\0';
    EXPECT_EQ(rtl::FormatFloat("#,##0", 1234567, none), "1234567");
}

// IntToHex prints upper-case digits and treats the width as a minimum, never as a cut, so 0xABCDEF
// at width 2 keeps six digits. A negative value shows its two's complement at the width of its
// type: 8 digits for int and 16 for long long.
TEST(IntegerText, IntToStrAndIntToHex)
{
    EXPECT_EQ(rtl::IntToStr(0), "0");
    EXPECT_EQ(rtl::IntToStr(-42), "-42");
    EXPECT_EQ(rtl::IntToStr(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(rtl::IntToStr(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
    EXPECT_EQ(rtl::IntToStr(std::size_t{1104}), "1104");
    EXPECT_EQ(rtl::IntToHex(255, 4), "00FF");
    EXPECT_EQ(rtl::IntToHex(0xABCDEF, 2), "ABCDEF");
    EXPECT_EQ(rtl::IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(rtl::IntToHex(-1LL, 2), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(rtl::IntToHex(0, 0), "0");
}

// Leading blanks and a sign are allowed, and the sign goes before a '$' or 0x prefix. Hex text is
// read as a bit pattern of the target width, so $FFFFFFFF is -1 for StrToInt. Decimal text must
// fit the signed range exactly.
TEST(IntegerText, StrToIntAcceptsDecimalAndHexText)
{
    EXPECT_EQ(rtl::StrToInt("42"), 42);
    EXPECT_EQ(rtl::StrToInt("  -17"), -17);
    EXPECT_EQ(rtl::StrToInt("+5"), 5);
    EXPECT_EQ(rtl::StrToInt("0012"), 12);
    EXPECT_EQ(rtl::StrToInt("$1F"), 31);
    EXPECT_EQ(rtl::StrToInt("0x1f"), 31);
    EXPECT_EQ(rtl::StrToInt("-$10"), -16);
    EXPECT_EQ(rtl::StrToInt("$FFFFFFFF"), -1);
    EXPECT_EQ(rtl::StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(rtl::StrToInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(rtl::StrToInt64("9223372036854775807"), std::numeric_limits<long long>::max());
    EXPECT_EQ(rtl::StrToInt64("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(rtl::StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(rtl::StrToInt64("4294967296"), 4294967296LL);
}

// Every rejected text throws EConvertError with a message that quotes the input as given. Trailing
// blanks, a point, an exponent, a bare prefix, a doubled sign, decimal text one past either int
// bound and hex text over 32 bits are all refused. TryStrToInt leaves its output untouched when it
// fails.
TEST(IntegerText, StrToIntRejectsWithTheClassMessage)
{
    for (const char* bad :
         {"", " ", "12 ", "1.5", "abc", "2147483648", "-2147483649", "$", "0x", "$100000000", "--1", "1e3", "12a"}) {
        try {
            rtl::StrToInt(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid integer value");
        }
    }
    EXPECT_THROW(rtl::StrToInt64("9223372036854775808"), rtl::EConvertError);
    int v = 99;
    EXPECT_FALSE(rtl::TryStrToInt("x", v));
    EXPECT_EQ(v, 99);
    EXPECT_TRUE(rtl::TryStrToInt("7", v));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(rtl::StrToIntDef("7x", -1), -1);
    EXPECT_EQ(rtl::StrToInt64Def("123456789012", -1), 123456789012LL);
}

// Results are compared with == rather than a tolerance, so parsing must give the correctly rounded
// double: "0.1" and "2.675" must equal the same literals. Underflow quietly gives 0, both for
// 1e-400 and for a long run of zeros before a final 1.
TEST(FloatParsing, StrToFloatAcceptsTheSettingsSeparatorBlanksAndExponent)
{
    const rtl::TFormatSettings pt = PointSettings();
    const rtl::TFormatSettings cm = CommaSettings();
    EXPECT_EQ(rtl::StrToFloat("3.5", pt), 3.5);
    EXPECT_EQ(rtl::StrToFloat("3,5", cm), 3.5);
    EXPECT_EQ(rtl::StrToFloat("  -12.25  ", pt), -12.25);
    EXPECT_EQ(rtl::StrToFloat("+1", pt), 1.0);
    EXPECT_EQ(rtl::StrToFloat(".5", pt), 0.5);
    EXPECT_EQ(rtl::StrToFloat("5.", pt), 5.0);
    EXPECT_EQ(rtl::StrToFloat("1e3", pt), 1000.0);
    EXPECT_EQ(rtl::StrToFloat("1.5E-2", pt), 0.015);
    EXPECT_EQ(rtl::StrToFloat("2e+2", pt), 200.0);
    EXPECT_EQ(rtl::StrToFloat("0.1", pt), 0.1);
    EXPECT_EQ(rtl::StrToFloat("2.675", pt), 2.675);
    EXPECT_EQ(rtl::StrToFloat("1e-400", pt), 0.0);
    EXPECT_EQ(rtl::StrToFloat("0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                              "00000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
                              pt),
              0.0);
    EXPECT_EQ(rtl::StrToFloat("1.7976931348623157e308", pt), std::numeric_limits<double>::max());
}

// Any text that is not a plain number in the layout of the settings is refused. This includes
// thousands separators, blanks inside the number, hex, overflow, and the NAN and INF words that
// FloatToStrF itself writes. The Try and Def forms leave the output unchanged or return the
// default instead.
TEST(FloatParsing, StrToFloatRejectsWithTheClassMessage)
{
    const rtl::TFormatSettings pt = PointSettings();
    for (const char* bad : {"", " ", "abc", "1e", "1.2.3", "1,5", ".", "-", "+", "e5", "1e+", "1 000", "1,234.5",
                            "1e400", "-1e400", "INF", "NAN", "12kg", "0x10"}) {
        try {
            rtl::StrToFloat(bad, pt);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid floating point value");
        }
    }
    // With "," as the separator a "." is no decimal point.
    EXPECT_THROW(rtl::StrToFloat("3.5", CommaSettings()), rtl::EConvertError);
    double v = 42;
    EXPECT_FALSE(rtl::TryStrToFloat("x", v, pt));
    EXPECT_EQ(v, 42);
    EXPECT_EQ(rtl::StrToFloatDef("x", -999, pt), -999);
    EXPECT_EQ(rtl::StrToFloatDef("4.5", -999, pt), 4.5);
}

// FloatToStr keeps fewer digits than a double holds, so it is the text, not the value, that must
// survive: formatting the parsed text again must give the same text.
TEST(FloatParsing, TextRoundTripsThroughFloatToStr)
{
    const rtl::TFormatSettings cm = CommaSettings();
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> dist(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) {
        double v = dist(rng);
        std::string text = rtl::FloatToStr(v, cm);
        EXPECT_EQ(rtl::FloatToStr(rtl::StrToFloat(text, cm), cm), text);
    }
}

// Round halves to even, unlike the half-away rule of the formatting functions, so 1e15 + 0.5, an
// exact tie, gives 1e15. Trunc drops the fraction toward zero. Values outside the long long range,
// NaN and infinity throw EMathError, but -2^63 itself is in range.
TEST(Rounding, RoundHalvesToEvenAndTruncTowardsZero)
{
    const std::vector<std::pair<double, long long>> rounds = {{0.5, 0},
                                                              {1.5, 2},
                                                              {2.5, 2},
                                                              {3.5, 4},
                                                              {-0.5, 0},
                                                              {-1.5, -2},
                                                              {-2.5, -2},
                                                              {2.4999999, 2},
                                                              {2.5000001, 3},
                                                              {-7.6, -8},
                                                              {1e15 + 0.5, 1000000000000000LL},
                                                              {0, 0}};
    for (auto [v, r] : rounds) EXPECT_EQ(rtl::Round(v), r) << v;
    // n / 20 to the nearest integer, as the 95th-percentile rank uses it.
    EXPECT_EQ(rtl::Round(10 / 20.0), 0);
    // 30 / 20 is the tie 1.5 and goes to the even 2, 10 / 20 is the tie 0.5 and goes to 0, and
    // 1104 / 20 is 55.2 and gives 55.
    EXPECT_EQ(rtl::Round(30 / 20.0), 2);
    EXPECT_EQ(rtl::Round(1104 / 20.0), 55);
    EXPECT_EQ(rtl::Trunc(2.9), 2);
    EXPECT_EQ(rtl::Trunc(-2.9), -2);
    EXPECT_EQ(rtl::Trunc(-0.1), 0);
    EXPECT_THROW(rtl::Round(1e19), rtl::EMathError);
    EXPECT_THROW(rtl::Trunc(std::numeric_limits<double>::quiet_NaN()), rtl::EMathError);
    EXPECT_THROW(rtl::Round(std::numeric_limits<double>::infinity()), rtl::EMathError);
    EXPECT_EQ(rtl::Trunc(-9223372036854775808.0), std::numeric_limits<long long>::min());
}

}  // namespace
