// The string grid's sorting operations: a base of TExtStringGrid, declared apart so that the
// grid's header lists them by name only; defined in grid/data/ExtGridSort.cpp and
// grid/data/ExtGridSortCompare.cpp on the grid's own state.
#pragma once

#include <cstdint>
#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridOptionsSort.h"

namespace grid {

class TExtStringGrid;

class TExtGridSorting : public TExtGridFacet<TExtGridSorting> {
public:
    // Sorting moves whole normal rows (texts, cell objects, heights, row flags) between the
    // fixed rows and the fixed footers; columns are real column indexes.
    // Sets SortSettings.Column and Direction, sorts, and repositions cell controls.
    void Sort(int Column, TSortDirection Direction);
    // With more than one row: SortSettings.Column := Col, then QSort.
    void SortByColumn(int Col);
    // By SortSettings.Column in SortSettings.Direction; nothing when Column < 0.
    virtual void QSort();
    // By the sort index list; an empty list raises "No indexes specified for indexed sort".
    virtual void QSortIndexed();
    // The children of the deepest expanded nodes, by the sort column or the index list.
    virtual void QSortGroup();
    virtual void QSortGroupIndexed();
    // Back to the order recorded by InitSortXRef; SortSettings.Column := -1.
    virtual void QUnSort();
    // Rows Left..Right by column Col in SortSettings.Direction, resp. by the index list.
    void QuickSort(int Col, int Left, int Right);
    void QuickSortIndexed(int Left, int Right);
    // One compare-and-exchange step over Col and the columns after it.
    bool SortLine(int Col, int ARow1, int ARow2);
    // Cross-reference := 0 .. RowCount - 1.
    void InitSortXRef();
    // The index the row now at ARow had before sorting, and where that old index is now.
    int SortedRowIndex(int ARow) const;
    int UnSortedRowIndex(int ARow) const;
    std::string GetUnSortedCell(int ACol, int ARow);
    void SetUnSortedCell(int ACol, int ARow, const std::string& Value);
    std::string UnSortedCells(int ACol, int ARow) { return GetUnSortedCell(ACol, ARow); }
    void SetUnSortedCells(int ACol, int ARow, const std::string& Value) { SetUnSortedCell(ACol, ARow, Value); }
    // Row comparison: +1 when the first row sorts after the second. Direction is 0 for
    // ascending, 1 for descending (it only places blanks).
    int CompareRows(int ACol, int ARow1, int Direction, int ARow2);
    int CompareRowsFull(int ACol, int ARow1, int ARow2);
    int CompareRowsIndexed(int Idx, int ARow1, int ARow2);
    enum TColumnType : std::uint8_t { ctNumeric, ctFloat, ctAlpha, ctDate, ctTime, ctBoolean };
    // The type of a column judged from its first two normal rows.
    TColumnType ColumnType(int ACol);
    // Fires OnClickSort after a header click sorted the grid.
    virtual void ClickSort(int ACol);
    int Compares() const;
    int Swaps() const;
    int SortDir() const;
    int SortRow() const;
    unsigned SortTime() const;
};

}  // namespace grid
