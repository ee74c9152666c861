// A display of the test's own with a window manager on it, for how real windows stack.
#include "tests/support/WindowManagerDisplay.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/PrivateDisplay.h"

namespace testsupport {
namespace {

std::string ProgramPath(const std::string& manager) { return "/usr/bin/" + manager; }

int StartWindowManager(const std::string& display, const std::string& manager)
{
    const std::string path = ProgramPath(manager);
    const pid_t child = ::fork();
    if (child != 0) return child < 0 ? 0 : child;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    ::setenv("DISPLAY", display.c_str(), 1);
    if (manager == "openbox") ::execl(path.c_str(), manager.c_str(), "--sm-disable", static_cast<char*>(nullptr));
    ::execl(path.c_str(), manager.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// The window manager has taken the screen once it has named its check window on the root
// (not every manager owns the WM_S0 selection).
bool WindowManagerRuns(Display* x)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) != Success)
        return false;
    if (data != nullptr) XFree(data);
    return count == 1;
}

bool Framed(Display* x, Window window)
{
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, window, &root, &parent, &children, &count)) return false;
    if (children != nullptr) XFree(children);
    return parent != root;
}

template <typename F>
bool WaitFor(F&& done, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Maps a window of its own and waits a little for the window manager to frame it.
bool FramesAProbe(Display* x)
{
    const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(x, probe);
    XSync(x, False);
    const bool framed = WaitFor([&] { return Framed(x, probe); }, std::chrono::milliseconds(500));
    XDestroyWindow(x, probe);
    XSync(x, False);
    return framed;
}

// Ready once it frames the windows mapped: while it is still starting it may drop a
// window's request to be mapped, and SDL would wait for its window forever.
bool WaitForWindowManager(const std::string& display)
{
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return false;
    const bool ready = WaitFor([&] { return WindowManagerRuns(x) && FramesAProbe(x); }, std::chrono::seconds(20));
    XCloseDisplay(x);
    return ready;
}

}  // namespace

TWindowManagerDisplay::TWindowManagerDisplay(const std::string& screen, bool withManager)
    : TWindowManagerDisplay(screen, std::string(withManager ? "openbox" : ""))
{
}

TWindowManagerDisplay::TWindowManagerDisplay(const std::string& screen, const std::string& manager)
{
    const bool withManager = !manager.empty();
    if (withManager && ::access(ProgramPath(manager).c_str(), X_OK) != 0) {
        FMissing = ProgramPath(manager) + " is not installed (scripts/install-deps installs it)";
        return;
    }
    const TXvfbServer server = StartXvfb(screen);
    if (server.Process == 0) {
        FMissing = "Xvfb could not be started";
        return;
    }
    FServer = server.Process;
    FName = server.Display;
    if (withManager) {
        FManager = StartWindowManager(FName, manager);
        if (FManager == 0 || !WaitForWindowManager(FName)) {
            FMissing = "the window manager did not start on " + FName;
            return;
        }
    }
    const char* old = std::getenv("DISPLAY");
    FHadDisplay = old != nullptr;
    if (old != nullptr) FOldDisplay = old;
    ::setenv("DISPLAY", FName.c_str(), 1);
    FPointedAt = true;
}

TWindowManagerDisplay::~TWindowManagerDisplay()
{
    if (FPointedAt && FHadDisplay) ::setenv("DISPLAY", FOldDisplay.c_str(), 1);
    if (FPointedAt && !FHadDisplay) ::unsetenv("DISPLAY");
    StopProcess(FManager);
    StopProcess(FServer);
}

}  // namespace testsupport
