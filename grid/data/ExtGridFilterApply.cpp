// String grid filter switching: FilterActive, narrowing down as text is typed, the filter-edit row, suppressed rows and the hidden selection.
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/core/FilterLists.h"
#include "grid/data/ExtGridSavedHeights.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "platform/ui/RegisteredMessages.h"

namespace grid {

namespace {

bool IsOneCharLonger(const std::string& Longer, const std::string& Shorter)
{
    return Longer.size() == Shorter.size() + 1 && Longer.compare(0, Shorter.size(), Shorter) == 0;
}

// The saved heights of suppressed rows are kept by real row: hiding or showing rows above a
// suppressed one moves its displayed index, and it must still get its own height back.
// The list grows with default heights up to the slot asked for.
int SuppressedHeightSlot(TExtStringGrid& Grid, int ARow)
{
    const int real = Grid.RealRowIndex(ARow);
    CoverSavedRowHeights(Grid, real + 1);
    return real;
}

// The condition of one narrowing step: the whole row (AColumn -1) or the text of a column.
void FillNarrowDownItem(const TExtStringGrid& grid, TFilterData& Item, const std::string& ACondition,
                        TNarrowDownOptions AOptions, int AColumn)
{
    if (AColumn == -1) {
        Item.SetData(fcRow);
        Item.SetCondition(ACondition);
    } else {
        std::string condition = grid.NarrowDownFromStart() ? "=" + ACondition + "*" : "*" + ACondition + "*";
        if (condition.find(' ') != std::string::npos) condition = "\"" + condition + "\"";
        Item.SetData(fcNormal);
        Item.SetCondition(condition);
    }
    Item.SetRemoveAccented(AOptions.Contains(ndRemoveAccented));
    Item.SetCaseSensitive(AOptions.Contains(ndCaseSensitive));
    Item.SetColumn(static_cast<std::int16_t>(AColumn));
}

}  // namespace

// --- FilterActive

void TExtStringGrid::SetFilterActive(bool Value)
{
    if (HasState(rtl::csLoading)) return;
    if (Value != FFilterActive) {
        FFilterActive = Value;
        if (Value) {
            if (Col() >= ColCount() || Row() >= RowCount()) MoveColRow(FixedCols(), FixedRows(), true, false);
            const int before = FilterLevel();
            BeginUpdate();
            ApplyFilter();
            EndUpdate();
            SortFilterPart().ActiveFilterLevel = FilterLevel() > before ? FilterLevel() : -1;
            SortFilterPart().SelHidden = false;
        } else {
            // Only the level this activation added is undone: a pass that hid nothing adds no
            // level, and undoing the one below would show rows another filter hid.
            if (FilterType() == ftSuppress) {
                UnSuppressAllRows();
            } else if (const int level = SortFilterPart().ActiveFilterLevel; level > 0 && level == FilterLevel()) {
                UnHideRowList();
                SetFilterLevel(FilterLevel() - 1);
            }
            SortFilterPart().ActiveFilterLevel = -1;
            SetFixedRows(FSearchParts->State.FilterFixedRows);
            if (SortFilterPart().SelHidden) UnHideSelection();
        }
        if (RowCount() > FixedRows()) SetTopRow(FixedRows());
    }
    CalcFooter(-1);
}

// --- NarrowDown

void TExtStringGrid::NarrowDown(const std::string& ACondition, int AColumn)
{
    NarrowDown(ACondition, TNarrowDownOptions{}, AColumn);
}

void TExtStringGrid::NarrowDown(const std::string& ACondition, bool DoRemoveAccented, int AColumn)
{
    TNarrowDownOptions options;
    if (DoRemoveAccented) options.Include(ndRemoveAccented);
    NarrowDown(ACondition, options, AColumn);
}

void TExtStringGrid::NarrowDown(const std::string& ACondition, TNarrowDownOptions AOptions, int AColumn)
{
    TGridSearchState& st = FSearchParts->State;
    std::vector<int>& levels = SortFilterPart().NarrowLevels;
    const std::string last = st.LastFilter;
    const bool suppress = FilterType() == ftSuppress;
    if (FixedRows() > 0) SetFixedRowAlways(true);

    auto applyOne = [&] {
        Filter().Clear();
        TFilterData& item = Filter().Add();
        FillNarrowDownItem(*this, item, ACondition, AOptions, AColumn);
        ApplyFilter();
        levels.push_back(FilterLevel());
    };
    auto startOver = [&] {
        if (suppress) UnSuppressAllRows();
        RemoveAllFilters();
        levels.clear();
        if (!ACondition.empty()) applyOne();
    };

    if (ACondition.empty()) {
        startOver();  // every narrowing level undone, the collection emptied
    } else if (IsOneCharLonger(ACondition, last) && (last.empty() || !levels.empty())) {
        // One character typed: a new level over the rows still shown.
        applyOne();
    } else if (IsOneCharLonger(last, ACondition) && !suppress && levels.size() >= 2) {
        // One character deleted: back to the level of the shorter text. A step that hid no
        // row added no level, so only the levels above the shorter text's are undone.
        levels.pop_back();
        while (FilterLevel() > levels.back()) RemoveLastFilter();
        // The collection describes the rows shown: the shorter text's condition.
        Filter().Clear();
        FillNarrowDownItem(*this, Filter().Add(), ACondition, AOptions, AColumn);
    } else {
        startOver();
    }
    // An empty text leaves the hidden-row store alone: the narrowing levels are undone by
    // now, and emptying it would lose the rows hidden by HideRows.
    st.LastFilter = ACondition;
    st.IsNarrowDown = !ACondition.empty();
}

// --- Filter-edit row

void TExtStringGrid::ApplyEditRowFilter(int ACol, TFilterType AFilterType)
{
    SetFilterActive(false);
    const int row = FilterEdit().Row();
    const bool rowValid = row >= 0 && row < RowCount() && ACol >= 0 && ACol < ColCount();
    if (AFilterType == ftClear) {
        if (rowValid) SetCells(ACol, row, "");
        AFilterType = ftContains;
    }
    if (!Filter().HasFilter(ACol)) Filter().GetColFilter(ACol).SetFilterType(ftContains);
    TFilterData& item = Filter().GetColFilter(ACol);
    item.SetCaseSensitive(FilterEdit().CaseSensitive());
    item.SetColumn(static_cast<std::int16_t>(ACol));
    if (AFilterType != ftNone) item.SetFilterType(AFilterType);
    const std::string text = rowValid ? GetCellEx(ACol, row) : std::string();
    item.BuildCondition(text);
    item.SetEnabled(!text.empty());

    TExtGridSortFilterPart& part = SortFilterPart();
    part.DoAutoEditFilter = true;
    FilterEditUpdate(ACol, text, AFilterType);
    if (part.DoAutoEditFilter) {
        BeforeFilter();
        SetFilterActive(true);
        InvalidateRow(0);
        FilterDone();
    } else {
        part.EditFilterCondition = text;
        part.EditFilterType = item.FilterType();
        part.EditFilterColumn = ACol;
        if (HandleAllocated())
            ui::PostMessage(Handle(), ui::RegisterWindowMessage("FilterEditUpdate"), 0, 0);
    }
}

bool TExtStringGrid::FilterEditMessage(ui::TMessage& Message)
{
    static const ui::UINT filterEditUpdate = ui::RegisterWindowMessage("FilterEditUpdate");
    if (Message.Msg != filterEditUpdate) return false;
    const TExtGridSortFilterPart& part = SortFilterPart();
    if (OnFilterEditDone) OnFilterEditDone(this, part.EditFilterColumn, part.EditFilterCondition, part.EditFilterType);
    return true;
}

bool TExtStringGrid::DoAutoEditFilter() const { return SortFilterPart().DoAutoEditFilter; }
void TExtStringGrid::SetDoAutoEditFilter(bool Value) { SortFilterPart().DoAutoEditFilter = Value; }

// --- Suppressed rows

void TExtStringGrid::SuppressRow(int ARow)
{
    if (ARow < 0 || ARow >= RowCount() || RowHeights(ARow) <= 0) return;
    TIntList& sizes = *FSuppressRowSizes;
    sizes.SetItems(SuppressedHeightSlot(*this, ARow), RowHeights(ARow));
    SortFilterPart().SavedHeightsInUse = true;
    SetRowHeights(ARow, 0);
}

void TExtStringGrid::UnSuppressRow(int ARow)
{
    if (ARow < 0 || ARow >= RowCount()) return;
    const int slot = RealRowIndex(ARow);
    if (slot >= FSuppressRowSizes->Count()) return;
    SetRowHeights(ARow, FSuppressRowSizes->Items(slot));
}

bool TExtStringGrid::IsSuppressedRow(int ARow) const { return RowHeights(ARow) == 0; }

void TExtStringGrid::SuppressRows(int FromRow, int ToRow)
{
    for (int r = FromRow; r <= ToRow; ++r) SuppressRow(r);
}

void TExtStringGrid::UnSuppressRows(int FromRow, int ToRow)
{
    for (int r = FromRow; r <= ToRow; ++r) UnSuppressRow(r);
}

void TExtStringGrid::UnSuppressAllRows()
{
    TIntList& sizes = *FSuppressRowSizes;
    for (int r = 0; r < RowCount(); ++r) {
        const int slot = RealRowIndex(r);
        if (slot < sizes.Count() && sizes.Items(slot) > 0 && RowHeights(r) == 0) SetRowHeights(r, sizes.Items(slot));
    }
    for (int r = 0; r < RowCount(); ++r) sizes.SetItems(SuppressedHeightSlot(*this, r), RowHeights(r));
    SortFilterPart().SavedHeightsInUse = false;
}

// --- Hidden selection

void TExtStringGrid::HideSelection()
{
    SortFilterPart().OldSelection = Selection();
    SetSelection(rtl::TRect{ColCount(), RowCount(), ColCount(), RowCount()});
    SortFilterPart().SelHidden = true;
}

bool TExtStringGrid::IsSelectionHidden() const
{
    const rtl::TRect sel = Selection();
    return sel.Left == ColCount() && sel.Right == ColCount() && sel.Top == RowCount();
}

void TExtStringGrid::UnHideSelection()
{
    SortFilterPart().SelHidden = false;
    if (const rtl::TRect old = SortFilterPart().OldSelection; old.Top < RowCount() && old.Left < ColCount()) {
        SetSelection(old);
        return;
    }
    const int left = FixedColAlways() && FixedCols() == ColCount() ? 0 : FixedCols();
    const int top = FixedRowAlways() && FixedRows() == RowCount() ? 0 : FixedRows();
    SetSelection(rtl::TRect{left, top, left, top});
}

}  // namespace grid
