// Placing a form's window with the frame the desktop draws around it (title bar and edges).
#pragma once

#include "platform/rtl/Types.h"

namespace ui {

class TCustomForm;

// The widths of the desktop's frame on each side of a bordered form's client area (Left,
// Top with the title bar, Right, Bottom), as the system metrics give them; the window
// manager may report its own once the window is shown. A form without border has none.
rtl::TRect EstimatedFrameExtents(const TCustomForm& form);

// Moves the form so that its framed window is centred on the area. A framed window larger
// than the area is made as large as the area: a window that does not fit the screen would
// have its title bar or its status line out of reach.
void PlaceFrameCentred(TCustomForm& form, const rtl::TRect& frame, const rtl::TRect& area);

// Moves the form as little as needed for its framed window to lie wholly on the work area
// of its monitor, and makes it smaller where it is larger than the work area.
void KeepFrameOnWorkArea(TCustomForm& form, const rtl::TRect& frame);

// The work area of the primary monitor.
rtl::TRect PrimaryWorkArea();

}  // namespace ui
