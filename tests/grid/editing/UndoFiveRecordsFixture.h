// A headless grid of five records (name, value, code) whose changes an undo component records.
#pragma once

#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "platform/ui/Clipboard.h"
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

}  // namespace gridtest
