// The X server's own state of the program's windows, where SDL keeps only its idea of it.
#include "platform/backend/X11WindowState.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace ui {

TXWindow XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version field filled before the call and fails without it.
    SDL_VERSION(&info.version);
    // An empty TXWindow (null Connection) stands for every case with no X window behind it;
    // callers test Connection before using Id.
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

namespace {

// The window a window's _NET_SUPPORTING_WM_CHECK property names (None when it has none).
Window CheckWindowNamedBy(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // One 32-bit item of type WINDOW is asked for, and the property is not deleted. A property of
    // another type comes back with no items, so the count check below turns it down.
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) !=
        Success)
        return None;
    Window named = None;
    // Xlib hands format-32 items back as longs, which is why the data is read as a Window.
    if (data != nullptr && count == 1 && format == 32) named = *reinterpret_cast<const Window*>(data);
    if (data != nullptr) XFree(data);
    return named;
}

}  // namespace

bool WindowManagerRuns(SDL_Window* window)
{
    const TXWindow x = XWindowOf(window);
    if (x.Connection == nullptr) return true;
    const Window named = CheckWindowNamedBy(x.Connection, DefaultRootWindow(x.Connection));
    // The check window must name itself too. A root property left behind by a window manager that
    // has exited names a window that does not name itself back, and the answer is then false.
    return named != None && CheckWindowNamedBy(x.Connection, named) == named;
}

bool HoldsInputFocus(SDL_Window* window)
{
    const TXWindow x = XWindowOf(window);
    if (x.Connection == nullptr) return false;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x.Connection, &focus, &revert);
    // Only the window itself counts. Focus on a child of it, or on PointerRoot, gives false.
    return focus == x.Id;
}

void GiveInputFocus(SDL_Window* window)
{
    const TXWindow x = XWindowOf(window);
    if (x.Connection == nullptr) return;
    XWindowAttributes attributes;
    // Setting focus on a window that is not viewable (unmapped, or under an unmapped ancestor)
    // raises a BadMatch error, so such windows are left alone, as are windows whose attributes
    // cannot be read.
    if (!XGetWindowAttributes(x.Connection, x.Id, &attributes) || attributes.map_state != IsViewable) return;
    XSetInputFocus(x.Connection, x.Id, RevertToParent, CurrentTime);
    // Sends the request now instead of leaving it in Xlib's output buffer.
    XFlush(x.Connection);
}

}  // namespace ui
