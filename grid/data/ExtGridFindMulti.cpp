// The string grid's finding of rows by one condition per column, and finding on wide texts.
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilFilter.h"
#include "platform/rtl/Exceptions.h"

namespace grid {

namespace {

// The filter term of a condition; a text holding a blank is quoted so it stays one term.
std::string BuildSearchCondition(std::string Text, TExtStringGrid::TMultiSearchType Type)
{
    // A text holding a blank is wrapped in double quotes before the wildcards are added. For
    // example, "New York" with stContains becomes *"New York"*.
    if (Text.find(' ') != std::string::npos) Text = "\"" + Text + "\"";
    switch (Type) {
    case TExtStringGrid::stStartsWith: return Text + "*";
    case TExtStringGrid::stEndsWith: return "*" + Text;
    case TExtStringGrid::stContains: return "*" + Text + "*";
    case TExtStringGrid::stEqual: return Text;
    case TExtStringGrid::stNotEqual: return "!" + Text;
    case TExtStringGrid::stNotContains: return "!*" + Text + "*";
    }
    // An enum value outside the listed cases gives the plain text, so it matches like stEqual.
    return Text;
}

}  // namespace

rtl::TPoint TExtGridFilterSearch::FindWide(rtl::TPoint StartCell, const std::string& s, TExtStringGrid::TFindParams FindParams)
{
    TExtStringGrid& g = Grid();
    g.ExportNotification(TExtStringGrid::esExportStart, -1);
    rtl::TPoint result{-1, -1};
    // The worker fills result only on a match, so result stays at {-1, -1} when nothing is found.
    g.SortFilterPart().FindCellWorker(StartCell, s, FindParams, result);
    g.ExportNotification(result.X == -1 ? TExtStringGrid::esExportDone : TExtStringGrid::esExportFail, -1);
    return result;
}

int TExtGridFilterSearch::FindMulti(const std::vector<std::string>& Conditions, const std::vector<int>& Columns,
                                    const std::vector<TMultiSearchType>& SearchTypes,
                                    const std::vector<bool>& CaseSensitive, bool IgnoreHTML, bool AutoGoto)
{
    TExtStringGrid& g = Grid();
    const std::size_t n = Conditions.size();
    // The four vectors are read in parallel by index, so a length mismatch throws before any
    // search state changes.
    if (Columns.size() != n || SearchTypes.size() != n || CaseSensitive.size() != n)
        throw rtl::Exception("Array size of parameters not matching");
    auto find = std::make_unique<TExtGridSortFilterPart::TMultiFind>();
    for (std::size_t i = 0; i < n; ++i) find->Conditions.push_back(BuildSearchCondition(Conditions[i], SearchTypes[i]));
    find->Columns = Columns;
    find->CaseSensitive = CaseSensitive;
    find->IgnoreHTML = IgnoreHTML;
    find->AutoGoto = AutoGoto;
    TExtGridSortFilterPart& part = g.SortFilterPart();
    // This replaces any earlier search, and FindMultiNext reuses these stored conditions.
    part.MultiFind = std::move(find);
    // Row -1 marks that nothing has been found yet, so FindMultiNext after a failed search starts
    // again at the top.
    SetSearchCell(rtl::TPoint{0, -1});
    return part.FindMultiFrom(g.FixedRows());
}

int TExtGridFilterSearch::FindMultiNext()
{
    TExtGridSortFilterPart& part = Grid().SortFilterPart();
    // Without a prior FindMulti there are no conditions to test, so this returns -1.
    if (!part.MultiFind) return -1;
    // The search resumes one row past the last match. For example, a match at row 5 continues from
    // row 6.
    return part.FindMultiFrom(SearchCell().Y + 1);
}

int TExtGridSortFilterPart::FindMultiFrom(int FirstRow)
{
    const TMultiFind& find = *MultiFind;
    // The loop starts no higher than the first data row and skips footer rows. With RowCount 10
    // and 1 footer, it stops after row 8.
    for (int r = std::max(FirstRow, Grid.FixedRows()); r < Grid.RowCount() - Grid.FixedFooters(); ++r) {
        bool all = true;
        // Conditions are joined by AND, so the first failing condition ends the check of that row.
        for (std::size_t i = 0; i < find.Conditions.size() && all; ++i) {
            const std::string cell = Grid.GetCellEx(find.Columns[i], r);
            const std::string text = find.IgnoreHTML ? StripHtmlTags(cell) : cell;
            all = MatchFilterTerm(find.Conditions[i], text, find.CaseSensitive[i]);
        }
        if (!all) continue;
        // The match is recorded so that FindMultiNext continues below it. When no row matches, the
        // stored search cell is left unchanged.
        Grid.SetSearchCell(rtl::TPoint{0, r});
        if (find.AutoGoto) Grid.SetRowEx(r);
        return r;
    }
    return -1;
}

}  // namespace grid
