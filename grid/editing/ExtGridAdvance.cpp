// String grid navigation after an edit: the advance on Enter, Tab steps, and the queries of which cell the keyboard may enter.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridNormalRows.h"
#include "grid/core/GridOptions.h"
#include "grid/data/ExtGridRecordedRows.h"
#include "grid/editing/ExtGridEditingPart.h"
#include <algorithm>

#include "platform/ui/Messages.h"

namespace grid {

// --- navigation queries

bool TExtGridEditing::IsSelectableCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    bool can = (g.Options() & ui::goEditing) != 0 || g.FEditDisable ? IsEditable(ACol, ARow) : !g.IsFixed(ACol, ARow);
    if (g.OnSelectCell) g.OnSelectCell(&g, ACol, ARow, can);
    return can;
}

int TExtGridEditing::FirstCellInRow(int ARow)
{
    for (int c = 0; c < Grid().ColCount(); ++c)
        if (IsSelectableCell(c, ARow)) return c;
    return -1;
}

int TExtGridEditing::LastCellInRow(int ARow)
{
    for (int c = Grid().ColCount() - 1; c >= 0; --c)
        if (IsSelectableCell(c, ARow)) return c;
    return -1;
}

int TExtGridEditing::FirstNavigableCol()
{
    TExtStringGrid& g = Grid();
    return g.FixedCols() == 0 && g.HasNodes() ? 1 : g.FixedCols();
}

// The fixed right columns that are shown: hidden ones among the last real columns do not count.
int TExtGridEditing::VisibleFixedRightCols()
{
    TExtStringGrid& g = Grid();
    if (g.NumHiddenColumns() == 0) return g.FixedRightCols();
    int shown = 0;
    const int total = g.TotalColCount();
    for (int c = total - g.FixedRightCols(); c < total; ++c)
        if (c >= 0 && !g.IsHiddenColumn(c)) ++shown;
    return shown;
}

// --- stepping over zero-width columns and zero-height rows

// The column a horizontal step to ACol lands on: columns of width 0 are passed over in the
// direction of the step (left when ACol is not right of the current column); ACol itself
// when no shown column lies that way.
int TExtGridEditing::NextVisibleCol(int ACol)
{
    TExtStringGrid& g = Grid();
    ACol = std::clamp(ACol, g.FixedCols(), std::max(g.FixedCols(), g.ColCount() - 1));
    const bool left = g.Col() >= ACol;
    int c = ACol;
    if (g.IsMergedCell(ACol, g.Row()))
        c = left ? ACol - g.CellSpan(ACol, g.Row()).X : ACol + g.CellSpan(ACol, g.Row()).X;
    const int rightEnd = g.ColCount() - g.FixedRightCols();
    if (left) {
        while (c >= g.FixedCols() && g.ColWidths(c) == 0) --c;
        return c < g.FixedCols() ? ACol : c;
    }
    while (c < rightEnd && g.ColWidths(c) == 0) ++c;
    return c >= rightEnd ? ACol : c;
}

// The row a vertical step to ARow lands on; rows of height 0 are passed over. A failed
// upward walk keeps ARow when it is shown and answers -1 when it is not.
int TExtGridEditing::NextVisibleRow(int ARow)
{
    TExtStringGrid& g = Grid();
    ARow = std::clamp(ARow, g.FixedRows(), std::max(g.FixedRows(), g.RowCount() - 1));
    const bool up = g.Row() >= ARow;
    int r = ARow;
    if (g.IsMergedCell(g.Col(), ARow)) r = up ? ARow - g.CellSpan(g.Col(), ARow).Y : ARow + g.CellSpan(g.Col(), ARow).Y;
    const int bottomEnd = NormalRowsEnd(g);
    if (up) {
        while (r >= g.FixedRows() && g.RowHeights(r) == 0) --r;
        if (r < g.FixedRows()) return g.RowHeights(ARow) != 0 ? ARow : -1;
        return r;
    }
    while (r < bottomEnd && g.RowHeights(r) == 0) ++r;
    return r >= bottomEnd ? ARow : r;
}

// These four may move the current cell, so that the step they ask for goes the right way.
int TExtGridEditing::FirstVisibleRow()
{
    TExtStringGrid& g = Grid();
    if (g.RowHeights(g.FixedRows()) != 0) return g.FixedRows();
    g.SetRow(g.FixedRows());
    return NextVisibleRow(g.FixedRows() + 1);
}

int TExtGridEditing::FirstVisibleCol()
{
    TExtStringGrid& g = Grid();
    if (g.ColWidths(g.FixedCols()) != 0) return g.FixedCols();
    g.SetCol(g.FixedCols());
    return NextVisibleCol(g.FixedCols() + 1);
}

int TExtGridEditing::LastVisibleRow()
{
    TExtStringGrid& g = Grid();
    const int last = NormalRowsEnd(g) - 1;
    if (g.RowHeights(last) != 0) return last;
    g.SetRow(last);
    return NextVisibleRow(last - 1);
}

int TExtGridEditing::LastVisibleCol()
{
    TExtStringGrid& g = Grid();
    const int last = g.ColCount() - g.FixedRightCols() - 1;
    if (g.ColWidths(last) != 0) return last;
    g.SetCol(last);
    return NextVisibleCol(last - 1);
}

bool TExtGridEditing::IsLastNormalRow()
{
    TExtStringGrid& g = Grid();
    return g.Row() + 1 == NormalRowsEnd(g);
}

// The new row comes in after the last normal row, above the fixed footer rows, and the
// arrow then moves onto it. It is emptied by raw writes, so nothing stored under its index
// before (a row that was shrunk away) comes back.
void TExtGridEditing::AppendRowOnArrowDown()
{
    TExtStringGrid& g = Grid();
    bool allow = true;
    if (g.OnCanAddRow) g.OnCanAddRow(&g, allow);
    if (!allow) return;
    const int newRow = AppendNormalRowRecorded(g);
    for (int c = 0; c < g.TotalColCount(); ++c) {
        g.SetGridCell(c, newRow, std::string());
        g.SetCellPropsDirect(c, newRow, nullptr);
    }
    if (g.OnAutoAddRow) g.OnAutoAddRow(&g, NormalRowsEnd(g) - 1);
}

bool TExtGridEditing::NextAdvanceCell(int& ACol, int& ARow)
{
    TExtStringGrid& g = Grid();
    const TAdvanceDirection dir = g.Navigation().AdvanceDirection();
    const bool byRow = dir == adLeftRight || dir == adLeftRightInRow;
    const bool stay = dir == adLeftRightInRow || dir == adTopBottomInCol;
    const int lastCol = g.ColCount() - g.FixedRightCols() - 1;
    const int lastRow = NormalRowsEnd(g) - 1;
    int c = ACol;
    int r = ARow;
    while (!(c >= lastCol && r >= lastRow)) {
        int& inner = byRow ? c : r;
        int& outer = byRow ? r : c;
        const int innerLast = byRow ? lastCol : lastRow;
        if (inner < innerLast) {
            ++inner;
        } else {
            if (stay) return false;
            inner = byRow ? g.FixedCols() : g.FixedRows();
            ++outer;
        }
        if (IsSelectableCell(c, r)) {
            ACol = c;
            ARow = r;
            return true;
        }
    }
    return false;
}

// --- the advance after an edit

// The cell after (ACol, ARow) in the advance direction, appending a row (or a column) at
// the end with AdvanceInsert and wrapping with AdvanceOnEnterLoop. Stop is set when the
// advance ends where it is.
bool TExtGridEditingPart::AdvanceTarget(int& ACol, int& ARow, bool Forward, bool& Stop)
{
    const TAdvanceDirection dir = Grid.Navigation().AdvanceDirection();
    const bool loop = Grid.Navigation().AdvanceOnEnterLoop();
    const bool insert = Grid.Navigation().AdvanceInsert();
    const int lastCol = Grid.ColCount() - Grid.VisibleFixedRightCols() - 1;
    const int lastRow = NormalRowsEnd(Grid) - 1;
    const rtl::TPoint span = Grid.CellSpan(ACol, ARow);
    const int spanX = span.X > 0 ? span.X : 0;
    const int spanY = span.Y > 0 ? span.Y : 0;
    Stop = false;
    const auto appendRow = [&]() {
        bool canAdd = true;
        if (Grid.OnCanAddRow) Grid.OnCanAddRow(&Grid, canAdd);
        if (!canAdd) return false;
        AppendNormalRowRecorded(Grid);
        ++ARow;
        if (Grid.OnAutoAddRow) Grid.OnAutoAddRow(&Grid, NormalRowsEnd(Grid) - 1);
        return true;
    };
    if (!Forward) {
        if (dir == adLeftRightInRow || dir == adTopBottomInCol) return Stop = true, false;
        if (dir == adLeftRight) {
            if (ACol > Grid.FirstNavigableCol()) --ACol;
            else {
                ARow = ARow > Grid.FixedRows() ? ARow - 1 : lastRow;
                ACol = lastCol;
            }
        } else {
            if (ARow > Grid.FixedRows()) --ARow;
            else {
                ACol = ACol > Grid.FirstNavigableCol() ? ACol - 1 : lastCol;
                ARow = lastRow;
            }
        }
        return true;
    }
    if (dir == adLeftRight || dir == adLeftRightInRow) {
        if (ACol + spanX < lastCol) {
            ACol += spanX + 1;
            return true;
        }
        if (dir == adLeftRightInRow) {
            if (!loop) return Stop = true, false;
            ACol = Grid.FirstNavigableCol();
            return true;
        }
        if (ARow + spanY >= lastRow) {
            if (insert) {
                ACol = Grid.FirstNavigableCol();
                if (!appendRow()) return Stop = true, false;
                for (int c = Grid.FixedCols(); c < Grid.ColCount(); ++c)
                    if (Grid.IsEditable(c, ARow)) return true;
                return Stop = true, false;
            }
            if (!loop) return Stop = true, false;
            ARow = Grid.FixedRows();
            ACol = Grid.FirstNavigableCol();
            return true;
        }
        ARow += spanY + 1;
        ACol = Grid.FirstNavigableCol();
        return true;
    }
    if (ARow + spanY < lastRow) {
        ARow += spanY + 1;
        return true;
    }
    if (dir == adTopBottomInCol) {
        if (insert) return appendRow() ? true : (Stop = true, false);
        if (!loop) return Stop = true, false;
        ARow = Grid.FixedRows();
        return true;
    }
    if (ACol + spanX >= lastCol) {
        if (insert) {
            bool canAdd = true;
            if (Grid.OnCanAddCol) Grid.OnCanAddCol(&Grid, canAdd);
            if (!canAdd) return Stop = true, false;
            Grid.SetColCount(Grid.ColCount() + 1);
            ACol += spanX + 1;
            ARow = Grid.FixedRows();
            if (Grid.OnAutoInsertCol) Grid.OnAutoInsertCol(&Grid, Grid.ColCount() - Grid.FixedRightCols() - 1);
            return true;
        }
        if (!loop) return Stop = true, false;
        ARow = Grid.FixedRows();
        ACol = Grid.FirstNavigableCol();
        return true;
    }
    ARow = Grid.FixedRows();
    ACol += spanX + 1;
    Grid.Invalidate();
    return true;
}

// Moves from (ACol, ARow) to the next cell the user may edit: read-only cells are skipped
// (AdvanceSkipReadOnlyCells), OnAutoAdvance may redirect or refuse and OnCellChanging may
// refuse; with Show and AutoEdit (and AdvanceAutoEdit) the new cell's editor opens.
void TExtGridEditing::AdvanceEdit(int ACol, int ARow, bool Show, bool Repeat, bool Forward, bool AutoEdit, bool Force)
{
    TExtStringGrid& g = Grid();
    if (g.EditingPart().FNoAutoAdvance) {
        g.EditingPart().FNoAutoAdvance = false;
        return;
    }
    if (!Force && !g.Navigation().AdvanceOnEnter()) return;
    if (g.MouseActions().RangeSelectAndEdit() && (g.Options() & ui::goEditing) == 0)
        g.SetOptions(g.Options() | ui::goEditing);
    if (!Repeat) {
        g.EditingPart().FAECol = ACol;
        g.EditingPart().FAERow = ARow;
    }
    const int c0 = g.Col();
    const int r0 = g.Row();
    g.EditingPart().FStartEditChar = 0;
    int col = ACol;
    int row = ARow;
    // Each pass looks one cell further; the guard ends a walk that came round to its start.
    const long long maxSteps = static_cast<long long>(g.ColCount()) * g.RowCount() + 2;
    for (long long step = 0; step < maxSteps; ++step) {
        bool stop = false;
        if (!g.EditingPart().AdvanceTarget(col, row, Forward, stop)) return;
        if (step > 0 && col == g.EditingPart().FAECol && row == g.EditingPart().FAERow) return;
        if (col >= g.ColCount() || row >= g.RowCount()) return;
        // A hidden (zero-sized) cell is passed over like a read-only one.
        bool canGo = !g.IsFixed(col, row) && g.ColWidths(col) != 0 && g.RowHeights(row) != 0;
        if (canGo) g.IsEditableCell(col, row, canGo);
        if (canGo) {
            bool allow = true;
            int newRow = row;
            int newCol = col;
            if (g.OnAutoAdvance)
                g.OnAutoAdvance(&g, g.EditingPart().FAERow, g.EditingPart().FAECol, newRow, newCol, allow);
            if (allow && g.OnCellChanging)
                g.OnCellChanging(&g, g.EditingPart().FAERow, g.EditingPart().FAECol, newRow, newCol, allow);
            if (!allow) return;
            // OnCellChanging has had its say; the move fires the column and row events.
            g.EditingPart().FDisableChange = true;
            g.MoveColRow(newCol, newRow, true, true);
            g.EditingPart().FDisableChange = false;
            break;
        }
        if (!g.Navigation().AdvanceOnEnterLoop()) {
            int nc = col;
            int nr = row;
            if (!NextAdvanceCell(nc, nr)) return;
        }
        if (!g.Navigation().AdvanceSkipReadOnlyCells()) {
            g.MoveColRow(col, row, true, true);
            break;
        }
    }
    if (!Show || (g.Col() == c0 && g.Row() == r0)) return;
    if (g.HasCellControl(g.Col(), g.Row())) return;
    if (AutoEdit && g.Navigation().AdvanceAutoEdit() && IsEditable(g.Col(), g.Row())) ShowInplaceEdit();
}

// --- Tab

// Along the row (TabAdvanceDirection adLeftRight) or down the column, over merged spans;
// past the last cell a row is appended with AdvanceInsert (unless TabToNextAtEnd), else the
// step wraps to the first cell.
void TExtGridEditingPart::TabStep(int& ACol, int& ARow, bool Backward, bool& HandOver)
{
    const int lastCol = Grid.ColCount() - Grid.VisibleFixedRightCols() - 1;
    const int lastRow = NormalRowsEnd(Grid) - 1;
    const bool byRow = Grid.Navigation().TabAdvanceDirection() == adLeftRight;
    const rtl::TPoint span = Grid.CellSpan(ACol, ARow);
    if (Backward) {
        if (byRow) {
            if (ACol > Grid.FirstNavigableCol()) {
                --ACol;
            } else {
                ACol = lastCol;
                ARow = ARow > Grid.FixedRows() ? ARow - 1 : lastRow;
            }
        } else if (ARow > Grid.FixedRows()) {
            --ARow;
        } else {
            ARow = lastRow;
            ACol = ACol > Grid.FirstNavigableCol() ? ACol - 1 : lastCol;
        }
        return;
    }
    if (!byRow) {
        if (ARow + std::max(0, span.Y) < lastRow) {
            ARow += std::max(0, span.Y) + 1;
            return;
        }
        ARow = Grid.FixedRows();
        if (ACol < lastCol) {
            ++ACol;
        } else {
            ACol = Grid.FirstNavigableCol();
            HandOver = true;
        }
        return;
    }
    if (ACol + std::max(0, span.X) < lastCol) {
        ACol += std::max(0, span.X) + 1;
        return;
    }
    ACol = Grid.FirstNavigableCol();
    if (ARow < lastRow) {
        ++ARow;
        return;
    }
    HandOver = true;
    ARow = Grid.FixedRows();
    if (!Grid.Navigation().AdvanceInsert() || Grid.Navigation().TabToNextAtEnd()) return;
    bool allow = true;
    if (Grid.OnCanAddRow) Grid.OnCanAddRow(&Grid, allow);
    if (!allow) return;
    ARow = AppendNormalRowRecorded(Grid);
    if (Grid.OnAutoAddRow) Grid.OnAutoAddRow(&Grid, ARow);
}

// Tab (forward) or Shift+Tab: one step to the next cell the user may edit, along the row
// (TabAdvanceDirection adLeftRight) or down the column, with the row-change events, a row
// appended at the end with AdvanceInsert, or the focus handed to the next control with
// TabToNextAtEnd (answered false).
bool TExtGridEditing::NavigateFromEditor(bool Backward)
{
    TExtStringGrid& g = Grid();
    TExtGridEditingPart& editing = g.EditingPart();
    if (g.Navigation().AlwaysEdit()) HideInplaceEdit();
    if (g.OnKeyDown) {
        ui::WORD key = ui::VK_TAB;
        g.OnKeyDown(&g, key, Backward ? ui::TShiftState{ui::ssShift} : ui::TShiftState{0});
        if (key != ui::VK_TAB) return true;
    }
    if (g.Col() == editing.FLastTabCol && g.Row() == editing.FLastTabRow) return true;
    if (g.Col() < 0 || g.Row() < 0 || g.Col() >= g.ColCount() || g.Row() >= g.RowCount()) return true;
    const bool outer = editing.FLastTabCol < 0;
    const int startCol = g.Col();
    const int startRow = g.Row();
    bool result = true;
    const int lastCol = g.ColCount() - VisibleFixedRightCols() - 1;
    const int lastRow = NormalRowsEnd(g) - 1;
    if (outer) {
        editing.FLastTabCol = startCol;
        editing.FLastTabRow = startRow;
    }
    try {
        const int cells = std::max(1, (lastCol + 1) * (lastRow + 1));
        int c = startCol;
        int r = startRow;
        bool handOver = false;
        bool found = false;
        for (int step = 0; step < cells && !found; ++step) {
            editing.TabStep(c, r, Backward, handOver);
            if (c == startCol && r == startRow) break;
            // Zero-width columns and zero-height rows are hidden: Tab never lands on them.
            if (!g.IsBaseCell(c, r) || g.ColWidths(c) == 0 || g.RowHeights(r) == 0) continue;
            if ((g.Options() & ui::goEditing) != 0 || g.FEditDisable ? IsEditable(c, r) : IsSelectableCell(c, r))
                found = true;
            if (handOver && g.Navigation().TabToNextAtEnd()) break;
        }
        if (found || handOver) {
            bool allow = true;
            if (r != g.Row() && g.OnRowChanging) g.OnRowChanging(&g, g.Row(), r, allow);
            if ((r != g.Row() || c != g.Col()) && g.OnCellChanging) g.OnCellChanging(&g, g.Row(), g.Col(), r, c, allow);
            if (c != g.Col() && g.OnColChanging) g.OnColChanging(&g, g.Col(), c, allow);
            if (allow) {
                editing.FBlockCellChanging = true;
                g.MoveColRow(c, r, true, true);
                editing.FBlockCellChanging = false;
            }
        }
        if (handOver && g.Navigation().TabToNextAtEnd() && g.Parent() != nullptr && g.Parent()->HandleAllocated()) {
            ui::PostMessage(g.Parent()->Handle(), ui::WM_KEYDOWN, ui::VK_TAB, 0);
            result = false;
        }
        if (result && (g.Col() != startCol || g.Row() != startRow) && g.Navigation().AdvanceAutoEdit() &&
            (g.Options() & ui::goEditing) != 0 && !g.HasCellControl(g.Col(), g.Row()))
            ShowInplaceEdit();
    } catch (...) {
        if (outer) editing.FLastTabCol = editing.FLastTabRow = -1;
        throw;
    }
    if (outer) editing.FLastTabCol = editing.FLastTabRow = -1;
    if (g.Navigation().AlwaysEdit() && g.CanFocus()) g.SetFocus();
    return result;
}

}  // namespace grid
