// The X display a real-window test opens its windows on.
#pragma once

#include <string>

namespace testsupport {

// True when real windows can be opened. When the test run has a display (DISPLAY set, as
// scripts/test does under Xvfb), the calling test process gets an X server of its own,
// started on first use, so that tests run side by side never take each other's keyboard.
bool HaveDisplay();

// A virtual X server started for the caller, ended with the process at the latest.
struct TXvfbServer {
    int Process = 0;      // 0 when it could not be started
    std::string Display;  // ":N"
};
// `screen` is the screen's size and depth, as Xvfb takes it ("1366x768x24").
TXvfbServer StartXvfb(const std::string& screen = "1280x1024x24");
// Ends a process the test started and waits for it.
void StopProcess(int process);

}  // namespace testsupport
