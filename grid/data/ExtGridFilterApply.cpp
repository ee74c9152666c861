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

void TExtGridFilterSearch::SetFilterActive(bool Value)
{
    TExtStringGrid& g = Grid();
    if (g.HasState(rtl::csLoading)) return;
    if (Value != g.FFilterActive) {
        g.FFilterActive = Value;
        if (Value) {
            if (g.Col() >= g.ColCount() || g.Row() >= g.RowCount()) g.MoveColRow(g.FixedCols(), g.FixedRows(), true, false);
            const int before = g.FilterLevel();
            g.BeginUpdate();
            ApplyFilter();
            g.EndUpdate();
            g.SortFilterPart().ActiveFilterLevel = g.FilterLevel() > before ? g.FilterLevel() : -1;
            g.SortFilterPart().SelHidden = false;
        } else {
            // Only the level this activation added is undone: a pass that hid nothing adds no
            // level, and undoing the one below would show rows another filter hid.
            if (g.FilterType() == ftSuppress) {
                UnSuppressAllRows();
            } else if (const int level = g.SortFilterPart().ActiveFilterLevel; level > 0 && level == g.FilterLevel()) {
                g.UnHideRowList();
                g.SetFilterLevel(g.FilterLevel() - 1);
            }
            g.SortFilterPart().ActiveFilterLevel = -1;
            g.SetFixedRows(g.FSearchParts->State.FilterFixedRows);
            if (g.SortFilterPart().SelHidden) g.UnHideSelection();
        }
        if (g.RowCount() > g.FixedRows()) g.SetTopRow(g.FixedRows());
    }
    g.CalcFooter(-1);
}

// --- NarrowDown

void TExtGridFilterSearch::NarrowDown(const std::string& ACondition, int AColumn)
{
    NarrowDown(ACondition, TNarrowDownOptions{}, AColumn);
}

void TExtGridFilterSearch::NarrowDown(const std::string& ACondition, bool DoRemoveAccented, int AColumn)
{
    TNarrowDownOptions options;
    if (DoRemoveAccented) options.Include(ndRemoveAccented);
    NarrowDown(ACondition, options, AColumn);
}

void TExtGridFilterSearch::NarrowDown(const std::string& ACondition, TNarrowDownOptions AOptions, int AColumn)
{
    TExtStringGrid& g = Grid();
    TGridSearchState& st = g.FSearchParts->State;
    std::vector<int>& levels = g.SortFilterPart().NarrowLevels;
    const std::string last = st.LastFilter;
    const bool suppress = g.FilterType() == ftSuppress;
    if (g.FixedRows() > 0) g.SetFixedRowAlways(true);

    auto applyOne = [&] {
        g.Filter().Clear();
        TFilterData& item = g.Filter().Add();
        FillNarrowDownItem(g, item, ACondition, AOptions, AColumn);
        ApplyFilter();
        levels.push_back(g.FilterLevel());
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
        while (g.FilterLevel() > levels.back()) RemoveLastFilter();
        // The collection describes the rows shown: the shorter text's condition.
        g.Filter().Clear();
        FillNarrowDownItem(g, g.Filter().Add(), ACondition, AOptions, AColumn);
    } else {
        startOver();
    }
    // An empty text leaves the hidden-row store alone: the narrowing levels are undone by
    // now, and emptying it would lose the rows hidden by HideRows.
    st.LastFilter = ACondition;
    st.IsNarrowDown = !ACondition.empty();
}

// --- Filter-edit row

void TExtGridFilterSearch::ApplyEditRowFilter(int ACol, TFilterType AFilterType)
{
    TExtStringGrid& g = Grid();
    SetFilterActive(false);
    const int row = g.FilterEdit().Row();
    const bool rowValid = row >= 0 && row < g.RowCount() && ACol >= 0 && ACol < g.ColCount();
    if (AFilterType == ftClear) {
        if (rowValid) g.SetCells(ACol, row, "");
        AFilterType = ftContains;
    }
    if (!g.Filter().HasFilter(ACol)) g.Filter().GetColFilter(ACol).SetFilterType(ftContains);
    TFilterData& item = g.Filter().GetColFilter(ACol);
    item.SetCaseSensitive(g.FilterEdit().CaseSensitive());
    item.SetColumn(static_cast<std::int16_t>(ACol));
    if (AFilterType != ftNone) item.SetFilterType(AFilterType);
    const std::string text = rowValid ? g.GetCellEx(ACol, row) : std::string();
    item.BuildCondition(text);
    item.SetEnabled(!text.empty());

    TExtGridSortFilterPart& part = g.SortFilterPart();
    part.DoAutoEditFilter = true;
    g.FilterEditUpdate(ACol, text, AFilterType);
    if (part.DoAutoEditFilter) {
        g.BeforeFilter();
        SetFilterActive(true);
        g.InvalidateRow(0);
        g.FilterDone();
    } else {
        part.EditFilterCondition = text;
        part.EditFilterType = item.FilterType();
        part.EditFilterColumn = ACol;
        if (g.HandleAllocated())
            ui::PostMessage(g.Handle(), ui::RegisterWindowMessage("FilterEditUpdate"), 0, 0);
    }
}

bool TExtGridFilterSearch::FilterEditMessage(ui::TMessage& Message)
{
    TExtStringGrid& g = Grid();
    static const ui::UINT filterEditUpdate = ui::RegisterWindowMessage("FilterEditUpdate");
    if (Message.Msg != filterEditUpdate) return false;
    const TExtGridSortFilterPart& part = g.SortFilterPart();
    if (g.OnFilterEditDone) g.OnFilterEditDone(&g, part.EditFilterColumn, part.EditFilterCondition, part.EditFilterType);
    return true;
}

bool TExtGridFilterSearch::DoAutoEditFilter() const { return Grid().SortFilterPart().DoAutoEditFilter; }
void TExtGridFilterSearch::SetDoAutoEditFilter(bool Value) { Grid().SortFilterPart().DoAutoEditFilter = Value; }

// --- Suppressed rows

void TExtGridFilterSearch::SuppressRow(int ARow)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0 || ARow >= g.RowCount() || g.RowHeights(ARow) <= 0) return;
    TIntList& sizes = *g.FSuppressRowSizes;
    sizes.SetItems(SuppressedHeightSlot(g, ARow), g.RowHeights(ARow));
    g.SortFilterPart().SavedHeightsInUse = true;
    g.SetRowHeights(ARow, 0);
}

void TExtGridFilterSearch::UnSuppressRow(int ARow)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0 || ARow >= g.RowCount()) return;
    const int slot = g.RealRowIndex(ARow);
    if (slot >= g.FSuppressRowSizes->Count()) return;
    g.SetRowHeights(ARow, g.FSuppressRowSizes->Items(slot));
}

bool TExtGridFilterSearch::IsSuppressedRow(int ARow) const { return Grid().RowHeights(ARow) == 0; }

void TExtGridFilterSearch::SuppressRows(int FromRow, int ToRow)
{
    for (int r = FromRow; r <= ToRow; ++r) SuppressRow(r);
}

void TExtGridFilterSearch::UnSuppressRows(int FromRow, int ToRow)
{
    for (int r = FromRow; r <= ToRow; ++r) UnSuppressRow(r);
}

void TExtGridFilterSearch::UnSuppressAllRows()
{
    TExtStringGrid& g = Grid();
    TIntList& sizes = *g.FSuppressRowSizes;
    for (int r = 0; r < g.RowCount(); ++r) {
        const int slot = g.RealRowIndex(r);
        if (slot < sizes.Count() && sizes.Items(slot) > 0 && g.RowHeights(r) == 0) g.SetRowHeights(r, sizes.Items(slot));
    }
    for (int r = 0; r < g.RowCount(); ++r) sizes.SetItems(SuppressedHeightSlot(g, r), g.RowHeights(r));
    g.SortFilterPart().SavedHeightsInUse = false;
}

// --- Hidden selection

void TExtGridSelection::HideSelection()
{
    TExtStringGrid& g = Grid();
    g.SortFilterPart().OldSelection = g.Selection();
    g.SetSelection(rtl::TRect{g.ColCount(), g.RowCount(), g.ColCount(), g.RowCount()});
    g.SortFilterPart().SelHidden = true;
}

bool TExtGridSelection::IsSelectionHidden() const
{
    const TExtStringGrid& g = Grid();
    const rtl::TRect sel = g.Selection();
    return sel.Left == g.ColCount() && sel.Right == g.ColCount() && sel.Top == g.RowCount();
}

void TExtGridSelection::UnHideSelection()
{
    TExtStringGrid& g = Grid();
    g.SortFilterPart().SelHidden = false;
    if (const rtl::TRect old = g.SortFilterPart().OldSelection; old.Top < g.RowCount() && old.Left < g.ColCount()) {
        g.SetSelection(old);
        return;
    }
    const int left = g.FixedColAlways() && g.FixedCols() == g.ColCount() ? 0 : g.FixedCols();
    const int top = g.FixedRowAlways() && g.FixedRows() == g.RowCount() ? 0 : g.FixedRows();
    g.SetSelection(rtl::TRect{left, top, left, top});
}

}  // namespace grid
