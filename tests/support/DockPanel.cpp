// A desktop panel on a test's display: a dock window that keeps a strip of the screen.
#include "tests/support/DockPanel.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace testsupport {

// Holds the panel's own X connection and window. X stays null when the display could not be
// opened, and the destructor relies on that to skip the clean-up.
struct TDockPanel::TConnection {
    Display* X = nullptr;
    Window Panel = None;
};

namespace {

// Replaces the property with `count` 32-bit CARDINAL values. Xlib takes format-32 data as an array
// of long, so the values are long even where long is 64 bits wide.
void SetCardinals(Display* x, Window window, const char* property, const long* values, int count)
{
    XChangeProperty(x, window, XInternAtom(x, property, False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

// The work area the window manager reports on the root (x, y, width, height), or all zero.
void ReadWorkArea(Display* x, long area[4])
{
    // Zeroed first so that a failed read or a short property leaves all zero, which LeavesOut does
    // not match for a panel thinner than the screen.
    area[0] = area[1] = area[2] = area[3] = 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most four values, so only the first desktop's area is looked at.
    if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_WORKAREA", False), 0, 4, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) != Success)
        return;
    if (data != nullptr && count >= 4)
        for (int i = 0; i < 4; ++i) area[i] = reinterpret_cast<const long*>(data)[i];
    if (data != nullptr) XFree(data);
}

// Checks only the vertical extent. On a 768-pixel screen with a 30-pixel panel, a top panel needs
// y 30 and height 738, and a bottom panel needs y 0 and height 738.
bool LeavesOut(Display* x, TDockPanel::TEdge edge, int thickness)
{
    long area[4];
    ReadWorkArea(x, area);
    const long screenHeight = DisplayHeight(x, DefaultScreen(x));
    if (edge == TDockPanel::AtTop) return area[1] == thickness && area[3] == screenHeight - thickness;
    return area[1] == 0 && area[3] == screenHeight - thickness;
}

}  // namespace

TDockPanel::TDockPanel(const std::string& display, TEdge edge, int thickness)
    : FConnection(std::make_unique<TConnection>())
{
    Display* x = XOpenDisplay(display.c_str());
    // Without a display the panel is never created, Reserved() stays false, and the destructor
    // does nothing.
    if (x == nullptr) return;
    FConnection->X = x;
    const int width = DisplayWidth(x, DefaultScreen(x));
    const int height = DisplayHeight(x, DefaultScreen(x));
    // A bottom panel starts one thickness above the screen's bottom edge: for example 768 - 30 =
    // 738.
    const int top = edge == AtTop ? 0 : height - thickness;
    const Window panel = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, top, width, thickness, 0, 0, 0x808080);
    FConnection->Panel = panel;
    const Atom dock = XInternAtom(x, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom; then the start and end of each strip along its edge.
    const long topStrip = edge == AtTop ? thickness : 0;
    const long bottomStrip = edge == AtBottom ? thickness : 0;
    // Only the top or bottom strip is non-zero, and it runs the full width (0 to 1365 on a
    // 1366-wide screen). _NET_WM_STRUT takes just the first four of these values.
    const long strut[12] = {0, 0, topStrip, bottomStrip, 0, 0, 0, 0, 0, width - 1L, 0, width - 1L};
    SetCardinals(x, panel, "_NET_WM_STRUT", strut, 4);
    SetCardinals(x, panel, "_NET_WM_STRUT_PARTIAL", strut, 12);
    XMapWindow(x, panel);
    // The sync gets the map and properties to the server before polling starts. The loop then
    // polls every 20 ms for up to 10 s, and FReserved keeps the last answer, so it is false on a
    // timeout.
    XSync(x, False);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(FReserved = LeavesOut(x, edge, thickness)) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TDockPanel::~TDockPanel()
{
    if (FConnection->X != nullptr) {
        XDestroyWindow(FConnection->X, FConnection->Panel);
        XCloseDisplay(FConnection->X);
    }
}

}  // namespace testsupport
