// String grid grouping: header node rows per run of equal values, summary rows, sub-groups and group calculations.
#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "grid/core/BaseGrid.h"
#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridCalcRange.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "platform/rtl/Format.h"

namespace grid {

namespace {

bool IsColor(gfx::TColor c) { return c != clGridNone && c != gfx::clNone; }

int LastDataRow(TExtStringGrid& grid) { return grid.RowCount() - grid.FixedFooters() - 1; }

bool IsSubGroupNode(TExtStringGrid& grid, int ARow, int ACol)
{
    const TCellGraphic* g = grid.GetCellGraphic(grid.CellNode().NodeColumn(), ARow);
    if (g == nullptr || g->CellType() != ctNode) return false;
    const long long* col = std::get_if<long long>(&g->CellVar());
    return col != nullptr && *col == ACol;
}

// Header or summary colours on the cells of a row from FromCol on (the whole row when
// AsCells is off).
void ColorGroupRow(TExtStringGrid& grid, int ARow, int FromCol, bool Header, bool AsCells)
{
    const TGrouping& g = grid.Grouping();
    const gfx::TColor color = Header ? g.HeaderColor() : g.SummaryColor();
    const gfx::TColor colorTo = Header ? g.HeaderColorTo() : g.SummaryColorTo();
    const gfx::TColor text = Header ? g.HeaderTextColor() : g.SummaryTextColor();
    if (!IsColor(color) && !IsColor(colorTo) && !IsColor(text)) return;
    for (int c = AsCells ? FromCol : 0; c < grid.ColCount(); ++c) {
        TCellProperties* props = grid.GetCellProperties(c, ARow);
        if (IsColor(color)) props->SetBrushColor(color);
        if (IsColor(colorTo)) props->SetBrushColorTo(colorTo);
        if (IsColor(text)) props->SetFontColor(text);
    }
}

void ResetGroupRowColors(TExtStringGrid& grid, int ARow)
{
    for (int c = 0; c < grid.ColCount(); ++c) {
        if (!grid.HasCellProperties(c, ARow)) continue;
        TCellProperties* props = grid.GetCellPropsDirect(c, ARow);
        props->SetBrushColor(clGridNone);
        props->SetBrushColorTo(clGridNone);
        props->SetFontColor(clGridNone);
    }
}

// Ends the group whose header stands at Header at the row Row: with summaries, every group
// but the first gets the summary of the group above it inserted at Header first.
void CloseGroupHeader(TExtStringGrid& grid, int Header, int Row, int& Inserted)
{
    Inserted = 0;
    if (Header > grid.FixedRows() && grid.Grouping().Summary()) {
        grid.InsertRows(Header, 1);
        grid.SetSummaryRow(grid.RealRowIndex(Header));
        if (!grid.Grouping().MergeSummary()) ColorGroupRow(grid, Header, grid.FixedCols(), false, false);
        grid.AddNode(grid.RealRowIndex(Header + 1), Row - Header);
        Inserted = 1;
        return;
    }
    grid.AddNode(grid.RealRowIndex(Header), Row - Header);
}

}  // namespace

// Grouping takes every record into a group by the value it holds. A record hidden by HideRow,
// a filter or a contracted node has no displayed place among the groups, so grouping while
// rows are hidden is refused: the record would stand outside every group and ungrouping
// would give it another group's value.
void TExtGridRowsColumns::Group(int ColIndex)
{
    TExtStringGrid& g = Grid();
    if (ColIndex < g.FixedCols()) return;
    if (g.FGroupColumn >= 0) UnGroup();
    if (NumHiddenRows() > 0)
        throw VIdoZovuVozir("Cannot group while " + std::to_string(NumHiddenRows()) +
                            " rows are hidden or filtered out: show every row first");
    if (g.RowCount() <= g.FixedRows() || ColIndex >= g.ColCount()) return;
    if (ColIndex < g.ColumnSize().StretchColumn()) g.ColumnSize().SetStretchColumn(g.ColumnSize().StretchColumn() - 1);
    g.BeginUpdate();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    part.IsGrouping = true;
    // The grid remembers the group column by its real index, so that hidden columns left of
    // it do not shift where ungrouping puts it back.
    g.FGroupColumn = g.RealColIndex(ColIndex);
    part.GroupWidth = g.ColWidths(ColIndex);
    part.GroupCaption = g.FixedRows() > 0 ? g.GetGridCell(ColIndex, 0) : std::string();
    part.GroupFooter = g.FixedFooters() > 0 ? g.GetGridCell(ColIndex, g.RowCount() - 1) : std::string();
    if (g.SortSettings().AutoSortForGrouping()) {
        g.SortSettings().SetColumn(ColIndex);
        g.QSort();
    }
    const int textCol = ColIndex == 1 ? 2 : 1;
    std::optional<std::string> previous;
    int header = -1;
    for (int r = g.FixedRows(); r <= LastDataRow(g); ++r) {
        std::string value = g.GetGridCell(ColIndex, r);
        if (previous.has_value() && *previous == value) continue;
        if (header >= 0) {
            int inserted = 0;
            CloseGroupHeader(g, header, r, inserted);
            r += inserted;
        }
        InsertRows(r, 1);
        g.SetGridCell(textCol, r, value);
        if (!g.Grouping().MergeHeader()) ColorGroupRow(g, r, g.FixedCols(), true, false);
        header = r;
        previous = std::move(value);
    }
    if (header < 0) {
        AddNode(RealRowIndex(g.FixedRows()), LastDataRow(g) - g.FixedRows() + 1);
    } else {
        int inserted = 0;
        CloseGroupHeader(g, header, LastDataRow(g) + 1, inserted);
        if (g.Grouping().Summary()) {
            const int at = LastDataRow(g) + 1;
            InsertRows(at, 1);
            SetSummaryRow(RealRowIndex(at));
            if (!g.Grouping().MergeSummary()) ColorGroupRow(g, at, g.FixedCols(), false, false);
        }
    }
    RemoveCols(g.FGroupColumn, 1);
    if (g.Grouping().MergeHeader() || (g.Grouping().MergeSummary() && g.Grouping().Summary())) {
        MergeGroupRows();
        for (int r = g.FixedRows(); r <= LastDataRow(g); ++r) {
            if (g.IsNode(r) && g.Grouping().MergeHeader()) ColorGroupRow(g, r, 1, true, true);
            if (g.IsSummary(r) && g.Grouping().MergeSummary()) ColorGroupRow(g, r, 1, false, true);
        }
    }
    if (g.CellNode().ExpandOne())
        for (int r = g.FixedRows(); r <= LastDataRow(g); ++r)
            if (g.IsNode(r)) {
                // Expanding the first node contracts every other one.
                ContractNode(RealRowIndex(r));
                ExpandNode(RealRowIndex(r));
                break;
            }
    if (g.Col() >= g.ColCount() && g.FixedCols() < g.ColCount()) g.SetCol(g.FixedCols());
    if (g.RowCount() > g.FixedRows()) g.SetRow(g.FixedRows());
    part.IsGrouping = false;
    g.EndUpdate();
    if (g.SearchFooter().Visible()) g.UpdateSearchPanel();
}

void TExtGridRowsColumns::UnGroup()
{
    TExtStringGrid& g = Grid();
    if (g.FGroupColumn <= 0) return;
    const bool expandOne = g.CellNode().ExpandOne();
    // The filtered records come back through the filter itself before the groups go, so each
    // is again in its group's place when the group column takes its values back.
    if (g.FilterActive()) g.SetFilterActive(false);
    g.CellNode().SetExpandOne(false);
    g.BeginUpdate();
    TExtGridSortFilterPart& part = g.SortFilterPart();
    ExpandAll();
    InsertCols(g.FGroupColumn, 1);
    const int column = g.DisplColIndex(g.FGroupColumn);
    g.SetColWidths(column, part.GroupWidth);
    if (g.ColumnSize().StretchColumn() > column) g.ColumnSize().SetStretchColumn(g.ColumnSize().StretchColumn() + 1);
    if (g.FixedRows() > 0) g.SetGridCell(column, 0, part.GroupCaption);
    if (g.FixedFooters() > 0) g.SetGridCell(column, g.RowCount() - 1, part.GroupFooter);
    part.IsGrouping = true;
    const int textCol = column == 1 ? 2 : 1;
    std::string value;
    int r = g.FixedRows();
    while (r <= LastDataRow(g)) {
        if (!g.IsNode(r)) {
            if (!g.IsSummary(r)) g.SetGridCell(column, r, value);
            ++r;
            continue;
        }
        if (g.Grouping().Summary()) {
            const int summary = r + GetNodeSpan(r);
            if (summary <= LastDataRow(g) && g.IsSummary(summary)) {
                if (g.IsMergedCell(g.FixedCols(), summary)) g.SplitCells(g.FixedCols(), summary);
                RemoveRows(summary, 1);
            }
        }
        value = g.GetGridCell(textCol, r);
        RemoveNode(RealRowIndex(r));
        if (g.IsMergedCell(g.FixedCols(), r)) g.SplitCells(g.FixedCols(), r);
        RemoveRows(r, 1);
    }
    part.IsGrouping = false;
    g.FGroupColumn = -1;
    g.CellNode().SetExpandOne(expandOne);
    g.EndUpdate();
    g.Invalidate();
}

bool TExtGridRowsColumns::IsGrouping() const { return Grid().SortFilterPart().IsGrouping; }

void TExtGridRowsColumns::SetGroupColumn(int Value)
{
    if (Value == -1) UnGroup();
    else if (Value > 0) Group(Value);
}

// ----- sub-groups

void TExtGridRowsColumns::SubGroup(int ColIndex)
{
    TExtStringGrid& sg = Grid();
    if (ColIndex < sg.FixedCols() || ColIndex >= sg.ColCount() || sg.RowCount() <= sg.FixedRows()) return;
    sg.BeginUpdate();
    sg.FGroupColumn = ColIndex;
    TExtGridSortFilterPart& part = sg.SortFilterPart();
    part.GroupWidth = sg.ColWidths(ColIndex);
    part.GroupCaption = sg.FixedRows() > 0 ? sg.GetGridCell(ColIndex, 0) : std::string();
    part.GroupFooter = sg.FixedFooters() > 0 ? sg.GetGridCell(ColIndex, sg.RowCount() - 1) : std::string();
    const int textCol = std::min(ColIndex + 1, sg.ColCount() - 1);
    auto closeSubGroup = [&sg, ColIndex](int header, int boundary) {
        if (header < 0 || sg.IsNode(header) || sg.IsSummary(header)) return;
        sg.AddNode(sg.RealRowIndex(header), boundary - header);
        if (TCellGraphic* g = sg.GetCellGraphic(sg.CellNode().NodeColumn(), header))
            g->SetCellVar(static_cast<long long>(ColIndex));
    };
    std::optional<std::string> previous;
    int header = -1;
    for (int r = sg.FixedRows() + 1; r <= LastDataRow(sg); ++r) {
        const bool structural = sg.IsNode(r) || sg.IsSummary(r);
        std::string value = structural ? std::string() : sg.GetFormattedCell(ColIndex, r);
        if (structural || !previous.has_value() || *previous != value) {
            closeSubGroup(header, r);
            header = -1;
            if (!structural) {
                // The new header goes in before the boundary row as a child of its group.
                InsertChildRow(RealRowIndex(r), 0);
                sg.SetGridCell(textCol, r, value);
                if (sg.Grouping().MergeHeader()) {
                    if (sg.ColCount() - textCol > 1) sg.MergeCells(textCol, r, sg.ColCount() - textCol, 1);
                    ColorGroupRow(sg, r, textCol, true, true);
                } else {
                    ColorGroupRow(sg, r, textCol, true, false);
                }
                header = r;
                ++r;
            }
        }
        // The value shows only in its header; a group header or summary starts afresh, so
        // that the first sub-group of every group gets a header of its own.
        if (structural) {
            previous.reset();
        } else {
            previous = std::move(value);
            sg.SetGridCell(ColIndex, r, "");
        }
    }
    closeSubGroup(header, LastDataRow(sg) + 1);
    if (sg.Grouping().Summary()) {
        const int at = LastDataRow(sg) + 1;
        InsertRows(at, 1);
        SetSummaryRow(RealRowIndex(at));
        if (sg.Grouping().MergeSummary() && sg.ColCount() - textCol > 1)
            sg.MergeCells(textCol, at, sg.ColCount() - textCol, 1);
        ColorGroupRow(sg, at, textCol, false, sg.Grouping().MergeSummary());
    }
    if (sg.RowCount() > sg.FixedRows()) sg.SetRow(sg.FixedRows());
    sg.EndUpdate();
}

void TExtGridRowsColumns::SubUnGroup(int ColIndex)
{
    TExtStringGrid& g = Grid();
    g.BeginUpdate();
    ExpandAll();
    const int textCol = std::min(ColIndex + 1, g.ColCount() - 1);
    std::string value;
    int r = g.FixedRows();
    while (r <= LastDataRow(g)) {
        if (IsSubGroupNode(g, r, ColIndex)) {
            value = g.GetGridCell(textCol, r);
            RemoveNode(RealRowIndex(r));
            if (g.Grouping().MergeHeader() && g.IsMergedCell(textCol, r)) g.SplitCells(textCol, r);
            ResetGroupRowColors(g, r);
            RemoveChildRow(RealRowIndex(r));
            continue;
        }
        if (!g.IsNode(r) && !g.IsSummary(r)) g.SetGridCell(ColIndex, r, value);
        ++r;
    }
    g.EndUpdate();
}

// ----- calculations

namespace {

// The first displayed row at or below ADispl that stands at or past the real row RealRow:
// where a group whose rows end before RealRow gives way to what follows it.
int FirstDisplayedFrom(TExtStringGrid& grid, int ADispl, int RealRow)
{
    int r = ADispl;
    while (r < grid.RowCount() && grid.RealRowIndex(r) < RealRow) ++r;
    return r;
}

}  // namespace

// A node's span counts real rows, so a group and its summary row are found by real index:
// rows hidden by HideRow, a filter or a contracted sub-node inside the group neither shift
// its summary onto the next group's header nor leave it stale. The figures take every row
// of the group, hidden ones too (as its count does); a summary row that is hidden itself
// gets its figure in its record. The custom event, which reads the grid's displayed cells,
// gets the group's displayed rows.
void TExtGridRowsColumns::GroupCalc(int ACol, int Method)
{
    TExtStringGrid& g = Grid();
    static const TColumnCalcType footerCalc[] = {acNONE, acSUM, acAVG, acMIN, acMAX, acCOUNT, acNONE, acNONE, acNONE};
    if (Method < 1 || Method > 8) return;
    TColumnCalc calc(g);
    // Without hidden rows the real rows are the displayed ones, read as displayed cells.
    TColumnRange range = calc.ResolveColumnRange(0, 0, g.NumHiddenRows() > 0);
    const int realCol = g.RealColIndex(ACol);
    const int realEnd = g.TotalRowCount() - g.FixedFooters();
    int r = g.FixedRows();
    while (r <= LastDataRow(g)) {
        if (!g.IsNode(r) || GetNodeState(r)) {
            ++r;
            continue;
        }
        const int span = std::max(GetNodeSpan(r), 1);
        const int header = RealRowIndex(r);
        const int next = FirstDisplayedFrom(g, r + 1, header + span);
        range.From = header + 1;
        range.To = std::min(header + span - 1, realEnd - 1);
        const int target = g.Grouping().Summary() ? header + span : header;
        if (target < g.TotalRowCount()) {
            std::string text;
            switch (Method) {
            case 1: text = rtl::Format(g.FloatFormat(), {calc.ColumnSumIn(ACol, range)}); break;
            case 2: text = rtl::Format(g.FloatFormat(), {calc.ColumnAvgIn(ACol, range)}); break;
            case 3: text = rtl::Format(g.FloatFormat(), {calc.ColumnExtremeIn(ACol, range, false)}); break;
            case 4: text = rtl::Format(g.FloatFormat(), {calc.ColumnExtremeIn(ACol, range, true)}); break;
            case 5: text = std::to_string(span - 1); break;
            case 6: text = rtl::Format(g.FloatFormat(), {g.DoGroupCalc(ACol, r + 1, next - 1)}); break;
            case 7: text = rtl::Format(g.FloatFormat(), {calc.ColumnDistinctIn(ACol, range)}); break;
            case 8: text = rtl::Format(g.FloatFormat(), {calc.ColumnStdDevIn(ACol, range)}); break;
            }
            g.SetAllCells(realCol, target, text);
        }
        r = next;
    }
    if (g.FloatingFooter().Visible() && footerCalc[Method] != acNONE)
        g.FloatingFooter().SetColumnCalc(ACol, footerCalc[Method]);
}

void TExtGridRowsColumns::MergeGroupRows()
{
    TExtStringGrid& g = Grid();
    const int width = g.ColCount() - g.FixedCols();
    if (width < 1) return;
    for (int r = g.FixedRows(); r <= LastDataRow(g); ++r) {
        const bool header = g.IsNode(r) && g.Grouping().MergeHeader();
        const bool summary = g.IsSummary(r) && g.Grouping().MergeSummary();
        if ((header || summary) && width > 1) g.MergeCells(g.FixedCols(), r, width, 1);
    }
}

void TExtGridRowsColumns::SplitGroupRows()
{
    TExtStringGrid& g = Grid();
    for (int r = g.FixedRows(); r <= LastDataRow(g); ++r) {
        const bool header = g.IsNode(r) && g.Grouping().MergeHeader();
        const bool summary = g.IsSummary(r) && g.Grouping().MergeSummary();
        if ((header || summary) && g.IsMergedCell(g.FixedCols(), r)) g.SplitCells(g.FixedCols(), r);
    }
}

}  // namespace grid
