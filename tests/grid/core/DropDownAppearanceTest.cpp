// Header and footer appearances: defaults, which writes tell the owner, copies.
#include <gtest/gtest.h>

#include "grid/core/DropDownAppearance.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/rtl/Exceptions.h"

namespace {

using namespace grid;

// Header and footer share the bar defaults checked in the loop; they differ only in font name, and
// the footer alone has a size grip.
TEST(DropDownAppearance, DefaultsOfHeaderAndFooter)
{
    rtl::TPersistent owner;
    THeaderAppearance h(&owner);
    TFooterAppearance f(&owner);
    // Both objects are checked through the shared TBarAppearance base, so one set of expectations
    // covers header and footer alike.
    for (TBarAppearance* a : std::initializer_list<TBarAppearance*>{&h, &f}) {
        EXPECT_TRUE(a->Visible());
        EXPECT_EQ(a->Height(), 22);
        EXPECT_EQ(a->BorderWidth(), 1);
        EXPECT_EQ(a->ImageIndex(), -1);
        EXPECT_EQ(a->Color(), 0xC0C0C0);
        EXPECT_EQ(a->ColorTo(), 0xFFFFFF);
        EXPECT_EQ(a->BorderColor(), 0x000000);
        EXPECT_EQ(a->GradientDirection(), gdVertical);
        EXPECT_EQ(a->ButtonAlignment(), baRight);
        EXPECT_EQ(a->GetOwner(), &owner);
    }
    EXPECT_EQ(h.Font().Name(), "Tahoma");
    // The footer keeps the name a freshly built TFont has, while the header's font is set to
    // Tahoma.
    EXPECT_EQ(f.Font().Name(), gfx::TFont().Name());
    EXPECT_TRUE(f.SizeGrip());
    EXPECT_EQ(h.Buttons().GetOwner(), &owner);
}

// Each write below is counted by its handler to show which ones report a change and which stay
// silent.
TEST(DropDownAppearance, OnlyVisibilityFooterCaptionAndSomeButtonWritesNotify)
{
    THeaderAppearance h(nullptr);
    TFooterAppearance f(nullptr);
    int headerChanges = 0, footerChanges = 0, headerButtons = 0;
    rtl::TObject* sender = nullptr;
    h.FOnChange = [&](rtl::TObject*) { ++headerChanges; };
    f.FOnChange = [&](rtl::TObject*) { ++footerChanges; };
    h.FOnButtonsChanged = [&](rtl::TObject* s) {
        ++headerButtons;
        sender = s;
    };

    // Visibility is already true by default, so writing true again does not notify; color, height,
    // image index and header caption writes never notify, and only the switch to false counts.
    h.SetVisible(true);
    h.SetColor(0x123456);
    h.SetHeight(30);
    h.SetImageIndex(2);
    h.SetCaption("x");
    h.SetCaption("x");
    EXPECT_EQ(headerChanges, 0);
    h.SetVisible(false);
    EXPECT_EQ(headerChanges, 1);

    // The footer caption notifies on every write, even an unchanged value: two writes give two
    // changes.
    f.SetCaption("same");
    f.SetCaption("same");
    EXPECT_EQ(footerChanges, 2);

    // Adding a button and writing its height or image index raise nothing. The four writes that
    // follow raise three notifications, all sent with the header appearance, not the button, as
    // sender.
    THeaderButton* b = h.Buttons().Add();
    EXPECT_EQ(headerButtons, 0);
    b->SetHeight(40);
    b->SetImageIndex(3);
    EXPECT_EQ(headerButtons, 0);
    b->SetCaption("OK");
    b->SetCaption("OK");
    b->SetEnabled(false);
    b->SetWidth(50);
    EXPECT_EQ(headerButtons, 3);
    EXPECT_EQ(sender, &h);
}

TEST(DropDownAppearance, AssignCopiesSameClassOnlyAndAssignColorsCopiesTheLook)
{
    // The source differs from the defaults in every property checked below, so each copied value
    // can be told apart.
    TFooterAppearance src(nullptr);
    src.SetColor(0x0000FF);
    src.SetColorTo(gfx::clNone);
    src.SetHeight(40);
    src.SetVisible(false);
    src.SetSizeGrip(false);
    src.SetCaption("<b>Sum</b>");
    src.Font().SetName("Arial");
    TFooterButton* ok = src.Buttons().Add();
    ok->SetCaption("OK");
    ok->SetModalResult(1);

    TFooterAppearance dst(nullptr);
    int changes = 0;
    dst.FOnChange = [&](rtl::TObject*) { ++changes; };
    dst.Assign(&src);
    EXPECT_EQ(changes, 1);  // visibility changed; the caption is stored silently
    EXPECT_EQ(dst.Color(), 0x0000FF);
    EXPECT_EQ(dst.ColorTo(), gfx::clNone);
    EXPECT_EQ(dst.Height(), 40);
    EXPECT_FALSE(dst.SizeGrip());
    EXPECT_EQ(dst.Caption(), "<b>Sum</b>");
    EXPECT_EQ(dst.Font().Name(), "Arial");
    ASSERT_EQ(dst.Buttons().Count(), 1);
    EXPECT_EQ(dst.Buttons().Items(0)->ModalResult(), 1);
    EXPECT_EQ(dst.Buttons().Items(0)->Caption(), "OK");

    THeaderAppearance header(nullptr);
    header.SetColor(0x00FF00);
    dst.Assign(&header);  // another class: ignored, no error
    EXPECT_EQ(dst.Color(), 0x0000FF);

    TFooterAppearance colours(nullptr);
    // AssignColors takes colors and font only; height stays 22, the bar stays visible, and caption
    // and buttons stay empty.
    colours.AssignColors(&src);
    EXPECT_EQ(colours.Color(), 0x0000FF);
    EXPECT_EQ(colours.Font().Name(), "Arial");
    EXPECT_EQ(colours.Height(), 22);
    EXPECT_TRUE(colours.Visible());
    EXPECT_EQ(colours.Caption(), "");
    EXPECT_EQ(colours.Buttons().Count(), 0);

    THeaderButton* hb = header.Buttons().Add();
    // Unlike an appearance's Assign, which ignores another class, a button refuses a footer button
    // by throwing EConvertError.
    EXPECT_THROW(hb->Assign(ok), rtl::EConvertError);
}

}  // namespace
