// Shared routines: number parsing that accepts "." or "," as the decimal separator.
#include "app/shared/Unit2.h"

#include "platform/rtl/NumberText.h"

namespace app {

namespace {

// Only a lone sign, exponent letter or separator can be left that holds no digit, so these, like
// an empty result, count as nothing numeric.
bool IsDegenerateNumber(const std::string& number)
{
    return number.empty() || number == "e" || number == "E" || number == "-" || number == "+" ||
           (number.size() == 1 && number[0] == DecimalSeparatorAtStart);
}

}  // namespace

bool TryParseDecimal(std::string_view text, double& value)
{
    std::string number(text);
    // Both separators become the locale's, so "1.5" and "1,5" read alike whatever
    // DecimalSeparatorAtStart is.
    for (char& c : number)
        if (c == '.' || c == ',') c = DecimalSeparatorAtStart;
    return rtl::TryStrToFloat(number, value);
}

double ParseDecimal(std::string_view text)
{
    double value = 0;
    // A failed parse returns 0, the same as text "0"; callers that must tell these apart use
    // TryParseDecimal.
    if (!TryParseDecimal(text, value)) return 0;
    return value;
}

double ParseNumberFiltered(std::string_view text)
{
    if (text.empty()) return -999;
    std::string number;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Other characters are dropped: "12 kg" keeps "12", and a "-" after the first position is
        // dropped too, so "1-2" becomes "12".
        if ((c >= '0' && c <= '9') || c == 'e' || c == 'E' || c == '+') number += c;
        else if (c == '-' && i == 0) number += c;
        else if (c == '.' || c == ',') number += DecimalSeparatorAtStart;
    }
    if (IsDegenerateNumber(number)) return -999;
    return rtl::StrToFloat(number);
}

}  // namespace app
