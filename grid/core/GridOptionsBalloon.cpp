// The string grid's balloon-tip settings: their copying and the enable notification.
#include "grid/core/GridOptionsBalloon.h"

namespace grid {

void TBalloonSettings::SetEnable(bool v)
{
    if (v == FEnable) return;
    FEnable = v;
    if (OnEnableChange) OnEnableChange(this);
}

void TBalloonSettings::Assign(const rtl::TPersistent* Source)
{
    const auto* src = dynamic_cast<const TBalloonSettings*>(Source);
    if (src == nullptr) return;
    FTextColor = src->FTextColor;
    FBackgroundColor = src->FBackgroundColor;
    FInitialDelay = src->FInitialDelay;
    FReshowDelay = src->FReshowDelay;
    FAutoHideDelay = src->FAutoHideDelay;
    FEnable = src->FEnable;
    FShowCell = src->FShowCell;
}

}  // namespace grid
