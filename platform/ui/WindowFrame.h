// Placing a form's window with the frame the desktop draws around it (title bar and edges).
#pragma once

#include "platform/rtl/Types.h"

namespace ui {

class TCustomForm;

// The widths of the desktop's frame on each side of a bordered form's client area (Left,
// Top with the title bar, Right, Bottom), as the system metrics give them; the window
// manager may report its own once the window is shown. A form without border has none.
rtl::TRect EstimatedFrameExtents(const TCustomForm& form);

// Moves the form so that its framed window is centred on the area; a framed window larger
// than the area starts at the area's top-left corner, so that its title bar stays reachable.
void PlaceFrameCentred(TCustomForm& form, const rtl::TRect& frame, const rtl::TRect& area);

// Moves the form as little as needed for its framed window to lie wholly on the work area
// of its monitor; where it cannot, the title bar's corner stays on the work area.
void KeepFrameOnWorkArea(TCustomForm& form, const rtl::TRect& frame);

// The work area of the primary monitor.
rtl::TRect PrimaryWorkArea();

}  // namespace ui
