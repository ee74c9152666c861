// Cell texts made fit for the files the grid writes: well-formed UTF-8, and only the characters XML can carry.
#pragma once

#include <string>
#include <string_view>

namespace grid {

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD. A cell may hold any bytes (a file read in another encoding, a binary paste); a
// UTF-8 file written with them is refused by every reader, its own load included.
std::string WellFormedUtf8(std::string_view Text);

// The text as XML 1.0 can carry it: well-formed UTF-8 in which every character XML does not
// allow (the control characters but TAB, LF and CR, and U+FFFE, U+FFFF) is U+FFFD. No escape
// or character reference can stand for those, and one of them makes a whole file unreadable.
std::string XmlCarriableText(std::string_view Text);

}  // namespace grid
