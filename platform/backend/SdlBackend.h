// The SDL2 backend: one real window per top-level form or pop-up; images blitted to them,
// SDL events turned into input (keys with virtual-key codes, text, mouse, wheel, focus, close).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Cursors.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace ui {

class TCustomForm;
class TSdlEventWait;
class TX11DragAndDrop;
class TX11ErrorReporting;

class TSdlBackend : public TBackend {
public:
    // Opens the video subsystem; raises rtl::EOSError with a clear message when there is no display.
    TSdlBackend();
    ~TSdlBackend() override;
    std::string Name() const override { return "sdl"; }

    void WindowShown(TWinControl* window) override;
    void WindowHidden(TWinControl* window) override;
    void WindowDestroyed(TWinControl* window) override;
    void WindowChanged(TWinControl* window) override;
    void Present(TWinControl* window, const rtl::TRect& rect) override;
    bool PumpEvents() override;
    void WaitEvents(int timeoutMs) override;
    rtl::TSize ScreenSize() const override;
    void ShowErrorBox(const std::string& title, const std::string& text) override;
    void SetCursorShape(int cursor) override;
    std::vector<TMonitorInfo> Monitors() const override;
    int PixelsPerInch() const override;
    bool HasDesktopClipboard() const override;
    void SetDesktopClipboardText(const std::string& text) override;
    std::optional<std::string> DesktopClipboardText() const override;

    // The SDL cursor made for one of the program's own cursors (nullptr when none was made).
    SDL_Cursor* CustomSdlCursor(const TCursorImage* cursor) const;

    // The SDL window id of a shown top-level window (0 when it has none); for tests that push events.
    std::uint32_t WindowId(const TWinControl* window) const;
    SDL_Window* SdlWindow(const TWinControl* window) const;
    // True when the display's pointer lies on the shown window.
    bool PointerOn(const TWinControl* window) const;

private:
    void HandleEvent(const SDL_Event& event);
    void KeepFramedOnWorkArea(TWinControl* window);
    TWinControl* WindowOf(std::uint32_t windowId) const;
    // Hints let the mouse through to the window under them, as the platform's do.
    TWinControl* MouseWindow(TWinControl* top, int& x, int& y) const;
    bool LeftForGood(TWinControl* top) const;
    // The form a modal form opens over (nullptr when the form is not modal or has none).
    TCustomForm* ModalOwner(const TCustomForm* form) const;
    void PlaceUnframed(TCustomForm& form);
    void RememberKeyboardReturn(const TWinControl* window, const TWinControl* heir);
    void ForgetKeyboardReturn(const TWinControl* window);
    SDL_Window* KeyboardHeir(const TWinControl* window) const;
    SDL_Window* KeyboardWindow() const;
    // A click on, or the keyboard going to, a window that the modal form blocks brings the
    // modal form's window to the front.
    void BringModalForward(const TWinControl* blocked);

    std::map<const TWinControl*, SDL_Window*> FWindows;
    // Windows whose frame the window manager has reported and that were kept on the work area.
    std::set<const TWinControl*> FFramed;
    // The window each box or pop-up gives the keyboard back to when it goes.
    std::map<const TWinControl*, const TWinControl*> FKeyboardReturn;
    std::uint32_t FWakeEvent = 0;
    // The loop's wait; shared with the wake-up handler, which other threads call.
    std::shared_ptr<TSdlEventWait> FWait;
    std::unique_ptr<TX11ErrorReporting> FX11Errors;
    // Drags from other programs (made with the first window; none off X11).
    std::unique_ptr<TX11DragAndDrop> FX11Drops;
    // The window, not a hint, that the mouse was last reported in.
    TWinControl* FMouseWindow = nullptr;
    // Files of a desktop drop that is still arriving (one event per file).
    std::vector<std::string> FDroppedFiles;
    int FCursor = 0;
    // The program's own cursors made so far, kept alive with the picture they were made from.
    struct TCustomCursor {
        HCURSOR Image;
        SDL_Cursor* Cursor = nullptr;
    };
    std::map<const TCursorImage*, TCustomCursor> FCustomCursors;
    // The system cursors made so far; they go with this backend's video subsystem.
    std::map<int, SDL_Cursor*> FSystemCursors;
    const TCursorImage* FShownCustom = nullptr;
    SDL_Cursor* MakeCustomCursor(const HCURSOR& image);
};

// The Windows virtual-key code of an SDL key (0 when there is none).
int VirtualKeyFromSdl(int sdlKeycode);

}  // namespace ui
