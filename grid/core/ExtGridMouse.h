// The string grid's mouse handling that callers reach: the grid timer, hover and move
// feedback, zoom, presses, clicks, anchors and the start of drags.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <cstdint>
#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridEventsPublished.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace ui {
struct THintInfo;
}

namespace grid {

class TExtStringGrid;
class TArrowWindow;

class TExtGridMouse : public TExtGridFacet<TExtGridMouse> {
public:
    virtual bool IsDesigning();
    virtual void MouseActionsChanged();
    virtual void NavigationChanged();
    int WheelScrollLines() const;
    // --- grid timer, mouse move, hover row and column-move feedback
    // Grid timer (id 111, every 500 ms): ticks so far, which the drag-over scrolling paces
    // itself by; the blink phase of blinking texts, flipped by every tick with EnableBlink.
    bool GridBlink() const;
    // Incremental-search text; with Navigation.AutoGotoIncremental four ticks (two seconds)
    // without an extension clear it. Setting it starts that count afresh.
    const std::string& SearchInc() const;
    void SetSearchInc(const std::string& Value);
    int SearchTics() const;
    // Whether the physical left button is down now (the right one with swapped buttons).
    bool IsLeftButtonPressed();
    // Column or row moving with the mouse: the column (press in a fixed row) or row being
    // moved, -1 none; the drop position the arrows show; set when an enhanced move changed
    // widths or heights (the release then skips its click sort).
    int Movecell() const;
    int MoveRowInd() const;
    // --- zoom
    // Zoom: Delta pixels added to every visible column width and row height; the sum of
    // the steps (ZoomFactor) stays within -20 .. 20.
    virtual void Zoom(int Delta);
    virtual void DoIntelliZoom();
    bool ScrollLock() const;
    // --- press, release, clicks, anchors and drag start
    // What the pointer is over for the next press (set by mouse move).
    enum TMouseSelectMode : std::uint8_t { msNormal, msColumn, msRow, msAll, msURL, msResize };
    // Selects the item of a radio group cell at a position relative to the cell's top-left.
    void ClickRadioAt(int ACol, int ARow, int Y, int X);
    // An anchor's reference acted on as a click does: "CELL://RxCy" moves the current cell
    // there and centres it; other links go to the desktop opener.
    void OpenAnchor(const std::string& Anchor);
    TMouseSelectMode MouseSelectMode() const;
    // The cell whose always-visible spin button half was pressed last.
    bool SpinUpClick() const;
    bool SpinDnClick() const;
    // The id of the BUTTON control of a cell's HTML text held down (empty when none).
    const std::string& CtrlDownId() const;
    // --- wheel, panning and cell hints
    // Asked after the grid processed a wheel step; the grid's own answer is Handled.
    virtual void WheelHandled(int Delta, bool& Handled);
    // Middle-button panning is on, and the point it started from.
    bool Panning() const;
    rtl::TPoint PanStart() const;
    // Cursors shown while panning: neutral, then by the direction the view moves.
    static constexpr ui::TCursor crPanNeutral = 8000, crPanDown = 8001, crPanLeft = 8002, crPanRight = 8003,
                                 crPanUp = 8004, crPanUpRight = 8005, crPanUpLeft = 8006, crPanDownRight = 8007,
                                 crPanDownLeft = 8008;
    // The hint of the cell under the mouse (comment, anchor title, the cell's text, or the
    // whole of a text that does not fit), and where and what the last hint showed.
    void GetCellHintText(std::string& HintStr, bool& CanShow, ui::THintInfo& HintInfo);
    rtl::TPoint LastHintPos() const;
    const std::string& LastAnchorHint() const;
    // --- selection resizer, panning marker, touch, kinetic and drag-over scrolling
    // Cursors of the zones a press would select from: whole rows, whole columns, the whole
    // grid or the selection resizer; the cell selector.
    static constexpr ui::TCursor crRowSelect = 8010, crColumnSelect = 8011, crAllSelect = 8012, crCellSelector = 8014;
    // A selection resize is under way (from the press on the handle to the release).
    bool MouseResize() const;
    // Kinetic scrolling after a touch flick: steps left (10 at the start, one per 10 ms tick).
    int ScrollSteps() const;
    // One tick of the kinetic scroll timer.
    void ScrollStepTimer();
    // Something dragged over the grid at a client point (Leaving: it left): near an edge
    // (DragScrollOptions' margins) the grid scrolls that way on a timer, first after the
    // initial delay, then at the repeat delay.
    void DragScrollOver(rtl::TPoint Point, bool Leaving);
    TDragScrollDirections DragScrollDirections() const;
    // The colour, font and alignment the current cell is painted with (the in-place
    // editor takes them).
    void CurrentCellLook(gfx::TColor& AColor, gfx::TFont& AFont, ui::TAlignment& AAlign);
    // The cell under a screen point (-1 where no cell lies).
    void ScreenToCell(const rtl::TPoint& pt, int& ACol, int& ARow);
    TArrowWindow* ArrowWindow(TArrowDirection d) const;
    // Colour of the four column-move arrows; the setter colours the arrow windows that exist.
    gfx::TColor ArrowColor() const;
    void SetArrowColor(gfx::TColor v);

};

}  // namespace grid
