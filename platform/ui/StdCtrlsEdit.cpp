// The text-field engine: layout of visual lines, caret, selection, keyboard, mouse and clipboard.
#include "platform/ui/StdCtrlsEdit.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/TextPieces.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScrollInfo.h"

namespace ui {

namespace {

// This is the gap between the text and the field's left and right edges. It is counted in the wrap
// width, the scroll limits and the alignment room.
constexpr int TextMargin = 2;

using gfx::text::DrawLineSpan;
using gfx::text::PieceLength;
using gfx::text::PrefixWidth;

// A field the user cannot type into looks so, as the platform draws it: disabled, or
// read-only in the window colour, it has the button-face background. A colour the form
// chose for a read-only field stays.
gfx::TColor BackgroundColor(const TCustomEdit& edit)
{
    if (!edit.Enabled()) return gfx::clBtnFace;
    if (edit.ReadOnly() && edit.Color() == gfx::clWindow) return gfx::clBtnFace;
    return edit.Color();
}

// Only blanks and line breaks separate words, so punctuation counts as part of a word when moving
// by words, deleting by words and double-clicking.
bool IsWordChar(char32_t ch) { return ch != U' ' && ch != U'\t' && ch != U'\n'; }

std::u32string Decode(const std::string& s)
{
    std::u32string chars = rtl::Utf8Decode(s);
    // Line breaks are kept as one LF; a CR of a CR LF pair is dropped. The characters are
    // moved up in place: a text of millions of line breaks takes no second copy.
    std::size_t kept = 0;
    const std::size_t n = chars.size();
    // The write index never passes the read index, so moving characters up in place never
    // overwrites one not yet read. For example, "a\r\nb\rc" becomes "a\nb\nc": a lone CR also
    // becomes LF.
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t ch = chars[i];
        if (ch != U'\r') {
            chars[kept++] = ch;
            continue;
        }
        if (i + 1 < n && chars[i + 1] == U'\n') continue;
        chars[kept++] = U'\n';
    }
    chars.resize(kept);
    return chars;
}

}  // namespace

TCustomEdit::TCustomEdit(rtl::TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 121, 21);
    FColor = gfx::clWindow;
    FTabStop = true;
    FCursor = crIBeam;
    FControlStyle |= csOpaque;
    SetBorderThickness(2);
}

TCustomEdit::~TCustomEdit()
{
    // The caret is only destroyed if this window owns it, since another control may have taken it
    // since.
    if (FCaretCreated && CaretState().Owner == Handle()) DestroyCaret();
}

// --- text ---

std::string TCustomEdit::GetText() const { return FText; }

void TCustomEdit::SetText(const std::string& value)
{
    // The text as the field keeps it is its characters' UTF-8 form, with single LF line
    // breaks: the same text again changes nothing, found without decoding it.
    if (value == FText) return;
    // Input in another line-break form, such as CR LF, never equals FText, so it is decoded and
    // compared again as characters in SetChars.
    SetChars(Decode(value));
}

void TCustomEdit::SetChars(std::u32string chars)
{
    // A one-line field turns line breaks into spaces before comparing, so "a\nb" is kept as "a b".
    if (!FMultiLine) std::replace(chars.begin(), chars.end(), U'\n', U' ');
    if (chars == FChars) return;
    AssignChars(std::move(chars));
    // Text set from code starts afresh: no undo step, caret and scroll at the start. The change is
    // reported through CM_TEXTCHANGED, and layout waits for FlushView.
    FCanUndo = false;
    FAnchor = FCaret = 0;
    FScrollX = 0;
    FTopLine = 0;
    Perform(CM_TEXTCHANGED, 0, 0);
    FViewStale = true;
    Invalidate();
}

void TCustomEdit::Change()
{
    if (OnChange) OnChange(this);
}

void TCustomEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    Invalidate();
}

void TCustomEdit::SetPasswordChar(char32_t value)
{
    if (FPasswordChar == value) return;
    FPasswordChar = value;
    InvalidateLayout();
    Invalidate();
}

void TCustomEdit::SetHideSelection(bool value)
{
    FHideSelection = value;
    Invalidate();
}

void TCustomEdit::SetMultiLine(bool value)
{
    FMultiLine = value;
    InvalidateLayout();
}

void TCustomEdit::SetWordWrapState(bool value)
{
    if (FWordWrap == value) return;
    FWordWrap = value;
    // Wrapped text never scrolls sideways: ScrollCaretIntoView stops before the horizontal part,
    // and UpdateScrollBars leaves out the horizontal bar.
    FScrollX = 0;
    InvalidateLayout();
    UpdateScrollBars();
    Invalidate();
}

void TCustomEdit::SetScrollBarsStyle(TScrollStyle value)
{
    FScrollBars = value;
    ShowScrollBar(Handle(), SB_VERT, value == ssVertical || value == ssBoth);
    ShowScrollBar(Handle(), SB_HORZ, value == ssHorizontal || value == ssBoth);
    InvalidateLayout();
    UpdateScrollBars();
    Invalidate();
}

void TCustomEdit::SetTextAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}

// --- selection ---

int TCustomEdit::SelStart() const { return std::min(FAnchor, FCaret); }

void TCustomEdit::SetSelStart(int value)
{
    int pos = std::clamp(value, 0, static_cast<int>(FChars.size()));
    Select(pos, pos);
}

int TCustomEdit::SelLength() const { return std::abs(FCaret - FAnchor); }

void TCustomEdit::SetSelLength(int value)
{
    int start = SelStart();
    // A negative length counts as 0, and the end is kept within the text: start 3 with length 100
    // in a 10-character text selects 3 to 10.
    Select(start, std::clamp(start + std::max(value, 0), 0, static_cast<int>(FChars.size())));
}

std::string TCustomEdit::SelText() const { return rtl::Utf8Encode(FChars.substr(SelStart(), SelLength())); }

void TCustomEdit::SetSelText(const std::string& value)
{
    // The text is replaced from code, not as a user change, so it adds no undo step and does not
    // set Modified.
    ReplaceRange(SelStart(), SelStart() + SelLength(), Decode(value), false);
}

void TCustomEdit::SelectAll() { Select(0, static_cast<int>(FChars.size())); }

void TCustomEdit::ClearSelection()
{
    if (SelLength() > 0) ReplaceRange(SelStart(), SelStart() + SelLength(), U"", false);
}

void TCustomEdit::Select(int anchor, int caret)
{
    // Both ends are clamped to the text, so callers may pass positions past either end.
    int n = static_cast<int>(FChars.size());
    anchor = std::clamp(anchor, 0, n);
    caret = std::clamp(caret, 0, n);
    if (anchor == FAnchor && caret == FCaret) {
        // The caret did not move, but it is brought into view all the same.
        if (LayoutLive()) ScrollCaretIntoView();
        return;
    }
    FAnchor = anchor;
    FCaret = caret;
    if (LayoutLive()) {
        ScrollCaretIntoView();
        UpdateCaret();
    }
    Invalidate();
}

// Extending keeps the anchor, so Shift with a movement grows or shrinks the selection from where
// it started.
void TCustomEdit::MoveCaret(int pos, bool extend) { Select(extend ? FAnchor : pos, pos); }

// --- undo ---

void TCustomEdit::Undo()
{
    // One level, as the platform's edit has it: undoing again redoes.
    if (!FCanUndo || FReadOnly) return;
    // The step is turned round: what it puts back is what undoing again takes out.
    TUndoStep step = std::move(FUndo);
    // Typing "x" at 5 leaves the step {5, 1, ""}. Undoing splices out 5 to 6, and the step becomes
    // {5, 0, "x"}; undoing again puts "x" back. The selection from before the step comes back, and
    // the current one is kept for the redo.
    int anchor = FUndoAnchor;
    int caret = FUndoCaret;
    FUndo = {step.Start, static_cast<int>(step.Chars.size()), FChars.substr(step.Start, step.Length)};
    FUndoAnchor = FAnchor;
    FUndoCaret = FCaret;
    // SpliceChars is called directly rather than ReplaceRange, so undoing records no step of its
    // own.
    SpliceChars(step.Start, step.Start + step.Length, step.Chars);
    FModified = true;
    Perform(CM_TEXTCHANGED, 0, 0);
    FViewStale = true;
    Select(anchor, caret);
    FlushView();
    Invalidate();
}

void TCustomEdit::ClearUndo()
{
    FCanUndo = false;
    FUndo = {};
}

// --- the field's own menu ---

void TCustomEdit::ShowEditMenu(const rtl::TPoint& screen)
{
    if (FEditMenu == nullptr) {
        FEditMenu = new TPopupMenu(this);
        struct TEntry {
            const char* Caption;
            std::function<void(TCustomEdit*)> Run;
        };
        // The enabled array below is indexed like these entries, separators included, so an entry
        // added here needs its state at the same place there.
        const TEntry entries[] = {
            {"Undo", [](TCustomEdit* e) { e->Undo(); }},
            {"-", nullptr},
            {"Cut", [](TCustomEdit* e) { e->CutToClipboard(); }},
            {"Copy", [](TCustomEdit* e) { e->CopyToClipboard(); }},
            {"Paste", [](TCustomEdit* e) { e->PasteFromClipboard(); }},
            {"Delete", [](TCustomEdit* e) { e->UserDelete(false, false); }},
            {"-", nullptr},
            {"Select All", [](TCustomEdit* e) { e->SelectAll(); }},
        };
        for (const TEntry& entry : entries) {
            auto* item = new TMenuItem(FEditMenu);
            item->SetCaption(entry.Caption);
            if (entry.Run) item->OnClick = [this, run = entry.Run](rtl::TObject*) { run(this); };
            FEditMenu->Items().Add(item);
        }
    }
    // What each entry can do now.
    bool selection = SelLength() > 0;
    bool secret = FPasswordChar != 0;
    // Cut and Copy never work in a password field. Paste also needs text on the clipboard. Select
    // All needs text that is not already all selected.
    const bool enabled[] = {FCanUndo && !FReadOnly,
                            true,
                            selection && !FReadOnly && !secret,
                            selection && !secret,
                            !FReadOnly && Clipboard().HasFormat(CF_TEXT),
                            selection && !FReadOnly,
                            true,
                            !FChars.empty() && SelLength() < static_cast<int>(FChars.size())};
    for (int i = 0; i < FEditMenu->Items().Count(); ++i) FEditMenu->Items()[i]->SetEnabled(enabled[i]);
    FEditMenu->SetPopupComponent(this);
    FEditMenu->Popup(screen.X, screen.Y);
}

// --- clipboard ---

void TCustomEdit::CopyToClipboard()
{
    // A password field never gives its text away.
    if (FPasswordChar != 0 || SelLength() == 0) return;
    Clipboard().SetAsText(SelText());
}

void TCustomEdit::CutToClipboard()
{
    if (FPasswordChar != 0 || SelLength() == 0 || FReadOnly) return;
    CopyToClipboard();
    // With a selection, deleting removes just the selection as one undoable user change.
    UserDelete(false, false);
}

void TCustomEdit::PasteFromClipboard()
{
    std::u32string text = Decode(Clipboard().AsText());
    if (!FMultiLine) {
        // A one-line field takes the first line of a many-line text.
        auto br = text.find(U'\n');
        if (br != std::u32string::npos) text.resize(br);
    }
    // One character the field does not allow, such as a letter in a numbers-only field, turns down
    // the whole paste. Line breaks pass here because only a many-line field still has them.
    for (char32_t ch : text) {
        if (ch != U'\n' && !CharAllowed(ch)) return;
    }
    UserReplaceSelection(text);
}

// --- editing ---

bool TCustomEdit::CharAllowed(char32_t ch) const
{
    // Only the ASCII digits 0 to 9 pass in a numbers-only field.
    if (FNumbersOnly) return ch >= U'0' && ch <= U'9';
    return true;
}

bool TCustomEdit::UserReplaceSelection(const std::u32string& text)
{
    if (FReadOnly) return false;
    std::u32string insert = text;
    int start = SelStart();
    int end = start + SelLength();
    if (FMaxLength > 0) {
        // Room is the limit less the text that stays outside the selection. With a limit of 10, 8
        // characters and 2 of them selected, room is 4, so "abcdef" goes in as "abcd".
        int room = FMaxLength - (static_cast<int>(FChars.size()) - (end - start));
        if (room <= 0) insert.clear();
        else if (static_cast<int>(insert.size()) > room) insert.resize(room);
    }
    // There is nothing to do with nothing to insert and no selection to take out.
    if (insert.empty() && start == end) return false;
    ReplaceRange(start, end, insert, true);
    return true;
}

void TCustomEdit::UserDelete(bool backwards, bool wholeWord)
{
    if (FReadOnly) return;
    int start = SelStart();
    int end = start + SelLength();
    if (start == end) {
        if (backwards) {
            // Backspace at the start and Delete at the end change nothing; by word, they reach
            // WordLeft or WordRight.
            if (start == 0) return;
            start = wholeWord ? WordLeft(start) : start - 1;
        } else {
            if (end >= static_cast<int>(FChars.size())) return;
            end = wholeWord ? WordRight(end) : end + 1;
        }
    }
    ReplaceRange(start, end, U"", true);
}

void TCustomEdit::ReplaceRange(int start, int end, const std::u32string& text, bool user)
{
    std::u32string insert = text;
    if (!FMultiLine) std::replace(insert.begin(), insert.end(), U'\n', U' ');
    // The undo step keeps what the change takes out, not a copy of the whole text: a key in a
    // long text costs what it changes.
    if (user) {
        FUndo = {start, static_cast<int>(insert.size()), FChars.substr(start, end - start)};
        FUndoAnchor = FAnchor;
        FUndoCaret = FCaret;
        FCanUndo = true;
    } else if (FCanUndo && !(FUndo.Start == 0 && FUndo.Length == static_cast<int>(FChars.size()))) {
        // Code changes the text after the user did: undoing gives back the whole text from
        // before the user's change, so the step keeps that text whole.
        std::u32string before = FChars;
        before.replace(FUndo.Start, FUndo.Length, FUndo.Chars);
        FUndo = {0, 0, std::move(before)};
    }
    SpliceChars(start, end, insert);
    // The widened step now covers the whole new text, so undoing replaces everything.
    if (!user && FCanUndo) FUndo.Length = static_cast<int>(FChars.size());
    // After any replacement, the caret sits, unselected, just after the inserted text.
    FAnchor = FCaret = start + static_cast<int>(insert.size());
    if (user) FModified = true;
    Perform(CM_TEXTCHANGED, 0, 0);
    // What the user does shows at once; changes from code (many lines added one by one)
    // are laid out once, when the field is next painted or used.
    if (user && LayoutLive()) {
        FViewStale = false;
        UpdateScrollBars();
        ScrollCaretIntoView();
        UpdateCaret();
    } else {
        FViewStale = true;
    }
    Invalidate();
}

void TCustomEdit::ReplaceText(int start, int end, const std::u32string& text)
{
    int n = static_cast<int>(FChars.size());
    start = std::clamp(start, 0, n);
    // The end is never before the start: (5, 2) in a 10-character text becomes an insertion at 5.
    end = std::clamp(end, start, n);
    ReplaceRange(start, end, text, false);
}

namespace {

// The bytes of the UTF-8 sequence a lead byte starts.
std::size_t SequenceLength(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    // The length is read from the lead byte alone; continuation bytes are not checked.
    return b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
}

}  // namespace

std::size_t TCustomEdit::ByteOffset(int pos) const
{
    // A text of as many bytes as characters is all ASCII.
    if (FText.size() == FChars.size()) return static_cast<std::size_t>(pos);
    int c = FByteMarkChar;
    std::size_t b = FByteMarkByte;
    // The walk starts from whichever of the text start and the last mark is nearer. With the mark
    // at character 100, position 30 starts from 0, and position 80 steps back 20 from the mark. A
    // position past the mark always walks forward from the mark.
    if (pos < c - pos) {
        c = 0;
        b = 0;
    }
    for (; c < pos; ++c) b += SequenceLength(FText[b]);
    for (; c > pos; --c) {
        --b;
        while ((static_cast<unsigned char>(FText[b]) & 0xC0) == 0x80) --b;
    }
    FByteMarkChar = c;
    FByteMarkByte = b;
    return b;
}

void TCustomEdit::SpliceChars(int start, int end, const std::u32string& insert)
{
    const std::size_t from = ByteOffset(start);
    std::size_t to = from;
    if (FText.size() == FChars.size()) to += static_cast<std::size_t>(end - start);
    else
        for (int i = start; i < end; ++i) to += SequenceLength(FText[to]);
    // FText and FChars change together, so FText stays the UTF-8 form of FChars. That is what
    // ByteOffset and the ASCII test rely on.
    FText.replace(from, to - from, rtl::Utf8Encode(insert));
    FChars.replace(start, end - start, insert);
    // Bytes before start are unchanged, so the mark stays valid at the change's start.
    FByteMarkChar = start;
    FByteMarkByte = from;
    const int newEnd = start + static_cast<int>(insert.size());
    // One change after a layout lays out again the lines it touches; more, the whole text.
    FLayoutChange = FLayoutValid ? TLayoutChange{start, end, newEnd} : TLayoutChange{};
    FLayoutValid = false;
    CharsReplaced(start, end, newEnd);
}

void TCustomEdit::AssignChars(std::u32string&& chars)
{
    const int oldEnd = static_cast<int>(FChars.size());
    FText = rtl::Utf8Encode(chars);
    FChars = std::move(chars);
    // The old mark points into the old text, so it goes back to the start.
    FByteMarkChar = 0;
    FByteMarkByte = 0;
    // Every line changes: the text is laid out whole, with no old lines to compare.
    InvalidateLayout();
    CharsReplaced(0, oldEnd, static_cast<int>(FChars.size()));
}

int TCustomEdit::WordLeft(int pos) const
{
    while (pos > 0 && !IsWordChar(FChars[pos - 1])) --pos;
    while (pos > 0 && IsWordChar(FChars[pos - 1])) --pos;
    return pos;
}

int TCustomEdit::WordRight(int pos) const
{
    int n = static_cast<int>(FChars.size());
    while (pos < n && IsWordChar(FChars[pos])) ++pos;
    while (pos < n && !IsWordChar(FChars[pos])) ++pos;
    return pos;
}

std::u32string TCustomEdit::DisplayChars(int start, int length) const
{
    // In a password field, every character shows as the password character. Elsewhere a tab shows
    // as a space, so tabs take a space's width and never jump to stops.
    if (FPasswordChar != 0) return std::u32string(length, FPasswordChar);
    std::u32string s = FChars.substr(start, length);
    std::replace(s.begin(), s.end(), U'\t', U' ');
    return s;
}

// --- layout ---

void TCustomEdit::ApplyCanvasFont() const
{
    // A measuring canvas is made on first use, so the field can measure text before it is ever
    // painted. The font is applied again on each measurement, so font changes are followed.
    if (!FMeasure) FMeasure = std::make_unique<gfx::TCanvas>();
    FMeasure->Font().Assign(&Font());
}

int TCustomEdit::TextWidth(const std::u32string& s) const
{
    if (s.empty()) return 0;
    ApplyCanvasFont();
    return gfx::text::RememberedWidth(FMeasure->Font(), s, [&] { return FMeasure->TextWidth(rtl::Utf8Encode(s)); });
}

int TCustomEdit::CharWidth(char32_t ch) const
{
    // This is a cache for each character, cleared when the font or the enabled state changes.
    auto it = FCharWidths.find(ch);
    if (it != FCharWidths.end()) return it->second;
    int w = TextWidth(std::u32string(1, ch));
    FCharWidths.emplace(ch, w);
    return w;
}

int TCustomEdit::LineHeight() const
{
    ApplyCanvasFont();
    // This is the height of the letters with ascender and descender. It is at least 1, because
    // PosAt and VisibleLineCount divide by it.
    return std::max(1, FMeasure->TextHeight("Ag"));
}

void TCustomEdit::InvalidateLayout()
{
    FLayoutValid = false;
    // Dropping the recorded change makes the next BuildLayout lay out the whole text.
    FLayoutChange = {};
}

bool TCustomEdit::LayoutLive() const { return FLayoutHold == 0 && Showing(); }

void TCustomEdit::HoldLayout(bool hold)
{
    // Holds nest; the layout catches up on scroll bars, scroll position and caret only when the
    // last hold is released.
    FLayoutHold += hold ? 1 : -1;
    if (FLayoutHold == 0 && Showing()) {
        UpdateScrollBars();
        ScrollCaretIntoView();
        UpdateCaret();
        Invalidate();
    }
}

void TCustomEdit::FlushView()
{
    // Edits from code mark the view stale, and scroll bars, scroll position and caret are brought
    // up to date here before the next paint, key or mouse use.
    if (!FViewStale || !LayoutLive()) return;
    FViewStale = false;
    UpdateScrollBars();
    ScrollCaretIntoView();
    UpdateCaret();
}

void TCustomEdit::ShowingChanged()
{
    TCustomControl::ShowingChanged();
    // Scroll bars and caret follow the text once the field can be seen.
    if (Showing()) {
        UpdateScrollBars();
        UpdateCaret();
    }
}

const TEditLineIndex& TCustomEdit::Lines_() const
{
    // The layout is built lazily, on the first use after a change.
    if (!FLayoutValid) BuildLayout();
    return FLayout;
}

namespace {

// The widths of the ASCII characters, looked up by an edit once per layout or measure of the
// whole text: a table look-up a character where a long text wraps or is measured on every key.
class TAsciiWidths {
public:
    explicit TAsciiWidths(const std::function<int(char32_t)>& width) : FWidth(width) { FWidths.fill(-1); }
    int operator()(char32_t ch)
    {
        if (ch >= 0x80) return FWidth(ch);
        int& w = FWidths[ch];
        if (w < 0) w = FWidth(ch);
        return w;
    }

private:
    // This holds only a reference to the width function, so each user keeps that function in a
    // local that outlives this table. A width of -1 marks a character not yet measured.
    const std::function<int(char32_t)>& FWidth;
    std::array<int, 0x80> FWidths;
};

}  // namespace

template <typename TAdd>
void TCustomEdit::WrapFrom(int start, TAdd&& add) const
{
    const int n = static_cast<int>(FChars.size());
    const std::function<int(char32_t)> charWidth = [this](char32_t ch) { return CharWidth(ch); };
    TAsciiWidths widthOf(charWidth);
    // Each round handles one logical line up to its break at br. add receives the visual line and
    // the position its measuring stopped at, and returning false ends the wrapping.
    while (true) {
        int br = start;
        while (br < n && FChars[br] != U'\n') ++br;
        FWrappedChars += static_cast<std::size_t>(br - start);
        if (FLayoutWidth <= 0) {
            // With no wrap width, each logical line is one visual line. A text ending in a line
            // break gets an empty last line starting at its end, and an empty text gets one empty
            // line.
            if (!add(TVisualLine{start, br - start}, br)) return;
        } else {
            // Greedy wrapping at blanks; a word wider than the field breaks between characters.
            int lineStart = start;
            while (true) {
                int width = 0;
                int i = lineStart;
                int lastBlank = -1;
                while (i < br) {
                    int w = widthOf(FPasswordChar != 0 ? FPasswordChar : FChars[i] == U'\t' ? U' ' : FChars[i]);
                    // The i > lineStart test puts at least one character on every line, so a
                    // character wider than the field cannot stop the wrapping from going on.
                    if (width + w > FLayoutWidth && i > lineStart) break;
                    width += w;
                    if (FChars[i] == U' ') lastBlank = i;
                    ++i;
                }
                FWrappedChars += static_cast<std::size_t>(i - lineStart);
                if (i >= br) {
                    if (!add(TVisualLine{lineStart, br - lineStart}, br)) return;
                    break;
                }
                // With characters 10 wide, a width of 50 and "aaa bbbb", the first line stops at i
                // 5 with its last blank at 3. That line is "aaa " (next 4, reach 5), and "bbbb"
                // follows it. With no blank, the line breaks at i.
                int next = lastBlank >= lineStart ? lastBlank + 1 : i;
                if (!add(TVisualLine{lineStart, next - lineStart}, i)) return;
                lineStart = next;
            }
        }
        if (br >= n) break;
        start = br + 1;
    }
}

void TCustomEdit::BuildLayout() const
{
    int n = static_cast<int>(FChars.size());
    if (!FMultiLine) {
        FLayout.clear();
        FLayout.push_back(TVisualLine{0, n}, n);
    } else {
        // An unwrapped memo uses width 0, so each logical line is one visual line however wide.
        const int wrapWidth = FWordWrap ? std::max(0, TextAreaWidth() - 2 * TextMargin) : 0;
        // The lines are built whole when no single change is recorded, when the wrap width
        // changed, when there are no old lines, or when RelayoutChange cannot use the old lines.
        if (FLayoutChange.Start < 0 || wrapWidth != FLayoutWidth || FLayout.empty() || !RelayoutChange()) {
            FLayoutWidth = wrapWidth;
            FLayout.clear();
            // A line for each line break at least: the index is sized once.
            FLayout.reserve(static_cast<std::size_t>(std::count(FChars.begin(), FChars.end(), U'\n')) + 1);
            WrapFrom(0, [this](TVisualLine line, int reach) {
                FLayout.push_back(line, reach);
                return true;
            });
        }
    }
    FLayoutValid = true;
    FLayoutChange = {};
}

// A line depends only on the characters from its start to its reach, and the wrapping from a
// line start only on the text after it. So the lines before the first one that reaches the
// change stay, and laying out again stops where a new line starts where an old one did, past
// the change: the old lines from there on are the new ones, moved by the change's length.
// Typing at the end of a long text lays out its last line or two.
bool TCustomEdit::RelayoutChange() const
{
    const TLayoutChange change = FLayoutChange;
    // Old lines after the change start delta characters earlier than they will now: typing one
    // character makes delta 1.
    const int delta = change.NewEnd - change.OldEnd;
    const std::size_t first = FLayout.FirstReaching(change.Start);
    // If no line reaches the change, the old lines are of no use, and the whole text is laid out.
    if (first == FLayout.size()) return false;
    std::vector<TVisualLine> lines;
    std::vector<int> reaches;
    std::size_t old = first;
    std::size_t resume = FLayout.size();
    WrapFrom(FLayout[first].Start, [&](TVisualLine line, int reach) {
        // Only a new line starting at or past the change's new end can coincide with an old one.
        // Its start is moved back by delta and looked for among the old lines, which are in
        // increasing order, so the search only moves forward.
        if (line.Start >= change.NewEnd) {
            const int oldStart = line.Start - delta;
            while (old < FLayout.size() && FLayout[old].Start < oldStart) ++old;
            if (old < FLayout.size() && FLayout[old].Start == oldStart) {
                resume = old;
                return false;
            }
        }
        lines.push_back(line);
        reaches.push_back(reach);
        return true;
    });
    // The lines from first up to resume are replaced by the new ones, and the old lines kept after
    // them are moved by delta.
    FLayout.Replace(first, resume, lines, reaches, delta);
    return true;
}

int TCustomEdit::LineOfPos(int pos) const
{
    // The lines start at increasing positions: the last one starting at or before pos.
    return static_cast<int>(Lines_().LineAt(pos));
}

void TCustomEdit::SetTextOrigin(int left, int top)
{
    if (left == FOriginLeft && top == FOriginTop) return;
    FOriginLeft = left;
    FOriginTop = top;
    UpdateCaret();
}

// A text origin set from outside applies only to one-line fields; a negative value keeps the
// default margin.
int TCustomEdit::LeftMargin() const { return !FMultiLine && FOriginLeft >= 0 ? FOriginLeft : TextMargin; }

int TCustomEdit::SingleLineTop() const
{
    if (FOriginTop >= 0) return FOriginTop;
    // A one-line field's text is centred vertically: a client height of 21 and a line height of 13
    // give a top of 4.
    return std::max(0, (ClientHeight() - LineHeight()) / 2);
}

int TCustomEdit::TextLeft(int line) const
{
    const int margin = LeftMargin();
    // An unwrapped memo always starts at the margin; alignment applies to one-line fields and
    // wrapped lines.
    if (FAlignment == taLeftJustify || (FMultiLine && !FWordWrap)) return margin;
    const TVisualLine& l = Lines_()[line];
    const auto measure = [this](int start, int count) { return TextWidth(DisplayChars(start, count)); };
    int width = PrefixWidth(FChars, {l.Start, l.Length}, l.Length, measure);
    // The room is the area width less both margins and the line's width. An area of 100, margin 2
    // and a width of 40 give 56, so right alignment starts at 58 and centring at 30. A line too
    // wide for the field starts at the margin.
    int room = TextAreaWidth() - margin - TextMargin - width;
    if (room <= 0) return margin;
    return margin + (FAlignment == taRightJustify ? room : room / 2);
}

int TCustomEdit::XOfPos(int pos) const
{
    int line = LineOfPos(pos);
    const TVisualLine& l = Lines_()[line];
    // A position at a wrap point belongs to the later line, so the caret shows at the start of the
    // next visual line.
    int count = std::clamp(pos - l.Start, 0, l.Length);
    const auto measure = [this](int start, int count) { return TextWidth(DisplayChars(start, count)); };
    return TextLeft(line) + PrefixWidth(FChars, {l.Start, l.Length}, count, measure) - FScrollX;
}

int TCustomEdit::PosAt(int x, int y) const
{
    const auto& lines = Lines_();
    int line = FMultiLine ? FTopLine + std::max(0, y - FirstLineTop()) / LineHeight() : 0;
    // A point above or below the text maps to the first or last line.
    line = std::clamp(line, 0, static_cast<int>(lines.size()) - 1);
    const TVisualLine& l = lines[line];
    int left = TextLeft(line) - FScrollX;
    if (l.Length > PieceLength) {
        const auto measure = [this](int start, int count) { return TextWidth(DisplayChars(start, count)); };
        // The first character whose middle lies right of x, found in halves: the widths
        // of the line's beginnings grow with their length.
        int lo = 1, hi = l.Length + 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            const int before = PrefixWidth(FChars, {l.Start, l.Length}, mid - 1, measure);
            // The character under x is split at its middle, and a click in its left half lands
            // before it. For example, with characters 10 wide and left 0, x 14 lies before
            // character 1's middle at 15, so it gives position 1.
            if (x < left + (before + PrefixWidth(FChars, {l.Start, l.Length}, mid, measure)) / 2) hi = mid;
            else lo = mid + 1;
        }
        return l.Start + lo - 1;
    }
    int best = l.Start;
    int prev = 0;
    for (int i = 1; i <= l.Length; ++i) {
        int w = TextWidth(DisplayChars(l.Start, i));
        if (x < left + (prev + w) / 2) break;
        best = l.Start + i;
        prev = w;
    }
    return best;
}

// Two pixels and the top margin are kept out of the height, and at least one line always counts as
// visible.
int TCustomEdit::VisibleLineCount() const { return std::max(1, (ClientHeight() - 2 - FTextTopMargin) / LineHeight()); }

void TCustomEdit::SetTextTopMargin(int value)
{
    value = std::max(0, value);
    if (value == FTextTopMargin) return;
    FTextTopMargin = value;
    UpdateCaret();
    Invalidate();
}

void TCustomEdit::SetTopLine(int line)
{
    // The view is flushed first, so the line count used for the limit is up to date. For example,
    // 50 lines with 10 visible allow a top line of at most 40.
    FlushView();
    int maxTop = std::max(0, static_cast<int>(Lines_().size()) - VisibleLineCount());
    line = std::clamp(line, 0, maxTop);
    if (line == FTopLine) return;
    FTopLine = line;
    UpdateScrollBars();
    UpdateCaret();
    Invalidate();
}

void TCustomEdit::ScrollCaretIntoView()
{
    if (FMultiLine) {
        int line = LineOfPos(FCaret);
        if (line < FTopLine) SetTopLine(line);
        else if (line >= FTopLine + VisibleLineCount()) SetTopLine(line - VisibleLineCount() + 1);
        if (FWordWrap) return;
    }
    int before = FScrollX;
    int x = XOfPos(FCaret);
    int right = TextAreaWidth() - TextMargin;
    const int left = LeftMargin();
    if (x < left) {
        // Scrolling jumps an extra quarter of the area, so the caret does not sit at the edge. For
        // example, with an area of 200, the right limit at 198 and the caret at 230, the scroll
        // grows by 32 + 50 = 82.
        FScrollX = std::max(0, FScrollX - (left - x) - TextAreaWidth() / 4);
        Invalidate();
    } else if (x > right) {
        FScrollX += x - right + TextAreaWidth() / 4;
        Invalidate();
    }
    if (!FMultiLine && x >= left && FScrollX > 0) {
        // Text shorter than the field again: show it from its start.
        const TVisualLine& l = Lines_()[0];
        const auto measure = [this](int start, int count) { return TextWidth(DisplayChars(start, count)); };
        if (PrefixWidth(FChars, {l.Start, l.Length}, l.Length, measure) + left + TextMargin <= TextAreaWidth()) {
            FScrollX = 0;
            Invalidate();
        }
    }
    if (FMultiLine && FScrollX != before) UpdateScrollBars();
}

void TCustomEdit::UpdateCaret()
{
    // The caret exists only while the field has the focus and WM_SETFOCUS has created it.
    if (!FCaretCreated || !Focused()) return;
    int line = LineOfPos(FCaret);
    int y = FMultiLine ? FirstLineTop() + (line - FTopLine) * LineHeight() : SingleLineTop();
    SetCaretPos(XOfPos(FCaret), y);
}

void TCustomEdit::UpdateScrollBars()
{
    if (!FMultiLine) return;
    if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
        SCROLLINFO info;
        info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        info.nMax = static_cast<int>(Lines_().size()) - 1;
        // The bar keeps its page within its range: one line or none needs no line height.
        info.nPage = static_cast<UINT>(Lines_().size() <= 1 ? 1 : VisibleLineCount());
        info.nPos = FTopLine;
        SetScrollInfo(Handle(), SB_VERT, info, true);
    }
    if ((FScrollBars == ssHorizontal || FScrollBars == ssBoth) && !FWordWrap) {
        SCROLLINFO info;
        info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        // The range is inclusive, hence the -1. It covers the widest line and both margins, with
        // one area width as the page.
        info.nMax = std::max(0, WidestLine() + 2 * TextMargin - 1);
        info.nPage = static_cast<UINT>(std::max(1, TextAreaWidth()));
        info.nPos = FScrollX;
        SetScrollInfo(Handle(), SB_HORZ, info, true);
    }
}

int TCustomEdit::WidestLine() const
{
    int widest = 0;
    const std::function<int(char32_t)> charWidth = [this](char32_t ch) { return CharWidth(ch); };
    TAsciiWidths widthOf(charWidth);
    for (const TVisualLine& l : Lines_()) {
        int w = 0;
        // This adds the width of each character; every call walks every line of the text.
        for (int i = l.Start; i < l.Start + l.Length; ++i)
            w += widthOf(FPasswordChar != 0 ? FPasswordChar : FChars[i] == U'\t' ? U' ' : FChars[i]);
        widest = std::max(widest, w);
    }
    return widest;
}

void TCustomEdit::SetScrollX(int value)
{
    // The scroll goes no further than to show the widest line's end with its margins.
    int limit = std::max(0, WidestLine() + 2 * TextMargin - TextAreaWidth());
    value = std::clamp(value, 0, limit);
    if (value == FScrollX) return;
    FScrollX = value;
    UpdateScrollBars();
    UpdateCaret();
    Invalidate();
}

void TCustomEdit::WMScroll(TMessage& Message, int bar)
{
    if (!FMultiLine) return;
    int code = LOWORD(Message.WParam);
    if (bar == SB_HORZ) {
        int page = std::max(1, TextAreaWidth() - 16);
        switch (code) {
        case SB_LINELEFT: SetScrollX(FScrollX - 8); break;
        case SB_LINERIGHT: SetScrollX(FScrollX + 8); break;
        case SB_PAGELEFT: SetScrollX(FScrollX - page); break;
        case SB_PAGERIGHT: SetScrollX(FScrollX + page); break;
        case SB_LEFT: SetScrollX(0); break;
        // The widest line's width is past the limit, so SetScrollX stops this at the last
        // position.
        case SB_RIGHT: SetScrollX(WidestLine()); break;
        case SB_THUMBTRACK:
        // The position comes from the 16-bit high word of the scroll message.
        case SB_THUMBPOSITION: SetScrollX(HIWORD(Message.WParam)); break;
        default: break;
        }
        return;
    }
    switch (code) {
    case SB_LINEUP: SetTopLine(FTopLine - 1); break;
    case SB_LINEDOWN: SetTopLine(FTopLine + 1); break;
    case SB_PAGEUP: SetTopLine(FTopLine - VisibleLineCount()); break;
    case SB_PAGEDOWN: SetTopLine(FTopLine + VisibleLineCount()); break;
    case SB_TOP: SetTopLine(0); break;
    case SB_BOTTOM: SetTopLine(static_cast<int>(Lines_().size())); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTopLine(HIWORD(Message.WParam)); break;
    default: break;
    }
}

// --- painting ---

void TCustomEdit::Paint()
{
    // The view is brought up to date before drawing, so scroll position and layout match what is
    // drawn.
    FlushView();
    gfx::TCanvas& c = Canvas();
    rtl::TRect client = ClientRect();
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(BackgroundColor(*this));
    c.FillRect(client);
    c.Font().Assign(&Font());
    if (!Enabled()) c.Font().SetColor(gfx::clGrayText);
    int lh = LineHeight();
    const auto& lines = Lines_();
    bool showSel = SelLength() > 0 && (Focused() || !FHideSelection);
    int selA = SelStart();
    int selB = selA + SelLength();
    int first = FMultiLine ? FTopLine : 0;
    // One line past the visible count is drawn, so a line partly cut off at the bottom still
    // shows.
    int last = FMultiLine ? std::min(static_cast<int>(lines.size()), first + VisibleLineCount() + 1)
                          : static_cast<int>(lines.size());
    const auto measure = [this](int start, int count) { return TextWidth(DisplayChars(start, count)); };
    int y = 0;
    const auto draw = [&](int x, int start, int count) {
        c.TextOut(x, y, rtl::Utf8Encode(DisplayChars(start, count)));
    };
    for (int i = first; i < last; ++i) {
        const TVisualLine& l = lines[i];
        y = FMultiLine ? FirstLineTop() + (i - first) * lh : SingleLineTop();
        int x = TextLeft(i) - FScrollX;
        c.Brush().SetStyle(gfx::bsClear);
        DrawLineSpan(FChars, {l.Start, l.Length}, {l.Start, l.Length}, x, ClientWidth(), measure, draw);
        if (!showSel) continue;
        int a = std::max(selA, l.Start);
        int b = std::min(selB, l.Start + l.Length);
        // A selected line break shows as a small highlighted block at the line's end.
        bool breakSelected = FMultiLine && selA <= l.Start + l.Length && selB > l.Start + l.Length;
        if (a >= b && !breakSelected) continue;
        int xa = x + PrefixWidth(FChars, {l.Start, l.Length}, std::max(0, a - l.Start), measure);
        int xb = x + PrefixWidth(FChars, {l.Start, l.Length}, std::max(0, b - l.Start), measure);
        if (breakSelected) xb += 4;
        c.Brush().SetStyle(gfx::bsSolid);
        c.Brush().SetColor(gfx::clHighlight);
        c.FillRect(rtl::Rect(xa, y, xb, y + lh));
        if (a < b) {
            c.Font().SetColor(gfx::clHighlightText);
            c.Brush().SetStyle(gfx::bsClear);
            // The selected part is drawn again over its highlight, in the highlight text colour.
            // The colour is then set back for the next lines.
            DrawLineSpan(FChars, {l.Start, l.Length}, {a, b - a}, x, ClientWidth(), measure, draw);
            c.Font().SetColor(Enabled() ? Font().Color() : gfx::clGrayText);
        }
    }
}

// --- messages ---

void TCustomEdit::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        // A memo takes Enter and Tab from the dialog only when it is set to want them.
        if (FMultiLine && FWantReturns) Message.Result |= DLGC_WANTALLKEYS;
        if (FMultiLine && FWantTabs) Message.Result |= DLGC_WANTTAB;
        return;
    case WM_SETFOCUS:
        TCustomControl::WndProc(Message);
        if (HasCaret()) {
            // The caret is 1 pixel wide and one line high.
            CreateCaret(Handle(), nullptr, 1, LineHeight());
            FCaretCreated = true;
        }
        UpdateCaret();
        if (FCaretCreated) ShowCaret(Handle());
        Invalidate();
        return;
    case CM_ENTER:
        // Selected when the field is entered from another control of its form, not each time
        // the keyboard comes back to it: after a box or another window the field keeps its
        // caret and selection, and the next key does not replace its text.
        if (FAutoSelect && !FMultiLine && GetKeyState(VK_LBUTTON) >= 0) SelectAll();
        TCustomControl::WndProc(Message);
        return;
    case WM_KILLFOCUS:
        if (FCaretCreated && CaretState().Owner == Handle()) DestroyCaret();
        FCaretCreated = false;
        // A drag selection ends when the focus goes, so a later move without a press does not
        // extend the selection.
        FSelecting = false;
        Invalidate();
        TCustomControl::WndProc(Message);
        return;
    case CM_TEXTCHANGED:
        TCustomControl::WndProc(Message);
        // Each change of the text (SetChars, ReplaceRange, Undo) reaches Change through this
        // message, which is where a subclass can filter it.
        Change();
        return;
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
        // Widths measured with the old font or state are dropped, and the lines are laid out
        // again.
        FCharWidths.clear();
        InvalidateLayout();
        TCustomControl::WndProc(Message);
        Invalidate();
        return;
    case WM_CONTEXTMENU:
        // The field's own menu is used only when the form gave it no popup menu and no
        // context-popup handler.
        if (PopupMenu() == nullptr && !OnContextPopup && HasCaret()) {
            ShowEditMenu({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
            Message.Result = 1;
            return;
        }
        break;
    case WM_VSCROLL: WMScroll(Message, SB_VERT); return;
    case WM_HSCROLL: WMScroll(Message, SB_HORZ); return;
    case WM_COPY: CopyToClipboard(); return;
    case WM_CUT: CutToClipboard(); return;
    case WM_PASTE: PasteFromClipboard(); return;
    case WM_CLEAR:
        if (!FReadOnly) UserDelete(false, false);
        return;
    case WM_UNDO: Undo(); return;
    default: break;
    }
    TCustomControl::WndProc(Message);
}

void TCustomEdit::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    // The editing keys are kept apart in EditKeyDown, so a combo can run them alone after its own
    // keys.
    EditKeyDown(Key, Shift);
}

void TCustomEdit::EditKeyDown(WORD& Key, TShiftState Shift)
{
    FlushView();
    if (Key == 0) return;
    bool shift = (Shift & ssShift) != 0;
    bool ctrl = (Shift & ssCtrl) != 0;
    // Keys with Alt are left to menus and the combo.
    if (Shift & ssAlt) return;
    int n = static_cast<int>(FChars.size());
    const auto& lines = Lines_();
    int line = LineOfPos(FCaret);
    auto vertical = [&](int delta) {
        int target = std::clamp(line + delta, 0, static_cast<int>(lines.size()) - 1);
        int x = XOfPos(FCaret);
        // The caret keeps its x. If the target line is out of view, the view scrolls first and y
        // is worked out again, so PosAt reads the target line.
        int y = FirstLineTop() + (target - FTopLine) * LineHeight();
        if (target < FTopLine || target >= FTopLine + VisibleLineCount()) {
            SetTopLine(delta < 0 ? target : target - VisibleLineCount() + 1);
            y = FirstLineTop() + (target - FTopLine) * LineHeight();
        }
        MoveCaret(PosAt(x, y), shift);
    };
    switch (Key) {
    case VK_LEFT:
        // A selection collapses to its edge without moving further.
        if (!shift && SelLength() > 0) MoveCaret(SelStart(), false);
        else MoveCaret(ctrl ? WordLeft(FCaret) : std::max(0, FCaret - 1), shift);
        break;
    case VK_RIGHT:
        if (!shift && SelLength() > 0) MoveCaret(SelStart() + SelLength(), false);
        else MoveCaret(ctrl ? WordRight(FCaret) : std::min(n, FCaret + 1), shift);
        break;
    // In a one-line field, Home and End go to the whole text's ends; in a memo they go to the
    // visual line's ends, and with Ctrl to the text's ends.
    case VK_HOME: MoveCaret(ctrl || !FMultiLine ? 0 : lines[line].Start, shift); break;
    case VK_END: MoveCaret(ctrl || !FMultiLine ? n : lines[line].Start + lines[line].Length, shift); break;
    case VK_UP:
        if (FMultiLine) vertical(-1);
        else MoveCaret(std::max(0, FCaret - 1), shift);
        break;
    case VK_DOWN:
        if (FMultiLine) vertical(1);
        else MoveCaret(std::min(n, FCaret + 1), shift);
        break;
    case VK_PRIOR:
        if (FMultiLine) vertical(-VisibleLineCount());
        break;
    case VK_NEXT:
        if (FMultiLine) vertical(VisibleLineCount());
        break;
    case VK_DELETE:
        // Shift+Del cuts, Ctrl+Ins copies and Shift+Ins pastes, as well as the Ctrl letter keys
        // below.
        if (shift) CutToClipboard();
        else UserDelete(false, ctrl);
        break;
    case VK_INSERT:
        if (ctrl) CopyToClipboard();
        else if (shift) PasteFromClipboard();
        break;
    default:
        if (!ctrl) return;
        switch (Key) {
        case 'A': SelectAll(); break;
        case 'C': CopyToClipboard(); break;
        case 'X': CutToClipboard(); break;
        case 'V': PasteFromClipboard(); break;
        case 'Z': Undo(); break;
        default: return;
        }
        break;
    }
}

void TCustomEdit::KeyPress(char32_t& Key)
{
    TCustomControl::KeyPress(Key);
    EditKeyPress(Key);
}

void TCustomEdit::EditKeyPress(char32_t& Key)
{
    FlushView();
    char32_t ch = Key;
    if (ch == 0) return;
    // Character 8 is Backspace.
    if (ch == 8) {
        UserDelete(true, false);
        return;
    }
    if (ch == U'\r') {
        // Enter and Tab are typed only into a memo that wants them; elsewhere they are dropped.
        if (FMultiLine && FWantReturns) UserReplaceSelection(U"\n");
        return;
    }
    if (ch == U'\t') {
        if (FMultiLine && FWantTabs) UserReplaceSelection(U"\t");
        return;
    }
    if (ch < 32 || ch == 127) return;
    if (!CharAllowed(ch)) return;
    UserReplaceSelection(std::u32string(1, ch));
}

// --- mouse ---

void TCustomEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    FlushView();
    // A right click takes the focus, so the field's menu acts on this field.
    if (Button == mbRight && !Focused() && CanFocus()) SetFocus();
    if (Button == mbLeft) {
        if (!Focused() && CanFocus()) SetFocus();
        int pos = PosAt(X, Y);
        if (Shift & ssShift) MoveCaret(pos, true);
        else Select(pos, pos);
        // This starts a drag: moves with the left button down extend the selection until the
        // button comes up.
        FSelecting = true;
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FSelecting && (Shift & ssLeft)) MoveCaret(PosAt(X, Y), true);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) FSelecting = false;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomEdit::DblClick()
{
    // A double click selects the word under the caret.
    int n = static_cast<int>(FChars.size());
    // MouseDown has already put the caret at the click. For example, clicking in "foo bar" at
    // position 5 selects 4 to 7, "bar".
    int a = FCaret;
    int b = FCaret;
    while (a > 0 && IsWordChar(FChars[a - 1])) --a;
    while (b < n && IsWordChar(FChars[b])) ++b;
    Select(a, b);
    TCustomControl::DblClick();
}

bool TCustomEdit::DoMouseWheel(TShiftState Shift, int WheelDelta, rtl::TPoint MousePos)
{
    if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (!FMultiLine) return false;
    // Each wheel notch (WHEEL_DELTA) scrolls 3 lines. Deltas below a notch divide to 0 and do not
    // scroll.
    SetTopLine(FTopLine - WheelDelta / WHEEL_DELTA * 3);
    return true;
}

void TCustomEdit::Resize()
{
    // A new width changes where lines wrap, so the layout is rebuilt.
    InvalidateLayout();
    if (LayoutLive()) UpdateScrollBars();
    TCustomControl::Resize();
}

void TCustomEdit::FontChanged()
{
    FCharWidths.clear();
    InvalidateLayout();
    TCustomControl::FontChanged();
}

// --- TEdit ---

TEdit::TEdit(rtl::TComponent* AOwner) : TCustomEdit(AOwner) {}

// --- TMemo ---

TMemo::TMemo(rtl::TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this))
{
    SetBounds(0, 0, 185, 89);
    SetMultiLine(true);
    SetWordWrapState(true);
    SetAutoSelect(false);
}

TMemo::~TMemo() = default;

void TMemo::Change()
{
    // The line cache is told first, so OnChange handlers that read the lines see the new text.
    FLines->TextChanged();
    TCustomEdit::Change();
}

std::string TMemo::GetText() const
{
    std::string out;
    for (char32_t ch : Chars()) {
        // Line breaks are kept as LF inside the field and given out as CR LF.
        if (ch == U'\n') out += "\r\n";
        else rtl::Utf8AppendChar(out, ch);
    }
    return out;
}

void TMemo::SetText(const std::string& value) { TCustomEdit::SetText(value); }

// The lines as the memo shows them; a text ending in a line break has no empty last line,
// so that adding lines keeps a break after each of them, as the class library's memo does.
const std::vector<std::string>& TMemoStrings::Lines() const
{
    if (FCacheValid) return FCache;
    FCache.clear();
    const std::u32string& chars = FMemo->Chars();
    std::string cur;
    for (char32_t ch : chars) {
        if (ch == U'\n') {
            FCache.push_back(cur);
            cur.clear();
        } else {
            rtl::Utf8AppendChar(cur, ch);
        }
    }
    // For example, "a\nb\n" gives ["a", "b"], "a\n\nb" gives ["a", "", "b"], and "" gives no
    // lines.
    if (!cur.empty()) FCache.push_back(cur);
    FCacheValid = true;
    return FCache;
}

int TMemoStrings::LineStart(int index) const
{
    const std::u32string& chars = FMemo->Chars();
    int line = 0;
    // This is a scan from the start of the text. An index past the last line gives the text's end.
    for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
        if (line == index) return i;
        if (chars[i] == U'\n') ++line;
    }
    return static_cast<int>(chars.size());
}

std::u32string TMemoStrings::LineChars(const std::string& s)
{
    std::u32string line = rtl::Utf8Decode(s);
    // Breaks inside one string become spaces, so each string added stays one line.
    std::replace(line.begin(), line.end(), U'\r', U' ');
    std::replace(line.begin(), line.end(), U'\n', U' ');
    return line;
}

std::string TMemoStrings::Get(int index) const
{
    const auto& lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    return lines[index];
}

int TMemoStrings::GetCount() const { return static_cast<int>(Lines().size()); }

void TMemoStrings::Insert(int index, const std::string& s)
{
    int count = GetCount();
    CheckIndex(index, count + 1);
    const std::u32string& chars = FMemo->Chars();
    std::u32string line = LineChars(s);
    int end = static_cast<int>(chars.size());
    // A last line with no break after it gets one first: appending "b" to "a" gives "a\nb".
    // Appending to "a\n" gives "a\nb\n".
    if (index == count && end > 0 && chars.back() != U'\n') {
        FMemo->ReplaceText(end, end, U"\n" + line);
        return;
    }
    int at = index == count ? end : LineStart(index);
    if (index == count) {
        // Appending keeps the split lines: adding many lines stays linear.
        std::vector<std::string> lines = std::move(FCache);
        bool valid = FCacheValid;
        FMemo->ReplaceText(at, at, line + U"\n");
        if (valid) {
            lines.push_back(rtl::Utf8Encode(line));
            FCache = std::move(lines);
            FCacheValid = true;
        }
        return;
    }
    FMemo->ReplaceText(at, at, line + U"\n");
}

void TMemoStrings::Delete(int index)
{
    CheckIndex(index, GetCount());
    const std::u32string& chars = FMemo->Chars();
    int start = LineStart(index);
    int stop = start;
    while (stop < static_cast<int>(chars.size()) && chars[stop] != U'\n') ++stop;
    if (stop < static_cast<int>(chars.size())) ++stop;  // with its line break
    else if (start > 0) --start;                        // the last line: the break before it
    FMemo->ReplaceText(start, stop, U"");
}

// This calls the edit's own SetText, so the text is set from code and leaves no undo step.
void TMemoStrings::Clear() { FMemo->TCustomEdit::SetText(""); }

void TMemoStrings::Put(int index, const std::string& s)
{
    CheckIndex(index, GetCount());
    const std::u32string& chars = FMemo->Chars();
    int start = LineStart(index);
    int stop = start;
    while (stop < static_cast<int>(chars.size()) && chars[stop] != U'\n') ++stop;
    // Only the line's characters are replaced; its break stays.
    FMemo->ReplaceText(start, stop, LineChars(s));
}

std::string TMemoStrings::Text() const { return FMemo->GetText(); }

void TMemoStrings::SetText(std::string_view text) { FMemo->TCustomEdit::SetText(std::string(text)); }

// Each update begun holds the layout, and the last one ended lays out once.
void TMemoStrings::SetUpdateState(bool updating) { FMemo->HoldLayout(updating); }

}  // namespace ui
