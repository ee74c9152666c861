// Header and footer appearances of a drop-down's pop-up: settings, copies and change hooks.
#include "grid/core/DropDownAppearance.h"

#include "platform/gfx/GraphicsObjects.h"

namespace grid {

namespace {

// The look alone: colours, border colour, font and gradient direction.
void CopyLook(TBarAppearance& to, const TBarAppearance& from)
{
    to.SetColorTo(from.ColorTo());
    to.SetColor(from.Color());
    to.SetBorderColor(from.BorderColor());
    // SetFont passes the source font to this bar's own font object's Assign and keeps no pointer
    // to it, so the two bars stay separate objects.
    to.SetFont(&from.Font());
    to.SetGradientDirection(from.GradientDirection());
}

// The look and the bar's settings, without the buttons. The caption is stored without telling
// the owner; Visible goes through its writer last but one, so the owner hears of a visibility
// change with the rest already copied.
void CopySettings(TBarAppearance& to, const TBarAppearance& from)
{
    CopyLook(to, from);
    // The qualified call skips an override such as TFooterAppearance::SetCaption, which would
    // raise Changed.
    to.TBarAppearance::SetCaption(from.Caption());
    to.SetImageIndex(from.ImageIndex());
    to.SetBorderWidth(from.BorderWidth());
    to.SetHeight(from.Height());
    to.SetVisible(from.Visible());
    to.SetButtonAlignment(from.ButtonAlignment());
}

}  // namespace

// --- buttons ---

void THeaderButton::Changed() const
{
    // With no hook set, a change is only stored.
    if (FChanged) FChanged();
}

void THeaderButton::SetCaption(const std::string& value)
{
    // Each setter returns early on an equal value, so two calls of SetWidth(40) notify once.
    if (FCaption == value) return;
    FCaption = value;
    Changed();
}

void THeaderButton::SetEnabled(bool value)
{
    if (FEnabled == value) return;
    FEnabled = value;
    Changed();
}

void THeaderButton::SetWidth(int value)
{
    if (FWidth == value) return;
    FWidth = value;
    Changed();
}

void THeaderButton::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const THeaderButton*>(Source);
    // A source of another class fails this test even when the cast succeeds: a TFooterButton given
    // to a THeaderButton has a different ClassName and goes to TPersistent::Assign.
    if (src == nullptr || src->ClassName() != ClassName()) {
        rtl::TPersistent::Assign(Source);
        return;
    }
    SetCaption(src->Caption());
    SetImageIndex(src->ImageIndex());
    SetEnabled(src->Enabled());
    SetWidth(src->Width());
    SetHeight(src->Height());
}

void TFooterButton::Assign(const rtl::TPersistent* Source)
{
    THeaderButton::Assign(Source);
    // ModalResult is copied whenever the source is a TFooterButton, after the base part, whichever
    // way that part went.
    if (const auto* src = dynamic_cast<const TFooterButton*>(Source)) SetModalResult(src->ModalResult());
}

// --- shared part ---

TBarAppearance::TBarAppearance(rtl::TPersistent* AOwner) : FOwner(AOwner), FFont(std::make_unique<gfx::TFont>()) {}

TBarAppearance::~TBarAppearance() = default;

void TBarAppearance::SetFont(const gfx::TFont* value)
{
    // Ownership of the passed font stays with the caller.
    FFont->Assign(value);
}

void TBarAppearance::SetVisible(bool value)
{
    if (FVisible == value) return;
    FVisible = value;
    Changed();
}

void TBarAppearance::Changed()
{
    // The hook receives this bar as its sender.
    if (FOnChange) FOnChange(this);
}

void TBarAppearance::ButtonsChanged()
{
    // Button changes use a hook of their own, so an owner can tell them from changes of the look.
    if (FOnButtonsChanged) FOnButtonsChanged(this);
}

// --- header ---

THeaderAppearance::THeaderAppearance(rtl::TPersistent* AOwner) : TBarAppearance(AOwner), FButtons(AOwner)
{
    FFont->SetName("Tahoma");
    // Changes in the button collection reach the owner through ButtonsChanged, not Changed.
    FButtons.OnChange = [this](rtl::TObject*) { ButtonsChanged(); };
}

void THeaderAppearance::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const THeaderAppearance*>(Source);
    // A source of another type is ignored, without the base class fallback the buttons use.
    if (src == nullptr) return;
    CopySettings(*this, *src);
    FButtons.Assign(&src->Buttons());
}

void THeaderAppearance::AssignColors(const rtl::TPersistent* Source)
{
    if (const auto* src = dynamic_cast<const THeaderAppearance*>(Source)) CopyLook(*this, *src);
}

// --- footer ---

TFooterAppearance::TFooterAppearance(rtl::TPersistent* AOwner) : TBarAppearance(AOwner), FButtons(AOwner)
{
    FButtons.OnChange = [this](rtl::TObject*) { ButtonsChanged(); };
}

void TFooterAppearance::SetCaption(const std::string& value)
{
    // There is no equality check, so each call raises Changed, even with the same caption.
    FCaption = value;
    Changed();
}

void TFooterAppearance::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TFooterAppearance*>(Source);
    if (src == nullptr) return;
    // SizeGrip is set before CopySettings, so the visibility notice near its end sees it already
    // copied.
    SetSizeGrip(src->SizeGrip());
    CopySettings(*this, *src);
    FButtons.Assign(&src->Buttons());
}

// Only the look is copied; caption, sizes, visibility and buttons stay.
void TFooterAppearance::AssignColors(const rtl::TPersistent* Source)
{
    if (const auto* src = dynamic_cast<const TFooterAppearance*>(Source)) CopyLook(*this, *src);
}

}  // namespace grid
