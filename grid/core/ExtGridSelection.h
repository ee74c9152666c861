// The string grid's current cell and selection: focus moves, disjunct row, column and cell
// selection, the selected cells as text, hiding the selection and its listener.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridEventsDraw.h"

namespace grid {

class TExtStringGrid;

class TExtGridSelection : public TExtGridFacet<TExtGridSelection> {
public:
    // --- focus and selection moves
    // The selection becomes the single cell; the current cell follows it.
    void FocusCell(int ACol, int ARow);
    // The current row, then the current column.
    void GotoCell(int ACol, int ARow);
    // Focuses the grid, moves to the cell and opens its editor.
    void EditCell(int ACol, int ARow);
    // Moves the current cell with its selection anchor and scrolls it into view.
    void MoveCurrentCell(int ACol, int ARow);
    // Current cell := (ToCol, ToRow), then the selection (FromCol, FromRow)-(ToCol, ToRow).
    void SelectRange(int FromCol, int ToCol, int FromRow, int ToRow);
    // --- disjunct column selection and selection runs
    bool ColSelect(int ACol);
    void SetColSelect(int ACol, bool Value);
    void SelectRows(int RowIndex, int RCount);
    void UnSelectRows(int RowIndex, int RCount);
    void SelectAll();
    void SelectCols(int ColIndex, int CCount);
    void UnSelectCols(int ColIndex, int CCount);
    void ClearRowSelect();
    void ClearColSelect();
    // Copy the rectangular selection into the disjunct row and column flags; All visits
    // every row (column), otherwise only those inside the selection. SelectRowRange
    // answers whether a row flag changed.
    bool SelectRowRange(bool All);
    void SelectColRange(bool All);
    int RowSelectCount();
    int ColSelectCount();
    // --- selection
    // With disjunct cell selection marks every cell of the range; otherwise moves the focus
    // to a single cell or sets the selection rectangle.
    void SelectCells(int FromCol, int FromRow, int ToCol, int ToRow);
    void ClearSelectedCells();
    bool SelectedCells(int ACol, int ARow);
    void SetSelectedCells(int ACol, int ARow, bool Value);
    ui::TGridCoord SelectedCell(int Index);
    int SelectedCellsCount();
    int SelectedColCount();
    int SelectedRowCount();
    int SelectedRow(int Index);
    bool IsSelected(int ACol, int ARow);
    // The selected cells as text: tab between cells, CR LF between rows; rich text cells
    // give their plain text.
    std::string SelectedText();
    void ClearModifiedRows();
    void InvalidateGridRect(const ui::TGridRect& R);
    // The selection moved outside the grid and back.
    void HideSelection();
    void UnHideSelection();
    bool IsSelectionHidden() const;
    // The one selection listener; unregistering drops it whatever listener is passed.
    void RegisterSelListener(class ITExtStringGridSelect* AListener);
    void UnRegisterSelListener(class ITExtStringGridSelect* AListener);
    class ITExtStringGridSelect* SelListener() const;
    virtual void StartBlockFocus();
    virtual void EndBlockFocus();
    // The row's flag in the disjunct row selection (row check boxes of column 0); setting
    // keeps the selected-row list in step and repaints the row.
    bool CheckBoxRowSelected(int ARow) const;
    void SetCheckBoxRowSelected(int ARow, bool Value);

};

}  // namespace grid
