// The main window on small screens with a panel, read back from the X server: the whole
// window, its title bar and its status line, lies on the work area.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/SdlBackend.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "tests/support/DockPanel.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/WindowManagerDisplay.h"

#include "RealDesktop.h"  // Xlib last

namespace {

using namespace ui;
using namespace realdesktop;
using testsupport::TDockPanel;

struct TDesktop {
    const char* Name;
    const char* Screen;
    bool WindowManager;
    std::optional<TDockPanel::TEdge> Panel;
    // Where the window fits the work area it keeps its size; where it does not it is made
    // as large as the work area.
    bool KeepsItsSize;
};

constexpr int PanelThickness = 30;

class MainWindowOnTheWorkArea : public testing::TestWithParam<TDesktop> {};

// The workbench's window (a fixed border, centred on the screen, 1016 x 739 with a status
// line at the bottom) shown on the desktop: with a window manager its frame lies on the
// work area the panel leaves, without one it opens at the screen's top-left corner. Under a
// panel the title bar went above the screen, or the status line under the panel.
TEST_P(MainWindowOnTheWorkArea, ShowsItsTitleBarAndStatusLine)
{
    const TDesktop& desktop = GetParam();
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TWindowManagerDisplay screen(desktop.Screen, desktop.WindowManager);
    if (!screen.Missing().empty()) GTEST_SKIP() << screen.Missing();
    std::optional<TDockPanel> panel;
    if (desktop.Panel) {
        panel.emplace(screen.Name(), *desktop.Panel, PanelThickness);
        ASSERT_TRUE(panel->Reserved()) << "the window manager did not leave the panel out of the work area";
    }
    Display* x = XOpenDisplay(screen.Name().c_str());
    ASSERT_NE(x, nullptr);
    const TScreenRect area = WorkArea(x);
    {
        TApplication app;
        auto backend = std::make_unique<TSdlBackend>();
        TSdlBackend* sdl = backend.get();
        app.SetBackend(std::move(backend));
        auto* form = new TForm(&app);
        form->SetCaption("Tolvek Apps");
        form->SetBorderStyle(bsSingle);
        form->SetPosition(poScreenCenter);
        form->SetClientWidth(1016);
        form->SetClientHeight(739);
        auto* pages = new TPanel(form);
        pages->SetParent(form);
        pages->SetAlign(alClient);
        auto* statusLine = new TStatusBar(form);
        statusLine->SetParent(form);
        app.SetMainForm(form);
        form->Show();
        const Window client = XWindowOf(sdl->SdlWindow(form));
        ASSERT_NE(client, None);
        if (desktop.WindowManager) {
            ASSERT_TRUE(RunUntil(app, [&] { return FrameOf(x, client) != client; })) << "never framed";
        }

        auto statusLineRect = [&] {
            const TScreenRect c = ScreenRectOf(x, client);
            return TScreenRect{c.Left, c.Top + statusLine->Top(), c.Right,
                               c.Top + statusLine->Top() + statusLine->Height()};
        };
        auto placed = [&] {
            const TScreenRect c = ScreenRectOf(x, client);
            return ScreenRectOf(x, FrameOf(x, client)).Within(area) && statusLineRect().Within(area) &&
                   statusLine->Top() + statusLine->Height() == form->ClientHeight() && c.Left == form->Left() &&
                   c.Top == form->Top() && c.Right - c.Left == form->Width() && c.Bottom - c.Top == form->Height();
        };
        EXPECT_TRUE(RunUntil(app, placed));
        const TScreenRect frame = ScreenRectOf(x, FrameOf(x, client));
        const TScreenRect shown = ScreenRectOf(x, client);
        SCOPED_TRACE("work area " + std::to_string(area.Left) + "," + std::to_string(area.Top) + " - " +
                     std::to_string(area.Right) + "," + std::to_string(area.Bottom) + "; frame " +
                     std::to_string(frame.Left) + "," + std::to_string(frame.Top) + " - " +
                     std::to_string(frame.Right) + "," + std::to_string(frame.Bottom));
        EXPECT_TRUE(frame.Within(area));
        EXPECT_TRUE(statusLineRect().Within(area));
        if (!desktop.WindowManager) {
            EXPECT_EQ(shown.Left, 0);
            EXPECT_EQ(shown.Top, 0);
        }
        if (desktop.KeepsItsSize) {
            EXPECT_EQ(shown.Right - shown.Left, 1016);
            EXPECT_EQ(shown.Bottom - shown.Top, 739);
        } else {
            EXPECT_LT(shown.Bottom - shown.Top, 739);
        }
    }
    XCloseDisplay(x);
}

INSTANTIATE_TEST_SUITE_P(
    SmallAndLargeScreens, MainWindowOnTheWorkArea,
    testing::Values(TDesktop{"OpenboxPanelAtTheBottom1366x768", "1366x768x24", true, TDockPanel::AtBottom, false},
                    TDesktop{"OpenboxPanelAtTheTop1366x768", "1366x768x24", true, TDockPanel::AtTop, false},
                    TDesktop{"OpenboxPanelAtTheBottom1920x1080", "1920x1080x24", true, TDockPanel::AtBottom, true},
                    TDesktop{"NoWindowManager1366x768", "1366x768x24", false, std::nullopt, true},
                    TDesktop{"NoWindowManager1024x600", "1024x600x24", false, std::nullopt, false}),
    [](const testing::TestParamInfo<TDesktop>& info) { return std::string(info.param.Name); });

}  // namespace
