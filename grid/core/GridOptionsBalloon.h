// Settings of the string grid's balloon tips of cells and of the footer.
#pragma once

#include <cstdint>
#include <string>

#include "grid/core/GridOptions.h"
#include "platform/gfx/Color.h"
#include "platform/rtl/Object.h"

namespace grid {

// Balloon tips of cells and of the footer. Assign copies Enable as the field, without the
// event, and leaves Transparency.
class TBalloonSettings : public rtl::TPersistent {
public:
    TBalloonSettings() = default;
    std::string ClassName() const override { return "TBalloonSettings"; }
    void Assign(const rtl::TPersistent* Source) override;

    bool Enable() const { return FEnable; }
    // Fires OnEnableChange on a change only.
    void SetEnable(bool v);
    TNotifyEvent OnEnableChange;
    // Whether the grid's balloon window exists.
    bool BalloonCreated() const { return FBalloonCreated; }
    void SetBalloonCreated(bool v) { FBalloonCreated = v; }

    GRID_PLAIN_PROPERTY(bool, ShowCell, true)
    GRID_PLAIN_PROPERTY(gfx::TColor, TextColor, gfx::clNone)
    GRID_PLAIN_PROPERTY(gfx::TColor, BackgroundColor, gfx::clNone)
    GRID_PLAIN_PROPERTY(int, InitialDelay, -1)
    GRID_PLAIN_PROPERTY(int, ReshowDelay, -1)
    GRID_PLAIN_PROPERTY(int, AutoHideDelay, -1)
    GRID_PLAIN_PROPERTY(std::uint8_t, Transparency, 0)

private:
    bool FEnable = false;
    bool FBalloonCreated = false;
};

}  // namespace grid
