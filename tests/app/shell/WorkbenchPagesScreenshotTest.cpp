// Each page of the real main window under a display (Xvfb in the test run), reached by real
// clicks on its tab, saved as a screenshot and checked on the pixels a user would notice.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "app/storyline/StorylineTables.h"
#include "grid/core/ExtGrid.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/backend/SdlBackend.h"
#include "platform/gfx/ColorContrast.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScrollInfo.h"
#include "tests/support/SdlScreenshots.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::SurfacePixel;

bool IsInk(gfx::TColor c)
{
    return gfx::GetRValue(c) + gfx::GetGValue(c) + gfx::GetBValue(c) < 3 * 110;
}

class WorkbenchPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
        InDir = std::make_unique<testsupport::CurrentDirScope>(Dir.Path());
        App = std::make_unique<ui::TApplication>();
        auto backend = std::make_unique<ui::TSdlBackend>();
        Sdl = backend.get();
        App->SetBackend(std::move(backend));
        Form = app::CreateWorkbenchForms(*App).MainForm;
        Form->Show();
        Window = Sdl->SdlWindow(Form);
        ASSERT_NE(Window, nullptr);
        PumpUntil(3000, [&] {
            SDL_Surface* s = SDL_GetWindowSurface(Window);
            return s != nullptr && s->w >= Form->ClientWidth() && s->h >= Form->ClientHeight();
        });
        Pump(300);
    }
    void TearDown() override
    {
        App.reset();
        InDir.reset();
    }

    void PumpUntil(int ms, const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end && !done()) {
            App->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void Pump(int ms)
    {
        PumpUntil(ms, [] { return false; });
    }

    rtl::TPoint InWindow(const ui::TControl* control, int x, int y) const
    {
        const rtl::TPoint origin = control->ClientOriginInWindow();
        return {origin.X + x, origin.Y + y};
    }

    // A press and release of the left button at a client point of a control, as SDL reports them.
    void Click(const ui::TControl* control, int x, int y)
    {
        const rtl::TPoint p = InWindow(control, x, y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = type;
            e.button.windowID = SDL_GetWindowID(Window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = p.X;
            e.button.y = p.Y;
            SDL_PushEvent(&e);
        }
        Pump(150);
    }

    void PressKey(SDL_Keycode key)
    {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = type;
            e.key.windowID = SDL_GetWindowID(Window);
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
        }
        Pump(150);
    }

    void ShowPage(ui::TTabSheet* page)
    {
        ui::TPageControl* pages = Form->PageControl1;
        for (int i = 0; i < pages->TabCount(); ++i) {
            if (pages->PageOfTab(i) != page) continue;
            const rtl::TRect tab = pages->TabRect(i);
            Click(pages, (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
        }
        ASSERT_EQ(pages->ActivePage(), page);
        Pump(200);
    }

    gfx::TColor Pixel(int x, int y)
    {
        SDL_Surface* s = SDL_GetWindowSurface(Window);
        SDL_LockSurface(s);
        const gfx::TColor c = SurfacePixel(s, x, y);
        SDL_UnlockSurface(s);
        return c;
    }
    gfx::TColor Pixel(const ui::TControl* control, int x, int y)
    {
        const rtl::TPoint p = InWindow(control, x, y);
        return Pixel(p.X, p.Y);
    }

    void Save(const std::string& name)
    {
        testsupport::SaveSurfacePng(SDL_GetWindowSurface(Window), testsupport::BuildDir() / "screenshots" / name);
    }

    // Top and bottom rows with ink inside a rectangle of a control's client area; {-1, -1} without ink.
    std::pair<int, int> InkRows(const ui::TControl* control, const rtl::TRect& r)
    {
        int top = -1, bottom = -1;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (IsInk(Pixel(control, x, y))) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
        return {top, bottom};
    }

    // The page control's tabs: every tab has a visible top and left edge against what lies
    // around it, and the open page's tab differs clearly from the others.
    void ExpectFinishedTabs()
    {
        ui::TPageControl* pages = Form->PageControl1;
        std::vector<gfx::TColor> faces;
        for (int i = 0; i < pages->TabCount(); ++i) {
            SCOPED_TRACE("tab " + std::to_string(i));
            rtl::TRect tab = pages->TabRect(i);
            const bool active = pages->PageOfTab(i) == pages->ActivePage();
            if (active) rtl::InflateRect(tab, 2, 2);
            const int midX = (tab.Left + tab.Right) / 2, midY = (tab.Top + tab.Bottom) / 2;
            const gfx::TColor face = Pixel(pages, tab.Left + 4, midY + 4);
            faces.push_back(face);
            EXPECT_GT(gfx::ContrastRatio(Pixel(pages, midX, tab.Top), face), 1.8) << "top edge";
            // The open tab, two pixels wider, may cover its right neighbour's left edge with its own.
            double left = 0;
            for (int x = tab.Left; x <= tab.Left + 2; ++x)
                left = std::max(left, gfx::ContrastRatio(Pixel(pages, x, midY), face));
            EXPECT_GT(left, 1.8) << "left edge";
        }
        int active = -1;
        for (int i = 0; i < pages->TabCount(); ++i)
            if (pages->PageOfTab(i) == pages->ActivePage()) active = i;
        ASSERT_GE(active, 0);
        for (int i = 0; i < pages->TabCount(); ++i) {
            if (i == active) continue;
            EXPECT_GT(gfx::ContrastRatio(faces[static_cast<std::size_t>(i)], faces[static_cast<std::size_t>(active)]),
                      1.1)
                << "open tab " << active << " against tab " << i;
        }
    }

    testsupport::TempDir Dir;
    std::unique_ptr<testsupport::CurrentDirScope> InDir;
    std::unique_ptr<ui::TApplication> App;
    ui::TSdlBackend* Sdl = nullptr;
    app::TForm1* Form = nullptr;
    SDL_Window* Window = nullptr;
};

TEST_F(WorkbenchPages, StorylineTablesEndAtTheirLastColumnWithoutAnEmptyStrip)
{
    ShowPage(Form->TabSheet10);
    Save("page-storyline.png");
    ExpectFinishedTabs();
    for (app::TEventKind kind : app::AllEventKinds) {
        const app::TEventTable& table = app::EventTable(kind);
        SCOPED_TRACE(table.GridName);
        auto* g = dynamic_cast<grid::TExtStringGrid*>(Form->FindComponent(table.GridName));
        ASSERT_NE(g, nullptr);
        // From the client's right edge (the scroll bar's left) back to the last column's line.
        const int y = g->CellRect(0, 1).Top + g->RowHeights(1) / 2;
        int strip = 0;
        for (int x = g->ClientWidth() - 1; x > 0; --x, ++strip) {
            if (Pixel(g, x, y) != gfx::clWhite) break;
        }
        // The crop tables are in front on a new page; the others lie behind them.
        const ui::TWinControl* parent = g->Parent();
        const bool inFront = parent == Form->crop_panel || parent == Form->TabSheet10;
        if (inFront) {
            EXPECT_LE(strip, 1) << "white pixels right of the last column";
        }
        // Every table: its last column's line is the client's last pixel.
        EXPECT_EQ(g->CellRect(g->ColCount() - 1, 0).Right + 1, g->ClientWidth());
    }
}

TEST_F(WorkbenchPages, TheIniPageListsAlignTheirDescriptionsAndScrollSidewaysToTheLongestItem)
{
    ShowPage(Form->TabSheet6);
    Save("page-ini.png");
    ExpectFinishedTabs();
    for (ui::TCheckListBox* list : {Form->dol, Form->aol}) {
        SCOPED_TRACE(list->Name());
        // The description starts where the first wide gap after the code ends; it is the same
        // column in every visible item.
        std::vector<int> starts;
        const int visible = std::min(list->Count(), list->ClientHeight() / list->ItemHeight());
        for (int i = 0; i < visible; ++i) {
            const rtl::TRect r = list->ItemRect(i);
            const int y0 = r.Top + 2, y1 = r.Bottom - 2;
            auto inkAt = [&](int x) {
                for (int y = y0; y < y1; ++y)
                    if (IsInk(Pixel(list, x, y))) return true;
                return false;
            };
            int x = 18;
            while (x < r.Right && !inkAt(x)) ++x;  // the code
            int gap = 0;
            for (; x < r.Right && gap < 9; ++x) gap = inkAt(x) ? 0 : gap + 1;
            while (x < r.Right && !inkAt(x)) ++x;  // the description
            starts.push_back(x);
        }
        ASSERT_FALSE(starts.empty());
        // Within a pixel: the first letters' side bearings differ.
        EXPECT_LE(*std::max_element(starts.begin(), starts.end()) - *std::min_element(starts.begin(), starts.end()), 1);
    }
    // The annual list's longest item is wider than the list: a horizontal scroll bar shows,
    // and scrolled to its end the item's last letters are inside the list.
    ui::TCheckListBox* aol = Form->aol;
    ui::SCROLLINFO info;
    info.fMask = ui::SIF_ALL;
    ASSERT_TRUE(ui::GetScrollInfo(aol->Handle(), ui::SB_HORZ, info));
    EXPECT_TRUE(aol->ScrollBarState(ui::SB_HORZ).Shown);
    const int longest = 4;  // "3031      cumulative management related C loss (kgC/m2)"
    const rtl::TRect item = aol->ItemRect(longest);
    auto lastInk = [&] {
        int last = -1;
        for (int x = 0; x < aol->ClientWidth(); ++x)
            for (int y = item.Top + 2; y < item.Bottom - 2; ++y)
                if (IsInk(Pixel(aol, x, y))) {
                    last = x;
                    break;
                }
        return last;
    };
    EXPECT_GE(lastInk(), aol->ClientWidth() - 3) << "cut at the list's edge before scrolling";
    // A real click on the scroll bar's right arrow, again and again, to the end of the range.
    // The bar lies just below the client area; its right arrow at its right end.
    for (int i = 0; i < 60; ++i) {
        Click(aol, aol->ClientWidth() - 8, aol->ClientHeight() + 8);
        if (ui::GetScrollPos(aol->Handle(), ui::SB_HORZ) + static_cast<int>(info.nPage) > info.nMax) break;
    }
    Save("page-ini-annual-scrolled.png");
    EXPECT_GT(ui::GetScrollPos(aol->Handle(), ui::SB_HORZ), 0);
    const int end = lastInk();
    EXPECT_GT(end, 0);
    EXPECT_LT(end, aol->ClientWidth() - 3) << "the whole item is readable once scrolled";
}

TEST_F(WorkbenchPages, TheSoilPageShowsFinishedTabs)
{
    ShowPage(Form->TabSheet1);
    Save("page-soi.png");
    ExpectFinishedTabs();
}

// The in-place editor draws its text on the row the cell's committed text is drawn on, so
// nothing jumps when an edit starts or ends.
TEST_F(WorkbenchPages, TheInPlaceEditorShowsItsTextWhereTheCellDrawsIt)
{
    ShowPage(Form->TabSheet10);
    grid::TExtStringGrid* g = Form->plantingTB;
    g->SetCells(0, 1, "2021-04-15");
    g->Repaint();
    Pump(150);
    const rtl::TRect cell = g->CellRect(0, 1);
    const rtl::TRect inside{cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1};
    const auto drawn = InkRows(g, inside);
    ASSERT_GE(drawn.first, 0);
    Click(g, cell.Left + 10, cell.Top + 8);
    PressKey(SDLK_F2);
    ASSERT_TRUE(g->EditorMode());
    Pump(150);
    Save("storyline-cell-editing.png");
    const auto editing = InkRows(g, inside);
    EXPECT_EQ(editing.first, drawn.first);
    EXPECT_EQ(editing.second, drawn.second);
}

// The pointer moved by the display itself onto a storyline header and left there: after the
// application's hint pause the column's meaning shows in a window of its own, and it stays
// while the pointer rests, whatever the display says about windows mapped meanwhile.
TEST_F(WorkbenchPages, AHeaderHintShowsWhenTheRealPointerRestsOnAStorylineHeader)
{
    ShowPage(Form->TabSheet10);
    const app::TEventTable& table = app::EventTable(app::AllEventKinds[0]);
    auto* g = dynamic_cast<grid::TExtStringGrid*>(Form->FindComponent(table.GridName));
    ASSERT_NE(g, nullptr);
    for (int c : {0, table.ColCount - 1}) {
        SCOPED_TRACE(table.Columns[static_cast<std::size_t>(c)].Header);
        const rtl::TRect rc = g->CellRect(c, 0);
        ASSERT_FALSE(rtl::IsRectEmpty(rc));
        // Off the grid first, so that each column's hint starts afresh; then onto the header.
        const rtl::TPoint away = InWindow(Form, 2, 2);
        SDL_WarpMouseInWindow(Window, away.X, away.Y);
        Pump(100);
        const rtl::TPoint on = InWindow(g, rc.Left + 6, rc.Top + 5);
        SDL_WarpMouseInWindow(Window, on.X, on.Y);
        auto shown = [&] { return App->HintWindow() != nullptr && App->HintWindow()->Visible(); };
        PumpUntil(App->HintPause() + 2000, shown);
        ASSERT_TRUE(shown()) << "no hint after the pause";
        ui::THintWindow* hint = App->HintWindow();
        EXPECT_EQ(hint->Caption(), table.Columns[static_cast<std::size_t>(c)].Meaning);
        // Still there a while later: mapping the hint's window did not take it away again.
        Pump(400);
        ASSERT_TRUE(shown()) << "the hint went while the pointer rested";
        SDL_Window* window = Sdl->SdlWindow(hint);
        ASSERT_NE(window, nullptr);
        // The window the display shows holds the text: dark letters on the hint's light fill.
        SDL_Surface* s = SDL_GetWindowSurface(window);
        ASSERT_NE(s, nullptr);
        SDL_LockSurface(s);
        int ink = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) ink += IsInk(SurfacePixel(s, x, y));
        const gfx::TColor fill = SurfacePixel(s, s->w - 3, s->h / 2);
        SDL_UnlockSurface(s);
        EXPECT_GT(ink, 20);
        EXPECT_FALSE(IsInk(fill));
        // For a reader: the page as the display shows it, the hint's window over it.
        if (c == 0) {
            SDL_Surface* page = SDL_GetWindowSurface(Window);
            SDL_Surface* picture = SDL_ConvertSurface(page, page->format, 0);
            ASSERT_NE(picture, nullptr);
            SDL_Rect at{hint->Left() - Form->Left(), hint->Top() - Form->Top(), s->w, s->h};
            SDL_BlitSurface(s, nullptr, picture, &at);
            testsupport::SaveSurfacePng(picture, testsupport::BuildDir() / "screenshots" / "storyline-header-hint.png");
            SDL_FreeSurface(picture);
        }
    }
    // Along the header row as a user goes: the first header's hint lies over the second
    // header; the pointer moved onto it there reaches the grid, and the second one's hint shows.
    const rtl::TRect first = g->CellRect(0, 0);
    const rtl::TPoint onFirst = InWindow(g, first.Left + 6, first.Top + 5);
    SDL_WarpMouseInWindow(Window, onFirst.X, onFirst.Y);
    auto showing = [&](int c) {
        return App->HintWindow() != nullptr && App->HintWindow()->Visible() &&
               App->HintWindow()->Caption() == table.Columns[static_cast<std::size_t>(c)].Meaning;
    };
    PumpUntil(App->HintPause() + 2000, [&] { return showing(0); });
    ASSERT_TRUE(showing(0));
    const ui::THintWindow* hint = App->HintWindow();
    const rtl::TPoint overHint{hint->Left() + 4 - Form->Left(), hint->Top() + 4 - Form->Top()};
    int col = -1, row = -1;
    const rtl::TPoint inGrid = g->ScreenToClient({hint->Left() + 4, hint->Top() + 4});
    g->MouseToCell(inGrid.X, inGrid.Y, col, row);
    ASSERT_EQ(col, 1);
    ASSERT_EQ(row, 0);
    SDL_WarpMouseInWindow(Window, overHint.X, overHint.Y);
    PumpUntil(App->HintPause() + 2000, [&] { return showing(1); });
    EXPECT_TRUE(showing(1)) << "the second header's hint";
}

}  // namespace
