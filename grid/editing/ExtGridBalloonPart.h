// The state of the grid's balloon hints: the tooltip window, the text handed to it and the cell it was for.
#pragma once

#include <memory>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"
#include "platform/rtl/Types.h"
#include "platform/ui/ToolTip.h"

namespace grid {

// Read and written only by the balloon code (ExtGridBalloon.cpp).
class TExtGridBalloonPart : public TExtGridPart {
public:
    // The balloon tooltip window (FHToolTip), while balloon hints run.
    std::unique_ptr<ui::TToolTipWindow> ToolTip;
    // Balloon text and title; they stay valid while the tooltip shows them.
    std::string BalloonText;
    std::string BalloonTitle;
    rtl::TPoint LastBalloonPos{-1, -1};
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridBalloonPart& TExtStringGrid::BalloonPart() const { return PartIn<TExtGridBalloonPart>(FBalloonPart); }

}  // namespace grid
