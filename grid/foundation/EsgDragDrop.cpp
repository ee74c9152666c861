// Grid-independent OLE drag and drop: format reading, drop target and source bases, the source data object.
#include "grid/foundation/EsgDragDrop.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"

namespace grid {

namespace {

// The rich-text switch shared by both sides of a drag: Drop reads rich text only while it is on,
// and TSourceDataObject hands rich text out only while it is on. It changes only through
// SetRtfDropAccepted.
bool RtfAware = false;

// Each CF_ function calls this on every use instead of keeping the identifier it got.
unsigned Registered(const char* name) { return ui::RegisterClipboardFormat(name); }

// A block of 8-bit text (system code page) up to its first zero byte.
std::string Text8(const std::string& block) { return rtl::Win1250ToUtf8(block.substr(0, block.find('\0'))); }

// Converts UTF-8 to the 8-bit code page and appends the one zero byte that Text8 stops at, so a
// block written here reads back through Text8.
std::string Zero8(const std::string& utf8) { return rtl::Utf8ToWin1250(utf8) + '\0'; }

// Writes v low byte first into four bytes that must already exist at offset. For example,
// 0x00000102 is stored as the bytes 02 01 00 00.
void PutU32(std::string& block, std::size_t offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) block[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads a 32-bit value low byte first. Bytes past the end of the block count as zero, so a short
// block gives a partial value instead of reading out of range. For example, the two-byte block 02
// 01 gives 0x102.
std::uint32_t GetU32(const std::string& block, std::size_t offset)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && offset + i < block.size(); ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(block[offset + i])) << (8 * i);
    return v;
}

}  // namespace

unsigned CF_RTF() { return Registered("Rich Text Format"); }
unsigned CF_GRIDCOL() { return Registered("Grid Column"); }
unsigned CF_GRIDCELLS() { return Registered("TExtStringGrid Cells"); }
unsigned CF_URL() { return Registered("UniformResourceLocator"); }
unsigned CF_URI() { return Registered("UniformResourceLocator"); }

void SetRtfDropAccepted(bool Value) { RtfAware = Value; }
bool RtfDropAccepted() { return RtfAware; }

// Only the Ctrl bit of KeyState is tested. With Ctrl up and move among the offered effects the
// result is move; with Ctrl down, or when move is not offered, the result is copy.
ui::DWORD ShiftStateToDropEffect(ui::DWORD KeyState, ui::DWORD Offered)
{
    if ((KeyState & ui::MK_DRAG_CONTROL) == 0 && (Offered & ui::DROPEFFECT_MOVE) != 0) return ui::DROPEFFECT_MOVE;
    return ui::DROPEFFECT_COPY;
}

void InitializeOle() { ui::OleInitialize(nullptr); }

// --- TEnumFormats ---

TEnumFormats::TEnumFormats(ui::IDataObject* ADataObject) { SetDataObject(ADataObject); }

// The enumerator is fetched again for each data object. A null object, or one that gives no
// enumerator, throws before Reset and leaves FEnum empty.
void TEnumFormats::SetDataObject(ui::IDataObject* Value)
{
    FDataObject = Value;
    FEnum.reset();
    if (FDataObject == nullptr || FDataObject->EnumFormatEtc(ui::DATADIR_GET, FEnum) != ui::S_OK || !FEnum)
        throw rtl::Exception("Cannot get the format enumerator");
    Reset();
}

// Rewinds to before the first record. FValid stays false until Next fetches a record, so Handle
// returns null right after a reset.
void TEnumFormats::Reset()
{
    FCount = 0;
    FValid = false;
    if (FEnum) FEnum->Reset();
}

// Fetches one record into FFormatEtc. FCount counts the records fetched since the last Reset.
bool TEnumFormats::Next()
{
    unsigned fetched = 0;
    FValid = FEnum && FEnum->Next(1, &FFormatEtc, &fetched) == ui::S_OK;
    if (FValid) ++FCount;
    return FValid;
}

// Restarts the walk on every call. A match leaves that record current, so GlobalHandle then reads
// that format's block. A miss leaves the enumerator at its end with FValid false.
bool TEnumFormats::HasFormat(unsigned AFormat)
{
    Reset();
    while (Next())
        if (FFormatEtc.cfFormat == AFormat) return true;
    return false;
}

// Returns null when no record is current or when the record's medium lacks any of the requested
// bits. The request copies the current record, so the source is asked for the same aspect and
// index it listed.
ui::HGLOBAL TEnumFormats::Handle(ui::DWORD Tymed)
{
    if (!FValid || (FFormatEtc.tymed & Tymed) != Tymed) return nullptr;
    ui::FORMATETC request = FFormatEtc;
    request.tymed = Tymed;
    ui::STGMEDIUM medium;
    if (FDataObject->GetData(request, medium) != ui::S_OK) return nullptr;
    return medium.hGlobal;
}

namespace {

// A format the dragged object lists but does not give: the drop is refused with this (never
// taken as an empty payload that would empty a cell), and the user reads why.
[[noreturn]] void NotHandedOver(const std::string& what)
{
    throw rtl::Exception("The dropped " + what +
                         " was not read: the program it comes from offered it but did not "
                         "hand it over.");
}

// Cuts the UTF-16LE bytes at the first pair of zero bytes found at an even offset. Checking only
// even offsets keeps a zero high byte followed by a zero low byte from being taken as the end. For
// example, 41 00 00 00 42 00 keeps only 41 00, the single unit "A".
std::string Utf16Block(std::string units)
{
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        if (units[i] == 0 && units[i + 1] == 0) {
            units.resize(i);
            break;
        }
    }
    return ui::Utf16LEToUtf8(units);
}

}  // namespace

// Has three outcomes. An unlisted format gives an empty string. A listed format that gives no
// block throws an error naming What. Otherwise the whole block is returned. HasFormat must run
// first because it leaves the matching record current for GlobalHandle.
std::string TEnumFormats::ReadBlock(unsigned AFormat, const char* What)
{
    if (!HasFormat(AFormat)) return {};
    ui::HGLOBAL h = GlobalHandle();
    if (!h) NotHandedOver(What);
    return *h;
}

// Unicode text is preferred. When it is listed but not handed over, the 8-bit text is read next.
// The Unicode refusal is thrown only when 8-bit text is not listed at all, because a listed 8-bit
// format that gives nothing throws inside ReadBlock.
std::string TEnumFormats::Text()
{
    if (HasFormat(ui::CF_UNICODETEXT))
        if (ui::HGLOBAL h = GlobalHandle()) return Utf16Block(*h);
    // A source that offers only 8-bit text (or gives only that) still delivers its text.
    if (HasFormat(ui::CF_TEXT)) return Text8(ReadBlock(ui::CF_TEXT, "text"));
    if (HasFormat(ui::CF_UNICODETEXT)) NotHandedOver("text");
    return {};
}

std::string TEnumFormats::RTF() { return Text8(ReadBlock(CF_RTF(), "rich text")); }

std::string TEnumFormats::URI() { return Text8(ReadBlock(CF_URI(), "link")); }

// Returns -1 when the column format is absent or its block is shorter than four bytes. Otherwise
// it returns the first four bytes read low byte first, the layout TSourceDataObject::GetData
// writes.
int TEnumFormats::Col()
{
    std::string block = ReadBlock(CF_GRIDCOL(), "column");
    if (block.size() < 4) return -1;
    return static_cast<int>(GetU32(block, 0));
}

// A block whose size field claims more than it holds gives only the bytes it holds.
std::unique_ptr<rtl::TMemoryStream> TEnumFormats::Stream()
{
    // The block layout matches GetData: a four-byte length, four unused bytes, then the stream
    // bytes.
    std::string block = ReadBlock(CF_GRIDCELLS(), "cells");
    if (block.size() < 8) return nullptr;
    // The copy is capped at what the block really holds. For example, a 20-byte block whose length
    // field says 100 gives 12 bytes.
    std::size_t n = std::min<std::size_t>(GetU32(block, 0), block.size() - 8);
    auto ms = std::make_unique<rtl::TMemoryStream>();
    ms->Write(block.data() + 8, static_cast<long long>(n));
    // Rewinds so the handler reads from the first byte.
    ms->SetPosition(0);
    return ms;
}

// The names are appended to whatever Files already held. The return value reflects only the names
// from this drop.
bool TEnumFormats::DroppedFiles(std::vector<std::string>& Files)
{
    std::vector<std::string> names = ui::ReadFileDropBlock(ReadBlock(ui::CF_HDROP, "file names"));
    Files.insert(Files.end(), names.begin(), names.end());
    return !names.empty();
}

bool TEnumFormats::HasText() { return HasFormat(ui::CF_UNICODETEXT) || HasFormat(ui::CF_TEXT); }
bool TEnumFormats::HasFile() { return HasFormat(ui::CF_HDROP); }
bool TEnumFormats::HasRTF() { return HasFormat(CF_RTF()); }
bool TEnumFormats::HasCol() { return HasFormat(CF_GRIDCOL()); }
bool TEnumFormats::HasURL() { return HasFormat(CF_URL()); }
bool TEnumFormats::HasURI() { return HasFormat(CF_URI()); }
bool TEnumFormats::HasGridCells() { return HasFormat(CF_GRIDCELLS()); }

// Each Has test walks the enumerator again from the start, so building this mask makes seven
// passes over the records.
TDropFormats TEnumFormats::Formats()
{
    TDropFormats f = 0;
    if (HasText()) f |= dfText;
    if (HasFile()) f |= dfFile;
    if (HasCol()) f |= dfCol;
    if (HasRTF()) f |= dfRTF;
    if (HasURL()) f |= dfURL;
    if (HasGridCells()) f |= dfGridCells;
    if (HasURI()) f |= dfURI;
    return f;
}

// --- TESGDropTarget ---

ui::HRESULT TESGDropTarget::DragEnter(ui::IDataObject* dataObj, ui::DWORD keyState, ui::POINTL, ui::DWORD& effect)
{
    FIsURIDrag = false;
    TEnumFormats formats(dataObj);
    FDropFormats = formats.Formats();
    const TDropFormats f = FDropFormats;
    // Rich text counts only while the rich-text switch is on and text is accepted. Grid cells are
    // accepted whatever the Accept flags say.
    FAcceptable = ((f & dfText) && AcceptText) || ((f & dfFile) && AcceptFiles) ||
                  ((f & dfRTF) && RtfAware && AcceptText) || ((f & dfCol) && AcceptCols) ||
                  ((f & (dfURL | dfURI)) && AcceptURLs) || (f & dfGridCells);
    if (!FAcceptable) {
        effect = ui::DROPEFFECT_NONE;
    } else if (f & dfURI) {
        effect = ui::DROPEFFECT_LINK;
        FIsURIDrag = true;
    } else {
        effect = ShiftStateToDropEffect(keyState, effect);
    }
    DragMouseEnter();
    return ui::S_OK;
}

ui::HRESULT TESGDropTarget::DragOver(ui::DWORD keyState, ui::POINTL pt, ui::DWORD& effect)
{
    if (!FAcceptable) {
        effect = ui::DROPEFFECT_NONE;
    } else {
        effect = FIsURIDrag ? ui::DROPEFFECT_LINK : ShiftStateToDropEffect(keyState, effect);
    }
    bool allow = effect != ui::DROPEFFECT_NONE;
    // DragMouseMove may clear allow to refuse this point. The effect then becomes none even for an
    // acceptable drag.
    DragMouseMove(rtl::TPoint{pt.x, pt.y}, allow, FDropFormats);
    if (!allow) effect = ui::DROPEFFECT_NONE;
    return ui::S_OK;
}

ui::HRESULT TESGDropTarget::DragLeave()
{
    FIsURIDrag = false;
    DragMouseLeave();
    return ui::S_OK;
}

ui::HRESULT TESGDropTarget::Drop(ui::IDataObject* dataObj, ui::DWORD keyState, ui::POINTL pt, ui::DWORD& effect)
{
    // An unacceptable drag answers none without the data object being read.
    if (!FAcceptable) {
        effect = ui::DROPEFFECT_NONE;
        return ui::S_OK;
    }
    // The taken flags start fresh for each drop. The payload handlers report through DropTaken,
    // and TakenEffect reads the flags once all handlers have run.
    FTaken = false;
    FTakenWhole = true;
    rtl::TPoint p{pt.x, pt.y};
    TEnumFormats formats(dataObj);
    // A URI or a column is dropped on its own. Otherwise at most one of cells, rich text or text
    // is dropped, and any files are dropped as well.
    if (formats.HasURI()) {
        DropURL(p, formats.Text());
    } else if (formats.HasCol()) {
        DropCol(p, formats.Col());
    } else {
        if (formats.HasGridCells()) {
            DropStream(p, formats.Stream());
        } else if (RtfAware && formats.HasRTF()) {
            DropRTF(p, formats.RTF());
        } else if (formats.HasText()) {
            DropText(p, formats.Text());
        }
        std::vector<std::string> files;
        if (formats.HasFile() && formats.DroppedFiles(files)) DropFiles(p, files);
    }
    effect = TakenEffect(keyState, effect);
    return ui::S_OK;
}

// Whole can only narrow the flag. A single partial take keeps FTakenWhole false until the next
// Drop resets it.
void TESGDropTarget::DropTaken(bool Whole)
{
    FTaken = true;
    FTakenWhole = FTakenWhole && Whole;
}

// For example, with Ctrl up, move offered and one handler taking only part of the payload, move
// becomes copy. When no handler took anything, the effect is none.
ui::DWORD TESGDropTarget::TakenEffect(ui::DWORD KeyState, ui::DWORD Offered) const
{
    if (!FTaken) return ui::DROPEFFECT_NONE;
    const ui::DWORD effect = ShiftStateToDropEffect(KeyState, Offered);
    return FTakenWhole || effect != ui::DROPEFFECT_MOVE ? effect : ui::DROPEFFECT_COPY;
}

// By default every point is allowed, because Allow is left as it came.
void TESGDropTarget::DragMouseMove(rtl::TPoint, bool&, TDropFormats) {}

// --- TESGDropSource ---

ui::HRESULT TESGDropSource::QueryContinueDrag(bool escapePressed, ui::DWORD keyState)
{
    // QueryDrag runs on every poll, before the Escape and button checks.
    QueryDrag();
    if (escapePressed) {
        DragDropStop();
        return ui::DRAGDROP_S_CANCEL;
    }
    if ((keyState & ui::MK_DRAG_LBUTTON) == 0) {
        DragDropStop();
        return ui::DRAGDROP_S_DROP;
    }
    return ui::S_OK;
}

ui::HRESULT TESGDropSource::GiveFeedback(ui::DWORD effect)
{
    // Holds only the latest feedback, so RunDrag reports a cancel whenever the last position of
    // the drag refused it.
    FNotAccepted = effect == ui::DROPEFFECT_NONE;
    CurrentEffect(effect);
    return ui::DRAGDROP_S_USEDEFAULTCURSORS;
}

// --- TSourceDataObject ---

TSourceDataObject::TSourceDataObject(const std::string& Text, rtl::TMemoryStream* Stream, int Col,
                                     const std::string& RTF)
    : textdata(Text), rtfdata(RTF), scolidx(Col), memstr(Stream)
{
}

// Requires CarriesText, so a column drag never offers rich text.
bool TSourceDataObject::CarriesRtf() const { return CarriesText() && !rtfdata.empty(); }

ui::HRESULT TSourceDataObject::QueryGetData(const ui::FORMATETC& format)
{
    // Only the content aspect on a global-memory medium is answered. Rich text also needs the
    // rich-text switch on, in addition to non-empty rich text.
    if (format.dwAspect != ui::DVASPECT_CONTENT || format.tymed != ui::TYMED_HGLOBAL) return ui::DV_E_FORMATETC;
    const unsigned cf = format.cfFormat;
    if ((cf == ui::CF_TEXT || cf == ui::CF_UNICODETEXT) && CarriesText()) return ui::S_OK;
    if (cf == CF_RTF() && CarriesRtf() && RtfAware) return ui::S_OK;
    if (cf == CF_GRIDCELLS() && memstr != nullptr) return ui::S_OK;
    if (cf == CF_GRIDCOL() && scolidx != -1) return ui::S_OK;
    return ui::DV_E_FORMATETC;
}

ui::HRESULT TSourceDataObject::GetData(const ui::FORMATETC& format, ui::STGMEDIUM& medium)
{
    // Running QueryGetData first lets each branch assume its data exists. The last branch is
    // therefore the cell stream, with memstr not null.
    if (QueryGetData(format) != ui::S_OK) return ui::DV_E_FORMATETC;
    const unsigned cf = format.cfFormat;
    std::string block;
    if (cf == ui::CF_TEXT) {
        block = Zero8(textdata);
    } else if (cf == ui::CF_UNICODETEXT) {
        // Two zero bytes end the UTF-16 text as one terminating unit.
        block = ui::Utf8ToUtf16LE(textdata) + std::string(2, '\0');
    } else if (cf == CF_RTF()) {
        block = Zero8(rtfdata);
    } else if (cf == CF_GRIDCOL()) {
        block.assign(4, '\0');
        PutU32(block, 0, static_cast<std::uint32_t>(scolidx));
    } else {
        auto n = static_cast<std::size_t>(memstr->Size());
        // The block holds the length at offset 0, zeros at bytes 4 to 7, and the data from offset
        // 8. For example, a five-byte stream gives a 13-byte block beginning 05 00 00 00 00 00 00
        // 00.
        block.assign(n + 8, '\0');
        PutU32(block, 0, static_cast<std::uint32_t>(n));
        if (n > 0) std::memcpy(block.data() + 8, memstr->Memory(), n);
    }
    medium.tymed = ui::TYMED_HGLOBAL;
    // The block is held in a shared string, so the medium keeps it alive after this object is
    // gone.
    medium.hGlobal = std::make_shared<std::string>(std::move(block));
    return ui::S_OK;
}

ui::HRESULT TSourceDataObject::GetDataHere(const ui::FORMATETC&, ui::STGMEDIUM&) { return ui::DV_E_FORMATETC; }

ui::HRESULT TSourceDataObject::GetCanonicalFormatEtc(const ui::FORMATETC&, ui::FORMATETC& out)
{
    out.ptd = nullptr;
    return ui::E_NOTIMPL;
}

ui::HRESULT TSourceDataObject::SetData(const ui::FORMATETC&, const ui::STGMEDIUM&, bool) { return ui::DV_E_FORMATETC; }

ui::HRESULT TSourceDataObject::EnumFormatEtc(ui::DWORD direction, std::shared_ptr<ui::IEnumFORMATETC>& ppenum)
{
    if (direction != ui::DATADIR_GET) return ui::E_NOTIMPL;
    // The new enumerator captures the object's flags as they are at this moment.
    ppenum = std::make_shared<TSourceEnumFormatEtc>(CarriesText(), CarriesRtf(), scolidx != -1, memstr != nullptr);
    return ui::S_OK;
}

ui::HRESULT TSourceDataObject::DAdvise() { return ui::OLE_E_ADVISENOTSUPPORTED; }
ui::HRESULT TSourceDataObject::DUnadvise() { return ui::OLE_E_ADVISENOTSUPPORTED; }
ui::HRESULT TSourceDataObject::EnumDAdvise() { return ui::OLE_E_ADVISENOTSUPPORTED; }

// --- TSourceEnumFormatEtc ---

std::vector<unsigned> TSourceEnumFormatEtc::FormatList() const
{
    std::vector<unsigned> list;
    if (FHasText) list = {ui::CF_TEXT, ui::CF_UNICODETEXT};
    // Rich text only where there is some: an empty block would be taken in place of the text.
    if (FHasRtf) list.push_back(CF_RTF());
    if (FHasCol) list.push_back(CF_GRIDCOL());
    if (FHasGridCells) list.push_back(CF_GRIDCELLS());
    return list;
}

// The list is rebuilt from the flags on every call. Asking for more records than remain gives what
// is left and S_FALSE. For example, a text-only object asked for 3 records from the start gives 2.
ui::HRESULT TSourceEnumFormatEtc::Next(unsigned celt, ui::FORMATETC* rgelt, unsigned* pceltFetched)
{
    const std::vector<unsigned> list = FormatList();
    unsigned n = 0;
    while (n < celt && FIndex < static_cast<int>(list.size())) {
        rgelt[n] =
            ui::FORMATETC{list[static_cast<std::size_t>(FIndex)], nullptr, ui::DVASPECT_CONTENT, -1, ui::TYMED_HGLOBAL};
        ++n;
        ++FIndex;
    }
    if (pceltFetched != nullptr) *pceltFetched = n;
    return n == celt ? ui::S_OK : ui::S_FALSE;
}

// The index is clamped to the end of the list. For example, with 4 formats and index 3, skipping 2
// sets the index to 4 and returns S_FALSE.
ui::HRESULT TSourceEnumFormatEtc::Skip(unsigned celt)
{
    const int count = static_cast<int>(FormatList().size());
    const int left = count - FIndex;
    FIndex = std::min(count, FIndex + static_cast<int>(celt));
    return static_cast<int>(celt) <= left ? ui::S_OK : ui::S_FALSE;
}

ui::HRESULT TSourceEnumFormatEtc::Reset()
{
    FIndex = 0;
    return ui::S_OK;
}

ui::HRESULT TSourceEnumFormatEtc::Clone(std::shared_ptr<ui::IEnumFORMATETC>& ppenum)
{
    // The clone starts at the same position as this enumerator.
    ppenum = std::make_shared<TSourceEnumFormatEtc>(FHasText, FHasRtf, FHasCol, FHasGridCells, FIndex);
    return ui::S_OK;
}

// --- drag starters ---

namespace {

ui::HRESULT RunDrag(TESGDropSource* DropSource, TSourceDataObject& Data, ui::DWORD AllowedEffects, ui::DWORD& Effect)
{
    ui::HRESULT result = ui::DoDragDrop(&Data, DropSource, AllowedEffects, Effect);
    // A last feedback of none overrides whatever result the drag loop returned.
    if (DropSource->NotAccepted()) return ui::DRAGDROP_S_CANCEL;
    return result;
}

}  // namespace

ui::HRESULT StartOleTextDrag(TESGDropSource* DropSource, const std::string& Text, const std::string& RTF,
                             ui::DWORD& Effect, ui::DWORD AllowedEffects, rtl::TMemoryStream* Stream)
{
    // A column of -1 marks a text drag, so text is offered even when it is empty.
    TSourceDataObject data(Text, Stream, -1, RTF);
    return RunDrag(DropSource, data, AllowedEffects, Effect);
}

ui::HRESULT StartOleColumnDrag(TESGDropSource* DropSource, int Col, ui::DWORD AllowedEffects, ui::DWORD& Effect)
{
    // Empty text together with a column index makes CarriesText false, so only the column format
    // is offered.
    TSourceDataObject data("", nullptr, Col, "");
    return RunDrag(DropSource, data, AllowedEffects, Effect);
}

}  // namespace grid
