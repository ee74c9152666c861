// Cell texts made safe for the HTML export: the grid's own mini-HTML tags kept, any other markup written as text.
#pragma once

#include <string>
#include <string_view>

namespace grid {

// A value for an attribute between quotation marks: "&", "<", ">", the quotation mark and
// the apostrophe as references, so that the value can never end the attribute or the tag.
std::string HtmlAttributeText(std::string_view Value);

// True for a link or picture address a page may open: one that starts with http:, https:,
// mailto: or file: (any case, after leading blanks and control characters). Anything else,
// a javascript: or data: address above all, would run or show what the cell's author chose.
bool IsSafeLinkTarget(std::string_view Target);

// A cell's mini-HTML text as markup for a page: each tag of the grid's own vocabulary (b, i,
// u, font, a, br, p, img, ...) is written again with only the attributes the grid reads, each
// value encoded, an address only when IsSafeLinkTarget allows it and a style only with the
// declarations SafeCellStyle keeps; every other "<" and ">" (script, iframe, style, comments,
// a tag with an "on..." handler is kept without it) is written as text. With NonBreaking the
// blanks of the text, not those inside tags, become "&nbsp;".
std::string SafeCellMarkup(std::string_view Text, bool NonBreaking);

// A font name for a style block: characters that could end the declaration, the rule or the
// style element are left out.
std::string CssFontName(std::string_view Name);

}  // namespace grid
