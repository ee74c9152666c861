// Settings of the string grid's OLE drag and drop and of scrolling while something is dragged over it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "grid/core/GridOptions.h"
#include "platform/gfx/Color.h"
#include "platform/rtl/Object.h"

namespace rtl {
class TComponent;
}

namespace grid {

// Switches of OLE drag and drop. Registering the grid as a drop target is the drag and
// drop code's: OnDropTargetChange runs when OleDropTarget changes (not at design time).
class TDragDropSettings : public rtl::TPersistent {
public:
    explicit TDragDropSettings(rtl::TComponent* AOwner) : FOwner(AOwner) {}
    std::string ClassName() const override { return "TDragDropSettings"; }
    void Assign(const rtl::TPersistent* Source) override;
    rtl::TComponent* Owner() const { return FOwner; }

    bool OleDropTarget() const { return FOleDropTarget; }
    // Nothing when unchanged; stores and tells the grid (except at design time).
    void SetOleDropTarget(bool v);
    std::function<void(bool active)> OnDropTargetChange;

    GRID_PLAIN_PROPERTY(bool, OleDropSource, false)
    GRID_PLAIN_PROPERTY(bool, OleAcceptFiles, true)
    GRID_PLAIN_PROPERTY(bool, OleAcceptText, true)
    GRID_PLAIN_PROPERTY(bool, OleAcceptURLs, true)
    GRID_PLAIN_PROPERTY(bool, OleEntireRows, false)
    GRID_PLAIN_PROPERTY(bool, OleInsertRows, false)
    GRID_PLAIN_PROPERTY(bool, OleAppendRows, false)
    GRID_PLAIN_PROPERTY(bool, OleRemoveRows, false)
    GRID_PLAIN_PROPERTY(bool, OleCopyAlways, false)
    GRID_PLAIN_PROPERTY(bool, OleColumnDragDrop, false)
    GRID_PLAIN_PROPERTY(bool, OleColumnReorder, false)
    GRID_PLAIN_PROPERTY(bool, OleColumnsOnly, false)
    GRID_PLAIN_PROPERTY(bool, OleColumnPicker, false)
public:
    bool OleDropRTF() const { return FOleDropRTF; }
    // Also switches rich-text drops on or off for the drag-and-drop code.
    void SetOleDropRTF(bool v);
private:
    bool FOleDropRTF = false;
    GRID_PLAIN_PROPERTY(bool, ShowCells, true)
    // Top row of a cell drag and its row offset, set when the drag starts.
    GRID_PLAIN_PROPERTY(int, SourceY, 0)
    GRID_PLAIN_PROPERTY(int, DeltaY, 0)

private:
    rtl::TComponent* FOwner;
    bool FOleDropTarget = false;
};

class TDragScrollDelays : public rtl::TPersistent {
public:
    std::string ClassName() const override { return "TDragScrollDelays"; }
    void Assign(const rtl::TPersistent* Source) override;
    GRID_PLAIN_PROPERTY(int, InitialDelay, 1000)
    GRID_PLAIN_PROPERTY(int, RepeatDelay, 250)
};

class TDragScrollMargins : public rtl::TPersistent {
public:
    std::string ClassName() const override { return "TDragScrollMargins"; }
    void Assign(const rtl::TPersistent* Source) override;
    GRID_PLAIN_PROPERTY(int, TopMargin, 50)
    GRID_PLAIN_PROPERTY(int, BottomMargin, 50)
    GRID_PLAIN_PROPERTY(int, LeftMargin, 50)
    GRID_PLAIN_PROPERTY(int, RightMargin, 50)
};

// Automatic scrolling while something is dragged over the grid.
class TDragScrollOptions : public rtl::TPersistent {
public:
    TDragScrollOptions();
    ~TDragScrollOptions() override;
    TDragScrollOptions(const TDragScrollOptions&) = delete;
    TDragScrollOptions& operator=(const TDragScrollOptions&) = delete;
    std::string ClassName() const override { return "TDragScrollOptions"; }
    void Assign(const rtl::TPersistent* Source) override;

    TDragScrollDelays& Delays() const { return *FDelays; }
    TDragScrollMargins& Margins() const { return *FMargins; }
    GRID_PLAIN_PROPERTY(bool, Active, false)

private:
    std::unique_ptr<TDragScrollDelays> FDelays;
    std::unique_ptr<TDragScrollMargins> FMargins;
};

}  // namespace grid
