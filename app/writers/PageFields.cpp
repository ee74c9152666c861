// The number fields of the workbench's pages read strictly: an empty field or text that is not a number is refused naming the field, never read as 0.
#include "app/writers/PageFields.h"

#include "app/shared/MessageQuoting.h"
#include "app/shared/Unit2.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"

namespace app {

namespace {

std::string Where(const TPageField& field) { return std::string(field.Control) + ", " + field.What; }

// An empty field is refused as such: "''" alone would not show the user that
// nothing was typed.
void RequireFilled(const std::string& text, const TPageField& field, const char* kind)
{
    if (text.find_first_not_of(' ') != std::string::npos) return;
    throw rtl::EConvertError(std::string(field.Control) + " (" + field.What + ") is empty: " + kind + " is needed");
}

}  // namespace

double PageNumber(const std::string& text, const TPageField& field)
{
    RequireFilled(text, field, "a number");
    if (!IsDecimalText(text)) throw rtl::EConvertError(NotANumberWords(text) + " (" + Where(field) + ")");
    return ParseDecimal(text);
}

const std::string& PageWholeNumber(const std::string& text, const TPageField& field)
{
    RequireFilled(text, field, "a whole number");
    int value = 0;
    if (!rtl::TryStrToInt(text, value))
        throw rtl::EConvertError(QuotedValue(text) + " is not a whole number (" + Where(field) + ")");
    return text;
}

}  // namespace app
