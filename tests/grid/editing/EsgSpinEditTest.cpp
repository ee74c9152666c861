// Spin edit: stepping and limits per value kind, character filtering, keys, focus and the auto-repeating arrows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "grid/editing/EsgSpinEdit.h"
#include "grid/editing/GridEditorContract.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/foundation/ExtUtilTestLocale.h"

namespace {

using grid::TEsgSpinEdit;

// Month-first dates with "/" and "h:nn:ss" times unless a test says otherwise.
struct LocaleScope : gridtest::LocaleScope {
    // The separators are decimal '.', thousand ',', date '/' and time ':', with month-first short
    // dates and h:nn:ss long times. The expected texts below are written in these.
    LocaleScope() : gridtest::LocaleScope('.', ',', '/', ':', "M/d/yyyy", "h:nn:ss") {}
};

// The second edit gives the focus somewhere to go, for the tests that leave the spin edit with Tab
// or by focusing elsewhere.
class EsgSpinEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(10, 10, 300, 200);
        Other = new ui::TEdit(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 100, 80, 22);
        Spin = new TEsgSpinEdit(Form);
        Spin->SetParent(Form);
        Spin->SetBounds(10, 10, 120, 24);
        Form->Show();
        // The spin edit starts focused, so typed text and key presses in the tests reach it.
        Spin->SetFocus();
    }
    void TearDown() override
    {
        // The repeat test hooks a clock that lives on its own stack. Unhooking it here keeps a
        // later test from reading it after it is gone.
        ui::SetMonotonicClock(nullptr);
        App.reset();
    }
    // Sets the text with a bare caret; for dates and times, the caret position chooses the field
    // that a step changes.
    void Put(const std::string& text, int caret)
    {
        Spin->SetText(text);
        Spin->SetSelStart(caret);
        Spin->SetSelLength(0);
    }

    // It is declared before App, so the locale is set before the application is made. Members are
    // destroyed in reverse order, so it also outlives the application.
    LocaleScope Locale;
    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    ui::TEdit* Other = nullptr;
    TEsgSpinEdit* Spin = nullptr;
};

// Up and Page choose UpClick or DownClick and the argument passed to it; Caret chooses the date or
// time field.
struct StepCase {
    const char* Name;
    grid::TEsgSpinType Kind;
    std::function<void(TEsgSpinEdit&)> Setup;
    const char* Text;
    int Caret;
    bool Up;
    bool Page;
    const char* Expected;
};

TEST_F(EsgSpinEditTest, StepsEachValueKindWithinItsLimits)
{
    auto none = [](TEsgSpinEdit&) {};
    auto dayFirst = [](TEsgSpinEdit&) {
        rtl::FormatSettings.DateSeparator = '.';
        rtl::FormatSettings.ShortDateFormat = "dd.MM.yyyy";
    };
    auto noSeconds = [](TEsgSpinEdit& s) { s.SetShowSeconds(false); };
    // The integer limits are 0 to 100 with step 1, so 99+5 stops at 100 and 1-5 at 0. Equal
    // limits, 0 and 0, leave 500+1 unclamped. Floats step by 0.1 and page by 1.0, so 1.5 paged
    // down is 0.5. A month step from 31 January keeps to February's last day. Minutes stepped by
    // 15 carry into the hour: 10:50 becomes 11:05.
    const StepCase cases[] = {
        {"int up by increment", grid::sptNormal, [](TEsgSpinEdit& s) { s.SetIncrement(2); }, "5", 0, true, false, "7"},
        {"int page is one increment", grid::sptNormal, none, "5", 0, true, true, "6"},
        {"int clamps at max", grid::sptNormal, [](TEsgSpinEdit& s) { s.SetIncrement(5); }, "99", 0, true, false, "100"},
        {"int clamps at min", grid::sptNormal, [](TEsgSpinEdit& s) { s.SetIncrement(5); }, "1", 0, false, false, "0"},
        {"int equal limits do not clamp", grid::sptNormal, [](TEsgSpinEdit& s) { s.SetMaxValue(0); }, "500", 0, true,
         false, "501"},
        {"float step", grid::sptFloat, none, "1.5", 0, true, false, "1.6"},
        {"float page step", grid::sptFloat, none, "1.5", 0, false, true, "0.5"},
        {"float with precision", grid::sptFloat, [](TEsgSpinEdit& s) { s.SetPrecision(2); }, "1", 0, true, false,
         "1.10"},
        {"float clamps at max", grid::sptFloat, none, "99.95", 0, true, true, "100"},
        {"month keeps day in month", grid::sptDate, none, "1/31/2021", 0, true, false, "2/28/2021"},
        {"day field of month-first", grid::sptDate, none, "1/31/2021", 3, false, false, "1/30/2021"},
        {"year field", grid::sptDate, none, "1/31/2021", 8, true, false, "1/31/2022"},
        {"day field of day-first", grid::sptDate, dayFirst, "31.01.2021", 0, true, false, "01.02.2021"},
        {"month field of day-first", grid::sptDate, dayFirst, "31.01.2021", 3, true, false, "28.02.2021"},
        {"leap day into a common year", grid::sptDate, none, "2/29/2024", 7, true, false, "2/28/2025"},
        {"hour down wraps past midnight", grid::sptTime, noSeconds, "0:00", 0, false, false, "23:00"},
        {"hour up wraps past midnight", grid::sptTime, noSeconds, "23:30", 0, true, false, "0:30"},
        {"minute field", grid::sptTime, none, "10:20:30", 4, true, false, "10:21:30"},
        {"second field", grid::sptTime, none, "10:20:30", 7, true, false, "10:20:31"},
        {"minutes by their increment", grid::sptTime, [](TEsgSpinEdit& s) { s.SetIncrementMinutes(15); }, "10:50:00", 3,
         true, false, "11:05:00"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A scope per case: its constructor restores month-first dates after a case that set
        // day-first ones.
        LocaleScope locale;
        // A fresh edit per case, so the increments, precision and flags set by one case do not
        // reach the next.
        auto* spin = new TEsgSpinEdit(Form);
        spin->SetParent(Form);
        spin->SetSpinType(c.Kind);
        c.Setup(*spin);
        spin->SetText(c.Text);
        spin->SetSelStart(c.Caret);
        if (c.Up) spin->UpClick(c.Page);
        else spin->DownClick(c.Page);
        EXPECT_EQ(spin->Text(), c.Expected);
        delete spin;
    }
}

TEST_F(EsgSpinEditTest, ADateStepKeepsTheCaretInItsField)
{
    Spin->SetSpinType(grid::sptDate);
    Put("1/31/2021", 3);
    // Caret 3 is in the day field. 31 January steps on to 1 February and then to 2 February, and
    // the caret stays at 3 although the text became shorter.
    Spin->UpClick(false);
    Spin->UpClick(false);
    EXPECT_EQ(Spin->Text(), "2/2/2021");
    EXPECT_EQ(Spin->SelStart(), 3);
    EXPECT_TRUE(Spin->UsDates());
}

TEST_F(EsgSpinEditTest, ATimeWithAnotherLocaleSeparatorStepsItsFields)
{
    rtl::FormatSettings.TimeSeparator = '.';
    rtl::FormatSettings.LongTimeFormat = "hh:nn:ss";
    Spin->SetSpinType(grid::sptTime);
    Spin->SetShowSeconds(false);
    // Caret 3 is in the minute field of 10.20, with '.' as the time separator.
    Put("10.20", 3);
    Spin->UpClick(false);
    EXPECT_EQ(Spin->Text(), "10.21");
    Spin->SetShowSeconds(true);
    // Setting the value again reformats the text, now with seconds.
    Spin->SetTimeValue(Spin->TimeValue());
    EXPECT_EQ(Spin->Text(), "10.21.00");
}

TEST_F(EsgSpinEditTest, WhileLoadingADateIsOnlyStoredAndShownWhenLoadingEnds)
{
    auto* spin = new TEsgSpinEdit(Form);
    spin->BeginLoading();
    spin->SetSpinType(grid::sptDate);
    spin->SetDateValue(rtl::EncodeDate(2020, 12, 24));
    // While loading, the date is held but the text keeps its initial 0; Loaded then shows the
    // date.
    EXPECT_EQ(spin->Text(), "0");
    spin->Loaded();
    EXPECT_EQ(spin->Text(), "12/24/2020");
}

// A day or a time of day that does not exist, typed and left with Tab, gives way to the value
// the edit held: the text shows what DateValue and TimeValue report, and a step goes on from
// there. A real value typed is taken, a value out of the limits pulled into them.
TEST_F(EsgSpinEditTest, AnImpossibleDateOrTimeTypedGivesWayToTheValueHeld)
{
    struct TCase {
        const char* Name;
        grid::TEsgSpinType Kind;
        bool Limits;
        const char* Typed;
        const char* Shown;
    };
    // 29 February 2023 falls back to the held 4/1/2024 even with limits set. The real date 28
    // February 2023 is instead pulled up to the lower limit, 1/1/2024.
    const TCase cases[] = {
        {"31 April", grid::sptDate, false, "4/31/2024", "4/1/2024"},
        {"29 February of a common year", grid::sptDate, false, "2/29/2023", "4/1/2024"},
        {"29 February within limits", grid::sptDate, true, "2/29/2023", "4/1/2024"},
        {"a real date", grid::sptDate, false, "4/30/2024", "4/30/2024"},
        {"a real date past the limits", grid::sptDate, true, "2/28/2023", "1/1/2024"},
        {"hour 24", grid::sptTime, false, "24:00:00", "8:30:00"},
        {"minute 60", grid::sptTime, false, "23:60:00", "8:30:00"},
        {"a real time", grid::sptTime, false, "23:59:00", "23:59:00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Spin->SetSpinType(c.Kind);
        // The limits are reset on each pass, because Spin is shared by every case.
        Spin->SetMinDateValue(c.Limits ? rtl::EncodeDate(2024, 1, 1) : 0);
        Spin->SetMaxDateValue(c.Limits ? rtl::EncodeDate(2024, 12, 31) : 0);
        if (c.Kind == grid::sptDate) Spin->SetDateValue(rtl::EncodeDate(2024, 4, 1));
        else Spin->SetTimeValue(rtl::EncodeTime(8, 30, 0, 0));
        Spin->SetFocus();
        Spin->SelectAll();
        ui::THeadlessBackend::TypeText(c.Typed);
        ASSERT_EQ(Spin->Text(), c.Typed);
        // Leaving with Tab is what checks the typed text, and the focus check right after confirms
        // that the edit was left.
        ui::THeadlessBackend::PressKey(ui::VK_TAB);
        ASSERT_TRUE(Other->Focused());
        EXPECT_EQ(Spin->Text(), c.Shown);
        const double reported = c.Kind == grid::sptDate ? Spin->DateValue() : Spin->TimeValue();
        EXPECT_EQ(c.Kind == grid::sptDate ? rtl::DateToStr(reported) : rtl::TimeToStr(reported), c.Shown);
    }
    Spin->SetSpinType(grid::sptDate);
    Spin->SetDateValue(rtl::EncodeDate(2024, 4, 1));
    Spin->SetFocus();
    Spin->SelectAll();
    ui::THeadlessBackend::TypeText("4/31/2024");
    // The impossible 4/31/2024 is still in the text. With the caret at 2, in the day field, a step
    // starts from the held 1 April and gives 2 April.
    Put(Spin->Text(), 2);
    Spin->UpClick(false);
    EXPECT_EQ(Spin->Text(), "4/2/2024");
}

TEST_F(EsgSpinEditTest, TextThatDoesNotConvertReadsAsTheFallbacks)
{
    Spin->SetMinValue(5);
    Spin->SetMinFloatValue(1.5);
    Spin->SetText("");
    // Empty text reads 0, not the minimum 5 that unconvertible text gives.
    EXPECT_EQ(Spin->Value(), 0);
    Spin->SetText("abc");
    EXPECT_EQ(Spin->Value(), 5);
    EXPECT_DOUBLE_EQ(Spin->FloatValue(), 5.0);  // the integer minimum, not MinFloatValue
    EXPECT_DOUBLE_EQ(Spin->TimeValue(), 0.0);
    Spin->SetMinDateValue(100);
    // An unconvertible date falls back to MinDateValue, and an unconvertible time to 0.
    EXPECT_DOUBLE_EQ(Spin->DateValue(), 100.0);
}

TEST_F(EsgSpinEditTest, ASteponAReadOnlyEditOnlyBeeps)
{
    Spin->SetReadOnly(true);
    Put("7", 0);
    // A read-only step leaves the text alone and adds exactly one to the editor's beep count.
    int beeps = grid::EditorBeepCount();
    Spin->UpClick(false);
    EXPECT_EQ(Spin->Text(), "7");
    EXPECT_EQ(grid::EditorBeepCount(), beeps + 1);
}

struct CharCase {
    const char* Name;
    grid::TEsgSpinType Kind;
    int Precision;
    const char* Text;
    int SelStart;
    int SelLength;
    char32_t Key;
    bool Valid;
};

TEST_F(EsgSpinEditTest, FiltersTypedCharactersByValueKind)
{
    // With precision 2, a digit at the end of 1.25 would make a third decimal, but one before the
    // separator does not. A separator is allowed only when the selection covers the existing one,
    // as 0..2 covers "1.". A minus goes only at position 0, and only if none is there or it is
    // selected. A time refuses a third separator.
    const CharCase cases[] = {
        {"digit past the precision", grid::sptFloat, 2, "1.25", 4, 0, U'3', false},
        {"digit before the separator", grid::sptFloat, 2, "1.25", 0, 0, U'3', true},
        {"second decimal separator", grid::sptFloat, 0, "1.25", 4, 0, U'.', false},
        {"separator over the first", grid::sptFloat, 0, "1.25", 0, 2, U'.', true},
        {"thousand separator in a float", grid::sptFloat, 0, "12", 2, 0, U',', false},
        {"minus at the start", grid::sptNormal, 0, "12", 0, 0, U'-', true},
        {"minus inside", grid::sptNormal, 0, "12", 1, 0, U'-', false},
        {"second minus", grid::sptNormal, 0, "-12", 0, 0, U'-', false},
        {"minus over the minus", grid::sptNormal, 0, "-12", 0, 1, U'-', true},
        {"letter in an integer", grid::sptNormal, 0, "1", 1, 0, U'a', false},
        {"time separator in an integer", grid::sptNormal, 0, "1", 1, 0, U':', false},
        {"date separator in an integer", grid::sptNormal, 0, "1", 1, 0, U'/', false},
        {"date separator in a date", grid::sptDate, 0, "1", 1, 0, U'/', true},
        {"second time separator", grid::sptTime, 0, "10:20", 5, 0, U':', true},
        {"third time separator", grid::sptTime, 0, "10:20:30", 8, 0, U':', false},
        {"enter", grid::sptTime, 0, "1", 1, 0, U'\r', false},
        {"backspace", grid::sptNormal, 0, "1", 1, 0, U'\b', true},
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Spin->SetSpinType(c.Kind);
        Spin->SetPrecision(c.Precision);
        Spin->SetText(c.Text);
        Spin->SetSelStart(c.SelStart);
        Spin->SetSelLength(c.SelLength);
        char32_t key = c.Key;
        EXPECT_EQ(Spin->IsValidChar(key), c.Valid);
    }
}

TEST_F(EsgSpinEditTest, ATimeSeparatorThatIsTheDecimalSeparatorStaysValidInNumbers)
{
    // With '.' as both the time and the decimal separator, it stays valid as a float's separator
    // but is refused in a date, whose separator is '/'.
    rtl::FormatSettings.TimeSeparator = '.';
    Spin->SetSpinType(grid::sptFloat);
    Put("12", 2);
    char32_t key = U'.';
    EXPECT_TRUE(Spin->IsValidChar(key));
    Spin->SetSpinType(grid::sptDate);
    Put("12", 2);
    EXPECT_FALSE(Spin->IsValidChar(key));
}

TEST_F(EsgSpinEditTest, RefusedTypingBeepsAndLeavesTheText)
{
    Put("12", 2);
    int beeps = grid::EditorBeepCount();
    // 'a' is refused with one beep and '3' is still typed, giving 123.
    ui::THeadlessBackend::TypeText("a3");
    EXPECT_EQ(Spin->Text(), "123");
    EXPECT_EQ(grid::EditorBeepCount(), beeps + 1);
}

TEST_F(EsgSpinEditTest, WithEditingDisabledTheTextCannotBeTypedDeletedPastedOrCut)
{
    Spin->SetEditorEnabled(false);
    Spin->SetValue(42);
    EXPECT_EQ(Spin->SelLength(), 2);  // setting Value selects the whole text
    ui::Clipboard().SetAsText("99");
    ui::THeadlessBackend::TypeText("5");
    ui::THeadlessBackend::PressKey(ui::VK_BACK);
    ui::THeadlessBackend::PressKey(ui::VK_DELETE);
    ui::THeadlessBackend::PressKey('V', ui::ssCtrl);
    ui::THeadlessBackend::PressKey('X', ui::ssCtrl);
    EXPECT_EQ(Spin->Text(), "42");
    // The clipboard still holds 99, so the cut copied nothing either.
    EXPECT_EQ(ui::Clipboard().AsText(), "99");
    Spin->SetEditorEnabled(true);
    Spin->SelectAll();
    // With editing back on, the paste replaces the selected text.
    ui::THeadlessBackend::PressKey('V', ui::ssCtrl);
    EXPECT_EQ(Spin->Text(), "99");
}

TEST_F(EsgSpinEditTest, ArrowAndPageKeysStepWithoutReachingOnKeyDown)
{
    Spin->SetSpinType(grid::sptFloat);
    Spin->SetText("1");
    int keyDowns = 0;
    // Counts OnKeyDown calls; the arrow and page keys must be handled before they reach it.
    Spin->OnKeyDown = [&](rtl::TObject*, ui::WORD&, ui::TShiftState) { ++keyDowns; };
    ui::THeadlessBackend::PressKey(ui::VK_UP);
    EXPECT_EQ(Spin->Text(), "1.1");
    ui::THeadlessBackend::PressKey(ui::VK_PRIOR);
    EXPECT_EQ(Spin->Text(), "2.1");
    ui::THeadlessBackend::PressKey(ui::VK_NEXT);
    // PgDn takes 2.1 to 1.1, and Down takes it to 1.0, shown as 1.
    ui::THeadlessBackend::PressKey(ui::VK_DOWN);
    EXPECT_EQ(Spin->Text(), "1");
    EXPECT_EQ(keyDowns, 0);
}

TEST_F(EsgSpinEditTest, TheKeypadDecimalKeyTypesTheLocaleSeparator)
{
    rtl::FormatSettings.DecimalSeparator = ',';
    rtl::FormatSettings.ThousandSeparator = '.';
    Spin->SetSpinType(grid::sptFloat);
    Spin->SetExcelStyleDecimalSeparator(true);
    Put("1", 1);
    // With ExcelStyleDecimalSeparator on, the '.' this message carries is typed as the locale's
    // ','.
    Spin->Perform(ui::WM_CHAR, '.', 0x00400000);
    ui::THeadlessBackend::TypeText("5");
    EXPECT_EQ(Spin->Text(), "1,5");
    EXPECT_DOUBLE_EQ(Spin->FloatValue(), 1.5);
}

TEST_F(EsgSpinEditTest, LeavingPullsTheValueIntoItsLimits)
{
    Spin->SetText("500");
    Other->SetFocus();
    // 500 is above the maximum 100 and is pulled down to it when the focus leaves; -3.5 likewise
    // goes to the minimum 0.
    EXPECT_EQ(Spin->Text(), "100");
    Spin->SetSpinType(grid::sptFloat);
    Spin->SetFocus();
    Spin->SetText("-3.5");
    Other->SetFocus();
    EXPECT_EQ(Spin->Text(), "0");
}

TEST_F(EsgSpinEditTest, AHeldArrowRepeatsAfter400MsThenEvery100MsUntilReleased)
{
    ui::TManualClock clock;
    ui::SetMonotonicClock(&clock);
    Spin->SetText("0");
    int clicks = 0;
    Spin->Button()->OnUpClick = [&](rtl::TObject*) { ++clicks; };
    grid::TExtTimerSpeedButton* up = Spin->Button()->UpButton();
    ui::THeadlessBackend::MouseDown(up, 3, 3);
    EXPECT_EQ(clicks, 1);  // the press steps at once
    // 399 ms is one short of the first repeat; the next millisecond brings it.
    clock.Advance(399);
    App->ProcessMessages();
    EXPECT_EQ(clicks, 1);
    clock.Advance(1);
    App->ProcessMessages();
    EXPECT_EQ(clicks, 2);
    // After the first repeat, each further 100 ms adds one click: two more here.
    clock.Advance(100);
    App->ProcessMessages();
    clock.Advance(100);
    App->ProcessMessages();
    EXPECT_EQ(clicks, 4);
    ui::THeadlessBackend::MouseUp(up, 3, 3);
    EXPECT_EQ(clicks, 4);  // the release adds no click
    clock.Advance(1000);
    App->ProcessMessages();
    EXPECT_EQ(clicks, 4);
}

TEST_F(EsgSpinEditTest, AnArrowClickStepsTheValueAndFocusesTheEdit)
{
    Other->SetFocus();
    Spin->SetText("3");
    grid::TExtTimerSpeedButton* down = Spin->Button()->DownButton();
    // A click on the down arrow steps 3 to 2 and takes the focus from the other edit.
    ui::THeadlessBackend::Click(down, 3, 3);
    EXPECT_EQ(Spin->Text(), "2");
    EXPECT_TRUE(Spin->Focused());
}

TEST_F(EsgSpinEditTest, TheArrowPairLaysOutItsButtonsByDirection)
{
    grid::TEsgSpinButton* pair = Spin->Button();
    pair->SetBounds(0, 0, 10, 30);
    // The two vertical halves share one row of pixels: up ends at 15 and down starts at 14.
    EXPECT_EQ(pair->Width(), 15);  // vertical pairs are at least 15 wide
    EXPECT_EQ(pair->UpButton()->BoundsRect(), rtl::Rect(0, 0, 15, 15));
    EXPECT_EQ(pair->DownButton()->BoundsRect(), rtl::Rect(0, 14, 15, 30));
    Spin->SetDirection(grid::spHorizontal);
    pair->SetBounds(0, 0, 10, 20);
    EXPECT_EQ(pair->Width(), 20);
    // Horizontal pairs put the down arrow on the left, and the up arrow, pointing right, on the
    // right.
    EXPECT_EQ(pair->DownButton()->BoundsRect(), rtl::Rect(0, 0, 10, 20));
    EXPECT_EQ(pair->UpButton()->BoundsRect(), rtl::Rect(11, 0, 21, 20));
    EXPECT_EQ(pair->UpButton()->ButtonDirection(), grid::bdRight);
}

TEST_F(EsgSpinEditTest, AFocusedArrowPairClicksItsArrowsFromTheKeyboard)
{
    auto* pair = new grid::TEsgSpinButton(Form);
    pair->SetParent(Form);
    pair->SetBounds(200, 10, 15, 30);
    pair->SetTabStop(true);
    std::string clicks;
    pair->OnUpClick = [&](rtl::TObject*) { clicks += "u"; };
    pair->OnDownClick = [&](rtl::TObject*) { clicks += "d"; };
    pair->SetFocus();
    EXPECT_NE(pair->UpButton()->TimeBtnState() & grid::tbFocusRect, 0u);
    // Space clicks the focused up arrow. Down clicks the down arrow and moves the focus rect to
    // it, so the next Space clicks down as well: udd.
    ui::THeadlessBackend::PressKey(ui::VK_SPACE);
    ui::THeadlessBackend::PressKey(ui::VK_DOWN);
    ui::THeadlessBackend::PressKey(ui::VK_SPACE);
    EXPECT_EQ(clicks, "udd");
    EXPECT_EQ(pair->FocusedButton(), pair->DownButton());
    EXPECT_EQ(pair->UpButton()->TimeBtnState() & grid::tbFocusRect, 0u);
    EXPECT_NE(pair->DownButton()->TimeBtnState() & grid::tbFocusRect, 0u);
}

TEST_F(EsgSpinEditTest, CustomArrowColoursPaintTheFaceAndABlackTriangle)
{
    grid::TEsgSpinButton* pair = Spin->Button();
    pair->SetButtonColor(gfx::clYellow);
    Form->PaintPending();
    grid::TExtTimerSpeedButton* up = pair->UpButton();
    // (1,1) lies on the yellow face and (6,3) inside the triangle, which custom colours paint
    // black.
    EXPECT_EQ(ui::THeadlessBackend::Pixel(up, 1, 1), gfx::clYellow);
    EXPECT_EQ(ui::THeadlessBackend::Pixel(up, 6, 3), gfx::clBlack);
}

}  // namespace
