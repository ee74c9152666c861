// Where a long line of text is cut into the pieces that are measured and drawn apart.
#include "platform/gfx/TextPieces.h"

#include <algorithm>
#include <unordered_map>

#include "platform/gfx/GraphicsObjects.h"

namespace gfx::text {

namespace {

// A mark that joins the character before it: a piece never starts with one.
bool JoinsPrevious(char32_t ch)
{
    return (ch >= 0x300 && ch <= 0x36F) || (ch >= 0x1AB0 && ch <= 0x1AFF) || (ch >= 0x1DC0 && ch <= 0x1DFF) ||
           (ch >= 0x20D0 && ch <= 0x20FF) || (ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xFE20 && ch <= 0xFE2F) ||
           ch == 0x200D;
}

// Runs shorter than this are measured as they come: their layout costs no more than a look-up.
constexpr std::size_t ShortestRememberedRun = 32;
// The store is emptied when it holds this many runs.
constexpr std::size_t MaxRememberedRuns = 8192;

std::string FontKey(const TFont& font)
{
    return font.Name() + '\n' + std::to_string(font.Height()) + '\n' + std::to_string(font.Style().Bits()) + '\n' +
           std::to_string(static_cast<int>(font.Pitch())) + '\n' + std::to_string(font.Orientation()) + '\n' +
           std::to_string(font.Charset());
}

// The remembered widths of one font: the font last measured in, as the text fields measure
// in one font at a time.
struct TRememberedWidths {
    std::string Font;
    std::unordered_map<std::u32string, int> Widths;
};

}  // namespace

int RememberedWidth(const TFont& font, const std::u32string& run, const std::function<int()>& measure)
{
    if (run.size() < ShortestRememberedRun) return measure();
    static TRememberedWidths remembered;
    std::string key = FontKey(font);
    if (key != remembered.Font) {
        remembered.Widths.clear();
        remembered.Font = std::move(key);
    }
    if (auto it = remembered.Widths.find(run); it != remembered.Widths.end()) return it->second;
    if (remembered.Widths.size() >= MaxRememberedRuns) remembered.Widths.clear();
    const int width = measure();
    remembered.Widths.emplace(run, width);
    return width;
}

void TLinePrefixWidths::Forget(int from)
{
    if (from < FLineStart) FLineStart = -1;
    FClean = std::min(FClean, from);
    // A piece looks at its characters and the one after it, and at most PieceLength of them.
    while (!FPieces.empty() && FPieces.back().Start + PieceLength >= from) {
        FPieces.pop_back();
        FWidths.pop_back();
    }
    if (FPieces.empty()) FPiecesStart = -1;
}

int TLinePrefixWidths::LineStart(const std::u32string& chars, int pos)
{
    const auto isBreak = [](char32_t ch) { return ch == U'\n' || ch == U'\r'; };
    if (FLineStart >= 0 && FLineStart <= pos) {
        int i = std::max(FClean, FLineStart);
        while (i < pos && !isBreak(chars[i])) ++i;
        if (i >= pos) {
            FClean = std::max(FClean, pos);
            return FLineStart;
        }
    }
    int start = pos;
    while (start > 0 && !isBreak(chars[start - 1])) --start;
    if (start != FLineStart) {
        FPieces.clear();
        FWidths.clear();
        FPiecesStart = -1;
    }
    FLineStart = start;
    FClean = pos;
    return start;
}

bool TLinePrefixWidths::SameFont(const TFont& font)
{
    std::string key = FontKey(font);
    if (key == FFont) return true;
    FFont = std::move(key);
    return false;
}

std::vector<TSpan> LinePieces(const std::u32string& chars, int start, int length)
{
    std::vector<TSpan> pieces;
    const int end = start + length;
    while (start < end) {
        int next = std::min(start + PieceLength, end);
        if (next < end) {
            int blank = next - 1;
            while (blank > start + PieceLength * 3 / 4 && chars[blank] != U' ') --blank;
            if (chars[blank] == U' ') next = blank + 1;
            while (next > start + 1 && JoinsPrevious(chars[next])) --next;
        }
        pieces.push_back({start, next - start});
        start = next;
    }
    return pieces;
}

}  // namespace gfx::text
