// The string grid's settings of particular cells' looks: their copying and change notifications.
#include "grid/core/GridOptionsCellLooks.h"

#include "platform/rtl/Component.h"

namespace grid {

// Copies the grouping fields from a TGrouping source. A null source or another class leaves this
// object unchanged. No notification fires.
void TGrouping::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TGrouping*>(Source);
    if (src == nullptr) return;
    FMergeHeader = src->FMergeHeader;
    FMergeSummary = src->FMergeSummary;
    FHeaderColor = src->FHeaderColor;
    FHeaderColorTo = src->FHeaderColorTo;
    FHeaderTextColor = src->FHeaderTextColor;
    FHeaderUnderline = src->FHeaderUnderline;
    FSummaryColor = src->FSummaryColor;
    FSummaryColorTo = src->FSummaryColorTo;
    FSummaryTextColor = src->FSummaryTextColor;
    FSummaryLine = src->FSummaryLine;
    FShowGroupCount = src->FShowGroupCount;
    FGroupCountFormat = src->FGroupCountFormat;
    FAutoSelectGroup = src->FAutoSelectGroup;
    FAutoCheckGroup = src->FAutoCheckGroup;
}

// Fires OnChange on every assignment, even when the colour is unchanged, unlike the setters of
// TColorSetting.
void TShowModified::SetColor(gfx::TColor v)
{
    FColor = v;
    if (OnChange) OnChange(this);
}

// Writes Color and Enabled straight to their fields, so no OnChange fires even though SetColor
// would fire one.
void TShowModified::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TShowModified*>(Source);
    if (src == nullptr) return;
    FColor = src->FColor;
    FEnabled = src->FEnabled;
}

// This is the only Assign here that notifies. OnChange fires once, after all fields are copied, so
// a listener sees the whole new appearance rather than a half-copied one. A source of another
// class returns early and fires nothing.
void TGridProgressAppearance::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TGridProgressAppearance*>(Source);
    if (src == nullptr) return;
    FCompleteColor = src->FCompleteColor;
    FCompleteFontColor = src->FCompleteFontColor;
    FUnCompleteColor = src->FUnCompleteColor;
    FUnCompleteFontColor = src->FUnCompleteFontColor;
    FLevel0Color = src->FLevel0Color;
    FLevel0ColorTo = src->FLevel0ColorTo;
    FLevel1Color = src->FLevel1Color;
    FLevel1ColorTo = src->FLevel1ColorTo;
    FLevel2Color = src->FLevel2Color;
    FLevel2ColorTo = src->FLevel2ColorTo;
    FLevel3Color = src->FLevel3Color;
    FLevel3ColorTo = src->FLevel3ColorTo;
    FLevel1Perc = src->FLevel1Perc;
    FLevel2Perc = src->FLevel2Perc;
    FBorderColor = src->FBorderColor;
    FShowBorder = src->FShowBorder;
    FStacked = src->FStacked;
    FShowPercentage = src->FShowPercentage;
    FCompletionSmooth = src->FCompletionSmooth;
    FShowGradient = src->FShowGradient;
    FSteps = src->FSteps;
    FStyle = src->FStyle;
    if (OnChange) OnChange(this);
}

// Returns early on an equal value, so setting the same colour again fires no OnChange.
void TColorSetting::SetTextColor(gfx::TColor v)
{
    if (v == FTextColor) return;
    FTextColor = v;
    Changed();
}

void TColorSetting::SetBkgColor(gfx::TColor v)
{
    if (v == FBkgColor) return;
    FBkgColor = v;
    Changed();
}

void TColorSetting::Changed()
{
    if (OnChange) OnChange(this);
}

// Copies both colours as fields without Changed. TAutoColor::Assign relies on this, so it fires
// nothing either.
void TColorSetting::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TColorSetting*>(Source);
    if (src == nullptr) return;
    FTextColor = src->FTextColor;
    FBkgColor = src->FBkgColor;
}

// Routes both children's OnChange to this object's Changed. A colour change in either one then
// reaches TAutoColor's OnChange with the TAutoColor as sender, not the child.
TAutoColor::TAutoColor()
    : FNegativeNumber(std::make_unique<TColorSetting>()), FPositiveNumber(std::make_unique<TColorSetting>())
{
    FNegativeNumber->OnChange = [this](TSender) { Changed(); };
    FPositiveNumber->OnChange = [this](TSender) { Changed(); };
}

TAutoColor::~TAutoColor() = default;

void TAutoColor::Changed()
{
    if (OnChange) OnChange(this);
}

// True when any of the four colours is not clNone. For example, a negative-number text colour of
// clRed with the other three at clNone gives true.
bool TAutoColor::HasColors() const
{
    for (const TColorSetting* s : {FNegativeNumber.get(), FPositiveNumber.get()})
        if (s->TextColor() != gfx::clNone || s->BkgColor() != gfx::clNone) return true;
    return false;
}

// Delegates to each child's Assign, which writes fields directly, so neither the children nor this
// object fires OnChange.
void TAutoColor::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TAutoColor*>(Source);
    if (src == nullptr) return;
    FNegativeNumber->Assign(src->FNegativeNumber.get());
    FPositiveNumber->Assign(src->FPositiveNumber.get());
}

}  // namespace grid
