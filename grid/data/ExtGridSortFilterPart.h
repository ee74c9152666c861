// The string grid's sorting, searching and filtering part: their state and private steps.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/rtl/StringList.h"

namespace grid {

// Held by the grid in FSortFilterPart and reached through SortFilterPart(); only the code of
// sorting, searching and filtering includes this header: grid/data, and in grid/editing the
// filter buttons and lists, the release that sorts by a header click and the press that shows a
// hidden selection again. The part is made on first use with its grid, which it serves for its
// whole life: the steps below work on the grid through Grid.
class TExtGridSortFilterPart final : public TExtGridPart {
public:
    explicit TExtGridSortFilterPart(TExtStringGrid& AGrid) : Grid(AGrid)
    {
        FilterList.SetSorted(true);
        FilterList.SetDuplicates(rtl::dupIgnore);
    }

    TExtStringGrid& Grid;  // the grid this part belongs to

    // ----- Sorting
    // The sort column's texts and what the comparison derives from them, read once per sort
    // while reading a cell twice gives the same answer (grid/data/ExtGridSortCompare.h), and
    // the key columns of a sort read once per row (ExtGridSortKeys.cpp).
    struct TSortKeyCache;
    class TSortKeyCacheScope;
    struct TSortKeyColumns;
    // What a sort saves before it runs and brings back afterwards (ExtGridSort.cpp).
    struct TSortRun;
    // The key cache of the sort that is running (null outside a sort).
    TSortKeyCache* SortCache = nullptr;
    // Counters and duration of the last sort; SortDir is +1 ascending, -1 descending.
    int Compares = 0;
    int Swaps = 0;
    int SortDir = 1;
    unsigned SortTime = 0;
    // The focused row followed through a sort (-1: none).
    int SortRow = -1;
    // Sort and unsort cross-references: the index each row had before sorting.
    TIntList SortCrossRefs{0, 0};
    TIntList UnSortCrossRefs{0, 0};

    // ----- Grouping
    int GroupWidth = 0;
    std::string GroupCaption;
    std::string GroupFooter;
    bool IsGrouping = false;

    // ----- Filtering
    // Columns that sorting, filtering and searching pass over.
    TIntList IgnoreColumns{0, 0};
    // The distinct texts the filter drop list offers (sorted, duplicates ignored).
    rtl::TStringList FilterList;
    // The filter level that switching FilterActive on added (-1: none), so that switching it
    // off undoes that level only.
    int ActiveFilterLevel = -1;
    // Filter level reached after each narrowing step, one entry per typed character.
    std::vector<int> NarrowLevels;
    bool DoAutoEditFilter = true;
    // Rows have been suppressed since every row was last given its height back: until then
    // their saved heights (kept by real row) follow the rows wherever they move. Without
    // suppressed rows nothing reads them, so row moves of a large grid skip them.
    bool SavedHeightsInUse = false;
    // The selection kept while HideSelection has moved it out of the grid, and whether it is.
    rtl::TRect OldSelection{};
    bool SelHidden = false;
    // The filter-edit row's last condition.
    std::string EditFilterCondition;
    TFilterType EditFilterType{};  // ftStartsWith
    int EditFilterColumn = -1;
    // The column whose filter drop-down is open, and the column whose filter-type button was
    // pressed last (-1: none).
    int FilterCol = -1;
    int FltrPopPressCol = -1;
    // The Filter conditions read once for all rows of the filter pass that is running
    // (ExtGridFilterRows.cpp); null outside a pass.
    struct TFilterPass;
    const TFilterPass* FilterPass = nullptr;

    // ----- Finding rows by one condition per column: the conditions of the last FindMulti.
    struct TMultiFind {
        std::vector<std::string> Conditions;
        std::vector<int> Columns;
        std::vector<bool> CaseSensitive;
        bool IgnoreHTML = false;
        bool AutoGoto = false;
    };
    std::unique_ptr<TMultiFind> MultiFind;

    // ----- Sorting steps (ExtGridSort.cpp, ExtGridSortKeys.cpp, ExtGridSortCompare.cpp)
    // Sorts the normal rows or the node groups and keeps the focus as Navigation asks.
    void RunGridSort(bool Indexed, bool Group);
    void SortGroupRows(bool Indexed);
    void SortRange(int Col, int Left, int Right, bool Indexed);
    void SortOrder(std::vector<int>& Order, int Col, int Left, int Right, bool Indexed);
    // The order of a one-column sort whose every comparison takes the same style, from keys
    // read once per row; false when the column needs the comparison cell by cell.
    bool SortOrderByKeys(std::vector<int>& Order, int Col, int Left, int Right);
    // The order of an indexed sort, its key columns read once when comparisons keep reaching them.
    bool SortOrderByIndexKeys(std::vector<int>& Order, int Left, int Right);
    void ApplyRowOrder(const std::vector<int>& Order, int Left, int SortColumn);
    void PermuteRowsInBulk(const std::vector<int>& Order, int Left);
    void PermuteColumnsOneByOne(const std::vector<int>& Order, int Left, int cols);
    void PermuteRowState(const std::vector<int>& Order, int Left);
    void SortExchangeRows(int ARow1, int ARow2, int SortColumn);
    void SortExchangeSingleColumn(int ARow1, int ARow2, int SortColumn);
    int SingleColumnSortColumn() const;
    // The left release of a header click that sorts by its column.
    void ClickSortAt(int X, int Y, ui::TShiftState Shift);
    // Row comparison pieces of CompareRows.
    std::string SortCellText(int ACol, int ARow, bool Virtual);
    long long SortImageIndex(int ACol, int ARow);
    bool SortCheckState(int ACol, int ARow);
    int CompareNumbers(int ACol, int ARow1, int ARow2, std::string& S1, std::string& S2, TSortStyle Style,
                       const std::string& Prefix, const std::string& Suffix);
    int CompareRowTexts(int ACol, int ARow1, int Direction, int ARow2, TSortStyle Style, const std::string& Prefix,
                        const std::string& Suffix, std::string S1, std::string S2);
    bool SortKeyCacheAllowed() const;
    bool CompareCachedRows(TSortKeyCache& Cache, int ARow1, int Direction, int ARow2, TSortStyle Style,
                           const std::string& Prefix, const std::string& Suffix, int& Result);

    // ----- Searching steps (ExtGridSearch.cpp, ExtGridFindMulti.cpp)
    void FindCellWorker(rtl::TPoint StartCell, const std::string& s, TExtStringGrid::TFindParams FindParams,
                        rtl::TPoint& Result);
    // How much of its range a scan is expected to read: up to its first hit (a find), or
    // all of it (a count, whose OnHit stops it only at a bound as large as the range). The
    // grid's own class reads the latter row by row when the order is down the columns.
    enum class TFindScanReach { FirstHit, WholeRange };
    // Scans the range of a search of FindParams from the cell after StartCell (from the
    // range's start for {-1, -1}) in its order, handing each hit to OnHit, which answers
    // whether to go on; true when OnHit stopped the scan.
    bool ScanFindRange(rtl::TPoint StartCell, TExtStringGrid::TFindParams FindParams, TFindScanReach Reach,
                       const std::function<bool(int c, int r)>& OnHit);
    // The hits after StartCell, at most Bound, of the last search (its text and parameters):
    // what a walk of FindNext calls finds, with the same notifications and the same search
    // cell at its end.
    long long CountFindHitsAfter(rtl::TPoint StartCell, long long Bound);
    bool MatchFindCell(int ACol, int ARow, TExtStringGrid::TFindParams FindParams);
    std::string FindCellText(int ACol, int ARow, TExtStringGrid::TFindParams FindParams);
    int ShowFoundRealRow(int RealRow);
    long long FindRangeCellBound() const;
    void ScrollHitClear(int FooterRows, int Step);
    // One step of the search footer towards the next (or previous) hit; Repeat is the second
    // try from the start after the end was reached.
    void SearchStep(bool Backward, bool Repeat);
    void ShowSearchResult(bool Found);
    TExtStringGrid::TFindParams SearchFooterParams(bool AutoSearch);
    int FindMultiFrom(int FirstRow);

    // ----- Filtering steps (ExtGridFilterRows.cpp; the filter buttons and drop-down lists of
    // grid/editing: ExtGridFilterButtons.cpp, ExtGridFilterDropDown.cpp)
    std::string FilterCellText(int ARow, const TFilterData& Item, std::string& Prefix, std::string& Suffix);
    bool IsFilterCheckColumn(int Column);
    void AddFilterValue(std::vector<std::string>& List, std::string Value);
    void AddHiddenFilterValues(int Column, bool CheckColumn, bool FirstOnly, std::vector<std::string>& List);
    std::string FilterCheckText(int Column, const std::string& Text);
    void HideFilterLists();
    void FillFilterList(rtl::TRect CellR);
    void SizeFilterList(ui::TWinControl& List, int WidthNeed, int ItemHeight, int Count);
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridSortFilterPart& TExtStringGrid::SortFilterPart() const
{
    return PartIn<TExtGridSortFilterPart>(FSortFilterPart, const_cast<TExtStringGrid&>(*this));
}

}  // namespace grid
