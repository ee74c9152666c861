// Spreadsheet exchange of the grid: listing sheets, loading a sheet's used range, saving a sheet.
#include <algorithm>
#include <filesystem>
#include <typeinfo>
#include <unordered_map>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridDisplayText.h"
#include "grid/data/ExtGridLoadLimits.h"
#include "grid/data/ExtGridOfficeCursor.h"
#include "platform/office/A1Notation.h"
#include "platform/office/OfficeErrors.h"
#include "platform/office/Workbook.h"
#include "platform/office/WorkbookWriter.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/HiddenCharacters.h"

namespace grid {

namespace {

struct TUsedRange {
    int FirstCol = 1, FirstRow = 1, LastCol = 1, LastRow = 1;
};

// One part of an absolute address ("$B$2", "B$2" or "$B"); -1 for what it lacks.
void ParseAddressPart(std::string part, int& col, int& row)
{
    col = row = -1;
    if (!part.empty() && part[0] == '$') part.erase(0, 1);
    const std::size_t dollar = part.find('$');
    if (dollar == std::string::npos) return;
    // Column letters are read in base 26 for any number of letters (AA = 27, AAA = 703).
    col = office::ColumnNumber(part.substr(0, dollar));
    if (col == 0) col = -1;
    const std::string digits = part.substr(dollar + 1);
    if (!digits.empty() && digits.size() <= 7 && std::all_of(digits.begin(), digits.end(), ::isdigit))
        row = std::stoi(digits);
}

TUsedRange ParseUsedRange(const std::string& address, int rowsCount, int colsCount)
{
    TUsedRange r;
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos) {
        if (address.find('$') == std::string::npos) return r;
        ParseAddressPart(address, r.FirstCol, r.FirstRow);
        r.LastCol = r.FirstCol;
        r.LastRow = r.FirstRow;
    } else {
        const std::string first = address.substr(0, colon), last = address.substr(colon + 1);
        if (first.find('$', 1) == std::string::npos) {
            // Whole rows: columns 1 to 256.
            ParseAddressPart("$A" + first, r.FirstCol, r.FirstRow);
            ParseAddressPart("$IV" + last, r.LastCol, r.LastRow);
        } else {
            ParseAddressPart(first, r.FirstCol, r.FirstRow);
            ParseAddressPart(last, r.LastCol, r.LastRow);
        }
    }
    if (r.FirstCol < 0 || r.FirstRow < 0 || r.LastCol < 0 || r.LastRow < 0) r = {1, 1, colsCount, rowsCount};
    return r;
}

// A sheet too large for the grid (too many cells or, with the fixed columns kept in front,
// too many columns) is refused before the grid changes.
void CheckLoadableArea(const std::string& fileName, const office::TWorksheet& sheet, int width, int height,
                       int colCount, int currentColCount)
{
    const long long cells = static_cast<long long>(width) * height;
    if (cells > MaxLoadedCells)
        throw office::EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": the used range " +
                                       rtl::ShownValue(sheet.UsedRangeAddress()) + " of sheet " +
                                       rtl::ShownValue(sheet.Name) + " holds " + std::to_string(cells) +
                                       " cells, more than the grid loads (" + std::to_string(MaxLoadedCells) + ")");
    if (!LoadColumnsFit(colCount, currentColCount))
        throw office::EOfficeFileError("Incorrect Excel file " + rtl::DisplayPath(fileName) + ": sheet " +
                                       rtl::ShownValue(sheet.Name) + " needs " + std::to_string(colCount) +
                                       " columns: more than the " + std::to_string(MaxLoadColumns) +
                                       " columns a grid takes");
}

// The cells by row and then by column, a cell named twice in the order the sheet names it.
std::vector<office::TSheetCell*> CellsInRowOrder(office::TWorksheet& sheet)
{
    std::vector<office::TSheetCell*> cells;
    cells.reserve(sheet.Cells.size());
    for (office::TSheetCell& c : sheet.Cells) cells.push_back(&c);
    std::stable_sort(cells.begin(), cells.end(), [](const office::TSheetCell* a, const office::TSheetCell* b) {
        return a->Row != b->Row ? a->Row < b->Row : a->Col < b->Col;
    });
    return cells;
}

void LoadXlsSheetUnguarded(TExtStringGrid& grid, const std::string& Filename, const std::string* SheetName)
{
    // The sheet is found and read whole, and its size checked, before the grid changes: a bad
    // file, a missing sheet or a sheet too large for the grid leaves the grid as it was.
    const office::TWorkbook book = office::TWorkbook::Open(Filename);
    int index = -1;
    if (SheetName) {
        for (int i = 0; i < book.Count() && index < 0; ++i)
            if (book.SheetName(i) == *SheetName) index = i;
        if (index < 0) throw VIdoZovuVozir("Excel worksheet " + rtl::ShownValue(*SheetName) + " not found");
    } else {
        if (book.Count() == 0)
            throw VIdoZovuVozir("Incorrect Excel file " + rtl::DisplayPath(Filename) + ": it holds no sheet");
        index = book.ActiveSheet();
    }
    office::TWorksheet sheet = book.ReadSheet(index);
    int rows = 0, cols = 0;
    for (const office::TSheetCell& c : sheet.Cells) {
        rows = std::max(rows, c.Row);
        cols = std::max(cols, c.Col);
    }
    const TUsedRange used = ParseUsedRange(sheet.UsedRangeAddress(), std::max(rows, 1), std::max(cols, 1));
    const int width = used.LastCol - used.FirstCol + 1, height = used.LastRow - used.FirstRow + 1;
    const int colOffset = grid.SaveStartCol();
    const int rowOffset = grid.SaveStartRow();
    CheckLoadableArea(Filename, sheet, width, height, width + colOffset, grid.ColCount());
    const std::vector<office::TSheetCell*> cells = CellsInRowOrder(sheet);

    // The loaded cells replace the ones the undo record names.
    grid.CellsReplaced();
    grid.BeginUpdate();
    struct TWayOut {
        TExtStringGrid& g;
        ~TWayOut()
        {
            g.EndUpdate();
            g.CellsChanged(rtl::TRect{0, 0, g.ColCount(), g.RowCount()});
            g.RecalcAllFooters();
        }
    } wayOut{grid};
    const int oldFixedCols = grid.FixedCols(), oldFixedRows = grid.FixedRows();
    grid.SetColCount(width + colOffset);
    grid.SetRowCount(height + rowOffset);
    if (oldFixedCols < grid.ColCount()) grid.SetFixedCols(oldFixedCols);
    if (oldFixedRows < grid.RowCount()) grid.SetFixedRows(oldFixedRows);
    std::size_t next = 0;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            std::string value;
            // A cell the sheet names twice takes its last value.
            while (next < cells.size() && cells[next]->Row - used.FirstRow == i &&
                   cells[next]->Col - used.FirstCol == j)
                value = std::move(cells[next++]->Text);
            grid.LoadCell(j + colOffset, i + rowOffset, value);
        }
}

// The sheet's load, running out of memory on the way reported as the office error naming the
// file, never as a bare library exception.
void LoadXlsSheet(TExtStringGrid& grid, const std::string& Filename, const std::string* SheetName)
{
    THourGlassScope hourglass;
    office::ReadingOfficeFile(Filename, [&] { LoadXlsSheetUnguarded(grid, Filename, SheetName); });
}

// A cell's line breaks as a sheet keeps them: each CR LF, lone CR and LF becomes one LF (a
// CR alone used to be dropped, joining the lines it parted).
std::string SheetLineBreaks(std::string text)
{
    std::size_t to = 0;
    for (std::size_t from = 0; from < text.size(); ++from) {
        const char c = text[from];
        if (c == '\r' && from + 1 < text.size() && text[from + 1] == '\n') continue;
        text[to++] = c == '\r' ? '\n' : c;
    }
    text.resize(to);
    return text;
}

// Whether a cell the store holds nothing for (no text, no object) saves as the empty text:
// a grid of this class with no save hook and, for formatted texts, no display hook.
bool EmptyCellsSaveEmpty(TExtStringGrid& grid)
{
    if (typeid(grid) != typeid(TExtStringGrid) || grid.OnSaveCell) return false;
    return !grid.SaveVirtCells() || DisplayTextIsStoredText(grid);
}

// The grid's save area as the sheet's rows, read from the grid as the sheet is written: a
// row the store holds nothing for is passed over without a look at its cells when such
// cells save as empty texts.
class TGridSheetRows : public office::TSheetRows {
public:
    explicit TGridSheetRows(TExtStringGrid& grid)
        : FGrid(grid), FStartRow(grid.SaveStartRow()), FStartCol(grid.SaveStartCol())
    {
    }
    int RowCount() const override { return FGrid.RowCount() - FStartRow; }
    int ColCount() const override { return FGrid.ColCount() - FStartCol; }
    // The export starts once the file is taken: a target refused raises no notification.
    void Started() override { FGrid.ExportNotification(TExtStringGrid::esExportStart, FStartRow); }
    bool ReadRow(int r, std::vector<std::string>& texts) override
    {
        const int row = FStartRow + r;
        FGrid.ExportNotification(TExtStringGrid::esExportNextRow, row);
        // Asked again for every row: a handler of the notification may set a hook.
        if (EmptyCellsSaveEmpty(FGrid) && !StoreHoldsRow(row)) return false;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = SheetLineBreaks(FGrid.SaveCellText(FStartCol + static_cast<int>(i), row));
        return true;
    }

private:
    bool StoreHoldsRow(int row) const
    {
        bool filled = false;
        FGrid.CellStore().ScanFilledRows(row, row, [&filled](int) { filled = true; });
        return filled;
    }
    TExtStringGrid& FGrid;
    int FStartRow, FStartCol;
};

void SaveXlsSheet(TExtStringGrid& grid, const std::string& Filename, const std::string* SheetName)
{
    THourGlassScope hourglass;
    std::string ext = std::filesystem::path(Filename).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    // Only the open workbook format is written; the old binary one needs the spreadsheet server.
    if (ext == ".xls") throw VIdoZovuVozir("Excel OLE server not found");
    TGridSheetRows rows(grid);
    // A grid larger than a sheet is refused before a row is read or a byte written.
    office::CheckSheetSize(Filename, rows.RowCount(), rows.ColCount());
    // The rows go from the grid to the file as they are read, never gathered whole. A target
    // that cannot be written is refused before a row is read; a failed save raises an
    // input/output error naming the file; an existing file stays as it was (the workbook is
    // written beside it and renamed over it only when complete).
    if (SheetName && std::filesystem::exists(rtl::MapPath(Filename)))
        office::SaveSheetInWorkbook(Filename, *SheetName, rows);
    else office::SaveNewWorkbook(Filename, SheetName ? *SheetName : "Sheet1", rows);
    grid.ExportNotification(TExtStringGrid::esExportDone, -1);
}

}  // namespace

std::unique_ptr<rtl::TStringList> TExtGridFiles::GetXLSSheets(const std::string& FileName)
{
    THourGlassScope hourglass;
    const office::TWorkbook book = office::TWorkbook::Open(FileName);
    auto names = std::make_unique<rtl::TStringList>();
    for (int i = 0; i < book.Count(); ++i) names->Add(book.SheetName(i));
    return names;
}

void TExtGridFiles::LoadFromXLS(const std::string& Filename) { LoadXlsSheet(Grid(), Filename, nullptr); }

void TExtGridFiles::LoadFromXLSSheet(const std::string& Filename, const std::string& SheetName)
{
    LoadXlsSheet(Grid(), Filename, &SheetName);
}

// The workbook is written whole either way: CreateNewSheet changes nothing in it.
void TExtGridFiles::SaveToXLS(const std::string& Filename, bool /*CreateNewSheet*/)
{
    SaveXlsSheet(Grid(), Filename, nullptr);
}

void TExtGridFiles::SaveToXLSSheet(const std::string& Filename, const std::string& SheetName)
{
    SaveXlsSheet(Grid(), Filename, &SheetName);
}

}  // namespace grid
