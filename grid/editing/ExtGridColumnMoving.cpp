// String grid column and row moving with the mouse: permission events, drag button, drop arrows, auto scroll and the drop.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/GridCellsChanging.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/GridAuxWindows.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/core/HeaderDragButton.h"
#include "grid/data/ExtGridSavedHeights.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timers.h"

namespace grid {

namespace {
// The platform grid's auto-scroll timer while selecting or moving with the mouse.
constexpr ui::UINT_PTR PlatformScrollTimerId = 1;

// The last row while the floating footer is drawn in its place.
bool IsFooterRow(TExtStringGrid& grid, int ARow)
{
    const TFloatingFooter& footer = grid.FloatingFooter();
    return footer.Visible() && footer.FooterStyle() == fsFixedLastRow && ARow == grid.RowCount() - 1;
}

// Where a column index ends up when the column at From moves to To. Every column between
// the two, To included, shifts one place towards From; a column that sat at To and were
// left where it was would leave the sort mark (or the cursor) on its neighbour.
int FollowColumnMove(int Index, int From, int To)
{
    if (Index == From) return To;
    if (From < To && Index > From && Index <= To) return Index - 1;
    if (To < From && Index >= To && Index < From) return Index + 1;
    return Index;
}

void PlaceArrow(TArrowWindow* arrow, int X, int Y, bool Show)
{
    if (arrow != nullptr) arrow->PlaceAt(X, Y, Show);
}
}  // namespace

void TExtGridPointerPart::StartMouseMoving(int X, int Y)
{
    Grid.FColMoveFlg = false;
    if (Grid.FGridState != ui::gsColMoving && Grid.FGridState != ui::gsRowMoving) {
        FMovecell = -1;
        return;
    }
    FMovecell = Grid.FMoveIndex;
    Grid.FMoveColInd = -1;
    FMoveRowInd = -1;
    int c = -1;
    int r = -1;
    Grid.MouseToCell(X, Y, c, r);
    const rtl::TRect rc = Grid.CellRect(c, r);
    FMoveOfsX = X - rc.Left;
    FMoveOfsY = Y - rc.Top;
}

// One mouse move of a column or row move: the permission events may end it; with
// EnhRowColMove the drag button follows the pointer, the arrows mark the drop position,
// the grid scrolls at its edges and the cursor tells whether a drop is accepted.
void TExtGridPointerPart::MovingStep(int X, int Y)
{
    int c = -1;
    int r = -1;
    Grid.MouseToCell(X, Y, c, r);
    bool allow = true;
    if (Grid.FGridState == ui::gsColMoving) {
        if (Grid.FilterEdit().Enabled() && r == Grid.FilterEdit().Row()) allow = false;
        else if (Grid.OnColumnMove) Grid.OnColumnMove(&Grid, FMovecell, allow);
    } else if (Grid.OnRowMove) {
        Grid.OnRowMove(&Grid, FMovecell, allow);
    }
    if (!allow) {
        // The move ends here, and with it its feedback: a refusal after accepted steps
        // leaves no drag cursor, drag button or arrows behind.
        Grid.FGridState = ui::gsNormal;
        HideMoveArrows();
        if (THeaderDragButton* button = Grid.MoveButton()) button->SetVisible(false);
        const ui::TCursor cursor = ui::Screen().Cursor();
        if (cursor == ui::crDrag || cursor == ui::crNoDrop) ui::Screen().SetCursor(ui::crDefault);
        return;
    }
    if (Grid.RowCount() <= 1 || (X == Grid.FClickPos.X && Y == Grid.FClickPos.Y) || !Grid.EnhRowColMove()) return;
    bool accept = true;
    Grid.StartBlockFocus();
    MovingFeedback(X, Y, accept);
    MovingAutoScroll(X, Y);
    ui::Screen().SetCursor(accept ? ui::crDrag : ui::crNoDrop);
    if (!accept && Grid.FGridState == ui::gsNormal) ui::Screen().SetCursor(FOldCursor);
}

void TExtGridPointerPart::MovingFeedback(int X, int Y, bool& Accept)
{
    int c = -1;
    int r = -1;
    Grid.MouseToCell(X, Y, c, r);
    const bool columns = Grid.FGridState == ui::gsColMoving;
    // The drag button shows the header of the moved column (or row) at the pointer, at the
    // size of the moved cell. (No floating image of the cells exists here, so the drag
    // button also stands in for it when DragDropSettings.ShowCells asks for the image.)
    if (THeaderDragButton* button = Grid.MoveButton()) {
        if (columns && FMovecell >= Grid.FixedCols() && r >= 0) {
            button->SetText(Grid.GetCellEx(FMovecell, 0));
            button->SetBounds(X - FMoveOfsX, Y - FMoveOfsY, Grid.ColWidths(FMovecell), Grid.RowHeights(r));
        } else if (!columns && FMovecell >= Grid.FixedRows() && c >= 0) {
            button->SetText(Grid.GetCellEx(0, FMovecell));
            button->SetBounds(X - FMoveOfsX, Y - FMoveOfsY, Grid.ColWidths(c), Grid.RowHeights(FMovecell));
        }
        if (!button->Enabled()) button->SetEnabled(true);
        if (!button->Visible()) button->SetVisible(true);
        button->Invalidate();
    }
    if (columns) {
        if (c < 0) return;
        if (Grid.FMoveColInd >= Grid.FixedCols()) ShowColumnMoveArrows(Grid.FMoveColInd, FMovecell);
        Grid.FMoveColInd = c;
        FMoveRowInd = 0;
        if (Grid.OnColumnMoving) Grid.OnColumnMoving(&Grid, Grid.FMoveColInd, Accept);
        return;
    }
    if (r < 0) return;
    if (FMoveRowInd >= Grid.FixedRows() && !IsFooterRow(Grid, FMoveRowInd)) ShowRowMoveArrows(FMoveRowInd, FMovecell);
    Grid.FMoveColInd = 0;
    FMoveRowInd = r;
    if (Grid.OnRowMoving) Grid.OnRowMoving(&Grid, FMoveRowInd, Accept);
}

// Beyond the fixed cells or the grid's far edge the grid scrolls one column (row) a move.
void TExtGridPointerPart::MovingAutoScroll(int X, int Y)
{
    if (Grid.FGridState == ui::gsColMoving && Grid.VisibleColCount() < Grid.ColCount()) {
        int fixedWidth = 0;
        for (int i = 0; i < Grid.FixedCols(); ++i) fixedWidth += Grid.ColWidths(i);
        if (X < fixedWidth && Grid.LeftCol() > Grid.FixedCols()) {
            Grid.SetLeftCol(Grid.LeftCol() - 1);
            Grid.Invalidate();
        } else if (X > Grid.Width() && Grid.LeftCol() + Grid.VisibleColCount() < Grid.ColCount()) {
            Grid.SetLeftCol(Grid.LeftCol() + 1);
            Grid.Invalidate();
        }
    } else if (Grid.FGridState == ui::gsRowMoving && Grid.VisibleRowCount() < Grid.RowCount()) {
        int fixedHeight = 0;
        for (int i = 0; i < Grid.FixedRows(); ++i) fixedHeight += Grid.RowHeights(i);
        if (Y < fixedHeight && Grid.TopRow() > Grid.FixedRows()) {
            Grid.SetTopRow(Grid.TopRow() - 1);
            Grid.Invalidate();
        } else if (Y > Grid.Height() && Grid.TopRow() + Grid.VisibleRowCount() < Grid.RowCount()) {
            Grid.SetTopRow(Grid.TopRow() + 1);
            Grid.Invalidate();
        }
    }
}

void TExtGridPointerPart::ShowColumnMoveArrows(int ADropCol, int AMovedCol)
{
    if (ADropCol < Grid.FixedCols() || ADropCol >= Grid.ColCount()) return;
    const bool show = ADropCol - Grid.LeftCol() < Grid.VisibleColCount();
    const rtl::TRect cell = Grid.CellRect(ADropCol, 0);
    const rtl::TPoint topLeft = Grid.ClientToScreen(rtl::TPoint{cell.Left, cell.Top});
    const rtl::TPoint bottomRight = Grid.ClientToScreen(rtl::TPoint{cell.Right, cell.Bottom});
    const int edge = ADropCol < AMovedCol ? topLeft.X : topLeft.X + Grid.ColWidths(ADropCol);
    PlaceArrow(Grid.ArrowWindow(arrUp), edge - 5, bottomRight.Y, show);
    PlaceArrow(Grid.ArrowWindow(arrDown), edge - 5, topLeft.Y - 8, show);
}

void TExtGridPointerPart::ShowRowMoveArrows(int ADropRow, int AMovedRow)
{
    if (ADropRow < Grid.FixedRows() || ADropRow >= Grid.RowCount()) return;
    const bool show = ADropRow - Grid.TopRow() < Grid.VisibleRowCount();
    const rtl::TRect cell = Grid.CellRect(0, ADropRow);
    const rtl::TPoint topLeft = Grid.ClientToScreen(rtl::TPoint{cell.Left, cell.Top});
    const rtl::TPoint bottomRight = Grid.ClientToScreen(rtl::TPoint{cell.Right, cell.Bottom});
    const int edge = ADropRow < AMovedRow ? topLeft.Y : topLeft.Y + Grid.RowHeights(ADropRow);
    PlaceArrow(Grid.ArrowWindow(arrLeft), topLeft.X - 10, edge - 5, show);
    PlaceArrow(Grid.ArrowWindow(arrRight), bottomRight.X, edge - 5, show);
}

void TExtGridPointerPart::HideMoveArrows()
{
    for (TArrowDirection d : {arrUp, arrDown, arrLeft, arrRight})
        if (TArrowWindow* arrow = Grid.ArrowWindow(d)) arrow->SetVisible(false);
}

// The release of a left button: the arrows go; a release that ends an enhanced move drops
// the column (row) where it was released, or, refused, repaints the header, and leaves the
// grid in its normal state so that the platform's release moves nothing again.
void TExtGridPointerPart::EndMouseMoving(int X, int Y)
{
    Grid.FColMoveFlg = false;
    if (!Grid.IsDesigning()) HideMoveArrows();
    const ui::TCursor cursor = ui::Screen().Cursor();
    const bool moving = Grid.FGridState == ui::gsColMoving || Grid.FGridState == ui::gsRowMoving;
    if (!moving || !Grid.EnhRowColMove() || (cursor != ui::crDrag && cursor != ui::crNoDrop)) return;
    if (THeaderDragButton* button = Grid.MoveButton()) {
        button->SetEnabled(false);
        button->SetVisible(false);
    }
    Grid.EndBlockFocus();
    const bool dropped = cursor != ui::crNoDrop;
    ui::Screen().SetCursor(ui::crDefault);
    int c = -1;
    int r = -1;
    Grid.MouseToCell(X, Y, c, r);
    const bool columns = Grid.FGridState == ui::gsColMoving;
    Grid.FGridState = ui::gsNormal;
    if (Grid.HandleAllocated()) ui::KillTimer(Grid.Handle(), PlatformScrollTimerId);
    const int moved = FMovecell;
    FMovecell = -1;
    if (dropped && columns && moved >= 0 && c >= Grid.FixedCols() && c != moved) {
        Grid.MoveColumn(moved, c);
        Grid.FColMoveFlg = true;
    } else if (dropped && !columns && moved >= 0 && r >= Grid.FixedRows() && r != moved && !IsFooterRow(Grid, r)) {
        Grid.MoveRow(moved, r);
    } else if (columns) {
        // Nothing moved: the pressed header is drawn plain again.
        Grid.InvalidateRow(0);
    } else {
        Grid.InvalidateCol(0);
    }
}

// While an enhanced move runs a right release is swallowed, so the move goes on.
void TExtStringGrid::WMRButtonUp(ui::TMessage& Message)
{
    const bool moving = FGridState == ui::gsColMoving || FGridState == ui::gsRowMoving;
    if (moving && EnhRowColMove()) {
        Message.Result = 0;
        return;
    }
    TBaseGrid::WndProc(Message);
}

// The floating footer drawn in place of the last row is no drop target: a row dropped there
// stays where it was, and the heights the platform moved first are put back. A removal of
// rows moves the rows below it up, the footer's row among them, through the same move.
void TExtStringGrid::RowMoved(int FromIndex, int ToIndex)
{
    // The platform's move has closed only the text editor; the cells have not moved yet.
    if (SpecialEditorOpen()) AnnounceCellsChanging(*this, ccCells);
    TExtGridPointerPart& pointer = PointerPart();
    if (IsFooterRow(*this, ToIndex) && FromIndex != ToIndex && !ChromePart().FRowMoversOwnFooterRow) {
        const int step = FromIndex < ToIndex ? 1 : -1;
        const int height = RowHeights(ToIndex);
        for (int i = ToIndex; i != FromIndex; i -= step) SetRowHeights(i, RowHeights(i - step));
        SetRowHeights(FromIndex, height);
        return;
    }
    TBaseGrid::RowMoved(FromIndex, ToIndex);
    if (SortFilterPart().SavedHeightsInUse) MoveSavedRowHeights(*this, FromIndex, 1, ToIndex);
    if (EnhRowColMove()) FColMoveFlg = true;
    auto* other = dynamic_cast<TExtStringGrid*>(SyncGrid().Grid());
    if (other == nullptr || !SyncGrid().MoveRow() || pointer.FSyncedMove) return;
    other->PointerPart().FSyncedMove = true;
    try {
        other->MoveRow(FromIndex, ToIndex);
    } catch (...) {
        other->PointerPart().FSyncedMove = false;
        throw;
    }
    other->PointerPart().FSyncedMove = false;
}

void TExtStringGrid::ColumnMovedFollowUp(int FromIndex, int ToIndex)
{
    TExtGridPointerPart& pointer = PointerPart();
    if (FromIndex == ToIndex) return;
    if (EnhRowColMove()) FColMoveFlg = true;
    // Hidden rows keep their texts by real column: they move with the column too. The move
    // shifts the shown columns between by one while hidden columns keep their real places,
    // so the entries of neighbouring shown columns are exchanged step by step.
    if (FHiddenRows != nullptr) {
        const int step = FromIndex < ToIndex ? 1 : -1;
        for (auto& item : FHiddenRows->Records()) {
            rtl::TStringList& lines = item.Items();
            for (int s = FromIndex; s != ToIndex; s += step) {
                const int a = RealColIndex(s);
                const int b = RealColIndex(s + step);
                if (a < lines.Count() && b < lines.Count()) lines.Exchange(a, b);
            }
        }
    }
    // The sort keys name the stored (displayed) column the sort reads.
    TSortSettings& sort = SortSettings();
    if (sort.Column() >= 0) sort.SetColumn(FollowColumnMove(sort.Column(), FromIndex, ToIndex));
    if (sort.IndexShow()) {
        TSortIndexList& keys = SortIndexes();
        for (int i = 0; i < keys.Count(); ++i)
            keys.SetSortColumns(i, FollowColumnMove(keys.GetSortColumns(i), FromIndex, ToIndex));
    }
    // The current cell and the selection's anchor stay on the data they were on.
    FCurrent.X = FollowColumnMove(FCurrent.X, FromIndex, ToIndex);
    FAnchor.X = FollowColumnMove(FAnchor.X, FromIndex, ToIndex);
    auto* other = dynamic_cast<TExtStringGrid*>(SyncGrid().Grid());
    if (other == nullptr || !SyncGrid().MoveColumn() || pointer.FSyncedMove) return;
    other->PointerPart().FSyncedMove = true;
    try {
        other->MoveColumn(FromIndex, ToIndex);
    } catch (...) {
        other->PointerPart().FSyncedMove = false;
        throw;
    }
    other->PointerPart().FSyncedMove = false;
}

}  // namespace grid
