// Tab-separated text of cells: rows and quoted fields read in one pass, and a cell quoted for it.
#include "grid/foundation/TabText.h"

#include <algorithm>

namespace grid {

namespace {

bool IsLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

// The position after the line end at `pos` (CR LF is one line end).
std::size_t SkipLineEnd(std::string_view text, std::size_t pos)
{
    return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? pos + 2 : pos + 1;
}

void AppendCellChars(std::string& field, std::string_view chars)
{
    for (char ch : chars) {
        if (ch == '\x0B') field += "\r\n";
        else field.push_back(ch);
    }
}

// The end of the unquoted run from `pos`: the next TAB or line end, or the text's end.
std::size_t PlainEnd(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] != '\t' && !IsLineEnd(text[pos])) ++pos;
    return pos;
}

}  // namespace

// A search for a closing mark that fails runs to the end of the text, but only once: every
// mark after it then stands in a doubled pair, so a later field's mark closes within its own
// run of marks. The reading stays linear.
void TTabTextReader::ReadField(bool Keep)
{
    const std::size_t n = FText.size();
    std::size_t pos = FPos;
    bool built = false;
    if (pos < n && FText[pos] == '"') {
        if (Keep) FBuffer.clear();
        std::size_t i = pos + 1;
        bool closed = false;
        while (i < n) {
            const char ch = FText[i];
            if (ch == '"') {
                if (i + 1 < n && FText[i + 1] == '"') {
                    if (Keep) FBuffer.push_back('"');
                    i += 2;
                    continue;
                }
                ++i;
                closed = true;
                break;
            }
            if (IsLineEnd(ch)) {
                if (Keep) FBuffer += "\r\n";
                i = SkipLineEnd(FText, i);
                continue;
            }
            if (Keep) AppendCellChars(FBuffer, FText.substr(i, 1));
            ++i;
        }
        // A mark that never closes is a character of its field, read as unquoted from it.
        if (closed) {
            pos = i;
            built = true;
        }
    }
    const std::size_t end = PlainEnd(FText, pos);
    if (Keep) {
        const std::string_view plain = FText.substr(pos, end - pos);
        if (built) {
            AppendCellChars(FBuffer, plain);
            FField = FBuffer;
        } else if (plain.find('\x0B') != std::string_view::npos) {
            FBuffer.clear();
            AppendCellChars(FBuffer, plain);
            FField = FBuffer;
        } else {
            FField = plain;
        }
    }
    FPos = end;
    FFieldPending = FPos < n && FText[FPos] == '\t';
    if (FFieldPending) ++FPos;
}

bool TTabTextReader::NextRow()
{
    if (!FStarted) {
        FStarted = true;
        FFieldPending = !FText.empty();
        return FFieldPending;
    }
    SkipFields();
    // A line end closes its row: after the text's last one no row follows.
    if (FPos >= FText.size()) return false;
    FPos = SkipLineEnd(FText, FPos);
    FFieldPending = FPos < FText.size();
    return FFieldPending;
}

bool TTabTextReader::NextField(std::string_view& Field)
{
    if (!FFieldPending) return false;
    ReadField(true);
    Field = FField;
    return true;
}

std::size_t TTabTextReader::SkipFields()
{
    std::size_t count = 0;
    for (; FFieldPending; ++count) ReadField(false);
    return count;
}

TTabTextSize MeasureTabText(std::string_view text)
{
    TTabTextSize size;
    TTabTextReader reader(text);
    while (reader.NextRow()) {
        ++size.Rows;
        const std::size_t fields = reader.SkipFields();
        if (fields > size.Columns) {
            size.Columns = fields;
            size.WidestRow = size.Rows;
        }
    }
    return size;
}

std::vector<TTabTextLine> ParseTabText(std::string_view text, std::size_t keep)
{
    std::vector<TTabTextLine> lines;
    TTabTextReader reader(text);
    while (reader.NextRow()) {
        TTabTextLine line;
        std::string_view field;
        while (line.Count < keep && reader.NextField(field)) {
            line.Fields.emplace_back(field);
            ++line.Count;
        }
        line.Count += reader.SkipFields();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string FirstTabField(std::string_view text, bool* only)
{
    TTabTextReader reader(text);
    std::string_view field;
    std::string first;
    if (reader.NextRow() && reader.NextField(field)) first = field;
    if (only != nullptr) *only = reader.SkipFields() == 0 && !reader.NextRow();
    return first;
}

std::string OneCellOfTabText(std::string_view pasted, bool cellTakesLines)
{
    bool only = false;
    std::string cell = FirstTabField(pasted, &only);
    if (!cellTakesLines) {
        cell.erase(std::min(cell.find_first_of("\r\n"), cell.size()));
        return cell;
    }
    if (only || MeasureTabText(pasted).Columns > 1) return cell;
    std::size_t end = pasted.size();
    if (end > 0 && pasted[end - 1] == '\n') --end;
    if (end > 0 && pasted[end - 1] == '\r') --end;
    return std::string(pasted.substr(0, end));
}

std::string QuoteTabField(std::string_view text)
{
    const bool quoted = text.find_first_of("\t\r\n") != std::string_view::npos || (!text.empty() && text[0] == '"');
    if (!quoted) return std::string(text);
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            out += "\"\"";
        } else if (ch == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(ch);
        }
    }
    out.push_back('"');
    return out;
}

}  // namespace grid
