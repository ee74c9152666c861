// The string grid's filtering and searching: filters and their drop-downs, the filter edit
// row, finding and replacing, incremental search and the search footer.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/ExtGridOperationTypes.h"
#include "grid/core/GridEventsPublished.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace rtl {
class TStringList;
}
namespace gfx {
class TImageList;
}

namespace grid {

class TExtStringGrid;
class TIntList;

class TExtGridFilterSearch : public TExtGridFacet<TExtGridFilterSearch> {
public:
    // --- filtering
    rtl::TStringList& FilterList();
    // Owned controls: the search panel (parented to the grid) and the filter drop lists
    // (parented, 0 x 0, hidden), the nine filter icons and the filter-type menu.
    class TSearchPanel* SearchPanel() const;
    class TDropList* DropList() const;
    class TDropCheckList* DropCheckList() const;
    gfx::TImageList& FilterIcons() const;
    ui::TPopupMenu& FilterPopup() const;
    // The column whose filter drop-down is open (-1: none).
    int FilterColumn() const;
    void SetFilterColumn(int Value);
    // Shows or hides the search panel by SearchFooter.Visible and gives it the footer's
    // colours, captions, hints, font and layout.
    virtual void BuildSearchPanel();
    // Places the visible search panel along the bottom of the grid.
    void UpdateSearchPanel();
    // Where the cells end above a visible search footer (the top of its panel in client
    // coordinates); -1 while the footer is hidden.
    int SearchFooterTop() const;
    // Hook run when the search footer has been laid out visible; nothing in this class.
    virtual void SearchFooterShown();
    // Search footer handlers.
    virtual void SearchEditChange();
    virtual void SearchForwardClick();
    virtual void SearchBackwardClick();
    virtual void SearchPanelClose();
    virtual void SearchHighlightClick();
    virtual void SearchMatchCaseClick();
    // Find: the next hit after StartCell ((-1, -1): from the start of the range), (-1, -1)
    // when none.
    rtl::TPoint Find(rtl::TPoint StartCell, const std::string& s, TExtGridOperationTypes::TFindParams FindParams);
    rtl::TPoint FindFirst(const std::string& s, TExtGridOperationTypes::TFindParams FindParams);
    rtl::TPoint FindNext();
    // The first hit; NumResults counts all hits.
    rtl::TPoint FindAll(const std::string& s, TExtGridOperationTypes::TFindParams FindParams, int& NumResults);
    // Replaces OrigStr by NewStr (ignoring case) in every hit; the number of cells changed.
    int Replace(const std::string& OrigStr, const std::string& NewStr, TExtGridOperationTypes::TFindParams FindParams);
    // Incremental key search of a sorted grid (s upper case): the row or -1.
    int Search(const std::string& s);
    rtl::TPoint SearchCell() const;
    void SetSearchCell(rtl::TPoint Value);
    int FindCol() const;
    void SetFindCol(int Value);
    int FindRow() const;
    void SetFindRow(int Value);
    bool FindBusy() const;
    // Row filtering: whether the row passes the Filter conditions.
    virtual bool MatchFilterRow(int ARow);
    // Hides the displayed row when it does not pass.
    void FilterRow(int ARow);
    // Filters all normal rows once (one new hide level when rows fail).
    void ApplyFilter();
    // Undoes the last filter level; true when more than one level remains.
    bool RemoveLastFilter();
    void RemoveAllFilters();
    bool NarrowDownFromStart() const;
    void SetNarrowDownFromStart(bool Value);
    TIntList& IgnoreColumns();
    // Click of the filter-type menu item for filter type Index.
    virtual void FilterPopupClick(int Index);
    // The column the filter-type menu is shown for.
    void SetFilterPopupColumn(int ACol);

    // --- filter files, narrowing down and suppressed filtering
    // Switching on applies the Filter conditions; switching off shows the filtered rows again.
    bool FilterActive() const;
    void SetFilterActive(bool Value);
    // Incremental filtering after each keystroke of a search box; AColumn -1 tests whole rows.
    void NarrowDown(const std::string& ACondition, int AColumn);
    void NarrowDown(const std::string& ACondition, bool DoRemoveAccented, int AColumn);
    void NarrowDown(const std::string& ACondition, TNarrowDownOptions AOptions, int AColumn);
    // The filter collection to and from an INI file ("FILTER" and "ITEM<n>" sections).
    void SaveFilter(const std::string& FileName);
    // Raises rtl::EIniFileException naming file, section, key and value on a bad value; the
    // collection is then left as it was.
    void LoadFilter(const std::string& FileName);
    // Builds column ACol's condition from the filter-edit row's text and filters.
    void ApplyEditRowFilter(int ACol, TFilterType AFilterType);
    bool DoAutoEditFilter() const;
    void SetDoAutoEditFilter(bool Value);
    // Handles the posted "FilterEditUpdate" message: fires OnFilterEditDone. True when handled.
    bool FilterEditMessage(ui::TMessage& Message);
    // Suppressed rows stay in the grid with height 0; their height is kept in SuppressRowSizes.
    void SuppressRow(int ARow);
    void UnSuppressRow(int ARow);
    bool IsSuppressedRow(int ARow) const;
    void SuppressRows(int FromRow, int ToRow);
    void UnSuppressRows(int FromRow, int ToRow);
    void UnSuppressAllRows();
    // --- filter buttons and the filter drop-down list
    // The release on a filter button of a fixed cell: opens or closes the filter list or
    // the filter-type menu. True when the release was consumed and the click ends here.
    virtual bool FilterButtonRelease(int ACol, int ARow, int X, int Y);
    // The column whose filter-type button was pressed (-1: none), set at every press.
    int FilterPopPressCol() const;
    void SetFilterPopPressCol(int Value);
    // Whether a filter drop-down list of the grid is showing.
    bool FilterListShown() const;
    // Filter drop-down: opens the column's value list below its header cell.
    void ShowFilterDropDown(int ACol);
    void OpenFilterList(int ACol, int ARow);
    // Builds FilterList() from the column's values (empty cells once, values with blanks
    // matched as whole texts); true when it holds entries.
    virtual bool GetColumnFilter(int Column, bool FirstOnly, bool IncludeHidden);
    // The same entries into `list`, leaving FilterList() as it is (the cell painter asks
    // whether a header carries the filter button while a list may be open).
    void CollectColumnFilter(int Column, bool FirstOnly, bool IncludeHidden, std::vector<std::string>& list);
    // A choice in the plain list, a click on an item of the check list: the column's
    // filter condition is stored and, with AutoFilterUpdate, applied.
    void FilterListSelect(int ItemIndex);
    void FilterListCheck(int ItemIndex);

    // --- finding on wide texts and finding rows by one condition per column
    // Find without the update bracket and without scrolling the hit clear of the edge.
    rtl::TPoint FindWide(rtl::TPoint StartCell, const std::string& s, TExtGridOperationTypes::TFindParams FindParams);
    // How FindMulti compares a column's text with its condition.
    enum TMultiSearchType : std::uint8_t { stStartsWith, stEndsWith, stContains, stEqual, stNotEqual, stNotContains };
    // The first normal row whose every listed column matches its condition, or -1; the
    // four lists must have the same length.
    int FindMulti(const std::vector<std::string>& Conditions, const std::vector<int>& Columns,
                  const std::vector<TMultiSearchType>& SearchTypes, const std::vector<bool>& CaseSensitive,
                  bool IgnoreHTML, bool AutoGoto);
    // The next such row after the last one found, or -1.
    int FindMultiNext();

private:
    // Whether the row's cells display their own texts, so that a filter on displayed texts
    // may read the cells as they lie.
    bool DisplayIsCellText(int ARow) const;
};

}  // namespace grid
