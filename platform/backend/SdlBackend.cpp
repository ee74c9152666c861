// The SDL2 backend: real windows, blitting, and SDL events turned into input.
#include "platform/backend/SdlBackend.h"

#include <SDL.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/backend/SdlEventWait.h"
#include "platform/backend/SdlModalWindow.h"
#include "platform/backend/X11Clipboard.h"
#include "platform/backend/X11DragAndDrop.h"
#include "platform/backend/X11ErrorReporting.h"
#include "platform/backend/X11WindowState.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopDrag.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PopupWindow.h"
#include "platform/ui/WindowFrame.h"

namespace ui {

std::unique_ptr<TBackend> CreateSdlBackend() { return std::make_unique<TSdlBackend>(); }

int VirtualKeyFromSdl(int key)
{
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD1 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: return VK_MENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_APPLICATION: return VK_APPS;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
    }
}

// When the named display cannot be opened (no server behind DISPLAY), SDL falls back on a
// video driver that shows nothing, and the program would run with windows nobody sees. Such
// a start is refused as one without a display is. A driver asked for by name
// (SDL_VIDEODRIVER, or its hint) is what the caller wants and is kept.
static void RefuseInvisibleVideoDriver(const char* display, const char* wayland)
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked != nullptr && *asked != '\0') return;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy") return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    const std::string shown = display != nullptr && *display != '\0' ? display : wayland != nullptr ? wayland : "";
    throw rtl::EOSError("No display available: the display \"" + shown +
                        "\" cannot be opened. The program needs a graphical display "
                        "(run it in a desktop session or under xvfb-run).");
}

TSdlBackend::TSdlBackend()
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0'))
        throw rtl::EOSError("No display available: DISPLAY is not set. The program needs a graphical display "
                            "(run it in a desktop session or under xvfb-run).");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw rtl::EOSError(std::string("Cannot open the display: ") + SDL_GetError());
    RefuseInvisibleVideoDriver(display, wayland);
    // An X protocol error (a request for a window already gone) must not end the program
    // and lose the user's unsaved edits.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) FX11Errors = std::make_unique<TX11ErrorReporting>();
    FWakeEvent = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    std::uint32_t wake = FWakeEvent;
    FWait = std::make_shared<TSdlEventWait>();
    std::shared_ptr<TSdlEventWait> wait = FWait;
    TMessageQueue::Instance().SetWakeHandler([wake, wait] {
        wait->Wake();
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = wake;
        SDL_PushEvent(&e);
    });
}

TSdlBackend::~TSdlBackend()
{
    TMessageQueue::Instance().SetWakeHandler(nullptr);
    for (auto& [control, window] : FWindows) SDL_DestroyWindow(window);
    FWindows.clear();
    for (auto& [image, custom] : FCustomCursors) SDL_FreeCursor(custom.Cursor);
    FCustomCursors.clear();
    for (auto& [id, cursor] : FSystemCursors)
        if (cursor != nullptr) SDL_FreeCursor(cursor);
    FSystemCursors.clear();
    SDL_StopTextInput();
    SetOutsideDrag(nullptr);
    FX11Drops.reset();
    FX11Errors.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Windows that show something beside the window the user types in: hints, the lists of
// combo boxes and other windows without a form are tooltips; a drop-down's pop-up, and a
// form that a click never activates (hover buttons), is a pop-up menu. Neither kind takes
// the keyboard from the window that has it.
static Uint32 WindowKind(TWinControl* window)
{
    auto* form = dynamic_cast<TCustomForm*>(window);
    if (form == nullptr) return SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_TOOLTIP;
    const LRESULT byMouse = form->Perform(WM_MOUSEACTIVATE, 0, 0);
    if (dynamic_cast<TPopupWindow*>(form) != nullptr || byMouse == MA_NOACTIVATE || byMouse == MA_NOACTIVATEANDEAT)
        return SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_POPUP_MENU;
    if (form->BorderStyle() == bsNone) return SDL_WINDOW_BORDERLESS;
    if (form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin) return SDL_WINDOW_RESIZABLE;
    return 0;
}

// A form that is not framed by the window manager (a pop-up, a hint) cannot own a box; the
// form it was opened from does.
static TCustomForm* FramedForm(TCustomForm* form)
{
    while (auto* popup = dynamic_cast<TPopupWindow*>(form))
        form = popup->OwnerControl() != nullptr ? GetParentForm(popup->OwnerControl()) : nullptr;
    return form;
}

// A modal form opens over the form that was active (it is shown before it is activated),
// else over the main form.
TCustomForm* TSdlBackend::ModalOwner(const TCustomForm* form) const
{
    TApplication* app = Application();
    if (form == nullptr || app == nullptr || app->ModalForm() != form) return nullptr;
    for (TCustomForm* candidate : {app->ActiveForm(), app->MainForm()}) {
        TCustomForm* owner = FramedForm(candidate);
        if (owner == nullptr || owner == form) continue;
        if (SdlWindow(owner) != nullptr) return owner;
    }
    return nullptr;
}

void TSdlBackend::BringModalForward(const TWinControl* blocked)
{
    TApplication* app = Application();
    TCustomForm* modal = app != nullptr ? app->ModalForm() : nullptr;
    if (modal == nullptr || blocked == modal || dynamic_cast<const TCustomForm*>(blocked) == nullptr) return;
    if (dynamic_cast<const TPopupWindow*>(blocked) != nullptr) return;
    if (SDL_Window* window = SdlWindow(modal)) SDL_RaiseWindow(window);
}

// A window that the window manager frames and that stands on its own: not a box, pop-up or hint.
static bool IsMainKind(const TWinControl* window, Uint32 kind, const TCustomForm* modalOwner)
{
    const Uint32 notFramed = SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_POPUP_MENU;
    return dynamic_cast<const TCustomForm*>(window) != nullptr && (kind & notFramed) == 0 && modalOwner == nullptr;
}

void TSdlBackend::WindowShown(TWinControl* window)
{
    if (FWindows.count(window) != 0) return;
    auto* form = dynamic_cast<TCustomForm*>(window);
    const Uint32 kind = WindowKind(window);
    // A modal box is tied to its owner before it is shown: the window manager reads the
    // owner and the modal state when the window is mapped.
    TCustomForm* owner = ModalOwner(form);
    const bool mainKind = IsMainKind(window, kind, owner);
    const Uint32 flags = (owner != nullptr || mainKind ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | kind;
    // Without a window manager SDL gives every window it maps the keyboard, and when that
    // window goes the keyboard goes nowhere, clicks or not. A tooltip or pop-up hands it
    // straight back to the window that had it (the program routes keys to its focused
    // control whichever of its windows has the keyboard).
    SDL_Window* keeper = (kind & (SDL_WINDOW_TOOLTIP | SDL_WINDOW_POPUP_MENU)) != 0 ? KeyboardWindow() : nullptr;
    std::string title = form != nullptr ? form->Caption() : std::string();
    SDL_Window* w = SDL_CreateWindow(title.c_str(), window->Left(), window->Top(), std::max(1, window->Width()),
                                     std::max(1, window->Height()), flags);
    if (w == nullptr) throw rtl::EOSError(std::string("Cannot create a window: ") + SDL_GetError());
    FWindows[window] = w;
    const TWinControl* keeperWindow = keeper != nullptr ? WindowOf(SDL_GetWindowID(keeper)) : nullptr;
    RememberKeyboardReturn(window, owner != nullptr ? owner : keeperWindow);
    const bool unframed = mainKind && !WindowManagerRuns(w);
    // The window's surface is made now: making it maps the window again, which would take
    // the keyboard once more after it was handed back.
    SDL_GetWindowSurface(w);
    // Forms take drags from other programs (hints and pop-ups pass them on to what is below);
    // the X window is the one the surface left (making the surface may make it anew).
    if (form != nullptr && (kind & (SDL_WINDOW_TOOLTIP | SDL_WINDOW_POPUP_MENU)) == 0) {
        if (FX11Drops == nullptr) {
            FX11Drops = TX11DragAndDrop::Create(w);
            // The program's drags go on over other programs through it.
            SetOutsideDrag(FX11Drops.get());
        }
        if (FX11Drops != nullptr) FX11Drops->Accept(window, w);
    }
    if (owner != nullptr) MakeModalFor(w, SdlWindow(owner));
    if ((flags & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(w);
    // Placed once shown: SDL shows a hidden window where it was made.
    if (unframed) PlaceUnframed(*form);
    Present(window, rtl::Rect(0, 0, window->Width(), window->Height()));
    if (keeper != nullptr) SDL_SetWindowInputFocus(keeper);
}

// The program's window that has the keyboard. The X server's word counts: SDL learns of a
// window getting the keyboard only a moment later.
SDL_Window* TSdlBackend::KeyboardWindow() const
{
    for (const auto& [control, window] : FWindows)
        if (HoldsInputFocus(window)) return window;
    return SDL_GetKeyboardFocus();
}

// Without a window manager nothing frames a window and nothing can move it: a main window
// opens at the top-left corner of the work area, no larger than it, so that all of it,
// the status line included, can be reached.
void TSdlBackend::PlaceUnframed(TCustomForm& form)
{
    const rtl::TRect area = PrimaryWorkArea();
    form.SetBounds(area.Left, area.Top, std::min(form.Width(), area.Width()), std::min(form.Height(), area.Height()));
}

void TSdlBackend::RememberKeyboardReturn(const TWinControl* window, const TWinControl* heir)
{
    if (heir != nullptr && heir != window) FKeyboardReturn[window] = heir;
}

// The window that gets the keyboard when `window` goes while it has it: the window a box
// opened over or a pop-up was opened from, else the active form's, else the main form's.
SDL_Window* TSdlBackend::KeyboardHeir(const TWinControl* window) const
{
    const auto remembered = FKeyboardReturn.find(window);
    if (remembered != FKeyboardReturn.end())
        if (SDL_Window* heir = SdlWindow(remembered->second)) return heir;
    TApplication* app = Application();
    if (app == nullptr) return nullptr;
    for (const TCustomForm* candidate : {app->ActiveForm(), app->MainForm()})
        if (candidate != window)
            if (SDL_Window* heir = SdlWindow(candidate)) return heir;
    return nullptr;
}

// Once the window manager has framed a form's window it says how wide the frame is; the
// window is then moved, once, as little as needed for the whole frame to lie on the work
// area (the form was placed with an estimate of the frame).
void TSdlBackend::KeepFramedOnWorkArea(TWinControl* window)
{
    auto* form = dynamic_cast<TCustomForm*>(window);
    auto it = FWindows.find(window);
    if (form == nullptr || it == FWindows.end() || FFramed.count(window) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(it->second, &top, &left, &bottom, &right) != 0) return;
    if (top == 0 && left == 0 && bottom == 0 && right == 0) return;  // not framed yet
    FFramed.insert(window);
    // The window manager may have placed the frame, not the client area, where the window
    // was asked to go: the form takes the client area's true place first.
    int x = 0, y = 0;
    SDL_GetWindowPosition(it->second, &x, &y);
    if (x != form->Left() || y != form->Top()) form->SetBounds(x, y, form->Width(), form->Height());
    KeepFrameOnWorkArea(*form, rtl::Rect(left, top, right, bottom));
}

// A window that goes while it has the keyboard gives it to the window it came from, which
// a window manager would do and which nothing does without one: the display would leave
// the keyboard with no window, and typing would reach nothing.
void TSdlBackend::WindowHidden(TWinControl* window)
{
    FFramed.erase(window);
    if (FMouseWindow == window) FMouseWindow = nullptr;
    auto it = FWindows.find(window);
    if (it == FWindows.end()) return;
    const bool hadKeyboard = SDL_GetKeyboardFocus() == it->second || HoldsInputFocus(it->second);
    SDL_Window* heir = hadKeyboard ? KeyboardHeir(window) : nullptr;
    if (FX11Drops != nullptr) FX11Drops->Forget(window);
    SDL_DestroyWindow(it->second);
    FWindows.erase(it);
    ForgetKeyboardReturn(window);
    if (heir != nullptr) GiveInputFocus(heir);
}

void TSdlBackend::ForgetKeyboardReturn(const TWinControl* window)
{
    FKeyboardReturn.erase(window);
    for (auto it = FKeyboardReturn.begin(); it != FKeyboardReturn.end();)
        it = it->second == window ? FKeyboardReturn.erase(it) : std::next(it);
}

// A hint shown under the resting pointer is no place the mouse went: the platform's hint
// windows are transparent to it. The display reports the pointer leaving the window under
// the hint and moving in the hint; both go on as the window under it.
static bool IsHint(const TWinControl* window) { return dynamic_cast<const THintWindow*>(window) != nullptr; }

bool TSdlBackend::PointerOn(const TWinControl* window) const
{
    auto it = FWindows.find(window);
    if (it == FWindows.end()) return false;
    int px = 0, py = 0, x = 0, y = 0, w = 0, h = 0;
    SDL_GetGlobalMouseState(&px, &py);
    SDL_GetWindowPosition(it->second, &x, &y);
    SDL_GetWindowSize(it->second, &w, &h);
    return px >= x && px < x + w && py >= y && py < y + h;
}

// The window a mouse event reported in `top` belongs to, with the point moved into it;
// nullptr for a hint with no window under the mouse.
TWinControl* TSdlBackend::MouseWindow(TWinControl* top, int& x, int& y) const
{
    if (!IsHint(top)) return top;
    if (FMouseWindow == nullptr) return nullptr;
    x += top->Left() - FMouseWindow->Left();
    y += top->Top() - FMouseWindow->Top();
    return FMouseWindow;
}

// A leave counts unless the pointer went onto a hint over the window, or off a hint onto
// the window under it.
bool TSdlBackend::LeftForGood(TWinControl* top) const
{
    if (IsHint(top)) return FMouseWindow == nullptr || !PointerOn(FMouseWindow);
    for (const auto& [control, window] : FWindows)
        if (IsHint(control) && PointerOn(control)) return false;
    return true;
}

void TSdlBackend::WindowDestroyed(TWinControl* window) { WindowHidden(window); }

void TSdlBackend::WindowChanged(TWinControl* window)
{
    auto it = FWindows.find(window);
    if (it == FWindows.end()) return;
    SDL_Window* w = it->second;
    if (auto* form = dynamic_cast<TCustomForm*>(window)) SDL_SetWindowTitle(w, form->Caption().c_str());
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    if (x != window->Left() || y != window->Top()) SDL_SetWindowPosition(w, window->Left(), window->Top());
    if (width != window->Width() || height != window->Height())
        SDL_SetWindowSize(w, std::max(1, window->Width()), std::max(1, window->Height()));
}

void TSdlBackend::Present(TWinControl* window, const rtl::TRect& rect)
{
    auto it = FWindows.find(window);
    if (it == FWindows.end() || window->Surface() == nullptr) return;
    SDL_Surface* target = SDL_GetWindowSurface(it->second);
    if (target == nullptr) return;
    cairo_surface_t* source = window->Surface();
    cairo_surface_flush(source);
    const unsigned char* data = cairo_image_surface_get_data(source);
    int stride = cairo_image_surface_get_stride(source);
    int width = std::min(cairo_image_surface_get_width(source), target->w);
    int height = std::min(cairo_image_surface_get_height(source), target->h);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(data), width, height, 32, stride,
                                                            SDL_PIXELFORMAT_ARGB8888);
    if (image == nullptr) return;
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    // Only the changed part is copied and shown.
    rtl::TRect part;
    if (!rtl::IntersectRect(part, rect, rtl::Rect(0, 0, width, height))) {
        SDL_FreeSurface(image);
        return;
    }
    SDL_Rect area{part.Left, part.Top, part.Width(), part.Height()};
    SDL_Rect dest = area;
    SDL_BlitSurface(image, &area, target, &dest);
    SDL_FreeSurface(image);
    SDL_UpdateWindowSurfaceRects(it->second, &area, 1);
}

TWinControl* TSdlBackend::WindowOf(std::uint32_t windowId) const
{
    for (const auto& [control, window] : FWindows) {
        if (SDL_GetWindowID(window) == windowId) return const_cast<TWinControl*>(control);
    }
    return nullptr;
}

std::uint32_t TSdlBackend::WindowId(const TWinControl* window) const
{
    auto it = FWindows.find(window);
    return it == FWindows.end() ? 0 : SDL_GetWindowID(it->second);
}

SDL_Window* TSdlBackend::SdlWindow(const TWinControl* window) const
{
    auto it = FWindows.find(window);
    return it == FWindows.end() ? nullptr : it->second;
}

bool TSdlBackend::PumpEvents()
{
    bool any = FX11Drops != nullptr && FX11Drops->Pump();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == FWakeEvent) continue;
        HandleEvent(event);
        any = true;
    }
    return any;
}

void TSdlBackend::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: {
        TWinControl* top = WindowOf(event.window.windowID);
        if (top == nullptr) return;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            // While a box is up, a close of the window under it shows the box instead.
            BringModalForward(top);
            TInputRouter::CloseRequested(top);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            BringModalForward(top);
            TInputRouter::WindowActivated(top);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: ResetKeyboardState(); break;
        case SDL_WINDOWEVENT_LEAVE:
            if (LeftForGood(top))
                TInputRouter::MouseLeftWindow(IsHint(top) && FMouseWindow != nullptr ? FMouseWindow : top);
            break;
        case SDL_WINDOWEVENT_SHOWN: KeepFramedOnWorkArea(top); break;
        case SDL_WINDOWEVENT_EXPOSED:
            KeepFramedOnWorkArea(top);
            Present(top, rtl::Rect(0, 0, top->Width(), top->Height()));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (event.window.data1 != top->Width() || event.window.data2 != top->Height())
                top->SetBounds(top->Left(), top->Top(), event.window.data1, event.window.data2);
            break;
        case SDL_WINDOWEVENT_MOVED: {
            // The window's place now, not the event's: a move the program asked for after
            // the event was queued must not be undone by it.
            int x = 0, y = 0;
            SDL_GetWindowPosition(FWindows.at(top), &x, &y);
            if (x != top->Left() || y != top->Top()) top->SetBounds(x, y, top->Width(), top->Height());
            KeepFramedOnWorkArea(top);
            break;
        }
        default: break;
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        int x = event.motion.x, y = event.motion.y;
        TWinControl* top = WindowOf(event.motion.windowID);
        if (top != nullptr) top = MouseWindow(top, x, y);
        if (top == nullptr) return;
        FMouseWindow = top;
        TInputRouter::MouseMove(top, x, y);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int x = event.button.x, y = event.button.y;
        TWinControl* top = WindowOf(event.button.windowID);
        if (top != nullptr) top = MouseWindow(top, x, y);
        if (top == nullptr) return;
        if (event.type == SDL_MOUSEBUTTONDOWN) BringModalForward(top);
        TMouseButton button = event.button.button == SDL_BUTTON_RIGHT    ? mbRight
                              : event.button.button == SDL_BUTTON_MIDDLE ? mbMiddle
                                                                         : mbLeft;
        TInputRouter::MouseButton(top, button, event.type == SDL_MOUSEBUTTONDOWN, x, y);
        return;
    }
    case SDL_MOUSEWHEEL: {
        int unusedX = 0, unusedY = 0;
        TWinControl* top = WindowOf(event.wheel.windowID);
        if (top != nullptr) top = MouseWindow(top, unusedX, unusedY);
        if (top == nullptr) return;
        rtl::TPoint cursor;
        GetCursorPos(cursor);
        int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        TInputRouter::MouseWheel(top, steps * WHEEL_DELTA, cursor.X - top->Left(), cursor.Y - top->Top());
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        if (event.key.keysym.sym == SDLK_RALT) {
            // The right Alt key is AltGr on the keyboards the data is typed on (the
            // desktop reports AltGr as it), and AltGr is Ctrl and Alt held together:
            // it types the third-level characters ("@", "\") instead of making commands.
            if (down) TInputRouter::Key(VK_CONTROL, true);
            TInputRouter::Key(VK_MENU, down);
            if (!down) TInputRouter::Key(VK_CONTROL, false);
            return;
        }
        int vk = VirtualKeyFromSdl(event.key.keysym.sym);
        if (vk != 0) TInputRouter::Key(vk, down);
        return;
    }
    case SDL_TEXTINPUT: {
        std::string text = event.text.text;
        size_t pos = 0;
        while (pos < text.size()) TInputRouter::Char(rtl::Utf8NextChar(text, pos));
        return;
    }
    case SDL_DROPBEGIN: FDroppedFiles.clear(); return;
    case SDL_DROPFILE: {
        if (event.drop.file != nullptr) FDroppedFiles.emplace_back(event.drop.file);
        SDL_free(event.drop.file);
        return;
    }
    case SDL_DROPCOMPLETE: {
        // Files dropped from the desktop go to the drop target under the mouse.
        std::vector<std::string> files;
        files.swap(FDroppedFiles);
        TWinControl* top = WindowOf(event.drop.windowID);
        if (top == nullptr || files.empty()) return;
        int mouseX = 0;
        int mouseY = 0;
        SDL_GetGlobalMouseState(&mouseX, &mouseY);
        int windowX = 0;
        int windowY = 0;
        if (SDL_Window* window = SdlWindow(top)) SDL_GetWindowPosition(window, &windowX, &windowY);
        DropFilesOnWindow(top, mouseX - windowX, mouseY - windowY, files);
        return;
    }
    default: return;
    }
}

void TSdlBackend::WaitEvents(int timeoutMs)
{
    TMessageQueue& queue = TMessageQueue::Instance();
    if (queue.PostedCount() != 0) return;
    FWait->Wait(timeoutMs, FWindows.empty() ? nullptr : FWindows.begin()->second,
                FX11Drops != nullptr ? FX11Drops->Connection() : -1);
}

rtl::TSize TSdlBackend::ScreenSize() const
{
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return {1280, 1024};
    return {mode.w, mode.h};
}

std::vector<TMonitorInfo> TSdlBackend::Monitors() const
{
    std::vector<TMonitorInfo> result;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        SDL_Rect usable;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
        result.push_back({rtl::Bounds(bounds.x, bounds.y, bounds.w, bounds.h),
                          rtl::Bounds(usable.x, usable.y, usable.w, usable.h), i == 0});
    }
    return result;
}

int TSdlBackend::PixelsPerInch() const
{
    float vertical = 0;
    if (SDL_GetDisplayDPI(0, nullptr, nullptr, &vertical) == 0 && vertical > 0)
        return static_cast<int>(vertical + 0.5f);
    return 0;
}

// The desktop clipboard is there while SDL's video part runs.
bool TSdlBackend::HasDesktopClipboard() const { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void TSdlBackend::SetDesktopClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// SDL asks another program's clipboard for UTF8_STRING alone and takes no text sent in
// pieces; the X server is asked for every text form first.
std::optional<std::string> TSdlBackend::DesktopClipboardText() const
{
    if (!FWindows.empty())
        if (std::optional<std::string> text = X11ClipboardText(FWindows.begin()->second)) return text;
    char* raw = SDL_GetClipboardText();
    if (raw == nullptr) return std::nullopt;
    std::string text = raw;
    SDL_free(raw);
    return text;
}

// The error box is the program's own message box, in the look of its other windows and
// its questions, with the text wrapped to fit the screen; the desktop's own box would show
// in another look, one line as wide as the text.
void TSdlBackend::ShowErrorBox(const std::string& title, const std::string& text)
{
    MessageDlgCaption(title, text, mtError, mbOK);
}

SDL_Cursor* TSdlBackend::CustomSdlCursor(const TCursorImage* cursor) const
{
    const auto it = FCustomCursors.find(cursor);
    return it != FCustomCursors.end() ? it->second.Cursor : nullptr;
}

// An SDL colour cursor from a picture of premultiplied pixels (SDL takes straight alpha).
SDL_Cursor* TSdlBackend::MakeCustomCursor(const HCURSOR& image)
{
    if (SDL_Cursor* made = CustomSdlCursor(image.get())) return made;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image->Width, image->Height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < image->Height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < image->Width; ++x) {
            const std::uint32_t p = image->Pixels[static_cast<std::size_t>(y) * image->Width + x];
            const std::uint32_t a = p >> 24;
            auto straight = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            row[x] =
                (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
        }
    }
    SDL_Cursor* made = SDL_CreateColorCursor(surface, image->HotSpotX, image->HotSpotY);
    SDL_FreeSurface(surface);
    if (made != nullptr) FCustomCursors[image.get()] = {image, made};
    return made;
}

void TSdlBackend::SetCursorShape(int cursor)
{
    // Positive numbers name the program's own cursors that the screen keeps.
    const HCURSOR custom = cursor > 0 ? ScreenCursor(cursor) : nullptr;
    if (cursor == FCursor && custom.get() == FShownCustom) return;
    FCursor = cursor;
    FShownCustom = custom.get();
    if (custom != nullptr) {
        if (SDL_Cursor* made = MakeCustomCursor(custom)) {
            SDL_SetCursor(made);
            return;
        }
    }
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (cursor) {
    case crIBeam: id = SDL_SYSTEM_CURSOR_IBEAM; break;
    case crHourGlass:
    case crSQLWait: id = SDL_SYSTEM_CURSOR_WAIT; break;
    case crAppStart: id = SDL_SYSTEM_CURSOR_WAITARROW; break;
    case crCross: id = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
    case crSizeNWSE: id = SDL_SYSTEM_CURSOR_SIZENWSE; break;
    case crSizeNESW: id = SDL_SYSTEM_CURSOR_SIZENESW; break;
    case crSizeWE:
    case crHSplit: id = SDL_SYSTEM_CURSOR_SIZEWE; break;
    case crSizeNS:
    case crVSplit: id = SDL_SYSTEM_CURSOR_SIZENS; break;
    case crSizeAll: id = SDL_SYSTEM_CURSOR_SIZEALL; break;
    case crNo:
    case crNoDrop: id = SDL_SYSTEM_CURSOR_NO; break;
    case crHandPoint: id = SDL_SYSTEM_CURSOR_HAND; break;
    default: break;
    }
    SDL_Cursor*& made = FSystemCursors[id];
    if (made == nullptr) made = SDL_CreateSystemCursor(id);
    if (made != nullptr) SDL_SetCursor(made);
}

}  // namespace ui
