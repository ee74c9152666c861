// The string grid's operations on rows and columns: inserting, removing and moving them, the
// row flags, hidden rows and columns, fixed rows and columns, nodes, expandable cells and
// grouping, column stretch and order, auto-numbering and sizing to content. A base of
// TExtStringGrid, declared apart so that the grid's header lists them by name only; defined
// beside the row and column code on the grid's own state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/core/ExtGridFacet.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

class TExtStringGrid;
class TIntList;

class TExtGridRowsColumns : public TExtGridFacet<TExtGridRowsColumns> {
public:
    // Records every column's width as loaded.
    void InitOrigColSizes();
    // Removes RCount rows from RowIndex on (filter-aware); a range beyond the grid is cut.
    virtual void RemoveRows(int RowIndex, int RCount);
    // Inserts RCount empty rows at RowIndex (RowCount appends).
    virtual void InsertRows(int RowIndex, int RCount, bool UpdateCellControls = true);
    // Exchanges two rows: texts, cell property objects and heights.
    virtual void SortSwapRows(int ARow1, int ARow2);

    // --- row and column insertion and removal, row notifications and row flags
    // The two row workers: they move texts, cell objects and heights as blocks and keep the
    // modified, enabled and selected row lists, cell controls and the current cell in step.
    void InsertRowsInternal(int RowIndex, int RCount, bool UpdateCellControls);
    void DeleteRowsInternal(int RowIndex, int RCount, bool UpdateControls);
    // Frees the property objects of the rows' displayed columns, then deletes the rows.
    virtual void DoRemoveRows(int ARow, int Count);
    // Removes rows by moving texts and cell objects only; heights stay with their positions.
    virtual void RemoveRowsEx(int RowIndex, int RCount);
    // Appends one empty row (above a visible floating footer row).
    void AddRow();
    virtual void InsertCols(int ColIndex, int CCount);
    void AddColumn();
    // Columns by real index, hidden ones included.
    virtual void RemoveCols(int ColIndex, int CCount);
    // Removes the rows of an ascending list of real row indexes in one compaction pass.
    void RemoveRowList(const TIntList& RowList);
    void RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked);
    // Removes every normal row whose text in the column occurred higher up (case ignored).
    void RemoveDuplicates(int ACol, bool DoCase);
    void RemoveSelectedRows();
    void RemoveUnSelectedRows();
    void RemoveSelectedCols();
    void RemoveUnSelectedCols();
    // Hide the selected / the not selected rows in the hidden-row store.
    void HideSelectedRows();
    void HideUnSelectedRows();
    // The current row through the grid's row-change handling (never a fixed row).
    virtual void SetRowEx(int Value);
    // Per-row flags by the row index given: the modified mark and the disjunct selection
    // flag (both lists grow with unset entries when written).
    bool RowModified(int ARow) const;
    void SetRowModified(int ARow, bool Value);
    bool RowSelect(int ARow);
    void SetRowSelect(int ARow, bool Value);
    void ResetRowSelect();
    // Enabled state per row: a disabled row is drawn in the disabled font and, with
    // Navigation.SkipDisabledRows, cannot become the current row. Rows never written are
    // enabled; UseEnabledRows turns on the first time any row's state is written.
    bool RowEnabled(int ARow) const;
    void SetRowEnabled(int ARow, bool Value);
    // Hides the column of that real index: its cells move to the storage beyond ColCount.
    void HideColumn(int ACol);
    void UnHideColumn(int ACol);
    void UnHideColumnsAll();
    bool IsHiddenColumn(int ACol) const;
    int NumHiddenColumns() const;
    // Hidden rows leave the grid for the hidden-row store (grid/core/ExtGridHiddenRows.h).
    // Row arguments are real rows unless said otherwise.
    int NumHiddenRows() const;
    int RemapRowDisplToReal(int ARow);
    int RemapRowRealToDispl(int ARow);
    virtual int RealRowIndex(int ARow) { return RemapRowDisplToReal(ARow); }
    virtual int DisplRowIndex(int ARow) { return RemapRowRealToDispl(ARow); }
    void HideRow(int ARow) { HideRows(ARow, ARow); }
    void HideRows(int FromRow, int ToRow);
    // For a range that holds no hidden row.
    void HideRowsEx(int FromRow, int ToRow);
    // Hides the listed displayed rows (ascending) as one new filter level.
    void HideRowList(const TIntList& List);
    void UnHideRow(int ARow);
    // Shows the hidden rows of the range when its first row is hidden.
    void UnHideRows(int FromRow, int ToRow);
    void UnHideRowsAll();
    // Shows the rows of the last filter level; the caller lowers FilterLevel afterwards.
    void UnHideRowList();
    // Every hidden row back at its place in one pass.
    void RestoreAllHiddenRows();
    bool IsHiddenRow(int ARow) const;
    // Builds the sorted lookup of hidden real rows into Lookup when it is empty.
    bool IsHiddenRow(int ARow, std::vector<int>& Lookup) const;
    void BuildHiddenRowLookup();
    void ClearHiddenRowLookup();
    // Filter levels applied by HideRowList (FFilterLevel).
    int FilterLevel() const;
    void SetFilterLevel(int Value);
    // The records of the hidden-row store (FGridItems), in store order.
    int GridItemCount() const;
    class TGridItem& GridItems(int Index) const;
    // Whether the column of this real index is shown (FVisibleCol).
    bool ColumnVisible(int ACol) const;
    // Records a visible column's width in the suppressed sizes and narrows it to 0.
    void SuppressColumn(int ACol);
    // Gives one suppressed column its recorded width back (nothing when none was recorded).
    void UnSuppressColumn(int ACol);
    bool IsSuppressedColumn(int ACol) const;
    // Stores the identity order as the column order and records every column's width.
    void SetColumnOrder();
    // --- index mapping by the names of the mapping; RealColIndex / DisplColIndex call these
    bool IsIgnoredColumn(int ACol) const;
    // Hides / shows every column of the range of real columns.
    void HideColumns(int FromCol, int ToCol);
    void UnHideColumns(int FromCol, int ToCol);
    // --- fixed row height and column width, sizing to content
    int FixedRowHeight() const;
    void SetFixedRowHeight(int v);
    int FixedColWidth() const;
    void SetFixedColWidth(int v);
    // Sizes each normal column (every column when DoFixedCols) to its content plus Padding.
    void AutoSizeColumns(bool DoFixedCols, int Padding);
    // Both fire OnUpdateColumnSize: the first for mouse sizing, the second for auto-sizing.
    virtual void UpdateColumnSize(int ACol, int& AWidth);
    virtual void ColumnSizeUpdated(int ACol, int& AWidth);
    // --- nodes and grouping
    // Nodes (grid/data/ExtGridNodes.cpp); rows marked real or displayed as the names say:
    // AddNode, RemoveNode, Expand/Contract/ToggleNode, InsertNormalRow, RemoveNormalRow,
    // InsertChildRow, RemoveChildRow and SetSummaryRow take real rows, the others displayed.
    void AddNode(int ARow, int Span);
    void RemoveNode(int ARow);
    void RemoveAllNodes();
    bool GetNodeState(int ARow);
    void SetNodeState(int ARow, bool Value);
    int GetNodeLevel(int ARow);
    int GetNodeSpan(int ARow);
    void SetNodeSpan(int ARow, int Span);
    void UpdateNodeSpan(int ARow, int Delta);
    int GetSubNodeCount(int ARow);
    void UpdateSubNodeCount(int ARow, int Delta);
    void ExpandNode(int ARow);
    void ContractNode(int ARow);
    void ToggleNode(int ARow);
    void ExpandAll();
    void ContractAll();
    int GetParentRow(int ARow);
    int GetNodeSpanType(int ARow);
    bool IsNodeGlyphHit(int ARow, int X);
    void InsertNormalRow(int ARow);
    void RemoveNormalRow(int ARow);
    void InsertChildRow(int ARow, int InsertAt);
    void RemoveChildRow(int ARow);
    void SetSummaryRow(int ARow);
    // Expandable cells: the row height toggles between two stored heights.
    bool HasExpand(int ACol, int ARow);
    void AddExpand(int ACol, int ARow, int ExpandedHeight);
    void RemoveExpand(int ACol, int ARow);
    bool ToggleExpand(int ACol, int ARow);
    bool GetExpandState(int ACol, int ARow);
    int GetExpandHeight(int ACol, int ARow, bool Expanded);
    // Grouping (grid/data/ExtGridGrouping.cpp).
    virtual void Group(int ColIndex);
    virtual void UnGroup();
    virtual void SubGroup(int ColIndex);
    virtual void SubUnGroup(int ColIndex);
    // -1 ungroups, a column above 0 groups by it, other values do nothing.
    int GroupColumn() const;
    void SetGroupColumn(int Value);
    void GroupSum(int ACol) { GroupCalc(ACol, 1); }
    void GroupAvg(int ACol) { GroupCalc(ACol, 2); }
    void GroupMin(int ACol) { GroupCalc(ACol, 3); }
    void GroupMax(int ACol) { GroupCalc(ACol, 4); }
    void GroupCount(int ACol) { GroupCalc(ACol, 5); }
    void GroupCustomCalc(int ACol) { GroupCalc(ACol, 6); }
    void GroupDistinct(int ACol) { GroupCalc(ACol, 7); }
    void GroupStdDev(int ACol) { GroupCalc(ACol, 8); }
    // Method 1..8 in the order of the operations above.
    void GroupCalc(int ACol, int Method);
    void MergeGroupRows();
    void SplitGroupRows();
    bool IsGrouping() const;
    // --- column stretch
    // Fits the columns to AWidth (-1: the client width): StretchAll spreads it over the
    // non-fixed columns, else column ACol (-1: the last) takes what the others leave.
    // Raises VIdoZovuVozir "Stretch column index out of range" for a column past the last.
    void ApplyColumnStretch(int ACol = -1, int AWidth = -1);
    void StretchColumns();
    void StretchRightColumn();
    bool IsColChanging() const;

    // --- column order
    // Column order: FColumnOrder[p] is the recorded index of the column now at position p.
    int ColumnPosition(int ACol);
    int ColumnAtPosition(int ACol);
    // Shows every hidden column and moves the columns back into the recorded order.
    void ResetColumnOrder();
    std::string GetOriginalCells(int ACol, int ARow);
    void SetOriginalCells(int ACol, int ARow, const std::string& Value);
    std::string OriginalCells(int ACol, int ARow) { return GetOriginalCells(ACol, ARow); }
    // First column (hidden ones included) whose row-0 text equals AValue; -1 when none.
    int ColumnByHeader(const std::string& AValue);
    // --- auto-numbering, auto-sizing and swapping
    void AutoNumberCol(int ACol);
    void AutoNumberRow(int ARow);
    void AutoSizeCol(int ACol, int Padding = 0);
    void AutoGrowCol(int ACol, int Padding = 0);
    void AutoGrowColumns(bool DoFixedCols = false, int Padding = 0);
    void AutoSizeRow(int ARow, int Padding = 0);
    void AutoSizeRows(bool DoFixedRows = false, int Padding = 0);
    // The row as high as its most lines (one without MultilineCells) of the font of its
    // first normal cell, plus Padding.
    void SizeRowToLines(int ARow, int Padding = 0);
    // Every column and row sized to its widest and tallest cell (rows only grow).
    void AutoSizeCells(bool DoFixedCells = false, int PaddingX = 0, int PaddingY = 0);
    // Scales the column widths in proportion so that they fill the grid's width.
    void AutoFitColumns(bool DoFixedCells = false);
    void SizeToCols();
    void SizeToRows();
    void SizeToCells();
    void SwapColumns(int ACol1, int ACol2);
    void SwapRows(int ARow1, int ARow2);
    // --- moving and scrolling
    enum TScrollPosition : std::uint8_t { spMiddle, spTrailing, spLeading };
    void ScrollInView(int ACol, int ARow, TScrollPosition Position);
    void UnSuppressAllColumns();
    // Shows the suppressed rows again except the children of contracted nodes.
    void UnSuppressAllOpenRows();
};

}  // namespace grid
