// Drags started from a string grid with the mouse onto another grid or another drop target, and files dropped on a grid.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/foundation/EsgDragDrop.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/data/XlsTestRecords.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

namespace {

using ui::THeadlessBackend;

grid::TExtStringGrid* MakeGrid(ui::TForm* form, int left, char letter)
{
    auto* g = new grid::TExtStringGrid(form);
    g->SetParent(form);
    g->SetBounds(left, 0, 240, 300);
    g->SetColCount(4);
    g->SetRowCount(6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) g->SetCells(c, r, std::string(1, letter) + std::to_string(c) + std::to_string(r));
    return g;
}

class GridMouseDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::SetMonotonicClock(&Clock);
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<THeadlessBackend>());
        Form = new ui::TForm(App.get());
        Form->SetBounds(0, 0, 500, 320);
        Source = MakeGrid(Form, 0, 's');
        Target = MakeGrid(Form, 250, 't');
        Source->DragDropSettings().SetOleDropSource(true);
        Target->DragDropSettings().SetOleDropTarget(true);
        // Dropped text is pasted, which needs an editable grid.
        Target->SetOptions(Target->Options() | ui::goEditing);
        Form->Show();
    }
    void TearDown() override
    {
        for (int vk : {ui::VK_LBUTTON, ui::VK_CONTROL, ui::VK_ESCAPE}) ui::SetKeyDown(vk, false);
        grid::SetRtfDropAccepted(false);
        App.reset();
        ui::SetMonotonicClock(nullptr);
    }
    static rtl::TPoint Centre(grid::TExtStringGrid* g, int c, int r)
    {
        const rtl::TRect cell = g->CellRect(c, r);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    // Presses inside the source's selection and moves the pointer; the drag loop that the
    // move starts plays the steps from the idle handler.
    void DragFromSource(rtl::TPoint press, int dx, std::vector<std::function<void()>> steps)
    {
        std::size_t next = 0;
        App->OnIdle = [&](rtl::TObject*, bool& done) {
            done = false;
            if (next < steps.size()) steps[next++]();
        };
        Clock.Advance(2000);
        THeadlessBackend::MouseDown(Source, press.X, press.Y);
        THeadlessBackend::MouseMove(Source, press.X + dx, press.Y);
        App->OnIdle = nullptr;
    }

    ui::TManualClock Clock;
    std::unique_ptr<ui::TApplication> App;
    ui::TForm* Form = nullptr;
    grid::TExtStringGrid* Source = nullptr;
    grid::TExtStringGrid* Target = nullptr;
};

TEST_F(GridMouseDragTest, CellsDraggedOntoAnotherGridMoveCopyWithCtrlAndStayWithEscape)
{
    struct Case {
        int Key;  // held during the drag (0: none)
        std::string Dropped;
        std::string LeftBehind;
    };
    const Case cases[] = {{0, "s11", ""}, {ui::VK_CONTROL, "s11", "s11"}, {ui::VK_ESCAPE, "t23", "s11"}};
    for (const Case& k : cases) {
        Source->SetCells(1, 1, "s11");
        Target->SetCells(2, 3, "t23");
        Source->SetSelection(rtl::TRect{1, 1, 1, 1});
        const rtl::TPoint at = Centre(Target, 2, 3);
        bool started = false;
        Source->OnOleDragStart = [&](grid::TSender, int, int) { started = true; };
        DragFromSource(Centre(Source, 1, 1), 8,
                       {[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                        [&] {
                            if (k.Key != 0) THeadlessBackend::KeyDown(k.Key);
                        },
                        [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                        [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }});
        if (k.Key != 0) THeadlessBackend::KeyUp(k.Key);
        EXPECT_TRUE(started) << k.Key;
        EXPECT_EQ(Target->Cells(2, 3), k.Dropped) << k.Key;
        EXPECT_EQ(Source->Cells(1, 1), k.LeftBehind) << k.Key;
        EXPECT_FALSE(ui::DragLoopActive());
    }
}

// A drop the other grid does not take (its OnOleDrop refuses, or it cannot be edited, so
// the pasted text would go nowhere) answers no effect: the dragged cells and rows stay in
// the source and the target is as it was.
TEST_F(GridMouseDragTest, ADropTheOtherGridRefusesLeavesTheCellsInTheSource)
{
    struct Case {
        const char* Name;
        bool RefuseByEvent;
        bool WholeRows;
    };
    const Case cases[] = {{"OnOleDrop refuses", true, false},
                          {"read-only grid", false, false},
                          {"whole rows onto a read-only grid", false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        if (k.RefuseByEvent) {
            Target->OnOleDrop = [](grid::TSender, int, int, const std::string&, bool& Allow) { Allow = false; };
        } else {
            Target->SetOptions(Target->Options() & ~ui::goEditing);
        }
        if (k.WholeRows) {
            for (grid::TExtStringGrid* g : {Source, Target}) {
                g->SetOptions(g->Options() | ui::goRowSelect);
                g->DragDropSettings().SetOleEntireRows(true);
                g->DragDropSettings().SetOleInsertRows(true);
                g->DragDropSettings().SetOleRemoveRows(true);
            }
            const rtl::TPoint row = Centre(Source, 2, 1);
            Clock.Advance(2000);
            THeadlessBackend::Click(Source, row.X, row.Y);
        }
        Source->SetSelection(rtl::TRect{1, 1, k.WholeRows ? 3 : 1, 1});
        int dropped = 0;
        Target->OnOleDropped = [&](grid::TSender, const rtl::TRect&) { ++dropped; };
        int stopEffect = -1;
        Source->OnOleDragStop = [&](grid::TSender, int effect) { stopEffect = effect; };
        bool started = false;
        Source->OnOleDragStart = [&](grid::TSender, int, int) { started = true; };
        bool allowedOver = false;
        Target->OnOleDragOver = [&](grid::TSender, int, int, bool& Allow) { allowedOver = Allow; };
        const rtl::TPoint at = Centre(Target, 2, 3);
        DragFromSource(Centre(Source, k.WholeRows ? 2 : 1, 1), 8,
                       {[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                        [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                        [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }});
        EXPECT_FALSE(ui::DragLoopActive());
        EXPECT_TRUE(started);
        // A read-only grid refuses the drag while it is over it, so the drag ends without a
        // drop (as cancelled: no stop event); a refusing OnOleDrop is asked at the drop.
        EXPECT_EQ(allowedOver, k.RefuseByEvent);
        EXPECT_EQ(dropped, k.RefuseByEvent ? 1 : 0);
        EXPECT_EQ(stopEffect, k.RefuseByEvent ? static_cast<int>(ui::DROPEFFECT_NONE) : -1);
        EXPECT_EQ(Source->RowCount(), 6);
        EXPECT_EQ(Target->RowCount(), 6);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c) {
                const std::string cell = std::to_string(c) + std::to_string(r);
                EXPECT_EQ(Source->Cells(c, r), "s" + cell);
                EXPECT_EQ(Target->Cells(c, r), "t" + cell);
            }
    }
}

// A whole row, selected by a click in a grid that selects rows, is dragged by the mouse and
// inserted before the row it is dropped on; the source row goes away. Onto another grid and
// within the one grid (where the removed row lies above or below the inserted one), as text
// alone and with the grid's cell block beside it.
TEST_F(GridMouseDragTest, WholeRowsDraggedAreInsertedWhereDroppedAndRemovedFromTheirSource)
{
    struct Case {
        const char* Name;
        bool WithinSource;
        int FromRow;
        int OntoRow;
        std::vector<std::string> SourceColumn;  // column 1 of the source afterwards
        std::vector<std::string> TargetColumn;  // column 1 of the other grid afterwards
    };
    const std::vector<std::string> targetAsMade{"t10", "t11", "t12", "t13", "t14", "t15"};
    const Case cases[] = {
        {"onto another grid",
         false,
         2,
         3,
         {"s10", "s11", "s13", "s14", "s15"},
         {"t10", "t11", "t12", "s12", "t13", "t14", "t15"}},
        {"down within the grid", true, 1, 4, {"s10", "s12", "s13", "s11", "s14", "s15"}, targetAsMade},
        {"up within the grid", true, 4, 2, {"s10", "s11", "s14", "s12", "s13", "s15"}, targetAsMade},
    };
    for (const Case& k : cases)
        for (bool cellBlock : {false, true}) {
            SCOPED_TRACE(k.Name);
            SCOPED_TRACE(cellBlock ? "text and cell block" : "text only");
            TearDown();
            SetUp();
            for (grid::TExtStringGrid* g : {Source, Target}) {
                g->SetOptions(g->Options() | ui::goRowSelect | ui::goEditing);
                g->DragDropSettings().SetOleDropSource(true);
                g->DragDropSettings().SetOleDropTarget(true);
                g->DragDropSettings().SetOleEntireRows(true);
                g->DragDropSettings().SetOleInsertRows(true);
                g->DragDropSettings().SetOleRemoveRows(true);
                g->Navigation().SetAllowFmtClipboard(cellBlock);
            }
            grid::TExtStringGrid* onto = k.WithinSource ? Source : Target;
            const rtl::TPoint press = Centre(Source, 2, k.FromRow);
            THeadlessBackend::Click(Source, press.X, press.Y);
            ASSERT_EQ(Source->Selection().Top, k.FromRow);
            ASSERT_EQ(Source->Selection().Bottom, k.FromRow);
            const rtl::TPoint at = Centre(onto, 2, k.OntoRow);
            DragFromSource(press, 8,
                           {[&] { THeadlessBackend::MouseMove(onto, at.X, at.Y); },
                            [&] { THeadlessBackend::MouseMove(onto, at.X + 1, at.Y); },
                            [&] { THeadlessBackend::MouseUp(onto, at.X + 1, at.Y); }});
            EXPECT_FALSE(ui::DragLoopActive());
            const auto column = [](grid::TExtStringGrid* g) {
                std::vector<std::string> cells;
                for (int r = 0; r < g->RowCount(); ++r) cells.push_back(g->Cells(1, r));
                return cells;
            };
            EXPECT_EQ(column(Source), k.SourceColumn);
            EXPECT_EQ(column(Target), k.TargetColumn);
            // The whole row travelled, not only the cell under the mouse.
            const int landed = static_cast<int>(
                std::find(k.SourceColumn.begin(), k.SourceColumn.end(), "s1" + std::to_string(k.FromRow)) -
                k.SourceColumn.begin());
            if (k.WithinSource) {
                EXPECT_EQ(Source->Cells(3, landed), "s3" + std::to_string(k.FromRow));
            } else {
                EXPECT_EQ(Target->Cells(3, k.OntoRow), "s3" + std::to_string(k.FromRow));
            }
        }
}

TEST_F(GridMouseDragTest, NoDragStartsWithinThreePixelsOrOutsideTheSelection)
{
    bool started = false;
    Source->OnOleDragStart = [&](grid::TSender, int, int) { started = true; };
    Source->SetSelection(rtl::TRect{1, 1, 1, 1});
    DragFromSource(Centre(Source, 1, 1), 3, {});
    THeadlessBackend::MouseUp(Source, Centre(Source, 1, 1).X + 3, Centre(Source, 1, 1).Y);
    EXPECT_FALSE(started);
    // The press inside the selection that did not become a drag selects the pressed cell.
    EXPECT_EQ(Source->Col(), 1);
    EXPECT_EQ(Source->Row(), 1);
    // A press outside the selection starts a range selection, not a drag.
    DragFromSource(Centre(Source, 2, 3), 30, {});
    THeadlessBackend::MouseUp(Source, Centre(Source, 2, 3).X + 30, Centre(Source, 2, 3).Y);
    EXPECT_FALSE(started);
    EXPECT_EQ(Target->Cells(2, 3), "t23");
}

// In an editing grid a press inside a block keeps the block for a drag; released without a
// drag it selects the pressed cell as a click does, and Shift+click inside the block still
// shrinks it to the clicked cell.
TEST_F(GridMouseDragTest, InAnEditingGridAPressInsideABlockKeepsItUntilTheRelease)
{
    Source->SetOptions(Source->Options() | ui::goEditing);
    // The block starts away from the current cell, whose click would open the editor.
    const auto selectBlock = [&] {
        Clock.Advance(2000);
        THeadlessBackend::Click(Source, Centre(Source, 1, 2).X, Centre(Source, 1, 2).Y);
        for (int k = 0; k < 2; ++k) THeadlessBackend::PressKey(ui::VK_RIGHT, ui::ssShift);
        ASSERT_EQ(Source->Selection(), (rtl::TRect{1, 2, 3, 2}));
    };
    selectBlock();
    Clock.Advance(2000);
    const rtl::TPoint middle = Centre(Source, 2, 2);
    THeadlessBackend::MouseDown(Source, middle.X, middle.Y);
    EXPECT_EQ(Source->Selection(), (rtl::TRect{1, 2, 3, 2}));
    THeadlessBackend::MouseUp(Source, middle.X, middle.Y);
    EXPECT_EQ(Source->Selection(), (rtl::TRect{2, 2, 2, 2}));

    TearDown();
    SetUp();
    Source->SetOptions(Source->Options() | ui::goEditing);
    selectBlock();
    Clock.Advance(2000);
    THeadlessBackend::KeyDown(ui::VK_SHIFT);
    THeadlessBackend::Click(Source, middle.X, middle.Y);
    THeadlessBackend::KeyUp(ui::VK_SHIFT);
    EXPECT_EQ(Source->Selection(), (rtl::TRect{1, 2, 2, 2}));
}

TEST(GridFileDropSdl, CsvFileDroppedOnARealWindowLoadsIntoTheGrid)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TempDir dir;
    const std::string csv = dir.File("drop.csv");
    {
        std::FILE* f = std::fopen(csv.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("name;value\r\nrye;12\r\n", f);
        std::fclose(f);
    }
    ui::TApplication app;
    auto backend = std::make_unique<ui::TSdlBackend>();
    ui::TSdlBackend* sdl = backend.get();
    app.SetBackend(std::move(backend));
    auto* form = new ui::TForm(&app);
    form->SetBounds(40, 40, 320, 240);
    auto* g = new grid::TExtStringGrid(form);
    g->SetParent(form);
    g->SetBounds(0, 0, 300, 220);
    g->SetDelimiter(";");
    form->Show();
    app.ProcessMessages();
    g->DragDropSettings().SetOleDropTarget(true);

    SDL_WarpMouseInWindow(sdl->SdlWindow(form), 100, 80);
    auto push = [&](Uint32 type, const char* file) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        e.drop.windowID = sdl->WindowId(form);
        e.drop.file = file != nullptr ? SDL_strdup(file) : nullptr;
        SDL_PushEvent(&e);
    };
    push(SDL_DROPBEGIN, nullptr);
    push(SDL_DROPFILE, csv.c_str());
    push(SDL_DROPCOMPLETE, nullptr);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (g->Cells(1, 1) != "12" && std::chrono::steady_clock::now() < until) {
        app.ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(g->Cells(0, 0), "name");
    EXPECT_EQ(g->Cells(0, 1), "rye");
    EXPECT_EQ(g->Cells(1, 1), "12");
}

}  // namespace

namespace {

// A drag held near the target's bottom edge scrolls it one row per tick, the first after
// the initial delay and then at the repeat delay; OnDragScroll sees the direction and may
// refuse a step; leaving the edge stops it.
TEST_F(GridMouseDragTest, ADragHeldNearTheTargetsEdgeScrollsItOnTheDragScrollTimer)
{
    Target->SetRowCount(40);
    Target->SetDefaultRowHeight(20);
    Target->DragScrollOptions().SetActive(true);
    std::vector<int> directions;
    int refuseFrom = 3;
    Target->OnDragScroll = [&](grid::TSender, int, int, grid::TDragScrollDirections& d, bool& canScroll) {
        directions.push_back(d);
        canScroll = static_cast<int>(directions.size()) < refuseFrom;
    };
    Source->SetSelection(rtl::TRect{1, 1, 1, 1});
    const rtl::TPoint nearBottom{Centre(Target, 2, 13).X, Target->CellRect(2, 13).Top + 5};
    const rtl::TPoint middle = Centre(Target, 2, 5);
    std::vector<int> tops;
    auto advance = [&](int ms) { return [&, ms] { Clock.Advance(ms); }; };
    auto recordTop = [&] { tops.push_back(Target->TopRow()); };
    DragFromSource(Centre(Source, 1, 1), 8,
                   {[&] { THeadlessBackend::MouseMove(Target, nearBottom.X, nearBottom.Y); },
                    [&] { THeadlessBackend::MouseMove(Target, nearBottom.X + 1, nearBottom.Y); }, advance(999),
                    recordTop, advance(1), recordTop, advance(250), recordTop, advance(250), recordTop,
                    [&] { THeadlessBackend::MouseMove(Target, middle.X, middle.Y); }, advance(1000), recordTop,
                    [&] { THeadlessBackend::KeyDown(ui::VK_ESCAPE); },
                    [&] { THeadlessBackend::MouseMove(Target, middle.X + 1, middle.Y); }});
    THeadlessBackend::KeyUp(ui::VK_ESCAPE);
    EXPECT_FALSE(ui::DragLoopActive());
    // Not before the initial delay; a row per tick; the refused third tick moves nothing;
    // away from the edges nothing more.
    // (The drop target's own scrolling over a partly shown row may move the start.)
    ASSERT_EQ(tops.size(), 5u);
    const int b = tops[0];
    EXPECT_EQ(tops, (std::vector<int>{b, b + 1, b + 2, b + 2, b + 2}));
    EXPECT_EQ(directions, (std::vector<int>{grid::dsdDown, grid::dsdDown, grid::dsdDown}));
}

}  // namespace

namespace {

// A move the other grid takes only in part (a cell it cannot edit, its paste event refusing
// a cell, or a field past its last column where it does not grow) answers a copy: the source keeps every dragged
// cell and the target holds what it took. A move taken whole still clears the source.
TEST_F(GridMouseDragTest, ADropTakenOnlyInPartCopiesAndTheSourceKeepsEveryCell)
{
    struct Case {
        const char* Name;
        int OntoCol;
        std::function<void(grid::TExtStringGrid*)> Refuse;
        std::vector<std::string> Landed;  // target row 3, columns 1 to 3, afterwards
        bool Moved;
    };
    const Case cases[] = {
        {"taken whole", 1, [](grid::TExtStringGrid*) {}, {"s11", "s21", "t33"}, true},
        {"a cell it cannot edit",
         1,
         [](grid::TExtStringGrid* g) {
             g->OnCanEditCell = [](grid::TSender, int, int ACol, bool& CanEdit) { CanEdit = CanEdit && ACol != 2; };
         },
         {"s11", "t23", "t33"},
         false},
        {"its paste event refuses a cell",
         1,
         [](grid::TExtStringGrid* g) {
             g->OnClipboardBeforePasteCell = [](grid::TSender, int ACol, int, std::string&, bool& Allow) {
                 Allow = ACol != 2;
             };
         },
         {"s11", "t23", "t33"},
         false},
        {"a field past its last column",
         3,
         [](grid::TExtStringGrid* g) { g->Navigation().SetAllowClipboardColGrow(false); },
         {"t13", "t23", "s11"},
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        k.Refuse(Target);
        Source->SetSelection(rtl::TRect{1, 1, 2, 1});
        int stopEffect = -1;
        Source->OnOleDragStop = [&](grid::TSender, int effect) { stopEffect = effect; };
        const rtl::TPoint at = Centre(Target, k.OntoCol, 3);
        DragFromSource(Centre(Source, 1, 1), 8,
                       {[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                        [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                        [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }});
        EXPECT_FALSE(ui::DragLoopActive());
        EXPECT_EQ((std::vector<std::string>{Target->Cells(1, 3), Target->Cells(2, 3), Target->Cells(3, 3)}), k.Landed);
        EXPECT_EQ(stopEffect, static_cast<int>(k.Moved ? ui::DROPEFFECT_MOVE : ui::DROPEFFECT_COPY));
        EXPECT_EQ(Source->Cells(1, 1), k.Moved ? "" : "s11");
        EXPECT_EQ(Source->Cells(2, 1), k.Moved ? "" : "s21");
        EXPECT_EQ(Source->Cells(3, 1), "s31");
    }
}

// A drop target built on the shared base answers the effect of what its payload operation
// took: no effect for a drop it refused, a copy for one taken in part, the move otherwise;
// the source grid removes the dragged cells only after the move.
class TVerdictTarget : public grid::TESGDropTarget {
public:
    enum TVerdict { Refuse, TakePart, TakeWhole };
    TVerdict Verdict = Refuse;
    std::string Text;
    void DropText(rtl::TPoint, const std::string& s) override
    {
        Text = s;
        if (Verdict != Refuse) DropTaken(Verdict == TakeWhole);
    }
    void DropStream(rtl::TPoint, std::unique_ptr<rtl::TMemoryStream>) override {}
    void DropCol(rtl::TPoint, int) override {}
    void DropRTF(rtl::TPoint, const std::string&) override {}
    void DropFiles(rtl::TPoint, const std::vector<std::string>&) override {}
    void DropURL(rtl::TPoint, const std::string&) override {}
    void DragMouseEnter() override {}
    void DragMouseLeave() override {}
};

TEST_F(GridMouseDragTest, ATargetOnTheSharedBaseAnswersTheEffectOfWhatItTook)
{
    struct Case {
        TVerdictTarget::TVerdict Verdict;
        ui::DWORD Effect;
        const char* LeftBehind;
    };
    const Case cases[] = {{TVerdictTarget::Refuse, ui::DROPEFFECT_NONE, "s11"},
                          {TVerdictTarget::TakePart, ui::DROPEFFECT_COPY, "s11"},
                          {TVerdictTarget::TakeWhole, ui::DROPEFFECT_MOVE, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Verdict);
        TearDown();
        SetUp();
        Form->SetBounds(0, 0, 500, 420);
        auto* panel = new ui::TPanel(Form);
        panel->SetParent(Form);
        panel->SetBounds(0, 320, 200, 90);
        auto target = std::make_shared<TVerdictTarget>();
        target->Verdict = k.Verdict;
        ASSERT_EQ(ui::RegisterDragDrop(panel->Handle(), target), ui::S_OK);
        Source->SetSelection(rtl::TRect{1, 1, 1, 1});
        int stopEffect = -1;
        Source->OnOleDragStop = [&](grid::TSender, int effect) { stopEffect = effect; };
        DragFromSource(Centre(Source, 1, 1), 8,
                       {[&] { THeadlessBackend::MouseMove(panel, 50, 40); },
                        [&] { THeadlessBackend::MouseMove(panel, 51, 40); },
                        [&] { THeadlessBackend::MouseUp(panel, 51, 40); }});
        EXPECT_FALSE(ui::DragLoopActive());
        EXPECT_EQ(target->Text, "s11");
        EXPECT_EQ(stopEffect, static_cast<int>(k.Effect));
        EXPECT_EQ(Source->Cells(1, 1), k.LeftBehind);
        ui::RevokeDragDrop(panel->Handle());
    }
}

// A drag source that records the effect of every feedback.
class TFeedbackSource : public grid::TESGDropSource {
public:
    std::vector<ui::DWORD> Effects;
    void CurrentEffect(ui::DWORD effect) override { Effects.push_back(effect); }
};

// Over a grid that would refuse the drop (it cannot be edited, or its OnOleDragOver says no)
// the drag answers no effect and shows the no-drop cursor, and releasing there drops
// nothing; over a grid that takes it, the move and the drag cursor.
TEST_F(GridMouseDragTest, DraggingOverAGridThatWouldRefuseShowsNoEffectAndTheNoDropCursor)
{
    struct Case {
        const char* Name;
        bool Editable;
        bool EventRefuses;
        ui::DWORD Effect;
        int Cursor;
        const char* Landed;
    };
    const Case cases[] = {{"editable grid", true, false, ui::DROPEFFECT_MOVE, ui::crDrag, "x"},
                          {"read-only grid", false, false, ui::DROPEFFECT_NONE, ui::crNoDrop, "t23"},
                          {"OnOleDragOver refuses", true, true, ui::DROPEFFECT_NONE, ui::crNoDrop, "t23"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        if (!k.Editable) Target->SetOptions(Target->Options() & ~ui::goEditing);
        bool seenAllow = !k.Editable;
        Target->OnOleDragOver = [&](grid::TSender, int, int, bool& Allow) {
            seenAllow = Allow;
            if (k.EventRefuses) Allow = false;
        };
        int dropped = 0;
        Target->OnOleDropped = [&](grid::TSender, const rtl::TRect&) { ++dropped; };
        auto& backend = static_cast<THeadlessBackend&>(App->Backend());
        std::vector<int> cursors;
        const rtl::TPoint at = Centre(Target, 2, 3);
        std::vector<std::function<void()>> steps{[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                                                 [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                                                 [&] { cursors.push_back(backend.CursorShape()); },
                                                 [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }};
        std::size_t next = 0;
        App->OnIdle = [&](rtl::TObject*, bool& done) {
            done = false;
            if (next < steps.size()) steps[next++]();
        };
        ui::SetKeyDown(ui::VK_LBUTTON, true);
        TFeedbackSource source;
        ui::DWORD effect = ui::DROPEFFECT_NONE;
        grid::StartOleTextDrag(&source, "x", "", effect, ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE, nullptr);
        App->OnIdle = nullptr;
        EXPECT_FALSE(ui::DragLoopActive());
        ASSERT_FALSE(source.Effects.empty());
        EXPECT_EQ(source.Effects.back(), k.Effect);
        EXPECT_EQ(cursors, std::vector<int>{k.Cursor});
        EXPECT_EQ(effect, k.Effect);
        EXPECT_EQ(seenAllow, k.Editable);
        EXPECT_EQ(dropped, k.Editable && !k.EventRefuses ? 1 : 0);
        EXPECT_EQ(Target->Cells(2, 3), k.Landed);
        // Once the drag is over the pointer shows what it is over again.
        EXPECT_NE(backend.CursorShape(), ui::crNoDrop);
    }
}

// With rich text drops on, a grid drag offers the dragged cell's text as rich text and the
// target grid prefers it to the plain text, writing it into the one cell under the pointer.
// That places every dragged cell only when one cell was dragged: then the drop is a move;
// with more cells it is a copy and the source keeps them all.
TEST_F(GridMouseDragTest, RichTextDroppedForSeveralCellsCopiesAndTheSourceKeepsThem)
{
    struct Case {
        const char* Name;
        int Right;  // the source selection spans row 1, columns 1 to Right
        bool Moved;
    };
    const Case cases[] = {{"one cell", 1, true}, {"two cells", 2, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        Target->DragDropSettings().SetOleDropRTF(true);
        Source->SetSelection(rtl::TRect{1, 1, k.Right, 1});
        int stopEffect = -1;
        Source->OnOleDragStop = [&](grid::TSender, int effect) { stopEffect = effect; };
        const rtl::TPoint at = Centre(Target, 1, 3);
        DragFromSource(Centre(Source, 1, 1), 8,
                       {[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                        [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                        [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }});
        EXPECT_FALSE(ui::DragLoopActive());
        // The rich text went into the one cell; the plain text would have filled the next.
        EXPECT_EQ(Target->Cells(1, 3), "s11");
        EXPECT_EQ(Target->Cells(2, 3), "t23");
        EXPECT_EQ(stopEffect, static_cast<int>(k.Moved ? ui::DROPEFFECT_MOVE : ui::DROPEFFECT_COPY));
        EXPECT_EQ(Source->Cells(1, 1), k.Moved ? "" : "s11");
        EXPECT_EQ(Source->Cells(2, 1), "s21");
    }
}

// A grid that cannot be edited refuses every payload that would write its cells: a cell
// block and rich text dragged from another grid, and a URL dragged in from outside. Over it
// the drag shows no effect and the no-drop cursor; where its OnOleDragOver lets the drop
// happen all the same, the drop writes nothing and answers no effect, so the source keeps
// its cells. An editable grid takes each of them.
TEST_F(GridMouseDragTest, AGridThatCannotBeEditedTakesNoCellBlockRichTextOrUrl)
{
    enum TPayload { CellBlock, RichText, Url };
    struct Case {
        const char* Name;
        TPayload Payload;
        bool Editable;
        bool ForcedByEvent;  // OnOleDragOver allows the drop whatever it was told
        const char* Landed;  // target cell (2,3) afterwards
    };
    const Case cases[] = {
        {"cell block, editable", CellBlock, true, false, "s11"},
        {"cell block, read-only", CellBlock, false, false, "t23"},
        {"cell block, read-only, allowed by event", CellBlock, false, true, "t23"},
        {"rich text, editable", RichText, true, false, "s11"},
        {"rich text, read-only", RichText, false, false, "t23"},
        {"rich text, read-only, allowed by event", RichText, false, true, "t23"},
        {"URL, editable", Url, true, false, "https://x.hu"},
        {"URL, read-only", Url, false, false, "t23"},
        {"URL, read-only, allowed by event", Url, false, true, "t23"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        if (!k.Editable) Target->SetOptions(Target->Options() & ~ui::goEditing);
        if (k.Payload == CellBlock) Source->Navigation().SetAllowFmtClipboard(true);
        if (k.Payload == RichText) Target->DragDropSettings().SetOleDropRTF(true);
        bool seenAllow = !k.Editable;
        Target->OnOleDragOver = [&](grid::TSender, int, int, bool& Allow) {
            seenAllow = Allow;
            if (k.ForcedByEvent) Allow = true;
        };
        Source->SetSelection(rtl::TRect{1, 1, 1, 1});
        int stopEffect = -1;
        Source->OnOleDragStop = [&](grid::TSender, int effect) { stopEffect = effect; };
        auto& backend = static_cast<THeadlessBackend&>(App->Backend());
        std::vector<int> cursors;
        const rtl::TPoint at = Centre(Target, 2, 3);
        std::vector<std::function<void()>> steps{[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                                                 [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                                                 [&] { cursors.push_back(backend.CursorShape()); },
                                                 [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }};
        ui::DWORD urlEffect = ui::DROPEFFECT_NONE;
        if (k.Payload == Url) {
            std::string url16 = ui::Utf8ToUtf16LE("https://x.hu");
            url16.append(2, '\0');
            auto data = ui::MakeBlockDataObject(
                {{ui::CF_UNICODETEXT, url16}, {grid::CF_URL(), std::string("https://x.hu\0", 13)}});
            std::size_t next = 0;
            App->OnIdle = [&](rtl::TObject*, bool& done) {
                done = false;
                if (next < steps.size()) steps[next++]();
            };
            THeadlessBackend::MouseDown(Form, 245, 310);
            ui::SetKeyDown(ui::VK_LBUTTON, true);
            TFeedbackSource source;
            ui::DoDragDrop(data.get(), &source, ui::DROPEFFECT_COPY | ui::DROPEFFECT_LINK, urlEffect);
            App->OnIdle = nullptr;
        } else {
            DragFromSource(Centre(Source, 1, 1), 8, steps);
        }
        EXPECT_FALSE(ui::DragLoopActive());
        EXPECT_EQ(seenAllow, k.Editable);
        const bool refusedOver = !k.Editable && !k.ForcedByEvent;
        ASSERT_EQ(cursors.size(), 1u);
        EXPECT_EQ(cursors.front() == ui::crNoDrop, refusedOver);
        EXPECT_EQ(Target->Cells(2, 3), k.Landed);
        EXPECT_EQ(Target->RowCount(), 6);
        if (k.Payload == Url) {
            // The drop answers a copy once it placed the URL (the link effect is shown while
            // dragging only).
            EXPECT_EQ(urlEffect, k.Editable ? ui::DROPEFFECT_COPY : ui::DROPEFFECT_NONE);
        } else {
            // Refused over the grid the drag ends as cancelled (no stop event); refused at the
            // drop it answers no effect.
            const int expected = k.Editable        ? static_cast<int>(ui::DROPEFFECT_MOVE)
                                 : k.ForcedByEvent ? static_cast<int>(ui::DROPEFFECT_NONE)
                                                   : -1;
            EXPECT_EQ(stopEffect, expected);
            EXPECT_EQ(Source->Cells(1, 1), k.Editable ? "" : "s11");
        }
        if (!k.Editable) {
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 4; ++c) EXPECT_EQ(Target->Cells(c, r), "t" + std::to_string(c) + std::to_string(r));
        }
    }
}

// A spreadsheet dropped from the desktop (.xls and .xlsx alike) is loaded into the grid it
// lands on, through the same path a file dropped on the window takes; OnOleDrop may refuse
// it, and a folder whose name holds ".csv" does not make the workbook a CSV file.
TEST_F(GridMouseDragTest, ASpreadsheetDroppedFromTheDesktopIsLoadedIntoTheGrid)
{
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "python3 is not installed";
    testsupport::TempDir dir;
    using R = xlstest::TRecords;
    const std::string xls = dir.File("book.xls");
    // A shared string "oats" in A1 and the number 2.5 in B1.
    R sst;
    sst.Add(0x00FC, R::U32Bytes(1) + R::U32Bytes(1) + R::U16Bytes(4) + std::string(1, '\0') + "oats");
    R sheet;
    sheet.Add(0x00FD, R::U16Bytes(0) + R::U16Bytes(0) + R::U16Bytes(0) + R::U32Bytes(0))
        .Add(0x0203, R::U16Bytes(0) + R::U16Bytes(1) + R::U16Bytes(0) + std::string("\0\0\0\0\0\0\x04\x40", 8));
    xlstest::WriteBiff8Workbook(xls, sst.Bytes(), sheet.Bytes());
    std::filesystem::create_directory(dir.File("crops.csv.d"));
    const std::string xlsx = dir.File("crops.csv.d/book.xlsx");
    const std::string script = "/usr/bin/python3 -c \"import openpyxl; b = openpyxl.Workbook(); "
                               "b.active.append(['barley', 7]); b.save('" +
                               xlsx + "')\"";
    ASSERT_EQ(std::system(script.c_str()), 0);

    struct Case {
        const std::string& File;
        bool Refuse;
        std::vector<std::string> Row;  // the first row afterwards
    };
    const Case cases[] = {{xls, false, {"oats", "2.5"}}, {xlsx, false, {"barley", "7"}}, {xlsx, true, {"t00", "t10"}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.File + (k.Refuse ? " refused" : ""));
        TearDown();
        SetUp();
        Target->SetFixedCols(0);
        Target->SetFixedRows(0);
        std::string told;
        Target->OnOleDrop = [&](grid::TSender, int ARow, int ACol, const std::string& data, bool& Allow) {
            told = std::to_string(ACol) + "," + std::to_string(ARow) + " " + data;
            Allow = !k.Refuse;
        };
        const rtl::TPoint at = Target->ClientToScreen(Centre(Target, 2, 3));
        const ui::DWORD effect = ui::DropFilesOnWindow(Form, at.X - Form->Left(), at.Y - Form->Top(), {k.File});
        EXPECT_EQ(told, "-1,-1 " + k.File);
        EXPECT_EQ((std::vector<std::string>{Target->Cells(0, 0), Target->Cells(1, 0)}), k.Row);
        EXPECT_EQ(effect == ui::DROPEFFECT_NONE, k.Refuse);
    }
}

}  // namespace

namespace {

// A record of a grid as its user knows it: every stored field of the row in real column
// order (a hidden column's where it stands, a covered cell's own text), a check box as its
// tick.
std::string Record(grid::TExtStringGrid* g, int row)
{
    std::string out;
    for (int real = 0; real < g->ColCount() + g->NumHiddenColumns(); ++real) {
        const int c = g->DisplColIndex(real);
        bool ticked = false;
        const bool box = g->GetCheckBoxState(c, row, ticked);
        out += (real > 0 ? "," : "") + (box ? std::string(ticked ? "[x]" : "[ ]") : "") + g->GetGridCell(c, row);
    }
    return out;
}

std::string Records(grid::TExtStringGrid* g)
{
    std::string out = std::to_string(g->RowCount()) + ":";
    for (int r = 0; r < g->RowCount(); ++r) out += " " + Record(g, r);
    return out;
}

// A move between two grids carries every field it takes away, or copies what it cannot
// carry, and is one undo step at each end: whole rows from and into grids with a hidden
// column, a hidden row or a check box, a merged cell and rich text, as text alone and with
// the grid's own cell block beside it, and blocks selected by Shift+Right and pressed inside.
// The rows used to lose the hidden field and land under the wrong headers, a tick moved as
// text was lost, the target took two steps (the first leaving an empty row) or none, a press
// inside a block of an editing grid dragged one cell, and Undo in the source wrote a covered
// cell's own text into its merged block.
TEST_F(GridMouseDragTest, AMoveToAnotherGridCarriesEveryFieldInOneStepAtEachEnd)
{
    struct Case {
        const char* Name;
        bool WholeRows;
        std::function<void()> Shape;
        rtl::TRect Dragged;  // the source selection, pressed at (Left, Top)
        rtl::TPoint Onto;    // the target cell dropped on
        bool Moved;
        std::vector<std::pair<int, std::string>> TargetRecords;  // rows of the target afterwards
        std::vector<std::pair<int, std::string>> SourceRecords;  // rows of the source afterwards
        // The target's rows where the grid's cell block (which carries cell objects) differs.
        std::vector<std::pair<int, std::string>> TargetRecordsByBlock = {};
    };
    const Case cases[] = {
        {"whole row from a grid with a hidden column",
         true,
         [&] { Source->HideColumn(2); },
         {1, 2, 1, 2},
         {2, 3},
         true,
         {{3, "s02,s12,s22,s32"}, {4, "t03,t13,t23,t33"}},
         {{2, "s03,s13,s23,s33"}}},
        // The text carries a tick as check text; the cell block carries the box itself.
        {"whole row with a check box",
         true,
         [&] {
             Source->SetCells(2, 2, "");
             Source->AddCheckBox(2, 2, true, false);
         },
         {1, 2, 1, 2},
         {1, 3},
         true,
         {{3, "s02,s12,Y,s32"}, {4, "t03,t13,t23,t33"}},
         {{2, "s03,s13,s23,s33"}},
         {{3, "s02,s12,[x],s32"}}},
        {"whole row holding a merged cell",
         true,
         [&] { Source->MergeCells(1, 2, 2, 1); },
         {1, 2, 1, 2},
         {1, 3},
         true,
         {{3, "s02,s12,s22,s32"}, {4, "t03,t13,t23,t33"}},
         {{2, "s03,s13,s23,s33"}}},
        {"whole row from a grid with a hidden row above it",
         true,
         [&] { Source->HideRow(1); },
         {1, 1, 1, 1},
         {1, 3},
         true,
         {{3, "s02,s12,s22,s32"}, {4, "t03,t13,t23,t33"}},
         {{1, "s03,s13,s23,s33"}}},
        {"whole row into a grid with a hidden column",
         true,
         [&] {
             Target->HideColumn(2);
             Target->SetSaveHiddenCells(true);
         },
         {1, 2, 1, 2},
         {1, 3},
         true,
         {{3, "s02,s12,s22,s32"}, {4, "t03,t13,t23,t33"}},
         {{2, "s03,s13,s23,s33"}}},
        // A target that keeps no hidden cells cannot take the hidden field: a copy.
        {"whole row into a grid that takes no hidden field",
         true,
         [&] { Target->HideColumn(2); },
         {1, 2, 1, 2},
         {1, 3},
         false,
         {{3, "s02,s12,,s32"}, {4, "t03,t13,t23,t33"}},
         {{2, "s02,s12,s22,s32"}}},
        // A click on a merged cell drags its base cell: the covered cell keeps its own text.
        {"merged cell",
         false,
         [&] { Source->MergeCells(1, 2, 2, 1); },
         {1, 2, 1, 2},
         {1, 3},
         true,
         {{3, "t03,s12,t23,t33"}},
         {{2, "s02,,s22,s32"}}},
        // A block selected by keys and dragged from inside it: the tick and the covered
        // cell's own text travel with the block.
        {"block holding a check box",
         false,
         [&] {
             Source->SetCells(2, 2, "");
             Source->AddCheckBox(2, 2, true, false);
         },
         {1, 2, 2, 2},
         {1, 3},
         true,
         {{3, "t03,s12,Y,t33"}},
         {{2, "s02,,,s32"}},
         {{3, "t03,s12,[x],t33"}}},
        {"block holding a merged cell",
         false,
         [&] { Source->MergeCells(1, 2, 2, 1); },
         {1, 2, 3, 2},
         {1, 3},
         true,
         {{3, "t03,s12,s22,s32"}},
         {{2, "s02,,,"}}},
        {"rich text into one cell",
         false,
         [&] { Target->DragDropSettings().SetOleDropRTF(true); },
         {1, 2, 1, 2},
         {1, 3},
         true,
         {{3, "t03,s12,t23,t33"}},
         {{2, "s02,,s22,s32"}}},
    };
    for (const Case& k : cases)
        for (bool cellBlock : {false, true}) {
            SCOPED_TRACE(k.Name);
            SCOPED_TRACE(cellBlock ? "text and cell block" : "text only");
            TearDown();
            SetUp();
            auto* sourceUndo = new grid::TExtGridUndoRedo(Form);
            auto* targetUndo = new grid::TExtGridUndoRedo(Form);
            Source->SetUndoRedo(sourceUndo);
            Target->SetUndoRedo(targetUndo);
            for (grid::TExtStringGrid* g : {Source, Target}) {
                g->SetOptions(g->Options() | ui::goEditing);
                if (k.WholeRows) g->SetOptions(g->Options() | ui::goRowSelect);
                g->DragDropSettings().SetOleEntireRows(k.WholeRows);
                g->DragDropSettings().SetOleInsertRows(k.WholeRows);
                g->DragDropSettings().SetOleRemoveRows(k.WholeRows);
                g->Navigation().SetAllowFmtClipboard(cellBlock);
            }
            k.Shape();
            // An earlier step in each grid, which no Undo of the drag may take back.
            for (auto [g, undo] : {std::pair{Source, sourceUndo}, std::pair{Target, targetUndo}}) {
                const int last = g->RowCount() - 1;
                undo->RegisterChange(1, last, g->Cells(1, last), "earlier");
                g->SetCellEx(1, last, "earlier");
            }
            const std::string sourceBefore = Records(Source);
            const std::string targetBefore = Records(Target);
            // The user clicks a cell (a row-selecting grid selects the row) and drags from it,
            // or drags a block selected from the grid's current cell (1, 1).
            const rtl::TPoint press = Centre(Source, k.Dragged.Left, k.Dragged.Top);
            if (k.Dragged.Right == k.Dragged.Left || k.WholeRows) {
                Clock.Advance(2000);
                THeadlessBackend::Click(Source, press.X, press.Y);
            } else {
                Clock.Advance(2000);
                THeadlessBackend::Click(Source, press.X, press.Y);
                for (int c = k.Dragged.Left; c < k.Dragged.Right; ++c)
                    THeadlessBackend::PressKey(ui::VK_RIGHT, ui::ssShift);
            }
            int stopEffect = -1;
            Source->OnOleDragStop = [&](grid::TSender, int effect) { stopEffect = effect; };
            const rtl::TPoint at = Centre(Target, k.Onto.X, k.Onto.Y);
            DragFromSource(press, 8,
                           {[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                            [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                            [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }});
            EXPECT_FALSE(ui::DragLoopActive());
            EXPECT_EQ(stopEffect, static_cast<int>(k.Moved ? ui::DROPEFFECT_MOVE : ui::DROPEFFECT_COPY));
            const auto& targetRecords =
                cellBlock && !k.TargetRecordsByBlock.empty() ? k.TargetRecordsByBlock : k.TargetRecords;
            for (const auto& [row, record] : targetRecords) EXPECT_EQ(Record(Target, row), record) << row;
            for (const auto& [row, record] : k.SourceRecords) EXPECT_EQ(Record(Source, row), record) << row;
            const std::string sourceAfter = Records(Source);
            const std::string targetAfter = Records(Target);
            // One step at each end: one Undo gives each grid back, the earlier step stays.
            targetUndo->Undo();
            EXPECT_EQ(Records(Target), targetBefore);
            targetUndo->Redo();
            EXPECT_EQ(Records(Target), targetAfter);
            if (k.Moved) {
                sourceUndo->Undo();
                EXPECT_EQ(Records(Source), sourceBefore);
                sourceUndo->Redo();
                EXPECT_EQ(Records(Source), sourceAfter);
            }
            EXPECT_EQ(Target->GetGridCell(1, Target->RowCount() - 1), "earlier");
        }
}

// A data object that lists its forms but gives none of them, as a program that refuses at
// the drop what it offered while dragging.
class TRefusingData : public ui::IDataObject {
public:
    explicit TRefusingData(std::vector<std::pair<unsigned, std::string>> blocks)
        : FListed(ui::MakeBlockDataObject(std::move(blocks)))
    {
    }
    ui::HRESULT GetData(const ui::FORMATETC&, ui::STGMEDIUM&) override { return ui::DV_E_FORMATETC; }
    ui::HRESULT GetDataHere(const ui::FORMATETC&, ui::STGMEDIUM&) override { return ui::DV_E_FORMATETC; }
    ui::HRESULT QueryGetData(const ui::FORMATETC& f) override { return FListed->QueryGetData(f); }
    ui::HRESULT GetCanonicalFormatEtc(const ui::FORMATETC& in, ui::FORMATETC& out) override
    {
        return FListed->GetCanonicalFormatEtc(in, out);
    }
    ui::HRESULT SetData(const ui::FORMATETC&, const ui::STGMEDIUM&, bool) override { return ui::E_NOTIMPL; }
    ui::HRESULT EnumFormatEtc(ui::DWORD d, std::shared_ptr<ui::IEnumFORMATETC>& e) override
    {
        return FListed->EnumFormatEtc(d, e);
    }
    ui::HRESULT DAdvise() override { return ui::OLE_E_ADVISENOTSUPPORTED; }
    ui::HRESULT DUnadvise() override { return ui::OLE_E_ADVISENOTSUPPORTED; }
    ui::HRESULT EnumDAdvise() override { return ui::OLE_E_ADVISENOTSUPPORTED; }

private:
    std::shared_ptr<ui::IDataObject> FListed;
};

// A drop whose data its source lists but does not hand over is refused whatever its kind:
// the grid keeps every cell and row (no row is made for it), the source hears no effect, so
// a move removes nothing, and the user reads why. Each used to be taken as an empty text:
// the cell emptied (an empty row inserted) and the source told of a move.
TEST_F(GridMouseDragTest, ADropWhoseDataIsNotHandedOverIsRefusedAndTheUserToldWhy)
{
    struct Case {
        const char* Name;
        std::vector<unsigned> Forms;
        bool RichText;
    };
    const Case cases[] = {
        {"text", {ui::CF_UNICODETEXT}, false},
        {"8-bit text", {ui::CF_TEXT}, false},
        {"cell block", {grid::CF_GRIDCELLS(), ui::CF_UNICODETEXT}, false},
        {"rich text", {grid::CF_RTF(), ui::CF_UNICODETEXT}, true},
        {"link", {grid::CF_URL(), ui::CF_UNICODETEXT}, false},
        {"files", {ui::CF_HDROP}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        Target->DragDropSettings().SetOleInsertRows(true);
        Target->DragDropSettings().SetOleDropRTF(k.RichText);
        const std::string before = Records(Target);
        std::vector<std::pair<unsigned, std::string>> blocks;
        for (unsigned f : k.Forms) blocks.emplace_back(f, "listed");
        TRefusingData data(blocks);
        const rtl::TPoint at = Centre(Target, 2, 3);
        std::vector<std::function<void()>> steps{[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                                                 [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                                                 [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }};
        std::size_t next = 0;
        App->OnIdle = [&](rtl::TObject*, bool& done) {
            done = false;
            if (next < steps.size()) steps[next++]();
        };
        THeadlessBackend::MouseDown(Form, 245, 310);
        ui::SetKeyDown(ui::VK_LBUTTON, true);
        TFeedbackSource source;
        ui::DWORD effect = 99;
        ui::DoDragDrop(&data, &source, ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE | ui::DROPEFFECT_LINK, effect);
        App->OnIdle = nullptr;
        EXPECT_FALSE(ui::DragLoopActive());
        EXPECT_EQ(effect, ui::DROPEFFECT_NONE);
        EXPECT_EQ(Records(Target), before);
        const std::vector<std::string> errors = static_cast<THeadlessBackend&>(App->Backend()).ErrorTexts();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("was not read: the program it comes from offered it but did not hand it over"),
                  std::string::npos)
            << errors[0];
    }
}

// Another grid's header dropped on a grid that reorders its own columns moves none of them
// (the dragged index names a column of the other grid), and cells dropped on a row label or
// a column header write neither: the source keeps what it dragged.
TEST_F(GridMouseDragTest, AnotherGridsHeaderAndCellsDroppedOnFixedCellsChangeNothing)
{
    struct Case {
        const char* Name;
        rtl::TPoint From;
        rtl::TPoint Onto;
    };
    const Case cases[] = {{"header onto a header", {2, 0}, {1, 0}},
                          {"cell onto a row label", {1, 1}, {0, 3}},
                          {"cell onto a column header", {1, 1}, {2, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TearDown();
        SetUp();
        Source->DragDropSettings().SetOleColumnDragDrop(true);
        Target->DragDropSettings().SetOleColumnReorder(true);
        Source->Navigation().SetAllowFmtClipboard(true);
        const std::string sourceBefore = Records(Source);
        const std::string targetBefore = Records(Target);
        int stopEffect = -1;
        Source->OnOleDragStop = [&](grid::TSender, int effect) { stopEffect = effect; };
        Source->SetSelection(rtl::TRect{k.From.X, std::max(1, k.From.Y), k.From.X, std::max(1, k.From.Y)});
        const rtl::TPoint at = Centre(Target, k.Onto.X, k.Onto.Y);
        if (k.From.Y == 0) {
            const rtl::TPoint press = Centre(Source, k.From.X, 0);
            std::size_t next = 0;
            std::vector<std::function<void()>> steps{[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                                                     [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                                                     [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }};
            App->OnIdle = [&](rtl::TObject*, bool& done) {
                done = false;
                if (next < steps.size()) steps[next++]();
            };
            THeadlessBackend::MouseDown(Source, press.X, press.Y);
            Source->StartOleDrag(k.From.X, 0, press.X, press.Y);
            App->OnIdle = nullptr;
        } else {
            DragFromSource(Centre(Source, k.From.X, k.From.Y), 8,
                           {[&] { THeadlessBackend::MouseMove(Target, at.X, at.Y); },
                            [&] { THeadlessBackend::MouseMove(Target, at.X + 1, at.Y); },
                            [&] { THeadlessBackend::MouseUp(Target, at.X + 1, at.Y); }});
        }
        EXPECT_FALSE(ui::DragLoopActive());
        EXPECT_EQ(Records(Target), targetBefore);
        EXPECT_EQ(Records(Source), sourceBefore);
        EXPECT_NE(stopEffect, static_cast<int>(ui::DROPEFFECT_MOVE));
    }
}

}  // namespace
