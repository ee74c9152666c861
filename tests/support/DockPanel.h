// A desktop panel on a test's display: a dock window that keeps a strip of the screen.
#pragma once

#include <memory>
#include <string>

namespace testsupport {

// A dock window along the top or bottom edge of the screen that reserves its strip
// (_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), as a task bar or a tool bar does. The window
// manager leaves the strip out of the work area it reports; the panel goes with the scope.
class TDockPanel {
public:
    enum TEdge { AtTop, AtBottom };
    TDockPanel(const std::string& display, TEdge edge, int thickness);
    ~TDockPanel();
    TDockPanel(const TDockPanel&) = delete;
    TDockPanel& operator=(const TDockPanel&) = delete;

    // True once the window manager reports a work area without the panel's strip.
    bool Reserved() const { return FReserved; }

private:
    struct TConnection;
    std::unique_ptr<TConnection> FConnection;
    bool FReserved = false;
};

}  // namespace testsupport
