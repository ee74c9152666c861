// Starts one virtual X server per test process that opens real windows.
//
// ctest runs the real-window tests side by side. On one shared display, a window that
// one test maps takes the keyboard from the window another test types into (there is no
// window manager to keep it), so keyboard tests fail at random under load. Each such
// process therefore starts Xvfb for itself and points DISPLAY at it; the server ends with
// the process. TOLVEK_TEST_SHARED_DISPLAY=1 keeps the display the run was given.
#include "tests/support/PrivateDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testsupport {
namespace {

pid_t privateServer = 0;

void StopPrivateServer()
{
    StopProcess(privateServer);
    privateServer = 0;
}

// Reads the display number Xvfb writes to the pipe once it accepts connections.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 10000) > 0) {
        char c = 0;
        if (::read(fd, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}

bool StartPrivateServer()
{
    const TXvfbServer server = StartXvfb();
    if (server.Process == 0) return false;
    privateServer = server.Process;
    std::atexit(StopPrivateServer);
    ::setenv("DISPLAY", server.Display.c_str(), 1);
    return true;
}

bool OpenDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return false;
    const char* shared = std::getenv("TOLVEK_TEST_SHARED_DISPLAY");
    if (shared != nullptr && *shared != '\0' && *shared != '0') return true;
    StartPrivateServer();  // without it, the run's own display still serves
    return true;
}

}  // namespace

TXvfbServer StartXvfb(const std::string& screen)
{
    const char* xvfb = "/usr/bin/Xvfb";
    if (::access(xvfb, X_OK) != 0) return {};
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive the test
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        // -noreset: by default the server resets when its last client disconnects and refuses
        // connections meanwhile, so a test that closes its windows and opens new ones found no
        // display under load (and SDL then fell back to its offscreen driver, without cursors).
        ::execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    const std::string number = ReadDisplayNumber(fds[0]);
    ::close(fds[0]);
    if (number.empty()) {
        StopProcess(child);
        return {};
    }
    return {child, ":" + number};
}

// Asks the process to end and waits for it, at most a few seconds: a window manager busy
// with its own shutdown (fluxbox, under load) may never act on the request, and a test's
// clean-up must not hang the suite, so it is then killed.
void StopProcess(int process)
{
    if (process <= 0) return;
    ::kill(process, SIGTERM);
    for (int waited = 0; waited < 300; ++waited) {
        if (::waitpid(process, nullptr, WNOHANG) != 0) return;
        ::usleep(10000);
    }
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
}

bool HaveDisplay()
{
    static const bool have = OpenDisplay();
    return have;
}

}  // namespace testsupport
