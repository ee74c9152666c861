// Waiting for the display's events or a wake-up from any thread, without SDL's own wait.
#pragma once

#include <memory>

struct SDL_Window;

namespace ui {

// SDL's own wait is woken from another thread by an X event that SDL sends to its newest
// window. When the loop destroys that window (a pop-up list closed with Escape) while the
// send is on its way, the display answers BadWindow, which ended the program. This wait
// watches the display's connection and a wake-up signal of its own instead, so a wake-up
// sends nothing to the display.
class TSdlEventWait {
public:
    TSdlEventWait();
    ~TSdlEventWait();
    TSdlEventWait(const TSdlEventWait&) = delete;
    TSdlEventWait& operator=(const TSdlEventWait&) = delete;

    // Wakes a Wait under way, or makes the next one return at once. Any thread.
    void Wake();
    // Waits until SDL has an event, the display sends one, or a wake-up comes, at most
    // timeoutMs milliseconds. `window` is any of SDL's windows: through it the display's
    // connection is found (without one, or off X11, SDL's own wait serves). `other` is
    // another connection to watch as well (-1 for none).
    void Wait(int timeoutMs, SDL_Window* window, int other = -1);

private:
    int FSignal = -1;
};

}  // namespace ui
