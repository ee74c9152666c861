// The beginning of a long cell text that draws in the cell what the whole text draws there, so that a repaint lays out about what is seen.
#pragma once

#include <string>

#include "platform/rtl/Types.h"

namespace gfx {
class TCanvas;
}

namespace grid {

// The shortest of the text's beginnings of 256, 512, 1024, ... bytes (cut between
// characters) that runs well past the rectangle: a word-wrapped text (DT_WORDBREAK) by two
// lines below its bottom, a left-aligned single line by two line heights beyond its right
// edge. The lines and glyphs in the rectangle are then those of the whole text: the lines
// of a text, and the places of its glyphs, depend only on the text before them, but for the
// last line or two, which lie out of sight (an ellipsis at the end of the last line in sight
// is placed the same, the text going on past it either way). A text the rectangle may show
// whole, a single line aligned right or centred (placed by its whole width), or a beginning
// that does not run past is given back whole.
std::string CellTextInSight(gfx::TCanvas& Canvas, const std::string& Text, const rtl::TRect& R, unsigned Flags);

}  // namespace grid
