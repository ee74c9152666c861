// String grid row filtering: whether a row passes the filter conditions, filter levels and the filter-type menu.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridDisplayText.h"
#include "grid/core/FilterLists.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsFilter.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/foundation/ExtUtilFilter.h"
#include "grid/foundation/ExtUtilTextForms.h"
#include "platform/rtl/BatchWorkers.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

namespace {

bool StartsWith(const std::string& text, const std::string& part) { return text.compare(0, part.size(), part) == 0; }

// Upper case of the ASCII letters only, as whole-row matching compares.
std::string AsciiUpper(std::string text)
{
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

// A literal condition: alternatives separated by "|", each matching an equal text; two
// double quotes match the empty text.
bool MatchLiteral(const std::string& condition, std::string_view text)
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

// Sets the part's filter pass for the duration of a pass (and a nested one restores the outer).
class TFilterPassScope {
public:
    TFilterPassScope(TExtGridSortFilterPart& APart, const TExtGridSortFilterPart::TFilterPass& APass)
        : FPart(APart), FOuter(APart.FilterPass)
    {
        FPart.FilterPass = &APass;
    }
    ~TFilterPassScope() { FPart.FilterPass = FOuter; }
    TFilterPassScope(const TFilterPassScope&) = delete;
    TFilterPassScope& operator=(const TFilterPassScope&) = delete;

private:
    TExtGridSortFilterPart& FPart;
    const TExtGridSortFilterPart::TFilterPass* FOuter;
};

// Undoes what FilterOutRows did last: every suppressed row back, or the last hide level.
void ShowFilteredRows(TExtStringGrid& grid)
{
    if (grid.FilterType() == ftSuppress) grid.UnSuppressAllRows();
    else grid.UnHideRowList();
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
    const bool hasImage =
        graphic != nullptr && (graphic->CellType() == ctImageList || graphic->CellType() == ctDataImage);
    return hasImage ? std::to_string(graphic->CellIndex()) : std::string("-1");
}

// The enabled items of the Filter collection read once, in order, so that a pass over many
// rows reads each condition once: accents removed, a whole-row condition upper-cased and an
// expression parsed, the item's settings copied.
struct TExtGridSortFilterPart::TFilterPass {
    struct TItem {
        TFilterData Settings;
        std::string Condition;
        // The parsed expression; none for a literal or empty condition, or when it could not
        // be parsed, in which case each row evaluates the condition text.
        std::optional<TFilterCondition> Expression;
        // The item's prefix and suffix, read once.
        std::string Prefix;
        std::string Suffix;
    };
    explicit TFilterPass(const TFilter& Filter);
    std::vector<TItem> Items;
};

TExtGridSortFilterPart::TFilterPass::TFilterPass(const TFilter& Filter)
{
    for (int i = 0; i < Filter.Count(); ++i) {
        const TFilterData& item = Filter.Items(i);
        if (!item.Enabled()) continue;
        TItem& prepared = Items.emplace_back();
        prepared.Settings.Assign(&item);
        prepared.Prefix = item.Prefix();
        prepared.Suffix = item.Suffix();
        prepared.Condition = item.RemoveAccented() ? RemoveAccents(item.Condition()) : item.Condition();
        if (item.Data() == fcRow) {
            prepared.Condition = AsciiUpper(prepared.Condition);
        } else if (!prepared.Condition.empty() && item.Method() == fmExpression) {
            try {
                prepared.Expression.emplace(prepared.Condition, item.CaseSensitive());
            } catch (const std::exception&) {
                prepared.Expression.reset();
            }
        }
    }
}

namespace {

using TFilterPassItem = TExtGridSortFilterPart::TFilterPass::TItem;

// Blanks and control characters trimmed at both ends, as rtl::Trim trims them.
std::string_view TrimmedView(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// The condition of a column item against the text the row gives it (trimmed, decoded).
bool MatchColumnText(const TFilterPassItem& Item, std::string_view Text, const std::string& Prefix,
                     const std::string& Suffix)
{
    if (!Prefix.empty() && Text.substr(0, Prefix.size()) == Prefix) Text.remove_prefix(Prefix.size());
    if (!Suffix.empty() && Text.size() >= Suffix.size() && Text.substr(Text.size() - Suffix.size()) == Suffix)
        Text.remove_suffix(Suffix.size());
    if (Item.Condition.empty()) return true;
    if (Item.Settings.Method() != fmExpression) return MatchLiteral(Item.Condition, Text);
    if (Item.Expression) return Item.Expression->Matches(Text);
    return EvaluateFilterCondition(Item.Condition, Text, Item.Settings.CaseSensitive());
}

// The two-character marks a cell's text may hold that change the text a filter tests: a
// closing HTML tag ("</", stripped from a displayed text) and a Unicode escape ("|\\",
// decoded). Found in one pass over the text, which for the short texts of most cells costs
// less than a library search for each.
struct TTextMarks {
    bool Html = false;
    bool Escape = false;
};

TTextMarks FindTextMarks(std::string_view Text)
{
    TTextMarks marks;
    for (std::size_t i = 1; i < Text.size(); ++i) {
        const char prev = Text[i - 1];
        if (prev == '<' && Text[i] == '/') marks.Html = true;
        else if (prev == '|' && Text[i] == '\\') marks.Escape = true;
    }
    return marks;
}

// Whether the item's text for the row is the cell's own text, so that it can be matched
// where it lies in the cell: a plain column text always is; a displayed text is when nothing
// changes the display (DisplayIsCellText) and the text is one the display would show as it
// stands (not empty, which may stand for a column's image, and no HTML to strip).
bool ItemTextIsCellText(const TFilterData& Settings, const std::string& Cell, const TTextMarks& Marks,
                        bool DisplayIsCellText)
{
    if (Settings.RemoveAccented()) return false;
    if (Settings.Data() == fcNormal) return true;
    return Settings.Data() == fcVirtual && DisplayIsCellText && !Cell.empty() && !Marks.Html;
}

// A column item against the cell's text where it lies, when that text is the item's text as
// it stands (no escapes to decode); none when the row must make the item's text. An escape
// lies inside the trimmed text whenever it lies in the cell: trimming takes only blanks and
// control characters.
std::optional<bool> MatchCellAsItLies(const TFilterPassItem& Item, const std::string& Cell, bool DisplayIsCellText)
{
    const TTextMarks marks = FindTextMarks(Cell);
    if (!ItemTextIsCellText(Item.Settings, Cell, marks, DisplayIsCellText) || marks.Escape) return std::nullopt;
    return MatchColumnText(Item, TrimmedView(Cell), Item.Prefix, Item.Suffix);
}

// One item against one row. A text that is the cell's own is matched where it lies in the
// cell; every other text kind is made as the item asks. FromStart: a whole-row condition may
// match at the start of any cell.
bool MatchFilterItem(TExtGridSortFilterPart& Part, int ARow, const TFilterPassItem& Item, bool FromStart,
                     bool DisplayIsCellText)
{
    TExtStringGrid& grid = Part.Grid;
    const TFilterData& settings = Item.Settings;
    if (settings.Data() == fcNormal || settings.Data() == fcVirtual) {
        const std::optional<bool> match =
            MatchCellAsItLies(Item, grid.CellText(settings.Column(), ARow), DisplayIsCellText);
        if (match) return *match;
    }
    std::string prefix = settings.Prefix();
    std::string suffix = settings.Suffix();
    std::string text = Part.FilterCellText(ARow, settings, prefix, suffix);
    text = settings.RemoveAccented() ? RemoveAccents(rtl::Trim(text)) : rtl::Trim(text);
    if (text.find("|\\") != std::string::npos) text = DecodeUnicodeEscapes(text);
    if (settings.Data() != fcRow) return MatchColumnText(Item, text, prefix, suffix);
    // The marker counts at the start of every cell, so the whole-row text (which begins
    // with a cell) is searched with it in front.
    text = AsciiUpper(text);
    const std::string& condition = Item.Condition;
    return FromStart ? StartsWith(text, condition) || text.find(prefix + condition) != std::string::npos
                     : text.find(condition) != std::string::npos;
}

// Whether a pass may read its column's texts in one scan of the column rather than row by
// row: the grid is of this class (nothing overrides MatchFilterRow), no handler is there to
// run during the pass and the pass's one item reads a column's text as the cells hold it, or
// display it unchanged (cells without property objects display their own texts).
bool PassScansOneColumn(TExtStringGrid& Grid, const TExtGridSortFilterPart::TFilterPass& Pass, bool DisplayIsStoredText)
{
    if (typeid(Grid) != typeid(TExtStringGrid) || Grid.OnCustomFilter || Grid.OnFilterProgress) return false;
    if (Pass.Items.size() != 1) return false;
    const TFilterData& settings = Pass.Items.front().Settings;
    if (settings.Column() < 0) return false;
    return settings.Data() == fcNormal || (settings.Data() == fcVirtual && DisplayIsStoredText);
}

// A filled cell of the column matched where it lies: none when the row must make the text,
// or when a cell of the row holds a property object (a node, summary or merged cell, which
// MatchFilterRow and the pass treat as such).
std::optional<bool> MatchScannedCell(const TFilterPassItem& Item, const std::string& Text, const ui::TGridRowCells& Row)
{
    if (Row.HasObjects()) return std::nullopt;
    std::optional<bool> match;
    try {
        match = MatchCellAsItLies(Item, Text, true);
    } catch (const std::exception&) {
        match = false;  // a condition that cannot be evaluated rejects the row
    }
    if (!match) return std::nullopt;
    return Join(Item.Settings.Operation(), true, *match);
}

// Whether a row the scan left undecided fails the pass: node and summary rows pass untested
// when the filter reads normal cells only, as in the pass row by row.
bool UndecidedRowFails(TExtStringGrid& Grid, int Row)
{
    if (Grid.FilterNormalCellsOnly() && Grid.HasCellProps() && (Grid.IsNode(Row) || Grid.IsSummary(Row))) return false;
    return !Grid.MatchFilterRow(Row);
}

// Rows from which a column scan is shared out among worker threads: the scan reads one text
// a row from wherever the row keeps it, so that its time is the memory's, which several
// processors fetch faster than one.
constexpr int kRowsWorthWorkers = 1 << 16;
constexpr int kScanWorkers = 4;

// The scan of ScanOneColumn shared out: each worker scans a contiguous part of the rows (the
// cells are only read, nothing else runs meanwhile) and lists the rows of its part that fail
// and the rows it leaves undecided (empty cells, texts the row must make, rows holding
// property objects). The parts are then joined in order on this thread, each undecided row
// tested there in its turn. False when there are no workers to share with.
bool ScanOneColumnShared(TExtStringGrid& Grid, const TFilterPassItem& Item, int First, int Last, TIntList& Failing)
{
    const int workers = rtl::TBatchWorkers::SuitableCount(kScanWorkers);
    if (workers == 0) return false;
    struct TPart {
        std::vector<int> Fails;
        std::vector<int> Undecided;
    };
    rtl::TBatchWorkers pool(workers);
    std::vector<TPart> parts(static_cast<std::size_t>(pool.Slices()));
    pool.Start(static_cast<std::size_t>(Last - First + 1), [&](int worker, std::size_t begin, std::size_t end) {
        // Listed apart from the other workers' lists until the part is done: their ends
        // would share cache lines.
        TPart part;
        part.Fails.reserve(end - begin);
        const int from = First + static_cast<int>(begin);
        const int to = First + static_cast<int>(end) - 1;
        int next = from;
        const auto undecidedUpTo = [&](int r) {
            for (; next < r; ++next) part.Undecided.push_back(next);
        };
        Grid.ScanColumnRowCells(Item.Settings.Column(), from, to,
                                [&](int r, const std::string& text, const ui::TGridRowCells& row) {
                                    undecidedUpTo(r);
                                    next = r + 1;
                                    const std::optional<bool> passes = MatchScannedCell(Item, text, row);
                                    if (!passes) part.Undecided.push_back(r);
                                    else if (!*passes) part.Fails.push_back(r);
                                });
        undecidedUpTo(to + 1);
        parts[static_cast<std::size_t>(worker)] = std::move(part);
    });
    pool.Wait();
    for (const TPart& part : parts) {
        if (part.Undecided.empty()) {
            Failing.Append(part.Fails);
            continue;
        }
        auto fail = part.Fails.begin();
        for (const int r : part.Undecided) {
            for (; fail != part.Fails.end() && *fail < r; ++fail) Failing.Add(*fail);
            if (UndecidedRowFails(Grid, r)) Failing.Add(r);
        }
        for (; fail != part.Fails.end(); ++fail) Failing.Add(*fail);
    }
    return true;
}

// The pass of one column item over rows First..Last: the filled cells come from one scan of
// the column and are matched where they lie; an empty cell, or a text the row must make, goes
// through MatchFilterRow as every row does otherwise. Failing rows are listed in order.
void ScanOneColumn(TExtStringGrid& Grid, const TFilterPassItem& Item, int First, int Last, TIntList& Failing)
{
    if (Last - First + 1 >= kRowsWorthWorkers && ScanOneColumnShared(Grid, Item, First, Last, Failing)) return;
    int next = First;
    const auto rowByRow = [&](int to) {
        for (; next < to; ++next)
            if (UndecidedRowFails(Grid, next)) Failing.Add(next);
    };
    Grid.ScanColumnRowCells(Item.Settings.Column(), First, Last,
                            [&](int r, const std::string& text, const ui::TGridRowCells& row) {
                                rowByRow(r);
                                const std::optional<bool> passes = MatchScannedCell(Item, text, row);
                                if (!passes) {
                                    rowByRow(r + 1);
                                    return;
                                }
                                if (!*passes) Failing.Add(r);
                                next = r + 1;
                            });
    rowByRow(Last + 1);
}

}  // namespace

// Whether every cell of the row displays its own text: no property object in the row (a
// merged cell shows its base cell), and for a normal row no display event, no URL linking and
// no group count (TExtStringGrid::GetDisplText makes the displayed text from these).
bool TExtGridFilterSearch::DisplayIsCellText(int ARow) const
{
    const TExtStringGrid& g = Grid();
    if (g.HasCellProps() && g.RowHasObjects(ARow)) return false;
    if (ARow >= g.NormalRowCount()) return true;
    return DisplayTextIsStoredText(g);
}

bool TExtGridFilterSearch::MatchFilterRow(int ARow)
{
    TExtStringGrid& g = Grid();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    // Outside a filter pass the conditions are read for this row alone.
    std::optional<TExtGridSortFilterPart::TFilterPass> own;
    const TExtGridSortFilterPart::TFilterPass* pass = part.FilterPass;
    if (pass == nullptr) pass = &own.emplace(g.Filter());
    const bool fromStart = g.FSearchParts->State.NarrowDownFromStart;
    const bool displayIsCellText = DisplayIsCellText(ARow);
    bool result = true;
    for (const auto& item : pass->Items) {
        bool match = false;
        try {
            match = MatchFilterItem(part, ARow, item, fromStart, displayIsCellText);
        } catch (const std::exception&) {
            match = false;  // a condition that cannot be evaluated rejects the row
        }
        result = Join(item.Settings.Operation(), result, match);
        if (item.Settings.Operation() == foSHORT && !match) break;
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
    // Room for every row of the pass: the list never moves while it fills (address space only
    // until rows fail).
    failing.Reserve(n);
    // The conditions are read once for the whole pass.
    TExtGridSortFilterPart& part = g.SortFilterPart();
    const TExtGridSortFilterPart::TFilterPass pass(g.Filter());
    const TFilterPassScope passScope(part, pass);
    // Progress counts the rows passed over, not the rows that fail, so a filter pass
    // always ends at 100 however many rows it removes.
    // It is worked out only when a handler is there to see it.
    const auto progressAt = [n](int row, int fixedRows) {
        return static_cast<int>(std::lround(100.0 * (row - fixedRows + 1) / n));
    };
    int lastRow = -1;
    int lastFixedRows = 0;
    const bool displayIsStoredText = g.FixedRows() >= g.NormalRowCount() || DisplayTextIsStoredText(g);
    if (PassScansOneColumn(g, pass, displayIsStoredText)) {
        ScanOneColumn(g, pass.Items.front(), g.FixedRows(), last, failing);
        lastRow = last;
        lastFixedRows = g.FixedRows();
    } else {
        for (int r = g.FixedRows(); r <= last; ++r) {
            lastRow = r;
            lastFixedRows = g.FixedRows();
            // Node and summary cells are property objects: a grid without any has neither.
            if (g.FFilterNormalCellsOnly && g.HasCellProps() && (g.IsNode(r) || g.IsSummary(r))) continue;
            if (!MatchFilterRow(r)) failing.Add(r);
            if (g.OnFilterProgress) g.OnFilterProgress(&g, progressAt(r, lastFixedRows));
        }
    }
    if (failing.Count() > 0) FilterOutRows(g, failing);
    if (g.OnFilterProgress) g.OnFilterProgress(&g, lastRow < 0 ? 0 : progressAt(lastRow, lastFixedRows));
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
