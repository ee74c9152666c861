// The program's own drags carried by the real mouse out of its window onto another program's window on a real X display, in the desktop's drag protocol.
#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/backend/SdlBackend.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"
#include "tests/support/PrivateDisplay.h"

#include "RealDesktop.h"  // Xlib last

namespace {

using namespace ui;

// Another program's window that takes drops: it answers where the drag is (taking it or
// not), and on the drop reads the dragged text as UTF-8 and says it took it (or, one that does
// not read, says so all the same).
class TDropWindow {
public:
    TDropWindow(int x, int y, bool takes, bool reads = true) : FTakes(takes), FReads(reads)
    {
        FX = XOpenDisplay(std::getenv("DISPLAY"));
        if (FX == nullptr) return;
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        FWindow = XCreateWindow(FX, DefaultRootWindow(FX), x, y, 200, 150, 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWOverrideRedirect, &attributes);
        const long version = 5;
        XChangeProperty(FX, FWindow, A("XdndAware"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&version), 1);
        XMapRaised(FX, FWindow);
        XSync(FX, False);
        FThread = std::thread([this] { Serve(); });
    }
    ~TDropWindow()
    {
        FStop = true;
        if (FThread.joinable()) FThread.join();
        if (FX != nullptr) XCloseDisplay(FX);
    }
    bool Entered() const { return FEntered; }
    bool Left() const { return FLeft; }
    bool Dropped() const { return FDropped; }
    std::string Text() const
    {
        std::lock_guard<std::mutex> lock(FMutex);
        return FText;
    }

private:
    Atom A(const char* name) const { return XInternAtom(FX, name, False); }

    void Serve()
    {
        while (!FStop) {
            while (XPending(FX) > 0) {
                XEvent event;
                XNextEvent(FX, &event);
                if (event.type == ClientMessage) Heard(event.xclient);
                if (event.type == SelectionNotify) Read(event.xselection);
            }
            pollfd wait{ConnectionNumber(FX), POLLIN, 0};
            ::poll(&wait, 1, 10);
        }
    }
    void Send(Window to, const char* type, long l1, long l2, long l4)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = to;
        e.xclient.message_type = A(type);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(FWindow);
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        e.xclient.data.l[4] = l4;
        XSendEvent(FX, to, False, NoEventMask, &e);
        XFlush(FX);
    }
    void Heard(const XClientMessageEvent& m)
    {
        if (m.window != FWindow) return;
        if (m.message_type == A("XdndEnter")) {
            FSource = static_cast<Window>(m.data.l[0]);
            FEntered = true;
        } else if (m.message_type == A("XdndPosition")) {
            Send(FSource, "XdndStatus", FTakes ? 1 : 0, 0, FTakes ? static_cast<long>(A("XdndActionCopy")) : None);
        } else if (m.message_type == A("XdndLeave")) {
            FLeft = true;
        } else if (m.message_type == A("XdndDrop") && !FReads) {
            FDropped = true;
            Send(FSource, "XdndFinished", 1, 0, static_cast<long>(A("XdndActionMove")));
        } else if (m.message_type == A("XdndDrop")) {
            XConvertSelection(FX, A("XdndSelection"), A("UTF8_STRING"), A("DROPPED"), FWindow,
                              static_cast<Time>(m.data.l[2]));
            XFlush(FX);
        }
    }
    void Read(const XSelectionEvent& e)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (e.property != None &&
            XGetWindowProperty(FX, FWindow, e.property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            std::lock_guard<std::mutex> lock(FMutex);
            FText.assign(reinterpret_cast<const char*>(data), count);
        }
        if (data != nullptr) XFree(data);
        FDropped = true;
        Send(FSource, "XdndFinished", 1, 0, static_cast<long>(A("XdndActionCopy")));
    }

    bool FTakes;
    bool FReads;
    Display* FX = nullptr;
    Window FWindow = None;
    Window FSource = None;
    mutable std::mutex FMutex;
    std::string FText;
    std::atomic<bool> FEntered{false};
    std::atomic<bool> FLeft{false};
    std::atomic<bool> FDropped{false};
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

// A text dragged with the mouse from the program's window onto another program's window is
// offered to it: the other program reads the text and the drag ends as the copy it took. A
// window that refuses the drag gets none, and the drag ends with no effect; one that says it
// took the drop without reading the text has none of it, and the drag ends with no effect
// either (a move would have the source remove what nobody took). The program's drags used to
// have no owner for their data outside its own windows.
TEST(DesktopDragOut, TextDraggedOntoAnotherProgramIsOfferedAndTaken)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    for (const auto& [takes, reads] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(takes ? (reads ? "taking window" : "window that never reads") : "refusing window");
        TApplication app;
        auto backend = std::make_unique<TSdlBackend>();
        TSdlBackend* sdl = backend.get();
        app.SetBackend(std::move(backend));
        auto* form = new TForm(&app);
        form->SetBounds(20, 20, 200, 120);
        form->Show();
        app.ProcessMessages();
        TDropWindow other(500, 300, takes, reads);
        Display* x = XOpenDisplay(std::getenv("DISPLAY"));
        ASSERT_NE(x, nullptr);
        int left = 0, top = 0;
        SDL_GetWindowPosition(sdl->SdlWindow(form), &left, &top);
        // The press on the program's window, once the window is on the screen.
        realdesktop::RunUntil(
            app, [] { return false; }, std::chrono::milliseconds(300));
        XTestFakeMotionEvent(x, -1, left + 50, top + 50, CurrentTime);
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XFlush(x);
        ASSERT_TRUE(realdesktop::RunUntil(app, [] { return GetKeyState(VK_LBUTTON) < 0; }));

        const std::string text = "Szántó\t12\nrye\t7";
        auto data = MakeBlockDataObject({{CF_UNICODETEXT, Utf8ToUtf16LE(text) + std::string(2, '\0')}});
        struct TSource : IDropSource {
            HRESULT QueryContinueDrag(bool escape, DWORD keys) override
            {
                if (escape) return DRAGDROP_S_CANCEL;
                return (keys & MK_DRAG_LBUTTON) == 0 ? DRAGDROP_S_DROP : S_OK;
            }
            HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
        } source;
        int step = 0;
        const auto start = std::chrono::steady_clock::now();
        app.OnIdle = [&](rtl::TObject*, bool& done) {
            done = false;
            const auto since = std::chrono::steady_clock::now() - start;
            if (step == 0) {
                XTestFakeMotionEvent(x, -1, 560, 340, CurrentTime);
                XFlush(x);
                ++step;
            } else if (step == 1 && (other.Entered() || since > std::chrono::seconds(3))) {
                XTestFakeMotionEvent(x, -1, 570, 350, CurrentTime);
                XFlush(x);
                ++step;
            } else if (step == 2 && since > std::chrono::milliseconds(300)) {
                XTestFakeButtonEvent(x, 1, False, CurrentTime);
                XFlush(x);
                ++step;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        DWORD effect = 99;
        const HRESULT result = DoDragDrop(data.get(), &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, effect);
        app.OnIdle = nullptr;
        XCloseDisplay(x);
        // The refusing window hears that the drag left it; its thread reads that in its time.
        if (!takes)
            realdesktop::RunUntil(
                app, [&] { return other.Left(); }, std::chrono::seconds(2));
        EXPECT_EQ(result, DRAGDROP_S_DROP);
        EXPECT_TRUE(other.Entered());
        EXPECT_EQ(other.Dropped(), takes);
        EXPECT_EQ(other.Text(), takes && reads ? text : "");
        EXPECT_EQ(effect, takes && reads ? DROPEFFECT_COPY : DROPEFFECT_NONE);
        EXPECT_EQ(other.Left(), !takes);
    }
}

}  // namespace
