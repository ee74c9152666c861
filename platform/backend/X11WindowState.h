// The X server's own state of the program's windows, where SDL keeps only its idea of it.
#pragma once

struct SDL_Window;
struct _XDisplay;

namespace ui {

// The X connection and window behind an SDL window (empty off X11 or for no window), for
// the code that asks the X server itself. Id is an X window id (Window).
struct TXWindow {
    _XDisplay* Connection = nullptr;
    unsigned long Id = 0;
};
TXWindow XWindowOf(SDL_Window* window);

// True when a window manager runs on the display of `window`: it names a check window on
// the root that names itself, as the desktop's window managers do. True off X11, where the
// desktop always places and frames the windows.
bool WindowManagerRuns(SDL_Window* window);

// True when the X server sends the keyboard to `window` now.
bool HoldsInputFocus(SDL_Window* window);

// Sends the keyboard to `window` when it is shown. Should that window go in turn, the
// keyboard goes to its parent instead of nowhere.
void GiveInputFocus(SDL_Window* window);

}  // namespace ui
