// Long lines of text measured and drawn in pieces, so that a key or a repaint lays out the pieces it changes or shows, not the whole line.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace gfx {
class TFont;
}

namespace gfx::text {

// A line longer than this is measured and drawn in pieces of about this many characters:
// typing at the end of a line of thousands of characters then lays out one short piece per
// key instead of the whole line, and a repaint lays out only the pieces in sight. Shorter
// lines are laid out whole.
constexpr int PieceLength = 256;

// Characters [Start, Start + Length) of a text.
struct TSpan {
    int Start = 0;
    int Length = 0;
};

// The pieces of a long line end after a blank where one lies in a piece's last quarter, so
// that no pair of letters is measured apart; they depend only on the text before them, so
// that typing at the line's end changes its last piece only.
std::vector<TSpan> LinePieces(const std::u32string& chars, int start, int length);

// The width of a run of characters in a font, as `measure` lays it out. The widths of long runs
// (the pieces of a long line) are remembered by font and text: placing the caret at the end of
// a long line or painting it sums the widths of every piece before, and a key then lays out
// only the piece it changed, so its work is bounded by what it changes and shows.
int RememberedWidth(const TFont& font, const std::u32string& run, const std::function<int()>& measure);

// The width of the first `count` characters of the line; `measure(start, count)` gives
// the width of a run of characters laid out as one.
template <typename TMeasure>
int PrefixWidth(const std::u32string& chars, const TSpan& line, int count, TMeasure&& measure)
{
    if (line.Length <= PieceLength) return measure(line.Start, count);
    const int end = line.Start + count;
    int width = 0;
    for (const TSpan& piece : LinePieces(chars, line.Start, line.Length)) {
        if (piece.Start >= end) break;
        width += measure(piece.Start, std::min(piece.Length, end - piece.Start));
    }
    return width;
}

// The widths of the pieces of a long line's beginning, kept from one measure to the next while
// the text they looked at stays: the place of a caret at the end of a long line then costs the
// pieces changed since the last measure, not the whole line. It also keeps where the line
// starts, so that finding it again costs the characters typed since.
class TLinePrefixWidths {
public:
    // The characters from `from` on changed (or were put in or taken out).
    void Forget(int from);
    // The start of the line holding the character at pos (after the last line break before it).
    int LineStart(const std::u32string& chars, int pos);
    // PrefixWidth(chars, line, count, measure) in the font, with the pieces measured before and
    // still the same taken from memory. The line may be given ending early, as long as it
    // reaches more than PieceLength characters past count or ends where the line does.
    template <typename TMeasure>
    int Width(const TFont& font, const std::u32string& chars, const TSpan& line, int count, TMeasure&& measure)
    {
        if (line.Length <= PieceLength) return measure(line.Start, count);
        if (line.Start != FPiecesStart || !SameFont(font)) {
            FPiecesStart = line.Start;
            FPieces.clear();
            FWidths.clear();
        }
        const int end = line.Start + count;
        const int known = FPieces.empty() ? line.Start : FPieces.back().Start + FPieces.back().Length;
        // Only pieces starting before `end` are kept: they do not depend on where the line ends.
        if (known < end)
            for (const TSpan& piece : LinePieces(chars, known, line.Start + line.Length - known)) {
                if (piece.Start >= end) break;
                FPieces.push_back(piece);
                FWidths.push_back(-1);
            }
        int width = 0;
        for (std::size_t i = 0; i < FPieces.size() && FPieces[i].Start < end; ++i) {
            const TSpan& piece = FPieces[i];
            if (piece.Start + piece.Length > end) {
                width += measure(piece.Start, end - piece.Start);
                break;
            }
            if (FWidths[i] < 0) FWidths[i] = measure(piece.Start, piece.Length);
            width += FWidths[i];
        }
        return width;
    }

private:
    bool SameFont(const TFont& font);
    int FLineStart = -1;
    int FClean = 0;  // [FLineStart, FClean) holds no line break
    int FPiecesStart = -1;
    std::string FFont;
    std::vector<TSpan> FPieces;
    std::vector<int> FWidths;
};

// Draws the characters [from, to) of the line whose left edge is at x, with `draw(x,
// start, count)`; of a long line only the pieces left of `right` and right of 0.
template <typename TMeasure, typename TDraw>
void DrawLineSpan(const std::u32string& chars, const TSpan& line, TSpan span, int x, int right, TMeasure&& measure,
                  TDraw&& draw)
{
    const int to = span.Start + span.Length;
    if (line.Length <= PieceLength) {
        draw(x + PrefixWidth(chars, line, span.Start - line.Start, measure), span.Start, span.Length);
        return;
    }
    for (const TSpan& piece : LinePieces(chars, line.Start, line.Length)) {
        if (x >= right || piece.Start >= to) break;
        const int width = measure(piece.Start, piece.Length);
        const int a = std::max(span.Start, piece.Start), b = std::min(to, piece.Start + piece.Length);
        if (a < b && x + width > 0) draw(x + measure(piece.Start, a - piece.Start), a, b - a);
        x += width;
    }
}

}  // namespace gfx::text
