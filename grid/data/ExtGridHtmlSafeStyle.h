// A cell's style attribute for the HTML export, cut down to the declarations the grid's mini-HTML uses.
#pragma once

#include <string>
#include <string_view>

namespace grid {

// The declarations of a style attribute's value that a page may show: only the properties of
// the grid's own mini-HTML (colours, fonts, alignment, sizes within the cell), each with a
// value of the plain form its property takes (a colour, a font name, a keyword, a number with
// its unit, a length no larger than a page holds: widths and heights up to 100 % or 2000 px,
// font sizes up to 200 px, in pt and em the same). Every other declaration is left out: one that fetches something (url, image-set
// and any other function but rgb), one that takes the cell out of its place (position,
// margins, transforms), escapes and comments. The kept declarations are written as they stand,
// joined by ";"; empty when none is kept.
std::string SafeCellStyle(std::string_view Style);

}  // namespace grid
