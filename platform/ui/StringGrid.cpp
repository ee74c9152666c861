// The draw grid's events, and the string grid: cells in the sparse store, rows and columns as lists.
#include <algorithm>

#include "platform/ui/Grids.h"

namespace ui {

// --- TCustomDrawGrid ---

void TCustomDrawGrid::DrawCell(int ACol, int ARow, const rtl::TRect& ARect, TGridDrawState AState)
{
    // The draw grid does no drawing of its own. A cell is painted only by an OnDrawCell handler,
    // if one is assigned.
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TCustomDrawGrid::SelectCell(int ACol, int ARow)
{
    // canSelect starts as true, so without a handler every cell can be selected. A handler vetoes
    // the selection by setting it to false.
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

void TCustomDrawGrid::TopLeftChanged()
{
    // The base class runs first, so the handler sees the top-left position after it has changed.
    TCustomGrid::TopLeftChanged();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TCustomDrawGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
}

void TCustomDrawGrid::RowMoved(int FromIndex, int ToIndex)
{
    if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
}

std::string TCustomDrawGrid::GetEditMask(int ACol, int ARow)
{
    // Without a handler the mask is empty. The same holds for the edit text below.
    std::string mask;
    if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, mask);
    return mask;
}

std::string TCustomDrawGrid::GetEditText(int ACol, int ARow)
{
    std::string text;
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, text);
    return text;
}

void TCustomDrawGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    if (!OnSetEditText) return;
    // The handler gets the value as it came, even when it changes the editor the value is read
    // from (the grid stores the editor's own text without a copy).
    const std::string value = Value;
    OnSetEditText(this, ACol, ARow, value);
}

// --- TStringGrid ---

TStringGrid::TStringGrid(rtl::TComponent* AOwner) : TCustomDrawGrid(AOwner) {}

TStringGrid::~TStringGrid() = default;

// The text is stored before the range check, and the current column count is passed to the store
// with it. A cell beyond ColCount or RowCount keeps its text but is not repainted. For example,
// with 5 columns, SetCells(7, 0, "x") stores "x" and returns.
void TStringGrid::SetCells(int ACol, int ARow, const std::string& Value)
{
    FCells.SetText(ACol, ARow, Value, ColCount());
    if (ACol >= ColCount() || ARow >= RowCount()) return;
    InvalidateCell(ACol, ARow);
    // A cell written while it is being edited shows its new text in the editor.
    if (!FEditUpdate && FInplaceEdit != nullptr && FInplaceEdit->Visible() && ACol == Col() && ARow == Row())
        FInplaceEdit->UpdateContents();
}

// The last column is clamped to the grid. With 4 columns, columns 2..9 repaint only 2..3, while a
// first column of 5 gives last = 3 < 5, so nothing is repainted.
void TStringGrid::RowCellsWritten(int ARow, int AFirstCol, int ALastCol)
{
    const int last = std::min(ALastCol, ColCount() - 1);
    if (ARow >= RowCount() || last < AFirstCol) return;
    InvalidateRowCells(ARow, AFirstCol, last);
    if (!FEditUpdate && FInplaceEdit != nullptr && FInplaceEdit->Visible() && Row() == ARow && Col() >= AFirstCol &&
        Col() <= last)
        FInplaceEdit->UpdateContents();
}

// The store reorders AOrder.size() rows starting at ALeft, and the row views are told that rows
// from ALeft on have changed. The editor is refreshed only when the current row falls in [ALeft,
// ALeft + size).
void TStringGrid::PermuteRowCells(int ALeft, const std::vector<int>& AOrder)
{
    FCells.PermuteRows(ALeft, AOrder);
    RowCellsReordered(ALeft);
    Invalidate();
    if (!FEditUpdate && FInplaceEdit != nullptr && FInplaceEdit->Visible() && Row() >= ALeft &&
        Row() < ALeft + static_cast<int>(AOrder.size()))
        FInplaceEdit->UpdateContents();
}

void TStringGrid::RowCellsMoved(int AFirstRow)
{
    RowCellsReordered(AFirstRow);
    Invalidate();
    // Every row from AFirstRow onward may hold different text now, so the editor refreshes for any
    // current row in that range.
    if (!FEditUpdate && FInplaceEdit != nullptr && FInplaceEdit->Visible() && Row() >= AFirstRow)
        FInplaceEdit->UpdateContents();
}

void TStringGrid::SetObjects(int ACol, int ARow, rtl::TObject* Value) { FCells.SetObject(ACol, ARow, Value); }

// Row views are created on first use and cached in FRowViews, so repeated calls return the same
// object. Only negative indexes raise here; an index past RowCount still gets a view.
rtl::TStrings& TStringGrid::Rows(int ARow)
{
    if (ARow < 0) rtl::RaiseListIndexError(ARow);
    auto& view = FRowViews[ARow];
    if (!view) view = std::make_unique<TStringGridStrings>(this, true, ARow);
    return *view;
}

rtl::TStrings& TStringGrid::Cols(int ACol)
{
    if (ACol < 0) rtl::RaiseListIndexError(ACol);
    auto& view = FColViews[ACol];
    if (!view) view = std::make_unique<TStringGridStrings>(this, false, ACol);
    return *view;
}

void TStringGrid::DrawCell(int ACol, int ARow, const rtl::TRect& ARect, TGridDrawState AState)
{
    if (DefaultDrawing()) {
        // The text is taken by reference from the store and drawn inset by 2 pixels. The base call
        // then runs OnDrawCell, which draws over the default text.
        const std::string& text = FCells.Text(ACol, ARow);
        if (!text.empty()) Canvas().TextRect(ARect, ARect.Left + 2, ARect.Top + 2, text);
    }
    TCustomDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

std::string TStringGrid::GetEditText(int ACol, int ARow)
{
    // The stored text is the starting value here, so a handler can change it or leave it. The base
    // class starts from an empty string instead.
    std::string text = FCells.Text(ACol, ARow);
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, text);
    return text;
}

void TStringGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    // FEditUpdate stays set while SetCells runs, so the editor the text came from is not reloaded.
    // It is cleared on both the normal and the exception path, and the event fires only after a
    // successful store.
    FEditUpdate = true;
    try {
        SetCells(ACol, ARow, Value);
    } catch (...) {
        FEditUpdate = false;
        throw;
    }
    FEditUpdate = false;
    TCustomDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    // The store is updated first. Column views are told of the reorder from the lower of the two
    // indexes, because every column between them shifts, and then the event runs.
    FCells.MoveCol(FromIndex, ToIndex);
    ColCellsReordered(std::min(FromIndex, ToIndex));
    TCustomDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex)
{
    FCells.MoveRow(FromIndex, ToIndex);
    RowCellsReordered(std::min(FromIndex, ToIndex));
    TCustomDrawGrid::RowMoved(FromIndex, ToIndex);
}

// A deleted row's cells go with it: moved to the end and dropped there, so that growing the
// grid again does not bring them back.
void TStringGrid::DeleteRow(int ARow)
{
    TCustomDrawGrid::DeleteRow(ARow);
    // The base call has already shrunk RowCount, so RowCount() is now the index just past the last
    // row, where the deleted row's cells ended up. For example, with 10 rows, deleting row 3
    // clears row 9.
    FCells.ClearRow(RowCount());
    RowCellsReordered(ARow);
}

void TStringGrid::RowsMoved(int FromIndex, int Count, int ToIndex)
{
    FCells.MoveRowBlock(FromIndex, Count, ToIndex);
    RowCellsReordered(std::min(FromIndex, ToIndex));
}

void TStringGrid::DeleteRows(int ARow, int Count)
{
    TCustomDrawGrid::DeleteRows(ARow, Count);
    // In the same way, the Count rows starting at the new RowCount hold the deleted rows' cells
    // and are cleared.
    FCells.ClearRows(RowCount(), Count);
    RowCellsReordered(ARow);
}

void TStringGrid::DeleteColumn(int ACol)
{
    TCustomDrawGrid::DeleteColumn(ACol);
    // The store column at the new ColCount is removed and an empty one inserted in its place, so
    // the deleted column's text does not return if the grid widens again.
    FCells.DeleteCol(ColCount());
    FCells.InsertCol(ColCount());
    ColCellsReordered(ACol);
}

// --- TStringGridStrings ---

std::string TStringGridStrings::Get(int index) const
{
    // CellCol and CellRow map the list index to a cell. Only negative indexes are rejected here,
    // so indexes past Count reach the grid.
    if (index < 0) rtl::RaiseStringListIndexError(index);
    return FGrid->Cells(CellCol(index), CellRow(index));
}

// A row view has one entry per column, and a column view has one entry per row.
int TStringGridStrings::GetCount() const { return FIsRow ? FGrid->ColCount() : FGrid->RowCount(); }

void TStringGridStrings::Put(int index, const std::string& s)
{
    if (index < 0) rtl::RaiseStringListIndexError(index);
    FGrid->SetCells(CellCol(index), CellRow(index), s);
}

rtl::TObject* TStringGridStrings::GetObject(int index) const
{
    if (index < 0) rtl::RaiseStringListIndexError(index);
    return FGrid->Objects(CellCol(index), CellRow(index));
}

void TStringGridStrings::PutObject(int index, rtl::TObject* object)
{
    if (index < 0) rtl::RaiseStringListIndexError(index);
    FGrid->SetObjects(CellCol(index), CellRow(index), object);
}

int TStringGridStrings::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringGridStrings::AddObject(const std::string& s, rtl::TObject* object)
{
    // AddObject scans from index 0 for the first cell with empty text and no object, and writes
    // there. Cells "a", "", "c" give index 1. The scan is not bounded by Count.
    int index = 0;
    while (!FGrid->CellText(CellCol(index), CellRow(index)).empty() ||
           FGrid->Objects(CellCol(index), CellRow(index)) != nullptr)
        ++index;
    Put(index, s);
    if (object != nullptr) PutObject(index, object);
    return index;
}

// Insert overwrites the cell at index; nothing after it is shifted.
void TStringGridStrings::Insert(int index, const std::string& s) { Put(index, s); }

void TStringGridStrings::Delete(int index)
{
    // Delete blanks the cell's text and object; later cells keep their positions.
    Put(index, "");
    PutObject(index, nullptr);
}

void TStringGridStrings::Clear()
{
    // Clear blanks each of the Count cells in turn; the count itself stays the same.
    for (int i = 0; i < GetCount(); ++i) Delete(i);
}

}  // namespace ui
