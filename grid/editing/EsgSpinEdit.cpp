// The spin edit: value reading and writing per kind, stepping, character filtering, keys, focus and layout.
#include "grid/editing/EsgSpinEdit.h"

#include <algorithm>

#include "grid/editing/GridEditorContract.h"
#include "grid/foundation/ExtUtilNumbers.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

// Clamps v into the range lo to hi; when lo exceeds hi, the result is lo. Example: Limit(150, 0,
// 100) is 100, while Limit(150, 0, 0) stays 150.
template <typename T>
T Limit(T v, T lo, T hi)
{
    if (lo == hi) return v;  // equal limits: none applies
    return std::max(lo, std::min(hi, v));
}

// 1-based position of the first ch at or after the 0-based index from; 0 when none.
int PosFrom(const std::u32string& s, char32_t ch, std::size_t from = 0)
{
    // Gives 0 for a zero character or a start past the end, so a separator set to 0 never matches.
    if (ch == 0 || from > s.size()) return 0;
    std::size_t p = s.find(ch, from);
    return p == std::u32string::npos ? 0 : static_cast<int>(p) + 1;
}

// A zero character counts as absent.
bool Has(const std::u32string& s, char32_t ch) { return ch != 0 && s.find(ch) != std::u32string::npos; }

// A year step keeps month and day; 29 February of a year without one becomes the 28th.
double StepYear(double value, int delta)
{
    // Example: 29 February 2024 plus one year decodes to 2025-02-29. DaysInMonth gives 28, so the
    // day becomes the 28th.
    int y, m, d;
    rtl::DecodeDate(value, y, m, d);
    y += delta;
    d = std::min(d, rtl::DaysInMonth(y, m));
    // The part after the whole days, the time of day, is carried into the new date.
    double frac = value - static_cast<double>(static_cast<long long>(value));
    return rtl::EncodeDate(y, m, d) + frac;
}

}  // namespace

// The caption style flag is cleared and a 15 by 17 arrow pair is created as a child that gives
// focus back to the edit. Button clicks step by a single increment, never a page. The text starts
// as "0", and the pair is placed once.
TEsgSpinEdit::TEsgSpinEdit(rtl::TComponent* AOwner) : ui::TMaskEdit(AOwner)
{
    FControlStyle &= ~static_cast<unsigned>(ui::csSetCaption);
    FButton = new TEsgSpinButton(this);
    FButton->SetBounds(0, 0, 15, 17);
    FButton->SetVisible(true);
    FButton->SetParent(this);
    FButton->SetFocusControl(this);
    FButton->OnUpClick = [this](rtl::TObject* Sender) { UpButtonClick(Sender); };
    FButton->OnDownClick = [this](rtl::TObject* Sender) { DownButtonClick(Sender); };
    SetText("0");
    LayoutButton();
}

// The pair is freed by the platform's destruction; the reference goes first so that no
// layout reaches it on the way.
TEsgSpinEdit::~TEsgSpinEdit() { FButton = nullptr; }

// --- value accessors

int TEsgSpinEdit::Value() const
{
    // Blank text reads as 0. Text that is no integer reads as FMinValue, unclamped: "12a" with
    // FMinValue 5 gives 5.
    std::string s = rtl::Trim(Text());
    if (s.empty()) return 0;
    int v = 0;
    return rtl::TryStrToInt(s, v) ? v : FMinValue;
}

void TEsgSpinEdit::SetValue(int v)
{
    // Clamped before writing. With the editor disabled, the whole text is left selected.
    SetText(rtl::IntToStr(Limit(v, FMinValue, FMaxValue)));
    if (!FEditorEnabled) SelectAll();
}

double TEsgSpinEdit::FloatValue() const
{
    double v = 0;
    // Untrimmed text is read. Unreadable text falls back to FMinValue converted to double.
    return rtl::TryStrToFloat(Text(), v) ? v : static_cast<double>(FMinValue);
}

void TEsgSpinEdit::SetFloatValue(double v)
{
    v = Limit(v, FMinFloatValue, FMaxFloatValue);
    SetText(FPrecision != 0 ? rtl::FloatToStrF(v, rtl::ffFixed, 15, FPrecision) : rtl::FloatToStr(v));
}

// A text that is no date (a day the month does not have, "29/02/2023") reads as the date
// the edit held last, so that the value reported is one the edit has shown; leaving the
// edit shows it again.
double TEsgSpinEdit::DateValue() const
{
    std::string s = Text();
    // Empty text or "0" reads as the current date and time.
    if (s.empty() || s == "0") return rtl::Now();
    double v = 0;
    return rtl::TryStrToDate(s, v) ? v : Limit(FDateValue, FMinDateValue, FMaxDateValue);
}

void TEsgSpinEdit::SetDateValue(double v)
{
    // While loading, the value is only stored; Loaded writes the text afterwards. Otherwise it is
    // clamped, shown, and the caret returns to where it was with nothing selected.
    FDateValue = v;
    if (HasState(rtl::csLoading)) return;
    FDateValue = Limit(v, FMinDateValue, FMaxDateValue);
    int caret = SelStart();
    SetText(rtl::DateToStr(FDateValue));
    RestoreCaret(caret);
}

// A text that is no time of day ("24:00:00", "23:60:00") reads as the time held last.
double TEsgSpinEdit::TimeValue() const
{
    double v = 0;
    return rtl::TryStrToTime(Text(), v) ? v : FTimeValue;
}

// Empty text, and "0" for dates, counts as holding a value, because the readers turn those into
// Now or the held time. Normal and float kinds always hold one.
bool TEsgSpinEdit::TextHoldsValue() const
{
    double v = 0;
    switch (FSpinType) {
    case sptDate: return Text().empty() || Text() == "0" || rtl::TryStrToDate(Text(), v);
    case sptTime: return Text().empty() || rtl::TryStrToTime(Text(), v);
    default: return true;
    }
}

std::string TEsgSpinEdit::TimeText(double v) const
{
    // Without seconds, the text has hours and two-digit minutes only.
    return FShowSeconds ? rtl::TimeToStr(v) : rtl::FormatDateTime("h:nn", v);
}

void TEsgSpinEdit::SetTimeValue(double v)
{
    FTimeValue = v;
    if (HasState(rtl::csLoading)) return;
    // Times are clamped by the date limits, FMinDateValue and FMaxDateValue.
    FTimeValue = Limit(v, FMinDateValue, FMaxDateValue);
    int caret = SelStart();
    SetText(TimeText(FTimeValue));
    RestoreCaret(caret);
}

void TEsgSpinEdit::RestoreCaret(int SelStartBefore)
{
    SetSelStart(SelStartBefore);
    SetSelLength(0);
}

void TEsgSpinEdit::SetSpinType(TEsgSpinType v)
{
    // A new kind rereads the text as that kind and writes it back, clamped and in that kind's
    // form. Example: switching to sptNormal with text "3.7" fails the integer read, so FMinValue
    // is shown.
    FSpinType = v;
    switch (v) {
    case sptNormal: SetValue(Value()); break;
    case sptFloat: SetFloatValue(FloatValue()); break;
    case sptDate: SetDateValue(DateValue()); break;
    case sptTime: SetTimeValue(TimeValue()); break;
    }
}

void TEsgSpinEdit::SetPrecision(int v)
{
    FPrecision = v;
    // Precision changes the text only for float edits.
    if (FSpinType == sptFloat) SetFloatValue(FloatValue());
}

void TEsgSpinEdit::Loaded()
{
    ui::TMaskEdit::Loaded();
    // SetDateValue and SetTimeValue skipped the text while loading, so it is written here from the
    // stored value. SetSpinType then clamps it.
    if (FSpinType == sptDate) SetText(rtl::DateToStr(FDateValue));
    if (FSpinType == sptTime) SetText(TimeText(FTimeValue));
    SetSpinType(FSpinType);
}

// --- stepping

void TEsgSpinEdit::UpClick(bool Page)
{
    // A read-only edit beeps and stays unchanged. Page affects only the float step; integers step
    // by FIncrement either way.
    if (ReadOnly()) {
        EditorBeep();
        return;
    }
    switch (FSpinType) {
    case sptNormal: SetValue(Value() + FIncrement); break;
    case sptFloat: SetFloatValue(FloatValue() + (Page ? FIncrementFloatPage : FIncrementFloat)); break;
    case sptDate: StepDate(1); break;
    case sptTime: StepTime(true); break;
    }
}

void TEsgSpinEdit::DownClick(bool Page)
{
    if (ReadOnly()) {
        EditorBeep();
        return;
    }
    switch (FSpinType) {
    case sptNormal: SetValue(Value() - FIncrement); break;
    case sptFloat: SetFloatValue(FloatValue() - (Page ? FIncrementFloatPage : FIncrementFloat)); break;
    case sptDate: StepDate(-1); break;
    case sptTime: StepTime(false); break;
    }
}

// The field under the caret steps: day, month or year, in the order of the short date format.
void TEsgSpinEdit::StepDate(int Delta)
{
    // Field order comes from the short date format. Example: "M/d/yyyy" puts M at 1 and D at 3, so
    // dates are month-first.
    std::string fmt = rtl::UpperCase(rtl::FormatSettings.ShortDateFormat);
    auto pos1 = [&fmt](char ch) {
        std::size_t p = fmt.find(ch);
        return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
    };
    FUsDates = pos1('M') < pos1('D');
    const std::u32string& text = Chars();
    // The separator byte goes through unsigned char, so a byte above 127 does not become negative.
    char32_t sep = static_cast<unsigned char>(rtl::FormatSettings.DateSeparator);
    int p1 = PosFrom(text, sep);
    int p2 = p1 > 0 ? PosFrom(text, sep, static_cast<std::size_t>(p1)) : 0;
    int c = SelStart();
    enum { Day, Month, Year } unit;
    // Example: in "25/12/2024", p1 is 3 and p2 is 6. Caret 0 to 2 steps the first field, 3 to 5
    // the second, and anything later the year.
    if (FUsDates) unit = c < p1 ? Month : c < p2 ? Day : Year;
    else unit = c < p1 ? Day : c < p2 ? Month : Year;
    double d = DateValue();
    switch (unit) {
    case Day: d += Delta; break;
    case Month: d = rtl::IncMonth(d, Delta); break;
    case Year: d = StepYear(d, Delta); break;
    }
    SetDateValue(d);
}

void TEsgSpinEdit::StepTime(bool Up)
{
    const std::u32string& text = Chars();
    char32_t sep = static_cast<unsigned char>(rtl::FormatSettings.TimeSeparator);
    // t1 and t2 are the 1-based positions of the first two separators. A caret before t1 steps
    // hours, a caret from t2 on steps seconds when seconds are shown, and any other caret steps
    // minutes.
    int t1 = PosFrom(text, sep);
    int t2 = t1 > 0 ? PosFrom(text, sep, static_cast<std::size_t>(t1)) : 0;
    int c = SelStart();
    double step;
    if (c < t1) step = rtl::EncodeTime(FIncrementHours, 0, 0, 0);
    else if (FShowSeconds && c >= t2) step = rtl::EncodeTime(0, 0, FIncrementSeconds, 0);
    else step = rtl::EncodeTime(0, FIncrementMinutes, 0, 0);
    if (Up) {
        SetTimeValue(TimeValue() + step);
        return;
    }
    // Going down adds one day before subtracting. Example: 0:10 minus 30 minutes gives 0.986,
    // which is 23:40. 10:00 minus one hour gives 1.375, brought back to 0.375 by the next line.
    double t = TimeValue() + 1 - step;
    if (t > 1) t -= 1;
    SetTimeValue(t);
}

void TEsgSpinEdit::UpButtonClick(rtl::TObject*) { UpClick(false); }

void TEsgSpinEdit::DownButtonClick(rtl::TObject*) { DownClick(false); }

// --- character filtering

bool TEsgSpinEdit::IsValidChar(char32_t& Key)
{
    const rtl::TFormatSettings& fs = rtl::FormatSettings;
    auto ch = [](char c) { return static_cast<char32_t>(static_cast<unsigned char>(c)); };
    char32_t dec = ch(fs.DecimalSeparator), thou = ch(fs.ThousandSeparator);
    char32_t tsep = ch(fs.TimeSeparator), dsep = ch(fs.DateSeparator);
    auto is = [Key](char32_t sep) { return sep != 0 && Key == sep; };
    // Backspace is decided alone: it passes only while the editor is enabled.
    if (Key == 8) return FEditorEnabled;

    // Any separator, number character or minus passes, as does every control character except
    // Enter.
    bool valid =
        is(dec) || is(thou) || is(tsep) || is(dsep) || IsNumberChar(Key) || Key == U'-' || (Key < 32 && Key != 13);
    // A separator of another kind: only where it doubles as a number character.
    auto foreignSeparator = [&](char32_t sep, TEsgSpinType own) {
        // is(thou) compares Key, which equals sep here, with the thousand separator. A separator
        // that doubles as one of these stays valid only in normal and float edits.
        if (!is(sep) || FSpinType == own) return;
        bool doubles = sep == dec || is(thou) || sep == U'-' || sep == U'+';
        valid = doubles ? valid && (FSpinType == sptNormal || FSpinType == sptFloat) : false;
    };
    foreignSeparator(tsep, sptTime);
    foreignSeparator(dsep, sptDate);

    const std::u32string& text = Chars();
    std::u32string selected = rtl::Utf8Decode(SelText());
    // Minus goes only at the start. When the text already has one, the selection must hold it, so
    // typing replaces it.
    if (Key == U'-') {
        if (!Has(text, U'-')) valid = valid && SelStart() == 0;
        else valid = valid && Has(selected, U'-') && SelStart() == 0;
    }
    // Integer edits keep only number characters and minus.
    if (FSpinType == sptNormal) valid = valid && (IsNumberChar(Key) || Key == U'-');
    // Thousand separators are refused, as is a second decimal separator unless the selection holds
    // the first. Example: "3.14" with precision 2 has d = 2 and length 4, which is not below 4, so
    // a third decimal is refused.
    if (FSpinType == sptFloat && Key != 27 && Key != 13 && Key != 8) {
        if (is(thou)) valid = false;
        if (is(dec) && Has(text, dec) && !Has(selected, dec)) valid = false;
        int d = PosFrom(text, dec);
        if (FPrecision > 0 && d > 0 && SelStart() >= d && SelLength() == 0 && valid)
            valid = static_cast<int>(text.size()) < d + FPrecision;
    }
    // A third time separator is refused.
    if (FSpinType == sptTime && is(tsep) && std::count(text.begin(), text.end(), tsep) >= 2) valid = false;
    // A disabled editor accepts only control characters other than Backspace.
    if (valid && !FEditorEnabled) valid = Key < 32 && Key != 8;
    return valid;
}

void TEsgSpinEdit::KeyPress(char32_t& Key)
{
    // A refused key is zeroed with a beep, and a zero key never reaches the base edit.
    if (Key != 0 && !IsValidChar(Key)) {
        Key = 0;
        EditorBeep();
    }
    if (Key != 0) ui::TMaskEdit::KeyPress(Key);
}

// --- keys and messages

void TEsgSpinEdit::WndProc(ui::TMessage& Message)
{
    switch (Message.Msg) {
    case ui::WM_KEYDOWN:
        // The stepping keys are taken before any key event sees them.
        switch (Message.WParam) {
        // PageUp and PageDown step by a page, and Up and Down by one increment. These messages
        // return 0 without reaching the base edit.
        case ui::VK_PRIOR: UpClick(true); break;
        case ui::VK_NEXT: DownClick(true); break;
        case ui::VK_UP: UpButtonClick(this); break;
        case ui::VK_DOWN: DownButtonClick(this); break;
        default: ui::TMaskEdit::WndProc(Message); return;
        }
        Message.Result = 0;
        return;
    case ui::WM_CHAR:
        // With the Excel-style option, a '.' whose LParam has the tested bit set becomes the
        // format settings' decimal separator before the base edit sees it.
        if (Message.WParam == '.' && FExcelStyleDecimalSeparator && (Message.LParam & 0x00400000) != 0)
            Message.WParam = static_cast<unsigned char>(rtl::FormatSettings.DecimalSeparator);
        break;
    case ui::WM_PASTE:
    case ui::WM_CUT:
        // Paste and cut are dropped whole when the editor is disabled or read-only.
        if (!FEditorEnabled || ReadOnly()) return;
        break;
    default: break;
    }
    ui::TMaskEdit::WndProc(Message);
}

void TEsgSpinEdit::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    using namespace ui;
    // Return turns into Tab here, and a separate Tab key-down is posted to the edit's own window
    // to arrive later.
    if (Key == VK_RETURN && FReturnIsTab) {
        Key = VK_TAB;
        PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
    }
    // Zeroing Delete here also keeps Shift+Delete out of the cut branch below.
    if (Key == VK_DELETE && !FEditorEnabled) Key = 0;
    // Clipboard keys go through the paste and cut messages, which a locked edit ignores.
    bool ctrl = (Shift & ssCtrl) != 0, shift = (Shift & ssShift) != 0;
    if ((ctrl && Key == 'V') || (shift && Key == VK_INSERT)) {
        Perform(WM_PASTE, 0, 0);
        Key = 0;
    } else if ((ctrl && Key == 'X') || (shift && Key == VK_DELETE)) {
        Perform(WM_CUT, 0, 0);
        Key = 0;
    }
    ui::TMaskEdit::KeyDown(Key, Shift);
}

// --- focus

void TEsgSpinEdit::DoEnter()
{
    // Entry selects all unless the left button is down, so a click can place the caret. A disabled
    // editor selects all regardless.
    if (AutoSelect() && (ui::GetKeyState(ui::VK_LBUTTON) >= 0 || !FEditorEnabled)) SelectAll();
    ui::TMaskEdit::DoEnter();
}

// Leaving pulls the value back into its limits.
void TEsgSpinEdit::DoExit()
{
    // Each kind is rewritten only when its value lies outside the limits, so text within them
    // stays exactly as typed.
    ui::TMaskEdit::DoExit();
    switch (FSpinType) {
    case sptNormal: {
        int v = Value();
        if (Limit(v, FMinValue, FMaxValue) != v) SetValue(v);
        break;
    }
    case sptFloat: {
        double v = FloatValue();
        if (Limit(v, FMinFloatValue, FMaxFloatValue) != v) SetFloatValue(v);
        break;
    }
    // A date or time that does not exist gives way to the value the edit reports; a real one
    // becomes the value held.
    case sptDate: {
        double v = DateValue();
        // Example: "31/02/2024" fails the date read, so the date held last is written back.
        if (!TextHoldsValue() || Limit(v, FMinDateValue, FMaxDateValue) != v) SetDateValue(v);
        else FDateValue = v;
        break;
    }
    case sptTime: {
        double v = TimeValue();
        if (!TextHoldsValue() || Limit(v, FMinDateValue, FMaxDateValue) != v) SetTimeValue(v);
        else FTimeValue = v;
        break;
    }
    }
}

// --- look and layout

void TEsgSpinEdit::SetDirection(TSpinDirection v)
{
    FDirection = v;
    // The pair takes the new direction and is placed again.
    FButton->SetDirection(v);
    LayoutButton();
}

void TEsgSpinEdit::SetEditAlign(TEditAlign v)
{
    FEditAlign = v;
    SetTextAlignment(v == eaRight ? ui::taRightJustify : v == eaCenter ? ui::taCenter : ui::taLeftJustify);
}

void TEsgSpinEdit::SetSpinFlat(bool v)
{
    FSpinFlat = v;
    // Unlike the transparent setting, flatness does not place the pair again.
    FButton->UpButton()->SetFlat(v);
    FButton->DownButton()->SetFlat(v);
}

void TEsgSpinEdit::SetSpinTransparent(bool v)
{
    FSpinTransparent = v;
    FButton->UpButton()->SetTransparent(v);
    FButton->DownButton()->SetTransparent(v);
    LayoutButton();
}

void TEsgSpinEdit::SetIsWinXP(bool v)
{
    FIsWinXP = v;
    FButton->SetIsWinXP(v);
}

// The edit's font height plus a quarter of the smaller of it and the system font's, plus
// room for a single border.
int TEsgSpinEdit::MinHeight() const
{
    // The first measure uses the canvas's default font, and the second uses the edit's. Example:
    // 16 and 20 give 20 + 4 + 2 = 26, plus four border heights when there is a border.
    gfx::TCanvas measure;
    int s = measure.TextHeight("0");
    measure.Font().Assign(&Font());
    int f = measure.TextHeight("0");
    int h = f + std::min(s, f) / 4 + 2;
    if (BorderThickness() > 0) h += 4 * ui::GetSystemMetrics(ui::SM_CYBORDER);
    return h;
}

void TEsgSpinEdit::LayoutButton()
{
    // FInLayout stops re-entry, because SetBounds can resize the edit and call LayoutButton again.
    // The null check covers destruction.
    if (FButton == nullptr || FInLayout) return;
    FInLayout = true;
    int mh = MinHeight();
    // The edit only grows to its minimum height; it never shrinks here.
    if (Height() < mh) {
        SetBounds(Left(), Top(), Width(), mh);
    }
    // The pair keeps its width at the right edge, inset 5 pixels with a border or 1 without, and
    // is shortened by the same amount.
    int d = BorderThickness() > 0 ? 5 : 1;
    int pairWidth = FButton->Width();
    FButton->SetBounds(Width() - pairWidth - d, 0, pairWidth, Height() - d);
    FInLayout = false;
    InvalidateLayout();
}

void TEsgSpinEdit::Resize()
{
    ui::TMaskEdit::Resize();
    LayoutButton();
}

// The text stops short of the arrow pair.
int TEsgSpinEdit::TextAreaWidth() const
{
    // Example: a client width of 100 and a pair 15 wide leave 83 with a border and 80 without. The
    // result never goes below 0.
    if (FButton == nullptr) return ClientWidth();
    int m = BorderThickness() > 0 ? 0 : 3;
    return std::max(0, ClientWidth() - FButton->Width() - m - 2);
}

}  // namespace grid
