// Cutting a long cell text to the beginning that draws what the whole text draws in the cell.
#include "grid/core/CellTextInSight.h"

#include "platform/gfx/Canvas.h"

namespace grid {

namespace {

// The first beginning tried; each next one is twice as long.
constexpr std::size_t FirstCut = 256;
// How far past the rectangle a beginning must run, in lines (line heights for a single line).
constexpr int LinesPast = 2;

// A byte count moved back to the start of the character it falls in.
std::size_t CharBoundary(const std::string& text, std::size_t bytes)
{
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return bytes;
}

// Whether the text laid out as drawn, without an ellipsis, runs past the rectangle by the margin.
bool RunsPast(gfx::TCanvas& canvas, const std::string& head, const rtl::TRect& r, unsigned flags)
{
    const int margin = LinesPast * canvas.TextHeight("gh");
    rtl::TRect m = r;
    const int height = canvas.DrawText(head, m, flags | gfx::DT_CALCRECT);
    if (flags & gfx::DT_SINGLELINE) return m.Width() >= r.Width() + margin;
    return height >= r.Height() + margin;
}

// A single line placed by its left edge, or a word-wrapped text.
bool CanBeCut(const std::string& text, unsigned flags)
{
    if (text.size() <= FirstCut || (flags & gfx::DT_CALCRECT)) return false;
    if (flags & gfx::DT_SINGLELINE) return (flags & (gfx::DT_RIGHT | gfx::DT_CENTER)) == 0;
    return (flags & gfx::DT_WORDBREAK) != 0;
}

}  // namespace

std::string CellTextInSight(gfx::TCanvas& Canvas, const std::string& Text, const rtl::TRect& R, unsigned Flags)
{
    if (!CanBeCut(Text, Flags)) return Text;
    for (std::size_t length = FirstCut; length < Text.size(); length *= 2) {
        const std::size_t cut = CharBoundary(Text, length);
        if (cut == 0) continue;
        std::string head = Text.substr(0, cut);
        if (RunsPast(Canvas, head, R, Flags)) return head;
    }
    return Text;
}

}  // namespace grid
