// The string grid's selection API: setting, reading and counting the selection and turning it into text.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/foundation/TabText.h"
#include "grid/data/ExtGridRichPlainText.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

// Disjunct cells are kept as row × 65536 + column.
int CellKey(int ACol, int ARow) { return ARow * 65536 + ACol; }

// Normalises a rectangle so that Left <= Right and Top <= Bottom, making the loops and range tests
// of its callers inclusive in both directions; for example, {5,3,2,1} becomes {2,1,5,3}.
rtl::TRect Ordered(const rtl::TRect& R)
{
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right), std::max(R.Top, R.Bottom)};
}

}  // namespace

// With disjunct cell selection the list is replaced by every cell of the rectangle, read as
// inclusive ranges from From to To, so a reversed row or column range adds no cells.
void TExtGridSelection::SelectCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    TExtStringGrid& g = Grid();
    if (g.MouseActions().DisjunctCellSelect()) {
        g.FSelectedCells->Clear();
        if (ToCol >= FromCol)
            for (int c = FromCol; c <= ToCol; ++c)
                for (int r = FromRow; r <= ToRow; ++r) g.FSelectedCells->Add(CellKey(c, r));
        g.Invalidate();
        return;
    }
    const bool single = FromCol == ToCol && FromRow == ToRow;
    // The single-cell path moves the focus instead of setting a rectangle, and it needs the
    // current focus inside the grid, before its last column and last row; otherwise SetSelection
    // takes the rectangle.
    const bool focusValid = g.Col() >= 0 && g.Row() >= 0 && g.Col() < g.ColCount() - 1 && g.Row() < g.RowCount() - 1;
    if (single && focusValid) {
        g.SetCol(ToCol);
        g.SetRowEx(ToRow);
        return;
    }
    g.SetSelection(rtl::TRect{FromCol, FromRow, ToCol, ToRow});
}

void TExtGridSelection::ClearSelectedCells()
{
    TExtStringGrid& g = Grid();
    // The selection collapses onto the first non-fixed cell, and the disjunct list is emptied as
    // well, so both modes read as cleared; Invalidate repaints the whole grid.
    g.SetSelection(rtl::TRect{g.FixedCols(), g.FixedRows(), g.FixedCols(), g.FixedRows()});
    g.FSelectedCells->Clear();
    g.Invalidate();
}

bool TExtGridSelection::SelectedCells(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // In disjunct cell mode only the key list counts; otherwise the cell must lie inside the
    // ordered rectangle.
    if (g.MouseActions().DisjunctCellSelect()) return g.FSelectedCells->IndexOf(CellKey(ACol, ARow)) >= 0;
    const rtl::TRect s = Ordered(g.Selection());
    return ACol >= s.Left && ACol <= s.Right && ARow >= s.Top && ARow <= s.Bottom;
}

void TExtGridSelection::SetSelectedCells(int ACol, int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    const int index = g.FSelectedCells->IndexOf(CellKey(ACol, ARow));
    // Nothing happens when the cell already has the requested state, which keeps duplicate keys
    // out of the list and skips the repaint.
    if (Value == (index >= 0)) return;
    if (Value) g.FSelectedCells->Add(CellKey(ACol, ARow));
    else g.FSelectedCells->Delete(index);
    g.RepaintCell(ACol, ARow);
}

ui::TGridCoord TExtGridSelection::SelectedCell(int Index)
{
    TExtStringGrid& g = Grid();
    // An out-of-range index yields {-1, -1} rather than reading past the list.
    if (Index < 0 || Index >= g.FSelectedCells->Count()) return {-1, -1};
    const int key = (*g.FSelectedCells)[Index];
    // The low 16 bits hold the column and the rest the row; for example, key 3 × 65536 + 7 =
    // 196615 gives column 7, row 3.
    return {key & 0xFFFF, key >> 16};
}

int TExtGridSelection::SelectedCellsCount()
{
    TExtStringGrid& g = Grid();
    if (g.MouseActions().DisjunctCellSelect()) return g.FSelectedCells->Count();
    // Outside disjunct mode the list is rebuilt from the rectangle, so SelectedCell(Index) called
    // afterwards walks these cells; a single-cell selection records the focus cell.
    g.FSelectedCells->Clear();
    const rtl::TRect s = Ordered(g.Selection());
    if (s.Left == s.Right && s.Top == s.Bottom) {
        g.FSelectedCells->Add(CellKey(g.Col(), g.Row()));
    } else {
        for (int c = s.Left; c <= s.Right; ++c)
            for (int r = s.Top; r <= s.Bottom; ++r) g.FSelectedCells->Add(CellKey(c, r));
    }
    return g.FSelectedCells->Count();
}

int TExtGridSelection::SelectedColCount()
{
    TExtStringGrid& g = Grid();
    // In disjunct column mode the result is the number of true column flags.
    if (g.MouseActions().DisjunctColSelect())
        return static_cast<int>(std::count(g.FColSelect.begin(), g.FColSelect.end(), true));
    const rtl::TRect s = g.Selection();
    // A merged cell at the top left whose span reaches past Right sets the width by itself: Left
    // 2, Right 3, span 2 gives 2 + 2 > 3, so 3 columns.
    if (g.IsMergedCell(s.Left, s.Top)) {
        const int span = g.CellSpan(s.Left, s.Top).X;
        if (s.Left + span > s.Right) return span + 1;
    }
    if (g.IsMergedCell(s.Right, s.Top)) return std::abs(s.Left - s.Right) + g.CellSpan(s.Right, s.Top).X + 1;
    return std::abs(s.Left - s.Right) + 1;
}

int TExtGridSelection::SelectedRowCount()
{
    TExtStringGrid& g = Grid();
    // Every row is counted here, fixed rows included.
    if (g.MouseActions().DisjunctRowSelect()) {
        int n = 0;
        for (int r = 0; r < g.RowCount(); ++r) n += g.RowSelect(r) ? 1 : 0;
        return n;
    }
    if (IsSelectionHidden()) return 0;
    rtl::TRect s = g.Selection();
    // Without a visible floating footer, fixed footer rows are not counted: with RowCount 10 and 1
    // footer, Bottom stops at 8.
    if (!g.FloatingFooter().Visible()) s.Bottom = std::min(s.Bottom, g.RowCount() - g.FixedFooters() - 1);
    if (g.IsMergedCell(s.Left, s.Top)) {
        const int span = g.CellSpan(s.Left, s.Top).Y;
        if (s.Top + span > s.Bottom) return span + 1;
    }
    if (g.IsMergedCell(s.Left, s.Bottom)) return std::abs(s.Top - s.Bottom) + g.CellSpan(s.Left, s.Bottom).Y + 1;
    return std::abs(s.Top - s.Bottom) + 1;
}

int TExtGridSelection::SelectedRow(int Index)
{
    TExtStringGrid& g = Grid();
    if (Index < 0) return -1;
    if (g.MouseActions().DisjunctRowSelect()) {
        for (int r = 0; r < g.RowCount(); ++r)
            if (g.RowSelect(r) && Index-- == 0) return r;
        return -1;
    }
    const rtl::TRect s = Ordered(g.Selection());
    return s.Top + Index <= s.Bottom ? s.Top + Index : -1;
}

bool TExtGridSelection::IsSelected(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // Fixed cells are never selected, whatever the mode; the modes are then tried in order: cell,
    // row, column, rectangle.
    if (ACol < g.FixedCols() || ARow < g.FixedRows()) return false;
    if (g.MouseActions().DisjunctCellSelect()) return g.FSelectedCells->IndexOf(CellKey(ACol, ARow)) >= 0;
    if (g.MouseActions().DisjunctRowSelect())
        return g.RowSelect(g.MouseActions().RowSelectPersistent() ? g.RealRowIndex(ARow) : ARow);
    if (g.MouseActions().DisjunctColSelect()) return g.IsColSelected(ACol);
    const rtl::TRect s = g.Selection();
    return ACol >= s.Left && ACol <= s.Right && ARow >= s.Top && ARow <= s.Bottom;
}

// A dragged text carries what the move takes away: whole rows every field of their records,
// hidden columns' among them, in real column order (the target puts each field under its
// own column); a covered cell of a merged block its own text; a check box its tick as check
// text.
std::string TExtGridSelection::SelectedText()
{
    TExtStringGrid& g = Grid();
    const rtl::TRect s = g.Selection();
    const bool entireRows = g.DragDropSettings().OleEntireRows();
    std::vector<int> cols;
    if (entireRows) {
        // Each real column, hidden ones among them, is translated to its displayed index.
        for (int real = 0; real < g.ColCount() + g.NumHiddenColumns(); ++real) cols.push_back(g.DisplColIndex(real));
    } else {
        for (int c = s.Left; c <= s.Right; ++c) cols.push_back(c);
    }
    const bool disjunctRows = g.MouseActions().DisjunctRowSelect();
    std::vector<int> rows;
    if (disjunctRows) {
        const bool persistent = g.MouseActions().RowSelectPersistent();
        // Selected rows are gathered from the first normal row down, in displayed order.
        for (int r = g.FixedRows(); r < g.RowCount(); ++r)
            if (g.RowSelect(persistent ? g.RealRowIndex(r) : r)) rows.push_back(r);
    } else {
        for (int r = s.Top; r <= s.Bottom; ++r) rows.push_back(r);
    }
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t k = 0; k < cols.size(); ++k) {
            const int c = cols[k];
            // A cell is one field of the text: a drop into another program, or back into a
            // grid, reads it as one cell.
            std::string cell = g.IsMergedNonBaseCell(c, rows[i]) ? g.GetGridCell(c, rows[i]) : g.GetCellEx(c, rows[i]);
            // Rich text is reduced to plain text, and an empty result falls back to the check
            // box's text.
            cell = RichPlainText(cell);
            if (cell.empty()) cell = CheckBoxCellText(g, c, rows[i]);
            // For the Excel format a multi-line cell has its quotes doubled and each line break
            // turned into a vertical tab before it is quoted: a"b, CRLF, c becomes "a""b\x0Bc".
            if (g.ExcelClipboardFormat() && cell.find_first_of("\r\n") != std::string::npos) {
                rtl::ReplaceAllInPlace(cell, "\"", "\"\"");
                rtl::ReplaceAllInPlace(cell, "\r\n", "\x0B");
                std::replace(cell.begin(), cell.end(), '\n', '\x0B');
                cell = "\"" + cell + "\"";
            } else {
                cell = QuoteTabField(cell);
            }
            text += cell;
            if (k + 1 < cols.size()) text += '\t';
        }
        // Rows are separated by CRLF; disjunct row mode also ends the last row with one.
        if (disjunctRows || i + 1 < rows.size()) text += "\r\n";
    }
    return text;
}

void TExtGridSelection::ClearModifiedRows()
{
    TExtStringGrid& g = Grid();
    // All modified-row marks are dropped, and the grid repaints so their display disappears.
    g.FModifiedRows.Clear();
    g.Invalidate();
}

// The rectangle is ordered first, so a reversed rectangle still repaints its cells.
void TExtGridSelection::InvalidateGridRect(const ui::TGridRect& R) { Grid().RepaintRect(Ordered(R)); }

}  // namespace grid
