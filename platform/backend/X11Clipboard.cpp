// The desktop clipboard's text read from the X server in every text form another program offers.
#include "platform/backend/X11Clipboard.h"
#include "platform/backend/X11WindowState.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

namespace ui {

namespace {

using TClock = std::chrono::steady_clock;

// How long the owner has to answer one request (or to hand over one piece of a large text).
constexpr std::chrono::milliseconds AnswerTime{1000};

TX11ReadBounds Bounds;

const TX11ReadWording ClipboardWording{"The text on the clipboard", "the program that holds it"};

// One read: the moment it must be over, the bytes it may take and how its refusals speak.
struct TReadLimit {
    TClock::time_point Until;
    std::size_t MaxBytes;
    const TX11ReadWording* Wording = &ClipboardWording;
};

[[noreturn]] void Refuse(const TReadLimit& limit, const std::string& why)
{
    throw rtl::Exception(limit.Wording->Subject + " was not read: " + limit.Wording->Holder + " " + why + ".");
}

[[noreturn]] void RefuseTooLarge(const TReadLimit& limit)
{
    Refuse(limit, "offers more than " + std::to_string(Bounds.MaxBytes >> 20) + " MB, more than this program takes");
}

[[noreturn]] void RefuseTooSlow(const TReadLimit& limit, std::chrono::milliseconds total)
{
    Refuse(limit, "did not hand it over within " + std::to_string(total.count() / 1000) + " seconds");
}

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
// The read's end ends the wait too, and is then refused.
bool WaitForEvent(Display* x, Window window, int type, XEvent& event, const TReadLimit& limit)
{
    const auto answerBy = TClock::now() + AnswerTime;
    const bool readEndsFirst = limit.Until <= answerBy;
    const auto until = readEndsFirst ? limit.Until : answerBy;
    for (;;) {
        if (XCheckTypedWindowEvent(x, window, type, &event)) return true;
        const auto now = TClock::now();
        if (now >= until) {
            if (readEndsFirst) RefuseTooSlow(limit, Bounds.Total);
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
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
// is never deleted unread. A value larger than the read may take is refused.
TProperty TakeProperty(Display* x, Window window, Atom property, const TReadLimit& limit)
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
        const bool tooLarge = format == 8 && result.Bytes.size() + count > limit.MaxBytes;
        if (data != nullptr && format == 8 && !tooLarge)
            result.Bytes.append(reinterpret_cast<const char*>(data), count);
        if (data != nullptr) XFree(data);
        if (tooLarge) RefuseTooLarge(limit);
        if (after == 0 || format != 8) break;
        offset += static_cast<long>(count / 4);
    }
    XFlush(x);
    return result;
}

// The pieces of a large text, each put on the property once the last was taken, up to the
// empty piece that ends it; nothing when the owner stops before. An owner that goes on
// sending past the read's size or time is refused: it would hold the window and take the
// memory for as long as it liked.
std::optional<std::string> TakePieces(Display* x, Window window, Atom property, const TReadLimit& limit)
{
    std::string whole;
    for (;;) {
        XEvent event;
        do {
            if (!WaitForEvent(x, window, PropertyNotify, event, limit)) return std::nullopt;
        } while (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue);
        const TProperty piece =
            TakeProperty(x, window, property, {limit.Until, limit.MaxBytes - whole.size(), limit.Wording});
        if (piece.Type == None) continue;  // the news of a value already taken
        if (piece.Bytes.empty()) return whole;
        whole += piece.Bytes;
    }
}

// The size an owner announces for a text it sends in pieces (a lower bound, 0 when none).
std::size_t AnnouncedSize(Display* x, Window window, Atom property, Atom incr)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::size_t size = 0;
    if (XGetWindowProperty(x, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &data) ==
            Success &&
        type == incr && data != nullptr && format == 32 && count == 1)
        size = static_cast<std::size_t>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr) XFree(data);
    return size;
}

struct TAnswer {
    bool Answered = false;
    std::optional<std::string> Value;  // none when the owner refused the form
};

// The selection's value as `target`.
TAnswer Convert(TConnection& c, Atom clipboard, Atom target, const TReadLimit& limit, Time time = CurrentTime)
{
    const Atom property = XInternAtom(c.X, "TOLVEK_CLIPBOARD", False);
    XConvertSelection(c.X, clipboard, target, property, c.Requestor, time);
    XFlush(c.X);
    XEvent event;
    if (!WaitForEvent(c.X, c.Requestor, SelectionNotify, event, limit)) return {};
    if (event.xselection.property == None) return {true, std::nullopt};
    const Atom incr = XInternAtom(c.X, "INCR", False);
    // A text announced larger than the read takes is refused before its first piece.
    if (AnnouncedSize(c.X, c.Requestor, property, incr) > limit.MaxBytes) RefuseTooLarge(limit);
    const TProperty value = TakeProperty(c.X, c.Requestor, property, limit);
    if (value.Type == incr) return {true, TakePieces(c.X, c.Requestor, property, limit)};
    return {true, value.Bytes};
}

// Some owners end the text with the NUL of their own strings.
std::string WithoutEndNuls(std::string text)
{
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

}  // namespace

TX11ReadBounds SetX11ReadBounds(const TX11ReadBounds& bounds)
{
    const TX11ReadBounds former = Bounds;
    Bounds = bounds;
    return former;
}

std::string Latin1ToUtf8(const std::string& latin1)
{
    std::string text;
    text.reserve(latin1.size());
    for (unsigned char byte : latin1) rtl::Utf8AppendChar(text, static_cast<char32_t>(byte));
    return text;
}

std::optional<TX11SelectionValue> X11ReadSelection(const std::string& display, const std::string& selection,
                                                   const std::vector<std::string>& targets, unsigned long time,
                                                   const TX11ReadWording& wording)
{
    TConnection c(display.c_str());
    if (c.X == nullptr) return std::nullopt;
    c.Requestor = XCreateSimpleWindow(c.X, DefaultRootWindow(c.X), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(c.X, c.Requestor, PropertyChangeMask);
    const Atom name = XInternAtom(c.X, selection.c_str(), False);
    const TReadLimit limit{TClock::now() + Bounds.Total, Bounds.MaxBytes, &wording};
    for (const std::string& target : targets) {
        const TAnswer answer = Convert(c, name, XInternAtom(c.X, target.c_str(), False), limit, time);
        // An owner that does not answer gets no second wait, and what it holds is not taken
        // for empty.
        if (!answer.Answered)
            Refuse(limit, "did not answer within " + std::to_string(AnswerTime.count() / 1000) + " second");
        if (answer.Value) return TX11SelectionValue{target, WithoutEndNuls(*answer.Value)};
    }
    return std::nullopt;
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
    const TReadLimit limit{TClock::now() + Bounds.Total, Bounds.MaxBytes};
    for (const char* target : targets) {
        const TAnswer answer = Convert(c, clipboard, XInternAtom(c.X, target, False), limit);
        if (!answer.Answered) break;  // an owner that does not answer gets no second wait
        if (!answer.Value) continue;
        const std::string text = WithoutEndNuls(*answer.Value);
        const bool latin1 = target == targets.back() || !rtl::Utf8IsValid(text);
        return latin1 ? Latin1ToUtf8(text) : text;
    }
    return std::string();
}

}  // namespace ui
