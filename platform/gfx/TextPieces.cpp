// Where a long line of text is cut into the pieces that are measured and drawn apart.
#include "platform/gfx/TextPieces.h"

namespace gfx::text {

namespace {

// A mark that joins the character before it: a piece never starts with one.
bool JoinsPrevious(char32_t ch)
{
    return (ch >= 0x300 && ch <= 0x36F) || (ch >= 0x1AB0 && ch <= 0x1AFF) || (ch >= 0x1DC0 && ch <= 0x1DFF) ||
           (ch >= 0x20D0 && ch <= 0x20FF) || (ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xFE20 && ch <= 0xFE2F) ||
           ch == 0x200D;
}

}  // namespace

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
