// String grid calculations: sums, averages, extremes, standard deviation and distinct counts over columns, rows, rectangles and the selection.
#include <algorithm>
#include <cmath>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridCalcRange.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "platform/rtl/StrUtils.h"

namespace grid {

// Turns a row range into the range the calculations walk. A -1 for either bound selects the rows
// between the fixed rows and the fixed footers: with 2 fixed rows, 20 rows and 1 footer, rows 2 to
// 18. The range holds real rows when forced, or when ToRow reaches past the displayed rows (past
// RowCount, or past RowCount - 1 while the floating footer shows). Only a real range collects the
// hidden rows' items, keyed by their real row index.
TColumnRange TColumnCalc::ResolveColumnRange(int FromRow, int ToRow, bool ForceReal)
{
    if (FromRow == -1 || ToRow == -1) {
        FromRow = Grid.FixedRows();
        ToRow = Grid.RowCount() - Grid.FixedFooters() - 1;
    }
    bool footerShown = Grid.FloatingFooter().Visible();
    bool real = ForceReal || (footerShown ? ToRow > Grid.RowCount() - 1 : ToRow > Grid.RowCount());
    TColumnRange range{FromRow, ToRow, real, {}};
    if (real)
        for (int i = 0; i < Grid.NumHiddenRows(); ++i)
            range.Hidden.emplace(Grid.GridItems(i).Idx(), &Grid.GridItems(i));
    return range;
}

// Node and summary rows of a grouped grid stay out, hidden rows always count; so do the
// covered cells of merged blocks.
bool TColumnCalc::ColumnCalcCounts(int ACol, int ARow, const TColumnRange& Range)
{
    if (Range.Real && Range.Hidden.contains(ARow)) return true;
    // In a real range the real row is mapped to its displayed row before the node, summary and
    // merge checks.
    int d = Range.Real ? Grid.DisplRowIndex(ARow) : ARow;
    bool grouped = Grid.FGroupColumn != -1;
    if (grouped && (Grid.IsNode(d) || Grid.IsSummary(d))) return false;
    return Grid.IsBaseCell(ACol, d);
}

// Real-row texts of hidden rows come from their records, others from the displayed row.
std::string TColumnCalc::ColumnRowText(int ACol, int ARow, const TColumnRange& Range)
{
    // A displayed range reads the displayed row directly.
    if (!Range.Real) return Grid.GetCellEx(ACol, ARow);
    auto it = Range.Hidden.find(ARow);
    if (it == Range.Hidden.end()) return Grid.GetCellEx(ACol, Grid.DisplRowIndex(ARow));
    const rtl::TStrings& items = it->second->Items();
    // A hidden row's record is indexed by real column; a column beyond its texts reads as empty.
    int rc = Grid.RealColIndex(ACol);
    std::string text = rc >= 0 && rc < items.Count() ? items.Get(rc) : std::string();
    Grid.GetDisplText(ACol, ARow, text);
    return text;
}

std::string TExtStringGrid::AllCellText(int ACol, int ARow)
{
    // A negative row has no text. Without hidden rows, displayed and real rows coincide, so the
    // cell is read directly. Otherwise a forced real one-row range lets a hidden row answer from
    // its record.
    if (ARow < 0) return {};
    if (NumHiddenRows() == 0) return GetCellEx(ACol, ARow);
    TColumnCalc calc(*this);
    TColumnRange range = calc.ResolveColumnRange(ARow, ARow, true);
    return calc.ColumnRowText(ACol, ARow, range);
}

double TColumnCalc::ColumnRowValue(int ACol, int ARow, const TColumnRange& Range)
{
    double value = 0.0;
    // Raises VIdoZovuVozir when the text does not parse as a float.
    if (!TryColumnRowValue(ACol, ARow, Range, value)) throw VIdoZovuVozir("Cell does not contain a float value");
    return value;
}

bool TColumnCalc::TryColumnRowValue(int ACol, int ARow, const TColumnRange& Range, double& Value)
{
    std::string text = ColumnRowText(ACol, ARow, Range);
    // Only displayed texts that contain a '<' lose their HTML tags; texts from a real range are
    // parsed as they stand.
    if (!Range.Real && text.find('<') != std::string::npos) text = StripHtmlTags(text);
    return TExtStringGrid::TryTextToFloat(text, Value);
}

namespace {

// Tells the export hooks that a calculation starts and, also when it fails, that it is done.
class TCalcNotification {
public:
    // Sends esExportStart with the first row now, and esExportDone from the destructor. An
    // exception leaving a calculation still closes the pair, and with copying deleted each start
    // gets exactly one done.
    TCalcNotification(TExtStringGrid& grid, int fromRow) : FGrid(grid)
    {
        FGrid.ExportNotification(TExtStringGrid::esExportStart, fromRow);
    }
    ~TCalcNotification() { FGrid.ExportNotification(TExtStringGrid::esExportDone, -1); }
    TCalcNotification(const TCalcNotification&) = delete;
    TCalcNotification& operator=(const TCalcNotification&) = delete;

private:
    TExtStringGrid& FGrid;
};

}  // namespace

// --- columns

double TExtGridCellFormatting::ColumnSum(int ACol, int FromRow, int ToRow)
{
    TColumnCalc calc(Grid());
    return calc.ColumnSumIn(ACol, calc.ResolveColumnRange(FromRow, ToRow));
}

double TColumnCalc::ColumnSumIn(int ACol, const TColumnRange& Range)
{
    // Only counting rows are announced with esExportNextRow. A text that is no number adds nothing
    // to the sum.
    TCalcNotification notify(Grid, Range.From);
    double sum = 0.0;
    for (int r = Range.From; r <= Range.To; ++r) {
        if (!ColumnCalcCounts(ACol, r, Range)) continue;
        Grid.ExportNotification(TExtStringGrid::esExportNextRow, r);
        double v = 0.0;
        if (TryColumnRowValue(ACol, r, Range, v)) sum += v;
    }
    return sum;
}

double TExtGridCellFormatting::ColumnAvg(int ACol, int FromRow, int ToRow)
{
    TColumnCalc calc(Grid());
    return calc.ColumnAvgIn(ACol, calc.ResolveColumnRange(FromRow, ToRow));
}

double TColumnCalc::ColumnAvgIn(int ACol, const TColumnRange& Range)
{
    // The divisor is every row of the range, counted or not. For rows 1 to 4 holding 2, 4, "x" and
    // a node row, the average is 6 / 4 = 1.5.
    if (Range.To < Range.From) return 0.0;
    return ColumnSumIn(ACol, Range) / (Range.To - Range.From + 1);
}

double TExtGridCellFormatting::ColumnMin(int ACol, int FromRow, int ToRow)
{
    TColumnCalc calc(Grid());
    return calc.ColumnExtremeIn(ACol, calc.ResolveColumnRange(FromRow, ToRow), false);
}

double TExtGridCellFormatting::ColumnMax(int ACol, int FromRow, int ToRow)
{
    TColumnCalc calc(Grid());
    return calc.ColumnExtremeIn(ACol, calc.ResolveColumnRange(FromRow, ToRow), true);
}

// Starts from the first row's value whether or not that row counts; later rows whose text
// is no number are passed over.
double TColumnCalc::ColumnExtremeIn(int ACol, const TColumnRange& Range, bool Max)
{
    TCalcNotification notify(Grid, Range.From);
    // Raises when the first row's text is no number. When To is below From the loop never runs,
    // and this first value is returned.
    double result = ColumnRowValue(ACol, Range.From, Range);
    for (int r = Range.From; r <= Range.To; ++r) {
        if (!ColumnCalcCounts(ACol, r, Range)) continue;
        Grid.ExportNotification(TExtStringGrid::esExportNextRow, r);
        double v = 0.0;
        if (TryColumnRowValue(ACol, r, Range, v) && (Max ? v > result : v < result)) result = v;
    }
    return result;
}

double TExtGridCellFormatting::ColumnStdDev(int ACol, int FromRow, int ToRow)
{
    TColumnCalc calc(Grid());
    return calc.ColumnStdDevIn(ACol, calc.ResolveColumnRange(FromRow, ToRow));
}

// Population standard deviation; every row of the range takes part. An empty range has
// no spread: 0.
double TColumnCalc::ColumnStdDevIn(int ACol, const TColumnRange& Range)
{
    int n = Range.To - Range.From + 1;
    if (n <= 0) return 0.0;
    // The mean comes from ColumnAvgIn, which opens and closes its own notification pair before
    // this one starts.
    double mean = ColumnAvgIn(ACol, Range);
    TCalcNotification notify(Grid, Range.From);
    double s = 0.0;
    for (int r = Range.From; r <= Range.To; ++r) {
        // Any row whose text is no number raises. For the values 2, 4, 4, 4, 5, 5, 7, 9: mean 5,
        // squared deviations 32, 32 / 8 = 4, result 2.
        double d = ColumnRowValue(ACol, r, Range) - mean;
        s += d * d;
    }
    return std::sqrt(s / n);
}

double TExtGridCellFormatting::ColumnDistinct(int ACol, int FromRow, int ToRow)
{
    TColumnCalc calc(Grid());
    return calc.ColumnDistinctIn(ACol, calc.ResolveColumnRange(FromRow, ToRow));
}

// The texts are compared without regard to case by the locale's rules; an empty text is a
// value too. Sorting once keeps this fast on long columns.
double TColumnCalc::ColumnDistinctIn(int ACol, const TColumnRange& Range)
{
    TCalcNotification notify(Grid, Range.From);
    std::vector<std::string> texts;
    if (Range.To >= Range.From) texts.reserve(static_cast<std::size_t>(Range.To - Range.From + 1));
    for (int r = Range.From; r <= Range.To; ++r) {
        // Every row of the range is read here; node, summary and covered rows are not filtered
        // out.
        Grid.ExportNotification(TExtStringGrid::esExportNextRow, r);
        texts.push_back(ColumnRowText(ACol, r, Range));
    }
    auto less = [](const std::string& a, const std::string& b) { return rtl::AnsiCompareText(a, b) < 0; };
    auto same = [](const std::string& a, const std::string& b) { return rtl::AnsiCompareText(a, b) == 0; };
    std::sort(texts.begin(), texts.end(), less);
    // After sorting, std::unique keeps one text of each case-insensitive group. "a", "B", "A" and
    // "" sort to "", "a", "A", "B" and count 3.
    return static_cast<double>(std::unique(texts.begin(), texts.end(), same) - texts.begin());
}

double TExtGridCellFormatting::ColumnCount(int, int FromRow, int ToRow)
{
    TExtStringGrid& g = Grid();
    // The column is ignored and no cell is read. Rows 3 to 7 count 5; without bounds, the body
    // rows between fixed rows and footers are counted.
    if (FromRow != -1 && ToRow != -1) return ToRow - FromRow + 1;
    return g.RowCount() - g.FixedRows() - g.FixedFooters();
}

double TExtGridCellFormatting::ColumnCustomCalc(int ACol, int FromRow, int ToRow)
{
    TExtStringGrid& g = Grid();
    double res = 0.0;
    // The result starts at 0 and is whatever the handler leaves in it, so a grid without a handler
    // yields 0.
    if (g.OnColumnCalc) g.OnColumnCalc(&g, ACol, FromRow, ToRow, res);
    return res;
}

double TExtGridCellFormatting::DoGroupCalc(int ACol, int FromRow, int ToRow)
{
    TExtStringGrid& g = Grid();
    double res = 0.0;
    if (g.OnGroupCalc) g.OnGroupCalc(&g, ACol, FromRow, ToRow, res);
    return res;
}

// --- rows

double TExtGridCellFormatting::RowSum(int ARow, int FromCol, int ToCol)
{
    TExtStringGrid& g = Grid();
    // A one-row displayed range makes TryColumnRowValue read the shown text, stripping HTML.
    // Covered cells of merged blocks are skipped by IsBaseCell.
    TColumnRange shown{ARow, ARow, false, {}};
    double sum = 0.0;
    for (int c = FromCol; c <= ToCol; ++c) {
        double v = 0.0;
        if (g.IsBaseCell(c, ARow) && TColumnCalc(g).TryColumnRowValue(c, ARow, shown, v)) sum += v;
    }
    return sum;
}

// An empty column range averages to 0.
double TExtGridCellFormatting::RowAvg(int ARow, int FromCol, int ToCol)
{
    // The divisor is every column of the range, so covered or non-numeric cells lower the average.
    if (ToCol < FromCol) return 0.0;
    return RowSum(ARow, FromCol, ToCol) / (ToCol - FromCol + 1);
}

double TExtGridCellFormatting::RowMin(int ARow, int FromCol, int ToCol)
{
    TExtStringGrid& g = Grid();
    TColumnRange shown{ARow, ARow, false, {}};
    // Seeded from the first column's value whether or not that cell is a base cell; later cells
    // only replace it when they parse and are lower.
    double result = g.GetFloats(FromCol, ARow);
    for (int c = FromCol; c <= ToCol; ++c) {
        double v = 0.0;
        if (g.IsBaseCell(c, ARow) && TColumnCalc(g).TryColumnRowValue(c, ARow, shown, v) && v < result) result = v;
    }
    return result;
}

double TExtGridCellFormatting::RowMax(int ARow, int FromCol, int ToCol)
{
    TExtStringGrid& g = Grid();
    TColumnRange shown{ARow, ARow, false, {}};
    // Seeded as RowMin is; later cells only replace it when they parse and are higher.
    double result = g.GetFloats(FromCol, ARow);
    for (int c = FromCol; c <= ToCol; ++c) {
        double v = 0.0;
        if (g.IsBaseCell(c, ARow) && TColumnCalc(g).TryColumnRowValue(c, ARow, shown, v) && v > result) result = v;
    }
    return result;
}

// --- rectangles and the selection

double TExtGridCellFormatting::RectCalc(const rtl::TRect& GR, TCalcType CalcType)
{
    TExtStringGrid& g = Grid();
    // Corners are normalised, so Left 5 and Right 2 walk columns 2 to 5 just as Left 2 and Right 5
    // do.
    int left = std::min(GR.Left, GR.Right);
    int right = std::max(GR.Left, GR.Right);
    int top = std::min(GR.Top, GR.Bottom);
    int bottom = std::max(GR.Top, GR.Bottom);
    // Min and max start from the top-left cell; sum and average start from 0.
    double result = CalcType == ctMin || CalcType == ctMax ? g.GetAllFloats(left, top) : 0.0;
    int count = 0;
    for (int c = left; c <= right; ++c) {
        for (int r = top; r <= bottom; ++r) {
            double v = g.GetAllFloats(c, r);
            ++count;
            switch (CalcType) {
            case ctSum:
            case ctAvg: result += v; break;
            case ctMin: result = std::min(result, v); break;
            case ctMax: result = std::max(result, v); break;
            }
        }
    }
    // Every cell of the rectangle counts toward the average: a 3 by 2 rectangle divides by 6.
    if (CalcType == ctAvg && count > 0) result /= count;
    return result;
}

// Each selection calculation hands the grid's current selection rectangle to the matching
// rectangle calculation.
double TExtGridCellFormatting::SelectionSum() { return RectSum(Grid().Selection()); }
double TExtGridCellFormatting::SelectionAvg() { return RectAvg(Grid().Selection()); }
double TExtGridCellFormatting::SelectionMin() { return RectMin(Grid().Selection()); }
double TExtGridCellFormatting::SelectionMax() { return RectMax(Grid().Selection()); }

}  // namespace grid
