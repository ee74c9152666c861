// Drags from other programs onto a grid in a real window: another program of its own X connection runs the desktop's drag protocol, offering the forms real programs offer.
#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "platform/backend/SdlBackend.h"
#include "platform/ui/Forms.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include "tests/platform/ui/RealDesktop.h"  // Xlib last

namespace {

// Another program dragging something: it owns the drag's selection and gives its bytes in
// any of the forms it offers, sends the protocol's messages to the window under the pointer
// (to the proxy that window names, as the desktop's programs do) and records the answers.
// Its connection is served by a thread of its own, since the program reads the drag's data
// while the test waits for it.
// How the stand-in program answers a request for the dragged data: at once, after a delay,
// never, or refusing every form; and how many atoms the server does not know it lists
// beside its forms.
struct TAnswering {
    std::chrono::milliseconds Delay{0};
    bool Silent = false;
    bool Refuses = false;
    int BogusAtoms = 0;
};

class TDragSource {
public:
    TDragSource(std::vector<std::string> types, std::string bytes, TAnswering answering = {})
        : FTypes(std::move(types)), FBytes(std::move(bytes)), FAnswering(answering)
    {
        FX = XOpenDisplay(std::getenv("DISPLAY"));
        if (FX == nullptr) return;
        FWindow = XCreateSimpleWindow(FX, DefaultRootWindow(FX), 0, 0, 1, 1, 0, 0, 0);
        std::vector<::Atom> atoms;
        for (const std::string& type : FTypes) atoms.push_back(XInternAtom(FX, type.c_str(), False));
        for (int i = 0; i < FAnswering.BogusAtoms; ++i) atoms.push_back(static_cast<::Atom>(0x3F000000 + i));
        XChangeProperty(FX, FWindow, A("XdndTypeList"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
        XSetSelectionOwner(FX, A("XdndSelection"), FWindow, CurrentTime);
        XSync(FX, False);
        FThread = std::thread([this] { Serve(); });
    }
    ~TDragSource()
    {
        FStop = true;
        if (FThread.joinable()) FThread.join();
        if (FX != nullptr) XCloseDisplay(FX);
    }

    // The messages of a drag over `target` (a top-level window) at the root point (x, y).
    void Enter(Window target)
    {
        Post(target, "XdndEnter", [this](long(&l)[5]) { EnterData(l); });
    }
    void Position(Window target, int x, int y, const char* action = "XdndActionCopy")
    {
        Post(target, "XdndPosition", [this, x, y, action](long(&l)[5]) {
            l[2] = (static_cast<long>(x) << 16) | y;
            l[3] = CurrentTime;
            l[4] = static_cast<long>(A(action));
        });
    }
    void Drop(Window target)
    {
        Post(target, "XdndDrop", [](long(&l)[5]) { l[2] = CurrentTime; });
    }

    int Statuses() const { return FStatuses; }
    bool StatusAccepts() const { return FStatusAccepts; }
    bool Finished() const { return FFinished; }
    bool FinishedAccepted() const { return FFinishedAccepted; }
    std::string FinishedAction() const
    {
        std::lock_guard<std::mutex> lock(FMutex);
        return FFinishedAction;
    }

private:
    ::Atom A(const char* name) const { return XInternAtom(FX, name, False); }

    void EnterData(long (&l)[5])
    {
        l[1] = 5L << 24;
        if (FTypes.size() > 3 || FAnswering.BogusAtoms > 0) {
            l[1] |= 1;
            return;
        }
        for (std::size_t i = 0; i < FTypes.size(); ++i) l[2 + i] = static_cast<long>(A(FTypes[i].c_str()));
    }

    // The window a message for `target` goes to: the proxy the target names, if any.
    Window Destination(Window target)
    {
        ::Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window proxy = None;
        if (XGetWindowProperty(FX, target, A("XdndProxy"), 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success &&
            data != nullptr && count == 1)
            proxy = *reinterpret_cast<const Window*>(data);
        if (data != nullptr) XFree(data);
        return proxy != None ? proxy : target;
    }

    void Post(Window target, const char* message, std::function<void(long (&)[5])> fill)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FPosted.push_back([this, target, message, fill] {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = target;
            e.xclient.message_type = A(message);
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(FWindow);
            fill(e.xclient.data.l);
            XSendEvent(FX, Destination(target), False, NoEventMask, &e);
            XFlush(FX);
        });
    }

    void Serve()
    {
        while (!FStop) {
            std::vector<std::function<void()>> posted;
            {
                std::lock_guard<std::mutex> lock(FMutex);
                posted.swap(FPosted);
            }
            for (auto& step : posted) step();
            while (XPending(FX) > 0) {
                XEvent event;
                XNextEvent(FX, &event);
                if (event.type == SelectionRequest) Answer(event.xselectionrequest);
                if (event.type == ClientMessage) Heard(event.xclient);
            }
            pollfd wait{ConnectionNumber(FX), POLLIN, 0};
            ::poll(&wait, 1, 10);
        }
    }
    void Answer(const XSelectionRequestEvent& request)
    {
        if (FAnswering.Silent) return;
        if (FAnswering.Delay.count() > 0) std::this_thread::sleep_for(FAnswering.Delay);
        if (FAnswering.Refuses) {
            realdesktop::SendSelectionAnswer(FX, request, None);
            return;
        }
        Atom property = None;
        for (const std::string& type : FTypes)
            if (A(type.c_str()) == request.target) {
                property = request.property;
                XChangeProperty(FX, request.requestor, request.property, request.target, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(FBytes.data()), static_cast<int>(FBytes.size()));
            }
        realdesktop::SendSelectionAnswer(FX, request, property);
    }
    void Heard(const XClientMessageEvent& message)
    {
        if (message.message_type == A("XdndStatus")) {
            FStatusAccepts = (message.data.l[1] & 1) != 0;
            ++FStatuses;
        } else if (message.message_type == A("XdndFinished")) {
            char* name = message.data.l[2] != None ? XGetAtomName(FX, static_cast<::Atom>(message.data.l[2])) : nullptr;
            {
                std::lock_guard<std::mutex> lock(FMutex);
                FFinishedAction = name != nullptr ? name : "";
            }
            if (name != nullptr) XFree(name);
            FFinishedAccepted = (message.data.l[1] & 1) != 0;
            FFinished = true;
        }
    }

    std::vector<std::string> FTypes;
    std::string FBytes;
    TAnswering FAnswering;
    Display* FX = nullptr;
    Window FWindow = None;
    mutable std::mutex FMutex;
    std::vector<std::function<void()>> FPosted;
    std::atomic<int> FStatuses{0};
    std::atomic<bool> FStatusAccepts{false};
    std::atomic<bool> FFinished{false};
    std::atomic<bool> FFinishedAccepted{false};
    std::string FFinishedAction;
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

// A grid on a shown window, another program's drag played onto its cell (1, 1), and what
// came of it: the grid's cells, the source's last answers and the errors the user read.
struct TDesktopDrop {
    std::vector<std::string> Cells;  // (1,1) (2,1) (1,2) (2,2) afterwards
    int Rows = 0;
    bool StatusAccepts = false;
    bool Finished = false;
    bool Accepted = false;
    std::string Action;
    std::vector<std::string> Errors;
    int XErrors = 0;
};

int CountedXErrors = 0;
int CountXError(Display*, XErrorEvent*)
{
    ++CountedXErrors;
    return 0;
}

// The grid the drag lands on: whether it takes text, whether drops insert rows, and the text
// of its cell (1, 1) before.
struct TDropGrid {
    bool Editing = true;
    bool InsertRows = true;
    std::string First = "keep";
};

TDesktopDrop DropFromAnotherProgram(const std::vector<std::string>& types, const std::string& bytes,
                                    TAnswering answering, const char* action = "XdndActionMove",
                                    const TDropGrid& shape = {})
{
    TDesktopDrop out;
    ui::TApplication app;
    auto backend = std::make_unique<ui::TSdlBackend>();
    ui::TSdlBackend* sdl = backend.get();
    app.SetBackend(std::move(backend));
    app.OnException = [&](rtl::TObject*, const std::exception& e) { out.Errors.push_back(e.what()); };
    auto* form = new ui::TForm(&app);
    form->SetBounds(40, 40, 420, 260);
    auto* g = new grid::TExtStringGrid(form);
    g->SetParent(form);
    g->SetBounds(0, 0, 400, 240);
    g->SetColCount(4);
    g->SetRowCount(5);
    g->SetDelimiter(";");
    if (shape.Editing) g->SetOptions(g->Options() | ui::goEditing);
    g->SetCells(1, 1, shape.First);
    form->Show();
    app.ProcessMessages();
    g->DragDropSettings().SetOleDropTarget(true);
    g->DragDropSettings().SetOleInsertRows(shape.InsertRows);

    const Window top = realdesktop::XWindowOf(sdl->SdlWindow(form));
    int left = 0, topY = 0;
    SDL_GetWindowPosition(sdl->SdlWindow(form), &left, &topY);
    const rtl::TRect cell = g->CellRect(1, 1);
    const int x = left + (cell.Left + cell.Right) / 2;
    const int y = topY + (cell.Top + cell.Bottom) / 2;
    CountedXErrors = 0;
    const XErrorHandler former = XSetErrorHandler(CountXError);
    {
        TDragSource source(types, bytes, answering);
        source.Enter(top);
        source.Position(top, x, y, action);
        realdesktop::RunUntil(app, [&] { return source.Statuses() > 0; });
        out.StatusAccepts = source.StatusAccepts();
        source.Drop(top);
        out.Finished = realdesktop::RunUntil(app, [&] { return source.Finished(); });
        out.Accepted = source.FinishedAccepted();
        out.Action = source.FinishedAction();
    }
    XSetErrorHandler(former);
    out.XErrors = CountedXErrors;
    out.Cells = {g->Cells(1, 1), g->Cells(2, 1), g->Cells(1, 2), g->Cells(2, 2)};
    out.Rows = g->RowCount();
    return out;
}

// What other programs offer when a block, a text, a link or a file is dragged from them onto
// a grid: each lands as a paste, a link or a loaded file would, and the program is told the
// drop was taken and how. The window used to take files and one text form only (and threw
// the text away), and told every source its drop was accepted.
TEST(GridDesktopDrop, OtherProgramsDragsLandAndTheirSourcesAreToldTheTruth)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TempDir dir;
    const std::string csv = dir.File("drop me.csv");
    {
        std::FILE* f = std::fopen(csv.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("name;value\r\nrye;12\r\n", f);
        std::fclose(f);
    }
    struct TCase {
        const char* Name;
        std::vector<std::string> Types;
        std::string Bytes;
        bool Editing;
        std::vector<std::string> Cells;  // (1,1) (2,1) (1,2) (2,2) afterwards
        const char* Asked;               // the action the source asks for
        const char* Done;                // the action it hears was done ("" for none)
    };
    const std::string fileUri = "file://" + dir.File("drop%20me.csv") + "\r\n";
    const std::vector<TCase> cases = {
        {"spreadsheet block",
         {"application/x-openoffice-embed-source-xml", "text/rtf", "text/html", "text/plain;charset=utf-8",
          "UTF8_STRING"},
         "a\tb\nc\td\n",
         true,
         {"a", "b", "c", "d"},
         "XdndActionCopy",
         "XdndActionCopy"},
        {"spreadsheet block moved",
         {"UTF8_STRING"},
         "a\tb\n",
         true,
         {"a", "b", "", ""},
         "XdndActionMove",
         "XdndActionMove"},
        {"one UTF8_STRING value",
         {"UTF8_STRING"},
         "Szántó\n",
         true,
         {"Szántó", "", "", ""},
         "XdndActionCopy",
         "XdndActionCopy"},
        {"Latin-1 plain text", {"text/plain"}, "S\xE3o", true, {"São", "", "", ""}, "XdndActionCopy", "XdndActionCopy"},
        {"browser link",
         {"text/x-moz-url", "text/uri-list", "_NETSCAPE_URL"},
         "https://example.org/a\r\n",
         true,
         {"https://example.org/a", "", "", ""},
         "XdndActionCopy",
         "XdndActionCopy"},
        // A file the grid read is never reported moved: the file manager would delete it.
        {"file from a file manager",
         {"text/uri-list"},
         fileUri,
         true,
         {"12", "", "", ""},
         "XdndActionMove",
         "XdndActionCopy"},
        {"text on a grid that takes none", {"UTF8_STRING"}, "x\ty\n", false, {"", "", "", ""}, "XdndActionCopy", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDesktopDrop drop = DropFromAnotherProgram(c.Types, c.Bytes, {}, c.Asked, {c.Editing, false, ""});
        const bool taken = *c.Done != '\0';
        EXPECT_EQ(drop.StatusAccepts, taken);
        ASSERT_TRUE(drop.Finished);
        EXPECT_EQ(drop.Accepted, taken);
        EXPECT_EQ(drop.Action, c.Done);
        EXPECT_EQ(drop.Cells, c.Cells);
    }
}

// A drop whose data the other program hands over late (after the second the program waits),
// never, or in none of the forms it listed is refused, whatever it carries: the cell keeps
// its text and no row is inserted, the program hears the drop was not taken (so one that
// asked for a move deletes nothing), and the user reads why, in words of the drag. Each used
// to empty the cell (insert an empty row) and answer an accepted move.
TEST(GridDesktopDrop, ADropWhoseDataIsNotHandedOverIsRefusedToItsSource)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    const std::vector<std::string> text{"UTF8_STRING"};
    const std::vector<std::string> link{"text/x-moz-url", "text/uri-list", "_NETSCAPE_URL"};
    const std::vector<std::string> files{"text/uri-list"};
    struct TCase {
        const char* Name;
        const std::vector<std::string>& Types;
        std::string Bytes;
        TAnswering Answering;
        const char* Said;
    };
    using std::chrono::milliseconds;
    const std::string late = "did not answer within 1 second.";
    const std::string refused = "refused every form it offered it in.";
    const TCase cases[] = {
        {"text, late", text, "a\tb\n", {milliseconds(1500)}, "The dragged text was not read"},
        {"text, silent", text, "a\tb\n", {milliseconds(0), true}, "The dragged text was not read"},
        {"text, refusing", text, "a\tb\n", {milliseconds(0), false, true}, "The dragged text was not read"},
        {"link, late", link, "https://example.org/a\r\n", {milliseconds(1500)}, "The dragged link was not read"},
        {"link, refusing",
         link,
         "https://example.org/a\r\n",
         {milliseconds(0), false, true},
         "The dragged link was not read"},
        {"files, silent",
         files,
         "file:///tmp/x.csv\r\n",
         {milliseconds(0), true},
         "The dragged file list was not read"},
        {"files, refusing",
         files,
         "file:///tmp/x.csv\r\n",
         {milliseconds(0), false, true},
         "The dragged file list was not read"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDesktopDrop drop = DropFromAnotherProgram(c.Types, c.Bytes, c.Answering);
        EXPECT_TRUE(drop.Finished);
        EXPECT_FALSE(drop.Accepted);
        EXPECT_EQ(drop.Action, "");
        EXPECT_EQ(drop.Cells, (std::vector<std::string>{"keep", "", "", ""}));
        EXPECT_EQ(drop.Rows, 5);
        ASSERT_EQ(drop.Errors.size(), 1u);
        const std::string& error = drop.Errors[0];
        EXPECT_EQ(error.rfind(c.Said, 0), 0u) << error;
        const bool refusing = c.Answering.Refuses;
        EXPECT_NE(error.find(refusing ? refused : late), std::string::npos) << error;
    }
}

// File names and form lists other programs send: a file whose name is no UTF-8 is the file
// loaded (it was reported missing), a URI whose path decodes to a NUL is refused naming it
// (it was split into two names), and a drag that lists atoms the server does not know costs
// no X error (it cost one for each).
TEST(GridDesktopDrop, FileNamesAndFormListsAreReadAsTheyStand)
{
    if (!testsupport::HaveDisplay()) GTEST_SKIP() << "no DISPLAY; scripts/test runs this under Xvfb";
    testsupport::TempDir dir;
    const std::string latin1 = dir.File("r\xE9"
                                        "colte.csv");
    {
        std::FILE* f = std::fopen(latin1.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("name;value\r\nrye;12\r\n", f);
        std::fclose(f);
    }
    const TDesktopDrop loaded =
        DropFromAnotherProgram({"text/uri-list"}, "file://" + dir.File("r%E9colte.csv") + "\r\n", {});
    EXPECT_TRUE(loaded.Errors.empty()) << (loaded.Errors.empty() ? "" : loaded.Errors[0]);
    EXPECT_EQ(loaded.Cells, (std::vector<std::string>{"12", "", "", ""}));
    EXPECT_EQ(loaded.Action, "XdndActionCopy");

    const std::string nul = "file://" + dir.File("a%00b.csv");
    const TDesktopDrop split = DropFromAnotherProgram({"text/uri-list"}, nul + "\r\n", {});
    EXPECT_FALSE(split.Accepted);
    EXPECT_EQ(split.Cells, (std::vector<std::string>{"keep", "", "", ""}));
    ASSERT_EQ(split.Errors.size(), 1u);
    EXPECT_NE(split.Errors[0].find("\"" + nul + "\" holds a NUL character"), std::string::npos) << split.Errors[0];

    TAnswering bogus;
    bogus.BogusAtoms = 1000;
    const TDesktopDrop listed = DropFromAnotherProgram({"UTF8_STRING"}, "x\n", bogus, "XdndActionCopy");
    EXPECT_EQ(listed.Cells, (std::vector<std::string>{"x", "", "keep", ""}));
    EXPECT_TRUE(listed.Accepted);
    EXPECT_EQ(listed.XErrors, 0);
}

}  // namespace
