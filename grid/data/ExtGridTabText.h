// Tab-separated text as programs exchange cells through the clipboard and drops: reading its lines and quoted fields, and quoting a cell for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// One line of the text: its fields as the cells they stand for (at most the number kept), how
// many fields it has, and whether the line held no character at all.
struct TTabTextLine {
    std::vector<std::string> Fields;
    std::size_t Count = 0;
    bool Blank = false;
};

// The lines of a text. A line ends at CR LF, LF or CR outside quotes; the text after the last
// line end is a line too (blank when the text ends with one). Fields are separated by TAB. A
// field that starts with a quotation mark runs to the mark that closes it: TABs and line
// breaks inside belong to the field, a doubled mark stands for one, and the characters after
// the closing mark up to the field's end are kept; a mark that never closes is a character
// of its field. A line break inside a field becomes CR LF, as are line breaks in cells;
// character 11 (the multi-line form of some spreadsheet copies) becomes CR LF too. Of each
// line the first `keep` fields are kept, the others only counted: a line of millions of TABs
// costs no more than its bytes.
std::vector<TTabTextLine> ParseTabText(std::string_view text, std::size_t keep = SIZE_MAX);

// The text's first field, read as ParseTabText reads it (the rest of the text is not read).
// With `only`, also whether it is the text's one field: nothing follows it but a final line end.
std::string FirstTabField(std::string_view text, bool* only = nullptr);

// A cell's text as one field of such text: a text holding a TAB or a line break, or starting
// with a quotation mark, goes between quotation marks with each inner mark doubled and its
// line breaks as LF, so that another program (and the paste) reads it as one cell.
std::string QuoteTabField(std::string_view text);

}  // namespace grid
