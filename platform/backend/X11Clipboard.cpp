// The desktop clipboard's text read from the X server in every text form another program offers.
#include "platform/backend/X11Clipboard.h"
#include "platform/backend/X11WindowState.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <array>
#include <chrono>

#include "platform/rtl/Utf8.h"

namespace ui {

namespace {

using TClock = std::chrono::steady_clock;

// How long the owner has to answer one request (or to hand over one piece of a large text).
constexpr std::chrono::milliseconds AnswerTime{1000};

// A connection of the reader's own: the answers come to a window of its own, and SDL's
// connection, whose events the loop reads, never sees them.
class TConnection {
public:
    explicit TConnection(const char* name) : X(XOpenDisplay(name)) {}
    ~TConnection()
    {
        if (X == nullptr) return;
        if (Requestor != None) XDestroyWindow(X, Requestor);
        XCloseDisplay(X);
    }
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;
    Display* X;
    Window Requestor = None;
};

// True when `owner` was made by the client of connection `x`: the server hands each client
// a range of ids of its own, a base and a mask (Xlib keeps them as the fields it names
// private3 and private4).
bool MadeBy(Display* x, Window owner)
{
    const auto* fields = reinterpret_cast<_XPrivDisplay>(x);
    return (owner & ~fields->private4) == fields->private3;
}

// Waits for an event of `type` on the connection's window; false when none came in time.
bool WaitForEvent(Display* x, Window window, int type, XEvent& event)
{
    const auto until = TClock::now() + AnswerTime;
    for (;;) {
        if (XCheckTypedWindowEvent(x, window, type, &event)) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - TClock::now()).count();
        if (left <= 0) return false;
        pollfd wait{ConnectionNumber(x), POLLIN, 0};
        ::poll(&wait, 1, static_cast<int>(left));
    }
}

struct TProperty {
    Atom Type = None;
    std::string Bytes;
};

// A property's whole value, deleted with its last read (which asks the owner of a large text
// for its next piece): read and deleted in one request, so that a piece put there in between
// is never deleted unread.
TProperty TakeProperty(Display* x, Window window, Atom property)
{
    TProperty result;
    long offset = 0;
    for (;;) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(x, window, property, offset, 1L << 18, True, AnyPropertyType, &type, &format, &count,
                               &after, &data) != Success)
            break;
        result.Type = type;
        if (data != nullptr && format == 8) result.Bytes.append(reinterpret_cast<const char*>(data), count);
        if (data != nullptr) XFree(data);
        if (after == 0 || format != 8) break;
        offset += static_cast<long>(count / 4);
    }
    XFlush(x);
    return result;
}

// The pieces of a large text, each put on the property once the last was taken, up to the
// empty piece that ends it; nothing when the owner stops before.
std::optional<std::string> TakePieces(Display* x, Window window, Atom property)
{
    std::string whole;
    for (;;) {
        XEvent event;
        do {
            if (!WaitForEvent(x, window, PropertyNotify, event)) return std::nullopt;
        } while (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue);
        const TProperty piece = TakeProperty(x, window, property);
        if (piece.Type == None) continue;  // the news of a value already taken
        if (piece.Bytes.empty()) return whole;
        whole += piece.Bytes;
    }
}

struct TAnswer {
    bool Answered = false;
    std::optional<std::string> Value;  // none when the owner refused the form
};

// The clipboard's value as `target`.
TAnswer Convert(TConnection& c, Atom clipboard, Atom target)
{
    const Atom property = XInternAtom(c.X, "TOLVEK_CLIPBOARD", False);
    XConvertSelection(c.X, clipboard, target, property, c.Requestor, CurrentTime);
    XFlush(c.X);
    XEvent event;
    if (!WaitForEvent(c.X, c.Requestor, SelectionNotify, event)) return {};
    if (event.xselection.property == None) return {true, std::nullopt};
    const TProperty value = TakeProperty(c.X, c.Requestor, property);
    if (value.Type == XInternAtom(c.X, "INCR", False)) return {true, TakePieces(c.X, c.Requestor, property)};
    return {true, value.Bytes};
}

// Some owners end the text with the NUL of their own strings.
std::string WithoutEndNuls(std::string text)
{
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

}  // namespace

std::string Latin1ToUtf8(const std::string& latin1)
{
    std::string text;
    text.reserve(latin1.size());
    for (unsigned char byte : latin1) rtl::Utf8AppendChar(text, static_cast<char32_t>(byte));
    return text;
}

std::optional<std::string> X11ClipboardText(SDL_Window* own)
{
    const TXWindow ours = XWindowOf(own);
    if (ours.Connection == nullptr) return std::nullopt;
    TConnection c(XDisplayString(ours.Connection));
    if (c.X == nullptr) return std::nullopt;
    const Atom clipboard = XInternAtom(c.X, "CLIPBOARD", False);
    const Window owner = XGetSelectionOwner(c.X, clipboard);
    if (owner == None || MadeBy(ours.Connection, owner)) return std::nullopt;
    c.Requestor = XCreateSimpleWindow(c.X, DefaultRootWindow(c.X), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(c.X, c.Requestor, PropertyChangeMask);
    // The text forms in the order of preference; STRING is Latin-1.
    const std::array<const char*, 3> targets{"UTF8_STRING", "text/plain;charset=utf-8", "STRING"};
    for (const char* target : targets) {
        const TAnswer answer = Convert(c, clipboard, XInternAtom(c.X, target, False));
        if (!answer.Answered) break;  // an owner that does not answer gets no second wait
        if (!answer.Value) continue;
        const std::string text = WithoutEndNuls(*answer.Value);
        const bool latin1 = target == targets.back() || !rtl::Utf8IsValid(text);
        return latin1 ? Latin1ToUtf8(text) : text;
    }
    return std::string();
}

}  // namespace ui
