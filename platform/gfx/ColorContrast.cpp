// How well two colours set each other apart, on the luminance scale of screen colours.
#include "platform/gfx/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

double LinearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(TColor rgb)
{
    return 0.2126 * LinearChannel(GetRValue(rgb)) + 0.7152 * LinearChannel(GetGValue(rgb)) +
           0.0722 * LinearChannel(GetBValue(rgb));
}

double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Puts the brighter over the darker, so the order of a and b does not matter; the 0.05 offsets
    // keep black finite, and black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColor(TColor fill)
{
    // A tie goes to black; mid grey 128 also picks black, about 5.3 against 3.9.
    return ContrastRatio(clBlack, fill) >= ContrastRatio(clWhite, fill) ? clBlack : clWhite;
}

TColor TextColorOnFill(TColor text, TColor fill, double minRatio)
{
    return ContrastRatio(text, fill) >= minRatio ? text : ReadableTextColor(fill);
}

}  // namespace gfx
