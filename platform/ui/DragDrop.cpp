// In-process drag and drop: the window registry of drop targets, the drag loop and file-drop blocks.
#include "platform/ui/DragDrop.h"
#include "platform/ui/DesktopDrag.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Keyboard.h"

namespace ui {

namespace {

// One drop target per window handle. The shared_ptr keeps a registered target alive until it is
// revoked.
std::map<HWND, std::shared_ptr<IDropTarget>>& TargetRegistry()
{
    static std::map<HWND, std::shared_ptr<IDropTarget>> registry;
    return registry;
}

// Set only while DoDragDrop runs its loop; DoDragDrop refuses to start a second drag while it is
// set.
bool LoopActive = false;

TOutsideDrag*& Outside()
{
    // The handler of drags over other programs is held, not owned; null means dragging off the
    // program's windows offers nothing.
    static TOutsideDrag* outside = nullptr;
    return outside;
}

// The drop target of the deepest registered window under a screen point.
std::pair<HWND, std::shared_ptr<IDropTarget>> TargetAt(const rtl::TPoint& screen)
{
    // Walks from the control of the window under the point up through its parents, skipping
    // controls without a handle, and the first registered one wins. A point over no control of the
    // program gives {0, nullptr}.
    HWND hwnd = WindowFromPoint(screen);
    for (TWinControl* c = TWinControl::FindControl(hwnd); c != nullptr; c = c->Parent()) {
        if (!c->HandleAllocated()) continue;
        auto it = TargetRegistry().find(c->Handle());
        if (it != TargetRegistry().end()) return *it;
    }
    return {0, nullptr};
}

DWORD CurrentKeyState()
{
    DWORD keys = 0;
    // GetKeyState is negative while a key is down, so each held button or modifier adds its drag
    // flag.
    if (GetKeyState(VK_LBUTTON) < 0) keys |= MK_DRAG_LBUTTON;
    if (GetKeyState(VK_RBUTTON) < 0) keys |= MK_DRAG_RBUTTON;
    if (GetKeyState(VK_SHIFT) < 0) keys |= MK_DRAG_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) keys |= MK_DRAG_CONTROL;
    return keys;
}

void PutU32(std::string& block, std::size_t offset, std::uint32_t v)
{
    // Writes v little-endian over four existing bytes, so the block must already reach offset + 4;
    // 20 becomes 14 00 00 00.
    for (int i = 0; i < 4; ++i) block[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint32_t GetU32(const std::string& block, std::size_t offset)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(block[offset + i])) << (8 * i);
    return v;
}

// The text a data object carries (UTF-16 text, else 8-bit text), "" when none.
std::string DraggedText(IDataObject* data)
{
    // UTF-16 text is preferred. Its units are cut at the first 00 00 pair on an even offset, so a
    // terminator and anything after it are dropped. 8-bit text is cut at its first NUL, or kept
    // whole without one.
    STGMEDIUM medium;
    if (data->GetData(FORMATETC{CF_UNICODETEXT}, medium) == S_OK && medium.hGlobal) {
        std::string units = *medium.hGlobal;
        for (std::size_t i = 0; i + 1 < units.size(); i += 2)
            if (units[i] == 0 && units[i + 1] == 0) {
                units.resize(i);
                break;
            }
        return Utf16LEToUtf8(units);
    }
    if (data->GetData(FORMATETC{CF_TEXT}, medium) == S_OK && medium.hGlobal) {
        const std::string& bytes = *medium.hGlobal;
        return rtl::Win1250ToUtf8(bytes.substr(0, bytes.find('\0')));
    }
    return {};
}

// One drag: the state the loop keeps between input events.
class TDragLoop {
public:
    // FOk is the set of effects the source allows; every effect reported to the source or returned
    // is masked by it.
    TDragLoop(IDataObject* data, IDropSource* source, DWORD okEffects) : FData(data), FSource(source), FOk(okEffects) {}

    bool Done() const { return FDone; }
    HRESULT Result() const { return FResult; }
    DWORD Effect() const { return FEffect; }

    // One input event: the source decides whether the drag goes on, the target under the
    // cursor hears of it, and the source is told the effect.
    void Step()
    {
        // The keys and Escape are recorded before the source is asked, so that KeysChanged
        // compares against the state this step saw.
        if (FDone) return;
        DWORD keys = CurrentKeyState();
        FLastKeys = keys;
        FLastEscape = GetKeyState(VK_ESCAPE) < 0;
        rtl::TPoint cursor;
        GetCursorPos(cursor);
        POINTL pt{cursor.X, cursor.Y};
        HRESULT answer = FSource->QueryContinueDrag(FLastEscape, keys);
        if (answer == DRAGDROP_S_CANCEL) {
            Cancel();
            return;
        }
        if (answer == DRAGDROP_S_DROP) {
            if (FOutside) {
                const DWORD effect =
                    FCurrent != DROPEFFECT_NONE && Outside() != nullptr ? Outside()->Drop() & FOk : DROPEFFECT_NONE;
                if (effect == DROPEFFECT_NONE) LeaveOutside();
                FOutside = false;
                Finish(DRAGDROP_S_DROP, effect);
            } else if (FTarget && FCurrent != DROPEFFECT_NONE) {
                DWORD effect = FOk;
                auto target = FTarget;
                // The target is cleared before its Drop, so Leave or Cancel never sends it a
                // DragLeave after the drop. The effect it chooses replaces the NONE set by Finish,
                // masked by FOk.
                FTarget.reset();
                // The drag is over even when the target fails while taking the drop.
                Finish(DRAGDROP_S_DROP, DROPEFFECT_NONE);
                target->Drop(FData, keys, pt, effect);
                FEffect = effect & FOk;
            } else {
                // No target, or a target that refused the last hover, hears only DragLeave; the
                // drag still ends as a drop with no effect.
                Leave();
                Finish(DRAGDROP_S_DROP, DROPEFFECT_NONE);
            }
            return;
        }
        auto [hwnd, target] = TargetAt(cursor);
        // Off the program's windows the drag goes on over the other program there.
        if (hwnd == 0 && WindowFromPoint(cursor) == 0) {
            Leave();
            FCurrent = OutsideOver(cursor);
        } else {
            LeaveOutside();
            // Each hover starts from every allowed effect, and the target narrows it. A new target
            // first makes the old one hear DragLeave, then gets DragEnter, and the same target
            // gets DragOver.
            DWORD effect = FOk;
            if (target != FTarget) {
                Leave();
                FTarget = target;
                FTargetWnd = hwnd;
                if (FTarget) FTarget->DragEnter(FData, keys, pt, effect);
            } else if (FTarget) {
                FTarget->DragOver(keys, pt, effect);
            }
            FCurrent = FTarget ? (effect & FOk) : DROPEFFECT_NONE;
        }
        // The source may draw its own cursor; otherwise the standard drag or no-drop shape shows
        // the effect.
        if (FSource->GiveFeedback(FCurrent) == DRAGDROP_S_USEDEFAULTCURSORS) ShowDragCursor(FCurrent);
    }

    // A key that matters to the drag went down or up without a mouse event.
    bool KeysChanged() const { return CurrentKeyState() != FLastKeys || (GetKeyState(VK_ESCAPE) < 0) != FLastEscape; }

    void Cancel()
    {
        // Both the target inside and the other program outside are told the drag left, and the
        // result is DRAGDROP_S_CANCEL.
        Leave();
        LeaveOutside();
        Finish(DRAGDROP_S_CANCEL, DROPEFFECT_NONE);
    }

private:
    // The standard cursors of a drag: the no-drop shape where the drop would be refused.
    static void ShowDragCursor(DWORD effect)
    {
        TApplication* app = Application();
        if (app != nullptr && app->HasBackend())
            app->Backend().SetCursorShape(effect == DROPEFFECT_NONE ? crNoDrop : crDrag);
    }
    // The dragged text offered to the program under the point; the effect it would take.
    DWORD OutsideOver(const rtl::TPoint& cursor)
    {
        // The text is read from the data once per drag and kept, even when empty. Data without
        // text is never offered outside, and FOutside is set only when it is.
        TOutsideDrag* outside = Outside();
        if (outside == nullptr) return DROPEFFECT_NONE;
        if (!FTextRead) {
            FText = DraggedText(FData);
            FTextRead = true;
        }
        if (FText.empty()) return DROPEFFECT_NONE;
        FOutside = true;
        return outside->Over(FText, cursor.X, cursor.Y, FOk) & FOk;
    }
    void LeaveOutside()
    {
        if (!FOutside) return;
        FOutside = false;
        if (TOutsideDrag* outside = Outside()) outside->Leave();
    }
    void Leave()
    {
        // The target is copied out and cleared before DragLeave, so a call back into the loop from
        // DragLeave sees no target.
        if (!FTarget) return;
        auto target = FTarget;
        FTarget.reset();
        target->DragLeave();
    }
    void Finish(HRESULT result, DWORD effect)
    {
        FDone = true;
        FResult = result;
        FEffect = effect;
    }

    IDataObject* FData;
    IDropSource* FSource;
    DWORD FOk;
    std::shared_ptr<IDropTarget> FTarget;
    HWND FTargetWnd = 0;
    DWORD FCurrent = DROPEFFECT_NONE;
    DWORD FLastKeys = 0;
    bool FLastEscape = false;
    bool FDone = false;
    // Cancel is the result until Finish sets another.
    HRESULT FResult = DRAGDROP_S_CANCEL;
    DWORD FEffect = DROPEFFECT_NONE;
    // Whether the pointer is over another program, and the text offered to it.
    bool FOutside = false;
    bool FTextRead = false;
    std::string FText;
};

// Holds the mouse capture during a drag: every mouse message is a step of the loop and
// reaches no other control.
class TDragTracker : public TControl {
public:
    // Created without owner or parent, it exists only to hold the capture: each mouse message is
    // one Step of the loop and is not passed on, and other messages go to TControl.
    explicit TDragTracker(TDragLoop& loop) : TControl(nullptr), FLoop(loop) {}
    std::string ClassName() const override { return "TDragTracker"; }

protected:
    void WndProc(TMessage& m) override
    {
        if (m.Msg >= WM_MOUSEFIRST && m.Msg <= WM_MOUSELAST) {
            FLoop.Step();
            return;
        }
        TControl::WndProc(m);
    }

private:
    TDragLoop& FLoop;
};

// A data object of fixed blocks.
class TBlockDataObject : public IDataObject {
public:
    explicit TBlockDataObject(std::vector<std::pair<unsigned, std::string>> blocks) : FBlocks(std::move(blocks)) {}

    HRESULT GetData(const FORMATETC& format, STGMEDIUM& medium) override
    {
        // Each GetData hands out a new copy of the block, so a receiver that changes it leaves the
        // object's block as it was.
        const std::string* block = Find(format);
        if (block == nullptr) return DV_E_FORMATETC;
        medium.tymed = TYMED_HGLOBAL;
        medium.hGlobal = std::make_shared<std::string>(*block);
        return S_OK;
    }
    HRESULT GetDataHere(const FORMATETC&, STGMEDIUM&) override { return DV_E_FORMATETC; }
    HRESULT QueryGetData(const FORMATETC& format) override { return Find(format) != nullptr ? S_OK : DV_E_FORMATETC; }
    HRESULT GetCanonicalFormatEtc(const FORMATETC&, FORMATETC& out) override
    {
        out.ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT SetData(const FORMATETC&, const STGMEDIUM&, bool) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(DWORD direction, std::shared_ptr<IEnumFORMATETC>& ppenum) override;
    HRESULT DAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }

    const std::vector<std::pair<unsigned, std::string>>& Blocks() const { return FBlocks; }

private:
    const std::string* Find(const FORMATETC& format) const
    {
        // Only global-memory content is served. For a format listed twice, the first block wins.
        if ((format.tymed & TYMED_HGLOBAL) == 0 || format.dwAspect != DVASPECT_CONTENT) return nullptr;
        for (const auto& [cf, block] : FBlocks)
            if (cf == format.cfFormat) return &block;
        return nullptr;
    }
    std::vector<std::pair<unsigned, std::string>> FBlocks;
};

class TBlockFormatEnum : public IEnumFORMATETC {
public:
    TBlockFormatEnum(std::vector<unsigned> formats, std::size_t index) : FFormats(std::move(formats)), FIndex(index) {}
    HRESULT Next(unsigned celt, FORMATETC* rgelt, unsigned* fetched) override
    {
        unsigned n = 0;
        while (n < celt && FIndex < FFormats.size()) rgelt[n++] = FORMATETC{FFormats[FIndex++]};
        if (fetched != nullptr) *fetched = n;
        return n == celt ? S_OK : S_FALSE;
    }
    HRESULT Skip(unsigned celt) override
    {
        // Skipping past the end stops at the end. With one format left and celt 3, the index
        // reaches the end and S_FALSE is returned.
        std::size_t left = FFormats.size() - FIndex;
        FIndex += std::min<std::size_t>(celt, left);
        return celt <= left ? S_OK : S_FALSE;
    }
    HRESULT Reset() override
    {
        FIndex = 0;
        return S_OK;
    }
    HRESULT Clone(std::shared_ptr<IEnumFORMATETC>& ppenum) override
    {
        // The clone starts at this enumerator's current position and then moves on its own.
        ppenum = std::make_shared<TBlockFormatEnum>(FFormats, FIndex);
        return S_OK;
    }

private:
    std::vector<unsigned> FFormats;
    std::size_t FIndex;
};

HRESULT TBlockDataObject::EnumFormatEtc(DWORD direction, std::shared_ptr<IEnumFORMATETC>& ppenum)
{
    // Formats are listed in block order, and only for reading.
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<unsigned> formats;
    for (const auto& block : FBlocks) formats.push_back(block.first);
    ppenum = std::make_shared<TBlockFormatEnum>(std::move(formats), 0);
    return S_OK;
}

}  // namespace

void SetOutsideDrag(TOutsideDrag* outside) { Outside() = outside; }

// A zero-filled block of `size` bytes.
HGLOBAL GlobalAlloc(std::size_t size) { return std::make_shared<std::string>(size, '\0'); }

HRESULT OleInitialize(void* /*reserved*/) { return S_OK; }

HRESULT RegisterDragDrop(HWND hwnd, std::shared_ptr<IDropTarget> target)
{
    // Only a window that belongs to a control of the program can register, with a non-null target,
    // and only once until revoked.
    if (hwnd == 0 || TWinControl::FindControl(hwnd) == nullptr || !target) return DRAGDROP_E_INVALIDHWND;
    auto& registry = TargetRegistry();
    if (registry.contains(hwnd)) return DRAGDROP_E_ALREADYREGISTERED;
    registry[hwnd] = std::move(target);
    return S_OK;
}

HRESULT RevokeDragDrop(HWND hwnd) { return TargetRegistry().erase(hwnd) != 0 ? S_OK : DRAGDROP_E_NOTREGISTERED; }

std::shared_ptr<IDropTarget> RegisteredDropTarget(HWND hwnd)
{
    auto it = TargetRegistry().find(hwnd);
    return it != TargetRegistry().end() ? it->second : nullptr;
}

bool DragLoopActive() { return LoopActive; }

HRESULT DoDragDrop(IDataObject* dataObj, IDropSource* dropSource, DWORD okEffects, DWORD& effect)
{
    // The effect is reset first, so every early failure reports no effect.
    effect = DROPEFFECT_NONE;
    if (dataObj == nullptr || dropSource == nullptr) return E_INVALIDARG;
    TApplication* app = Application();
    // No application, or a drag already running, refuses the call.
    if (app == nullptr || LoopActive) return E_UNEXPECTED;
    TDragLoop loop(dataObj, dropSource, okEffects);
    TDragTracker tracker(loop);
    struct TLoopScope {
        TDragTracker& Tracker;
        explicit TLoopScope(TDragTracker& t) : Tracker(t)
        {
            LoopActive = true;
            SetCaptureControl(&Tracker);
        }
        ~TLoopScope()
        {
            // The capture is released only if the tracker still holds it, so a control that took
            // the capture during the drag keeps it.
            if (GetCaptureControl() == &Tracker) SetCaptureControl(nullptr);
            LoopActive = false;
            // The pointer takes the shape of whatever it is over again.
            TInputRouter::RefreshCursor();
        }
    } scope(tracker);
    // One step right away lets the target under the pointer hear DragEnter before any input
    // arrives.
    loop.Step();
    while (!loop.Done()) {
        app->HandleMessage();
        // Quitting the application, or losing the capture, cancels the drag. A key change without
        // a mouse message, such as pressing Escape or Ctrl, gets a step of its own.
        if (app->Terminated() || GetCaptureControl() != &tracker) {
            loop.Cancel();
        } else if (loop.KeysChanged()) {
            loop.Step();
        }
    }
    effect = loop.Effect();
    return loop.Result();
}

std::string Utf8ToUtf16LE(const std::string& utf8)
{
    std::string out;
    for (char32_t ch : rtl::Utf8Decode(utf8)) {
        auto put = [&out](unsigned unit) {
            out += static_cast<char>(unit & 0xFF);
            out += static_cast<char>((unit >> 8) & 0xFF);
        };
        // Code points above the BMP become a surrogate pair. U+1F600 less 0x10000 is 0xF600, which
        // gives 0xD83D and 0xDE00, written as bytes 3D D8 00 DE.
        if (ch >= 0x10000) {
            ch -= 0x10000;
            put(0xD800 + (ch >> 10));
            put(0xDC00 + (ch & 0x3FF));
        } else {
            put(ch);
        }
    }
    return out;
}

std::string Utf16LEToUtf8(const std::string& utf16)
{
    std::u32string points;
    for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
        char32_t unit = static_cast<unsigned char>(utf16[i]) | (static_cast<unsigned char>(utf16[i + 1]) << 8);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < utf16.size()) {
            char32_t low = static_cast<unsigned char>(utf16[i + 2]) | (static_cast<unsigned char>(utf16[i + 3]) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                points += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner becomes U+FFFD, and an odd trailing byte is ignored.
        points += (unit >= 0xD800 && unit < 0xE000) ? U'\uFFFD' : unit;
    }
    return rtl::Utf8Encode(points);
}

// The names go as UTF-16 unless one of them is no UTF-8: a file name here is any bytes, and
// such a name goes as the bytes it is (in the block's 8-bit width), so that the file it names
// is the file opened.
std::string MakeFileDropBlock(const std::vector<std::string>& files)
{
    // The 20-byte header holds the offset of the name list at 0 and the wide flag at 16, the
    // layout of the platform's file-drop block. Each name is followed by one terminator, and the
    // list ends with one more. For example, {"a"} in UTF-16 is 20 + 2 + 2 + 2 = 26 bytes.
    constexpr std::size_t HeaderSize = 20;
    std::string block(HeaderSize, '\0');
    PutU32(block, 0, HeaderSize);
    const bool wide =
        std::all_of(files.begin(), files.end(), [](const std::string& name) { return rtl::Utf8IsValid(name); });
    PutU32(block, 16, wide ? 1 : 0);
    const std::string end(wide ? 2 : 1, '\0');
    for (const std::string& name : files) block += (wide ? Utf8ToUtf16LE(name) : name) + end;
    block += end;
    return block;
}

std::vector<std::string> ReadFileDropBlock(const std::string& block)
{
    std::vector<std::string> names;
    if (block.size() < 20) return names;
    // The list offset is rounded down to an even byte.
    std::size_t pos = GetU32(block, 0) & ~1u;
    bool wide = GetU32(block, 16) != 0;
    std::size_t unit = wide ? 2 : 1;
    while (pos + unit <= block.size()) {
        std::size_t end = pos;
        while (end + unit <= block.size() && (block[end] != 0 || (wide && block[end + 1] != 0))) end += unit;
        // An empty name is the list's end terminator. A last name with no terminator before the
        // block's end is still read.
        if (end == pos) break;
        std::string raw = block.substr(pos, end - pos);
        names.push_back(wide ? Utf16LEToUtf8(raw) : raw);
        pos = end + unit;
    }
    return names;
}

std::shared_ptr<IEnumFORMATETC> MakeFormatEnum(std::vector<unsigned> formats)
{
    return std::make_shared<TBlockFormatEnum>(std::move(formats), 0);
}

std::shared_ptr<IDataObject> MakeBlockDataObject(std::vector<std::pair<unsigned, std::string>> blocks)
{
    return std::make_shared<TBlockDataObject>(std::move(blocks));
}

namespace {

// The drag another program runs: its data, the target the pointer is over and what it was told.
struct TExternalDrag {
    // Only one drag from outside is tracked at a time, kept in the function-local static below.
    // Offered and Effect are what the last hover offered and what the target accepted;
    // ExternalDrop depends on them.
    std::shared_ptr<IDataObject> Data;
    std::shared_ptr<IDropTarget> Target;
    POINTL Point;
    DWORD Offered = DROPEFFECT_NONE;
    DWORD Effect = DROPEFFECT_NONE;
};

TExternalDrag& ExternalDrag()
{
    static TExternalDrag drag;
    return drag;
}

// Runs a step of a drag from outside; a target that fails reports through the application's
// error box instead of ending the loop the backend runs it from.
template <typename F>
DWORD Reported(F&& step)
{
    // With no application to report to, the exception goes on to the caller.
    try {
        return step();
    } catch (...) {
        TApplication* app = Application();
        if (app == nullptr) throw;
        app->HandleException(nullptr);
        return DROPEFFECT_NONE;
    }
}

DWORD DragOverUnreported(TWinControl* top, int x, int y, std::shared_ptr<IDataObject> data, DWORD offered)
{
    TExternalDrag& drag = ExternalDrag();
    // x and y are relative to the top-level window; adding its Left and Top gives screen
    // coordinates. The pointer position is recorded before the target is looked up.
    rtl::TPoint screen{top->Left() + x, top->Top() + y};
    SetCursorPosState(screen);
    auto target = TargetAt(screen).second;
    POINTL pt{screen.X, screen.Y};
    const DWORD keys = CurrentKeyState();
    // New data, or a new target, is a new drag for that target: the old one hears DragLeave and
    // the new one DragEnter. The effect DragEnter chooses is discarded, because DragOver always
    // follows and decides.
    if (target != drag.Target || data != drag.Data) {
        ExternalDragLeave();
        drag.Data = std::move(data);
        drag.Target = target;
        if (target) {
            DWORD effect = offered;
            target->DragEnter(drag.Data.get(), keys, pt, effect);
        }
    }
    drag.Point = pt;
    drag.Offered = offered;
    drag.Effect = DROPEFFECT_NONE;
    if (!drag.Target) return DROPEFFECT_NONE;
    DWORD effect = offered;
    drag.Target->DragOver(keys, pt, effect);
    drag.Effect = effect & offered;
    return drag.Effect;
}

}  // namespace

DWORD ExternalDragOver(TWinControl* top, int x, int y, std::shared_ptr<IDataObject> data, DWORD offered)
{
    // A null window or null data counts as the drag leaving.
    if (top == nullptr || !data) {
        ExternalDragLeave();
        return DROPEFFECT_NONE;
    }
    return Reported([&] { return DragOverUnreported(top, x, y, std::move(data), offered); });
}

void ExternalDragLeave()
{
    TExternalDrag& drag = ExternalDrag();
    // The target is taken out and the state cleared before DragLeave, so a call back from the
    // target sees no drag.
    auto target = std::move(drag.Target);
    drag = TExternalDrag{};
    if (target) target->DragLeave();
}

DWORD ExternalDrop()
{
    TExternalDrag& drag = ExternalDrag();
    auto target = std::move(drag.Target);
    auto data = std::move(drag.Data);
    // The state is copied and reset before the target runs, so a failure in Drop leaves no drag
    // behind.
    const TExternalDrag last = drag;
    drag = TExternalDrag{};
    if (!target) return DROPEFFECT_NONE;
    // A drop its target refused while over it is no drop: the target only hears that the
    // drag left.
    if (last.Effect == DROPEFFECT_NONE) {
        target->DragLeave();
        return DROPEFFECT_NONE;
    }
    return Reported([&] {
        DWORD effect = last.Offered;
        target->Drop(data.get(), CurrentKeyState(), last.Point, effect);
        return effect & last.Offered;
    });
}

// Files dropped from the desktop are a drag from outside that ends where it began.
DWORD DropFilesOnWindow(TWinControl* top, int x, int y, const std::vector<std::string>& files)
{
    // The files go as one file-drop block offering copy, move and link. A target that refuses on
    // the hover only hears DragLeave, and the result is the effect of the drop.
    if (top == nullptr || files.empty()) return DROPEFFECT_NONE;
    auto data = MakeBlockDataObject({{CF_HDROP, MakeFileDropBlock(files)}});
    ExternalDragOver(top, x, y, data, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    return ExternalDrop();
}

}  // namespace ui
