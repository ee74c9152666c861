// The X display a real-window test opens its windows on.
#pragma once

namespace testsupport {

// True when real windows can be opened. When the test run has a display (DISPLAY set, as
// scripts/test does under Xvfb), the calling test process gets an X server of its own,
// started on first use, so that tests run side by side never take each other's keyboard.
bool HaveDisplay();

}  // namespace testsupport
