// A modal box's real window tied to the window it was opened over.
#include "platform/backend/SdlModalWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace ui {

// SDL sets the owner (WM_TRANSIENT_FOR on X11); the modal state (_NET_WM_STATE_MODAL) and
// the dialog type are set here, which a window manager reads when the window is mapped.
void MakeModalFor(SDL_Window* box, SDL_Window* owner)
{
    if (box == nullptr || owner == nullptr) return;
    SDL_SetWindowModalFor(box, owner);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(box, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    XChangeProperty(display, info.info.x11.window, state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(&modal), 1);
    // A dialog, not a normal window: it is not minimised on its own, away from its owner.
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, info.info.x11.window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialog), 1);
    XFlush(display);
}

}  // namespace ui
