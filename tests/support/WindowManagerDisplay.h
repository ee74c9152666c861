// A display of the test's own with a window manager on it, for how real windows stack.
#pragma once

#include <string>

namespace testsupport {

// Starts a virtual X server and a window manager on it (openbox unless named; or none), and points
// DISPLAY at it for the scope's life (SDL reads DISPLAY when the backend is made). The other
// real-window tests run without a window manager; this display leaves theirs as it was.
class TWindowManagerDisplay {
public:
    // The screen's size and depth as Xvfb takes it; without `withManager` the display has no
    // window manager, as a bare X session.
    explicit TWindowManagerDisplay(const std::string& screen = "1280x1024x24", bool withManager = true);
    // `manager` names the window manager's program in /usr/bin ("openbox", "icewm", "fluxbox");
    // empty for none.
    TWindowManagerDisplay(const std::string& screen, const std::string& manager);
    ~TWindowManagerDisplay();
    TWindowManagerDisplay(const TWindowManagerDisplay&) = delete;
    TWindowManagerDisplay& operator=(const TWindowManagerDisplay&) = delete;

    // Empty when the display and its window manager run; else why not.
    const std::string& Missing() const { return FMissing; }
    const std::string& Name() const { return FName; }

private:
    int FServer = 0;
    int FManager = 0;
    std::string FName;
    std::string FOldDisplay;
    bool FHadDisplay = false;
    bool FPointedAt = false;
    std::string FMissing;
};

}  // namespace testsupport
