// What the X server says about the program's real windows, for the tests that read it back.
#pragma once

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/ui/Forms.h"

// Xlib last: its macros (Status, None, Bool) would clash with the program's names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

namespace realdesktop {

// Runs the program's loop until the condition holds or the (generous) bound passes.
template <typename F>
bool RunUntil(ui::TApplication& app, F&& done, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until) {
        app.ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

inline Window XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return None;
    return info.info.x11.window;
}

// The window's top-level ancestor: the frame a window manager put around it, else itself.
inline Window FrameOf(Display* x, Window window)
{
    for (;;) {
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x, window, &root, &parent, &children, &count)) return None;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == None) return window;
        window = parent;
    }
}

// The window the X server sends the keyboard to (None, or PointerRoot, when no window).
inline Window FocusedWindow(Display* x)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x, &focus, &revert);
    return focus;
}

// A key pressed and released on the display's keyboard, as the user types it.
inline void PressKey(Display* x, KeySym key)
{
    const KeyCode code = XKeysymToKeycode(x, key);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XFlush(x);
}

// A window's place and size on the screen.
struct TScreenRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Within(const TScreenRect& area) const
    {
        return Left >= area.Left && Top >= area.Top && Right <= area.Right && Bottom <= area.Bottom;
    }
};

inline TScreenRect ScreenRectOf(Display* x, Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, window, &a)) return {};
    int left = 0, top = 0;
    Window child = None;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &left, &top, &child);
    const int border = a.border_width;
    return {left - border, top - border, left + a.width + border, top + a.height + border};
}

// The work area the window manager reports; the whole screen when none does.
inline TScreenRect WorkArea(Display* x)
{
    TScreenRect area{0, 0, DisplayWidth(x, DefaultScreen(x)), DisplayHeight(x, DefaultScreen(x))};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_WORKAREA", False), 0, 4, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count >= 4) {
        const auto* v = reinterpret_cast<const long*>(data);
        area = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[0] + v[2]),
                static_cast<int>(v[1] + v[3])};
    }
    if (data != nullptr) XFree(data);
    return area;
}

// The answer a test's stand-in program sends to a request for its selection or drag data:
// the data is on `property` (None: the form asked for is not offered).
inline void SendSelectionAnswer(Display* display, const XSelectionRequestEvent& request, Atom property)
{
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    answer.property = property;
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
    XFlush(display);
}

// A program of its own connection that owns the CLIPBOARD selection and gives its text in one
// form only, refusing every other; a text longer than `piece` goes in pieces (INCR), as large
// texts do. An endless owner never sends the empty piece that ends the text, and may pause
// before each piece.
class TSelectionOwner {
public:
    TSelectionOwner(const std::string& display, const std::string& target, std::string bytes, std::size_t piece,
                    bool endless = false, int pauseMs = 0)
        : FBytes(std::move(bytes)), FPiece(piece), FEndless(endless), FPauseMs(pauseMs)
    {
        FX = XOpenDisplay(display.c_str());
        if (FX == nullptr) return;
        FWindow = XCreateSimpleWindow(FX, DefaultRootWindow(FX), 0, 0, 1, 1, 0, 0, 0);
        FTarget = XInternAtom(FX, target.c_str(), False);
        FIncr = XInternAtom(FX, "INCR", False);
        XSetSelectionOwner(FX, XInternAtom(FX, "CLIPBOARD", False), FWindow, CurrentTime);
        XSync(FX, False);
        FOwns = XGetSelectionOwner(FX, XInternAtom(FX, "CLIPBOARD", False)) == FWindow;
        FThread = std::thread([this] { Serve(); });
    }
    ~TSelectionOwner()
    {
        FStop = true;
        if (FThread.joinable()) FThread.join();
        if (FX != nullptr) XCloseDisplay(FX);
    }
    bool Owns() const { return FOwns; }
    // The requests for the text in its form, answered so far.
    int Requests() const { return FRequests; }

private:
    void Serve()
    {
        while (!FStop) {
            while (XPending(FX) > 0) {
                XEvent event;
                XNextEvent(FX, &event);
                if (event.type == SelectionRequest) Answer(event.xselectionrequest);
                if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) NextPiece(event.xproperty);
            }
            pollfd wait{ConnectionNumber(FX), POLLIN, 0};
            ::poll(&wait, 1, 20);
        }
    }
    void Answer(const XSelectionRequestEvent& request)
    {
        Atom property = None;
        if (request.target == FTarget) {
            ++FRequests;
            property = request.property;
            if (FBytes.size() > FPiece) {
                // The text comes in pieces, each once the requestor has taken the last.
                XSelectInput(FX, request.requestor, PropertyChangeMask);
                FRequestor = request.requestor;
                FProperty = request.property;
                FSent = 0;
                long size = static_cast<long>(FBytes.size());
                XChangeProperty(FX, request.requestor, request.property, FIncr, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(&size), 1);
            } else {
                XChangeProperty(FX, request.requestor, request.property, FTarget, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(FBytes.data()), static_cast<int>(FBytes.size()));
            }
        }
        SendSelectionAnswer(FX, request, property);
    }
    void NextPiece(const XPropertyEvent& event)
    {
        if (event.window != FRequestor || event.atom != FProperty || FSent > FBytes.size()) return;
        if (FPauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(FPauseMs));
        if (FEndless) FSent = 0;
        const std::size_t count = std::min(FPiece, FBytes.size() - FSent);
        XChangeProperty(FX, FRequestor, FProperty, FTarget, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(FBytes.data() + FSent), static_cast<int>(count));
        // The empty piece after the last ends the text.
        FSent += count == 0 ? 1 : count;
        XFlush(FX);
    }

    Display* FX = nullptr;
    Window FWindow = None;
    Atom FTarget = None;
    Atom FIncr = None;
    std::string FBytes;
    std::size_t FPiece;
    bool FEndless;
    int FPauseMs;
    Window FRequestor = None;
    Atom FProperty = None;
    std::size_t FSent = 0;
    bool FOwns = false;
    std::atomic<int> FRequests{0};
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

}  // namespace realdesktop
