// The main window's eight storyline grids: found after the description is read, headers set at each activation.
#include "app/shell/FormControls.h"
#include "app/shell/Unit1.h"
#include "app/storyline/StorylineTables.h"
#include "grid/core/ExtGrid.h"
#include "platform/ui/StdCtrls.h"

namespace app {

namespace {

// The table of the grid with that name (its event kind's columns).
const TEventTable* EventTableOfGrid(const std::string& gridName)
{
    for (TEventKind kind : AllEventKinds) {
        if (gridName == EventTable(kind).GridName) return &EventTable(kind);
    }
    return nullptr;
}

}  // namespace

void TForm1::FindStorylineGrids()
{
    FindFormControl(this, plantingTB, "plantingTB");
    FindFormControl(this, harvestTB, "harvestTB");
    FindFormControl(this, fertilizationTB, "fertilizationTB");
    FindFormControl(this, irrigationTB, "irrigationTB");
    FindFormControl(this, cultivationTB, "cultivationTB");
    FindFormControl(this, grazingTB, "grazingTB");
    FindFormControl(this, mowingTB, "mowingTB");
    FindFormControl(this, thinningTB, "thinningTB");
    // The header row names the fields of the event records.
    for (TEventKind kind : AllEventKinds) {
        const TEventTable& table = EventTable(kind);
        auto* g = dynamic_cast<grid::TExtStringGrid*>(FindComponent(table.GridName));
        for (int c = 0; c < table.ColCount; ++c) g->SetCells(c, 0, table.Columns[static_cast<std::size_t>(c)].Header);
    }
    // Leaving the domain or period selector with a number of nothing typed in
    // shows the number of what the page shows (the description binds their
    // changes only).
    // Ctrl+Home goes to the first cell, the date of row 1, also from an open cell
    // editor, which hands the key to the grid's own keys and not to the grid's
    // Home and End setting: text typed next goes into the date, not into the
    // first row of the column the editor stood in.
    for (TEventKind kind : AllEventKinds) {
        auto* g = dynamic_cast<grid::TExtStringGrid*>(FindComponent(EventTable(kind).GridName));
        g->OnKeyDown = [g](rtl::TObject*, ui::WORD& key, ui::TShiftState shift) {
            if (key != ui::VK_HOME || shift != ui::ssCtrl || !g->EditorMode()) return;
            g->MoveColRow(0, 1, true, true);
            key = 0;
        };
    }
    dnrCB->OnExit = [this](rtl::TObject* sender) { RunAction([&] { dnrCBExit(sender); }); };
    pnrCB->OnExit = [this](rtl::TObject* sender) { RunAction([&] { pnrCBExit(sender); }); };
    ShowFirstEventCells();
}

void TForm1::ShowFirstEventCells()
{
    // A table has no fixed column: its first event cell is the date of row 1,
    // where the first text typed goes, and the table shows its first rows.
    grid::TExtStringGrid* const grids[] = {plantingTB,    harvestTB, fertilizationTB, irrigationTB,
                                           cultivationTB, grazingTB, mowingTB,        thinningTB};
    for (grid::TExtStringGrid* g : grids) {
        if (g->EditorMode()) g->SetEditorMode(false);
        g->MoveColRow(0, 1, true, false);
        g->SetTopRow(1);
        g->SetLeftCol(0);
    }
}

void TForm1::SetStorylineGridHeaders()
{
    grid::TExtStringGrid* const grids[] = {plantingTB,    harvestTB, fertilizationTB, irrigationTB,
                                           cultivationTB, grazingTB, mowingTB,        thinningTB};
    for (grid::TExtStringGrid* g : grids) {
        const TEventTable* table = EventTableOfGrid(g->Name());
        if (table == nullptr) continue;
        for (int c = 0; c < table->ColCount; ++c) {
            const TEventTableColumn& column = table->Columns[static_cast<std::size_t>(c)];
            g->SetColWidths(c, column.Width);
            g->SetComment(c, 0, column.Meaning);
        }
    }
}

}  // namespace app
