// The option objects a string grid owns, kept together so the grid's header only forward-declares them.
#pragma once

#include <memory>

#include "grid/core/GridOptionsBalloon.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/GridOptionsSort.h"

namespace grid {

// When the struct is destroyed, its members go in reverse order of declaration, HoverButtons first
// and AutoColor last, and each unique_ptr deletes its object. A default-constructed struct holds
// only null pointers until they are filled.
struct TExtGridOwnedOptions {
    std::unique_ptr<TAutoColor> AutoColor;
    std::unique_ptr<TFloatingFooter> FloatingFooter;
    std::unique_ptr<TSortSettings> SortSettings;
    // TDragDropSettings and TControlLook keep raw pointers to their owner or grid, so whatever
    // those point to must stay alive while their setters can run.
    std::unique_ptr<TDragDropSettings> DragDropSettings;
    std::unique_ptr<TDragScrollOptions> DragScrollOptions;
    std::unique_ptr<TControlLook> ControlLook;
    std::unique_ptr<TCellNode> CellNode;
    std::unique_ptr<TSizeWhileTyping> SizeWhileTyping;
    std::unique_ptr<TGrouping> Grouping;
    std::unique_ptr<TBackGround> BackGround;
    std::unique_ptr<TGridProgressAppearance> ProgressAppearance;
    std::unique_ptr<TFilter> Filter;
    std::unique_ptr<TBalloonSettings> Balloon;
    std::unique_ptr<TShowModified> ShowModified;
    std::unique_ptr<TFilterDropDown> FilterDropDown;
    std::unique_ptr<TFilterEdit> FilterEdit;
    std::unique_ptr<THoverButtons> HoverButtons;
};

}  // namespace grid
