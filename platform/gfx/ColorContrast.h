// How well two colours set each other apart: relative luminance, contrast ratio, and the
// plain text colour that reads best on a fill.
#pragma once

#include "platform/gfx/Color.h"

namespace gfx {

// Relative luminance of an RGB colour value (0xBBGGRR), 0 for black to 1 for white.
double RelativeLuminance(TColor rgb);

// Contrast ratio of two RGB colour values, 1 (equal) to 21 (black on white).
double ContrastRatio(TColor a, TColor b);

// Black or white, whichever contrasts more with the fill (an RGB colour value).
TColor ReadableTextColor(TColor fill);

// The text colour when it contrasts enough with the fill (at least minRatio); otherwise the
// readable one of black and white. Both are RGB colour values.
TColor TextColorOnFill(TColor text, TColor fill, double minRatio = 2.5);

}  // namespace gfx
