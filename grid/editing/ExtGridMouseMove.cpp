// String grid mouse move, enter and leave: hover row, hot-item cursor, sizing events, move feedback; the grid's own messages first.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "grid/foundation/EsgHTMLE.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/RegisteredMessages.h"

namespace grid {

namespace {

// The pixel rows at the bottom of the cells (and at the top of a grid without fixed rows)
// where a row drag scrolls.
constexpr int EdgeBand = 3;

bool InRect(const rtl::TRect& r, int X, int Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

// A row selection dragged along the row headers scrolls one row per move while the pointer
// is held at the bottom edge of the cells (bottom: the cells' client bottom) or below them,
// and one row up while it is over the fixed rows or above the grid. Answers the row the
// selection then reaches (the last row shown whole after a scroll down, the top row after
// a scroll up), -1 when nothing scrolled. Column selections do not scroll.
int ScrollRowDrag(TExtStringGrid& g, int Y, int bottom)
{
    const int fixedBottom = g.FixedRows() > 0 ? g.ui::TCustomGrid::CellRect(0, g.FixedRows() - 1).Bottom : EdgeBand;
    const int top = g.TopRow();
    if (Y >= bottom - EdgeBand) {
        if (top + g.VisibleRowCount() >= g.RowCount()) return -1;
        g.SetTopRow(top + 1);
        return g.TopRow() > top ? g.TopRow() + g.VisibleRowCount() - 1 : -1;
    }
    if (Y >= fixedBottom || top <= g.FixedRows()) return -1;
    g.SetTopRow(top - 1);
    return g.TopRow() < top ? g.TopRow() : -1;
}

}  // namespace

bool TExtGridPointerPart::InteractionMessage(ui::TMessage& Message)
{
    if (MouseButtonMessage(Message)) return true;
    switch (Message.Msg) {
    case ui::WM_TIMER: Grid.WMTimer(Message); return true;
    case ui::CM_MOUSEENTER: Grid.CMMouseEnter(Message); return true;
    case ui::CM_MOUSELEAVE: Grid.CMMouseLeave(Message); return true;
    case ui::WM_RBUTTONUP: Grid.WMRButtonUp(Message); return true;
    default: break;
    }
    static const ui::UINT editDone = ui::RegisterWindowMessage("GridEditDone");
    if (Message.Msg != editDone) return false;
    Grid.EditingPart().GridEditDone(static_cast<int>(Message.WParam), static_cast<int>(Message.LParam));
    return true;
}

bool TExtGridMouse::IsLeftButtonPressed()
{
    const int vk = ui::GetSystemMetrics(ui::SM_SWAPBUTTON) != 0 ? ui::VK_RBUTTON : ui::VK_LBUTTON;
    return ui::GetAsyncKeyState(vk) < 0;
}

void TExtStringGrid::MouseMove(ui::TShiftState Shift, int X, int Y)
{
    if (PointerPart().FScrollStart) PointerPart().TouchScrollMove(X, Y);
    int c = -1;
    int r = -1;
    MouseToCell(X, Y, c, r);
    const bool designing = IsDesigning();
    if (!designing && c >= 0 && r >= 0) PointerPart().HoverRowMove(r);
    if (!designing) PointerPart().HoverFixedMove(c, r);
    const bool moving = FGridState == ui::gsColMoving || FGridState == ui::gsRowMoving;
    if (!designing && moving) PointerPart().MovingStep(X, Y);
    if (!designing) {
        if (PointerPart().FMouseSelectStart >= 0) {
            // Extending the selection to a partly shown row scrolls it into view; only a
            // move that scrolled nothing that way scrolls at the edges.
            const int top = TopRow();
            PointerPart().DragSelectFromFixed(c, r);
            if (PointerPart().FMouseSelectMode == msRow && TopRow() == top) {
                const int reached = ScrollRowDrag(*this, Y, GetClientRect().Bottom);
                if (reached >= 0) PointerPart().DragSelectFromFixed(c, reached);
            }
        }
        PointerPart().FixedEdgeMove(X);
        if (PointerPart().FSelectionClick && PointerPart().DragStartMove(X, Y)) return;
        if (PointerPart().FMouseSelectStart < 0) PointerPart().ClassifyPointer(c, r, X, Y);
        PointerPart().HotItemCursorMove(c, r, X, Y);
    }
    // This platform scrolls a drag selection on the move itself (not from a timer), so
    // NoScrollOnPartialRow holds here too: a drag onto the partly shown last row scrolls
    // nothing and the current row stays where it was.
    // For the same reason NoAutoRangeScroll ends a drag selection that the move would carry
    // beyond the fully shown rows or outside the cells.
    if (FGridState == ui::gsSelecting && MouseActions().NoAutoRangeScroll() &&
        (c < 0 || r < 0 || r > TopRow() + VisibleRowCount() - 1))
        FGridState = ui::gsNormal;
    const bool keepRows = FGridState == ui::gsSelecting && MouseActions().NoScrollOnPartialRow();
    const int oldTop = TopRow();
    const int oldRow = Row();
    TBaseGrid::MouseMove(Shift, X, Y);
    if (keepRows && TopRow() != oldTop) {
        SetTopRow(oldTop);
        if (Row() != oldRow && oldRow < RowCount()) MoveColRow(Col(), oldRow, false, false);
    }
    PointerPart().ReportSizing(X, Y);
    PointerPart().ShowZoneCursor();
    // The drag button and arrows are seen where the pointer is now, not a paint later.
    if (moving && EnhRowColMove()) Update();
}

// While a column or row is sized the sizing events tell the size it has under the pointer
// (the press's distance from the edge kept).
void TExtGridPointerPart::ReportSizing(int X, int Y)
{
    if (Grid.FSizingIndex < 0) return;
    if (Grid.FGridState == ui::gsColSizing && Grid.OnColumnSizing)
        Grid.OnColumnSizing(&Grid, Grid.FSizingIndex,
                            X + Grid.FSizingOfs - Grid.ui::TCustomGrid::CellRect(Grid.FSizingIndex, 0).Left);
    else if (Grid.FGridState == ui::gsRowSizing && Grid.OnRowSizing)
        Grid.OnRowSizing(&Grid, Grid.FSizingIndex,
                         Y + Grid.FSizingOfs - Grid.ui::TCustomGrid::CellRect(0, Grid.FSizingIndex).Top);
}

// The row under the pointer takes the hover colour; the row it leaves loses it.
void TExtGridPointerPart::HoverRowMove(int ARow)
{
    if (!Grid.HoverRow() || ARow == Grid.FHoverRowIdx) return;
    const int old = Grid.FHoverRowIdx;
    Grid.FHoverRowIdx = ARow;
    Grid.InvalidateRow(ARow);
    if (old >= 0 && old < Grid.RowCount()) Grid.InvalidateRow(old);
}

// The anchor is looked for where the cell draws its HTML text: inside the text offset, in
// the fixed font for fixed cells and the cell's own font otherwise.
bool TExtGridPointerPart::AnchorAt(int ACol, int ARow, int X, int Y, std::string& Anchor, std::string& Title)
{
    const std::string text = Grid.GetCellEx(ACol, ARow);
    if (!Grid.EnableHTML() || DetectCellTextKind(text, true) != ctkHtml) return false;
    rtl::TRect r = Grid.CellRect(ACol, ARow);
    r.Left += Grid.FXYOffset.X + 1;
    r.Top += Grid.FXYOffset.Y + 1;
    r.Right -= Grid.FXYOffset.X;
    if (rtl::IsRectEmpty(r)) return false;
    gfx::TBitmap scratch;
    scratch.SetSize(1, 1);
    scratch.Canvas().Font().Assign(Grid.IsFixed(ACol, ARow) ? &Grid.FixedFont() : &Grid.GetCellFont(ACol, ARow));
    THtmlRenderOptions options;
    options.HitTestOnly = true;
    options.PointX = X;
    options.PointY = Y;
    options.PictureCache = &Grid.ImageCache();
    THtmlRenderResult result;
    if (!RenderHtmlText(scratch.Canvas(), text, r, options, result)) return false;
    Anchor = result.AnchorAtPoint;
    Title = result.AnchorTitleAtPoint;
    return !Anchor.empty() || !Title.empty();
}

// Over a link (a URL text shown as a link, or an anchor of an HTML text) the hot-item cursor
// shows; elsewhere the cursor the grid had before comes back. Entering an anchor and
// leaving it are told through OnAnchorEnter and OnAnchorExit.
void TExtGridPointerPart::HotItemCursorMove(int ACol, int ARow, int X, int Y)
{
    bool hot = false;
    std::string anchor;
    std::string title;
    const bool onCell = ACol >= 0 && ARow >= 0;
    if (onCell && Grid.URLShow()) {
        const std::string text = Grid.GetCellEx(ACol, ARow);
        hot = DetectCellTextKind(text, Grid.EnableHTML()) != ctkHtml && IsUrlText(text);
    }
    if (onCell && !hot && AnchorAt(ACol, ARow, X, Y, anchor, title)) {
        hot = true;
        std::string hint = title.empty() ? anchor : title;
        if (Grid.OnAnchorHint) Grid.OnAnchorHint(&Grid, ARow, Grid.RealColIndex(ACol), hint);
        if (anchor != FAnchorRef) {
            if (Grid.OnAnchorEnter) Grid.OnAnchorEnter(&Grid, ARow, Grid.RealColIndex(ACol), anchor);
            FAnchorRef = anchor;
        }
    } else if (!FAnchorRef.empty()) {
        FAnchorRef.clear();
        if (Grid.OnAnchorExit) Grid.OnAnchorExit(&Grid, ARow, onCell ? Grid.RealColIndex(ACol) : ACol, "");
    }
    if (hot && !FHotCursorShown) {
        FOldCursor = Grid.Cursor();
        FHotCursorShown = true;
        Grid.SetCursor(HotItemCursor());
    } else if (!hot && FHotCursorShown) {
        FHotCursorShown = false;
        Grid.SetCursor(FOldCursor);
    }
}

void TExtStringGrid::CMMouseEnter(ui::TMessage& Message)
{
    TBaseGrid::WndProc(Message);
    if (MouseActions().AutoFocus() && !Focused() && CanFocus()) SetFocus();
}

// Leaving the grid clears the hover row (repainting it) and gives back the cursor.
void TExtStringGrid::CMMouseLeave(ui::TMessage& Message)
{
    TExtGridPointerPart& pointer = PointerPart();
    TBaseGrid::WndProc(Message);
    if (FHoverRowIdx != -1) {
        const int old = FHoverRowIdx;
        FHoverRowIdx = -1;
        if (old < RowCount()) InvalidateRow(old);
    }
    pointer.HotItemCursorMove(-1, -1, -1, -1);
    // A header whose drop-down menu asked to keep its highlight keeps it.
    if (!pointer.FNoMouseLeave) pointer.HoverFixedLeave();
    // A selection dragged from a fixed cell goes on (and scrolls) with the pointer outside
    // the grid, until the button goes up.
    if (pointer.FMouseSelectStart < 0) pointer.FMouseSelectMode = msNormal;
    pointer.FSizeFixed = false;
}

// While a fixed column's right edge is under the pointer a press sizes that column
// (MouseActions.SizeFixedCol); during that sizing the line follows the pointer.
void TExtGridPointerPart::FixedEdgeMove(int X)
{
    if (FSizingFixed) {
        FSizeFixedX = X;
        if (Grid.OnColumnSizing) Grid.OnColumnSizing(&Grid, 0, FSizeFixedX);
        return;
    }
    FSizeFixed = false;
    int s = 0;
    for (int i = 1; i <= Grid.FixedCols(); ++i) {
        if (std::abs(s + Grid.ColWidths(i - 1) - X) < 3) FSizeFixed = Grid.MouseActions().SizeFixedCol();
        s += Grid.ColWidths(i - 1) + 1;
    }
}

// The zone under the pointer for the next press: the whole grid from the top-left block,
// whole columns from a fixed row, whole rows from a fixed column.
void TExtGridPointerPart::ClassifyPointer(int ACol, int ARow, int X, int Y)
{
    FMouseSelectMode = TExtStringGrid::msNormal;
    if (ACol < 0 || ARow < 0) return;
    if (InRect(SelectionResizerHandle(true, ACol, ARow), X, Y)) FMouseSelectMode = TExtStringGrid::msResize;
    const TMouseActions& ma = Grid.MouseActions();
    const bool onEdge = [&] {
        const rtl::TRect r = Grid.CellRect(ACol, ARow);
        if (ARow <= Grid.FixedRows() && (Grid.Options() & ui::goColSizing) &&
            (std::abs(X - r.Left) < 4 || std::abs(X - r.Right) < 4))
            return true;
        return ACol <= Grid.FixedCols() && (Grid.Options() & ui::goRowSizing) &&
               (std::abs(Y - r.Top) < 4 || std::abs(Y - r.Bottom) < 4);
    }();
    if (ACol < Grid.FixedCols() && ARow < Grid.FixedRows()) {
        if (ma.AllSelect()) FMouseSelectMode = TExtStringGrid::msAll;
    } else if (ARow < Grid.FixedRows()) {
        if (ma.ColSelect() && !onEdge) FMouseSelectMode = TExtStringGrid::msColumn;
    } else if (ACol < Grid.FixedCols()) {
        const bool glyph = Grid.IsNode(ARow) && ACol == Grid.CellNode().NodeColumn() && Grid.IsNodeGlyphHit(ARow, X);
        if (ma.RowSelect() && !onEdge && !glyph && ARow <= Grid.RowCount() - 1)
            FMouseSelectMode = TExtStringGrid::msRow;
    }
}

// A press on a fixed column (row) selected whole rows (columns); the drag extends them.
void TExtGridPointerPart::DragSelectFromFixed(int ACol, int ARow)
{
    if (FMouseSelectMode == TExtStringGrid::msRow && ARow >= Grid.FixedRows() &&
        ARow <= Grid.RowCount() - Grid.FixedFooters()) {
        const int to = std::min(std::max(Grid.FixedRows(), ARow), Grid.RowCount() - 1);
        Grid.SetSelection(rtl::TRect{Grid.FixedCols(), std::min(FMouseSelectStart, to), Grid.ColCount() - 1,
                                     std::max(FMouseSelectStart, to)});
    } else if (FMouseSelectMode == TExtStringGrid::msColumn && ACol >= Grid.FixedCols()) {
        const int to = std::max(Grid.FixedCols(), ACol);
        Grid.SetSelection(rtl::TRect{std::min(FMouseSelectStart, to), Grid.FixedRows(), std::max(FMouseSelectStart, to),
                                     Grid.RowCount() - 1});
    }
}

// A press inside the selection becomes a drag once the pointer leaves the 7 × 7 pixel square
// around the press with the button still down. True when a drag ran.
bool TExtGridPointerPart::DragStartMove(int X, int Y)
{
    if (!Grid.IsLeftButtonPressed() || !Grid.DragDropSettings().OleDropSource() || Grid.FGridState == ui::gsColSizing)
        return false;
    if (std::abs(X - Grid.FClickPos.X) <= 3 && std::abs(Y - Grid.FClickPos.Y) <= 3) return false;
    int c = -1;
    int r = -1;
    Grid.MouseToCell(Grid.FClickPos.X, Grid.FClickPos.Y, c, r);
    if (c < 0 || r < 0) return false;
    FSelectionClick = false;
    const ui::TGridState state = Grid.FGridState;
    Grid.FGridState = ui::gsNormal;
    if (!Grid.StartOleDrag(c, r, Grid.FClickPos.X, Grid.FClickPos.Y)) {
        // A refused drag goes on as a range selection.
        Grid.FGridState = state == ui::gsNormal ? ui::gsSelecting : state;
        return false;
    }
    // The drag loop took the release: the press's gesture is over.
    FMouseDownMove = false;
    FMouseKeepDown = false;
    FDoOnClick = false;
    return true;
}

// Touch scrolling follows the drag by whole default row heights or column widths.
void TExtGridPointerPart::TouchScrollMove(int X, int Y)
{
    const int dx = FTouchDown.X - X;
    const int dy = FTouchDown.Y - Y;
    if (std::abs(dy) >= std::abs(dx)) {
        if (Grid.VisibleRowCount() + Grid.FixedRows() >= Grid.RowCount() || Grid.DefaultRowHeight() <= 0) return;
        const int top = dy / Grid.DefaultRowHeight() + FTopDown;
        if (top >= Grid.FixedRows() && top <= Grid.RowCount() - 1) Grid.SetTopRow(top);
        return;
    }
    if (Grid.VisibleColCount() + Grid.FixedCols() >= Grid.ColCount() || Grid.DefaultColWidth() <= 0) return;
    Grid.SetLeftCol(std::max(Grid.FixedCols(), dx / Grid.DefaultColWidth() + FLeftRight));
}

}  // namespace grid
