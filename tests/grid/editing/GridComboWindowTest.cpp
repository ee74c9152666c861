// A combo cell of a string grid in a real window under a display (Xvfb in the test run): the keyboard stays with the window after the list closes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "grid/core/ExtGrid.h"
#include "grid/editing/GridCombo.h"
#include "grid/editing/ExtInplaceEdit.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrlsList.h"
#include "tests/support/SdlScreenshots.h"

namespace {

using TSender = rtl::TObject*;

// A form with a grid whose column 1 edits through the grid's combo (list style), shown in a
// real window; input arrives as SDL events on that window.
class ComboCellWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
        auto backend = std::make_unique<ui::TSdlBackend>();
        Sdl = backend.get();
        App.SetBackend(std::move(backend));
        Form = new ui::TForm(&App);
        Form->SetBounds(60, 60, 420, 260);
        Grid = new grid::TExtStringGrid(Form);
        Grid->SetParent(Form);
        Grid->SetBounds(0, 0, 400, 240);
        Grid->SetColCount(4);
        Grid->SetRowCount(5);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        Grid->OnGetEditorType = [](TSender, int col, int, grid::TEditorType& kind) {
            if (col == 1) kind = grid::edComboList;
        };
        for (const char* crop : {"maize", "wheat", "barley"}) Grid->AddComboString(crop);
        Grid->SetCells(1, 1, "wheat");
        Form->Show();
        Grid->SetFocus();
        RunUntil([&] { return SDL_GetKeyboardFocus() == Window(); });
    }

    SDL_Window* Window() const { return Sdl->SdlWindow(Form); }

    template <typename F>
    bool RunUntil(F&& done, int ms = 2000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < until) {
            App.ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Lets the display's focus events of the last changes arrive and be handled.
    void Settle() { RunUntil([] { return false; }, 400); }

    void Push(SDL_Event& e)
    {
        SDL_PushEvent(&e);
        App.ProcessMessages();
    }
    void Click(int col, int row, int spot)
    {
        const rtl::TRect r = Grid->CellRect(col, row);
        const rtl::TPoint o = Grid->ClientOriginInWindow();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = type;
            e.button.windowID = Sdl->WindowId(Form);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = o.X + r.Left + 4 + 14 * spot;
            e.button.y = o.Y + r.Top + 3 + 5 * spot;
            Push(e);
        }
    }
    void Key(SDL_Keycode key)
    {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = type;
            e.key.windowID = Sdl->WindowId(Form);
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            Push(e);
        }
    }
    void Text(const char* text)
    {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        e.text.windowID = Sdl->WindowId(Form);
        std::strcpy(e.text.text, text);
        Push(e);
    }

    ui::TApplication App;
    ui::TSdlBackend* Sdl = nullptr;
    ui::TForm* Form = nullptr;
    grid::TExtStringGrid* Grid = nullptr;
};

// The combo's list is a window of its own; closing it with Escape must leave the keyboard
// with the grid's window, so that a cell clicked twice afterwards takes what is typed.
TEST_F(ComboCellWindowTest, AfterTheListClosesWithEscapeTypingReachesTheNextCellsEditor)
{
    ASSERT_EQ(SDL_GetKeyboardFocus(), Window());
    Click(1, 1, 0);
    Click(1, 1, 1);
    grid::TGridCombo* combo = Grid->EditCombo();
    ASSERT_TRUE(RunUntil([&] { return combo->Visible() && combo->Focused(); }));
    ASSERT_TRUE(combo->DroppedDown());  // the second click on a list-style combo drops its list
    Settle();
    EXPECT_EQ(SDL_GetKeyboardFocus(), Window());  // the list does not take the keyboard
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(RunUntil([&] { return !combo->DroppedDown() && !combo->Visible(); }));
    Settle();
    EXPECT_EQ(SDL_GetKeyboardFocus(), Window());

    Click(2, 3, 0);
    Click(2, 3, 1);
    ASSERT_TRUE(RunUntil([&] { return Grid->NormalEdit() != nullptr && Grid->NormalEdit()->Visible(); }));
    EXPECT_TRUE(Grid->NormalEdit()->Focused());
    Text("rye");
    Key(SDLK_RETURN);
    EXPECT_TRUE(RunUntil([&] { return !Grid->NormalEdit()->Visible(); }));
    EXPECT_EQ(Grid->Cells(2, 3), "rye");
    EXPECT_EQ(Grid->Cells(1, 1), "wheat");
    Settle();
    EXPECT_EQ(SDL_GetKeyboardFocus(), Window());
}

}  // namespace
