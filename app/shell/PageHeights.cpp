// The pages laid out to the window's height: their tall lists and tables end where the page ends.
#include "app/shell/PageHeights.h"

#include <algorithm>
#include <array>

#include "app/shell/Unit1.h"
#include "grid/core/ExtGrid.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ExtCtrls.h"

namespace app {

namespace {

// A list or table is never made shorter than this, however short the window.
constexpr int LeastHeight = 72;

// When the parent's height changes, `control` keeps the distance from its bottom to the
// parent's bottom that it has now.
void FollowParentBottom(ui::TControl& control)
{
    ui::TWinControl* parent = control.Parent();
    if (parent == nullptr) return;
    const int margin = parent->ClientHeight() - (control.Top() + control.Height());
    auto earlier = parent->OnResize;
    parent->OnResize = [&control, parent, margin, earlier](rtl::TObject* sender) {
        if (earlier) earlier(sender);
        const int height = std::max(LeastHeight, parent->ClientHeight() - margin - control.Top());
        if (height != control.Height()) control.SetHeight(height);
    };
}

}  // namespace

void FollowPageBottoms(TForm1& form)
{
    const std::array<ui::TControl*, 5> followers{form.dol, form.aol, form.cultivationTB, form.irrcond_panel,
                                                 form.irrigationTB};
    for (ui::TControl* control : followers)
        if (control != nullptr) FollowParentBottom(*control);
}

}  // namespace app
