// Waiting for the display's events or a wake-up from any thread, without SDL's own wait.
#include "platform/backend/SdlEventWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace ui {

TSdlEventWait::TSdlEventWait() : FSignal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TSdlEventWait::~TSdlEventWait()
{
    if (FSignal >= 0) close(FSignal);
}

void TSdlEventWait::Wake()
{
    if (FSignal < 0) return;
    const std::uint64_t one = 1;
    // Fails only when the counter is full, and then the wait wakes anyway.
    if (write(FSignal, &one, sizeof one) < 0) return;
}

// The file descriptor of SDL's connection to the X display (-1 when SDL does not run on X11).
static int DisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
    return ConnectionNumber(info.info.x11.display);
}

void TSdlEventWait::Wait(int timeoutMs, SDL_Window* window, int other)
{
    timeoutMs = std::max(1, timeoutMs);
    const int display = FSignal >= 0 ? DisplayConnection(window) : -1;
    if (display < 0) {
        // With no window SDL sends nothing to wake its wait (it looks at its queue each
        // millisecond); a wake-up reaches it as an event pushed onto that queue.
        SDL_WaitEventTimeout(nullptr, timeoutMs);
        return;
    }
    // What the display sent so far is taken in; its connection then shows what comes next.
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
        pollfd ready[3] = {{display, POLLIN, 0}, {FSignal, POLLIN, 0}, {other, POLLIN, 0}};
        poll(ready, other >= 0 ? 3 : 2, timeoutMs);
    }
    std::uint64_t count = 0;
    if (read(FSignal, &count, sizeof count) < 0) return;  // no wake-up came
}

}  // namespace ui
