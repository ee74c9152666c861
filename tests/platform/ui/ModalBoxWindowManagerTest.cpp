// The program's boxes in real windows under a window manager: tied to the window they open over.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/backend/SdlBackend.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowManagerDisplay.h"

namespace {

using namespace ui;

template <typename F>
bool RunUntil(TApplication& app, F&& done, std::chrono::milliseconds limit = std::chrono::seconds(3))
{
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until) {
        app.ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

Window XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return None;
    return info.info.x11.window;
}

// The window's top-level ancestor: the frame the window manager put around it.
Window FrameOf(Display* x, Window window)
{
    for (;;) {
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x, window, &root, &parent, &children, &count)) return None;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == None) return window;
        window = parent;
    }
}

// The place of the window's frame among the screen's windows, from the bottom (-1 when not there).
int StackPlace(Display* x, Window window)
{
    const Window frame = FrameOf(x, window);
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return -1;
    const std::vector<Window> stack(children, children + count);
    if (children != nullptr) XFree(children);
    const auto it = std::find(stack.begin(), stack.end(), frame);
    return it == stack.end() ? -1 : static_cast<int>(it - stack.begin());
}

bool HasState(Display* x, Window window, const char* state)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_STATE", False), 0, 32, False, XA_ATOM, &type, &format,
                           &count, &after, &data) != Success)
        return false;
    const Atom wanted = XInternAtom(x, state, False);
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    const bool has = data != nullptr && std::find(atoms, atoms + count, wanted) != atoms + count;
    if (data != nullptr) XFree(data);
    return has;
}

// The screen as the user sees it, frames and all, as a PNG under the build folder.
void SaveScreenPng(Display* x, const std::string& name)
{
    const int width = DisplayWidth(x, DefaultScreen(x)), height = DisplayHeight(x, DefaultScreen(x));
    XImage* image = XGetImage(x, DefaultRootWindow(x), 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return;
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    auto* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        if (image->bits_per_pixel == 32) {
            std::memcpy(row, image->data + y * image->bytes_per_line, static_cast<std::size_t>(width) * 4);
            continue;
        }
        for (int px = 0; px < width; ++px) row[px] = static_cast<std::uint32_t>(XGetPixel(image, px, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    cairo_surface_mark_dirty(png);
    const std::filesystem::path file = testsupport::BuildDir() / "screenshots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_write_to_png(png, file.c_str());
    cairo_surface_destroy(png);
}

// Counts the display's button presses in one window, as SDL reports them.
struct TPressCounter {
    Uint32 WindowId = 0;
    int Presses = 0;
    static int Count(void* self, SDL_Event* event)
    {
        auto* counter = static_cast<TPressCounter*>(self);
        if (event->type == SDL_MOUSEBUTTONDOWN && event->button.windowID == counter->WindowId) ++counter->Presses;
        return 1;
    }
};

// What the test saw while the box was up.
struct TSeenBox {
    Window Owner = None;
    bool Modal = false;
    bool AboveBeforeClick = false;
    bool PressReached = false;
    bool AboveAfterClick = false;
};

// A box over the main window ("Save the changes?", an error) is transient for that window
// and modal to it. A click on the main window while the box is up leaves the box in front
// (once the main window came up over it, the box was out of sight and the program looked
// hung), the main window takes no click, and Escape answers the box.
TEST(ModalBoxUnderAWindowManager, TheBoxStaysAboveTheWindowItOpenedOver)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TWindowManagerDisplay screen;
    if (!screen.Missing().empty()) GTEST_SKIP() << screen.Missing();
    Display* x = XOpenDisplay(screen.Name().c_str());
    ASSERT_NE(x, nullptr);
    {
        TApplication app;
        auto backend = std::make_unique<TSdlBackend>();
        TSdlBackend* sdl = backend.get();
        app.SetBackend(std::move(backend));
        auto* main = new TForm(&app);
        main->SetCaption("Tolvek");
        main->SetBounds(40, 60, 1000, 800);  // the box opens over it
        int mainClicks = 0;
        main->OnMouseDown = [&](rtl::TObject*, TMouseButton, TShiftState, int, int) { ++mainClicks; };
        app.SetMainForm(main);
        main->Show();
        const Window mainWindow = XWindowOf(sdl->SdlWindow(main));
        ASSERT_NE(mainWindow, None);
        ASSERT_TRUE(RunUntil(app, [&] { return FrameOf(x, mainWindow) != mainWindow; })) << "never framed";

        TPressCounter presses{sdl->WindowId(main)};
        SDL_AddEventWatch(&TPressCounter::Count, &presses);
        TSeenBox seen;
        SetDialogShownHook([&](TCustomForm& box) {
            const Window boxWindow = XWindowOf(sdl->SdlWindow(&box));
            RunUntil(app, [&] { return FrameOf(x, boxWindow) != boxWindow; });
            XGetTransientForHint(x, boxWindow, &seen.Owner);
            seen.Modal = HasState(x, boxWindow, "_NET_WM_STATE_MODAL");
            seen.AboveBeforeClick = StackPlace(x, boxWindow) > StackPlace(x, mainWindow);
            XTestFakeMotionEvent(x, -1, main->Left() + 60, main->Top() + 60, CurrentTime);
            XSync(x, False);
            RunUntil(
                app, [] { return false; }, std::chrono::milliseconds(300));  // painted, pointer there
            SaveScreenPng(x, "modal-box-before-click");
            XTestFakeButtonEvent(x, 1, True, CurrentTime);
            XTestFakeButtonEvent(x, 1, False, CurrentTime);
            XFlush(x);
            seen.PressReached = RunUntil(app, [&] { return presses.Presses > 0; });
            seen.AboveAfterClick = RunUntil(app, [&] { return StackPlace(x, boxWindow) > StackPlace(x, mainWindow); });
            SaveScreenPng(x, "modal-box-after-click");
            XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Escape), True, CurrentTime);
            XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Escape), False, CurrentTime);
            XFlush(x);
            if (!RunUntil(app, [&] { return box.ModalResult() != mrNone; })) box.SetModalResult(mrCancel);
        });
        const int answer = MessageDlg("The storyline has changed. Save the changes?", mtConfirmation, mbYesNo);
        SetDialogShownHook(nullptr);
        SDL_DelEventWatch(&TPressCounter::Count, &presses);

        EXPECT_EQ(seen.Owner, mainWindow);
        EXPECT_TRUE(seen.Modal);
        EXPECT_TRUE(seen.AboveBeforeClick);
        EXPECT_TRUE(seen.PressReached) << "the click did not reach the main window";
        EXPECT_TRUE(seen.AboveAfterClick);
        EXPECT_EQ(mainClicks, 0);
        EXPECT_EQ(answer, mrNo);
    }
    XCloseDisplay(x);
}

}  // namespace
