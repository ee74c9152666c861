// String grid filter drop-down: the column's value list and turning a choice or checked items into filter conditions.
#include <algorithm>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/FilterLists.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/core/GridUnitRoutines.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"

namespace grid {

namespace {

// The condition that matches empty cells.
const std::string EmptyCondition = "\"\"";

std::string BeforeTab(const std::string& entry)
{
    const auto tab = entry.find('\t');
    return tab == std::string::npos ? entry : entry.substr(0, tab);
}

std::string AfterTab(const std::string& entry)
{
    const auto tab = entry.find('\t');
    return tab == std::string::npos ? entry : entry.substr(tab + 1);
}

// A value with a blank is matched as a whole text: shown as it is, its condition quoted
// with inner quotes doubled.
std::string ValueEntry(const std::string& value, TFilterMethod method)
{
    if (value.empty()) return "\t" + EmptyCondition;
    if (method == fmExpression && value.find(' ') != std::string::npos)
        return value + "\t\"" + rtl::StringReplace(value, "\"", "\"\"", rtl::rfReplaceAll) + "\"";
    return value;
}

bool EntryLess(const std::string& a, const std::string& b)
{
    double x = 0;
    double y = 0;
    if (rtl::TryStrToFloat(a, x) && rtl::TryStrToFloat(b, y)) return x < y;
    return CompareStrLogical(a, b) < 0;
}

std::string JoinWithBars(const std::vector<std::string>& parts)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? "|" : "") + parts[i];
    return joined;
}

bool HoldsAny(const std::string& text, const char* chars) { return text.find_first_of(chars) != std::string::npos; }

// The check list shows a value with a blank in quotes; the value is what lies inside them.
std::string ShownValue(const std::string& item)
{
    if (item.size() > 2 && item.front() == '"' && item.back() == '"' && item.find(' ') != std::string::npos)
        return item.substr(1, item.size() - 2);
    return item;
}

}  // namespace

// A check box column: its first two normal rows hold data check boxes and both check
// captions are set.
bool TExtGridSortFilterPart::IsFilterCheckColumn(int Column)
{
    const int shown = Grid.DisplColIndex(Column);
    if (Grid.FixedRows() + 1 >= Grid.RowCount()) return false;
    return Grid.HasDataCheckBox(shown, Grid.FixedRows()) && Grid.HasDataCheckBox(shown, Grid.FixedRows() + 1) &&
           !Grid.FilterDropDown().TextChecked().empty() && !Grid.FilterDropDown().TextUnChecked().empty();
}

void TExtGridSortFilterPart::AddFilterValue(std::vector<std::string>& List, std::string Value)
{
    Value = ValueEntry(rtl::Trim(Value), Grid.FilterDropDown().Method());
    const bool caseSensitive = Grid.FilterDropDown().CaseSensitive();
    const auto same = [&](const std::string& e) {
        return caseSensitive ? e == Value : rtl::AnsiUpperCase(e) == rtl::AnsiUpperCase(Value);
    };
    if (std::none_of(List.begin(), List.end(), same)) List.push_back(Value);
}

// Rows hidden by filtering keep their texts in the hidden-row store; their values are
// offered again so that a filtered column can be widened. FirstOnly: one value is enough.
// The texts are read where the records keep them, which stay as they are.
void TExtGridSortFilterPart::AddHiddenFilterValues(int Column, bool CheckColumn, bool FirstOnly,
                                                   std::vector<std::string>& List)
{
    if (FirstOnly && !List.empty()) return;
    Grid.FHiddenRows->ForEachItemText(Column, [&](int Idx, const std::string& Text) {
        std::string value = rtl::Trim(Text);
        if (Grid.OnGetDisplText) Grid.OnGetDisplText(&Grid, Column, Idx, value);
        if (!CheckColumn || (value != Grid.CheckTrue() && value != Grid.CheckFalse())) AddFilterValue(List, value);
        return !FirstOnly || List.empty();
    });
}

bool TExtGridFilterSearch::GetColumnFilter(int Column, bool FirstOnly, bool IncludeHidden)
{
    std::vector<std::string> list;
    CollectColumnFilter(Column, FirstOnly, IncludeHidden, list);
    // The list keeps the order built here.
    FilterList().SetSorted(false);
    FilterList().Clear();
    for (const std::string& entry : list) FilterList().Add(entry);
    return !list.empty();
}

void TExtGridFilterSearch::CollectColumnFilter(int Column, bool FirstOnly, bool IncludeHidden,
                                               std::vector<std::string>& list)
{
    TExtStringGrid& g = Grid();
    list.clear();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    const bool checkColumn = g.FilterDropDownAuto() && part.IsFilterCheckColumn(Column);
    if (g.FilterDropDownAuto() && (Column >= g.FixedCols() || g.FilterDropDownColumns() == fdAll)) {
        if (checkColumn) {
            list = {g.FilterDropDown().TextChecked(), g.FilterDropDown().TextUnChecked()};
        } else {
            const int shown = g.DisplColIndex(Column);
            for (int r = g.FixedRows(); r < g.RowCount() - g.FixedFooters(); ++r) {
                if (g.IsNode(r)) continue;
                const std::string text = g.GetCellEx(shown, r);
                part.AddFilterValue(list, g.FilterDropDown().IgnoreHTML() ? StripHtmlTags(text) : text);
                if (FirstOnly && !list.empty()) break;
            }
        }
        if (IncludeHidden || (!g.FilterIncremental() && !checkColumn))
            part.AddHiddenFilterValues(Column, checkColumn, FirstOnly, list);
        if (g.FilterDropDown().Sorted()) std::stable_sort(list.begin(), list.end(), EntryLess);
        // The entry that clears the filter heads the list, also above an empty cell's entry.
        if (!g.FilterDropDownClear().empty() && !g.FilterDropDownCheck())
            list.insert(list.begin(), g.FilterDropDownClear());
    } else if (g.FilterDropDown().Sorted()) {
        std::stable_sort(list.begin(), list.end(), EntryLess);
    }
    if (g.OnGetColumnFilter) g.OnGetColumnFilter(&g, Column, list);
}

// The check captions of the list stand for the column's check texts.
std::string TExtGridSortFilterPart::FilterCheckText(int Column, const std::string& Text)
{
    if (!IsFilterCheckColumn(Column)) return Text;
    if (Text == Grid.FilterDropDown().TextChecked()) return Grid.CheckTrue();
    if (Text == Grid.FilterDropDown().TextUnChecked()) return Grid.CheckFalse();
    return Text;
}

void TExtGridFilterSearch::FilterListSelect(int ItemIndex)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    g.FocusGrid();
    const int column = part.FilterCol;
    if (column < 0 || column >= g.TotalColCount() || ItemIndex < 0 || DropList() == nullptr ||
        ItemIndex >= DropList()->Count()) {
        part.FilterCol = -1;
        return;
    }
    GetColumnFilter(column, false, false);
    // A list filled by the application rather than from the column names its own entries.
    const std::string entry =
        ItemIndex < FilterList().Count() ? FilterList().Strings(ItemIndex) : DropList()->Items().Strings(ItemIndex);
    const std::string friendly = part.FilterCheckText(column, BeforeTab(entry));
    if (g.AutoFilterUpdate()) SetFilterActive(false);
    std::string condition = part.FilterCheckText(column, AfterTab(entry));
    if (entry == g.FilterDropDownClear()) condition.clear();
    if (condition.size() > 2 && condition.front() == '"' && condition.back() == '"')
        condition = condition.substr(1, condition.size() - 2);
    g.FilterSelect(column, ItemIndex, friendly, condition);
    if (g.FilterDropDown().Method() == fmExpression && !HoldsAny(condition, "<>=!") && HoldsAny(condition, "& ") &&
        condition.front() != '"')
        condition = "\"" + condition + "\"";
    if (!g.FilterDropDownMultiCol()) g.Filter().Clear();
    if (!condition.empty()) {
        TFilterData& item = g.Filter().GetColFilter(column);
        item.SetCondition(condition);
        item.SetFriendlyName(friendly);
        item.SetCaseSensitive(g.FilterDropDown().CaseSensitive());
    } else {
        g.Filter().RemoveColumnFilter(column);
    }
    if (g.AutoFilterUpdate()) {
        g.BeforeFilter();
        g.SetFixedRowAlways(true);
        SetFilterActive(true);
        if (g.FixedRows() < g.RowCount()) g.SetRow(g.FixedRows());
        if (g.OnFilterDone) g.OnFilterDone(&g);
    }
    part.FilterCol = -1;
}

void TExtGridFilterSearch::FilterListCheck(int ItemIndex)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    TDropCheckList* list = DropCheckList();
    const int column = part.FilterCol;
    if (list == nullptr || ItemIndex < 0 || ItemIndex >= list->Count() || column < 0 || column >= g.TotalColCount())
        return;
    if (g.OnFilterCheckMouseDown) g.OnFilterCheckMouseDown(&g, column, ItemIndex, list->Checked(ItemIndex));
    GetColumnFilter(column, false, false);
    if (g.AutoFilterUpdate()) SetFilterActive(false);
    if (g.FilterDropDownMultiCol()) g.Filter().RemoveColumnFilter(column);
    else g.Filter().Clear();
    bool allChecked = true;
    for (int i = 0; i < list->Count(); ++i) allChecked = allChecked && list->Checked(i);
    if (g.OnFilterCheckClick) g.OnFilterCheckClick(&g, column, ItemIndex, list->Checked(ItemIndex));
    std::vector<std::string> conditions;
    std::vector<std::string> friendly;
    for (int i = 0; !allChecked && i < list->Count(); ++i) {
        if (!list->Checked(i)) continue;
        // Incremental filtering takes the checked items as they are shown; otherwise an item
        // stands for its entry of the value list (a list the application filled itself
        // names its own items).
        const std::string& shown = list->Items().Strings(i);
        const std::string text = part.FilterCheckText(column, g.FilterIncremental()      ? ShownValue(shown)
                                                              : i < FilterList().Count() ? FilterList().Strings(i)
                                                                                         : shown);
        std::string condition;
        if (text.empty() || text == " ") condition = EmptyCondition;
        else if (text.find('\t') != std::string::npos) condition = AfterTab(text);
        else if (g.FilterDropDown().Method() == fmExpression && HoldsAny(text, "&() ")) condition = "\"" + text + "\"";
        else condition = text;
        if (text == g.FilterDropDownClear()) condition.clear();
        conditions.push_back(condition);
        friendly.push_back(BeforeTab(text));
    }
    g.FilterCheck(column, conditions);
    const std::string joined = JoinWithBars(conditions);
    if (!joined.empty()) {
        TFilterData& item = g.Filter().Add();
        item.SetFriendlyName(JoinWithBars(friendly));
        item.SetCondition(joined);
        item.SetColumn(static_cast<std::int16_t>(column));
        item.SetCaseSensitive(g.FilterDropDown().CaseSensitive());
        const bool literal = joined.find("</") != std::string::npos || g.FilterDropDown().Method() == fmLiteral;
        item.SetMethod(literal ? fmLiteral : fmExpression);
        item.SetOperation(g.Filter().Count() == 1 ? foNONE : foAND);
    }
    if (g.Filter().Count() > 0) g.BeforeFilter();
    SetFilterActive(g.Filter().Count() > 0);
    if (g.OnFilterDone) g.OnFilterDone(&g);
    list->Invalidate();
}

}  // namespace grid
