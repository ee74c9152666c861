// String grid sizing to content and to the grid: column widths, row heights and the client size.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridAutoSizeSteps.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace grid {

namespace {

// Widest line of a text (lines separated by CR LF, CR or LF) in the canvas' font.
int WidestLine(gfx::TCanvas& Canvas, std::string_view Text)
{
    int widest = 0;
    std::size_t start = 0;
    while (start <= Text.size()) {
        const std::size_t end = Text.find_first_of("\r\n", start);
        const std::string line(Text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        widest = std::max(widest, Canvas.TextWidth(line));
        if (end == std::string_view::npos) break;
        start = end + (Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n' ? 2 : 1);
    }
    return widest;
}

int LineCount(std::string_view Text)
{
    int lines = 1;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        if (Text[i] == '\r' || Text[i] == '\n') ++lines;
    }
    return lines;
}

}  // namespace

// Each column of the range sized to its content, then widened by Padding within the limits.
void TExtGridRowsColumns::AutoSizeColumns(bool DoFixedCols, int Padding)
{
    TExtStringGrid& g = Grid();
    const int first = DoFixedCols ? 0 : g.FixedCols();
    const int last = DoFixedCols ? g.ColCount() - 1 : g.ColCount() - g.FixedRightCols() - 1;
    for (int c = first; c <= last; ++c) {
        AutoSizeCol(c, 0);
        if (Padding != 0)
            g.SetColWidths(c, TAutoSizeSteps::LimitSize(g.ColWidths(c) + Padding, g.MinColWidth(), g.MaxColWidth()));
    }
}

// A limit of 0 or less is absent, and equal limits limit nothing.
int TAutoSizeSteps::LimitSize(int Value, int Min, int Max)
{
    if (Min == Max) return Value;
    if (Min > 0) Value = std::max(Value, Min);
    if (Max > 0) Value = std::min(Value, Max);
    return Value;
}

// Margins plus the widest content (text, graphic, sort and filter glyphs) of the rows ColumnSize.Rows
// names (merged blocks across columns left out) plus the grid lines.
int TAutoSizeSteps::AutoSizeColWidth(int ACol)
{
    gfx::TCanvas& canvas = Grid.Canvas();
    int first = 0, last = Grid.RowCount() - 1;
    if (Grid.ColumnSize().Rows() == arNormal) {
        first = Grid.FixedRows();
        last = Grid.RowCount() - Grid.FixedFooters() - 1;
    } else if (Grid.ColumnSize().Rows() == arFixed) {
        last = Grid.FixedRows() - 1;
    }
    // The sort glyph takes room in the sort row of the sort column (or of a sort key).
    const bool sortGlyph = Grid.SortSettings().Show() && Grid.RowCount() - Grid.FixedRows() - Grid.FixedFooters() > 1 &&
                           (Grid.SortSettings().Column() == ACol || Grid.SortIndexes().FindIndex(ACol) >= 0);
    // The filter glyph takes room in the filter row of a column that has values to offer.
    bool filterGlyph = false;
    if (Grid.FilterDropDownAuto()) {
        std::vector<std::string> values;
        Grid.CollectColumnFilter(ACol, true, false, values);
        filterGlyph = !values.empty();
    }
    // A combo cell shows its drop-down button beside the text when the buttons are always shown.
    const int comboButton =
        Grid.ControlLook().DropDownAlwaysVisible()
            ? static_cast<int>(std::lround(Grid.ControlLook().DropDownButtonWidth() * Grid.FScaleFactor))
            : 0;
    int widest = 0;
    for (int r = first; r <= last; ++r) {
        if (Grid.IsXMergedCell(ACol, r)) continue;
        canvas.Font().Assign(r < Grid.FixedRows() || ACol < Grid.FixedCols() ? Grid.FFixedFont.get()
                                                                             : &Grid.GetCellFont(ACol, r));
        int w = WidestLine(canvas, Grid.GetCellEx(ACol, r));
        if (const TCellGraphic* g = Grid.GetCellGraphic(ACol, r)) {
            // A graphic filling the cell counts without the cell's margin and lines.
            const int graphic = Grid.CellGraphicSize(ACol, r).X;
            w += g->CellHAlign() == haFull ? graphic - Grid.FXYOffset.X - 2 * Grid.GridLineWidth() - 2 : graphic;
        }
        if (ACol == 0 && Grid.IsNode(r)) w += 16;
        if (comboButton > 0) {
            TEditorType editor = Grid.DefaultEditor();
            Grid.GetCellEditorTypeEx(Grid.RealColIndex(ACol), r, editor);
            if (Grid.HasComboBox(ACol, r, editor)) w += comboButton;
        }
        if (sortGlyph && r == Grid.SortSettings().Row()) w += 10;
        if (filterGlyph && r == Grid.FilterDropDownRow()) w += 12;
        widest = std::max(widest, w);
    }
    const int margin = Grid.FXYOffset.X * (Grid.XYOffsetTopLeftOnly() ? 1 : 2);
    return margin + widest + 2 * Grid.GridLineWidth() + 2;
}

// The room the node glyphs of column 0 need: the glyph of the node type plus the indent of the
// deepest node level (rows that are no node count level -1).
int TAutoSizeSteps::NodeGlyphColumnWidth()
{
    const TCellNode& node = Grid.CellNode();
    int glyph = 4;
    switch (node.NodeType()) {
    case cn3D: glyph = 6; break;
    case cnGlyph: glyph = node.ExpandGlyph().Empty() ? 0 : node.ExpandGlyph().Width() / 2; break;
    case cnLeaf: glyph = 8; break;
    case cnFlat:
    case cnXP: glyph = 4; break;
    }
    int deepest = -1;
    for (int r = 0; r < Grid.RowCount(); ++r) deepest = std::max(deepest, Grid.GetNodeLevel(r));
    return glyph + deepest * node.NodeIndent();
}

void TExtGridRowsColumns::AutoSizeCol(int ACol, int Padding)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ACol >= g.ColCount()) return;
    int width = TAutoSizeSteps(g).AutoSizeColWidth(ACol);
    // Column 0 of a grid with nodes is never sized below the room its node glyphs need.
    if (ACol == 0 && g.HasNodes()) width = std::max(width, TAutoSizeSteps(g).NodeGlyphColumnWidth());
    if (!(g.SizeGrowOnly() && g.ColWidths(ACol) >= width)) {
        if (g.OnUpdateColumnSize) g.OnUpdateColumnSize(&g, ACol, width);
        g.SetColWidths(ACol, TAutoSizeSteps::LimitSize(width, g.MinColWidth(), g.MaxColWidth()));
    }
    if (Padding != 0)
        g.SetColWidths(ACol, TAutoSizeSteps::LimitSize(g.ColWidths(ACol) + Padding, g.MinColWidth(), g.MaxColWidth()));
}

void TExtGridRowsColumns::AutoGrowCol(int ACol, int Padding)
{
    TExtStringGrid& g = Grid();
    const bool growOnly = g.SizeGrowOnly();
    g.SetSizeGrowOnly(true);
    AutoSizeCol(ACol, Padding);
    g.SetSizeGrowOnly(growOnly);
}

void TExtGridRowsColumns::AutoGrowColumns(bool DoFixedCols, int Padding)
{
    TExtStringGrid& g = Grid();
    const int first = DoFixedCols ? 0 : g.FixedCols();
    const int last = DoFixedCols ? g.ColCount() - 1 : g.ColCount() - g.FixedRightCols() - 1;
    for (int c = first; c <= last; ++c) AutoGrowCol(c, Padding);
}

// The tallest text of the row (its lines in the cell's font) plus margins and grid lines.
int TAutoSizeSteps::AutoSizeRowHeight(int ARow)
{
    gfx::TCanvas& canvas = Grid.Canvas();
    int tallest = 0;
    for (int c = 0; c < Grid.ColCount(); ++c) {
        if (Grid.IsYMergedCell(c, ARow) || Grid.IsIgnoredColumn(c)) continue;
        canvas.Font().Assign(ARow < Grid.FixedRows() || c < Grid.FixedCols() ? Grid.FFixedFont.get()
                                                                             : &Grid.GetCellFont(c, ARow));
        const std::string text = Grid.GetCellEx(c, ARow);
        tallest = std::max(tallest, LineCount(text) * canvas.TextHeight("gh"));
    }
    const int margin = Grid.FXYOffset.Y * (Grid.XYOffsetTopLeftOnly() ? 1 : 2);
    return margin + tallest + 2 * Grid.GridLineWidth() + (Grid.XYOffsetTopLeftOnly() ? 2 : 0);
}

void TExtGridRowsColumns::AutoSizeRow(int ARow, int Padding)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0 || ARow >= g.RowCount()) return;
    const int height = TAutoSizeSteps(g).AutoSizeRowHeight(ARow);
    if (!(g.SizeGrowOnly() && g.RowHeights(ARow) >= height))
        g.SetRowHeights(ARow, TAutoSizeSteps::LimitSize(height, g.MinRowHeight(), g.MaxRowHeight()));
    if (Padding != 0)
        g.SetRowHeights(ARow, TAutoSizeSteps::LimitSize(g.RowHeights(ARow) + Padding, g.MinRowHeight(), g.MaxRowHeight()));
}

// Suppressed rows (height 0) stay suppressed. Without word wrap a row is sized to its count
// of lines in the font of its first normal cell. New heights may make the rows fit or
// overflow, so the scroll bars are set again as ScrollBarAlways asks.
void TExtGridRowsColumns::AutoSizeRows(bool DoFixedRows, int Padding)
{
    TExtStringGrid& g = Grid();
    if (g.RowCount() == 0) return;
    const int first = DoFixedRows ? 0 : g.FixedRows();
    g.ExportNotification(TExtStringGrid::esExportStart, first);
    for (int r = first; r < g.RowCount(); ++r) {
        g.ExportNotification(TExtStringGrid::esExportNextRow, r);
        if (g.RowHeights(r) == 0) continue;
        if (g.WordWrap()) AutoSizeRow(r, Padding);
        else SizeRowToLines(r, Padding);
    }
    g.ApplyScrollBarAlways(false);
    g.ExportNotification(TExtStringGrid::esExportDone, -1);
}

// A line is as high as "gh" in the font of the row's first normal cell, plus 2; the limits
// apply to the lines and the padding, the vertical text margin comes on top.
void TExtGridRowsColumns::SizeRowToLines(int ARow, int Padding)
{
    TExtStringGrid& g = Grid();
    if (ARow < 0 || ARow >= g.RowCount() || g.ColCount() == 0) return;
    int lines = 1;
    if (g.Multilinecells())
        for (int c = 0; c < g.ColCount(); ++c) lines = std::max(lines, LineCount(g.GetCellEx(c, ARow)));
    gfx::TCanvas& canvas = g.Canvas();
    canvas.Font().Assign(&g.GetCellFont(std::min(g.FixedCols(), g.ColCount() - 1), ARow));
    const int line = canvas.TextHeight("gh");
    g.SetRowHeights(ARow, TAutoSizeSteps::LimitSize(Padding + lines * (line + 2), g.MinRowHeight(), g.MaxRowHeight()) +
                            g.FXYOffset.Y);
}

void TExtGridRowsColumns::SizeToCols()
{
    TExtStringGrid& g = Grid();
    int width = 0;
    for (int c = 0; c < g.ColCount(); ++c) width += g.ColWidths(c);
    g.SetClientWidth(width);
}

void TExtGridRowsColumns::SizeToRows()
{
    TExtStringGrid& g = Grid();
    int height = 0;
    for (int r = 0; r < g.RowCount(); ++r) height += g.RowHeights(r);
    g.SetClientHeight(height);
}

// Without scroll bars while measuring, so the client size is the cells' size; the setting
// is restored afterwards.
void TExtGridRowsColumns::SizeToCells()
{
    TExtStringGrid& g = Grid();
    const ui::TScrollStyle bars = g.ScrollBars();
    g.SetScrollBars(ui::ssNone);
    SizeToCols();
    SizeToRows();
    g.SetScrollBars(bars);
}

}  // namespace grid
