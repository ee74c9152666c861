// Flat date/time picker painting and the base cell checker.
#include <gtest/gtest.h>

#include <memory>

#include "grid/core/ExtStringGridCheck.h"
#include "grid/editing/EsgDateTimePicker.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

namespace {

// Each test starts from a form holding one picker of fixed size and date, so the two pickers
// compared below show the same text and their pixels can be read back from the headless backend.
class EsgDateTimePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        // The backend is set before the form and picker are made, so both are created under it.
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(10, 10, 400, 200);
        Picker = new grid::TEsgDateTimePicker(Form);
        Picker->SetParent(Form);
        Picker->SetBounds(10, 10, 150, 22);
        Picker->SetDateTime(rtl::EncodeDate(2021, 5, 17));
    }
    // The form and its controls are made with owners and never deleted here; resetting the
    // application is the whole teardown.
    void TearDown() override { App.reset(); }

    // The picker's button area: the rightmost button width of its client area.
    rtl::TPoint ButtonPoint(int dx, int dy) const
    {
        // dx counts from the left edge of the button area and dy from the top of the client area.
        return {Picker->ClientWidth() - Picker->ButtonWidth() + dx, dy};
    }

    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    grid::TEsgDateTimePicker* Picker = nullptr;
};

TEST_F(EsgDateTimePickerTest, WithoutMetroStyleItPaintsExactlyAsThePlatformPicker)
{
    auto* plain = new ui::TDateTimePicker(Form);
    plain->SetParent(Form);
    plain->SetBounds(10, 60, 150, 22);
    plain->SetDateTime(Picker->DateTime());
    Picker->SetButtonColor(gfx::clRed);
    Picker->SetBorderColor(gfx::clBlue);
    auto* other = new ui::TEdit(Form);
    other->SetParent(Form);
    other->SetBounds(10, 100, 50, 22);
    Form->Show();
    other->SetFocus();
    Form->PaintPending();
    // The scan runs two pixels past each side of the client area, so the border drawn outside it
    // is compared too. The red button and blue border must change nothing while metro style is
    // off. Focus sits in the other edit, so neither picker paints a focused state.
    int differing = 0;
    for (int y = -2; y < Picker->ClientHeight() + 2; ++y)
        for (int x = -2; x < Picker->ClientWidth() + 2; ++x)
            if (ui::THeadlessBackend::Pixel(Picker, x, y) != ui::THeadlessBackend::Pixel(plain, x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(EsgDateTimePickerTest, MetroStylePaintsAColouredButtonWithATriangleButKeepsTheTimeSpin)
{
    Picker->SetMetroStyle(true);
    Picker->SetButtonColor(gfx::clYellow);
    Picker->SetButtonTextColor(gfx::clBlue);
    Form->Show();
    Form->PaintPending();
    // Four pixels in from the button's right edge and three up from its bottom: on the face, clear
    // of the triangle.
    rtl::TPoint face = ButtonPoint(Picker->ButtonWidth() - 4, Picker->ClientHeight() - 3);
    EXPECT_EQ(ui::THeadlessBackend::Pixel(Picker, face.X, face.Y), gfx::clYellow);
    // Inside the triangle below its top edge (seven below the face's top, one pixel in).
    rtl::TPoint tri = ButtonPoint(9, 9);
    EXPECT_EQ(ui::THeadlessBackend::Pixel(Picker, tri.X, tri.Y), gfx::clBlue);

    Picker->SetKind(ui::dtkTime);
    Form->PaintPending();
    // The time kind keeps the platform's spin, so the yellow face is gone at the same point.
    EXPECT_NE(ui::THeadlessBackend::Pixel(Picker, face.X, face.Y), gfx::clYellow);
}

TEST_F(EsgDateTimePickerTest, MetroStyleFramesTheBorderInTheBorderOrFocusColour)
{
    Picker->SetMetroStyle(true);
    Picker->SetBorderColor(gfx::clRed);
    Picker->SetFocusBorderColor(gfx::clLime);
    auto* other = new ui::TEdit(Form);
    other->SetParent(Form);
    other->SetBounds(10, 100, 50, 22);
    Form->Show();
    other->SetFocus();
    Form->PaintPending();
    // x -2 lies left of the client area, on the border frame.
    EXPECT_EQ(ui::THeadlessBackend::Pixel(Picker, -2, 5), gfx::clRed);
    Picker->SetFocus();
    Form->PaintPending();
    EXPECT_TRUE(Picker->HasFocus());
    EXPECT_EQ(ui::THeadlessBackend::Pixel(Picker, -2, 5), gfx::clLime);
}

TEST_F(EsgDateTimePickerTest, VersionReadsFromThePackedNumber)
{
    Picker->SetVersion("9.9");
    // The string set is ignored; Version reports the value held as a packed number.
    EXPECT_EQ(Picker->Version(), "1.0.0.0");
    EXPECT_EQ(Picker->BorderStyle(), ui::bsNone);
}

TEST(ExtStringGridCheckTest, TheBaseCheckerPassesValuesThroughAndReportsOK)
{
    grid::TExtStringGridCheck check(nullptr);
    // Cancel is set first, so reading OK afterwards shows that Correct resets the result;
    // MarkError is held to the same rule.
    check.SetLastResult(grid::CheckResultCancel);
    EXPECT_EQ(check.Correct(1, 2, "abc"), "abc");
    EXPECT_EQ(check.LastResult(), grid::CheckResultOK);
    check.SetLastResult(grid::CheckResultCancel);
    EXPECT_EQ(check.MarkError(1, 2, "x y"), "x y");
    EXPECT_EQ(check.LastResult(), grid::CheckResultOK);
}

TEST(ExtStringGridCheckTest, TheCheckedGridIsForgottenWhenItIsFreed)
{
    grid::TExtStringGridCheck check(nullptr);
    auto* target = new rtl::TComponent(nullptr);
    check.SetGrid(target);
    EXPECT_EQ(check.Grid(), target);
    delete target;
    // Freeing the grid clears the checker's reference, so Grid reads null and not the freed
    // pointer.
    EXPECT_EQ(check.Grid(), nullptr);
}

}  // namespace
