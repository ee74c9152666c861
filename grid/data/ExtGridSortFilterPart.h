// State of the string grid's sorting, grouping and filtering that only their own code reads.
#pragma once

#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPart.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/rtl/StringList.h"

namespace grid {

// Held by the grid in FSortFilterPart and reached through SortFilterPart().
class TExtGridSortFilterPart : public TExtGridPart {
public:
    TExtGridSortFilterPart()
    {
        FilterList.SetSorted(true);
        FilterList.SetDuplicates(rtl::dupIgnore);
    }

    // ----- Sorting
    // The key cache of the sort that is running (null outside a sort).
    TExtStringGrid::TSortKeyCache* SortCache = nullptr;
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
    // The selection kept while HideSelection has moved it out of the grid.
    rtl::TRect OldSelection{};
    // The filter-edit row's last condition.
    std::string EditFilterCondition;
    TFilterType EditFilterType{};  // ftStartsWith
    int EditFilterColumn = -1;
};

// The grid's part, made on first use; inline so that loops over cells pay one test, not a call.
inline TExtGridSortFilterPart& TExtStringGrid::SortFilterPart() const { return PartIn<TExtGridSortFilterPart>(FSortFilterPart); }

}  // namespace grid
