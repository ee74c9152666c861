// String grid kinetic scrolling: after a quick touch flick the view keeps moving ten steps on a 10 ms timer.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/ui/Timers.h"

namespace grid {

namespace {

constexpr int KineticSteps = 10;
constexpr unsigned KineticIntervalMs = 10;

}  // namespace

void TExtGridPointerPart::StartKineticScroll(int Delta, bool Horizontal)
{
    if (FScrollTimer == nullptr) {
        FScrollTimer = new ui::TTimer(&Grid);
        FScrollTimer->SetEnabled(false);
        FScrollTimer->OnTimer = [this](rtl::TObject*) { Grid.ScrollStepTimer(); };
    }
    FScrollDelta = Delta;
    FScrollHorizontal = Horizontal;
    FScrollSteps = KineticSteps;
    FScrollEnd = true;
    FScrollTimer->SetInterval(KineticIntervalMs);
    FScrollTimer->SetEnabled(true);
}

// One step of the animation: the top row (left column) moves by the flick's direction,
// never above the first normal row (left of the first normal column).
void TExtGridMouse::ScrollStepTimer()
{
    TExtStringGrid& g = Grid();
    TExtGridPointerPart& pointer = g.PointerPart();
    if (pointer.FScrollSteps <= 0) {
        if (pointer.FScrollTimer != nullptr) pointer.FScrollTimer->SetEnabled(false);
        return;
    }
    if (pointer.FScrollHorizontal) g.SetLeftCol(std::max(g.FixedCols(), g.LeftCol() + pointer.FScrollDelta));
    else g.SetTopRow(std::max(g.FixedRows(), g.TopRow() + pointer.FScrollDelta));
    --pointer.FScrollSteps;
    pointer.FScrollEnd = false;
    if (pointer.FScrollSteps == 0) pointer.FScrollTimer->SetEnabled(false);
}

}  // namespace grid
