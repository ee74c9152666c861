// What a string grid owns for OLE drag and drop: its drop target, the window it is registered for, the dropped selection and the column-move form.
#pragma once

#include <memory>

#include "platform/rtl/Types.h"
#include "platform/ui/Messages.h"

namespace ui {
class TWinControl;
}

namespace grid {

class TExtStringGrid;
class TGridDropTarget;

// Made with the grid and freed with it; the drag-and-drop code fills it and, when it is
// freed, takes the target's registration back.
struct TExtGridDragDrop {
    explicit TExtGridDragDrop(TExtStringGrid* AGrid) : Grid(AGrid) {}
    ~TExtGridDragDrop();
    TExtGridDragDrop(const TExtGridDragDrop&) = delete;
    TExtGridDragDrop& operator=(const TExtGridDragDrop&) = delete;

    TExtStringGrid* Grid;
    std::shared_ptr<TGridDropTarget> DropTarget;
    // The window the target is registered for (0 when not registered).
    ui::HWND RegisteredWnd = 0;
    rtl::TRect DropSelection{-1, -1, -1, -1};
    std::unique_ptr<ui::TWinControl> MoveForm;
};

}  // namespace grid
