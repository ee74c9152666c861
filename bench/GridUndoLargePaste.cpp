// Undo and Redo of large pastes on a shown grid (100,000 lines of ten fields over data, and 100,000 rows pasted inserting) against the paste itself in the same run, and the paste against splitting the text and storing its cells, in CPU seconds with the screen's repaints.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/FilledGrid.h"
#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"

namespace {

constexpr int Lines = 100000;

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// CPU seconds of f and of the screen work it left pending.
template <typename F>
double CpuOf(ui::TApplication& app, F&& f)
{
    const double start = CpuSeconds();
    f();
    app.ProcessMessages();
    return CpuSeconds() - start;
}

// A shown form with a grid of Lines normal rows of ten filled columns below one fixed row,
// whose changes an undo component records; Ctrl+Z and Ctrl+Y undo and redo.
struct TUndoForm {
    std::unique_ptr<ui::TApplication> App;
    grid::TExtStringGrid* Grid = nullptr;
    grid::TExtGridUndoRedo* Undo = nullptr;
    bool RedoFailed = false;

    TUndoForm()
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        auto* form = new ui::TForm(App.get());
        form->SetBounds(0, 0, 800, 500);
        Grid = new grid::TExtStringGrid(form);
        Grid->SetParent(form);
        Grid->SetBounds(0, 0, 780, 480);
        Grid->SetColCount(benchgrid::Columns + 1);
        Grid->SetRowCount(Lines + 1);
        for (int r = 1; r <= Lines; ++r)
            for (int c = 1; c <= benchgrid::Columns; ++c) Grid->SetGridCell(c, r, benchgrid::CellText(c, r));
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        Grid->Navigation().SetAllowClipboardShortCuts(true);
        Undo = new grid::TExtGridUndoRedo(form);
        Grid->SetUndoRedo(Undo);
        Grid->OnKeyDown = [this](rtl::TObject*, ui::WORD& Key, ui::TShiftState Shift) {
            if ((Shift & ui::ssCtrl) == 0 || (Key != 'Z' && Key != 'Y')) return;
            if (Key == 'Z') Undo->Undo();
            else Undo->Redo();
            Key = 0;
        };
        form->Show();
        Grid->SetFocus();
        App->ProcessMessages();
    }
    void Press(int vk) { ui::THeadlessBackend::PressKey(vk, ui::ssCtrl); }
    // The paste at the first normal cell, then its Undo and its Redo, each in CPU seconds;
    // the grid is given back as it was (one more Undo) and the record emptied after them.
    void Round(double& paste, double& undo, double& redo)
    {
        Grid->FocusCell(1, 1);
        paste = CpuOf(*App, [&] { Press('V'); });
        undo = CpuOf(*App, [&] { Press('Z'); });
        redo = CpuOf(*App, [&] { Press('Y'); });
        if (Grid->Cells(1, 1) != benchgrid::CellText(4, 0)) RedoFailed = true;
        Press('Z');
        Undo->Reset();
        App->ProcessMessages();
    }
};

std::string PastedLines()
{
    std::string text;
    for (int r = 0; r < Lines; ++r) {
        for (int c = 1; c <= benchgrid::Columns; ++c) text += (c > 1 ? "\t" : "") + benchgrid::CellText(c + 3, r);
        text += "\r\n";
    }
    return text;
}

// Undo and Redo each against the paste they take back and write again: the goal is both
// within 1.2x of the paste.
void RunRounds(benchmark::State& state, TUndoForm& form, const std::string& goal)
{
    benchfloor::TPair undo;
    benchfloor::TPair redo;
    for (auto _ : state) {
        std::vector<double> pastes, undos, redos;
        for (int i = 0; i < 3; ++i) {
            double p = 0, u = 0, r = 0;
            form.Round(p, u, r);
            pastes.push_back(p);
            undos.push_back(u);
            redos.push_back(r);
        }
        undo = {benchfloor::Median(undos), benchfloor::Median(pastes)};
        redo = {benchfloor::Median(redos), benchfloor::Median(pastes)};
    }
    if (form.RedoFailed) state.SkipWithError("Redo did not write the paste again");
    benchfloor::Report(state, undo, goal);
    state.counters["redo_s"] = redo.Work;
    state.counters["redo_ratio"] = redo.Ratio();
}

// The floor of a paste: the text split into its fields at TABs and line ends, and each field
// stored over a cell of a table of the same shape that holds data, in CPU seconds.
double SplitAndStore(const std::string& text, std::vector<std::string>& cells)
{
    const double start = CpuSeconds();
    std::vector<std::string_view> fields;
    fields.reserve(cells.size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '\t' && ch != '\r' && ch != '\n') continue;
        if (ch != '\n') fields.emplace_back(text.data() + from, i - from);
        from = i + 1;
    }
    for (std::size_t i = 0; i < fields.size() && i < cells.size(); ++i) cells[i].assign(fields[i]);
    benchmark::DoNotOptimize(cells.data());
    return CpuSeconds() - start;
}

// A 100,000 x 10 block pasted over data with Ctrl+V (its undo step recorded) against splitting
// the same text and storing its fields: the goal is within 5x.
void BM_PasteOfABlockAgainstSplitAndStore(benchmark::State& state)
{
    TUndoForm form;
    const std::string text = PastedLines();
    ui::Clipboard().SetAsText(text);
    std::vector<std::string> cells;
    for (int r = 1; r <= Lines; ++r)
        for (int c = 1; c <= benchgrid::Columns; ++c) cells.push_back(benchgrid::CellText(c, r));
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                double p = 0, u = 0, r = 0;
                form.Round(p, u, r);
                return p;
            },
            [&] { return SplitAndStore(text, cells); });
    }
    if (form.RedoFailed) state.SkipWithError("Redo did not write the paste again");
    benchfloor::Report(state, pair, "a 100,000 x 10 paste within 5x of splitting the text and storing the cells");
}
BENCHMARK(BM_PasteOfABlockAgainstSplitAndStore)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoRedoOfAPasteOverData(benchmark::State& state)
{
    TUndoForm form;
    ui::Clipboard().SetAsText(PastedLines());
    RunRounds(state, form, "Undo and Redo of 100,000 x 10 cells pasted over data within 1.2x of the paste");
    if (form.Grid->Cells(1, 1) != benchgrid::CellText(1, 1)) state.SkipWithError("Undo left the pasted cells");
}
BENCHMARK(BM_UndoRedoOfAPasteOverData)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoRedoOfAnInsertingPaste(benchmark::State& state)
{
    TUndoForm form;
    form.Grid->Navigation().SetClipboardPasteAction(grid::paInsert);
    ui::Clipboard().SetAsText(PastedLines());
    RunRounds(state, form, "Undo and Redo of 100,000 rows pasted inserting within 1.2x of the paste");
    if (form.Grid->RowCount() != Lines + 1) state.SkipWithError("Undo left inserted rows");
}
BENCHMARK(BM_UndoRedoOfAnInsertingPaste)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
