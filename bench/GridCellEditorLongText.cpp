// The grid's in-place editor on a very long cell text: a typed key at the end of a 10,000- and a 100,000-character cell beside a key into a short cell, 20,000 rows and megabytes of line breaks pasted into a cell with F2, Ctrl+V, and the line breaks set as the editor's text, each beside the same text handled in plain C++; and millions of empty lines pasted into the grid itself.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/Floor.h"
#include "grid/core/ExtGrid.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"

namespace {

constexpr int KeysTimed = 200;
constexpr int PastedRows = 20000;
const std::string Words = "Storyline of the southern plain, maize and grass ";

std::string TextOfLength(std::size_t n)
{
    std::string s;
    while (s.size() < n) s += Words;
    s.resize(n);
    return s;
}

// A storyline table: four columns of Calibri text in rows 24 high, on a shown form.
struct TTableForm {
    std::unique_ptr<ui::TApplication> App;
    grid::TExtStringGrid* Grid = nullptr;

    TTableForm()
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
        auto* form = new ui::TForm(App.get());
        form->SetBounds(0, 0, 600, 300);
        Grid = new grid::TExtStringGrid(form);
        Grid->SetParent(form);
        Grid->SetBounds(0, 22, 470, 150);
        Grid->SetColCount(4);
        Grid->SetRowCount(6);
        Grid->SetFixedCols(0);
        Grid->SetDefaultRowHeight(24);
        Grid->Font().SetName("Calibri");
        Grid->Font().SetHeight(-16);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        // Cells take line breaks: a paste of lines keeps them all.
        Grid->SetMultilinecells(true);
        Grid->Navigation().SetAllowCtrlEnter(true);
        form->Show();
        Grid->SetFocus();
        App->ProcessMessages();
    }
    // F2 on the cell, with the caret at the end of its text.
    void OpenEditor(int col, int row)
    {
        Grid->FocusCell(col, row);
        ui::THeadlessBackend::PressKey(ui::VK_F2);
        App->ProcessMessages();
    }
    void Close()
    {
        ui::THeadlessBackend::PressKey(ui::VK_RETURN);
        App->ProcessMessages();
    }
    // Seconds per key of typing KeysTimed letters into the open editor, each with its repaint.
    double SecondsPerKey()
    {
        return benchfloor::Seconds([&] {
                   for (int i = 0; i < KeysTimed; ++i) {
                       const char letter = static_cast<char>('a' + i % 26);
                       ui::THeadlessBackend::KeyDown(letter - 'a' + 'A');
                       ui::THeadlessBackend::TypeText(std::string(1, letter));
                       ui::THeadlessBackend::KeyUp(letter - 'a' + 'A');
                       App->ProcessMessages();
                   }
               }) /
               KeysTimed;
    }
};

// The figure is a key at the end of a cell of state.range(0) characters; its floor is the same
// key into a short cell of the same table, where the editor and the cell show as much text.
void BM_KeyAtTheEndOfALongCell(benchmark::State& state)
{
    const auto longCell = static_cast<std::size_t>(state.range(0));
    TTableForm table;
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                table.Grid->SetCells(1, 1, TextOfLength(longCell));
                table.OpenEditor(1, 1);
                const double s = table.SecondsPerKey();
                table.Close();
                return s;
            },
            [&] {
                table.Grid->SetCells(2, 1, "maize");
                table.OpenEditor(2, 1);
                const double s = table.SecondsPerKey();
                table.Close();
                return s;
            });
    }
    if (table.Grid->Cells(1, 1).size() != longCell + KeysTimed) state.SkipWithError("the long cell lost keys");
    state.counters["chars"] = static_cast<double>(longCell);
    benchfloor::Report(state, pair, "a key into a long cell within 3x of a key into a short one");
}
BENCHMARK(BM_KeyAtTheEndOfALongCell)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Lines of text as an editor copies them. (Cells split by TABs, as a spreadsheet copies a
// block, give one cell's editor the block's first cell.)
std::string PastedText()
{
    std::string rows;
    for (int i = 0; i < PastedRows; ++i) rows += "row " + std::to_string(i) + " maize 1991\r\n";
    return rows;
}

// The text work of the paste in plain C++: the clipboard text decoded, its last line break
// dropped, its line breaks made single, spliced into the cell's text and stored back as UTF-8,
// with the start of each line found.
double FloorPaste(const std::string& pasted, std::string& cell)
{
    return benchfloor::Seconds([&] {
        std::u32string chars = rtl::Utf8Decode(pasted);
        chars.resize(chars.size() - 2);
        std::u32string single;
        single.reserve(chars.size());
        for (std::size_t i = 0; i < chars.size(); ++i)
            if (!(chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n')) single += chars[i];
        std::vector<int> lineStarts{0};
        for (std::size_t i = 0; i < single.size(); ++i)
            if (single[i] == U'\n') lineStarts.push_back(static_cast<int>(i + 1));
        cell = rtl::Utf8Encode(single);
        benchmark::DoNotOptimize(lineStarts.data());
    });
}

void BM_PasteTwentyThousandRowsIntoACell(benchmark::State& state)
{
    TTableForm table;
    const std::string pasted = PastedText();
    ui::Clipboard().SetAsText(pasted);
    std::string plainCell;
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            3,
            [&] {
                table.Grid->SetCells(1, 2, "");
                return benchfloor::Seconds([&] {
                    table.OpenEditor(1, 2);
                    ui::THeadlessBackend::PressKey('V', ui::ssCtrl);
                    table.App->ProcessMessages();
                    table.Close();
                });
            },
            [&] { return FloorPaste(pasted, plainCell); });
    }
    if (table.Grid->Cells(1, 2).size() < plainCell.size()) state.SkipWithError("the cell lost pasted rows");
    state.counters["rows"] = PastedRows;
    benchfloor::Report(state, pair, "20,000 rows pasted into a cell under 1 s");
}
BENCHMARK(BM_PasteTwentyThousandRowsIntoACell)->Unit(benchmark::kMillisecond)->Iterations(1);

// Megabytes of line breaks, as another program may put on the clipboard (a column of millions
// of empty cells), and as a cell's text to be set in the editor: 1 MB and 10 MB, so that the two
// figures show the work grows with the text and no faster (s_per_MB). 10 MB used to take 99 s
// and 1 GB. The floor is the same text work in plain C++; on a machine where a fresh page costs
// tens of microseconds, the pages the figures and the floor take weigh much of both.
std::string LineBreaks(const benchmark::State& state)
{
    return std::string(static_cast<std::size_t>(state.range(0)) << 20, '\n');
}

// The text work of taking the line breaks in plain C++: the text decoded, its last break
// dropped, the start of each line found and the text stored back as UTF-8.
double FloorLineBreaks(const std::string& breaks, std::string& cell)
{
    return benchfloor::Seconds([&] {
        std::u32string chars = rtl::Utf8Decode(breaks);
        chars.pop_back();
        std::vector<int> lineStarts{0};
        for (std::size_t i = 0; i < chars.size(); ++i)
            if (chars[i] == U'\n') lineStarts.push_back(static_cast<int>(i + 1));
        cell = rtl::Utf8Encode(chars);
        benchmark::DoNotOptimize(lineStarts.data());
    });
}

void BM_PasteMegabytesOfLineBreaksIntoACell(benchmark::State& state)
{
    TTableForm table;
    const std::string breaks = LineBreaks(state);
    ui::Clipboard().SetAsText(breaks);
    std::string plainCell;
    benchfloor::TPair pair;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            1,
            [&] {
                table.Grid->SetCells(1, 3, "");
                return benchfloor::Seconds([&] {
                    table.OpenEditor(1, 3);
                    ui::THeadlessBackend::PressKey('V', ui::ssCtrl);
                    table.App->ProcessMessages();
                    table.Close();
                });
            },
            [&] { return FloorLineBreaks(breaks, plainCell); });
    }
    if (table.Grid->Cells(1, 3).size() < plainCell.size()) state.SkipWithError("the cell lost pasted line breaks");
    state.counters["MB"] = static_cast<double>(state.range(0));
    state.counters["s_per_MB"] = pair.Work / static_cast<double>(state.range(0));
    benchfloor::Report(state, pair, "linear: s_per_MB at 10 MB within 3x of s_per_MB at 1 MB; 10 MB under 99 s");
}
BENCHMARK(BM_PasteMegabytesOfLineBreaksIntoACell)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// The figure is the text set and the editor closed; a key typed among the lines afterwards is
// the counter key_s, beside key_floor_s, a key into a short cell.
void BM_SetMegabytesOfLineBreaksAsTheEditorsText(benchmark::State& state)
{
    TTableForm table;
    const std::string breaks = LineBreaks(state);
    std::string plainCell;
    benchfloor::TPair pair;
    double key = 0;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            1,
            [&] {
                table.Grid->SetCells(1, 4, "");
                table.OpenEditor(1, 4);
                ui::TInplaceEdit* editor = table.Grid->InplaceEditor();
                if (editor == nullptr) return 0.0;
                const double s = benchfloor::Seconds([&] {
                    editor->SetText(breaks);
                    table.App->ProcessMessages();
                });
                key = table.SecondsPerKey();
                return s + benchfloor::Seconds([&] { table.Close(); });
            },
            [&] { return FloorLineBreaks(breaks, plainCell); });
    }
    if (table.Grid->Cells(1, 4).size() < plainCell.size()) state.SkipWithError("the cell lost the line breaks");
    table.Grid->SetCells(2, 4, "maize");
    table.OpenEditor(2, 4);
    state.counters["key_floor_s"] = table.SecondsPerKey();
    table.Close();
    state.counters["key_s"] = key;
    state.counters["MB"] = static_cast<double>(state.range(0));
    state.counters["s_per_MB"] = pair.Work / static_cast<double>(state.range(0));
    benchfloor::Report(state, pair,
                       "linear: s_per_MB at 10 MB within 3x of s_per_MB at 1 MB; a key among the lines grows no "
                       "faster than the text");
}
BENCHMARK(BM_SetMegabytesOfLineBreaksAsTheEditorsText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// A column of empty cells under one filled cell, as another program copies it: "x" and then
// millions of line breaks, pasted into the grid (not into an editor) with Ctrl+V; the grid grows
// a row for each line. The floor reads the same text in plain C++: the text cut into lines, each
// line's text stored as a cell of a row of its own.
std::string EmptyLinesUnderACell(const benchmark::State& state)
{
    return "x" + std::string(static_cast<std::size_t>(state.range(0)), '\n');
}

double FloorEmptyLines(const std::string& text, std::vector<std::string>& cells)
{
    return benchfloor::Seconds([&] {
        cells.clear();
        std::size_t start = 0;
        for (std::size_t br = text.find('\n'); br != std::string::npos; br = text.find('\n', start)) {
            cells.emplace_back(text, start, br - start);
            start = br + 1;
        }
        benchmark::DoNotOptimize(cells.data());
    });
}

void BM_PasteMillionsOfEmptyLinesIntoTheGrid(benchmark::State& state)
{
    const std::string text = EmptyLinesUnderACell(state);
    std::vector<std::string> plainCells;
    benchfloor::TPair pair;
    int rows = 0;
    for (auto _ : state) {
        pair = benchfloor::Interleaved(
            1,
            [&] {
                TTableForm table;
                table.Grid->Navigation().SetAllowClipboardShortCuts(true);
                ui::Clipboard().SetAsText(text);
                table.Grid->FocusCell(0, 1);
                const double s = benchfloor::Seconds([&] {
                    ui::THeadlessBackend::PressKey('V', ui::ssCtrl);
                    table.App->ProcessMessages();
                });
                rows = table.Grid->RowCount();
                return s;
            },
            [&] { return FloorEmptyLines(text, plainCells); });
    }
    if (rows < static_cast<int>(plainCells.size())) state.SkipWithError("the grid lost pasted lines");
    state.counters["lines"] = static_cast<double>(state.range(0));
    state.counters["s_per_M_lines"] = pair.Work / (static_cast<double>(state.range(0)) / 1e6);
    benchfloor::Report(state, pair, "linear: s_per_M_lines at 10M lines within 3x of s_per_M_lines at 1M lines");
}
BENCHMARK(BM_PasteMillionsOfEmptyLinesIntoTheGrid)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
