// Drags from other programs onto the program's windows: the drop side of XDND through a proxy window of its own connection.
#include "platform/backend/X11DragAndDrop.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/X11Clipboard.h"
#include "platform/backend/X11WindowState.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopDrag.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Keyboard.h"

// SDL and Xlib last: Xlib's macros (Status, KeyPress, None) would clash with the program's names.
#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ui {

namespace {

// The protocol version the program speaks (the newest; sources of version 2 on are heard).
constexpr long XdndVersion = 5;

// The text forms other programs offer, in the order of preference; STRING is Latin-1, and
// text/plain is taken as UTF-8 unless it is no valid UTF-8.
const std::vector<std::string> TextForms{
    "UTF8_STRING", "text/plain;charset=utf-8", "text/plain;charset=UTF-8", "text/plain", "STRING", "TEXT"};
const char* const UriList = "text/uri-list";

bool Offers(const std::vector<std::string>& types, const std::string& type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// "%20" and the like as the bytes they stand for.
std::string PercentDecoded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The entries of a URI list: one a line, lines ending in CR LF (or LF), "#" lines comments.
std::vector<std::string> UriListEntries(const std::string& list)
{
    std::vector<std::string> entries;
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find('\n', pos);
        if (end == std::string::npos) end = list.size();
        std::string line = list.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') entries.push_back(line);
        pos = end + 1;
    }
    return entries;
}

// The path of a file:// URI on this machine ("" for another kind of link). A path that
// decodes to a NUL byte names no file (no path holds one) and is refused naming the URI.
std::string FilePath(const std::string& uri)
{
    const std::string scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0) return {};
    const std::size_t slash = uri.find('/', scheme.size());
    if (slash == std::string::npos) return {};
    const std::string host = uri.substr(scheme.size(), slash - scheme.size());
    if (!host.empty() && host != "localhost") return {};
    std::string path = PercentDecoded(uri.substr(slash));
    if (path.find('\0') != std::string::npos)
        throw rtl::Exception("The dragged file was not read: its name \"" + uri + "\" holds a NUL character.");
    return path;
}

// The forms of another program's drag the program reads: the text forms, the URI list and a
// browser's own link forms. Others are never asked for by name, so a drag that lists atoms
// the server does not know costs no error for each of them.
std::vector<std::string> ReadForms()
{
    std::vector<std::string> forms = TextForms;
    for (const char* form : {UriList, "text/x-moz-url", "_NETSCAPE_URL"}) forms.emplace_back(form);
    return forms;
}

const TX11ReadWording DraggedText{"The dragged text", "the program it is dragged from"};
const TX11ReadWording DraggedLink{"The dragged link", "the program it is dragged from"};
const TX11ReadWording DraggedFiles{"The dragged file list", "the program it is dragged from"};

// What another program's drag carries, read from its XdndSelection once the drop asks for it.
class TXdndData : public IDataObject {
public:
    TXdndData(std::string display, const std::vector<std::string>& types) : FDisplay(std::move(display))
    {
        for (const std::string& form : TextForms)
            if (Offers(types, form)) FTextForms.push_back(form);
        FUris = Offers(types, UriList);
        // A link dragged from a browser comes with the browser's own link forms beside the
        // URI list; a file manager's files with the URI list alone (its path text beside them
        // would land in cells as well as the files).
        FLink = FUris && (Offers(types, "text/x-moz-url") || Offers(types, "_NETSCAPE_URL"));
        if (FLink) {
            FFormats = {RegisterClipboardFormat("UniformResourceLocator"), CF_UNICODETEXT};
        } else if (FUris) {
            FFormats = {CF_HDROP};
        } else if (!FTextForms.empty()) {
            FFormats = {CF_UNICODETEXT};
        }
    }
    bool Carries() const { return !FFormats.empty(); }
    // Text is moved when the source asks for it (it removes what the target placed); files
    // and links are only ever copied: a file manager told of a move would delete the file the
    // grid only read.
    bool Movable() const { return !FUris; }
    void SetTime(unsigned long time) { FTime = time; }

    HRESULT GetData(const FORMATETC& format, STGMEDIUM& medium) override
    {
        if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
        std::string block;
        if (format.cfFormat == CF_HDROP) {
            std::vector<std::string> files;
            const std::vector<std::string> entries = UriListEntries(Read({UriList}, DraggedFiles));
            for (const std::string& uri : entries)
                if (std::string path = FilePath(uri); !path.empty()) files.push_back(path);
            if (files.empty())
                throw rtl::Exception(entries.empty() ? "The dragged file list was not read: the program it is dragged "
                                                       "from names no file in it."
                                                     : "The dragged items are no files on this machine: \"" +
                                                           entries.front() + "\".");
            block = MakeFileDropBlock(files);
        } else if (FLink) {
            const std::vector<std::string> links = UriListEntries(Read({UriList}, DraggedLink));
            if (links.empty())
                throw rtl::Exception("The dragged link was not read: the program it is dragged from names none.");
            const std::string& link = links.front();
            block = format.cfFormat == CF_UNICODETEXT ? Utf8ToUtf16LE(link) + std::string(2, '\0') : link + '\0';
        } else {
            block = Utf8ToUtf16LE(Text()) + std::string(2, '\0');
        }
        medium.tymed = TYMED_HGLOBAL;
        medium.hGlobal = std::make_shared<std::string>(std::move(block));
        return S_OK;
    }
    HRESULT GetDataHere(const FORMATETC&, STGMEDIUM&) override { return DV_E_FORMATETC; }
    HRESULT QueryGetData(const FORMATETC& format) override
    {
        if ((format.tymed & TYMED_HGLOBAL) == 0 || format.dwAspect != DVASPECT_CONTENT) return DV_E_FORMATETC;
        return std::find(FFormats.begin(), FFormats.end(), format.cfFormat) != FFormats.end() ? S_OK : DV_E_FORMATETC;
    }
    HRESULT GetCanonicalFormatEtc(const FORMATETC&, FORMATETC& out) override
    {
        out.ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT SetData(const FORMATETC&, const STGMEDIUM&, bool) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(DWORD direction, std::shared_ptr<IEnumFORMATETC>& ppenum) override
    {
        if (direction != DATADIR_GET) return E_NOTIMPL;
        ppenum = MakeFormatEnum(FFormats);
        return S_OK;
    }
    HRESULT DAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // The first of the forms the other program gives, read once. A program that does not
    // answer, or refuses every form it listed, has handed over nothing: the drop is refused
    // (its cell is never emptied for it) and the user told why.
    std::string Read(const std::vector<std::string>& forms, const TX11ReadWording& wording)
    {
        if (!FRead) FRead = X11ReadSelection(FDisplay, "XdndSelection", forms, FTime, wording);
        if (!FRead)
            throw rtl::Exception(wording.Subject + " was not read: " + wording.Holder +
                                 " refused every form it offered it in.");
        return FRead->Bytes;
    }
    std::string Text()
    {
        const std::string bytes = Read(FTextForms, DraggedText);
        const bool latin1 = FRead && (FRead->Target == "STRING" || !rtl::Utf8IsValid(bytes));
        return latin1 ? Latin1ToUtf8(bytes) : bytes;
    }

    std::string FDisplay;
    std::vector<std::string> FTextForms;
    bool FUris = false;
    bool FLink = false;
    std::vector<unsigned> FFormats;
    unsigned long FTime = CurrentTime;
    std::optional<TX11SelectionValue> FRead;
};

// The effects a source allows by the action it asks for. A link is always allowed: a target
// takes a link by writing its address into a cell, a copy of the text the source offers.
DWORD OfferedEffects(Atom action, Atom move)
{
    return DROPEFFECT_COPY | DROPEFFECT_LINK | (action == move ? DROPEFFECT_MOVE : DROPEFFECT_NONE);
}

}  // namespace

using TClock = std::chrono::steady_clock;

// How long another program has to answer where the drag is, and to take a dropped text.
constexpr std::chrono::milliseconds StatusTime{300};
constexpr std::chrono::milliseconds FinishTime{10000};

// The text forms the program's own drags offer, UTF-8 first; STRING and TEXT as Latin-1.
const std::vector<std::string> OfferedForms{"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "TEXT"};

// A text as Latin-1 bytes, a letter beyond it as "?".
std::string Latin1Of(const std::string& utf8)
{
    std::string out;
    for (char32_t ch : rtl::Utf8Decode(utf8)) out.push_back(ch <= 0xFF ? static_cast<char>(ch) : '?');
    return out;
}

struct TX11DragAndDrop::TImpl {
    Display* X = nullptr;
    Window Proxy = None;
    std::map<Window, std::pair<TWinControl*, SDL_Window*>> Accepted;
    // The drag under way: its source, the window it is over and what it carries.
    Window Source = None;
    Window Target = None;
    Atom Requested = None;
    std::shared_ptr<TXdndData> Data;

    // The program's own drag over another program: the text it offers, the window it is over
    // and where that window's messages go, and that program's last answers.
    std::string OutText;
    Window OutTarget = None;
    Window OutDest = None;
    long OutVersion = 0;
    bool StatusCame = false;
    bool OutAccepts = false;
    Atom OutAction = None;
    bool FinishedCame = false;
    bool FinishedAccepted = false;
    // Whether the window the drag is over read the dragged text.
    bool OutServed = false;
    Atom FinishedAction = None;

    Atom A(const char* name) const { return XInternAtom(X, name, False); }

    ~TImpl()
    {
        if (X == nullptr) return;
        if (Proxy != None) XDestroyWindow(X, Proxy);
        XCloseDisplay(X);
    }

    // A message of the protocol about `window` (its l[0]: the window the receiver answers
    // to or about), sent to `to`.
    void Send(Window to, Window window, const char* type, long from, long l1, long l2, long l3, long l4)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.display = X;
        e.xclient.window = window;
        e.xclient.message_type = A(type);
        e.xclient.format = 32;
        e.xclient.data.l[0] = from;
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        e.xclient.data.l[3] = l3;
        e.xclient.data.l[4] = l4;
        XSendEvent(X, to, False, NoEventMask, &e);
        XFlush(X);
    }

    // An answer to the source of another program's drag, about the window it is over.
    void Answer(Window source, const char* type, long l1, long l2, long l4 = None)
    {
        Send(source, source, type, static_cast<long>(Target), l1, l2, 0, l4);
    }

    // The action the source hears for an effect: the one it asked for where the effect is
    // that, a copy otherwise.
    Atom ActionOf(DWORD effect) const
    {
        if ((effect & DROPEFFECT_MOVE) != 0 && Requested == A("XdndActionMove")) return Requested;
        if ((effect & DROPEFFECT_LINK) != 0 && Requested == A("XdndActionLink")) return Requested;
        return A("XdndActionCopy");
    }

    // The forms the source lists that the program reads, compared by atom: the list may
    // hold any number of atoms, some of them none the server knows.
    std::vector<std::string> Types(const XClientMessageEvent& e)
    {
        std::vector<Atom> atoms;
        if ((e.data.l[1] & 1) != 0) {
            // More than three forms: the source lists them on its window.
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(X, static_cast<Window>(e.data.l[0]), A("XdndTypeList"), 0, 1024, False, XA_ATOM,
                                   &type, &format, &count, &after, &data) == Success &&
                data != nullptr && format == 32) {
                const auto* list = reinterpret_cast<const unsigned long*>(data);
                atoms.assign(list, list + count);
            }
            if (data != nullptr) XFree(data);
        } else {
            for (int i = 2; i <= 4; ++i)
                if (e.data.l[i] != None) atoms.push_back(static_cast<Atom>(e.data.l[i]));
        }
        std::vector<std::string> names;
        for (const std::string& form : ReadForms())
            if (std::find(atoms.begin(), atoms.end(), A(form.c_str())) != atoms.end()) names.push_back(form);
        return names;
    }

    void Enter(const XClientMessageEvent& e)
    {
        ExternalDragLeave();
        Source = static_cast<Window>(e.data.l[0]);
        Target = e.window;
        const long version = (e.data.l[1] >> 24) & 0xFF;
        Data = version >= 2 ? std::make_shared<TXdndData>(XDisplayString(X), Types(e)) : nullptr;
    }

    void Position(const XClientMessageEvent& e)
    {
        if (static_cast<Window>(e.data.l[0]) != Source) return;
        Target = e.window;
        DWORD effect = DROPEFFECT_NONE;
        const auto it = Accepted.find(e.window);
        if (Data && Data->Carries() && it != Accepted.end()) {
            const int rootX = static_cast<int>((e.data.l[2] >> 16) & 0xFFFF);
            const int rootY = static_cast<int>(e.data.l[2] & 0xFFFF);
            int left = 0, top = 0;
            SDL_GetWindowPosition(it->second.second, &left, &top);
            Requested = static_cast<Atom>(e.data.l[4]);
            const DWORD offered =
                OfferedEffects(Requested, A("XdndActionMove")) & (Data->Movable() ? ~DWORD{0} : ~DROPEFFECT_MOVE);
            effect = ExternalDragOver(it->second.first, rootX - left, rootY - top, Data, offered);
        } else {
            ExternalDragLeave();
        }
        // The source is to send every position, inside any rectangle too: the target under
        // the pointer may change from cell to cell.
        Answer(Source, "XdndStatus", (effect != DROPEFFECT_NONE ? 1 : 0) | 2, 0,
               effect != DROPEFFECT_NONE ? static_cast<long>(ActionOf(effect)) : None);
    }

    void Leave(const XClientMessageEvent& e)
    {
        if (static_cast<Window>(e.data.l[0]) != Source) return;
        ExternalDragLeave();
        Source = None;
        Data.reset();
    }

    void Drop(const XClientMessageEvent& e)
    {
        if (static_cast<Window>(e.data.l[0]) != Source) return;
        const Window source = Source;
        const std::shared_ptr<TXdndData> data = std::move(Data);
        Source = None;
        if (data) data->SetTime(static_cast<unsigned long>(e.data.l[2]));
        // The drop's own loop may run (an error box), and another drag begin meanwhile: the
        // state of this one is set aside first.
        const DWORD effect = data ? ExternalDrop() : (ExternalDragLeave(), DROPEFFECT_NONE);
        Target = e.window;
        Answer(source, "XdndFinished", effect != DROPEFFECT_NONE ? 1 : 0,
               effect != DROPEFFECT_NONE ? static_cast<long>(ActionOf(effect)) : None);
    }

    void Handle(const XClientMessageEvent& e)
    {
        if (e.message_type == A("XdndEnter")) Enter(e);
        else if (e.message_type == A("XdndPosition")) Position(e);
        else if (e.message_type == A("XdndLeave")) Leave(e);
        else if (e.message_type == A("XdndDrop")) Drop(e);
        else if (e.message_type == A("XdndStatus")) StatusHeard(e);
        else if (e.message_type == A("XdndFinished")) FinishedHeard(e);
    }

    // --- the program's own drag over other programs

    void StatusHeard(const XClientMessageEvent& e)
    {
        if (OutTarget == None || static_cast<Window>(e.data.l[0]) != OutTarget) return;
        StatusCame = true;
        OutAccepts = (e.data.l[1] & 1) != 0;
        OutAction = static_cast<Atom>(e.data.l[4]);
    }

    void FinishedHeard(const XClientMessageEvent& e)
    {
        if (OutTarget == None || static_cast<Window>(e.data.l[0]) != OutTarget) return;
        FinishedCame = true;
        FinishedAccepted = (e.data.l[1] & 1) != 0;
        FinishedAction = static_cast<Atom>(e.data.l[2]);
    }

    DWORD EffectOf(Atom action) const
    {
        if (action == A("XdndActionMove")) return DROPEFFECT_MOVE;
        if (action == A("XdndActionLink")) return DROPEFFECT_LINK;
        return DROPEFFECT_COPY;
    }

    // The 32-bit values of a window's property (none when it has none of that type).
    std::vector<unsigned long> Property(Window w, const char* name, Atom type)
    {
        Atom got = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(X, w, A(name), 0, 64, False, type, &got, &format, &count, &after, &data) == Success &&
            data != nullptr && format == 32) {
            const auto* v = reinterpret_cast<const unsigned long*>(data);
            values.assign(v, v + count);
        }
        if (data != nullptr) XFree(data);
        return values;
    }

    // The window under the root point that speaks the protocol, with its version and the
    // window its messages go to (the proxy it names, where that proxy names itself).
    Window AwareWindowAt(int x, int y, long& version, Window& dest)
    {
        const Window root = DefaultRootWindow(X);
        Window w = root;
        for (int depth = 0; depth < 16; ++depth) {
            int cx = 0, cy = 0;
            Window child = None;
            if (!XTranslateCoordinates(X, root, w, x, y, &cx, &cy, &child) || child == None) return None;
            w = child;
            const std::vector<unsigned long> aware = Property(w, "XdndAware", XA_ATOM);
            if (aware.empty() || aware[0] < 3) continue;
            version = std::min<long>(static_cast<long>(aware[0]), XdndVersion);
            dest = w;
            const std::vector<unsigned long> proxy = Property(w, "XdndProxy", XA_WINDOW);
            if (!proxy.empty() && Property(proxy[0], "XdndProxy", XA_WINDOW) == proxy) dest = proxy[0];
            return w;
        }
        return None;
    }

    void SendToTarget(const char* type, long l1, long l2, long l3, long l4)
    {
        Send(OutDest, OutTarget, type, static_cast<long>(Proxy), l1, l2, l3, l4);
    }

    // The drag's text in the form asked for, put on the requestor's property.
    void Serve(const XSelectionRequestEvent& request)
    {
        XSelectionEvent answer{};
        answer.type = SelectionNotify;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.time = request.time;
        answer.property = None;
        const Atom property = request.property != None ? request.property : request.target;
        char* name = XGetAtomName(X, request.target);
        const std::string target = name != nullptr ? name : "";
        if (name != nullptr) XFree(name);
        const bool offered = std::find(OfferedForms.begin(), OfferedForms.end(), target) != OfferedForms.end();
        // A text larger than one request carries is not sent (the pieces protocol is not spoken).
        const std::size_t most =
            static_cast<std::size_t>(std::max(XExtendedMaxRequestSize(X), XMaxRequestSize(X))) * 4 - 64;
        if (request.selection == A("XdndSelection") && target == "TARGETS") {
            std::vector<Atom> atoms{A("TARGETS")};
            for (const std::string& form : OfferedForms) atoms.push_back(A(form.c_str()));
            XChangeProperty(X, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
            answer.property = property;
        } else if (request.selection == A("XdndSelection") && offered && OutText.size() < most) {
            const std::string bytes = target == "STRING" || target == "TEXT" ? Latin1Of(OutText) : OutText;
            XChangeProperty(X, request.requestor, property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
            answer.property = property;
            OutServed = true;
        }
        XSendEvent(X, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
        XFlush(X);
    }

    // One event of the connection: a drag's message or a request for the drag's text.
    bool Dispatch(const XEvent& event)
    {
        if (event.type == SelectionRequest) {
            Serve(event.xselectionrequest);
            return true;
        }
        if (event.type != ClientMessage || event.xclient.format != 32) return false;
        Handle(event.xclient);
        return true;
    }

    // Serves the connection until `done` holds or the time is up.
    template <typename F>
    bool WaitFor(F&& done, std::chrono::milliseconds time)
    {
        const auto until = TClock::now() + time;
        for (;;) {
            while (XPending(X) > 0) {
                XEvent event;
                XNextEvent(X, &event);
                Dispatch(event);
            }
            if (done()) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - TClock::now()).count();
            if (left <= 0) return false;
            pollfd wait{ConnectionNumber(X), POLLIN, 0};
            ::poll(&wait, 1, static_cast<int>(left));
        }
    }

    DWORD SourceOver(const std::string& text, int x, int y, DWORD allowed)
    {
        if (OutText != text || XGetSelectionOwner(X, A("XdndSelection")) != Proxy) {
            OutText = text;
            std::vector<Atom> atoms;
            for (const std::string& form : OfferedForms) atoms.push_back(A(form.c_str()));
            XChangeProperty(X, Proxy, A("XdndTypeList"), XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
            XSetSelectionOwner(X, A("XdndSelection"), Proxy, CurrentTime);
        }
        long version = 0;
        Window dest = None;
        const Window target = AwareWindowAt(x, y, version, dest);
        if (target != OutTarget) {
            SourceLeave();
            if (target == None || Accepted.count(target) != 0) return DROPEFFECT_NONE;
            OutTarget = target;
            OutDest = dest;
            OutVersion = version;
            OutAccepts = false;
            OutServed = false;
            // More than three forms: the target reads them from the proxy's list.
            SendToTarget("XdndEnter", (version << 24) | 1, static_cast<long>(A(OfferedForms[0].c_str())),
                         static_cast<long>(A(OfferedForms[1].c_str())), static_cast<long>(A(OfferedForms[2].c_str())));
        }
        const bool move = (allowed & DROPEFFECT_MOVE) != 0 && GetKeyState(VK_CONTROL) >= 0;
        StatusCame = false;
        SendToTarget("XdndPosition", 0, (static_cast<long>(x) << 16) | (y & 0xFFFF), CurrentTime,
                     static_cast<long>(A(move ? "XdndActionMove" : "XdndActionCopy")));
        WaitFor([this] { return StatusCame; }, StatusTime);
        return OutAccepts ? EffectOf(OutAction) & allowed : DROPEFFECT_NONE;
    }

    void SourceLeave()
    {
        if (OutTarget == None) return;
        SendToTarget("XdndLeave", 0, 0, 0, 0);
        OutTarget = None;
    }

    DWORD SourceDrop()
    {
        if (OutTarget == None || !OutAccepts) {
            SourceLeave();
            return DROPEFFECT_NONE;
        }
        FinishedCame = false;
        SendToTarget("XdndDrop", 0, CurrentTime, 0, 0);
        const bool finished = WaitFor([this] { return FinishedCame; }, FinishTime);
        OutTarget = None;
        // The drag's source hears of a copy or a move only once the other program read the
        // text: one that says it took a drop it never read has nothing of it, and a move
        // would make the grid remove its cells.
        if (!finished || !OutServed || (OutVersion >= 5 && !FinishedAccepted)) return DROPEFFECT_NONE;
        return EffectOf(OutVersion >= 5 ? FinishedAction : OutAction);
    }
};

TX11DragAndDrop::TX11DragAndDrop(std::unique_ptr<TImpl> impl) : F(std::move(impl)) {}

TX11DragAndDrop::~TX11DragAndDrop() = default;

std::unique_ptr<TX11DragAndDrop> TX11DragAndDrop::Create(SDL_Window* window)
{
    const TXWindow shown = XWindowOf(window);
    if (shown.Connection == nullptr) return nullptr;
    auto impl = std::make_unique<TImpl>();
    impl->X = XOpenDisplay(XDisplayString(shown.Connection));
    if (impl->X == nullptr) return nullptr;
    Display* x = impl->X;
    // The proxy is never shown; it names itself as a proxy and speaks the protocol, as the
    // sources check before they use it.
    impl->Proxy = XCreateSimpleWindow(x, DefaultRootWindow(x), -10, -10, 1, 1, 0, 0, 0);
    const long version = XdndVersion;
    const Window proxy = impl->Proxy;
    XChangeProperty(x, proxy, impl->A("XdndAware"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&version), 1);
    XChangeProperty(x, proxy, impl->A("XdndProxy"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&proxy), 1);
    XFlush(x);
    return std::unique_ptr<TX11DragAndDrop>(new TX11DragAndDrop(std::move(impl)));
}

void TX11DragAndDrop::Accept(TWinControl* control, SDL_Window* window)
{
    const TXWindow shown = XWindowOf(window);
    if (shown.Connection == nullptr) return;
    const Window id = shown.Id;
    const long version = XdndVersion;
    XChangeProperty(F->X, id, F->A("XdndAware"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&version), 1);
    XChangeProperty(F->X, id, F->A("XdndProxy"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&F->Proxy), 1);
    XFlush(F->X);
    F->Accepted[id] = {control, window};
}

void TX11DragAndDrop::Forget(const TWinControl* control)
{
    for (auto it = F->Accepted.begin(); it != F->Accepted.end();) {
        if (it->second.first == control) {
            if (F->Target == it->first) ExternalDragLeave();
            it = F->Accepted.erase(it);
        } else {
            ++it;
        }
    }
}

int TX11DragAndDrop::Connection() const { return ConnectionNumber(F->X); }

bool TX11DragAndDrop::Pump()
{
    bool any = false;
    while (XPending(F->X) > 0) {
        XEvent event;
        XNextEvent(F->X, &event);
        any = F->Dispatch(event) || any;
    }
    return any;
}

DWORD TX11DragAndDrop::Over(const std::string& text, int x, int y, DWORD allowed)
{
    return F->SourceOver(text, x, y, allowed);
}

void TX11DragAndDrop::Leave() { F->SourceLeave(); }

DWORD TX11DragAndDrop::Drop() { return F->SourceDrop(); }

}  // namespace ui
