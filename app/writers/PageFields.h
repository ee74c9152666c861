// The number fields of the workbench's pages read strictly: an empty field or text that is not a number is refused naming the field, never read as 0.
#pragma once

#include <string>

namespace app {

// A field of a page as a refusal names it: its control and what it holds
// ("Edit8", "the bulk density").
struct TPageField {
    const char* Control;
    const char* What;
};

// The number typed in a field, read as ParseDecimal reads it ("." or "," as
// the decimal separator). An empty field (blanks only too) or text that is
// not a number raises rtl::EConvertError naming the field and quoting its text
// as messages cut it ("'abc' is not a number (Edit9, the organic matter)"),
// so that no result is worked out from a 0 the user never typed.
double PageNumber(const std::string& text, const TPageField& field);

// The same for a whole number ("'4.5' is not a whole number (Edit27, the CC
// id)"); returns the text as typed, for a look-up by its text.
const std::string& PageWholeNumber(const std::string& text, const TPageField& field);

}  // namespace app
