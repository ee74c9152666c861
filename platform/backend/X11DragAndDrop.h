// Drags from other programs on the X display onto the program's windows, in the drag protocol the desktop's programs speak (XDND).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/DesktopDrag.h"

struct SDL_Window;

namespace ui {

class TWinControl;

// The program's windows name a window of this object's own connection as their proxy, so
// that another program's drag over them is told to it (SDL, which would take files and one
// text form only and tell the other program every drop was taken, never hears of it). Each
// step goes to the program's drop targets (ExternalDragOver, ExternalDrop) with a data object
// that offers what the other program carries: text in every text form, files, links. The
// other program hears whether the target takes the drag and, at the end, whether it took
// the drop and how. The program's own drags over other programs' windows go the other way,
// its proxy window the source of the drag.
class TX11DragAndDrop : public TOutsideDrag {
public:
    // Null off X11 (the SDL window tells) or when the display cannot be opened again.
    static std::unique_ptr<TX11DragAndDrop> Create(SDL_Window* window);
    ~TX11DragAndDrop() override;
    TX11DragAndDrop(const TX11DragAndDrop&) = delete;
    TX11DragAndDrop& operator=(const TX11DragAndDrop&) = delete;

    // The shown window takes drags from other programs; a window that goes no longer does.
    void Accept(TWinControl* control, SDL_Window* window);
    void Forget(const TWinControl* control);
    // The connection the loop waits on beside SDL's, and the drag's messages that came on
    // it, each answered; true when there was any.
    int Connection() const;
    bool Pump();

    // The program's own drag over another program's window at the root point (x, y): the
    // dragged text is offered to it (the drag's selection is served in the text forms), and
    // it answers whether it takes the drag and how; at the drop it reads the text and says
    // whether it took it.
    DWORD Over(const std::string& text, int x, int y, DWORD allowed) override;
    void Leave() override;
    DWORD Drop() override;

private:
    struct TImpl;
    explicit TX11DragAndDrop(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> F;
};

}  // namespace ui
