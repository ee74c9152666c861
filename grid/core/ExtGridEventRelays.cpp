// String grid hooks that hand their arguments to the published event of the same name, and the hooks a descendant overrides.
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/foundation/ExtUtilCellText.h"

namespace grid {

// --- hooks that only pass their arguments to the event

void TExtStringGrid::CanEditCell(int ARow, int ACol, bool& CanEdit)
{
    // CanEdit arrives holding the caller's default and keeps it when no handler is assigned; a
    // handler may overwrite it. The event gets the row before the column, the same order this hook
    // takes them in.
    if (OnCanEditCell) OnCanEditCell(this, ARow, ACol, CanEdit);
}

void TExtStringGrid::CanSort(int ACol, bool& DoSort)
{
    // DoSort is an in-out answer: the caller's default survives unless an OnCanSort handler
    // changes it.
    if (OnCanSort) OnCanSort(this, ACol, DoSort);
}

void TExtStringGrid::SearchFooterAction(const std::string& Value, int ACol, int ARow, TSearchFooterAction SearchAction)
{
    // SearchAction and Value are passed on as they are; SearchAction is a copy, so a handler can
    // read it but not change it for the caller.
    if (OnSearchFooterAction) OnSearchFooterAction(this, Value, ACol, ARow, SearchAction);
}

void TExtStringGrid::SearchFooterSearchEnd(bool& ContinueFromStart)
{
    // ContinueFromStart is left as the caller set it when no handler is assigned.
    if (OnSearchFooterSearchEnd) OnSearchFooterSearchEnd(this, ContinueFromStart);
}

void TExtStringGrid::ButtonClick(int ACol, int ARow)
{
    if (OnButtonClick) OnButtonClick(this, ACol, ARow);
}

void TExtStringGrid::ComboCloseUp(int ACol, int ARow)
{
    if (OnComboCloseUp) OnComboCloseUp(this, ACol, ARow);
}

void TExtStringGrid::ComboDropDown(int ACol, int ARow)
{
    if (OnComboDropDown) OnComboDropDown(this, ACol, ARow);
}

// The row takes the height the cell asks for in its new state once row heights by cell
// graphic are kept by the data operations; the event is told first.
void TExtStringGrid::ExpandClick(int ACol, int ARow, bool Expanded)
{
    if (OnExpandClick) OnExpandClick(this, ACol, ARow, Expanded);
}

void TExtStringGrid::GetCellPrintColor(int ACol, int ARow, ui::TGridDrawState AState, gfx::TBrush* ABrush,
                                       gfx::TFont* AFont)
{
    // The hook takes the column first, but the event gets the row first: a call with (3, 7)
    // reaches the handler as row 7, column 3. The brush and font pointers are passed on, so the
    // handler works on the objects the caller passed.
    if (OnGetCellPrintColor) OnGetCellPrintColor(this, ARow, ACol, AState, ABrush, AFont);
}

void TExtStringGrid::GetCellPrintBorder(int ACol, int ARow, gfx::TPen* APen, TCellBorders& Borders)
{
    // Same swap as the print colour hook: the handler receives ARow, then ACol.
    if (OnGetCellPrintBorder) OnGetCellPrintBorder(this, ARow, ACol, APen, Borders);
}

void TExtStringGrid::GetColFormat(int ACol, TSortStyle& AStyle, std::string& aPrefix, std::string& aSuffix)
{
    if (OnGetFormat) OnGetFormat(this, ACol, AStyle, aPrefix, aSuffix);
}

void TExtStringGrid::GetCellEditorType(int ACol, int ARow, TEditorType& AEditor)
{
    if (OnGetEditorType) OnGetEditorType(this, ACol, ARow, AEditor);
}

void TExtStringGrid::GetCellEditorTypeEx(int ACol, int ARow, TEditorType& AEditor)
{
    // Fires the same OnGetEditorType event as GetCellEditorType, so one handler answers both
    // queries.
    if (OnGetEditorType) OnGetEditorType(this, ACol, ARow, AEditor);
}

void TExtStringGrid::QueryIsPasswordCell(int ACol, int ARow, bool& IsPassword)
{
    // The hook takes ACol, ARow, but the event receives ARow, ACol; IsPassword stays at the
    // caller's value without a handler.
    if (OnIsPasswordCell) OnIsPasswordCell(this, ARow, ACol, IsPassword);
}

void TExtStringGrid::GetCellWordWrap(int ACol, int ARow, bool& WordWrap)
{
    if (OnGetWordWrap) OnGetWordWrap(this, ACol, ARow, WordWrap);
}

void TExtStringGrid::FilterEditUpdate(int ACol, const std::string& Condition, TFilterType FilterType)
{
    if (OnFilterEditUpdate) OnFilterEditUpdate(this, ACol, Condition, FilterType);
}

void TExtGridCellAccess::ClickCell(int ARow, int ACol)
{
    TExtStringGrid& g = Grid();
    // The grid reached through Grid() is passed as the sender. Both this hook and the event take
    // the row before the column.
    if (g.OnClickCell) g.OnClickCell(&g, ARow, ACol);
}

void TExtGridCellAccess::SaveCell(int ACol, int ARow, std::string& Value)
{
    TExtStringGrid& g = Grid();
    // Value is a reference, so a handler can replace the text that gets written for this cell.
    if (g.OnSaveCell) g.OnSaveCell(&g, ACol, ARow, Value);
}

void TExtStringGrid::ValidateCell(int ACol, int ARow, std::string& Value, bool& Valid)
{
    if (OnCellValidate) OnCellValidate(this, ACol, ARow, Value, Valid);
}

void TExtStringGrid::ValidateCellWide(int ACol, int ARow, std::string& Value, bool& Valid)
{
    // A separate event from OnCellValidate with the same arguments; either handler may change
    // Value and Valid.
    if (OnCellValidateWide) OnCellValidateWide(this, ACol, ARow, Value, Valid);
}

void TExtStringGrid::HoverButtonClick(int ARow, int ButtonIndex)
{
    if (OnHoverButtonClick) OnHoverButtonClick(this, ARow, ButtonIndex);
}

void TExtStringGrid::ClipboardPasteDone()
{
    if (OnClipboardPasteDone) OnClipboardPasteDone(this);
}

void TExtStringGrid::PrintGetPageNum(int PageNr, int PageColNr, std::string& PageNumText)
{
    // PageNumText comes back to the caller with whatever text the handler left in it.
    if (OnPrintGetPageNum) OnPrintGetPageNum(this, PageNr, PageColNr, PageNumText);
}

void TExtStringGrid::GetEditorProp(int ACol, int ARow, rtl::TObject* AEditLink)
{
    if (OnGetEditorProp) OnGetEditorProp(this, ACol, ARow, AEditLink);
}

void TExtStringGrid::CheckBoxClick(int ACol, int ARow, bool State)
{
    if (OnCheckBoxClick) OnCheckBoxClick(this, ACol, ARow, State);
}

void TExtStringGrid::CheckBoxChange(int ACol, int ARow, bool State)
{
    if (OnCheckBoxChange) OnCheckBoxChange(this, ACol, ARow, State);
}

void TExtStringGrid::FixedCellEdit(int ACol, int ARow, TGridFixedCellEditor& AEditor, rtl::TStrings* Values)
{
    if (OnFixedEdit) OnFixedEdit(this, ACol, ARow, AEditor, Values);
}

void TExtStringGrid::FilterDone()
{
    if (OnFilterDone) OnFilterDone(this);
}

void TExtStringGrid::FilterShow(int ACol, bool& Allow)
{
    if (OnFilterShow) OnFilterShow(this, ACol, Allow);
}

void TExtStringGrid::FilterClose(int ACol)
{
    if (OnFilterClose) OnFilterClose(this, ACol);
}

void TExtStringGrid::BeforeFilter()
{
    if (OnBeforeFilter) OnBeforeFilter(this);
}

void TExtStringGrid::EllipsClick(int ACol, int ARow, std::string& S)
{
    if (OnEllipsClick) OnEllipsClick(this, ACol, ARow, S);
}

void TExtStringGrid::CanAddRow(bool& CanAdd)
{
    if (OnCanAddRow) OnCanAddRow(this, CanAdd);
}

void TExtStringGrid::CanAddCol(bool& CanAdd)
{
    if (OnCanAddCol) OnCanAddCol(this, CanAdd);
}

void TExtStringGrid::CanInsertRow(int ARow, bool& CanInsert)
{
    if (OnCanInsertRow) OnCanInsertRow(this, ARow, CanInsert);
}

void TExtStringGrid::FilterSelect(int Column, int ItemIndex, const std::string& FriendlyName,
                                  std::string& FilterCondition)
{
    if (OnFilterSelect) OnFilterSelect(this, Column, ItemIndex, FriendlyName, FilterCondition);
}

void TExtStringGrid::FilterCheck(int Column, std::vector<std::string>& Filter)
{
    // The handler receives the caller's vector itself and may add, remove or reorder its entries.
    if (OnFilterCheck) OnFilterCheck(this, Column, Filter);
}

void TExtStringGrid::RatingChange(int ACol, int ARow, int Value)
{
    if (OnRatingChange) OnRatingChange(this, ACol, ARow, Value);
}

void TExtStringGrid::ColorSelect(int ACol, int ARow, gfx::TColor& AColor)
{
    if (OnColorSelect) OnColorSelect(this, ACol, ARow, AColor);
}

void TExtStringGrid::ImageSelect(int ACol, int ARow, int& AImageIndex)
{
    if (OnImageSelect) OnImageSelect(this, ACol, ARow, AImageIndex);
}

void TExtStringGrid::CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow)
{
    // Allow stays as the caller set it unless a handler changes it.
    if (OnCellChanging) OnCellChanging(this, OldRow, OldCol, NewRow, NewCol, Allow);
}

void TExtStringGrid::ScrollCell(int ACol, int ARow, int ScrollPosition, int ScrollMin, int ScrollMax)
{
    if (OnScrollCell) OnScrollCell(this, ACol, ARow, ScrollPosition, ScrollMin, ScrollMax);
}

void TExtStringGrid::HoverButtonsShow(int ARow, bool& Allow)
{
    if (OnHoverButtonsShow) OnHoverButtonsShow(this, ARow, Allow);
}

void TExtStringGrid::CanShowFixedDropDown(int ACol, int ARow, bool& Allow)
{
    if (OnCanShowFixedDropDown) OnCanShowFixedDropDown(this, ACol, ARow, Allow);
}

// --- hooks that do a step of their own around the event

void TExtStringGrid::GridHint(int ACol, int ARow, std::string& hintstr, std::string& widehintstr)
{
    // The narrow hint is asked first, with the row before the column.
    if (OnGridHint) OnGridHint(this, ARow, ACol, hintstr);
    // Without a wide handler, hintstr stays as the narrow handler left it.
    if (!OnGridWideHint) return;
    OnGridWideHint(this, ARow, ACol, widehintstr);
    // An empty wide hint keeps the narrow one. A non-empty one replaces hintstr with its
    // EncodeUnicodeEscapes form, so when both handlers answer, the wide hint is the one used.
    if (!widehintstr.empty()) hintstr = EncodeUnicodeEscapes(widehintstr);
}

// The loaded text, as the handler may have changed it, is stored raw: no display hooks.
void TExtGridCellAccess::LoadCell(int ACol, int ARow, std::string& Value)
{
    TExtStringGrid& g = Grid();
    if (g.OnLoadCell) g.OnLoadCell(&g, ACol, ARow, Value);
    // Runs with or without a handler; without one, Value is stored exactly as the caller passed
    // it.
    g.SetGridCell(ACol, ARow, Value);
}

// The looks that paint the selection with a gradient repaint it as a whole.
void TExtStringGrid::SelectionChanged(int ALeft, int ATop, int ARight, int ABottom)
{
    // Only these three looks repaint, and they repaint the grid's current Selection(), not the
    // rectangle in the arguments. The repaint happens before the handler runs.
    if (FLook == glVista || FLook == glWin7 || FLook == glOffice2007) RepaintRect(Selection());
    if (OnSelectionChanged) OnSelectionChanged(this, ALeft, ATop, ARight, ABottom);
}

// --- descendant hooks: nothing to do, or the plain answer, in this class

std::string TExtGridCellAccess::GetCellValue(int ACol, int ARow) { return Grid().Cells(ACol, ARow); }
// Descendant hooks: the base class does nothing here and gives the plain answer, so a derived grid
// changes behaviour only by overriding these.
void TExtStringGrid::DescendantHook() {}
// The base answer is yes.
bool TExtStringGrid::DescendantQuery() { return true; }
void TExtStringGrid::DescendantHook1(int) {}
// The base class reports none.
int TExtStringGrid::DescendantCount() { return 0; }
// The base answer is no.
bool TExtStringGrid::DescendantCheck() { return false; }
// Sets Allow to true, overwriting whatever the caller put in it.
void TExtStringGrid::DescendantAllow(int, bool& Allow) { Allow = true; }
void TExtStringGrid::DescendantHook2(int, int) {}
void TExtStringGrid::DescendantHookA(int) {}
void TExtStringGrid::DescendantHookB(int) {}

// --- what the option objects ask of the grid

bool TExtGridMouse::IsDesigning() { return Grid().HasState(rtl::csDesigning); }
// Invalidates the whole control rather than a single cell or rectangle.
void TExtStringGrid::InvalidateGrid() { Invalidate(); }
// The base class takes no action when the mouse actions change.
void TExtGridMouse::MouseActionsChanged()
{
    
}
// The base class takes no action when the navigation settings change.
void TExtGridMouse::NavigationChanged()
{
    
}

}  // namespace grid
