// The SDL2 backend under a real display (Xvfb in the test run): a real window, real SDL events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "UiTestSupport.h"
#include "platform/backend/SdlBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageQueue.h"
#include "tests/support/PrivateDisplay.h"
#include "platform/ui/PopupWindow.h"
#include "platform/ui/StdCtrls.h"

// Xlib last: its macros (Status, None, Bool) would clash with the program's names.
#include <SDL_syswm.h>

namespace {

using namespace ui;
using uitest::TTestButton;

using testsupport::HaveDisplay;

// Runs the loop until the condition holds or two seconds pass.
template <typename F>
bool RunUntil(TApplication& app, F&& done)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < until) {
        app.ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

gfx::TColor WindowSurfacePixel(SDL_Window* window, int x, int y)
{
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s == nullptr || x >= s->w || y >= s->h) return gfx::clNone;
    SDL_LockSurface(s);
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    SDL_UnlockSurface(s);
    return gfx::RGB(r, g, b);
}

void PushMouseButton(Uint32 windowId, Uint32 type, int x, int y)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.windowID = windowId;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Gives the application real windows; the backend stays reachable for the test's looks at them.
TSdlBackend* UseSdlBackend(TApplication& app)
{
    auto backend = std::make_unique<TSdlBackend>();
    TSdlBackend* sdl = backend.get();
    app.SetBackend(std::move(backend));
    return sdl;
}

TEST(SdlBackendTest, ClickingAButtonInARealWindowThroughSdlEvents)
{
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    TSdlBackend* sdl = UseSdlBackend(app);

    auto* form = new TForm(&app);
    form->SetBounds(40, 40, 220, 120);
    form->SetCaption("Tolvek Apps");
    form->SetColor(gfx::clWhite);
    auto* button = new TTestButton(form);
    button->SetParent(form);
    button->SetBounds(20, 30, 80, 25);
    button->SetColor(gfx::clRed);
    int clicks = 0;
    button->OnClick = [&](rtl::TObject*) {
        ++clicks;
        button->SetColor(gfx::clLime);  // the click shows on screen
    };
    std::u32string typed;
    button->OnKeyPress = [&](rtl::TObject*, char32_t& ch) { typed += ch; };
    form->Show();
    app.ProcessMessages();

    Uint32 id = sdl->WindowId(form);
    ASSERT_NE(id, 0u);
    SDL_Window* window = sdl->SdlWindow(form);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Tolvek Apps");
    ASSERT_TRUE(RunUntil(app, [&] { return WindowSurfacePixel(window, 60, 40) == gfx::clRed; }));
    EXPECT_EQ(WindowSurfacePixel(window, 150, 100), gfx::clWhite);

    PushMouseButton(id, SDL_MOUSEBUTTONDOWN, 60, 40);
    PushMouseButton(id, SDL_MOUSEBUTTONUP, 60, 40);
    ASSERT_TRUE(RunUntil(app, [&] { return clicks == 1; }));
    EXPECT_EQ(FocusedControl(), button);
    EXPECT_TRUE(RunUntil(app, [&] { return WindowSurfacePixel(window, 60, 40) == gfx::clLime; }));

    // Text input arrives as characters, Return as its control character.
    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    text.text.windowID = id;
    std::strcpy(text.text.text, "ő");
    SDL_PushEvent(&text);
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    EXPECT_TRUE(RunUntil(app, [&] { return typed.size() == 2; }));
    EXPECT_EQ(typed, U"ő\r");

    // The window's close box closes the form; as the main form it ends the loop.
    app.SetMainForm(form);
    SDL_Event close;
    std::memset(&close, 0, sizeof close);
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = id;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    EXPECT_TRUE(RunUntil(app, [&] { return app.Terminated(); }));
}

class TNoActivationForm : public TForm {
public:
    using TForm::TForm;
    void WndProc(TMessage& Message) override
    {
        TForm::WndProc(Message);
        if (Message.Msg == WM_MOUSEACTIVATE) Message.Result = MA_NOACTIVATE;
    }
};

void PushMouseMotion(Uint32 windowId, int x, int y)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushText(Uint32 windowId, const char* text)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    e.text.windowID = windowId;
    std::strcpy(e.text.text, text);
    SDL_PushEvent(&e);
}

// Lets the display's focus events of the last changes arrive and be handled.
void Settle(TApplication& app)
{
    RunUntil(app, [] { return false; });
}

// Without a window manager the display gives each window SDL maps the keyboard, and none
// when that window goes. A hint and a pop-up show beside the window the user types in and
// leave the keyboard with it, while shown and after; the pop-up stays open meanwhile.
TEST(SdlBackendTest, HintsAndPopUpsLeaveTheKeyboardWithTheWindowTheUserTypesIn)
{
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    TSdlBackend* sdl = UseSdlBackend(app);
    app.SetHintPause(50);
    auto* form = new TForm(&app);
    form->SetBounds(40, 40, 320, 200);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(20, 20, 200, 24);
    edit->SetHint("Crop name");
    edit->SetShowHint(true);
    edit->SetAutoSelect(false);  // typing after the focus comes back goes on after the text
    form->Show();
    edit->SetFocus();
    SDL_Window* window = sdl->SdlWindow(form);
    const Uint32 id = sdl->WindowId(form);
    ASSERT_TRUE(RunUntil(app, [&] { return SDL_GetKeyboardFocus() == window; }));

    // The hint: shown after the pause while the mouse rests on the edit, gone with a key.
    PushMouseMotion(id, 60, 30);
    ASSERT_TRUE(RunUntil(app, [&] { return app.HintWindow() != nullptr && app.HintWindow()->Visible(); }));
    ASSERT_NE(sdl->SdlWindow(app.HintWindow()), nullptr);
    Settle(app);
    EXPECT_EQ(SDL_GetKeyboardFocus(), window);
    PushText(id, "r");
    ASSERT_TRUE(RunUntil(app, [&] { return !app.HintWindow()->Visible(); }));
    Settle(app);
    EXPECT_EQ(SDL_GetKeyboardFocus(), window);
    EXPECT_EQ(edit->Text(), "r");

    // A drop-down's pop-up opened from the edit holds the program's keyboard while it is up.
    auto* popup = new TPopupWindow(form);
    popup->SetOwnerControl(edit);
    auto* inPopup = new TEdit(popup);
    inPopup->SetParent(popup);
    inPopup->SetBounds(4, 4, 120, 24);
    const rtl::TPoint below = edit->ClientToScreen({0, edit->Height()});
    popup->Popup(rtl::Rect(below.X, below.Y, below.X + 140, below.Y + 60), inPopup);
    ASSERT_NE(sdl->SdlWindow(popup), nullptr);
    Settle(app);
    EXPECT_TRUE(popup->PoppedUp());
    EXPECT_EQ(SDL_GetKeyboardFocus(), window);
    PushText(id, "y");
    ASSERT_TRUE(RunUntil(app, [&] { return inPopup->Text() == "y"; }));
    popup->ClosePopup();
    Settle(app);
    EXPECT_EQ(SDL_GetKeyboardFocus(), window);
    EXPECT_EQ(FocusedControl(), edit);
    PushText(id, "e");
    EXPECT_TRUE(RunUntil(app, [&] { return edit->Text() == "re"; }));

    // A form that a click never activates (a bar of hover buttons) does not take it either.
    auto* buttons = new TNoActivationForm(form);
    buttons->SetBorderStyle(bsNone);
    buttons->SetBounds(below.X, below.Y, 60, 20);
    buttons->Show();
    ASSERT_NE(sdl->SdlWindow(buttons), nullptr);
    Settle(app);
    EXPECT_EQ(SDL_GetKeyboardFocus(), window);
    buttons->Hide();
    Settle(app);
    EXPECT_EQ(SDL_GetKeyboardFocus(), window);
}

// A control whose hint lies over the pointer, as a grid shows a cell's whole text over the cell.
class THintOverPointer : public TTestButton {
public:
    using TTestButton::TTestButton;
    int Moves = 0;

protected:
    void WndProc(TMessage& m) override
    {
        if (m.Msg == WM_MOUSEMOVE) ++Moves;
        TTestButton::WndProc(m);
        if (m.Msg != CM_HINTSHOW) return;
        auto& info = *reinterpret_cast<THintInfo*>(m.LParam);
        info.HintPos = ClientToScreen({info.CursorPos.X - 10, info.CursorPos.Y - 8});
    }
};

// The pointer moved by the display onto a control and left to rest: its hint shows after
// the pause and stays, though its window now lies under the pointer; moving on within the
// control reaches the control through the hint, and leaving the window takes the hint away.
TEST(SdlBackendTest, AHintUnderTheRestingPointerStaysUntilThePointerLeaves)
{
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    TSdlBackend* sdl = UseSdlBackend(app);
    app.SetHintPause(100);
    app.SetHintHidePause(60000);
    auto* form = new TForm(&app);
    form->SetBounds(40, 40, 320, 200);
    auto* control = new THintOverPointer(form);
    control->SetParent(form);
    control->SetBounds(20, 20, 200, 60);
    control->SetHint("The whole text of a cell too narrow for it");
    control->SetShowHint(true);
    // The pointer starts off the window, wherever an earlier test left it (resting on the
    // control, it would show the hint before the move below).
    SDL_WarpMouseGlobal(700, 600);
    form->Show();
    SDL_Window* window = sdl->SdlWindow(form);
    ASSERT_TRUE(RunUntil(app, [&] {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        return s != nullptr && s->w >= 320;
    }));
    Settle(app);

    SDL_WarpMouseInWindow(window, 80, 50);
    auto shown = [&] { return app.HintWindow() != nullptr && app.HintWindow()->Visible(); };
    ASSERT_TRUE(RunUntil(app, shown));
    ASSERT_TRUE(sdl->PointerOn(app.HintWindow())) << "the hint does not lie under the pointer";
    // Resting: the hint stays the whole time.
    bool stayed = true;
    RunUntil(app, [&] {
        stayed = stayed && shown();
        return false;
    });
    EXPECT_TRUE(stayed) << "the hint went while the pointer rested on it";
    // A move within the control, over the hint, reaches the control and keeps the hint.
    const int moves = control->Moves;
    SDL_WarpMouseInWindow(window, 84, 52);
    EXPECT_TRUE(RunUntil(app, [&] { return control->Moves > moves; }));
    Settle(app);
    EXPECT_TRUE(shown());
    // Off the window altogether: the hint goes.
    SDL_WarpMouseGlobal(700, 600);
    EXPECT_TRUE(RunUntil(app, [&] { return !shown(); }));
}

TEST(SdlBackendTest, WithoutADisplayItStopsWithAClearMessage)
{
    std::string display = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") != nullptr ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    try {
        TSdlBackend backend;
        ADD_FAILURE() << "opened without a display";
    } catch (const rtl::EOSError& e) {
        EXPECT_NE(e.Message().find("No display available"), std::string::npos);
    }
    TApplication app;
    EXPECT_THROW(app.Initialize(), rtl::EOSError);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

// Sets an environment variable (or removes it, for nullptr) for the scope and puts back what
// was there before.
class TEnvScope {
public:
    TEnvScope(const char* name, const char* value) : FName(name)
    {
        const char* old = std::getenv(name);
        FHad = old != nullptr;
        if (FHad) FOld = old;
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~TEnvScope()
    {
        if (FHad) setenv(FName.c_str(), FOld.c_str(), 1);
        else unsetenv(FName.c_str());
    }
    TEnvScope(const TEnvScope&) = delete;
    TEnvScope& operator=(const TEnvScope&) = delete;

private:
    std::string FName, FOld;
    bool FHad = false;
};

// A display that is named but has no server behind it is no display: SDL then falls back on
// a driver whose windows nobody sees, and the program would run on invisibly. It stops with
// the message a missing display gives, naming the display, and leaves SDL as it found it.
TEST(SdlBackendTest, ADisplayThatCannotBeOpenedStopsLikeAMissingOne)
{
    TEnvScope display("DISPLAY", ":4711");
    TEnvScope wayland("WAYLAND_DISPLAY", nullptr);
    TEnvScope driver("SDL_VIDEODRIVER", nullptr);
    try {
        TSdlBackend backend;
        ADD_FAILURE() << "opened on SDL's \"" << SDL_GetCurrentVideoDriver() << "\" driver";
    } catch (const rtl::EOSError& e) {
        EXPECT_NE(e.Message().find("No display available"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find(":4711"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    TApplication app;
    EXPECT_THROW(app.Initialize(), rtl::EOSError);
}

void PushKey(Uint32 windowId, Uint32 type, SDL_Keycode sym)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.windowID = windowId;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

// The desktop sends the text of Alt+N as well as its key: with the left Alt it is dropped,
// while the right Alt is AltGr, whose text ("@" is AltGr+V on a Hungarian keyboard) is typed.
TEST(SdlBackendTest, LeftAltTypesNoTextAndRightAltIsAltGr)
{
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    TSdlBackend* sdl = UseSdlBackend(app);
    auto* form = new TForm(&app);
    form->SetBounds(40, 40, 220, 120);
    auto* button = new TTestButton(form);
    button->SetParent(form);
    button->SetBounds(20, 30, 80, 25);
    std::u32string typed;
    button->OnKeyPress = [&](rtl::TObject*, char32_t& ch) { typed += ch; };
    form->Show();
    app.ProcessMessages();
    button->SetFocus();
    const Uint32 id = sdl->WindowId(form);
    ASSERT_NE(id, 0u);

    PushKey(id, SDL_KEYDOWN, SDLK_LALT);
    PushKey(id, SDL_KEYDOWN, SDLK_n);
    PushText(id, "n");
    PushKey(id, SDL_KEYUP, SDLK_n);
    PushKey(id, SDL_KEYUP, SDLK_LALT);
    PushKey(id, SDL_KEYDOWN, SDLK_RALT);
    PushKey(id, SDL_KEYDOWN, SDLK_v);
    PushText(id, "@");
    PushKey(id, SDL_KEYUP, SDLK_v);
    PushKey(id, SDL_KEYUP, SDLK_RALT);
    PushText(id, "k");
    EXPECT_TRUE(RunUntil(app, [&] { return typed.size() >= 2; }));
    EXPECT_EQ(typed, U"@k");
    EXPECT_GE(GetKeyState(VK_MENU), 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
}

// A move event queued before the program moved the window tells an old place: the form
// keeps the place it asked for, and so does the window.
TEST(SdlBackendTest, AStaleMoveEventDoesNotUndoAMoveOfTheProgram)
{
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    TSdlBackend* sdl = UseSdlBackend(app);
    auto* form = new TForm(&app);
    form->SetBounds(40, 40, 220, 120);
    form->Show();
    app.ProcessMessages();
    const Uint32 id = sdl->WindowId(form);
    ASSERT_NE(id, 0u);
    form->SetBounds(100, 90, 220, 120);
    SDL_Event moved;
    std::memset(&moved, 0, sizeof moved);
    moved.type = SDL_WINDOWEVENT;
    moved.window.windowID = id;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    moved.window.data1 = 40;
    moved.window.data2 = 40;
    SDL_PushEvent(&moved);
    RunUntil(app, [] { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 0; });
    app.ProcessMessages();
    EXPECT_EQ(form->Left(), 100);
    EXPECT_EQ(form->Top(), 90);
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdl->SdlWindow(form), &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 90);
}

// SDL's connection to the display, found through one of its windows.
Display* SdlDisplay(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

// An X protocol error (here an event sent to a window that is gone) is reported and the
// program goes on; Xlib's own handler ended the program, edits and all.
TEST(SdlBackendTest, AnXErrorIsReportedAndTheProgramGoesOn)
{
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    TSdlBackend* sdl = UseSdlBackend(app);
    auto* form = new TForm(&app);
    form->SetBounds(40, 40, 200, 100);
    form->SetColor(gfx::clWhite);
    form->Show();
    Display* display = SdlDisplay(sdl->SdlWindow(form));
    if (display == nullptr) GTEST_SKIP() << "SDL does not run on X11 here";
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    testing::internal::CaptureStderr();
    XSendEvent(display, gone, False, NoEventMask, &event);
    XSync(display, False);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("BadWindow"), std::string::npos) << reported;
    EXPECT_NE(reported.find("X_SendEvent"), std::string::npos) << reported;
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", gone);
    EXPECT_NE(reported.find(hex), std::string::npos) << reported;
    // The program goes on: its window still shows what it paints.
    form->SetColor(gfx::clRed);
    EXPECT_TRUE(RunUntil(app, [&] { return WindowSurfacePixel(sdl->SdlWindow(form), 100, 50) == gfx::clRed; }));
}

// Counts the wake-ups SDL sent through the display: X client messages of its own type.
struct TDisplayWakeUps {
    Atom Type = None;
    int Count = 0;
    static int Watch(void* self, SDL_Event* event)
    {
        auto* counter = static_cast<TDisplayWakeUps*>(self);
        if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
        const XEvent& x = event->syswm.msg->msg.x11.event;
        if (x.type == ClientMessage && x.xclient.message_type == counter->Type) ++counter->Count;
        return 1;
    }
};

// A message posted from another thread ends the loop's wait at once, and the wake-up sends
// nothing to the display. SDL's own wake-up is an X event sent to its newest window, a
// pop-up list as often as not; when the loop closed that list (Escape) while the event was
// on its way, the display answered BadWindow in X_SendEvent and the program ended.
TEST(SdlBackendTest, AWakeFromAnotherThreadEndsTheWaitAndSendsNothingToTheDisplay)
{
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    TApplication app;
    TSdlBackend* sdl = UseSdlBackend(app);
    auto* form = new TForm(&app);
    form->SetBounds(40, 40, 200, 100);
    form->Show();
    auto* list = new TPopupWindow(form);
    list->SetBounds(60, 150, 80, 60);
    list->Show();
    Display* display = SdlDisplay(sdl->SdlWindow(form));
    if (display == nullptr) GTEST_SKIP() << "SDL does not run on X11 here";
    XSync(display, False);
    app.ProcessMessages();
    TDisplayWakeUps wakeUps{XInternAtom(display, "_SDL_WAKEUP", False)};
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(&TDisplayWakeUps::Watch, &wakeUps);
    TMessageQueue& queue = TMessageQueue::Instance();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::thread poster([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            queue.Post({0, WM_NULL, 0, 0});
        });
        const auto start = std::chrono::steady_clock::now();
        sdl->WaitEvents(5000);
        const auto waited = std::chrono::steady_clock::now() - start;
        poster.join();
        EXPECT_LT(waited, std::chrono::seconds(2));
        XSync(display, False);
        app.ProcessMessages();
        queue.Clear();
    }
    SDL_DelEventWatch(&TDisplayWakeUps::Watch, &wakeUps);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    EXPECT_EQ(wakeUps.Count, 0);
}

}  // namespace
