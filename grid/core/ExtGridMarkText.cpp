// Highlighting and marking of a search text in string grid cells with "hi" and "e" tags, and checking cells with the cell checker.
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtStringGridCheck.h"
#include "grid/foundation/EsgHTMLEUtil.h"

namespace grid {

namespace {

// The tag names handed to InsertHtmlMarks and RemoveHtmlMarks: "hi" for highlights and "e" for
// marks. Because the tags differ, highlights and marks in the same cell are removed independently
// of each other.
const char* const HilightTag = "hi";
const char* const MarkTag = "e";

}  // namespace

std::string TExtGridCellFormatting::HilightText(bool DoCase, const std::string& S, const std::string& Text)
{
    // Full-text matching is always off here. HilightInCell and the other range functions pass on
    // the caller's FullText instead.
    return InsertHtmlMarks(S, Text, HilightTag, false, DoCase);
}

std::string TExtGridCellFormatting::UnHilightText(const std::string& S) { return RemoveHtmlMarks(S, HilightTag); }

std::string TExtGridCellFormatting::MarkText(bool DoCase, const std::string& S, const std::string& Text)
{
    return InsertHtmlMarks(S, Text, MarkTag, false, DoCase);
}

std::string TExtGridCellFormatting::UnMarkText(const std::string& S) { return RemoveHtmlMarks(S, MarkTag); }

namespace {

// The marker compares the search text with the characters the cell shows (an entity of an
// HTML cell counts as its character, and a plain cell's special characters are written as
// entities around the marks), so the search text is handed over as typed. Only base cells
// of merged blocks are visited, rows outside and columns inside; a cell is written only
// when marking changed it.
void MarkCells(TExtStringGrid& grid, const std::string& Tag, bool DoCase, bool FullText, const std::string& Search,
               const rtl::TRect& Cells)
{
    // Both edges are inclusive. A range whose Top is above its Bottom, or whose Left is beyond its
    // Right, visits no cell.
    for (int r = Cells.Top; r <= Cells.Bottom; ++r)
        for (int c = Cells.Left; c <= Cells.Right; ++c) {
            if (!grid.IsBaseCell(c, r)) continue;
            // When an OnGetDisplText handler is assigned, the text goes through GetCellEx.
            // Otherwise the stored cell text is read with GetGridCell.
            const std::string text = grid.OnGetDisplText ? grid.GetCellEx(c, r) : grid.GetGridCell(c, r);
            const std::string marked = InsertHtmlMarks(text, Search, Tag, FullText, DoCase);
            // Comparing first means cells without a match are never written back.
            if (marked != text) grid.SetCellEx(c, r, marked);
        }
}

void UnMarkCells(TExtStringGrid& grid, const std::string& Tag, const rtl::TRect& Cells)
{
    for (int r = Cells.Top; r <= Cells.Bottom; ++r)
        for (int c = Cells.Left; c <= Cells.Right; ++c) {
            if (!grid.IsBaseCell(c, r)) continue;
            const std::string text = grid.OnGetDisplText ? grid.GetCellEx(c, r) : grid.GetGridCell(c, r);
            // Entities are decoded before the tag is stripped. The result is written back for
            // every base cell, even when nothing was removed.
            grid.SetCellEx(c, r, RemoveHtmlMarks(HtmlDecodeEntities(text, false), Tag));
        }
}

// Column and row spans of the ranges: every cell with DoFixed, otherwise the normal ones.
struct TSpans {
    int AllCols, NormalFirstCol, NormalLastCol, AllRows, NormalFirstRow, NormalLastRow, Hidden;
};

TSpans SpansOf(TExtStringGrid& g)
{
    // The normal span excludes fixed columns, right fixed columns, fixed rows and footers. For
    // example, ColCount 8, FixedCols 1 and FixedRightCols 1 give normal columns 1..6. RowCount 12,
    // FixedRows 1 and FixedFooters 2 give normal rows 1..9.
    return {g.ColCount(),  g.FixedCols(), g.ColCount() - g.FixedRightCols() - 1,
            g.RowCount(),  g.FixedRows(), g.RowCount() - g.FixedFooters() - 1,
            g.NumHiddenColumns()};
}

rtl::TRect ColumnRange(TExtStringGrid& g, bool DoFixed, int Col)
{
    const TSpans s = SpansOf(g);
    // With DoFixed the column is taken from row 0 to the last row, fixed rows and footers
    // included.
    return DoFixed ? rtl::TRect{Col, 0, Col, s.AllRows - 1} : rtl::TRect{Col, s.NormalFirstRow, Col, s.NormalLastRow};
}

// Marking rows stays within the shown columns; unmarking reaches the hidden ones too.
rtl::TRect RowRange(TExtStringGrid& g, bool DoFixed, int Row, bool WithHidden)
{
    const TSpans s = SpansOf(g);
    // Hidden columns are added past the right edge. For example, 8 columns with 2 hidden and
    // DoFixed give columns 0..9. Without DoFixed and with normal columns 1..6, they give 1..8.
    const int extra = WithHidden ? s.Hidden : 0;
    return DoFixed ? rtl::TRect{0, Row, s.AllCols + extra - 1, Row}
                   : rtl::TRect{s.NormalFirstCol, Row, s.NormalLastCol + extra, Row};
}

rtl::TRect GridRange(TExtStringGrid& g, bool DoFixed, bool WithHidden)
{
    const TSpans s = SpansOf(g);
    const int extra = WithHidden ? s.Hidden : 0;
    return DoFixed ? rtl::TRect{0, 0, s.AllCols + extra - 1, s.AllRows - 1}
                   : rtl::TRect{s.NormalFirstCol, s.NormalFirstRow, s.NormalLastCol + extra, s.NormalLastRow};
}

}  // namespace

void TExtGridCellFormatting::HilightInCell(bool DoCase, int Col, int Row, const std::string& HiText, bool FullText)
{
    MarkCells(Grid(), HilightTag, DoCase, FullText, HiText, rtl::TRect{Col, Row, Col, Row});
}

void TExtGridCellFormatting::HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText, bool FullText)
{
    TExtStringGrid& g = Grid();
    MarkCells(g, HilightTag, DoCase, FullText, HiText, ColumnRange(g, DoFixed, Col));
}

void TExtGridCellFormatting::HilightInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText, bool FullText)
{
    TExtStringGrid& g = Grid();
    MarkCells(g, HilightTag, DoCase, FullText, HiText, RowRange(g, DoFixed, Row, false));
}

// Highlighting the grid reaches the hidden columns among the normal ones.
void TExtGridCellFormatting::HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText, bool FullText)
{
    TExtStringGrid& g = Grid();
    // WithHidden is the opposite of DoFixed. With DoFixed the range stops at ColCount - 1, so the
    // hidden columns are reached only when the fixed cells are left out.
    rtl::TRect cells = GridRange(g, DoFixed, !DoFixed);
    MarkCells(g, HilightTag, DoCase, FullText, HiText, cells);
}

void TExtGridCellFormatting::UnHilightInCell(int Col, int Row)
{
    UnMarkCells(Grid(), HilightTag, rtl::TRect{Col, Row, Col, Row});
}
void TExtGridCellFormatting::UnHilightInCol(bool DoFixed, int Col)
{
    TExtStringGrid& g = Grid();
    UnMarkCells(g, HilightTag, ColumnRange(g, DoFixed, Col));
}
void TExtGridCellFormatting::UnHilightInRow(bool DoFixed, int Row)
{
    TExtStringGrid& g = Grid();
    UnMarkCells(g, HilightTag, RowRange(g, DoFixed, Row, true));
}
void TExtGridCellFormatting::UnHilightInGrid(bool DoFixed)
{
    TExtStringGrid& g = Grid();
    UnMarkCells(g, HilightTag, GridRange(g, DoFixed, true));
}

void TExtGridCellFormatting::MarkInCell(bool DoCase, int Col, int Row, const std::string& HiText)
{
    MarkCells(Grid(), MarkTag, DoCase, false, HiText, rtl::TRect{Col, Row, Col, Row});
}

void TExtGridCellFormatting::MarkInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText)
{
    TExtStringGrid& g = Grid();
    MarkCells(g, MarkTag, DoCase, false, HiText, ColumnRange(g, DoFixed, Col));
}

void TExtGridCellFormatting::MarkInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText)
{
    TExtStringGrid& g = Grid();
    MarkCells(g, MarkTag, DoCase, false, HiText, RowRange(g, DoFixed, Row, false));
}

void TExtGridCellFormatting::MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    TExtStringGrid& g = Grid();
    // Unlike HilightInGrid, marking the whole grid never adds the hidden columns. UnMarkInGrid
    // still reaches them.
    MarkCells(g, MarkTag, DoCase, false, HiText, GridRange(g, DoFixed, false));
}

void TExtGridCellFormatting::UnMarkInCell(int Col, int Row)
{
    UnMarkCells(Grid(), MarkTag, rtl::TRect{Col, Row, Col, Row});
}
void TExtGridCellFormatting::UnMarkInCol(bool DoFixed, int Col)
{
    TExtStringGrid& g = Grid();
    UnMarkCells(g, MarkTag, ColumnRange(g, DoFixed, Col));
}
void TExtGridCellFormatting::UnMarkInRow(bool DoFixed, int Row)
{
    TExtStringGrid& g = Grid();
    UnMarkCells(g, MarkTag, RowRange(g, DoFixed, Row, true));
}
void TExtGridCellFormatting::UnMarkInGrid(bool DoFixed)
{
    TExtStringGrid& g = Grid();
    UnMarkCells(g, MarkTag, GridRange(g, DoFixed, true));
}

// --- checking

bool TExtGridCellFormatting::CheckCell(int Col, int Row)
{
    TExtStringGrid& g = Grid();
    // If the grid has no checker, or its checker is not a TExtStringGridCheck, the cell counts as
    // passing and is left untouched.
    auto* checker = dynamic_cast<TExtStringGridCheck*>(g.CellChecker());
    if (checker == nullptr) return true;
    // Existing "e" marks are removed first. The checker then sees the plain text, and the final
    // comparison is made against it.
    const std::string unmarked = UnMarkText(g.GetCellEx(Col, Row));
    // With GotoCell set, the current cell follows the check, so the user sees which cell is being
    // checked.
    if (checker->GotoCell()) g.MoveColRow(Col, Row, true, true);
    std::string text = unmarked;
    if (checker->UseCorrect()) text = checker->Correct(Col, Row, unmarked);
    // Both checker calls receive the unmarked text. When UseCorrect and UseMarkError are both on,
    // the MarkError result replaces the correction.
    if (checker->UseMarkError()) text = checker->MarkError(Col, Row, unmarked);
    g.SetCellEx(Col, Row, text);
    // The cell is written whatever the outcome. True means the checker returned the text
    // unchanged.
    return text == unmarked;
}

bool TExtGridCellFormatting::CheckCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    TExtStringGrid& g = Grid();
    auto* checker = dynamic_cast<TExtStringGridCheck*>(g.CellChecker());
    if (checker == nullptr) return true;
    // StartCheck and StopCheck bracket the whole range, so the checker sees one check run rather
    // than one per cell.
    checker->StartCheck();
    // The current cell is saved here. It is restored only when GotoCell had the check move it.
    const int savedRow = g.Row();
    const int savedCol = g.Col();
    bool allClean = true;
    for (int r = FromRow; r <= ToRow; ++r) {
        for (int c = FromCol; c <= ToCol; ++c) {
            // allClean records only text changes. A failed cell makes the result false but does
            // not stop the loop by itself.
            if (!CheckCell(c, r)) allClean = false;
            // The inner break and the outer break at the row end stop the whole range at the first
            // cell whose LastResult is not CheckResultOK. Cells after it stay unchecked.
            if (checker->LastResult() != CheckResultOK) break;
        }
        if (checker->LastResult() != CheckResultOK) break;
    }
    checker->StopCheck();
    if (checker->GotoCell()) {
        g.SetRow(savedRow);
        g.SetCol(savedCol);
    }
    return allClean;
}

bool TExtGridCellFormatting::CheckCol(bool DoFixed, int Col)
{
    // Fixed rows are included only with DoFixed, as with ColumnRange for highlighting.
    const rtl::TRect r = ColumnRange(Grid(), DoFixed, Col);
    return CheckCells(r.Left, r.Top, r.Right, r.Bottom);
}

bool TExtGridCellFormatting::CheckRow(bool DoFixed, int Row)
{
    const rtl::TRect r = RowRange(Grid(), DoFixed, Row, false);
    return CheckCells(r.Left, r.Top, r.Right, r.Bottom);
}

bool TExtGridCellFormatting::CheckGrid(bool DoFixed)
{
    // The grid check covers the normal columns, or all columns with DoFixed, but never the hidden
    // columns.
    const rtl::TRect r = GridRange(Grid(), DoFixed, false);
    return CheckCells(r.Left, r.Top, r.Right, r.Bottom);
}

}  // namespace grid
