// String grid check box and radio cells: adding, reading, setting, toggling and selecting them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsLook.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

namespace grid {

namespace {

// Only the five check box kinds count here. Radio and radio button cells are excluded, so
// IsInCheckBox tests ctRadioButton on its own.
bool IsCheckKind(TCellType t)
{
    return t == ctCheckBox || t == ctDataCheckBox || t == ctVirtCheckBox || t == ctRowCheckBox ||
           t == ctTriStateCheckBox;
}

// Kinds whose state lives in the cell text.
bool IsTextCheckKind(TCellType t) { return t == ctDataCheckBox || t == ctVirtCheckBox; }

// Grid-wide vertical alignment becomes the per-cell value. Anything other than center or bottom
// falls back to top, and GridVAlignOf mirrors this mapping.
TCellVAlign VAlignOfGrid(TVAlignment a)
{
    switch (a) {
    case vtaCenter: return vaCenter;
    case vtaBottom: return vaBottom;
    default: return vaTop;
    }
}

TVAlignment GridVAlignOf(TCellVAlign a)
{
    switch (a) {
    case vaCenter: return vtaCenter;
    case vaBottom: return vtaBottom;
    default: return vtaTop;
    }
}

// The state of the box of the row as displayed (a tri-state box's grayed one too); unchecked
// for a row without a box.
ui::TCheckBoxState ShownBoxState(TExtStringGrid& grid, int ACol, int ARow)
{
    // A tri-state box is read from its record so that grayed survives. Other kinds go through the
    // bool getter at the real row. A failed read leaves checked false, so a row without a box
    // reads as unchecked.
    const TCellGraphic* g = grid.GetCellGraphic(ACol, ARow);
    if (g != nullptr && g->CellType() == ctTriStateCheckBox) return g->CellCheckBoxState();
    bool checked = false;
    grid.GetCheckBoxState(ACol, grid.RealRowIndex(ARow), checked);
    return BoolToCheckBoxState(checked);
}

// The boxes of a group's rows, node row first, as displayed: a toggle in the group sets the
// others, and each one it changed is recorded for undo beside the toggled box.
struct TGroupBoxes {
    // First row of the taken range, the node row; entry i of Before belongs to row Top + i.
    int Top = 0;
    std::vector<ui::TCheckBoxState> Before;

    void Take(TExtStringGrid& grid, int ACol, int NodeRow, int Span)
    {
        Top = NodeRow;
        // Clamping keeps the read inside the grid. For example, NodeRow 5, Span 4 and RowCount 8
        // read rows 5 to 7 only.
        const int bottom = std::min(NodeRow + Span, grid.RowCount());
        for (int r = NodeRow; r < bottom; ++r) Before.push_back(ShownBoxState(grid, ACol, r));
    }
    void RegisterChanges(TExtStringGrid& grid, TExtGridUndoRedo& undo, int ACol, int Toggled) const
    {
        std::string checkTrue;
        std::string checkFalse;
        for (std::size_t i = 0; i < Before.size(); ++i) {
            const int r = Top + static_cast<int>(i);
            const ui::TCheckBoxState now = ShownBoxState(grid, ACol, r);
            // The toggled row is recorded by the caller, and rows whose state did not move need no
            // entry. Only boxes the group update actually changed are registered.
            if (r == Toggled || now == Before[i]) continue;
            grid.GetCheckTrue(ACol, r, checkTrue);
            grid.GetCheckFalse(ACol, r, checkFalse);
            // Only a checked state maps to the check-true text; unchecked and grayed both map to
            // the check-false text.
            undo.RegisterCheckBoxChange(ACol, r, Before[i], now, Before[i] == ui::cbChecked ? checkTrue : checkFalse,
                                        now == ui::cbChecked ? checkTrue : checkFalse);
        }
    }
};

// The record a check box operation on a real row works on: hidden rows are outside the
// cell store, so a hidden row has none.
TCellGraphic* CheckBoxGraphicForRow(TExtStringGrid& grid, int ACol, int ARow)
{
    // With no hidden rows, real and displayed indices coincide. Otherwise a hidden real row yields
    // null, and a visible one is mapped to its displayed index, where the record is stored.
    if (grid.NumHiddenRows() == 0) return grid.GetCellGraphic(ACol, ARow);
    if (grid.IsHiddenRow(ARow)) return nullptr;
    return grid.GetCellGraphic(ACol, grid.DisplRowIndex(ARow));
}

}  // namespace

// --- shared helpers

void TExtStringGrid::FreeControlGraphic(int ACol, int ARow)
{
    // Clearing the graphic object drops the cell's control record; the repaint removes the drawn
    // control at once.
    SetGraphicObjectEx(ACol, ARow, nullptr);
    RepaintCell(ACol, ARow);
}

bool TExtGridSelection::CheckBoxRowSelected(int ARow) const
{
    const TExtStringGrid& g = Grid();
    return g.FRowSelect.Flag(ARow);
}

void TExtGridSelection::SetCheckBoxRowSelected(int ARow, bool Value)
{
    TExtStringGrid& g = Grid();
    // Negative rows and writes that change nothing return before touching the selection list or
    // repainting.
    if (ARow < 0 || CheckBoxRowSelected(ARow) == Value) return;
    // Grows the flag store to at least max(ARow + 1, RowCount) entries before the write.
    g.FRowSelect.Reach(std::max(ARow + 1, g.RowCount()));
    g.FRowSelect.SetFlag(ARow, Value);
    if (Value) {
        // Fixed rows keep the flag but never enter the selected-rows list. The IndexOf test keeps
        // the list free of duplicates.
        if (ARow >= g.FixedRows() && g.FSelectedRows->IndexOf(ARow) < 0) g.FSelectedRows->Add(ARow);
    } else if (int i = g.FSelectedRows->IndexOf(ARow); i >= 0) {
        g.FSelectedRows->Delete(i);
    }
    // The whole row is repainted, from column 0 to the last column, because the flag concerns the
    // row rather than one cell.
    g.RepaintRect(rtl::TRect{0, ARow, g.ColCount() - 1, ARow});
}

// --- adding and removing check boxes

void TExtGridCellGraphics::AddCheckBox(int ACol, int ARow, bool State, bool Data)
{
    TExtStringGrid& sg = Grid();
    // Limits include hidden columns and rows, since a cell can be addressed while hidden. Only the
    // upper bound is checked.
    if (ACol >= sg.ColCount() + sg.NumHiddenColumns() || ARow >= sg.RowCount() + sg.NumHiddenRows())
        throw rtl::Exception("Invalid cell");
    TCellGraphic* g = sg.CreateCellGraphic(ACol, ARow);
    // The box is drawn before the text, vertically aligned by the grid-wide setting.
    g->SetCheckBox(State, Data, true, haBeforeText, VAlignOfGrid(sg.FVAlignment));
    g->SetCellAngle(0);
    if (!Data) return;
    // The cell's own check texts (OnGetCheckTrue/OnGetCheckFalse), so that a data check box
    // added to a cell that already holds one of them keeps its state.
    std::string checkTrue, checkFalse;
    sg.GetCheckTrue(ACol, ARow, checkTrue);
    sg.GetCheckFalse(ACol, ARow, checkFalse);
    const std::string text = sg.GetCellEx(ACol, ARow);
    // For example, a cell holding text that is neither check text, with State true, is overwritten
    // with the check-true text.
    if (text != checkTrue && text != checkFalse) sg.SetCellEx(ACol, ARow, State ? checkTrue : checkFalse);
}

void TExtGridCellGraphics::AddTriStateCheckBoxColumn(int ACol, ui::TCheckBoxState State)
{
    TExtStringGrid& g = Grid();
    // With check-all on, the last fixed row also gets a box. FixedRows 2 gives first = 1, and
    // FixedRows 0 gives 0 through the max.
    const int first = g.FMouseActions->CheckAllCheck() ? std::max(0, g.FixedRows() - 1) : g.FixedRows();
    // Uses the tri-state overload and runs to RowCount, so unlike AddCheckBoxColumn it also covers
    // footer rows and summary rows.
    for (int r = first; r < g.RowCount(); ++r) AddCheckBox(ACol, r, State);
}

void TExtGridCellGraphics::AddCheckBox(int ACol, int ARow, ui::TCheckBoxState State)
{
    TExtStringGrid& sg = Grid();
    if (ACol >= sg.ColCount() + sg.NumHiddenColumns() || ARow >= sg.RowCount() + sg.NumHiddenRows())
        throw rtl::Exception("Invalid cell");
    TCellGraphic* g = sg.CreateCellGraphic(ACol, ARow);
    // The tri-state kind has no data variant; its state lives only in the record.
    g->SetCheckBox(State, true, haBeforeText, VAlignOfGrid(sg.FVAlignment));
}

void TExtGridCellGraphics::AddCheckBoxColumn(int ACol, bool DefaultState, bool DataCheckBox)
{
    TExtStringGrid& g = Grid();
    // Column 0 is left untouched while hotmail row select is on.
    if (ACol == 0 && g.FMouseActions->HotmailRowSelect()) return;
    const int first = g.FMouseActions->CheckAllCheck() ? std::max(0, g.FixedRows() - 1) : g.FixedRows();
    // Footers are excluded. With RowCount 10 and FixedFooters 1, the last row visited is 8.
    for (int r = first; r <= g.RowCount() - g.FixedFooters() - 1; ++r) {
        if (g.IsSummary(r)) continue;
        // Node rows get tri-state boxes, which can show the grayed mixed state ToggleCheckBoxCell
        // sets. Other rows get a plain or data box as DataCheckBox says. Summary rows get none.
        if (g.IsNode(r)) AddCheckBox(ACol, r, BoolToCheckBoxState(DefaultState));
        else AddCheckBox(ACol, r, DefaultState, DataCheckBox);
    }
}

void TExtGridCellGraphics::RemoveCheckBox(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    const TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return;
    const TCellType t = g->CellType();
    // Virtual and row check boxes are not removed here, even though HasCheckBox reports them, so
    // RemoveCheckBoxColumn leaves those kinds in place.
    if (t != ctCheckBox && t != ctDataCheckBox && t != ctTriStateCheckBox) return;
    // The balloon texts a check box hosts go with its record.
    sg.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::RemoveCheckBoxColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    const int first = g.FMouseActions->CheckAllCheck() ? std::max(0, g.FixedRows() - 1) : g.FixedRows();
    for (int r = first; r < g.RowCount(); ++r)
        if (HasCheckBox(ACol, r)) RemoveCheckBox(ACol, r);
}

// --- queries (at the base cell of a merged block)

bool TExtGridCellGraphics::HasCheckBox(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // In a merged block the control lives on the base cell, so every cell of the block gives the
    // same answer.
    rtl::TPoint b = g.BaseCell(ACol, ARow);
    return IsCheckKind(g.GetCellType(b.X, b.Y));
}

bool TExtGridCellGraphics::HasDataCheckBox(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    rtl::TPoint b = g.BaseCell(ACol, ARow);
    const TCellType t = g.GetCellType(b.X, b.Y);
    // These kinds keep no state in the record's boolean: data and virtual boxes use the cell text,
    // and row boxes use the row select flags.
    return t == ctDataCheckBox || t == ctVirtCheckBox || t == ctRowCheckBox;
}

bool TExtGridCellGraphics::IsDataCheckBoxCol(int ACol)
{
    TExtStringGrid& g = Grid();
    const int r = g.FixedRows();
    // A data column needs data boxes in both of the first two non-fixed rows. With only one
    // non-fixed row, the result is false.
    return HasDataCheckBox(ACol, r) && r + 1 < g.RowCount() && HasDataCheckBox(ACol, r + 1);
}

bool TExtGridCellGraphics::IsDataGraphicCell(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    rtl::TPoint b = g.BaseCell(ACol, ARow);
    const TCellType t = g.GetCellType(b.X, b.Y);
    // Unlike HasDataCheckBox, a data image also counts here.
    return t == ctDataCheckBox || t == ctDataImage || t == ctVirtCheckBox || t == ctRowCheckBox;
}

bool TExtGridCellGraphics::HasCellControl(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // Negative coordinates are rejected before BaseCell is consulted.
    if (ACol < 0 || ARow < 0) return false;
    rtl::TPoint b = g.BaseCell(ACol, ARow);
    switch (g.GetCellType(b.X, b.Y)) {
    case ctCheckBox:
    case ctDataCheckBox:
    case ctRadio:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctRadioButton:
    case ctTriStateCheckBox: return true;
    case ctButton:
    // Buttons count as cell controls only while AllowEditButtonCells is off.
    case ctBitButton: return !g.FNavigation->AllowEditButtonCells();
    default: return false;
    }
}

// --- states

bool TExtGridCellGraphics::GetCheckBoxState(int ACol, int ARow, bool& State)
{
    TExtStringGrid& sg = Grid();
    // With hotmail row select and hidden rows, column 0 answers from the row select flags without
    // looking for a record.
    if (ACol == 0 && sg.NumHiddenRows() > 0 && sg.FMouseActions->HotmailRowSelect()) {
        State = sg.CheckBoxRowSelected(ARow);
        return true;
    }
    // ARow is a real row index here. CheckBoxGraphicForRow maps it to the displayed row where the
    // record is kept.
    const TCellGraphic* g = CheckBoxGraphicForRow(sg, ACol, ARow);
    if (g == nullptr) return false;
    // The cell text is read at the displayed row, while the check texts are asked for with the
    // real ARow.
    const int displRow = sg.NumHiddenRows() == 0 ? ARow : sg.DisplRowIndex(ARow);
    switch (g->CellType()) {
    // Tri-state boxes fall to the default and return false here; the TCheckBoxState overload reads
    // them.
    case ctCheckBox: State = g->CellBoolean(); return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
        std::string checkTrue;
        sg.GetCheckTrue(ACol, ARow, checkTrue);
        State = sg.GetCellEx(ACol, displRow) == checkTrue;
        return true;
    }
    case ctRowCheckBox:
        // A row check box has a state only in column 0.
        if (ACol != 0) return false;
        State = sg.CheckBoxRowSelected(ARow);
        return true;
    default: return false;
    }
}

bool TExtGridCellGraphics::GetCheckBoxState(int ACol, int ARow, ui::TCheckBoxState& State)
{
    // Reads the record at ARow directly, with no hidden-row mapping, and answers only for
    // tri-state boxes.
    const TCellGraphic* g = Grid().GetCellGraphic(ACol, ARow);
    if (g == nullptr || g->CellType() != ctTriStateCheckBox) return false;
    State = g->CellCheckBoxState();
    return true;
}

bool TExtGridCellGraphics::IsChecked(int ACol, int ARow)
{
    bool state = false;
    // Gives false both for an unchecked box and for a cell whose state cannot be read.
    return GetCheckBoxState(ACol, ARow, state) && state;
}

bool TExtGridCellGraphics::SetCheckBoxState(int ACol, int ARow, bool State)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = CheckBoxGraphicForRow(sg, ACol, ARow);
    if (g == nullptr) return false;
    // ARow is real. Repaints and text writes use the displayed row, while check texts use the real
    // one.
    const int displRow = sg.NumHiddenRows() == 0 ? ARow : sg.DisplRowIndex(ARow);
    switch (g->CellType()) {
    case ctCheckBox:
        g->SetCellBoolean(State);
        sg.RepaintCell(ACol, displRow);
        return true;
    case ctTriStateCheckBox:
        // The bool setter can only give a tri-state box checked or unchecked, never grayed.
        g->SetCellCheckBoxState(BoolToCheckBoxState(State));
        sg.RepaintCell(ACol, displRow);
        return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
        std::string value;
        if (State) sg.GetCheckTrue(ACol, ARow, value);
        else sg.GetCheckFalse(ACol, ARow, value);
        sg.SetCellEx(ACol, displRow, value);
        return true;
    }
    case ctRowCheckBox:
        if (ACol != 0) return false;
        sg.SetCheckBoxRowSelected(ARow, State);
        return true;
    default: return false;
    }
}

bool TExtGridCellGraphics::SetCheckBoxState(int ACol, int ARow, ui::TCheckBoxState State)
{
    TExtStringGrid& sg = Grid();
    // Unlike the bool setter, this one accepts grayed, but only for tri-state boxes.
    TCellGraphic* g = CheckBoxGraphicForRow(sg, ACol, ARow);
    if (g == nullptr || g->CellType() != ctTriStateCheckBox) return false;
    g->SetCellCheckBoxState(State);
    sg.RepaintCell(ACol, sg.NumHiddenRows() == 0 ? ARow : sg.DisplRowIndex(ARow));
    return true;
}

// The states before (a tri-state box's grayed one too) and after go into the undo record,
// so that undoing a check-all click gives each row back its own earlier state.
bool TExtGridCellGraphics::SetCheckBoxUndoable(int ACol, int ARow, bool State)
{
    TExtStringGrid& sg = Grid();
    // ARow is the displayed row. Lookups and the setter use the real index, while the check texts
    // and the undo entry keep the displayed ARow.
    const int real = sg.RealRowIndex(ARow);
    const TCellGraphic* g = CheckBoxGraphicForRow(sg, ACol, real);
    if (g == nullptr) return false;
    bool checked = false;
    // For a non-tri-state box, a state that cannot be read aborts before anything changes.
    if (g->CellType() != ctTriStateCheckBox && !GetCheckBoxState(ACol, real, checked)) return false;
    const ui::TCheckBoxState before =
        g->CellType() == ctTriStateCheckBox ? g->CellCheckBoxState() : BoolToCheckBoxState(checked);
    if (!SetCheckBoxState(ACol, real, State)) return false;
    const ui::TCheckBoxState after = BoolToCheckBoxState(State);
    TExtGridUndoRedo* undo = sg.UndoRedo();
    // Without an undo object, or when nothing changed, the set still counts as success. A grayed
    // box set to true does register, as grayed to checked.
    if (undo == nullptr || before == after) return true;
    std::string checkTrue;
    std::string checkFalse;
    sg.GetCheckTrue(ACol, ARow, checkTrue);
    sg.GetCheckFalse(ACol, ARow, checkFalse);
    undo->RegisterCheckBoxChange(ACol, ARow, before, after, before == ui::cbChecked ? checkTrue : checkFalse,
                                 State ? checkTrue : checkFalse);
    return true;
}

bool TExtGridCellGraphics::ChangeCheckBoxState(int ACol, int ARow, bool Value)
{
    TExtStringGrid& sg = Grid();
    // With hidden rows, ARow is taken as displayed, converted to real, then mapped back by
    // CheckBoxGraphicForRow. A hidden row yields null.
    TCellGraphic* g =
        sg.NumHiddenRows() > 0 ? CheckBoxGraphicForRow(sg, ACol, sg.RealRowIndex(ARow)) : sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return false;
    switch (g->CellType()) {
    case ctCheckBox:
        // A write of the same value is a silent no-op returning true. Only a real change fires
        // CheckBoxChange and repaints.
        if (Value != g->CellBoolean()) {
            g->SetCellBoolean(Value);
            sg.CheckBoxChange(ACol, ARow, Value);
            sg.RepaintCell(ACol, ARow);
        }
        return true;
    // A tri-state box gets its state with no event or repaint, and the call reports false.
    case ctTriStateCheckBox: g->SetCellCheckBoxState(BoolToCheckBoxState(Value)); return false;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
        std::string checkTrue;
        std::string checkFalse;
        sg.GetCheckTrue(ACol, ARow, checkTrue);
        sg.GetCheckFalse(ACol, ARow, checkFalse);
        // The text is rewritten even when it already matches, but the change event fires only when
        // the checked state flips.
        const bool was = sg.GetCellEx(ACol, ARow) == checkTrue;
        sg.SetCellEx(ACol, ARow, Value ? checkTrue : checkFalse);
        if (Value != was) sg.CheckBoxChange(ACol, ARow, Value);
        return true;
    }
    case ctRowCheckBox:
        if (ACol != 0) return false;
        if (Value != sg.CheckBoxRowSelected(ARow)) {
            sg.SetCheckBoxRowSelected(ARow, Value);
            sg.CheckBoxChange(ACol, ARow, Value);
        }
        return true;
    default: return false;
    }
}

void TExtGridCellGraphics::CheckAll(int ACol)
{
    TExtStringGrid& g = Grid();
    // Every non-fixed row is visited; rows without a check box make ChangeCheckBoxState return
    // false and are passed over.
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) ChangeCheckBoxState(ACol, r, true);
    if (g.NumHiddenColumns() > 0) {
        g.RepaintRect(rtl::TRect{ACol, 0, ACol, g.RowCount() - 1});
    }
}

void TExtGridCellGraphics::UnCheckAll(int ACol)
{
    TExtStringGrid& g = Grid();
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) ChangeCheckBoxState(ACol, r, false);
}

// A programmatic toggle skips the editability check.
bool TExtGridCellGraphics::ToggleCheckBox(int ACol, int ARow) { return ToggleCheckBoxCell(ACol, ARow, false); }

// --- the toggle of a click or key

bool TExtGridCellGraphics::ToggleCheckBoxCell(int ACol, int ARow, bool CheckEditable)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return false;
    const TCellType kind = g->CellType();
    std::string checkTrue;
    std::string checkFalse;
    sg.GetCheckTrue(ACol, ARow, checkTrue);
    sg.GetCheckFalse(ACol, ARow, checkFalse);

    // The record's boolean is the default. Text kinds compare the cell text with the check-true
    // text, row boxes read the row flag, and tri-state counts only checked as true.
    bool current = g->CellBoolean();
    if (IsTextCheckKind(kind)) current = sg.GetCellEx(ACol, ARow) == checkTrue;
    else if (kind == ctRowCheckBox) current = sg.CheckBoxRowSelected(ARow);
    else if (kind == ctTriStateCheckBox) current = g->CellCheckBoxState() == ui::cbChecked;
    // For the undo entry, a tri-state box keeps its full state, so grayed is remembered.
    const ui::TCheckBoxState before =
        kind == ctTriStateCheckBox ? g->CellCheckBoxState() : BoolToCheckBoxState(current);

    bool allow = true;
    // The handler sees the state before the toggle and may veto by clearing allow. It runs before
    // the kind test, so it is called for any cell with a record.
    if (sg.OnCheckBoxCanToggle) sg.OnCheckBoxCanToggle(&sg, ACol, ARow, current, allow);
    if (!allow) return false;

    // Group bookkeeping: a node row's span and state, or a child row's parent node.
    const bool grouped = sg.Grouping().AutoCheckGroup() && sg.GroupColumn() >= 0 && ARow >= sg.FixedRows();
    bool nodeRow = false;
    bool contracted = false;
    int span = 0;
    int parent = -1;
    if (grouped) {
        if (sg.IsNode(ARow)) {
            nodeRow = true;
            span = sg.GetNodeSpan(ARow);
            contracted = sg.GetNodeState(ARow);
        } else {
            parent = sg.GetParentRow(ARow);
            // A child row uses its parent's span, which counts the node row itself; without a
            // parent, span stays 0.
            if (parent >= 0) span = sg.GetNodeSpan(parent);
        }
    }

    if (!IsCheckKind(kind)) return false;
    // Editability is checked only when the caller asks and check boxes are not set always active.
    if (CheckEditable && !sg.ControlLook().CheckAlwaysActive()) {
        bool canEdit = true;
        sg.IsEditableCell(ACol, ARow, canEdit);
        if (!canEdit) return false;
    }

    // The toggled box and the group boxes it sets are one undo step.
    TUndoGroup step(nodeRow || parent >= 0 ? sg.UndoRedo() : nullptr);
    TGroupBoxes group;
    // A contracted node takes only its own row, because its children are not at the displayed rows
    // below it. An expanded node takes its whole span, and a child takes its parent's group.
    if (nodeRow) group.Take(sg, ACol, ARow, contracted ? 1 : span);
    else if (parent >= 0) group.Take(sg, ACol, parent, span);
    bool newState = false;
    ui::TCheckBoxState after = ui::cbUnchecked;
    if (kind == ctCheckBox) {
        g->SetCellBoolean(!g->CellBoolean());
        newState = g->CellBoolean();
    } else if (kind == ctTriStateCheckBox) {
        ui::TCheckBoxState s = g->CellCheckBoxState();
        // Node rows alternate checked and unchecked, and a grayed node becomes checked. A child
        // goes unchecked to checked or grayed, depending on ToggleTriStateCheck, and grayed to
        // checked, then checked to unchecked.
        if (nodeRow) s = s == ui::cbChecked ? ui::cbUnchecked : ui::cbChecked;
        else if (s == ui::cbUnchecked)
            s = sg.FNavigation->ToggleTriStateCheck() == tsCheckUnCheck ? ui::cbChecked : ui::cbGrayed;
        else s = s == ui::cbChecked ? ui::cbUnchecked : ui::cbChecked;
        g->SetCellCheckBoxState(s);
        // Grayed counts as false for the change event and for propagation to children.
        newState = s == ui::cbChecked;
        after = s;
    } else if (kind == ctRowCheckBox) {
        newState = !current;
        sg.SetCheckBoxRowSelected(ARow, newState);
    } else {
        // Any text other than the check-true text counts as unchecked, so the toggle writes the
        // check-true text.
        newState = sg.GetCellEx(ACol, ARow) != checkTrue;
        sg.SetCellEx(ACol, ARow, newState ? checkTrue : checkFalse);
    }
    if (kind != ctTriStateCheckBox) after = BoolToCheckBoxState(newState);
    sg.RepaintCell(ACol, ARow);

    if (grouped && nodeRow) {
        for (int offset = 1; offset < span; ++offset) {
            // Contracted children are addressed by real index after the node's real row. Expanded
            // children are displayed rows after ARow converted to real. Span 3 sets offsets 1 and
            // 2.
            const int target = contracted ? sg.RealRowIndex(ARow) + offset : sg.RealRowIndex(ARow + offset);
            SetCheckBoxState(ACol, target, newState);
        }
    } else if (grouped && parent >= 0) {
        bool first = false;
        bool all = true;
        bool any = false;
        // Children are scanned from parent + 1 to parent + span - 1; rows whose state cannot be
        // read are skipped. If none can be read, first stays false and all stays true, so the
        // parent is unchecked.
        for (int r = parent + 1; r < parent + span; ++r) {
            bool s = false;
            if (!GetCheckBoxState(ACol, sg.RealRowIndex(r), s)) continue;
            if (!any) first = s;
            else if (s != first) all = false;
            any = true;
        }
        // Mixed children give grayed. Checked plus unchecked gives grayed, and all checked gives
        // checked.
        ui::TCheckBoxState ps = all ? BoolToCheckBoxState(first) : ui::cbGrayed;
        // The tri-state setter applies this state; a parent that is not a tri-state box is left as
        // it is.
        SetCheckBoxState(ACol, sg.RealRowIndex(parent), ps);
    }

    // The event fires after the group boxes are updated, so a handler sees the whole group in its
    // new state.
    sg.CheckBoxChange(ACol, ARow, newState);
    sg.FGridModified = true;
    // The undo item records the states before and after the toggle (a tri-state box's
    // grayed one too) at the row as displayed, where undo and redo find the box again.
    if (TExtGridUndoRedo* undo = sg.UndoRedo()) {
        undo->RegisterCheckBoxChange(ACol, ARow, before, after, current ? checkTrue : checkFalse,
                                     newState ? checkTrue : checkFalse);
        group.RegisterChanges(sg, *undo, ACol, ARow);
    }
    return true;
}

// --- hit test of the box

bool TExtGridCellGraphics::IsInCheckBox(int ACol, int ARow, int XPos, int YPos)
{
    TExtStringGrid& sg = Grid();
    const TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return false;
    const TCellType t = g->CellType();
    if (!IsCheckKind(t) && t != ctRadioButton) return false;
    // Without precise checking, a click anywhere in the cell counts as a hit on the box.
    if (!sg.FMouseActions->PreciseCheckBoxCheck()) return true;

    const rtl::TRect R = sg.CellRect(ACol, ARow);
    const double dpi = sg.FScaleFactor;
    // A 2-pixel margin and the box size are scaled by the grid's scale factor. With scale 1.5 and
    // CheckSize 12, m = 3 and S = 18.
    const int m = static_cast<int>(std::lround(2 * dpi));
    const int s = sg.ControlLook().CheckSize();
    const int S = static_cast<int>(std::lround(s * dpi));

    ui::TAlignment ha = sg.FDefaultAlignment;
    TVAlignment va = GridVAlignOf(g->CellVAlign());
    if (sg.HasCellProperties(ACol, ARow)) ha = sg.GetCellPropsDirect(ACol, ARow)->Alignment();
    // The handler receives row before column and may override both alignments.
    if (sg.OnGetAlignment) sg.OnGetAlignment(&sg, ARow, ACol, ha, va);

    int top = R.Top + m;
    // The top follows the vertical alignment. For example, center with R.Top 10, height 30 and s
    // 14 gives top 18.
    if (va == vtaCenter) top = R.Top + (R.Height() - s) / 2;
    else if (va == vtaBottom) top = R.Bottom - m - s;
    const int bottom = top + S;

    int left = R.Left + m;
    if (ha == ui::taRightJustify) {
        left = R.Right - m - S;
        const std::string text = sg.GetCellEx(ACol, ARow);
        // A right-aligned box stands left of its text, so it is shifted left by the text width.
        if (!text.empty()) left -= sg.Canvas().TextWidth(text);
    } else if (ha == ui::taCenter) {
        left = R.Left + (R.Width() - S) / 2;
    }
    const int right = left + S;
    // A half-open test: points on the right or bottom edge are outside the box.
    return XPos >= left && XPos < right && YPos >= top && YPos < bottom;
}

// --- radio group cells

void TExtGridCellGraphics::AddRadio(int ACol, int ARow, int DirRadio, int IdxRadio, rtl::TStrings* sl)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.CreateCellGraphic(ACol, ARow);
    g->SetCellType(ctRadio);
    g->SetCellBitmap(sl);
    g->SetCellIndex(IdxRadio);
    // The record keeps the list in its bitmap slot, the item count in the angle field (0 for a
    // null list), the index, and DirRadio as a flag in the boolean.
    g->SetCellAngle(sl != nullptr ? sl->Count() : 0);
    g->SetCellBoolean(DirRadio != 0);
    sg.RepaintCell(ACol, ARow);
}

rtl::TStrings* TExtGridCellGraphics::CreateRadio(int ACol, int ARow, int DirRadio, int IdxRadio)
{
    TCellGraphic* g = Grid().CreateCellGraphic(ACol, ARow);
    auto list = std::make_unique<rtl::TStringList>();
    rtl::TStrings* result = list.get();
    g->SetCellType(ctRadio);
    // The record takes ownership of the new list. The returned pointer lets the caller fill it and
    // stays valid as long as the record does.
    g->AdoptCellBitmap(std::move(list));
    g->SetCellIndex(IdxRadio);
    g->SetCellAngle(0);
    g->SetCellBoolean(DirRadio != 0);
    return result;
}

bool TExtGridCellGraphics::GetRadioIdx(int ACol, int ARow, int& IdxRadio)
{
    const TCellGraphic* g = Grid().GetCellGraphic(ACol, ARow);
    if (g == nullptr) return false;
    // The index is written for any record, even one that is not a radio; the return value tells
    // whether it was a radio.
    IdxRadio = g->CellIndex();
    return g->CellType() == ctRadio;
}

bool TExtGridCellGraphics::SetRadioIdx(int ACol, int ARow, int IdxRadio)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return false;
    g->SetCellIndex(IdxRadio);
    // An index of -1 also clears the cell text, so no item shows as chosen.
    if (IdxRadio == -1) sg.SetCellEx(ACol, ARow, "");
    sg.RepaintCell(ACol, ARow);
    return g->CellType() == ctRadio;
}

rtl::TStrings* TExtGridCellGraphics::GetRadioStrings(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    rtl::TPoint b = sg.BaseCell(ACol, ARow);
    const TCellGraphic* g = sg.GetCellGraphic(b.X, b.Y);
    if (g == nullptr || g->CellType() != ctRadio) return nullptr;
    // Gives null when the bitmap slot holds something other than a string list.
    return dynamic_cast<rtl::TStrings*>(g->CellBitmap());
}

bool TExtGridCellGraphics::IsRadio(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    rtl::TPoint b = g.BaseCell(ACol, ARow);
    return g.GetCellType(b.X, b.Y) == ctRadio;
}

void TExtGridCellGraphics::RemoveRadio(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // Looks at the cell itself, not the base cell of a merge as IsRadio does.
    if (g.GetCellType(ACol, ARow) == ctRadio) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::CycleRadioIndex(int ACol, int ARow, bool CheckEditable)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr || g->CellType() != ctRadio) return;
    if (CheckEditable && !sg.ControlLook().RadioAlwaysActive()) {
        bool canEdit = true;
        sg.IsEditableCell(ACol, ARow, canEdit);
        if (!canEdit) return;
    }
    const auto* items = dynamic_cast<const rtl::TStrings*>(g->CellBitmap());
    const int count = items != nullptr ? items->Count() : 0;
    int next = g->CellIndex() + 1;
    // With a negative index, the cell text picks the start. Text equal to item 2 gives next 3, and
    // text not in the list gives IndexOf -1, so next is 0.
    if (g->CellIndex() < 0) next = (items != nullptr ? items->IndexOf(sg.GetCellEx(ACol, ARow)) : -1) + 1;
    // Wraps to the first item. With 3 items and index 2, next 3 becomes 0; an empty list gives 0.
    if (next >= count) next = 0;
    // An index below -1 is left unchanged; only the cell variable and the text move.
    if (g->CellIndex() >= -1) g->SetCellIndex(next);
    g->SetCellVar(static_cast<long long>(next));
    // With an empty list, next 0 is not below count 0, so the text stays.
    if (next < count) sg.SetCellEx(ACol, ARow, items->Get(next));
}

// --- radio button cells

void TExtGridCellGraphics::AddRadioButton(int ACol, int ARow, bool State)
{
    // A single radio button belongs to a column group.
    AddRadioButtonGroup(ACol, ARow, rgCol, State);
}

void TExtGridCellGraphics::AddRadioButtonGroup(int ACol, int ARow, TRadioButtonGroup Group, bool State)
{
    TExtStringGrid& sg = Grid();
    if (ACol >= sg.ColCount() + sg.NumHiddenColumns() || ARow >= sg.RowCount() + sg.NumHiddenRows())
        throw rtl::Exception("Invalid cell");
    TCellGraphic* g = sg.CreateCellGraphic(ACol, ARow);
    // HasRadioButtonGroup and SelectRadioButton read the group kind back from the record's angle
    // field.
    g->SetRadioButton(State, true, haBeforeText, VAlignOfGrid(sg.FVAlignment), Group);
}

void TExtGridCellGraphics::AddRadioButtonColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) AddRadioButtonGroup(ACol, r, rgCol, false);
}

void TExtGridCellGraphics::AddRadioButtonGroupColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    // Each button belongs to its row's group, so selecting one clears the others in the same row.
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) AddRadioButtonGroup(ACol, r, rgRow, false);
}

void TExtGridCellGraphics::RemoveRadioButton(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (g.GetCellType(ACol, ARow) == ctRadioButton) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::RemoveRadioButtonColumn(int ACol)
{
    TExtStringGrid& g = Grid();
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        if (HasRadioButton(ACol, r)) RemoveRadioButton(ACol, r);
}

bool TExtGridCellGraphics::HasRadioButton(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    rtl::TPoint b = g.BaseCell(ACol, ARow);
    return g.GetCellType(b.X, b.Y) == ctRadioButton;
}

bool TExtGridCellGraphics::HasRadioButtonGroup(int ACol, int ARow, TRadioButtonGroup Group)
{
    TExtStringGrid& sg = Grid();
    rtl::TPoint b = sg.BaseCell(ACol, ARow);
    const TCellGraphic* g = sg.GetCellGraphic(b.X, b.Y);
    // The group kind is compared with the value kept in the record's angle field.
    return g != nullptr && g->CellType() == ctRadioButton && g->CellAngle() == Group;
}

bool TExtGridCellGraphics::IsRadioButtonChecked(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    rtl::TPoint b = sg.BaseCell(ACol, ARow);
    const TCellGraphic* g = sg.GetCellGraphic(b.X, b.Y);
    return g != nullptr && g->CellType() == ctRadioButton && g->CellBoolean();
}

bool TExtGridCellGraphics::SetRadioButtonState(int ACol, int ARow, bool State)
{
    TExtStringGrid& sg = Grid();
    rtl::TPoint b = sg.BaseCell(ACol, ARow);
    TCellGraphic* g = sg.GetCellGraphic(b.X, b.Y);
    if (g == nullptr || g->CellType() != ctRadioButton) return false;
    if (State != g->CellBoolean()) {
        g->SetCellBoolean(State);
        // Repaints only on a change, at the given cell rather than at the base cell.
        sg.RepaintCell(ACol, ARow);
    }
    return true;
}

void TExtGridCellGraphics::SetRadioButtonRowIndex(int ARow, int Index)
{
    TExtStringGrid& g = Grid();
    // Each non-fixed column in the row is set, checked only at Index. An Index outside those
    // columns clears them all.
    for (int c = g.FixedCols(); c < g.ColCount(); ++c) SetRadioButtonState(c, ARow, c == Index);
}

void TExtGridCellGraphics::SetRadioButtonColumnIndex(int ACol, int Index)
{
    TExtStringGrid& g = Grid();
    // Checks only row Index. An Index of -1, or any row outside the non-fixed range, unchecks
    // every button in the column.
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) SetRadioButtonState(ACol, r, r == Index);
}

int TExtGridCellGraphics::GetRadioButtonColumnIndex(int ACol)
{
    TExtStringGrid& g = Grid();
    // Returns the first checked non-fixed row, or -1 when none is checked.
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        if (IsRadioButtonChecked(ACol, r)) return r;
    return -1;
}

bool TExtGridCellGraphics::SelectRadioButton(int ACol, int ARow, bool CheckEditable)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr || g->CellType() != ctRadioButton) return false;
    if (CheckEditable && !sg.ControlLook().RadioAlwaysActive()) {
        bool canEdit = true;
        sg.IsEditableCell(ACol, ARow, canEdit);
        if (!canEdit) return false;
    }
    // An already checked button is left as it is, but the grid is still marked modified and true
    // is returned.
    if (!g->CellBoolean()) {
        g->SetCellBoolean(true);
        sg.RepaintCell(ACol, ARow);
        // Unchecks a checked neighbour; false at the first cell that is no radio button.
        auto uncheck = [&sg](int c, int r, int paintCol) {
            TCellGraphic* n = sg.GetCellGraphic(c, r);
            if (n == nullptr || n->CellType() != ctRadioButton) return false;
            if (n->CellBoolean()) {
                n->SetCellBoolean(false);
                sg.RepaintCell(paintCol, r);
            }
            return true;
        };
        // Column groups walk down, then up, from ARow. Each walk stops at the first cell without a
        // radio button, so a group is a contiguous run of radio button cells.
        if (g->CellAngle() == rgCol) {
            for (int r = ARow + 1; r < sg.RowCount() && uncheck(ACol, r, ACol); ++r) {
            }
            for (int r = ARow - 1; r >= 0 && uncheck(ACol, r, ACol); --r) {
            }
        } else if (g->CellAngle() == rgRow) {
            // Row groups walk across hidden columns too, up to the last stored column.
            const int last = sg.ColCount() + sg.NumHiddenColumns() - 1;
            for (int c = ACol + 1; c <= last && uncheck(c, ARow, c); ++c) {
            }
            for (int c = ACol - 1; c >= 0 && uncheck(c, ARow, c); --c) {
            }
        }
    }
    // Set on every successful select, including a click on a button that was already checked.
    sg.FGridModified = true;
    return true;
}

}  // namespace grid
