// The workbench's real window on a 1366 x 768 screen whose work area a panel shortens: every control
// of the pages on the window and the last row of a table moved to shown whole; screenshots saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/Program.h"
#include "app/shell/Unit1.h"
#include "grid/core/ExtGrid.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/ComCtrls.h"
#include "tests/support/DockPanel.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/SdlScreenshots.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowManagerDisplay.h"

#include "tests/platform/ui/RealDesktop.h"  // Xlib last
#include <X11/keysym.h>

namespace {

using namespace realdesktop;

constexpr int PanelThickness = 30;

// The visible controls below `parent` that reach past their own parent's client area.
void CollectCut(const ui::TWinControl& parent, std::string& cut)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const ui::TControl* control = parent.Controls(i);
        if (!control->Visible()) continue;
        if (control->Top() < 0 || control->Left() < 0 || control->Top() + control->Height() > parent.ClientHeight() ||
            control->Left() + control->Width() > parent.ClientWidth())
            cut += " " + control->Name() + " (bottom " + std::to_string(control->Top() + control->Height()) + " of " +
                   std::to_string(parent.ClientHeight()) + ")";
        if (const auto* inner = dynamic_cast<const ui::TWinControl*>(control)) CollectCut(*inner, cut);
    }
}

// Each window manager with a dock panel along the bottom of the screen.
class PagesOnAShortScreen : public testing::TestWithParam<const char*> {};

// The window is shortened to the work area; its pages used to keep their designed height, so
// the output lists' down arrows and scroll bar, the lower storyline tables' last rows and
// scroll bars lay past the window's bottom, and a table took a row half under the window's
// edge for one in view.
TEST_P(PagesOnAShortScreen, ShowEveryControlAndTheRowMovedTo)
{
    const std::string manager = GetParam();
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TWindowManagerDisplay screen("1366x768x24", manager);
    if (!screen.Missing().empty()) GTEST_SKIP() << screen.Missing();
    testsupport::TDockPanel panel(screen.Name(), testsupport::TDockPanel::AtBottom, PanelThickness);
    ASSERT_TRUE(panel.Reserved()) << "the window manager did not leave the panel out of the work area";
    testsupport::TempDir dir;
    testsupport::CurrentDirScope inDir(dir.Path());
    Display* x = XOpenDisplay(screen.Name().c_str());
    ASSERT_NE(x, nullptr);
    const TScreenRect area = WorkArea(x);
    ASSERT_LT(area.Bottom - area.Top, 768);
    {
        ui::TApplication application;
        auto backend = std::make_unique<ui::TSdlBackend>();
        ui::TSdlBackend* sdl = backend.get();
        application.SetBackend(std::move(backend));
        app::TForm1& form = *app::CreateWorkbenchForms(application).MainForm;
        form.Show();
        const Window client = XWindowOf(sdl->SdlWindow(&form));
        ASSERT_TRUE(RunUntil(application, [&] {
            const TScreenRect shown = ScreenRectOf(x, client);
            return ScreenRectOf(x, FrameOf(x, client)).Within(area) && shown.Bottom - shown.Top == form.Height() &&
                   form.ClientHeight() < 739;
        })) << "the window was not shortened to the work area";

        for (ui::TTabSheet* page : {form.TabSheet6, form.TabSheet10}) {
            form.PageControl1->SetActivePage(page);
            RunUntil(
                application, [] { return false; }, std::chrono::milliseconds(300));
            std::string cut;
            CollectCut(form, cut);
            EXPECT_EQ(cut, "") << page->Caption() << ": window client height " << form.ClientHeight();
            SDL_Surface* surface = SDL_GetWindowSurface(sdl->SdlWindow(&form));
            ASSERT_NE(surface, nullptr);
            testsupport::SaveSurfacePng(surface, testsupport::BuildDir() / "screenshots" /
                                                     ("page-" + page->Name() + "-1366x768-" + manager + ".png"));
        }

        // Down from the first row to the last of the irrigation table shows that row whole.
        grid::TExtStringGrid& irrigation = *form.irrigationTB;
        irrigation.SetFocus();
        irrigation.SetRow(1);
        ASSERT_TRUE(RunUntil(application, [&] { return FocusedWindow(x) == client; }));
        const int last = irrigation.RowCount() - 1;
        for (int row = 1; row < last; ++row) PressKey(x, XK_Down);
        ASSERT_TRUE(RunUntil(application, [&] { return irrigation.Row() == last; }));
        const rtl::TRect cell = irrigation.CellRect(0, last);
        EXPECT_GE(cell.Top, 0);
        EXPECT_LE(cell.Bottom, irrigation.ClientHeight());
        EXPECT_LE(irrigation.Top() + irrigation.Height(), irrigation.Parent()->ClientHeight());
        RunUntil(
            application, [] { return false; }, std::chrono::milliseconds(300));
        testsupport::SaveSurfacePng(SDL_GetWindowSurface(sdl->SdlWindow(&form)),
                                    testsupport::BuildDir() / "screenshots" /
                                        ("page-irrigation-last-row-1366x768-" + manager + ".png"));
    }
    XCloseDisplay(x);
}

INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, PagesOnAShortScreen, testing::Values("openbox", "icewm", "fluxbox"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
