// The string grid's cell access: counts, cell texts and values as the current cell, storage
// and loading see them, comments and check texts, row and column headers, change
// notification.
// A base of TExtStringGrid, declared apart so that the grid's header lists them by name only;
// defined beside their code on the grid's own state.
#pragma once

#include <string>

#include "grid/core/ExtGridFacet.h"
#include "grid/core/GridTypes.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace grid {

class TExtStringGrid;
class TCellGraphic;

class TExtGridCellAccess : public TExtGridFacet<TExtGridCellAccess> {
public:
    // Creates a new TCellGraphic for the cell, freeing the one it had.
    TCellGraphic* CreateCellGraphic(int ACol, int ARow);
    virtual TCellGraphic* GetCellGraphic(int ACol, int ARow);
    virtual TCellType GetCellType(int ACol, int ARow);
    // Gives the cell a comment: an existing graphic keeps its colour and gets the text,
    // otherwise a ctNone graphic in the control look's comment colour is added.
    void SetComment(int ACol, int ARow, const std::string& Comment);
    void AddComment(int ACol, int ARow, const std::string& Comment);
    std::string GetComment(int ACol, int ARow);
    virtual std::string DefaultCheckTrue(int ACol);
    virtual std::string DefaultCheckFalse(int ACol);
    // The cell's read-only flag (false without a property object).
    bool GetReadOnly(int ACol, int ARow) const;
    // --- row and column headers
    // Writes ColumnHeaders into row 0 and RowHeaders into column 0.
    void ShowColumnHeaders();
    void ShowRowHeaders();
    virtual void HeadersChanged();
    // Cell values as the current cell, storage and loading see them.
    virtual bool HasAlignmentOverride(int ACol, int ARow);
    virtual void ClickCell(int ARow, int ACol);
    virtual void StoreCellText(int ACol, int ARow, const std::string& Value);
    virtual std::string GetCurrentCell();
    virtual void SetCurrentCell(const std::string& Value);
    virtual std::string GetCurrentCellText();
    virtual std::string GetStoredCell(int ACol, int ARow);
    // Gives a shown in-place editor this text.
    virtual void SetCurrentEditText(const std::string& Value);
    // The cell's text as shown (display-text hooks applied).
    virtual std::string GetFormattedCell(int ACol, int ARow);
    // Trims leading and trailing blanks from every cell text of the rectangle.
    virtual void TrimRect(int ACol1, int ARow1, int ACol2, int ARow2);
    // Moves to the first non-fixed row, keeping the column.
    virtual void GotoFirstRow();
    // Takes the focus when the grid can.
    virtual void FocusGrid();
    virtual void GetFloatFormat(int ACol, int ARow, bool& IsFloat, std::string& FloatFormat);
    virtual bool GetCellEmpty(int ACol, int ARow);
    virtual std::string GetCellValue(int ACol, int ARow);
    virtual void LoadCell(int ACol, int ARow, std::string& Value);
    virtual void SaveCell(int ACol, int ARow, std::string& Value);
    // --- change notification
    // Reports a changed cell rectangle to the change notifiers and OnCellsChanged.
    virtual void CellsChanged(const rtl::TRect& R);
    // The smallest rectangle of displayed cells holding text ((0, 0, 0, 0) when none does).
    virtual rtl::TRect GetUsedCells();
    // Change notifiers, each kept once and told of changed cells in registration order.
    void RegisterNotifier(class TGridChangeNotifier* ANotifier);
    void UnRegisterNotifier(class TGridChangeNotifier* ANotifier);
    // Typed cell values: the displayed text read as a number (VIdoZovuVozir when it is not
    // one), a number written as text; the All variants address the row by its real index.
    double GetFloats(int ACol, int ARow);
    void SetFloats(int ACol, int ARow, double Value);
    double Floats(int ACol, int ARow) { return GetFloats(ACol, ARow); }
    double GetAllFloats(int ACol, int ARow);
    double AllFloats(int ACol, int ARow) { return GetAllFloats(ACol, ARow); }
    int GetInts(int ACol, int ARow);
    void SetInts(int ACol, int ARow, int Value);
    int Ints(int ACol, int ARow) { return GetInts(ACol, ARow); }
    // The float of a cell text as Floats reads it; false where Floats would raise.
    static bool TryTextToFloat(const std::string& Text, double& Value);
    // --- typed values by real row, dates, times and form-control values
    // Integer of the real row's text (no float path); raises "Cell does not contain integer value".
    int GetAllInts(int ACol, int ARow);
    void SetAllInts(int ACol, int ARow, int Value);
    int AllInts(int ACol, int ARow) { return GetAllInts(ACol, ARow); }
    void SetAllFloats(int ACol, int ARow, double Value);
    // Writes the text of a cell by its real row (a hidden row keeps it in its saved line).
    void SetAllCellText(int ACol, int ARow, const std::string& Value);
    // Dates and times as the locale writes them; reading a text that is none raises the
    // platform's conversion error. With ShowNullDates off a date of 0 or less is written empty.
    double GetDates(int ACol, int ARow);
    void SetDates(int ACol, int ARow, double Value);
    double Dates(int ACol, int ARow) { return GetDates(ACol, ARow); }
    double GetTimes(int ACol, int ARow);
    void SetTimes(int ACol, int ARow, double Value);
    double Times(int ACol, int ARow) { return GetTimes(ACol, ARow); }
    // The value of the <CONTROL> tag with that ID in the cell text ("" without one); the
    // writer changes only a cell that holds the tag.
    std::string GetCtrlVal(int ACol, int ARow, const std::string& ID);
    void SetCtrlVal(int ACol, int ARow, const std::string& ID, const std::string& Value);
    std::string ControlValues(int ACol, int ARow, const std::string& ID) { return GetCtrlVal(ACol, ARow, ID); }
    // --- cell access by real row and column (hidden rows and columns included)
    std::string AllCells(int ACol, int ARow);
    void SetAllCells(int ACol, int ARow, const std::string& Value);
    std::string AllGridCells(int ACol, int ARow);
    void SetAllGridCells(int ACol, int ARow, const std::string& Value);
    // The user object of a cell; in a hidden row the one its record keeps for the cell.
    rtl::TObject* AllObjects(int ACol, int ARow);
    void SetAllObjects(int ACol, int ARow, rtl::TObject* Value);
    std::string AllWideCells(int ACol, int ARow) { return AllCells(ACol, ARow); }
    void SetAllWideCells(int ACol, int ARow, const std::string& Value) { SetAllCells(ACol, ARow, Value); }
    // The displayed text of the real column of a displayed column.
    std::string RealCells(int ACol, int ARow);
    void SetRealCells(int ACol, int ARow, const std::string& Value);
    int AllColWidths(int ACol);
    void SetAllColWidths(int ACol, int Value);
    // Plain text: the characters of rich text, other text with its HTML tags stripped.
    std::string StrippedCells(int ACol, int ARow);
    std::string Hyperlink(int ACol, int ARow);
    bool HasHyperlink(int ACol, int ARow);
    void GetHyperlinkDetails(int ACol, int ARow, std::string& URL, std::string& Text);
    int LinesInCell(int ACol, int ARow);
};

}  // namespace grid
