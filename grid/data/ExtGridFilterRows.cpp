// String grid row filtering: whether a row passes the filter conditions, filter levels and the filter-type menu.
#include <cmath>
#include <string>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/FilterLists.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/foundation/ExtUtilFilter.h"
#include "grid/foundation/ExtUtilTextForms.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

bool StartsWith(const std::string& text, const std::string& part) { return text.compare(0, part.size(), part) == 0; }

bool EndsWith(const std::string& text, const std::string& part)
{
    return text.size() >= part.size() && text.compare(text.size() - part.size(), part.size(), part) == 0;
}

// Upper case of the ASCII letters only, as whole-row matching compares.
std::string AsciiUpper(std::string text)
{
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

// A literal condition: alternatives separated by "|", each matching an equal text; two
// double quotes match the empty text.
bool MatchLiteral(const std::string& condition, const std::string& text)
{
    if (condition == "\"\"") return text.empty();
    if (condition.find('|') == std::string::npos) return text == condition;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = condition.find('|', start);
        const std::string alternative = condition.substr(start, bar == std::string::npos ? bar : bar - start);
        if (alternative == text) return true;
        if (bar == std::string::npos) return false;
        start = bar + 1;
    }
}

bool Join(TFilterOperation op, bool result, bool match)
{
    switch (op) {
    case foSHORT:
    case foNONE: return match;
    case foAND: return result && match;
    case foXOR: return result != match;
    case foOR: return result || match;
    }
    return match;
}

// Rows that failed a filter pass leave the view: suppressed to height 0, or hidden as one
// new filter level.
void FilterOutRows(TExtStringGrid& grid, const TIntList& Rows)
{
    if (grid.FilterType() == ftSuppress) {
        for (int r : Rows.Values()) grid.SuppressRow(r);
    } else {
        grid.HideRowList(Rows);
    }
}

// Undoes what FilterOutRows did last: every suppressed row back, or the last hide level.
void ShowFilteredRows(TExtStringGrid& grid)
{
    if (grid.FilterType() == ftSuppress)
        grid.UnSuppressAllRows();
    else
        grid.UnHideRowList();
}

}  // namespace

// The text of the row that one condition tests, by the item's Data kind. For a whole-row
// test the start-of-cell marker is returned in Prefix.
std::string TExtGridSortFilterPart::FilterCellText(int ARow, const TFilterData& Item, std::string& Prefix,
                                                   std::string& Suffix)
{
    const int col = Item.Column();
    switch (Item.Data()) {
    case fcNormal: return Grid.GetGridCell(col, ARow);
    case fcStripHTML: return StripHtmlTags(Grid.GetCellEx(col, ARow));
    case fcCalculated: return Grid.GetCellValue(col, ARow);
    case fcRow: {
        std::string row;
        const TIntList& ignored = IgnoreColumns;
        if (ignored.Count() == 0) {
            for (int c = 0; c < Grid.ColCount(); ++c) row += Grid.GetCellEx(c, ARow) + "\r\n";
            Prefix = "\n";
        } else {
            for (int c = 0; c < Grid.ColCount(); ++c)
                if (!ignored.HasValue(c)) row += "," + Grid.GetGridCell(c, ARow);
            Prefix = ",";
        }
        return row;
    }
    case fcVirtual: break;
    }
    std::string text = Grid.GetCellEx(col, ARow);
    if (text.find("</") != std::string::npos) text = StripHtmlTags(text);
    if (!text.empty()) return text;
    TSortStyle style = ssAutomatic;
    Grid.GetColFormat(col, style, Prefix, Suffix);
    if (style != ssImages) return text;
    TCellGraphic* graphic = Grid.GetCellGraphic(col, ARow);
    const bool hasImage = graphic != nullptr && (graphic->CellType() == ctImageList || graphic->CellType() == ctDataImage);
    return hasImage ? std::to_string(graphic->CellIndex()) : std::string("-1");
}

bool TExtGridFilterSearch::MatchFilterRow(int ARow)
{
    TExtStringGrid& g = Grid();
    bool result = true;
    TFilter& filter = g.Filter();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    for (int i = 0; i < filter.Count(); ++i) {
        const TFilterData& item = filter.Items(i);
        if (!item.Enabled()) continue;
        bool match = false;
        try {
            std::string prefix = item.Prefix();
            std::string suffix = item.Suffix();
            std::string text = part.FilterCellText(ARow, item, prefix, suffix);
            std::string condition = item.Condition();
            if (item.RemoveAccented()) {
                text = RemoveAccents(rtl::Trim(text));
                condition = RemoveAccents(condition);
            } else {
                text = rtl::Trim(text);
            }
            if (text.find("|\\") != std::string::npos) text = DecodeUnicodeEscapes(text);
            if (item.Data() == fcRow) {
                // The marker counts at the start of every cell, so the whole-row text
                // (which begins with a cell) is searched with it in front.
                text = AsciiUpper(text);
                condition = AsciiUpper(condition);
                match = g.FSearchParts->State.NarrowDownFromStart
                            ? StartsWith(text, condition) || text.find(prefix + condition) != std::string::npos
                            : text.find(condition) != std::string::npos;
            } else {
                if (!prefix.empty() && StartsWith(text, prefix)) text.erase(0, prefix.size());
                if (!suffix.empty() && EndsWith(text, suffix)) text.erase(text.size() - suffix.size());
                if (condition.empty())
                    match = true;
                else if (item.Method() == fmExpression)
                    match = EvaluateFilterCondition(condition, text, item.CaseSensitive());
                else
                    match = MatchLiteral(condition, text);
            }
        } catch (const std::exception&) {
            match = false;  // a condition that cannot be evaluated rejects the row
        }
        result = Join(item.Operation(), result, match);
        if (item.Operation() == foSHORT && !match) break;
    }
    if (g.OnCustomFilter) g.OnCustomFilter(&g, -1, ARow, std::string(), result);
    return result;
}

bool TExtGridFilterSearch::NarrowDownFromStart() const { return Grid().FSearchParts->State.NarrowDownFromStart; }
void TExtGridFilterSearch::SetNarrowDownFromStart(bool Value)
{
    Grid().FSearchParts->State.NarrowDownFromStart = Value;
}

rtl::TStringList& TExtGridFilterSearch::FilterList() { return Grid().SortFilterPart().FilterList; }

void TExtGridFilterSearch::FilterRow(int ARow)
{
    TExtStringGrid& g = Grid();
    if (!MatchFilterRow(ARow)) g.HideRow(g.RealRowIndex(ARow));
}

void TExtGridFilterSearch::ApplyFilter()
{
    TExtStringGrid& g = Grid();
    TGridSearchState& st = g.FSearchParts->State;
    st.FilterFixedRows = g.FixedRows();
    const int last = g.RowCount() - g.FixedFooters() - 1;
    const int n = g.RowCount() - g.FixedFooters() - st.FilterFixedRows;
    if (n <= 0) return;
    TIntList failing(0, 0);
    // Progress counts the rows passed over, not the rows that fail, so a filter pass
    // always ends at 100 however many rows it removes.
    int progress = 0;
    for (int r = g.FixedRows(); r <= last; ++r) {
        progress = static_cast<int>(std::lround(100.0 * (r - g.FixedRows() + 1) / n));
        if (g.FFilterNormalCellsOnly && (g.IsNode(r) || g.IsSummary(r))) continue;
        if (!MatchFilterRow(r)) failing.Add(r);
        if (g.OnFilterProgress) g.OnFilterProgress(&g, progress);
    }
    if (failing.Count() > 0) FilterOutRows(g, failing);
    if (g.OnFilterProgress) g.OnFilterProgress(&g, progress);
}

bool TExtGridFilterSearch::RemoveLastFilter()
{
    TExtStringGrid& g = Grid();
    TGridSearchState& st = g.FSearchParts->State;
    bool more = false;
    if (g.FilterLevel() >= 1) {
        ShowFilteredRows(g);
        g.SetFixedRows(st.FilterFixedRows);
        if (g.SortFilterPart().SelHidden) g.UnHideSelection();
        g.RecalcAllFooters();
        g.SetFilterLevel(g.FilterLevel() - 1);
        if (g.Filter().Count() > 0) g.Filter().Delete(g.Filter().Count() - 1);
        more = g.FilterLevel() > 1;
    }
    st.IsNarrowDown = false;
    return more;
}

void TExtGridFilterSearch::RemoveAllFilters()
{
    TExtStringGrid& g = Grid();
    if (g.FilterLevel() == 0) g.Filter().Clear();
    while (g.FilterLevel() > 0) RemoveLastFilter();
    g.FSearchParts->State.IsNarrowDown = false;
}

// --- filter-type menu of the filter-edit row

void TExtGridFilterSearch::SetFilterPopupColumn(int ACol) { Grid().FSearchParts->State.FilterPopupCol = ACol; }

void TExtGridFilterSearch::FilterPopupClick(int Index)
{
    TExtStringGrid& g = Grid();
    const int col = g.FSearchParts->State.FilterPopupCol;
    if (col < 0 || col >= g.TotalColCount() || Index < 0 || Index > static_cast<int>(ftClear)) return;
    ApplyEditRowFilter(col, static_cast<TFilterType>(Index));
}

}  // namespace grid
