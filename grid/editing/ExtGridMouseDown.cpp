// String grid left-button press: the press zones in their fixed order, then the click on a cell.
#include <cmath>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/data/ExtGridSortFilterPart.h"
#include "grid/editing/ExtGridEditingPart.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

// The shift state a press reports: one modifier at most, Alt before Shift before Ctrl.
ui::TShiftState PressShift()
{
    if (ui::GetKeyState(ui::VK_MENU) < 0) return ui::ssAlt;
    if (ui::GetKeyState(ui::VK_SHIFT) < 0) return ui::ssShift;
    if (ui::GetKeyState(ui::VK_CONTROL) < 0) return ui::ssCtrl;
    return 0;
}

ui::TShiftState KeyboardShift()
{
    ui::TShiftState s = 0;
    if (ui::GetKeyState(ui::VK_MENU) < 0) s |= ui::ssAlt;
    if (ui::GetKeyState(ui::VK_SHIFT) < 0) s |= ui::ssShift;
    if (ui::GetKeyState(ui::VK_CONTROL) < 0) s |= ui::ssCtrl;
    return s;
}

bool InRect(const rtl::TRect& r, int X, int Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

bool InSelection(const rtl::TRect& s, int ACol, int ARow)
{
    return ACol >= std::min(s.Left, s.Right) && ACol <= std::max(s.Left, s.Right) &&
           ARow >= std::min(s.Top, s.Bottom) && ARow <= std::max(s.Top, s.Bottom);
}

}  // namespace

bool TExtGridPointerPart::MouseButtonMessage(ui::TMessage& Message)
{
    switch (Message.Msg) {
    case ui::WM_LBUTTONDOWN: Grid.WMLButtonDown(Message); return true;
    case ui::WM_LBUTTONUP: Grid.WMLButtonUp(Message); return true;
    case ui::WM_LBUTTONDBLCLK: Grid.WMLButtonDblClk(Message); return true;
    case ui::WM_RBUTTONDOWN: Grid.WMRButtonDown(Message); return true;
    case ui::WM_SETFOCUS: Grid.EditingPart().GridSetFocus(Message); return true;
    default: return false;
    }
}

void TExtStringGrid::WMLButtonDown(ui::TMessage& Message)
{
    const int X = ui::GET_X_LPARAM(Message.LParam);
    const int Y = ui::GET_Y_LPARAM(Message.LParam);
    PointerPart().FDoOnClick = true;
    PointerPart().FMouseDownMove = true;
    PointerPart().FMouseKeepDown = true;
    PointerPart().FSpinUpClick = false;
    PointerPart().FSpinDnClick = false;
    PointerPart().FAnchorClick = false;
    int ACol = -1;
    int ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    PointerPart().FOrigSelection = Selection();
    // The selection resizer handle claims the press before every other zone.
    if (ACol >= 0 && ARow >= 0 && PointerPart().InSelectionResizer(X, Y)) {
        PointerPart().StartSelectionResize(true);
        MouseMove(0, X, Y);
        Message.Result = 1;
        return;
    }
    const ui::TShiftState shift = PressShift();
    if (PointerPart().TouchScrollPress(ACol, ARow, X, Y, shift)) {
        Message.Result = 1;
        return;
    }

    bool allow = true;
    if (OnCanClickCell) OnCanClickCell(this, ARow, ACol, allow);
    if (!allow) return;
    if (PointerPart().FCellSelectorMode) {
        CellSelectorClick(ACol, ARow);
        return;
    }
    // Mouse move saw the pointer on the resizer zone (which may differ from the handle by
    // an always-visible combo button).
    if (PointerPart().FMouseSelectMode == msResize) {
        PointerPart().StartSelectionResize(false);
        MouseMove(0, X, Y);
        return;
    }

    if (!FSearchInc.empty()) SetSearchInc("");
    FMoveColInd = -1;
    PointerPart().FMoveRowInd = -1;
    PointerPart().FSelectionClick = false;
    PointerPart().FPushedCellButton = {-1, -1};
    FClickPos = {X, Y};

    if (ACol < 0 || ARow < 0) {
        HideInplaceEdit();
        if (!FixedRowAlways()) TBaseGrid::WndProc(Message);
        return;
    }
    const rtl::TPoint orig{ACol, ARow};
    const rtl::TPoint base = BaseCell(ACol, ARow);
    ACol = base.X;
    ARow = base.Y;
    if (MouseActions().CaretPositioning()) SetLButFlg(true);

    // A fixed column's right edge flagged by mouse move: the release applies the new width.
    if (PointerPart().FSizeFixed) {
        PointerPart().FSizingFixed = true;
        PointerPart().FSizeFixedX = X;
        PointerPart().FSizingFixedCol = -1;
        int s = 0;
        for (int i = 1; i <= FixedCols(); ++i) {
            if (std::abs(s + ColWidths(i - 1) - X) < 3) PointerPart().FSizingFixedCol = i - 1;
            s += ColWidths(i - 1) + 1;
        }
        return;
    }

    const bool inFixedArea = ARow < FixedRows() || ACol < FixedCols();
    const bool fixed = IsFixed(ACol, ARow);
    if (inFixedArea || fixed) HideInplaceEdit();
    if (PointerPart().PressAttachmentZones(ACol, ARow, X, Y, shift)) return;

    // The click on the cell no zone claimed.
    if (MouseActions().DisjunctRowSelect() && ARow >= FixedRows()) {
        const bool ctrl = ui::GetKeyState(ui::VK_CONTROL) < 0;
        if (ctrl || MouseActions().DisjunctRowSelectNoCtrl()) {
            PointerPart().FDeselectState = RowSelect(RealRowIndex(ARow));
        } else if (ui::GetKeyState(ui::VK_MENU) >= 0) {
            ResetRowSelect();
        }
    }
    if (PointerPart().PressAnchor(ACol, ARow, X, Y)) return;
    if (PointerPart().PressFromFixedCells(ACol, ARow, KeyboardShift())) {
        TBaseGrid::WndProc(Message);
        return;
    }

    bool editable = (Options() & ui::goEditing) || MouseActions().RangeSelectAndEdit() || FEditDisable;
    IsEditableCell(ACol, ARow, editable);
    if (PointerPart().PressCheckBox(ACol, ARow, X, Y, KeyboardShift(), editable)) return;

    // A fixed footer row, a fixed right column or a cell declared fixed only reports its click.
    if (fixed && !inFixedArea) {
        ClickCell(ARow, ACol);
        return;
    }
    // A merged cell is handed to the platform as a press inside its base cell.
    if (IsMergedCell(ACol, ARow) && !fixed && !OnMouseDown) {
        const rtl::TRect r = CellRect(ACol, ARow);
        Message.LParam = ui::MAKELPARAM(r.Left + 2, r.Top + 2);
    }
    PointerPart().PressNormalCell(Message, ACol, ARow, orig, editable);
}

// The zones of the cell's attachments, in their order: always-visible spin buttons, node
// glyphs, radio groups, the node column, a press inside the selection that may start a drag,
// ratings, cell buttons and expand buttons. True when a zone ended the press.
bool TExtGridPointerPart::PressAttachmentZones(int ACol, int ARow, int X, int Y, ui::TShiftState Shift)
{
    if (Grid.IsDesigning()) return false;
    const int w = Grid.RealColIndex(ACol);
    const rtl::TRect rect = Grid.CellRect(ACol, ARow);
    if (Grid.ControlLook().SpinButtonsAlwaysVisible() && Grid.HasSpinEdit(ACol, ARow, Grid.DefaultEditor()) &&
        X > rect.Right - 18) {
        if (Y > rect.Top + (rect.Bottom - rect.Top) / 2) FSpinDnClick = true;
        else FSpinUpClick = true;
    }
    const bool nodeCell = ACol == Grid.CellNode().NodeColumn() && Grid.IsNode(ARow) && Grid.IsNodeGlyphHit(ARow, X);
    if (nodeCell && ARow < Grid.FixedRows() && Grid.MouseActions().NodeAllExpandContract()) {
        if (Grid.GetNodeState(ARow)) Grid.ExpandAll();
        else Grid.ContractAll();
    }
    if (nodeCell && ARow >= Grid.FixedRows()) {
        if (Grid.OnMouseDown) Grid.OnMouseDown(&Grid, ui::mbLeft, Shift, X, Y);
        Grid.ClickCell(ARow, ACol);
        const int realRow = Grid.RemapRowDisplToReal(ARow);
        bool allow = true;
        if (Grid.GetNodeState(ARow)) {
            if (Grid.OnBeforeExpandNode) Grid.OnBeforeExpandNode(&Grid, ARow, realRow, allow);
            if (allow) {
                Grid.ExpandNode(realRow);
                if (Grid.OnExpandNode) Grid.OnExpandNode(&Grid, ARow, realRow);
            }
        } else {
            if (Grid.OnBeforeContractNode) Grid.OnBeforeContractNode(&Grid, ARow, realRow, allow);
            if (allow) {
                Grid.ContractNode(realRow);
                if (Grid.OnContractNode) Grid.OnContractNode(&Grid, ARow, realRow);
            }
        }
        if (Grid.MouseActions().MoveRowOnNodeClick()) Grid.SetRow(ARow);
        return true;
    }
    if (Grid.IsRadio(ACol, ARow) && (Grid.IsEditable(ACol, ARow) || Grid.ControlLook().RadioAlwaysActive())) {
        Grid.HideInplaceEdit();
        Grid.ClickRadioAt(ACol, ARow, Y - rect.Top, X - rect.Left);
        if (Grid.CanFocus()) Grid.SetFocus();
        return true;
    }
    if (ACol == 0 && ARow >= Grid.FixedRows() && Grid.HasNodes() && !Grid.MouseActions().RowSelect() &&
        !(Grid.Options() & ui::goRowSizing) && !Grid.HasButton(ACol, ARow) && !Grid.HasRating(ACol, ARow)) {
        if (Grid.OnMouseDown) Grid.OnMouseDown(&Grid, ui::mbLeft, Shift, X, Y);
        Grid.ClickCell(ARow, ACol);
        return true;
    }
    const bool selected = InSelection(Grid.Selection(), ACol, ARow) ||
                          (Grid.MouseActions().DisjunctRowSelect() && ARow >= Grid.FixedRows() &&
                           Grid.RowSelect(Grid.RealRowIndex(ARow)));
    // A Shift+press in an editing grid extends or shrinks the selection; it arms no drag.
    const bool extendsSelection = (Shift & ui::ssShift) && (Grid.Options() & ui::goEditing);
    const bool headerSelect =
        (Grid.MouseActions().ColSelect() || Grid.MouseActions().AllSelect()) && ARow < Grid.FixedRows();
    if ((selected || (ARow < Grid.FixedRows() && !Grid.EnhRowColMove())) && !Grid.HasButton(ACol, ARow) &&
        !Grid.HasCheckBox(ACol, ARow) && Grid.DragDropSettings().OleDropSource() && !headerSelect &&
        ACol >= Grid.FixedCols() && !extendsSelection &&
        (!(Grid.Options() & ui::goColSizing) || (X > rect.Left + 3 && X < rect.Right - 3))) {
        if (Grid.CanFocus()) Grid.SetFocus();
        if (Grid.OnMouseDown) Grid.OnMouseDown(&Grid, ui::mbLeft, Shift, X, Y);
        FSelectionClick = true;
        // A press inside a block keeps the block so that a drag carries it whole; the release
        // selects the pressed cell if no drag began. In an editing grid a press on the one
        // selected cell goes on as a click, which may open the editor.
        const rtl::TRect s = Grid.Selection();
        const bool block = s.Left != s.Right || s.Top != s.Bottom;
        if (!(Grid.Options() & ui::goEditing) || block) {
            Grid.ClickCell(ARow, ACol);
            return true;
        }
    }
    if (Grid.HasRating(ACol, ARow) && Grid.IsEditable(ACol, ARow)) {
        Grid.HideInplaceEdit();
        // Half a star per 9 pixels from the cell's left edge.
        const double newRate = std::trunc((X - rect.Left) / 9.0) / 2.0;
        Grid.SetFloats(ACol, ARow, newRate);
        Grid.RatingChange(w, ARow, static_cast<int>(std::lround(newRate * 2)));
        Grid.RepaintCell(ACol, ARow);
        return true;
    }
    const bool button = Grid.HasButton(ACol, ARow);
    if (button || Grid.HasExpand(ACol, ARow)) {
        Grid.HideInplaceEdit();
        if (button && !Grid.IsFixed(ACol, ARow) && Grid.SelectCell(ACol, ARow)) Grid.MoveColRow(ACol, ARow, true, true);
        const rtl::TRect hit = button ? Grid.GetCellButtonRect(ACol, ARow) : Grid.GetExpandButtonRect(ACol, ARow);
        if (InRect(hit, X, Y)) {
            Grid.PushButton(ACol, ARow, true);
            FPushedCellButton = {ACol, ARow};
            Grid.SetMouseCapture(true);
            Grid.ClickCell(ARow, ACol);
            return true;
        }
    }
    return false;
}

// Whole rows from a fixed column, whole columns from a fixed row and the whole grid from the
// top-left block, as mouse move classified the pointer. True when the press selected.
bool TExtGridPointerPart::PressFromFixedCells(int ACol, int ARow, ui::TShiftState Shift)
{
    TMouseActions& ma = Grid.MouseActions();
    const bool range = (Grid.Options() & ui::goRangeSelect) != 0;
    const int lastCol = Grid.ColCount() - 1;
    const int lastRow = Grid.RowCount() - 1;
    if (ACol < Grid.FixedCols() && ARow < Grid.FixedRows() && ma.AllSelect() && (range || ma.DisjunctRowSelect()) &&
        FMouseSelectMode == TExtStringGrid::msAll) {
        if (Grid.CanFocus()) Grid.SetFocus();
        Grid.SetSelection(rtl::TRect{Grid.FixedCols(), Grid.FixedRows(), lastCol, lastRow});
        if (ma.DisjunctRowSelect())
            for (int r = Grid.FixedRows(); r <= Grid.RowCount() - Grid.FixedFooters() - 1; ++r)
                Grid.SetRowSelect(r, true);
        return true;
    }
    if (ACol < Grid.FixedCols() && ARow >= Grid.FixedRows() && ma.RowSelect() &&
        FMouseSelectMode == TExtStringGrid::msRow) {
        const rtl::TRect old = Grid.Selection();
        if (ma.DisjunctRowSelect() && (Shift & ui::ssCtrl)) {
            Grid.SetRowSelect(Grid.RealRowIndex(ARow), !Grid.RowSelect(Grid.RealRowIndex(ARow)));
            return true;
        }
        if (ma.DisjunctRowSelect()) Grid.ResetRowSelect();
        if (Shift & ui::ssShift) {
            Grid.SetSelection(rtl::TRect{Grid.FixedCols(), old.Top, lastCol, ARow});
        } else {
            bool allowRow = true;
            if (ARow != Grid.Row() && Grid.OnRowChanging) Grid.OnRowChanging(&Grid, Grid.Row(), ARow, allowRow);
            if (allowRow) {
                Grid.MoveColRow(Grid.FixedCols(), ARow, true, true);
                Grid.SetSelection(rtl::TRect{Grid.FixedCols(), ARow, lastCol, ARow});
                if (ma.DisjunctRowSelect()) Grid.SetRowSelect(Grid.RealRowIndex(ARow), true);
            }
        }
        FMouseSelectStart = ARow;
        return true;
    }
    if (ACol >= Grid.FixedCols() && ARow < Grid.FixedRows() && ma.ColSelect() && range &&
        FMouseSelectMode == TExtStringGrid::msColumn) {
        const rtl::TRect old = Grid.Selection();
        if (Grid.CanFocus()) Grid.SetFocus();
        if (Shift & ui::ssShift) {
            if (ACol < old.Left) Grid.SetSelection(rtl::TRect{ACol, Grid.FixedRows(), old.Right, lastRow});
            else Grid.SetSelection(rtl::TRect{old.Left, Grid.FixedRows(), ACol, lastRow});
        } else {
            Grid.SetSelection(rtl::TRect{ACol, Grid.FixedRows(), ACol, lastRow});
        }
        FMouseSelectStart = ACol;
        return true;
    }
    return false;
}

// A press on the box of a check box or radio button toggles it, in any row. True when the
// press landed on a box it could act on.
bool TExtGridPointerPart::PressCheckBox(int ACol, int ARow, int X, int Y, ui::TShiftState Shift, bool Editable)
{
    const bool radio = Grid.HasRadioButton(ACol, ARow);
    const bool check = Grid.HasCheckBox(ACol, ARow);
    if (!radio && !check) return false;
    const bool alwaysActive = radio ? Grid.ControlLook().RadioAlwaysActive() : Grid.ControlLook().CheckAlwaysActive();
    const bool hotmail = ACol == 0 && Grid.MouseActions().HotmailRowSelect();
    if (!(Editable || alwaysActive || hotmail) || ACol >= Grid.ColCount() || ARow >= Grid.RowCount()) return false;
    // The box is read and toggled at the displayed column, where its cell is stored; the
    // events hear of the real column.
    const int w = Grid.RealColIndex(ACol);
    if (!Grid.IsInCheckBox(ACol, ARow, X, Y)) return false;
    if (Grid.FEditDisable) {
        Grid.SetOptions(Grid.Options() | ui::goEditing);
        Grid.FEditDisable = false;
    }
    Grid.HideInplaceEdit();
    if (Grid.CanFocus()) Grid.SetFocus();
    const int realRow = Grid.RealRowIndex(ARow);
    // A header's check-all box sets the box of every shown row: the header's toggle and the
    // rows' changes are one undo step, which gives each row back its own earlier state.
    const bool checkAll = ARow < Grid.FixedRows() && Grid.MouseActions().CheckAllCheck();
    {
        const TUndoGroup undoGroup(checkAll ? Grid.UndoRedo() : nullptr);
        bool changed = true;
        if (radio) {
            Grid.SelectRadioButton(ACol, ARow, true);
            if (Grid.OnRadioButtonClick) Grid.OnRadioButtonClick(&Grid, w, ARow, 0);
        } else {
            changed = Grid.ToggleCheckBoxCell(ACol, ARow, true);
        }
        if (changed) {
            if (Grid.ShowModified().Enabled()) {
                Grid.SetRowModified(ARow, true);
                Grid.RepaintCell(0, ARow);
            }
            if (hotmail) Grid.SetRowSelect(realRow, !Grid.RowSelect(realRow));
            bool state = false;
            Grid.GetCheckBoxState(ACol, ARow, state);
            if (!Grid.Navigation().AlwaysEdit() && ACol >= Grid.FixedCols() && ARow >= Grid.FixedRows())
                Grid.MoveColRow(ACol, ARow, true, true);
            Grid.CheckBoxClick(ACol, ARow, state);
            if (checkAll) {
                for (int r = Grid.FixedRows(); r < Grid.RowCount(); ++r)
                    if (!Grid.IsSuppressedRow(r) && Grid.HasCheckBox(ACol, r)) Grid.SetCheckBoxUndoable(ACol, r, state);
                if (Grid.OnCheckBoxChange) Grid.OnCheckBoxChange(&Grid, w, ARow, state);
                Grid.Invalidate();
            }
        }
    }
    if (Grid.OnMouseDown) Grid.OnMouseDown(&Grid, ui::mbLeft, Shift, X, Y);
    Grid.Click();
    return true;
}

// A normal or fixed cell goes to the platform grid, which moves the current cell, starts a
// range selection, sizing or moving; then the click is reported and editing may start.
void TExtGridPointerPart::PressNormalCell(ui::TMessage& Message, int ACol, int ARow, rtl::TPoint Orig, bool Editable)
{
    const rtl::TRect rect = Grid.CellRect(ACol, ARow);
    const int X = Grid.FClickPos.X;
    const int Y = Grid.FClickPos.Y;
    const bool partial = ARow == Grid.TopRow() + Grid.VisibleRowCount() ||
                         ACol == Grid.LeftCol() + Grid.VisibleColCount() ||
                         (ACol == Grid.LeftCol() && Grid.LeftCol() > Grid.FixedCols());
    const bool keepLeft = (Grid.Options() & ui::goRowSelect) && Grid.Navigation().KeepHorizScroll();
    const int topBefore = Grid.TopRow();
    const int leftBefore = Grid.LeftCol();
    if (keepLeft) Grid.BeginUpdate();
    {
        struct TRestore {
            TExtStringGrid& G;
            bool KeepLeft;
            int Left;
            bool AlwaysEdit;
            ~TRestore()
            {
                G.Navigation().SetAlwaysEdit(AlwaysEdit);
                if (!KeepLeft) return;
                G.SetLeftCol(Left);
                G.EndUpdate();
            }
        } restore{Grid, keepLeft, leftBefore, Grid.Navigation().AlwaysEdit()};
        Grid.Navigation().SetAlwaysEdit(false);
        if (!Grid.SortFilterPart().SelHidden) Grid.TBaseGrid::WndProc(Message);
    }
    if (Grid.FGridState == ui::gsSelecting && partial && Grid.MouseActions().NoAutoRangeScroll())
        Grid.FGridState = ui::gsNormal;
    if (Grid.TopRow() != topBefore && Grid.MouseActions().NoScrollOnPartialRow()) {
        Grid.SetTopRow(topBefore + Grid.MouseActions().PartialScrollDelta());
        Grid.Perform(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(X, Y));
    }
    if (Grid.LeftCol() != leftBefore && Grid.MouseActions().NoScrollOnPartialCol()) {
        Grid.SetLeftCol(leftBefore + Grid.MouseActions().PartialScrollDelta());
        Grid.Perform(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(X, Y));
    }
    // A press on a header's edge grabs it for sizing: no click.
    const bool sizingGrab = ARow < Grid.FixedRows() && (Grid.Options() & ui::goColSizing) &&
                            (std::abs(X - rect.Left) < 4 || std::abs(X - rect.Right) < 4);
    if (!sizingGrab) Grid.ClickCell(ARow, ACol);
    if (Grid.OnCellValidate) Grid.SaveOldCellValue(Grid.Col(), Grid.Row());
    if (X < rect.Left + 4 || X > rect.Right - 4) return;
    const bool normal = ACol >= Grid.FixedCols() && ARow >= Grid.FixedRows();
    if (!normal || !Editable || !Grid.MouseActions().DirectEdit() || Grid.HasCellControl(ACol, ARow)) return;
    bool allow = true;
    if (ACol != Grid.Col() && Grid.OnColChanging) Grid.OnColChanging(&Grid, Grid.Col(), ACol, allow);
    if (ARow != Grid.Row() && Grid.OnRowChanging) Grid.OnRowChanging(&Grid, Grid.Row(), ARow, allow);
    if ((ACol != Grid.Col() || ARow != Grid.Row()) && Grid.OnCellChanging)
        Grid.OnCellChanging(&Grid, Grid.Row(), Grid.Col(), ARow, ACol, allow);
    if (!allow) return;
    const rtl::TPoint target = Grid.IsBaseCell(Orig.X, Orig.Y) ? Orig : rtl::TPoint{ACol, ARow};
    if (Grid.Col() != target.X || Grid.Row() != target.Y) Grid.MoveColRow(target.X, target.Y, true, true);
    Grid.SaveOldCellValue(target.X, target.Y);
    // The press started a range selection; the editor takes the mouse from here.
    Grid.FGridState = ui::gsNormal;
    Grid.ShowInplaceEdit();
}

// The platform's press notification (either button): a header's drop-down button takes the
// press whole; otherwise the filter button of a filter edit cell is remembered for the
// release, column and row moving start here, and fixed-cell editors open as MouseActions say.
void TExtStringGrid::MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y)
{
    SetFilterPopPressCol(-1);
    int ACol = -1;
    int ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    if (Button == ui::mbLeft) FClickPos = rtl::TPoint{X, Y};
    EditingPart().FDropDownDown = false;
    if (EditingPart().PressFixedDropDownButton(ACol, ARow, X, Y)) return;
    TBaseGrid::MouseDown(Button, Shift, X, Y);
    if (Button == ui::mbLeft) PointerPart().StartMouseMoving(X, Y);
    // The size at the start of a sizing drag tells the release whether it changed anything.
    PointerPart().FSizingStartSize = -1;
    if (FGridState == ui::gsColSizing && FSizingIndex >= 0) PointerPart().FSizingStartSize = ColWidths(FSizingIndex);
    if (FGridState == ui::gsRowSizing && FSizingIndex >= 0) PointerPart().FSizingStartSize = RowHeights(FSizingIndex);
    if (ACol < 0 || ARow < 0 || !(ACol < FixedCols() || ARow < FixedRows())) return;
    if (HasFilterEdit(ACol, ARow)) {
        const rtl::TRect r = CellRect(ACol, ARow);
        // The filter-type button is the 16 × 16 square at the cell's top-left.
        if (X > r.Left && X < r.Left + 16 && Y > r.Top && Y < r.Top + 16) SetFilterPopPressCol(ACol);
    }
    EditingPart().PressOpensFixedCellEditor(Button, ACol, ARow, X, Y);
}

void TExtGridMouse::ClickRadioAt(int ACol, int ARow, int Y, int X)
{
    TExtStringGrid& sg = Grid();
    const rtl::TPoint base = sg.BaseCell(ACol, ARow);
    if (!sg.IsFixed(base.X, base.Y)) sg.MoveColRow(base.X, base.Y, true, true);
    const TCellGraphic* g = sg.GetCellGraphic(base.X, base.Y);
    if (g == nullptr || g->CellType() != ctRadio) return;
    gfx::TCanvas& canvas = sg.Canvas();
    canvas.Font().Assign(&sg.GetCellFont(base.X, base.Y));
    const TControlStyle style = sg.ControlLook().ControlStyle();
    const int r = style >= csWinXP ? 16 : sg.ControlLook().RadioSize();
    const bool sideBySide = g->CellBoolean();
    const auto* items = dynamic_cast<const rtl::TStrings*>(g->CellBitmap());
    if (items == nullptr) return;
    const int h = std::max(r, canvas.TextHeight("gh"));
    int d = 0;
    for (int i = 0; i < items->Count(); ++i) {
        const int span = sideBySide ? canvas.TextWidth(items->Get(i)) + r : h;
        const int pos = sideBySide ? X : Y;
        if (pos > d && pos < d + span) {
            sg.SetCellEx(base.X, base.Y, items->Get(i));
            sg.SetRadioIdx(base.X, base.Y, i);
            if (sg.OnRadioClick) sg.OnRadioClick(&sg, ACol, ARow, i);
            return;
        }
        d += span;
    }
}

// With touch scrolling a press on a cell other than the current one (below the fixed rows,
// without Shift) only reports the click; the drag then scrolls and the release decides.
bool TExtGridPointerPart::TouchScrollPress(int ACol, int ARow, int X, int Y, ui::TShiftState Shift)
{
    if (!Grid.MouseActions().TouchScroll() || Grid.EditorMode() || ACol < 0 || ARow < Grid.FixedRows()) return false;
    if ((ACol == Grid.Col() && ARow == Grid.Row()) || (Shift & ui::ssShift)) return false;
    Grid.ClickCell(ARow, ACol);
    FTimeStart = ui::GetTickCount();
    FScrollSteps = 0;
    FTouchDown = {X, Y};
    FTopDown = Grid.TopRow();
    FLeftRight = Grid.LeftCol();
    FScrollStart = true;
    if (Grid.Options() & ui::goRowSelect) {
        if (Shift & ui::ssCtrl) {
            Grid.SetRowSelect(Grid.RealRowIndex(ARow), !Grid.RowSelect(Grid.RealRowIndex(ARow)));
        } else {
            Grid.ResetRowSelect();
            Grid.MoveColRow(Grid.Col(), ARow, true, true);
        }
    }
    Grid.SetMouseCapture(true);
    return true;
}

}  // namespace grid
