// The spin editor kinds (whole number, float, time and date spins): one spin control switched by kind.
#include <cctype>

#include "grid/core/ExtGrid.h"
#include "grid/editing/GridSpinEditors.h"
#include "grid/editing/SpecialEditorKind.h"
#include "grid/foundation/ExtUtilNumbers.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

// The leading whole number after blanks and a sign, hexadecimal after "$" or "0x"; 0 when
// the text starts with none.
int LeadingInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    long long v = 0;
    for (; i < text.size(); ++i) {
        int d;
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) d = c - '0';
        else if (base == 16 && std::isxdigit(c)) d = std::tolower(c) - 'a' + 10;
        else break;
        v = v * base + d;
        if (v > 0x7FFFFFFFLL) break;
    }
    if (v > 0x7FFFFFFFLL) v = 0x7FFFFFFFLL;
    return static_cast<int>(neg ? -v : v);
}

// The text a closing spin stores: empty for a blank text when the spin allows it, otherwise
// its value written by kind.
std::string SpinCellText(TGridSpin& spin, TEditorType kind, const std::string& floatFormat)
{
    if (spin.AllowEmptyValue() && rtl::Trim(spin.Text()).empty()) return {};
    switch (kind) {
    case edSpinEdit: return std::to_string(spin.Value());
    case edFloatSpinEdit: return rtl::Format(floatFormat, {spin.FloatValue()});
    case edTimeSpinEdit: return spin.Text();
    default: return rtl::DateToStr(spin.DateValue());
    }
}

// The cell's text as the spin's value of the kind.
void FillSpin(TGridSpin& spin, TEditorType kind, const std::string& text)
{
    switch (kind) {
    case edSpinEdit:
        spin.SetSpinType(sptNormal);
        spin.SetValue(LeadingInteger(text));
        break;
    case edFloatSpinEdit: {
        spin.SetSpinType(sptFloat);
        // The normalised text has "." as its decimal point whatever the locale.
        rtl::TFormatSettings point = rtl::FormatSettings;
        point.DecimalSeparator = '.';
        double v = 0;
        if (!rtl::TryStrToFloat(ParseFinancialNumber(text), v, point)) v = 0;
        spin.SetFloatValue(v);
        break;
    }
    case edTimeSpinEdit: {
        spin.SetSpinType(sptTime);
        // The cell's time is the value held (a text that is no time reads as it), shown as
        // the cell writes it.
        rtl::TDateTime t = 0;
        spin.SetTimeValue(rtl::TryStrToTime(text, t) ? t : 0);
        spin.SetText(text);
        break;
    }
    default: {
        spin.SetSpinType(sptDate);
        rtl::TDateTime d = 0;
        if (text.empty() || !rtl::TryStrToDate(text, d)) d = rtl::Now();
        spin.SetDateValue(d);
        break;
    }
    }
}

class TSpinEditorKind : public TSpecialEditorKind {
public:
    void Place(TSpecialEditorOpening& Cell) const override
    {
        TGridSpin& spin = *Cell.Grid.SpinEdit();
        spin.ReCreate();
        PlaceOverCell(spin, Cell.Rect);
        spin.SetExcelStyleDecimalSeparator(Cell.Grid.ExcelStyleDecimalSeparator());
        Cell.Grid.GetEditorProp(Cell.RealCol, Cell.Row, nullptr);
        FillSpin(spin, Cell.Kind, Cell.Text);
    }

    void Open(TSpecialEditorOpening& Cell) const override
    {
        TGridSpin& spin = *Cell.Grid.SpinEdit();
        ShowEditorControl(spin, Cell.Color);
        SendStartChar(spin, Cell.StartChar);
    }

    // A spin still showing the text it opened with (nothing typed, or put back by Escape)
    // leaves the cell as it is: storing by value would reformat it ("1.5" to "1.50") or turn
    // text without a number into 0 although the edit was cancelled. A day or a time of day
    // that does not exist ("31/04/2024", "24:00:00") is refused the same way: the cell keeps
    // its value rather than getting a date of 1899 or a time no clock shows.
    void Store(const TSpecialEditorClosing& Cell) const override
    {
        TGridSpin& spin = *Cell.Grid.SpinEdit();
        if (spin.Text() != Cell.Grid.CellCache() && spin.TextHoldsValue())
            Cell.Grid.SetCellFromEditor(Cell.RealCol, Cell.Row, SpinCellText(spin, Cell.Kind, Cell.Grid.FloatFormat()));
    }

    void Close(const TSpecialEditorClosing& Cell) const override
    {
        HideEditorControl(*Cell.Grid.SpinEdit(), Cell.Grid);
    }
};

}  // namespace

const TSpecialEditorKind& SpinEditorKind()
{
    static const TSpinEditorKind kind;
    return kind;
}

}  // namespace grid
