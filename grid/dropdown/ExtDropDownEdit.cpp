// The drop-down edit's value, input types, character filter, clipboard and exit formatting.
#include "grid/dropdown/ExtDropDownEdit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "grid/dropdown/DropDownEditButton.h"
#include "grid/dropdown/DropDownRoutines.h"
#include "grid/foundation/ExtUtilTextForms.h"
#include "grid/foundation/TabText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StdCtrlsButtons.h"
#include "platform/ui/StyleServices.h"

namespace grid {

namespace {

using ui::TMessage;

// Decodes UTF-8 into code points, so every length and caret position in this file counts
// characters.
std::u32string U32(const std::string& s) { return rtl::Utf8Decode(s); }

std::string U8(const std::u32string& s) { return rtl::Utf8Encode(s); }

// ASCII digits only; digits from other scripts do not count.
bool IsDigitChar(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsAsciiLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

// Converts a number text with the locale's separators; a text that is no number gives 0.
double TextToFloat(const std::string& text)
{
    double value = 0;
    // Thousand separators are stripped first, so "1,234.5" reads as 1234.5 when comma and dot are
    // the locale's separators.
    if (!rtl::TryStrToFloat(StripThousandSeparators(text), value)) return 0;
    return value;
}

// A number with a fixed count of decimals. The platform's fixed format writes a number of
// more than 15 integer digits in exponent form with 15 digits, so a large result would show
// as "1.23456789012346E15" and lose its last digits; from 1e15 on every digit is written.
std::string FixedText(double value, int decimals)
{
    // Infinite and NaN values, and those below 1e15, go through the platform format.
    if (!std::isfinite(value) || std::fabs(value) < 1e15)
        return rtl::Format("%." + std::to_string(decimals) + "f", {value});
    // From 1e15 on a double is a multiple of 1/8: three decimals write it exactly.
    std::array<char, 400> buf{};
    // The absolute value is written with exactly three decimals, and the sign is added back at the
    // end.
    const auto written =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::fixed, 3);
    std::string digits(buf.data(), written.ptr);
    const std::size_t point = digits.find('.');
    // The digits are joined without the point. kept is the length up to the wanted decimals, with
    // decimals clamped to the range 0 to 3.
    std::string whole = digits.substr(0, point) + digits.substr(point + 1);
    const std::size_t kept = point + static_cast<std::size_t>(std::clamp(decimals, 0, 3));
    // Halves round away from zero, as the platform's number texts do.
    const bool up = kept < whole.size() && whole[kept] >= '5';
    whole.resize(kept);
    // Carries leftwards: each trailing '9' becomes '0'. When every digit was a '9', a '1' is put
    // in front, so "999" becomes "1000".
    for (std::size_t i = whole.size(); up && i-- > 0;) {
        if (whole[i] != '9') {
            ++whole[i];
            break;
        }
        whole[i] = '0';
        if (i == 0) whole.insert(whole.begin(), '1');
    }
    // A leading digit added by the carry lengthens the integer part, so its length is counted from
    // the end.
    const std::size_t intDigits = whole.size() - (kept - point);
    std::string text = whole.substr(0, intDigits);
    // Decimals beyond the third are padded with zeros, since the double holds no more digits
    // there.
    if (decimals > 0)
        text += rtl::FormatSettings.DecimalSeparator + whole.substr(intDigits) +
                std::string(static_cast<std::size_t>(std::max(0, decimals - 3)), '0');
    return value < 0 ? "-" + text : text;
}

constexpr char32_t Backspace = 8;
constexpr char32_t Tab = 9;
constexpr char32_t Enter = 13;
constexpr char32_t Escape = 27;

}  // namespace

TExtCustomDropDown::TExtCustomDropDown(rtl::TComponent* AOwner)
    : ui::TMaskEdit(AOwner), FDropDownHeader(std::make_unique<THeaderAppearance>(this)),
      FDropDownFooter(std::make_unique<TFooterAppearance>(this)),
      FButtonAppearance(std::make_unique<TExtButtonAppearance>()), FLabelFont(std::make_unique<gfx::TFont>())
{
    FLabelFont->OnChange = [this](rtl::TObject*) { UpdateLabel(); };
    FLblFntHeight = FLabelFont->Height();
    // The default size is 200 by 21. AdjustHeight raises the height later if the font needs more.
    SetBounds(Left(), Top(), 200, 21);
    SetText("");
    // Runs in the constructor, so this calls this class's own version, not a derived class's
    // override.
    CreateDropDownForm();
    FButton = new TDropDownEditButton(this, this);
    FButton->SetParent(this);
    Resize();
    ApplySelectionColorStyle(scOffice2007);
    SetComponentStyle(tsOffice2007Luna);
}

TExtCustomDropDown::~TExtCustomDropDown() = default;

void TExtCustomDropDown::Assign(const rtl::TPersistent* Source)
{
    // Only another drop-down edit is copied; any other source is ignored. The text is not copied.
    const auto* src = dynamic_cast<const TExtCustomDropDown*>(Source);
    if (src == nullptr) return;
    FFocusDraw = src->FFocusDraw;
    FForceShadow = src->FForceShadow;
    FDropDownEnabled = src->FDropDownEnabled;
    // The button's enabled state is recomputed from the copied flag and this control's own enabled
    // state.
    if (FButton != nullptr) FButton->SetEnabled(FDropDownEnabled && Enabled());
    FDropDownColor = src->FDropDownColor;
    FDropDownColorTo = src->FDropDownColorTo;
    FDropDownGradient = src->FDropDownGradient;
    FDropDownBorderColor = src->FDropDownBorderColor;
    FDropDownBorderWidth = src->FDropDownBorderWidth;
    FDropDownShadow = src->FDropDownShadow;
    FDropDownWidth = src->FDropDownWidth;
    FDropDownHeight = src->FDropDownHeight;
    FDropDownSizeable = src->FDropDownSizeable;
    FEditType = src->FEditType;
    FReturnIsTab = src->FReturnIsTab;
    FLengthLimit = src->FLengthLimit;
    FPrecision = src->FPrecision;
    FPrefix = src->FPrefix;
    FSuffix = src->FSuffix;
    FDefaultHandling = src->FDefaultHandling;
    FCanUndo = src->FCanUndo;
    FExcelStyleDecimalSeparator = src->FExcelStyleDecimalSeparator;
    FValidChars = src->FValidChars;
    FSigned = src->FSigned;
    FAutoThousandSeparator = src->FAutoThousandSeparator;
    FButtonAppearance->Assign(src->FButtonAppearance.get());
    FDropDownHeader->Assign(src->FDropDownHeader.get());
    FDropDownFooter->Assign(src->FDropDownFooter.get());
    FDropPosition = src->FDropPosition;
    FFlat = src->FFlat;
    // Setters are used here so that the button and images take the new values at once.
    SetDropDownButtonWidth(src->FButtonWidth);
    SetDropDownButtonHint(src->FButtonHint);
    FEditorEnabled = src->FEditorEnabled;
    // The glyph and caption are copied only when both controls have a button.
    if (FButton != nullptr && src->FButton != nullptr) {
        FButton->SetGlyph(&src->FButton->Glyph());
        FButton->SetCaption(src->FButton->Caption());
    }
    SetEtched(src->FEtched);
    SetImages(src->FImages);
    FSelectionColorStyle = src->FSelectionColorStyle;
    FSelectionColor = src->FSelectionColor;
    FSelectionColorTo = src->FSelectionColorTo;
}

void TExtCustomDropDown::Resize()
{
    ui::TMaskEdit::Resize();
    // Each resize re-checks the minimum height and places the button again.
    AdjustHeight();
}

// The text rectangle is set again on entering: the button or the border may have changed
// while the edit was not laid out.
void TExtCustomDropDown::DoEnter()
{
    ui::TMaskEdit::DoEnter();
    SetEditRect();
}

void TExtCustomDropDown::FontChanged()
{
    ui::TMaskEdit::FontChanged();
    AdjustHeight();
}

// A quarter of the smaller of the system font's and the edit font's text height, plus the
// edit font's text height.
int TExtCustomDropDown::MinimumHeight()
{
    gfx::TBitmap measure(1, 1);
    gfx::TCanvas& c = measure.Canvas();
    const int systemHeight = c.TextHeight("0");
    c.Font().Assign(&Font());
    const int fontHeight = c.TextHeight("0");
    // For example, a system height of 16 and a font height of 20 give 16 / 4 + 20 = 24.
    return std::min(systemHeight, fontHeight) / 4 + fontHeight;
}

void TExtCustomDropDown::AdjustHeight()
{
    const int minimum = MinimumHeight();
    if (Height() < minimum && !FGrowing) {
        // The resize comes back here; the guard stops a height the parent refuses from looping.
        FGrowing = true;
        SetBounds(Left(), Top(), Width(), minimum);
        FGrowing = false;
        return;
    }
    if (FButton != nullptr) {
        // With a border, the button is inset 4 pixels, or 3 pixels and 2 from the top when flat.
        // For example, a width of 200 and a button of 17 give x = 179 when not flat. Without a
        // border, it is inset 1 pixel at the top and bottom.
        const int bw = FButton->Width();
        if (BorderThickness() > 0) {
            const int a = 4;
            FButton->SetBounds(Width() - bw - (FFlat ? 3 : a), FFlat ? 2 : 0, bw, Height() - (FFlat ? 3 : a));
        } else {
            FButton->SetBounds(Width() - bw, 1, bw, Height() - 2);
        }
    }
    SetEditRect();
    Invalidate();
}

void TExtCustomDropDown::SetEditRect()
{
    const bool bordered = BorderThickness() > 0;
    const int buttonWidth = FButton != nullptr ? FButton->Width() : 0;
    // The text area starts at 1,1 with a border or at 2,3 without one, and ends 3 pixels before
    // the button.
    FEditRect = rtl::Rect(bordered ? 1 : 2, bordered ? 1 : 3, ClientWidth() - buttonWidth - 3, ClientHeight() + 1);
    // Our edits are always drawn with the 3-D look, so the left edge needs no extra pixel.
    SetTextOrigin(FEditRect.Left, FEditRect.Top);
}

void TExtCustomDropDown::SetEmptyText(const std::string& value)
{
    // Each empty-text setter repaints because the hint is drawn in Paint.
    FEmptyText = value;
    Invalidate();
}

void TExtCustomDropDown::SetEmptyTextFocused(bool value)
{
    FEmptyTextFocused = value;
    Invalidate();
}

void TExtCustomDropDown::SetEmptyTextStyle(gfx::TFontStyles value)
{
    FEmptyTextStyle = value;
    Invalidate();
}

void TExtCustomDropDown::Paint()
{
    ui::TMaskEdit::Paint();
    DrawDisabledText();
    // The hint is drawn after the base paint, on top of it.
    DrawEmptyText();
}

void TExtCustomDropDown::DrawEmptyText()
{
    // The hint shows only when it is set and the value, without prefix and suffix, is empty. While
    // focused, it shows only if FEmptyTextFocused is set.
    if (FEmptyText.empty() || !GetText().empty() || (Focused() && !FEmptyTextFocused)) return;
    gfx::TCanvas& c = Canvas();
    c.Font().Assign(&Font());
    c.Font().SetStyle(FEmptyTextStyle);
    c.Font().SetColor(0x808080);
    // The hint sits on the edit's colour where the system has the newer locale query; on
    // older systems, and under an application style, it is drawn transparently.
    const ui::TStyleServices& style = ui::StyleServices();
    // Styled means style services are on with a style other than the one named "Windows".
    const bool styled = style.Enabled() && style.Name() != "Windows";
    if (HasLocaleInfoEx() && !styled) {
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(Color());
    } else {
        c.Brush().SetStyle(gfx::bsClear);
    }
    c.TextOut(3, 2, FEmptyText);
    // The solid brush is restored for the painting that follows.
    c.Brush().SetStyle(gfx::bsSolid);
}

int TExtCustomDropDown::TextAreaWidth() const { return FEditRect.Right; }

// --- value ---

int TExtCustomDropDown::PrefixLength() const { return static_cast<int>(U32(FPrefix).size()); }

std::string TExtCustomDropDown::GetText() const
{
    // The prefix is removed only if the window text starts with it. The suffix is cut by its
    // length without checking what it contains. With prefix "$" and suffix " USD", "$12 USD" gives
    // "12". A text shorter than the suffix gives an empty value.
    std::u32string all = U32(WindowText());
    std::u32string prefix = U32(FPrefix);
    if (!prefix.empty() && all.compare(0, prefix.size(), prefix) == 0) all.erase(0, prefix.size());
    std::size_t suffix = U32(FSuffix).size();
    all.resize(all.size() >= suffix ? all.size() - suffix : 0);
    return U8(all);
}

int TExtCustomDropDown::ValueLength() const { return static_cast<int>(U32(GetText()).size()); }

void TExtCustomDropDown::SetText(const std::string& value)
{
    // An empty value becomes "0" for the number types. With a precision, money and float values
    // are reformatted; "Error" is left as it is.
    std::string v = value;
    bool numeric = FEditType == etNumeric || FEditType == etFloat || FEditType == etMoney || FEditType == etHex;
    if (v.empty() && numeric) v = "0";
    if (FPrecision > 0 && !v.empty() && v != "Error") {
        std::string spec = "%." + std::to_string(FPrecision);
        if (FEditType == etMoney) v = rtl::Format(spec + "n", {TextToFloat(v)});
        else if (FEditType == etFloat) v = FixedText(TextToFloat(v), FPrecision);
    }
    // Hex values are kept in upper case.
    if (FEditType == etHex) v = rtl::UpperCase(v);
    ui::TMaskEdit::SetText(FPrefix + v + FSuffix);
    // FOldText keeps the value without prefix and suffix. Setting the text clears the modified
    // flag.
    FOldText = v;
    SetModifiedFlag(false);
}

double TExtCustomDropDown::GetFloatValue() const
{
    std::string v = GetText();
    switch (FEditType) {
    case etString: {
        double value = 0;
        // A string edit reads its text directly, without stripping separators. Text that is not a
        // number gives 0.
        return rtl::TryStrToFloat(v, value) ? value : 0;
    }
    case etNumeric:
    case etFloat:
        // An empty value, "Error" and a lone minus all read as 0.
        if (v.empty() || v == "Error" || v == "-") return 0;
        return TextToFloat(v);
    case etMoney:
        v = StripThousandSeparators(v);
        // A trailing decimal separator left while typing is dropped, so "1,234." reads as 1234.
        if (!v.empty() && v.back() == DecimalSeparatorChar()) v.pop_back();
        if (v.empty() || v == "-") return 0;
        return TextToFloat(v);
    case etHex: return static_cast<double>(HexToInt(v));
    default: return 0;
    }
}

void TExtCustomDropDown::SetFloatValue(double value)
{
    // A negative precision means the general %g format instead of a fixed count of decimals.
    std::string spec = FPrecision < 0 ? std::string("%g") : "%." + std::to_string(FPrecision);
    switch (FEditType) {
    case etString:
    case etFloat: SetText(FPrecision < 0 ? rtl::Format(spec, {value}) : FixedText(value, FPrecision)); break;
    case etNumeric: SetText(rtl::Format(FPrecision < 0 ? spec : spec + "n", {value})); break;
    case etMoney:
        SetText(rtl::Format(FPrecision < 0 ? spec : spec + "f", {value}));
        // Money is regrouped after it is set.
        FormatMoneyText();
        break;
    // Hex takes the integer part, truncated toward zero.
    case etHex: SetText(rtl::IntToHex(static_cast<long long>(std::trunc(value)), 0)); break;
    default: break;
    }
    // Marks the value modified after the write. SetModifiedFlag has no effect when the editor is
    // disabled or read-only.
    SetModifiedFlag(true);
}

void TExtCustomDropDown::SetIntValue(long long value)
{
    switch (FEditType) {
    case etNumeric:
    // Types not listed, string among them, are left unchanged, but the modified flag is still set
    // below.
    case etFloat: SetText(std::to_string(value)); break;
    case etMoney:
        SetText(std::to_string(value));
        FormatMoneyText();
        break;
    case etHex: SetText(rtl::IntToHex(value, 0)); break;
    default: break;
    }
    SetModifiedFlag(true);
}

void TExtCustomDropDown::SetEditType(TDropDownEditType value)
{
    if (FEditType == value) return;
    FEditType = value;
    // A password shows '*' and turns undo off. Leaving the password type clears the mask
    // character.
    if (value == etPassword) {
        SetPasswordChar(U'*');
        FCanUndo = false;
    } else {
        SetPasswordChar(0);
    }
    // A current text that does not fit the new type is replaced by 0. Numeric needs an integer,
    // hex an integer or hexadecimal text, and float and money anything classed no further than
    // encFloat.
    TEditNumberClass kind = ClassifyEditNumber(GetText());
    if (value == etNumeric && kind != encInteger) SetIntValue(0);
    if ((value == etFloat || value == etMoney) && kind > encFloat) SetFloatValue(0);
    if (value == etHex && kind != encInteger && kind != encHexadecimal) SetIntValue(0);
}

void TExtCustomDropDown::SetPrecision(int value)
{
    if (FPrecision == value) return;
    // For the other types the call does nothing, and FPrecision keeps its old value.
    if (FEditType != etString && FEditType != etFloat && FEditType != etMoney) return;
    FPrecision = value;
    // Rewrites the current value with the new precision, or 0 when the text is no number.
    SetFloatValue(ClassifyEditNumber(GetText()) > encFloat ? 0 : GetFloatValue());
}

void TExtCustomDropDown::SetModifiedFlag(bool value)
{
    // A disabled or read-only editor keeps its flag as it is. Otherwise FIsModified mirrors the
    // platform's flag.
    if (!FEditorEnabled || ReadOnly()) return;
    SetModified(value);
    FIsModified = value;
}

void TExtCustomDropDown::RefreshModified()
{
    // Only raises FIsModified; it never clears it.
    if (Modified()) FIsModified = true;
}

// --- selection ---

void TExtCustomDropDown::SelectAll() { Select(PrefixLength(), PrefixLength() + ValueLength()); }

int TExtCustomDropDown::DecimalSeparatorPos() const
{
    std::u32string v = U32(GetText());
    std::size_t pos = v.find(static_cast<char32_t>(DecimalSeparatorChar()));
    // The position is 1-based, and 0 when there is no separator. For example, "12.5" gives 3.
    return pos == std::u32string::npos ? 0 : static_cast<int>(pos) + 1;
}

void TExtCustomDropDown::SelectBeforeDecimal()
{
    int ds = DecimalSeparatorPos();
    // The caret goes just before the separator, or to the start of the value when there is none.
    // With prefix "$" and "12.5", the caret lands at 3, between "2" and ".".
    int caret = PrefixLength() + (ds > 0 ? ds - 1 : 0);
    Select(caret, caret);
}

void TExtCustomDropDown::SelectAfterDecimal()
{
    int ds = DecimalSeparatorPos();
    // The caret goes just after the separator, or to the start of the value when there is none.
    // With prefix "$" and "12.5", the caret lands at 4.
    int caret = PrefixLength() + (ds > 0 ? ds : 0);
    Select(caret, caret);
}

int TExtCustomDropDown::IntegerPartLength() const
{
    std::u32string v = U32(GetText());
    std::size_t pos = v.find(static_cast<char32_t>(DecimalSeparatorChar()));
    // Returns the integer part's length plus one. For example, "12.5" gives 3 and "123" gives 4.
    // With a limit of 3, FilterChar therefore refuses a fourth integer digit.
    return static_cast<int>(pos == std::u32string::npos ? v.size() : pos) + 1;
}

// The caret stands in the integer part when it is at or before the decimal separator, or
// anywhere in the value when it has none (a whole number is all integer part).
bool TExtCustomDropDown::CaretInIntegerPart() const
{
    const int separator = DecimalSeparatorPos();
    const int integerEnd = separator > 0 ? separator - 1 : ValueLength();
    // For example, with p = 1 and "12.5", integerEnd is 2, so a SelStart of 3 counts as inside the
    // integer part.
    return SelStart() - PrefixLength() <= integerEnd;
}

void TExtCustomDropDown::SetWindowChars(const std::u32string& chars, int caret)
{
    // Writes the whole window text, prefix and suffix included. This skips SetText's formatting
    // and FOldText, and collapses the selection to the caret.
    ui::TMaskEdit::SetText(U8(chars));
    Select(caret, caret);
}

// --- messages ---

void TExtCustomDropDown::Change()
{
    // Swallows exactly one change notification and then clears the block. FilterChar and
    // FormatMoneyText set it.
    if (FBlockChange) {
        FBlockChange = false;
        return;
    }
    ui::TMaskEdit::Change();
}

void TExtCustomDropDown::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case ui::WM_CHAR: {
        const auto typed = static_cast<char32_t>(Message.WParam);
        // Escape is dropped here unless the parent takes it.
        if (typed == Escape && !PassEscapeToParent(Message)) return;
        // FilterChar inserts each accepted character itself and returns 0. Only Escape and Ctrl+C,
        // Ctrl+V and Ctrl+X come back nonzero and go on to the base.
        char32_t ch = FilterChar(typed, static_cast<std::uint32_t>(Message.LParam));
        if (typed == Enter && !PassEnterToParent(Message)) return;
        if (ch == 0) {
            // A result of 1 marks the character as handled, so the base does not insert it a
            // second time.
            Message.Result = 1;
            return;
        }
        Message.WParam = ch;
        break;
    }
    case ui::WM_SYSKEYDOWN:
        // Alt+Up and Alt+Down arrive as system keys.
        if ((Message.WParam == ui::VK_UP || Message.WParam == ui::VK_DOWN) &&
            FilterKeyDown(static_cast<ui::WORD>(Message.WParam)))
            return;
        break;
    case ui::WM_KEYDOWN: {
        const auto key = static_cast<ui::WORD>(Message.WParam);
        // An edit that cannot be typed in gets selector-style key handling. When the edit is
        // disabled, the key falls through to the normal path.
        if (!FEditorEnabled && Enabled()) {
            KeyDownNotEditable(Message);
            return;
        }
        if (key == ui::VK_RETURN && FReturnIsTab && !ControlHeld()) {
            // Enter moves on like Tab: the posted Tab reaches the form's dialog keys.
            TakeEnterBeforeTab();
            DoHideDropDown(false);
            if (Visible()) ui::PostMessage(Handle(), ui::WM_KEYDOWN, ui::VK_TAB, 0);
            Message.Result = 1;
            return;
        }
        // Navigation and pop-up keys are checked first, then clipboard shortcuts; either can
        // consume the key before the base sees it.
        if (FilterKeyDown(key)) return;
        if (ClipboardKey(key)) return;
        // The key's own handling (a cell editor's key-down among it) runs before an open
        // pop-up closes: Enter keeps the value, Escape restores it.
        ui::TMaskEdit::WndProc(Message);
        // Deleting in a money value regroups its thousands.
        if (key == ui::VK_DELETE && FEditType == etMoney) FormatMoneyText();
        if (FDroppedDown && (key == ui::VK_RETURN || key == ui::VK_ESCAPE)) DoHideDropDown(key == ui::VK_ESCAPE);
        return;
    }
    case ui::WM_LBUTTONDBLCLK:
    case ui::WM_LBUTTONDOWN:
        // A click on an edit that cannot be typed in opens its pop-up (with the re-open guard);
        // such an edit takes no double clicks, so a quick second click is a press like the first.
        if (!FEditorEnabled) {
            Message.Msg = ui::WM_LBUTTONDOWN;
            ui::TMaskEdit::WndProc(Message);
            OpenFromButton();
            return;
        }
        // A press inside the selection keeps it until the release.
        if (Message.Msg == ui::WM_LBUTTONDOWN && Focused() && SelLength() > 0) {
            const int at = PosAt(ui::GET_X_LPARAM(Message.LParam), ui::GET_Y_LPARAM(Message.LParam));
            if (at >= SelStart() && at <= SelStart() + SelLength()) {
                FButtonDown = true;
                return;
            }
        }
        break;
    case ui::WM_LBUTTONUP:
        // The release after such a press puts the caret where the mouse was released.
        if (FButtonDown) {
            FButtonDown = false;
            const int at = PosAt(ui::GET_X_LPARAM(Message.LParam), ui::GET_Y_LPARAM(Message.LParam));
            Select(at, at);
        }
        ui::TMaskEdit::WndProc(Message);
        KeepSelectionInValue();
        return;
    // Clipboard messages go to this class's own handlers, which check the edit type and ask the
    // veto events.
    case ui::WM_PASTE: Paste(); return;
    case ui::WM_COPY: Copy(); return;
    case ui::WM_CUT: Cut(); return;
    case ui::CM_WANTSPECIALKEY: WantSpecialKey(Message); return;
    case ui::CM_MOUSEENTER:
    case ui::CM_MOUSELEAVE:
        if (Enabled()) {
            // The hover state is tracked only for controls that paint their own border.
            FMouseInControl = Message.Msg == ui::CM_MOUSEENTER;
            if (PaintsOwnBorder()) Invalidate();
        }
        break;
    case ui::CM_VISIBLECHANGED:
        if (FLabel != nullptr) FLabel->SetVisible(Message.WParam != 0);
        break;
    case ui::CM_BORDERCHANGED:
        // The button and the text rectangle sit inside the border.
        AdjustHeight();
        break;
    case ui::CM_ENABLEDCHANGED:
        if (FLabel != nullptr && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
        if (FButton != nullptr) FButton->SetEnabled(Enabled() && FDropDownEnabled);
        break;
    case ui::WM_SETFOCUS:
        ui::TMaskEdit::WndProc(Message);
        // While loading, focus does nothing beyond the base handling.
        if (HasState(rtl::csLoading)) return;
        if (!FEditorEnabled) {
            // A pure selector shows no caret; its value is painted highlighted instead.
            ui::HideCaret(Handle());
            Invalidate();
        } else if (AutoSelect()) {
            // The value part only: the platform's select-all would take the prefix and suffix
            // too, and the next typed character would replace them.
            if (ui::GetKeyState(ui::VK_LBUTTON) >= 0) SelectAll();
        } else if (FEditType == etFloat || FEditType == etMoney) {
            // Float and money edits put the caret before the decimal separator.
            SelectBeforeDecimal();
        }
        return;
    case ui::WM_KILLFOCUS:
        // The value is reformatted before the base handles the loss of focus.
        ReformatOnExit();
        ui::TMaskEdit::WndProc(Message);
        if (!FEmptyText.empty() && GetText().empty()) Invalidate();  // the hint comes back
        return;
    default: break;
    }
    ui::TMaskEdit::WndProc(Message);
}

// Sound behaviour of AltGr: it reports Ctrl and Alt held together, and a character typed with
// it is an ordinary character, so Ctrl counts as held only without Alt.
bool TExtCustomDropDown::ControlHeld() const
{
    return ui::GetKeyState(ui::VK_CONTROL) < 0 && ui::GetKeyState(ui::VK_MENU) >= 0;
}

bool TExtCustomDropDown::IsAllowedMinus(char32_t ch) const
{
    // A minus is allowed only for signed numeric, float and money edits.
    return FSigned && ch == U'-' && (FEditType == etNumeric || FEditType == etFloat || FEditType == etMoney);
}

char32_t TExtCustomDropDown::FilterChar(char32_t ch, std::uint32_t keyData)
{
    if (!FEditorEnabled) return 0;
    const bool ctrl = ControlHeld();
    const int p = PrefixLength();
    const char32_t ds = static_cast<char32_t>(DecimalSeparatorChar());
    // Typing over a wholly selected value swallows the next change notification.
    if (!ctrl && SelLength() == ValueLength() && ValueLength() > 0) FBlockChange = true;
    if (ch == Enter) {
        // Enter is never inserted. OnKeyPress receives a copy of it unless Ctrl is held.
        if (!ctrl && OnKeyPress) {
            char32_t copy = Enter;
            OnKeyPress(this, copy);
        }
        return 0;
    }
    // Escape inserts nothing, so it never marks the value modified: with CanUndo the key
    // has just cleared that flag, and the type rules must not set it again.
    if (ch == Escape) return ch;
    // The character codes 3, 22 and 24 are Ctrl+C, Ctrl+V and Ctrl+X. They are passed back so the
    // base handles them.
    if (ctrl && (ch == 3 || ch == 22 || ch == 24)) return ch;
    // When the key data carries that flag, a dot or comma becomes the locale's decimal separator.
    if (FExcelStyleDecimalSeparator && (ch == U'.' || ch == U',') && (keyData & 0x400000) != 0) ch = ds;
    // Backspace at or before the end of the prefix, with nothing selected, is refused so the
    // prefix stays whole.
    if (ch == Backspace && p > 0 && SelStart() <= p && SelLength() == 0) return 0;
    // Once the integer part is at the limit, further characters in it are refused; Backspace, the
    // decimal separator and an allowed minus still pass. For example, with a limit of 3, "123.4"
    // and the caret before the point, a digit is refused.
    if (FLengthLimit > 0 && IntegerPartLength() > FLengthLimit && SelLength() == 0 && CaretInIntegerPart() &&
        ch != Backspace && ch != ds && !IsAllowedMinus(ch))
        return 0;
    // Backspace is carried out here through the base. Wiping the whole value clears the block set
    // above and calls Change, so the emptying is still reported.
    if (ch == Backspace) {
        bool wholeValue = SelLength() > 0 && SelLength() == ValueLength();
        ui::TMessage m{ui::WM_CHAR, Backspace, 0, 0};
        ui::TMaskEdit::WndProc(m);
        if (wholeValue) {
            FBlockChange = false;
            Change();
        }
        RefreshModified();
        return 0;
    }
    // Ctrl+Enter arrives as a line feed and is refused.
    if (ch == 10 && ctrl) return 0;
    // A minus in an unsigned numeric, float or money edit is refused.
    if (ch == U'-' && !FSigned && (FEditType == etNumeric || FEditType == etFloat || FEditType == etMoney)) {
        RefreshModified();
        return 0;
    }
    return FilterByType(ch);
}

char32_t TExtCustomDropDown::FilterByType(char32_t ch)
{
    const bool basic = ch == Backspace || ch == Tab || ch == Enter;
    // Inserts the character through the base, marks the value modified, and returns 0 so WndProc
    // inserts nothing more.
    auto pass = [&](char32_t c) {
        ui::TMessage m{ui::WM_CHAR, c, 0, 0};
        ui::TMaskEdit::WndProc(m);
        FIsModified = true;
        return char32_t(0);
    };
    switch (FEditType) {
    case etString:
    case etPassword: return pass(ch);
    case etNumeric:
        if (ch == U'-') {
            int p = PrefixLength();
            // A minus typed over the whole value leaves a lone "-", with the caret after it.
            // Otherwise the minus toggles the sign wherever the caret is.
            if (SelLength() > 0 && SelLength() == ValueLength()) {
                SetWindowChars(U32(FPrefix + "-" + FSuffix), p + 1);
                return 0;
            }
            ToggleSign(true);
            return 0;
        }
        // Digits, Backspace, Tab, Enter and anything typed with Ctrl held reach the base;
        // everything else is dropped.
        if (basic || IsDigitChar(ch) || ControlHeld()) {
            ui::TMessage m{ui::WM_CHAR, ch, 0, 0};
            ui::TMaskEdit::WndProc(m);
            RefreshModified();
        }
        return 0;
    case etFloat: return FilterFloat(ch, false);
    case etMoney: return FilterFloat(ch, true);
    // The character is converted on its own, and the first code point of the result is inserted.
    case etUppercase: return pass(U32(rtl::AnsiUpperCase(U8(std::u32string(1, ch))))[0]);
    case etLowerCase: return pass(U32(rtl::AnsiLowerCase(U8(std::u32string(1, ch))))[0]);
    case etMixedCase: {
        // After the insert, the whole value is capitalized again and the caret is put back where
        // it was.
        pass(ch);
        int caret = SelStart();
        SetWindowChars(U32(FPrefix + CapitalizeName(GetText()) + FSuffix), caret);
        return 0;
    }
    case etRange: {
        // Only digits and separators are taken. A separator is refused at the start of the value,
        // or right before or after another separator.
        if (!(basic || IsDigitChar(ch) || IsSeparatorChar(ch))) return 0;
        if (IsSeparatorChar(ch)) {
            std::u32string all = U32(WindowText());
            int caret = SelStart();
            if (caret <= PrefixLength()) return 0;
            if (caret > 0 && IsSeparatorChar(all[caret - 1])) return 0;
            if (caret < static_cast<int>(all.size()) && IsSeparatorChar(all[caret])) return 0;
        }
        return pass(ch);
    }
    case etHex:
        // Lower-case hex digits are let in; SetText puts them in upper case when the value is set
        // again.
        if (basic || ch == U'-' || IsDigitChar(ch) || (ch >= U'A' && ch <= U'F') || (ch >= U'a' && ch <= U'f'))
            return pass(ch);
        return 0;
    case etAlphaNumeric:
        if (basic || IsDigitChar(ch) || IsAsciiLetter(ch)) return pass(ch);
        return 0;
    case etValidChars:
        // Only the listed characters and Backspace get in.
        if (ch == Backspace || U32(FValidChars).find(ch) != std::u32string::npos) return pass(ch);
        return 0;
    }
    return 0;
}

bool TExtCustomDropDown::ThousandSeparatorMisplaced() const
{
    // Walks the thousand separators from left to right, each time measuring the caret's distance
    // to the next one and making the caret relative to the rest. Any separator within 2 of the
    // caret is misplaced, and so is a nearest separator more than 3 away.
    const char32_t ts = static_cast<char32_t>(ThousandSeparatorChar());
    std::u32string v = U32(GetText());
    int c = SelStart() - PrefixLength();
    int nearest = -1;
    std::size_t pos;
    while ((pos = v.find(ts)) != std::u32string::npos) {
        int p = static_cast<int>(pos) + 1;
        int distance = std::abs(p - c);
        if (distance < 3) return true;
        if (nearest < 0 || distance < nearest) nearest = distance;
        if (p <= c) c -= p;
        // For example, with "1,234" and the caret at 5, the distance is 3, so the separator is not
        // misplaced. With the caret at 3, the distance is 1, so it is.
        v.erase(0, pos + 1);
    }
    return nearest > 3;
}

char32_t TExtCustomDropDown::FilterFloat(char32_t ch, bool money)
{
    const char32_t ds = static_cast<char32_t>(DecimalSeparatorChar());
    const char32_t ts = static_cast<char32_t>(ThousandSeparatorChar());
    const int p = PrefixLength();
    std::u32string value = U32(GetText());
    std::u32string selected = U32(SelText());
    const bool hasDs = value.find(ds) != std::u32string::npos;
    const bool selHasDs = selected.find(ds) != std::u32string::npos;
    const bool basic = ch == Backspace || ch == Tab || ch == Enter;
    if (money) {
        // In money edits a second decimal separator, or any separator at precision 0, is
        // swallowed. With a precision, it moves the caret after the separator; over a wholly
        // selected value, that value first becomes 0, separator, 0.
        if (ch == ds && (hasDs || FPrecision == 0)) {
            if (FPrecision > 0) {
                if (SelLength() > 0 && SelLength() == ValueLength()) SetText(std::string("0") + char(ds) + "0");
                SelectAfterDecimal();
            }
            return 0;
        }
        // Money edits take only digits, minus, the decimal separator and Backspace, Tab or Enter.
        if (!(basic || ch == U'-' || IsDigitChar(ch) || ch == ds)) return 0;
    } else {
        // A comma or dot that is neither of the locale's separators is refused.
        if (ch == U',' && ds != U',' && ts != U',') return 0;
        if (ch == U'.' && ds != U'.' && ts != U'.') return 0;
        if (!(basic || ch == U',' || ch == U'-' || ch == U'.' || IsDigitChar(ch))) return 0;
        // A second decimal separator is refused unless the selection it replaces holds the first
        // one.
        if (ch == ds && !selHasDs && (hasDs || FPrecision == 0)) {
            if (FPrecision > 0) SelectAfterDecimal();
            return 0;
        }
        // A second comma is refused unless the selection it replaces holds the first one, or comma
        // is the thousand separator.
        if (ch == U',' && value.find(U',') != std::u32string::npos && selected.find(U',') == std::u32string::npos &&
            ts != U',')
            return 0;
    }
    // A separator typed where ThousandSeparatorMisplaced finds the grouping broken is refused.
    if ((ch == ts || ch == ds) && ts != 0 && value.find(ts) != std::u32string::npos && ThousandSeparatorMisplaced())
        return 0;
    int c = SelStart() - p;
    int dsIndex = DecimalSeparatorPos();  // 1-based, 0 = none
    // The fraction is full when it already has FPrecision digits and the caret is in it. For
    // example, precision 2, "1.25" and c = 3: dsIndex is 2, c ≥ 2, c ≥ 4 − 2, and 4 − 2 ≥ 2.
    bool fractionFull = FPrecision > 0 && dsIndex > 0 && c >= dsIndex &&
                        c >= static_cast<int>(value.size()) - FPrecision &&
                        static_cast<int>(value.size()) - dsIndex >= FPrecision;
    if (fractionFull && (IsDigitChar(ch) || ch == ds) && SelLength() == 0) {
        // In a full fraction, a digit overwrites the next digit by selecting it. At the end of the
        // value the digit is refused.
        if (IsDigitChar(ch) && c < static_cast<int>(value.size())) {
            Select(SelStart(), SelStart() + 1);
        } else {
            return 0;
        }
    }
    // A decimal separator typed into an empty value becomes "0" plus the separator, with the caret
    // after it.
    if (SelStart() == 0 && value.empty() && ch == ds) {
        SetWindowChars(std::u32string(U"0") + ds, 2);
        FIsModified = true;
        return 0;
    }
    // Anything but a lone minus with no selection is inserted through the base. Money is regrouped
    // after each such character except the decimal separator.
    if (ch != U'-' || SelLength() > 0) {
        ui::TMessage m{ui::WM_CHAR, ch, 0, 0};
        ui::TMaskEdit::WndProc(m);
        RefreshModified();
        std::string now = GetText();
        if (money && !now.empty() && now != "-" && ch != ds) {
            if (Modified()) FIsModified = true;
            FormatMoneyText();
        }
        return 0;
    }
    // A lone minus toggles the sign. FPrecision is zeroed around the toggle and put back
    // afterwards.
    int saved = FPrecision;
    FPrecision = 0;
    ToggleSign(false);
    FPrecision = saved;
    return 0;
}

void TExtCustomDropDown::ToggleSign(bool numeric)
{
    const int p = PrefixLength();
    const int q = SelStart();
    std::u32string value = U32(GetText());
    // Without a minus, one is put at the start of the value and the caret moves one place right.
    if (value.find(U'-') == std::u32string::npos) {
        SetWindowChars(U32(FPrefix) + U"-" + value + U32(FSuffix), q + 1);
        FIsModified = true;
        return;
    }
    // Otherwise the first character of the value is removed. The caret moves one place left, but
    // not into the prefix.
    value.erase(0, 1);
    SetWindowChars(U32(FPrefix) + value + U32(FSuffix), q > p ? q - 1 : p);
    if (!numeric) FIsModified = true;
    else RefreshModified();
}

void TExtCustomDropDown::FormatMoneyText()
{
    std::u32string value = U32(GetText());
    if (value.empty()) return;
    std::u32string sign;
    if (value[0] == U'-') sign = U"-";
    const char32_t ds = static_cast<char32_t>(DecimalSeparatorChar());
    std::size_t dsPos = value.find(ds);
    std::u32string fraction = dsPos == std::u32string::npos ? std::u32string() : value.substr(dsPos);
    double whole = std::trunc(std::fabs(GetFloatValue()));
    // The integer part is rebuilt from the value's absolute whole number, grouped when
    // FAutoThousandSeparator is set, and cut at the decimal separator. The typed fraction and sign
    // are kept as they are.
    std::u32string integer = U32(rtl::Format(FAutoThousandSeparator ? "%n" : "%f", {whole}));
    std::size_t cut = integer.find(ds);
    if (cut != std::u32string::npos) integer.resize(cut);
    std::u32string newValue = sign + integer + fraction;
    // The caret shifts by the change in length. For example, "1234" with the caret before ".5"
    // becomes "1,234.5", and the caret moves one place right.
    int caret = SelStart() + static_cast<int>(newValue.size()) - static_cast<int>(value.size());
    std::u32string window = U32(FPrefix) + newValue + U32(FSuffix);
    // The change notification is swallowed only when the text really changes. If the window
    // already holds the result, nothing is written and the block is cleared.
    FBlockChange = value != newValue;
    if (U32(WindowText()) != window) ui::TMaskEdit::SetText(U8(window));
    else FBlockChange = false;
    Select(std::max(caret, 0), std::max(caret, 0));
}

// Typing is off, so the edit is a pure selector: Enter, Escape and F4 work the pop-up (unless
// read-only), Tab, Enter and Escape go on to the platform's dialog-key handling, and every
// other key (Delete, arrows, Home, End) is dropped so it cannot change the value or the caret.
void TExtCustomDropDown::KeyDownNotEditable(ui::TMessage& Message)
{
    using namespace ui;
    const auto key = static_cast<WORD>(Message.WParam);
    // Alt+Up and Alt+Down toggle the pop-up and then go on through the checks below.
    if ((key == VK_UP || key == VK_DOWN) && GetKeyState(VK_MENU) < 0) {
        if (FDroppedDown) DoHideDropDown(false);
        else DoShowDropDown();
    }
    if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) {
        // The control's own key handling runs first, as on an editable edit: a list-like
        // drop-down takes its hot item on Enter before the pop-up closes.
        ui::TMaskEdit::WndProc(Message);
        // The base's handling may zero WParam to consume the key. A read-only edit does not open
        // or close the pop-up.
        if (Message.WParam == 0 || ReadOnly()) return;
        if (key == VK_RETURN) {
            if (FReturnIsTab) {
                if (Visible()) PostMessage(Handle(), WM_KEYDOWN, VK_TAB, 0);
            } else {
                DoHideDropDown(false);
            }
        } else if (key == VK_ESCAPE) {
            DoHideDropDown(true);
        }
        return;
    }
    // Every other key reaches the control's key handling (a picker steps through its values
    // with it) but never the text: the value cannot be typed, deleted or walked through.
    if (DoKeyDown(Message)) {
        Message.Result = 0;
        return;
    }
    if (key == VK_F4 && !ReadOnly()) {
        if (FDroppedDown) DoHideDropDown(false);
        else DoShowDropDown();
    }
    // The key is zeroed so that nothing after this handler sees it.
    Message.WParam = 0;
    Message.Result = 0;
}

void TExtCustomDropDown::KeyDown(ui::WORD& Key, ui::TShiftState Shift)
{
    // A non-editable edit bypasses the mask edit's key handling and goes straight to the plain
    // control's.
    if (FEditorEnabled) ui::TMaskEdit::KeyDown(Key, Shift);
    else ui::TCustomControl::KeyDown(Key, Shift);
}

bool TExtCustomDropDown::FilterKeyDown(ui::WORD key)
{
    using namespace ui;
    // Returns true when the key is handled or dropped here. For example, with prefix "$" and value
    // "12", p is 1 and end is 3.
    const int p = PrefixLength();
    const int end = p + ValueLength();
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const int selEnd = SelStart() + SelLength();
    // F4 and Alt+Up or Alt+Down toggle the pop-up.
    if (key == VK_F4 || ((key == VK_UP || key == VK_DOWN) && GetKeyState(VK_MENU) < 0)) {
        if (FDroppedDown) DoHideDropDown(false);
        else DoShowDropDown();
        return true;
    }
    // Ctrl+A selects the value only, without the prefix and suffix.
    if (ControlHeld() && key == 'A') {
        SelectAll();
        return true;
    }
    // Right at the end of the value, and Delete there with nothing selected, are refused so the
    // suffix stays whole.
    if (!FSuffix.empty() && key == VK_RIGHT && selEnd >= end) return true;
    if (!FSuffix.empty() && key == VK_DELETE) {
        if (selEnd >= end && SelLength() == 0) return true;
        SetModifiedFlag(true);
    }
    // Left at the end of the prefix is refused so the caret cannot enter it.
    if (!FPrefix.empty() && key == VK_LEFT && selEnd <= p) return true;
    // End and Home stop at the value's bounds instead of the text's. With Shift they extend the
    // selection to that bound.
    if (!FSuffix.empty() && key == VK_END) {
        if (shift) Select(SelStart(), end);
        else Select(end, end);
        return true;
    }
    if (!FPrefix.empty() && key == VK_HOME) {
        if (shift) Select(end, p);
        else Select(p, p);
        return true;
    }
    // Sound behaviour: Backspace is refused only where it would delete part of the prefix,
    // so the caret after the first character of the value still deletes that character.
    if (!FPrefix.empty() && key == VK_BACK) {
        if (SelStart() <= p && SelLength() == 0) return true;
        SetModifiedFlag(true);
    }
    // Delete is refused when it would push the integer part past the length limit.
    if (key == VK_DELETE && FLengthLimit > 0 && SelStart() >= p && DeleteOverfillsIntegerPart()) return true;
    return false;
}

// Delete must not get round the length limit: taking out the decimal separator would join
// the fraction to the integer part. Only a deletion that lengthens the integer part past the
// limit is refused, so a value set longer than the limit can still be shortened.
bool TExtCustomDropDown::DeleteOverfillsIntegerPart() const
{
    const char32_t ds = static_cast<char32_t>(DecimalSeparatorChar());
    const std::u32string before = U32(GetText());
    std::u32string after = before;
    const auto caret = static_cast<std::size_t>(SelStart() - PrefixLength());
    if (caret >= after.size()) return false;
    // For example, with a limit of 3, deleting the point from "12.34" gives "1234". Its integer
    // part of 4 is over 3 and longer than the earlier 2, so the delete is refused.
    after.erase(caret, SelLength() > 0 ? static_cast<std::size_t>(SelLength()) : 1);
    // With no separator, find gives npos, and the minimum turns it into the whole length.
    auto integerDigits = [ds](const std::u32string& v) { return static_cast<int>(std::min(v.find(ds), v.size())); };
    const int grown = integerDigits(after);
    return grown > FLengthLimit && grown > integerDigits(before);
}

// After a click: a caret or selection inside the prefix selects the whole value; one beyond
// the value's end is pulled back to it, so the suffix is never selected or typed into.
void TExtCustomDropDown::KeepSelectionInValue()
{
    const int p = PrefixLength();
    const int end = p + ValueLength();
    if (!FPrefix.empty() && SelStart() < p) {
        SelectAll();
        return;
    }
    if (FSuffix.empty()) return;
    if (SelLength() == 0 && SelStart() > end) Select(end, end);
    else if (SelStart() + SelLength() > end) Select(SelStart(), end);
}

bool TExtCustomDropDown::ClipboardKey(ui::WORD key)
{
    using namespace ui;
    const bool ctrl = ControlHeld();
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    UINT message = 0;
    // The shortcuts handled are Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Insert, Shift+Delete and
    // Shift+Insert.
    if (ctrl && key == 'C') message = WM_COPY;
    else if (ctrl && key == 'X') message = WM_CUT;
    else if (ctrl && key == 'V') message = WM_PASTE;
    else if (ctrl && key == VK_INSERT) message = WM_COPY;
    else if (shift && key == VK_DELETE) message = WM_CUT;
    else if (shift && key == VK_INSERT) message = WM_PASTE;
    if (message == 0) return false;
    // Through the messages, so that the type checks and the veto events see every paste.
    Perform(message, 0, 0);
    return true;
}

std::string TExtCustomDropDown::SelectedValuePart() const
{
    const std::u32string value = U32(GetText());
    // The selection is mapped into the value, with its start clamped. substr stops at the value's
    // end, so suffix characters are never included.
    const int start = std::clamp(SelStart() - PrefixLength(), 0, static_cast<int>(value.size()));
    return U8(value.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(std::max(0, SelLength()))));
}

void TExtCustomDropDown::Copy()
{
    // OnClipboardCopy can veto the copy. It is not asked while a cut is in progress.
    if (OnClipboardCopy && !FBlockCopy) {
        bool allow = true;
        OnClipboardCopy(this, SelectedValuePart(), allow);
        if (!allow) return;
    }
    ui::TMaskEdit::CopyToClipboard();
}

void TExtCustomDropDown::Cut()
{
    // A cut changes the value, so a disabled or read-only editor refuses it. OnClipboardCut can
    // veto it.
    if (!FEditorEnabled || ReadOnly()) return;
    FBlockCopy = true;
    bool allow = true;
    if (OnClipboardCut) OnClipboardCut(this, SelectedValuePart(), allow);
    if (allow) ui::TMaskEdit::CutToClipboard();
    FBlockCopy = false;
}

void TExtCustomDropDown::Paste()
{
    if (ReadOnly()) return;
    if (!ui::Clipboard().HasFormat(ui::CF_TEXT)) return;
    // One line's value, as a grid cell's editor takes it: a spreadsheet's one cell `12 LF`
    // pastes as 12, a block of cells as its first cell.
    const std::u32string t = U32(OneCellOfTabText(ui::Clipboard().AsText(), false));
    const int p = PrefixLength();
    std::u32string value = U32(GetText());
    int start = std::clamp(SelStart() - p, 0, static_cast<int>(value.size()));
    int length = std::min(SelLength(), static_cast<int>(value.size()) - start);
    // The new value is the old one with the selection replaced by the pasted text. For example,
    // "12" with the caret at 1 and "5" pasted gives "152".
    std::u32string n = value.substr(0, start) + t + value.substr(start + length);
    const bool hadSelection = SelLength() > 0;
    const std::string N = U8(n);
    bool allow = true;
    // OnClipboardPaste sees the resulting value and can veto it.
    if (OnClipboardPaste) OnClipboardPaste(this, N, allow);
    if (!allow) return;
    // Pasted plus current characters, minus the selection, must fit MaxLength. Prefix and suffix
    // are not counted.
    if (MaxLength() > 0 && static_cast<int>(t.size() + value.size()) - SelLength() > MaxLength()) return;
    const bool hasMinus = n.find(U'-') != std::u32string::npos;
    switch (FEditType) {
    case etString:
    case etPassword: SetText(N); break;
    case etNumeric:
        // For the number types the whole result must be valid and fit the sign rule, or nothing is
        // pasted. SetText clears the modified flag, so FIsModified is set after it.
        if (ClassifyEditNumber(N) != encInteger || (!FSigned && hasMinus)) return;
        SetText(N);
        FIsModified = true;
        break;
    case etFloat:
    case etMoney:
        if (ClassifyEditNumber(N) > encFloat) return;
        // With precision 0, pasted text containing a decimal separator is refused.
        if (FPrecision == 0 && t.find(static_cast<char32_t>(DecimalSeparatorChar())) != std::u32string::npos) return;
        if (!FSigned && hasMinus) return;
        SetText(N);
        // Reformats the pasted value to the edit's precision.
        SetFloatValue(GetFloatValue());
        FIsModified = true;
        break;
    case etUppercase: SetText(rtl::AnsiUpperCase(N)); break;
    case etLowerCase: SetText(rtl::AnsiLowerCase(N)); break;
    case etMixedCase: SetText(CapitalizeName(N)); break;
    case etAlphaNumeric:
        if (!std::all_of(n.begin(), n.end(), [](char32_t c) { return IsDigitChar(c) || IsAsciiLetter(c); })) return;
        SetText(N);
        FIsModified = true;
        break;
    case etValidChars: {
        std::u32string valid = U32(FValidChars);
        if (!std::all_of(n.begin(), n.end(), [&](char32_t c) { return valid.find(c) != std::u32string::npos; })) return;
        SetText(N);
        FIsModified = true;
        break;
    }
    case etRange:
    // Range and hex edits take no pastes.
    case etHex: return;
    }
    // A money value longer than 3 characters ends wholly selected. Otherwise a pasted selection
    // selects the new text, and a plain caret ends up after it.
    if (FEditType == etMoney && ValueLength() > 3) {
        SelectAll();
    } else if (hadSelection) {
        Select(p + start, p + start + static_cast<int>(t.size()));
    } else {
        int caret = p + start + static_cast<int>(t.size());
        Select(caret, caret);
    }
    if (FEditType == etString || FEditType == etUppercase || FEditType == etMixedCase || FEditType == etLowerCase ||
        FEditType == etPassword)
        FIsModified = true;
}

void TExtCustomDropDown::ReformatOnExit()
{
    const bool empty = GetText().empty();
    const bool floating = FEditType == etFloat || FEditType == etMoney;
    // Float and money edits with a precision are rewritten on leaving while keeping the modified
    // flag. For example, precision 2 turns "3.1" into "3.10". An empty value is skipped only when
    // nulls are allowed.
    if (FPrecision > 0 && floating && (!empty || !FAllowNumericNullValue)) {
        bool modified = FIsModified;
        SetFloatValue(GetFloatValue());
        SetModifiedFlag(modified);
    }
    // Without null values, an empty numeric edit gets EmptyNumericValue, and empty float and money
    // edits get 0.
    if (FEditType == etNumeric && empty && !FAllowNumericNullValue) SetText(std::to_string(EmptyNumericValue()));
    if (floating && empty && !FAllowNumericNullValue) SetFloatValue(0);
}

}  // namespace grid
