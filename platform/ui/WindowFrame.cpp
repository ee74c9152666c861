// Placing a form's window with the frame the desktop draws around it.
#include "platform/ui/WindowFrame.h"

#include <algorithm>

#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ScreenModel.h"

namespace ui {

namespace {

// The client start that centres `before + size + after` on the area along one axis.
int CentredStart(int areaStart, int areaSize, int before, int size, int after)
{
    return areaStart + std::max(0, (areaSize - (before + size + after)) / 2) + before;
}

// The client start nearest to `start` whose framed extent lies within the area along one
// axis; the leading edge wins when both cannot.
int StartWithin(int start, int areaStart, int areaEnd, int before, int size, int after)
{
    start = std::min(start, areaEnd - after - size);
    return std::max(start, areaStart + before);
}

// The size of the client area along one axis, no larger than leaves the frame on the area.
int FittedSize(int size, int areaSize, int before, int after)
{
    return std::max(1, std::min(size, areaSize - before - after));
}

}  // namespace

rtl::TRect EstimatedFrameExtents(const TCustomForm& form)
{
    if (form.BorderStyle() == bsNone) return rtl::Rect(0, 0, 0, 0);
    const int edge = GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXBORDER);
    return rtl::Rect(edge, GetSystemMetrics(SM_CYCAPTION) + edge, edge, edge);
}

void PlaceFrameCentred(TCustomForm& form, const rtl::TRect& frame, const rtl::TRect& area)
{
    const int width = FittedSize(form.Width(), area.Width(), frame.Left, frame.Right);
    const int height = FittedSize(form.Height(), area.Height(), frame.Top, frame.Bottom);
    form.SetBounds(CentredStart(area.Left, area.Width(), frame.Left, width, frame.Right),
                   CentredStart(area.Top, area.Height(), frame.Top, height, frame.Bottom), width, height);
}

void KeepFrameOnWorkArea(TCustomForm& form, const rtl::TRect& frame)
{
    const rtl::TPoint centre{form.Left() + form.Width() / 2, form.Top() + form.Height() / 2};
    const rtl::TRect area = MonitorNearestPoint(centre).WorkArea;
    const int width = FittedSize(form.Width(), area.Width(), frame.Left, frame.Right);
    const int height = FittedSize(form.Height(), area.Height(), frame.Top, frame.Bottom);
    const int left = StartWithin(form.Left(), area.Left, area.Right, frame.Left, width, frame.Right);
    const int top = StartWithin(form.Top(), area.Top, area.Bottom, frame.Top, height, frame.Bottom);
    if (left != form.Left() || top != form.Top() || width != form.Width() || height != form.Height())
        form.SetBounds(left, top, width, height);
}

rtl::TRect PrimaryWorkArea()
{
    const std::vector<TMonitorInfo> monitors = ScreenMonitors();
    for (const TMonitorInfo& m : monitors)
        if (m.Primary) return m.WorkArea;
    return monitors.front().WorkArea;
}

}  // namespace ui
