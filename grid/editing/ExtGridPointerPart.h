// The string grid's pointer part: the state and private steps of its mouse handling.
// It covers presses, releases and clicks, fixed-cell sizing, column and row moving, hover
// feedback, panning, hints, touch, kinetic and drag-over scrolling, and the selection resizer.
#pragma once

#include <memory>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"

namespace ui {
class TTimer;
}

namespace grid {

// Only the grid's mouse handling includes this header. The part is made on first use with its
// grid, which it serves for its whole life: the steps below work on the grid through Grid,
// which grants the part its own access.
class TExtGridPointerPart final : public TExtGridPart {
public:
    explicit TExtGridPointerPart(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid this part belongs to

    // A press and its release: what the press started and what the release completes.
    bool FDoOnClick = false;
    bool FMouseDownMove = false;
    bool FMouseKeepDown = false;
    bool FSpinUpClick = false;
    bool FSpinDnClick = false;
    bool FAnchorClick = false;
    bool FSelectionClick = false;
    bool FDblClk = false;
    bool FDeselectState = false;
    bool FCtrlDown = false;
    int FMouseSelectStart = -1;
    TExtStringGrid::TMouseSelectMode FMouseSelectMode = TExtStringGrid::msNormal;
    bool FCellSelectorMode = false;
    rtl::TRect FOrigSelection{-1, -1, -1, -1};
    rtl::TPoint FPushedCellButton{-1, -1};
    std::string FCtrlDownId;

    // Sizing a fixed column with the mouse.
    bool FSizeFixed = false;
    bool FSizingFixed = false;
    int FSizingFixedCol = -1;
    int FSizeFixedX = 0;
    int FSizingStartSize = -1;

    // Touch scrolling: the press point, the top row and left column then, and whether a
    // drag scrolls the grid; the time of the press.
    bool FScrollStart = false;
    rtl::TPoint FTouchDown{-1, -1};
    int FTopDown = 0;
    int FLeftRight = 0;
    unsigned FTimeStart = 0;

    // Kinetic scrolling after a flick.
    ui::TTimer* FScrollTimer = nullptr;
    int FScrollSteps = 0;
    int FScrollDelta = 0;
    bool FScrollHorizontal = false;
    bool FScrollEnd = false;

    // Scrolling while something is dragged over the grid near an edge.
    ui::TTimer* FDragScrollTimer = nullptr;
    TDragScrollDirections FDragScrollDirections = 0;

    // Column and row moving: the moved cell, the moved row's drop position, the offset of
    // the press within the moved cell, and whether a synchronized grid moves along.
    int FMovecell = -1;
    int FMoveRowInd = -1;
    int FMoveOfsX = 0;
    int FMoveOfsY = 0;
    bool FSyncedMove = false;

    // Hover feedback: the hot-item cursor, the cursor it replaced, the reference of the
    // anchor under the pointer, and the header drawn hot in the list-view look.
    bool FHotCursorShown = false;
    ui::TCursor FOldCursor = ui::crDefault;
    std::string FAnchorRef;
    rtl::TPoint FHotFixedCell{-1, -1};
    // While a header's drop-down menu is open the hover highlight stays on its cell.
    bool FNoMouseLeave = false;

    // The selection resizer is being dragged.
    bool FMouseResize = false;

    // The wheel message the grid answers (0 until the window is made), the lines a notch
    // scrolls, and whether middle-button panning is on.
    unsigned FWheelMessage = 0;
    int FWheelScrollLines = 0;
    bool FWheelPan = false;
    // Middle-button panning: the start point, the cursor before it, and whether cell hints
    // were on.
    rtl::TPoint FWheelPanPos{0, 0};
    ui::TCursor FPanPrevCursor = 0;
    bool FPanHintWasOn = false;

    // Set while a zoom step changes the column widths and row heights.
    bool FScrollLock = false;

    // Cell hints: the point of the last hint and the anchor title it showed.
    rtl::TPoint FLastHintPos{-1, -1};
    std::string FLastAnchorHint;

    // The blink phase of blinking texts, flipped by every grid timer tick.
    bool FGridBlink = false;
    // The grid's own handling of timer, mouse-leave, right-release and "GridEditDone"
    // messages before the platform dispatches them; true when nothing more may run.
    bool InteractionMessage(ui::TMessage& Message);
    // Mouse button messages; true when nothing more may run.
    bool MouseButtonMessage(ui::TMessage& Message);
    // The wheel message (lines per notch, waScroll / waMoveSelection, Ctrl+wheel zoom);
    // true when the grid dealt with it.
    bool WheelMessage(ui::TMessage& Message);
    // Middle-button panning: starts, steps on the timer, ends at the next press or key.
    // Never consumes the message.
    bool PanningMessage(ui::TMessage& Message);
    // Cell hints: the answer to CM_HINTSHOW for the cell under the mouse.
    bool CellHintMessage(ui::TMessage& Message);

    // Grid timer ticks and the restrained auto-scroll timer.
    void HoverSelectTick();
    void BlinkTick();
    void RepaintBlinkingCells(int ACol1, int ACol2, int ARow1, int ARow2);
    void AutoScrollTimer(ui::TMessage& Message);

    // Mouse move: hover row, hot items, sizing reports, the pointer's zone and cursor.
    void HoverRowMove(int ARow);
    void HotItemCursorMove(int ACol, int ARow, int X, int Y);
    // The HTML anchor of the cell's text under the point (reference and title); false when none.
    bool AnchorAt(int ACol, int ARow, int X, int Y, std::string& Anchor, std::string& Title);
    void ReportSizing(int X, int Y);
    void ClassifyPointer(int ACol, int ARow, int X, int Y);
    void DragSelectFromFixed(int ACol, int ARow);
    void FixedEdgeMove(int X);
    bool DragStartMove(int X, int Y);
    void ShowZoneCursor();
    bool InFixedArea(int ACol, int ARow);
    void HoverFixedMove(int ACol, int ARow);
    void HoverFixedLeave();

    // Column and row moving.
    // Press (after the platform's): a column or row move starting records the moved cell.
    void StartMouseMoving(int X, int Y);
    // Left release (before the platform's): hides the arrows and ends an enhanced move.
    void EndMouseMoving(int X, int Y);
    void MovingStep(int X, int Y);
    void MovingFeedback(int X, int Y, bool& Accept);
    void MovingAutoScroll(int X, int Y);
    // The up and down arrows at the edge where a column moved from AMovedCol would land
    // when dropped on ADropCol (before it when it lies left of the moved column, after it
    // otherwise); shown only while ADropCol is a visible scrollable column.
    void ShowColumnMoveArrows(int ADropCol, int AMovedCol);
    // The left and right arrows at the edge where a row moved from AMovedRow would land.
    void ShowRowMoveArrows(int ADropRow, int AMovedRow);
    void HideMoveArrows();

    // Press zones of a left-button press, tested in order; the release completes the click.
    bool PressAttachmentZones(int ACol, int ARow, int X, int Y, ui::TShiftState Shift);
    bool PressFromFixedCells(int ACol, int ARow, ui::TShiftState Shift);
    bool PressCheckBox(int ACol, int ARow, int X, int Y, ui::TShiftState Shift, bool Editable);
    void PressNormalCell(ui::TMessage& Message, int ACol, int ARow, rtl::TPoint Orig, bool Editable);
    bool PressAnchor(int ACol, int ARow, int X, int Y);
    bool AnchorHitAt(int ACol, int ARow, int X, int Y, struct TAnchorHit& Hit);
    bool HtmlHitTest(int ACol, int ARow, int X, int Y, struct TAnchorHit& Hit);
    void ControlClick(int ACol, int ARow, const struct TAnchorHit& Hit);
    bool ReleasePushedButton(int ACol, int ARow, int X, int Y);
    void ReleaseFixedSizing(int X);
    void ReleaseEndsPlatformSizing(ui::TGridState State);
    void ReleaseCheckBox(int ACol, int ARow);
    bool DblClickAutoSize(int ACol, int ARow, int X);
    void AutoSizeColumnToText(int ACol);

    // Touch, kinetic and drag-over scrolling.
    bool TouchScrollPress(int ACol, int ARow, int X, int Y, ui::TShiftState Shift);
    void TouchScrollMove(int X, int Y);
    void TouchScrollRelease(int X, int Y);
    void StartKineticScroll(int Delta, bool Horizontal);
    void DragScrollTimer();
    void StopDragScroll();

    // Wheel, panning and cell hints.
    void WheelStep(bool Down, ui::TMessage& Message);
    int WheelScroll(bool Down, int Inc);
    int WheelTargetRow(bool Down, int Inc);
    void WheelMoveRow(int Target, bool Down);
    void StartPanning(rtl::TPoint Start);
    void EndPanning();
    void PanStep();
    void InvalidatePanMarker();
    void CellHintAt(int ACol, int ARow, std::string& HintStr, ui::THintInfo& HintInfo);

    // The selection resizer. The handle of the selection's last cell; ForPointerCell narrows
    // it by an always-visible combo button of the cell (ACol, ARow) under the pointer.
    rtl::TRect SelectionResizerHandle(bool ForPointerCell, int ACol, int ARow);
    bool InSelectionResizer(int X, int Y);
    void StartSelectionResize(bool SetSelecting);
    void EndSelectionResize();
};

// The grid's pointer part, made on first use.
inline TExtGridPointerPart& TExtStringGrid::PointerPart() const
{
    return PartIn<TExtGridPointerPart>(FPointerPart, const_cast<TExtStringGrid&>(*this));
}

}  // namespace grid
