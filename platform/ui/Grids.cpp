// The grid engine's construction, dimensions, sizes, options and current cell with selection.
#include "platform/ui/Grids.h"

#include <algorithm>
#include <vector>

#include "platform/ui/ScreenModel.h"

namespace ui {

namespace {
// Message for a negative fixed count and for cell or move indices outside the grid; the other two
// go with fixed counts that would leave no scrollable column or row.
const char* const SIndexOutOfRange = "Grid index out of range";
const char* const SFixedColTooBig = "Fixed column count must be less than column count";
const char* const SFixedRowTooBig = "Fixed row count must be less than row count";

// One column width or row height; an index outside the axis raises the list index error.
int AxisSize(const TGridAxisSizes& sizes, int index)
{
    if (index < 0 || index >= sizes.Count()) rtl::RaiseListIndexError(index);
    return sizes.Size(index);
}

// Stores one size (negative ones as 0); true when it changed.
bool StoreAxisSize(TGridAxisSizes& sizes, int index, int value)
{
    value = std::max(0, value);
    // The check goes through AxisSize, so a bad index raises before SetSize runs. An unchanged
    // size returns false, so callers skip the layout update and the repaint.
    if (AxisSize(sizes, index) == value) return false;
    sizes.SetSize(index, value);
    return true;
}
}  // namespace

// Starts as 5 columns of 64 and 5 rows of 24. The header's defaults give 1 fixed column and 1
// fixed row, with current cell, anchor and top-left at (1,1), the first scrollable cell.
TCustomGrid::TCustomGrid(rtl::TComponent* AOwner) : TCustomControl(AOwner)
{
    FColWidths.SetDefault(64);
    FRowHeights.SetDefault(24);
    FColWidths.SetCount(5);
    FRowHeights.SetCount(5);
    FControlStyle |= csOpaque | csDoubleClicks | csCaptureMouse | csClickEvents;
    SetTabStop(true);
    SetColor(gfx::clWindow);
    SetBorderThickness(2);
    SetBounds(0, 0, 320, 120);
}

// The editor is owned (and freed) as a component; from here on it must not call back.
TCustomGrid::~TCustomGrid()
{
    if (FInplaceEdit != nullptr) FInplaceEdit->SetGrid(nullptr);
}

// --- dimensions ---

void TCustomGrid::SetColCount(int value) { SetAxisCount(FColWidths, FFixedCols, value); }

void TCustomGrid::SetRowCount(int value) { SetAxisCount(FRowHeights, FFixedRows, value); }

// Serves both axes: `sizes` and `fixed` are the axis being changed, so both old counts are read
// before SetCount and SizeChanged receives the counts from before the change. ClampCurrent runs
// before the hooks, so they see a current cell inside the new grid.
void TCustomGrid::SetAxisCount(TGridAxisSizes& sizes, int& fixed, int value)
{
    // A grid never drops below one column or row; a request for 0 or less gives 1.
    if (value < 1) value = 1;
    if (value == sizes.Count()) return;
    int oldCols = ColCount();
    int oldRows = RowCount();
    // One scrollable cell must remain: with 3 fixed columns, SetColCount(2) leaves 1 fixed column.
    if (value <= fixed) fixed = value - 1;
    sizes.SetCount(value);
    ClampCurrent();
    SizeChanged(oldCols, oldRows);
    LayoutChanged();
}

void TCustomGrid::SetFixedCols(int value) { SetAxisFixed(FFixedCols, ColCount(), SFixedColTooBig, value); }

void TCustomGrid::SetFixedRows(int value) { SetAxisFixed(FFixedRows, RowCount(), SFixedRowTooBig, value); }

// Negative values raise the index error. Values equal to or above the count raise `tooBig`, so 5
// columns allow 0..4 fixed. ClampCurrent then pushes the current cell, anchor and top-left out of
// the new fixed area.
void TCustomGrid::SetAxisFixed(int& fixed, int count, const char* tooBig, int value)
{
    if (value < 0) throw EInvalidGridOperation(SIndexOutOfRange);
    if (value >= count) throw EInvalidGridOperation(tooBig);
    if (value == fixed) return;
    fixed = value;
    ClampCurrent();
    LayoutChanged();
}

// After the counts change: the top-left cell, the scroll range, the picture and the editor follow.
void TCustomGrid::LayoutChanged()
{
    ClampTopLeft();
    UpdateScrollRange();
    Invalidate();
    InvalidateEditor();
}

// Keeps the current cell, the anchor and the top-left cell inside the scrollable cells.
void TCustomGrid::ClampCurrent()
{
    // Each coordinate is clamped to [fixed, last]. The setters keep fixed below the count, so lo
    // <= hi. With 5 columns and 1 fixed, X = 7 becomes 4 and X = 0 becomes 1.
    auto clamp = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
    int lastCol = ColCount() - 1;
    int lastRow = RowCount() - 1;
    FCurrent.X = clamp(FCurrent.X, FFixedCols, lastCol);
    FCurrent.Y = clamp(FCurrent.Y, FFixedRows, lastRow);
    FAnchor.X = clamp(FAnchor.X, FFixedCols, lastCol);
    FAnchor.Y = clamp(FAnchor.Y, FFixedRows, lastRow);
    FTopLeft.X = clamp(FTopLeft.X, FFixedCols, lastCol);
    FTopLeft.Y = clamp(FTopLeft.Y, FFixedRows, lastRow);
}

// Hook for descendants; it runs after the count change and the clamp, and the base does nothing.
void TCustomGrid::SizeChanged(int /*OldColCount*/, int /*OldRowCount*/) {}

// --- sizes ---

void TCustomGrid::SetDefaultColWidth(int value)
{
    // There is no equality check: the layout refresh and repaint run even when the default is
    // unchanged. A negative default is stored as 0.
    FColWidths.SetDefault(std::max(0, value));
    ColWidthsChanged();
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int value)
{
    FRowHeights.SetDefault(std::max(0, value));
    RowHeightsChanged();
    Invalidate();
}

// The index goes through AxisSize, so a bad index raises the list index error, not
// EInvalidGridOperation.
int TCustomGrid::ColWidths(int index) const { return AxisSize(FColWidths, index); }

void TCustomGrid::SetColWidths(int index, int value)
{
    if (!StoreAxisSize(FColWidths, index, value)) return;
    ColWidthsChanged();
    Invalidate();
}

int TCustomGrid::RowHeights(int index) const { return AxisSize(FRowHeights, index); }

void TCustomGrid::SetRowHeights(int index, int value)
{
    if (!StoreAxisSize(FRowHeights, index, value)) return;
    RowHeightsChanged();
    Invalidate();
}

// The control itself is scaled first. M == D changes nothing, and D == 0 would divide by zero, so
// in both cases the sizes are left alone. For example, M = 144 and D = 96 turn a default width of
// 64 into 96.
void TCustomGrid::ChangeScale(int M, int D)
{
    TCustomControl::ChangeScale(M, D);
    if (M == D || D == 0) return;
    ScaleAxis(FColWidths, M, D);
    ScaleAxis(FRowHeights, M, D);
    ColWidthsChanged();
    RowHeightsChanged();
    Invalidate();
}

// The default scales, and each size set apart from it scales on its own.
void TCustomGrid::ScaleAxis(TGridAxisSizes& sizes, int M, int D)
{
    // When no size was set on its own, only the default scales. Otherwise every current size is
    // read before the default changes, so each one is scaled from its old value.
    std::vector<int> own;
    if (!sizes.AllDefault())
        for (int i = 0; i < sizes.Count(); ++i) own.push_back(sizes.Size(i));
    sizes.SetDefault(std::max(0, MulDiv(sizes.Default(), M, D)));
    for (int i = 0; i < static_cast<int>(own.size()); ++i) sizes.SetSize(i, std::max(0, MulDiv(own[i], M, D)));
}

void TCustomGrid::SetGridLineWidth(int value)
{
    // Both axes refresh because the lines run along both; a negative width is stored as 0.
    value = std::max(0, value);
    if (value == FGridLineWidth) return;
    FGridLineWidth = value;
    ColWidthsChanged();
    RowHeightsChanged();
    Invalidate();
}

// Widths change how many columns fit, so the top-left is clamped again, the scroll range is
// recomputed and the editor is refreshed. There is no repaint here; callers invalidate themselves.
void TCustomGrid::ColWidthsChanged()
{
    ClampTopLeft();
    UpdateScrollRange();
    InvalidateEditor();
}

void TCustomGrid::RowHeightsChanged()
{
    ClampTopLeft();
    UpdateScrollRange();
    InvalidateEditor();
}

// --- behaviour and look ---

void TCustomGrid::SetOptions(TGridOptions value)
{
    if (value == FOptions) return;
    // Row selection cannot keep the editor always shown, so a value with both options stores only
    // goRowSelect.
    if (value & goRowSelect) value &= ~goAlwaysShowEditor;
    FOptions = value;
    if (!(FOptions & goEditing)) HideEditor();
    // Pins the anchor to the last column, as MoveColRow does, while Selection widens rows to the
    // full width.
    if (FOptions & goRowSelect) FAnchor.X = ColCount() - 1;
    ClampTopLeft();
    UpdateScrollRange();
    Invalidate();
    // The editor is reloaded last, after the scroll range and repaint, and only when it must
    // always show.
    if (FOptions & goAlwaysShowEditor) UpdateEdit();
}

void TCustomGrid::SetDefaultDrawing(bool value)
{
    if (value == FDefaultDrawing) return;
    FDefaultDrawing = value;
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle value)
{
    if (value == FScrollBars) return;
    FScrollBars = value;
    UpdateScrollRange();
    Invalidate();
}

void TCustomGrid::SetBorderStyle(TFormBorderStyle value)
{
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // Every style except bsNone gets a 2-pixel border; the scroll range then follows the new
    // thickness.
    SetBorderThickness(value == bsNone ? 0 : 2);
    UpdateScrollRange();
}

void TCustomGrid::SetFixedColor(gfx::TColor value)
{
    if (value == FFixedColor) return;
    FFixedColor = value;
    Invalidate();
}

void TCustomGrid::SetGridLineColor(gfx::TColor value)
{
    if (value == FGridLineColor) return;
    FGridLineColor = value;
    Invalidate();
}

// --- current cell and selection ---

TGridRect TCustomGrid::Selection() const
{
    // Normalises anchor and current into one rectangle: anchor (4,2) with current (2,5) gives Left
    // 2, Top 2, Right 4, Bottom 5. Row selection then spans FFixedCols..ColCount()-1.
    TGridRect r{std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y), std::max(FAnchor.X, FCurrent.X),
                std::max(FAnchor.Y, FCurrent.Y)};
    if (FOptions & goRowSelect) {
        r.Left = FFixedCols;
        r.Right = ColCount() - 1;
    }
    return r;
}

void TCustomGrid::SetSelection(const TGridRect& value)
{
    // The old selection is taken first so that InvalidateSelectionChange can repaint both areas.
    // Left/Top become the anchor and Right/Bottom the current cell, each clamped to scrollable
    // cells. SelectCell is not asked and the editor is not touched.
    TGridRect old = Selection();
    auto clamp = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
    FAnchor = {clamp(value.Left, FFixedCols, ColCount() - 1), clamp(value.Top, FFixedRows, RowCount() - 1)};
    FCurrent = {clamp(value.Right, FFixedCols, ColCount() - 1), clamp(value.Bottom, FFixedRows, RowCount() - 1)};
    InvalidateSelectionChange(old);
    ScrollIntoView(FCurrent.X, FCurrent.Y);
}

void TCustomGrid::SetCol(int value)
{
    // Moves the anchor too, so setting Col collapses the selection to one cell; an out-of-range
    // value raises in MoveColRow.
    if (value != FCurrent.X) MoveColRow(value, FCurrent.Y, true, true);
}

void TCustomGrid::SetRow(int value)
{
    if (value != FCurrent.Y) MoveColRow(FCurrent.X, value, true, true);
}

void TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    // The range check covers the whole grid, fixed cells included.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) throw EInvalidGridOperation(SIndexOutOfRange);
    // A veto returns before any state changes or repaints.
    if (!SelectCell(ACol, ARow)) return;
    TGridRect old = Selection();
    TGridCoord oldCurrent = FCurrent;
    bool moved = oldCurrent.X != ACol || oldCurrent.Y != ARow;
    // Leaving the cell closes the editor. When goAlwaysShowEditor is set, the text is stored
    // instead, and UpdateEdit reloads the editor for the new cell at the end, after scrolling.
    if (moved && !(FOptions & goAlwaysShowEditor)) HideEditor();
    else if (moved) UpdateText();
    FCurrent = {ACol, ARow};
    // The anchor stays only when MoveAnchor is false and range selection is on; that is the case
    // that extends the selection.
    if (MoveAnchor || !(FOptions & goRangeSelect)) FAnchor = FCurrent;
    if (FOptions & goRowSelect) FAnchor.X = ColCount() - 1;
    InvalidateSelectionChange(old);
    // The old and new current cells repaint even when the selection rectangle is unchanged, since
    // their draw state differs.
    InvalidateCell(oldCurrent.X, oldCurrent.Y);
    InvalidateCell(ACol, ARow);
    if (Show) ScrollIntoView(ACol, ARow);
    if (moved && (FOptions & goAlwaysShowEditor)) UpdateEdit();
}

void TCustomGrid::InvalidateSelectionChange(const TGridRect& oldSel)
{
    TGridRect now = Selection();
    // When the selection changed, both whole rectangles are invalidated, not only their
    // difference.
    if (now == oldSel) return;
    InvalidateRect(BoxRect(oldSel.Left, oldSel.Top, oldSel.Right, oldSel.Bottom));
    InvalidateRect(BoxRect(now.Left, now.Top, now.Right, now.Bottom));
}

// The base accepts every cell.
bool TCustomGrid::SelectCell(int /*ACol*/, int /*ARow*/) { return true; }

void TCustomGrid::TopLeftChanged() {}

// --- repainting ---

void TCustomGrid::InvalidateCell(int ACol, int ARow)
{
    // An out-of-range cell is ignored rather than raising.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) return;
    // A grid nobody sees, or one whose redrawing is off during an update, has nothing to
    // mark: the cell's rectangle is not worth working out.
    if (!Showing() || RedrawSuppressed()) return;
    rtl::TRect r = BoxRect(ACol, ARow, ACol, ARow);
    // A cell scrolled out of view has nothing on the screen (a paste writing a million
    // cells marks only those shown).
    if (rtl::IsRectEmpty(r)) return;
    // The line after the cell belongs to it: the focus rectangle may touch it.
    r.Right += LineWidthX();
    r.Bottom += LineWidthY();
    InvalidateRect(r);
}

void TCustomGrid::InvalidateCol(int ACol) { InvalidateRect(BoxRect(ACol, 0, ACol, RowCount() - 1)); }

void TCustomGrid::InvalidateRowCells(int ARow, int ALeft, int ARight)
{
    // The range is trimmed to the grid first: ALeft -3 and ARight 99 with 10 columns become 0..9.
    // An empty range then returns.
    ALeft = std::max(ALeft, 0);
    ARight = std::min(ARight, ColCount() - 1);
    if (ARow < 0 || ARow >= RowCount() || ALeft > ARight) return;
    if (!Showing() || RedrawSuppressed()) return;
    rtl::TRect r = BoxRect(ALeft, ARow, ARight, ARow);
    if (rtl::IsRectEmpty(r)) return;
    r.Right += LineWidthX();
    r.Bottom += LineWidthY();
    InvalidateRect(r);
}

void TCustomGrid::InvalidateRow(int ARow) { InvalidateRect(BoxRect(0, ARow, ColCount() - 1, ARow)); }

// --- moving and deleting columns and rows ---

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex)
{
    // Equal indices return before validation, so they pass even when out of range. The editor is
    // hidden before its column moves. The widths move before ColumnMoved lets descendants move the
    // cells.
    if (FromIndex == ToIndex) return;
    if (FromIndex < 0 || ToIndex < 0 || FromIndex >= ColCount() || ToIndex >= ColCount())
        throw EInvalidGridOperation(SIndexOutOfRange);
    HideEditor();
    FColWidths.Move(FromIndex, ToIndex);
    ColumnMoved(FromIndex, ToIndex);
    ColWidthsChanged();
    Invalidate();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex)
{
    if (FromIndex == ToIndex) return;
    if (FromIndex < 0 || ToIndex < 0 || FromIndex >= RowCount() || ToIndex >= RowCount())
        throw EInvalidGridOperation(SIndexOutOfRange);
    HideEditor();
    FRowHeights.Move(FromIndex, ToIndex);
    RowMoved(FromIndex, ToIndex);
    RowHeightsChanged();
    Invalidate();
}

void TCustomGrid::MoveRows(int FromIndex, int Count, int ToIndex)
{
    if (FromIndex == ToIndex || Count <= 0) return;
    // Both the source and the target block must fit: with 10 rows, 3 rows can move to 7 (7+3 = 10)
    // but not to 8.
    if (FromIndex < 0 || ToIndex < 0 || FromIndex + Count > RowCount() || ToIndex + Count > RowCount())
        throw EInvalidGridOperation(SIndexOutOfRange);
    HideEditor();
    FRowHeights.MoveBlock(FromIndex, Count, ToIndex);
    RowsMoved(FromIndex, Count, ToIndex);
    RowHeightsChanged();
    Invalidate();
}

// Only the heights move: the editor stays open and RowsMoved is not called.
void TCustomGrid::MoveRowHeights(int FromIndex, int Count, int ToIndex)
{
    if (FromIndex == ToIndex || Count <= 0) return;
    if (FromIndex < 0 || ToIndex < 0 || FromIndex + Count > RowCount() || ToIndex + Count > RowCount())
        throw EInvalidGridOperation(SIndexOutOfRange);
    FRowHeights.MoveBlock(FromIndex, Count, ToIndex);
    RowHeightsChanged();
    Invalidate();
}

void TCustomGrid::RowsMoved(int /*FromIndex*/, int /*Count*/, int /*ToIndex*/) {}

void TCustomGrid::ColumnMoved(int /*FromIndex*/, int /*ToIndex*/) {}
void TCustomGrid::RowMoved(int /*FromIndex*/, int /*ToIndex*/) {}

// The column is moved to the end and the count cut by one, so its width (and, through ColumnMoved,
// its cells) is what leaves. With a single column nothing changes, since the count never drops
// below 1.
void TCustomGrid::DeleteColumn(int ACol)
{
    if (ACol < 0 || ACol >= ColCount()) throw EInvalidGridOperation(SIndexOutOfRange);
    MoveColumn(ACol, ColCount() - 1);
    SetColCount(ColCount() - 1);
}

void TCustomGrid::DeleteRow(int ARow)
{
    if (ARow < 0 || ARow >= RowCount()) throw EInvalidGridOperation(SIndexOutOfRange);
    MoveRow(ARow, RowCount() - 1);
    SetRowCount(RowCount() - 1);
}

// Rows ARow..ARow+Count-1 go to the end and the count shrinks by Count. With 10 rows,
// DeleteRows(2, 3) moves rows 2..4 to 7..9 and leaves 7 rows. Deleting every row still leaves one.
void TCustomGrid::DeleteRows(int ARow, int Count)
{
    if (Count <= 0) return;
    if (ARow < 0 || ARow + Count > RowCount()) throw EInvalidGridOperation(SIndexOutOfRange);
    MoveRows(ARow, Count, RowCount() - Count);
    SetRowCount(RowCount() - Count);
}

}  // namespace ui
