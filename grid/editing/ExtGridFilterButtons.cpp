// Filter buttons of fixed cells: the release that opens the filter list or the filter-type menu, and placing the list.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/FilterLists.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

// The filter-type button at a filter edit cell's top-left corner.
constexpr int TypeButtonSize = 16;
// The filter button at a header cell's right edge: from 16 to 3 pixels inside it, above 19.
constexpr int ButtonLeftInset = 16;
constexpr int ButtonRightInset = 3;
constexpr int ButtonHeight = 19;
// The list opens this far below the header cell's top, its left at the button.
constexpr int ListTopOffset = 16;

std::string DisplayPart(const std::string& entry)
{
    const auto tab = entry.find('\t');
    return tab == std::string::npos ? entry : entry.substr(0, tab);
}

std::string QuotedIfBlank(const std::string& text)
{
    return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

std::vector<std::string> SplitAtBars(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

bool TExtGridFilterSearch::FilterButtonRelease(int ACol, int ARow, int X, int Y)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    const int column = g.RealColIndex(ACol);
    const rtl::TRect r = g.CellRect(ACol, ARow);
    const bool sizing = g.FGridState == ui::gsColSizing;
    if (!sizing && g.HasFilterEdit(ACol, ARow) && X > r.Left && X < r.Left + TypeButtonSize &&
        Y < r.Top + TypeButtonSize && column == part.FltrPopPressCol) {
        ui::TPopupMenu& menu = FilterPopup();
        menu.SetTag(column);
        // The icons are made when the menu first shows, not with the grid.
        menu.SetImages(&FilterIcons());
        const rtl::TStringList& names = g.FilterEdit().TypeNames();
        for (int i = 0; i < menu.Items().Count() && i < names.Count(); ++i) menu.Items().Items(i)->SetCaption(names.Strings(i));
        const rtl::TPoint at = g.ClientToScreen({r.Left, r.Bottom});
        menu.Popup(at.X, at.Y);
        return true;
    }
    if (!sizing && ARow == g.FilterDropDownRow() && column != part.FilterCol && X > r.Right - ButtonLeftInset &&
        X < r.Right - ButtonRightInset && Y < r.Top + ButtonHeight && GetColumnFilter(column, false, false)) {
        part.FilterCol = column;
        OpenFilterList(ACol, ARow);
        return true;
    }
    // Anywhere else, and on the open column's button, the open list closes.
    const bool wasOpen = FilterListShown();
    part.HideFilterLists();
    part.FilterCol = -1;
    return wasOpen;
}

void TExtGridSortFilterPart::HideFilterLists()
{
    for (ui::TWinControl* list :
         {static_cast<ui::TWinControl*>(Grid.DropList()), static_cast<ui::TWinControl*>(Grid.DropCheckList())}) {
        if (list == nullptr || !list->Visible()) continue;
        list->SetVisible(false);
        Grid.FilterClose(FilterCol);
    }
}

void TExtGridFilterSearch::ShowFilterDropDown(int ACol)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    part.FilterCol = g.RealColIndex(ACol);
    GetColumnFilter(part.FilterCol, false, false);
    OpenFilterList(ACol, g.FilterDropDownRow());
}

// Fills, sizes and places the list below the header cell and shows it when OnFilterShow allows.
void TExtGridFilterSearch::OpenFilterList(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    const rtl::TRect r = g.CellRect(ACol, ARow);
    ui::TWinControl* list = g.FilterDropDownCheck() ? static_cast<ui::TWinControl*>(DropCheckList())
                                                  : static_cast<ui::TWinControl*>(DropList());
    if (list == nullptr) return;
    list->SetColor(g.FilterDropDown().Color());
    list->Font().Assign(&g.FilterDropDown().Font());
    g.SortFilterPart().FillFilterList(r);
    bool allow = true;
    g.FilterShow(ACol, allow);
    if (!allow) return;
    if (list->Left() + list->Width() > g.ClientWidth()) {
        const rtl::TRect header = g.CellRect(ACol, 0);
        list->SetLeft(std::max(0, header.Right - list->Width()));
    }
    list->SetParent(&g);
    list->Show();
    list->BringToFront();
    if (list->CanFocus()) list->SetFocus();
}

// The entries' display texts go to the list; in the check list, values with blanks are
// quoted, the check captions become the grid's check texts, and the items named in the
// column's current conditions are checked.
void TExtGridSortFilterPart::FillFilterList(rtl::TRect CellR)
{
    const rtl::TStringList& entries = FilterList;
    int widthNeed = 0;
    ui::TWinControl* shown = nullptr;
    int itemHeight = 0;
    int count = 0;
    if (!Grid.FilterDropDownCheck()) {
        TDropList& list = *Grid.DropList();
        list.Items().Clear();
        list.Canvas().Font().Assign(&Grid.FilterDropDown().Font());
        for (int i = 0; i < entries.Count(); ++i) {
            const std::string text = DisplayPart(entries.Strings(i));
            list.Items().Add(text);
            widthNeed = std::max(widthNeed, list.Canvas().TextWidth(text) + 8);
        }
        if (list.Count() > 0) list.SetItemIndex(0);
        shown = &list;
        itemHeight = list.ItemHeight();
        count = list.Count();
    } else {
        TDropCheckList& list = *Grid.DropCheckList();
        list.Items().Clear();
        list.Canvas().Font().Assign(&Grid.FilterDropDown().Font());
        std::vector<std::string> named;
        for (int i = 0; i < Grid.Filter().Count(); ++i) {
            const TFilterData& item = Grid.Filter().Items(i);
            if (item.Column() != FilterCol) continue;
            for (const std::string& part : SplitAtBars(item.FriendlyName())) named.push_back(QuotedIfBlank(part));
        }
        for (int i = 0; i < entries.Count(); ++i) {
            std::string text = QuotedIfBlank(DisplayPart(entries.Strings(i)));
            if (!Grid.FilterDropDown().TextChecked().empty() && text == Grid.FilterDropDown().TextChecked())
                text = Grid.CheckTrue();
            else if (!Grid.FilterDropDown().TextUnChecked().empty() && text == Grid.FilterDropDown().TextUnChecked())
                text = Grid.CheckFalse();
            const int index = list.Items().Add(text);
            if (std::find(named.begin(), named.end(), text) != named.end()) list.SetChecked(index, true);
            widthNeed = std::max(widthNeed, list.Canvas().TextWidth(text) + 24);
        }
        shown = &list;
        itemHeight = list.ItemHeight();
        count = list.Count();
    }
    SizeFilterList(*shown, widthNeed, itemHeight, count);
    int left = CellR.Right - ButtonLeftInset;
    if (Grid.FilterDropDown().ColumnWidth()) {
        shown->SetWidth(CellR.Width());
        left = CellR.Left;
    }
    shown->SetTop(CellR.Top + ListTopOffset);
    shown->SetLeft(left);
}

// With AutoSize the list is as high as its items need, at most the grid below row 0, and
// as wide as its widest item (plus a scroll bar when it must scroll).
void TExtGridSortFilterPart::SizeFilterList(ui::TWinControl& List, int WidthNeed, int ItemHeight, int Count)
{
    if (!Grid.FilterDropDown().AutoSize()) {
        List.SetWidth(Grid.FilterDropDown().Width());
        List.SetHeight(Grid.FilterDropDown().Height());
        return;
    }
    int available = Grid.Height() - Grid.RowHeights(0);
    if (Grid.VisibleColCount() < Grid.ColCount() - Grid.FixedCols())
        available -= ui::GetSystemMetrics(ui::SM_CYHSCROLL);
    const int needed = Count * ItemHeight + 2 * ui::GetSystemMetrics(ui::SM_CYEDGE);
    List.SetHeight(std::min(available, needed));
    int width = WidthNeed + 2 * ui::GetSystemMetrics(ui::SM_CXEDGE);
    if (needed > available) width += ui::GetSystemMetrics(ui::SM_CXVSCROLL);
    List.SetWidth(width);
}

int TExtGridFilterSearch::FilterColumn() const { return Grid().SortFilterPart().FilterCol; }
void TExtGridFilterSearch::SetFilterColumn(int Value) { Grid().SortFilterPart().FilterCol = Value; }
int TExtGridFilterSearch::FilterPopPressCol() const { return Grid().SortFilterPart().FltrPopPressCol; }
void TExtGridFilterSearch::SetFilterPopPressCol(int Value) { Grid().SortFilterPart().FltrPopPressCol = Value; }

}  // namespace grid
