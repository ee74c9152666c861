// Tab-separated text as programs exchange cells through the clipboard and drops: its rows and quoted fields, read in one place, and a cell quoted for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// The one reader of tab-separated text; every paste, drop, editor and tool reads rows and
// fields through it.
//
// Rows end at CR LF, LF or CR outside quotes. A line end closes the row before it, so a final
// line end (as a spreadsheet ends every copied row) makes no row after it, and a blank line
// anywhere else is a row of one empty field: "x LF LF y LF" is the three rows x, (empty), y.
// The empty text has no row. Fields are separated by TAB. A field that starts with a
// quotation mark runs to the mark that closes it: TABs and line breaks inside belong to the
// field, a doubled mark stands for one, and the characters after the closing mark up to the
// field's end are kept; a mark that never closes is a character of its field. A line break
// inside a field becomes CR LF, as are line breaks in cells; character 11 (the multi-line
// form of some spreadsheet copies) becomes CR LF too.
//
// The reader keeps nothing but the field it hands out, so a text of millions of rows or
// fields costs its bytes and no more.
class TTabTextReader {
public:
    explicit TTabTextReader(std::string_view Text) : FText(Text) {}

    // Moves to the next row (the rest of the current one is skipped); false when no row is left.
    bool NextRow();
    // The current row's next field; false when the row has none left. The view lasts until the
    // next call.
    bool NextField(std::string_view& Field);
    // Skips the current row's remaining fields; answers how many there were.
    std::size_t SkipFields();

private:
    // Reads the field at FPos into FField (or skips it), leaving FPos after it.
    void ReadField(bool Keep);

    std::string_view FText;
    std::size_t FPos = 0;
    bool FStarted = false;
    // Whether the current row still has a field to read.
    bool FFieldPending = false;
    std::string_view FField;
    std::string FBuffer;
};

// The rows a text holds and the fields of its widest row (the first such row, counted from 1,
// in WidestRow), counted without keeping a field.
struct TTabTextSize {
    std::size_t Rows = 0;
    std::size_t Columns = 0;
    std::size_t WidestRow = 0;
};
TTabTextSize MeasureTabText(std::string_view text);

// One row of the text: its fields as the cells they stand for (at most the number kept) and
// how many fields it has.
struct TTabTextLine {
    std::vector<std::string> Fields;
    std::size_t Count = 0;
};

// The rows of a text, read as TTabTextReader reads them. Of each row the first `keep` fields
// are kept, the others only counted.
std::vector<TTabTextLine> ParseTabText(std::string_view text, std::size_t keep = SIZE_MAX);

// The text's first field, read as the reader reads it (the rest of the text is not read).
// With `only`, also whether it is the text's one field: nothing follows it but a final line end.
std::string FirstTabField(std::string_view text, bool* only = nullptr);

// What a paste puts into one cell's editor; nothing of it goes to other cells. The rule every
// cell editor pastes by. Lines of text go into a cell that takes line breaks as a text editor
// pastes them: whole, as the cell's lines, only a final line end left out (it would leave the
// caret on an empty line). A block of cells (fields split by TABs, as a spreadsheet copies
// them) gives its first cell, and so does one cell put on the clipboard quoted (holding a TAB,
// a line break or a quotation mark). A cell of one line takes the first line of what it gets:
// a spreadsheet's one cell `word LF` pastes as `word`.
std::string OneCellOfTabText(std::string_view pasted, bool cellTakesLines);

// A cell's text as one field of such text: a text holding a TAB or a line break, or starting
// with a quotation mark, goes between quotation marks with each inner mark doubled and its
// line breaks as LF, so that another program (and the paste) reads it as one cell.
std::string QuoteTabField(std::string_view text);

}  // namespace grid
