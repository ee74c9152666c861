// A headless grid of five records (name, value, code) whose changes an undo component records.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/editing/GridKeyboardFixture.h"

namespace gridtest {

class UndoFiveRecordsTest : public GridKeyboardTest {
public:
    // Five records (name, value, code) in rows 1 to 5 of columns 1 to 3; the grid records its
    // changes.
    void SetUp() override
    {
        MakeGrid(4, 6);
        Undo = new grid::TExtGridUndoRedo(Form);
        Grid->SetUndoRedo(Undo);
        const char* names[] = {"pear", "fig", "kiwi", "apple", "lime"};
        for (int r = 1; r <= 5; ++r) {
            Grid->SetCells(1, r, names[r - 1]);
            Grid->SetCells(2, r, std::to_string(10 * r));
            Grid->SetCells(3, r, "c" + std::to_string(r));
        }
        Grid->Navigation().SetAllowClipboardShortCuts(true);
        ui::Clipboard().Clear();
    }
    // Every stored cell of the normal rows, top to bottom: the fields of a row joined by ","
    // in their stored order (hidden columns' cells after the shown ones).
    std::string Table()
    {
        std::string out;
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r) {
            if (!out.empty()) out += ' ';
            for (int c = 1; c < Grid->TotalColCount(); ++c) out += (c > 1 ? "," : "") + Grid->Cells(c, r);
        }
        return out;
    }
    void Edit(int col, int row, const std::string& text)
    {
        GoTo(col, row);
        Type(text);
        Press(ui::VK_RETURN);
    }

    grid::TExtGridUndoRedo* Undo = nullptr;
};

// The five records with Ctrl+Z and Ctrl+Y wired to Undo and Redo, and the user's ways of
// pasting and dragging rows.
class UndoKeysTest : public UndoFiveRecordsTest {
public:
    // Ctrl+Z and Ctrl+Y undo and redo, wired the way an application wires them.
    void SetUp() override
    {
        UndoFiveRecordsTest::SetUp();
        Grid->OnKeyDown = [this](rtl::TObject*, ui::WORD& Key, ui::TShiftState Shift) {
            if ((Shift & ui::ssCtrl) == 0 || (Key != 'Z' && Key != 'Y')) return;
            if (Key == 'Z') Undo->Undo();
            else Undo->Redo();
            Key = 0;
        };
    }
    void TearDown() override
    {
        ui::SetKeyDown(ui::VK_LBUTTON, false);
        UndoFiveRecordsTest::TearDown();
    }
    void CtrlZ() { Press('Z', ui::ssCtrl); }
    void CtrlY() { Press('Y', ui::ssCtrl); }
    // Whole rows are dragged to another place in the grid.
    void AllowRowDrags(bool InsertRows, bool CellBlock)
    {
        Grid->SetOptions(Grid->Options() | ui::goRowSelect);
        grid::TDragDropSettings& dd = Grid->DragDropSettings();
        dd.SetOleDropSource(true);
        dd.SetOleDropTarget(true);
        dd.SetOleEntireRows(true);
        dd.SetOleInsertRows(InsertRows);
        dd.SetOleRemoveRows(true);
        Grid->Navigation().SetAllowFmtClipboard(CellBlock);
    }
    // Selects row From with a click and drags it with the mouse onto row Onto.
    void DragRow(int From, int Onto) { DragRowTo(From, Centre(2, Onto)); }
    // The same, dropped at the point At of the grid.
    void DragRowTo(int From, rtl::TPoint at)
    {
        const rtl::TPoint press = Centre(2, From);
        Clock.Advance(2000);
        ui::THeadlessBackend::Click(Grid, press.X, press.Y);
        std::vector<std::function<void()>> steps{[&] { ui::THeadlessBackend::MouseMove(Grid, at.X, at.Y); },
                                                 [&] { ui::THeadlessBackend::MouseMove(Grid, at.X + 1, at.Y); },
                                                 [&] { ui::THeadlessBackend::MouseUp(Grid, at.X + 1, at.Y); }};
        std::size_t next = 0;
        App->OnIdle = [&](rtl::TObject*, bool& done) {
            done = false;
            if (next < steps.size()) steps[next++]();
        };
        Clock.Advance(2000);
        ui::THeadlessBackend::MouseDown(Grid, press.X, press.Y);
        ui::THeadlessBackend::MouseMove(Grid, press.X + 8, press.Y);
        App->OnIdle = nullptr;
        ASSERT_FALSE(ui::DragLoopActive());
    }
    rtl::TPoint Centre(int col, int row)
    {
        const rtl::TRect cell = Grid->CellRect(col, row);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    void Paste(int col, int row, const std::string& text)
    {
        ui::Clipboard().SetAsText(text);
        GoTo(col, row);
        Press('V', ui::ssCtrl);
    }
};

}  // namespace gridtest
